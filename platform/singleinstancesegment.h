#pragma once

#include "platform/sharedmemory.h"

#include <QByteArray>
#include <QString>

namespace lumera {

// The single-instance segment: how a running LumeraDesk is found and handed a
// file to open. The main program and the launcher both use this class, and
// nothing else touches the segment.
//
// The segment is 512 bytes of shared memory under a fixed key. Its content is
// one string serialised the way a QDataStream (Qt_5_15, big-endian) writes a
// QString, starting at byte 0: a 32-bit byte count, then the UTF-16 code
// units (0xFFFFFFFF for a null string). "bos" means "nothing handed over";
// an empty string counts the same. A text fits when it has at most 254 code
// units (4 + 2 x 254 = 512); a longer one is refused, never cut short.
//
// Roles:
// - The owner (the running main program) calls create() once and keeps the
//   object for its whole life. create() leaves "bos" in the segment, so
//   nothing an earlier run left behind is taken for a hand-over. It then
//   polls take() (every 500 ms in the main window): take() returns the
//   handed-over text once and writes "bos" back, all under the segment's lock;
//   takeBlock() gives the raw 512 bytes instead, for a reader that wants the
//   stream itself. The owner lets go with release() or by being destroyed.
// - Everybody else (the launcher, a second start of the main program) asks
//   isRunning() and hands a path over with handOver(). Both work on a fresh
//   object per call and keep nothing open.
//
// Liveness: the owner holds a lock the kernel drops when its process dies.
// A segment without a live owner is stale: isRunning() and handOver() remove
// its name and report "no instance" (so a crashed main program never receives
// a file through its dead segment), and create() takes such a segment over
// and resets it (so a crash never blocks the next start). A short guard lock
// orders create, clean-up, hand-over and release, so exactly one process
// becomes the owner even when several start at once.
//
// Names: the key goes through the shared-memory layer's session name function
// (platform/shmname.h: "/lumera.<uid>.<key>.<display>", the display being
// $WAYLAND_DISPLAY, else $DISPLAY without its screen number, plus
// LUMERA_SHM_SUFFIX, which is empty in normal use and set by every test), mode
// 0600: one single instance per desktop session, so a start on another display
// of the same user (another login, a remote session) opens its own window
// instead of handing its file to a window nobody there sees, and no other
// account can read or plant a hand-over.
class SingleInstanceSegment
{
public:
    static constexpr int cl_vSize = 512;
    static constexpr int cl_vMaxLength = 254; // UTF-16 code units that fit

    enum class CreateResult {
        Created,        // this object is now the owner
        AlreadyRunning, // a live owner holds the segment
        Failed          // the OS refused (see errorString())
    };
    enum class HandOverResult {
        Delivered,         // the owner will find the text at its next take()
        NoInstance,        // nobody (alive) holds the segment: nothing written
        TooLong,           // the serialised text does not fit: nothing written
        NothingToHandOver, // an empty text is never handed over
        Failed             // the OS refused (see errorString())
    };

    static QString defaultKey();  // the main program's fixed key
    static QString emptyMarker(); // "bos"

    explicit SingleInstanceSegment(const QString &key = defaultKey());
    ~SingleInstanceSegment();
    SingleInstanceSegment(const SingleInstanceSegment &) = delete;
    SingleInstanceSegment &operator=(const SingleInstanceSegment &) = delete;

    // The system's name of the segment (the display and the suffix are read
    // at each call).
    QString osName() const { return SharedMemory::cl_fSystemName(cl_vKey, SharedMemory::Scope::Session); }
    QString errorString() const { return cl_vError; }

    // Owner side.
    CreateResult create();
    bool isOwner() const { return cl_vOwner; }
    void release();
    QByteArray takeBlock(); // the 512 bytes as they were; "bos" written back
    QString take();         // the handed-over text, or empty for none / "bos" / damage

    // Everybody else.
    bool isRunning();
    HandOverResult handOver(const QString &text);

    // The block form.
    static bool fits(const QString &text);
    static QByteArray serialise(const QString &text);    // empty when it does not fit
    static QString deserialise(const QByteArray &block); // null when damaged
    static bool isHandOver(const QString &text) { return !text.isEmpty() && text != emptyMarker(); }

private:
    CreateResult createOnce(bool &retry);
    void writeAtStart(SharedMemory &memory, const QByteArray &bytes, bool zeroRest);

    QString cl_vKey;
    SharedMemory cl_oMemory; // attached only while this object is the owner
    bool cl_vOwner = false;
    QString cl_vError;
};

} // namespace lumera
