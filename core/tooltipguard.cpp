#include "core/tooltipguard.h"

#include "core/shownastext.h"

#include <QApplication>
#include <QLabel>

namespace lumera {

void _cl_toolTipGuard::cl_fInstall()
{
    static _cl_toolTipGuard *guard = nullptr;
    if (guard || !qApp)
        return;
    guard = new _cl_toolTipGuard(qApp);
    qApp->installEventFilter(guard);
}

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
    return false;
}

} // namespace lumera
