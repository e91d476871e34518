// The small console commands of _cl_DeviceObject: run, stop, reboot, memory
// reset and the controller's clock. Each is one line and one reply; a reply
// that lacks its word, or never came, is the command's failure, and the
// failure says why: the controller's own refusal, its silence or the
// connection lost under the command (cl_vFailureReason, cl_vNoAnswer).

#include "link/consoletext.h"
#include "link/deviceobject.h"
#include "link/plccomm.h"

#include <QCoreApplication>
#include <QPointer>

namespace lumera {

void _cl_DeviceObject::cl_fBeginCommand()
{
    cl_vFailureReason.clear();
    cl_vNoAnswer = false;
    cl_vConnectionLost = false;
}

void _cl_DeviceObject::cl_fCommandFailed(const QString &reply)
{
    // This reply is the reason: a command refused while this one waited
    // (a second press) noted its own meanwhile.
    cl_vFailureReason.clear();
    cl_vConnectionLost = false;
    cl_vNoAnswer = cl_fCommandTimedOut() || reply.trimmed().isEmpty();
    cl_fNoteExchangeFailure(cl_oTCPTelnet, reply);
    // A controller that went is told gone (event 0) before the failure.
    cl_fLetLossesArrive();
}

void _cl_DeviceObject::cl_fFailCommand(const QString &reply, DeviceStatus outcome)
{
    QPointer<_cl_DeviceObject> alive(this);
    cl_fCommandFailed(reply);
    if (alive)
        cl_fEmit(outcome);
}

QString _cl_DeviceObject::cl_fRunStateCommand(const QString &line)
{
    // What the controller says of its run state meanwhile (an information
    // text, a discovery answer) is no answer to this command: the views wait
    // for its own reply before they tell a run or a stop.
    const QPointer<_cl_DeviceObject> alive(this);
    ++cl_vRunCommandsOut;
    const QString reply = cl_fConsoleCommand(line);
    if (alive)
        --cl_vRunCommandsOut;
    return reply;
}

void _cl_DeviceObject::cl_fRun()
{
    if (!cl_vConnected)
        return;
    cl_fBeginCommand();
    QPointer<_cl_DeviceObject> alive(this);
    const QString reply = cl_fRunStateCommand(QStringLiteral("run\r\n"));
    if (!alive)
        return;
    const bool ran = reply.contains(QLatin1String("OK!"));
    if (ran && cl_vLinkType >= 1 && cl_vLinkType <= 3)
        cl_vRunState = QStringLiteral("3");
    if (!ran)
        cl_fCommandFailed(reply);
    QCoreApplication::processEvents();
    if (alive)
        cl_fEmit(ran ? cl_eRunning : cl_eCannotRun);
}

void _cl_DeviceObject::cl_fStop()
{
    if (!cl_vConnected)
        return;
    cl_fBeginCommand();
    QPointer<_cl_DeviceObject> alive(this);
    const QString reply = cl_fRunStateCommand(QStringLiteral("stop\r\n"));
    if (!alive)
        return;
    if (!reply.contains(QLatin1String("stopped"))) {
        cl_fFailCommand(reply, cl_eStopRefused);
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
    // The reset after a download keeps the download's reason: its own
    // failure goes into cl_vMemoryNotReset.
    if (reboot)
        cl_fBeginCommand();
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
        cl_fFailCommand(reply, cl_eMemoryNotReset);
    }
    return reset;
}

// The controller answers the clock commands with the clock text or "FAIL";
// an empty reply means it did not answer at all, which is no clock either.
void _cl_DeviceObject::cl_fReadClock()
{
    if (!cl_vConnected)
        return;
    cl_fBeginCommand();
    const QString reply = cl_fConsoleCommand(QStringLiteral("time\r\n"));
    if (reply.isEmpty() || cl_fCommandTimedOut() || reply.contains(QLatin1String("FAIL"))) {
        cl_fFailCommand(reply, cl_eClockNotRead);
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
    cl_fBeginCommand();
    if (!ConsoleText::cl_fIsSafe(clockText)) {
        cl_fEmit(cl_eClockNotSet);
        return;
    }
    const QString reply = cl_fConsoleCommand(QStringLiteral("settime ") + clockText + QStringLiteral("\r\n"));
    if (reply.isEmpty() || cl_fCommandTimedOut() || reply.contains(QLatin1String("FAIL"))) {
        cl_fFailCommand(reply, cl_eClockNotSet);
        return;
    }
    // The card shows the controller's text: readable, never raw bytes.
    cl_vClockText = ConsoleText::cl_fReadable(reply);
    cl_fEmit(cl_eClockSet);
}

} // namespace lumera
