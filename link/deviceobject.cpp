#include "link/deviceobject.h"

#include "core/globalenv.h"
#include "link/consoletext.h"
#include "link/linklog.h"
#include "link/linksettings.h"
#include "link/plccomm.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace lumera {

QMap<QString, _cl_DeviceObject *> cl_oDeviceMap;
QString _cl_DeviceObject::cl_vProgramFolder;

namespace {
void registerLinkTypesOnce()
{
    static const bool registered = [] {
        qRegisterMetaType<lumera::DeviceStatus>("lumera::DeviceStatus");
        return true;
    }();
    Q_UNUSED(registered)
}
} // namespace

_cl_DeviceObject::_cl_DeviceObject() : QObject(nullptr)
{
    registerLinkTypesOnce();
    cl_fProgramReplaced();
    cl_oQueryTimer = new QTimer(this);
    cl_oQueryTimer->setSingleShot(true);
    connect(cl_oQueryTimer, &QTimer::timeout, this, &_cl_DeviceObject::cl_fSorguDelayed);
    cl_oPauseTimer = new QTimer(this);
    cl_oPauseTimer->setSingleShot(true);
    connect(cl_oPauseTimer, &QTimer::timeout, this, &_cl_DeviceObject::cl_fBeklemeOK);
    cl_oTransferTimer = new QTimer(this);
    cl_oTransferTimer->setSingleShot(true);
    connect(cl_oTransferTimer, &QTimer::timeout, this, &_cl_DeviceObject::cl_fDataTransferTimedOut);
}

_cl_DeviceObject::~_cl_DeviceObject()
{
    cl_fReleaseTransport();
}

// ---------------------------------------------------------------------------
// Device record

void _cl_DeviceObject::cl_fReadRecord(QDataStream &stream)
{
    qint32 version = 0;
    stream >> version;
    if (version != 111 && version != 112)
        return;
    qint32 linkType = 0;
    stream >> cl_vName >> cl_vMac >> cl_vPassword >> cl_vInterface >> cl_vPortText >> cl_vIp >>
        cl_vKeepInList >> linkType >> cl_vBrokerHost;
    cl_vLinkType = linkType;
    // A kept device was kept when a login took its password.
    cl_vAcceptedPassword = cl_vKeepInList ? cl_vPassword : QString();
    if (version == 112) {
        qint32 download = 0;
        qint32 upload = 0;
        stream >> download >> upload;
        cl_vDownloadPort = download;
        cl_vUploadPort = upload;
    } else {
        cl_vDownloadPort = 61163;
        cl_vUploadPort = 61164;
    }
}

void _cl_DeviceObject::cl_fWriteRecord(QDataStream &stream) const
{
    stream << qint32(112) << cl_vName << cl_vMac << cl_vPassword << cl_vInterface << cl_vPortText << cl_vIp
           << cl_vKeepInList << qint32(cl_vLinkType) << cl_vBrokerHost << qint32(cl_vDownloadPort)
           << qint32(cl_vUploadPort);
}

// ---------------------------------------------------------------------------
// Link

void _cl_DeviceObject::cl_fReleaseTransport()
{
    if (!cl_oTCPTelnet)
        return;
    PLCComm *old = cl_oTCPTelnet;
    cl_oTCPTelnet = nullptr;
    old->disconnect(this);
    old->cl_fAbortWaits();
    old->cl_fClose();
    // A wait of the old link may still be on the stack; it notices the
    // deletion and returns without touching the object.
    old->deleteLater();
}

void _cl_DeviceObject::cl_fConnect()
{
    // A login that does not come about says its own reason (status 8).
    cl_vFailureReason.clear();
    if (cl_vLinkType == 1)
        cl_vConnected = true;
    cl_fReleaseTransport();

    PLCComm *link = nullptr;
    switch (cl_vLinkType) {
    case 0:
        link = new PLCComm(0, nullptr, 25, 23, QString());
        break;
    case 1: {
        bool ok = false;
        const int port = cl_vPortText.trimmed().toInt(&ok);
        if (!ok || port < 1 || port > 65535) {
            qCWarning(cl_vLinkLog) << "console port out of range:" << cl_vPortText;
            cl_vConnected = false;
            cl_fEmit(cl_eLinkClosed);
            return;
        }
        link = new PLCComm(0, this, 25, static_cast<quint16>(port), QString());
        break;
    }
    case 2:
        link = new PLCComm(2, nullptr, 25, 23, cl_vBrokerHost);
        break;
    case 3:
        cl_vSerialOpen = true;
        link = new PLCComm(1, nullptr, 25, 0, QString());
        if (cl_vUsbModel != 0)
            link->cl_vFixedPassword = true;
        cl_vConnected = true;
        break;
    default:
        qCWarning(cl_vLinkLog) << "no link for link type" << cl_vLinkType;
        return;
    }
    cl_oTCPTelnet = link;

    if (cl_vLinkType != 3)
        connect(link, &PLCComm::cl_sPLCInfo, this, &_cl_DeviceObject::cl_fCPUParse);
    connect(link, &PLCComm::PLCConnectionStatus, this, &_cl_DeviceObject::cl_fTelnetStatusChanged);
    connect(link, &PLCComm::PLCTCPResponce, this, &_cl_DeviceObject::cl_fTcpDataGeldi);
    connect(link, &PLCComm::PLCTimeOut, this, &_cl_DeviceObject::cl_fPLCTimeOut);
    connect(link, &PLCComm::PLCBaglantiKoptu, this, &_cl_DeviceObject::cl_fTelNetKoptu);
    connect(link, &PLCComm::cl_sPaketSend, this, &_cl_DeviceObject::cl_fgidenPaketyYuzdesi);
    connect(link, &PLCComm::cl_sByteSend, this, &_cl_DeviceObject::cl_fgidenByte);
    connect(link, &PLCComm::cl_sByteReceive, this, &_cl_DeviceObject::cl_fGelenByte);

    link->cl_vAddress = cl_vIp;
    link->cl_vMac = cl_vMac;
    link->cl_vPassword = cl_vPassword;
    link->cl_vSerialPortName = cl_vPortText;
    link->cl_vClientIdSuffix = _cl_globalEnv::cl_fUuidText(8);
    link->cl_fOpen();
}

bool _cl_DeviceObject::cl_fRelink()
{
    if (cl_vBusy)
        return false;
    // 1 to 3 and 9: the login under way; 7: logged in.
    const int state = cl_vCommStatus;
    if (state == 1 || state == 2 || state == 3 || state == 7 || state == 9)
        return false;
    const bool fixedPassword = cl_vLinkType == 3 && cl_vUsbModel != 0;
    if (!fixedPassword && (cl_vAcceptedPassword.isNull() || cl_vAcceptedPassword != cl_vPassword))
        return false;
    cl_fConnect();
    return true;
}

void _cl_DeviceObject::cl_fHandleClosed()
{
    cl_fEmit(cl_eLinkClosed);
    cl_vSerialOpen = false;
    cl_vSerialReady = false;
}

void _cl_DeviceObject::cl_fEmitRunStateAfterLogin()
{
    cl_fEmit(cl_eConnected);
    if (cl_vRunState == QLatin1String("1") || cl_vRunState == QLatin1String("0"))
        cl_fEmit(cl_eHardwareMismatch);
    else if (cl_vRunState == QLatin1String("2"))
        cl_fEmit(cl_eStopped);
    else if (cl_vRunState == QLatin1String("3"))
        cl_fEmit(cl_eRunning);
}

void _cl_DeviceObject::cl_fTelnetStatusChanged(char status)
{
    cl_vCommStatus = status;
    if (cl_vLinkType == 2) {
        if (status == 7) {
            cl_vConnected = true;
            cl_fEmit(cl_eConnected);
        } else {
            cl_vConnected = false;
            if (status == 11) {
                cl_fEmit(cl_eRemoteServerNotFound);
                return;
            }
            if (status == 13) {
                cl_fEmit(cl_eRemoteLinkNotSupported);
                return;
            }
            cl_fEmit(cl_eLinkClosed);
        }
    }
    switch (status) {
    case 0:
        cl_fHandleClosed();
        break;
    case 7:
        cl_vAcceptedPassword = cl_vPassword;
        if (cl_vLinkType == 3) {
            cl_fReadInfo();
            cl_vConnected = true;
            cl_vSerialReady = true;
        }
        cl_fEmitRunStateAfterLogin();
        break;
    case 4:
        // Refused: no login of its own tries the password again.
        cl_vAcceptedPassword.clear();
        cl_fEmit(cl_eWrongPassword);
        break;
    case 2:
    case 9:
        cl_vSerialReady = false;
        cl_fEmit(cl_eLoggingIn);
        break;
    case 8:
        // The login did not come about: whoever asked for it is told why.
        cl_vFailureReason = cl_oTCPTelnet && !cl_oTCPTelnet->cl_vLoginFailure.isEmpty()
                                ? tr("Bağlantı kurulamadı: %1").arg(cl_oTCPTelnet->cl_vLoginFailure)
                                : tr("PLC cevap vermedi.");
        cl_vSerialReady = false;
        cl_fTelNetKoptu();
        break;
    case 14:
        cl_fEmit(cl_eSerialPortNotOpened);
        break;
    default:
        break;
    }
}

void _cl_DeviceObject::cl_fTelNetKoptu()
{
    cl_oQueryTimer->stop();
    cl_vLinkActive = false;
    cl_vSingleQuery = false;
    cl_oQueryList.clear();
    cl_fWriteAnswered(false);
    cl_vSeen = false;
    const bool wasConnected = cl_vConnected;
    cl_vConnected = false;
    if (cl_oTCPTelnet) {
        if (cl_oTCPTelnet->cl_vMode == 0)
            cl_oTCPTelnet->cl_fClose();
        cl_vCommStatus = 0;
        cl_fHandleClosed();
        if (cl_oTCPTelnet)
            cl_oTCPTelnet->cl_vStatus = 0;
    } else if (wasConnected) {
        // Gone without a console of ours: whoever shows it is told all the same.
        cl_vCommStatus = 0;
        cl_fHandleClosed();
    }
    emit cl_fDeviceOnlineStatusChanged(false);
}

void _cl_DeviceObject::cl_fMarkSeen()
{
    cl_vSeen = true;
}

void _cl_DeviceObject::cl_fPresenceCheck(bool reset)
{
    if (cl_vSerialReady || cl_vBusy)
        return;
    if (reset) {
        cl_vSeen = false;
        return;
    }
    if (cl_vLinkType != 0)
        return;
    if (cl_vSeen == cl_vConnected) {
        cl_vPresenceCount = 3;
        return;
    }
    if (--cl_vPresenceCount > 0)
        return;
    if (!cl_vSeen && cl_vConnected) {
        cl_vConnected = false;
        // Reported whether or not a console of ours was open to it: a view
        // that shows the controller must not go on showing it as there.
        cl_fHandleClosed();
        if (cl_oTCPTelnet)
            cl_oTCPTelnet->cl_vStatus = 0;
        emit cl_fDeviceOnlineStatusChanged(false);
    } else if (cl_vSeen && !cl_vConnected) {
        cl_vConnected = true;
        emit cl_fDeviceOnlineStatusChanged(true);
    }
    cl_vPresenceCount = 3;
}

// ---------------------------------------------------------------------------
// Info text

void _cl_DeviceObject::cl_fCPUParse(const QString &info)
{
    cl_fParseInfoLines(info.split(QStringLiteral("\r\n")), false);
}

// Lines of a key, a colon and a value; a line with more than one colon (the
// clock, for one) is skipped. Each key is tried on every line on its own.
void _cl_DeviceObject::cl_fParseInfoLines(const QStringList &lines, bool withDiscoveryKeys)
{
    // The run state is told once every other value of the text is in: the
    // views that show it show the rest with it (the scan rate comes after it).
    QString runState;
    bool runStateSaid = false;
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char(':'));
        if (parts.size() != 2)
            continue;
        const QString &key = parts.at(0);
        // What the controller says of itself is shown as it is read: noise on
        // the line never reaches a label as raw bytes.
        const QString value = ConsoleText::cl_fReadable(parts.at(1).trimmed());
        if (key.contains(QLatin1String("Revision")))
            cl_vRevision = value;
        if (key.contains(QLatin1String("Loader")))
            cl_vLoader = value;
        if (key.contains(QLatin1String("Firmware")))
            cl_vFirmware = value;
        if (key.contains(QLatin1String("User App")))
            cl_vUserApp = value;
        if (key.contains(QLatin1String("Run Stat"))) {
            runState = value;
            runStateSaid = true;
        }
        if (key.contains(QLatin1String("Name")))
            cl_vName = value;
        if (key.contains(QLatin1String("WQD Stat")))
            cl_fSetServerStat(value);
        if (key.contains(QLatin1String("PLC Model")))
            cl_fSetPlcModel(value);
        if (withDiscoveryKeys && key.contains(QLatin1String("Host")))
            cl_vHost = value;
        if (withDiscoveryKeys && key.contains(QLatin1String("CPU Freq")))
            cl_vCpuFreq = value;
    }
    if (runStateSaid)
        cl_fSetRunState(runState);
}

// A discovery answer's text: the same keys as the info reply, Host and CPU
// frequency included.
void _cl_DeviceObject::cl_fParseIdentityText(const QString &text)
{
    cl_fParseInfoLines(text.split(QStringLiteral("\r\n")), true);
}

void _cl_DeviceObject::cl_fConfirmAddress()
{
    if (cl_vPendingIp.isEmpty())
        return;
    cl_vIp = cl_vPendingIp;
    cl_vPendingIp.clear();
}

void _cl_DeviceObject::cl_fSetRunState(const QString &value)
{
    cl_vRunState = value;
    if (value == QLatin1String("2"))
        cl_fEmit(cl_eStopped);
    else if (value == QLatin1String("3"))
        cl_fEmit(cl_eRunning);
    else if (value == QLatin1String("0") || value == QLatin1String("1"))
        cl_fEmit(cl_eHardwareMismatch);
}

void _cl_DeviceObject::cl_fSetServerStat(const QString &value)
{
    if (value == cl_vServerStat)
        return;
    cl_vServerStat = value;
    cl_vServerConnected = value.trimmed() == QLatin1String("1");
    emit cl_sServerConnectionChanged(cl_vServerConnected);
}

bool _cl_DeviceObject::cl_fServerReached() const
{
    return cl_vServerConnected || (cl_vLinkType == 2 && cl_vConnected);
}

QString _cl_DeviceObject::cl_fServerHost() const
{
    return cl_vLinkType == 2 && cl_vConnected ? cl_vBrokerHost : cl_vHost;
}

void _cl_DeviceObject::cl_fSetPlcModel(const QString &value)
{
    bool ok = false;
    const int model = value.trimmed().toInt(&ok);
    cl_vPlcModel = ok ? model : 0;
}

// The identity request of a USB controller, right after its console logged in.
void _cl_DeviceObject::cl_fReadInfo()
{
    if (!cl_vConnected || !cl_oTCPTelnet)
        return;
    QPointer<PLCComm> link(cl_oTCPTelnet);
    QStringList lines;
    if (link->cl_vMode == 1) {
        link->cl_fSerialCommand(QStringLiteral("info\r\n"));
        if (!link || link != cl_oTCPTelnet)
            return;
        lines = link->cl_fSerialLines();
    } else {
        lines = link->cl_fCommand(QStringLiteral("info\r\n")).split(QStringLiteral("\r\n"));
    }
    qCDebug(cl_vLinkLog) << "info:" << lines;
    for (QString &line : lines)
        line.remove(QStringLiteral("\r\n"));
    cl_fParseInfoLines(lines, true);
}

// ---------------------------------------------------------------------------
// Pause and progress

void _cl_DeviceObject::cl_fPause(int ms)
{
    cl_oPauseTimer->start(LinkSettings::cl_fMs(ms));
    cl_vPaused = true;
    while (cl_vPaused)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void _cl_DeviceObject::cl_fBeklemeOK()
{
    cl_vPaused = false;
}

void _cl_DeviceObject::cl_fgidenByte(int count)
{
    cl_vBytesSent += count;
    cl_vSendPercent = cl_vBytesTotal > 0 ? qMin(100, int(qint64(cl_vBytesSent) * 100 / cl_vBytesTotal)) : 0;
    cl_fEmit(cl_eSendProgress);
}

void _cl_DeviceObject::cl_fgidenPaketyYuzdesi(int percent)
{
    // The numbered sends over the broker count a whole packet ahead, so the
    // last ones report more than the image holds.
    cl_vSendPercent = qBound(0, percent, 100);
    cl_fEmit(cl_eSendProgress);
}

void _cl_DeviceObject::cl_fGelenByte(int count)
{
    cl_vBytesReceived += count;
    cl_vReceivePercent =
        cl_vUploadSize > 0 ? qMin(100, int(qint64(cl_vBytesReceived) * 100 / cl_vUploadSize)) : 0;
    cl_fEmit(cl_eUploadProgress);
}

void _cl_DeviceObject::cl_fDownloadIptal()
{
    cl_vStopRequested = true;
    cl_vFailureReason = cl_fStoppedText();
    // The network project copy goes on from its data port: it ends here.
    if (cl_oDataPort) {
        cl_fEndDataTransfer(cl_vTransferUpload ? cl_eUploadFailed : cl_eProjectFileNotLoaded);
        return;
    }
    // A login still under way on the data port ends too.
    if (cl_oUpdatePort)
        cl_oUpdatePort->cl_fStopTransfer();
    if (cl_oTCPTelnet)
        cl_oTCPTelnet->cl_fStopTransfer();
}

void _cl_DeviceObject::cl_fBeginProcedure()
{
    cl_vStopRequested = false;
    cl_vConnectionLost = false;
    if (cl_oTCPTelnet)
        cl_oTCPTelnet->cl_fClearStop();
}

bool _cl_DeviceObject::cl_fTake()
{
    if (cl_vBusy)
        return false;
    cl_vBusy = true;
    // A stop of the work before is not this work's.
    cl_fBeginProcedure();
    return true;
}

void _cl_DeviceObject::cl_fGiveBack()
{
    cl_vBusy = false;
}

QString _cl_DeviceObject::cl_fStoppedText()
{
    return tr("İşlem kullanıcı tarafından durduruldu.");
}

} // namespace lumera
