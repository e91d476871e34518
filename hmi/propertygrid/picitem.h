#pragma once

#include <QCoreApplication>
#include <QString>

namespace lumera {

// One picture of the image library dialog: its file and the rich text its
// preview label shows (the picture 80 pixels high above its file name). The
// picture is read here, within a picture's bound, and the markup carries its
// bytes: the label never gets a path to open, so a name in the folder that
// stands for a device, a pipe or a huge file holds nothing up.
class _cl_picitem
{
    Q_DECLARE_TR_FUNCTIONS(lumera::_cl_picitem)

public:
    explicit _cl_picitem(const QString &fullPath);

    // The height of the preview, in pixels.
    static constexpr int cl_cPreviewHeight = 80;

    QString cl_vFullPath;
    QString cl_vFileName;
    QString cl_vPreviewHtml;
    // The same markup with the name shown as given (a name too long for the
    // entry, cut with "…"); outside text, escaped.
    QString cl_fPreviewHtml(const QString &shownName) const;
    // Why the picture could not be read, to be shown after its name; empty
    // when its preview shows it.
    QString cl_vReason;

private:
    // The preview's picture, empty when it could not be read.
    QString cl_vPictureHtml;
};

} // namespace lumera
