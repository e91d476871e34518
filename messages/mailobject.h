#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

namespace lumera {

// The mail settings of one notification message page and the encoder of the
// relay's D1 field. The mail relay takes a message as three form fields: D1
// (the account settings and recipients, enciphered and base64-encoded), D2
// (the subject) and D3 (the text). The page stores the account part of these
// settings in its record; the subject, text and recipients are filled for
// each use (the test mail of the SMTP settings, the controller's request).
class cl_mailObject : public QObject
{
    Q_OBJECT

public:
    static constexpr int cl_cEmail = 1;
    static constexpr int cl_cTelegram = 4;
    // What ends every field of the composed text, the last one included.
    static const QString cl_cSeparator;

    explicit cl_mailObject(QObject *parent = nullptr);

    // The plain field text of a kind: 1 e-mail (server, user, password, port,
    // security, mode, recipients 1 to 5) or 4 Telegram (the constant
    // "TypeTlgram", the bot token, recipients 1 to 5).
    QString cl_fCompose(int kind) const;
    // D1: the composed text as Latin-1 bytes, enciphered with RC4 under the
    // relay key of the general settings, in base64; with `escape` "+" and "/"
    // become "%2B" and "%2F", as D1 stands in a form-encoded body.
    QString cl_fEncode(bool escape, int kind) const;
    // The same under the key of a reading of the relay setting (an empty
    // key: the shipped one).
    QString cl_fEncode(bool escape, int kind, const QString &relayKey) const;

    // The RC4 stream cipher: the key scheduled over a 256-byte state, the
    // keystream XORed onto the data. An empty key leaves the data unchanged.
    static QByteArray cl_fRc4(const QByteArray &key, const QByteArray &data);
    // Whether every character of the text has a Latin-1 byte, which the relay
    // fields carry; other characters would arrive as "?".
    static bool cl_fIsLatin1(const QString &text);

    bool cl_vUseKybServer = true;
    QString cl_vServer;
    QString cl_vPassword;
    QString cl_vUser;
    QString cl_vSender;
    qint32 cl_vPort = 465;
    qint32 cl_vSecurity = 1; // 0 none, 1 auto, 2 StartTLS, 3 SSL/TLS
    qint32 cl_vMode = 1;
    QString cl_vSubject;
    QString cl_vText;
    QStringList cl_vRecipients{QString(), QString(), QString(), QString(), QString()};
};

} // namespace lumera
