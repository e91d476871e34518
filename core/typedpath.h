#pragma once

#include <QCoreApplication>
#include <QString>

namespace lumera {

// A file's path typed into a form's field, taken as the chooser beside the
// field would take the name: a name or a relative path in the folder the
// form shows (never the program's working folder, which the user does not
// see), "~" as the home folder, and for a file to be written the chooser's
// extension where the name lacks it ("Aç" lists only such files). Nothing
// else is changed: no space is trimmed, a name is that name.
class _cl_typedPath
{
    Q_DECLARE_TR_FUNCTIONS(lumera::_cl_typedPath)

public:
    enum class Use { Write, Read };
    // The whole path the text names; empty with the reason in `refusal`
    // where it names nothing (no visible character), or no file that can be
    // written (a folder, a folder that is not there). A file to be read is
    // left to its reader, which says what it finds.
    // `filter` is the chooser's name filter, "KYB PLC dosyaları (*.zpr)".
    static QString cl_fResolve(const QString &typed, const QString &folder, const QString &filter, Use use,
                               QString *refusal);
};

} // namespace lumera
