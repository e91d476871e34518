#pragma once

#include <QColor>
#include <QRect>
#include <QString>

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

// How the edge of a field shows that it has the keyboard, from two pictures
// of the same place (without the keyboard and with it) that hold the field
// (`field`, in the pictures' coordinates) and a few pixels around it. Along
// the middle of each side, the pixel of the field's edge band (its three
// outermost pixels) that changes most: `change` is the contrast of its two states,
// `against` that of its colour with the keyboard against what surrounds the
// mark (the panel three pixels out, and the field's own face), the weaker of
// the two; each the middle value along the side. Of the four sides the
// weakest counts; `side` names it. A mark a user sees reaches 3 on both.
struct KeyboardEdge
{
    double change = 1.0;
    double against = 1.0;
    QString side;
};
KeyboardEdge keyboardEdgeContrast(const QImage &without, const QImage &with, const QRect &field);

} // namespace lumera::test
