#pragma once

#include "core/panelimage.h"
#include "link/devicestatus.h"
#include "link/programchecksum.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QDataStream;
class QTimer;

namespace lumera {

class DeviceProcedureGuard;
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
// live in cl_oDeviceMap; only one that discovery found, the user did not keep
// and that stopped answering long ago is deleted (the views hold it through
// guarded pointers).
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
    // The password this controller last took at a login (null when none is
    // known to work): what a login of cl_fRelink needs.
    QString cl_vAcceptedPassword;
    QString cl_vInterface;
    QString cl_vPortText = QStringLiteral("23");
    QString cl_vIp;
    // An address the network discovery saw this controller answer from, not
    // yet taken over: the device keeps its password off that address until
    // cl_fConfirmAddress() is called (the user confirmed the move).
    QString cl_vPendingIp;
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
    // The data connection of the image transfer under way (program, firmware
    // or bootloader over the network), so that the user's stop reaches it.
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
    // The panel image files of the package read last, unpacked below
    // "compiler/temp/": what its download sends to a USB panel.
    _cl_panelResources cl_vPackagePanel;
    QString cl_vFirmwareFile;
    // Why the last program or package download, update or upload stopped,
    // or the last console command (run, stop, clock, memory reset, name,
    // password, network settings) failed, where this computer can tell: a
    // panel image that could not be unpacked or read (with the system's
    // reason), a data port that refused the password, the connection lost,
    // no answer, or the controller's own refusal; empty otherwise. The card
    // and the editor show it with the failure event.
    QString cl_vFailureReason;
    // The last console command got no answer at all: the connection went
    // under it, or the controller said nothing in time. Its failure event
    // then tells nothing of the controller's state (a run that got no answer
    // is no hardware mismatch), only cl_vFailureReason why it failed.
    bool cl_vNoAnswer = false;
    // The last console command got a reply that could not be read (noise on
    // the line): what the controller made of the command is not known. Its
    // failure event then says that, not that the controller refused.
    bool cl_vReplyUnread = false;
    // After a run or stop whose reply could not be read: what the controller
    // said of its run state when it was asked again, as a line the views
    // show with the failure ("PLC'nin şimdiki durumu: RUN"), or why that
    // could not be read either; empty otherwise.
    QString cl_vStateReadAgain;
    // After such a run or stop: whether the state read again shows the
    // command done (running after a run, not running after a stop), not
    // done, or not known (the state could not be read, or was not asked).
    enum class CommandEffect { Unknown, Done, NotDone };
    CommandEffect cl_vCommandEffect = CommandEffect::Unknown;
    // The reason given when a data port refuses the link's password.
    static QString cl_fWrongPasswordText();
    // The reason given when the controller's project copy does not unpack.
    static QString cl_fCopyDamagedText();
    // The reason given when the controller holds no project copy.
    static QString cl_fNoCopyText();
    // The reason given when the restore password cannot go into a command.
    static QString cl_fRestorePasswordUnfitText();
    // The reason given when no console link to the controller is open.
    static QString cl_fNoConsoleText();
    // The reason given when the device's link kind is none the program knows.
    static QString cl_fNoLinkKindText();
    // The reason given when the user stopped the transfer.
    static QString cl_fStoppedText();
    // Set when the user stopped the procedure under way (cl_fDownloadIptal,
    // or "no" to its question); cleared when the next procedure starts
    // (cl_fBeginProcedure, which clears the console's stop too). The views
    // word its failure as a cancel only then.
    bool cl_vStopRequested = false;
    void cl_fBeginProcedure();
    // The controller taken for one piece of work from the user's press on,
    // before anything is built or sent (a download's build included): true
    // when it was free. Taken, it counts as busy: every other press is
    // refused and no login replaces its console link. The work gives it
    // back when it ends before a procedure of this object took it over
    // (a procedure lowers the busy flag itself when it ends).
    bool cl_fTake();
    void cl_fGiveBack();
    // Notes why an exchange over a link (the console or a data port; null
    // once it is gone) did not bring what was waited for, unless a reason is
    // noted already: the connection lost (in the system's words), the
    // controller's own answer, or no answer in time.
    void cl_fNoteExchangeFailure(const PLCComm *link, const QString &reply);
    // That reason as a text, whether or not one is noted.
    QString cl_fExchangeFailureText(const PLCComm *link, const QString &reply);
    // Why the memory reset after a download of another project's program
    // (by the download itself, or the one asked for before the run offer)
    // did not happen (the controller's refusal, its silence); empty when it
    // did, or when none was needed. The program is in the controller all the
    // same: the editor and the card tell it beside the download's success.
    QString cl_vMemoryNotReset;
    // The program the controller holds, as far as this program knows: a mark
    // unique in this run to this controller's object and its program, new
    // whenever a download has told the controller to take another program
    // (whether or not it went in whole: then nobody knows what it holds).
    // What a view shows of one program (a project's memory lines, an
    // upload's comparison) is shown while the mark is the one it was told
    // under.
    quint64 cl_fProgramMark() const { return cl_vProgramMark; }

    // Online value query. The editor that switches the link on gives its
    // project's operands and the poll geometry of its CPU type: the size of
    // each I/O image of the variable block (the output and the two force
    // images follow the input image) and the most operands of one read.
    _cl_operandManager *cl_oOperandManager = nullptr;
    int cl_vIOOffset = 0;
    int cl_vQueryItemMax = 0;
    bool cl_vLinkActive = false;
    bool cl_vSingleQuery = false;
    int cl_vQueryCursor = 0;
    int cl_vQueryCount = 0;
    bool cl_vQueryBlocked = false;
    QList<_cl_operandDataDeger *> cl_oQueryList;

    // Folder below which the image file "compiler/ladder.bin" is written; the
    // data folder when empty, whose compiler folder the build writes too (the
    // program's own folder holds the shipped compiler folder, which every
    // build installs from, so a stray image there would pass for new).
    static QString cl_vProgramFolder;

    // Device record.
    void cl_fReadRecord(QDataStream &stream);
    void cl_fWriteRecord(QDataStream &stream) const;

    // Link.
    void cl_fConnect();
    // A login nobody asked for just now (a project opened, its tab shown,
    // the controller seen on the network again): made only for a console
    // link that is lost, never over one that is logged in, logging in or
    // busy with a piece of work, and only with the password this controller
    // took when the link was made (at a login of this run, or the one a
    // kept device's record holds, which was stored when a login took it).
    // True when a login was started.
    bool cl_fRelink();
    void cl_fTelnetStatusChanged(char status);
    void cl_fTelNetKoptu();
    void cl_fCPUParse(const QString &info);
    void cl_fSetRunState(const QString &value);
    void cl_fSetServerStat(const QString &value);
    // Whether the controller is known to be linked to its remote server: as
    // it last reported, or because this program reaches it through that
    // server right now (its console runs over the broker). The server then
    // named: the broker linked through, else the host the controller gave.
    bool cl_fServerReached() const;
    QString cl_fServerHost() const;
    void cl_fSetPlcModel(const QString &value);
    void cl_fMarkSeen();
    void cl_fPresenceCheck(bool reset);
    void cl_fReadInfo();

    // Console commands.
    QString cl_fConsoleCommand(const QString &line, int ms = -1);
    void cl_fPause(int ms);
    // The controller's program checksum as an unsigned 32-bit number, the form
    // the editor's own checksum has; unknown, with the reason, when it could
    // not be read (no console, the controller's "fail", no reply, a reply
    // that is no number).
    _cl_programChecksum cl_fGetPLCProgramChksum();
    void cl_fReadNetSettings();
    void cl_fWriteNetSettings();
    void cl_fSetLabel(const QString &name);
    void cl_fSetPassword(const QString &password);
    // The project's remote-access server: true when the controller took it.
    // False when it did not: with the reason in `why` when the setting was
    // not sent (a host or port no console line may carry, the link kind, no
    // console) or the controller refused it or said nothing; with `why`
    // empty when there is nothing to send (no host: the controller keeps
    // its own setting).
    bool cl_fSetServer(const QString &host, const QString &port, bool enable, QString *why = nullptr);

    // Controller procedures. Each runs on the GUI thread in nested event
    // loops, reports its steps and its outcome as DeviceStatus events (the
    // last event of a run is its success or failure code), and lowers
    // cl_vBusy and closes its data connection on every way out. Callers keep
    // a second procedure from starting while cl_vBusy is set.
    //
    // Program image: events end 9, 32 on success (46 before them when the
    // controller held another project's program), 10 on failure. The panel
    // image files of the project the image was built from go with it to a
    // USB panel (null: none).
    void cl_fDownloadProgram(QByteArray image, quint16 stamp, const _cl_panelResources *panelFiles,
                             int projectFileSize);
    int cl_fDownloadByteCount(QByteArray &image, const _cl_panelResources *panelFiles);
    // Project copy "ladderfile.dat": 12 stored / 15 not stored; upload 17
    // written / 16, 18, 19, 47. On the network both continue from the data
    // port after the call returns.
    void cl_fDownloadProjectFile(const QByteArray &data, const QString &password);
    void cl_fUploadProjectFile(const QString &target, const QString &password);
    // Asked before an upload writes the controller's other files (its panel
    // pictures) over files of the same names beside the project: the names;
    // true to replace them. Unset or "no": the upload stops before it writes
    // anything. Set by whoever starts the upload.
    std::function<bool(const QStringList &names)> cl_vReplaceQuestion;
    // The files the last upload wrote beside the project, as full paths.
    QStringList cl_vUploadedFiles;
    // Keeps the state of the project file an upload is about to replace
    // (the file's path and bytes) as a recovery copy: the upload's project
    // builds on no save, so a saved project it replaces must stay in a
    // file. True with the copy's path in `keptAt` (the copy holds
    // _cl_projectFileState::cl_fKeptCopy of the bytes); false with the reason
    // in `error`, and the upload then writes nothing. Unset: nothing is kept.
    // Set by whoever starts the upload.
    std::function<bool(const QString &file, const QByteArray &bytes, QString *keptAt, QString *error)>
        cl_vKeepReplaced;
    // Where the last upload kept the state of the project file it replaced;
    // empty when it replaced none.
    QString cl_vReplacedKeptAt;
    // The content digest of the copy kept there: a failed upload takes away
    // only that copy, never another that took the name since.
    QByteArray cl_vReplacedKeptDigest;
    void cl_fTcpDataPortuDataGeldi(const QByteArray &piece);
    void cl_fTcpDataPortuDataGeldiUpload(const QByteArray &piece);
    // Firmware 33 / 34 (10 when its data port does not open), bootloader 35 / 38.
    void cl_fDownloadFirmware(const QString &path, bool quickStart);
    void cl_fDownloadBootloader(const QString &path);
    // Compiled-file package: 57 unreadable, 56 other CPU type, 55 firmware
    // update needed (cl_vFirmwareFile names it), else the program events and 12.
    void cl_fDownloadPackage(const QString &path);
    // The protect password as the commands carry it: the given one, or the
    // setting's when empty, filled up to eight characters with '~'.
    static QString cl_fProtectPasswordText(const QString &password);

    // Run control and clock: 7 / 8, 5 / 6, 44 / 45 (with the reboot flag),
    // 22 / 23, 24 / 25. A reply that never came is a failure.
    void cl_fRun();
    void cl_fStop();
    // A run or stop command waits for its reply: a run state the controller
    // reports meanwhile (events 5, 7, 43) answers nothing yet, and the views
    // tell none until the command's own outcome.
    bool cl_fRunCommandOut() const { return cl_vRunCommandsOut > 0; }
    // The longest one console exchange keeps its caller waiting, in the
    // link's own milliseconds (before any time scale).
    int cl_fExchangeWaitMs() const;
    // How long the run state asked again after a run or stop without an
    // answer is waited for: a controller that let a whole exchange pass in
    // silence gets a short last word, not a second exchange's length.
    static constexpr int cl_cStateReadAgainMs = 5000;
    // The longest a run or stop keeps its caller: its own exchange and, when
    // its answer was lost over a link that holds, the run state asked again.
    int cl_fRunCommandWaitMs() const { return cl_fExchangeWaitMs() + cl_cStateReadAgainMs; }
    void cl_fReboot();
    // The controller is told to reboot and is let go: its console is closed
    // here rather than left to a controller that no longer answers, the
    // online query stops, and whoever shows it is told that its link went
    // (event 0). A login links it again once it answers ("Bağlan"; a linked
    // project's own login when the discovery sees it come back).
    void cl_fRebootAndLetGo();
    // The same after a reboot the caller sent itself.
    void cl_fLetGo();
    // True when the controller confirmed the reset ("OK!"). Without the
    // reboot (the reset after a download) its failure is noted in
    // cl_vMemoryNotReset instead of an event. With it, 44 is followed by the
    // reboot and the loss of the link (cl_fRebootAndLetGo).
    bool cl_fMemoryReset(bool reboot);
    void cl_fReadClock();
    void cl_fSetClock(const QString &clockText);

    // Network discovery.
    void cl_fParseIdentityText(const QString &text);
    void cl_fConfirmAddress();

    // Image checksum and file.
    static quint32 cl_fCrc32(const QByteArray &data);
    static quint32 cl_fImageChecksum(const QByteArray &image);
    // Pads the image to whole 128-byte steps and keeps it as
    // "compiler/ladder.bin"; false with the system's reason in `error` when
    // the file could not be written whole (the previous file then stays as
    // it was).
    static bool cl_fWriteImageFile(QByteArray &image, QString *error = nullptr);

    // Progress of the transfer procedures.
    void cl_fgidenByte(int count);
    void cl_fgidenPaketyYuzdesi(int percent);
    void cl_fGelenByte(int count);
    // The user's stop of the procedure under way: its transfer or its wait
    // for the controller ends at once, the procedure ends with its failure
    // event (cl_fStoppedText() as the reason), and the device is free again.
    void cl_fDownloadIptal();

    // Online value query. Switching it on is refused (false) when the
    // controller cannot be polled: no operands given, or not linked.
    bool cl_fSetLink(bool on);
    bool cl_fSingleQuery(bool on);
    void cl_fResetLinkQueries();
    void cl_fLinkQuery();
    void cl_fTcpDataGeldi(const QByteArray &reply);
    void cl_fLinkParse(const QString &reply);
    void cl_fSorguDelayed();
    void cl_fPLCTimeOut();
    // Poll replies in a row that made no sense and end the link.
    static constexpr int cl_cBadRepliesLoseLink = 3;

    // The controller's memory a block at a time, for the value transfers of
    // whole arrays: read in items of at most cl_cBlockItemBytes bytes, as
    // many to a line as the poll asks for, and written one item a command
    // over the console. False when the controller did not give every byte
    // asked for (a read, which then leaves `bytes` empty) or did not confirm
    // every piece (a write; the pieces before stay written).
    bool cl_fReadMemoryBlock(int address, int count, QByteArray *bytes);
    bool cl_fWriteMemoryBlock(int address, const QByteArray &bytes);
    static constexpr int cl_cBlockItemBytes = 96;

signals:
    void cl_fDeviceStatus(lumera::DeviceStatus status);
    // A run or stop went to the controller (true) and its outcome is about to
    // be told (false): whoever shows the controller can show the wait.
    void cl_sRunCommandWaits(bool waiting);
    void cl_fDeviceOnlineStatusChanged(bool online);
    void PLCLinkDataReceived();
    void cl_sServerConnectionChanged(bool connected);
    void cl_sSorguBos();
    // A message for the message bar (kind 0 green, 1 red).
    void cl_sUyarMesaj(const QString &text, int kind);
    // The discovery saw this controller at another address (cl_vPendingIp).
    void cl_sAddressChangePending(const QString &address);
    // A value write of the poll has its outcome: taken when the controller
    // confirmed it; not taken when it refused it or its answer never came.
    void cl_sWriteAnswered(lumera::_cl_operandDataDeger *operand, bool taken);

private:
    void cl_fEmit(DeviceStatus status) { emit cl_fDeviceStatus(status); }
    // The controller was told to take a new program: the views' figures of
    // the one before no longer hold.
    void cl_fProgramReplaced();
    quint64 cl_vProgramMark = 0;
    void cl_fHandleClosed();
    void cl_fEmitRunStateAfterLogin();
    void cl_fParseInfoLines(const QStringList &lines, bool withDiscoveryKeys);
    void cl_fReleaseTransport();
    void cl_fBeklemeOK();
    bool cl_fWriteStep(QString &line);
    void cl_fReadStep(QString &line);
    void cl_fScheduleNextStep();
    void cl_fBadReply();

    // The panel image files a download sends, by name, with their bytes.
    using PanelFiles = QList<QPair<QString, QByteArray>>;

    // Procedure steps (their outcome events are told by the callers).
    bool cl_fProgramRun(QByteArray &image, quint16 stamp, const _cl_panelResources *panelFiles,
                        int projectFileSize);
    bool cl_fProgramTcp(const QByteArray &image, quint16 stamp, quint16 controllerStamp,
                        DeviceProcedureGuard &guard);
    bool cl_fProgramRemote(const QByteArray &image, quint16 stamp, quint16 controllerStamp);
    // The panel files' first `staticCount` are the static images.
    bool cl_fProgramSerial(const QByteArray &image, quint16 stamp, quint16 controllerStamp,
                           const PanelFiles *panelFiles, int staticCount);
    static bool cl_fLoadPanelFiles(const _cl_panelResources &panel, PanelFiles *files, QString *reason);
    bool cl_fSendPanelFiles(const PanelFiles &files, int staticCount);
    static QList<_cl_panelImageEntry> cl_fDynamicPanelFiles(const _cl_panelResources &panel);
    int cl_fXmodemSendOnConsole(const QByteArray &bytes);
    void cl_fResetMemoryAfterDownload();
    void cl_fLetLossesArrive();
    // A connection was lost under the procedure under way.
    bool cl_vConnectionLost = false;
    void cl_fNoteMemoryReset(const QString &reply);
    int cl_fXmodemReceiveOnConsole(QByteArray *target);
    PLCComm *cl_fNewDataPort(int port);
    // The download data port, logged in, adopted by the guard; null when it
    // did not open (a refused login leaves its reason in cl_vFailureReason).
    PLCComm *cl_fOpenDownloadPort(DeviceProcedureGuard &guard);
    int cl_fFirmwareNumber() const;
    void cl_fUpdateRun(const QString &path, bool firmware, bool quickStart);
    bool cl_fUpdateSend(PLCComm *link, const QByteArray &image, bool remote);
    DeviceStatus cl_fProjectFileSerial(const QString &password);
    DeviceStatus cl_fProjectFileRemote(const QString &reply);
    DeviceStatus cl_fUploadSerial(const QString &password);
    // Keeps the upload target's state through cl_vKeepReplaced when it holds
    // a project; false, with the reason in cl_vFailureReason, when it could
    // not be kept.
    bool cl_fKeepUploadTarget();
    // Writes the uploaded project over its target, its state kept first; a
    // copy kept for a write that then failed is taken away again.
    DeviceStatus cl_fWriteUploadedProject(const QByteArray &project);
    // Takes away the copy this upload kept (the write it was kept for
    // failed), while that name still holds it.
    void cl_fDropKeptCopy();
    bool cl_fStartDataTransfer(int defaultPort, bool upload);
    void cl_fEndDataTransfer(DeviceStatus outcome);
    void cl_fDataTransferTimedOut();
    void cl_fDataPortLost();
    // One message (line) of the project data port while the copy is stored.
    void cl_fDataPortMessage(const QByteArray &message);
    bool cl_fCommandTimedOut() const;
    // A reply came in time over a link that holds, and it is noise: it
    // cannot say whether the controller did what it was asked.
    static bool cl_fIsUnreadableReply(const PLCComm *link, const QString &reply);
    // After a run or stop whose reply could not be read: the controller is
    // asked for its run state (cl_vStateReadAgain), while the command still
    // counts as out, so that no view tells a state before the outcome.
    // True when the controller said it.
    bool cl_fReadRunStateAgain();
    // The last command's reply tells nothing of what the controller did:
    // noise came, or nothing came in time over a console that still holds.
    bool cl_fAnswerNotKnown() const;
    // A run or stop line, counted out (cl_fRunCommandOut) until its reply.
    QString cl_fRunStateCommand(const QString &line);
    int cl_vRunCommandsOut = 0;
    // A console command starts: no failure of an earlier one is its own.
    void cl_fBeginCommand();
    // A console command's reply lacks its word: why is noted (the
    // controller's refusal, its silence, the connection lost), and a loss of
    // the console on its way is taken in before the failure is told.
    void cl_fCommandFailed(const QString &reply);
    // The same, then the command's failure event.
    void cl_fFailCommand(const QString &reply, DeviceStatus outcome);

    // The query list holds records of the operand manager: every record the
    // manager deletes, and all of them when the manager goes, leave the list
    // before they are freed, so a late reply meets an empty place instead.
    void cl_fWatchManager();
    void cl_fForgetQueried(const _cl_operandDataDeger *operand);
    void cl_fManagerGone(QObject *manager);
    QObject *cl_oWatchedManager = nullptr;
    QMetaObject::Connection cl_vDeletionWatch;
    QMetaObject::Connection cl_vDestructionWatch;

    QTimer *cl_oQueryTimer = nullptr;
    // The record whose value write is out and waits for its answer.
    _cl_operandDataDeger *cl_oWriteOut = nullptr;
    // Tells the outcome of the value write that is out, if any.
    void cl_fWriteAnswered(bool taken);
    // Poll replies in a row the poll could not read.
    int cl_vBadReplies = 0;
    // The network project-file transfer: a data-port piece must come within
    // this time, or the transfer ends as failed.
    QTimer *cl_oTransferTimer = nullptr;
    bool cl_vTransferUpload = false;
    bool cl_vUploadAnnounced = false;
    // The copy went out on the project data port (after "Flash erased"):
    // only then can a "Programmed" be its verdict.
    bool cl_vCopySent = false;
    QTimer *cl_oPauseTimer = nullptr;
    bool cl_vPaused = false;
};

// Every controller the program knows, by MAC address text (network) or serial
// port name (USB). Made empty before main() runs and never emptied.
extern QMap<QString, _cl_DeviceObject *> cl_oDeviceMap;

} // namespace lumera
