#pragma once

#include "app/panels/formwatch.h"
#include "app/panels/taglisteform.h"
#include "app/projekunyesi.h"
#include "core/operanddatadeger.h"
#include "hardware/konfigform.h"
#include "ladder/editor/editor.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QGridLayout;
class QListWidget;
class QListWidgetItem;
class QModelIndex;
class QTabWidget;
class QTimer;
class QToolButton;

namespace lumera {

class _cl_devicelist;
class _cl_plcinfo;

class _botonformitem;
class _butonformitem;
class _cl_Ayrac;
class _cl_frmTaban;
class _cl_frmtoppanel;
class _cl_operandManager;
class SceneWidget;

// One open project: the tab owns the project's operand storage and operand
// manager, creates the project's editor and arranges around it the side menu
// of project windows (properties, hardware configuration, parameters,
// operands, devices, panel screens, operand groups, data logging, messages),
// the right-hand tabs (watch table, find list, property grid, command list)
// behind a draggable separator, and the status panel. The main window creates
// and closes tabs; the tab never opens or saves files itself.
//
// Windows of parts not built yet are stand-ins (a labelled empty widget in the
// place the real one takes); each is made in one place in cl_fTabKur with a
// comment naming what replaces it.
//
// The screen designer area is made by cl_fCreateHMIEditor() (the editor asks
// for it while it reads a project with panel screens): the first call shows
// the "Ekran" side button and builds, inside the screen container, the tool
// panel with the designer, the six screen-link combos, the screen list with
// its add and remove buttons, and the host of the element property panel; it
// returns false for every later call. cl_fHMILoad() fills the screen list
// after the editor read the screens (ladderprojetabscreens.cpp).
class _cl_LadderProjeTabItem : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_LadderProjeTabItem(const QString &projectPath, QWidget *parent = nullptr);
    ~_cl_LadderProjeTabItem() override;

    // Builds the tab after construction: existing is false for a new project;
    // formatVersion is the project format the editor writes.
    void cl_fTabKur(bool existing, int formatVersion);
    void cl_fMenuButonlariGuncelle();
    void cl_fKomutTabGoster();
    // Hands the theme's style texts (in the order of _cl_styleSheets) to the
    // project's windows.
    void cl_fApplyStyleTexts(const QStringList &texts);

    _cl_editor *cl_fEditor() const { return cl_oEditor; }
    _cl_operandManager *cl_fOperandManager() const { return cl_oOperandManager; }
    QString cl_fProjectPath() const { return cl_vProjectPath; }
    _cl_frmTaban *cl_fSideMenu() const { return cl_oSideMenu; }
    _cl_frmtoppanel *cl_fEditorPanel() const { return cl_oEditorPanel; }
    QTabWidget *cl_fRightTabs() const { return cl_oRightTabs; }
    _cl_Ayrac *cl_fSeparator() const { return cl_oSeparator; }
    QTimer *cl_fKonfigTimer() const { return cl_oKonfigTimer; }
    _cl_konfigform *cl_fKonfigForm() const { return cl_oKonfigForm; }
    _cl_formwatch *cl_fScreenContainer() const { return cl_oScreenContainer; }
    QWidget *cl_fWatchTable() const { return cl_oWatchTable; }
    QWidget *cl_fFindList() const { return cl_oFindList; }
    QWidget *cl_fPropertyGrid() const { return cl_oPropertyGrid; }
    _cl_projekunyesi *cl_fPropertiesDialog() const { return cl_oPropertiesDialog; }
    QWidget *cl_fCommandList() const;
    bool cl_fRightTab1Current() const { return cl_vRightTab1Current; }
    bool cl_fSimulatorWindowOpen() const { return cl_vSimulatorWindowOpen; }
    bool cl_fHasScreenDesigner() const { return cl_oScreenDesigner; }
    SceneWidget *cl_fScreenDesigner() const;
    QListWidget *cl_fScreenList() const { return cl_oScreenList; }
    _cl_frmtoppanel *cl_fScreenToolPanel() const { return cl_oScreenToolPanel; }
    QComboBox *cl_fScreenCombo(int n) const { return n >= 1 && n <= 6 ? cl_oScreenCombos[n - 1] : nullptr; }
    QWidget *cl_fScreenPropertyHost() const { return cl_oScreenPropertyHost; }
    void cl_fEkranComboKur();
    void cl_fEkranComboDoldur();
    void cl_fEkranComboSec();

    // The side buttons, in menu order.
    _botonformitem *cl_oPropertiesButton = nullptr;
    _botonformitem *cl_oKonfigButton = nullptr;
    _botonformitem *cl_oParameterButton = nullptr;
    _botonformitem *cl_oOperandButton = nullptr;
    _botonformitem *cl_oDeviceButton = nullptr;
    _botonformitem *cl_oScreenButton = nullptr;
    _botonformitem *cl_oGroupButton = nullptr;
    _botonformitem *cl_oLogButton = nullptr;
    _botonformitem *cl_oMessageButton = nullptr;
    _botonformitem *cl_oPidButton = nullptr;

    int cl_vRightPanelWidth = 0;
    int cl_vAvailableWidth = 0; // written by the main window at every resize

public slots:
    void cl_fOpenUyarTab(const QString &text, int level);
    void cl_fBulTabAc();
    // The find list forward and in sight: a side window out over it (the
    // operand page that just listed its errors) slides back.
    void cl_fHatalarTabAc();
    void cl_fPropertyTapGoster();
    // Slides the message window out, unless it is out already.
    void cl_fMesajPenceresiAc();
    // The same for another side window.
    void cl_fYanPencereAc(_botonformitem *item);
    void cl_fTabDuzenle(int secilenlayertipid);
    void cl_fSagAnaTabDegisti(int tabindex);
    void cl_fParametreTabGoster(bool goster);
    void cl_fRefreshDeviceList();
    // After a discovery pass or a USB scan: the device list rebuilt with the
    // filter it has, highlighting the device the editor is linked to.
    void cl_fRefreshDeviceListAfterScan();
    _cl_devicelist *cl_fDeviceList() const;
    _cl_plcinfo *cl_fStatusPanel() const;
    void cl_fKonfigPencereKapandi();
    void cl_fTimerKonfigAc();
    void cl_fCpuCheckForMenuLock(int cputype);
    void cl_fMenuAcilacak();
    void cl_fMenuKapandi();
    void cl_fMenuKapat();
    void cl_fRefReshSimulator();
    void cl_fSimulatorPenCloseed();
    bool cl_fCreateHMIEditor();
    void cl_fHMILoad();
    void cl_fAddScreen();
    void cl_fRemoveScreen();
    void cl_fListClicked(const QModelIndex &index);
    void list_itemitemChanged(QListWidgetItem *item);
    void cl_fHMITopToolButonClicked(lumera::_butonformitem *item);
    void on_cl_ws1ComboTextChanegd(const QString &text);
    void on_cl_ws2ComboTextChanegd(const QString &text);
    void on_cl_ws3ComboTextChanegd(const QString &text);
    void on_cl_ws4ComboTextChanegd(const QString &text);
    void on_cl_ws5ComboTextChanegd(const QString &text);
    void on_cl_ws6ComboTextChanegd(const QString &text);
    void cl_fAyracReSize();
    void cl_fpidButonGoster();

private:
    void cl_fFitScreenList();
    void cl_fMakeStandIns();
    void cl_fBuildEditorPanel();
    static QWidget *cl_fStandIn(const QString &what, QWidget *parent = nullptr);
    // The index of the tab that shows the watch table or the property grid.
    int cl_fPageKindTab() const;
    void cl_fBuildScreenToolPanel();
    void cl_fFollowDesignerHistory();
    void cl_fScreenLinkChosen(int n, const QString &text);

    QFrame *cl_oPageFrame = nullptr;
    QGridLayout *cl_oPageGrid = nullptr;
    _cl_frmTaban *cl_oSideMenu = nullptr;
    QFrame *cl_oContentFrame = nullptr;
    QGridLayout *cl_oContentGrid = nullptr;
    QPointer<_cl_editor> cl_oEditor;
    std::array<_cl_operandDataDeger *, cl_vOperandSlotCount> cl_vOperandSlots{};
    _cl_operandManager *cl_oOperandManager = nullptr;
    QString cl_vProjectPath;

    // Hosted windows of the side menu: no parent while hidden, deleted with
    // the tab.
    QPointer<_cl_konfigform> cl_oKonfigForm;
    QPointer<_cl_taglisteform> cl_oOperandTableForm;
    QPointer<_cl_taglisteform> cl_oParameterForm;
    QPointer<_cl_formwatch> cl_oDeviceContainer;
    QPointer<_cl_formwatch> cl_oScreenContainer;
    QPointer<_cl_formwatch> cl_oGroupContainer;
    QPointer<_cl_formwatch> cl_oLogContainer;
    QPointer<_cl_formwatch> cl_oMessageContainer;
    QPointer<_cl_formwatch> cl_oPidContainer;
    QPointer<_cl_projekunyesi> cl_oPropertiesDialog;

    // Views of other parts the tab places.
    QPointer<QWidget> cl_oWatchTable;
    QPointer<QWidget> cl_oFindList;
    QPointer<QWidget> cl_oPropertyGrid;
    QPointer<QWidget> cl_oStatusPanel;
    QPointer<QWidget> cl_oCommandListStandIn;
    QPointer<QWidget> cl_oDeviceList;

    QTabWidget *cl_oRightTabs = nullptr;
    QIcon cl_vWatchIcon;
    QIcon cl_vPropertyIcon;
    _cl_Ayrac *cl_oSeparator = nullptr;
    QTimer *cl_oKonfigTimer = nullptr;
    _cl_frmtoppanel *cl_oEditorPanel = nullptr;
    QPointer<QWidget> cl_oEditorContent;  // the editor's toolbar with its content area
    QPointer<QWidget> cl_oTreeWindow;     // the editor's project tree window
    QPointer<QWidget> cl_oScreenDesigner; // the designer area, once made

    // The screen designer area (made by cl_fCreateHMIEditor, below the screen container).
    QPointer<SceneWidget> cl_oDesigner;
    _cl_frmtoppanel *cl_oScreenToolPanel = nullptr;
    QListWidget *cl_oScreenList = nullptr;
    QToolButton *cl_oAddScreenButton = nullptr;
    QToolButton *cl_oRemoveScreenButton = nullptr;
    QFrame *cl_oComboFrames[2] = {nullptr, nullptr};
    QComboBox *cl_oScreenCombos[6] = {};
    QWidget *cl_oScreenPropertyHost = nullptr;
    bool cl_vRightTab1Current = false;
    bool cl_vSimulatorWindowOpen = false;
};

} // namespace lumera
