#pragma once

#include <QItemDelegate>

namespace lumera {

// A table column of names edited in a plain line: a name another row of the
// column already has is refused under the cell with the reason, so no two
// rows carry one name; the cell keeps its name and opens again with what
// was typed.
class TextDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    using QItemDelegate::QItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
};

} // namespace lumera
