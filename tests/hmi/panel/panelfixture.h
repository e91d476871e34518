#pragma once

#include "tests/build/buildfixture.h"

#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

namespace lumera::test {

// Property values to set in a bag, in order.
using BagValues = QList<QPair<QString, QString>>;

// The shipped command library beside the test programs.
QString shippedLibrary();
// Empties the folder of the test's project file, where the panel compiler
// writes its bitmaps (a project names the file as its own).
void useProjectFolder();
// That folder (with a trailing slash), the project file in it, and the image
// library folder below the data folder.
QString projectFolder();
QString projectFile();
QString libraryFolder();

// A panel screen of that name, made as the editor makes it: page bag and the
// six function keys (pages of type 32 come first in a project).
_cl_layer *addScreen(BuildProject &p, const QString &name, int pageType = _cl_layer::PagePanel);
// A panel object of a library command on a screen, its bag set to the
// values given and the object told as the property grid tells it.
_cl_object *placeOn(_cl_layer *screen, int command, const BagValues &values);
// The function key of a screen with that key number.
_cl_object *functionKey(_cl_layer *screen, int index);
void setBag(_cl_object *object, const BagValues &values);

// The screens of the golden panel block: a main screen "Ekran0" and the
// screen "Ekran1" titled "Sıcaklık" with one object of every drawing kind,
// its operands and its pictures (in the folder of projectFile(), which the
// project takes as its file).
void buildFixtureScreens(BuildProject &p);

// A project on the shipped command library whose file is projectFile(),
// its folder emptied.
class PanelProject : public BuildProject
{
public:
    PanelProject();

    _cl_layer *screen(const QString &name, int pageType = _cl_layer::PagePanel)
    {
        return addScreen(*this, name, pageType);
    }
    _cl_object *place(_cl_layer *screen, int command, const BagValues &values)
    {
        return placeOn(screen, command, values);
    }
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
