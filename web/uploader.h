#pragma once

#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>

#include <functional>

class QEventLoop;
class QNetworkAccessManager;

namespace lumera {

// Sends the files of a portal export to the portal's upload page: announces
// the upload with the command "init", then posts every queued file as an HTML
// form, and tells progress and outcome by signals. Every request fetches the
// upload page first for its form token, then posts through the same client
// (so the portal's cookies go with the post), each awaited in a nested event
// loop. Qt's certificate checks stay on; every request gets the transfer
// time-out of the settings, so a silent portal ends as a failure. A post
// counts as sent only when the portal acknowledges it.
class cl_cUploader : public QObject
{
    Q_OBJECT

public:
    struct Entry
    {
        QString cl_vPath;
        QString cl_vRole;
        bool cl_vMainPage = false;
    };

    // Takes the portal address and the time-out from the settings.
    explicit cl_cUploader(QObject *parent = nullptr);

    void cl_fAddFile(const QString &role, const QString &path, bool mainPage);
    // Sends "init" and then every queued file; ends with cl_sAllFilesUploaded
    // or with cl_sAllFilesUploadError at the first failure.
    void cl_fUploadAll();
    // One command post and one file post: an empty text when the portal took
    // it, else the message.
    QString cl_fSendCommand(const QString &command);
    QString cl_fSendFile(const QString &path, const QString &role, bool mainPage);
    // The time check text of a request: the milliseconds since the epoch as
    // 11 lower-case hexadecimal digits.
    QString cl_fMakeFormToken() const;
    // A file name as it may stand in the quoted filename of a part header.
    static QString cl_fHeaderFileName(const QString &name);

    QString cl_vPortalUser;
    QString cl_vPortalPassword;
    QString cl_vPortalProjectKey;
    QList<Entry> cl_vFiles;
    QString cl_vFormToken;
    QString cl_vResult;
    // The portal (scheme and host) and the time a request may stay silent.
    QString cl_vPortalAddress;
    int cl_vTimeoutMs = 30000;
    // The TLS settings of every request (the system's certificates unless a
    // caller trusts others).
    QSslConfiguration cl_vSslConfiguration;
    // Milliseconds since the epoch, for the time check text.
    std::function<qint64()> cl_vClock;

signals:
    void cl_sProsesMesaj(QString mesaj);
    void cl_sAllFilesUploaded();
    void cl_sAllFilesUploadError(QString mesaj);
    void cl_sinitOK();
    void cl_sUploadSuceess();
    void cl_sUploadProcess(qlonglong yuklenen, qlonglong toplam);

public slots:
    void upload1Finished();
    void uploadFinished();
    void onError(QNetworkReply::NetworkError err);
    void uploadProgress(qlonglong a, qlonglong b);

private:
    // The account and the address checked before anything is sent; an empty
    // text when they may be used, else the message.
    QString cl_fCheckAccount() const;
    QString cl_fRequest(const QString &command, const Entry *file);

    QPointer<QNetworkReply> cl_oReply;
    QEventLoop *cl_oLoop = nullptr;
    bool cl_vTokenComplete = false;
    bool cl_vCommandPost = false;
    bool cl_vTransferError = false;
};

} // namespace lumera
