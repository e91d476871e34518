// What a picture from outside may cost and what a drawing may name: every
// way a drawing names something outside its own bytes is refused with the
// name and every part of itself it names is drawn; pictures of any format
// are measured before they are decoded, animations frame by frame, and a
// preview is decoded at its own size. Each case runs in a child of bounded
// memory and time: what is named is a named pipe nobody writes to.

#include "platform/boundedpicture.h"
#include "tests/support/boundedchild.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/hostilepictures.h"
#include "tests/support/testenvironment.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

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
    return QStringLiteral("çok büyük: %1 × %2 piksel, bir resim en çok 32 milyon piksel olur")
        .arg(width)
        .arg(height);
}

} // namespace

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

    void aPictureIsMeasuredBeforeItIsDecoded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("everyFrame");
        QTest::addColumn<bool>("preview"); // decoded for a preview 80 pixels high
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QSize>("decoded"); // invalid: nothing decoded

        QTest::newRow("a PNG") << png(40, 30) << false << false << QString() << QSize(40, 30);
        QTest::newRow("a PNG for a preview") << png(400, 300) << false << true << QString() << QSize(106, 80);
        QTest::newRow("a small PNG for a preview")
            << png(40, 30) << false << true << QString() << QSize(40, 30);
        QTest::newRow("a drawing for a preview")
            << drawing(QByteArray())
                   .replace("width=\"40\" height=\"30\"><rect", "width=\"400\" height=\"300\"><rect")
            << false << true << QString() << QSize(106, 80);
        QTest::newRow("a PNG of 20000 x 20000")
            << test::cl_fLargePng(20000, 20000) << false << false << tooLarge(20000, 20000) << QSize();
        QTest::newRow("a PNG of 20000 x 20000 for a preview")
            << test::cl_fLargePng(20000, 20000) << false << true << tooLarge(20000, 20000) << QSize();
        // Qt's reader takes a bitmap of its head alone, the pixels it lacks as zeros.
        QTest::newRow("a bitmap's head of 8000 x 8000")
            << bitmapHead(8000, 8000) << false << false << tooLarge(8000, 8000) << QSize();
        QTest::newRow("a PNG of 40000 x 1")
            << test::cl_fLargePng(40000, 1) << false << false
            << QStringLiteral("çok büyük: 40000 × 1 piksel, bir resmin kenarı en çok 32767 piksel olur")
            << QSize();
        QTest::newRow("a drawing holding pictures beyond the bound")
            << drawing(QByteArray("<image width=\"4\" height=\"4\" xlink:href=\"data:image/png;base64,") +
                       test::cl_fLargePng(5000, 5000).toBase64() + "\"/>" +
                       "<image width=\"4\" height=\"4\" xlink:href=\"data:image/png;base64," +
                       test::cl_fLargePng(3000, 3000).toBase64() + "\"/>")
            << false << false
            << QStringLiteral(
                   "çok büyük: içindeki resimlerle 34 milyon piksel, bir resim en çok 32 milyon piksel olur")
            << QSize();
        QTest::newRow("an animation, its first frame")
            << animation(2000, 2000, 10) << false << false << QString() << QSize(2000, 2000);
        QTest::newRow("an animation, every frame")
            << animation(2000, 2000, 10) << true << false
            << QStringLiteral(
                   "çok büyük: 10 karesiyle 40 milyon piksel, bir resim en çok 32 milyon piksel olur")
            << QSize();
        QByteArray compressed("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
        QTest::newRow("a compressed drawing")
            << compressed + drawing(QByteArray()) << false << false
            << QStringLiteral("sıkıştırılmış bir çizim; program yalnız sıkıştırılmamış SVG okur") << QSize();
        QTest::newRow("garbage") << QByteArray("not a picture <svg") << false << false << QString()
                                 << QSize();
        for (const char *name :
             {"hardware/drawing-huge-font-size.svg", "hardware/drawing-huge-position.svg"}) {
            QFile file(test::fixturePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTest::newRow(name) << file.readAll() << false << false << QString() << QSize();
        }
    }

    void aPictureIsMeasuredBeforeItIsDecoded()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, everyFrame);
        QFETCH(bool, preview);
        QFETCH(QString, reason);
        QFETCH(QSize, decoded);
        const QSize within = preview ? QSize(std::numeric_limits<int>::max(), 80) : QSize();
        test::BoundedChild child(
            [&] {
                QString why;
                const BoundedPicture::Verdict verdict =
                    BoundedPicture::cl_fCheck(bytes, QByteArray(), everyFrame);
                const QImage image =
                    everyFrame ? QImage() : BoundedPicture::cl_fDecode(bytes, QByteArray(), &why, within);
                return QStringList{verdict.cl_vReason, everyFrame ? verdict.cl_vReason : why,
                                   QStringLiteral("%1x%2").arg(image.width()).arg(image.height())}
                    .join(QLatin1Char('|'))
                    .toUtf8();
            },
            256, 30);
        QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 60000);
        QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
        const QSize shown = everyFrame || !decoded.isValid() ? QSize(0, 0) : decoded;
        QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput),
                 QStringList({reason, reason, QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())})
                     .join(QLatin1Char('|')));
    }
};

LUMERA_TEST_MAIN(TestBoundedPicture)
#include "tst_boundedpicture.moc"
