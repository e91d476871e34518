// A picture from outside (a bitmap of any format Qt reads, an SVG drawing),
// as the picture cache and the start page take it: measured and its
// drawing's references, work and entities looked at, then decoded within the
// bound, whole, as a preview, stretched as a panel's object and as large as
// the bound allows; and as the panel build looks at a drawing before it draws
// it. A drawing is drawn by the drawing program beside the program, which
// this target does not start: what is read and checked here is what the
// program's own process does with a drawing. Whatever comes of it holds no
// more pixels than a picture is held at, and what it cost is checked too: the
// most memory held at once while it was read, and the processor time it
// took.
#include "fuzz/fuzzsupport.h"
#include "platform/boundedpicture.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <atomic>
#include <ctime>

#if defined(__has_include)
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#define LUMERA_PICTURE_COUNTS_MEMORY 1
#endif
#endif

using namespace lumera;

namespace {

// What reading one input may hold at once: the bound of decoding one
// picture (a scaled copy beside the decoded one, a progressive JPEG's
// coefficients), and room for the readers' own tables.
constexpr qint64 kMostHeld = BoundedPicture::cl_cMaxDecodeBytes + 64 * 1024 * 1024;
// The processor time one input may take, all its ways of reading together,
// under the sanitizers that slow every step.
constexpr double kMostSeconds = 20;

std::atomic<bool> counting{false};
std::atomic<qint64> held{0};
std::atomic<qint64> mostHeld{0};

#ifdef LUMERA_PICTURE_COUNTS_MEMORY
void onAllocation(const volatile void *, size_t size)
{
    if (!counting.load(std::memory_order_relaxed))
        return;
    const qint64 now = held.fetch_add(qint64(size)) + qint64(size);
    qint64 most = mostHeld.load();
    while (now > most && !mostHeld.compare_exchange_weak(most, now)) {
    }
}

void onRelease(const volatile void *pointer)
{
    if (counting.load(std::memory_order_relaxed))
        held.fetch_sub(qint64(__sanitizer_get_allocated_size(const_cast<const void *>(pointer))));
}
#endif

double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

QByteArray written(const char *format, bool progressive = false, bool palette = false)
{
    QImage picture(12, 8, QImage::Format_ARGB32);
    picture.fill(QColor(20, 40, 220));
    if (palette)
        picture = picture.convertToFormat(QImage::Format_Indexed8);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    return bytes;
}

// A GIF, which Qt does not write: a frame of 1 x 1 on a canvas of 12 x 8.
QByteArray gif()
{
    return QByteArray("GIF89a\x0c\x00\x08\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff"
                      "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                      35);
}

bool withinTheBound(const QImage &image)
{
    return image.isNull() || qint64(image.width()) * image.height() <= BoundedPicture::cl_cMaxHeldPixels;
}

// A drawing whose one square each level uses four times.
QByteArray fannedOut(int levels)
{
    QByteArray drawing =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
        "<defs><rect id=\"l0\" width=\"1\" height=\"1\"/>";
    for (int level = 1; level <= levels; ++level) {
        drawing += "<g id=\"l" + QByteArray::number(level) + "\">";
        for (int use = 0; use < 4; ++use)
            drawing += "<use xlink:href=\"#l" + QByteArray::number(level - 1) + "\" x=\"" +
                       QByteArray::number(use) + "\"/>";
        drawing += "</g>";
    }
    return drawing + "</defs><use xlink:href=\"#l" + QByteArray::number(levels) + "\"/></svg>";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(true);
#ifdef LUMERA_PICTURE_COUNTS_MEMORY
    __sanitizer_install_malloc_and_free_hooks(onAllocation, onRelease);
#endif
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    for (const char *format : {"png", "jpg", "bmp", "xpm", "ico"})
        fuzz::cl_fWriteSeed(QString::fromLatin1(format), written(format));
    fuzz::cl_fWriteSeed(QStringLiteral("jpg-progressive"), written("jpg", true));
    fuzz::cl_fWriteSeed(QStringLiteral("png-palette"), written("png", false, true));
    fuzz::cl_fWriteSeed(QStringLiteral("gif"), gif());
    const QByteArray drawing = fuzz::cl_fReadSourceFile("data/PLCData/tr/commandimages/add.svg");
    fuzz::cl_fWriteSeed(QStringLiteral("drawing"), drawing);
    const QByteArray head =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"40\" height=\"30\"><style>rect { fill: url(#g) }</style>"
        "<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#00aa00\"/></linearGradient>"
        "<rect width=\"40\" height=\"30\"/><image width=\"20\" height=\"20\" xlink:href=\"";
    fuzz::cl_fWriteSeed(QStringLiteral("drawing-holding-a-picture"),
                        head + "data:image/png;base64," + written("png").toBase64() + "\"/></svg>");
    fuzz::cl_fWriteSeed(QStringLiteral("drawing-holding-a-gif"),
                        head + "data:image/gif;base64," + gif().toBase64() + "\"/></svg>");
    fuzz::cl_fWriteSeed(QStringLiteral("drawing-naming-a-file"), head + "/dev/zero\"/></svg>");
    fuzz::cl_fWriteSeed(QStringLiteral("drawing-fanned-out"), fannedOut(4));
    fuzz::cl_fWriteSeed(QStringLiteral("drawing-of-entities"),
                        "<!DOCTYPE svg [<!ENTITY c \"#00aa00\"><!ENTITY r \"<rect width='4' height='3'/>\">]>"
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\" fill=\"&c;\">"
                        "&r;&r;</svg>");
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::cl_fBytes(data, size);
    QString reason;
    const double started = processorSeconds();
    held = 0;
    mostHeld = 0;
    counting = true;
    const bool whole = withinTheBound(BoundedPicture::cl_fDecode(bytes, QByteArray(), &reason));
    const bool preview = withinTheBound(BoundedPicture::cl_fDecode(bytes, "svg", &reason, QSize(100, 80)));
    const bool stretched = withinTheBound(BoundedPicture::cl_fDecode(
        bytes, "jpg", &reason, BoundedPicture::Drawn::cl_fStretched(QSize(320, 240))));
    const bool large = withinTheBound(
        BoundedPicture::cl_fDecode(bytes, "png", &reason, BoundedPicture::Drawn::cl_fWithinTheBound()));
    BoundedPicture::cl_fCheckDrawing(bytes);
    counting = false;
    fuzz::cl_fRequire(whole && preview && stretched && large);
    fuzz::cl_fRequire(mostHeld <= kMostHeld);
    fuzz::cl_fRequire(processorSeconds() - started <= kMostSeconds);
    return 0;
}
