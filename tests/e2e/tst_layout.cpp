// Every main view of the program at the window sizes users work at,
// 1024×700, 1280×800 and 1600×1000, in both colour themes, opened through the real main window as a user
// opens it (side menus, toolbar, cards), and walked by the layout check: no
// label, button, tab or header whose text does not fit its room unless it is
// elided with the whole text in its tooltip, no list entry cut without such a
// tooltip, no visible siblings lying over one another. In English (at
// 1024×700, both themes) each view also shows no text that is not English
// besides what the user named, and the program asks its catalogue for no
// text the catalogue lacks. With LUMERA_LAYOUT_SHOTS naming a folder, each
// view is also saved there as PNG.
#include "app/devicescanner.h"
#include "app/kybpixelfontfilter.h"
#include "app/ladderprojetabitem.h"
#include "app/lastprojeler.h"
#include "app/lastprojelist.h"
#include "app/mainwindow.h"
#include "app/settings.h"
#include "app/startup.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "core/globalenv.h"
#include "core/lastprojectsitem.h"
#include "core/layoutmarks.h"
#include "core/objeproperties.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "core/shippeddata.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/ethernetslavetaglist.h"
#include "hardware/io/iosiniflari.h"
#include "hardware/konfigcanvas.h"
#include "hardware/konfigform.h"
#include "hardware/modul.h"
#include "hardware/modulbase.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"
#include "hardware/otumkonfig.h"
#include "hardware/temperature/sicakliksiniflari.h"
#include "hmi/element.h"
#include "hmi/propertygrid/libraryview.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "hmi/scene.h"
#include "hmi/scenewidget.h"
#include "hmi/toolitem.h"
#include "ladder/editor/adresform4.h"
#include "ladder/editor/buton.h"
#include "ladder/editor/butonm.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/editorbuton.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/komutpaleti.h"
#include "ladder/editor/listwidget.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/editor/pagerm.h"
#include "ladder/editor/pagermitem.h"
#include "ladder/editor/plconlinebuttons.h"
#include "ladder/editor/plcrunframe.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/editor/toolbuton.h"
#include "ladder/editor/widgetcheckbox.h"
#include "ladder/editor/widgetcombo.h"
#include "ladder/editor/widgetlineedit.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/forcemenu.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "ladder/scene/onlineforcemenu.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/pid/pid_main_widget.h"
#include "link/pid/wpidtab.h"
#include "link/views/devicelist.h"
#include "link/views/pager.h"
#include "link/views/plc_item.h"
#include "link/views/plcinfo.h"
#include "messages/commitem.h"
#include "messages/dragrunner.h"
#include "messages/mesaj_ana_widget.h"
#include "messages/mesaj_page.h"
#include "messages/mesajwidget.h"
#include "messages/satr.h"
#include "platform/settingsstore.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/grid/lmdcelldata.h"
#include "tables/grid/lmdmodel.h"
#include "tables/kumewidget.h"
#include "tables/logtab.h"
#include "tables/oprtablowidget.h"
#include "tests/e2e/windowsteps.h"
#include "tests/support/catalogue.h"
#include "tests/support/editorpages.h"
#include "tests/support/entrycontrast.h"
#include "tests/support/focusmarkcheck.h"
#include "tests/support/indicatorcontrast.h"
#include "tests/support/languagecheck.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testenvironment.h"
#include "web/websettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMovie>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>
#include <qcustomplot.h>

#include <array>
#include <functional>
#include <memory>

using namespace lumera;
using namespace lumera::test;

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startPage_data() { sizes(); }
    void startPage();
    void newProject_data();
    void newProject();
    void settings_data() { sizes(); }
    void settings();
    void editor_data() { sizes(); }
    void editor();
    void commandsInEnglish_data() { sizes(); }
    void commandsInEnglish();
    void configuration_data() { sizes(); }
    void configuration();
    void moduleSettingsInEnglish_data();
    void moduleSettingsInEnglish();
    void masterListsBesideThePorts_data();
    void masterListsBesideThePorts();
    void operandTable_data() { sizes(); }
    void operandTable();
    void usbDeviceCard_data() { sizes(); }
    void usbDeviceCard();
    void networkDeviceCard_data() { sizes(); }
    void networkDeviceCard();
    void handAddedDeviceCard_data() { sizes(); }
    void handAddedDeviceCard();
    void linkMode_data() { sizes(); }
    void linkMode();
    void screenDesigner_data() { sizes(); }
    void screenDesigner();
    void webPage_data() { sizes(); }
    void webPage();
    void panelScreen_data() { sizes(); }
    void panelScreen();
    void startPageWindows_data() { sizes(); }
    void startPageWindows();
    void quickSearchAndOperandPopup_data() { sizes(); }
    void quickSearchAndOperandPopup();
    void commandKeyboard_data() { sizes(); }
    void commandKeyboard();
    void buildErrors_data() { sizes(); }
    void buildErrors();
    void secondProjectAndItsClose_data() { sizes(); }
    void secondProjectAndItsClose();
    void questionsAndDialogs_data() { sizes(); }
    void questionsAndDialogs();
    void runOffer_data() { sizes(); }
    void runOffer();
    void plcWindow_data() { sizes(); }
    void plcWindow();
    void pidTab_data() { sizes(); }
    void pidTab();
    void groups_data() { sizes(); }
    void groups();
    void messages_data() { sizes(); }
    void messages();
    void logSettings_data() { sizes(); }
    void logSettings();
    void cProgram_data() { sizes(); }
    void cProgram();

private:
    static void sizes();
    void showWindow();
    void openProject(const QString &path);
    void choosePage(const QString &name);
    void openMainPage(const QString &path);
    void openSideWindow(const QString &button);
    // Every section of the command list chosen in its list and its layout
    // checked; alsoCheck, when given, runs on each section too.
    void checkCommandSections(const std::function<void()> &alsoCheck = {});
    // The quick search's lists by cells in the middle and the right of the
    // page, where the favourites palette floats, each checked.
    void listsBesideThePalette(_cl_layer *page, const QString &view);
    void check(const QString &view, QWidget *coloursOnly = nullptr);
    void showDeviceCard(const QString &project, _cl_DeviceObject *device, const QString &view);
    // The web project open with its configuration window, whose removal
    // question says yes.
    void openWebConfiguration();
    // The CPU in slot 0 taken out and the model added in its place.
    void replaceCpu(const QString &model);
    // The configuration window's model list set to the model, with the keys.
    void pickModel(const QString &model);
    // A click on the picture of the module in the slot.
    void clickSlot(int slot);
    // Every page of the selected module chosen in its section list, with the
    // keys, and checked.
    void checkModulePages(const QString &model);
    // The CPU's serial ports as Modbus masters and its Ethernet devices, each
    // list shown beside its settings with rows in it, and checked.
    void checkMasterLists(const QString &model);
    void openFromStartPage(const QString &path);
    void pointAtValueBox(_cl_object *object);
    // The project tab's status panel in each state a controller can be in,
    // every frame of the state's moving picture checked.
    void checkStatusPanelStates(const QString &view);
    void checkWhileOpen(const QString &view, const std::function<void()> &open,
                        const std::function<void(QWidget *)> &close, bool coloursOnly = false);
    // No tab the window shows has the picture of a toolbar button that does
    // something else: a user takes the one for the other.
    void picturesOfTheirOwn(const QString &view);
    // The project's right-hand tabs have faces of the window's theme: light
    // on a light window, dark on a dark one.
    void rightTabsOfTheTheme(const QString &view);

    _cl_onlineForceMenu *forceMenu() const;
    static _cl_DeviceObject *networkController();

    // A Turkish text of the program in the window's language.
    QString shown(const QString &turkish) const;
    bool inEnglish() const { return cl_vLanguage == QLatin1String("English"); }
    // What the user named in the window: the projects' and devices' names,
    // the pages and operands of the open projects, what the test typed; and
    // the languages' own names.
    QStringList userData() const;

    // The projects a walk opens, made by the program in the row's language
    // (a new project takes the texts of the language it is made in).
    struct Fixtures
    {
        QString controller, cProgram, web, webPage, messages;
    };
    bool makeFixtures(const QString &folder, Fixtures *fixtures);

    QTemporaryDir cl_vProjects;
    std::unique_ptr<RecordingTranslator> cl_oMisses;
    Fixtures cl_vTurkish;
    Fixtures cl_vEnglish;
    QString cl_vControllerProject;
    QString cl_vCProgram;
    QString cl_vWebProject;
    QString cl_vWebPage;
    QString cl_vMessageProject;
    QString cl_vLanguage = QStringLiteral("Türkçe");
    std::unique_ptr<MainWindow> cl_oWindow;
    _cl_LadderProjeTabItem *cl_oTab = nullptr;
    _cl_editor *cl_oEditor = nullptr;
    std::unique_ptr<_cl_DeviceObject> cl_oDevice;
};

void TestLayout::sizes()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    for (const QString &theme : {QStringLiteral("dark"), QStringLiteral("light")}) {
        for (const QSize &size : {QSize(1024, 700), QSize(1280, 800), QSize(1600, 1000)}) {
            const QString tag = QStringLiteral("%1 %2x%3").arg(theme).arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(tag)) << theme << size << QStringLiteral("Türkçe");
        }
    }
    // English texts are longer: the smallest window in both themes.
    for (const QString &theme : {QStringLiteral("dark"), QStringLiteral("light")})
        QTest::newRow(qPrintable(QStringLiteral("english %1 1024x700").arg(theme)))
            << theme << QSize(1024, 700) << QStringLiteral("English");
}

void TestLayout::initTestCase()
{
    // What the program's start does before it shows its window.
    QVERIFY(ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(),
                                            cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData")) > 0);
    const QString beside = QCoreApplication::applicationDirPath();
    QVERIFY(ShippedData::cl_fInstallMissing(beside + QStringLiteral("/styles"),
                                            cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("styles")) > 0);
    ShippedData::cl_fInstallMissing(beside + QStringLiteral("/scada_data"),
                                    cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("scada_data"));
    cpusiniflari::kaydet();
    iosiniflari::kaydet();
    sicakliksiniflari::kaydet();
    _cl_libraryview::cl_fRegister();
    cl_oGlobalEnv->cl_vIdCounter = 100;
    LinkSettings::cl_fSetTimeScale(0.05);

    QVERIFY(makeFixtures(cl_vProjects.path(), &cl_vTurkish));
    {
        // As the program makes them with English chosen: the catalogue and
        // the command library's second language.
        EnglishInstalled english;
        QVERIFY(english.isLoaded());
        cl_oGlobalEnv->cl_vLngIndex = 1;
        const bool made = makeFixtures(cl_vProjects.path() + QStringLiteral("/english"), &cl_vEnglish);
        cl_oGlobalEnv->cl_vLngIndex = 0;
        QVERIFY(made);
    }
}

bool TestLayout::makeFixtures(const QString &folder, Fixtures *fixtures)
{
    fixtures->controller = folder + QStringLiteral("/Hat/Hat.zpr");
    fixtures->web = folder + QStringLiteral("/Tesis/Tesis.zpr");
    fixtures->messages = folder + QStringLiteral("/Pompa/Pompa.zpr");
    return makeProject(fixtures->controller, QStringLiteral("RLQ-164R"), nullptr, &fixtures->cProgram) &&
           makeProject(fixtures->web, QStringLiteral("RZV-196R"), &fixtures->webPage) &&
           makeProject(fixtures->messages, QStringLiteral("RZV-496R"));
}

void TestLayout::init()
{
    QFETCH(QString, language);
    cl_vLanguage = language;
    const Fixtures &fixtures = inEnglish() ? cl_vEnglish : cl_vTurkish;
    cl_vControllerProject = fixtures.controller;
    cl_vCProgram = fixtures.cProgram;
    cl_vWebProject = fixtures.web;
    cl_vWebPage = fixtures.webPage;
    cl_vMessageProject = fixtures.messages;
}

void TestLayout::cleanup()
{
    cl_vLanguage = QStringLiteral("Türkçe");
    cl_oMisses.reset();
    cl_oTab = nullptr;
    cl_oEditor = nullptr;
    cl_oWindow.reset();
    if (cl_oDevice) {
        cl_oDeviceMap.remove(cl_oDevice->cl_vMac);
        cl_oDevice.reset();
    }
    finishSlides();
}

// The main window at the row's size, active as a desktop makes a new window.
void TestLayout::showWindow()
{
    if (cl_oWindow)
        return;
    QFETCH(QString, theme);
    QFETCH(QSize, size);
    // The theme as the settings panel stores it; the window reads it as it starts.
    QFile settings(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/kybgnrl1.dat"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(settings.readAll());
    settings.close();
    text.replace(QRegularExpression(QStringLiteral("<Themes selected=\"[^\"]*\"")),
                 QStringLiteral("<Themes selected=\"%1\"").arg(theme));
    // The language as the settings panel stores it, in force from this start.
    text.replace(QRegularExpression(QStringLiteral("<Languages selected=\"[^\"]*\"")),
                 QStringLiteral("<Languages selected=\"%1\"").arg(cl_vLanguage));
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write(text.toUtf8());
    settings.close();
    cl_oWindow = std::make_unique<MainWindow>(QString());
    cl_oWindow->cl_vQuit = [] {};
    if (inEnglish()) {
        QVERIFY2(EnglishCatalogue::instance().error().isEmpty(),
                 qPrintable(EnglishCatalogue::instance().error()));
        cl_oMisses = std::make_unique<RecordingTranslator>();
        QVERIFY(cl_oMisses->isLoaded());
        QCoreApplication::installTranslator(cl_oMisses.get());
    }
    // No size: the window's own, as it shows without a window manager.
    if (size.isValid())
        cl_oWindow->resize(size);
    size = cl_oWindow->size();
    cl_oWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(cl_oWindow.get()));
    cl_oWindow->activateWindow();
    QApplication::setActiveWindow(cl_oWindow.get());
    // The window as a user finds it when they start to work in it: the
    // version service has answered (here: nobody) and the window has taken
    // its theme again for that answer; what opens afterwards gets its look
    // on its own.
    QTRY_VERIFY(cl_oWindow->cl_vInternetState != -1 && !cl_oWindow->cl_fNoInternetTimer()->isActive());
    finishSlides();
    QCOMPARE(cl_oWindow->size(), size);
}

// The project opened from the start page's "Aç".
void TestLayout::openProject(const QString &path)
{
    showWindow();
    if (QTest::currentTestFailed())
        return;
    cl_oWindow->cl_vOpenDialog = [path](const QString &, const QStringList &) { return QStringList{path}; };
    clickButton(sideButton(cl_oWindow->cl_fStartPage(), QStringLiteral("Aç")));
    QTRY_COMPARE(cl_oWindow->cl_fTabItems().size(), 1);
    cl_oTab = cl_oWindow->cl_fTabItems().first();
    cl_oEditor = cl_oTab->cl_fEditor();
    QVERIFY(cl_oEditor);
    finishSlides();
}

// The page chosen in the project tree that slides out under the toolbar's
// page button; the tree slides back.
void TestLayout::choosePage(const QString &name)
{
    lumera::test::choosePage(cl_oEditor, name);
}

// The project opened and its main ladder page shown.
void TestLayout::openMainPage(const QString &path)
{
    openProject(path);
    if (QTest::currentTestFailed())
        return;
    choosePage(cl_oEditor->cl_oLayerList.value(0)->cl_vName);
}

void TestLayout::openSideWindow(const QString &button)
{
    clickButton(sideButton(cl_oTab->cl_fSideMenu(), button));
    finishSlides();
}

// coloursOnly: a window of Qt's own arrangement (a file dialog) beside the
// main window, held only to what can be read in it.
void TestLayout::check(const QString &view, QWidget *coloursOnly)
{
    finishSlides();
    QCoreApplication::processEvents();
    const QString folder = qEnvironmentVariable("LUMERA_LAYOUT_SHOTS");
    if (!folder.isEmpty()) {
        const QString file =
            folder + QLatin1Char('/') + view + QLatin1Char('-') +
            QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')) +
            QStringLiteral(".png");
        QVERIFY2(cl_oWindow->grab().save(file), qPrintable(file));
    }
    if (inEnglish()) {
        const QStringList data = userData();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && !(top->windowType() == Qt::ToolTip))
                LUMERA_VERIFY_ENGLISH(
                    top, data, view + QLatin1Char('/') + QString::fromLatin1(top->metaObject()->className()));
        }
        QStringList missing = cl_oMisses->takeMissing();
        // A window of Qt's own asks Qt's catalogue for its texts (its own
        // contexts, such as "QFileDialog"), which the program does not carry.
        if (coloursOnly)
            missing = missing.filter(QRegularExpression(QStringLiteral("^(?!Q[A-Z]\\w*: )")));
        for (const QString &text : missing)
            qWarning("%s: asked for without an English entry: %s", qPrintable(view), qPrintable(text));
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2 texts asked for without an English entry")
                                .arg(view)
                                .arg(missing.size())));
    }
    LUMERA_VERIFY_LAYOUT(cl_oWindow.get(), view);
    // Each field shows where the keys are, on both themes.
    LUMERA_VERIFY_FOCUS_MARKS(cl_oWindow.get(), view);
    // The windows of their own a view shows beside the main window (the
    // favourites palette, say).
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top == cl_oWindow.get() || !top->isVisible() || top->windowType() == Qt::ToolTip)
            continue;
        const QString where = view + QLatin1Char('/') + QString::fromLatin1(top->metaObject()->className());
        if (top == coloursOnly) {
            LUMERA_VERIFY_CONTRAST(top, where);
        } else {
            LUMERA_VERIFY_LAYOUT(top, where);
            LUMERA_VERIFY_FOCUS_MARKS(top, where);
        }
    }
}

QString TestLayout::shown(const QString &turkish) const
{
    return inEnglish() ? EnglishCatalogue::instance().english(turkish) : turkish;
}

QStringList TestLayout::userData() const
{
    QStringList data;
    for (const QString &path : {cl_vControllerProject, cl_vWebProject, cl_vMessageProject})
        data << QFileInfo(path).completeBaseName();
    // What the walks type or hand to the windows as a user's.
    data << QStringLiteral("Ayşe") << QStringLiteral("Pompa arızası")
         << QStringLiteral("Seviye yüksek, pompa durdu") << QStringLiteral("Pompa_istasyonu_2");
    // The sample project's own texts.
    data << QStringLiteral("Sıcaklık");
    // A language is offered under its own name.
    data << cl_oGlobalEnv->cl_vLanguages.keys();
    if (!cl_oWindow)
        return data;
    for (_cl_LadderProjeTabItem *tab : cl_oWindow->cl_fTabItems()) {
        _cl_editor *editor = tab->cl_fEditor();
        if (!editor)
            continue;
        for (_cl_layer *page : editor->cl_oLayerList)
            data << page->cl_vName;
        for (int i = 0; i < cl_vOperandSlotCount; ++i)
            if (const _cl_operandDataDeger *operand = editor->cl_vOperandManager->cl_vSlots[i])
                data << operand->cl_vName;
    }
    return data;
}

void TestLayout::startPage()
{
    showWindow();
    check(QStringLiteral("start-page"));
}

// "Yeni" on the start page: the new project's configuration window opens by
// itself; the CPU is added with its "+" and the window closed with its side
// button: the main page shows from its left edge, the rail and the rung
// numbers in view, and so it does after the page is chosen in the tree.
void TestLayout::newProject()
{
    showWindow();
    const QString path =
        cl_vProjects.path() + QStringLiteral("/Yeni-") +
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')) +
        QStringLiteral(".zpr");
    cl_oWindow->cl_vNewDialog = [path](const QString &, const QString &) { return path; };
    clickButton(sideButton(cl_oWindow->cl_fStartPage(), QStringLiteral("Yeni")));
    QTRY_COMPARE(cl_oWindow->cl_fTabItems().size(), 1);
    cl_oTab = cl_oWindow->cl_fTabItems().first();
    cl_oEditor = cl_oTab->cl_fEditor();
    QVERIFY(cl_oEditor);
    QTRY_VERIFY(cl_oTab->cl_fKonfigForm() && cl_oTab->cl_fKonfigForm()->isVisible());
    finishSlides();
    check(QStringLiteral("new-project-configuration"));
    // The CPU the configuration's model list offers first, added with "+".
    _cl_konfigform *form = cl_oTab->cl_fKonfigForm();
    auto *chooser = form->findChild<QComboBox *>();
    QVERIFY(chooser);
    QCOMPARE(chooser->currentText(), QStringLiteral("RZV-196R"));
    for (QPushButton *button : form->findChildren<QPushButton *>())
        if (button->toolTip() == shown(QStringLiteral("Seçili modülü konfigürasyona ekle")))
            clickButton(button);
    QVERIFY(cl_oEditor->cl_oKonfig->cl_fCPUTipKodu() >= 0);
    openSideWindow(QStringLiteral("Konfigürasyon"));
    QTRY_VERIFY(!cl_oTab->cl_fKonfigForm()->isVisible());
    finishSlides();
    QScrollBar *sideways = cl_oEditor->horizontalScrollBar();
    const auto atTheLeftEdge = [this, sideways](const char *step) {
        QVERIFY2(sideways->value() == sideways->minimum() && cl_oEditor->mapFromScene(QPointF(0, 0)).x() >= 0,
                 qPrintable(QStringLiteral("%1: scrolled %2 px sideways").arg(step).arg(sideways->value())));
    };
    atTheLeftEdge("closed configuration");
    if (QTest::currentTestFailed())
        return;
    check(QStringLiteral("new-project"));
    // The main page chosen in the project tree, as the README's road goes on.
    choosePage(cl_oEditor->cl_oLayerList.value(0)->cl_vName);
    atTheLeftEdge("page chosen in the tree");
}

void TestLayout::newProject_data()
{
    sizes();
    // The program asks the desktop to maximise its window; without a window
    // manager nothing does, and the window keeps the size it gives itself.
    for (const QString &theme : {QStringLiteral("dark"), QStringLiteral("light")})
        QTest::newRow(qPrintable(theme + QStringLiteral(" own size")))
            << theme << QSize() << QStringLiteral("Türkçe");
}

// The start page's "Ayarlar": language and theme.
void TestLayout::settings()
{
    showWindow();
    clickButton(sideButton(cl_oWindow->cl_fStartPage(), QStringLiteral("Ayarlar")));
    QTRY_VERIFY(cl_oWindow->cl_fSettingsForm()->isVisible());
    check(QStringLiteral("settings"));
}

// Every section of the command list, chosen in its list.
void TestLayout::checkCommandSections(const std::function<void()> &alsoCheck)
{
    QListWidget *sections = cl_oEditor->cl_oBolumSecici;
    for (int row = 0; row < sections->count(); ++row) {
        if (sections->item(row)->isHidden())
            continue;
        sections->scrollToItem(sections->item(row));
        QTest::mouseClick(sections->viewport(), Qt::LeftButton, Qt::NoModifier,
                          sections->visualItemRect(sections->item(row)).center());
        QCOMPARE(sections->currentRow(), row);
        QCoreApplication::processEvents(); // the pages' scroll area takes the new page's height
        LUMERA_VERIFY_LAYOUT(cl_oWindow.get(), QStringLiteral("commands ") + sections->item(row)->text());
        if (alsoCheck) {
            alsoCheck();
            if (QTest::currentTestFailed())
                return;
        }
    }
}

// With "English" chosen under "Ayarlar": every section of the command list,
// then the quick search's list after each letter that begins a command's
// short name, the command names in English.
void TestLayout::commandsInEnglish()
{
    cl_vLanguage = QStringLiteral("English");
    // The RZV-496R's library holds the most commands (its serial ports' and
    // the data logging's among them).
    openMainPage(cl_vMessageProject);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(cl_oGlobalEnv->cl_vLngIndex, 1);
    check(QStringLiteral("editor-english"));
    // Every command name of the list whole on its button, none cut with "…".
    checkCommandSections([this] {
        int shown = 0;
        for (_cl_EditorButon *button : cl_oWindow->findChildren<_cl_EditorButon *>()) {
            if (!button->isVisible())
                continue;
            ++shown;
            QCOMPARE(button->cl_fShownText().simplified(), button->text().simplified());
        }
        QVERIFY(shown > 0);
    });
    if (QTest::currentTestFailed())
        return;
    // The section of the serial port's commands, whose names are the longest.
    check(QStringLiteral("commands-english"));
    _cl_layer *page = cl_oEditor->cl_oLayerList.value(0);
    QVERIFY(page);
    _cl_object *contact = objectsOf(page).value(0);
    QVERIFY(contact);
    const QPoint cell = cl_oEditor->mapFromScene(contact->mapToScene(QPointF(10, 10)) + QPointF(0, 110));
    int lists = 0;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        QTest::mouseClick(cl_oEditor->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        QTest::keyClicks(cl_oEditor, QString(QLatin1Char(letter)));
        QCoreApplication::processEvents();
        if (page->cl_vQuickSearchPopup && page->cl_vQuickSearchPopup->isVisible()) {
            ++lists;
            LUMERA_VERIFY_LAYOUT(cl_oWindow.get(), QStringLiteral("quick search ") + QLatin1Char(letter));
            if (letter == 'r')
                check(QStringLiteral("quick-search-english"));
        }
        QTest::keyClick(cl_oEditor, Qt::Key_Escape);
        QTRY_VERIFY(!page->cl_vQuickSearchPopup);
    }
    QVERIFY(lists > 0);
    listsBesideThePalette(page, QStringLiteral("quick-search-english"));
}

// The project tab with the editor on its main page, the project tree slid
// out under the toolbar's page button.
void TestLayout::editor()
{
    openMainPage(cl_vControllerProject);
    if (QTest::currentTestFailed())
        return;
    check(QStringLiteral("editor"));
    rightTabsOfTheTheme(QStringLiteral("editor"));
    // Ctrl held on the page: the list of shortcuts over its bottom right.
    QTest::mouseClick(cl_oEditor->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QTest::keyPress(cl_oEditor, Qt::Key_Control);
    QVERIFY(cl_oWindow->cl_fCtrlHelp()->isVisible());
    check(QStringLiteral("ctrl-list"));
    QTest::keyRelease(cl_oEditor, Qt::Key_Control, Qt::ControlModifier);
    QVERIFY(!cl_oWindow->cl_fCtrlHelp()->isVisible());
    checkCommandSections();
    if (QTest::currentTestFailed())
        return;

    // "Bul" on the right: the operands whose names hold "CPU" listed.
    QTabWidget *right = cl_oTab->cl_fRightTabs();
    const int find = right->indexOf(cl_oTab->cl_fFindList());
    QVERIFY(find >= 0);
    QTest::mouseClick(right->tabBar(), Qt::LeftButton, Qt::NoModifier,
                      right->tabBar()->tabRect(find).center());
    _cl_findlist *list = cl_oEditor->cl_oFindList;
    QTRY_VERIFY(list->isVisible());
    list->comboBox->setFocus();
    list->comboBox->lineEdit()->clear();
    QTest::keyClicks(list->comboBox->lineEdit(), QStringLiteral("CPU_IP0"));
    clickButton(list->pushButton);
    QTRY_VERIFY(!list->cl_fEntries().isEmpty());
    check(QStringLiteral("editor-find"));
    picturesOfTheirOwn(QStringLiteral("editor-find"));

    clickButton(cl_oEditor->cl_oSayfaButonu->cl_oButon);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(cl_oEditor->cl_oProjeAgaci->isVisible());
    check(QStringLiteral("editor-tree"));
}

void TestLayout::rightTabsOfTheTheme(const QString &view)
{
    QTabBar *bar = cl_oTab->cl_fRightTabs()->tabBar();
    QVERIFY(bar->count() >= 2);
    // The window's own ground, where no panel of its own lies.
    const bool darkWindow = cl_oWindow->palette().color(QPalette::Window).lightness() < 128;
    const QImage shot = bar->grab().toImage();
    for (int i = 0; i < bar->count(); ++i) {
        // The face of the tab: the colour most of its pixels have.
        const QRect tab = bar->tabRect(i).intersected(shot.rect());
        QHash<QRgb, int> counts;
        for (int y = tab.top(); y <= tab.bottom(); ++y)
            for (int x = tab.left(); x <= tab.right(); ++x)
                ++counts[shot.pixel(x, y) & 0xf0f0f0];
        QRgb face = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(face))
                face = it.key();
        QVERIFY2((QColor(face).lightness() < 128) == darkWindow,
                 qPrintable(QStringLiteral("%1: the tab \"%2\" has a %3 face (%4) on a %5 window")
                                .arg(view, bar->tabText(i),
                                     darkWindow ? QStringLiteral("light") : QStringLiteral("dark"),
                                     QColor(face).name(),
                                     darkWindow ? QStringLiteral("dark") : QStringLiteral("light"))));
    }
}

void TestLayout::picturesOfTheirOwn(const QString &view)
{
    // The pictures as drawn at the toolbar's size.
    const QSize size(32, 32);
    const auto pixels = [size](const QIcon &icon) {
        return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    QList<QPair<QString, QImage>> toolbar;
    for (_butonformitem *item : cl_oEditor->cl_oUstPanel->cl_fItems())
        if (item->cl_oButon && !item->cl_oButon->icon().isNull())
            toolbar.append({item->cl_oButon->toolTip(), pixels(item->cl_oButon->icon())});
    QVERIFY(!toolbar.isEmpty());
    // One drawing, whichever colours it was drawn in for a face (the tabs'
    // pictures are drawn for dark faces): nearly every pixel drawn in either
    // is near the other's.
    const auto same = [](const QImage &a, const QImage &b) {
        int drawn = 0, near = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                if (qAlpha(p) < 64 && qAlpha(q) < 64)
                    continue;
                ++drawn;
                near += qAbs(qAlpha(p) - qAlpha(q)) < 64 && qAbs(qRed(p) - qRed(q)) < 48 &&
                        qAbs(qGreen(p) - qGreen(q)) < 48 && qAbs(qBlue(p) - qBlue(q)) < 48;
            }
        }
        return drawn > 0 && near * 100 >= drawn * 95;
    };
    QStringList shared;
    int tabs = 0;
    for (QTabBar *bar : cl_oWindow->findChildren<QTabBar *>()) {
        for (int i = 0; bar->isVisible() && i < bar->count(); ++i) {
            if (!bar->isTabVisible(i) || bar->tabIcon(i).isNull())
                continue;
            ++tabs;
            const QImage picture = pixels(bar->tabIcon(i));
            for (const auto &[name, image] : qAsConst(toolbar))
                if (name != bar->tabText(i) && same(image, picture))
                    shared << QStringLiteral("the tab \"%1\" shows the picture of the button \"%2\"")
                                  .arg(bar->tabText(i), name);
        }
    }
    QVERIFY(tabs > 0);
    for (const QString &each : qAsConst(shared))
        qWarning("%s: %s", qPrintable(view), qPrintable(each));
    QVERIFY2(shared.isEmpty(), qPrintable(view + QStringLiteral(": tabs with a toolbar button's picture")));
}

void TestLayout::configuration()
{
    openMainPage(cl_vControllerProject);
    if (QTest::currentTestFailed())
        return;
    openSideWindow(QStringLiteral("Konfigürasyon"));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(cl_oTab->cl_fKonfigForm()->isVisible());
    check(QStringLiteral("configuration"));
}

// English texts are longer than the Turkish ones: the settings of every CPU
// and expansion module the configuration window offers, each page chosen in
// the module's own section list, in English. The modules join an RZV-196R
// one at a time and leave again; each other CPU takes its place.
void TestLayout::moduleSettingsInEnglish_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    for (const QString &theme : {QStringLiteral("dark"), QStringLiteral("light")})
        QTest::newRow(qPrintable(QStringLiteral("english %1 1024x700").arg(theme)))
            << theme << QSize(1024, 700) << QStringLiteral("English");
}

void TestLayout::moduleSettingsInEnglish()
{
    openWebConfiguration();
    if (QTest::currentTestFailed())
        return;
    _cl_oTumKonfig *konfig = cl_oEditor->cl_oKonfig;
    QComboBox *models = konfig->cl_oModelCombo;
    QStringList cpus, modules;
    for (int i = 0; i < models->count(); ++i)
        (models->itemText(i).startsWith(QLatin1String("VRC")) ? modules : cpus) << models->itemText(i);
    QVERIFY(!modules.isEmpty());
    const QString cpu = konfig->cl_fCPUModelAdi();
    clickSlot(0);
    checkModulePages(cpu);
    for (const QString &model : modules) {
        if (QTest::currentTestFailed())
            return;
        pickModel(model);
        clickButton(konfig->cl_oEkleButon);
        QTRY_COMPARE(konfig->cl_oSlotlar.size(), 2);
        checkModulePages(model);
        clickButton(konfig->cl_oSilButon);
        QTRY_COMPARE(konfig->cl_oSlotlar.size(), 1);
    }
    for (const QString &model : cpus) {
        if (QTest::currentTestFailed() || model == cpu)
            continue;
        replaceCpu(model);
        checkModulePages(model);
    }
}

// The Modbus master lists beside a port's settings (COM1, COM2) and the
// Ethernet device lists of every CPU that has them, at the smallest window:
// the list shares the width with the settings and its columns are reached
// by scrolling the list itself, none lies beyond the window's edge.
void TestLayout::masterListsBesideThePorts_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    for (const QString &language : {QStringLiteral("Türkçe"), QStringLiteral("English")})
        for (const QString &theme : {QStringLiteral("dark"), QStringLiteral("light")})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 1024x700").arg(language, theme)))
                << theme << QSize(1024, 700) << language;
}

void TestLayout::masterListsBesideThePorts()
{
    openWebConfiguration();
    if (QTest::currentTestFailed())
        return;
    _cl_oTumKonfig *konfig = cl_oEditor->cl_oKonfig;
    QComboBox *models = konfig->cl_oModelCombo;
    QStringList cpus;
    for (int i = 0; i < models->count(); ++i)
        if (!models->itemText(i).startsWith(QLatin1String("VRC")))
            cpus << models->itemText(i);
    const QString first = konfig->cl_fCPUModelAdi();
    clickSlot(0);
    checkMasterLists(first);
    for (const QString &model : qAsConst(cpus)) {
        if (QTest::currentTestFailed())
            return;
        if (model == first)
            continue;
        replaceCpu(model);
        checkMasterLists(model);
    }
}

void TestLayout::checkMasterLists(const QString &model)
{
    finishSlides();
    _cl_oTumKonfig *konfig = cl_oEditor->cl_oKonfig;
    _clmodulbase *cpu = konfig->cl_oSlotlar.value(0).cl_oModul;
    QVERIFY(cpu);
    QComboBox *sections = cpu->cl_vBolumCombo;
    QVERIFY(sections);
    // A list in sight: each of its columns, scrolled to in the list, lies
    // inside the window and inside the list's own area.
    const auto checkList = [&](QTableView *list, const QString &view) {
        QTRY_VERIFY2(list && list->isVisible(), qPrintable(view));
        QVERIFY2(list->model()->rowCount() > 0, qPrintable(view));
        QWidget *window = list->window();
        const QRect area(list->viewport()->mapTo(window, QPoint()), list->viewport()->size());
        QVERIFY2(window->rect().contains(area), qPrintable(view + QStringLiteral(": the list runs off")));
        for (int column = 0; column < list->model()->columnCount(); ++column) {
            list->scrollTo(list->model()->index(0, column));
            QCoreApplication::processEvents();
            const QRect cell = list->visualRect(list->model()->index(0, column));
            QVERIFY2(list->viewport()->rect().contains(cell) || cell.width() > list->viewport()->width(),
                     qPrintable(QStringLiteral("%1: column %2 not reached").arg(view).arg(column)));
        }
        list->horizontalScrollBar()->setValue(0);
        check(view);
    };
    for (int i = 0; i < sections->count() && !QTest::currentTestFailed(); ++i) {
        const QString section = sections->itemText(i);
        const int port = section.startsWith(QLatin1String("COM1"))   ? 1
                         : section.startsWith(QLatin1String("COM2")) ? 2
                                                                     : 0;
        const bool ethernet = section == QLatin1String("Ethernet");
        if (!port && !ethernet)
            continue;
        sections->setFocus();
        while (sections->currentIndex() != i)
            QTest::keyClick(sections, sections->currentIndex() < i ? Qt::Key_Down : Qt::Key_Up);
        const QString view = QStringLiteral("%1-%2").arg(model, section);
        if (port) {
            // The port a Modbus master: its protocol row so, then "Aktif"
            // clicked on (off and on again when it was on).
            const QString type = QStringLiteral("COM%1_Type").arg(port);
            for (int t = 0; t < cpu->cl_vTagTabloSayisi; ++t)
                for (int r = 0; cpu->cl_vTagTablolari[t] && r < cpu->cl_vTagTablolari[t]->cl_vSatirSayisi; ++r)
                    if (_cl_tagitem *row = cpu->cl_vTagTablolari[t]->cl_oSatirlar[r];
                        row && row->cl_vTemelAd == type && row->cl_vSecenekler.size() > 1)
                        row->cl_vDeger = row->cl_vSecenekler.at(1);
            const auto activeBox = [this]() -> QCheckBox * {
                for (QCheckBox *box : cl_oTab->cl_fKonfigForm()->findChildren<QCheckBox *>())
                    if (box->isVisible() && box->text() == shown(QStringLiteral("Aktif")))
                        return box;
                return nullptr;
            };
            QTRY_VERIFY2(activeBox(), qPrintable(view));
            for (int n = activeBox()->isChecked() ? 2 : 1; n > 0; --n) {
                QCheckBox *on = activeBox();
                QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(6, on->height() / 2));
                QTRY_VERIFY2(activeBox(), qPrintable(view));
            }
            QTRY_VERIFY2(cpu->cl_vSlaveListe && cpu->cl_vModbusTabloView, qPrintable(view));
        } else {
            // A device's IP row chosen in the settings: its list beside them.
            QTRY_VERIFY2(cpu->cl_vTagTabloView && cpu->cl_vTagTabloView->isVisible(), qPrintable(view));
            QTableView *settings = cpu->cl_vTagTabloView;
            QHeaderView *rows = settings->verticalHeader();
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                              QPoint(rows->width() / 2, rows->sectionViewportPosition(2) + rows->sectionSize(2) / 2));
            QTRY_VERIFY2(cpu->cl_vSlaveListe && cpu->cl_vEthernetTabloView, qPrintable(view));
        }
        QTRY_VERIFY2(cpu->cl_vSlaveListe->pushButton->isVisible(), qPrintable(view));
        clickButton(cpu->cl_vSlaveListe->pushButton);
        finishSlides();
        checkList(port ? cpu->cl_vModbusTabloView : cpu->cl_vEthernetTabloView, view);
    }
}

void TestLayout::openWebConfiguration()
{
    openMainPage(cl_vWebProject);
    if (QTest::currentTestFailed())
        return;
    openSideWindow(QStringLiteral("Konfigürasyon"));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(cl_oTab->cl_fKonfigForm()->isVisible());
    // The tab's call for a CPU, due soon after the project opened, held
    // back: a CPU taken out to put another in its place would meet it.
    cl_oTab->cl_fKonfigTimer()->stop();
    cl_oEditor->cl_oKonfig->cl_vRemovalQuestion = [](const QString &) { return true; };
    QVERIFY(cl_oEditor->cl_oKonfig->cl_oModelCombo);
}

void TestLayout::replaceCpu(const QString &model)
{
    _cl_oTumKonfig *konfig = cl_oEditor->cl_oKonfig;
    pickModel(model);
    clickSlot(0);
    clickButton(konfig->cl_oSilButon);
    QTRY_VERIFY(konfig->cl_oSlotlar.isEmpty());
    clickButton(konfig->cl_oEkleButon);
    QTRY_COMPARE(konfig->cl_oSlotlar.size(), 1);
}

void TestLayout::pickModel(const QString &model)
{
    QComboBox *models = cl_oEditor->cl_oKonfig->cl_oModelCombo;
    const int wanted = models->findText(model);
    QVERIFY2(wanted >= 0, qPrintable(model));
    models->setFocus();
    while (models->currentIndex() != wanted)
        QTest::keyClick(models, models->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
}

void TestLayout::clickSlot(int slot)
{
    _cl_oTumKonfig *konfig = cl_oEditor->cl_oKonfig;
    const _cl_modul *picture = konfig->cl_oSlotlar.value(slot).cl_oOge;
    QVERIFY(picture);
    const QPoint at = konfig->cl_oKanvas->mapFromScene(picture->sceneBoundingRect().center());
    QTest::mouseClick(konfig->cl_oKanvas->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_COMPARE(konfig->cl_vSeciliSlot, slot);
}

void TestLayout::checkModulePages(const QString &model)
{
    finishSlides();
    // The section list stands under the module's name and version.
    QLayoutItem *item = cl_oEditor->cl_oKonfig->cl_oAyarLayout->itemAtPosition(3, 1);
    auto *sections = item ? qobject_cast<QComboBox *>(item->widget()) : nullptr;
    check(model + QStringLiteral("-page-0"));
    if (!sections || QTest::currentTestFailed())
        return;
    sections->setFocus();
    for (int page = 1; page < sections->count() && !QTest::currentTestFailed(); ++page) {
        QTest::keyClick(sections, Qt::Key_Down);
        QCOMPARE(sections->currentIndex(), page);
        check(model + QStringLiteral("-page-") + QString::number(page));
    }
}

void TestLayout::operandTable()
{
    openMainPage(cl_vControllerProject);
    if (QTest::currentTestFailed())
        return;
    openSideWindow(QStringLiteral("Operandlar"));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(cl_oEditor->cl_fOperandTablePage()->isVisible());
    check(QStringLiteral("operand-table"));
}

// The project's "Cihazlar" with the card of a controller the program
// knows, then the card's settings page. The window's own scans, which would
// find no such controller here, are stopped, so the card stays as it is.
void TestLayout::showDeviceCard(const QString &project, _cl_DeviceObject *device, const QString &view)
{
    showWindow();
    if (QTest::currentTestFailed())
        return;
    cl_oWindow->cl_fSetScanners(nullptr, nullptr);
    cl_oDevice.reset(device);
    cl_oDeviceMap.insert(device->cl_vMac, device);
    openMainPage(project);
    if (QTest::currentTestFailed())
        return;
    openSideWindow(QStringLiteral("Cihazlar"));
    if (QTest::currentTestFailed())
        return;
    _cl_devicelist *list = cl_oTab->cl_fDeviceList();
    QVERIFY(list);
    _plc_item *card = nullptr;
    QTRY_VERIFY([&] {
        for (_plc_item *each : list->cl_fCards())
            if (each->cl_fDevice() == device && each->isVisible())
                card = each;
        return card != nullptr;
    }());
    QTRY_VERIFY(!card->cl_fPager()->cl_fBusy());
    check(view);
    card->cl_fSetControlsEnabled(true);
    clickButton(card->findChild<QAbstractButton *>(QStringLiteral("push_ayarlar")));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(!card->cl_fPager()->cl_fBusy());
    check(view + QStringLiteral("-settings"));
    // The deepest pages of the card, where the header's path is longest:
    // a download's and an update's pages, each under the button that opens
    // it, then the page the operation shows as it runs.
    _cl_pager *pager = card->cl_fPager();
    const QList<QPair<QString, QString>> deepest = {
        {QStringLiteral("toolButton"), QStringLiteral("Ladder yükleme")},
        {QStringLiteral("toolButton_9"), QStringLiteral("Firmware update")}};
    for (const auto &path : deepest) {
        clickButton(card->findChild<QAbstractButton *>(path.first));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(!pager->cl_fBusy());
        check(view + QLatin1Char('-') + pager->cl_fHistory().last());
        pager->cl_fShowPage(shown(path.second));
        QTRY_VERIFY(!pager->cl_fBusy());
        QCOMPARE(pager->cl_fHistory().last(), shown(path.second));
        check(view + QLatin1Char('-') + path.second);
        for (int step = 0; step < 2; ++step) {
            clickButton(pager->cl_fBackButton());
            QTRY_VERIFY(!pager->cl_fBusy());
        }
        QCOMPARE(pager->cl_fHistory().last(), shown(QStringLiteral("Ayarlar")));
    }
}

// The RLQ-164R is a USB controller: its list shows the controllers the USB
// scan found.
void TestLayout::usbDeviceCard()
{
    auto *device = new _cl_DeviceObject;
    device->cl_vMac = QStringLiteral("/dev/ttyACM0");
    device->cl_vPortText = device->cl_vMac;
    device->cl_vName = QStringLiteral("Hat");
    device->cl_vLinkType = 3;
    device->cl_vUsbModel = 1;
    device->cl_vRevision = QStringLiteral("7");
    device->cl_vFirmware = QStringLiteral("520");
    device->cl_vLoader = QStringLiteral("14");
    device->cl_vPlcModel = 36;
    device->cl_vRunState = QStringLiteral("2");
    device->cl_vConnected = true;
    showDeviceCard(cl_vControllerProject, device, QStringLiteral("usb-device-card"));
}

// The RZV-196R is on the network: its list shows the controllers the
// discovery found.
void TestLayout::networkDeviceCard()
{
    showDeviceCard(cl_vWebProject, networkController(), QStringLiteral("network-device-card"));
}

// A controller the user adds by hand with "Cihaz Ekle" in the start page's
// "Cihazlar": its card carries the "Cihaz sil" button beside "Ayarlar" and
// "Bağlan", and its "Ayarlar" page opens at once.
void TestLayout::handAddedDeviceCard()
{
    showWindow();
    if (QTest::currentTestFailed())
        return;
    cl_oWindow->cl_fSetScanners(nullptr, nullptr);
    clickButton(sideButton(cl_oWindow->cl_fStartPage(), QStringLiteral("Cihazlar")));
    if (QTest::currentTestFailed())
        return;
    _cl_devicelist *list = cl_oWindow->cl_fDeviceList();
    QVERIFY(list);
    const QList<_plc_item *> before = list->cl_fCards();
    auto *add = list->findChild<QPushButton *>(QStringLiteral("cihazEkle"));
    QVERIFY(add);
    QCOMPARE(add->text(), shown(QStringLiteral("Cihaz Ekle")));
    clickButton(add);
    if (QTest::currentTestFailed())
        return;
    _plc_item *card = nullptr;
    QTRY_VERIFY([&] {
        for (_plc_item *each : list->cl_fCards())
            if (!before.contains(each) && each->isVisible())
                card = each;
        return card != nullptr;
    }());
    // The device goes with the row's window, out of the devices known.
    cl_oDevice.reset(card->cl_fDevice());
    QTRY_VERIFY(!card->cl_fPager()->cl_fBusy());
    auto *remove = card->findChild<QPushButton *>(QStringLiteral("pushButton_11"));
    QVERIFY(remove);
    QVERIFY(remove->isVisible());
    check(QStringLiteral("hand-added-device-card"));
    clickButton(card->findChild<QAbstractButton *>(QStringLiteral("push_ayarlar")));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(!card->cl_fPager()->cl_fBusy());
    check(QStringLiteral("hand-added-device-card-settings"));
}

// An RZV-196R the discovery found on the network.
_cl_DeviceObject *TestLayout::networkController()
{
    auto *device = new _cl_DeviceObject;
    device->cl_vMac = QStringLiteral("02:00:00:3d:4e:5f");
    device->cl_vName = QStringLiteral("Tesis");
    device->cl_vIp = QStringLiteral("127.0.0.1");
    device->cl_vFirmware = QStringLiteral("520");
    device->cl_vLoader = QStringLiteral("14");
    device->cl_vPlcModel = 26;
    device->cl_vRunState = QStringLiteral("3");
    device->cl_vConnected = true;
    device->cl_vCommStatus = 7;
    return device;
}

// The toolbar's offline simulation: the program built for the PC and run,
// live values on the page.
void TestLayout::linkMode()
{
    openMainPage(cl_vControllerProject);
    if (QTest::currentTestFailed())
        return;
    clickButton(toolButton(cl_oEditor, QStringLiteral("Çevrimdışı simülasyon")));
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(cl_oEditor->cl_vLinkModu, quint8(1), 120000);
    _cl_operandDataDeger *output = cl_oEditor->cl_vOperandManager->cl_fFindOperand(QStringLiteral("CPU_QP0"));
    QVERIFY(output);
    QTRY_COMPARE_WITH_TIMEOUT(output->cl_vLiveValue, QStringLiteral("0"), 20000);
    check(QStringLiteral("link-mode"));
    // The status panel as a linked RLQ-164R fills it: its name, port,
    // versions, scan time, memory use beyond the limit and the last message.
    _cl_plcinfo *status = cl_oTab->cl_fStatusPanel();
    QVERIFY(status);
    status->cl_fSetCPUType(1);
    status->cl_fSetLatestFirmwareNo(520);
    // The texts as the editor hands them to the panel, in the window's language.
    const auto editorText = [](const char *text) {
        return QCoreApplication::translate("lumera::_cl_editor", text);
    };
    status->cl_fSetState(1, editorText("PLC çalışıyor"));
    status->cl_fSetPLCName(QStringLiteral("Pompa_istasyonu_2"));
    status->cl_fSetIPText(QStringLiteral("/dev/ttyACM0"));
    status->cl_fSetMACText(QStringLiteral("-"));
    status->cl_fSetVersions(QStringLiteral("520"), QStringLiteral("14"));
    status->cl_fSetScanFrequency(QStringLiteral("5.952381"));
    status->cl_fSetMemoryUsage(20328, 3656);
    status->cl_fLogMessage(editorText("PLC çalıştı.."));
    status->cl_fLogMessage(editorText("Web değer sunucusu %1 portunu açamadı (%2); web sayfaları bu projenin "
                                      "değerlerini okuyamaz.")
                               .arg(1234)
                               .arg(QStringLiteral("The bound address is already in use")));
    check(QStringLiteral("link-mode-status"));
    checkStatusPanelStates(QStringLiteral("link-mode-status"));
    if (QTest::currentTestFailed())
        return;
    // The force menus of the contact's input and the coil's output, opened by
    // pointing at their value boxes.
    _cl_layer *page = qobject_cast<_cl_layer *>(cl_oEditor->scene());
    QVERIFY(page);
    const QList<_cl_object *> objects = objectsOf(page);
    QCOMPARE(objects.size(), 2);
    for (_cl_object *object : objects) {
        pointAtValueBox(object);
        QTRY_VERIFY(forceMenu());
        check(QStringLiteral("force-menu-%1").arg(object->cl_vCommandIndex));
        QTest::keyClick(forceMenu(), Qt::Key_Escape);
        QTRY_VERIFY(!forceMenu());
    }
    clickButton(toolButton(cl_oEditor, QStringLiteral("Çevrimdışı simülasyon")));
    QTRY_COMPARE_WITH_TIMEOUT(cl_oEditor->cl_vLinkModu, quint8(0), 20000);
}

// The sample project's screen designer under "Ekran".
void TestLayout::screenDesigner()
{
    const QString sample = cl_vProjects.path() + QStringLiteral("/PanelOrnegi/PanelOrnegi.zpr");
    if (!QFileInfo::exists(sample)) {
        QDir().mkpath(QFileInfo(sample).absolutePath());
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/sample_projects/PanelOrnegi.zpr"),
                            sample));
        QFile::setPermissions(sample, QFile::ReadOwner | QFile::WriteOwner);
    }
    openProject(sample);
    if (QTest::currentTestFailed())
        return;
    openSideWindow(QStringLiteral("Ekran"));
    if (QTest::currentTestFailed())
        return;
    SceneWidget *designer = cl_oTab->cl_fScreenDesigner();
    QTRY_VERIFY(designer && designer->isVisible());
    check(QStringLiteral("screen-designer"));
    // The second screen chosen in the screen list: its link combo shows
    // "Ana Ekran".
    QListWidget *screens = cl_oTab->cl_fScreenList();
    QTest::mouseClick(screens->viewport(), Qt::LeftButton, Qt::NoModifier,
                      screens->visualItemRect(screens->item(1)).center());
    QCOMPARE(cl_oTab->cl_fScreenCombo(1)->currentText(), QStringLiteral("Ana Ekran"));
    check(QStringLiteral("screen-designer-second-screen"));
    QTest::mouseClick(screens->viewport(), Qt::LeftButton, Qt::NoModifier,
                      screens->visualItemRect(screens->item(0)).center());
    // The value display selected and its property page opened from its handle.
    for (Element *element : designer->currentScene()->elementsBottomUp()) {
        if (element->kind != Element::ValueDisplayKind)
            continue;
        element->setSelected(true);
        for (ToolItem *handle : element->handles()) {
            if (handle->kind != ToolItem::PropertyHandle)
                continue;
            const QPoint at =
                designer->view->mapFromScene(handle->scenePos()) + handle->boundingRect().center().toPoint();
            QTest::mouseClick(designer->view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        }
        QTRY_VERIFY(element->dialogWidget() && element->dialogWidget()->isVisible());
        break;
    }
    check(QStringLiteral("screen-designer-properties"));
}

// A web SCADA page of an RZV-196R project, chosen in the project tree: the
// page with its objects and the property grid; then one object selected
// with a click, its properties in the grid.
void TestLayout::webPage()
{
    openProject(cl_vWebProject);
    if (QTest::currentTestFailed())
        return;
    choosePage(cl_vWebPage);
    if (QTest::currentTestFailed())
        return;
    check(QStringLiteral("web-page"));
}

// The panel screen of an RLQ-164R project, chosen in the project tree, with
// a panel text placed on it and clicked: its properties in the grid beside
// the page; then the text's font clicked in the grid, and each entry of the
// list it opens ("Font1" to "Font3") read as the list draws it.
void TestLayout::panelScreen()
{
    openProject(cl_vControllerProject);
    if (QTest::currentTestFailed())
        return;
    _cl_layer *screen = nullptr;
    for (_cl_layer *page : qAsConst(cl_oEditor->cl_oLayerList))
        if (page->cl_vPageType == _cl_layer::PagePanelMain)
            screen = page;
    QVERIFY(screen);
    choosePage(screen->cl_vName);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(cl_oEditor->cl_oAktifLayer, screen);
    constexpr int panelText = 140;
    _cl_object *text = screen->cl_fCreateObject(panelText, QPointF(130, 80));
    QVERIFY(text && text->cl_vProperties);
    QCoreApplication::processEvents();
    const QPoint at = cl_oEditor->mapFromScene(text->sceneBoundingRect().center());
    QTest::mouseClick(cl_oEditor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(text->isSelected());
    _cl_lmdproperty *grid = cl_oEditor->cl_fPropertyGrid();
    QTabWidget *tabs = cl_oTab->cl_fRightTabs();
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier,
                      tabs->tabBar()->tabRect(tabs->indexOf(grid)).center());
    QTRY_VERIFY(grid->isVisible());
    QTRY_VERIFY(grid->cl_oTable->cl_fRowCount() > 3);
    check(QStringLiteral("panel-screen"));
    if (QTest::currentTestFailed())
        return;
    int row = -1;
    QTableView *cells = grid->cl_oTable->cl_oView;
    for (int r = 0; r < grid->cl_oTable->cl_fRowCount(); ++r) {
        const auto *cell = _cl_lmdModel::cl_fCellOf(cells->model()->index(r, 0));
        if (cell && cell->cl_vRowKey == QLatin1String("Font_tip"))
            row = r;
    }
    QVERIFY(row >= 0);
    cells->scrollTo(cells->model()->index(row, 1));
    const QModelIndex font = cells->model()->index(row, 1);
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, Qt::NoModifier, cells->visualRect(font).center());
    auto *combo = qobject_cast<QComboBox *>(cells->indexWidget(font));
    QVERIFY(combo);
    QTRY_VERIFY(combo->view()->isVisible());
    QCOMPARE(combo->count(), 3);
    LUMERA_VERIFY_NO_PROBLEMS(comboEntriesHardToRead(combo), QStringLiteral("panel-screen/font list"),
                              "entries hard to read");
    combo->hidePopup();
}

// The project opened from the start page's "Aç" while others are open: the
// start page's tab is clicked first.
void TestLayout::openFromStartPage(const QString &path)
{
    QTabBar *bar = cl_oWindow->cl_fTabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    QTRY_COMPARE(cl_oWindow->cl_fTabs()->currentIndex(), 0);
    const int before = cl_oWindow->cl_fTabItems().size();
    cl_oWindow->cl_vOpenDialog = [path](const QString &, const QStringList &) { return QStringList{path}; };
    clickButton(sideButton(cl_oWindow->cl_fStartPage(), QStringLiteral("Aç")));
    QTRY_COMPARE(cl_oWindow->cl_fTabItems().size(), before + 1);
    cl_oTab = cl_oWindow->cl_fTabItems().last();
    cl_oEditor = cl_oTab->cl_fEditor();
    QVERIFY(cl_oEditor);
    finishSlides();
}

// The mouse comes onto an object's value box from below, as a user points at
// it in link mode: the page's force menu opens there.
void TestLayout::pointAtValueBox(_cl_object *object)
{
    const QRectF box = object->cl_fValueBox(0);
    const QPointF at = object->mapToScene(QPointF(box.center().x(), box.top() + 2));
    for (int i = 0; i <= 4; ++i) {
        const QPoint point = cl_oEditor->mapFromScene(at + QPointF(0, 150) * (4 - i) / 4);
        QMouseEvent move(QEvent::MouseMove, point, cl_oEditor->viewport()->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cl_oEditor->viewport(), &move);
    }
    finishSlides();
}

_cl_onlineForceMenu *TestLayout::forceMenu() const
{
    auto *page = qobject_cast<_cl_layer *>(cl_oEditor->scene());
    return page && page->cl_vForceMenuProxy && page->cl_vForceMenuProxy->isVisible() ? page->cl_vForceMenu
                                                                                     : nullptr;
}

// The windows the start page's side buttons slide out: the recent projects,
// the devices the discovery found (a networked controller's card among
// them), the about box.
void TestLayout::startPageWindows()
{
    showWindow();
    if (QTest::currentTestFailed())
        return;
    cl_oWindow->cl_fSetScanners(nullptr, nullptr);
    _cl_DeviceObject *device = networkController();
    cl_oDevice.reset(device);
    cl_oDeviceMap.insert(device->cl_vMac, device);
    // A project opened before, as the list keeps it.
    _clLastProjectsitem opened;
    opened.cl_vDosyaYolu = cl_vControllerProject;
    opened.cl_vProjeAdi = QFileInfo(cl_vControllerProject).completeBaseName();
    opened.cl_vYazan = QStringLiteral("Ayşe");
    opened.cl_vOlusturmaTarihi = QStringLiteral("09:15:02 14/12/26");
    opened.cl_vRevizyonTarihi = QStringLiteral("10:40:31 14/12/26");
    cl_oWindow->cl_fRecentProjects()->cl_fListe()->cl_fListeyeEkle(opened);
    for (const QString &side : {QStringLiteral("Son Projeler"), QStringLiteral("Cihazlar"),
                                QStringLiteral("Hakkında")}) {
        QToolButton *button = sideButton(cl_oWindow->cl_fStartPage(), side);
        clickButton(button);
        if (QTest::currentTestFailed())
            return;
        if (side == QLatin1String("Cihazlar")) {
            QTRY_VERIFY(!cl_oWindow->cl_fDeviceList()->cl_fCards().isEmpty());
            for (_plc_item *card : cl_oWindow->cl_fDeviceList()->cl_fCards())
                QTRY_VERIFY(!card->cl_fPager()->cl_fBusy());
        }
        check(QStringLiteral("start-page-") + QString(side).replace(QLatin1Char(' '), QLatin1Char('-')));
        if (side == QLatin1String("Son Projeler")) {
            // The newest project at the top of the list's panel, not further
            // down under an empty band.
            finishSlides();
            auto *list =
                cl_oWindow->cl_fRecentProjects()->findChild<QLabel *>(QStringLiteral("label_sonprojeler"));
            QVERIFY(list && list->isVisible());
            const QImage shown = cl_oWindow->grab().toImage();
            const QRect area(list->mapTo(cl_oWindow.get(), QPoint(0, 0)), list->size());
            const QRgb background = shown.pixel(area.bottomRight() - QPoint(2, 2));
            int firstInk = -1;
            for (int y = area.top(); y <= area.bottom() && firstInk < 0; ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (shown.pixel(x, y) != background) {
                        firstInk = y - area.top();
                        break;
                    }
            QVERIFY2(firstInk >= 0 && firstInk < 30,
                     qPrintable(QStringLiteral("the list begins %1 px down").arg(firstInk)));
        }
        clickButton(button);
    }
}

// Cells in the middle and at the right of the page, a little above the
// palette: the lists "k", "s" and "p" open run down beside it, never under it
// (the palette stands aside where there is no room beside it, and comes back
// when the list has gone).
void TestLayout::listsBesideThePalette(_cl_layer *page, const QString &view)
{
    const QWidget *palette = cl_oEditor->cl_oKomutPaleti;
    QVERIFY(palette && palette->isVisible());
    const int aboveThePalette =
        cl_oEditor->viewport()->mapFromGlobal(palette->frameGeometry().topLeft()).y() - 40;
    for (const double across : {0.5, 0.8}) {
        for (const char letter : {'k', 's', 'p'}) {
            const QPoint at(int(cl_oEditor->viewport()->width() * across), qMax(20, aboveThePalette));
            const QPoint home = palette->pos();
            QTest::mouseClick(cl_oEditor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::keyClick(cl_oEditor, letter);
            QTRY_VERIFY(page->cl_vQuickSearchPopup && page->cl_vQuickSearchPopup->isVisible());
            check(QStringLiteral("%1-%2-%3").arg(view).arg(QLatin1Char(letter)).arg(int(across * 100)));
            if (QTest::currentTestFailed())
                return;
            QTest::keyClick(cl_oEditor, Qt::Key_Escape);
            QTRY_VERIFY(!page->cl_vQuickSearchPopup);
            QVERIFY(palette->isVisible());
            QCOMPARE(palette->pos(), home);
        }
    }
}

// On the main page: the quick search's list near the cursor after the first
// letter of a command's short name, then the operand pop-up of the contact's
// operand opened with a double click.
void TestLayout::quickSearchAndOperandPopup()
{
    // The favourites palette at its first place, as a new user sees it.
    SettingsStore::cl_fOpen().remove(QStringLiteral("w1Position"));
    openMainPage(cl_vControllerProject);
    if (QTest::currentTestFailed())
        return;
    _cl_layer *page = cl_oEditor->cl_oLayerList.value(0);
    QVERIFY(page);
    // An empty cell of the second rung, clicked; "n" lists the contacts.
    const QList<_cl_object *> objects = objectsOf(page);
    QVERIFY(!objects.isEmpty());
    _cl_object *contact = objects.first();
    const QPoint cell = cl_oEditor->mapFromScene(contact->mapToScene(QPointF(10, 10)) + QPointF(0, 110));
    QTest::mouseClick(cl_oEditor->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    QTest::keyClicks(cl_oEditor, QStringLiteral("n"));
    QTRY_VERIFY(page->cl_vQuickSearchPopup && page->cl_vQuickSearchPopup->isVisible());
    check(QStringLiteral("quick-search"));
    QTest::keyClick(cl_oEditor, Qt::Key_Escape);
    QTRY_VERIFY(!page->cl_vQuickSearchPopup);
    listsBesideThePalette(page, QStringLiteral("quick-search"));
    if (QTest::currentTestFailed())
        return;

    const QPoint slot = cl_oEditor->mapFromScene(contact->mapToScene(contact->cl_fLabelBox(0).center()));
    QTest::mouseClick(cl_oEditor->viewport(), Qt::LeftButton, Qt::NoModifier, slot);
    QTest::mouseDClick(cl_oEditor->viewport(), Qt::LeftButton, Qt::NoModifier, slot);
    QTRY_VERIFY(page->cl_vAdresForm && page->cl_vAdresForm->isVisible());
    check(QStringLiteral("operand-popup"));
    if (QTest::currentTestFailed())
        return;

    // A new operand whose power-on value is refused: its reason under the
    // field and in the banner, and the favourites palette over none of them.
    auto *form = qobject_cast<_cl_adresform4 *>(page->cl_vAdresForm.data());
    QVERIFY(form);
    // The window the user works in, active again after the check looked at
    // every window.
    QApplication::setActiveWindow(cl_oWindow.get());
    form->cl_oNameField->setFocus(Qt::OtherFocusReason);
    form->cl_oNameField->selectAll();
    QTest::keyClicks(form->cl_oNameField, QStringLiteral("Dolu"));
    QTRY_VERIFY(form->cl_oPowerOnField->isVisible());
    // The keys go down to the type, then to "Addr": each field shows that
    // it has them, with a mark that stands out from how it looked before.
    const QImage typeAlone = form->cl_oTypeCombo->grab().toImage();
    const QImage addrAlone = form->cl_oModbusBox->grab().toImage();
    QTest::keyClick(form->cl_oNameField, Qt::Key_Down);
    QTRY_VERIFY(form->cl_oTypeCombo->hasFocus());
    const double typeMark = keyboardMarkContrast(typeAlone, form->cl_oTypeCombo->grab().toImage());
    QTest::keyClick(form->cl_oTypeCombo, Qt::Key_Down);
    QTRY_VERIFY(form->cl_oModbusBox->hasFocus());
    const double addrMark = keyboardMarkContrast(addrAlone, form->cl_oModbusBox->grab().toImage());
    QVERIFY2(typeMark >= 3 && addrMark >= 3,
             qPrintable(QStringLiteral("the mark of the keyboard stands out at %1 on the type, at %2 on "
                                       "\"Addr\" (below 3)")
                            .arg(typeMark, 0, 'f', 2)
                            .arg(addrMark, 0, 'f', 2)));
    QTest::mouseClick(form->cl_oPowerOnField, Qt::LeftButton);
    form->cl_oPowerOnField->selectAll();
    QTest::keyClicks(form->cl_oPowerOnField, QStringLiteral("07"));
    QTest::mouseClick(form->cl_oOkButton, Qt::LeftButton);
    QTRY_VERIFY(!_cl_refusalNote::cl_fShown(form->cl_oPowerOnField).isEmpty());
    QTRY_VERIFY(cl_oWindow->cl_fWarningBanner()->isVisible());
    check(QStringLiteral("operand-popup-refused"));
    if (QTest::currentTestFailed())
        return;

    // The same on the lowest rung in sight, where the banner comes to rest:
    // a contact placed there from its letters, Return, a new name and a
    // power-on value refused. The banner and the note that says why keep
    // clear of the pop-up the user mends (the layout check), and the contact
    // is in sight.
    QTest::mouseClick(form->cl_oNameField, Qt::LeftButton);
    QTest::keyClick(form->cl_oNameField, Qt::Key_Escape);
    QTRY_VERIFY(!page->cl_vAdresForm);
    cl_oWindow->cl_fWarningBanner()->hide();
    // The window the user works in, active again after the check looked at
    // every window.
    QApplication::setActiveWindow(cl_oWindow.get());
    const QRect view = cl_oEditor->viewport()->rect();
    const double lowest = cl_oEditor->mapToScene(view.bottomLeft()).y() - 30;
    const int rung = int((lowest - 50) / _cl_layer::cl_cRowPitch);
    const QPointF empty(_cl_layer::cl_cFirstColumnX + 90 * 2, 50 + _cl_layer::cl_cRowPitch * rung);
    QTest::mouseClick(cl_oEditor->viewport(), Qt::LeftButton, Qt::NoModifier,
                      cl_oEditor->mapFromScene(empty + QPointF(45, 20)));
    QTRY_COMPARE(page->cl_vCursor->pos(), empty);
    const int before = page->cl_fObjectCount();
    QTest::keyClicks(cl_oEditor, inEnglish() ? QStringLiteral("no") : QStringLiteral("na"));
    QTRY_COMPARE(page->cl_fObjectCount(), before + 1);
    const _cl_object *low = page->cl_vCursor->cl_vCurrentObject;
    QVERIFY(low);
    QTest::keyClick(cl_oEditor, Qt::Key_Return);
    QTRY_VERIFY(page->cl_vAdresForm && page->cl_vAdresForm->isVisible());
    form = qobject_cast<_cl_adresform4 *>(page->cl_vAdresForm.data());
    QVERIFY(form);
    QTRY_VERIFY(form->cl_fFirstFocus()->hasFocus());
    typeKeys(QStringLiteral("Bos"));
    QTRY_COMPARE(form->cl_oNameField->text(), QStringLiteral("Bos"));
    QTRY_VERIFY(form->cl_oPowerOnField->isVisible());
    QTest::mouseClick(form->cl_oPowerOnField, Qt::LeftButton);
    form->cl_oPowerOnField->selectAll();
    QTest::keyClicks(form->cl_oPowerOnField, QStringLiteral("09"));
    QTest::mouseClick(form->cl_oOkButton, Qt::LeftButton);
    QTRY_VERIFY(!_cl_refusalNote::cl_fShown(form->cl_oPowerOnField).isEmpty());
    QTRY_VERIFY(cl_oWindow->cl_fWarningBanner()->isVisible());
    finishSlides();
    const QRect lowShown =
        cl_oEditor
            ->mapFromScene(low->mapToScene(QRectF(0, 0, low->cl_fPictureWidth(), low->cl_fPictureHeight())))
            .boundingRect();
    QVERIFY(view.contains(lowShown));
    check(QStringLiteral("operand-popup-refused-low"));
}

// Return on an empty cell of the main page: the command keyboard with its
// sections and its "Kapat", then a section chosen with Return: its commands
// with their pictures and "Geri".
void TestLayout::commandKeyboard()
{
    openMainPage(cl_vControllerProject);
    if (QTest::currentTestFailed())
        return;
    _cl_layer *page = cl_oEditor->cl_oLayerList.value(0);
    QVERIFY(page);
    _cl_object *contact = objectsOf(page).value(0);
    QVERIFY(contact);
    const QPoint cell = cl_oEditor->mapFromScene(contact->mapToScene(QPointF(10, 10)) + QPointF(0, 110));
    QTest::mouseClick(cl_oEditor->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    QTest::keyClick(cl_oEditor, Qt::Key_Return);
    auto *keyboard = qobject_cast<_cl_pagerm *>(page->cl_vCommandKeyboard.data());
    QTRY_VERIFY(keyboard && keyboard->isVisible() && keyboard->cl_oActiveList);
    QCOMPARE(keyboard->cl_oBackButton->text(), _cl_pagerm::tr("Kapat"));
    check(QStringLiteral("command-keyboard"));
    if (QTest::currentTestFailed())
        return;
    // Each section in turn: its commands, each with its picture.
    const int sections = keyboard->cl_oActiveList->count();
    QVERIFY(sections > 0);
    for (int row = 0; row < sections; ++row) {
        _cl_listwidget *list = keyboard->cl_oActiveList;
        list->setCurrentRow(row);
        QTest::keyClick(list, Qt::Key_Return);
        finishSlides();
        QTRY_VERIFY(keyboard->cl_oCurrentNode && keyboard->cl_oCurrentNode->cl_vParent);
        QCOMPARE(keyboard->cl_oBackButton->text(), _cl_pagerm::tr("Geri"));
        check(QStringLiteral("command-keyboard-%1").arg(row));
        // Every command's name reads whole in the keyboard, without a
        // sideways scroll.
        list = keyboard->cl_oActiveList;
        for (int entry = 0; entry < list->count(); ++entry) {
            const int needed = list->sizeHintForIndex(list->model()->index(entry, 0)).width();
            const int room = list->viewport()->width() - list->visualItemRect(list->item(entry)).left();
            QVERIFY2(needed <= room,
                     qPrintable(QStringLiteral("command-keyboard-%1: \"%2\" needs %3 px, the list shows %4")
                                    .arg(row)
                                    .arg(list->item(entry)->text())
                                    .arg(needed)
                                    .arg(room)));
        }
        QVERIFY2(!list->horizontalScrollBar()->isVisible(),
                 qPrintable(QStringLiteral("command-keyboard-%1 scrolls sideways").arg(row)));
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(keyboard->cl_oBackButton, Qt::LeftButton);
        finishSlides();
        QTRY_VERIFY(keyboard->cl_oCurrentNode && !keyboard->cl_oCurrentNode->cl_vParent);
    }
    QTest::keyClick(keyboard->cl_oActiveList, Qt::Key_Escape);
    QTRY_VERIFY(!keyboard->isVisible());
}

// A contact typed onto the page and left without its operand, then the
// toolbar's package button: the build stops at the check and the find list on
// the right names what is missing.
void TestLayout::buildErrors()
{
    // The package button saves the project first: the next row starts from
    // the project as it was.
    QFile project(cl_vControllerProject);
    QVERIFY(project.open(QIODevice::ReadOnly));
    const QByteArray asItWas = project.readAll();
    project.close();
    const auto restore = qScopeGuard([&project, asItWas] {
        if (project.open(QIODevice::WriteOnly | QIODevice::Truncate))
            project.write(asItWas);
        project.close();
    });
    openMainPage(cl_vControllerProject);
    if (QTest::currentTestFailed())
        return;
    _cl_layer *page = cl_oEditor->cl_oLayerList.value(0);
    QVERIFY(page);
    _cl_object *contact = objectsOf(page).value(0);
    QVERIFY(contact);
    const QPoint cell = cl_oEditor->mapFromScene(contact->mapToScene(QPointF(10, 10)) + QPointF(0, 110));
    QTest::mouseClick(cl_oEditor->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    // A normally closed contact, by its short name in the window's language.
    QTest::keyClicks(cl_oEditor, inEnglish() ? QStringLiteral("nc") : QStringLiteral("nk"));
    QTRY_COMPARE(objectsOf(page).size(), 3);
    cl_oEditor->cl_vPackageFileQuestion = [this](const QString &) {
        return cl_vProjects.path() + QStringLiteral("/Hat/Hat.lin");
    };
    clickButton(toolButton(cl_oEditor, QStringLiteral("Derlenmiş dosya üret")));
    QTRY_VERIFY_WITH_TIMEOUT(!cl_oEditor->cl_oFindList->cl_fEntries().isEmpty(), 60000);
    QTabWidget *right = cl_oTab->cl_fRightTabs();
    const int find = right->indexOf(cl_oTab->cl_fFindList());
    QVERIFY(find >= 0);
    QTest::mouseClick(right->tabBar(), Qt::LeftButton, Qt::NoModifier, right->tabBar()->tabRect(find).center());
    QTRY_VERIFY(cl_oEditor->cl_oFindList->isVisible());
    check(QStringLiteral("build-errors"));
}

// A second project opened beside the first: its status log says that the
// first holds the value server's port. Then the second's tab is closed with
// its cross, and the first project's toolbar shows again.
void TestLayout::secondProjectAndItsClose()
{
    // Both projects ask for the value server's one port, as outside the tests.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    WebSettings::cl_fSetValueServerPort(port);
    const auto anyPort = qScopeGuard([] { WebSettings::cl_fSetValueServerPort(0); });
    openMainPage(cl_vControllerProject);
    if (QTest::currentTestFailed())
        return;
    _cl_editor *first = cl_oEditor;
    openFromStartPage(cl_vWebProject);
    if (QTest::currentTestFailed())
        return;
    check(QStringLiteral("second-project"));
    QTabBar *bar = cl_oWindow->cl_fTabs()->tabBar();
    clickButton(tabCloseButton(bar, bar->count() - 1));
    // Opening it may have changed the project: the close asks first.
    if (cl_oWindow->findChild<QWidget *>(QStringLiteral("frame_uyar_2"))->isVisible())
        clickButton(cl_oWindow->findChild<QAbstractButton *>(QStringLiteral("buton_2")));
    QTRY_COMPARE(cl_oWindow->cl_fTabItems().size(), 1);
    finishSlides();
    cl_oTab = cl_oWindow->cl_fTabItems().first();
    cl_oEditor = cl_oTab->cl_fEditor();
    QCOMPARE(cl_oEditor, first);
    QTRY_VERIFY(cl_oEditor->cl_oSayfaButonu->cl_oButon->isVisible());
    check(QStringLiteral("after-tab-closed"));
}

// The window the program shows next on an event loop of its own (a file
// dialog, a message box), walked with the main window while it is open, then
// closed as the user closes it.
void TestLayout::checkWhileOpen(const QString &view, const std::function<void()> &open,
                                const std::function<void(QWidget *)> &close, bool coloursOnly)
{
    bool seen = false;
    QTimer look;
    look.setInterval(10);
    connect(&look, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        look.stop();
        seen = true;
        if (QTest::qWaitForWindowExposed(modal))
            check(view, coloursOnly ? modal : nullptr);
        close(modal);
    });
    look.start();
    open();
    QTRY_VERIFY(seen);
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

// The windows and questions that come over the main window, each read in
// every state of its buttons: the file dialog of the start page's "Aç" (its
// arrangement is Qt's: only what can be read in it is held), the window of
// recovery copies as a project with a copy beside it opens, the question
// whether to save a changed project when its tab is closed, and the window
// of recovery copies at start for a copy left in the data folder.
void TestLayout::questionsAndDialogs()
{
    showWindow();
    if (QTest::currentTestFailed())
        return;
    QAbstractButton *open = sideButton(cl_oWindow->cl_fStartPage(), QStringLiteral("Aç"));
    checkWhileOpen(
        QStringLiteral("open-dialog"), [open] { clickButton(open); },
        [](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }, true);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(cl_oWindow->cl_fTabItems().size(), 0);

    // A crash left a recovery copy beside the project: opening it asks which to take.
    const QString copy = cl_vControllerProject + QStringLiteral(".recovery");
    QVERIFY(QFile::copy(cl_vControllerProject, copy));
    const auto noCopy = qScopeGuard([copy] { QFile::remove(copy); });
    const QString path = cl_vControllerProject;
    cl_oWindow->cl_vOpenDialog = [path](const QString &, const QStringList &) { return QStringList{path}; };
    // Every copy left for later ("Sonra"), then "Tamam".
    const QString later = shown(QStringLiteral("Sonra"));
    const QString ok = shown(QStringLiteral("Tamam"));
    const auto leaveForLater = [later, ok](QWidget *window) {
        for (QRadioButton *choice : window->findChildren<QRadioButton *>())
            if (choice->text() == later)
                QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, QPoint(6, choice->height() / 2));
        for (QPushButton *button : window->findChildren<QPushButton *>())
            if (button->text() == ok)
                QTest::mouseClick(button, Qt::LeftButton);
    };
    checkWhileOpen(
        QStringLiteral("recovery-question"), [open] { clickButton(open); }, leaveForLater);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(cl_oWindow->cl_fTabItems().size(), 1);
    cl_oTab = cl_oWindow->cl_fTabItems().first();
    cl_oEditor = cl_oTab->cl_fEditor();
    QVERIFY(cl_oEditor);
    finishSlides();
    choosePage(cl_oEditor->cl_oLayerList.value(0)->cl_vName);

    // A label added (Ctrl+E), then the tab's cross: the project is to be saved or not.
    cl_oEditor->setFocus();
    QTest::keyClick(cl_oEditor->viewport(), Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(cl_oEditor->cl_fHasUnsavedChanges());
    QTabBar *bar = cl_oWindow->cl_fTabs()->tabBar();
    auto *cross = qobject_cast<QAbstractButton *>(bar->tabButton(1, QTabBar::RightSide));
    if (!cross)
        cross = qobject_cast<QAbstractButton *>(bar->tabButton(1, QTabBar::LeftSide));
    clickButton(cross);
    QWidget *question = cl_oWindow->findChild<QWidget *>(QStringLiteral("frame_uyar_2"));
    QTRY_VERIFY(question->isVisible() && question->y() == 0);
    QVERIFY(cl_oWindow->cl_fQuestionLabel()->text().contains(shown(QStringLiteral("Proje kaydedilsin mi?"))));
    check(QStringLiteral("save-question"));
    if (QTest::currentTestFailed())
        return;
    // "İptal": the project stays open, changed.
    clickButton(cl_oWindow->cl_fQuestionButton(3));
    QTRY_VERIFY(!question->isVisible() || question->y() >= cl_oWindow->height());
    QCOMPARE(cl_oWindow->cl_fTabItems().size(), 1);
    QVERIFY(cl_oEditor->cl_fHasUnsavedChanges());

    // An earlier run could not keep a project's copy beside it: the start
    // asks about the copy it left in the data folder, naming the project
    // (one not open here: the copy of an open project waits).
    const QString folder = cl_oWindow->cl_fRecoveryFolder();
    QVERIFY(QDir().mkpath(folder));
    const auto noneLeft = qScopeGuard([folder] { QDir(folder).removeRecursively(); });
    const QString ownFile = cl_oEditor->cl_oProjeKunyesi.cl_vDosyaYolu;
    cl_oEditor->cl_oProjeKunyesi.cl_vDosyaYolu =
        QFileInfo(ownFile).absolutePath() + QStringLiteral("/Yeni/Yeni.zpr");
    const bool copied = cl_oEditor->cl_fKopyaKaydet(folder + QStringLiteral("Yeni.zpr.recovery"));
    cl_oEditor->cl_oProjeKunyesi.cl_vDosyaYolu = ownFile;
    QVERIFY(copied);
    checkWhileOpen(
        QStringLiteral("left-copy-question"), [this] { cl_oWindow->cl_fStartupDosyaAc(); }, leaveForLater);
    QCOMPARE(cl_oWindow->cl_fTabItems().size(), 1);
}

void TestLayout::checkStatusPanelStates(const QString &view)
{
    _cl_plcinfo *status = cl_oTab->cl_fStatusPanel();
    QVERIFY(status && status->isVisible());
    // The texts the editor gives each state, in the language the walk runs in.
    const QList<QPair<int, QString>> states = {{0, _cl_editor::tr("PLC duruyor.")},
                                               {1, _cl_editor::tr("PLC çalışıyor")},
                                               {2, _cl_editor::tr("Donanım eşleşme hatası. PLC duruyor.")},
                                               {3, _cl_editor::tr("PLC çevrimdışı")}};
    // The panel is given back the state it showed, so that the views checked
    // after this one see what the program had put there.
    const int shownState = status->cl_fState();
    const QString shownText = status->findChild<QToolButton *>(QStringLiteral("toolButton"))->toolTip();
    const auto giveBack = qScopeGuard([=] { status->cl_fSetState(shownState, shownText); });
    QMovie *const movies[] = {status->cl_oStopMovie, status->cl_oRunMovie, status->cl_oErrorMovie,
                              status->cl_oOfflineMovie};
    for (const auto &state : states) {
        status->cl_fSetState(state.first, state.second);
        QMovie *movie = movies[state.first];
        // Held still on each frame in turn: what is checked is the frame
        // shown, whenever the check comes.
        movie->setPaused(true);
        const auto resume = qScopeGuard([movie] { movie->setPaused(false); });
        for (int frame = 0; frame < movie->frameCount(); ++frame) {
            QVERIFY(movie->jumpToFrame(frame));
            LUMERA_VERIFY_LAYOUT(
                status, QStringLiteral("%1 status %2 frame %3").arg(view).arg(state.first).arg(frame));
        }
    }
}

// A download ended: the banner that says so and the question whether the
// program is to start, both whole inside the window.
void TestLayout::runOffer()
{
    // The favourites palette at its first place, as a new user sees it.
    SettingsStore::cl_fOpen().remove(QStringLiteral("w1Position"));
    openMainPage(cl_vControllerProject);
    if (QTest::currentTestFailed())
        return;
    const QWidget *palette = cl_oEditor->cl_oKomutPaleti;
    QVERIFY(palette && palette->isVisible());
    // The opening's banner gone (at the smallest size it stands where the
    // palette is): the palette at home, nothing in its way. Its slide ends
    // first, as it has on a quiet machine, so that the next message comes in
    // a slide of its own rather than taking over one that moves a hidden
    // banner.
    finishSlides();
    cl_oWindow->cl_fWarningBanner()->hide();
    QTRY_VERIFY(palette->isVisible());
    const QPoint home = palette->pos();
    cl_oEditor->cl_fRunOffer();
    finishSlides();
    _cl_plcrunframe *question = cl_oEditor->cl_fRunFrame();
    QTRY_VERIFY(question && question->isVisible());
    // The window is looked at once the download's banner has come and
    // rests, not at a moment of its slide.
    QTRY_VERIFY_WITH_TIMEOUT(cl_oWindow->cl_fWarningBanner()->isVisible() && slidesEnded(), 30000);
    // The question and the banner rest beside the palette: it stays where
    // it was, in sight.
    QVERIFY(palette->isVisible());
    QCOMPARE(palette->pos(), home);
    check(QStringLiteral("run-offer"));
    checkStatusPanelStates(QStringLiteral("run-offer"));
    if (QTest::currentTestFailed())
        return;
    const QRect window = cl_oWindow->rect();
    for (QWidget *shown : cl_oWindow->findChildren<QWidget *>()) {
        if (!shown->isVisible() || !(shown == question || shown->property(cl_cBannerProperty).toBool()))
            continue;
        const QRect onWindow(shown->mapTo(cl_oWindow.get(), QPoint(0, 0)), shown->size());
        QVERIFY2(window.contains(onWindow),
                 qPrintable(shown->objectName() + QStringLiteral(" beyond the window's edge")));
    }

    // The palette floats over the window: once the offer's banner has gone
    // while the question waits, and with the PLC window out as a download
    // leaves it, it stands over neither the question's buttons nor the PLC
    // window's; it comes back once the question has gone.
    cl_oWindow->cl_fWarningBanner()->hide();
    clickButton(toolButton(cl_oEditor, QStringLiteral("Cihaz")));
    const QWidget *plcWindow = cl_oEditor->cl_oPLCPenceresi;
    QTRY_VERIFY(plcWindow && plcWindow->isVisible());
    // The PLC window as a download leaves it: its state field's words stand
    // out light from its dark face.
    QLabel *state = cl_oEditor->cl_oDurumEtiketi;
    QVERIFY(state && state->isVisible() && !state->text().isEmpty());
    const QImage field = state->grab().toImage();
    int light = 0;
    for (int y = 0; y < field.height(); ++y)
        for (int x = 0; x < field.width(); ++x)
            light += qGray(field.pixel(x, y)) > 160 ? 1 : 0;
    QVERIFY2(light > 20, qPrintable(state->text()));
    for (const QWidget *shown : {static_cast<const QWidget *>(question), plcWindow}) {
        const QRect place(shown->mapToGlobal(QPoint(0, 0)), shown->size());
        QVERIFY2(!palette->isVisible() || !palette->frameGeometry().intersects(place),
                 qPrintable(QStringLiteral("the palette at %1,%2 over %3 at %4,%5")
                                .arg(palette->x())
                                .arg(palette->y())
                                .arg(shown->objectName())
                                .arg(place.x())
                                .arg(place.y())));
    }
    clickButton(question->findChild<QPushButton *>(QStringLiteral("pushButton")));
    // Slid out past the view's edge, out of sight; a banner the answer
    // brought goes as well: nothing is in the palette's way any more.
    QTRY_VERIFY(question->x() >= question->parentWidget()->width());
    cl_oWindow->cl_fWarningBanner()->hide();
    QTRY_VERIFY(palette->isVisible());
    QCOMPARE(palette->pos(), home);

    // The project changed, its tab's cross clicked: the window's question
    // over everything. The palette stays where it is, clear of the
    // question's words and buttons, and takes no click until the answer.
    _cl_layer *page = cl_oEditor->cl_oAktifLayer;
    page->cl_vCursor->setPos(_cl_layer::cl_cFirstColumnX, 50 + 110 * 2);
    page->cl_fAddCommand(0);
    QTabBar *bar = cl_oWindow->cl_fTabs()->tabBar();
    QAbstractButton *cross = tabCloseButton(bar, bar->count() - 1);
    QVERIFY(cross);
    clickButton(cross);
    QWidget *veil = cl_oWindow->findChild<QWidget *>(QStringLiteral("frame_uyar_2"));
    QTRY_VERIFY(veil->isVisible() && veil->y() == 0 && slidesEnded());
    QVERIFY(palette->isVisible());
    QCOMPARE(palette->pos(), home);
    QVERIFY(!palette->findChild<_cl_toolButon *>()->isEnabled());
    check(QStringLiteral("close-question-beside-the-palette"));
    if (QTest::currentTestFailed())
        return;
    for (const char *name : {"buton_1", "buton_2", "buton_3"}) {
        const auto *button = veil->findChild<QWidget *>(QLatin1String(name));
        QVERIFY(button);
        QVERIFY2(!palette->frameGeometry().intersects(QRect(button->mapToGlobal(QPoint()), button->size())),
                 name);
    }
    // "İptal": the project stays, the palette takes clicks again.
    clickButton(cl_oWindow->findChild<QAbstractButton *>(QStringLiteral("buton_3")));
    QTRY_VERIFY(!veil->isVisible());
    QCOMPARE(cl_oWindow->cl_fTabItems().size(), 1);
    QTRY_VERIFY(palette->findChild<_cl_toolButon *>()->isEnabled());
    QCOMPARE(palette->pos(), home);
}

// The toolbar's "Cihaz": the PLC window out under it, its buttons' pictures
// standing out from their faces as they stand, under the mouse and with the
// keyboard on them (the layout check), in either theme.
void TestLayout::plcWindow()
{
    openMainPage(cl_vControllerProject);
    if (QTest::currentTestFailed())
        return;
    cl_oWindow->cl_fWarningBanner()->hide();
    // Its buttons as a controller that answers leaves them: all pressable.
    cl_oEditor->cl_fsetEnablePLCButonlar();
    clickButton(toolButton(cl_oEditor, QStringLiteral("Cihaz")));
    const QWidget *plc = cl_oEditor->cl_oPLCPenceresi;
    QTRY_VERIFY(plc && plc->isVisible());
    for (const QWidget *button : {static_cast<QWidget *>(cl_oEditor->cl_oPLCYukleButonu.data()),
                                  static_cast<QWidget *>(cl_oEditor->cl_oPLCKesButonu.data())})
        QVERIFY2(button && button->isVisible() && button->isEnabled(), qPrintable(button->toolTip()));
    check(QStringLiteral("plc-window"));
}

// The side menu's "PID" with one PID added.
void TestLayout::pidTab()
{
    openMainPage(cl_vControllerProject);
    if (QTest::currentTestFailed())
        return;
    openSideWindow(QStringLiteral("PID"));
    if (QTest::currentTestFailed())
        return;
    auto *add = cl_oEditor->cl_fPidPanel()->findChild<QPushButton *>(QStringLiteral("cl_wButonPIDEkle"));
    clickButton(add);
    QTRY_VERIFY(cl_oEditor->cl_fPidPanel()->cl_fTab(0) && cl_oEditor->cl_fPidPanel()->cl_fTab(0)->isVisible());
    check(QStringLiteral("pid"));
    // The autotune states a linked controller reports, each in the panel's
    // frame beside the table.
    _cl_operandManager *operands = cl_oEditor->cl_vOperandManager;
    _cl_operandDataDeger *state = operands->cl_fFindOperand(QStringLiteral("pid_Durumu0"));
    QVERIFY(state);
    emit operands->cl_fOnlineSimulasyonSet(true);
    for (int value = 1; value <= 7; ++value) {
        state->cl_vLiveValue = QString::number(value);
        emit operands->cl_fLinkValuesUpdate();
        check(QStringLiteral("pid-autotune-%1").arg(value));
        if (QTest::currentTestFailed())
            break;
    }
    emit operands->cl_fOnlineSimulasyonSet(false);
    if (QTest::currentTestFailed())
        return;
    // The chart's value labels one below the other, none printed over the
    // next, however low the chart is.
    auto *chart = cl_oEditor->cl_fPidPanel()->cl_fTab(0)->findChild<QCustomPlot *>();
    QVERIFY(chart && chart->isVisible());
    chart->replot();
    const QVector<double> ticks = chart->yAxis->tickVector();
    const int labelHeight = QFontMetrics(chart->yAxis->tickLabelFont()).height();
    for (int i = 1; i < ticks.size(); ++i) {
        const double apart =
            qAbs(chart->yAxis->coordToPixel(ticks.at(i)) - chart->yAxis->coordToPixel(ticks.at(i - 1)));
        QVERIFY2(apart >= labelHeight,
                 qPrintable(QStringLiteral("labels %1 and %2 are %3 px apart, a label is %4 px high")
                                .arg(ticks.at(i - 1))
                                .arg(ticks.at(i))
                                .arg(apart)
                                .arg(labelHeight)));
    }
}

// The side menu's "Küme tanımları" with one group added.
void TestLayout::groups()
{
    openMainPage(cl_vControllerProject);
    if (QTest::currentTestFailed())
        return;
    openSideWindow(QStringLiteral("Küme tanımları"));
    if (QTest::currentTestFailed())
        return;
    QPushButton *add = nullptr;
    for (QPushButton *button : cl_oEditor->cl_fKumeWidget()->findChildren<QPushButton *>())
        if (button->text() == shown(QStringLiteral("Küme ekle")))
            add = button;
    clickButton(add);
    QTRY_VERIFY([&] {
        for (QPushButton *button : cl_oEditor->cl_fKumeWidget()->findChildren<QPushButton *>())
            if (button->text() == shown(QStringLiteral("İzle")) && button->isVisible())
                return true;
        return false;
    }());
    check(QStringLiteral("groups"));
}

// The side menu's "Mesaj tanımları" of an RZV-496R with one message of a
// fixed text and a number.
void TestLayout::messages()
{
    openMainPage(cl_vMessageProject);
    if (QTest::currentTestFailed())
        return;
    openSideWindow(QStringLiteral("Mesaj tanımları"));
    if (QTest::currentTestFailed())
        return;
    _cl_mesaj_ana_widget *panel = cl_oEditor->cl_fMesajWidget();
    clickButton(panel->findChild<QPushButton *>(QStringLiteral("pushButton")));
    _cl_mesaj_page *message = nullptr;
    QTRY_VERIFY((message = panel->findChild<_cl_mesaj_page *>()) && message->isVisible());
    _cl_mesajWidget *composer = message->cl_fComposer();
    composer->cl_fAddSatr()->cl_fAppendStaticText(QStringLiteral("Pompa arızası"));
    _cl_satr *level = composer->cl_fAddSatr();
    level->cl_fAppendStaticText(QStringLiteral("Seviye yüksek, pompa durdu"));
    _commItem *value = level->cl_fAppendOperandItem(QStringLiteral("Seviye"));
    QVERIFY(value);
    composer->cl_fFinishSlides();
    check(QStringLiteral("messages"));
    if (QTest::currentTestFailed())
        return;
    // Each kind of message, chosen with the mouse: its page fits the window
    // across (the side window that holds it needs no scroll bar across),
    // every text whole.
    QScrollArea *side = nullptr;
    for (QWidget *up = panel->parentWidget(); up && !side; up = up->parentWidget())
        side = qobject_cast<QScrollArea *>(up);
    QVERIFY(side);
    for (const char *name : {"radio_printer", "radio_telegram", "radio_email"}) {
        auto *kind = message->findChild<QRadioButton *>(QLatin1String(name));
        if (!kind || !kind->isVisible())
            continue;
        QTest::mouseClick(kind, Qt::LeftButton, Qt::NoModifier, QPoint(8, kind->height() / 2));
        QVERIFY(kind->isChecked());
        composer->cl_fFinishSlides();
        QCoreApplication::processEvents();
        const QString view = QStringLiteral("messages-") + kind->objectName();
        QScrollBar *across = side->horizontalScrollBar();
        QVERIFY2(!across->isVisible() || across->maximum() == across->minimum(),
                 qPrintable(QStringLiteral("%1: the page is %2 px wide, the window shows %3")
                                .arg(view)
                                .arg(side->widget()->minimumSizeHint().width())
                                .arg(side->viewport()->width())));
        check(view);
        if (QTest::currentTestFailed())
            return;
    }
    // The number clicked (a click that drags nothing): the grid beside the
    // message shows its settings, each name and value whole.
    _cl_dragRunner::cl_fSetRunner([](QDrag *, Qt::DropAction) { return Qt::IgnoreAction; });
    const auto noDrags = qScopeGuard([] { _cl_dragRunner::cl_fSetRunner({}); });
    QTest::mouseClick(value, Qt::LeftButton, Qt::NoModifier, value->rect().center());
    _cl_lmdproperty *grid = composer->cl_oPropertyGrid;
    QVERIFY(grid && grid->isVisible());
    QTRY_VERIFY(grid->cl_oTable->cl_fRowCount() > 3);
    // The layout check holds the grid to show each name and value whole.
    QVERIFY(grid->cl_oTable->cl_oView->property(cl_cShowsCellsWholeProperty).toBool());
    check(QStringLiteral("messages-number"));
}

// The side menu's "Log ayarları" of an RZV-496R: its period and count spin
// boxes, the file name and the list of logged operands.
void TestLayout::logSettings()
{
    openMainPage(cl_vMessageProject);
    if (QTest::currentTestFailed())
        return;
    openSideWindow(QStringLiteral("Log ayarları"));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(cl_oEditor->cl_fLogTab()->isVisible());
    check(QStringLiteral("log-settings"));
}

// A C program chosen in the project tree: its text with the current line
// marked.
void TestLayout::cProgram()
{
    openProject(cl_vControllerProject);
    if (QTest::currentTestFailed())
        return;
    choosePage(cl_vCProgram);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(cl_oEditor->cl_vCProgramAcik);
    check(QStringLiteral("c-program"));
}

int main(int argc, char *argv[])
{
    // As the program starts: its attributes, font and pixel-size fonts.
    lumera::test::prepareProcess();
    _cl_startup::cl_fSetAttributes();
    QApplication app(argc, argv);
    _cl_startup::cl_fInstallFontFallbacks();
    QApplication::setFont(_cl_startup::cl_fApplicationFont());
    app.installEventFilter(new KybPixelFontFilter(&app));
    lumera::test::TestEnvironment environment;
    TestLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layout.moc"
