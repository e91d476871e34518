#include "ladder/editor/widgetcheckbox.h"

#include "ladder/editor/widgetlineedit.h"

#include <QKeyEvent>

namespace lumera {

void _cl_widgetCheckBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        cl_fFocusLink(cl_vUp);
        return;
    case Qt::Key_Down:
        cl_fFocusLink(cl_vDown);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        cl_fFocusLink(cl_vNext);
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
    QCheckBox::paintEvent(event);
    cl_fPaintFocusMark(this);
}

} // namespace lumera
