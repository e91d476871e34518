// A project tab driven as a user drives it: its side menu with the lock
// while no CPU is configured, the configuration window that opens by itself,
// the right-hand tabs by page kind, the separator, the screen designer seam,
// the run offer after a download in sight beside the window's banner; the
// keyboard on the ladder page (rung label editor, Ctrl shortcut list) and on a
// device card over it; and the start page's side menu with the about box and
// the recent projects.
#include "app/lastprojeler.h"
#include "app/panels/about.h"
#include "app/panels/ayrac.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "build/codegenerator.h"
#include "core/boundedfile.h"
#include "core/colourcontrast.h"
#include "core/commanddef.h"
#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "core/operandvalue.h"
#include "core/picturecache.h"
#include "core/refusalnote.h"
#include "core/refusedmark.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/ethernetslavetaglist.h"
#include "hardware/ethernettagsatir.h"
#include "hardware/io/iosiniflari.h"
#include "hardware/konfigcanvas.h"
#include "hardware/modbusmasterliste.h"
#include "hardware/modbusmastersatir.h"
#include "hardware/modulbase.h"
#include "hardware/otumkonfig.h"
#include "hardware/tablo.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "hmi/scenewidget.h"
#include "ladder/editor/adresform4.h"
#include "ladder/editor/buton.h"
#include "ladder/editor/editorbuildhost.h"
#include "ladder/editor/editorbuton.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/komutpaleti.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/editor/parametrewidget.h"
#include "ladder/editor/plcrunframe.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/editor/toolbuton.h"
#include "ladder/editor/widgetcombo.h"
#include "ladder/editor/widgetlineedit.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/etiketedit.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "link/deviceobject.h"
#include "link/pid/pid_main_widget.h"
#include "link/pid/wpidtab.h"
#include "link/views/devicelist.h"
#include "link/views/pager.h"
#include "link/views/plc_item.h"
#include "link/watch/lmdmodel.h"
#include "link/watch/oprwatchtablo.h"
#include "link/watch/oprwatchtabwidget.h"
#include "messages/commitem.h"
#include "messages/mesaj_ana_widget.h"
#include "messages/mesaj_page.h"
#include "messages/mesajwidget.h"
#include "messages/messagepayload.h"
#include "messages/satr.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/kumepage.h"
#include "tables/kumewidget.h"
#include "tables/logtab.h"
#include "tables/oprtablowidget.h"
#include "tables/workbook/workbook.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/app/projectopeninghelpers.h"
#include "tests/app/projecttabsteps.h"
#include "tests/support/boundedchild.h"
#include "tests/support/editorpages.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/hostilepictures.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/messageboxuser.h"
#include "tests/support/paintedtext.h"
#include "tests/support/testenvironment.h"

#include <functional>

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDataStream>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QUndoStack>
#include <QtEndian>

using namespace lumera;
using namespace lumera::test;

namespace {

QStringList tabTexts(QTabWidget *tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

// "Konfigürasyon" in the project's side menu, its window's sliding played
// to the end: it opens the configuration window or closes it.
void toggleTheConfiguration(_cl_LadderProjeTabItem *tab, bool opening)
{
    click(tab->cl_oKonfigButton->cl_oButon);
    finishSide(tab->cl_fSideMenu());
    if (opening)
        finishSide(tab->cl_fSideMenu());
}

// A model from the configuration window's chooser and "+": the slot the
// module took (the selected one).
int addFromTheChooser(_cl_oTumKonfig *konfig, const QString &model)
{
    QComboBox *models = konfig->cl_oModelCombo;
    models->setCurrentIndex(
        models->findText(konfig->cl_vEtiketListesi.value(konfig->cl_vModelListesi.indexOf(model))));
    click(konfig->cl_oEkleButon);
    return konfig->cl_vSeciliSlot;
}

// A click on a module's picture on the configuration canvas, then "−".
void removeFromTheCanvas(_cl_oTumKonfig *konfig, int slot)
{
    _cl_konfigcanvas *canvas = konfig->cl_oKanvas;
    QTest::mouseClick(
        canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
        canvas->mapFromScene(konfig->cl_oSlotlar.value(slot).cl_oOge->sceneBoundingRect().center()));
    QCOMPARE(konfig->cl_vSeciliSlot, slot);
    click(konfig->cl_oSilButon);
}

// Columns of the operand table.
constexpr int kOperandName = 1;
constexpr int kOperandPowerOn = 4;
constexpr int kOperandRetentive = 5;

// What a grid shows in a cell.
QString shownText(_cl_lmd_grid *grid, int col, int row)
{
    return grid->cl_oView->model()->index(row, col).data().toString().trimmed();
}

// The row of an operand in the operand table, -1 when it is not listed.
int operandRow(_cl_OprTabloWidget *page, const QString &name)
{
    for (int row = 0; row < page->cl_oGrid->cl_fRowCount(); ++row)
        if (shownText(page->cl_oGrid, kOperandName, row) == name)
            return row;
    return -1;
}

// A cell of a grid as a user edits it: a double click opens its editor, the
// text is typed over what it holds, Return takes it.
void typeIntoCell(_cl_lmd_grid *grid, int col, int row, const QString &text)
{
    QTableView *view = grid->cl_oView;
    const QModelIndex index = view->model()->index(row, col);
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QWidget *editor = view->indexWidget(index);
    QVERIFY2(editor, "the cell opens no editor");
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// A button of the editor's toolbar by its tooltip.
QToolButton *toolbarButton(_cl_editor *editor, const QString &tooltip)
{
    for (_butonformitem *item : editor->cl_oUstPanel->cl_fItems())
        if (item->cl_oButon && item->cl_oButon->toolTip() == tooltip)
            return item->cl_oButon;
    return nullptr;
}

// The PID section as the panel writes it into the project file.
QByteArray pidSection(const _cl_pid_main_widget *panel)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    panel->cl_fSave(stream);
    return bytes;
}

// A project file with one section's bytes replaced and the safe save's
// checksum trailer (int32 16, then the MD5 of everything before it) made
// again; empty when the section is not found exactly once.
QByteArray withSectionReplaced(const QByteArray &project, const QByteArray &from, const QByteArray &to)
{
    QByteArray body = project.left(project.size() - 20);
    const int at = body.indexOf(from);
    if (at < 0 || body.indexOf(from, at + 1) >= 0)
        return QByteArray();
    body.replace(at, from.size(), to);
    const QByteArray digest = QCryptographicHash::hash(body, QCryptographicHash::Md5);
    char length[4];
    qToBigEndian(qint32(digest.size()), length);
    return body + QByteArray(length, 4) + digest;
}

// A project with a CPU in a shown window of the size the program is made for,
// its main page in the editor and the keyboard on the page, as after a click
// into it.
_cl_editor *pageWithTheKeyboard(MainWindowFixture &f)
{
    _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Tuslar"));
    if (!tab)
        return nullptr;
    placeCpu(tab, QStringLiteral("RZV-196R"));
    _cl_editor *editor = tab->cl_fEditor();
    f.window->activateWindow();
    if (!QTest::qWaitForWindowActive(f.window.get()) || !editor->cl_oAktifLayer)
        return nullptr;
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    return QApplication::focusWidget() == editor ? editor : nullptr;
}

// A key as the keyboard delivers it: to the widget that has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

// Keys typed one by one, each to whatever has the focus as it comes.
void typeAtTheKeyboard(const QString &text)
{
    for (const QChar c : text) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, c.toLatin1());
    }
}

} // namespace

class TestProjectTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sideMenuWaitsForACpu();
    void sideButtonsOpenTheirWindows();
    void rightTabsByPageKind_data();
    void rightTabsByPageKind();
    void commandPicturesAreReadAsTheirSectionShows();
    void aPlacedObjectsSettingsReadWhole_data();
    void aPlacedObjectsSettingsReadWhole();
    void messageWindowHoldsTheMessagePages();
    void aMessageFindingOpensItsPage();
    void aCellFindingOpensItsPageAtTheCell_data();
    void aCellFindingOpensItsPageAtTheCell();
    void aConfigurationFindingOpensItsRow_data();
    void aConfigurationFindingOpensItsRow();
    void aModbusRowFindingOpensItsList_data();
    void aModbusRowFindingOpensItsList();
    void messageChannelsFollowTheCpu_data();
    void messageChannelsFollowTheCpu();
    void aSaveTellsTheMessageFieldItDidNotTake_data();
    void aSaveTellsTheMessageFieldItDidNotTake();
    void aSidePageLeavesNoCutStripOfTheRightPanel_data();
    void aSidePageLeavesNoCutStripOfTheRightPanel();
    void aSaveTellsTheCellItDidNotTake_data();
    void aSaveTellsTheCellItDidNotTake();
    void configurationWindowEndsTheSimulation();
    void errorsShowTheFindList_data();
    void errorsShowTheFindList();
    void anOperandReadShowsItsErrorList();
    void aPanelPictureThatCannotBeReadStopsThePackage();
    void aPackageTellsTheSaveItMade();
    void aPanelBitmapThatCannotBeWrittenIsNamed();
    void aPanelPictureIsMeasuredAndDrawnFromItsOwnBytes_data();
    void aPanelPictureIsMeasuredAndDrawnFromItsOwnBytes();
    void aLargePhotographIsBuiltIntoThePanel_data();
    void aLargePhotographIsBuiltIntoThePanel();
    void aToolTipThatLooksLikeMarkupShowsAsText_data();
    void aToolTipThatLooksLikeMarkupShowsAsText();
    void everyToolTipOfOutsideTextReadsAsItStands_data();
    void everyToolTipOfOutsideTextReadsAsItStands();
    void aPartlyFailedReadIsAWarningNotASuccess_data();
    void aPartlyFailedReadIsAWarningNotASuccess();
    void separatorSetsTheSidePaneWidth();
    void screenDesignerSeam();
    void closedTabLeavesNothingBehind();
    void startPageAboutAndRecent();
    void deviceCardFillsTheSelectedDeviceObject();
    void pidPowerOnValuesAreTheOperandTables();
    void anOlderPidBlockKeepsItsRetentiveParameters();
    void renamingAnOperandOfACProgramWarns_data();
    void renamingAnOperandOfACProgramWarns();
    void theLogPageKeepsItsOperandsThroughTheBuild_data();
    void theLogPageKeepsItsOperandsThroughTheBuild();
    void removingTheCpuAsksAndTheNextOneFillsTheSlots_data();
    void removingTheCpuAsksAndTheNextOneFillsTheSlots();
    void removingAModuleNamesTheUsesOfItsRenamedTag();
    void everyCountOfUsesCountsTheSamePlaces();
    void aModuleAddedBackTakesItsNames_data();
    void aModuleAddedBackTakesItsNames();
    void everyPlaceARemovedModuleEmptiesTakesItBack_data();
    void everyPlaceARemovedModuleEmptiesTakesItBack();
    void theRunOfferIsNeverUnderABanner_data();
    void theRunOfferIsNeverUnderABanner();
    void ctrlSSavesFromAnywhereInTheTab_data();
    void ctrlSSavesFromAnywhereInTheTab();
    void keysTypedOnADeviceCardStayOffThePage();
    void keysTypedIntoTheTablesBesideThePageStayOffIt();
    void everyColumnOfAMasterListIsReached();
    void aSideWindowKeepsTheKeysAndGivesThemBack_data();
    void aSideWindowKeepsTheKeysAndGivesThemBack();
    void theLabelEditorIsLeftFromTheKeyboard_data();
    void theLabelEditorIsLeftFromTheKeyboard();
    void returnAnywhereOnALabelRowEditsTheLabel_data();
    void returnAnywhereOnALabelRowEditsTheLabel();
    void ctrlAloneShowsTheShortcutList();
    void theShortcutListGoesWhenThePageLetsGoOfTheKeys_data();
    void theShortcutListGoesWhenThePageLetsGoOfTheKeys();
    void theFavouritesStayThroughARefusal();
    void theFavouritesKeepClearOfTheBannerThePopupAndItsReason_data();
    void theFavouritesKeepClearOfTheBannerThePopupAndItsReason();
    void aPasteFromAnotherProjectIsOneStep();
    void picturesAndTheShortcutListStandOut_data();
    void picturesAndTheShortcutListStandOut();
};

void TestProjectTab::initTestCase()
{
    installShippedData();
}

void TestProjectTab::sideMenuWaitsForACpu()
{
    MainWindowFixture f;
    _cl_LadderProjeTabItem *tab = f.newProject(QStringLiteral("Pump"));
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    _cl_oTumKonfig *konfig = tab->cl_fEditor()->cl_oKonfig;
    QCOMPARE(konfig->cl_fCPUTipKodu(), -1);
    QVERIFY(menu->cl_vKilit);
    // The configuration window comes by itself half a second after opening.
    QVERIFY(tab->cl_fKonfigTimer()->isActive());
    QVERIFY(tab->cl_fKonfigTimer()->isSingleShot());
    QCOMPARE(tab->cl_fKonfigTimer()->interval(), 500);
    // The test runs what the timer runs itself, below, at the step it chooses.
    tab->cl_fKonfigTimer()->stop();

    // Meanwhile clicks are ignored.
    click(tab->cl_oOperandButton->cl_oButon);
    QVERIFY(!menu->cl_fSlideFrame());
    QVERIFY(!tab->cl_oOperandButton->cl_oButon->isChecked());

    tab->cl_fTimerKonfigAc(); // what the timer runs
    QVERIFY(menu->cl_fAnimation());
    finishSide(menu);
    QVERIFY(menu->cl_fIsOpen());
    QVERIFY(tab->cl_fKonfigForm()->isVisible());
    QCOMPARE(menu->cl_fSlideFrame()->width(), menu->width() - menu->cl_fButtonColumn()->width());
    QVERIFY(menu->cl_vKilit);

    // The user places a CPU in the configuration window: the menu opens up.
    QVERIFY(konfig->cl_fModulEkle(QStringLiteral("RZV-196R"), 25) >= 0);
    QVERIFY(!menu->cl_vKilit);
    // What the CPU class sets when it brings its instruction groups.
    tab->cl_fOperandManager()->cl_vEnabledTags =
        QStringList{QStringLiteral("Timer1"), QStringLiteral("LogKomutlar")};
    tab->cl_fOperandManager()->cl_vCpuConfigured = 1;

    click(tab->cl_oKonfigButton->cl_oButon); // closes the configuration window
    finishSide(menu);
    QVERIFY(menu->cl_fIsClosed());
    QVERIFY(!tab->cl_fKonfigForm()->isVisible());
    QCOMPARE(tabTexts(tab->cl_fRightTabs()), QStringList({"Komut", "İzleme", "Bul"}));
    QCOMPARE(tab->cl_fRightTabs()->currentIndex(), 0);
    QVERIFY(tab->cl_oLogButton->cl_oButon->isVisibleTo(menu));
    QVERIFY(!tab->cl_oMessageButton->cl_oButon->isVisibleTo(menu));
    QVERIFY(!tab->cl_oScreenButton->cl_oButon->isVisibleTo(menu));
    QCOMPARE(tab->cl_fOperandManager()->cl_vCpuConfigured, quint8(0));

    // With a CPU the timer leaves the menu alone.
    tab->cl_fTimerKonfigAc();
    QVERIFY(!menu->cl_fAnimation());
}

void TestProjectTab::sideButtonsOpenTheirWindows()
{
    MainWindowFixture f;
    _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Pump"));
    tab->cl_fCpuCheckForMenuLock(0);
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    QStringList shown;
    for (_botonformitem *item : menu->cl_fItems()) {
        if (item->cl_oButon->isVisibleTo(menu))
            shown << item->cl_oButon->text();
    }
    // Parameters show on sub-program pages only; log and messages with their groups.
    QCOMPARE(shown, QStringList(
                        {"Özellikler", "Konfigürasyon", "Operandlar", "Cihazlar", "Küme\ntanımları", "PID"}));
    emit tab->cl_fEditor()->cl_sParamereTabGoster(true);
    QVERIFY(tab->cl_oParameterButton->cl_oButon->isVisibleTo(menu));

    tab->cl_fOperandManager()->cl_fGetOrCreateOperand(QStringLiteral("Motor1"));
    click(tab->cl_oOperandButton->cl_oButon);
    finishSide(menu);
    QWidget *operands = menu->cl_fSlideFrame()->findChild<QWidget *>();
    QVERIFY(operands);
    // The operand table page is the editor's own, rebuilt from the records as it opens.
    _cl_OprTabloWidget *operandPage = tab->cl_fEditor()->cl_fOperandTablePage();
    QVERIFY(operandPage->isVisible());
    QVERIFY(menu->cl_fSlideFrame()->isAncestorOf(operandPage));
    QStringList listed;
    for (int row = 0; row < operandPage->cl_oGrid->cl_fRowCount(); ++row)
        listed << operandPage->cl_oGrid->cl_fCellText(1, row);
    QVERIFY(listed.contains(QStringLiteral("Motor1")));
    emit operandPage->cl_sUyarMesaj(QStringLiteral("Adres Problem!"), 1);
    QVERIFY(f.window->cl_fWarningLabel()->text().contains(QStringLiteral("Adres Problem!")));
    // Another button: the operand window goes, the device window comes.
    click(tab->cl_oDeviceButton->cl_oButon);
    finishSide(menu);
    QCOMPARE(menu->cl_fCurrentItem(), tab->cl_oDeviceButton);
    finishSide(menu);
    QVERIFY(menu->cl_fIsOpen());
    QVERIFY(tab->cl_oDeviceButton->cl_oButon->isChecked());
    // A click into the ladder page closes the side window.
    emit tab->cl_fEditor()->cl_fLAdderTiklandi();
    finishSide(menu);
    QVERIFY(menu->cl_fIsClosed());

    // The operand groups are the editor's own widget.
    click(tab->cl_oGroupButton->cl_oButon);
    finishSide(menu);
    QVERIFY(tab->cl_fEditor()->cl_fKumeWidget()->isVisible());
    QVERIFY(menu->cl_fSlideFrame()->isAncestorOf(tab->cl_fEditor()->cl_fKumeWidget()));
    // The data-logging page, shown once the CPU offers logging, warns through the banner.
    tab->cl_fOperandManager()->cl_vEnabledTags = QStringList{QStringLiteral("LogKomutlar")};
    tab->cl_fMenuButonlariGuncelle();
    click(tab->cl_oLogButton->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    QVERIFY(tab->cl_fEditor()->cl_fLogTab()->isVisible());
    QVERIFY(!tab->cl_fEditor()->cl_fKumeWidget()->isVisible());
    emit tab->cl_fEditor()->cl_fLogTab()->cl_fuyar(QStringLiteral("Log dosya adı boş!"), 1);
    QVERIFY(f.window->cl_fWarningLabel()->text().contains(QStringLiteral("Log dosya adı boş!")));
    // The PID tuning page is the editor's own panel.
    click(tab->cl_oPidButton->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    QVERIFY(tab->cl_fEditor()->cl_fPidPanel()->isVisible());
    QVERIFY(menu->cl_fSlideFrame()->isAncestorOf(tab->cl_fEditor()->cl_fPidPanel()));
}

// The messages side window shows the editor's message pages; a user adds a
// message and types its recipient, and closing the window takes the form
// over into the page and the message command's choices.
void TestProjectTab::messageWindowHoldsTheMessagePages()
{
    MainWindowFixture f;
    // A CPU with messages, e-mail among their channels.
    _cl_LadderProjeTabItem *tab =
        withCpu(f.newQuietProject(QStringLiteral("Pump")), QStringLiteral("RZV-396R"));
    if (!tab)
        return;
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    QVERIFY(tab->cl_oMessageButton->cl_oButon->isVisibleTo(menu));
    click(tab->cl_oMessageButton->cl_oButon);
    finishSide(menu);
    _cl_mesaj_ana_widget *panel = tab->cl_fEditor()->cl_fMesajWidget();
    QVERIFY(panel->isVisible());
    QVERIFY(menu->cl_fSlideFrame()->isAncestorOf(panel));

    auto *add = panel->findChild<QPushButton *>(QStringLiteral("pushButton"));
    QVERIFY(add);
    click(add);
    QCOMPARE(panel->cl_vPages.size(), 1);
    _cl_mesaj_page *page = panel->cl_vPages.first();
    auto *recipient = page->findChild<QLineEdit *>(QStringLiteral("line_alici1"));
    QVERIFY(recipient && recipient->isVisible());
    recipient->setText(QStringLiteral("operator@example.com")); // typed, not yet confirmed
    QVERIFY(page->cl_vRecipients.first().isEmpty());

    click(tab->cl_oMessageButton->cl_oButon); // closes the window
    finishSide(menu);
    QVERIFY(!panel->isVisible());
    QCOMPARE(page->cl_vRecipients.first(), QStringLiteral("operator@example.com"));
    // A refused recipient reaches the banner.
    recipient->setText(QStringLiteral("operator"));
    panel->cl_fUpdateUitoMemRecords();
    QVERIFY(f.window->cl_fWarningLabel()->text().contains(QStringLiteral("Yanlış email formatı :operator")));
}

// The build refused a message page: its line in the find list slides the
// message window out, on that page.
void TestProjectTab::aMessageFindingOpensItsPage()
{
    MainWindowFixture f;
    _cl_LadderProjeTabItem *tab =
        withCpu(f.newQuietProject(QStringLiteral("Pump")), QStringLiteral("RZV-396R"));
    if (!tab)
        return;
    _cl_editor *editor = tab->cl_fEditor();
    _cl_mesaj_ana_widget *panel = editor->cl_fMesajWidget();
    panel->on_pushButton_clicked();
    panel->on_pushButton_clicked();
    for (_cl_mesaj_page *page : qAsConst(panel->cl_vPages)) {
        page->cl_vRecipients[0] = QStringLiteral("operator@example.com");
        page->cl_vSubject = QStringLiteral("Pompa");
    }
    _cl_mesaj_page *refused = panel->cl_vPages.last();
    refused->cl_vSubject.clear();
    panel->cl_fShowPage(0);
    QVERIFY(!editor->cl_fCodeGenerator()->cl_fValidateProgram());

    _cl_frmTaban *menu = tab->cl_fSideMenu();
    QVERIFY(menu->cl_fIsClosed());
    auto *list = tab->cl_fFindList()->findChild<QListWidget *>(QStringLiteral("listWidget"));
    QVERIFY(list);
    QTabWidget *right = tab->cl_fRightTabs();
    right->setCurrentWidget(tab->cl_fFindList());
    QVERIFY(list->isVisible());
    const QList<QListWidgetItem *> lines =
        list->findItems(QStringLiteral("\"%1\" mesajı: Mesaj konusu boş olmamalıdır!").arg(refused->cl_vName),
                        Qt::MatchExactly);
    QCOMPARE(lines.size(), 1);
    list->scrollToItem(lines.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(lines.first()).center());
    finishSide(menu);
    QCOMPARE(menu->cl_fCurrentItem(), tab->cl_oMessageButton);
    QVERIFY(panel->isVisible());
    QVERIFY(menu->cl_fSlideFrame()->isAncestorOf(panel));
    QVERIFY(refused->isVisible());
    QVERIFY(!panel->cl_vPages.first()->isVisible());

    // Once more with the window out: it stays out, on the page.
    panel->cl_fShowPage(0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(lines.first()).center());
    finishSide(menu);
    QVERIFY(menu->cl_fIsOpen());
    QVERIFY(refused->isVisible());
}

void TestProjectTab::aCellFindingOpensItsPageAtTheCell_data()
{
    // What the project holds that its cell would refuse, and the finding.
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("finding");
    const QString logged = QStringLiteral("burası yalnızca Bit, Word, Double word, Integer, Real tipinde bir "
                                          "operand alır.");
    QTest::newRow("a data-log entry of another type")
        << "log operand"
        << "Log ayarları, \"2\" satırı, \"Operand\" sütunu: Kod Byte tipinde; " + logged;
    QTest::newRow("a data-log label")
        << "log label"
        << "Log ayarları, \"2\" satırı, \"Etiket\" sütunu: " + _cl_logtab::cl_fLabelRefusal("A;B") +
               " \"A;B\"";
    QTest::newRow("a data-log period") << "log period"
                                       << "Log ayarları, \"Periyot\": " + _cl_logtab::cl_fPeriodRefusal("0");
    QTest::newRow("a PID process value of another type")
        << "pid"
        << "Kazan, \"Proses değeri\" satırı, \"Operand\" sütunu: CPU_IP1 Bit tipinde; burası yalnızca "
           "Integer tipinde bir operand alır.";
    QTest::newRow("a group member without its operand")
        << "group"
        << "Küme \"Kume1\": 1 numaralı elemanın operandı yok!";
    QTest::newRow("an operand's power-on value")
        << "power-on"
        << "Operandlar, \"Oran\" satırı, \"Açılış değeri\" sütunu: " +
               _cl_operandValue::cl_fPowerOnOutOfRangeMessage() + " \"1e39\"";
}

// A cell a stored project brings that its page would refuse if it were
// typed now: the build names its page, row and column (a data-log row as
// the page numbers it, from 1), and a click on the finding slides that
// page's window out with the cell current, the keyboard in its table (or
// the field of the form), however the side menu stood.
void TestProjectTab::aCellFindingOpensItsPageAtTheCell()
{
    QFETCH(QString, place);
    QFETCH(QString, finding);
    MainWindowFixture f;
    _cl_LadderProjeTabItem *tab =
        withCpu(f.newQuietProject(QStringLiteral("Hat")), QStringLiteral("RZV-496R"));
    if (!tab)
        return;
    _cl_editor *editor = tab->cl_fEditor();
    _cl_operandManager *operands = editor->cl_vOperandManager;
    const auto declare = [operands](const QString &name, const QString &type, const QString &powerOn) {
        _cl_operandDataDeger *operand = operands->cl_fGetOrCreateOperand(name);
        operand->cl_vDataType = type;
        operand->cl_vPowerOnValue = powerOn;
    };
    declare(QStringLiteral("Sicaklik"), QStringLiteral("Integer"), QStringLiteral("0"));
    declare(QStringLiteral("Kod"), QStringLiteral("Byte"), QStringLiteral("0"));
    _botonformitem *button = nullptr;
    QTableView *view = nullptr;
    QWidget *field = nullptr;
    int row = -1;
    int column = -1;
    if (place.startsWith(QLatin1String("log"))) {
        // The page's block as the project file carries it: the second entry
        // is the one the build names.
        QByteArray block;
        {
            QDataStream out(&block, QIODevice::WriteOnly);
            out << _cl_logtab::cl_vBlockVersion << QStringLiteral("KAYIT") << QStringLiteral("Zamana göre")
                << QStringLiteral("10")
                << (place == QLatin1String("log period") ? QStringLiteral("0") : QStringLiteral("100"))
                << qint16(2) << QStringLiteral("ISI") << QStringLiteral("Sicaklik")
                << (place == QLatin1String("log label") ? QStringLiteral("A;B") : QStringLiteral("KOD"))
                << (place == QLatin1String("log operand") ? QStringLiteral("Kod")
                                                          : QStringLiteral("Sicaklik"));
        }
        QDataStream in(block);
        QVERIFY(editor->cl_fLogTab()->cl_fLoad(in));
        button = tab->cl_oLogButton;
        view = editor->cl_fLogTab()->cl_oGrid->cl_oView;
        if (place == QLatin1String("log period")) {
            field = editor->cl_fLogTab()->findChild<QWidget *>(QStringLiteral("spinBox"));
        } else {
            row = 1;
            column = place == QLatin1String("log label") ? 1 : 2;
        }
    } else if (place == QLatin1String("pid")) {
        _cl_operandDataDeger *input = operands->cl_fFindOperand(QStringLiteral("CPU_IP1"));
        QVERIFY(input);
        QByteArray section;
        {
            _cl_pid_main_widget made(operands);
            _cl_wPIDTab *made0 = made.cl_fAddPIDTab(true);
            QDataStream out(&section, QIODevice::WriteOnly);
            out << _cl_pid_main_widget::cl_vSectionVersion << qint16(1) << QStringLiteral("Kazan")
                << qint16(made0->cl_oRowOperand.size());
            for (auto it = made0->cl_oRowOperand.cbegin(); it != made0->cl_oRowOperand.cend(); ++it)
                out << qint16(it.key()) << (it.key() == 1 ? input->cl_vName : QString(it.value()->cl_vName));
            out << qint16(0);
        }
        QDataStream in(section);
        QVERIFY(editor->cl_fPidPanel()->cl_fLoad(in));
        button = tab->cl_oPidButton;
        view = editor->cl_fPidPanel()->cl_fTab(0)->cl_oTable->cl_oView;
        row = _cl_wPIDTab::cl_eProcess;
        column = _cl_wPIDTab::cl_eColOperand;
    } else if (place == QLatin1String("group")) {
        // A second group, whose second member's operand is gone.
        _cl_kume_widget *groups = editor->cl_fKumeWidget();
        groups->cl_fAddGroup();
        _cl_kume_page *group = groups->cl_fAddGroup();
        QCOMPARE(group->cl_fGroupName(), QStringLiteral("Kume1"));
        group->cl_vMembers = QStringList{QStringLiteral("Sicaklik"), QStringLiteral("Yok")};
        groups->cl_vPages.first()->cl_vMembers =
            QStringList{QStringLiteral("Sicaklik"), QStringLiteral("Sicaklik")};
        button = tab->cl_oGroupButton;
        view = group->cl_oGrid->cl_oView;
        row = 1;
        column = 1;
    } else {
        declare(QStringLiteral("Oran"), QStringLiteral("Real"), QStringLiteral("1e39"));
        operands->cl_fRefreshCompleter();
        button = tab->cl_oOperandButton;
        view = editor->cl_fOperandTablePage()->cl_oGrid->cl_oView;
        column = _cl_OprTabloWidget::cl_ePlacePowerOn;
    }
    QVERIFY(!editor->cl_fCodeGenerator()->cl_fValidateProgram());

    // Another window is out: the finding's window takes its place.
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    click((place == QLatin1String("group") ? tab->cl_oLogButton : tab->cl_oGroupButton)->cl_oButon);
    finishSide(menu);
    QVERIFY(menu->cl_fIsOpen());
    auto *list = tab->cl_fFindList()->findChild<QListWidget *>(QStringLiteral("listWidget"));
    QVERIFY(list);
    tab->cl_fRightTabs()->setCurrentWidget(tab->cl_fFindList());
    const QList<QListWidgetItem *> lines = list->findItems(finding, Qt::MatchExactly);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    QVERIFY2(lines.size() == 1, qPrintable(shown.join('\n')));
    list->scrollToItem(lines.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(lines.first()).center());
    finishSide(menu);
    finishSide(menu);
    QTRY_COMPARE(menu->cl_fCurrentItem(), button);
    QVERIFY(menu->cl_fIsOpen());
    QTRY_VERIFY(view->isVisible());
    // The keyboard is there (in the cell's editor, where one opens).
    const auto keyboardIn = [](QWidget *widget) {
        QWidget *focus = widget->window()->focusWidget();
        return focus && (focus == widget || widget->isAncestorOf(focus));
    };
    if (field) {
        QTRY_VERIFY2(keyboardIn(field),
                     qPrintable(field->window()->focusWidget() ? field->window()->focusWidget()->objectName()
                                                               : QStringLiteral("none")));
        return;
    }
    QTRY_COMPARE(view->currentIndex().column(), column);
    // The operand table's row is the operand's, wherever the table sorts it.
    if (place == QLatin1String("power-on"))
        row = view->currentIndex().row();
    else
        QCOMPARE(view->currentIndex().row(), row);
    QVERIFY2(keyboardIn(view),
             qPrintable(view->window()->focusWidget()
                            ? QString::fromLatin1(view->window()->focusWidget()->metaObject()->className())
                            : QStringLiteral("none")));
    if (place.startsWith(QLatin1String("log")))
        // The row as the page numbers it, the number the finding names.
        QCOMPARE(view->model()->index(row, 0).data().toString(), QStringLiteral("2"));
    if (place == QLatin1String("power-on"))
        QCOMPARE(view->model()->index(row, 1).data().toString(), QStringLiteral("Oran"));
}

void TestProjectTab::messageChannelsFollowTheCpu_data()
{
    QTest::addColumn<QString>("cpu");
    QTest::addColumn<bool>("offered"); // e-mail and Telegram
    QTest::newRow("RLQ-244L has neither") << "RLQ-244L" << false;
    QTest::newRow("RZV-396R has both") << "RZV-396R" << true;
}

// A new project: the user places the CPU in the configuration window that
// opened by itself and closes it; a message page made then offers the
// channels of that CPU, without the project being opened again.
void TestProjectTab::messageChannelsFollowTheCpu()
{
    QFETCH(QString, cpu);
    QFETCH(bool, offered);
    MainWindowFixture f;
    _cl_LadderProjeTabItem *tab = withCpu(f.newQuietProject(QStringLiteral("Pump")), cpu);
    if (!tab)
        return;
    QVERIFY(tab->cl_oMessageButton->cl_oButon->isVisibleTo(tab->cl_fSideMenu()));
    _cl_mesaj_page *page = addMessageInItsWindow(tab);
    QVERIFY(page);
    auto *email = page->findChild<QRadioButton *>(QStringLiteral("radio_email"));
    auto *telegram = page->findChild<QRadioButton *>(QStringLiteral("radio_telegram"));
    QVERIFY(email && telegram);
    QCOMPARE(email->isVisibleTo(page), offered);
    QCOMPARE(telegram->isVisibleTo(page), offered);
}

void TestProjectTab::aSaveTellsTheMessageFieldItDidNotTake_data()
{
    QTest::addColumn<bool>("closing"); // saved by the close question's "Evet", else Ctrl+S
    QTest::newRow("Ctrl+S") << false;
    QTest::newRow("the close question") << true;
}

// An RZV-496R's new e-mail message, filled with the keyboard: "Alıcı 1"
// refused, then "Alıcı 3" and "Konu" typed, each left with Tab. The save
// keeps both (read back through a fresh open) and says, in amber, that the
// refused entry was not saved, naming the message and the field; the close
// question's save keeps the tab open for it to be mended.
void TestProjectTab::aSaveTellsTheMessageFieldItDidNotTake()
{
    QFETCH(bool, closing);
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab = activeProjectWith(f, QStringLiteral("Pompa"), QStringLiteral("RZV-496R"));
    QVERIFY(tab);
    const QString path = f.projectPath(QStringLiteral("Pompa"));
    _cl_mesaj_page *page = addMessageInItsWindow(tab);
    QVERIFY(page);
    const auto typeAndLeaveField = [page](const char *field, const QString &text) {
        typeAndLeave(page->findChild<QLineEdit *>(QLatin1String(field)), text);
    };
    const QString reason = QStringLiteral("Yanlış email formatı :abc");
    typeAndLeaveField("line_alici1", QStringLiteral("abc"));
    auto *first = page->findChild<QLineEdit *>(QStringLiteral("line_alici1"));
    QCOMPARE(first->text(), QStringLiteral("abc"));
    QCOMPARE(_cl_refusedMark::cl_fReason(first), reason);
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(first), reason);
    QTRY_VERIFY(bannerPlainText(f.window.get()).contains(reason));
    typeAndLeaveField("line_alici3", QStringLiteral("ops@example.com"));
    typeAndLeaveField("line_konu", QStringLiteral("Pump alarm"));
    QCOMPARE(first->text(), QStringLiteral("abc"));
    QVERIFY(_cl_refusedMark::cl_fIsMarked(first));

    const QString standing = QStringLiteral("\"Mesaj0\" mesajı, \"Alıcı 1\" alanı: ") + reason;
    f.finishBanner();
    if (closing) {
        closeTabAnswering(f, tab, 1);
        // Saved, told, and still open on the refused field.
        QCOMPARE(f.window->cl_fTabItems().size(), 1);
        QVERIFY(bannerPlainText(f.window.get()).contains(QStringLiteral("Proje sekmesi açık kaldı.")));
    } else {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused && tab->isAncestorOf(focused));
        QTest::keyClick(focused, Qt::Key_S, Qt::ControlModifier);
    }
    const QString banner = bannerPlainText(f.window.get());
    QVERIFY2(banner.startsWith(QStringLiteral("Kaydedildi")), qPrintable(banner));
    QVERIFY2(banner.contains(QStringLiteral("Reddedilen girişler kaydedilmedi")), qPrintable(banner));
    QVERIFY2(banner.contains(standing), qPrintable(banner));
    QVERIFY(f.window->cl_fWarningBanner()->styleSheet().contains(QStringLiteral("rgba(250, 195, 60")));
    QCOMPARE(first->text(), QStringLiteral("abc"));

    // What the file holds, as a fresh open reads it.
    closeEveryTabSaying(f, 2);
    openWithTheOpenButton(f, path);
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    _cl_mesaj_ana_widget *opened = f.window->cl_fTabItems().first()->cl_fEditor()->cl_fMesajWidget();
    QCOMPARE(opened->cl_vPages.size(), 1);
    const _cl_mesaj_page *read = opened->cl_vPages.first();
    QCOMPARE(read->cl_vRecipients,
             (QStringList{QString(), QString(), QStringLiteral("ops@example.com"), QString(), QString()}));
    QCOMPARE(read->cl_vSubject, QStringLiteral("Pump alarm"));
}

void TestProjectTab::aSidePageLeavesNoCutStripOfTheRightPanel_data()
{
    QTest::addColumn<QString>("page"); // its side button
    QTest::addColumn<QSize>("size");
    for (const char *page : {"Log ayarları", "Küme tanımları", "Parametreler"})
        for (const QSize &size : {QSize(1024, 700), QSize(1600, 1000)})
            QTest::newRow(qPrintable(
                QStringLiteral("%1 %2x%3").arg(QLatin1String(page)).arg(size.width()).arg(size.height())))
                << QString::fromUtf8(page) << size;
}

// A side page out over the editor (the data log's, the groups', the
// parameters') leaves the right-hand tabs either whole in sight beside it or
// covers them: at 1024x700 it left a strip of them, their words cut, at its
// edge.
void TestProjectTab::aSidePageLeavesNoCutStripOfTheRightPanel()
{
    QFETCH(QString, page);
    QFETCH(QSize, size);
    MainWindowFixture f(size);
    _cl_LadderProjeTabItem *tab = activeProjectWith(f, QStringLiteral("Depo"), QStringLiteral("RZV-496R"));
    QVERIFY(tab);
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    QTabWidget *right = tab->cl_fRightTabs();
    QVERIFY(right->isVisible());
    _botonformitem *button = page == QLatin1String("Log ayarları")     ? tab->cl_oLogButton
                             : page == QLatin1String("Küme tanımları") ? tab->cl_oGroupButton
                                                                       : tab->cl_oParameterButton;
    // The parameters' button shows on a sub-program's page.
    if (button == tab->cl_oParameterButton)
        emit tab->cl_fEditor()->cl_sParamereTabGoster(true);
    QVERIFY(button->cl_oButon->isVisibleTo(menu));
    click(button->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    QVERIFY(menu->cl_fIsOpen());
    QWidget *window = f.window.get();
    const QRect pageShown(menu->cl_fSlideFrame()->mapTo(window, QPoint()), menu->cl_fSlideFrame()->size());
    const QRect rightShown(right->mapTo(window, QPoint()), right->size());
    QVERIFY2(pageShown.right() < rightShown.left() || pageShown.contains(rightShown),
             qPrintable(QStringLiteral("the page ends at %1, the right-hand tabs lie from %2 to %3")
                            .arg(pageShown.right())
                            .arg(rightShown.left())
                            .arg(rightShown.right())));
    // Where the window has room for both, the page leaves the tabs in sight.
    if (size.width() >= 1600)
        QVERIFY(pageShown.right() < rightShown.left());
}

void TestProjectTab::aSaveTellsTheCellItDidNotTake_data()
{
    QTest::addColumn<QString>("page"); // its side button's words
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::newRow("a data-log label") << "Log ayarları"
                                      << "1"
                                      << "Etiket"
                                      << "SEV;MOT";
    QTest::newRow("an operand's power-on value") << "Operandlar"
                                                 << "Seviye"
                                                 << "Açılış değeri"
                                                 << "abc";
}

// A cell of a side page refuses what was typed: its editor opens again with
// it, marked, and Ctrl+S from there saves and says, in amber, that the entry
// was not saved, naming the page, the row, the column and the reason.
void TestProjectTab::aSaveTellsTheCellItDidNotTake()
{
    QFETCH(QString, page);
    QFETCH(QString, row);
    QFETCH(QString, column);
    QFETCH(QString, typed);
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab = activeProjectWith(f, QStringLiteral("Depo"), QStringLiteral("RZV-496R"));
    QVERIFY(tab);
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    _cl_editor *editor = tab->cl_fEditor();
    tab->cl_fOperandManager()->cl_fGetOrCreateOperand(QStringLiteral("Seviye"))->cl_vDataType =
        QStringLiteral("Integer");
    _cl_lmd_grid *grid = nullptr;
    int at = 0;
    int col = 0;
    if (page == QStringLiteral("Log ayarları")) {
        click(tab->cl_oLogButton->cl_oButon);
        finishSide(menu);
        finishSide(menu);
        _cl_logtab *log = editor->cl_fLogTab();
        QVERIFY(log->isVisible());
        click(log->findChild<QPushButton *>(QStringLiteral("pushButton")));
        grid = log->cl_oGrid;
        col = 1;
    } else {
        click(tab->cl_oOperandButton->cl_oButon);
        finishSide(menu);
        finishSide(menu);
        _cl_OprTabloWidget *table = editor->cl_fOperandTablePage();
        QVERIFY(table->isVisible());
        grid = table->cl_oGrid;
        at = operandRow(table, QStringLiteral("Seviye"));
        col = kOperandPowerOn;
    }
    QTableView *view = grid->cl_oView;
    const QModelIndex cell = view->model()->index(at, col);
    const QString before = shownText(grid, col, at);
    typeIntoCell(grid, col, at, typed);
    // Opened again with what was typed, marked with the reason said under it.
    QTRY_VERIFY(_cl_refusedMark::cl_fIsMarked(view->indexWidget(cell)));
    QWidget *opened = view->indexWidget(cell);
    QCOMPARE(qobject_cast<QLineEdit *>(opened)->text(), typed);
    const QString reason = _cl_refusedMark::cl_fReason(opened);
    QVERIFY(!reason.isEmpty());
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(opened), reason);
    QCOMPARE(shownText(grid, col, at), before);

    f.finishBanner();
    QTRY_VERIFY(opened->hasFocus());
    QTest::keyClick(opened, Qt::Key_S, Qt::ControlModifier);
    const QString banner = bannerPlainText(f.window.get());
    QVERIFY2(banner.startsWith(QStringLiteral("Kaydedildi")), qPrintable(banner));
    const QString standing =
        QStringLiteral("%1, \"%2\" satırı, \"%3\" sütunu: %4").arg(page, row, column, reason);
    QVERIFY2(banner.contains(standing), qPrintable(banner + QStringLiteral(" / ") + standing));
    QVERIFY(f.window->cl_fWarningBanner()->styleSheet().contains(QStringLiteral("rgba(250, 195, 60")));

    // Left with Escape, the cell keeps its value and nothing stands.
    QTest::keyClick(opened, Qt::Key_Escape);
    QTRY_VERIFY(!view->indexWidget(cell));
    QTRY_VERIFY(editor->cl_fStandingRefusals().isEmpty());
    QCOMPARE(shownText(grid, col, at), before);
}

// The offline simulation runs (link mode 1) when the user opens the
// configuration window: the editor stops watching what is about to change,
// and the project counts as changed.
void TestProjectTab::configurationWindowEndsTheSimulation()
{
    MainWindowFixture f;
    _cl_LadderProjeTabItem *tab = f.newProject(QStringLiteral("Pump"));
    tab->cl_fKonfigTimer()->stop();
    tab->cl_fCpuCheckForMenuLock(0);
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    _cl_editor *editor = tab->cl_fEditor();
    editor->cl_fProjeKaydet();
    QVERIFY(!editor->cl_vDegisiklikVar);
    // Switched on as the build driver does once the simulator runs.
    editor->cl_fBuildHost()->cl_fSimulationStarted();
    QCOMPARE(editor->cl_vLinkModu, quint8(1));
    QVERIFY(editor->cl_oSimulationTimer->isActive());

    click(tab->cl_oKonfigButton->cl_oButon);
    finishSide(menu);
    QVERIFY(menu->cl_fIsOpen());
    QVERIFY(tab->cl_fKonfigForm()->isVisible());
    QCOMPARE(editor->cl_vLinkModu, quint8(0));
    QVERIFY(!editor->cl_oSimulationTimer->isActive());
    QVERIFY(editor->cl_vDegisiklikVar);
}

void TestProjectTab::rightTabsByPageKind_data()
{
    QTest::addColumn<bool>("commands");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("ladder") << false << QList<int>{0} << QStringList{"İzleme", "Bul"};
    QTest::newRow("web page") << false << QList<int>{3} << QStringList{"Ayar", "Bul"};
    QTest::newRow("screen, then C program") << false << QList<int>{6, 1} << QStringList{"İzleme", "Bul"};
    QTest::newRow("unknown kind") << false << QList<int>{5, 2} << QStringList{"Ayar", "Bul"};
    QTest::newRow("with commands: web configuration")
        << true << QList<int>{5} << QStringList{"Komut", "Ayar", "Bul"};
    QTest::newRow("with commands: back to ladder")
        << true << QList<int>{3, 0} << QStringList{"Komut", "İzleme", "Bul"};
}

void TestProjectTab::rightTabsByPageKind()
{
    QFETCH(bool, commands);
    QFETCH(QList<int>, kinds);
    QFETCH(QStringList, tabs);
    MainWindowFixture f;
    _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Pump"));
    if (commands) {
        tab->cl_fOperandManager()->cl_vCpuConfigured = 1;
        tab->cl_fKomutTabGoster();
    }
    QTabWidget *right = tab->cl_fRightTabs();
    right->setCurrentIndex(right->count() - 1);
    for (int kind : kinds)
        emit tab->cl_fEditor()->cl_sLayerSecildi(kind);
    QCOMPARE(tabTexts(right), tabs);
    QCOMPARE(right->currentIndex(), right->count() - 1); // the current tab index is kept
    QCOMPARE(right->widget(right->count() - 1), tab->cl_fFindList());
    // Only the current tab's page shows, whichever tab the user clicks.
    for (int clicked = right->count() - 1; clicked >= 0; --clicked) {
        if (clicked != right->currentIndex())
            QTest::mouseClick(right->tabBar(), Qt::LeftButton, Qt::NoModifier,
                              right->tabBar()->tabRect(clicked).center());
        QCOMPARE(right->currentIndex(), clicked);
        for (int i = 0; i < right->count(); ++i)
            QVERIFY2(right->widget(i)->isVisible() == (i == clicked), qPrintable(right->tabText(i)));
    }
}

// The icon files of the command buttons of a page of the command list.
QSet<QString> iconFilesOf(_cl_editor *editor, const QWidget *page)
{
    QSet<QString> files;
    for (const _cl_EditorButon *button : qAsConst(editor->cl_vKomutButonlari)) {
        const _cl_commandDef *entry = editor->cl_oKutuphane.cl_vKomutMap.value(button->cl_vKomutIndex);
        if (button->parentWidget() == page && entry && !entry->cl_vIconPath.isEmpty())
            files << entry->cl_vIconPath;
    }
    return files;
}

// How many colours the icon's place at the left of a button shows.
int coloursInIconPlace(QToolButton *button)
{
    const QImage shot = button->grab().toImage();
    const QSize icon = button->iconSize();
    const int top = qMax(0, (shot.height() - icon.height()) / 2);
    QSet<QRgb> colours;
    for (int y = top; y < qMin(shot.height(), top + icon.height()); ++y)
        for (int x = 0; x < qMin(shot.width(), icon.width() + 6); ++x)
            colours << shot.pixel(x, y);
    return colours.size();
}

// The command list lays out a button for every command of every section as
// the CPU is placed (and as a project opens): a button's picture is read when
// the button is first painted, never for the layout's sake, so that the
// pictures of the sections not shown cost the opening nothing. Another
// section's pictures are read as the user picks it, and drawn.
void TestProjectTab::commandPicturesAreReadAsTheirSectionShows()
{
    MainWindowFixture f;
    _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Resimli"));
    _cl_pictureCache::cl_fClear();
    QVERIFY(withCpu(tab, QStringLiteral("RZV-196R")));
    _cl_editor *editor = tab->cl_fEditor();
    QTRY_VERIFY(editor->cl_oKomutKutusu && editor->cl_oKomutKutusu->isVisible());
    QStackedWidget *pages = editor->cl_oKomutSayfalari;
    QListWidget *sections = editor->cl_oBolumSecici;
    QVERIFY(pages && sections && pages->count() > 1);
    QWidget *shown = pages->currentWidget();
    QTRY_VERIFY(shown->isVisible());

    // A section none of whose pictures the shown one has.
    const QSet<QString> shownFiles = iconFilesOf(editor, shown);
    int other = -1;
    for (int i = 0; i < pages->count() && other < 0; ++i) {
        const QSet<QString> files = iconFilesOf(editor, pages->widget(i));
        if (pages->widget(i) != shown && !files.isEmpty() && !files.intersects(shownFiles))
            other = i;
    }
    QVERIFY2(other >= 0, "no section with pictures of its own");
    QWidget *picked = pages->widget(other);
    QList<_cl_EditorButon *> buttons;
    for (_cl_EditorButon *button : qAsConst(editor->cl_vKomutButonlari))
        if (button->parentWidget() == picked && !button->icon().isNull())
            buttons << button;
    QVERIFY(!buttons.isEmpty());

    // Laid out, not shown: their sizes are known, their pictures unread.
    const int before = _cl_pictureCache::cl_fDecodeCount();
    QList<QSize> measured;
    for (_cl_EditorButon *button : qAsConst(buttons)) {
        measured << button->icon().actualSize(button->iconSize());
        QVERIFY2(measured.last().isValid() && !measured.last().isEmpty(), qPrintable(button->text()));
    }
    QCOMPARE(_cl_pictureCache::cl_fDecodeCount(), before);

    // The section picked in its list: its buttons are painted with their
    // pictures, read then, and of the sizes the layout was given.
    int row = -1;
    for (const _cl_commandSection &section : qAsConst(editor->cl_oKutuphane.cl_vBolumListesi))
        if (section.cl_vPageIndex == other && section.cl_vVisibleText == QLatin1String("1"))
            row = section.cl_vListRow;
    QVERIFY(row >= 0);
    sections->scrollToItem(sections->item(row));
    QTest::mouseClick(sections->viewport(), Qt::LeftButton, Qt::NoModifier,
                      sections->visualItemRect(sections->item(row)).center());
    QTRY_COMPARE(pages->currentWidget(), picked);
    QTRY_VERIFY(buttons.first()->isVisible());
    QTRY_VERIFY(_cl_pictureCache::cl_fDecodeCount() > before);
    QVERIFY2(coloursInIconPlace(buttons.first()) > 2, qPrintable(buttons.first()->text()));
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(buttons.at(i)->icon().actualSize(buttons.at(i)->iconSize()), measured.at(i));
}

void TestProjectTab::aPlacedObjectsSettingsReadWhole_data()
{
    QTest::addColumn<QSize>("size");
    // The window's opening size on a 1024×700 screen, and a larger one.
    QTest::newRow("976x693") << QSize(976, 693);
    QTest::newRow("1280x800") << QSize(1280, 800);
}

// A web page of a new project, and a rectangle placed from the command list
// as a user places it: the right-hand panel turns to "Ayar", and the
// object's settings read there whole, the grid as wide as its tab, the value
// column with room for a value.
void TestProjectTab::aPlacedObjectsSettingsReadWhole()
{
    QFETCH(QSize, size);
    MainWindowFixture f(size);
    _cl_LadderProjeTabItem *tab =
        withCpu(f.newQuietProject(QStringLiteral("Ekran")), QStringLiteral("RZV-196R"));
    if (!tab)
        return;
    _cl_editor *editor = tab->cl_fEditor();
    _cl_layer *page = addWebScadaPage(editor);
    QVERIFY(page);
    QCOMPARE(page->cl_vPageType, int(_cl_layer::PageWeb));
    QTRY_COMPARE(editor->cl_oAktifLayer, page);

    // The command list's web section, "Dikdörtgen" clicked.
    QTabWidget *right = tab->cl_fRightTabs();
    QTRY_VERIFY(right->indexOf(editor->cl_oKomutKutusu) >= 0 || editor->cl_oKomutKutusu->isVisible());
    right->setCurrentIndex(0);
    QListWidget *sections = editor->cl_oBolumSecici;
    const QList<QListWidgetItem *> web =
        sections->findItems(QStringLiteral("SCADA nesneleri"), Qt::MatchExactly);
    QCOMPARE(web.size(), 1);
    sections->scrollToItem(web.first());
    QTest::mouseClick(sections->viewport(), Qt::LeftButton, Qt::NoModifier,
                      sections->visualItemRect(web.first()).center());
    _cl_EditorButon *rectangle = nullptr;
    for (_cl_EditorButon *each : qAsConst(editor->cl_vKomutButonlari))
        if (each->cl_vKomutIndex == 230)
            rectangle = each;
    QVERIFY(rectangle);
    QTRY_VERIFY(rectangle->isVisible());
    const int before = page->cl_fObjectCount();
    click(rectangle);
    QCOMPARE(page->cl_fObjectCount(), before + 1);

    _cl_lmdproperty *grid = editor->cl_fPropertyGrid();
    QTRY_COMPARE(right->currentWidget(), static_cast<QWidget *>(grid));
    QCoreApplication::processEvents();
    QVERIFY(grid->isVisible());
    QVERIFY(grid->cl_oTable->cl_fRowCount() > 3);
    QTableView *table = grid->cl_oTable->cl_oView;
    const QWidget *room = right->currentWidget()->parentWidget(); // the tab's page area
    QVERIFY2(
        table->width() >= room->width() - 8,
        qPrintable(
            QStringLiteral("the grid is %1 px wide in a tab of %2").arg(table->width()).arg(room->width())));
    QCOMPARE(table->columnWidth(0), 140);
    QVERIFY2(table->viewport()->width() - table->columnWidth(0) >= 100,
             qPrintable(QStringLiteral("%1 px left for the values")
                            .arg(table->viewport()->width() - table->columnWidth(0))));
    // Its width holds the panel no wider than it is: the user can still make it narrower.
    QVERIFY2(grid->minimumSizeHint().width() < room->width() / 2,
             qPrintable(QStringLiteral("the grid asks for %1 px").arg(grid->minimumSizeHint().width())));
}

void TestProjectTab::errorsShowTheFindList_data()
{
    QTest::addColumn<int>("kind");     // of the banner's message
    QTest::addColumn<int>("lines");    // lines the find list got with it
    QTest::addColumn<bool>("read");    // the user had the list in front since they came
    QTest::addColumn<bool>("brought"); // the find list comes forward
    QTest::newRow("a success") << 0 << 0 << false << false;
    QTest::newRow("a failure with its causes listed") << 1 << 2 << false << true;
    QTest::newRow("a warning with its causes listed") << 3 << 1 << false << true;
    QTest::newRow("a refusal told only in the banner") << 1 << 0 << false << false;
    QTest::newRow("a failure whose lines were read already") << 1 << 1 << true << false;
}

// A failure or a warning whose causes came to the find list brings the list
// forward; one told only in the banner (a refusal of what the user just did)
// leaves the panel the user works in as it is. "Bul" asked for brings the
// list forward in any case.
void TestProjectTab::errorsShowTheFindList()
{
    QFETCH(int, kind);
    QFETCH(int, lines);
    QFETCH(bool, read);
    QFETCH(bool, brought);
    MainWindowFixture f;
    _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Pump"));
    QTabWidget *right = tab->cl_fRightTabs();
    auto *findList = qobject_cast<_cl_findlist *>(tab->cl_fFindList());
    QVERIFY(findList);
    right->setCurrentIndex(0);
    QVERIFY(right->currentWidget() != findList);
    for (int i = 0; i < lines; ++i)
        findList->cl_fAddEntry(-1, 0, QStringLiteral("Eksik parametre! %1").arg(i), _cl_errorList::KindText);
    if (read) {
        right->tabBar()->setCurrentIndex(right->indexOf(findList));
        QVERIFY(findList->isVisible());
        right->tabBar()->setCurrentIndex(0);
    }
    emit tab->cl_fEditor()->cl_fUyar(QStringLiteral("Derleme hatası!"), kind);
    QCOMPARE(right->currentWidget() == findList, brought);
    // The message also reached the main window's banner.
    QVERIFY(f.window->cl_fWarningLabel()->text().contains(QStringLiteral("Derleme hatası!")));
    right->setCurrentIndex(0);
    emit tab->cl_fEditor()->cl_sBulTabAC();
    QCOMPARE(right->currentWidget(), findList);
}

// "Dosyadan Al" on the operand window with a workbook that has a refused
// row: the message points to the error list, and there it is, in front and
// in sight with the row's entry: the operand window, which lies over it,
// slides back.
void TestProjectTab::anOperandReadShowsItsErrorList()
{
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab = withCpu(f.newQuietProject(QStringLiteral("Okuma")), QStringLiteral("RZV-196R"));
    QVERIFY(tab);
    const QString book = f.projects.filePath(QStringLiteral("operandlar.xlsx"));
    _cl_workbook sheet;
    sheet.cl_fWrite(1, 1, QStringLiteral("Operandlar"));
    sheet.cl_fWrite(2, 1, QStringLiteral("Seviye"));
    sheet.cl_fWrite(2, 3, QStringLiteral("Word"));
    sheet.cl_fWrite(3, 1, QStringLiteral("Motor"));
    sheet.cl_fWrite(3, 3, QStringLiteral("Wort"));
    QVERIFY(sheet.cl_fSaveAs(book));

    _cl_frmTaban *menu = tab->cl_fSideMenu();
    click(tab->cl_oOperandButton->cl_oButon);
    finishSide(menu);
    _cl_OprTabloWidget *page = tab->cl_fEditor()->cl_fOperandTablePage();
    QVERIFY(page->isVisible());
    page->cl_fAskOpenPath = [&book](QString *filter) {
        *filter = _cl_OprTabloWidget::cl_fWorkbookFilter();
        return book;
    };
    QTabWidget *right = tab->cl_fRightTabs();
    right->setCurrentIndex(0);
    auto *read = page->findChild<QPushButton *>(QStringLiteral("pushButton_6"));
    QCOMPARE(read->text(), QStringLiteral("Dosyadan\nAl"));
    click(read);

    QVERIFY(f.window->cl_fWarningLabel()->text().contains(
        QStringLiteral("Bazı operandlar alınamadı, hata listesini kontrol ediniz!")));
    QVERIFY(tab->cl_fOperandManager()->cl_fFindOperand(QStringLiteral("Seviye")));
    QCOMPARE(right->currentWidget(), tab->cl_fFindList());
    auto *tabs = tab->cl_fFindList()->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Hatalar"));
    auto *list = tab->cl_fFindList()->findChild<QListWidget *>(QStringLiteral("listWidget"));
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Data tipi yanlış! :3"));
    // In sight: shown, and not under the operand window.
    finishSide(menu);
    QVERIFY(list->isVisible());
    const QRect listOnScreen(list->mapToGlobal(QPoint(0, 0)), list->size());
    QWidget *side = menu->cl_fSlideFrame();
    QVERIFY(!side || !side->isVisible() ||
            !QRect(side->mapToGlobal(QPoint(0, 0)), side->size()).intersects(listOnScreen));
    QVERIFY(!page->isVisible());
    // The read's operands are on the page when it is opened again.
    click(tab->cl_oOperandButton->cl_oButon);
    finishSide(menu);
    QVERIFY(operandRow(page, QStringLiteral("Seviye")) >= 0);
}

namespace {

// A project of the RLQ-164R "Pano" whose panel screen shows a picture object
// of 32 x 32 drawing the picture `fileName` beside the project; null when
// it could not be made.
_cl_LadderProjeTabItem *panelPictureProject(MainWindowFixture &f, const QString &fileName)
{
    _cl_LadderProjeTabItem *tab =
        withCpu(f.newQuietProject(QStringLiteral("Pano")), QStringLiteral("RLQ-164R"));
    if (!tab)
        return nullptr;
    _cl_editor *editor = tab->cl_fEditor();
    editor->cl_fEditorHMIinit();
    _cl_layer *screen = addPanelScreen(editor);
    _cl_object *picture = screen ? screen->cl_fCreateObject(146, QPointF(40, 40)) : nullptr;
    if (!picture)
        return nullptr;
    picture->cl_vProperties->cl_fSetValue(QStringLiteral("Boyut_en"), QStringLiteral("32"));
    picture->cl_vProperties->cl_fSetValue(QStringLiteral("Boyut_boy"), QStringLiteral("32"));
    picture->cl_vProperties->cl_fSetValue(QStringLiteral("Dosya_Pathimaj"),
                                          QStringLiteral("<PROJEPATH>") + fileName);
    emit picture->cl_vProperties->cl_sDegerDegisti();
    return tab;
}

QStringList findListRows(_cl_LadderProjeTabItem *tab)
{
    auto *list = tab->cl_fFindList()->findChild<QListWidget *>(QStringLiteral("listWidget"));
    QStringList rows;
    for (int i = 0; list && i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

} // namespace

void TestProjectTab::aConfigurationFindingOpensItsRow_data()
{
    // A row of a module's tag table (slot, table, row) and what it holds
    // that its cell would refuse: in the tag column (1) a name that is none,
    // in the value column (2) the value.
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::newRow("a module's power-on value, first section") << 1 << 0 << 0 << 2 << "100";
    QTest::newRow("a module's power-on value, a later section") << 1 << 2 << 5 << 2 << "abc";
    // The generator stops first at the name C cannot take.
    QTest::newRow("a module's tag as C reads it") << 1 << 1 << 6 << 1 << "1Net";
    QTest::newRow("a CPU's tag, first section") << 0 << 0 << 1 << 1 << "2Giris";
    QTest::newRow("a CPU's tag, a later section") << 0 << 1 << 1 << 1 << "3Cikis";
    QTest::newRow("a CPU's tag another row bears") << 0 << 1 << 2 << 1 << "@";
}

// A stored project whose hardware configuration holds a row its cell would
// refuse. "Derlenmiş dosya üret" on the toolbar: the build names the module,
// its slot, the row, its tag and the column; a double click on that line of
// the find list slides the "Konfigürasyon" window out on that module, with
// the section that shows the row chosen, the row's cell current and the
// keyboard in its table, however the side menu stood.
void TestProjectTab::aConfigurationFindingOpensItsRow()
{
    QFETCH(int, slot);
    QFETCH(int, table);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, value);
    // The module classes the program makes.
    iosiniflari::kaydet();
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab =
        withCpu(f.newQuietProject(QStringLiteral("Tarti")), QStringLiteral("RZV-196R"));
    QVERIFY(tab);
    _cl_editor *editor = tab->cl_fEditor();
    _cl_oTumKonfig *konfig = editor->cl_oKonfig;
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    // The weighing module placed as the user places it.
    click(tab->cl_oKonfigButton->cl_oButon);
    finishSide(menu);
    QVERIFY(tab->cl_fKonfigForm()->isVisible());
    QCOMPARE(konfig->cl_fModulEkle(QStringLiteral("VRC-20LX"), 25), 1);
    click(tab->cl_oKonfigButton->cl_oButon);
    finishSide(menu);
    QVERIFY(menu->cl_fIsClosed());
    // What the stored project brings.
    _clmodulbase *module = konfig->cl_oSlotlar.value(slot).cl_oModul;
    QVERIFY(module);
    QVERIFY2(table < module->cl_vTagTabloSayisi, qPrintable(QString::number(module->cl_vTagTabloSayisi)));
    _cl_tagitem *stored = module->cl_vTagTablolari[table]->cl_oSatirlar[row];
    QVERIFY(stored && stored->cl_vGorunur);
    QVERIFY(column == 1 ? stored->cl_vOperand && stored->cl_vAdDuzenlenir : stored->cl_vDegerDuzenlenir);
    // "@": the tag of the row before.
    if (value == QLatin1String("@"))
        value = module->cl_vTagTablolari[table]->cl_oSatirlar[row - 1]->cl_vAd;
    (column == 1 ? stored->cl_vAd : stored->cl_vDeger) = value;
    const QString reason = column != 1 ? QString()
                           : QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("bears"))
                               ? _cl_tablo::tr("Aynı isim projede tanımlanmış!")
                               : _cl_tablo::tr("Girilmiş değişken adı hatalı!");
    const QString refusal =
        column == 1 ? reason
                    : QStringLiteral("%1 \"%2\"").arg(_cl_tablo::cl_fValueRefusal(*stored, value), value);
    const QString finding =
        QString::fromLatin1(QTest::currentDataTag()).endsWith(QLatin1String("as C reads it"))
            ? QStringLiteral("Operand adı C'de kullanılamaz: %1").arg(value)
            : QStringLiteral("%1 (slot %2), \"%3\" satırı (%4), \"%5\" sütunu: %6")
                  .arg(konfig->cl_oSlotlar.value(slot).cl_vModel)
                  .arg(slot)
                  .arg(stored->cl_vAciklama.simplified(), stored->cl_vAd,
                       module->cl_vTagTablolari[table]->cl_vBasliklar.value(column), refusal);

    // Another window is out when the build is asked for.
    click(tab->cl_oGroupButton->cl_oButon);
    finishSide(menu);
    QVERIFY(menu->cl_fIsOpen());
    const QString package = f.projects.filePath(QStringLiteral("Tarti.lin"));
    editor->cl_vPackageFileQuestion = [&package](const QString &) { return package; };
    click(toolbarButton(editor, QStringLiteral("Derlenmiş dosya üret")));
    auto *list = tab->cl_fFindList()->findChild<QListWidget *>(QStringLiteral("listWidget"));
    QVERIFY(list);
    QTRY_VERIFY2_WITH_TIMEOUT(
        !list->findItems(finding, Qt::MatchExactly).isEmpty(),
        qPrintable(finding + QLatin1Char('\n') + findListRows(tab).join(QLatin1Char('\n'))), 60000);
    QTRY_COMPARE(tab->cl_fRightTabs()->currentWidget(), tab->cl_fFindList());
    const QList<QListWidgetItem *> lines = list->findItems(finding, Qt::MatchExactly);
    QCOMPARE(lines.size(), 1);
    list->scrollToItem(lines.first());
    // A double click as the mouse makes it: a click, then the second press
    // the system reports as a double click, and its release.
    const QPoint at = list->visualItemRect(lines.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    finishSide(menu);
    finishSide(menu);
    QTRY_COMPARE(menu->cl_fCurrentItem(), tab->cl_oKonfigButton);
    QVERIFY(menu->cl_fIsOpen());
    QVERIFY(tab->cl_fKonfigForm()->isVisible());
    QCOMPARE(konfig->cl_vSeciliSlot, slot);
    QTableView *view = module->cl_vTagTabloView;
    QVERIFY(view);
    QTRY_VERIFY(view->isVisible());
    // The row the finding names, its cell, as the page shows them.
    const QModelIndex current = view->currentIndex();
    QVERIFY(current.isValid());
    QCOMPARE(current.column(), column - 1);
    QCOMPARE(view->model()->headerData(current.row(), Qt::Vertical).toString(), stored->cl_vAciklama);
    QCOMPARE(current.data().toString(), value);
    QWidget *focus = view->window()->focusWidget();
    QVERIFY2(focus && (focus == view || view->isAncestorOf(focus)),
             focus ? focus->metaObject()->className() : "none");
    QVERIFY(!QFileInfo::exists(package));
}

void TestProjectTab::aModbusRowFindingOpensItsList_data()
{
    QTest::addColumn<int>("port");       // 1 COM1, 3 Ethernet
    QTest::addColumn<QString>("named");  // how the finding names the row
    QTest::addColumn<int>("row");        // the row of the port's settings
    QTest::addColumn<QString>("field");  // the field of the list's second row the cell would refuse
    QTest::addColumn<int>("column");     // the list's column that shows it
    QTest::addColumn<QString>("header"); // and that column's header
    // The serial lists count their rows from 1, the device's lists from 0.
    QTest::newRow("a COM1 master row's data address")
        << 1 << "COM1 Modbus master tablosu satır 2: " << 0 << "address" << 1 << "Veri\nadresi";
    QTest::newRow("an Ethernet device's row's data address")
        << 3 << "Ethernet cihaz 0 tablosu satır 1: " << 2 << "address" << 0 << "Veri\nadresi";
    QTest::newRow("an Ethernet device's row's network address")
        << 3 << "Ethernet cihaz 0 tablosu satır 1: " << 2 << "device" << 7 << "Cihaz\nNetwork\nAdresi";
}

// A Modbus master list whose second row holds a field its cell would refuse
// (a data address past its range, a device's network address past 255).
// "Derlenmiş dosya üret": the build names the list and the row; a double
// click on the line slides the "Konfigürasyon" window out on the CPU with the
// port's settings shown (for a device, its IP row current) and the list's
// row current beside them at the refused field's column, the keyboard in the
// list.
void TestProjectTab::aModbusRowFindingOpensItsList()
{
    QFETCH(int, port);
    QFETCH(QString, named);
    QFETCH(int, row);
    QFETCH(QString, field);
    QFETCH(int, column);
    QFETCH(QString, header);
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab =
        withCpu(f.newQuietProject(QStringLiteral("Hat")), QStringLiteral("RZV-496R"));
    QVERIFY(tab);
    _cl_editor *editor = tab->cl_fEditor();
    _cl_oTumKonfig *konfig = editor->cl_oKonfig;
    _clmodulbase *cpu = konfig->cl_oSlotlar.value(0).cl_oModul;
    QVERIFY(cpu);
    for (const QString &name : {QStringLiteral("Tek"), QStringLiteral("Tek_d"), QStringLiteral("Tek_a")}) {
        _cl_operandDataDeger *operand = editor->cl_vOperandManager->cl_fGetOrCreateOperand(name);
        operand->cl_vDataType = QStringLiteral("Word");
    }
    const auto setValue = [cpu](int table, int r, const QString &value) {
        cpu->cl_vTagTablolari[table]->cl_oSatirlar[r]->cl_vDeger = value;
    };
    const int table = port == 1 ? cpu->cl_vCom1Tablo : cpu->cl_vEthernetTablo;
    QVERIFY(table >= 0);
    // Two rows reading a word each; the second's field is one its cell
    // would refuse.
    for (const bool spoilt : {false, true}) {
        const QString bad = spoilt ? field : QString();
        const auto fill = [&bad](auto *line) {
            line->cl_vVeriAdresi =
                bad == QLatin1String("address") ? QStringLiteral("70000") : QStringLiteral("0");
            line->cl_vVeriTipi = QStringLiteral("Word");
            line->cl_vPlcTag = QStringLiteral("Tek");
            line->cl_vDurumTag = QStringLiteral("Tek_d");
            line->cl_vIslem = QStringLiteral("Oku");
            line->cl_vVeriBoyu = 1;
            line->cl_vAktifTag = QStringLiteral("Tek_a");
            return line;
        };
        if (port == 3) {
            _cl_ethernettagsatir *line = fill(new _cl_ethernettagsatir);
            line->cl_vAgAdresi = bad == QLatin1String("device") ? QStringLiteral("300") : QStringLiteral("1");
            cpu->cl_vEthernetListeleri[0]->cl_vEthernetSatirlari << line;
        } else {
            _cl_modbusmastersatir *line = fill(new _cl_modbusmastersatir);
            line->cl_vCihazAdresi = 1;
            cpu->cl_vModbusListeleri[0]->cl_vModbusSatirlari << line;
        }
    }
    if (port == 3) {
        // Switched on, as the page's first row offers it.
        const _cl_tagitem *onOff = cpu->cl_vTagTablolari[table]->cl_oSatirlar[0];
        for (const QString &option : onOff->cl_vSecenekler)
            if (option != QLatin1String("Pasif"))
                setValue(table, 0, option);
        QVERIFY(!cpu->cl_vTagTablolari[table]->cl_fSwitchedOff());
        setValue(table, 2, QStringLiteral("192.168.1.10"));
        setValue(table, 3, QStringLiteral("502"));
        setValue(table, 4, QStringLiteral("1500"));
    } else {
        cpu->cl_vSecimler[5 + port] = 1;
        setValue(table, 0, QStringLiteral("ModBusRTU Master"));
    }

    const QString package = f.projects.filePath(QStringLiteral("Hat.lin"));
    editor->cl_vPackageFileQuestion = [&package](const QString &) { return package; };
    click(toolbarButton(editor, QStringLiteral("Derlenmiş dosya üret")));
    auto *list = tab->cl_fFindList()->findChild<QListWidget *>(QStringLiteral("listWidget"));
    QVERIFY(list);
    QTRY_VERIFY2_WITH_TIMEOUT(list->findItems(named, Qt::MatchStartsWith).size() == 1,
                              qPrintable(findListRows(tab).join(QLatin1Char('\n'))), 60000);
    QTRY_COMPARE(tab->cl_fRightTabs()->currentWidget(), tab->cl_fFindList());
    QListWidgetItem *line = list->findItems(named, Qt::MatchStartsWith).first();
    list->scrollToItem(line);
    const QPoint at = list->visualItemRect(line).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    finishSide(menu);
    finishSide(menu);
    QTRY_COMPARE(menu->cl_fCurrentItem(), tab->cl_oKonfigButton);
    QVERIFY(menu->cl_fIsOpen());
    QCOMPARE(konfig->cl_vSeciliSlot, 0);
    // The port's settings, at the row that shows the list.
    QTableView *settings = cpu->cl_vTagTabloView;
    QVERIFY(settings);
    QTRY_VERIFY(settings->isVisible());
    QCOMPARE(settings->model()->headerData(settings->currentIndex().row(), Qt::Vertical).toString(),
             cpu->cl_vTagTablolari[table]->cl_oSatirlar[row]->cl_vAciklama);
    // The list beside them, at the row the finding names.
    QTableView *rows = port == 3 ? cpu->cl_vEthernetTabloView : cpu->cl_vModbusTabloView;
    QVERIFY(rows);
    QTRY_VERIFY(rows->isVisible());
    QCOMPARE(rows->currentIndex().row(), 1);
    // At the refused field, under the column's header.
    QCOMPARE(rows->currentIndex().column(), column);
    QCOMPARE(rows->model()->headerData(column, Qt::Horizontal).toString(), header);
    QWidget *focus = rows->window()->focusWidget();
    QVERIFY2(focus && (focus == rows || rows->isAncestorOf(focus)),
             focus ? focus->metaObject()->className() : "none");
    QVERIFY(!QFileInfo::exists(package));
}

// A panel screen's picture ("h.png" beside the project) is a PNG's head
// followed by 300 MB, far beyond a picture's bound. "Derlenmiş dosya üret" on the toolbar: the build stops, the
// banner says that no package was written, and the find list comes forward
// with the picture's file and why it could not be read; no package is
// written and nothing says one was.
void TestProjectTab::aPanelPictureThatCannotBeReadStopsThePackage()
{
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab = panelPictureProject(f, QStringLiteral("h.png"));
    QVERIFY(tab);
    _cl_editor *editor = tab->cl_fEditor();
    const QString file = QFileInfo(f.projectPath(QStringLiteral("Pano"))).absolutePath() + QStringLiteral("/h.png");
    QImage head(4, 4, QImage::Format_RGB32);
    head.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && head.save(&buffer, "PNG"));
    const qint64 large = 300LL * 1024 * 1024;
    QVERIFY(test::cl_fLayHostile(test::Hostile::Large, file, png, large));
    const QString package = f.projects.filePath(QStringLiteral("Pano.lin"));
    editor->cl_vPackageFileQuestion = [&package](const QString &) { return package; };
    QTabWidget *right = tab->cl_fRightTabs();
    right->setCurrentIndex(0);
    QToolButton *button = packageButton(editor);
    QVERIFY(button);
    click(button);
    QTRY_VERIFY_WITH_TIMEOUT(f.window->cl_fWarningLabel()->text().contains(
                                 QStringLiteral("Program derlenemedi: derlenmiş dosya yazılmadı!")),
                             60000);
    QCOMPARE(right->currentWidget(), tab->cl_fFindList());
    auto *list = tab->cl_fFindList()->findChild<QListWidget *>(QStringLiteral("listWidget"));
    QVERIFY(list->isVisible());
    const QStringList rows = findListRows(tab);
    QVERIFY2(rows.contains(
                 QStringLiteral("İmaj objesinin resmi okunamadı: %1 (çok büyük: %2, bu tür bir dosya en "
                                "çok %3 olur)")
                     .arg(file, BoundedFile::cl_fSizeText(large),
                          BoundedFile::cl_fSizeText(BoundedFile::cl_fBound(BoundedFile::Kind::Picture)))),
             qPrintable(rows.join(QLatin1Char('\n'))));
    QTRY_VERIFY(!f.window->cl_fWarningLabel()->text().contains(QStringLiteral("kaydedildi")));
    QVERIFY(!QFileInfo::exists(package));
}

// The project's file was saved since the tab last saw it (another program
// put an earlier save back), and the tab holds work of its own. "Derlenmiş
// dosya üret": the save the package makes first asks before it replaces
// that save; after "Evet" the banner says that the package was written,
// that the project was saved into its file and where the replaced save was
// kept, and the kept file is there.
void TestProjectTab::aPackageTellsTheSaveItMade()
{
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab =
        withCpu(f.newQuietProject(QStringLiteral("Pompa")), QStringLiteral("RLQ-164R"));
    QVERIFY(tab);
    _cl_editor *editor = tab->cl_fEditor();
    const QString file = f.projectPath(QStringLiteral("Pompa"));
    // Work of the tab: an operand more. Saved with Ctrl+S, the keyboard on
    // the page after a click into it.
    int made = 0;
    const auto edit = [&] {
        _cl_operandDataDeger *operand =
            tab->cl_fOperandManager()->cl_fGetOrCreateOperand(QStringLiteral("Motor%1").arg(++made));
        operand->cl_vDataType = QStringLiteral("Bit");
        editor->cl_vDegisiklikVar = true;
        QVERIFY(editor->cl_fHasUnsavedChanges());
    };
    const auto save = [&] {
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(200, 200));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!editor->cl_fHasUnsavedChanges());
    };
    edit();
    save();
    const QByteArray earlier = fileBytes(file);
    edit();
    save();
    QVERIFY(fileBytes(file) != earlier);
    // Another program puts the earlier save back.
    QVERIFY(writeBytes(file, earlier));
    edit();
    f.finishBanner();

    const QString package = f.projects.filePath(QStringLiteral("Pompa.lin"));
    editor->cl_vPackageFileQuestion = [&package](const QString &) { return package; };
    {
        MessageBoxUser user(QMessageBox::Yes);
        click(toolbarButton(editor, QStringLiteral("Derlenmiş dosya üret")));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(package), 120000);
        QCOMPARE(user.cl_vSeen, 1);
    }
    QVERIFY(!editor->cl_fHasUnsavedChanges());
    const QString kept = editor->cl_vReplacedKeptAt;
    QVERIFY(!kept.isEmpty());
    QVERIFY(QFileInfo(kept).isFile());
    QTRY_COMPARE(
        bannerPlainText(f.window.get()).split(QLatin1Char('\n')),
        (QStringList{QStringLiteral("Derlenmiş dosya kaydedildi: ") + QDir::toNativeSeparators(package),
                     QStringLiteral("Kaydedildi: %1; dosyanın önceki hali saklandı: %2")
                         .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(kept))}));
    QVERIFY(!bannerIsRed(f.window.get()));
}

// A panel screen's picture whose bitmap cannot be written: the project's
// folder is read-only. "Derlenmiş dosya üret": the build stops, and the find
// list names the bitmap file and the disk's reason; no package is written.
void TestProjectTab::aPanelBitmapThatCannotBeWrittenIsNamed()
{
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab =
        withCpu(f.newQuietProject(QStringLiteral("Pano")), QStringLiteral("RLQ-164R"));
    QVERIFY(tab);
    _cl_editor *editor = tab->cl_fEditor();
    editor->cl_fEditorHMIinit();
    _cl_layer *screen = addPanelScreen(editor);
    QVERIFY(screen);
    _cl_object *picture = screen->cl_fCreateObject(146, QPointF(40, 40));
    QVERIFY(picture);
    picture->cl_vProperties->cl_fSetValue(QStringLiteral("Boyut_en"), QStringLiteral("32"));
    picture->cl_vProperties->cl_fSetValue(QStringLiteral("Boyut_boy"), QStringLiteral("32"));
    picture->cl_vProperties->cl_fSetValue(QStringLiteral("Dosya_Pathimaj"),
                                          QStringLiteral("<PROJEPATH>h.png"));
    emit picture->cl_vProperties->cl_sDegerDegisti();
    const QString folder = QFileInfo(f.projectPath(QStringLiteral("Pano"))).absolutePath();
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(folder + QStringLiteral("/h.png")));
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    pressSave(tab);
    QTRY_VERIFY(!editor->cl_fHasUnsavedChanges());
    const QString package = f.projects.filePath(QStringLiteral("Pano.lin"));
    editor->cl_vPackageFileQuestion = [&package](const QString &) { return package; };
    const MountedFolder readOnly(folder, MountedFolder::Kind::ReadOnly);
    if (!readOnly.cl_fActive())
        QSKIP(qPrintable(QStringLiteral("no file system of its own: ") + readOnly.cl_fError()));
    click(toolbarButton(editor, QStringLiteral("Derlenmiş dosya üret")));
    QTRY_VERIFY_WITH_TIMEOUT(f.window->cl_fWarningLabel()->text().contains(
                                 QStringLiteral("Program derlenemedi: derlenmiş dosya yazılmadı!")),
                             60000);
    QVERIFY(findListInFront(tab));
    const QString bitmap = QDir::toNativeSeparators(folder + QStringLiteral("/h32_32.bmp"));
    QVERIFY2(
        findListLines(tab).contains(
            QStringLiteral("İmaj objesinin bitmap dosyası kaydedilemedi: %1 (Disk salt okunur)").arg(bitmap)),
        qPrintable(findListLines(tab).join(QLatin1Char('\n'))));
    QVERIFY(!QFileInfo::exists(package));
}

void TestProjectTab::aPanelPictureIsMeasuredAndDrawnFromItsOwnBytes_data()
{
    QTest::addColumn<test::HostilePicture>("kind");
    for (test::HostilePicture kind : test::cl_fHostilePictureKinds())
        QTest::newRow(test::cl_fHostilePictureName(kind)) << kind;
}

// The panel screen's picture beside the project would cost far more than its
// bytes (a PNG of about 1 MB that decodes to 20000 x 20000, a PNG or a
// drawing of 10500 x 10000, just beyond a picture's pixels, a drawing of
// 20000000 x 20000000 or holding that PNG; a GIF of 43 bytes on a canvas of
// 16000 x 16000, an icon holding a PNG of 20000 x 20000, each named as a PNG
// or held in a drawing; a drawing whose uses fan out 13 levels deep or whose
// entity of 4000 letters is used 100000 times; a PNG whose texts inflate to
// 800 MB, a JPEG of 100000 comments), or it is a
// drawing naming what lies outside it (a named pipe, /dev/zero, that PNG, an address on this
// machine, a style sheet, or all that from a drawing it holds). In a child
// of bounded memory and time the user presses "Derlenmiş dosya üret": the
// build stops with the banner's failure, the find list comes forward with
// the picture's file and why it is not drawn, and no package is written.
// Nothing connects to the address.
void TestProjectTab::aPanelPictureIsMeasuredAndDrawnFromItsOwnBytes()
{
    QFETCH(test::HostilePicture, kind);
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    MainWindowFixture f(QSize(1024, 700));
    const QString name = test::cl_fHostilePictureFile(kind);
    _cl_LadderProjeTabItem *tab = panelPictureProject(f, name);
    QVERIFY(tab);
    _cl_editor *editor = tab->cl_fEditor();
    const QString file =
        QFileInfo(f.projectPath(QStringLiteral("Pano"))).absolutePath() + QLatin1Char('/') + name;
    const QString reason = test::cl_fLayHostilePicture(kind, file, listener.serverPort());
    QVERIFY(!reason.isEmpty());
    const QString package = f.projects.filePath(QStringLiteral("Pano.lin"));
    editor->cl_vPackageFileQuestion = [&package](const QString &) { return package; };
    tab->cl_fRightTabs()->setCurrentIndex(0);
    QToolButton *button = packageButton(editor);
    QVERIFY(button);
    const QString failed = QStringLiteral("Program derlenemedi: derlenmiş dosya yazılmadı!");
    test::BoundedChild child(
        [&] {
            click(button);
            if (!QTest::qWaitFor([&] { return f.window->cl_fWarningLabel()->text().contains(failed); },
                                 60000))
                return QByteArrayLiteral("no failure told");
            return QStringList{QString::number(f.window->cl_fWarningLabel()->text().contains(failed)),
                               QString::number(tab->cl_fRightTabs()->currentWidget() == tab->cl_fFindList()),
                               QString::number(QFileInfo::exists(package)),
                               findListRows(tab).join(QLatin1Char('\n'))}
                .join(QLatin1Char('|'))
                .toUtf8();
        },
        512, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 80000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    const QStringList seen = QString::fromUtf8(child.cl_fResult().cl_vOutput).split(QLatin1Char('|'));
    QCOMPARE(seen.mid(0, 3), QStringList({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")}));
    QVERIFY2(seen.value(3)
                 .split(QLatin1Char('\n'))
                 .contains(QStringLiteral("İmaj objesinin resmi okunamadı: %1 (%2)").arg(file, reason)),
             qPrintable(seen.value(3)));
    QVERIFY(!listener.waitForNewConnection(0));
}

void TestProjectTab::aLargePhotographIsBuiltIntoThePanel_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("room"); // MiB: less than the photograph decoded whole
    const QColor photographed(30, 60, 200);
    QTest::newRow("a JPEG") << "foto.jpg" << test::cl_fLargeJpeg(8000, 6000, photographed) << 160;
    // Room for the coefficients beside.
    QTest::newRow("a progressive JPEG")
        << "foto.jpg" << test::cl_fLargeJpeg(8000, 6000, photographed, test::JpegScans::Progressive) << 256;
    QTest::newRow("a PNG") << "foto.png" << test::cl_fColouredPng(8000, 6000, photographed) << 160;
}

// The panel screen's picture is a photograph of 48 megapixels from a phone
// (8000 x 6000) as a camera writes it, progressive as an editor or a web
// page saves it, or as a PNG: more than a picture may take decoded whole
// (192 MB). In a child with less room than that the user presses
// "Derlenmiş dosya üret": the package is written, the object's bitmap holds
// the photograph at the object's size, decoded at an eighth by its decoder
// or scaled as it is read, and the find list says nothing of it.
void TestProjectTab::aLargePhotographIsBuiltIntoThePanel()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(int, room);
    const QColor photographed(30, 60, 200);
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab = panelPictureProject(f, file);
    QVERIFY(tab);
    _cl_editor *editor = tab->cl_fEditor();
    const QString folder = QFileInfo(f.projectPath(QStringLiteral("Pano"))).absolutePath();
    QFile photo(folder + QLatin1Char('/') + file);
    QVERIFY(photo.open(QIODevice::WriteOnly));
    QVERIFY(photo.write(bytes) > 0);
    photo.close();
    const QString package = f.projects.filePath(QStringLiteral("Pano.lin"));
    editor->cl_vPackageFileQuestion = [&package](const QString &) { return package; };
    QToolButton *button = packageButton(editor);
    QVERIFY(button);
    const QString bitmap = folder + QStringLiteral("/foto32_32.bmp");
    test::BoundedChild child(
        [&] {
            click(button);
            if (!QTest::qWaitFor([&] { return QFileInfo::exists(package); }, 120000))
                return (QStringLiteral("no package: ") + findListRows(tab).join(QLatin1Char('\n'))).toUtf8();
            const QImage drawn(bitmap);
            const QColor middle = drawn.isNull() ? QColor() : drawn.pixelColor(16, 16);
            const bool photographedThere = qAbs(middle.red() - photographed.red()) < 8 &&
                                           qAbs(middle.green() - photographed.green()) < 8 &&
                                           qAbs(middle.blue() - photographed.blue()) < 8;
            QStringList aboutIt;
            for (const QString &row : findListRows(tab))
                if (row.contains(QLatin1String("foto")))
                    aboutIt << row;
            return QStringList{QStringLiteral("%1x%2").arg(drawn.width()).arg(drawn.height()),
                               QString::number(photographedThere), aboutIt.join(QLatin1Char('\n'))}
                .join(QLatin1Char('|'))
                .toUtf8();
        },
        room, 120);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 180000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput), QStringLiteral("32x32|1|"));
}

void TestProjectTab::aToolTipThatLooksLikeMarkupShowsAsText_data()
{
    QTest::addColumn<test::Hostile>("kind");
    for (test::Hostile kind : test::cl_fHostileKinds())
        QTest::newRow(test::cl_fHostileName(kind)) << kind;
}

// The compiler quotes the user's C code in an error line of the find list:
// "<img src=...>" naming a link to /dev/zero, a named pipe, a folder, garbage,
// an empty file or 300 MB behind a PNG's head. The user points
// at the line: its tooltip shows the line as it stands, and Qt opens nothing
// it names (first in a child of bounded memory and time).
void TestProjectTab::aToolTipThatLooksLikeMarkupShowsAsText()
{
    QFETCH(test::Hostile, kind);
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Ipucu"));
    QVERIFY(tab);
    const QString named = f.projects.filePath(QStringLiteral("resim"));
    QVERIFY(test::cl_fLayHostile(kind, named, QByteArray("\x89PNG\r\n\x1a\n", 8), 300 * 1024 * 1024));
    const QString text = QStringLiteral("<img src=\"%1\"> ladder.c:12: hata: beklenmeyen ifade").arg(named);
    auto *findList = qobject_cast<_cl_findlist *>(tab->cl_fFindList());
    QVERIFY(findList);
    findList->cl_fAddEntry(-1, 0, text, _cl_errorList::KindText);
    emit tab->cl_fEditor()->cl_sBulTabAC();
    auto *list = findList->findChild<QListWidget *>(QStringLiteral("listWidget"));
    QTRY_VERIFY(list->isVisible());
    const QRect place = list->visualItemRect(list->item(list->count() - 1));
    const auto hover = [&] {
        QHelpEvent event(QEvent::ToolTip, place.center(), list->viewport()->mapToGlobal(place.center()));
        QApplication::sendEvent(list->viewport(), &event);
    };
    // What the tooltip shows, without its markup where it holds markup.
    const auto shown = [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible()) {
                const auto *label = static_cast<QLabel *>(top);
                if (label->textFormat() == Qt::PlainText)
                    return label->text();
                QTextDocument document;
                document.setHtml(label->text());
                return document.toPlainText();
            }
        return QString();
    };
    test::BoundedChild child(
        [&] {
            hover();
            QCoreApplication::processEvents();
            return shown().toUtf8();
        },
        256, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 60000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput), text);

    hover();
    QTRY_COMPARE(shown(), text);
    QToolTip::hideText();
}

void TestProjectTab::everyToolTipOfOutsideTextReadsAsItStands_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("text");
    for (const char *where : {"tab", "find list line"})
        for (const HostileText &hostile : cl_fHostileTexts())
            QTest::newRow(
                qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(where), QLatin1String(hostile.name))))
                << QString::fromLatin1(where) << hostile.text;
}

// A project in a folder whose path holds the text (its tab's tooltip is the
// path), or a line of the find list that quotes it: the user points at the
// tab or the line, and the tooltip reads as the text stands, tags and all,
// in a child of bounded memory and time: Qt opens nothing the text names
// (/dev/zero, the pipe of the working folder) and shows nothing in bold.
void TestProjectTab::everyToolTipOfOutsideTextReadsAsItStands()
{
    QFETCH(QString, where);
    QFETCH(QString, text);
    QTemporaryDir work;
    QVERIFY(cl_fLayMarkupTargets(work.path()));
    // What the user points at: the tooltip's text and what it reads as.
    BoundedChild child(
        [&]() -> QByteArray {
            QDir::setCurrent(work.path());
            MainWindowFixture f(QSize(1024, 700));
            QString expected;
            std::function<void()> hover;
            if (where == QLatin1String("tab")) {
                const QString path =
                    f.projects.path() + QLatin1Char('/') + text + QStringLiteral("/Pompa.zpr");
                QDir().mkpath(QFileInfo(path).absolutePath());
                f.window->cl_fProjeAc(path, 0);
                if (f.window->cl_fTabItems().isEmpty())
                    return "no tab";
                f.window->cl_fTabItems().last()->cl_fKonfigTimer()->stop();
                expected = QDir::toNativeSeparators(path);
                QTabBar *bar = f.window->cl_fTabs()->tabBar();
                const QPoint at = bar->tabRect(bar->count() - 1).center();
                hover = [bar, at] {
                    QHelpEvent rest(QEvent::ToolTip, at, bar->mapToGlobal(at));
                    QApplication::sendEvent(bar, &rest);
                };
            } else {
                _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Ipucu"));
                auto *findList = tab ? qobject_cast<_cl_findlist *>(tab->cl_fFindList()) : nullptr;
                if (!findList)
                    return "no find list";
                expected = QStringLiteral("ladder.c:12: hata: beklenmeyen ifade ") + text;
                findList->cl_fAddEntry(-1, 0, expected, _cl_errorList::KindText);
                emit tab->cl_fEditor()->cl_sBulTabAC();
                auto *list = findList->findChild<QListWidget *>(QStringLiteral("listWidget"));
                if (!waitFor([list] { return list->isVisible(); }, 20000))
                    return "no list shown";
                QWidget *viewport = list->viewport();
                const QPoint at = list->visualItemRect(list->item(list->count() - 1)).center();
                hover = [viewport, at] {
                    QHelpEvent rest(QEvent::ToolTip, at, viewport->mapToGlobal(at));
                    QApplication::sendEvent(viewport, &rest);
                };
            }
            hover();
            QLabel *tip = nullptr;
            waitFor(
                [&tip] {
                    for (QWidget *top : QApplication::topLevelWidgets())
                        if (top->inherits("QTipLabel") && top->isVisible())
                            tip = static_cast<QLabel *>(top);
                    return tip != nullptr;
                },
                20000);
            if (!tip)
                return "no tooltip";
            QJsonObject shown{{QStringLiteral("expected"), expected},
                              {QStringLiteral("text"), QToolTip::text()},
                              {QStringLiteral("read"), wordsPaintedBy(tip)}};
            return QJsonDocument(shown).toJson();
        },
        512, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 90000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    const QJsonObject shown = QJsonDocument::fromJson(child.cl_fResult().cl_vOutput).object();
    QVERIFY2(!shown.isEmpty(), child.cl_fResult().cl_vOutput.constData());
    const QString expected = shown.value(QStringLiteral("expected")).toString();
    QVERIFY(expected.contains(text));
    QCOMPARE(shown.value(QStringLiteral("text")).toString(), expected);
    // A tooltip too long for a line is wrapped: its spaces and breaks aside,
    // it reads as the text.
    const auto squeezed = [](QString words) {
        return words.remove(QRegularExpression(QStringLiteral("\\s")));
    };
    QCOMPARE(squeezed(shown.value(QStringLiteral("read")).toString()), squeezed(expected));
}

void TestProjectTab::aPartlyFailedReadIsAWarningNotASuccess_data()
{
    QTest::addColumn<QStringList>("types"); // of the rows Seviye, Motor, ... of the workbook
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("banner"); // "green", "amber" or "red"
    QTest::newRow("all taken")
        << QStringList{"Word", "Bit"}
        << "Operandlar başarı ile dosyadan alındı. (2 satır okundu, 2 alındı, 0 alınmadı)"
        << "green";
    QTest::newRow("one refused")
        << QStringList{"Word", "Wort"}
        << "Bazı operandlar alınamadı, hata listesini kontrol ediniz! (2 satır okundu, 1 alındı, 1 alınmadı)"
        << "amber";
    QTest::newRow("all refused")
        << QStringList{"Wort", "Bitt"}
        << "Bazı operandlar alınamadı, hata listesini kontrol ediniz! (2 satır okundu, 0 alındı, 2 alınmadı)"
        << "red";
}

// The banner after an operand workbook is read: green only when every row
// was taken; rows taken and others refused make a warning, in amber, with
// the counts; none taken a failure, in red.
void TestProjectTab::aPartlyFailedReadIsAWarningNotASuccess()
{
    QFETCH(QStringList, types);
    QFETCH(QString, message);
    QFETCH(QString, banner);
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab =
        withCpu(f.newQuietProject(QStringLiteral("Okuma")), QStringLiteral("RZV-196R"));
    QVERIFY(tab);
    const QString book = f.projects.filePath(QStringLiteral("operandlar.xlsx"));
    _cl_workbook sheet;
    sheet.cl_fWrite(1, 1, QStringLiteral("Operandlar"));
    const QStringList names{QStringLiteral("Seviye"), QStringLiteral("Motor")};
    for (int i = 0; i < types.size(); ++i) {
        sheet.cl_fWrite(2 + i, 1, names.at(i));
        sheet.cl_fWrite(2 + i, 3, types.at(i));
    }
    QVERIFY(sheet.cl_fSaveAs(book));
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    click(tab->cl_oOperandButton->cl_oButon);
    finishSide(menu);
    _cl_OprTabloWidget *page = tab->cl_fEditor()->cl_fOperandTablePage();
    page->cl_fAskOpenPath = [&book](QString *filter) {
        *filter = _cl_OprTabloWidget::cl_fWorkbookFilter();
        return book;
    };
    click(page->findChild<QPushButton *>(QStringLiteral("pushButton_6")));

    QTRY_VERIFY(f.window->cl_fWarningLabel()->text().contains(message));
    // The colour the user sees in the middle of the banner's left edge.
    QFrame *frame = f.window->cl_fWarningBanner();
    QTRY_VERIFY(frame->isVisible());
    const QColor shown = frame->grab().toImage().pixelColor(3, frame->height() / 2);
    const QString seen = shown.green() > shown.red() ? QStringLiteral("green")
                         : shown.green() > 100       ? QStringLiteral("amber")
                                                     : QStringLiteral("red");
    QVERIFY2(seen == banner, qPrintable(QStringLiteral("%1 (%2)").arg(seen, shown.name())));
}

void TestProjectTab::separatorSetsTheSidePaneWidth()
{
    MainWindowFixture f(QSize(1400, 800));
    _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Pump"));
    QCoreApplication::processEvents();
    _cl_Ayrac *bar = tab->cl_fSeparator();
    QVERIFY(bar->isVisible());
    QTabWidget *right = tab->cl_fRightTabs();
    const int startX = bar->x();
    QVERIFY(startX > _cl_Ayrac::cl_cMinX);

    const QPoint grab(bar->width() / 2, 100);
    const QPoint globalGrab = bar->mapToGlobal(grab);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, grab);
    const QPoint to = globalGrab + QPoint(-60, 0);
    QMouseEvent move(QEvent::MouseMove, bar->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, bar->mapFromGlobal(to));
    const int expected = qMax(tab->cl_vAvailableWidth - (startX - 60), int(cl_oGlobalEnv->cl_fScaleX(70)));
    QCOMPARE(tab->cl_vRightPanelWidth, expected);
    QCOMPARE(right->minimumWidth(), expected);
    QCOMPARE(right->maximumWidth(), expected);
}

void TestProjectTab::screenDesignerSeam()
{
    MainWindowFixture f;
    _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(!tab->cl_oScreenButton->cl_oButon->isVisibleTo(tab->cl_fSideMenu()));
    QVERIFY(!tab->cl_fHasScreenDesigner());
    QVERIFY(tab->cl_fCreateHMIEditor());
    QVERIFY(tab->cl_oScreenButton->cl_oButon->isVisibleTo(tab->cl_fSideMenu()));
    QVERIFY(tab->cl_fHasScreenDesigner());
    QVERIFY(!tab->cl_fCreateHMIEditor()); // once only
    // Closing the configuration window keeps the way to the designer.
    tab->cl_fKonfigPencereKapandi();
    QVERIFY(tab->cl_oScreenButton->cl_oButon->isVisibleTo(tab->cl_fSideMenu()));
}

void TestProjectTab::closedTabLeavesNothingBehind()
{
    MainWindowFixture f;
    _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Pump"));
    tab->cl_fCpuCheckForMenuLock(0);
    QPointer<_cl_LadderProjeTabItem> item = tab;
    QPointer<_cl_editor> editor = tab->cl_fEditor();
    QPointer<QWidget> konfigForm = tab->cl_fKonfigForm();
    QPointer<QWidget> tree = editor->cl_oAltProgramPenceresi.data();
    QPointer<QWidget> content = editor->cl_fContentArea();
    // One window out in the side menu and the tree out in the tool panel.
    click(tab->cl_oOperandButton->cl_oButon);
    finishSide(tab->cl_fSideMenu());
    QPointer<QWidget> operands = tab->cl_fSideMenu()->cl_fSlideFrame()->findChild<QWidget *>();
    _cl_frmtoppanel *panel = tab->cl_fEditorPanel();
    click(panel->cl_fItems().first()->cl_oButon);
    finishAnimation(panel->cl_fAnimation());
    QVERIFY(tree->isVisible());

    f.window->on_anatabFrame_tabCloseRequested(1);
    flushDeletes();
    QVERIFY(!item);
    QVERIFY(!editor);
    QVERIFY(!konfigForm);
    QVERIFY(!operands);
    QVERIFY(!tree);
    QVERIFY(!content);
}

void TestProjectTab::startPageAboutAndRecent()
{
    MainWindowFixture f;
    _cl_frmTaban *start = f.window->cl_fStartPage();
    QCOMPARE(f.window->cl_fTabs()->widget(0), start);
    QStringList texts;
    for (_botonformitem *item : start->cl_fItems())
        texts << item->cl_oButon->text();
    QCOMPARE(texts,
             QStringList({"Yeni", "Aç", "Son\nProjeler", "Cihazlar", "Ayarlar", "Yardım", "Hakkında"}));

    _botonformitem *about = start->cl_fItems().last();
    click(about->cl_oButon);
    finishSide(start);
    QVERIFY(start->cl_fIsOpen());
    _cl_about *box = f.window->cl_fAboutForm();
    QVERIFY(box->isVisible());
    // Its links go through the main window, which opens only web addresses.
    QVERIFY(!box->cl_fTextBrowser()->openLinks());
    QVERIFY(!box->cl_fTextBrowser()->openExternalLinks());
    // The recent projects replace it; their "Kapat" closes them.
    click(start->cl_fItems().at(2)->cl_oButon);
    finishSide(start);
    finishSide(start);
    QVERIFY(f.window->cl_fRecentProjects()->isVisible());
    QVERIFY(!box->isVisible());
    click(f.window->cl_fRecentProjects()->findChild<QPushButton *>(QStringLiteral("pushButton_kapat")));
    finishSide(start);
    QVERIFY(start->cl_fIsClosed());

    // "Aç" asks for files and opens each; "Yeni" makes folder/name/name.zpr.
    const QString base = f.projects.path();
    f.window->cl_vNewDialog = [&](const QString &, const QString &) {
        return base + QStringLiteral("/Tank.zpr");
    };
    click(start->cl_fItems().at(0)->cl_oButon);
    QVERIFY(QFileInfo::exists(base + QStringLiteral("/Tank/Tank.zpr")));
    // The new project has its one main program page, in the tree too.
    _cl_editor *made = f.window->cl_fTabItems().last()->cl_fEditor();
    QCOMPARE(made->cl_oLayerList.size(), 1);
    QCOMPARE(made->cl_oAgacModeli->rowCount(), 1);
    QCOMPARE(f.window->cl_vWorkPath, base);
    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->tabRect(0).center()); // back to the start page
    QCOMPARE(f.window->cl_fTabs()->currentIndex(), 0);
    click(start->cl_fItems().at(0)->cl_oButon); // the same name again is refused
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    QVERIFY(f.window->cl_fWarningLabel()->text().contains(QStringLiteral("zaten var")));
    QStringList askedFilters;
    f.window->cl_vOpenDialog = [&](const QString &, const QStringList &filters) {
        askedFilters = filters;
        return QStringList{base + QStringLiteral("/Tank/Tank.zpr")};
    };
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    click(start->cl_fItems().at(1)->cl_oButon);
    QCOMPARE(askedFilters, QStringList({"KYB PLC dosyaları (*.zpr)", "KYB Backup dosyaları (*.zvb)"}));
    // Tank is open already: its tab comes to the front, no second one.
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    QCOMPARE(f.window->cl_fTabs()->currentWidget(), f.window->cl_fTabItems().first());
}


// On a web configuration page a device object is selected; the project's
// device list shows a controller found on the network, and the card's MAC
// address button hands its address, name and password to the object.
void TestProjectTab::deviceCardFillsTheSelectedDeviceObject()
{
    auto *device = new _cl_DeviceObject; // device objects live for the whole program
    static auto *const kept = new QList<_cl_DeviceObject *>;
    kept->append(device);
    device->cl_vMac = QStringLiteral("0a:1b:2c:3d:4e:71");
    device->cl_vName = QStringLiteral("Kazan");
    device->cl_vPassword = QStringLiteral("gizli");
    device->cl_vIp = QStringLiteral("127.0.0.71");
    device->cl_vConnected = true;
    cl_oDeviceMap.insert(device->cl_vMac, device);

    MainWindowFixture f;
    _cl_LadderProjeTabItem *tab = f.newProject(QStringLiteral("Scada"));
    _cl_editor *editor = tab->cl_fEditor();
    QVERIFY(editor->cl_oKonfig->cl_fModulEkle(QStringLiteral("RZV-196R"), 25) >= 0);
    tab->cl_fOperandManager()->cl_vCpuConfigured = 1;
    editor->cl_fKonfigKomutlarYukle();
    tab->cl_fCpuCheckForMenuLock(editor->cl_oKonfig->cl_fCPUTipKodu());
    QComboBox *groups = editor->cl_oAltProgramCombo;
    groups->setCurrentIndex(groups->findText(QStringLiteral("Web SCADA")));
    QVERIFY(groups->currentIndex() >= 0);
    editor->cl_fAltProgramSecildi(groups->currentIndex());
    QComboBox *kinds = editor->cl_oDetayCombo;
    for (int i = 0; i < kinds->count(); ++i)
        if (kinds->itemText(i).contains(QStringLiteral("konfigürasyon")))
            kinds->setCurrentIndex(i);
    _cl_projeOgesi *added = editor->cl_fAddLayer(QString(), QString());
    QVERIFY(added && added->cl_oLayer);
    _cl_layer *page = added->cl_oLayer;
    QCOMPARE(page->cl_vPageType, int(_cl_layer::PageWebConfig));
    _cl_object *object = page->cl_fCreateObject(241, QPointF(20, 20)); // "Cihaz durumu"
    QVERIFY(object);
    object->setSelected(true);

    // The device window (after the configuration window, should that have
    // opened by itself meanwhile).
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    finishSide(menu);
    click(tab->cl_oDeviceButton->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    if (menu->cl_fCurrentItem() != tab->cl_oDeviceButton || !menu->cl_fIsOpen()) {
        click(tab->cl_oDeviceButton->cl_oButon);
        finishSide(menu);
        finishSide(menu);
    }
    _plc_item *card = nullptr;
    QTRY_VERIFY([&] {
        for (_plc_item *each : tab->cl_fDeviceList()->cl_fCards())
            if (each->cl_fDevice() == device && each->isVisible())
                card = each;
        return card != nullptr;
    }());
    auto *macButton = card->findChild<QPushButton *>(QStringLiteral("pushButton_12"));
    QVERIFY(macButton && macButton->isVisible());
    click(macButton);
    _cl_ObjeProperties *bag = object->cl_vProperties;
    QCOMPARE(bag->cl_fGetValue(QStringLiteral("Cihaz_mac adres")), device->cl_vMac);
    QCOMPARE(bag->cl_fGetValue(QStringLiteral("Cihaz_ad")), QStringLiteral("Kazan"));
    // The card hands on the device's password: the web pages log in with it.
    QCOMPARE(bag->cl_fGetValue(QStringLiteral("Cihaz_şifre")), QStringLiteral("gizli"));
    QCOMPARE(tab->cl_fOperandManager()->cl_vScadaCihazlari.value(0).cl_vMac, device->cl_vMac);
    cl_oDeviceMap.remove(device->cl_vMac);
}

// A PID block's power-on values are its operands' own: typed on the PID
// page, the operand table shows them; typed in the operand table, the PID
// page shows them; and the build writes them into the program.
void TestProjectTab::pidPowerOnValuesAreTheOperandTables()
{
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *tab = withCpu(f.newProject(QStringLiteral("Firin")), QStringLiteral("RLQ-164R"));
    if (!tab)
        return;
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    _cl_editor *editor = tab->cl_fEditor();

    // "PID", then "PID Ekle": a block whose set value and coefficients keep
    // their values over a power loss, so they show no power-on value yet.
    click(tab->cl_oPidButton->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    _cl_pid_main_widget *panel = editor->cl_fPidPanel();
    QVERIFY(panel->isVisible());
    click(panel->findChild<QPushButton *>(QStringLiteral("cl_wButonPIDEkle")));
    _cl_wPIDTab *block = panel->cl_fTab(0);
    QVERIFY(block && block->isVisible());
    _cl_lmd_grid *rows = block->cl_oTable;
    QCOMPARE(shownText(rows, _cl_wPIDTab::cl_eColPowerOn, _cl_wPIDTab::cl_eSet), QString());
    QCOMPARE(shownText(rows, _cl_wPIDTab::cl_eColPowerOn, _cl_wPIDTab::cl_eCycle), QStringLiteral("1000"));
    typeIntoCell(rows, _cl_wPIDTab::cl_eColPowerOn, _cl_wPIDTab::cl_eSet, QStringLiteral("50"));
    typeIntoCell(rows, _cl_wPIDTab::cl_eColPowerOn, _cl_wPIDTab::cl_eKp, QStringLiteral("3"));
    QCOMPARE(shownText(rows, _cl_wPIDTab::cl_eColPowerOn, _cl_wPIDTab::cl_eSet), QStringLiteral("50"));
    QCOMPARE(shownText(rows, _cl_wPIDTab::cl_eColPowerOn, _cl_wPIDTab::cl_eKp), QStringLiteral("3"));

    // "Operandlar": the same values, and the two now start with them.
    click(tab->cl_oOperandButton->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    _cl_OprTabloWidget *table = editor->cl_fOperandTablePage();
    QVERIFY(table->isVisible());
    const struct
    {
        const char *name, *powerOn, *retentive;
    } seen[] = {{"pid_SetDeger0", "50", "0"}, {"pid_kp0", "3", "0"}, {"pid_kd0", "", "1"}};
    for (const auto &operand : seen) {
        const int row = operandRow(table, QLatin1String(operand.name));
        QVERIFY2(row >= 0, operand.name);
        QCOMPARE(shownText(table->cl_oGrid, kOperandPowerOn, row), QLatin1String(operand.powerOn));
        QCOMPARE(table->cl_oGrid->cl_fCellText(kOperandRetentive, row), QLatin1String(operand.retentive));
    }
    // The other way round: kd typed in the operand table.
    typeIntoCell(table->cl_oGrid, kOperandPowerOn, operandRow(table, QStringLiteral("pid_kd0")),
                 QStringLiteral("7"));
    QCOMPARE(shownText(table->cl_oGrid, kOperandPowerOn, operandRow(table, QStringLiteral("pid_kd0"))),
             QStringLiteral("7"));
    click(tab->cl_oPidButton->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    QVERIFY(block->isVisible());
    QCOMPARE(shownText(rows, _cl_wPIDTab::cl_eColPowerOn, _cl_wPIDTab::cl_eKd), QStringLiteral("7"));
    QCOMPARE(shownText(rows, _cl_wPIDTab::cl_eColPowerOn, _cl_wPIDTab::cl_eSet), QStringLiteral("50"));
    click(tab->cl_oPidButton->cl_oButon);
    finishSide(menu);

    // The build: the program starts the three with the values shown.
    const QString package = f.projects.path() + QStringLiteral("/Firin.lin");
    editor->cl_vPackageFileQuestion = [package](const QString &) { return package; };
    QToolButton *build = toolbarButton(editor, QStringLiteral("Derlenmiş dosya üret"));
    QVERIFY(build);
    click(build);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(package), 120000);
    // The program text the build compiled.
    const QString text = editor->cl_fCodeGenerator()->cl_vGeneratedCode;
    const QString powerOn = text.mid(text.indexOf(QStringLiteral("void cl_FSetFromPowerOn(void)")));
    for (const char *line : {"mem->var_Int.pid_SetDeger0 = 50;", "mem->var_float.pid_kp0 = 3;",
                             "mem->var_float.pid_kd0 = 7;", "mem->var_Int.pid_CevrimSure0 = 1000;"})
        QVERIFY2(powerOn.left(powerOn.indexOf(QLatin1Char('}'))).contains(QLatin1String(line)), line);
    QVERIFY(!powerOn.left(powerOn.indexOf(QLatin1Char('}'))).contains(QStringLiteral("pid_ki0")));
}

// A project saved before a PID block's power-on values were its operands'
// own kept the texts of the PID page's rows apart from the operands: a set
// value typed into a retentive row never reached the controller, which
// kept the tuned value over a power loss. Opened now, that row's operand
// stays retentive, keeps its place among the retentive operands and takes
// no power-on value from the old text; a value the user types on the PID
// page now still makes it start with that value instead.
void TestProjectTab::anOlderPidBlockKeepsItsRetentiveParameters()
{
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *made = withCpu(f.newProject(QStringLiteral("Firin")), QStringLiteral("RLQ-164R"));
    if (!made)
        return;
    _cl_frmTaban *menu = made->cl_fSideMenu();
    click(made->cl_oPidButton->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    _cl_pid_main_widget *panel = made->cl_fEditor()->cl_fPidPanel();
    click(panel->findChild<QPushButton *>(QStringLiteral("cl_wButonPIDEkle")));
    QVERIFY(panel->cl_fTab(0));
    click(made->cl_oPidButton->cl_oButon);
    finishSide(menu);

    // The file as the older version left it: the set value's operand
    // retentive with the record's "0", its row's text "55" as typed.
    _cl_operandManager *manager = made->cl_fOperandManager();
    _cl_operandDataDeger *set = manager->cl_fFindOperand(QStringLiteral("pid_SetDeger0"));
    QVERIFY(set && set->cl_vRetentive);
    set->cl_vPowerOnValue = QStringLiteral("55");
    const QByteArray typed = pidSection(panel);
    set->cl_vPowerOnValue = QStringLiteral("0");
    const QByteArray saved = pidSection(panel);
    QVERIFY(typed != saved);
    const QString path = f.projectPath(QStringLiteral("Firin"));
    QVERIFY(made->cl_fEditor()->cl_fProjeKaydetDosya(path));
    // Saving lays out the retentive block the file keeps.
    const int place = manager->cl_vRetentiveNames.indexOf(QStringLiteral("pid_SetDeger0"));
    QVERIFY(place >= 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray older = withSectionReplaced(file.readAll(), saved, typed);
    file.close();
    QVERIFY(!older.isEmpty());
    const QString olderPath = f.projectPath(QStringLiteral("EskiFirin"));
    QVERIFY(QDir().mkpath(QFileInfo(olderPath).absolutePath()));
    QFile olderFile(olderPath);
    QVERIFY(olderFile.open(QIODevice::WriteOnly));
    QCOMPARE(olderFile.write(older), qint64(older.size()));
    olderFile.close();

    // Opened with the start page's "Aç".
    f.window->cl_vOpenDialog = [olderPath](const QString &, const QStringList &) {
        return QStringList{olderPath};
    };
    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    click(f.window->cl_fStartPage()->cl_fItems().at(1)->cl_oButon);
    QCOMPARE(f.window->cl_fTabItems().size(), 2);
    _cl_LadderProjeTabItem *tab = f.window->cl_fTabItems().last();
    QVERIFY(tab != made);
    manager = tab->cl_fOperandManager();
    set = manager->cl_fFindOperand(QStringLiteral("pid_SetDeger0"));
    QVERIFY(set);
    QVERIFY(set->cl_vRetentive);
    QCOMPARE(set->cl_vPowerOnValue, QString());
    QCOMPARE(manager->cl_vRetentiveNames.indexOf(QStringLiteral("pid_SetDeger0")), place);

    // The PID page shows no power-on value for it, the operand table shows
    // it retentive.
    menu = tab->cl_fSideMenu();
    _cl_editor *editor = tab->cl_fEditor();
    click(tab->cl_oPidButton->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    _cl_wPIDTab *block = editor->cl_fPidPanel()->cl_fTab(0);
    QVERIFY(block && block->isVisible());
    _cl_lmd_grid *rows = block->cl_oTable;
    QCOMPARE(shownText(rows, _cl_wPIDTab::cl_eColPowerOn, _cl_wPIDTab::cl_eSet), QString());
    click(tab->cl_oOperandButton->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    _cl_OprTabloWidget *table = editor->cl_fOperandTablePage();
    QVERIFY(table->isVisible());
    int row = operandRow(table, QStringLiteral("pid_SetDeger0"));
    QVERIFY(row >= 0);
    QCOMPARE(shownText(table->cl_oGrid, kOperandPowerOn, row), QString());
    QCOMPARE(table->cl_oGrid->cl_fCellText(kOperandRetentive, row), QStringLiteral("1"));

    // The user's own edit on the PID page ends the retention.
    click(tab->cl_oPidButton->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    QVERIFY(block->isVisible());
    typeIntoCell(rows, _cl_wPIDTab::cl_eColPowerOn, _cl_wPIDTab::cl_eSet, QStringLiteral("60"));
    QCOMPARE(shownText(rows, _cl_wPIDTab::cl_eColPowerOn, _cl_wPIDTab::cl_eSet), QStringLiteral("60"));
    QVERIFY(!set->cl_vRetentive);
    QCOMPARE(set->cl_vPowerOnValue, QStringLiteral("60"));
    click(tab->cl_oOperandButton->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    row = operandRow(table, QStringLiteral("pid_SetDeger0"));
    QCOMPARE(shownText(table->cl_oGrid, kOperandPowerOn, row), QStringLiteral("60"));
    QCOMPARE(table->cl_oGrid->cl_fCellText(kOperandRetentive, row), QStringLiteral("0"));
}

void TestProjectTab::renamingAnOperandOfACProgramWarns_data()
{
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("programs"); // the C programs the warning names, empty for none
    QTest::newRow("named by one") << "Motor"
                                  << "Hesap";
    QTest::newRow("named by two") << "Seviye"
                                  << "Hesap, Dolum";
    QTest::newRow("only inside a longer name") << "Pompa" << QString();
}

// An operand renamed in the operand table while a C program names it: the
// banner says which C programs still use the old name, as a type change of
// a used operand warns; the C text stays as the user typed it.
void TestProjectTab::renamingAnOperandOfACProgramWarns()
{
    QFETCH(QString, oldName);
    QFETCH(QString, programs);
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Tank"));
    tab->cl_fCpuCheckForMenuLock(0);
    _cl_editor *editor = tab->cl_fEditor();
    _cl_operandManager *operands = tab->cl_fOperandManager();
    for (const char *name : {"Motor", "Seviye", "Pompa", "Pompa2"})
        operands->cl_fGetOrCreateOperand(QLatin1String(name))->cl_vDataType = QStringLiteral("Integer");
    // Two C programs, typed in the code editor.
    const QStringList texts{QStringLiteral("Motor = Seviye + Pompa2;"), QStringLiteral("Seviye = 0;")};
    const QStringList names{QStringLiteral("Hesap"), QStringLiteral("Dolum")};
    for (int i = 0; i < 2; ++i) {
        editor->cl_oAltProgramCombo->setCurrentIndex(1);
        editor->cl_oDetayCombo->setCurrentIndex(1);
        QVERIFY(editor->cl_fAddLayer(QString(), QString()));
        QVERIFY(editor->cl_oCKodEditor);
        QTest::keyClicks(editor->cl_oCKodEditor->cl_oEditor, texts.at(i));
        // The name the user gives it in the project tree.
        editor->cl_vCProgramListesi.last()->cl_vAd = names.at(i);
    }
    QCOMPARE(editor->cl_vCProgramListesi.size(), 2);

    click(tab->cl_oOperandButton->cl_oButon);
    finishSide(tab->cl_fSideMenu());
    finishSide(tab->cl_fSideMenu());
    _cl_OprTabloWidget *table = editor->cl_fOperandTablePage();
    QVERIFY(table->isVisible());
    f.window->cl_fWarningLabel()->clear();
    const int row = operandRow(table, oldName);
    QVERIFY(row >= 0);
    typeIntoCell(table->cl_oGrid, kOperandName, row, QStringLiteral("Yeni") + oldName);
    QVERIFY(operands->cl_fFindOperand(QStringLiteral("Yeni") + oldName));
    QCOMPARE(shownText(table->cl_oGrid, kOperandName, row), QStringLiteral("Yeni") + oldName);
    QTextDocument shown;
    shown.setHtml(f.window->cl_fWarningLabel()->text());
    const QString banner = shown.toPlainText();
    if (programs.isEmpty()) {
        QVERIFY2(!banner.contains(QStringLiteral("C programında")), qPrintable(banner));
    } else {
        QVERIFY2(banner.contains(QStringLiteral("Operand C programında kullanılmış: ") + programs + '.'),
                 qPrintable(banner));
        QVERIFY2(banner.contains(QStringLiteral("\"%1\" adını \"Yeni%1\"").arg(oldName)), qPrintable(banner));
        QVERIFY(f.window->cl_fWarningBanner()->isVisible());
    }
    // The C text is the user's own: nothing in it changed.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(editor->cl_vCProgramListesi.at(i)->cl_vKod, texts.at(i));
}

void TestProjectTab::theLogPageKeepsItsOperandsThroughTheBuild_data()
{
    QTest::addColumn<bool>("deleted"); // Motor deleted, else Seviye renamed to Seviye2
    QTest::newRow("renamed") << false;
    QTest::newRow("deleted") << true;
}

// "Log ayarları" rows SEV | Seviye and MOT | Motor, typed on the page. An
// operand renamed in "Operandlar" is renamed on the log page too, and the
// package logs it; an operand deleted there empties its row, and the build
// goes on with a line in the find list naming the entry and the operand it
// cannot log.
void TestProjectTab::theLogPageKeepsItsOperandsThroughTheBuild()
{
    QFETCH(bool, deleted);
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *tab = withCpu(f.newProject(QStringLiteral("Depo")), QStringLiteral("RZV-496R"));
    if (!tab)
        return;
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    _cl_editor *editor = tab->cl_fEditor();
    _cl_operandManager *operands = tab->cl_fOperandManager();
    for (const char *name : {"Seviye", "Motor"})
        operands->cl_fGetOrCreateOperand(QLatin1String(name))->cl_vDataType = QStringLiteral("Integer");

    // The log page, filled as a user fills it.
    _cl_logtab *log = editor->cl_fLogTab();
    const auto toggleLogWindow = [&] {
        click(tab->cl_oLogButton->cl_oButon);
        finishSide(menu);
        finishSide(menu);
    };
    toggleLogWindow();
    QVERIFY(log->isVisible());
    auto *fileName = log->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QTest::mouseClick(fileName, Qt::LeftButton, Qt::NoModifier, QPoint(4, fileName->height() / 2));
    QTest::keyClicks(fileName, QStringLiteral("KAYIT"));
    QTest::keyClick(fileName, Qt::Key_Return);
    QCOMPARE(log->cl_vFileName, QStringLiteral("KAYIT"));
    const QStringList labels{QStringLiteral("SEV"), QStringLiteral("MOT")};
    const QStringList names{QStringLiteral("Seviye"), QStringLiteral("Motor")};
    for (int row = 0; row < 2; ++row) {
        click(log->findChild<QPushButton *>(QStringLiteral("pushButton")));
        typeIntoCell(log->cl_oGrid, 1, row, labels.at(row));
        typeIntoCell(log->cl_oGrid, 2, row, names.at(row));
    }
    QCOMPARE(shownText(log->cl_oGrid, 2, 0), QStringLiteral("Seviye"));
    QCOMPARE(shownText(log->cl_oGrid, 2, 1), QStringLiteral("Motor"));
    toggleLogWindow();

    // "Operandlar": the rename typed over the name, or the row deleted.
    click(tab->cl_oOperandButton->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    _cl_OprTabloWidget *table = editor->cl_fOperandTablePage();
    QVERIFY(table->isVisible());
    if (deleted) {
        const int row = operandRow(table, QStringLiteral("Motor"));
        QVERIFY(row >= 0);
        QTableView *view = table->cl_oGrid->cl_oView;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(view->model()->index(row, kOperandName)).center());
        click(table->findChild<QPushButton *>(QStringLiteral("pushButton_2")));
        QVERIFY(!operands->cl_fFindOperand(QStringLiteral("Motor")));
    } else {
        typeIntoCell(table->cl_oGrid, kOperandName, operandRow(table, QStringLiteral("Seviye")),
                     QStringLiteral("Seviye2"));
        QVERIFY(operands->cl_fFindOperand(QStringLiteral("Seviye2")));
    }
    click(tab->cl_oOperandButton->cl_oButon);
    finishSide(menu);

    // Back on the log page: a renamed operand shows its new name, a deleted
    // one leaves its row in place, emptied, as it leaves a rung's slot.
    toggleLogWindow();
    QCOMPARE(shownText(log->cl_oGrid, 2, 0), deleted ? QStringLiteral("Seviye") : QStringLiteral("Seviye2"));
    QCOMPARE(shownText(log->cl_oGrid, 2, 1), deleted ? QString() : QStringLiteral("Motor"));
    QCOMPARE(log->cl_oEntries.size(), 2);
    toggleLogWindow();

    // "Derlenmiş dosya üret".
    const QString package = f.projects.path() + QStringLiteral("/Depo.lin");
    editor->cl_vPackageFileQuestion = [package](const QString &) { return package; };
    QTabWidget *right = tab->cl_fRightTabs();
    right->setCurrentIndex(0);
    click(toolbarButton(editor, QStringLiteral("Derlenmiş dosya üret")));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(package), 120000);
    const QString text = editor->cl_fCodeGenerator()->cl_vGeneratedCode;
    QVERIFY(text.contains(QStringLiteral("params[0] = APP_GET_VRADDR(\"SEV\");")));
    QVERIFY(text.contains(deleted ? QStringLiteral("(U32)(&mem->var_Int.Seviye);")
                                  : QStringLiteral("(U32)(&mem->var_Int.Seviye2);")));
    QCOMPARE(text.contains(QStringLiteral("APP_GET_VRADDR(\"MOT\")")), !deleted);
    QStringList lines;
    auto *findList = qobject_cast<_cl_findlist *>(tab->cl_fFindList());
    QVERIFY(findList);
    for (int i = 0; i < findList->listWidget->count(); ++i)
        lines << findList->listWidget->item(i)->text();
    const QString lost =
        QStringLiteral("Log liste 2 (MOT): \"Motor\" operandı bulunamadı, bu değer kaydedilmeyecek!");
    if (deleted) {
        QVERIFY2(lines.contains(lost), qPrintable(lines.join('\n')));
        QCOMPARE(right->currentWidget(), tab->cl_fFindList());
    } else {
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
    }
}

void TestProjectTab::removingTheCpuAsksAndTheNextOneFillsTheSlots_data()
{
    QTest::addColumn<bool>("agreed");
    QTest::newRow("Hayır") << false;
    QTest::newRow("Evet") << true;
}

// A rung on CPU_IP0 and CPU_QP0 and a watch row on CPU_IP0; "Konfigürasyon",
// the CPU, "−": the question names the three uses first. Answered no,
// nothing changes; answered yes, the slots and the row are empty until
// another CPU declaring the same names comes, and then show them again.
void TestProjectTab::removingTheCpuAsksAndTheNextOneFillsTheSlots()
{
    QFETCH(bool, agreed);
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *tab = withCpu(f.newProject(QStringLiteral("Hat")), QStringLiteral("RZV-196R"));
    if (!tab)
        return;
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    _cl_editor *editor = tab->cl_fEditor();
    _cl_operandManager *operands = tab->cl_fOperandManager();
    _cl_operandDataDeger *input = operands->cl_fFindOperand(QStringLiteral("CPU_IP0"));
    _cl_operandDataDeger *output = operands->cl_fFindOperand(QStringLiteral("CPU_QP0"));
    QVERIFY(input && output);
    _cl_layer *page = editor->cl_oAktifLayer;
    _cl_object *contact = page->cl_fCreateObject(0, QPointF(31.2, 160));
    _cl_object *coil = page->cl_fCreateObject(6, QPointF(121.2, 160));
    contact->cl_fSetOperand(0, input);
    coil->cl_fSetOperand(0, output);
    _cl_oprwatch_tablo *watch = editor->cl_fWatchPanel();
    if (watch->cl_fTableCount() == 0)
        watch->cl_faddTabWidget(QStringLiteral("Tablo"));
    LMdModel *rows = watch->cl_fTable(0)->cl_oModel;
    rows->insertRows(-1, 1);
    rows->cl_fSetOperand(rows->rowCount() - 1, input);
    const int watchRow = rows->rowCount() - 1;
    const auto shownOnThePage = [&](const _cl_object *object) {
        QStringList texts;
        for (const PaintedText &painted : textsPaintedIn(editor))
            if (painted.item == object)
                texts << painted.text;
        return texts;
    };
    QVERIFY(shownOnThePage(contact).contains(QStringLiteral("CPU_IP0")));

    // "Konfigürasyon", the CPU's picture, "−".
    click(tab->cl_oKonfigButton->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    _cl_oTumKonfig *konfig = editor->cl_oKonfig;
    QStringList questions;
    konfig->cl_vRemovalQuestion = [&](const QString &question) {
        questions << question;
        return agreed;
    };
    _cl_konfigcanvas *canvas = konfig->cl_oKanvas;
    QVERIFY(canvas && canvas->isVisible());
    QTest::mouseClick(
        canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
        canvas->mapFromScene(konfig->cl_oSlotlar.value(0).cl_oOge->sceneBoundingRect().center()));
    QCOMPARE(konfig->cl_vSeciliSlot, 0);
    click(konfig->cl_oSilButon);
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().startsWith(QStringLiteral(
                 "RZV-196R konfigürasyondan çıkartılırsa operandlarının 3 kullanımı boşalacak.")),
             qPrintable(questions.first()));
    if (!agreed) {
        QCOMPARE(konfig->cl_fCPUModelAdi(), QStringLiteral("RZV-196R"));
        QCOMPARE(contact->cl_fOperand(0), input);
        QCOMPARE(rows->cl_fOperand(watchRow), input);
        click(tab->cl_oKonfigButton->cl_oButon);
        finishSide(menu);
        return;
    }
    QVERIFY(konfig->cl_fCPUModelAdi().isEmpty());
    QCOMPARE(contact->cl_fOperand(0), nullptr);
    QCOMPARE(coil->cl_fOperand(0), nullptr);
    QCOMPARE(rows->index(watchRow, LMdModel::ColOperand).data().toString(), QString());

    // The RZV-496R from the chooser, "+", and the window closed.
    const QString label = konfig->cl_vEtiketListesi.value(konfig->cl_vModelListesi.indexOf("RZV-496R"));
    QComboBox *models = konfig->cl_oModelCombo;
    models->setCurrentIndex(models->findText(label));
    click(konfig->cl_oEkleButon);
    QCOMPARE(konfig->cl_fCPUModelAdi(), QStringLiteral("RZV-496R"));
    click(tab->cl_oKonfigButton->cl_oButon);
    finishSide(menu);
    input = operands->cl_fFindOperand(QStringLiteral("CPU_IP0"));
    QVERIFY(input);
    QCOMPARE(contact->cl_fOperand(0), input);
    QCOMPARE(coil->cl_fOperand(0), operands->cl_fFindOperand(QStringLiteral("CPU_QP0")));
    QCOMPARE(rows->index(watchRow, LMdModel::ColOperand).data().toString(), QStringLiteral("CPU_IP0"));
    QVERIFY(shownOnThePage(contact).contains(QStringLiteral("CPU_IP0")));
    QVERIFY(shownOnThePage(coil).contains(QStringLiteral("CPU_QP0")));
}

// The VRC-20L's first tag renamed to Agirlik in the operand table, used in a
// "Taşı" box and a watch row; "Konfigürasyon", the module, "−": the question
// names the two uses. "Hayır" keeps everything; "Evet" takes the module
// away, and the box's slot remembers the name and type it lost.
void TestProjectTab::removingAModuleNamesTheUsesOfItsRenamedTag()
{
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *tab = withCpu(f.newProject(QStringLiteral("Kantar")), QStringLiteral("RZV-196R"));
    if (!tab)
        return;
    _cl_editor *editor = tab->cl_fEditor();
    _cl_oTumKonfig *konfig = editor->cl_oKonfig;
    _cl_operandManager *operands = tab->cl_fOperandManager();

    // "Konfigürasyon", the VRC-20L from the chooser, "+".
    toggleTheConfiguration(tab, true);
    const int slot = addFromTheChooser(konfig, QStringLiteral("VRC-20L"));
    QVERIFY(slot > 0);
    toggleTheConfiguration(tab, false);
    const _cl_tagtablo *tags = konfig->cl_oSlotlar.value(slot).cl_oModul->cl_vTagTablolari[0];
    QVERIFY(tags && tags->cl_oSatirlar[0] && tags->cl_oSatirlar[0]->cl_oOperandKaydi);
    _cl_operandDataDeger *weight = tags->cl_oSatirlar[0]->cl_oOperandKaydi;
    operands->cl_fRenameOperand(weight, QStringLiteral("Agirlik"));

    _cl_object *move = editor->cl_oAktifLayer->cl_fCreateObject(18, QPointF(31.2, 160));
    move->cl_fSetOperand(0, weight);
    _cl_oprwatch_tablo *watch = editor->cl_fWatchPanel();
    if (watch->cl_fTableCount() == 0)
        watch->cl_faddTabWidget(QStringLiteral("Tablo"));
    LMdModel *rows = watch->cl_fTable(0)->cl_oModel;
    rows->insertRows(-1, 1);
    rows->cl_fSetOperand(rows->rowCount() - 1, weight);

    toggleTheConfiguration(tab, true);
    QStringList questions;
    bool agreed = false;
    konfig->cl_vRemovalQuestion = [&](const QString &question) {
        questions << question;
        return agreed;
    };
    removeFromTheCanvas(konfig, slot);
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().startsWith(
                 QStringLiteral("VRC-20L konfigürasyondan çıkartılırsa operandlarının 2 kullanımı boşalacak.")),
             qPrintable(questions.first()));
    QVERIFY(konfig->cl_oSlotlar.contains(slot));
    QCOMPARE(move->cl_fOperand(0), weight);
    QCOMPARE(rows->index(rows->rowCount() - 1, LMdModel::ColOperand).data().toString(),
             QStringLiteral("Agirlik"));

    agreed = true;
    removeFromTheCanvas(konfig, slot);
    QCOMPARE(questions.size(), 2);
    QVERIFY(!konfig->cl_oSlotlar.contains(slot));
    QVERIFY(!operands->cl_fFindOperand(QStringLiteral("Agirlik")));
    QCOMPARE(move->cl_fOperand(0), nullptr);
    QCOMPARE(move->cl_vLostOperands.value(0).cl_vName, QStringLiteral("Agirlik"));
    QCOMPARE(rows->index(rows->rowCount() - 1, LMdModel::ColOperand).data().toString(), QString());
    toggleTheConfiguration(tab, false);
}

void TestProjectTab::aModuleAddedBackTakesItsNames_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("command");     // the page's command that uses the module's first tag
    QTest::addColumn<QString>("renamed"); // the tag's name given in the operand table; empty: numbered
    QTest::newRow("VRC-88R, numbered tag") << "VRC-88R" << 0 << QString();
    QTest::newRow("VRC-20L, renamed tag") << "VRC-20L" << 18 << "Agirlik";
}

// A module whose first tag a command on the page uses; "Konfigürasyon", the
// module, "−": the question says what a module of the same model added
// afterwards takes back; "Evet" empties the slot. The same model from the
// chooser and "+": its tag has the old name; the window closed, the slot on
// the page shows it again.
void TestProjectTab::aModuleAddedBackTakesItsNames()
{
    QFETCH(QString, model);
    QFETCH(int, command);
    QFETCH(QString, renamed);
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *tab = withCpu(f.newProject(QStringLiteral("Geri")), QStringLiteral("RZV-196R"));
    if (!tab)
        return;
    _cl_editor *editor = tab->cl_fEditor();
    _cl_oTumKonfig *konfig = editor->cl_oKonfig;
    _cl_operandManager *operands = tab->cl_fOperandManager();

    toggleTheConfiguration(tab, true);
    const int slot = addFromTheChooser(konfig, model);
    QVERIFY(slot > 0);
    toggleTheConfiguration(tab, false);
    const _cl_tagtablo *tags = konfig->cl_oSlotlar.value(slot).cl_oModul->cl_vTagTablolari[0];
    QVERIFY(tags && tags->cl_oSatirlar[0] && tags->cl_oSatirlar[0]->cl_oOperandKaydi);
    _cl_operandDataDeger *tag = tags->cl_oSatirlar[0]->cl_oOperandKaydi;
    if (!renamed.isEmpty())
        operands->cl_fRenameOperand(tag, renamed);
    const QString name = tag->cl_vName;
    _cl_object *user = editor->cl_oAktifLayer->cl_fCreateObject(command, QPointF(31.2, 160));
    QVERIFY(user);
    user->cl_fSetOperand(0, tag);
    const auto shownOnThePage = [&] {
        QStringList texts;
        for (const PaintedText &painted : textsPaintedIn(editor))
            if (painted.item == user)
                texts << painted.text;
        return texts;
    };
    QVERIFY(shownOnThePage().contains(name));

    toggleTheConfiguration(tab, true);
    QStringList questions;
    konfig->cl_vRemovalQuestion = [&](const QString &question) {
        questions << question;
        return true;
    };
    removeFromTheCanvas(konfig, slot);
    QCOMPARE(questions.size(), 1);
    QVERIFY2(
        questions.first().contains(QStringLiteral("Aynı modelde bir modül eklendiğinde onun etiket adlarını "
                                                  "alır")),
        qPrintable(questions.first()));
    QVERIFY(!konfig->cl_oSlotlar.contains(slot));
    QCOMPARE(user->cl_fOperand(0), nullptr);
    QVERIFY(!shownOnThePage().contains(name));

    // The same model again: its first tag has the name its predecessor had.
    QCOMPARE(addFromTheChooser(konfig, model), slot);
    QCOMPARE(konfig->cl_oSlotlar.value(slot).cl_oModul->cl_vTagTablolari[0]->cl_oSatirlar[0]->cl_vAd, name);
    toggleTheConfiguration(tab, false);
    QVERIFY(operands->cl_fFindOperand(name));
    QCOMPARE(user->cl_fOperand(0), operands->cl_fFindOperand(name));
    QVERIFY(shownOnThePage().contains(name));
}

void TestProjectTab::everyPlaceARemovedModuleEmptiesTakesItBack_data()
{
    QTest::addColumn<QString>("place");
    for (const char *place : {"rung", "group member", "watch row", "log entry", "message item"})
        QTest::newRow(place) << QString::fromLatin1(place);
}

// A module's first tag used in one place of the project. "Konfigürasyon",
// the module, "−": the question counts that one use and says it will be
// emptied; "Evet": the place stays where it was, empty (a group keeps its
// member's row, one long as it was). The same model from the chooser and
// "+": the place shows the tag again.
void TestProjectTab::everyPlaceARemovedModuleEmptiesTakesItBack()
{
    QFETCH(QString, place);
    const QString model = QStringLiteral("VRC-88R");
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *tab =
        withCpu(f.newQuietProject(QStringLiteral("Geri")), QStringLiteral("RZV-496R"));
    if (!tab)
        return;
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    _cl_editor *editor = tab->cl_fEditor();
    _cl_oTumKonfig *konfig = editor->cl_oKonfig;
    toggleTheConfiguration(tab, true);
    const int slot = addFromTheChooser(konfig, model);
    QVERIFY(slot > 0);
    toggleTheConfiguration(tab, false);
    const _cl_tagtablo *tags = konfig->cl_oSlotlar.value(slot).cl_oModul->cl_vTagTablolari[0];
    QVERIFY(tags && tags->cl_oSatirlar[0] && tags->cl_oSatirlar[0]->cl_oOperandKaydi);
    _cl_operandDataDeger *tag = tags->cl_oSatirlar[0]->cl_oOperandKaydi;
    const QString name = tag->cl_vName;
    const QString type = tag->cl_vDataType;

    // The use, and what the user sees of it there.
    std::function<QString()> shown;
    std::function<int()> length = [] { return 1; };
    if (place == QLatin1String("rung")) {
        _cl_object *contact = editor->cl_oAktifLayer->cl_fCreateObject(0, QPointF(31.2, 160));
        QVERIFY(contact);
        contact->cl_fSetOperand(0, tag);
        shown = [editor, contact, name] {
            for (const PaintedText &painted : textsPaintedIn(editor))
                if (painted.item == contact && painted.text == name)
                    return name;
            return QString();
        };
    } else if (place == QLatin1String("group member")) {
        _cl_kume_page *group = editor->cl_fKumeWidget()->cl_fAddGroup();
        group->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentText(type);
        group->on_comboBox_activated(type);
        group->cl_fAddMemberRow(name, 0);
        group->cl_vMembers.append(name);
        shown = [group] { return shownText(group->cl_oGrid, 1, 0); };
        length = [group] { return int(group->cl_vMembers.size()); };
    } else if (place == QLatin1String("watch row")) {
        _cl_oprwatch_tablo *watch = editor->cl_fWatchPanel();
        _cl_oprwatch_tabWidget *table = watch->cl_faddTabWidget(QString());
        table->cl_oModel->cl_fAktifTabloyaOperandEkle(tag);
        shown = [table] { return table->cl_oModel->index(0, LMdModel::ColOperand).data().toString(); };
    } else if (place == QLatin1String("log entry")) {
        // "Log ayarları": a row added and the tag typed into its operand cell.
        _cl_logtab *log = editor->cl_fLogTab();
        click(tab->cl_oLogButton->cl_oButon);
        finishSide(menu);
        finishSide(menu);
        QVERIFY(log->isVisible());
        click(log->findChild<QPushButton *>(QStringLiteral("pushButton")));
        typeIntoCell(log->cl_oGrid, 2, 0, name);
        click(tab->cl_oLogButton->cl_oButon);
        finishSide(menu);
        shown = [log] { return shownText(log->cl_oGrid, 2, 0); };
    } else {
        // A message with a number item showing the tag.
        _cl_mesaj_ana_widget *panel = editor->cl_fMesajWidget();
        panel->on_pushButton_clicked();
        _cl_satr *row = panel->cl_vPages.first()->cl_fComposer()->cl_fAddSatr();
        QVERIFY(row);
        _commItem *item = row->cl_fLabelObjeEkle(numericvar, 0, false);
        QVERIFY(item && item->cl_oProperties);
        item->cl_oProperties->cl_fSetValue(QStringLiteral("operandadres"), name);
        shown = [item] { return item->cl_oProperties->cl_fGetValue(QStringLiteral("operandadres")); };
    }
    QCOMPARE(shown(), name);

    toggleTheConfiguration(tab, true);
    QStringList questions;
    konfig->cl_vRemovalQuestion = [&](const QString &question) {
        questions << question;
        return true;
    };
    removeFromTheCanvas(konfig, slot);
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().contains(QStringLiteral(" konfigürasyondan çıkartılırsa operandlarının 1 kullanımı "
                                                       "boşalacak. ")),
             qPrintable(questions.first()));
    QVERIFY(!konfig->cl_oSlotlar.contains(slot));
    QVERIFY(!tab->cl_fOperandManager()->cl_fFindOperand(name));
    QCOMPARE(shown(), QString());
    QCOMPARE(length(), 1);

    // The same model again.
    QCOMPARE(addFromTheChooser(konfig, model), slot);
    toggleTheConfiguration(tab, false);
    QVERIFY(tab->cl_fOperandManager()->cl_fFindOperand(name));
    QCOMPARE(shown(), name);
    QCOMPARE(length(), 1);
}

// CPU_IP0 on a rung, bound to a sub-program call's input, a member of an
// operand group and in a watch row. "Operandlar": its "Kullanılma Adedi"
// shows the four; CPU_IP1, used nowhere, 0. "Konfigürasyon", the CPU, "−":
// the question counts the same four before it takes them away.
void TestProjectTab::everyCountOfUsesCountsTheSamePlaces()
{
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *tab = withCpu(f.newProject(QStringLiteral("Sayim")), QStringLiteral("RZV-196R"));
    if (!tab)
        return;
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    _cl_editor *editor = tab->cl_fEditor();
    _cl_operandManager *operands = tab->cl_fOperandManager();
    _cl_operandDataDeger *input = operands->cl_fFindOperand(QStringLiteral("CPU_IP0"));
    QVERIFY(input && operands->cl_fFindOperand(QStringLiteral("CPU_IP1")));
    _cl_layer *main = editor->cl_oAktifLayer;
    main->cl_fCreateObject(0, QPointF(31.2, 160))->cl_fSetOperand(0, input);

    // A ladder sub-program with a Bit input, called from the main page and
    // bound to CPU_IP0, as the call's parameter window binds it.
    QComboBox *groups = editor->cl_oAltProgramCombo;
    groups->setCurrentIndex(groups->findData(1));
    editor->cl_fAltProgramSecildi(groups->currentIndex());
    editor->cl_oDetayCombo->setCurrentIndex(editor->cl_oDetayCombo->findData(0));
    _cl_projeOgesi *sub = editor->cl_fAddLayer(QStringLiteral("Dolum"), QString());
    QVERIFY(sub && sub->cl_oLayer && sub->cl_oLayer->cl_vPageType == _cl_layer::PageSubProgram);
    const QString key = sub->cl_oLayer->cl_vCIdentifier;
    _cl_operandDataDeger *parameter = operands->cl_fGetOrCreateOperand(QStringLiteral("pGiris"));
    parameter->cl_vDataType = QStringLiteral("Bit");
    parameter->cl_vOwner = key;
    parameter->cl_vParamKind = 0;
    editor->cl_fSetScene(main);
    main->cl_vCursor->setPos(31.2, 270);
    main->cl_fAddCommand(185);
    _cl_object *call = main->cl_vCursor->cl_vCurrentObject;
    QVERIFY(call && call->cl_vCommandIndex == 185);
    // Its sub-program chosen in its first slot, its input bound in the
    // parameter window of its second.
    main->cl_fKomutDblClick(call->cl_vItemNo, 0);
    auto *form = qobject_cast<_cl_adresform4 *>(main->cl_vAdresForm.data());
    QVERIFY(form && form->cl_fIsComboForm());
    const int dolum = form->cl_oChoiceCombo->findText(QStringLiteral("Dolum"));
    QVERIFY(dolum >= 0);
    form->cl_oChoiceCombo->setCurrentIndex(dolum);
    emit form->cl_oChoiceCombo->textActivated(QStringLiteral("Dolum"));
    flushDeletes();
    main->cl_fKomutDblClick(call->cl_vItemNo, 1);
    ParametreWidget *parameters = editor->cl_fParametreWidget();
    QVERIFY(parameters && parameters->isVisible());
    QCOMPARE(parameters->cl_oTable->cl_fRowCount(), 1);
    parameters->cl_oTable->cl_fcellValidate(ParametreWidget::cl_cOperandColumn, 0, QStringLiteral("CPU_IP0"),
                                            QString());
    QVERIFY(!editor->cl_fEksikParametreVarmi(call->cl_vItemNo)); // the input is bound
    QTest::mouseClick(parameters->cl_oOkButton, Qt::LeftButton);
    QVERIFY(!parameters->isVisible());

    // A group of Bits with CPU_IP0 among its members.
    _cl_kume_page *group = editor->cl_fKumeWidget()->cl_fAddGroup();
    group->on_comboBox_activated(QStringLiteral("Bit"));
    group->cl_fAddMemberRow(QStringLiteral("CPU_IP0"), 0);
    group->cl_vMembers.append(QStringLiteral("CPU_IP0"));

    // A watch row.
    _cl_oprwatch_tablo *watch = editor->cl_fWatchPanel();
    if (watch->cl_fTableCount() == 0)
        watch->cl_faddTabWidget(QStringLiteral("Tablo"));
    LMdModel *rows = watch->cl_fTable(0)->cl_oModel;
    rows->insertRows(-1, 1);
    rows->cl_fSetOperand(rows->rowCount() - 1, input);

    // "Operandlar".
    click(tab->cl_oOperandButton->cl_oButon);
    finishSide(menu);
    _cl_OprTabloWidget *table = editor->cl_fOperandTablePage();
    QVERIFY(table->isVisible());
    constexpr int kUses = 9;
    const int inputRow = operandRow(table, QStringLiteral("CPU_IP0"));
    const int unusedRow = operandRow(table, QStringLiteral("CPU_IP1"));
    QVERIFY(inputRow >= 0 && unusedRow >= 0);
    QCOMPARE(table->cl_oGrid->cl_oView->model()->headerData(kUses, Qt::Horizontal).toString(),
             QStringLiteral("Kullanılma\nAdedi"));
    QCOMPARE(shownText(table->cl_oGrid, kUses, inputRow), QStringLiteral("4"));
    QCOMPARE(shownText(table->cl_oGrid, kUses, unusedRow), QStringLiteral("0"));
    click(tab->cl_oOperandButton->cl_oButon);
    finishSide(menu);

    // "Konfigürasyon", the CPU's picture, "−", answered "Hayır".
    click(tab->cl_oKonfigButton->cl_oButon);
    finishSide(menu);
    _cl_oTumKonfig *konfig = editor->cl_oKonfig;
    QStringList questions;
    konfig->cl_vRemovalQuestion = [&](const QString &question) {
        questions << question;
        return false;
    };
    _cl_konfigcanvas *canvas = konfig->cl_oKanvas;
    QVERIFY(canvas && canvas->isVisible());
    QTest::mouseClick(
        canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
        canvas->mapFromScene(konfig->cl_oSlotlar.value(0).cl_oOge->sceneBoundingRect().center()));
    click(konfig->cl_oSilButon);
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().startsWith(QStringLiteral(
                 "RZV-196R konfigürasyondan çıkartılırsa operandlarının 4 kullanımı boşalacak.")),
             qPrintable(questions.first()));
    QCOMPARE(konfig->cl_fCPUModelAdi(), QStringLiteral("RZV-196R"));
    click(tab->cl_oKonfigButton->cl_oButon);
    finishSide(menu);
}

void TestProjectTab::theRunOfferIsNeverUnderABanner_data()
{
    QTest::addColumn<bool>("cProgramShown");
    QTest::newRow("the main page shown") << false;
    QTest::newRow("a C program shown") << true;
}

// A download ends (the controller reports it): the run offer slides into the
// corner of what the project shows and the green banner slides up from the
// window's bottom edge. At 1280 × 800 the user sees the offer whole, its
// buttons on top wherever a banner is, also when another banner comes while
// the offer waits; "Devam" is what a click on it hits.
void TestProjectTab::theRunOfferIsNeverUnderABanner()
{
    QFETCH(bool, cProgramShown);
    auto *device = new _cl_DeviceObject; // device objects live for the whole program
    static auto *const kept = new QList<_cl_DeviceObject *>;
    kept->append(device);
    device->cl_vMac = QStringLiteral("0a:1b:2c:3d:4e:72");
    device->cl_vName = QStringLiteral("Kazan");
    cl_oDeviceMap.insert(device->cl_vMac, device);

    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *tab = f.newProject(QStringLiteral("Teklif"));
    placeCpu(tab, QStringLiteral("RLQ-164R"));
    _cl_editor *editor = tab->cl_fEditor();
    QWidget *shown = editor->viewport();
    if (cProgramShown) {
        QComboBox *groups = editor->cl_oAltProgramCombo;
        groups->setCurrentIndex(groups->findData(1));
        editor->cl_fAltProgramSecildi(groups->currentIndex());
        editor->cl_oDetayCombo->setCurrentIndex(editor->cl_oDetayCombo->findData(1)); // "C programı"
        _cl_projeOgesi *item = editor->cl_fAddLayer(QStringLiteral("Hesap"), QString());
        QVERIFY(item);
        editor->cl_fOpenProjectItem(item);
        QVERIFY(editor->cl_oCKodEditor && editor->cl_oCKodEditor->isVisible());
        shown = editor->cl_oCKodEditor->cl_oEditor->viewport();
    }
    QVERIFY(shown->isVisible());
    editor->cl_fSetLinkDevice(device);
    editor->cl_oProjeKunyesi.cl_vGeriYuklemeAktif = false; // no copy of the project follows the program

    editor->cl_vOwnDownload = _cl_editor::OwnDownload::Program; // the project's own download
    emit device->cl_fDeviceStatus(cl_eDownloadFinished);
    if (QPropertyAnimation *slide = editor->cl_oSlideAnimation)
        slide->setCurrentTime(slide->duration());
    f.finishBanner();
    _cl_plcrunframe *offer = editor->cl_fRunFrame();
    QFrame *banner = f.window->cl_fWarningBanner();
    QVERIFY(banner->isVisible());
    QVERIFY(offer->isVisible());
    auto *cancel = offer->findChild<QPushButton *>(QStringLiteral("pushButton"));
    auto *run = offer->findChild<QPushButton *>(QStringLiteral("pushButton_2"));
    const auto onTop = [&](QWidget *widget) {
        const QPoint centre = f.window->mapFromGlobal(widget->mapToGlobal(widget->rect().center()));
        return f.window->childAt(centre) == widget;
    };
    const auto noBannerOverTheOffer = [&] {
        const QStringList problems = layoutProblems(f.window.get()).filter(QStringLiteral("question"));
        return problems.isEmpty() ? QString() : problems.join(QLatin1Char('\n'));
    };
    // The offer lies inside what is shown, at its right edge.
    const QRect offerOnScreen(offer->mapToGlobal(QPoint(0, 0)), offer->size());
    const QRect shownOnScreen(shown->mapToGlobal(QPoint(0, 0)), shown->size());
    QVERIFY(shownOnScreen.contains(offerOnScreen));
    QCOMPARE(offerOnScreen.right(), shownOnScreen.right() - 8);
    QVERIFY(onTop(cancel));
    QVERIFY(onTop(run));
    QCOMPARE(noBannerOverTheOffer(), QString());

    // The banner goes; another comes while the offer still waits.
    f.window->cl_fUyarKapat();
    f.finishBanner();
    QVERIFY(!banner->isVisible());
    emit editor->cl_fUyar(QStringLiteral("Bir uyarı daha"), 1);
    f.finishBanner();
    QVERIFY(banner->isVisible());
    QVERIFY(onTop(cancel));
    QVERIFY(onTop(run));
    QCOMPARE(noBannerOverTheOffer(), QString());

    // "Devam" answers it: the offer slides away.
    click(run);
    if (QPropertyAnimation *slide = editor->cl_oSlideAnimation)
        slide->setCurrentTime(slide->duration());
    QTRY_COMPARE(offer->x(), offer->parentWidget()->width());
    cl_oDeviceMap.remove(device->cl_vMac);
}

void TestProjectTab::ctrlSSavesFromAnywhereInTheTab_data()
{
    QTest::addColumn<QString>("where"); // where the keyboard is when Ctrl+S comes
    QTest::newRow("typing a C program") << "C program";
    QTest::newRow("the operand table") << "operands";
    QTest::newRow("the find field") << "find";
}

// Ctrl+S saves the project wherever the keyboard is in its tab, C text
// included, as the toolbar's "Kaydet" does.
void TestProjectTab::ctrlSSavesFromAnywhereInTheTab()
{
    QFETCH(QString, where);
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Kayit"));
    QVERIFY(tab);
    placeCpu(tab, QStringLiteral("RLQ-164R"));
    _cl_editor *editor = tab->cl_fEditor();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    const QString path = f.projectPath(QStringLiteral("Kayit"));
    const QString code = QStringLiteral("int sayac = 5;");
    QByteArray stored; // the C text as the project stream holds it
    for (const QChar c : code)
        stored.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));

    QWidget *typing = nullptr;
    if (where == QLatin1String("C program")) {
        // A C program added from the page button's window.
        click(editor->cl_oSayfaButonu->cl_oButon);
        finishAnimation(editor->cl_oUstPanel->cl_fAnimation());
        QComboBox *groups = editor->cl_oAltProgramCombo;
        groups->setCurrentIndex(groups->findData(1));
        emit groups->activated(groups->currentIndex());
        editor->cl_oDetayCombo->setCurrentIndex(editor->cl_oDetayCombo->findData(1));
        for (QToolButton *button : editor->cl_oAltProgramPenceresi->findChildren<QToolButton *>())
            if (button->toolTip() == QStringLiteral("Seçili alt programı ekle"))
                click(button);
        QVERIFY(editor->cl_vCProgramAcik && editor->cl_oCKodEditor);
        finishAnimation(editor->cl_oUstPanel->cl_fAnimation());
        typing = editor->cl_oCKodEditor->cl_oEditor;
    } else if (where == QLatin1String("operands")) {
        click(tab->cl_oOperandButton->cl_oButon);
        finishSide(tab->cl_fSideMenu());
        auto *table = tab->findChild<_cl_OprTabloWidget *>();
        QVERIFY(table && table->isVisible());
        typing = table->cl_oGrid->cl_oView->viewport();
    } else {
        QTabWidget *right = tab->cl_fRightTabs();
        const int find = right->indexOf(tab->cl_fFindList());
        QVERIFY(find >= 0);
        QTest::mouseClick(right->tabBar(), Qt::LeftButton, {}, right->tabBar()->tabRect(find).center());
        typing = tab->cl_fFindList()->findChild<QComboBox *>(QStringLiteral("comboBox"))->lineEdit();
    }
    QVERIFY(typing && typing->isVisible());
    QTest::mouseClick(typing, Qt::LeftButton, {}, QPoint(20, 10));
    if (where == QLatin1String("C program"))
        QTest::keyClicks(typing, code);
    QVERIFY(!fileBytes(path).contains(stored));
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused && tab->isAncestorOf(focused));

    QSignalSpy saved(editor, &_cl_editor::cl_sLastProjeListeyeKaydet);
    QTest::keyClick(focused, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saved.count(), 1);
    QVERIFY2(f.window->cl_fWarningLabel()->text().contains(QStringLiteral("Kaydedildi")),
             qPrintable(f.window->cl_fWarningLabel()->text()));
    QCOMPARE(fileBytes(path).contains(stored), where == QLatin1String("C program"));
    // The keyboard stays where it was.
    QCOMPARE(QApplication::focusWidget(), focused);
}

// The digits that place the favourite commands are the page's: typed into
// a watch table's cell that takes no entry (the link is off), into the find
// list or its search field, with Return after them, they place nothing and
// open no pop-up; the cell says on a double-click why it takes nothing.
void TestProjectTab::keysTypedIntoTheTablesBesideThePageStayOffIt()
{
    MainWindowFixture f(QSize(1280, 800));
    _cl_editor *editor = pageWithTheKeyboard(f);
    QVERIFY(editor);
    _cl_LadderProjeTabItem *tab = f.window->cl_fTabItems().value(0);
    QVERIFY(tab);
    _cl_layer *page = editor->cl_oAktifLayer;
    // On the page a digit places its favourite, as it should.
    const int placed = objectPlaces(page).size();
    typeAtTheKeyboard(QStringLiteral("9"));
    QTRY_COMPARE(objectPlaces(page).size(), placed + 1);
    page->cl_vUndoStack->undo();
    QCOMPARE(objectPlaces(page).size(), placed);

    // A watch table with a row, shown from its tab beside the page.
    QTabWidget *right = tab->cl_fRightTabs();
    right->setCurrentWidget(tab->cl_fWatchTable());
    auto *watch = qobject_cast<_cl_oprwatch_tablo *>(tab->cl_fWatchTable());
    QVERIFY(watch);
    click(watch->cl_oAddTableButton);
    _cl_oprwatch_tabWidget *table = watch->cl_fTable(watch->cl_fTableCount() - 1);
    QVERIFY(table);
    table->cl_oModel->cl_fAktifTabloyaOperandEkle(
        editor->cl_vOperandManager->cl_fFindOperand(QStringLiteral("CPU_QP0")));
    QTRY_VERIFY(table->cl_oView->isVisible());
    QTableView *view = table->cl_oView;
    const QPoint value = view->visualRect(view->model()->index(0, 1)).center();
    // As the window system gives a double-click: a click, then the second
    // press as a double-click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, value);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, value);
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(view),
                 QStringLiteral("Değer yalnız link ya da simülasyon açıkken yazılabilir!"));
    QVERIFY(!editor->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != editor);
    typeAtTheKeyboard(QStringLiteral("99"));
    press(Qt::Key_Return);
    QCOMPARE(objectPlaces(page).size(), placed);
    QVERIFY(!page->cl_vAdresForm);

    // The find list beside the page: its search field and its list.
    right->setCurrentWidget(tab->cl_fFindList());
    auto *find = qobject_cast<_cl_findlist *>(tab->cl_fFindList());
    QVERIFY(find);
    QTRY_VERIFY(find->comboBox->isVisible());
    QTest::mouseClick(find->comboBox->lineEdit(), Qt::LeftButton);
    typeAtTheKeyboard(QStringLiteral("99"));
    QCOMPARE(find->comboBox->currentText(), QStringLiteral("99"));
    QTest::mouseClick(find->listWidget->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(find->listWidget));
    typeAtTheKeyboard(QStringLiteral("99"));
    press(Qt::Key_Return);
    QCOMPARE(objectPlaces(page).size(), placed);
    QVERIFY(!page->cl_vAdresForm);
}

// A COM2 master list in the configuration window of a 1024 x 700 window:
// scrolled to as far as the page goes, every column comes into sight, with
// the arrow keys as with Tab.
void TestProjectTab::everyColumnOfAMasterListIsReached()
{
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Liste"));
    QVERIFY(tab);
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    cpusiniflari::kaydet();
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    tab->cl_fKonfigTimer()->stop();
    tab->cl_fTimerKonfigAc();
    finishSide(menu);
    _cl_oTumKonfig *konfig = tab->cl_fEditor()->cl_oKonfig;
    QVERIFY(konfig->cl_fModulEkle(QStringLiteral("RZV-196R"), 25) >= 0);
    _clmodulbase *cpu = konfig->cl_oSlotlar.value(0).cl_oModul;
    QVERIFY(cpu);
    // COM2 a Modbus master: its page, on, with the list of its rows.
    for (int t = 0; t < cpu->cl_vTagTabloSayisi; ++t)
        for (int r = 0; cpu->cl_vTagTablolari[t] && r < cpu->cl_vTagTablolari[t]->cl_vSatirSayisi; ++r)
            if (_cl_tagitem *row = cpu->cl_vTagTablolari[t]->cl_oSatirlar[r];
                row && row->cl_vTemelAd == QLatin1String("COM2_Type"))
                row->cl_vDeger = QStringLiteral("ModBusRTU Master");
    QComboBox *sections = cpu->cl_vBolumCombo;
    QTRY_VERIFY(sections->isVisible());
    sections->setFocus();
    QTest::keyClicks(sections, QStringLiteral("COM2"));
    QTRY_COMPARE(sections->currentText(), QStringLiteral("COM2 RS485"));
    const auto activeBox = [tab]() -> QCheckBox * {
        for (QCheckBox *box : tab->cl_fKonfigForm()->findChildren<QCheckBox *>())
            if (box->isVisible() && box->text() == QStringLiteral("Aktif"))
                return box;
        return nullptr;
    };
    QTRY_VERIFY(activeBox());
    QCheckBox *on = activeBox();
    QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(6, on->height() / 2));
    QTRY_VERIFY(cpu->cl_vModbusTabloView && cpu->cl_vModbusTabloView->isVisible());
    for (int n = 0; n < 3; ++n) {
        click(cpu->cl_vSlaveListe->pushButton);
        flushDeletes();
    }
    QTableView *list = cpu->cl_vModbusTabloView;
    QTRY_COMPARE(list->model()->rowCount(), 3);
    QCOMPARE(list->model()->columnCount(), 8);

    // The page scrolled as far to the right as it goes, as the user drags
    // its bar.
    for (QWidget *up = list->parentWidget(); up; up = up->parentWidget())
        if (auto *area = qobject_cast<QAbstractScrollArea *>(up))
            area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    // A cell is in sight when every widget it lies in shows all of it, up to
    // the window.
    const auto inSight = [list](int column) {
        const QRect cell = list->visualRect(list->model()->index(list->currentIndex().row(), column));
        QRect shown = cell;
        for (const QWidget *in = list->viewport(); in; in = in->parentWidget()) {
            shown = shown.intersected(in->rect());
            if (in->isWindow())
                break;
            shown.translate(in->pos());
        }
        return !cell.isEmpty() && shown.size() == cell.size();
    };
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    QVERIFY(inSight(0));
    for (int column = 1; column < 8; ++column) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Right);
        QTRY_COMPARE(list->currentIndex().column(), column);
        QTRY_VERIFY2(inSight(column), qPrintable(QStringLiteral("column %1").arg(column)));
    }
    // Tab walks the row as well, from the first column to the last.
    list->horizontalScrollBar()->setValue(0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 0)).center());
    QTRY_COMPARE(list->currentIndex(), list->model()->index(1, 0));
    for (int column = 1; column < 8; ++column) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
        QTRY_COMPARE(list->currentIndex().column(), column);
        QTRY_VERIFY2(inSight(column), qPrintable(QStringLiteral("Tab to column %1").arg(column)));
    }
}

// A controller's card in the project's "Cihazlar": the user worked on the
// page, opened the card's settings and reset the controller's memory; the
// controller went away and the card's name field is read-only. Typing into the
// field edits nothing: no command lands on the page hidden under the window.
void TestProjectTab::keysTypedOnADeviceCardStayOffThePage()
{
    auto *device = new _cl_DeviceObject; // device objects live for the whole program
    static auto *const kept = new QList<_cl_DeviceObject *>;
    kept->append(device);
    device->cl_vMac = QStringLiteral("0a:1b:2c:3d:4e:73");
    device->cl_vName = QStringLiteral("Kazan");
    device->cl_vIp = QStringLiteral("127.0.0.73");
    device->cl_vConnected = true;
    cl_oDeviceMap.insert(device->cl_vMac, device);

    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Kart"));
    QVERIFY(tab);
    placeCpu(tab, QStringLiteral("RZV-196R"));
    _cl_editor *editor = tab->cl_fEditor();
    _cl_layer *page = editor->cl_oAktifLayer;
    QVERIFY(page);
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));

    _cl_frmTaban *menu = tab->cl_fSideMenu();
    click(tab->cl_oDeviceButton->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    // The window out over the page has the keyboard: what is typed at once
    // stays off the page under it.
    QWidget *typedAt = QApplication::focusWidget();
    QVERIFY(typedAt);
    QVERIFY(!editor->isAncestorOf(typedAt) && typedAt != editor);
    QTest::keyClicks(typedAt, QStringLiteral("Ha"));
    QCOMPARE(objectPlaces(page), QList<QPointF>());
    QCOMPARE(page->cl_vTypedKeys, QString());
    _plc_item *card = nullptr;
    QTRY_VERIFY([&] {
        for (_plc_item *each : tab->cl_fDeviceList()->cl_fCards())
            if (each->cl_fDevice() == device && each->isVisible())
                card = each;
        return card != nullptr;
    }());
    _cl_pager *pager = card->cl_fPager();
    const auto settle = [pager] {
        for (int round = 0; round < 4; ++round) {
            pager->cl_fFinishSlide();
            flushDeletes();
        }
    };
    auto *field = card->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QVERIFY(field);
    // Logged in, the card opens its settings.
    emit device->cl_fDeviceStatus(cl_eConnected);
    QVERIFY(!field->isReadOnly());
    click(card->findChild<QPushButton *>(QStringLiteral("push_ayarlar")));
    settle();
    auto *reset = card->findChild<QToolButton *>(QStringLiteral("toolButton_4"));
    QVERIFY(reset);
    QCOMPARE(reset->text(), QStringLiteral("Sıfırla"));
    click(reset);
    settle();
    // The controller restarts: its link closes.
    emit device->cl_fDeviceStatus(cl_eLinkClosed);
    settle();
    QVERIFY(field->isReadOnly());
    const QString name = field->text();
    const int edits = page->cl_vUndoStack->count();

    // The user clicks at the field, where the card shows it (a mouse click
    // reaches what is on top there), and types.
    const QPoint at = field->mapToGlobal(field->rect().center());
    QWidget *under = QApplication::widgetAt(at);
    QVERIFY(under && card->isAncestorOf(under));
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(at));
    QWidget *keyboard = QApplication::focusWidget();
    QVERIFY(keyboard);
    QTest::keyClicks(keyboard, QStringLiteral("Ha"));
    QTest::keyClick(keyboard, Qt::Key_Delete);
    QCOMPARE(objectPlaces(page), QList<QPointF>());
    QCOMPARE(page->cl_vTypedKeys, QString());
    QCOMPARE(page->cl_vUndoStack->count(), edits);
    QCOMPARE(field->text(), name);

    // The keyboard leaves a control that is tabbed out of or goes away, to
    // whatever the window's focus chain names next; with the page's view
    // next, it still stays in the window out over the page.
    QWidget *next = field;
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    next->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), next);
    QWidget::setTabOrder(next, editor);
    QTest::keyClick(next, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != editor);
    next->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), next);
    next->setEnabled(false);
    QVERIFY(QApplication::focusWidget() != editor);
    QVERIFY(QApplication::focusWidget());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ha"));
    QCOMPARE(objectPlaces(page), QList<QPointF>());
    QCOMPARE(page->cl_vTypedKeys, QString());
    next->setEnabled(true);

    // Once the window is back, a click on the page gives the page the keys.
    click(tab->cl_oDeviceButton->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    QVERIFY(menu->cl_fIsClosed());
    // The click brings the main window to the front, as a desktop does.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
    cl_oDeviceMap.remove(device->cl_vMac);
}

void TestProjectTab::aSideWindowKeepsTheKeysAndGivesThemBack_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("sample");
    // The shipped sample project, with its panel, on its main page.
    for (const char *name :
         {"Özellikler", "Konfigürasyon", "Operandlar", "Cihazlar", "Ekran", "Küme tanımları", "PID"})
        QTest::newRow(name) << QString::fromUtf8(name) << true;
    // A new project of a CPU with data logging and messages, on a
    // sub-program page.
    for (const char *name : {"Parametreler", "Log ayarları", "Mesaj tanımları"})
        QTest::newRow(name) << QString::fromUtf8(name) << false;
}

// The page has the keyboard (a click into it). A window of the side menu
// comes out over the page: what is typed then, without a click (letters,
// digits, the favourites' keys among them, and Return), leaves the page as it
// was. Once the window has gone back, the keys work the page again without a
// click: an arrow moves the cursor, a command's two letters place it.
void TestProjectTab::aSideWindowKeepsTheKeysAndGivesThemBack()
{
    QFETCH(QString, button);
    QFETCH(bool, sample);
    cpusiniflari::kaydet(); // the CPU classes the program makes, for the sample's CPU
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *tab =
        sample ? f.openSampleProject() : withCpu(f.newQuietProject(QStringLiteral("Tuslar")), "RZV-496R");
    QVERIFY(tab);
    _cl_editor *editor = tab->cl_fEditor();
    if (!sample) {
        // A sub-program page, as the project tree's "+" adds and opens it.
        editor->cl_oAltProgramCombo->setCurrentIndex(1);
        editor->cl_oDetayCombo->setCurrentIndex(0);
        QVERIFY(editor->cl_fAddLayer(QString(), QString()));
        QCOMPARE(editor->cl_oAktifLayer->cl_vPageType, int(_cl_layer::PageSubProgram));
    }
    _cl_layer *page = editor->cl_oAktifLayer;
    QVERIFY(page);
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    QToolButton *side = nullptr;
    for (_botonformitem *item : menu->cl_fItems())
        if (item->cl_oButon->text().replace(QLatin1Char('\n'), QLatin1Char(' ')) == button)
            side = item->cl_oButon;
    QVERIFY(side && side->isVisibleTo(menu));
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, editor->mapFromScene(QPointF(200, 380)));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
    const QPointF cursorAt = page->cl_vCursor->pos();
    const QList<QPointF> placed = objectPlaces(page);
    const int edits = page->cl_vUndoStack->count();

    click(side);
    finishSide(menu);
    finishSide(menu);
    QVERIFY(menu->cl_fIsOpen());
    QWidget *typedAt = QApplication::focusWidget();
    QVERIFY(typedAt && typedAt != editor && !editor->isAncestorOf(typedAt));
    for (const QString &typed : {QStringLiteral("na2.5"), QStringLiteral("60"), QStringLiteral("1")}) {
        typeAtTheKeyboard(typed);
        press(Qt::Key_Return);
    }
    QVERIFY(menu->cl_fIsOpen());
    QCOMPARE(objectPlaces(page), placed);
    QCOMPARE(page->cl_vUndoStack->count(), edits);
    QVERIFY(!page->cl_vAdresForm);
    QCOMPARE(page->cl_vTypedKeys, QString());
    QCOMPARE(page->cl_vCursor->pos(), cursorAt);

    click(side);
    finishSide(menu);
    finishSide(menu);
    QVERIFY(menu->cl_fIsClosed());
    // The favourites palette shows again over the page without taking the
    // keyboard. A desktop leaves it with the main window; the offscreen
    // platform gives each window it shows the activation, so the main window
    // takes it back here as the desktop keeps it.
    QVERIFY(editor->cl_oKomutPaleti->isVisible());
    QVERIFY(editor->cl_oKomutPaleti->testAttribute(Qt::WA_ShowWithoutActivating));
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
    press(Qt::Key_Down);
    QVERIFY(page->cl_vCursor->y() > cursorAt.y());
    typeAtTheKeyboard(QStringLiteral("na"));
    QCOMPARE(objectPlaces(page).size(), placed.size() + 1);
    QCOMPARE(page->cl_vCursor->cl_vCurrentObject->cl_vCommandIndex, 0);
}

void TestProjectTab::theLabelEditorIsLeftFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
}

// Ctrl+E adds a rung label, Return opens its editor; the key that leaves the
// editor stores what was typed, hides the editor and gives the keyboard back
// to the page: Tab types no tab character.
void TestProjectTab::theLabelEditorIsLeftFromTheKeyboard()
{
    QFETCH(int, key);
    MainWindowFixture f(QSize(1280, 800));
    _cl_editor *editor = pageWithTheKeyboard(f);
    QVERIFY(editor);
    _cl_layer *page = editor->cl_oAktifLayer;
    press(Qt::Key_E, Qt::ControlModifier);
    _cl_ladderetiket *label = page->cl_fLabel(0);
    QVERIFY(label);
    press(Qt::Key_Home);
    press(Qt::Key_Return);
    QVERIFY(page->cl_vLabelEditorProxy->isVisible());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Pompalar"));
    QCOMPARE(page->cl_vLabelEditor->toPlainText(), QStringLiteral("Pompalar"));
    QCOMPARE(label->cl_vText, QString()); // stored only as the editor closes

    press(Qt::Key(key));
    QVERIFY(!page->cl_vLabelEditorProxy->isVisible());
    QCOMPARE(label->cl_vText, QStringLiteral("Pompalar"));
    QCOMPARE(page->cl_vEditingLabel, -1);
    // The keyboard is the page's again: Down moves its cursor a row down.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
    const QPointF at = page->cl_vCursor->pos();
    press(Qt::Key_Down);
    QCOMPARE(page->cl_vCursor->pos(), at + QPointF(0, 110));
    QCOMPARE(label->cl_vText, QStringLiteral("Pompalar"));
}

void TestProjectTab::returnAnywhereOnALabelRowEditsTheLabel_data()
{
    QTest::addColumn<int>("column"); // of the cursor when the label is added, from 1
    QTest::addColumn<int>("key");
    QTest::newRow("column 1, Return") << 1 << int(Qt::Key_Return);
    QTest::newRow("column 2, Return") << 2 << int(Qt::Key_Return);
    QTest::newRow("column 2, Enter") << 2 << int(Qt::Key_Enter);
    QTest::newRow("column 5, Return") << 5 << int(Qt::Key_Return);
}

// The label spans its row: Return or Enter wherever the cursor stands on the
// row, right after Ctrl+E or after walking along it, opens the label's editor,
// never the command keyboard.
void TestProjectTab::returnAnywhereOnALabelRowEditsTheLabel()
{
    QFETCH(int, column);
    QFETCH(int, key);
    MainWindowFixture f(QSize(1280, 800));
    _cl_editor *editor = pageWithTheKeyboard(f);
    QVERIFY(editor);
    _cl_layer *page = editor->cl_oAktifLayer;
    press(Qt::Key_Home);
    for (int i = 1; i < column; ++i)
        press(Qt::Key_Right);
    const QPointF at = page->cl_vCursor->pos();
    press(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(page->cl_fLabel(0));
    QCOMPARE(page->cl_vCursor->pos(), at);
    press(Qt::Key(key));
    QVERIFY(page->cl_vLabelEditorProxy->isVisible());
    QVERIFY(!page->cl_vCommandKeyboard || !page->cl_vCommandKeyboard->isVisible());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Kazan"));
    press(Qt::Key_Escape);
    QCOMPARE(page->cl_fLabel(0)->cl_vText, QStringLiteral("Kazan"));
    QVERIFY(objectPlaces(page).isEmpty());

    // Walked back onto the row from the next one, the same.
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    QCOMPARE(page->cl_vCursor->pos(), at);
    press(Qt::Key(key));
    QVERIFY(page->cl_vLabelEditorProxy->isVisible());
    QCOMPARE(page->cl_vLabelEditor->toPlainText(), QStringLiteral("Kazan"));
    press(Qt::Key_Escape);
}

// Ctrl alone, held, shows the list of shortcuts in the window's bottom-right
// corner and lets go of it on release; shortcuts typed meanwhile work: Ctrl+Z
// takes back the rung label just added.
void TestProjectTab::ctrlAloneShowsTheShortcutList()
{
    MainWindowFixture f(QSize(1280, 800));
    _cl_editor *editor = pageWithTheKeyboard(f);
    QVERIFY(editor);
    _cl_layer *page = editor->cl_oAktifLayer;
    QLabel *overlay = f.window->cl_fCtrlHelp();
    QVERIFY(!overlay->isVisible());
    press(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(page->cl_fLabel(0));
    QVERIFY(!overlay->isVisible()); // gone with the Ctrl of the shortcut

    // The press of Ctrl itself carries no Ctrl yet, its release still does.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control);
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->geometry().bottomRight(), QPoint(f.window->width() - 1, f.window->height() - 1));
    QVERIFY(overlay->text().contains(QStringLiteral("<b>F5</b> Offline simülasyon Aç/Kapat")));
    // Z pressed and let go while Ctrl stays down (QTest's own key clicks
    // would press and release Ctrl around it).
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent z(type, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
        QApplication::sendEvent(QApplication::focusWidget(), &z);
    }
    QVERIFY(!page->cl_fLabel(0));
    QVERIFY(overlay->isVisible()); // Ctrl is still down
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
    QVERIFY(!overlay->isVisible());
    // Let go, the page has left its Ctrl step mode.
    QVERIFY(!page->cl_vCtrlMode);
}

void TestProjectTab::theShortcutListGoesWhenThePageLetsGoOfTheKeys_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("Ctrl+F: the find list") << "find";
    QTest::newRow("Ctrl+S: a question answered") << "question";
}

// Ctrl held on the page shows the list of shortcuts. Ctrl+F takes the user
// to the find list, or Ctrl+S asks a question (the file was saved elsewhere
// meanwhile) that the user answers: Ctrl is let go where the keys are then.
// The list goes with it, and the page has left its Ctrl step mode; back on
// the page, keys do what they do without Ctrl.
void TestProjectTab::theShortcutListGoesWhenThePageLetsGoOfTheKeys()
{
    QFETCH(QString, step);
    MainWindowFixture f(QSize(1280, 800));
    _cl_editor *editor = pageWithTheKeyboard(f);
    QVERIFY(editor);
    _cl_LadderProjeTabItem *tab = f.window->cl_fTabItems().value(0);
    _cl_layer *page = editor->cl_oAktifLayer;
    QLabel *overlay = f.window->cl_fCtrlHelp();
    const QString path = f.projectPath(QStringLiteral("Tuslar"));
    if (step == QLatin1String("question")) {
        // The project's file saved meanwhile from another project's work.
        QVERIFY(f.newQuietProject(QStringLiteral("Baska")));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(f.projectPath(QStringLiteral("Baska")), path));
        f.window->cl_fTabs()->setCurrentWidget(tab);
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(200, 200));
        QCOMPARE(QApplication::focusWidget(), editor);
    }
    const QByteArray before = fileBytes(path);

    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control);
    QVERIFY(overlay->isVisible());
    // The key with Ctrl still down, and where the keys are when Ctrl is let go.
    const auto ctrlWith = [](Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    };
    const auto letGo = [] {
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
    };
    if (step == QLatin1String("find")) {
        ctrlWith(Qt::Key_F);
        QCOMPARE(tab->cl_fRightTabs()->currentWidget(), tab->cl_fFindList());
        QTRY_VERIFY(QApplication::focusWidget() &&
                    tab->cl_fFindList()->isAncestorOf(QApplication::focusWidget()));
        letGo();
    } else {
        // The user at the question: Ctrl let go there, then "Hayır".
        QString asked;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, &answer, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !QApplication::focusWidget() || !box->isAncestorOf(QApplication::focusWidget()))
                return;
            answer.stop();
            asked = box->text();
            letGo();
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        });
        answer.start();
        ctrlWith(Qt::Key_S);
        QVERIFY2(asked.contains(QFileInfo(path).fileName()), qPrintable(asked));
        QCOMPARE(fileBytes(path), before);
    }
    QTRY_VERIFY(!overlay->isVisible());
    QVERIFY(!page->cl_vCtrlMode);

    // Back on the page: an arrow moves the cursor, as it does without Ctrl.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(QApplication::focusWidget(), editor);
    const QPointF at = page->cl_vCursor->pos();
    press(Qt::Key_Right);
    QCOMPARE(page->cl_vCursor->pos(), at + QPointF(_cl_layer::cl_cColumnPitch, 0));
    QVERIFY(!overlay->isVisible());
}

// A rung copied in project L2, whose input IP 1 is called StartBtn there and
// whose coil switches a variable of L2's own, pasted into S1, whose rung uses
// its own name of that input: S1's input takes the copied name and the
// variable is made in S1. The banner says what was renamed, and one Ctrl+Z
// takes back the rung, the name and the variable.
void TestProjectTab::aPasteFromAnotherProjectIsOneStep()
{
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *s1 = withCpu(f.newQuietProject(QStringLiteral("S1")), QStringLiteral("RZV-196R"));
    QVERIFY(s1);
    _cl_LadderProjeTabItem *l2 = withCpu(f.newQuietProject(QStringLiteral("L2")), QStringLiteral("RZV-196R"));
    QVERIFY(l2);
    _cl_editor *source = l2->cl_fEditor();
    _cl_editor *target = s1->cl_fEditor();
    _cl_operandManager *theirs = source->cl_vOperandManager;
    _cl_operandManager *ours = target->cl_vOperandManager;
    const QString address = QStringLiteral("mem->IP[1]");

    // S1's rung 2 uses its own name of the input.
    _cl_operandDataDeger *ownInput = ours->cl_fFindOperandByAddress(address);
    QVERIFY(ownInput);
    const QString ownName = ownInput->cl_vName;
    QVERIFY(ownName != QStringLiteral("StartBtn"));
    _cl_layer *ourPage = target->cl_oLayerList.first();
    _cl_object *ownContact = ourPage->cl_fCreateObject(0, QPointF(31.2, 270));
    QVERIFY(ownContact);
    ownContact->cl_fSetOperand(0, ownInput);
    ourPage->cl_fConnectToRail(ownContact->cl_vItemNo, true);
    QStringList ourRecords;
    for (const _cl_operandDataDeger *record : ours->cl_fUserOperands())
        ourRecords << record->cl_vName;

    // L2's rung: StartBtn switching Lamba.
    _cl_operandDataDeger *startBtn = theirs->cl_fFindOperandByAddress(address);
    QVERIFY(startBtn);
    theirs->cl_fRenameOperand(startBtn, QStringLiteral("StartBtn"));
    _cl_operandDataDeger *lamp = theirs->cl_fGetOrCreateOperand(QStringLiteral("Lamba"));
    _cl_layer *theirPage = source->cl_oLayerList.first();
    _cl_object *contact = theirPage->cl_fCreateObject(0, QPointF(31.2, 160));
    _cl_object *coil = theirPage->cl_fCreateObject(6, QPointF(131.2, 160));
    QVERIFY(contact && coil);
    contact->cl_fSetOperand(0, startBtn);
    coil->cl_fSetOperand(0, lamp);
    theirPage->cl_fConnectToRail(contact->cl_vItemNo, true);
    theirPage->cl_fConnectCommands(contact->cl_vItemNo, coil->cl_vItemNo);

    // In L2: the contact clicked, Shift+Right takes the coil in, Ctrl+C.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCOMPARE(f.window->cl_fTabs()->currentWidget(), l2);
    QTest::mouseClick(source->viewport(), Qt::LeftButton, Qt::NoModifier,
                      source->mapFromScene(contact->sceneBoundingRect().center()));
    QVERIFY(source->hasFocus());
    QTest::keyClick(source, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(theirPage->cl_fSelectedObjects(), (QList<_cl_object *>{contact, coil}));
    QTest::keyClick(source, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("\nStartBtn\n")));

    // In S1: a click on the empty fourth rung, Ctrl+V.
    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    QCOMPARE(f.window->cl_fTabs()->currentWidget(), s1);
    f.finishBanner();
    QTest::mouseClick(target->viewport(), Qt::LeftButton, Qt::NoModifier,
                      target->mapFromScene(QPointF(76.2, 545)));
    // The command palette came out with the click; the offscreen platform
    // gives it the activation for good, so the window takes it back here.
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(ourPage->cl_fObjectCount(), 3);
    QTextDocument said;
    said.setHtml(f.window->cl_fWarningLabel()->text());
    QCOMPARE(said.toPlainText(),
             QStringLiteral("Yapıştırma bu projedeki operandları yeniden adlandırdı: %1 → StartBtn").arg(ownName));
    QCOMPARE(ownInput->cl_vName, QStringLiteral("StartBtn"));
    QCOMPARE(ownContact->cl_fOperand(0), ownInput);
    QVERIFY(ours->cl_fFindOperand(QStringLiteral("Lamba")));

    // One Ctrl+Z: the rung, the name and the variable go back together.
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ourPage->cl_fObjectCount(), 1);
    QCOMPARE(ownInput->cl_vName, ownName);
    QCOMPARE(ownContact->cl_fOperand(0), ownInput);
    QVERIFY(!ours->cl_fFindOperand(QStringLiteral("Lamba")));
    QStringList recordsNow;
    for (const _cl_operandDataDeger *record : ours->cl_fUserOperands())
        recordsNow << record->cl_vName;
    QCOMPARE(recordsNow, ourRecords);
    // L2 is as it was.
    QCOMPARE(startBtn->cl_vName, QStringLiteral("StartBtn"));
    QCOMPARE(theirs->cl_fFindOperand(QStringLiteral("Lamba")), lamp);
}

void TestProjectTab::picturesAndTheShortcutListStandOut_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("dark") << "dark";
    QTest::newRow("light") << "light";
}

// On either theme what the user looks at stands out from what lies behind
// it: the pictures of the editor's toolbar on a sub-program (its padlock
// among them), the Ctrl shortcut list held up over the page, the pictures of
// the screen designer's toolbar ("Kes" among them).
void TestProjectTab::picturesAndTheShortcutListStandOut()
{
    QFETCH(QString, theme);
    QVERIFY(chooseShippedTheme(theme));
    MainWindowFixture f(QSize(1280, 800));
    // The sample project: it has panel screens, so its "Ekran" shows.
    const QString sample = f.projects.path() + QStringLiteral("/PanelOrnegi.zpr");
    QVERIFY(QFile::copy(
        QCoreApplication::applicationDirPath() + QStringLiteral("/sample_projects/PanelOrnegi.zpr"), sample));
    QFile::setPermissions(sample, QFile::ReadOwner | QFile::WriteOwner);
    cpusiniflari::kaydet();
    f.window->cl_fProjeAc(sample, 1);
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    _cl_LadderProjeTabItem *tab = f.window->cl_fTabItems().last();
    _cl_editor *editor = tab->cl_fEditor();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // What the layout check finds of the kind, one finding a line.
    const auto found = [&f](const QString &kind) {
        return layoutProblems(f.window.get()).filter(kind).join(QLatin1Char('\n'));
    };

    // A ladder sub-program added from the page button's window: its page
    // shows the padlock that locks it.
    click(editor->cl_oSayfaButonu->cl_oButon);
    finishAnimation(editor->cl_oUstPanel->cl_fAnimation());
    QComboBox *groups = editor->cl_oAltProgramCombo;
    groups->setCurrentIndex(groups->findData(1));
    emit groups->activated(groups->currentIndex());
    editor->cl_oDetayCombo->setCurrentIndex(editor->cl_oDetayCombo->findData(0));
    for (QToolButton *button : editor->cl_oAltProgramPenceresi->findChildren<QToolButton *>())
        if (button->toolTip() == QStringLiteral("Seçili alt programı ekle"))
            click(button);
    finishAnimation(editor->cl_oUstPanel->cl_fAnimation());
    flushDeletes();
    QToolButton *lock = toolbarButton(editor, QStringLiteral("Alt programı şifre ile kilitle"));
    QVERIFY(lock && lock->isVisible() && lock->isEnabled());
    QVERIFY(toolbarButton(editor, QStringLiteral("Kes"))->isVisible());
    QCOMPARE(found(QStringLiteral("of its picture")), QString());

    // Ctrl held on the page: the list of shortcuts, its text readable on its
    // green.
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(QApplication::focusWidget(), editor);
    QLabel *overlay = f.window->cl_fCtrlHelp();
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control);
    QVERIFY(overlay->isVisible());
    QCOMPARE(found(QStringLiteral("label_CtrlHelp")), QString());
    const QImage shown = f.window->grab().toImage();
    const QColor ground = shown.pixel(overlay->mapTo(f.window.get(), QPoint(3, overlay->height() - 4)));
    const QColor ink = overlay->palette().color(overlay->foregroundRole());
    const double contrast = _cl_colourContrast::cl_fOf(ink, ground);
    QVERIFY2(contrast >= 4.5,
             qPrintable(QStringLiteral("%1 on %2: %3").arg(ink.name(), ground.name()).arg(contrast)));
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
    QVERIFY(!overlay->isVisible());

    // The screen designer's toolbar.
    click(tab->cl_oScreenButton->cl_oButon);
    finishSide(tab->cl_fSideMenu());
    QVERIFY(tab->cl_fScreenDesigner() && tab->cl_fScreenDesigner()->isVisible());
    QCOMPARE(found(QStringLiteral("of its picture")), QString());
}

// A favourite clicked where the counter's box above takes its room is
// refused with the reason in the banner. The favourites palette stays where
// the user works on it (out of the banner's way): the next favourite is
// clicked there at once, without a click on the page to bring it back.
void TestProjectTab::theFavouritesStayThroughARefusal()
{
    MainWindowFixture f(QSize(1024, 700));
    _cl_editor *editor = pageWithTheKeyboard(f);
    QVERIFY(editor);
    _cl_layer *page = editor->cl_oAktifLayer;
    _cl_komutpaleti *palette = editor->cl_oKomutPaleti;
    QTRY_VERIFY(palette->isVisible());
    QVERIFY(palette->cl_fButtons().size() >= 2);
    // Rung 1: a contact and a counter, whose box reaches into rung 2.
    press(Qt::Key_Home, Qt::ControlModifier);
    typeAtTheKeyboard(QStringLiteral("na"));
    typeAtTheKeyboard(QStringLiteral("sy"));
    QVERIFY(page->cl_vCursor->cl_vCurrentObject);
    QCOMPARE(page->cl_vCursor->cl_vCurrentObject->cl_vCommandIndex, 27);
    // Rung 2, under the counter's box.
    press(Qt::Key_Down);
    QCOMPARE(page->cl_vCursor->pos(), QPointF(_cl_layer::cl_cFirstColumnX + 90, 160));
    const int before = page->cl_fObjectCount();
    _cl_toolButon *first = palette->cl_fButtons().at(0);
    click(first);
    QCOMPARE(page->cl_fObjectCount(), before);
    QFrame *banner = f.window->cl_fWarningBanner();
    QVERIFY(banner->isVisible());
    QVERIFY(f.window->cl_fWarningLabel()->text().contains(QStringLiteral("Komut bu alana sığmıyor!")));
    const auto onScreen = [](const QWidget *widget) {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
    // In view while the banner slides in, stands and slides out; never over it.
    QVERIFY(palette->isVisible());
    f.finishBanner();
    QVERIFY(palette->isVisible());
    QVERIFY2(!palette->frameGeometry().intersects(onScreen(banner)), "the palette lies over the banner");
    f.window->cl_fUyarKapat();
    f.finishBanner();
    QVERIFY(!banner->isVisible());
    QVERIFY(palette->isVisible());

    // The next favourite, in a free cell two rungs below.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    const QPointF free = page->cl_vCursor->pos();
    QVERIFY(!page->cl_vCursor->cl_vCurrentObject);
    _cl_toolButon *second = palette->cl_fButtons().at(1);
    click(second);
    QCOMPARE(page->cl_fObjectCount(), before + 1);
    QVERIFY(page->cl_vCursor->cl_vCurrentObject);
    QCOMPARE(page->cl_vCursor->cl_vCurrentObject->cl_vCommandIndex, second->cl_vKomutNo);
    QCOMPARE(page->cl_vCursor->cl_vCurrentObject->cl_fOwnCell(), free);
}

// The user has put the favourites palette at the bottom of the page, where
// a banner comes to rest. A favourite clicked where the counter's box takes
// the room is refused: the banner comes and rests beside the palette, which
// stays where it is. The operand pop-up of the counter's preset opens, and a power-on value
// typed there is refused, with its reason under the field and in the banner:
// the palette lies over none of them, and the right-hand panel stays with
// the commands the user works from (a refusal lists nothing to find). Once
// the pop-up and the banner have gone, the palette is back where the user put
// it.
void TestProjectTab::theFavouritesKeepClearOfTheBannerThePopupAndItsReason_data()
{
    picturesAndTheShortcutListStandOut_data(); // both themes
}

void TestProjectTab::theFavouritesKeepClearOfTheBannerThePopupAndItsReason()
{
    QFETCH(QString, theme);
    QVERIFY(chooseShippedTheme(theme));
    const auto darkAgain = qScopeGuard([] { chooseShippedTheme(QStringLiteral("dark")); });
    MainWindowFixture f(QSize(1024, 700));
    // The banner stands until the test lets it go.
    f.window->cl_vBannerTimeMs = 600000;
    _cl_editor *editor = pageWithTheKeyboard(f);
    QVERIFY(editor);
    _cl_LadderProjeTabItem *tab = f.window->cl_fTabItems().first();
    QTabWidget *right = tab->cl_fRightTabs();
    QWidget *commands = right->currentWidget();
    QVERIFY(commands && commands != tab->cl_fFindList());
    _cl_layer *page = editor->cl_oAktifLayer;
    _cl_komutpaleti *palette = editor->cl_oKomutPaleti;
    QTRY_VERIFY(palette->isVisible());
    const auto onScreen = [](const QWidget *widget) {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
    const QRect view = onScreen(editor->viewport());
    const QPoint home(view.center().x() - palette->width() / 2,
                      view.bottom() - palette->frameGeometry().height() - 4);
    palette->move(home);
    // Where a banner of the window rests.
    const int bannerWidth = MainWindow::cl_fBannerWidth(f.window->width());
    const QRect band(
        f.window->mapToGlobal(QPoint((f.window->width() - bannerWidth) / 2, f.window->height() - 90)),
        QSize(bannerWidth, 90));
    QVERIFY(palette->frameGeometry().intersects(band));

    // Rung 1: a contact and a counter, whose box reaches into rung 2; a
    // favourite clicked under it.
    press(Qt::Key_Home, Qt::ControlModifier);
    typeAtTheKeyboard(QStringLiteral("na"));
    typeAtTheKeyboard(QStringLiteral("sy"));
    _cl_object *counter = page->cl_vCursor->cl_vCurrentObject;
    QVERIFY(counter);
    QCOMPARE(counter->cl_vCommandIndex, 27);
    press(Qt::Key_Down);
    click(palette->cl_fButtons().at(0));
    QFrame *banner = f.window->cl_fWarningBanner();
    QVERIFY(banner->isVisible());
    QVERIFY(f.window->cl_fWarningLabel()->text().contains(QStringLiteral("Komut bu alana sığmıyor!")));
    f.finishBanner();
    QVERIFY(palette->isVisible());
    QVERIFY2(!palette->frameGeometry().intersects(onScreen(banner)), "the palette lies over the banner");
    QCOMPARE(palette->pos(), home);
    QCOMPARE(right->currentWidget(), commands);

    // The counter's preset: its operand pop-up, by a double click on its box.
    const QPoint at = editor->mapFromScene(counter->mapToScene(counter->cl_fLabelBox(1).center()));
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(page->cl_vAdresForm && page->cl_vAdresForm->isVisible());
    auto *form = qobject_cast<_cl_adresform4 *>(page->cl_vAdresForm.data());
    QVERIFY(form);
    QCOMPARE(page->cl_vEditSlot, 1);
    const auto clear = [&](const QString &when) {
        QVERIFY2(palette->isVisible(), qPrintable(when + QStringLiteral(": the palette is gone")));
        const QRect floating = palette->frameGeometry();
        QVERIFY2(!floating.intersects(onScreen(banner)),
                 qPrintable(when + QStringLiteral(": over the banner")));
        QVERIFY2(!floating.intersects(onScreen(form)),
                 qPrintable(when + QStringLiteral(": over the pop-up")));
        QVERIFY2(view.contains(floating), qPrintable(when + QStringLiteral(": off the page")));
    };
    clear(QStringLiteral("the pop-up opened"));
    if (QTest::currentTestFailed())
        return;
    // A new operand with a power-on value the pop-up refuses.
    typeAtTheKeyboard(QStringLiteral("Hedef"));
    _cl_widgetLineEdit *powerOn = form->cl_oPowerOnField;
    QTRY_VERIFY(powerOn->isVisible());
    QTest::mouseClick(powerOn, Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(powerOn));
    QTest::keyClick(powerOn, Qt::Key_A, Qt::ControlModifier);
    typeAtTheKeyboard(QStringLiteral("010"));
    QTest::mouseClick(form->cl_oOkButton, Qt::LeftButton);
    const QString reason = QStringLiteral("sayıyı baştaki sıfırlar olmadan yazınız: 010 değil 10");
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(powerOn), reason);
    QTRY_VERIFY(f.window->cl_fWarningLabel()->text().contains(reason));
    f.finishBanner();
    clear(QStringLiteral("the power-on value refused"));
    if (QTest::currentTestFailed())
        return;
    auto *note = f.window->findChild<QLabel *>(QStringLiteral("lumeraRefusalNote"));
    QVERIFY(note && note->isVisible());
    QVERIFY2(!palette->frameGeometry().intersects(onScreen(note)), "the palette lies over the reason");
    QVERIFY2(!palette->frameGeometry().intersects(onScreen(powerOn)), "the palette lies over the field");
    QCOMPARE(right->currentWidget(), commands);

    // A power-on value the pop-up takes, the banner gone: back where the
    // user put it.
    QTest::keyClick(powerOn, Qt::Key_A, Qt::ControlModifier);
    typeAtTheKeyboard(QStringLiteral("7"));
    QTest::mouseClick(form->cl_oOkButton, Qt::LeftButton);
    QTRY_VERIFY(!page->cl_vAdresForm);
    QVERIFY(counter->cl_fOperand(1));
    QCOMPARE(counter->cl_fOperand(1)->cl_vName, QStringLiteral("Hedef"));
    f.window->cl_fUyarKapat();
    f.finishBanner();
    QVERIFY(!banner->isVisible());
    QTRY_VERIFY(palette->isVisible());
    QCOMPARE(palette->pos(), home);
}

LUMERA_TEST_MAIN(TestProjectTab)
#include "tst_projecttab.moc"
