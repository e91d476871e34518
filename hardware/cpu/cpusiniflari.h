#pragma once

namespace lumera {

// The CPU classes of this folder, made known to the module factory; until
// they are, the factory makes the plain CPU module for these models.
namespace cpusiniflari {

// Registers every CPU class with the factory's class registry; the program
// calls it once at start-up (calling it again changes nothing).
void kaydet();

} // namespace cpusiniflari
} // namespace lumera
