/*
 * Puts together the C source text that sends one notification message. The channel and, for
 * channel 1, the cl_vUseKybServer flag choose between a service fragment and two serial ones. Each
 * fragment is a chain of named frames from one template resource, filled with the composer's
 * check, extra and body code and with texts escaped here. The header's byte count is worked out
 * apart from its text, so a change to the header layout has to be made in both.
 */
#include "messages/messagecode.h"

#include "core/logcategories.h"
#include "core/texttemplate.h"

#include <QDebug>
#include <QHash>
#include <QMap>

namespace lumera {

namespace {

const QChar kStx(2);
const QChar kEtx(3);

const QMap<QString, _cl_textTemplate> &frames()
{
    // The resource is read on the first call only, and a failed read is not tried again. The map
    // lives until the program ends, so callers may hold references into it.
    static const QMap<QString, _cl_textTemplate> sections = [] {
        QString text;
        if (!_cl_textTemplate::cl_fReadFile(QStringLiteral(":/messages/templates/messagecode.in"), &text))
            qCDebug(cl_vMessagesLog).noquote() << "message frames missing";
        return _cl_textTemplate::cl_fSections(text);
    }();
    return sections;
}

// A frame with its placeholders filled. The file's own line feeds only lay
// the frame out; the breaks of the fragment are its placeholders.
QString frame(const QString &name, QHash<QString, QString> values = {})
{
    // An unknown frame is logged and gives an empty text, so the fragment is still built, without
    // that part.
    const auto it = frames().constFind(name);
    if (it == frames().constEnd()) {
        qCDebug(cl_vMessagesLog).noquote() << "message frame missing:" << name;
        return QString();
    }
    _cl_textTemplate laid = *it;
    // This has to come before the fill: done afterwards it would also strip the line breaks of the
    // composer's code and of the LF and CRLF values. It works on a copy, so the cached frame keeps
    // its text.
    laid.cl_vText.remove(QLatin1Char('\n'));
    values.insert(QStringLiteral("LF"), QStringLiteral("\n"));
    values.insert(QStringLiteral("CRLF"), QStringLiteral("\r\n"));
    values.insert(QStringLiteral("STX"), QString(kStx));
    values.insert(QStringLiteral("ETX"), QString(kEtx));
    QStringList missing;
    const QString text = laid.cl_fFill(values, &missing);
    if (!missing.isEmpty())
        qCDebug(cl_vMessagesLog).noquote() << "message frame" << name << "lacks" << missing;
    return text;
}

QHash<QString, QString> composerCode(const _cl_messageCode::Input &input)
{
    return {{QStringLiteral("CHECK"), input.cl_vCheckCode},
            {QStringLiteral("EXTRA"), input.cl_vExtraCode},
            {QStringLiteral("BODY"), input.cl_vBodyCode}};
}

// The request of the serial routes up to the line before the send.
QString serialRequest(const _cl_messageCode::Input &input)
{
    QHash<QString, QString> values = composerCode(input);
    // The form passes two layers: its subject is percent-encoded for the form first, then the
    // whole text is escaped for the C source.
    values.insert(QStringLiteral("HOST"), _cl_messageCode::cl_fCLiteral(input.cl_vRelayHost));
    values.insert(QStringLiteral("FORM"),
                  _cl_messageCode::cl_fCLiteral(_cl_messageCode::cl_fFormText(input)));
    return frame(QStringLiteral("serial_request"), values);
}

} // namespace

// cl_fFragment spells out the same conditions itself, so the two have to change together. The flag
// matters for channel 1 alone.
bool _cl_messageCode::cl_fIsSerialRoute(int channel, bool useKybServer)
{
    return channel == 4 || (channel == 1 && !useKybServer);
}

QString _cl_messageCode::cl_fFragment(const Input &input)
{
    if (input.cl_vChannel == 1 && !input.cl_vUseKybServer)
        return cl_fSerialMailFragment(input);
    if (input.cl_vChannel == 4)
        return cl_fSerialTelegramFragment(input);
    return cl_fServiceFragment(input);
}

QString _cl_messageCode::cl_fCLiteral(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('"'))
            out += QStringLiteral("\\\"");
        else if (u < 0x20 || u == 0x7f)
            out += QLatin1Char('\\') + QString::number(u, 8).rightJustified(3, QLatin1Char('0'));
        else if (c == QLatin1Char('?') && i > 0 && text.at(i - 1) == QLatin1Char('?'))
            out += QStringLiteral("\\?"); // "??" would start a trigraph for a compiler that reads them
        else
            out += c;
    }
    return out;
}

// Encodes the Latin-1 bytes, not UTF-8, so "ü" becomes %FC. An ampersand becomes %26 and cannot
// end the form field early.
QString _cl_messageCode::cl_fFormValue(const QString &text)
{
    return QString::fromLatin1(text.toLatin1().toPercentEncoding());
}

QString _cl_messageCode::cl_fServiceHeader(const Input &input)
{
    QString header;
    switch (input.cl_vChannel) {
    case 0:
    case 1:
        header = input.cl_vChannel == 0 ? QStringLiteral("SMS") : QStringLiteral("EMAIL");
        header += kStx;
        // Empty slots are skipped without leaving a separator, so a recipient's place in the list
        // is not its slot number.
        for (int slot = 0; slot < 5; ++slot) {
            const QString recipient = input.cl_vRecipients.value(slot);
            if (!recipient.isEmpty())
                header += cl_fCLiteral(recipient) + kEtx;
        }
        // Written even when there are no recipients or no subject, so the header has three STX
        // marks in every case.
        header += kStx;
        if (!input.cl_vSubject.isEmpty())
            header += cl_fCLiteral(input.cl_vEncodedSubject);
        header += kStx;
        break;
    case 2:
        header = QStringLiteral("DBS") + kStx + cl_fCLiteral(input.cl_vRecipients.value(0)) + kStx +
                 cl_fCLiteral(input.cl_vRecipients.value(1)) + kStx;
        break;
    default:
        break;
    }
    return header;
}

// Counts the texts unescaped, because the C compiler turns each escape back into its byte. An SMS
// to one recipient of 10 ASCII characters without a subject takes 3 + 1 + 10 + 1 + 1 + 1 = 17
// bytes.
int _cl_messageCode::cl_fServiceHeaderBytes(const Input &input)
{
    switch (input.cl_vChannel) {
    case 0:
    case 1: {
        int bytes = 3 + (input.cl_vChannel == 1 ? 2 : 0) + 1;
        for (int slot = 0; slot < 5; ++slot) {
            const QString recipient = input.cl_vRecipients.value(slot);
            if (!recipient.isEmpty())
                bytes += recipient.toUtf8().size() + 1;
        }
        bytes += 1;
        if (!input.cl_vSubject.isEmpty())
            bytes += input.cl_vEncodedSubject.toUtf8().size();
        return bytes + 1;
    }
    case 2:
        return 3 + 1 + input.cl_vRecipients.value(0).toUtf8().size() + 1 +
               input.cl_vRecipients.value(1).toUtf8().size() + 1;
    default:
        return 0;
    }
}

// Ends with an open D3 field. Channel 4 sends a fixed "a" in place of the subject, and D1 goes in
// as given.
QString _cl_messageCode::cl_fFormText(const Input &input)
{
    const QString subject = input.cl_vChannel == 4 ? QStringLiteral("a") : cl_fFormValue(input.cl_vSubject);
    return QStringLiteral("D1=") + input.cl_vD1 + QLatin1Char('&') + QStringLiteral("D2=") + subject +
           QStringLiteral("&D3=");
}

QString _cl_messageCode::cl_fServiceFragment(const Input &input)
{
    // The header and the end marker go together; channel 3 gets the bare body between the opening
    // and sending frames.
    const bool header = input.cl_vChannel == 0 || input.cl_vChannel == 1 || input.cl_vChannel == 2;
    QString code = frame(QStringLiteral("service_open"));
    if (header)
        code +=
            frame(QStringLiteral("service_header"), {{QStringLiteral("HEADER"), cl_fServiceHeader(input)}});
    code += frame(QStringLiteral("service_body"), composerCode(input));
    if (header)
        code += frame(QStringLiteral("service_end_marker"));
    code += frame(QStringLiteral("service_send_open"));
    switch (input.cl_vChannel) {
    case 1:
        code += frame(QStringLiteral("send_email"));
        break;
    case 2:
        code += frame(QStringLiteral("send_database"));
        break;
    case 3:
        code += frame(QStringLiteral("send_printer"));
        break;
    default:
        break; // an SMS is built but not sent
    }
    return code + frame(QStringLiteral("service_close"));
}

QString _cl_messageCode::cl_fSerialMailFragment(const Input &input)
{
    return serialRequest(input) + frame(QStringLiteral("serial_mail_send"));
}

QString _cl_messageCode::cl_fSerialTelegramFragment(const Input &input)
{
    return frame(QStringLiteral("serial_telegram_open")) + serialRequest(input) +
           frame(QStringLiteral("serial_telegram_send"));
}

} // namespace lumera
