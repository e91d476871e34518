#pragma once

#include <QObject>

namespace lumera {

class _cl_operandDataDeger;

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

public slots:
    // Sets the operand's live value text to "1" or "0"; nothing for an empty row.
    void cl_fSetDurum(bool on);
};

} // namespace lumera
