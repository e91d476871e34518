#pragma once

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QVector>

namespace lumera::test {

// The points of a rich-text label where the mouse is over a link, top to
// bottom, one per link line: found the way a user finds them, by moving the
// mouse over the label and watching for the pointing-hand cursor.
inline QVector<QPoint> linkPoints(QLabel *label)
{
    QVector<QPoint> points;
    int lastY = -100;
    for (int y = 1; y < label->height(); y += 2) {
        for (int x = 2; x < qMin(label->width(), 120); x += 4) {
            const QPoint at(x, y);
            QMouseEvent move(QEvent::MouseMove, at, label->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(label, &move);
            if (label->cursor().shape() == Qt::PointingHandCursor) {
                if (y - lastY > 6)
                    points << at;
                lastY = y;
                break;
            }
        }
    }
    return points;
}

} // namespace lumera::test
