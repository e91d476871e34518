#pragma once

#include <QColor>
#include <QRect>

class QImage;

namespace lumera::test {

// How well the box of a check box or the circle of a radio button stands out
// from the panel around it, as the window shows it: going in from the middle
// of each of its four sides through the outer third of the mark, the
// strongest contrast met with the panel; the weakest of the four sides. A
// mark a user can find reaches 3 on every side (its outline, or a fill that
// stands out); below it, the mark melts into the panel on that side.
double indicatorEdgeContrast(const QImage &screen, const QRect &indicator, const QColor &panel);

} // namespace lumera::test
