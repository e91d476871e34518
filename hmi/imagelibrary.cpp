/*
 * Writes the image records to the project stream and reads them back, fetching the pictures from
 * their paths again because only names and paths are stored. read puts a record into the map
 * without its pixmap; the pixmap follows at once when the cache has the picture, or later through
 * a callback. Records read before the stream fails stay in the map.
 */
#include "hmi/imagelibrary.h"

#include "core/picturecache.h"
#include "core/storedtext.h"
#include "platform/picturework.h"

#include <QDataStream>
#include <QFileInfo>

namespace lumera {

ImageLibrary::ImageLibrary(QObject *parent) : QObject(parent), cl_oShowing(std::make_unique<PictureShowing>())
{}

ImageLibrary::~ImageLibrary() = default;

void ImageLibrary::write(QDataStream &stream) const
{
    stream << qint32(cl_vImageRecords.size());
    for (const HmiImageRecord &record : cl_vImageRecords)
        stream << record.fileName << record.filePath;
}

bool ImageLibrary::read(QDataStream &stream)
{
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return false;
    for (qint32 i = 0; i < count; ++i) {
        QString storedName;
        QString path;
        stream >> storedText(storedName) >> storedText(path);
        if (stream.status() != QDataStream::Ok)
            return false;
        const QFileInfo info(path);
        // The key is taken from the path; the stored name is read only to move past it.
        HmiImageRecord record{info.fileName(), path, QPixmap()};
        cl_vImageRecords.insert(record.fileName, record);
        // Only a picture within its bound: a project may name anything. A
        // photograph larger than the bound is decoded scaled. It is read
        // beside the window; one read before is there at once.
        if (!info.isFile())
            continue;
        // The record may have been replaced while its picture was on the way. If a/logo.png is
        // followed by b/logo.png, both are kept under "logo.png", and the first picture is dropped
        // because the path no longer matches.
        const auto came = [this, name = record.fileName, path](const QImage &image, const QString &) {
            auto found = cl_vImageRecords.find(name);
            if (found != cl_vImageRecords.end() && found->filePath == path)
                found->pixmap = QPixmap::fromImage(image);
        };
        QImage image;
        QString reason;
        if (_cl_pictureCache::cl_fPictureLater(path, BoundedPicture::Drawn::cl_fWithinTheBound(),
                                               cl_oShowing->cl_fId(), this, came, &image, &reason))
            came(image, reason);
    }
    return true;
}

} // namespace lumera
