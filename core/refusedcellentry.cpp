#include "core/refusedcellentry.h"

#include "core/refusedmark.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTimer>

namespace lumera {

namespace {

// The cell whose editor is being opened again, and its text: set only while
// the view opens it.
struct Reopening
{
    QPersistentModelIndex cell;
    QString text;
};

// The row by the first text left of the cell that names it (an operand's
// name, a property's; not a row's number), else by its number; the column
// by its heading, as the user sees them.
QString cellText(const QModelIndex &index, const QString &reason, const QString &page)
{
    const QAbstractItemModel *model = index.model();
    QString row;
    for (int column = 0; column < index.column() && row.isEmpty(); ++column) {
        const QString text = model->index(index.row(), column, index.parent()).data().toString().trimmed();
        bool number = false;
        text.toDouble(&number);
        if (!number)
            row = text;
    }
    if (row.isEmpty())
        row = QString::number(index.row() + 1);
    const QString column = model->headerData(index.column(), Qt::Horizontal).toString().simplified();
    return page.isEmpty()
               ? _cl_refusedCellEntry::tr("\"%1\" satırı, \"%2\" sütunu: %3").arg(row, column, reason)
               : _cl_refusedCellEntry::tr("%1, \"%2\" satırı, \"%3\" sütunu: %4")
                     .arg(page, row, column, reason);
}

Reopening &reopening()
{
    static Reopening pending;
    return pending;
}

} // namespace

void _cl_refusedCellEntry::cl_fKeep(QWidget *editor, const QModelIndex &index, const QString &typed,
                                    const QString &reason)
{
    QWidget *viewport = editor ? editor->parentWidget() : nullptr;
    QPointer<QAbstractItemView> view =
        viewport ? qobject_cast<QAbstractItemView *>(viewport->parentWidget()) : nullptr;
    if (!view)
        return;
    const QPersistentModelIndex target(index);
    // The view closes this editor once the commit returns; the new one opens
    // after that. Making the cell current first ends an editor the view may
    // have opened meanwhile on the next cell (a Tab), which holds nothing typed.
    QTimer::singleShot(0, view.data(), [view, target, typed, reason] {
        if (!view || !target.isValid() || view->indexWidget(target))
            return;
        view->setCurrentIndex(target);
        reopening() = {target, typed};
        view->edit(target);
        reopening() = {};
        // While it stands, the cell's value is not what its editor shows.
        if (QWidget *opened = view->indexWidget(target); opened && !reason.isEmpty())
            _cl_refusedMark::cl_fMark(opened, reason,
                                      cellText(target, reason, _cl_refusedMark::cl_fPageName(view)));
    });
}

void _cl_refusedCellEntry::cl_fRestore(QWidget *editor, const QModelIndex &index)
{
    const Reopening &pending = reopening();
    if (!pending.cell.isValid() || pending.cell != index)
        return;
    QLineEdit *line = qobject_cast<QLineEdit *>(editor);
    // An editable combo box holds what was typed in its line edit.
    if (auto *combo = qobject_cast<QComboBox *>(editor); combo && combo->isEditable()) {
        combo->setEditText(pending.text);
        line = combo->lineEdit();
    } else if (line) {
        line->setText(pending.text);
    }
    // Taken as an edit even when it is left as it stands.
    if (line)
        line->setModified(true);
}

} // namespace lumera
