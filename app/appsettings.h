#pragma once

#include <QString>

namespace lumera {

// Addresses of the maker's services the main window talks to, kept in the
// user's application settings (organisation "KYB", application "Suite"):
// the version-check service and the content server of the web start page.
// Both are empty until set: with no address nothing is sent, the version
// check ends as if the service were unreachable and the start page shows its
// local copy. An https address is checked against the system's certificates.
class AppSettings
{
public:
    // Base address of the version service, e.g. "https://host/version".
    static QString cl_fVersionServer();
    static void cl_fSetVersionServer(const QString &address);

    // Base address of the content server, e.g. "https://host"; the start
    // page is looked for under "/lumerawebfiles/" there.
    static QString cl_fContentServer();
    static void cl_fSetContentServer(const QString &address);
};

} // namespace lumera
