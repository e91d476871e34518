// The settings pages of the smart-relay CPUs in the configuration window, as
// a user drives them: a CPU added with the model chooser, sections chosen
// from the section combo, the "Aktif" box of a page that is switched on and
// off clicked again and again, values typed into the tag tables, and the
// module selected on the canvas.
#include "core/globalenv.h"
#include "hardware/konfigcanvas.h"
#include "hardware/konfigform.h"
#include "hardware/modul.h"
#include "hardware/tablo.h"
#include "tests/hardware/cpu/cpuwindow.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>

using namespace lumera;
using namespace lumera::test;

// Each test builds its own Window, adds one CPU model to it, and reads back grid positions, table
// indexes, tag values and messages. Three of the tests are data driven: the slot ending in _data
// fills named columns, and its partner fetches them by the same name and type. Two page layouts
// are covered. A plain page has its table in a single grid row, while a switched page has the
// label and check box in row 4 and a table or an empty frame in row 5.
class TestCpuPages : public QObject
{
    Q_OBJECT

private slots:
    void sectionPages_data();
    void sectionPages();
    void switchRowByClicks_data();
    void switchRowByClicks();
    void typedValues_data();
    void typedValues();
    void selectingTheModuleShowsItsFirstSection();
};

// An empty section means the combo is left alone, so that row checks the page a newly added CPU
// opens with. The names are compared in order, so reordering a page's tags breaks its row here as
// surely as dropping one.
void TestCpuPages::sectionPages_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("gridRow"); // where the table page stands; -1: none
    QTest::addColumn<int>("table");
    QTest::addColumn<QStringList>("names"); // the rows the page shows
    QTest::newRow("first page") << "RLQ-164R" << QString() << 4 << 0
                                << QStringList{"CPU_IP0", "CPU_IP1", "CPU_IP2",    "CPU_IP3",
                                               "CPU_IP4", "CPU_IP5", "CPU_InpWord"};
    QTest::newRow("outputs, the helper word not shown")
        << "RLQ-164R"
        << "Dijital Çıkışlar" << 4 << 1
        << QStringList{"CPU_QP0", "CPU_QP1", "CPU_QP2", "CPU_QP3", "CPU_OutWord"};
    QTest::newRow("clock") << "RLQ-2118R"
                           << "RTC" << 4 << 13
                           << QStringList{"CPU_RTC_Saat",         "CPU_RTC_Dakika", "CPU_RTC_Saniye",
                                          "CPU_RTC_Gun",          "CPU_RTC_Ay",     "CPU_RTC_Yil",
                                          "CPU_RTC_Haftagunindex"};
    QTest::newRow("screen keys at row 13")
        << "RLQ-2108T"
        << "Ekran" << 13 << 12
        << QStringList{"CPU_page_no",  "CPU_key_F1", "CPU_key_F2",   "CPU_key_F3",    "CPU_key_F4",
                       "CPU_key_F5",   "CPU_key_F6", "CPU_key_left", "CPU_key_right", "CPU_key_up",
                       "CPU_key_down", "CPU_key_OK", "CPU_key_esc"};
    QTest::newRow("special addresses at row 5")
        << "RLQ-164R"
        << "Özel adresler" << 5 << 10 << QStringList{"CPU_Osc_1ms",   "CPU_Osc_10ms",   "CPU_Osc_100ms",
                                                     "CPU_Osc_500ms", "CPU_Osc_1000ms", "CPU_LadderFreq"};
    QTest::newRow("sensor without a switch") << "RLQ-286UA"
                                             << "Sensör Girişi" << 4 << 10
                                             << QStringList{"Exp00_Sen0_Type_00", "Exp00_Sen0_Val_00",
                                                            "Exp00_Sen0_Filter_00", "Exp00_Sen0_Satus_00"};
    QTest::newRow("second thermocouple")
        << "RLQ-276TC"
        << "1. Sensör Girişi" << 4 << 3
        << QStringList{"CPU_Sen1_Type", "CPU_Sen1_Val", "CPU_Sen1_Filter", "CPU_Sen1_Status"};
}

// Checks a page without a switch: where its table stands, which table it is and which rows it
// lists.
void TestCpuPages::sectionPages()
{
    QFETCH(QString, model);
    QFETCH(QString, section);
    QFETCH(int, gridRow);
    QFETCH(int, table);
    QFETCH(QStringList, names);
    Window w;
    w.add(model);
    QVERIFY(w.cpu());
    if (!section.isEmpty())
        w.section(section);
    // The list must hold this one row and nothing else, so widgets left behind by the page shown
    // before the section change would fail here.
    QCOMPARE(w.pageRows(), QList<int>{gridRow});
    auto *view = w.at<QTableView>(gridRow, 0);
    QVERIFY(view);
    // One row high and two columns wide: with no label and check box pair on these pages, the
    // table takes both columns.
    QCOMPARE(w.span(gridRow, 0), qMakePair(1, 2));
    QCOMPARE(tableOf(view), table);
    QStringList shown;
    // Column 0 holds the tag names; the values stand in column 1, which typedValues() edits.
    for (int r = 0; r < view->model()->rowCount(); ++r)
        shown << view->model()->index(r, 0).data().toString();
    QCOMPARE(shown, names);
    QVERIFY(w.activeBoxes().isEmpty());

    // A text that names no section leaves the page area empty.
    w.cpu()->cl_fComboSecildi(QStringLiteral("Yok böyle bir bölüm"));
    QVERIFY(w.pageRows().isEmpty());
}

// The selection column is the index of the page's switch in cl_vSecimler, the table column the
// index tableOf() reports. They are separate numberings: channel 2 of the RLQ-164R has switch 2
// but table 4.
void TestCpuPages::switchRowByClicks_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("labelColumns");
    // The label in its own column on every model: over two it lay under the
    // check box.
    QTest::newRow("RLQ-164R channel 2") << "RLQ-164R"
                                        << "Analog Giriş 2.Kanal" << 2 << 4 << 1;
    QTest::newRow("RLQ-2118R channel 10") << "RLQ-2118R"
                                          << "Analog Giriş 10.Kanal" << 10 << 12 << 1;
    QTest::newRow("RLQ-2108T counter group") << "RLQ-2108T"
                                             << "HSC Grup 0" << 7 << 9 << 1;
    QTest::newRow("RLQ-2108T pulse group") << "RLQ-2108T"
                                           << "HSO Grup 0" << 8 << 10 << 1;
    QTest::newRow("RLQ-286UA channel 7") << "RLQ-286UA"
                                         << "Analog Giriş 7.Kanal" << 7 << 9 << 1;
}

// Follows one switched page through its off state, six clicks and a return from another section,
// checking the stored switch and the widgets together each time.
void TestCpuPages::switchRowByClicks()
{
    QFETCH(QString, model);
    QFETCH(QString, section);
    QFETCH(int, selection);
    QFETCH(int, table);
    QFETCH(int, labelColumns);
    Window w;
    w.add(model);
    _clmodulbase *cpu = w.cpu();
    w.section(section);

    // A new module's page is switched off: the switch row and an empty area.
    auto *label = w.at<QLabel>(4, 0);
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Aktif/Pasif :"));
    QCOMPARE(w.span(4, 0), qMakePair(1, labelColumns));
    // value(0) gives a null pointer when the list is empty, so a missing box ends in the failed
    // check below and not in an out of range access.
    QCheckBox *box = w.activeBoxes().value(0);
    QVERIFY(box);
    int r = 0, c = 0, rows = 0, columns = 0;
    // The layout reports positions by item index, so the box is looked up first. It has to stand
    // in row 4, column 1, one cell in size, right beside the label.
    w.grid()->getItemPosition(w.grid()->indexOf(box), &r, &c, &rows, &columns);
    QCOMPARE((QList<int>{r, c, rows, columns}), (QList<int>{4, 1, 1, 1}));
    QVERIFY(!box->isChecked());
    QVERIFY(w.at<QFrame>(5, 0) && !w.at<QTableView>(5, 0));
    // With stretch 1 the empty frame's row takes up spare height; once a table stands there the
    // stretch has to return to 0.
    QCOMPARE(w.grid()->rowStretch(5), 1);

    // Even rounds switch on and odd rounds switch off. Round 5 is the last and leaves the page
    // off, which the single toggle after the loop relies on to end switched on.
    for (int round = 0; round < 6; ++round) {
        const bool on = round % 2 == 0;
        // For selection 2, round 0 must leave cl_vSecimler[2] at 1 and every other entry at 0, and
        // round 1 must leave them all at 0.
        w.toggle();
        // Exactly that switch changed.
        for (int i = 0; i < _clmodulbase::cl_vSecimKapasitesi; ++i)
            QCOMPARE(cpu->cl_vSecimler[i], i == selection && on ? 1 : 0);
        // The box is fetched again after each click, because the row is rebuilt and the pointer
        // taken before the loop may no longer be valid.
        QCOMPARE(w.activeBoxes().size(), 1);
        QCOMPARE(w.activeBoxes().first()->isChecked(), on);
        QCOMPARE(w.pageRows(), (QList<int>{4, 5}));
        if (on) {
            QCOMPARE(tableOf(w.at<QTableView>(5, 0)), table);
            QCOMPARE(w.grid()->rowStretch(5), 0);
        } else {
            QVERIFY(w.at<QFrame>(5, 0) && !w.at<QTableView>(5, 0));
            QCOMPARE(w.grid()->rowStretch(5), 1);
        }
        // The old row's widgets go with the next turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Counted once the deferred deletions have run: a higher number would mean that clicks
        // leave old check boxes alive.
        QCOMPARE(allActiveBoxes(), 1);
    }

    // Switched on and shown again later, the page opens with its table.
    w.toggle();
    // Leaving for a page without a switch removes the box, so what is found after coming back was
    // built from the module's stored state.
    w.section(QStringLiteral("Dijital Girişler"));
    QVERIFY(w.activeBoxes().isEmpty());
    w.section(section);
    QVERIFY(w.activeBoxes().value(0) && w.activeBoxes().value(0)->isChecked());
    QCOMPARE(tableOf(w.at<QTableView>(5, 0)), table);
}

// The limits are tested from both sides where a pair exists: 1000 is taken and 1001 refused, 10000
// and 10001, 9999999 and 10000000. pageRow is 5 for switched pages and 4 for plain ones.
void TestCpuPages::typedValues_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("pageRow");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("filter above 1000") << "RLQ-164R"
                                       << "Analog Giriş 2.Kanal" << 5 << "AI2_Filter"
                                       << "1001" << false;
    QTest::newRow("filter not a number") << "RLQ-164R"
                                         << "Analog Giriş 2.Kanal" << 5 << "AI2_Filter"
                                         << "abc" << false;
    QTest::newRow("filter 1000") << "RLQ-164R"
                                 << "Analog Giriş 2.Kanal" << 5 << "AI2_Filter"
                                 << "1000" << true;
    QTest::newRow("maximum scale 0") << "RLQ-164R"
                                     << "Analog Giriş 2.Kanal" << 5 << "AI2_Max"
                                     << "0" << true;
    QTest::newRow("minimum scale 16383") << "RLQ-164R"
                                         << "Analog Giriş 2.Kanal" << 5 << "AI2_Min"
                                         << "16383" << true;
    QTest::newRow("input filter 255") << "RLQ-2118R"
                                      << "Dijital Girişler" << 4 << "IP4"
                                      << "255" << false;
    QTest::newRow("counting period 10000") << "RLQ-2108T"
                                           << "HSC Grup 0" << 5 << "HSC0_FreqPer"
                                           << "10000" << true;
    QTest::newRow("counting period 10001") << "RLQ-2108T"
                                           << "HSC Grup 0" << 5 << "HSC0_FreqPer"
                                           << "10001" << false;
    QTest::newRow("sensor filter 9999999") << "RLQ-286UA"
                                           << "Sensör Girişi" << 4 << "Sen0_Filter"
                                           << "9999999" << true;
    QTest::newRow("sensor filter 10000000") << "RLQ-286UA"
                                            << "Sensör Girişi" << 4 << "Sen0_Filter"
                                            << "10000000" << false;
}

// Edits one value through the view with mouse and keyboard, then compares the stored tag and the
// number of messages. Typing 1001 into AI2_Filter must leave the old value and give one message;
// 1000 must be stored without any.
void TestCpuPages::typedValues()
{
    QFETCH(QString, model);
    QFETCH(QString, section);
    QFETCH(int, pageRow);
    QFETCH(QString, baseName);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    Window w;
    w.add(model);
    w.section(section);
    // A switched page of a new module has no table in row 5 yet, so it is switched on first. Plain
    // pages already show theirs and must not be toggled.
    if (!w.at<QTableView>(pageRow, 0))
        w.toggle();
    auto *view = w.at<QTableView>(pageRow, 0);
    QVERIFY(view);
    int position = -1;
    // rowNamed() also hands back the tag's position, which serves as the model row below.
    _cl_tagitem *row = rowNamed(w.cpu(), baseName, nullptr, &position);
    // Copied before typing, as it is the expected value when the input is refused.
    const QString before = row->cl_vDeger;
    // Messages from adding the module or opening the section must not count towards the typed
    // value.
    w.messages.clear();

    // Click the value, type over it, press Enter.
    const QModelIndex index = view->model()->index(position, 1);
    // Without scrolling, the rectangle of a row further down could lie outside the viewport and
    // the click would miss it.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    Window::settle();
    // The double click is sent only if the single click opened no editor, so the test holds for
    // either way of starting an edit.
    if (!view->indexWidget(index))
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                           view->visualRect(index).center());
    auto *editor = qobject_cast<QLineEdit *>(view->indexWidget(index));
    QVERIFY(editor);
    QCOMPARE(editor->text(), before);
    // Selecting everything makes the first key replace the old text; otherwise the typed digits
    // would be joined to it.
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    Window::settle();

    QCOMPARE(row->cl_vDeger, accepted ? typed : before);
    QCOMPARE(w.messages.count(), accepted ? 0 : 1);
    // Each recorded message is a list of signal arguments, and the second one must be 1 for a
    // refused value.
    if (!accepted)
        QCOMPARE(w.messages.first().at(1).toInt(), 1);
}

// Starts from another section, an emptied tag list and a sensor type in English, so that each of
// the final checks can pass only if selecting the module did its work.
void TestCpuPages::selectingTheModuleShowsItsFirstSection()
{
    Window w;
    w.add(QStringLiteral("RLQ-276TC"));
    w.section(QStringLiteral("Ekran"));
    // Emptied so that the entry found first at the end must have been added after this point.
    w.project.manager.cl_vEnabledTags.clear();
    rowNamed(w.cpu(), QStringLiteral("Sen0_Type"))->cl_vDeger = QStringLiteral("TC K type");

    // The user comes back to the CPU's picture on the canvas.
    w.konfig.cl_oKanvas->scene()->clearSelection();
    _cl_modul *picture = w.konfig.cl_oSlotlar.value(0).cl_oOge;
    QVERIFY(picture);
    // mapFromScene() answers in viewport coordinates, so the click has to go to the viewport and
    // not to the view itself.
    const QPoint at = w.konfig.cl_oKanvas->mapFromScene(picture->sceneBoundingRect().center());
    QTest::mouseClick(w.konfig.cl_oKanvas->viewport(), Qt::LeftButton, Qt::NoModifier, at);

    QCOMPARE(w.cpu()->cl_vBolumCombo->currentText(), QStringLiteral("Dijital Girişler"));
    QCOMPARE(tableOf(w.at<QTableView>(4, 0)), 0);
    QCOMPARE(w.project.manager.cl_vEnabledTags.first(), QStringLiteral("PIDRLQ"));
    // Read back in the words of the current (Turkish) language.
    QCOMPARE(rowNamed(w.cpu(), QStringLiteral("Sen0_Type"))->cl_vDeger, QStringLiteral("TC K Tipi"));
}

LUMERA_TEST_MAIN(TestCpuPages)
#include "tst_cpupages.moc"
