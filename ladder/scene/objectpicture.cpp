// The pictures of a page's objects as the page shows them: read and drawn
// beside the window at the size the object is shown (PictureWork), so that
// a page of many costly drawings or large photographs never holds the
// window; the object shows its place until its picture has come, and is
// drawn again then.
#include "core/objeproperties.h"
#include "core/objeproperty.h"
#include "core/picturecache.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "platform/picturework.h"

namespace lumera {

quint64 _cl_layer::cl_fPictureShowing()
{
    if (!cl_vPictureShowing)
        cl_vPictureShowing = std::make_unique<PictureShowing>();
    return cl_vPictureShowing->cl_fId();
}

QPixmap _cl_object::cl_fPictureShown(const QString &name, qreal scale, QString *reason, bool *coming)
{
    reason->clear();
    *coming = false;
    _cl_objeProperty *property = cl_vProperties ? cl_vProperties->cl_fProperty(name) : nullptr;
    if (!property || property->cl_vPictureFile.isEmpty())
        return QPixmap();
    const BoundedPicture::Drawn drawn = _cl_pictureCache::cl_fOnAPage(cl_vProperties->cl_fSize(), scale);
    if (property->cl_vPictureAsked != drawn.cl_vSize) {
        property->cl_vPictureAsked = drawn.cl_vSize;
        const QString file = property->cl_vPictureFile;
        const QSize asked = drawn.cl_vSize;
        // What came goes to the property that asked, if it still names that
        // file at that size.
        const auto take = [this, name, file, asked](const QImage &image, const QString &why) {
            _cl_objeProperty *now = cl_vProperties ? cl_vProperties->cl_fProperty(name) : nullptr;
            if (!now || now->cl_vPictureFile != file || now->cl_vPictureAsked != asked)
                return false;
            now->cl_vPictureComing = false;
            now->cl_vPictureReason = image.isNull() ? why : QString();
            if (image.isNull())
                now->cl_vPixmap.reset();
            else
                now->cl_vPixmap = std::make_unique<QPixmap>(QPixmap::fromImage(image));
            return true;
        };
        QImage image;
        QString why;
        const quint64 showing = cl_vLayer ? cl_vLayer->cl_fPictureShowing() : 0;
        const auto arrived = [this, take](const QImage &image, const QString &why) {
            if (take(image, why))
                update();
        };
        if (_cl_pictureCache::cl_fPictureLater(file, drawn, showing, this, arrived, &image, &why))
            take(image, why);
        else
            property->cl_vPictureComing = true;
    }
    *coming = property->cl_vPictureComing;
    *reason = property->cl_vPictureReason;
    return property->cl_vPixmap ? *property->cl_vPixmap : QPixmap();
}

} // namespace lumera
