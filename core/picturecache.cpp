#include "core/picturecache.h"

#include "core/boundedfile.h"
#include "core/darkfacepicture.h"
#include "core/globalenv.h"
#include "core/shippeddata.h"
#include "platform/boundedpicture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace lumera {

namespace {

struct CachedPicture
{
    QDateTime modified;
    qint64 size = -1;
    QPixmap pixmap;
    QString reason; // why there is none
};

struct Cache
{
    QHash<QString, CachedPicture> pictures;
    int decodes = 0;
    bool clearedAtExit = false;
    bool iconsForDarkFaces = false;
};

Cache &cache()
{
    static Cache instance;
    return instance;
}

// Pictures may not outlive the application that made them.
void clearAtExit()
{
    cache().pictures.clear();
    cache().clearedAtExit = false;
}

// A length of the root element of an SVG drawing in pixels, truncated as the
// SVG renderer truncates it; -1 for a length in other units or none.
int svgLength(const QStringRef &text)
{
    static const QRegularExpression plain(QStringLiteral("\\A\\s*([0-9]*\\.?[0-9]+)\\s*(px)?\\s*\\z"));
    const QRegularExpressionMatch match = plain.match(text.toString());
    if (!match.hasMatch())
        return -1;
    return int(match.captured(1).toDouble());
}

// The width and height an SVG file gives its drawing, read from the root
// element alone; invalid when the file does not say them in pixels.
QSize svgSize(const QString &file)
{
    BoundedFile source;
    if (!source.cl_fOpen(file, BoundedFile::Kind::Picture))
        return QSize();
    QXmlStreamReader xml(source.cl_fDevice());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() != QLatin1String("svg"))
            return QSize();
        const QSize size(svgLength(xml.attributes().value(QLatin1String("width"))),
                         svgLength(xml.attributes().value(QLatin1String("height"))));
        return size.width() > 0 && size.height() > 0 ? size : QSize();
    }
    return QSize();
}

// Draws as QIcon(picture) does, the picture read at the first paint.
class LazyIconEngine : public QIconEngine
{
public:
    LazyIconEngine(const QString &file, bool darkFaces) : cl_vFile(file), cl_vDarkFaces(darkFaces) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    // A layout asks the size of every icon it lays out, painted or not (the
    // command palette, all its pages, as a project opens): the size is
    // measured, not decoded, until the picture is painted.
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (cl_vLoaded)
            return icon().actualSize(size, mode, state);
        if (!cl_vMeasured) {
            cl_vMeasured = true;
            cl_vSize = _cl_pictureCache::cl_fSize(cl_vFile);
        }
        // A file that does not say its size is read as before.
        if (!cl_vSize.isValid())
            return icon().actualSize(size, mode, state);
        // As an icon of the picture answers: its size, fitted into the one
        // asked for (a dark face is as large as the picture).
        if (cl_vSize.width() > size.width() || cl_vSize.height() > size.height())
            return cl_vSize.scaled(size, Qt::KeepAspectRatio);
        return cl_vSize;
    }
    QIconEngine *clone() const override { return new LazyIconEngine(cl_vFile, cl_vDarkFaces); }

private:
    const QIcon &icon()
    {
        if (!cl_vLoaded) {
            cl_vLoaded = true;
            const QPixmap picture = _cl_pictureCache::cl_fPixmap(cl_vFile);
            if (!picture.isNull())
                cl_vIcon = cl_vDarkFaces
                               ? QIcon(QPixmap::fromImage(_cl_darkFacePicture::cl_fFor(picture.toImage())))
                               : QIcon(picture);
        }
        return cl_vIcon;
    }

    QString cl_vFile;
    bool cl_vDarkFaces = false;
    QIcon cl_vIcon;
    bool cl_vLoaded = false;
    QSize cl_vSize; // measured for actualSize() before the picture is read
    bool cl_vMeasured = false;
};

} // namespace

QSize _cl_pictureCache::cl_fSize(const QString &file)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return QSize();
    auto found = cache().pictures.constFind(file);
    if (found != cache().pictures.constEnd() && found->modified == info.lastModified() &&
        found->size == info.size())
        return found->pixmap.isNull() ? QSize() : found->pixmap.size();
    if (info.suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        // A drawing's own width and height, where they are no larger than
        // a picture may be; a drawing beyond it is refused below.
        const QSize size = svgSize(file);
        if (size.isValid() && size.width() <= BoundedPicture::cl_cMaxSide &&
            size.height() <= BoundedPicture::cl_cMaxSide &&
            qint64(size.width()) * size.height() <= BoundedPicture::cl_cMaxHeldPixels)
            return size;
    }
    // Measured, not decoded: a bitmap by its header, a drawing as it is drawn.
    QByteArray bytes;
    if (!BoundedFile::cl_fRead(file, BoundedFile::Kind::Picture, &bytes))
        return QSize();
    const BoundedPicture::Verdict verdict = BoundedPicture::cl_fCheck(
        bytes, info.suffix().toLower().toLatin1(), false, BoundedPicture::Drawn::cl_fWithinTheBound());
    return verdict.cl_fRefused() || verdict.cl_vFormat.isEmpty() ? QSize() : verdict.cl_vDecodedSize;
}

QIcon _cl_pictureCache::cl_fLazyIcon(const QString &file)
{
    return QIcon(new LazyIconEngine(file, cache().iconsForDarkFaces));
}

QIcon _cl_pictureCache::cl_fButtonIcon(const QString &path)
{
    if (path.startsWith(QLatin1Char(':')))
        return QIcon(path);
    return cl_fLazyIcon(path);
}

QIcon _cl_pictureCache::cl_fIcon(const QPixmap &picture)
{
    if (!cache().iconsForDarkFaces || picture.isNull())
        return QIcon(picture);
    return QIcon(QPixmap::fromImage(_cl_darkFacePicture::cl_fFor(picture.toImage())));
}

void _cl_pictureCache::cl_fSetIconsForDarkFaces(bool dark)
{
    cache().iconsForDarkFaces = dark;
}

QPixmap _cl_pictureCache::cl_fPixmap(const QString &file, QString *reason)
{
    const QFileInfo info(file);
    if (!info.isFile()) {
        // The reader tells why from the file's status; it opens none of these.
        if (reason)
            cl_fReadImage(file, reason);
        return QPixmap();
    }
    Cache &all = cache();
    const QDateTime modified = info.lastModified();
    const qint64 size = info.size();
    auto found = all.pictures.find(file);
    if (found != all.pictures.end() && found->modified == modified && found->size == size) {
        if (reason)
            *reason = found->reason;
        return found->pixmap;
    }
    QString why;
    CachedPicture picture{
        modified, size,
        QPixmap::fromImage(cl_fReadImage(file, &why, BoundedPicture::Drawn::cl_fWithinTheBound())),
        QString()};
    if (picture.pixmap.isNull())
        picture.reason = why;
    if (reason)
        *reason = picture.reason;
    ++all.decodes;
    if (!all.clearedAtExit) {
        qAddPostRoutine(clearAtExit);
        all.clearedAtExit = true;
    }
    all.pictures.insert(file, picture);
    return picture.pixmap;
}

QImage _cl_pictureCache::cl_fReadImage(const QString &file, QString *reason,
                                       const BoundedPicture::Drawn &drawn)
{
    QByteArray bytes;
    QString refusal;
    if (!BoundedFile::cl_fRead(file, BoundedFile::Kind::Picture, &bytes, &refusal)) {
        if (reason)
            *reason = refusal;
        return QImage();
    }
    // The suffix names the format as it does for QImage(file); the content
    // decides where it names none or another. The picture is measured before
    // it is decoded, and a drawing drawn from its own bytes only.
    // A drawing the program ships is drawn here; any other (a drawing under
    // another name too) by the drawing program, whose time and memory are
    // bounded.
    const QByteArray suffix = QFileInfo(file).suffix().toLower().toLatin1();
    BoundedPicture::Drawn how = drawn;
    how.cl_vProgramsOwn =
        suffix == "svg" && ShippedData::cl_fIsProgramsOwn(
                               cl_oGlobalEnv ? cl_oGlobalEnv->cl_vAppDataPath : QString(), file, bytes);
    QString why;
    const QImage image = BoundedPicture::cl_fDecode(bytes, suffix, &why, how);
    // Qt's own words for a picture it cannot decode are English and name
    // its inner workings; the user is told what the file is.
    if (image.isNull() && reason)
        *reason = !why.isEmpty() ? why : bytes.isEmpty() ? tr("dosya boş") : tr("bir resim olarak okunamadı");
    return image;
}

void _cl_pictureCache::cl_fClear()
{
    cache().pictures.clear();
    cache().decodes = 0;
}

int _cl_pictureCache::cl_fDecodeCount()
{
    return cache().decodes;
}

} // namespace lumera
