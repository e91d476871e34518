#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>

class QTcpServer;

namespace lumera::sim {

class SimController;

// The controller's network side: the console on its port (password prompt,
// login, command lines), the program data port (login, then the image, with
// "acked" per 512 bytes on newer firmware and "Programmed." at the end) and
// the project data port (login only).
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
    };

    void cl_fConsoleConnection();
    void cl_fConsoleData(Session *session);
    void cl_fDataConnection(QTcpServer *server, bool program);
    void cl_fDataData(Session *session, bool program);
    void cl_fReply(QTcpSocket *socket, const QByteArray &bytes, int delayMs);

    SimController *cl_oController;
    QTcpServer *cl_oConsole = nullptr;
    QTcpServer *cl_oDownload = nullptr;
    QTcpServer *cl_oUpload = nullptr;
};

} // namespace lumera::sim
