// An electrical drawing file (the drawing subset of SVG that a module's
// drawing names, and a project can name any file), painted as the printer
// paints it: the first byte chooses which drawing of a sheet it is (the
// cover, or a module's at its place), the rest is the file.
#include "core/elektrikcizim.h"
#include "fuzz/fuzzsupport.h"
#include "hardware/elektrikbaski.h"

#include <QImage>
#include <QPainter>

using namespace lumera;

namespace {
_cl_elektrikbaski *printer = nullptr;
QImage *sheet = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(true);
    printer = new _cl_elektrikbaski;
    auto *drawing = new _cl_elektrikcizim;
    drawing->cl_vDrawingFile = fuzz::cl_fInputFile(QByteArray(), QStringLiteral("drawing.svg"));
    printer->cl_fAddDrawing(drawing);
    printer->cl_fMetinAta(drawing->cl_vDrawingFile);
    printer->cl_fKapakAlanlariAta(QStringLiteral("Pompa"), QStringLiteral("not"), QStringLiteral("Ayşe"),
                                  QStringLiteral("01/02/27"), QStringLiteral("3"));
    // A small sheet: what lies outside it is clipped, as on paper.
    sheet = new QImage(320, 240, QImage::Format_RGB32);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    fuzz::cl_fWriteSeed(QStringLiteral("cover"),
                        QByteArray(1, '\0') + fuzz::cl_fReadSourceFile("data/electricaldrawings/kapak.svg"));
    fuzz::cl_fWriteSeed(
        QStringLiteral("shapes"),
        QByteArray(1, '\1') +
            "<svg><g id=\"k1\"/><rect x=\"0\" y=\"0\" width=\"90\" height=\"90\" fill=\"#c80000\"/>"
            "<line x1=\"0\" y1=\"0\" x2=\"50\" y2=\"5\" stroke=\"#000000\" stroke-width=\"2\"/>"
            "<polygon points=\"0,20 40,20 40,60\" fill=\"blue\"/><circle cx=\"5\" cy=\"5\" r=\"4\"/>"
            "<text id=\"slotno\" x=\"20\" y=\"200\" font-family=\"DejaVu Sans\" "
            "font-size=\"60px\" font-weight=\"bold\">-</text></svg>");
    fuzz::cl_fWriteSeed(QStringLiteral("huge-font"),
                        QByteArray(1, '\1') +
                            fuzz::cl_fReadSourceFile("tests/fixtures/hardware/drawing-huge-font-size.svg"));
    fuzz::cl_fWriteSeed(QStringLiteral("huge-position"),
                        QByteArray(1, '\2') +
                            fuzz::cl_fReadSourceFile("tests/fixtures/hardware/drawing-huge-position.svg"));
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    fuzz::cl_fInputFile(fuzz::cl_fBytes(data + 1, size - 1), QStringLiteral("drawing.svg"));
    const int index = data[0] % 4 == 0 ? -1 : 0;
    const QPointF place =
        index < 0 ? QPointF(25, 25) : _cl_elektrikbaski::cl_fDrawingPosition(data[0] % 17, 17);
    sheet->fill(Qt::white);
    QPainter painter(sheet);
    // The sheet's corner is moved over the drawing's place.
    painter.translate(-place);
    printer->cl_fSayfaCiz(&painter, place.x(), place.y(), index);
    painter.end();
    return 0;
}
