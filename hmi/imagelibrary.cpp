#include "hmi/imagelibrary.h"

#include "core/picturecache.h"
#include "core/storedtext.h"

#include <QDataStream>
#include <QFileInfo>

namespace lumera {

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
        HmiImageRecord record{info.fileName(), path, QPixmap()};
        // Only a picture within its bound: a project may name anything. A
        // photograph larger than the bound is decoded scaled, as it is shown.
        if (info.isFile())
            record.pixmap = QPixmap::fromImage(
                _cl_pictureCache::cl_fReadImage(path, nullptr, BoundedPicture::Drawn::cl_fWithinTheBound()));
        cl_vImageRecords.insert(record.fileName, record);
    }
    return true;
}

} // namespace lumera
