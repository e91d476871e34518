#include "hmi/textdelegate.h"

#include "core/refusalnote.h"
#include "core/refusedcellentry.h"

#include <QLineEdit>

namespace lumera {

QWidget *TextDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return new QLineEdit(parent);
}

void TextDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(index.data(Qt::EditRole).toString());
    // Opened again after a refusal: the name that was refused, to be mended.
    _cl_refusedCellEntry::cl_fRestore(editor, index);
}

void TextDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
    const QString entered = line->text();
    for (int row = 0; row < model->rowCount(index.parent()); ++row) {
        if (row == index.row())
            continue;
        if (model->index(row, index.column(), index.parent()).data(Qt::EditRole).toString() == entered) {
            // Refused where it was typed: the cell keeps its name, and opens
            // again with what was typed, to be mended.
            const QString reason =
                tr("\"%1\" başka bir satırda var; her satırın adı başka olmalıdır.").arg(entered);
            _cl_refusalNote::cl_fShow(editor, reason);
            _cl_refusedCellEntry::cl_fKeep(editor, index, entered, reason);
            return;
        }
    }
    model->setData(index, entered, Qt::EditRole);
}

void TextDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                        const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

} // namespace lumera
