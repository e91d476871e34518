#include "platform/drawingchild.h"

#include "platform/drawingpool.h"

#include <QCryptographicHash>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>

namespace lumera {

namespace {

QString &namedProgram()
{
    static QString named;
    return named;
}

// The pool and the thread it is served from, made at the first drawing. A
// process forked from the program has neither (only the thread that forked
// goes along): it makes its own.
struct Served
{
    QThread *thread = nullptr;
    DrawingPool *pool = nullptr;
    qint64 owner = 0;
    bool stoppedAtExit = false;
};

QMutex &servedLock()
{
    static QMutex lock;
    return lock;
}

Served &served()
{
    static Served instance;
    return instance;
}

// Ends the drawing programs and the thread that serves them as the program
// ends: no drawing program outlives it.
void stopAtExit()
{
    DrawingPool *pool = nullptr;
    QThread *thread = nullptr;
    {
        QMutexLocker locker(&servedLock());
        Served &s = served();
        if (!s.pool || s.owner != QCoreApplication::applicationPid())
            return;
        std::swap(pool, s.pool);
        std::swap(thread, s.thread);
    }
    QMetaObject::invokeMethod(
        pool, [pool] { pool->cl_fShutDown(); }, Qt::BlockingQueuedConnection);
    thread->quit();
    thread->wait();
    delete pool;
    delete thread;
}

DrawingPool *pool()
{
    QMutexLocker locker(&servedLock());
    Served &s = served();
    if (s.pool && s.owner == QCoreApplication::applicationPid())
        return s.pool;
    // Those of the process this one was forked from are not its own to use or end.
    s.owner = QCoreApplication::applicationPid();
    s.thread = new QThread;
    s.thread->setObjectName(QStringLiteral("drawing programs"));
    s.pool = new DrawingPool;
    s.pool->moveToThread(s.thread);
    s.thread->start();
    if (!s.stoppedAtExit) {
        qAddPostRoutine(stopAtExit);
        s.stoppedAtExit = true;
    }
    return s.pool;
}

// Hands the job to the pool's thread.
void submit(DrawingPool::Job job)
{
    DrawingPool *served = pool();
    QMetaObject::invokeMethod(
        served, [served, job = std::move(job)]() mutable { served->cl_fSubmit(std::move(job)); },
        Qt::QueuedConnection);
}

} // namespace

QString DrawingChild::cl_fProgram()
{
    QMutexLocker locker(&servedLock());
    const QString &named = namedProgram();
    return named.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/lumera-drawing")
                           : named;
}

void DrawingChild::cl_fSetProgram(const QString &path)
{
    QMutexLocker locker(&servedLock());
    namedProgram() = path;
}

int DrawingChild::cl_fPrograms()
{
    // Two at least, so that one slow drawing never holds the others; no
    // more than three, each may take its 512 MB.
    return std::clamp(QThread::idealThreadCount() / 2, 2, 3);
}

namespace {
std::atomic<int> gShowingSeconds{DrawingChild::cl_cShowingSeconds};
} // namespace

int DrawingChild::cl_fShowingSeconds()
{
    return gShowingSeconds.load();
}

void DrawingChild::cl_fSetShowingSeconds(int seconds)
{
    gShowingSeconds = seconds;
}

void DrawingChild::cl_fStop()
{
    DrawingPool *served = pool();
    QMetaObject::invokeMethod(
        served, [served] { served->cl_fStopPrograms(); }, Qt::BlockingQueuedConnection);
}

void DrawingChild::cl_fDrawLater(const QByteArray &drawing, const QSize &size, quint64 showing,
                                 QObject *context, const Done &done)
{
    DrawingPool::Job job;
    job.cl_vDrawing = drawing;
    job.cl_vSum = QCryptographicHash::hash(drawing, QCryptographicHash::Sha1);
    job.cl_vSize = size;
    job.cl_vShowing = showing;
    job.cl_vHasContext = context != nullptr;
    job.cl_vContext = context;
    job.cl_vDone = done;
    job.cl_vProgram = cl_fProgram();
    submit(std::move(job));
}

QImage DrawingChild::cl_fDraw(const QByteArray &drawing, const QSize &size, QString *reason, quint64 showing)
{
    struct Waiting
    {
        QSemaphore came;
        Drawing drawing;
    };
    auto waiting = std::make_shared<Waiting>();
    cl_fDrawLater(drawing, size, showing, nullptr, [waiting](const Drawing &drawn) {
        waiting->drawing = drawn;
        waiting->came.release();
    });
    waiting->came.acquire();
    if (reason)
        *reason = waiting->drawing.cl_vReason;
    return waiting->drawing.cl_vImage;
}

void DrawingChild::cl_fEndShowing(quint64 showing)
{
    if (showing == 0)
        return;
    QMutexLocker locker(&servedLock());
    Served &s = served();
    if (!s.pool || s.owner != QCoreApplication::applicationPid())
        return;
    DrawingPool *served = s.pool;
    QMetaObject::invokeMethod(
        served, [served, showing] { served->cl_fEndShowing(showing); }, Qt::QueuedConnection);
}

int DrawingChild::cl_fSent()
{
    return DrawingPool::cl_fSent();
}

qint64 DrawingChild::cl_fPixelsSent()
{
    return DrawingPool::cl_fPixelsSent();
}

QList<qint64> DrawingChild::cl_fDrawing()
{
    DrawingPool *served = pool();
    QList<qint64> drawing;
    QMetaObject::invokeMethod(
        served, [served, &drawing] { drawing = served->cl_fDrawing(); }, Qt::BlockingQueuedConnection);
    return drawing;
}

} // namespace lumera
