#include "core/refusedcellentry.h"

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

Reopening &reopening()
{
    static Reopening pending;
    return pending;
}

} // namespace

void _cl_refusedCellEntry::cl_fKeep(QWidget *editor, const QModelIndex &index, const QString &typed)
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
    QTimer::singleShot(0, view.data(), [view, target, typed] {
        if (!view || !target.isValid() || view->indexWidget(target))
            return;
        view->setCurrentIndex(target);
        reopening() = {target, typed};
        view->edit(target);
        reopening() = {};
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
