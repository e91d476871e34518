// The device list file of the data folder, read as the start page reads it:
// file version, record count and the device records, a later record of the
// same MAC text replacing an earlier one. Every device of the map must be
// filed under its own MAC text once, and the list written from it must read
// back with every device that is kept in the list.
#include "app/devicelistfile.h"
#include "fuzz/fuzzsupport.h"
#include "link/deviceobject.h"

#include <QFile>
#include <QSet>

using namespace lumera;

namespace {

void clear(QMap<QString, _cl_DeviceObject *> &map)
{
    const QSet<_cl_DeviceObject *> devices(map.cbegin(), map.cend());
    qDeleteAll(devices);
    map.clear();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    QMap<QString, _cl_DeviceObject *> map;
    const char *const macs[] = {"12:34:56:78:9a:bc", "12:34:56:78:9a:bd", "02:00:00:00:00:01"};
    for (int i = 0; i < 3; ++i) {
        auto *device = new _cl_DeviceObject;
        device->cl_vName = QStringLiteral("Kazan %1").arg(i);
        device->cl_vMac = QString::fromLatin1(macs[i]);
        device->cl_vIp = QStringLiteral("192.168.1.%1").arg(5 + i);
        device->cl_vLinkType = i;
        device->cl_vKeepInList = i != 2;
        device->cl_vBrokerHost = QStringLiteral("broker.example");
        map.insert(device->cl_vMac, device);
    }
    const QString path = fuzz::cl_fInputFile(QByteArray(), QStringLiteral("seed.dat"));
    if (_cl_deviceListFile::cl_fWrite(path, 3, map)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            fuzz::cl_fWriteSeed(QStringLiteral("devices"), file.readAll());
    }
    clear(map);
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::cl_fInputFile(fuzz::cl_fBytes(data, size), QStringLiteral("kybdevices.dat"));
    QMap<QString, _cl_DeviceObject *> map;
    int version = 0;
    const int records = _cl_deviceListFile::cl_fRead(path, &version, map);
    fuzz::cl_fRequire(records >= 0);
    fuzz::cl_fRequire(map.size() <= records);
    QSet<_cl_DeviceObject *> seen;
    int kept = 0;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        fuzz::cl_fRequire(it.value() && it.key() == it.value()->cl_vMac);
        fuzz::cl_fRequire(!seen.contains(it.value()));
        seen.insert(it.value());
        kept += it.value()->cl_vKeepInList;
    }

    const QString again = fuzz::cl_fInputFile(QByteArray(), QStringLiteral("again.dat"));
    fuzz::cl_fRequire(_cl_deviceListFile::cl_fWrite(again, version, map));
    QMap<QString, _cl_DeviceObject *> back;
    int backVersion = 0;
    fuzz::cl_fRequire(_cl_deviceListFile::cl_fRead(again, &backVersion, back) == kept);
    fuzz::cl_fRequire(backVersion == version);
    clear(map);
    clear(back);
    return 0;
}
