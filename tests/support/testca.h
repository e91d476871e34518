/*
 * Runs the openssl program three times to make an authority, a server key with its signing
 * request, and the certificate the authority signs from it, then loads the results into Qt
 * objects. All the work happens in the constructor, which stops at the first failure and leaves
 * the reason in error, so valid() has to be asked before the certificates are used. The files stay
 * in the caller's folder, since nothing here deletes them.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QStandardPaths>
#include <QString>

namespace lumera::test {

// A certificate authority of the test's own, made with openssl in a folder
// of the test, and a server certificate it signed for 127.0.0.1 and
// localhost: loopback stand-ins speak TLS with it, and only a client
// configuration that names the authority trusts them.
struct TestCertificates
{
    QSslCertificate authority;
    QSslCertificate server;
    QSslKey serverKey;
    QString error; // why they could not be made; empty when they were

    bool valid() const { return error.isEmpty(); }

    explicit TestCertificates(const QString &folder)
    {
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty()) {
            error = QStringLiteral("openssl is missing (scripts/install-deps.sh installs it)");
            return;
        }
        QDir().mkpath(folder);
        const auto path = [&folder](const char *name) {
            return folder + QLatin1Char('/') + QLatin1String(name);
        };
        QFile extensions(path("server.ext"));
        if (!extensions.open(QIODevice::WriteOnly)) {
            error = QStringLiteral("cannot write the certificate extensions");
            return;
        }
        extensions.write("basicConstraints=CA:FALSE\n"
                         "keyUsage=digitalSignature,keyEncipherment\n"
                         "extendedKeyUsage=serverAuth\n"
                         "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
        // Closing flushes the buffered text to disk; openssl reads this file from another process
        // while the QFile is still in scope.
        extensions.close();
        // The order matters: the third command reads ca.pem and ca.key from the first and
        // server.csr from the second. With -nodes the keys are written unencrypted, so no
        // passphrase is asked for here or when the key is loaded below.
        const QList<QStringList> steps = {
            {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-sha256", "-days", "2", "-subj",
             "/CN=Lumera test authority", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
             "keyUsage=critical,keyCertSign,cRLSign", "-keyout", path("ca.key"), "-out", path("ca.pem")},
            {"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", path("server.key"),
             "-out", path("server.csr")},
            {"x509", "-req", "-in", path("server.csr"), "-CA", path("ca.pem"), "-CAkey", path("ca.key"),
             "-CAcreateserial", "-days", "2", "-sha256", "-extfile", path("server.ext"), "-out",
             path("server.pem")}};
        for (const QStringList &arguments : steps) {
            QProcess process;
            process.start(openssl, arguments);
            // waitForFinished() is also false when the program did not start or ran longer than 60
            // seconds.
            if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
                process.exitCode() != 0) {
                error = QStringLiteral("openssl %1: %2")
                            .arg(arguments.join(QLatin1Char(' ')),
                                 QString::fromLocal8Bit(process.readAllStandardError()));
                return;
            }
        }
        // An unreadable file gives empty bytes, which become a null certificate or key and are
        // caught by the check at the end.
        const auto read = [&path](const char *name) {
            QFile file(path(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        authority = QSslCertificate(read("ca.pem"));
        server = QSslCertificate(read("server.pem"));
        serverKey = QSslKey(read("server.key"), QSsl::Rsa);
        if (authority.isNull() || server.isNull() || serverKey.isNull())
            error = QStringLiteral("the certificates made cannot be read");
    }
};

} // namespace lumera::test
