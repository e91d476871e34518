#include "messages/mailmessagebox.h"

#include "core/shownastext.h"

#include <QMessageBox>

namespace lumera {

namespace {

_cl_mailMessageBox::Shower &shower()
{
    static _cl_mailMessageBox::Shower installed;
    return installed;
}

} // namespace

void _cl_mailMessageBox::cl_fShow(QWidget *parent, Kind kind, const QString &title, const QString &text)
{
    if (shower()) {
        shower()(parent, kind, title, text);
        return;
    }
    // The text may be the mail relay's reply: shown as it stands.
    cl_fMessageBox(parent, kind == Information ? QMessageBox::Information : QMessageBox::Warning, title,
                   text);
}

void _cl_mailMessageBox::cl_fSetShower(Shower installed)
{
    shower() = std::move(installed);
}

} // namespace lumera
