#pragma once

#include <QString>

namespace lumera {

// Lays the data shipped beside the program (the "PLCData" folder an installer
// puts next to the binary) into the user's writable data folder. Only missing
// files are copied, so the user's own files there are never overwritten.
class ShippedData
{
public:
    // Copies every file under `from` that is missing under `to`, creating
    // folders as needed. Returns the number of files copied, -1 on a failure.
    static int cl_fInstallMissing(const QString &from, const QString &to);

    // Copies every file under `from` whose copy under `to` is missing or
    // differs: files that belong to the program's version rather than to the
    // user (the translation catalogues), which a newer program must replace.
    // Returns the number of files copied, -1 on a failure.
    static int cl_fInstallChanged(const QString &from, const QString &to);

    // The shipped folder beside the running program.
    static QString cl_fShippedFolder();
};

} // namespace lumera
