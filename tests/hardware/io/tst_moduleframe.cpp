// The frame every expansion-module class follows, over the digital and
// universal temperature classes: the factory makes the classes, each class's
// constants, module data written and read back byte for byte at every
// configuration format, upgrades that append exactly the rows of the formats
// passed (and nothing the second time), and configurations of older formats
// read, saved and read again.
#include "hardware/io/genislememodulu.h"
#include "hardware/io/iosiniflari.h"
#include "hardware/modulkatalogu.h"
#include "hardware/modulsiniflari.h"
#include "hardware/temperature/sicakliksiniflari.h"
#include "tests/hardware/io/moduletestsupport.h"

#include <QDataStream>

#include <functional>

using namespace lumera;
using namespace lumera::test;

namespace {

struct ClassRow
{
    const char *model;     // factory model
    const char *className; // the class the factory makes
    const char *modelText; // what the class stores
    const char *revision;
    const char *picture;
    int tables;
    QStringList sections;
};

const QList<ClassRow> &classes()
{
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
    };
    return rows;
}

// A module of the model made by the factory's class, as the factory makes it.
std::unique_ptr<_clmodulbase> make(Project &project, const QString &model, int slot, int version)
{
    const _cl_modulTanimi *row = modulkatalogu::tanim(model);
    if (!row)
        return nullptr;
    return std::unique_ptr<_clmodulbase>(
        modulsiniflari::bul(*row).cl_fMake({&project.manager, version, model, slot}));
}

QByteArray recordOf(const _clmodulbase &module)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    module.cl_fModulYaz(out);
    return bytes;
}

// Every field of every row a class sets, names left out: they depend on
// when the rows were numbered.
QStringList rowsOf(const _clmodulbase &module, bool withNames)
{
    QStringList rows;
    for (int t = 0; t < module.cl_vTagTabloSayisi; ++t) {
        const _cl_tagtablo *table = module.cl_vTagTablolari[t];
        rows << QStringLiteral("table %1: %2").arg(t).arg(table->cl_vBasliklar.join('|'));
        for (int r = 0; r < table->cl_vSatirSayisi; ++r) {
            const _cl_tagitem *row = table->cl_oSatirlar[r];
            rows << QStringList{row->cl_vTemelAd,
                                withNames ? row->cl_vAd : QString(),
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

// Changes a user makes: a renamed first row, changed values and, for
// switchable channels, a channel switched on.
void edit(_clmodulbase &module)
{
    _cl_tagtablo *first = module.cl_vTagTablolari[0];
    first->cl_oSatirlar[0]->cl_vAd = QStringLiteral("Kapi_") + QString::number(module.cl_vSlotNo);
    if (first->cl_vSatirSayisi > 2)
        first->cl_oSatirlar[2]->cl_vDeger = QStringLiteral("7");
    _cl_tagtablo *last = module.cl_vTagTablolari[module.cl_vTagTabloSayisi - 1];
    last->cl_oSatirlar[last->cl_vSatirSayisi - 1]->cl_vDeger = QStringLiteral("On");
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

bool readConfiguration(_cl_oTumKonfig &konfig, const QByteArray &bytes)
{
    QDataStream in(bytes);
    return konfig.cl_fKonfigOku(in) && in.status() == QDataStream::Ok && in.atEnd();
}

} // namespace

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
    void currentConfigurationRoundTrip();
    void olderConfigurationReadSavedReread_data();
    void olderConfigurationReadSavedReread();
};

void TestModuleFrame::initTestCase()
{
    iosiniflari::kaydet();
    sicakliksiniflari::kaydet();
}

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
    QCOMPARE(k.konfig.cl_fModulEkle(QStringLiteral("RZV-396R"), 25), 0);
    const int slot = k.konfig.cl_fModulEkle(QLatin1String(row.model), 25);
    QCOMPARE(slot, 1);
    _clmodulbase *module = k.module(slot);
    QCOMPARE(QLatin1String(module->metaObject()->className()), QLatin1String(row.className));
    QCOMPARE(module->cl_vModelEtiketi, QLatin1String(row.modelText));
    QCOMPARE(module->cl_vRevizyonlar, QStringList{QLatin1String(row.revision)});
    QCOMPARE(module->cl_vResim, QLatin1String(row.picture));
    QCOMPARE(k.picture(slot)->cl_vPicturePath.endsWith(QLatin1String(row.picture)), true);
    QCOMPARE(module->cl_vTagTabloSayisi, row.tables);
    QCOMPARE(module->cl_vBolumler, row.sections);
    QCOMPARE(module->cl_vSlotNo, 1);
    QCOMPARE(module->cl_vOlusturmaVersiyonu, 25);
    QCOMPARE(module->cl_vVersiyon, 25);
    // Every table of the frame: prefix and the three header labels.
    for (int t = 0; t < module->cl_vTagTabloSayisi; ++t) {
        QCOMPARE(module->cl_vTagTablolari[t]->cl_vOnek, QStringLiteral("Exp"));
        QCOMPARE(module->cl_vTagTablolari[t]->cl_vBasliklar.mid(0, 2), (QStringList{"Açıklama", "Etiket"}));
        QCOMPARE(module->cl_vTagTablolari[t]->cl_vBasliklar.size(), 3);
    }
    // No PID links, and the picture the canvas shows exists.
    QVERIFY(!module->cl_fPIDOperandBagla(nullptr));
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + "/modulimajlar/" + row.picture));
}

void TestModuleFrame::moduleDataRoundTrip_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("version");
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
    const int slot = index + 1;
    auto written = make(project, model, slot, version);
    edit(*written);
    const QByteArray first = recordOf(*written);

    auto read = make(project, model, slot, version);
    QDataStream in(first);
    QVERIFY(read->cl_fModulOku(in));
    QVERIFY(in.atEnd());
    QCOMPARE(rowsOf(*read, true), rowsOf(*written, true));
    QCOMPARE(read->cl_vTagTablolari[0]->cl_oSatirlar[0]->cl_vAd, QStringLiteral("Kapi_%1").arg(slot));
    QCOMPARE(recordOf(*read), first);
}

void TestModuleFrame::upgradeAppendsOnce_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("from");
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
    auto upgraded = make(project, model, 3, from);
    auto current = make(project, model, 3, 25);

    upgraded->cl_fVersiyonGuncelle(from);
    const QStringList before = rowsOf(*upgraded, true);
    upgraded->cl_fVersiyonGuncelle(from);
    QCOMPARE(rowsOf(*upgraded, true), before);

    upgraded->cl_fVersiyonGuncelle(25);
    QCOMPARE(upgraded->cl_vVersiyon, 25);
    QCOMPARE(rowsOf(*upgraded, false), rowsOf(*current, false));
    const QStringList once = rowsOf(*upgraded, true);
    upgraded->cl_fVersiyonGuncelle(25);
    QCOMPARE(rowsOf(*upgraded, true), once);

    // After the next numbering the names agree as well.
    upgraded->cl_fSlotAta(3);
    QCOMPARE(rowsOf(*upgraded, true), rowsOf(*current, true));
}

void TestModuleFrame::sectionsByName()
{
    Project project;
    auto io = make(project, QStringLiteral("VRC-88R"), 1, 25);
    auto temperature = make(project, QStringLiteral("VRC-40U"), 2, 25);
    auto *frame = static_cast<_cl_genislemeModulu *>(io.get());
    auto *channels = static_cast<_cl_genislemeModulu *>(temperature.get());
    QCOMPARE(frame->cl_fBolumSirasi(QString()), 0);
    QCOMPARE(frame->cl_fBolumSirasi(QStringLiteral("Dijital Çıkışlar")), 1);
    QCOMPARE(frame->cl_fBolumSirasi(QStringLiteral("dijital çıkışlar")), -1);
    QCOMPARE(channels->cl_fBolumSirasi(QStringLiteral("Sensör Giriş 3.Kanal")), 3);
    QCOMPARE(channels->cl_fBolumSirasi(QStringLiteral("Sensör Giriş 4.Kanal")), -1);
    QCOMPARE(_cl_genislemeModulu::cl_fHaritaBasi(QStringLiteral("VRC_TYPE_40U"), 72),
             QStringLiteral("VRC_TYPE_40U,\t72,"));
}

void TestModuleFrame::currentConfigurationRoundTrip()
{
    Konfig k;
    k.konfig.cl_fModulEkle(QStringLiteral("RZV-396R"), 25);
    for (const ClassRow &row : classes()) {
        const int slot = k.konfig.cl_fModulEkle(QLatin1String(row.model), 25);
        QVERIFY(slot > 0);
        edit(*k.module(slot));
    }
    const QByteArray first = configuration(k.konfig);

    Konfig again;
    QVERIFY(readConfiguration(again.konfig, first));
    QCOMPARE(again.konfig.cl_oSlotlar.size(), classes().size() + 1);
    for (int slot = 1; slot <= classes().size(); ++slot)
        QCOMPARE(rowsOf(*again.module(slot), true), rowsOf(*k.module(slot), true));
    QCOMPARE(configuration(again.konfig), first);
}

void TestModuleFrame::olderConfigurationReadSavedReread_data()
{
    QTest::addColumn<int>("format");
    // Format 4 is upgraded to 7 when read and written as the current format;
    // format 16 is upgraded to the current format.
    QTest::newRow("format 4") << 4;
    QTest::newRow("format 16") << 16;
    QTest::newRow("format 21") << 21;
}

void TestModuleFrame::olderConfigurationReadSavedReread()
{
    QFETCH(int, format);
    // The section as a program of that format wrote it: modules with the
    // rows of that format.
    Project scratch;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(format) << qint32(classes().size() + 1);
    if (format >= 16)
        out << qint32(0);
    out << QStringLiteral("RZV-396R");
    {
        Konfig cpu;
        cpu.konfig.cl_fModulEkle(QStringLiteral("RZV-396R"), format);
        cpu.module(0)->cl_fModulYaz(out);
    }
    QList<QStringList> stored;
    for (int i = 0; i < classes().size(); ++i) {
        auto module = make(scratch, QLatin1String(classes().at(i).model), i + 1, format);
        edit(*module);
        out << QString::fromLatin1(classes().at(i).model);
        module->cl_fModulYaz(out);
        stored << rowsOf(*module, true);
    }

    Konfig opened;
    QVERIFY(readConfiguration(opened.konfig, bytes));
    for (int i = 0; i < classes().size(); ++i) {
        _clmodulbase *module = opened.module(i + 1);
        // What was stored is there, at the same rows.
        const QStringList rows = rowsOf(*module, true);
        for (int r = 0; r < stored.at(i).size(); ++r)
            QVERIFY2(rows.contains(stored.at(i).at(r)) || stored.at(i).at(r).startsWith("table"),
                     qPrintable(stored.at(i).at(r)));
        QCOMPARE(module->cl_vTagTablolari[0]->cl_oSatirlar[0]->cl_vAd, QStringLiteral("Kapi_%1").arg(i + 1));
    }
    const QByteArray saved = configuration(opened.konfig);
    Konfig reopened;
    QVERIFY(readConfiguration(reopened.konfig, saved));
    QCOMPARE(configuration(reopened.konfig), saved);
    for (int slot = 1; slot <= classes().size(); ++slot)
        QCOMPARE(rowsOf(*reopened.module(slot), true), rowsOf(*opened.module(slot), true));
}

LUMERA_TEST_MAIN(TestModuleFrame)
#include "tst_moduleframe.moc"
