/*
 * Hands queued drawings to a few helper programs and passes each result back to whoever asked for
 * it. A submitted job is answered at once when its size is empty or its drawing is already
 * refused; otherwise it waits until cl_fDispatch gives it to a ready program, whose callback
 * retries or finishes it and dispatches again. The queue, the running jobs, the refusals and the
 * time spent have no lock, so the calls that use them belong on the thread the pool lives on.
 */
#include "platform/drawingpool.h"

#include "platform/drawingprocess.h"

#include <QMetaObject>

#include <algorithm>
#include <atomic>

namespace lumera {

namespace {

// Atomic because the static readers are called directly from the asking thread, not through the
// pool's. A drawing tried twice counts twice.
std::atomic<int> gSent{0};
std::atomic<qint64> gPixelsSent{0};

// How often a drawing is tried in all when its program ended or stopped
// otherwise than by the drawing's cost.
constexpr int kTries = 2;

// Widened before multiplying: 50000 by 50000 is 2500000000, more than a 32-bit int holds.
qint64 pixelsOf(const QSize &size)
{
    return qint64(size.width()) * size.height();
}

} // namespace

DrawingPool::DrawingPool() = default;

DrawingPool::~DrawingPool()
{
    cl_fShutDown();
}

int DrawingPool::cl_fSent()
{
    return gSent.load();
}

qint64 DrawingPool::cl_fPixelsSent()
{
    return gPixelsSent.load();
}

// A job that comes after cl_fShutDown is dropped without its done being called.
void DrawingPool::cl_fSubmit(Job job)
{
    if (cl_vShutDown)
        return;
    // Answered with a null picture and an empty reason, which cl_fFinish does not remember as a
    // refusal.
    if (job.cl_vSize.isEmpty()) {
        cl_fFinish(job, DrawingChild::Drawing());
        return;
    }
    if (cl_fRefusedAlready(job))
        return;
    cl_vQueue.append(std::move(job));
    cl_fDispatch();
}

// With a refusal kept at 20000 pixels, a request for 30000 is answered here with the kept reason,
// while one for 10000 goes on to be drawn.
bool DrawingPool::cl_fRefusedAlready(const Job &job)
{
    const auto known = cl_vRefused.constFind(job.cl_vSum);
    if (known == cl_vRefused.constEnd() || pixelsOf(job.cl_vSize) < known->first)
        return false;
    DrawingChild::Drawing drawing;
    drawing.cl_vReason = known->second;
    cl_fFinish(job, drawing);
    return true;
}

// The waiting jobs go without their done being called; a drawing already in a program goes on and
// is still handed back.
void DrawingPool::cl_fEndShowing(quint64 showing)
{
    cl_vQueue.erase(std::remove_if(cl_vQueue.begin(), cl_vQueue.end(),
                                   [showing](const Job &job) { return job.cl_vShowing == showing; }),
                    cl_vQueue.end());
    cl_vSpent.remove(showing);
}

void DrawingPool::cl_fStopPrograms()
{
    // A copy, because cl_fRemove takes each process out of cl_vPrograms during the loop.
    const QList<DrawingProcess *> programs = cl_vPrograms;
    for (DrawingProcess *process : programs) {
        // cl_fEnd makes no callback, so the job is taken back here. Its cl_vTries stays as it was:
        // being stopped this way uses up no try.
        if (cl_vDrawing.contains(process))
            cl_vQueue.prepend(cl_vDrawing.take(process));
        process->cl_fEnd(true);
        cl_fRemove(process);
    }
    cl_fDispatch();
}

// The flag is not cleared again, and a second call finds both lists empty, so the destructor may
// repeat it.
void DrawingPool::cl_fShutDown()
{
    cl_vShutDown = true;
    cl_vQueue.clear();
    cl_vDrawing.clear();
    const QList<DrawingProcess *> programs = cl_vPrograms;
    cl_vPrograms.clear();
    for (DrawingProcess *process : programs) {
        process->cl_fEnd(true);
        delete process;
    }
}

QList<qint64> DrawingPool::cl_fDrawing() const
{
    QList<qint64> drawing;
    for (DrawingProcess *process : cl_vPrograms)
        if (process->cl_fState() == DrawingProcess::State::Drawing)
            drawing.append(process->cl_fProcessId());
    return drawing;
}

// For a queue of showings 7, 7, 9 with 7 served last this gives 2; for 7, 7 it gives 0. The queue
// must not be empty, which cl_fDispatch checks first.
int DrawingPool::cl_fNextJob() const
{
    for (int at = 0; at < cl_vQueue.size(); ++at)
        if (cl_vQueue.at(at).cl_vShowing != cl_vLastShowing)
            return at;
    return 0;
}

void DrawingPool::cl_fDispatch()
{
    while (!cl_vShutDown && !cl_vQueue.isEmpty()) {
        DrawingProcess *ready = nullptr;
        int live = 0;
        for (DrawingProcess *process : qAsConst(cl_vPrograms)) {
            if (process->cl_fState() == DrawingProcess::State::Gone)
                continue;
            ++live;
            if (!ready && process->cl_fState() == DrawingProcess::State::Ready)
                ready = process;
        }
        if (!ready) {
            const bool starting =
                std::any_of(cl_vPrograms.cbegin(), cl_vPrograms.cend(), [](const DrawingProcess *process) {
                    return process->cl_fState() == DrawingProcess::State::Starting;
                });
            // One program starts at a time. When it is ready its callback dispatches again, and
            // that starts the next one if jobs still wait.
            if (!starting && live < DrawingChild::cl_fPrograms())
                cl_fStartProgram(cl_vQueue.first().cl_vProgram);
            return;
        }
        Job job = cl_vQueue.takeAt(cl_fNextJob());
        // A showing whose drawings took their time together draws no more.
        const int bound = DrawingChild::cl_fShowingSeconds();
        // Checked before a drawing starts, not during it: with a bound of 60, a showing at
        // 59000000 microseconds still gets another drawing and may end above the bound.
        if (job.cl_vShowing != 0 && cl_vSpent.value(job.cl_vShowing) >= qint64(bound) * 1000000) {
            DrawingChild::Drawing drawing;
            drawing.cl_vReason =
                tr("çizilmedi: buradaki çizimler birlikte en çok %1 saniyede çizilir").arg(bound);
            drawing.cl_vOwn = false;
            cl_fFinish(job, drawing);
            continue;
        }
        // Refused meanwhile for another showing.
        if (cl_fRefusedAlready(job))
            continue;
        cl_vLastShowing = job.cl_vShowing;
        // Copied out before the job is moved away. The insert must come before cl_fDraw, which can
        // answer at once and then looks the job up in cl_vDrawing.
        const QByteArray drawing = job.cl_vDrawing;
        const QSize size = job.cl_vSize;
        cl_vDrawing.insert(ready, std::move(job));
        ++gSent;
        gPixelsSent += pixelsOf(size);
        ready->cl_fDraw(drawing, size);
    }
}

void DrawingPool::cl_fStartProgram(const QString &program)
{
    auto *process = new DrawingProcess(program, this);
    cl_vPrograms.append(process);
    process->cl_vReady = [this] { cl_fDispatch(); };
    process->cl_vGone = [this, process] {
        cl_fRemove(process);
        cl_fDispatch();
    };
    process->cl_vNotStarted = [this, process](const QString &reason) {
        cl_fRemove(process);
        // While another program lives, the waiting jobs are left in the queue for it.
        const bool others =
            std::any_of(cl_vPrograms.cbegin(), cl_vPrograms.cend(), [](const DrawingProcess *other) {
                return other->cl_fState() != DrawingProcess::State::Gone;
            });
        if (others)
            return;
        // Nothing can draw them now: each is told why; a later drawing tries
        // to start the program again.
        DrawingChild::Drawing drawing;
        drawing.cl_vReason = reason;
        drawing.cl_vOwn = false;
        const QList<Job> waiting = cl_vQueue;
        cl_vQueue.clear();
        for (const Job &job : waiting)
            cl_fFinish(job, drawing);
    };
    process->cl_vAnswered = [this, process](const DrawingProcess::Answer &answer) {
        Job job = cl_vDrawing.take(process);
        if (job.cl_vShowing != 0)
            cl_vSpent[job.cl_vShowing] += answer.cl_vMicroseconds;
        if (process->cl_fState() == DrawingProcess::State::Gone)
            cl_fRemove(process);
        // With kTries at 2, a first failure (0 + 1 < 2) goes back to the head of the queue; after
        // a second (1 + 1) the job is finished with the reason.
        if (answer.cl_vTryAgain && job.cl_vTries + 1 < kTries) {
            ++job.cl_vTries;
            cl_vQueue.prepend(std::move(job));
        } else {
            cl_fFinish(job, answer.cl_vDrawing);
        }
        cl_fDispatch();
    };
    process->cl_fStart();
}

// Called from the process's own callbacks, so the object must outlive this call: hence
// deleteLater. A second call for the same process does nothing.
void DrawingPool::cl_fRemove(DrawingProcess *process)
{
    if (!cl_vPrograms.removeOne(process))
        return;
    process->deleteLater();
}

void DrawingPool::cl_fFinish(const Job &job, const DrawingChild::Drawing &drawing)
{
    // Only a drawing measured over its bound is refused again at once.
    if (drawing.cl_vOwn && drawing.cl_vImage.isNull() && !drawing.cl_vReason.isEmpty()) {
        // Refused at 400 by 300 and later at 200 by 100, a drawing is kept with 20000 pixels, the
        // smaller count.
        const qint64 pixels = pixelsOf(job.cl_vSize);
        const auto known = cl_vRefused.constFind(job.cl_vSum);
        cl_vRefused.insert(
            job.cl_vSum, qMakePair(known != cl_vRefused.constEnd() ? std::min(known->first, pixels) : pixels,
                                   drawing.cl_vReason));
    }
    // The flag tells a job that never had a context from one whose context has gone, as the
    // pointer is null in both cases.
    if (!job.cl_vHasContext) {
        if (job.cl_vDone)
            job.cl_vDone(drawing);
        return;
    }
    QObject *context = job.cl_vContext.data();
    if (!context || !job.cl_vDone)
        return;
    QMetaObject::invokeMethod(
        context, [done = job.cl_vDone, drawing] { done(drawing); }, Qt::QueuedConnection);
}

} // namespace lumera
