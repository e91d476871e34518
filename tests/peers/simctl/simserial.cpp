/*
 * Offers the controller's console on a pseudo-terminal, whose slave name cl_fOpen returns for a
 * program to open as its serial port. Bytes read from the master are cut into lines; until a login
 * succeeds a line is tried as a password, after that it is a command for the controller. A reply
 * may start an XMODEM transfer, which works directly on the master descriptor while the notifier
 * is switched off, so the console reader does not take the transfer's bytes.
 */
#include "tests/peers/simctl/simserial.h"

#include "tests/peers/simctl/simcontroller.h"
#include "tests/peers/simctl/simxmodem.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace lumera::sim {

SimSerial::SimSerial(SimController *controller, QObject *parent) : QObject(parent), cl_oController(controller)
{
    // A restart logs the USB console out: the next line is a password again.
    connect(controller, &SimController::cl_sDown, this, [this] { cl_vLoggedIn = false; });
}

SimSerial::~SimSerial()
{
    // The notifier goes before its descriptor is closed; left to the QObject parent it would
    // outlive the close and watch a dead descriptor.
    delete cl_oNotifier;
    if (cl_vMaster >= 0)
        ::close(cl_vMaster);
    if (cl_vSlave >= 0)
        ::close(cl_vSlave);
}

QString SimSerial::cl_fOpen()
{
    char name[256] = {0};
    termios settings{};
    // Raw mode turns off echo and the translation of CR and LF, which the line splitting and the
    // binary XMODEM blocks both depend on.
    cfmakeraw(&settings);
    if (::openpty(&cl_vMaster, &cl_vSlave, name, &settings, nullptr) != 0)
        return QString();
    // The slave stays open here too, so the master keeps working while the
    // program closes and reopens its port.
    cl_oNotifier = new QSocketNotifier(cl_vMaster, QSocketNotifier::Read, this);
    connect(cl_oNotifier, &QSocketNotifier::activated, this, &SimSerial::cl_fReadable);
    return QString::fromLocal8Bit(name);
}

void SimSerial::cl_fWrite(const QByteArray &bytes)
{
    qint64 done = 0;
    // A write may take only part of the bytes, so the loop goes on from where it stopped. An
    // interrupted call is repeated; on another error the rest is dropped.
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(cl_vMaster, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += n;
    }
}

void SimSerial::cl_fReadable()
{
    char chunk[4096];
    const ssize_t n = ::read(cl_vMaster, chunk, sizeof chunk);
    if (n <= 0)
        return;
    // A read can end inside a line or hold several lines; an unfinished tail waits in the buffer
    // for the next read.
    cl_vBuffer.append(chunk, static_cast<int>(n));
    // The program ends its lines with CR LF, and its answer to a prompt with
    // CR alone.
    for (;;) {
        int end = -1;
        for (int i = 0; i < cl_vBuffer.size(); ++i) {
            if (cl_vBuffer.at(i) == '\r' || cl_vBuffer.at(i) == '\n') {
                end = i;
                break;
            }
        }
        if (end < 0)
            break;
        const QByteArray line = cl_vBuffer.left(end);
        int skip = end + 1;
        // CR LF counts as one line end. When a read stops between the two, the late LF yields an
        // empty line, which is skipped below.
        if (cl_vBuffer.at(end) == '\r' && skip < cl_vBuffer.size() && cl_vBuffer.at(skip) == '\n')
            ++skip;
        // The line is removed before it is handled, because handling it may start a transfer that
        // clears this buffer; the loop then searches again from the start.
        cl_vBuffer.remove(0, skip);
        if (!line.isEmpty())
            cl_fLine(QString::fromUtf8(line));
    }
}

void SimSerial::cl_fLine(const QString &line)
{
    SimController *c = cl_oController;
    if (c->cl_vOptions.cl_vSilent)
        return;
    if (!cl_vLoggedIn) {
        // The fixed password is tried first so that the log can tell which one matched. A failed
        // attempt changes no state, and the next line is tried as a password again.
        const bool fixed = c->cl_fFixedPasswordMatches(line);
        if (fixed || c->cl_fPasswordMatches(line)) {
            cl_vLoggedIn = true;
            SimController::cl_fLog(fixed ? QStringLiteral("login ok serial fixed")
                                         : QStringLiteral("login ok serial"));
            cl_fWrite("Password accepted\r\n");
        } else if (c->cl_vOptions.cl_vSerialPrompt) {
            SimController::cl_fLog(QStringLiteral("login prompt serial"));
            cl_fWrite("Password:\r\n");
        } else {
            SimController::cl_fLog(QStringLiteral("login wrong serial"));
            cl_fWrite("Wrong password\r\n");
        }
        return;
    }
    const SimReply reply = c->cl_fExecute(line, QStringLiteral("serial"));
    // The command has already run; only its answer may wait. The reply is captured by value
    // because a delayed answer runs after this method has returned.
    const auto answer = [this, reply] {
        SimController *c = cl_oController;
        if (reply.cl_vSend && c->cl_vSplitReplies > 0) {
            // The reader gets the reply in two reads, the cut inside a line.
            --c->cl_vSplitReplies;
            // A reply of 41 bytes goes out as 20 bytes now and 21 bytes 50 ms later.
            const int half = reply.cl_vBytes.size() / 2;
            cl_fWrite(reply.cl_vBytes.left(half));
            const QByteArray rest = reply.cl_vBytes.mid(half);
            QTimer::singleShot(50, this, [this, rest] { cl_fWrite(rest); });
            SimController::cl_fLog(QStringLiteral("split reply %1").arg(half));
            return;
        }
        // Splitting "A\r\nB\r\n" gives "A\r", "B\r" and an empty part, which is skipped. The LF is
        // put back only after a CR, so text without a CR at its end goes out without a line end.
        if (reply.cl_vSend) {
            // Info and other multi-line replies come line by line.
            for (const QByteArray &part : reply.cl_vBytes.split('\n'))
                if (!part.isEmpty())
                    cl_fWrite(part + (part.endsWith('\r') ? "\n" : ""));
        }
        // The transfer starts after the text is written, so the text reaches the program ahead of
        // the protocol's bytes.
        if (reply.cl_vAction == SimReply::cl_eXmodemReceive)
            cl_fReceiveFile();
        else if (reply.cl_vAction == SimReply::cl_eXmodemSend)
            cl_fSendBytes(reply.cl_vSendData, false);
    };
    if (c->cl_vReplyDelayMs > 0)
        QTimer::singleShot(c->cl_vReplyDelayMs, this, answer);
    else
        answer();
}

void SimSerial::cl_fReceiveFile()
{
    if (cl_vMaster < 0)
        return;
    // The transfer runs to its end inside this call. The notifier is enabled again before the
    // result is looked at, so the console comes back after a failure as well.
    cl_oNotifier->setEnabled(false);
    cl_vBuffer.clear();
    SimXmodem xmodem(cl_vMaster, cl_oController);
    QByteArray data;
    const int result = xmodem.cl_fReceive(data, cl_oController->cl_vOptions.cl_vXmodemChecksum);
    cl_oNotifier->setEnabled(true);
    if (result < 0) {
        SimController::cl_fLog(QStringLiteral("xrecv-failed"));
        return;
    }
    QString path;
    if (!cl_oController->cl_vOptions.cl_vOutDir.isEmpty()) {
        path = cl_oController->cl_vOptions.cl_vOutDir + QStringLiteral("/xmodem.bin");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(data);
    }
    // With no transfer pending the data is not passed to the controller, only written to the
    // output directory if one is set.
    if (cl_oController->cl_vPending.cl_vKind != SimTransfer::cl_eNothing)
        cl_oController->cl_fStoreTransfer(data);
    SimController::cl_fLog(QStringLiteral("xrecv-done %1 %2").arg(data.size()).arg(path));
}

void SimSerial::cl_fSendFile(const QString &path, bool bigBlocks)
{
    QFile file(path);
    // An unopened terminal and an unreadable file are both logged as -1, in the same form as a
    // transfer's result.
    if (cl_vMaster < 0 || !file.open(QIODevice::ReadOnly)) {
        SimController::cl_fLog(QStringLiteral("xsend-done -1"));
        return;
    }
    cl_fSendBytes(file.readAll(), bigBlocks);
}

void SimSerial::cl_fSendBytes(const QByteArray &data, bool bigBlocks)
{
    if (cl_vMaster < 0)
        return;
    cl_oNotifier->setEnabled(false);
    cl_vBuffer.clear();
    SimXmodem xmodem(cl_vMaster, cl_oController);
    const int result = xmodem.cl_fSend(data, bigBlocks);
    cl_oNotifier->setEnabled(true);
    SimController::cl_fLog(QStringLiteral("xsend-done %1").arg(result));
}

} // namespace lumera::sim
