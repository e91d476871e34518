// The small slots and services of the editor window: the warning relay, the
// changed flag, shortcuts, editing forwards, button groups, the help viewer,
// the active/inactive switch, style setters, the small-window slide, the
// linked device and the view events.
#include "ladder/editor/editor.h"

#include "core/bannerkind.h"
#include "core/globalenv.h"
#include "core/helpfile.h"
#include "core/logcategories.h"
#include "core/operandmanager.h"
#include "hardware/otumkonfig.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "ladder/editor/editorbuton.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/idlepagebuilder.h"
#include "ladder/editor/komutpaleti.h"
#include "ladder/editor/plconlinebuttons.h"
#include "ladder/editor/plcrunframe.h"
#include "ladder/editor/statuslink.h"
#include "ladder/scene/forcemenu.h"
#include "ladder/scene/layer.h"
#include "link/deviceobject.h"
#include "platform/stylesheetapply.h"
#include "tables/oprtablowidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QDebug>
#include <QEasingCurve>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QStackedWidget>
#include <QWheelEvent>

namespace lumera {

void _cl_editor::cl_fUyarSlot(QString mesaj)
{
    emit cl_fUyar(mesaj, 1);
}

void _cl_editor::cl_fCCodeEditorEdited()
{
    cl_vDegisiklikVar = true;
}

void _cl_editor::cl_fDegisikikOldu()
{
    cl_vDegisiklikVar = true;
}

void _cl_editor::cl_fSlotOperandisaretFlagClear()
{
    cl_vBulIsaretli = false;
}

void _cl_editor::cl_fShortCutClicked()
{
    // A favourite's window shortcut carries its command index as its
    // what's-this text.
    if (auto *shortcut = qobject_cast<QObject *>(sender())) {
        bool ok = false;
        const int index = shortcut->property("whatsThis").toString().toInt(&ok, 10);
        if (ok)
            cl_fShortButonCutClicked(index);
    }
}

void _cl_editor::cl_fShortButonCutClicked(int komutindex)
{
    if (!cl_oAktifLayer)
        return;
    const int type = cl_oAktifLayer->cl_vPageType;
    if (type == _cl_layer::PageMain || type == _cl_layer::PagePowerOn || type == _cl_layer::PageSubProgram)
        cl_fKomutButonClick(komutindex);
}

void _cl_editor::cl_fKomutButonClick(int komindex)
{
    if (cl_vLinkModu != 0) {
        emit cl_fUyar(tr("Link modunda komut ekleyemezsiniz!"), 1);
        return;
    }
    if (cl_vCProgramAcik) {
        emit cl_fUyar(tr("Bu ekranda ladder komutu ekleyemezsiniz!"), 1);
        return;
    }
    if (!cl_oAktifLayer)
        return;
    cl_oAktifLayer->cl_fAddCommand(komindex);
    // The floating palette never asks for the keyboard, but a desktop may
    // have made it the active window: the page takes the keys again, as
    // after a command chosen in the list.
    if (!window()->isActiveWindow())
        window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void _cl_editor::cl_fButonPressed(int butonindex)
{
    qCDebug(cl_vEditorLog).noquote() << QStringLiteral("Ekle:") << butonindex;
}

void _cl_editor::cl_fBulTabAc()
{
    emit cl_sBulTabAC();
    if (cl_oFindList)
        cl_oFindList->cl_fBulSekmesiAc();
}

void _cl_editor::cl_fHatalarTabAc()
{
    emit cl_sHatalarTabAc();
    if (cl_oFindList)
        cl_oFindList->cl_fHatalarSekmesiAc();
}

// Editing forwards to the page shown; the page refuses in link mode itself.
void _cl_editor::cl_fSil()
{
    if (cl_oAktifLayer)
        cl_oAktifLayer->cl_fDeleteSelected();
}

void _cl_editor::cl_fSatrEkle()
{
    if (cl_oAktifLayer)
        cl_oAktifLayer->cl_fInsertRow();
}

void _cl_editor::cl_fSatrSil()
{
    if (cl_oAktifLayer)
        cl_oAktifLayer->cl_fDeleteRow();
}

void _cl_editor::cl_fBaslikEkle()
{
    if (cl_oAktifLayer)
        cl_oAktifLayer->cl_fAddLabel();
}

void _cl_editor::cl_fGeriAl()
{
    if (cl_oAktifLayer)
        cl_oAktifLayer->cl_fUndo();
}

void _cl_editor::cl_filerial()
{
    if (cl_oAktifLayer)
        cl_oAktifLayer->cl_fRedo();
}

void _cl_editor::cl_fKopyala()
{
    if (cl_oAktifLayer)
        cl_oAktifLayer->cl_fCopy();
}

void _cl_editor::cl_fKes()
{
    if (cl_oAktifLayer)
        cl_oAktifLayer->cl_fCut();
}

void _cl_editor::cl_fPaste()
{
    if (cl_oAktifLayer)
        cl_oAktifLayer->cl_fPaste();
}

namespace {

void focusRunButton(QWidget *button)
{
    if (button)
        button->setFocus(Qt::OtherFocusReason);
}

} // namespace

void _cl_editor::cl_cAnimasyonPencereKapat()
{
    if (cl_oCalismaCercevesi)
        cl_fSmallWindowSlideOut(cl_oCalismaCercevesi);
    focusRunButton(cl_oPLCCalisButonu);
}

void _cl_editor::cl_cfLinkKapat()
{
    if (cl_fDeviceObject(false)) {
        cl_fLinkModeOff();
        focusRunButton(cl_oPLCCalisButonu);
    }
}

void _cl_editor::cl_fkucukpencereopened()
{
    if (QPropertyAnimation *animation = cl_oSlideAnimation) {
        cl_oSlideAnimation = nullptr;
        animation->deleteLater();
    }
}

void _cl_editor::cl_fkucukpencereclose()
{
    cl_fkucukpencereopened();
}

void _cl_editor::cl_fkomutbolumsecildi(int bolumnoindex)
{
    if (cl_oKomutSayfalari)
        cl_oKomutSayfalari->setCurrentIndex(bolumnoindex);
}

void _cl_editor::cl_fDTagDataListePencereAcilacak()
{
    // The operand table page checks retention and Modbus against the CPU.
    cl_oOprTablo->cl_fSetCpuType(cl_oKonfig->cl_fCPUTipKodu());
    if (cl_fDeviceObject(false)) {
        cl_fLinkModeOff();
        focusRunButton(cl_oPLCCalisButonu);
    }
    cl_fLinkStop();
}

void _cl_editor::cl_fHelpClicked()
{
    QString told;
    const bool handedOver = _cl_helpFile::cl_fOpen(&told);
    emit cl_fUyar(told, handedOver ? cl_cBannerSuccess : cl_cBannerError);
}

namespace {

// The PLC buttons of the control frame and the toolbar, and the save buttons,
// by their tooltips.
const char *const kPlcButtons[] = {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Program yükle"),
                                   QT_TRANSLATE_NOOP("lumera::_cl_editor", "PLC program doğrula"),
                                   QT_TRANSLATE_NOOP("lumera::_cl_editor", "PLC Program çalış"),
                                   QT_TRANSLATE_NOOP("lumera::_cl_editor", "PLC Program dur"),
                                   QT_TRANSLATE_NOOP("lumera::_cl_editor", "Çevrimiçi bağlantı"),
                                   QT_TRANSLATE_NOOP("lumera::_cl_editor", "Bağlantıyı kes"),
                                   QT_TRANSLATE_NOOP("lumera::_cl_editor", "Hafıza<->Dosya")};
const char *const kSaveButtons[] = {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Kaydet"),
                                    QT_TRANSLATE_NOOP("lumera::_cl_editor", "Farklı kaydet"),
                                    QT_TRANSLATE_NOOP("lumera::_cl_editor", "Çevrimdışı simülasyon"),
                                    QT_TRANSLATE_NOOP("lumera::_cl_editor", "Etiket")};

template <size_t N> QStringList translated(const char *const (&texts)[N])
{
    QStringList result;
    for (const char *text : texts)
        result.append(_cl_editor::tr(text));
    return result;
}

} // namespace

void _cl_editor::cl_fSetToolVisible(const QString &tooltip, bool visible)
{
    for (const QPointer<QWidget> &window : qAsConst(cl_vToolWindows)) {
        if (!window)
            continue;
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->toolTip() == tooltip)
                button->setVisible(visible);
        }
    }
}

void _cl_editor::cl_fSetToolsEnabled(const QStringList &tooltips, bool enabled)
{
    for (const QPointer<QWidget> &window : qAsConst(cl_vToolWindows)) {
        if (!window)
            continue;
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (tooltips.contains(button->toolTip()))
                button->setEnabled(enabled);
        }
    }
}

void _cl_editor::cl_fsetEnablePLCButonlar()
{
    cl_vPLCButtonsOn = true;
    cl_fSetToolsEnabled(translated(kPlcButtons), true);
    cl_fUpdateMemoryFileButton();
}

void _cl_editor::cl_fsetDisablePLCButonlar()
{
    cl_vPLCButtonsOn = false;
    cl_fSetToolsEnabled(translated(kPlcButtons), false);
    // Without a controller that could take a program (none linked in the
    // project, one that no longer answers, a link that is closed) "Program
    // yükle" can start nothing; it stays pressable to say why.
    const _cl_DeviceObject *device = cl_fDeviceObject(true);
    if (!device || !device->cl_vConnected || device->cl_vCommStatus != 7)
        cl_fSetToolsEnabled({tr("Program yükle")}, true);
}

void _cl_editor::cl_fUpdateMemoryFileButton()
{
    // Its window reads the values from the project's controller and writes
    // them back: without one linked it would open on nothing and say nothing.
    cl_fSetToolsEnabled({tr("Hafıza<->Dosya")}, cl_vPLCButtonsOn && cl_fDeviceObject(false));
}

QString _cl_editor::cl_fMemoryFileButtonReason() const
{
    if (cl_oLinkDevice)
        return QString();
    return tr("Hafıza<->Dosya: Bu projeye bağlı PLC yok. Projenin \"Cihazlar\" sayfasında PLC kartında "
              "\"Bağlan\"a basınız.");
}

void _cl_editor::cl_fsetEnableSaveButonlar()
{
    cl_fSetToolsEnabled(translated(kSaveButtons), true);
}

void _cl_editor::cl_fsetDisableSaveButonlar()
{
    cl_fSetToolsEnabled(translated(kSaveButtons), false);
}

void _cl_editor::cl_fClearStatusTexts()
{
    cl_fStateLine(QString());
    if (cl_oStopEtiketi)
        cl_oStopEtiketi->setText(QStringLiteral(" "));
    cl_fsetDisablePLCButonlar();
}

void _cl_editor::cl_fRefreshOperandNames()
{
    // The names the Modbus lists, the C programs' completion and the operand
    // entry offer follow the operand table.
    cl_vOperandManager->cl_fSyncModbusNameList();
    if (cl_oCKodEditor) {
        QStringList words;
        for (const _cl_operandDataDeger *operand : cl_vOperandManager->cl_fUserOperands())
            words.append(operand->cl_vName);
        cl_oCKodEditor->cl_fSetWords(words);
    }
    cl_vOperandManager->cl_fRefreshCompleter();
}

void _cl_editor::updateflashmemList()
{
    cl_vHafizaIslemi = false;
    cl_fLinkModeOff();
    cl_vDegisiklikVar = true;
    cl_fRefreshOperandNames();
}

void _cl_editor::cl_fOperandTableOpening()
{
    // The operand table page checks retention and Modbus against the CPU.
    cl_oOprTablo->cl_fSetCpuType(cl_oKonfig->cl_fCPUTipKodu());
    // The offline simulation runs against this build's variable block, which
    // the table's edits may change: it stops, as before. The online link
    // goes on: the table reads the values of the rows it shows.
    if (cl_vLinkModu == 1)
        cl_fLinkStop();
}

void _cl_editor::cl_fOperandTableClosed()
{
    cl_vHafizaIslemi = false;
    cl_vDegisiklikVar = true;
    cl_fRefreshOperandNames();
}

void _cl_editor::testsill(QString mesaj)
{
    qCDebug(cl_vEditorLog).noquote() << mesaj;
}

void _cl_editor::cl_fShowCommandPalette(bool show)
{
    if (!cl_oKomutPaleti)
        return;
    if (!show) {
        cl_oKomutPaleti->cl_fGoster(false);
        return;
    }
    int type = -1;
    if (cl_vCProgramAcik)
        type = _cl_layer::PageCProgram;
    else if (cl_oAktifLayer)
        type = cl_oAktifLayer->cl_vPageType;
    cl_oKomutPaleti->cl_fLayerTipineGoreGoster(type);
}

void _cl_editor::cl_fPaletteClearOf(QWidget *shown, const QRect &where, bool holdsTheWindow)
{
    if (cl_oKomutPaleti)
        cl_oKomutPaleti->cl_fStepAsideFor(shown, where, holdsTheWindow);
}

QRect _cl_editor::cl_fPalettePlace() const
{
    return cl_oKomutPaleti ? cl_oKomutPaleti->cl_fOwnPlace() : QRect();
}

void _cl_editor::cl_fApplyButtonFonts()
{
    const int height = int(cl_oGlobalEnv->cl_fScaleX(10));
    const int icon = int(cl_oGlobalEnv->cl_fScaleX(8));
    for (_cl_EditorButon *button : qAsConst(cl_vKomutButonlari)) {
        button->setMinimumHeight(height);
        button->setMaximumHeight(height);
        button->setIconSize(QSize(icon, icon));
        QFont font = button->font();
        font.setPixelSize(15);
        font.setWeight(QFont::Normal);
        button->setFont(font);
    }
}

// ---- The linked device and the active tab ---------------------------------------

_cl_DeviceObject *_cl_editor::cl_fDeviceObject(bool needsTransport)
{
    _cl_DeviceObject *device = cl_oLinkDevice;
    if (!device)
        return nullptr;
    bool inMap = false;
    for (const _cl_DeviceObject *entry : qAsConst(cl_oDeviceMap)) {
        if (entry == device) {
            inMap = true;
            break;
        }
    }
    if (!inMap) {
        cl_oLinkDevice = nullptr;
        cl_oProjeKunyesi.cl_vBagliCihaz.clear();
        // Its card deleted, or discovery let it go: the project has no
        // controller any more, and its value workbooks nothing to work on.
        cl_fUpdateMemoryFileButton();
        return nullptr;
    }
    if (needsTransport && !device->cl_oTCPTelnet)
        return nullptr;
    return device;
}

void _cl_editor::cl_fReconnectLinkDevice()
{
    _cl_DeviceObject *device = cl_fDeviceObject(false);
    if (!device || !cl_vAktifEditor)
        return;
    // Only a lost link is made again, with the password it was made with: a
    // link in use (another project's download, a card's upload) keeps its
    // console, and no login goes out with a password the user never gave.
    device->cl_fRelink();
}

void _cl_editor::cl_fSetActiveEditor(bool active)
{
    cl_vAktifEditor = active;
    if (active) {
        cl_fReconnectLinkDevice();
        if (cl_oAktifLayer)
            cl_fShowCommandPalette(true);
        return;
    }
    if (cl_fDeviceObject(false)) {
        cl_fLinkModeOff();
        focusRunButton(cl_oPLCCalisButonu);
    }
    cl_fLinkStop();
    if (cl_oSimulatorProcess && cl_oSimulatorProcess->state() != QProcess::NotRunning)
        cl_oSimulatorProcess->close();
    cl_fSetLinkState(0);
    if (cl_oCKodEditor)
        cl_oCKodEditor->cl_fSetReadOnly(false);
    if (cl_oAktifLayer && cl_oAktifLayer->cl_vForceMenuProxy)
        cl_oAktifLayer->cl_vForceMenuProxy->hide();
    if (_cl_DeviceObject *device = cl_fDeviceObject(false)) {
        if (device->cl_vCommStatus == 3)
            cl_fPLCBaglantisiniKes();
    }
    cl_fShowCommandPalette(false);
}

// ---- Style setters ----------------------------------------------------------------

void _cl_editor::cl_fSetStyleDefault(const QString &style)
{
    if (cl_oKomutKutusu)
        cl_fApplyStyleSheet(cl_oKomutKutusu, cl_vDefaultStyle.isEmpty() ? style : cl_vDefaultStyle);
    if (!style.isEmpty())
        cl_vDefaultStyle = style;
}

void _cl_editor::cl_fSetStyleFrame(const QString &style)
{
    cl_vFrameStyle = style;
    cl_fApplyStyleSheet(cl_oAltProgramPenceresi, style);
}

void _cl_editor::cl_fSetStyleWidget(QWidget *widget, const QString &style)
{
    cl_fApplyStyleSheet(widget, style);
}

void _cl_editor::cl_fSetStyleLayer(const QString &style)
{
    // Kept for the overlay that a page shows in link mode.
    cl_vLayerStyle = style;
}

void _cl_editor::cl_fSetStylePalette(const QString &style)
{
    cl_vPaletteStyle = style;
    if (cl_oKomutPaleti)
        cl_oKomutPaleti->cl_fStilAyarla(style);
}

// ---- The small-window slide -----------------------------------------------------------

void _cl_editor::cl_fEndSlide()
{
    // A frame whose slide were cut short would stand part-way in sight: a
    // question taken away at a download's start would stay there, and the
    // next change of the area would bring it back to its corner.
    if (QPropertyAnimation *running = cl_oSlideAnimation)
        running->setCurrentTime(running->duration());
}

void _cl_editor::cl_fSmallWindowSlideOut(QWidget *widget)
{
    if (!widget)
        return;
    cl_fEndSlide();
    const QPoint rest = cl_fFrameRest(widget);
    widget->move(rest);
    auto *animation = new QPropertyAnimation(widget, "pos", this);
    animation->setDuration(500);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(rest);
    // Out past the right edge of the view.
    animation->setEndValue(QPoint(widget->parentWidget() ? widget->parentWidget()->width() : rest.x(), rest.y()));
    connect(animation, &QPropertyAnimation::finished, this, &_cl_editor::cl_fkucukpencereclose);
    // Out of sight it stands in nobody's way: the favourites palette, which
    // stood aside for its resting place, comes back. It is hidden there, so
    // that an area grown past its place never takes it for a frame in sight.
    connect(animation, &QPropertyAnimation::finished, this, [this, frame = QPointer<QWidget>(widget)] {
        if (frame)
            frame->hide();
        cl_fPaletteClearOf(frame, QRect());
    });
    cl_oSlideAnimation = animation;
    animation->start();
}

void _cl_editor::cl_fSmallWindowSlideIn(QWidget *widget)
{
    if (!widget)
        return;
    const QPoint rest = cl_fFrameRest(widget);
    // The frame already on its way in goes on; any other slide ends first.
    if (cl_oSlideAnimation && cl_oSlideAnimation->targetObject() == widget &&
        cl_oSlideAnimation->endValue().toPoint() == rest)
        return;
    cl_fEndSlide();
    const QPoint outside(widget->parentWidget() ? widget->parentWidget()->width() : rest.x(), rest.y());
    widget->move(outside);
    widget->show();
    auto *animation = new QPropertyAnimation(widget, "pos", this);
    animation->setDuration(500);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(outside);
    animation->setEndValue(rest);
    animation->setProperty(cl_cSlidingIn, true);
    connect(animation, &QPropertyAnimation::finished, this, &_cl_editor::cl_fkucukpencereopened);
    cl_oSlideAnimation = animation;
    animation->start();
}

// ---- View events ---------------------------------------------------------------------

void _cl_editor::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // The page's scroll bars may have come or gone: a frame in sight keeps its corner.
    cl_fKeepFramesInCorner();
    emit cl_fEditorShowed();
    // The property grid is not fitted here: it fills the tab it is shown in
    // through its own layout, whatever width the view has. Fitted to its
    // parent while it waits outside the tabs (no parent, or one not laid out
    // yet), it kept a sliver of a width once shown.
}

void _cl_editor::cl_fBuildShownPage()
{
    if (cl_oAktifLayer)
        cl_oAktifLayer->cl_fEnsureBuilt();
    if (auto *page = qobject_cast<_cl_layer *>(scene()))
        page->cl_fEnsureBuilt();
}

void _cl_editor::showEvent(QShowEvent *event)
{
    // The shown page gets its items before anything of it is painted.
    cl_fBuildShownPage();
    // The graphics view centres itself on the scene point that was its
    // centre before, by its transformation anchor; a view that was given
    // another width while hidden (a new project's tab behind its
    // configuration window) would open scrolled sideways, the rail and the
    // rung numbers out of sight. The page keeps its top left corner instead.
    const ViewportAnchor anchor = transformationAnchor();
    setTransformationAnchor(NoAnchor);
    QGraphicsView::showEvent(event);
    setTransformationAnchor(anchor);
}

void _cl_editor::paintEvent(QPaintEvent *event)
{
    cl_fBuildShownPage();
    QGraphicsView::paintEvent(event);
    if (cl_vIdleBuildAfterPaint && cl_oIdlePageBuilder) {
        cl_vIdleBuildAfterPaint = false;
        cl_oIdlePageBuilder->cl_fStart();
    }
}

void _cl_editor::cl_fBuildKeptPagesWhenIdle()
{
    if (!cl_oIdlePageBuilder)
        cl_oIdlePageBuilder = new _cl_idlePageBuilder([this] { return cl_oLayerList; }, this);
    cl_vIdleBuildAfterPaint = true;
    viewport()->update();
}

void _cl_editor::wheelEvent(QWheelEvent *event)
{
    // The wheel scrolls, never zooms; it is dropped while the page's operand
    // entry pop-up is open.
    if (cl_oAktifLayer && cl_oAktifLayer->cl_vAdresForm && cl_oAktifLayer->cl_vAdresForm->isVisible()) {
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

} // namespace lumera
