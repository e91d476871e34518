#pragma once

#include <QObject>

class QAbstractItemView;
class QModelIndex;

namespace lumera {

// A cell of a table shows a text longer than its room cut with "…": a Real's
// digits in a narrow value column ("-250000…"), a long description. Resting
// the mouse on such a cell shows its whole text as the tooltip, so a value is
// never read from its first digits alone. A cell with a tooltip of its own
// keeps it, and a cell whose text fits shows none. One watcher per view, on
// its viewport; it goes with the view.
class _cl_cutCellTips : public QObject
{
public:
    // Watches the view's cells from now on (once, however often called).
    static void cl_fInstall(QAbstractItemView *view);
    // Whether the cell shows its text cut, as the style cuts it: a line of
    // the text (broken at words where the view wraps them) wider than the
    // cell's text room, or a further line the cell shows less than half of.
    static bool cl_fIsCut(const QAbstractItemView *view, const QModelIndex &index);
    // The text the cell shows, as its delegate gives it.
    static QString cl_fShownText(const QAbstractItemView *view, const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit _cl_cutCellTips(QAbstractItemView *view);
    QAbstractItemView *cl_oView;
};

} // namespace lumera
