// What a picture from outside may cost and what a drawing may name: every
// way a drawing names something outside its own bytes is refused with the
// name and every part of itself it names is drawn; pictures of any format
// are measured as they will be decoded before they are (a GIF on its canvas,
// an icon by the PNG it holds, a JPEG at the eighth it is scaled by, a
// drawing with its uses expanded, its entities counted), animations frame by
// frame, and a picture drawn smaller is decoded at the size drawn: a
// photograph of 48 megapixels, progressive or PNG, is drawn. A drawing from
// outside is drawn within its bound of time or refused with why, at the
// size asked; a drawing program ended from outside refuses nothing. Each
// case of a reader runs in a child of bounded memory and time: what is named
// is a named pipe nobody writes to.

#include "platform/boundedpicture.h"
#include "platform/drawingchild.h"
#include "platform/picturework.h"
#include "tests/support/boundedchild.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/hostilepictures.h"
#include "tests/support/testenvironment.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <limits>

using namespace lumera;

namespace {

const QByteArray kPipe = "@PIPE@";

QByteArray drawing(const QByteArray &inside, const QByteArray &head = QByteArray())
{
    return head +
           "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"40\" height=\"30\"><rect id=\"r\" width=\"40\" height=\"30\" fill=\"#0000ff\"/>" +
           inside + "</svg>";
}

QByteArray png(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The head of a Windows bitmap that says it is width x height, without its pixels.
QByteArray bitmapHead(int width, int height)
{
    char head[54] = {'B', 'M'};
    qToLittleEndian(quint32(54), head + 10);
    qToLittleEndian(quint32(40), head + 14);
    qToLittleEndian(qint32(width), head + 18);
    qToLittleEndian(qint32(height), head + 22);
    qToLittleEndian(quint16(1), head + 26);
    qToLittleEndian(quint16(24), head + 28);
    return QByteArray(head, sizeof head);
}

// An animation on a screen of width x height: `frames` frames of one pixel each.
QByteArray animation(int width, int height, int frames)
{
    QByteArray gif("GIF89a");
    char size[4];
    qToLittleEndian(quint16(width), size);
    qToLittleEndian(quint16(height), size + 2);
    gif += QByteArray(size, 4) + QByteArray("\x80\x00\x00", 3) + QByteArray("\x00\x00\x00\xff\xff\xff", 6);
    for (int i = 0; i < frames; ++i) {
        // A frame of 1 x 1 at the corner; its one pixel: clear, 0, end in 3-bit codes.
        gif += QByteArray("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
        gif += QByteArray("\x02\x02\x44\x01\x00", 5);
    }
    return gif + ";";
}

QString tooLarge(int width, int height)
{
    return QStringLiteral("çok büyük: %1 × %2 piksel, bir resim en çok 100 milyon piksel olur")
        .arg(width)
        .arg(height);
}

// A drawing of the size given, a square in it.
QByteArray sizedDrawing(const QByteArray &width, const QByteArray &height,
                        const QByteArray &viewBox = QByteArray())
{
    QByteArray root = "<svg xmlns=\"http://www.w3.org/2000/svg\"";
    if (!width.isNull())
        root += " width=\"" + width + "\"";
    if (!height.isNull())
        root += " height=\"" + height + "\"";
    if (!viewBox.isNull())
        root += " viewBox=\"" + viewBox + "\"";
    return root + "><rect width=\"4\" height=\"3\" fill=\"#0000ff\"/></svg>";
}

// How a row's picture is drawn.
enum class Way {
    Own,            // at its own size
    Preview,        // into a preview 80 pixels high
    Stretched,      // stretched to 400 x 300, as a panel's picture object
    WithinTheBound, // as a page's picture: as large as it can be within the bound
};

BoundedPicture::Drawn drawnAs(Way way)
{
    return way == Way::Preview          ? BoundedPicture::Drawn(QSize(std::numeric_limits<int>::max(), 80))
           : way == Way::Stretched      ? BoundedPicture::Drawn::cl_fStretched(QSize(400, 300))
           : way == Way::WithinTheBound ? BoundedPicture::Drawn::cl_fWithinTheBound()
                                        : BoundedPicture::Drawn();
}

const QColor kPolygonColour(200, 0, 0);

// Whether the picture shows the colour somewhere.
bool holds(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            if (seen.alpha() == 255 && qAbs(seen.red() - colour.red()) < 8 &&
                qAbs(seen.green() - colour.green()) < 8 && qAbs(seen.blue() - colour.blue()) < 8)
                return true;
        }
    return false;
}

const QString kFannedOut =
    QStringLiteral("çok karmaşık: kullandığı parçalar açılınca 200000 öğe, nokta ve harften "
                   "fazlası çizilir, bir çizimde en çok 200000 olur");
const QString kSides = QStringLiteral("bir resmin kenarları sıfırdan büyük olur");

} // namespace

Q_DECLARE_METATYPE(Way)

class TestBoundedPicture : public QObject
{
    Q_OBJECT

private slots:
    void aDrawingIsDrawnFromItsOwnBytesOnly_data()
    {
        QTest::addColumn<QByteArray>("drawing");
        QTest::addColumn<QString>("named"); // empty: drawn

        const QByteArray picture = "<image width=\"20\" height=\"20\" ";
        QTest::newRow("a picture by xlink:href") << drawing(picture + "xlink:href=\"@PIPE@\"/>") << "@PIPE@";
        QTest::newRow("a picture by href") << drawing(picture + "href=\"@PIPE@\"/>") << "@PIPE@";
        QTest::newRow("a picture by another prefix")
            << drawing("<g xmlns:x=\"http://www.w3.org/1999/xlink\">" + picture + "x:href=\"@PIPE@\"/></g>")
            << "@PIPE@";
        QTest::newRow("a picture by a file address")
            << drawing(picture + "xlink:href=\"file://@PIPE@\"/>") << "file://@PIPE@";
        QTest::newRow("a picture by a name like an id") << drawing(picture + "xlink:href=\"#r\"/>") << "#r";
        QTest::newRow("a picture by an entity")
            << drawing(picture + "xlink:href=\"&p;\"/>", "<!DOCTYPE svg [<!ENTITY p \"@PIPE@\">]>")
            << "@PIPE@";
        QTest::newRow("a use of another file") << drawing("<use xlink:href=\"@PIPE@#r\"/>") << "@PIPE@#r";
        QTest::newRow("a gradient of another file")
            << drawing("<linearGradient id=\"g\" xlink:href=\"@PIPE@#g\"/>") << "@PIPE@#g";
        QTest::newRow("a fill of another file") << drawing("<rect fill=\"url(@PIPE@#g)\"/>") << "@PIPE@#g";
        QTest::newRow("a fill in a style attribute")
            << drawing("<rect style=\"fill: url('@PIPE@#g')\"/>") << "@PIPE@#g";
        QTest::newRow("a url in a style sheet")
            << drawing("<style>rect { fill: url(\"@PIPE@\") }</style>") << "@PIPE@";
        QTest::newRow("an import in a style sheet")
            << drawing("<style><![CDATA[@import url(@PIPE@);]]></style>") << "@PIPE@";
        QTest::newRow("an import by its name") << drawing("<style>@import '@PIPE@';</style>") << "@PIPE@";
        QTest::newRow("a linked style sheet")
            << drawing(QByteArray(), "<?xml-stylesheet type=\"text/css\" href=\"@PIPE@\"?>") << "@PIPE@";
        QTest::newRow("a drawing inside naming it")
            << drawing(picture + "xlink:href=\"data:image/svg+xml;base64,@INSIDE@\"/>") << "@PIPE@";
        QTest::newRow("a link to another file")
            << drawing("<a xlink:href=\"@PIPE@\"><rect width=\"4\" height=\"4\"/></a>") << QString();
        QTest::newRow("parts of the drawing itself")
            << drawing("<defs><linearGradient id=\"g\"><stop offset=\"0\" "
                       "stop-color=\"#0000ff\"/></linearGradient>"
                       "</defs><rect width=\"4\" height=\"4\" fill=\"url(#g)\" style=\"stroke: url('#g')\"/>"
                       "<use xlink:href=\"#r\"/>")
            << QString();
        QTest::newRow("a picture inside")
            << drawing(picture + "xlink:href=\"data:image/png;base64," + png(4, 4).toBase64() + "\"/>")
            << QString();
    }

    void aDrawingIsDrawnFromItsOwnBytesOnly()
    {
        QFETCH(QByteArray, drawing);
        QFETCH(QString, named);
        QTemporaryDir folder;
        const QString pipe = folder.filePath(QStringLiteral("p"));
        QVERIFY(test::cl_fLayHostile(test::Hostile::Pipe, pipe));
        drawing.replace(kPipe, QFile::encodeName(pipe));
        // A drawing inside: its own picture is the pipe.
        drawing.replace("@INSIDE@", ::drawing("<image width=\"20\" height=\"20\" xlink:href=\"" +
                                              QFile::encodeName(pipe) + "\"/>")
                                        .toBase64());
        test::BoundedChild child(
            [&] {
                QString reason;
                const QImage image = BoundedPicture::cl_fDecode(drawing, "svg", &reason);
                const BoundedPicture::Verdict panel = BoundedPicture::cl_fCheckDrawing(drawing);
                return QStringList{reason, panel.cl_vReason,
                                   image.isNull() ? QString() : image.pixelColor(39, 29).name()}
                    .join(QLatin1Char('|'))
                    .toUtf8();
            },
            256, 30);
        QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 60000);
        QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
        const QString told = named.isEmpty()
                                 ? QString()
                                 : QStringLiteral("kendi dışında bir dosyayı ya da adresi anıyor: %1")
                                       .arg(QString(named).replace(QString::fromLatin1(kPipe), pipe));
        QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput),
                 QStringList({told, told, named.isEmpty() ? QStringLiteral("#0000ff") : QString()})
                     .join(QLatin1Char('|')));
    }

    // The program's own drawing, drawn in the program from one reading of
    // it, comes out as the same drawing from outside does (through every
    // check and the drawing program): the same size for each way it is
    // shown, the same colours; one beyond the bounds is refused alike.
    void theProgramsOwnDrawingIsDrawnAsAnyOther_data()
    {
        QTest::addColumn<QByteArray>("drawing");
        QTest::addColumn<Way>("way");

        const QByteArray plain = ::drawing("<circle cx=\"20\" cy=\"15\" r=\"6\" fill=\"#c80000\"/>");
        QTest::newRow("at its own size") << plain << Way::Own;
        QTest::newRow("into a preview") << plain << Way::Preview;
        QTest::newRow("stretched") << plain << Way::Stretched;
        QTest::newRow("within the bound") << plain << Way::WithinTheBound;
        QByteArray wide = plain;
        wide.replace("width=\"40\" height=\"30\"", "width=\"40000\" height=\"30\"");
        QTest::newRow("a side beyond the bound") << wide << Way::Own;
        QByteArray vast = plain;
        vast.replace("width=\"40\" height=\"30\"", "width=\"12000\" height=\"12000\"");
        QTest::newRow("more pixels than the bound") << vast << Way::Own;
    }

    void theProgramsOwnDrawingIsDrawnAsAnyOther()
    {
        QFETCH(QByteArray, drawing);
        QFETCH(Way, way);
        BoundedPicture::Drawn own = drawnAs(way);
        own.cl_vProgramsOwn = true;
        QString ownReason = QStringLiteral("not set");
        const QImage ownImage = BoundedPicture::cl_fDecode(drawing, "svg", &ownReason, own);
        QString reason;
        const QImage image = BoundedPicture::cl_fDecode(drawing, "svg", &reason, drawnAs(way));
        QCOMPARE(ownReason, reason);
        QCOMPARE(ownImage.size(), image.size());
        if (image.isNull())
            return;
        QVERIFY(holds(ownImage, kPolygonColour));
        const QPoint centre(image.width() / 2, image.height() / 2);
        QCOMPARE(ownImage.pixelColor(centre), image.pixelColor(centre));
        QCOMPARE(ownImage.pixelColor(0, 0), image.pixelColor(0, 0));
    }

    void aPictureIsMeasuredBeforeItIsDecoded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("format"); // as a file's suffix names it
        QTest::addColumn<bool>("everyFrame");
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QSize>("decoded"); // invalid: nothing decoded

        const QByteArray none;
        QTest::newRow("a PNG") << png(40, 30) << none << false << Way::Own << QString() << QSize(40, 30);
        QTest::newRow("a PNG for a preview")
            << png(400, 300) << none << false << Way::Preview << QString() << QSize(106, 80);
        QTest::newRow("a small PNG for a preview")
            << png(40, 30) << none << false << Way::Preview << QString() << QSize(40, 30);
        QTest::newRow("a drawing for a preview")
            << drawing(QByteArray())
                   .replace("width=\"40\" height=\"30\"><rect", "width=\"400\" height=\"300\"><rect")
            << none << false << Way::Preview << QString() << QSize(106, 80);
        QTest::newRow("a PNG of 20000 x 20000") << test::cl_fLargePng(20000, 20000) << none << false
                                                << Way::Own << tooLarge(20000, 20000) << QSize();
        QTest::newRow("a PNG of 20000 x 20000 for a preview")
            << test::cl_fLargePng(20000, 20000) << none << false << Way::Preview << tooLarge(20000, 20000)
            << QSize();
        // A PNG is decoded whole whatever size it is drawn at.
        QTest::newRow("a PNG of 20000 x 20000 within the bound")
            << test::cl_fLargePng(20000, 20000) << none << false << Way::WithinTheBound
            << tooLarge(20000, 20000) << QSize();
        // Qt's reader takes a bitmap of its head alone, the pixels it lacks as zeros.
        QTest::newRow("a bitmap's head of 11000 x 10000")
            << bitmapHead(11000, 10000) << none << false << Way::Own << tooLarge(11000, 10000) << QSize();
        QTest::newRow("a PNG of 40000 x 1")
            << test::cl_fLargePng(40000, 1) << none << false << Way::Own
            << QStringLiteral("çok büyük: 40000 × 1 piksel, bir resmin kenarı en çok 32767 piksel olur")
            << QSize();
        // Read whole at eight bytes a pixel whatever size it is drawn at.
        QTest::newRow("a PNG of 7000 x 7000 of sixteen bits a channel for a preview")
            << test::cl_fLargePng(7000, 7000, 16) << none << false << Way::Preview
            << QStringLiteral(
                   "çok büyük: 7000 × 7000 piksel, çözülürken 98 milyon piksellik yer tutar; bir resim "
                   "çözülürken en çok 80 milyon piksellik yer tutar")
            << QSize();
        QTest::newRow("a drawing holding pictures beyond the bound")
            << drawing(QByteArray("<image width=\"4\" height=\"4\" xlink:href=\"data:image/png;base64,") +
                       test::cl_fLargePng(5000, 5000).toBase64() + "\"/>" +
                       "<image width=\"4\" height=\"4\" xlink:href=\"data:image/png;base64," +
                       test::cl_fLargePng(3000, 3000).toBase64() + "\"/>")
            << none << false << Way::Own
            << QStringLiteral("çok büyük: içindeki resimler 34 milyon piksel, bir çizimin içindeki resimler "
                              "birlikte en çok 32 milyon piksel olur")
            << QSize();
        QTest::newRow("an animation, its first frame")
            << animation(2000, 2000, 10) << none << false << Way::Own << QString() << QSize(2000, 2000);
        QTest::newRow("an animation, every frame")
            << animation(2000, 2000, 10) << none << true << Way::Own
            << QStringLiteral("çok büyük: 10 karesiyle 40 milyon piksel, bir hareketli resmin kareleri "
                              "birlikte en çok 32 milyon piksel olur")
            << QSize();
        // A GIF is decoded onto its canvas, however small its one frame.
        const QByteArray canvas =
            QByteArray::fromBase64("R0lGODlhgD6APoAAAAAAAP///yH5BAABAAAALAAAAAABAAEAAAICRAEAOw==");
        QTest::newRow("a GIF of 1 x 1 on a canvas of 16000 x 16000")
            << canvas << none << false << Way::Own << tooLarge(16000, 16000) << QSize();
        QTest::newRow("that GIF for a preview")
            << canvas << none << false << Way::Preview << tooLarge(16000, 16000) << QSize();
        QTest::newRow("that GIF named as a PNG")
            << canvas << QByteArray("png") << false << Way::Own << tooLarge(16000, 16000) << QSize();
        QTest::newRow("a drawing holding that GIF")
            << drawing("<image width=\"4\" height=\"4\" xlink:href=\"data:image/gif;base64," +
                       canvas.toBase64() + "\"/>")
            << none << false << Way::Own << tooLarge(16000, 16000) << QSize();
        QTest::newRow("a GIF of 1 x 1 on a canvas of 300 x 200")
            << test::cl_fGifOnCanvas(300, 200) << QByteArray("gif") << false << Way::Own << QString()
            << QSize(300, 200);
        // An icon decodes the PNG it holds at the PNG's own size.
        const QByteArray icon = test::cl_fIconHolding(test::cl_fLargePng(20000, 20000));
        QTest::newRow("an icon saying 256 x 256 holding a PNG of 20000 x 20000")
            << icon << none << false << Way::Own << tooLarge(20000, 20000) << QSize();
        QTest::newRow("that icon named as a PNG")
            << icon << QByteArray("png") << false << Way::Own << tooLarge(20000, 20000) << QSize();
        QTest::newRow("a drawing holding that icon")
            << drawing("<image width=\"4\" height=\"4\" xlink:href=\"data:image/x-icon;base64," +
                       icon.toBase64() + "\"/>")
            << none << false << Way::Own << tooLarge(20000, 20000) << QSize();
        QTest::newRow("an icon saying 256 x 256 holding a PNG of 40 x 30")
            << test::cl_fIconHolding(png(40, 30)) << QByteArray("ico") << false << Way::Own << QString()
            << QSize(40, 30);
        // A drawing's uses are expanded as they are drawn, an unsized one's
        // as it is measured.
        QTest::newRow("an unsized drawing fanned out 6 levels deep")
            << test::cl_fFannedOutDrawing(6, false) << none << false << Way::Own << QString() << QSize(19, 1);
        QTest::newRow("an unsized drawing fanned out 10 levels deep")
            << test::cl_fFannedOutDrawing(10, false) << none << false << Way::Own << kFannedOut << QSize();
        QTest::newRow("an unsized drawing fanned out 13 levels deep")
            << test::cl_fFannedOutDrawing(13, false) << none << false << Way::Preview << kFannedOut
            << QSize();
        QTest::newRow("a drawing of 40 x 30 fanned out 10 levels deep")
            << test::cl_fFannedOutDrawing(10, true) << none << false << Way::Own << kFannedOut << QSize();
        QTest::newRow("a drawing using itself")
            << drawing("<g id=\"a\"><rect width=\"4\" height=\"4\"/><use xlink:href=\"#a\" x=\"5\"/></g>")
            << none << false << Way::Own << QStringLiteral("bir parçası kendini kullanıyor: #a") << QSize();
        QTest::newRow("a drawing of 20001 elements")
            << drawing(QByteArray("<rect width=\"1\" height=\"1\"/>").repeated(19999)) << none << false
            << Way::Own
            << QStringLiteral("çok karmaşık: 20000 öğeden fazlası var, bir çizimde en çok 20000 öğe olur")
            << QSize();
        // A drawing's own size as it says it, told where it cannot be drawn.
        QTest::newRow("a drawing 1e10 wide")
            << sizedDrawing("1e10", "30") << none << false << Way::Preview
            << QStringLiteral(
                   "çok büyük: 10000000000 × 30 piksel, bir resmin kenarı en çok 32767 piksel olur")
            << QSize();
        QTest::newRow("a drawing -40 wide") << sizedDrawing("-40", "30") << none << false << Way::Own
                                            << QStringLiteral("genişliği -40 piksel: ") + kSides << QSize();
        QTest::newRow("a drawing -1e10 wide")
            << sizedDrawing("-1e10", "30") << none << false << Way::Own
            << QStringLiteral("genişliği -10000000000 piksel: ") + kSides << QSize();
        QTest::newRow("a drawing 0 high") << sizedDrawing("40", "0") << none << false << Way::Own
                                          << QStringLiteral("yüksekliği 0 piksel: ") + kSides << QSize();
        QTest::newRow("a drawing 1e10 high alone")
            << sizedDrawing(QByteArray(), "1e10") << none << false << Way::Own
            << QStringLiteral(
                   "çok büyük: yüksekliği 10000000000 piksel, bir resmin kenarı en çok 32767 piksel olur")
            << QSize();
        QTest::newRow("a drawing whose view box is -4 wide")
            << sizedDrawing(QByteArray(), QByteArray(), "0 0 -4 3") << none << false << Way::Own
            << QStringLiteral(
                   "görünüm kutusu -4 × 3: bir çizimin görünüm kutusunun kenarları sıfırdan büyük olur")
            << QSize();
        QTest::newRow("a drawing whose view box is 1e10 wide")
            << sizedDrawing(QByteArray(), QByteArray(), "0 0 1e10 3") << none << false << Way::Own
            << QStringLiteral("çok büyük: 10000000000 × 3 piksel, bir resmin kenarı en çok 32767 piksel olur")
            << QSize();
        QTest::newRow("a drawing 40 mm wide")
            << sizedDrawing("40mm", "30") << none << false << Way::Own << QString() << QSize(141, 30);
        // A photograph of 48 megapixels: held no larger than 32 million
        // pixels, decoded scaled by its decoder wherever it is drawn smaller.
        const QByteArray photo = test::cl_fLargeJpeg(8000, 6000, QColor(30, 60, 200));
        QTest::newRow("a JPEG of 8000 x 6000")
            << photo << QByteArray("jpg") << false << Way::Own << QString() << QSize(6000, 4500);
        QTest::newRow("a JPEG of 8000 x 6000 for a preview")
            << photo << QByteArray("jpg") << false << Way::Preview << QString() << QSize(106, 80);
        QTest::newRow("a JPEG of 8000 x 6000 stretched to 400 x 300")
            << photo << QByteArray("jpg") << false << Way::Stretched << QString() << QSize(400, 300);
        QTest::newRow("a JPEG of 8000 x 6000 within the bound")
            << photo << none << false << Way::WithinTheBound << QString() << QSize(6000, 4500);
        // A progressive JPEG keeps every coefficient while it is decoded, at
        // any scale: 144 MB for 48 megapixels, the colour at half the
        // resolution, as for 24 at full colour.
        const QByteArray progressive =
            test::cl_fLargeJpeg(8000, 6000, QColor(30, 60, 200), test::JpegScans::Progressive);
        QTest::newRow("a progressive JPEG of 8000 x 6000 for a preview")
            << progressive << QByteArray("jpg") << false << Way::Preview << QString() << QSize(106, 80);
        QTest::newRow("a progressive JPEG of 8000 x 6000 stretched to 400 x 300")
            << progressive << QByteArray("jpg") << false << Way::Stretched << QString() << QSize(400, 300);
        QTest::newRow("a progressive JPEG of 6000 x 4000 in full colour for a preview")
            << test::cl_fLargeJpeg(6000, 4000, QColor(30, 60, 200), test::JpegScans::Progressive, true)
            << QByteArray("jpg") << false << Way::Preview << QString() << QSize(120, 80);
        QTest::newRow("a progressive JPEG's head of 9000 x 9000 in full colour for a preview")
            << test::cl_fLargeJpeg(9000, 9000, Qt::blue, test::JpegScans::ProgressiveHead, true) << none
            << false << Way::Preview
            << QStringLiteral(
                   "çok büyük: 9000 × 9000 piksel, çözülürken 122.8 milyon piksellik yer tutar; bir "
                   "resim çözülürken en çok 80 milyon piksellik yer tutar")
            << QSize();
        // A PNG of eight-bit colour is scaled as it is read, any other read
        // whole first.
        const QByteArray png48 = test::cl_fColouredPng(8000, 6000, QColor(30, 60, 200));
        QTest::newRow("a PNG of 8000 x 6000 for a preview")
            << png48 << none << false << Way::Preview << QString() << QSize(106, 80);
        QTest::newRow("a PNG of 8000 x 6000 stretched to 400 x 300")
            << png48 << none << false << Way::Stretched << QString() << QSize(400, 300);
        QTest::newRow("a PNG of 8000 x 6000 within the bound")
            << png48 << none << false << Way::WithinTheBound << QString() << QSize(6531, 4898);
        QTest::newRow("a PNG of 4000 x 3000 of a palette for a preview")
            << test::cl_fColouredPng(4000, 3000, QColor(30, 60, 200), true) << none << false << Way::Preview
            << QString() << QSize(106, 80);
        QByteArray commented = test::cl_fLargeJpeg(16, 16, Qt::blue);
        commented.insert(2, QByteArray("\xff\xfe\x00\x02", 4).repeated(1001));
        QTest::newRow("a JPEG of 1001 comments")
            << commented << none << false << Way::Own
            << QStringLiteral("çok fazla işaret taşıyor, bir JPEG en çok 1000 işaret taşır") << QSize();
        commented = test::cl_fLargeJpeg(16, 16, Qt::blue);
        commented.insert(2, QByteArray("\xff\xfe\x00\x02", 4).repeated(1000));
        QTest::newRow("a JPEG of 1000 comments")
            << commented << none << false << Way::Own << QString() << QSize(16, 16);
        QByteArray compressed("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
        QTest::newRow("a compressed drawing")
            << compressed + drawing(QByteArray()) << none << false << Way::Own
            << QStringLiteral("sıkıştırılmış bir çizim; program yalnız sıkıştırılmamış SVG okur") << QSize();
        QTest::newRow("garbage") << QByteArray("not a picture <svg") << none << false << Way::Own << QString()
                                 << QSize();
        for (const char *name :
             {"hardware/drawing-huge-font-size.svg", "hardware/drawing-huge-position.svg"}) {
            QFile file(test::fixturePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTest::newRow(name) << file.readAll() << none << false << Way::Own << QString() << QSize();
        }
    }

    void aPictureIsMeasuredBeforeItIsDecoded()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, format);
        QFETCH(bool, everyFrame);
        QFETCH(Way, way);
        QFETCH(QString, reason);
        QFETCH(QSize, decoded);
        const BoundedPicture::Drawn drawn = drawnAs(way);
        // Less room than a photograph of 48 megapixels takes decoded whole
        // (192 MB): one decoded so, even for a preview, fails here; room for
        // a progressive one's coefficients (144 MB).
        test::BoundedChild child(
            [&] {
                QString why;
                const BoundedPicture::Verdict verdict =
                    BoundedPicture::cl_fCheck(bytes, format, everyFrame, drawn);
                const QImage image =
                    everyFrame ? QImage() : BoundedPicture::cl_fDecode(bytes, format, &why, drawn);
                return QStringList{verdict.cl_vReason, everyFrame ? verdict.cl_vReason : why,
                                   QStringLiteral("%1x%2").arg(image.width()).arg(image.height())}
                    .join(QLatin1Char('|'))
                    .toUtf8();
            },
            180, 30);
        QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 60000);
        QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
        const QSize shown = everyFrame || !decoded.isValid() ? QSize(0, 0) : decoded;
        QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput),
                 QStringList({reason, reason, QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())})
                     .join(QLatin1Char('|')));
    }

    void aDrawingIsDrawnWithinItsTime_data()
    {
        QTest::addColumn<QByteArray>("drawing");
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QSize>("drawn"); // invalid: nothing drawn

        const QByteArray polygon = test::cl_fSelfCrossingPolygon(20000, 500, kPolygonColour);
        const QByteArray polyline = test::cl_fFatPolyline(99000, QSize(1600, 400), 40);
        QTest::newRow("a self-crossing polygon of 20000 points at its own size")
            << polygon << Way::Own << test::cl_fTooLongToDraw() << QSize();
        QTest::newRow("that polygon within the bound")
            << polygon << Way::WithinTheBound << test::cl_fTooLongToDraw() << QSize();
        // Small as a preview shows it, it draws in time: a drawing is drawn
        // at the size it is shown, and judged at that size.
        QTest::newRow("that polygon for a preview, drawn at the preview's size")
            << polygon << Way::Preview << QString() << QSize(80, 80);
        QTest::newRow("a polyline of 99000 points stroked 40 wide at its own size")
            << polyline << Way::Own << test::cl_fTooLongToDraw() << QSize();
        QTest::newRow("that polyline for a preview")
            << polyline << Way::Preview << test::cl_fTooLongToDraw() << QSize();
        QTemporaryDir folder;
        const QString entities = folder.filePath(QStringLiteral("h.svg"));
        const QString reason = test::cl_fLayHostilePicture(test::HostilePicture::DrawingOfEntities, entities);
        QFile laid(entities);
        QVERIFY(laid.open(QIODevice::ReadOnly));
        QTest::newRow("an entity of 4000 letters used 100000 times")
            << laid.readAll() << Way::Preview << reason << QSize();
        QTest::newRow("a drawing of a square stretched to 400 x 300")
            << drawing(QByteArray()).replace("#0000ff", kPolygonColour.name().toLatin1()) << Way::Stretched
            << QString() << QSize(400, 300);
    }

    // A drawing from outside whose drawing costs far more than its bytes
    // say: one polygon crossing itself everywhere (minutes in Qt's renderer
    // at 500 x 500), a polyline stroked wide (a minute at 1600 x 400, seconds
    // at 320 x 80), an entity expanded into gigabytes of text. Through the
    // program's picture reader, in a child of 600 MB: each is drawn, or
    // refused with why as soon as it passes its bound of time, whatever size
    // it is asked for at, and asked for again is refused at once with the
    // same reason.
    void aDrawingIsDrawnWithinItsTime()
    {
        QFETCH(QByteArray, drawing);
        QFETCH(Way, way);
        QFETCH(QString, reason);
        QFETCH(QSize, drawn);
        const BoundedPicture::Drawn how = drawnAs(way);
        test::BoundedChild child(
            [&] {
                QString why;
                const QImage image = BoundedPicture::cl_fDecode(drawing, "svg", &why, how);
                QString again;
                if (!why.isEmpty())
                    BoundedPicture::cl_fDecode(drawing, "svg", &again, how);
                return QStringList{why, again, QStringLiteral("%1x%2").arg(image.width()).arg(image.height()),
                                   QString::number(holds(image, kPolygonColour))}
                    .join(QLatin1Char('|'))
                    .toUtf8();
            },
            600, 60);
        QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
        QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
        const QSize shown = drawn.isValid() ? drawn : QSize(0, 0);
        QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput),
                 QStringList({reason, reason, QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height()),
                              QString::number(drawn.isValid())})
                     .join(QLatin1Char('|')));
    }

    // A drawing that takes its drawing program about a second and a half
    // (a polygon of 20000 points crossing itself, at 120 x 120). While it is
    // drawn, its drawing program is stopped (SIGSTOP), killed (SIGKILL) or
    // crashes (SIGSEGV), once or in each program it is tried in: ended once,
    // the drawing is drawn by a new program; ended again, it is told as
    // such, not as a drawing too costly to draw. Nothing of it is
    // remembered: asked for again, it is drawn.
    void aDrawingProgramEndedFromOutsideSaysSoAndTheDrawingIsTriedAgain_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("reason"); // empty: drawn
        QTest::newRow("stopped once") << int(SIGSTOP) << 1 << QString();
        QTest::newRow("killed once") << int(SIGKILL) << 1 << QString();
        QTest::newRow("crashed once") << int(SIGSEGV) << 1 << QString();
        QTest::newRow("stopped twice")
            << int(SIGSTOP) << 2 << QStringLiteral("çizilemedi: çizen program durduruldu");
        QTest::newRow("killed twice")
            << int(SIGKILL) << 2
            << QStringLiteral("çizilemedi: çizen program çizerken 9 sinyaliyle sona erdi");
        QTest::newRow("crashed twice")
            << int(SIGSEGV) << 2
            << QStringLiteral("çizilemedi: çizen program çizerken 11 sinyaliyle sona erdi");
    }

    void aDrawingProgramEndedFromOutsideSaysSoAndTheDrawingIsTriedAgain()
    {
        QFETCH(int, signal);
        QFETCH(int, times);
        QFETCH(QString, reason);
        const QByteArray polygon = test::cl_fSelfCrossingPolygon(20000, 500, kPolygonColour);
        const QSize size(120, 120);
        QObject here;
        bool came = false;
        DrawingChild::Drawing drawn;
        DrawingChild::cl_fDrawLater(polygon, size, 0, &here, [&](const DrawingChild::Drawing &drawing) {
            drawn = drawing;
            came = true;
        });
        QSet<qint64> ended;
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const qint64 program : DrawingChild::cl_fDrawing())
                    if (!ended.contains(program) && ended.size() < times &&
                        ::kill(pid_t(program), signal) == 0)
                        ended.insert(program);
                return came;
            },
            60000));
        QCOMPARE(ended.size(), times);
        QCOMPARE(drawn.cl_vReason, reason);
        QCOMPARE(drawn.cl_vImage.isNull(), !reason.isEmpty());
        QCOMPARE(drawn.cl_vOwn, reason.isEmpty());
        if (reason.isEmpty())
            QVERIFY(holds(drawn.cl_vImage, kPolygonColour));
        // Asked for again, it is drawn.
        QString again = QStringLiteral("not set");
        const QImage image = DrawingChild::cl_fDraw(polygon, size, &again);
        QCOMPARE(again, QString());
        QVERIFY(holds(image, kPolygonColour));
    }

    // A drawing refused for its time at one size (a polygon of 20000 points
    // crossing itself, at its own 500 x 500) is refused at once at that size
    // or larger, without being drawn again, and drawn at a size as small as a
    // preview.
    void aDrawingRefusedForItsTimeAtOneSizeIsDrawnSmaller()
    {
        const QByteArray polygon = test::cl_fSelfCrossingPolygon(20000, 500, kPolygonColour);
        const int sent = DrawingChild::cl_fSent();
        QString why;
        QVERIFY(DrawingChild::cl_fDraw(polygon, QSize(500, 500), &why).isNull());
        QCOMPARE(why, test::cl_fTooLongToDraw());
        QCOMPARE(DrawingChild::cl_fSent() - sent, 1);
        for (const QSize &larger : {QSize(500, 500), QSize(600, 600)}) {
            QVERIFY(DrawingChild::cl_fDraw(polygon, larger, &why).isNull());
            QCOMPARE(why, test::cl_fTooLongToDraw());
        }
        QCOMPARE(DrawingChild::cl_fSent() - sent, 1);
        const QImage preview = DrawingChild::cl_fDraw(polygon, QSize(80, 80), &why);
        QCOMPARE(why, QString());
        QVERIFY(holds(preview, kPolygonColour));
        QCOMPARE(DrawingChild::cl_fSent() - sent, 2);
    }

    // The drawings one showing asks for may take their drawing programs a
    // bound of processor time together (lowered here to one second): a
    // dozen drawings of a second or more each (polygons of 20000 points
    // crossing themselves, at 120 x 120), asked for by one showing, are
    // drawn until that time is spent, and the rest are not drawn, saying
    // why. Asked for by another showing, they are drawn.
    void aShowingsDrawingsAreBoundedTogether()
    {
        DrawingChild::cl_fSetShowingSeconds(1);
        auto back =
            qScopeGuard([] { DrawingChild::cl_fSetShowingSeconds(DrawingChild::cl_cShowingSeconds); });
        QList<QByteArray> polygons;
        for (int i = 0; i < 12; ++i)
            polygons << test::cl_fSelfCrossingPolygon(20000, 500, QColor(200, 10 * i, 0));
        const auto drawAll = [](const QList<QByteArray> &drawings, quint64 showing) {
            QObject here;
            QStringList reasons;
            for (const QByteArray &drawing : drawings)
                DrawingChild::cl_fDrawLater(
                    drawing, QSize(120, 120), showing, &here,
                    [&reasons](const DrawingChild::Drawing &drawn) { reasons << drawn.cl_vReason; });
            // The caller compares the count, which names a wait that ran out.
            (void)QTest::qWaitFor([&] { return reasons.size() == drawings.size(); }, 120000);
            return reasons;
        };
        const QString spent =
            QStringLiteral("çizilmedi: buradaki çizimler birlikte en çok 1 saniyede çizilir");
        {
            const PictureShowing showing;
            const QStringList reasons = drawAll(polygons, showing.cl_fId());
            QCOMPARE(reasons.size(), 12);
            QVERIFY2(reasons.count(QString()) >= 1 && reasons.count(spent) >= 1,
                     qPrintable(reasons.join('|')));
            QCOMPARE(reasons.count(QString()) + reasons.count(spent), 12);
        }
        const PictureShowing another;
        QCOMPARE(drawAll(polygons.mid(0, 2), another.cl_fId()).count(QString()), 2);
    }
};

LUMERA_TEST_MAIN(TestBoundedPicture)
#include "tst_boundedpicture.moc"
