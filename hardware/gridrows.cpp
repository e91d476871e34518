/*
 * Empties the lower rows of a grid layout while its widgets may still be handling a signal.
 */
#include "hardware/gridrows.h"

#include <QGridLayout>
#include <QLayout>
#include <QWidget>

namespace lumera::gridrows {

namespace {

void dropItem(QLayoutItem *item)
{
    if (QLayout *nested = item->layout()) {
        // Taking from an empty layout asks for index -1, which yields null and ends the loop.
        while (QLayoutItem *child = nested->takeAt(nested->count() - 1))
            dropItem(child);
    }
    if (QWidget *widget = item->widget()) {
        widget->hide();
        widget->deleteLater();
    }
    // Deleting a layout item leaves its widget alive for deleteLater().
    delete item;
}

} // namespace

void release(QGridLayout *layout, int firstRow)
{
    if (!layout)
        return;
    // Backwards, because takeAt() moves the later items down one index.
    for (int i = layout->count() - 1; i >= 0; --i) {
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        layout->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (row + rowSpan - 1 >= firstRow)
            dropItem(layout->takeAt(i));
    }
    // A QGridLayout never lowers its row count, so old heights would stay.
    for (int r = firstRow; r < layout->rowCount(); ++r) {
        layout->setRowMinimumHeight(r, 0);
        layout->setRowStretch(r, 0);
    }
}

} // namespace lumera::gridrows
