/*
 * Describes the four-input resistance sensor module in one constant record, from which the shared
 * base class is set up.
 */
#include "hardware/temperature/40pt.h"

namespace lumera {

const _cl_pidCikisliModul::Model _cl_40pt::cl_cModel = {"VRC-40PT", cl_cDirenc,      4,   4, 4, 4,
                                                        true,       "VRC_TYPE_40PT", true};

_cl_40pt::_cl_40pt(int slot, _cl_operandManager *manager, int configVersion)
    : _cl_pidCikisliModul(slot, manager, cl_cModel, configVersion)
{}

} // namespace lumera
