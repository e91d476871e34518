#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace lumera {

// A file as one file however its path is written (links, "." and ".."): its
// canonical path while it exists, else the cleaned absolute path. Two paths
// with one key name one file.
inline QString cl_fFileKey(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace lumera
