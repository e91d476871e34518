// The command library reader: page kinds and suite settings, sections,
// commands with their slots and templates, property templates, favourites,
// tag filtering by format version, and damaged or missing files.
#include "core/boundedfile.h"
#include "core/colourcontrast.h"
#include "core/commandindex.h"
#include "core/commandlibraryreader.h"
#include "core/darkfacepicture.h"
#include "core/favouritesink.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/picturecache.h"
#include "core/shippeddata.h"
#include "platform/drawingchild.h"
#include "platform/systemreason.h"
#include "tests/support/boundedchild.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/hostilepictures.h"
#include "tests/support/testenvironment.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

using namespace lumera;
using lumera::test::Hostile;

namespace {

// Records what the palette and the editor's shortcuts would be told.
class RecordingSink : public _cl_favouriteSink
{
public:
    struct Button
    {
        QString key, icon;
        int index;
        QString description, tooltip;
    };
    void cl_fFavouritesCleared() override
    {
        ++cl_vClears;
        cl_vButtons.clear();
        cl_vShortcuts.clear();
    }
    void cl_fFavouriteAdded(const QString &key, const QString &icon, int index, const QString &description,
                            const QString &tooltip) override
    {
        cl_vButtons.append({key, icon, index, description, tooltip});
    }
    void cl_fShortcutAdded(int digit, int index) override { cl_vShortcuts.insert(digit, index); }
    void cl_fFavouritesDone() override { ++cl_vDones; }

    int cl_vClears = 0, cl_vDones = 0;
    QList<Button> cl_vButtons;
    QMap<int, int> cl_vShortcuts;
};

// Far beyond a library's bound; laid as a hole, it costs no disk.
const qint64 kLargeLibrary = BoundedFile::cl_fBound(BoundedFile::Kind::CommandLibrary) + 8 * 1024 * 1024;

struct Project
{
    std::unique_ptr<_cl_operandDataDeger *[]> slotArray { new _cl_operandDataDeger *[cl_vOperandSlotCount] };
    _cl_operandManager manager{slotArray.get()};
};

void writeImage(const QString &path, int w, int h)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(path));
}

QString writeLibrary(const QString &name, const QByteArray &xml)
{
    const QString path = cl_oGlobalEnv->cl_vAppDataPath + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(xml);
    return path;
}

QByteArray fixtureBytes()
{
    QFile file(test::fixturePath("core/clib_fixture.xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCommandLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void settingsPass();
    void settingsWithEmptyLanguageCount();
    void fileRewrittenInPlaceIsReadAgain();
    void languageCountIsBounded_data();
    void languageCountIsBounded();
    void sectionsAndCommands();
    void operandSlots();
    void propertyTemplate();
    void favourites();
    void tagFiltering_data();
    void tagFiltering();
    void truncatedFileKeepsWhatWasRead();
    void missingFile();
    void onlyALibraryFileIsRead_data();
    void onlyALibraryFileIsRead();
    void reloadKeepsEarlierEntriesAlive();
    void shippedLibraryIsValid();
    void picturesAreReadWhenFirstAskedForOncePerRun();
    void aLazyIconIsMeasuredNotReadForItsSize_data();
    void aLazyIconIsMeasuredNotReadForItsSize();
    void onlyAPictureFileIsRead_data();
    void onlyAPictureFileIsRead();
    void aDrawingTheProgramDoesNotShipIsDrawnApart_data();
    void aDrawingTheProgramDoesNotShipIsDrawnApart();
    void onlyTheShippedCopiesAreTheProgramsOwn_data();
    void onlyTheShippedCopiesAreTheProgramsOwn();
    void iconsForDarkButtons_data();
    void iconsForDarkButtons();

private:
    _cl_commandLibrary cl_vLibrary;
    Project cl_vProject;
    RecordingSink cl_vSink;
    QString cl_vFixture;
};

void TestCommandLibrary::initTestCase()
{
    // The cases read what the reader writes to the debug output.
    lumera::test::showDebugOutput();
    cl_vFixture = test::fixturePath("core/clib_fixture.xml");
    QVERIFY2(QFileInfo::exists(cl_vFixture), qPrintable(cl_vFixture));
    const QString data = cl_oGlobalEnv->cl_vAppDataPath + "PLCData/tr/";
    writeImage(data + "commandimages/no.png", 40, 30);
    writeImage(data + "commandicons/no_icon.png", 16, 16);
}

void TestCommandLibrary::init()
{
    cl_oGlobalEnv->cl_vLngIndex = 0;
    cl_vLibrary.cl_vLngPacketCount = 2;
    cl_vLibrary.cl_vOnlineChksumKontrol = true;
    cl_vProject.manager.cl_vEnabledTags.clear();
}

void TestCommandLibrary::settingsPass()
{
    _cl_commandLibraryReader reader(&cl_vLibrary);
    reader.cl_vFilePath = cl_vFixture;
    reader.cl_vLanguageIndex = 1;
    cl_vLibrary.cl_vLngPacketCount = 3; // in force until "SuiteAyar" is read
    QVERIFY(reader.cl_fKomutKutuphanesiAyarOku());
    QCOMPARE(cl_oGlobalEnv->cl_vLngIndex, 1);
    QCOMPARE(cl_vLibrary.cl_vOnlineChksumKontrol, false);
    QCOMPARE(cl_vLibrary.cl_vLngPacketCount, 2);

    const QList<_cl_pageKindGroup> &groups = cl_vLibrary.cl_vAltProgramListesi;
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups.at(0).cl_vName, QStringLiteral("Ladder"));
    QCOMPARE(groups.at(0).cl_vNames, QStringList({"Ladder sayfaları", "Ladder pages", ""})); // read with 3
    QCOMPARE(groups.at(0).cl_vKinds.size(), 2);
    QCOMPARE(groups.at(0).cl_vKinds.at(1).cl_vPageType, 27);
    QCOMPARE(groups.at(0).cl_vKinds.at(1).cl_vTag, QStringLiteral("SUB"));
    QCOMPARE(groups.at(0).cl_vKinds.at(1).cl_vLangName, QStringLiteral("Sub"));
    QCOMPARE(groups.at(1).cl_vNames, QStringList({"Panel ekranları", "Panel screens"})); // read with 2
    QCOMPARE(groups.at(1).cl_vKinds.at(0).cl_vPageType, 32);

    // Another project's library, read later from a file that says
    // otherwise, is its own: this one keeps what it read.
    _cl_commandLibrary other;
    _cl_commandLibraryReader otherReader(&other);
    otherReader.cl_vFilePath = writeLibrary("other.xml", "<L><SuiteAyar onlinechksumkontrol=\"1\" "
                                                         "lngpacketcount=\"1\"/></L>");
    QVERIFY(otherReader.cl_fKomutKutuphanesiAyarOku());
    QCOMPARE(other.cl_vOnlineChksumKontrol, true);
    QCOMPARE(other.cl_vLngPacketCount, 1);
    QCOMPARE(cl_vLibrary.cl_vOnlineChksumKontrol, false);
    QCOMPARE(cl_vLibrary.cl_vLngPacketCount, 2);

    // A second pass starts from an empty list.
    QVERIFY(reader.cl_fKomutKutuphanesiAyarOku());
    QCOMPARE(cl_vLibrary.cl_vAltProgramListesi.size(), 2);
}

void TestCommandLibrary::settingsWithEmptyLanguageCount()
{
    _cl_commandLibraryReader reader(&cl_vLibrary);
    reader.cl_vFilePath = writeLibrary("settings.xml", "<L><SuiteAyar onlinechksumkontrol=\"1\" "
                                                       "lngpacketcount=\"\"/></L>");
    cl_vLibrary.cl_vLngPacketCount = 4;
    cl_vLibrary.cl_vOnlineChksumKontrol = false;
    QVERIFY(reader.cl_fKomutKutuphanesiAyarOku());
    QCOMPARE(cl_vLibrary.cl_vLngPacketCount, 4);
    QCOMPARE(cl_vLibrary.cl_vOnlineChksumKontrol, true);
}

// The file's tags are kept between passes; a file rewritten between two
// passes, even to the same size within the same moment, is read anew.
void TestCommandLibrary::fileRewrittenInPlaceIsReadAgain()
{
    _cl_commandLibraryReader reader(&cl_vLibrary);
    for (const char *flag : {"1", "0", "1"}) {
        reader.cl_vFilePath = writeLibrary("rewritten.xml", QByteArray("<L><SuiteAyar onlinechksumkontrol=\"") +
                                                                flag + "\"/><AltProgram isim=\"Ana\"/></L>");
        cl_vLibrary.cl_vOnlineChksumKontrol = *flag == '0';
        QVERIFY(reader.cl_fKomutKutuphanesiAyarOku());
        QCOMPARE(cl_vLibrary.cl_vOnlineChksumKontrol, *flag == '1');
        QCOMPARE(cl_vLibrary.cl_vAltProgramListesi.size(), 1);
    }
    QFile::remove(reader.cl_vFilePath);
    QVERIFY(!reader.cl_fKomutKutuphanesiAyarOku());
}

void TestCommandLibrary::languageCountIsBounded_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<int>("knownLanguages"); // of the general settings; 0 when none are read
    QTest::addColumn<QString>("expected");
    const auto suite = [](const char *count) {
        return writeLibrary(
            QStringLiteral("count-%1.xml").arg(QLatin1String(count)),
            QByteArray("<L><SuiteAyar onlinechksumkontrol=\"1\" lngpacketcount=\"") + count +
                "\"/><AltProgram isim=\"Ana\" lng1=\"Ana\" lng2=\"Main\" lng3=\"Haupt\"/></L>");
    };
    QTest::newRow("thirty million") << test::fixturePath("core/library-language-count.xml") << 0
                                    << "count 2 names Ana,";
    QTest::newRow("largest int") << suite("2147483647") << 0 << "count 2 names Ana,Main";
    QTest::newRow("one past the known") << suite("3") << 0 << "count 2 names Ana,Main";
    QTest::newRow("negative") << suite("-1") << 0 << "count 2 names Ana,Main";
    QTest::newRow("zero") << suite("0") << 0 << "count 2 names Ana,Main";
    QTest::newRow("one") << suite("1") << 0 << "count 1 names Ana";
    QTest::newRow("three known") << suite("3") << 3 << "count 3 names Ana,Main,Haupt";
    QTest::newRow("beyond three known") << suite("4") << 3 << "count 2 names Ana,Main";
}

// The language count sizes every per-language series read after it: only a
// count of languages the program knows is taken, anything else is refused
// and the count in force stays. The reader runs in a child with a bounded
// address space, so a count that would still be taken cannot take the
// machine's memory.
void TestCommandLibrary::languageCountIsBounded()
{
    QFETCH(QString, library);
    QFETCH(int, knownLanguages);
    QFETCH(QString, expected);
    QVERIFY(!library.isEmpty());
    const test::BoundedChildResult result = test::cl_fRunBounded([&] {
        for (int i = 0; i < knownLanguages; ++i)
            cl_oGlobalEnv->cl_vLanguages.insert(QStringLiteral("Dil %1").arg(i), _cl_languageRecord());
        _cl_commandLibraryReader reader(&cl_vLibrary);
        reader.cl_vFilePath = library;
        if (!reader.cl_fKomutKutuphanesiAyarOku() || cl_vLibrary.cl_vAltProgramListesi.size() != 1)
            return QByteArray("not read");
        return QStringLiteral("count %1 names %2")
            .arg(cl_vLibrary.cl_vLngPacketCount)
            .arg(cl_vLibrary.cl_vAltProgramListesi.first().cl_vNames.join(QLatin1Char(',')))
            .toUtf8();
    });
    QVERIFY2(result.cl_vFinished, qPrintable(result.cl_fHowItEnded()));
    QCOMPARE(QString::fromUtf8(result.cl_vOutput), expected);
}

void TestCommandLibrary::sectionsAndCommands()
{
    _cl_commandLibraryReader reader(&cl_vLibrary);
    reader.cl_vFilePath = cl_vFixture;
    QVERIFY(reader.cl_fKomutKutuphanesiOku(&cl_vProject.manager, 13, &cl_vSink));

    const QList<_cl_commandSection> &sections = cl_vLibrary.cl_vBolumListesi;
    QCOMPARE(sections.size(), 3);
    QCOMPARE(sections.at(0).cl_vName, QStringLiteral("Kontaklar"));
    QCOMPARE(sections.at(0).cl_vVisibleText, QStringLiteral("1"));
    QCOMPARE(sections.at(0).cl_vPictureText, QStringLiteral("kontak.png"));
    QCOMPARE(sections.at(1).cl_vIndexText, QStringLiteral("1"));
    QCOMPARE(sections.at(2).cl_vKindText, QStringLiteral("RLQ"));
    QCOMPARE(sections.at(1).cl_vNames, QStringList({"Zamanlayıcılar", "Timers"}));

    QCOMPARE(cl_vLibrary.cl_vKomutMap.keys(),
             QList<int>({0, 1, 50, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 157}));
    // Two entries with index 0: the map holds the later one.
    QCOMPARE(cl_vLibrary.cl_fEntry(0)->cl_vName, QStringLiteral("NO2"));
    QCOMPARE(cl_vProject.manager.cl_vFamilyMap.value("kontak"), QList<int>({0, 1}));
    QCOMPARE(cl_vProject.manager.cl_vFamilyMap.value("kontrol"), QList<int>({50}));
    QVERIFY(!cl_vProject.manager.cl_vFamilyMap.contains(""));

    const _cl_commandDef *nc = cl_vLibrary.cl_fEntry(1);
    QVERIFY(nc->cl_vNoOutput);
    QCOMPARE(nc->cl_vOutputPoint, QPointF(0, 7));
    QCOMPARE(nc->cl_vInputPoint, QPointF(0, 25));
    QVERIFY(!nc->cl_fPicture());
    QCOMPARE(nc->cl_vPictureWidth, 2);
    QCOMPARE(nc->cl_vPictureHeight, 2);
    QCOMPARE(nc->cl_vOrderNo, 0);
    QCOMPARE(nc->cl_vHasFunctionCode, 0);
    // What follows a command is fed by its output only where the entry says so.
    QVERIFY(!nc->cl_vPassesOutput);
    QVERIFY(cl_vLibrary.cl_fEntry(50)->cl_vPassesOutput);
    QCOMPARE(nc->cl_fNameText(), QStringLiteral("Normalde kapalı"));
    cl_oGlobalEnv->cl_vLngIndex = 1;
    QCOMPARE(nc->cl_fNameText(), QStringLiteral("Normally closed"));
    cl_oGlobalEnv->cl_vLngIndex = 5; // beyond the series
    QCOMPARE(nc->cl_fNameText(), QString());
}

void TestCommandLibrary::operandSlots()
{
    _cl_commandLibraryReader reader(&cl_vLibrary);
    reader.cl_vFilePath = cl_vFixture;
    QVERIFY(reader.cl_fKomutKutuphanesiOku(&cl_vProject.manager, 13, &cl_vSink));
    // The map holds the later entry of index 0; read the first one alone.
    for (const _cl_commandDef *entry : qAsConst(cl_vLibrary.cl_vKomutMap))
        QVERIFY(entry->cl_vName != QLatin1String("NO"));
    const QByteArray xml = fixtureBytes();
    const int end = xml.indexOf("<Komut indexno=\"1\"");
    _cl_commandLibrary single;
    _cl_commandLibraryReader singleReader(&single);
    singleReader.cl_vFilePath = writeLibrary("single.xml", xml.left(end) + "</KomutKutuphanesi>");
    QVERIFY(singleReader.cl_fKomutKutuphanesiOku(nullptr, 13, nullptr));
    const _cl_commandDef *no = single.cl_fEntry(0);
    QVERIFY(no);
    QCOMPARE(no->cl_vName, QStringLiteral("NO"));
    QCOMPARE(no->cl_vTip, 1);
    QCOMPARE(no->cl_vOperandCount, 2);
    QCOMPARE(no->cl_vPictureYOffset, 2.5);
    QCOMPARE(no->cl_vHeaderFile, QStringLiteral("kontak.h"));
    QCOMPARE(no->cl_vShortName, QStringLiteral("no"));
    QCOMPARE(no->cl_vShortNames, QStringList({"na", "no"}));
    QCOMPARE(no->cl_vOrderNo, 3);
    QCOMPARE(no->cl_vInputPoint, QPointF(0, 25.5));
    QCOMPARE(no->cl_vOutputPoint, QPointF(90, 25.5));
    QVERIFY(!no->cl_vNoOutput);
    QCOMPARE(no->cl_vToolHint, QStringLiteral("tool"));
    QCOMPARE(no->cl_vButtonHint, QStringLiteral("button"));
    QCOMPARE(no->cl_fHintText(), QStringLiteral("Açık kontak"));
    QCOMPARE(no->cl_vCode, QStringLiteral("if((Par0))"));
    QCOMPARE(no->cl_vCodeWork, QStringLiteral("work"));
    QCOMPARE(no->cl_vFnCode, QStringLiteral("void f(void);"));
    QCOMPARE(no->cl_vLadderSonu, QStringLiteral("end"));
    QCOMPARE(no->cl_vHasFunctionCode, 1);
    // Not the program's own pictures: read beside the window, there once
    // they have come.
    QTRY_VERIFY(no->cl_fPicture());
    QCOMPARE(no->cl_vPictureWidth, 42);
    QCOMPARE(no->cl_vPictureHeight, 32);
    QTRY_VERIFY(no->cl_fIcon());
    QCOMPARE(no->cl_vIconPath, cl_oGlobalEnv->cl_vAppDataPath + "PLCData/tr/commandicons/no_icon.png");

    QCOMPARE(no->cl_vOperandDefs.size(), 2); // the third "Operand" has no slot
    const _cl_commandOperandDef &first = no->cl_vOperandDefs.at(0);
    QVERIFY(first.cl_vVisible);
    QCOMPARE(first.cl_vDisplayName, QStringLiteral("Giriş ü"));
    QCOMPARE(first.cl_vKind, quint8(1)); // 257: only the low byte
    QCOMPARE(first.cl_vIOKind, quint8(2));
    QCOMPARE(first.cl_vX, 10.5);
    QCOMPARE(first.cl_vY, -4.0);
    QCOMPARE(first.cl_vDirection, 1);
    QVERIFY(!first.cl_vShownInTables);
    QCOMPARE(first.cl_vPowerOnValue, QStringLiteral("0"));
    QVERIFY(first.cl_vFlashWrite);
    QVERIFY(first.cl_vReadOnly);
    QVERIFY(first.cl_vNoPowerOnReset);
    QCOMPARE(first.cl_vItemNames, QStringList({"a", "b"}));
    QCOMPARE(first.cl_vItemValues, QStringList({"1", "2"}));
    QCOMPARE(first.cl_vItemTexts.value(1), QStringList({"iki", "two"}));
    QCOMPARE(first.cl_fCaption(), QStringLiteral("Operand"));

    // Absent attributes: not visible, shown in tables, IO kind 0; no items left over.
    const _cl_commandOperandDef &second = no->cl_vOperandDefs.at(1);
    QVERIFY(!second.cl_vVisible);
    QVERIFY(second.cl_vShownInTables);
    QCOMPARE(second.cl_vIOKind, quint8(0));
    QVERIFY(!second.cl_vFlashWrite);
    QVERIFY(second.cl_vItemNames.isEmpty());
    QVERIFY(second.cl_vItemTexts.isEmpty());
    QCOMPARE(second.cl_vX, 3.0);
    QCOMPARE(second.cl_vNames, QStringList({"İkinci", "Second"}));
}

void TestCommandLibrary::propertyTemplate()
{
    cl_oGlobalEnv->cl_vLngIndex = 1;
    _cl_commandLibraryReader reader(&cl_vLibrary);
    reader.cl_vFilePath = cl_vFixture;
    QVERIFY(reader.cl_fKomutKutuphanesiOku(&cl_vProject.manager, 13, &cl_vSink));
    const _cl_commandDef *panel = cl_vLibrary.cl_fEntry(157);
    QCOMPARE(panel->cl_vKomutTipi, QStringLiteral("RLQ"));
    QCOMPARE(panel->cl_vMainShape, 22);
    QCOMPARE(panel->cl_vAspectLock, 1);
    QVERIFY(panel->cl_vPropertyTemplate);
    const auto &map = panel->cl_vPropertyTemplate->cl_vPropertyMap;
    QCOMPARE(map.keys(), QStringList({"Boyut_boy", "Boyut_en", "Genel_Ad", "Genel_Gizli", "Yazi_Hiza"}));
    const _cl_objeProperty *name = map.value("Genel_Ad");
    QCOMPARE(name->cl_vRawValue, QStringLiteral("Text_x")); // default of the second language
    QCOMPARE(name->cl_vShortName, QStringLiteral("Ad"));
    QCOMPARE(name->cl_vGroupHeading, QStringLiteral("Genel"));
    QCOMPARE(name->cl_vTooltip, QStringLiteral("Nesne adı"));
    QCOMPARE(name->cl_vHiddenText, QString());
    QCOMPARE(name->cl_fLangTextA(), QStringLiteral("Hint"));
    QCOMPARE(name->cl_fLangTextB(), QStringLiteral("Caption"));
    QCOMPARE(name->cl_fLangTextC(), QStringLiteral("Name"));
    QCOMPARE(map.value("Boyut_en")->cl_vHiddenText, QStringLiteral("2"));
    QCOMPARE(map.value("Genel_Gizli")->cl_vHiddenText, QStringLiteral("1"));
    const _cl_objeProperty *combo = map.value("Yazi_Hiza");
    QCOMPARE(combo->cl_vMinVersion, 3);
    QCOMPARE(combo->cl_vKind, int(_cl_objeProperty::KindCombo));
    QCOMPARE(combo->cl_vItemNames, QStringList({"sol", "sag"}));
    QCOMPARE(combo->cl_vItemValues, QStringList({"0", "1"}));
    QCOMPARE(combo->cl_vItemTexts.value(1), QStringList({"Sağ", "Right"}));
    QCOMPARE(combo->cl_vItemCodes.value(1), QStringList({"1", "1"}));
    QCOMPARE(combo->cl_fComboItems(), QStringList({"Sol", "Left"}));

    // A placed object clones the template and gets a fresh name.
    _cl_ObjeProperties bag;
    bag.cl_fCreateFromDefinition(map);
    QVERIFY(bag.cl_fGetValue("Genel_Ad").startsWith("Text"));
    QVERIFY(!bag.cl_fGetValue("Genel_Ad").endsWith("_x"));
    QCOMPARE(bag.cl_fSize(), QSizeF(40, 20));
    QCOMPARE(bag.cl_fComboIndex("Yazi_Hiza"), 0);
}

void TestCommandLibrary::favourites()
{
    _cl_commandLibraryReader reader(&cl_vLibrary);
    reader.cl_vFilePath = cl_vFixture;
    QVERIFY(reader.cl_fKomutKutuphanesiOku(&cl_vProject.manager, 13, &cl_vSink));
    QCOMPARE(cl_vSink.cl_vDones, cl_vSink.cl_vClears);
    QCOMPARE(cl_vSink.cl_vButtons.size(), 10);
    for (int i = 0; i < 9; ++i) {
        const RecordingSink::Button &button = cl_vSink.cl_vButtons.at(i);
        QCOMPARE(button.key, QString("FAV%1").arg(i + 1));
        QCOMPARE(button.index, 100 + i);
        QCOMPARE(button.description, QString(" <%1> İpucu %1").arg(i + 1));
        QCOMPARE(button.tooltip, QString("Sık %1").arg(i + 1));
        QCOMPARE(button.icon, cl_oGlobalEnv->cl_vAppDataPath + "PLCData/tr/commandicons/fav.png");
        QCOMPARE(cl_vSink.cl_vShortcuts.value(i + 1), 100 + i);
    }
    // The tenth favourite: no prefix and no key.
    QCOMPARE(cl_vSink.cl_vButtons.at(9).description, QStringLiteral("İpucu 10"));
    QCOMPARE(cl_vSink.cl_vShortcuts.size(), 9);
    QVERIFY(!cl_vSink.cl_vShortcuts.values().contains(109));

    // A second load replaces the favourites of the first.
    QVERIFY(reader.cl_fKomutKutuphanesiOku(&cl_vProject.manager, 13, &cl_vSink));
    QCOMPARE(cl_vSink.cl_vButtons.size(), 10);
    QCOMPARE(cl_vSink.cl_vShortcuts.value(1), 100);
}

void TestCommandLibrary::tagFiltering_data()
{
    QTest::addColumn<int>("formatVersion");
    QTest::addColumn<QStringList>("enabledTags");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("old format, tag missing") << 5 << QStringList{"OTHER"} << false;
    QTest::newRow("old format, tag supported") << 5 << QStringList{"PIDGRUP"} << true;
    QTest::newRow("format 6 loads everything") << 6 << QStringList{} << true;
}

void TestCommandLibrary::tagFiltering()
{
    QFETCH(int, formatVersion);
    QFETCH(QStringList, enabledTags);
    QFETCH(bool, loaded);
    cl_vProject.manager.cl_vEnabledTags = enabledTags;
    _cl_commandLibraryReader reader(&cl_vLibrary);
    reader.cl_vFilePath = cl_vFixture;
    QVERIFY(reader.cl_fKomutKutuphanesiOku(&cl_vProject.manager, formatVersion, &cl_vSink));
    QCOMPARE(cl_vLibrary.cl_vKomutMap.contains(50), loaded);
    QCOMPARE(cl_vProject.manager.cl_vFamilyMap.contains("kontrol"), loaded);
    QVERIFY(cl_vLibrary.cl_vKomutMap.contains(1)); // untagged entries always load
}

void TestCommandLibrary::truncatedFileKeepsWhatWasRead()
{
    const QByteArray xml = fixtureBytes();
    const int cut = xml.indexOf("<Komut indexno=\"50\"") + 30; // inside that element's start tag
    _cl_commandLibraryReader reader(&cl_vLibrary);
    reader.cl_vFilePath = writeLibrary("truncated.xml", xml.left(cut));
    QVERIFY(reader.cl_fKomutKutuphanesiOku(&cl_vProject.manager, 13, &cl_vSink));
    QCOMPARE(cl_vLibrary.cl_vKomutMap.keys(), QList<int>({0, 1}));
    QCOMPARE(cl_vLibrary.cl_vBolumListesi.size(), 3);
    QVERIFY(cl_vSink.cl_vButtons.isEmpty());
    QCOMPARE(cl_vSink.cl_vDones, cl_vSink.cl_vClears);

    // A malformed element stops the pass in the same way.
    QByteArray broken = xml;
    broken.replace("<Komut indexno=\"50\"", "<Komut indexno=\"50\" <<");
    reader.cl_vFilePath = writeLibrary("broken.xml", broken);
    QVERIFY(reader.cl_fKomutKutuphanesiOku(&cl_vProject.manager, 13, &cl_vSink));
    QCOMPARE(cl_vLibrary.cl_vKomutMap.keys(), QList<int>({0, 1}));
}

void TestCommandLibrary::missingFile()
{
    _cl_commandLibraryReader reader(&cl_vLibrary);
    reader.cl_vFilePath = cl_vFixture;
    QVERIFY(reader.cl_fKomutKutuphanesiOku(&cl_vProject.manager, 13, &cl_vSink));
    QVERIFY(reader.cl_fKomutKutuphanesiAyarOku());
    reader.cl_vFilePath = cl_oGlobalEnv->cl_vAppDataPath + "no-such-library.xml";
    QTest::ignoreMessage(QtDebugMsg, "dosya yok");
    QVERIFY(!reader.cl_fKomutKutuphanesiOku(&cl_vProject.manager, 13, &cl_vSink));
    QVERIFY(cl_vLibrary.cl_vKomutMap.isEmpty());
    QVERIFY(cl_vLibrary.cl_vBolumListesi.isEmpty());
    QVERIFY(cl_vProject.manager.cl_vFamilyMap.isEmpty());
    QVERIFY(cl_vSink.cl_vButtons.isEmpty());
    QTest::ignoreMessage(QtDebugMsg, "dosya yok");
    QVERIFY(!reader.cl_fKomutKutuphanesiAyarOku());
    QVERIFY(cl_vLibrary.cl_vAltProgramListesi.isEmpty());
}

void TestCommandLibrary::onlyALibraryFileIsRead_data()
{
    QTest::addColumn<Hostile>("kind");
    QTest::addColumn<QString>("reason");
    const QString notAFile = QStringLiteral("bir dosya değil: bir aygıt, boru ya da soket");
    const QString noTags = QStringLiteral("komut kütüphanesi değil: okunabilen bir öğesi yok");
    QTest::newRow(test::cl_fHostileName(Hostile::DeviceLink)) << Hostile::DeviceLink << notAFile;
    QTest::newRow(test::cl_fHostileName(Hostile::Pipe)) << Hostile::Pipe << notAFile;
    QTest::newRow(test::cl_fHostileName(Hostile::Folder)) << Hostile::Folder << "bir klasör, dosya değil";
    QTest::newRow(test::cl_fHostileName(Hostile::Garbage)) << Hostile::Garbage << noTags;
    QTest::newRow(test::cl_fHostileName(Hostile::Empty)) << Hostile::Empty << noTags;
    QTest::newRow(test::cl_fHostileName(Hostile::Large))
        << Hostile::Large
        << QStringLiteral("çok büyük: %1, bu tür bir dosya en çok %2 olur")
               .arg(BoundedFile::cl_fSizeText(kLargeLibrary),
                    BoundedFile::cl_fSizeText(BoundedFile::cl_fBound(BoundedFile::Kind::CommandLibrary)));
}

// A library the data folder holds in a link (the user's choice of library,
// which the start leaves alone) is read only when it is a library file
// within its bound: both passes refuse anything else with the reason, read
// nothing and leave the library empty, in a child of bounded memory and
// time the test waits for.
void TestCommandLibrary::onlyALibraryFileIsRead()
{
    QFETCH(Hostile, kind);
    QFETCH(QString, reason);
    const QString path = cl_oGlobalEnv->cl_vAppDataPath + "PLCData/linked/clib_genel.xml";
    QVERIFY(test::cl_fLayHostile(kind, path, fixtureBytes().left(4096), kLargeLibrary));
    test::BoundedChild child(
        [&] {
            _cl_commandLibrary library;
            _cl_commandLibraryReader reader(&library);
            reader.cl_vFilePath = path;
            const bool settings = reader.cl_fKomutKutuphanesiAyarOku();
            const QString settingsReason = reader.cl_vReadError;
            const bool commands = reader.cl_fKomutKutuphanesiOku(&cl_vProject.manager, 13, nullptr);
            return QStringLiteral("%1 %2 %3|%4|%5")
                .arg(settings)
                .arg(commands)
                .arg(library.cl_vKomutMap.size() + library.cl_vAltProgramListesi.size())
                .arg(settingsReason, reader.cl_vReadError)
                .toUtf8();
        },
        256, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput), QStringLiteral("0 0 0|%1|%1").arg(reason));
}

void TestCommandLibrary::reloadKeepsEarlierEntriesAlive()
{
    _cl_commandLibraryReader reader(&cl_vLibrary);
    reader.cl_vFilePath = cl_vFixture;
    QVERIFY(reader.cl_fKomutKutuphanesiOku(&cl_vProject.manager, 13, nullptr));
    const _cl_commandDef *held = cl_vLibrary.cl_fEntry(157); // as a page object would hold it
    QVERIFY(reader.cl_fKomutKutuphanesiOku(&cl_vProject.manager, 13, nullptr));
    QVERIFY(cl_vLibrary.cl_fEntry(157) != held);
    QCOMPARE(held->cl_vName, QStringLiteral("PanelYazi")); // still readable
    QCOMPARE(held->cl_vPropertyTemplate->cl_vPropertyMap.size(), 5);
}

void TestCommandLibrary::shippedLibraryIsValid()
{
    const QString shipped = QCoreApplication::applicationDirPath() + "/PLCData/clib_genel.xml";
    QVERIFY2(QFileInfo::exists(shipped), qPrintable(shipped));
    QFile file(shipped);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    _cl_commandLibrary library;
    _cl_commandLibraryReader reader(&library);
    reader.cl_vFilePath = shipped;
    QVERIFY(reader.cl_fKomutKutuphanesiAyarOku());
    QVERIFY(reader.cl_fKomutKutuphanesiOku(&cl_vProject.manager, 13, nullptr));
    QVERIFY(!library.cl_vAltProgramListesi.isEmpty());
    QVERIFY(!library.cl_vKomutMap.isEmpty());

    // Every index the program gives a meaning of its own is there, the
    // commands with the choice slot the program fills, the templates with
    // their property bags.
    for (int index : {cl_cCallCommand, cl_cCallWithParametersCommand, cl_cScreenCommand, cl_cPidCommand,
                      cl_cMessageCommand}) {
        const _cl_commandDef *entry = library.cl_vKomutMap.value(index);
        QVERIFY2(entry && !entry->cl_vOperandDefs.isEmpty(), qPrintable(QString::number(index)));
    }
    for (int index : {cl_cPanelVariableCommand, cl_cPanelValueEntryCommand, cl_cPanelScreenTemplate,
                      cl_cWebPageTemplate}) {
        const _cl_commandDef *entry = library.cl_vKomutMap.value(index);
        QVERIFY2(entry && entry->cl_vPropertyTemplate, qPrintable(QString::number(index)));
    }
}

// Reading the library reads no picture: each is read the first time it is
// asked for, and a file is read once in a run however many libraries (one
// per open project) name it; a file changed since is read again.
void TestCommandLibrary::picturesAreReadWhenFirstAskedForOncePerRun()
{
    const QString picture = cl_oGlobalEnv->cl_vAppDataPath + "PLCData/tr/commandimages/no.png";
    _cl_pictureCache::cl_fClear();
    const QByteArray xml = fixtureBytes();
    const QString single =
        writeLibrary("single.xml", xml.left(xml.indexOf("<Komut indexno=\"1\"")) + "</KomutKutuphanesi>");
    const auto read = [&](_cl_commandLibrary &library) {
        _cl_commandLibraryReader reader(&library);
        reader.cl_vFilePath = single;
        return reader.cl_fKomutKutuphanesiOku(nullptr, 13, nullptr) ? library.cl_fEntry(0) : nullptr;
    };

    _cl_commandLibrary first;
    const _cl_commandDef *no = read(first);
    QVERIFY(no);
    QCOMPARE(QSize(no->cl_vPictureWidth, no->cl_vPictureHeight), QSize(42, 32));
    QCOMPARE(_cl_pictureCache::cl_fDecodeCount(), 0);
    // Not the program's own pictures: read beside the window, there once
    // they have come.
    QTRY_VERIFY(no->cl_fPicture());
    QCOMPARE(no->cl_fPicture()->size(), QSize(40, 30));
    QCOMPARE(_cl_pictureCache::cl_fDecodeCount(), 1);
    QTRY_VERIFY(no->cl_fIcon());
    QCOMPARE(_cl_pictureCache::cl_fDecodeCount(), 2);
    // An icon for a button reads nothing until it is drawn.
    const QIcon icon = no->cl_fLazyIcon();
    QVERIFY(!icon.isNull());
    QTRY_COMPARE(icon.pixmap(16, 16).size(), QSize(16, 16));

    _cl_commandLibrary second;
    const _cl_commandDef *again = read(second);
    QVERIFY(again && again != no);
    QVERIFY(again->cl_fPicture() && again->cl_fIcon());
    QCOMPARE(again->cl_fPicture()->cacheKey(), no->cl_fPicture()->cacheKey());
    QCOMPARE(_cl_pictureCache::cl_fDecodeCount(), 2);

    // The picture drawn anew, larger.
    writeImage(picture, 50, 30);
    _cl_commandLibrary third;
    const _cl_commandDef *changed = read(third);
    QVERIFY(changed);
    QCOMPARE(QSize(changed->cl_vPictureWidth, changed->cl_vPictureHeight), QSize(52, 32));
    QTRY_VERIFY(changed->cl_fPicture());
    QCOMPARE(changed->cl_fPicture()->size(), QSize(50, 30));
    QCOMPARE(_cl_pictureCache::cl_fDecodeCount(), 3);
    writeImage(picture, 40, 30);
}

void TestCommandLibrary::aLazyIconIsMeasuredNotReadForItsSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("own");
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<bool>("darkFaces");
    QTest::newRow("drawing, asked smaller") << "wide.svg" << QSize(48, 32) << QSize(16, 16) << false;
    QTest::newRow("drawing, asked larger") << "wide.svg" << QSize(48, 32) << QSize(100, 100) << false;
    QTest::newRow("drawing, asked flatter") << "tall.svg" << QSize(20, 60) << QSize(40, 10) << false;
    QTest::newRow("drawing, dark faces") << "wide.svg" << QSize(48, 32) << QSize(24, 24) << true;
    QTest::newRow("bitmap, asked smaller") << "wide.png" << QSize(40, 30) << QSize(16, 16) << false;
    QTest::newRow("bitmap, asked one side") << "wide.png" << QSize(40, 30) << QSize(50, 20) << true;
}

// A layout asks the size of every button's icon, shown or not: it is
// measured and the picture left unread until the icon is drawn, and the size
// is the one an icon of the read picture gives.
void TestCommandLibrary::aLazyIconIsMeasuredNotReadForItsSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, own);
    QFETCH(QSize, asked);
    QFETCH(bool, darkFaces);
    const QString file = cl_oGlobalEnv->cl_vAppDataPath + "lazy/" + name;
    if (name.endsWith(".svg")) {
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                                 "<rect x=\"2\" y=\"2\" width=\"%3\" height=\"%4\" fill=\"#204080\"/></svg>")
                      .arg(own.width())
                      .arg(own.height())
                      .arg(own.width() - 4)
                      .arg(own.height() - 4)
                      .toUtf8());
    } else {
        writeImage(file, own.width(), own.height());
    }
    _cl_pictureCache::cl_fClear();
    _cl_pictureCache::cl_fSetIconsForDarkFaces(darkFaces);
    const QIcon icon = _cl_pictureCache::cl_fLazyIcon(file);
    _cl_pictureCache::cl_fSetIconsForDarkFaces(false);
    const QSize measured = icon.actualSize(asked);
    QCOMPARE(_cl_pictureCache::cl_fDecodeCount(), 0);

    // Not the program's own picture: read beside the window, drawn once it
    // has come.
    QTRY_VERIFY(!icon.pixmap(asked).isNull());
    const QPixmap drawn = icon.pixmap(asked);
    QCOMPARE(_cl_pictureCache::cl_fDecodeCount(), 1);
    QCOMPARE(measured, QIcon(_cl_pictureCache::cl_fPixmap(file)).actualSize(asked));
    QCOMPARE(drawn.size(), measured);
    QCOMPARE(icon.actualSize(asked), measured);
}

void TestCommandLibrary::onlyAPictureFileIsRead_data()
{
    QTest::addColumn<Hostile>("kind");
    for (Hostile kind : test::cl_fHostileKinds())
        QTest::newRow(test::cl_fHostileName(kind)) << kind;
}

// A picture a library or a page names is read only from a regular file
// within a picture's bound: anything else gives no picture and its reason,
// in a child of bounded memory and time the test waits for.
void TestCommandLibrary::onlyAPictureFileIsRead()
{
    QFETCH(Hostile, kind);
    const QString path = cl_oGlobalEnv->cl_vAppDataPath + "PLCData/linked/resim.png";
    const qint64 large = BoundedFile::cl_fBound(BoundedFile::Kind::Picture) + 8 * 1024 * 1024;
    QByteArray head;
    {
        QBuffer buffer(&head);
        buffer.open(QIODevice::WriteOnly);
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(&buffer, "PNG"));
    }
    QVERIFY(test::cl_fLayHostile(kind, path, head, large));
    _cl_pictureCache::cl_fClear();
    test::BoundedChild child(
        [&] {
            QString reason;
            const QImage image = _cl_pictureCache::cl_fReadImage(path, &reason);
            return QStringLiteral("%1 %2 %3|%4")
                .arg(image.isNull())
                .arg(_cl_pictureCache::cl_fPixmap(path).isNull())
                .arg(_cl_pictureCache::cl_fSize(path).isValid())
                .arg(reason)
                .toUtf8();
        },
        256, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    const QString output = QString::fromUtf8(child.cl_fResult().cl_vOutput);
    switch (kind) {
    case Hostile::DeviceLink:
    case Hostile::Pipe:
        QCOMPARE(output, QStringLiteral("1 1 0|bir dosya değil: bir aygıt, boru ya da soket"));
        break;
    case Hostile::Folder:
        QCOMPARE(output, QStringLiteral("1 1 0|bir klasör, dosya değil"));
        break;
    case Hostile::Large:
        QCOMPARE(output,
                 QStringLiteral("1 1 0|çok büyük: %1, bu tür bir dosya en çok %2 olur")
                     .arg(BoundedFile::cl_fSizeText(large),
                          BoundedFile::cl_fSizeText(BoundedFile::cl_fBound(BoundedFile::Kind::Picture))));
        break;
    case Hostile::Garbage:
        QCOMPARE(output, QStringLiteral("1 1 0|bir resim olarak okunamadı"));
        break;
    case Hostile::Empty:
        QCOMPARE(output, QStringLiteral("1 1 0|dosya boş"));
        break;
    }
}

void TestCommandLibrary::aDrawingTheProgramDoesNotShipIsDrawnApart_data()
{
    QTest::addColumn<QString>("laid");    // what lies at the command picture's place
    QTest::addColumn<QString>("program"); // the drawing program: "" the real one, "missing", "unreadable"
    QTest::addColumn<QString>("reason");  // empty: drawn
    const QString notStarted = QStringLiteral("çizilemedi: çizen program başlatılamadı: %1 (%2)");
    QTest::newRow("the program's own") << "own"
                                       << "missing" << QString();
    QTest::newRow("an edited copy of it")
        << "edited"
        << "missing" << notStarted.arg(QStringLiteral("/yok/lumera-drawing"), SystemReason::cl_fText(ENOENT));
    QTest::newRow("an edited copy, the drawing program unreadable")
        << "edited"
        << "unreadable" << notStarted.arg(QStringLiteral("@PROGRAM@"), SystemReason::cl_fText(EACCES));
    QTest::newRow("an edited copy, drawn apart") << "edited" << QString() << QString();
    QTest::newRow("a polygon of 20000 points crossing itself")
        << "polygon" << QString() << test::cl_fTooLongToDraw();
}

// A command picture of the data folder is drawn in the program only where
// its bytes are those the program ships beside it; any other drawing at its
// place (a copy the user edited, one laid there by anything) is drawn by the
// drawing program beside the window, within its bounds of time and memory,
// as any drawing from outside. Without a drawing program to start (none
// there, or one that cannot be run) only the program's own is drawn, and
// the others are refused with the system's reason. In a child of bounded
// memory and time.
void TestCommandLibrary::aDrawingTheProgramDoesNotShipIsDrawnApart()
{
    QFETCH(QString, laid);
    QFETCH(QString, program);
    QFETCH(QString, reason);
    const QString relative = QStringLiteral("PLCData/tr/commandimages/no.svg");
    const QString path = cl_oGlobalEnv->cl_vAppDataPath + relative;
    QFile own(QCoreApplication::applicationDirPath() + QLatin1Char('/') + relative);
    QVERIFY(own.open(QIODevice::ReadOnly));
    const QByteArray shipped = own.readAll();
    auto back = qScopeGuard([&] {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(shipped);
    });
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray bytes = laid == QLatin1String("own") ? shipped
                             : laid == QLatin1String("edited")
                                 ? shipped + "<!-- düzenlendi -->\n"
                                 : test::cl_fSelfCrossingPolygon(20000, 500, Qt::red);
    QVERIFY(file.write(bytes) == bytes.size());
    file.close();
    // A drawing program the user may not run: a file without the right.
    QTemporaryDir folder;
    const QString unreadable = folder.filePath(QStringLiteral("lumera-drawing"));
    {
        QFile drawingProgram(unreadable);
        QVERIFY(drawingProgram.open(QIODevice::WriteOnly));
        drawingProgram.write("#!/bin/sh\n");
    }
    QVERIFY(QFile::setPermissions(unreadable, QFileDevice::Permissions()));
    reason.replace(QStringLiteral("@PROGRAM@"), unreadable);
    _cl_pictureCache::cl_fClear();
    test::BoundedChild child(
        [&] {
            if (program == QLatin1String("missing"))
                DrawingChild::cl_fSetProgram(QStringLiteral("/yok/lumera-drawing"));
            else if (program == QLatin1String("unreadable"))
                DrawingChild::cl_fSetProgram(unreadable);
            QString why;
            QPixmap picture;
            bool pending = true;
            // Read beside the window: asked again until it has come.
            const bool came = QTest::qWaitFor(
                [&] {
                    picture = _cl_pictureCache::cl_fPixmap(path, &why, &pending);
                    return !pending;
                },
                60000);
            if (!came)
                return QByteArrayLiteral("still being read");
            return QStringLiteral("%1|%2").arg(why).arg(!picture.isNull()).toUtf8();
        },
        512, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput),
             QStringLiteral("%1|%2").arg(reason).arg(reason.isEmpty()));
}

void TestCommandLibrary::onlyTheShippedCopiesAreTheProgramsOwn_data()
{
    QTest::addColumn<QString>("where"); // below the program's folder or the data folder
    QTest::addColumn<QString>("path");  // the drawing's place there
    QTest::addColumn<bool>("own");
    QTest::newRow("shipped, beside the program") << "program"
                                                 << "PLCData/tr/cizim.svg" << true;
    QTest::newRow("its copy in the data folder") << "data"
                                                 << "PLCData/tr/cizim.svg" << true;
    QTest::newRow("in the program's folder, not shipped") << "program"
                                                          << "projeler/cizim.svg" << false;
    QTest::newRow("at the top of the program's folder") << "program"
                                                        << "cizim.svg" << false;
    QTest::newRow("in the data folder, not shipped") << "data"
                                                     << "projeler/cizim.svg" << false;
}

// A drawing is the program's own, drawn in the program, only where it is a
// copy of what the program ships: a file of its shipped folders beside it,
// or the data folder's copy of one. A drawing anywhere else in the program's
// folder (compared with itself it would always match) is a drawing from
// outside, drawn by the drawing program; with none to start, it is refused
// so. In a child of bounded memory and time, with a folder standing for the
// program's.
void TestCommandLibrary::onlyTheShippedCopiesAreTheProgramsOwn()
{
    QFETCH(QString, where);
    QFETCH(QString, path);
    QFETCH(bool, own);
    QTemporaryDir program;
    const QByteArray drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"6\">"
                               "<rect width=\"8\" height=\"6\" fill=\"#204080\"/></svg>";
    const auto lay = [&drawing](const QString &file) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile laid(file);
        return laid.open(QIODevice::WriteOnly) && laid.write(drawing) == drawing.size();
    };
    // The shipped copy, and the drawing where the row lays it.
    QVERIFY(lay(program.filePath(QStringLiteral("PLCData/tr/cizim.svg"))));
    const QString file = (where == QLatin1String("program") ? program.path() + QLatin1Char('/')
                                                            : cl_oGlobalEnv->cl_vAppDataPath) +
                         path;
    QVERIFY(lay(file));
    auto gone = qScopeGuard([&] {
        if (where == QLatin1String("data"))
            QFile::remove(file);
    });
    test::BoundedChild child(
        [&] {
            ShippedData::cl_fSetProgramFolder(program.path());
            DrawingChild::cl_fSetProgram(QStringLiteral("/yok/lumera-drawing"));
            QString why;
            const QImage image = _cl_pictureCache::cl_fReadImage(file, &why);
            return QStringLiteral("%1|%2")
                .arg(image.isNull() ? QString() : QStringLiteral("drawn"), why)
                .toUtf8();
        },
        256, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput),
             own ? QStringLiteral("drawn|")
                 : QStringLiteral("|çizilemedi: çizen program başlatılamadı: /yok/lumera-drawing (%1)")
                       .arg(SystemReason::cl_fText(ENOENT)));
}

void TestCommandLibrary::iconsForDarkButtons_data()
{
    QTest::addColumn<QString>("icon"); // a shipped command icon
    QTest::addColumn<bool>("lost");    // whether its lines are lost on a dark button
    QTest::newRow("contact: black lines only") << "no.svg" << true;
    QTest::newRow("box: light fill in a dark outline") << "mov.svg" << false;
}

// With a dark theme a command icon whose black lines a dark button would
// swallow is drawn with those lines light; one whose light fill shows its
// shape is drawn as it is.
void TestCommandLibrary::iconsForDarkButtons()
{
    QFETCH(QString, icon);
    QFETCH(bool, lost);
    const QString file = QCoreApplication::applicationDirPath() + "/PLCData/tr/commandicons/" + icon;
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    const QColor face(0x2b, 0x2b, 0x2e); // the dark theme's buttons
    // The share of the icon's drawn pixels that stand out from the face.
    const auto standingOut = [&face](const QImage &picture) {
        int drawn = 0;
        int standing = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (qAlpha(pixel) < 200)
                    continue;
                ++drawn;
                if (_cl_colourContrast::cl_fOf(QColor::fromRgb(pixel), face) >= 3)
                    ++standing;
            }
        return drawn == 0 ? 0.0 : double(standing) / drawn;
    };
    const auto drawn = [&file](bool darkFaces) {
        _cl_pictureCache::cl_fSetIconsForDarkFaces(darkFaces);
        const QImage picture = _cl_pictureCache::cl_fLazyIcon(file).pixmap(24, 24).toImage();
        _cl_pictureCache::cl_fSetIconsForDarkFaces(false);
        return picture.convertToFormat(QImage::Format_ARGB32);
    };
    const QImage light = drawn(false);
    const QImage dark = drawn(true);
    QCOMPARE(dark.size(), light.size());
    if (!lost) {
        QCOMPARE(dark, light);
        return;
    }
    QVERIFY2(standingOut(light) < 0.1, qPrintable(QString::number(standingOut(light))));
    QVERIFY2(standingOut(dark) > 0.9, qPrintable(QString::number(standingOut(dark))));
    // Only the colour changed: the drawing keeps its shape.
    for (int y = 0; y < light.height(); ++y)
        for (int x = 0; x < light.width(); ++x)
            QCOMPARE(qAlpha(dark.pixel(x, y)), qAlpha(light.pixel(x, y)));
}

LUMERA_TEST_MAIN(TestCommandLibrary)
#include "tst_commandlibrary.moc"
