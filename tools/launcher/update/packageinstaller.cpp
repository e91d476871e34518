#include "tools/launcher/update/packageinstaller.h"

#include "platform/systemreason.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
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

QString PackageInstaller::cl_fUnpackFailure(const QString &complaints, int exitCode)
{
    // A disk that fills up or refuses the write while the package unpacks
    // is told with the system's reason ("Cannot write: No space left on
    // device").
    for (const QString &line : complaints.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int number = SystemReason::cl_fNumberOf(line.trimmed());
        if (number != 0 && SystemReason::cl_fIsWriteFailure(number))
            return tr("paket açılamadı: %1").arg(SystemReason::cl_fText(number));
    }
    // What the archiver says of a file that is no archive, or one cut short
    // or damaged ("This does not look like a tar archive", "not in gzip
    // format", "Unexpected EOF in archive" …), is said in the user's words.
    static const char *const damaged[] = {
        "does not look like a tar archive", "not in gzip format",           "Unexpected EOF",
        "Skipping to next header",          "Archive contains obsolescent", "invalid compressed data",
        "unexpected end of file",           "Damaged tar archive",          "Child returned status",
        "Error is not recoverable"};
    for (const char *words : damaged) {
        if (complaints.contains(QLatin1String(words), Qt::CaseInsensitive))
            return tr("indirilen paket açılabilen bir arşiv değil (bozuk ya da başka bir dosya); hiçbir "
                      "şey yüklenmedi");
    }
    return exitCode < 0 ? tr("paket açılırken %1 yarıda kesildi; hiçbir şey yüklenmedi").arg(cl_fArchiver())
                        : tr("paket açılamadı (%1 %2 koduyla bitti); hiçbir şey yüklenmedi")
                              .arg(cl_fArchiver())
                              .arg(exitCode);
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
    // The archiver's complaints in its own words, whatever the user's
    // language: the reason is read from them.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    archiver.setProcessEnvironment(environment);
    archiver.start(cl_fArchiver(), {QStringLiteral("-x"), QStringLiteral("-f"), packageFile,
                                    QStringLiteral("-C"), staging.path(), QStringLiteral("--no-same-owner"),
                                    QStringLiteral("--no-same-permissions")});
    if (!archiver.waitForStarted())
        return fail(tr("%1 çalıştırılamadı").arg(cl_fArchiver()));
    archiver.waitForFinished(-1);
    if (archiver.exitStatus() != QProcess::NormalExit || archiver.exitCode() != 0)
        return fail(
            cl_fUnpackFailure(QString::fromLocal8Bit(archiver.readAllStandardError()),
                              archiver.exitStatus() == QProcess::NormalExit ? archiver.exitCode() : -1));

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
