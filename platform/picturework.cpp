/*
 * Runs picture decoding on a small thread pool and hands results to callbacks, with one
 * mutex-guarded state shared by callers and workers. A queued request has its bytes read and
 * hashed, and the hash, format and asked size are looked up among the kept results. On a miss the
 * bytes are decoded on the worker or, for an SVG from outside, passed to the drawing programs,
 * whose callback finishes the job. A request whose showing has ended may be dropped without its
 * callback, so callers must not count on being called.
 */
#include "platform/picturework.h"

#include "platform/drawingchild.h"

#include <QCache>
#include <QCryptographicHash>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSemaphore>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

namespace lumera {

namespace {

using Drawn = BoundedPicture::Drawn;
using Outcome = PictureWork::Outcome;

constexpr qint64 kMegabyte = 1000000;

// `lock` guards the kept results, the live ids and the pool fields; `done` and `memory` do their
// own synchronizing. The lock is not recursive, and live(), keep() and PictureWork::cl_fKept()
// each take it, so none of them may be called while it is held.
struct Work
{
    QMutex lock;
    // Costs are counted in KiB, so the bound of 256 MiB becomes 262144 units.
    QCache<QByteArray, Outcome> kept{int(PictureWork::cl_cKeptBytes / 1024)};
    QSet<quint64> live;
    quint64 lastShowing = 0;
    std::atomic<int> done{0};
    // Decoding memory, in megabytes: a decode takes its share first.
    QSemaphore memory{int(BoundedPicture::cl_cMaxDecodeBytes / kMegabyte)};
    QThreadPool *workers = nullptr;
    qint64 owner = 0;
    bool stoppedAtExit = false;
};

Work &work()
{
    static Work instance;
    return instance;
}

// Runs when the application object goes. The pool is taken out under the lock but waited for
// outside it, because running jobs need the lock to finish. In a forked child that made no pool of
// its own the owner differs and nothing is touched: the threads to wait for are not there.
void stopAtExit()
{
    Work &w = work();
    QThreadPool *workers = nullptr;
    {
        QMutexLocker locker(&w.lock);
        if (w.owner != QCoreApplication::applicationPid())
            return;
        std::swap(workers, w.workers);
        w.kept.clear();
    }
    if (workers) {
        workers->clear();
        workers->waitForDone();
        delete workers;
    }
}

// The workers of this process: a process forked from the program has none
// of its parent's threads, and makes its own.
QThreadPool *workers()
{
    Work &w = work();
    QMutexLocker locker(&w.lock);
    if (w.workers && w.owner == QCoreApplication::applicationPid())
        return w.workers;
    // A pool inherited through a fork is replaced but not deleted, since deleting it would wait
    // for threads that only the parent has.
    w.owner = QCoreApplication::applicationPid();
    w.workers = new QThreadPool;
    w.workers->setMaxThreadCount(PictureWork::cl_cWorkers);
    // A forked child inherits this flag together with Qt's list of routines, so the routine is
    // registered only once.
    if (!w.stoppedAtExit) {
        qAddPostRoutine(stopAtExit);
        w.stoppedAtExit = true;
    }
    return w.workers;
}

// With format "png" at 64 by 48 the key is the checksum, "|png|64x48|", the aspect number and the
// suffixes that apply. A new request field that changes the picture must be added here, or one
// request would get another's result.
QByteArray keyOf(const QByteArray &sum, const QByteArray &format, const Drawn &drawn, bool programsOwn)
{
    QByteArray key = sum;
    key += '|' + format + '|' + QByteArray::number(drawn.cl_vSize.width()) + 'x' +
           QByteArray::number(drawn.cl_vSize.height()) + '|' + QByteArray::number(int(drawn.cl_vAspect)) +
           (programsOwn ? "|own" : "") + (drawn.cl_vAsDrawing ? "|drawing" : "");
    return key;
}

bool live(quint64 showing)
{
    if (showing == 0)
        return true;
    Work &w = work();
    QMutexLocker locker(&w.lock);
    return w.live.contains(showing);
}

void keep(const QByteArray &key, const Outcome &outcome)
{
    if (!outcome.cl_vKept)
        return;
    Work &w = work();
    QMutexLocker locker(&w.lock);
    // The added 1 gives a null image a cost too, and the cap matters because QCache drops an
    // object dearer than its whole bound at once. A picture of 4000000 bytes costs 3907.
    const int cost = int(std::min<qint64>(outcome.cl_vImage.sizeInBytes() / 1024 + 1, w.kept.maxCost()));
    w.kept.insert(key, new Outcome(outcome), cost);
}

void deliver(bool hasContext, const QPointer<QObject> &context, const PictureWork::Done &done,
             const Outcome &outcome)
{
    if (!done)
        return;
    // A null QPointer alone could mean either that no context was given or that it has died, so
    // the caller says which. With a dead context the result is dropped.
    if (!hasContext) {
        done(outcome);
        return;
    }
    QObject *target = context.data();
    if (target)
        QMetaObject::invokeMethod(
            target, [done, outcome] { done(outcome); }, Qt::QueuedConnection);
}

// Decodes on a worker, as BoundedPicture::cl_fDecode() does, but a drawing
// from outside is handed to the drawing programs and not waited for.
void decode(const PictureWork::Read &read, const QByteArray &format, Drawn drawn, quint64 showing,
            bool hasContext, const QPointer<QObject> &context, const PictureWork::Done &done)
{
    // The job may have waited in the queue until its showing ended; then not even the bytes are
    // read.
    if (!live(showing))
        return;
    QByteArray bytes;
    bool own = false;
    Outcome outcome;
    if (!read(&bytes, &own, &outcome.cl_vReason)) {
        deliver(hasContext, context, done, outcome);
        return;
    }
    outcome.cl_vSum = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    outcome.cl_vProgramsOwn = own;
    drawn.cl_vProgramsOwn = own;
    const QByteArray key = keyOf(outcome.cl_vSum, format, drawn, own);
    // The checksum is needed for the lookup, so the bytes are read even when the result was kept;
    // only the decoding is saved.
    if (PictureWork::cl_fKept(outcome.cl_vSum, format, drawn, own, &outcome)) {
        deliver(hasContext, context, done, outcome);
        return;
    }
    outcome.cl_vKept = true;
    // The program's own pictures skip the check and the memory share below, and their drawings are
    // made here on the worker.
    if (own) {
        ++work().done;
        outcome.cl_vImage = drawn.cl_vAsDrawing
                                ? BoundedPicture::cl_fDecodeDrawing(bytes, &outcome.cl_vReason, drawn)
                                : BoundedPicture::cl_fDecode(bytes, format, &outcome.cl_vReason, drawn);
        keep(key, outcome);
        deliver(hasContext, context, done, outcome);
        return;
    }
    const BoundedPicture::Verdict verdict = drawn.cl_vAsDrawing
                                                ? BoundedPicture::cl_fCheckDrawing(bytes, drawn)
                                                : BoundedPicture::cl_fCheck(bytes, format, false, drawn);
    outcome.cl_vReason = verdict.cl_vReason;
    if (verdict.cl_fRefused() || verdict.cl_vFormat.isEmpty() || verdict.cl_vDecodedSize.isEmpty()) {
        // Refusals are kept as well, so the same bytes asked for again get their reason without
        // another check.
        keep(key, outcome);
        deliver(hasContext, context, done, outcome);
        return;
    }
    ++work().done;
    if (verdict.cl_vFormat == "svg") {
        // The worker is free again as soon as this returns. The callback therefore holds copies of
        // all it needs, and cl_vOwn decides whether its result is kept.
        DrawingChild::cl_fDrawLater(
            bytes, verdict.cl_vDecodedSize, showing, nullptr,
            [key, outcome, hasContext, context, done](const DrawingChild::Drawing &drawing) {
                Outcome drawn = outcome;
                drawn.cl_vImage = drawing.cl_vImage;
                drawn.cl_vReason = drawing.cl_vReason;
                drawn.cl_vKept = drawing.cl_vOwn;
                keep(key, drawn);
                deliver(hasContext, context, done, drawn);
            });
        return;
    }
    // Decodes together stay within one picture's bound of decoding memory.
    const int megabytes = int(std::clamp<qint64>((verdict.cl_vPixels * 4 + kMegabyte - 1) / kMegabyte, 1,
                                                 BoundedPicture::cl_cMaxDecodeBytes / kMegabyte));
    // The share is rounded up and capped at the semaphore's total, since asking for more than that
    // would wait forever. 1500000 pixels make 6000000 bytes, which is 6 units; a single pixel
    // still takes 1.
    work().memory.acquire(megabytes);
    // The wait for memory can be long, so the showing is looked at again. Ids are never reused, so
    // a showing found ended here is still ended below, and the null image is neither kept nor
    // delivered.
    outcome.cl_vImage = live(showing) ? BoundedPicture::cl_fDecodeBitmap(bytes, verdict) : QImage();
    work().memory.release(megabytes);
    if (!live(showing))
        return;
    keep(key, outcome);
    deliver(hasContext, context, done, outcome);
}

} // namespace

void PictureWork::cl_fDecodeLater(const Read &read, const QByteArray &format, const Drawn &drawn,
                                  quint64 showing, QObject *context, const Done &done)
{
    const bool hasContext = context != nullptr;
    // The context may be destroyed while the job waits, so the job holds a guarded pointer and not
    // a plain one.
    const QPointer<QObject> guarded(context);
    workers()->start([read, format, drawn, showing, hasContext, guarded, done] {
        decode(read, format, drawn, showing, hasContext, guarded, done);
    });
}

void PictureWork::cl_fDecodeLater(const QByteArray &bytes, const QByteArray &format, const Drawn &drawn,
                                  quint64 showing, QObject *context, const Done &done)
{
    // The reader leaves its second argument untouched, so these bytes go through the check as
    // bytes from outside.
    cl_fDecodeLater(
        [bytes](QByteArray *read, bool *, QString *) {
            *read = bytes;
            return true;
        },
        format, drawn, showing, context, done);
}

bool PictureWork::cl_fKept(const QByteArray &sum, const QByteArray &format, const Drawn &drawn,
                           bool programsOwn, Outcome *outcome)
{
    Work &w = work();
    QMutexLocker locker(&w.lock);
    // The cache owns the object and may evict it at the next insert, so it is copied under the
    // lock. On a miss *outcome stays as it was, which decode() relies on.
    const Outcome *kept = w.kept.object(keyOf(sum, format, drawn, programsOwn));
    if (!kept)
        return false;
    *outcome = *kept;
    return true;
}

quint64 PictureWork::cl_fNewShowing()
{
    Work &w = work();
    QMutexLocker locker(&w.lock);
    // Counting up before use makes the first id 1 and leaves 0 free to mean no showing.
    const quint64 showing = ++w.lastShowing;
    w.live.insert(showing);
    return showing;
}

void PictureWork::cl_fEndShowing(quint64 showing)
{
    {
        Work &w = work();
        QMutexLocker locker(&w.lock);
        w.live.remove(showing);
    }
    DrawingChild::cl_fEndShowing(showing);
}

int PictureWork::cl_fWorkDone()
{
    return work().done.load();
}

void PictureWork::cl_fForget()
{
    Work &w = work();
    QMutexLocker locker(&w.lock);
    // Jobs already under way are not stopped and may still add their results afterwards.
    w.kept.clear();
}

PictureShowing::PictureShowing() : cl_vId(PictureWork::cl_fNewShowing()) {}

PictureShowing::~PictureShowing()
{
    PictureWork::cl_fEndShowing(cl_vId);
}

} // namespace lumera
