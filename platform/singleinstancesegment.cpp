#include "platform/singleinstancesegment.h"

#include <QBuffer>
#include <QDataStream>

#include <cstring>

namespace lumera {

namespace {

// Named locks, one byte each, beyond the 512 bytes of content.
constexpr qint64 kOwnerLock = SingleInstanceSegment::cl_vSize;     // held by the owner for its life
constexpr qint64 kGuardLock = SingleInstanceSegment::cl_vSize + 1; // orders create/clean-up/hand-over/release
constexpr qint64 kDataLock = SingleInstanceSegment::cl_vSize + 2;  // held while bytes are copied

// A hand-over goes to the program on the same display only.
constexpr SharedMemory::Scope kScope = SharedMemory::Scope::Session;

// Holds the guard for one step; the guard is only ever held for a few
// system calls, so waiting for it is short.
class GuardHold
{
public:
    explicit GuardHold(SharedMemory &memory) : cl_rMemory(memory), cl_vHeld(memory.cl_fLock(kGuardLock, true))
    {}
    ~GuardHold()
    {
        if (cl_vHeld)
            cl_rMemory.cl_fUnlock(kGuardLock);
    }
    bool held() const { return cl_vHeld; }

private:
    SharedMemory &cl_rMemory;
    bool cl_vHeld;
};

} // namespace

QString SingleInstanceSegment::defaultKey()
{
    return QStringLiteral("5b0e7d21-c4a9-4f63-8d17-9e2a6c3f0b48");
}

QString SingleInstanceSegment::emptyMarker()
{
    return QStringLiteral("bos");
}

SingleInstanceSegment::SingleInstanceSegment(const QString &key) : cl_vKey(key) {}

SingleInstanceSegment::~SingleInstanceSegment()
{
    release();
}

bool SingleInstanceSegment::fits(const QString &text)
{
    return 4 + 2 * qint64(text.size()) <= cl_vSize;
}

QByteArray SingleInstanceSegment::serialise(const QString &text)
{
    if (!fits(text))
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_5_15);
    stream << text;
    return bytes;
}

QString SingleInstanceSegment::deserialise(const QByteArray &block)
{
    QDataStream stream(block);
    stream.setVersion(QDataStream::Qt_5_15);
    QString text;
    stream >> text;
    return stream.status() == QDataStream::Ok ? text : QString();
}

void SingleInstanceSegment::writeAtStart(SharedMemory &memory, const QByteArray &bytes, bool zeroRest)
{
    unsigned char *start = memory.cl_fData();
    memory.cl_fLock(kDataLock, true);
    std::memcpy(start, bytes.constData(), size_t(bytes.size()));
    if (zeroRest)
        std::memset(start + bytes.size(), 0, size_t(cl_vSize - bytes.size()));
    memory.cl_fUnlock(kDataLock);
}

SingleInstanceSegment::CreateResult SingleInstanceSegment::create()
{
    if (cl_vOwner)
        return CreateResult::Created;
    cl_vError.clear();
    // A retry is needed only when a clean-up removed the name between our
    // open and our guard; a handful of rounds is more than any real race.
    for (int round = 0; round < 8; ++round) {
        bool retry = false;
        const CreateResult result = createOnce(retry);
        if (!retry)
            return result;
    }
    cl_vError = QStringLiteral("%1 keeps being replaced").arg(osName());
    return CreateResult::Failed;
}

SingleInstanceSegment::CreateResult SingleInstanceSegment::createOnce(bool &retry)
{
    SharedMemory &memory = cl_oMemory;
    if (!memory.cl_fAttach(cl_vKey, cl_vSize, SharedMemory::Open::CreateOrOpen, kScope)) {
        cl_vError = memory.cl_fError();
        return CreateResult::Failed;
    }
    {
        GuardHold guard(memory);
        if (!guard.held()) {
            cl_vError = memory.cl_fError();
            memory.cl_fDetach();
            return CreateResult::Failed;
        }
        if (!memory.cl_fLock(kOwnerLock, false)) {
            cl_vError = memory.cl_fError();
            memory.cl_fDetach();
            return cl_vError.isEmpty() ? CreateResult::AlreadyRunning : CreateResult::Failed;
        }
        if (!memory.cl_fIsStillNamed()) {
            // A clean-up took the name away between our attach and the guard.
            memory.cl_fDetach();
            retry = true;
            return CreateResult::Failed;
        }
    }
    cl_vOwner = true;
    // Whatever an earlier (crashed) owner or a late writer left is not a hand-over.
    writeAtStart(memory, serialise(emptyMarker()), false);
    return CreateResult::Created;
}

void SingleInstanceSegment::release()
{
    if (!cl_vOwner)
        return;
    {
        GuardHold guard(cl_oMemory);
        cl_oMemory.cl_fRemoveIfNamed();
    }
    cl_oMemory.cl_fDetach();
    cl_vOwner = false;
}

QByteArray SingleInstanceSegment::takeBlock()
{
    if (!cl_vOwner)
        return QByteArray();
    static const QByteArray empty = serialise(emptyMarker());
    unsigned char *start = cl_oMemory.cl_fData();
    cl_oMemory.cl_fLock(kDataLock, true);
    const QByteArray block(reinterpret_cast<const char *>(start), cl_vSize);
    std::memcpy(start, empty.constData(), size_t(empty.size()));
    cl_oMemory.cl_fUnlock(kDataLock);
    return block;
}

QString SingleInstanceSegment::take()
{
    const QString text = deserialise(takeBlock());
    return isHandOver(text) ? text : QString();
}

bool SingleInstanceSegment::isRunning()
{
    cl_vError.clear();
    SharedMemory memory;
    if (!memory.cl_fAttach(cl_vKey, cl_vSize, SharedMemory::Open::ExistingOnly, kScope)) {
        if (!memory.cl_fMissing())
            cl_vError = memory.cl_fError();
        return false;
    }
    GuardHold guard(memory);
    if (memory.cl_fLockedElsewhere(kOwnerLock))
        return true;
    // Stale: nobody can become the owner while we hold the guard.
    memory.cl_fRemoveIfNamed();
    return false;
}

SingleInstanceSegment::HandOverResult SingleInstanceSegment::handOver(const QString &text)
{
    cl_vError.clear();
    if (text.isEmpty())
        return HandOverResult::NothingToHandOver;
    const QByteArray bytes = serialise(text);
    if (bytes.isEmpty())
        return HandOverResult::TooLong;
    SharedMemory memory;
    if (!memory.cl_fAttach(cl_vKey, cl_vSize, SharedMemory::Open::ExistingOnly, kScope)) {
        if (memory.cl_fMissing())
            return HandOverResult::NoInstance;
        cl_vError = memory.cl_fError();
        return HandOverResult::Failed;
    }
    GuardHold guard(memory);
    if (!memory.cl_fLockedElsewhere(kOwnerLock)) {
        memory.cl_fRemoveIfNamed(); // stale: never write into a dead segment
        return HandOverResult::NoInstance;
    }
    writeAtStart(memory, bytes, true);
    return HandOverResult::Delivered;
}

} // namespace lumera
