#pragma once

#include <QString>

namespace lumera {

// One picture of the image library dialog: its file and the rich text its
// preview label shows (the picture 80 pixels high above its file name).
class _cl_picitem
{
public:
    explicit _cl_picitem(const QString &fullPath);

    QString cl_vFullPath;
    QString cl_vFileName;
    QString cl_vPreviewHtml;
};

} // namespace lumera
