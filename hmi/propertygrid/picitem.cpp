#include "hmi/propertygrid/picitem.h"

#include "core/picturecache.h"
#include "core/shownastext.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

#include <limits>

namespace lumera {

_cl_picitem::_cl_picitem(const QString &fullPath)
    : cl_vFullPath(fullPath), cl_vFileName(QFileInfo(fullPath).fileName())
{
    // Only the preview's pixels go into the markup, as a PNG of its own: a
    // large picture is decoded at the preview's height here, once (a drawing
    // drawn at that height, a photograph scaled by its decoder).
    const QImage preview = _cl_pictureCache::cl_fReadImage(
        fullPath, &cl_vReason, QSize(std::numeric_limits<int>::max(), cl_cPreviewHeight));
    QByteArray png;
    if (!preview.isNull()) {
        QBuffer buffer(&png);
        if (buffer.open(QIODevice::WriteOnly) && preview.save(&buffer, "PNG"))
            cl_vReason.clear();
        else
            png.clear();
    }
    if (!png.isEmpty())
        cl_vPictureHtml =
            QStringLiteral("<p align=\"center\"><img src=\"data:image/png;base64,%1\" height=\"%2\"></p>")
                .arg(QString::fromLatin1(png.toBase64()))
                .arg(cl_cPreviewHeight);
    else if (cl_vReason.isEmpty())
        cl_vReason = tr("okunamadı");
    cl_vPreviewHtml = cl_fPreviewHtml(cl_vFileName);
}

QString _cl_picitem::cl_fPreviewHtml(const QString &shownName) const
{
    // File names are outside text: escaped, a name holding markup stays text.
    QString html =
        cl_vPictureHtml + QStringLiteral("<p align=\"center\">%1</p>").arg(cl_fAsMarkup(shownName));
    if (!cl_vReason.isEmpty())
        html += QStringLiteral("<p align=\"center\"><small>%1</small></p>").arg(tr("okunamadı"));
    return html;
}

} // namespace lumera
