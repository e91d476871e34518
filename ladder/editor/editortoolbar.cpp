// The toolbar of the editor: a row of icon buttons above the page view, some
// with a window that slides out under them, and the one dispatcher that runs
// a button's action by the button's tooltip.
#include "ladder/editor/editor.h"

#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtoppanel.h"
#include "build/buildpipeline.h"
#include "core/globalenv.h"
#include "ladder/editor/editorcontent.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/komutpaleti.h"
#include "ladder/scene/layer.h"
#include "platform/removabledrives.h"

#include <QComboBox>
#include <QFrame>
#include <QGraphicsView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>

namespace lumera {

namespace {

// A disabled button takes no click: pointed at, it says why it waits
// (when there is a reason to tell) instead of only its name.
class WaitingReason : public QObject
{
public:
    // The button is also the parent, so the filter is destroyed together with the button and the
    // caller keeps no pointer to it. The reason is a function rather than a text, so it is worked
    // out afresh each time the mouse rests on the button.
    WaitingReason(QWidget *button, std::function<QString()> reason)
        : QObject(button), cl_vReason(std::move(reason))
    {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter is installed only on the widget handed to the constructor, so the watched
        // object is that widget and the static cast holds.
        auto *button = static_cast<QWidget *>(watched);
        // Returning false lets the event go on to the button, which then shows its ordinary
        // tooltip. That is the path for an enabled button and for events of other types.
        if (event->type() != QEvent::ToolTip || button->isEnabled())
            return false;
        const QString reason = cl_vReason();
        if (reason.isEmpty())
            return false;
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), reason, button);
        // Returning true stops the event here. Otherwise the button would answer the same event
        // with its own tooltip and replace the reason.
        return true;
    }

private:
    std::function<QString()> cl_vReason;
};

// One entry of the static button table. The window is a pointer to a member, because the table is
// shared while the windows belong to an editor object; cl_fToolBarYap resolves it with
// this->*row.window.
struct ToolButtonRow
{
    // The untranslated text. Its translation becomes the tooltip and also the key under which
    // cl_fToolButtonClicked finds the action, so the same source text must stand in
    // cl_fToolActionsYap, letter for letter.
    const char *text;
    const char *icon;
    double width;
    QPointer<QFrame> _cl_editor::*window; // null: no window
    // True puts the button into cl_vAracButonlari under its tooltip. A button with false, such as
    // "Kopyala", is shown in the row but cannot be looked up in that map later.
    bool kept;
};

// The buttons in the order they stand, with the window each slides out.
const ToolButtonRow kToolButtons[] = {
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Alt program"), ":/checkbox/widgetimajlar/arrow-down.png", 45,
     &_cl_editor::cl_oAltProgramPenceresi, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Cihaz"), ":/newicons/newicons/offline.png", 10,
     &_cl_editor::cl_oPLCPenceresi, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Kopyala"), ":/laddericons/editorladder/Copy v2_32x32.png", 10,
     nullptr, false},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Yapıştır"), ":/laddericons/editorladder/Paste_32x32.png", 10,
     nullptr, false},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Kes"), ":/laddericons/editorladder/Cut_32x32.png", 10, nullptr,
     false},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Sil"), ":/laddericons/editorladder/Delete_32x32.png", 10,
     nullptr, false},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Geri Al"), ":/laddericons/editorladder/Undo_32x32.png", 10,
     nullptr, false},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "İleri Al"), ":/laddericons/editorladder/Redo_32x32.png", 10,
     nullptr, false},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Yazdır"), ":/laddericons/editorladder/Print_32x32.png", 10,
     &_cl_editor::cl_oYazdirPenceresi, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "USB Download"),
     ":/new/prefix1/images/1367261954_usbpendrive_unmount.png", 10, &_cl_editor::cl_oUSBPenceresi, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Etiket"), ":/laddericons/editorladder/Information_32x32.png",
     10, nullptr, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Kaydet"), ":/laddericons/editorladder/save1.png", 10, nullptr,
     true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Farklı kaydet"), ":/laddericons/editorladder/saveas1.png", 10,
     nullptr, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Çevrimdışı simülasyon"),
     ":/laddericons/laddermenuikonlar/data_monitor_animated.gif", 10, nullptr, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Yakınlaştır"), ":/new/prefix1/images/1366202216_Zoom In.png",
     10, nullptr, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Uzaklaştır"), ":/new/prefix1/images/1366202155_Zoom Out.png",
     10, nullptr, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "1:1 Ölçü"), ":/new/prefix1/images/1366202369_Search.png", 10,
     nullptr, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Çevrimiçi bağlantı"), ":/animated/animatedicons/linkxcf.gif",
     10, nullptr, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Hizala"), ":/distro/alignment/if_align-left_2628466.png", 10,
     &_cl_editor::cl_oHizalaPenceresi, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Sırala"), ":/distro/alignment/bringtofront.png", 10,
     &_cl_editor::cl_oSiralaPenceresi, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Hafıza<->Dosya"), ":/layericons/editorladder/anaicon.png", 10,
     &_cl_editor::cl_oHafizaPenceresi, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Derlenmiş dosya üret"),
     ":/new/prefix1/plcimages/binary-code.png", 10, nullptr, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Satır ekle"), ":/new/prefix1/images/1361274716_onebit_31.png",
     10, nullptr, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Satır sil"), ":/new/prefix1/images/1361274747_edit_remove.png",
     10, nullptr, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Dağıt"), ":/distro/alignment/distro_hor_centerpdn.png", 10,
     &_cl_editor::cl_oDagitPenceresi, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "HTML"), ":/icons/images/upgrade.png", 10, nullptr, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "HTMLServer"), ":/new/prefix1/images/server.png", 10, nullptr,
     true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "QML"), ":/new/prefix1/images/qml.png", 10, nullptr, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Sık kullanılan komutlar"),
     ":/editorikons/images/1391087737_list.png", 10, nullptr, false},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Alt programı dışa aktar"), ":/new/prefix1/images/export.png",
     10, nullptr, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Yeni bir alt program içe aktar"),
     ":/new/prefix1/images/import.png", 10, nullptr, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Alt programı şifre ile kilitle"),
     ":/new/prefix1/images/unlocked.png", 10, nullptr, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Alt program şifre kilidini aç"),
     ":/new/prefix1/images/locked.png", 10, nullptr, true},
    {QT_TRANSLATE_NOOP("lumera::_cl_editor", "Yardım"), ":/new/prefix1/images/help.png", 10, nullptr, false},
};

// Decides how the favourites button opens its palette. The hardware failure page is not among
// these types, so it is treated there like a web page or a C program.
bool isLadderPageType(int type)
{
    return type == _cl_layer::PageMain || type == _cl_layer::PagePowerOn || type == _cl_layer::PageSubProgram;
}

} // namespace

// Builds the whole row from kToolButtons and replaces a former one. The windows named in the table
// have to exist before this runs: a member that is still null is passed on as no window, and the
// button gets no slide-out.
void _cl_editor::cl_fToolBarYap()
{
    if (cl_oUstPanel) {
        // The content area (with this view) outlives the old row.
        if (cl_oIcerik)
            cl_oIcerik->setParent(nullptr);
        // The content area was taken out of the panel just above, because deleting a QWidget
        // deletes its children too.
        delete cl_oUstPanel;
    }
    auto *panel = new _cl_frmtoppanel;
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    cl_oUstPanel = panel;
    if (cl_oIcerik && cl_oIcerik->cl_fContentWidget() != this)
        cl_oIcerik->cl_fSetContentWidget(this, false);
    // The content area shows this view again, so no C editor is on show. Other methods test this
    // pointer to learn whether there is editor text to read.
    cl_oCKodEditor = nullptr;
    panel->cl_fSetContentWidget(cl_oIcerik, true);
    panel->cl_fSetScale(cl_oGlobalEnv->cl_fScaleX(1.0), cl_oGlobalEnv->cl_fScaleY(1.0));
    // One connection serves the whole row: the panel reports the clicked item, and the slot picks
    // the action by its tooltip.
    connect(panel, &_cl_frmtoppanel::clickedbuton, this, &_cl_editor::cl_fToolButtonClicked);

    // The entries belong to the former row, so the map is emptied before the loop fills it with
    // the new items.
    cl_vAracButonlari.clear();
    for (const ToolButtonRow &row : kToolButtons) {
        const QString tooltip = tr(row.text);
        QWidget *window = row.window ? (this->*row.window).data() : nullptr;
        _butonformitem *item =
            panel->cl_fButonEkle(QString(), tooltip, QString::fromUtf8(row.icon), row.width, window, 0, 0);
        if (row.kept)
            cl_vAracButonlari.insert(tooltip, item);
        // Remembered so that cl_fSetPageButtonText can write the name of the open page on this
        // button.
        if (row.window == &_cl_editor::cl_oAltProgramPenceresi)
            cl_oSayfaButonu = item;
        if (row.window == &_cl_editor::cl_oPLCPenceresi)
            connect(item, &_butonformitem::pencereacilacak, this, &_cl_editor::cl_fPLCButonFrameAcilacak);
        if (row.window == &_cl_editor::cl_oHafizaPenceresi && item->cl_oButon)
            new WaitingReason(item->cl_oButon, [this] { return cl_fMemoryFileButtonReason(); });
        // A window of the row stands over the top of the page while it is
        // out: the favourites palette keeps clear of it (of the PLC window's
        // buttons, say) until it has gone back up.
        if (window)
            connect(item, &_butonformitem::pencereacilacak, this,
                    [this, shown = QPointer<QWidget>(window)] { cl_fPaletteClearOf(shown, QRect()); });
    }
    // Entries that have become null are dropped first, so that rebuilding the row does not let
    // them pile up in the list.
    cl_vToolWindows.removeAll(nullptr);
    cl_vToolWindows.append(panel->cl_fButtonRow());
    // The action table is keyed by translated tooltips, so it is filled again with each new row
    // and both use the same language.
    cl_fToolActionsYap();
}

// Fills the table from tooltip to action. Buttons that only slide out a window, such as "Cihaz" or
// "Hizala", have no entry here, and a click on them runs no action.
void _cl_editor::cl_fToolActionsYap()
{
    cl_vToolActions.clear();
    cl_vNotOnCPages.clear();
    // The flag notOnCPages marks an action that works on a ladder or drawn page.
    // cl_fToolButtonClicked skips such an action while a C program is open.
    const auto add = [this](const char *text, std::function<void()> action, bool notOnCPages = false) {
        const QString tooltip = tr(text);
        cl_vToolActions.insert(tooltip, std::move(action));
        if (notOnCPages)
            cl_vNotOnCPages.insert(tooltip);
    };
    add(QT_TR_NOOP("Sık kullanılan komutlar"), [this] {
        if (!cl_oKomutPaleti)
            return;
        // An open C program, or no page at all, counts as a C page here. cl_oAktifLayer alone
        // would mislead, because it still points to the last page while a C program is shown.
        const int type =
            cl_vCProgramAcik || !cl_oAktifLayer ? int(_cl_layer::PageCProgram) : cl_oAktifLayer->cl_vPageType;
        if (isLadderPageType(type))
            cl_oKomutPaleti->cl_fGosterGizle();
        else
            cl_oKomutPaleti->cl_fGoster(false);
    });
    add(QT_TR_NOOP("1:1 Ölçü"), [this] {
        // m11 is the present horizontal scale. At 1.44 the view is scaled by 1/1.44 and ends at
        // 1.0; the test keeps a zero scale from causing a division by zero.
        const double factor = transform().m11();
        if (factor != 0)
            scale(1 / factor, 1 / factor);
    });
    // The two steps are nearly inverse: zooming in once and out once gives 1.2 * 0.83 = 0.996, not
    // exactly the former scale. "1:1 Ölçü" brings the view back to 1.0.
    add(QT_TR_NOOP("Yakınlaştır"), [this] { cl_fZoom(1.2); });
    add(QT_TR_NOOP("Uzaklaştır"), [this] { cl_fZoom(0.83); });
    add(
        QT_TR_NOOP("Satır sil"), [this] { cl_fSatrSil(); }, true);
    add(QT_TR_NOOP("Derlenmiş dosya üret"), [this] { cl_fBinaryPackageSave(); });
    add(QT_TR_NOOP("Alt programı dışa aktar"), [this] { cl_fLadExport(); });
    add(QT_TR_NOOP("Yeni bir alt program içe aktar"), [this] { cl_fLadImport(); });
    add(QT_TR_NOOP("Alt programı şifre ile kilitle"), [this] { cl_fLockSubProgram(); });
    add(QT_TR_NOOP("Alt program şifre kilidini aç"), [this] {
        if (!cl_oAktifLayer || cl_vCProgramAcik)
            return;
        cl_oAktifLayer->cl_vSifreHash.clear();
        // Unlocking changes the page record: the project must be saved again.
        cl_vDegisiklikVar = true;
        // With the hash empty, the toolbar now offers the lock button instead of the unlock
        // button.
        cl_fUpdateToolbarForLayer();
        emit cl_fUyar(tr("Alt program şifre kilidi devre dışı bırakıldı!"), 0);
    });
    add(
        QT_TR_NOOP("Satır ekle"), [this] { cl_fSatrEkle(); }, true);
    add(
        QT_TR_NOOP("Kopyala"), [this] { cl_fKopyala(); }, true);
    add(
        QT_TR_NOOP("Yapıştır"), [this] { cl_fPaste(); }, true);
    add(
        QT_TR_NOOP("Kes"), [this] { cl_fKes(); }, true);
    add(
        QT_TR_NOOP("Sil"), [this] { cl_fSil(); }, true);
    add(
        QT_TR_NOOP("Geri Al"), [this] { cl_fGeriAl(); }, true);
    add(
        QT_TR_NOOP("İleri Al"), [this] { cl_filerial(); }, true);
    add(
        QT_TR_NOOP("Etiket"), [this] { cl_fBaslikEkle(); }, true);
    add(QT_TR_NOOP("Kaydet"), [this] { cl_fProjeKaydet(); });
    add(QT_TR_NOOP("Çevrimiçi bağlantı"), [this] {
        if (cl_vAliveMarker == cl_cAliveMarker)
            cl_fOnlineLinkToggle();
    });
    add(QT_TR_NOOP("Yardım"), [this] { cl_fHelpClicked(); });
    add(QT_TR_NOOP("Farklı kaydet"), [this] { cl_fProjeFarkliKaydet(); });
    add(QT_TR_NOOP("Çevrimdışı simülasyon"), [this] { cl_fOfflineSimulationToggle(); });
    add(QT_TR_NOOP("HTML"), [this] { cl_fHtmlCompile(false); });
    add(QT_TR_NOOP("HTMLServer"), [this] { cl_fHtmlCompile(true); });
    add(QT_TR_NOOP("QML"), [this] { cl_fHtmlDataCompile(false); });
    // This button also has a window. The action refills the drive list at each click, so drives
    // plugged in since the last look appear.
    add(QT_TR_NOOP("USB Download"), [this] { cl_fUSBListesiDoldur(); });
}

// Runs the action that belongs to the clicked button and then gives the keyboard back to the page.
// A button without an entry in the table simply falls through to the end.
void _cl_editor::cl_fToolButtonClicked(_butonformitem *buton)
{
    if (!buton || !buton->cl_oButon)
        return;
    // The QPointer turns null if the action destroys the button, for example by rebuilding the
    // row, and the test after the call relies on that.
    QPointer<QToolButton> button = buton->cl_oButon.data();
    // Disabled while the action runs: an action that opens a dialog keeps processing events, and a
    // second click would otherwise start it again.
    button->setEnabled(false);
    const QString tooltip = button->toolTip();
    const auto action = cl_vToolActions.constFind(tooltip);
    // On a C page an action listed in cl_vNotOnCPages is skipped without a message.
    if (action != cl_vToolActions.constEnd() && !(cl_vCProgramAcik && cl_vNotOnCPages.contains(tooltip))) {
        // A copy: the action may rebuild the table.
        const std::function<void()> run = action.value();
        run();
    }
    if (button) {
        // The row's buttons are checkable for their windows; a plain action
        // does not stay pressed.
        if (!buton->cl_oPencere)
            button->setChecked(false);
        button->setEnabled(true);
    }
    // A plain action works on the page, and the click gave the button the
    // keyboard: the next key (Ctrl+Z after "Satır sil") is for the page.
    if (!buton->cl_oPencere)
        cl_fFocusPage();
}

// Hands the keyboard to whatever is shown: the text widget inside the C editor while a C program
// is open, otherwise this view. A hidden widget is left alone.
void _cl_editor::cl_fFocusPage()
{
    QWidget *page = this;
    if (cl_vCProgramAcik && cl_oCKodEditor)
        page = cl_oCKodEditor->cl_oEditor;
    if (page && page->isVisible())
        page->setFocus(Qt::OtherFocusReason);
}

void _cl_editor::cl_fZoom(double factor)
{
    scale(factor, factor);
    // The scale is remembered for panel screens, and cl_fSetScene applies it when one is opened.
    // Two steps in from 1.0 leave 1.44 here.
    cl_vEkranOlcegi = transform().m11();
    if (!cl_oAktifLayer || cl_oAktifLayer->views().isEmpty())
        return;
    QGraphicsView *view = cl_oAktifLayer->views().first();
    view->verticalScrollBar()->setValue(0);
    view->horizontalScrollBar()->setValue(0);
}

void _cl_editor::cl_fUSBListesiDoldur()
{
    // The list exists only once the USB window has been made, so a call before that does nothing.
    if (!cl_oUSBSurucuListesi)
        return;
    cl_oUSBSurucuListesi->clear();
    for (const RemovableDrive &drive : RemovableDrives::cl_fInstance()->cl_fListUSBDisks())
        cl_oUSBSurucuListesi->addItem(QIcon(), _cl_buildPipeline::cl_fUSBDiskText(drive));
}

void _cl_editor::cl_fSetPageButtonText(const QString &text)
{
    if (cl_oSayfaButonu)
        cl_oSayfaButonu->cl_fSetText(text);
}

} // namespace lumera
