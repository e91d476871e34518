#pragma once

#include <QPointer>

namespace lumera {

class PLCComm;
class _cl_DeviceObject;

// Holds a device busy for one controller procedure and gives back what the
// procedure took, on every way out: on leaving scope the data connection it
// adopted is closed and released and the device's busy flag is lowered, so an
// early return can neither leave the device marked busy nor leave a data port
// open.
class DeviceProcedureGuard
{
public:
    explicit DeviceProcedureGuard(_cl_DeviceObject *device);
    ~DeviceProcedureGuard();
    DeviceProcedureGuard(const DeviceProcedureGuard &) = delete;
    DeviceProcedureGuard &operator=(const DeviceProcedureGuard &) = delete;

    // Takes a procedure's data connection; returns it for convenience.
    PLCComm *cl_fAdopt(PLCComm *dataPort);
    // Closes and releases the adopted data connection now.
    void cl_fReleaseDataPort();
    // Ends the procedure's hold now (data connection released, busy flag
    // lowered), before its outcome is told: a receiver that starts the next
    // procedure from the outcome event then owns the busy flag alone.
    void cl_fDone();

private:
    QPointer<_cl_DeviceObject> cl_oDevice;
    QPointer<PLCComm> cl_oDataPort;
    bool cl_vDone = false;
};

} // namespace lumera
