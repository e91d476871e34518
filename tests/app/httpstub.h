#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace lumera::test {

// A stand-in for the maker's web services on the loopback interface: it
// takes HTTP/1.1 requests (with or without a body), records each one and
// answers it as the test's handler says, or not at all. One request per
// connection; the answer closes the connection. With a certificate it speaks
// HTTPS (the client must trust the certificate's authority).
class HttpStub : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QByteArray target;                    // path and query as sent
        QMap<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
    };
    struct Response
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/html; charset=utf-8"; // empty: no header
        bool silent = false;                                 // keep the connection, never answer
        bool dropped = false;                                // close the connection without an answer
        QByteArray headers; // further header lines, each ending in CRLF
    };

    std::function<Response(const Request &)> handler = [](const Request &) { return Response(); };
    QList<Request> requests;

    HttpStub()
    {
        connect(&cl_oServer, &QTcpServer::newConnection, this, &HttpStub::accept);
        cl_oServer.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    }

    QString base() const
    {
        return QStringLiteral("%1://127.0.0.1:%2")
            .arg(cl_oServer.tls() ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(cl_oServer.serverPort());
    }
    quint16 port() const { return cl_oServer.serverPort(); }
    // Speaks TLS with this certificate and key from the next connection on.
    void useTls(const QSslCertificate &certificate, const QSslKey &key)
    {
        cl_oServer.certificate = certificate;
        cl_oServer.key = key;
    }
    bool listening() const { return cl_oServer.isListening(); }
    void close() { cl_oServer.close(); }

signals:
    void requestTaken();

private:
    void accept()
    {
        while (QTcpSocket *socket = cl_oServer.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    }

    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = cl_vBuffers[socket];
        buffer += socket->readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request request;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines.at(i).indexOf(':');
            if (colon > 0)
                request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                       lines.at(i).mid(colon + 1).trimmed());
        }
        const int length = request.headers.value("content-length", "0").toInt();
        if (buffer.size() < end + 4 + length)
            return;
        request.body = buffer.mid(end + 4, length);
        cl_vBuffers.remove(socket);
        requests << request;
        const Response response = handler(request);
        emit requestTaken();
        if (response.silent)
            return;
        if (response.dropped) {
            socket->abort();
            return;
        }
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + " Stub\r\n";
        if (!response.contentType.isEmpty())
            reply += "Content-Type: " + response.contentType + "\r\n";
        reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        reply += response.headers;
        reply += "Connection: close\r\n\r\n";
        if (request.method != "HEAD")
            reply += response.body;
        socket->write(reply);
        socket->disconnectFromHost();
    }

    // Hands out plain sockets, or sockets that start TLS as servers.
    class Server : public QTcpServer
    {
    public:
        QSslCertificate certificate;
        QSslKey key;
        bool tls() const { return !certificate.isNull(); }

    protected:
        void incomingConnection(qintptr descriptor) override
        {
            if (!tls()) {
                QTcpServer::incomingConnection(descriptor);
                return;
            }
            auto *socket = new QSslSocket(this);
            if (!socket->setSocketDescriptor(descriptor)) {
                delete socket;
                return;
            }
            socket->setLocalCertificate(certificate);
            socket->setPrivateKey(key);
            socket->setPeerVerifyMode(QSslSocket::VerifyNone);
            addPendingConnection(socket);
            socket->startServerEncryption();
        }
    };

    Server cl_oServer;
    QMap<QTcpSocket *, QByteArray> cl_vBuffers;
};

} // namespace lumera::test
