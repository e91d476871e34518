#pragma once

#include "platform/boundedpicture.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>

namespace lumera {

// One picture of the image library dialog: its file and the rich text its
// preview label shows (the picture 80 pixels high above its file name). The
// picture is read beside the window (the dialog asks for it at
// cl_fPreviewDrawn()); until it has come the entry keeps its place empty.
// The markup carries the preview's bytes: the label never gets a path to
// open, so a name in the folder that stands for a device, a pipe or a huge
// file holds nothing up.
class _cl_picitem
{
    Q_DECLARE_TR_FUNCTIONS(lumera::_cl_picitem)

public:
    explicit _cl_picitem(const QString &fullPath);

    // The height of the preview, in pixels.
    static constexpr int cl_cPreviewHeight = 80;
    // How a preview is read: drawn or decoded at its height.
    static BoundedPicture::Drawn cl_fPreviewDrawn();

    // Takes the preview that came (null, with why, when the picture could
    // not be read).
    void cl_fTake(const QImage &preview, const QString &reason);

    QString cl_vFullPath;
    QString cl_vFileName;
    QString cl_vPreviewHtml;
    // The same markup with the name shown as given (a name too long for the
    // entry, cut with "…"); outside text, escaped.
    QString cl_fPreviewHtml(const QString &shownName) const;
    // Why the picture could not be read, to be shown after its name; empty
    // when its preview shows it or while it is coming.
    QString cl_vReason;
    // Whether the preview is still being read or drawn.
    bool cl_vComing = true;

private:
    // The preview's picture, or its empty place while it is coming; empty
    // when it could not be read.
    QString cl_vPictureHtml;
};

} // namespace lumera
