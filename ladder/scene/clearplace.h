#pragma once

#include <QPoint>
#include <QRect>

namespace lumera {

// Where something the page shows by its cursor (the quick search's list, the
// command keyboard) goes so that nothing floating over the page's view (the
// favourites palette) covers it: where it was wanted when that is clear,
// else beside the covered part (left of it, below, above, right of it, in
// that order) wherever it lies wholly inside the room; where no such place
// exists, where it was wanted. All rectangles in one coordinate system.
QPoint cl_fPlaceClearOf(const QRect &wanted, const QRect &covered, const QRect &room);

} // namespace lumera
