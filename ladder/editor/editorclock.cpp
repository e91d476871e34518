/*
 * Gives the editor the system's local time and runs delayed calls through single-shot timers.
 */
#include "ladder/editor/editorclock.h"

#include <QTimer>

namespace lumera {

QDateTime _cl_editorClock::cl_fNow() const
{
    return QDateTime::currentDateTime();
}

void _cl_editorClock::cl_fAfter(int ms, QObject *context, std::function<void()> done)
{
    QTimer::singleShot(ms, context, std::move(done));
}

} // namespace lumera
