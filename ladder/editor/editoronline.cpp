// The editor's operations on the controller bound to it: binding a card's
// controller, the download with its checks and the project copy after it,
// the run offer, run and stop, verify, dropping the link, and the slots the
// bound device reports to.
#include "ladder/editor/editor.h"

#include "app/widgets/frmtoppanel.h"
#include "build/buildpipeline.h"
#include "build/codegenerator.h"
#include "core/bannerkind.h"
#include "core/errorlist.h"
#include "core/globalenv.h"
#include "core/layoutmarks.h"
#include "core/plcmodel.h"
#include "hardware/otumkonfig.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "ladder/editor/cornerframe.h"
#include "ladder/editor/editorbuildhost.h"
#include "ladder/editor/editorcontent.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/plconlinebuttons.h"
#include "ladder/editor/plcrunframe.h"
#include "ladder/editor/statuslink.h"
#include "ladder/scene/clearplace.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/views/plc_item.h"
#include "link/views/plcinfo.h"
#include "link/watch/oprwatchtablo.h"

#include <QFileInfo>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>

namespace lumera {

namespace {

int numberOf(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

_cl_plcinfo *_cl_editor::cl_fStatusPanel() const
{
    return cl_oPlcInfo;
}

// ---- The frames of the PLC window -------------------------------------------------------

_cl_plcrunframe *_cl_editor::cl_fRunFrame() const
{
    return cl_oRunFrame;
}

_cl_statuslink *_cl_editor::cl_fStatusLink() const
{
    return cl_oStatusLink;
}

void _cl_editor::cl_fOnlineFramesYap()
{
    // The run question and the link frame slide in over the content area, to
    // the bottom-right corner of what it shows: they stay in sight when the
    // PLC window closes and whatever page kind is shown (a C program too),
    // and clear of the rungs' left part, whose values link mode shows (a part
    // of the page a frame covers is not painted, so its operands are not
    // asked for). They are as large as the PLC window.
    QWidget *host = cl_oIcerik ? static_cast<QWidget *>(cl_oIcerik.data()) : viewport();
    if (!cl_oRunFrame) {
        cl_oRunFrame = new _cl_plcrunframe(host);
        cl_oRunFrame->hide();
        cl_fMarkOverlay(cl_oRunFrame);
        cl_fMarkQuestion(cl_oRunFrame);
        connect(cl_oRunFrame, &_cl_plcrunframe::cl_fPLCRun, this, &_cl_editor::cl_fPLCRUN);
        connect(cl_oRunFrame, &_cl_plcrunframe::cl_fHide, this, &_cl_editor::cl_cAnimasyonPencereKapat);
        cl_oCalismaCercevesi = cl_oRunFrame.data();
    }
    if (!cl_oStatusLink) {
        cl_oStatusLink = new _cl_statuslink(host);
        cl_oStatusLink->hide();
        cl_fMarkOverlay(cl_oStatusLink);
        connect(cl_oStatusLink, &_cl_statuslink::cl_fLinkClose, this, &_cl_editor::cl_cfLinkKapat);
    }
    if (cl_oIcerik)
        connect(cl_oIcerik, &_cl_editorContent::cl_sAreaChanged, this, &_cl_editor::cl_fKeepFramesInCorner,
                Qt::UniqueConnection);
}

QPoint _cl_editor::cl_fFrameRest(const QWidget *frame) const
{
    const QWidget *host = frame->parentWidget();
    if (!host)
        return QPoint(0, 0);
    const QRect area = host == cl_oIcerik ? cl_oIcerik->cl_fFrameArea() : host->rect();
    const QPoint corner = cl_fCornerFramePos(frame, area);
    // The favourites palette standing in that corner stays where it is: the
    // frame rests beside it (left of it, else above or below it) where the
    // area has room, and only where it has none does the palette step aside.
    const QRect palette = cl_fPalettePlace();
    if (palette.isEmpty())
        return corner;
    constexpr int margin = 8;
    const QRect covered(host->mapFromGlobal(palette.topLeft()) - QPoint(margin, margin),
                        palette.size() + QSize(2 * margin, 2 * margin));
    return cl_fPlaceClearOf(QRect(corner, frame->size()), covered, area);
}

QRect _cl_editor::cl_fCornerFramesOnScreen() const
{
    QRect resting;
    for (const QWidget *frame : {static_cast<const QWidget *>(cl_oRunFrame.data()),
                                 static_cast<const QWidget *>(cl_oStatusLink.data())}) {
        // A frame of a project behind is not on screen.
        if (!frame || !frame->parentWidget() || !frame->isVisible())
            continue;
        resting |= QRect(frame->parentWidget()->mapToGlobal(cl_fFrameRest(frame)), frame->size());
    }
    return resting;
}

void _cl_editor::cl_fKeepFramesInCorner()
{
    for (QWidget *frame :
         {static_cast<QWidget *>(cl_oRunFrame.data()), static_cast<QWidget *>(cl_oStatusLink.data())}) {
        // A frame that slid away is hidden (its place past the edge would
        // lie in sight once the area grows).
        if (!frame || !frame->parentWidget() || !frame->isVisibleTo(frame->parentWidget()))
            continue;
        frame->raise();
        // A frame in sight keeps the corner of the area as it now stands,
        // however it grew or shrank; one on its way in comes to rest there.
        QPropertyAnimation *slide = cl_oSlideAnimation;
        if (!slide || slide->targetObject() != frame)
            frame->move(cl_fFrameRest(frame));
        else if (slide->property(cl_cSlidingIn).toBool())
            slide->setEndValue(cl_fFrameRest(frame));
    }
}

void _cl_editor::cl_fSlideOverView(QWidget *frame)
{
    if (!frame)
        return;
    // A slide still under way ends at once: the new frame must not be lost.
    cl_fEndSlide();
    const QSize size = cl_oPLCPenceresi ? cl_oPLCPenceresi->size() : QSize(231, 101);
    frame->resize(size);
    // It waits out of sight, right of the area, until it slides in.
    QWidget *host = frame->parentWidget();
    frame->move(host ? host->width() : 0, cl_fFrameRest(frame).y());
    frame->show();
    frame->raise();
    // The favourites palette floats over the whole window: it stands aside
    // for the place the frame comes to rest at, so that the frame's buttons
    // ("Devam", "İptal") are never under it, and it comes back once the
    // frame has gone.
    if (host)
        cl_fPaletteClearOf(frame, QRect(host->mapToGlobal(cl_fFrameRest(frame)), frame->size()));
    emit cl_sCornerFrameComing();
    cl_fSmallWindowSlideIn(frame);
}

void _cl_editor::cl_fSetLinkButtonsEnabled(bool enabled)
{
    cl_fSetToolsEnabled({tr("Çevrimiçi bağlantı")}, enabled);
}

// ---- Binding a controller ----------------------------------------------------------------

void _cl_editor::cl_fCihazBaglan(_plc_item *card)
{
    if (!card || !card->cl_fDevice())
        return;
    card->cl_vEditorLinked = 1;
    _cl_DeviceObject *device = card->cl_fDevice();
    const bool joined = device != cl_fDeviceObject(false);
    cl_fSetLinkDevice(device);
    // A controller whose console is logged in already is joined as it
    // stands: no login follows to tell this project, so it is told here.
    if (joined && cl_fDeviceObject(false) == device && device->cl_oTCPTelnet && device->cl_vConnected &&
        device->cl_vCommStatus == 7)
        cl_fShowLinkedDevice(device);
}

void _cl_editor::cl_fShowLinkedDevice(_cl_DeviceObject *device)
{
    QPointer<_cl_editor> alive(this);
    cl_sEditorCihazStatusChanged(cl_eConnected);
    if (!alive || cl_fDeviceObject(false) != device)
        return;
    const QString &state = device->cl_vRunState;
    if (state == QLatin1String("0") || state == QLatin1String("1"))
        cl_sEditorCihazStatusChanged(cl_eHardwareMismatch);
    else if (state == QLatin1String("2"))
        cl_sEditorCihazStatusChanged(cl_eStopped);
    else if (state == QLatin1String("3"))
        cl_sEditorCihazStatusChanged(cl_eRunning);
}

// ---- Download ----------------------------------------------------------------------------

void _cl_editor::cl_fDownloadClicked()
{
    _cl_DeviceObject *device = cl_fDeviceObject(false);
    if (!device) {
        // A controller linked on the start page or in another project is not
        // this project's: each project links its own.
        emit cl_fUyar(tr("Bu projeye bağlı PLC yok.\nProjenin \"Cihazlar\" sayfasında PLC kartında "
                         "\"Bağlan\"a basınız."),
                      1);
        return;
    }
    // Another project linked to the same controller, or its card, may be in
    // the middle of its work (a build for a download, a transfer): that work
    // goes on, and this press waits its turn.
    if (cl_fRefusedAsBusy(device))
        return;
    // A controller that stopped answering (restarted, unplugged) is linked
    // but gone: the user is told, not left with a key that does nothing.
    if (!device->cl_vConnected) {
        emit cl_fUyar(
            tr("Bağlı PLC cevap vermiyor, program yüklenemez.\nPLC tekrar cevap verdiğinde projenin "
               "\"Cihazlar\" sayfasında kartı yeniden görünür."),
            1);
        return;
    }
    // Linked, answering the discovery, but its console link is closed (the
    // controller closed it, or it was never logged in to).
    if (!device->cl_oTCPTelnet || device->cl_vCommStatus != 7) {
        emit cl_fUyar(tr("PLC'ye bağlantı yapınız.."), 1);
        return;
    }
    cl_vDownloadBuild = true;
    const QString deviceModel = cl_oGlobalEnv->cl_fPlcModel(device->cl_vPlcModel).cl_vModelName;
    const QString configModel = cl_oKonfig->cl_fCPUModelAdi();
    if ((deviceModel.contains(QLatin1String("RLQ")) || configModel.contains(QLatin1String("RLQ"))) &&
        deviceModel != configModel) {
        emit cl_fUyar(tr("Konfigürasyon CPU modeli ile bağlı cihaz modeli uyuşmuyor!"), 1);
        return;
    }
    // A console on port 23 answers whoever asks: only the maker's own
    // controllers take a program from here.
    if (device->cl_vLinkType == 0 && !device->cl_vMac.contains(LinkSettings::cl_fMacVendorPrefix())) {
        emit cl_fUyar(tr("Bağlı cihazın MAC adresi bir PLC'ye ait değil, program yüklenmedi."), 1);
        return;
    }
    // The controller is this project's from the press on, before the build:
    // a press elsewhere meanwhile is refused as busy, and no login replaces
    // the console this download will use.
    device->cl_fTake();
    cl_oTakenDevice = device;
    cl_vDownloadCalledOff = false;
    cl_fsetDisablePLCButonlar();
    // From the press on, "PLC Program dur" ends this download, as it stops
    // its transfer.
    cl_fStopButtonDuringDownload();
    emit cl_fUyar(tr("Program yükleniyor.."), 0);
    QPointer<_cl_editor> alive(this);
    const bool built = cl_fLadderBinYap();
    if (!alive)
        return;
    if (cl_fEndIfCalledOff())
        return;
    if (!built) {
        cl_fGiveBackController();
        cl_fDownloadNotBuilt();
        return;
    }
    cl_fProgramDownload();
    if (alive)
        cl_fGiveBackController();
}

void _cl_editor::cl_fGiveBackController()
{
    if (_cl_DeviceObject *device = cl_oTakenDevice)
        device->cl_fGiveBack();
    cl_oTakenDevice = nullptr;
}

bool _cl_editor::cl_fRefusedAsBusy(const _cl_DeviceObject *device, QString *told)
{
    if (!device || !device->cl_vBusy)
        return false;
    cl_fTellLinkStep(tr("PLC başka bir işlemle meşgul; işlem bitince tekrar deneyiniz."), told);
    return true;
}

bool _cl_editor::cl_fRefusedAsGone(const _cl_DeviceObject *device, const QString &notDone, QString *told)
{
    if (!device || cl_fControllerStillLinked())
        return false;
    cl_fTellLinkStep(notDone.arg(_cl_DeviceObject::cl_fNoConsoleText()), told);
    return true;
}

void _cl_editor::cl_fTellLinkStep(const QString &text, QString *told)
{
    if (cl_oPlcInfo)
        cl_oPlcInfo->cl_fLogMessage(text);
    if (told) {
        *told = text;
        return;
    }
    // The reason may quote the controller: the banner shows it as it stands.
    emit cl_fUyar(text, 1);
}

bool _cl_editor::cl_fEndIfCalledOff()
{
    if (!cl_vDownloadCalledOff)
        return false;
    cl_vDownloadCalledOff = false;
    // Nothing went to the controller: it stands as it stood.
    cl_fDownloadEndedBefore(_cl_DeviceObject::cl_fStoppedText());
    return true;
}

void _cl_editor::cl_fDownloadEndedBefore(const QString &reason)
{
    cl_fGiveBackController();
    cl_vBusy = false;
    cl_vOwnDownload = OwnDownload::None;
    cl_fTellNotLoaded(reason);
    emit cl_fUyar(tr("Program yüklenemedi!!") + QLatin1Char(' ') + reason, 1);
}

void _cl_editor::cl_fDownloadNotBuilt()
{
    cl_fTellNotLoaded(cl_oPipeline->cl_fStopReason());
}

void _cl_editor::cl_fTellNotLoaded(const QString &reason)
{
    cl_fStateLine(tr("Program yüklenemedi!!"));
    if (cl_oPlcInfo) {
        cl_oPlcInfo->cl_fLogMessage(tr("Program yüklenemedi!!"));
        if (!reason.isEmpty())
            cl_oPlcInfo->cl_fLogMessage(reason);
    }
    cl_fsetEnablePLCButonlar();
}

void _cl_editor::cl_fProgramDownload()
{
    const auto refuse = [this](const QString &text, int level) {
        cl_fGiveBackController();
        cl_vBusy = false;
        cl_fStateLine(QString());
        cl_fsetEnablePLCButonlar();
        emit cl_fUyar(text, level);
    };
    const auto missing = [&refuse](const QString &path) {
        // The message bar shows a failure in red.
        refuse(QLatin1Char('"') + QFileInfo(path).absoluteFilePath() + QStringLiteral("\"") +
                   tr(" bulunamadı!"),
               1);
    };

    cl_vBusy = true;
    cl_vStoppedForDownload = false;
    cl_vServerNotSent.clear();
    // A run question still open from an earlier download goes: "Devam"
    // would run whatever this download leaves in the controller.
    cl_fRunQuestionAway();
    cl_fStateLine(tr("Program yükleniyor.."));
    QPointer<_cl_editor> alive(this);
    cl_fWaitMs(1);
    if (!alive || cl_fEndIfCalledOff())
        return;
    // Saved where a save command saves it (a recovered project into its own
    // file, asking as the command asks): the project copy that follows the
    // program is that file.
    if (!cl_fSaveForDownload())
        return;

    // The image this project's build made: another project may have built in
    // the compiler folder during the waits since. Without one (this editor
    // has built nothing) the folder's.
    const QString imagePath = _cl_buildPipeline::cl_fCompilerFolder() + QStringLiteral("ladder.bin");
    QByteArray image = cl_oPipeline->cl_fBuiltImage();
    if (image.isEmpty() && !_cl_buildPipeline::cl_fReadFileBytes(imagePath, &image)) {
        missing(imagePath);
        return;
    }
    _cl_DeviceObject *device = cl_fDeviceObject(true);
    if (!device) {
        refuse(tr("PLC'ye bağlantı yapınız.."), 1);
        return;
    }

    const int firmware = numberOf(device->cl_vFirmware);
    const int loader = numberOf(device->cl_vLoader);
    const _cl_plcModel model = cl_oGlobalEnv->cl_fPlcModel(device->cl_vPlcModel);
    const auto byLoader = model.cl_vMinFirmwareByBootloader.constFind(loader);
    if (byLoader != model.cl_vMinFirmwareByBootloader.constEnd() && firmware < byLoader->cl_vMinFirmware) {
        refuse(tr("Bu Bootloader için olması gereken minimum firmware numarası:") +
                   QString::number(byLoader->cl_vMinFirmware) + tr(" Lütfen firmware'yi güncelleyiniz!"),
               1);
        return;
    }
    const auto byFirmware = model.cl_vMinBootloaderByFirmware.constFind(firmware);
    if (byFirmware != model.cl_vMinBootloaderByFirmware.constEnd() &&
        loader < byFirmware->cl_vMinBootloader) {
        refuse(tr("Bu Firmware için olması gereken minimum bootloader numarası:") +
                   QString::number(byFirmware->cl_vMinBootloader) + tr(" Lütfen bootloader'ı güncelleyiniz!"),
               1);
        return;
    }

    const quint16 stamp = static_cast<quint16>(cl_vProjeNo);
    if (!cl_oPanelDesigner) {
        cl_fSendServerSetting(device);
        if (!alive || cl_fEndIfCalledOff())
            return;
        // The panel's pictures go along when the screens changed since the
        // last download: this project's, as its own build made them.
        const bool panelFiles = cl_oPropertyGrid && cl_oPropertyGrid->cl_vChanged;
        cl_vOwnDownload = OwnDownload::Program;
        cl_fStopButtonDuringDownload();
        // The procedure takes the controller over without a turn of the
        // event loop between: no other press comes in.
        cl_fGiveBackController();
        device->cl_fDownloadProgram(image, stamp, panelFiles ? &cl_oCodeGen->cl_vPanelResources : nullptr,
                                    cl_oCompressedProject.size());
    } else {
        const QString boardPath =
            _cl_buildPipeline::cl_fCompilerFolder() + QStringLiteral("panelboard-F205.bin");
        QByteArray board;
        if (!_cl_buildPipeline::cl_fReadFileBytes(boardPath, &board)) {
            missing(boardPath);
            return;
        }
        cl_fSendServerSetting(device);
        if (!alive || cl_fEndIfCalledOff())
            return;
        cl_vOwnDownload = OwnDownload::Program;
        cl_fStopButtonDuringDownload();
        cl_fGiveBackController();
        device->cl_fDownloadProgram(image, stamp, nullptr, 0);
    }
    if (alive) {
        // A download that ended without its outcome events (the controller
        // gone before it began) leaves nothing of it to answer.
        if (cl_vOwnDownload == OwnDownload::Program)
            cl_vOwnDownload = OwnDownload::None;
        cl_vBusy = false;
        // Only this download's own failure is answered with the run question.
        cl_vStoppedForDownload = false;
    }
}

bool _cl_editor::cl_fSaveForDownload()
{
    cl_vCopyNotSaved.clear();
    cl_oCompressedProject.clear();
    // What the project holds beyond its file: the save is what puts it
    // there. A project whose file holds it all needs no save to go.
    const bool needed = !cl_fFileHoldsProject();
    QPointer<_cl_editor> alive(this);
    const SaveResult saved = cl_fSaveToOwnFile();
    if (!alive)
        return false;
    if (cl_fEndIfCalledOff())
        return false;
    switch (saved) {
    case SaveResult::Saved:
        return cl_fTakeDownloadCopy();
    case SaveResult::NotSaved:
        // The user's no: the program goes, and no copy of a file that does
        // not hold it. The controller then holds no copy of this program.
        if (cl_oProjeKunyesi.cl_vGeriYuklemeAktif)
            cl_vCopyNotSaved = tr("Proje kaydedilmedi; proje kopyası PLC'ye gönderilmedi.");
        return true;
    case SaveResult::Failed:
        break;
    }
    if (!needed) {
        // The file holds the project as it is: its copy is this program's.
        if (cl_oPlcInfo)
            cl_oPlcInfo->cl_fLogMessage(cl_fSaveFailedText());
        return cl_fTakeDownloadCopy();
    }
    // Nothing has gone to the controller: the download ends as a build that
    // stops ends it, with the save's reason where the user looks.
    cl_fDownloadStoppedBefore(cl_fSaveFailedText());
    return false;
}

bool _cl_editor::cl_fTakeDownloadCopy()
{
    // The copy that follows the program is the file as this save left it,
    // taken now: a save made while the program goes (here or by another
    // program) does not become the copy of a program it is not.
    QString reason;
    if (_cl_buildPipeline::cl_fCompressProjectFile(cl_oProjeKunyesi.cl_vDosyaYolu, &cl_oCompressedProject,
                                                   &reason) ||
        !cl_oProjeKunyesi.cl_vGeriYuklemeAktif)
        return true;
    // A copy that cannot be read would reach the controller as no project
    // at all: nothing goes, and the user hears why.
    cl_fDownloadStoppedBefore(tr("Proje kopyası okunamadı: %1").arg(reason));
    return false;
}

void _cl_editor::cl_fDownloadStoppedBefore(const QString &reason)
{
    if (cl_oBuildHost) {
        cl_oBuildHost->cl_fAddFindEntry(-1, 0, reason, -1);
        cl_oBuildHost->cl_fShowFindList();
    }
    cl_fDownloadEndedBefore(reason);
}

void _cl_editor::cl_fProgramImageDownload()
{
    _cl_DeviceObject *device = cl_fDeviceObject(true);
    if (!device)
        return;
    QString reason;
    if (!_cl_buildPipeline::cl_fCompressProjectFile(cl_oProjeKunyesi.cl_vDosyaYolu, &cl_oCompressedProject,
                                                    &reason)) {
        emit cl_fUyar(tr("Proje kopyası okunamadı: %1").arg(reason), 1);
        return;
    }
    cl_vOwnDownload = OwnDownload::ProjectCopy;
    device->cl_fDownloadProjectFile(cl_oCompressedProject, cl_oProjeKunyesi.cl_vGeriYuklemeSifresi);
}

bool _cl_editor::cl_fRunOffer(const QString &notDone, bool copyStored)
{
    _cl_DeviceObject *device = cl_fDeviceObject(false);
    QPointer<_cl_editor> alive(this);
    // Until the outcome is told, the download is this project's: a stop
    // pressed during the reset ends it here.
    cl_vOwnDownload = OwnDownload::Offer;
    if (cl_vMemResetAfterDownload && device) {
        ControllerWait wait(this, tr("PLC hafızasını sıfırlama"));
        device->cl_fMemoryReset(false);
    }
    if (!alive)
        return false;
    cl_vOwnDownload = OwnDownload::None;
    cl_vMemResetAfterDownload = false;
    QString notReset;
    if (device && !device->cl_vMemoryNotReset.isEmpty()) {
        // The program runs on with the variables another program left.
        notReset = tr("PLC hafızası sıfırlanamadı: %1").arg(device->cl_vMemoryNotReset);
        if (cl_oPlcInfo)
            cl_oPlcInfo->cl_fLogMessage(notReset);
    }
    if (cl_vDownloadCalledOff) {
        cl_fDownloadStoppedAfterProgram(copyStored, notReset);
        return false;
    }
    QStringList warnings;
    if (!notDone.isEmpty())
        warnings << notDone;
    if (!notReset.isEmpty())
        warnings << notReset;
    // Told in the log and the find list when it happened.
    if (!cl_vServerNotSent.isEmpty())
        warnings << cl_vServerNotSent;
    cl_fStateLine(tr("Program yüklendi.."));
    cl_fShowStoppedForDownload();
    cl_fSlideOverView(cl_oRunFrame);
    if (warnings.isEmpty())
        emit cl_fUyar(tr("Program yüklendi..\nPLC Stop konumunda!"), cl_cBannerSuccess);
    else
        emit cl_fUyar(tr("Program yüklendi..") + QLatin1Char('\n') + warnings.join(QLatin1Char('\n')) +
                          QLatin1Char('\n') + tr("PLC Stop konumunda!"),
                      cl_cBannerWarning);
    cl_fsetEnablePLCButonlar();
    // The link cannot start during the first seconds after a download.
    cl_oPLCLinkDelayTimer->start(LinkSettings::cl_fMs(4000));
    cl_fSetLinkButtonsEnabled(false);
    return true;
}

void _cl_editor::cl_fShowStoppedForDownload()
{
    // The controller stopped for the download, which its events could not
    // show while the download ran.
    if (cl_oStopEtiketi) {
        cl_oStopEtiketi->setStyleSheet(
            QStringLiteral("background-color: rgba(100, 0, 0, 255); color:white;"));
        cl_oStopEtiketi->setText(tr("STOP"));
    }
    if (cl_oPlcInfo)
        cl_oPlcInfo->cl_fSetState(0, tr("PLC duruyor."));
    cl_vToldRunEvent = cl_eStopped;
}

void _cl_editor::cl_fStopButtonDuringDownload()
{
    // The other buttons of the PLC window wait for the download's outcome;
    // "PLC Program dur" stops it.
    cl_fSetToolsEnabled({tr("PLC Program dur")}, true);
}

void _cl_editor::cl_fRunQuestionAway()
{
    // Only a frame that is in view slides out.
    if (cl_oRunFrame && !cl_oRunFrame->isHidden() && cl_oRunFrame->parentWidget() &&
        cl_oRunFrame->x() < cl_oRunFrame->parentWidget()->width())
        cl_fSmallWindowSlideOut(cl_oRunFrame);
}

// ---- Run, stop, verify --------------------------------------------------------------------

void _cl_editor::cl_fRunClicked()
{
    const _cl_DeviceObject *device = cl_fDeviceObject(true);
    if (!device) {
        emit cl_fUyar(tr("PLC'ye bağlantı yapınız.."), 1);
        return;
    }
    // The question would only lead to a refusal while other work has the
    // controller, or when the controller went.
    if (cl_fRefusedAsBusy(device) || cl_fRefusedAsGone(device, tr("PLC çalıştırılamadı: %1")))
        return;
    cl_fSlideOverView(cl_oRunFrame);
}

void _cl_editor::cl_fPLCRUN()
{
    QPointer<_cl_DeviceObject> device = cl_fDeviceObject(false);
    if (!device) {
        emit cl_fUyar(tr("PLC'ye bağlantı yapınız.."), 1);
        return;
    }
    // A run now would start the controller under the work that has it (a
    // download mid-transfer, a card's upload): the question stays for later.
    if (cl_fRefusedAsBusy(device))
        return;
    // A controller that went runs nothing: the question has nothing left to
    // ask, and the user is told why nothing ran.
    if (cl_fRefusedAsGone(device, tr("PLC çalıştırılamadı: %1"))) {
        cl_fRunQuestionAway();
        return;
    }
    QPointer<_cl_editor> alive(this);
    {
        ControllerWait wait(this, tr("PLC çalıştırma"), true);
        // The controller refused, fell silent, went under the command or
        // gave a reply that could not be read: told with the failure.
        cl_vOwnRunCommandFailures.append({int(cl_eCannotRun), tr("PLC çalıştırılamadı: %1")});
        device->cl_fRun();
    }
    if (!alive)
        return;
    const bool untold = !cl_vOwnRunCommandFailures.takeLast().second.isEmpty();
    if (!device)
        return;
    if (untold && !device->cl_vFailureReason.isEmpty())
        cl_fTellRunCommandOutcome(int(cl_eCannotRun), device);
    if (!cl_fDeviceObject(false))
        return;
    if (cl_oRunFrame)
        cl_fSmallWindowSlideOut(cl_oRunFrame);
    if (cl_oPLCCalisButonu)
        cl_oPLCCalisButonu->setFocus(Qt::OtherFocusReason);
    if (cl_oUstPanel)
        cl_oUstPanel->cl_fMenuKapat();
}

void _cl_editor::cl_fStopClicked()
{
    // This project's download holds the controller from its press on: before
    // its procedure has it (the build, the save), the stop ends the download
    // at its next step, and nothing goes to the controller.
    if (cl_oTakenDevice) {
        cl_vDownloadCalledOff = true;
        return;
    }
    // From then on to its told outcome the button stops the download, not
    // the controller (which stands stopped for it already): a transfer under
    // way (the program, the project copy) ends at once; between the steps
    // (the program in, its copy or the run offer still to come) the
    // download ends at its next one. A stop command under it would leave a
    // success told over a controller stopped for another reason.
    if (cl_vOwnDownload != OwnDownload::None) {
        cl_vDownloadCalledOff = true;
        _cl_DeviceObject *own = cl_fDeviceObject(false);
        if (own && own->cl_vBusy)
            own->cl_fDownloadIptal();
        return;
    }
    _cl_DeviceObject *device = cl_fDeviceObject(true);
    if (!device) {
        emit cl_fUyar(tr("PLC'ye bağlantı yapınız.."), 1);
        return;
    }
    // Another's work (a project's download, a card's procedure) goes on: a
    // stop command now would stop the controller under it.
    if (cl_fRefusedAsBusy(device) || cl_fRefusedAsGone(device, tr("PLC durdurulamadı: %1")))
        return;
    QPointer<_cl_DeviceObject> stopped(device);
    QPointer<_cl_editor> alive(this);
    {
        ControllerWait wait(this, tr("PLC durdurma"), true);
        // The controller refused, fell silent, went under the command or
        // gave a reply that could not be read: told with the failure.
        cl_vOwnRunCommandFailures.append({int(cl_eStopRefused), tr("PLC durdurulamadı: %1")});
        device->cl_fStop();
    }
    if (!alive)
        return;
    const bool untold = !cl_vOwnRunCommandFailures.takeLast().second.isEmpty();
    if (untold && stopped && !stopped->cl_vFailureReason.isEmpty())
        cl_fTellRunCommandOutcome(int(cl_eStopRefused), stopped);
}

void _cl_editor::cl_fTellOwnRunCommandFailure(const _cl_DeviceObject *device, int failure)
{
    // A command another view pressed meanwhile (refused while this one
    // waits) is that view's to tell.
    if (cl_vOwnRunCommandFailures.isEmpty() || !device || device->cl_fRunCommandOut())
        return;
    QPair<int, QString> &own = cl_vOwnRunCommandFailures.last();
    if (own.first != failure || own.second.isEmpty())
        return;
    own.second.clear();
    cl_fTellRunCommandOutcome(failure, device);
}

void _cl_editor::cl_fTellRunCommandOutcome(int failure, const _cl_DeviceObject *device)
{
    const bool run = failure == int(cl_eCannotRun);
    using Effect = _cl_DeviceObject::CommandEffect;
    // The heading says what the controller did, as the state it gave when
    // it was asked again shows it; a refusal, or a link lost under the
    // command, is a command not done.
    const Effect effect = device->cl_vStateReadAgain.isEmpty() ? Effect::NotDone : device->cl_vCommandEffect;
    if (effect == Effect::Done) {
        cl_fTellRunCommandUnconfirmed(run ? tr("PLC çalıştı; komutun cevabı alınamadı: %1")
                                          : tr("PLC durdu; komutun cevabı alınamadı: %1"),
                                      device);
    } else if (effect == Effect::Unknown) {
        cl_fTellRunCommandFailed(run ? tr("PLC'nin çalışıp çalışmadığı bilinmiyor: %1")
                                     : tr("PLC'nin durup durmadığı bilinmiyor: %1"),
                                 device);
    } else {
        cl_fTellRunCommandFailed(run ? tr("PLC çalıştırılamadı: %1") : tr("PLC durdurulamadı: %1"), device);
    }
}

void _cl_editor::cl_fTellRunCommandUnconfirmed(const QString &done, const _cl_DeviceObject *device)
{
    const QString told = done.arg(device->cl_vFailureReason);
    if (cl_oPlcInfo) {
        cl_oPlcInfo->cl_fLogMessage(told);
        cl_oPlcInfo->cl_fLogMessage(device->cl_vStateReadAgain);
    }
    // The controller did what was asked; only its answer was lost: a
    // warning, not a failure. The banner shows the texts as text.
    emit cl_fUyar(told + QLatin1Char('\n') + device->cl_vStateReadAgain, cl_cBannerWarning);
}

void _cl_editor::cl_fTellRunCommandFailed(const QString &notDone, const _cl_DeviceObject *device)
{
    const QString failed = notDone.arg(device->cl_vFailureReason);
    const QString state = device->cl_vStateReadAgain;
    if (state.isEmpty()) {
        cl_fTellLinkStep(failed);
        return;
    }
    if (cl_oPlcInfo) {
        cl_oPlcInfo->cl_fLogMessage(failed);
        cl_oPlcInfo->cl_fLogMessage(state);
    }
    // The reason may quote the controller: the banner shows it as it stands.
    emit cl_fUyar(failed + QLatin1Char('\n') + state, 1);
}

_cl_editor::ProgramMatch _cl_editor::cl_fProgramMatchesPLC(QString *why)
{
    if (!cl_fChecksProgram())
        return ProgramMatch::NotChecked;
    _cl_DeviceObject *device = cl_fDeviceObject(true);
    if (!device) {
        if (why)
            *why = _cl_DeviceObject::cl_fNoConsoleText();
        return ProgramMatch::Unknown;
    }
    QPointer<_cl_editor> alive(this);
    _cl_programChecksum controller = _cl_programChecksum::cl_fUnknown(QString());
    {
        ControllerWait wait(this, tr("Program karşılaştırma"));
        controller = device->cl_fGetPLCProgramChksum();
    }
    if (!alive)
        return ProgramMatch::Unknown;
    // A checksum not read is no number: nothing is known to match or not,
    // and nothing is built for the comparison.
    if (!controller.cl_fIsKnown()) {
        if (why)
            *why = controller.cl_fUnreadableText();
        return ProgramMatch::Unknown;
    }
    const _cl_programChecksum own = cl_fChkSumCalCulate();
    if (!own.cl_fIsKnown()) {
        if (why)
            *why = own.cl_fReason();
        return ProgramMatch::Unknown;
    }
    return controller.cl_fMatches(own) ? ProgramMatch::Matches : ProgramMatch::Differs;
}

void _cl_editor::cl_fVerifyClicked()
{
    if (cl_fChecksProgram() && cl_oPipeline->cl_fRefuseWhileRunning())
        return;
    if (cl_fChecksProgram() &&
        (cl_fRefusedAsBusy(cl_fDeviceObject(false)) ||
         cl_fRefusedAsGone(cl_fDeviceObject(false), tr("Program PLC'deki ile karşılaştırılamadı: %1"))))
        return;
    QString why;
    switch (cl_fProgramMatchesPLC(&why)) {
    case ProgramMatch::Matches:
        emit cl_fUyar(tr("Program PLC'de çalışan ile uyuşuyor.."), 0);
        break;
    case ProgramMatch::Differs:
        emit cl_fUyar(tr("Program PLC'de çalışan ile uyuşmuyor!"), 1);
        break;
    case ProgramMatch::Unknown:
        // Neither a match nor a difference: the user is told what could not
        // be had.
        emit cl_fUyar(tr("Program doğrulanamadı!") + QLatin1Char(' ') + why, 1);
        break;
    case ProgramMatch::NotChecked:
        // Nothing was compared, so nothing is said to match: the user learns
        // that the project's library turns the comparison off.
        emit cl_fUyar(tr("Program doğrulanmadı: bu projenin komut kütüphanesinde program karşılaştırması "
                         "kapalı (onlinechksumkontrol); PLC'ye bir şey sorulmadı."),
                      cl_cBannerWarning);
        break;
    }
}

void _cl_editor::cl_fTellUploadedCopy(const QString &text)
{
    if (_cl_errorList *errors = cl_fErrorList())
        errors->cl_fAddFinding(-1, 0, text, _cl_errorList::KindText, _cl_errorList::SeverityWarning, QString());
    if (cl_oPlcInfo)
        cl_oPlcInfo->cl_fLogMessage(text);
    emit cl_fUyar(text, cl_cBannerWarning);
}

// ---- Dropping the link --------------------------------------------------------------------

void _cl_editor::cl_fPLCBaglantisiniKes()
{
    _cl_DeviceObject *device = cl_fDeviceObject(false);
    if (!device)
        return;
    if (cl_oUstPanel)
        cl_oUstPanel->cl_fMenuKapat();
    // The editor and every card bound to the device show it offline.
    emit device->cl_fDeviceStatus(cl_eLinkClosed);
    cl_fSetLinkDevice(nullptr);
}

void _cl_editor::cl_fUploadClicked()
{
    cl_fPLCBaglantisiniKes();
}

// ---- What the bound device reports -------------------------------------------------------

void _cl_editor::cl_sEditorCihazOnlineStatusChanged(bool status)
{
    if (!status)
        return;
    if (cl_oPropertyGrid)
        cl_oPropertyGrid->cl_vChanged = true;
    cl_fReconnectLinkDevice();
}

void _cl_editor::cl_sEditorCihazWQDStatusChanged(bool status)
{
    if (!cl_oPlcInfo)
        return;
    // A controller reached over the broker is linked to the server, whatever
    // its info text says.
    const _cl_DeviceObject *device = cl_oLinkDevice;
    if (device) {
        cl_oPlcInfo->cl_fSetRemoteHost(device->cl_fServerHost());
        status = device->cl_fServerReached();
    }
    cl_oPlcInfo->cl_fSetRemoteConnected(status);
}

void _cl_editor::cl_fPLCDataGeldi()
{
    viewport()->update();
}

void _cl_editor::cl_fSentFrame(QString frame)
{
    Q_UNUSED(frame)
}

void _cl_editor::cl_fOperandTransfer(_cl_operandDataDeger *transferopernad)
{
    if (cl_oWatchPanel)
        cl_oWatchPanel->cl_fAktifTabloyaOperandEkle(transferopernad);
}

} // namespace lumera
