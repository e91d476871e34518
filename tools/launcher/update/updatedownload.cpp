/*
 * Streams one address into a device and, if given, a hash, chunk by chunk, while a local event
 * loop waits for the reply to finish. Two flags record why the transfer was broken off from this
 * side, and the error text is chosen from them once the loop has ended. Chunks written before a
 * failure stay in the sink, so its content counts only when cl_fFetch returns true.
 */
#include "tools/launcher/update/updatedownload.h"

#include "platform/safesavefile.h"
#include "platform/systemreason.h"
#include "platform/writefailure.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFileDevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace lumera::launcher {

namespace {

// Writes the whole chunk; a part the device took short is pushed once more,
// which on a full disk fails with the system's reason.
bool writeAll(QIODevice &sink, const QByteArray &chunk)
{
    qint64 written = 0;
    while (written < chunk.size()) {
        const qint64 step = sink.write(chunk.constData() + written, chunk.size() - written);
        // A step of 0 counts as failure too, or the loop would never end. If 4 of 10 bytes are
        // taken, the next write offers the remaining 6.
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

// Why the device did not take what was written, in the system's words.
QString writeFailure(QIODevice &sink)
{
    if (auto *file = qobject_cast<QFileDevice *>(&sink))
        return SafeSaveFile::cl_fReasonOf(*file);
    return SystemReason::cl_fOf(sink.errorString());
}

} // namespace

bool UpdateDownload::cl_fFetch(const QUrl &address, QIODevice &sink, QCryptographicHash *hash,
                               qint64 maxBytes)
{
    cl_vError.clear();
    const QString scheme = address.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
        scheme != QLatin1String("file")) {
        cl_vError = tr("%1: yalnız http, https ve file adresleri alınır").arg(address.toString());
        return false;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    // Redirects are followed, but not from https down to http.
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
        // Checked before hash and sink see the chunk: with a limit of 100 and 80 bytes received, a
        // chunk of 30 makes 110 and none of it is written. Exactly 100 passes.
        if (maxBytes >= 0 && received > maxBytes) {
            tooBig = true;
            reply->abort();
            return;
        }
        if (hash)
            hash->addData(chunk);
        if (!writeAll(sink, chunk)) {
            writeFailed = true;
            reply->abort();
        }
    };
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, takeData);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished will not emit finished again, and the loop would wait
    // forever.
    if (!reply->isFinished())
        loop.exec();
    // Collects what is still buffered after the last readyRead; a write that fails here still sets
    // writeFailed in time for the checks below.
    if (reply->error() == QNetworkReply::NoError)
        takeData();

    // The flags come before the reply's error, because abort() leaves a "cancelled" error there
    // that would hide the real reason.
    if (tooBig)
        cl_vError = tr("%1: %2 bayttan büyük").arg(address.toString()).arg(maxBytes);
    else if (writeFailed)
        // The file it was written to is named whole, with the reason.
        cl_vError =
            qobject_cast<QFileDevice *>(&sink)
                ? WriteFailure::cl_fText(tr("%1 kaydedilemedi:").arg(address.toString()),
                                         qobject_cast<QFileDevice *>(&sink)->fileName(), writeFailure(sink))
                : tr("%1 kaydedilemedi: %2").arg(address.toString(), writeFailure(sink));
    else if (reply->error() != QNetworkReply::NoError)
        cl_vError = QStringLiteral("%1: %2").arg(address.toString(), reply->errorString());
    delete reply;
    return cl_vError.isEmpty();
}

} // namespace lumera::launcher
