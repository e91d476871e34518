/*
 * Turns mail settings into the relay's enciphered field: the values are joined into one text,
 * taken as Latin-1 bytes, run through RC4 and written as base64. The two encoders differ only in
 * where the key comes from. Composing reads the object's current members, so callers fill
 * recipients and subject before encoding.
 */
#include "messages/mailobject.h"

#include "core/globalenv.h"
#include "messages/relaysetting.h"

namespace lumera {

const QString cl_mailObject::cl_cSeparator = QStringLiteral("~|~|");

cl_mailObject::cl_mailObject(QObject *parent) : QObject(parent) {}

QString cl_mailObject::cl_fCompose(int kind) const
{
    QStringList fields;
    if (kind == cl_cTelegram)
        fields << QStringLiteral("TypeTlgram") << cl_vSubject;
    else
        fields << cl_vServer << cl_vUser << cl_vPassword << QString::number(cl_vPort)
               << QString::number(cl_vSecurity) << QString::number(cl_vMode);
    // Five slots are written even when the list is shorter, value() giving an empty string, so
    // positions stay fixed: Telegram has 2 + 5 = 7 fields, e-mail 6 + 5 = 11.
    for (int slot = 0; slot < 5; ++slot)
        fields << cl_vRecipients.value(slot);
    QString text;
    for (const QString &field : qAsConst(fields))
        text += field + cl_cSeparator;
    return text;
}

QString cl_mailObject::cl_fEncode(bool escape, int kind) const
{
    return cl_fEncode(escape, kind, _cl_relaySetting::cl_fRead().cl_vKey);
}

QString cl_mailObject::cl_fEncode(bool escape, int kind, const QString &relayKey) const
{
    const QString key =
        relayKey.isEmpty() ? QString::fromLatin1(_cl_globalEnv::cl_cDefaultMailRelayKey) : relayKey;
    const QByteArray enciphered = cl_fRc4(key.toLatin1(), cl_fCompose(kind).toLatin1());
    QString text = QString::fromLatin1(enciphered.toBase64());
    if (escape) {
        text.replace(QLatin1Char('+'), QStringLiteral("%2B"));
        text.replace(QLatin1Char('/'), QStringLiteral("%2F"));
    }
    return text;
}

QByteArray cl_mailObject::cl_fRc4(const QByteArray &key, const QByteArray &data)
{
    if (key.isEmpty())
        return data;
    unsigned char state[256];
    for (int i = 0; i < 256; ++i)
        state[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        // The key repeats over the 256 steps: with a 5-byte key, step 7 uses byte 2.
        j = (j + state[i] + static_cast<unsigned char>(key.at(i % key.size()))) & 0xff;
        std::swap(state[i], state[j]);
    }
    QByteArray out = data;
    for (int n = 0, i = 0, j = 0; n < out.size(); ++n) {
        i = (i + 1) & 0xff;
        j = (j + state[i]) & 0xff;
        std::swap(state[i], state[j]);
        // XOR undoes itself, so a second run under the same key restores the data.
        out[n] = static_cast<char>(out.at(n) ^ state[(state[i] + state[j]) & 0xff]);
    }
    return out;
}

bool cl_mailObject::cl_fIsLatin1(const QString &text)
{
    // "ü" (U+00FC) passes, "ş" (U+015F) does not.
    for (const QChar c : text)
        if (c.unicode() > 0xff)
            return false;
    return true;
}

} // namespace lumera
