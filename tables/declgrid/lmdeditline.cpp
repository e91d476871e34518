#include "tables/declgrid/lmdeditline.h"

#include "tables/declgrid/lmdrowlook.h"

#include <QFocusEvent>

namespace lumera {

_cl_lmdEditLine::_cl_lmdEditLine(QWidget *parent) : QLineEdit(parent)
{
    cl_fApplyRowLook(this, false, false, Qt::yellow);
}

void _cl_lmdEditLine::cl_fSetRowSecili(bool selected)
{
    cl_vRowSecili = selected;
    cl_fApplyRowLook(this, cl_vRowReadOnly, cl_vRowSecili, Qt::yellow);
}

void _cl_lmdEditLine::cl_fSetRowReadOnly(bool readOnly)
{
    cl_vRowReadOnly = readOnly;
    cl_fApplyRowLook(this, cl_vRowReadOnly, cl_vRowSecili, Qt::yellow);
}

void _cl_lmdEditLine::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Back from its own context menu (or from another window) the field is
    // where the user left it: a "Yapıştır" goes where the caret was, not over
    // the whole text.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        selectAll();
    emit cl_fFocused();
}

void _cl_lmdEditLine::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    selectAll();
}

} // namespace lumera
