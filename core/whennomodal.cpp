/*
 * Runs a piece of work at once, or looks again by single-shot timers on the context object until
 * no modal widget is active.
 */
#include "core/whennomodal.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace lumera {

void _cl_whenNoModal::cl_fRun(QObject *context, const std::function<void()> &work)
{
    if (!QApplication::activeModalWidget()) {
        work();
        return;
    }
    QTimer::singleShot(cl_cLookAgainMs, context, [context, work] { cl_fRun(context, work); });
}

} // namespace lumera
