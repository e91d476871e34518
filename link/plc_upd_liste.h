#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class QHostAddress;
class QTimer;
class QUdpSocket;

namespace lumera {

class _cl_DeviceObject;
class _udp_objects;

// Network discovery: in passes, one broadcast "PING/r/n" from every local
// IPv4 address, answers collected for 1500 ms, and the network controllers of
// cl_oDeviceMap entered or updated from them (address, identity, presence).
//
// Where the datagrams go is never fixed in the code: the local addresses come
// from an address lister (every interface's IPv4 addresses, or the addresses
// the settings name), the target from the settings (255.255.255.255 unless
// set), and every datagram leaves through a sender function that a test can
// replace to see each destination.
//
// Only a well-formed answer (a unicast MAC address and an identity text of
// UTF-8 lines without control bytes holding "Sysclock", in one datagram of an
// Ethernet frame's size) changes anything. Discovery keeps at most cl_cMostDiscovered
// controllers of its own finding (those not in the user's saved list); when
// they are that many, a new one takes the place of the one that answered
// longest ago. One of them that has not answered for cl_cForgetAfterMs is
// forgotten. Neither happens to a controller that something is linked to or
// that someone holds (an open project bound to it, a card the user is busy
// on: _cl_deviceHolds). Devices of the saved list are never forgotten. A known controller that has a password and
// answers from another address keeps its address: the new one waits in its
// cl_vPendingIp until the move is confirmed, so the password never goes to
// an address the user did not accept.
class _plc_upd_liste : public QObject
{
    Q_OBJECT

public:
    // The IPv4 and other addresses of each interface, in the system's order.
    using AddressLister = std::function<QList<QList<QHostAddress>>()>;
    using DatagramSender = std::function<qint64(QUdpSocket *socket, const QByteArray &datagram,
                                                const QHostAddress &target, quint16 port)>;
    // Milliseconds of a steady clock.
    using Clock = std::function<qint64()>;

    static constexpr quint16 cl_cPort = 3802;
    // Far beyond the controllers of any plant's networks.
    static constexpr int cl_cMostDiscovered = 1024;
    // Ten minutes without an answer: hundreds of passes.
    static constexpr qint64 cl_cForgetAfterMs = 10 * 60 * 1000;
    // The payload of one unfragmented datagram on Ethernet; a controller's
    // answer is a few hundred bytes.
    static constexpr int cl_cLongestAnswer = 1472;

    explicit _plc_upd_liste(QObject *parent = nullptr);
    ~_plc_upd_liste() override;

    QTimer *cl_oWindowTimer = nullptr;
    QString cl_vCurrentAddress;
    int cl_vInterfaceIndex = 0;
    int cl_vEntryIndex = 0;
    QList<QList<QHostAddress>> cl_oInterfaces;
    QList<_udp_objects *> cl_oSockets;

    void cl_fSetAddressLister(const AddressLister &lister);
    void cl_fSetDatagramSender(const DatagramSender &sender);
    void cl_fSetTarget(const QHostAddress &address, quint16 port = cl_cPort);
    void cl_fSetClock(const Clock &clock);
    // The addresses the settings name, else every interface's.
    static QList<QList<QHostAddress>> cl_fSystemAddresses();

    void cl_fScan();
    void cl_fInterfacePingAt();
    void cl_fpingbtti();
    void udpObjecevapgeldi(const QString &sender, const QByteArray &answer);

    // Whether a datagram has the form of a controller's answer.
    static bool cl_fIsAnswer(const QByteArray &answer);
    // The devices of the map that discovery found and the user did not keep.
    static bool cl_fIsDiscovered(const _cl_DeviceObject *device);
    static int cl_fDiscoveredCount();

signals:
    void cl_fsScanOK();

private:
    // Forgets the discovered devices that stopped answering long ago.
    void cl_fForgetSilentDevices();
    // Whether a discovered device may leave the map: nothing is linked to it
    // or busy with it, and nobody holds it (_cl_deviceHolds). Being present
    // on the network does not keep it when a new one needs the room.
    static bool cl_fMayGiveWay(const _cl_DeviceObject *device);
    void cl_fNoteAnswer(const QString &mac, qint64 ms);
    void cl_fDropAnswer(const QString &mac);
    void cl_fLetGo(const QString &mac);
    // Lets the discovered device with the oldest answer that may go leave,
    // for a new one; false when every one of them is needed.
    bool cl_fMakeRoom();

    AddressLister cl_vAddressLister;
    DatagramSender cl_vSender;
    QString cl_vTarget;
    quint16 cl_vTargetPort = cl_cPort;
    Clock cl_vClock;
    struct AnswerMark
    {
        qint64 ms = 0;
        quint64 order = 0;
    };
    // When each discovered device last answered (or was first looked at),
    // and the same devices in the order of those answers, oldest first.
    QHash<QString, AnswerMark> cl_vLastAnswer;
    QMap<quint64, QString> cl_vAnswerOrder;
    quint64 cl_vLastOrder = 0;
};

} // namespace lumera
