// A picture from outside (a bitmap of any format Qt reads, an SVG drawing),
// as the picture cache and the start page take it: measured and its
// drawing's references looked at, then decoded within the bound, whole and
// as a preview; and as the panel build looks at a drawing before it draws
// it. Whatever comes of it holds no more pixels than a picture may.
#include "fuzz/fuzzsupport.h"
#include "platform/boundedpicture.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

using namespace lumera;

namespace {

QByteArray written(const char *format)
{
    QImage picture(12, 8, QImage::Format_ARGB32);
    picture.fill(QColor(20, 40, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

bool withinTheBound(const QImage &image)
{
    return image.isNull() || qint64(image.width()) * image.height() <= BoundedPicture::cl_cMaxPixels;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(true);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    for (const char *format : {"png", "jpg", "bmp", "xpm"})
        fuzz::cl_fWriteSeed(QString::fromLatin1(format), written(format));
    const QByteArray drawing = fuzz::cl_fReadSourceFile("data/PLCData/tr/commandimages/add.svg");
    fuzz::cl_fWriteSeed(QStringLiteral("drawing"), drawing);
    const QByteArray head =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"40\" height=\"30\"><style>rect { fill: url(#g) }</style>"
        "<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#00aa00\"/></linearGradient>"
        "<rect width=\"40\" height=\"30\"/><image width=\"20\" height=\"20\" xlink:href=\"";
    fuzz::cl_fWriteSeed(QStringLiteral("drawing-holding-a-picture"),
                        head + "data:image/png;base64," + written("png").toBase64() + "\"/></svg>");
    fuzz::cl_fWriteSeed(QStringLiteral("drawing-naming-a-file"), head + "/dev/zero\"/></svg>");
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::cl_fBytes(data, size);
    QString reason;
    fuzz::cl_fRequire(withinTheBound(BoundedPicture::cl_fDecode(bytes, QByteArray(), &reason)));
    fuzz::cl_fRequire(withinTheBound(BoundedPicture::cl_fDecode(bytes, "svg", &reason, QSize(100, 80))));
    BoundedPicture::cl_fCheckDrawing(bytes);
    return 0;
}
