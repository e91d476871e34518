#include "platform/boundedpicture.h"

#include "platform/drawingcheck.h"
#include "platform/drawingchild.h"
#include "platform/picturemeasure.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace lumera {

namespace {

// Drawings inside drawings, as deep as a real one would go; each level is
// smaller than the one holding it in any case.
constexpr int kMaxDepth = 8;
constexpr qint64 kMaxHeldBytes = BoundedPicture::cl_cMaxHeldPixels * 4;

using Verdict = BoundedPicture::Verdict;
using Refusal = BoundedPicture::Refusal;
using Drawn = BoundedPicture::Drawn;

Verdict refused(Refusal refusal, const QString &reason)
{
    Verdict verdict;
    verdict.cl_vRefusal = refusal;
    verdict.cl_vReason = reason;
    return verdict;
}

Verdict sideTooLong(const QSize &size)
{
    return refused(Refusal::TooLarge,
                   BoundedPicture::tr("çok büyük: %1 × %2 piksel, bir resmin kenarı en çok %3 piksel olur")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(BoundedPicture::cl_cMaxSide));
}

Verdict tooManyPixels(const QSize &size)
{
    return refused(Refusal::TooLarge,
                   BoundedPicture::tr("çok büyük: %1 × %2 piksel, bir resim en çok %3 milyon piksel olur")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(BoundedPicture::cl_fMillions(BoundedPicture::cl_cMaxPixels)));
}

bool longerThanASide(const QSize &size)
{
    return size.width() > BoundedPicture::cl_cMaxSide || size.height() > BoundedPicture::cl_cMaxSide;
}

qint64 area(const QSize &size)
{
    return size.isEmpty() ? 0 : qint64(size.width()) * size.height();
}

// `size` made smaller, keeping its proportions, until it has at most
// `pixels` pixels and no side longer than a picture's; as it is where it
// is within both.
QSize withinPixels(QSize size, qint64 pixels)
{
    if (longerThanASide(size))
        size = size.scaled(BoundedPicture::cl_cMaxSide, BoundedPicture::cl_cMaxSide, Qt::KeepAspectRatio)
                   .expandedTo(QSize(1, 1));
    if (area(size) <= pixels)
        return size;
    const double factor = std::sqrt(double(std::max<qint64>(pixels, 1)) / double(area(size)));
    QSize smaller(std::max(1, int(size.width() * factor)), std::max(1, int(size.height() * factor)));
    while (area(smaller) > pixels && (smaller.width() > 1 || smaller.height() > 1))
        smaller = QSize(std::max(1, smaller.width() - 1), std::max(1, smaller.height() - 1));
    return smaller;
}

// The size a picture of its own size `own` is drawn at when drawn as
// `drawn`: scaled down to what is drawn, never up, and never held larger
// than the bound.
QSize drawnSize(const QSize &own, const Drawn &drawn)
{
    const QSize &at = drawn.cl_vSize;
    QSize size = own;
    if (at.isValid() && !own.isEmpty() && (own.width() > at.width() || own.height() > at.height()))
        size = drawn.cl_vAspect == Qt::IgnoreAspectRatio
                   ? own.boundedTo(at).expandedTo(QSize(1, 1))
                   : own.scaled(at, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return withinPixels(size, BoundedPicture::cl_cMaxHeldPixels);
}

// The size a bitmap is decoded at to be drawn as `drawn`, within the bound
// of decoding, and in *bytes what decoding it so takes. Its cheapest
// decoding is known to be within the bound.
QSize decodedSize(const PictureMeasure::Measure &measure, const Drawn &drawn, qint64 *bytes)
{
    const QSize own = measure.cl_vSize;
    const QSize wanted = drawnSize(own, drawn);
    qint64 cost = PictureMeasure::cl_fBytesAt(measure, wanted);
    if (measure.cl_vScaledByEighths) {
        // Asked for a size the picture was drawn at, the decoder takes the
        // eighth above it and scales that; held smaller than its own size,
        // it is taken at the largest eighth within the size, unscaled.
        const bool asked = drawn.cl_vSize.isValid();
        if (asked && cost <= BoundedPicture::cl_cMaxDecodeBytes) {
            *bytes = cost;
            return wanted;
        }
        for (int eighths = 8; eighths >= 1; --eighths) {
            const QSize size = PictureMeasure::cl_fEighth(measure, eighths);
            if (size.width() > wanted.width() || size.height() > wanted.height())
                continue;
            cost = PictureMeasure::cl_fBytesAt(measure, size);
            if (cost <= BoundedPicture::cl_cMaxDecodeBytes) {
                *bytes = cost;
                return size;
            }
        }
        const QSize least = PictureMeasure::cl_fEighth(measure, 1);
        *bytes = PictureMeasure::cl_fBytesAt(measure, least);
        return least;
    }
    if (cost <= BoundedPicture::cl_cMaxDecodeBytes) {
        *bytes = cost;
        return wanted;
    }
    // Read whole, then scaled into what room is left beside it.
    const qint64 whole = PictureMeasure::cl_fBytesAt(measure, own);
    const int perPixel = measure.cl_vBytesPerPixel == 8 ? 8 : 4;
    const QSize smaller =
        withinPixels(wanted, std::max<qint64>(1, (BoundedPicture::cl_cMaxDecodeBytes - whole) / perPixel));
    *bytes = PictureMeasure::cl_fBytesAt(measure, smaller);
    return smaller;
}

Verdict checkAt(const QByteArray &bytes, const QByteArray &format, bool everyFrame, const Drawn &drawn,
                int depth);

// A drawing of its own size drawn at the size asked, larger than its own too
// (it draws as sharp), never held larger than the bound.
QSize drawingSizeAt(const QSize &size, const Drawn &drawn)
{
    QSize at = size;
    if (drawn.cl_vSize.isValid())
        at = drawn.cl_vAspect == Qt::IgnoreAspectRatio ? drawn.cl_vSize
                                                       : size.scaled(drawn.cl_vSize, Qt::KeepAspectRatio);
    return withinPixels(at.expandedTo(QSize(1, 1)), BoundedPicture::cl_cMaxHeldPixels);
}

// A drawing: what it names and holds and the work it takes (DrawingCheck),
// then its own size as the renderer draws it.
Verdict checkDrawingAt(const QByteArray &bytes, const Drawn &drawn, int depth)
{
    if (depth > kMaxDepth)
        return refused(Refusal::Unknown, BoundedPicture::tr("içindeki bir resim okunamadı"));
    // The renderer inflates a compressed drawing itself, without a bound.
    if (bytes.startsWith("\x1f\x8b"))
        return refused(
            Refusal::Compressed,
            BoundedPicture::tr("sıkıştırılmış bir çizim; program yalnız sıkıştırılmamış SVG okur"));
    if (bytes.size() > BoundedPicture::cl_cMaxDrawingBytes)
        return refused(Refusal::TooLarge,
                       BoundedPicture::tr("çok büyük: %1 MB, bir çizim en çok %2 MB olur")
                           .arg(QString::number(double(bytes.size()) / (1024 * 1024), 'f', 1))
                           .arg(BoundedPicture::cl_cMaxDrawingBytes / (1024 * 1024)));
    // The pictures it holds are decoded whole by the renderer.
    const DrawingCheck::Result read = DrawingCheck::cl_fRead(bytes, [depth](const QByteArray &inside) {
        return checkAt(inside, QByteArray(), false, Drawn(), -(depth + 1));
    });
    if (read.cl_vRefusal != Refusal::None)
        return refused(read.cl_vRefusal, read.cl_vReason);

    Verdict verdict;
    // Its reading is bounded now, and an unsized drawing is measured by
    // walking it: the renderer may read it here. It draws it elsewhere.
    const QSvgRenderer renderer(bytes);
    if (!renderer.isValid())
        return verdict;
    const QSize size = renderer.defaultSize();
    if (longerThanASide(size))
        return sideTooLong(size);
    if (area(size) > BoundedPicture::cl_cMaxPixels)
        return tooManyPixels(size);
    verdict.cl_vFormat = "svg";
    verdict.cl_vSize = size;
    if (!size.isEmpty())
        verdict.cl_vDecodedSize = drawingSizeAt(size, drawn);
    verdict.cl_vPixels = read.cl_vInsidePixels + area(verdict.cl_vDecodedSize);
    verdict.cl_vWork = read.cl_vWork;
    return verdict;
}

// `depth` below zero: a picture inside a drawing, -depth levels down, which
// the renderer decodes whole.
Verdict checkAt(const QByteArray &bytes, const QByteArray &format, bool everyFrame, const Drawn &drawn,
                int depth)
{
    const bool inside = depth < 0;
    depth = std::abs(depth);
    const PictureMeasure::Measure measure = PictureMeasure::cl_fMeasure(bytes, format);
    const QByteArray &read = measure.cl_vFormat;
    if (read == "svg" || read == "svgz")
        return checkDrawingAt(bytes, drawn, depth);
    if (read.isEmpty())
        return Verdict();
    if (!measure.cl_vRefusal.isEmpty())
        return refused(Refusal::TooComplex, measure.cl_vRefusal);
    if (!PictureMeasure::cl_fMeasures(read))
        return refused(
            Refusal::Unknown,
            BoundedPicture::tr("program bu biçimdeki resimleri okumuyor: %1").arg(QString::fromLatin1(read)));
    if (!measure.cl_fMeasured()) {
        // Nothing decodes what has not been measured. A picture inside a
        // drawing would be decoded by the renderer all the same.
        if (inside)
            return refused(Refusal::Unknown, BoundedPicture::tr("içindeki bir resim okunamadı"));
        return Verdict();
    }

    // What the picture is, told alike wherever it is drawn.
    const QSize &filled = measure.cl_vFilled;
    if (longerThanASide(filled))
        return sideTooLong(filled);
    if (area(filled) > BoundedPicture::cl_cMaxPixels)
        return tooManyPixels(filled);
    const qint64 least = inside ? PictureMeasure::cl_fBytesAt(measure, measure.cl_vSize)
                                : PictureMeasure::cl_fLeastBytes(measure);
    if (least > BoundedPicture::cl_cMaxDecodeBytes)
        return refused(Refusal::TooLarge,
                       BoundedPicture::tr("çok büyük: %1 × %2 piksel, çözülürken %3 milyon piksellik yer "
                                          "tutar; bir resim çözülürken en çok %4 milyon piksellik yer tutar")
                           .arg(measure.cl_vSize.width())
                           .arg(measure.cl_vSize.height())
                           .arg(BoundedPicture::cl_fMillions((least + 3) / 4),
                                BoundedPicture::cl_fMillions(BoundedPicture::cl_cMaxDecodeBytes / 4)));

    Verdict verdict;
    verdict.cl_vFormat = read;
    verdict.cl_vSize = measure.cl_vSize;
    if (everyFrame && read == "gif" && measure.cl_vFrames > 1) {
        // An animation whose frames are all held at once.
        const qint64 pixels = (measure.cl_vEveryFrameBytes + 3) / 4;
        if (measure.cl_vEveryFrameBytes > kMaxHeldBytes)
            return refused(
                Refusal::TooLarge,
                BoundedPicture::tr("çok büyük: %1 karesiyle %2 milyon piksel, bir hareketli resmin "
                                   "kareleri birlikte en çok %3 milyon piksel olur")
                    .arg(measure.cl_vFrames)
                    .arg(BoundedPicture::cl_fMillions(pixels),
                         BoundedPicture::cl_fMillions(BoundedPicture::cl_cMaxHeldPixels)));
        verdict.cl_vDecodedSize = measure.cl_vSize;
        verdict.cl_vPixels = pixels;
        return verdict;
    }
    if (inside) {
        verdict.cl_vDecodedSize = measure.cl_vSize;
        verdict.cl_vPixels = (least + 3) / 4;
        return verdict;
    }
    qint64 decoding = 0;
    verdict.cl_vDecodedSize = decodedSize(measure, drawn, &decoding);
    verdict.cl_vPixels = (decoding + 3) / 4;
    return verdict;
}

// The drawing the verdict passed, drawn at its decoded size, the size it is
// shown at: here where it is the program's own, else by the drawing child.
// Drawn larger and scaled down it would not be the same drawing (a line
// that keeps its width whatever the scale, text hinted to its size), and
// what it costs grows with the size, so it is drawn at that size only.
QImage drawDrawing(const QByteArray &bytes, const Verdict &verdict, const Drawn &drawn, QString *reason)
{
    const QSize size = verdict.cl_vDecodedSize;
    if (!drawn.cl_vProgramsOwn)
        return DrawingChild::cl_fDraw(bytes, size, reason);
    // Drawn as Qt's SVG picture reader draws it: on a transparent picture
    // of its size.
    QSvgRenderer renderer(bytes);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (!renderer.isValid() || image.isNull())
        return QImage();
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return image;
}

std::atomic<int> gWindowThreadWork{0};

// A picture from outside decoded or drawn on the application's own thread,
// where the window answers the user: counted, so that a test can tell none
// was.
void countWhereDecoded(bool programsOwn)
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (!programsOwn && application && QThread::currentThread() == application->thread())
        ++gWindowThreadWork;
}

} // namespace

int BoundedPicture::cl_fWindowThreadWork()
{
    return gWindowThreadWork.load();
}

QString BoundedPicture::cl_fMillions(qint64 pixels)
{
    return QString::number(double(pixels) / 1e6, 'f', pixels % 1000000 == 0 ? 0 : 1);
}

BoundedPicture::Verdict BoundedPicture::cl_fCheck(const QByteArray &bytes, const QByteArray &format,
                                                  bool everyFrame, const Drawn &drawn)
{
    return checkAt(bytes, format, everyFrame, drawn, 0);
}

BoundedPicture::Verdict BoundedPicture::cl_fCheckDrawing(const QByteArray &bytes, const Drawn &drawn)
{
    return checkDrawingAt(bytes, drawn, 0);
}

QImage BoundedPicture::cl_fDecodeDrawing(const QByteArray &bytes, QString *reason, const Drawn &drawn)
{
    countWhereDecoded(drawn.cl_vProgramsOwn);
    const Verdict verdict = cl_fCheckDrawing(bytes, drawn);
    if (reason)
        *reason = verdict.cl_vReason;
    if (verdict.cl_fRefused() || verdict.cl_vFormat.isEmpty() || verdict.cl_vDecodedSize.isEmpty())
        return QImage();
    return drawDrawing(bytes, verdict, drawn, reason);
}

QImage BoundedPicture::cl_fDecode(const QByteArray &bytes, const QByteArray &format, QString *reason,
                                  const Drawn &drawn)
{
    // The program's own drawing (the bytes of the copy it ships, as the
    // caller found) is read once and drawn here: the checks that bound a
    // drawing from outside tell nothing of it, and each command picture
    // shown at the opening of a project would otherwise be read three times.
    // One of a size beyond the bounds goes the common way, to its refusal.
    if (drawn.cl_vProgramsOwn && format == "svg" && !bytes.startsWith("\x1f\x8b")) {
        QSvgRenderer renderer(bytes);
        const QSize size = renderer.isValid() ? renderer.defaultSize() : QSize();
        if (!size.isEmpty() && !longerThanASide(size) && area(size) <= cl_cMaxPixels) {
            if (reason)
                reason->clear();
            QImage image(drawingSizeAt(size, drawn), QImage::Format_ARGB32_Premultiplied);
            if (image.isNull())
                return QImage();
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
            return image;
        }
    }
    countWhereDecoded(drawn.cl_vProgramsOwn);
    const Verdict verdict = cl_fCheck(bytes, format, false, drawn);
    if (reason)
        *reason = verdict.cl_vReason;
    if (verdict.cl_fRefused() || verdict.cl_vFormat.isEmpty() || verdict.cl_vDecodedSize.isEmpty())
        return QImage();
    if (verdict.cl_vFormat == "svg")
        return drawDrawing(bytes, verdict, drawn, reason);
    return cl_fDecodeBitmap(bytes, verdict);
}

QImage BoundedPicture::cl_fDecodeBitmap(const QByteArray &bytes, const Verdict &verdict)
{
    if (verdict.cl_fRefused() || verdict.cl_vFormat.isEmpty() || verdict.cl_vFormat == "svg" ||
        verdict.cl_vDecodedSize.isEmpty())
        return QImage();
    const QSize size = verdict.cl_vDecodedSize;
    // Read by the reader it was measured for, whatever else Qt would guess.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, verdict.cl_vFormat);
    reader.setAutoDetectImageFormat(false);
    if (size != verdict.cl_vSize)
        reader.setScaledSize(size);
    return reader.read();
}

} // namespace lumera
