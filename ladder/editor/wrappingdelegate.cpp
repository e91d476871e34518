#include "ladder/editor/wrappingdelegate.h"

#include <QAbstractItemView>

namespace lumera {

_cl_wrappingDelegate::_cl_wrappingDelegate(QAbstractItemView *view)
    : QStyledItemDelegate(view), cl_oView(view)
{}

QSize _cl_wrappingDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The style wraps a text to the width of the option's rectangle.
    QStyleOptionViewItem wrapped(option);
    wrapped.features |= QStyleOptionViewItem::WrapText;
    wrapped.rect = QRect(0, 0, qMax(1, cl_oView->viewport()->width()), qMax(1, option.rect.height()));
    return QStyledItemDelegate::sizeHint(wrapped, index);
}

} // namespace lumera
