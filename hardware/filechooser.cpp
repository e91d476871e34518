#include "hardware/filechooser.h"

#include "core/savefiledialog.h"

#include <QFileDialog>

namespace lumera {

namespace {

_cl_fileChooser::Chooser &installed()
{
    static _cl_fileChooser::Chooser chooser;
    return chooser;
}

QString dialogChoice(const _cl_fileChooser::Request &request)
{
    if (request.save)
        return _cl_saveFileDialog::cl_fAsk(nullptr, QString(), request.folder, request.filter);
    QFileDialog dialog(nullptr, QString(), QString(), QString());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(request.folder);
    dialog.setNameFilter(request.filter);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

void _cl_fileChooser::cl_fSetChooser(Chooser chooser)
{
    installed() = std::move(chooser);
}

QString _cl_fileChooser::cl_fChoose(const Request &request)
{
    const QString chosen = installed() ? installed()(request) : dialogChoice(request);
    return request.save ? _cl_saveFileDialog::cl_fConfirmed(nullptr, chosen, request.filter) : chosen;
}

} // namespace lumera
