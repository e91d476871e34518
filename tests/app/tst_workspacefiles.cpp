// The workspace files of the main window: the device list (binary, compared
// byte for byte with hand-made fixtures) and the general settings (XML, read
// at start and written back with only the three attributes the program owns).
#include "app/devicelistfile.h"
#include "app/mainwindow.h"
#include "core/globalenv.h"
#include "link/deviceobject.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/support/testenvironment.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

using namespace lumera;
using namespace lumera::test;

namespace {

void clearDeviceMap()
{
    qDeleteAll(cl_oDeviceMap);
    cl_oDeviceMap.clear();
}

QString plcData()
{
    return cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/");
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// One device record as the device object writes it.
void record(QDataStream &out, qint32 version, const QString &name, const QString &mac, bool keep = true)
{
    out << version << name << mac << QString() << QStringLiteral("Ethernet") << QStringLiteral("23")
        << QStringLiteral("10.0.0.1") << keep << qint32(0) << QString();
    if (version == 112)
        out << qint32(61163) << qint32(61164);
}

} // namespace

class TestWorkspaceFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void deviceListRewrittenByTheWindow_data();
    void deviceListRewrittenByTheWindow();
    void deviceListReading_data();
    void deviceListReading();
    void deviceListCreatedAtItsFirstSave();
};

void TestWorkspaceFiles::init()
{
    clearDeviceMap();
    QFile::remove(_cl_deviceListFile::cl_fPath());
    cl_oGlobalEnv->cl_vDeviceListVersion = 100;
}

void TestWorkspaceFiles::cleanup()
{
    clearDeviceMap();
}

void TestWorkspaceFiles::deviceListRewrittenByTheWindow_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("devices");
    // Kept devices only, sorted, version-112 records: the same bytes come back,
    // file version 99 included.
    QTest::newRow("kept v112 round trip") << "kept_v112.dat"
                                          << "kept_v112.dat" << 99 << 3;
    // Version-111 records, a device not kept and an unsorted list: only kept
    // devices, as version 112 with the data ports 61163/61164, by MAC.
    QTest::newRow("mixed rewritten") << "mixed_in.dat"
                                     << "mixed_out.dat" << 100 << 4;
}

void TestWorkspaceFiles::deviceListRewrittenByTheWindow()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(int, version);
    QFETCH(int, devices);
    const QByteArray in = fileBytes(fixturePath(QStringLiteral("app/devicelist/") + input));
    const QByteArray out = fileBytes(fixturePath(QStringLiteral("app/devicelist/") + expected));
    QVERIFY(!in.isEmpty() && !out.isEmpty());
    QVERIFY(writeBytes(_cl_deviceListFile::cl_fPath(), in));

    // The window reads the file when it starts.
    MainWindowFixture f;
    QCOMPARE(cl_oGlobalEnv->cl_vDeviceListVersion, version);
    QCOMPARE(cl_oDeviceMap.size(), devices);
    // Closing the start page's device panel writes the list.
    f.window->cl_fDeviceListKaydet();
    QCOMPARE(fileBytes(_cl_deviceListFile::cl_fPath()), out);
}

void TestWorkspaceFiles::deviceListReading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("taken");
    QTest::addColumn<QStringList>("names"); // by MAC order
    QTest::addColumn<int>("version");

    auto list = [](qint32 fileVersion, qint32 count, const std::function<void(QDataStream &)> &records) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << fileVersion << count;
        records(out);
        return bytes;
    };
    QTest::newRow("later record with the same MAC wins") << list(100, 2, [](QDataStream &o) {
        record(o, 112, QStringLiteral("first"), QStringLiteral("00:01"));
        record(o, 111, QStringLiteral("second"), QStringLiteral("00:01"));
    }) << 2 << QStringList{QStringLiteral("second")} << 100;
    QTest::newRow("unknown record version keeps what came before") << list(101, 3, [](QDataStream &o) {
        record(o, 112, QStringLiteral("a"), QStringLiteral("00:02"));
        record(o, 113, QStringLiteral("b"), QStringLiteral("00:01"));
        record(o, 112, QStringLiteral("c"), QStringLiteral("00:03"));
    }) << 1 << QStringList{QStringLiteral("a")} << 101;
    QByteArray cut = list(100, 2, [](QDataStream &o) {
        record(o, 112, QStringLiteral("whole"), QStringLiteral("00:01"));
        record(o, 112, QStringLiteral("cut"), QStringLiteral("00:02"));
    });
    cut.chop(6);
    QTest::newRow("record cut short is dropped") << cut << 1 << QStringList{QStringLiteral("whole")} << 100;
    QTest::newRow("count larger than the records") << list(100, 5, [](QDataStream &o) {
        record(o, 111, QStringLiteral("only"), QStringLiteral("00:01"));
    }) << 1 << QStringList{QStringLiteral("only")} << 100;
    QTest::newRow("header only") << QByteArray::fromHex("0000006400") << 0 << QStringList() << 100;
}

void TestWorkspaceFiles::deviceListReading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, taken);
    QFETCH(QStringList, names);
    QFETCH(int, version);
    const QString path = plcData() + QStringLiteral("devices-case.dat");
    QVERIFY(writeBytes(path, bytes));
    int readVersion = 100;
    QCOMPARE(_cl_deviceListFile::cl_fRead(path, &readVersion, cl_oDeviceMap), taken);
    QCOMPARE(readVersion, version);
    QStringList got;
    for (const _cl_DeviceObject *device : qAsConst(cl_oDeviceMap))
        got << device->cl_vName;
    QCOMPARE(got, names);
}

void TestWorkspaceFiles::deviceListCreatedAtItsFirstSave()
{
    // No file: the window starts with version 100 and an empty map; the first
    // save (a project save announces it) creates the file as version 100.
    MainWindowFixture f;
    QVERIFY(!QFileInfo::exists(_cl_deviceListFile::cl_fPath()));
    QCOMPARE(cl_oGlobalEnv->cl_vDeviceListVersion, 100);
    auto *kept = new _cl_DeviceObject;
    kept->cl_vName = QStringLiteral("kept");
    kept->cl_vMac = QStringLiteral("00:10");
    kept->cl_vKeepInList = true;
    auto *seen = new _cl_DeviceObject;
    seen->cl_vName = QStringLiteral("only discovered");
    seen->cl_vMac = QStringLiteral("00:05");
    cl_oDeviceMap.insert(kept->cl_vMac, kept);
    cl_oDeviceMap.insert(seen->cl_vMac, seen);
    _cl_LadderProjeTabItem *item = f.newProject(QStringLiteral("Pump"));
    QVERIFY(item);
    QVERIFY(item->cl_fEditor()->cl_fProjeKaydetDosya(item->cl_fEditor()->cl_oProjeKunyesi.cl_vDosyaYolu));

    QByteArray expected;
    QDataStream out(&expected, QIODevice::WriteOnly);
    out << qint32(100) << qint32(1);
    kept->cl_fWriteRecord(out);
    QCOMPARE(fileBytes(_cl_deviceListFile::cl_fPath()), expected);
}

LUMERA_TEST_MAIN(TestWorkspaceFiles)
#include "tst_workspacefiles.moc"
