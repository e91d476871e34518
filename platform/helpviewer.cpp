/*
 * Checks a help file's name, finds the file in its folder and hands it to the desktop as a local
 * file URL. The name is checked before the disk is asked, so cl_fOpenUrl is reached only with an
 * existing file.
 */
#include "platform/helpviewer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace lumera {

namespace {

HelpViewer *installedViewer = nullptr;

} // namespace

HelpViewer *HelpViewer::cl_fInstance()
{
    static HelpViewer desktop;
    return installedViewer ? installedViewer : &desktop;
}

void HelpViewer::cl_fSetInstance(HelpViewer *viewer)
{
    // Only the pointer is kept: the caller owns the viewer and must restore the default before
    // destroying it.
    installedViewer = viewer;
}

bool HelpViewer::cl_fIsPlainName(const QString &fileName)
{
    return !fileName.isEmpty() && fileName != QLatin1String(".") && fileName != QLatin1String("..") &&
           !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\'));
}

HelpViewer::Outcome HelpViewer::cl_fOpen(const QString &folder, const QString &fileName)
{
    if (fileName.isEmpty())
        return Outcome::NoName;
    if (!cl_fIsPlainName(fileName))
        return Outcome::NotPlain;
    const QFileInfo file(QDir(folder), fileName);
    if (!file.isFile())
        return Outcome::Missing;
    return cl_fOpenUrl(QUrl::fromLocalFile(file.absoluteFilePath())) ? Outcome::Opened : Outcome::NotOpened;
}

bool HelpViewer::cl_fOpenUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace lumera
