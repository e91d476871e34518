/*
 * Supplies the fixed data of one analog module and passes it to the shared analog base class. The
 * class overrides no method, so its behaviour comes from the base, steered by this one table.
 */
#include "hardware/io/vrc02a.h"

namespace lumera {

// The values are matched by position, so they must stay in the order in which Model declares its
// fields; 0 and 2 are the input and output counts.
const _cl_analogModul::Model _cl_vrc02a::cl_cModel = {"VRC-02A",
                                                      "HWR:R03 / SWR:V03",
                                                      "modul_ust_klemens.png",
                                                      "VRC_TYPE_02A",
                                                      0,
                                                      2,
                                                      "65500",
                                                      "1000",
                                                      "65500",
                                                      true,
                                                      false,
                                                      false,
                                                      false,
                                                      "vrc-02a.svg",
                                                      2};

_cl_vrc02a::_cl_vrc02a(int slot, _cl_operandManager *manager) : _cl_analogModul(slot, manager, cl_cModel) {}

} // namespace lumera
