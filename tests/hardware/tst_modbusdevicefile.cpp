// Modbus device files: rows made from the tags of a file, names numbered per
// import, taken names skipped, files from outside whose tags fail their
// checks (names, data types, addresses) refused tag by tag with a message,
// files that cannot be read whole or would overfill the table taking nothing,
// files that cannot be opened or hold no tag saying so, and every read
// ending with the count of tags read, taken and left out.
#include "core/boundedfile.h"
#include "core/operandmanager.h"
#include "hardware/filechooser.h"
#include "tests/hardware/fakecpu.h"
#include "tests/hardware/hardwaretestsupport.h"
#include "tests/support/boundedchild.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace lumera;
using namespace lumera::test;

namespace {

const char *const twoTags = R"(<?xml version="1.0" encoding="UTF-8"?>
<Device>
  <Tag AddrName="V1" DataType="Word" DeviceAdr="40001" CommType="Read"/>
  <Group><Tag AddrName="V2" DataType="Real" DeviceAdr="12" CommType="Write"/></Group>
</Device>
)";

struct Import
{
    Project project;
    FakeCpu cpu{&project.manager};
    QTemporaryDir dir;
    QSignalSpy messages{&cpu, &_clmodulbase::cl_vHataMesaj};

    QString file(const QByteArray &content)
    {
        const QString path = dir.filePath(QStringLiteral("device%1.zwf").arg(++cl_vFiles));
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(content);
        return path;
    }
    const QList<_cl_modbusmastersatir *> &rows(int place = 0) const
    {
        return cpu.cl_vModbusListeleri[place]->cl_vModbusSatirlari;
    }
    QStringList plcTags(int place = 0) const
    {
        QStringList tags;
        for (const _cl_modbusmastersatir *row : rows(place))
            tags << row->cl_vPlcTag;
        return tags;
    }

    int cl_vFiles = 0;
};

// The environment's next identifier comes out as n.
void nextIdIs(int n)
{
    cl_oGlobalEnv->cl_vIdCounter = n - 1;
}

} // namespace

class TestModbusDeviceFile : public QObject
{
    Q_OBJECT

private slots:
    void rowsFromTags();
    void secondImportTakesNewNames();
    void takenNamesSkipped();
    void commTypeOnlyReadReads_data();
    void commTypeOnlyReadReads();
    void refusedTags_data();
    void refusedTags();
    void brokenFiles();
    void onlyADeviceFileIsRead_data();
    void onlyADeviceFileIsRead();
    void aFileThatOverfillsTheTableAddsNothing();
    void chosenFromDataFolder();
};

void TestModbusDeviceFile::rowsFromTags()
{
    Import import;
    nextIdIs(7);
    import.cpu.cl_fModbusCihazDosyasiYukle(import.file(twoTags), "1", 1);
    QCOMPARE(import.rows(1).size(), 2);
    const _cl_modbusmastersatir *v1 = import.rows(1).at(0);
    const _cl_modbusmastersatir *v2 = import.rows(1).at(1);
    QCOMPARE(QStringList({v1->cl_vPlcTag, v1->cl_vDurumTag, v1->cl_vAktifTag}),
             QStringList({"V1_td7", "V1_ts7", "V1_te7"}));
    QCOMPARE(QStringList({v2->cl_vPlcTag, v2->cl_vDurumTag, v2->cl_vAktifTag}),
             QStringList({"V2_td7", "V2_ts7", "V2_te7"}));
    QCOMPARE(v1->cl_vIslem, QStringLiteral("Oku"));
    QCOMPARE(v2->cl_vIslem, QStringLiteral("Yaz"));
    QCOMPARE(v1->cl_vVeriTipi, QStringLiteral("Word"));
    QCOMPARE(v2->cl_vVeriAdresi, QStringLiteral("12"));
    for (const _cl_modbusmastersatir *row : {v1, v2}) {
        QCOMPARE(row->cl_vCihazAdresi, 1);
        QCOMPARE(row->cl_vVeriBoyu, 1);
    }
    QVERIFY(import.rows(0).isEmpty());
    QCOMPARE(import.messages.size(), 1);
    QCOMPARE(import.messages.first().at(0).toString(),
             QStringLiteral("Modbus cihaz dosyası: 2 etiket okundu, 2 alındı, 0 alınmadı."));
    QCOMPARE(import.messages.first().at(1).toInt(), 0);
}

void TestModbusDeviceFile::secondImportTakesNewNames()
{
    Import import;
    nextIdIs(7);
    const QString path = import.file(twoTags);
    import.cpu.cl_fModbusCihazDosyasiYukle(path, "1", 0);
    import.cpu.cl_fModbusCihazDosyasiYukle(path, "2", 0);
    QCOMPARE(import.plcTags(), QStringList({"V1_td7", "V2_td7", "V1_td8", "V2_td8"}));
    QCOMPARE(import.rows().last()->cl_vCihazAdresi, 2);
}

void TestModbusDeviceFile::takenNamesSkipped()
{
    Import import;
    nextIdIs(3);
    import.project.manager.cl_fGetOrCreateOperand("V1_td3");
    const QString path = import.file(R"(<D><Tag AddrName="V1" DataType="Word" DeviceAdr="1" CommType="Read"/>
        <Tag AddrName="V2" DataType="Word" DeviceAdr="2" CommType="Read"/>
        <Tag AddrName="V2" DataType="Bit" DeviceAdr="3" CommType="Read"/></D>)");
    import.cpu.cl_fModbusCihazDosyasiYukle(path, "1", 0);
    // V1 is an operand already, the second V2 a row already: both passed
    // over, and counted.
    QCOMPARE(import.plcTags(), QStringList({"V2_td3"}));
    QCOMPARE(import.rows().first()->cl_vVeriAdresi, QStringLiteral("2"));
    QCOMPARE(import.messages.size(), 1);
    QCOMPARE(import.messages.first().at(0).toString(),
             QStringLiteral("Modbus cihaz dosyası: 3 etiket okundu, 1 alındı, 2 alınmadı."));
    // Not all taken: a warning, not a success.
    QCOMPARE(import.messages.first().at(1).toInt(), 3);
}

void TestModbusDeviceFile::commTypeOnlyReadReads_data()
{
    QTest::addColumn<QString>("commType");
    QTest::addColumn<QString>("operation");
    QTest::newRow("Read") << "Read"
                          << "Oku";
    QTest::newRow("lower case") << "read"
                                << "Yaz";
    QTest::newRow("Write") << "Write"
                           << "Yaz";
    QTest::newRow("missing") << ""
                             << "Yaz";
}

void TestModbusDeviceFile::commTypeOnlyReadReads()
{
    QFETCH(QString, commType);
    QFETCH(QString, operation);
    Import import;
    const QString attribute =
        commType.isEmpty() ? QString() : QStringLiteral(" CommType=\"%1\"").arg(commType);
    import.cpu.cl_fModbusCihazDosyasiYukle(
        import.file(QStringLiteral("<D><Tag AddrName=\"Q\" DataType=\"Bit\" DeviceAdr=\"5\"%1/></D>")
                        .arg(attribute)
                        .toUtf8()),
        "1", 0);
    QCOMPARE(import.rows().size(), 1);
    QCOMPARE(import.rows().first()->cl_vIslem, operation);
}

void TestModbusDeviceFile::refusedTags_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("name with quote") << R"(AddrName="a&quot;);x(&quot;" DataType="Word" DeviceAdr="1")"
                                     << "karakter";
    QTest::newRow("name with blank") << R"(AddrName="Motor hiz" DataType="Word" DeviceAdr="1")"
                                     << "karakter";
    QTest::newRow("name starts with digit") << R"(AddrName="1V" DataType="Word" DeviceAdr="1")"
                                            << "karakter";
    QTest::newRow("name with dot") << R"(AddrName="plc.x" DataType="Word" DeviceAdr="1")"
                                   << "karakter";
    QTest::newRow("unknown data type") << R"(AddrName="V" DataType="Word; x" DeviceAdr="1")"
                                       << "veri tipi";
    QTest::newRow("Byte is no Modbus type") << R"(AddrName="V" DataType="Byte" DeviceAdr="1")"
                                            << "veri tipi";
    QTest::newRow("address too big") << R"(AddrName="V" DataType="Word" DeviceAdr="65536")"
                                     << "adres";
    QTest::newRow("negative address") << R"(AddrName="V" DataType="Word" DeviceAdr="-1")"
                                      << "adres";
    QTest::newRow("address with code") << R"(AddrName="V" DataType="Word" DeviceAdr="1,(I32)0")"
                                       << "adres";
    QTest::newRow("address missing") << R"(AddrName="V" DataType="Word")"
                                     << "adres";
}

void TestModbusDeviceFile::refusedTags()
{
    QFETCH(QString, attributes);
    QFETCH(QString, reason);
    Import import;
    const QString path = import.file(QStringLiteral("<D><Tag AddrName=\"Good\" DataType=\"Integer\" "
                                                    "DeviceAdr=\"65535\" CommType=\"Read\"/>"
                                                    "<Tag %1 CommType=\"Read\"/></D>")
                                         .arg(attributes)
                                         .toUtf8());
    import.cpu.cl_fModbusCihazDosyasiYukle(path, "1", 0);
    // The good tag is imported, the bad one refused with a message naming it.
    QCOMPARE(import.rows().size(), 1);
    QVERIFY(import.rows().first()->cl_vPlcTag.startsWith("Good_td"));
    QCOMPARE(import.messages.size(), 1);
    const QString message = import.messages.first().at(0).toString();
    QVERIFY2(message.contains("Tag 2:") && message.contains(reason), qPrintable(message));
    // One tag taken, one refused: a warning.
    QCOMPARE(import.messages.first().at(1).toInt(), 3);
}

void TestModbusDeviceFile::brokenFiles()
{
    Import import;
    // A hostile file: every tag fails a check, nothing is added.
    import.cpu.cl_fModbusCihazDosyasiYukle(import.file(R"(<D><Tag AddrName="A" DataType="Text" DeviceAdr="1"/>
                       <Tag AddrName='B"+1' DataType="Word" DeviceAdr="1"/>
                       <Tag AddrName="C" DataType="Word" DeviceAdr="99999"/></D>)"),
                                           "1", 0);
    QVERIFY(import.rows().isEmpty());
    QCOMPARE(import.messages.size(), 1);
    QVERIFY(import.messages.first().at(0).toString().contains("3"));

    // Malformed XML: a file that cannot be read whole adds nothing, not
    // even the tags before the fault, and says so.
    import.messages.clear();
    import.cpu.cl_fModbusCihazDosyasiYukle(
        import.file(R"(<D><Tag AddrName="Ok" DataType="Word" DeviceAdr="1"/><Tag AddrName="Half" </D>)"), "1",
        0);
    QVERIFY(import.rows().isEmpty());
    QCOMPARE(import.messages.size(), 1);
    QVERIFY2(import.messages.first().at(0).toString().startsWith(
                 "Modbus cihaz dosyası okunamadı, hiçbir etiket alınmadı! Satır 1:"),
             qPrintable(import.messages.first().at(0).toString()));

    // A missing file and a file without tags add nothing and say so.
    import.messages.clear();
    const QString missing = import.dir.filePath("missing.zwf");
    import.cpu.cl_fModbusCihazDosyasiYukle(missing, "1", 0);
    import.cpu.cl_fModbusCihazDosyasiYukle(import.file("<D><Other/></D>"), "1", 0);
    QVERIFY(import.rows().isEmpty());
    QCOMPARE(import.messages.size(), 2);
    QCOMPARE(import.messages.at(0).at(0).toString(),
             QStringLiteral("Dosya açılamadı! %1 (böyle bir dosya yok)").arg(missing));
    QCOMPARE(import.messages.at(1).at(0).toString(),
             QStringLiteral("Modbus cihaz dosyasında etiket bulunamadı, hiçbir etiket alınmadı!"));
    QCOMPARE(import.messages.at(1).at(1).toInt(), 1);

    // A list place without a table is no file's fault: nothing, silently.
    import.messages.clear();
    import.cpu.cl_fModbusCihazDosyasiYukle(import.file(twoTags), "1", 5);
    QVERIFY(import.rows().isEmpty());
    QVERIFY(import.messages.isEmpty());
}

void TestModbusDeviceFile::onlyADeviceFileIsRead_data()
{
    QTest::addColumn<Hostile>("kind");
    for (Hostile kind : cl_fHostileKinds())
        QTest::newRow(cl_fHostileName(kind)) << kind;
}

// A device file chosen to import is read only when it is a regular file
// within a device file's bound: a link to /dev/zero, a named pipe, a folder,
// garbage, an empty file and a file far beyond the bound with a valid head
// each add no row and end in one message with the reason, in a child of
// bounded memory and time the test waits for.
void TestModbusDeviceFile::onlyADeviceFileIsRead()
{
    QFETCH(Hostile, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Cihaz.zwf"));
    const qint64 large = BoundedFile::cl_fBound(BoundedFile::Kind::DeviceFile) * 10;
    QVERIFY(cl_fLayHostile(kind, path, QByteArray(twoTags).left(80), large));
    BoundedChild child(
        [&] {
            Import import;
            import.cpu.cl_fModbusCihazDosyasiYukle(path, "1", 0);
            QStringList told;
            for (const QList<QVariant> &message : qAsConst(import.messages))
                told << QStringLiteral("%1 %2").arg(message.at(1).toInt()).arg(message.at(0).toString());
            return QStringLiteral("%1 rows|%2")
                .arg(import.rows().size())
                .arg(told.join(QLatin1Char('\n')))
                .toUtf8();
        },
        256, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    const QString output = QString::fromUtf8(child.cl_fResult().cl_vOutput);
    switch (kind) {
    case Hostile::DeviceLink:
    case Hostile::Pipe:
        QCOMPARE(output,
                 QStringLiteral("0 rows|1 Dosya açılamadı! %1 (bir dosya değil: bir aygıt, boru ya da soket)")
                     .arg(path));
        break;
    case Hostile::Folder:
        QCOMPARE(output, QStringLiteral("0 rows|1 Dosya açılamadı! %1 (bir klasör, dosya değil)").arg(path));
        break;
    case Hostile::Large:
        QCOMPARE(
            output,
            QStringLiteral("0 rows|1 Dosya açılamadı! %1 (çok büyük: %2, bu tür bir dosya en çok %3 olur)")
                .arg(path, BoundedFile::cl_fSizeText(large),
                     BoundedFile::cl_fSizeText(BoundedFile::cl_fBound(BoundedFile::Kind::DeviceFile))));
        break;
    case Hostile::Garbage:
    case Hostile::Empty:
        QVERIFY2(output.startsWith(QStringLiteral(
                     "0 rows|1 Modbus cihaz dosyası okunamadı, hiçbir etiket alınmadı! Satır 1:")),
                 qPrintable(output));
        QVERIFY(!output.contains(QLatin1Char('\n'))); // one message
        break;
    }
}

// Tags that would take the table past its rows add none of them; the message
// says how many there are and the limit.
void TestModbusDeviceFile::aFileThatOverfillsTheTableAddsNothing()
{
    Import import;
    nextIdIs(1);
    QByteArray many("<D>");
    for (int i = 0; i < 600; ++i)
        many += QStringLiteral("<Tag AddrName=\"T%1\" DataType=\"Word\" DeviceAdr=\"%1\"/>").arg(i).toUtf8();
    many += "</D>";
    const QString path = import.file(many);
    import.cpu.cl_fModbusCihazDosyasiYukle(path, "1", 0);
    QCOMPARE(import.rows().size(), 600);
    import.messages.clear();
    import.cpu.cl_fModbusCihazDosyasiYukle(path, "2", 0);
    QCOMPARE(import.rows().size(), 600);
    QCOMPARE(import.messages.size(), 1);
    QCOMPARE(import.messages.first().at(0).toString(),
             QStringLiteral(
                 "Modbus cihaz dosyasının 600 etiketi tabloya sığmıyor (tabloda 600 satır var, en fazla "
                 "1000 olabilir), hiçbir etiket alınmadı!"));
    QCOMPARE(import.messages.first().at(1).toInt(), 1);
}

void TestModbusDeviceFile::chosenFromDataFolder()
{
    Import import;
    QList<_cl_fileChooser::Request> requests;
    QString answer;
    _cl_fileChooser::cl_fSetChooser([&](const _cl_fileChooser::Request &request) {
        requests << request;
        return answer;
    });

    // Cancelled: nothing.
    import.cpu.cl_fModbusCihazDosyasiOku(0, 1);
    QCOMPARE(requests.size(), 1);
    const QString folder = cl_oGlobalEnv->cl_vAppDataPath + "modbus_devices/";
    QCOMPARE(requests.first().folder, folder);
    QCOMPARE(requests.first().filter, QStringLiteral("KYB Modbus cihaz dosyaları (*.zwf)"));
    QVERIFY(!requests.first().save);
    QVERIFY(import.rows().isEmpty());
    // The device files shipped with the program are there to choose from.
    QVERIFY(QFile::exists(folder + "sample_power_meter.zwf"));

    answer = folder + "sample_power_meter.zwf";
    import.cpu.cl_fModbusCihazDosyasiOku(1, 4);
    _cl_fileChooser::cl_fSetChooser({});
    QCOMPARE(import.rows(1).size(), 8);
    QCOMPARE(import.rows(1).first()->cl_vCihazAdresi, 4);
    QCOMPARE(import.messages.size(), 1);
    QCOMPARE(import.messages.first().at(0).toString(),
             QStringLiteral("Modbus cihaz dosyası: 8 etiket okundu, 8 alındı, 0 alınmadı."));
}

LUMERA_TEST_MAIN(TestModbusDeviceFile)
#include "tst_modbusdevicefile.moc"
