#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace lumera {

// The item delegate of a list whose entries wrap at the list's width: an
// entry too long for one line takes the lines it needs instead of being cut
// at the list's edge. The list itself must wrap its texts (setWordWrap) and
// lay its items out again when it is resized.
class _cl_wrappingDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit _cl_wrappingDelegate(QAbstractItemView *view);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QAbstractItemView *cl_oView;
};

} // namespace lumera
