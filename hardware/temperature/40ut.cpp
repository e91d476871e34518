/*
 * Describes the four-input universal module in one constant record and leaves the setup to the
 * shared base class constructor.
 */
#include "hardware/temperature/40ut.h"

namespace lumera {

const _cl_pidCikisliModul::Model _cl_40ut::cl_cModel = {"VRC-40UT", cl_cEvrensel,    4,    4, 4, 4,
                                                        false,      "VRC_TYPE_40UT", false};

_cl_40ut::_cl_40ut(int slot, _cl_operandManager *manager, int configVersion)
    : _cl_pidCikisliModul(slot, manager, cl_cModel, configVersion)
{}

} // namespace lumera
