#pragma once

#include "tests/build/buildfixture.h"

#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

namespace lumera::test {

// Property values to set in a bag, in order.
using BagValues = QList<QPair<QString, QString>>;

// A project on the shipped command library whose panel screens are made as
// the editor makes them (page bag and the six function keys), with a
// project file in a folder of its own for the bitmaps.
class PanelProject : public BuildProject
{
public:
    PanelProject();

    // A panel screen of that name (pages of type 32 first in a project).
    _cl_layer *screen(const QString &name, int pageType = _cl_layer::PagePanel);
    // A panel object of a library command on a screen, its bag set to the
    // values given and the object told as the property grid tells it.
    _cl_object *place(_cl_layer *screen, int command, const BagValues &values);
    // The function key of a screen with that key number.
    _cl_object *functionKey(_cl_layer *screen, int index) const;
    static void set(_cl_object *object, const BagValues &values);

    // The folder of the project file (with a trailing slash) and the image
    // library folder below the data folder.
    QString projectFolder() const;
    static QString libraryFolder();
};

// Library commands of the panel objects.
enum PanelCommand {
    kStaticText = 140,
    kVariable = 141,
    kVariableRange = 142,
    kRectangle = 143,
    kCircle = 144,
    kFunctionKey = 145,
    kStaticImage = 146,
    kDynamicImage = 147,
    kMessage = 150
};

// Pictures for image objects: a raster picture of the size given whose left
// half is opaque in `colour` and right half transparent, and an SVG whose
// left half is a rectangle of `colour`.
bool writeRasterPicture(const QString &path, const QSize &size, const QString &colour);
bool writeSvgPicture(const QString &path, const QString &colour);

// What the independent bitmap reader says of a file: "width height bits"
// and then the colour (rrggbb) of each point asked, counted from the top
// left; the reader's complaint when the file is no bitmap it reads.
QStringList readBitmap(const QString &path, const QList<QPoint> &points = {});

} // namespace lumera::test
