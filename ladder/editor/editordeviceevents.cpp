// What the editor makes of the events of the controller bound to it: the
// colours and texts of the PLC control frame, the link icon of the toolbar,
// the status panel and its log, and the follow-ups (leaving link mode when
// the controller stops or refuses the password, the project copy after the
// program, the run offer, the memory reset after another project's program).
#include "ladder/editor/editor.h"

#include "app/widgets/butonformitem.h"
#include "build/buildpipeline.h"
#include "build/cpuversions.h"
#include "core/operandmanager.h"
#include "hardware/otumkonfig.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/plcrunframe.h"
#include "ladder/editor/statuslink.h"
#include "ladder/scene/forcemenu.h"
#include "ladder/scene/layer.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/views/plcinfo.h"

#include <QFrame>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QTimer>

namespace lumera {

namespace {

const QString kGreen = QStringLiteral("background-color: rgba(0, 255, 0, 255); color:black;");
const QString kYellow = QStringLiteral("background-color: rgba(255, 255, 0, 255); color:black;");
const QString kRed = QStringLiteral("background-color: rgba(255, 0, 0, 255); color:black;");
const QString kGrey = QStringLiteral("background-color: rgba(192, 192, 192, 255); color:black;");
const QString kDarkRed = QStringLiteral("background-color: rgba(100, 0, 0, 255); color:white;");
const QString kDarkGreen = QStringLiteral("background-color: rgba(0, 100, 0, 255); color:white;");
const QString kPurple = QStringLiteral("background-color: rgba(100, 0, 100, 255); color:white;");
const QString kAmber = QStringLiteral("background-color: rgba(255, 190, 40, 255); color:black;");

// The events that tell the course of a download (the program, the panel
// images and the project copy) and what follows it.
bool isDownloadEvent(DeviceStatus code)
{
    switch (code) {
    case cl_eLogicLoaded:
    case cl_eProgramNotLoaded:
    case cl_eProjectAreaErased:
    case cl_eProgramLoaded:
    case cl_eErasing:
    case cl_eWriting:
    case cl_eProjectFileNotLoaded:
    case cl_eDownloadFinished:
    case cl_eLogicLoading:
    case cl_ePanelProgramLoaded:
    case cl_ePanelProgramNotLoaded:
    case cl_ePanelProgramLoading:
    case cl_eProjectStampChanged:
    case cl_eSendProgress:
        return true;
    default:
        return false;
    }
}

} // namespace

void _cl_editor::cl_fFrameColour(const QString &style)
{
    for (QWidget *widget :
         {static_cast<QWidget *>(cl_oPLCAdEtiketi), static_cast<QWidget *>(cl_oStopEtiketi)}) {
        if (widget)
            widget->setStyleSheet(style);
    }
    if (style != kGreen)
        cl_fClearStatusTexts();
    else
        cl_fStateLine(cl_oDurumEtiketi ? cl_oDurumEtiketi->text() : QString());
}

void _cl_editor::cl_fStateLine(const QString &text)
{
    if (!cl_oDurumEtiketi)
        return;
    cl_oDurumEtiketi->setText(text);
    // A step that went half way (the program in, its project copy not) is
    // not told on the green of a link in order: the line is amber while it
    // says so, also when it says it again after a wait.
    const bool warns = !text.isEmpty() && text == cl_vStateLineWarning;
    if (warns)
        cl_oDurumEtiketi->setStyleSheet(kAmber);
    else if (cl_oPLCAdEtiketi)
        cl_oDurumEtiketi->setStyleSheet(cl_oPLCAdEtiketi->styleSheet());
}

void _cl_editor::cl_fStateLineWarning(const QString &text)
{
    cl_vStateLineWarning = text;
    cl_fStateLine(text);
}

bool _cl_editor::cl_fControllerStillLinked() const
{
    const _cl_DeviceObject *device = cl_oLinkDevice;
    return device && device->cl_vConnected && device->cl_oTCPTelnet && device->cl_vCommStatus == 7;
}

void _cl_editor::cl_fLinkIcon(bool online)
{
    if (_butonformitem *item = cl_vAracButonlari.value(tr("Cihaz")))
        item->cl_fSetIcon(online ? QStringLiteral(":/newicons/newicons/online.png")
                                 : QStringLiteral(":/newicons/newicons/offline.png"));
}

void _cl_editor::cl_sEditorCihazStatusChanged(DeviceStatus DeviceDurum)
{
    // Whoever told the controller to take another program (this project, a
    // project in another tab, a card's package), the memory lines of the one
    // before go: the panel shows only what the controller holds.
    cl_fForgetFiguresOfAnotherProgram();
    // A download another project (or a card) started is none of this
    // editor's business: its copy, its run question and its messages belong
    // to whoever sent it. What the controller is (running, stopped, gone) is
    // shown by every editor linked to it.
    if (isDownloadEvent(DeviceDurum) && cl_vOwnDownload == OwnDownload::None)
        return;
    auto *device = qobject_cast<_cl_DeviceObject *>(sender());
    if (!device)
        device = cl_oLinkDevice;
    _cl_plcinfo *panel = cl_oPlcInfo;
    const auto status = [this](const QString &text) { cl_fStateLine(text); };
    const auto runLabel = [this](const QString &style, const QString &text) {
        if (!cl_oStopEtiketi)
            return;
        cl_oStopEtiketi->setStyleSheet(style);
        if (!text.isNull())
            cl_oStopEtiketi->setText(text);
    };
    const auto ready = [this](bool on) { emit cl_vOperandManager->cl_fPLCReadyForLink(on); };
    const auto log = [panel](const QString &text) {
        if (panel)
            panel->cl_fLogMessage(text);
    };
    // The panel names and shows the state only of a controller still linked:
    // one that went tells nothing more, whatever comes after its loss.
    const auto panelState = [this, panel, device](int state, const QString &text) {
        if (!panel || !cl_fControllerStillLinked())
            return;
        panel->cl_fSetState(state, text);
        if (device)
            panel->cl_fSetPLCName(device->cl_vName);
    };
    // True when the controller's run state changed since it was last told.
    const auto announce = [this, device, &log](const QString &text) {
        const QString state = device ? device->cl_vRunState : QString();
        if (state == cl_vLastRunState)
            return false;
        cl_vLastRunState = state;
        log(text);
        return true;
    };
    // The state line says the last step's outcome ("Program yüklenemedi!!"):
    // a run state the controller only says again (each discovery answer
    // does) leaves it, one that changed replaces it, and an empty line
    // (after a login) takes it.
    const auto sayState = [this, &status](DeviceStatus state, const QString &text) {
        if (cl_vToldRunEvent == int(state) && cl_oDurumEtiketi && !cl_oDurumEtiketi->text().isEmpty())
            return;
        cl_vToldRunEvent = int(state);
        status(text);
    };
    const bool busy = cl_vBusy;
    // While a run or stop command waits for its reply, what the controller
    // says meanwhile of its run state is not that command's outcome: the
    // command's own reply tells it (or its failure does).
    const bool commandOut = device && device->cl_fRunCommandOut();
    // A controller whose console is not held here (its link closed by a
    // reboot, or lost) is in no state this window tells: what the discovery
    // hears of it meanwhile paints no run state, scan rate or log line, as
    // the panel shows nothing it told, until a login links it again.
    const bool consoleHeld = device && device->cl_oTCPTelnet &&
                             (device->cl_vCommStatus == 7 || device->cl_oTCPTelnet->cl_vLoggedIn);

    switch (DeviceDurum) {
    case cl_eLinkClosed:
        cl_vLoginShown = false;
        if (cl_oPropertyGrid)
            cl_oPropertyGrid->cl_vChanged = true;
        cl_fFrameColour(kGrey);
        cl_fLinkIcon(false);
        status(QString());
        cl_vToldRunEvent = -1;
        ready(false);
        if (cl_vLinkModu == 2) {
            if (device)
                device->cl_fSetLink(false);
            cl_fLinkModeOff();
            // The live values stop here: whoever watches them is told, so no
            // one takes the last ones for the controller's.
            log(tr("PLC bağlantısı kesildi, Link kapandı."));
            emit cl_fUyar(tr("PLC bağlantısı kesildi, Link kapandı. Değerler artık PLC'den okunmuyor."), 1);
        }
        if (panel) {
            panel->cl_fSetCPUType(cl_oKonfig->cl_fCPUTipKodu());
            panel->cl_fSetState(3, tr("PLC çevrimdışı"));
        }
        cl_vLastRunState.clear();
        break;
    case cl_eConnected: {
        cl_fFrameColour(kGreen);
        cl_fsetEnablePLCButonlar();
        cl_fLinkIcon(true);
        // A login starts the state line afresh; the controller's information
        // text said again over a link that holds (it comes with every run
        // state it reports) leaves the outcome the line tells.
        if (!cl_vLoginShown)
            status(QString());
        cl_vLoginShown = true;
        if (device)
            device->cl_vKeepInList = true;
        emit cl_sDeviceListKaydet();
        ready(true);
        if (panel && device) {
            const int cpu = cl_oKonfig->cl_fCPUTipKodu();
            if (cpu >= 0 && cpu <= 6)
                panel->cl_fSetLatestFirmwareNo(cpuversions::firmware(cpu));
            panel->cl_fSetIPText(device->cl_vIp);
            panel->cl_fSetMACText(device->cl_vMac);
            panel->cl_fSetVersions(device->cl_vFirmware, device->cl_vLoader);
            panel->cl_fSetRemoteHost(device->cl_fServerHost());
            panel->cl_fSetRemoteConnected(device->cl_fServerReached());
        }
        break;
    }
    case cl_eWrongPassword:
        cl_vLoginShown = false;
        cl_vLinkToggleBusy = true;
        cl_fLinkModeOff();
        cl_vLinkToggleBusy = false;
        cl_fFrameColour(kRed);
        cl_fLinkIcon(false);
        status(tr("Şifre hatalı!"));
        ready(false);
        break;
    case cl_eWrongMacAddress:
        cl_vLoginShown = false;
        cl_fFrameColour(kRed);
        cl_fLinkIcon(false);
        status(tr("Yanlış PLC Mac adresi!"));
        ready(false);
        break;
    case cl_eLoggingIn:
        cl_vLoginShown = false;
        cl_fFrameColour(kYellow);
        cl_fLinkIcon(false);
        ready(false);
        break;
    case cl_eStopped:
        if (busy) {
            cl_vStoppedForDownload = true;
            break;
        }
        if (commandOut || !consoleHeld)
            break;
        runLabel(kDarkRed, tr("STOP"));
        sayState(cl_eStopped, tr("PLC duruyor.."));
        if (cl_vLinkModu == 2)
            cl_cfLinkKapat();
        ready(false);
        panelState(0, tr("PLC duruyor."));
        announce(tr("PLC durdu.."));
        break;
    case cl_eRunning:
        if (busy || commandOut || !consoleHeld)
            break;
        runLabel(kDarkGreen, QStringLiteral("RUN"));
        sayState(cl_eRunning, tr("PLC çalışıyor.."));
        ready(true);
        panelState(1, tr("PLC çalışıyor"));
        if (announce(tr("PLC çalıştı.."))) {
            cl_oPLCLinkDelayTimer->start(LinkSettings::cl_fMs(4000));
            cl_fSetLinkButtonsEnabled(false);
        }
        if (panel && device)
            panel->cl_fSetScanFrequency(device->cl_vCpuFreq);
        break;
    case cl_eCannotRun:
        // This window's own run failed: said first, before the state the
        // controller then gives is shown.
        cl_fTellOwnRunCommandFailure(device, cl_eCannotRun);
        // A run that got no answer (the controller went under it, or fell
        // silent) or a reply that could not be read tells nothing of the
        // controller: no hardware mismatch, and the panel keeps what the
        // link told until the controller says its state.
        if (busy || (device && (device->cl_vNoAnswer || device->cl_vReplyUnread)))
            break;
        runLabel(kPurple, tr("Donanım eşleşme hata!"));
        panelState(2, tr("Donanım eşleşme hatası. PLC duruyor."));
        announce(tr("Donanım eşleşme hatası!"));
        break;
    case cl_eStopRefused:
        cl_fTellOwnRunCommandFailure(device, cl_eStopRefused);
        break;
    case cl_eMemoryReset:
    case cl_eFirmwareLoaded:
    case cl_eBootloaderLoaded:
        // A card's work after which the controller restarts: the loss of
        // its link that follows is told with its cause.
        log(DeviceDurum == cl_eMemoryReset      ? tr("PLC hafızası sıfırlandı.")
            : DeviceDurum == cl_eFirmwareLoaded ? tr("PLC'ye firmware yüklendi.")
                                                : tr("PLC'ye bootloader yüklendi."));
        log(tr("PLC yeniden başlatılıyor; bağlantısı kapanıyor."));
        // The controller starts afresh: the scan rate it ran at before is
        // no longer its own until it tells one again.
        if (panel)
            panel->cl_fSetScanFrequency(QString());
        break;
    case cl_eLogicLoaded:
        status(tr("Program yüklendi.."));
        log(tr("Program yüklendi."));
        // The controller holds the program built last: the panel shows what
        // it takes of the controller's memory.
        if (panel && device && cl_vBuiltFigures.cl_vKnown) {
            panel->cl_fSetCPUType(cl_vBuiltFigures.cl_vCpuType);
            panel->cl_fSetBlockUsage(cl_vBuiltFigures.cl_vBlockBytes, cl_vBuiltFigures.cl_vProgramBytes);
            cl_vMemoryFiguresMark = device->cl_fProgramMark();
        }
        break;
    case cl_eProgramNotLoaded: {
        cl_vOwnDownload = OwnDownload::None;
        // A stop the user pressed is this outcome's reason.
        cl_vDownloadCalledOff = false;
        status(tr("Program yüklenemedi!!"));
        cl_fsetEnablePLCButonlar();
        log(tr("Program yüklenemedi!!"));
        const QString reason = device ? device->cl_vFailureReason : QString();
        if (!reason.isEmpty())
            log(reason);
        // A controller that is gone is in no state the program knows of: its
        // panel stays as the lost link left it, and nothing is said of a stop.
        const bool stopped = cl_vStoppedForDownload && device && device->cl_vRunState != QLatin1String("1") &&
                             device->cl_vRunState != QLatin1String("3") && cl_fControllerStillLinked();
        cl_vStoppedForDownload = false;
        if (stopped) {
            // The download stopped the controller before it failed: the user
            // is told that it stands stopped and why the program did not go.
            // Only a download the controller confirmed asks to run it; a run
            // now would start whatever the failed transfer left behind.
            runLabel(kDarkRed, tr("STOP"));
            panelState(0, tr("PLC duruyor."));
            // Told: a later report of the same state changes nothing shown.
            cl_vLastRunState = device->cl_vRunState;
            cl_vToldRunEvent = cl_eStopped;
            // The reason may quote the controller: the banner shows it as it stands.
            emit cl_fUyar(tr("Program yüklenemedi!!") +
                              (reason.isEmpty() ? QString() : QLatin1Char(' ') + reason) + QLatin1Char('\n') +
                              tr("PLC Stop konumunda!"),
                          1);
        } else if (!reason.isEmpty()) {
            // A download that stopped on this computer says why.
            emit cl_fUyar(tr("Program yüklenemedi!!") + QLatin1Char(' ') + reason, 1);
        }
        break;
    }
    case cl_eProjectAreaErased:
        status(tr("Hafıza silindi.."));
        break;
    case cl_eProgramLoaded: {
        cl_vOwnDownload = OwnDownload::None;
        runLabel(kDarkRed, tr("STOP"));
        status(tr("PLC duruyor.."));
        QPointer<_cl_editor> alive(this);
        cl_fRunOffer(QString(), true);
        if (!alive)
            return;
        panelState(0, tr("PLC duruyor."));
        if (announce(tr("PLC durdu..")))
            cl_fSetLinkButtonsEnabled(false);
        if (cl_oPropertyGrid)
            cl_oPropertyGrid->cl_vChanged = false;
        break;
    }
    case cl_eProjectFileNotLoaded: {
        // The program went in; its project copy did not. The user is told
        // that, why, and what the controller now holds, and is still asked
        // whether to run the program the controller confirmed.
        cl_vOwnDownload = OwnDownload::None;
        cl_fStateLineWarning(tr("Program yüklendi, proje kopyası yazılamadı!"));
        cl_fsetEnablePLCButonlar();
        const QString reason = device ? device->cl_vFailureReason : QString();
        log(tr("Proje kopyası PLC'ye yazılamadı!"));
        if (!reason.isEmpty())
            log(reason);
        log(tr("PLC'de bu projenin kopyası yok."));
        const QString told = tr("Proje kopyası PLC'ye yazılamadı!") +
                             (reason.isEmpty() ? QString() : QLatin1Char(' ') + reason) + QLatin1Char('\n') +
                             tr("PLC'de bu projenin kopyası yok; geri yükleme bu projeyi getirmez.");
        if (cl_fControllerStillLinked()) {
            QPointer<_cl_editor> alive(this);
            const bool offered = cl_fRunOffer(told);
            if (!alive)
                return;
            // The window's own line keeps naming the step that failed (or
            // the download the user stopped).
            if (offered)
                cl_fStateLineWarning(tr("Program yüklendi, proje kopyası yazılamadı!"));
            panelState(0, tr("PLC duruyor."));
            if (announce(tr("PLC durdu..")))
                cl_fSetLinkButtonsEnabled(false);
        } else if (cl_vDownloadCalledOff) {
            cl_fDownloadStoppedAfterProgram(false, QString());
        } else {
            emit cl_fUyar(tr("Program yüklendi..") + QLatin1Char('\n') + told, 1);
        }
        break;
    }
    case cl_eUploadFailed:
        // A cancel only when the user stopped it.
        status(device && device->cl_vStopRequested ? tr("Geri yükleme iptal edilmiş!")
                                                   : tr("Geri yükleme yapılamadı!"));
        cl_fsetEnablePLCButonlar();
        break;
    case cl_eUploadFinished:
        status(tr("Geri yükleme OK"));
        cl_fsetEnablePLCButonlar();
        break;
    case cl_eUploadTargetNotWritable:
        status(tr("Upload File Write error!"));
        cl_fsetEnablePLCButonlar();
        break;
    case cl_eUploadNotDecompressible:
        status(tr("Upload kompress error!"));
        cl_fsetEnablePLCButonlar();
        break;
    case cl_eUploadStarted:
        status(tr("Program uploading.."));
        break;
    case cl_eLinkStepDone:
        // Before the live views ask for their records again.
        if (cl_oMemToFileTimer && cl_oMemToFileTimer->isActive()) {
            for (const _cl_operandDataDeger *operand : cl_fTransferSet())
                if (operand->cl_vLinkRequest == 0)
                    cl_vTransferRead.insert(operand);
        }
        emit cl_vOperandManager->cl_fLinkValuesUpdate();
        break;
    case cl_eDownloadFinished:
        if (cl_vDownloadCalledOff) {
            // The user stopped the download between its program and the
            // project copy: no copy goes, and the run offer ends it as
            // stopped once the memory is reset as the program needs.
            cl_vOwnDownload = OwnDownload::None;
            cl_fRunOffer();
        } else if (!cl_vCopyNotSaved.isEmpty()) {
            // The project was not saved: its file is not this program's
            // copy, and none goes. The result says so.
            cl_vOwnDownload = OwnDownload::None;
            log(cl_vCopyNotSaved);
            log(tr("PLC'de bu programın proje kopyası yok."));
            cl_fRunOffer(cl_vCopyNotSaved + QLatin1Char('\n') +
                         tr("PLC'de bu programın proje kopyası yok; geri yükleme bu programı getirmez."));
        } else if (cl_oProjeKunyesi.cl_vGeriYuklemeAktif) {
            // The copy taken when the download saved the project: the file
            // may have been saved again since, with work this program lacks.
            if (_cl_DeviceObject *bound = cl_fDeviceObject(false)) {
                // The copy's outcome (12 or 15) ends what this download owns.
                cl_vOwnDownload = OwnDownload::ProjectCopy;
                bound->cl_fDownloadProjectFile(cl_oCompressedProject,
                                               cl_oProjeKunyesi.cl_vGeriYuklemeSifresi);
            }
        } else {
            cl_vOwnDownload = OwnDownload::None;
            cl_fRunOffer();
        }
        break;
    case cl_eLogicLoading:
        status(tr("Program yükleniyor.."));
        break;
    case cl_ePanelProgramLoaded:
        status(tr("HMI yüklendi.."));
        break;
    case cl_ePanelProgramNotLoaded:
        status(tr("HMI yüklenemedi!!"));
        break;
    case cl_ePanelProgramLoading:
        status(tr("HMI yükleniyor.."));
        break;
    case cl_eHardwareMismatch:
        if (busy || commandOut || !consoleHeld)
            break;
        runLabel(kPurple, tr("STOP"));
        sayState(cl_eHardwareMismatch, tr("Donanım eşleşme hata!"));
        ready(false);
        panelState(2, tr("Donanım eşleşme hatası. PLC duruyor."));
        announce(tr("Donanım eşleşme hatası!"));
        break;
    case cl_eProjectStampChanged:
        cl_vMemResetAfterDownload = true;
        break;
    case cl_eRestorePasswordWrong:
        status(tr("Geri yükleme şifresi yanlış!"));
        cl_fsetEnablePLCButonlar();
        break;
    case cl_eSendProgress:
        if (!device)
            break;
        if (device->cl_vTransferKind == 1)
            status(tr("Program yükleniyor..%") + QString::number(device->cl_vSendPercent));
        else if (device->cl_vTransferKind == 2)
            status(tr("Proje kopyası yükleniyor..%") + QString::number(device->cl_vSendPercent));
        break;
    case cl_eRemoteLinkNotSupported:
        cl_vLoginShown = false;
        cl_fFrameColour(kRed);
        cl_fLinkIcon(false);
        status(tr("19x,296x serisi WQD desteklemez!"));
        ready(false);
        break;
    case cl_ePasswordChanged:
        // The device list keeps the password the controller takes from now on.
        emit cl_sDeviceListKaydet();
        break;
    case cl_eCompiling:
        runLabel(kDarkGreen, QString());
        status(tr("Program derleniyor.."));
        log(tr("Program derleniyor.."));
        break;
    default:
        break;
    }
}

} // namespace lumera
