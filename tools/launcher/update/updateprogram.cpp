/*
 * Decides whether the manifest names a newer version than the program folder holds, and installs
 * it on request. Both modes take the same first steps, fetchManifest and then isNewer; a check
 * stops there and keeps the offered number, while an install goes on to download, compare the
 * digest, unpack and write the version file. Failures leave their text in cl_vError and come back
 * as an exit code. An install fetches the manifest again itself, so it needs no check before it.
 */
#include "tools/launcher/update/updateprogram.h"

#include "platform/regularfile.h"
#include "platform/safesavefile.h"
#include "platform/settingsstore.h"
#include "platform/systemreason.h"
#include "platform/writefailure.h"
#include "tools/launcher/update/packageinstaller.h"
#include "tools/launcher/update/updatedownload.h"
#include "tools/launcher/update/updatemanifest.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

namespace lumera::launcher {

namespace {
const char *const manifestAddressKey = "update/manifestAddress";
constexpr qint64 kManifestMaxBytes = 64 * 1024;

SettingsStore::Settings settingsStore()
{
    return SettingsStore::cl_fOpen();
}

QString versionFile(const QString &programFolder)
{
    return QDir(programFolder).absoluteFilePath(QStringLiteral("lumeraver.dat"));
}
} // namespace

QString UpdateProgram::cl_fManifestAddress()
{
    return settingsStore().value(QLatin1String(manifestAddressKey)).toString();
}

void UpdateProgram::cl_fSetManifestAddress(const QString &address)
{
    settingsStore().setValue(QLatin1String(manifestAddressKey), address);
}

// Trimming here makes an address of blanks count as no address in fetchManifest.
UpdateProgram::UpdateProgram(const QString &programFolder, const QString &manifestAddress)
    : cl_vProgramFolder(programFolder), cl_vManifestAddress(manifestAddress.trimmed())
{}

// Returns the exit code so that a caller can store the reason and leave in one statement.
int UpdateProgram::fail(const QString &error)
{
    cl_vError = error;
    return Failed;
}

int UpdateProgram::cl_fRun(const QStringList &arguments)
{
    // The first argument is the program's own name. If both modes are named, -skipinfo wins, as it
    // is tested first; -noerr alone selects nothing and ends in the usage error.
    const QStringList options = arguments.mid(1);
    if (options.contains(QLatin1String("-skipinfo")))
        return cl_fInstall();
    if (options.contains(QLatin1String("-justcheck")) || options.contains(QLatin1String("-quickcheck")))
        return cl_fCheck();
    return fail(tr("kullanım: lumera-update -quickcheck -justcheck -noerr | -skipinfo"));
}

// NoAddress leaves cl_vError untouched, since both callers treat it as nothing to do. On Failed
// the reason is already stored, so callers only pass the code on.
UpdateProgram::Fetched UpdateProgram::fetchManifest(UpdateManifest &manifest)
{
    if (cl_vManifestAddress.isEmpty())
        return Fetched::NoAddress;
    const QUrl address = QUrl::fromUserInput(cl_vManifestAddress);
    QByteArray json;
    QBuffer buffer(&json);
    buffer.open(QIODevice::WriteOnly);
    UpdateDownload download;
    // The manifest is held in memory, hence the bound of 64 * 1024 = 65536 bytes; no hash is asked
    // for.
    if (!download.cl_fFetch(address, buffer, nullptr, kManifestMaxBytes)) {
        fail(download.cl_fError());
        return Fetched::Failed;
    }
    if (!manifest.cl_fRead(json, address)) {
        fail(manifest.cl_fError());
        return Fetched::Failed;
    }
    return Fetched::Ok;
}

bool UpdateProgram::isNewer(const UpdateManifest &manifest) const
{
    // Only a regular file, and only its first line up to a line's length:
    // a version file is one short line.
    QFile file;
    // A missing or numberless version file leaves `installed` null, which has no segments, so the
    // manifest's version counts as newer. After a successful open the QFile owns the handle; the
    // other branch closes it by hand.
    const RegularFile::Opened opened = RegularFile::cl_fOpen(versionFile(cl_vProgramFolder));
    QVersionNumber installed;
    if (opened.cl_vFound == RegularFile::Found::Regular &&
        file.open(opened.cl_vHandle, QIODevice::ReadOnly | QIODevice::Text, QFileDevice::AutoCloseHandle))
        installed = UpdateManifest::cl_fVersionOfLine(QString::fromUtf8(file.readLine(4096)));
    else
        RegularFile::cl_fClose(opened.cl_vHandle);
    // Segments compare as numbers, so 0.10.0 is newer than 0.9.0; an equal or older manifest is
    // not offered.
    return QVersionNumber::compare(manifest.cl_fVersion(), installed) > 0;
}

int UpdateProgram::cl_fCheck()
{
    UpdateManifest manifest;
    switch (fetchManifest(manifest)) {
    case Fetched::NoAddress:
        return Current;
    case Fetched::Failed:
        return Failed;
    case Fetched::Ok:
        break;
    }
    if (!isNewer(manifest))
        return Current;
    cl_vOffered = manifest.cl_fVersionText();
    return NewerExists;
}

int UpdateProgram::cl_fInstall()
{
    UpdateManifest manifest;
    switch (fetchManifest(manifest)) {
    case Fetched::NoAddress:
        return Current;
    case Fetched::Failed:
        return Failed;
    case Fetched::Ok:
        break;
    }
    if (!isNewer(manifest))
        return Current;

    // The folder is removed with this object, so the package goes on every way out of the method,
    // success included.
    QTemporaryDir download(
        QDir(cl_vProgramFolder).absoluteFilePath(QStringLiteral(".lumera-download-XXXXXX")));
    if (!download.isValid())
        return fail(tr("%1 içinde indirme klasörü oluşturulamadı: %2")
                        .arg(cl_vProgramFolder, SystemReason::cl_fOf(download.errorString())));
    const QString packageFile = download.filePath(QStringLiteral("package"));
    QFile package(packageFile);
    if (!package.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("%1: %2").arg(packageFile, SystemReason::cl_fOf(package.errorString())));
    QCryptographicHash sha256(QCryptographicHash::Sha256);
    UpdateDownload fetch;
    // The digest is fed while the package is written, so the file need not be read again to check
    // it.
    const bool fetched = fetch.cl_fFetch(manifest.cl_fPackage(), package, &sha256);
    // The buffered tail goes to the disk here: a full disk is told now, not
    // found later as a package that does not unpack.
    QString stored;
    // A failed fetch skips the finish and counts as whole here, so that the download's own error
    // is the one reported below.
    const bool whole = !fetched || SafeSaveFile::cl_fFinish(package, &stored);
    package.close();
    if (!fetched)
        return fail(fetch.cl_fError());
    if (!whole)
        return fail(WriteFailure::cl_fText(tr("paket kaydedilemedi:"), packageFile, stored));
    // Both sides are raw bytes; hex is made only for the message. This must stay ahead of the
    // installer, which would otherwise unpack a package that does not match.
    if (sha256.result() != manifest.cl_fSha256())
        return fail(tr("indirilen paketin SHA-256 özeti (%1) sürüm bildirimindekiyle (%2) aynı değil; "
                       "paket bozuk ya da değiştirilmiş, hiçbir şey yüklenmedi")
                        .arg(QString::fromLatin1(sha256.result().toHex()),
                             QString::fromLatin1(manifest.cl_fSha256().toHex())));

    PackageInstaller installer;
    if (!installer.cl_fInstall(packageFile, cl_vProgramFolder))
        return fail(installer.cl_fError());

    QString error;
    // Written last: if unpacking fails, the old number stays and a later run still sees a newer
    // version. The line, such as "Version 0.6.0", is what isNewer reads back.
    if (!SafeSaveFile::cl_fWriteWhole(versionFile(cl_vProgramFolder),
                                      "Version " + manifest.cl_fVersionText().toUtf8() + '\n', &error))
        return fail(
            WriteFailure::cl_fText(tr("sürüm dosyası yazılamadı:"), versionFile(cl_vProgramFolder), error));
    return Current;
}

} // namespace lumera::launcher
