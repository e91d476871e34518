#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtTest>

namespace lumera::test {

// Pictures from outside that cost far more than their bytes, and drawings
// that name what lies outside them: what every reader of pictures is tried
// with besides the hostile files.
enum class HostilePicture {
    HugeBitmap,               // a PNG of about 1 MB that decodes to 20000 x 20000 pixels
    BitmapAboveTheBound,      // a PNG that decodes to 6000 x 6000, just beyond what a picture may be
    HugeDrawing,              // a drawing that says it is 20000000 x 20000000 pixels
    DrawingAboveTheBound,     // a drawing that says it is 6000 x 6000 pixels
    DrawingHoldingHugeBitmap, // a drawing holding that PNG in a data: address
    DrawingNamingPipe,        // a drawing whose picture is a named pipe nobody writes to
    DrawingNamingDevice,      // a drawing whose picture is /dev/zero
    DrawingNamingHugeBitmap,  // a drawing whose picture is the huge PNG beside it
    DrawingNamingAddress,     // a drawing whose picture is at http://127.0.0.1:<port>/
    DrawingLinkingStyleSheet, // a drawing whose linked style sheet is a named pipe
    DrawingHoldingDrawing,    // a drawing holding a drawing whose picture is a named pipe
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

// Every kind, in the order above.
QList<HostilePicture> cl_fHostilePictureKinds();

// A PNG of width x height black pixels, a few bytes per thousand of them:
// a small file that decodes to a very large picture.
QByteArray cl_fLargePng(int width, int height);

} // namespace lumera::test

Q_DECLARE_METATYPE(lumera::test::HostilePicture)
