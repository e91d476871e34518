/*
 * Turns serial ports that carry the controllers' USB identifiers into device records. A scan first
 * drops the connected mark of USB devices whose serial link is closed, then asks the lister for
 * the ports and marks the recognised ones again, so a port that has vanished stays in the shared
 * cl_oDeviceMap as not connected. The closing signal goes out whether or not a port was found.
 */
#include "link/sericihazlistesi.h"

#include "link/deviceobject.h"

#include <QSerialPortInfo>

namespace lumera {

_cl_sericihazlistesi::_cl_sericihazlistesi(QObject *parent)
    : QObject(parent), cl_vPortLister(&_cl_sericihazlistesi::cl_fSystemPorts)
{}

void _cl_sericihazlistesi::cl_fSetPortLister(const PortLister &lister)
{
    cl_vPortLister = lister;
}

QList<_cl_serialPortListing> _cl_sericihazlistesi::cl_fSystemPorts()
{
    QList<_cl_serialPortListing> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        _cl_serialPortListing port;
        port.cl_vPortName = info.portName();
        port.cl_vHasIdentifiers = info.hasVendorIdentifier() && info.hasProductIdentifier();
        port.cl_vVendorId = info.vendorIdentifier();
        port.cl_vProductId = info.productIdentifier();
        port.cl_vSerialNumber = info.serialNumber();
        ports.append(port);
    }
    return ports;
}

int _cl_sericihazlistesi::cl_fModelCode(const QString &serialNumber)
{
    static const struct
    {
        const char *serial;
        int model;
    } models[] = {
        {"DEADBEEFCAFE", 1}, {"CAFEABABDEAD", 0}, {"DEADBEEFCAFA", 2}, {"DEADBEEFCAFC", 3},
        {"DEADBEEFCABB", 4}, {"DEADBEBFCABE", 5}, {"DEADBEAFCABE", 6},
    };
    // The whole text must match, case included; a port with the right identifiers but an unlisted
    // number is passed over by the scan.
    for (const auto &row : models)
        if (serialNumber == QLatin1String(row.serial))
            return row.model;
    return -1;
}

void _cl_sericihazlistesi::cl_fPortScan()
{
    for (_cl_DeviceObject *device : qAsConst(cl_oDeviceMap))
        if (device && device->cl_vLinkType == 3 && !device->cl_vSerialOpen)
            device->cl_vConnected = false;
    // Calling an empty std::function throws, so a missing lister counts as no ports.
    const QList<_cl_serialPortListing> ports =
        cl_vPortLister ? cl_vPortLister() : QList<_cl_serialPortListing>();
    for (const _cl_serialPortListing &port : ports) {
        if (!port.cl_vHasIdentifiers || port.cl_vProductId != cl_cProductId ||
            port.cl_vVendorId != cl_cVendorId)
            continue;
        const int model = cl_fModelCode(port.cl_vSerialNumber);
        if (model >= 0)
            cl_fAddUsbDevice(port.cl_vPortName, model);
    }
    emit cl_fPortTaramaOK();
}

void _cl_sericihazlistesi::cl_fAddUsbDevice(const QString &portName, int modelCode)
{
    // A port seen before keeps its record, so pointers to it held elsewhere stay good.
    _cl_DeviceObject *device = cl_oDeviceMap.value(portName, nullptr);
    if (!device)
        device = new _cl_DeviceObject;
    device->cl_vLinkType = 3;
    device->cl_vIp.clear();
    device->cl_vMac = portName;
    device->cl_vInterface = QStringLiteral("USB");
    device->cl_vPortText = portName;
    device->cl_fMarkSeen();
    device->cl_vConnected = true;
    device->cl_vUsbModel = modelCode;
    cl_oDeviceMap.insert(portName, device);
}

} // namespace lumera
