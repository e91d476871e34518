/*
 * Describes a mixed input and output module to the shared analog base through one constant record,
 * which the constructor passes on unchanged.
 */
#include "hardware/io/vrc42a.h"

namespace lumera {

// Filled by position in the field order of Model, so an entry added there has to be added here at
// the same place. The 4 and 2 are the input and output counts.
const _cl_analogModul::Model _vrc42a::cl_cModel = {"VRC-42A",
                                                   "HWR:R02 / SWR:V01",
                                                   "_qvrc88t.png",
                                                   "VRC_TYPE_42A",
                                                   4,
                                                   2,
                                                   "65535",
                                                   "10000",
                                                   "65500",
                                                   false,
                                                   false,
                                                   false,
                                                   true,
                                                   "vrc-42a.svg",
                                                   2};

_vrc42a::_vrc42a(int slot, _cl_operandManager *manager) : _cl_analogModul(slot, manager, cl_cModel) {}

} // namespace lumera
