// The typed property bag: construction from a library template, typed access,
// the binary stream (written at version 3, read at 1 to 3 with the version-2
// realignment), the text form, combo items per language and image paths.
#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "core/objeproperty.h"
#include "core/picturecache.h"
#include "tests/core/streambytes.h"
#include "tests/support/testenvironment.h"

#include <QDataStream>
#include <QImage>
#include <QSignalSpy>

#include <limits>

using namespace lumera;
using test::be32;
using test::beDouble;

namespace {

// A library-like template: two languages, with a combo whose items have
// different display texts but the same value text in both.
void fillTemplate(_cl_ObjeProperties &tmpl)
{
    // The fifth argument ends up as the hidden text. "1" keeps a property out of the stream, while
    // the "2" used here does not: these four are still stored.
    tmpl.cl_fAddProperty("Boyut_en", "real", "40", "en", "2", "");
    tmpl.cl_fAddProperty("Boyut_boy", "real", "20", "boy", "2", "");
    tmpl.cl_fAddProperty("Pozisyon_x", "real", "100", "x", "2", "");
    tmpl.cl_fAddProperty("Pozisyon_y", "real", "50", "y", "2", "");
    // The trailing _x asks for a fresh number. It is the only value in this template that ends so,
    // which means each clone uses up exactly one id; a second such value would shift the numbers
    // that cloneCopiesTheDefinition expects.
    tmpl.cl_fAddProperty("Genel_Ad", "text", "Lamba_x", "Ad", "", "tooltip");
    tmpl.cl_fAddProperty("Genel_Bos", "text", "", "Bos", "", "");
    tmpl.cl_fAddProperty("Genel_Sayi", "int", "12", "Sayi", "", "");
    tmpl.cl_fAddProperty("Renk_Zemin", "color", "#102030", "Zemin", "", "");
    tmpl.cl_fAddProperty("Genel_Aktif", "bool", "1", "Aktif", "", "");
    tmpl.cl_fAddProperty("Genel_Operand", "operand", "Motor", "Operand", "", "");
    tmpl.cl_fAddProperty("Genel_Resim", "imaj", "lamp.png", "Resim", "", "");
    tmpl.cl_fAddProperty("Genel_Sayfa", "page", "Ana", "Sayfa", "", "");
    tmpl.cl_fAddProperty("Genel_Cpu", "cpu", "RLQ", "Cpu", "", "");
    tmpl.cl_fAddProperty("Genel_Isaret", "check", "1", "Isaret", "", "");
    tmpl.cl_fAddProperty("Genel_Kume", "kume", "K1", "Kume", "", "");
    tmpl.cl_fAddProperty("Yazi_Font", "font", "Font2", "Font", "", "");
    tmpl.cl_fAddProperty("Gizli_Deger", "int", "99", "Gizli", "1", ""); // never stored
    // Minimum version 3 equals the version written, so this one is stored. The next one asks for
    // version 4, which is above it, and is left out of the stream.
    _cl_objeProperty *later = tmpl.cl_fAddProperty("Yeni_Deger", "int", "4", "Yeni", "", "");
    later->cl_vMinVersion = 3;
    _cl_objeProperty *future = tmpl.cl_fAddProperty("Gelecek_Deger", "int", "8", "Gelecek", "", "");
    future->cl_vMinVersion = 4;
    _cl_objeProperty *combo = tmpl.cl_fAddProperty("Yazi_Hiza", "combo", "Sol", "Hiza", "", "");
    // Each entry holds one item's texts by language index, so display[2] is "Sag" for language 0
    // and "Right" for language 1.
    const QStringList display[3] = {{"Sol", "Left"}, {"Orta", "Centre"}, {"Sag", "Right"}};
    const char *codes[3] = {"0", "1", "2"};
    for (int i = 0; i < 3; ++i) {
        // The returned item number is the key for both maps below. The texts differ by language
        // but the code is repeated for both, and that lets a stored choice be read back under
        // another language.
        const int item = combo->cl_fAddComboItem(display[i].at(0), codes[i]);
        combo->cl_vItemTexts.insert(item, display[i]);
        combo->cl_vItemCodes.insert(item, QStringList({codes[i], codes[i]}));
    }
    // One default per language, in the same order as the item texts. "Sol" and "Left" are both
    // item 0, so a fresh clone starts at combo index 0.
    combo->cl_vLangDefaults = QStringList({"Sol", "Left"});
}

// A bag for the hand-written stream and text expectations: a bool (binary
// only), a hidden text and an image (in neither form) between stored kinds.
void fillHandBag(_cl_ObjeProperties &bag)
{
    // The order of these calls does not matter, because the bag writes its properties sorted by
    // name. The underscore sorts before small letters, so B_aktif comes ahead of Boyut_boy, and
    // Boyut_boy ahead of Boyut_en.
    bag.cl_fAddProperty("Boyut_en", "real", "40", "", "2", "");
    bag.cl_fAddProperty("Boyut_boy", "real", "20.5", "", "2", "");
    bag.cl_fAddProperty("A_sayi", "int", "-3", "", "", "");
    bag.cl_fAddProperty("B_aktif", "bool", "1", "", "", "");
    bag.cl_fAddProperty("C_ad", "text", "", "", "", "");
    bag.cl_fAddProperty("D_gizli", "text", "x", "", "1", "");
    bag.cl_fAddProperty("E_resim", "imaj", "none.png", "", "", "");
    bag.cl_fAddProperty("F_isaret", "check", "1", "", "", "");
    bag.cl_fAddProperty("G_renk", "color", "#ff0000", "", "", "");
    bag.cl_fAddProperty("H_font", "font", "Font1", "", "", "");
    // Two different numbers, so that a mix-up shows: the binary header carries 7 before the size
    // and 9 after it, while the text form carries only the 7.
    bag.cl_vBagInt = 7;
    bag.cl_vBagInt2 = 9;
}

QByteArray binaryOf(const _cl_ObjeProperties &bag)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    bag.cl_fSave(out);
    return bytes;
}

// The project file is what a stored <PROJEPATH> is resolved against; bags without such pictures
// can leave it empty. A failed check in here returns from this helper only, so the calling case
// goes on with its next line.
void loadBinary(_cl_ObjeProperties &bag, const QByteArray &bytes, const QString &projectFile = QString())
{
    QDataStream in(bytes);
    bag.cl_fLoad(in, projectFile);
    // The two checks guard opposite errors. Reading too much leaves the status at ReadPastEnd, and
    // reading too little leaves bytes behind.
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY2(in.atEnd(), "the bag must read exactly what was written");
}

// The size of the picture a property names, read as a page reads it (beside
// the window, waited for), at its own size; invalid for none.
QSize pictureSizeOf(const _cl_objeProperty &property)
{
    if (property.cl_vPictureFile.isEmpty())
        return QSize();
    QObject context;
    bool came = false;
    QImage picture;
    QString reason;
    // The callback writes to the locals above by reference, so it must not run once this function
    // has returned.
    const auto take = [&](const QImage &image, const QString &) {
        picture = image;
        came = true;
    };
    // A true answer means there is nothing to wait for, and the result is then taken from the
    // picture passed by pointer. Otherwise the callback delivers it later.
    if (_cl_pictureCache::cl_fPictureLater(property.cl_vPictureFile,
                                           BoundedPicture::Drawn::cl_fWithinTheBound(), 0, &context, take,
                                           &picture, &reason))
        came = true;
    // Waiting this way keeps the event loop running, which a late delivery needs, and ends at once
    // if the picture has already come. The size -2, -2 marks a timeout; a plain QSize() is -1, -1
    // and would pass for "no picture".
    if (!QTest::qWaitFor([&came] { return came; }, 30000))
        return QSize(-2, -2);
    return picture.isNull() ? QSize() : picture.size();
}

} // namespace

// Qt Test runs the private slots as cases. A slot whose name ends in _data only fills the table
// for the case of the same name, which then runs once for each row.
class TestProperties : public QObject
{
    Q_OBJECT

private slots:
    // The cases check what the program writes to its debug output.
    void initTestCase() { lumera::test::showDebugOutput(); }
    // Runs before each case and before each row of a table, so it has to be cheap and repeatable.
    void init();
    void kindCodes();
    void templateValuesGetFreshNumbers_data();
    void templateValuesGetFreshNumbers();
    void cloneCopiesTheDefinition();
    void binaryBytesByHand();
    void binaryRoundTripIsByteIdentical();
    void comboFollowsTheLanguage();
    void versionTwoRealignment_data();
    void versionTwoRealignment();
    void unknownVersionLeavesTheBag();
    void textFormByHand();
    void textFormRoundTripKeepsLineFeeds();
    void textFormRefusesThePrivateMark();
    void gettersOfMissingNames();
    void sizeAndPosition();
    void colourForCode();
    void fontChoices();
    void imagePathFolding();
    void placesOffThePageMarkTheBagDamaged_data();
    void placesOffThePageMarkTheBagDamaged();

private:
    // Filled once and shared by the cases, which clone it into bags of their own. A change made to
    // it stays for the cases that follow.
    _cl_ObjeProperties cl_vTemplate;
};

void TestProperties::init()
{
    // comboFollowsTheLanguage leaves the index at 1, and the combo texts expected elsewhere are
    // those of language 0.
    cl_oGlobalEnv->cl_vLngIndex = 0;
    if (cl_vTemplate.cl_vPropertyMap.isEmpty())
        fillTemplate(cl_vTemplate);
}

void TestProperties::kindCodes()
{
    // The position in this list is the expected code, from 0 for "kume" to 13 for "check", so the
    // order must not be changed.
    const QStringList texts = {"kume",  "int",     "real", "text", "font",     "color", "bool",
                               "combo", "operand", "imaj", "page", "imajfile", "cpu",   "check"};
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(_cl_objeProperty::cl_fKindCode(texts.at(i)), i);
    // The lookup is case-sensitive, and an unknown kind gives -1.
    QCOMPARE(_cl_objeProperty::cl_fKindCode("Int"), -1);
    // The name "Font1" is turned into a real font on construction, here Verdana at 16 points. The
    // empty hidden text is stored as "0".
    _cl_objeProperty font("font", "Font1", "f", "");
    QVERIFY(font.cl_vFont);
    QCOMPARE(font.cl_vFont->family(), QStringLiteral("Verdana"));
    QCOMPARE(font.cl_vFont->pointSize(), 16);
    QCOMPARE(font.cl_vHiddenText, QStringLiteral("0"));
    QVERIFY(!_cl_objeProperty("text", "a", "", "").cl_vFont);
}

void TestProperties::templateValuesGetFreshNumbers_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected"); // %1 = the next id
    QTest::newRow("ends in _x") << "Lamba_x"
                                << "Lamba%1";
    QTest::newRow("inside only") << "a_xb"
                                 << "a_xb";
    // The ending decides whether a value is numbered, but the first _x is the one replaced. With
    // id 101 "a_xb_x" becomes "a101b_x", and the _x at the end stays.
    QTest::newRow("inside and at the end") << "a_xb_x"
                                           << "a%1b_x";
}

void TestProperties::templateValuesGetFreshNumbers()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    // The counter is raised before it is used, so 100 here gives 101 as the next id.
    cl_oGlobalEnv->cl_vIdCounter = 100;
    _cl_objeProperty property("text", value, "n", "");
    const bool numbered = expected.contains("%1");
    QCOMPARE(property.cl_vValue, numbered ? expected.arg(101) : expected);
    // The raw value keeps its mark after numbering. That is what allows a clone to draw a number
    // of its own instead of repeating the template's.
    QCOMPARE(property.cl_vRawValue, value);
    // A value that is not numbered must not use up an id.
    QCOMPARE(cl_oGlobalEnv->cl_vIdCounter, numbered ? 101 : 100);
}

void TestProperties::cloneCopiesTheDefinition()
{
    // Set after the template has been filled, so the first clone gets 201 and the second 202.
    cl_oGlobalEnv->cl_vIdCounter = 200;
    // Written to the template itself before the cloning, to show that the heading travels with the
    // definition.
    cl_vTemplate.cl_fProperty("Yazi_Hiza")->cl_vGroupHeading = "Yazi";
    _cl_ObjeProperties a, b;
    a.cl_fCreateFromDefinition(cl_vTemplate.cl_vPropertyMap);
    b.cl_fCreateFromDefinition(cl_vTemplate.cl_vPropertyMap);
    QCOMPARE(a.cl_vPropertyMap.keys(), cl_vTemplate.cl_vPropertyMap.keys());
    QCOMPARE(a.cl_fGetValue("Genel_Ad"), QStringLiteral("Lamba201"));
    QCOMPARE(b.cl_fGetValue("Genel_Ad"), QStringLiteral("Lamba202"));
    const _cl_objeProperty *combo = a.cl_fProperty("Yazi_Hiza");
    QCOMPARE(combo->cl_vItemNames, QStringList({"Sol", "Orta", "Sag"}));
    QCOMPARE(combo->cl_vItemTexts.value(2), QStringList({"Sag", "Right"}));
    QCOMPARE(combo->cl_vGroupHeading, QStringLiteral("Yazi"));
    QCOMPARE(combo->cl_vTooltip, QString());
    QCOMPARE(a.cl_fProperty("Genel_Ad")->cl_vTooltip, QStringLiteral("tooltip"));
    QCOMPARE(a.cl_fProperty("Yeni_Deger")->cl_vMinVersion, 3);
    QCOMPARE(a.cl_fProperty("Gizli_Deger")->cl_vHiddenText, QStringLiteral("1"));
    QCOMPARE(a.cl_fComboIndex("Yazi_Hiza"), 0);
    // A choice by index sets both sides of the item: cl_fGetValue answers with the display text
    // "Sag", cl_fGetText with the code "2".
    a.cl_fSetComboByIndex("Yazi_Hiza", 2);
    QCOMPARE(a.cl_fGetValue("Yazi_Hiza"), QStringLiteral("Sag"));
    QCOMPARE(a.cl_fGetText("Yazi_Hiza"), QStringLiteral("2"));
    // Valid indexes are 0 to 2. One beyond the end is ignored and the earlier choice stays.
    a.cl_fSetComboByIndex("Yazi_Hiza", 3); // no such item
    QCOMPARE(a.cl_fGetValue("Yazi_Hiza"), QStringLiteral("Sag"));
    // The list holds one text per language, not the three item names, and it does not follow the
    // current choice of "Sag".
    QCOMPARE(a.cl_fProperty("Yazi_Hiza")->cl_fComboItems(), QStringList({"Sol", "Left"}));
}

// The exact bytes of a small bag, worked out by hand from the stream layout.
void TestProperties::binaryBytesByHand()
{
    _cl_ObjeProperties bag;
    fillHandBag(bag);
    // The header is version, first int, width, height, second int. The properties follow in name
    // order without names or kinds, so reader and writer must agree on the same definition. The
    // size therefore appears twice, width first in the header but Boyut_boy first among the
    // properties. A bool takes four bytes, whereas a check is stored as text. The empty C_ad has
    // length 0, not the ffffffff that QDataStream writes for a null string.
    const QByteArray expected = be32(3) + be32(7) + beDouble(40) + beDouble(20.5) + be32(9) // header
                                + be32(-3)                                                  // A_sayi
                                + be32(1)                                                   // B_aktif
                                + beDouble(20.5) + beDouble(40)   // Boyut_boy, Boyut_en
                                + QByteArray::fromHex("00000000") // C_ad, empty
                                + test::streamText("1")           // F_isaret
                                + test::streamText("#ff0000")     // G_renk
                                + test::streamText("Font1") + test::streamText("Verdana") // H_font
                                + beDouble(16) + QByteArray::fromHex("0000"); //   not bold, not italic
    QCOMPARE(binaryOf(bag).toHex(), expected.toHex());
}

void TestProperties::binaryRoundTripIsByteIdentical()
{
    _cl_ObjeProperties first;
    first.cl_fCreateFromDefinition(cl_vTemplate.cl_vPropertyMap);
    // From here on the values are set away from the template's defaults, so that a property
    // skipped on loading would keep its default in the second bag and show up.
    first.cl_vBagInt = 3;
    first.cl_vBagInt2 = 11;
    first.cl_fSetSize(QSizeF(64.5, 33));
    first.cl_fSetValue("Genel_Bos", "");
    first.cl_fSetValue("Genel_Sayi", "-77");
    first.cl_fSetValue("Renk_Zemin", "#a0b0c0");
    first.cl_fSetValue("Genel_Aktif", "0");
    first.cl_fSetComboByIndex("Yazi_Hiza", 1);
    first.cl_fSetValue("Yeni_Deger", "5");
    QFont bold("DejaVu Sans", 11);
    bold.setBold(true);
    bold.setItalic(true);
    first.cl_fProperty("Yazi_Font")->cl_fSetFont(bold);
    const QByteArray bytes = binaryOf(first);

    _cl_ObjeProperties second;
    second.cl_fCreateFromDefinition(cl_vTemplate.cl_vPropertyMap);
    loadBinary(second, bytes);
    QCOMPARE(second.cl_vLoadedVersion, 3);
    // Writing the loaded bag again covers every stored property at once; the single checks below
    // tell which one went wrong.
    QCOMPARE(binaryOf(second), bytes);
    QCOMPARE(second.cl_vBagInt, 3);
    QCOMPARE(second.cl_vBagInt2, 11);
    QCOMPARE(second.cl_fSize(), QSizeF(64.5, 33));
    QCOMPARE(second.cl_fGetValue("Genel_Sayi"), QStringLiteral("-77"));
    // The second clone drew a later number for its own name, so equality here means the stream
    // replaced it.
    QCOMPARE(second.cl_fGetValue("Genel_Ad"), first.cl_fGetValue("Genel_Ad"));
    QCOMPARE(second.cl_fGetValue("Yazi_Hiza"), QStringLiteral("Orta"));
    QCOMPARE(second.cl_fGetBool("Genel_Aktif"), false);
    QCOMPARE(second.cl_fGetInt("Yeni_Deger"), 5);
    const QFont font = second.cl_fGetFont("Yazi_Font");
    QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(font.pointSize(), 11);
    QVERIFY(font.bold());
    QVERIFY(font.italic());
    // A hidden property and one of a later version are not in the stream.
    QCOMPARE(second.cl_fGetInt("Gizli_Deger"), 99);
    QCOMPARE(second.cl_fGetInt("Gelecek_Deger"), 8);
}

void TestProperties::comboFollowsTheLanguage()
{
    _cl_ObjeProperties first;
    first.cl_fCreateFromDefinition(cl_vTemplate.cl_vPropertyMap);
    first.cl_fSetValue("Yazi_Hiza", "Sag"); // language 1
    const QByteArray bytes = binaryOf(first);

    // Switched before the second bag is created, so that its combo is both cloned and loaded under
    // language 1.
    cl_oGlobalEnv->cl_vLngIndex = 1;
    _cl_ObjeProperties second;
    second.cl_fCreateFromDefinition(cl_vTemplate.cl_vPropertyMap);
    loadBinary(second, bytes);
    QCOMPARE(second.cl_fGetValue("Yazi_Hiza"), QStringLiteral("Right"));
    QCOMPARE(second.cl_fComboIndex("Yazi_Hiza"), 2);
    // The value now reads "Right" where the first bag had "Sag", yet the bytes are equal: the
    // stream does not depend on the display text.
    QCOMPARE(binaryOf(second), bytes);
}

void TestProperties::versionTwoRealignment_data()
{
    QTest::addColumn<bool>("v3InV2");
    QTest::newRow("version 3 properties carried") << true;
    QTest::newRow("written before version 3") << false;
}

// A version-2 stream of a bag with a version-3 property, written both ways.
void TestProperties::versionTwoRealignment()
{
    QFETCH(bool, v3InV2);
    _cl_ObjeProperties bag;
    // With hidden text "1" the two sizes are not among the stored properties. Their values can
    // come only from the header, which is what the size check further down relies on.
    bag.cl_fAddProperty("Boyut_en", "real", "1", "", "1", "");
    bag.cl_fAddProperty("Boyut_boy", "real", "1", "", "1", "");
    bag.cl_fAddProperty("A_eski", "int", "0", "", "", "");
    bag.cl_fAddProperty("B_yeni", "int", "0", "", "", "")->cl_vMinVersion = 3;
    bag.cl_fAddProperty("C_ad", "text", "", "", "", "")->cl_vMinVersion = 2;
    // The stream itself does not say which way it was written, so the bag has to be told before
    // loading.
    bag.cl_vV3InV2 = v3InV2;

    // Header with version 2, width 30 and height 10, then A_eski as 41. B_yeni follows only in the
    // first row. If the reader expected it in the second row too, it would take the first four
    // bytes of the text as its int and misread C_ad.
    QByteArray stream = be32(2) + be32(1) + beDouble(30) + beDouble(10) + be32(0) + be32(41);
    if (v3InV2)
        stream += be32(42);
    stream += test::streamText("ad");
    loadBinary(bag, stream);
    QCOMPARE(bag.cl_vLoadedVersion, 2);
    QCOMPARE(bag.cl_fGetInt("A_eski"), 41);
    // When the stream does not carry it, the property keeps the value it had, here the default 0.
    QCOMPARE(bag.cl_fGetInt("B_yeni"), v3InV2 ? 42 : 0);
    QCOMPARE(bag.cl_fGetValue("C_ad"), QStringLiteral("ad"));
    QCOMPARE(bag.cl_fSize(), QSizeF(30, 10));

    // Version 1 carries only the properties without a minimum version above 1.
    _cl_ObjeProperties old;
    old.cl_fAddProperty("A_eski", "int", "0", "", "", "");
    old.cl_fAddProperty("B_yeni", "int", "0", "", "", "")->cl_vMinVersion = 3;
    old.cl_fAddProperty("C_ad", "text", "", "", "", "")->cl_vMinVersion = 2;
    // The header has the same five fields in version 1. The stream ends right after A_eski, so the
    // end check in loadBinary also proves that B_yeni and C_ad were not read.
    loadBinary(old, be32(1) + be32(0) + beDouble(0) + beDouble(0) + be32(0) + be32(5));
    QCOMPARE(old.cl_fGetInt("A_eski"), 5);
}

void TestProperties::unknownVersionLeavesTheBag()
{
    _cl_ObjeProperties bag;
    bag.cl_fAddProperty("A", "int", "3", "", "", "");
    QByteArray bytes = be32(4) + be32(9) + be32(9);
    QDataStream in(bytes);
    bag.cl_fLoad(in);
    // The version is recorded even though it is refused, so a caller can see what was found. The 9
    // behind it must not reach cl_vBagInt.
    QCOMPARE(bag.cl_vLoadedVersion, 4);
    QCOMPARE(bag.cl_vBagInt, 0);
    QCOMPARE(bag.cl_fGetInt("A"), 3);
    QCOMPARE(in.device()->pos(), 4); // only the version was read
}

void TestProperties::textFormByHand()
{
    _cl_ObjeProperties bag;
    fillHandBag(bag);
    _cl_textFieldWriter writer;
    QVERIFY(bag.cl_fSaveToText(writer));
    // Each field ends with a line feed. Reals have six decimals, and an empty text is written as
    // _NULL_. The sizes stand twice, as in the binary form, and a font takes five fields.
    QCOMPARE(writer.cl_vRecordText, QStringLiteral("7\n40.000000\n20.500000\n" // no version, no second int
                                                   "-3\n"                      // A_sayi
                                                   "20.500000\n40.000000\n"    // Boyut_boy, Boyut_en
                                                   "_NULL_\n"                  // C_ad
                                                   "1\n"                       // F_isaret
                                                   "#ff0000\n"                 // G_renk
                                                   "Font1\nVerdana\n16.000000\n0\n0\n")); // H_font
}

void TestProperties::textFormRoundTripKeepsLineFeeds()
{
    _cl_ObjeProperties first;
    first.cl_fCreateFromDefinition(cl_vTemplate.cl_vPropertyMap);
    // The line feed is also the field separator of this form, so it has to be stored in another
    // way or the name would split into two fields and shift those after it.
    first.cl_fSetValue("Genel_Ad", "Satır 1\nSatır 2");
    first.cl_fSetValue("Genel_Sayi", "31");
    first.cl_fSetValue("Genel_Isaret", "0");
    first.cl_fSetComboByIndex("Yazi_Hiza", 2);
    first.cl_fSetSize(QSizeF(12.25, 8));
    first.cl_vBagInt = 6;
    _cl_textFieldWriter writer;
    QVERIFY(first.cl_fSaveToText(writer));

    _cl_ObjeProperties second;
    second.cl_fCreateFromDefinition(cl_vTemplate.cl_vPropertyMap);
    // Set away from the template's "1" before loading. It must still be "0" afterwards, since the
    // text form has no field that could change it.
    second.cl_fSetValue("Genel_Aktif", "0");
    _cl_textFieldReader reader(writer.cl_vRecordText);
    second.cl_fLoadFromText(reader);
    QCOMPARE(second.cl_fGetValue("Genel_Ad"), QStringLiteral("Satır 1\nSatır 2"));
    QCOMPARE(second.cl_fGetValue("Genel_Bos"), QString());
    QCOMPARE(second.cl_fGetInt("Genel_Sayi"), 31);
    QCOMPARE(second.cl_fGetValue("Genel_Isaret"), QStringLiteral("0"));
    QCOMPARE(second.cl_fGetValue("Yazi_Hiza"), QStringLiteral("Sag"));
    QCOMPARE(second.cl_fSize(), QSizeF(12.25, 8));
    QCOMPARE(second.cl_vBagInt, 6);
    QCOMPARE(second.cl_fGetValue("Genel_Aktif"), QStringLiteral("0")); // bools are not in the text form
    QCOMPARE(second.cl_fGetValue("Yeni_Deger"), first.cl_fGetValue("Yeni_Deger"));
    // Every field was consumed: only the empty field after the last separator is left.
    QCOMPARE(reader.cl_vPosition, reader.cl_vFields.size() - 1);

    _cl_textFieldWriter again;
    QVERIFY(second.cl_fSaveToText(again));
    QCOMPARE(again.cl_vRecordText, writer.cl_vRecordText);
}

void TestProperties::textFormRefusesThePrivateMark()
{
    _cl_ObjeProperties bag;
    // U+E000 lies in the private use area of Unicode. A text that contains it makes the save
    // answer false.
    bag.cl_fAddProperty("A", "text", QString("x") + QChar(0xE000), "", "", "");
    _cl_textFieldWriter writer;
    // The bag has no size properties, but the save still asks for both. Each expected message must
    // be announced before the call that prints it, and one that does not appear fails the case.
    QTest::ignoreMessage(QtDebugMsg, "İç hata Olmayan özellik istendi! Boyut_en");
    QTest::ignoreMessage(QtDebugMsg, "İç hata Olmayan özellik istendi! Boyut_boy");
    QVERIFY(!bag.cl_fSaveToText(writer));
}

void TestProperties::gettersOfMissingNames()
{
    _cl_ObjeProperties bag;
    // One announcement covers one message, so it is repeated before each getter. The getters still
    // return usable fallbacks: 0, black, its code 0x000000 and a null pixmap.
    QTest::ignoreMessage(QtDebugMsg, "İç hata Olmayan özellik istendi! Yok");
    QCOMPARE(bag.cl_fGetInt("Yok"), 0);
    QTest::ignoreMessage(QtDebugMsg, "İç hata Olmayan özellik istendi! Yok");
    QCOMPARE(bag.cl_fGetColor("Yok"), QColor(Qt::black));
    QTest::ignoreMessage(QtDebugMsg, "İç hata Olmayan özellik istendi! Yok");
    QCOMPARE(bag.cl_fGetValueCode("Yok"), QStringLiteral("0x000000"));
    QTest::ignoreMessage(QtDebugMsg, "İç hata Olmayan özellik istendi! Yok");
    QVERIFY(bag.cl_fGetPixmap("Yok").isNull());
    // These two stay silent.
    QCOMPARE(bag.cl_fGetText("Yok"), QString());
    QCOMPARE(bag.cl_fComboIndex("Yok"), -1);
    // Setting a missing name must not create it, so the map stays empty.
    bag.cl_fSetReal("Yok", 2.0);
    bag.cl_fSetValue("Yok", "x");
    QVERIFY(bag.cl_vPropertyMap.isEmpty());
}

void TestProperties::sizeAndPosition()
{
    _cl_ObjeProperties bag;
    bag.cl_fCreateFromDefinition(cl_vTemplate.cl_vPropertyMap);
    QSignalSpy changed(&bag, &_cl_ObjeProperties::cl_sObjedenDegisti);
    // Width and height are cut to whole numbers, not rounded: 80.9 becomes 80, and 15.5 below
    // becomes 15.
    bag.cl_fSetWidth(80.9);
    QCOMPARE(bag.cl_fSize(), QSizeF(80, 20));
    bag.cl_fSetHeight(15.5);
    QCOMPARE(bag.cl_fSize(), QSizeF(80, 15));
    // Positions keep their fraction, but the stored text has only six significant digits.
    bag.cl_fSetX(1.0 / 3.0);
    QCOMPARE(bag.cl_fGetValue("Pozisyon_x"), QStringLiteral("0.333333"));
    bag.cl_fSetY(7);
    // The expected x is written as a float because the position is read back in float precision;
    // the double 0.333333 would differ too much for the comparison.
    QCOMPARE(bag.cl_fPos(), QPointF(0.333333f, 7));
    // Each of the four setters above must announce its change exactly once.
    QCOMPARE(changed.count(), 4);
    // The six digits hold for large numbers too, which turn to exponent form: 1234567 is stored as
    // 1.23457e+06 and reads back as 1234570.
    bag.cl_fSetReal("Boyut_en", 1234567.0);
    QCOMPARE(bag.cl_fGetValue("Boyut_en"), QStringLiteral("1.23457e+06"));
}

void TestProperties::colourForCode()
{
    _cl_ObjeProperties bag;
    bag.cl_fAddProperty("Renk", "color", "#1a2b3c", "", "", "");
    // The code has the channels in reverse order, blue first and red last, so #1a2b3c becomes
    // 0x3c2b1a.
    QCOMPARE(bag.cl_fGetValueCode("Renk"), QStringLiteral("0x3c2b1a"));
    QCOMPARE(bag.cl_fGetColor("Renk"), QColor(0x1a, 0x2b, 0x3c));
    bag.cl_fProperty("Renk")->cl_fSetColor(QColor(1, 2, 255));
    QCOMPARE(bag.cl_fGetValue("Renk"), QStringLiteral("#0102ff"));
}

void TestProperties::fontChoices()
{
    _cl_ObjeProperties bag;
    bag.cl_fAddProperty("F", "combo", "Font2", "", "", "");
    QCOMPARE(bag.cl_fFontIndex("F"), 2);
    QFont font = bag.cl_fGetFixedFont("F");
    QCOMPARE(font.family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(font.pixelSize(), 22);
    QCOMPARE(font.weight(), 75);
    // The expected spacing is measured on a copy without letter spacing, since the font's own
    // spacing would otherwise count in the advance. It fills each character up to a 14 pixel cell:
    // an advance of 13 gives a spacing of 1.
    QFont probe = font;
    probe.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    QCOMPARE(font.letterSpacing(), qreal(14 - QFontMetrics(probe).horizontalAdvance('H')));

    // Without pixel fonts the size is given in points, and a stretch is set as well.
    bag.cl_vPixelFonts = false;
    bag.cl_fSetValue("F", "Font3");
    font = bag.cl_fGetFixedFont("F");
    QCOMPARE(font.pointSize(), 24);
    QCOMPARE(font.stretch(), 112);
    QCOMPARE(bag.cl_fFontIndex("F"), 3);
    // An unknown name falls back to Courier at 8 points and to index 0.
    bag.cl_fSetValue("F", "other");
    font = bag.cl_fGetFixedFont("F");
    QCOMPARE(font.family(), QStringLiteral("Courier"));
    QCOMPARE(font.pointSize(), 8);
    QCOMPARE(font.stretch(), 87);
    QCOMPARE(bag.cl_fFontIndex("F"), 0);
}

void TestProperties::imagePathFolding()
{
    // The path is joined without a separator here and in the expectations below, so it has to end
    // with a slash.
    const QString data = cl_oGlobalEnv->cl_vAppDataPath;
    const QString projectDir = data + "projects/p1";
    QVERIFY(QDir().mkpath(projectDir + "/img"));
    QVERIFY(QDir().mkpath(data + "scada_data/lib/sub"));
    // The size tells the files apart: 3 by 2 is from the first project or the library, 5 by 4 from
    // the second project.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(projectDir + "/img/a.png"));
    QVERIFY(image.save(data + "scada_data/lib/sub/b.png"));
    const QString project = projectDir + "/demo.zpr";

    _cl_objeProperty property("imajfile", "", "", "");
    // A file below the folder of the project file is stored relative to it, while cl_vPictureFile
    // keeps the full path for reading.
    property.cl_fSetImageFile(projectDir + "/img/a.png", project);
    QCOMPARE(property.cl_vValue, QStringLiteral("<PROJEPATH>img/a.png"));
    QCOMPARE(property.cl_vPictureFile, projectDir + "/img/a.png");
    QCOMPARE(pictureSizeOf(property), QSize(3, 2));
    property.cl_fSetImageFile(property.cl_vValue, project); // the stored text finds the same file
    QCOMPARE(property.cl_vValue, QStringLiteral("<PROJEPATH>img/a.png"));
    QCOMPARE(pictureSizeOf(property), QSize(3, 2));

    property.cl_fSetImageFile(data + "scada_data/lib/sub/b.png", project);
    // The library folder is replaced by the mark plus a double slash. That exact text is stored,
    // so resolving it again, as the next step does, must accept the double slash.
    QCOMPARE(property.cl_vValue, QStringLiteral("<DATAPATH>//sub/b.png"));
    QCOMPARE(pictureSizeOf(property), QSize(3, 2));
    property.cl_fSetImageFile(property.cl_vValue, project);
    QCOMPARE(pictureSizeOf(property), QSize(3, 2));

    // A path outside both folders is kept as it is. No such file exists, so there is no picture to
    // measure.
    property.cl_fSetImageFile("/elsewhere/c.png", project);
    QCOMPARE(property.cl_vValue, QStringLiteral("/elsewhere/c.png"));
    QCOMPARE(pictureSizeOf(property), QSize());

    // Another project's picture of the same stored name is that project's.
    const QString otherDir = data + "projects/p2";
    QVERIFY(QDir().mkpath(otherDir + "/img"));
    QImage other(5, 4, QImage::Format_RGB32);
    other.fill(Qt::blue);
    QVERIFY(other.save(otherDir + "/img/a.png"));
    property.cl_fSetImageFile(QStringLiteral("<PROJEPATH>img/a.png"), otherDir + "/demo.zpr");
    QCOMPARE(pictureSizeOf(property), QSize(5, 4));
    // Without a project file, a picture of the project's folder is nowhere.
    property.cl_fSetImageFile(QStringLiteral("<PROJEPATH>img/a.png"), QString());
    QCOMPARE(property.cl_vPictureFile, QString());
    QCOMPARE(pictureSizeOf(property), QSize());

    // The binary stream folds the stored path back on reading.
    _cl_ObjeProperties bag;
    // The stream header takes its width and height from these two, so the bag needs them even
    // though only the picture matters here.
    bag.cl_fAddProperty("Boyut_en", "real", "1", "", "", "");
    bag.cl_fAddProperty("Boyut_boy", "real", "1", "", "", "");
    bag.cl_fAddProperty("Resim", "imajfile", "", "", "", "");
    bag.cl_fSetValue("Resim", "<PROJEPATH>img/a.png");
    const QByteArray bytes = binaryOf(bag);
    // Emptied so that the value checked after loading can only come from the stream.
    bag.cl_fSetValue("Resim", "");
    loadBinary(bag, bytes, project);
    QCOMPARE(bag.cl_fGetValue("Resim"), QStringLiteral("<PROJEPATH>img/a.png"));
    QCOMPARE(pictureSizeOf(*bag.cl_fProperty("Resim")), QSize(3, 2));
    // The same bytes under the other project lead to that project's picture, because only the
    // relative text is stored.
    loadBinary(bag, bytes, otherDir + "/demo.zpr");
    QCOMPARE(pictureSizeOf(*bag.cl_fProperty("Resim")), QSize(5, 4));

    // Library defaults point into the data folder.
    QCOMPARE(_cl_objeProperty("imajfile", "scadalib", "", "").cl_vValue, data + "scada_data/lib/");
    QCOMPARE(_cl_objeProperty("imajfile", "sysimages/x.png", "", "").cl_vValue,
             data + "scada_data/sysimages/x.png");
    // Plain "imaj" defaults go to another folder than the "imajfile" ones above.
    QCOMPARE(_cl_objeProperty("imaj", "lamp.png", "", "").cl_vValue,
             data + "PLCData/tr/scadaimages/lamp.png");
}

void TestProperties::placesOffThePageMarkTheBagDamaged_data()
{
    // The values are in name order, as the bag stores its properties, so the height comes before
    // the width.
    QTest::addColumn<QList<double>>("values"); // Boyut_boy, Boyut_en, Pozisyon_x, Pozisyon_y
    QTest::addColumn<bool>("sound");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("on the page") << QList<double>{20, 40, 300, 125000} << true;
    // The bound of one million is inclusive on both sides.
    QTest::newRow("on the bound") << QList<double>{20, 40, -1000000, 1000000} << true;
    QTest::newRow("x a billion right") << QList<double>{20, 40, 1e9, 10} << false;
    QTest::newRow("y 1e300 up") << QList<double>{20, 40, 10, -1e300} << false;
    // NaN compares false with everything, so a check that only asks whether the value is below the
    // minimum or above the maximum would let it through.
    QTest::newRow("y NaN") << QList<double>{20, 40, 10, nan} << false;
    QTest::newRow("endless width") << QList<double>{20, inf, 10, 10} << false;
    QTest::newRow("height 1e300") << QList<double>{1e300, 40, 10, 10} << false;
}

// A position or size no page reaches is damage in both stored forms: the
// binary reader marks its stream corrupt, the text reader answers false.
void TestProperties::placesOffThePageMarkTheBagDamaged()
{
    QFETCH(QList<double>, values);
    QFETCH(bool, sound);
    const auto makeBag = [](_cl_ObjeProperties &bag) {
        // These names must stay in the order of the values column, with a hidden text that keeps
        // them stored.
        for (const char *name : {"Boyut_boy", "Boyut_en", "Pozisyon_x", "Pozisyon_y"})
            bag.cl_fAddProperty(QString::fromLatin1(name), "real", "0", "", "2", "");
    };

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The header wants the width first, hence index 1 before index 0. A bad size thus stands
        // in the header as well as among the properties.
        out << qint32(3) << qint32(0) << values.at(1) << values.at(0) << qint32(0);
        for (double value : values)
            out << value;
    }
    _cl_ObjeProperties binary;
    makeBag(binary);
    QDataStream in(bytes);
    // Called directly and not through loadBinary, which insists on a good status and would fail
    // the damaged rows.
    binary.cl_fLoad(in);
    QCOMPARE(in.status(), sound ? QDataStream::Ok : QDataStream::ReadCorruptData);

    _cl_textFieldWriter writer;
    // The text header has no version and no second int, so it is just the first int, width and
    // height.
    writer.cl_fAddInt(0);
    writer.cl_fAddReal(values.at(1));
    writer.cl_fAddReal(values.at(0));
    // Seventeen significant digits carry a double without loss, so the bound of one million and
    // 1e300 arrive unchanged.
    for (double value : values)
        writer.cl_fAddText(QString::number(value, 'g', 17));
    _cl_ObjeProperties text;
    makeBag(text);
    _cl_textFieldReader reader(writer.cl_vRecordText);
    QCOMPARE(text.cl_fLoadFromText(reader), sound);
}

// The moc include after this line has to stay, because the class with Q_OBJECT is declared in a
// source file and not in a header.
LUMERA_TEST_MAIN(TestProperties)
#include "tst_properties.moc"
