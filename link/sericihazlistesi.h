#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace lumera {

// One serial port as the system lists it.
struct _cl_serialPortListing
{
    QString cl_vPortName;
    bool cl_vHasIdentifiers = false;
    quint16 cl_vVendorId = 0;
    quint16 cl_vProductId = 0;
    QString cl_vSerialNumber;
};

// The USB serial scan: controllers plugged in by USB show up as virtual
// serial ports with the controllers' USB identifiers; the port's USB serial
// number tells the model. Each one becomes a link-type-3 device of
// cl_oDeviceMap keyed by its port name. The port list comes from a lister the
// tests replace; by default it is the system's.
class _cl_sericihazlistesi : public QObject
{
    Q_OBJECT

public:
    using PortLister = std::function<QList<_cl_serialPortListing>()>;

    static constexpr quint16 cl_cVendorId = 0x0483;
    static constexpr quint16 cl_cProductId = 0x5740;

    explicit _cl_sericihazlistesi(QObject *parent);

    void cl_fSetPortLister(const PortLister &lister);
    static QList<_cl_serialPortListing> cl_fSystemPorts();
    // The model code of a USB serial number; -1 for a number no controller has.
    static int cl_fModelCode(const QString &serialNumber);

    void cl_fPortScan();
    void cl_fAddUsbDevice(const QString &portName, int modelCode);

signals:
    void cl_fPortTaramaOK();

private:
    PortLister cl_vPortLister;
};

} // namespace lumera
