#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

#include <vector>

namespace lumera {

// A picture as a dark theme's buttons show it. The program's pictures are
// drawn for light faces: dark lines, outlines and fills. On a dark face a
// part drawn in a dark colour with nothing light beside it (a pair of
// scissors, a padlock's shackle, a contact's lines) is lost. Such a part is
// drawn lighter, in its own hue, light enough to stand out from every face of
// a dark theme also where the picture is drawn smaller; the rest of the picture
// (fills, and lines inside or along parts that show) stays as it is. The
// build draws the dark kind of the built-in pictures with it, and the
// command pictures of the data folder are drawn with it when a dark theme is
// chosen.
class _cl_darkFacePicture
{
public:
    // A little lighter than the lightest face a dark theme gives a button (a
    // device card's): a part must stand out from it.
    static QColor cl_fLightestFace() { return QColor(0x4a, 0x4a, 0x50); }

    // The picture with its lost parts drawn lighter; the same picture when
    // nothing of it is lost.
    static QImage cl_fFor(const QImage &picture);

    // The pixels of the picture's lost parts on the face: parts below 3:1
    // that reach the picture's clear surroundings, so that its outline is
    // gone with them. A lost pixel beside one that shows is the rim of a
    // part that shows; a lost fill closed in by parts that show is seen by
    // them. Empty when every part of the picture shows.
    static std::vector<QPoint> cl_fLostParts(const QImage &picture, const QColor &face);
};

} // namespace lumera
