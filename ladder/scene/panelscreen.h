#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace lumera {

// Where the screen of an operator-panel page stands on its page. Panel
// objects stay inside it, and their property bags hold positions measured
// from its top-left corner.
inline constexpr QRectF cl_cPanelScreen(100, 50, 128, 160);

// The top-left corner an item of `size` at (x, y) takes once kept inside the
// screen; an item larger than the screen keeps to its right and bottom edges.
inline QPointF cl_fInsidePanelScreen(double x, double y, const QSizeF &size)
{
    if (y < cl_cPanelScreen.top())
        y = cl_cPanelScreen.top();
    if (x < cl_cPanelScreen.left())
        x = cl_cPanelScreen.left();
    if (x + size.width() > cl_cPanelScreen.right())
        x = cl_cPanelScreen.right() - size.width();
    if (y + size.height() > cl_cPanelScreen.bottom())
        y = cl_cPanelScreen.bottom() - size.height();
    return QPointF(x, y);
}

} // namespace lumera
