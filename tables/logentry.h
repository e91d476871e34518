#pragma once

#include "core/lostoperand.h"

#include <QString>

namespace lumera {

// One logged operand of the data-logging set-up: the operand's name and the
// label under which the controller records its value (kept in upper case).
// An entry whose operand is deleted names none and remembers it until an
// operand of that name and type comes again.
class _cl_logEntry
{
public:
    QString cl_vOperand;
    QString cl_vLabel;
    _cl_lostOperand cl_vLost;
};

} // namespace lumera
