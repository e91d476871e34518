#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

class QEvent;
class QEventLoop;
class QNetworkAccessManager;
class QSslConfiguration;

namespace lumera {

class cl_mailObject;
struct _cl_relayReading;

// The program's own client of the mail relay: posts one message of a mail
// object (D1, D2, D3 as a multipart form) to "/sendmail" of the relay named
// in the general settings, waits for the reply in a nested event loop and
// reports every result code the reply holds, in the order of its table.
//
// The relay address carries its scheme; a bare host is taken as https, and
// nothing but http and https is used. Without an address nothing is sent.
// Certificates are checked by Qt against the system's authorities (or the
// configuration given to cl_fSetSslConfiguration).
//
// The owner may schedule the client for deletion while its loop runs (the
// test dialog does when the user cancels): the deletion waits until
// cl_fPost has returned.
class cl_CallApi : public QObject
{
    Q_OBJECT

public:
    // How long a request may go without progress before Qt ends it.
    static constexpr int cl_cTransferTimeoutMs = 30000;

    explicit cl_CallApi(cl_mailObject *mail);
    ~cl_CallApi() override;

    // The relay's "/sendmail" address as the general settings give it now;
    // invalid when no relay is set or its address cannot be used.
    static QUrl cl_fRelayUrl();
    // Why nothing goes to the relay while its address is missing, and where
    // the user sets it (the general settings file, which "Ayarlar" does not
    // show).
    static QString cl_fRelayMissingText();
    // The relay's host, with its port when the address names one: what the
    // "Host:" line of a request to the relay carries.
    static QString cl_fRelayHost();
    // The TLS configuration of every relay request (the system's by default).
    static void cl_fSetSslConfiguration(const QSslConfiguration &configuration);
    static void cl_fResetSslConfiguration();
    // What a relay's reply text says: for every result code it holds, in the
    // order of the codes' table, whether it means success and the text the
    // user is told.
    static QList<QPair<bool, QString>> cl_fResultsOf(const QString &text);

    // Sends the request to the relay of one reading of the setting (its
    // address and the key of D1), and returns when its reply has finished.
    // False when nothing could be sent (no relay address). Without a reading
    // the setting in effect now is read.
    bool cl_fPost(const _cl_relayReading &relay);
    bool cl_fPost();
    // Ends a running request at once; no result is reported for it.
    void cl_fAbort();
    bool cl_fIsPosting() const { return cl_vPosting; }

    cl_mailObject *cl_oMailObject;

signals:
    void cl_sSonuc(bool ok, QString text);

public slots:
    void PostFinished();
    void uploadProgress(qint64 sent, qint64 total);
    void onError(QNetworkReply::NetworkError code);

protected:
    bool event(QEvent *event) override;

private:
    QNetworkAccessManager *cl_oManager = nullptr;
    QPointer<QNetworkReply> cl_oReply;
    QEventLoop *cl_oLoop = nullptr;
    bool cl_vPosting = false;
    bool cl_vDeleteWhenDone = false;
};

} // namespace lumera
