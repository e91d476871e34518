#pragma once

#include <QString>

namespace lumera {

// A block of memory shared by name with other processes of the same user: the
// named mapping the program shares with its PC simulator. The first user
// creates it zero-filled, later ones (other editors, the simulator) open the
// same bytes. The memory is readable and writable by its owner only. The
// mapping stays in the system when this object goes (another editor or the
// simulator may still use it); cl_fRemove takes it away.
//
// Byte locks (cl_fLock) are open-file-description locks: they belong to this
// object, two objects of one process exclude each other as two processes do,
// and the kernel drops them when the process dies, so a crashed holder never
// leaves a lock behind. An offset beyond the mapped bytes is a lock of its
// own; the single-instance segment uses such locks to tell a live owner from a
// dead one.
class SharedMemory
{
public:
    SharedMemory() = default;
    ~SharedMemory();
    SharedMemory(const SharedMemory &) = delete;
    SharedMemory &operator=(const SharedMemory &) = delete;

    enum class Open { CreateOrOpen, ExistingOnly };
    // Whose the name is: the user's (one mapping for all of the user's
    // processes, as the simulator memory is) or the user's desktop session's
    // (one per display, as the single-instance segment is).
    enum class Scope { User, Session };

    // Creates the mapping or opens the existing one and maps `size` bytes of
    // it; false (with cl_fError) when that fails. An earlier view of this
    // object is let go first. With ExistingOnly an absent mapping is not
    // made: the result is false and cl_fMissing() true.
    bool cl_fAttach(const QString &name, int size, Open mode = Open::CreateOrOpen, Scope scope = Scope::User);
    void cl_fDetach();
    bool cl_fMissing() const { return cl_vMissing; }

    unsigned char *cl_fData() const { return cl_vData; }
    int cl_fSize() const { return cl_vSize; }
    QString cl_fError() const { return cl_vError; }

    // The system's name of a mapping name (see platform/shmname.h); empty when
    // the name cannot be formed.
    static QString cl_fSystemName(const QString &name, Scope scope = Scope::User);
    // Takes the mapping away; processes that have it mapped keep their view.
    static bool cl_fRemove(const QString &name, Scope scope = Scope::User);

    // True while the name still refers to the mapping this object has open
    // (nobody removed it, or made another under the name, since the attach).
    bool cl_fIsStillNamed() const;
    // Takes the name away only when it still refers to this object's mapping.
    bool cl_fRemoveIfNamed();

    // Exclusive lock of the one byte at `offset` of the attached mapping.
    // wait = false gives up at once when another holder has it (false with an
    // empty cl_fError); a real failure sets cl_fError.
    bool cl_fLock(qint64 offset, bool wait);
    void cl_fUnlock(qint64 offset);
    // True when another open object holds a lock on the byte at `offset`.
    bool cl_fLockedElsewhere(qint64 offset) const;

private:
    unsigned char *cl_vData = nullptr;
    int cl_vSize = 0;
    int cl_vFd = -1; // kept open while attached: the locks live on it
    QByteArray cl_vSystemName;
    bool cl_vMissing = false;
    QString cl_vError;
};

} // namespace lumera
