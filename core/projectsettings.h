#pragma once

#include <QString>

namespace lumera {

// Settings of new projects kept in the user's application settings
// (organisation "KYB", application "Suite") rather than in the program text:
// the restore password a new project starts with, and the one the project
// properties put in when restore is switched on without a password. The
// factory value is the default.
class ProjectSettings
{
public:
    static QString cl_fDefaultRestorePassword();
    static void cl_fSetDefaultRestorePassword(const QString &password);
};

} // namespace lumera
