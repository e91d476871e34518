#pragma once

#include <QString>

namespace lumera {

// Which kind of the program's pictures the windows show: those drawn for
// light faces, or, with a theme whose faces are dark, those drawn for dark
// faces (_cl_darkFacePicture: the parts a dark face would swallow drawn
// lighter). Each picture library builds both kinds of its resources; the dark
// kind is registered ahead of the light one, and what it lacks comes from the
// light one. A window reads its pictures when it is made, so the main window
// chooses the kind from the theme before it builds anything.
class _cl_themePictures
{
public:
    static void cl_fUseDarkFaces(bool dark);
    // Whether a theme's window sheet gives light writing on a dark ground.
    static bool cl_fHasDarkFaces(const QString &windowSheet);
};

} // namespace lumera
