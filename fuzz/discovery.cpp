// Network discovery's answers and the device map they fill. The input is cut
// into chunks at each 0xFF byte; the first byte of a chunk chooses what
// happens: an answer datagram (the rest) from one of a few senders, the clock
// moving on by minutes, or the end of a pass (presence judged, silent devices
// forgotten). Two devices of the user's list are in the map from the start.
// The map must keep every device under its own MAC text, never hold more
// discovered devices than the bound, and keep the user's devices whatever
// came.
#include "fuzz/fuzzsupport.h"
#include "link/deviceobject.h"
#include "link/plc_upd_liste.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSet>
#include <QTimer>

using namespace lumera;

namespace {
_plc_upd_liste *discovery = nullptr;
qint64 now = 0;

QByteArray answer(const QByteArray &mac, const QByteArray &text)
{
    return QByteArray::fromHex(mac) + text;
}

void clearMap()
{
    const QSet<_cl_DeviceObject *> devices(cl_oDeviceMap.cbegin(), cl_oDeviceMap.cend());
    cl_oDeviceMap.clear();
    qDeleteAll(devices);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

_cl_DeviceObject *kept(const QString &mac, int linkType)
{
    auto *device = new _cl_DeviceObject;
    device->cl_vMac = mac;
    device->cl_vName = QStringLiteral("Kazan");
    device->cl_vKeepInList = true;
    device->cl_vLinkType = linkType;
    device->cl_vInterface = QStringLiteral("Ethernet");
    device->cl_vIp = QStringLiteral("192.168.1.5");
    device->cl_vPassword = linkType == 0 ? QStringLiteral("1234") : QString();
    cl_oDeviceMap.insert(mac, device);
    return device;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    discovery = new _plc_upd_liste;
    discovery->cl_fSetAddressLister([] { return QList<QList<QHostAddress>>(); });
    discovery->cl_fSetDatagramSender(
        [](QUdpSocket *, const QByteArray &, const QHostAddress &, quint16) { return qint64(-1); });
    discovery->cl_fSetClock([] { return now; });
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    const QByteArray text =
        "Sysclock: 12:00:00\r\nRevision: 12\r\nLoader: 7\r\nFirmware: 520\r\nUser App: 5\r\nRun Stat: 3\r\n"
        "Name: Kazan\r\nWQD Stat: 1\r\nPLC Model: 2\r\nHost: h1\r\nCPU Freq: 168\r\n";
    fuzz::cl_fWriteSeed(QStringLiteral("one"), "\x01" + answer("0a1b2c3d4e5f", text));
    // An answer, a pass, eleven minutes, a pass (the device forgotten),
    // then an answer from the address of the user's device.
    fuzz::cl_fWriteSeed(QStringLiteral("passes"), "\x01" + answer("0a1b2c3d4e5f", text) +
                                                      "\xff\x03\xff\x02\x0b\xff\x03\xff\x01" +
                                                      answer("123456789abc", text) + "\xff\x03");
    fuzz::cl_fWriteSeed(QStringLiteral("kept-moves"),
                        "\x01" + answer("123456789abc", "Sysclock: 1\r\nName: X\r\n"));
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const char *const senders[] = {"192.168.1.5", "192.168.1.6", "10.0.0.1", "127.0.0.1"};
    now = 1000;
    _cl_DeviceObject *network = kept(QStringLiteral("12:34:56:78:9a:bc"), 0);
    _cl_DeviceObject *remote = kept(QStringLiteral("0a:1b:2c:3d:4e:60"), 2);
    for (const QByteArray &chunk : fuzz::cl_fBytes(data, size).split('\xff')) {
        if (chunk.isEmpty())
            continue;
        const int what = quint8(chunk.at(0));
        if (what % 4 == 3) {
            discovery->cl_fScan();
            discovery->cl_oWindowTimer->stop();
            discovery->cl_fpingbtti();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else if (what % 4 == 2 && chunk.size() > 1) {
            now += qint64(quint8(chunk.at(1))) * 60 * 1000;
        } else {
            discovery->udpObjecevapgeldi(QString::fromLatin1(senders[(what / 4) % 4]), chunk.mid(1));
        }
    }
    fuzz::cl_fRequire(_plc_upd_liste::cl_fDiscoveredCount() <= _plc_upd_liste::cl_cMostDiscovered);
    fuzz::cl_fRequire(cl_oDeviceMap.value(QStringLiteral("12:34:56:78:9a:bc")) == network);
    fuzz::cl_fRequire(cl_oDeviceMap.value(QStringLiteral("0a:1b:2c:3d:4e:60")) == remote);
    // A device of the user's list with a password never moves unconfirmed.
    fuzz::cl_fRequire(network->cl_vIp == QLatin1String("192.168.1.5"));
    fuzz::cl_fRequire(remote->cl_vLinkType == 2);
    for (auto it = cl_oDeviceMap.cbegin(); it != cl_oDeviceMap.cend(); ++it)
        fuzz::cl_fRequire(it.value() && it.value()->cl_vMac == it.key());
    clearMap();
    return 0;
}
