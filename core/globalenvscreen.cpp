// Screen scaling, window placement and the ladder grid of the global
// environment.
#include "core/globalenv.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace lumera {

namespace {

// Null also before the application object exists; the scale functions then use a factor of 1.0.
QScreen *primaryScreen()
{
    // A console-only run (QCoreApplication) has no screens at all.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::primaryScreen();
}

} // namespace

double _cl_globalEnv::cl_fDpiScaleX()
{
    const QScreen *screen = primaryScreen();
    // 96 dots per inch is scale 1, so 144 gives 1.5.
    return screen ? screen->logicalDotsPerInchX() / 96.0 : 1.0;
}

double _cl_globalEnv::cl_fDpiScaleY()
{
    const QScreen *screen = primaryScreen();
    return screen ? screen->logicalDotsPerInchY() / 96.0 : 1.0;
}

double _cl_globalEnv::cl_fScaleFactor(int screenPixels)
{
    const double w = screenPixels;
    // Only an extent of zero meets this, as one pixel already gives 0.0022; it keeps the division
    // below from dividing by zero.
    if (static_cast<float>(w * 0.0022) == 0.0f)
        return 1.0;
    return 3.52 + (3.52 / w) * 0.0022;
}

double _cl_globalEnv::cl_fScaleX(double length) const
{
    const QScreen *screen = primaryScreen();
    return (screen ? cl_fScaleFactor(screen->geometry().width()) : 1.0) * length;
}

double _cl_globalEnv::cl_fScaleY(double length) const
{
    const QScreen *screen = primaryScreen();
    return (screen ? cl_fScaleFactor(screen->geometry().height()) : 1.0) * length;
}

// Reads cl_vMainWindow unchecked: callers test it for null first.
QRect _cl_globalEnv::cl_fMainWindowScreenGeometry() const
{
    const QScreen *screen = cl_vMainWindow->screen();
    if (!screen)
        screen = primaryScreen();
    return screen ? screen->geometry() : QRect();
}

double _cl_globalEnv::cl_fCenteredX(const QWidget *widget) const
{
    if (!cl_vMainWindow || !widget)
        return 0;
    const QRect s = cl_fMainWindowScreenGeometry();
    // The screen's left edge is added because screens share one coordinate space: for a screen
    // 1920 wide starting at 1920 and a widget of 800, 560 + 1920 = 2480.
    return (s.width() - widget->width()) / 2 + s.left();
}

double _cl_globalEnv::cl_fCenteredY(const QWidget *widget) const
{
    if (!cl_vMainWindow || !widget)
        return 0;
    const QRect s = cl_fMainWindowScreenGeometry();
    return (s.height() - widget->height()) / 2 + s.top();
}

// Only the top-left corner is tested, each axis by itself; a rectangle that starts on the screen
// but runs past its far edge comes back unchanged.
QRect _cl_globalEnv::cl_fFitRectOnScreen(QRect r) const
{
    if (!cl_vMainWindow)
        return r;
    const QRect s = cl_fMainWindowScreenGeometry();
    if (r.x() < s.left() || r.x() > s.right())
        r.setLeft(s.left() + 250);
    if (r.y() < s.top() || r.y() > s.bottom())
        r.setTop(s.top() + 250);
    return r;
}

QPointF _cl_globalEnv::cl_fLadderGridPoint(const QPointF &p)
{
    // Cells are 90 by 110, and the fraction is cut off: (200, 250) falls in column 2, row 2 and
    // gives (211.2, 270).
    const int i = static_cast<int>(p.x() / 90);
    const int j = static_cast<int>(p.y() / 110);
    return QPointF(30 + 90 * i + 1.2, 50 + 110 * j);
}

} // namespace lumera
