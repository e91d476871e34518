/*
 * Reports a focus loss only when the mouse is outside the watched frame.
 */
#include "ladder/editor/plconlinebuttons.h"

#include <QCursor>
#include <QFocusEvent>

namespace lumera {

_cl_PLCOnlineButtons::_cl_PLCOnlineButtons(QWidget *parent) : QPushButton(parent) {}

void _cl_PLCOnlineButtons::focusOutEvent(QFocusEvent *event)
{
    if (cl_oIzlenenCerceve) {
        // The focus event carries no mouse position, so the global cursor position is converted to
        // the frame's coordinates.
        const QPoint inside = cl_oIzlenenCerceve->mapFromGlobal(QCursor::pos());
        if (!cl_oIzlenenCerceve->rect().contains(inside))
            emit cl_fFocusOuted();
    }
    QPushButton::focusOutEvent(event);
}

} // namespace lumera
