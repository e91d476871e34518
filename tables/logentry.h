#pragma once

#include <QString>

namespace lumera {

// One logged operand of the data-logging set-up: the operand's name and the
// label under which the controller records its value (kept in upper case).
class _cl_logEntry
{
public:
    QString cl_vOperand;
    QString cl_vLabel;
};

} // namespace lumera
