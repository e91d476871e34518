/*
 * Describes the two-input resistance sensor module in one constant record and passes it to the
 * shared base class for setup.
 */
#include "hardware/temperature/20pt.h"

namespace lumera {

const _cl_pidCikisliModul::Model _cl_20pt::cl_cModel = {"VRC-20PT", cl_cDirenc,      2,   2, 2, 2,
                                                        false,      "VRC_TYPE_20PT", true};

_cl_20pt::_cl_20pt(int slot, _cl_operandManager *manager, int configVersion)
    : _cl_pidCikisliModul(slot, manager, cl_cModel, configVersion)
{}

} // namespace lumera
