/*
 * Gets a file name from an installed function or, without one, from a modal dialog. Either way a
 * name to save under passes the same confirmation.
 */
#include "hardware/filechooser.h"

#include "core/filedialog.h"
#include "core/savefiledialog.h"

namespace lumera {

namespace {

// Being local, the static is built at its first use, and it starts out empty, which selects the
// dialogs.
_cl_fileChooser::Chooser &installed()
{
    static _cl_fileChooser::Chooser chooser;
    return chooser;
}

QString dialogChoice(const _cl_fileChooser::Request &request)
{
    if (request.save)
        return _cl_saveFileDialog::cl_fAsk(nullptr, QString(), request.folder, request.filter);
    return _cl_fileDialog::cl_fAskOpen(nullptr, QString(), request.folder, {request.filter});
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
