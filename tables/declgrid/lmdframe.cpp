/*
 * Turns wheel turns and resizes into signals; a wheel event is accepted, so no parent handles it
 * too.
 */
#include "tables/declgrid/lmdframe.h"

#include <QWheelEvent>

namespace lumera {

void _cl_lmdframe::wheelEvent(QWheelEvent *event)
{
    emit cl_fWheelSignal(event->angleDelta().y());
    event->accept();
}

void _cl_lmdframe::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    emit cl_fResized();
}

} // namespace lumera
