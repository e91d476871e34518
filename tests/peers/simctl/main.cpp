// simctl: a simulated controller for the test suite and the benchmarks.
//
// It serves, on loopback addresses only, what the program expects of a
// controller: the console on TCP (port 23 by default) with its password
// dialogue, the download and project data ports, the discovery answer on UDP
// port 3802 (with --discovery), the controller side of the broker link (with
// --broker), and a USB console with XMODEM on a pseudo-terminal (with --pty).
// A downloaded program that is a controller module runs in an emulated
// Cortex-M3 against the variable block (docs/simctl.md lists the firmware
// services it gets). Standard output carries one event per line ("ready ...",
// "rx <medium> <command>", "login ok tcp", "program <size> <crc> ok",
// "module loaded <block size>", "outputs <hex>", "file <name> <size> ok",
// "xrecv-done <size> <file>" ...); standard input takes a small control
// script, one command per line:
//
//   set <hex address> <hex bytes>    write the variable block
//   get <hex address> <count>        print "mem <hex bytes>"
//   input <hex bytes>                set the input points from input 0 on
//   tick <ms>                        (--stepped-clock) the clock moves on by ms, the module runs them
//   file <name> <hex bytes>          put a file into the controller's file area
//   drop <n>                         leave the next n rdmem queries unanswered
//   badtokens <n>                    answer the next n rdmem queries one token short
//   pollreply <file>                 answer the next rdmem query with the file's bytes
//   split <n>                        write the next n serial replies in two parts
//   extraacks <n>                    acknowledge a whole image n times more
//   delay <ms>                       answer every command this much later
//   eraseonepiece 0|1                the project port's erase messages in one write
//   mute <0|1>                       answer no console command (polls excepted)
//   garbage <n> [text]               answer the next n commands with noise (an escape byte and the text)
//   wrongcount <0|1>                 data transfers acknowledge or announce a wrong count
//   disconnect <bytes>               drop a data transfer after so many bytes
//   disablefails <0|1>               refuse "firmware disable"
//   cfgsrvfails <0|1>                refuse "cfgsrv"
//   answer <word> [text]             answer commands <word> with the text, left undone (no text: served)
//   rebootdown <ms>                  a "reboot" drops every link, the controller off for ms (-1: links stay)
//   hold <word> [n]                  keep the reply to the nth next console command <word> back
//   release                          send the replies held back
//   clockfails <0|1>                 answer the clock commands with "FAIL"
//   discovery <0|1>                  answer discovery pings or not
//   xnak|xcancel|xcorrupt|xrepeat <block>   XMODEM faults (xnak and xcorrupt <block> <n>: n times)
//   xjunk <n> | xnoend <0|1>         receiving: noise before the start; no answer to the end
//   xrecv | xsend <file> | xsend1k <file>   start an XMODEM transfer on the pty
//   quit

#include "tests/peers/simctl/simcontroller.h"
#include "tests/peers/simctl/simdiscovery.h"
#include "tests/peers/simctl/simremote.h"
#include "tests/peers/simctl/simserial.h"
#include "tests/peers/simctl/simtcp.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <unistd.h>

using namespace lumera::sim;

namespace {

SimOptions parseOptions(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    const QStringList valued = {"address",  "console-port",   "download-port", "upload-port", "broker",
                                "password", "fixed-password", "name",          "mac",         "firmware",
                                "loader",   "revision",       "user-app",      "run-state",   "plc-model",
                                "wqd-stat", "chks",           "out-dir",       "cycle-ms"};
    for (const QString &name : valued)
        parser.addOption(QCommandLineOption(name, name, QStringLiteral("value")));
    const QStringList flags = {"no-tcp",          "pty",         "silent",    "serial-prompt",
                               "xmodem-checksum", "unsupported", "discovery", "stepped-clock"};
    for (const QString &name : flags)
        parser.addOption(QCommandLineOption(name, name));
    parser.process(app);

    SimOptions o;
    const auto text = [&parser](const char *name, QString &target) {
        if (parser.isSet(QLatin1String(name)))
            target = parser.value(QLatin1String(name));
    };
    const auto number = [&parser](const char *name, int &target) {
        if (parser.isSet(QLatin1String(name)))
            target = parser.value(QLatin1String(name)).toInt();
    };
    text("address", o.cl_vAddress);
    number("console-port", o.cl_vConsolePort);
    number("download-port", o.cl_vDownloadPort);
    number("upload-port", o.cl_vUploadPort);
    text("broker", o.cl_vBroker);
    text("password", o.cl_vPassword);
    text("fixed-password", o.cl_vFixedPassword);
    text("name", o.cl_vName);
    text("mac", o.cl_vMac);
    text("firmware", o.cl_vFirmware);
    text("loader", o.cl_vLoader);
    text("revision", o.cl_vRevision);
    text("user-app", o.cl_vUserApp);
    text("run-state", o.cl_vRunState);
    text("plc-model", o.cl_vPlcModel);
    text("wqd-stat", o.cl_vWqdStat);
    text("chks", o.cl_vChks);
    text("out-dir", o.cl_vOutDir);
    number("cycle-ms", o.cl_vCycleMs);
    o.cl_vTcp = !parser.isSet(QStringLiteral("no-tcp"));
    o.cl_vPty = parser.isSet(QStringLiteral("pty"));
    o.cl_vSilent = parser.isSet(QStringLiteral("silent"));
    o.cl_vSerialPrompt = parser.isSet(QStringLiteral("serial-prompt"));
    o.cl_vXmodemChecksum = parser.isSet(QStringLiteral("xmodem-checksum"));
    o.cl_vUnsupported = parser.isSet(QStringLiteral("unsupported"));
    o.cl_vDiscovery = parser.isSet(QStringLiteral("discovery"));
    o.cl_vSteppedClock = parser.isSet(QStringLiteral("stepped-clock"));
    return o;
}

void runControl(const QString &line, SimController &controller, SimSerial *serial)
{
    const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return;
    const QString &command = parts.first();
    const QString arg = parts.value(1);
    const bool on = arg == QLatin1String("1");
    if (command == QLatin1String("set") && parts.size() == 3) {
        controller.cl_fWriteBlock(arg.toInt(nullptr, 16), QByteArray::fromHex(parts.at(2).toLatin1()));
    } else if (command == QLatin1String("get") && parts.size() == 3) {
        const QByteArray bytes = controller.cl_fReadBlock(arg.toInt(nullptr, 16), parts.at(2).toInt());
        SimController::cl_fLog(QStringLiteral("mem ") + QString::fromLatin1(bytes.toHex()));
        return;
    } else if (command == QLatin1String("input") && parts.size() == 2) {
        const QByteArray bytes = QByteArray::fromHex(arg.toLatin1()).left(controller.cl_vInputs.size());
        controller.cl_vInputs.replace(0, bytes.size(), bytes);
    } else if (command == QLatin1String("file") && parts.size() == 3) {
        controller.cl_fPutFile(arg, QByteArray::fromHex(parts.at(2).toLatin1()));
    } else if (command == QLatin1String("runstate") && parts.size() == 2) {
        controller.cl_fChangeRunState(arg);
    } else if (command == QLatin1String("tick") && parts.size() == 2) {
        if (!controller.cl_fStepClock(arg.toLongLong())) {
            SimController::cl_fLog(QStringLiteral("error tick %1").arg(arg));
            return;
        }
    } else if (command == QLatin1String("sequence")) {
        if (!controller.cl_fSetSequence(parts.mid(1))) {
            SimController::cl_fLog(QStringLiteral("error sequence"));
            return;
        }
    } else if (command == QLatin1String("mute")) {
        controller.cl_vMute = on;
    } else if (command == QLatin1String("extraacks")) {
        controller.cl_vExtraAcks = arg.toInt();
    } else if (command == QLatin1String("split")) {
        controller.cl_vSplitReplies = arg.toInt();
    } else if (command == QLatin1String("garbage")) {
        controller.cl_vGarbageReplies = arg.toInt();
        controller.cl_vGarbageText = parts.mid(2).join(QLatin1Char(' ')).toUtf8();
    } else if (command == QLatin1String("wrongcount")) {
        controller.cl_vWrongCount = on;
    } else if (command == QLatin1String("disablefails")) {
        controller.cl_vDisableFails = on;
    } else if (command == QLatin1String("clockfails")) {
        controller.cl_vClockFails = on;
    } else if (command == QLatin1String("erasefails")) {
        controller.cl_vEraseFails = on;
    } else if (command == QLatin1String("memrstfails")) {
        controller.cl_vMemResetFails = on;
    } else if (command == QLatin1String("cfgsrvfails")) {
        controller.cl_vServerFails = on;
    } else if (command == QLatin1String("answer") && parts.size() >= 2) {
        if (parts.size() == 2)
            controller.cl_vAnswers.remove(arg);
        else
            controller.cl_vAnswers.insert(arg, parts.mid(2).join(QLatin1Char(' ')).toUtf8());
    } else if (command == QLatin1String("rebootdown") && parts.size() == 2) {
        controller.cl_vRebootDownMs = arg.toInt();
    } else if (command == QLatin1String("hold") && parts.size() >= 2) {
        controller.cl_vHoldWord = arg;
        controller.cl_vHoldCountdown = parts.size() > 2 ? parts.at(2).toInt() : 1;
    } else if (command == QLatin1String("release")) {
        emit controller.cl_sRelease();
    } else if (command == QLatin1String("keepupload")) {
        controller.cl_vKeepUpload = on;
    } else if (command == QLatin1String("discovery")) {
        controller.cl_vDiscoveryOn = on;
    } else if (command == QLatin1String("drop")) {
        controller.cl_vDropReplies = arg.toInt();
    } else if (command == QLatin1String("badtokens")) {
        controller.cl_vBadTokenReplies = arg.toInt();
    } else if (command == QLatin1String("pollreply")) {
        QFile file(arg);
        if (!file.open(QIODevice::ReadOnly)) {
            SimController::cl_fLog(QStringLiteral("error pollreply %1").arg(arg));
            return;
        }
        controller.cl_vNextPollReply = file.readAll();
        if (!controller.cl_vNextPollReply.endsWith('\n'))
            controller.cl_vNextPollReply += "\r\n";
    } else if (command == QLatin1String("delay")) {
        controller.cl_vReplyDelayMs = arg.toInt();
    } else if (command == QLatin1String("eraseonepiece")) {
        controller.cl_vEraseInOnePiece = arg.toInt() != 0;
    } else if (command == QLatin1String("disconnect")) {
        controller.cl_vDisconnectAfter = arg.toLongLong();
    } else if (command == QLatin1String("xnak")) {
        controller.cl_vXmodemNakBlock = arg.toInt();
        controller.cl_vXmodemNakTimes = parts.size() > 2 ? parts.at(2).toInt() : 1;
    } else if (command == QLatin1String("xjunk")) {
        controller.cl_vXmodemJunk = arg.toInt();
    } else if (command == QLatin1String("xnoend")) {
        controller.cl_vXmodemNoEnd = arg.toInt() != 0;
    } else if (command == QLatin1String("xcancel")) {
        controller.cl_vXmodemCancelBlock = arg.toInt();
    } else if (command == QLatin1String("xcorrupt")) {
        controller.cl_vXmodemCorruptBlock = arg.toInt();
        controller.cl_vXmodemCorruptTimes = parts.size() > 2 ? parts.at(2).toInt() : 1;
    } else if (command == QLatin1String("xrepeat")) {
        controller.cl_vXmodemRepeatBlock = arg.toInt();
    } else if (command == QLatin1String("xrecv") && serial) {
        SimController::cl_fLog(QStringLiteral("ok xrecv"));
        serial->cl_fReceiveFile();
        return;
    } else if ((command == QLatin1String("xsend") || command == QLatin1String("xsend1k")) && serial) {
        SimController::cl_fLog(QStringLiteral("ok %1").arg(command));
        serial->cl_fSendFile(arg, command == QLatin1String("xsend1k"));
        return;
    } else if (command == QLatin1String("quit")) {
        QCoreApplication::quit();
        return;
    } else {
        SimController::cl_fLog(QStringLiteral("error unknown control %1").arg(command));
        return;
    }
    SimController::cl_fLog(QStringLiteral("ok %1").arg(command));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    SimController controller(parseOptions(app));
    const SimOptions &o = controller.cl_vOptions;

    SimTcp tcp(&controller);
    if (o.cl_vTcp) {
        if (!tcp.cl_fListen())
            return 2;
        SimController::cl_fLog(QStringLiteral("ready tcp %1").arg(o.cl_vAddress));
    }
    SimDiscovery discovery(&controller);
    if (o.cl_vDiscovery) {
        if (!discovery.cl_fListen())
            return 2;
        SimController::cl_fLog(QStringLiteral("ready discovery %1").arg(o.cl_vAddress));
    }
    SimSerial *serial = nullptr;
    if (o.cl_vPty) {
        serial = new SimSerial(&controller, &app);
        const QString path = serial->cl_fOpen();
        if (path.isEmpty()) {
            SimController::cl_fLog(QStringLiteral("error pty"));
            return 2;
        }
        SimController::cl_fLog(QStringLiteral("ready pty %1").arg(path));
    }
    SimRemote *remote = nullptr;
    if (!o.cl_vBroker.isEmpty()) {
        remote = new SimRemote(&controller, &app);
        remote->cl_fStart();
    }

    // The control script on standard input; its end ends the controller.
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char chunk[4096];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(chunk, static_cast<int>(n));
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString line = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            runControl(line, controller, serial);
        }
    });
    return app.exec();
}
