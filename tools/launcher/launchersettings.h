#pragma once

#include <QString>

namespace lumera::launcher {

// The launcher's own settings, kept with the suite's application settings.
// The network probe connects to this address ("host:port", "[v6]:port")
// instead of pinging; by default a public DNS resolver's TCP port.
class LauncherSettings
{
public:
    static QString cl_fProbeAddress();
    static void cl_fSetProbeAddress(const QString &address);
    // Splits "host:port" or "[v6]:port"; false when it is not of that form.
    static bool cl_fSplitAddress(const QString &address, QString &host, quint16 &port);
};

} // namespace lumera::launcher
