// The panel compiler on screens made from the shipped command library: the
// panel block of a fixture project against its hand-written golden file
// (and compiled for the controller against the firmware-side header), the
// page row, each kind's object row with its edge cases, the compile order,
// the addressed-object limit, page buttons, string-table names, image
// objects with their bitmap files (read back by an independent reader), and
// every object that cannot become a row.
#include "build/codegenerator.h"
#include "core/boundedfile.h"
#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "hmi/panel/hmicompiler.h"
#include "ladder/scene/object.h"
#include "tables/propertychecks.h"
#include "tests/hmi/panel/panelfixture.h"
#include "tests/support/boundedchild.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a caller that
// compares the result has to check first that it is not empty, as panelBlock() does with the
// golden file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One screen, compiled alone as the build's first screen.
// A picture far beyond a picture's bound: 300 MB, a hole behind a valid head.
constexpr qint64 kLargePicture = 300LL * 1024 * 1024;

// Bundles a project, its one screen and the compiler of one run, so that a test places objects,
// calls compile() and then reads rows, errors and resources from the same compiler. The screen's
// name "Ekran0" is part of the finding texts the tests expect, so renaming it here breaks those
// comparisons.
struct OneScreen
{
    // The screen is made by the project, so p has to be constructed before layer. Members are
    // constructed in the order they are declared, whatever this list says, so p must stay declared
    // above layer.
    OneScreen() : layer(p.screen(QStringLiteral("Ekran0"))) {}

    // The compiler of the run, made at its first use for the project's file
    // as it is then.
    _cl_hmicompiler &compiler()
    {
        // The compiler is given the project file only at this point. bitmapsThatCannotBeWritten()
        // relies on that: it changes cl_vProjectFile after the screen is built and before the
        // first compile. From then on the same compiler is returned, so a later change of the
        // project file makes no new one.
        if (!made)
            made = std::make_unique<_cl_hmicompiler>(p.cl_vOperands, p.cl_vProjectFile);
        return *made;
    }
    _cl_hmicompiler &compile()
    {
        // The list of screen names is what page buttons are looked up in, and a button's target is
        // the name's place in it. Here it holds this one screen, compiled as page 0. Tests that
        // need another list or another page number, such as pageButtons() and tableNames(), fill
        // the list themselves and call cl_fCompilePage() directly, as this line would overwrite
        // theirs.
        p.cl_vOperands->cl_vEkranListesi = QStringList{layer->cl_vName};
        compiler().cl_fCompilePage(layer, 0);
        return compiler();
    }
    QStringList errorTexts()
    {
        // Keeps the findings in the order the compiler lists them, which the tests compare. It
        // goes through compiler(), so a call before compile() would already make the compiler and
        // settle its project file.
        QStringList texts;
        for (const auto &finding : compiler().cl_fErrors())
            texts << finding.cl_vText;
        return texts;
    }

    // Members are destroyed in reverse order: the compiler goes first, while the project and the
    // operands it was made with still exist. Moving p below made would turn that round.
    PanelProject p;
    _cl_layer *layer;
    std::unique_ptr<_cl_hmicompiler> made;
};

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows of the slot with the same name. initTestCase() runs once, init() before each test and
// again before each of its data rows. The tests share nothing but the project and library folders
// on disk and the global environment.
class TestPanelCompiler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void panelBlock();
    void cText_data();
    void cText();
    void pageRow();
    void rows_data();
    void rows();
    void compileOrder_data();
    void compileOrder();
    void addressedLimit_data();
    void addressedLimit();
    void pageButtons_data();
    void pageButtons();
    void tableNames_data();
    void tableNames();
    void failingObjects_data();
    void failingObjects();
    void storedCellsTheGridRefuses_data();
    void storedCellsTheGridRefuses();
    void aVariableOfAnotherTypeThanItsObjectReads_data();
    void aVariableOfAnotherTypeThanItsObjectReads();
    void bitmaps_data();
    void bitmaps();
    void staticImagesShareOneEntryPerPicture();
    void bitmapsThatCannotBeWritten_data();
    void bitmapsThatCannotBeWritten();
    void aPictureThatCannotBeReadStopsTheScreen_data();
    void aPictureThatCannotBeReadStopsTheScreen();
    void imagePaths_data();
    void imagePaths();
};

// A failed check here ends the whole run before the first test, so a missing command library or a
// missing python3 shows up once with its cause instead of as a failure in each test that needs it.
void TestPanelCompiler::initTestCase()
{
    QVERIFY(QFileInfo::exists(QCoreApplication::applicationDirPath() + "/PLCData/clib_genel.xml"));
    QVERIFY2(!QStandardPaths::findExecutable("python3").isEmpty(), "python3 reads the bitmaps");
    // The expected findings are whole Turkish sentences compared letter by letter, so the language
    // index is settled before any screen is compiled.
    cl_oGlobalEnv->cl_vLngIndex = 0;
}

void TestPanelCompiler::init()
{
    // The picture library lies below the shared data folder and outlives a test. Without this a
    // picture written by one row, such as the library SVG of bitmaps(), would still be there for
    // the next. The project folder needs no such step here, as making a PanelProject empties it.
    QDir(libraryFolder()).removeRecursively();
}

// Runs the panel step of the code generator on the fixture's two screens and follows its results
// outwards: the generated text against the golden file, the lists of resources, a second project
// compiled in between, the pixels of the bitmaps, and at last the golden text compiled for the
// controller with its table sizes read from the object file.
void TestPanelCompiler::panelBlock()
{
    PanelProject p;
    buildFixtureScreens(p);
    // A failed QVERIFY inside a helper returns from the helper only. Without this check the test
    // would go on with half-made screens and report errors that only follow from the first one.
    if (QTest::currentTestFailed())
        return;
    p.cpu(1);
    // The comparison below is with the whole generated text, so it has to start empty and hold the
    // panel block alone.
    p.cl_vGen.cl_vGeneratedCode.clear();
    p.cl_vGen.cl_fHMICompile();
    QVERIFY2(p.cl_vFindings.isEmpty(), qPrintable(p.findingTexts().join('\n')));
    const QByteArray block = p.cl_vGen.cl_vGeneratedCode.toUtf8();
    const QByteArray golden = readFile(fixturePath("hmi/panel/panelblock.c"));
    // readFile() gives an empty array when the golden file cannot be read. This check tells that
    // apart from a real difference and keeps an empty block from matching it.
    QVERIFY(!golden.isEmpty());
    // Latin-1 turns each byte into one character, so this comparison is as strict as the one on
    // bytes after it, and a failure is told as text.
    QCOMPARE(QString::fromLatin1(block), QString::fromLatin1(golden));
    QCOMPARE(block, golden);

    // The page buttons found their screens by the names the build listed.
    QCOMPARE(p.cl_vOperands->cl_vEkranListesi, QStringList({"Ekran0", "Ekran1"}));

    // The resources the package and the download send, the project's own:
    // the static image list, the two-state image's table with its running
    // numbers, the message table (texts, flag 1).
    const QString folder = projectFolder();
    // Taken by reference, while the lists of the two tables below are copies. The sizes are asked
    // again through p after the second project's compile.
    const _cl_panelImageList &images = p.cl_vGen.cl_vPanelResources.cl_vImages;
    QCOMPARE(images.size(), 1);
    QCOMPARE(images[0].cl_vFilePath, folder + "Pompamotoru64_32.bmp");
    QCOMPARE(images[0].cl_vFileName, QStringLiteral("Pompamotoru64_32.bmp"));
    QCOMPARE(images[0].cl_vFirstText, QStringLiteral("0"));
    QCOMPARE(images[0].cl_vFlag, 0);
    const _cl_panelImageMap &tables = p.cl_vGen.cl_vPanelResources.cl_vImageMap;
    // The keys come sorted, so first() below is table_0109 and last() is table_0110. A key is the
    // opening line of the C table itself; the four digits are the page (01, the second screen) and
    // the object's ordinal on it (09 and 10).
    QCOMPARE(tables.keys(), QStringList({"static const char * const table_0109[]={",
                                         "static const char * const table_0110[]={"}));
    const _cl_panelImageList dynamic = tables.first();
    QCOMPARE(dynamic.size(), 2);
    QCOMPARE(dynamic[0].cl_vFilePath, folder + "pompakapali32_32.bmp");
    QCOMPARE(dynamic[0].cl_vFirstText, QStringLiteral("0"));
    QCOMPARE(dynamic[1].cl_vFilePath, folder + "pompaacik32_32.bmp");
    QCOMPARE(dynamic[1].cl_vFirstText, QStringLiteral("1"));
    QCOMPARE(dynamic[1].cl_vFlag, 0);
    const _cl_panelImageList messages = tables.last();
    QCOMPARE(messages.size(), 10);
    // For a message the file name field carries the text, already written as C string content: Ç
    // is the octal escape 307. With a blank on either side the four letters of AÇIK take six
    // places, as many as the message KAPALI. Flag 1 and the empty path tell such an entry from a
    // bitmap, whose flag is 0.
    QCOMPARE(messages[0].cl_vFileName, QStringLiteral(" A\\307IK "));
    QCOMPARE(messages[0].cl_vFlag, 1);
    QVERIFY(messages[0].cl_vFilePath.isEmpty());

    // Another project's panel compile keeps to its own resources and
    // numbers its images afresh.
    {
        // The second project lives in a folder of its own, so its bitmap cannot land among those
        // of the first, and it goes out of scope before the first project's resources are looked
        // at again.
        BuildProject other(shippedLibrary());
        const QString otherFolder = cl_oGlobalEnv->cl_vAppDataPath + "proje2/";
        other.cl_vProjectFile = otherFolder + "ikinci.zpr";
        other.cpu(1);
        _cl_layer *screen = addScreen(other, QStringLiteral("Tek"));
        QVERIFY(writeRasterPicture(otherFolder + "resim/vana.png", QSize(8, 8), "#0000ff"));
        placeOn(screen, kDynamicImage,
                {{"Dosya_0 imajı", "<PROJEPATH>resim/vana.png"},
                 {"Dosya_1 imajı", "<PROJEPATH>resim/vana.png"},
                 {"Adres_değişken", "giris"},
                 {"Boyut_en", "16"},
                 {"Boyut_boy", "16"}});
        // The system name puts the operand on an input point instead of the variable block. It is
        // set after the object is placed but before the compile, which is when the panel step
        // needs it.
        other.operand(QStringLiteral("giris"), QStringLiteral("Bit"))->cl_vSystemName =
            QStringLiteral("mem->IP[2]");
        other.cl_vGen.cl_fHMICompile();
        QVERIFY2(other.cl_vFindings.isEmpty(), qPrintable(other.findingTexts().join('\n')));
        const _cl_panelImageMap &own = other.cl_vGen.cl_vPanelResources.cl_vImageMap;
        QCOMPARE(own.size(), 1);
        // The first project has already used the running numbers 0 and 1 for its two-state image.
        // A 0 here shows that the count belongs to one project's compile and is not carried over.
        QCOMPARE(own.first().first().cl_vFirstText, QStringLiteral("0"));
        QVERIFY(other.cl_vGen.cl_vPanelResources.cl_vImages.isEmpty());
        QCOMPARE(own.first().first().cl_vFilePath, otherFolder + "vana16_16.bmp");
    }
    // Asked after the second project has been compiled and destroyed: still one static image and
    // two tables. A list shared between projects would have grown or been emptied by now.
    QCOMPARE(p.cl_vGen.cl_vPanelResources.cl_vImages.size(), 1);
    QCOMPARE(p.cl_vGen.cl_vPanelResources.cl_vImageMap.size(), 2);

    // The bitmaps in the project folder, read by an independent reader: the
    // object's size, 24 bits; what the picture leaves transparent shows the
    // screen's fill colour.
    QCOMPARE(readBitmap(folder + "Pompamotoru64_32.bmp", {{10, 16}, {54, 16}}),
             QStringList({"64 32 24", "0000ff", "c0c0c0"}));
    // The first string is width, height and bits, the others the colours of the points asked. In a
    // picture 32 wide, x = 4 lies in the coloured left half and x = 28 in the transparent right
    // half, where the fill colour c0c0c0 shows through.
    QCOMPARE(readBitmap(folder + "pompakapali32_32.bmp", {{4, 4}, {28, 28}}),
             QStringList({"32 32 24", "00ff00", "c0c0c0"}));
    QCOMPARE(readBitmap(folder + "pompaacik32_32.bmp", {{4, 4}, {28, 28}}),
             QStringList({"32 32 24", "ff0000", "c0c0c0"}));

    // The block compiles for the controller against the firmware-side
    // header, with the variable block its addresses name; the tables have
    // two page rows of 64 bytes and eight object rows.
    const QString compiler = QStandardPaths::findExecutable("arm-none-eabi-gcc");
    const QString nm = QStandardPaths::findExecutable("arm-none-eabi-nm");
    // A missing cross compiler fails the test instead of skipping it, so a green run means that
    // the block really was compiled.
    QVERIFY2(!compiler.isEmpty() && !nm.isEmpty(), "the ARM toolchain is missing");
    QTemporaryDir work;
    const QString source = work.filePath("panel.c");
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The golden block is no complete C file. This head gives it the firmware types and a plcvar_t
    // with just the members its addresses name: an operand added to the fixture needs its member
    // here too, or the compile below fails.
    file.write("#include \"plcfirmware.h\"\n"
               "typedef struct {\n"
               "    U8 IP[32];\n"
               "    U8 QP[32];\n"
               "    struct { int Seviye; int Durum; } var_Int;\n"
               "    struct { float Sicaklik; } var_float;\n"
               "} plcvar_t;\n"
               "plcvar_t plcvar;\n");
    file.write(golden);
    // These arrays refer to page_table and obj_table. Without a use, static tables would be
    // reported as unused under -Wall, and -Werror would make that an error.
    file.write("const void *const panel_tables[] = {page_table, obj_table};\n"
               "const U32 panel_sizes[] = {sizeof(page_table), sizeof(obj_table), sizeof(obj_t)};\n");
    // Closing writes out what is still buffered. The compiler reads the file by its name, so it
    // could otherwise see a cut-off source.
    file.close();
    QProcess gcc;
    // With -c the source is compiled but not linked, so no firmware objects are needed. The
    // include folder is the compiler folder beside the test program, where plcfirmware.h is looked
    // up. -Werror turns a mere mismatch of types in a row into a failure.
    gcc.start(compiler, {"-c", "-O0", "-std=gnu99", "-Wall", "-Werror", "-mcpu=cortex-m3", "-mthumb",
                         "-I" + QCoreApplication::applicationDirPath() + "/compiler", "-o",
                         work.filePath("panel.o"), source});
    QVERIFY(gcc.waitForFinished(60000));
    QVERIFY2(gcc.exitCode() == 0, gcc.readAllStandardError().constData());
    QProcess symbols;
    symbols.start(nm, {"-S", work.filePath("panel.o")});
    QVERIFY(symbols.waitForFinished(30000));
    const QString listing = QString::fromLatin1(symbols.readAllStandardOutput());
    // A line of nm -S is address, size, type letter and name, with both numbers in hex: for
    // "00000000 00000080 r page_table" the size caught is 0x80 = 128. The anchors keep a longer
    // name from matching. A symbol that is not there gives an empty capture and so 0, which fails
    // the comparison.
    const auto sizeOf = [&listing](const QString &symbol) {
        const QRegularExpression line("^[0-9a-f]+ ([0-9a-f]+) \\w " + symbol + "$",
                                      QRegularExpression::MultilineOption);
        return line.match(listing).captured(1).toInt(nullptr, 16);
    };
    QCOMPARE(sizeOf("page_table"), 2 * 64);
    // Eight object rows of 80 bytes each make 640. The number of rows or the size of obj_t cannot
    // change without this line failing.
    QCOMPARE(sizeOf("obj_table"), 8 * 80);
    QCOMPARE(sizeOf("statik_img_table"), 4);
    // The resources list ten messages, yet the C table has eleven pointers of 4 bytes: one element
    // more than the texts. Code that derives the number of messages from the table's size has to
    // allow for it.
    QCOMPARE(sizeOf("table_0110"), 11 * 4);
}

void TestPanelCompiler::cText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("content");
    // The letter ı is byte 253 in code page 1254, which is octal 375. An octal escape in C ends
    // after three digits, so the "c" that follows stays a letter of its own; a hex escape would go
    // on and swallow the "ca" as further digits.
    QTest::newRow("dotless i") << "Sıcaklık"
                               << "S\\375cakl\\375k";
    QTest::newRow("s cedilla, three digits") << "ş"
                                             << "\\376";
    QTest::newRow("C cedilla") << "AÇIK"
                               << "A\\307IK";
    QTest::newRow("degree sign") << "°C"
                                 << "\\260C";
    QTest::newRow("quote and backslash") << "a\"b\\c"
                                         << "a\\\"b\\\\c";
    QTest::newRow("ASCII unchanged") << "Pompa 1"
                                     << "Pompa 1";
    QTest::newRow("a tab stays") << "a\tb"
                                 << "a\tb";
    // A raw line break inside a C string literal does not compile, so both kinds are written as
    // escapes. They are filled up to three digits so that a digit following in the text cannot
    // join the escape.
    QTest::newRow("line breaks as octal") << "a\nb\rc"
                                          << "a\\012b\\015c";
    // The euro sign has a place in the code page, byte 128 or octal 200. The arrow has none and
    // becomes a question mark, so the conversion itself reports nothing; screens get their finding
    // from the cell checks, see storedCellsTheGridRefuses().
    QTest::newRow("outside the code page") << "€→"
                                           << "\\200?";
}

void TestPanelCompiler::cText()
{
    QFETCH(QString, text);
    QFETCH(QString, content);
    QCOMPARE(_cl_hmicompiler::cl_fC1254Text(text), content);
}

void TestPanelCompiler::pageRow()
{
    PanelProject p;
    _cl_layer *main = p.screen("Ana");
    main->cl_vPageProperties->cl_fSetValue(QStringLiteral("Sayfa_başlık"), QStringLiteral("Ana Ekran"));
    // The row holds the colour with its bytes turned round, blue first: #e7e0bb becomes 0xbbe0e7.
    // The title and colour of the second screen are left as made and give an empty string and
    // 0xffffff.
    main->cl_vPageProperties->cl_fSetValue(QStringLiteral("Doldurma_renk"), QStringLiteral("#e7e0bb"));
    _cl_layer *second = p.screen("İkinci");
    second->cl_vPageProperties->cl_fSetValue(QStringLiteral("Sayfa_başlık görünür"), QStringLiteral("1"));
    // Targets are places in the list of screens set below: "İkinci" is 1 and "Ana" is 0. So key 2
    // puts a 1 in the third slot and key 4 a 0 in the fifth, and the slots of keys without a page
    // stay -1.
    setBag(functionKey(second, 2), {{"Fonksiyon_sayfa", "İkinci"}});
    setBag(functionKey(second, 4), {{"Fonksiyon_sayfa", "Ana"}});
    // The list has to be filled before the first compile. A name that is not in it leaves the slot
    // at -1 without a finding, so a late list would show only as dead buttons.
    p.cl_vOperands->cl_vEkranListesi = QStringList({"Ana", "İkinci"});
    _cl_hmicompiler compiler(p.cl_vOperands, p.cl_vProjectFile);
    compiler.cl_fCompilePage(main, 0);
    QCOMPARE(
        compiler.cl_fPageRow(),
        QStringLiteral("{0,\"Ana Ekran\",0xbbe0e7, NULL,{ -1,-1,-1,-1,-1,-1, -1, -1, -1, -1, -1, -1 } },"));
    QVERIFY(compiler.cl_fRows().isEmpty());
    // The same compiler takes the next screen. cl_fPageRow() then gives the row of the screen
    // compiled last, which is why the first row is compared before this call.
    compiler.cl_fCompilePage(second, 1);
    QCOMPARE(compiler.cl_fPageRow(),
             QStringLiteral("{1,\"\",0xffffff, SHOW_TASKBAR,{ -1,-1,1,-1,0,-1, -1, -1, -1, -1, -1, -1 } },"));
    QVERIFY(!compiler.cl_fErrorFlag());
}

// Each row gives one object and the complete C row expected of it. Counted from 0 by commas, the
// fields the tests lean on are 2 the value type, 3 and 4 the position, 10 the font, 14 the format,
// 15 the address or image index, 16 the message table and 17 to 19 step, minimum and maximum.
void TestPanelCompiler::rows_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("operandType");
    QTest::addColumn<BagValues>("values");
    QTest::addColumn<QString>("row");

    // Shared by the static text row. Its x of 3.9 is written as 3, so the fraction is dropped and
    // not rounded, and "Font3" becomes the number 3.
    const BagValues text{{"Pozisyon_x", "3.9"}, {"Pozisyon_y", "7"}, {"Font_tip", "Font3"}};
    QTest::newRow("static text with a quote, filled")
        << int(kStaticText) << ""
        << (text +
            BagValues{{"Yazı_text", "Su \"sıcak\""}, {"Doldurma_tip", "Tam"}, {"Doldurma_renk", "#102030"}})
        << "{0,OBJ_STATICTEXT,0,3,7,0,0,0,0x000000,0x302010,(U32)3,NULL,\tNULL,\"Su \\\"s\\375cak\\\"\",NULL,"
           "\t(U32)0,(U32)0,0,0,0},";
    QTest::newRow("variable on a Bit: cf_U8, integer format, screen colour")
        << int(kVariable) << "Bit"
        << BagValues{{"Pozisyon_x", "0"},          {"Pozisyon_y", "0"},     {"Boyut_en", "40"},
                     {"Boyut_boy", "18"},          {"Adres_değişken", "v"}, {"Font_tip", "Font1"},
                     {"Format_tamsayı adedi", "1"}}
        << "{0,OBJ_VARIABLE,cf_U8,0,0,40,18,0,0x000000,0xffffff,(U32)1,\"\",\"\",NULL,\"%1d\","
           "MEM_GETADDRHMI(var_bit.v),(U32)0,0,0,0},";
    // "Font9" is no font the row can name and gives the number 0. Three digits with zero fill make
    // the format %03d; without the fill it would be %3d.
    QTest::newRow("variable on a Word, zero fill, no font")
        << int(kVariable) << "Word"
        << BagValues{{"Adres_değişken", "v"},          {"Font_tip", "Font9"}, {"Format_tamsayı adedi", "3"},
                     {"Format_tamsayı 0 doldur", "1"}, {"Boyut_en", "40"},    {"Boyut_boy", "18"}}
        << "{0,OBJ_VARIABLE,cf_U16,0,0,40,18,0,0x000000,0xffffff,(U32)0,\"\",\"\",NULL,\"%03d\","
           "MEM_GETADDRHMI(var_Word.v),(U32)0,0,0,0},";
    QTest::newRow("variable on a Double word, empty digit count")
        << int(kVariable) << "Double word"
        << BagValues{{"Adres_değişken", "v"},
                     {"Format_tamsayı adedi", ""},
                     {"Boyut_en", "40"},
                     {"Boyut_boy", "18"}}
        << "{0,OBJ_VARIABLE,cf_U32,0,0,40,18,0,0x000000,0xffffff,(U32)1,\"\",\"\",NULL,\"%d\","
           "MEM_GETADDRHMI(var_DWord.v),(U32)0,0,0,0},";
    // The width of a Real counts the decimal point: 3 digits + 2 decimals + 1 = 6, hence %6.2f.
    // The stored "03" is read as a number and written back as one, so its leading zero cannot
    // reach the format, where it would mean zero fill.
    QTest::newRow("variable on a Real: N + D + 1 wide, digits written back in decimal")
        << int(kVariable) << "Real"
        << BagValues{{"Adres_değişken", "v"},
                     {"Format_tamsayı adedi", "03"},
                     {"Format_ondalık adedi", "2"},
                     {"Boyut_en", "40"},
                     {"Boyut_boy", "18"}}
        << "{0,OBJ_VARIABLE,cf_F32,0,0,40,18,0,0x000000,0xffffff,(U32)1,\"\",\"\",NULL,\"%6.2f\","
           "MEM_GETADDRHMI(var_float.v),(U32)0,0,0,0},";
    // Empty decimals count as none, but the place of the point stays in the width: 4 + 0 + 1 = 5.
    // Nothing is written after the dot of the format, which C reads as a precision of 0.
    QTest::newRow("variable on a Real without decimals")
        << int(kVariable) << "Real"
        << BagValues{{"Adres_değişken", "v"},
                     {"Format_tamsayı adedi", "4"},
                     {"Format_ondalık adedi", ""},
                     {"Boyut_en", "40"},
                     {"Boyut_boy", "18"}}
        << "{0,OBJ_VARIABLE,cf_F32,0,0,40,18,0,0x000000,0xffffff,(U32)1,\"\",\"\",NULL,\"%5.f\","
           "MEM_GETADDRHMI(var_float.v),(U32)0,0,0,0},";
    // "input" is no operand type: rows() turns it into a Bit whose system name is mem->IP[5]. The
    // address is then taken from that input point and not from var_bit. The limits go into the row
    // as they were typed, so 2e3 stays 2e3, and the eighth field is 1 where a plain variable has
    // 0.
    QTest::newRow("change limits as C numbers, an input point")
        << int(kVariableRange) << "input"
        << BagValues{{"Adres_değişken", "v"},
                     {"Değişim_miktar", "0.5"},
                     {"Değişim_minimum", "-10"},
                     {"Değişim_maximum", "2e3"},
                     {"Format_tamsayı adedi", "2"}}
        << "{0,OBJ_VARIABLE,cf_U8,0,0,0,0,1,0x000000,0xffffff,(U32)1,\"\",\"\",NULL,\"%2d\",MEM_GETADDR(IP[5]"
           "),"
           "(U32)0,0.5,-10,2e3,},";
    // The height of 12.5 keeps its fraction here, unlike the x of a static text. For an outline
    // the fill colour goes into the first colour field, bytes turned round: #ff8000 becomes
    // 0x0080ff.
    QTest::newRow("rectangle of 100 x 12.5, outline")
        << int(kRectangle) << ""
        << BagValues{{"Pozisyon_x", "1"},   {"Pozisyon_y", "2"},     {"Boyut_en", "100"},
                     {"Boyut_boy", "12.5"}, {"Doldurma_tip", "Yok"}, {"Doldurma_renk", "#ff8000"}}
        << "{0,OBJ_DRAWRECT,0,1,2,100,12.5,0,0x0080ff,0x000000,(U32)0,\"\",\"\",NULL,\"\",(U32)0,(U32)0,0,0,"
           "0,},";
    // A circle is stored by its corner and width but written by centre and radius. Half of 31 is
    // 15 in whole numbers, so the centre is 10 + 15 = 25 and 5 + 15 = 20, with 15 as the radius.
    QTest::newRow("filled circle 31 wide at x 10")
        << int(kCircle) << ""
        << BagValues{{"Pozisyon_x", "10"}, {"Pozisyon_y", "5"},     {"Boyut_en", "31"},
                     {"Boyut_boy", "31"},  {"Doldurma_tip", "Tam"}, {"Doldurma_renk", "#00ff00"}}
        << "{0,OBJ_FILLCIRC,0,25,20,15,15,0,0x00ff00,0x000000,(U32)0,\"\",\"\",NULL,\"\",(U32)0,(U32)0,0,0,0,"
           "},";
    QTest::newRow("circle 100.9 wide counts 100 pixels")
        << int(kCircle) << ""
        << BagValues{{"Pozisyon_x", "0"},
                     {"Pozisyon_y", "0"},
                     {"Boyut_en", "100.9"},
                     {"Boyut_boy", "100.9"},
                     {"Doldurma_tip", "Yok"}}
        << "{0,OBJ_DRAWCIRC,0,50,50,50,50,0,0x000000,0x000000,(U32)0,\"\",\"\",NULL,\"\",(U32)0,(U32)0,0,0,0,"
           "},";
    // The table is named after page 0 and ordinal 6, because the screen's six function keys come
    // first and take the ordinals 0 to 5. The texts themselves stand in that table and not in this
    // row.
    QTest::newRow("message aligned left")
        << int(kMessage) << "Integer"
        << BagValues{{"Adres_değişken", "v"},
                     {"Font_hiza", "0"},
                     {"Mesajlar_0 değeri", "A"},
                     {"Mesajlar_1 değeri", "BBB"}}
        << "{0,OBJ_MSG_DYNAMIC,cf_I32,0,0,0,0,0,0x000000,0xffffff,(U32)1,NULL,NULL,NULL,NULL,"
           "MEM_GETADDRHMI(var_Int.v),(U32)table_0006,0,0,0},";
}

void TestPanelCompiler::rows()
{
    QFETCH(int, command);
    QFETCH(QString, operandType);
    QFETCH(BagValues, values);
    QFETCH(QString, row);
    OneScreen s;
    // An operand with a system name of its own takes another form of address than one of the
    // variable block. An empty type declares no operand, for the objects that show none.
    if (operandType == QLatin1String("input"))
        s.p.operand("v", "Bit")->cl_vSystemName = "mem->IP[5]";
    else if (!operandType.isEmpty())
        s.p.operand("v", operandType);
    QVERIFY(s.p.place(s.layer, command, values));
    s.compile();
    QCOMPARE(s.errorTexts(), QStringList());
    // The list is compared whole, so it also shows that the six function keys on the screen write
    // no rows.
    QCOMPARE(s.compiler().cl_fRows(), QStringList({row}));
}

void TestPanelCompiler::compileOrder_data()
{
    QTest::addColumn<QStringList>("orders");
    QTest::addColumn<QList<int>>("stacking");
    QTest::addColumn<QStringList>("rowsX");
    // Each object is a rectangle at x = its position in the list; the rows
    // tell the order by their x.
    QTest::newRow("order 2, absent, 1")
        << QStringList({"2", "", "1"}) << QList<int>({1, 2, 3}) << QStringList({"1", "2", "0"});
    // Without an order the stacking decides: 3, 5 and 9 belong to the objects 1, 2 and 0. In the
    // row above, an absent order counts as 0 and so comes before 1 and 2.
    QTest::newRow("no order: ascending stacking")
        << QStringList({"", "", ""}) << QList<int>({9, 3, 5}) << QStringList({"1", "2", "0"});
    // The object without an order ties with the one of order 0 behind the one of order -4, and the
    // tie is settled by their stacking, 1 before 3.
    QTest::newRow("negative order first")
        << QStringList({"0", "-4", ""}) << QList<int>({1, 2, 3}) << QStringList({"1", "0", "2"});
    QTest::newRow("equal keys: the later slot first")
        << QStringList({"1", "1", "1"}) << QList<int>({4, 4, 4}) << QStringList({"2", "1", "0"});
}

void TestPanelCompiler::compileOrder()
{
    QFETCH(QStringList, orders);
    QFETCH(QList<int>, stacking);
    QFETCH(QStringList, rowsX);
    OneScreen s;
    for (int i = 0; i < orders.size(); ++i) {
        // An absent order is an object whose bag has no such key: the page
        // button lacks it, so a rectangle without it stands for one here.
        _cl_object *object = s.p.place(s.layer, kRectangle, {{"Pozisyon_x", QString::number(i)}});
        QVERIFY(object);
        if (orders[i].isEmpty()) {
            // take() removes the property from the map and hands it over, so it has to be deleted
            // here. Storing an empty text instead would leave the key in the bag, which is another
            // case than its absence.
            delete object->cl_vProperties->cl_vPropertyMap.take(QStringLiteral("Tablo_sirano"));
        } else {
            object->cl_vProperties->cl_fSetValue(QStringLiteral("Tablo_sirano"), orders[i]);
        }
        object->cl_vProperties->cl_vBagInt2 = stacking[i];
    }
    // The six function keys (order 0, stacked below) come into the count
    // but write no row.
    for (int key = 0; key < 6; ++key)
        functionKey(s.layer, key)->cl_vProperties->cl_vBagInt2 = -100;
    // The fourth field of a row is x, which is the object's place in the list, so the values
    // collected here spell out the order of the compile.
    QStringList xs;
    for (const QString &row : s.compile().cl_fRows())
        xs << row.section(QLatin1Char(','), 3, 3);
    QCOMPARE(xs, rowsX);
}

// The limit is ten addressed objects on a screen. Going past it drops no row: eleven objects give
// eleven rows and one finding, and twelve still give only one. An object whose operand is missing
// counts towards the limit although it gets no row, so eleven with one missing give ten rows and
// two findings.
void TestPanelCompiler::addressedLimit_data()
{
    QTest::addColumn<int>("variables");
    QTest::addColumn<int>("missingOperands");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("limitErrors");
    QTest::newRow("ten") << 10 << 0 << 10 << 0;
    QTest::newRow("eleven") << 11 << 0 << 11 << 1;
    QTest::newRow("eleven, one without its operand") << 11 << 1 << 10 << 1;
    QTest::newRow("twelve") << 12 << 0 << 12 << 1;
}

void TestPanelCompiler::addressedLimit()
{
    QFETCH(int, variables);
    QFETCH(int, missingOperands);
    QFETCH(int, rows);
    QFETCH(int, limitErrors);
    OneScreen s;
    s.p.operand("v", "Integer");
    // Addressed objects of all four kinds, and a static text that does not
    // count.
    const int kinds[] = {kVariable, kVariableRange, kMessage, kVariable};
    s.p.place(s.layer, kStaticText, {{"Tablo_sirano", "1"}});
    _cl_object *last = nullptr;
    for (int i = 0; i < variables; ++i) {
        // The first missingOperands objects name an operand that is not declared. They come early
        // in the order, so their own findings stand before the one for the limit.
        const QString operand = i < missingOperands ? QStringLiteral("yok") : QStringLiteral("v");
        last = s.p.place(s.layer, kinds[i % 4],
                         {{"Adres_değişken", operand}, {"Tablo_sirano", QString::number(2 + i)}});
    }
    s.compile();
    // The static text adds the one row that the data column does not count.
    QCOMPARE(s.compiler().cl_fRows().size(), rows + 1);
    const QString limit =
        QStringLiteral("HMI derleme hatası! Bir ekranda 10 adetten fazla adresli obje kullanılamaz!");
    QCOMPARE(s.errorTexts().count(limit), limitErrors);
    QCOMPARE(s.errorTexts().size(), limitErrors + missingOperands);
    QCOMPARE(s.compiler().cl_fErrorFlag(), limitErrors + missingOperands > 0);
    for (const auto &finding : s.compiler().cl_fErrors()) {
        QCOMPARE(finding.cl_vKind, 2);
        QCOMPARE(finding.cl_vPage, s.layer->cl_vPageNumber);
    }
    // The finding for the limit comes last and points at the last addressed object, not at the
    // first one too many: with twelve objects it is the twelfth.
    if (limitErrors)
        QCOMPARE(s.compiler().cl_fErrors().last().cl_vItem, last->cl_vItemNo);
}

void TestPanelCompiler::pageButtons_data()
{
    QTest::addColumn<QStringList>("screens");
    QTest::addColumn<BagValues>("firstKey");
    QTest::addColumn<BagValues>("secondKey");
    // Only the first six slots, with a comma at the end. The test adds the rest of the row, whose
    // other six slots are -1 in each case here.
    QTest::addColumn<QString>("targets");
    QTest::addColumn<QStringList>("errors");
    const QStringList three{"A", "B", "C"};
    QTest::newRow("a name of no screen leaves -1") << three << BagValues{{"Fonksiyon_sayfa", "D"}}
                                                   << BagValues{} << "-1,-1,-1,-1,-1,-1," << QStringList();
    QTest::newRow("names compare exactly") << three << BagValues{{"Fonksiyon_sayfa", "c"}} << BagValues{}
                                           << "-1,-1,-1,-1,-1,-1," << QStringList();
    QTest::newRow("screen C") << three << BagValues{{"Fonksiyon_sayfa", "C"}} << BagValues{}
                              << "2,-1,-1,-1,-1,-1," << QStringList();
    QTest::newRow("a name twice: the last place")
        << QStringList({"A", "B", "A"}) << BagValues{{"Fonksiyon_sayfa", "A"}} << BagValues{}
        << "2,-1,-1,-1,-1,-1," << QStringList();
    // The second key is moved to slot 0, which the first has already set to 1 for screen B. It is
    // compiled later and overwrites that with 2 for screen C.
    QTest::newRow("two keys in one slot: the later one's target")
        << three << BagValues{{"Fonksiyon_sayfa", "B"}}
        << BagValues{{"Fonksiyon_sayfa", "C"}, {"Buton_butonindex", "0"}} << "2,-1,-1,-1,-1,-1,"
        << QStringList();
    // The row has twelve places, but a key can fill only the first six. Slot 6 gives a finding and
    // leaves the row as it is, and the good key beside it still counts.
    QTest::newRow("slot 6 is ignored and reported")
        << three << BagValues{{"Fonksiyon_sayfa", "B"}}
        << BagValues{{"Fonksiyon_sayfa", "C"}, {"Buton_butonindex", "6"}} << "1,-1,-1,-1,-1,-1,"
        << QStringList({"Fonksiyon tuşunun numarası 0 ile 5 arasında olmalı: 6"});
    QTest::newRow("slot -1 is ignored and reported")
        << three << BagValues{{"Fonksiyon_sayfa", "B"}, {"Buton_butonindex", "-1"}} << BagValues{}
        << "-1,-1,-1,-1,-1,-1," << QStringList({"Fonksiyon tuşunun numarası 0 ile 5 arasında olmalı: -1"});
}

void TestPanelCompiler::pageButtons()
{
    QFETCH(QStringList, screens);
    QFETCH(BagValues, firstKey);
    QFETCH(BagValues, secondKey);
    QFETCH(QString, targets);
    QFETCH(QStringList, errors);
    OneScreen s;
    // The editor's first key and, later in the compile order, its second.
    _cl_object *first = functionKey(s.layer, 0);
    _cl_object *second = functionKey(s.layer, 1);
    QVERIFY(first && second);
    setBag(first, firstKey);
    setBag(second, secondKey);
    // Both keys have order 0, so the stacking has to tell them apart. With equal stacking the
    // later slot would be compiled first, and the row with two keys in one slot would end with the
    // other target.
    first->cl_vProperties->cl_vBagInt2 = 1;
    second->cl_vProperties->cl_vBagInt2 = 2;
    // The list is set by hand and cl_fCompilePage() called directly, because compile() would put
    // the screen's own name in place of these.
    s.p.cl_vOperands->cl_vEkranListesi = screens;
    s.compiler().cl_fCompilePage(s.layer, 0);
    QCOMPARE(s.compiler().cl_fPageRow(),
             "{0,\"\",0xffffff, NULL,{ " + targets + " -1, -1, -1, -1, -1, -1 } },");
    QCOMPARE(s.errorTexts(), errors);
    QVERIFY(s.compiler().cl_fRows().isEmpty());
}

void TestPanelCompiler::tableNames_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<QString>("name");
    QTest::newRow("page 0, ordinal 3") << 0 << 3 << "table_0003";
    QTest::newRow("page 12, ordinal 99") << 12 << 99 << "table_1299";
    // Page and ordinal are written with at least two digits each and joined directly while both
    // stay below 100. From 100 on an underscore parts them: otherwise page 10 with ordinal 101 and
    // page 101 with ordinal 1 would both be table_10101, two C tables of one name.
    QTest::newRow("page 10, ordinal 101") << 10 << 101 << "table_10_101";
    QTest::newRow("page 101, ordinal 1") << 101 << 1 << "table_101_01";
    QTest::newRow("page 1, ordinal 101") << 1 << 101 << "table_01_101";
}

void TestPanelCompiler::tableNames()
{
    QFETCH(int, page);
    QFETCH(int, ordinal);
    QFETCH(QString, name);
    OneScreen s;
    s.p.operand("v", "Integer");
    // Ordinals count every panel object: the rectangles before the message
    // (the function keys are taken away, so that any ordinal can be had).
    for (int key = 0; key < 6; ++key)
        s.layer->cl_fRemoveObject(functionKey(s.layer, key)->cl_vItemNo);
    // The rectangles have order 1 and the message order 2, so exactly this many objects come
    // before it. With ordinal 99 they take 0 to 98 and the message gets 99.
    for (int i = 0; i < ordinal; ++i)
        s.p.place(s.layer, kRectangle, {{"Tablo_sirano", "1"}});
    s.p.place(s.layer, kMessage, {{"Adres_değişken", "v"}, {"Tablo_sirano", "2"}});
    s.p.cl_vOperands->cl_vEkranListesi = QStringList{s.layer->cl_vName};
    s.compiler().cl_fCompilePage(s.layer, page);
    QVERIFY(s.compiler().cl_fRows().last().contains("(U32)" + name + ","));
    QCOMPARE(s.compiler().cl_fResources().cl_vImageMap.keys(),
             QStringList({"static const char * const " + name + "[]={"}));
}

void TestPanelCompiler::failingObjects_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<BagValues>("values");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("tables");

    const QString operand = "Belirtilen operand bulunamadı!";
    // Two pictures the test writes and that can be read, so an object using them fails for its
    // operand alone.
    const BagValues images{{"Dosya_0 imajı", "<PROJEPATH>a.png"}, {"Dosya_1 imajı", "<PROJEPATH>b.png"}};
    // A value its property grid cell would refuse is named with its cell.
    const auto cell = [](const QString &object, const QString &property, const QString &reason,
                         const QString &value) {
        return QStringLiteral("Ekran \"Ekran0\", \"%1\" nesnesi, \"%2\" özelliği: %3 \"%4\"")
            .arg(object, property, reason, value);
    };
    const QString undeclared = QStringLiteral("\"yok\" adında tanımlı bir operand yok.");
    const QString noNumber = QStringLiteral("Girilen değer numerik değil!");
    QTest::newRow("variable without its operand")
        << int(kVariable) << BagValues{{"Adres_değişken", "yok"}}
        << cell("Panel değişkeni", "Adres / değişken", undeclared, "yok") << 0 << 0;
    // An empty address is not refused at its cell, so this object gets the compiler's own sentence
    // about the operand and not one naming the cell, unlike the undeclared names around it.
    QTest::newRow("change limits without the operand")
        << int(kVariableRange) << BagValues{{"Adres_değişken", ""}} << operand << 0 << 0;
    QTest::newRow("message without its operand")
        << int(kMessage) << BagValues{{"Adres_değişken", "yok"}}
        << cell("Panel mesajı", "Adres / değişken", undeclared, "yok") << 0 << 0;
    QTest::newRow("two-state image without the operand: no numbers, no bitmaps")
        << int(kDynamicImage) << (images + BagValues{{"Adres_değişken", "yok"}})
        << cell("Panel iki durumlu resim", "Adres / değişken", undeclared, "yok") << 0 << 0;
    QTest::newRow("two-state image 0 deleted")
        << int(kDynamicImage)
        << BagValues{{"Dosya_0 imajı", "<PROJEPATH>yok.png"},
                     {"Dosya_1 imajı", "<PROJEPATH>b.png"},
                     {"Adres_değişken", "bit"}}
        << "İmaj 0 objesi dosyası silinmiş veya tanımlı değil!" << 0 << 0;
    // The folder exists, so this is not the finding of a deleted file: it is refused as something
    // that cannot be read. The first picture is good, yet no bitmap of it may appear, so both are
    // looked at before either is drawn.
    QTest::newRow("two-state image 1 is a folder")
        << int(kDynamicImage)
        << BagValues{{"Dosya_0 imajı", "<PROJEPATH>a.png"},
                     {"Dosya_1 imajı", "<PROJEPATH>resim"},
                     {"Adres_değişken", "bit"}}
        << "İmaj objesinin resmi okunamadı: " + projectFolder() + "resim (bir klasör, dosya değil)" << 0 << 0;
    QTest::newRow("static image not chosen") << int(kStaticImage) << BagValues{{"Dosya_Pathimaj", ""}}
                                             << "İmaj objesi dosyası silinmiş veya tanımlı değil!" << 0 << 0;
    QTest::newRow("a step that is no number")
        << int(kVariableRange) << BagValues{{"Adres_değişken", "v"}, {"Değişim_miktar", "1;x"}}
        << cell("Panel değer girişi", "Değişim / adım", noNumber, "1;x") << 0 << 0;
    QTest::newRow("an empty maximum")
        << int(kVariableRange) << BagValues{{"Adres_değişken", "v"}, {"Değişim_maximum", ""}}
        << cell("Panel değer girişi", "Değişim / maksimum", noNumber, "") << 0 << 0;
    // Limits are written into the row as typed. This text would close the row in the middle and
    // open another one, so it has to be stopped before a row is made. The digit count below would
    // end the format's string literal in the same way.
    QTest::newRow("a C expression as minimum")
        << int(kVariableRange) << BagValues{{"Adres_değişken", "v"}, {"Değişim_minimum", "0),0,0},{0"}}
        << cell("Panel değer girişi", "Değişim / minimum", noNumber, "0),0,0},{0") << 0 << 0;
    QTest::newRow("a digit count that is no number")
        << int(kVariable) << BagValues{{"Adres_değişken", "v"}, {"Format_tamsayı adedi", "3d\",x,\""}}
        << cell("Panel değişkeni", "Biçim / tamsayı basamak", noNumber, "3d\",x,\"") << 0 << 0;
    // Refused at its cell as the grid refuses it, before the row is made.
    QTest::newRow("a negative digit count")
        << int(kVariable) << BagValues{{"Adres_değişken", "v"}, {"Format_tamsayı adedi", "-3"}}
        << cell("Panel değişkeni", "Biçim / tamsayı basamak",
                "Basamak sayısı 0 ya da daha büyük bir tam sayı olmalı.", "-3")
        << 0 << 0;
    QTest::newRow("decimals of a Real that are no number")
        << int(kVariable) << BagValues{{"Adres_değişken", "r"}, {"Format_ondalık adedi", "2x"}}
        << cell("Panel değişkeni", "Biçim / ondalık basamak", noNumber, "2x") << 0 << 0;
    // The operand is declared under this very name, so it is found and the refusal comes from its
    // name alone, which would otherwise stand inside the address expression of the row.
    QTest::newRow("an operand whose name C cannot take")
        << int(kVariable) << BagValues{{"Adres_değişken", "a)+(b"}} << "Operand adı C'de kullanılamaz: a)+(b"
        << 0 << 0;
    // A constant is no variable the panel reads: its cell refuses it.
    QTest::newRow("a constant")
        << int(kMessage) << BagValues{{"Adres_değişken", "k"}}
        << cell("Panel mesajı", "Adres / değişken",
                "k Sbt tipinde; burası yalnızca Bit, Byte, Word, Double word, Integer, "
                "Real tipinde bir operand alır.",
                "k")
        << 0 << 0;
}

void TestPanelCompiler::failingObjects()
{
    QFETCH(int, command);
    QFETCH(BagValues, values);
    QFETCH(QString, error);
    QFETCH(int, counter);
    QFETCH(int, tables);
    OneScreen s;
    s.p.operand("v", "Integer");
    s.p.operand("r", "Real");
    s.p.operand("a)+(b", "Integer");
    s.p.operand("k", "Sbt");
    s.p.operand("bit", "Bit");
    QDir().mkpath(projectFolder() + "resim");
    QVERIFY(writeRasterPicture(projectFolder() + "a.png", QSize(4, 4), "#ff0000"));
    QVERIFY(writeRasterPicture(projectFolder() + "b.png", QSize(4, 4), "#00ff00"));
    s.p.operand("after", "Integer");
    // Order 1 puts the object behind the function keys, which have order 0, and before the message
    // with order 2. Its ordinal is therefore 6.
    _cl_object *failing = s.p.place(s.layer, command, values + BagValues{{"Tablo_sirano", "1"}});
    QVERIFY(failing);
    // The object after it keeps its ordinal (its table is named after it).
    s.p.place(s.layer, kMessage, {{"Adres_değişken", "after"}, {"Tablo_sirano", "2"}});
    s.compile();
    QCOMPARE(s.errorTexts(), QStringList({error}));
    QVERIFY(s.compiler().cl_fErrorFlag());
    QCOMPARE(s.compiler().cl_fErrors().first().cl_vItem, failing->cl_vItemNo);
    QCOMPARE(s.compiler().cl_fErrors().first().cl_vKind, 2);
    QCOMPARE(s.compiler().cl_fRows().size(), 1);
    // The message gets ordinal 7 although the object before it wrote no row. If a failing object
    // gave its ordinal back, this table would be table_0006.
    QVERIFY(s.compiler().cl_fRows().first().contains("(U32)table_0007,"));
    QCOMPARE(s.compiler().cl_fImageCounter(), counter);
    // The message's own table is the one added to the expected count.
    QCOMPARE(s.compiler().cl_fResources().cl_vImageMap.size(), tables + 1);
    QVERIFY(s.compiler().cl_fResources().cl_vImages.isEmpty());
    // A refused image object leaves no bitmap behind, not even one of a first picture that could
    // be read.
    QCOMPARE(QDir(projectFolder()).entryList({"*.bmp"}), QStringList());
}

void TestPanelCompiler::storedCellsTheGridRefuses_data()
{
    // The object's command (-1: the screen's own settings), the property
    // as a stored project brings it, and the finding; none when the cell
    // would take the value.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("finding");
    const auto cell = [](const QString &object, const QString &property, const QString &reason,
                         const QString &value) {
        return QStringLiteral("Ekran \"Ekran0\", \"%1\" nesnesi, \"%2\" özelliği: %3 \"%4\"")
            .arg(object, property, reason, value);
    };
    const QString unshown = QStringLiteral("Panel bu karakterleri gösteremez: %1");
    // The reason lists just the characters that cannot be shown, without the blank between them,
    // while the value is quoted whole. The emoji takes two units in a QString and has to come out
    // as one character.
    QTest::newRow("a static text with a tick and an emoji")
        << int(kStaticText) << "Yazı_text" << QString("Tamam \u2713 \U0001F600")
        << cell("Panel sabit yazı", "Yazı / metin", unshown.arg(QString("\u2713\U0001F600")),
                QString("Tamam \u2713 \U0001F600"));
    QTest::newRow("a variable's prefix in Greek")
        << int(kVariable) << "Format_Takı ön" << QString("\u03A9=")
        << cell("Panel değişkeni", "Biçim / ön takı", unshown.arg(QString("\u03A9")), QString("\u03A9="));
    QTest::newRow("a message's text in Cyrillic")
        << int(kMessage) << "Mesajlar_1 değeri" << QString("\u0416")
        << cell("Panel mesajı", "Mesajlar / 1 değeri", unshown.arg(QString("\u0416")), QString("\u0416"));
    QTest::newRow("a function key's text of 21 characters")
        << int(kFunctionKey) << "Yazı_text" << QString(21, 'F')
        << cell("Fonksiyon tuşu", "Yazı / metin", "Bu hücre en çok 20 karakter alır.", QString(21, 'F'));
    QTest::newRow("the screen's title with a tick")
        << -1 << "Sayfa_başlık" << QString("Fırın \u2713")
        << QString("Ekran \"Ekran0\", ekran ayarı \"Sayfa / başlık\": %1 \"Fırın \u2713\"")
               .arg(unshown.arg(QString("\u2713")));
    QTest::newRow("an order that is no whole number")
        << int(kRectangle) << "Tablo_sirano"
        << "1.5"
        << cell("Panel dikdörtgen", "Tablo / sıra", _cl_propertyChecks::cl_fWholeRefusal("1.5"), "1.5");
    // 3000000000 lies above 2147483647, the largest 32-bit int, so it is refused as an order
    // although it consists of digits only.
    QTest::newRow("an order beyond a whole number")
        << int(kRectangle) << "Tablo_sirano"
        << "3000000000"
        << cell("Panel dikdörtgen", "Tablo / sıra", _cl_propertyChecks::cl_fWholeRefusal("3000000000"),
                "3000000000");
    QTest::newRow("a position that is no number")
        << int(kCircle) << "Pozisyon_x"
        << "abc" << cell("Panel daire", "Pozisyon / x", "Girilen değer numerik değil!", "abc");
    // A text of one line holds no line break nor another control character;
    // the text an object shows holds lines.
    const QString oneLine = QStringLiteral(
        "Bu özellik tek satırlık bir metin alır: satır sonu ya da kontrol karakteri girilemez.");
    QTest::newRow("the screen's title with a line break")
        << -1 << "Sayfa_başlık" << QString("Fırın\nSol")
        << QString("Ekran \"Ekran0\", ekran ayarı \"Sayfa / başlık\": %1 \"Fırın\nSol\"").arg(oneLine);
    QTest::newRow("a variable's suffix with a carriage return")
        << int(kVariable) << "Format_Takı arka" << QString("cm\r")
        << cell("Panel değişkeni", "Biçim / arka takı", oneLine, QString("cm\r"));
    QTest::newRow("a variable's prefix with an escape")
        << int(kVariable) << "Format_Takı ön" << QString("\x1b[1m")
        << cell("Panel değişkeni", "Biçim / ön takı", oneLine, QString("\x1b[1m"));
    QTest::newRow("a static text of two lines")
        << int(kStaticText) << "Yazı_text" << QString("Sol\nSağ") << QString();
    QTest::newRow("a message's text of two lines")
        << int(kMessage) << "Mesajlar_1 değeri" << QString("Arıza\nVar") << QString();
    // A panel number's digits: what the panel shows of a number (the
    // variable's integer digits are 3 as made), one finding for the number.
    const QString tooLong = QStringLiteral("Panel bir sayıyı en çok 20 karakterle gösterir: %1 tamsayı ve %2 "
                                           "ondalık basamak %3 karakter eder (ondalık nokta dahil).");
    // The sum is 3 integer digits as made, the decimals and 1 for the point: 3 + 2000000000 + 1 =
    // 2000000004. The operand of this test is an Integer, whose format shows no decimals, and the
    // cell is refused all the same.
    QTest::newRow("a variable's decimals of two thousand million")
        << int(kVariable) << "Format_ondalık adedi"
        << "2000000000"
        << cell("Panel değişkeni", "Biçim / ondalık basamak", tooLong.arg(3).arg(2000000000).arg(2000000004),
                "2000000000");
    QTest::newRow("a variable's decimals one beyond")
        << int(kVariable) << "Format_ondalık adedi"
        << "17" << cell("Panel değişkeni", "Biçim / ondalık basamak", tooLong.arg(3).arg(17).arg(21), "17");
    // With 0 decimals there is no point to count, so the sum is the integer digits alone.
    QTest::newRow("a variable's integer digits beyond on their own")
        << int(kVariable) << "Format_tamsayı adedi"
        << "2000000000"
        << cell("Panel değişkeni", "Biçim / tamsayı basamak", tooLong.arg(2000000000).arg(0).arg(2000000000),
                "2000000000");
    QTest::newRow("a variable's negative decimals")
        << int(kVariable) << "Format_ondalık adedi"
        << "-1"
        << cell("Panel değişkeni", "Biçim / ondalık basamak",
                "Basamak sayısı 0 ya da daha büyük bir tam sayı olmalı.", "-1");
    // 3 + 16 + 1 = 20 is just what the panel shows, while the 17 further up gives 21 and is
    // refused.
    QTest::newRow("a variable's decimals to the bound") << int(kVariable) << "Format_ondalık adedi"
                                                        << "16" << QString();
    // What the cells take builds.
    QTest::newRow("Turkish letters, the euro and quotes")
        << int(kStaticText) << "Yazı_text" << QString("Şğİı € \"a\" \\") << QString();
    QTest::newRow("20 characters") << int(kStaticText) << "Yazı_text" << QString(20, 'x') << QString();
    // The leading zero is accepted as a way of writing ten, so a stored order of this form does
    // not stop the screen.
    QTest::newRow("an earlier version's leading zero") << int(kRectangle) << "Tablo_sirano"
                                                       << "010" << QString();
    QTest::newRow("an empty digit count") << int(kVariable) << "Format_tamsayı adedi"
                                          << "" << QString();
}

// A value a stored project brings that the property grid would refuse if
// it were typed now stops the screen with a finding at the object that
// names the screen, the object, the property, the cell's reason and the
// value as stored; the object gets no row.
void TestPanelCompiler::storedCellsTheGridRefuses()
{
    QFETCH(int, command);
    QFETCH(QString, property);
    QFETCH(QString, value);
    QFETCH(QString, finding);
    OneScreen s;
    s.p.operand("v", "Integer");
    _cl_object *object = nullptr;
    if (command < 0) {
        s.layer->cl_vPageProperties->cl_fSetValue(property, value);
    } else {
        const BagValues operand{{"Adres_değişken", "v"}};
        // Only the variable and the message get an operand. Without it they would add a finding of
        // their own and the comparison with a single one would fail.
        const bool addressed = command == kVariable || command == kMessage;
        object =
            s.p.place(s.layer, command, (addressed ? operand : BagValues()) + BagValues{{property, value}});
        QVERIFY(object);
        // Makes sure that placing the object has not already dropped or changed the value;
        // otherwise the compile would be tested with something else.
        QCOMPARE(object->cl_vProperties->cl_fGetValue(property), value);
    }
    s.compile();
    if (finding.isEmpty()) {
        QCOMPARE(s.errorTexts(), QStringList());
        QVERIFY(!s.compiler().cl_fErrorFlag());
        return;
    }
    QCOMPARE(s.errorTexts(), QStringList({finding}));
    QVERIFY(s.compiler().cl_fErrorFlag());
    QCOMPARE(s.compiler().cl_fErrors().first().cl_vPage, s.layer->cl_vPageNumber);
    if (!object) {
        // The screen's own setting leads to the screen, no object of it.
        QCOMPARE(s.compiler().cl_fErrors().first().cl_vItem, -1);
    } else {
        QCOMPARE(s.compiler().cl_fErrors().first().cl_vItem, object->cl_vItemNo);
        // The rectangle and the circle are looked for by their own kind; for the other commands a
        // row of any kind would be wrong, as the screen holds nothing else that writes one.
        for (const QString &row : s.compiler().cl_fRows())
            QVERIFY2(!row.contains(command == kRectangle ? "RECT"
                                   : command == kCircle  ? "CIRC"
                                                         : "OBJ_"),
                     qPrintable(row));
    }
}

void TestPanelCompiler::aVariableOfAnotherTypeThanItsObjectReads_data()
{
    // The object, the type of the operand its variable names, and the value
    // type of its row; empty where the object reads no such operand.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("valueType");
    const QString numbers = QStringLiteral("Bit, Byte, Word, Double word, Integer, Real");
    const struct
    {
        int command;
        const char *name;
        const char *takes;
    } objects[] = {{kVariable, "variable", "all"},
                   {kVariableRange, "value entry", "all"},
                   {kMessage, "message", "all"},
                   {kDynamicImage, "two-state image", "Bit, Byte"}};
    const struct
    {
        const char *type;
        const char *valueType;
    } types[] = {{"Bit", "cf_U8"},      {"Byte", "cf_U8"},  {"Word", "cf_U16"}, {"Double word", "cf_U32"},
                 {"Integer", "cf_I32"}, {"Real", "cf_F32"}, {"Sbt", ""}};
    // Crosses the four objects with the seven types, 28 rows in all. An empty value type stands
    // for a refusal, and for the two-state image the types taken expect a plain 0 in that field.
    for (const auto &object : objects)
        for (const auto &type : types) {
            const QString takes =
                QLatin1String(object.takes) == QLatin1String("all") ? numbers : object.takes;
            // The list is split so that whole type names are compared and not parts of the text.
            // "Sbt" is in neither list and is refused by all four objects.
            const bool taken = takes.split(QStringLiteral(", ")).contains(QLatin1String(type.type));
            // The two-state image's row tells no type: the panel reads a byte.
            const QString valueType = !taken                            ? QString()
                                      : object.command == kDynamicImage ? QStringLiteral("0")
                                                                        : QString::fromLatin1(type.valueType);
            QTest::addRow("%s, %s", object.name, type.type) << object.command << type.type << valueType;
        }
}

// Each panel object that shows an operand reads it as the types its row
// tells the panel: a value display, a value entry and a message any number,
// with its value type; a two-state image one byte, which only a Bit or a
// Byte fills. A stored one of another type stops the screen with a finding
// that names the screen, the object, the variable and the operand with its
// type; the object gets no row.
void TestPanelCompiler::aVariableOfAnotherTypeThanItsObjectReads()
{
    QFETCH(int, command);
    QFETCH(QString, type);
    QFETCH(QString, valueType);
    OneScreen s;
    s.p.operand("Deger", type);
    // One picture serves both states of the image, so that only the type of the operand can fail.
    QVERIFY(writeRasterPicture(projectFolder() + "a.png", QSize(4, 4), "#ff0000"));
    const BagValues images{{"Dosya_0 imajı", "<PROJEPATH>a.png"}, {"Dosya_1 imajı", "<PROJEPATH>a.png"}};
    _cl_object *object =
        s.p.place(s.layer, command,
                  (command == kDynamicImage ? images : BagValues()) +
                      BagValues{{"Adres_değişken", "Deger"}, {"Boyut_en", "8"}, {"Boyut_boy", "8"}});
    QVERIFY(object);
    s.compile();
    if (!valueType.isEmpty()) {
        QCOMPARE(s.errorTexts(), QStringList());
        QCOMPARE(s.compiler().cl_fRows().size(), 1);
        // The third field of the row is the value type. The start is checked as well, so that a
        // row built in another way cannot match by chance.
        QVERIFY2(s.compiler().cl_fRows().first().startsWith(QStringLiteral("{0,OBJ_")) &&
                     s.compiler().cl_fRows().first().section(QLatin1Char(','), 2, 2) == valueType,
                 qPrintable(s.compiler().cl_fRows().first()));
        return;
    }
    // The finding names the object as its bag does, so the name is read from there and the test
    // need not list it for each command.
    const QString objectName = object->cl_vProperties->cl_fGetValue(QStringLiteral("Obje_tipad"));
    const QString takes = command == kDynamicImage
                              ? QStringLiteral("Bit, Byte")
                              : QStringLiteral("Bit, Byte, Word, Double word, Integer, Real");
    QCOMPARE(
        s.errorTexts(),
        QStringList{QStringLiteral("Ekran \"Ekran0\", \"%1\" nesnesi, \"Adres / değişken\" özelliği: "
                                   "Deger %2 tipinde; burası yalnızca %3 tipinde bir operand alır. \"Deger\"")
                        .arg(objectName, type, takes)});
    QCOMPARE(s.compiler().cl_fErrors().first().cl_vItem, object->cl_vItemNo);
    QVERIFY(s.compiler().cl_fErrorFlag());
    QCOMPARE(s.compiler().cl_fRows(), QStringList());
    QCOMPARE(s.compiler().cl_fResources().cl_vImageMap.size(), 0);
}

void TestPanelCompiler::bitmaps_data()
{
    QTest::addColumn<QString>("stored");
    // Where the picture is laid: below the project folder, or below the library folder when it
    // starts with "lib:", a mark of this test only and not part of a path.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("bitmap");
    QTest::addColumn<QString>("size");
    QTest::newRow("the documented example") << "<PROJEPATH>Pompa motoru.png"
                                            << "Pompa motoru.png"
                                            << "64"
                                            << "32"
                                            << "Pompamotoru64_32.bmp"
                                            << "64 32 24";
    QTest::newRow("sizes rounded down") << "<PROJEPATH>p.png"
                                        << "p.png"
                                        << "20.9"
                                        << "10.2"
                                        << "p20_10.bmp"
                                        << "20 10 24";
    QTest::newRow("the base name ends at the first dot") << "<PROJEPATH>vana.kapali.png"
                                                         << "vana.kapali.png"
                                                         << "8"
                                                         << "8"
                                                         << "vana8_8.bmp"
                                                         << "8 8 24";
    // The 21 characters fit when the two leading blanks are not counted: "a very long  picture "
    // is 21 long and gives averylongpicture without its blanks. Counted from the first blank, the
    // cut would fall before the last e.
    QTest::newRow("21 characters of the base name, then blanks out")
        << "<PROJEPATH>  a very long  picture name here.png"
        << "  a very long  picture name here.png"
        << "4"
        << "4"
        << "averylongpicture4_4.bmp"
        << "4 4 24";
    QTest::newRow("an SVG from the library") << "<DATAPATH>/ok/sağ ok.svg"
                                             << "lib:ok/sağ ok.svg"
                                             << "30"
                                             << "12"
                                             << "sağok30_12.bmp"
                                             << "30 12 24";
}

void TestPanelCompiler::bitmaps()
{
    QFETCH(QString, stored);
    QFETCH(QString, file);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, bitmap);
    QFETCH(QString, size);
    OneScreen s;
    s.layer->cl_vPageProperties->cl_fSetValue(QStringLiteral("Doldurma_renk"), QStringLiteral("#123456"));
    // mid(4) takes off the "lib:" mark.
    const QString path = file.startsWith("lib:") ? libraryFolder() + file.mid(4) : projectFolder() + file;
    if (file.endsWith(".svg")) {
        QVERIFY(writeSvgPicture(path, "#ff0000"));
    } else {
        // The picture is only 2 x 2 and is scaled to the object's size, so the bitmap's size can
        // come only from the object.
        QVERIFY(writeRasterPicture(path, QSize(2, 2), "#ff0000"));
    }
    s.p.place(s.layer, kStaticImage,
              {{"Dosya_Pathimaj", stored},
               {"Boyut_en", width},
               {"Boyut_boy", height},
               {"Pozisyon_x", "0"},
               {"Pozisyon_y", "0"}});
    s.compile();
    QCOMPARE(s.errorTexts(), QStringList());
    QCOMPARE(s.compiler().cl_fResources().cl_vImages.size(), 1);
    QCOMPARE(s.compiler().cl_fResources().cl_vImages.first().cl_vFileName, bitmap);
    // Asks for the first and the last point of the top row, for "64 32 24" x = 0 and x = 63. They
    // lie farthest from the middle, where scaling may mix the picture with the background.
    const QStringList read =
        readBitmap(projectFolder() + bitmap, {{0, 0}, {size.section(' ', 0, 0).toInt() - 1, 0}});
    // value() gives an empty string when the list is too short, so a complaint of the reader shows
    // up as a failed comparison and not as an access past the end.
    QCOMPARE(read.value(0), size);
    // Left half the picture's red, right half the screen's fill.
    QCOMPARE(read.value(1), QStringLiteral("ff0000"));
    QCOMPARE(read.value(2), QStringLiteral("123456"));
    // In the table the name is C string content.
    QCOMPARE(s.compiler().cl_fRows().size(), 1);
}

// An entry stands for one picture at one size. Five objects are compiled in a fixed order: a
// repeat takes the number of the first entry, another size gets a new one, and another picture
// that would get the same bitmap name is refused.
void TestPanelCompiler::staticImagesShareOneEntryPerPicture()
{
    OneScreen s;
    // Both pictures are called pompa.png, and a bitmap's name is made of the base name and the
    // size without the folder, so at 16 x 16 both would be pompa16_16.bmp. The colours tell
    // afterwards which of them was written.
    QVERIFY(writeRasterPicture(projectFolder() + "a/pompa.png", QSize(2, 2), "#ff0000"));
    QVERIFY(writeRasterPicture(projectFolder() + "b/pompa.png", QSize(2, 2), "#00ff00"));
    QVERIFY(writeRasterPicture(projectFolder() + "a/vana.png", QSize(2, 2), "#0000ff"));
    const auto image = [&s](const QString &path, const QString &size, int order) {
        return s.p.place(s.layer, kStaticImage,
                         {{"Dosya_Pathimaj", "<PROJEPATH>" + path},
                          {"Boyut_en", size},
                          {"Boyut_boy", size},
                          {"Tablo_sirano", QString::number(order)}});
    };
    image("a/pompa.png", "16", 1);
    image("a/vana.png", "16", 2);
    image("a/pompa.png", "16", 3);                     // the same picture: the first entry
    image("a/pompa.png", "8", 4);                      // another size: an entry of its own
    _cl_object *other = image("b/pompa.png", "16", 5); // another picture under the first one's name
    s.compile();
    QStringList names;
    for (const _cl_panelImageEntry &entry : s.compiler().cl_fResources().cl_vImages)
        names << entry.cl_vFileName + "=" + entry.cl_vFirstText;
    QCOMPARE(names, QStringList({"pompa16_16.bmp=0", "vana16_16.bmp=1", "pompa8_8.bmp=2"}));
    QStringList indexes;
    for (const QString &row : s.compiler().cl_fRows())
        indexes << row.section(QLatin1Char(','), 15, 15);
    // Four rows for five objects: the third points back to entry 0, and the refused fifth has no
    // row.
    QCOMPARE(indexes, QStringList({"(U32)0", "(U32)1", "(U32)0", "(U32)2"}));
    // The clash is reported at the second picture's object, and the first
    // picture's bitmap stays red.
    QCOMPARE(
        s.errorTexts(),
        QStringList({"İmaj objesinin bitmap adı pompa16_16.bmp başka bir resmin bitmap adıyla aynı; resmin "
                     "adını değiştiriniz!"}));
    QCOMPARE(s.compiler().cl_fErrors().first().cl_vItem, other->cl_vItemNo);
    QCOMPARE(readBitmap(projectFolder() + "pompa16_16.bmp", {{1, 1}}).value(1), QStringLiteral("ff0000"));
}

void TestPanelCompiler::bitmapsThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("width");
    // With "path" the finding gives the full target; with "name" only the bitmap's name, as a
    // project without a file has no folder to put before it.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("reason"); // the system's, when a write was tried
    QTest::newRow("the project folder is gone") << "gone/demo.zpr"
                                                << "8"
                                                << "path"
                                                << " (Böyle bir dosya ya da klasör yok)";
    QTest::newRow("the project has no file yet") << ""
                                                 << "8"
                                                 << "name"
                                                 << "";
    // A width of 0 and one of 5000 are refused before a write is tried, so the finding ends
    // without a reason from the system.
    QTest::newRow("a width of 0") << "proje/demo.zpr"
                                  << "0"
                                  << "path"
                                  << "";
    QTest::newRow("larger than any panel") << "proje/demo.zpr"
                                           << "5000"
                                           << "path"
                                           << "";
}

void TestPanelCompiler::bitmapsThatCannotBeWritten()
{
    QFETCH(QString, project);
    QFETCH(QString, width);
    QFETCH(QString, shown);
    QFETCH(QString, reason);
    OneScreen s;
    // The picture lies in the library, so that only the bitmap fails.
    QVERIFY(writeRasterPicture(libraryFolder() + "p.png", QSize(2, 2), "#ff0000"));
    s.p.place(s.layer, kStaticImage,
              {{"Dosya_Pathimaj", "<DATAPATH>/p.png"}, {"Boyut_en", width}, {"Boyut_boy", "8"}});
    // Changed after the project is made but before compile(), which is in time because OneScreen
    // makes its compiler only then.
    s.p.cl_vProjectFile = project.isEmpty() ? project : cl_oGlobalEnv->cl_vAppDataPath + project;
    s.compile();
    const QString name = QStringLiteral("p%1_8.bmp").arg(width);
    const QString target =
        shown == "name" ? name : QFileInfo(s.p.cl_vProjectFile).absolutePath() + "/" + name;
    QCOMPARE(s.errorTexts(),
             QStringList({"İmaj objesinin bitmap dosyası kaydedilemedi: " + target + reason}));
    QVERIFY(s.compiler().cl_fRows().isEmpty());
    QVERIFY(s.compiler().cl_fResources().cl_vImages.isEmpty());
    // For the project without a file the target is a bare name, so this looks in the working
    // folder and shows that no bitmap was dropped there.
    QVERIFY(!QFileInfo::exists(target));
}

void TestPanelCompiler::aPictureThatCannotBeReadStopsTheScreen_data()
{
    using test::Hostile;
    QTest::addColumn<Hostile>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    const QString notAFile = QStringLiteral("bir dosya değil: bir aygıt, boru ya da soket");
    const QString large = QStringLiteral("çok büyük: %1, bu tür bir dosya en çok %2 olur")
                              .arg(BoundedFile::cl_fSizeText(kLargePicture),
                                   BoundedFile::cl_fSizeText(BoundedFile::cl_fBound(BoundedFile::Kind::Picture)));
    const struct
    {
        Hostile kind;
        const char *file;
        QString reason;
    } rows[] = {
        {Hostile::DeviceLink, "h.png", notAFile},
        {Hostile::Pipe, "h.png", notAFile},
        {Hostile::Folder, "h.png", QStringLiteral("bir klasör, dosya değil")},
        {Hostile::Garbage, "h.png", QStringLiteral("bir resim olarak okunamadı")},
        {Hostile::Empty, "h.png", QStringLiteral("dosya boş")},
        {Hostile::Large, "h.png", large},
        {Hostile::DeviceLink, "h.svg", notAFile},
        {Hostile::Garbage, "h.svg", QStringLiteral("bir çizim olarak okunamadı")},
        {Hostile::Empty, "h.svg", QStringLiteral("dosya boş")},
        {Hostile::Large, "h.svg", large},
    };
    for (const auto &row : rows)
        QTest::addRow("%s, %s", row.file, test::cl_fHostileName(row.kind))
            << row.kind << QString::fromLatin1(row.file) << row.reason;
}

// A screen's picture (of a picture object and of a two-state one) is a link
// to /dev/zero, a named pipe, a folder, garbage, an empty file or a file far
// beyond a picture's bound: the screen's compile, in a child of bounded
// memory and time, says at the object which file could not be read and why,
// and makes no bitmap and no entry of it: a plain background never stands
// on the panel for a picture nobody was told of.
void TestPanelCompiler::aPictureThatCannotBeReadStopsTheScreen()
{
    using test::Hostile;
    QFETCH(Hostile, kind);
    QFETCH(QString, file);
    QFETCH(QString, reason);
    OneScreen s;
    s.p.operand(QStringLiteral("Durum"), QStringLiteral("Bit"));
    const QString path = projectFolder() + file;
    // The good picture is state 0 of the two-state object, so the bad one is met second and the
    // test can tell whether anything was drawn before it.
    QVERIFY(writeRasterPicture(projectFolder() + "iyi.png", QSize(2, 2), "#ff0000"));
    // The first bytes of a valid picture of the kind. The large file starts with them, so it can
    // be refused only for its size and not for its content.
    QByteArray head;
    if (file.endsWith(".svg")) {
        head = "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'></svg>";
    } else {
        QVERIFY(writeRasterPicture(path, QSize(2, 2), "#ff0000"));
        QFile picture(path);
        QVERIFY(picture.open(QIODevice::ReadOnly));
        head = picture.readAll();
    }
    // Puts the hostile file in the place of the raster picture written above, whose bytes are
    // already in head.
    QVERIFY(test::cl_fLayHostile(kind, path, head, kLargePicture));
    s.p.place(s.layer, kStaticImage,
              {{"Dosya_Pathimaj", "<PROJEPATH>" + file}, {"Boyut_en", "8"}, {"Boyut_boy", "8"}});
    s.p.place(s.layer, kDynamicImage,
              {{"Adres_değişken", "Durum"},
               {"Dosya_0 imajı", "<PROJEPATH>iyi.png"},
               {"Dosya_1 imajı", "<PROJEPATH>" + file},
               {"Boyut_en", "8"},
               {"Boyut_boy", "8"}});
    // The compile runs inside the child, and only the returned text comes back. Its four parts,
    // joined by "|", are the findings, the number of static images, the number of tables and the
    // bitmaps in the project folder.
    test::BoundedChild child(
        [&s] {
            s.compile();
            QStringList bitmaps = QDir(projectFolder()).entryList({"*.bmp"});
            bitmaps.sort();
            return QStringList{s.errorTexts().join(QLatin1Char(',')),
                               QString::number(s.compiler().cl_fResources().cl_vImages.size()),
                               QString::number(s.compiler().cl_fResources().cl_vImageMap.size()),
                               bitmaps.join(QLatin1Char(','))}
                .join(QLatin1Char('|'))
                .toUtf8();
        },
        256, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    const QString told = QStringLiteral("İmaj objesinin resmi okunamadı: %1 (%2)").arg(path, reason);
    // What is no file to read is refused before the two-state object takes
    // its numbers; what holds no picture, as its second picture is drawn.
    // Nothing of either object is listed.
    const bool opened = kind == Hostile::Garbage || kind == Hostile::Empty;
    // Each of the two objects gives the same finding, hence %1 twice. A pipe ends in "|0|0|" and
    // garbage in "|0|0|iyi8_8.bmp". The arg() with two texts fills both places in one pass, so a
    // percent sign in the path cannot be taken for a place.
    QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput),
             QStringLiteral("%1,%1|0|0|%2").arg(told, opened ? QStringLiteral("iyi8_8.bmp") : QString()));
}

void TestPanelCompiler::imagePaths_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("resolved");
    const QString data = cl_oGlobalEnv->cl_vAppDataPath;
    QTest::newRow("below the project") << "/p/demo.zpr"
                                       << "<PROJEPATH>resim/a.png"
                                       << "/p/resim/a.png";
    // The project folder is put in once, at the front, and the macro is taken out wherever it
    // stands. Replacing each one by the folder would give /p/x/p/.png.
    QTest::newRow("every project macro goes") << "/p/demo.zpr"
                                              << "<PROJEPATH>x<PROJEPATH>.png"
                                              << "/p/x.png";
    // The stored path has a slash after the macro, so the macro stands for the library folder
    // without its closing slash.
    QTest::newRow("in the library") << "/p/demo.zpr"
                                    << "<DATAPATH>/pompa/p1.svg" << data + "scada_data/lib/pompa/p1.svg";
    QTest::newRow("plain") << "/p/demo.zpr"
                           << "/tmp/a.png"
                           << "/tmp/a.png";
    QTest::newRow("macros are case-sensitive") << "/p/demo.zpr"
                                               << "<projepath>a.png"
                                               << "<projepath>a.png";
    // Without a project file there is no folder, and the result is empty. A bare "a.png" would be
    // looked up in the working folder and might find some other picture.
    QTest::newRow("no project file yet") << ""
                                         << "<PROJEPATH>a.png"
                                         << "";
}

// Only text is worked on: the paths in the rows need not exist, and no project or screen is made.
void TestPanelCompiler::imagePaths()
{
    QFETCH(QString, project);
    QFETCH(QString, stored);
    QFETCH(QString, resolved);
    QCOMPARE(_cl_hmicompiler::cl_fImagePath(stored, project), resolved);
}

LUMERA_TEST_MAIN(TestPanelCompiler)
#include "tst_panelcompiler.moc"
