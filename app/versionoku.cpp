/*
 * Sends one request after another to the version service and turns the replies, or their absence,
 * into signals. cl_fVersiyonSor has to come first, because it creates the network manager that
 * cl_fAnonsSor uses as well. Both replies arrive in syncRequestFinished, which tells them apart by
 * cl_vMode, the kind asked for last. Once cl_fEnd has set cl_vEnded, requests, replies and
 * time-outs do nothing more until the event loop deletes the object.
 */
#include "app/versionoku.h"

#include "app/appsettings.h"
#include "platform/settingsstore.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

namespace lumera {

namespace {

// More than any message of the service needs.
constexpr qint64 kMaxReply = 64 * 1024;

// The value is written even when the result is false, so callers have to test the result before
// using it.
bool parseHex6(const QByteArray &digits, quint32 *value)
{
    bool ok = false;
    *value = digits.toUInt(&ok, 16);
    return ok && digits.size() == 6;
}

} // namespace

_cl_versionoku::_cl_versionoku(QObject *parent) : QObject(parent)
{
    cl_vBaseAddress = AppSettings::cl_fVersionServer();
    cl_vClock = [] { return QDateTime::currentDateTimeUtc(); };
    cl_oTimer = new QTimer(this);
    cl_oTimer->setSingleShot(true);
    connect(cl_oTimer, &QTimer::timeout, this, &_cl_versionoku::cl_fTimeOut);
}

QString _cl_versionoku::cl_fLanguageCode(const QString &language)
{
    if (language == QStringLiteral("Türkçe"))
        return QStringLiteral("tr");
    if (language == QStringLiteral("English"))
        return QStringLiteral("en");
    return language;
}

// An entry that is absent or empty reads as an empty string and gets a fresh UUID; one already
// stored is kept.
QString _cl_versionoku::cl_fKullaniciId()
{
    SettingsStore::Settings settings = SettingsStore::cl_fOpen();
    if (settings.value(QStringLiteral("PId")).toString().isEmpty())
        settings.setValue(QStringLiteral("PId"), QUuid::createUuid().toString());
    return settings.value(QStringLiteral("PId")).toString();
}

// Counts minutes in mixed units, with 31 days to each month, so that in present-day years no two
// minutes share a number before the mixing: 2024-01-01 00:00 gives 2024 * 12 * 31 * 24 * 60 =
// 1084216320. The unsigned multiplication then wraps modulo 2^32, and the service has to wrap the
// same way to reach the same 24 bits.
quint32 _cl_versionoku::cl_fCheckValue(const QDateTime &utc)
{
    const QDate d = utc.date();
    const QTime t = utc.time();
    quint32 v = quint32(d.year());
    v = v * 12 + quint32(d.month() - 1);
    v = v * 31 + quint32(d.day() - 1);
    v = v * 24 + quint32(t.hour());
    v = v * 60 + quint32(t.minute());
    v = (v * 2654435761u) ^ 0x5A17C3u;
    return v & 0xFFFFFFu;
}

// With no usable address the outcome is queued, so the caller gets it after this method has
// returned, just as it would a real reply.
void _cl_versionoku::cl_fVersiyonSor(const QString &language, const QString &version)
{
    if (cl_vEnded)
        return;
    cl_vMode = QStringLiteral("ver");
    QUrl url(cl_vBaseAddress);
    if (cl_vBaseAddress.isEmpty() || !url.isValid()) {
        // No service to ask: the outcome of an unreachable one.
        QMetaObject::invokeMethod(this, &_cl_versionoku::cl_fTimeOut, Qt::QueuedConnection);
        return;
    }
    // Starts from the address's own query, so parameters in the setting are kept.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("userKey"), cl_fKullaniciId());
    query.addQueryItem(QStringLiteral("langcode"), cl_fLanguageCode(language));
    query.addQueryItem(QStringLiteral("verno"), version);
    url.setQuery(query);
    // A reply still due at the earlier manager is dropped with it and cannot be taken for the
    // answer to this request.
    delete cl_oManager;
    cl_oManager = new QNetworkAccessManager(this);
    connect(cl_oManager, &QNetworkAccessManager::finished, this, &_cl_versionoku::syncRequestFinished);
    cl_fPost(url.toString(QUrl::FullyEncoded));
}

void _cl_versionoku::cl_fAnonsSor(const QString &language, const QString &version)
{
    if (cl_vEnded)
        return;
    cl_vMode = QStringLiteral("anons");
    if (!cl_oManager) {
        // The version request sent nothing, so there is no one to ask.
        cl_fEnd();
        return;
    }
    QUrl url(cl_vBaseAddress);
    url.setPath(url.path() + QStringLiteral("/anonos"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("langcode"), cl_fLanguageCode(language));
    query.addQueryItem(QStringLiteral("verno"), version);
    url.setQuery(query);
    cl_fPost(url.toString(QUrl::FullyEncoded));
}

void _cl_versionoku::cl_fPost(const QString &url)
{
    QNetworkRequest request{QUrl(url)};
    // The length of the body is set by the network layer: a fixed
    // "Content-Length: 0" with a body would break the connection's framing.
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Accept", "*.*");
    request.setRawHeader("Connection", "keep-alive");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain; charset=utf-8"));
    cl_oManager->post(request, QByteArray("sor"));
    // Restarts the one timer, so the 3000 ms count from the latest request.
    cl_oTimer->start(3000);
}

void _cl_versionoku::syncRequestFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (cl_vEnded)
        return;
    cl_oTimer->stop();
    const QByteArray body = reply->read(kMaxReply);
    if (cl_vMode == QLatin1String("anons")) {
        if (body != "_")
            emit cl_sServerAnonsCevap(QString::fromUtf8(body));
        cl_fEnd();
        return;
    }
    const QPair<QString, QString> read = cl_fReadVersionReply(body, cl_vClock());
    // No cl_fEnd here: the object has to live on for cl_fAnonsSor.
    emit cl_sServerCevap(read.first, read.second);
}

QPair<QString, QString> _cl_versionoku::cl_fReadVersionReply(const QByteArray &body, const QDateTime &now)
{
    const QPair<QString, QString> nothing(QStringLiteral("-1"), QStringLiteral(" "));
    if (body.size() < 12)
        return nothing;
    QString message = QString::fromUtf8(body.mid(12));
    if (message.isEmpty())
        message = QStringLiteral(" ");
    quint32 timeCode = 0;
    quint32 checkCode = 0;
    const bool genuine = parseHex6(body.left(6), &timeCode) && parseHex6(body.mid(6, 6), &checkCode) &&
                         timeCode < 86400 &&
                         (checkCode == cl_fCheckValue(now) || checkCode == cl_fCheckValue(now.addSecs(-60)));
    // A reply that fails the check carries nothing to show.
    if (!genuine)
        return nothing;
    // Adding 86400 carries the age over midnight: a time code of 86390 read at 00:00:20 gives (20
    // - 86390 + 86400) % 86400 = 30, hence "1".
    const int secondOfDay = now.time().msecsSinceStartOfDay() / 1000;
    const int age = (secondOfDay - int(timeCode) + 86400) % 86400;
    return {age < 60 ? QStringLiteral("1") : QStringLiteral("0"), message};
}

void _cl_versionoku::cl_fTimeOut()
{
    if (cl_vEnded)
        return;
    cl_oTimer->stop();
    emit cl_sServerCevap(QStringLiteral("-1"), QStringLiteral(" "));
    cl_fEnd();
}

void _cl_versionoku::cl_fEnd()
{
    cl_vEnded = true;
    cl_oTimer->stop();
    deleteLater();
}

} // namespace lumera
