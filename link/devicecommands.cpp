// Console commands of _cl_DeviceObject: checksum, network settings, name,
// password and remote server; the image checksum and the image file.

#include "core/globalenv.h"
#include "core/serveraddresstext.h"
#include "link/consoletext.h"
#include "link/deviceobject.h"
#include "link/linklog.h"
#include "link/plccomm.h"
#include "platform/safesavefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>

namespace lumera {

namespace {
// "0x" and 8 hex digits, the address bytes least significant first, as dotted
// text with every number right-aligned in three characters.
QString addressFromHex(const QString &part)
{
    if (!part.startsWith(QLatin1String("0x")) || part.size() != 10)
        return QString();
    bool ok = false;
    const quint32 value = part.mid(2).toUInt(&ok, 16);
    if (!ok)
        return QString();
    return QString::asprintf("%3d.%3d.%3d.%3d", value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff,
                             (value >> 24) & 0xff);
}

// Dotted text to the 8 hex digits the ifconfig command takes (the numbers in
// reverse order); empty when the text is not four numbers from 0 to 255.
QString addressToHex(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return QString();
    int bytes[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        bytes[i] = parts.at(i).trimmed().toInt(&ok, 10);
        if (!ok || bytes[i] < 0 || bytes[i] > 255)
            return QString();
    }
    return QString::asprintf("%02X%02X%02X%02X", bytes[3], bytes[2], bytes[1], bytes[0]);
}
} // namespace

QString _cl_DeviceObject::cl_fConsoleCommand(const QString &line, int ms)
{
    // A procedure the user stopped sends nothing more.
    if (!cl_oTCPTelnet || (cl_vBusy && cl_vStopRequested))
        return QString();
    return cl_oTCPTelnet->cl_fCommand(line, ms);
}

_cl_programChecksum _cl_DeviceObject::cl_fGetPLCProgramChksum()
{
    if (!cl_oTCPTelnet)
        return _cl_programChecksum::cl_fUnknown(cl_fNoConsoleText());
    const QPointer<PLCComm> link(cl_oTCPTelnet);
    const QString reply = cl_fConsoleCommand(QStringLiteral("chks\r\n"));
    // The controller's refusal, silence or a lost link: said as the other
    // exchanges say them.
    if (reply.contains(QLatin1String("fail")) || reply.trimmed().isEmpty() || !link || link->cl_vTimedOut)
        return _cl_programChecksum::cl_fUnknown(cl_fExchangeFailureText(link, reply));
    QString digits = reply;
    digits.remove(QLatin1Char('>'));
    digits.remove(QLatin1Char(' '));
    digits.remove(QLatin1Char('\r'));
    digits.remove(QLatin1Char('\n'));
    bool ok = false;
    const quint32 value = digits.toUInt(&ok, 10);
    if (!ok)
        return _cl_programChecksum::cl_fUnknown(
            tr("PLC'nin cevabı anlaşılamadı: %1").arg(ConsoleText::cl_fReadable(reply.trimmed())));
    return _cl_programChecksum::cl_fKnown(value);
}

void _cl_DeviceObject::cl_fReadNetSettings()
{
    if (!cl_oTCPTelnet)
        return;
    cl_fBeginCommand();
    const QString reply = cl_fConsoleCommand(QStringLiteral("ifconfig\r\n"));
    if (!reply.contains(QLatin1String("IP"))) {
        // No event: whoever asked tells the reason.
        cl_fCommandFailed(reply);
        return;
    }
    const QStringList parts = reply.split(QLatin1Char(' '));
    if (parts.size() == 10) {
        cl_vNetIp = addressFromHex(parts.at(1));
        cl_vNetMask = addressFromHex(parts.at(3));
        cl_vNetGateway = addressFromHex(parts.at(5));
        cl_vNetDns = addressFromHex(parts.at(7));
        cl_vDhcp = parts.at(8).size() > 5 && parts.at(8).at(5) != QLatin1Char('0');
        cl_vDnsDefault = cl_vNetDns.contains(QLatin1String("  8.  8.  8.  8"));
    }
    cl_fEmit(cl_eNetSettingsRead);
}

void _cl_DeviceObject::cl_fWriteNetSettings()
{
    const QString ip = addressToHex(cl_vNetIp);
    const QString mask = addressToHex(cl_vNetMask);
    const QString gateway = addressToHex(cl_vNetGateway);
    const QString dns = addressToHex(cl_vDnsDefault ? QStringLiteral("008.008.008.008") : cl_vNetDns);
    cl_fBeginCommand();
    if (ip.isEmpty() || mask.isEmpty() || gateway.isEmpty() || dns.isEmpty()) {
        cl_fEmit(cl_eNetSettingsNotWritten);
        return;
    }
    const QString reply =
        cl_fConsoleCommand(QStringLiteral("ifconfig ") + ip + QLatin1Char(' ') + mask + QLatin1Char(' ') +
                           gateway + QLatin1Char(' ') + dns + QStringLiteral("\r\n"));
    if (reply.contains(QLatin1String("ifconfig is OK!"))) {
        cl_fEmit(cl_eNetSettingsWritten);
        return;
    }
    cl_fFailCommand(reply, cl_eNetSettingsNotWritten);
}

void _cl_DeviceObject::cl_fSetLabel(const QString &name)
{
    if (!cl_oTCPTelnet || !cl_oTCPTelnet->cl_vLoggedIn)
        return;
    cl_fBeginCommand();
    if (!ConsoleText::cl_fIsSafe(name)) {
        cl_fEmit(cl_eNameNotWritten);
        return;
    }
    QString label = name;
    label.replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString reply = cl_fConsoleCommand(QStringLiteral("label ") + label + QStringLiteral("\r\n"));
    if (reply.contains(QLatin1String("Label:"))) {
        cl_fEmit(cl_eNameWritten);
        return;
    }
    cl_fFailCommand(reply, cl_eNameNotWritten);
}

void _cl_DeviceObject::cl_fSetPassword(const QString &password)
{
    if (!cl_oTCPTelnet || !cl_oTCPTelnet->cl_vLoggedIn)
        return;
    const QString trimmed = password.trimmed();
    cl_fBeginCommand();
    if (!ConsoleText::cl_fIsSafe(trimmed)) {
        cl_fEmit(cl_ePasswordNotChanged);
        return;
    }
    const QString command = cl_vLinkType == 3 ? QStringLiteral("passwd -d ") : QStringLiteral("passwd ");
    const QString reply = cl_fConsoleCommand(command + trimmed + QStringLiteral("\r\n"));
    if (!reply.contains(QLatin1String("Password successfully"))) {
        cl_fFailCommand(reply, cl_ePasswordNotChanged);
        return;
    }
    // The controller takes only the new password from now on: every later
    // login (data ports, a reconnect after a reboot, the device list) uses it.
    cl_vPassword = trimmed;
    cl_vAcceptedPassword = trimmed;
    if (cl_oTCPTelnet)
        cl_oTCPTelnet->cl_vPassword = trimmed;
    cl_fEmit(cl_ePasswordChanged);
}

bool _cl_DeviceObject::cl_fSetServer(const QString &hostText, const QString &portText, bool enable,
                                     QString *why)
{
    const auto notTaken = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (why)
        why->clear();
    const QString host = hostText.trimmed();
    const QString port = portText.trimmed();
    // Without a host the user gave, the controller's remote-access setting
    // stays as it is: every form of the command names a host, and firmware
    // before 487 has no switch, so "off" cannot be sent without inventing one.
    if (host.isEmpty())
        return false;
    // The texts go into the line as they stand: a blank would start another
    // option, a separator or a quote another command, so only a host name,
    // an address and a port in decimal go. A stored project may hold what
    // the configuration's cells no longer take.
    QString refusal = _cl_serverAddressText::cl_fHostRefusal(host);
    if (refusal.isEmpty())
        refusal = _cl_serverAddressText::cl_fPortRefusal(port);
    if (!refusal.isEmpty())
        return notTaken(refusal);
    if (cl_vLinkType != 0 && cl_vLinkType != 1)
        return notTaken(tr("Uzak erişim ayarı yalnız PLC'ye ağ üzerinden bağlıyken gönderilir."));
    if (!cl_oTCPTelnet)
        return notTaken(cl_fNoConsoleText());
    // Numbers go as the decimal numbers they read as: a zero-padded address
    // ("192.168.001.010") or port never reaches a controller that might read
    // it as octal.
    QString line = QStringLiteral("cfgsrv -h ") + _cl_serverAddressText::cl_fHostAsSent(host) +
                   QStringLiteral(" -p ") + _cl_serverAddressText::cl_fPortAsSent(port);
    bool ok = false;
    const int firmware = cl_vFirmware.trimmed().toInt(&ok);
    if (ok && firmware >= 487)
        line += enable ? QStringLiteral(" -e 1") : QStringLiteral(" -e 0");
    const QPointer<PLCComm> link(cl_oTCPTelnet);
    const QString reply = cl_fConsoleCommand(line + QStringLiteral("\r\n"), 2000);
    // Controllers word the answer each their own way ("cfgsrv OK", "saved"):
    // a reply that came is the setting taken, unless it says it was not.
    // Silence, a lost link and a reply that cannot be read say nothing of
    // it; each is told as what it is.
    if (reply.trimmed().isEmpty() || !link || link->cl_vTimedOut || cl_fIsUnreadableReply(link, reply))
        return notTaken(cl_fExchangeFailureText(link, reply));
    for (const char *word : {"error", "fail", "unknown", "invalid"})
        if (reply.contains(QLatin1String(word), Qt::CaseInsensitive))
            return notTaken(cl_fExchangeFailureText(link, reply));
    return true;
}

// CRC-32, polynomial 0x04C11DB7, fed with the data as little-endian 32-bit
// words, most significant bit first, start value 0xFFFFFFFF and no final XOR.
// Images are padded to whole words; a shorter tail is completed with zero
// bytes (the simulated controller does the same).
quint32 _cl_DeviceObject::cl_fCrc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    const int size = data.size();
    for (int i = 0; i < size; i += 4) {
        quint32 word = 0;
        for (int b = 0; b < 4 && i + b < size; ++b)
            word |= quint32(static_cast<quint8>(data.at(i + b))) << (8 * b);
        crc ^= word;
        for (int bit = 0; bit < 32; ++bit)
            crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

quint32 _cl_DeviceObject::cl_fImageChecksum(const QByteArray &image)
{
    const QByteArray copy = image;
    return cl_fCrc32(copy);
}

bool _cl_DeviceObject::cl_fWriteImageFile(QByteArray &image, QString *error)
{
    const int rest = image.size() % 128;
    if (rest != 0)
        image.append(QByteArray(128 - rest, '\xff'));
    const QString folder = cl_vProgramFolder.isEmpty()
                               ? cl_oGlobalEnv->cl_vAppDataPath
                               : cl_vProgramFolder;
    QDir().mkpath(folder + QStringLiteral("compiler"));
    // Written beside the old file and put in its place only when whole: a
    // full disk never leaves a cut image where the last one was.
    QString reason;
    if (SafeSaveFile::cl_fWriteWhole(folder + QStringLiteral("compiler/ladder.bin"), image, &reason))
        return true;
    qCDebug(cl_vLinkLog) << "compiler/ladder.bin not written:" << reason;
    if (error)
        *error = reason;
    return false;
}

} // namespace lumera
