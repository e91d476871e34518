/*
 * Turns a path into a local-file address for the desktop once it proves to be a file; the virtual
 * URL step lets an installed opener intercept it.
 */
#include "platform/pageopener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace lumera {

namespace {

PageOpener *installedOpener = nullptr;

} // namespace

PageOpener *PageOpener::cl_fInstance()
{
    static PageOpener desktop;
    return installedOpener ? installedOpener : &desktop;
}

void PageOpener::cl_fSetInstance(PageOpener *opener)
{
    // Not owned: the opener must outlive its installation.
    installedOpener = opener;
}

bool PageOpener::cl_fOpen(const QString &filePath)
{
    const QFileInfo file(filePath);
    if (filePath.isEmpty() || !file.isFile())
        return false;
    // Made absolute first, since a relative path would give a relative URL.
    return cl_fOpenUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool PageOpener::cl_fOpenUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace lumera
