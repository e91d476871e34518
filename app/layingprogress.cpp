/*
 * Runs a hidden splash window whose clock starts in the constructor; each step updates the bar
 * first and only then decides whether to show, so the window appears with current figures.
 */
#include "app/layingprogress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace lumera {

_cl_layingProgress::_cl_layingProgress(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("layingProgress"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    cl_oLabel = new QLabel(tr("Program dosyaları veri klasörüne kuruluyor…"), this);
    cl_oLabel->setWordWrap(true);
    layout->addWidget(cl_oLabel);
    cl_oBar = new QProgressBar(this);
    // An empty range makes the bar a busy indicator until a step brings a non-zero total.
    cl_oBar->setRange(0, 0);
    cl_oBar->setTextVisible(true);
    layout->addWidget(cl_oBar);
    setFixedWidth(420);
    // Sized before the move below, which centres by rect().
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    cl_vClock.start();
}

void _cl_layingProgress::cl_fStep(int done, int total)
{
    if (cl_oBar->maximum() != total)
        cl_oBar->setRange(0, total);
    cl_oBar->setValue(done);
    if (!isVisible()) {
        // With the default delay, at 600 ms a step of 9 of 10 shows the window, 10 of 10 does not.
        if (cl_vClock.elapsed() < cl_vDelayMs || done >= total)
            return;
        show();
        raise();
    }
    // No event loop runs before the main window: paint what changed now,
    // and take no input.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void _cl_layingProgress::cl_fFinish()
{
    hide();
}

} // namespace lumera
