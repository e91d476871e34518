#pragma once

namespace lumera {

// The I/O expansion-module classes of this library.
namespace iosiniflari {

// Hands the module factory the classes of this library in place of the
// plain stand-ins of their models; the program calls it once at start-up.
void kaydet();

} // namespace iosiniflari
} // namespace lumera
