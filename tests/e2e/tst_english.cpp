// The program in English, through the real main window with the mouse and
// the keyboard, "English" chosen under the start page's "Ayarlar" before it
// started: a refusal (an operand name too long for the operand table), a
// question (the tab of a changed project closed) and an export's finding (a
// web page's "HTML" without a server), each read where the user reads it, in
// English, and the whole window English around it.
#include "app/devicescanner.h"
#include "app/kybpixelfontfilter.h"
#include "app/ladderprojetabitem.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtaban.h"
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "core/shippeddata.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/io/iosiniflari.h"
#include "hardware/temperature/sicakliksiniflari.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/findentry.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "link/views/plcinfo.h"
#include "link/watch/oprwatchtablo.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/oprtablowidget.h"
#include "tests/e2e/windowsteps.h"
#include "tests/support/catalogue.h"
#include "tests/support/editorpages.h"
#include "tests/support/languagecheck.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace lumera;
using namespace lumera::test;

class TestEnglish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void operandNameRefused();
    void closingAChangedProjectAsks();
    void exportFindingsInTheFindList();
    void newThingsHaveEnglishNames();

private:
    void startTheProgram();
    void openProject(const QString &path);
    // The program started and the English user's project opened.
    void startWithTheProject();
    // Fails on a text of the window that is not English, besides what the
    // user named.
    void verifyEnglish(const char *view);
    // A banner's text as the user reads it (the banners draw rich text).
    static QString plainText(const QLabel *label);
    QString bannerText() const { return plainText(cl_oWindow->cl_fWarningLabel()); }

    QTemporaryDir cl_vProjects;
    QString cl_vProject;
    QString cl_vWebPage;
    std::unique_ptr<MainWindow> cl_oWindow;
    std::unique_ptr<RecordingTranslator> cl_oMisses;
    _cl_LadderProjeTabItem *cl_oTab = nullptr;
    _cl_editor *cl_oEditor = nullptr;
};

void TestEnglish::initTestCase()
{
    // What the program's start does before it shows its window.
    QVERIFY(ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(),
                                            cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData")) > 0);
    ShippedData::cl_fInstallMissing(QCoreApplication::applicationDirPath() + QStringLiteral("/styles"),
                                    cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("styles"));
    cpusiniflari::kaydet();
    iosiniflari::kaydet();
    sicakliksiniflari::kaydet();
    cl_oGlobalEnv->cl_vIdCounter = 100;
    QVERIFY2(EnglishCatalogue::instance().error().isEmpty(),
             qPrintable(EnglishCatalogue::instance().error()));
    // A project of an English user, with a web page.
    EnglishInstalled english;
    QVERIFY(english.isLoaded());
    cl_oGlobalEnv->cl_vLngIndex = 1;
    cl_vProject = cl_vProjects.path() + QStringLiteral("/Plant/Plant.zpr");
    const bool made = makeProject(cl_vProject, QStringLiteral("RZV-196R"), &cl_vWebPage);
    cl_oGlobalEnv->cl_vLngIndex = 0;
    QVERIFY(made);
}

void TestEnglish::cleanup()
{
    cl_oTab = nullptr;
    cl_oEditor = nullptr;
    cl_oWindow.reset();
    cl_oMisses.reset();
    finishSlides();
}

void TestEnglish::startTheProgram()
{
    // The language as the settings panel stores it, in force from this start.
    QFile settings(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/kybgnrl1.dat"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(settings.readAll());
    settings.close();
    text.replace(QRegularExpression(QStringLiteral("<Languages selected=\"[^\"]*\"")),
                 QStringLiteral("<Languages selected=\"English\""));
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write(text.toUtf8());
    settings.close();
    cl_oWindow = std::make_unique<MainWindow>(QString());
    QCOMPARE(cl_oGlobalEnv->cl_vLanguageName, QStringLiteral("English"));
    cl_oWindow->cl_vQuit = [] {};
    cl_oWindow->cl_fSetScanners(nullptr, nullptr);
    cl_oWindow->resize(1024, 700);
    cl_oWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(cl_oWindow.get()));
    QApplication::setActiveWindow(cl_oWindow.get());
    finishSlides();
    // Every text the program asks its catalogue for from now on.
    cl_oMisses = std::make_unique<RecordingTranslator>();
    QCoreApplication::installTranslator(cl_oMisses.get());
}

void TestEnglish::startWithTheProject()
{
    startTheProgram();
    if (!QTest::currentTestFailed())
        openProject(cl_vProject);
}

void TestEnglish::openProject(const QString &path)
{
    cl_oWindow->cl_vOpenDialog = [path](const QString &, const QStringList &) { return QStringList{path}; };
    clickButton(sideButton(cl_oWindow->cl_fStartPage(), QStringLiteral("Aç")));
    QTRY_COMPARE(cl_oWindow->cl_fTabItems().size(), 1);
    cl_oTab = cl_oWindow->cl_fTabItems().first();
    cl_oEditor = cl_oTab->cl_fEditor();
    QVERIFY(cl_oEditor);
    finishSlides();
}

QString TestEnglish::plainText(const QLabel *label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

void TestEnglish::verifyEnglish(const char *view)
{
    QStringList data{QFileInfo(cl_vProject).completeBaseName()};
    data << cl_oGlobalEnv->cl_vLanguages.keys();
    if (cl_oEditor) {
        for (_cl_layer *page : cl_oEditor->cl_oLayerList)
            data << page->cl_vName;
        for (int i = 0; i < cl_vOperandSlotCount; ++i)
            if (const _cl_operandDataDeger *operand = cl_oEditor->cl_vOperandManager->cl_vSlots[i])
                data << operand->cl_vName;
    }
    LUMERA_VERIFY_ENGLISH(cl_oWindow.get(), data, QString::fromLatin1(view));
    const QStringList missing = cl_oMisses ? cl_oMisses->takeMissing() : QStringList();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

// A new operand added with the operand table's "Add" and a name of 31
// letters typed over its name: the 31st is refused where it was typed, in a
// note under the cell in English, and what was typed stays; Return takes
// the thirty letters.
void TestEnglish::operandNameRefused()
{
    startWithTheProject();
    if (QTest::currentTestFailed())
        return;
    clickButton(sideButton(cl_oTab->cl_fSideMenu(), QStringLiteral("Operandlar")));
    _cl_OprTabloWidget *table = cl_oEditor->cl_fOperandTablePage();
    QTRY_VERIFY(table->isVisible());
    verifyEnglish("operand table");
    if (QTest::currentTestFailed())
        return;
    _cl_lmd_grid *grid = table->cl_oGrid;
    QStringList before;
    for (int r = 0; r < grid->cl_fRowCount(); ++r)
        before << grid->cl_fCellText(1, r);
    auto *add = table->findChild<QPushButton *>(QStringLiteral("pushButton"));
    QVERIFY(add);
    QCOMPARE(add->text(), QStringLiteral("Add"));
    clickButton(add);
    QTRY_COMPARE(grid->cl_fRowCount(), before.size() + 1);
    int row = -1;
    for (int r = 0; r < grid->cl_fRowCount() && row < 0; ++r)
        if (!before.contains(grid->cl_fCellText(1, r)))
            row = r;
    QVERIFY(row >= 0);
    const QString made = grid->cl_fCellText(1, row);
    QTableView *view = grid->cl_oView;
    const QModelIndex cell = view->model()->index(row, 1);
    view->scrollTo(cell);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
    // The cell's editor opens over it, and the keys go there.
    QTRY_VERIFY(qobject_cast<QLineEdit *>(view->indexWidget(cell)));
    auto *line = qobject_cast<QLineEdit *>(view->indexWidget(cell));
    line->selectAll();
    const QString typed = QStringLiteral("A") + QString(30, QLatin1Char('b'));
    QTest::keyClicks(line, typed);
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), QStringLiteral("This field takes at most 30 characters."));
    QCOMPARE(line->text(), typed.left(30));
    QCOMPARE(grid->cl_fCellText(1, row), made);
    verifyEnglish("operand name refused");
    if (QTest::currentTestFailed())
        return;
    QTest::keyClick(line, Qt::Key_Return);
    QTRY_COMPARE(grid->cl_fCellText(1, row), typed.left(30));
}

// A contact typed onto the main page, then the cross on the project's tab:
// the question banner asks, in English, with English answers; "Cancel"
// keeps the tab.
void TestEnglish::closingAChangedProjectAsks()
{
    startWithTheProject();
    if (QTest::currentTestFailed())
        return;
    _cl_layer *page = cl_oEditor->cl_oLayerList.value(0);
    QVERIFY(page);
    // The main page chosen in the tree, a free cell of its third rung
    // clicked and a normally open contact typed by its English short name.
    choosePage(cl_oEditor, page->cl_vName);
    const int before = objectsOf(page).size();
    const QPoint cell = cl_oEditor->mapFromScene(QPointF(140, 270));
    QTest::mouseClick(cl_oEditor->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    QTest::keyClicks(cl_oEditor, QStringLiteral("no"));
    QTRY_COMPARE(objectsOf(page).size(), before + 1);

    QTabBar *bar = cl_oWindow->cl_fTabs()->tabBar();
    auto *cross = qobject_cast<QAbstractButton *>(bar->tabButton(1, QTabBar::RightSide));
    if (!cross)
        cross = qobject_cast<QAbstractButton *>(bar->tabButton(1, QTabBar::LeftSide));
    clickButton(cross);
    QTRY_VERIFY(cl_oWindow->cl_fQuestionBanner()->isVisible());
    QCOMPARE(plainText(cl_oWindow->cl_fQuestionLabel()), QStringLiteral("Save the project?"));
    QCOMPARE(cl_oWindow->cl_fQuestionButton(1)->text(), QStringLiteral("Yes"));
    QCOMPARE(cl_oWindow->cl_fQuestionButton(2)->text(), QStringLiteral("No"));
    QCOMPARE(cl_oWindow->cl_fQuestionButton(3)->text(), QStringLiteral("Cancel"));
    verifyEnglish("question");
    if (QTest::currentTestFailed())
        return;
    clickButton(cl_oWindow->cl_fQuestionButton(3));
    // The banner slides out below the window; the project stays open.
    QTRY_VERIFY(cl_oWindow->cl_fQuestionBanner()->y() >= cl_oWindow->height());
    QCOMPARE(cl_oWindow->cl_fTabItems().size(), 1);
}

// The web page chosen in the tree and the toolbar's "HTML" pressed: the
// project names no server and marks no main page, so the banner says the
// export failed and why, the project's log keeps the reasons, and the find
// list on the right names each, all in English.
void TestEnglish::exportFindingsInTheFindList()
{
    startWithTheProject();
    if (QTest::currentTestFailed())
        return;
    choosePage(cl_oEditor, cl_vWebPage);
    QTRY_COMPARE(cl_oEditor->cl_oAktifLayer->cl_vName, cl_vWebPage);

    clickButton(toolButton(cl_oEditor, QStringLiteral("HTML")));
    const QString noServer = QStringLiteral("No server is defined in the SCADA configuration!");
    const QString noMain =
        QStringLiteral("No main page defined! One of the SCADA pages must be defined as the main page.");
    QTRY_COMPARE(bannerText(), QStringLiteral("HTML build error!\n") + noServer + QLatin1Char('\n') + noMain);
    const QString log = cl_oEditor->cl_fStatusPanel()->cl_vLogHtml;
    QVERIFY2(log.contains(QStringLiteral("HTML build error! ") + noServer + QLatin1Char(' ') + noMain),
             qPrintable(log));
    const QList<_cl_findEntry *> entries = cl_oEditor->cl_oFindList->cl_fEntries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.first()->cl_vText, noServer);
    QCOMPARE(entries.last()->cl_vText, noMain);
    // The find list's tab, clicked: the line as the user reads it.
    QTabWidget *right = cl_oTab->cl_fRightTabs();
    const int find = right->indexOf(cl_oTab->cl_fFindList());
    QVERIFY(find >= 0);
    QCOMPARE(right->tabText(find), QStringLiteral("Find"));
    QTest::mouseClick(right->tabBar(), Qt::LeftButton, Qt::NoModifier,
                      right->tabBar()->tabRect(find).center());
    QListWidget *lines = cl_oEditor->cl_oFindList->listWidget;
    QTRY_VERIFY(lines->isVisible());
    QCOMPARE(lines->count(), 2);
    // An error that stopped the export says so in front of it.
    QCOMPARE(lines->item(0)->text(), QStringLiteral("Error: ") + noServer);
    QCOMPARE(lines->item(1)->text(), QStringLiteral("Error: ") + noMain);
    verifyEnglish("export finding");
}

// What the English user makes gets English names: a watch table added with
// "Add table", a web page added from the page window's "Web SCADA" / "Web
// page" and "+", and the fill of the numeric display on the project's web
// page, each read where the user reads it (the tab, the property grid).
void TestEnglish::newThingsHaveEnglishNames()
{
    startWithTheProject();
    if (QTest::currentTestFailed())
        return;
    QTabWidget *right = cl_oTab->cl_fRightTabs();
    const auto showRightTab = [right](QWidget *page) {
        int index = -1;
        for (int i = 0; i < right->count() && index < 0; ++i)
            if (right->widget(i) == page || right->widget(i)->isAncestorOf(page))
                index = i;
        QVERIFY(index >= 0);
        QTest::mouseClick(right->tabBar(), Qt::LeftButton, Qt::NoModifier, right->tabBar()->tabRect(index).center());
        QTRY_VERIFY(page->isVisible());
    };

    // "Watch", "Add table".
    _cl_oprwatch_tablo *watch = cl_oEditor->cl_fWatchPanel();
    showRightTab(watch);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(watch->cl_oAddTableButton->text(), QStringLiteral("Add table"));
    const int tables = watch->cl_fTableCount();
    clickButton(watch->cl_oAddTableButton);
    QCOMPARE(watch->cl_fTableCount(), tables + 1);
    QCOMPARE(watch->cl_oTabs->tabText(tables), QStringLiteral("Table "));
    verifyEnglish("new watch table");
    if (QTest::currentTestFailed())
        return;

    // The property grid's value of a property, as its row shows it.
    _cl_lmdproperty *grid = cl_oEditor->cl_fPropertyGrid();
    const auto shownValue = [grid](const QString &key) {
        for (int row = 0; row < grid->cl_oTable->cl_fRowCount(); ++row)
            if (grid->cl_oTable->cl_fRowKey(row) == key)
                return grid->cl_oTable->cl_fCellText(1, row);
        return QStringLiteral("<no row %1>").arg(key);
    };

    // The project's web page; its numeric display clicked.
    choosePage(cl_oEditor, cl_vWebPage);
    QTRY_COMPARE(cl_oEditor->cl_oAktifLayer->cl_vName, cl_vWebPage);
    _cl_layer *web = cl_oEditor->cl_oAktifLayer;
    _cl_object *display = nullptr;
    for (_cl_object *object : objectsOf(web))
        if (object->cl_vCommandIndex == 236 && !display)
            display = object;
    QVERIFY(display);
    const QPoint at = cl_oEditor->mapFromScene(display->sceneBoundingRect().center());
    QTest::mouseClick(cl_oEditor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    finishSlides();
    QCOMPARE(grid->cl_fObject(), display->cl_vProperties);
    showRightTab(grid);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(shownValue(QStringLiteral("Doldurma_tip")), QStringLiteral("Full"));
    QCOMPARE(shownValue(QStringLiteral("Kenar_tip")), QStringLiteral("Full"));
    verifyEnglish("numeric display's properties");
    if (QTest::currentTestFailed())
        return;

    // The page window: "Web SCADA", "Web page", "+".
    clickButton(cl_oEditor->cl_oSayfaButonu->cl_oButon);
    finishSlides();
    QComboBox *groups = cl_oEditor->cl_oAltProgramCombo;
    QTRY_VERIFY(groups->isVisible());
    groups->setFocus();
    const int group = groups->findText(QStringLiteral("Web SCADA"));
    QVERIFY(group >= 0);
    while (groups->currentIndex() != group)
        QTest::keyClick(groups, groups->currentIndex() < group ? Qt::Key_Down : Qt::Key_Up);
    QComboBox *kinds = cl_oEditor->cl_oDetayCombo;
    const int kind = kinds->findText(QStringLiteral("Web page"));
    QVERIFY(kind >= 0);
    kinds->setFocus();
    while (kinds->currentIndex() != kind)
        QTest::keyClick(kinds, kinds->currentIndex() < kind ? Qt::Key_Down : Qt::Key_Up);
    QToolButton *add = nullptr;
    for (QToolButton *button : groups->parentWidget()->parentWidget()->findChildren<QToolButton *>())
        if (button->toolTip() == QLatin1String("Add the chosen sub-program"))
            add = button;
    QVERIFY(add);
    const int pages = cl_oEditor->cl_oLayerList.size();
    clickButton(add);
    QTRY_COMPARE(cl_oEditor->cl_oLayerList.size(), pages + 1);
    _cl_layer *added = cl_oEditor->cl_oAktifLayer;
    QCOMPARE(added->cl_vPageType, int(_cl_layer::PageWeb));
    QCOMPARE(grid->cl_fObject(), added->cl_vPageProperties);
    showRightTab(grid);
    if (QTest::currentTestFailed())
        return;
    const QString name = shownValue(QStringLiteral("Sayfa_Ad"));
    QVERIFY2(QRegularExpression(QStringLiteral("^Page[0-9]+$")).match(name).hasMatch(), qPrintable(name));
    verifyEnglish("new web page's properties");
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
    TestEnglish test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_english.moc"
