// A PID tab shown offscreen while its operands are polled from the simulated
// controller on 127.0.0.127, as the editor's online link does: a coefficient
// typed into the live column reaches the controller together with the save
// trigger, a value out of range never leaves, the autotune the user starts
// runs as the controller's firmware plays it, and the chart draws the values
// the poll brought.

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/pid/pid_main_widget.h"
#include "link/pid/wpidtab.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tests/link/linkpeers.h"
#include "tests/support/testenvironment.h"
#include "ui_wpidtab.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <qcustomplot.h>

#include <vector>

using namespace lumera;
using lumera::test::SimctlPeer;

namespace {

const QString kAddress = QStringLiteral("127.0.0.127");

// Where the build would lay each parameter in the variable block.
int offsetOf(int key)
{
    return 0x0400 + 4 * key;
}

QString hex4(int value)
{
    return QString::asprintf("%04x", value);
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
        QTest::keyClick(keyTarget(), combo->view()->currentIndex().row() < target ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(keyTarget(), Qt::Key_Return);
    return true;
}

} // namespace

class TestPidOnline : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void liveCoefficientReachesTheController();
    void valueOutOfRangeNeverLeaves();
    void autotune_data();
    void autotune();
    void chartDrawsPolledValues();
    void garbledRepliesDoNotStopTheLiveLink();
    void choiceRowsShowTheirWords();

private:
    // Makes a cell current, which opens its editor.
    QLineEdit *openLiveCell(int row);
    int wrmemLinesTo(int key) const;
    QString memory(int key, int bytes);

    std::vector<_cl_operandDataDeger *> cl_vSlots;
    QScopedPointer<_cl_operandManager> cl_oManager;
    QScopedPointer<_cl_pid_main_widget> cl_oPanel;
    _cl_wPIDTab *cl_oTab = nullptr;
    QScopedPointer<SimctlPeer> cl_oPeer;
    QScopedPointer<_cl_DeviceObject> cl_oDevice;
};

void TestPidOnline::init()
{
    LinkSettings::cl_fSetTimeScale(0.1);
    cl_vSlots.assign(cl_vOperandSlotCount, nullptr);
    cl_oManager.reset(new _cl_operandManager(cl_vSlots.data()));
    cl_oPanel.reset(new _cl_pid_main_widget(cl_oManager.data()));
    cl_oTab = cl_oPanel->cl_fAddPIDTab(true);
    for (auto it = cl_oTab->cl_oRowOperand.cbegin(); it != cl_oTab->cl_oRowOperand.cend(); ++it)
        it.value()->cl_vBlockOffset = offsetOf(it.key());
    cl_oPanel->resize(900, 800);
    cl_oPanel->show();
    QVERIFY(QTest::qWaitForWindowExposed(cl_oPanel.data()));

    cl_oPeer.reset(new SimctlPeer({QStringLiteral("--address"), kAddress}));
    QVERIFY(cl_oPeer->cl_fStart());
    // Process value 25, set value 30, ki 1.5.
    cl_oPeer->cl_fControl(QStringLiteral("set %1 19000000").arg(hex4(offsetOf(1))));
    cl_oPeer->cl_fControl(QStringLiteral("set %1 1e000000").arg(hex4(offsetOf(2))));
    cl_oPeer->cl_fControl(QStringLiteral("set %1 0000c03f").arg(hex4(offsetOf(6))));
    // The first answer may come before the others are written out.
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok set")).isEmpty());
    QTRY_COMPARE(cl_oPeer->cl_fCount(QStringLiteral("ok set")), 3);

    cl_oDevice.reset(new _cl_DeviceObject);
    cl_oDevice->cl_vIp = kAddress;
    cl_oDevice->cl_vPassword = QStringLiteral("1234");
    QSignalSpy events(cl_oDevice.data(), &_cl_DeviceObject::cl_fDeviceStatus);
    cl_oDevice->cl_fConnect();
    QVERIFY(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(events).contains(1); }));
    cl_oDevice->cl_vConnected = true;
    cl_oDevice->cl_oOperandManager = cl_oManager.data();
    cl_oDevice->cl_vIOOffset = 32;
    cl_oDevice->cl_vQueryItemMax = 16;
    // What the editor does in link mode: every poll step announces new
    // values to the views, and the views hear that the link is on.
    connect(cl_oDevice.data(), &_cl_DeviceObject::cl_fDeviceStatus, cl_oManager.data(),
            [this](DeviceStatus s) {
                if (s == cl_eLinkStepDone)
                    emit cl_oManager->cl_fLinkValuesUpdate();
            });
    cl_oDevice->cl_fSetLink(true);
    emit cl_oManager->cl_fOnlineSimulasyonSet(true);
    emit cl_oManager->cl_fLinkValuesUpdate();
    QVERIFY(test::cl_fWaitUntil([this] {
        return cl_oTab->cl_oTable->cl_fCellText(3, 1) == QLatin1String("25") &&
               cl_oTab->cl_oTable->cl_fCellText(3, 6) == QLatin1String("1.5");
    }));
}

void TestPidOnline::cleanup()
{
    if (cl_oDevice)
        cl_oDevice->cl_fSetLink(false);
    cl_oDevice.reset();
    cl_oPeer.reset();
    cl_oPanel.reset();
    cl_oManager.reset();
    LinkSettings::cl_fSetTimeScale(1.0);
}

QLineEdit *TestPidOnline::openLiveCell(int row)
{
    _cl_lmd_tableview *view = cl_oTab->cl_oTable->cl_oView;
    const QModelIndex index = view->model()->index(row, 3);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    if (!view->indexWidget(index))
        view->edit(index);
    return qobject_cast<QLineEdit *>(view->indexWidget(index));
}

int TestPidOnline::wrmemLinesTo(int key) const
{
    return cl_oPeer->cl_fCount(QStringLiteral("rx tcp wrmem ") + hex4(offsetOf(key)).toUpper());
}

QString TestPidOnline::memory(int key, int bytes)
{
    cl_oPeer->cl_fControl(QStringLiteral("get %1 %2").arg(hex4(offsetOf(key))).arg(bytes));
    return cl_oPeer->cl_fWaitFor(QStringLiteral("mem "));
}

void TestPidOnline::liveCoefficientReachesTheController()
{
    _cl_operandDataDeger *ki = cl_oTab->cl_oRowOperand.value(6);
    _cl_operandDataDeger *save = cl_oTab->cl_oRowOperand.value(14);
    // The flags as the tab leaves them, before the poll takes them.
    QList<bool> flags;
    connect(cl_oTab->cl_oTable, &_cl_lmd_grid::cl_sCellValidate, this, [&] {
        flags = {ki->cl_vWriteRequest, ki->cl_vWritePending, save->cl_vWriteRequest, save->cl_vWritePending};
    });

    QLineEdit *cell = openLiveCell(6);
    QVERIFY(cell);
    cell->selectAll();
    QTest::keyClicks(cell, QStringLiteral("2,75")); // a comma becomes a point
    QTest::keyClick(cell, Qt::Key_Return);
    QTRY_COMPARE(flags, (QList<bool>{true, true, true, true}));
    QCOMPARE(ki->cl_vWriteValue, QStringLiteral("2.75"));
    QCOMPARE(save->cl_vWriteValue, QStringLiteral("1"));

    // 2.75 as a float, and the save trigger.
    QVERIFY(
        !cl_oPeer->cl_fWaitFor(QStringLiteral("rx tcp wrmem 041804") + QStringLiteral("00003040")).isEmpty());
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("rx tcp wrmem 04380101")).isEmpty());
    QCOMPARE(memory(6, 4), QStringLiteral("mem 00003040"));
    QVERIFY(test::cl_fWaitUntil([&] { return !ki->cl_vWritePending && !save->cl_vWritePending; }));
    // The controller's value comes back into the cell.
    QVERIFY(
        test::cl_fWaitUntil([&] { return cl_oTab->cl_oTable->cl_fCellText(3, 6) == QLatin1String("2.75"); }));
}

void TestPidOnline::valueOutOfRangeNeverLeaves()
{
    _cl_operandDataDeger *ki = cl_oTab->cl_oRowOperand.value(6);
    QLineEdit *cell = openLiveCell(6);
    QVERIFY(cell);
    cell->selectAll();
    QTest::keyClicks(cell, QStringLiteral("5000"));
    QTest::keyClick(cell, Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(!ki->cl_vWriteRequest && !ki->cl_vWritePending);
    // Two more poll rounds: nothing was written anywhere.
    const int polls = cl_oDevice->cl_vQueryCount;
    QVERIFY(test::cl_fWaitUntil([&] { return cl_oDevice->cl_vQueryCount >= polls + 2; }));
    // The controller's answer to the test comes after every line it logged
    // for those polls.
    QCOMPARE(memory(6, 4), QStringLiteral("mem 0000c03f"));
    QCOMPARE(cl_oPeer->cl_fCount(QStringLiteral("rx tcp wrmem")), 0);
    // The cell shows the controller's value (once read again, should a read
    // have timed out on a busy machine).
    QVERIFY(
        test::cl_fWaitUntil([&] { return cl_oTab->cl_oTable->cl_fCellText(3, 6) == QLatin1String("1.5"); }));
}

void TestPidOnline::autotune_data()
{
    QTest::addColumn<QString>("finalStep");
    QTest::addColumn<QString>("finalLabel");
    QTest::addColumn<QStringList>("coefficients");
    QTest::addColumn<bool>("readLost"); // one poll read goes unanswered while it runs
    // kP 1.5, ki 2.5, kd 0.2 as the firmware computed them.
    const QString success = QStringLiteral("0434=03000000,0414=0000c03f,0418=00002040,041c=cdcc4c3e");
    QTest::newRow("success") << success << "3>Bitti..Başarılı" << QStringList{"1.5", "2.5", "0.2"} << false;
    QTest::newRow("system too slow") << "0434=05000000"
                                     << "5>Bitti..Sistem aşırı yavaş!" << QStringList{"0", "1.5", "0"}
                                     << false;
    QTest::newRow("success, a read lost on the way")
        << success << "3>Bitti..Başarılı" << QStringList{"1.5", "2.5", "0.2"} << true;
}

void TestPidOnline::autotune()
{
    QFETCH(QString, finalStep);
    QFETCH(QString, finalLabel);
    QFETCH(QStringList, coefficients);
    QFETCH(bool, readLost);
    // The firmware, once the state operand is written 1: running for a few
    // reads, then done. Each read of the state takes a step, and the panel
    // and the link's poll may both read it between two updates the user sees
    // on a busy machine, so the running state lasts long enough to be seen.
    cl_oPeer->cl_fControl(
        QStringLiteral("sequence 0434 01000000 0434=02000000 0434=02000000 0434=02000000 0434=02000000 ") +
        finalStep);
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok sequence")).isEmpty());
    // What the user sees after each update: the state and the check box,
    // whenever either changes.
    const _cl_operandDataDeger *state = cl_oTab->cl_oRowOperand.value(13);
    QStringList seen;
    bool unreadSeen = false;
    connect(cl_oManager.data(), &_cl_operandManager::cl_fLinkValuesUpdate, this, [&] {
        const QString now = cl_oTab->ui->label_3->text() +
                            (cl_oTab->ui->checkBox_3->isChecked() ? QStringLiteral(" [x]") : QString());
        if (seen.isEmpty() || seen.last() != now)
            seen.append(now);
        unreadSeen = unreadSeen || state->cl_vLiveValue == QLatin1String("?");
    });

    QVERIFY(cl_oTab->ui->checkBox_3->isEnabled());
    QTest::mouseClick(cl_oTab->ui->checkBox_3, Qt::LeftButton); // "Autotune Start"
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("rx tcp wrmem 04340401000000")).isEmpty());
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("sequence armed")).isEmpty());
    if (readLost) {
        // The reply of a read never comes: the poll's time-out marks the
        // state unread; the autotune goes on in the controller all the same.
        QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("sequence step 1")).isEmpty());
        cl_oPeer->cl_fControl(QStringLiteral("drop 1"));
        QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("dropped rdmem")).isEmpty());
    }
    // The end state is shown, and read again after the read that was lost.
    QVERIFY(test::cl_fWaitUntil([&] {
        return cl_oPeer->cl_fCount(QStringLiteral("sequence done")) == 1 &&
               cl_oTab->ui->label_3->text() == finalLabel && (unreadSeen || !readLost) &&
               state->cl_vLiveValue != QLatin1String("?");
    }));

    const QStringList running = seen.mid(seen.indexOf(QStringLiteral("2>Aktif [x]")));
    QVERIFY2(running == (QStringList{"2>Aktif [x]", finalLabel}),
             qPrintable(seen.join(QStringLiteral(" | "))));
    QVERIFY(!cl_oTab->ui->checkBox_3->isChecked());
    // The results are read back into the live column.
    QVERIFY(test::cl_fWaitUntil([&] {
        return QStringList{cl_oTab->cl_oTable->cl_fCellText(3, 5), cl_oTab->cl_oTable->cl_fCellText(3, 6),
                           cl_oTab->cl_oTable->cl_fCellText(3, 7)} == coefficients;
    }));
    // The tab wrote only the start: the firmware's results are not
    // overwritten, nor is a save of the parameters triggered.
    QCOMPARE(cl_oPeer->cl_fCount(QStringLiteral("rx tcp wrmem")), 1);
    for (int key : {5, 6, 7, 14}) {
        const _cl_operandDataDeger *operand = cl_oTab->cl_oRowOperand.value(key);
        QVERIFY(!operand->cl_vWriteRequest && !operand->cl_vWritePending);
    }
    QCOMPARE(wrmemLinesTo(6), 0);

    // Stopping it writes 0.
    cl_oTab->ui->checkBox_3->setChecked(true);
    QTest::mouseClick(cl_oTab->ui->checkBox_3, Qt::LeftButton);
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("rx tcp wrmem 04340400000000")).isEmpty());
}

void TestPidOnline::chartDrawsPolledValues()
{
    // The chart's clock moves 20 ms a pass, so every pass adds a point.
    double now = 1.7e9;
    cl_oTab->cl_vNow = [&now] { return now += 0.02; };
    QTest::mouseClick(cl_oTab->ui->checkBox_2, Qt::LeftButton); // "Grafik çiz"
    QVERIFY(cl_oTab->cl_oLogTimer->isActive());
    QCPGraph *process = cl_oTab->cl_oPlot->graph(0);
    QCPGraph *set = cl_oTab->cl_oPlot->graph(1);
    QVERIFY(test::cl_fWaitUntil([&] { return process->dataCount() > 3; }));
    // A read whose reply never comes leaves the values unread for a moment:
    // the chart draws no value for them.
    const _cl_operandDataDeger *processValue = cl_oTab->cl_oRowOperand.value(1);
    bool unreadSeen = false;
    connect(cl_oManager.data(), &_cl_operandManager::cl_fLinkValuesUpdate, this,
            [&] { unreadSeen = unreadSeen || processValue->cl_vLiveValue == QLatin1String("?"); });
    cl_oPeer->cl_fControl(QStringLiteral("drop 1"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("dropped rdmem")).isEmpty());
    QVERIFY(test::cl_fWaitUntil([&] { return unreadSeen; }));
    cl_oPeer->cl_fControl(QStringLiteral("set %1 23000000").arg(hex4(offsetOf(1)))); // 35
    QVERIFY(test::cl_fWaitUntil([&] { return (process->data()->constEnd() - 1)->value == 35; }));
    QTest::mouseClick(cl_oTab->ui->checkBox_2, Qt::LeftButton);
    QVERIFY(!cl_oTab->cl_oLogTimer->isActive());

    QSet<double> processValues, setValues;
    for (auto it = process->data()->constBegin(); it != process->data()->constEnd(); ++it)
        processValues.insert(it->value);
    for (auto it = set->data()->constBegin(); it != set->data()->constEnd(); ++it)
        setValues.insert(it->value);
    QCOMPARE(processValues, (QSet<double>{25, 35}));
    QCOMPARE(setValues, QSet<double>{30});
    QCOMPARE(cl_oTab->cl_oPlot->yAxis->range().lower, 15.0);
    QCOMPARE(cl_oTab->cl_oPlot->yAxis->range().upper, 45.0);
    // The time labels are the clock's, every ten seconds.
    QCOMPARE(cl_oTab->cl_oPlot->xAxis->range().upper, (process->data()->constEnd() - 1)->key + 0.5);
}

// The controller answers two reads with noise while the chart draws; then
// the user types 85 into the set value's live cell. The poll went on: the
// value reaches the controller, the cell shows it only once the controller
// holds it, and the chart follows the controller's values.
void TestPidOnline::garbledRepliesDoNotStopTheLiveLink()
{
    double now = 1.7e9;
    cl_oTab->cl_vNow = [&now] { return now += 0.02; };
    QTest::mouseClick(cl_oTab->ui->checkBox_2, Qt::LeftButton); // "Grafik çiz"
    QCPGraph *set = cl_oTab->cl_oPlot->graph(1);
    cl_oPeer->cl_fControl(QStringLiteral("garbage 2"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok garbage")).isEmpty());
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("garbled rdmem")).isEmpty());
    QTRY_COMPARE(cl_oPeer->cl_fCount(QStringLiteral("garbled rdmem")), 2);
    // The reads asked again after the noise have brought the value back (a
    // read that timed out on a busy machine shows "?" until then).
    QVERIFY(
        test::cl_fWaitUntil([&] { return cl_oTab->cl_oTable->cl_fCellText(3, 2) == QLatin1String("30"); }));

    QLineEdit *cell = openLiveCell(2);
    QVERIFY(cell);
    cell->selectAll();
    QTest::keyClicks(cell, QStringLiteral("85"));
    QTest::keyClick(cell, Qt::Key_Return);
    // Until the controller has it, the cell shows what the controller holds.
    QCOMPARE(cl_oTab->cl_oTable->cl_fCellText(3, 2), QStringLiteral("30"));
    QVERIFY(
        !cl_oPeer->cl_fWaitFor(QStringLiteral("rx tcp wrmem 040804") + QStringLiteral("55000000")).isEmpty());
    QCOMPARE(memory(2, 4), QStringLiteral("mem 55000000"));
    QVERIFY(
        test::cl_fWaitUntil([&] { return cl_oTab->cl_oTable->cl_fCellText(3, 2) == QLatin1String("85"); }));
    QVERIFY(test::cl_fWaitUntil([&] { return (set->data()->constEnd() - 1)->value == 85; }));
    // The link is as live as before: a value the controller changes by
    // itself shows too.
    cl_oPeer->cl_fControl(QStringLiteral("set %1 1b000000").arg(hex4(offsetOf(1)))); // 27
    QVERIFY(
        test::cl_fWaitUntil([&] { return cl_oTab->cl_oTable->cl_fCellText(3, 1) == QLatin1String("27"); }));
    QVERIFY(cl_oDevice->cl_vLinkActive);
    QVERIFY(cl_oTab->cl_oLogTimer->isActive());
}

void TestPidOnline::choiceRowsShowTheirWords()
{
    // The controller holds cooling, a proportional output, a soft tuning and
    // a finished autotune.
    cl_oPeer->cl_fControl(QStringLiteral("set %1 01000000").arg(hex4(offsetOf(9))));
    cl_oPeer->cl_fControl(QStringLiteral("set %1 01000000").arg(hex4(offsetOf(10))));
    cl_oPeer->cl_fControl(QStringLiteral("set %1 02000000").arg(hex4(offsetOf(15))));
    cl_oPeer->cl_fControl(QStringLiteral("set %1 03000000").arg(hex4(offsetOf(13))));
    QTRY_COMPARE(cl_oPeer->cl_fCount(QStringLiteral("ok set")), 7);
    const auto live = [this](int row) { return cl_oTab->cl_oTable->cl_fCellText(3, row); };
    // The choice rows read in their words, as their power-on values do.
    QVERIFY2(test::cl_fWaitUntil([&] {
                 return live(9) == QStringLiteral("Soğutma") && live(10) == QStringLiteral("Oransal") &&
                        live(15) == QStringLiteral("Yumuşak") &&
                        cl_oTab->ui->label_3->text() == QStringLiteral("3>Bitti..Başarılı");
             }),
             qPrintable((QStringList{live(9), live(10), live(15), cl_oTab->ui->label_3->text()}.join(" | "))));
    QCOMPARE(cl_oTab->cl_oTable->cl_oView->model()->index(9, 3).data().toString(), QStringLiteral("Soğutma"));

    // The direction is chosen in the live cell's list: the controller gets
    // the value the word stands for.
    _cl_lmd_tableview *view = cl_oTab->cl_oTable->cl_oView;
    const QModelIndex direction = view->model()->index(9, 3);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(direction).center());
    if (!view->indexWidget(direction))
        view->edit(direction);
    auto *combo = qobject_cast<QComboBox *>(view->indexWidget(direction));
    QVERIFY(combo);
    QVERIFY(pickWithKeys(combo, QStringLiteral("Isıtma")));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("rx tcp wrmem %1").arg(hex4(offsetOf(9)).toUpper()))
                 .isEmpty());
    QTRY_COMPARE(memory(9, 4), QStringLiteral("mem 00000000"));
    QVERIFY(test::cl_fWaitUntil([&] { return live(9) == QStringLiteral("Isıtma"); }));

    // The link ends as the editor ends it: no row keeps what the controller
    // held, nor the state label its state.
    cl_oDevice->cl_fSetLink(false);
    emit cl_oManager->cl_fOnlineSimulasyonSet(false);
    for (int row = 1; row < _cl_wPIDTab::cl_eRowCount; ++row)
        QVERIFY2(live(row).isEmpty() && view->model()->index(row, 3).data().toString().isEmpty(),
                 qPrintable(QStringLiteral("row %1 keeps %2").arg(row).arg(live(row))));
    QCOMPARE(cl_oTab->ui->label_3->text(), QStringLiteral("Autotune durumu:"));
    QVERIFY(!cl_oTab->ui->checkBox_3->isChecked());
}

LUMERA_TEST_MAIN(TestPidOnline)
#include "tst_pidonline.moc"
