#pragma once

#include <QSpinBox>

namespace lumera {

// A number cell the declaration grid's rows could use; it keeps the same two
// row properties as the other cells (without a colour of its own). The grid
// itself uses none.
class _cl_lmdSPinBox : public QSpinBox
{
    Q_OBJECT
    Q_PROPERTY(bool cl_wRowSecili READ cl_fRowSecili WRITE cl_fSetRowSecili)
    Q_PROPERTY(bool cl_wRowReadOnly READ cl_fRowReadOnly WRITE cl_fSetRowReadOnly)

public:
    using QSpinBox::QSpinBox;
    bool cl_fRowSecili() const { return cl_vRowSecili; }
    void cl_fSetRowSecili(bool selected) { cl_vRowSecili = selected; }
    bool cl_fRowReadOnly() const { return cl_vRowReadOnly; }
    void cl_fSetRowReadOnly(bool readOnly) { cl_vRowReadOnly = readOnly; }

private:
    bool cl_vRowSecili = false;
    bool cl_vRowReadOnly = false;
};

} // namespace lumera
