/*
 * Describes a four-output analog module as a table of constants and leaves the behaviour to the
 * analog base class. The constructor adds only the slot and the operand manager, which differ from
 * object to object.
 */
#include "hardware/io/vrc04anx.h"

namespace lumera {

// Matched by position to the fields of Model. The eighth value is a null pointer, not an empty
// text, so code that reads that field must tell the two apart.
const _cl_analogModul::Model _cl_vrc04anx::cl_cModel = {"VRC-04ANX",
                                                        "HWR:R01 / SWR:V01",
                                                        "modul_ust_klemens.png",
                                                        "VRC_TYPE_04ANX",
                                                        0,
                                                        4,
                                                        "0",
                                                        nullptr,
                                                        "16383",
                                                        true,
                                                        true,
                                                        false,
                                                        false,
                                                        "vrc-02a.svg",
                                                        2};

_cl_vrc04anx::_cl_vrc04anx(int slot, _cl_operandManager *manager) : _cl_analogModul(slot, manager, cl_cModel)
{}

} // namespace lumera
