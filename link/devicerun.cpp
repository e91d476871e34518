// The small console commands of _cl_DeviceObject: run, stop, reboot, memory
// reset and the controller's clock. Each is one line and one reply; a reply
// that lacks its word, or never came, is the command's failure, and the
// failure says why: the controller's own refusal, its silence, a reply that
// could not be read, or the connection lost under the command
// (cl_vFailureReason, cl_vNoAnswer, cl_vReplyUnread). A run or stop whose
// reply could not be read, or never came while the console held, may have
// happened all the same: the controller is asked for its run state again,
// what it says is told with the failure, and whether it shows the command
// done (cl_vCommandEffect) decides how the outcome is worded.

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
    cl_vReplyUnread = false;
    cl_vStateReadAgain.clear();
    cl_vCommandEffect = CommandEffect::Unknown;
    cl_vConnectionLost = false;
}

bool _cl_DeviceObject::cl_fAnswerNotKnown() const
{
    // Noise came, or nothing came in time while the console still held: the
    // controller may have done what it was asked all the same.
    const bool silentOverAHeldLink = cl_vNoAnswer && !cl_vConnectionLost && cl_oTCPTelnet &&
                                     cl_oTCPTelnet->cl_vLossReason.isEmpty() &&
                                     !cl_oTCPTelnet->cl_fRefusedAsBusy();
    return cl_vReplyUnread || silentOverAHeldLink;
}

void _cl_DeviceObject::cl_fCommandFailed(const QString &reply)
{
    // This reply is the reason: a command refused while this one waited
    // (a second press) noted its own meanwhile.
    cl_vFailureReason.clear();
    cl_vConnectionLost = false;
    cl_vNoAnswer = cl_fCommandTimedOut() || reply.trimmed().isEmpty();
    cl_vReplyUnread = cl_fIsUnreadableReply(cl_oTCPTelnet, reply);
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

bool _cl_DeviceObject::cl_fReadRunStateAgain()
{
    const QPointer<_cl_DeviceObject> alive(this);
    const QPointer<PLCComm> link(cl_oTCPTelnet);
    QStringList lines;
    QString reply;
    ++cl_vRunCommandsOut;
    if (link && link->cl_vMode == 1) {
        link->cl_fSerialCommand(QStringLiteral("info\r\n"));
        if (link)
            lines = link->cl_fSerialLines();
        reply = lines.join(QStringLiteral("\r\n"));
    } else {
        reply = cl_fConsoleCommand(QStringLiteral("info\r\n"), cl_cStateReadAgainMs);
        lines = reply.split(QStringLiteral("\r\n"));
    }
    if (!alive)
        return false;
    --cl_vRunCommandsOut;
    // The state as the information text's "Run Stat" line gives it.
    QString state;
    for (const QString &line : qAsConst(lines)) {
        const QStringList parts = line.split(QLatin1Char(':'));
        if (parts.size() == 2 && parts.at(0).contains(QLatin1String("Run Stat")))
            state = parts.at(1).trimmed();
    }
    if (state == QLatin1String("3")) {
        cl_vStateReadAgain = tr("PLC'nin şimdiki durumu: RUN");
    } else if (state == QLatin1String("2")) {
        cl_vStateReadAgain = tr("PLC'nin şimdiki durumu: STOP");
    } else if (state == QLatin1String("0") || state == QLatin1String("1")) {
        cl_vStateReadAgain = tr("PLC'nin şimdiki durumu: donanım eşleşme hatası");
    } else {
        // Noise or silence again, or an answer without the state.
        const bool readableAnswer = link && !link->cl_vTimedOut && link->cl_vLossReason.isEmpty() &&
                                    !reply.trimmed().isEmpty() && !cl_fIsUnreadableReply(link, reply);
        const QString why = readableAnswer ? tr("PLC'nin cevabında çalışma durumu yok.")
                                           : cl_fExchangeFailureText(link, reply);
        cl_vStateReadAgain = tr("PLC'nin şimdiki durumu okunamadı: %1").arg(why);
        return false;
    }
    cl_vRunState = state;
    return true;
}

int _cl_DeviceObject::cl_fExchangeWaitMs() const
{
    return cl_oTCPTelnet ? cl_oTCPTelnet->cl_vWaitMs : PLCComm::cl_cDefaultWaitMs;
}

void _cl_DeviceObject::cl_fRun()
{
    if (!cl_vConnected)
        return;
    cl_fBeginCommand();
    QPointer<_cl_DeviceObject> alive(this);
    emit cl_sRunCommandWaits(true);
    if (!alive)
        return;
    const QString reply = cl_fRunStateCommand(QStringLiteral("run\r\n"));
    if (!alive)
        return;
    const bool ran = reply.contains(QLatin1String("OK!"));
    if (ran && cl_vLinkType >= 1 && cl_vLinkType <= 3)
        cl_vRunState = QStringLiteral("3");
    if (!ran)
        cl_fCommandFailed(reply);
    const bool stateRead = alive && !ran && cl_fAnswerNotKnown() && cl_fReadRunStateAgain();
    if (stateRead)
        cl_vCommandEffect = cl_vRunState == QLatin1String("3") ? CommandEffect::Done : CommandEffect::NotDone;
    QCoreApplication::processEvents();
    if (!alive)
        return;
    emit cl_sRunCommandWaits(false);
    if (!alive)
        return;
    cl_fEmit(ran ? cl_eRunning : cl_eCannotRun);
    // Then what the controller says it is, as every view shows a state.
    if (alive && stateRead)
        cl_fSetRunState(cl_vRunState);
}

void _cl_DeviceObject::cl_fStop()
{
    if (!cl_vConnected)
        return;
    cl_fBeginCommand();
    QPointer<_cl_DeviceObject> alive(this);
    emit cl_sRunCommandWaits(true);
    if (!alive)
        return;
    const QString reply = cl_fRunStateCommand(QStringLiteral("stop\r\n"));
    if (!alive)
        return;
    if (!reply.contains(QLatin1String("stopped"))) {
        cl_fCommandFailed(reply);
        const bool stateRead = alive && cl_fAnswerNotKnown() && cl_fReadRunStateAgain();
        if (!alive)
            return;
        emit cl_sRunCommandWaits(false);
        if (!alive)
            return;
        // A controller that does not run (stopped, or stopped by a hardware
        // mismatch) has done what a stop asks.
        if (stateRead)
            cl_vCommandEffect =
                cl_vRunState == QLatin1String("3") ? CommandEffect::NotDone : CommandEffect::Done;
        cl_fEmit(cl_eStopRefused);
        if (alive && stateRead)
            cl_fSetRunState(cl_vRunState);
        return;
    }
    if (cl_vLinkType >= 1 && cl_vLinkType <= 3)
        cl_vRunState = QStringLiteral("2");
    emit cl_sRunCommandWaits(false);
    if (!alive)
        return;
    cl_fEmit(cl_eStopped);
}

void _cl_DeviceObject::cl_fReboot()
{
    if (!cl_vConnected)
        return;
    cl_fConsoleCommand(QStringLiteral("reboot\r\n"));
}

void _cl_DeviceObject::cl_fRebootAndLetGo()
{
    const QPointer<_cl_DeviceObject> alive(this);
    cl_fReboot();
    if (alive)
        cl_fLetGo();
}

void _cl_DeviceObject::cl_fLetGo()
{
    if (!cl_oTCPTelnet)
        return;
    PLCComm *link = cl_oTCPTelnet;
    // The USB console tells its own close (event 0 through its status).
    if (link->cl_vMode == 1) {
        link->cl_fClose();
        return;
    }
    cl_oQueryTimer->stop();
    cl_vLinkActive = false;
    cl_vSingleQuery = false;
    cl_oQueryList.clear();
    cl_fWriteAnswered(false);
    link->cl_fClose();
    cl_vCommStatus = 0;
    link->cl_vStatus = 0;
    // Whether a discovered controller is on the network is the discovery's
    // to tell; a link this program made itself went with its console.
    if (cl_vLinkType != 0)
        cl_vConnected = false;
    cl_fHandleClosed();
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
        const QPointer<_cl_DeviceObject> alive(this);
        cl_fEmit(cl_eMemoryReset);
        if (alive)
            cl_fRebootAndLetGo();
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
    // Noise is no clock either: it is told as a reply that could not be read.
    if (reply.isEmpty() || cl_fCommandTimedOut() || reply.contains(QLatin1String("FAIL")) ||
        !ConsoleText::cl_fIsReadable(reply)) {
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
    if (reply.isEmpty() || cl_fCommandTimedOut() || reply.contains(QLatin1String("FAIL")) ||
        !ConsoleText::cl_fIsReadable(reply)) {
        cl_fFailCommand(reply, cl_eClockNotSet);
        return;
    }
    // The card shows the controller's text: readable, never raw bytes.
    cl_vClockText = ConsoleText::cl_fReadable(reply);
    cl_fEmit(cl_eClockSet);
}

} // namespace lumera
