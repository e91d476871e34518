#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSize>
#include <QString>
#include <QtTest>

namespace lumera::test {

// Pictures from outside that cost far more than their bytes, and drawings
// that name what lies outside them: what every reader of pictures is tried
// with besides the hostile files.
enum class HostilePicture {
    HugeBitmap,               // a PNG of about 1 MB that decodes to 20000 x 20000 pixels
    BitmapAboveTheBound,      // a PNG that decodes to 10500 x 10000, just beyond what a picture may be
    HugeDrawing,              // a drawing that says it is 20000000 x 20000000 pixels
    DrawingAboveTheBound,     // a drawing that says it is 10500 x 10000 pixels
    DrawingHoldingHugeBitmap, // a drawing holding that PNG in a data: address
    DrawingNamingPipe,        // a drawing whose picture is a named pipe nobody writes to
    DrawingNamingDevice,      // a drawing whose picture is /dev/zero
    DrawingNamingHugeBitmap,  // a drawing whose picture is the huge PNG beside it
    DrawingNamingAddress,     // a drawing whose picture is at http://127.0.0.1:<port>/
    DrawingLinkingStyleSheet, // a drawing whose linked style sheet is a named pipe
    DrawingHoldingDrawing,    // a drawing holding a drawing whose picture is a named pipe
    GifOnHugeCanvas,          // a GIF of 43 bytes: a frame of 1 x 1 on a canvas of 16000 x 16000
    IconHoldingHugePng,       // an icon whose directory says 256 x 256, holding a PNG of 20000 x 20000
    DrawingHoldingGif,        // a drawing holding that GIF in a data: address
    DrawingHoldingIcon,       // a drawing holding that icon in a data: address
    FannedOutDrawing,         // an unsized drawing of 1.5 kB: four uses of the level below, 13 levels
    PngWithTexts,             // a PNG of 4 x 4 whose compressed texts inflate to 800 MB
    JpegWithManyMarkers,      // a JPEG of 16 x 16 carrying 100000 empty comments
    DrawingOfEntities,        // a drawing of 300 kB using an entity of 4000 letters 100000 times
    // Drawings that take far longer to draw at their own size than a drawing
    // may (a page draws them so); drawn smaller (a preview) they may be drawn.
    SelfCrossingPolygon, // one polygon of 20000 points over 500 x 500, crossing itself everywhere
    FatPolyline,         // one polyline of 99000 points over 1600 x 400, stroked 40 wide
};

// Lays the picture at `path` (a name ending in ".svg", or ".png" for a
// bitmap), and what it names beside it (a pipe or the huge PNG, under
// the path with ".pipe" or ".huge" added, names no reader lists as
// pictures); an address names `port` on 127.0.0.1. Returns the reason a
// reader of pictures tells after the file's name, empty where the picture
// could not be laid.
QString cl_fLayHostilePicture(HostilePicture kind, const QString &path, quint16 port = 0);

// The file name the kind is laid under ("h.svg" or "h.png").
QString cl_fHostilePictureFile(HostilePicture kind);

// The kind's name for a table row.
const char *cl_fHostilePictureName(HostilePicture kind);

// Every kind refused wherever it is drawn, in the order above.
QList<HostilePicture> cl_fHostilePictureKinds();

// The drawings refused at their own size for their time.
QList<HostilePicture> cl_fCostlyDrawingKinds();

// A PNG of width x height black pixels, a few bytes per thousand of them:
// a small file that decodes to a very large picture. With `depth` 16, of
// sixteen bits a channel.
QByteArray cl_fLargePng(int width, int height, int depth = 8);

// How a JPEG of cl_fLargeJpeg() is coded.
enum class JpegScans {
    Baseline,        // one scan, as a camera writes a photograph
    Progressive,     // a progressive frame, its first scan the colour of every block
    ProgressiveHead, // a progressive frame whose one scan is cut short: a head to measure, nothing to decode
};

// A JPEG of width x height in one colour, in a few bits a block: 48
// megapixels in about half a megabyte. Its colour is at half the resolution
// each way (4:2:0), as a camera writes it, or with `fullColour` at the
// resolution of the picture (4:4:4), as an editor saving at its best does.
QByteArray cl_fLargeJpeg(int width, int height, const QColor &colour, JpegScans scans = JpegScans::Baseline,
                         bool fullColour = false);

// A PNG of width x height in one colour as Qt writes it: eight-bit colour,
// or with `palette` a palette of that one colour.
QByteArray cl_fColouredPng(int width, int height, const QColor &colour, bool palette = false);

// A drawing of `side` x `side` of one polygon of `points` points scattered
// over it, its edges crossing one another everywhere; filled in `colour`.
QByteArray cl_fSelfCrossingPolygon(int points, int side, const QColor &colour);

// A drawing of `size` of one polyline of `points` points scattered over it,
// stroked `stroke` wide.
QByteArray cl_fFatPolyline(int points, const QSize &size, int stroke);

// Why a drawing that takes Qt's renderer longer than a drawing may take is
// refused.
QString cl_fTooLongToDraw();

// A GIF: one frame of 1 x 1 at the corner of a canvas of width x height.
QByteArray cl_fGifOnCanvas(int width, int height);

// An icon file whose one image is `png`, its directory saying 256 x 256.
QByteArray cl_fIconHolding(const QByteArray &png);

// A drawing of a square used four times by the level above it, `levels`
// deep; without a size of its own when `sized` is false.
QByteArray cl_fFannedOutDrawing(int levels, bool sized);

} // namespace lumera::test

Q_DECLARE_METATYPE(lumera::test::HostilePicture)
