#pragma once

#include <QString>

namespace lumera {

// Settings of the controller link that do not belong in the program text: the
// fixed console password that USB controllers of a known model expect (kept in
// the user's settings, with the controllers' factory value as default), and the
// time scale applied to every link time-out so that tests run the time-outs in
// a fraction of their real length.
class LinkSettings
{
public:
    static QString cl_fFixedConsolePassword();
    static void cl_fSetFixedConsolePassword(const QString &password);

    // A time-out of `ms` milliseconds as the link uses it: scaled, at least 1.
    static int cl_fMs(int ms);
    static double cl_fTimeScale();
    static void cl_fSetTimeScale(double scale);
};

} // namespace lumera
