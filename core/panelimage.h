#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace lumera {

// One converted panel image file that a program download carries to a USB
// controller: where the file lies on this computer, the name it gets in the
// controller, two texts of the panel compile and a flag (dynamic entries with
// flag 0 are the ones that are sent).
struct _cl_panelImageEntry
{
    QString cl_vFilePath;
    QString cl_vFileName;
    QString cl_vFirstText;
    int cl_vFlag = 0;
    QString cl_vSecondText;
};

using _cl_panelImageList = QList<_cl_panelImageEntry>;
// Dynamic panel images by group key.
using _cl_panelImageMap = QMap<QString, _cl_panelImageList>;

// The panel image files of one panel compile of a project (or of one
// package): the static images, and the dynamic images by group key. Each
// project's build keeps its own; a package, a USB stick and a download of
// the project take them from there.
struct _cl_panelResources
{
    _cl_panelImageList cl_vImages;
    _cl_panelImageMap cl_vImageMap;
};

} // namespace lumera
