/*
 * Describes a six-output analog module as constants for the analog base class, which does the
 * work. The constructor forwards slot, manager and table and changes nothing afterwards.
 */
#include "hardware/io/vrc06a.h"

namespace lumera {

// Position decides the meaning: 0 inputs and 6 outputs stand fifth and sixth, and a value inserted
// in the middle would shift those after it into the wrong fields.
const _cl_analogModul::Model _cl_vrc06a::cl_cModel = {"VRC-06AN",
                                                      "HWR:R01 / SWR:V01",
                                                      "modul_ust_klemens.png",
                                                      "VRC_TYPE_06A",
                                                      0,
                                                      6,
                                                      "0",
                                                      nullptr,
                                                      "65500",
                                                      true,
                                                      true,
                                                      false,
                                                      false,
                                                      "vrc-06an.svg",
                                                      6};

_cl_vrc06a::_cl_vrc06a(int slot, _cl_operandManager *manager) : _cl_analogModul(slot, manager, cl_cModel) {}

} // namespace lumera
