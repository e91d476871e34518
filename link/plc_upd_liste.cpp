#include "link/plc_upd_liste.h"

#include "link/deviceholds.h"
#include "link/deviceobject.h"
#include "link/linklog.h"
#include "link/linksettings.h"
#include "link/udp_objects.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QTimer>

namespace lumera {

namespace {
// Literally slash, r, slash, n: the controllers listen for these 8 bytes.
const QByteArray pingDatagram("PING/r/n");
constexpr int windowMs = 1500;

qint64 steadyMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}
} // namespace

_plc_upd_liste::_plc_upd_liste(QObject *parent)
    : QObject(parent), cl_vAddressLister(&_plc_upd_liste::cl_fSystemAddresses),
      cl_vSender([](QUdpSocket *socket, const QByteArray &datagram, const QHostAddress &target,
                    quint16 port) { return socket->writeDatagram(datagram, target, port); }),
      cl_vTarget(LinkSettings::cl_fDiscoveryTarget()), cl_vClock(&steadyMs)
{
    cl_oWindowTimer = new QTimer(this);
    cl_oWindowTimer->setSingleShot(true);
    connect(cl_oWindowTimer, &QTimer::timeout, this, &_plc_upd_liste::cl_fpingbtti);
}

_plc_upd_liste::~_plc_upd_liste()
{
    qDeleteAll(cl_oSockets);
}

void _plc_upd_liste::cl_fSetAddressLister(const AddressLister &lister)
{
    cl_vAddressLister = lister;
}

void _plc_upd_liste::cl_fSetDatagramSender(const DatagramSender &sender)
{
    cl_vSender = sender;
}

void _plc_upd_liste::cl_fSetTarget(const QHostAddress &address, quint16 port)
{
    cl_vTarget = address.toString();
    cl_vTargetPort = port;
}

void _plc_upd_liste::cl_fSetClock(const Clock &clock)
{
    cl_vClock = clock;
}

QList<QList<QHostAddress>> _plc_upd_liste::cl_fSystemAddresses()
{
    QList<QList<QHostAddress>> interfaces;
    const QStringList chosen = LinkSettings::cl_fDiscoveryAddresses();
    if (!chosen.isEmpty()) {
        for (const QString &text : chosen) {
            const QHostAddress address(text.trimmed());
            if (!address.isNull())
                interfaces.append({address});
        }
        return interfaces;
    }
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        QList<QHostAddress> addresses;
        for (const QNetworkAddressEntry &entry : interface.addressEntries())
            addresses.append(entry.ip());
        interfaces.append(addresses);
    }
    return interfaces;
}

void _plc_upd_liste::cl_fScan()
{
    cl_vInterfaceIndex = 0;
    cl_vEntryIndex = 0;
    for (_cl_DeviceObject *device : qAsConst(cl_oDeviceMap))
        if (device && device->cl_vInterface == QLatin1String("Ethernet"))
            device->cl_fPresenceCheck(true);
    cl_fInterfacePingAt();
}

// One step of the address walk: at most one local IPv4 address gets a socket
// and a broadcast; the walk goes on until every interface is done.
void _plc_upd_liste::cl_fInterfacePingAt()
{
    cl_vCurrentAddress.clear();
    cl_oInterfaces = cl_vAddressLister ? cl_vAddressLister() : QList<QList<QHostAddress>>();
    if (cl_vInterfaceIndex >= cl_oInterfaces.size()) {
        cl_oWindowTimer->start(LinkSettings::cl_fMs(windowMs));
        return;
    }
    const QList<QHostAddress> &entries = cl_oInterfaces.at(cl_vInterfaceIndex);
    while (cl_vEntryIndex < entries.size()) {
        const QHostAddress &address = entries.at(cl_vEntryIndex++);
        if (address.protocol() == QAbstractSocket::IPv4Protocol) {
            cl_vCurrentAddress = address.toString();
            break;
        }
    }
    if (cl_vEntryIndex >= entries.size()) {
        ++cl_vInterfaceIndex;
        cl_vEntryIndex = 0;
    }
    if (!cl_vCurrentAddress.isEmpty()) {
        auto *socket = new _udp_objects;
        socket->cl_vOwnAddress = cl_vCurrentAddress;
        connect(socket, &QUdpSocket::readyRead, socket, &_udp_objects::lmdreadPendingDatagrams);
        socket->bind(QHostAddress(cl_vCurrentAddress), cl_cPort);
        connect(socket, &_udp_objects::cevapgeldi, this, &_plc_upd_liste::udpObjecevapgeldi,
                Qt::UniqueConnection);
        cl_oSockets.append(socket);
        const QHostAddress target(cl_vTarget);
        if (cl_vSender && !target.isNull())
            cl_vSender(socket, pingDatagram, target, cl_vTargetPort);
    }
    cl_fInterfacePingAt();
}

void _plc_upd_liste::cl_fpingbtti()
{
    for (_udp_objects *socket : qAsConst(cl_oSockets)) {
        socket->disconnect(this);
        socket->disconnectFromHost();
        socket->close();
        socket->deleteLater();
    }
    cl_oSockets.clear();
    for (_cl_DeviceObject *device : qAsConst(cl_oDeviceMap))
        if (device && device->cl_vInterface == QLatin1String("Ethernet"))
            device->cl_fPresenceCheck(false);
    cl_fForgetSilentDevices();
    emit cl_fsScanOK();
}

bool _plc_upd_liste::cl_fIsDiscovered(const _cl_DeviceObject *device)
{
    return device && !device->cl_vKeepInList && device->cl_vLinkType == 0 &&
           device->cl_vInterface == QLatin1String("Ethernet");
}

int _plc_upd_liste::cl_fDiscoveredCount()
{
    int count = 0;
    for (const _cl_DeviceObject *device : qAsConst(cl_oDeviceMap))
        if (cl_fIsDiscovered(device))
            ++count;
    return count;
}

void _plc_upd_liste::cl_fForgetSilentDevices()
{
    const qint64 now = cl_vClock ? cl_vClock() : steadyMs();
    // Entries of devices that left the map some other way go too.
    const QStringList marked = cl_vLastAnswer.keys();
    for (const QString &mac : marked) {
        if (!cl_fIsDiscovered(cl_oDeviceMap.value(mac, nullptr)))
            cl_fDropAnswer(mac);
    }
    const QMap<QString, _cl_DeviceObject *> devices = cl_oDeviceMap;
    for (auto it = devices.constBegin(); it != devices.constEnd(); ++it) {
        _cl_DeviceObject *device = it.value();
        if (!cl_fIsDiscovered(device))
            continue;
        const auto last = cl_vLastAnswer.constFind(it.key());
        if (last == cl_vLastAnswer.constEnd()) {
            cl_fNoteAnswer(it.key(), now);
            continue;
        }
        // A device still shown as present stays too.
        const qint64 silentMs = now - last->ms;
        if (silentMs < cl_cForgetAfterMs || device->cl_vConnected || !cl_fMayGiveWay(device))
            continue;
        qCDebug(cl_vLinkInputLog) << "discovered device forgotten after" << silentMs / 1000
                                  << "s without an answer:" << it.key();
        cl_fLetGo(it.key());
    }
}

bool _plc_upd_liste::cl_fMayGiveWay(const _cl_DeviceObject *device)
{
    return cl_fIsDiscovered(device) && !device->cl_vBusy && !device->cl_vLinkActive &&
           !device->cl_vSerialReady && !device->cl_oTCPTelnet && !_cl_deviceHolds::cl_fIsHeld(device);
}

void _plc_upd_liste::cl_fNoteAnswer(const QString &mac, qint64 ms)
{
    AnswerMark &mark = cl_vLastAnswer[mac];
    if (mark.order != 0)
        cl_vAnswerOrder.remove(mark.order);
    mark.ms = ms;
    mark.order = ++cl_vLastOrder;
    cl_vAnswerOrder.insert(mark.order, mac);
}

void _plc_upd_liste::cl_fDropAnswer(const QString &mac)
{
    const auto mark = cl_vLastAnswer.constFind(mac);
    if (mark == cl_vLastAnswer.constEnd())
        return;
    cl_vAnswerOrder.remove(mark->order);
    cl_vLastAnswer.erase(mark);
}

void _plc_upd_liste::cl_fLetGo(const QString &mac)
{
    cl_fDropAnswer(mac);
    _cl_DeviceObject *device = cl_oDeviceMap.take(mac);
    // The device lists drop its card when they are refreshed, which the end
    // of this pass brings about; a card still on the stack holds it through a
    // guarded pointer.
    if (device)
        device->deleteLater();
}

bool _plc_upd_liste::cl_fMakeRoom()
{
    // The discovered device that answered longest ago and that nobody needs
    // gives way, present or not: a flood of forged answers cannot keep a real
    // controller out.
    for (auto it = cl_vAnswerOrder.constBegin(); it != cl_vAnswerOrder.constEnd(); ++it) {
        if (cl_fMayGiveWay(cl_oDeviceMap.value(it.value(), nullptr))) {
            const QString mac = it.value();
            qCDebug(cl_vLinkInputLog) << "discovered device let go to make room for a new one:" << mac;
            cl_fLetGo(mac);
            return true;
        }
    }
    return false;
}

bool _plc_upd_liste::cl_fIsAnswer(const QByteArray &answer)
{
    if (answer.size() < 6 || answer.size() > cl_cLongestAnswer)
        return false;
    // A controller's own address: unicast, not all zero.
    const auto first = quint8(answer.at(0));
    if ((first & 1) != 0 || answer.left(6) == QByteArray(6, '\0'))
        return false;
    // Lines of text up to the first zero byte: no control byte but the line
    // ends and the tab. Bytes beyond ASCII are text in UTF-8 (a controller
    // named in the user's language); one that does not decode is shown as
    // '?', not a reason to leave the controller out of the list.
    for (int i = 6; i < answer.size(); ++i) {
        const auto c = quint8(answer.at(i));
        if (c == 0)
            break;
        if (c != '\r' && c != '\n' && c != '\t' && (c < 0x20 || c == 0x7f))
            return false;
    }
    return true;
}

void _plc_upd_liste::udpObjecevapgeldi(const QString &sender, const QByteArray &answer)
{
    if (!cl_fIsAnswer(answer)) {
        qCDebug(cl_vLinkInputLog) << "discovery datagram of another form dropped:" << answer.size()
                                  << "bytes from" << sender;
        return;
    }
    QStringList macBytes;
    for (int i = 0; i < 6; ++i)
        macBytes << QStringLiteral("%1").arg(uint(quint8(answer.at(i))), 2, 16, QLatin1Char('0'));
    const QString mac = macBytes.join(QLatin1Char(':'));
    QByteArray textBytes = answer.mid(6);
    const int zero = textBytes.indexOf('\0');
    if (zero >= 0)
        textBytes.truncate(zero);
    // Decoded as the console's replies are; each value goes through the
    // identity parser, which shows it as text within its bound.
    const QString text = QString::fromUtf8(textBytes);
    // Nothing is taken from an answer that is not well-formed.
    if (!text.contains(QLatin1String("Sysclock")))
        return;

    _cl_DeviceObject *device = cl_oDeviceMap.value(mac, nullptr);
    if (device && (device->cl_vLinkType == 2 || device->cl_vLinkType == 3))
        return;
    if (!device) {
        if (cl_fDiscoveredCount() >= cl_cMostDiscovered && !cl_fMakeRoom()) {
            qCDebug(cl_vLinkInputLog) << "discovery answer of a new device dropped: already"
                                      << cl_cMostDiscovered << "discovered devices, each of them needed";
            return;
        }
        device = new _cl_DeviceObject;
    } else if (!device->cl_vPassword.isEmpty() && !device->cl_vIp.isEmpty() && device->cl_vIp != sender) {
        // The password stays off an address that is not confirmed.
        if (device->cl_vPendingIp != sender) {
            device->cl_vPendingIp = sender;
            emit device->cl_sAddressChangePending(sender);
        }
        return;
    }
    device->cl_vPendingIp.clear();
    device->cl_vIp = sender;
    device->cl_vMac = mac;
    device->cl_vInterface = QStringLiteral("Ethernet");
    device->cl_vLinkType = 0;
    device->cl_fParseIdentityText(text);
    device->cl_fMarkSeen();
    cl_oDeviceMap.insert(mac, device);
    cl_fNoteAnswer(mac, cl_vClock ? cl_vClock() : steadyMs());
}

} // namespace lumera
