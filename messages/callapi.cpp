/*
 * Posts a mail object as a multipart form and makes the asynchronous network call look synchronous
 * to its caller. cl_fPost creates a manager and a reply for each call, then runs a nested event
 * loop until PostFinished or cl_fAbort quits it. Other code runs during that loop, so cl_vPosting
 * turns away a second post and holds back a deletion. Results reach the owner through cl_sSonuc
 * before cl_fPost returns; a return of true means that a request was started, not that the mail
 * was sent.
 */
#include "messages/callapi.h"

#include "core/globalenv.h"
#include "core/logcategories.h"
#include "messages/mailobject.h"
#include "messages/relaysetting.h"
#include "platform/singlesendbody.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include <optional>

namespace lumera {

namespace {

// Shared by all clients; while it is empty, requests keep Qt's default TLS configuration.
std::optional<QSslConfiguration> &sslConfiguration()
{
    static std::optional<QSslConfiguration> configuration;
    return configuration;
}

QHttpPart formPart(const char *name, const QByteArray &value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"").arg(QLatin1String(name)));
    part.setBody(value);
    return part;
}

// The relay's answers: the code a reply holds, whether it means success, and
// what the user is told.
struct ResultCode
{
    const char *code;
    bool ok;
    const char *text;
};

// The texts are only marked for translation here; cl_fResultsOf translates them when a reply is
// read, so the context must be the same in both places.
const ResultCode kResults[] = {
    {"KYB 2", true, QT_TRANSLATE_NOOP("lumera::cl_CallApi", "Mail başarı ile gönderildi.")},
    {"KYB 4", false, QT_TRANSLATE_NOOP("lumera::cl_CallApi", "Mail atma operasyonu zaman aşımı!")},
    {"KYB 5", false, QT_TRANSLATE_NOOP("lumera::cl_CallApi", "SMTP Port numarası hatalı!")},
    {"KYB 6", false, QT_TRANSLATE_NOOP("lumera::cl_CallApi", "SSL Protocol hatası!")},
    {"KYB 7", false, QT_TRANSLATE_NOOP("lumera::cl_CallApi", "Mail server bulunamadı!")},
    {"KYB 8", false, QT_TRANSLATE_NOOP("lumera::cl_CallApi", "Mail server genel hata!")},
    {"KYB 9", false,
     QT_TRANSLATE_NOOP("lumera::cl_CallApi", "Mail server yetki hatası (Kullanıcı adı veya şifre hatalı!")},
    {"KYB 3", false,
     QT_TRANSLATE_NOOP("lumera::cl_CallApi", "Mesaj içeriği HTML uyumlu karakter taşımıyor!")},
};

} // namespace

cl_CallApi::cl_CallApi(cl_mailObject *mail) : cl_oMailObject(mail) {}

cl_CallApi::~cl_CallApi() = default;

QUrl cl_CallApi::cl_fRelayUrl()
{
    return _cl_relaySetting::cl_fRead().cl_fSendUrl();
}

QString cl_CallApi::cl_fRelayMissingText()
{
    return tr("mail rölesinin adresi tanımlı değil. Adres, genel ayarlar dosyasındaki <MailRelay "
              "address=\"https://...\"/> öğesine yazılır: %1")
        .arg(QDir::toNativeSeparators(cl_oGlobalEnv->cl_fGeneralSettingsPath()));
}

QString cl_CallApi::cl_fRelayHost()
{
    return _cl_relaySetting::cl_fRead().cl_fHost();
}

void cl_CallApi::cl_fSetSslConfiguration(const QSslConfiguration &configuration)
{
    sslConfiguration() = configuration;
}

void cl_CallApi::cl_fResetSslConfiguration()
{
    sslConfiguration().reset();
}

bool cl_CallApi::cl_fPost()
{
    // One reading supplies both address and key, so the two belong together even if the setting
    // changes later.
    return cl_fPost(_cl_relaySetting::cl_fRead());
}

bool cl_CallApi::cl_fPost(const _cl_relayReading &relay)
{
    const QUrl url = relay.cl_fSendUrl();
    // cl_oReply and cl_oLoop have room for one request, so a post made from inside the nested loop
    // is refused.
    if (!url.isValid() || cl_vPosting || !cl_oMailObject)
        return false;
    QNetworkRequest request(url);
    // Ends a stalled request, which would otherwise keep the nested loop waiting.
    request.setTransferTimeout(cl_cTransferTimeoutMs);
    if (sslConfiguration())
        request.setSslConfiguration(*sslConfiguration());

    auto *body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // The relay has no retry: a request it may already have acted on is not
    // sent again by the network layer.
    QHttpPart settings = formPart("D1", QByteArray());
    SingleSendBody::cl_fSetBody(
        settings, cl_oMailObject->cl_fEncode(false, cl_mailObject::cl_cEmail, relay.cl_vKey).toLatin1(),
        body);
    body->append(settings);
    body->append(formPart("D2", cl_oMailObject->cl_vSubject.toLatin1()));
    body->append(formPart("D3", cl_oMailObject->cl_vText.toLatin1()));

    cl_vPosting = true;
    cl_oManager = new QNetworkAccessManager(this);
    QEventLoop loop;
    cl_oLoop = &loop;
    QNetworkReply *reply = cl_oManager->post(request, body);
    // The body must live as long as the upload reads from it; as a child of the reply it is
    // deleted with it.
    body->setParent(reply);
    cl_oReply = reply;
    connect(reply, &QNetworkReply::uploadProgress, this, &cl_CallApi::uploadProgress);
    connect(reply, &QNetworkReply::errorOccurred, this, &cl_CallApi::onError);
    connect(reply, &QNetworkReply::finished, this, &cl_CallApi::PostFinished);
    // A reply that has already finished is handled directly: its signal may be past, and the loop
    // would then wait for nothing.
    if (!reply->isFinished())
        loop.exec();
    else
        PostFinished();
    cl_oLoop = nullptr;
    // The reply lives on until its deferred deletion, so its signals are cut off from this object
    // first.
    disconnect(reply, nullptr, this, nullptr);
    reply->deleteLater();
    cl_oManager->deleteLater();
    cl_oManager = nullptr;
    cl_vPosting = false;
    // A deletion asked for while the loop ran happens now, outside it.
    if (cl_vDeleteWhenDone)
        deleteLater();
    return true;
}

void cl_CallApi::cl_fAbort()
{
    if (cl_oReply && cl_oReply->isRunning()) {
        // abort() emits finished itself; disconnecting first keeps PostFinished from handling a
        // request that was given up.
        disconnect(cl_oReply, &QNetworkReply::finished, this, &cl_CallApi::PostFinished);
        cl_oReply->abort();
    }
    // With PostFinished disconnected, this is what lets cl_fPost return.
    if (cl_oLoop)
        cl_oLoop->quit();
}

void cl_CallApi::PostFinished()
{
    QNetworkReply *reply = cl_oReply;
    if (!reply)
        return;
    // Only an answer of the relay counts; an error page of something between
    // holds no code of ours, and a failed request reports nothing.
    const QString text = QString::fromUtf8(reply->readAll());
    qCDebug(cl_vMessagesLog).noquote() << "Post OK Result=" << text;
    if (reply->error() == QNetworkReply::NoError) {
        for (const QPair<bool, QString> &result : cl_fResultsOf(text))
            emit cl_sSonuc(result.first, result.second);
    }
    if (cl_oLoop)
        cl_oLoop->quit();
}

QList<QPair<bool, QString>> cl_CallApi::cl_fResultsOf(const QString &text)
{
    QList<QPair<bool, QString>> results;
    // The search goes on after a match, and the table decides the order: a text with "KYB 3"
    // before "KYB 2" still gives the "KYB 2" result first.
    for (const ResultCode &result : kResults)
        if (text.contains(QLatin1String(result.code)))
            results.append({result.ok, QCoreApplication::translate("lumera::cl_CallApi", result.text)});
    return results;
}

void cl_CallApi::uploadProgress(qint64, qint64) {}

// Errors are judged in PostFinished, which looks at error() once the reply has finished.
void cl_CallApi::onError(QNetworkReply::NetworkError) {}

bool cl_CallApi::event(QEvent *event)
{
    // deleteLater() arrives as this event. Letting it through during a post would destroy the
    // object while cl_fPost is still running in it, so the request is only noted and cl_fPost
    // repeats it at its end.
    if (event->type() == QEvent::DeferredDelete && cl_vPosting) {
        cl_vDeleteWhenDone = true;
        return true;
    }
    return QObject::event(event);
}

} // namespace lumera
