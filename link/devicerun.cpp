// The small console commands of _cl_DeviceObject: run, stop, reboot, memory
// reset and the controller's clock. Each is one line and one reply; a reply
// that lacks its word, or never came, is the command's failure.

#include "link/consoletext.h"
#include "link/deviceobject.h"
#include "link/plccomm.h"

#include <QCoreApplication>

namespace lumera {

void _cl_DeviceObject::cl_fRun()
{
    if (!cl_vConnected)
        return;
    const QString reply = cl_fConsoleCommand(QStringLiteral("run\r\n"));
    const bool ran = reply.contains(QLatin1String("OK!"));
    if (ran && cl_vLinkType >= 1 && cl_vLinkType <= 3)
        cl_vRunState = QStringLiteral("3");
    QCoreApplication::processEvents();
    cl_fEmit(ran ? cl_eRunning : cl_eCannotRun);
}

void _cl_DeviceObject::cl_fStop()
{
    if (!cl_vConnected)
        return;
    const QString reply = cl_fConsoleCommand(QStringLiteral("stop\r\n"));
    if (!reply.contains(QLatin1String("stopped"))) {
        cl_fEmit(cl_eStopRefused);
        return;
    }
    if (cl_vLinkType >= 1 && cl_vLinkType <= 3)
        cl_vRunState = QStringLiteral("2");
    cl_fEmit(cl_eStopped);
}

void _cl_DeviceObject::cl_fReboot()
{
    if (!cl_vConnected)
        return;
    cl_fConsoleCommand(QStringLiteral("reboot\r\n"));
}

bool _cl_DeviceObject::cl_fMemoryReset(bool reboot)
{
    if (!cl_vConnected)
        return false;
    const QString reply = cl_fConsoleCommand(QStringLiteral("plcmemrst\r\n"));
    const bool reset = reply.contains(QLatin1String("OK!")) && !cl_fCommandTimedOut();
    if (!reboot) {
        // The reset after a download: whoever asked tells what did not happen.
        cl_fNoteMemoryReset(reply);
        return reset;
    }
    if (reset) {
        cl_fEmit(cl_eMemoryReset);
        cl_fReboot();
    } else {
        cl_fEmit(cl_eMemoryNotReset);
    }
    return reset;
}

// The controller answers the clock commands with the clock text or "FAIL";
// an empty reply means it did not answer at all, which is no clock either.
void _cl_DeviceObject::cl_fReadClock()
{
    if (!cl_vConnected)
        return;
    const QString reply = cl_fConsoleCommand(QStringLiteral("time\r\n"));
    if (reply.isEmpty() || cl_fCommandTimedOut() || reply.contains(QLatin1String("FAIL"))) {
        cl_fEmit(cl_eClockNotRead);
        return;
    }
    // The card shows the controller's text: readable, never raw bytes.
    cl_vClockText = ConsoleText::cl_fReadable(reply);
    cl_fEmit(cl_eClockRead);
}

void _cl_DeviceObject::cl_fSetClock(const QString &clockText)
{
    if (!cl_vConnected)
        return;
    if (!ConsoleText::cl_fIsSafe(clockText)) {
        cl_fEmit(cl_eClockNotSet);
        return;
    }
    const QString reply = cl_fConsoleCommand(QStringLiteral("settime ") + clockText + QStringLiteral("\r\n"));
    if (reply.isEmpty() || cl_fCommandTimedOut() || reply.contains(QLatin1String("FAIL"))) {
        cl_fEmit(cl_eClockNotSet);
        return;
    }
    // The card shows the controller's text: readable, never raw bytes.
    cl_vClockText = ConsoleText::cl_fReadable(reply);
    cl_fEmit(cl_eClockSet);
}

} // namespace lumera
