#include "hardware/filechooser.h"

#include "core/savefilename.h"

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
    QFileDialog dialog(nullptr, QString(), QString(), QString());
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDirectory(request.folder);
    dialog.setNameFilter(request.filter);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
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
    return request.save ? cl_fWithFilterSuffix(chosen, request.filter) : chosen;
}

} // namespace lumera
