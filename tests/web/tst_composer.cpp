// The page composer's element writers and its frame, on pages of the real
// editor with the shipped command library: the exact lines of every element
// kind, the references and the read lists they register, the pictures they
// copy, and what an element that cannot work reports instead of writing a
// broken script.
#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "platform/systemreason.h"
#include "tests/support/hostilepictures.h"
#include "tests/support/testenvironment.h"
#include "tests/web/webfixture.h"
#include "web/htmlcomposer.h"
#include "web/qmlcomposer.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>

#include <algorithm>
#include <cerrno>

using namespace lumera;
using namespace lumera::test;

namespace {

// Takes at most one line feed off the end of each piece, so that an expected list can be written
// as plain lines. A piece that ends in two line feeds keeps one, and a line feed inside a piece
// stays, so a writer that merges or splits its lines differently still fails the comparison.
QStringList lines(const QStringList &pieces)
{
    QStringList out;
    // Iterates by value because chop() changes the string in place; the composer's own list,
    // passed in as const, stays as it was.
    for (QString piece : pieces) {
        if (piece.endsWith(QLatin1Char('\n')))
            piece.chop(1);
        out << piece;
    }
    return out;
}

// "key=value|key=value" onto an object's bag.
void apply(_cl_object *object, const QString &properties)
{
    // SkipEmptyParts makes an empty text, or a bar at the end, set nothing, which is what place()
    // relies on for its default argument. A value can hold no bar, since the bar always starts the
    // next pair.
    for (const QString &pair : properties.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        // Splits at the first equals sign, so a value may contain more of them: "Format_ön
        // takı=T=" sets the key "Format_ön takı" to "T=". Each pair must have its equals sign;
        // pairs are set from left to right, so a key named twice ends with its later value.
        const int eq = pair.indexOf(QLatin1Char('='));
        WebProject::set(object, pair.left(eq), pair.mid(eq + 1));
    }
}

// "family,points,weight[,italic]" as the object's font.
void setFont(_cl_object *object, const QString &description)
{
    // value() gives an empty string for a part that is left out, so "Verdana,9,57" is a valid
    // description: its fourth part is empty, does not equal "italic", and the font is upright.
    // Points and weight are needed, because an absent one would be read as 0.
    const QStringList f = description.split(QLatin1Char(','));
    QFont font(f.value(0), f.value(1).toInt(), f.value(2).toInt(), f.value(3) == QLatin1String("italic"));
    // A font is set as a QFont on its own property, not as text through apply(), so tests call
    // this helper separately after placing the object.
    object->cl_vProperties->cl_fProperty(QStringLiteral("Font_tip"))->cl_fSetFont(font);
}

// A project with one configuration page of two devices ("Kazan" with
// password "pw0" and "Pompa" with "pw1") and a server, and one web page.
struct Fixture
{
    // The order of these calls is part of what the tests expect. Kazan is the first device and so
    // is cihazlar[0] with "pw0" in the scripts, Pompa the second and so cihazlar[1] with "pw1".
    // Adding a device before them, or swapping them, changes the expected lines throughout the
    // tests below.
    Fixture()
    {
        config = project.page(QStringLiteral("Ayarlar"), QStringLiteral("Ayarlar"), true);
        // Given with blanks around it and in capitals on purpose: pageFrame expects it in the page
        // as "00_1a_2b_3c_4d_5e", that is trimmed, in lower case and with underscores for the
        // colons.
        project.device(config, QStringLiteral("Kazan"), QStringLiteral(" 00:1A:2B:3C:4D:5E "),
                       QStringLiteral("pw0"));
        project.device(config, QStringLiteral("Pompa"), QStringLiteral("00:1a:2b:3c:4d:5f"),
                       QStringLiteral("pw1"));
        // These two values come back in pageFrame as server_ip and server_port of the page script.
        project.server(config, QStringLiteral("127.0.0.1"), QStringLiteral("1234"));
        web = project.page(QStringLiteral("Ana"), QStringLiteral("Ana Sayfa"), false, true);
        // write() calls the composer for a single object, without the frame that cl_fComposePages
        // is given a page for, so the page has to be set here.
        composer.cl_oPage = web;
        // Below the project's own folder, so copied pictures land in html/img and cannot be
        // mistaken for the pictures that lie beside the project.
        composer.cl_vOutputFolder = project.folder() + QStringLiteral("/html");
        composer.cl_vProjectFile = project.projectFile();
        composer.cl_vDataFolder = cl_oGlobalEnv->cl_vAppDataPath;
    }
    // Collects the devices and page lists, as an export does first.
    void refresh()
    {
        // Has to run after the devices are placed and before an object is composed: the composer
        // finds a device by its position in this list. A test that calls cl_fComposePages itself
        // calls refresh() first for the same reason.
        project.cl_oEditor->cl_fUpdateSCADAPLCCPUList();
        project.cl_oEditor->cl_fScadaSayfaListesiGuncelle();
    }
    // Puts the object on the web page and sets its properties afterwards, so they replace what the
    // command gave it. Nothing is composed yet; a test may still change the font or the stacking
    // before it calls write() or composes the page.
    _cl_object *place(int command, const QRectF &geometry, const QString &properties = QString())
    {
        _cl_object *object = project.place(web, command, geometry);
        apply(object, properties);
        return object;
    }
    // Writes one object through the dispatch, with the devices collected.
    QStringList write(_cl_object *object)
    {
        // Collected again at each write, so a test may add devices or pages between two writes
        // without calling refresh() itself.
        refresh();
        composer.cl_oObject = object;
        // The error list belongs to the fixture and is not emptied here. After a reported error, a
        // test that wants the next object's report alone clears the list first, as
        // picturesAreCopied does. The composer's line lists and read lists also carry on from one
        // write to the next, which is how the tests with two objects see the second slot.
        composer.cl_fComposeObject(&errors);
        return errors;
    }
    // The item number as text. The names the page gives an element end in it, such as "editbox_" +
    // n, so two objects of one kind on a page do not collide.
    QString n(_cl_object *object) const { return QString::number(object->cl_vItemNo); }

    // Must stay above the composer: members are initialised in the order they are declared, and
    // the composer's initialiser reads the operands out of this project. Destruction runs the
    // other way, so the composer goes before the operands it points to.
    WebProject project;
    // Both layer pointers refer to pages made by the project; the fixture sets them in its
    // constructor and does not delete them.
    _cl_layer *config = nullptr;
    _cl_layer *web = nullptr;
    _cl_html_composer composer{project.cl_vProject.cl_vOperands};
    // Passed to the composer by address in write(), and to cl_fComposePages in some tests, so it
    // gathers the reports of a whole test.
    QStringList errors;
};

// True when the eight line lists of the page are empty. It looks at neither the read lists nor the
// findings, so a caller that must know that no address was registered checks cl_vDeviceReadCounts
// as well, as elementWithoutValueIsReportedNotWritten does.
bool nothingWritten(const _cl_html_composer &c)
{
    return c.cl_vScriptLines.isEmpty() && c.cl_vRefreshLines.isEmpty() && c.cl_vBodyLines.isEmpty() &&
           c.cl_vStyleLines.isEmpty() && c.cl_vLoadValueLines.isEmpty() && c.cl_vClickLines.isEmpty() &&
           c.cl_vMouseMoveLines.isEmpty() && c.cl_vOneSecondLines.isEmpty();
}

} // namespace

// QtTest runs the private slots in the order they are declared and runs a slot with a matching
// "_data" slot once for each row. The tests make their own Fixture, or their own WebProject in
// qmlDocuments, so item numbers, read slots and copied files do not carry over from one row to the
// next. The pairing goes by name: a test and its data slot have to be renamed together.
class TestComposer : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The fixtures place objects from the command library and name
    // pictures of the image library, so the shipped data has to be in place before the first of
    // them is built.
    void initTestCase() { installShippedData(); }
    void drawingElements_data();
    void drawingElements();
    void deviceStatusCard();
    void numericEdit();
    void aNumberEntryWithoutUsableLimitsSetsNone_data();
    void aNumberEntryWithoutUsableLimitsSetsNone();
    void shownValueOfARealAddress_data();
    void shownValueOfARealAddress();
    void numericDisplay();
    void gaugeTicks_data();
    void gaugeTicks();
    void knobAndSlider();
    void sliderDirections_data();
    void sliderDirections();
    void elementWithoutValueIsReportedNotWritten_data();
    void elementWithoutValueIsReportedNotWritten();
    void imageButton();
    void picturesAreCopied();
    void aPictureTheProgramRefusesIsNotCopied_data();
    void aPictureTheProgramRefusesIsNotCopied();
    void messageBox();
    void pageButton();
    void chartSeries();
    void fieldsNamingWhatTheProjectLacks_data();
    void fieldsNamingWhatTheProjectLacks();
    void anOperandOfAnotherTypeIsNamed_data();
    void anOperandOfAnotherTypeIsNamed();
    void onlyTheOwnControllerIsServed_data();
    void onlyTheOwnControllerIsServed();
    void aGaugeCutToItsDivisionsIsAWarning();
    void twoChartsShareTheHelper();
    void pageFrame();
    void stackingOrderGivesDrawingOrderAndSlots();
    void portalFragment();
    void qmlDocuments_data();
    void qmlDocuments();
};

// One row for each drawn element: the command, its rectangle, its properties in the form apply()
// reads, a font or an empty text, and the exact lines. Coordinates in the expected lines follow
// from the rectangle (x, y, width, height), so a changed geometry changes them too.
void TestComposer::drawingElements_data()
{
    // The column's type and name have to match the QFETCH in the test. The commands are cast with
    // int() in the rows because a value streamed with another type than its column's makes QtTest
    // stop.
    QTest::addColumn<int>("command");
    QTest::addColumn<QRectF>("geometry");
    QTest::addColumn<QString>("properties");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QStringList>("expected");

    // With the frame set to "Yok" there is no lineWidth, strokeStyle or strokeRect line: two lines
    // are the whole element.
    QTest::newRow("rectangle filled, no frame")
        << int(kRectangle) << QRectF(10, 20, 100, 50)
        << "Doldurma_tip=Tam|Doldurma_renk=#336699|Kenar_tip=Yok"
        << "" << QStringList{"ctx.fillStyle=\"#336699\";", "ctx.fillRect(10,20,100,50);"};
    // Pins how numbers are written: six significant digits, so 120.25 stays as it is and 1234567
    // becomes 1.23457e+06. A script still reads the exponent form as a number. It also shows that
    // a frame alone leaves out fillStyle and fillRect.
    QTest::newRow("rectangle framed only")
        << int(kRectangle) << QRectF(0, 0, 120.25, 1234567)
        << "Doldurma_tip=Yok|Kenar_tip=Tam|Kenar_renk=#000000|Kenar_kalınlık=3"
        << ""
        << QStringList{"ctx.lineWidth=\"3\";", "ctx.strokeStyle=\"#000000\";",
                       "ctx.strokeRect(0,0,120.25,1.23457e+06);"};
    // The path starts at the left middle (10, ym) and goes round in four curves, by the top, the
    // right and the bottom, back to its start. Right and bottom edges are written as sums, 10 +
    // 100 and 20 + 60, and computed in the browser. The fill comes before the stroke, so it does
    // not paint over the inner half of the frame's line.
    QTest::newRow("ellipse")
        << int(kEllipse) << QRectF(10, 20, 100, 60)
        << "Doldurma_tip=Tam|Doldurma_renk=#ff0000|Kenar_tip=Tam|Kenar_renk=#0000ff|Kenar_kalınlık=2"
        << ""
        << QStringList{"var kappa = .5522848,",
                       "ox = (100 / 2) * kappa, // control point offset horizontal",
                       "oy = (60 / 2) * kappa, // control point offset vertical",
                       "xe = 10 + 100,           // x-end",
                       "ye = 20 + 60,           // y-end",
                       "xm = 10 + 100 / 2,       // x-middle",
                       "ym = 20 + 60 / 2;       // y-middle",
                       "ctx.beginPath();",
                       "ctx.moveTo(10, ym);",
                       "ctx.bezierCurveTo(10, ym - oy, xm - ox, 20, xm, 20);",
                       "ctx.bezierCurveTo(xm + ox, 20, xe, ym - oy, xe, ym);",
                       "ctx.bezierCurveTo(xe, ym + oy, xm + ox, ye, xm, ye);",
                       "ctx.bezierCurveTo(xm - ox, ye, 10, ym + oy, 10, ym);",
                       "ctx.fillStyle=\"#ff0000\";",
                       "ctx.fill();",
                       "ctx.lineWidth=\"2\";",
                       "ctx.strokeStyle=\"#0000ff\";",
                       "ctx.stroke();"};
    // The radius is half the width, 80 / 2 = 40, and the height of 33 plays no part: the centre is
    // 100 + 40 = 140 and 40 + 40 = 80. The first corner is the moveTo, the loop adds corners 1 to
    // 5, and closePath draws the sixth side. The closing setTransform undoes the translate;
    // without it, what is drawn next would be shifted by 140 and 80.
    QTest::newRow("hexagon, whatever its height")
        << int(kPolygon) << QRectF(100, 40, 80, 33)
        << "Kenar_adet=6|Doldurma_tip=Yok|Kenar_tip=Tam|Kenar_renk=#112233|Kenar_kalınlık=2"
        << ""
        << QStringList{"var a = ((Math.PI * 2)/ 6 );",
                       "ctx.beginPath();",
                       "ctx.translate(140, 80 );",
                       "ctx.moveTo(40,0);",
                       "for (var i = 1; i < 6 ; i++) {",
                       "ctx.lineTo(40*Math.cos(a*i), 40 *Math.sin(a*i));",
                       "}",
                       "ctx.closePath();",
                       "ctx.lineWidth=\"2\";",
                       "ctx.strokeStyle=\"#112233\";",
                       "ctx.stroke();",
                       "ctx.setTransform(1, 0, 0, 1, 0, 0);"};
    // The line runs from the rectangle's upper left corner to its lower right one: 10 + 50 = 60
    // and 30 + 20 = 50. "Kenar_tip=Yok" does not suppress it, since a line has nothing but its
    // stroke to show.
    QTest::newRow("line, drawn whatever the frame choice")
        << int(kLine) << QRectF(10, 30, 50, 20) << "Kenar_tip=Yok|Kenar_renk=#00ff00|Kenar_kalınlık=4"
        << ""
        << QStringList{"ctx.beginPath();",
                       "ctx.moveTo(10,30);",
                       "ctx.lineTo(60,50);",
                       "ctx.lineWidth=\"4\";",
                       "ctx.strokeStyle=\"#00ff00\";",
                       "ctx.stroke();",
                       "ctx.setTransform(1, 0, 0, 1, 0, 0);"};
    // Shared by the next two rows, which differ only in the background. The text is centred on its
    // rectangle: 10 + 100 / 2 = 60 and 30 + 30 / 2 = 45.
    const QStringList boldItalic{
        "ctx.beginPath();",          "ctx.font='bold italic 12pt Arial';", "var txt=\"Sıcaklık\";",
        "ctx.textAlign=\"center\";", "ctx.textBaseline=\"middle\";",       "ctx.fillStyle=\"#102030\";",
        "ctx.fillText(txt,60,45);",  "ctx.setTransform(1, 0, 0, 1, 0, 0);"};
    QTest::newRow("static text without background, bold italic")
        << int(kStaticText) << QRectF(10, 30, 100, 30)
        << "Doldurma_tip=Yok|Kenar_tip=Yok|Yazı_text=Sıcaklık|Font_renk=#102030"
        << "Arial,12,75,italic" << boldItalic;
    // The background comes first, because a canvas paints later lines over earlier ones and the
    // text would vanish under it. The plus sign binds tighter than the stream operator, so the row
    // receives the two lists joined as one.
    QTest::newRow("static text with its background first")
        << int(kStaticText) << QRectF(10, 30, 100, 30)
        << "Doldurma_tip=Tam|Doldurma_renk=#ffffff|Kenar_tip=Yok|Yazı_text=Sıcaklık|Font_renk=#102030"
        << "Arial,12,75,italic"
        << QStringList{"ctx.fillStyle=\"#ffffff\";", "ctx.fillRect(10,30,100,30);"} + boldItalic;
    // Together with the next row this fixes the border between normal and bold: 57 writes no
    // "bold", 58 does. An upright font adds no "italic" either, so the font line starts with the
    // size.
    QTest::newRow("weight 57 is not bold") << int(kStaticText) << QRectF(0, 0, 10, 10)
                                           << "Doldurma_tip=Yok|Kenar_tip=Yok|Yazı_text=a|Font_renk=#000000"
                                           << "Verdana,9,57"
                                           << QStringList{"ctx.beginPath();",
                                                          "ctx.font='9pt Verdana';",
                                                          "var txt=\"a\";",
                                                          "ctx.textAlign=\"center\";",
                                                          "ctx.textBaseline=\"middle\";",
                                                          "ctx.fillStyle=\"#000000\";",
                                                          "ctx.fillText(txt,5,5);",
                                                          "ctx.setTransform(1, 0, 0, 1, 0, 0);"};
    // The text is a quote followed by a closing script tag. The quote gets a backslash so that it
    // does not end the string literal, and the slash gets one so that the browser does not take
    // the text as the end of the script element.
    QTest::newRow("weight 58 is bold, a quote stays in its literal")
        << int(kStaticText) << QRectF(0, 0, 10, 10)
        << "Doldurma_tip=Yok|Kenar_tip=Yok|Yazı_text=\"</script>|Font_renk=#000000"
        << "Verdana,9,58" << QStringList{"ctx.beginPath();",
                                         "ctx.font='bold 9pt Verdana';",
                                         "var txt=\"\\\"<\\/script>\";",
                                         "ctx.textAlign=\"center\";",
                                         "ctx.textBaseline=\"middle\";",
                                         "ctx.fillStyle=\"#000000\";",
                                         "ctx.fillText(txt,5,5);",
                                         "ctx.setTransform(1, 0, 0, 1, 0, 0);"};
}

// Writes one row's object and compares the whole list, so a line too many fails like a missing
// one. A drawing belongs to the refresh lines alone; the test also demands that it leaves nothing
// among the script and body lines.
void TestComposer::drawingElements()
{
    QFETCH(int, command);
    QFETCH(QRectF, geometry);
    QFETCH(QString, properties);
    QFETCH(QString, font);
    QFETCH(QStringList, expected);
    Fixture f;
    _cl_object *object = f.place(command, geometry, properties);
    // A row without a font keeps the one the object was placed with; the shapes in the table do
    // not write a font line.
    if (!font.isEmpty())
        setFont(object, font);
    QCOMPARE(f.write(object), QStringList());
    QCOMPARE(lines(f.composer.cl_vRefreshLines), expected);
    QVERIFY(f.composer.cl_vScriptLines.isEmpty() && f.composer.cl_vBodyLines.isEmpty());
}

// The status card is the device object itself, on the configuration page, so it is looked up there
// and composed by hand instead of through Fixture::write, which is meant for the objects a test
// has placed.
void TestComposer::deviceStatusCard()
{
    Fixture f;
    // The fixture already has two devices, so this one is the third and gets index 2, the number
    // that appears as cihazlar[2] in every device reference of the expected lines.
    f.project.device(f.config, QStringLiteral("Tank"), QStringLiteral("00:11:22:33:44:55"),
                     QStringLiteral("x"));
    // Takes the place of the refresh() inside write(), which this test goes round. Without it the
    // new device would not be in the collected list when its card is composed.
    f.refresh();
    // The third device's card, placed at the origin.
    _cl_object *card = nullptr;
    // The layer's table may have empty places, so each entry is tested before its bag is read. The
    // loop ends at the first card whose device name is "Tank".
    for (int n = 0; n < _cl_layer::cl_cTableSize && !card; ++n) {
        _cl_object *object = f.config->cl_fObject(n);
        if (object &&
            object->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_ad")) == QLatin1String("Tank"))
            card = object;
    }
    // QVERIFY leaves the test when the card was not found, so the lines below do not use a null
    // pointer.
    QVERIFY(card);
    // At the origin the expected coordinates are plain offsets into the card: name at (5,20), MAC
    // line at (5,35), status at (5,50).
    apply(card, QStringLiteral("Pozisyon_x=0|Pozisyon_y=0|Kenar_kalınlık=2"));
    f.composer.cl_oObject = card;
    f.composer.cl_fComposeObject(&f.errors);
    // The position in the collected list is held in the card's own property as text. It is
    // compared before the lines, so a wrong index shows up here first and not as a long difference
    // in the script.
    QCOMPARE(card->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_index")), QStringLiteral("2"));
    // The if and else at the top each govern one fillStyle line, so the fillRect after them runs
    // in both cases. The five information lines and the speed line stand inside the else branch
    // and are drawn only for a device that is online, 15 apart from 65 to 140. The status text is
    // chosen in the branches and drawn last, once, at height 50.
    QCOMPARE(lines(f.composer.cl_vRefreshLines),
             (QStringList{"if (cihazlar[2].online == 0)",
                          "ctx.fillStyle=\"#e60000\";",
                          " else",
                          "ctx.fillStyle=\"#00e600\";",
                          "ctx.fillRect(0,0,200,150);",
                          "ctx.lineWidth=\"2\";",
                          "ctx.strokeStyle=\"#000000\";",
                          "ctx.strokeRect(0,0,200,150);",
                          "ctx.font='12px Verdana';",
                          "var txt=\"Tank\";",
                          "ctx.textAlign=\"left\";",
                          "ctx.fillStyle=\"#000000\";",
                          "ctx.fillText(txt,5,20);",
                          "var txt=\"Mac : 00:11:22:33:44:55\";",
                          "ctx.textAlign=\"left\";",
                          "ctx.fillStyle=\"#000000\";",
                          "ctx.fillText(txt,5,35);",
                          "var txtdurum=\"Durum: Aktif\";",
                          "if (cihazlar[2].online == 0) {",
                          " txtdurum=\"Durum: Pasif\";}",
                          " else",
                          " {txtdurum=\"Durum: Aktif\";",
                          "ctx.fillText(cihazlar[2].info[1],5,65);",
                          "ctx.fillText(cihazlar[2].info[2],5,80);",
                          "ctx.fillText(cihazlar[2].info[3],5,95);",
                          "ctx.fillText(cihazlar[2].info[4],5,110);",
                          "ctx.fillText(cihazlar[2].info[5],5,125);",
                          "ctx.fillText(\"Haberleşme hızı:\"+cihazlar[2].conSpeed +\"paket/sn\",5,140);",
                          " }",
                          "ctx.textAlign=\"left\";",
                          "ctx.fillStyle=\"#000000\";",
                          "ctx.fillText(txtdurum,5,50);"}));
}

// Checks one entry in full and a second one only where it differs: another address, no
// confirmation, default limits, an italic font of normal weight. Both read from Kazan, which also
// shows how the slots of one device are given out.
void TestComposer::numericEdit()
{
    Fixture f;
    // The prefix "T=" contains an equals sign itself, which works because apply() splits at the
    // first one. The suffix starts with a blank, and the expected placeholder keeps it.
    _cl_object *first =
        f.place(kNumericEdit, QRectF(10, 20, 100, 30),
                "Adres_cihaz=Kazan|Adres_modbus adres=40001|Adres_tipi=Integer|"
                "Değişim_miktar=0.5|Değişim_minimum=-10|Değişim_maximum=100|"
                "Değişim_onaylı değişim=1|Font_renk=#123456|Format_ön takı=T=|Format_arka takı= °C");
    setFont(first, QStringLiteral("Arial,14,75"));
    _cl_object *second = f.place(kNumericEdit, QRectF(10, 60, 100, 30),
                                 "Adres_cihaz=Kazan|Adres_modbus adres=40002|Değişim_onaylı değişim=0");
    setFont(second, QStringLiteral("Arial,14,50,italic"));
    // The order of these two calls decides the slots, not the order of placing: the entry written
    // first reads rcvbuffer[1], the next one rcvbuffer[2].
    QCOMPARE(f.write(first), QStringList());
    QCOMPARE(f.write(second), QStringList());
    // Two edits on one device: slots 1 and 2, in that order.
    QCOMPARE(f.composer.cl_vDeviceReadLists.at(0), QStringLiteral(" 40001 40002"));
    QCOMPARE(f.composer.cl_vDeviceReadCounts.at(0), 2);

    // Names derived from the item number: the input's id, the script variable with the last value
    // ("val" in front of the id) and the style class. They are built here the way the composer
    // builds them, so the expected lines do not depend on which number the object was given.
    const QString e = "editbox_" + f.n(first), v = "val" + e, cls = "cssedit_" + f.n(first);
    // The command sent to the device is the text "writemem", password, address and a blank, to
    // which the page's script appends the value when it runs. The confirmation stands directly
    // before the assignment, so a refused question sends nothing.
    const QString asked =
        "if (confirm(\"Değer set edilsin mi?\") == true)cihazlar[0].yazbuffer=\"writemem pw0 40001 \"+" + v +
        ";";
    // What the entry does with a value it refuses: marks itself with the reason.
    const auto refuse = [](const QString &why) {
        // The reason goes into the title, where the browser shows it as a hint, and the same text
        // into the attribute data-kybmark. Both refusals of an entry, not a number and outside the
        // limits, use this one form with another reason.
        return "e.classList.add(\"kybyazilamadi\");e.title=\"" + why +
               "\";e.setAttribute(\"data-kybmark\",e.title);";
    };
    const QString get = "document.getElementById(\"" + e + "\")";
    const QStringList script = lines(f.composer.cl_vScriptLines);
    // One entry takes 31 lines, from its placement to its blur function. The empty text is tested
    // on its own because Number("") is 0 in a script and would pass the test for a number. The
    // limits are inclusive: -10 and 100 themselves are sent, since only n<-10 or n>100 is refused.
    // The value is stored in the entry's variable and sent only after those returns and the
    // read-only test.
    QCOMPARE(script.mid(0, 31),
             (QStringList{"    $(\"#" + e + "\").css({", "         position:'absolute',",
                          "         top: c.getBoundingClientRect().top + 20,",
                          "         left: c.getBoundingClientRect().left + 10,", "         width : 100,",
                          "         height : 30, ", "         });", get + ".className=\"" + cls + "\";",
                          " " + v + "=0;",
                          // A number within the entry's own limits is written, nothing else.
                          "function send_" + e + "(t){", "var e=" + get + ";", "var n=Number(t);",
                          "if (String(t).trim()===\"\"||isNaN(n)){" + refuse("Girilen değer numerik değil!") +
                              "return;}if (n<-10||n>100){" +
                              refuse("Girilen değer -10 ile 100 arasında olmalıdır!") + "return;}",
                          "if (window.sistemuserreadonly!=0){", v + "=t;", asked, "}}",
                          "function keyp_" + e + "(e){if(e.keyCode === 13){", "var t=" + get + ".value;",
                          get + ".blur();", "send_" + e + "(t);}}", "function mclick_" + e + "(){",
                          // A click sends only what the user changed from the value the focus put in:
                          // a refresh between the two must not send the old value back.
                          "var e=" + get + ";var t=e.value;",
                          "if (t!==\"\" && t!==e.getAttribute(\"data-kybshown\")){", get + ".blur();",
                          "send_" + e + "(t);}}",
                          // A click selects the value shown, so typing replaces it.
                          "function focus_" + e + "() {var e=" + get + ";e.value = " + v +
                              ";e.setAttribute(\"data-kybshown\",e.value);e.select();e.setAttribute(\"data-kybfresh\",\"1\");}",
                          "function mup_" + e + "(ev) {var e=" + get +
                              ";if (e.getAttribute(\"data-kybfresh\")){e.removeAttribute(\"data-kybfresh\");"
                              "ev.preventDefault();}}",
                          "function blur_" + e + "() {", get + ".value = '';",
                          get + ".placeholder =  \"T=\" + " + v + ".toString() + \" °C\";}"}));
    // Without confirmation the one sending function writes at once; the
    // second entry has the default limits, 0 to 100.
    const QString v2 = "valeditbox_" + f.n(second);
    // The bare statement as a whole line, with no confirm() in front of it, once. A second
    // occurrence would mean that a key press and a click had sending code of their own, which the
    // limits would then have to guard twice.
    QCOMPARE(script.count("cihazlar[0].yazbuffer=\"writemem pw0 40002 \"+" + v2 + ";"), 1);
    QVERIFY(script.join('\n').contains("if (n<0||n>100){" +
                                       refuse("Girilen değer 0 ile 100 arasında olmalıdır!")));
    // Twice the 31 lines compared above: the entry without confirmation has the same number of
    // lines, only the content of the sending line differs.
    QCOMPARE(script.size(), 62);

    const QStringList body = lines(f.composer.cl_vBodyLines);
    // Step, minimum and maximum of the input come from the same properties as the script's check.
    // The browser's own limits do not replace that check, because the script reads the value
    // itself and sends it without submitting a form.
    QCOMPARE(
        body.mid(0, 2),
        (QStringList{"<input type=\"number\" placeholder=\"0\" step=\"0.5\" min=\"-10\" max=\"100\" id=\"" +
                         e + "\" onkeypress=\"keyp_" + e + "(event)\"",
                     "onclick=\"mclick_" + e + "()\" onmouseup=\"mup_" + e +
                         "(event)\" style=\"z-index:2; position:absolute; top:0; left:0\" "
                         "onblur=\"blur_" +
                         e + "()\"  onfocus=\"focus_" + e + "()\" />"}));
    const QStringList style = lines(f.composer.cl_vStyleLines);
    // The style of an entry is nine lines. Weight 75 gives "bold", and the font's 14 points are
    // written here as 14px, unlike the pt of the texts drawn on the canvas.
    QCOMPARE(style.mid(0, 9),
             (QStringList{"." + cls + " {", "  --main-bg-color: #123456;", "  color:  var(--main-bg-color);",
                          "  font-size: 14px;", "  height: font-size + 10px;", "  font-family: \"Arial\";",
                          "  font-style: normal;", "  font-weight: bold ;", "  padding: 1 5px;} "}));
    QCOMPARE(style.at(15), QStringLiteral("  font-style: italic ;"));
    QCOMPARE(style.at(16), QStringLiteral("  font-weight: normal;"));
    // A refresh puts the received value into the entry's variable and its placeholder, not into
    // the input's value, so what the user is typing is not overwritten. A placeholder shows only
    // while the input is empty, which is why the blur function above empties it.
    QCOMPARE(
        lines(f.composer.cl_vRefreshLines).mid(0, 2),
        (QStringList{v + "=cihazlar[0].rcvbuffer[1];",
                     "document.getElementById(\"" + e + "\").placeholder =  \"T=\" + " + v + " + \" °C\";"}));
}

// Pairs of limits, and whether the entry can check them. The limits are given as text because that
// is how the object's bag receives them.
void TestComposer::aNumberEntryWithoutUsableLimitsSetsNone_data()
{
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<bool>("limited");
    QTest::newRow("0 to 100") << "0"
                              << "100" << true;
    // Equal limits are still a usable range: the entry accepts exactly 5.
    QTest::newRow("one value") << "5"
                               << "5" << true;
    // With 10 as minimum and 1 as maximum, no number satisfies both limits, so a check written
    // from them would refuse whatever the user enters. The entry then has none.
    QTest::newRow("minimum above the maximum") << "10"
                                               << "1" << false;
    // Beyond what the number property holds: infinite, no number a script writes.
    QTest::newRow("beyond the property") << "-1e39"
                                         << "1e39" << false;
}

// An entry whose limits cannot be kept writes no check of them, and never a
// statement the page's script stops at.
void TestComposer::aNumberEntryWithoutUsableLimitsSetsNone()
{
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(bool, limited);
    Fixture f;
    _cl_object *edit = f.place(kNumericEdit, QRectF(10, 20, 100, 30),
                               "Adres_cihaz=Kazan|Adres_modbus adres=40001|Değişim_minimum=" + minimum +
                                   "|Değişim_maximum=" + maximum);
    // Unusable limits are no error of the export: the entry is written either way, and only the
    // check is left out.
    QCOMPARE(f.write(edit), QStringList());
    const QString script = lines(f.composer.cl_vScriptLines).join('\n');
    // One comparison for both directions: the text of the range refusal has to be in the script
    // when the limits are usable, and must be absent when they are not.
    QCOMPARE(script.contains("arasında olmalıdır!"), limited);
    // An infinite limit would be printed as "inf", which a script takes for an undefined name and
    // stops at with an error. The whole script is given as the message, so a failure shows where
    // the word stands.
    QVERIFY2(!script.contains("inf"), qPrintable(script));
    // A text that is no number is refused either way.
    QVERIFY(script.contains("e.title=\"Girilen değer numerik değil!\""));
}

// What one address registers in the device's read command and what the page shows for it. A Real
// is read 3000 above its address, here 40 + 3000 = 3040, while an Integer is read at the address
// itself.
void TestComposer::shownValueOfARealAddress_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("registered");
    QTest::addColumn<QString>("shown");
    // The two decimals are set but have no effect: an Integer is shown as received, without
    // toFixed.
    QTest::newRow("integer") << "Integer" << 2 << "40"
                             << " 40"
                             << "cihazlar[0].rcvbuffer[1]";
    QTest::newRow("real, two decimals") << "Real" << 2 << "40"
                                        << " 3040"
                                        << "Number(cihazlar[0].rcvbuffer[1]).toFixed(2)";
    // Seven decimals, and minus one in the next row, are both outside what the format takes and
    // fall back to none, toFixed(0), instead of being cut to the nearest allowed number.
    QTest::newRow("real, seven decimals") << "Real" << 7 << "40"
                                          << " 3040"
                                          << "Number(cihazlar[0].rcvbuffer[1]).toFixed(0)";
    QTest::newRow("real, minus one") << "Real" << -1 << "40"
                                     << " 3040"
                                     << "Number(cihazlar[0].rcvbuffer[1]).toFixed(0)";
    // "4o" ends in a letter, so it is no number and registers address 0. The Real offset of 3000
    // is not added to it, although the type is Real, and the value is still formatted as a Real
    // with its one decimal.
    QTest::newRow("address not a number") << "Real" << 1 << "4o"
                                          << " 0"
                                          << "Number(cihazlar[0].rcvbuffer[1]).toFixed(1)";
}

void TestComposer::shownValueOfARealAddress()
{
    QFETCH(QString, type);
    QFETCH(int, decimals);
    QFETCH(QString, address);
    QFETCH(QString, registered);
    QFETCH(QString, shown);
    Fixture f;
    _cl_object *edit = f.place(kNumericEdit, QRectF(0, 0, 80, 20),
                               "Adres_cihaz=Kazan|Adres_modbus adres=" + address + "|Adres_tipi=" + type +
                                   "|Format_ondalık format=" + QString::number(decimals));
    QCOMPARE(f.write(edit), QStringList());
    // Each address in the read list has a blank in front, since the list is appended directly to
    // the "readmem" command and its password.
    QCOMPARE(f.composer.cl_vDeviceReadLists.at(0), registered);
    // value(0) gives an empty string for an empty list, so a writer that wrote nothing fails the
    // comparison instead of reading beyond the list.
    QCOMPARE(lines(f.composer.cl_vRefreshLines).value(0), "valeditbox_" + f.n(edit) + "=" + shown + ";");
}

// The display is drawn on the canvas, unlike the entry, so it consists of refresh lines. Prefix
// and suffix become string literals joined to the value in the script, which is why the quotes in
// the prefix are written with backslashes.
void TestComposer::numericDisplay()
{
    Fixture f;
    _cl_object *display = f.place(kNumericDisplay, QRectF(10, 10, 100, 40),
                                  "Doldurma_tip=Yok|Kenar_tip=Yok|Adres_cihaz=Pompa|Adres_modbus adres=40|"
                                  "Adres_tipi=Real|Format_ondalık format=1|Format_ön takı=P \"1\"|"
                                  "Format_arka takı=bar|Font_renk=#ff00ff");
    setFont(display, QStringLiteral("Verdana,10,58,italic"));
    QCOMPARE(f.write(display), QStringList());
    // Registered with device 1, Pompa, at 40 + 3000. The slots are counted for each device by
    // itself, so this first reference of Pompa is rcvbuffer[1].
    QCOMPARE(f.composer.cl_vDeviceReadLists.at(1), QStringLiteral(" 3040"));
    // With fill and frame set to "Yok" the text lines are the whole element. The text is centred
    // at 10 + 100 / 2 = 60 and 10 + 40 / 2 = 30.
    QCOMPARE(
        lines(f.composer.cl_vRefreshLines),
        (QStringList{
            "ctx.beginPath();", "ctx.font='bold italic 10pt Verdana';", "ctx.textBaseline=\"middle\";",
            "ctx.textAlign=\"center\";", "ctx.fillStyle=\"#ff00ff\";",
            "ctx.fillText(\"P \\\"1\\\"\" + Number(cihazlar[1].rcvbuffer[1]).toFixed(1)+ \"bar\" ,60,30);",
            "ctx.setTransform(1, 0, 0, 1, 0, 0);"}));
}

// Limits and divisions of a gauge, the marks and the maximum written from them, and the number of
// warnings. N divisions give N + 1 marks, from the minimum to the maximum.
void TestComposer::gaugeTicks_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("divisions");
    QTest::addColumn<QString>("ticks");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<int>("warnings"); // the page still goes out
    // The step is 100 / 4 = 25, which gives five marks.
    QTest::newRow("four divisions") << int(kRadialGauge) << 0.0 << 100.0 << 4.0 << "0,25,50,75,100"
                                    << "100" << 0;
    // 10 / 3 does not come out even, so the marks are printed with six significant digits; the
    // last one is still the plain maximum, 10.
    QTest::newRow("thirds") << int(kLinearGauge) << 0.0 << 10.0 << 3.0 << "0,3.33333,6.66667,10"
                            << "10" << 0;
    // A negative number of divisions is taken as two, so the step is 50. No warning goes with it.
    QTest::newRow("negative divisions count as two")
        << int(kRadialGauge) << 0.0 << 100.0 << -1.0 << "0,50,100"
        << "100" << 0;
    // A maximum of 0 under a minimum of 10 is replaced by 20 in the page, and the marks follow the
    // replaced value: five divisions of (20 - 10) / 5 = 2. The maximum column is there because the
    // written value can differ from the one set.
    QTest::newRow("maximum below minimum") << int(kRadialGauge) << 10.0 << 0.0 << 5.0 << "10,12,14,16,18,20"
                                           << "20" << 0;
    // With both limits at 5 the three divisions have no width, so the mark is written once and not
    // four times.
    QTest::newRow("one value") << int(kLinearGauge) << 5.0 << 5.0 << 3.0 << "5"
                               << "5" << 0;
    // Zero divisions leave the mark of the minimum alone, while the maximum stays 100. The step is
    // never worked out as 100 / 0.
    QTest::newRow("no division") << int(kRadialGauge) << 0.0 << 100.0 << 0.0 << "0"
                                 << "100" << 0;
    // Builds the expected marks of the capped row: 100 divisions from 0 to 100 have a step of 1,
    // which makes the 101 marks 0,1,2 up to 100.
    QString capped;
    for (int i = 0; i <= 100; ++i)
        capped += (i ? "," : "") + QString::number(i);
    // Without the cap this row would write a million marks into the page. It is the one row with a
    // warning, because here the page shows something else than what was set.
    QTest::newRow("a million divisions are capped")
        << int(kRadialGauge) << 0.0 << 100.0 << 1000000.0 << capped << "100" << 1;
}

void TestComposer::gaugeTicks()
{
    QFETCH(int, command);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, divisions);
    QFETCH(QString, ticks);
    QFETCH(QString, maximum);
    QFETCH(int, warnings);
    Fixture f;
    // The gauge reads this address from Kazan, the project's own controller. Without an operand
    // there the gauge would add a finding of its own, and the count of findings below would no
    // longer be the warnings alone.
    f.project.operand(QStringLiteral("Sicaklik"), QStringLiteral("Integer"), 40005);
    _cl_object *gauge =
        f.place(command, QRectF(5, 6, 150, 150),
                QStringLiteral("Adres_cihaz=Kazan|Adres_modbus adres=40005|Format_arka takı=°C|"
                               "Display_minimum=%1|Display_maximum=%2|Display_bölüntü=%3")
                    .arg(low)
                    .arg(high)
                    .arg(divisions));
    QCOMPARE(f.write(gauge), QStringList());
    // Counts the findings that do not block the export. The next comparison demands the same
    // number for the findings as a whole, so together they show that no blocking one is among
    // them.
    QCOMPARE(int(std::count_if(f.composer.cl_vFindings.cbegin(), f.composer.cl_vFindings.cend(),
                               [](const _cl_webFinding &finding) { return !finding.cl_vBlocking; })),
             warnings);
    QCOMPARE(f.composer.cl_vFindings.size(), warnings);
    const QString n = f.n(gauge);
    // Both kinds of gauge share every other line, so the name of the script class is all that
    // depends on the command.
    const QString gaugeClass = command == kRadialGauge ? "RadialGauge" : "LinearGauge";
    // The gauge draws on a canvas of its own that stays hidden. The refresh lines copy that canvas
    // onto the page's, so the gauge takes its place in the drawing order among the other elements.
    QCOMPARE(lines(f.composer.cl_vBodyLines),
             QStringList{"<canvas id=\"canvas_" + n + "\" hidden ></canvas>"});
    // Only the size, 150 by 150, is used here; the position (5, 6) matters first when the gauge is
    // copied onto the page. The highlighted range spans the whole scale, from the minimum to the
    // maximum as written.
    QCOMPARE(lines(f.composer.cl_vScriptLines),
             (QStringList{
                 " var gauge_" + n + " = new " + gaugeClass + "({", "renderTo: 'canvas_" + n + "',",
                 "width: 150,", "height: 150,", "minValue: " + QString::number(low) + ",",
                 "maxValue: " + maximum + ",", "units: '°C',", "majorTicks:[" + ticks + "],",
                 "highlights:[{from: " + QString::number(low) + ", to: " + maximum +
                     ", color: 'rgba(0,255,0,.15)'}],",
                 "minorTicks: 1, strokeTicks: true, animation: true, animationRule: \"linear\", valueBox: "
                 "true, borders: true, borderShadowWidth: 2, value: 0,",
                 "animateOnInit: true, animatedValue: true, animationDuration: 20", "}).draw();"}));
    // A value not known yet must not be set on the gauge, so that branch draws the canvas faded
    // and leaves the gauge's value alone. The braces keep setting the value and drawing it
    // together in the else branch; the update() at the end runs in both cases.
    QCOMPARE(lines(f.composer.cl_vRefreshLines),
             (QStringList{"if (kybBilinmiyor(cihazlar[0].rcvbuffer[1])) kybSolukCiz(canvas_" + n +
                              ",5,6,150,150);",
                          "else {gauge_" + n + ".value= cihazlar[0].rcvbuffer[1];",
                          "ctx.drawImage(canvas_" + n + ",5,6,150,150);}", "gauge_" + n + ".update();"}));
}

// Both elements set a value and also show the received one, so both have to keep a received value
// from being sent back as if the user had chosen it. The knob does it with two script flags, the
// slider by the event it listens to.
void TestComposer::knobAndSlider()
{
    Fixture f;
    _cl_object *knob =
        f.place(kKnob, QRectF(30, 40, 120, 120),
                "Adres_cihaz=Pompa|Adres_modbus adres=40007|Değişim_minimum=0|Değişim_maximum=50|"
                "Değişim_miktar=2|Kalınlık_miktar=0.3|Doldurma_renk=#3c8dbc|Font_renk=#222222");
    setFont(knob, QStringLiteral("Arial,10,75"));
    QCOMPARE(f.write(knob), QStringList());
    // p: up while a received value is loaded, so that it is not written
    // back; h: the user holds the knob, and no received value moves it.
    const QString k = "knob_" + f.n(knob), p = "knobpass_" + f.n(knob), h = "knobheld_" + f.n(knob);
    QCOMPARE(lines(f.composer.cl_vBodyLines),
             QStringList{"<input id=\"" + k + "\" type=\"text\" value=\"0\"></input>"});
    // The release function sends a value only while the pass flag is down and the user may write,
    // and puts the flag down again when it ends. The release of the mouse is listened for on the
    // whole document, because the user may let go outside the knob; listening on the knob alone
    // would leave the held flag up and its value frozen.
    QCOMPARE(
        lines(f.composer.cl_vScriptLines),
        (QStringList{
            "var " + p + "=false;",
            "var t1=  $(\"#" + k + "\").knob({",
            "min:0,",
            "max:50,",
            "width :120,",
            "height : 120,",
            "stopper : false,displayPrevious : true,angleOffset : 180,linecap : 'round', cursor : false, "
            "displayInput : true,",
            "fgColor : \"#3c8dbc\",",
            "inputColor : \"#222222\",",
            "step : 2,",
            "thickness : 0.3,",
            "font : 'Arial',",
            "fontWeight : 'Bold ',",
            "'release' : function (v) { if (!" + p + "){",
            " {",
            "if (window.sistemuserreadonly!=0){",
            "cihazlar[1].yazbuffer=\"writemem pw1 40007 \" + v ; }}} " + p + "=false;}",
            "});",
            "$(t1).css({ ",
            "top: 40 + c.getBoundingClientRect().top,",
            "left: 30 + c.getBoundingClientRect().left,",
            "position: 'absolute',",
            "});",
            "var " + h + "=false;",
            "$(\"#" + k + "\").parent().on(\"mousedown touchstart\", function(){" + h + "=true;});",
            "$(document).on(\"mouseup touchend touchcancel\", function(){" + h + "=false;});"}));
    // An unknown value marks the knob's parent element and shows "?". A known one first takes the
    // mark away, also while the knob is held, and only then looks at the held flag, so an old mark
    // does not stay through a long turn.
    QCOMPARE(
        lines(f.composer.cl_vLoadValueLines),
        (QStringList{
            "if (kybBilinmiyor(cihazlar[1].rcvbuffer[1])) {kybBilinmiyorIsaretle(document.getElementById(\"" +
                k + "\").parentNode, true); $(\"#" + k + "\").val(\"?\");}",
            // Loaded with the pass flag up: the knob's release handler, which
            // runs at every change of its value, writes only the user's turns.
            "else {kybBilinmiyorIsaretle(document.getElementById(\"" + k + "\").parentNode, false); if (!" +
                h + ") {" + p + "=true;$(\"#" + k + "\").val(cihazlar[1].rcvbuffer[1]).trigger(\"change\");" +
                p + "=false;}}"}));

    // A fixture of its own, so the slider's lines are the only ones in the lists and its reference
    // gets slot 1 of Kazan.
    Fixture g;
    _cl_object *slider =
        g.place(kSlider, QRectF(10, 300, 200, 40),
                "Adres_cihaz=Kazan|Adres_modbus adres=40008|Değişim_minimum=-5|Değişim_maximum=5|"
                "Değişim_miktar=0.5|Görünüm_doğrultu=Yatay|Değişim_yön=Artan|"
                "Görünüm_numerik gösterge görünür=1|Görünüm_dolu kısım renk=#3c8dbc|"
                "Görünüm_boş kısım renk=#d2d6de");
    QCOMPARE(g.write(slider), QStringList());
    const QString s = "sliderdiv_" + g.n(slider), sv = "sliderVar_" + g.n(slider);
    QCOMPARE(
        lines(g.composer.cl_vBodyLines),
        QStringList{"<div id=\"" + s + "\" style=\"z-index:2; position:absolute; top:0; left:0\" ></div>"});
    // The scale's two labelled values are the limits, -5 and 5. The command is tied to 'end',
    // which the slider library raises when the user lets go of a handle, so dragging does not send
    // each value on the way and a value set by the page is not sent back.
    QCOMPARE(lines(g.composer.cl_vScriptLines),
             (QStringList{"var " + sv + " = document.getElementById('" + s + "');",
                          "    $(\"#" + s + "\").css({",
                          "         position:'absolute',",
                          "         top: c.getBoundingClientRect().top + 300,",
                          "         left: c.getBoundingClientRect().left + 10,",
                          "         });",
                          "noUiSlider.create(" + sv + ", {",
                          "start: 0,",
                          "range: {",
                          "min: -5,",
                          "max: 5",
                          "},",
                          "connect: [true, false],",
                          "orientation: \"horizontal\",",
                          "tooltips: [true],",
                          "step: 0.5,",
                          "direction: 'ltr',",
                          "pips: {",
                          "mode: 'values',",
                          "values: [-5,5],",
                          "density: 4",
                          "}",
                          "});",
                          sv + ".noUiSlider.on('end', function(){",
                          "if (window.sistemuserreadonly!=0){",
                          "cihazlar[0].yazbuffer=\"writemem pw0 40008 \" + " + sv + ".noUiSlider.get();",
                          "};",
                          "});"}));
    // A horizontal slider's length is its rectangle's width, 200. The height of 40 does not
    // appear; sliderDirections checks the other orientation.
    QCOMPARE(lines(g.composer.cl_vStyleLines),
             (QStringList{"#" + s + " {", "margin: 0px;", "display: inline-block;", "width: 200px;",
                          "background: #3c8dbc;", "}", "#" + s + " .noUi-connect {", "background: #d2d6de;",
                          "}"}));
    // The single bar between the two conditions evaluates both sides, and one of them is enough to
    // set the slider. The right-hand side needs a handle that is not being dragged and a received
    // value that differs from the shown one, compared as numbers, so that "5" and "5.00" count as
    // equal and the slider is not set again without need.
    QCOMPARE(
        lines(g.composer.cl_vLoadValueLines),
        (QStringList{"if (kybBilinmiyor(cihazlar[0].rcvbuffer[1])) kybBilinmiyorIsaretle(" + sv + ", true);",
                     "else if (kybBilinmiyorIsaretle(" + sv + ", false) | (" + sv +
                         ".querySelector(\".noUi-active\") === null && Number(" + sv +
                         ".noUiSlider.get()) !== Number(cihazlar[0].rcvbuffer[1]))) " + sv +
                         ".noUiSlider.set(cihazlar[0].rcvbuffer[1]);"}));
}

// The words chosen in the object's properties, the words of the slider library they turn into, and
// the style line with the length. The rectangle is 30 by 90, so the length alone tells which side
// was taken.
void TestComposer::sliderDirections_data()
{
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("orientationText");
    QTest::addColumn<QString>("directionText");
    QTest::addColumn<QString>("length");
    QTest::newRow("vertical, decreasing") << "Düşey"
                                          << "Azalan"
                                          << "vertical"
                                          << "rtl"
                                          << "height: 90px;";
    QTest::newRow("horizontal, increasing") << "Yatay"
                                            << "Artan"
                                            << "horizontal"
                                            << "ltr"
                                            << "width: 30px;";
    // Words the composer does not know give no error: the orientation becomes horizontal and the
    // direction "rtl", since only "Artan" gives "ltr" in these rows.
    QTest::newRow("unknown words") << "yan"
                                   << "?"
                                   << "horizontal"
                                   << "rtl"
                                   << "width: 30px;";
}

void TestComposer::sliderDirections()
{
    QFETCH(QString, orientation);
    QFETCH(QString, direction);
    QFETCH(QString, orientationText);
    QFETCH(QString, directionText);
    QFETCH(QString, length);
    Fixture f;
    _cl_object *slider =
        f.place(kSlider, QRectF(0, 0, 30, 90),
                "Adres_cihaz=Kazan|Görünüm_doğrultu=" + orientation + "|Değişim_yön=" + direction);
    QCOMPARE(f.write(slider), QStringList());
    const QStringList script = lines(f.composer.cl_vScriptLines);
    QVERIFY(script.contains("orientation: \"" + orientationText + "\","));
    QVERIFY(script.contains("direction: '" + directionText + "',"));
    // Index 3 is the length, after the selector, margin and display lines. value() keeps a shorter
    // list from being read beyond its end.
    QCOMPARE(lines(f.composer.cl_vStyleLines).value(3), length);
}

// The elements that need a device, each with a device name the list lacks or with none, and the
// whole text of the report. The text starts with the element's own name, followed by the shared
// part for its case.
void TestComposer::elementWithoutValueIsReportedNotWritten_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("device"); // what the element's device field holds
    QTest::addColumn<QString>("error");
    // A name is set but the collected list does not have it; the text repeats the name so the user
    // can see what was lost.
    const QString gone = QStringLiteral(
        "(Adres / cihaz): \"Silinen\" cihazı cihaz listesinde yok; konfigürasyon sayfasındaki cihazlardan "
        "biri seçilmeli!");
    // No name is set at all, so there is nothing to repeat. The two cases have texts of their own
    // though both lead to the same field.
    const QString none = QStringLiteral(
        "(Adres / cihaz): cihaz seçilmemiş; konfigürasyon sayfasındaki cihazlardan biri seçilmeli!");
    QTest::newRow("numeric edit") << int(kNumericEdit) << "Silinen"
                                  << "\"Sayı girişi\" " + gone;
    QTest::newRow("numeric display") << int(kNumericDisplay) << "Silinen"
                                     << "\"Sayı gösterge\" " + gone;
    QTest::newRow("numeric display, no device chosen") << int(kNumericDisplay) << ""
                                                       << "\"Sayı gösterge\" " + none;
    QTest::newRow("knob") << int(kKnob) << "Silinen"
                          << "\"Döner düğme\" " + gone;
    QTest::newRow("slider") << int(kSlider) << "Silinen"
                            << "\"Sürgü\" " + gone;
    QTest::newRow("value image") << int(kValueImage) << "Silinen"
                                 << "\"Değere göre resim\" " + gone;
    QTest::newRow("radial gauge") << int(kRadialGauge) << "Silinen"
                                  << "\"Yuvarlak gösterge\" " + gone;
    QTest::newRow("linear gauge") << int(kLinearGauge) << "Silinen"
                                  << "\"Çubuk gösterge\" " + gone;
    QTest::newRow("image button") << int(kImageButton) << "Silinen"
                                  << "\"Resimli buton\" " + gone;
    QTest::newRow("message box") << int(kMessageBox) << ""
                                 << "\"Mesaj kutusu\" " + none;
}

// An element whose device the list lacks (deleted from the configuration
// page, or never chosen) is named with its field and what to choose, and
// written not at all.
void TestComposer::elementWithoutValueIsReportedNotWritten()
{
    QFETCH(int, command);
    QFETCH(QString, device);
    QFETCH(QString, error);
    Fixture f;
    // Fill and frame are switched off because an element can draw a background apart from its
    // value; those lines would hide whether the element itself wrote something.
    _cl_object *object =
        f.place(command, QRectF(0, 0, 50, 50),
                "Doldurma_tip=Yok|Kenar_tip=Yok|Adres_cihaz=" + device + "|Adres_modbus adres=40001");
    QCOMPARE(f.write(object), QStringList{error});
    // A half-written element would be worse than none: a script line that names a device which is
    // not there stops the script of the whole page.
    QVERIFY(nothingWritten(f.composer));
    // The two configured devices must have no address registered either. A slot taken by an
    // element that is not written would shift the slots of the elements after it.
    QCOMPARE(f.composer.cl_vDeviceReadCounts.at(0), 0);
    QCOMPARE(f.composer.cl_vDeviceReadCounts.at(1), 0);
    // The line leads to the object's device field.
    QCOMPARE(f.composer.cl_vFindings.size(), 1);
    // The item number is cast because QCOMPARE accepts only two values of one type.
    QCOMPARE(f.composer.cl_vFindings.first().cl_vItem, int(object->cl_vItemNo));
    QCOMPARE(f.composer.cl_vFindings.first().cl_vProperty, QStringLiteral("Adres_cihaz"));
    QVERIFY(f.composer.cl_vFindings.first().cl_vBlocking);
}

// Goes through the button twice, without and with confirmation, and then through one without a
// caption. The state is read from one address and written to another, which shows which lines use
// which.
void TestComposer::imageButton()
{
    Fixture f;
    f.project.operand(QStringLiteral("Pompa_calis"), QStringLiteral("Bit"), 101);
    // A fixture for each pass, since the line lists of a composer go on growing and the lists are
    // compared as a whole.
    for (bool ask : {false, true}) {
        Fixture g;
        g.project.operand(QStringLiteral("Pompa_calis"), QStringLiteral("Bit"), 101);
        _cl_object *button =
            g.place(kImageButton, QRectF(20, 40, 64, 32),
                    QStringLiteral("Adres_cihaz=Kazan|Adres_okuma adresi=100|Adres_yazma adresi=101|"
                                   "Dosya_0 imajı=<DATAPATH>/pompa/p1.svg|"
                                   "Dosya_1 imajı=<DATAPATH>/pompa/p2.svg|Yazı_text=Pompa|"
                                   "Font_renk=#000000|Adres_onaylı değişim=") +
                        (ask ? "1" : "0"));
        setFont(button, QStringLiteral("Arial,8,50"));
        QCOMPARE(g.write(button), QStringList());
        const QString n = g.n(button);
        // Read and write address are both in the device's read command.
        QCOMPARE(g.composer.cl_vDeviceReadLists.at(0), QStringLiteral(" 100 101"));
        // The picture of state 0 is the "off" one and that of state 1 the "on" one. Both are named
        // below img/, the folder they are copied to. The redraw hangs on the off picture's
        // loading, and it must be assigned before src, so that a picture that loads at once does
        // not slip past it.
        QCOMPARE(lines(g.composer.cl_vScriptLines),
                 (QStringList{
                     "var kybimaj_on" + n + " = new Image();", "var kybimaj_off" + n + " = new Image();",
                     "kybimaj_off" + n + ".onload = function() {degtazele();};",
                     "kybimaj_off" + n + ".src = 'img/p1.svg';", "kybimaj_on" + n + ".src = 'img/p2.svg';"}));
        // Three cases in this order: not known, 0, anything else. The unknown state is asked first
        // because comparing it with 0 would choose one of the two pictures and show a state nobody
        // received. The caption stands at (48,60), which is 4 to the left of the rectangle's
        // centre (52,56) and 4 below it.
        QCOMPARE(lines(g.composer.cl_vRefreshLines),
                 (QStringList{"if (kybBilinmiyor(cihazlar[0].rcvbuffer[1]))",
                              "kybSolukCiz(kybimaj_off" + n + ",20,40,64,32);",
                              "else if (cihazlar[0].rcvbuffer[1]==0)",
                              "ctx.drawImage(kybimaj_off" + n + ",20,40,64,32);", "else",
                              "ctx.drawImage(kybimaj_on" + n + ",20,40,64,32);", "ctx.beginPath();",
                              "ctx.font='8pt Arial';", "var txt=\"Pompa\";", "ctx.textAlign=\"center\";",
                              "ctx.textBaseline=\"middle\";", "ctx.fillStyle=\"#000000\";",
                              "ctx.fillText(txt,48,60);", "ctx.setTransform(1, 0, 0, 1, 0, 0);"}));
        // The pointer changes over the same rectangle that the click lines test, so the user sees
        // a hand exactly where a click works.
        QCOMPARE(lines(g.composer.cl_vMouseMoveLines),
                 (QStringList{"if (isInside(gmouseposx,gmouseposy,20,40,64,32))",
                              "{c.style.cursor = \"pointer\";}"}));
        // A click turns the state over: a read 0 writes 1, anything else writes 0. The state comes
        // from slot 1, the read address 100, while the command goes to 101. Without the question
        // the line is "{{", so both forms open two braces and the same closing line fits either.
        QCOMPARE(lines(g.composer.cl_vClickLines),
                 (QStringList{
                     "if (isInside(gmouseposx,gmouseposy,20,40,64,32))", "if (window.sistemuserreadonly!=0){",
                     ask ? "{ if (confirm(\"Değer değiştirilsin mi?\") == true){" : "{{",
                     " if (cihazlar[0].rcvbuffer[1]==0) cihazlar[0].yazbuffer=\"writemem pw0 101 1\"; else",
                     "    cihazlar[0].yazbuffer=\"writemem pw0 101 0\";} } }"}));
        // Read address 100 has no operand, write address 101 has one: the
        // page's table leads the value server to that operand's slot.
        const _cl_operandDataDeger *operand =
            g.project.cl_vProject.cl_vOperands->cl_fFindOperand("Pompa_calis");
        QCOMPARE(g.composer.cl_vSlotTable, (QList<QPair<int, int>>{{101, int(operand->cl_vSlot)}}));
    }
    // Without a caption there are no text lines: only the two pictures and
    // the faded one of a state not known.
    _cl_object *plain = f.place(kImageButton, QRectF(0, 0, 10, 10), "Adres_cihaz=Kazan|Yazı_text=");
    f.write(plain);
    // The six lines are the if, else if and else, each with the one picture it draws.
    QCOMPARE(lines(f.composer.cl_vRefreshLines).size(), 6);
}

// One composer writes four images in turn, so the lists of copied files and of findings show what
// each of them added. The error list stays empty until the missing picture.
void TestComposer::picturesAreCopied()
{
    Fixture f;
    // A picture beside the project, one from the image library, one missing,
    // and one whose target in img/ is taken by a folder.
    QFile own(f.project.folder() + QStringLiteral("/resim.png"));
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("png");
    // Closed before the export reads it, so the three bytes are on the disk and not in a buffer.
    own.close();
    _cl_object *a = f.place(kStaticImage, QRectF(1, 2, 3, 4), "Dosya_Pathimaj=<PROJEPATH>resim.png");
    _cl_object *b = f.place(kStaticImage, QRectF(1, 2, 3, 4), "Dosya_Pathimaj=<DATAPATH>/vana/v3.png");
    _cl_object *c = f.place(kStaticImage, QRectF(1, 2, 3, 4), "Dosya_Pathimaj=<DATAPATH>/vana/yok.png");
    QCOMPARE(f.write(a), QStringList());
    // A picture drawn before it has loaded leaves nothing on the canvas, so its loading has to
    // cause a redraw, and that is set before src starts the loading. The page names the copy in
    // img/, not the path the property holds.
    QCOMPARE(lines(f.composer.cl_vScriptLines),
             (QStringList{"var kybimaj_" + f.n(a) + " = new Image();",
                          "kybimaj_" + f.n(a) + ".onload = function() {degtazele();};",
                          "kybimaj_" + f.n(a) + ".src = 'img/resim.png';"}));
    QCOMPARE(lines(f.composer.cl_vRefreshLines),
             QStringList{"ctx.drawImage(kybimaj_" + f.n(a) + ",1,2,3,4);"});
    QCOMPARE(f.write(b), QStringList());
    // The missing one is named with its field and what to choose.
    QCOMPARE(f.write(c),
             QStringList{"\"Resim\" (Dosya / resim): resim dosyası silinmiş veya seçilmemiş; bir resim "
                         "seçilmeli!"});
    QCOMPARE(f.composer.cl_vFindings.last().cl_vProperty, QStringLiteral("Dosya_Pathimaj"));
    QCOMPARE(f.composer.cl_vFindings.last().cl_vItem, int(c->cl_vItemNo));
    const QString img = f.composer.cl_vOutputFolder + QStringLiteral("/img/");
    // Read back from the copy, so the test shows the content arrived and not merely that a file of
    // that name exists.
    QCOMPARE(readText(img + "resim.png"), QStringLiteral("png"));
    QVERIFY(QFile::exists(img + "v3.png"));
    // In the order of writing, with whole paths. The missing picture adds nothing, so the list
    // holds just what the export has really put into the folder.
    QCOMPARE(f.composer.cl_vCopiedFiles, (QStringList{img + "resim.png", img + "v3.png"}));

    // Makes a folder with the very name the picture's copy needs, and one more inside it so that
    // it is not empty. The copy can neither overwrite nor remove it, which brings out the reason
    // EISDIR, whoever runs the test.
    QVERIFY(QDir().mkpath(img + "p1.svg/engel"));
    // The report of the missing picture is still in the list; without this the comparison below
    // would find two entries.
    f.errors.clear();
    _cl_object *d = f.place(kStaticImage, QRectF(1, 2, 3, 4), "Dosya_Pathimaj=<DATAPATH>/pompa/p1.svg");
    // The reason says why, in the program's words.
    // The file not written is named by its whole path.
    QCOMPARE(f.write(d), QStringList{"\"Resim\" (Dosya / resim): Var olan dosya üzerine kopyalanamadı! " +
                                     QDir::toNativeSeparators(img + "p1.svg") + " (" +
                                     SystemReason::cl_fText(EISDIR) + ")"});
}

// One row for each kind of picture from two lists, those refused for their content and the
// drawings refused for their cost. Kinds added to either list are tested here without a change to
// this file.
void TestComposer::aPictureTheProgramRefusesIsNotCopied_data()
{
    QTest::addColumn<HostilePicture>("kind");
    for (HostilePicture kind : cl_fHostilePictureKinds() + cl_fCostlyDrawingKinds())
        QTest::newRow(cl_fHostilePictureName(kind)) << kind;
}

// A page's picture beside the project that the program refuses to show (too
// large to decode, a drawing naming what lies outside it, fanned out or
// expanding its entities beyond its bound, or taking longer to draw than a
// drawing may at the size its object shows it, 1600 x 500): it is not copied
// into the export, and the export names the object with the reason the page
// tells.
void TestComposer::aPictureTheProgramRefusesIsNotCopied()
{
    QFETCH(HostilePicture, kind);
    // Listens on a port the system chooses, on this computer only. The port is given to the maker
    // of the pictures, so that a drawing which names something outside itself can name this
    // listener, and a look at it shows up at the end of the test.
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    Fixture f;
    const QString name = cl_fHostilePictureFile(kind);
    // Lays the picture beside the project and returns the reason the export is expected to give.
    // The expected text thus comes from the same place as the picture and is not repeated here for
    // each kind.
    const QString reason =
        cl_fLayHostilePicture(kind, f.project.folder() + QLatin1Char('/') + name, listener.serverPort());
    // An empty reason would make the comparison below accept a report that says nothing, so it is
    // ruled out first.
    QVERIFY(!reason.isEmpty());
    // The size belongs to the test: the drawings that cost too much are measured at the size their
    // object shows them, and a small rectangle might let them through.
    _cl_object *object =
        f.place(kStaticImage, QRectF(1, 2, 1600, 500), QStringLiteral("Dosya_Pathimaj=<PROJEPATH>") + name);
    // Both texts go into one arg() call, which replaces %1 and %2 together. With two calls in a
    // row, a percent sign and digit inside the reason would be taken for a placeholder.
    QCOMPARE(
        f.write(object),
        QStringList{QStringLiteral("\"Resim\" (Dosya / resim): Resim okunamadı! (%1) %2").arg(reason, name)});
    QCOMPARE(f.composer.cl_vFindings.last().cl_vProperty, QStringLiteral("Dosya_Pathimaj"));
    QVERIFY(!QFileInfo::exists(f.composer.cl_vOutputFolder + QStringLiteral("/img/") + name));
    // A wait of 0 returns at once and tells whether a connection has come in by now. It stands
    // last, after the export has read the picture.
    QVERIFY(!listener.waitForNewConnection(0));
}

// The box turns a received number into one of its texts in the browser. The second half uses a box
// whose address no operand holds, and looks at what that leaves for the next element.
void TestComposer::messageBox()
{
    Fixture f;
    f.project.operand(QStringLiteral("Durum"), QStringLiteral("Word"), 40010);
    _cl_object *box = f.place(kMessageBox, QRectF(0, 100, 200, 40),
                              "Doldurma_tip=Yok|Kenar_tip=Yok|Adres_cihaz=Pompa|Adres_modbus adres=40010|"
                              "Font_renk=#0000ff|Mesajlar_0 değeri=Kapalı|Mesajlar_1 değeri=Açık \"tam\"|"
                              "Mesajlar_2 değeri=</script>");
    setFont(box, QStringLiteral("Verdana,11,50"));
    QCOMPARE(f.write(box), QStringList());
    const QString n = f.n(box);
    // The array always has ten places, for the values 0 to 9: the three texts set and seven empty
    // ones. A place must not be left out, since the received value is the index. Each text is
    // escaped as a literal of its own, both the quotes and the slash of the closing tag.
    QCOMPARE(lines(f.composer.cl_vScriptLines),
             QStringList{"var MesajListe_" + n +
                         "=new Array(\"Kapalı\",\"Açık "
                         "\\\"tam\\\"\",\"<\\/script>\",\"\",\"\",\"\",\"\",\"\",\"\",\"\");"});
    // The text is looked up at every refresh with the received value as index, so "1" shows the
    // second text. It is centred at 0 + 200 / 2 = 100 and 100 + 40 / 2 = 120.
    QCOMPARE(
        lines(f.composer.cl_vRefreshLines),
        (QStringList{"ctx.beginPath();", "ctx.font='11pt Verdana';",
                     "var txt=MesajListe_" + n + "[cihazlar[1].rcvbuffer[1]];", "ctx.textAlign=\"center\";",
                     "ctx.textBaseline=\"middle\";", "ctx.fillStyle=\"#0000ff\";",
                     "ctx.fillText(txt,100,120);", "ctx.setTransform(1, 0, 0, 1, 0, 0);"}));

    // An address no operand has registers nothing (it is a finding of the
    // box's address); the next reference still gets the next slot.
    Fixture g;
    _cl_object *none =
        g.place(kMessageBox, QRectF(0, 0, 10, 10), "Adres_cihaz=Kazan|Adres_modbus adres=40099");
    // The error list stays empty although the composer has a finding. Errors and findings are two
    // lists: a wrong address is recorded among the findings, so a test of such a field has to look
    // there.
    QCOMPARE(g.write(none), QStringList());
    QVERIFY(g.composer.cl_vScriptLines.isEmpty()); // only its background is drawn
    QCOMPARE(g.composer.cl_vFindings.size(), 1);
    QCOMPARE(g.composer.cl_vFindings.first().cl_vProperty, QStringLiteral("Adres_modbus adres"));
    // Slot 1, not 2, is expected for this entry: the box before it registered nothing. Had the box
    // taken a slot in the page but not in the read list, this entry would show another element's
    // value.
    _cl_object *edit = g.place(kNumericEdit, QRectF(0, 0, 10, 10), "Adres_cihaz=Kazan|Adres_modbus adres=7");
    QCOMPARE(g.write(edit), QStringList());
    QCOMPARE(g.composer.cl_vDeviceReadLists.at(0), QStringLiteral(" 7"));
    QVERIFY(lines(g.composer.cl_vRefreshLines)
                .contains("valeditbox_" + g.n(edit) + "=cihazlar[0].rcvbuffer[1];"));
}

// Three cases of the target: a page opened by its file name, the same page in a portal, and a name
// no page has. The caption holds quotes and tag signs, because it ends up in an attribute of the
// page.
void TestComposer::pageButton()
{
    Fixture f;
    _cl_layer *trend = f.project.page(QStringLiteral("Trend"), QStringLiteral("Eğilim"));
    // Set to a known text so the portal case can name it. The ordinary page must not use it, as
    // the next lines show: there the target is "Trend.html".
    trend->cl_vRandomName = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdef");
    _cl_object *button =
        f.place(kPageButton, QRectF(5, 10, 100, 35), "Fonksiyon_sayfa=Trend|Yazı_text=Eğilim \"1\" <b>");
    QCOMPARE(f.write(button), QStringList());
    const QString n = f.n(button);
    // The button is placed by script, relative to the canvas, so the rectangle's left 5 and top 10
    // are added to where the browser has put the canvas. The target opens in the same window.
    QCOMPARE(
        lines(f.composer.cl_vScriptLines),
        (QStringList{"    $(\"#buton_" + n + "\").css({", "         position:'absolute',",
                     "         top: c.getBoundingClientRect().top + 10,",
                     "         left: c.getBoundingClientRect().left + 5,", "         width : 100,",
                     "         height : 35, ", "         });",
                     "document.getElementById(\"buton_" + n +
                         "\").className=\"button button-normal button-glow button-rounded button-royal\";",
                     "function butoncl_" + n + "(){window.open(\"Trend.html\",\"_self\")};"}));
    // The caption stands in a quoted attribute, so it is escaped for HTML and not for a script:
    // the quotes become &quot; and the signs of the tag &lt; and &gt;. A bare quote would end the
    // value early.
    QCOMPARE(
        lines(f.composer.cl_vBodyLines),
        QStringList{"<input  id=\"buton_" + n +
                    "\" type=\"button\" style=\"z-index:2; position:absolute; top:0; left:0\" value=\"Eğilim "
                    "&quot;1&quot; &lt;b&gt;\" onclick=\"butoncl_" +
                    n + "()\" />"});

    // A portal page opens the target's page key.
    Fixture g;
    _cl_layer *other = g.project.page(QStringLiteral("Trend"), QStringLiteral("Eğilim"));
    other->cl_vRandomName = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdef");
    _cl_object *portalButton = g.place(kPageButton, QRectF(0, 0, 10, 10), "Fonksiyon_sayfa=Trend");
    // Has to be set before the button is written, since the target is put into the script as text
    // at that moment.
    g.composer.cl_vPortalMode = true;
    QCOMPARE(g.write(portalButton), QStringList());
    QVERIFY(lines(g.composer.cl_vScriptLines)
                .contains("function butoncl_" + g.n(portalButton) +
                          "(){window.open(\"abcdefghijklmnopqrstuvwxyzabcdef\",\"_self\")};"));

    // A target that is no page: reported, the button still written.
    Fixture h;
    _cl_object *lost = h.place(kPageButton, QRectF(0, 0, 10, 10), "Fonksiyon_sayfa=Silinen");
    // Unlike an element without its device, a button without its target can still be shown, so the
    // report does not keep it from the page.
    QCOMPARE(h.write(lost), QStringList{"\"Sayfa butonu\" (İşlev / sayfa): \"Silinen\" sayfası projede yok; "
                                        "projedeki sayfalardan biri seçilmeli!"});
    QCOMPARE(h.composer.cl_vFindings.first().cl_vProperty, QStringLiteral("Fonksiyon_sayfa"));
    QCOMPARE(h.composer.cl_vBodyLines.size(), 1);
}

// Each row sets one object's fields, the linked controller's MAC address and the one finding
// expected, or none. The rows without a finding are as important: they show which fields must not
// be reported.
void TestComposer::fieldsNamingWhatTheProjectLacks_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("properties");
    QTest::addColumn<QString>("linked");   // the MAC address of the controller the project is linked to
    QTest::addColumn<QString>("property"); // of the finding; empty: none
    QTest::addColumn<QString>("finding");

    // The test places one operand, at 40001. "held" therefore names an address that exists, and
    // "moved" one that does not.
    const QString held = QStringLiteral("Adres_cihaz=Kazan|Adres_modbus adres=40001");
    const QString moved = QStringLiteral("Adres_cihaz=Kazan|Adres_modbus adres=40011");
    const QString address = QStringLiteral("Adres_modbus adres");
    const QString lacking = QStringLiteral("(Adres / modbus adres): \"40011\" adresinde operand yok; "
                                           "projedeki bir operandın Modbus adresi girilmeli!");
    // These two differ from the fixture in their letters' case or in the blanks around them, so
    // the rows also show that a MAC address is compared without regard to either.
    const QString kazan = QStringLiteral("00:1a:2b:3c:4d:5e");
    const QString pompa = QStringLiteral("00:1A:2B:3C:4D:5F ");
    QTest::newRow("number entry, held") << int(kNumericEdit) << held << ""
                                        << ""
                                        << "";
    QTest::newRow("number entry") << int(kNumericEdit) << moved << "" << address
                                  << "\"Sayı girişi\" " + lacking;
    QTest::newRow("number display") << int(kNumericDisplay) << moved << "" << address
                                    << "\"Sayı gösterge\" " + lacking;
    QTest::newRow("radial gauge") << int(kRadialGauge) << moved << "" << address
                                  << "\"Yuvarlak gösterge\" " + lacking;
    QTest::newRow("linear gauge") << int(kLinearGauge) << moved << "" << address
                                  << "\"Çubuk gösterge\" " + lacking;
    QTest::newRow("knob") << int(kKnob) << moved << "" << address << "\"Döner düğme\" " + lacking;
    QTest::newRow("slider") << int(kSlider) << moved << "" << address << "\"Sürgü\" " + lacking;
    // An element with pictures would also report missing ones. Two real pictures of the library
    // are set so that the address is the only thing wrong.
    const QString pictures =
        QStringLiteral("|Dosya_0 imajı=<DATAPATH>/vana/v1.svg|Dosya_1 imajı=<DATAPATH>/vana/v2.svg");
    QTest::newRow("value image") << int(kValueImage) << moved + pictures << "" << address
                                 << "\"Değere göre resim\" " + lacking;
    QTest::newRow("message box") << int(kMessageBox) << moved << "" << address
                                 << "\"Mesaj kutusu\" " + lacking;
    QTest::newRow("no number")
        << int(kNumericEdit) << "Adres_cihaz=Kazan|Adres_modbus adres=abc"
        << "" << address
        << "\"Sayı girişi\" (Adres / modbus adres): \"abc\" bir Modbus adresi değil; adres "
           "sayı olarak girilmeli!";
    // A blank alone counts as no address and gets the text for a missing one, not the text for
    // something that is no number.
    QTest::newRow("no address")
        << int(kNumericDisplay) << "Adres_cihaz=Kazan|Adres_modbus adres= "
        << "" << address
        << "\"Sayı gösterge\" (Adres / modbus adres): adres girilmemiş; okunacak Modbus "
           "adresi girilmeli!";
    // The button has two address fields. The read one is held by the operand, so the finding must
    // name the write field, with its own label in the text.
    QTest::newRow("image button writes elsewhere")
        << int(kImageButton)
        << "Adres_cihaz=Kazan|Adres_okuma adresi=40001|Adres_yazma adresi=40011|Adres_tipi=Integer" + pictures
        << ""
        << "Adres_yazma adresi"
        << "\"Resimli buton\" (Adres / yazma adresi): \"40011\" adresinde operand yok; projedeki bir "
           "operandın "
           "Modbus adresi girilmeli!";
    // Another controller runs a program of its own: its addresses are not
    // this project's operands'. An address left empty is still named.
    QTest::newRow("another controller") << int(kNumericEdit) << "Adres_cihaz=Pompa|Adres_modbus adres=40011"
                                        << ""
                                        << ""
                                        << "";
    // The message box looks up its operand itself, so it has a row of its own here: also for the
    // box, an address of the other controller is not searched among the project's operands.
    QTest::newRow("another controller's message box")
        << int(kMessageBox) << "Adres_cihaz=Pompa|Adres_modbus adres=40011"
        << ""
        << ""
        << "";
    // What the other controller's program holds is not known here, but a field left empty cannot
    // be right for any controller, so it is reported.
    QTest::newRow("another controller, no address")
        << int(kKnob) << "Adres_cihaz=Pompa|Adres_modbus adres="
        << "" << address
        << "\"Döner düğme\" (Adres / modbus adres): adres girilmemiş; okunacak Modbus adresi girilmeli!";
    // Linked to the second controller of the list, the project's own is that one.
    QTest::newRow("linked to the second device")
        << int(kNumericEdit) << "Adres_cihaz=Kazan|Adres_modbus adres=40011" << pompa << ""
        << "";
    // The counterpart of the row before: with the link on Pompa, the same address is now looked up
    // for Pompa and found missing, while Kazan's was left alone.
    QTest::newRow("linked to the second device, its field")
        << int(kNumericEdit) << "Adres_cihaz=Pompa|Adres_modbus adres=40011" << pompa << address
        << "\"Sayı girişi\" " + lacking;
    QTest::newRow("linked to the first device")
        << int(kNumericEdit) << moved << kazan << address << "\"Sayı girişi\" " + lacking;
    // When the linked address is not in the list, the first device counts as the project's own, as
    // if nothing were linked, so Kazan's address is checked.
    QTest::newRow("linked to a device the pages do not list")
        << int(kNumericEdit) << moved << "00:00:00:00:00:01" << address << "\"Sayı girişi\" " + lacking;
    // A chart names its device and address in each series, not in the fields the other elements
    // have. The row fills in the device as %1 and the address as %2.
    const QString chart = QStringLiteral("Seri 1_aktif=1|Seri 1_cihaz=%1|Seri 1_cihaz modbus adres=%2");
    QTest::newRow("chart series, held") << int(kChart) << chart.arg("Kazan", "40001") << ""
                                        << ""
                                        << "";
    QTest::newRow("chart series") << int(kChart) << chart.arg("Kazan", "40011") << ""
                                  << "Seri 1_cihaz modbus adres"
                                  << "\"Grafik\" (Seri 1 / modbus adres): \"40011\" adresinde operand yok; "
                                     "projedeki bir operandın Modbus "
                                     "adresi girilmeli!";
    QTest::newRow("chart series of another controller") << int(kChart) << chart.arg("Pompa", "40011") << ""
                                                        << ""
                                                        << "";
    // A missing device is reported alone: without it there is no controller to say whose address
    // it is, and so no second finding about the address.
    QTest::newRow("chart series, device")
        << int(kChart) << chart.arg("Silinen", "40001") << ""
        << "Seri 1_cihaz"
        << "\"Grafik\" (Seri 1 / cihaz): \"Silinen\" cihazı cihaz listesinde yok; konfigürasyon sayfasındaki "
           "cihazlardan biri seçilmeli!";
}

// A field of the project's own controller whose address no operand of the
// project holds, a field without an address or with one that is no number,
// and a field whose device the list lacks are findings of their object,
// each naming the object, the field and what to set (the export lists each
// as an error whose line opens the field). A field of another controller of
// the list is not looked up among this project's operands.
void TestComposer::fieldsNamingWhatTheProjectLacks()
{
    QFETCH(int, command);
    QFETCH(QString, properties);
    QFETCH(QString, linked);
    QFETCH(QString, property);
    QFETCH(QString, finding);
    Fixture f;
    f.project.operand(QStringLiteral("Seviye"), QStringLiteral("Integer"), 40001);
    // Set before the write, as the composer decides while writing which device is the project's
    // own. An empty text means nothing is linked, and the first device of the list is taken.
    f.composer.cl_vLinkedMac = linked;
    _cl_object *object = f.place(command, QRectF(10, 10, 100, 40), properties);
    // The returned errors are not compared: a missing device is reported there as well, a missing
    // operand is not. The findings cover both, so the test reads those.
    f.write(object);
    QStringList found;
    for (const _cl_webFinding &each : qAsConst(f.composer.cl_vFindings)) {
        QCOMPARE(each.cl_vItem, int(object->cl_vItemNo));
        QVERIFY(each.cl_vBlocking);
        found << each.cl_vProperty + QLatin1Char('|') + each.cl_vText;
    }
    // Field and text are joined into one string and the list is compared as a whole, so a second
    // finding fails the row just as a wrong one does.
    QCOMPARE(found, finding.isEmpty() ? QStringList() : QStringList{property + QLatin1Char('|') + finding});
}

// Pairs the type an object reads with the type of the operand at 40001. What counts is the
// register: a Real's is 40001 + 3000 = 43001, that of the other types 40001. A finding is expected
// where the two registers differ, and none where they agree, even if the types do not.
void TestComposer::anOperandOfAnotherTypeIsNamed_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("properties"); // besides the device
    QTest::addColumn<QString>("operandType"); // of the operand at 40001
    QTest::addColumn<QString>("property");    // of the finding; empty: none
    QTest::addColumn<QString>("finding");

    // Ends in the type's key, so a row completes it by appending the type: at + "Real".
    const QString at = QStringLiteral("Adres_modbus adres=40001|Adres_tipi=");
    const QString address = QStringLiteral("Adres_modbus adres");
    const QString pictures =
        QStringLiteral("|Dosya_0 imajı=<DATAPATH>/vana/v1.svg|Dosya_1 imajı=<DATAPATH>/vana/v2.svg");
    // The types that share the register at the address itself. The message for a misread Real
    // lists them, as any of them would do there.
    const QString others = QStringLiteral("Bit, Byte, Word, Double word, Integer");
    // Builds the expected text from the element's name, the field's label, the operand's type and
    // the types the field takes. The operand is always "Seviye", the one the test makes.
    const auto refusal = [](const QString &object, const QString &field, const QString &type,
                            const QString &wanted) {
        return "\"" + object + "\" (Adres / " + field + "): Seviye " + type + " tipinde; burası yalnızca " +
               wanted + " tipinde bir operand alır.";
    };
    // Every object that reads its address at the register its type names:
    // a Real 3000 above the address, every other type at the address.
    const QList<QPair<int, QString>> readers = {
        {int(kNumericEdit), "Sayı girişi"}, {int(kNumericDisplay), "Sayı gösterge"},
        {int(kRadialGauge), "Yuvarlak gösterge"}, {int(kLinearGauge), "Çubuk gösterge"},
        {int(kKnob), "Döner düğme"}, {int(kSlider), "Sürgü"}};
    // Four rows for each of the six elements, 24 in all: the two mismatches, Bit read as Real and
    // Real read as Integer, and two that must stay silent, one with equal types and one with
    // different types at the same register.
    for (const auto &reader : readers) {
        QTest::addRow("%s, a Bit read as a Real", qPrintable(reader.second))
            << reader.first << at + "Real" << "Bit" << address
            << refusal(reader.second, "modbus adres", "Bit", "Real");
        QTest::addRow("%s, a Real read as an Integer", qPrintable(reader.second))
            << reader.first << at + "Integer" << "Real" << address
            << refusal(reader.second, "modbus adres", "Real", others);
        QTest::addRow("%s, a Real read as a Real", qPrintable(reader.second))
            << reader.first << at + "Real" << "Real" << ""
            << "";
        QTest::addRow("%s, a Bit read as an Integer", qPrintable(reader.second))
            << reader.first << at + "Integer" << "Bit" << ""
            << "";
    }
    // Two different types, but both are read at 40001, so the object shows the operand's own
    // register and nothing is reported.
    QTest::newRow("number display, a Double word read as a Word")
        << int(kNumericDisplay) << at + "Word" << "Double word" << ""
        << "";
    QTest::newRow("value image, a Word read as a Bit") << int(kValueImage) << at + "Bit" + pictures << "Word" << ""
                                                       << "";
    // An object that was left on Integer while its operand is a Bit is the common case, and it has
    // to pass.
    QTest::newRow("value image, a Bit with the default type")
        << int(kValueImage) << at + "Integer" + pictures << "Bit" << ""
        << "";
    QTest::newRow("value image, a Real read as a Bit")
        << int(kValueImage) << at + "Bit" + pictures << "Real" << address
        << refusal("Değere göre resim", "modbus adres", "Real", others);
    // Both fields hold the same address and each is reported by itself, the read field first. The
    // test joins fields and texts with a bar, so the expected values are joined the same way.
    QTest::newRow("image button, a Real read as a Bit")
        << int(kImageButton)
        << "Adres_okuma adresi=40001|Adres_yazma adresi=40001|Adres_tipi=Bit" + pictures << "Real"
        << "Adres_okuma adresi|Adres_yazma adresi"
        << refusal("Resimli buton", "okuma adresi", "Real", others) + "|" +
               refusal("Resimli buton", "yazma adresi", "Real", others);
    // The opposite direction: the fields ask for a Real, the operand is an Integer, and the
    // message names Real as the one type that would fit.
    QTest::newRow("image button, an Integer read as a Real")
        << int(kImageButton)
        << "Adres_okuma adresi=40001|Adres_yazma adresi=40001|Adres_tipi=Real" + pictures << "Integer"
        << "Adres_okuma adresi|Adres_yazma adresi"
        << refusal("Resimli buton", "okuma adresi", "Integer", "Real") + "|" +
               refusal("Resimli buton", "yazma adresi", "Integer", "Real");
    QTest::newRow("image button, an Integer read as a Bit")
        << int(kImageButton) << "Adres_okuma adresi=40001|Adres_yazma adresi=40001|Adres_tipi=Bit" + pictures
        << "Integer" << ""
        << "";
    // The message box and the chart read an address at the register of the
    // operand that holds it: any type is theirs.
    QTest::newRow("message box, any type") << int(kMessageBox) << "Adres_modbus adres=40001"
                                           << "Real" << ""
                                           << "";
    // The address belongs to series 1 here; the test puts the series' device in front of it. The
    // chart itself finds the register from the operand, as chartSeries shows with 42001 read at
    // 45001.
    QTest::newRow("chart, any type") << int(kChart) << "Seri 1_aktif=1|Seri 1_cihaz modbus adres=40001"
                                     << "Real" << ""
                                     << "";
    // Another controller's addresses are its own program's operands.
    QTest::newRow("another controller") << int(kNumericEdit) << "Adres_cihaz=Pompa|" + at + "Real"
                                        << "Bit" << ""
                                        << "";
}

// An object of the project's own controller that reads its address as
// one type while the operand there is of another would show (and write)
// another register than the operand's: the export names the object, its
// field and the operand with both types, and stops the page.
void TestComposer::anOperandOfAnotherTypeIsNamed()
{
    QFETCH(int, command);
    QFETCH(QString, properties);
    QFETCH(QString, operandType);
    QFETCH(QString, property);
    QFETCH(QString, finding);
    Fixture f;
    f.project.operand(QStringLiteral("Seviye"), operandType, 40001);
    // A chart has its device in the series, the other elements in the address fields. The prefix
    // goes in front of the row's properties, so a row that names a device itself replaces it, as
    // the row of another controller does with Pompa.
    const QString device = command == int(kChart) ? QStringLiteral("Seri 1_cihaz=Kazan|")
                                                  : QStringLiteral("Adres_cihaz=Kazan|");
    _cl_object *object = f.place(command, QRectF(10, 10, 100, 40), device + properties);
    f.write(object);
    // Fields and texts are gathered separately, as the button gives two of each. The underscore
    // keeps the name apart from the fetched column "properties".
    QStringList properties_, texts;
    for (const _cl_webFinding &each : qAsConst(f.composer.cl_vFindings)) {
        QCOMPARE(each.cl_vItem, int(object->cl_vItemNo));
        QVERIFY(each.cl_vBlocking);
        properties_ << each.cl_vProperty;
        texts << each.cl_vText;
    }
    // An empty list joins to an empty text, so the rows without a finding need no branch of their
    // own.
    QCOMPARE(properties_.join('|'), property);
    QCOMPARE(texts.join('|'), finding);
}

// The value server answers only for the project's own controller: a page
// that reads one address from two controllers maps only the own one's to
// its operand, and names that controller to the page script.
void TestComposer::onlyTheOwnControllerIsServed_data()
{
    // The linked MAC address, and the device number the page script is to be told as a text, since
    // it is searched for in the page.
    QTest::addColumn<QString>("linked");
    QTest::addColumn<QString>("own");
    QTest::newRow("not linked: the first device") << ""
                                                  << "0";
    // The blank in front and the capitals must not keep the address from matching Pompa's, which
    // the fixture gives in lower case.
    QTest::newRow("linked to the second") << " 00:1A:2B:3C:4D:5F"
                                          << "1";
}

void TestComposer::onlyTheOwnControllerIsServed()
{
    QFETCH(QString, linked);
    QFETCH(QString, own);
    Fixture f;
    _cl_operandDataDeger *level =
        f.project.operand(QStringLiteral("Seviye"), QStringLiteral("Integer"), 40001);
    f.composer.cl_vLinkedMac = linked;
    // The same address is read from both devices. Only a table that keeps the controllers apart
    // can serve one of them and leave the other.
    f.place(kNumericDisplay, QRectF(10, 10, 100, 30), "Adres_cihaz=Kazan|Adres_modbus adres=40001");
    f.place(kNumericDisplay, QRectF(10, 60, 100, 30), "Adres_cihaz=Pompa|Adres_modbus adres=40001");
    // cl_fComposePages is called directly here, not through write(), so the devices have to be
    // collected first.
    f.refresh();
    QStringList errors;
    bool produced = false;
    // Composes the whole page, since the read commands and the controller's number are part of the
    // frame and not of an element. The lines are joined because the test searches the text as a
    // browser would get it.
    const QString page =
        f.composer.cl_fComposePages(f.web, &produced, false, &errors, f.project.folder(), false, QString())
            .join(QString());
    QVERIFY(produced);
    QCOMPARE(errors, QStringList());
    // Both devices read the address...
    QVERIFY(page.contains("cihazlar[0].defaultsendbuffer = \"readmem pw0 40001\";"));
    QVERIFY(page.contains("cihazlar[1].defaultsendbuffer = \"readmem pw1 40001\";"));
    // ...but only the own one's is the operand's, and the page knows which.
    QCOMPARE(f.composer.cl_vSlotTable, (QList<QPair<int, int>>{qMakePair(40001, int(level->cl_vSlot))}));
    // The line feed belongs to the searched text, so a number with more digits, such as 10, cannot
    // pass for 1.
    QVERIFY(page.contains("var modbusdevice=" + own + ";\n"));
    QCOMPARE(f.composer.cl_vFindings.size(), 0);
}

// A gauge of more divisions than it takes is still written, with the most
// it takes: a warning that does not stop the export.
void TestComposer::aGaugeCutToItsDivisionsIsAWarning()
{
    // gaugeTicks counts this warning; here its content is checked: the field it leads to, its
    // wording and that it does not block.
    Fixture f;
    f.project.operand(QStringLiteral("Seviye"), QStringLiteral("Integer"), 40001);
    _cl_object *gauge =
        f.place(kRadialGauge, QRectF(10, 10, 100, 100),
                "Adres_cihaz=Kazan|Adres_modbus adres=40001|Display_minimum=0|Display_maximum=1000|"
                "Display_bölüntü=500");
    // The warning must not be in the error list, as the gauge was written.
    QCOMPARE(f.write(gauge), QStringList());
    QCOMPARE(f.composer.cl_vFindings.size(), 1);
    const _cl_webFinding &finding = f.composer.cl_vFindings.first();
    QVERIFY(!finding.cl_vBlocking);
    QCOMPARE(finding.cl_vProperty, QStringLiteral("Display_bölüntü"));
    // The text gives both the most a gauge takes and what was written. 500 divisions were asked
    // for and 100 are in the page, so the user learns that the scale differs from the setting.
    QCOMPARE(finding.cl_vText,
             QStringLiteral(
                 "\"Yuvarlak gösterge\" (Gösterge / bölüntü): bölüntü en fazla 100 olabilir; 100 bölüntü "
                 "yazıldı."));
    QVERIFY(!lines(f.composer.cl_vBodyLines).isEmpty());
}

// The first series is switched off and the second one on, so the test also shows that an inactive
// series leaves no empty data set behind.
void TestComposer::chartSeries()
{
    Fixture f;
    f.project.operand(QStringLiteral("Basinc"), QStringLiteral("Real"), 42001);
    // The period of 5 seconds is kept by a counter in the one-second lines. It is compared before
    // it is raised and is 1 after each reading: 1, 2, 3, 4, 5 and then the next reading, so five
    // calls lie between two of them. The window of 30 is handed to the helper as its limit.
    _cl_object *chart =
        f.place(kChart, QRectF(10, 20, 400, 250),
                "Grafik_başlık=|Data_pencere data adet=30|Data_periyot (sn)=5|Doldurma_tip=Yok|"
                "Kenar_tip=Tam|Kenar_kalınlık=0|Seri 1_aktif=0|Seri 2_aktif=1|Seri 2_başlık=Basınç|"
                "Seri 2_marka çapı=3|Seri 2_interpolasyon çarpanı=1|Seri 2_çizgi rengi=#0050e6|"
                "Seri 2_çizgi kalınlık=2|Seri 2_cihaz=Pompa|Seri 2_cihaz modbus adres=42001");
    // Pompa is the controller the project is linked to: its address is this
    // project's Real operand's, read in the Real window.
    f.composer.cl_vLinkedMac = QStringLiteral("00:1a:2b:3c:4d:5f");
    QCOMPARE(f.write(chart), QStringList());
    const QString n = f.n(chart);
    // 42001 + 3000 = 45001. The chart has no type field; the offset comes from the operand's type,
    // and it is found because Pompa is the linked controller.
    QCOMPARE(f.composer.cl_vDeviceReadLists.at(1), QStringLiteral(" 45001"));
    // The canvas is put into a div, and it is the div that gets position and size, because the
    // chart is set to be responsive and takes its size from the element around it.
    QCOMPARE(lines(f.composer.cl_vBodyLines),
             QStringList{"<div id=\"chartcontainer_" + n +
                         "\" style=\"z-index:2; position:absolute; top:0; left:0\">"
                         "<canvas id=\"chartcanvas_" +
                         n + "\"></canvas></div>"});
    // An empty title gives "display: false". The fill is "Yok" and the frame has width 0, so there
    // is a charttag line but none that sets a background or border. The helper that adds data
    // drops the oldest label and value before it appends new ones, so the chart does not grow for
    // as long as the page is open.
    QCOMPARE(
        lines(f.composer.cl_vScriptLines),
        (QStringList{"var chartVarCtx_" + n + " = document.getElementById(\"chartcanvas_" + n +
                         "\").getContext('2d');",
                     "var chartVar_" + n + " = new Chart(chartVarCtx_" + n + ", {type: 'line',",
                     "data: {labels: [],datasets: [",
                     "{",
                     "pointRadius: 3,",
                     "lineTension: 1,",
                     "label: 'Basınç',",
                     "data: [],backgroundColor: ['rgba(50, 99, 132, 0'],",
                     "borderColor: [",
                     "'#0050e6'",
                     "],",
                     "borderWidth: 2",
                     "},",
                     "]},options: {responsive: true,title: {",
                     "display: false,",
                     "text: ''},",
                     "scales: {yAxes: [{ticks: {beginAtZero: true}}],xAxes: [{time: {unit: 'second'}}]}}});",
                     "$(\"#chartcontainer_" + n + "\").css({",
                     "         position:'absolute',",
                     "         top: c.getBoundingClientRect().top + 20,",
                     "         left: c.getBoundingClientRect().left + 10,",
                     "         width : 400,",
                     "         height : 250,",
                     "         });",
                     "var charttag = document.getElementById('chartcontainer_" + n + "');",
                     "function addData_toChart(obje,adddata,pencereen){var zamanlabel = "
                     "moment().format(\"HH:mm:ss\");var seriadet = obje.data.datasets.length;",
                     "if (obje.data.labels.length > pencereen) obje.data.labels.shift();",
                     "obje.data.labels.push(zamanlabel);",
                     "for (i = 0; i < seriadet; i++){if (obje.data.datasets[i].data.length > pencereen) {",
                     "obje.data.datasets[i].data.shift();}",
                     "obje.data.datasets[i].data.push(adddata[i]);",
                     "}obje.update();}",
                     "var chartVarCounter_" + n + " =0;"}));
    // One-second statements stand on one line.
    QCOMPARE(f.composer.cl_vOneSecondLines.join(QString()),
             " var enterdata = [];if (chartVarCounter_" + n +
                 ">=5){enterdata = [cihazlar[1].rcvbuffer[1],]; "
                 "addData_toChart(chartVar_" +
                 n + ",enterdata,30);chartVarCounter_" + n + "=0;}chartVarCounter_" + n + "++;");

    // No active series: reported, the chart left incomplete.
    Fixture g;
    _cl_object *empty = g.place(kChart, QRectF(0, 0, 10, 10), "Seri 1_aktif=0");
    // The line names the chart and the box to tick.
    QCOMPARE(g.write(empty),
             QStringList{"\"Grafik\" (Seri 1 / aktif): En az bir adet tanımlı eksen olmalıdır; bir "
                         "serinin \"aktif\" kutusu işaretlenmeli!"});
    QCOMPARE(g.composer.cl_vFindings.first().cl_vProperty, QStringLiteral("Seri 1_aktif"));
    // The lines up to the list of data sets were written before the missing series was noticed.
    // The error stops the export, so these three are not delivered to a browser.
    QCOMPARE(g.composer.cl_vScriptLines.size(), 3);
    // Without a finished chart there must be no statement that feeds it each second, as it would
    // call for a chart variable that does not exist.
    QVERIFY(g.composer.cl_vOneSecondLines.isEmpty());
}

// The page has one function that adds data and one declaration of the list it is given, however
// many charts there are, while the rest of a chart is written for each of them.
void TestComposer::twoChartsShareTheHelper()
{
    Fixture f;
    f.project.operand(QStringLiteral("A"), QStringLiteral("Word"), 40001);
    // The title has single quotes because the chart's title is written in a literal with single
    // quotes; the test looks for the backslashes below. Frame and fill are set here, so both style
    // lines appear, unlike in chartSeries.
    const QString series =
        "Seri 1_aktif=1|Seri 1_cihaz=Kazan|Seri 1_cihaz modbus adres=40001|Grafik_başlık=Eğri '1'|"
        "Kenar_tip=Tam|Kenar_kalınlık=2|Kenar_renk=#000000|Doldurma_tip=Tam|Doldurma_renk=#fafafa";
    _cl_object *first = f.place(kChart, QRectF(0, 0, 100, 100), series);
    // Series 4 is active but has no device. It still gets a data set, and as the last possible
    // series it closes with "}" where the others close with "},".
    _cl_object *second = f.place(kChart, QRectF(0, 100, 100, 100), series + "|Seri 4_aktif=1");
    QCOMPARE(f.write(first), QStringList());
    QCOMPARE(f.write(second), QStringList());
    const QStringList script = lines(f.composer.cl_vScriptLines);
    // The helper stands after the first chart and is shared; a second copy would define the same
    // function again.
    QCOMPARE(script.count("obje.data.labels.push(zamanlabel);"), 1);
    QCOMPARE(script.count("display: true,"), 2);
    QCOMPARE(script.count("text: 'Eğri \\'1\\''},"), 2);
    QCOMPARE(script.count("charttag.style.backgroundColor = '#fafafa';"), 2);
    QCOMPARE(script.count("charttag.style.border = \"2px solid #000000\";"), 2);
    // The last series of a dataset list closes without a comma.
    QCOMPARE(script.count("}"), 1);
    const QString once = f.composer.cl_vOneSecondLines.join(QString());
    // One declaration at the front serves both charts, each of which then assigns its own values
    // to the variable.
    QCOMPARE(once.count(" var enterdata = [];"), 1);
    QVERIFY(once.indexOf("chartVarCounter_" + f.n(first)) < once.indexOf("chartVarCounter_" + f.n(second)));
    // Series 4 of the second chart names no device: an empty place, nothing registered.
    QVERIFY(once.contains("enterdata = [cihazlar[0].rcvbuffer[2],,];"));
    // The address stands twice because each reference registers its own slot, also for an address
    // already listed: the first chart reads slot 1, the second slot 2. The empty place in the
    // second list keeps the values in step with the data sets, since the helper takes both by the
    // same index.
    QCOMPARE(f.composer.cl_vDeviceReadLists.at(0), QStringLiteral(" 40001 40001"));
}

// Composes whole pages and checks what surrounds the elements: the device objects, the read
// commands, the table of operand slots, the scripts and the menu. The same composer writes the web
// page, the configuration page and the web page again without its name.
void TestComposer::pageFrame()
{
    Fixture f;
    f.project.operand(QStringLiteral("Seviye"), QStringLiteral("Integer"), 40001);
    f.place(kNumericEdit, QRectF(10, 10, 80, 20), "Adres_cihaz=Kazan|Adres_modbus adres=40001");
    // A Real at 40 is read at 3040. No operand holds the address, so it is in the read command but
    // not in the table of slots below, which has the one entry for 40001.
    f.place(kNumericDisplay, QRectF(10, 40, 80, 20),
            "Adres_cihaz=Kazan|Adres_modbus adres=40|Adres_tipi=Real|Doldurma_tip=Yok|Kenar_tip=Yok");
    f.web->cl_vPageProperties->cl_fSetValue(QStringLiteral("Doldurma_tip"), QStringLiteral("Yok"));
    f.web->cl_vPageProperties->cl_fSetValue(QStringLiteral("Kenar_tip"), QStringLiteral("Yok"));
    // The fixture's write() is not used here, so the lists are collected by hand before the page
    // is composed.
    f.refresh();
    QStringList errors;
    bool out = false;
    const QStringList document = f.composer.cl_fComposePages(f.web, &out, false, &errors,
                                                             f.composer.cl_vOutputFolder, false, QString());
    QVERIFY(out);
    QCOMPARE(errors, QStringList());
    // The checks below span several lines of the page, line feeds included, so the document is
    // searched as one text.
    const QString page = document.join(QString());
    // The device objects and their read commands.
    QVERIFY(page.contains("var plc_adet=2;\nvar cihazlar= new Array();\n"
                          "cihazlar[0] = new cl_CPU(\"00_1a_2b_3c_4d_5e\", \"pw0\");\n"
                          "cihazlar[1] = new cl_CPU(\"00_1a_2b_3c_4d_5f\", \"pw1\");\n"
                          "setInterval(PLCSpeedCalculation, 1000);\nvar server_port=1234;\n"
                          "var server_ip=\"127.0.0.1\";\n"));
    // The slot is asked from the operand and not written as a number, because the project gives it
    // out; the test only demands that the page's table names the same one.
    const int slot = f.project.cl_vProject.cl_vOperands->cl_fFindOperand("Seviye")->cl_vSlot;
    QVERIFY(page.contains(QStringLiteral("var modbusslot={40001:%1};\n").arg(slot)));
    // Kazan's command lists both addresses in the order the elements were written. Pompa has no
    // element on this page, and its command ends after the password.
    QVERIFY(page.contains("cihazlar[0].defaultsendbuffer = \"readmem pw0 40001 3040\";"
                          "cihazlar[1].defaultsendbuffer = \"readmem pw1\";function cl_fSystemOneSecond(){}"
                          "initWebSocket();degtazele();\n"));
    // The two read references of device 0 take its first two slots.
    QVERIFY(page.contains("cihazlar[0].rcvbuffer[1]"));
    QVERIFY(page.contains("cihazlar[0].rcvbuffer[2]"));
    // Slots are given out for each reference and start at 1; a third one would mean that some
    // element registered its address twice.
    QVERIFY(!page.contains("cihazlar[0].rcvbuffer[3]"));
    // The page's own fill when not "Tam", and no border.
    QVERIFY(page.contains("ctx.lineJoin=\"round\";\nctx.fillStyle=\"#ffffff\";\n"));
    QVERIFY(page.contains("style=\"z-index:1 border:0px solid "));
    // Scripts from beside the page.
    QVERIFY(page.contains("<script src=\"scada_data/jslib/jquery-3.2.1.min.js\"></script>"));
    QVERIFY(page.startsWith("<html><head>\n"));
    // Beginning and end are checked together, so a document that broke off on the way cannot pass.
    QVERIFY(page.endsWith("} </script>\n</body></html>"));

    // A configuration page asks for its devices' information; scripts from
    // the library server with its version.
    f.composer.cl_vLibraryServer = QStringLiteral("https://kutuphane.example");
    // Switches the scripts from the folder beside the page to the library server. Server, version
    // and the script's path are joined, with "ver" in front of the version, which the last check
    // on this page shows.
    f.project.cl_vProject.cl_vOperands->cl_vServerLibLocal = false;
    f.project.cl_vProject.cl_vOperands->cl_vServerLibVersion = QStringLiteral("2.1");
    const QString configPage =
        f.composer
            .cl_fComposePages(f.config, &out, false, &errors, f.composer.cl_vOutputFolder, false, QString())
            .join(QString());
    // Both kinds of page share the frame, but a configuration page asks its device with "info"
    // where a web page lists addresses with "readmem".
    QVERIFY(configPage.contains("cihazlar[0].defaultsendbuffer = \"info pw0\";"));
    QVERIFY(configPage.contains(
        "<script src=\"https://kutuphane.example/lmd/libs/ver2.1/scada_data/jslib/Chart.min.js\"></script>"));

    // A page without a display name: reported, its menu only the opening.
    f.web->cl_vPageProperties->cl_fSetValue(QStringLiteral("Sayfa_Ad"), QString());
    // Empties the list of the earlier pages, so the next comparison sees the report of the page
    // without a name and nothing else.
    errors.clear();
    f.composer.cl_fComposePages(f.web, &out, false, &errors, f.composer.cl_vOutputFolder, false, QString());
    QCOMPARE(errors,
             QStringList{"\"Ana\" sayfası (Sayfa / ad): SCADA/Konfigürasyon sayfa ismi boş olmamalıdır! "
                         "Sayfanın görünen adı girilmeli."});
    // Composing a page starts its menu anew: had the lines of the pages before been kept, there
    // would be more than the two opening ones.
    QCOMPARE(f.composer.cl_vMenuLines, (QStringList{"<lmdmenu>", "<ul>"}));
    // Its line leads to the page's own name field.
    const auto named = std::find_if(f.composer.cl_vFindings.cbegin(), f.composer.cl_vFindings.cend(),
                                    [](const _cl_webFinding &finding) { return finding.cl_vItem == -1; });
    // The search gives cend() when no finding belongs to the page, so this is checked before the
    // iterator is used. Findings of a page have the item -1, since there is no object they could
    // lead to.
    QVERIFY(named != f.composer.cl_vFindings.cend());
    QCOMPARE(named->cl_vProperty, QStringLiteral("Sayfa_Ad"));
    QVERIFY(named->cl_vBlocking);
}

// Two things follow from the stacking and not from the order of placing: which element is drawn
// over which, and which slot each one reads. The second part looks at when a page counts as
// produced.
void TestComposer::stackingOrderGivesDrawingOrderAndSlots()
{
    Fixture f;
    // Placed first but stacked above: written second.
    _cl_object *top = f.place(kNumericDisplay, QRectF(1, 1, 10, 10),
                              "Adres_cihaz=Kazan|Adres_modbus adres=500|Doldurma_tip=Yok|Kenar_tip=Yok");
    _cl_object *bottom = f.place(kNumericDisplay, QRectF(2, 2, 10, 10),
                                 "Adres_cihaz=Kazan|Adres_modbus adres=600|Doldurma_tip=Yok|Kenar_tip=Yok");
    // The lower number lies underneath and is written first: 3 before 7, so the element placed
    // second comes first.
    top->cl_vProperties->cl_vBagInt2 = 7;
    bottom->cl_vProperties->cl_vBagInt2 = 3;
    // A SCADA server card on a web page writes nothing but makes the page count.
    f.refresh();
    bool out = false;
    const QString page =
        f.composer
            .cl_fComposePages(f.web, &out, false, &f.errors, f.composer.cl_vOutputFolder, false, QString())
            .join(QString());
    // 600 belongs to the lower element and stands first, so it is slot 1. The read command and the
    // slots in the drawing lines have to follow the same order, or each element would show the
    // other's value.
    QVERIFY(page.contains("readmem pw0 600 500"));
    // The two texts are told apart by their centres: the lower one has 2 + 10 / 2 = 7, the upper
    // one 1 + 10 / 2 = 6.
    const int first = page.indexOf("\"\" + cihazlar[0].rcvbuffer[1]+ \"\" ,7,7);");
    const int second = page.indexOf("\"\" + cihazlar[0].rcvbuffer[2]+ \"\" ,6,6);");
    // indexOf gives -1 for a text that is not there. A missing first line fails the first
    // condition, and a missing second one cannot lie after the first.
    QVERIFY(first > 0 && second > first);

    Fixture g;
    // The card is put on the web page here, beside the one the fixture has on its configuration
    // page.
    g.project.server(g.web, QStringLiteral("1.2.3.4"), QStringLiteral("1"));
    g.refresh();
    g.composer.cl_fComposePages(g.web, &out, false, &g.errors, g.composer.cl_vOutputFolder, false, QString());
    QVERIFY(out);
    // A web page with nothing on it is not produced. The flag still holds true from the page
    // before, so this also shows that the composer sets it to false and does not merely leave it
    // alone.
    Fixture h;
    h.refresh();
    h.composer.cl_fComposePages(h.web, &out, false, &h.errors, h.composer.cl_vOutputFolder, false, QString());
    QVERIFY(!out);
}

// In a portal the page is a fragment put into a document that is already there, so it has neither
// the outer tags nor scripts of its own to load, and its links use the pages' keys instead of file
// names.
void TestComposer::portalFragment()
{
    Fixture f;
    _cl_layer *second = f.project.page(QStringLiteral("Trend"), QStringLiteral("Eğilim <1>"));
    // Three different keys of one repeated letter, so the menu's links can be told apart in the
    // expected lines and an exchange of two pages is seen.
    f.web->cl_vRandomName = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
    second->cl_vRandomName = QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
    f.config->cl_vRandomName = QStringLiteral("cccccccccccccccccccccccccccccccc");
    // One object is enough to make the page count; a page without any is not produced.
    f.place(kRectangle, QRectF(0, 0, 10, 10));
    f.refresh();
    bool out = false;
    const QString page = f.composer
                             .cl_fComposePages(f.web, &out, false, &f.errors, f.composer.cl_vOutputFolder,
                                               true, QStringLiteral("proje1"))
                             .join(QString());
    QCOMPARE(f.errors, QStringList());
    QVERIFY(page.startsWith("<style>"));
    // Texts that belong to a document standing alone. QVERIFY2 prints the one that was found,
    // since the loop would otherwise not tell which of them it was.
    for (const char *absent :
         {"<html>", "<head>", "<lmdmenu>", "<script src=", "</body></html>", "TumPLClerOK"})
        QVERIFY2(!page.contains(QLatin1String(absent)), absent);
    QVERIFY(page.endsWith("} </script>\n"));
    // The menu has one group for the web pages and one for the configuration pages, each closed
    // before the next begins. The displayed names are escaped: "Eğilim <1>" would otherwise open a
    // tag in the menu.
    QCOMPARE(lines(f.composer.cl_vMenuLines),
             (QStringList{
                 "<li><a><i class=\"fas fa-images\"></i> Sayfalar <span class=\"fas fa-chevron-down\"></span>"
                 "</a><ul class=\"nav child_menu\">",
                 "<li><a href=\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">Ana Sayfa</a></li>",
                 "<li><a href=\"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\">Eğilim &lt;1&gt;</a></li>", "</ul></li>",
                 "<li><a><i class=\"fas fa-hdd\"></i> Cihazlar <span class=\"fas fa-chevron-down\"></span>"
                 "</a><ul class=\"nav child_menu\">",
                 "<li><a href=\"cccccccccccccccccccccccccccccccc\">Ayarlar</a></li>", "</ul></li>"}));
}

// The pairs are separated by semicolons here and not by bars, because the test splits them itself;
// rows cannot be exchanged with those of the other tables as they stand.
void TestComposer::qmlDocuments_data()
{
    // A page of 800 x 600 with white fill and one object, set as the user
    // sets it ("key=value" of the object's bag); the document's lines.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("properties");
    QTest::addColumn<QStringList>("lines");
    // The lines each document starts with: the imports and the page as the outer rectangle, with
    // its size and fill. The closing "}" of that rectangle comes after the objects, so every row
    // adds it at its end.
    const QStringList root{"import Felgo 3.0", "import QtQuick 2.0", " Rectangle{",       " x:0", " y:0",
                           " width:800",       " height:600",        " color:\"#ffffff\""};
    QTest::newRow("a framed rectangle")
        << int(kRectangle) << "Doldurma_renk=#ff0000;Kenar_tip=Tam;Kenar_renk=#000000;Kenar_kalınlık=2"
        << root + QStringList{" Rectangle{",
                              " x:10",
                              " y:20",
                              " width:100",
                              " height:50",
                              " color:\"#ff0000\"",
                              " border.color:\"#000000\"",
                              " border.width:2",
                              " }",
                              "}"};
    // This composer writes nothing for an ellipse: the document is the bare page and is expected
    // without an error.
    QTest::newRow("only an ellipse") << int(kEllipse) << "" << root + QStringList{"}"};
    QTest::newRow("a rectangle without fill keeps its colour")
        << int(kRectangle)
        << "Doldurma_tip=Yok;Doldurma_renk=#00ff00;Kenar_tip=Tam;Kenar_renk=#000000;Kenar_kalınlık=1"
        << root + QStringList{" Rectangle{",
                              " x:10",
                              " y:20",
                              " width:100",
                              " height:50",
                              " color:\"#00ff00\"",
                              " border.color:\"#000000\"",
                              " border.width:1",
                              " }",
                              "}"};
}

// Uses a project without the fixture, because the page needs neither devices nor the other
// composer. The page's size and fill are set explicitly, so the expected lines do not depend on
// what a new page starts with.
void TestComposer::qmlDocuments()
{
    QFETCH(int, command);
    QFETCH(QString, properties);
    // Inside this function the column's name hides the helper lines() from the top of the file, so
    // the line feeds are added to the expected list instead of being taken off the written one.
    QFETCH(QStringList, lines);
    WebProject project;
    _cl_layer *page = project.page(QStringLiteral("Ornek"), QStringLiteral("Örnek"));
    page->cl_vPageProperties->cl_fSetSize(QSizeF(800, 600));
    page->cl_vPageProperties->cl_fSetValue(QStringLiteral("Doldurma_renk"), QStringLiteral("#ffffff"));
    _cl_object *object = project.place(page, command, QRectF(10, 20, 100, 50));
    // section('=', 1) takes everything after the first equals sign, so a value may contain further
    // ones, just as in apply().
    for (const QString &pair : properties.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        WebProject::set(object, pair.section('=', 0, 0), pair.section('=', 1));
    _cl_qmlcomposer composer(project.cl_vProject.cl_vOperands);
    bool out = false;
    QStringList errors;
    // Each line ends with its line feed in the list the export writes.
    QStringList expected;
    for (const QString &line : lines)
        expected << line + QLatin1Char('\n');
    QCOMPARE(composer.cl_fComposePages(page, &out, false, &errors, project.folder(), false, QString()),
             expected);
    // The flag is true for each row, also for the page whose only object leaves no line in the
    // document.
    QVERIFY(out);
    QVERIFY(errors.isEmpty());
}

// Defines the program's entry for this class. The include after it brings in the meta-object code,
// which is needed in this file because the class with Q_OBJECT is declared here and not in a
// header; without it the program does not link.
LUMERA_TEST_MAIN(TestComposer)
#include "tst_composer.moc"
