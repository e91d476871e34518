#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

namespace lumera {

// Draws a drawing from outside in a process of its own, the drawing program
// beside this one (lumera-drawing), so that the window never waits on Qt's
// SVG renderer for longer than a bound. What a drawing costs to draw cannot
// be told from its text: one polygon of twenty thousand points crossing
// itself holds the renderer for minutes, a polyline stroked wide for tens of
// seconds. The drawing program takes one drawing after another, each with
// cl_cSeconds of processor time and its memory bounded by cl_cMemoryMiB; one
// that passes either is stopped there and refused with why, and the window
// waits at most cl_cWaitSeconds (the processor time on a busy machine) for
// any one drawing. The program is started at the first drawing and serves
// the rest of the run; after a drawing it had to stop, the next starts it
// again. A drawing refused so is refused at once when it is asked for again
// at the same size or larger.
class DrawingChild
{
    Q_DECLARE_TR_FUNCTIONS(lumera::DrawingChild)

public:
    // The processor time one drawing may take, and how long the window
    // waits for it at most.
    static constexpr int cl_cSeconds = 3;
    static constexpr int cl_cWaitSeconds = 9;
    // How long the window waits for the drawing program to start.
    static constexpr int cl_cStartSeconds = 10;
    // The memory the drawing program may take beyond what it holds when it
    // has started: a picture held at its bound (128 MB), the pictures a
    // drawing holds (as much again) and the renderer's own.
    static constexpr int cl_cMemoryMiB = 512;

    // What the drawing program exits with when it passes its processor
    // time, and when it finds no memory for a drawing.
    static constexpr int cl_cTooLongExit = 24;
    static constexpr int cl_cNoMemoryExit = 25;

    // The drawing program: beside the running program, unless a program
    // that lies elsewhere (a benchmark) named another.
    static QString cl_fProgram();
    static void cl_fSetProgram(const QString &path);

    // Ends the drawing program; the next drawing starts it again.
    static void cl_fStop();

    // The drawing drawn at `size` on a transparent picture, as Qt's SVG
    // renderer draws it; a null image, with why in *reason, when it passed
    // its bounds or could not be drawn. The bytes are the checked bytes of
    // a drawing (BoundedPicture).
    static QImage cl_fDraw(const QByteArray &drawing, const QSize &size, QString *reason);
};

} // namespace lumera
