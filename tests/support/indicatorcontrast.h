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

// How well a widget shows that it has the keyboard: its picture without the
// keyboard and with it (the same size), and for each pixel it draws other
// once it has the keyboard, the contrast of the two states; the middle of
// those. A mark a user sees reaches 3. 1 when fewer pixels change than a
// line around the widget holds: no mark at all.
double keyboardMarkContrast(const QImage &without, const QImage &with);

} // namespace lumera::test
