#pragma once

namespace lumera {

// Registers the pictures built into the program (resources/lumera.qrc). A
// static library's resources are not registered by themselves; the program
// and every window that shows them call this first. Safe to call again.
void cl_fInitResources();

} // namespace lumera
