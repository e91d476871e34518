/*
 * Plays the network side of a simulated controller on three listening sockets. A console
 * connection logs in with its first line; each later line goes to the controller's cl_fExecute,
 * whose reply is written at once, delayed, or queued until the release signal. The two data ports
 * share one login step and then part ways: the download port collects an image, while the project
 * port sends a stored copy or receives one. What a data connection may do depends on the
 * controller's cl_vPending and cl_vUploadPending, so those must be set before its login. The fault
 * options are read from the controller as each step runs.
 */
#include "tests/peers/simctl/simtcp.h"

#include "tests/peers/simctl/simcontroller.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTimer>

namespace lumera::sim {

namespace {
// Takes the complete lines (ended by LF, CR dropped) off the front of a buffer.
QStringList takeLines(QByteArray &buffer)
{
    // Only what precedes an LF is taken, so an unfinished tail stays in the buffer for the next
    // read: "ab\r\ncd" yields "ab" and leaves "cd".
    QStringList lines;
    for (;;) {
        const int end = buffer.indexOf('\n');
        if (end < 0)
            break;
        QByteArray line = buffer.left(end);
        buffer.remove(0, end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(QString::fromUtf8(line));
    }
    return lines;
}
} // namespace

SimTcp::SimTcp(SimController *controller, QObject *parent) : QObject(parent), cl_oController(controller)
{
    connect(controller, &SimController::cl_sAnnounce, this, &SimTcp::cl_fAnnounce);
    connect(controller, &SimController::cl_sRelease, this, &SimTcp::cl_fRelease);
    connect(controller, &SimController::cl_sDown, this, &SimTcp::cl_fGoDown);
    // The servers exist only after cl_fListen has got past its address check, so an up signal
    // before that is ignored.
    connect(controller, &SimController::cl_sUp, this, [this] {
        if (cl_oConsole && !cl_fListenAll())
            SimController::cl_fLog(QStringLiteral("error listen after reboot"));
    });
}

void SimTcp::cl_fGoDown()
{
    // The three servers are created together, so the console pointer stands for all of them.
    if (!cl_oConsole)
        return;
    cl_oConsole->close();
    cl_oDownload->close();
    cl_oUpload->close();
    // The loop runs over a copy because disconnectFromHost can emit disconnected at once, and that
    // handler removes the session from cl_vConsoles.
    const QList<Session *> consoles = cl_vConsoles;
    for (Session *session : consoles)
        if (session->cl_vSocket)
            session->cl_vSocket->disconnectFromHost();
    const auto data = cl_vDataSockets;
    cl_vDataSockets.clear();
    for (const QPointer<QTcpSocket> &socket : data)
        if (socket)
            socket->disconnectFromHost();
    // Replies still held at a reboot are dropped, so a later release has nothing from before it to
    // send.
    cl_vHeldReplies.clear();
}

bool SimTcp::cl_fListenAll()
{
    const QHostAddress address(cl_oController->cl_vOptions.cl_vAddress);
    const SimOptions &o = cl_oController->cl_vOptions;
    // The chain stops at the first port that cannot be opened, and the ones after it are not
    // tried.
    return cl_oConsole->listen(address, static_cast<quint16>(o.cl_vConsolePort)) &&
           cl_oDownload->listen(address, static_cast<quint16>(o.cl_vDownloadPort)) &&
           cl_oUpload->listen(address, static_cast<quint16>(o.cl_vUploadPort));
}

void SimTcp::cl_fRelease()
{
    // The queue is emptied before anything is written, so each held reply goes out once. The
    // pointer in a pair is null when its console has gone in the meantime; that reply is only
    // logged.
    const auto held = cl_vHeldReplies;
    cl_vHeldReplies.clear();
    for (const auto &reply : held) {
        if (reply.first)
            reply.first->write(reply.second);
        SimController::cl_fLog(reply.first ? QStringLiteral("released")
                                           : QStringLiteral("released to nobody"));
    }
}

void SimTcp::cl_fAnnounce(const QByteArray &text)
{
    // Consoles still at the password prompt get no announcements. With cl_vSilent set no console
    // ever logs in, so none are sent there either.
    for (Session *session : qAsConst(cl_vConsoles)) {
        if (session->cl_vLoggedIn && session->cl_vSocket)
            session->cl_vSocket->write(text);
    }
}

bool SimTcp::cl_fListen()
{
    const QHostAddress address(cl_oController->cl_vOptions.cl_vAddress);
    // Checked before any server is created, so a refused address opens no port. Text that is not
    // an IP address gives a null QHostAddress, which is refused here too.
    if (!address.isLoopback()) {
        SimController::cl_fLog(QStringLiteral("error only loopback addresses are served"));
        return false;
    }
    // The servers live as long as this object: a reboot only closes them and listens again, so the
    // newConnection handlers below are connected once.
    cl_oConsole = new QTcpServer(this);
    cl_oDownload = new QTcpServer(this);
    cl_oUpload = new QTcpServer(this);
    if (!cl_fListenAll()) {
        SimController::cl_fLog(QStringLiteral("error listen %1").arg(cl_oConsole->errorString()));
        return false;
    }
    connect(cl_oConsole, &QTcpServer::newConnection, this, &SimTcp::cl_fConsoleConnection);
    connect(cl_oDownload, &QTcpServer::newConnection, this,
            [this] { cl_fDataConnection(cl_oDownload, true); });
    connect(cl_oUpload, &QTcpServer::newConnection, this, [this] { cl_fDataConnection(cl_oUpload, false); });
    return true;
}

// Writes now or after a delay. Delayed replies leave in the order of their delays, not of the
// calls, so a caller sending several must give them rising delays; one without a delay overtakes
// those still waiting.
void SimTcp::cl_fReply(QTcpSocket *socket, const QByteArray &bytes, int delayMs)
{
    if (bytes.isEmpty())
        return;
    if (delayMs <= 0) {
        socket->write(bytes);
        return;
    }
    // The socket may be deleted before the timer fires; the guarded pointer then reads null and
    // the reply is dropped.
    QPointer<QTcpSocket> target(socket);
    QTimer::singleShot(delayMs, this, [target, bytes] {
        if (target)
            target->write(bytes);
    });
}

void SimTcp::cl_fConsoleConnection()
{
    // One newConnection signal can stand for several waiting clients, so the queue is emptied each
    // time.
    while (QTcpSocket *socket = cl_oConsole->nextPendingConnection()) {
        auto *session = new Session;
        session->cl_vSocket = socket;
        cl_vConsoles.append(session);
        SimController::cl_fLog(QStringLiteral("console connected"));
        connect(socket, &QTcpSocket::readyRead, this, [this, session] { cl_fConsoleData(session); });
        // Takes the session off the list before the socket is deleted, so that cl_fAnnounce and
        // cl_fGoDown no longer meet it. The session's memory is freed later, with the socket.
        connect(socket, &QTcpSocket::disconnected, this, [this, session, socket] {
            SimController::cl_fLog(QStringLiteral("console disconnected"));
            cl_vConsoles.removeAll(session);
            socket->deleteLater();
        });
        // The session goes with its socket, also when the controller ends
        // while a console is still connected (the server deletes its sockets).
        connect(socket, &QObject::destroyed, socket, [session] { delete session; });
        if (!cl_oController->cl_vOptions.cl_vSilent)
            socket->write("Password:\r\n");
    }
}

void SimTcp::cl_fConsoleData(Session *session)
{
    QTcpSocket *socket = session->cl_vSocket;
    if (!socket)
        return;
    session->cl_vBuffer.append(socket->readAll());
    // One read may bring part of a line or several lines, such as the password with the first
    // command behind it; they are handled in order.
    for (const QString &line : takeLines(session->cl_vBuffer)) {
        if (cl_oController->cl_vOptions.cl_vSilent) {
            // Heard, never answered (a silent controller never asked for a password).
            SimController::cl_fLog(QStringLiteral("heard %1").arg(line));
            continue;
        }
        if (!session->cl_vLoggedIn) {
            if (cl_oController->cl_fPasswordMatches(line)) {
                session->cl_vLoggedIn = true;
                SimController::cl_fLog(QStringLiteral("login ok tcp"));
                socket->write("Password accepted\r\n");
            } else {
                SimController::cl_fLog(QStringLiteral("login wrong tcp"));
                socket->write("Wrong password\r\n");
                socket->flush();
                socket->disconnectFromHost();
                // Lines that came in the same read after a wrong password are discarded.
                return;
            }
            continue;
        }
        // A held reply takes precedence over sending and is queued with its socket, so cl_fRelease
        // later writes it without the reply delay. A reply neither held nor marked for sending
        // produces no output.
        const SimReply reply = cl_oController->cl_fExecute(line, QStringLiteral("tcp"));
        if (reply.cl_vHeld)
            cl_vHeldReplies.append({QPointer<QTcpSocket>(socket), reply.cl_vBytes});
        else if (reply.cl_vSend)
            cl_fReply(socket, reply.cl_vBytes, cl_oController->cl_vReplyDelayMs);
    }
}

// Shared by both data ports; the flag is true for the download port and travels with each read.
// These sessions are not in cl_vConsoles: only their sockets are listed, so that a reboot can
// close them.
void SimTcp::cl_fDataConnection(QTcpServer *server, bool program)
{
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        auto *session = new Session;
        session->cl_vSocket = socket;
        // Pointers to deleted sockets have become null; clearing them here keeps the list from
        // growing with every transfer.
        cl_vDataSockets.removeAll(QPointer<QTcpSocket>());
        cl_vDataSockets.append(socket);
        SimController::cl_fLog(program ? QStringLiteral("download connected")
                                       : QStringLiteral("upload connected"));
        connect(socket, &QTcpSocket::readyRead, this,
                [this, session, program] { cl_fDataData(session, program); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The socket is the context because this object's own connections are cut before its child
        // servers and their sockets are deleted; the session is freed in that case as well.
        connect(socket, &QObject::destroyed, socket, [session] { delete session; });
        socket->write("Password:\r\n");
    }
}

// Bytes gather in cl_vBuffer until the login and in cl_vImage after it. Once cl_vDone is set,
// further input is left unread.
void SimTcp::cl_fDataData(Session *session, bool program)
{
    QTcpSocket *socket = session->cl_vSocket;
    if (!socket || session->cl_vDone)
        return;
    if (!session->cl_vLoggedIn) {
        session->cl_vBuffer.append(socket->readAll());
        const QStringList lines = takeLines(session->cl_vBuffer);
        if (lines.isEmpty())
            return;
        if (!cl_oController->cl_fPasswordMatches(lines.first())) {
            SimController::cl_fLog(QStringLiteral("login wrong data"));
            socket->write("Wrong password\r\n");
            socket->disconnectFromHost();
            return;
        }
        session->cl_vLoggedIn = true;
        SimController::cl_fLog(QStringLiteral("login ok data"));
        // The rest of the buffer, with no line end, already belongs to the transfer, since a
        // client may send on without waiting for the grant.
        session->cl_vImage = session->cl_vBuffer;
        session->cl_vBuffer.clear();
        // The project port writes its own grant, because an upload's carries the size, and it
        // looks at cl_vImage itself.
        if (!program) {
            cl_fProjectLoggedIn(session);
            return;
        }
        socket->write("Access granted\r\n");
        if (session->cl_vImage.isEmpty())
            return;
    } else {
        session->cl_vImage.append(socket->readAll());
    }
    if (program)
        cl_fImageData(session);
    else
        cl_fProjectData(session);
}

// A program, firmware or bootloader image on the download port.
void SimTcp::cl_fImageData(Session *session)
{
    // Runs after every read and judges the transfer by the total received so far, so it does not
    // matter how TCP cuts the data.
    QTcpSocket *socket = session->cl_vSocket;
    SimController *c = cl_oController;
    const qint64 received = session->cl_vImage.size();
    // A negative limit turns this fault off. The drop happens at the first read that reaches the
    // limit, so the logged count can be higher.
    if (c->cl_vDisconnectAfter >= 0 && received >= c->cl_vDisconnectAfter) {
        SimController::cl_fLog(QStringLiteral("data dropped at %1").arg(received));
        session->cl_vDone = true;
        socket->abort();
        return;
    }
    const SimTransfer::Kind kind = c->cl_vPending.cl_vKind;
    if (kind != SimTransfer::cl_eProgram && kind != SimTransfer::cl_eFirmware &&
        kind != SimTransfer::cl_eBootloader) {
        socket->write("Program download error!\r\n");
        return;
    }
    // With the wrong-count fault the controller waits for a byte that never comes.
    const qint64 expected = c->cl_vPending.cl_vSize + (c->cl_vWrongCount ? 1 : 0);
    const bool packets = c->cl_fPacketMode(QStringLiteral("tcp"));
    if (packets) {
        // One ack per full 512 bytes, plus one for a shorter last packet. With 1300 bytes
        // expected, acks fall due at 512 and 1024; at 1300 the second condition holds as 1536 -
        // 512 < 1300, giving a third, and then fails as 2048 - 512 is not below 1300. With exactly
        // 1024 there are two.
        while (received >= session->cl_vNextAck ||
               (received >= expected && session->cl_vNextAck - 512 < expected)) {
            socket->write("acked\r\n");
            session->cl_vNextAck += 512;
        }
    }
    if (received >= expected) {
        session->cl_vDone = true;
        const bool ok = c->cl_fStoreTransfer(session->cl_vImage);
        // With two extra acks they leave at 100 and 200 ms and the result at 300 ms. Outside
        // packet mode the result is written at once.
        const int extra = packets ? c->cl_vExtraAcks : 0;
        // Each comes well apart from the others, so that each is read alone.
        for (int i = 0; i < extra; ++i)
            cl_fReply(socket, "acked\r\n", 100 * (i + 1));
        // Flashing takes a moment: the final word comes apart from the last ack.
        cl_fReply(socket, ok ? QByteArray("Programmed.\r\n") : QByteArray("Program download error!\r\n"),
                  packets ? 100 * (extra + 1) : 0);
    }
}

// After the login the project port either serves the copy an "upload" asked
// for, or erases the copy's area for one that "filecopy enable" announced.
void SimTcp::cl_fProjectLoggedIn(Session *session)
{
    QTcpSocket *socket = session->cl_vSocket;
    SimController *c = cl_oController;
    if (c->cl_vUploadPending) {
        // The request is used up by one login; the next connection is handled as a receiving one
        // unless another upload is asked for.
        c->cl_vUploadPending = false;
        session->cl_vDone = true;
        const QByteArray file = c->cl_fFile(QStringLiteral("ladderfile.dat"));
        // Only the announced number is wrong under this fault; the whole file and its true
        // checksum are still sent.
        const qint64 announced = file.size() + (c->cl_vWrongCount ? 7 : 0);
        SimController::cl_fLog(QStringLiteral("upload serving %1").arg(file.size()));
        socket->write("Access granted " + QByteArray::number(announced) + "\r\n");
        if (c->cl_vDisconnectAfter >= 0 && c->cl_vDisconnectAfter < file.size()) {
            socket->write(file.left(int(c->cl_vDisconnectAfter)));
            // Flushed first because abort throws away whatever is still in the write buffer.
            socket->flush();
            SimController::cl_fLog(QStringLiteral("data dropped at %1").arg(c->cl_vDisconnectAfter));
            socket->abort();
            return;
        }
        // The file in a few pieces, then "Finished" and its checksum.
        for (int at = 0; at < file.size(); at += 1000)
            cl_fReply(socket, file.mid(at, 1000), 5 + at / 1000);
        // For 2500 bytes the pieces are due at 5, 6 and 7 ms and this line at 12 ms. It is due
        // after the last piece for every size; an empty file gets this line alone.
        cl_fReply(socket, "Finished " + QByteArray::number(SimController::cl_fCrc32(file)) + "\r\n",
                  10 + file.size() / 1000);
        return;
    }
    socket->write("Access granted\r\n");
    // With no file announced the connection stays open, but cl_fProjectData ignores its bytes
    // because cl_vReceivingCopy stays false.
    if (c->cl_vPending.cl_vKind != SimTransfer::cl_eFile)
        return;
    if (c->cl_vEraseFails) {
        // The copy's area cannot be erased: nothing is taken.
        session->cl_vDone = true;
        SimController::cl_fLog(QStringLiteral("file %1 erase error").arg(c->cl_vPending.cl_vName));
        // Cleared after the log line has used the name; the announcement does not survive the
        // failed erase.
        c->cl_vPending = SimTransfer();
        cl_fReply(socket, "Erase %50\r\n", 20);
        cl_fReply(socket, "Flash erase error!\r\n", 40);
        return;
    }
    // Set before the erase lines go out, so data arriving while they are still on their timers is
    // counted.
    session->cl_vReceivingCopy = true;
    if (c->cl_vEraseInOnePiece) {
        // As a busy link brings them: the three lines in one piece.
        cl_fReply(socket, "Erase %50\r\nErase %100\r\nFlash erased\r\n", 20);
    } else {
        cl_fReply(socket, "Erase %50\r\n", 20);
        cl_fReply(socket, "Erase %100\r\n", 40);
        cl_fReply(socket, "Flash erased\r\n", 60);
    }
    // Data that came along with the password may already be the whole copy, and then no further
    // read would trigger the check.
    if (!session->cl_vImage.isEmpty())
        cl_fProjectData(session);
}

void SimTcp::cl_fProjectData(Session *session)
{
    QTcpSocket *socket = session->cl_vSocket;
    SimController *c = cl_oController;
    if (!session->cl_vReceivingCopy || session->cl_vDone)
        return;
    const qint64 received = session->cl_vImage.size();
    if (c->cl_vDisconnectAfter >= 0 && received >= c->cl_vDisconnectAfter) {
        SimController::cl_fLog(QStringLiteral("data dropped at %1").arg(received));
        session->cl_vDone = true;
        socket->abort();
        return;
    }
    // Under the wrong-count fault a copy of the announced size stays one byte short: nothing is
    // stored and no result is sent.
    const qint64 expected = c->cl_vPending.cl_vSize + (c->cl_vWrongCount ? 1 : 0);
    if (received < expected)
        return;
    // Set before the result, so later bytes cannot store the copy a second time. The result
    // follows 20 ms after the progress line, to be read apart from it.
    session->cl_vDone = true;
    const bool ok = c->cl_fStoreTransfer(session->cl_vImage);
    socket->write("Download %100\r\n");
    cl_fReply(socket, ok ? QByteArray("Programmed\r\n") : QByteArray("Program download error!\r\n"), 20);
}

} // namespace lumera::sim
