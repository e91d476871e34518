/*
 * Builds pictures that are small on disk but costly to open, or that refer to things outside
 * themselves, and pairs each kind with a Turkish message telling what is wrong with it. The
 * builders stack: bits make a zlib stream, streams go into PNG chunks, and whole pictures go into
 * icons or, as base64, into drawings. Laying a kind writes its files and returns the message, or
 * an empty string when a file could not be written. The names and lists of the kinds at the end
 * must change together with it.
 */
#include "tests/support/hostilepictures.h"

#include "tests/support/hostilefiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>

namespace lumera::test {

namespace {

// A square of this side has 400 million pixels, four times the bound that tooLarge names.
constexpr int kLargeSide = 20000;
// The canvas of a GIF of 43 bytes: 1 GB decoded where only its frame is measured.
constexpr int kHugeCanvas = 16000;
// 105 million pixels: beyond a picture's 100 million, yet decoded by Qt at
// once (420 MB) where nothing measures it first.
constexpr int kAboveTheBoundWide = 10500;
constexpr int kAboveTheBoundHigh = 10000;

// Bits of a deflate stream: fields from the least significant bit up,
// Huffman codes from their most significant bit.
class BitWriter
{
public:
    // Fewer than 8 bits stay held between calls, so a count of up to 32 fits the 64-bit store. The
    // value must have no bits set above its count, since they would mix into the next field.
    void bits(quint32 value, int count)
    {
        cl_vHeld |= quint64(value) << cl_vCount;
        cl_vCount += count;
        while (cl_vCount >= 8) {
            cl_vBytes.append(char(cl_vHeld & 0xff));
            cl_vHeld >>= 8;
            cl_vCount -= 8;
        }
    }
    // Turns the code round so that bits() sends its top bit first. Code 2 of length 2, binary 10,
    // becomes 1, and the stream gets a 1 and then a 0.
    void code(quint32 code, int length)
    {
        quint32 reversed = 0;
        for (int i = 0; i < length; ++i)
            reversed = (reversed << 1) | ((code >> i) & 1);
        bits(reversed, length);
    }
    QByteArray finish()
    {
        // The bits still missing from the last byte stay zero.
        if (cl_vCount > 0)
            cl_vBytes.append(char(cl_vHeld & 0xff));
        cl_vHeld = 0;
        cl_vCount = 0;
        return cl_vBytes;
    }

private:
    QByteArray cl_vBytes;
    quint64 cl_vHeld = 0;
    int cl_vCount = 0;
};

// A zlib stream of `count` zero bytes: one literal, then copies of 258 bytes
// at distance 1, two bits each, in one block of its own Huffman codes (the
// copy 1 bit, the zero and the end 2 bits, the one distance 1 bit).
QByteArray zeros(qint64 count)
{
    // The count must be at least 1: the first literal is written unconditionally, because a copy
    // at distance 1 needs a byte before it to repeat.
    BitWriter out;
    out.bits(1, 1);  // the last block
    out.bits(2, 2);  // with codes of its own
    // The three counts are stored less their minimum: 286 - 257 = 29, 1 - 1 = 0 and 18 - 4 = 14.
    out.bits(29, 5); // 286 literal and length codes
    out.bits(0, 5);  // 1 distance code
    out.bits(14, 4); // 18 code length codes
    // Their lengths, in the order deflate gives them: 18 gets 1 bit, 2 and 1 get 2.
    const int order[18] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1};
    // Lengths of 1, 2 and 2 bits fill the code space exactly (1/2 + 1/4 + 1/4); the other symbols
    // get length 0 and so no code.
    for (int symbol : order)
        out.bits(symbol == 18 ? 1 : symbol == 1 || symbol == 2 ? 2 : 0, 3);
    // The code lengths (18: 0b0, 1: 0b10, 2: 0b11): the zero literal 2, then
    // 255 unused, the end 2, 28 unused, the copy of 258 1, the distance 1.
    out.code(3, 2);
    // Symbol 18 stands for 11 to 138 unused lengths and keeps the number less 11 in 7 bits, so 255
    // of them take two runs, 138 + 117. In all 1 + 255 + 1 + 28 + 1 + 1 = 287 lengths are given,
    // matching the 286 and 1 announced above.
    out.code(0, 1);
    out.bits(138 - 11, 7);
    out.code(0, 1);
    out.bits(117 - 11, 7);
    out.code(3, 2);
    out.code(0, 1);
    out.bits(28 - 11, 7);
    out.code(2, 2);
    out.code(2, 2);
    // The data (zero: 0b10, end: 0b11, copy: 0b0, distance: 0b0).
    out.code(2, 2);
    // For a count of 600, 599 bytes are left after the literal: two copies give 516 and 83 more
    // literals the rest.
    qint64 left = count - 1;
    for (; left >= 258; left -= 258) {
        out.code(0, 1);
        out.code(0, 1);
    }
    for (; left > 0; --left)
        out.code(2, 2);
    out.code(3, 2);
    QByteArray stream("\x78\x01", 2);
    stream += out.finish();
    // The checksum of zeros: the sum stays 1, the sum of sums counts them.
    const quint32 adler = quint32(count % 65521) << 16 | 1;
    // For 600 zeros the checksum is 0x02580001. It is stored with the most significant byte first,
    // unlike the fields of the deflate data.
    char tail[4];
    qToBigEndian(adler, tail);
    return stream + QByteArray(tail, 4);
}

quint32 crc32(const QByteArray &bytes)
{
    static quint32 table[256] = {};
    // Entry 0 is zero even in a finished table, so entry 1 tells whether the table has been built.
    if (!table[1]) {
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
    }
    quint32 c = 0xffffffffu;
    for (const char byte : bytes)
        c = table[(c ^ quint8(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// The length counts the data alone, while the checksum covers the type and the data. The type must
// be four letters long. An IHDR with its 13 bytes takes 4 + 4 + 13 + 4 = 25 bytes, which the
// insertion of texts into a PNG further down relies on.
QByteArray chunk(const char *type, const QByteArray &data)
{
    char number[4];
    qToBigEndian(quint32(data.size()), number);
    const QByteArray body = QByteArray(type, 4) + data;
    QByteArray out = QByteArray(number, 4) + body;
    qToBigEndian(crc32(body), number);
    return out + QByteArray(number, 4);
}

// The picture goes into the reference without escaping, so it must hold no quote or ampersand. The
// head comes before the root element, where a processing instruction may stand.
QByteArray drawing(const QByteArray &picture, const QByteArray &head = QByteArray())
{
    return head +
           "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"40\" height=\"30\"><rect width=\"40\" height=\"30\" fill=\"#0000ff\"/>"
           "<image x=\"0\" y=\"0\" width=\"20\" height=\"20\" xlink:href=\"" +
           picture + "\"/></svg>";
}

bool write(const QString &path, const QByteArray &bytes)
{
    // A pipe or a link may lie here from an earlier kind: opening the pipe would wait for a
    // reader, and writing through the link would reach its target.
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The text for a drawing that refers to a file or an address outside itself.
QString named(const QString &name)
{
    return QStringLiteral("kendi dışında bir dosyayı ya da adresi anıyor: %1").arg(name);
}

QString tooComplex()
{
    return QStringLiteral("çok karmaşık: kullandığı parçalar açılınca 200000 öğe, nokta ve harften fazlası "
                          "çizilir, bir çizimde en çok 200000 olur");
}

QString tooLarge(int width, int height)
{
    return QStringLiteral("çok büyük: %1 × %2 piksel, bir resim en çok 100 milyon piksel olur")
        .arg(width)
        .arg(height);
}

} // namespace

// All pixels are zero, so 258 bytes of them cost two bits: 20000 x 20000 at 8 bits a channel makes
// 1200020000 bytes of rows, yet a stream of about 1.2 MB. The product is taken in 64 bits because
// at 16 bits a channel it passes 2400000000, more than an int holds. PNG allows only these two
// depths for this colour type.
QByteArray cl_fLargePng(int width, int height, int depth)
{
    // The last three bytes stay zero: the standard compression and filtering, and no interlacing.
    QByteArray header(13, '\0');
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = char(depth); // bits a channel
    header[9] = 2;           // red, green, blue
    // Each row: its filter byte, then its pixels.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", zeros(qint64(height) * (1 + qint64(width) * 3 * depth / 8))) +
           chunk("IEND", QByteArray());
}

// Makes a picture of one flat colour. The first block of each component carries its level and the
// later ones a change of zero, so the data stays short and regular at any size. Width and height
// go into 16-bit fields, so neither may pass 65535.
QByteArray cl_fLargeJpeg(int width, int height, const QColor &colour, JpegScans scans, bool fullColour)
{
    // The colour as JFIF keeps it, and each component's one coefficient: a
    // block of one level v has 8 (v - 128) with a quantizer of 1.
    const double r = colour.red();
    const double g = colour.green();
    const double b = colour.blue();
    // Blue (0, 0, 255) gives the levels 29, 255 and 107; the second comes to 255.5, rounds to 256
    // and is held at 255.
    const int levels[3] = {qBound(0, qRound(0.299 * r + 0.587 * g + 0.114 * b), 255),
                           qBound(0, qRound(-0.168736 * r - 0.331264 * g + 0.5 * b + 128), 255),
                           qBound(0, qRound(0.5 * r - 0.418688 * g - 0.081312 * b + 128), 255)};
    int first[3];
    QList<int> categories = {0};
    for (int c = 0; c < 3; ++c) {
        first[c] = 8 * (levels[c] - 128);
        // The category is the number of bits in the absolute value. For blue the coefficients are
        // -792, 1016 and -168, which need 10, 10 and 8 bits, so the list becomes 0, 10, 8.
        const int category = first[c] == 0 ? 0 : int(std::floor(std::log2(std::abs(first[c])))) + 1;
        if (!categories.contains(category))
            categories.append(category);
    }
    // The length counts its own two bytes but not the marker.
    const auto segment = [](quint8 marker, const QByteArray &body) {
        char head[4] = {char(0xff), char(marker)};
        qToBigEndian(quint16(body.size() + 2), head + 2);
        return QByteArray(head, 4) + body;
    };
    const bool progressive = scans != JpegScans::Baseline;
    QByteArray jpeg("\xff\xd8", 2);
    jpeg += segment(0xdb, QByteArray(1, '\0') + QByteArray(64, '\1'));
    char frame[15] = {8};
    qToBigEndian(quint16(height), frame + 1);
    qToBigEndian(quint16(width), frame + 3);
    frame[5] = 3;
    // Luma sampled twice each way of the colour, or all alike.
    const char components[9] = {1, char(fullColour ? 0x11 : 0x22), 0, 2, 0x11, 0, 3, 0x11, 0};
    memcpy(frame + 6, components, 9);
    jpeg += segment(progressive ? 0xc2 : 0xc0, QByteArray(frame, 15));
    // The coefficients' categories, every code three bits long (000, 001 …,
    // the no-change category first); the rest of a block is one end code, 0.
    QByteArray dc(1 + 16, '\0');
    // After the byte for the table's class and number come 16 counts, one for each code length, so
    // index 3 counts the codes of three bits. At most four categories occur, so the code of all
    // ones, which JPEG reserves, is not reached.
    dc[3] = char(categories.size());
    for (int category : qAsConst(categories))
        dc += char(category);
    jpeg += segment(0xc4, dc);
    QByteArray ac(1 + 16, '\0');
    ac[0] = 0x10;
    ac[1] = 1;
    jpeg += segment(0xc4, ac + QByteArray(1, '\0'));
    // A baseline scan codes every coefficient of a block; a progressive
    // frame's first scan only the first of each (and then no end code).
    jpeg += segment(0xda, progressive ? QByteArray("\x03\x01\x00\x02\x00\x03\x00\x00\x00\x00", 10)
                                      : QByteArray("\x03\x01\x00\x02\x00\x03\x00\x00\x3f\x00", 10));
    // Here the data ends after two bytes, however large a picture the frame announces.
    if (scans == JpegScans::ProgressiveHead)
        return jpeg + QByteArray("\x00\x00\xff\xd9", 4);

    // The coded data, from the most significant bit, a 0 after each 0xff.
    QByteArray data;
    quint32 held = 0;
    int count = 0;
    const auto put = [&](quint32 bits, int length) {
        for (int i = length - 1; i >= 0; --i) {
            held = held << 1 | ((bits >> i) & 1);
            if (++count == 8) {
                // Without the zero after it, a 0xff in the data would be read as the start of a
                // marker.
                data += char(held);
                if (held == 0xff)
                    data += '\0';
                held = 0;
                count = 0;
            }
        }
    };
    const auto block = [&](int change) {
        const int category = change == 0 ? 0 : int(std::floor(std::log2(std::abs(change)))) + 1;
        put(quint32(categories.indexOf(category)), 3);
        // A negative change is sent as change + 2^category - 1, which begins with a 0 bit: -792 in
        // category 10 becomes 231, while 1016 goes as it is.
        if (category > 0)
            put(quint32(change < 0 ? change + (1 << category) - 1 : change), category);
        if (!progressive)
            put(0, 1);
    };
    // With the colour halved each way, a unit covers 16 x 16 pixels and has four luma blocks,
    // otherwise 8 x 8 pixels and one. Partial units count as whole ones: 20 x 10 pixels take 2 x 1
    // units of 16.
    const int unitSide = fullColour ? 8 : 16;
    const int lumaBlocks = fullColour ? 1 : 4;
    const qint64 units = qint64((width + unitSide - 1) / unitSide) * ((height + unitSide - 1) / unitSide);
    data.reserve(int(std::min<qint64>(units * 2, std::numeric_limits<int>::max() / 2)));
    // A block holds the change from the block before it in the same component, so only the first
    // unit carries values. The order of luma blocks first, then the two colour blocks, must match
    // the components in the frame.
    for (qint64 unit = 0; unit < units; ++unit) {
        for (int y = 0; y < lumaBlocks; ++y)
            block(unit == 0 && y == 0 ? first[0] : 0);
        block(unit == 0 ? first[1] : 0);
        block(unit == 0 ? first[2] : 0);
    }
    // The rest of the last byte is filled with ones, as JPEG asks of its padding.
    if (count > 0)
        put(0xff, 8 - count);
    return jpeg + data + QByteArray("\xff\xd9", 2);
}

QByteArray cl_fColouredPng(int width, int height, const QColor &colour, bool palette)
{
    QImage picture;
    // With a palette every pixel is index 0 into a table of one colour; without it each pixel
    // holds the colour itself.
    if (palette) {
        picture = QImage(width, height, QImage::Format_Indexed8);
        picture.setColorTable({colour.rgb()});
        picture.fill(0);
    } else {
        picture = QImage(width, height, QImage::Format_RGB32);
        picture.fill(colour);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(picture);
    return bytes;
}

namespace {

// The same scattered points at every call: a small generator of its own.
class Scatter
{
public:
    // Gives 0 to below, both included, since the remainder is taken of below + 1; below must not
    // be negative. The low 33 bits are dropped because they repeat sooner than the high ones in a
    // generator of this kind.
    int next(int below)
    {
        cl_vState = cl_vState * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((cl_vState >> 33) % quint64(below + 1));
    }

private:
    quint64 cl_vState = 20000;
};

QByteArray scatteredPoints(int points, const QSize &size)
{
    // A new generator starts from the same state each time, so a test's drawing does not change
    // from run to run.
    Scatter scatter;
    QByteArray list;
    // Nine bytes hold the longest point of the largest drawing laid here, "1600,400 " with its
    // space.
    list.reserve(points * 9);
    for (int i = 0; i < points; ++i)
        list += QByteArray::number(scatter.next(size.width())) + ',' +
                QByteArray::number(scatter.next(size.height())) + ' ';
    return list.trimmed();
}

} // namespace

// Scattered corners make the edges cross all over the square, which is costly to fill although the
// file stays small: 20000 points on a side of 500 take at most 8 bytes each, 160 KB together.
QByteArray cl_fSelfCrossingPolygon(int points, int side, const QColor &colour)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + QByteArray::number(side) + "\" height=\"" +
           QByteArray::number(side) + "\"><polygon points=\"" + scatteredPoints(points, QSize(side, side)) +
           "\" fill=\"" + colour.name().toLatin1() + "\"/></svg>";
}

// There is no fill, so the cost lies in the stroke, whose wide segments cover one another again
// and again.
QByteArray cl_fFatPolyline(int points, const QSize &size, int stroke)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + QByteArray::number(size.width()) +
           "\" height=\"" + QByteArray::number(size.height()) + "\"><polyline points=\"" +
           scatteredPoints(points, size) + "\" fill=\"none\" stroke=\"#0000cc\" stroke-width=\"" +
           QByteArray::number(stroke) + "\"/></svg>";
}

QString cl_fTooLongToDraw()
{
    return QStringLiteral("çizilmesi çok uzun sürüyor, bir çizim en çok 3 saniyede çizilir");
}

// The canvas has its own size fields apart from the frame's, so a huge canvas adds no bytes to the
// file. Both are 16 bits wide, so neither side may pass 65535.
QByteArray cl_fGifOnCanvas(int width, int height)
{
    QByteArray gif("GIF89a");
    char size[4];
    qToLittleEndian(quint16(width), size);
    qToLittleEndian(quint16(height), size + 2);
    // The flag byte 0x80 announces a table of two colours, and their six bytes follow.
    gif += QByteArray(size, 4) + QByteArray("\x80\x00\x00", 3) + QByteArray("\x00\x00\x00\xff\xff\xff", 6);
    // A frame of 1 x 1 at the corner; its one pixel: clear, 0, end in 3-bit codes.
    return gif + QByteArray("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10) +
           QByteArray("\x02\x02\x44\x01\x00", 5) + ";";
}

QByteArray cl_fIconHolding(const QByteArray &png)
{
    QByteArray icon("\x00\x00\x01\x00\x01\x00", 6);
    // A width and height of 0 mean 256 in an icon, so the entry does not tell the size of the PNG;
    // only the PNG's own header does.
    char entry[16] = {0, 0, 0, 0, 1, 0, 32, 0};
    qToLittleEndian(quint32(png.size()), entry + 8);
    // The PNG begins after the 6-byte head and the single 16-byte entry, at byte 22.
    qToLittleEndian(quint32(6 + 16), entry + 12);
    return icon + QByteArray(entry, 16) + png;
}

// Each level uses the one below it four times, so the rectangles drawn grow as a power of 4 while
// the file grows by one group a level: 2 levels draw 16, 13 levels draw 67108864. Unless sized is
// set, the root states no width or height.
QByteArray cl_fFannedOutDrawing(int levels, bool sized)
{
    QByteArray drawing =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
    if (sized)
        drawing += " width=\"40\" height=\"30\"";
    drawing += "><defs><rect id=\"l0\" width=\"1\" height=\"1\" fill=\"#0000ff\"/>";
    for (int level = 1; level <= levels; ++level) {
        drawing += "<g id=\"l" + QByteArray::number(level) + "\">";
        for (int use = 0; use < 4; ++use)
            drawing += "<use xlink:href=\"#l" + QByteArray::number(level - 1) + "\" x=\"" +
                       QByteArray::number(use) + "\"/>";
        drawing += "</g>";
    }
    return drawing + "</defs><use xlink:href=\"#l" + QByteArray::number(levels) + "\"/></svg>";
}

// The port matters only to the kind that names an address, and nothing here listens on it. A pipe
// or huge bitmap that a drawing names is laid beside the path first, so the reference leads to
// something real.
QString cl_fLayHostilePicture(HostilePicture kind, const QString &path, quint16 port)
{
    const QString pipe = path + QStringLiteral(".pipe");
    const QString huge = path + QStringLiteral(".huge");
    switch (kind) {
    case HostilePicture::HugeBitmap:
        return write(path, cl_fLargePng(kLargeSide, kLargeSide)) ? tooLarge(kLargeSide, kLargeSide)
                                                                 : QString();
    case HostilePicture::BitmapAboveTheBound:
        return write(path, cl_fLargePng(kAboveTheBoundWide, kAboveTheBoundHigh))
                   ? tooLarge(kAboveTheBoundWide, kAboveTheBoundHigh)
                   : QString();
    case HostilePicture::DrawingAboveTheBound:
        return write(path,
                     QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                                    "<rect width=\"40\" height=\"30\" fill=\"#0000ff\"/></svg>")
                         .arg(kAboveTheBoundWide)
                         .arg(kAboveTheBoundHigh)
                         .toLatin1())
                   ? tooLarge(kAboveTheBoundWide, kAboveTheBoundHigh)
                   : QString();
    // The message here is about the longest side, 32767, and not about the pixel total as in
    // tooLarge.
    case HostilePicture::HugeDrawing:
        return write(path, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20000000\" height=\"20000000\">"
                           "<rect width=\"40\" height=\"30\" fill=\"#0000ff\"/></svg>")
                   ? QStringLiteral("çok büyük: 20000000 × 20000000 piksel, bir resmin kenarı en çok 32767 "
                                    "piksel olur")
                   : QString();
    case HostilePicture::DrawingHoldingHugeBitmap:
        return write(path,
                     drawing("data:image/png;base64," + cl_fLargePng(kLargeSide, kLargeSide).toBase64()))
                   ? tooLarge(kLargeSide, kLargeSide)
                   : QString();
    case HostilePicture::DrawingNamingPipe:
        return cl_fLayHostile(Hostile::Pipe, pipe) && write(path, drawing(QFile::encodeName(pipe)))
                   ? named(pipe)
                   : QString();
    case HostilePicture::DrawingNamingDevice:
        return write(path, drawing("/dev/zero")) ? named(QStringLiteral("/dev/zero")) : QString();
    // The message is about the reference and not about the size of the bitmap behind it.
    case HostilePicture::DrawingNamingHugeBitmap:
        return write(huge, cl_fLargePng(kLargeSide, kLargeSide)) &&
                       write(path, drawing(QFile::encodeName(huge)))
                   ? named(huge)
                   : QString();
    case HostilePicture::DrawingNamingAddress: {
        const QString address = QStringLiteral("http://127.0.0.1:%1/resim.png").arg(port);
        return write(path, drawing(address.toLatin1())) ? named(address) : QString();
    }
    // The image reference is left empty, so the pipe is named by the style sheet instruction
    // alone.
    case HostilePicture::DrawingLinkingStyleSheet:
        return cl_fLayHostile(Hostile::Pipe, pipe) &&
                       write(path, drawing(QByteArray(), "<?xml-stylesheet type=\"text/css\" href=\"" +
                                                             QFile::encodeName(pipe) + "\"?>\n"))
                   ? named(pipe)
                   : QString();
    // The pipe is named only in the inner drawing, so it comes to light only when the base64 is
    // decoded and that drawing is looked into as well.
    case HostilePicture::DrawingHoldingDrawing:
        return cl_fLayHostile(Hostile::Pipe, pipe) &&
                       write(path, drawing("data:image/svg+xml;base64," +
                                           drawing(QFile::encodeName(pipe)).toBase64()))
                   ? named(pipe)
                   : QString();
    // The message gives the size of the canvas, not that of the 1 x 1 frame.
    case HostilePicture::GifOnHugeCanvas:
        return write(path, cl_fGifOnCanvas(kHugeCanvas, kHugeCanvas)) ? tooLarge(kHugeCanvas, kHugeCanvas)
                                                                      : QString();
    case HostilePicture::IconHoldingHugePng:
        return write(path, cl_fIconHolding(cl_fLargePng(kLargeSide, kLargeSide)))
                   ? tooLarge(kLargeSide, kLargeSide)
                   : QString();
    case HostilePicture::DrawingHoldingGif:
        return write(path,
                     drawing("data:image/gif;base64," + cl_fGifOnCanvas(kHugeCanvas, kHugeCanvas).toBase64()))
                   ? tooLarge(kHugeCanvas, kHugeCanvas)
                   : QString();
    case HostilePicture::DrawingHoldingIcon:
        return write(path, drawing("data:image/x-icon;base64," +
                                   cl_fIconHolding(cl_fLargePng(kLargeSide, kLargeSide)).toBase64()))
                   ? tooLarge(kLargeSide, kLargeSide)
                   : QString();
    case HostilePicture::FannedOutDrawing:
        return write(path, cl_fFannedOutDrawing(13, false)) ? tooComplex() : QString();
    case HostilePicture::PngWithTexts: {
        // A hundred texts of zeros, each in about eight kilobytes, which the
        // PNG reader inflates to its stop at 8 MB.
        QByteArray png = cl_fLargePng(4, 4);
        // The prefix is the keyword k, its closing zero and compression method 0. The 763 MB of
        // the message are 100 texts stopped at 8000000 bytes each: 800000000 / 1048576 is about
        // 762.9.
        const QByteArray text = QByteArray("k\0\0", 3) + zeros(8100000);
        QByteArray texts;
        for (int i = 0; i < 100; ++i)
            texts += chunk("zTXt", text);
        // The signature takes 8 bytes and the IHDR chunk 25, so the texts land right after the
        // header and before the pixel data.
        png.insert(8 + 25, texts);
        return write(path, png) ? QStringLiteral("yazıları açılınca 763 MB tutabilir, bir resmin yazıları en "
                                                 "çok 16 MB olur")
                                : QString();
    }
    case HostilePicture::DrawingOfEntities: {
        // The entity's text, then the drawing using it in an attribute.
        const QByteArray used = QByteArray("&e;").repeated(100000);
        return write(path, "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [<!ENTITY e \"" + QByteArray(4000, 'A') +
                               "\">]>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
                               "<rect width=\"40\" height=\"30\" fill=\"#0000ff\" id=\"" +
                               used + "\"/></svg>")
                   ? QStringLiteral(
                         "çok büyük: ENTITY'leri açılınca 400 milyon harf tutar, bir çizimde en çok 4 "
                         "milyon harf olur")
                   : QString();
    }
    case HostilePicture::SelfCrossingPolygon:
        return write(path, cl_fSelfCrossingPolygon(20000, 500, QColor(200, 0, 0))) ? cl_fTooLongToDraw()
                                                                                   : QString();
    // With 99000 points the drawing stays below the 200000 parts that tooComplex names, so its
    // message is about time and not about complexity.
    case HostilePicture::FatPolyline:
        return write(path, cl_fFatPolyline(99000, QSize(1600, 400), 40)) ? cl_fTooLongToDraw() : QString();
    case HostilePicture::JpegWithManyMarkers: {
        QByteArray jpeg = cl_fLargeJpeg(16, 16, Qt::blue);
        // Offset 2 lies just after the start marker. Each comment is a marker and a length of 2
        // that counts only itself, so 100000 of them add 400000 bytes and no text.
        jpeg.insert(2, QByteArray("\xff\xfe\x00\x02", 4).repeated(100000));
        return write(path, jpeg)
                   ? QStringLiteral("çok fazla işaret taşıyor, bir JPEG en çok 1000 işaret taşır")
                   : QString();
    }
    }
    return QString();
}

QString cl_fHostilePictureFile(HostilePicture kind)
{
    switch (kind) {
    case HostilePicture::HugeBitmap:
    case HostilePicture::BitmapAboveTheBound:
    case HostilePicture::PngWithTexts:
    // Named as a PNG, as pictures passed around often are: every reader
    // lists it, and its content decides how it is read.
    case HostilePicture::GifOnHugeCanvas:
    case HostilePicture::IconHoldingHugePng:
        return QStringLiteral("h.png");
    case HostilePicture::JpegWithManyMarkers:
        return QStringLiteral("h.jpg");
    // A new kind of bitmap needs a case above, or it would be laid under a drawing's name.
    default:
        return QStringLiteral("h.svg");
    }
}

// The sizes and counts are written out by hand, so they must follow the constants and arguments
// used when the kinds are laid.
const char *cl_fHostilePictureName(HostilePicture kind)
{
    switch (kind) {
    case HostilePicture::HugeBitmap:
        return "a PNG of 20000 x 20000";
    case HostilePicture::BitmapAboveTheBound:
        return "a PNG of 10500 x 10000";
    case HostilePicture::HugeDrawing:
        return "a drawing of 20000000 x 20000000";
    case HostilePicture::DrawingAboveTheBound:
        return "a drawing of 10500 x 10000";
    case HostilePicture::DrawingHoldingHugeBitmap:
        return "a drawing holding a PNG of 20000 x 20000";
    case HostilePicture::DrawingNamingPipe:
        return "a drawing naming a named pipe";
    case HostilePicture::DrawingNamingDevice:
        return "a drawing naming /dev/zero";
    case HostilePicture::DrawingNamingHugeBitmap:
        return "a drawing naming a PNG of 20000 x 20000";
    case HostilePicture::DrawingNamingAddress:
        return "a drawing naming an address";
    case HostilePicture::DrawingLinkingStyleSheet:
        return "a drawing linking a named pipe as its style sheet";
    case HostilePicture::DrawingHoldingDrawing:
        return "a drawing holding a drawing naming a named pipe";
    case HostilePicture::GifOnHugeCanvas:
        return "a GIF of 1 x 1 on a canvas of 16000 x 16000";
    case HostilePicture::IconHoldingHugePng:
        return "an icon holding a PNG of 20000 x 20000";
    case HostilePicture::DrawingHoldingGif:
        return "a drawing holding that GIF";
    case HostilePicture::DrawingHoldingIcon:
        return "a drawing holding that icon";
    case HostilePicture::FannedOutDrawing:
        return "an unsized drawing of uses fanned out 13 levels deep";
    case HostilePicture::PngWithTexts:
        return "a PNG whose texts inflate to 800 MB";
    case HostilePicture::JpegWithManyMarkers:
        return "a JPEG of 100000 comments";
    case HostilePicture::DrawingOfEntities:
        return "a drawing using an entity of 4000 letters 100000 times";
    case HostilePicture::SelfCrossingPolygon:
        return "a drawing of one polygon of 20000 points crossing itself";
    case HostilePicture::FatPolyline:
        return "a drawing of one polyline of 99000 points stroked 40 wide";
    }
    return "?";
}

// The two drawings that are only slow to draw are left out here and have a list of their own
// below. A new kind reaches the tests that walk these lists only when it is added to one of them.
QList<HostilePicture> cl_fHostilePictureKinds()
{
    return {HostilePicture::HugeBitmap,
            HostilePicture::BitmapAboveTheBound,
            HostilePicture::HugeDrawing,
            HostilePicture::DrawingAboveTheBound,
            HostilePicture::DrawingHoldingHugeBitmap,
            HostilePicture::DrawingNamingPipe,
            HostilePicture::DrawingNamingDevice,
            HostilePicture::DrawingNamingHugeBitmap,
            HostilePicture::DrawingNamingAddress,
            HostilePicture::DrawingLinkingStyleSheet,
            HostilePicture::DrawingHoldingDrawing,
            HostilePicture::GifOnHugeCanvas,
            HostilePicture::IconHoldingHugePng,
            HostilePicture::DrawingHoldingGif,
            HostilePicture::DrawingHoldingIcon,
            HostilePicture::FannedOutDrawing,
            HostilePicture::PngWithTexts,
            HostilePicture::JpegWithManyMarkers,
            HostilePicture::DrawingOfEntities};
}

QList<HostilePicture> cl_fCostlyDrawingKinds()
{
    return {HostilePicture::SelfCrossingPolygon, HostilePicture::FatPolyline};
}

} // namespace lumera::test
