#include "core/filedialog.h"

#include "core/messageboxguard.h"
#include "core/tooltipguard.h"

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
