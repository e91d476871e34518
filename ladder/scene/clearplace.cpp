/*
 * Moves a rectangle off a covered area by trying four places that touch its edges and taking the
 * first that fits the room.
 */
#include "ladder/scene/clearplace.h"

namespace lumera {

QPoint cl_fPlaceClearOf(const QRect &wanted, const QRect &covered, const QRect &room)
{
    if (covered.isEmpty() || !wanted.intersects(covered))
        return wanted.topLeft();
    // QRect's right() and bottom() lie inside the rectangle, hence the + 1: covered columns 10 to
    // 19 put the right-hand place at 20.
    const QPoint candidates[] = {
        QPoint(covered.left() - wanted.width(), wanted.top()),
        QPoint(wanted.left(), covered.bottom() + 1),
        QPoint(wanted.left(), covered.top() - wanted.height()),
        QPoint(covered.right() + 1, wanted.top()),
    };
    for (const QPoint &at : candidates) {
        const QRect place(at, wanted.size());
        if (room.contains(place) && !place.intersects(covered))
            return at;
    }
    return wanted.topLeft();
}

} // namespace lumera
