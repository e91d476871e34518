// The drawing program (lumera-drawing): draws the drawings from outside that
// DrawingChild hands it, one after another, with the same renderer the
// program would draw them with, within bounds the program cannot keep for
// itself: each drawing gets the processor time named on its command line
// (a timer of the processor time stops it, the system's bound backs it),
// and the program's memory may grow only by the megabytes named there. A
// drawing that takes longer ends the program (exit 24); one that finds no
// memory is answered so and ends it too (exit 25). It ends with its input,
// and with the program that started it.
//
// Usage: lumera-drawing <megabytes> <seconds>
// Requests on its input: "LDRW", width and height (32 bits), the drawing's
// length (64 bits), the drawing; all little-endian. Its output: "LDRW" once
// ready, then for each request what came of it (0 drawn, 1 no drawing, 2 no
// room), the width and the height (32 bits), the processor time the drawing
// took in microseconds (64 bits), and when drawn the picture's pixels, row
// after row, as a premultiplied ARGB32 picture holds them.
#include "platform/addressspace.h"
#include "platform/drawingchild.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <ctime>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const char kMagic[4] = {'L', 'D', 'R', 'W'};

bool readAll(char *into, qint64 count)
{
    while (count > 0) {
        const ssize_t n = ::read(STDIN_FILENO, into, size_t(std::min<qint64>(count, 1 << 20)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        into += n;
        count -= n;
    }
    return true;
}

bool writeAll(const char *from, qint64 count)
{
    while (count > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, from, size_t(std::min<qint64>(count, 1 << 20)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        from += n;
        count -= n;
    }
    return true;
}

// The processor time the program has taken, in microseconds.
qint64 processorMicroseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

bool answer(qint32 what, const QSize &size, qint64 microseconds, const QImage &picture = QImage())
{
    char head[20];
    qToLittleEndian<qint32>(what, head);
    qToLittleEndian<qint32>(size.width(), head + 4);
    qToLittleEndian<qint32>(size.height(), head + 8);
    qToLittleEndian<qint64>(microseconds, head + 12);
    if (!writeAll(head, sizeof head))
        return false;
    return picture.isNull() ||
           writeAll(reinterpret_cast<const char *>(picture.constBits()), qint64(picture.sizeInBytes()));
}

void tooLong(int)
{
    ::_exit(lumera::DrawingChild::cl_cTooLongExit);
}

// Lowers the bound of `resource` to `limit` where it is higher.
void lowerTo(int resource, rlim_t limit)
{
    rlimit bound{};
    if (::getrlimit(resource, &bound) != 0)
        return;
    bound.rlim_cur = std::min(limit, bound.rlim_cur);
    ::setrlimit(resource, &bound);
}

// Sets the bound of `resource` to `limit`, as far as its hard bound lets.
void boundTo(int resource, rlim_t limit)
{
    rlimit bound{};
    if (::getrlimit(resource, &bound) != 0)
        return;
    bound.rlim_cur = std::min(limit, bound.rlim_max);
    ::setrlimit(resource, &bound);
}

rlim_t processorSecondsUsed()
{
    rusage used{};
    ::getrusage(RUSAGE_SELF, &used);
    return rlim_t(used.ru_utime.tv_sec + used.ru_stime.tv_sec + 1);
}

} // namespace

int main(int argc, char *argv[])
{
    // Never outlives the program that asked for its drawings.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc != 3)
        return 2;
    const rlim_t megabytes = rlim_t(std::strtoul(argv[1], nullptr, 10));
    const rlim_t seconds = rlim_t(std::strtoul(argv[2], nullptr, 10));
#ifdef __GLIBC__
    // A thread Qt starts would reserve an arena of its own: address space
    // the bound would count though nothing is in it.
    ::mallopt(M_ARENA_MAX, 1);
#endif
    QGuiApplication application(argc, argv);
    std::signal(SIGXCPU, tooLong);
    // A timer of the processor time the program takes, to the microsecond.
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGXCPU;
    timer_t timer{};
    const bool timed = ::timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &timer) == 0;
    // Sets it to go off after `after` seconds of processor time; 0 stops it.
    const auto setTimer = [&](rlim_t after) {
        itimerspec due{};
        due.it_value.tv_sec = time_t(after);
        if (timed)
            ::timer_settime(timer, 0, &due, nullptr);
    };
#ifndef LUMERA_UNDER_ASAN
    lowerTo(RLIMIT_AS, lumera::AddressSpace::cl_fHeld() + megabytes * 1024 * 1024);
#else
    Q_UNUSED(megabytes)
#endif
    if (!writeAll(kMagic, sizeof kMagic))
        return 1;
    for (;;) {
        char head[20];
        if (!readAll(head, sizeof head))
            return 0;
        if (memcmp(head, kMagic, sizeof kMagic) != 0)
            return 1;
        const QSize size(qFromLittleEndian<qint32>(head + 4), qFromLittleEndian<qint32>(head + 8));
        const qint64 length = qFromLittleEndian<qint64>(head + 12);
        if (length < 0 || length > std::numeric_limits<int>::max() || size.isEmpty())
            return 1;
        try {
            QByteArray drawing(int(length), Qt::Uninitialized);
            if (!readAll(drawing.data(), length))
                return 0;
            // This drawing's time starts now: the timer stops it when its
            // time is up, the system's bound a little later should the timer
            // not.
            setTimer(seconds);
            boundTo(RLIMIT_CPU, processorSecondsUsed() + seconds + 2);
            const qint64 began = processorMicroseconds();
            const auto spent = [began] { return processorMicroseconds() - began; };
            QSvgRenderer renderer(drawing);
            if (!renderer.isValid()) {
                setTimer(0);
                if (!answer(1, size, spent()))
                    return 1;
                continue;
            }
            QImage picture(size, QImage::Format_ARGB32_Premultiplied);
            if (picture.isNull()) {
                answer(2, size, spent());
                return lumera::DrawingChild::cl_cNoMemoryExit;
            }
            picture.fill(Qt::transparent);
            {
                QPainter painter(&picture);
                renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
            }
            setTimer(0);
            if (!answer(0, size, spent(), picture))
                return 1;
        } catch (const std::bad_alloc &) {
            answer(2, size, 0);
            return lumera::DrawingChild::cl_cNoMemoryExit;
        }
    }
}
