#pragma once

#include <QString>

namespace lumera {

// Addresses and limits of the web exports, kept in the user's application
// settings (organisation "KYB", application "Suite"): the portal the portal
// export uploads to (an https address of scheme and host; its path "/upload"
// is the upload page and its "/storage/test/" the place portal pages load
// their pictures from), the script-library server the pages load their
// scripts from when the project does not keep them beside the pages, and the
// time an upload request may go without traffic before it fails. Both
// addresses are empty until set: without a portal nothing is sent, and
// without a library server the pages use the scripts beside them. The value
// server's port (1234, or what the setting or the environment variable
// LUMERA_WS_PORT names) and whether it listens on every address of the
// computer instead of the loopback address alone (off until set).
class WebSettings
{
public:
    static QString cl_fPortalAddress();
    // The file that keeps these settings, as the user's system writes it.
    static QString cl_fStoreFile();
    static void cl_fSetPortalAddress(const QString &address);

    static QString cl_fLibraryServer();
    static void cl_fSetLibraryServer(const QString &address);

    // Milliseconds; 30000 by default, at least 1.
    static int cl_fTransferTimeoutMs();
    static void cl_fSetTransferTimeoutMs(int ms);

    // LUMERA_WS_PORT when it holds a port number (0 to 65535; 0 takes any
    // free port), else the setting when it holds one, else 1234.
    static quint16 cl_fValueServerPort();
    static void cl_fSetValueServerPort(int port);

    static bool cl_fValueServerAllAddresses();
    static void cl_fSetValueServerAllAddresses(bool on);
};

} // namespace lumera
