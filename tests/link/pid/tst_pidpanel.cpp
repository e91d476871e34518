// The PID panel and its tabs offscreen: block numbers, the operands a block
// makes, the block record's places, the PID section of the project file, the
// checks of the three editable columns, the autotune state, the chart on a
// clock of the test's own, and the link-off state.

#include "core/operandmanager.h"
#include "core/pidblockinfo.h"
#include "core/refusalnote.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/projectsection.h"
#include "link/pid/pid_main_widget.h"
#include "link/pid/wpidtab.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/support/catalogue.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testenvironment.h"
#include "tests/support/typedvaluecases.h"
#include "tests/support/userhands.h"
#include "ui_pid_main_widget.h"
#include "ui_wpidtab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <qcustomplot.h>

#include <memory>
#include <vector>

using namespace lumera;

namespace {

// A project's operand manager and PID panel; the configuration answers the
// panel's questions from a list of operand names it uses.
struct Project
{
    Project()
    {
        operandSlots.assign(cl_vOperandSlotCount, nullptr);
        manager.reset(new _cl_operandManager(operandSlots.data()));
        panel.reset(new _cl_pid_main_widget(manager.data()));
        const auto answer = [this](const QString &name) {
            manager->cl_vKonfigdeVar = configuration.contains(name) ? 1 : 0;
        };
        QObject::connect(panel.data(), &_cl_pid_main_widget::cl_sOperandKonfigdeVarmi, answer);
        QObject::connect(panel.data(), &_cl_pid_main_widget::cl_sOperandSilinecek, answer);
    }
    ~Project()
    {
        panel.reset();
        manager.reset();
    }

    _cl_operandDataDeger *operand(const QString &name) const { return manager->cl_fFindOperand(name); }
    QByteArray section() const
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        panel->cl_fSave(out);
        return bytes;
    }

    std::vector<_cl_operandDataDeger *> operandSlots;
    QScopedPointer<_cl_operandManager> manager;
    QScopedPointer<_cl_pid_main_widget> panel;
    QStringList configuration;
};

// The block of one tab as an outside reader sees it.
struct Block
{
    QString name;
    QList<QPair<int, QString>> operands;
    QList<QPair<int, QString>> powerOn;
};

QList<Block> readSection(const QByteArray &bytes, qint32 *version)
{
    QDataStream in(bytes);
    qint16 count = 0;
    in >> *version >> count;
    QList<Block> blocks;
    for (int i = 0; i < count; ++i) {
        Block block;
        qint16 n = 0;
        in >> block.name >> n;
        for (int k = 0; k < n; ++k) {
            qint16 key = 0;
            QString text;
            in >> key >> text;
            block.operands.append({key, text});
        }
        in >> n;
        for (int k = 0; k < n; ++k) {
            qint16 key = 0;
            QString text;
            in >> key >> text;
            block.powerOn.append({key, text});
        }
        blocks.append(block);
    }
    return in.status() == QDataStream::Ok && in.atEnd() ? blocks : QList<Block>();
}

const QList<int> kParameterKeys{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16};

// The table's accept flag after a validation the test sent as the grid does.
bool edit(_cl_wPIDTab *tab, int col, int row, const QString &value)
{
    tab->cl_oTable->cl_fcellValidate(col, row, value, QString());
    return tab->cl_oTable->cl_oView->cl_vAccepted;
}

// The panel on screen with a block the user added with "PID Ekle".
_cl_wPIDTab *addShownBlock(Project &p)
{
    p.panel->resize(900, 800);
    p.panel->show();
    if (!QTest::qWaitForWindowExposed(p.panel.data()))
        return nullptr;
    QTest::mouseClick(p.panel->ui->cl_wButonPIDEkle, Qt::LeftButton);
    _cl_wPIDTab *tab = p.panel->cl_fTab(p.panel->cl_fPIDCount() - 1);
    // The new page is laid out before the user sees it.
    if (!tab || !QTest::qWaitFor([tab] { return tab->cl_oTable->cl_oView->viewport()->height() > 0; }))
        return nullptr;
    return tab;
}

// Types into a cell as the user does: a click makes it current and opens
// its editor, the text goes in over the old one and Return ends the entry.
bool typeIntoCell(_cl_wPIDTab *tab, int row, int col, const QString &text)
{
    _cl_lmd_tableview *view = tab->cl_oTable->cl_oView;
    const QModelIndex index = view->model()->index(row, col);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    // A click on the current cell opens its editor once no double-click can
    // follow.
    if (!QTest::qWaitFor([view, index] { return view->indexWidget(index) != nullptr; },
                         QApplication::doubleClickInterval() * 4))
        view->edit(index);
    auto *entry = qobject_cast<QLineEdit *>(view->indexWidget(index));
    if (!entry)
        return false;
    entry->selectAll();
    QTest::keyClicks(entry, text);
    QTest::keyClick(entry, Qt::Key_Return);
    // The view ends the entry when the event loop comes back; a refused
    // text opens the cell's editor again at once, with the text typed.
    // (The new editor is made while the one typed into still stands, so
    // the two are told apart by their addresses.)
    const QWidget *typedInto = entry;
    return QTest::qWaitFor([view, index, typedInto] { return view->indexWidget(index) != typedInto; });
}

// The key presses go where the user's keys go: into an open list first.
QWidget *keyTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

// The user walks the open list of a cell's choices with the arrow keys to
// the item and takes it with Return.
bool pickWithKeys(QComboBox *combo, const QString &text)
{
    if (!QTest::qWaitFor([combo] { return combo->view()->isVisible(); }))
        return false;
    const int target = combo->findText(text);
    if (target < 0)
        return false;
    for (int steps = 0; combo->view()->currentIndex().row() != target && steps < combo->count(); ++steps)
        QTest::keyClick(keyTarget(),
                        combo->view()->currentIndex().row() < target ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(keyTarget(), Qt::Key_Return);
    return true;
}

// What a cell shows the user.
QString shown(_cl_wPIDTab *tab, int row, int col)
{
    return tab->cl_oTable->cl_oView->model()->index(row, col).data().toString();
}

} // namespace

class TestPidPanel : public QObject
{
    Q_OBJECT

private slots:
    void newPanelIsEmpty();
    void numbersAreNeverGivenTwice();
    void aNewPidShowsItsRowsAndTexts_data();
    void aNewPidShowsItsRowsAndTexts();
    void newBlockBindsItsOperands_data();
    void newBlockBindsItsOperands();
    void recordPlaces_data();
    void recordPlaces();
    void recordGivesStartValues_data();
    void recordGivesStartValues();
    void sectionLayout();
    void sectionRoundTrip();
    void olderBlockTextsBecomeTheOperands();
    void loadedBlockMissingAnOperand();
    void sectionOfAnotherVersionMakesNothing_data();
    void sectionOfAnotherVersionMakesNothing();
    void addAfterLoadSkipsTakenNumbers();
    void processValueName_data();
    void processValueName();
    void powerOnEdits_data();
    void powerOnEdits();
    void gainsKeepTheirFractions_data();
    void gainsKeepTheirFractions();
    void realProcessValueTakesFractionsOnline();
    void liveColumnIsEmptyBeforeAnyLink();
    void liveEdits_data();
    void liveEdits();
    void aTypedLiveValueIsWrittenByTheOneRule_data();
    void aTypedLiveValueIsWrittenByTheOneRule();
    void anIntegerCellTakesNoFraction_data();
    void anIntegerCellTakesNoFraction();
    void aRefusedPowerOnStaysInItsCell_data();
    void aRefusedPowerOnStaysInItsCell();
    void theProcessValueListOffersWhatTheCellTakes();
    void aStoredPowerOnIsHeldToItsCell_data();
    void aStoredPowerOnIsHeldToItsCell();
    void aSlipInTheProcessValueCellMakesNoOperand();
    void aProcessValueOfAnotherTypeIsRefusedAtTheCell_data();
    void aProcessValueOfAnotherTypeIsRefusedAtTheCell();
    void aStoredOperandOfAnotherTypeIsNamedForTheBuild_data();
    void aStoredOperandOfAnotherTypeIsNamedForTheBuild();
    void theOtherOperandCellsKeepTheBlocksOperands();
    void autotuneStates_data();
    void autotuneStates();
    void autotuneCheckFollowsRunningState();
    void chartGate_data();
    void chartGate();
    void chartRangeOutlivesClearing();
    void chartDropsOldPoints();
    void linkOffEmptiesTheLiveColumn();
    void choicesKeptByTheirKeys_data();
    void choicesKeptByTheirKeys();
    void deleteKeepsConfigurationOperands();
    void operandDeletedElsewhereIsUnbound();
    void operandRenamedElsewhereShowsItsNewName();
    void projectFileKeepsTheBlocks();
};

void TestPidPanel::newPanelIsEmpty()
{
    Project p;
    QCOMPARE(p.panel->cl_fPIDCount(), 0);
    QCOMPARE(p.panel->cl_fPIDIndexOf(QStringLiteral("PID0")), -1);
    QCOMPARE(p.panel->cl_fPIDName(0), QString());
    QVERIFY(!p.panel->ui->buton_link->isEnabled());
    // The controller reports it is ready, then that it is not.
    emit p.manager->cl_fPLCReadyForLink(true);
    QVERIFY(p.panel->ui->buton_link->isEnabled());
    emit p.manager->cl_fPLCReadyForLink(false);
    QVERIFY(!p.panel->ui->buton_link->isEnabled());
    // The record of a block that does not exist is empty.
    const auto record = p.panel->cl_fPIDBlockInfo(0);
    for (const QString &text : record->cl_vParamText)
        QVERIFY(text.isEmpty());
}

void TestPidPanel::numbersAreNeverGivenTwice()
{
    Project p;
    p.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.panel.data()));
    QTabWidget *tabs = p.panel->ui->cl_wAnaTabWidget;
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(p.panel->ui->cl_wButonPIDEkle, Qt::LeftButton);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE((QStringList{tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)}),
             (QStringList{"PID0", "PID1", "PID2"}));
    QVERIFY(p.operand(QStringLiteral("pid_ki1")));

    // PID1's own button deletes it with its operands.
    tabs->setCurrentIndex(1);
    _cl_wPIDTab *second = p.panel->cl_fTab(1);
    QTest::mouseClick(second->ui->pushButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(tabs->count(), 2);
    QVERIFY(!p.operand(QStringLiteral("pid_ki1")));
    QVERIFY(p.operand(QStringLiteral("pid_ki2")));

    QTest::mouseClick(p.panel->ui->cl_wButonPIDEkle, Qt::LeftButton);
    QCOMPARE((QStringList{tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)}),
             (QStringList{"PID0", "PID2", "PID3"}));
    QCOMPARE(p.panel->cl_fPIDNumber(2), 3);
    QCOMPARE(p.panel->cl_fPIDIndexOf(QStringLiteral("PID3")), 2);

    // Typing a name retitles the page; the first of two equal names counts.
    QLineEdit *name = p.panel->cl_fTab(2)->ui->lineEdit;
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("PID0"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("PID0"));
    QCOMPARE(p.panel->cl_fPIDIndexOf(QStringLiteral("PID0")), 0);
    QCOMPARE(p.panel->cl_fPIDName(3), QString());
}

void TestPidPanel::aNewPidShowsItsRowsAndTexts_data()
{
    QTest::addColumn<QSize>("size");
    // The side window of a project tab in a window of 1280 × 800 and 1024 × 700.
    QTest::newRow("1280 x 800") << QSize(1190, 755);
    QTest::newRow("1024 x 700") << QSize(935, 655);
}

// "PID Ekle" gives a tab whose table shows all its rows above the chart's
// share, and whose buttons and labels show their texts whole.
void TestPidPanel::aNewPidShowsItsRowsAndTexts()
{
    QFETCH(QSize, size);
    Project p;
    // Under the theme, as the program shows the panel.
    const QString theme = test::shippedThemeSheet(QStringLiteral("light"), QStringLiteral("app.css"));
    QVERIFY(!theme.isEmpty());
    p.panel->setStyleSheet(theme);
    p.panel->resize(size);
    p.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.panel.data()));
    QTest::mouseClick(p.panel->ui->cl_wButonPIDEkle, Qt::LeftButton);
    _cl_wPIDTab *tab = p.panel->cl_fTab(0);
    QVERIFY(tab && tab->isVisible());
    QCoreApplication::processEvents();
    QTableView *table = tab->cl_oTable->cl_oView;
    const int rows = table->model()->rowCount();
    QCOMPARE(rows, int(_cl_wPIDTab::cl_eRowCount));
    QVERIFY2(table->rowViewportPosition(rows - 1) + table->rowHeight(rows - 1) <= table->viewport()->height(),
             qPrintable(QStringLiteral("the last row ends at %1, the table shows %2")
                            .arg(table->rowViewportPosition(rows - 1) + table->rowHeight(rows - 1))
                            .arg(table->viewport()->height())));
    LUMERA_VERIFY_LAYOUT(p.panel.data(), QStringLiteral("PID"));
}

void TestPidPanel::newBlockBindsItsOperands_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("retentive");
    QTest::addColumn<QString>("powerOn");    // as the page shows it
    QTest::addColumn<QString>("startValue"); // the operand's power-on value
    // A retentive parameter keeps its value over a power loss and has no
    // power-on value; a choice starts with the value of its item.
    const struct
    {
        int key;
        const char *name, *type;
        bool retentive;
        const char *powerOn, *startValue;
    } rows[] = {{1, "pid_ProsesDeger3", "Integer", false, "0", "0"},
                {2, "pid_SetDeger3", "Integer", true, "", ""},
                {3, "pid_Cikis3", "Integer", false, "0", "0"},
                {4, "pid_AktifPasif3", "Bit", true, "", ""},
                {5, "pid_kp3", "Real", true, "", ""},
                {6, "pid_ki3", "Real", true, "", ""},
                {7, "pid_kd3", "Real", true, "", ""},
                {8, "pid_CevrimSure3", "Integer", false, "1000", "1000"},
                {9, "pid_Yon3", "Integer", false, "Isıtma", "0"},
                {10, "pid_CikisTip3", "Integer", false, "On/Off", "0"},
                {12, "pid_EmniyetSic3", "Integer", false, "1000", "1000"},
                {13, "pid_Durumu3", "Integer", false, "0", "0"},
                {14, "pid_guncelle3", "Bit", false, "1", "1"},
                {15, "pid_Sertlik3", "Integer", false, "Optimum", "0"},
                {16, "pid_AdaptifTuneEnable3", "Bit", false, "0", "0"}};
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.key << row.name << row.type << row.retentive << row.powerOn
                                << row.startValue;
}

void TestPidPanel::newBlockBindsItsOperands()
{
    QFETCH(int, key);
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(bool, retentive);
    QFETCH(QString, powerOn);
    QFETCH(QString, startValue);
    Project p;
    // An operand of that name that was there before is taken over: its type,
    // flags and power-on value are the block's.
    _cl_operandDataDeger *before = p.manager->cl_fGetOrCreateOperand(name);
    before->cl_vDataType = QStringLiteral("Word");
    before->cl_vRetentive = !retentive;
    _cl_wPIDTab tab(p.manager.data(), 3);
    QCOMPARE(tab.cl_vName, QStringLiteral("PID3"));
    tab.cl_fBuildRows(true);

    QCOMPARE(tab.cl_oRowOperand.keys(), kParameterKeys);
    QCOMPARE(tab.cl_oRowPowerOn.keys(), kParameterKeys);
    _cl_operandDataDeger *bound = tab.cl_oRowOperand.value(key);
    QCOMPARE(bound, p.operand(name));
    QCOMPARE(bound, before);
    QCOMPARE(bound->cl_vDataType, type);
    QCOMPARE(bound->cl_vRetentive, retentive);
    QVERIFY(bound->cl_vFixed);
    QVERIFY(bound->cl_vPowerOnEditable);
    QCOMPARE(bound->cl_vPowerOnValue, startValue);
    QCOMPARE(tab.cl_oRowPowerOn.value(key), powerOn);
    QCOMPARE(tab.cl_oTable->cl_fCellText(_cl_wPIDTab::cl_eColOperand, key), name);
    QCOMPARE(tab.cl_oTable->cl_fCellText(_cl_wPIDTab::cl_eColPowerOn, key), powerOn);
}

void TestPidPanel::recordPlaces_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("namePlace");
    QTest::addColumn<int>("powerOnPlace");
    const int places[][3] = {{1, 0, -1},   {2, 1, 15},   {3, 2, 16},   {4, 3, 17},   {5, 4, 18},
                             {6, 5, 19},   {7, 6, 20},   {8, 7, 21},   {9, 8, 22},   {12, 9, 25},
                             {13, 10, 26}, {10, 11, 27}, {14, 12, 28}, {15, 13, 29}, {16, 14, 30}};
    for (const auto &row : places)
        QTest::addRow("key %d", row[0]) << row[0] << row[1] << row[2];
}

void TestPidPanel::recordPlaces()
{
    QFETCH(int, key);
    QFETCH(int, namePlace);
    QFETCH(int, powerOnPlace);
    Project p;
    p.panel->cl_fAddPIDTab(true);
    _cl_wPIDTab *tab = p.panel->cl_fAddPIDTab(true);
    for (int k : kParameterKeys)
        tab->cl_oRowOperand.value(k)->cl_vPowerOnValue = QString::number(100 + k);
    const auto record = p.panel->cl_fPIDBlockInfo(1);
    QCOMPARE(record->cl_vPIDNo, 1);
    QCOMPARE(record->cl_vParamText[namePlace], tab->cl_oRowOperand.value(key)->cl_vName);
    if (powerOnPlace >= 0)
        QCOMPARE(record->cl_vParamText[powerOnPlace], QString::number(100 + key));
    QVERIFY(record->cl_vParamText[23].isEmpty());
    QVERIFY(record->cl_vParamText[24].isEmpty());
    // The process value rebound to another operand: its name is at place 0.
    _cl_operandDataDeger *other = p.manager->cl_fGetOrCreateOperand(QStringLiteral("Firin"));
    tab->cl_oRowOperand.insert(1, other);
    QCOMPARE(p.panel->cl_fPIDBlockInfo(1)->cl_vParamText[0], QStringLiteral("Firin"));
    QCOMPARE(p.panel->cl_fPIDParamObject(1, 1), other);
    QCOMPARE(p.panel->cl_fPIDParamText(1, key), key == 1 ? QStringLiteral("0") : QString::number(100 + key));
    QCOMPARE(p.panel->cl_fPIDParamText(1, 11), QString());
    QVERIFY(!p.panel->cl_fPIDParamObject(1, 11));
}

void TestPidPanel::recordGivesStartValues_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("startValue"); // the operand's power-on value after
    QTest::addColumn<QString>("shown");      // the column's text and the record's
    QTest::addColumn<bool>("retentive");     // the operand's flag after
    // A power-on value typed into the column is the operand's, a choice's
    // the value of its item. A retentive parameter that gets one starts with
    // it and no longer keeps its value, as in the operand table.
    QTest::newRow("cycle time") << 8 << "       250"
                                << "250"
                                << "250" << false;
    QTest::newRow("safety temperature") << 12 << "250"
                                        << "250"
                                        << "250" << false;
    QTest::newRow("cooling") << 9 << "Soğutma"
                             << "1"
                             << "Soğutma" << false;
    QTest::newRow("heating") << 9 << "Isıtma"
                             << "0"
                             << "Isıtma" << false;
    QTest::newRow("proportional") << 10 << "Oransal"
                                  << "1"
                                  << "Oransal" << false;
    QTest::newRow("soft") << 15 << "Yumuşak"
                          << "2"
                          << "Yumuşak" << false;
    QTest::newRow("aggressive") << 15 << "Agresif"
                                << "1"
                                << "Agresif" << false;
    QTest::newRow("set value (retentive)") << 2 << "55"
                                           << "55"
                                           << "55" << false;
    QTest::newRow("kP (retentive)") << 5 << "3"
                                    << "3"
                                    << "3" << false;
}

void TestPidPanel::recordGivesStartValues()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, startValue);
    QFETCH(QString, shown);
    QFETCH(bool, retentive);
    Project p;
    _cl_wPIDTab *tab = p.panel->cl_fAddPIDTab(true);
    _cl_operandDataDeger *operand = tab->cl_oRowOperand.value(key);
    QVERIFY(edit(tab, _cl_wPIDTab::cl_eColPowerOn, key, typed));
    QCOMPARE(operand->cl_vPowerOnValue, startValue);
    QCOMPARE(operand->cl_vRetentive, retentive);
    QCOMPARE(p.manager->cl_vRetentiveNames.contains(operand->cl_vName), retentive);
    // Building the record changes no operand; it carries the text as shown.
    const auto record = p.panel->cl_fPIDBlockInfo(0);
    QCOMPARE(operand->cl_vPowerOnValue, startValue);
    QCOMPARE(record->cl_vParamText[_cl_pidBlockInfo::cl_fPowerOnPosition(key)], shown);
    QCOMPARE(p.panel->cl_fPIDParamText(0, key), shown);
    QCOMPARE(tab->cl_oRowPowerOn.value(key), shown);

    // The operand's value set elsewhere (the operand table): the page shows
    // it when it comes into view, and the record carries it.
    operand->cl_vPowerOnValue = QStringLiteral("7");
    p.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.panel.data()));
    QVERIFY(tab->isVisible());
    QCOMPARE(tab->cl_oTable->cl_fCellText(_cl_wPIDTab::cl_eColPowerOn, key), QStringLiteral("7"));
    QCOMPARE(p.panel->cl_fPIDBlockInfo(0)->cl_vParamText[_cl_pidBlockInfo::cl_fPowerOnPosition(key)],
             QStringLiteral("7"));
}

void TestPidPanel::sectionLayout()
{
    Project p;
    p.panel->cl_fAddPIDTab(true)->cl_fSetName(QStringLiteral("Oven"));
    p.panel->cl_fAddPIDTab(true);
    qint32 version = 0;
    const QList<Block> blocks = readSection(p.section(), &version);
    QCOMPARE(version, 1);
    QCOMPARE(blocks.size(), 2);
    QCOMPARE(blocks[0].name, QStringLiteral("Oven"));
    QCOMPARE(blocks[1].name, QStringLiteral("PID1"));
    QList<int> keys, powerOnKeys;
    for (const auto &entry : blocks[1].operands)
        keys.append(entry.first);
    for (const auto &entry : blocks[1].powerOn)
        powerOnKeys.append(entry.first);
    QCOMPARE(keys, kParameterKeys);
    QCOMPARE(powerOnKeys, kParameterKeys);
    QCOMPARE(blocks[1].operands.at(5), (QPair<int, QString>(6, QStringLiteral("pid_ki1"))));
    // The active flag keeps its value over a power loss: it has no power-on
    // value to store.
    QCOMPARE(blocks[1].powerOn.at(3), (QPair<int, QString>(4, QString())));
    QCOMPARE(blocks[1].powerOn.at(7), (QPair<int, QString>(8, QStringLiteral("1000"))));
}

void TestPidPanel::sectionRoundTrip()
{
    Project p;
    _cl_wPIDTab *oven = p.panel->cl_fAddPIDTab(true);
    oven->cl_fSetName(QStringLiteral("Oven"));
    QVERIFY(edit(oven, 2, 9, QStringLiteral("Soğutma")));
    QVERIFY(edit(oven, 2, 8, QStringLiteral("       250")));
    QVERIFY(edit(oven, 1, 1, QStringLiteral("FirinSicak")));
    p.panel->cl_fAddPIDTab(true);
    p.panel->cl_fAddPIDTab(true);
    p.panel->cl_fTab(1)->on_pushButton_clicked(); // PID1 goes: numbers 0 and 2 stay
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QByteArray saved = p.section();

    // A project opened anew: its operands are there, the panel is new.
    QScopedPointer<_cl_pid_main_widget> reopened(new _cl_pid_main_widget(p.manager.data()));
    QDataStream in(saved);
    QVERIFY(reopened->cl_fLoad(in));
    QVERIFY(in.atEnd());
    QVERIFY(reopened->cl_vLoadedAny);
    QByteArray again;
    QDataStream out(&again, QIODevice::WriteOnly);
    reopened->cl_fSave(out);
    QCOMPARE(again, saved);

    QCOMPARE(reopened->cl_fPIDCount(), 2);
    QCOMPARE(reopened->ui->cl_wAnaTabWidget->tabText(0), QStringLiteral("Oven"));
    QCOMPARE(reopened->ui->cl_wAnaTabWidget->tabText(1), QStringLiteral("PID2"));
    // Numbers follow the pages; the operand names are the stored ones.
    QCOMPARE(reopened->cl_fPIDNumber(0), 0);
    QCOMPARE(reopened->cl_fPIDNumber(1), 1);
    QCOMPARE(reopened->cl_fPIDParamObject(1, 6)->cl_vName, QStringLiteral("pid_ki2"));
    QCOMPARE(reopened->cl_fPIDParamObject(0, 1)->cl_vName, QStringLiteral("FirinSicak"));
    QCOMPARE(reopened->cl_fPIDParamText(0, 9), QStringLiteral("Soğutma"));
    QCOMPARE(reopened->cl_fPIDParamText(0, 8), QStringLiteral("250"));
    _cl_wPIDTab *first = reopened->cl_fTab(0);
    QCOMPARE(first->cl_oTable->cl_fCellText(1, 1), QStringLiteral("FirinSicak"));
    QCOMPARE(first->cl_oTable->cl_fCellText(2, 9), QStringLiteral("Soğutma"));
    QCOMPARE(first->cl_oTable->cl_fCellText(2, 4), QString());
}

// A block saved before a parameter had one power-on value: the texts of
// its rows were what the build wrote into the non-retentive operands, so
// they become the operands' values; a retentive row's text never reached the
// controller, which kept the operand's value over a power loss: whether a
// new block's "0" or a value the user typed, the operand stays retentive
// and takes no power-on value.
void TestPidPanel::olderBlockTextsBecomeTheOperands()
{
    Project p;
    p.panel->cl_fAddPIDTab(true);
    p.panel->cl_fClear();
    // The operands as such a project stored them: retentive ones with the
    // record's "0", the others as the last build left them; nothing marks
    // them as a block's until the block is read.
    for (const char *name : {"pid_SetDeger0", "pid_kp0", "pid_AktifPasif0", "pid_CevrimSure0", "pid_Yon0"})
        p.operand(QLatin1String(name))->cl_vPowerOnEditable = false;
    for (const char *name : {"pid_SetDeger0", "pid_kp0", "pid_AktifPasif0"})
        p.operand(QLatin1String(name))->cl_vPowerOnValue = QStringLiteral("0");
    p.operand(QStringLiteral("pid_CevrimSure0"))->cl_vPowerOnValue = QStringLiteral("1000");
    // The retentive block as the project laid it out.
    p.manager->cl_fSyncModbusNameList();
    const QStringList retentiveNames = p.manager->cl_vRetentiveNames;
    QVERIFY(retentiveNames.contains(QStringLiteral("pid_SetDeger0")));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        const QList<QPair<int, QString>> names{{2, "pid_SetDeger0"},
                                               {4, "pid_AktifPasif0"},
                                               {5, "pid_kp0"},
                                               {8, "pid_CevrimSure0"},
                                               {9, "pid_Yon0"}};
        const QList<QPair<int, QString>> texts{{2, "55"}, {4, "0"}, {5, "0"}, {8, "250"}, {9, "Soğutma"}};
        out << qint32(1) << qint16(1) << QStringLiteral("Firin") << qint16(names.size());
        for (const auto &entry : names)
            out << qint16(entry.first) << entry.second;
        out << qint16(texts.size());
        for (const auto &entry : texts)
            out << qint16(entry.first) << entry.second;
    }
    QDataStream in(bytes);
    QVERIFY(p.panel->cl_fLoad(in));
    const struct
    {
        const char *name, *startValue;
        bool retentive;
        int key;
        const char *shown;
    } after[] = {{"pid_SetDeger0", "", true, 2, ""},
                 {"pid_AktifPasif0", "", true, 4, ""},
                 {"pid_kp0", "", true, 5, ""},
                 {"pid_CevrimSure0", "250", false, 8, "250"},
                 {"pid_Yon0", "1", false, 9, "Soğutma"}};
    _cl_wPIDTab *tab = p.panel->cl_fTab(0);
    for (const auto &operand : after) {
        QCOMPARE(p.operand(QLatin1String(operand.name))->cl_vPowerOnValue, QLatin1String(operand.startValue));
        QCOMPARE(p.operand(QLatin1String(operand.name))->cl_vRetentive, operand.retentive);
        QVERIFY(p.operand(QLatin1String(operand.name))->cl_vPowerOnEditable);
        if (operand.key != 4)
            QCOMPARE(tab->cl_oTable->cl_fCellText(_cl_wPIDTab::cl_eColPowerOn, operand.key),
                     QString::fromUtf8(operand.shown));
    }
    QCOMPARE(p.manager->cl_vRetentiveNames, retentiveNames);
}

void TestPidPanel::loadedBlockMissingAnOperand()
{
    Project p;
    p.panel->cl_fAddPIDTab(true);
    p.panel->cl_fAddPIDTab(true);
    const QByteArray saved = p.section();
    p.panel->cl_fClear();
    p.manager->cl_fDeleteOperand(QStringLiteral("pid_kp1"));
    // A panel of a project opened anew numbers from 0 again.
    QCOMPARE(p.panel->cl_fPIDCount(), 0);
    QDataStream in(saved);
    QVERIFY(p.panel->cl_fLoad(in));
    _cl_wPIDTab *second = p.panel->cl_fTab(1);
    QVERIFY(!second->cl_oRowOperand.contains(5));
    QCOMPARE(second->cl_oTable->cl_fCellText(1, 5), QStringLiteral("pid_kp1"));
    QCOMPARE(second->cl_oRowOperand.size(), 14);
    // The live update skips the unbound key.
    emit p.manager->cl_fLinkValuesUpdate();
    QCOMPARE(second->cl_oTable->cl_fCellText(3, 5), QString());
    QCOMPARE(second->cl_oTable->cl_fCellText(3, 6), QStringLiteral("0"));
    qint32 version = 0;
    QCOMPARE(readSection(p.section(), &version).at(1).operands.size(), 14);
}

void TestPidPanel::sectionOfAnotherVersionMakesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray newer;
    QDataStream(&newer, QIODevice::WriteOnly) << qint32(2) << qint16(1) << QStringLiteral("PID0");
    QTest::newRow("version 2") << newer;
    QByteArray cut;
    QDataStream(&cut, QIODevice::WriteOnly) << qint32(1) << qint16(1) << QStringLiteral("PID0") << qint16(3);
    QTest::newRow("cut short") << cut;
}

void TestPidPanel::sectionOfAnotherVersionMakesNothing()
{
    QFETCH(QByteArray, bytes);
    Project p;
    QDataStream in(bytes);
    QVERIFY(!p.panel->cl_fLoad(in));
    if (bytes.at(3) == 2) {
        QCOMPARE(p.panel->cl_fPIDCount(), 0);
        QVERIFY(!p.panel->cl_vLoadedAny);
    }
}

void TestPidPanel::addAfterLoadSkipsTakenNumbers()
{
    Project p;
    for (int i = 0; i < 3; ++i)
        p.panel->cl_fAddPIDTab(true);
    p.panel->cl_fTab(0)->on_pushButton_clicked();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QByteArray saved = p.section(); // blocks with the operands of 1 and 2

    QScopedPointer<_cl_pid_main_widget> reopened(new _cl_pid_main_widget(p.manager.data()));
    QDataStream in(saved);
    QVERIFY(reopened->cl_fLoad(in));
    // Loaded as 0 and 1; a new block must not get the operands of the block
    // saved as number 1, nor of 2.
    _cl_wPIDTab *added = reopened->cl_fAddPIDTab(true);
    QCOMPARE(added->cl_vPIDNo, 3);
    QCOMPARE(added->cl_oRowOperand.value(6)->cl_vName, QStringLiteral("pid_ki3"));
    QSet<_cl_operandDataDeger *> shared;
    for (int i = 0; i < 2; ++i)
        for (_cl_operandDataDeger *operand : reopened->cl_fTab(i)->cl_oRowOperand)
            shared.insert(operand);
    for (_cl_operandDataDeger *operand : added->cl_oRowOperand)
        QVERIFY(!shared.contains(operand));
}

void TestPidPanel::processValueName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("configuration");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("bound");
    QTest::addColumn<bool>("oldKept");
    // The old name is "pid_ProsesDeger0"; "Giris" is an operand of the configuration.
    QTest::newRow("not a name") << "3abc" << QStringList() << false << "pid_ProsesDeger0" << true;
    QTest::newRow("one character") << "x" << QStringList() << false << "pid_ProsesDeger0" << true;
    QTest::newRow("a keyword") << "int" << QStringList() << false << "pid_ProsesDeger0" << true;
    QTest::newRow("new name renames") << "Sicaklik" << QStringList() << true << "Sicaklik" << false;
    QTest::newRow("configuration input rebinds")
        << "Giris" << QStringList{"Giris"} << true << "Giris" << false;
    // Bound to the configuration, the row makes no operand of a new name.
    QTest::newRow("old one belongs to the configuration")
        << "Sicaklik" << QStringList{"pid_ProsesDeger0"} << false << "pid_ProsesDeger0" << true;
    QTest::newRow("another operand's name")
        << "Baska" << QStringList() << false << "pid_ProsesDeger0" << true;
}

void TestPidPanel::processValueName()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, configuration);
    QFETCH(bool, accepted);
    QFETCH(QString, bound);
    QFETCH(bool, oldKept);
    Project p;
    p.configuration = configuration;
    p.manager->cl_fGetOrCreateOperand(QStringLiteral("Giris"))->cl_vDataType = QStringLiteral("Integer");
    p.manager->cl_fGetOrCreateOperand(QStringLiteral("Baska"));
    _cl_wPIDTab *tab = p.panel->cl_fAddPIDTab(true);
    QSignalSpy renames(p.manager.data(), &_cl_operandManager::cl_sOperandAdDegisecek);

    QCOMPARE(edit(tab, 1, 1, typed), accepted);
    QCOMPARE(tab->cl_oRowOperand.value(1)->cl_vName, bound);
    QCOMPARE(p.operand(QStringLiteral("pid_ProsesDeger0")) != nullptr, oldKept);
    QCOMPARE(renames.count(), typed == QLatin1String("Sicaklik") && !oldKept ? 1 : 0);
    // The other rows keep the block's own operands.
    QVERIFY(!edit(tab, 1, 6, QStringLiteral("Katsayi")));
    QCOMPARE(tab->cl_oRowOperand.value(6)->cl_vName, QStringLiteral("pid_ki0"));
    QVERIFY(!p.operand(QStringLiteral("Katsayi")));
}

void TestPidPanel::powerOnEdits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");
    QTest::newRow("cycle time padded") << 8 << "       250" << true << "250";
    QTest::newRow("out of range arrives empty") << 8 << "" << false << "1000";
    QTest::newRow("direction") << 9 << "Soğutma" << true << "Soğutma";
    // Every build starts the save flag with 1: it stays so.
    QTest::newRow("save flag") << 14 << "0" << false << "1";
    QTest::newRow("heading row has no entry") << 0 << "5" << true << "";
}

void TestPidPanel::powerOnEdits()
{
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    Project p;
    _cl_wPIDTab *tab = p.panel->cl_fAddPIDTab(true);
    QCOMPARE(edit(tab, 2, row, value), accepted);
    QCOMPARE(tab->cl_oRowPowerOn.value(row), stored);
}

void TestPidPanel::gainsKeepTheirFractions_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("kP") << 5 << "2.5"
                        << "2.5";
    QTest::newRow("ki, typed with a comma") << 6 << "0,1"
                                            << "0.1";
    QTest::newRow("kd") << 7 << "0.5"
                        << "0.5";
    QTest::newRow("kP to four places") << 5 << "1.25"
                                       << "1.25";
    QTest::newRow("cycle time stays whole") << 8 << "250"
                                            << "250";
}

// The power-on values of the gains keep what the user typed: the column
// shows it and the build writes it, rounded to nothing.
void TestPidPanel::gainsKeepTheirFractions()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Project p;
    _cl_wPIDTab *tab = addShownBlock(p);
    QVERIFY(tab);
    QVERIFY(typeIntoCell(tab, row, 2, typed));
    QCOMPARE(shown(tab, row, 2), kept);
    QCOMPARE(tab->cl_oRowOperand.value(row)->cl_vPowerOnValue, kept);
    QCOMPARE(p.panel->cl_fPIDParamText(0, row), kept);
    // Typing ended the gain's retention: the controller starts from it.
    QVERIFY(!tab->cl_oRowOperand.value(row)->cl_vRetentive);
}

// A Real of the configuration is no process value (the controller's block
// reads its measurement as a whole number): the row keeps its own. The
// gains, which are Real, take a fraction in the live column.
void TestPidPanel::realProcessValueTakesFractionsOnline()
{
    Project p;
    _cl_wPIDTab *tab = addShownBlock(p);
    QVERIFY(tab);
    _cl_operandDataDeger *sensor = p.manager->cl_fGetOrCreateOperand(QStringLiteral("Sicaklik"));
    sensor->cl_vDataType = QStringLiteral("Real");
    p.configuration = QStringList{QStringLiteral("Sicaklik")};
    QVERIFY(!edit(tab, 1, 1, QStringLiteral("Sicaklik")));
    QCOMPARE(tab->cl_oRowOperand.value(1)->cl_vName, QStringLiteral("pid_ProsesDeger0"));
    emit p.manager->cl_fOnlineSimulasyonSet(true);
    _cl_operandDataDeger *gain = tab->cl_oRowOperand.value(5);
    QVERIFY(typeIntoCell(tab, 5, 3, QStringLiteral("12.5")));
    QVERIFY(gain->cl_vWritePending);
    QCOMPARE(gain->cl_vWriteValue.toDouble(), 12.5);
    // An Integer parameter stays whole.
    _cl_operandDataDeger *set = tab->cl_oRowOperand.value(2);
    QVERIFY(typeIntoCell(tab, 2, 3, QStringLiteral("60")));
    QCOMPARE(set->cl_vWriteValue, QStringLiteral("60"));
}

// Before any link the "Link" column has no value to show, in any row.
void TestPidPanel::liveColumnIsEmptyBeforeAnyLink()
{
    Project p;
    _cl_wPIDTab *tab = addShownBlock(p);
    QVERIFY(tab);
    for (int row = 1; row < _cl_wPIDTab::cl_eRowCount; ++row)
        QVERIFY2(shown(tab, row, 3).isEmpty(),
                 qPrintable(QStringLiteral("row %1 shows %2").arg(row).arg(shown(tab, row, 3))));
    // On the link the rows show what the controller holds, a 0 included.
    emit p.manager->cl_fOnlineSimulasyonSet(true);
    for (_cl_operandDataDeger *operand : tab->cl_oRowOperand)
        operand->cl_vLiveValue = QStringLiteral("0");
    emit p.manager->cl_fLinkValuesUpdate();
    QCOMPARE(shown(tab, 1, 3), QStringLiteral("0"));
    QCOMPARE(shown(tab, 12, 3), QStringLiteral("0"));
}

void TestPidPanel::liveEdits_data()
{
    QTest::addColumn<bool>("linkOn");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written"); // empty: nothing is sent
    QTest::addColumn<bool>("saveTriggered");
    // The cells give numbers in their own format; what is written is the
    // number as the one rule for typed values has it.
    QTest::newRow("link off") << false << 6 << "0.5000"
                              << "" << false;
    QTest::newRow("ki") << true << 6 << "0.5000"
                        << "0.5" << true;
    QTest::newRow("kP") << true << 5 << "12.0000"
                        << "12" << true;
    QTest::newRow("cycle time") << true << 8 << "       500"
                                << "500" << true;
    QTest::newRow("set value") << true << 2 << "        60"
                               << "60" << false;
    QTest::newRow("empty (no number)") << true << 6 << ""
                                       << "" << false;
    QTest::newRow("not a number") << true << 6 << "abc"
                                  << "" << false;
    QTest::newRow("ki above 1000") << true << 6 << "1500"
                                   << "" << false;
    QTest::newRow("negative set value") << true << 2 << "-5"
                                        << "" << false;
    QTest::newRow("set value beyond the column") << true << 2 << "100001"
                                                 << "" << false;
    QTest::newRow("fraction into an Integer") << true << 8 << "2.5"
                                              << "" << false;
    QTest::newRow("active on") << true << 4 << "1"
                               << "1" << false;
    QTest::newRow("active 2") << true << 4 << "2"
                              << "" << false;
    QTest::newRow("infinite") << true << 6 << "inf"
                              << "" << false;
}

void TestPidPanel::liveEdits()
{
    QFETCH(bool, linkOn);
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(QString, written);
    QFETCH(bool, saveTriggered);
    const bool sent = !written.isEmpty();
    Project p;
    _cl_wPIDTab *tab = p.panel->cl_fAddPIDTab(true);
    emit p.manager->cl_fOnlineSimulasyonSet(linkOn);
    _cl_operandDataDeger *operand = tab->cl_oRowOperand.value(row);
    _cl_operandDataDeger *save = tab->cl_oRowOperand.value(14);

    // The cell never takes the typed text: it shows the value once the
    // controller holds it and the link reads it back.
    QVERIFY(!edit(tab, 3, row, value));
    QCOMPARE(operand->cl_vWriteRequest, sent);
    QCOMPARE(operand->cl_vWritePending, sent);
    QCOMPARE(operand->cl_vWriteValue, written);
    QCOMPARE(save->cl_vWriteRequest, saveTriggered);
    QCOMPARE(save->cl_vWritePending, saveTriggered);
    // Saving is triggered by a 1, whatever the value was.
    QCOMPARE(save->cl_vWriteValue, saveTriggered ? QStringLiteral("1") : QString());
}

void TestPidPanel::aTypedLiveValueIsWrittenByTheOneRule_data()
{
    // The set value is an Integer row of 0 to 100000, kP a Real row of 0 to
    // 1000: a value beyond the row's range is written nowhere.
    test::addTypedValueColumns();
    test::addTypedValueRowsOf({QStringLiteral("Integer")}, 0, 100000);
    test::addTypedValueRowsOf({QStringLiteral("Real")}, 0, 1000);
}

// A value typed into the "Link" column is written by the one rule for typed
// values, the same in every place, within the row's own range; what is not
// written says why beside the cell, which goes on showing what the
// controller holds.
void TestPidPanel::aTypedLiveValueIsWrittenByTheOneRule()
{
    QFETCH(QString, type);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Project p;
    _cl_wPIDTab *tab = addShownBlock(p);
    QVERIFY(tab);
    const int row = type == QLatin1String("Integer") ? 2 : 5;
    _cl_operandDataDeger *target = tab->cl_oRowOperand.value(row);
    QCOMPARE(target->cl_vDataType, type);
    emit p.manager->cl_fOnlineSimulasyonSet(true);
    target->cl_vLiveValue = QStringLiteral("7");
    emit p.manager->cl_fLinkValuesUpdate();
    _cl_refusalNote::cl_fHide(tab->cl_oTable->cl_oView->viewport());

    QVERIFY(typeIntoCell(tab, row, 3, typed));
    QCOMPARE(target->cl_vWriteRequest ? target->cl_vWriteValue : QString(), stored);
    QCOMPARE(shown(tab, row, 3), QStringLiteral("7"));
    if (stored.isEmpty())
        QTRY_VERIFY(!_cl_refusalNote::cl_fShown(tab).isEmpty());
    else
        QCOMPARE(_cl_refusalNote::cl_fShown(tab), QString());
}

void TestPidPanel::anIntegerCellTakesNoFraction_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("a fraction") << "2.5";
    QTest::newRow("an exponent") << "1e3";
    QTest::newRow("a smaller exponent") << "5e2";
}

// An Integer row's cells take only what the one rule for typed values takes
// as a whole number: a fraction is not rounded into a value nobody typed,
// and "1e3" is not read as 1000. Each is refused in the power-on and in the
// "Link" cell ("Çevrim süresi", "Set değeri"), saying why in the same words
// as every other place that takes a typed value.
void TestPidPanel::anIntegerCellTakesNoFraction()
{
    QFETCH(QString, typed);
    const QString reason = QStringLiteral("Integer tipine yalnız tam sayı yazılabilir!");
    Project p;
    _cl_wPIDTab *tab = addShownBlock(p);
    QVERIFY(tab);
    _cl_operandDataDeger *cycle = tab->cl_oRowOperand.value(8);
    QVERIFY(typeIntoCell(tab, 8, 2, typed));
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(tab), reason);
    QCOMPARE(cycle->cl_vPowerOnValue, QStringLiteral("1000"));
    QCOMPARE(shown(tab, 8, 2).trimmed(), QStringLiteral("1000"));
    QVERIFY(typeIntoCell(tab, 8, 2, QStringLiteral("250")));
    QCOMPARE(cycle->cl_vPowerOnValue, QStringLiteral("250"));

    emit p.manager->cl_fOnlineSimulasyonSet(true);
    _cl_operandDataDeger *set = tab->cl_oRowOperand.value(2);
    _cl_refusalNote::cl_fHide(tab->cl_oTable->cl_oView->viewport());
    QVERIFY(typeIntoCell(tab, 2, 3, typed));
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(tab), reason);
    QVERIFY(!set->cl_vWriteRequest);
    QVERIFY(typeIntoCell(tab, 2, 3, QStringLiteral("3")));
    QCOMPARE(set->cl_vWriteValue, QStringLiteral("3"));
    QVERIFY(set->cl_vWriteRequest);
}

void TestPidPanel::aRefusedPowerOnStaysInItsCell_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a leading zero") << "0250"
                                    << "sayıyı baştaki sıfırlar olmadan yazınız: 0250 değil 250";
    QTest::newRow("hexadecimal written wrong")
        << "0x1G"
        << "0x1G onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız";
    QTest::newRow("an exponent without digits") << "1e"
                                                << "sayının üssü eksik: 1e değil 1e3 gibi yazınız";
}

// A power-on value typed into the cycle time's cell (an Integer) that no
// door takes is refused under the cell in the words every door uses; the
// cell opens again with what was typed and the operand keeps its value. A
// hexadecimal number is taken as the one it names.
void TestPidPanel::aRefusedPowerOnStaysInItsCell()
{
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    Project p;
    _cl_wPIDTab *tab = addShownBlock(p);
    QVERIFY(tab);
    _cl_operandDataDeger *cycle = tab->cl_oRowOperand.value(8);
    _cl_lmd_tableview *view = tab->cl_oTable->cl_oView;
    const QModelIndex cell = view->model()->index(8, 2);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    if (!QTest::qWaitFor([view, cell] { return view->indexWidget(cell) != nullptr; },
                         QApplication::doubleClickInterval() * 4))
        view->edit(cell);
    auto *entry = qobject_cast<QLineEdit *>(view->indexWidget(cell));
    QVERIFY(entry);
    entry->selectAll();
    QTest::keyClicks(entry, typed);
    QTest::keyClick(entry, Qt::Key_Return);
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(tab), reason);
    QCOMPARE(cycle->cl_vPowerOnValue, QStringLiteral("1000"));
    QCOMPARE(shown(tab, 8, 2).trimmed(), QStringLiteral("1000"));
    // What was typed stands in the cell's editor again, to be mended.
    QTRY_VERIFY(view->indexWidget(cell) && view->indexWidget(cell) != entry);
    entry = qobject_cast<QLineEdit *>(view->indexWidget(cell));
    QVERIFY(entry);
    QCOMPARE(entry->text(), typed);

    entry->selectAll();
    QTest::keyClicks(entry, QStringLiteral("0x100"));
    QTest::keyClick(entry, Qt::Key_Return);
    QTRY_VERIFY(!view->indexWidget(cell));
    QCOMPARE(cycle->cl_vPowerOnValue, QStringLiteral("256"));
    QCOMPARE(shown(tab, 8, 2).trimmed(), QStringLiteral("256"));
}

void TestPidPanel::aStoredPowerOnIsHeldToItsCell_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("refused");
    QTest::newRow("a cycle time beyond its cell") << int(_cl_wPIDTab::cl_eCycle) << "5000" << false << true;
    QTest::newRow("an autotune state of 2") << int(_cl_wPIDTab::cl_eAutotuneState) << "2" << false << true;
    QTest::newRow("a gain that is no number") << int(_cl_wPIDTab::cl_eKp) << "abc" << false << true;
    QTest::newRow("a safety output in its range")
        << int(_cl_wPIDTab::cl_eSafety) << "-5000" << false << false;
    // An earlier version's leading zeros are read as the number shown (the
    // build notes it); a kept parameter's value is never written.
    QTest::newRow("a cycle time with leading zeros")
        << int(_cl_wPIDTab::cl_eCycle) << "0250" << false << false;
    QTest::newRow("a kept cycle time beyond its cell")
        << int(_cl_wPIDTab::cl_eCycle) << "5000" << true << false;
}

// A power-on value as a project file brings it is held to the rule its cell
// refuses by: the page names the refused cell with the reason the cell
// itself gives when the same text is typed into it, and the value stays as
// stored for the user to mend.
void TestPidPanel::aStoredPowerOnIsHeldToItsCell()
{
    QFETCH(int, key);
    QFETCH(QString, stored);
    QFETCH(bool, kept);
    QFETCH(bool, refused);
    Project p;
    _cl_wPIDTab *tab = addShownBlock(p);
    QVERIFY(tab);
    _cl_operandDataDeger *operand = tab->cl_oRowOperand.value(key);
    QVERIFY(operand);
    operand->cl_vRetentive = kept;
    operand->cl_vPowerOnValue = stored;
    const QStringList refusals = p.panel->cl_fStoredCellRefusals();
    if (!refused) {
        QCOMPARE(refusals, QStringList());
        return;
    }
    // The same text typed into the cell, as the user would.
    QVERIFY(typeIntoCell(tab, key, _cl_wPIDTab::cl_eColPowerOn, stored));
    QTRY_VERIFY(!_cl_refusalNote::cl_fShown(tab).isEmpty());
    const QString reason = _cl_refusalNote::cl_fShown(tab);
    QCOMPARE(refusals, QStringList{QStringLiteral("PID0, \"%1\" satırı, \"%2\" sütunu: %3 \"%4\"")
                                       .arg(shown(tab, key, 0),
                                            shown(tab, _cl_wPIDTab::cl_eHeading, _cl_wPIDTab::cl_eColPowerOn),
                                            reason, stored)});
    QCOMPARE(operand->cl_vPowerOnValue, stored);
}

// The process value's list offers the operands of the configuration, which
// the cell takes; a Real of the project typed in is refused with the reason
// and keeps its type.
void TestPidPanel::theProcessValueListOffersWhatTheCellTakes()
{
    Project p;
    _cl_operandDataDeger *sensor = p.manager->cl_fGetOrCreateOperand(QStringLiteral("Giris"));
    sensor->cl_vDataType = QStringLiteral("Integer");
    sensor->cl_vFixed = true;
    _cl_operandDataDeger *tank = p.manager->cl_fGetOrCreateOperand(QStringLiteral("TankTemp"));
    tank->cl_vDataType = QStringLiteral("Real");
    p.configuration = QStringList{QStringLiteral("Giris")};
    _cl_wPIDTab *tab = addShownBlock(p);
    QVERIFY(tab);

    // The list the cell opens with.
    _cl_lmd_tableview *view = tab->cl_oTable->cl_oView;
    const QModelIndex process = view->model()->index(1, 1);
    const auto openCell = [view, process] {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(process).center());
        // A click on the current cell opens it once no double-click can
        // follow; the bound only keeps a cell that never opens from hanging.
        if (!QTest::qWaitFor([view, process] { return view->indexWidget(process) != nullptr; }, 30000))
            return static_cast<QComboBox *>(nullptr);
        return qobject_cast<QComboBox *>(view->indexWidget(process));
    };
    auto *combo = openCell();
    QVERIFY(combo);
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i)
        offered << combo->itemText(i);
    QVERIFY2(offered.contains(QStringLiteral("Giris")), qPrintable(offered.join(' ')));
    QVERIFY2(!offered.contains(QStringLiteral("TankTemp")), qPrintable(offered.join(' ')));

    // Typed over, the project's Real is refused and says why.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("TankTemp"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QTRY_VERIFY(!view->indexWidget(process));
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(tab),
                 QStringLiteral("TankTemp projede tanımlı bir operand; proses değeri donanım "
                                "konfigürasyonunun bir operandı ya da yeni bir ad olabilir."));
    QCOMPARE(tab->cl_oRowOperand.value(1)->cl_vName, QStringLiteral("pid_ProsesDeger0"));
    QCOMPARE(shown(tab, 1, 1), QStringLiteral("pid_ProsesDeger0"));
    QCOMPARE(tank->cl_vDataType, QStringLiteral("Real"));

    // What the list offers is taken.
    combo = openCell();
    QVERIFY(combo);
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("Giris"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QTRY_VERIFY(!view->indexWidget(process));
    QCOMPARE(tab->cl_oRowOperand.value(1), sensor);
    QCOMPARE(shown(tab, 1, 1), QStringLiteral("Giris"));

    // The configuration's operand starts with the value the configuration
    // gives it: a power-on value typed in its row is refused with the reason,
    // and what was typed stays in the cell to be mended or left.
    const QString before = sensor->cl_vPowerOnValue;
    const QModelIndex powerOn = view->model()->index(1, 2);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(powerOn).center());
    if (!QTest::qWaitFor([view, powerOn] { return view->indexWidget(powerOn) != nullptr; },
                         QApplication::doubleClickInterval() * 4))
        view->edit(powerOn);
    auto *entry = qobject_cast<QLineEdit *>(view->indexWidget(powerOn));
    QVERIFY(entry);
    entry->selectAll();
    QTest::keyClicks(entry, QStringLiteral("55"));
    QTest::keyClick(entry, Qt::Key_Return);
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(tab),
                 QStringLiteral("Giris donanım konfigürasyonunun bir operandı; açılış değerini konfigürasyon "
                                "verir."));
    QCOMPARE(sensor->cl_vPowerOnValue, before);
    QTRY_VERIFY(view->indexWidget(powerOn) && view->indexWidget(powerOn) != entry);
    entry = qobject_cast<QLineEdit *>(view->indexWidget(powerOn));
    QVERIFY(entry);
    QCOMPARE(entry->text().trimmed(), QStringLiteral("55"));
}

// The process value bound to an operand of the configuration; the user
// double-clicks the cell, Ctrl+A, types the name of the block's kP and
// presses Return twice. Ctrl+A selects the field's text, with the cell's list
// open or not, and the name typed is refused under the cell: the loop keeps
// its process value and the project gets no new operand. A name nobody
// declared is refused the same way.
void TestPidPanel::aSlipInTheProcessValueCellMakesNoOperand()
{
    Project p;
    _cl_operandDataDeger *sensor = p.manager->cl_fGetOrCreateOperand(QStringLiteral("Exp01_Sen0_Val_01"));
    sensor->cl_vDataType = QStringLiteral("Integer");
    sensor->cl_vFixed = true;
    p.configuration = QStringList{QStringLiteral("Exp01_Sen0_Val_01")};
    _cl_wPIDTab *tab = addShownBlock(p);
    QVERIFY(tab);
    QApplication::setActiveWindow(p.panel.data());
    _cl_lmd_tableview *view = tab->cl_oTable->cl_oView;
    const QModelIndex process = view->model()->index(1, 1);
    const QPoint at = view->visualRect(process).center();

    // The sensor taken from the list the cell opens with.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(qobject_cast<QComboBox *>(view->indexWidget(process)));
    auto *combo = qobject_cast<QComboBox *>(view->indexWidget(process));
    QTRY_VERIFY(combo->view()->isVisible());
    QVERIFY(pickWithKeys(combo, QStringLiteral("Exp01_Sen0_Val_01")));
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentText(), QStringLiteral("Exp01_Sen0_Val_01"));
    QTest::keyClick(test::keyTarget(), Qt::Key_Return);
    QTRY_VERIFY(!view->indexWidget(process));
    QCOMPARE(tab->cl_oRowOperand.value(1), sensor);
    QCOMPARE(shown(tab, 1, 1), QStringLiteral("Exp01_Sen0_Val_01"));
    QCOMPARE(view->currentIndex(), process);
    const int operands = p.manager->cl_fCompleterOperands().size();

    for (const QString &typed : {QStringLiteral("pid_kp0"), QStringLiteral("Sicaklik")}) {
        // A double-click on the current cell: the second click opens it. Its
        // list opens once the button is up, not under the held button.
        test::doubleClickHolding(view->viewport(), at);
        QTRY_VERIFY(qobject_cast<QComboBox *>(view->indexWidget(process)));
        combo = qobject_cast<QComboBox *>(view->indexWidget(process));
        QCoreApplication::processEvents();
        QVERIFY(!combo->view()->isVisible());
        test::releaseHeld(view->viewport(), at);
        QVERIFY(test::listOpen(combo));
        QCOMPARE(combo->currentText(), QStringLiteral("Exp01_Sen0_Val_01"));

        QTest::keyClick(test::keyTarget(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(combo->lineEdit()->selectedText(), QStringLiteral("Exp01_Sen0_Val_01"));
        QVERIFY(!combo->view()->isVisible());
        QTest::keyClicks(test::keyTarget(), typed);
        QCOMPARE(combo->currentText(), typed);
        QTest::keyClick(test::keyTarget(), Qt::Key_Return);
        const QString note =
            typed == QLatin1String("pid_kp0")
                ? QStringLiteral(
                      "pid_kp0 projede tanımlı bir operand; proses değeri donanım konfigürasyonunun bir "
                      "operandı ya da bloğun kendi operandı pid_ProsesDeger0 olabilir.")
                : QStringLiteral(
                      "\"Sicaklik\" adında tanımlı bir operand yok; proses değeri donanım "
                      "konfigürasyonunun bir operandı ya da bloğun kendi operandı pid_ProsesDeger0 "
                      "olabilir.");
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(tab), note);
        // What was typed stands in the cell again to be mended; Return once
        // more is refused the same way.
        QTRY_VERIFY(view->indexWidget(process) && view->indexWidget(process) != combo);
        combo = qobject_cast<QComboBox *>(view->indexWidget(process));
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), typed);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(combo));
        QTest::keyClick(test::keyTarget(), Qt::Key_Return);
        QTRY_VERIFY(view->indexWidget(process) && view->indexWidget(process) != combo);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(tab), note);

        QCOMPARE(tab->cl_oRowOperand.value(1), sensor);
        QCOMPARE(shown(tab, 1, 1), QStringLiteral("Exp01_Sen0_Val_01"));
        QCOMPARE(p.operand(QStringLiteral("pid_kp0"))->cl_vDataType, QStringLiteral("Real"));
        QVERIFY(!p.operand(QStringLiteral("Exp01_Sen0_Val_01") + typed));
        QVERIFY(!p.operand(QStringLiteral("Sicaklik")));
        QCOMPARE(p.manager->cl_fCompleterOperands().size(), operands);
        // Escape leaves the cell as it was.
        QTest::keyClick(test::keyTarget(), Qt::Key_Escape);
        QTRY_VERIFY(!view->indexWidget(process));
    }

    // The block's own process value, by its name, is what the row takes
    // besides the configuration's operands.
    QTest::keyClick(view, Qt::Key_F2);
    QTRY_VERIFY(qobject_cast<QComboBox *>(view->indexWidget(process)));
    combo = qobject_cast<QComboBox *>(view->indexWidget(process));
    QTest::keyClick(test::keyTarget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(test::keyTarget(), QStringLiteral("pid_ProsesDeger0"));
    QTest::keyClick(test::keyTarget(), Qt::Key_Return);
    QTRY_VERIFY(!view->indexWidget(process));
    QCOMPARE(tab->cl_oRowOperand.value(1)->cl_vName, QStringLiteral("pid_ProsesDeger0"));
    QCOMPARE(tab->cl_oRowOperand.value(1)->cl_vDataType, QStringLiteral("Integer"));
    QVERIFY(p.operand(QStringLiteral("Exp01_Sen0_Val_01")));
}

// The controller's block reads its process value as a signed 32-bit number:
// an input bit would be read as four bytes of which one is the input, a Real
// as its bit pattern. The cell's list offers only the configuration's
// operands of the row's type: the user opens it with a double-click, walks
// down it and takes what it offers; a name of another type typed is refused
// under the cell, and the block keeps its process value.
void TestPidPanel::aProcessValueOfAnotherTypeIsRefusedAtTheCell_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("type");
    QTest::newRow("an input bit") << "CPU_IP1"
                                  << "Bit";
    QTest::newRow("a word of inputs") << "Exp01_DI_Word"
                                      << "Word";
    QTest::newRow("a real") << "Exp02_Flow_Val"
                            << "Real";
    QTest::newRow("a double word") << "CPU_HSC0"
                                   << "Double word";
}

void TestPidPanel::aProcessValueOfAnotherTypeIsRefusedAtTheCell()
{
    QFETCH(QString, typed);
    QFETCH(QString, type);
    Project p;
    const auto fixed = [&p](const QString &name, const QString &dataType) {
        _cl_operandDataDeger *operand = p.manager->cl_fGetOrCreateOperand(name);
        operand->cl_vDataType = dataType;
        operand->cl_vFixed = true;
        p.configuration << name;
        return operand;
    };
    fixed(QStringLiteral("CPU_IP0"), QStringLiteral("Bit"));
    _cl_operandDataDeger *sensor = fixed(QStringLiteral("CPU_AI0_Val"), QStringLiteral("Integer"));
    if (typed != QLatin1String("CPU_IP0"))
        fixed(typed, type);
    _cl_wPIDTab *tab = addShownBlock(p);
    QVERIFY(tab);
    QApplication::setActiveWindow(p.panel.data());
    _cl_lmd_tableview *view = tab->cl_oTable->cl_oView;
    const QModelIndex process = view->model()->index(1, 1);
    const QPoint at = view->visualRect(process).center();
    _cl_operandDataDeger *own = tab->cl_oRowOperand.value(1);
    QCOMPARE(own->cl_vName, QStringLiteral("pid_ProsesDeger0"));

    // The cell opened with its list, Down, Down, Return, Return: the list
    // holds the sensor only, and that is what the row takes.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(qobject_cast<QComboBox *>(view->indexWidget(process)));
    auto *combo = qobject_cast<QComboBox *>(view->indexWidget(process));
    QVERIFY(test::listOpen(combo));
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i)
        offered << combo->itemText(i);
    QCOMPARE(offered, QStringList{QStringLiteral("CPU_AI0_Val")});
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) {
        QVERIFY(test::keyTarget());
        QTest::keyClick(test::keyTarget(), key);
    }
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentText(), QStringLiteral("CPU_AI0_Val"));
    QTRY_VERIFY(test::keyTarget());
    QTest::keyClick(test::keyTarget(), Qt::Key_Return);
    QTRY_VERIFY(!view->indexWidget(process));
    QCOMPARE(tab->cl_oRowOperand.value(1), sensor);
    QCOMPARE(shown(tab, 1, 1), QStringLiteral("CPU_AI0_Val"));

    // The name of another type typed over it: refused where it was typed.
    QTest::keyClick(view, Qt::Key_F2);
    QTRY_VERIFY(qobject_cast<QComboBox *>(view->indexWidget(process)));
    combo = qobject_cast<QComboBox *>(view->indexWidget(process));
    QTRY_VERIFY(test::keyTarget());
    QTest::keyClick(test::keyTarget(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(test::keyTarget());
    QTest::keyClicks(test::keyTarget(), typed);
    QCOMPARE(combo->currentText(), typed);
    QVERIFY(test::keyTarget());
    QTest::keyClick(test::keyTarget(), Qt::Key_Return);
    QTRY_COMPARE(
        _cl_refusalNote::cl_fShown(tab),
        QStringLiteral("%1 %2 tipinde; burası yalnızca Integer tipinde bir operand alır.").arg(typed, type));
    QCOMPARE(tab->cl_oRowOperand.value(1), sensor);
    QCOMPARE(p.operand(typed)->cl_vDataType, type);
    // The row keeps the sensor.
    QCOMPARE(shown(tab, 1, 1), QStringLiteral("CPU_AI0_Val"));
    QVERIFY(tab->cl_fStoredCellRefusals().isEmpty());
}

// A project saved before the rule (or made elsewhere) binds an operand of
// another type to a row: the page names the block, the row and the column
// with the reason, which the build gives as its finding.
void TestPidPanel::aStoredOperandOfAnotherTypeIsNamedForTheBuild_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("types");
    QTest::newRow("process value, an input bit") << 1 << "CPU_IP1"
                                                 << "Bit"
                                                 << "Proses değeri"
                                                 << "Integer";
    QTest::newRow("process value, a real") << 1 << "Exp02_Flow_Val"
                                           << "Real"
                                           << "Proses değeri"
                                           << "Integer";
    QTest::newRow("output, a word") << 3 << "pid_Cikis0"
                                    << "Word"
                                    << "PID Çıkışı"
                                    << "Integer";
    QTest::newRow("kP, an integer") << 5 << "pid_kp0"
                                    << "Integer"
                                    << "kP"
                                    << "Real";
    QTest::newRow("active, an integer") << 4 << "pid_AktifPasif0"
                                        << "Integer"
                                        << "Aktif/Pasif"
                                        << "Bit";
}

void TestPidPanel::aStoredOperandOfAnotherTypeIsNamedForTheBuild()
{
    QFETCH(int, key);
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, row);
    QFETCH(QString, types);
    Project p;
    p.panel->cl_fAddPIDTab(true);
    QVERIFY(p.panel->cl_fStoredCellRefusals().isEmpty());
    _cl_operandDataDeger *operand = p.manager->cl_fGetOrCreateOperand(name);
    operand->cl_vDataType = type;
    operand->cl_vFixed = true;
    if (key == 1)
        p.configuration << name;
    // The section as such a project file carries it.
    qint32 version = 0;
    QList<Block> blocks = readSection(p.section(), &version);
    QCOMPARE(blocks.size(), 1);
    for (auto &bound : blocks[0].operands)
        if (bound.first == key)
            bound.second = name;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << version << qint16(1) << blocks[0].name << qint16(blocks[0].operands.size());
        for (const auto &bound : blocks[0].operands)
            out << qint16(bound.first) << bound.second;
        out << qint16(blocks[0].powerOn.size());
        for (const auto &value : blocks[0].powerOn)
            out << qint16(value.first) << value.second;
    }
    // Opened again over the same operands.
    QScopedPointer<_cl_pid_main_widget> panel(new _cl_pid_main_widget(p.manager.data()));
    QDataStream in(bytes);
    QVERIFY(panel->cl_fLoad(in));
    QCOMPARE(panel->cl_fTab(0)->cl_oRowOperand.value(key)->cl_vName, name);
    QCOMPARE(panel->cl_fStoredCellRefusals(),
             QStringList{QStringLiteral("PID0, \"%1\" satırı, \"Operand\" sütunu: %2 %3 tipinde; burası "
                                        "yalnızca %4 tipinde bir operand alır.")
                             .arg(row, name, type, types)});
}

// The operand cells of the other rows show the block's own operands, which
// the controller's PID block reads by their places: a name typed there is
// refused under the cell instead of changing only what the cell shows.
void TestPidPanel::theOtherOperandCellsKeepTheBlocksOperands()
{
    Project p;
    _cl_wPIDTab *tab = addShownBlock(p);
    QVERIFY(tab);
    QApplication::setActiveWindow(p.panel.data());
    _cl_lmd_tableview *view = tab->cl_oTable->cl_oView;
    const QModelIndex kp = view->model()->index(5, 1);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(kp).center());
    QTRY_VERIFY(qobject_cast<QLineEdit *>(view->indexWidget(kp)));
    auto *line = qobject_cast<QLineEdit *>(view->indexWidget(kp));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(line));
    QTest::keyClick(test::keyTarget(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(line->selectedText(), QStringLiteral("pid_kp0"));
    QTest::keyClicks(test::keyTarget(), QStringLiteral("Kazanc"));
    QTest::keyClick(test::keyTarget(), Qt::Key_Return);
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(tab),
                 QStringLiteral("pid_kp0 PID bloğunun kendi operandı; adı burada değiştirilemez."));
    QCOMPARE(shown(tab, 5, 1), QStringLiteral("pid_kp0"));
    QCOMPARE(tab->cl_oRowOperand.value(5)->cl_vName, QStringLiteral("pid_kp0"));
    QVERIFY(!p.operand(QStringLiteral("Kazanc")));
}

void TestPidPanel::autotuneStates_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("label");
    QTest::newRow("running") << "2"
                             << "2>Aktif";
    QTest::newRow("success") << "3"
                             << "3>Bitti..Başarılı";
    QTest::newRow("limit") << "4"
                           << "4>Bitti..Proses değeri limiti aştı!";
    QTest::newRow("too slow") << "5"
                              << "5>Bitti..Sistem aşırı yavaş!";
    QTest::newRow("output") << "6"
                            << "6>Bitti..Çıkış yüzdesi yetersiz!";
    QTest::newRow("no result") << "7"
                               << "7>Bitti..Sonuç hesaplanamıyor!";
    QTest::newRow("9 is no result") << "9"
                                    << "7>Bitti..Sonuç hesaplanamıyor!";
    QTest::newRow("-1 is no result") << "-1"
                                     << "7>Bitti..Sonuç hesaplanamıyor!";
    // No number counts as 0, the state shown at the start: nothing changes.
    QTest::newRow("not read") << "?"
                              << "Autotune durumu:";
}

void TestPidPanel::autotuneStates()
{
    QFETCH(QString, state);
    QFETCH(QString, label);
    Project p;
    _cl_wPIDTab *tab = p.panel->cl_fAddPIDTab(true);
    emit p.manager->cl_fOnlineSimulasyonSet(true);
    tab->ui->checkBox_3->setChecked(true);
    tab->cl_oRowOperand.value(13)->cl_vLiveValue = state;
    emit p.manager->cl_fLinkValuesUpdate();
    QCOMPARE(tab->ui->label_3->text(), label);
    const bool running = state == QLatin1String("2");
    // Only a start requested or running keeps the box (the first update
    // after link start does not check it).
    QCOMPARE(tab->ui->checkBox_3->isChecked(), running || state == QLatin1String("?"));
    QCOMPARE(tab->cl_oTable->cl_fCellText(3, 13), state);
}

void TestPidPanel::autotuneCheckFollowsRunningState()
{
    Project p;
    _cl_wPIDTab *tab = p.panel->cl_fAddPIDTab(true);
    emit p.manager->cl_fOnlineSimulasyonSet(true);
    _cl_operandDataDeger *state = tab->cl_oRowOperand.value(13);
    state->cl_vLiveValue = QStringLiteral("2");
    emit p.manager->cl_fLinkValuesUpdate();
    QVERIFY(!tab->ui->checkBox_3->isChecked()); // first update after the start
    emit p.manager->cl_fLinkValuesUpdate();
    QVERIFY(tab->ui->checkBox_3->isChecked());
    state->cl_vLiveValue = QStringLiteral("1");
    emit p.manager->cl_fLinkValuesUpdate();
    QVERIFY(!tab->ui->checkBox_3->isChecked());
    QCOMPARE(tab->ui->label_3->text(), QStringLiteral("1>Started"));
    // Every update asks the poll for every bound operand again.
    for (_cl_operandDataDeger *operand : tab->cl_oRowOperand)
        QCOMPARE(operand->cl_vLinkRequest, quint8(1));
}

void TestPidPanel::chartGate_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("points");
    QTest::newRow("5 ms apart") << 0.005 << 1;
    QTest::newRow("20 ms apart") << 0.020 << 2;
}

void TestPidPanel::chartGate()
{
    QFETCH(double, step);
    QFETCH(int, points);
    Project p;
    _cl_wPIDTab *tab = p.panel->cl_fAddPIDTab(true);
    double now = 1.7e9;
    tab->cl_vNow = [&now] { return now; };
    tab->cl_fLogal();
    now += step;
    tab->cl_fLogal();
    QCOMPARE(tab->cl_oPlot->graph(0)->dataCount(), points);
    QCOMPARE(tab->cl_oPlot->graph(1)->dataCount(), points);
    // The time axis ends half a second after now and spans 90 seconds.
    QCOMPARE(tab->cl_oPlot->xAxis->range().upper, now + 0.5);
    QCOMPARE(tab->cl_oPlot->xAxis->range().size(), 90.0);
}

void TestPidPanel::chartRangeOutlivesClearing()
{
    Project p;
    _cl_wPIDTab *tab = p.panel->cl_fAddPIDTab(true);
    double now = 1.7e9;
    tab->cl_vNow = [&now] { return now; };
    _cl_operandDataDeger *process = tab->cl_oRowOperand.value(1);
    _cl_operandDataDeger *set = tab->cl_oRowOperand.value(2);
    const QList<QPair<QString, QString>> values{{"20", "25"}, {"30", "25"}, {"22.5", "abc"}};
    for (const auto &value : values) {
        process->cl_vLiveValue = value.first;
        set->cl_vLiveValue = value.second;
        tab->cl_fLogal();
        now += 0.02;
    }
    // "abc" plots as 0.
    QCOMPARE(tab->cl_oPlot->yAxis->range().lower, -10.0);
    QCOMPARE(tab->cl_oPlot->yAxis->range().upper, 40.0);
    QCOMPARE(tab->cl_oPlot->graph(1)->data()->at(2)->value, 0.0);

    emit p.manager->cl_fOnlineSimulasyonSet(true);
    QTest::mouseClick(tab->ui->pushButton_3, Qt::LeftButton); // "Grafik temizle"
    QCOMPARE(tab->cl_oPlot->graph(0)->dataCount(), 0);
    process->cl_vLiveValue = QStringLiteral("26");
    set->cl_vLiveValue = QStringLiteral("26");
    tab->cl_fLogal();
    QCOMPARE(tab->cl_oPlot->yAxis->range().lower, -10.0);
    QCOMPARE(tab->cl_oPlot->yAxis->range().upper, 40.0);
}

void TestPidPanel::chartDropsOldPoints()
{
    Project p;
    _cl_wPIDTab *tab = p.panel->cl_fAddPIDTab(true);
    double now = 1.7e9;
    tab->cl_vNow = [&now] { return now; };
    for (int i = 0; i < 200; ++i) {
        tab->cl_fLogal();
        now += 1.0;
    }
    // One point a second: the last 91 seconds stay.
    QCOMPARE(tab->cl_oPlot->graph(0)->dataCount(), 91);
    QCOMPARE(tab->cl_oPlot->graph(0)->data()->constBegin()->key, now - 1.0 - 90.0);
}

void TestPidPanel::linkOffEmptiesTheLiveColumn()
{
    Project p;
    p.panel->cl_fAddPIDTab(true);
    _cl_wPIDTab *tab = p.panel->cl_fAddPIDTab(true);
    tab->show();
    emit p.manager->cl_fOnlineSimulasyonSet(true);
    QVERIFY(tab->ui->checkBox_2->isEnabled());
    QVERIFY(!tab->ui->pushButton->isEnabled());
    QVERIFY(!tab->ui->lineEdit->isEnabled());
    for (_cl_operandDataDeger *operand : tab->cl_oRowOperand)
        operand->cl_vLiveValue = QStringLiteral("7");
    emit p.manager->cl_fLinkValuesUpdate();
    QTest::mouseClick(tab->ui->checkBox_2, Qt::LeftButton); // "Grafik çiz"
    QVERIFY(tab->cl_oLogTimer->isActive());
    QCOMPARE(tab->cl_oLogTimer->interval(), 0);

    // The controller stops being ready: every tab goes link-off, and no
    // row keeps a value of the controller.
    emit p.manager->cl_fPLCReadyForLink(false);
    for (int row = 0; row < 17; ++row) {
        const QString live = tab->cl_oTable->cl_fCellText(3, row);
        if (row == 0)
            QCOMPARE(live, QStringLiteral("Link"));
        else
            QCOMPARE(live, QString());
    }
    QVERIFY(!tab->cl_oLogTimer->isActive());
    QVERIFY(!tab->ui->checkBox_2->isChecked());
    QVERIFY(!tab->ui->checkBox_2->isEnabled());
    QVERIFY(!tab->ui->checkBox_3->isEnabled());
    QVERIFY(tab->ui->pushButton->isEnabled());
    QVERIFY(tab->ui->lineEdit->isEnabled());
    QVERIFY(p.panel->cl_fTab(0)->ui->pushButton->isEnabled());
}

void TestPidPanel::choicesKeptByTheirKeys_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("heating");
    QTest::addColumn<QString>("cooling");
    QTest::addColumn<QString>("proportional");
    QTest::newRow("English") << true << "Heating"
                             << "Cooling"
                             << "Proportional";
    QTest::newRow("Turkish") << false << "Isıtma"
                             << "Soğutma"
                             << "Oransal";
}

// A block added with "PID Ekle" with either language shown: its save flag
// shows ticked, as every build starts it, and a click leaves it so; a
// direction picked from its list is kept and handed to the build by its
// key; and a block an earlier version saved in the other language's words
// reads to the same choices.
void TestPidPanel::choicesKeptByTheirKeys()
{
    QFETCH(bool, english);
    QFETCH(QString, heating);
    QFETCH(QString, cooling);
    QFETCH(QString, proportional);
    std::unique_ptr<test::EnglishInstalled> catalogue;
    if (english) {
        catalogue = std::make_unique<test::EnglishInstalled>();
        QVERIFY(catalogue->isLoaded());
    }
    Project p;
    _cl_wPIDTab *tab = addShownBlock(p);
    QVERIFY(tab);
    _cl_lmd_tableview *view = tab->cl_oTable->cl_oView;
    const auto cell = [view](int row, int col) { return view->model()->index(row, col); };

    const QModelIndex save = cell(_cl_wPIDTab::cl_eSave, _cl_wPIDTab::cl_eColPowerOn);
    QCOMPARE(save.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(save).center());
    QCOMPARE(save.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(tab->cl_oRowOperand.value(_cl_wPIDTab::cl_eSave)->cl_vPowerOnValue, QStringLiteral("1"));

    // The direction picked in its list.
    const QModelIndex direction = cell(_cl_wPIDTab::cl_eDirection, _cl_wPIDTab::cl_eColPowerOn);
    QCOMPARE(direction.data().toString(), heating);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(direction).center());
    if (!view->indexWidget(direction))
        view->edit(direction);
    auto *combo = qobject_cast<QComboBox *>(view->indexWidget(direction));
    QVERIFY(combo);
    QVERIFY(pickWithKeys(combo, cooling));
    QTRY_COMPARE(direction.data().toString(), cooling);
    QCOMPARE(tab->cl_oRowOperand.value(_cl_wPIDTab::cl_eDirection)->cl_vPowerOnValue, QStringLiteral("1"));

    // The build's record and the project keep the keys.
    const auto record = p.panel->cl_fPIDBlockInfo(0);
    QCOMPARE(record->cl_vParamText[_cl_pidBlockInfo::cl_fPowerOnPosition(9)], QStringLiteral("Soğutma"));
    QCOMPARE(record->cl_vParamText[_cl_pidBlockInfo::cl_fPowerOnPosition(14)], QStringLiteral("1"));
    QCOMPARE(p.panel->cl_fPIDParamText(0, 10), QStringLiteral("On/Off"));
    qint32 version = 0;
    const QList<Block> saved = readSection(p.section(), &version);
    QCOMPARE(saved.size(), 1);
    QVERIFY(saved.first().powerOn.contains({9, QStringLiteral("Soğutma")}));
    QVERIFY(saved.first().powerOn.contains({14, QStringLiteral("1")}));

    // A block saved by an earlier version in the other language's words,
    // its save flag still as a new block had it then.
    const bool otherIsEnglish = !english;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(1) << qint16(1) << QStringLiteral("Firin") << qint16(3) << qint16(9)
            << QStringLiteral("pid_Yon7") << qint16(10) << QStringLiteral("pid_CikisTip7") << qint16(14)
            << QStringLiteral("pid_guncelle7");
        out << qint16(3) << qint16(9)
            << (otherIsEnglish ? QStringLiteral("Cooling") : QStringLiteral("Soğutma")) << qint16(10)
            << (otherIsEnglish ? QStringLiteral("Proportional") : QStringLiteral("Oransal")) << qint16(14)
            << QStringLiteral("0");
    }
    for (const char *name : {"pid_Yon7", "pid_CikisTip7", "pid_guncelle7"})
        p.manager->cl_fGetOrCreateOperand(QLatin1String(name));
    p.panel->cl_fClear();
    QDataStream in(bytes);
    QVERIFY(p.panel->cl_fLoad(in));
    _cl_wPIDTab *loaded = p.panel->cl_fTab(0);
    QVERIFY(loaded);
    QCOMPARE(p.operand(QStringLiteral("pid_Yon7"))->cl_vPowerOnValue, QStringLiteral("1"));
    QCOMPARE(p.operand(QStringLiteral("pid_CikisTip7"))->cl_vPowerOnValue, QStringLiteral("1"));
    QCOMPARE(p.operand(QStringLiteral("pid_guncelle7"))->cl_vPowerOnValue, QStringLiteral("1"));
    QCOMPARE(loaded->cl_oTable->cl_fCellText(_cl_wPIDTab::cl_eColPowerOn, 9), cooling);
    QCOMPARE(loaded->cl_oTable->cl_fCellText(_cl_wPIDTab::cl_eColPowerOn, 10), proportional);
    QCOMPARE(p.panel->cl_fPIDParamText(0, 9), QStringLiteral("Soğutma"));
    QCOMPARE(p.panel->cl_fPIDParamText(0, 10), QStringLiteral("Oransal"));
}

void TestPidPanel::deleteKeepsConfigurationOperands()
{
    Project p;
    _cl_wPIDTab *tab = p.panel->cl_fAddPIDTab(true);
    p.manager->cl_fGetOrCreateOperand(QStringLiteral("Giris"))->cl_vDataType = QStringLiteral("Integer");
    p.configuration = QStringList{QStringLiteral("Giris")};
    QVERIFY(edit(tab, 1, 1, QStringLiteral("Giris")));
    QSignalSpy asked(p.panel.data(), &_cl_pid_main_widget::cl_sOperandSilinecek);
    QSignalSpy deleted(tab, &_cl_wPIDTab::cl_sDeleteThisPIDTab);
    tab->on_pushButton_clicked();
    QCOMPARE(asked.count(), 15);
    QCOMPARE(deleted.count(), 1);
    QVERIFY(p.operand(QStringLiteral("Giris")));
    QVERIFY(!p.operand(QStringLiteral("pid_ki0")));
    QVERIFY(!p.operand(QStringLiteral("pid_ProsesDeger0")));
    QCOMPARE(p.panel->cl_fPIDCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestPidPanel::operandDeletedElsewhereIsUnbound()
{
    Project p;
    _cl_wPIDTab *tab = p.panel->cl_fAddPIDTab(true);
    p.manager->cl_fDeleteOperand(QStringLiteral("pid_kd0"));
    QVERIFY(!tab->cl_oRowOperand.contains(7));
    QVERIFY(!p.panel->cl_fPIDParamObject(0, 7));
    // The record leaves its place empty; the chart and the live update go on.
    QVERIFY(p.panel->cl_fPIDBlockInfo(0)->cl_vParamText[6].isEmpty());
    emit p.manager->cl_fLinkValuesUpdate();
    tab->cl_fLogal();
}

// The operand column shows names as text: an operand renamed in a table
// shows its new name on the page.
void TestPidPanel::operandRenamedElsewhereShowsItsNewName()
{
    Project p;
    _cl_wPIDTab *tab = p.panel->cl_fAddPIDTab(true);
    p.manager->cl_fRenameOperand(p.operand(QStringLiteral("pid_kd0")), QStringLiteral("Turev"));
    p.manager->cl_fRenameOperand(p.operand(QStringLiteral("pid_ProsesDeger0")), QStringLiteral("Sicaklik"));
    QCOMPARE(tab->cl_oTable->cl_fCellText(_cl_wPIDTab::cl_eColOperand, 7), QStringLiteral("Turev"));
    QCOMPARE(tab->cl_oTable->cl_fCellText(_cl_wPIDTab::cl_eColOperand, 1), QStringLiteral("Sicaklik"));
    QCOMPARE(tab->cl_oRowOperand.value(7)->cl_vName, QStringLiteral("Turev"));
}

// The editor writes the panel's section into the project file and reads it
// back into the panel of the project opened anew; the ladder's PID commands
// are offered the blocks by name and number, and the build reads the panel.
void TestPidPanel::projectFileKeepsTheBlocks()
{
    test::EditorProject first;
    _cl_pid_main_widget *pids = first.cl_vEditor->cl_fPidPanel();
    pids->cl_fAddPIDTab(true)->cl_fSetName(QStringLiteral("Firin"));
    _cl_wPIDTab *second = pids->cl_fAddPIDTab(true);
    QVERIFY(edit(second, 2, 10, QStringLiteral("Oransal")));
    const QString path = first.path(QStringLiteral("Pid.zpr"));
    QVERIFY(first.cl_vEditor->cl_fProjeKaydetDosya(path));
    QByteArray saved;
    QDataStream stream(&saved, QIODevice::WriteOnly);
    pids->cl_fSave(stream);

    test::EditorProject reopened;
    QSignalSpy opened(reopened.cl_vEditor.data(), &_cl_editor::cl_sPIDTabAc);
    QVERIFY2(reopened.cl_vEditor->cl_fProjeOku(path), qPrintable(reopened.cl_vWarnings.value(0).first));
    QCOMPARE(opened.count(), 1);
    _cl_pid_main_widget *read = reopened.cl_vEditor->cl_fPidPanel();
    QByteArray again;
    QDataStream out(&again, QIODevice::WriteOnly);
    read->cl_fSave(out);
    QCOMPARE(again, saved);
    QCOMPARE(reopened.cl_vEditor->cl_fPIDCount(), 2);
    QCOMPARE(reopened.cl_vEditor->cl_fPIDName(0), QStringLiteral("Firin"));
    QCOMPARE(reopened.cl_vEditor->cl_fPidSection()->cl_fPIDNumber(1), 1);
    QCOMPARE(reopened.cl_vEditor->cl_fPIDIndexOf(QStringLiteral("PID1")), 1);
    QCOMPARE(reopened.cl_vEditor->cl_fPIDParamObject(1, 13)->cl_vName, QStringLiteral("pid_Durumu1"));
    QCOMPARE(read->cl_fPIDParamText(1, 10), QStringLiteral("Oransal"));
    // The operands the blocks use are system operands of the project.
    QVERIFY(reopened.cl_vOperands->cl_fFindOperand(QStringLiteral("pid_kp0"))->cl_vFixed);
}

LUMERA_TEST_MAIN(TestPidPanel)
#include "tst_pidpanel.moc"
