/*
 * Sets up the two-input thermocouple module; its record differs from the VRC-20PT one only in
 * names and sensor family.
 */
#include "hardware/temperature/20tc.h"

namespace lumera {

const _cl_pidCikisliModul::Model _cl_20tc::cl_cModel = {"VRC-20TC", cl_cTermokupl,   2,   2, 2, 2,
                                                        false,      "VRC_TYPE_20TC", true};

_cl_20tc::_cl_20tc(int slot, _cl_operandManager *manager, int configVersion)
    : _cl_pidCikisliModul(slot, manager, cl_cModel, configVersion)
{}

} // namespace lumera
