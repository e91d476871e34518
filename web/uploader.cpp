/*
 * Posts an export to the portal, one blocking request after another. cl_fUploadAll checks the
 * account, sends init and then the queued files, and stops at the first result text that is not
 * empty. Each post goes through cl_fRequest, which fetches the upload page, lets upload1Finished
 * take the form token from it, then builds and posts the form, while uploadFinished turns the
 * answer into cl_vResult. The slots hand their findings to the waiting call through shared members
 * and wake it through cl_oLoop, so requests must not overlap.
 */
#include "web/uploader.h"

#include "core/boundedfile.h"
#include "core/logcategories.h"
#include "platform/singlesendbody.h"
#include "web/portalanswer.h"
#include "web/websettings.h"

#include <QDateTime>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMetaEnum>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

namespace lumera {

namespace {

bool isLatin1(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xff)
            return false;
    }
    return true;
}

QHttpPart textPart(const QByteArray &disposition, const QString &value)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", disposition);
    part.setBody(value.toLatin1());
    return part;
}

} // namespace

cl_cUploader::cl_cUploader(QObject *parent)
    : QObject(parent), cl_vPortalAddress(WebSettings::cl_fPortalAddress()),
      cl_vTimeoutMs(WebSettings::cl_fTransferTimeoutMs()),
      cl_vSslConfiguration(QSslConfiguration::defaultConfiguration()),
      cl_vClock([] { return QDateTime::currentMSecsSinceEpoch(); })
{}

void cl_cUploader::cl_fAddFile(const QString &role, const QString &path, bool mainPage)
{
    cl_vFiles.append(Entry{path, role, mainPage});
}

QString cl_cUploader::cl_fMakeFormToken() const
{
    // The mask keeps the low 44 bits, which is exactly 11 hexadecimal digits, and smaller values
    // are padded with zeros: 1700000000000 gives 18bcfe56800.
    return QStringLiteral("%1").arg(quint64(cl_vClock()) & 0xfffffffffffULL, 11, 16, QLatin1Char('0'));
}

QString cl_cUploader::cl_fHeaderFileName(const QString &name)
{
    QString out;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f || u > 0xff || u == '"' || u == '\\' || u == '/')
            out += QLatin1Char('_');
        else
            out += c;
    }
    return out;
}

QString cl_cUploader::cl_fCheckAccount() const
{
    const QUrl portal(cl_vPortalAddress);
    // The host is checked separately because QUrl accepts a bare word such as "portal" as a valid
    // relative address.
    if (cl_vPortalAddress.isEmpty() || !portal.isValid() || portal.host().isEmpty())
        return tr("Portal adresi ayarlanmamış! Adres, program ayarları dosyasının [web] bölümüne "
                  "\"portal=https://...\" satırı olarak yazılır: %1")
            .arg(WebSettings::cl_fStoreFile());
    if (portal.scheme() != QLatin1String("https"))
        return tr("Portal adresi https ile başlamalıdır!");
    // The portal takes the account as Latin-1 text: other letters would
    // arrive as "?" and the login fail.
    if (!isLatin1(cl_vPortalUser) || !isLatin1(cl_vPortalPassword) || !isLatin1(cl_vPortalProjectKey))
        return tr("Portal kullanıcı adı, şifre ve proje anahtarı yalnız Latin-1 harfleri içerebilir!");
    return QString();
}

void cl_cUploader::cl_fUploadAll()
{
    QString result = cl_fCheckAccount();
    if (result.isEmpty())
        result = cl_fSendCommand(QStringLiteral("init"));
    if (!result.isEmpty()) {
        emit cl_sAllFilesUploadError(result);
        return;
    }
    // The init command counts as one step beside the files: with three files the total is 4 and
    // the messages go 25, 50, 75, 100; with two, integer division gives 33, 66, 100.
    const int total = cl_vFiles.size() + 1;
    const QString done = tr(" yüklendi.");
    emit cl_sProsesMesaj(QLatin1Char('%') + QString::number(100 / total) + done);
    // A copy, since the nested event loop of a request can run code that adds to cl_vFiles; the
    // list walked here stays unchanged.
    const QList<Entry> files = cl_vFiles;
    for (int k = 1; k <= files.size(); ++k) {
        const Entry &file = files.at(k - 1);
        result = cl_fSendFile(file.cl_vPath, file.cl_vRole, file.cl_vMainPage);
        if (!result.isEmpty()) {
            emit cl_sAllFilesUploadError(result);
            return;
        }
        emit cl_sProsesMesaj(QLatin1Char('%') + QString::number(100 * (k + 1) / total) + done);
    }
    emit cl_sAllFilesUploaded();
}

QString cl_cUploader::cl_fSendCommand(const QString &command)
{
    return cl_fRequest(command, nullptr);
}

QString cl_cUploader::cl_fSendFile(const QString &path, const QString &role, bool mainPage)
{
    const Entry file{path, role, mainPage};
    return cl_fRequest(QString(), &file);
}

QString cl_cUploader::cl_fRequest(const QString &command, const Entry *file)
{
    // Repeated here because cl_fSendCommand and cl_fSendFile can be called on their own.
    const QString refused = cl_fCheckAccount();
    if (!refused.isEmpty())
        return refused;
    const QString timeCheck = cl_fMakeFormToken();
    QNetworkAccessManager client;
    QEventLoop loop;
    // The slots quit the loop through this pointer. It points to a local, so each return from here
    // on clears it first.
    cl_oLoop = &loop;
    QNetworkRequest request(QUrl(cl_vPortalAddress + QStringLiteral("/upload")));
    request.setSslConfiguration(cl_vSslConfiguration);
    request.setTransferTimeout(cl_vTimeoutMs);

    // The upload page gives the form token.
    cl_vTokenComplete = true;
    cl_oReply = client.get(request);
    connect(cl_oReply.data(), &QNetworkReply::finished, this, &cl_cUploader::upload1Finished);
    loop.exec();
    // False only when the page arrived with too few pieces: the flag was preset to true and a
    // failed transfer leaves it so, which lets that case go on to the post with the token already
    // held.
    if (!cl_vTokenComplete) {
        cl_oLoop = nullptr;
        return tr("Server yükleme sayfası beklenen biçimde değil!");
    }

    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // The portal acts on every post it takes (a file, a command): a post it
    // may already have taken is not sent again by the network layer.
    QHttpPart token = textPart("form-data; name=\"_token\" ", QString());
    SingleSendBody::cl_fSetBody(token, cl_vFormToken.toLatin1(), form);
    form->append(token);
    form->append(textPart("form-data; name=\"_lmdtoken\" ", timeCheck));
    form->append(textPart("form-data; name=\"title\"", QStringLiteral("test6")));
    if (file) {
        // A file the export wrote, sent only as a regular file within a
        // page file's bound.
        BoundedFile opened;
        if (!opened.cl_fOpen(file->cl_vPath, BoundedFile::Kind::PageAsset)) {
            // The form has no parent until the post exists, so it must be deleted by hand here.
            delete form;
            cl_oLoop = nullptr;
            return tr("Yüklenecek dosya okunamadı!") + QLatin1Char(' ') +
                   QFileInfo(file->cl_vPath).fileName() + QStringLiteral(" (") + opened.cl_fReason() +
                   QLatin1Char(')');
        }
        QFile *content = opened.cl_fRelease();
        // setBodyDevice neither copies the file nor owns it, and the file is read while the post
        // runs. The form owns it and later the reply owns the form, so both last until the
        // transfer is over.
        content->setParent(form);
        QHttpPart filePart;
        const QString name = cl_fHeaderFileName(QFileInfo(file->cl_vPath).fileName());
        filePart.setRawHeader("Content-Disposition",
                              "form-data; type=\"file\" ; name=\"preview_file\"; filename=\"" +
                                  name.toLatin1() + '"');
        filePart.setRawHeader("Content-Type",
                              QMimeDatabase().mimeTypeForFile(file->cl_vPath).name().toLatin1());
        filePart.setBodyDevice(content);
        form->append(filePart);
    }
    form->append(textPart("form-data; name=\"usrname\"", cl_vPortalUser));
    form->append(textPart("form-data; name=\"pswrd\"", cl_vPortalPassword));
    form->append(textPart("form-data; name=\"projekey\"", cl_vPortalProjectKey));
    if (file) {
        form->append(textPart("form-data; name=\"fileorjname\"", file->cl_vRole));
        form->append(textPart("form-data; name=\"fileanasayfa\"",
                              file->cl_vMainPage ? QStringLiteral("1") : QStringLiteral("0")));
    } else {
        form->append(textPart("form-data; name=\"command\" ", command));
    }

    // Reset before the post: uploadFinished reads these, and an error flag left from an earlier
    // request would turn this one into a failure.
    cl_vResult.clear();
    cl_vCommandPost = !file;
    cl_vTransferError = false;
    cl_oReply = client.post(request, form);
    form->setParent(cl_oReply.data());
    connect(cl_oReply.data(), &QNetworkReply::uploadProgress, this, &cl_cUploader::uploadProgress);
    connect(cl_oReply.data(), &QNetworkReply::errorOccurred, this, &cl_cUploader::onError);
    connect(cl_oReply.data(), &QNetworkReply::finished, this, &cl_cUploader::uploadFinished);
    loop.exec();
    cl_oLoop = nullptr;
    return cl_vResult;
}

void cl_cUploader::upload1Finished()
{
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (reply && reply->error() == QNetworkReply::NoError && reply->isOpen()) {
        bool complete = false;
        cl_vFormToken = portalanswer::formToken(reply->readAll(), &complete);
        cl_vTokenComplete = complete;
    }
    // A failed page leaves the token as it was; the post's answer decides.
    if (reply)
        reply->deleteLater();
    if (cl_oLoop)
        cl_oLoop->quit();
}

void cl_cUploader::uploadFinished()
{
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    // An aborted transfer, as after a time-out, can leave the reply closed; the body is then taken
    // as empty.
    const QByteArray body = reply && reply->isOpen() ? reply->readAll() : QByteArray();
    qCDebug(cl_vWebLog).noquote() << QStringLiteral("upldata:") << QString::fromUtf8(body);
    const bool failed = cl_vTransferError || !reply || reply->error() != QNetworkReply::NoError;
    cl_vResult = portalanswer::postResult(body, failed, cl_vCommandPost);
    // These signals only inform listeners; cl_fUploadAll goes by cl_vResult. The word initok is
    // looked for first, so an answer with both words gives cl_sinitOK alone.
    if (!failed) {
        if (body.contains("initok"))
            emit cl_sinitOK();
        else if (body.contains("uploadok"))
            emit cl_sUploadSuceess();
    }
    if (reply)
        reply->deleteLater();
    if (cl_oLoop)
        cl_oLoop->quit();
}

void cl_cUploader::onError(QNetworkReply::NetworkError err)
{
    // errorOccurred comes ahead of finished, so uploadFinished finds the flag set.
    cl_vTransferError = true;
    cl_vResult = tr("Dosya yükleme hatası");
    qCDebug(cl_vWebLog).noquote() << QString::fromLatin1(
        QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(err));
}

void cl_cUploader::uploadProgress(qlonglong a, qlonglong b)
{
    // Qt gives -1 as the total while it is unknown, and that is passed on; only a total of 0 is
    // held back, so a receiver may divide by b but must expect a negative one.
    if (b != 0)
        emit cl_sUploadProcess(a, b);
}

} // namespace lumera
