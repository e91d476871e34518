/*
 * Carries out the simulated controller's console commands and holds the state they share: options,
 * variable block, files, clock and the running module. A command line passes through cl_fExecute
 * to cl_fRun, which fills a SimReply for the caller to send, with an action set when an XMODEM
 * transfer is to follow. Data arrives in two stages: a command announces it, and cl_fStoreTransfer
 * later checks the received bytes against that announcement. A program that passes is tried as the
 * module, and cl_fUpdateCycling starts or stops its cycles after a change of run state or module.
 */
#include "tests/peers/simctl/simcontroller.h"

#include "tests/peers/simctl/simmodule.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace lumera::sim {

namespace {
// The project copy. It shares cl_vFiles with the other files but is treated apart by this name: it
// is listed first, survives "rm -a img", is what "upload" asks for, and puts a new file password
// in force when it is stored.
const char *const copyName = "ladderfile.dat";
// The clock text of the "time" and "settime" commands.
const char *const clockFormat = "hh:mm:ss dd-MM-yy";
} // namespace

// The 65536 bytes cover what four hex digits of address can reach, 0000 to FFFF. The cycle timer
// is only connected here; cl_fUpdateCycling starts it once a module runs.
SimController::SimController(const SimOptions &options)
    : cl_vOptions(options), cl_vMemory(65536, '\0'), cl_vInputs(64, '\0'), cl_oClock(options.cl_vSteppedClock)
{
    cl_oCycleTimer = new QTimer(this);
    connect(cl_oCycleTimer, &QTimer::timeout, this, &SimController::cl_fCycle);
}

// Defaulted here, where SimModule is a complete type, as a std::unique_ptr needs in order to
// delete its object.
SimController::~SimController() = default;

// Flushes after each line: standard output to a pipe is buffered in blocks, and a test waiting for
// an event would otherwise not see it in time.
void SimController::cl_fLog(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    fflush(stdout);
}

bool SimController::cl_fPasswordMatches(const QString &password) const
{
    return password == cl_vOptions.cl_vPassword;
}

bool SimController::cl_fFixedPasswordMatches(const QString &password) const
{
    return password == cl_vOptions.cl_vFixedPassword;
}

QByteArray SimController::cl_fInfoText() const
{
    const SimOptions &o = cl_vOptions;
    // The nine values go into one arg() call, which fills the places in a single pass. With
    // chained calls a name containing "%1" would itself be taken for a place to fill.
    return QStringLiteral("Sysclock: %9\r\nFirmware: %1\r\nLoader: %2\r\nRevision: %3\r\nUser App: %4\r\n"
                          "Run Stat: %5\r\nName: %6\r\nWQD Stat: %7\r\nPLC Model: %8\r\nCPU Freq: 168\r\n>")
        .arg(o.cl_vFirmware, o.cl_vLoader, o.cl_vRevision, o.cl_vUserApp, o.cl_vRunState, o.cl_vName,
             o.cl_vWqdStat, o.cl_vPlcModel, cl_fClock().toString(QStringLiteral("hh:mm:ss")))
        .toUtf8();
}

// The MAC address as six raw bytes, then the identity text and a zero byte.
QByteArray SimController::cl_fDiscoveryAnswer() const
{
    QByteArray answer = QByteArray::fromHex(cl_vOptions.cl_vMac.toLatin1().replace(':', ""));
    answer.append(cl_fInfoText());
    answer.append('\0');
    return answer;
}

// Old firmware takes the image in one piece; newer firmware acknowledges every
// 512 bytes on the data port, and over the broker numbers 256-byte packets.
bool SimController::cl_fPacketMode(const QString &medium) const
{
    // Text that is not a number gives 0 and so counts as old firmware. The two limits differ:
    // firmware 400 works in packets on the data port but still takes one piece over the broker.
    const int firmware = cl_vOptions.cl_vFirmware.toInt();
    if (medium == QLatin1String("mqtt"))
        return firmware >= 477;
    return firmware >= 374;
}

// Unlike the "run" and "stop" commands, which only answer their sender, this also emits the
// identity text through cl_sAnnounce. Cycling is brought up to date first.
void SimController::cl_fChangeRunState(const QString &state)
{
    cl_vOptions.cl_vRunState = state;
    cl_fUpdateCycling();
    emit cl_sAnnounce(cl_fInfoText() + "\r\n");
}

QDateTime SimController::cl_fClock() const
{
    // The offset comes from "settime" and is added at each reading, so a calendar that was set
    // keeps running, or keeps being stepped, with the underlying clock.
    return cl_oClock.cl_fNow().addSecs(cl_vClockOffset);
}

// Moves the clock first and then runs cl_fCycle once, so the module is handed the new tick. A step
// of 500 ms is a single call with the tick 500 further on, not many small ones.
bool SimController::cl_fStepClock(qint64 ms)
{
    if (!cl_oClock.cl_fStep(ms))
        return false;
    cl_fCycle();
    return true;
}

// ---------------------------------------------------------------------------
// Console

SimReply SimController::cl_fExecute(const QString &rawLine, const QString &medium)
{
    const QString line = rawLine.trimmed();
    const QString word = line.section(QLatin1Char(' '), 0, 0);
    const QString args = line.section(QLatin1Char(' '), 1);
    cl_fLog(QStringLiteral("rx %1 %2").arg(medium, line));
    // The test's own answer, for a command the controller then leaves undone.
    SimReply reply;
    // A word found here never reaches cl_fRun, so its side effects do not happen either: a
    // scripted answer to "run" leaves the run state alone.
    if (cl_vAnswers.contains(word)) {
        reply.cl_vBytes = cl_vAnswers.value(word) + "\r\n";
        cl_fLog(QStringLiteral("answered %1").arg(word));
    } else {
        reply = cl_fRun(word, args, medium);
    }
    // Muting and garbling change only the reply. The command has already run by now, so a muted
    // "stop" still stops the module. The action is cleared as well, so the reply no longer asks
    // for an XMODEM transfer.
    if (cl_vMute && word != QLatin1String("rdmem") && word != QLatin1String("wrmem")) {
        cl_fLog(QStringLiteral("muted %1").arg(word));
        reply.cl_vSend = false;
        reply.cl_vAction = SimReply::cl_eNone;
    } else if (cl_vGarbageReplies > 0 && reply.cl_vSend) {
        // Counted only for a reply that would be sent; "live" or a dropped "rdmem" uses up none of
        // the garbled replies.
        --cl_vGarbageReplies;
        cl_fLog(QStringLiteral("garbled %1").arg(word));
        reply.cl_vBytes = cl_vGarbageText.isEmpty() ? QByteArray("\x1b[?%#@ ~~ 0xZZ\r\n")
                                                    : "\x1b" + cl_vGarbageText + "\r\n";
        reply.cl_vAction = SimReply::cl_eNone;
    }
    // The countdown stands last in the condition, so only sendable replies to the held word lower
    // it. With a count of 2 the first reply takes it to 1 and passes, the second takes it to 0 and
    // is held, and later ones pass because it is no longer above 0.
    if (reply.cl_vSend && word == cl_vHoldWord && cl_vHoldCountdown > 0 && --cl_vHoldCountdown == 0) {
        reply.cl_vHeld = true;
        cl_fLog(QStringLiteral("held %1").arg(word));
    }
    return reply;
}

SimReply SimController::cl_fRun(const QString &word, const QString &args, const QString &medium)
{
    SimReply reply;
    const QStringList parts = args.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (word == QLatin1String("info")) {
        reply.cl_vBytes = cl_fInfoText();
    } else if (word == QLatin1String("rdmem")) {
        // The order of these cases matters: a dropped query leaves the prepared poll reply waiting
        // for the next one, and neither a dropped nor a replaced query moves the sequence on.
        if (cl_vDropReplies > 0) {
            --cl_vDropReplies;
            reply.cl_vSend = false;
            cl_fLog(QStringLiteral("dropped rdmem"));
        } else if (!cl_vNextPollReply.isEmpty()) {
            reply.cl_vBytes = cl_vNextPollReply;
            cl_vNextPollReply.clear();
            cl_fLog(QStringLiteral("replaced rdmem"));
        } else {
            // The step is written before the memory is read, so this same answer already shows its
            // values.
            cl_fSequenceRead(args);
            reply.cl_vBytes = cl_fReadMemory(args);
        }
    } else if (word == QLatin1String("wrmem")) {
        reply.cl_vBytes = cl_fWriteMemory(args);
    } else if (word == QLatin1String("chks")) {
        reply.cl_vBytes = "> " + cl_vOptions.cl_vChks.toUtf8() + "\r\n";
    } else if (word == QLatin1String("live")) {
        reply.cl_vSend = false;
    } else if (word == QLatin1String("run")) {
        cl_vOptions.cl_vRunState = QStringLiteral("3");
        cl_fUpdateCycling();
        reply.cl_vBytes = "OK!\r\n";
    } else if (word == QLatin1String("stop")) {
        cl_vOptions.cl_vRunState = QStringLiteral("2");
        cl_fUpdateCycling();
        reply.cl_vBytes = "stopped\r\n";
    } else if (word == QLatin1String("program") || word == QLatin1String("xprogram")) {
        // The form is "enable <size> <crc> <stamp>". Nothing is loaded yet: the values wait in
        // cl_vPending until the data has come and cl_fStoreTransfer compares them.
        if (parts.size() == 4 && parts.at(0) == QLatin1String("enable")) {
            SimTransfer program;
            program.cl_vKind = SimTransfer::cl_eProgram;
            program.cl_vSize = parts.at(1).toLongLong();
            program.cl_vCrc = parts.at(2).toUInt();
            program.cl_vStamp = parts.at(3);
            cl_fAnnounceTransfer(program);
            // State 2 is the one "stop" sets. Storing the program does not change it back, so the
            // new module stays still until "run" or another change to state 3.
            cl_vOptions.cl_vRunState = QStringLiteral("2");
            cl_fUpdateCycling();
            if (word == QLatin1String("xprogram")) {
                reply.cl_vBytes = "enabled\r\n";
                reply.cl_vAction = SimReply::cl_eXmodemReceive;
            } else if (medium == QLatin1String("mqtt")) {
                reply.cl_vBytes = "program enabled\r\nAccess granted\r\n";
            } else {
                reply.cl_vBytes = "program enabled\r\n";
            }
        } else {
            reply.cl_vBytes = "program enable failed\r\n";
        }
    } else if ((word == QLatin1String("firmware") || word == QLatin1String("bootload") ||
                word == QLatin1String("xfirmware") || word == QLatin1String("xbootload")) &&
               parts.value(0) == QLatin1String("enable")) {
        if (parts.size() != 3) {
            reply.cl_vBytes = "enable failed\r\n";
        } else {
            SimTransfer image;
            // The ending decides the kind, so "xfirmware" counts as firmware just like "firmware";
            // the leading x decides further down whether an XMODEM receive follows.
            image.cl_vKind = word.endsWith(QLatin1String("firmware")) ? SimTransfer::cl_eFirmware
                                                                      : SimTransfer::cl_eBootloader;
            image.cl_vSize = parts.at(1).toLongLong();
            image.cl_vCrc = parts.at(2).toUInt();
            cl_fAnnounceTransfer(image);
            cl_vOptions.cl_vRunState = QStringLiteral("2");
            cl_fUpdateCycling();
            reply.cl_vBytes = "enabled\r\n";
            if (word.startsWith(QLatin1Char('x')))
                reply.cl_vAction = SimReply::cl_eXmodemReceive;
        }
    } else if (word == QLatin1String("firmware") && parts.value(0) == QLatin1String("disable")) {
        reply.cl_vBytes = cl_vDisableFails ? "firmware disable error\r\n" : "firmware disabled\r\n";
    } else if (word == QLatin1String("filecopy") && parts.value(0) == QLatin1String("enable")) {
        if (parts.size() != 4) {
            reply.cl_vBytes = "filecopy enable failed\r\n";
        } else {
            SimTransfer copy;
            copy.cl_vKind = SimTransfer::cl_eFile;
            copy.cl_vName = QLatin1String(copyName);
            copy.cl_vSize = parts.at(1).toLongLong();
            copy.cl_vCrc = parts.at(2).toUInt();
            cl_fAnnounceTransfer(copy);
            // Kept aside, not yet in force: "upload" and "xrecvfile" go on checking the old
            // password until a project copy has been stored without error.
            cl_vPendingFilePassword = parts.at(3);
            // Through the broker the erase runs at once and the image follows
            // on the data topic.
            if (medium != QLatin1String("mqtt"))
                reply.cl_vBytes = "filecopy enabled\r\n";
            else if (cl_vEraseFails)
                reply.cl_vBytes = "filecopy enabled\r\nAccess granted\r\nFlash erase error!\r\n";
            else
                reply.cl_vBytes = "filecopy enabled\r\nAccess granted\r\nErase %100\r\nFlash erased\r\n";
        }
    } else if (word == QLatin1String("upload")) {
        // Null means there is no such file, while an empty file counts as present. The missing
        // copy is reported before the password is looked at.
        if (cl_fFile(QLatin1String(copyName)).isNull()) {
            reply.cl_vBytes = "upload FAILED\r\n";
        } else if (args != cl_vFilePassword) {
            reply.cl_vBytes = "upload Parse error\r\n";
        } else {
            cl_fAnnounceUpload();
            reply.cl_vBytes = "upload OK!\r\n";
        }
    } else if (word == QLatin1String("xsendfile")) {
        bool ok = false;
        const qint64 size = parts.value(1).toLongLong(&ok);
        // The command carries a name and a size. The explicit ok flag matters, since a size that
        // does not parse reads as 0, which is otherwise accepted as an empty file.
        if (parts.size() != 2 || !ok || size < 0) {
            reply.cl_vBytes = "xsendfile failed\r\n";
        } else if (cl_vEraseFails && parts.at(0) == QLatin1String(copyName)) {
            reply.cl_vBytes = "Flash erase error!\r\n";
        } else {
            SimTransfer file;
            file.cl_vKind = SimTransfer::cl_eFile;
            file.cl_vName = parts.at(0);
            file.cl_vSize = size;
            // This command brings no checksum, so cl_fStoreTransfer judges the file by its length
            // alone.
            file.cl_vCheckCrc = false;
            cl_fAnnounceTransfer(file);
            reply.cl_vBytes = "ready\r\n";
            reply.cl_vAction = SimReply::cl_eXmodemReceive;
        }
    } else if (word == QLatin1String("xrecvfile")) {
        const QByteArray file = cl_fFile(parts.value(0));
        // The one file password guards whichever file is named, not just the project copy.
        if (parts.size() != 2 || file.isNull() || parts.at(1) != cl_vFilePassword) {
            reply.cl_vBytes = "xrecvfile refused\r\n";
        } else {
            reply.cl_vBytes = "ready\r\n";
            reply.cl_vAction = SimReply::cl_eXmodemSend;
            reply.cl_vSendData = file;
        }
    } else if (word == QLatin1String("ls") && args == QLatin1String("img")) {
        reply.cl_vBytes = cl_fListing();
    } else if (word == QLatin1String("rm") && args == QLatin1String("-a img")) {
        // Runs from the end, because removeAt moves the later entries down; going forward, the
        // entry after a removed one would be skipped.
        for (int i = cl_vFiles.size() - 1; i >= 0; --i)
            if (cl_vFiles.at(i).first != QLatin1String(copyName))
                cl_vFiles.removeAt(i);
        reply.cl_vBytes = "OK!\r\n";
    } else if (word == QLatin1String("ifconfig")) {
        // The setting form is checked for its four values but not stored, so the query goes on
        // giving the same fixed text.
        if (args.isEmpty())
            reply.cl_vBytes = "IP 0x0501A8C0 Mask 0x00FFFFFF Gateway 0x0101A8C0 DNS 0x08080808 DHCP:0 >\r\n";
        else
            reply.cl_vBytes = parts.size() == 4 ? "ifconfig is OK!\r\n" : "ifconfig error\r\n";
    } else if (word == QLatin1String("label")) {
        cl_vOptions.cl_vName = args;
        reply.cl_vBytes = "Label: " + args.toUtf8() + "\r\n";
    } else if (word == QLatin1String("passwd")) {
        if (args.startsWith(QLatin1String("-u "))) {
            // Takes effect only with the next project copy stored without error, the same path the
            // password of "filecopy" takes.
            cl_vPendingFilePassword = args.mid(3);
            reply.cl_vBytes = "File password successfully set\r\n";
        } else {
            // Both "-d <password>" and a bare password change the console password at once;
            // cl_fPasswordMatches compares against it from then on.
            cl_vOptions.cl_vPassword = args.startsWith(QLatin1String("-d ")) ? args.mid(3) : args;
            reply.cl_vBytes = "Password successfully changed\r\n";
        }
    } else if (word == QLatin1String("cfgsrv")) {
        reply.cl_vBytes = cl_vServerFails ? "cfgsrv error\r\n" : "cfgsrv OK\r\n";
    } else if (word == QLatin1String("plcmemrst")) {
        if (cl_vMemResetFails) {
            reply.cl_vBytes = "plcmemrst error\r\n";
        } else {
            // The variable block starts afresh: a running module is loaded anew.
            cl_vMemory.fill('\0');
            // cl_vProgram holds the last program stored without error, which is the one the
            // present module was loaded from. The run state is not touched, so a module in state 3
            // runs on after the reload.
            if (cl_oModule)
                cl_fLoadModule(cl_vProgram);
            reply.cl_vBytes = "OK!\r\n";
        }
    } else if (word == QLatin1String("time")) {
        // The weekday is Qt's number, 1 for Monday to 7 for Sunday.
        reply.cl_vBytes = cl_vClockFails ? QByteArray("FAIL\r\n")
                                         : (cl_fClock().toString(QLatin1String(clockFormat)) +
                                            QStringLiteral(" %1\r\n").arg(cl_fClock().date().dayOfWeek()))
                                               .toUtf8();
    } else if (word == QLatin1String("settime")) {
        // "hh:mm:ss dd-MM-yy w", the weekday following from the date.
        const QDateTime wanted =
            QDateTime::fromString(args.section(QLatin1Char(' '), 0, 1), QLatin1String(clockFormat))
                .addYears(100);
        // Qt reads a two-digit year as one of the 1900s, hence the hundred years added above: "24"
        // parses as 1924 and becomes 2024. Only the first two words are parsed, so the weekday
        // sent with them has no influence.
        if (cl_vClockFails || !wanted.isValid()) {
            reply.cl_vBytes = "FAIL\r\n";
        } else {
            // Measured from the clock without its offset, so the new value replaces the old one.
            // Taken from cl_fClock(), a second "settime" would lose the part already set.
            cl_vClockOffset = cl_oClock.cl_fNow().secsTo(wanted);
            reply.cl_vBytes =
                (cl_fClock().toString(QLatin1String(clockFormat)) + QStringLiteral("\r\n")).toUtf8();
        }
    } else if (word == QLatin1String("reboot")) {
        // The last word before the restart. Unless the test asked for the
        // restart itself ("rebootdown"), the links stay up here.
        reply.cl_vBytes = "Rebooting..\r\n";
        cl_fLog(QStringLiteral("rebooted"));
        // A negative time leaves the links up, and a "reboot" while the controller is down starts
        // no second restart.
        if (cl_vRebootDownMs >= 0 && !cl_vDown) {
            // Copied now, so a later "rebootdown" from the control script does not alter the
            // length of a restart already under way.
            const int downMs = cl_vRebootDownMs;
            // Once the reply is on its way.
            QTimer::singleShot(0, this, [this, downMs] {
                // Only the flag and the two signals mark the down time here; options, files,
                // memory and module keep their state across the restart.
                cl_vDown = true;
                cl_fLog(QStringLiteral("down"));
                emit cl_sDown();
                QTimer::singleShot(downMs, this, [this] {
                    cl_vDown = false;
                    cl_fLog(QStringLiteral("up"));
                    emit cl_sUp();
                });
            });
        }
    } else {
        reply.cl_vBytes = "Unknown command\r\n";
    }
    return reply;
}

// One line per file: its name, a tab, its size, CR LF; the project copy first.
QByteArray SimController::cl_fListing() const
{
    QByteArray listing;
    const QByteArray copy = cl_fFile(QLatin1String(copyName));
    if (!copy.isNull())
        listing += QByteArray(copyName) + '\t' + QByteArray::number(copy.size()) + "\r\n";
    // With cl_vWrongCount set these files are listed 1000 bytes too large, 512 as 1512, while the
    // size of the project copy above stays true.
    for (const auto &file : cl_vFiles)
        if (file.first != QLatin1String(copyName))
            listing += file.first.toUtf8() + '\t' +
                       QByteArray::number(cl_vWrongCount ? file.second.size() + 1000 : file.second.size()) +
                       "\r\n";
    return listing;
}

// A null array stands for "no such file". Callers tell it from an empty file with isNull(), so
// isEmpty() would not do in its place.
QByteArray SimController::cl_fFile(const QString &name) const
{
    for (const auto &file : cl_vFiles)
        if (file.first == name)
            return file.second;
    return QByteArray();
}

void SimController::cl_fPutFile(const QString &name, const QByteArray &bytes)
{
    for (auto &file : cl_vFiles) {
        if (file.first == name) {
            file.second = bytes;
            return;
        }
    }
    // A new file without content is stored as an empty but non-null array, since cl_fFile reports
    // a missing file by null.
    cl_vFiles.append({name, bytes.isNull() ? QByteArray("") : bytes});
}

// ---------------------------------------------------------------------------
// Variable block

int SimController::cl_fBlockSize() const
{
    // A loaded module brings its own block and length; without one the controller's 65536 bytes
    // serve. The valid address range can therefore change when a module is loaded or dropped.
    return cl_oModule ? cl_oModule->cl_fBlockLength() : cl_vMemory.size();
}

QByteArray SimController::cl_fReadBlock(int address, int count) const
{
    // A range that is not wholly inside the block gives a null array and never a shortened one, so
    // callers can detect the failure by comparing lengths.
    if (address < 0 || count < 0 || address + count > cl_fBlockSize())
        return QByteArray();
    return cl_oModule ? cl_oModule->cl_fRead(address, count) : cl_vMemory.mid(address, count);
}

bool SimController::cl_fWriteBlock(int address, const QByteArray &bytes)
{
    // Checked before anything is written, so a write happens whole or not at all. In a block of
    // 65536 bytes two bytes fit at FFFE, but at FFFF the end would be 65537 and the write is
    // refused.
    if (address < 0 || address + bytes.size() > cl_fBlockSize())
        return false;
    if (cl_oModule)
        return cl_oModule->cl_fWrite(address, bytes);
    // Replaces as many bytes as it inserts, which keeps the block at its length.
    cl_vMemory.replace(address, bytes.size(), bytes);
    return true;
}

// "rdmem AAAACC AAAACC ...": four hex digits of address and two decimal digits
// of byte count per item; the reply holds the bytes of each item as hex pairs in
// memory order, then the item count and "OK".
QByteArray SimController::cl_fReadMemory(const QString &args)
{
    QStringList tokens;
    for (const QString &item : args.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool okAddress = false;
        bool okCount = false;
        const int address = item.left(4).toInt(&okAddress, 16);
        const int count = item.mid(4, 2).toInt(&okCount, 10);
        const QByteArray bytes = okAddress && okCount ? cl_fReadBlock(address, count) : QByteArray();
        // "001004" reads 4 bytes from 0x0010. A failed read gives no bytes and so differs from the
        // count, and a count that does not parse is 0 and caught by the last test. One bad item
        // turns the whole reply into an error.
        if (item.size() != 6 || bytes.size() != count || count == 0)
            return "rdmem error\r\n";
        tokens.append(QString::fromLatin1(bytes.toHex()));
    }
    // Taken before a token is removed for the bad-token fault, so that reply announces one item
    // more than it carries: three items asked give two tokens and "3 OK".
    const int count = tokens.size();
    if (cl_vBadTokenReplies > 0 && !tokens.isEmpty()) {
        --cl_vBadTokenReplies;
        tokens.removeLast();
    }
    return ("rdmem " + tokens.join(QLatin1Char(' ')) + QStringLiteral(" %1 OK\r\n").arg(count)).toUtf8();
}

// "wrmem AAAACCvv..": address, byte count, the bytes as hex pairs in memory order.
QByteArray SimController::cl_fWriteMemory(const QString &args)
{
    const QString item = args.trimmed();
    bool okAddress = false;
    bool okCount = false;
    const int address = item.left(4).toInt(&okAddress, 16);
    const int count = item.mid(4, 2).toInt(&okCount, 10);
    const QByteArray bytes = QByteArray::fromHex(item.mid(6).toLatin1());
    // "001002ABCD" is 6 + 2 * 2 = 10 characters and puts AB at 0x0010 and CD at 0x0011. The length
    // test is needed besides the byte count because fromHex accepts an odd number of digits:
    // "0010021A2" also yields two bytes but has only 9 characters.
    if (!okAddress || !okCount || bytes.size() != count || item.size() != 6 + 2 * count ||
        !cl_fWriteBlock(address, bytes))
        return "wrmem error\r\n";
    cl_fLog(QStringLiteral("wrote %1 %2").arg(item.left(4), QString::fromLatin1(bytes.toHex())));
    // Only console writes can arm a sequence. The script's "set" and the steps themselves go
    // straight to cl_fWriteBlock and do not pass here.
    cl_fSequenceWritten(address, bytes);
    return "wrmem OK\r\n";
}

// The arguments are a watched address, the trigger bytes and then the steps, each a
// comma-separated list of address=bytes. With "0010 01 0020=05 0020=06,0022=01", writing 01 to
// 0x0010 arms it; the next read of 0x0010 puts 05 at 0x0020, and the one after writes 06 there and
// 01 at 0x0022.
bool SimController::cl_fSetSequence(const QStringList &arguments)
{
    SimSequence sequence;
    bool ok = arguments.size() >= 3;
    if (ok)
        sequence.cl_vWatch = arguments.at(0).toInt(&ok, 16);
    if (ok) {
        sequence.cl_vTrigger = QByteArray::fromHex(arguments.at(1).toLatin1());
        ok = !sequence.cl_vTrigger.isEmpty();
    }
    for (int i = 2; ok && i < arguments.size(); ++i) {
        QList<QPair<int, QByteArray>> step;
        for (const QString &write : arguments.at(i).split(QLatin1Char(','))) {
            const QString address = write.section(QLatin1Char('='), 0, 0);
            const QByteArray bytes = QByteArray::fromHex(write.section(QLatin1Char('='), 1).toLatin1());
            const int at = address.toInt(&ok, 16);
            ok = ok && !bytes.isEmpty() && at >= 0 && at + bytes.size() <= cl_fBlockSize();
            step.append({at, bytes});
        }
        sequence.cl_vSteps.append(step);
    }
    // Built in a local value and taken over only at the end, so a refused line leaves the earlier
    // sequence in place.
    if (ok)
        cl_vSequence = sequence;
    return ok;
}

void SimController::cl_fSequenceWritten(int address, const QByteArray &bytes)
{
    // Address and bytes must match exactly; a longer write that merely covers the watched address
    // does not count. Requiring a step here is what lets cl_fSequenceRead index the list without a
    // check.
    if (address != cl_vSequence.cl_vWatch || bytes != cl_vSequence.cl_vTrigger ||
        cl_vSequence.cl_vSteps.isEmpty())
        return;
    cl_vSequence.cl_vArmed = true;
    // Writing the trigger again in the middle of a sequence starts it over from the first step.
    cl_vSequence.cl_vNext = 0;
    cl_fLog(QStringLiteral("sequence armed"));
}

void SimController::cl_fSequenceRead(const QString &args)
{
    if (!cl_vSequence.cl_vArmed)
        return;
    // Gathered over all items first, so a query naming the watched address twice still moves on by
    // one step only. An item counts when it starts at that address, not when it spans it.
    bool watched = false;
    for (const QString &item : args.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        watched = watched || item.left(4).toInt(nullptr, 16) == cl_vSequence.cl_vWatch;
    if (!watched)
        return;
    const int step = cl_vSequence.cl_vNext++;
    for (const auto &write : cl_vSequence.cl_vSteps.at(step))
        cl_fWriteBlock(write.first, write.second);
    cl_fLog(QStringLiteral("sequence step %1").arg(step + 1));
    // Disarmed right after the last step, before cl_vNext could index past the end. The steps are
    // kept, so the trigger can arm them again.
    if (cl_vSequence.cl_vNext == cl_vSequence.cl_vSteps.size()) {
        cl_vSequence.cl_vArmed = false;
        cl_fLog(QStringLiteral("sequence done"));
    }
}

// ---------------------------------------------------------------------------
// Transfers and the module

void SimController::cl_fAnnounceTransfer(const SimTransfer &transfer)
{
    // The keep-upload fault: the upload stays asked for, and the next
    // project data connection serves it instead of taking what was announced.
    if (cl_vUploadPending && !cl_vKeepUpload) {
        cl_fLog(QStringLiteral("upload dropped"));
        cl_vUploadPending = false;
    }
    // There is room for one announcement; a newer one replaces it, and data that follows is judged
    // by the newer values.
    cl_vPending = transfer;
}

void SimController::cl_fAnnounceUpload()
{
    // The counterpart of cl_fAnnounceTransfer: asking for an upload withdraws an announced
    // download, so the next project data connection has one direction to serve.
    if (cl_vPending.cl_vKind != SimTransfer::cl_eNothing)
        cl_fLog(QStringLiteral("announcement dropped %1").arg(cl_vPending.cl_vName));
    cl_vPending = SimTransfer();
    cl_vUploadPending = true;
}

bool SimController::cl_fStoreTransfer(const QByteArray &received)
{
    const SimTransfer transfer = cl_vPending;
    // Cleared before the checks, so an announcement is used up by one transfer whether it succeeds
    // or not, and a retry has to be announced again.
    cl_vPending = SimTransfer();
    if (transfer.cl_vKind == SimTransfer::cl_eNothing) {
        cl_fLog(QStringLiteral("unannounced %1").arg(received.size()));
        return false;
    }
    // Bytes beyond the announced size are cut off. XMODEM fills its last block, so a file of 1000
    // bytes arrives as 8 blocks of 128, 1024 bytes, and only the first 1000 count. A negative size
    // is cut to nothing and then fails the length test.
    const QByteArray bytes = received.left(int(qMax<qint64>(0, transfer.cl_vSize)));
    const quint32 crc = cl_fCrc32(bytes);
    const bool ok = bytes.size() == transfer.cl_vSize && (!transfer.cl_vCheckCrc || crc == transfer.cl_vCrc);
    const QString verdict = ok ? QStringLiteral("ok") : QStringLiteral("error");
    // Does nothing without an output directory. Programs and images are written there even when
    // the verdict is "error"; the project copy only when it is "ok".
    const auto keep = [this](const QString &name, const QByteArray &data) {
        if (cl_vOptions.cl_vOutDir.isEmpty())
            return;
        QFile file(cl_vOptions.cl_vOutDir + QLatin1Char('/') + name);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(data);
    };

    switch (transfer.cl_vKind) {
    case SimTransfer::cl_eProgram:
        cl_fLog(QStringLiteral("program %1 %2 %3").arg(bytes.size()).arg(crc).arg(verdict));
        keep(QStringLiteral("program.bin"), bytes);
        // Only a good program changes the controller: its checksum becomes the answer to "chks",
        // its stamp the "User App" of the identity text. After a bad one the earlier module stays
        // loaded, though stopped by the announcement.
        if (ok) {
            cl_vOptions.cl_vChks = QString::number(crc);
            cl_vOptions.cl_vUserApp = transfer.cl_vStamp;
            cl_vProgram = bytes;
            cl_fLoadModule(bytes);
        }
        break;
    case SimTransfer::cl_eFirmware:
    case SimTransfer::cl_eBootloader: {
        // An image is logged and kept but not applied; the firmware number that cl_fPacketMode and
        // the identity text use stays as it was.
        const bool firmware = transfer.cl_vKind == SimTransfer::cl_eFirmware;
        cl_fLog(QStringLiteral("%1 %2 %3 %4")
                    .arg(firmware ? "firmware" : "bootloader")
                    .arg(bytes.size())
                    .arg(crc)
                    .arg(verdict));
        keep(firmware ? QStringLiteral("firmware.bin") : QStringLiteral("bootloader.bin"), bytes);
        break;
    }
    case SimTransfer::cl_eFile:
        cl_fLog(QStringLiteral("file %1 %2 %3").arg(transfer.cl_vName).arg(bytes.size()).arg(verdict));
        if (ok) {
            cl_fPutFile(transfer.cl_vName, bytes);
            if (transfer.cl_vName == QLatin1String(copyName)) {
                // The password announced with "filecopy" or "passwd -u" comes into force here,
                // together with the copy it belongs to.
                cl_vFilePassword = cl_vPendingFilePassword;
                keep(QLatin1String(copyName), bytes);
            }
        }
        break;
    case SimTransfer::cl_eNothing:
        break;
    }
    return ok;
}

// The program becomes the running module when it is one; any other image is
// kept as bytes and the variable block stays the controller's own.
void SimController::cl_fLoadModule(const QByteArray &image)
{
    // The old module ends before the new image is tried, so after a refusal none is loaded and
    // reads and writes go to cl_vMemory again.
    if (cl_oModule)
        cl_oModule->cl_fExit();
    cl_oModule.reset();
    auto module = std::make_unique<SimModule>(this);
    QString reason;
    if (!module->cl_fLoad(image, &reason)) {
        cl_fLog(QStringLiteral("module refused %1").arg(reason));
        cl_fUpdateCycling();
        return;
    }
    cl_oModule = std::move(module);
    // Makes the cl_fUpdateCycling call below see a fresh start. If the flag stayed set from the
    // old module, the new one would never get its cl_fResume.
    cl_vCycling = false;
    cl_vOutputs.clear();
    cl_fLog(QStringLiteral("module loaded %1").arg(cl_oModule->cl_fBlockLength()));
    cl_fUpdateCycling();
}

// A module that starts running (loaded, or run again) takes up the
// controller's time from now; a stepped clock runs it only when stepped.
void SimController::cl_fUpdateCycling()
{
    const bool running = cl_oModule && cl_vOptions.cl_vRunState == QLatin1String("3");
    // Acts on the change only: a second "run" while the module cycles neither resumes it again nor
    // restarts the timer. The interval is at least 1 ms, since a QTimer of 0 fires on every pass
    // of the event loop.
    if (running && !cl_vCycling) {
        cl_oModule->cl_fResume(cl_oClock.cl_fMs());
        if (!cl_oClock.cl_fStepped())
            cl_oCycleTimer->start(qMax(1, cl_vOptions.cl_vCycleMs));
    } else if (!running) {
        cl_oCycleTimer->stop();
    }
    cl_vCycling = running;
}

void SimController::cl_fCycle()
{
    if (!cl_oModule || !cl_vCycling)
        return;
    // Kept for comparison, so an "outputs" line appears only after a cycle that changed them.
    // Loading a module clears cl_vOutputs, so the first outputs of a new module are reported.
    const QByteArray before = cl_vOutputs;
    QString reason;
    if (!cl_oModule->cl_fCycle(cl_oClock.cl_fMs(), &reason,
                               cl_oClock.cl_fStepped() ? -1 : cl_cMostWorkPerCycleMs)) {
        // A module that faults stops, as the firmware stops a broken program.
        cl_fLog(QStringLiteral("module fault %1").arg(reason));
        // The block falls back to cl_vMemory, and run state 0 lets cl_fUpdateCycling stop the
        // timer. A later "run" sets state 3 but cycles nothing, and "plcmemrst" does not reload
        // the program either, until a new one is stored.
        cl_oModule.reset();
        cl_vOptions.cl_vRunState = QStringLiteral("0");
        cl_fUpdateCycling();
        return;
    }
    if (cl_vOutputs != before)
        cl_fLog(QStringLiteral("outputs %1").arg(QString::fromLatin1(cl_vOutputs.toHex())));
}

// CRC-32 of the controllers: polynomial 0x04C11DB7 fed most significant bit
// first with the data as little-endian 32-bit words, start 0xFFFFFFFF, no
// final XOR; a short tail is completed with zero bytes.
quint32 SimController::cl_fCrc32(const QByteArray &data)
{
    // With no data the loop does not run and this start value is the result.
    quint32 crc = 0xffffffffu;
    const int size = data.size();
    // Reads past the end give 0, so 5 bytes are summed as two words, the second holding one byte
    // and three zeros. The same data with a zero byte added has the same checksum, which is why
    // cl_fStoreTransfer compares the length too.
    const auto byteAt = [&data, size](int i) { return i < size ? quint32(quint8(data.at(i))) : 0u; };
    for (int i = 0; i < size; i += 4) {
        // The first byte lands lowest: 01 02 03 04 enter as 0x04030201. The 32 shifts below then
        // take that word from its top bit down.
        crc ^= byteAt(i) | byteAt(i + 1) << 8 | byteAt(i + 2) << 16 | byteAt(i + 3) << 24;
        for (int bit = 0; bit < 32; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

} // namespace lumera::sim
