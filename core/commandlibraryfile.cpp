#include "core/commandlibraryfile.h"

#include "core/boundedfile.h"
#include "core/logcategories.h"
#include "core/shippeddata.h"

#include <QBuffer>
#include <QDebug>
#include <QMutex>
#include <QXmlStreamReader>

namespace lumera {

namespace {

struct CachedLibraryFile
{
    QString cl_vPath;
    QByteArray cl_vBytes;
    std::shared_ptr<const _cl_libraryElements> cl_vElements;
};

std::shared_ptr<const _cl_libraryElements> parseLibrary(const QByteArray &bytes)
{
    auto elements = std::make_shared<_cl_libraryElements>();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    QXmlStreamReader xml(&buffer);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            _cl_libraryElement element;
            element.cl_vStart = true;
            element.cl_vName = xml.name().toString();
            // Own copies: the reader's attributes point into its buffers.
            const QXmlStreamAttributes attributes = xml.attributes();
            element.cl_vAttributes.reserve(attributes.size());
            for (const QXmlStreamAttribute &attribute : attributes)
                element.cl_vAttributes.append(attribute.qualifiedName().toString(), attribute.value().toString());
            elements->append(std::move(element));
        } else if (xml.isEndElement()) {
            _cl_libraryElement element;
            element.cl_vName = xml.name().toString();
            elements->append(std::move(element));
        }
    }
    elements->squeeze();
    return elements;
}

} // namespace

std::shared_ptr<const _cl_libraryElements> _cl_commandLibraryFile::cl_fElements(const QString &path,
                                                                                QString *reason)
{
    static QMutex mutex;
    static CachedLibraryFile cache; // the file walked last: the program has one library
    const QMutexLocker lock(&mutex);

    // The file is read every time (a few hundred kilobytes), and parsed
    // again whenever its bytes differ from those parsed before.
    // A library the data folder could not be given keeps the program's own.
    QByteArray bytes;
    QString refused;
    if (!BoundedFile::cl_fRead(ShippedData::cl_fReadPath(path), BoundedFile::Kind::CommandLibrary, &bytes,
                               &refused)) {
        qCDebug(cl_vCoreLog).noquote() << QStringLiteral("dosya yok");
        if (reason)
            *reason = refused;
        return nullptr;
    }
    if (!cache.cl_vElements || cache.cl_vPath != path || cache.cl_vBytes != bytes) {
        cache.cl_vPath = path;
        cache.cl_vBytes = bytes;
        cache.cl_vElements = parseLibrary(bytes);
    }
    // A file with no tag to read (empty, or no XML at all) is no library:
    // every project would open without a command.
    if (cache.cl_vElements->isEmpty()) {
        if (reason)
            *reason = tr("komut kütüphanesi değil: okunabilen bir öğesi yok");
        return nullptr;
    }
    return cache.cl_vElements;
}

} // namespace lumera
