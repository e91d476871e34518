/*
 * Makes short-lived certificates with openssl and serves HTTPS with them on a loopback port. A
 * test builds TestCertificates, checks ok(), gives a certificate and its key to TlsHttpStub and
 * the caConfiguration() to its client. Each accepted connection becomes an encrypted socket whose
 * decrypted bytes collect in a buffer of their own until a whole request is there; the request is
 * then recorded, passed to handler, announced with requestTaken() and answered. The connections
 * are served from the event loop of the stub's thread, so that thread must keep processing events
 * while a client waits.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>

#include <functional>

namespace lumera::test {

// Certificates made for one test run with openssl: a test certificate
// authority, a server certificate it signed for 127.0.0.1, and a second
// server certificate signed by nobody the tests trust. Only a client
// configured with caConfiguration() trusts the first; nothing of the system
// ever does.
class TestCertificates
{
public:
    TestCertificates()
    {
        const QString d = cl_vDir.path() + QLatin1Char('/');
        QFile ext(d + QStringLiteral("server.ext"));
        ext.open(QIODevice::WriteOnly);
        ext.write("basicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n");
        ext.close();
        const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
        // The authority has to come first, because signing "server" reads ca.pem and ca.key. The
        // && chain skips the remaining commands once one has failed.
        cl_vOk =
            run(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                QStringList{QStringLiteral("-keyout"), d + QStringLiteral("ca.key"), QStringLiteral("-out"),
                            d + QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                            QStringLiteral("-subj"), QStringLiteral("/CN=Lumera test authority"),
                            QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                            QStringLiteral("-addext"),
                            QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")}) &&
            makeServer(d, QStringLiteral("server"), true) && makeServer(d, QStringLiteral("stranger"), false);
        if (cl_vOk) {
            cl_vCa = QSslCertificate::fromPath(d + QStringLiteral("ca.pem")).value(0);
            cl_vServer = load(d + QStringLiteral("server.pem"));
            cl_vServerKey = loadKey(d + QStringLiteral("server.key"));
            cl_vStranger = load(d + QStringLiteral("stranger.pem"));
            cl_vStrangerKey = loadKey(d + QStringLiteral("stranger.key"));
            // An exit code of zero does not prove that the files can be loaded, so the authority
            // and the server pair are checked once more.
            cl_vOk = !cl_vCa.isNull() && !cl_vServer.isNull() && !cl_vServerKey.isNull();
        }
    }

    bool ok() const { return cl_vOk; }

    // A client configuration that trusts the test authority and nothing else.
    QSslConfiguration caConfiguration() const
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        // This replaces the list of authorities instead of adding to it, which keeps the system's
        // own out.
        configuration.setCaCertificates({cl_vCa});
        return configuration;
    }

    QSslCertificate cl_vCa;
    QSslCertificate cl_vServer;
    QSslKey cl_vServerKey;
    QSslCertificate cl_vStranger; // self-signed: trusted by no one
    QSslKey cl_vStrangerKey;

private:
    // value(0) turns an empty list, from a missing or unreadable file, into a null certificate.
    static QSslCertificate load(const QString &path) { return QSslCertificate::fromPath(path).value(0); }
    static QSslKey loadKey(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // The algorithm has to match the "ec" given to -newkey; a key of another kind would load
        // as null.
        return QSslKey(file.readAll(), QSsl::Ec, QSsl::Pem);
    }

    bool run(const QStringList &arguments)
    {
        QProcess openssl;
        // Merged so that readAll() below also returns what openssl writes to standard error, where
        // its messages go.
        openssl.setProcessChannelMode(QProcess::MergedChannels);
        openssl.start(QStringLiteral("openssl"), arguments);
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
            qWarning("openssl failed: %s", openssl.readAll().constData());
            return false;
        }
        return true;
    }

    bool makeServer(const QString &d, const QString &name, bool signedByCa)
    {
        const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
        // With -x509, req writes a self-signed certificate directly, with no request or authority
        // involved. The extension file is not used on this path, so the address is given by
        // -addext.
        if (!signedByCa)
            return run(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                       QStringList{QStringLiteral("-keyout"), d + name + QStringLiteral(".key"),
                                   QStringLiteral("-out"), d + name + QStringLiteral(".pem"),
                                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                                   QStringLiteral("subjectAltName=IP:127.0.0.1")});
        // Two steps: a new key with a request for it, then the authority's signature over that
        // request. The key file is written by the first step only.
        return run(QStringList{QStringLiteral("req")} + ec +
                   QStringList{QStringLiteral("-keyout"), d + name + QStringLiteral(".key"),
                               QStringLiteral("-out"), d + name + QStringLiteral(".csr"),
                               QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")}) &&
               run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                    d + name + QStringLiteral(".csr"), QStringLiteral("-CA"), d + QStringLiteral("ca.pem"),
                    QStringLiteral("-CAkey"), d + QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                    QStringLiteral("-out"), d + name + QStringLiteral(".pem"), QStringLiteral("-days"),
                    QStringLiteral("2"), QStringLiteral("-extfile"), d + QStringLiteral("server.ext")});
    }

    // The folder and its key files are removed with this object; the certificates and keys already
    // loaded are held in memory.
    QTemporaryDir cl_vDir;
    bool cl_vOk = false;
};

// An HTTPS stand-in on the loopback interface: a QTcpServer whose
// connections are encrypted with QSslSocket::startServerEncryption under the
// given certificate. It takes HTTP/1.1 requests (with or without a body),
// records each one and answers it as the test's handler says, or not at all.
// One request per connection; the answer closes the connection.
class TlsHttpStub : public QTcpServer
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
        QByteArray headers;                                  // further header lines, each ending in CRLF
    };

    // Called from read() for each complete request; until a test replaces it, the answer is status
    // 200 with an empty body.
    std::function<Response(const Request &)> handler = [](const Request &) { return Response(); };
    QList<Request> requests;
    // Counts finished handshakes, including those of connections that never send a request.
    int encryptedConnections = 0;

    TlsHttpStub(const QSslCertificate &certificate, const QSslKey &key)
        : cl_vCertificate(certificate), cl_vKey(key)
    {
        // Port 0 lets the system pick a free one, so several stubs can run at once; base() gives
        // the address with the port picked.
        listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    }

    QString base() const { return QStringLiteral("https://127.0.0.1:%1").arg(serverPort()); }

signals:
    void requestTaken();

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // The certificate, key and protocol must be set before startServerEncryption(), as the
        // handshake uses them.
        socket->setLocalCertificate(cl_vCertificate);
        socket->setPrivateKey(cl_vKey);
        socket->setProtocol(QSsl::TlsV1_2OrLater);
        connect(socket, &QSslSocket::encrypted, this, [this] { ++encryptedConnections; });
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }

private:
    void read(QSslSocket *socket)
    {
        // One request can arrive over several readyRead signals, so the bytes are kept per socket
        // and parsing starts afresh from the buffer's beginning each time.
        QByteArray &buffer = cl_vBuffers[socket];
        buffer += socket->readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request request;
        // Splitting at '\n' leaves a '\r' on the lines, which trimmed() takes off.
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
        // The 4 covers the blank-line marker itself. With end at 120 and a length of 10, the
        // request is complete at 134 bytes; before that the buffer is left for the next call.
        if (buffer.size() < end + 4 + length)
            return;
        request.body = buffer.mid(end + 4, length);
        // This ends the life of what buffer refers to, so it must not be used below; the request
        // holds its own copies.
        cl_vBuffers.remove(socket);
        requests << request;
        // The request is recorded before this call, so a handler finds it as the last of requests.
        // The signal follows the handler but precedes the reply, and is emitted for a silent
        // response too.
        const Response response = handler(request);
        emit requestTaken();
        if (response.silent)
            return;
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + " Stub\r\n";
        if (!response.contentType.isEmpty())
            reply += "Content-Type: " + response.contentType + "\r\n";
        // A HEAD request gets the length of the body it would have had, but not the body.
        reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        reply += response.headers;
        reply += "Connection: close\r\n\r\n";
        if (request.method != "HEAD")
            reply += response.body;
        socket->write(reply);
        // Closes only after the pending reply has been written; the disconnected signal then
        // deletes the socket.
        socket->disconnectFromHost();
    }

    QSslCertificate cl_vCertificate;
    QSslKey cl_vKey;
    QMap<QSslSocket *, QByteArray> cl_vBuffers;
};

} // namespace lumera::test
