#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace lumera {

// A saved state of a project's file: which one the work of an open project
// builds on, and which one the file holds now. A project opened from its file
// builds on that file as it was read, and on each of its own saves after
// that; a recovery copy carries the state its work was made from, so that
// whoever takes the copy later can tell whether the file was saved since
// (and then must not replace it without asking).
//
// A state is told apart by the digest of the file's content: the MD5 digest
// the safe save keeps at the end of the file when it has that trailer (it
// covers everything before it), else the MD5 of all its bytes. Its save time
// and revision are those of the file's header.
class _cl_projectFileState
{
    Q_DECLARE_TR_FUNCTIONS(_cl_projectFileState)

public:
    enum class Kind {
        Unknown, // cannot be told: a copy of an earlier version, a file that cannot be read
        NoFile,  // there was no file (a new project not saved yet)
        File,    // the file as its digest names it
        None     // nothing taken: an editor that neither read nor saved its project
    };
    Kind cl_vKind = Kind::None;
    QByteArray cl_vDigest;
    QString cl_vSavedAt; // the header's last-save time ("hh:mm:ss dd/MM/yy")
    qint32 cl_vRevision = 0;
    // The file's size and modification time when the state was taken from
    // it: a file that still has both is taken to hold the state unread.
    qint64 cl_vSize = -1;
    QDateTime cl_vModified;

    // The oldest format version a project file can have.
    static constexpr int cl_cOldestFormat = 1;

    static _cl_projectFileState cl_fNoFile();
    // The state the bytes of a project file (or a copy) hold.
    static _cl_projectFileState cl_fOfBytes(const QByteArray &fileBytes);
    // The state of the file at `path` as it is now: NoFile when nothing is
    // there, Unknown (with the reason in `why`) when what is there cannot be
    // read as a project file within its bound (BoundedFile). `bytes` gets
    // the file's bytes.
    static _cl_projectFileState cl_fOfFile(const QString &path, QByteArray *bytes = nullptr,
                                           QString *why = nullptr);
    // Whether the bytes of a file hold a project (a format this program
    // knows of and a header): saved work, worth a copy of its own before
    // anything replaces it.
    static bool cl_fHoldsProject(const QByteArray &fileBytes);
    // The content digest of a file's bytes.
    static QByteArray cl_fContentDigest(const QByteArray &fileBytes);
    // Whether the bytes end with a safe save's trailer that matches them.
    static bool cl_fEndsWithTrailer(const QByteArray &fileBytes);

    // Whether this state names one at all (None does not).
    bool cl_fTaken() const { return cl_vKind != Kind::None; }
    // Whether `now` is this very state (both known).
    bool cl_fSameSave(const _cl_projectFileState &now) const;
    // Whether the file at `path` still shows the size and time it had when
    // this state was taken from it.
    bool cl_fLooksUnchanged(const QString &path) const;
    // Size and time of the file at `path`, taken as this state's.
    void cl_fTakeStamp(const QString &path);

    // The record a recovery copy carries after its project stream (inside
    // the safe save's trailer): this state, as the copy's base.
    QByteArray cl_fCopyRecord() const;
    // Takes a copy's record off the end of its stream data (the trailer
    // already gone); false, and the data as it was, when it carries none (a
    // copy of an earlier version, or no copy at all).
    static bool cl_fTakeCopyRecord(QByteArray *data, _cl_projectFileState *base);
    // The bytes of the copy that keeps a file's state as a copy of its own
    // (a state a save or an upload replaces): the file's stream, the record
    // naming that very state, sealed with a trailer of its own.
    static QByteArray cl_fKeptCopy(const QByteArray &fileBytes);

    // Whether the file open on `fd` (read from its start, within a
    // project's bound) has the content digest `digest`.
    static bool cl_fHoldsDigest(int fd, const QByteArray &digest);
    // Removes the file at `path` only while it has the content digest
    // `digest` (a copy the program wrote there), checked on the very file
    // the removal takes: another writer's file that took the name meanwhile
    // stays. True when it went or nothing has the name; false with the
    // reason in `why`.
    static bool cl_fRemoveIfHolds(const QString &path, const QByteArray &digest, QString *why = nullptr);
};

} // namespace lumera
