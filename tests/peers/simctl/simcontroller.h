#pragma once

#include "tests/peers/simctl/simclock.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

#include <memory>

class QTimer;

namespace lumera::sim {

class SimModule;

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
    bool cl_vDiscovery = false;
    int cl_vCycleMs = 10;
    bool cl_vSteppedClock = false; // the clock stands still until the control script steps it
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

// A transfer announced on the console and not yet complete: what is coming,
// how long it is and the checksum it must have.
struct SimTransfer
{
    enum Kind { cl_eNothing, cl_eProgram, cl_eFirmware, cl_eBootloader, cl_eFile };
    Kind cl_vKind = cl_eNothing;
    QString cl_vName;
    qint64 cl_vSize = -1;
    quint32 cl_vCrc = 0;
    bool cl_vCheckCrc = true;
    QString cl_vStamp;
};

// What the controller's firmware does on its own once an operand is written
// (an autotune the engineer started): when a wrmem writes exactly the trigger
// bytes at the watched address, each later rdmem that reads the watched
// address first writes the next step's values into the variable block, so
// every read of it sees one step further, however fast the link polls.
struct SimSequence
{
    int cl_vWatch = -1;
    QByteArray cl_vTrigger;
    QList<QList<QPair<int, QByteArray>>> cl_vSteps; // per step: (address, bytes)
    bool cl_vArmed = false;
    int cl_vNext = 0;
};

// One console reply: the bytes to send (none when `send` is false) and what
// the medium does afterwards.
struct SimReply
{
    enum Action { cl_eNone, cl_eXmodemReceive, cl_eXmodemSend };
    QByteArray cl_vBytes;
    bool cl_vSend = true;
    Action cl_vAction = cl_eNone;
    QByteArray cl_vSendData; // what an XMODEM send carries
    bool cl_vHeld = false;   // kept back until the control script's "release"
};

// The controller proper: its identity, the variable block that rdmem and
// wrmem act on (the downloaded module's own block once a module runs), the
// stored program, firmware and files, the console command set shared by the
// TCP console, the serial console and the broker link, its clock, and the
// faults the test script switches on. Events go to standard output, one line
// each, for the test to read; login passwords are never written there.
class SimController : public QObject
{
    Q_OBJECT

public:
    explicit SimController(const SimOptions &options);
    ~SimController() override;

    SimOptions cl_vOptions;
    // The variable block while no module runs.
    QByteArray cl_vMemory;
    // The controller's input points, one byte each, as the input driver reads them.
    QByteArray cl_vInputs;
    QByteArray cl_vOutputs;

    // Faults, switched on by the control script.
    int cl_vDropReplies = 0;         // rdmem replies not sent
    int cl_vBadTokenReplies = 0;     // rdmem replies with a token missing
    QByteArray cl_vNextPollReply;    // the next rdmem is answered with these bytes as they stand
    int cl_vSplitReplies = 0;        // serial replies written in two parts, cut in the middle
    int cl_vExtraAcks = 0;           // "acked" sent this often more after a whole image
    int cl_vReplyDelayMs = 0;        // every console reply comes this late
    bool cl_vEraseInOnePiece = false; // the project port's erase messages go out in one write
    qint64 cl_vDisconnectAfter = -1; // a data transfer drops after this many bytes
    int cl_vXmodemNakBlock = -1;     // receiving: first arrival of this block is refused
    int cl_vXmodemNakTimes = 1;      // ... or this many arrivals of it
    int cl_vXmodemJunk = 0;          // receiving: noise bytes before the first start request
    bool cl_vXmodemNoEnd = false;    // receiving: the end of the transfer is never acknowledged
    int cl_vXmodemCancelBlock = -1;  // either way: cancel at this block
    int cl_vXmodemCorruptBlock = -1; // sending: first copy of this block is damaged
    int cl_vXmodemCorruptTimes = 1;  // ... or this many copies of it
    int cl_vXmodemRepeatBlock = -1;  // sending: this block is sent twice more
    bool cl_vMute = false;           // console commands get no reply
    int cl_vGarbageReplies = 0;      // console replies replaced by noise
    QByteArray cl_vGarbageText;      // the noise's words after its escape byte, empty: the usual noise
    bool cl_vWrongCount = false;     // data transfers acknowledge or announce the wrong count
    bool cl_vDisableFails = false;   // "firmware disable" is refused
    bool cl_vClockFails = false;     // the clock commands answer "FAIL"
    bool cl_vEraseFails = false;     // the file area of the project copy cannot be erased
    bool cl_vMemResetFails = false;  // "plcmemrst" is refused
    bool cl_vKeepUpload = false;     // an upload asked for outlives the next announcement
    bool cl_vDiscoveryOn = true;     // discovery answers
    bool cl_vServerFails = false;    // "cfgsrv" is refused
    // Console commands answered with a text of the test's instead of being
    // carried out, by command word ("answer <word> <text>").
    QMap<QString, QByteArray> cl_vAnswers;
    // How long a "reboot" takes the controller off the network (its
    // connections closed, its ports and the discovery silent); below 0 the
    // links stay up, as they always did here.
    int cl_vRebootDownMs = -1;
    bool cl_vDown = false; // rebooting: nothing is taken or answered
    // "hold <word> [n]": the reply to the nth console command of that word
    // from now on is kept back until "release" (the network console).
    QString cl_vHoldWord;
    int cl_vHoldCountdown = 0;
    SimSequence cl_vSequence;        // the firmware's own steps after a write

    // The transfer announced on the console. The controller keeps one
    // announcement: a new one (an image, a file, an upload) takes the place
    // of one that never came, so that a transfer asked for long ago is never
    // served, or taken, in the place of the one asked for now.
    SimTransfer cl_vPending;
    // The upload that the next project data connection serves.
    bool cl_vUploadPending = false;
    void cl_fAnnounceTransfer(const SimTransfer &transfer);
    void cl_fAnnounceUpload();
    // The controller's files ("ladderfile.dat" and the panel images), in the
    // order they were stored, and the protect password of the project copy.
    QList<QPair<QString, QByteArray>> cl_vFiles;
    QString cl_vFilePassword;
    QString cl_vPendingFilePassword;

    bool cl_fPasswordMatches(const QString &password) const;
    bool cl_fFixedPasswordMatches(const QString &password) const;
    // Runs one console line; the reply honours the mute and garbage faults.
    SimReply cl_fExecute(const QString &line, const QString &medium);
    QByteArray cl_fInfoText() const;
    QByteArray cl_fDiscoveryAnswer() const;

    // A transfer arrived completely: checks it against the announcement and
    // keeps it (a program is loaded and run as a module). Returns false for a
    // checksum or size mismatch.
    bool cl_fStoreTransfer(const QByteArray &bytes);
    bool cl_fPacketMode(const QString &medium) const;
    QByteArray cl_fFile(const QString &name) const;
    void cl_fPutFile(const QString &name, const QByteArray &bytes);

    // The variable block, the module's while one is loaded.
    QByteArray cl_fReadBlock(int address, int count) const;
    bool cl_fWriteBlock(int address, const QByteArray &bytes);
    int cl_fBlockSize() const;
    // The controller's calendar, as "settime" set it.
    QDateTime cl_fClock() const;
    // A stepped clock moves on by `ms` and the module runs the cycle of that
    // time; false when the clock runs with the wall's or `ms` is not above 0.
    bool cl_fStepClock(qint64 ms);

    static quint32 cl_fCrc32(const QByteArray &data);
    static void cl_fLog(const QString &line);

    // The run state changed at the controller itself (a stop switch, a
    // fault): it runs or stops the module and reports its info text, with the
    // new "Run Stat", on the network consoles that are logged in.
    void cl_fChangeRunState(const QString &state);

    // "sequence <watched address> <trigger bytes> <step> ...", a step being
    // "address=bytes" pairs joined by commas (all hexadecimal); false for a
    // line that does not read so.
    bool cl_fSetSequence(const QStringList &arguments);

signals:
    void cl_sAnnounce(const QByteArray &text);
    // The control script's "release": the replies held back go out.
    void cl_sRelease();
    // A reboot takes the controller off the network (after the reply to it
    // went out) and brings it back.
    void cl_sDown();
    void cl_sUp();

private:
    SimReply cl_fRun(const QString &word, const QString &args, const QString &medium);
    QByteArray cl_fReadMemory(const QString &args);
    QByteArray cl_fWriteMemory(const QString &args);
    void cl_fSequenceWritten(int address, const QByteArray &bytes);
    void cl_fSequenceRead(const QString &args);
    QByteArray cl_fListing() const;
    void cl_fLoadModule(const QByteArray &image);
    void cl_fCycle();
    void cl_fUpdateCycling();

    // The most real time one cycle of a running module spends on its scans
    // before the console's requests are served again.
    static constexpr qint64 cl_cMostWorkPerCycleMs = 20;

    QByteArray cl_vProgram;
    std::unique_ptr<SimModule> cl_oModule;
    SimClock cl_oClock;
    QTimer *cl_oCycleTimer = nullptr;
    bool cl_vCycling = false; // the module runs: its time goes on with the clock's
    qint64 cl_vClockOffset = 0;
};

} // namespace lumera::sim
