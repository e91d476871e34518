#pragma once

class QGridLayout;

namespace lumera {

// Rows of a module's settings grid that a page gives up.
namespace gridrows {

// Takes every item whose rows reach firstRow or below out of the grid, hides
// its widgets and deletes them once control is back in the event loop, and
// gives those rows back their zero height and stretch. A page that is built
// again from a signal of one of its own widgets (the "Aktif" box of a channel
// page) uses this instead of deleting at once, so the widget that sent the
// signal outlives it; the page shows nothing of the old rows either way.
void release(QGridLayout *layout, int firstRow);

} // namespace gridrows
} // namespace lumera
