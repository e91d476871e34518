// The configuration section of the project stream: the empty section, a
// byte-exact round trip, hand-built sections of older formats with the
// upgrades they get, and the refusals (newer format, unknown or misplaced
// model, a stream that runs out).
#include "hardware/modbusmasterliste.h"
#include "tests/hardware/hardwaretestsupport.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QDataStream>
#include <QSignalSpy>

#include <functional>

using namespace lumera;
using namespace lumera::test;

namespace {

// One module of a hand-built section. The model goes into the stream as a string, while the record
// holds bytes already serialised and is copied in as it is.
struct Entry
{
    QString model;
    QByteArray record;
};

// The module record a freshly added module of this model writes, after the
// given changes.
QByteArray recordOf(const QString &model, const std::function<void(_clmodulbase *)> &change = {})
{
    // The scratch configuration lives only for this call; the bytes are all that leaves it.
    Konfig scratch;
    // An expansion module needs a CPU beside it, so any model without a CPU or smart relay prefix
    // gets an RZV-196R first. VRC-88R therefore lands in slot 1, while RZV-196R takes slot 0
    // itself.
    if (!model.startsWith(QLatin1String("RZV")) && !model.startsWith(QLatin1String("RLQ")))
        scratch.konfig.cl_fModulEkle(QStringLiteral("RZV-196R"), 25);
    // The slot is used unchecked, so callers must pass a model that can be added here.
    const int slot = scratch.konfig.cl_fModulEkle(model, 25);
    _clmodulbase *module = scratch.module(slot);
    if (change)
        change(module);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The record does not contain the model name; section() writes that in front of it.
    module->cl_fModulYaz(out);
    return bytes;
}

// A configuration section put together word by word.
QByteArray section(qint32 format, const QList<Entry> &entries, bool withProjectWord, qint32 projectWord = 0)
{
    // The layout is format word, entry count, project word where the format has one, then a model
    // name and a record for each entry. Callers reading formats below 16 must leave the project
    // word out, or its four bytes would be taken for the start of the first entry.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The cast fixes the count at four bytes, whatever integer type size() returns.
    out << format << qint32(entries.size());
    if (withProjectWord)
        out << projectWord;
    for (const Entry &entry : entries) {
        out << entry.model;
        // Written raw because the stream operator for a QByteArray would put a length before the
        // bytes, which the record format does not have.
        out.writeRawData(entry.record.constData(), entry.record.size());
    }
    return bytes;
}

// Saves the configuration into memory. Saving can change the object, for instance its loaded
// version from 7 to 25 in formatThreeRewrittenOnce, so a second call need not return the same
// bytes.
QByteArray written(_cl_oTumKonfig &konfig)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    konfig.cl_fKonfigYaz(out);
    return bytes;
}

// Loads a section from memory. The return value and the stream status are separate results, and
// the refusal tests look at both.
bool read(_cl_oTumKonfig &konfig, const QByteArray &bytes, QDataStream::Status *status = nullptr)
{
    QDataStream in(bytes);
    const bool ok = konfig.cl_fKonfigOku(in);
    if (status)
        *status = in.status();
    return ok;
}

// Marks the first row of the first table with a name and a value that a new module does not have,
// so a test can tell that the row came through the stream.
void renameFirstInput(_clmodulbase *module)
{
    module->cl_vTagTablolari[0]->cl_oSatirlar[0]->cl_vAd = QStringLiteral("Motor_Start");
    module->cl_vTagTablolari[0]->cl_oSatirlar[0]->cl_vDeger = QStringLiteral("42");
}

} // namespace

// Qt Test fills each slot from the rows of its _data partner, where there is one. The Q_OBJECT
// class sits in a source file, which is why the moc output is included at the end.
class TestKonfigStream : public QObject
{
    Q_OBJECT

private slots:
    void emptyConfiguration();
    void roundTripIsByteExact();
    void olderFormats_data();
    void olderFormats();
    void projectFormatHandedOver_data();
    void projectFormatHandedOver();
    void formatThreeRewrittenOnce();
    void formatTwentyThreeKeptUntilAnAddition();
    void newerFormatRefused();
    void refusedEntries_data();
    void refusedEntries();
};

void TestKonfigStream::emptyConfiguration()
{
    Konfig k;
    // A non-zero word shows that it is stored even when there are no modules.
    k.project.manager.cl_vProjectWord = 9;
    QByteArray expected;
    // Twelve bytes in all: format 25, no entries, project word 9.
    QDataStream(&expected, QIODevice::WriteOnly) << qint32(25) << qint32(0) << qint32(9);
    const QByteArray bytes = written(k.konfig);
    QCOMPARE(bytes, expected);

    Konfig fresh;
    // The spy has to exist before the read, since the signal is sent during it.
    QSignalSpy cpuChanged(&fresh.konfig, &_cl_oTumKonfig::cl_sCPUChanged);
    QVERIFY(read(fresh.konfig, bytes));
    QVERIFY(fresh.konfig.cl_oSlotlar.isEmpty());
    QCOMPARE(fresh.project.manager.cl_vProjectWord, 9);
    QCOMPARE(cpuChanged.count(), 1);
    // -1 stands for no CPU; the signal is sent even though the slots were empty before as well.
    QCOMPARE(cpuChanged.at(0).at(0).toInt(), -1);
}

void TestKonfigStream::roundTripIsByteExact()
{
    Konfig k;
    k.project.manager.cl_vProjectWord = 4;
    // The CPU comes first because the expansion modules depend on it; the four models take slots 0
    // to 3.
    for (const char *model : {"RZV-496T", "VRC-88R", "VRC-40TC", "VRC-42A"})
        QVERIFY(k.konfig.cl_fModulEkle(QLatin1String(model), 25) >= 0);
    // Changed after the modules were added, so the check for 7 below proves that the word held at
    // saving time is the one stored.
    k.project.manager.cl_vProjectWord = 7;
    _clmodulbase *cpu = k.module(0);
    renameFirstInput(cpu);
    // No check names this choice; only the byte comparison at the end covers it.
    cpu->cl_vSecimler[3] = 12;
    auto *master = new _cl_modbusmastersatir;
    master->cl_vCihazAdresi = 17;
    master->cl_vVeriAdresi = QStringLiteral("40010");
    master->cl_vVeriTipi = QStringLiteral("Word");
    master->cl_vPlcTag = QStringLiteral("Debi");
    master->cl_vDurumTag = QStringLiteral("Debi_St");
    master->cl_vIslem = QStringLiteral("Oku-IW");
    master->cl_vVeriBoyu = 2;
    master->cl_vAktifTag = QStringLiteral("Debi_Aktif");
    // The row goes into list 1 rather than 0, so a reader that put every row into the first list
    // would be caught. The Ethernet row uses list 2 for the same reason.
    cpu->cl_vModbusListeleri[1]->cl_vModbusSatirlari << master;
    auto *ethernet = new _cl_ethernettagsatir;
    ethernet->cl_vPlcTag = QStringLiteral("Uzak");
    ethernet->cl_vAgAdresi = QStringLiteral("3");
    cpu->cl_vEthernetListeleri[2]->cl_vEthernetSatirlari << ethernet;
    // The arguments are slot, table and row: the second row of the VRC-40TC in slot 2.
    k.row(2, 0, 1)->cl_vAd = QStringLiteral("Firin_1");

    const QByteArray first = written(k.konfig);
    Konfig fresh;
    QVERIFY(read(fresh.konfig, first));
    QCOMPARE(fresh.konfig.cl_oSlotlar.size(), 4);
    QCOMPARE(fresh.project.manager.cl_vProjectWord, 7);
    QCOMPARE(fresh.row(0, 0, 0)->cl_vAd, QStringLiteral("Motor_Start"));
    QCOMPARE(fresh.module(0)->cl_vModbusListeleri[1]->cl_vModbusSatirlari.size(), 1);
    QCOMPARE(fresh.module(0)->cl_vEthernetListeleri[2]->cl_vEthernetSatirlari.value(0)->cl_vAgAdresi,
             QStringLiteral("3"));
    // Saving the copy again covers every stored field, including those not looked at above.
    QCOMPARE(written(fresh.konfig), first);
}

void TestKonfigStream::olderFormats_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("projectWord");   // after reading
    QTest::addColumn<int>("moduleVersion"); // what every module was brought up to
    QTest::addColumn<int>("writtenAs");
    QTest::addColumn<int>("cpuSignals");

    // Below format 16 the section has no project word, and 16 is what the project holds after
    // reading. Formats 1 and 5 also differ from the others in sending no extra CPU signal.
    QTest::newRow("1") << 1 << 16 << 25 << 25 << 0;
    QTest::newRow("5") << 5 << 16 << 25 << 25 << 0;
    // Formats 0, 3 and 7 bring their modules only to version 7, yet the section is still saved as
    // 25. Module version and saved format are therefore separate columns.
    QTest::newRow("0") << 0 << 16 << 7 << 25 << 1;
    QTest::newRow("3") << 3 << 16 << 7 << 25 << 1;
    QTest::newRow("7") << 7 << 16 << 7 << 25 << 1;
    QTest::newRow("8") << 8 << 16 << 25 << 25 << 1;
    QTest::newRow("12") << 12 << 16 << 25 << 25 << 1;
    // From this row on the section carries its own project word, so 31 comes back instead of 16.
    QTest::newRow("16") << 16 << 31 << 25 << 25 << 1;
    // Written as the current format, so its modules take on the current rows.
    QTest::newRow("21") << 21 << 31 << 25 << 25 << 1;
    // Formats 22 and 23 both end at 23 and are saved as 23, not raised to 25.
    QTest::newRow("22") << 22 << 31 << 23 << 23 << 1;
    QTest::newRow("23") << 23 << 31 << 23 << 23 << 1;
    QTest::newRow("24") << 24 << 31 << 25 << 25 << 1;
    QTest::newRow("25") << 25 << 31 << 25 << 25 << 1;
}

void TestKonfigStream::olderFormats()
{
    QFETCH(int, format);
    QFETCH(int, projectWord);
    QFETCH(int, moduleVersion);
    QFETCH(int, writtenAs);
    QFETCH(int, cpuSignals);

    // The records are the same bytes in every row; only the format word and the presence of the
    // project word change. The 31 is dropped for formats below 16.
    const QByteArray bytes =
        section(format,
                {{QStringLiteral("RZV-196R"), recordOf(QStringLiteral("RZV-196R"))},
                 {QStringLiteral("VRC-88R"), recordOf(QStringLiteral("VRC-88R"), renameFirstInput)}},
                format >= 16, 31);
    Konfig k;
    QSignalSpy cpuChanged(&k.konfig, &_cl_oTumKonfig::cl_sCPUChanged);
    QVERIFY(read(k.konfig, bytes));
    QCOMPARE(k.konfig.cl_oSlotlar.keys(), QList<int>({0, 1}));
    QCOMPARE(k.project.manager.cl_vProjectWord, projectWord);
    QCOMPARE(k.module(0)->cl_vVersiyon, moduleVersion);
    QCOMPARE(k.module(1)->cl_vVersiyon, moduleVersion);
    // The version a module was created with stays at the format read, even where its current
    // version was raised: format 12 gives 12 here and 25 above.
    QCOMPARE(k.module(1)->cl_vOlusturmaVersiyonu, format);
    QCOMPARE(k.row(1, 0, 0)->cl_vAd, QStringLiteral("Motor_Start"));
    QCOMPARE(k.row(1, 0, 0)->cl_vDeger, QStringLiteral("42"));
    // Reading announces the CPU on the way too (the factory's own report).
    QCOMPARE(cpuChanged.count(), 2 + cpuSignals);

    // Only the leading format word matters here. The stream keeps its own shared copy of the
    // bytes, so the temporary may go.
    QDataStream again(written(k.konfig));
    qint32 version = 0;
    again >> version;
    QCOMPARE(version, writtenAs);
}

void TestKonfigStream::projectFormatHandedOver_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("moduleVersion");
    QTest::addColumn<int>("writtenAs");

    QTest::newRow("1") << 1 << 25 << 25;
    QTest::newRow("12") << 12 << 25 << 25;
    QTest::newRow("21") << 21 << 25 << 25;
    QTest::newRow("23") << 23 << 23 << 23;
    QTest::newRow("25") << 25 << 25 << 25;
}

// Opening a project hands the project file's format (13 today) to the
// configuration before its section is read; a saved section must still carry
// its own format, or the next open reads it with the wrong rules.
void TestKonfigStream::projectFormatHandedOver()
{
    QFETCH(int, format);
    QFETCH(int, moduleVersion);
    QFETCH(int, writtenAs);

    Konfig k;
    // Must be set before the read, as opening a project does. The section's own format has to win:
    // with 23 in the stream the module ends at 23 and is saved as 23, not 13.
    k.konfig.cl_vYuklenenVersiyon = 13;
    QVERIFY(read(k.konfig, section(format, {{QStringLiteral("RZV-196R"), recordOf(QStringLiteral("RZV-196R"))}},
                                   format >= 16, 9)));
    QCOMPARE(k.module(0)->cl_vVersiyon, moduleVersion);
    const QByteArray saved = written(k.konfig);
    QDataStream again(saved);
    qint32 version = 0;
    again >> version;
    QCOMPARE(version, writtenAs);

    // The second opening gets the same 13 and must give identical bytes, so repeated opening and
    // saving changes nothing more.
    Konfig reopened;
    reopened.konfig.cl_vYuklenenVersiyon = 13;
    QVERIFY(read(reopened.konfig, saved));
    QCOMPARE(written(reopened.konfig), saved);
}

void TestKonfigStream::formatThreeRewrittenOnce()
{
    const QByteArray cpu = recordOf(QStringLiteral("RZV-196R"));
    const QByteArray io = recordOf(QStringLiteral("VRC-88R"));
    Konfig k;
    QVERIFY(read(k.konfig,
                 section(3, {{QStringLiteral("RZV-196R"), cpu}, {QStringLiteral("VRC-88R"), io}}, false)));
    // Format 3 is held as 7 once loaded, and this value steers the first save.
    QCOMPARE(k.konfig.cl_vYuklenenVersiyon, 7);

    // The first save writes the CPU as RZV-396T, though RZV-196R was read. The project word 16 is
    // there because format 25 needs one and format 3 had none.
    QCOMPARE(written(k.konfig),
             section(25, {{QStringLiteral("RZV-396T"), cpu}, {QStringLiteral("VRC-88R"), io}}, true, 16));
    QCOMPARE(k.konfig.cl_vYuklenenVersiyon, 25);
    // With the loaded version now at 25, the same object writes the CPU under its own name again.
    QCOMPARE(written(k.konfig),
             section(25, {{QStringLiteral("RZV-196R"), cpu}, {QStringLiteral("VRC-88R"), io}}, true, 16));
}

void TestKonfigStream::formatTwentyThreeKeptUntilAnAddition()
{
    const QByteArray cpu = recordOf(QStringLiteral("RZV-196R"));
    Konfig k;
    QVERIFY(read(k.konfig, section(23, {{QStringLiteral("RZV-196R"), cpu}}, true, 5)));
    // Without an edit, a format 23 section is saved back byte for byte.
    QCOMPARE(written(k.konfig), section(23, {{QStringLiteral("RZV-196R"), cpu}}, true, 5));

    // The Add handler takes its model from the chooser, so without a window the test has to supply
    // a combo box.
    QComboBox chooser;
    chooser.addItems(k.konfig.cl_vEtiketListesi);
    // This selects an item only if its text is in the list, so the catalogue names must be added
    // first.
    chooser.setCurrentText(QStringLiteral("VRC-44RA"));
    k.konfig.cl_oModelCombo = &chooser;
    k.konfig.cl_fClickModuklEkle();
    QDataStream again(written(k.konfig));
    qint32 version = 0;
    qint32 count = 0;
    qint32 projectWord = 0;
    // The addition lifts the format from 23 to 25 and the project word from 5 to 6.
    again >> version >> count >> projectWord;
    QCOMPARE(version, 25);
    QCOMPARE(count, 2);
    QCOMPARE(projectWord, 6);
}

void TestKonfigStream::newerFormatRefused()
{
    // One above 25, the highest format accepted; the rest of the section is well formed, so only
    // the format word can cause the refusal.
    QByteArray bytes =
        section(26, {{QStringLiteral("RZV-196R"), recordOf(QStringLiteral("RZV-196R"))}}, true, 3);
    Konfig k;
    QSignalSpy messages(&k.konfig, &_cl_oTumKonfig::cl_sUyarMesaj);
    QSignalSpy cpuChanged(&k.konfig, &_cl_oTumKonfig::cl_sCPUChanged);
    QDataStream::Status status = QDataStream::Ok;
    QVERIFY(!read(k.konfig, bytes, &status));
    QCOMPARE(status, QDataStream::ReadCorruptData);
    QVERIFY(k.konfig.cl_oSlotlar.isEmpty());
    QCOMPARE(messages.count(), 1);
    // The message has to name the format that was found.
    QVERIFY(messages.at(0).at(0).toString().contains(QStringLiteral("26")));
    QCOMPARE(messages.at(0).at(1).toInt(), 1);
    // A refused section still reports that there is no CPU, just as an empty one does.
    QCOMPARE(cpuChanged.count(), 1);
    QCOMPARE(cpuChanged.at(0).at(0).toInt(), -1);
}

void TestKonfigStream::refusedEntries_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QByteArray cpu = recordOf(QStringLiteral("RZV-196R"));
    const QByteArray io = recordOf(QStringLiteral("VRC-88R"));
    // The first entry is valid, so the message must name the second one, which was refused, and
    // not merely the first model read.
    QTest::newRow("unknown model")
        << section(25, {{QStringLiteral("RZV-196R"), cpu}, {QStringLiteral("VRC-99X"), io}}, true, 1)
        << QStringLiteral("VRC-99X");
    QTest::newRow("expansion before its CPU")
        << section(25, {{QStringLiteral("VRC-88R"), io}, {QStringLiteral("RZV-196R"), cpu}}, true, 1)
        << QStringLiteral("VRC-88R");
    // A smart relay takes the CPU's place but accepts no expansion modules, so the second entry is
    // refused although its model is known.
    QTest::newRow("expansion beside a smart relay")
        << section(25,
                   {{QStringLiteral("RLQ-164R"), recordOf(QStringLiteral("RLQ-164R"))},
                    {QStringLiteral("VRC-88R"), io}},
                   true, 1)
        << QStringLiteral("VRC-88R");
    QByteArray cut =
        section(25, {{QStringLiteral("RZV-196R"), cpu}, {QStringLiteral("VRC-88R"), io}}, true, 1);
    // Cuts within the last record; the header and both model names stay whole, so the data ends in
    // the middle of the VRC-88R.
    cut.chop(io.size() / 2);
    QTest::newRow("stream runs out") << cut << QStringLiteral("okunamadı");
    // With the count raised from 1 to 2 the reader looks for a second entry after the only one and
    // meets the end of the data.
    QByteArray tooMany = section(25, {{QStringLiteral("RZV-196R"), cpu}}, true, 1);
    tooMany[7] = 2; // the record count, big-endian after the format word
    QTest::newRow("count beyond the entries") << tooMany << QStringLiteral("okunamadı");
}

void TestKonfigStream::refusedEntries()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    Konfig k;
    QSignalSpy messages(&k.konfig, &_cl_oTumKonfig::cl_sUyarMesaj);
    QDataStream::Status status = QDataStream::Ok;
    QVERIFY(!read(k.konfig, bytes, &status));
    QVERIFY(status != QDataStream::Ok);
    QVERIFY(!messages.isEmpty());
    // Other messages may come earlier; the last one has to give the reason for the refusal.
    const QString last = messages.last().at(0).toString();
    QVERIFY2(last.contains(QStringLiteral("bozuk")), qPrintable(last));
    QVERIFY2(last.contains(message), qPrintable(last));
}

LUMERA_TEST_MAIN(TestKonfigStream)
#include "tst_konfigstream.moc"
