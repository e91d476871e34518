// Electrical drawings: colours and texts of the drawing subset, what hides
// an element, the places of the drawings on the sheet, and the printed PDF
// read back by an independent renderer (pdftoppm).
#include "core/elektrikcizim.h"
#include "hardware/elektrikbaski.h"
#include "tests/hardware/hardwaretestsupport.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace lumera;
using namespace lumera::test;

namespace {

// Creates or overwrites the file with the text as UTF-8. A failed open records a test failure but
// returns from this helper alone, so the calling test goes on without the file. The QFile
// destructor flushes and closes it.
void writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// Wraps the body in an SVG root of 400 by 300, the size of the image that Sheet::paint draws on,
// so coordinates in a body can be read as pixels when the offset is (0, 0).
QString svg(const QString &body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\">\n") +
           body + QStringLiteral("\n</svg>\n");
}

// A printer whose drawing 0 is the given template (or the given file).
struct Sheet
{
    // Declared first so that it is destroyed last: the template file stays on disk as long as the
    // printer that refers to it by path.
    QTemporaryDir dir;
    _cl_elektrikbaski printer;
    // Handed to the printer in the constructor and not deleted here. The pointer stays usable
    // afterwards: tests insert entries through it once the Sheet is built, and those entries take
    // effect at the next paint.
    _cl_elektrikcizim *drawing = new _cl_elektrikcizim;

    explicit Sheet(const QString &body, const QString &file = QString())
    {
        // With a file given, the body is ignored and the drawing points straight at that file;
        // hostileDrawingFilesPrint uses this for its fixtures.
        if (file.isEmpty()) {
            writeFile(dir.filePath("drawing.svg"), svg(body));
            drawing->cl_vDrawingFile = dir.filePath("drawing.svg");
        } else {
            drawing->cl_vDrawingFile = file;
        }
        printer.cl_fAddDrawing(drawing);
    }
    // The drawing painted at (x, y) on a white image.
    QImage paint(double x = 0, double y = 0, int index = 0)
    {
        // RGB32 has no alpha channel, so pixels read back are opaque and can be compared exactly
        // with plain QColor values.
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        printer.cl_fSayfaCiz(&painter, x, y, index);
        // Ends painting before the image is returned, so that no painter is still active on it
        // when the caller gets it.
        painter.end();
        return image;
    }
};

// The match is exact: a pixel only slightly tinted, such as the soft edge of a letter, already
// counts as ink.
bool white(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::white);
}

// Counts the pixels that are not pure white. QRect's bottom and right are inclusive, so QRect(0,
// 0, 400, 300) runs to 399 and 299. Keep the area inside the image: QImage answers an invalid
// colour for outside pixels, which would be counted as ink.
int inkInside(const QImage &image, const QRect &area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += white(image, x, y) ? 0 : 1;
    return ink;
}

// Allows a difference of up to 11 per channel, for colours that are blended at an edge or have
// gone through the PDF and its renderer.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
}

} // namespace

// Qt Test runs each private slot as a case. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and reads its row with QFETCH.
class TestElektrikBaski : public QObject
{
    Q_OBJECT

private slots:
    // The cases check what the program writes to its debug output.
    void initTestCase() { lumera::test::showDebugOutput(); }
    void colours_data();
    void colours();
    void positions_data();
    void positions();
    void textsForIds_data();
    void textsForIds();
    void coverNotesCutWholeAndTold_data();
    void coverNotesCutWholeAndTold();
    void outlinesAndFills();
    void hiddenGroupHidesFollowingElements();
    void hiddenStateCarriesToNextDrawing();
    void fontSizeWithOrWithoutPx();
    void ownTextAndReplacedText();
    void shapesAtTheOffset();
    void templateLookup();
    void pdfOfCpuAndSixModules();
    void coverOnlySheet();
    void unwritablePdf();
    void numbersOutOfBoundsAreNotDrawn_data();
    void numbersOutOfBoundsAreNotDrawn();
    void hostileDrawingFilesPrint_data();
    void hostileDrawingFilesPrint();
};

void TestElektrikBaski::colours_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("six digits") << "#ff0000" << QColor(255, 0, 0);
    QTest::newRow("named") << "red" << QColor(Qt::red);
    QTest::newRow("named green is dark") << "green" << QColor(0, 128, 0);
    // The digits are taken in pairs at fixed positions, and a missing or short pair still gives a
    // number: "f0" is 240, then "0" and an empty pair give 0. So this is not the CSS short form,
    // which would be 255.
    QTest::newRow("short form read by position") << "#f00" << QColor(240, 0, 0);
    // By the same reading "ff" is 255, the lone "f" is 15 and the empty third pair is 0.
    QTest::newRow("three short") << "#fff" << QColor(255, 15, 0);
    QTest::newRow("one pair") << "#12" << QColor(18, 0, 0);
    // A pair that is not hexadecimal counts as 0 and does not spoil the others: "zz" gives 0, "00"
    // gives 0 and "11" gives 17.
    QTest::newRow("not hexadecimal") << "#zz0011" << QColor(0, 0, 17);
    // The first character is skipped whatever it is, so the pairs are "#f", "f0" and "00": 0, 240
    // and 0.
    QTest::newRow("# later in the value") << "x#ff0000" << QColor(0, 240, 0);
    QTest::newRow("upper case") << "#00AAFF" << QColor(0, 170, 255);
}

void TestElektrikBaski::colours()
{
    QFETCH(QString, value);
    QFETCH(QColor, colour);
    const QColor read = _cl_elektrikbaski::cl_fRenkCoz(value);
    QCOMPARE(read, colour);
    QCOMPARE(read.alpha(), 255);
}

void TestElektrikBaski::positions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<QPointF>("place");
    // The expected places form six columns 531 apart, from x 159 to 2814. The count decides the
    // rows: one at y 786, two at 321 and 1252, or three at 63, 785 and 1507.
    QTest::newRow("CPU alone") << 0 << 1 << QPointF(159, 786);
    // The CPU fills columns 0 and 1, so module 1 starts in column 2: 159 + 2 * 531 = 1221.
    QTest::newRow("first module of five, after the CPU's two columns") << 1 << 5 << QPointF(1221, 786);
    QTest::newRow("fifth drawing of five") << 4 << 5 << QPointF(2814, 786);
    QTest::newRow("CPU of seven") << 0 << 7 << QPointF(159, 321);
    QTest::newRow("module 4 of seven") << 4 << 7 << QPointF(2814, 321);
    // The first row holds the CPU and four modules, so module 5 opens the second row at column 0.
    // Later rows hold six modules, which is why module 11 opens the third.
    QTest::newRow("module 5 of seven") << 5 << 7 << QPointF(159, 1252);
    QTest::newRow("module 6 of seven") << 6 << 7 << QPointF(690, 1252);
    QTest::newRow("CPU of twelve") << 0 << 12 << QPointF(159, 63);
    QTest::newRow("module 10 of twelve") << 10 << 12 << QPointF(2814, 785);
    QTest::newRow("module 11 of twelve") << 11 << 12 << QPointF(159, 1507);
    QTest::newRow("module 16 of seventeen") << 16 << 17 << QPointF(2814, 1507);
}

void TestElektrikBaski::positions()
{
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(QPointF, place);
    QCOMPARE(_cl_elektrikbaski::cl_fDrawingPosition(index, count), place);
}

void TestElektrikBaski::textsForIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("groupVisible");
    QTest::addColumn<QString>("text");
    // Without an entry of its own, the id "slotno" gives "SL:" and the index of the drawing.
    QTest::newRow("slot number on the third drawing") << "slotno" << 2 << true << "SL:2";
    QTest::newRow("entry shown") << "etiket_ip0" << 0 << true << "CPU_IP0";
    // "noprint" means the element is to be left out. The entry's visible flag of 0 decides this,
    // not its empty text.
    QTest::newRow("entry hidden") << "ip1" << 0 << true << "noprint";
    QTest::newRow("entry for slotno wins") << "slotno" << 1 << true << "Özel";
    // "nop" means there is nothing to replace, so the element keeps the text written in the
    // template.
    QTest::newRow("no entry") << "cerceve" << 0 << true << "nop";
    QTest::newRow("no id") << "" << 0 << true << "nop";
    // A hidden group outweighs the entry's own flag: the same id gives "CPU_IP0" when the group is
    // visible.
    QTest::newRow("in a hidden group") << "etiket_ip0" << 0 << false << "noprint";
    // Index -1 stands for the cover. Its fields are answered even while the group state is hidden,
    // hence the false in this row.
    QTest::newRow("cover project") << "Kapak_Projead" << -1 << false << "Pompa istasyonu";
    // The kept part, up to and including "hattı", is 39 characters long; the ellipsis is the
    // fortieth.
    QTest::newRow("cover notes cut to 40, with an ellipsis")
        << "Kapak_Notlar" << -1 << true << QStringLiteral("Birinci kat pompa dairesi, yangın hattı\u2026");
    QTest::newRow("cover person") << "Kapak_Sorumlu" << -1 << true << "A. Yılmaz";
    QTest::newRow("cover date") << "Kapak_Traih" << -1 << true << "01/02/27";
    QTest::newRow("cover revision") << "Kapak_RevNo" << -1 << true << "12";
    QTest::newRow("cover other id") << "slotno" << -1 << true << "nop";
}

void TestElektrikBaski::textsForIds()
{
    QFETCH(QString, id);
    QFETCH(int, index);
    QFETCH(bool, groupVisible);
    QFETCH(QString, text);
    _cl_elektrikbaski printer;
    printer.cl_fKapakAlanlariAta("Pompa istasyonu", "Birinci kat pompa dairesi, yangın hattı ve ek notlar",
                                 "A. Yılmaz", "01/02/27", "12");
    // The drawings are alike except for the second, which has its own "slotno" entry. That lets
    // the rows compare index 1, where the entry wins, with index 2, where the number is made up.
    for (int i = 0; i < 3; ++i) {
        auto *drawing = new _cl_elektrikcizim;
        drawing->cl_fInsert("etiket_ip0", "CPU_IP0", 1);
        drawing->cl_fInsert("ip1", "", 0);
        if (i == 1)
            drawing->cl_fInsert("slotno", "Özel", 1);
        printer.cl_fAddDrawing(drawing);
    }
    // Sets by hand the state that a group leaves behind during painting, so the lookup can be
    // tested without a template.
    printer.cl_vGroupVisible = groupVisible;
    QCOMPARE(printer.cl_fMetinBul(id, index), text);
}

void TestElektrikBaski::coverNotesCutWholeAndTold_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("printed");
    // One short of the limit of 40, so the character appended next is the one that decides whether
    // the notes fit.
    const QString letters39(39, QLatin1Char('a'));
    // Four emoji held together by three zero-width joiners: 4 * 2 + 3 = 11 UTF-16 units, but one
    // character to the reader. A flag takes 4 units and the accented letter 2, so counting or
    // cutting by units would give other results in these rows.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
    const QString flag = QStringLiteral("\U0001F1F9\U0001F1F7");
    const QString accented = QStringLiteral("e\u0301");
    // Forty characters as the user sees them fit, however many units each.
    QTest::newRow("a family as the fortieth") << letters39 + family << letters39 + family;
    QTest::newRow("forty flags") << flag.repeated(40) << flag.repeated(40);
    // One more: the first 39 and "…", never part of a character.
    QTest::newRow("a family past the end") << letters39 + QLatin1Char('b') + family
                                           << letters39 + QChar(0x2026);
    QTest::newRow("flags past the end") << flag.repeated(41) << flag.repeated(39) + QChar(0x2026);
    QTest::newRow("accents past the end") << accented.repeated(41) << accented.repeated(39) + QChar(0x2026);
}

// Notes longer than the cover holds are printed with their first 39
// characters as the user sees them and "…"; the printer says they were cut.
void TestElektrikBaski::coverNotesCutWholeAndTold()
{
    QFETCH(QString, notes);
    QFETCH(QString, printed);
    _cl_elektrikbaski printer;
    printer.cl_fKapakAlanlariAta("Pompa", notes, "A", "01/02/27", "1");
    QCOMPARE(printer.cl_fMetinBul(QStringLiteral("Kapak_Notlar"), -1), printed);
    // Notes that fit come back unchanged, so a difference between the two texts is exactly the
    // case in which the printer must report a cut.
    QCOMPARE(printer.cl_fNotesCut(), printed != notes);
}

void TestElektrikBaski::outlinesAndFills()
{
    Sheet sheet(R"(<g/>
        <rect x="10" y="10" width="80" height="60" stroke="none" stroke-width="3"/>
        <rect x="110" y="10" width="80" height="60" fill="#f00" stroke="#0000ff" stroke-width="3"/>
        <circle cx="250" cy="40" r="30" fill="none" stroke="green" stroke-width="3"/>)");
    const QImage image = sheet.paint();
    // stroke "none": the outline is drawn, black; no fill: white inside.
    QCOMPARE(image.pixelColor(50, 10), QColor(Qt::black));
    QVERIFY(white(image, 50, 40));
    // "#f00" fills with red 240; the outline takes the stroke colour.
    QCOMPARE(image.pixelColor(150, 40), QColor(240, 0, 0));
    QCOMPARE(image.pixelColor(150, 10), QColor(0, 0, 255));
    // The circle's rightmost point is 250 + 30 = 280. The curved outline may be blended there, so
    // the colour is compared with a tolerance.
    QVERIFY(near(image.pixelColor(280, 40), QColor(0, 128, 0)));
    QVERIFY(white(image, 250, 40));
}

void TestElektrikBaski::hiddenGroupHidesFollowingElements()
{
    Sheet sheet(R"(<g id="ust"><rect x="10" y="10" width="40" height="40" fill="#000000"/></g>
        <g id="gizli"><rect x="60" y="10" width="40" height="40" fill="#000000"/></g>
        <rect x="110" y="10" width="40" height="40" fill="#000000"/>
        <g id="alt"><rect x="160" y="10" width="40" height="40" fill="#000000"/></g>
        <rect id="tek" x="210" y="10" width="40" height="40" fill="#000000"/>
        <rect x="260" y="10" width="40" height="40" fill="#000000"/>)");
    // Both entries are hidden ones, but "gizli" names a group and "tek" a single rectangle. The
    // squares are 40 wide and start 50 apart, so each probe below falls in the middle of one
    // square.
    sheet.drawing->cl_fInsert("gizli", "", 0);
    sheet.drawing->cl_fInsert("tek", "", 0);
    const QImage image = sheet.paint();
    QVERIFY(!white(image, 30, 30));
    // The hidden group hides its own element and, past its end, the next one.
    QVERIFY(white(image, 80, 30));
    QVERIFY(white(image, 130, 30));
    // The next group shows again; a hidden element hides only itself.
    QVERIFY(!white(image, 180, 30));
    QVERIFY(white(image, 230, 30));
    QVERIFY(!white(image, 280, 30));
}

void TestElektrikBaski::hiddenStateCarriesToNextDrawing()
{
    // The visibility of the last group carries into the next drawing until
    // its first group; the templates start with a group for that reason.
    Sheet sheet(R"(<g id="son"/><rect x="10" y="10" width="40" height="40" fill="#000000"/>)");
    sheet.drawing->cl_fInsert("son", "", 0);
    auto *second = new _cl_elektrikcizim;
    writeFile(sheet.dir.filePath("second.svg"),
              svg(R"(<rect x="10" y="10" width="40" height="40" fill="#000000"/>
                     <g/><rect x="60" y="10" width="40" height="40" fill="#000000"/>)"));
    second->cl_vDrawingFile = sheet.dir.filePath("second.svg");
    sheet.printer.cl_fAddDrawing(second);
    // The image is not needed, but the call is: painting drawing 0 leaves the printer with its
    // last group hidden, and the next paint must start from that state.
    sheet.paint();
    const QImage image = sheet.paint(0, 0, 1);
    QVERIFY(white(image, 30, 30));
    QVERIFY(!white(image, 80, 30));
}

void TestElektrikBaski::fontSizeWithOrWithoutPx()
{
    const QString text =
        R"(<g/><text x="20" y="100" font-family="DejaVu Sans" font-size="%1" font-weight="%2">Hg</text>)";
    // The two spellings of the same size must give identical images, while another weight or a
    // smaller size must not.
    Sheet px(text.arg("40px", "bold"));
    Sheet plain(text.arg("40", "bold"));
    Sheet normal(text.arg("40", "normal"));
    Sheet small(text.arg("12", "bold"));
    const QImage image = px.paint();
    // Makes sure there is text at all before images are compared, since two blank sheets would be
    // equal as well.
    QVERIFY(inkInside(image, QRect(0, 0, 400, 300)) > 200);
    QCOMPARE(plain.paint(), image);
    QVERIFY(normal.paint() != image);
    QVERIFY(inkInside(small.paint(), QRect(0, 0, 400, 300)) < inkInside(image, QRect(0, 0, 400, 300)));
}

void TestElektrikBaski::ownTextAndReplacedText()
{
    const QString body =
        R"(<g/><text id="%1" x="20" y="100" font-family="DejaVu Sans" font-size="40">Hg</text>)";
    // No entry exists for this id, so the template's own "Hg" is printed. It is the reference
    // image for the other three sheets.
    Sheet own(body.arg("serbest"));
    Sheet replaced(body.arg("etiket"));
    // Replaced by the same letters, the text must match the reference pixel for pixel, which shows
    // that the font and the place are kept when an entry supplies the text.
    replaced.drawing->cl_fInsert("etiket", "Hg", 1);
    Sheet other(body.arg("etiket"));
    other.drawing->cl_fInsert("etiket", "WWWW", 1);
    Sheet hidden(body.arg("etiket"));
    hidden.drawing->cl_fInsert("etiket", "Hg", 0);
    const QImage image = own.paint();
    QVERIFY(inkInside(image, QRect(0, 0, 400, 300)) > 100);
    QCOMPARE(replaced.paint(), image);
    QVERIFY(other.paint() != image);
    QCOMPARE(inkInside(hidden.paint(), QRect(0, 0, 400, 300)), 0);
}

void TestElektrikBaski::shapesAtTheOffset()
{
    Sheet sheet(R"(<g/><line x1="0" y1="0" x2="50" y2="0" stroke="#000000" stroke-width="1"/>
        <polygon points="0,20 40,20 40,60 0,60" fill="#0000ff"/>
        <text x="0" y="120" font-family="DejaVu Sans" font-size="30">X</text>)");
    // Everything moves by (100, 50): the line lies at y 50 from x 100 to 150, and the middle of
    // the polygon goes from (20, 40) to (120, 90). The probes at the unmoved places must stay
    // white.
    const QImage image = sheet.paint(100, 50);
    QVERIFY(!white(image, 125, 50));
    QVERIFY(white(image, 25, 0));
    QCOMPARE(image.pixelColor(120, 90), QColor(0, 0, 255));
    QVERIFY(white(image, 20, 40));
    QVERIFY(inkInside(image, QRect(100, 140, 40, 35)) > 0);
    QCOMPARE(inkInside(image, QRect(0, 140, 95, 35)), 0);
}

void TestElektrikBaski::templateLookup()
{
    QTemporaryDir dir;
    _cl_elektrikbaski printer;
    // The folder is given with its trailing slash, ready for a file name to follow.
    printer.cl_vTemplateFolder = dir.path() + "/";
    writeFile(dir.filePath("vrc-88r.svg"), svg("<g/>"));
    // The same template is named by full path, by bare name and by a path in a folder that is not
    // this one; all three must end at the file in the template folder. The fourth drawing names no
    // file and gets an empty path.
    for (const QString &file : {dir.filePath("vrc-88r.svg"), QString("vrc-88r.svg"),
                                QString("/elsewhere/electricaldrawings/vrc-88r.svg"), QString()}) {
        auto *drawing = new _cl_elektrikcizim;
        drawing->cl_vDrawingFile = file;
        printer.cl_fAddDrawing(drawing);
    }
    // A null drawing must be accepted. Index 4 is then asked for below and has to answer with an
    // empty path.
    printer.cl_fAddDrawing(nullptr);
    QCOMPARE(printer.cl_fTemplatePath(0), dir.filePath("vrc-88r.svg"));
    QCOMPARE(printer.cl_fTemplatePath(1), dir.filePath("vrc-88r.svg"));
    QCOMPARE(printer.cl_fTemplatePath(2), dir.filePath("vrc-88r.svg"));
    QCOMPARE(printer.cl_fTemplatePath(3), QString());
    QCOMPARE(printer.cl_fTemplatePath(4), QString());
    // Sets the cover's path, which is read back under index -1. The path is returned although no
    // such file was written, so the loop below also meets a cover that is missing.
    printer.cl_fMetinAta(dir.filePath("kapak.svg"));
    QCOMPARE(printer.cl_fTemplatePath(-1), dir.filePath("kapak.svg"));
    // Empty records and missing files draw nothing.
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int i = -1; i < 5; ++i)
        printer.cl_fSayfaCiz(&painter, 0, 0, i);
}

void TestElektrikBaski::pdfOfCpuAndSixModules()
{
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    QVERIFY2(!pdftoppm.isEmpty(), "pdftoppm is missing (poppler-utils; scripts/install-deps.sh installs it)");

    Konfig k;
    // The CPU comes first, so it becomes drawing 0 with the double width. Seven drawings need two
    // rows on the sheet, so the PDF check covers a row change.
    const QStringList models{"RZV-396R", "VRC-88R", "VRC-44R", "VRC-08T", "VRC-20U", "VRC-42A", "VRC-20L"};
    for (const QString &model : models)
        QVERIFY(k.konfig.cl_fModulEkle(model, 25) >= 0);

    // Each template marks its corner with a colour of its own and prints its
    // slot number.
    QTemporaryDir dir;
    // One colour per drawing: a drawing printed at another one's place shows up as the wrong
    // colour there.
    const QList<QColor> colours{QColor(200, 0, 0),   QColor(0, 160, 0),   QColor(0, 0, 200),
                                QColor(200, 120, 0), QColor(140, 0, 160), QColor(0, 150, 150),
                                QColor(90, 90, 0)};
    _cl_elektrikbaski printer;
    printer.cl_vTemplateFolder = dir.path() + "/";
    printer.cl_fFillFromConfiguration(k.konfig);
    QCOMPARE(printer.cl_vDrawings.size(), 7);
    // The templates are written under the file names that the filling chose, so the test need not
    // know how a model maps to a name. The files are read only at printing, which is why they can
    // be created this late.
    for (int i = 0; i < 7; ++i) {
        const QString file = QFileInfo(printer.cl_vDrawings.at(i)->cl_vDrawingFile).fileName();
        // The frame is 1000 wide for the CPU and 500 for a module, so it fits the two columns or
        // the one column of 531 that the drawing is given.
        writeFile(dir.filePath(file),
                  svg(QStringLiteral("<g/><rect x=\"0\" y=\"0\" width=\"90\" height=\"90\" fill=\"%1\"/>"
                                     "<rect x=\"0\" y=\"0\" width=\"%2\" height=\"600\" fill=\"none\" "
                                     "stroke=\"#000000\" stroke-width=\"2\"/>"
                                     "<text id=\"slotno\" x=\"20\" y=\"200\" font-family=\"DejaVu Sans\" "
                                     "font-size=\"60\">-</text>")
                          .arg(colours.at(i).name())
                          .arg(i == 0 ? 1000 : 500)));
    }
    printer.cl_fKapakAlanlariAta("Test", "", "", "", "1");
    printer.cl_fMetinAta(QCoreApplication::applicationDirPath() + "/electricaldrawings/kapak.svg");
    const QString pdf = dir.filePath("baglanti.pdf");
    QVERIFY(printer.cl_fPDFYaz(pdf));

    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(4), QByteArray("%PDF"));
    file.close();

    // Rendered at a third of the printer's resolution: one page, landscape.
    QProcess render;
    render.start(pdftoppm, {"-r", "102", "-png", pdf, dir.filePath("page")});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    // pdftoppm adds a page number to the prefix, so the files are found by pattern; a second page
    // would show up as a second file.
    const QStringList pages = QDir(dir.path()).entryList({"page*.png"});
    QCOMPARE(pages.size(), 1);
    const QImage page(dir.filePath(pages.first()));
    // A tolerance of 2 pixels covers rounding by the renderer. An image that failed to load has
    // width 0 and stops here, before its pixels are read.
    QVERIFY(qAbs(page.width() - 3578 / 3) <= 2);
    QVERIFY(qAbs(page.height() - 2530 / 3) <= 2);

    for (int i = 0; i < 7; ++i) {
        const QPointF place = _cl_elektrikbaski::cl_fDrawingPosition(i, 7);
        // Aims at the middle of the 90 by 90 mark, then divides by 3 for the rendered scale.
        // Drawing 6 at (690, 1252) is probed at (735 / 3, 1297 / 3), that is (245, 432).
        const QPoint probe(int((place.x() + 45) / 3), int((place.y() + 45) / 3));
        QVERIFY2(near(page.pixelColor(probe), colours.at(i)),
                 qPrintable(QString("drawing %1 at %2,%3: %4")
                                .arg(i)
                                .arg(probe.x())
                                .arg(probe.y())
                                .arg(page.pixelColor(probe).name())));
        // Its slot number is printed below the mark, and nothing of it left
        // of its place.
        QVERIFY(inkInside(page, QRect(int(place.x() / 3) + 6, int(place.y() / 3) + 45, 40, 25)) > 0);
    }
    // The cover's frame is there too.
    QVERIFY(inkInside(page, QRect(5, 250, 6, 100)) > 50);
}

void TestElektrikBaski::coverOnlySheet()
{
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    QVERIFY(!pdftoppm.isEmpty());
    QTemporaryDir dir;
    _cl_elektrikbaski printer;
    printer.cl_fKapakAlanlariAta("Pompa istasyonu", "", "Ayşe", "01/02/27", "3");
    // The shipped cover is the default.
    QCOMPARE(printer.cl_vCoverPath, QCoreApplication::applicationDirPath() + "/electricaldrawings/kapak.svg");
    // Printing must succeed without a single drawing; the sheet then carries the cover alone.
    QVERIFY(printer.cl_fPDFYaz(dir.filePath("kapak.pdf")));
    QProcess render;
    // With -singlefile the renderer adds no page number, so the result is exactly kapak.png.
    render.start(pdftoppm,
                 {"-r", "102", "-png", "-singlefile", dir.filePath("kapak.pdf"), dir.filePath("kapak")});
    QVERIFY(render.waitForFinished(60000));
    const QImage page(dir.filePath("kapak.png"));
    // Must come before the ink count: pixels of a null image read as invalid colours, which
    // inkInside would count as ink.
    QVERIFY(!page.isNull());
    // The title block carries the project name right of its label.
    QVERIFY(inkInside(page, QRect((25 + 2180) / 3, (25 + 2240) / 3, 150, 15)) > 20);
}

void TestElektrikBaski::numbersOutOfBoundsAreNotDrawn_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("inked");
    // A black square at (0, 100) after the element the case is about: it
    // takes the place that element leaves behind, so an element refused
    // whole leaves it at x 0, where it shows.
    const QString square = QStringLiteral(R"(<rect y="100" width="50" height="50" fill="#000000"/>)");
    const QRect at0(0, 100, 50, 50);
    // The control row: the square has no x of its own and takes 200 from the rectangle before it.
    // In the rows that expect it at 0, the refused element must not have passed on its x.
    QTest::newRow("in bounds: the square follows it")
        << R"(<g/><rect x="200" y="10" width="20" height="20" fill="#000000"/>)" + square
        << QRect(200, 100, 50, 50) << true;
    QTest::newRow("x 3e9") << R"(<g/><rect x="3e9" y="10" width="20" height="20" fill="#000000"/>)" + square
                           << at0 << true;
    QTest::newRow("x -1e300") << R"(<g/><rect x="-1e300" y="10" width="20" height="20"/>)" + square << at0
                              << true;
    QTest::newRow("x NaN") << R"(<g/><rect x="nan" y="10" width="20" height="20"/>)" + square << at0 << true;
    QTest::newRow("width inf") << R"(<g/><rect x="0" y="10" width="inf" height="20"/>)" + square << at0
                               << true;
    QTest::newRow("line end 1e300")
        << R"(<g/><line x1="0" y1="0" x2="1e300" y2="10" stroke="#000000"/>)" + square << at0 << true;
    QTest::newRow("circle radius 1e300")
        << R"(<g/><circle cx="0" cy="0" r="1e300" fill="#000000"/>)" + square << at0 << true;
    // Looks below the square, which ends at y 150: a stroke that wide would flood this area if the
    // line were drawn.
    QTest::newRow("stroke width 1e300")
        << R"(<g/><line x1="0" y1="0" x2="10" y2="10" stroke="#000000" stroke-width="1e300"/>)" + square
        << QRect(0, 200, 400, 100) << false;
    // One point out of bounds refuses the whole polygon; the two good points must not leave a
    // partial shape behind.
    QTest::newRow("polygon point 1e300")
        << R"(<g/><polygon points="0,200 1e300,200 40,260" fill="#000000"/>)" << QRect(0, 200, 60, 60) << false;
    // The refused text must not affect the next one, which gives its own x and y and is drawn as
    // usual.
    QTest::newRow("text at 1e300, then text at its own place")
        << R"(<g/><text x="1e300" y="1e300" font-size="40">Hg</text><text x="20" y="100" font-size="40">Hg</text>)"
        << QRect(0, 40, 200, 100) << true;
    QTest::newRow("font size 1e12px") << R"(<g/><text x="20" y="100" font-size="1e12px">Hg</text>)"
                                      << QRect(0, 0, 400, 300) << false;
    // Built from the printer's own constant, so the row keeps testing the first whole size past
    // the bound if that bound is changed.
    QTest::newRow("font size beyond the bound")
        << QStringLiteral(R"(<g/><text x="20" y="100" font-size="%1">Hg</text>)")
               .arg(_cl_elektrikbaski::cl_cLargestFontPixels + 1)
        << QRect(0, 0, 400, 300) << false;
    QTest::newRow("font size inf") << R"(<g/><text x="20" y="100" font-size="inf">Hg</text>)"
                                   << QRect(0, 0, 400, 300) << false;
    QTest::newRow("font size 40 is drawn") << R"(<g/><text x="20" y="100" font-size="40">Hg</text>)"
                                           << QRect(0, 0, 400, 300) << true;
}

// A number that is not finite or lies beyond the bound of page positions
// makes its element not drawn, and the place it named is not taken by the
// elements after it.
void TestElektrikBaski::numbersOutOfBoundsAreNotDrawn()
{
    QFETCH(QString, body);
    QFETCH(QRect, area);
    QFETCH(bool, inked);
    Sheet sheet(body);
    const QImage image = sheet.paint();
    QCOMPARE(inkInside(image, area) > 0, inked);
}

void TestElektrikBaski::hostileDrawingFilesPrint_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("huge font size and places") << "hardware/drawing-huge-font-size.svg";
    QTest::newRow("huge places") << "hardware/drawing-huge-position.svg";
}

// Drawing files a project may name, with numbers far out of range: the
// sheet paints and prints with nothing of them on it.
void TestElektrikBaski::hostileDrawingFilesPrint()
{
    QFETCH(QString, file);
    Sheet sheet(QString(), fixturePath(file));
    QCOMPARE(inkInside(sheet.paint(), QRect(0, 0, 400, 300)), 0);
    // (159, 786) is the place of a CPU printed alone. The offset puts ordinary content below the
    // 300 pixel high image, so ink here could come only from numbers that went astray.
    QCOMPARE(inkInside(sheet.paint(159, 786), QRect(0, 0, 400, 300)), 0);
    QTemporaryDir dir;
    // The same file also serves as the cover, so printing meets its numbers both as a drawing and
    // as the cover.
    sheet.printer.cl_fMetinAta(fixturePath(file));
    QVERIFY(sheet.printer.cl_fPDFYaz(dir.filePath("hostile.pdf")));
    QVERIFY(QFileInfo(dir.filePath("hostile.pdf")).size() > 0);
}

void TestElektrikBaski::unwritablePdf()
{
    QTemporaryDir dir;
    _cl_elektrikbaski printer;
    // Has to be set before the call that logs. Qt Test also fails the case if the announced
    // message does not arrive, so this checks that the failure is reported as well as returned.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Dosya yarat"));
    QVERIFY(!printer.cl_fPDFYaz(dir.filePath("missing/folder/x.pdf")));
}

// The class is declared in a .cpp file, so the moc output is included after it; without that
// include the Q_OBJECT code would not link.
LUMERA_TEST_MAIN(TestElektrikBaski)
#include "tst_elektrikbaski.moc"
