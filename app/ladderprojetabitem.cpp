#include "app/ladderprojetabitem.h"

#include "core/bannerkind.h"

#include "app/panels/ayrac.h"
#include "app/panels/formwatch.h"
#include "app/panels/taglisteform.h"
#include "app/projekunyesi.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/fittedtabwidget.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "core/fieldleaving.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/picturecache.h"
#include "core/refusedmark.h"
#include "core/shownastext.h"
#include "hardware/konfigform.h"
#include "hardware/otumkonfig.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "hmi/scenewidget.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/findlist.h"
#include "link/pid/pid_main_widget.h"
#include "link/views/devicelist.h"
#include "link/views/plc_item.h"
#include "link/views/plcinfo.h"
#include "link/watch/oprwatchtablo.h"
#include "messages/mesaj_ana_widget.h"
#include "tables/kumewidget.h"
#include "tables/logtab.h"
#include "tables/oprtablowidget.h"
#include "tables/parametrewidget.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace lumera {

namespace {

int hscale(double x)
{
    return int(cl_oGlobalEnv->cl_fScaleX(x));
}

int vscale(double x)
{
    return int(cl_oGlobalEnv->cl_fScaleY(x));
}

QGridLayout *tightGrid(QWidget *owner)
{
    auto *grid = new QGridLayout(owner);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}

} // namespace

_cl_LadderProjeTabItem::_cl_LadderProjeTabItem(const QString &projectPath, QWidget *parent) : QWidget(parent)
{
    cl_oOperandManager = new _cl_operandManager(cl_vOperandSlots.data());
    cl_vProjectPath = projectPath;
    auto *outer = tightGrid(this);
    cl_oPageFrame = new QFrame(this);
    cl_oPageFrame->setObjectName(QStringLiteral("frame_sayfa"));
    cl_oPageGrid = tightGrid(cl_oPageFrame);
    outer->addWidget(cl_oPageFrame, 0, 0);

    cl_oKonfigForm = new _cl_konfigform();
    cl_oOperandTableForm = new _cl_taglisteform();
    cl_oParameterForm = new _cl_taglisteform();
    // The screen designer area is the only container that is not a side
    // window of its own.
    cl_oDeviceContainer = new _cl_formwatch();
    cl_oScreenContainer = new _cl_formwatch();
    cl_oGroupContainer = new _cl_formwatch();
    cl_oLogContainer = new _cl_formwatch();
    cl_oMessageContainer = new _cl_formwatch();
    cl_oPidContainer = new _cl_formwatch();

    cl_oKonfigTimer = new QTimer(this);
    cl_oKonfigTimer->setSingleShot(true);
    connect(cl_oKonfigTimer, &QTimer::timeout, this, &_cl_LadderProjeTabItem::cl_fTimerKonfigAc);
}

_cl_LadderProjeTabItem::~_cl_LadderProjeTabItem()
{
    cl_oKonfigTimer->stop();
    // The editor works on the operand manager: it goes first. What it made
    // and the tab placed (its content area, its tree window while out in the
    // tool panel) the editor leaves behind; it goes next.
    delete cl_oEditor;
    delete cl_oEditorContent;
    delete cl_oTreeWindow;
    for (QWidget *hosted :
         {static_cast<QWidget *>(cl_oKonfigForm), static_cast<QWidget *>(cl_oOperandTableForm),
          static_cast<QWidget *>(cl_oParameterForm), static_cast<QWidget *>(cl_oDeviceContainer),
          static_cast<QWidget *>(cl_oScreenContainer), static_cast<QWidget *>(cl_oGroupContainer),
          static_cast<QWidget *>(cl_oLogContainer), static_cast<QWidget *>(cl_oMessageContainer),
          static_cast<QWidget *>(cl_oPidContainer),
          static_cast<QWidget *>(cl_oPropertiesDialog.data())}) {
        delete hosted; // a window still out in the side menu leaves it as it goes
    }
    // Views taken out of the right-hand tabs have no parent.
    for (QWidget *view : {cl_oWatchTable.data(), cl_oPropertyGrid.data(), cl_oCommandListStandIn.data()}) {
        if (view && !view->parent())
            delete view;
    }
    delete cl_oOperandManager;
}

QWidget *_cl_LadderProjeTabItem::cl_fStandIn(const QString &what, QWidget *parent)
{
    QLabel *label = cl_fTextLabel(what, parent);
    label->setObjectName(QStringLiteral("standin"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

void _cl_LadderProjeTabItem::cl_fMakeStandIns()
{
    // Each of these stands in until the part that owns the view gives the
    // editor its own; the tab then places that one instead.
    cl_oWatchTable = cl_oEditor->cl_fWatchPanel();
    cl_oFindList = cl_oEditor->cl_oFindList.data();
    cl_oPropertyGrid = cl_oEditor->cl_fPropertyGrid();
    // The editor feeds its status panel from the controller it links to.
    cl_oStatusPanel = cl_oEditor->cl_fStatusPanel();
    auto *properties = new _cl_projekunyesi();
    properties->cl_fSetEditor(cl_oEditor);
    cl_oPropertiesDialog = properties;
    // A refusal standing in a window of the side menu (the properties, a
    // module page of the configuration ...) is the project's: its save tells
    // it.
    cl_oEditor->cl_vOtherForms = [tab = QPointer<_cl_LadderProjeTabItem>(this)] {
        QList<const QWidget *> windows;
        if (tab && tab->cl_oSideMenu)
            for (const _botonformitem *item : tab->cl_oSideMenu->cl_fItems())
                windows << item->cl_oPencere.data();
        return windows;
    };
    // What is typed in the tab and not yet taken is the project's too: a
    // save and a close take it first, the field the keyboard is in left as
    // a click elsewhere leaves it, the properties as closing their window
    // takes them, a screen element's property dialog as its "Tamam".
    cl_oEditor->cl_vTakeOtherForms = [tab = QPointer<_cl_LadderProjeTabItem>(this)] {
        if (!tab)
            return;
        // A side window out marks the project changed as it closes (the
        // operand table's, the data log's): until then what would be saved
        // tells whether it changed anything.
        if (tab->cl_oSideMenu && !tab->cl_oSideMenu->cl_fIsClosed() && tab->cl_oEditor)
            tab->cl_oEditor->cl_vDegisiklikVar = true;
        _cl_fieldLeaving::cl_fLeave(tab);
        if (tab->cl_oPropertiesDialog)
            tab->cl_oPropertiesDialog->cl_fTakeTyped();
        // An element's property dialog of the screen designer, as its
        // "Tamam" applies it.
        if (tab->cl_oDesigner && tab->cl_oDesigner->applyPendingEdits() && tab->cl_oEditor)
            tab->cl_oEditor->cl_vDegisiklikVar = true;
    };
    // A save changes the record the window shows (its revision, and its
    // name and path after "Farklı kaydet").
    connect(cl_oEditor, &_cl_editor::cl_sProjectSaved, properties, &_cl_projekunyesi::cl_fRefresh);
    auto *devices = new _cl_devicelist(true);
    cl_oDeviceList = devices;
    // A card of the list links the editor to its controller.
    connect(devices, &_cl_devicelist::cl_clsignalPLCBaglan, cl_oEditor, &_cl_editor::cl_fCihazBaglan);
    // A card's MAC address button hands its controller to the pages.
    connect(devices, &_cl_devicelist::cl_fSendMacAdres, cl_oEditor, &_cl_editor::cl_fDeviceChosen);
}

void _cl_LadderProjeTabItem::cl_fTabKur(bool existing, int formatVersion)
{
    // 1. The editor.
    cl_oEditor = new _cl_editor(formatVersion, cl_oOperandManager, nullptr);
    cl_oEditor->cl_oProjeKunyesi.cl_vDosyaYolu = cl_vProjectPath;
    cl_oEditor->cl_fClearLayers(500);
    cl_fMakeStandIns();

    // Ctrl+S saves the project wherever the keyboard is in the tab (the C
    // program's text, a side page, a button just clicked), as the toolbar's
    // "Kaydet" does; only the tab shown listens.
    auto *save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(save, &QShortcut::activated, cl_oEditor, &_cl_editor::cl_fProjeKaydet);

    // 2.
    connect(cl_oEditor, &_cl_editor::cl_fLAdderTiklandi, this, &_cl_LadderProjeTabItem::cl_fMenuKapat);
    connect(cl_oEditor, &_cl_editor::cl_sHatalarTabAc, this, &_cl_LadderProjeTabItem::cl_fHatalarTabAc);
    connect(cl_oEditor, &_cl_editor::cl_sLayerSecildi, this, &_cl_LadderProjeTabItem::cl_fTabDuzenle);
    connect(cl_oEditor, &_cl_editor::cl_sParamereTabGoster, this,
            &_cl_LadderProjeTabItem::cl_fParametreTabGoster);
    connect(cl_oEditor->cl_fPropertyGrid(), &_cl_lmdproperty::cl_sPropertyGoster, this,
            &_cl_LadderProjeTabItem::cl_fPropertyTapGoster);

    // 3. Containers of the other parts' pages.
    tightGrid(cl_oPidContainer)->addWidget(cl_oEditor->cl_fPidPanel());
    tightGrid(cl_oLogContainer)->addWidget(cl_oEditor->cl_fLogTab());
    tightGrid(cl_oGroupContainer)->addWidget(cl_oEditor->cl_fKumeWidget());
    tightGrid(cl_oMessageContainer)->addWidget(cl_oEditor->cl_fMesajWidget());
    tightGrid(cl_oDeviceContainer)->addWidget(cl_oDeviceList, 1, 0);
    // The device list's cl_sPencereKapat() reaches the container's cl_fPencereyiKapat() once it exists.

    // 4. The side menu.
    cl_oSideMenu = new _cl_frmTaban(cl_oPageFrame);
    cl_oSideMenu->setObjectName(QStringLiteral("yanmenu"));
    cl_oPropertiesButton = cl_oSideMenu->cl_fButonEkle(
        tr("Özellikler"), QStringLiteral(":/laddermenuicons/laddermenuikonlar/properties.png"),
        cl_oPropertiesDialog, 140);
    cl_oKonfigButton = cl_oSideMenu->cl_fButonEkle(
        tr("Konfigürasyon"), QStringLiteral(":/laddermenuicons/laddermenuikonlar/konfig.png"), cl_oKonfigForm,
        -1);
    cl_oParameterButton = cl_oSideMenu->cl_fButonEkle(
        tr("Parametreler"), QStringLiteral(":/new/prefix1/images/parameters.png"), cl_oParameterForm, 240);
    cl_oOperandButton = cl_oSideMenu->cl_fButonEkle(
        tr("Operandlar"), QStringLiteral(":/laddermenuicons/laddermenuikonlar/data.png"),
        cl_oOperandTableForm, 360);
    cl_oDeviceButton = cl_oSideMenu->cl_fButonEkle(
        tr("Cihazlar"), QStringLiteral(":/laddermenuicons/laddermenuikonlar/device_offline.png"),
        cl_oDeviceContainer, 100);
    cl_oScreenButton = cl_oSideMenu->cl_fButonEkle(
        tr("Ekran"), QStringLiteral(":/editorikons/images/monitor.png"), cl_oScreenContainer, 700);
    cl_oGroupButton =
        cl_oSideMenu->cl_fButonEkle(tr("Küme") + QLatin1Char('\n') + tr("tanımları"),
                                    QStringLiteral(":/editorikons/images/kume.png"), cl_oGroupContainer, 240);
    cl_oLogButton = cl_oSideMenu->cl_fButonEkle(
        tr("Log") + QLatin1Char('\n') + tr("ayarları"),
        QStringLiteral(":/comboimages/images/1362088212_pencil_32.png"), cl_oLogContainer, 240);
    cl_oMessageButton =
        cl_oSideMenu->cl_fButonEkle(tr("Mesaj") + QLatin1Char('\n') + tr("tanımları"),
                                    QStringLiteral(":/new/prefix1/img/mesaj.png"), cl_oMessageContainer, -1);
    // The PID tuning page slides out of the side menu like the other pages.
    cl_oPidButton = cl_oSideMenu->cl_fButonEkle(
        tr("PID"), QStringLiteral(":/laddermenuicons/laddermenuikonlar/lojik.png"), cl_oPidContainer, -1);

    // What a save names a page by when an entry refused on it stands: its
    // button's words.
    for (const _botonformitem *item : cl_oSideMenu->cl_fItems())
        _cl_refusedMark::cl_fSetPageName(
            item->cl_oPencere, item->cl_oButon->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));

    // 5.
    cl_oPageGrid->addWidget(cl_oSideMenu, 0, 0);
    cl_oContentFrame = new QFrame();
    cl_oContentFrame->setObjectName(QStringLiteral("frame_icerik"));
    cl_oContentGrid = tightGrid(cl_oContentFrame);
    cl_oSideMenu->cl_fSetContentWidget(cl_oContentFrame);

    // 6. The configuration builds its window into the form; the table forms
    // take the operand table page and the parameter table.
    cl_oEditor->cl_oKonfig->cl_fArayuzKur(cl_oKonfigForm->cl_fFirstFrame(),
                                          cl_oKonfigForm->cl_fSecondFrame());
    cl_oOperandTableForm->setStyleSheet(QString());
    cl_oParameterForm->setStyleSheet(QString());
    cl_oOperandTableForm->cl_fSayfaEkle(cl_oEditor->cl_fOperandTablePage());
    cl_oParameterForm->cl_fSayfaEkle(cl_oEditor->cl_fParameterPage());

    // 7. Right-hand tabs and the separator.
    // The main window gives the bar a height of its own as it scales.
    cl_oRightTabs = new _cl_fittedTabWidget(cl_oPageFrame);
    cl_oRightTabs->setObjectName(QStringLiteral("sagtab"));
    connect(cl_oRightTabs, &QTabWidget::currentChanged, this, &_cl_LadderProjeTabItem::cl_fSagAnaTabDegisti);
    cl_oSeparator = new _cl_Ayrac(cl_oPageFrame);
    // A side page narrower than the window ends beside the right-hand tabs
    // only when they stay in sight whole.
    cl_oSideMenu->cl_fSetLeastRoomBeside([this] {
        if (!cl_oRightTabs || !cl_oRightTabs->isVisible())
            return 0;
        return cl_oRightTabs->width() + (cl_oSeparator ? cl_oSeparator->width() : 0);
    });
    connect(cl_oSeparator, &_cl_Ayrac::resize, this, &_cl_LadderProjeTabItem::cl_fAyracReSize);
    cl_vRightPanelWidth = hscale(100);

    // 8. The editor's tool panel and content, the separator, the right-hand
    // tabs over the status panel.
    cl_fBuildEditorPanel();
    cl_oContentGrid->addWidget(cl_oEditorPanel, 0, 0, 3, 1);
    cl_oContentGrid->addWidget(cl_oSeparator, 0, 1, 3, 1);
    cl_oContentGrid->addWidget(cl_oRightTabs, 0, 2, 2, 1);
    cl_oContentGrid->addWidget(cl_oStatusPanel, 2, 2);

    // 9.
    // The tabs' faces are the theme's (its "app.css"), and so are their
    // pictures.
    cl_vWatchIcon = _cl_pictureCache::cl_fButtonIcon(QStringLiteral(":/editorikons/img/watch.png"));
    cl_vPropertyIcon = _cl_pictureCache::cl_fButtonIcon(QStringLiteral(":/editorikons/img/property.png"));
    cl_oRightTabs->addTab(cl_oWatchTable, cl_vWatchIcon, tr("İzleme"));
    _cl_refusedMark::cl_fSetPageName(cl_oWatchTable, tr("İzleme"));
    _cl_refusedMark::cl_fSetPageName(cl_oPropertyGrid, tr("Ayar"));
    cl_oRightTabs->addTab(cl_oFindList,
                          _cl_pictureCache::cl_fButtonIcon(QStringLiteral(":/editorikons/img/arabul.png")),
                          tr("Bul"));
    cl_oRightTabs->setTabsClosable(false);
    // Each tab as wide as the longest of the tabs' texts needs beside its
    // picture, in the language shown (never narrower than before); the bar
    // measures in the font its tabs are drawn in.
    QFont tabFont(QStringLiteral("Arial"));
    tabFont.setPixelSize(11);
    cl_oRightTabs->tabBar()->setFont(tabFont);
    int widestText = 0;
    for (const QString &text : {tr("Komut"), tr("İzleme"), tr("Ayar"), tr("Bul")})
        widestText = qMax(widestText, QFontMetrics(tabFont).horizontalAdvance(text));
    const int tabWidth = qMax(hscale(25), widestText + cl_oRightTabs->iconSize().width() + 24);
    cl_oRightTabs->setStyleSheet(
        QStringLiteral("QTabWidget#sagtab > QTabBar::tab { height: ") + QString::number(vscale(10)) +
        QStringLiteral("px; width: ") + QString::number(tabWidth) +
        QStringLiteral("px; border: 0px solid #C4C4C3;border-top-left-radius: 4px;border-top-right-radius: "
                       "4px;padding: 2px;") +
        QStringLiteral(" }") +
        QStringLiteral("QTabWidget#sagtab > QTabBar::tab:selected {margin: 1px; margin-top:5px; padding: 0; "
                       "min-width : 56px;font: 11px \"Arial\";}") +
        QStringLiteral("QTabWidget#sagtab > QTabBar::tab:!selected {margin: 1px; margin-top:5px; padding: 0; "
                       "min-width : 56px;font: 11px \"Arial\";margin-top: 2px;}") +
        QStringLiteral(
            "QTabWidget#sagtab > QTabBar::tab:disabled { width: 0; height: 0; margin: 0; padding: 0; "
            "border: none; image: url(:/images/spindown.png);}") +
        QStringLiteral("QTabWidget#sagtab::pane {margin: 0px,0px,0px,0px;padding: 0px;}"));
    cl_oRightTabs->setMinimumWidth(cl_vRightPanelWidth);
    cl_oRightTabs->setMaximumWidth(cl_vRightPanelWidth);

    // 10.
    if (!existing)
        cl_oEditor->cl_fSelectFirstLayer();

    // 11. Side buttons.
    _cl_editor *editor = cl_oEditor;
    _cl_oTumKonfig *konfig = editor->cl_oKonfig;
    // Closing the properties window commits it.
    connect(cl_oPropertiesButton, &_botonformitem::pencereclosed, cl_oPropertiesDialog.data(),
            &_cl_projekunyesi::on_buton_tamam_clicked);
    // The message pages take over what was typed when their window closes
    // and fit their composers to it when it opens.
    connect(cl_oMessageButton, &_botonformitem::pencereclosed, editor->cl_fMesajWidget(),
            &_cl_mesaj_ana_widget::cl_fUpdateUitoMemRecords);
    connect(cl_oMessageButton, &_botonformitem::pencereacilacak, editor->cl_fMesajWidget(),
            &_cl_mesaj_ana_widget::cl_fUpdateOperandCompleters);
    connect(cl_oMessageButton, &_botonformitem::pencereacilacak, editor,
            &_cl_editor::cl_fUpdateMesajEditorKumeNames);
    connect(cl_oMessageButton, &_botonformitem::pencereacilacak, editor,
            &_cl_editor::cl_fsetDisableSaveButonlar);
    connect(cl_oMessageButton, &_botonformitem::pencereclosed, editor,
            &_cl_editor::cl_fsetEnableSaveButonlar);
    // A find-list line of a message page slides the message window out.
    connect(editor, &_cl_editor::cl_sMesajPenceresiAc, this, &_cl_LadderProjeTabItem::cl_fMesajPenceresiAc);
    // So do those of a data-log, PID, operand table or group cell their windows.
    connect(editor, &_cl_editor::cl_sLogPenceresiAc, this, [this] { cl_fYanPencereAc(cl_oLogButton); });
    connect(editor, &_cl_editor::cl_sPidPenceresiAc, this, [this] { cl_fYanPencereAc(cl_oPidButton); });
    connect(editor, &_cl_editor::cl_sOperandPenceresiAc, this,
            [this] { cl_fYanPencereAc(cl_oOperandButton); });
    connect(editor, &_cl_editor::cl_sKumePenceresiAc, this, [this] { cl_fYanPencereAc(cl_oGroupButton); });
    // The device window goes out of sight: its cards keep what is typed on
    // them and not yet sent, which the banner says in amber.
    connect(cl_oDeviceButton, &_botonformitem::pencereclosed, this, [this] {
        const QString unsent = cl_fDeviceList() ? cl_fDeviceList()->cl_fUnsentLeftBehind() : QString();
        if (!unsent.isEmpty() && cl_oEditor)
            emit cl_oEditor->cl_fUyar(unsent, cl_cBannerWarning);
    });
    connect(cl_oKonfigButton, &_botonformitem::pencereclosed, editor, &_cl_editor::cl_fKonfigKomutlarYukle);
    connect(cl_oKonfigButton, &_botonformitem::pencereclosed, this,
            &_cl_LadderProjeTabItem::cl_fKonfigPencereKapandi);
    connect(cl_oKonfigButton, &_botonformitem::pencereclosed, editor, &_cl_editor::cl_fEditorHMIinit);
    connect(cl_oKonfigButton, &_botonformitem::pencereclosed, konfig,
            &_cl_oTumKonfig::cl_fOperandDatalarUpdtae);
    connect(cl_oKonfigButton, &_botonformitem::pencereacilacak, konfig, &_cl_oTumKonfig::cl_fPencereUpdate);
    connect(cl_oKonfigButton, &_botonformitem::pencereacilacak, konfig,
            &_cl_oTumKonfig::cl_fProjedenModeulOperandDatalarUpdtae);
    // The hardware is about to change under the editor: it stops watching
    // the controller and the simulation, and the project counts as changed.
    connect(cl_oKonfigButton, &_botonformitem::pencereacilacak, editor,
            &_cl_editor::cl_fKonfigPencereAcilacak);
    connect(cl_oOperandButton, &_botonformitem::pencereacilacak, editor,
            &_cl_editor::cl_fOperandTableOpening);
    connect(cl_oOperandButton, &_botonformitem::pencereacilacak, editor->cl_fOperandTablePage(),
            &_cl_OprTabloWidget::cl_fUpdateCells);
    connect(cl_oOperandButton, &_botonformitem::pencereclosed, editor, &_cl_editor::cl_fOperandTableClosed);
    connect(cl_oParameterButton, &_botonformitem::pencereacilacak, editor->cl_fParameterPage(),
            &_cl_parametrewidget::cl_fUpdateCells);
    connect(cl_oDeviceButton, &_botonformitem::pencereacilacak, this,
            &_cl_LadderProjeTabItem::cl_fRefreshDeviceList);
    connect(cl_oLogButton, &_botonformitem::pencereacilacak, editor->cl_fLogTab(),
            &_cl_logtab::cl_fUpdateRows);
    connect(cl_oGroupButton, &_botonformitem::pencereacilacak, editor,
            &_cl_editor::cl_fDTagDataListePencereAcilacak);
    connect(cl_oGroupButton, &_botonformitem::pencereacilacak, editor->cl_fKumeWidget(),
            &_cl_kume_widget::cl_fKumeOperandlarUpdate);
    // A name typed and not yet "Set" is taken as the window closes, as the
    // other side windows take what is typed in them.
    connect(cl_oGroupButton, &_botonformitem::pencereclosed, editor->cl_fKumeWidget(),
            &_cl_kume_widget::cl_fTakeTyped);
    connect(cl_oGroupButton, &_botonformitem::pencereclosed, editor, &_cl_editor::cl_fUpdateKumeComboNames);
    connect(cl_oGroupButton, &_botonformitem::pencereacilacak, editor,
            &_cl_editor::cl_fsetDisableSaveButonlar);
    connect(cl_oGroupButton, &_botonformitem::pencereclosed, editor, &_cl_editor::cl_fsetEnableSaveButonlar);
    cl_oScreenButton->cl_fGoster(false);
    connect(cl_oSideMenu, &_cl_frmTaban::cl_sMenuAcilacak, this, &_cl_LadderProjeTabItem::cl_fMenuAcilacak);
    connect(cl_oSideMenu, &_cl_frmTaban::cl_sMenuKapandi, this, &_cl_LadderProjeTabItem::cl_fMenuKapandi);
}

void _cl_LadderProjeTabItem::cl_fBuildEditorPanel()
{
    // The editor's toolbar above its page view (or an open C program); the
    // project tree slides down under its "Alt program" button.
    cl_oEditorPanel = cl_oEditor->cl_oUstPanel;
    cl_oEditorPanel->setObjectName(QStringLiteral("editorpanel"));
    cl_oEditorContent = cl_oEditor->cl_fContentArea();
    cl_oTreeWindow = cl_oEditor->cl_oAltProgramPenceresi.data();
    cl_oEditorPanel->cl_fScaleButtons(10);
}

QWidget *_cl_LadderProjeTabItem::cl_fCommandList() const
{
    if (cl_oEditor && cl_oEditor->cl_oKomutKutusu)
        return cl_oEditor->cl_oKomutKutusu;
    return cl_oCommandListStandIn;
}

void _cl_LadderProjeTabItem::cl_fMenuButonlariGuncelle()
{
    const QStringList &groups = cl_oOperandManager->cl_vEnabledTags;
    cl_oLogButton->cl_fGoster(groups.contains(QStringLiteral("LogKomutlar")));
    cl_oMessageButton->cl_fGoster(groups.contains(QStringLiteral("MES")));
}

void _cl_LadderProjeTabItem::cl_fKomutTabGoster()
{
    // The CPU flag of the operand manager says that the CPU put its
    // instruction groups in place: the command list is offered from now on.
    if (cl_oOperandManager->cl_vCpuConfigured) {
        QWidget *commands = cl_fCommandList();
        if (!commands) {
            // Replaced by the editor's command list panel once it builds one.
            cl_oCommandListStandIn = cl_fStandIn(tr("Komut"));
            commands = cl_oCommandListStandIn;
        }
        if (cl_oRightTabs->indexOf(commands) < 0) {
            // A widget with a style sheet of its own is polished whole when
            // it moves into a styled window, and again when it is first
            // shown; the list's hundreds of buttons made that move a good
            // part of an opening. Its sheet comes off for the move and goes
            // back on after it, so only the showing polishes it, with the
            // same sheets as before.
            const QString sheet = commands->styleSheet();
            commands->setStyleSheet(QString());
            cl_oRightTabs->insertTab(
                0, commands,
                _cl_pictureCache::cl_fButtonIcon(QStringLiteral(":/editorikons/img/komutlar.png")),
                tr("Komut"));
            commands->setStyleSheet(sheet);
        }
        cl_oRightTabs->setCurrentIndex(0);
        cl_oOperandManager->cl_vCpuConfigured = 0;
    }
    // The CPU may have changed: message pages made from now on offer the
    // channels (e-mail, Telegram) that this CPU has.
    cl_oEditor->cl_fMesajCPUBayraklari();
}

int _cl_LadderProjeTabItem::cl_fPageKindTab() const
{
    const int watch = cl_oRightTabs->indexOf(cl_oWatchTable);
    return watch >= 0 ? watch : cl_oRightTabs->indexOf(cl_oPropertyGrid);
}

void _cl_LadderProjeTabItem::cl_fTabDuzenle(int secilenlayertipid)
{
    QWidget *show = nullptr;
    QIcon icon;
    QString text;
    switch (secilenlayertipid) {
    case 0:
    case 1:
        show = cl_oWatchTable;
        icon = cl_vWatchIcon;
        text = tr("İzleme");
        break;
    case 3:
    case 5:
    case 6:
        show = cl_oPropertyGrid;
        icon = cl_vPropertyIcon;
        text = tr("Ayar");
        break;
    default:
        return;
    }
    if (!show)
        return;
    const int remembered = cl_oRightTabs->currentIndex();
    // The page-kind tab (watch table or property grid) is replaced where it
    // stands; the command list before it and the find list after it stay.
    const int at = cl_fPageKindTab();
    if (at < 0 || cl_oRightTabs->widget(at) != show) {
        const int place = at >= 0 ? at : qMax(0, cl_oRightTabs->indexOf(cl_oFindList));
        const QSignalBlocker quiet(cl_oRightTabs);
        if (at >= 0) {
            QWidget *old = cl_oRightTabs->widget(at);
            cl_oRightTabs->removeTab(at);
            old->hide();
            old->setParent(nullptr);
        }
        cl_oRightTabs->insertTab(place, show, icon, text);
    }
    if (remembered >= 0 && remembered < cl_oRightTabs->count())
        cl_oRightTabs->setCurrentIndex(remembered);
    // The view shows when its tab is the current one; shown behind another
    // tab's page it would be drawn over that page.
    show->setVisible(cl_oRightTabs->currentWidget() == show);
}

void _cl_LadderProjeTabItem::cl_fOpenUyarTab(const QString &text, int level)
{
    Q_UNUSED(text)
    // A failure or a warning may name its causes in the find list: it comes
    // forward when lines came to it that the user has not seen. A refusal
    // told only in the banner (a command with no room, a value the pop-up
    // does not take) leaves the panel the user works in where it is.
    const auto *findings = qobject_cast<const _cl_findlist *>(cl_oFindList.data());
    if ((level == cl_cBannerError || level == cl_cBannerWarning) && findings &&
        findings->cl_fHasUnseenLines())
        cl_fBulTabAc();
}

void _cl_LadderProjeTabItem::cl_fBulTabAc()
{
    const int find = cl_oRightTabs->indexOf(cl_oFindList);
    if (find >= 0)
        cl_oRightTabs->setCurrentIndex(find);
}

void _cl_LadderProjeTabItem::cl_fHatalarTabAc()
{
    cl_fMenuKapat();
    cl_fBulTabAc();
}

void _cl_LadderProjeTabItem::cl_fMesajPenceresiAc()
{
    cl_fYanPencereAc(cl_oMessageButton);
}

void _cl_LadderProjeTabItem::cl_fYanPencereAc(_botonformitem *item)
{
    if (!item || !item->cl_oButon)
        return;
    if (cl_oSideMenu->cl_fCurrentItem() == item && cl_oSideMenu->cl_fIsOpen())
        return;
    // As the user opens it; another window out slides back first.
    item->cl_oButon->click();
}

void _cl_LadderProjeTabItem::cl_fPropertyTapGoster()
{
    const int at = cl_oRightTabs->indexOf(cl_oPropertyGrid);
    if (at >= 0)
        cl_oRightTabs->setCurrentIndex(at);
}

void _cl_LadderProjeTabItem::cl_fSagAnaTabDegisti(int tabindex)
{
    cl_vRightTab1Current = tabindex == 1;
    // The simulation announces new values while this page is shown.
    if (cl_oEditor)
        cl_oEditor->cl_vEmitValueUpdates = cl_vRightTab1Current;
}

void _cl_LadderProjeTabItem::cl_fParametreTabGoster(bool goster)
{
    if (cl_oParameterButton)
        cl_oParameterButton->cl_fGoster(goster);
}

void _cl_LadderProjeTabItem::cl_fRefreshDeviceList()
{
    _cl_devicelist *list = cl_fDeviceList();
    if (!list || !cl_oEditor)
        return;
    list->cl_vFilterCode = cl_oEditor->cl_oKonfig->cl_fCPUTipKodu();
    cl_fRefreshDeviceListAfterScan();
}

void _cl_LadderProjeTabItem::cl_fRefreshDeviceListAfterScan()
{
    // The card of the controller the editor is linked to is highlighted.
    if (_cl_devicelist *list = cl_fDeviceList())
        list->cl_fRefreshList(cl_oEditor ? cl_oEditor->cl_oProjeKunyesi.cl_vBagliCihaz : QString());
}

_cl_devicelist *_cl_LadderProjeTabItem::cl_fDeviceList() const
{
    return qobject_cast<_cl_devicelist *>(cl_oDeviceList.data());
}

_cl_plcinfo *_cl_LadderProjeTabItem::cl_fStatusPanel() const
{
    return qobject_cast<_cl_plcinfo *>(cl_oStatusPanel.data());
}

void _cl_LadderProjeTabItem::cl_fKonfigPencereKapandi()
{
    cl_fKomutTabGoster();
    cl_fMenuButonlariGuncelle();
    // No CPU class reports an operator panel, so the screens button stays
    // hidden: the designer area comes only through the editor's request.
    // Once the designer area exists the button stays: it is the only way to it.
    if (!cl_oEditor->cl_oKonfig->cl_fCPUBayrak() && !cl_oScreenDesigner)
        cl_oScreenButton->cl_fGoster(false);
}

void _cl_LadderProjeTabItem::cl_fTimerKonfigAc()
{
    if (!cl_oEditor || cl_oEditor->cl_oKonfig->cl_fCPUTipKodu() != -1)
        return;
    cl_oSideMenu->cl_vKilit = false;
    cl_oKonfigButton->butonclicked();
    cl_oSideMenu->cl_vKilit = true;
}

void _cl_LadderProjeTabItem::cl_fCpuCheckForMenuLock(int cputype)
{
    cl_oSideMenu->cl_vKilit = cputype == -1;
}

void _cl_LadderProjeTabItem::cl_fMenuAcilacak()
{
    if (cl_oEditor)
        cl_oEditor->cl_fShowCommandPalette(false);
}

void _cl_LadderProjeTabItem::cl_fMenuKapandi()
{
    if (cl_oEditor)
        cl_oEditor->cl_fShowCommandPalette(true);
}

void _cl_LadderProjeTabItem::cl_fMenuKapat()
{
    cl_oSideMenu->cl_fDisaridanPencereKapat();
}

void _cl_LadderProjeTabItem::cl_fRefReshSimulator()
{
    cl_vSimulatorWindowOpen = true;
}

void _cl_LadderProjeTabItem::cl_fSimulatorPenCloseed()
{
    cl_vSimulatorWindowOpen = false;
}

void _cl_LadderProjeTabItem::cl_fAyracReSize()
{
    const int d = cl_vAvailableWidth - cl_oSeparator->x();
    cl_vRightPanelWidth = d > hscale(70) ? d : hscale(70);
    cl_oRightTabs->setMinimumWidth(cl_vRightPanelWidth);
    cl_oRightTabs->setMaximumWidth(cl_vRightPanelWidth);
}

void _cl_LadderProjeTabItem::cl_fpidButonGoster() {}

} // namespace lumera
