#include "core/filedialog.h"

#include "core/messageboxguard.h"
#include "core/newfolder.h"
#include "core/tooltipguard.h"

#include <QAction>
#include <QToolButton>

namespace lumera {

_cl_fileDialog::_cl_fileDialog(QWidget *parent, const QString &caption, const QString &folder,
                               const QStringList &filters, QFileDialog::FileMode mode)
    : QFileDialog(parent, caption, folder)
{
    // Installed here as well as at the program's start, so that no chooser
    // is ever up without them, whichever window opened it.
    _cl_messageBoxGuard::cl_fInstall();
    _cl_toolTipGuard::cl_fInstall();
    QStringList named = filters;
    named.removeAll(QString());
    if (!named.isEmpty())
        setNameFilters(named);
    setFileMode(mode);
    setViewMode(QFileDialog::Detail);
    setAcceptMode(QFileDialog::AcceptOpen);
    // A chooser picks a file; it does not keep the folder. Qt's delete,
    // rename and new folder are left out: the name typed for a file or a new
    // folder is refused in a box of Qt's markup, and that box, opened while
    // the list still takes the name, can leave the list on a field already
    // gone.
    setOption(QFileDialog::ReadOnly);
    // The list's right-click menu shows only what works: Qt's rename and
    // delete do nothing in a chooser that keeps the folder as it is, nor
    // does its new folder; a save chooser offers a new folder of its own
    // (cl_fOfferNewFolder).
    for (const char *name : {"qt_rename_action", "qt_delete_action", "qt_new_folder_action"})
        if (auto *action = findChild<QAction *>(QLatin1String(name)))
            action->setVisible(false);
}

void _cl_fileDialog::cl_fOfferNewFolder()
{
    auto *action = findChild<QAction *>(QStringLiteral("qt_new_folder_action"));
    auto *button = findChild<QToolButton *>(QStringLiteral("newFolderButton"));
    // Qt's own would take the name in its markup's boxes: the folder is
    // made by ours, after its checks.
    if (action) {
        QObject::disconnect(action, &QAction::triggered, this, nullptr);
        connect(action, &QAction::triggered, this, &_cl_fileDialog::cl_fMakeNewFolder);
        action->setVisible(true);
        action->setEnabled(true);
    }
    if (button) {
        QObject::disconnect(button, &QToolButton::clicked, this, nullptr);
        connect(button, &QToolButton::clicked, this, &_cl_fileDialog::cl_fMakeNewFolder);
        button->setEnabled(true);
    }
}

void _cl_fileDialog::cl_fMakeNewFolder()
{
    const QString made = _cl_newFolder::cl_fAsk(this, directory().absolutePath());
    if (!made.isEmpty())
        setDirectory(made);
}

QString _cl_fileDialog::cl_fAskOpen(QWidget *parent, const QString &caption, const QString &folder,
                                    const QStringList &filters, QString *chosenFilter)
{
    _cl_fileDialog dialog(parent, caption, folder, filters, QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    if (chosenFilter)
        *chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

QStringList _cl_fileDialog::cl_fAskOpenFiles(QWidget *parent, const QString &caption, const QString &folder,
                                             const QStringList &filters)
{
    _cl_fileDialog dialog(parent, caption, folder, filters, QFileDialog::ExistingFiles);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

} // namespace lumera
