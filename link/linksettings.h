#pragma once

#include <QString>
#include <QStringList>

namespace lumera {

// Settings of the controller link that do not belong in the program text: the
// fixed console password that USB controllers of a known model expect and the
// protect password of the project copies kept in controllers (both kept in the
// user's settings, with the factory values as defaults), where the network
// discovery sends its broadcast and from which local addresses, the MAC vendor
// prefix of the controllers, and the time scale applied to every link time-out
// so that tests run the time-outs in a fraction of their real length.
class LinkSettings
{
public:
    static QString cl_fFixedConsolePassword();
    static void cl_fSetFixedConsolePassword(const QString &password);

    // Used for a project copy when the project names no restore password.
    static QString cl_fProtectPassword();
    static void cl_fSetProtectPassword(const QString &password);

    // The discovery broadcast's target address, and the local IPv4 addresses
    // it is sent from (empty: every IPv4 address of every interface).
    static QString cl_fDiscoveryTarget();
    static void cl_fSetDiscoveryTarget(const QString &address);
    static QStringList cl_fDiscoveryAddresses();
    static void cl_fSetDiscoveryAddresses(const QStringList &addresses);

    // The first three octets of the maker's controllers' MAC addresses, as
    // nine characters ("02:00:00:"): lower-case hex pairs each followed by a
    // colon. A stored value of another form gives the default.
    static QString cl_fMacVendorPrefix();
    static void cl_fSetMacVendorPrefix(const QString &prefix);

    // A time-out of `ms` milliseconds as the link uses it: scaled, at least 1.
    static int cl_fMs(int ms);
    static double cl_fTimeScale();
    static void cl_fSetTimeScale(double scale);
};

} // namespace lumera
