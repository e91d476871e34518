#pragma once

#include <QObject>

#include <functional>

namespace lumera {

class _cl_DeviceObject;

// Who still needs a controller that discovery found: the open projects bound
// to it and the device lists whose card of it the user is busy on. Discovery
// asks before it forgets a controller or lets it go to make room for a new
// one, so a flood of answers never takes away a controller someone works with.
// A holder answers for itself through a check, and its checks go with it.
class _cl_deviceHolds
{
public:
    using Check = std::function<bool(const _cl_DeviceObject *device)>;

    // Adds a check that holds the devices it answers true for, as long as
    // the holder lives.
    static void cl_fAdd(QObject *holder, const Check &check);
    static bool cl_fIsHeld(const _cl_DeviceObject *device);
};

} // namespace lumera
