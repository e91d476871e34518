/*
 * Keeps a list of checks, each tied to the object that registered it, and reports a controller as
 * held as soon as one living holder's check answers true.
 */
#include "link/deviceholds.h"

#include <QList>
#include <QPointer>

#include <algorithm>

namespace lumera {

namespace {
struct Hold
{
    QPointer<QObject> holder;
    _cl_deviceHolds::Check check;
};

QList<Hold> &holds()
{
    static QList<Hold> list;
    return list;
}
} // namespace

void _cl_deviceHolds::cl_fAdd(QObject *holder, const Check &check)
{
    if (!holder || !check)
        return;
    // A holder may add several checks; its destruction drops them together, and the later handlers
    // then find nothing left to remove.
    holds().append({holder, check});
    QObject::connect(holder, &QObject::destroyed, [] {
        // The guard is cleared by now: every hold of a gone holder goes.
        QList<Hold> &list = holds();
        list.erase(std::remove_if(list.begin(), list.end(), [](const Hold &hold) { return hold.holder.isNull(); }),
                   list.end());
    });
}

bool _cl_deviceHolds::cl_fIsHeld(const _cl_DeviceObject *device)
{
    if (!device)
        return false;
    // The order of adding decides which checks run, since the first true ends the search.
    for (const Hold &hold : qAsConst(holds())) {
        if (hold.holder && hold.check(device))
            return true;
    }
    return false;
}

} // namespace lumera
