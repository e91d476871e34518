/*
 * Ties a device's busy flag and a procedure's data port to one scope, with cl_fDone, called early
 * or by the destructor, undoing both. Device and port are held by QPointer, so one deleted
 * meanwhile reads as null and is skipped.
 */
#include "link/deviceprocedureguard.h"

#include "link/deviceobject.h"
#include "link/plccomm.h"

namespace lumera {

DeviceProcedureGuard::DeviceProcedureGuard(_cl_DeviceObject *device) : cl_oDevice(device)
{
    if (cl_oDevice) {
        cl_oDevice->cl_vBusy = true;
        cl_oDevice->cl_fBeginProcedure();
    }
}

DeviceProcedureGuard::~DeviceProcedureGuard()
{
    cl_fDone();
}

void DeviceProcedureGuard::cl_fDone()
{
    if (cl_vDone)
        return;
    // Set first, so the destructor after an early call cannot lower a flag the next procedure has
    // raised.
    cl_vDone = true;
    cl_fReleaseDataPort();
    if (!cl_oDevice)
        return;
    // Stopped by the user on the USB console: the controller may be waiting
    // for (or sending) the XMODEM transfer the procedure announced.
    if (cl_oDevice->cl_vStopRequested && cl_oDevice->cl_vLinkType == 3 && cl_oDevice->cl_oTCPTelnet)
        cl_oDevice->cl_oTCPTelnet->cl_fCancelPeerTransfer();
    cl_oDevice->cl_vBusy = false;
}

PLCComm *DeviceProcedureGuard::cl_fAdopt(PLCComm *dataPort)
{
    // Adopting the same port again keeps it open; another port, or null, releases the former.
    if (cl_oDataPort && cl_oDataPort != dataPort)
        cl_fReleaseDataPort();
    cl_oDataPort = dataPort;
    return dataPort;
}

void DeviceProcedureGuard::cl_fReleaseDataPort()
{
    if (!cl_oDataPort)
        return;
    PLCComm *port = cl_oDataPort;
    cl_oDataPort = nullptr;
    if (cl_oDevice) {
        // Cleared only while they still name this port, so a newer one stays.
        if (cl_oDevice->cl_oDataPort == port)
            cl_oDevice->cl_oDataPort = nullptr;
        if (cl_oDevice->cl_oUpdatePort == port)
            cl_oDevice->cl_oUpdatePort = nullptr;
    }
    port->cl_fAbortWaits();
    port->cl_fClose();
    // Deletion waits for the event loop, as calls into the port may still be on the stack.
    port->deleteLater();
}

} // namespace lumera
