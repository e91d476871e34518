#include "tools/launcher/update/updatedownload.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace lumera::launcher {

bool UpdateDownload::cl_fFetch(const QUrl &address, QIODevice &sink, QCryptographicHash *hash,
                               qint64 maxBytes)
{
    cl_vError.clear();
    const QString scheme = address.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
        scheme != QLatin1String("file")) {
        cl_vError =
            QStringLiteral("%1: only http, https and file addresses are fetched").arg(address.toString());
        return false;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(cl_vIdleLimitMs);
    QNetworkReply *reply = manager.get(request);

    qint64 received = 0;
    bool tooBig = false;
    bool writeFailed = false;
    const auto takeData = [&]() {
        if (tooBig || writeFailed)
            return;
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        if (maxBytes >= 0 && received > maxBytes) {
            tooBig = true;
            reply->abort();
            return;
        }
        if (hash)
            hash->addData(chunk);
        if (sink.write(chunk) != chunk.size()) {
            writeFailed = true;
            reply->abort();
        }
    };
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, takeData);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    if (reply->error() == QNetworkReply::NoError)
        takeData();

    if (tooBig)
        cl_vError = QStringLiteral("%1: larger than %2 bytes").arg(address.toString()).arg(maxBytes);
    else if (writeFailed)
        cl_vError = QStringLiteral("%1: could not be stored: %2").arg(address.toString(), sink.errorString());
    else if (reply->error() != QNetworkReply::NoError)
        cl_vError = QStringLiteral("%1: %2").arg(address.toString(), reply->errorString());
    delete reply;
    return cl_vError.isEmpty();
}

} // namespace lumera::launcher
