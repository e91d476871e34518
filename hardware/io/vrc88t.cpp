/*
 * Hands a constant record for an eight-point module to the shared input/output base, which does
 * the work.
 */
#include "hardware/io/vrc88t.h"

namespace lumera {

namespace {

// Both argument texts hold eight entries, matching the count 8, and end with their own closing
// parenthesis, so the count and the two texts must change together.
const _cl_girisCikisTanimi vrc88tConstants = {"VRC-88T",
                                              8,
                                              "HWR:R02 / SWR:V01",
                                              "_qvrc88t.png",
                                              "VRC_TYPE_88T",
                                              "vrc-88t.svg",
                                              "0,0,0,0,0,0,0,0);",
                                              ",NULL , NULL, NULL, NULL, NULL, NULL, NULL, NULL);",
                                              false};

} // namespace

_vrc88t::_vrc88t(int slot, _cl_operandManager *manager, int configVersion)
    : _cl_girisCikisModulu(vrc88tConstants, slot, manager, configVersion)
{}

} // namespace lumera
