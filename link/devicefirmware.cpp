// The firmware and bootloader updates of _cl_DeviceObject: the whole file,
// unpadded, announced on the console, moved like a program image, and the
// update closed with "firmware disable" and a reboot.

#include "core/boundedfile.h"
#include "link/deviceobject.h"
#include "link/deviceprocedureguard.h"
#include "link/linklog.h"
#include "link/plccomm.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace lumera {

void _cl_DeviceObject::cl_fDownloadFirmware(const QString &path, bool quickStart)
{
    cl_fUpdateRun(path, true, quickStart);
}

void _cl_DeviceObject::cl_fDownloadBootloader(const QString &path)
{
    cl_fUpdateRun(path, false, false);
}

// Sends the image over the update data port (network) or through the broker;
// true when the controller answered "Programmed.". Otherwise the reason
// (the controller's refusal, its silence, the connection lost) is noted.
bool _cl_DeviceObject::cl_fUpdateSend(PLCComm *link, const QByteArray &image, bool remote)
{
    QPointer<PLCComm> alive(link);
    const int firmware = cl_fFirmwareNumber();
    QString reply;
    if (remote)
        reply = firmware < 477 ? link->cl_fSendPackets(image) : link->cl_fSendPackets256(image);
    else
        reply = firmware < 374 ? link->cl_fSendRawWait(image) : link->cl_fSendPackets(image);
    qCDebug(cl_vLinkLog) << "update reply:" << reply;
    if (alive && !alive->cl_vTimedOut && reply.contains(QLatin1String("Programmed.")) &&
        !reply.contains(QLatin1String("Program download error!")))
        return true;
    cl_fNoteExchangeFailure(alive, reply);
    return false;
}

// One update; the busy flag and the data connection are given back before
// its outcome is told.
void _cl_DeviceObject::cl_fUpdateRun(const QString &path, bool firmware, bool quickStart)
{
    const DeviceStatus failedCode = firmware ? cl_eFirmwareNotLoaded : cl_eBootloaderNotLoaded;
    const DeviceStatus loaded = firmware ? cl_eFirmwareLoaded : cl_eBootloaderLoaded;
    DeviceProcedureGuard guard(this);
    cl_vFailureReason.clear();
    const auto fail = [this, &guard](DeviceStatus code) {
        cl_fLetLossesArrive();
        guard.cl_fDone();
        cl_fEmit(code);
    };
    const auto failed = [&fail, failedCode] { fail(failedCode); };

    // Only a regular file within a program image's bound.
    QByteArray image;
    QString reason;
    if (!BoundedFile::cl_fRead(path, BoundedFile::Kind::ProgramImage, &image, &reason)) {
        qCDebug(cl_vLinkLog) << "Firmware açılamadı!";
        cl_vFailureReason = QFileInfo(path).fileName() + QStringLiteral(": ") + reason;
        return failed();
    }
    const QString sizeAndCrc = QStringLiteral("%1 %2").arg(image.size()).arg(cl_fCrc32(image));
    const QString keyword = firmware ? QStringLiteral("firmware") : QStringLiteral("bootload");

    // Why an exchange ended without what was waited for, then the failure.
    const auto failedOver = [this, &failed](const PLCComm *link, const QString &reply) {
        cl_fNoteExchangeFailure(link, reply);
        failed();
    };
    if (cl_vLinkType == 3) {
        if (!cl_oTCPTelnet) {
            cl_vFailureReason = cl_fNoConsoleText();
            return failed();
        }
        cl_vBytesTotal = image.size();
        cl_vBytesSent = 0;
        const QString reply =
            cl_fConsoleCommand(QStringLiteral("x%1 enable %2\r\n").arg(keyword, sizeAndCrc), 9000);
        if (!reply.contains(QLatin1String("enabled"))) {
            qCDebug(cl_vLinkLog) << "x" << keyword << "enable gelmedi";
            return failedOver(cl_oTCPTelnet, reply);
        }
        if (firmware && !quickStart) {
            if (cl_oTCPTelnet)
                cl_oTCPTelnet->cl_fReadReply(2000);
            cl_fPause(2000);
        }
        const int result = cl_fXmodemSendOnConsole(image);
        if (result < 0) {
            qCDebug(cl_vLinkLog) << "xmodem tr hata kod:" << result;
            return failedOver(cl_oTCPTelnet, QString());
        }
        qCDebug(cl_vLinkLog) << "firmware down ok";
        guard.cl_fDone();
        cl_fEmit(loaded);
        cl_fRebootAndLetGo();
        return;
    }
    if (cl_vLinkType < 0 || cl_vLinkType > 2) {
        cl_vFailureReason = cl_fNoLinkKindText();
        return failed();
    }
    // Without a console there is nobody to announce the image to.
    if (!cl_oTCPTelnet) {
        cl_vFailureReason = cl_fNoConsoleText();
        return failed();
    }

    const bool remote = cl_vLinkType == 2;
    // On the network the data port is logged in to before the update is
    // announced: the announcement stops the controller, and a login refused
    // after it would leave the controller stopped for nothing.
    QPointer<PLCComm> dataPort;
    if (!remote) {
        dataPort = cl_fOpenDownloadPort(guard);
        if (!dataPort)
            return fail(firmware ? cl_eProgramNotLoaded : cl_eBootloaderNotLoaded);
        if (firmware)
            connect(dataPort, &PLCComm::cl_sPaketSend, this, &_cl_DeviceObject::cl_fgidenPaketyYuzdesi);
        else
            qCDebug(cl_vLinkLog) << "Download 61163 port opened";
    }
    const QString announce = QStringLiteral("%1 enable %2\r\n").arg(keyword, sizeAndCrc);
    const QString enabled = cl_fConsoleCommand(announce);
    if (!firmware)
        qCDebug(cl_vLinkLog) << "bootload enable:" << enabled;
    if (!enabled.contains(QLatin1String("enabled")))
        return failedOver(cl_oTCPTelnet, enabled);
    if (!remote)
        cl_fPause(100);
    cl_vRunState = QStringLiteral("2");
    cl_fEmit(cl_eStopped);

    QPointer<PLCComm> link(remote ? cl_oTCPTelnet : dataPort.data());
    if (!link)
        return failedOver(nullptr, QString());
    if (!cl_fUpdateSend(link, image, remote))
        return failed();
    qCDebug(cl_vLinkLog) << "Firmware Programmed";
    cl_fPause(100);
    const QString disabled = cl_fConsoleCommand(QStringLiteral("firmware disable\r\n"));
    qCDebug(cl_vLinkLog) << "firmware disable:" << disabled;
    if (!disabled.contains(QLatin1String("disabled")))
        return failedOver(cl_oTCPTelnet, disabled);

    guard.cl_fDone();
    // The network firmware update reboots before it tells, the broker one
    // after; the bootloader updates the other way round. Either way the
    // controller then restarts: its link is let go and the loss told.
    const QPointer<_cl_DeviceObject> alive(this);
    if (firmware != remote) {
        cl_fConsoleCommand(QStringLiteral("reboot\r\n"), 100);
        if (alive)
            cl_fEmit(loaded);
    } else {
        cl_fEmit(loaded);
        if (alive)
            cl_fConsoleCommand(QStringLiteral("reboot\r\n"), 100);
    }
    if (alive)
        cl_fLetGo();
}

} // namespace lumera
