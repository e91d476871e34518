#pragma once

#include <QStringList>

namespace lumera {

// How the PC simulator is built with the host compiler, in one place for the
// build driver, the tests and the benches.
//
// The generated program and its runtime keep controller addresses in 32-bit
// words, as the controller does (`(U32)&variable` in the flash table, the
// module map's address words, the plcif word holding the variable block's
// address). A native 64-bit program keeps those words valid by living below
// 2 GB: it is linked as a fixed-address executable (its code and static data
// start at 4 MB), and the runtime maps the shared variable block low as well.
// The pointer casts of the program text are then exact, so their size
// warnings are silenced for the simulator only; the controller build keeps
// its warnings.
//
// A rung tested in the simulator must compute what it computes on the
// controller: decimal constants are floats there (the controller build's
// -fsingle-precision-constant), so they are here too. Float arithmetic is
// otherwise the same: both evaluate float in float (SSE on the PC).
namespace simulatoroptions {

// Options for compiling program text for the simulator (with -c or without).
inline QStringList compile()
{
    return {QStringLiteral("-std=gnu99"),
            QStringLiteral("-DPLC_SIM"),
            QStringLiteral("-fno-pie"),
            QStringLiteral("-fsingle-precision-constant"),
            QStringLiteral("-Wno-pointer-to-int-cast"),
            QStringLiteral("-Wno-int-to-pointer-cast")};
}

// Options for linking the simulator program.
inline QStringList link()
{
    return {QStringLiteral("-no-pie")};
}

} // namespace simulatoroptions

} // namespace lumera
