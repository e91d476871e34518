#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QTcpSocket>

class QTcpServer;

namespace lumera::sim {

class SimController;

// The controller's network side: the console on its port (password prompt,
// login, command lines), the download data port (login, then a program,
// firmware or bootloader image, with "acked" per 512 bytes on newer firmware
// and "Programmed." at the end) and the project data port (login, then the
// project copy: erased, received and stored after "filecopy enable", or sent
// with its size and checksum after "upload").
class SimTcp : public QObject
{
    Q_OBJECT

public:
    explicit SimTcp(SimController *controller, QObject *parent = nullptr);
    bool cl_fListen();

private:
    struct Session
    {
        QPointer<QTcpSocket> cl_vSocket;
        QByteArray cl_vBuffer;
        bool cl_vLoggedIn = false;
        QByteArray cl_vImage;
        qint64 cl_vNextAck = 512;
        bool cl_vReceivingCopy = false;
        bool cl_vDone = false;
    };

    void cl_fConsoleConnection();
    void cl_fConsoleData(Session *session);
    void cl_fDataConnection(QTcpServer *server, bool program);
    void cl_fDataData(Session *session, bool program);
    void cl_fImageData(Session *session);
    void cl_fProjectLoggedIn(Session *session);
    void cl_fProjectData(Session *session);
    void cl_fReply(QTcpSocket *socket, const QByteArray &bytes, int delayMs);
    void cl_fAnnounce(const QByteArray &text);
    // The replies "hold" kept back go to their consoles.
    void cl_fRelease();
    // A reboot: every connection closes and the ports take none until the
    // controller is up again.
    void cl_fGoDown();
    bool cl_fListenAll();

    SimController *cl_oController;
    QTcpServer *cl_oConsole = nullptr;
    QTcpServer *cl_oDownload = nullptr;
    QTcpServer *cl_oUpload = nullptr;
    QList<Session *> cl_vConsoles;
    QList<QPointer<QTcpSocket>> cl_vDataSockets;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> cl_vHeldReplies;
};

} // namespace lumera::sim
