#pragma once

namespace lumera {

// The identity text of a compiled-file package that carries no restorable
// project copy: the package writer stores it in place of the restore
// password, and the package download then skips the project file. Both sides
// must keep exactly this value; packages already written depend on it.
constexpr const char cl_cPackageMarker[] = "9f3c2a7e5b1d48c6a0e47b2d91f6c358";

} // namespace lumera
