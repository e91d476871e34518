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
//
// Qt opens the store's file by its name and reads it whole. Before any
// opening the name is looked at: one that stands for no regular file (a
// named pipe would hold the program before its window for ever, a link to
// /dev/zero give bytes without end, a folder) or for a file beyond the
// store's bound is put aside whole into "replaced/<time>/" beside it, and a
// fresh store takes its place; where it cannot be moved, this run keeps its
// settings in a store of its own that goes with it. Each such step is
// announced (cl_sPutAside) and kept until the window takes it.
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

    // The most bytes the store's file may hold: far above what the program
    // keeps in it (a few kilobytes), far below what would hold a start up.
    static constexpr qint64 cl_cBound = 1024 * 1024;

    // A file of the store that was no file to read, put aside.
    struct PutAside
    {
        QString cl_vFile;       // the file as the store names it
        QString cl_vKeptAt;     // where it lies now; empty when it could not be moved
        QString cl_vReason;     // why it was no file to read; empty for one beyond the bound
        qint64 cl_vSize = 0;    // the size of one beyond the bound
        QString cl_vMoveError;  // the system's reason why it could not be moved: this run then keeps
                                // its settings in a store of its own, which goes with it
    };

    // The store, for reading and writing; the value changes are written when
    // the object goes or sync() is called.
    static Settings cl_fOpen();
    // The files of the store put aside since the last call, after the
    // store's file has been looked at once more.
    static QList<PutAside> cl_fTakePutAside();
    // The store's file as this run opens it.
    static QString cl_fPath();
    // For a program without a window to tell it in (the launcher, which
    // starts LumeraDesk): a file of the store that is no file to read is
    // left where it is, for LumeraDesk to put aside and tell; this run keeps
    // its settings in a store of its own.
    static void cl_fLeaveUnreadFilesInPlace();
    // The system's reason why the last write of the store failed; empty when
    // the last write went through.
    static QString cl_fLastError();
    // The instance whose signal tells of failed writes.
    static SettingsStore *cl_fInstance();

signals:
    // A write of the store did not go through; `reason` in the system's words.
    void cl_sWriteFailed(const QString &reason);
    // A file of the store was put aside (cl_fTakePutAside() tells which).
    void cl_sPutAside();

private:
    SettingsStore() = default;

    static QSettings::Format cl_fFormat();
    // The store's file, once every file of the store Qt is about to open
    // has been found one to read or put aside.
    static QString cl_fAdmittedPath();
};

} // namespace lumera
