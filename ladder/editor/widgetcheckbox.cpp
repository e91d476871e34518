/*
 * Sends the arrow keys and Return along the field links, leaves other keys, such as Space, to the
 * tick box, and adds a signal and a mark for the focus.
 */
#include "ladder/editor/widgetcheckbox.h"

#include "ladder/editor/widgetlineedit.h"

#include <QKeyEvent>

namespace lumera {

void _cl_widgetCheckBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        cl_fFocusLink(this, _cl_fieldLink::Up);
        return;
    case Qt::Key_Down:
        cl_fFocusLink(this, _cl_fieldLink::Down);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        cl_fFocusLink(this, _cl_fieldLink::Next);
        return;
    default:
        QCheckBox::keyPressEvent(event);
        return;
    }
}

void _cl_widgetCheckBox::focusOutEvent(QFocusEvent *event)
{
    QCheckBox::focusOutEvent(event);
    emit cl_fCheckboxFocusOut();
}

void _cl_widgetCheckBox::paintEvent(QPaintEvent *event)
{
    // The box is painted first, or it would cover the mark.
    QCheckBox::paintEvent(event);
    cl_fPaintFocusMark(this);
}

} // namespace lumera
