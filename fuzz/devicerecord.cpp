// Device records of the device list file.
#include "fuzz/fuzzsupport.h"
#include "link/deviceobject.h"

#include <QDataStream>

using namespace lumera;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    _cl_DeviceObject device;
    device.cl_vName = QStringLiteral("Kazan");
    device.cl_vMac = QStringLiteral("12:34:56:78:9a:bc");
    device.cl_vIp = QStringLiteral("192.168.1.5");
    device.cl_vLinkType = 2;
    device.cl_vBrokerHost = QStringLiteral("broker.example");
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    device.cl_fWriteRecord(out);
    // The same device is written a second time so that the seed holds two records back to back and
    // the reading loop goes round more than once.
    device.cl_fWriteRecord(out);
    fuzz::cl_fWriteSeed(QStringLiteral("records"), bytes);
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::cl_fBytes(data, size);
    QDataStream in(bytes);
    // Reading stops at the end of the data, at the first stream error or after 64 records, which
    // bounds the work of one run. Each record gets a new device, so nothing carries over from the
    // one before.
    for (int i = 0; i < 64 && !in.atEnd() && in.status() == QDataStream::Ok; ++i) {
        _cl_DeviceObject device;
        device.cl_fReadRecord(in);
    }
    return 0;
}
