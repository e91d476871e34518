#include "tests/support/entrycontrast.h"

#include "tests/support/middlecolour.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QVector>

#include <algorithm>

namespace lumera::test {

namespace {

constexpr double kLeastTextContrast = 4.5;

} // namespace

// One entry measured inside its cell, clear of its edge lines and of what
// lies next to it (a neighbour's selection, the list's frame): the text
// stands in the middle of its row.
QString entryHardToRead(const QImage &shot, const QRect &cell, const QString &text)
{
    const int across = cell.height() >= 16 ? 3 : 1;
    const RenderedText shown = renderedText(shot, cell.adjusted(2, across, -2, -across));
    if (shown.contrast >= kLeastTextContrast)
        return QString();
    return QStringLiteral("\"%1\": %2 on %3, %4:1")
        .arg(text, shown.ink.isValid() ? shown.ink.name() : QStringLiteral("no ink"), shown.face.name())
        .arg(shown.contrast, 0, 'f', 2);
}

QStringList comboEntriesHardToRead(QComboBox *combo)
{
    QStringList found;
    QAbstractItemView *list = combo->view();
    if (!list->isVisible())
        return {QStringLiteral("the list is not open")};
    // The list's window as a whole: what shows behind the entries is the
    // window's face as much as the list's own.
    QWidget *popup = list->window();
    const QImage shot = popup->grab().toImage();
    const QPoint origin = list->viewport()->mapTo(popup, QPoint());
    QVector<QRect> arrows;
    for (const QWidget *other : popup->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (other->isVisible() && other != list && !other->isAncestorOf(list))
            arrows << other->geometry();
    for (int row = 0; row < combo->count(); ++row) {
        const QString text = combo->itemText(row);
        // A list reports its entries as wide as it lays them out; what shows
        // of one is what its viewport holds of it. An entry scrolled partly
        // out of sight is left for the user's scrolling.
        const QRect whole =
            list->visualRect(combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex()));
        const QRect entry = whole & list->viewport()->rect();
        if (text.trimmed().isEmpty() || entry.height() < whole.height() || entry.width() < 8)
            continue;
        // Partly under the list's scroll arrows (a list longer than the
        // screen), it is read once scrolled clear of them.
        if (std::any_of(arrows.cbegin(), arrows.cend(),
                        [&](const QRect &arrow) { return arrow.intersects(entry.translated(origin)); }))
            continue;
        const QString problem = entryHardToRead(shot, entry.translated(origin), text);
        if (!problem.isEmpty())
            found << problem;
    }
    return found;
}

QStringList entriesHardToRead(QAbstractItemView *view, const QImage *shot, const QRect &shown)
{
    QStringList found;
    const QAbstractItemModel *model = view->model();
    if (!model)
        return found;
    // The view's window as a whole, as it shows the view.
    QWidget *window = view->window();
    const QImage picture = shot ? *shot : window->grab().toImage();
    const QPoint origin = view->viewport()->mapTo(window, QPoint());
    int budget = 400; // cells looked at
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            const QRect whole = view->visualRect(index);
            const QRect cell = whole & (shown.isValid() ? shown : view->viewport()->rect());
            if (text.trimmed().isEmpty() || cell.height() < whole.height() || cell.width() < 8 ||
                !(index.flags() & Qt::ItemIsEnabled) || view->indexWidget(index) || --budget < 0)
                continue;
            const QString problem = entryHardToRead(picture, cell.translated(origin), text);
            if (!problem.isEmpty())
                found << QStringLiteral("%1,%2 %3").arg(row).arg(column).arg(problem);
        }
    }
    return found;
}

} // namespace lumera::test
