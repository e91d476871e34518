// The editor window: construction, destruction, the page reset, the waits and
// the timers.
#include "ladder/editor/editor.h"

#include "app/widgets/frmtoppanel.h"
#include "build/buildpipeline.h"
#include "build/codegenerator.h"
#include "core/globalenv.h"
#include "core/logcategories.h"
#include "core/operandmanager.h"
#include "core/projectsettings.h"
#include "core/savefiledialog.h"
#include "hardware/elektrikbaski.h"
#include "hardware/otumkonfig.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "ladder/editor/editorbuildhost.h"
#include "ladder/editor/editorclock.h"
#include "ladder/editor/editorcontent.h"
#include "ladder/editor/editorresources.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/komutpaleti.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/editor/messagepanelsection.h"
#include "ladder/editor/operandpagesections.h"
#include "ladder/editor/pidpanelsection.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/editor/watchtablessection.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "ladder/scene/pendingpage.h"
#include "link/deviceholds.h"
#include "link/deviceobject.h"
#include "link/pid/pid_main_widget.h"
#include "link/plccomm.h"
#include "link/views/plcinfo.h"
#include "link/watch/oprwatchtablo.h"
#include "messages/mesaj_ana_widget.h"
#include "tables/declgrid/lmdgrid.h"
#include "tables/kumewidget.h"
#include "tables/logtab.h"
#include "tables/oprtablowidget.h"
#include "tables/parametrewidget.h"
#include "web/htmlcomposer.h"

#include <QDebug>
#include <QEventLoop>
#include <QFrame>
#include <QPainter>
#include <QProcess>
#include <QPropertyAnimation>
#include <QTimer>

#include <limits>

namespace lumera {

const QString _cl_editor::cl_cSimulatorMemoryName = QStringLiteral("Tgrzd\\DTY_IFA_CAJVL");

namespace {

// A check-box picture drawn here when the shipped one cannot be loaded, so a
// check-box slot never vanishes from its page.
QPixmap drawnCheckBox(bool checked)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(0, 0, 15, 15);
    if (checked) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(3, 8, 6, 12);
        painter.drawLine(6, 12, 12, 3);
    }
    return pixmap;
}

QPixmap loadedOr(const QString &resource, bool checked)
{
    QPixmap pixmap(resource);
    return pixmap.isNull() ? drawnCheckBox(checked) : pixmap;
}

} // namespace

_cl_editor::_cl_editor(int formatVersion, _cl_operandManager *operands, QWidget *parent)
    : QGraphicsView(parent), cl_vFormatVersion(formatVersion), cl_vLoadedFormatVersion(formatVersion),
      cl_vOperandManager(operands), cl_oCallParameters(operands), cl_vRealClock(new _cl_editorClock)
{
    cl_vClock = cl_vRealClock.get();
    cl_vRandomName = cl_oGlobalEnv->cl_fRandomName();

    // The pages listen to these through the editor's signal object.
    connect(this, &_cl_editor::cl_sLAyerSilinecek, &cl_oEditorSignals,
            &_cl_editorSignals::cl_sLAyerSilinecek);
    connect(this, &_cl_editor::cl_fPIDUpdated, &cl_oEditorSignals, &_cl_editorSignals::cl_fPIDUpdated);

    // Questions of the operand manager that only the pages can answer.
    connect(cl_vOperandManager, &_cl_operandManager::cl_sTumLayerObjelerindenOperandSil, this,
            &_cl_editor::cl_fTumLayerObjelerindenOperandSil);
    connect(cl_vOperandManager, &_cl_operandManager::cl_fisOperandUsedinProject, this,
            &_cl_editor::cl_fOperandProjedeKullanilmismi);
    connect(cl_vOperandManager, &_cl_operandManager::cl_sKumeBilgiVer, this, &_cl_editor::cl_fKumeBilgiVer);
    connect(cl_vOperandManager, &_cl_operandManager::cl_sOperandAdDegisecek, this,
            &_cl_editor::cl_fOperandAdDegisecek);
    connect(cl_vOperandManager, &_cl_operandManager::cl_sTallyOperandUses, this,
            &_cl_editor::cl_fTallyOperandUses);
    connect(cl_vOperandManager, &_cl_operandManager::cl_sPlacesRefusingType, this,
            &_cl_editor::cl_fPlacesRefusingType);
    connect(cl_vOperandManager, &_cl_operandManager::cl_sOperandsDeclared, this,
            &_cl_editor::cl_fTakeLostOperands);

    // Discovery keeps the controller this project is bound to, by pointer or
    // by the address the project file names, however many others answer.
    _cl_deviceHolds::cl_fAdd(this, [this](const _cl_DeviceObject *device) {
        return device == cl_oLinkDevice.data() ||
               (!cl_oProjeKunyesi.cl_vBagliCihaz.isEmpty() && device->cl_vMac == cl_oProjeKunyesi.cl_vBagliCihaz);
    });

    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setDragMode(QGraphicsView::RubberBandDrag);
    setOptimizationFlag(QGraphicsView::DontSavePainterState);
    setInteractive(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCacheMode(QGraphicsView::CacheNone);
    setRenderHint(QPainter::Antialiasing, true);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);

    cl_oKonfig = new _cl_oTumKonfig(cl_vOperandManager, this);
    cl_oBuildHost = std::make_unique<_cl_editorBuildHost>(this);
    cl_oCodeGen = std::make_unique<_cl_codeGenerator>(cl_oBuildHost.get());
    cl_fBuildDriverYap();
    cl_fPrinterYap();
    connect(cl_oKonfig, &_cl_oTumKonfig::cl_sUyarMesaj, this, &_cl_editor::cl_fUyar);

    // The restore password a new project's header starts with (a setting).
    cl_oProjeKunyesi.cl_vGeriYuklemeSifresi = ProjectSettings::cl_fDefaultRestorePassword();
    cl_oProjeKunyesi.cl_vRevizyonNo = 0;
    cl_vLinkModu = 0;

    cl_oSimulationTimer = new QTimer(this);
    cl_oSimulationTimer->setInterval(10);
    connect(cl_oSimulationTimer, &QTimer::timeout, this, &_cl_editor::enginetimerok);
    cl_oMemToFileTimer = new QTimer(this);
    cl_oMemToFileTimer->setSingleShot(true);
    cl_oMemToFileTimer->setInterval(2000);
    connect(cl_oMemToFileTimer, &QTimer::timeout, this, &_cl_editor::memToFileDelayOK);
    cl_oFileToMemTimer = new QTimer(this);
    cl_oFileToMemTimer->setSingleShot(true);
    cl_oFileToMemTimer->setInterval(100);
    connect(cl_oFileToMemTimer, &QTimer::timeout, this, &_cl_editor::FileToMemDelayOK);
    cl_oPLCLinkDelayTimer = new QTimer(this);
    cl_oPLCLinkDelayTimer->setSingleShot(true);
    cl_oPLCLinkDelayTimer->setInterval(4000);
    connect(cl_oPLCLinkDelayTimer, &QTimer::timeout, this, &_cl_editor::plclinkdelayok);
    cl_vAktifEditor = true;

    cl_fInitEditorResources();
    cl_vCheckedPixmap = loadedOr(QStringLiteral(":/checkbox/newicons/checked.png"), true);
    cl_vUncheckedPixmap = loadedOr(QStringLiteral(":/checkbox/newicons/unchecked.png"), false);

    // The find and error list: its requests come here, its clicks open places.
    cl_oFindList = new _cl_findlist(cl_vOperandManager);
    connect(cl_oFindList, &_cl_findlist::cl_fKomutListesiYap, this, &_cl_editor::cl_fKomutListesiYap);
    connect(cl_oFindList, &_cl_findlist::cl_fScrollYap, this, &_cl_editor::cl_fLadderScrolYap);
    connect(cl_oFindList, &_cl_findlist::cl_sObjectPropertyAc, this, &_cl_editor::cl_fObjectPropertyAc);
    connect(cl_oFindList, &_cl_findlist::cl_sCCodeAc, this, &_cl_editor::cl_fCCodeLayerAc);
    connect(cl_oFindList, &_cl_findlist::cl_sHMIOBjectSec, this, &_cl_editor::cl_fHMIEkranObjeAc);
    connect(cl_oFindList, &_cl_findlist::cl_sScadaServerAc, this, &_cl_editor::cl_fScadaServerAc);
    connect(cl_oFindList, &_cl_findlist::cl_sScadaServerAlaniAc, this, &_cl_editor::cl_fScadaServerAlaniAc);
    connect(cl_oFindList, &_cl_findlist::cl_sMesajSayfasiAc, this, &_cl_editor::cl_fMesajSayfasiAc);
    connect(cl_oFindList, &_cl_findlist::cl_sLogHucresiAc, this, &_cl_editor::cl_fLogHucresiAc);
    connect(cl_oFindList, &_cl_findlist::cl_sPidHucresiAc, this, &_cl_editor::cl_fPidHucresiAc);
    connect(cl_oFindList, &_cl_findlist::cl_sOperandHucresiAc, this, &_cl_editor::cl_fOperandHucresiAc);
    connect(cl_oFindList, &_cl_findlist::cl_sKumeHucresiAc, this, &_cl_editor::cl_fKumeHucresiAc);
    connect(cl_oFindList, &_cl_findlist::cl_fKomutListesiDegistir, this, &_cl_editor::cl_fKomutDegistir);
    connect(cl_oFindList, &_cl_findlist::cl_fSigCompile, this, &_cl_editor::cl_fSlotCompileProject);
    connect(cl_oFindList, &_cl_findlist::cl_fSigListeTemizle, this,
            &_cl_editor::cl_fSlotOperandisaretFlagClear);

    // All editors of the program, and the simulator, share this memory.
    if (cl_oSimulatorMemory.cl_fAttach(cl_cSimulatorMemoryName, cl_cSimulatorMemorySize))
        cl_vSimulatorMemory = cl_oSimulatorMemory.cl_fData();
    else
        qCDebug(cl_vEditorLog).noquote() << "shared problem1" << cl_oSimulatorMemory.cl_fError();

    cl_vDegisiklikVar = false;
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &_cl_editor::customContextMenuRequested, this, &_cl_editor::cl_fPopUpGoster);

    cl_oSimBlock.cl_fSetBlock(cl_vSimulatorMemory, cl_vSimulatorMemory ? cl_cSimulatorMemorySize : 0);
    cl_oPlcInfo = new _cl_plcinfo();
    connect(this, &_cl_editor::cl_sStatusLog, cl_oPlcInfo.data(), &_cl_plcinfo::cl_fLogMessage);
    // The web value server comes with the project's first web page
    // (cl_fUpdateValueServer).

    // The watch tables keep their own block.
    cl_oWatchPanel = new _cl_oprwatch_tablo(cl_vOperandManager);
    cl_vWatchBlock = std::make_unique<_cl_watchTablesSection>(cl_oWatchPanel);
    // The data-logging page and the operand groups keep their own blocks.
    cl_oLogTab = new _cl_logtab(cl_vOperandManager);
    cl_oKumeWidget = new _cl_kume_widget(cl_vOperandManager);
    cl_vLogBlock = std::make_unique<_cl_dataLogSection>(cl_oLogTab);
    cl_vGroupBlock = std::make_unique<_cl_operandGroupsSection>(cl_oKumeWidget);
    // The PID blocks: their panel keeps their block and asks the project
    // about the operands it deletes.
    cl_oPidPanel = new _cl_pid_main_widget(cl_vOperandManager);
    cl_vPidBlock = std::make_unique<_cl_pidPanelSection>(cl_oPidPanel);
    connect(cl_oPidPanel, &_cl_pid_main_widget::cl_sOperandSilinecek, this,
            &_cl_editor::cl_fOperandSilinecek);
    connect(cl_oPidPanel, &_cl_pid_main_widget::cl_fLinkButonPressed, this, &_cl_editor::cl_fLinkClicked);
    connect(cl_oPidPanel, &_cl_pid_main_widget::cl_sOperandKonfigdeVarmi, this,
            &_cl_editor::cl_fOperandKonfigdeVarmi);
    // The PID commands offer the blocks there are, not those of the last save.
    connect(cl_oPidPanel, &_cl_pid_main_widget::cl_sBlocksChanged, this, &_cl_editor::cl_fUpdatePIDComboList);
    connect(cl_oKumeWidget, &_cl_kume_widget::cl_sDegisiklikvar, this, &_cl_editor::cl_fDegisikikOldu);
    connect(cl_oLogTab, &_cl_logtab::cl_sDegisiklikVar, this, &_cl_editor::cl_fDegisikikOldu);
    connect(cl_oKumeWidget, &_cl_kume_widget::cl_sUyar, this, &_cl_editor::cl_fUyarSlot);
    // The notification messages keep their own block; a change of their
    // pages refreshes what the message command offers (and its code).
    cl_oMesajWidget = new _cl_mesaj_ana_widget(cl_vOperandManager);
    cl_vMessageBlock = std::make_unique<_cl_messagePanelSection>(cl_oMesajWidget);
    connect(cl_oMesajWidget, &_cl_mesaj_ana_widget::cl_sUyar, this, &_cl_editor::cl_fUyarSlot);
    connect(cl_oMesajWidget, &_cl_mesaj_ana_widget::cl_sDegisiklikVar, this,
            &_cl_editor::cl_fUpdateMesajComboNames);
    connect(cl_oMesajWidget, &_cl_mesaj_ana_widget::cl_sPageAdDegisti, this, &_cl_editor::cl_fMesajAdDegisti);
    connect(cl_oMesajWidget, &_cl_mesaj_ana_widget::cl_sMesajSilindi, this, &_cl_editor::cl_fMesajSilindi);
    cl_oOprTablo = new _cl_OprTabloWidget(cl_vOperandManager);
    connect(cl_oOprTablo, &_cl_OprTabloWidget::cl_sModulAdlarUpdate, cl_oKonfig,
            &_cl_oTumKonfig::cl_fOpernadisimlerUpdate);
    cl_oParametre = new _cl_parametrewidget(cl_vOperandManager);
    cl_oLmdGrid = new _cl_lmdgrid(cl_vOperandManager, cl_oGlobalEnv->cl_fDataTypeNames());
    // What the operand pages ask of the project and report into its lists.
    connect(cl_oLmdGrid, &_cl_lmdgrid::cl_fOperandSilinecek, this, &_cl_editor::cl_fOperandSilinecek);
    connect(cl_oOprTablo, &_cl_OprTabloWidget::cl_fOperandSilinecek, this, &_cl_editor::cl_fOperandSilinecek);
    connect(cl_oOprTablo, &_cl_OprTabloWidget::cl_fStartLink, this, &_cl_editor::cl_fOperandListStartLink);
    connect(cl_oOprTablo, &_cl_OprTabloWidget::cl_fStopLink, this, &_cl_editor::cl_fOperandListStopLink);
    connect(cl_oOprTablo, &_cl_OprTabloWidget::cl_fOperandWatchEkle, this, &_cl_editor::cl_fOperandTransfer);
    connect(cl_oOprTablo, &_cl_OprTabloWidget::cl_sErrorListeyeEkle, cl_oFindList,
            &_cl_findlist::cl_fErrorTextEkle);
    connect(cl_oOprTablo, &_cl_OprTabloWidget::cl_sClearFindList, cl_oFindList,
            &_cl_findlist::cl_fClearitems);
    connect(cl_oOprTablo, &_cl_OprTabloWidget::cl_sShowErrorList, this, &_cl_editor::cl_fHatalarTabAc);
    connect(cl_oKumeWidget, &_cl_kume_widget::cl_sKumeAdDegisti, this, &_cl_editor::cl_fKumeAdDegisti);
    connect(cl_oKumeWidget, &_cl_kume_widget::cl_sKumeSilindi, this, &_cl_editor::cl_fKumeSilindi);
    connect(cl_oKumeWidget, &_cl_kume_widget::cl_fOperandWatchEkle, cl_oWatchPanel,
            &_cl_oprwatch_tablo::cl_fAktifTabloyaOperandEkle);
    cl_fSetWatchTablesSection(nullptr);
    cl_fSetPidSection(nullptr);
    cl_fSetDataLogSection(nullptr);
    cl_fSetGroupSection(nullptr);
    cl_fSetMessageSection(nullptr);

    cl_oAutoSaveTimer = new QTimer(this);
    connect(cl_oAutoSaveTimer, &QTimer::timeout, this, &_cl_editor::cl_fAutoSaveProject);
    cl_oAutoSaveTimer->start(5000);

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (!cl_oGlobalEnv->cl_vLockPicture)
        cl_oGlobalEnv->cl_vLockPicture = new QPixmap(QStringLiteral(":/operandform/images/lock32.png"));
    cl_vEkranOlcegi = transform().m11();

    cl_oKomutPaleti = new _cl_komutpaleti(this);
    connect(cl_oKomutPaleti, &_cl_komutpaleti::cl_sButonClicked, this, &_cl_editor::cl_fShortButonCutClicked);
    // Its first place leaves the cursor's cell free, and the room the
    // operand pop-ups of the first rung's first commands open in (right of
    // their command, as wide as a pop-up): a new project starts there.
    cl_oKomutPaleti->cl_vKeepClear = [this] {
        // The palette may take its place before the page is shown: the
        // pop-ups' room is known from the view alone.
        const double zoom = transform().m11();
        const QPoint rail = mapFromScene(QPointF(0, 0));
        // A pop-up is about four cells wide, right of its command.
        const int popupsRight = rail.x() + int(6 * _cl_layer::cl_cColumnPitch * zoom) + 6;
        const int popupsBottom = rail.y() + int(2 * _cl_layer::cl_cRowPitch * zoom);
        QRect clear(QPoint(0, 0), QPoint(popupsRight, popupsBottom));
        if (cl_oAktifLayer && cl_oAktifLayer->cl_vCursor)
            clear |= mapFromScene(cl_oAktifLayer->cl_vCursor->sceneBoundingRect()).boundingRect();
        return QRect(viewport()->mapToGlobal(clear.topLeft()), clear.size());
    };

    cl_oKomutPaleti->cl_vFirstRung = [this] {
        if (!cl_oAktifLayer || cl_vCProgramAcik || cl_oAktifLayer->cl_vPageType >= _cl_layer::PageCProgram)
            return QRect();
        // The first rung reaches down to the label of the second, or is the
        // whole page's ladder when there is no second.
        double first = 0;
        double second = std::numeric_limits<double>::max();
        const QVector<_cl_labelRow> labels = cl_oAktifLayer->cl_fLabelRows();
        if (!labels.isEmpty()) {
            first = labels.first().cl_vY;
            for (const _cl_labelRow &label : labels)
                first = qMin(first, label.cl_vY);
            for (const _cl_labelRow &label : labels)
                if (label.cl_vY > first)
                    second = qMin(second, label.cl_vY);
        }
        QRectF rung;
        const QRectF page = cl_oAktifLayer->sceneRect();
        const QRectF band(page.left(), page.top(), page.width(), qMin(second, page.bottom()) - page.top());
        for (QGraphicsItem *item : cl_oAktifLayer->items(band, Qt::IntersectsItemBoundingRect)) {
            const QRectF at = item->sceneBoundingRect();
            if (item->isVisible() && qobject_cast<_cl_object *>(item->toGraphicsObject()) &&
                at.top() < second)
                rung |= at;
        }
        if (rung.isEmpty())
            return QRect();
        const QRect shown = mapFromScene(rung).boundingRect() & viewport()->rect();
        return shown.isEmpty() ? QRect() : QRect(viewport()->mapToGlobal(shown.topLeft()), shown.size());
    };

    cl_vSaveAsQuestion = [this](const QString &folder) {
        // The question before a file is replaced is the one check's, asked
        // once, in the dialog.
        return _cl_saveFileDialog::cl_fAsk(
            this, tr("Farklı kaydet"), folder, tr("KYB PLC dosyaları (*.zpr)"),
            [this](const QString &file) { return cl_fSaveAsDialogNote(file); },
            [this](const QString &file) { return cl_fSaveAsRefusal(file); },
            [this](const QString &reason) {
                // The box goes once answered; the project's log keeps why
                // that name was not saved.
                if (_cl_plcinfo *panel = cl_fStatusPanel())
                    panel->cl_fLogOutcome(tr("Farklı kaydet reddedildi: %1").arg(reason));
            });
    };

    cl_fSetDefaultSubProgramQuestions();
    cl_fSetDefaultValueFileQuestion();

    // The property grid of page objects and of web and panel pages.
    cl_oPropertyGrid = new _cl_lmdproperty(cl_vOperandManager);
    cl_oPropertyGrid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A web object's address on the project's own controller is one of this
    // project's operands, as the web export reads it.
    cl_oPropertyGrid->cl_vOwnDevice = [this](const QString &device) {
        const QList<_cl_scadaDevice> &devices = cl_vOperandManager->cl_vScadaCihazlari;
        const int own = _cl_html_composer::cl_fOwnDeviceOf(devices, cl_oProjeKunyesi.cl_vBagliCihaz);
        return own >= 0 && own < devices.size() && devices.at(own).cl_vName == device;
    };

    cl_oIcerik = new _cl_editorContent;
    cl_oIcerik->cl_fSetContentWidget(this, false);
}

_cl_editor::~_cl_editor()
{
    cl_vAliveMarker = 0;
    // A download closed with its project before it reached the controller
    // leaves the controller free.
    cl_fGiveBackController();
    // The controller's console link is the device's, not the project's: a
    // card of the start page may be using it (an upload onto this very
    // project closes the tab first), so it outlives the editor. The tab's
    // close has stopped the polling for this project's operands.
    // The simulator goes with the editor, without a report of its end.
    cl_oPipeline->cl_fCloseSimulatorQuietly();
    delete cl_oKonfig;
    cl_oKonfig = nullptr;
    delete cl_oLogTab;
    cl_oLogTab = nullptr;
    delete cl_oPidPanel;
    cl_oPidPanel = nullptr;
    delete cl_oKumeWidget;
    cl_oKumeWidget = nullptr;
    delete cl_oMesajWidget;
    cl_oMesajWidget = nullptr;
    delete cl_oOprTablo;
    cl_oOprTablo = nullptr;
    delete cl_oParametre;
    cl_oParametre = nullptr;
    delete cl_oLmdGrid;
    cl_oLmdGrid = nullptr;
    delete cl_oWatchPanel;
    cl_oWatchPanel = nullptr;
    // Pages call their host until their destructors have run.
    setScene(nullptr);
    cl_fDeletePages();
    delete cl_oCKodEditor;

    // The content area (inside the toolbar once that is built) goes with the
    // editor unless a window placed it, or it is the one taking the editor
    // with it.
    if (cl_oIcerik && !cl_oIcerik->cl_fClosing()) {
        cl_oIcerik->cl_fRelease(this);
        if (cl_oUstPanel && !cl_oUstPanel->parent())
            delete cl_oUstPanel; // with the content area; a window it shows comes back loose
        else if (!cl_oIcerik->parent())
            delete cl_oIcerik;
    }
    // Windows and panels no other window has taken go with the editor.
    cl_fReleaseToolWindows();
    if (cl_oAltProgramPenceresi && !cl_oAltProgramPenceresi->parent())
        delete cl_oAltProgramPenceresi;
    if (cl_oKomutKutusu && !cl_oKomutKutusu->parent())
        delete cl_oKomutKutusu;
    if (cl_oFindList && !cl_oFindList->parent())
        delete cl_oFindList;
    if (cl_oPropertyGrid && !cl_oPropertyGrid->parent())
        delete cl_oPropertyGrid;
    if (cl_oPlcInfo && !cl_oPlcInfo->parent())
        delete cl_oPlcInfo;
    cl_oCalismaCercevesi = nullptr;
    cl_oSlideAnimation = nullptr;
}

QWidget *_cl_editor::cl_fContentArea() const
{
    if (cl_oUstPanel)
        return cl_oUstPanel;
    return cl_oIcerik;
}

_cl_errorList *_cl_editor::cl_fErrorList() const
{
    return cl_oFindList;
}

void _cl_editor::cl_fSetClock(_cl_editorClock *clock)
{
    cl_vClock = clock ? clock : cl_vRealClock.get();
}

void _cl_editor::cl_fWaitMs(int ms)
{
    QPointer<_cl_editor> alive(this);
    QEventLoop loop;
    ++cl_vWaitDepth;
    cl_vBekle = true;
    cl_vClock->cl_fAfter(ms, &loop, [&loop] { loop.quit(); });
    loop.exec(QEventLoop::AllEvents);
    if (!alive)
        return; // the editor went away while it waited
    --cl_vWaitDepth;
    cl_vBekle = cl_vWaitDepth > 0;
}

void _cl_editor::cl_fClearLayers(int)
{
    cl_fOperandlariTemizle();
    setScene(nullptr);
    cl_fDeletePages();
    cl_fKomutKutuphanesiAyarOku();
    cl_fKomutKutusuYap();
    cl_fPencereleriYap();
    const int cpu = cl_oKonfig->cl_fCPUTipKodu();
    cl_fFillPageTypeCombo(cpu >= 1 && cpu <= 6 ? 1 : cpu);
    cl_fProjeListesiniFiltrele();
    cl_fToolBarYap();
    cl_fClearStatusTexts();
}

void _cl_editor::cl_fDeletePages()
{
    if (cl_oCKodEditor && cl_oIcerik && cl_oIcerik->cl_fContentWidget() == cl_oCKodEditor)
        cl_oIcerik->cl_fSetContentWidget(this, false);
    cl_oAktifLayer = nullptr;
    qDeleteAll(cl_vProjeOgeleri);
    cl_vProjeOgeleri.clear();
    qDeleteAll(cl_vCProgramListesi);
    cl_vCProgramListesi.clear();
    const QList<_cl_layer *> pages = cl_oLayerList;
    cl_oLayerList.clear();
    qDeleteAll(pages);
    cl_fUpdateValueServer();
    if (cl_oAgacModeli)
        cl_oAgacModeli->removeRows(0, cl_oAgacModeli->rowCount());
}

void _cl_editor::cl_fAutoSaveProject()
{
    // The project is never saved automatically; the timer only runs.
}

QPixmap _cl_editor::cl_fCheckBoxPixmap(bool checked) const
{
    return checked ? cl_vCheckedPixmap : cl_vUncheckedPixmap;
}

} // namespace lumera
