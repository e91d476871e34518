#include "tests/link/linkpeers.h"

#include "link/devicestatus.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QThread>

namespace lumera::test {

QList<int> cl_fStatusCodes(const QSignalSpy &spy)
{
    QList<int> codes;
    for (const QList<QVariant> &call : spy)
        codes.append(int(call.at(0).value<DeviceStatus>()));
    return codes;
}

QList<int> cl_fIntArguments(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &call : spy)
        values.append(call.at(0).userType() == QMetaType::Char ? int(call.at(0).value<char>())
                                                               : call.at(0).toInt());
    return values;
}

bool cl_fWaitUntil(const std::function<bool()> &condition, int ms)
{
    QDeadlineTimer deadline(ms);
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
    cl_vProcess.write(line.toUtf8() + '\n');
    cl_vProcess.waitForBytesWritten(1000);
}

void SimctlPeer::cl_fRead()
{
    cl_vPartial.append(cl_vProcess.readAllStandardOutput());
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
                    cl_vCursor = i + 1;
                    return true;
                }
            }
            return cl_vProcess.state() == QProcess::NotRunning && cl_vProcess.bytesAvailable() == 0;
        },
        ms);
    return found;
}

int SimctlPeer::cl_fCount(const QString &prefix) const
{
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
    file.close();
    cl_vProcess.start(QStringLiteral("/usr/sbin/mosquitto"), {QStringLiteral("-c"), config});
    if (!cl_vProcess.waitForStarted(ms))
        return false;
    // The broker says so once it listens.
    return cl_fWaitUntil(
               [this] {
                   return cl_vLog.contains("Opening ipv4 listen socket") ||
                          cl_vProcess.state() == QProcess::NotRunning;
               },
               ms) &&
           cl_vProcess.state() == QProcess::Running;
}

} // namespace lumera::test
