#pragma once

namespace lumera {

// The temperature module classes of this library.
namespace sicakliksiniflari {

// Hands the module factory the classes of this library in place of the
// plain stand-ins of their models; the program calls it once at start-up.
void kaydet();

} // namespace sicakliksiniflari
} // namespace lumera
