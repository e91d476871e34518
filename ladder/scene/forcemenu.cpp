#include "ladder/scene/forcemenu.h"

#include <QGraphicsSceneHoverEvent>

namespace lumera {

_forcemenu::_forcemenu(QGraphicsItem *parent) : QGraphicsProxyWidget(parent) {}

void _forcemenu::cl_fHideDisableEnable(bool disable)
{
    cl_vKeepOpen = disable;
}

void _forcemenu::cl_fOpenedOver(const QRectF &operand)
{
    cl_vOperand = operand;
    cl_vKeepOpen = false;
}

void _forcemenu::cl_fPointerAt(const QPointF &scenePos)
{
    // The pointer need not have been on the menu: it opens under a click or
    // a hover on the operand, which it only partly covers.
    if (isVisible() && !cl_vKeepOpen && !sceneBoundingRect().contains(scenePos) &&
        !cl_vOperand.contains(scenePos))
        hide();
}

void _forcemenu::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsProxyWidget::hoverLeaveEvent(event);
    if (!cl_vKeepOpen && !cl_vOperand.contains(event->scenePos()))
        hide();
}

} // namespace lumera
