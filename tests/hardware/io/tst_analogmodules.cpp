// The analog modules and the three-phase measurement module: their tables
// and sections, the pages a user sees (op 47, the "Aktif" switch of the
// measurements, the phase voltages' table) and the values the page's
// delegate refuses as the user types them, the module-map entries and
// zeroing lines against golden lists written by hand, signal types the
// module does not know, the drawing records under a project's usage and the
// drawing files.
#include "core/pidblockinfo.h"
#include "core/refusalnote.h"
#include "hardware/io/60p.h"
#include "hardware/io/analogmodul.h"
#include "hardware/io/iosiniflari.h"
#include "tests/hardware/io/moduletestsupport.h"

#include <QDataStream>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QSvgRenderer>

using namespace lumera;
using namespace lumera::test;

namespace {

// Expected layout of one module type, filled by position, so the order of the fields matters. The
// limits are text because the cells hold their values and ranges as text. outputFilter decides
// whether an output table has five rows (Type, Val, Filter, Min, Max) or four, which moves Max
// from row 4 to row 3.
struct AnalogRow
{
    const char *model;
    int inputs;
    int outputs;
    bool outputFilter;
    // Highest value the Val row of an output table takes. With "0", as for the VRC-06AN, a typed 1
    // is already refused.
    const char *outputValueMax;
    const char *scaleMax;
};

// The one list of models that the table, format and drawing-file tests loop over, so a new row is
// covered by all three at once. The VRC-40A has no outputs, so its last three fields are never
// read; they just fill the row.
const QList<AnalogRow> &analogModels()
{
    static const QList<AnalogRow> rows{
        {"VRC-42A", 4, 2, true, "65535", "65500"}, {"VRC-40A", 4, 0, false, "0", "65500"},
        {"VRC-02A", 0, 2, true, "65500", "65500"}, {"VRC-06AN", 0, 6, false, "0", "65500"},
        {"VRC-04ANX", 0, 4, false, "0", "16383"},
    };
    return rows;
}

// Collects the base names of a table's rows from top to bottom, without the slot prefix and the
// number suffix of the full tag names. Comparing the whole list checks the number of rows and
// their order together. The table index must be below cl_vTagTabloSayisi, as the array is read
// directly.
QStringList baseNames(const _clmodulbase &module, int table)
{
    QStringList names;
    const _cl_tagtablo *t = module.cl_vTagTablolari[table];
    for (int r = 0; r < t->cl_vSatirSayisi; ++r)
        names << t->cl_oSatirlar[r]->cl_vTemelAd;
    return names;
}

// Compares the generated lists with a golden file, then checks the map against itself: the length
// in its first item must equal the number of words in the items after it. The second check also
// catches a golden file and a generator that agree on a wrong length. A failing macro returns from
// this helper alone, so the calling test carries on with its next line.
void compareWithGolden(CodeLists &lists, const QString &golden)
{
    CodeLists expected;
    QString error;
    QVERIFY2(readGolden(golden, expected, error), qPrintable(error));
    QCOMPARE(lists.text(), expected.text());
    QCOMPARE(lengthWord(lists.map().first()), wordCount(lists.map().mid(1)));
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs a slot once for each row that
// its _data partner adds. The class is declared in a source file and not in a header, which is why
// the moc output is included at the very end.
class TestAnalogModules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void analogTables_data();
    void analogTables();
    void analogRowsDoNotDependOnTheFormat();
    void instructionGroupPerModule();
    void analogDefaultSection_data();
    void analogDefaultSection();
    void userTypesValues_data();
    void userTypesValues();
    void aRefusedKeyIsSaidAndTheCellStaysOpen();
    void analogGoldenLists_data();
    void analogGoldenLists();
    void unknownSignalTypeIsABuildError_data();
    void unknownSignalTypeIsABuildError();
    void storedValuesReachingTheC();
    void analogDrawings_data();
    void analogDrawings();
    void powerMeterTables();
    void powerMeterGoldenLists_data();
    void powerMeterGoldenLists();
    void powerMeterPages();
    void powerMeterTakesNoPidLoop();
    void powerMeterDrawing_data();
    void powerMeterDrawing();
    void drawingFiles_data();
    void drawingFiles();
};

// Qt Test calls this once before the first test function, so its effect is in place before any
// module is built by model name.
void TestAnalogModules::initTestCase()
{
    iosiniflari::kaydet();
}

// The index alone travels through the data table, so AnalogRow needs no meta type; the test looks
// the row up again in analogModels().
void TestAnalogModules::analogTables_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < analogModels().size(); ++i)
        QTest::newRow(analogModels().at(i).model) << i;
}

// Walks the whole table layout of a model. Input tables come first and output tables after them,
// so the VRC-42A has its inputs in tables 0 to 3 and its outputs in tables 4 and 5. The module
// sits in slot 2 here, which gives the tag names their "Exp02_" prefix.
void TestAnalogModules::analogTables()
{
    QFETCH(int, index);
    const AnalogRow &model = analogModels().at(index);
    Project project;
    auto module = makeModule(project, QLatin1String(model.model), 2);
    QCOMPARE(module->cl_vTagTabloSayisi, model.inputs + model.outputs);
    QCOMPARE(module->cl_vSecimSayisi, 0);
    QStringList sections;
    for (int n = 0; n < model.inputs; ++n)
        sections << QStringLiteral("Analog Giriş %1.Kanal").arg(n);
    for (int m = 0; m < model.outputs; ++m)
        sections << QStringLiteral("Analog Çıkış %1.Kanal").arg(m);
    // The order of the sections is also the order of the tables. Other tests rely on this when
    // they use cl_vBolumler.indexOf(section) as a table index.
    QCOMPARE(module->cl_vBolumler, sections);

    const QStringList types{"0-10 VDC", "0-20 mA", "4-20 mA"};
    for (int n = 0; n < model.inputs; ++n) {
        const QString p = QStringLiteral("AI%1_").arg(n);
        QCOMPARE(baseNames(*module, n),
                 (QStringList{p + "Type", p + "Val", p + "Filter", p + "Min", p + "Max", p + "Satus"}));
        QCOMPARE(cell(*module, n, 0)->cl_vSecenekler, types);
        QCOMPARE(cell(*module, n, 0)->cl_vDeger, QStringLiteral("0-10 VDC"));
        QCOMPARE(cell(*module, n, 0)->cl_vAciklama, QStringLiteral("Analog giriş tipi"));
        QVERIFY(!cell(*module, n, 0)->cl_vOperand);
        QCOMPARE(cell(*module, n, 1)->cl_vAd, "Exp02_" + p + "Val_00");
        QVERIFY(!cell(*module, n, 1)->cl_vDegerDuzenlenir);
        QCOMPARE(cell(*module, n, 2)->cl_vMin, QStringLiteral("1"));
        QCOMPARE(cell(*module, n, 2)->cl_vMax, QStringLiteral("1000"));
        QCOMPARE(cell(*module, n, 4)->cl_vDeger, QStringLiteral("65500"));
        QCOMPARE(cell(*module, n, 5)->cl_vMax, QStringLiteral("1024"));
        QVERIFY(!cell(*module, n, 5)->cl_vDegerDuzenlenir);
        // Starts at 1 because row 0 is the type choice, which was checked above not to be an
        // operand. The rows below it are integers that programs can use as operands and whose
        // range is checked.
        for (int r = 1; r < 6; ++r) {
            QCOMPARE(cell(*module, n, r)->cl_vTip, QStringLiteral("Integer"));
            QVERIFY(cell(*module, n, r)->cl_vOperand);
            QVERIFY(cell(*module, n, r)->cl_vAralikKontrol);
        }
    }
    for (int m = 0; m < model.outputs; ++m) {
        // Output tables follow the input tables: output 1 of the VRC-42A is table 4 + 1 = 5, while
        // output 1 of the VRC-02A is table 0 + 1 = 1.
        const int t = model.inputs + m;
        const QString p = QStringLiteral("AO%1_").arg(m);
        QStringList expected{p + "Type", p + "Val"};
        if (model.outputFilter)
            expected << p + "Filter";
        expected << p + "Min" << p + "Max";
        QCOMPARE(baseNames(*module, t), expected);
        QCOMPARE(cell(*module, t, 0)->cl_vAciklama, QStringLiteral("Analog çıkış tipi"));
        QCOMPARE(cell(*module, t, 1)->cl_vMax, QLatin1String(model.outputValueMax));
        QVERIFY(cell(*module, t, 1)->cl_vDegerDuzenlenir);
        // Max is the last row whether or not there is a filter. Five names give row 4 and four
        // names give row 3, and Min is the row just above it.
        const int max = expected.size() - 1;
        QCOMPARE(cell(*module, t, max)->cl_vDeger, QLatin1String(model.scaleMax));
        QCOMPARE(cell(*module, t, max)->cl_vMax, QLatin1String(model.scaleMax));
        QCOMPARE(cell(*module, t, max - 1)->cl_vMax, QLatin1String(model.scaleMax));
    }
    // The type codes are the choices' positions.
    const auto &analog = static_cast<const _cl_analogModul &>(*module);
    using Codes = QMap<QString, QString>;
    // A module without channels of a direction must leave that map empty, so the VRC-40A has input
    // codes and no output codes, and the VRC-06AN the reverse.
    const Codes codes{{"0-10 VDC", "0"}, {"0-20 mA", "1"}, {"4-20 mA", "2"}};
    QCOMPARE(analog.cl_vGirisTipKodlari, model.inputs ? codes : Codes());
    QCOMPARE(analog.cl_vCikisTipKodlari, model.outputs ? codes : Codes());
}

// Writes the module to a byte array, runs the upgrade from several formats one after the other on
// the same object, and writes it again. Equal bytes show that nothing the module stores has
// changed, including values no other test looks at.
void TestAnalogModules::analogRowsDoNotDependOnTheFormat()
{
    Project project;
    for (const AnalogRow &model : analogModels()) {
        auto module = makeModule(project, QLatin1String(model.model), 1);
        const QByteArray before = [&] {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            module->cl_fModulYaz(out);
            return bytes;
        }();
        // The module is not rebuilt between the versions, so the comparison after the loop covers
        // the sum of all five calls.
        for (int version : {1, 4, 22, 23, 25}) {
            module->cl_fVersiyonGuncelle(version);
            // The upgrade does nothing at all, the version included.
            QCOMPARE(module->cl_vVersiyon, 0);
        }
        QByteArray after;
        QDataStream out(&after, QIODevice::WriteOnly);
        module->cl_fModulYaz(out);
        QCOMPARE(after, before);
    }
}

// Both modules belong to one project and so share its manager. The second one adds its group
// although the name is already there: the list holds "Analog" twice, one entry per module, and
// must not be treated as a set.
void TestAnalogModules::instructionGroupPerModule()
{
    Project project;
    auto first = makeModule(project, QStringLiteral("VRC-42A"), 1);
    QCOMPARE(project.manager.cl_vEnabledTags, QStringList{"Analog"});
    QCOMPARE(project.manager.cl_vCpuConfigured, quint8(1));
    auto second = makeModule(project, QStringLiteral("VRC-04ANX"), 2);
    QCOMPARE(project.manager.cl_vEnabledTags, (QStringList{"Analog", "Analog"}));
    QCOMPARE(second->cl_vSunulanKomutGruplari, QStringList{"Analog"});
}

// Two behaviours are covered. A module with inputs goes back to channel 0 while its combo still
// shows the section picked, so for the VRC-42A the combo reads input 2 and the page starts with
// Exp01_AI0_Type_00. A module with outputs alone shows the section that stands in the combo.
void TestAnalogModules::analogDefaultSection_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("shown");     // the section the combo shows
    QTest::addColumn<QString>("firstName"); // of the page op 47 builds
    QTest::newRow("42A: channel 0") << "VRC-42A"
                                    << "Analog Giriş 2.Kanal"
                                    << "Exp01_AI0_Type_00";
    QTest::newRow("40A: channel 0") << "VRC-40A"
                                    << "Analog Giriş 3.Kanal"
                                    << "Exp01_AI0_Type_00";
    QTest::newRow("02A: section shown") << "VRC-02A"
                                        << "Analog Çıkış 1.Kanal"
                                        << "Exp01_AO1_Type_00";
    QTest::newRow("06AN: section shown") << "VRC-06AN"
                                         << "Analog Çıkış 5.Kanal"
                                         << "Exp01_AO5_Type_00";
    QTest::newRow("04ANX: section shown") << "VRC-04ANX"
                                          << "Analog Çıkış 2.Kanal"
                                          << "Exp01_AO2_Type_00";
}

// The first name on the page tells which table is shown, since row 0 of a table carries its
// channel in the name. The test moves the page away from table 0 with the mouse before it calls
// cl_fVarsayilanBolum(), as otherwise a call that did nothing would pass for the modules with
// inputs.
void TestAnalogModules::analogDefaultSection()
{
    QFETCH(QString, model);
    QFETCH(QString, shown);
    QFETCH(QString, firstName);
    Project project;
    auto module = makeModule(project, model, 1);
    ModulePage page(*module);
    module->cl_fComboSecildi(QString());
    QCOMPARE(page.names().first(), cell(*module, 0, 0)->cl_vAd);
    // The user picks a section in the combo, then the module is shown again.
    QVERIFY(pickWithMouse(module->cl_vBolumCombo, shown));
    QCOMPARE(page.names().first(), cell(*module, module->cl_vBolumler.indexOf(shown), 0)->cl_vAd);
    module->cl_fVarsayilanBolum();
    QCOMPARE(page.names().first(), firstName);
    QCOMPARE(module->cl_vBolumCombo->currentText(), shown);
    // An unknown section changes nothing.
    QTableView *before = page.view();
    // The analog modules have no section of this name. The view pointer is compared, not the
    // contents, so a page rebuilt with the same rows would fail as well.
    module->cl_fComboSecildi(QStringLiteral("Sensör Giriş 0.Kanal"));
    QCOMPARE(page.view(), before);
}

// The row number counts within the section's table, so its meaning depends on the model: row 2 of
// a VRC-42A output is Filter, but row 3 of a VRC-04ANX output is Max, as that table has no filter
// row. The values sit on or next to the limits, for example 1000 and 1001 for an input filter.
void TestAnalogModules::userTypesValues_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("input filter 0") << "VRC-42A"
                                    << "Analog Giriş 1.Kanal" << 2 << "0" << false;
    QTest::newRow("input filter 1000") << "VRC-42A"
                                       << "Analog Giriş 1.Kanal" << 2 << "1000" << true;
    QTest::newRow("input filter 1001") << "VRC-40A"
                                       << "Analog Giriş 0.Kanal" << 2 << "1001" << false;
    QTest::newRow("input filter text") << "VRC-40A"
                                       << "Analog Giriş 0.Kanal" << 2 << "abc" << false;
    QTest::newRow("output filter 0") << "VRC-42A"
                                     << "Analog Çıkış 0.Kanal" << 2 << "0" << true;
    QTest::newRow("42A output filter 10000") << "VRC-42A"
                                             << "Analog Çıkış 0.Kanal" << 2 << "10000" << true;
    QTest::newRow("02A output filter 1001") << "VRC-02A"
                                            << "Analog Çıkış 0.Kanal" << 2 << "1001" << false;
    QTest::newRow("42A output value 65535") << "VRC-42A"
                                            << "Analog Çıkış 1.Kanal" << 1 << "65535" << true;
    QTest::newRow("02A output value 65501") << "VRC-02A"
                                            << "Analog Çıkış 1.Kanal" << 1 << "65501" << false;
    QTest::newRow("06AN output value 1") << "VRC-06AN"
                                         << "Analog Çıkış 3.Kanal" << 1 << "1" << false;
    QTest::newRow("04ANX scale 16384") << "VRC-04ANX"
                                       << "Analog Çıkış 0.Kanal" << 3 << "16384" << false;
    QTest::newRow("04ANX scale 16383") << "VRC-04ANX"
                                       << "Analog Çıkış 0.Kanal" << 3 << "16383" << true;
}

// Types through the page's own editor, so the check made by the delegate is part of the test. A
// refused value must leave the stored text as it was and raise a message; an accepted one must be
// stored exactly as typed, without a message.
void TestAnalogModules::userTypesValues()
{
    QFETCH(QString, model);
    QFETCH(QString, section);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    Project project;
    auto module = makeModule(project, model, 1);
    QSignalSpy messages(module.get(), &_clmodulbase::cl_vHataMesaj);
    ModulePage page(*module);
    QVERIFY(pickWithMouse(module->cl_vBolumCombo, section));
    const int table = module->cl_vBolumler.indexOf(section);
    // Has to be read before typing, because a refusal is recognised by the cell still holding this
    // text.
    const QString before = cell(*module, table, row)->cl_vDeger;
    QVERIFY(typeValue(page.view(), row, typed));
    QCOMPARE(cell(*module, table, row)->cl_vDeger, accepted ? typed : before);
    QCOMPARE(messages.isEmpty(), accepted);
}

// A key the value cell's editor refuses (past its 30 characters) is said in
// a note under the cell while the editor stays open with what was typed; the
// value then typed over it is what the cell stores.
void TestAnalogModules::aRefusedKeyIsSaidAndTheCellStaysOpen()
{
    Project project;
    auto module = makeModule(project, QStringLiteral("VRC-42A"), 1);
    ModulePage page(*module);
    const QString section = QStringLiteral("Analog Giriş 1.Kanal");
    // Chosen with the keyboard on the closed combo: its list, opened and
    // shut, would hand the window's activation back only later.
    module->cl_vBolumCombo->setFocus();
    // One step down from the first entry, input 0, lands on input 1, the section expected below.
    QTest::keyClick(module->cl_vBolumCombo, Qt::Key_Down);
    QCOMPARE(module->cl_vBolumCombo->currentText(), section);
    const int table = module->cl_vBolumler.indexOf(section);
    QTableView *view = page.view();
    // The view deletes its editor when editing ends. QPointer turns null in that case, so the
    // later check can fail cleanly instead of reading a deleted widget.
    QPointer<QLineEdit> edit = openValueEditor(view, 2);
    QVERIFY(edit);
    // Selects the old text so that the first key replaces it. Without this the old characters
    // would count towards the 30 and the note would come too early.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    const QString thirty(30, QLatin1Char('9'));
    QTest::keyClicks(edit, thirty);
    // Gives a note that is still on its way the chance to appear before its absence is checked.
    // Thirty nines are far above the filter's maximum of 1000, yet no note is expected: what the
    // note reports during typing is the length, and the 31st key brings it up.
    QCoreApplication::processEvents();
    QCOMPARE(_cl_refusalNote::cl_fShown(view), QString());
    QTest::keyClick(edit, Qt::Key_8);
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(view),
                 QStringLiteral("Bu alana en fazla 30 karakter girilebilir."));
    QVERIFY(edit && edit->isVisible() && edit->hasFocus());
    QCOMPARE(edit->text(), thirty);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("500"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(!valueEditor(view));
    QCOMPARE(cell(*module, table, 2)->cl_vDeger, QStringLiteral("500"));
    _cl_refusalNote::cl_fHide(view);
}

void TestAnalogModules::analogGoldenLists_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("changes"); // "table/row/value", or "table/row/=name"
    QTest::addColumn<QString>("golden");
    // Read against the VRC-42A's tables: "3/0/4-20 mA" sets the type of input 3, "1/2/20" the
    // filter of input 1, "2/1/=Basinc" renames the value tag of input 2, "4/0/0-20 mA" sets the
    // type of output 0 and "5/4/30000" the Max of output 1.
    QTest::newRow("42A") << "VRC-42A" << 1
                         << QStringList{"3/0/4-20 mA", "1/2/20", "2/1/=Basinc", "4/0/0-20 mA", "5/4/30000"}
                         << "hardware/io/vrc42a_slot1.txt";
    QTest::newRow("40A") << "VRC-40A" << 2 << QStringList{} << "hardware/io/vrc40a_slot2.txt";
    QTest::newRow("02A") << "VRC-02A" << 1 << QStringList{"1/0/4-20 mA"} << "hardware/io/vrc02a_slot1.txt";
    QTest::newRow("04ANX") << "VRC-04ANX" << 3 << QStringList{} << "hardware/io/vrc04anx_slot3.txt";
    QTest::newRow("06AN") << "VRC-06AN" << 1 << QStringList{"5/0/0-20 mA"} << "hardware/io/vrc06an_slot1.txt";
}

void TestAnalogModules::analogGoldenLists()
{
    QFETCH(QString, model);
    QFETCH(int, slot);
    QFETCH(QStringList, changes);
    QFETCH(QString, golden);
    Project project;
    auto module = makeModule(project, model, slot);
    // Writes straight into the cells, past the editor and its range check, so the data rows must
    // hold valid values themselves. A value must not contain a slash, because the text after a
    // second one would be lost in the split.
    for (const QString &change : changes) {
        const QStringList parts = change.split('/');
        _cl_tagitem *item = cell(*module, parts.at(0).toInt(), parts.at(1).toInt());
        if (parts.at(2).startsWith('='))
            item->cl_vAd = parts.at(2).mid(1);
        else
            item->cl_vDeger = parts.at(2);
    }
    // Connected after the changes are made, so the messages counted are those raised while the
    // lists are generated.
    QSignalSpy messages(module.get(), &_clmodulbase::cl_vHataMesaj);
    CodeLists lists;
    lists.generate(module.get());
    compareWithGolden(lists, golden);
    QVERIFY(messages.isEmpty());
    QVERIFY(buildErrors(module.get()).isEmpty());
}

// The type words of the inputs and of the outputs sit in different map items, and which one
// depends on the model: item 2 for the inputs of the VRC-42A and the outputs of the VRC-06AN, item
// 4 for the outputs of the VRC-02A. A line has one word per channel, so four inputs give four
// times CVal(0).
void TestAnalogModules::unknownSignalTypeIsABuildError_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("item"); // item of the map holding the word
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("error");
    QTest::newRow("42A input 2") << "VRC-42A" << 2 << 2 << "CVal(0),CVal(0),CVal(0),CVal(0),"
                                 << "VRC-42A (slot 4): analog giriş 2. kanalın tipi \"0-10 V\" tanınmıyor.";
    QTest::newRow("02A output 1") << "VRC-02A" << 1 << 4 << "CVal(0),CVal(0),"
                                  << "VRC-02A (slot 4): analog çıkış 1. kanalın tipi \"0-10 V\" tanınmıyor.";
    QTest::newRow("06AN output 0")
        << "VRC-06AN" << 0 << 2 << "CVal(0),CVal(0),CVal(0),CVal(0),CVal(0),CVal(0),"
        << "VRC-06AN (slot 4): analog çıkış 0. kanalın tipi \"0-10 V\" tanınmıyor.";
}

// An unknown type has to be reported and still leave a well-formed map. Its word becomes 0, the
// same code as "0-10 VDC", so the line alone does not show the problem and the build error is what
// stops it from passing unnoticed.
void TestAnalogModules::unknownSignalTypeIsABuildError()
{
    QFETCH(QString, model);
    QFETCH(int, table);
    QFETCH(int, item);
    QFETCH(QString, line);
    QFETCH(QString, error);
    Project project;
    auto module = makeModule(project, model, 4);
    // A type no choice has, as a damaged project file holds it.
    cell(*module, table, 0)->cl_vDeger = QStringLiteral("0-10 V");
    QSignalSpy messages(module.get(), &_clmodulbase::cl_vHataMesaj);
    CodeLists lists;
    lists.generate(module.get());
    QCOMPARE(lists.map().at(item), line);
    // Looking up an unknown key in a QMap with value() gives an empty string, which would end up
    // in the C text as CVal() without a number.
    QVERIFY(!lists.map().join(QString()).contains(QStringLiteral("CVal()")));
    QCOMPARE(lengthWord(lists.map().first()), wordCount(lists.map().mid(1)));
    QCOMPARE(buildErrors(module.get()), QStringList{error});
    // Generation and the collecting of build errors have both run by now, and the text must have
    // been raised once between them, not once by each.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().first().toString(), error);
}

void TestAnalogModules::storedValuesReachingTheC()
{
    // From a damaged or foreign project file: a filter that is no number, a
    // scale written with leading zeros and a value tag that is no C name.
    Project project;
    auto module = makeModule(project, QStringLiteral("VRC-42A"), 1);
    // Pasted unchanged between "CVal(" and ")", this text would become CVal(5),CVal(6): two words
    // instead of one, with every later word of the map moved by one place.
    cell(*module, 0, 2)->cl_vDeger = QStringLiteral("5),CVal(6");
    // C reads a number with a leading zero as octal, so 0010 would mean 8. The map must carry
    // CVal(10).
    cell(*module, 0, 3)->cl_vDeger = QStringLiteral("0010");
    // The space makes this an invalid C member name. In the address item, which runs from input 3
    // down to input 0, the third entry is therefore DMY_Addr(), and the list of zeroing lines must
    // leave the tag out.
    cell(*module, 1, 1)->cl_vAd = QStringLiteral("Seviye 1");
    QSignalSpy messages(module.get(), &_clmodulbase::cl_vHataMesaj);
    CodeLists lists;
    lists.generate(module.get());
    QCOMPARE(lists.map().at(6), QStringLiteral("CVal(1),CVal(1),CVal(1),CVal(1),"));
    QCOMPARE(lists.map().at(8), QStringLiteral("CVal(0),CVal(65500),CVal(0),CVal(65500),CVal(0),CVal(65500),"
                                               "CVal(10),CVal(65500),"));
    QCOMPARE(lists.map().at(12), QStringLiteral("(I32)(&plcvar.var_Int.Exp01_AI3_Val_00),"
                                                "(I32)(&plcvar.var_Int.Exp01_AI2_Val_00),DMY_Addr(),"
                                                "(I32)(&plcvar.var_Int.Exp01_AI0_Val_00),"));
    QVERIFY(!lists.init().join('\n').contains(QStringLiteral("Seviye")));
    // The count stays at 32 because a bad value is replaced by exactly one word. With the filter
    // text let through it would be 33.
    QCOMPARE(wordCount(lists.map().mid(1)), 32);
    // Three cells were altered and two messages are expected. Unlike an unknown signal type, none
    // of these values is a build error: they are replaced and the build goes on.
    QCOMPARE(messages.size(), 2);
    QVERIFY(buildErrors(module.get()).isEmpty());
}

// The shown entries are written "id=text", with nothing after the sign for a plain layer. The
// hidden column lists the layers of the drawing that start out hidden; the test itself takes out
// those that the used tags switch on.
void TestAnalogModules::analogDrawings_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("used");  // tables whose value tag the project uses
    QTest::addColumn<QStringList>("types"); // "table=type"
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("shown");
    const QStringList listA{
        "AI3", "AI2", "AI1", "AI0", "AO_Volt_layer_0", "AO_Volt_layer_1", "AO_mA_layer_0", "AO_mA_layer_1"};
    QStringList listB;
    for (int m = 0; m < 6; ++m)
        listB << QStringLiteral("AO_Volt_layer_%1").arg(m) << QStringLiteral("AO_mA_layer_%1").arg(m);
    QTest::newRow("42A, nothing used")
        << "VRC-42A" << QStringList{} << QStringList{} << "vrc-42a.svg" << listA << QStringList{};
    // Table 4 is output 0 with a current type, so it shows AO_mA_layer_0 and fills the ao_ma
    // texts. Table 5 is output 1, left at 0-10 VDC, so it shows AO_Volt_layer_1 and fills the volt
    // texts. The other layer of each pair stays hidden.
    QTest::newRow("42A, input 1 and both outputs used")
        << "VRC-42A" << QStringList{"1", "4", "5"} << QStringList{"1=4-20 mA", "4=4-20 mA"} << "vrc-42a.svg"
        << listA
        << QStringList{"AI1=",
                       "AO_Volt_layer_1=",
                       "AO_mA_layer_0=",
                       "Aitip1=4-20 mA",
                       "ao0ma_tip0=4-20 mA",
                       "ao_ma_val_0=Exp01_AO0_Val_00",
                       "ao_val_volt1=Exp01_AO1_Val_00",
                       "aival1=Exp01_AI1_Val_00",
                       "aovolt_tip1=0-10 VDC"};
    QTest::newRow("40A, input 3 used")
        << "VRC-40A" << QStringList{"3"} << QStringList{} << "vrc-40a.svg" << listA
        << QStringList{"AI3=", "Aitip3=0-10 VDC", "aival3=Exp01_AI3_Val_00"};
    // The type "5 V" is not among the choices. The output is then drawn with the current wiring,
    // and the text is shown as stored.
    QTest::newRow("02A, output 1 of an unknown type")
        << "VRC-02A" << QStringList{"1"} << QStringList{"1=5 V"} << "vrc-02a.svg" << listA
        << QStringList{"AO_mA_layer_1=", "ao0ma_tip1=5 V", "ao_ma_val_1=Exp01_AO1_Val_00"};
    // The VRC-04ANX shares the two-output drawing, whose layers are numbered 0 and 1. Outputs 2
    // and 3 have no layer there, so using them shows nothing and leaves all the listed layers
    // hidden.
    QTest::newRow("04ANX, only outputs 2 and 3 used")
        << "VRC-04ANX" << QStringList{"2", "3"} << QStringList{} << "vrc-02a.svg" << listA << QStringList{};
    QTest::newRow("06AN, output 5 used")
        << "VRC-06AN" << QStringList{"5"} << QStringList{"5=0-20 mA"} << "vrc-06an.svg" << listB
        << QStringList{"AO_mA_layer_5=", "ao0ma_tip5=0-20 mA", "ao_ma_val_5=Exp01_AO5_Val_00"};
}

// Marks value tags as used in the project, sets the types, and then compares the record in two
// halves: entries that are shown and entries that are hidden. Both expected lists are sorted
// before they are compared, so the data rows can be written in any order.
void TestAnalogModules::analogDrawings()
{
    QFETCH(QString, model);
    QFETCH(QStringList, used);
    QFETCH(QStringList, types);
    QFETCH(QString, file);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, shown);
    shown.sort();
    UsedProject project;
    auto module = makeModule(project, model, 1);
    for (const QString &table : used)
        project.used.insert(cell(*module, table.toInt(), 1)->cl_vAd);
    for (const QString &type : types)
        cell(*module, type.section('=', 0, 0).toInt(), 0)->cl_vDeger = type.section('=', 1);
    // The record is handed over as a plain pointer that the caller has to delete, hence the
    // unique_ptr.
    std::unique_ptr<_cl_elektrikcizim> drawing(module->cl_fElektrikCizim());
    QCOMPARE(drawing->cl_vDrawingFile,
             QCoreApplication::applicationDirPath() + "/electricaldrawings/" + file);
    QCOMPARE(drawingEntries(*drawing, 1), shown);
    // A layer that is shown must leave the hidden list. For the VRC-40A with input 3 used, "AI3="
    // takes AI3 out and seven of the eight remain; the ids of texts such as Aitip3 are not in the
    // list, and removing them does nothing.
    QStringList stillHidden = hidden;
    for (const QString &entry : shown)
        stillHidden.removeAll(entry.section('=', 0, 0));
    stillHidden.sort();
    QCOMPARE(drawingEntries(*drawing, 0), stillHidden);
    // A second record of the unchanged project is the same.
    std::unique_ptr<_cl_elektrikcizim> again(module->cl_fElektrikCizim());
    QCOMPARE(drawingEntries(*again, 1), shown);
    QCOMPARE(drawingEntries(*again, 0), stillHidden);
}

// Tables 0 to 5 alternate between voltage and current, so channel c has its voltage in table 2c
// and its current in table 2c + 1. Table 6 holds the three phase voltages and has no switch, which
// is why there are seven tables and six flags.
void TestAnalogModules::powerMeterTables()
{
    Project project;
    auto module = makeModule(project, QStringLiteral("VRC-60P"), 1);
    QVERIFY(qobject_cast<_cl_60p *>(module.get()));
    QCOMPARE(module->cl_vTagTabloSayisi, 7);
    QCOMPARE(module->cl_vSecimSayisi, 6);
    QCOMPARE(module->cl_vBolumler,
             (QStringList{"0.Kanal Voltaj", "0.Kanal Akım", "1.Kanal Voltaj", "1.Kanal Akım",
                          "2.Kanal Voltaj", "2.Kanal Akım", "3 Faz Voltajlar"}));
    const QStringList parts{"V0_", "I0_", "V1_", "I1_", "V2_", "I2_"};
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(module->cl_vSecimler[k], 0);
        const QString p = parts.at(k);
        QCOMPARE(baseNames(*module, k),
                 (QStringList{p + "Val", p + "Alr", p + "Filter", p + "Mult", p + "Min", p + "Max"}));
        QCOMPARE(cell(*module, k, 0)->cl_vAd, "Exp01_" + p + "Val_00");
        QCOMPARE(cell(*module, k, 5)->cl_vDeger,
                 k % 2 == 0 ? QStringLiteral("3000") : QStringLiteral("5000"));
        QCOMPARE(cell(*module, k, 3)->cl_vDeger, QStringLiteral("1"));
        QCOMPARE(cell(*module, k, 3)->cl_vTip, QStringLiteral("Real"));
        QCOMPARE(cell(*module, k, 3)->cl_vMax, QStringLiteral("999999"));
        // Val and Alr can be used as operands in a program, while the settings Filter and Max
        // cannot. This differs from the analog modules, where the filter and scale rows are
        // operands too.
        QVERIFY(cell(*module, k, 0)->cl_vOperand && cell(*module, k, 1)->cl_vOperand);
        QVERIFY(!cell(*module, k, 2)->cl_vOperand && !cell(*module, k, 5)->cl_vOperand);
        QVERIFY(!cell(*module, k, 4)->cl_vAralikKontrol);
        QVERIFY(cell(*module, k, 2)->cl_vAralikKontrol);
        QCOMPARE(module->cl_vTagTablolari[k]->cl_vBasliklar,
                 (QStringList{"Açıklama", "Etiket", "Enerjilenme"}));
    }
    QCOMPARE(baseNames(*module, 6), (QStringList{"F1_Voltage", "F2_Voltage", "F3_Voltage"}));
    QCOMPARE(cell(*module, 6, 2)->cl_vAciklama, QStringLiteral("Faz 3 Voltaj"));
    QCOMPARE(module->cl_vOlusturmaVersiyonu, 25);
    // No row depends on the format; the upgrade only keeps the version.
    auto old = makeModule(project, QStringLiteral("VRC-60P"), 1, 4);
    // In contrast to the analog modules, whose version stays at 0, this upgrade does record the
    // version it is given.
    old->cl_fVersiyonGuncelle(25);
    QCOMPARE(old->cl_vVersiyon, 25);
    for (int t = 0; t < 7; ++t)
        QCOMPARE(baseNames(*old, t), baseNames(*module, t));
}

void TestAnalogModules::powerMeterGoldenLists_data()
{
    QTest::addColumn<bool>("currentOne");
    QTest::addColumn<QString>("golden");
    QTest::newRow("all off") << false << "hardware/io/vrc60p_alloff.txt";
    QTest::newRow("only current 1 on") << true << "hardware/io/vrc60p_current1.txt";
}

void TestAnalogModules::powerMeterGoldenLists()
{
    QFETCH(bool, currentOne);
    QFETCH(QString, golden);
    Project project;
    auto module = makeModule(project, QStringLiteral("VRC-60P"), 1);
    if (currentOne) {
        // Index 3 is the current of channel 1 (2 * 1 + 1). In the same table, row 2 is the filter
        // and row 3 the multiplier, the one row of type Real, hence the value with a decimal
        // point.
        module->cl_vSecimler[3] = 1;
        cell(*module, 3, 2)->cl_vDeger = QStringLiteral("25");
        cell(*module, 3, 3)->cl_vDeger = QStringLiteral("2.5");
        // A measurement that is off writes its placeholders whatever it holds.
        cell(*module, 0, 2)->cl_vDeger = QStringLiteral("99");
    }
    CodeLists lists;
    lists.generate(module.get());
    compareWithGolden(lists, golden);
    // The two sizes hold for both data rows: a switch changes what the words contain, not how many
    // there are, so the map has 12 items and 51 words after its length item whether a measurement
    // is on or off.
    QCOMPARE(lists.map().size(), 12);
    QCOMPARE(wordCount(lists.map().mid(1)), 51);
}

// Runs in the whole configuration window, because the switch rebuilds part of the page. The number
// given to w.page() and w.pageNames() is a grid row: the table of a measurement stands in row 6
// below its box, the phase voltages in row 4.
void TestAnalogModules::powerMeterPages()
{
    ConfigWindow w;
    QVERIFY(w.add(QStringLiteral("RZV-396R")));
    w.konfig.cl_fModulEkle(QStringLiteral("VRC-60P"), 25);
    w.konfig.cl_fModulSecildi(1);
    auto *module = qobject_cast<_cl_60p *>(w.module(1));
    QVERIFY(module);
    // The first page: voltage 0 with its box unchecked and no table.
    QCOMPARE(w.visibleBoxes().size(), 1);
    QVERIFY(!module->cl_oAktifKutusu->isChecked());
    QCOMPARE(module->cl_oAktifEtiketi->text(), QStringLiteral("Aktif/Pasif :"));
    QVERIFY(!w.page(6) && !w.page(5));

    // The user shows current 1 and switches it on: only its flag, and its
    // table from grid row 6.
    QVERIFY(pickWithMouse(module->cl_vBolumCombo, QStringLiteral("1.Kanal Akım")));
    QCOMPARE(w.visibleBoxes().size(), 1);
    clickBox(w.visibleBoxes().first());
    // All six flags are checked, so a click that reached the flag of the section shown before,
    // voltage 0, would be noticed.
    for (int k = 0; k < 6; ++k)
        QCOMPARE(module->cl_vSecimler[k], k == 3 ? 1 : 0);
    // The chooser's Add numbered the project on: the module has tag number 1.
    QCOMPARE(w.pageNames(6).first(), QStringLiteral("Exp01_I1_Val_01"));
    QCOMPARE(w.visibleBoxes().size(), 1);

    // The phase voltages: their table from row 4, no box.
    QVERIFY(pickWithMouse(module->cl_vBolumCombo, QStringLiteral("3 Faz Voltajlar")));
    QCOMPARE(w.visibleBoxes().size(), 0);
    QCOMPARE(w.pageNames(4),
             (QStringList{"Exp01_F1_Voltage_01", "Exp01_F2_Voltage_01", "Exp01_F3_Voltage_01"}));

    // Selected again, the module shows the first section of its new combo.
    w.konfig.cl_fModulSecildi(1);
    QCOMPARE(module->cl_vBolumCombo->currentText(), QStringLiteral("0.Kanal Voltaj"));
    QCOMPARE(w.visibleBoxes().size(), 1);
    QVERIFY(!w.visibleBoxes().first()->isChecked());
    QVERIFY(!w.page(4));
    QVERIFY(pickWithMouse(module->cl_vBolumCombo, QStringLiteral("1.Kanal Akım")));
    QCOMPARE(w.visibleBoxes().size(), 1);
    // The box is checked again although the page has been rebuilt since the click: its state comes
    // from the flag kept in the module, not from the earlier widget.
    QVERIFY(w.visibleBoxes().first()->isChecked());
    // Off again: the empty area, and the flag.
    clickBox(w.visibleBoxes().first());
    QCOMPARE(module->cl_vSecimler[3], 0);
    QVERIFY(!w.page(6));
}

void TestAnalogModules::powerMeterTakesNoPidLoop()
{
    // A PID loop whose process value is a measurement's alarm tag stays in
    // the program: the module's row has no PID words to run it.
    Project project;
    auto module = makeModule(project, QStringLiteral("VRC-60P"), 1);
    // All measurements are switched on so that a refusal below cannot be put down to the tag
    // belonging to one that is off.
    for (int k = 0; k < 6; ++k)
        module->cl_vSecimler[k] = 1;
    _cl_pidBlockInfo block;
    block.cl_vPIDNo = 2;
    block.cl_vParamText[_cl_pidBlockInfo::cl_fNamePosition(1)] = cell(*module, 1, 1)->cl_vAd;
    // Starts from cleared connections, so a name found by the loop at the end could only come from
    // the calls in between.
    module->cl_fPIDBaglantiTemizle();
    QVERIFY(!module->cl_fPIDOperandBagla(&block));
    QVERIFY(!module->cl_fPIDOperandBagla(nullptr));
    // Renaming reports 0 for an alarm tag and for a value tag alike, which means no connection
    // followed the new name.
    QCOMPARE(module->cl_fPIDOperandAdDegisti(QStringLiteral("Firin"), cell(*module, 1, 1)->cl_vAd), 0);
    QCOMPARE(module->cl_fPIDOperandAdDegisti(QStringLiteral("Firin"), cell(*module, 0, 0)->cl_vAd), 0);
    for (const QString &name : module->cl_vPIDAdlari)
        QVERIFY(name.isEmpty());
}

// The alarm tags of measurements 0 to 3 are drawn, and the project is asked about a tag while it
// still has its default name. That makes four questions, or three when one of those four was
// renamed. Renaming measurement 4 changes nothing, as it has no place in the drawing.
void TestAnalogModules::powerMeterDrawing_data()
{
    QTest::addColumn<QStringList>("used");    // measurements whose alarm tag is used
    QTest::addColumn<QStringList>("renamed"); // "measurement=name"
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("questions");
    QTest::newRow("nothing used") << QStringList{} << QStringList{} << QStringList{} << 4;
    QTest::newRow("alarm of current 0 used")
        << QStringList{"1"} << QStringList{} << QStringList{"ch_val_1=", "chval_1=Exp01_I0_Alr_00"} << 4;
    QTest::newRow("renamed alarm of voltage 1") << QStringList{} << QStringList{"2=Asiri_gerilim"}
                                                << QStringList{"ch_val_2=", "chval_2=Asiri_gerilim"} << 3;
    QTest::newRow("measurements 4 and 5 are not drawn")
        << QStringList{"4", "5"} << QStringList{"4=X"} << QStringList{} << 4;
}

// An alarm that is drawn gives two shown entries, the layer ch_val_N and the text chval_N, but
// adds one record to the layers: the first is among the 28 already there. With one alarm shown the
// total is therefore 29.
void TestAnalogModules::powerMeterDrawing()
{
    QFETCH(QStringList, used);
    QFETCH(QStringList, renamed);
    QFETCH(QStringList, shown);
    QFETCH(int, questions);
    UsedProject project;
    auto module = makeModule(project, QStringLiteral("VRC-60P"), 1);
    for (const QString &k : used)
        project.used.insert(cell(*module, k.toInt(), 1)->cl_vAd);
    for (const QString &r : renamed)
        cell(*module, r.section('=', 0, 0).toInt(), 1)->cl_vAd = r.section('=', 1);
    std::unique_ptr<_cl_elektrikcizim> drawing(module->cl_fElektrikCizim());
    QCOMPARE(drawing->cl_vDrawingFile,
             QCoreApplication::applicationDirPath() + "/electricaldrawings/vrc-40u.svg");
    // Unlike the analog test, this one does not sort the expected list first, so the data rows
    // must already be in sorted order: "ch_val_1=" stands before "chval_1=" because the underscore
    // sorts before the letter v.
    QCOMPARE(drawingEntries(*drawing, 1), shown);
    // The 28 layers of the four-channel drawing are there; a renamed alarm
    // tag is drawn without asking the project.
    QCOMPARE(drawing->cl_vLayers.size(), 28 + shown.size() / 2);
    QCOMPARE(project.questions, questions);
}

void TestAnalogModules::drawingFiles_data()
{
    QTest::addColumn<QString>("model");
    for (const AnalogRow &model : analogModels())
        QTest::newRow(model.model) << QString::fromLatin1(model.model);
    QTest::newRow("VRC-60P") << "VRC-60P";
}

// Builds the module once per output wiring, gathers the ids of all the records and looks each one
// up in the SVG. An id that is missing there would otherwise show up only as a layer or text that
// silently fails to change.
void TestAnalogModules::drawingFiles()
{
    QFETCH(QString, model);
    // Every id the class can give: every value tag used, with both kinds of
    // output wiring.
    UsedProject project;
    QSet<QString> ids;
    QString path;
    // One voltage and one current type are enough, as the wiring layer depends on that difference.
    // The set of ids lives outside the loop so that both rounds add to it.
    for (const char *type : {"0-10 VDC", "4-20 mA"}) {
        auto module = makeModule(project, model, 1);
        for (int t = 0; t < module->cl_vTagTabloSayisi; ++t) {
            // Row 1 is the tag that decides the drawing, Val on the analog modules and Alr on the
            // VRC-60P. Marking row 0 as well does no harm and keeps the loop the same for both.
            for (int r = 0; r < 2; ++r)
                project.used.insert(cell(*module, t, r)->cl_vAd);
            // The VRC-60P has no type row. Its row 0 is the measured value, or the first phase
            // voltage in table 6, so a signal type does not belong there.
            if (model != QLatin1String("VRC-60P"))
                cell(*module, t, 0)->cl_vDeger = QLatin1String(type);
        }
        std::unique_ptr<_cl_elektrikcizim> drawing(module->cl_fElektrikCizim());
        for (auto it = drawing->cl_vLayers.cbegin(); it != drawing->cl_vLayers.cend(); ++it)
            ids.insert(it.key());
        path = drawing->cl_vDrawingFile;
    }
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QStringList missing;
    // "slotno" is added by hand so that the drawing is checked for it whether or not a record
    // names it. Missing ids are collected first, so one run reports them all.
    for (const QString &id : ids + QSet<QString>{"slotno"})
        if (!renderer.elementExists(id))
            missing << id;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
    const QStringList problems = subsetProblems(path);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

LUMERA_TEST_MAIN(TestAnalogModules)
#include "tst_analogmodules.moc"
