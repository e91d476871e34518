#pragma once

#include <QString>
#include <QUrl>

namespace lumera {

// One reading of the mail relay setting: its address and key as they stood
// at one moment. A build takes one at its start and decides and writes
// everything about the relay from it (its note that no relay is set, the
// messages' request and buffer checks, the buffer it declares, the "Host:"
// line and the D1 field of the code), and a test mail takes one for its
// address and its D1: a settings file changed in between never puts one
// value into a check and another into what is made.
struct _cl_relayReading
{
    QString cl_vAddress; // trimmed; empty while none is set
    QString cl_vKey;     // the key D1 is enciphered with; never empty

    // The relay's address as it is used: a bare host is https, only http
    // and https are taken; invalid when none is set or it cannot be used.
    QUrl cl_fBase() const;
    bool cl_fIsSet() const { return cl_fBase().isValid(); }
    // Its "/sendmail" address; invalid as cl_fBase is.
    QUrl cl_fSendUrl() const;
    // Its host, with its port when the address names one: what the "Host:"
    // line of a request to the relay carries; empty as cl_fBase is invalid.
    QString cl_fHost() const;
};

// The mail relay's address and key as the general settings file gives them.
// The program reads the file once at its start; the relay is not shown by
// "Ayarlar", so a user sets it by editing the file while the program runs.
// Every use of the relay asks cl_fRefresh() first, which reads the file's
// <MailRelay> element again when the file changed since it was last read,
// so a changed address is used without a restart. Values set otherwise (not
// through the file) stay until the file's own relay setting changes.
class _cl_relaySetting
{
public:
    // What the settings file's <MailRelay> element says (an empty key keeps
    // the shipped one), taken as the program's relay setting; `path` is the
    // file it was read from, whose state is remembered.
    static void cl_fTake(const QString &path, const QString &address, const QString &key);
    // Reads the relay setting again when the file read last has changed.
    static void cl_fRefresh();
    // The relay setting in effect now (the file read again first when it
    // changed): one reading, for everything one use of the relay decides.
    static _cl_relayReading cl_fRead();
};

} // namespace lumera
