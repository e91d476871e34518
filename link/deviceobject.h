#pragma once

#include "link/devicestatus.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QDataStream;
class QTimer;

namespace lumera {

class PLCComm;
class _cl_operandDataDeger;
class _cl_operandManager;

// One controller for the whole run of the program: its identity and link
// settings (the device record of the device list file), what it last reported
// about itself, its console transport, the link state the views see, the
// console commands that read or change its name, password, network and
// remote-server settings, and the online value query that keeps the operands
// on screen filled with live values. Every outcome is told as a DeviceStatus
// event, synchronously, to the card and the editor bound to it. Device objects
// live in cl_oDeviceMap and are never deleted.
class _cl_DeviceObject : public QObject
{
    Q_OBJECT

public:
    _cl_DeviceObject();
    ~_cl_DeviceObject() override;

    // Identity and link settings (the device record).
    QString cl_vName;
    QString cl_vMac;
    QString cl_vPassword;
    QString cl_vInterface;
    QString cl_vPortText = QStringLiteral("23");
    QString cl_vIp;
    bool cl_vKeepInList = false;
    int cl_vLinkType = 0;
    QString cl_vBrokerHost;
    int cl_vDownloadPort = 61163;
    int cl_vUploadPort = 61164;

    // What the controller last reported.
    QString cl_vFirmware;
    QString cl_vLoader;
    QString cl_vRevision;
    QString cl_vUserApp;
    QString cl_vRunState;
    QString cl_vHost;
    QString cl_vCpuFreq;
    int cl_vPlcModel = 0;
    int cl_vUsbModel = 0;
    QString cl_vServerStat;
    bool cl_vServerConnected = false;
    QString cl_vNetIp;
    QString cl_vNetMask;
    QString cl_vNetGateway;
    QString cl_vNetDns;
    bool cl_vDhcp = false;
    bool cl_vDnsDefault = false;

    // Link state.
    PLCComm *cl_oTCPTelnet = nullptr;
    bool cl_vConnected = false;
    bool cl_vSeen = false;
    int cl_vPresenceCount = 0;
    char cl_vCommStatus = 0;
    bool cl_vSerialOpen = false;
    bool cl_vSerialReady = false;
    bool cl_vBusy = false;

    // Transfer and procedure state, used by the download, upload and update
    // procedures.
    PLCComm *cl_oDataPort = nullptr;
    PLCComm *cl_oUpdatePort = nullptr;
    int cl_vTransferKind = 0;
    QByteArray cl_vTransferData;
    QString cl_vUploadTarget;
    int cl_vUploadSize = 0;
    int cl_vBytesSent = 0;
    int cl_vBytesTotal = 0;
    int cl_vBytesReceived = 0;
    int cl_vSendPercent = 0;
    int cl_vReceivePercent = 0;
    QString cl_vClockText;
    int cl_vPackageFirmware = 0;
    QString cl_vFirmwareFile;

    // Online value query.
    _cl_operandManager *cl_oOperandManager = nullptr;
    bool cl_vLinkActive = false;
    bool cl_vSingleQuery = false;
    int cl_vQueryCursor = 0;
    int cl_vQueryCount = 0;
    bool cl_vQueryBlocked = false;
    QList<_cl_operandDataDeger *> cl_oQueryList;

    // Folder below which the image file "compiler/ladder.bin" is written; the
    // program's own folder when empty.
    static QString cl_vProgramFolder;

    // Device record.
    void cl_fReadRecord(QDataStream &stream);
    void cl_fWriteRecord(QDataStream &stream) const;

    // Link.
    void cl_fConnect();
    void cl_fTelnetStatusChanged(char status);
    void cl_fTelNetKoptu();
    void cl_fCPUParse(const QString &info);
    void cl_fSetRunState(const QString &value);
    void cl_fSetServerStat(const QString &value);
    void cl_fSetPlcModel(const QString &value);
    void cl_fMarkSeen();
    void cl_fPresenceCheck(bool reset);
    void cl_fReadInfo();

    // Console commands.
    QString cl_fConsoleCommand(const QString &line, int ms = -1);
    void cl_fPause(int ms);
    // The controller's program checksum as an unsigned 32-bit number, the form
    // the editor's own checksum has; 0 when it could not be read.
    quint32 cl_fGetPLCProgramChksum();
    void cl_fReadNetSettings();
    void cl_fWriteNetSettings();
    void cl_fSetLabel(const QString &name);
    void cl_fSetPassword(const QString &password);
    // Returns false when nothing was sent (wrong link type, no console, or a
    // host or port that cannot go into a console line).
    bool cl_fSetServer(const QString &host, const QString &port, bool enable);

    // Image checksum and file.
    static quint32 cl_fCrc32(const QByteArray &data);
    static quint32 cl_fImageChecksum(const QByteArray &image);
    static void cl_fWriteImageFile(QByteArray &image);

    // Progress of the transfer procedures.
    void cl_fgidenByte(int count);
    void cl_fgidenPaketyYuzdesi(int percent);
    void cl_fGelenByte(int count);
    void cl_fDownloadIptal();

    // Online value query.
    void cl_fSetLink(bool on);
    bool cl_fSingleQuery(bool on);
    void cl_fResetLinkQueries();
    void cl_fLinkQuery();
    void cl_fTcpDataGeldi(const QByteArray &reply);
    void cl_fLinkParse(const QString &reply);
    void cl_fSorguDelayed();
    void cl_fPLCTimeOut();

signals:
    void cl_fDeviceStatus(lumera::DeviceStatus status);
    void cl_fDeviceOnlineStatusChanged(bool online);
    void PLCLinkDataReceived();
    void cl_sServerConnectionChanged(bool connected);
    void cl_sSorguBos();

private:
    void cl_fEmit(DeviceStatus status) { emit cl_fDeviceStatus(status); }
    void cl_fHandleClosed();
    void cl_fEmitRunStateAfterLogin();
    void cl_fParseInfoLines(const QStringList &lines, bool withDiscoveryKeys);
    void cl_fReleaseTransport();
    void cl_fBeklemeOK();
    bool cl_fWriteStep(QString &line);
    void cl_fReadStep(QString &line);
    void cl_fScheduleNextStep();

    QTimer *cl_oQueryTimer = nullptr;
    QTimer *cl_oPauseTimer = nullptr;
    bool cl_vPaused = false;
};

// Every controller the program knows, by MAC address text (network) or serial
// port name (USB). Made empty before main() runs and never emptied.
extern QMap<QString, _cl_DeviceObject *> cl_oDeviceMap;

} // namespace lumera
