#include "tests/support/hostilepictures.h"

#include "tests/support/hostilefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace lumera::test {

namespace {

constexpr int kLargeSide = 20000;
// 36 million pixels: beyond a picture's 32 million, yet decoded by Qt at
// once (144 MB) where nothing measures it first.
constexpr int kAboveTheBound = 6000;

// Bits of a deflate stream: fields from the least significant bit up,
// Huffman codes from their most significant bit.
class BitWriter
{
public:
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
    void code(quint32 code, int length)
    {
        quint32 reversed = 0;
        for (int i = 0; i < length; ++i)
            reversed = (reversed << 1) | ((code >> i) & 1);
        bits(reversed, length);
    }
    QByteArray finish()
    {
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
    BitWriter out;
    out.bits(1, 1);  // the last block
    out.bits(2, 2);  // with codes of its own
    out.bits(29, 5); // 286 literal and length codes
    out.bits(0, 5);  // 1 distance code
    out.bits(14, 4); // 18 code length codes
    // Their lengths, in the order deflate gives them: 18 gets 1 bit, 2 and 1 get 2.
    const int order[18] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1};
    for (int symbol : order)
        out.bits(symbol == 18 ? 1 : symbol == 1 || symbol == 2 ? 2 : 0, 3);
    // The code lengths (18: 0b0, 1: 0b10, 2: 0b11): the zero literal 2, then
    // 255 unused, the end 2, 28 unused, the copy of 258 1, the distance 1.
    out.code(3, 2);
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
    char tail[4];
    qToBigEndian(adler, tail);
    return stream + QByteArray(tail, 4);
}

quint32 crc32(const QByteArray &bytes)
{
    static quint32 table[256] = {};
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

QByteArray chunk(const char *type, const QByteArray &data)
{
    char number[4];
    qToBigEndian(quint32(data.size()), number);
    const QByteArray body = QByteArray(type, 4) + data;
    QByteArray out = QByteArray(number, 4) + body;
    qToBigEndian(crc32(body), number);
    return out + QByteArray(number, 4);
}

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
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString named(const QString &name)
{
    return QStringLiteral("kendi dışında bir dosyayı ya da adresi anıyor: %1").arg(name);
}

QString tooLarge(int width, int height)
{
    return QStringLiteral("çok büyük: %1 × %2 piksel, bir resim en çok 32 milyon piksel olur")
        .arg(width)
        .arg(height);
}

} // namespace

QByteArray cl_fLargePng(int width, int height)
{
    QByteArray header(13, '\0');
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = 8; // bits a channel
    header[9] = 2; // red, green, blue
    // Each row: its filter byte, then its pixels.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", zeros(qint64(height) * (1 + qint64(width) * 3))) + chunk("IEND", QByteArray());
}

QString cl_fLayHostilePicture(HostilePicture kind, const QString &path, quint16 port)
{
    const QString pipe = path + QStringLiteral(".pipe");
    const QString huge = path + QStringLiteral(".huge");
    switch (kind) {
    case HostilePicture::HugeBitmap:
        return write(path, cl_fLargePng(kLargeSide, kLargeSide)) ? tooLarge(kLargeSide, kLargeSide)
                                                                 : QString();
    case HostilePicture::BitmapAboveTheBound:
        return write(path, cl_fLargePng(kAboveTheBound, kAboveTheBound))
                   ? tooLarge(kAboveTheBound, kAboveTheBound)
                   : QString();
    case HostilePicture::DrawingAboveTheBound:
        return write(path,
                     QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\">"
                                    "<rect width=\"40\" height=\"30\" fill=\"#0000ff\"/></svg>")
                         .arg(kAboveTheBound)
                         .toLatin1())
                   ? tooLarge(kAboveTheBound, kAboveTheBound)
                   : QString();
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
    case HostilePicture::DrawingNamingHugeBitmap:
        return write(huge, cl_fLargePng(kLargeSide, kLargeSide)) &&
                       write(path, drawing(QFile::encodeName(huge)))
                   ? named(huge)
                   : QString();
    case HostilePicture::DrawingNamingAddress: {
        const QString address = QStringLiteral("http://127.0.0.1:%1/resim.png").arg(port);
        return write(path, drawing(address.toLatin1())) ? named(address) : QString();
    }
    case HostilePicture::DrawingLinkingStyleSheet:
        return cl_fLayHostile(Hostile::Pipe, pipe) &&
                       write(path, drawing(QByteArray(), "<?xml-stylesheet type=\"text/css\" href=\"" +
                                                             QFile::encodeName(pipe) + "\"?>\n"))
                   ? named(pipe)
                   : QString();
    case HostilePicture::DrawingHoldingDrawing:
        return cl_fLayHostile(Hostile::Pipe, pipe) &&
                       write(path, drawing("data:image/svg+xml;base64," +
                                           drawing(QFile::encodeName(pipe)).toBase64()))
                   ? named(pipe)
                   : QString();
    }
    return QString();
}

QString cl_fHostilePictureFile(HostilePicture kind)
{
    return kind == HostilePicture::HugeBitmap || kind == HostilePicture::BitmapAboveTheBound
               ? QStringLiteral("h.png")
               : QStringLiteral("h.svg");
}

const char *cl_fHostilePictureName(HostilePicture kind)
{
    switch (kind) {
    case HostilePicture::HugeBitmap:
        return "a PNG of 20000 x 20000";
    case HostilePicture::BitmapAboveTheBound:
        return "a PNG of 6000 x 6000";
    case HostilePicture::HugeDrawing:
        return "a drawing of 20000000 x 20000000";
    case HostilePicture::DrawingAboveTheBound:
        return "a drawing of 6000 x 6000";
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
    }
    return "?";
}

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
            HostilePicture::DrawingHoldingDrawing};
}

} // namespace lumera::test
