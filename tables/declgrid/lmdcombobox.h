#pragma once

#include "tables/declgrid/lmdcombo.h"

namespace lumera {

// The data-type cell of a declaration grid row. It leaves the wheel to the
// grid (which moves its window), tells its row it has the focus, and is light
// grey while its row is focused, grey on a system operand's row.
class _cl_lmdcombobox : public _cl_lmdCombo
{
    Q_OBJECT
    Q_PROPERTY(bool cl_wRowSecili READ cl_fRowSecili WRITE cl_fSetRowSecili)
    Q_PROPERTY(bool cl_wRowReadOnly READ cl_fRowReadOnly WRITE cl_fSetRowReadOnly)

public:
    _cl_lmdcombobox(QWidget *listParent, QWidget *parent = nullptr);
    bool cl_fRowSecili() const { return cl_vRowSecili; }
    void cl_fSetRowSecili(bool selected);
    bool cl_fRowReadOnly() const { return cl_vRowReadOnly; }
    void cl_fSetRowReadOnly(bool readOnly);

signals:
    void cl_fFocused();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool cl_vRowSecili = false;
    bool cl_vRowReadOnly = false;
};

} // namespace lumera
