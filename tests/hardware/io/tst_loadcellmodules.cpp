// The load-cell and weighing modules: their tables at every configuration
// format and the upgrades that add or redefine rows, the channel pages a
// user switches on and off, the values the weighing pages' delegate refuses
// as the user types them, the module-map entries and start values against
// golden lists written by hand, the filter word, choices saved in another
// language or unknown, the drawing records under a project's usage and the
// drawing files.
#include "core/elektrikcizim.h"
#include "core/refusalnote.h"
#include "hardware/io/iosiniflari.h"
#include "hardware/io/tartimmodulu.h"
#include "hardware/io/vrc20lf.h"
#include "hardware/tablo.h"
#include "tests/hardware/io/moduletestsupport.h"

#include <QDataStream>
#include <QLabel>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTranslator>

using namespace lumera;
using namespace lumera::test;

namespace {

// Flattens a row into fourteen texts so that whole rows can be compared in one QCOMPARE, with a
// readable difference on failure. Numbers and flags become decimal text, and the choices are
// joined with '/', so {"Pasif", "Aktif"} reads "Pasif/Aktif". A row property that the format and
// upgrade tests should watch has to be added to this list, since they compare nothing else in
// bulk.
QStringList fields(const _cl_tagitem *row)
{
    return {row->cl_vTemelAd,
            row->cl_vAd,
            row->cl_vAciklama,
            row->cl_vVarsayilan,
            row->cl_vDeger,
            QString::number(row->cl_vEditor),
            QString::number(row->cl_vAdDuzenlenir),
            QString::number(row->cl_vDegerDuzenlenir),
            QString::number(row->cl_vAralikKontrol),
            row->cl_vMin,
            row->cl_vMax,
            row->cl_vSecenekler.join('/'),
            row->cl_vTip,
            QString::number(row->cl_vOperand)};
}

// Compares generated lists with a hand-written golden file. The QVERIFY2 and QCOMPARE macros
// return from this helper only, so after a failure here the calling test still runs its remaining
// lines, although Qt Test has already recorded the failure.
void compareWithGolden(CodeLists &lists, const QString &golden)
{
    CodeLists expected;
    QString error;
    QVERIFY2(readGolden(golden, expected, error), qPrintable(error));
    QCOMPARE(lists.text(), expected.text());
    // This check sets the generated map against itself and not against the golden text: the length
    // word in the first entry must equal the number of words counted in all entries after it. A
    // golden file with a miscounted length is therefore caught too.
    QCOMPARE(lengthWord(lists.map().first()), wordCount(lists.map().mid(1)));
}

// Turns the calibration methods into the texts of a second language, as a
// translation file would.
class SecondLanguage : public QTranslator
{
public:
    // Called by Qt for each text looked up while this translator is installed. A null QString
    // means "not mine", and Qt then falls back to the source text, so returning an empty but
    // non-null string instead would blank the texts of other classes.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // The context is the class name with its namespace, as tr() passes it. If the weighing
        // class is renamed or moved to another namespace, this comparison has to follow, or the
        // second language stops applying without any error here.
        if (QLatin1String(context) != QLatin1String("lumera::_cl_tartimModulu"))
            return QString();
        // The source text holds Turkish letters and arrives as UTF-8 bytes, so it is decoded
        // before being compared with the QStringLiteral texts.
        const QString text = QString::fromUtf8(source);
        if (text == QStringLiteral("2 Noktalı kalibrasyon"))
            return QStringLiteral("2-point calibration");
        if (text == QStringLiteral("3 Noktalı kalibrasyon"))
            return QStringLiteral("3-point calibration");
        return QString();
    }
    // A QTranslator without a loaded file counts as empty, and installTranslator() then returns
    // false and sends no LanguageChange event. This one keeps its texts in code, so it has to say
    // that it is not empty.
    bool isEmpty() const override { return false; }
};

// The record of a module as it was written before a table told typed values
// from defaults: every row's name and value, nothing after the rows.
QByteArray recordWithoutMark(const _clmodulbase &module)
{
    // The fields are written one by one in the order in which the reader takes them. Types matter
    // as much as order: every number goes out as a 32-bit qint32, and a plain bool or a wider
    // integer would shift everything that follows.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(1) << qint32(module.cl_vSecimSayisi);
    // The channel switches come right after their count. For a VRC-20LX that is the count 2
    // followed by two numbers.
    for (int i = 0; i < module.cl_vSecimSayisi; ++i)
        out << qint32(module.cl_vSecimler[i]);
    // Each table is written as its index, a 1 and its row count, then each row as its index, a 1,
    // its name and its value. The value is what cl_vDeger holds at this moment, so a caller sets
    // the rows up before asking for the record.
    for (int k = 0; k < module.cl_vTagTabloSayisi; ++k) {
        const _cl_tagtablo *table = module.cl_vTagTablolari[k];
        out << qint32(k) << qint32(1) << qint32(table->cl_vSatirSayisi);
        for (int r = 0; r < table->cl_vSatirSayisi; ++r)
            out << qint32(r) << qint32(1) << table->cl_oSatirlar[r]->cl_vAd
                << table->cl_oSatirlar[r]->cl_vDeger;
    }
    out << qint32(0) << qint32(0); // no Modbus master or Ethernet lists
    return bytes;
}

// A configuration section of the current format: a CPU and the module.
QByteArray sectionWith(const QByteArray &cpuRecord, const QString &model, const QByteArray &record)
{
    // Builds the bytes that cl_fKonfigOku() reads: the format number 25, the count of two modules,
    // a zero, then model name and record for the CPU and for the module under test. The CPU model
    // is fixed, so cpuRecord has to come from an RZV-196R.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(25) << qint32(2) << qint32(0) << QStringLiteral("RZV-196R");
    // writeRawData() adds the record's bytes as they are. Streaming the QByteArray with << would
    // put a length in front of it, and the reader would take that length for the record's first
    // number.
    out.writeRawData(cpuRecord.constData(), cpuRecord.size());
    out << model;
    out.writeRawData(record.constData(), record.size());
    return bytes;
}

} // namespace

// Qt Test runs initTestCase() first and then the private slots in the order of their declaration.
// A slot named like a test with "_data" at its end supplies that test's rows, and the test runs
// once for each. Every test builds its own Project, Konfig or ConfigWindow, so none depends on
// what an earlier one left behind. Tests mostly write straight into the rows through cell(), which
// goes past the delegate's checks; the few that are about typing go through a page and its
// editors.
class TestLoadCellModules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadCellRows_data();
    void loadCellRows();
    void wireCountUpgrade();
    void filterRowsRedefinedAtFormat23_data();
    void filterRowsRedefinedAtFormat23();
    void instructionGroupPerModule();
    void userSwitchesChannels_data();
    void userSwitchesChannels();
    void loadCellGoldenLists_data();
    void loadCellGoldenLists();
    void filterWord_data();
    void filterWord();
    void loadCellDrawings_data();
    void loadCellDrawings();
    void weighingRows();
    void weighingSections_data();
    void weighingSections();
    void userTypesWeighingValues_data();
    void userTypesWeighingValues();
    void aRefusedNameStaysInItsCell();
    void weighingGoldenLists_data();
    void weighingGoldenLists();
    void weighingWords_data();
    void weighingWords();
    void choiceSavedInAnotherLanguage();
    void calibrationLoadsOfAnEarlierSave_data();
    void calibrationLoadsOfAnEarlierSave();
    void aTypedZeroLoadIsSavedAsTyped();
    void storedCellsAreHeldToTheirRules();
    void weighingDrawings_data();
    void weighingDrawings();
    void drawingFiles_data();
    void drawingFiles();
};

// Runs once before the first test, so the setup made here is shared by all tests. The tests below
// create modules by model name and rely on this having run.
void TestLoadCellModules::initTestCase()
{
    iosiniflari::kaydet();
}

// Two row layouts are covered. The plain models have six rows with the filter as row 2, while the
// "F" models have seven, without that filter row but with a switch and a multiplier at the end. An
// empty filterDefault marks the second layout and picks the branch in the test.
void TestLoadCellModules::loadCellRows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("modelText");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QStringList>("bases"); // of channel 0
    QTest::addColumn<QString>("filterDefault");
    QTest::newRow("VRC-20L") << "VRC-20L"
                             << "VRC-20L"
                             << "HWR:R02 / SWR:V01"
                             << "modul_alt_klemens.png" << 2
                             << QStringList{"LC0_Full", "LC0_Exc",   "LC0_Filter",
                                            "LC0_Val",  "LC0_Satus", "4 Kablolu"}
                             << "10";
    QTest::newRow("VRC-10L") << "VRC-10L"
                             << "VRC-10L"
                             << "HWR:R02 / SWR:V01"
                             << "modul_alt_klemens_yrm.png" << 1
                             << QStringList{"LC0_Full", "LC0_Exc",   "LC0_Filter",
                                            "LC0_Val",  "LC0_Satus", "4 Kablolu"}
                             << "1";
    QTest::newRow("VRC-20LF") << "VRC-20LF"
                              << "VRC-20L"
                              << "HWR:R01 / SWR:V01"
                              << "modul_alt_klemens.png" << 2
                              << QStringList{"LC0_Full",  "LC0_Exc",        "LC0_Val",         "LC0_Satus",
                                             "4 Kablolu", "Adaptif_filtre", "LC0_SWFilterMult"}
                              << "";
    QTest::newRow("VRC-10LF") << "VRC-10LF"
                              << "VRC-10LF"
                              << "HWR:R01 / SWR:V01"
                              << "modul_alt_klemens.png" << 1
                              << QStringList{"LC0_Full",  "LC0_Exc",        "LC0_Val",         "LC0_Satus",
                                             "4 Kablolu", "Adaptif_filtre", "LC0_SWFilterMult"}
                              << "";
}

// Checks a module of the default format fresh in slot 1: its labels, then the base names of all
// channels, then in detail the rows of channel 0. The counts of tables, switches and sections all
// equal the channel count, because each channel of these models has one page and one on/off
// switch.
void TestLoadCellModules::loadCellRows()
{
    QFETCH(QString, model);
    QFETCH(QString, modelText);
    QFETCH(QString, revision);
    QFETCH(QString, picture);
    QFETCH(int, channels);
    QFETCH(QStringList, bases);
    QFETCH(QString, filterDefault);
    Project project;
    auto module = makeModule(project, model, 1);
    QCOMPARE(module->cl_vModelEtiketi, modelText);
    QCOMPARE(module->cl_vRevizyonlar, QStringList{revision});
    QCOMPARE(module->cl_vResim, picture);
    QCOMPARE(module->cl_vTagTabloSayisi, channels);
    QCOMPARE(module->cl_vSecimSayisi, channels);
    QCOMPARE(module->cl_vBolumler.size(), channels);
    QCOMPARE(module->cl_vBolumler.first(), QStringLiteral("Sensör Giriş 0.Kanal"));
    // The base names are listed for channel 0 only, and the other channel's are derived by
    // exchanging the prefix: "LC0_Val" becomes "LC1_Val" for k = 1. "4 Kablolu" holds no "LC0" and
    // so is expected unchanged on both channels.
    for (int k = 0; k < channels; ++k) {
        // A new module starts with every channel switched off.
        QCOMPARE(module->cl_vSecimler[k], 0);
        const _cl_tagtablo *table = module->cl_vTagTablolari[k];
        QCOMPARE(table->cl_vSatirSayisi, bases.size());
        for (int r = 0; r < bases.size(); ++r) {
            QString base = bases.at(r);
            base.replace(QStringLiteral("LC0"), QStringLiteral("LC%1").arg(k));
            QCOMPARE(table->cl_oSatirlar[r]->cl_vTemelAd, base);
        }
    }
    // The names of channel 0 in slot 1 of a new project; the filter switch
    // of the filter variants keeps the frequency's name (the row was defined
    // anew before the numbering, and its name is no longer its base name).
    QCOMPARE(cell(*module, 0, 0)->cl_vAd, QStringLiteral("Exp01_LC0_Full_00"));
    if (!filterDefault.isEmpty()) {
        QCOMPARE(cell(*module, 0, 5)->cl_vAd, QStringLiteral("Exp01_4 Kablolu_00"));
        QCOMPARE(cell(*module, 0, 5)->cl_vDeger, QStringLiteral("4 Kablolu"));
        QCOMPARE(cell(*module, 0, 5)->cl_vSecenekler, (QStringList{"4 Kablolu", "6 Kablolu"}));
        // The wire count is a setting of the module and no variable of the user's program, hence
        // neither an operand nor a row whose name can be changed.
        QVERIFY(!cell(*module, 0, 5)->cl_vOperand && !cell(*module, 0, 5)->cl_vAdDuzenlenir);
        QCOMPARE(cell(*module, 0, 2)->cl_vDeger, filterDefault);
        QCOMPARE(cell(*module, 0, 4)->cl_vAd, QStringLiteral("Exp01_LC0_Satus_00"));
    } else {
        // The filter variants have no filter frequency in row 2; that place holds the value row,
        // which is checked at the end of this branch.
        const _cl_tagitem *adaptive = cell(*module, 0, 5);
        QCOMPARE(adaptive->cl_vAd, QStringLiteral("250 Hz"));
        QCOMPARE(adaptive->cl_vAciklama, QStringLiteral("Adaptif filtre Aktif/Pasif"));
        QCOMPARE(adaptive->cl_vDeger, QStringLiteral("Aktif"));
        QCOMPARE(adaptive->cl_vSecenekler, (QStringList{"Pasif", "Aktif"}));
        const _cl_tagitem *multiplier = cell(*module, 0, 6);
        QCOMPARE(multiplier->cl_vAd, QStringLiteral("Exp01_LC0_SWFilterMult_00"));
        QCOMPARE(multiplier->cl_vDeger, QStringLiteral("2"));
        QCOMPARE(multiplier->cl_vMax, QStringLiteral("7"));
        QVERIFY(!multiplier->cl_vAdDuzenlenir);
        QCOMPARE(cell(*module, 0, 2)->cl_vAd, QStringLiteral("Exp01_LC0_Val_00"));
    }
    // Value and status rows: operands whose values cannot be edited.
    for (int r = 0; r < bases.size(); ++r) {
        // The rows are found by the end of their base name because their position depends on the
        // layout: value and status are rows 3 and 4 in the plain models but 2 and 3 in the filter
        // variants.
        const _cl_tagitem *row = cell(*module, 0, r);
        if (row->cl_vTemelAd.endsWith(QLatin1String("_Val")) ||
            row->cl_vTemelAd.endsWith(QLatin1String("_Satus"))) {
            QVERIFY(!row->cl_vDegerDuzenlenir);
            QCOMPARE(row->cl_vMax, QStringLiteral("1024"));
            QCOMPARE(row->cl_vTip, QStringLiteral("Integer"));
            QVERIFY(row->cl_vOperand);
        }
    }
}

// Takes a module of format 4, which has five rows per channel, through the upgrade that adds the
// wire count as the sixth, and then checks how the added row gets its number.
void TestLoadCellModules::wireCountUpgrade()
{
    for (const char *model : {"VRC-20L", "VRC-10L"}) {
        Project project;
        // The third argument is the slot and the fourth the configuration format the module is
        // created in. Slot 2 gives the names their "Exp02" prefix, which matters for the last two
        // checks.
        auto module = makeModule(project, QLatin1String(model), 2, 4);
        const int channels = module->cl_vTagTabloSayisi;
        QCOMPARE(module->cl_vTagTablolari[0]->cl_vSatirSayisi, 5);
        // Upgrading to the format the module already has must add nothing, so five rows remain.
        module->cl_fVersiyonGuncelle(4);
        QCOMPARE(module->cl_vTagTablolari[0]->cl_vSatirSayisi, 5);
        // The row belongs to format 5 and may be added once only. The second call goes on to 25
        // from there, and a row count of 7 below would show that it was added again.
        module->cl_fVersiyonGuncelle(5);
        module->cl_fVersiyonGuncelle(25);
        QCOMPARE(module->cl_vVersiyon, 25);
        for (int k = 0; k < channels; ++k) {
            QCOMPARE(module->cl_vTagTablolari[k]->cl_vSatirSayisi, 6);
            // The upgrade does not number: the row keeps its base name.
            QCOMPARE(cell(*module, k, 5)->cl_vAd, QStringLiteral("4 Kablolu"));
        }
        // Assigning a slot numbers the rows that still carry their bare base name and leaves
        // numbered names alone. So the added row becomes "Exp03_4 Kablolu_00", while the row
        // numbered earlier stays "Exp02_LC0_Full_00" and the user's program still finds it.
        module->cl_fSlotAta(3);
        QCOMPARE(cell(*module, 0, 5)->cl_vAd, QStringLiteral("Exp03_4 Kablolu_00"));
        QCOMPARE(cell(*module, 0, 0)->cl_vAd, QStringLiteral("Exp02_LC0_Full_00"));
    }
}

// In format 22 the two models differ in one property, whether the multiplier's name can be edited.
// After the upgrade to 23 it is fixed in both, which the test checks without this column.
void TestLoadCellModules::filterRowsRedefinedAtFormat23_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("multiplierNameEditable");
    QTest::newRow("VRC-20LF") << "VRC-20LF" << true;
    QTest::newRow("VRC-10LF") << "VRC-10LF" << false;
}

// Follows rows 5 and 6 through format 23, which turns the measuring frequency into an on/off
// switch and narrows the multiplier from 0..15 to 0..7. Values and definitions are replaced, names
// are kept. Snapshots around the steps to 22 and 25 show that nothing else touches the rows.
void TestLoadCellModules::filterRowsRedefinedAtFormat23()
{
    QFETCH(QString, model);
    QFETCH(bool, multiplierNameEditable);
    Project project;
    auto module = makeModule(project, model, 1, 22);
    const int channels = module->cl_vTagTabloSayisi;
    for (int k = 0; k < channels; ++k) {
        const _cl_tagitem *frequency = cell(*module, k, 5);
        QCOMPARE(frequency->cl_vAciklama, QStringLiteral("Ölçüm frekansı"));
        QCOMPARE(frequency->cl_vDeger, QStringLiteral("250 Hz"));
        // In format 22 the row offers eleven frequencies, from "1600 Hz" down to "5 Hz". None of
        // them is a choice of the redefined row, so a stored frequency cannot be carried over as
        // it is.
        QCOMPARE(frequency->cl_vSecenekler.size(), 11);
        QCOMPARE(frequency->cl_vSecenekler.first(), QStringLiteral("1600 Hz"));
        QCOMPARE(frequency->cl_vSecenekler.last(), QStringLiteral("5 Hz"));
        QCOMPARE(frequency->cl_vAd, QStringLiteral("Exp01_250 Hz_00"));
        const _cl_tagitem *multiplier = cell(*module, k, 6);
        QCOMPARE(multiplier->cl_vAciklama, QStringLiteral("SW Filtre 0..15"));
        QCOMPARE(multiplier->cl_vDeger, QStringLiteral("4"));
        QCOMPARE(multiplier->cl_vMax, QStringLiteral("15"));
        QCOMPARE(multiplier->cl_vAdDuzenlenir, multiplierNameEditable);
    }
    // The user's values of format 22.
    cell(*module, 0, 5)->cl_vDeger = QStringLiteral("800 Hz");
    // 12 is allowed in format 22 but lies above the new maximum of 7. Together with the renamed
    // tag it shows what the upgrade resets and what it keeps.
    cell(*module, 0, 6)->cl_vDeger = QStringLiteral("12");
    cell(*module, 0, 6)->cl_vAd = QStringLiteral("Yumusatma");
    // The snapshot is taken after the user's changes, so it also shows that an upgrade to the same
    // format leaves typed values and names alone.
    QStringList before;
    for (int k = 0; k < channels; ++k)
        for (int r = 0; r < 7; ++r)
            before << fields(cell(*module, k, r)).join('|');
    module->cl_fVersiyonGuncelle(22);
    QStringList after22;
    for (int k = 0; k < channels; ++k)
        for (int r = 0; r < 7; ++r)
            after22 << fields(cell(*module, k, r)).join('|');
    QCOMPARE(after22, before);

    // This step redefines the rows on every channel, changed by the user or not. "800 Hz" becomes
    // "Aktif" and 12 becomes 2, just as on a channel that still held its defaults.
    module->cl_fVersiyonGuncelle(23);
    for (int k = 0; k < channels; ++k) {
        QCOMPARE(module->cl_vTagTablolari[k]->cl_vSatirSayisi, 7);
        const _cl_tagitem *adaptive = cell(*module, k, 5);
        QCOMPARE(adaptive->cl_vTemelAd, QStringLiteral("Adaptif_filtre"));
        QCOMPARE(adaptive->cl_vAciklama, QStringLiteral("Adaptif filtre Aktif/Pasif"));
        QCOMPARE(adaptive->cl_vDeger, QStringLiteral("Aktif"));
        QCOMPARE(adaptive->cl_vSecenekler, (QStringList{"Pasif", "Aktif"}));
        // The row was numbered in format 22 and keeps that name, frequency included. A module
        // created in the current format shows the bare "250 Hz" here instead, as loadCellRows()
        // expects.
        QCOMPARE(adaptive->cl_vAd, QStringLiteral("Exp01_250 Hz_00"));
        QVERIFY(!adaptive->cl_vOperand);
        const _cl_tagitem *multiplier = cell(*module, k, 6);
        QCOMPARE(multiplier->cl_vAciklama, QStringLiteral("SW Filtre 0..7"));
        QCOMPARE(multiplier->cl_vDeger, QStringLiteral("2"));
        QCOMPARE(multiplier->cl_vMin, QStringLiteral("0"));
        QCOMPARE(multiplier->cl_vMax, QStringLiteral("7"));
        QVERIFY(!multiplier->cl_vAdDuzenlenir);
        QCOMPARE(multiplier->cl_vTip, QStringLiteral("Integer"));
        QVERIFY(multiplier->cl_vOperand);
        // The name typed on channel 0 survives, since the user's program may refer to it. A second
        // channel, where nothing was renamed, keeps its generated name,
        // "Exp01_LC1_SWFilterMult_00".
        QCOMPARE(multiplier->cl_vAd,
                 k == 0 ? QStringLiteral("Yumusatma") : QStringLiteral("Exp01_LC%1_SWFilterMult_00").arg(k));
    }
    QCOMPARE(module->cl_vVersiyon, 23);
    QStringList after23;
    for (int k = 0; k < channels; ++k)
        for (int r = 0; r < 7; ++r)
            after23 << fields(cell(*module, k, r)).join('|');
    // From 23 to 25 only the version number moves; none of the properties that fields() collects
    // may change.
    module->cl_fVersiyonGuncelle(25);
    QStringList after25;
    for (int k = 0; k < channels; ++k)
        for (int r = 0; r < 7; ++r)
            after25 << fields(cell(*module, k, r)).join('|');
    QCOMPARE(after25, after23);
    QCOMPARE(module->cl_vVersiyon, 25);
}

// Each of the four modules adds its own "loadcell" entry to the project's manager. The list is
// expected to hold the name four times, so entries are neither merged nor checked for duplicates.
void TestLoadCellModules::instructionGroupPerModule()
{
    Project project;
    auto first = makeModule(project, QStringLiteral("VRC-20L"), 1);
    auto second = makeModule(project, QStringLiteral("VRC-10LF"), 2);
    auto third = makeModule(project, QStringLiteral("VRC-20LX"), 3);
    auto fourth = makeModule(project, QStringLiteral("VRC-10LX"), 4);
    QCOMPARE(project.manager.cl_vEnabledTags, (QStringList{"loadcell", "loadcell", "loadcell", "loadcell"}));
    QCOMPARE(project.manager.cl_vCpuConfigured, quint8(1));
}

// The rows are given without prefix and number, and the test completes them. A text with a blank,
// such as "4 Kablolu" or "250 Hz", marks a row whose name holds no channel number.
void TestLoadCellModules::userSwitchesChannels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QStringList>("rows"); // base-name ends of the rows the page shows
    QTest::newRow("VRC-20L") << "VRC-20L" << 2
                             << QStringList{"Full", "Exc", "Filter", "Val", "Satus", "4 Kablolu"};
    QTest::newRow("VRC-10L") << "VRC-10L" << 1
                             << QStringList{"Full", "Exc", "Filter", "Val", "Satus", "4 Kablolu"};
    QTest::newRow("VRC-20LF") << "VRC-20LF" << 2 << QStringList{"Full",      "Exc",    "Val",         "Satus",
                                                                "4 Kablolu", "250 Hz", "SWFilterMult"};
}

// Works the configuration window with the mouse: a channel that is off shows only its box,
// switching it on brings its page, and switching it off and on again keeps the values. The CPU is
// added first, which makes the load-cell module number 1.
void TestLoadCellModules::userSwitchesChannels()
{
    QFETCH(QString, label);
    QFETCH(int, channels);
    QFETCH(QStringList, rows);
    ConfigWindow w;
    QVERIFY(w.add(QStringLiteral("RZV-396R")));
    QVERIFY(w.add(label));
    auto *module = qobject_cast<_cl_kanalliModul *>(w.module(1));
    QVERIFY(module);
    // Channel 0, switched off: one "Aktif" box and an empty area.
    QCOMPARE(w.visibleBoxes().size(), 1);
    QCOMPARE(w.visibleBoxes().first(), module->cl_oAktifKutusu.data());
    QVERIFY(!module->cl_oAktifKutusu->isChecked());
    QCOMPARE(module->cl_oAktifEtiketi->text(), QStringLiteral("Aktif/Pasif :"));
    QVERIFY(!w.page());

    // The last channel is tried and not the first, so that with two channels a mix-up of section
    // and switch shows. With one channel it is channel 0 itself, and the window already stands on
    // that section.
    const int last = channels - 1;
    const QString section = QStringLiteral("Sensör Giriş %1.Kanal").arg(last);
    QVERIFY(pickWithMouse(module->cl_vBolumCombo, section));
    clickBox(w.visibleBoxes().first());
    // Switching the channel on must not leave a second box behind when the page is rebuilt. Only
    // the chosen channel's switch may have changed, which the loop below checks for all channels.
    QCOMPARE(w.visibleBoxes().size(), 1);
    for (int k = 0; k < channels; ++k)
        QCOMPARE(module->cl_vSecimler[k], k == last ? 1 : 0);
    // Builds the full names the page should show. For channel 1 "Full" gives "Exp01_LC1_Full_01",
    // while "4 Kablolu" gives "Exp01_4 Kablolu_01". In this window the names end in "_01", where
    // the bare project of the other tests gives "_00".
    QStringList expected;
    for (const QString &row : rows)
        expected << (row.contains(' ') ? QStringLiteral("Exp01_%1_01").arg(row)
                                       : QStringLiteral("Exp01_LC%1_%2_01").arg(last).arg(row));
    // The filter variants' switch row keeps the frequency's name.
    expected.replaceInStrings(QStringLiteral("Exp01_250 Hz_01"), QStringLiteral("250 Hz"));
    QCOMPARE(w.pageNames(), expected);

    // Back to channel 0: still off. Off and on again: the values stay.
    if (channels > 1) {
        // Needs a second channel to go to. It shows that the box follows the section: channel 1 is
        // on, yet the box of channel 0 is unticked and its page is absent.
        QVERIFY(pickWithMouse(module->cl_vBolumCombo, QStringLiteral("Sensör Giriş 0.Kanal")));
        QCOMPARE(w.visibleBoxes().size(), 1);
        QVERIFY(!w.visibleBoxes().first()->isChecked());
        QVERIFY(!w.page());
        QVERIFY(pickWithMouse(module->cl_vBolumCombo, section));
    }
    // Written into the row and not typed, so the page shown after switching off and on can have
    // the value only from the row. Column 1 of the page's model is the value column.
    cell(*module, last, 0)->cl_vDeger = QStringLiteral("25000");
    clickBox(w.visibleBoxes().first());
    QCOMPARE(module->cl_vSecimler[last], 0);
    QVERIFY(!w.page());
    clickBox(w.visibleBoxes().first());
    QCOMPARE(module->cl_vSecimler[last], 1);
    QCOMPARE(w.page()->model()->index(0, 1).data().toString(), QStringLiteral("25000"));
    QCOMPARE(w.visibleBoxes().size(), 1);
}

// The rows cover the combinations that shape the lists: all channels off, only the second on, both
// on with changed values and a renamed tag, and the one-channel models. "1/3/=Tarti1" renames row
// 3 of channel 1, while "0/0/20000" sets the value of row 0 on channel 0.
void TestLoadCellModules::loadCellGoldenLists_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QList<int>>("on");
    QTest::addColumn<QStringList>("changes"); // "table/row/value", or "table/row/=name"
    QTest::addColumn<QString>("golden");
    QTest::newRow("20L all off") << "VRC-20L" << 1 << QList<int>{} << QStringList{}
                                 << "hardware/io/vrc20l_alloff.txt";
    QTest::newRow("20L channel 1") << "VRC-20L" << 1 << QList<int>{1} << QStringList{}
                                   << "hardware/io/vrc20l_channel1.txt";
    QTest::newRow("20L both") << "VRC-20L" << 2 << QList<int>{0, 1}
                              << QStringList{"0/0/20000", "0/1/2.5", "1/3/=Tarti1"}
                              << "hardware/io/vrc20l_both.txt";
    QTest::newRow("10L on") << "VRC-10L" << 2 << QList<int>{0} << QStringList{}
                            << "hardware/io/vrc10l_on.txt";
    QTest::newRow("20LF channel 0") << "VRC-20LF" << 1 << QList<int>{0} << QStringList{}
                                    << "hardware/io/vrc20lf_channel0.txt";
    QTest::newRow("10LF on") << "VRC-10LF" << 1 << QList<int>{0} << QStringList{"0/5/Pasif", "0/6/7"}
                             << "hardware/io/vrc10lf_on.txt";
}

// Generates the module map and start values for one setup and compares them with the golden file.
// Here a table's number is also its channel, so "on" and the first part of a change count the same
// thing.
void TestLoadCellModules::loadCellGoldenLists()
{
    QFETCH(QString, model);
    QFETCH(int, slot);
    QFETCH(QList<int>, on);
    QFETCH(QStringList, changes);
    QFETCH(QString, golden);
    Project project;
    auto module = makeModule(project, model, slot);
    for (int k : on)
        module->cl_vSecimler[k] = 1;
    // A change is split at '/', so neither a value nor a name in the data rows may contain one. A
    // leading '=' in the third part marks a new name and is cut off before the name is stored.
    for (const QString &change : changes) {
        const QStringList parts = change.split('/');
        _cl_tagitem *item = cell(*module, parts.at(0).toInt(), parts.at(1).toInt());
        if (parts.at(2).startsWith('='))
            item->cl_vAd = parts.at(2).mid(1);
        else
            item->cl_vDeger = parts.at(2);
    }
    // The spy has to exist before the lists are generated, since it records only signals sent
    // after its creation. The final check needs it to show that a valid setup produces no message.
    QSignalSpy messages(module.get(), &_clmodulbase::cl_vHataMesaj);
    CodeLists lists;
    lists.generate(module.get());
    compareWithGolden(lists, golden);
    // The map has eleven words after its length word in all of these cases, with one channel or
    // two and switched on or off. Channels that are off or absent still take their place.
    QCOMPARE(wordCount(lists.map().mid(1)), 11);
    QVERIFY(messages.isEmpty());
}

// The expected words are the multiplier times 512, plus 256 when the switch is on, so the switch
// is bit 8 and the multiplier starts at bit 9. The first row is 2 * 512 + 256 = 1280.
void TestLoadCellModules::filterWord_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("adaptive");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QString>("word");
    QTest::newRow("on, 2") << 25 << 1 << "Aktif"
                           << "2"
                           << "CVal(1280),";
    // With the switch off, bit 8 stays clear and the multiplier stands alone: 7 * 512 = 3584.
    QTest::newRow("off, 7") << 25 << 1 << "Pasif"
                            << "7"
                            << "CVal(3584),";
    QTest::newRow("off, 0") << 25 << 1 << "Pasif"
                            << "0"
                            << "CVal(0),";
    // A multiplier that is no number counts as 0, and what remains is the 256 of the switch.
    QTest::newRow("multiplier no number") << 25 << 1 << "Aktif"
                                          << "x"
                                          << "CVal(256),";
    // A module still in format 22 holds a frequency in the row that later became the switch. The
    // word then carries bit 8 as if switched on: 4 * 512 + 256 = 2304.
    QTest::newRow("format 22 frequency, 4") << 22 << 1 << "250 Hz"
                                            << "4"
                                            << "CVal(2304),";
    // The largest multiplier of format 22 needs four bits, 9 to 12: 15 * 512 + 256 = 7936. The
    // current maximum of 7 ends at bit 11. The frequency itself leaves no trace, as "5 Hz" gives
    // the same 256 as "250 Hz".
    QTest::newRow("format 22 frequency, 15 reaches bit 12") << 22 << 1 << "5 Hz"
                                                            << "15"
                                                            << "CVal(7936),";
    QTest::newRow("format 23, channel 0, Aktif and 2") << 23 << 0 << "Aktif"
                                                       << "2"
                                                       << "CVal(1280),";
    QTest::newRow("format 23, channel 0, Pasif and 7") << 23 << 0 << "Pasif"
                                                       << "7"
                                                       << "CVal(3584),";
    // The delegate would refuse 200, but a row can hold it when set directly. 200 * 512 is 102400,
    // and taking away 65536 leaves 36864 for the 16-bit word.
    QTest::newRow("cut to 16 bits") << 25 << 1 << "Pasif"
                                    << "200"
                                    << "CVal(36864),";
}

// Sets one channel of a VRC-20LF and reads the filter entry of the map, which holds one word per
// channel with channel 0 first.
void TestLoadCellModules::filterWord()
{
    QFETCH(int, version);
    QFETCH(int, channel);
    QFETCH(QString, adaptive);
    QFETCH(QString, multiplier);
    QFETCH(QString, word);
    Project project;
    auto module = makeModule(project, QStringLiteral("VRC-20LF"), 1, version);
    module->cl_vSecimler[channel] = 1;
    cell(*module, channel, 5)->cl_vDeger = adaptive;
    cell(*module, channel, 6)->cl_vDeger = multiplier;
    CodeLists lists;
    lists.generate(module.get());
    // The other channel is never switched on, so its word is 0 even though its rows hold the
    // defaults "Aktif" and 2. The position of the word shows which channel it came from.
    QCOMPARE(lists.map().at(2),
             channel == 0 ? word + QStringLiteral("CVal(0),") : QStringLiteral("CVal(0),") + word);
}

// "hidden" lists every layer id the model's drawing record knows, and "shown" what usage brings
// forward, as id=text. The text is empty for a plain layer, while "Ch0Val" carries the tag's name.
// The test takes the shown ids out of the hidden list, so a data row can pass the full list each
// time.
void TestLoadCellModules::loadCellDrawings_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<QStringList>("wires"); // per channel
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("shown");
    const QStringList two{"Ch1_LC_6Kablolu", "Ch0_LC_6Kablolu", "Ch1_LC_4Kablolu",
                          "Ch0_LC_4Kablolu", "Ch0_Val",         "Ch1_Val"};
    const QStringList one{"Ch0_LC_6Kablolu", "Ch0_LC_4Kablolu", "Ch0_Val"};
    // Channel 0 is used and set to six wires, so its six-wire layer and its value layer appear.
    // Channel 1 is set up as well, but none of its tags is used and its layers stay hidden.
    QTest::newRow("20L, channel 0 used with 6 wires")
        << "VRC-20L" << 25 << QList<int>{0} << QStringList{"6 Kablolu", "4 Kablolu"} << "vrc-20l.svg" << two
        << QStringList{"Ch0Val=Exp01_LC0_Val_00", "Ch0_LC_6Kablolu=", "Ch0_Val="};
    QTest::newRow("20L, nothing used")
        << "VRC-20L" << 25 << QList<int>{} << QStringList{"4 Kablolu", "4 Kablolu"} << "vrc-20l.svg" << two
        << QStringList{};
    QTest::newRow("10L, used with 4 wires")
        << "VRC-10L" << 25 << QList<int>{0} << QStringList{"4 Kablolu"} << "vrc-10l.svg" << one
        << QStringList{"Ch0Val=Exp01_LC0_Val_00", "Ch0_LC_4Kablolu=", "Ch0_Val="};
    // A module of format 4 has no wire-count row. Its used channel shows the value, but neither
    // the four-wire nor the six-wire layer.
    QTest::newRow("20L format 4, no wire count")
        << "VRC-20L" << 4 << QList<int>{1} << QStringList{} << "vrc-20l.svg" << two
        << QStringList{"Ch1Val=Exp01_LC1_Val_00", "Ch1_Val="};
    QTest::newRow("20LF, channel 1 used with 6 wires")
        << "VRC-20LF" << 25 << QList<int>{1} << QStringList{"4 Kablolu", "6 Kablolu"} << "vrc-20lF.svg" << two
        << QStringList{"Ch1Val=Exp01_LC1_Val_00", "Ch1_LC_6Kablolu=", "Ch1_Val="};
    // The record of the VRC-10LF also names the ids of a channel 1 that the model lacks, and they
    // have to be hidden. The VRC-10L names those of channel 0 only.
    QTest::newRow("10LF, used with 4 wires, channel-1 ids hidden")
        << "VRC-10LF" << 25 << QList<int>{0} << QStringList{"4 Kablolu"} << "vrc-10lF.svg" << two
        << QStringList{"Ch0Val=Exp01_LC0_Val_00", "Ch0_LC_4Kablolu=", "Ch0_Val="};
}

// Marks value tags as used, sets the wire counts and checks which layers of the drawing record are
// shown, which are hidden, and which file it names.
void TestLoadCellModules::loadCellDrawings()
{
    QFETCH(QString, model);
    QFETCH(int, version);
    QFETCH(QList<int>, used);
    QFETCH(QStringList, wires);
    QFETCH(QString, file);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, shown);
    UsedProject project;
    auto module = makeModule(project, model, 1, version);
    // The filter variants have no filter row at position 2, so both the value and the wire-count
    // row stand one place earlier than in the plain models.
    const int valueRow = model.endsWith('F') ? 2 : 3;
    const int wireRow = model.endsWith('F') ? 4 : 5;
    for (int k : used)
        project.used.insert(cell(*module, k, valueRow)->cl_vAd);
    // An empty list sets nothing. The format 4 case depends on this, as its channels have only
    // rows 0 to 4 and row 5 does not exist.
    for (int k = 0; k < wires.size(); ++k)
        cell(*module, k, wireRow)->cl_vDeger = wires.at(k);
    // The channel's switch plays no part.
    std::unique_ptr<_cl_elektrikcizim> drawing(module->cl_fElektrikCizim());
    QCOMPARE(drawing->cl_vDrawingFile,
             QCoreApplication::applicationDirPath() + "/electricaldrawings/" + file);
    // State 1 selects the shown entries and state 0, further down, the hidden ones. Together the
    // two comparisons account for every entry, so an id that is missing or stands in both states
    // is noticed.
    QCOMPARE(drawingEntries(*drawing, 1), shown);
    QStringList stillHidden = hidden;
    for (const QString &entry : shown)
        stillHidden.removeAll(entry.section('=', 0, 0));
    // drawingEntries() gives its entries in sorted order, whereas the data rows list the ids in an
    // order of their own.
    stillHidden.sort();
    QCOMPARE(drawingEntries(*drawing, 0), stillHidden);
    // UsedProject counts how often it is asked whether a tag is used. One question per channel is
    // expected, the one for the value tag, so the other rows have no influence on the drawing.
    QCOMPARE(project.questions, module->cl_vTagTabloSayisi);
}

// Checks the tables of the weighing modules: five sections per channel, their row types and
// choices, and that they are the same in an old format. The model decides the number of channels,
// two for the VRC-20LX and one for the VRC-10LX.
void TestLoadCellModules::weighingRows()
{
    Project project;
    auto module = makeModule(project, QStringLiteral("VRC-20LX"), 3);
    auto *weighing = qobject_cast<_cl_tartimModulu *>(module.get());
    QVERIFY(weighing);
    QCOMPARE(module->cl_vModelEtiketi, QStringLiteral("VRC-20LX"));
    QCOMPARE(module->cl_vTagTabloSayisi, 10);
    QCOMPARE(module->cl_vSecimSayisi, 2);
    QCOMPARE(module->cl_vBolumler.size(), 10);
    QCOMPARE(module->cl_vBolumler.at(9), QStringLiteral("Sensor 1 Gravity Correction"));
    // Tables are numbered channel by channel, table = 5 * channel + section. Section 2 of channel
    // 1 is therefore table 7, and section 4 is table 9. The tests below use these numbers
    // directly.
    for (int c = 0; c < 2; ++c)
        for (int s = 0; s < 5; ++s)
            QCOMPARE(weighing->cl_vBolumTablolari[c][s], 5 * c + s);
    QCOMPARE(cell(*module, 0, 0)->cl_vAd, QStringLiteral("Exp03_LC0_TamYuk_00"));
    QCOMPARE(cell(*module, 9, 2)->cl_vAd, QStringLiteral("Exp03_LC1_KullKonumYercekimi_00"));
    QCOMPARE(cell(*module, 7, 0)->cl_vAd, QStringLiteral("Exp03_LC1_KalBaslat_00"));
    QCOMPARE(cell(*module, 0, 0)->cl_vAciklama, QStringLiteral("Yük hücresi kapasitesi\nTam yük"));

    // Per channel 34 rows: 30 operands (15 Integer, 9 Bit, 6 Real) and four
    // choice rows that are no operands.
    for (int c = 0; c < 2; ++c) {
        // Counted per channel and not over the module, so that a row placed in the wrong channel's
        // tables shows up even when the total is right. 15 + 9 + 6 operands and 4 choices make the
        // 34 rows.
        QMap<QString, int> types;
        int rows = 0;
        int choices = 0;
        int retentive = 0;
        for (int s = 0; s < 5; ++s) {
            const _cl_tagtablo *table = module->cl_vTagTablolari[5 * c + s];
            rows += table->cl_vSatirSayisi;
            for (int r = 0; r < table->cl_vSatirSayisi; ++r) {
                const _cl_tagitem *row = table->cl_oSatirlar[r];
                if (row->cl_vOperand)
                    ++types[row->cl_vTip];
                else
                    ++choices;
                retentive += row->cl_vModbus ? 1 : 0;
            }
        }
        QCOMPARE(rows, 34);
        QCOMPARE(choices, 4);
        QCOMPARE(types, (QMap<QString, int>{{"Integer", 15}, {"Bit", 9}, {"Real", 6}}));
        QCOMPARE(retentive, 3);
    }
    // A choice row keeps two parallel lists, the texts the user sees and the codes the generated
    // list receives. Here each code is ten times its text, so "0.25" is sent as 2.5;
    // weighingWords() checks that case.
    const _cl_tagitem *tracking = cell(*module, 0, 5);
    QCOMPARE(tracking->cl_vSecenekler, (QStringList{"0", "0.25", "0.5", "1", "2"}));
    QCOMPARE(tracking->cl_vSecenekKodlari, (QStringList{"0", "2.5", "5", "10", "20"}));
    QCOMPARE(tracking->cl_vTip, QStringLiteral("Integer"));
    QVERIFY(!tracking->cl_vOperand && !tracking->cl_vAdDuzenlenir);
    QCOMPARE(cell(*module, 0, 10)->cl_vDeger, QStringLiteral("2 Noktalı kalibrasyon"));
    QCOMPARE(cell(*module, 0, 11)->cl_vSecenekKodlari, (QStringList{"0", "1"}));
    QCOMPARE(cell(*module, 4, 1)->cl_vDeger, QStringLiteral("9.80665"));
    // The raw value comes from the module, so the user cannot type one; userTypesWeighingValues()
    // finds no editor opening for this row.
    QVERIFY(!cell(*module, 1, 0)->cl_vDegerDuzenlenir);

    // The rows are the same in every format; the version is kept.
    auto old = makeModule(project, QStringLiteral("VRC-10LX"), 3, 10);
    // Both modules are made for the same slot, because the generated names hold the slot number
    // and would otherwise differ in every row.
    auto current = makeModule(project, QStringLiteral("VRC-10LX"), 3, 25);
    QCOMPARE(old->cl_vOlusturmaVersiyonu, 10);
    QCOMPARE(old->cl_vVersiyon, 10);
    QCOMPARE(old->cl_vTagTabloSayisi, 5);
    for (int t = 0; t < 5; ++t)
        for (int r = 0; r < old->cl_vTagTablolari[t]->cl_vSatirSayisi; ++r)
            QCOMPARE(fields(cell(*old, t, r)), fields(cell(*current, t, r)));
    // For these models the upgrade moves the version number only, and the first table still has
    // its twelve rows.
    old->cl_fVersiyonGuncelle(25);
    QCOMPARE(old->cl_vVersiyon, 25);
    QCOMPARE(old->cl_vTagTablolari[0]->cl_vSatirSayisi, 12);
}

// An empty text leads to the first table. A section the model does not have leaves the page as it
// is, which the -1 stands for.
void TestLoadCellModules::weighingSections_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("table"); // -1: the page stays
    QTest::newRow("empty text") << "VRC-20LX"
                                << "" << 0;
    QTest::newRow("channel 1 gravity") << "VRC-20LX"
                                       << "Sensor 1 Gravity Correction" << 9;
    QTest::newRow("channel 0 mV") << "VRC-20LX"
                                  << "Sensor 0 mV Kalibrasyonu" << 3;
    QTest::newRow("10LX has no channel 1") << "VRC-10LX"
                                           << "Sensor 1 Gravity Correction" << -1;
    QTest::newRow("10LX gravity") << "VRC-10LX"
                                  << "Sensor 0 Gravity Correction" << 4;
}

// Calls the section handler directly and not through the combo box, because the box could not
// offer an empty text or a section the model lacks.
void TestLoadCellModules::weighingSections()
{
    QFETCH(QString, model);
    QFETCH(QString, section);
    QFETCH(int, table);
    Project project;
    auto module = makeModule(project, model, 1);
    ModulePage page(*module);
    module->cl_fVarsayilanBolum();
    QCOMPARE(page.names().first(), cell(*module, 0, 0)->cl_vAd);
    QTableView *before = page.view();
    module->cl_fComboSecildi(section);
    // The view pointer is compared and not its contents: an unknown section must not even rebuild
    // the page.
    if (table < 0) {
        QCOMPARE(page.view(), before);
        return;
    }
    QCOMPARE(page.names().first(), cell(*module, table, 0)->cl_vAd);
    QCOMPARE(page.names().size(), module->cl_vTagTablolari[table]->cl_vSatirSayisi);
}

// The rows stand on both sides of the limits. A refused value leaves the row's earlier value, here
// the default, and is not moved to the nearest limit: 9.9 gives 9.80665 and not the largest
// gravity allowed. An empty "value" means that the cell cannot be edited at all.
void TestLoadCellModules::userTypesWeighingValues_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value"); // after typing; "" : no editor opens
    QTest::newRow("gravity 9.9") << "Sensor 0 Gravity Correction" << 2 << "9.9"
                                 << "9.80665";
    QTest::newRow("gravity 9.8") << "Sensor 0 Gravity Correction" << 2 << "9.8"
                                 << "9.8";
    QTest::newRow("gravity 9.74 at calibration") << "Sensor 1 Gravity Correction" << 1 << "9.74"
                                                 << "9.80665";
    QTest::newRow("sensitivity 0") << "Sensor 0 Loadcell parametreleri" << 1 << "0"
                                   << "2";
    QTest::newRow("underload -20") << "Sensor 0 Loadcell parametreleri" << 9 << "-20"
                                   << "-20";
    // One below the lowest value allowed. The -20 expected here is the row's default, which
    // happens to equal the limit.
    QTest::newRow("underload -21") << "Sensor 0 Loadcell parametreleri" << 9 << "-21"
                                   << "-20";
    QTest::newRow("capacity 499") << "Sensor 1 Loadcell parametreleri" << 0 << "499"
                                  << "10000";
    // The calibration load takes numbers far outside the other rows' ranges, so 123456 is
    // accepted.
    QTest::newRow("load value, any number") << "Sensor 0 Yük Kalibrasyonu" << 5 << "123456"
                                            << "123456";
    QTest::newRow("raw value cannot be edited") << "Sensor 0 Sensör Kontrol" << 0 << "5"
                                                << "";
}

// Types into the page's editor as a user would, so the delegate's range check takes part. Writing
// through cell() would skip it.
void TestLoadCellModules::userTypesWeighingValues()
{
    QFETCH(QString, section);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, value);
    Project project;
    auto module = makeModule(project, QStringLiteral("VRC-20LX"), 1);
    QSignalSpy messages(module.get(), &_clmodulbase::cl_vHataMesaj);
    ModulePage page(*module);
    QVERIFY(pickWithMouse(module->cl_vBolumCombo, section));
    // The sections stand in the same order as the tables, so a section's position in the list is
    // also its table number.
    const int table = module->cl_vBolumler.indexOf(section);
    const QString before = cell(*module, table, row)->cl_vDeger;
    const bool edited = typeValue(page.view(), row, typed);
    QCOMPARE(edited, !value.isEmpty());
    QCOMPARE(cell(*module, table, row)->cl_vDeger, value.isEmpty() ? before : value);
    // A message is expected exactly when a value was refused. There must be none when the value
    // was taken as typed or when no editor opened.
    QCOMPARE(messages.isEmpty(), value.isEmpty() || value == typed);
}

// A tag name typed into the name cell of "Yük 1 değeri" that the program
// cannot take: the reason stands under the cell, the cell opens again with
// what was typed, and the row keeps its name.
void TestLoadCellModules::aRefusedNameStaysInItsCell()
{
    // Row 5 of the load calibration page is used, and column 0 of the model is the name column.
    // The quotation mark in the typed name is what makes it invalid.
    Project project;
    auto module = makeModule(project, QStringLiteral("VRC-20LX"), 1);
    QSignalSpy messages(module.get(), &_clmodulbase::cl_vHataMesaj);
    ModulePage page(*module);
    const QString section = QStringLiteral("Sensor 0 Yük Kalibrasyonu");
    QVERIFY(pickWithMouse(module->cl_vBolumCombo, section));
    const _cl_tagitem *row = cell(*module, module->cl_vBolumler.indexOf(section), 5);
    const QString before = row->cl_vAd;
    QTableView *view = page.view();
    const QModelIndex name = view->model()->index(5, 0);
    const QPoint at = view->visualRect(name).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // A single click may or may not open the editor, depending on what was current before. The
    // test waits 200 ms for it and double-clicks only if none appeared, since a double click into
    // an open editor would select text in it.
    if (!QTest::qWaitFor([view, &name] { return view->indexWidget(name) != nullptr; }, 200))
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(qobject_cast<QLineEdit *>(view->indexWidget(name)));
    auto *edit = qobject_cast<QLineEdit *>(view->indexWidget(name));
    edit->selectAll();
    const QString typed = QStringLiteral("Yuk\"1");
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);

    const QString reason = QStringLiteral("Girilmiş değişken adı hatalı!");
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), reason);
    // The editor is looked up again and not taken from "edit". The cell was closed and opened
    // anew, so the old pointer may refer to a deleted widget.
    QTRY_VERIFY(qobject_cast<QLineEdit *>(view->indexWidget(name)));
    QCOMPARE(qobject_cast<QLineEdit *>(view->indexWidget(name))->text(), typed);
    QCOMPARE(row->cl_vAd, before);
    // The reason is shown as a note and also sent as a message, but once only. A second message
    // would mean that reopening the cell checked the name again.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().first().toString(), reason);
}

void TestLoadCellModules::weighingGoldenLists_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("golden");
    QTest::newRow("20LX") << "VRC-20LX"
                          << "hardware/io/vrc20lx_defaults.txt";
    QTest::newRow("10LX") << "VRC-10LX"
                          << "hardware/io/vrc10lx_defaults.txt";
}

// Compares the untouched modules with their golden lists. Both models give a map of the same size,
// so the VRC-10LX fills the places of the absent channel.
void TestLoadCellModules::weighingGoldenLists()
{
    QFETCH(QString, model);
    QFETCH(QString, golden);
    Project project;
    auto module = makeModule(project, model, 1);
    QSignalSpy messages(module.get(), &_clmodulbase::cl_vHataMesaj);
    CodeLists lists;
    lists.generate(module.get());
    compareWithGolden(lists, golden);
    // One entry for the length and 68 more. The 68 words match 34 rows for each of two channels.
    QCOMPARE(lists.map().size(), 69);
    QCOMPARE(wordCount(lists.map().mid(1)), 68);
    QVERIFY(messages.isEmpty());
}

// Each row changes one setting and names the map entry that must show it. An entry holds the word
// of channel 0 and then that of channel 1. For the settings of the first table the entry is 2 *
// row + 2: row 5, zero tracking, is entry 12, and row 11 is entry 24.
void TestLoadCellModules::weighingWords_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("changes"); // "table/row/value", or "table/row/=name"
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("line");
    QTest::newRow("zero tracking 0.25")
        << "VRC-20LX" << QStringList{"0/5/0.25"} << 12 << "CVal(2.5), CVal(0), ";
    // Table 5 is the first table of channel 1, so the change appears in the second word, while
    // channel 0 keeps the code 0 of the two-point method.
    QTest::newRow("3-point calibration")
        << "VRC-20LX" << QStringList{"5/10/3 Noktalı kalibrasyon"} << 22 << "CVal(0), CVal(1), ";
    // The VRC-10LX has no channel 1, and the second word is 0.
    QTest::newRow("unipolar") << "VRC-10LX" << QStringList{"0/11/Unipolar"} << 24 << "CVal(1), CVal(0), ";
    QTest::newRow("division 50") << "VRC-20LX" << QStringList{"5/2/50"} << 6 << "CVal(1), CVal(50), ";
    QTest::newRow("capacity of channel 1")
        << "VRC-20LX" << QStringList{"5/0/20000"} << 2 << "CVal(10000), CVal(20000), ";
    // Operands go into the map as the address of their variable, which is named after the tag. A
    // renamed tag therefore changes the entry itself, and channel 1 keeps its generated name.
    QTest::newRow("renamed net weight") << "VRC-20LX" << QStringList{"1/6/=NetKg"} << 28
                                        << "(I32)(&plcvar.var_Int.NetKg), "
                                           "(I32)(&plcvar.var_Int.Exp01_LC1_NetAgirlik_00), ";
    // The fraction reaches the list unrounded, as 2.5 and not as 2 or 3.
    QTest::newRow("sensitivity with fraction")
        << "VRC-10LX" << QStringList{"0/1/2.5"} << 4 << "CVal(2.5), CVal(0), ";
}

// Applies the changes in the same notation as loadCellGoldenLists(), with the difference that the
// first number is a table and not a channel, as each channel has five tables here.
void TestLoadCellModules::weighingWords()
{
    QFETCH(QString, model);
    QFETCH(QStringList, changes);
    QFETCH(int, item);
    QFETCH(QString, line);
    Project project;
    auto module = makeModule(project, model, 1);
    for (const QString &change : changes) {
        const QStringList parts = change.split('/');
        _cl_tagitem *row = cell(*module, parts.at(0).toInt(), parts.at(1).toInt());
        if (parts.at(2).startsWith('='))
            row->cl_vAd = parts.at(2).mid(1);
        else
            row->cl_vDeger = parts.at(2);
    }
    CodeLists lists;
    lists.generate(module.get());
    QCOMPARE(lists.map().at(item), line);
    // The value the user chose stays as its text.
    if (changes.first().startsWith(QLatin1String("0/5/")))
        QCOMPARE(cell(*module, 0, 5)->cl_vDeger, QStringLiteral("0.25"));
    // All the changed values are valid choices or numbers, so generating the lists must not record
    // a build error.
    QVERIFY(buildErrors(module.get()).isEmpty());
}

void TestLoadCellModules::choiceSavedInAnotherLanguage()
{
    // A project saved with the first language's calibration method, read
    // while the user interface shows a second language.
    SecondLanguage translator;
    // Installed before the module is created, so that its choice texts are made and looked up
    // while the second language is active.
    QCoreApplication::installTranslator(&translator);
    Project project;
    auto module = makeModule(project, QStringLiteral("VRC-20LX"), 1);
    QCOMPARE(cell(*module, 0, 10)->cl_fGosterilenSecenekler(),
             (QStringList{"2-point calibration", "3-point calibration"}));
    // Channel 0 holds the text of the first language and channel 1 that of the second. Both must
    // be recognised and give code 1, the three-point method.
    cell(*module, 0, 10)->cl_vDeger = QStringLiteral("3 Noktalı kalibrasyon");
    cell(*module, 5, 10)->cl_vDeger = QStringLiteral("3-point calibration");
    // And one no language has: a build error naming module, channel and row,
    // and the default's code.
    cell(*module, 5, 11)->cl_vDeger = QStringLiteral("Tripolar");
    QSignalSpy messages(module.get(), &_clmodulbase::cl_vHataMesaj);
    CodeLists lists;
    lists.generate(module.get());
    QCoreApplication::removeTranslator(&translator);
    // Entry 22 is the calibration method and entry 24 the unipolar/bipolar choice. In the latter,
    // channel 1 has the unknown text and receives the default's code 0, so the map keeps its full
    // length and stays usable for the other rows.
    QCOMPARE(lists.map().at(22), QStringLiteral("CVal(1), CVal(1), "));
    QCOMPARE(lists.map().at(24), QStringLiteral("CVal(0), CVal(0), "));
    // The message counts channels from 0, so "1. kanal" is the module's second channel, the one in
    // tables 5 to 9.
    QCOMPARE(
        buildErrors(module.get()),
        QStringList{QStringLiteral("VRC-20LX (slot 1): 1. kanalın \"Unipolar/Bipolar ölçüm seçimi\" seçimi "
                                   "\"Tripolar\" tanınmıyor.")});
    QCOMPARE(messages.size(), 1);
    QCOMPARE(wordCount(lists.map().mid(1)), 68);
}

// The default of a calibration load is 0. Such a record cannot tell a typed 0 from an untouched
// row, and it is read as untouched. Blanks around the 0 make no difference, and an empty row stays
// empty.
void TestLoadCellModules::calibrationLoadsOfAnEarlierSave_data()
{
    QTest::addColumn<QString>("stored"); // in "Yük 1 değeri" of sensor 0
    QTest::addColumn<QString>("read");
    // Saved when the page showed the default as if typed: never typed.
    QTest::newRow("the default") << "0"
                                 << "";
    QTest::newRow("the default with blanks") << " 0 "
                                             << "";
    QTest::newRow("a typed load") << "5000"
                                  << "5000";
    QTest::newRow("a row emptied") << ""
                                   << "";
}

// A weighing module as a project saved before this version holds it: every
// calibration row that still shows its default reads as a row never typed,
// which gives no power-on value, and a load the user typed reads as typed.
// The module's settings keep their values, defaults included.
void TestLoadCellModules::calibrationLoadsOfAnEarlierSave()
{
    // The old record is built by hand from a live module, embedded in a section of the current
    // format and read into a second Konfig. The checks then go from the rows to the power-on
    // values derived from them.
    QFETCH(QString, stored);
    QFETCH(QString, read);
    Konfig earlier;
    // cl_fModulEkle() returns the position of the added module, so the CPU has to come first for
    // the weighing module to be number 1.
    QCOMPARE(earlier.konfig.cl_fModulEkle(QStringLiteral("RZV-196R"), 25), 0);
    QCOMPARE(earlier.konfig.cl_fModulEkle(QStringLiteral("VRC-20LX"), 25), 1);
    _clmodulbase *module = earlier.module(1);
    // What the page held then: the defaults in every row, the one row as stored.
    for (int k = 0; k < module->cl_vTagTabloSayisi; ++k)
        for (int r = 0; r < module->cl_vTagTablolari[k]->cl_vSatirSayisi; ++r)
            cell(*module, k, r)->cl_fVarsayilanAta();
    // Table 2 is the load calibration page of sensor 0. This has to follow the loop above, which
    // would overwrite the stored text with the default.
    cell(*module, 2, 5)->cl_vDeger = stored;
    QByteArray cpuRecord;
    {
        // The CPU's record comes from its own writer, because only the weighing module's record is
        // to have the earlier form.
        QDataStream out(&cpuRecord, QIODevice::WriteOnly);
        earlier.module(0)->cl_fModulYaz(out);
    }
    const QByteArray bytes = sectionWith(cpuRecord, QStringLiteral("VRC-20LX"), recordWithoutMark(*module));

    Konfig opened;
    QDataStream in(bytes);
    QVERIFY(opened.konfig.cl_fKonfigOku(in));
    _clmodulbase *loaded = opened.module(1);
    QVERIFY(loaded);
    QCOMPARE(cell(*loaded, 2, 5)->cl_vDeger, read);
    // Rows 4 and 6 on both channels, and row 5 of channel 1 in table 7, were never touched. They
    // must read as empty whatever row 5 of sensor 0 held.
    for (int channel : {0, 1})
        for (int r : {4, 6})
            QCOMPARE(cell(*loaded, 5 * channel + 2, r)->cl_vDeger, QString());
    QCOMPARE(cell(*loaded, 7, 5)->cl_vDeger, QString());
    // Outside the calibration loads a stored default is an ordinary setting and must not be
    // emptied: the capacity stays 10000 and the gravity 9.80665.
    QCOMPARE(cell(*loaded, 0, 0)->cl_vDeger, QStringLiteral("10000"));
    QCOMPARE(cell(*loaded, 4, 1)->cl_vDeger, QStringLiteral("9.80665"));
    // What the build gives the controller at power-on: the typed load only.
    opened.konfig.cl_fOperandDatalarUpdtae();
    // Read after cl_fOperandDatalarUpdtae(), as in the test below, so that the values come from
    // the rows just loaded. At most one key is expected, so the unordered keys of a QHash can be
    // compared as a list.
    const QHash<QString, QString> powerOn = opened.konfig.cl_fRetentiveRowValues();
    QCOMPARE(powerOn.keys(), read.isEmpty() ? QStringList() : QStringList{cell(*loaded, 2, 5)->cl_vAd});
    // For a row that was never typed the hash has no entry, and value() returns an empty text,
    // which equals the expected "read".
    QCOMPARE(powerOn.value(cell(*loaded, 2, 5)->cl_vAd), read);
}

// A 0 typed into a calibration row is a load like any other: saved and read
// back, it still holds at power-on, while the rows left empty stay empty.
void TestLoadCellModules::aTypedZeroLoadIsSavedAsTyped()
{
    // Counterpart of the earlier-save test: a current record does tell a typed 0 from a default,
    // so the 0 must survive. The value is typed through the page, since it is the typing that
    // makes the difference.
    Konfig k;
    QCOMPARE(k.konfig.cl_fModulEkle(QStringLiteral("RZV-196R"), 25), 0);
    QCOMPARE(k.konfig.cl_fModulEkle(QStringLiteral("VRC-20LX"), 25), 1);
    ModulePage page(*k.module(1));
    QVERIFY(pickWithMouse(k.module(1)->cl_vBolumCombo, QStringLiteral("Sensor 0 Yük Kalibrasyonu")));
    QVERIFY(typeValue(page.view(), 4, QStringLiteral("0")));
    QCOMPARE(page.view()->model()->index(4, 1).data().toString(), QStringLiteral("0"));
    // row() takes the module, the table and the row, so this is row 4 of the load calibration page
    // of sensor 0.
    QCOMPARE(k.row(1, 2, 4)->cl_vDeger, QStringLiteral("0"));

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    k.konfig.cl_fKonfigYaz(out);
    Konfig opened;
    QDataStream in(bytes);
    QVERIFY(opened.konfig.cl_fKonfigOku(in));
    // Only the typed row may hold a 0. Its neighbour and the same row of channel 1, in table 7,
    // have to come back empty, or the controller would receive loads nobody entered.
    QCOMPARE(opened.row(1, 2, 4)->cl_vDeger, QStringLiteral("0"));
    QCOMPARE(opened.row(1, 2, 5)->cl_vDeger, QString());
    QCOMPARE(opened.row(1, 7, 4)->cl_vDeger, QString());
    opened.konfig.cl_fOperandDatalarUpdtae();
    QCOMPARE(opened.konfig.cl_fRetentiveRowValues(),
             (QHash<QString, QString>{{opened.row(1, 2, 4)->cl_vAd, QStringLiteral("0")}}));
    // Written again, the section is the same.
    QByteArray again;
    QDataStream rewrite(&again, QIODevice::WriteOnly);
    opened.konfig.cl_fKonfigYaz(rewrite);
    // Equal bytes show that reading loses nothing and adds nothing, including whether a row was
    // typed.
    QCOMPARE(again, bytes);
}

// A weighing module's page as a stored project may bring it, with what its
// cells would refuse if typed now: each refused cell is named with its
// module, row, tag and column and the cell's own reason. A choice the row
// does not offer is left to the module's code, which names it itself.
void TestLoadCellModules::storedCellsAreHeldToTheirRules()
{
    Konfig k;
    QCOMPARE(k.konfig.cl_fModulEkle(QStringLiteral("RZV-196R"), 25), 0);
    QCOMPARE(k.konfig.cl_fModulEkle(QStringLiteral("VRC-20LX"), 25), 1);
    // A new configuration has no refusals, so each one found later comes from a change made below.
    QCOMPARE(k.konfig.cl_fStoredCellRefusals(), QStringList());
    // The rows to be spoilt come from five different tables, one reason each: a capacity below the
    // minimum, a load that is no number, a gravity out of range, a name beginning with a digit and
    // a name already taken.
    _cl_tagitem *capacity = k.row(1, 0, 0);
    _cl_tagitem *load = k.row(1, 2, 5);
    _cl_tagitem *gravity = k.row(1, 4, 1);
    _cl_tagitem *net = k.row(1, 1, 6);
    _cl_tagitem *otherNet = k.row(1, 6, 6);
    capacity->cl_vDeger = QStringLiteral("100");
    load->cl_vDeger = QStringLiteral("abc");
    gravity->cl_vDeger = QStringLiteral("9.9");
    net->cl_vAd = QStringLiteral("1Net");
    // Two rows now share one name. Only the later one, in table 6, is expected in the list,
    // because the name is still free when the earlier row is checked.
    otherNet->cl_vAd = k.row(1, 1, 7)->cl_vAd;
    k.row(1, 0, 11)->cl_vDeger = QStringLiteral("Tripolar");
    // Read as the build reads them: leading zeros of an earlier version and
    // an untouched calibration load are no refusals.
    k.row(1, 0, 3)->cl_vDeger = QStringLiteral("010");
    // An untouched load is an empty text, not "0", and is not reported as a missing number.
    QCOMPARE(k.row(1, 2, 4)->cl_vDeger, QString());

    // simplified() is needed because a description can hold a line break, as the capacity's "Yük
    // hücresi kapasitesi\nTam yük" does, and the message is a single line. All four texts go into
    // one arg() call, so a '%' in one of them is not taken for a placeholder.
    const auto named = [](const _cl_tagitem *row, const QString &column, const QString &reason) {
        return QStringLiteral("VRC-20LX (slot 1), \"%1\" satırı (%2), \"%3\" sütunu: %4")
            .arg(row->cl_vAciklama.simplified(), row->cl_vAd, column, reason);
    };
    // The cell's own reason and the value as stored.
    const auto refused = [](const _cl_tagitem *row, const QString &value) {
        return QStringLiteral("%1 \"%2\"").arg(_cl_tablo::cl_fValueRefusal(*row, value), value);
    };
    // The refusals are expected in table order: capacity in table 0, net weight in 1, load in 2,
    // gravity in 4 and the other net weight in 6. "Tripolar" is missing from the list on purpose,
    // and so is the "010" with its leading zero.
    QCOMPARE(k.konfig.cl_fStoredCellRefusals(),
             (QStringList{named(capacity, "Enerjilenme", refused(capacity, "100")),
                          named(net, "Etiket", _cl_tablo::tr("Girilmiş değişken adı hatalı!")),
                          named(load, "Enerjilenme", refused(load, "abc")),
                          named(gravity, "Enerjilenme", refused(gravity, "9.9")),
                          named(otherNet, "Etiket", _cl_tablo::tr("Aynı isim projede tanımlanmış!"))}));
    // The reasons are the cells' own, as a user typing them hears them.
    QVERIFY(_cl_tablo::cl_fValueRefusal(*capacity, QStringLiteral("100")).contains(QStringLiteral("500")));
    // Without this and the check above, the comparison could pass with empty reasons on both
    // sides, as it takes them from the same function that is under test.
    QVERIFY(!_cl_tablo::cl_fValueRefusal(*load, QStringLiteral("abc")).isEmpty());
}

// For the weighing modules the layer of the raw value and its tag name are the only ones that
// usage brings forward. The four-wire and six-wire layers stay hidden even for a used channel.
void TestLoadCellModules::weighingDrawings_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("shown");
    const QStringList two{"Ch1_LC_6Kablolu", "Ch0_LC_6Kablolu", "Ch1_LC_4Kablolu",
                          "Ch0_LC_4Kablolu", "Ch0_Val",         "Ch1_Val"};
    QTest::newRow("20LX, nothing used")
        << "VRC-20LX" << QList<int>{} << "vrc-20lx.svg" << two << QStringList{};
    QTest::newRow("20LX, channel 1 used") << "VRC-20LX" << QList<int>{1} << "vrc-20lx.svg" << two
                                          << QStringList{"Ch1Val=Exp01_LC1_AdcHamVeri_00", "Ch1_Val="};
    QTest::newRow("10LX, used") << "VRC-10LX" << QList<int>{0} << "vrc-10lx.svg"
                                << QStringList{"Ch0_LC_6Kablolu", "Ch0_LC_4Kablolu", "Ch0_Val"}
                                << QStringList{"Ch0Val=Exp01_LC0_AdcHamVeri_00", "Ch0_Val="};
}

// Works like loadCellDrawings(), with the raw value of the sensor control page as the tag that
// counts. It is row 0 of table 5 * c + 1, which is table 1 for channel 0 and table 6 for channel
// 1.
void TestLoadCellModules::weighingDrawings()
{
    QFETCH(QString, model);
    QFETCH(QList<int>, used);
    QFETCH(QString, file);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, shown);
    UsedProject project;
    auto module = makeModule(project, model, 1);
    for (int c : used)
        project.used.insert(cell(*module, 5 * c + 1, 0)->cl_vAd);
    std::unique_ptr<_cl_elektrikcizim> drawing(module->cl_fElektrikCizim());
    QCOMPARE(drawing->cl_vDrawingFile,
             QCoreApplication::applicationDirPath() + "/electricaldrawings/" + file);
    QCOMPARE(drawingEntries(*drawing, 1), shown);
    QStringList stillHidden = hidden;
    for (const QString &entry : shown)
        stillHidden.removeAll(entry.section('=', 0, 0));
    stillHidden.sort();
    QCOMPARE(drawingEntries(*drawing, 0), stillHidden);
}

void TestLoadCellModules::drawingFiles_data()
{
    QTest::addColumn<QString>("model");
    for (const char *model : {"VRC-20L", "VRC-10L", "VRC-20LF", "VRC-10LF", "VRC-20LX", "VRC-10LX"})
        QTest::newRow(model) << QString::fromLatin1(model);
}

// Holds the drawing files against the code: every id that a drawing record can name must exist in
// the SVG file, or a layer could be neither shown nor hidden.
void TestLoadCellModules::drawingFiles()
{
    QFETCH(QString, model);
    // Every id the class can give: every value tag used, with both wire
    // counts.
    UsedProject project;
    QSet<QString> ids;
    QString path;
    // A channel has one wire count at a time, so one module cannot give all ids. The first pass
    // takes the first choice and the second pass the other, and the ids of both are collected in
    // one set.
    for (int wires = 0; wires < 2; ++wires) {
        auto module = makeModule(project, model, 1);
        for (int t = 0; t < module->cl_vTagTabloSayisi; ++t)
            for (int r = 0; r < module->cl_vTagTablolari[t]->cl_vSatirSayisi; ++r) {
                _cl_tagitem *row = cell(*module, t, r);
                project.used.insert(row->cl_vAd);
                // The row is found by its description because its position differs between the
                // models: row 5 in the plain ones and row 4 in the filter variants.
                if (row->cl_vAciklama == QLatin1String("Kablo sayısı"))
                    row->cl_vDeger = row->cl_vSecenekler.at(wires);
            }
        std::unique_ptr<_cl_elektrikcizim> drawing(module->cl_fElektrikCizim());
        // Takes the ids of shown and hidden layers alike, since the drawing has to contain both.
        for (auto it = drawing->cl_vLayers.cbegin(); it != drawing->cl_vLayers.cend(); ++it)
            ids.insert(it.key());
        path = drawing->cl_vDrawingFile;
    }
    // The path lies below the directory of the test program, so the drawings have to be present
    // there when the test runs. Checking this first tells a missing file from a damaged one.
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    // Missing ids are gathered and reported together, so one run names everything a drawing lacks.
    // "slotno" is added by hand, as it is required of every drawing in addition to the channel
    // layers.
    QStringList missing;
    for (const QString &id : ids + QSet<QString>{"slotno"})
        if (!renderer.elementExists(id))
            missing << id;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
    const QStringList problems = subsetProblems(path);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// Supplies the program's main function for this class. The class is declared in a source file and
// uses Q_OBJECT, so the moc output has to be included after it.
LUMERA_TEST_MAIN(TestLoadCellModules)
#include "tst_loadcellmodules.moc"
