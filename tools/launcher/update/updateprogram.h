#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace lumera::launcher {

class UpdateManifest;

// The update program the launcher runs (lumera-update), with the exit codes
// the launcher reads:
//   -quickcheck -justcheck -noerr  0 no newer version (or no manifest address),
//                                  2 a newer version exists (its number
//                                    on the output, one line),
//                                  1 the manifest cannot be fetched or read;
//   -skipinfo                      installs a newer version: 0 installed or
//                                  nothing to do, 1 nothing installed because
//                                  the manifest or package could not be
//                                  fetched, or the package's SHA-256 is not
//                                  the manifest's, or it did not unpack.
// The manifest address is a setting, empty by default: no address, no update.
// The installed version is the first line of "lumeraver.dat" in the program
// folder; a successful install writes the manifest's version there.
class UpdateProgram
{
    Q_DECLARE_TR_FUNCTIONS(UpdateProgram)

public:
    enum ExitCode { Current = 0, Failed = 1, NewerExists = 2 };

    static QString cl_fManifestAddress();
    static void cl_fSetManifestAddress(const QString &address);

    explicit UpdateProgram(const QString &programFolder, const QString &manifestAddress);

    // Runs the mode the arguments name (the program's own name first).
    int cl_fRun(const QStringList &arguments);
    int cl_fCheck();
    int cl_fInstall();

    QString cl_fError() const { return cl_vError; }
    // The version a check found newer (the manifest's, "0.6.0"); empty
    // otherwise. The program prints it on its output for the launcher's
    // question.
    QString cl_fOffered() const { return cl_vOffered; }

private:
    enum class Fetched { NoAddress, Failed, Ok };
    Fetched fetchManifest(UpdateManifest &manifest);
    bool isNewer(const UpdateManifest &manifest) const;
    int fail(const QString &error);

    QString cl_vProgramFolder;
    QString cl_vManifestAddress;
    QString cl_vError;
    QString cl_vOffered;
};

} // namespace lumera::launcher
