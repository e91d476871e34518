#include "core/shippeddata.h"

#include "platform/safesavefile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace lumera {

namespace {

QByteArray shippedBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Copies the files under `from` for which `wanted` says so.
int installWhere(const QString &from, const QString &to,
                 const std::function<bool(const QString &file, const QString &target)> &wanted)
{
    const QDir source(from);
    if (!source.exists())
        return 0;
    int copied = 0;
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(file));
        if (!wanted(file, target))
            continue;
        // Through the save helper: a start killed in the middle of a copy
        // leaves no temporary file among the user's data for good.
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !SafeSaveFile::cl_fCopy(file, target)) {
            qWarning() << "Could not install shipped file" << target;
            return -1;
        }
        ++copied;
    }
    return copied;
}

} // namespace

int ShippedData::cl_fInstallMissing(const QString &from, const QString &to)
{
    return installWhere(from, to,
                        [](const QString &, const QString &target) { return !QFileInfo::exists(target); });
}

int ShippedData::cl_fInstallChanged(const QString &from, const QString &to)
{
    return installWhere(from, to, [](const QString &file, const QString &target) {
        return !QFileInfo::exists(target) || shippedBytes(file) != shippedBytes(target);
    });
}

QString ShippedData::cl_fShippedFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData");
}

} // namespace lumera
