#pragma once

#include <QString>
#include <QStringList>

namespace lumera {

// The C fragment of a notification message page: the controller code that
// builds the message in the program's buffer `mesaj` and hands it over, by
// route. The service route gives it to the remote-service driver (SMS,
// e-mail through the maker's service, database) or prints it on the serial
// printer; the serial routes (e-mail through the user's own account,
// Telegram) write an HTTP request to the mail relay and send it over the
// serial line. The frames are the named templates of
// templates/messagecode.in; every text of the user goes into its C literal
// escaped (backslash, quote, control characters), so that it can neither end
// the literal nor break the line.
class _cl_messageCode
{
public:
    // What a page gives for its fragment.
    struct Input
    {
        int cl_vChannel = 1;        // 0 SMS, 1 e-mail, 2 database, 3 printer, 4 Telegram
        QStringList cl_vRecipients; // slots 1 to 5
        QString cl_vSubject;        // as typed
        QString cl_vEncodedSubject; // percent-encoded for the service header
        bool cl_vUseKybServer = true;
        QString cl_vD1;        // the relay field, escaped for a form (serial routes)
        QString cl_vRelayHost; // the "Host:" line's host (serial routes)
        QString cl_vCheckCode;
        QString cl_vExtraCode;
        QString cl_vBodyCode;
    };

    // Run-time bytes of the serial routes' request head (up to the form
    // fields) besides the host's own.
    static constexpr int cl_cRequestHeadBytes = 178;
    // The largest body (form fields and text) the three-digit length field
    // of the request can state.
    static constexpr int cl_cMaxRequestBody = 999;

    // Whether the page goes through the serial routes (own account e-mail or
    // Telegram).
    static bool cl_fIsSerialRoute(int channel, bool useKybServer);
    static QString cl_fFragment(const Input &input);
    static QString cl_fServiceFragment(const Input &input);
    static QString cl_fSerialMailFragment(const Input &input);
    static QString cl_fSerialTelegramFragment(const Input &input);

    // The header of the service route as it stands between the quotes of its
    // literal: "SMS"/"EMAIL" with the recipients and the subject, "DBS" with
    // the tag and the PLC id; nothing for the printer.
    static QString cl_fServiceHeader(const Input &input);
    // Its length in bytes at run time.
    static int cl_fServiceHeaderBytes(const Input &input);
    // The form text of the serial routes: D1, D2 and the start of D3.
    static QString cl_fFormText(const Input &input);
    // A text as it goes between the quotes of a C literal.
    static QString cl_fCLiteral(const QString &text);
    // A form value: the Latin-1 bytes, every one but letters, digits and
    // "-._~" as "%" and two upper-case hexadecimal digits.
    static QString cl_fFormValue(const QString &text);
};

} // namespace lumera
