#pragma once

#include "core/lostoperand.h"

#include <QObject>

namespace lumera {

// One row of a watch table: the operand record it refers to (owned by the
// operand manager), or none for an empty row.
class _cl_wOperandItem : public QObject
{
    Q_OBJECT

public:
    explicit _cl_wOperandItem(_cl_operandDataDeger *operand = nullptr, QObject *parent = nullptr)
        : QObject(parent), cl_oOperand(operand)
    {}

    _cl_operandDataDeger *cl_oOperand = nullptr;
    // The operand deleted from under the row, until the row is edited.
    _cl_lostOperand cl_vLost;

public slots:
    // Sets the operand's live value text to "1" or "0"; nothing for an empty row.
    void cl_fSetDurum(bool on);
};

} // namespace lumera
