/*
 * Gives link tests their counterparts: child processes playing the controller and the broker, byte
 * images built by hand, and readers for signal spies. LinkedController ties them together: it
 * starts a broker if the link kind needs one, then simctl, then fills in the device object and
 * logs it in. Child output arrives through Qt signals, so waiting goes through cl_fWaitUntil,
 * which keeps the event loop running while it polls. A failed step makes the start methods return
 * false, and the destructors stop whatever is still running.
 */
#include "tests/link/linkpeers.h"

#include "link/deviceobject.h"
#include "link/devicestatus.h"
#include "link/linksettings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QThread>
#include <QtEndian>

namespace lumera::test {

QList<int> cl_fStatusCodes(const QSignalSpy &spy)
{
    QList<int> codes;
    for (const QList<QVariant> &call : spy)
        codes.append(int(call.at(0).value<DeviceStatus>()));
    return codes;
}

QList<int> cl_fOutcomeCodes(const QSignalSpy &spy)
{
    // Filtering keeps the order and the repeats of the remaining codes, so tests can compare the
    // list as a sequence.
    QList<int> codes = cl_fStatusCodes(spy);
    codes.removeAll(int(cl_eSendProgress));
    codes.removeAll(int(cl_eUploadProgress));
    return codes;
}

QList<int> cl_fIntArguments(const QSignalSpy &spy)
{
    QList<int> values;
    // A char argument is taken out as a char and widened, so the result is its numeric code.
    for (const QList<QVariant> &call : spy)
        values.append(call.at(0).userType() == QMetaType::Char ? int(call.at(0).value<char>())
                                                               : call.at(0).toInt());
    return values;
}

namespace {
// CRC-32 with polynomial 0x04C11DB7 over little-endian 32-bit words, start
// 0xFFFFFFFF, no reflection and no final XOR.
quint32 wordCrc(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    // Only whole words count: one to three trailing bytes would be left out of the sum.
    // cl_fSealedImage pads its body to a multiple of 8 first, so nothing is dropped there.
    for (int i = 0; i + 4 <= bytes.size(); i += 4) {
        crc ^= qFromLittleEndian<quint32>(bytes.constData() + i);
        for (int bit = 0; bit < 32; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

void putWord(QByteArray &bytes, int offset, quint32 value)
{
    // Overwrites in place and does not grow the array, so offset + 4 must lie within its size.
    qToLittleEndian(value, bytes.data() + offset);
}
} // namespace

namespace {
class PackageWriter
{
public:
    void number(qint32 value)
    {
        char bytes[4];
        qToBigEndian(value, bytes);
        cl_vBytes.append(bytes, 4);
    }
    void text(const QString &value)
    {
        // The length counts bytes, not characters: "AB" gives 00 00 00 04 00 41 00 42, and an
        // empty text just four zero bytes.
        number(qint32(value.size() * 2));
        for (const QChar c : value) {
            cl_vBytes.append(char(c.unicode() >> 8));
            cl_vBytes.append(char(c.unicode() & 0xff));
        }
    }
    void data(const QByteArray &value)
    {
        number(qint32(value.size()));
        cl_vBytes.append(value);
    }
    // Without data not even a zero length is written, so a reader must know from the first text
    // whether a data field follows.
    void entry(const PackageImage &e, bool withData)
    {
        text(e.name);
        text(e.second);
        number(e.flag);
        text(e.first);
        if (withData)
            data(e.data);
    }
    QByteArray cl_vBytes;
};
} // namespace

QByteArray cl_fPackageBytes(qint32 stamp, const QByteArray &project, const QString &identity, qint32 cpuType,
                            const QList<PackageImage> &statics,
                            const QList<QPair<QString, QList<PackageImage>>> &groups, qint32 firmware,
                            const QByteArray &image)
{
    PackageWriter w;
    w.number(stamp);
    w.data(project);
    w.text(identity);
    w.number(cpuType);
    // For other CPU types the two counts are left out as well, not written as zero: the firmware
    // number then follows the CPU type directly.
    if (cpuType >= 1 && cpuType <= 6) {
        w.number(qint32(statics.size()));
        for (const PackageImage &e : statics)
            w.entry(e, true);
        w.number(qint32(groups.size()));
        for (const auto &group : groups) {
            w.text(group.first);
            w.number(qint32(group.second.size()));
            for (const PackageImage &e : group.second)
                w.entry(e, !e.first.isEmpty());
        }
    }
    w.number(firmware);
    w.data(image);
    return w.cl_vBytes;
}

QByteArray cl_fSealedImage(quint16 kind, quint16 version, const QByteArray &payload)
{
    QByteArray body = payload;
    // A 13-byte payload gets 3 fill bytes, making a body of 16 and an image of 80 bytes. The
    // length and both checksums below are taken from this padded body.
    if (body.size() % 8)
        body.append(QByteArray(8 - body.size() % 8, '\xff'));
    QByteArray header(64, '\xff');
    putWord(header, 0, 0xA676D74Fu);
    putWord(header, 4, quint32(body.size()));
    qToLittleEndian(version, header.data() + 8);
    qToLittleEndian(kind, header.data() + 10);
    // A fixed pattern, 7, 20, 33 and so on up to 202, so equal arguments give equal images. It
    // fills bytes 12 to 27, right up to the first checksum.
    for (int i = 0; i < 16; ++i)
        header[12 + i] = char(i * 13 + 7);
    putWord(header, 28, wordCrc(body) ^ 0x5a5a5a5au); // stands for the plain payload's
    putWord(header, 32, wordCrc(body));
    return header + body;
}

bool cl_fWaitUntil(const std::function<bool()> &condition, int ms)
{
    QDeadlineTimer deadline(ms);
    // The condition is tested before the deadline, so it runs at least once even with a bound of
    // 0, and a condition met during the last pass still counts. It is not called again after
    // returning true, which lets cl_fWaitFor move its cursor inside it.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

SimctlPeer::SimctlPeer(const QStringList &arguments, QObject *parent)
    : QObject(parent), cl_vArguments(arguments)
{
    cl_vProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&cl_vProcess, &QProcess::readyReadStandardOutput, this, &SimctlPeer::cl_fRead);
}

SimctlPeer::~SimctlPeer()
{
    // Closing the write channel gives simctl the end of its input, its chance to finish by itself;
    // kill follows after two seconds. This happens in the body, before the members go and
    // cl_vOutDir removes its directory.
    if (cl_vProcess.state() != QProcess::NotRunning) {
        cl_vProcess.closeWriteChannel();
        if (!cl_vProcess.waitForFinished(2000)) {
            cl_vProcess.kill();
            cl_vProcess.waitForFinished(2000);
        }
    }
}

bool SimctlPeer::cl_fStart(int readyLines, int ms)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/simctl");
    QStringList arguments = cl_vArguments;
    arguments << QStringLiteral("--out-dir") << cl_vOutDir.path();
    cl_vProcess.start(program, arguments);
    if (!cl_vProcess.waitForStarted(ms))
        return false;
    // Each ready line must be a new one, since cl_fWaitFor moves past its match, and each wait
    // gets the full bound of its own.
    for (int i = 0; i < readyLines; ++i) {
        const QString line = cl_fWaitFor(QStringLiteral("ready"), ms);
        if (line.isEmpty())
            return false;
        if (line.startsWith(QLatin1String("ready pty ")))
            cl_vPtyPath = line.mid(10);
    }
    return true;
}

void SimctlPeer::cl_fControl(const QString &line)
{
    // Returns once the line is written out, not once it is carried out; a test that depends on the
    // effect waits for the answer with cl_fWaitFor.
    cl_vProcess.write(line.toUtf8() + '\n');
    cl_vProcess.waitForBytesWritten(1000);
}

void SimctlPeer::cl_fRead()
{
    cl_vPartial.append(cl_vProcess.readAllStandardOutput());
    // Output comes in arbitrary pieces: "ok s" followed by "et\n" yields the single line "ok set".
    // Decoding only whole lines also keeps a multi-byte character from being split.
    for (int end = cl_vPartial.indexOf('\n'); end >= 0; end = cl_vPartial.indexOf('\n')) {
        cl_vLines.append(QString::fromUtf8(cl_vPartial.left(end)));
        cl_vPartial.remove(0, end + 1);
    }
}

QString SimctlPeer::cl_fWaitFor(const QString &prefix, int ms)
{
    QString found;
    cl_fWaitUntil(
        [&] {
            for (int i = cl_vCursor; i < cl_vLines.size(); ++i) {
                if (cl_vLines.at(i).startsWith(prefix)) {
                    found = cl_vLines.at(i);
                    // Lines passed over on the way to the match are skipped for later waits too,
                    // so events must be awaited in the order they are printed. Without a match the
                    // cursor stays where it was.
                    cl_vCursor = i + 1;
                    return true;
                }
            }
            // Ends the wait early once the process is gone and its output is read; found is then
            // still empty, which callers take as failure.
            return cl_vProcess.state() == QProcess::NotRunning && cl_vProcess.bytesAvailable() == 0;
        },
        ms);
    return found;
}

int SimctlPeer::cl_fCount(const QString &prefix) const
{
    // Counts from the first line on, whatever the cursor, and does not run the event loop: only
    // lines already read are seen.
    return cl_fLinesStartingWith(prefix).size();
}

QStringList SimctlPeer::cl_fLinesStartingWith(const QString &prefix) const
{
    QStringList result;
    for (const QString &line : cl_vLines)
        if (line.startsWith(prefix))
            result.append(line);
    return result;
}

BrokerPeer::BrokerPeer(const QString &address, QObject *parent) : QObject(parent), cl_vAddress(address)
{
    // The configuration sends the log to stderr; merging the channels brings it into cl_vLog,
    // where cl_fStart looks for the listening message.
    cl_vProcess.setProcessChannelMode(QProcess::MergedChannels);
    connect(&cl_vProcess, &QProcess::readyRead, this, [this] { cl_vLog.append(cl_vProcess.readAll()); });
}

BrokerPeer::~BrokerPeer()
{
    if (cl_vProcess.state() != QProcess::NotRunning) {
        cl_vProcess.terminate();
        if (!cl_vProcess.waitForFinished(2000)) {
            cl_vProcess.kill();
            cl_vProcess.waitForFinished(2000);
        }
    }
}

bool BrokerPeer::cl_fStart(int ms)
{
    const QString config = cl_vDir.path() + QStringLiteral("/mosquitto.conf");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("listener 1883 %1\nallow_anonymous true\npersistence false\n"
                              "log_dest stderr\nlog_type all\n")
                   .arg(cl_vAddress)
                   .toUtf8());
    // Closing flushes the text to disk before the broker opens the file.
    file.close();
    cl_vProcess.start(QStringLiteral("/usr/sbin/mosquitto"), {QStringLiteral("-c"), config});
    if (!cl_vProcess.waitForStarted(ms))
        return false;
    // The broker says so once it listens.
    return cl_fWaitUntil(
               [this] {
                   // A broker that exits early also ends the wait, so the state is checked again
                   // afterwards to turn that case into false.
                   return cl_vLog.contains("Opening ipv4 listen socket") ||
                          cl_vProcess.state() == QProcess::NotRunning;
               },
               ms) &&
           cl_vProcess.state() == QProcess::Running;
}

const char *const LinkedController::cl_cMac = "12:34:56:78:9a:bc";

LinkedController::LinkedController(int linkType, const QString &address, const QString &brokerAddress)
    : cl_vLinkType(linkType), cl_vAddress(address), cl_vBrokerAddress(brokerAddress),
      cl_oDevice(new _cl_DeviceObject)
{}

LinkedController::~LinkedController()
{
    // The device first: its links close while the peers still listen.
    cl_oDevice.reset();
    // simctl goes before the broker it was told to use.
    cl_oPeer.reset();
    cl_oBroker.reset();
}

QString LinkedController::cl_fMedium() const
{
    return cl_vLinkType == 2   ? QStringLiteral("mqtt")
           : cl_vLinkType == 3 ? QStringLiteral("serial")
                               : QStringLiteral("tcp");
}

bool LinkedController::cl_fStart(const QStringList &extra, int usbModel)
{
    QStringList arguments;
    // The broker must be listening before simctl starts with its address.
    if (cl_vLinkType == 2) {
        cl_oBroker.reset(new BrokerPeer(cl_vBrokerAddress));
        if (!cl_oBroker->cl_fStart())
            return false;
        arguments << QStringLiteral("--no-tcp") << QStringLiteral("--broker") << cl_vBrokerAddress;
    } else if (cl_vLinkType == 3) {
        arguments << QStringLiteral("--no-tcp") << QStringLiteral("--pty");
    } else {
        arguments << QStringLiteral("--address") << cl_vAddress;
    }
    arguments << QStringLiteral("--mac") << QLatin1String(cl_cMac) << extra;
    cl_oPeer.reset(new SimctlPeer(arguments));
    if (!cl_oPeer->cl_fStart())
        return false;

    _cl_DeviceObject &d = *cl_oDevice;
    d.cl_vLinkType = cl_vLinkType;
    d.cl_vPassword = QStringLiteral("1234");
    d.cl_vMac = QLatin1String(cl_cMac);
    d.cl_vIp = cl_vAddress;
    d.cl_vBrokerHost = cl_vBrokerAddress;
    d.cl_vUsbModel = usbModel;
    // The pseudo-terminal's path is known only after simctl has printed it, so the port is filled
    // in after the peer's start.
    if (cl_vLinkType == 3)
        d.cl_vPortText = cl_oPeer->cl_fPtyPath();
    return cl_fLogIn();
}

bool LinkedController::cl_fLogIn()
{
    _cl_DeviceObject &d = *cl_oDevice;
    // The spy is new for each login and is set up before connecting, so no status is missed and
    // earlier logins do not count.
    QSignalSpy events(&d, &_cl_DeviceObject::cl_fDeviceStatus);
    const double testScale = LinkSettings::cl_fTimeScale();
    LinkSettings::cl_fSetTimeScale(1.0);
    d.cl_fConnect();
    // Over the broker the wait lasts until cl_eConnected has come twice, on the other links once.
    const int logins = cl_vLinkType == 2 ? 2 : 1;
    const bool loggedIn =
        cl_fWaitUntil([&] { return cl_fStatusCodes(events).count(int(cl_eConnected)) >= logins; }, 30000);
    // The time scale is shared by all links, so it is put back before the result is looked at, on
    // failure as well.
    LinkSettings::cl_fSetTimeScale(testScale);
    if (!loggedIn)
        return false;
    // On the network the discovery tells that the controller is there.
    d.cl_vConnected = true;
    return true;
}

} // namespace lumera::test
