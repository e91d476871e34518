#include "core/tooltipguard.h"

#include "core/shownastext.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStringList>

namespace lumera {

void _cl_toolTipGuard::cl_fInstall()
{
    static _cl_toolTipGuard *guard = nullptr;
    if (guard || !qApp)
        return;
    guard = new _cl_toolTipGuard(qApp);
    qApp->installEventFilter(guard);
}

namespace {

// A tooltip as wide as its text: a path of many folders would run off the
// screen. Qt sizes the tip each time it takes a text (a new tip, or the tip
// on screen given another); a tip wider than its screen shows each line that
// does not fit cut in its middle, so the folder it begins with and the file
// it ends with stay.
void fitToScreen(QLabel *tip)
{
    const QScreen *screen = tip->screen();
    if (!screen)
        return;
    const int screenWidth = screen->availableGeometry().width();
    if (tip->width() <= screenWidth)
        return;
    const int room = screenWidth - (tip->width() - tip->contentsRect().width()) - 2 * tip->margin() -
                     tip->fontMetrics().averageCharWidth();
    QStringList lines = tip->text().split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (tip->fontMetrics().horizontalAdvance(line) > room)
            line = tip->fontMetrics().elidedText(line, Qt::ElideMiddle, qMax(room, 0));
    // Each line fits now: none is broken again.
    tip->setWordWrap(false);
    tip->setText(lines.join(QLatin1Char('\n')));
    tip->resize(tip->sizeHint().boundedTo(QSize(screenWidth, tip->sizeHint().height())));
}

} // namespace

bool _cl_toolTipGuard::eventFilter(QObject *watched, QEvent *event)
{
    // Qt makes a new label for a tooltip that is not on screen and polishes
    // it before the tooltip's text goes in; a tooltip shown while another is
    // up takes that one's label, already plain.
    if (event->type() == QEvent::Polish && watched->isWidgetType()) {
        auto *label = qobject_cast<QLabel *>(watched);
        if (label && label->windowType() == Qt::ToolTip)
            cl_fShowAsText(label);
    }
    if (event->type() == QEvent::Resize && watched->isWidgetType()) {
        auto *label = qobject_cast<QLabel *>(watched);
        if (label && label->windowType() == Qt::ToolTip)
            fitToScreen(label);
    }
    return false;
}

} // namespace lumera
