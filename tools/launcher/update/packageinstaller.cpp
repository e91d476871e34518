#include "tools/launcher/update/packageinstaller.h"

#include "platform/systemreason.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace lumera::launcher {

bool PackageInstaller::fail(const QString &error)
{
    cl_vError = error;
    return false;
}

bool PackageInstaller::cl_fInstall(const QString &packageFile, const QString &programFolder)
{
    cl_vInstalled.clear();
    cl_vError.clear();
    const QDir target(programFolder);
    QTemporaryDir staging(target.absoluteFilePath(QStringLiteral(".lumera-update-XXXXXX")));
    if (!staging.isValid())
        return fail(tr("%1 içinde paketi açacak klasör oluşturulamadı").arg(programFolder));

    QProcess archiver;
    archiver.start(cl_fArchiver(), {QStringLiteral("-x"), QStringLiteral("-f"), packageFile,
                                    QStringLiteral("-C"), staging.path(), QStringLiteral("--no-same-owner"),
                                    QStringLiteral("--no-same-permissions")});
    if (!archiver.waitForStarted())
        return fail(tr("%1 çalıştırılamadı").arg(cl_fArchiver()));
    archiver.waitForFinished(-1);
    if (archiver.exitStatus() != QProcess::NormalExit || archiver.exitCode() != 0)
        return fail(tr("paket hatasız açılamadı: %1")
                        .arg(QString::fromLocal8Bit(archiver.readAllStandardError()).trimmed()));

    // Look at every entry before anything moves.
    QStringList files;
    const QDir unpacked(staging.path());
    QDirIterator entries(staging.path(),
                         QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        const QString relative = unpacked.relativeFilePath(entry.filePath());
        if (entry.isSymLink() || (!entry.isDir() && !entry.isFile()))
            return fail(tr("paketteki %1 sıradan bir dosya değil").arg(relative));
        if (entry.isFile())
            files << relative;
        else if (QFileInfo(target.absoluteFilePath(relative)).isFile())
            return fail(tr("paketteki %1 klasörü bir dosyanın yerini alırdı").arg(relative));
    }
    if (files.isEmpty())
        return fail(tr("paket boş"));
    for (const QString &relative : qAsConst(files)) {
        const QFileInfo existing(target.absoluteFilePath(relative));
        if (existing.exists() && (existing.isDir() || existing.isSymLink()))
            return fail(
                tr("paketteki %1 dosyası bir klasörün ya da bağlantının yerini alırdı").arg(relative));
    }

    files.sort();
    for (const QString &relative : qAsConst(files)) {
        const QString destination = target.absoluteFilePath(relative);
        if (!QDir().mkpath(QFileInfo(destination).absolutePath()))
            return fail(tr("%1 için klasör oluşturulamadı").arg(relative));
        // Same file system as the destination: the rename replaces it in one step.
        if (std::rename(QFile::encodeName(unpacked.absoluteFilePath(relative)).constData(),
                        QFile::encodeName(destination).constData()) != 0)
            return fail(tr("%1 yerine konamadı: %2").arg(relative, SystemReason::cl_fText(errno)));
        cl_vInstalled << relative;
    }
    return true;
}

} // namespace lumera::launcher
