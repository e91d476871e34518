#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QProcess>
#include <QScopedPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class QSignalSpy;

namespace lumera {
class _cl_DeviceObject;
}

namespace lumera::test {

// The simulated controller as a child process: started with its options,
// driven through its control script, its event lines collected for the test.
class SimctlPeer : public QObject
{
    Q_OBJECT

public:
    explicit SimctlPeer(const QStringList &arguments, QObject *parent = nullptr);
    ~SimctlPeer() override;

    // Starts simctl and waits for every "ready" line it is expected to print.
    bool cl_fStart(int readyLines = 1, int ms = 10000);
    void cl_fControl(const QString &line);
    // Waits for the next event line (after the last one matched) that starts
    // with the prefix; returns it, or an empty text when the bound passed.
    // The bound only keeps a missing line from hanging the test: it is far
    // above what any line takes on a busy machine.
    QString cl_fWaitFor(const QString &prefix, int ms = 30000);
    int cl_fCount(const QString &prefix) const;
    QStringList cl_fLines() const { return cl_vLines; }
    QStringList cl_fLinesStartingWith(const QString &prefix) const;
    QString cl_fPtyPath() const { return cl_vPtyPath; }
    QString cl_fOutDir() const { return cl_vOutDir.path(); }

private:
    void cl_fRead();

    QProcess cl_vProcess;
    QStringList cl_vArguments;
    QStringList cl_vLines;
    QByteArray cl_vPartial;
    int cl_vCursor = 0;
    QString cl_vPtyPath;
    QTemporaryDir cl_vOutDir;
};

// A mosquitto broker of the test's own, on port 1883 of one loopback address.
class BrokerPeer : public QObject
{
    Q_OBJECT

public:
    explicit BrokerPeer(const QString &address, QObject *parent = nullptr);
    ~BrokerPeer() override;
    bool cl_fStart(int ms = 10000);
    QString cl_fLog() const { return QString::fromUtf8(cl_vLog); }

private:
    QString cl_vAddress;
    QProcess cl_vProcess;
    QTemporaryDir cl_vDir;
    QByteArray cl_vLog;
};

// A device object linked to a simulated controller of its own, over one link
// kind: 0 the console at the address, 2 through a broker of its own on the
// broker address, 3 the USB console on a pseudo-terminal.
class LinkedController
{
public:
    LinkedController(int linkType, const QString &address, const QString &brokerAddress = QString());
    ~LinkedController();

    // Starts the peers with simctl's extra options and connects the device;
    // true once it is logged in. The login and the first information read
    // run at the link's real time-outs whatever the test's time scale: a
    // shortened wait is for what a test means to time, and a busy machine
    // must not cut the reply that names the firmware.
    bool cl_fStart(const QStringList &extra = {}, int usbModel = 0);
    // Logs the device in again (after a reboot let the controller go), in
    // the same way; true once it is.
    bool cl_fLogIn();
    SimctlPeer &peer() { return *cl_oPeer; }
    _cl_DeviceObject &device() { return *cl_oDevice; }
    QString cl_fMedium() const;

    static const char *const cl_cMac;

private:
    int cl_vLinkType;
    QString cl_vAddress;
    QString cl_vBrokerAddress;
    QScopedPointer<BrokerPeer> cl_oBroker;
    QScopedPointer<SimctlPeer> cl_oPeer;
    QScopedPointer<_cl_DeviceObject> cl_oDevice;
};

// The DeviceStatus codes a spy on _cl_DeviceObject::cl_fDeviceStatus caught.
QList<int> cl_fStatusCodes(const QSignalSpy &spy);
// The same without the progress codes (21 and 48), whose count depends on
// how the bytes travelled.
QList<int> cl_fOutcomeCodes(const QSignalSpy &spy);
// The first argument of every call a spy caught, as int (char statuses included).
QList<int> cl_fIntArguments(const QSignalSpy &spy);

// An update image as the cipher tool seals it, the payload standing for the
// enciphered bytes (padded here with 0xFF to whole 8-byte steps): the 64-byte
// header with the mark, the payload length, the version, the image kind
// (0x4000 firmware, others bootloader), a session value, the checksums, and
// the 0xFF fill. Written from the file layout, not with the program's code.
QByteArray cl_fSealedImage(quint16 kind, quint16 version, const QByteArray &payload);

// One panel image entry as a compiled-file package stores it.
struct PackageImage
{
    QString name;
    QString second;
    qint32 flag;
    QString first;
    QByteArray data;
};

// A compiled-file package written field by field from the file layout (not
// with the program's stream code): 32-bit integers big-endian, a text as its
// byte length and UTF-16 big-endian code units, bytes as their length and
// the bytes. CPU types 1 to 6 carry the panel images; a group's entry carries
// data only when its first text is set.
QByteArray cl_fPackageBytes(qint32 stamp, const QByteArray &project, const QString &identity, qint32 cpuType,
                            const QList<PackageImage> &statics,
                            const QList<QPair<QString, QList<PackageImage>>> &groups, qint32 firmware,
                            const QByteArray &image);

// Spins the event loop until the condition holds or the bound passes (by
// default far above what an event takes on a busy machine: the bound only
// keeps a missing event from hanging the test).
bool cl_fWaitUntil(const std::function<bool()> &condition, int ms = 30000);

} // namespace lumera::test
