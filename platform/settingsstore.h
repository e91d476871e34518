#pragma once

#include <QObject>
#include <QSettings>
#include <QString>

#include <functional>

namespace lumera {

// The user's application settings (organisation "KYB", application "Suite":
// the installation id, the palette's place, the service and portal
// addresses, the link's settings) in the INI file Qt keeps for them. Qt's own
// writer streams into a save file whose commit flushes the last buffered
// bytes without looking at the result, so on a full disk a store above a few
// kilobytes was put in place cut short and reported written. Here Qt still
// reads the file and makes the text, byte for byte its INI format, but the
// text is made whole first, in a file of its own that is checked, and only
// then written into the store's save file, flushed and synced with every
// step checked; a write that fails leaves the old file as it was (Qt then
// drops its save file and the settings' status is AccessError). Each failed
// write is announced by the one instance's cl_sWriteFailed, on the thread
// that wrote, so that the window the user sees can say so: a failure of the
// store's writer, and as well a write Qt refuses before asking the writer
// (its lock file cannot be made, the file cannot be opened for writing) or
// whose save file cannot take the store's place after it. A write killed on
// its way leaves nothing for good: the next write removes the save file Qt
// had to name where the file system makes no unnamed ones
// ("Suite.conf.XXXXXX") and the folder the text was made in.
class SettingsStore : public QObject
{
    Q_OBJECT

public:
    // The store open for reading and writing. Its changes are written when
    // the object goes, when sync() is called and from the event loop, as
    // with any QSettings; each of these writes is watched, so that one that
    // Qt refuses on its own is told like one the writer refuses.
    class Settings : public QSettings
    {
    public:
        Settings();
        ~Settings() override;
        Settings(const Settings &) = delete;
        Settings &operator=(const Settings &) = delete;

        // Writes the changes now (QSettings::sync() watched; call this one).
        void sync();

    protected:
        bool event(QEvent *event) override;

    private:
        // Runs one of Qt's writes of this object and tells a failure that
        // the store's writer did not tell. `changesWaiting`: the object had
        // changes of its own to write.
        void cl_fWatched(const std::function<void()> &write, bool changesWaiting);

        // Set when Qt's request to write the changes has been handled.
        bool cl_vChangesWritten = false;
    };

    // The store, for reading and writing; the value changes are written when
    // the object goes or sync() is called.
    static Settings cl_fOpen();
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
