#pragma once

#include <QList>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class QSignalSpy;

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
    // with the prefix; returns it, or an empty text on time-out.
    QString cl_fWaitFor(const QString &prefix, int ms = 5000);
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

// The DeviceStatus codes a spy on _cl_DeviceObject::cl_fDeviceStatus caught.
QList<int> cl_fStatusCodes(const QSignalSpy &spy);
// The first argument of every call a spy caught, as int (char statuses included).
QList<int> cl_fIntArguments(const QSignalSpy &spy);

// Spins the event loop until the condition holds or the time is up.
bool cl_fWaitUntil(const std::function<bool()> &condition, int ms = 5000);

} // namespace lumera::test
