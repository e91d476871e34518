/*
 * Sets up a two-input universal module whose record otherwise carries the same counts and flags as
 * the four-input VRC-40UT.
 */
#include "hardware/temperature/20ut.h"

namespace lumera {

const _cl_pidCikisliModul::Model _cl_20ut::cl_cModel = {"VRC-20UT", cl_cEvrensel,    2,    4, 4, 4,
                                                        false,      "VRC_TYPE_20UT", false};

_cl_20ut::_cl_20ut(int slot, _cl_operandManager *manager, int configVersion)
    : _cl_pidCikisliModul(slot, manager, cl_cModel, configVersion)
{}

} // namespace lumera
