#include "hmi/propertygrid/picitem.h"

#include "core/shownastext.h"

#include <QBuffer>
#include <QFileInfo>

#include <limits>

namespace lumera {

namespace {

QString pictureHtml(const QImage &picture, int width)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return QString();
    const QString size = width > 0 ? QStringLiteral(" width=\"%1\"").arg(width) : QString();
    return QStringLiteral("<p align=\"center\"><img src=\"data:image/png;base64,%1\" height=\"%2\"%3></p>")
        .arg(QString::fromLatin1(png.toBase64()))
        .arg(_cl_picitem::cl_cPreviewHeight)
        .arg(size);
}

// The place of a preview that is coming: as high as a preview, empty.
const QString &comingHtml()
{
    static const QString html = [] {
        QImage clear(1, 1, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        return pictureHtml(clear, 1);
    }();
    return html;
}

} // namespace

_cl_picitem::_cl_picitem(const QString &fullPath)
    : cl_vFullPath(fullPath), cl_vFileName(QFileInfo(fullPath).fileName()), cl_vPictureHtml(comingHtml())
{
    cl_vPreviewHtml = cl_fPreviewHtml(cl_vFileName);
}

BoundedPicture::Drawn _cl_picitem::cl_fPreviewDrawn()
{
    // A large picture is decoded at the preview's height (a drawing drawn at
    // that height, a photograph scaled by its decoder).
    return QSize(std::numeric_limits<int>::max(), cl_cPreviewHeight);
}

void _cl_picitem::cl_fTake(const QImage &preview, const QString &reason)
{
    cl_vComing = false;
    // Only the preview's pixels go into the markup, as a PNG of its own.
    cl_vPictureHtml = preview.isNull() ? QString() : pictureHtml(preview, 0);
    cl_vReason = cl_vPictureHtml.isEmpty() ? (reason.isEmpty() ? tr("okunamadı") : reason) : QString();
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
