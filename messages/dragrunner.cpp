/*
 * Runs drags through one shared entry point and holds back deletions requested meanwhile, until
 * the last running drag has returned.
 */
#include "messages/dragrunner.h"

#include <QDrag>
#include <QList>
#include <QPointer>

namespace lumera {

namespace {

// A count rather than a flag, so that a nested drag does not release the waiting objects early.
int runningDrags = 0;

QList<QPointer<QObject>> &waitingForTheDrag()
{
    static QList<QPointer<QObject>> objects;
    return objects;
}

} // namespace

_cl_dragRunner::Runner &_cl_dragRunner::cl_fRunner()
{
    static Runner runner;
    return runner;
}

Qt::DropAction _cl_dragRunner::cl_fRun(QDrag *drag, Qt::DropAction action)
{
    ++runningDrags;
    const Qt::DropAction result = cl_fRunner() ? cl_fRunner()(drag, action) : drag->exec(action);
    if (--runningDrags == 0) {
        const QList<QPointer<QObject>> objects = std::move(waitingForTheDrag());
        waitingForTheDrag().clear();
        // An object destroyed in the meantime has turned its QPointer null and is skipped.
        for (const QPointer<QObject> &object : objects)
            if (object)
                object->deleteLater();
    }
    return result;
}

void _cl_dragRunner::cl_fDeleteLater(QObject *object)
{
    if (runningDrags > 0)
        waitingForTheDrag().append(object);
    else
        object->deleteLater();
}

void _cl_dragRunner::cl_fSetRunner(Runner runner)
{
    cl_fRunner() = std::move(runner);
}

} // namespace lumera
