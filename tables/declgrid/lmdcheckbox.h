#pragma once

#include <QCheckBox>

namespace lumera {

// A check cell of a declaration grid row (array, retentive, Modbus). Light
// grey while its row is focused, grey on a system operand's row.
class _cl_lmdCheckBox : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(bool cl_wRowSecili READ cl_fRowSecili WRITE cl_fSetRowSecili)
    Q_PROPERTY(bool cl_wRowReadOnly READ cl_fRowReadOnly WRITE cl_fSetRowReadOnly)

public:
    explicit _cl_lmdCheckBox(QWidget *parent = nullptr);
    bool cl_fRowSecili() const { return cl_vRowSecili; }
    void cl_fSetRowSecili(bool selected);
    bool cl_fRowReadOnly() const { return cl_vRowReadOnly; }
    void cl_fSetRowReadOnly(bool readOnly);

signals:
    // Declared for the row's wiring; a check cell never sends it.
    void cl_fFocused();

private:
    bool cl_vRowSecili = false;
    bool cl_vRowReadOnly = false;
};

} // namespace lumera
