// The TCP side of PLCComm: console and data-port dialogue, keep-alive and the
// socket's failure reports.

#include "link/consoletext.h"
#include "link/linksettings.h"
#include "link/plccomm.h"
#include "platform/systemreason.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace lumera {

void PLCComm::cl_fWriteSocket(const QByteArray &bytes)
{
    if (cl_oAliveTimer)
        cl_oAliveTimer->start(LinkSettings::cl_fMs(240000));
    if (cl_oSocket)
        cl_oSocket->write(bytes);
}

void PLCComm::_fPLCReceived()
{
    const QByteArray bytes = cl_oSocket->readAll();
    cl_oSocket->flush();
    cl_fConsoleBytesArrived(bytes);
}

void PLCComm::cl_fConsoleBytesArrived(const QByteArray &bytes)
{
    if (bytes.isEmpty() || cl_fDropLateInput(bytes.size()))
        return;
    // Receivers may spin the event loop and bring in the next chunk; this one
    // is judged on its own bytes.
    const QString text = cl_fTakeReply(bytes);
    QPointer<PLCComm> guard(this);

    if (text.contains(QLatin1String("Sysclock"))) {
        emit cl_sPLCInfo(text);
        if (!guard)
            return;
    }
    cl_fEndReplyWait();

    if (bytes.contains("Program download error!")) {
        cl_vCommand.clear();
        cl_fEndPacketWait();
    }
    if (bytes.contains("acked")) {
        if (bytes.contains("Programmed")) {
            cl_vCommand.clear();
            cl_fEndPacketWait();
        } else {
            cl_fSlotPaketGonder();
        }
        return;
    }
    if (bytes.contains("Programmed")) {
        cl_vCommand.clear();
        cl_fEndPacketWait();
    }

    if (bytes.contains("Access granted")) {
        cl_vStatus = 7;
    } else if (bytes.contains("Password:")) {
        if (!ConsoleText::cl_fIsSafe(cl_vPassword)) {
            // A password that would break the line cannot be the right one.
            if (!cl_fRefuseLogin())
                return;
        } else {
            cl_vCommand = cl_vPassword.toLatin1() + "\r\n";
            cl_vStatus = 2;
            cl_fSend();
            // The login goes on under the connect time-out until it is done.
            cl_oConnectTimer->start(LinkSettings::cl_fMs(cl_vWaitMs));
            cl_fSetStatus(2, true);
        }
    } else if (bytes.contains("Password accepted")) {
        cl_vCommand = "info\r\n";
        cl_vLoggedIn = true;
        cl_vStatus = 9;
        cl_fSend();
        cl_oConnectTimer->start(LinkSettings::cl_fMs(cl_vWaitMs));
        return;
    } else if (text.contains(QLatin1String("Revision"))) {
        cl_fSetStatus(7, true);
    } else if (bytes.contains("Wrong password")) {
        if (!cl_fRefuseLogin())
            return;
    }
    if (!guard)
        return;
    emit PLCTCPResponce(bytes);
    if (guard)
        cl_vCommand.clear();
}

bool PLCComm::cl_fEndForLoss()
{
    cl_oLinkTimer->stop();
    cl_oQueryTimer->stop();
    cl_oReplyTimer->stop();
    cl_vQueryOutstanding = false;
    const bool wasLoggedIn = cl_vLoggedIn;
    cl_vLoggedIn = false;
    if (cl_vPacketWait || cl_vReplyWait)
        cl_vTimedOut = true;
    cl_fEndPacketWait();
    cl_fEndReplyWait();
    if (cl_oAliveTimer)
        cl_oAliveTimer->stop();
    return wasLoggedIn;
}

void PLCComm::cl_fTCPError()
{
    // The controller closing its end is said in the program's words; any
    // other loss in the system's.
    if (cl_vLoggedIn && cl_vLossReason.isEmpty())
        cl_vLossReason = cl_oSocket->error() == QAbstractSocket::RemoteHostClosedError
                             ? tr("PLC bağlantıyı kapattı")
                             : cl_oSocket->errorString();
    if (cl_fEndForLoss()) {
        cl_vStatus = 0;
        emit PLCBaglantiKoptu();
    } else if (cl_oConnectTimer->isActive()) {
        // The login ends here, and says why.
        cl_vLoginFailure = SystemReason::cl_fOf(cl_oSocket->errorString());
        cl_oConnectTimer->stop();
        cl_fSetStatus(8, true);
    }
}

void PLCComm::cl_fTCPdisconnected()
{
    cl_oConnectTimer->stop();
    if (cl_vLoggedIn && cl_vLossReason.isEmpty())
        cl_vLossReason = tr("PLC bağlantıyı kapattı");
    if (cl_fEndForLoss()) {
        cl_vStatus = 0;
        emit PLCBaglantiKoptu();
    }
}

// An idle, logged-in console says "live" so the controller keeps it open. An
// exchange in progress shows the link is alive and must not get a stray reply.
void PLCComm::cl_fSlotAlive()
{
    if (cl_vMode != 0)
        return;
    if (cl_vStatus != 7 || !cl_vLoggedIn || cl_oSocket->state() != QAbstractSocket::ConnectedState)
        return;
    if (cl_fExchangeBusy()) {
        cl_oAliveTimer->start(LinkSettings::cl_fMs(240000));
        return;
    }
    cl_vCommand = "live\r\n";
    cl_fSend();
}

} // namespace lumera
