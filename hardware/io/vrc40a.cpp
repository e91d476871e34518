/*
 * Supplies one constant description record from which the shared analog base class builds this
 * module; no behaviour of its own is added.
 */
#include "hardware/io/vrc40a.h"

namespace lumera {

// The list is positional, so it must follow the field order of Model: swapping two neighbours of
// the same type still compiles but changes the module. The 4 and 0 are four inputs and no outputs,
// and the nullptr stands where the VRC-42A has a text.
const _cl_analogModul::Model _cl_vrc40a::cl_cModel = {"VRC-40A",
                                                      "HWR:R03 / SWR:V03",
                                                      "modul_alt_klemens.png",
                                                      "VRC_TYPE_40A",
                                                      4,
                                                      0,
                                                      "0",
                                                      nullptr,
                                                      "65500",
                                                      false,
                                                      false,
                                                      true,
                                                      false,
                                                      "vrc-40a.svg",
                                                      2};

_cl_vrc40a::_cl_vrc40a(int slot, _cl_operandManager *manager) : _cl_analogModul(slot, manager, cl_cModel) {}

} // namespace lumera
