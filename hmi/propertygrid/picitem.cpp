#include "hmi/propertygrid/picitem.h"

#include <QFileInfo>
#include <QUrl>

namespace lumera {

_cl_picitem::_cl_picitem(const QString &fullPath)
    : cl_vFullPath(fullPath), cl_vFileName(QFileInfo(fullPath).fileName())
{
    // File names are outside text: as a URL and escaped, a name holding
    // quotes, '#' or '<' neither breaks the markup nor loads another file.
    // An unreadable picture leaves the name alone in the entry.
    const QString source = QUrl::fromLocalFile(fullPath).toString(QUrl::FullyEncoded);
    cl_vPreviewHtml = QStringLiteral("<p align=\"center\"><img src=\"%1\" height=\"80\"></p>"
                                     "<p align=\"center\">%2</p>")
                          .arg(source.toHtmlEscaped(), cl_vFileName.toHtmlEscaped());
}

} // namespace lumera
