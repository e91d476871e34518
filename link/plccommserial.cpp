// The USB serial side of PLCComm: opening the port, the line-cut console text
// and the port's failure reports.

#include "link/consoletext.h"
#include "link/linklog.h"
#include "link/linksettings.h"
#include "link/plccomm.h"
#include "platform/systemreason.h"

#include <QPointer>
#include <QSerialPort>
#include <QTimer>

namespace lumera {

void PLCComm::cl_fOpenSerial()
{
    cl_vStatus = 0;
    if (cl_oSerial) {
        cl_oSerial->disconnect(this);
        cl_oSerial->close();
        cl_oSerial->deleteLater();
    }
    cl_oSerial = new QSerialPort(this);
    connect(cl_oSerial, &QSerialPort::readyRead, this, &PLCComm::cl_fSeriPortdatageldi, Qt::UniqueConnection);
    cl_oSerial->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    cl_oSerial->setDataBits(QSerialPort::Data8);
    cl_oSerial->setParity(QSerialPort::NoParity);
    cl_oSerial->setStopBits(QSerialPort::OneStop);
    cl_oSerial->setFlowControl(QSerialPort::NoFlowControl);
    cl_oSerial->setPortName(cl_vSerialPortName);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    cl_oSerial->setSettingsRestoredOnClose(false);
    QT_WARNING_POP
    if (!cl_oSerial->open(QIODevice::ReadWrite)) {
        cl_oSerial->deleteLater();
        cl_oSerial = nullptr;
        cl_fSetStatus(14, true);
        return;
    }
    // Errors count from here on: a port that did not open is reported by
    // status 14 alone.
    connect(cl_oSerial, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError error) { cl_fSeriPortError(int(error)); });
    cl_oSerial->setDataTerminalReady(false);
    cl_oSerial->setDataTerminalReady(true);

    const QString password = cl_vFixedPassword ? LinkSettings::cl_fFixedConsolePassword() : cl_vPassword;
    if (!ConsoleText::cl_fIsSafe(password)) {
        cl_fSetStatus(4, true);
        return;
    }
    cl_fWriteSerial(password.toLatin1() + "\r\n");
    // A console that never answers ends the attempt like a silent network one.
    cl_oConnectTimer->start(LinkSettings::cl_fMs(cl_vWaitMs));
}

void PLCComm::cl_fWriteSerial(const QByteArray &bytes)
{
    if (cl_oSerial)
        cl_oSerial->write(bytes);
}

void PLCComm::cl_fCancelPeerTransfer()
{
    if (cl_vMode != 1 || !cl_oSerial)
        return;
    // XMODEM's cancel, then a line end, so that a controller back at its
    // console reads the bytes as one line it can refuse; whatever it answers
    // is owed and dropped, never read as the next command's reply.
    cl_fWriteSerial(QByteArray(3, '\x18') + QByteArray("\r\n"));
    cl_fOweLateReply();
}

void PLCComm::cl_fSeriPortdatageldi()
{
    if (!cl_oSerial)
        return;
    cl_fSerialBytesArrived(cl_oSerial->readAll());
}

void PLCComm::cl_fSerialBytesArrived(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    if (cl_vRawMode) {
        cl_vSerialBuffer.append(bytes);
        cl_fClearSerialLine();
        cl_vByteArrived = true;
        return;
    }
    cl_vSerialBuffer = bytes;
    cl_vSerialLine.append(QString::fromUtf8(bytes));
    if (cl_vDroppingSerialLine && !cl_fSkipDroppedLine())
        return;
    cl_fTakeSerialLines();
}

// Hands on every whole line that has arrived. Each character is looked at
// once however the lines are cut into chunks: the scan goes on where the
// previous chunk's ended (one back, for a line end cut between its two
// characters). A handler may read more input while it runs; the consumed
// part and the scan position are members, so the inner call goes on from
// where the outer one stood, and the outer one from where the inner one left.
void PLCComm::cl_fTakeSerialLines()
{
    QPointer<PLCComm> guard(this);
    for (;;) {
        const int from = qMax(cl_vSerialLineStart, cl_vSerialScanned - 1);
        const int end = cl_vSerialLine.indexOf(QLatin1String("\r\n"), from);
        if (end < 0)
            break;
        const int length = end + 2 - cl_vSerialLineStart;
        if (length > cl_cLongestSerialLine) {
            // Whole, but longer than any reply: dropped like one still open.
            cl_vSerialLineStart = end + 2;
            cl_vSerialScanned = end + 2;
            cl_fDropSerialLine();
            continue;
        }
        const QString line = cl_vSerialLine.mid(cl_vSerialLineStart, length);
        cl_vSerialLineStart = end + 2;
        cl_vSerialScanned = end + 2;
        cl_fSeriPortLinegeldi(line);
        if (!guard || cl_vRawMode)
            return;
    }
    cl_vSerialScanned = cl_vSerialLine.size();
    cl_vSerialLine.remove(0, cl_vSerialLineStart);
    cl_vSerialScanned -= cl_vSerialLineStart;
    cl_vSerialLineStart = 0;
    if (cl_vSerialLine.size() > cl_cLongestSerialLine) {
        // What came of it goes, and so does the rest of it up to its end.
        cl_vDroppingSerialLine = true;
        const bool carriageReturnLast = cl_vSerialLine.endsWith(QLatin1Char('\r'));
        cl_fClearSerialLine();
        if (carriageReturnLast)
            cl_vSerialLine = QStringLiteral("\r");
        cl_fDropSerialLine();
    }
}

// A line longer than any reply of the controller is no reply: it is dropped
// with a line in the log, and an exchange that waits for a reply ends as one
// whose reply was damaged.
void PLCComm::cl_fDropSerialLine()
{
    qCDebug(cl_vLinkInputLog) << "serial line longer than" << cl_cLongestSerialLine << "characters dropped";
    cl_vSerialBuffer.clear();
    if (cl_vReplyWait) {
        cl_vReplyText.clear();
        cl_vTimedOut = true;
        cl_oReplyTimer->stop();
        cl_fEndReplyWait();
    }
}

// While a dropped line goes on, its input is dropped up to its line end;
// true when the line ended and what follows is read again.
bool PLCComm::cl_fSkipDroppedLine()
{
    const int end = cl_vSerialLine.indexOf(QLatin1String("\r\n"));
    if (end < 0) {
        const bool carriageReturnLast = cl_vSerialLine.endsWith(QLatin1Char('\r'));
        cl_fClearSerialLine();
        if (carriageReturnLast)
            cl_vSerialLine = QStringLiteral("\r");
        return false;
    }
    cl_vSerialLine.remove(0, end + 2);
    cl_vSerialLineStart = 0;
    cl_vSerialScanned = 0;
    cl_vDroppingSerialLine = false;
    return true;
}

void PLCComm::cl_fClearSerialLine()
{
    cl_vSerialLine.clear();
    cl_vSerialLineStart = 0;
    cl_vSerialScanned = 0;
}

void PLCComm::cl_fSeriPortLinegeldi(const QString &line)
{
    if (cl_fDropLateInput(line.size()))
        return;
    cl_vSerialLines.append(line);
    cl_oLineGapTimer->start(LinkSettings::cl_fMs(500));
    cl_oQueryTimer->stop();
    cl_oConnectTimer->stop();
    cl_vReplyText = line;
    cl_fQueryAnswered();
    cl_fEndReplyWait();
    QPointer<PLCComm> guard(this);
    if (line.contains(QLatin1String("Password accepted"))) {
        cl_fSetStatus(7, true);
        if (!guard)
            return;
        cl_vSerialBuffer.clear();
        cl_vLoggedIn = true;
    } else if (line.contains(QLatin1String("Password:"))) {
        const QString password = LinkSettings::cl_fFixedConsolePassword();
        if (ConsoleText::cl_fIsSafe(password)) {
            cl_vCommand = password.toLatin1() + "\r";
            cl_vStatus = 2;
            cl_fWriteSerial(cl_vCommand);
            cl_oConnectTimer->start(LinkSettings::cl_fMs(cl_vWaitMs));
            cl_fSetStatus(2, true);
        }
    } else if (line.contains(QLatin1String("Wrong password"))) {
        if (!cl_fRefuseLogin())
            return;
    }
    if (!guard)
        return;
    cl_vCommand.clear();
    emit PLCTCPResponce(cl_vSerialBuffer);
}

// On a pseudo-terminal the port reports "no error" after opening and refuses
// the DTR changes; neither says anything about the link.
void PLCComm::cl_fSeriPortError(int error)
{
    if (error == QSerialPort::NoError || error == QSerialPort::UnsupportedOperationError)
        return;
    if (cl_vLossReason.isEmpty() && cl_oSerial)
        cl_vLossReason = SystemReason::cl_fOf(cl_oSerial->errorString());
    emit PLCConnectionStatus(0);
    cl_vLoggedIn = false;
}

void PLCComm::cl_fDigerSatrBekle()
{
    cl_vLineGapWait = false;
}

void PLCComm::cl_ftimerdoldu()
{
    cl_vByteWaitActive = false;
}

} // namespace lumera
