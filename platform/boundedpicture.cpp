#include "platform/boundedpicture.h"

#include "platform/drawingcheck.h"
#include "platform/picturemeasure.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace lumera {

namespace {

// Drawings inside drawings, as deep as a real one would go; each level is
// smaller than the one holding it in any case.
constexpr int kMaxDepth = 8;
constexpr qint64 kMaxBytes = BoundedPicture::cl_cMaxPixels * 4;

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

// The size a picture of its own size `own` is decoded at when drawn as
// `drawn`: scaled down to what is drawn, never up.
QSize decodedSize(const QSize &own, const Drawn &drawn)
{
    const QSize &at = drawn.cl_vSize;
    if (!at.isValid() || own.isEmpty() || (own.width() <= at.width() && own.height() <= at.height()))
        return own;
    if (drawn.cl_vAspect == Qt::IgnoreAspectRatio)
        return own.boundedTo(at).expandedTo(QSize(1, 1));
    return own.scaled(at, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

Verdict checkAt(const QByteArray &bytes, const QByteArray &format, bool everyFrame, const Drawn &drawn,
                int depth);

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
    const DrawingCheck::Result read = DrawingCheck::cl_fRead(bytes, [depth](const QByteArray &inside) {
        return checkAt(inside, QByteArray(), false, Drawn(), depth + 1);
    });
    if (read.cl_vRefusal != Refusal::None)
        return refused(read.cl_vRefusal, read.cl_vReason);

    Verdict verdict;
    // Its work is bounded now: an unsized drawing is measured by drawing it.
    const QSvgRenderer renderer(bytes);
    if (!renderer.isValid())
        return verdict;
    const QSize size = renderer.defaultSize();
    if (longerThanASide(size))
        return sideTooLong(size);
    const qint64 own = area(size);
    if (own > BoundedPicture::cl_cMaxPixels)
        return tooManyPixels(size);
    const qint64 inside = read.cl_vInsidePixels + own;
    if (inside > BoundedPicture::cl_cMaxPixels)
        return refused(
            Refusal::TooLarge,
            BoundedPicture::tr("çok büyük: içindeki resimlerle %1 milyon piksel, bir resim en çok %2 "
                               "milyon piksel olur")
                .arg(BoundedPicture::cl_fMillions(inside),
                     BoundedPicture::cl_fMillions(BoundedPicture::cl_cMaxPixels)));
    verdict.cl_vFormat = "svg";
    verdict.cl_vSize = size;
    // A drawing is drawn at the size asked; beyond its own size it is
    // refused all the same, as it says it is that large.
    verdict.cl_vDecodedSize = drawn.cl_vWithinTheBound ? size : decodedSize(size, drawn);
    verdict.cl_vPixels = read.cl_vInsidePixels + area(verdict.cl_vDecodedSize);
    verdict.cl_vWork = read.cl_vWork;
    return verdict;
}

Verdict checkAt(const QByteArray &bytes, const QByteArray &format, bool everyFrame, const Drawn &drawn,
                int depth)
{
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
        if (depth > 0)
            return refused(Refusal::Unknown, BoundedPicture::tr("içindeki bir resim okunamadı"));
        return Verdict();
    }

    const bool allFrames = everyFrame && read == "gif" && measure.cl_vFrames > 1;
    QSize decoded = measure.cl_vSize;
    if (drawn.cl_vWithinTheBound) {
        const QSize fits = PictureMeasure::cl_fLargestWithin(measure, kMaxBytes);
        if (fits.isValid())
            decoded = fits;
    } else {
        decoded = decodedSize(measure.cl_vSize, drawn);
    }
    QSize filled;
    qint64 bytesDecoded = PictureMeasure::cl_fBytesAt(measure, decoded, &filled);
    if (allFrames) {
        decoded = measure.cl_vSize;
        filled = measure.cl_vFilled;
        bytesDecoded = measure.cl_vEveryFrameBytes;
    }
    if (longerThanASide(filled))
        return sideTooLong(filled);
    const qint64 pixels = (bytesDecoded + 3) / 4;
    if (bytesDecoded > kMaxBytes) {
        if (allFrames)
            return refused(
                Refusal::TooLarge,
                BoundedPicture::tr("çok büyük: %1 karesiyle %2 milyon piksel, bir resim en çok %3 milyon "
                                   "piksel olur")
                    .arg(measure.cl_vFrames)
                    .arg(BoundedPicture::cl_fMillions(pixels),
                         BoundedPicture::cl_fMillions(BoundedPicture::cl_cMaxPixels)));
        // The picture the decoder fills is too large by itself: told as such.
        if (measure.cl_vBytesPerPixel == 4 && area(filled) > BoundedPicture::cl_cMaxPixels)
            return tooManyPixels(filled);
        return refused(Refusal::TooLarge,
                       BoundedPicture::tr("çok büyük: %1 × %2 piksel, çözülürken %3 milyon piksellik yer "
                                          "tutar; bir resim en çok %4 milyon piksel olur")
                           .arg(measure.cl_vSize.width())
                           .arg(measure.cl_vSize.height())
                           .arg(BoundedPicture::cl_fMillions(pixels),
                                BoundedPicture::cl_fMillions(BoundedPicture::cl_cMaxPixels)));
    }
    Verdict verdict;
    verdict.cl_vFormat = read;
    verdict.cl_vSize = measure.cl_vSize;
    verdict.cl_vDecodedSize = decoded;
    verdict.cl_vPixels = pixels;
    return verdict;
}

} // namespace

QString BoundedPicture::cl_fMillions(qint64 pixels)
{
    return QString::number(double(pixels) / 1e6, 'f', pixels % 1000000 == 0 ? 0 : 1);
}

BoundedPicture::Verdict BoundedPicture::cl_fCheck(const QByteArray &bytes, const QByteArray &format,
                                                  bool everyFrame, const Drawn &drawn)
{
    return checkAt(bytes, format, everyFrame, drawn, 0);
}

BoundedPicture::Verdict BoundedPicture::cl_fCheckDrawing(const QByteArray &bytes)
{
    return checkDrawingAt(bytes, Drawn(), 0);
}

QImage BoundedPicture::cl_fDecode(const QByteArray &bytes, const QByteArray &format, QString *reason,
                                  const Drawn &drawn)
{
    const Verdict verdict = cl_fCheck(bytes, format, false, drawn);
    if (reason)
        *reason = verdict.cl_vReason;
    if (verdict.cl_fRefused() || verdict.cl_vFormat.isEmpty() || verdict.cl_vDecodedSize.isEmpty())
        return QImage();
    const QSize size = verdict.cl_vDecodedSize;
    if (verdict.cl_vFormat == "svg") {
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
