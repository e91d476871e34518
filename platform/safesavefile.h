#pragma once

#include "platform/heldtemporary.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QString>

namespace lumera {

// Writes a file whole or not at all, for every writer of the program that
// replaces a file: the bytes go to a temporary file beside the target, which
// takes the target's name only when every byte is known to have reached it.
// Qt's QSaveFile is not enough: its commit() writes out the buffered tail
// without looking at the result, and a write that the disk takes only in
// part returns a short count without an error, so on a full disk it puts a
// truncated file in place of the old one and reports success; and where the
// file system needs a name for its temporary file (a network share, a FAT
// stick), a writer killed on the way leaves that file for good. Here every
// write goes through a device that checks it took every byte, the tail is
// flushed and checked before the commit, and the commit's own outcome after
// it; on any failure the old file stays as it was, the temporary file is
// removed and cl_fErrorString() tells why. The temporary file is a held one
// (HeldTemporary): made without a name where the file system can, so that a
// killed writer leaves nothing, and else under the held temporaries' form,
// which the next write of the same file clears. As with QSaveFile, a link is
// written through to the file it points to (LandingPlace, the rule of every
// writer), and a replaced file keeps its mode. A file of its own (a copy
// kept under a free name) is written with Placing::OnlyWhereFree: it takes
// the name only where nothing has it at that moment, and else fails with
// cl_fNameTaken() set; with Placing::OverOwn it replaces only the writer's
// own earlier file (cl_fSetOwn), checked on the very file the rename takes
// away.
class SafeSaveFile
{
    Q_DECLARE_TR_FUNCTIONS(lumera::SafeSaveFile)

public:
    using Placing = HeldTemporary::Placing;
    explicit SafeSaveFile(const QString &path, Placing placing = Placing::Replace);
    SafeSaveFile(const SafeSaveFile &) = delete;
    SafeSaveFile &operator=(const SafeSaveFile &) = delete;

    // Opens the temporary file for writing (QIODevice::Text may be added).
    // Given permissions are the temporary file's before any byte is written,
    // and so the file's in place (else a new file gets the usual ones and a
    // replaced file keeps its own).
    bool cl_fOpen(QIODevice::OpenMode mode = QIODevice::WriteOnly,
                  QFileDevice::Permissions permissions = QFileDevice::Permissions());
    // What the writer writes into, or streams over; open after cl_fOpen().
    // A write that the file does not take whole fails (returns -1).
    QIODevice *cl_fDevice() { return &cl_vChecked; }

    // Puts the written file in place of the target; false when any byte did
    // not reach the disk or the file could not take the target's name.
    bool cl_fCommit();
    // Drops what was written: the target stays as it was. `reason` becomes
    // the error text when it is not empty (a writer's own failure).
    void cl_fCancel(const QString &reason = QString());

    // With Placing::OverOwn: what tells the writer's own file, the only one
    // the write replaces (else it takes the name only where it is free).
    void cl_fSetOwn(const HeldTemporary::Own &own) { cl_vOwn = own; }

    QString cl_fErrorString() const { return cl_vError; }
    QString cl_fFileName() const { return cl_vPath; }
    // Whether an OnlyWhereFree write failed because the name was taken.
    bool cl_fNameTaken() const { return cl_vNameTaken; }

    // `bytes` as the whole file at `path`, or the file left as it was; the
    // reason of a failure goes to `error` when given. Permissions, when
    // given, are the file's from its first byte (as cl_fOpen takes them).
    // With OnlyWhereFree, `taken` tells a failure because the name was taken.
    static bool cl_fWriteWhole(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                               QFileDevice::Permissions permissions = QFileDevice::Permissions(),
                               Placing placing = Placing::Replace, bool *taken = nullptr);

    // A copy of `source` as the whole file at `target`, or the target left
    // as it was: it gets the source's mode, as QFile::copy gives it (where
    // the file system keeps modes), and is its owner's alone until then.
    static bool cl_fCopy(const QString &source, const QString &target, QString *error = nullptr,
                         Placing placing = Placing::Replace, bool *taken = nullptr,
                         const HeldTemporary::Own &own = HeldTemporary::Own());

    // For a file written through another save file (Qt's settings store):
    // flushes its buffered tail and syncs it, each step checked; false with
    // the system's reason in `error` when a byte may not have reached the disk.
    static bool cl_fFinish(QFileDevice &file, QString *error);
    // The reason of a file's failed write in the system's own words.
    static QString cl_fReasonOf(QFileDevice &file);
    // The file a write of `path` placed so puts its bytes in: the path, or
    // with Placing::Replace what a link there leads to (LandingPlace); empty
    // with the reason in `error` where the write is refused before it
    // begins (a folder, a file that may not be written, a taken name for
    // OnlyWhereFree). Every writer that replaces a file by its name asks here.
    static QString cl_fFinalName(const QString &path, Placing placing, QString *error);
    // Why a file of that name cannot be replaced where it lies (empty when
    // it can): the temporary it is written through first takes a name
    // beside it that is longer than its own, and the folder's file system
    // names nothing beyond its longest name. The reason names the longest
    // name the file may have there.
    static QString cl_fNameRefusal(const QString &path);
    // The longest name (in bytes) a file replaced through a temporary may
    // have in `folder`.
    static int cl_fLongestName(const QString &folder);

private:
    // Passes every write on to the file and fails one that is not taken whole.
    class WriteCheck : public QIODevice
    {
    public:
        explicit WriteCheck(SafeSaveFile *owner) : cl_oOwner(owner) {}
        bool isSequential() const override { return true; }

    protected:
        qint64 readData(char *, qint64) override { return -1; }
        qint64 writeData(const char *data, qint64 length) override;

    private:
        SafeSaveFile *cl_oOwner;
    };

    void cl_fFail(const QString &reason);
    // Makes the held temporary file with the mode bits `creationMode` and
    // opens it; cl_fOpen() and cl_fCopy() then give it its mode.
    bool cl_fBegin(QIODevice::OpenMode mode, mode_t creationMode);

    QString cl_vPath;
    Placing cl_vPlacing;
    HeldTemporary::Own cl_vOwn;
    bool cl_vNameTaken = false;
    QString cl_vFinal;
    HeldTemporary cl_vHeld;
    QFile cl_vFile;
    WriteCheck cl_vChecked{this};
    bool cl_vShortWrite = false;
    QString cl_vError;
};

} // namespace lumera
