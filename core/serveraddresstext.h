#pragma once

#include <QCoreApplication>
#include <QString>

namespace lumera {

// The remote-access server a project names for its controller: a host (a
// name of letters, digits, hyphens and dots, or an IPv4 or IPv6 address) and
// a port from 1 to 65535, both decimal numbers read as decimal whatever zeros
// pad them. Both go into a console line of the controller,
// where a blank, a separator, a quote or a control character would change
// the command, so the configuration's cells take only these forms, and the
// command that hands them to the controller refuses anything else before a
// line is written (a stored project may hold what no cell takes now).
class _cl_serverAddressText
{
    Q_DECLARE_TR_FUNCTIONS(lumera::_cl_serverAddressText)

public:
    // Why the text cannot be named to a controller as its server; empty when
    // it can. An empty text names no server and is refused here: where
    // "none" is allowed, callers test for it first.
    static QString cl_fHostRefusal(const QString &host);
    // The same where no host at all is a choice too (the project's setting:
    // without one the controller keeps its own).
    static QString cl_fHostOrNoneRefusal(const QString &host);
    // Why the text is no port of 1 to 65535 written in decimal digits; empty
    // when it is one. Zeros before the number ("01883") are taken: the
    // number is what the digits read as in decimal.
    static QString cl_fPortRefusal(const QString &port);
    // The host and the port as they go to a controller: an IPv4 address (or
    // the IPv4 end of an IPv6 one) and a port as their decimal numbers,
    // without the zeros that pad them ("192.168.001.010" goes as
    // "192.168.1.10", "01883" as "1883"), so that no reader takes them for
    // octal. Names go as they stand; a text these functions refuse is
    // returned unchanged (the callers send none).
    static QString cl_fHostAsSent(const QString &host);
    static QString cl_fPortAsSent(const QString &port);
};

} // namespace lumera
