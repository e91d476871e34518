#pragma once

#include <QCoreApplication>
#include <QString>

class QModelIndex;
class QWidget;

namespace lumera {

// Keeps a text typed into a table cell when the entry is refused. A view
// closes a cell's editor once the entry is committed, whether the table took
// it or not; a refused text would be gone with it, and the user would have
// to type it all again. Called from a delegate's commit instead, this opens
// the cell's editor again as soon as the view has closed it, with the text
// that was refused in it, marked as an edit of the cell, so the user mends
// it (or leaves it with Escape, which keeps the value the cell had). The
// reason is the caller's to say, under the cell; the editor opened again is
// marked with it (_cl_refusedMark), so that a save while it stands names the
// page, the row, the column and the reason.
class _cl_refusedCellEntry
{
    Q_DECLARE_TR_FUNCTIONS(lumera::_cl_refusedCellEntry)

public:
    // From the delegate's setModelData, with its editor.
    static void cl_fKeep(QWidget *editor, const QModelIndex &index, const QString &typed,
                         const QString &reason);
    // From the end of the delegate's setEditorData: puts a kept text into
    // the editor opened again (a line edit, or an editable combo box's) for
    // that cell.
    static void cl_fRestore(QWidget *editor, const QModelIndex &index);
};

} // namespace lumera
