/*
 * Sets up the four-input thermocouple module; its record differs from the VRC-40PT one only in
 * names and sensor family.
 */
#include "hardware/temperature/40tc.h"

namespace lumera {

const _cl_pidCikisliModul::Model _cl_40tc::cl_cModel = {"VRC-40TC", cl_cTermokupl,   4,   4, 4, 4,
                                                        true,       "VRC_TYPE_40TC", true};

_cl_40tc::_cl_40tc(int slot, _cl_operandManager *manager, int configVersion)
    : _cl_pidCikisliModul(slot, manager, cl_cModel, configVersion)
{}

} // namespace lumera
