// The workspace files of the main window: the device list (binary, compared
// byte for byte with hand-made fixtures) and the general settings (XML, read
// at start and written back with only the three attributes the program owns).
// The device list holds the controllers' passwords and is its owner's alone.
#include "app/devicelistfile.h"
#include "app/generalsettings.h"
#include "app/lastprojelist.h"
#include "app/layingprogress.h"
#include "app/mainwindow.h"
#include "app/programend.h"
#include "app/settings.h"
#include "app/startup.h"
#include "app/stylesheets.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/frmtaban.h"
#include "build/codegenerator.h"
#include "core/boundedfile.h"
#include "core/globalenv.h"
#include "hardware/cpu/cpusiniflari.h"
#include "link/deviceobject.h"
#include "link/views/devicelist.h"
#include "messages/relaysetting.h"
#include "platform/chosenlanguage.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/app/recentprojects.h"
#include "tests/app/recordinghelpviewer.h"
#include "tests/e2e/windowsteps.h"
#include "tests/support/boundedchild.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/testenvironment.h"
#include "tests/support/umaskscope.h"

#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextDocument>
#include <QUrl>
#include <QtTest>

#include <csignal>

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

// The environment as it is before any general settings were read.
void resetEnvironment()
{
    cl_oGlobalEnv->cl_vLanguageName = QStringLiteral("Türkçe");
    cl_oGlobalEnv->cl_vThemeName = QStringLiteral("Koyu");
    cl_oGlobalEnv->cl_vLanguages.clear();
    cl_oGlobalEnv->cl_vThemes.clear();
    cl_oGlobalEnv->cl_vRemoteServer.clear();
    cl_oGlobalEnv->cl_vRemotePort.clear();
    cl_oGlobalEnv->cl_vMailRelayAddress.clear();
    cl_oGlobalEnv->cl_vMailRelayKey = QString::fromLatin1(_cl_globalEnv::cl_cDefaultMailRelayKey);
}

// The environment's languages as "name code index", sorted by name.
QStringList languageRows()
{
    QStringList rows;
    for (const _cl_languageRecord &l : qAsConst(cl_oGlobalEnv->cl_vLanguages))
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(l.cl_vName, l.cl_vLangCode)
                    .arg(l.cl_vLangIndex)
                    .arg(l.cl_vSourceFilepath);
    return rows;
}

const char *const settingsFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- hand-edited -->
<Root version="7">
    <DefaultSettings workpath="/home/u/old" extra="kept"/>
    <Group>
        <Languages selected="English" note="x">
            <Language Name="Türkçe" LangCode="tr" Langindex="0" SourceFilepath="a.qm" helpfile="h_tr" WarningMessage="uyarı &amp; not"/>
            <Language Name="English" LangCode="en" Langindex="1" SourceFilepath="b.qm" helpfile="h_en" WarningMessage="warn"/>
            <Language Name="Deutsch" LangCode="de" SourceFilepath="c.qm"/>
        </Languages>
    </Group>
    <Themes selected="light">
        <Theme Name="dark" SourceFolderpath="styles/dark"/>
        <Theme Name="light" SourceFolderpath="styles/light"/>
    </Themes>
    <Themes selected="second"/>
    <WQDServer server="broker.example.invalid" port="1883"/>
    <Text>a &lt; b <![CDATA[<raw>]]></Text>
</Root>
)";

// What a refusal of BoundedFile says of a file of this kind (sizes as the
// reasons give them).
QString refusalText(Hostile kind, qint64 size, BoundedFile::Kind fileKind)
{
    switch (kind) {
    case Hostile::DeviceLink:
    case Hostile::Pipe:
        return QStringLiteral("bir dosya değil: bir aygıt, boru ya da soket");
    case Hostile::Folder:
        return QStringLiteral("bir klasör, dosya değil");
    case Hostile::Large:
        return QStringLiteral("çok büyük: %1, bu tür bir dosya en çok %2 olur")
            .arg(BoundedFile::cl_fSizeText(size),
                 BoundedFile::cl_fSizeText(BoundedFile::cl_fBound(fileKind)));
    case Hostile::Garbage:
    case Hostile::Empty:
        break;
    }
    return QString();
}

// Whether `path` is still of the hostile kind it was laid as (moved aside
// whole, not copied or followed).
bool stillOfKind(Hostile kind, const QString &path, qint64 size)
{
    const QFileInfo info(path);
    switch (kind) {
    case Hostile::DeviceLink:
        return info.isSymLink() && info.symLinkTarget() == QLatin1String("/dev/zero");
    case Hostile::Pipe:
        return !info.isSymLink() && info.exists() && !info.isFile() && !info.isDir();
    case Hostile::Folder:
        return info.isDir() && QFileInfo::exists(path + QStringLiteral("/inside"));
    case Hostile::Large:
        return info.isFile() && info.size() == size;
    case Hostile::Garbage:
    case Hostile::Empty:
        return info.isFile();
    }
    return false;
}

// A data folder of its own for one start of the program, as a user's is;
// the test's own comes back at the end.
class DataFolderScope
{
public:
    DataFolderScope() : cl_vBefore(cl_oGlobalEnv->cl_vAppDataPath)
    {
        cl_oGlobalEnv->cl_vAppDataPath = cl_vRoot.path() + QStringLiteral("/kybdata_hmi/");
        QDir().mkpath(cl_oGlobalEnv->cl_vAppDataPath);
    }
    ~DataFolderScope() { cl_oGlobalEnv->cl_vAppDataPath = cl_vBefore; }
    DataFolderScope(const DataFolderScope &) = delete;
    DataFolderScope &operator=(const DataFolderScope &) = delete;

private:
    QTemporaryDir cl_vRoot;
    QString cl_vBefore;
};

// A file shipped beside the program, by its path below the data folder.
QString shippedFile(const QString &path)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + path;
}

// The first file of a shipped folder, by its path below the data folder.
QString firstShippedFile(const QString &folder)
{
    const QStringList names = QDir(shippedFile(folder)).entryList(QDir::Files, QDir::Name);
    return names.isEmpty() ? QString() : folder + QLatin1Char('/') + names.first();
}

// What marks the earlier version's command library in the C it makes.
const char kEarlierLibrary[] = "/* earlier library */";

// The shipped library as an earlier version had it: the normally open
// contact with another template.
QByteArray earlierLibrary()
{
    QByteArray library = fileBytes(shippedFile(QStringLiteral("PLCData/clib_genel.xml")));
    const QByteArray contact = "<Komut indexno=\"0\" isim=\"NO\"";
    const int at = library.indexOf("<Code ckod=\"", library.indexOf(contact));
    if (at < 0)
        return QByteArray();
    const int end = library.indexOf('"', at + 12);
    library.insert(end, QByteArray(kEarlierLibrary));
    return library;
}

// Replaces a text the shipped file must hold; empty when it does not.
QByteArray replaced(QByteArray text, const QByteArray &from, const QByteArray &to)
{
    return text.contains(from) ? text.replace(from, to) : QByteArray();
}

// The general settings of an earlier version as the user left them: their
// language, theme and work path, the remote server they set, their own
// theme; the earlier lists had no English catalogue and no mail relay.
QByteArray earlierSettings()
{
    QByteArray text = fileBytes(shippedFile(QStringLiteral("PLCData/kybgnrl1.dat")));
    text = replaced(text, "SourceFilepath=\"lumera_en.qm\"", "SourceFilepath=\"\"");
    text = replaced(text, "    <MailRelay address=\"\" key=\"Vab5870\"/>\n", "");
    return text;
}

// The user's part of the earlier settings, put into a settings text.
QByteArray withTheUsersPart(QByteArray text)
{
    text = replaced(text, "<DefaultSettings workpath=\"\"/>",
                    "<DefaultSettings workpath=\"/home/u/projeler\"/>");
    text = replaced(text, "<Languages selected=\"Türkçe\">", "<Languages selected=\"English\">");
    text = replaced(text, "<Themes selected=\"dark\">", "<Themes selected=\"light\">");
    text = replaced(text, "<Theme Name=\"light\" SourceFolderpath=\"styles/light\"/>",
                    "<Theme Name=\"light\" SourceFolderpath=\"styles/light\"/>\n"
                    "        <Theme Name=\"mine\" SourceFolderpath=\"styles/mine\"/>");
    text = replaced(text, "<WQDServer server=\"\" port=\"1883\"/>",
                    "<WQDServer server=\"127.0.0.9\" port=\"1884\"/>");
    return text;
}

// The files of a data folder an earlier version used, by their path below
// it: shipped files as that version shipped them, and the user's own.
QMap<QString, QByteArray> earlierDataFolder()
{
    QMap<QString, QByteArray> files;
    files.insert(QStringLiteral("PLCData/clib_genel.xml"), earlierLibrary());
    files.insert(firstShippedFile(QStringLiteral("PLCData/tr/commandimages")), "an earlier picture");
    files.insert(firstShippedFile(QStringLiteral("PLCData/en/commandicons")), "an earlier icon");
    files.insert(QStringLiteral("PLCData/webdesk_tr.html"), "<html><body>earlier</body></html>");
    files.insert(QStringLiteral("PLCData/languages/lumera_en.qm"), "an earlier catalogue");
    files.insert(QStringLiteral("styles/light/app.css"), "QWidget { background: #123456; } /* earlier */");
    files.insert(QStringLiteral("styles/dark/editorladder.css"), "/* earlier */");
    files.insert(QStringLiteral("scada_data/jslib/kyb_engine01.js"), "// earlier engine");
    files.insert(QStringLiteral("scada_data/lib/pompa/p1.svg"), "<svg/>");
    files.insert(QStringLiteral("electricaldrawings/rlq_164r.svg"), "<svg/>");
    files.insert(QStringLiteral("PLCData/kybgnrl1.dat"), withTheUsersPart(earlierSettings()));
    files.insert(QStringLiteral("PLCData/kybdevices.dat"),
                 fileBytes(fixturePath(QStringLiteral("app/devicelist/kept_v112.dat"))));
    files.insert(QStringLiteral("PLCData/languages/lumera_de.qm"), "the user's German");
    files.insert(QStringLiteral("styles/mine/app.css"), "QWidget { background: #204060; }");
    files.insert(QStringLiteral("scada_data/jslib/own.js"), "// the user's script");
    files.insert(QStringLiteral("scada_data/lib/mine/tank.svg"), "<svg><!-- the user's tank --></svg>");
    files.insert(QStringLiteral("modbus_devices/meter.zwf"), "<Device/>");
    files.insert(QStringLiteral("Dumps/crashdump_20260101_120000.dmp"), "signal 11");
    files.insert(QStringLiteral("compiler/ladder.c"), "/* the last build */");
    return files;
}

// Lays the earlier data folder into the data folder of this start, with the
// recent-projects list that version kept; false when a file is missing.
bool layEarlierDataFolder()
{
    const QMap<QString, QByteArray> files = earlierDataFolder();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (it.key().isEmpty() || it.value().isEmpty() ||
            !writeBytes(cl_oGlobalEnv->cl_vAppDataPath + it.key(), it.value()))
            return false;
    }
    _cl_lastprojelist recent;
    recent.cl_vFolder = plcData();
    _clLastProjectsitem item;
    item.cl_vProjeAdi = QStringLiteral("Pompa");
    item.cl_vDosyaYolu = QStringLiteral("/home/u/projeler/Pompa/Pompa.zpr");
    recent.cl_vItems << item;
    return recent.cl_fListeYaz();
}

// The earlier content of the files the start kept aside, by their path.
QMap<QString, QByteArray> keptAside(const ShippedData::Outcome &outcome)
{
    QMap<QString, QByteArray> kept;
    for (const QString &path : outcome.cl_vKept)
        kept.insert(path, fileBytes(outcome.cl_vKeptFolder + path));
    return kept;
}

_botonformitem *startItem(MainWindow *window, const QString &text)
{
    for (_botonformitem *item : window->cl_fStartPage()->cl_fItems()) {
        if (item->cl_oButon->text() == text)
            return item;
    }
    return nullptr;
}

void finishSide(_cl_frmTaban *menu)
{
    finishAnimation(menu->cl_fAnimation());
    flushDeletes();
}

QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// What a label shows, without its markup.
QString plainText(const QLabel *label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText().trimmed();
}

// The folders of kept files below the data folder, each with the files it
// holds (by their path below it); an empty list for a folder that holds none.
QMap<QString, QStringList> keptFolderFiles()
{
    QMap<QString, QStringList> folders;
    const QString root = ShippedData::cl_fKeptRoot(cl_oGlobalEnv->cl_vAppDataPath);
    for (const QString &folder : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QStringList files;
        QDirIterator it(root + folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(root + folder).relativeFilePath(it.next());
        folders.insert(folder, files);
    }
    return folders;
}

// Picks an entry of a combo box with the keyboard, as a user does.
void choose(QComboBox *combo, const QString &text)
{
    const int target = combo->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    combo->setFocus();
    while (combo->currentIndex() < target)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > target)
        QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentText(), text);
}

// The banner's colour: "red", "green", "amber" or empty.
QString bannerColour(MainWindow *window)
{
    const QString sheet = window->cl_fWarningBanner()->styleSheet();
    if (sheet.contains(QLatin1String("rgba(156, 14, 19")))
        return QStringLiteral("red");
    if (sheet.contains(QLatin1String("rgba(70, 190, 75")))
        return QStringLiteral("green");
    if (sheet.contains(QLatin1String("rgba(250, 195, 60")))
        return QStringLiteral("amber");
    return QString();
}

} // namespace

class TestWorkspaceFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cpusiniflari::kaydet(); }
    void init();
    void cleanup();
    void deviceListRewrittenByTheWindow_data();
    void deviceListRewrittenByTheWindow();
    void deviceListReading_data();
    void deviceListReading();
    void deviceListCreatedAtItsFirstSave();
    void deviceListKeptWholeOnAFullDisk_data();
    void deviceListKeptWholeOnAFullDisk();
    void deviceListIsTheOwnersAlone_data();
    void deviceListIsTheOwnersAlone();
    void aDeviceAddedInThePanelLeftOutIsKept_data();
    void aDeviceAddedInThePanelLeftOutIsKept();
    void generalSettingsRead_data();
    void generalSettingsRead();
    void generalSettingsWrittenBack_data();
    void generalSettingsWrittenBack();
    void generalSettingsNeverCreatedOrDamaged_data();
    void generalSettingsNeverCreatedOrDamaged();
    void shippedSettingsNameTheLanguagesAndThemes();
    void mailRelaySettings_data();
    void mailRelaySettings();
    void generalSettingsTakeTheShippedPart_data();
    void generalSettingsTakeTheShippedPart();
    void anEarlierVersionsDataFolder_data();
    void anEarlierVersionsDataFolder();
    void anEarlierLibraryGivesWayBeforeTheBuild();
    void aLibraryThatCannotBeReplacedIsNotBuiltWith();
    void helpOpensThisProgramsGuide_data();
    void helpOpensThisProgramsGuide();
    void aDamagedGeneralSettingsFileIsMendedAtStart_data();
    void aDamagedGeneralSettingsFileIsMendedAtStart();
    void aSettingsChoiceThatCannotBeStoredIsToldSo_data();
    void aSettingsChoiceThatCannotBeStoredIsToldSo();
    void theFirstStartShowsHowFarTheLayingHasCome();
    void aStartReadsOnlyWorkspaceFilesThatAreFiles_data();
    void aStartReadsOnlyWorkspaceFilesThatAreFiles();
    void aShippedFileThatIsNoFileOfOursIsReplacedUnread_data();
    void aShippedFileThatIsNoFileOfOursIsReplacedUnread();
    void aStartFailureSpeaksTheLanguageChosen();
    void cleanupTestCase() { cl_oEarlierStart.reset(); }

private:
    // A start of the program on a data folder an earlier version used.
    struct EarlierStart
    {
        DataFolderScope scope;
        QMap<QString, QByteArray> before; // the files as the earlier version left them
        ShippedData::Outcome outcome;
    };
    std::unique_ptr<EarlierStart> cl_oEarlierStart;
};

void TestWorkspaceFiles::init()
{
    // The earlier version's start lasts through the rows that look at it.
    if (qstrcmp(QTest::currentTestFunction(), "anEarlierVersionsDataFolder") == 0)
        return;
    cl_oEarlierStart.reset();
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
    // file version 99 included. (Remote devices carry no address: the start
    // page's device card of a remote controller empties it.)
    QTest::newRow("kept v112 round trip") << "kept_v112.dat"
                                          << "kept_v112.dat" << 99 << 3;
    // Version-111 records, a device not kept and an unsorted list: only kept
    // devices, as version 112 with the data ports 61163/61164, by MAC; the
    // remote device's address emptied by its card.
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

void TestWorkspaceFiles::deviceListKeptWholeOnAFullDisk_data()
{
    // How many bytes a file may take, counted back from the size of the new
    // list (0: no limit).
    QTest::addColumn<int>("shortBy");
    QTest::addColumn<bool>("saved");
    QTest::newRow("room") << 0 << true;
    QTest::newRow("one byte short") << 1 << false;
    QTest::newRow("the old file's size") << -1 << false;
    QTest::newRow("nothing fits") << -2 << false;
}

void TestWorkspaceFiles::deviceListKeptWholeOnAFullDisk()
{
    QFETCH(int, shortBy);
    QFETCH(bool, saved);
    const QByteArray old = fileBytes(fixturePath(QStringLiteral("app/devicelist/kept_v112.dat")));
    QVERIFY(!old.isEmpty());
    QVERIFY(writeBytes(_cl_deviceListFile::cl_fPath(), old));
    MainWindowFixture f;
    QCOMPARE(cl_oDeviceMap.size(), 3);
    // Devices kept since the start make the list longer than the old file.
    for (int i = 0; i < 40; ++i) {
        auto *device = new _cl_DeviceObject;
        device->cl_vName = QStringLiteral("Pano %1").arg(i);
        device->cl_vMac = QStringLiteral("00:20:%1").arg(i, 2, 10, QLatin1Char('0'));
        device->cl_vKeepInList = true;
        cl_oDeviceMap.insert(device->cl_vMac, device);
    }
    const QString reference = plcData() + QStringLiteral("reference.dat");
    QVERIFY(_cl_deviceListFile::cl_fWrite(reference, cl_oGlobalEnv->cl_vDeviceListVersion, cl_oDeviceMap));
    const QByteArray expected = fileBytes(reference);
    QVERIFY(expected.size() > old.size() + 1000);
    f.window->cl_fWarningLabel()->clear();

    {
        int limit = 0;
        if (shortBy > 0)
            limit = expected.size() - shortBy;
        else if (shortBy == -1)
            limit = old.size();
        else if (shortBy == -2)
            limit = 1;
        std::unique_ptr<FileSizeLimit> full;
        if (limit > 0) {
            full = std::make_unique<FileSizeLimit>(rlim_t(limit));
            QVERIFY(full->cl_fActive());
        }
        f.window->cl_fDeviceListKaydet();
    }

    const QString banner = f.window->cl_fWarningLabel()->text();
    if (saved) {
        QCOMPARE(fileBytes(_cl_deviceListFile::cl_fPath()), expected);
        QVERIFY2(!banner.contains(QStringLiteral("kaydedilemedi")), qPrintable(banner));
    } else {
        QVERIFY2(fileBytes(_cl_deviceListFile::cl_fPath()) == old, "the old device list stays whole");
        QVERIFY2(banner.contains(QStringLiteral("Cihaz listesi kaydedilemedi")), qPrintable(banner));
    }
    QCOMPARE(QDir(plcData()).entryList({QStringLiteral("*kybdevices*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("kybdevices.dat")});
}

void TestWorkspaceFiles::deviceListIsTheOwnersAlone_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("before"); // the mode of a list an earlier version left; -1: none
    QTest::newRow("umask 022, no list yet") << 022 << -1;
    QTest::newRow("umask 000, no list yet") << 0 << -1;
    QTest::newRow("umask 022, a list readable by all") << 022 << 0644;
    QTest::newRow("umask 000, a list writable by all") << 0 << 0666;
}

// A link keeps the controller in the list with its password; the list is
// written readable and writable by its owner only, and stays so when a
// project save writes it again.
void TestWorkspaceFiles::deviceListIsTheOwnersAlone()
{
    QFETCH(int, mask);
    QFETCH(int, before);
    const QString path = _cl_deviceListFile::cl_fPath();
    QVERIFY(QDir().mkpath(plcData()));
    if (before >= 0) {
        QVERIFY(writeBytes(path, fileBytes(fixturePath(QStringLiteral("app/devicelist/kept_v112.dat")))));
        QVERIFY(QFile::setPermissions(
            path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther |
                      (before & 0022 ? QFile::WriteGroup | QFile::WriteOther : QFile::Permissions())));
    }
    UmaskScope userMask{mode_t(mask)};
    MainWindowFixture f;
    _cl_LadderProjeTabItem *item = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(item);
    _cl_editor *editor = item->cl_fEditor();
    auto *device = new _cl_DeviceObject;
    device->cl_vName = QStringLiteral("Hat1");
    device->cl_vMac = QStringLiteral("00:30");
    device->cl_vIp = QStringLiteral("127.0.0.40");
    device->cl_vPassword = QStringLiteral("1234");
    device->cl_vConnected = true;
    cl_oDeviceMap.insert(device->cl_vMac, device);
    editor->cl_fSetLinkDevice(device);

    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // The link is made: the device is kept in the list.
    emit device->cl_fDeviceStatus(cl_eConnected);
    QVERIFY(device->cl_vKeepInList);
    QVERIFY(fileBytes(path).contains(QByteArray::fromRawData("\0\x31\0\x32\0\x33\0\x34", 8)));
    QCOMPARE(QFileInfo(path).permissions() & (ownerOnly | others), ownerOnly);

    // A project save writes the list again.
    const QByteArray linked = fileBytes(path);
    device->cl_vName = QStringLiteral("Hat1 yeni");
    editor->setFocus();
    QTest::keyClick(editor->viewport(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(fileBytes(path) != linked);
    QCOMPARE(QFileInfo(path).permissions() & (ownerOnly | others), ownerOnly);
}

void TestWorkspaceFiles::aDeviceAddedInThePanelLeftOutIsKept_data()
{
    QTest::addColumn<int>("signal"); // 0: the window closed
    QTest::newRow("the window closed") << 0;
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

// "Cihazlar" out on the start page, a controller added with "Cihaz Ekle",
// and the program ended with the panel still out: the list holds it, as the
// panel's closing would have written it, for the next start.
void TestWorkspaceFiles::aDeviceAddedInThePanelLeftOutIsKept()
{
    QFETCH(int, signal);
    QVERIFY(QDir().mkpath(plcData()));
    QString added;
    {
        MainWindowFixture f;
        _cl_frmTaban *start = f.window->cl_fStartPage();
        click(startItem(f.window.get(), QStringLiteral("Cihazlar"))->cl_oButon);
        finishSide(start);
        QPushButton *add = f.window->cl_fDeviceList()->cl_fAddButton();
        QVERIFY(add->isVisible());
        const QStringList before = cl_oDeviceMap.keys();
        click(add);
        for (const QString &mac : cl_oDeviceMap.keys())
            if (!before.contains(mac))
                added = mac;
        QVERIFY(!added.isEmpty());
        QVERIFY(!QFileInfo::exists(_cl_deviceListFile::cl_fPath()));
        if (signal == 0) {
            QVERIFY(f.window->close());
        } else {
            QList<int> codes;
            _cl_programEnd end(f.window.get(), [&codes](int code) { codes << code; });
            QVERIFY(end.cl_fInstall());
            QVERIFY(::raise(signal) == 0);
            QTRY_COMPARE(codes, QList<int>{128 + signal});
        }
    }
    QMap<QString, _cl_DeviceObject *> read;
    int version = 0;
    QCOMPARE(_cl_deviceListFile::cl_fRead(_cl_deviceListFile::cl_fPath(), &version, read), 1);
    QVERIFY(read.contains(added));
    qDeleteAll(read);
}

void TestWorkspaceFiles::generalSettingsRead_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QStringList>("themes");
    QTest::addColumn<QString>("workPath");
    QTest::addColumn<QString>("server");

    QTest::newRow("elements at any depth, missing Langindex reads 0")
        << QByteArray(settingsFile) << true << "English"
        << "second"
        << QStringList{QStringLiteral("Deutsch de 0 c.qm"), QStringLiteral("English en 1 b.qm"),
                       QStringLiteral("Türkçe tr 0 a.qm")}
        << QStringList{QStringLiteral("dark"), QStringLiteral("light")} << "/home/u/old"
        << "broker.example.invalid";
    QTest::newRow("present element without its attribute reads empty")
        << QByteArray("<a><Languages/><Themes/><DefaultSettings/><Language Name=\"X\"/></a>") << true << ""
        << "" << QStringList{QStringLiteral("X  0 ")} << QStringList() << ""
        << "";
    QTest::newRow("no file keeps the defaults") << QByteArray() << false << "Türkçe"
                                                << "Koyu" << QStringList() << QStringList() << "(unset)"
                                                << "";
    QTest::newRow("damaged file keeps what came before the damage")
        << QByteArray(
               "<a><Languages selected=\"English\"/><Language Name=\"English\" Langindex=\"1\"/><Themes "
               "selected=\"light\"><<<")
        << true << "English"
        << "light" << QStringList{QStringLiteral("English  1 ")} << QStringList() << "(unset)"
        << "";
}

void TestWorkspaceFiles::generalSettingsRead()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, read);
    resetEnvironment();
    const QString path = plcData() + QStringLiteral("settings-case.xml");
    QFile::remove(path);
    if (!xml.isEmpty())
        QVERIFY(writeBytes(path, xml));
    QString workPath = QStringLiteral("(unset)");
    QCOMPARE(_cl_generalSettings::cl_fRead(path, &workPath), read);
    QTEST(cl_oGlobalEnv->cl_vLanguageName, "language");
    QTEST(cl_oGlobalEnv->cl_vThemeName, "theme");
    QTEST(languageRows(), "languages");
    QTEST(QStringList(cl_oGlobalEnv->cl_vThemes.keys()), "themes");
    QTEST(workPath, "workPath");
    QTEST(cl_oGlobalEnv->cl_vRemoteServer, "server");
    resetEnvironment();
}

void TestWorkspaceFiles::generalSettingsWrittenBack_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray original(settingsFile);
    QByteArray changed = original;
    changed.replace("workpath=\"/home/u/old\"", "workpath=\"/data/Projeler &amp; &quot;yeni&quot;\"");
    changed.replace("<Languages selected=\"English\"", "<Languages selected=\"Türkçe\"");
    changed.replace("<Themes selected=\"light\"", "<Themes selected=\"dark\"");
    // Only the three values change; the second Themes element, the comment,
    // the attribute order, entities and CDATA stay as they were.
    QTest::newRow("hand-edited file") << original << changed;
    QTest::newRow("missing attribute is added, missing element skipped")
        << QByteArray(
               "<?xml version=\"1.0\"?>\n<a>\n  <Languages/>\n  <Themes selected=\"x\"></Themes>\n</a>\n")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n  <Languages selected=\"Türkçe\"/>\n "
                      " <Themes "
                      "selected=\"dark\"/>\n</a>\n");
}

void TestWorkspaceFiles::generalSettingsWrittenBack()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QString path = plcData() + QStringLiteral("settings-write.xml");
    QVERIFY(writeBytes(path, before));
    QVERIFY(_cl_generalSettings::cl_fWrite(path, QStringLiteral("/data/Projeler & \"yeni\""),
                                           QStringLiteral("Türkçe"), QStringLiteral("dark")));
    QCOMPARE(QString::fromUtf8(fileBytes(path)), QString::fromUtf8(after));
}

void TestWorkspaceFiles::generalSettingsNeverCreatedOrDamaged_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("not well-formed") << QByteArray("<a><Languages selected=\"x\"></a>");
    QTest::newRow("no element at all") << QByteArray("just text");
}

void TestWorkspaceFiles::generalSettingsNeverCreatedOrDamaged()
{
    QFETCH(QByteArray, content);
    const QString path = plcData() + QStringLiteral("settings-bad.xml");
    QFile::remove(path);
    if (!content.isEmpty())
        QVERIFY(writeBytes(path, content));
    QVERIFY(!_cl_generalSettings::cl_fWrite(path, QStringLiteral("/w"), QStringLiteral("l"),
                                            QStringLiteral("t")));
    QCOMPARE(QFileInfo::exists(path), !content.isEmpty());
    if (!content.isEmpty())
        QCOMPARE(fileBytes(path), content);
}

void TestWorkspaceFiles::shippedSettingsNameTheLanguagesAndThemes()
{
    // The shipped file: the command pictures lie in folders named by the
    // language codes, and every theme it names has its folder of style sheets.
    resetEnvironment();
    QString workPath;
    QVERIFY(_cl_generalSettings::cl_fRead(ShippedData::cl_fShippedFolder() + QStringLiteral("/kybgnrl1.dat"),
                                          &workPath));
    QCOMPARE(cl_oGlobalEnv->cl_vLanguageName, QStringLiteral("Türkçe"));
    QCOMPARE(cl_oGlobalEnv->cl_vThemeName, QStringLiteral("dark"));
    QCOMPARE(languageRows(),
             (QStringList{QStringLiteral("English en 1 lumera_en.qm"), QStringLiteral("Türkçe tr 0 ")}));
    for (const _cl_languageRecord &l : qAsConst(cl_oGlobalEnv->cl_vLanguages)) {
        QVERIFY(QFileInfo(ShippedData::cl_fShippedFolder() + QLatin1Char('/') + l.cl_vLangCode +
                          QStringLiteral("/commandimages"))
                    .isDir());
        QVERIFY(!l.cl_vWarningMessage.isEmpty());
        // "Yardım" opens the guide the language names: shipped beside the
        // program (and laid into the data folder), written in the language.
        QVERIFY2(!l.cl_vHelpFile.isEmpty(), qPrintable(l.cl_vName));
        QFile guide(ShippedData::cl_fShippedFolder() + QLatin1Char('/') + l.cl_vHelpFile);
        QVERIFY2(guide.open(QIODevice::ReadOnly), qPrintable(guide.fileName()));
        const QByteArray start = guide.read(200);
        QVERIFY2(start.contains("<html lang=\"" + l.cl_vLangCode.toLatin1() + "\""), start.constData());
    }
    QCOMPARE(cl_oGlobalEnv->cl_vThemes.keys(),
             (QStringList{QStringLiteral("dark"), QStringLiteral("light")}));
    QVERIFY(workPath.isEmpty());
    // The shipped relay: no address (nothing is sent until one is set) and
    // the key the relay decodes with.
    QCOMPARE(cl_oGlobalEnv->cl_vMailRelayAddress, QString());
    QCOMPARE(cl_oGlobalEnv->cl_vMailRelayKey, QStringLiteral("Vab5870"));
    resetEnvironment();
}

void TestWorkspaceFiles::mailRelaySettings_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("key");
    QTest::newRow("address and key")
        << QByteArray("<MailRelay address=\" https://relay.example.invalid:8443 \" key=\"Anahtar1\"/>")
        << "https://relay.example.invalid:8443"
        << "Anahtar1";
    QTest::newRow("empty key keeps the relay's own")
        << QByteArray("<MailRelay address=\"relay.invalid\" key=\"\"/>") << "relay.invalid"
        << "Vab5870";
    QTest::newRow("no element") << QByteArray() << ""
                                << "Vab5870";
}

void TestWorkspaceFiles::mailRelaySettings()
{
    QFETCH(QByteArray, element);
    resetEnvironment();
    const QString path = plcData() + QStringLiteral("relay-case.xml");
    QVERIFY(writeBytes(path, "<?xml version=\"1.0\"?>\n<KYBGeneral>\n    " + element + "\n</KYBGeneral>\n"));
    QString workPath;
    QVERIFY(_cl_generalSettings::cl_fRead(path, &workPath));
    QTEST(cl_oGlobalEnv->cl_vMailRelayAddress, "address");
    QTEST(cl_oGlobalEnv->cl_vMailRelayKey, "key");
    // "Ayarlar" does not show the relay: the user writes it into the file
    // while the program runs, and its next use takes it without a restart.
    QVERIFY(writeBytes(path, "<?xml version=\"1.0\"?>\n<KYBGeneral>\n    <MailRelay "
                             "address=\"https://later.example.invalid\" key=\"Sonra12\"/>\n</KYBGeneral>\n"));
    _cl_relaySetting::cl_fRefresh();
    QCOMPARE(cl_oGlobalEnv->cl_vMailRelayAddress, QStringLiteral("https://later.example.invalid"));
    QCOMPARE(cl_oGlobalEnv->cl_vMailRelayKey, QStringLiteral("Sonra12"));
    // A value set otherwise stays while the file's own setting is the same.
    cl_oGlobalEnv->cl_vMailRelayAddress = QStringLiteral("https://other.example.invalid");
    _cl_relaySetting::cl_fRefresh();
    QCOMPARE(cl_oGlobalEnv->cl_vMailRelayAddress, QStringLiteral("https://other.example.invalid"));
    resetEnvironment();
}

// The general settings shipped with the program in these cases.
const char *const shippedSettingsFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- shipped -->
<KYBGeneral>
    <DefaultSettings workpath=""/>
    <Languages selected="Türkçe">
        <Language Name="Türkçe" LangCode="tr" Langindex="0" SourceFilepath="" helpfile="yardim_tr.html" WarningMessage="yeni"/>
        <Language Name="English" LangCode="en" Langindex="1" SourceFilepath="lumera_en.qm" helpfile="help_en.html" WarningMessage="new"/>
    </Languages>
    <Themes selected="dark">
        <Theme Name="dark" SourceFolderpath="styles/dark"/>
        <Theme Name="light" SourceFolderpath="styles/light"/>
    </Themes>
    <WQDServer server="" port="1883"/>
    <MailRelay address="" key="Vab5870"/>
</KYBGeneral>
)";

void TestWorkspaceFiles::generalSettingsTakeTheShippedPart_data()
{
    QTest::addColumn<QByteArray>("before"); // empty: no file
    QTest::addColumn<QByteArray>("after");
    const QByteArray shipped(shippedSettingsFile);
    // An earlier version's file names no help files (or empty ones): the
    // languages come with this version's guides, the choices stay the user's.
    QTest::newRow("an earlier version's: the user's part in the new lists")
        << QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<KYBGeneral>
    <DefaultSettings workpath="/home/u/projeler"/>
    <Languages selected="English">
        <Language Name="Türkçe" LangCode="tr" Langindex="0" SourceFilepath="" WarningMessage="eski"/>
        <Language Name="English" LangCode="en" Langindex="1" SourceFilepath="" helpfile="" WarningMessage="old"/>
    </Languages>
    <Themes selected="mine">
        <Theme Name="dark" SourceFolderpath="styles/old-dark"/>
        <Theme Name="mine" SourceFolderpath="styles/mine"/>
    </Themes>
    <WQDServer server="127.0.0.9" port="1884"/>
</KYBGeneral>
)") << QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- shipped -->
<KYBGeneral>
    <DefaultSettings workpath="/home/u/projeler"/>
    <Languages selected="English">
        <Language Name="Türkçe" LangCode="tr" Langindex="0" SourceFilepath="" helpfile="yardim_tr.html" WarningMessage="yeni"/>
        <Language Name="English" LangCode="en" Langindex="1" SourceFilepath="lumera_en.qm" helpfile="help_en.html" WarningMessage="new"/>
    </Languages>
    <Themes selected="mine">
        <Theme Name="dark" SourceFolderpath="styles/dark"/>
        <Theme Name="light" SourceFolderpath="styles/light"/>
        <Theme Name="mine" SourceFolderpath="styles/mine"/>
    </Themes>
    <WQDServer server="127.0.0.9" port="1884"/>
    <MailRelay address="" key="Vab5870"/>
</KYBGeneral>
)");
    QTest::newRow("the user's relay and language; what they never set stays shipped")
        << QByteArray(R"(<KYBGeneral><MailRelay key="K1" address="https://relay.invalid"/>)"
                      R"(<Languages><Language Name="Deutsch" LangCode="de"/></Languages></KYBGeneral>)")
        << QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- shipped -->
<KYBGeneral>
    <DefaultSettings workpath=""/>
    <Languages selected="Türkçe">
        <Language Name="Türkçe" LangCode="tr" Langindex="0" SourceFilepath="" helpfile="yardim_tr.html" WarningMessage="yeni"/>
        <Language Name="English" LangCode="en" Langindex="1" SourceFilepath="lumera_en.qm" helpfile="help_en.html" WarningMessage="new"/>
        <Language Name="Deutsch" LangCode="de"/>
    </Languages>
    <Themes selected="dark">
        <Theme Name="dark" SourceFolderpath="styles/dark"/>
        <Theme Name="light" SourceFolderpath="styles/light"/>
    </Themes>
    <WQDServer server="" port="1883"/>
    <MailRelay address="https://relay.invalid" key="K1"/>
</KYBGeneral>
)");
    QTest::newRow("this version's: left as it is") << shipped << shipped;
    QTest::newRow("missing: the shipped file") << QByteArray() << shipped;
    const QByteArray damaged("<KYBGeneral><Languages selected=\"English\"><<<");
    QTest::newRow("not well-formed: left to the reader") << damaged << damaged;
}

// The general settings hold the program's lists beside the user's choices:
// a start takes the shipped lists and keeps the choices, the user's own
// entries and what they set by hand.
void TestWorkspaceFiles::generalSettingsTakeTheShippedPart()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QString shipped = plcData() + QStringLiteral("shipped-settings.xml");
    const QString path = plcData() + QStringLiteral("settings-taken.xml");
    QVERIFY(writeBytes(shipped, shippedSettingsFile));
    QFile::remove(path);
    if (!before.isEmpty())
        QVERIFY(writeBytes(path, before));
    QString error;
    QVERIFY2(_cl_generalSettings::cl_fTakeShipped(shipped, path, &error), qPrintable(error));
    QCOMPARE(QString::fromUtf8(fileBytes(path)), QString::fromUtf8(after));
    // Once taken, the next start finds nothing to change.
    QVERIFY(_cl_generalSettings::cl_fTakeShipped(shipped, path, &error));
    QCOMPARE(QString::fromUtf8(fileBytes(path)), QString::fromUtf8(after));

    // A folder that cannot be written keeps the file whole and says why.
    if (before.isEmpty() || before == after)
        return;
    QVERIFY(writeBytes(path, before));
    test::MountedFolder mounted(QFileInfo(path).path(), test::MountedFolder::Kind::ReadOnly);
    if (!mounted.cl_fActive())
        QSKIP(qPrintable(QStringLiteral("no file system of its own: ") + mounted.cl_fError()));
    error.clear();
    QVERIFY(!_cl_generalSettings::cl_fTakeShipped(shipped, path, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(fileBytes(path), before);
}

void TestWorkspaceFiles::anEarlierVersionsDataFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("whose"); // "program", "user" or "both"
    const QStringList program{QStringLiteral("PLCData/clib_genel.xml"),
                              firstShippedFile(QStringLiteral("PLCData/tr/commandimages")),
                              firstShippedFile(QStringLiteral("PLCData/en/commandicons")),
                              QStringLiteral("PLCData/webdesk_tr.html"),
                              QStringLiteral("PLCData/languages/lumera_en.qm"),
                              QStringLiteral("styles/light/app.css"),
                              QStringLiteral("styles/dark/editorladder.css"),
                              QStringLiteral("scada_data/jslib/kyb_engine01.js"),
                              QStringLiteral("scada_data/lib/pompa/p1.svg"),
                              QStringLiteral("electricaldrawings/rlq_164r.svg")};
    const QStringList users{QStringLiteral("PLCData/kybdevices.dat"),
                            QStringLiteral("PLCData/kybf.dat"),
                            QStringLiteral("PLCData/languages/lumera_de.qm"),
                            QStringLiteral("styles/mine/app.css"),
                            QStringLiteral("scada_data/jslib/own.js"),
                            QStringLiteral("scada_data/lib/mine/tank.svg"),
                            QStringLiteral("modbus_devices/meter.zwf"),
                            QStringLiteral("Dumps/crashdump_20260101_120000.dmp"),
                            QStringLiteral("compiler/ladder.c")};
    for (const QString &path : program)
        QTest::newRow(qPrintable(path)) << path << "program";
    for (const QString &path : users)
        QTest::newRow(qPrintable(path)) << path << "user";
    QTest::newRow("PLCData/kybgnrl1.dat") << "PLCData/kybgnrl1.dat"
                                          << "both";
}

// A data folder an earlier version used, the program started as main()
// starts it: each file it ships is this version's (the earlier one kept
// aside, as no record says an earlier start put it there), each file of the
// user's is as it was, and the general settings have the new lists with the
// user's choices. The rows look at one start.
void TestWorkspaceFiles::anEarlierVersionsDataFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, whose);
    if (!cl_oEarlierStart) {
        cl_oEarlierStart = std::make_unique<EarlierStart>();
        QVERIFY(layEarlierDataFolder());
        cl_oEarlierStart->before = earlierDataFolder();
        cl_oEarlierStart->before.insert(QStringLiteral("PLCData/kybf.dat"),
                                        fileBytes(plcData() + "kybf.dat"));
        resetEnvironment();
        cl_oEarlierStart->outcome = _cl_startup::cl_fInstallShippedData();
        MainWindowFixture f;
        f.window->cl_fTellShippedData(cl_oEarlierStart->outcome);
        f.finishBanner();
        QVERIFY(f.window->cl_fWarningBanner()->isVisible());
        resetEnvironment();
    }
    const ShippedData::Outcome &outcome = cl_oEarlierStart->outcome;
    QVERIFY2(outcome.cl_vFailures.isEmpty(), qPrintable(outcome.cl_vFailures.join(QLatin1Char('\n'))));
    const QString file = cl_oGlobalEnv->cl_vAppDataPath + path;
    const QByteArray before = cl_oEarlierStart->before.value(path);
    QVERIFY(!before.isEmpty());
    const QMap<QString, QByteArray> kept = keptAside(outcome);
    if (whose == QLatin1String("program")) {
        QCOMPARE(fileBytes(file), fileBytes(shippedFile(path)));
        QCOMPARE(kept.value(path), before);
    } else if (whose == QLatin1String("user")) {
        QCOMPARE(fileBytes(file), before);
        QVERIFY(!kept.contains(path));
    } else {
        const QByteArray expected = withTheUsersPart(fileBytes(shippedFile(path)));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(QString::fromUtf8(fileBytes(file)), QString::fromUtf8(expected));
        QVERIFY(!kept.contains(path));
    }
}

// The user of an earlier version starts this one: the banner says where the
// earlier files went, in the language they chose, whose new catalogue
// speaks; the settings panel shows their language and theme among the new
// lists, the window wears the new sheets of their theme, their recent
// project is listed, and a rung built makes the C of this version's library.
void TestWorkspaceFiles::anEarlierLibraryGivesWayBeforeTheBuild()
{
    DataFolderScope scope;
    QVERIFY(layEarlierDataFolder());
    resetEnvironment();
    const ShippedData::Outcome outcome = _cl_startup::cl_fInstallShippedData();
    auto restore = qScopeGuard([] { resetEnvironment(); });
    MainWindowFixture f(QSize(1024, 700));
    f.window->cl_fTellShippedData(outcome);
    f.finishBanner();
    QVERIFY(f.window->cl_fWarningBanner()->isVisible());
    QCOMPARE(
        plainText(f.window->cl_fWarningLabel()),
        QStringLiteral(
            "%1 program files in the data folder were replaced with this version's, the earlier ones: %2")
            .arg(outcome.cl_vKept.size())
            .arg(QDir::toNativeSeparators(QDir::cleanPath(outcome.cl_vKeptFolder))));
    QVERIFY(outcome.cl_vKept.contains(QStringLiteral("PLCData/clib_genel.xml")));
    QVERIFY(outcome.cl_vKeptFolder.startsWith(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("replaced/")));
    QCOMPARE(f.window->styleSheet(), _cl_styleSheets::cl_fWindowText(QString::fromUtf8(
                                         fileBytes(shippedFile(QStringLiteral("styles/light/app.css"))))));
    QVERIFY2(recentProjectPaths(plcData()).contains(QStringLiteral("/home/u/projeler/Pompa/Pompa.zpr")),
             qPrintable(recentProjectPaths(plcData()).join(QLatin1Char(' '))));

    _cl_frmTaban *start = f.window->cl_fStartPage();
    _cl_settings *form = f.window->cl_fSettingsForm();
    _botonformitem *settings = startItem(f.window.get(), QStringLiteral("Settings"));
    QVERIFY(settings);
    click(settings->cl_oButon);
    finishSide(start);
    QVERIFY(form->isVisible());
    QCOMPARE(form->cl_fLanguageCombo()->currentText(), QStringLiteral("English"));
    QCOMPARE(form->cl_fThemeCombo()->currentText(), QStringLiteral("light"));
    QCOMPARE(comboTexts(form->cl_fThemeCombo()),
             (QStringList{QStringLiteral("dark"), QStringLiteral("light"), QStringLiteral("mine")}));
    click(form->cl_fCloseButton());
    finishSide(start);
    QVERIFY(!form->cl_vChanged);

    const QString project = f.projects.path() + QStringLiteral("/Pompa/Pompa.zpr");
    QVERIFY(makeProject(project, QStringLiteral("RLQ-164R")));
    _cl_LadderProjeTabItem *tab = f.openThroughStartPage(project);
    QVERIFY(tab);
    _cl_editor *editor = tab->cl_fEditor();
    const QString package = QFileInfo(project).absolutePath() + QStringLiteral("/Pompa.lin");
    editor->cl_vPackageFileQuestion = [package](const QString &) { return package; };
    // The user chose English: the toolbar speaks it.
    clickButton(toolButton(editor, QStringLiteral("Create compiled file")));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(package), 120000);
    // The contact's line as this version's library makes it.
    const QString generated = editor->cl_fCodeGenerator()->cl_vGeneratedCode;
    QVERIFY(generated.contains(QLatin1String("if (mem->IP[0])")));
    QVERIFY2(!generated.contains(QLatin1String(kEarlierLibrary)), "the C was made with the earlier library");
    QCOMPARE(fileBytes(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/clib_genel.xml")),
             fileBytes(shippedFile(QStringLiteral("PLCData/clib_genel.xml"))));
    // The earlier library is kept aside as it was.
    QCOMPARE(keptAside(outcome).value(QStringLiteral("PLCData/clib_genel.xml")), earlierLibrary());
}

// An earlier version's data folder whose command library this program cannot
// replace (its folder is read-only): the start says so in red and keeps no
// empty folder of kept files, however often it starts, and "Derlenmiş dosya
// üret" builds with this program's own library, not the earlier one the data
// folder still holds.
void TestWorkspaceFiles::aLibraryThatCannotBeReplacedIsNotBuiltWith()
{
    DataFolderScope scope;
    QVERIFY(layEarlierDataFolder());
    resetEnvironment();
    const QString library = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/clib_genel.xml");
    auto restore = qScopeGuard([] { resetEnvironment(); });
    ShippedData::Outcome outcome;
    for (int start = 0; start < 2; ++start) {
        test::MountedFolder mounted(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData"),
                                    test::MountedFolder::Kind::ReadOnly);
        if (!mounted.cl_fActive())
            QSKIP(qPrintable(QStringLiteral("no file system of its own: ") + mounted.cl_fError()));
        resetEnvironment();
        outcome = _cl_startup::cl_fInstallShippedData();
        QVERIFY2(outcome.cl_vFailures.join(QLatin1Char('\n')).contains(QDir::toNativeSeparators(library)),
                 qPrintable(outcome.cl_vFailures.join(QLatin1Char('\n'))));
        QVERIFY(!outcome.cl_vKept.contains(QStringLiteral("PLCData/clib_genel.xml")));
        // Every folder of kept files holds what was kept: none is left empty
        // by the files that could not be replaced.
        const QMap<QString, QStringList> kept = keptFolderFiles();
        for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
            QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
            QVERIFY2(!it.value().join(QLatin1Char(' ')).contains(QLatin1String("PLCData/")),
                     qPrintable(it.value().join(QLatin1Char(' '))));
        }
    }
    QCOMPARE(fileBytes(library), earlierLibrary());
    resetEnvironment();

    MainWindowFixture f(QSize(1024, 700));
    f.window->cl_fTellShippedData(outcome);
    f.finishBanner();
    QVERIFY(f.window->cl_fWarningBanner()->isVisible());
    QCOMPARE(bannerColour(f.window.get()), QStringLiteral("red"));
    QCOMPARE(plainText(f.window->cl_fWarningLabel()), outcome.cl_fMessage());

    const QString project = f.projects.path() + QStringLiteral("/Pompa/Pompa.zpr");
    QVERIFY(makeProject(project, QStringLiteral("RLQ-164R")));
    _cl_LadderProjeTabItem *tab = f.openThroughStartPage(project);
    QVERIFY(tab);
    _cl_editor *editor = tab->cl_fEditor();
    const QString package = QFileInfo(project).absolutePath() + QStringLiteral("/Pompa.lin");
    editor->cl_vPackageFileQuestion = [package](const QString &) { return package; };
    // The earlier settings the start could not bring up to date name no
    // catalogue for the English the user chose: the toolbar speaks Turkish.
    clickButton(toolButton(editor, QStringLiteral("Derlenmiş dosya üret")));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(package), 120000);
    const QString generated = editor->cl_fCodeGenerator()->cl_vGeneratedCode;
    QVERIFY(generated.contains(QLatin1String("if (mem->IP[0])")));
    QVERIFY2(!generated.contains(QLatin1String(kEarlierLibrary)), "the C was made with the earlier library");
    // The data folder still holds the earlier library, untouched.
    QCOMPARE(fileBytes(library), earlierLibrary());
}

void TestWorkspaceFiles::helpOpensThisProgramsGuide_data()
{
    QTest::addColumn<bool>("readOnly"); // the start cannot write the data folder's "PLCData"
    QTest::newRow("an earlier guide, replaced at start") << false;
    QTest::newRow("an earlier guide the start cannot replace") << true;
}

// A data folder an earlier version filled holds that version's guides, and
// its settings name no guide for the languages: "Yardım" opens this
// program's guide of the language chosen all the same, the data folder's
// copy once the start has replaced it, or the one beside the program where
// the start could not write the folder (the copy there stays as it was).
void TestWorkspaceFiles::helpOpensThisProgramsGuide()
{
    QFETCH(bool, readOnly);
    DataFolderScope scope;
    QVERIFY(layEarlierDataFolder());
    const QString data = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/");
    QByteArray settings = fileBytes(data + QStringLiteral("kybgnrl1.dat"));
    settings = replaced(settings, "helpfile=\"yardim_tr.html\"", "helpfile=\"\"");
    settings = replaced(settings, "helpfile=\"help_en.html\"", "helpfile=\"\"");
    QVERIFY(!settings.isEmpty());
    QVERIFY(writeBytes(data + QStringLiteral("kybgnrl1.dat"), settings));
    const QByteArray earlier = "<html><body>an earlier guide</body></html>\n";
    for (const QString &guide : {QStringLiteral("yardim_tr.html"), QStringLiteral("help_en.html")})
        QVERIFY(writeBytes(data + guide, earlier));
    resetEnvironment();
    auto restore = qScopeGuard([] { resetEnvironment(); });
    {
        std::unique_ptr<test::MountedFolder> mounted;
        if (readOnly) {
            mounted = std::make_unique<test::MountedFolder>(cl_oGlobalEnv->cl_vAppDataPath +
                                                                QStringLiteral("PLCData"),
                                                            test::MountedFolder::Kind::ReadOnly);
            if (!mounted->cl_fActive())
                QSKIP(qPrintable(QStringLiteral("no file system of its own: ") + mounted->cl_fError()));
        }
        const ShippedData::Outcome outcome = _cl_startup::cl_fInstallShippedData();
        QCOMPARE(outcome.cl_vFailures.join(QLatin1Char('\n'))
                     .contains(QDir::toNativeSeparators(data + QStringLiteral("help_en.html"))),
                 readOnly);
    }
    resetEnvironment();

    RecordingHelpViewer viewer;
    MainWindowFixture f(QSize(1024, 700));
    // The earlier user's language.
    QCOMPARE(cl_oGlobalEnv->cl_vLanguageName, QStringLiteral("English"));
    _botonformitem *help =
        startItem(f.window.get(), QCoreApplication::translate("lumera::MainWindow", "Yardım"));
    QVERIFY(help);
    clickButton(help->cl_oButon);
    const QString inData = data + QStringLiteral("help_en.html");
    const QString beside = shippedFile(QStringLiteral("PLCData/help_en.html"));
    QCOMPARE(viewer.cl_vOpened, QList<QUrl>{QUrl::fromLocalFile(readOnly ? beside : inData)});
    // The banner names the file handed over.
    QVERIFY(f.window->cl_fWarningBanner()->isVisible());
    QVERIFY(f.window->cl_fWarningLabel()->text().contains(QDir::toNativeSeparators(readOnly ? beside : inData)));
    QCOMPARE(fileBytes(inData), readOnly ? earlier : fileBytes(beside));
}

void TestWorkspaceFiles::aDamagedGeneralSettingsFileIsMendedAtStart_data()
{
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<QByteArray>("mended");
    QTest::addColumn<QString>("theme"); // the theme "Ayarlar" shows chosen
    const QByteArray shipped = fileBytes(shippedFile(QStringLiteral("PLCData/kybgnrl1.dat")));
    QTest::newRow("empty") << QByteArray() << shipped << "dark";
    QTest::newRow("garbage") << QByteArray("\x00\xff\x13 kybgnrl1 \xfe", 15) << shipped << "dark";
    QTest::newRow("another document") << QByteArray("<Ayarlar/>\n") << shipped << "dark";
    // Cut short before its end: the choices read before the cut are kept.
    QByteArray users = replaced(shipped, "<DefaultSettings workpath=\"\"/>",
                                "<DefaultSettings workpath=\"/home/u/projeler\"/>");
    users = replaced(users, "<Themes selected=\"dark\">", "<Themes selected=\"light\">");
    users = replaced(users, "<WQDServer server=\"\" port=\"1883\"/>",
                     "<WQDServer server=\"127.0.0.9\" port=\"1884\"/>");
    QVERIFY(!users.isEmpty());
    QTest::newRow("cut short") << users.left(users.lastIndexOf("</KYBGeneral>") + 5) << users << "light";
}

// A general settings file damaged in the data folder (empty, garbage, not
// XML of the settings, cut short) is treated at start as an earlier
// version's: kept aside, the shipped file laid with whatever of the user's
// choices could be read, the banner saying so; "Ayarlar" then offers every
// theme and language, and a language chosen there is stored.
void TestWorkspaceFiles::aDamagedGeneralSettingsFileIsMendedAtStart()
{
    QFETCH(QByteArray, damaged);
    QFETCH(QByteArray, mended);
    QFETCH(QString, theme);
    DataFolderScope scope;
    auto restore = qScopeGuard([] { resetEnvironment(); });
    const QString name = QStringLiteral("PLCData/kybgnrl1.dat");
    const QString path = cl_oGlobalEnv->cl_vAppDataPath + name;
    QVERIFY(writeBytes(path, damaged));
    resetEnvironment();
    const ShippedData::Outcome outcome = _cl_startup::cl_fInstallShippedData();
    QVERIFY2(outcome.cl_vFailures.isEmpty(), qPrintable(outcome.cl_vFailures.join(QLatin1Char('\n'))));
    QCOMPARE(outcome.cl_vDamaged, QStringList{name});
    QCOMPARE(QString::fromUtf8(fileBytes(path)), QString::fromUtf8(mended));
    QCOMPARE(fileBytes(outcome.cl_vKeptFolder + name), damaged);
    QVERIFY(QFileInfo::exists(outcome.cl_vKeptFolder + name));
    // A start after it finds nothing damaged.
    const ShippedData::Outcome again = _cl_startup::cl_fInstallShippedData();
    QVERIFY(again.cl_vDamaged.isEmpty());
    QVERIFY(again.cl_fMessage().isEmpty());

    resetEnvironment();
    MainWindowFixture f(QSize(1024, 700));
    f.window->cl_fTellShippedData(outcome);
    f.finishBanner();
    QVERIFY(f.window->cl_fWarningBanner()->isVisible());
    QCOMPARE(bannerColour(f.window.get()), QStringLiteral("amber"));
    const QString told = plainText(f.window->cl_fWarningLabel());
    QCOMPARE(told, QStringLiteral("%1 bozuktu: programınki kuruldu, okunabilen seçimleriniz korundu, bozuk "
                                  "dosya: %2")
                       .arg(QDir::toNativeSeparators(name),
                            QDir::toNativeSeparators(QDir::cleanPath(outcome.cl_vKeptFolder))));

    _cl_frmTaban *start = f.window->cl_fStartPage();
    _cl_settings *form = f.window->cl_fSettingsForm();
    _botonformitem *settings = startItem(f.window.get(), QStringLiteral("Ayarlar"));
    QVERIFY(settings);
    click(settings->cl_oButon);
    finishAnimation(start->cl_fAnimation());
    flushDeletes();
    QVERIFY(form->isVisible());
    QCOMPARE(form->cl_fThemeCombo()->count(), 2);
    QCOMPARE(form->cl_fThemeCombo()->currentText(), theme);
    QCOMPARE(form->cl_fLanguageCombo()->currentText(), QStringLiteral("Türkçe"));
    choose(form->cl_fLanguageCombo(), QStringLiteral("English"));
    click(form->cl_fCloseButton());
    finishAnimation(start->cl_fAnimation());
    flushDeletes();
    QCOMPARE(bannerColour(f.window.get()), QStringLiteral("green"));
    QCOMPARE(plainText(f.window->cl_fWarningLabel()),
             QStringLiteral("The new language and theme take effect the next time the program starts."));
    QVERIFY(fileBytes(path).contains("<Languages selected=\"English\">"));
    cl_oGlobalEnv->cl_vLanguageName = QStringLiteral("Türkçe");
}

void TestWorkspaceFiles::aSettingsChoiceThatCannotBeStoredIsToldSo_data()
{
    QTest::addColumn<QByteArray>("damage"); // written over the file while the program runs; empty: removed
    QTest::addColumn<QString>("reason");
    QTest::newRow("damaged since the start") << QByteArray("<KYBGeneral><Languages selected=") << "bozuk";
    QTest::newRow("emptied since the start") << QByteArray(" ") << "bozuk";
    QTest::newRow("gone since the start") << QByteArray() << "yok";
}

// A language chosen under "Ayarlar" that the general settings file cannot
// take (damaged or removed while the program runs) is told in red as not
// stored, with the file and why; no green note says it takes effect at the
// next start, and the file is left as it was.
void TestWorkspaceFiles::aSettingsChoiceThatCannotBeStoredIsToldSo()
{
    QFETCH(QByteArray, damage);
    QFETCH(QString, reason);
    DataFolderScope scope;
    auto restore = qScopeGuard([] { resetEnvironment(); });
    resetEnvironment();
    _cl_startup::cl_fInstallShippedData();
    resetEnvironment();
    MainWindowFixture f(QSize(1024, 700));
    const QString path = _cl_generalSettings::cl_fPath();
    _cl_frmTaban *start = f.window->cl_fStartPage();
    _cl_settings *form = f.window->cl_fSettingsForm();
    click(startItem(f.window.get(), QStringLiteral("Ayarlar"))->cl_oButon);
    finishAnimation(start->cl_fAnimation());
    flushDeletes();
    QComboBox *languages = form->cl_fLanguageCombo();
    QCOMPARE(languages->currentText(), QStringLiteral("Türkçe"));
    choose(languages, QStringLiteral("English"));
    if (damage.isEmpty())
        QVERIFY(QFile::remove(path));
    else
        QVERIFY(writeBytes(path, damage));
    click(form->cl_fCloseButton());
    finishAnimation(start->cl_fAnimation());
    flushDeletes();
    QVERIFY(f.window->cl_fWarningBanner()->isVisible());
    QCOMPARE(bannerColour(f.window.get()), QStringLiteral("red"));
    QCOMPARE(plainText(f.window->cl_fWarningLabel()),
             QStringLiteral("Genel ayarlar kaydedilemedi: %1 %2").arg(QDir::toNativeSeparators(path), reason));
    QCOMPARE(QFileInfo::exists(path), !damage.isEmpty());
    if (!damage.isEmpty())
        QCOMPARE(fileBytes(path), damage);
    cl_oGlobalEnv->cl_vLanguageName = QStringLiteral("Türkçe");
}

// A first start lays every shipped file into an empty data folder, which
// takes seconds before the main window exists: a small window says what is
// being done and how far it has come, step by step, and goes at the end. A
// start that is done before the delay shows nothing.
void TestWorkspaceFiles::theFirstStartShowsHowFarTheLayingHasCome()
{
    DataFolderScope scope;
    auto restore = qScopeGuard([] { resetEnvironment(); });
    _cl_layingProgress progress;
    progress.cl_vDelayMs = 0; // the first start is slow enough
    struct Seen
    {
        bool shown;
        int value;
        int maximum;
    };
    QList<Seen> steps;
    QString label;
    const ShippedData::Outcome first =
        _cl_startup::cl_fInstallShippedData(QString(), [&](int done, int total) {
            progress.cl_fStep(done, total);
            steps.append({progress.isVisible(), progress.cl_fBar()->value(), progress.cl_fBar()->maximum()});
            if (progress.isVisible())
                label = progress.cl_fLabel()->text();
        });
    progress.cl_fFinish();
    QVERIFY2(first.cl_vFailures.isEmpty(), qPrintable(first.cl_vFailures.join(QLatin1Char('\n'))));
    QVERIFY(first.cl_vCopied > 100);
    QVERIFY(steps.size() >= first.cl_vCopied);
    QVERIFY(std::all_of(steps.cbegin(), steps.cend() - 1, [](const Seen &seen) { return seen.shown; }));
    for (int i = 0; i < steps.size(); ++i) {
        QCOMPARE(steps.at(i).value, i + 1);
        QCOMPARE(steps.at(i).maximum, steps.size());
    }
    QCOMPARE(label, QStringLiteral("Program dosyaları veri klasörüne kuruluyor…"));
    QVERIFY(!progress.isVisible());
    // The label and the bar fit the window at 1024×700.
    QVERIFY(progress.width() <= 1024 && progress.height() <= 700);
    QVERIFY(progress.cl_fLabel()->sizeHint().width() <= progress.cl_fLabel()->width() ||
            progress.cl_fLabel()->wordWrap());

    // The next start finds every file laid, long before the delay.
    _cl_layingProgress quiet;
    quiet.cl_vDelayMs = 600000;
    bool everShown = false;
    const ShippedData::Outcome again = _cl_startup::cl_fInstallShippedData(QString(), [&](int done, int total) {
        quiet.cl_fStep(done, total);
        everShown = everShown || quiet.isVisible();
    });
    quiet.cl_fFinish();
    QCOMPARE(again.cl_vCopied, 0);
    QVERIFY(!everShown);
}

void TestWorkspaceFiles::aStartReadsOnlyWorkspaceFilesThatAreFiles_data()
{
    QTest::addColumn<QString>("name"); // below the data folder
    QTest::addColumn<Hostile>("kind");
    for (const char *name : {"PLCData/kybgnrl1.dat", "PLCData/kybdevices.dat", "PLCData/kybf.dat"}) {
        for (Hostile kind : cl_fHostileKinds())
            QTest::addRow("%s, %s", name, cl_fHostileName(kind)) << QString::fromLatin1(name) << kind;
    }
}

// The files the start reads from the data folder (the general settings, the
// device list, the recent projects) are read only when they are files a
// reader takes. In their place a link to /dev/zero, a named pipe, a folder,
// garbage, an empty file or a file far beyond its kind's bound with a valid
// head ends in a refusal with its reason, at once and without the memory
// growth: first in a child of bounded memory and time (which the test waits
// for), then in the window, which comes up and says why in its banner. A
// general settings file that cannot be read is moved aside whole and the
// shipped one laid in its place, so the next start finds nothing to tell.
void TestWorkspaceFiles::aStartReadsOnlyWorkspaceFilesThatAreFiles()
{
    QFETCH(QString, name);
    QFETCH(Hostile, kind);
    const bool settings = name.endsWith(QLatin1String("kybgnrl1.dat"));
    // The general settings are mended by the start's laying of the shipped
    // data, which a data folder of its own sees whole; the lists are read in
    // the test's own, which loses the hostile file again at the end.
    std::unique_ptr<DataFolderScope> scope(settings ? new DataFolderScope : nullptr);
    const QString path = cl_oGlobalEnv->cl_vAppDataPath + name;
    auto restore = qScopeGuard([&] {
        resetEnvironment();
        if (!settings)
            cl_fLayHostile(Hostile::Empty, path) && QFile::remove(path);
    });
    const bool devices = name.endsWith(QLatin1String("kybdevices.dat"));
    const BoundedFile::Kind fileKind = settings  ? BoundedFile::Kind::GeneralSettings
                                       : devices ? BoundedFile::Kind::DeviceList
                                                 : BoundedFile::Kind::RecentProjects;
    const qint64 large = BoundedFile::cl_fBound(fileKind) * 50;
    // A valid head: the shipped settings' first line, a device list's version
    // and count, a recent list's count.
    QByteArray head = fileBytes(shippedFile(QStringLiteral("PLCData/kybgnrl1.dat"))).left(40);
    if (!settings) {
        QDataStream out(&head, QIODevice::WriteOnly);
        if (devices)
            out << qint32(100) << qint32(1);
        else
            out << qint16(1);
    }
    const auto lay = [&] { return cl_fLayHostile(kind, path, head, large); };
    QVERIFY(lay());

    // The start's readers, before any window: a reader that followed the link
    // would run out of the child's memory, one that waited on the pipe would
    // never end.
    BoundedChild child(
        [&] {
            // A first start into the folder: every shipped file laid.
            const ShippedData::Outcome outcome =
                settings ? _cl_startup::cl_fInstallShippedData() : ShippedData::Outcome();
            QString workPath, settingsReason, deviceReason, recentReason;
            _cl_generalSettings::cl_fRead(_cl_generalSettings::cl_fPath(), &workPath, &settingsReason);
            QMap<QString, _cl_DeviceObject *> map;
            int version = 100;
            _cl_deviceListFile::cl_fRead(_cl_deviceListFile::cl_fPath(), &version, map, &deviceReason);
            _cl_lastprojelist recent;
            recent.cl_vFolder = plcData();
            recent.cl_fListeOku(&recentReason);
            return QStringList{outcome.cl_vRefused.value(name), outcome.cl_vDamaged.join(QLatin1Char(',')),
                               settingsReason, deviceReason, recentReason}
                .join(QLatin1Char('|'))
                .toUtf8();
        },
        256, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    QString reason = refusalText(kind, large, fileKind);
    if (!settings && (kind == Hostile::Empty || kind == Hostile::Garbage))
        reason = kind == Hostile::Empty ? QStringLiteral("dosya boş")
                 : devices              ? QStringLiteral("dosya başı okunamıyor")
                                        : QStringLiteral("%1 kayıttan 0 tanesi okunabildi").arg(0x00ff);
    const bool damaged = settings && (kind == Hostile::Empty || kind == Hostile::Garbage);
    QStringList expected{settings ? reason : QString(), damaged ? name : QString(), QString(),
                         devices ? reason : QString(), !settings && !devices ? reason : QString()};
    QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput), expected.join(QLatin1Char('|')));

    // The same start with its window.
    QVERIFY(lay());
    resetEnvironment();
    const ShippedData::Outcome outcome =
        settings ? _cl_startup::cl_fInstallShippedData() : ShippedData::Outcome();
    QVERIFY2(outcome.cl_vFailures.isEmpty(), qPrintable(outcome.cl_vFailures.join(QLatin1Char('\n'))));
    QString told;
    if (settings) {
        const QString kept = QDir::toNativeSeparators(QDir::cleanPath(outcome.cl_vKeptFolder));
        told = damaged
                   ? QStringLiteral("%1 bozuktu: programınki kuruldu, okunabilen seçimleriniz korundu, bozuk "
                                    "dosya: %2")
                         .arg(QDir::toNativeSeparators(name), kept)
                   : QStringLiteral("%1 okunamadı (%2): programınki kuruldu, okunamayan dosya: %3")
                         .arg(QDir::toNativeSeparators(name), reason, kept);
        // Moved aside whole; the shipped file in its place.
        QVERIFY(stillOfKind(kind, outcome.cl_vKeptFolder + name, large));
        QCOMPARE(fileBytes(path), fileBytes(shippedFile(name)));
    } else {
        told = QStringLiteral("%1 okunamadı: %2 (%3)")
                   .arg(devices ? QStringLiteral("Cihaz listesi") : QStringLiteral("Son projeler listesi"),
                        QDir::toNativeSeparators(path), reason);
    }
    MainWindowFixture f(QSize(1024, 700));
    QVERIFY(f.window->isVisible());
    f.window->cl_fTellShippedData(outcome);
    f.finishBanner();
    QTRY_VERIFY_WITH_TIMEOUT(f.window->cl_fWarningBanner()->isVisible(), 30000);
    QCOMPARE(plainText(f.window->cl_fWarningLabel()), told);
    // A settings file the start mended is a warning; a list lost is an error.
    QCOMPARE(bannerColour(f.window.get()), settings ? QStringLiteral("amber") : QStringLiteral("red"));
    // The banner holds the whole reason at the window's size.
    QVERIFY(f.window->cl_fWarningBanner()->height() <= f.window->height() / 2 + 1);
    if (settings) {
        // The program's own languages and themes are offered all the same.
        QVERIFY(cl_oGlobalEnv->cl_vLanguages.contains(QStringLiteral("English")));
        // The next start finds the shipped file and tells nothing.
        const ShippedData::Outcome again = _cl_startup::cl_fInstallShippedData();
        QVERIFY(again.cl_fMessage().isEmpty());
    }
}

void TestWorkspaceFiles::aShippedFileThatIsNoFileOfOursIsReplacedUnread_data()
{
    QTest::addColumn<QString>("name"); // below the data folder
    QTest::addColumn<Hostile>("kind");
    for (const char *name : {"PLCData/clib_genel.xml", "styles/dark/komutpalet.css"}) {
        for (Hostile kind : cl_fHostileKinds())
            QTest::addRow("%s, %s", name, cl_fHostileName(kind)) << QString::fromLatin1(name) << kind;
    }
}

// Where a shipped file (the command library, a theme's sheet) lies in the
// data folder, a start finds a link to /dev/zero, a named pipe, a folder,
// garbage, an empty file or a file far larger than anything the program
// ships. None is waited on or read whole: in a child of bounded memory and
// time the start lays the shipped file in its place. What is no file to
// read is moved aside whole and named once, with its reason, in the
// window's banner, as the general settings are; garbage and an empty file
// are kept aside as any file of the user's. The theme is in force, and the
// next start finds nothing to tell.
void TestWorkspaceFiles::aShippedFileThatIsNoFileOfOursIsReplacedUnread()
{
    QFETCH(QString, name);
    QFETCH(Hostile, kind);
    DataFolderScope scope;
    auto restore = qScopeGuard([] { resetEnvironment(); });
    const QString path = cl_oGlobalEnv->cl_vAppDataPath + name;
    const QByteArray shipped = fileBytes(shippedFile(name));
    const qint64 large = 300LL * 1024 * 1024;
    const auto lay = [&] { return cl_fLayHostile(kind, path, shipped.left(200), large); };
    QVERIFY(lay());
    BoundedChild child(
        [&] {
            const ShippedData::Outcome outcome = _cl_startup::cl_fInstallShippedData();
            return QStringLiteral("%1|%2|%3|%4")
                .arg(outcome.cl_vFailures.join(QLatin1Char(',')), outcome.cl_vKept.join(QLatin1Char(',')),
                     outcome.cl_vRefused.value(name))
                .arg(fileBytes(path) == shipped)
                .toUtf8();
        },
        256, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    const QString reason = refusalText(kind, large, BoundedFile::Kind::PageAsset);
    QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput),
             QStringLiteral("|%1|%2|1").arg(reason.isEmpty() ? name : QString(), reason));

    // The same start with its window.
    QVERIFY(lay());
    const ShippedData::Outcome outcome = _cl_startup::cl_fInstallShippedData();
    QVERIFY(outcome.cl_vFailures.isEmpty());
    QCOMPARE(fileBytes(path), shipped);
    QVERIFY(stillOfKind(kind, outcome.cl_vKeptFolder + name, large));
    const QString kept = QDir::toNativeSeparators(QDir::cleanPath(outcome.cl_vKeptFolder));
    MainWindowFixture f(QSize(1024, 700));
    f.window->cl_fTellShippedData(outcome);
    f.finishBanner();
    QTRY_VERIFY_WITH_TIMEOUT(f.window->cl_fWarningBanner()->isVisible(), 30000);
    QCOMPARE(plainText(f.window->cl_fWarningLabel()),
             reason.isEmpty()
                 ? QStringLiteral("Veri klasöründe 1 program dosyası bu sürümünkiyle değiştirildi, eskileri: %1")
                       .arg(kept)
                 : QStringLiteral("%1 okunamadı (%2): programınki kuruldu, okunamayan dosya: %3")
                       .arg(QDir::toNativeSeparators(name), reason, kept));
    QCOMPARE(bannerColour(f.window.get()), QStringLiteral("amber"));
    QVERIFY(f.window->cl_fWarningBanner()->height() <= f.window->height() / 2 + 1);
    if (name.startsWith(QLatin1String("styles/"))) {
        // The theme's sheet is the program's, in force.
        _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Tema"));
        QVERIFY(tab);
        QCOMPARE(tab->cl_fEditor()->cl_vPaletteStyle, QString::fromUtf8(shipped));
    }
    // Told once: the next start finds the shipped file and tells nothing.
    QVERIFY(_cl_startup::cl_fInstallShippedData().cl_fMessage().isEmpty());
}

// The user chose English under "Ayarlar". A start finds a shipped file in
// the data folder that is no file to read (the command library made a
// folder): the banner tells it in English, the system's reason and what the
// start did with it too, and says on its face that a click closes it (it
// stays until then); a click on it sends it away.
void TestWorkspaceFiles::aStartFailureSpeaksTheLanguageChosen()
{
    DataFolderScope scope;
    auto restore = qScopeGuard([] {
        resetEnvironment();
        ChosenLanguage::cl_fRemove();
    });
    QVERIFY(_cl_startup::cl_fInstallShippedData().cl_vFailures.isEmpty());
    const QString settings = cl_oGlobalEnv->cl_fGeneralSettingsPath();
    QVERIFY(writeBytes(settings, replaced(fileBytes(settings), "<Languages selected=\"Türkçe\">",
                                          "<Languages selected=\"English\">")));
    const QString name = QStringLiteral("PLCData/clib_genel.xml");
    QVERIFY(cl_fLayHostile(Hostile::Folder, cl_oGlobalEnv->cl_vAppDataPath + name));

    // The start as main() makes it: the language first, then the data laid.
    QVERIFY(_cl_startup::cl_fSpeakChosenLanguage());
    const ShippedData::Outcome outcome = _cl_startup::cl_fInstallShippedData();
    const QString kept = QDir::toNativeSeparators(QDir::cleanPath(outcome.cl_vKeptFolder));
    MainWindowFixture f(QSize(1024, 700));
    f.window->cl_fTellShippedData(outcome);
    f.finishBanner();
    QTRY_VERIFY_WITH_TIMEOUT(f.window->cl_fWarningBanner()->isVisible(), 30000);
    const QString told = plainText(f.window->cl_fWarningLabel());
    QCOMPARE(told,
             QStringLiteral("%1 could not be read (a folder, not a file) and the program's own was put in "
                            "its place; the file that could not be read: %2")
                 .arg(QDir::toNativeSeparators(name), kept));
    QLabel *hint = f.window->cl_fWarningHint();
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("Click to close."));
    QVERIFY(f.window->cl_fWarningBanner()->rect().contains(hint->geometry()));

    // Clicked where it says so.
    QWidget *top = f.window.get();
    const QPoint at = top->mapFromGlobal(hint->mapToGlobal(hint->rect().center()));
    QWidget *hit = top->childAt(at);
    QVERIFY(hit == f.window->cl_fWarningBanner() || f.window->cl_fWarningBanner()->isAncestorOf(hit));
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(top, at));
    f.finishBanner();
    QTRY_VERIFY_WITH_TIMEOUT(!f.window->cl_fWarningBanner()->isVisible(), 30000);
    // A passing message says nothing of a click.
    f.window->cl_fUyar(QStringLiteral("Saved"), 0);
    f.finishBanner();
    QVERIFY(f.window->cl_fWarningBanner()->isVisible());
    QVERIFY(!hint->isVisible());
}

LUMERA_TEST_MAIN(TestWorkspaceFiles)
#include "tst_workspacefiles.moc"
