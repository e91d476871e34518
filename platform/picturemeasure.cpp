#include "platform/picturemeasure.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtMath>

#include <algorithm>
#include <limits>

namespace lumera {

namespace {

using Measure = PictureMeasure::Measure;

// The PNG reader stops inflating one text at this many bytes, and deflate
// makes at most this many bytes of one.
constexpr qint64 kPngTextStop = 8000000;
constexpr qint64 kDeflateMostRatio = 1032;

quint8 byteAt(const QByteArray &bytes, qint64 at)
{
    return at >= 0 && at < bytes.size() ? quint8(bytes.at(int(at))) : 0;
}

quint32 bigEndian32(const QByteArray &bytes, qint64 at)
{
    return quint32(byteAt(bytes, at)) << 24 | quint32(byteAt(bytes, at + 1)) << 16 |
           quint32(byteAt(bytes, at + 2)) << 8 | byteAt(bytes, at + 3);
}

quint16 bigEndian16(const QByteArray &bytes, qint64 at)
{
    return quint16(byteAt(bytes, at) << 8 | byteAt(bytes, at + 1));
}

quint16 littleEndian16(const QByteArray &bytes, qint64 at)
{
    return quint16(byteAt(bytes, at) | byteAt(bytes, at + 1) << 8);
}

quint32 littleEndian32(const QByteArray &bytes, qint64 at)
{
    return quint32(littleEndian16(bytes, at)) | quint32(littleEndian16(bytes, at + 2)) << 16;
}

qint64 pixelCount(const QSize &size)
{
    return size.isEmpty() ? 0 : qint64(size.width()) * size.height();
}

// A side as a picture's size holds it; a side beyond what an int holds is
// kept at the most it can hold, which no bound lets through.
int side(qint64 length)
{
    return int(std::min<qint64>(length, std::numeric_limits<int>::max()));
}

qint64 ceilDiv(qint64 value, qint64 by)
{
    return (value + by - 1) / by;
}

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// What the PNG reader inflates a compressed text to, at worst.
qint64 inflatedText(qint64 compressed)
{
    return std::min(kPngTextStop, std::max<qint64>(0, compressed) * kDeflateMostRatio);
}

// Where a PNG chunk's keyword ends: after its zero byte, at most 80 bytes
// from `from`; `end` where there is none.
qint64 afterZero(const QByteArray &bytes, qint64 from, qint64 end)
{
    for (qint64 at = from; at < end && at < from + 80; ++at)
        if (byteAt(bytes, at) == 0)
            return at + 1;
    return end;
}

// A PNG: its head, and every text the PNG reader keeps (those after the
// picture too, which it reads at the end).
Measure measurePng(const QByteArray &bytes)
{
    Measure measure;
    measure.cl_vFormat = "png";
    if (!bytes.startsWith(kPngSignature) || bigEndian32(bytes, 8) != 13 || bytes.mid(12, 4) != "IHDR" ||
        bytes.size() < 8 + 12 + 13)
        return measure;
    const QSize size(side(bigEndian32(bytes, 16)), side(bigEndian32(bytes, 20)));
    const int depth = byteAt(bytes, 24);
    const int colourType = byteAt(bytes, 25);
    const bool interlaced = byteAt(bytes, 28) != 0;
    const bool grey = colourType == 0 || colourType == 3;
    // As Qt's PNG reader decodes it: grey and palette pictures in a byte a
    // pixel (two at sixteen bits), colour in four (eight at sixteen bits a
    // channel).
    measure.cl_vBytesPerPixel = grey ? (depth == 16 ? 2 : 1) : (depth == 16 ? 8 : 4);
    // A picture of eight-bit colour, its rows one after another, is scaled
    // row by row as it is read: only the scaled picture is held. Any other
    // is read whole, then scaled.
    measure.cl_vScaledWhileRead = !grey && depth == 8 && !interlaced;
    qint64 texts = 0;
    for (qint64 at = 8; at + 12 <= bytes.size();) {
        const qint64 length = bigEndian32(bytes, at);
        if (length > bytes.size() - at - 12)
            break;
        const QLatin1String type(bytes.constData() + at + 4, 4);
        const qint64 data = at + 8;
        const auto afterKeyword = [&] { return afterZero(bytes, data, data + length); };
        if (type == QLatin1String("tEXt")) {
            texts += length;
        } else if (type == QLatin1String("zTXt") || type == QLatin1String("iCCP")) {
            // The compression method's byte, then the compressed text.
            texts += inflatedText(data + length - afterKeyword() - 1);
        } else if (type == QLatin1String("iTXt")) {
            const qint64 flag = afterKeyword();
            if (byteAt(bytes, flag) == 1)
                texts += inflatedText(data + length - flag - 2);
            else
                texts += length;
        } else if (type == QLatin1String("IEND")) {
            break;
        }
        at += 12 + length;
    }
    if (texts > PictureMeasure::cl_cMaxTextBytes) {
        measure.cl_vRefusal =
            PictureMeasure::tr("yazıları açılınca %1 MB tutabilir, bir resmin yazıları en çok %2 MB olur")
                .arg(ceilDiv(texts, 1024 * 1024))
                .arg(PictureMeasure::cl_cMaxTextBytes / (1024 * 1024));
        return measure;
    }
    measure.cl_vSize = size;
    measure.cl_vFilled = size;
    return measure;
}

bool isFrameHead(quint8 marker)
{
    // SOF0..SOF15 but the Huffman tables (C4), the reserved C8 and the
    // arithmetic conditioning (CC).
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// A JPEG: its frame, its scans and the markers its decoder keeps, walked as
// libjpeg walks them up to the end of the picture.
Measure measureJpeg(const QByteArray &bytes)
{
    Measure measure;
    measure.cl_vFormat = "jpeg";
    if (!bytes.startsWith("\xff\xd8"))
        return measure;
    const qint64 end = bytes.size();
    int kept = 0;
    int scans = 0;
    bool frame = false;
    bool progressive = false;
    QSize size;
    struct Component
    {
        int across = 1;
        int down = 1;
    };
    QVector<Component> components;
    for (qint64 at = 2; at < end;) {
        if (byteAt(bytes, at) != 0xff) {
            ++at; // what lies between markers is passed over, as the decoder does
            continue;
        }
        while (at < end && byteAt(bytes, at) == 0xff)
            ++at;
        if (at >= end)
            break;
        const quint8 marker = byteAt(bytes, at++);
        if (marker == 0xd9)
            break;
        if (marker == 0x00 || marker == 0x01 || marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7))
            continue;
        const qint64 length = bigEndian16(bytes, at);
        if (length < 2 || at + 2 > end)
            break;
        const qint64 next = std::min(end, at + length);
        if (isFrameHead(marker) && !frame && next - at >= 8) {
            frame = true;
            progressive = marker == 0xc2 || marker == 0xca || marker == 0xc6 || marker == 0xce;
            size = QSize(bigEndian16(bytes, at + 5), bigEndian16(bytes, at + 3));
            const int count = byteAt(bytes, at + 7);
            for (int i = 0; i < count && at + 8 + 3 * i + 3 <= next; ++i) {
                const quint8 factors = byteAt(bytes, at + 8 + 3 * i + 1);
                components.append({std::max(1, factors >> 4), std::max(1, factors & 0x0f)});
            }
        } else if ((marker >= 0xe0 && marker <= 0xef) || marker == 0xfe) {
            ++kept;
        }
        at = next;
        if (marker == 0xda) {
            ++scans;
            // The scan's coded data runs to the next marker: a zero byte
            // after 0xff is data, 0xd0..0xd7 a restart within it.
            while (at + 1 < end) {
                if (byteAt(bytes, at) == 0xff) {
                    const quint8 after = byteAt(bytes, at + 1);
                    if (after != 0x00 && !(after >= 0xd0 && after <= 0xd7) && after != 0xff)
                        break;
                    at += after == 0xff ? 1 : 2;
                } else {
                    ++at;
                }
            }
            if (at + 1 >= end)
                break;
        }
        if (kept > PictureMeasure::cl_cMaxKeptMarkers || scans > PictureMeasure::cl_cMaxScans)
            break;
    }
    if (kept > PictureMeasure::cl_cMaxKeptMarkers) {
        measure.cl_vRefusal = PictureMeasure::tr("çok fazla işaret taşıyor, bir JPEG en çok %1 işaret taşır")
                                  .arg(PictureMeasure::cl_cMaxKeptMarkers);
        return measure;
    }
    if (scans > PictureMeasure::cl_cMaxScans) {
        measure.cl_vRefusal =
            PictureMeasure::tr("çok fazla taraması var, bir JPEG en çok %1 taramayla okunur")
                .arg(PictureMeasure::cl_cMaxScans);
        return measure;
    }
    if (!frame || size.isEmpty() || components.isEmpty())
        return measure;
    measure.cl_vSize = size;
    measure.cl_vFilled = size;
    measure.cl_vBytesPerPixel = components.size() == 1 ? 1 : 4;
    measure.cl_vScaledByEighths = true;
    if (progressive || scans > 1) {
        // The decoder keeps every coefficient of every block until the last
        // scan: 64 of two bytes, in rows of whole units.
        int mostAcross = 1;
        int mostDown = 1;
        for (const Component &component : qAsConst(components)) {
            mostAcross = std::max(mostAcross, component.across);
            mostDown = std::max(mostDown, component.down);
        }
        for (const Component &component : qAsConst(components)) {
            const qint64 across =
                ceilDiv(ceilDiv(qint64(size.width()) * component.across, mostAcross * 8), component.across) *
                component.across;
            const qint64 down =
                ceilDiv(ceilDiv(qint64(size.height()) * component.down, mostDown * 8), component.down) *
                component.down;
            measure.cl_vExtraBytes += across * down * 128;
        }
    }
    return measure;
}

// Skips the sub-blocks of a GIF's block from `at`, to after its end.
qint64 afterSubBlocks(const QByteArray &bytes, qint64 at)
{
    while (at < bytes.size()) {
        const int length = byteAt(bytes, at++);
        if (length == 0)
            break;
        at += length;
    }
    return at;
}

// A GIF: every frame is decoded onto a canvas of the logical screen's size,
// or of its frames' where the screen says none; the larger is counted.
Measure measureGif(const QByteArray &bytes)
{
    Measure measure;
    measure.cl_vFormat = "gif";
    if (!bytes.startsWith("GIF8") || bytes.size() < 13)
        return measure;
    const int screenWidth = littleEndian16(bytes, 6);
    const int screenHeight = littleEndian16(bytes, 8);
    const quint8 flags = byteAt(bytes, 10);
    qint64 at = 13;
    if (flags & 0x80)
        at += 3 << ((flags & 7) + 1);
    int frames = 0;
    QSize first;
    int width = screenWidth;
    int height = screenHeight;
    while (at < bytes.size()) {
        const quint8 block = byteAt(bytes, at++);
        if (block == 0x2c) {
            if (at + 9 > bytes.size())
                break;
            const int right = littleEndian16(bytes, at) + littleEndian16(bytes, at + 4);
            const int bottom = littleEndian16(bytes, at + 2) + littleEndian16(bytes, at + 6);
            const quint8 frameFlags = byteAt(bytes, at + 8);
            at += 9;
            if (frameFlags & 0x80)
                at += 3 << ((frameFlags & 7) + 1);
            at = afterSubBlocks(bytes, at + 1); // after the code size
            if (frames++ == 0)
                first = QSize(right, bottom);
            width = std::max(width, right);
            height = std::max(height, bottom);
        } else if (block == 0x21) {
            at = afterSubBlocks(bytes, at + 1); // after the label
        } else {
            break; // the trailer, or what no reader reads on from
        }
    }
    if (frames == 0)
        return measure;
    measure.cl_vSize = screenWidth > 0 && screenHeight > 0 ? QSize(screenWidth, screenHeight) : first;
    measure.cl_vFilled = QSize(width, height);
    measure.cl_vFrames = frames;
    measure.cl_vEveryFrameBytes = frames * pixelCount(measure.cl_vFilled) * 4;
    return measure;
}

// An icon file: each image is a bitmap of its directory's size or a PNG of
// its own; a read decodes the first, and each is measured.
Measure measureIcon(const QByteArray &bytes, const QByteArray &format)
{
    Measure measure;
    measure.cl_vFormat = format;
    const int count = littleEndian16(bytes, 4);
    if (bytes.size() < 6 || count == 0)
        return measure;
    if (count > PictureMeasure::cl_cMaxIcons) {
        measure.cl_vRefusal = PictureMeasure::tr("%1 resim tutuyor, bir simge dosyası en çok %2 resim tutar")
                                  .arg(count)
                                  .arg(PictureMeasure::cl_cMaxIcons);
        return measure;
    }
    qint64 largest = -1;
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= bytes.size(); ++i) {
        const qint64 entry = 6 + 16 * i;
        QSize size(byteAt(bytes, entry) ? byteAt(bytes, entry) : 256,
                   byteAt(bytes, entry + 1) ? byteAt(bytes, entry + 1) : 256);
        int bytesPerPixel = 4;
        const qint64 length = littleEndian32(bytes, entry + 8);
        const qint64 offset = littleEndian32(bytes, entry + 12);
        if (offset < bytes.size() && bytes.mid(int(offset), kPngSignature.size()) == kPngSignature) {
            const Measure inside =
                measurePng(bytes.mid(int(offset), int(std::min<qint64>(length, bytes.size() - offset))));
            if (!inside.cl_vRefusal.isEmpty()) {
                measure.cl_vRefusal = inside.cl_vRefusal;
                return measure;
            }
            size = inside.cl_vSize.isValid() ? inside.cl_vSize : QSize(0, 0);
            bytesPerPixel = inside.cl_vBytesPerPixel;
        }
        if (i == 0)
            measure.cl_vSize = size;
        const qint64 bytesOfImage = pixelCount(size) * bytesPerPixel;
        measure.cl_vEveryFrameBytes += bytesOfImage;
        if (bytesOfImage > largest) {
            largest = bytesOfImage;
            measure.cl_vFilled = size;
            measure.cl_vBytesPerPixel = bytesPerPixel;
        }
        ++measure.cl_vFrames;
    }
    if (measure.cl_vFrames == 0)
        measure.cl_vSize = QSize();
    return measure;
}

// A format whose head tells what it decodes to, read by Qt's reader of it.
Measure measureByHead(const QByteArray &bytes, const QByteArray &format)
{
    Measure measure;
    measure.cl_vFormat = format;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid())
        return measure;
    measure.cl_vSize = size;
    measure.cl_vFilled = size;
    const QImage::Format decoded = reader.imageFormat();
    if (decoded != QImage::Format_Invalid)
        measure.cl_vBytesPerPixel = std::max(1, QImage::toPixelFormat(decoded).bitsPerPixel() / 8);
    return measure;
}

// The format of the bytes: the hint's when its reader takes them, else as
// their content says. Qt's reader told a format in advance reports that
// format even where it decodes the bytes as another; the content decides.
QByteArray formatOf(const QByteArray &bytes, const QByteArray &hint)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!hint.isEmpty()) {
        QImageReader byHint(&buffer, hint);
        byHint.setAutoDetectImageFormat(false);
        if (byHint.canRead())
            return byHint.format();
        buffer.seek(0);
    }
    QImageReader byContent(&buffer);
    return byContent.canRead() ? byContent.format() : QByteArray();
}

} // namespace

bool PictureMeasure::cl_fMeasures(const QByteArray &format)
{
    static const QList<QByteArray> measured = {"png", "jpeg", "jpg", "gif", "ico", "cur",
                                               "bmp", "pbm",  "pgm", "ppm", "xbm", "xpm"};
    return measured.contains(format);
}

PictureMeasure::Measure PictureMeasure::cl_fMeasure(const QByteArray &bytes, const QByteArray &hint)
{
    const QByteArray format = formatOf(bytes, hint.toLower());
    if (format == "png")
        return measurePng(bytes);
    if (format == "jpeg" || format == "jpg") {
        Measure measure = measureJpeg(bytes);
        measure.cl_vFormat = format;
        return measure;
    }
    if (format == "gif")
        return measureGif(bytes);
    if (format == "ico" || format == "cur")
        return measureIcon(bytes, format);
    if (cl_fMeasures(format))
        return measureByHead(bytes, format);
    // A drawing is measured by its own reader; another format not at all.
    Measure measure;
    measure.cl_vFormat = format;
    return measure;
}

qint64 PictureMeasure::cl_fBytesAt(const Measure &measure, const QSize &target, QSize *filled)
{
    const int native = measure.cl_vBytesPerPixel;
    // What the program holds a picture as: four bytes a pixel, or eight at
    // sixteen bits a channel. A picture decoded in fewer is converted once
    // (to be scaled, or to be shown), beside the decoded one.
    const qint64 converted = native < 4 ? 4 : 0;
    const bool scaled = target.isValid() && !target.isEmpty() && target != measure.cl_vSize;
    if (scaled && measure.cl_vScaledWhileRead) {
        if (filled)
            *filled = target;
        // The scaled picture, and a few rows of the whole one at a time.
        return pixelCount(target) * 4 + qint64(measure.cl_vSize.width()) * 8 * 4;
    }
    QSize decoded = measure.cl_vFilled;
    if (scaled && measure.cl_vScaledByEighths) {
        // As Qt's JPEG reader asks libjpeg: the nearest eighth at or above
        // the size asked, then scaled to it.
        const double factor = qMin(double(measure.cl_vSize.width()) / target.width(),
                                   double(measure.cl_vSize.height()) / target.height());
        const int eighths = qBound(1, qCeil(8 / factor), 8);
        decoded = cl_fEighth(measure, eighths);
    }
    if (filled)
        *filled = decoded;
    qint64 bytes = pixelCount(decoded) * (native + converted) + measure.cl_vExtraBytes;
    if (scaled && target != decoded)
        bytes += pixelCount(target) * (native == 8 ? 8 : 4);
    return bytes;
}

QSize PictureMeasure::cl_fEighth(const Measure &measure, int eighths)
{
    return QSize(side(ceilDiv(qint64(measure.cl_vSize.width()) * eighths, 8)),
                 side(ceilDiv(qint64(measure.cl_vSize.height()) * eighths, 8)));
}

qint64 PictureMeasure::cl_fLeastBytes(const Measure &measure)
{
    if (measure.cl_vScaledByEighths)
        return cl_fBytesAt(measure, cl_fEighth(measure, 1));
    if (measure.cl_vScaledWhileRead)
        return cl_fBytesAt(measure, QSize(1, 1));
    // Read whole; held whole where it is drawn at its own size, and the
    // scaled copy of a picture drawn smaller is far smaller than it.
    return cl_fBytesAt(measure, measure.cl_vSize);
}

} // namespace lumera
