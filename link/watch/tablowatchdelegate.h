#pragma once

#include <QStyledItemDelegate>

namespace lumera {

class LMdModel;

// The cell editors of a watch table: an editable list of the project's
// operand names in the operand column, the value editor that fits the row's
// operand in the value column (set and reset for a Bit, force buttons for a
// Bit input, a line edit with "Set" for the other types), a read-only label
// in the description column.
class _cl_tablowatch_delegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    _cl_tablowatch_delegate(LMdModel *model, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // The names the operand column offers: the operands that have a value,
    // in slot order.
    QStringList cl_fOperandNames() const;

private:
    LMdModel *cl_oModel;
};

} // namespace lumera
