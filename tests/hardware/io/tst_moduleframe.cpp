// The frame every expansion-module class follows, over all 27 classes: the
// factory makes the classes, each class's constants, module data written and
// read back byte for byte at every configuration format, upgrades that
// append (or redefine) exactly the rows of the formats passed and nothing the
// second time, configurations of older formats read, saved and read again
// with every row in its place, the instruction groups the modules offer kept
// when the CPU writes the group list anew, and the module-map rows of every
// class compiled for the controller (both states of the autotune switch of a
// ladder PID) and for the simulator.
#include "core/pidblockinfo.h"
#include "hardware/io/genislememodulu.h"
#include "hardware/io/iosiniflari.h"
#include "hardware/modulkatalogu.h"
#include "hardware/modulsiniflari.h"
#include "hardware/temperature/sicakliksiniflari.h"
#include "tests/hardware/fakecpu.h"
#include "tests/hardware/io/moduletestsupport.h"

#include <QDataStream>

#include <functional>

using namespace lumera;
using namespace lumera::test;

namespace {

// One expected row per class, compared field by field in factoryMakesTheClasses. The model asked
// of the factory and the text the class stores are separate fields because they can differ: model
// VRC-40U stores VRC-42U, and VRC-20LF stores VRC-20L.
struct ClassRow
{
    const char *model;     // factory model
    const char *className; // the class the factory makes
    const char *modelText; // what the class stores
    const char *revision;
    const char *picture;
    int tables;
    QStringList sections;
    // Rows that leave the last value out get true through this initializer. A false makes the
    // tests expect 0, not 25, in both version fields of the module.
    bool keepsVersion = true; // the analog classes keep no version
};

// Expands a pattern with a zero-based channel number: "Analog Giriş %1.Kanal" with count 4 gives
// "Analog Giriş 0.Kanal" up to "Analog Giriş 3.Kanal". The pattern goes through fromUtf8 because
// it holds Turkish letters; a count of 0 gives an empty list.
QStringList numbered(const char *pattern, int count)
{
    QStringList texts;
    for (int k = 0; k < count; ++k)
        texts << QString::fromUtf8(pattern).arg(k);
    return texts;
}

// The order of the rows matters. Tests pass an index into this list as their data, derive slots
// from it (index 7 goes to slot 8 where slot is index + 1), and split it after the sixteenth row
// to fill two configurations. A new class therefore changes the size of the second configuration.
const QList<ClassRow> &classes()
{
    // Built on the first call and kept for the whole run, so references taken from it, such as the
    // row in factoryMakesTheClasses, stay valid.
    static const QList<ClassRow> rows{
        {"VRC-88R",
         "lumera::_qvrc88r",
         "VRC-88R",
         "HWR:R05 / SWR:V01",
         "_qvrc88r.png",
         2,
         {"Dijital Girişler", "Dijital Çıkışlar"}},
        {"VRC-44R",
         "lumera::_QVRC44R",
         "VRC-44R",
         "HWR:R05 / SWR:V01",
         "_QVRC44R.png",
         2,
         {"Dijital Girişler", "Dijital Çıkışlar"}},
        {"VRC-88T",
         "lumera::_vrc88t",
         "VRC-88T",
         "HWR:R02 / SWR:V01",
         "_qvrc88t.png",
         2,
         {"Dijital Girişler", "Dijital Çıkışlar"}},
        {"VRC-16I",
         "lumera::_cl_vrc16i",
         "VRC-16I",
         "HWR:R01 / SWR:V01",
         "_qvrc88r.png",
         1,
         {"Dijital Girişler"}},
        {"VRC-80I",
         "lumera::_qvrc80i",
         "VRC-80I",
         "HWR:R05 / SWR:V01",
         "modul_ust_klemens.png",
         1,
         {"Dijital Girişler"}},
        {"VRC-16T",
         "lumera::_cl_vrc16t",
         "VRC-16T",
         "HWR:R01 / SWR:V01",
         "_qvrc88r.png",
         1,
         {"Dijital Çıkışlar"}},
        {"VRC-08T",
         "lumera::_qvrc08t",
         "VRC-08T",
         "HWR:R05 / SWR:V01",
         "modul_alt_klemens.png",
         1,
         {"Dijital Çıkışlar"}},
        {"VRC-40U",
         "lumera::_cl_42u",
         "VRC-42U",
         "HWR:R01 / SWR:V01",
         "modul_alt_klemens.png",
         4,
         {"Sensör Giriş 0.Kanal", "Sensör Giriş 1.Kanal", "Sensör Giriş 2.Kanal", "Sensör Giriş 3.Kanal"}},
        {"VRC-20U",
         "lumera::_cl_20u",
         "VRC-20u",
         "HWR:R01 / SWR:V01",
         "modul_alt_klemens.png",
         2,
         {"Sensör Giriş 0.Kanal", "Sensör Giriş 1.Kanal"}},
        {"VRC-60P",
         "lumera::_cl_60p",
         "VRC-60P",
         "HWR:R01 / SWR:V01",
         "modul_alt_klemens.png",
         7,
         {"0.Kanal Voltaj", "0.Kanal Akım", "1.Kanal Voltaj", "1.Kanal Akım", "2.Kanal Voltaj",
          "2.Kanal Akım", "3 Faz Voltajlar"}},
        {"VRC-42A", "lumera::_vrc42a", "VRC-42A", "HWR:R02 / SWR:V01", "_qvrc88t.png", 6,
         numbered("Analog Giriş %1.Kanal", 4) + numbered("Analog Çıkış %1.Kanal", 2), false},
        {"VRC-40A", "lumera::_cl_vrc40a", "VRC-40A", "HWR:R03 / SWR:V03", "modul_alt_klemens.png", 4,
         numbered("Analog Giriş %1.Kanal", 4), false},
        {"VRC-02A", "lumera::_cl_vrc02a", "VRC-02A", "HWR:R03 / SWR:V03", "modul_ust_klemens.png", 2,
         numbered("Analog Çıkış %1.Kanal", 2), false},
        {"VRC-06AN", "lumera::_cl_vrc06a", "VRC-06AN", "HWR:R01 / SWR:V01", "modul_ust_klemens.png", 6,
         numbered("Analog Çıkış %1.Kanal", 6), false},
        {"VRC-04ANX", "lumera::_cl_vrc04anx", "VRC-04ANX", "HWR:R01 / SWR:V01", "modul_ust_klemens.png", 4,
         numbered("Analog Çıkış %1.Kanal", 4), false},
        {"VRC-20L", "lumera::_vrc20l", "VRC-20L", "HWR:R02 / SWR:V01", "modul_alt_klemens.png", 2,
         numbered("Sensör Giriş %1.Kanal", 2)},
        {"VRC-10L", "lumera::_cl_vrc10l", "VRC-10L", "HWR:R02 / SWR:V01", "modul_alt_klemens_yrm.png", 1,
         numbered("Sensör Giriş %1.Kanal", 1)},
        {"VRC-20LF", "lumera::_vrc20lf", "VRC-20L", "HWR:R01 / SWR:V01", "modul_alt_klemens.png", 2,
         numbered("Sensör Giriş %1.Kanal", 2)},
        {"VRC-10LF", "lumera::_vrc10lf", "VRC-10LF", "HWR:R01 / SWR:V01", "modul_alt_klemens.png", 1,
         numbered("Sensör Giriş %1.Kanal", 1)},
        {"VRC-20LX", "lumera::_vrc20lx", "VRC-20LX", "HWR:R01 / SWR:V01", "modul_alt_klemens.png", 10,
         QStringList{"Sensor 0 Loadcell parametreleri", "Sensor 0 Sensör Kontrol",
                     "Sensor 0 Yük Kalibrasyonu", "Sensor 0 mV Kalibrasyonu", "Sensor 0 Gravity Correction",
                     "Sensor 1 Loadcell parametreleri", "Sensor 1 Sensör Kontrol",
                     "Sensor 1 Yük Kalibrasyonu", "Sensor 1 mV Kalibrasyonu", "Sensor 1 Gravity Correction"}},
        {"VRC-10LX", "lumera::_vrc10lx", "VRC-10LX", "HWR:R01 / SWR:V01", "modul_alt_klemens.png", 5,
         QStringList{"Sensor 0 Loadcell parametreleri", "Sensor 0 Sensör Kontrol",
                     "Sensor 0 Yük Kalibrasyonu", "Sensor 0 mV Kalibrasyonu", "Sensor 0 Gravity Correction"}},
        {"VRC-40UT", "lumera::_cl_40ut", "VRC-40UT", "HWR:R01 / SWR:V01", "modul_alt_klemens.png", 4,
         numbered("Sensör Giriş %1.Kanal", 4)},
        {"VRC-20UT", "lumera::_cl_20ut", "VRC-20UT", "HWR:R01 / SWR:V01", "modul_alt_klemens.png", 2,
         numbered("Sensör Giriş %1.Kanal", 2)},
        {"VRC-40TC", "lumera::_cl_40tc", "VRC-40TC", "HWR:R01 / SWR:V01", "modul_alt_klemens.png", 4,
         numbered("Sensör Giriş %1.Kanal", 4)},
        {"VRC-40PT", "lumera::_cl_40pt", "VRC-40PT", "HWR:R01 / SWR:V01", "modul_alt_klemens.png", 4,
         numbered("Sensör Giriş %1.Kanal", 4)},
        {"VRC-20TC", "lumera::_cl_20tc", "VRC-20TC", "HWR:R01 / SWR:V01", "modul_alt_klemens.png", 2,
         numbered("Sensör Giriş %1.Kanal", 2)},
        {"VRC-20PT", "lumera::_cl_20pt", "VRC-20PT", "HWR:R01 / SWR:V01", "modul_alt_klemens.png", 2,
         numbered("Sensör Giriş %1.Kanal", 2)},
    };
    return rows;
}

// The version every module of a section of this format is brought up to
// when the section is read: the version the section is written back as.
int readAs(int format)
{
    // The conjunction binds before the conditional: formats up to 7, except 1 and 5, give 7, and
    // the rest give 25. For the formats tested here, 4 gives 7, while 16 and 21 give 25.
    return format <= 7 && format != 1 && format != 5 ? 7 : 25;
}

// The rows that the filter variants of the load-cell modules redefine at
// format 23 keep the name they had; a new module's filter switch thus keeps
// the frequency's base name, and an upgraded one its numbered form.
bool nameKeptFromAnEarlierDefinition(const _cl_tagitem *row)
{
    // Goes by the base name, which the redefinition does set, and not by the displayed name, which
    // is the very field that differs between an upgraded and a new module.
    return row->cl_vTemelAd == QLatin1String("Adaptif_filtre");
}

// A module of the model made by the factory's class, as the factory makes it.
std::unique_ptr<_clmodulbase> make(Project &project, const QString &model, int slot, int version)
{
    return makeModule(project, model, slot, version);
}

// The module's own stored form as bytes. Comparing two of these also covers what the module writes
// but rowsOf does not list, such as differences in layout.
QByteArray recordOf(const _clmodulbase &module)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    module.cl_fModulYaz(out);
    return bytes;
}

// Every field of every row a class sets, names left out: they depend on
// when the rows were numbered.
QStringList rowsOf(const _clmodulbase &module, bool withNames, bool withKeptNames = true)
{
    // Flattens the module into comparable text: a header line for each table, then one line for
    // each row with its fields joined by a bar. A failed QCOMPARE on two such lists points at the
    // first line that differs.
    QStringList rows;
    for (int t = 0; t < module.cl_vTagTabloSayisi; ++t) {
        const _cl_tagtablo *table = module.cl_vTagTablolari[t];
        // The "table " prefix is what tablesOf splits on, so the two functions have to change
        // together.
        rows << QStringLiteral("table %1: %2").arg(t).arg(table->cl_vBasliklar.join('|'));
        for (int r = 0; r < table->cl_vSatirSayisi; ++r) {
            const _cl_tagitem *row = table->cl_oSatirlar[r];
            // Three modes come out of the two flags: no names, all names, or all names but those
            // of the redefined filter rows. A name left out becomes an empty field, so the other
            // fields keep their position in the line.
            const bool name = withNames && (withKeptNames || !nameKeptFromAnEarlierDefinition(row));
            rows << QStringList{row->cl_vTemelAd,
                                name ? row->cl_vAd : QString(),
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
                                QString::number(row->cl_vOperand),
                                QString::number(row->cl_vGorunur),
                                row->cl_vCIfade,
                                QString::number(row->cl_vAdres)}
                        .join('|');
        }
    }
    return rows;
}

// The rows of every table, names included.
QList<QStringList> tablesOf(const _clmodulbase &module)
{
    // Cuts the flat list of rowsOf at its header lines and drops them. The first line of the list
    // is a header, so tables.last() has a list to append to. This relies on no row having a base
    // name that begins with "table ".
    QList<QStringList> tables;
    for (const QString &row : rowsOf(module, true)) {
        if (row.startsWith(QLatin1String("table ")))
            tables << QStringList();
        else
            tables.last() << row;
    }
    return tables;
}

// Changes a user makes: a renamed first row, changed values and, for
// switchable channels, a channel switched on.
void edit(_clmodulbase &module)
{
    // Needs at least one table, and at least one row in the first and the last table. The slot
    // number in the new name keeps edited modules of one configuration apart: slot 3 gets Kapi_3,
    // which later checks look for.
    _cl_tagtablo *first = module.cl_vTagTablolari[0];
    first->cl_oSatirlar[0]->cl_vAd = QStringLiteral("Kapi_") + QString::number(module.cl_vSlotNo);
    // Tables of one or two rows have no third row to change, so their values stay as made.
    if (first->cl_vSatirSayisi > 2)
        first->cl_oSatirlar[2]->cl_vDeger = QStringLiteral("7");
    // With a single table this is the first table again; if it has exactly three rows, the "On"
    // below replaces the "7" just set in its third row.
    _cl_tagtablo *last = module.cl_vTagTablolari[module.cl_vTagTabloSayisi - 1];
    last->cl_oSatirlar[last->cl_vSatirSayisi - 1]->cl_vDeger = QStringLiteral("On");
    // The second channel is the one switched on, so modules with one selection or none are left
    // alone.
    if (module.cl_vSecimSayisi > 1)
        module.cl_vSecimler[1] = 1;
}

QByteArray configuration(_cl_oTumKonfig &konfig)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    konfig.cl_fKonfigYaz(out);
    return bytes;
}

// Three things must hold: the reader accepts the section, the stream reports no error such as
// reading past the end, and no byte is left over. Leftover bytes would mean that reader and writer
// disagree about the layout even though the reader was content.
bool readConfiguration(_cl_oTumKonfig &konfig, const QByteArray &bytes)
{
    QDataStream in(bytes);
    return konfig.cl_fKonfigOku(in) && in.status() == QDataStream::Ok && in.atEnd();
}

} // namespace

// Qt Test runs initTestCase once before the tests. A slot ending in _data fills the table that the
// slot of the same name then runs through, once for each row.
class TestModuleFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void factoryMakesTheClasses_data();
    void factoryMakesTheClasses();
    void moduleDataRoundTrip_data();
    void moduleDataRoundTrip();
    void upgradeAppendsOnce_data();
    void upgradeAppendsOnce();
    void sectionsByName();
    void currentConfigurationRoundTrip_data();
    void currentConfigurationRoundTrip();
    void olderConfigurationReadSavedReread_data();
    void olderConfigurationReadSavedReread();
    void filterModuleOfFormat21SavedAndReopened();
    void cpuKeepsTheModulesGroups();
    void moduleMapsCompile_data();
    void moduleMapsCompile();
};

// The registrations come before every test because the tests ask for modules by model name and
// expect the registered classes back.
void TestModuleFrame::initTestCase()
{
    iosiniflari::kaydet();
    sicakliksiniflari::kaydet();
}

// The model serves as the tag of the row, so a failure names the class, while the data itself is
// only the index used to look up the expected values.
void TestModuleFrame::factoryMakesTheClasses_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < classes().size(); ++i)
        QTest::newRow(classes().at(i).model) << i;
}

void TestModuleFrame::factoryMakesTheClasses()
{
    QFETCH(int, index);
    const ClassRow &row = classes().at(index);
    Konfig k;
    // The CPU is added first and takes slot 0, which is why the module added next is expected in
    // slot 1.
    QCOMPARE(k.konfig.cl_fModulEkle(QStringLiteral("RZV-396R"), 25), 0);
    const int slot = k.konfig.cl_fModulEkle(QLatin1String(row.model), 25);
    QCOMPARE(slot, 1);
    _clmodulbase *module = k.module(slot);
    // The meta object is reached through a virtual call, so this gives the name of the class
    // actually made, with its namespace, although the pointer is of the base type.
    QCOMPARE(QLatin1String(module->metaObject()->className()), QLatin1String(row.className));
    QCOMPARE(module->cl_vModelEtiketi, QLatin1String(row.modelText));
    // The whole list is compared, so a class that offers a second revision fails here too.
    QCOMPARE(module->cl_vRevizyonlar, QStringList{QLatin1String(row.revision)});
    QCOMPARE(module->cl_vResim, QLatin1String(row.picture));
    // Only the end of the path is compared, since the stored path carries a folder in front of the
    // file name.
    QCOMPARE(k.picture(slot)->cl_vPicturePath.endsWith(QLatin1String(row.picture)), true);
    QCOMPARE(module->cl_vTagTabloSayisi, row.tables);
    QCOMPARE(module->cl_vBolumler, row.sections);
    QCOMPARE(module->cl_vSlotNo, 1);
    // Analog classes report 0 for the version they were created at as well as for the current one,
    // although 25 was passed when they were made.
    QCOMPARE(module->cl_vOlusturmaVersiyonu, row.keepsVersion ? 25 : 0);
    QCOMPARE(module->cl_vVersiyon, row.keepsVersion ? 25 : 0);
    // Every table of the frame: prefix and the three header labels.
    for (int t = 0; t < module->cl_vTagTabloSayisi; ++t) {
        QCOMPARE(module->cl_vTagTablolari[t]->cl_vOnek, QStringLiteral("Exp"));
        // The first two labels are compared by text; of the third only its presence is checked,
        // through the size. The extra parentheses keep the comma inside the braces from splitting
        // the macro's arguments.
        QCOMPARE(module->cl_vTagTablolari[t]->cl_vBasliklar.mid(0, 2), (QStringList{"Açıklama", "Etiket"}));
        QCOMPARE(module->cl_vTagTablolari[t]->cl_vBasliklar.size(), 3);
    }
    // No PID links, and the picture the canvas shows exists.
    QVERIFY(!module->cl_fPIDOperandBagla(nullptr));
    // Looks in the modulimajlar folder beside the test program, so the pictures have to be put
    // there before the test runs.
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + "/modulimajlar/" + row.picture));
}

void TestModuleFrame::moduleDataRoundTrip_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("version");
    // 27 classes at 7 versions make 189 rows. Versions 22 and 23 lie on either side of the format
    // that redefines the filter rows of the load-cell modules.
    for (int i = 0; i < classes().size(); ++i)
        for (int version : {4, 5, 16, 17, 22, 23, 25})
            QTest::newRow(
                QStringLiteral("%1 at %2").arg(classes().at(i).model).arg(version).toUtf8().constData())
                << i << version;
}

void TestModuleFrame::moduleDataRoundTrip()
{
    QFETCH(int, index);
    QFETCH(int, version);
    const QString model = QLatin1String(classes().at(index).model);
    Project project;
    // These modules are made outside a configuration, so slots up to 27 can be used here without
    // the limit of sixteen on the bus.
    const int slot = index + 1;
    auto written = make(project, model, slot, version);
    edit(*written);
    // The edits are made before the record is taken. Without them a reader that ignored the data
    // and kept its defaults could pass the comparison.
    const QByteArray first = recordOf(*written);

    // The reading module is made at the same version as the writing one, so both start with the
    // rows of the same format.
    auto read = make(project, model, slot, version);
    QDataStream in(first);
    QVERIFY(read->cl_fModulOku(in));
    // The module must use up its record exactly. In a configuration the next module follows
    // directly, so one byte too few or too many would shift everything behind it.
    QVERIFY(in.atEnd());
    QCOMPARE(rowsOf(*read, true), rowsOf(*written, true));
    // Checked against the literal name, and not only against the other module, so that an edit
    // lost on both sides would still show.
    QCOMPARE(read->cl_vTagTablolari[0]->cl_oSatirlar[0]->cl_vAd, QStringLiteral("Kapi_%1").arg(slot));
    // Writing the module that was read must give the first record again, byte for byte.
    QCOMPARE(recordOf(*read), first);
}

void TestModuleFrame::upgradeAppendsOnce_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("from");
    // Five starting formats for each of the 27 classes, 135 rows in all.
    for (int i = 0; i < classes().size(); ++i)
        for (int from : {1, 4, 5, 16, 17})
            QTest::newRow(
                QStringLiteral("%1 from %2").arg(classes().at(i).model).arg(from).toUtf8().constData())
                << i << from;
}

void TestModuleFrame::upgradeAppendsOnce()
{
    QFETCH(int, index);
    QFETCH(int, from);
    const QString model = QLatin1String(classes().at(index).model);
    Project project;
    // Both modules take slot 3, so that names numbered from the slot can be compared at the end of
    // the test.
    auto upgraded = make(project, model, 3, from);
    auto current = make(project, model, 3, 25);

    // The first call may still settle the rows of the module's own format, so the snapshot is
    // taken after it. The second call with the same format must then leave every field as it is.
    upgraded->cl_fVersiyonGuncelle(from);
    const QStringList before = rowsOf(*upgraded, true);
    upgraded->cl_fVersiyonGuncelle(from);
    QCOMPARE(rowsOf(*upgraded, true), before);

    upgraded->cl_fVersiyonGuncelle(25);
    QCOMPARE(upgraded->cl_vVersiyon, classes().at(index).keepsVersion ? 25 : 0);
    // Names stay out of this comparison: rows appended by the upgrade have not been numbered yet,
    // while those of the new module have.
    QCOMPARE(rowsOf(*upgraded, false), rowsOf(*current, false));
    // This snapshot does include the names, since a second upgrade to 25 must not append, redefine
    // or rename a row.
    const QStringList once = rowsOf(*upgraded, true);
    upgraded->cl_fVersiyonGuncelle(25);
    QCOMPARE(rowsOf(*upgraded, true), once);

    // After the next numbering the names agree as well, but for rows that
    // keep the name of their earlier definition.
    upgraded->cl_fSlotAta(3);
    // Blanks the names of the redefined filter rows on both sides; the remaining names must agree
    // now that cl_fSlotAta has numbered the rows.
    QCOMPARE(rowsOf(*upgraded, true, false), rowsOf(*current, true, false));
}

void TestModuleFrame::sectionsByName()
{
    Project project;
    auto io = make(project, QStringLiteral("VRC-88R"), 1, 25);
    auto temperature = make(project, QStringLiteral("VRC-40U"), 2, 25);
    // The section lookup belongs to the expansion-module class, not to the base that make returns.
    // The cast is unchecked and relies on both models being of that class.
    auto *frame = static_cast<_cl_genislemeModulu *>(io.get());
    auto *channels = static_cast<_cl_genislemeModulu *>(temperature.get());
    // An empty name stands for the first section. Other names must match exactly, letter case
    // included, and an unknown one gives -1, as with channel 4 of a module whose channels run from
    // 0 to 3.
    QCOMPARE(frame->cl_fBolumSirasi(QString()), 0);
    QCOMPARE(frame->cl_fBolumSirasi(QStringLiteral("Dijital Çıkışlar")), 1);
    QCOMPARE(frame->cl_fBolumSirasi(QStringLiteral("dijital çıkışlar")), -1);
    QCOMPARE(channels->cl_fBolumSirasi(QStringLiteral("Sensör Giriş 3.Kanal")), 3);
    QCOMPARE(channels->cl_fBolumSirasi(QStringLiteral("Sensör Giriş 4.Kanal")), -1);
    // Called without a module. Each of the two fields ends in a comma, with a tab between them, so
    // further values can be appended directly.
    QCOMPARE(_cl_genislemeModulu::cl_fHaritaBasi(QStringLiteral("VRC_TYPE_40U"), 72),
             QStringLiteral("VRC_TYPE_40U,\t72,"));
}

void TestModuleFrame::currentConfigurationRoundTrip_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    // Sixteen modules fit on the bus: the classes go into two configurations.
    QTest::newRow("first sixteen classes") << 0 << 16;
    // With 27 classes this leaves 11, beginning with VRC-10L at index 16.
    QTest::newRow("the other classes") << 16 << classes().size() - 16;
}

void TestModuleFrame::currentConfigurationRoundTrip()
{
    QFETCH(int, first);
    QFETCH(int, count);
    Konfig k;
    k.konfig.cl_fModulEkle(QStringLiteral("RZV-396R"), 25);
    for (int i = first; i < first + count; ++i) {
        const int slot = k.konfig.cl_fModulEkle(QLatin1String(classes().at(i).model), 25);
        // Slots must be handed out without gaps, because the checks below find the class of a slot
        // as first + slot - 1: in the second configuration slot 1 is index 16.
        QCOMPARE(slot, i - first + 1);
        edit(*k.module(slot));
    }
    const QByteArray bytes = configuration(k.konfig);

    Konfig again;
    QVERIFY(readConfiguration(again.konfig, bytes));
    // One more than the modules added, for the CPU in slot 0.
    QCOMPARE(again.konfig.cl_oSlotlar.size(), count + 1);
    for (int slot = 1; slot <= count; ++slot) {
        QCOMPARE(QLatin1String(again.module(slot)->metaObject()->className()),
                 QLatin1String(classes().at(first + slot - 1).className));
        QCOMPARE(rowsOf(*again.module(slot), true), rowsOf(*k.module(slot), true));
        // The selections are not part of what rowsOf lists, so they need their own check. It runs
        // over the full capacity, beyond the count the module uses, so stray values behind that
        // count show up too.
        for (int f = 0; f < _clmodulbase::cl_vSecimKapasitesi; ++f)
            QCOMPARE(again.module(slot)->cl_vSecimler[f], k.module(slot)->cl_vSecimler[f]);
    }
    // Saving what was just read must reproduce the section exactly; otherwise opening and saving a
    // project would change it without an edit.
    QCOMPARE(configuration(again.konfig), bytes);
}

void TestModuleFrame::olderConfigurationReadSavedReread_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    // Format 4 is upgraded to 7 when read and written as the current format
    // (its modules brought to the current format as they are written);
    // formats 16 and 21 are upgraded to the current format.
    for (int format : {4, 16, 21}) {
        QTest::newRow(QStringLiteral("format %1, first classes").arg(format).toUtf8().constData())
            << format << 0 << 16;
        QTest::newRow(QStringLiteral("format %1, other classes").arg(format).toUtf8().constData())
            << format << 16 << classes().size() - 16;
    }
}

void TestModuleFrame::olderConfigurationReadSavedReread()
{
    QFETCH(int, format);
    QFETCH(int, first);
    QFETCH(int, count);
    // The section as a program of that format wrote it: modules with the
    // rows of that format.
    Project scratch;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The section is put together by hand because cl_fKonfigYaz writes the current format. The
    // header is the format and the number of modules with the CPU, so 17 for the first sixteen
    // classes; each module follows as its model name and then its record.
    out << qint32(format) << qint32(count + 1);
    // Sections of format 16 and 21 carry one more number between the count and the first model
    // name; the section of format 4 does not.
    if (format >= 16)
        out << qint32(0);
    out << QStringLiteral("RZV-396R");
    {
        // The CPU's record comes from a configuration made at the same old format, so the whole
        // section is consistent.
        Konfig cpu;
        cpu.konfig.cl_fModulEkle(QStringLiteral("RZV-396R"), format);
        cpu.module(0)->cl_fModulYaz(out);
    }
    // What each stored row is after the reader's upgrade: the stored row, or
    // the row as a later format defines it anew. Rows a later format appends
    // come after them.
    QList<QList<QStringList>> expected;
    for (int i = first; i < first + count; ++i) {
        auto module = make(scratch, QLatin1String(classes().at(i).model), i - first + 1, format);
        edit(*module);
        // This has to be the factory's model, not the text the class stores: VRC-20LF stores
        // VRC-20L, and under that name the reader would make a different class.
        out << QString::fromLatin1(classes().at(i).model);
        module->cl_fModulYaz(out);
        // The row counts are taken after the record is written and before the upgrade below
        // changes the same module. Taken later, they would include rows that were never stored.
        QList<int> stored;
        for (int t = 0; t < module->cl_vTagTabloSayisi; ++t)
            stored << module->cl_vTagTablolari[t]->cl_vSatirSayisi;
        module->cl_fVersiyonGuncelle(readAs(format));
        QList<QStringList> tables = tablesOf(*module);
        // Cuts each table back to the rows that were stored. If a table held 5 rows and the
        // upgrade made it 7, the first 5 are expected in their places and the appended ones are
        // left out of the comparison.
        for (int t = 0; t < tables.size(); ++t)
            tables[t] = tables.at(t).mid(0, stored.at(t));
        expected << tables;
    }

    Konfig opened;
    QVERIFY(readConfiguration(opened.konfig, bytes));
    for (int i = 0; i < count; ++i) {
        _clmodulbase *module = opened.module(i + 1);
        // The creation version stays at the format of the section that was read, for example 16,
        // even though the module itself has been upgraded.
        QCOMPARE(module->cl_vOlusturmaVersiyonu, classes().at(first + i).keepsVersion ? format : 0);
        // Every stored row is in its place.
        const QList<QStringList> tables = tablesOf(*module);
        QCOMPARE(tables.size(), expected.at(i).size());
        // Compares only as many rows as are expected, so appended rows may follow but may not push
        // a stored row out of its place.
        for (int t = 0; t < tables.size(); ++t)
            QCOMPARE(tables.at(t).mid(0, expected.at(i).at(t).size()), expected.at(i).at(t));
        QCOMPARE(module->cl_vTagTablolari[0]->cl_oSatirlar[0]->cl_vAd, QStringLiteral("Kapi_%1").arg(i + 1));
    }
    const QByteArray saved = configuration(opened.konfig);
    Konfig reopened;
    QVERIFY(readConfiguration(reopened.konfig, saved));
    // The saved section need not equal the old bytes, as its format differs. From here on it must
    // be stable: reading and saving it again changes nothing.
    QCOMPARE(configuration(reopened.konfig), saved);
    // This comparison comes after the save on purpose: modules of a format 4 section are brought
    // to the current format only while being written, so before that they would have fewer rows
    // than the reopened ones.
    for (int slot = 1; slot <= count; ++slot)
        QCOMPARE(rowsOf(*reopened.module(slot), true), rowsOf(*opened.module(slot), true));
}

void TestModuleFrame::filterModuleOfFormat21SavedAndReopened()
{
    // A VRC-20LF of format 21 holds a measuring frequency and a multiplier of
    // 0 to 15 in its rows 5 and 6. The section is written back as the
    // current format, whose rows 5 and 6 are the adaptive filter switch and
    // a multiplier of 0 to 7: the module takes on those rows when it is read,
    // so a reopened project finds each value in the row it belongs to.
    Project scratch;
    auto old = make(scratch, QStringLiteral("VRC-20LF"), 1, 21);
    old->cl_vSecimler[0] = 1;
    // The value in row 0 is the counter-check: that row keeps its meaning, so 20000 has to
    // survive, while the values set in rows 5 and 6 must not be carried over.
    cell(*old, 0, 0)->cl_vDeger = QStringLiteral("20000");
    cell(*old, 0, 5)->cl_vDeger = QStringLiteral("800 Hz");
    // Both 12 and the 15 in the second table are valid in format 21 but lie above the new maximum
    // of 7, so a value kept by mistake could not be taken for a valid one.
    cell(*old, 0, 6)->cl_vDeger = QStringLiteral("12");
    cell(*old, 1, 6)->cl_vDeger = QStringLiteral("15");
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Format 21, two modules, the extra number of newer sections, then the CPU's model name: the
    // same header that olderConfigurationReadSavedReread builds.
    out << qint32(21) << qint32(2) << qint32(0) << QStringLiteral("RZV-396R");
    {
        Konfig cpu;
        cpu.konfig.cl_fModulEkle(QStringLiteral("RZV-396R"), 21);
        cpu.module(0)->cl_fModulYaz(out);
    }
    out << QStringLiteral("VRC-20LF");
    old->cl_fModulYaz(out);

    Konfig opened;
    QVERIFY(readConfiguration(opened.konfig, bytes));
    const QByteArray saved = configuration(opened.konfig);
    // The first number of a section is its format. Reading it directly proves that the save raised
    // 21 to 25.
    QDataStream head(saved);
    qint32 version = 0;
    head >> version;
    QCOMPARE(version, 25);

    Konfig reopened;
    QVERIFY(readConfiguration(reopened.konfig, saved));
    _clmodulbase *module = reopened.module(1);
    QCOMPARE(module->cl_vVersiyon, 25);
    // Both tables are checked: the first had a frequency and a multiplier entered, the second only
    // a multiplier, and both must end with the same new defaults.
    for (int k = 0; k < 2; ++k) {
        const _cl_tagitem *adaptive = cell(*module, k, 5);
        QCOMPARE(adaptive->cl_vAciklama, QStringLiteral("Adaptif filtre Aktif/Pasif"));
        QCOMPARE(adaptive->cl_vDeger, QStringLiteral("Aktif"));
        // The row keeps the numbered name from its earlier definition, as
        // nameKeptFromAnEarlierDefinition allows for, although its description and value are new.
        QCOMPARE(adaptive->cl_vAd, QStringLiteral("Exp01_250 Hz_00"));
        const _cl_tagitem *multiplier = cell(*module, k, 6);
        // The new default, not the stored 12 or 15 and not those values cut down to the maximum of
        // 7.
        QCOMPARE(multiplier->cl_vDeger, QStringLiteral("2"));
        QCOMPARE(multiplier->cl_vMax, QStringLiteral("7"));
    }
    QCOMPARE(cell(*module, 0, 0)->cl_vDeger, QStringLiteral("20000"));
    QCOMPARE(module->cl_vSecimler[0], 1);
    QCOMPARE(configuration(reopened.konfig), saved);
    // The filter word is the current format's: adaptive filter on,
    // multiplier 2.
    CodeLists lists;
    lists.generate(module);
    QCOMPARE(lists.map().at(2), QStringLiteral("CVal(1280),CVal(0),"));
}

namespace {

// A CPU that, as the CPU classes do, writes the project's instruction groups
// anew when it is made and when it is shown.
class GroupCpu : public FakeCpu
{
public:
    // The call stands in this constructor because a virtual call from the base class constructor
    // would not reach the override below.
    explicit GroupCpu(_cl_operandManager *manager) : FakeCpu(manager) { cl_fVarsayilanBolum(); }
    void cl_fVarsayilanBolum() override
    {
        // Assigns the list and does not append to it, so groups the modules had added are lost at
        // this point. The test checks that the configuration puts them back afterwards.
        cl_vOperandManager->cl_vEnabledTags = QStringList{"system1", "LogKomutlar"};
        cl_vOperandManager->cl_vCpuConfigured = 1;
    }
};

} // namespace

void TestModuleFrame::cpuKeepsTheModulesGroups()
{
    const _cl_modulTanimi *rzv = modulkatalogu::tanim(QStringLiteral("RZV-396R"));
    // A copy of the present registration, put back at the end of the test.
    const _cl_modulSinifi before = modulsiniflari::bul(*rzv);
    _cl_modulSinifi cpu;
    cpu.cl_fMake = [](const _cl_modulYapimBilgisi &info) -> _clmodulbase * {
        return new GroupCpu(info.cl_oOperandManager);
    };
    // Registered under the class name that the catalogue gives for this CPU, so adding an RZV-396R
    // by its model name now makes a GroupCpu.
    modulsiniflari::kaydet(QLatin1String(rzv->cl_vSinif), cpu);

    Konfig k;
    QCOMPARE(k.konfig.cl_fModulEkle(QStringLiteral("RZV-396R"), 25), 0);
    for (const char *model : {"VRC-40TC", "VRC-42A", "VRC-20L", "VRC-88R", "VRC-20UT"})
        QVERIFY(k.konfig.cl_fModulEkle(QLatin1String(model), 25) > 0);
    // The CPU's two groups come first, and those of the modules follow without repeats, although
    // five modules are added.
    const QStringList groups{"system1", "LogKomutlar", "PID1", "PID3", "PIDRMPMDL", "Analog", "loadcell"};
    // The user shows the CPU: its groups, and the modules' behind them.
    k.project.manager.cl_vCpuConfigured = 0;
    // The flag was cleared just before, so finding it at 1 afterwards proves that showing the CPU
    // really wrote the list anew and that the list was not simply left over.
    k.konfig.cl_fModulSecildi(0);
    QCOMPARE(k.project.manager.cl_vEnabledTags, groups);
    QCOMPARE(k.project.manager.cl_vCpuConfigured, quint8(1));
    // Showing a module leaves the list alone.
    k.konfig.cl_fModulSecildi(2);
    // Slot 2 holds the VRC-42A. Selecting it must neither drop the groups of the other modules nor
    // add its own a second time.
    QCOMPARE(k.project.manager.cl_vEnabledTags, groups);

    // The CPU deleted and another one made: the modules keep their groups.
    k.canvas.cl_vScene.clearSelection();
    // The picture on the canvas and the selected slot are both set to the CPU, with any earlier
    // selection cleared first, so that the deletion takes the CPU and nothing else.
    k.picture(0)->setSelected(true);
    k.konfig.cl_vSeciliSlot = 0;
    k.konfig.cl_fSeciliModuluSil();
    QVERIFY(!k.konfig.cl_oSlotlar.contains(0));
    // The new CPU takes the free slot 0 again, and its constructor overwrites the group list. The
    // same list as before must come out although no module was touched.
    QCOMPARE(k.konfig.cl_fModulEkle(QStringLiteral("RZV-396R"), 25), 0);
    QCOMPARE(k.project.manager.cl_vEnabledTags, groups);

    // The registration outlasts this test, so the ordinary CPU class is put back for whatever runs
    // later.
    modulsiniflari::kaydet(QLatin1String(rzv->cl_vSinif), before);
}

void TestModuleFrame::moduleMapsCompile_data()
{
    QTest::addColumn<bool>("simulator");
    QTest::addColumn<bool>("autotune");
    QTest::newRow("controller, ladder PIDs with autotune") << false << true;
    QTest::newRow("controller, ladder PIDs without autotune") << false << false;
    QTest::newRow("simulator") << true << true;
}

void TestModuleFrame::moduleMapsCompile()
{
    QFETCH(bool, simulator);
    QFETCH(bool, autotune);
    // Every class, with channels on, sensors and values set, and the
    // temperature channels running panel blocks and ladder PIDs.
    Project project;
    std::vector<std::unique_ptr<_clmodulbase>> modules;
    // Modules are handed plain pointers to these blocks. Since each block lives on the heap, its
    // address stays the same when the vector grows.
    std::vector<std::unique_ptr<_cl_pidBlockInfo>> blocks;
    QList<int> blockNumbers;
    QStringList pidNames;
    for (int i = 0; i < classes().size(); ++i) {
        const QString model = QLatin1String(classes().at(i).model);
        const int slot = i + 1;
        modules.push_back(make(project, model, slot, 25));
        _clmodulbase *module = modules.back().get();
        // Switches on at most the first two channels, and none on a module without selections.
        for (int f = 0; f < module->cl_vSecimSayisi && f < 2; ++f)
            module->cl_vSecimler[f] = 1;
        if (model == QLatin1String("VRC-42A"))
            cell(*module, 0, 0)->cl_vDeger = QStringLiteral("4-20 mA");
        if (model == QLatin1String("VRC-20LX"))
            cell(*module, 0, 5)->cl_vDeger = QStringLiteral("0.25");
        // Asks by class name, namespace included, through the meta object, so it also finds
        // classes derived from the temperature module.
        const bool temperature = module->inherits("lumera::_cl_sicaklikModulu");
        if (temperature) {
            // Channel 0 is used for the panel block and channel 1 for the ladder PID, so one
            // module exercises both kinds of control. This needs at least two tables in each
            // temperature module.
            const QString value0 = cell(*module, 0, 1)->cl_vAd;
            const QString value1 = cell(*module, 1, 1)->cl_vAd;
            // All names carry the slot number to stay unique in the one generated source: slot 8
            // gives Pid8, SetDeger8 and Kp8.
            const QString name = QStringLiteral("Pid%1").arg(slot);
            module->cl_fPIDOperandAdDegisti(name, value1);
            pidNames << name;
            blocks.push_back(std::make_unique<_cl_pidBlockInfo>());
            _cl_pidBlockInfo *block = blocks.back().get();
            block->cl_vPIDNo = slot;
            const QString n = QString::number(slot);
            // Pairs a parameter number with the operand name stored for it; cl_fNamePosition turns
            // the number into a position in the text list. Apart from the channel value, each name
            // used here is declared for the compile check further down, and a new one would need a
            // declaration there too.
            const QList<QPair<int, QString>> names{{1, value0},       {2, "SetDeger" + n}, {5, "Kp" + n},
                                                   {6, "Ki" + n},     {7, "Kd" + n},       {8, "Periyot" + n},
                                                   {13, "Durum" + n}, {14, "Kaydet" + n}};
            for (const auto &[key, text] : names)
                block->cl_vParamText[_cl_pidBlockInfo::cl_fNamePosition(key)] = text;
            block->cl_vParamText[_cl_pidBlockInfo::cl_fPowerOnPosition(12)] = QStringLiteral("250");
            // The counterpart of the check in factoryMakesTheClasses, where the link with no block
            // is refused: a temperature module must accept a filled block.
            QVERIFY(module->cl_fPIDOperandBagla(block));
            blockNumbers << slot;
        }
    }
    CompileCheck check;
    for (int number : blockNumbers) {
        const QString n = QString::number(number);
        check.extraMembers["var_bit"] << "U8 Kaydet" + n + ";";
        // The key is the structure inside plcvar that receives the member, so this one is reached
        // as plcvar.var_Int.SetDeger8 for slot 8.
        check.extraMembers["var_Int"] << "int SetDeger" + n + ";"
                                      << "int Periyot" + n + ";"
                                      << "int Durum" + n + ";";
        check.extraMembers["var_float"] << "float Kp" + n + ";"
                                        << "float Ki" + n + ";"
                                        << "float Kd" + n + ";";
        // The empty key puts the member directly into plcvar, which is how the output definition
        // below addresses it: plcvar.pidPureOut8.
        check.extraMembers[QString()] << "int pidPureOut" + n + ";";
    }
    // What the set-up command of each ladder PID defines for the modules.
    for (const QString &name : pidNames) {
        // Drops the three letters of "Pid" and leaves the slot number, so "Pid12" gives "12".
        const QString n = name.mid(3);
        // Each pair becomes one line made of def_, the PID's name and the suffix, for example
        // "#define def_Pid8pid_LimitTemp 300". Bodies with an address refer to the members
        // declared above.
        for (const auto &[suffix, body] : QList<QPair<const char *, QString>>{
                 {"pid_DirectionVal", "1"},
                 {"pid_LimitTemp", "300"},
                 {"pid_OptimumMethodVal", "0"},
                 {"pid_stepstatus", "2"},
                 {"pid_guncelle_modul", "(&plcvar.var_bit.Kaydet" + n + ")"},
                 {"pid_Kats_kP_modul", "(&plcvar.var_float.Kp" + n + ")"},
                 {"pid_Kats_ki_modul", "(&plcvar.var_float.Ki" + n + ")"},
                 {"pid_Kats_kd_modul", "(&plcvar.var_float.Kd" + n + ")"},
                 {"pid_Period_modul", "(&plcvar.var_Int.Periyot" + n + ")"},
                 {"pid_SetOperand_modul", "(&plcvar.var_Int.SetDeger" + n + ")"},
                 {"pid_OutOperand_modul", "(&plcvar.pidPureOut" + n + ")"},
                 {"pid_StatusOperand_modul", "(&plcvar.var_Int.Durum" + n + ")"},
                 {"pid_OutTip_modul", "(&plcvar.var_Int.Durum" + n + ")"}})
            check.extraLines << "#define def_" + name + QLatin1String(suffix) + " " + body;
        // Leaving these two definitions out makes the preprocessor take the other branch of the
        // generated code, so the two controller rows of the test compile both branches.
        if (autotune)
            check.extraLines << "#define def_" + name + "pid_autotn_modul (&plcvar.var_bit.Kaydet" + n + ")"
                             << "#define def_" + name + "pid_TunseStatus_modul (&plcvar.var_Int.Durum" + n +
                                    ")";
    }
    // Plain pointers for the check; the modules vector goes on owning the objects.
    QList<_clmodulbase *> all;
    for (const auto &module : modules)
        all << module.get();
    QString source;
    const QString complaints = check.run(all, simulator, &source);
    // The generated source is appended to the message, because the compiler's complaints refer to
    // code that exists only during the test.
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints + "\n" + source));
    // Both forms of the autotune words were there to compile.
    QVERIFY(source.contains(QStringLiteral("#ifdef def_Pid")));
    QVERIFY(source.contains(QStringLiteral("CVal(2.5)")));
    // Each class must write its type name exactly once, so 27 in all; a class with no map row, or
    // with a doubled one, changes the count.
    QCOMPARE(source.count(QStringLiteral("VRC_TYPE_")), classes().size());
}

LUMERA_TEST_MAIN(TestModuleFrame)
#include "tst_moduleframe.moc"
