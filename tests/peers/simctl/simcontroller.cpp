#include "tests/peers/simctl/simcontroller.h"

#include "link/deviceobject.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace lumera::sim {

SimController::SimController(const SimOptions &options) : cl_vOptions(options), cl_vMemory(65536, '\0') {}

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
    return QStringLiteral(
               "Sysclock: 12:00:00\r\nFirmware: %1\r\nLoader: %2\r\nRevision: %3\r\nUser App: %4\r\n"
               "Run Stat: %5\r\nName: %6\r\nWQD Stat: %7\r\nPLC Model: %8\r\nCPU Freq: 168\r\n>")
        .arg(o.cl_vFirmware, o.cl_vLoader, o.cl_vRevision, o.cl_vUserApp, o.cl_vRunState, o.cl_vName,
             o.cl_vWqdStat, o.cl_vPlcModel)
        .toUtf8();
}

// Old firmware takes the image in one piece; newer firmware acknowledges every
// 512 bytes on the data port, and over the broker numbers 256-byte packets.
bool SimController::cl_fPacketMode(const QString &medium) const
{
    const int firmware = cl_vOptions.cl_vFirmware.toInt();
    if (medium == QLatin1String("mqtt"))
        return firmware >= 477;
    return firmware >= 374;
}

SimReply SimController::cl_fExecute(const QString &rawLine, const QString &medium)
{
    SimReply reply;
    const QString line = rawLine.trimmed();
    const QString word = line.section(QLatin1Char(' '), 0, 0);
    const QString args = line.section(QLatin1Char(' '), 1);
    cl_fLog(QStringLiteral("rx %1 %2").arg(medium, line));

    if (word == QLatin1String("info")) {
        reply.cl_vBytes = cl_fInfoText();
    } else if (word == QLatin1String("rdmem")) {
        if (cl_vDropReplies > 0) {
            --cl_vDropReplies;
            reply.cl_vSend = false;
            cl_fLog(QStringLiteral("dropped rdmem"));
        } else {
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
        reply.cl_vBytes = "OK!\r\n";
    } else if (word == QLatin1String("stop")) {
        cl_vOptions.cl_vRunState = QStringLiteral("2");
        reply.cl_vBytes = "stopped\r\n";
    } else if (word == QLatin1String("program") || word == QLatin1String("xprogram")) {
        const QStringList parts = args.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() == 4 && parts.at(0) == QLatin1String("enable")) {
            cl_vExpectedSize = parts.at(1).toLongLong();
            cl_vExpectedCrc = parts.at(2).toUInt();
            cl_vExpectedStamp = parts.at(3);
            cl_vOptions.cl_vRunState = QStringLiteral("2");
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
    } else if (word == QLatin1String("ifconfig")) {
        if (args.isEmpty())
            reply.cl_vBytes = "IP 0x0501A8C0 Mask 0x00FFFFFF Gateway 0x0101A8C0 DNS 0x08080808 DHCP:0 >\r\n";
        else
            reply.cl_vBytes =
                args.split(QLatin1Char(' ')).size() == 4 ? "ifconfig is OK!\r\n" : "ifconfig error\r\n";
    } else if (word == QLatin1String("label")) {
        cl_vOptions.cl_vName = args;
        reply.cl_vBytes = "Label: " + args.toUtf8() + "\r\n";
    } else if (word == QLatin1String("passwd")) {
        const QString password = args.startsWith(QLatin1String("-d ")) ? args.mid(3) : args;
        cl_vOptions.cl_vPassword = password;
        reply.cl_vBytes = "Password successfully changed\r\n";
    } else if (word == QLatin1String("cfgsrv")) {
        reply.cl_vBytes = "cfgsrv OK\r\n";
    } else if (word == QLatin1String("plcmemrst")) {
        cl_vMemory.fill('\0');
        reply.cl_vBytes = "OK!\r\n";
    } else if (word == QLatin1String("time")) {
        reply.cl_vBytes = "12:00:00 01-01-24 1\r\n";
    } else if (word == QLatin1String("settime")) {
        reply.cl_vBytes = "OK\r\n";
    } else if (word == QLatin1String("reboot")) {
        reply.cl_vSend = false;
    } else {
        reply.cl_vBytes = "Unknown command\r\n";
    }
    return reply;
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
        if (item.size() != 6 || !okAddress || !okCount || address + count > cl_vMemory.size())
            return "rdmem error\r\n";
        tokens.append(QString::fromLatin1(cl_vMemory.mid(address, count).toHex()));
    }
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
    if (!okAddress || !okCount || bytes.size() != count || item.size() != 6 + 2 * count ||
        address + count > cl_vMemory.size())
        return "wrmem error\r\n";
    cl_vMemory.replace(address, count, bytes);
    cl_fLog(QStringLiteral("wrote %1 %2").arg(item.left(4), QString::fromLatin1(bytes.toHex())));
    return "wrmem OK\r\n";
}

bool SimController::cl_fStoreProgram(const QByteArray &image)
{
    const quint32 crc = cl_fCrc32(image);
    const bool ok = image.size() == cl_vExpectedSize && crc == cl_vExpectedCrc;
    cl_fLog(QStringLiteral("program %1 %2 %3").arg(image.size()).arg(crc).arg(ok ? "ok" : "error"));
    if (!cl_vOptions.cl_vOutDir.isEmpty()) {
        QFile file(cl_vOptions.cl_vOutDir + QStringLiteral("/program.bin"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(image);
    }
    if (ok) {
        cl_vOptions.cl_vChks = QString::number(crc);
        cl_vOptions.cl_vUserApp = cl_vExpectedStamp;
    }
    cl_vExpectedSize = -1;
    return ok;
}

quint32 SimController::cl_fCrc32(const QByteArray &data)
{
    return _cl_DeviceObject::cl_fCrc32(data);
}

} // namespace lumera::sim
