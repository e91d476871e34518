#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace lumera::launcher {

// Installs a verified update package into the program folder. The package is
// a tar archive (compressed or not) of the files to put beside the programs,
// with their folders. It is unpacked into a fresh folder inside the program
// folder first; only when every entry is a plain file or folder (no link, no
// device, nothing the archiver refused) are the files moved into place, each
// by an atomic rename, so a running program keeps its old file until it ends.
class PackageInstaller
{
    Q_DECLARE_TR_FUNCTIONS(PackageInstaller)

public:
    // The archiver, by absolute path: never one found in the current folder or PATH.
    static QString cl_fArchiver() { return QStringLiteral("/bin/tar"); }

    // False with cl_fError() when nothing was installed, or when the moving
    // failed part way (cl_fInstalled() then lists what was put in place).
    bool cl_fInstall(const QString &packageFile, const QString &programFolder);
    QStringList cl_fInstalled() const { return cl_vInstalled; }
    QString cl_fError() const { return cl_vError; }

    // Why the archiver did not unpack a package, in the user's words, from
    // what it said on its error channel (in the C locale) and its exit code
    // (-1 when it did not end by itself): one line, never the archiver's.
    static QString cl_fUnpackFailure(const QString &complaints, int exitCode);

private:
    bool fail(const QString &error);

    QStringList cl_vInstalled;
    QString cl_vError;
};

} // namespace lumera::launcher
