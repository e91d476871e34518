#include "ladder/scene/forcemenu.h"

namespace lumera {

_forcemenu::_forcemenu(QGraphicsItem *parent) : QGraphicsProxyWidget(parent) {}

void _forcemenu::cl_fHideDisableEnable(bool disable)
{
    cl_vKeepOpen = disable;
}

void _forcemenu::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsProxyWidget::hoverLeaveEvent(event);
    if (!cl_vKeepOpen)
        hide();
}

} // namespace lumera
