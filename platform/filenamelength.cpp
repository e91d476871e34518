#include "platform/filenamelength.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace lumera {

namespace {

// What the system answers when it cannot tell: the longest name of the
// file systems a user's documents lie on.
constexpr int kUsualLongest = 255;

} // namespace

int FileNameLength::cl_fLongest(const QString &folder)
{
    QString there = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (!QFileInfo(there).isDir() && there != QDir::rootPath())
        there = QFileInfo(there).absolutePath();
    const long longest = ::pathconf(QFile::encodeName(there).constData(), _PC_NAME_MAX);
    return longest > 0 ? int(longest) : kUsualLongest;
}

int FileNameLength::cl_fBytes(const QString &name)
{
    return QFile::encodeName(name).size();
}

} // namespace lumera
