#include "core/cutcelltips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextLayout>
#include <QToolTip>

namespace lumera {

namespace {

// The watcher's name among the view's children: the class has no meta
// object of its own to be found by.
const QString kName = QStringLiteral("_cl_cutCellTips");

} // namespace

_cl_cutCellTips::_cl_cutCellTips(QAbstractItemView *view) : QObject(view), cl_oView(view)
{
    setObjectName(kName);
}

void _cl_cutCellTips::cl_fInstall(QAbstractItemView *view)
{
    if (!view || view->findChild<QObject *>(kName, Qt::FindDirectChildrenOnly))
        return;
    view->viewport()->installEventFilter(new _cl_cutCellTips(view));
}

QString _cl_cutCellTips::cl_fShownText(const QAbstractItemView *view, const QModelIndex &index)
{
    const QVariant value = index.data(Qt::DisplayRole);
    if (!value.isValid())
        return QString();
    if (const auto *delegate = qobject_cast<const QStyledItemDelegate *>(view->itemDelegate(index)))
        return delegate->displayText(value, view->locale());
    return value.toString();
}

bool _cl_cutCellTips::cl_fIsCut(const QAbstractItemView *view, const QModelIndex &index)
{
    QString text = cl_fShownText(view, index);
    if (text.isEmpty())
        return false;
    // The text's room as the style draws a cell: the cell less its
    // decoration and check mark, and a margin on either side.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    const QVariant font = index.data(Qt::FontRole);
    option.font = font.isValid() ? qvariant_cast<QFont>(font) : view->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.text = text;
    option.features |= QStyleOptionViewItem::HasDisplay;
    if (index.data(Qt::DecorationRole).isValid()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
    }
    if (index.data(Qt::CheckStateRole).isValid())
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const auto *table = qobject_cast<const QTableView *>(view);
    const bool wrapped = table && table->wordWrap();
    if (wrapped)
        option.features |= QStyleOptionViewItem::WrapText;
    QStyle *style = view->style();
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const qreal width = room.width() - 2 * margin;
    // The lines as the style breaks them: a line wider than the room, or
    // more lines than the cell is tall, are cut.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, option.font);
    QTextOption textOption;
    textOption.setWrapMode(wrapped ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(textOption);
    qreal height = 0;
    qreal widest = 0;
    bool hidden = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && !hidden; line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        // A further line that shows less than its upper half cuts the one
        // before it.
        hidden = height > 0 && height + line.height() / 2 > room.height();
        height += line.height();
        widest = qMax(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return hidden || widest > width;
}

bool _cl_cutCellTips::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip || watched != cl_oView->viewport())
        return false;
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = cl_oView->indexAt(help->pos());
    // A cell's own tooltip is the view's to show.
    if (!index.isValid() || !index.data(Qt::ToolTipRole).toString().isEmpty() || !cl_fIsCut(cl_oView, index))
        return false;
    QToolTip::showText(help->globalPos(), cl_fShownText(cl_oView, index), cl_oView->viewport(),
                       cl_oView->visualRect(index));
    return true;
}

} // namespace lumera
