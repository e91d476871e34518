#pragma once

#include <QString>

namespace lumera {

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
};

} // namespace lumera
