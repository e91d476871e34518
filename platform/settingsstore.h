#pragma once

#include <QObject>
#include <QSettings>
#include <QString>

namespace lumera {

// The user's application settings (organisation "KYB", application "Suite":
// the installation id, the palette's place, the service and portal
// addresses, the link's settings) in the INI file Qt keeps for them. Qt's own
// writer streams into a save file whose commit flushes the last buffered
// bytes without looking at the result, so on a full disk a store above a few
// kilobytes was put in place cut short and reported written. Here Qt still
// reads the file and makes the text, byte for byte its INI format, but the
// text is made whole first, in a temporary file that is checked, and only
// then written into the store's save file, flushed and synced with every
// step checked; a write that fails leaves the old file as it was (Qt then
// drops its save file and the settings' status is AccessError). Each failed
// write is announced by the one instance's cl_sWriteFailed, on the thread
// that wrote, so that the window the user sees can say so.
class SettingsStore : public QObject
{
    Q_OBJECT

public:
    // The store, for reading and writing; the value changes are written when
    // the object goes or sync() is called.
    static QSettings cl_fOpen();
    // The system's reason why the last write of the store failed; empty when
    // the last write went through.
    static QString cl_fLastError();
    // The instance whose signal tells of failed writes.
    static SettingsStore *cl_fInstance();

signals:
    // A write of the store did not go through; `reason` in the system's words.
    void cl_sWriteFailed(const QString &reason);

private:
    SettingsStore() = default;

    static QSettings::Format cl_fFormat();
};

} // namespace lumera
