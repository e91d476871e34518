#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

namespace lumera::sim {

// What the simulated controller is told at start: where it listens, what it
// reports about itself, its passwords and its peers.
struct SimOptions
{
    QString cl_vAddress = QStringLiteral("127.0.0.2");
    int cl_vConsolePort = 23;
    int cl_vDownloadPort = 61163;
    int cl_vUploadPort = 61164;
    bool cl_vTcp = true;
    bool cl_vPty = false;
    QString cl_vBroker;
    QString cl_vPassword = QStringLiteral("1234");
    QString cl_vFixedPassword = QStringLiteral("rKz@5863");
    QString cl_vName = QStringLiteral("simctl");
    QString cl_vMac = QStringLiteral("0a:1b:2c:3d:4e:5f");
    QString cl_vFirmware = QStringLiteral("520");
    QString cl_vLoader = QStringLiteral("14");
    QString cl_vRevision = QStringLiteral("7");
    QString cl_vUserApp = QStringLiteral("0");
    QString cl_vRunState = QStringLiteral("3");
    QString cl_vPlcModel = QStringLiteral("164");
    QString cl_vWqdStat = QStringLiteral("0");
    QString cl_vChks = QStringLiteral("3000000001");
    QString cl_vOutDir;
    bool cl_vSilent = false;
    bool cl_vSerialPrompt = false;
    bool cl_vXmodemChecksum = false;
    bool cl_vUnsupported = false;
};

// One console reply: the bytes to send (none when `send` is false) and what
// the medium does afterwards.
struct SimReply
{
    enum Action { cl_eNone, cl_eXmodemReceive };
    QByteArray cl_vBytes;
    bool cl_vSend = true;
    Action cl_vAction = cl_eNone;
};

// The controller proper: its identity, the variable block that rdmem and
// wrmem act on, the stored program, the console command set shared by the TCP
// console, the serial console and the broker link, and the faults the test
// script switches on. Events go to standard output, one line each, for the
// test to read; passwords are never written there.
class SimController : public QObject
{
    Q_OBJECT

public:
    explicit SimController(const SimOptions &options);

    SimOptions cl_vOptions;
    QByteArray cl_vMemory;

    // Faults, switched on by the control script.
    int cl_vDropReplies = 0;         // rdmem replies not sent
    int cl_vBadTokenReplies = 0;     // rdmem replies with a token missing
    int cl_vReplyDelayMs = 0;        // every console reply comes this late
    qint64 cl_vDisconnectAfter = -1; // data port drops after this many bytes
    int cl_vXmodemNakBlock = -1;     // receiving: first arrival of this block is refused
    int cl_vXmodemCancelBlock = -1;  // either way: cancel at this block
    int cl_vXmodemCorruptBlock = -1; // sending: first copy of this block is damaged
    int cl_vXmodemRepeatBlock = -1;  // sending: this block is sent twice more

    // The program download announced on the console.
    qint64 cl_vExpectedSize = -1;
    quint32 cl_vExpectedCrc = 0;
    QString cl_vExpectedStamp;

    bool cl_fPasswordMatches(const QString &password) const;
    bool cl_fFixedPasswordMatches(const QString &password) const;
    SimReply cl_fExecute(const QString &line, const QString &medium);
    QByteArray cl_fInfoText() const;

    // A program image arrived completely: checks it against the announcement
    // and keeps it. Returns false for a checksum or size mismatch.
    bool cl_fStoreProgram(const QByteArray &image);
    bool cl_fPacketMode(const QString &medium) const;

    static quint32 cl_fCrc32(const QByteArray &data);
    static void cl_fLog(const QString &line);

private:
    QByteArray cl_fReadMemory(const QString &args);
    QByteArray cl_fWriteMemory(const QString &args);
};

} // namespace lumera::sim
