#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumera {

class _cl_layer;

// A project brought back from a controller holds its panel screens, but the
// pictures their image objects were drawn from stayed on the computer that
// downloaded it: the controller keeps only the bitmaps the panel compiler
// made of them (named after the picture and the object's size), and the
// upload writes those beside the project. Each picture missing here whose
// bitmap came along is made again from that bitmap, below the project's
// folder, so that the project shows its pictures and builds the same bitmaps
// again: it downloads as it came. A picture stored outside the project's
// folder (the image library, a path of another computer) is made in the
// project's folder, and a format that cannot be written back without loss
// (a drawing, a photograph) as a PNG picture of the same name: the image
// property then names the new file. Nothing that exists is written over.
class _cl_uploadedPictures
{
    Q_DECLARE_TR_FUNCTIONS(_cl_uploadedPictures)

public:
    struct Outcome
    {
        // The pictures made from the controller's bitmaps, by file name.
        QStringList cl_vMade;
        // The stored paths of pictures still missing: no bitmap of theirs
        // came, or it could not be made into the picture.
        QStringList cl_vMissing;
        // Image properties now name another file than before.
        bool cl_vChanged = false;
    };

    // The screens are the project's panel screens, the project file names
    // its folder, the files are those the upload wrote beside it.
    static Outcome cl_fRestore(const QList<_cl_layer *> &screens, const QString &projectFile,
                               const QStringList &uploadedFiles);
};

} // namespace lumera
