#pragma once

#include <QDateTime>
#include <QObject>
#include <QPair>
#include <QList>
#include <QString>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace lumera {

// Asks the version service whether a message about the installed version is
// waiting (cl_fVersiyonSor), then for announcements (cl_fAnonsSor). Each
// request is guarded by a 3000 ms time-out. A version reply is 6 hexadecimal
// digits of time code, 6 of check code, then the message (UTF-8):
//
//   time code  = the reply's UTC time of day in seconds;
//   check code = cl_fCheckValue() of the UTC date and time to the minute.
//
// The reply counts only when its check code matches the current or the
// previous minute; its age (now minus time code) then gives the code "1"
// (below 60 s) or "0". Anything else, and silence, gives "-1". The object
// deletes itself (later) after the announcement reply or a time-out.
//
// The service's address is a setting (AppSettings); without one nothing is
// sent and the version request ends as a time-out would.
class _cl_versionoku : public QObject
{
    Q_OBJECT

public:
    explicit _cl_versionoku(QObject *parent = nullptr);

    void cl_fVersiyonSor(const QString &language, const QString &version);
    void cl_fAnonsSor(const QString &language, const QString &version);
    // The installation id: a UUID made once and kept in the settings ("PId").
    static QString cl_fKullaniciId();
    // "Türkçe" -> "tr", "English" -> "en", any other name unchanged.
    static QString cl_fLanguageCode(const QString &language);
    // The 24-bit check value of a UTC moment (its minute, hour, day, month
    // and year), which the service puts in its reply.
    static quint32 cl_fCheckValue(const QDateTime &utc);
    // What a version reply says at UTC time `now`: the code ("1", "0" or
    // "-1") and the message to show.
    static QPair<QString, QString> cl_fReadVersionReply(const QByteArray &body, const QDateTime &now);

    QString cl_vBaseAddress;              // the service; from the settings at construction
    std::function<QDateTime()> cl_vClock; // the current UTC time
    QTimer *cl_fTimer() const { return cl_oTimer; }
    QString cl_fMode() const { return cl_vMode; }

signals:
    void cl_sServerCevap(QString code, QString html);
    void cl_sServerAnonsCevap(QString text);

public slots:
    void syncRequestFinished(QNetworkReply *reply);
    void cl_fTimeOut();

private:
    void cl_fPost(const QString &url);
    void cl_fEnd();

    QNetworkAccessManager *cl_oManager = nullptr;
    QTimer *cl_oTimer = nullptr;
    QString cl_vMode;
    bool cl_vEnded = false;
};

} // namespace lumera
