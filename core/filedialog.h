#pragma once

#include <QFileDialog>
#include <QPoint>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QAction;

namespace lumera {

// The file chooser of every command that opens, imports or picks a file, and
// the base of the save dialog (core/savefiledialog.h): every dialog the
// program opens on a folder is one of these. A folder holds whatever names
// others gave their files, and Qt's dialog names them in boxes of its own
// ("file not found" for a typed name, a folder not found): those boxes show
// the name as it stands, never as markup (_cl_messageBoxGuard), and so do
// the tooltips of its places (_cl_toolTipGuard). Qt's own delete, rename
// and new folder are left out, of its buttons and of its right-click menu:
// the program needs none of them to choose a file; a save chooser offers a
// new folder of its own (core/newfolder.h). Its list shows the details of
// each file.
class _cl_fileDialog : public QFileDialog
{
    Q_OBJECT

public:
    // `filters`: the dialog's name filters, the first chosen; `mode` what is
    // to be chosen (QFileDialog::ExistingFile, ExistingFiles or AnyFile).
    _cl_fileDialog(QWidget *parent, const QString &caption, const QString &folder, const QStringList &filters,
                   QFileDialog::FileMode mode = QFileDialog::ExistingFile);

    // Asks for a file that is there; empty when cancelled. The filter the
    // user had chosen goes to `chosenFilter` when given.
    static QString cl_fAskOpen(QWidget *parent, const QString &caption, const QString &folder,
                               const QStringList &filters, QString *chosenFilter = nullptr);
    // Asks for one file or more that are there; empty when cancelled.
    static QStringList cl_fAskOpenFiles(QWidget *parent, const QString &caption, const QString &folder,
                                        const QStringList &filters);

protected:
    // A new-folder button and menu entry of the program's own (Qt's gives
    // way to it).
    void cl_fOfferNewFolder();

private:
    void cl_fShowListMenu(QAbstractItemView *view, const QPoint &at);
    void cl_fMakeNewFolder();

    QAction *cl_oNewFolder = nullptr; // a save chooser's, else none
};

} // namespace lumera
