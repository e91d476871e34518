#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QObject;

namespace lumera {

// Draws the drawings from outside in programs of their own, the drawing
// program beside this one (lumera-drawing), so that nothing of the program
// ever waits on Qt's SVG renderer. What a drawing costs to draw cannot be
// told from its text: one polygon of twenty thousand points crossing itself
// holds the renderer for minutes, a polyline stroked wide for tens of
// seconds. A few drawing programs draw at once (cl_fPrograms()), each one
// drawing after another with cl_cSeconds of its own processor time and its
// memory bounded by cl_cMemoryMiB; one that passes either is stopped there
// and refused with why. They are served from a thread of their own, their
// pipes read as their bytes come, so a drawing is asked for and its picture
// handed back later (cl_fDrawLater); the drawings asked for by one showing
// (a folder of the library, a page, a build) may take cl_cShowingSeconds
// of processor time together, and the queue is served a showing at a time
// in turn, so no one slow drawing or showing holds the others.
//
// Only a drawing measured over its bound is refused for what it is: it is
// then refused at once when it is asked for again at the same size or
// larger (a smaller one may still be drawn). A drawing program that was
// stopped, ended by a signal or ended otherwise says nothing of the drawing:
// that is told as such, and the drawing is tried again in a new program.
class DrawingChild
{
    Q_DECLARE_TR_FUNCTIONS(lumera::DrawingChild)

public:
    // The processor time one drawing may take.
    static constexpr int cl_cSeconds = 3;
    // How long a drawing may take on the clock before it is given up: the
    // processor's seconds on a very busy machine. A drawing program found
    // stopped is given up at once.
    static constexpr int cl_cWaitSeconds = 30;
    // How long a drawing program may take to start.
    static constexpr int cl_cStartSeconds = 10;
    // The processor time the drawings of one showing may take together
    // (cl_fShowingSeconds(), which a test may lower).
    static constexpr int cl_cShowingSeconds = 60;
    // The memory a drawing program may take beyond what it holds when it
    // has started: a picture held at its bound (128 MB), the pictures a
    // drawing holds (as much again) and the renderer's own.
    static constexpr int cl_cMemoryMiB = 512;

    // What the drawing program exits with when it passes its processor
    // time, and when it finds no memory for a drawing.
    static constexpr int cl_cTooLongExit = 24;
    static constexpr int cl_cNoMemoryExit = 25;

    // What came of a drawing.
    struct Drawing
    {
        QImage cl_vImage; // null when it was not drawn
        QString cl_vReason;
        // Whether it is the drawing's own verdict: drawn, no drawing at all,
        // or measured over its bound. One that says nothing of the drawing
        // (a drawing program stopped or ended from outside, one that could
        // not be started, a showing whose time ran out) is not kept.
        bool cl_vOwn = true;
    };
    using Done = std::function<void(const Drawing &)>;

    // The drawing program: beside the running program, unless a program
    // that lies elsewhere (a benchmark) named another.
    static QString cl_fProgram();
    static void cl_fSetProgram(const QString &path);
    // How many drawing programs draw at once.
    static int cl_fPrograms();
    // The processor time the drawings of one showing may take together.
    static int cl_fShowingSeconds();
    static void cl_fSetShowingSeconds(int seconds);

    // Ends the drawing programs; the drawings they were drawing are drawn
    // again by new ones.
    static void cl_fStop();

    // Draws the drawing at `size` on a transparent picture, as Qt's SVG
    // renderer draws it, for the showing `showing` (0: none, unbounded in
    // all), and calls `done` with what came, later: on the thread of
    // `context` while it lives (never when it has gone), or without a
    // context on the drawing programs' own thread, where it must not wait.
    // The bytes are the checked bytes of a drawing (BoundedPicture).
    static void cl_fDrawLater(const QByteArray &drawing, const QSize &size, quint64 showing, QObject *context,
                              const Done &done);
    // The same, waiting for it: for a thread that may wait (a worker, a
    // test), never the window's.
    static QImage cl_fDraw(const QByteArray &drawing, const QSize &size, QString *reason,
                           quint64 showing = 0);

    // Forgets what the showing still waits for.
    static void cl_fEndShowing(quint64 showing);

    // How many drawings were handed to a drawing program since the start,
    // and how many pixels they were drawn at in all.
    static int cl_fSent();
    static qint64 cl_fPixelsSent();
    // The process ids of the drawing programs drawing now.
    static QList<qint64> cl_fDrawing();
};

} // namespace lumera
