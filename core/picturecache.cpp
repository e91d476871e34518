#include "core/picturecache.h"

#include "core/boundedfile.h"
#include "core/darkfacepicture.h"
#include "core/globalenv.h"
#include "core/shippeddata.h"
#include "platform/boundedpicture.h"
#include "platform/picturework.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QXmlStreamReader>

#include <cmath>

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
    // Files cl_fPixmap() asked for beside the window that have not come.
    QSet<QString> coming;
    int decodes = 0;
    bool clearedAtExit = false;
    bool iconsForDarkFaces = false;
};

Cache &cache()
{
    static Cache instance;
    return instance;
}

// A file whose content was read beside the window: its checksum, while it
// is as it was then.
struct KnownFile
{
    QDateTime modified;
    qint64 size = -1;
    QByteArray sum;
    bool programsOwn = false;
};

struct Waiter
{
    QPointer<QObject> context;
    _cl_pictureCache::Arrived arrived;
};

// What the window's thread knows of the pictures read beside it.
struct Later
{
    QHash<QString, KnownFile> files;       // by path
    QHash<QString, QList<Waiter>> pending; // by path, size and showing
    QObject *context = nullptr;            // lives on the window's thread
    _cl_pictureArrivals *arrivals = nullptr;
};

Later &later()
{
    static Later instance;
    return instance;
}

// Pictures may not outlive the application that made them.
void clearAtExit()
{
    cache().pictures.clear();
    cache().clearedAtExit = false;
    Later &l = later();
    l.files.clear();
    l.pending.clear();
    delete l.context;
    delete l.arrivals;
    l.context = nullptr;
    l.arrivals = nullptr;
}

void clearAtExitOnce()
{
    if (!cache().clearedAtExit) {
        qAddPostRoutine(clearAtExit);
        cache().clearedAtExit = true;
    }
}

bool onTheWindowsThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

QString dataFolder()
{
    return cl_oGlobalEnv ? cl_oGlobalEnv->cl_vAppDataPath : QString();
}

QByteArray suffixOf(const QString &file)
{
    return QFileInfo(file).suffix().toLower().toLatin1();
}

// Reads a picture file's bytes within a picture's bound: false, with why,
// for what cannot be read or is empty; *own when a drawing's bytes are
// those the program ships (whose cost is known).
bool readPicture(const QString &file, const QString &data, QByteArray *bytes, bool *own, QString *reason)
{
    if (!BoundedFile::cl_fRead(file, BoundedFile::Kind::Picture, bytes, reason))
        return false;
    if (bytes->isEmpty()) {
        *reason = _cl_pictureCache::tr("dosya boş");
        return false;
    }
    // A drawing the program ships is drawn where it is asked for; any other
    // (a drawing under another name too) by the drawing programs, whose time
    // and memory are bounded.
    *own = suffixOf(file) == "svg" && ShippedData::cl_fIsProgramsOwn(data, file, *bytes);
    return true;
}

// What is told of a picture that came: its refusal, or that it holds none.
QString toldOf(const QImage &image, const QString &reason, bool asDrawing = false)
{
    if (!image.isNull() || !reason.isEmpty())
        return reason;
    return asDrawing ? _cl_pictureCache::tr("bir çizim olarak okunamadı")
                     : _cl_pictureCache::tr("bir resim olarak okunamadı");
}

QString drawnKey(const BoundedPicture::Drawn &drawn)
{
    return QStringLiteral("%1x%2/%3%4")
        .arg(drawn.cl_vSize.width())
        .arg(drawn.cl_vSize.height())
        .arg(int(drawn.cl_vAspect))
        .arg(drawn.cl_vAsDrawing ? QStringLiteral("/drawing") : QString());
}

// What is waited for by nobody any more: those who asked have gone.
void forgetTheGone(Later &l)
{
    for (auto it = l.pending.begin(); it != l.pending.end();) {
        const bool anyone =
            std::any_of(it->cbegin(), it->cend(), [](const Waiter &w) { return !w.context.isNull(); });
        it = anyone ? std::next(it) : l.pending.erase(it);
    }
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
            bool pending = false;
            const QPixmap picture = _cl_pictureCache::cl_fPixmap(cl_vFile, nullptr, &pending);
            // One read beside the window is asked for again once it has come.
            cl_vLoaded = !pending;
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

QPixmap _cl_pictureCache::cl_fPixmap(const QString &file, QString *reason, bool *pending)
{
    if (pending)
        *pending = false;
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
    // On the window's thread only the program's own pictures are decoded in
    // place; what cannot be one (its shipped copy is missing or of another
    // size) is not even read here.
    const QString data = dataFolder();
    const bool windowsThread = onTheWindowsThread();
    QByteArray bytes;
    bool own = false;
    bool read = false;
    QString why;
    const bool tried = !windowsThread || ShippedData::cl_fMayBeProgramsOwn(data, file);
    if (tried) {
        read = readPicture(file, data, &bytes, &own, &why);
        own = read && ShippedData::cl_fIsProgramsOwn(data, file, bytes);
    }
    if (windowsThread && (!tried || (read && !own))) {
        // What came is kept with the program's own pictures, for this file
        // as it is then.
        const auto keep = [file, modified, size](const QImage &image, const QString &why) {
            CachedPicture picture{modified, size, QPixmap::fromImage(image),
                                  image.isNull() ? why : QString()};
            Cache &all = cache();
            ++all.decodes;
            clearAtExitOnce();
            all.pictures.insert(file, picture);
            return picture;
        };
        const auto arrived = [file, keep](const QImage &image, const QString &why) {
            cache().coming.remove(file);
            keep(image, why);
            emit cl_fArrivals()->cl_sArrived(file);
        };
        if (all.coming.contains(file)) {
            if (pending)
                *pending = true;
            return QPixmap();
        }
        QImage image;
        if (!cl_fPictureLater(file, BoundedPicture::Drawn::cl_fWithinTheBound(), 0, cl_fArrivals(), arrived,
                              &image, &why)) {
            all.coming.insert(file);
            if (pending)
                *pending = true;
            return QPixmap();
        }
        const CachedPicture picture = keep(image, why);
        if (reason)
            *reason = picture.reason;
        return picture.pixmap;
    }
    BoundedPicture::Drawn how = BoundedPicture::Drawn::cl_fWithinTheBound();
    how.cl_vProgramsOwn = own;
    const QImage image = read ? BoundedPicture::cl_fDecode(bytes, suffixOf(file), &why, how) : QImage();
    CachedPicture picture{modified, size, QPixmap::fromImage(image), QString()};
    if (picture.pixmap.isNull())
        picture.reason = read ? toldOf(image, why) : why;
    if (reason)
        *reason = picture.reason;
    ++all.decodes;
    clearAtExitOnce();
    all.pictures.insert(file, picture);
    return picture.pixmap;
}

QImage _cl_pictureCache::cl_fReadImage(const QString &file, QString *reason,
                                       const BoundedPicture::Drawn &drawn)
{
    QByteArray bytes;
    QString refusal;
    bool own = false;
    if (!readPicture(file, dataFolder(), &bytes, &own, &refusal)) {
        if (reason)
            *reason = refusal;
        return QImage();
    }
    // The suffix names the format as it does for QImage(file); the content
    // decides where it names none or another. The picture is measured before
    // it is decoded, and a drawing drawn from its own bytes only.
    BoundedPicture::Drawn how = drawn;
    how.cl_vProgramsOwn = own;
    QString why;
    const QImage image = BoundedPicture::cl_fDecode(bytes, suffixOf(file), &why, how);
    // Qt's own words for a picture it cannot decode are English and name
    // its inner workings; the user is told what the file is.
    if (image.isNull() && reason)
        *reason = toldOf(image, why);
    return image;
}

bool _cl_pictureCache::cl_fPictureLater(const QString &file, const BoundedPicture::Drawn &drawn,
                                        quint64 showing, QObject *context, const Arrived &arrived,
                                        QImage *image, QString *reason)
{
    Later &l = later();
    const QFileInfo info(file);
    if (!info.isFile()) {
        // Nothing to read beside the window: the reader tells why from the
        // file's status, opening none of these.
        QByteArray none;
        QString why;
        if (!BoundedFile::cl_fRead(file, BoundedFile::Kind::Picture, &none, &why)) {
            if (image)
                *image = QImage();
            if (reason)
                *reason = why;
            return true;
        }
    }
    const QByteArray suffix = suffixOf(file);
    const QDateTime modified = info.lastModified();
    const qint64 size = info.size();
    const auto known = l.files.constFind(file);
    if (known != l.files.constEnd() && known->modified == modified && known->size == size) {
        PictureWork::Outcome kept;
        BoundedPicture::Drawn how = drawn;
        how.cl_vProgramsOwn = known->programsOwn;
        if (PictureWork::cl_fKept(known->sum, suffix, how, known->programsOwn, &kept)) {
            if (image)
                *image = kept.cl_vImage;
            if (reason)
                *reason = toldOf(kept.cl_vImage, kept.cl_vReason, drawn.cl_vAsDrawing);
            return true;
        }
    }
    const QString key =
        file + QLatin1Char('|') + drawnKey(drawn) + QLatin1Char('|') + QString::number(showing);
    QList<Waiter> &waiting = l.pending[key];
    waiting.append({context, arrived});
    if (waiting.size() > 1)
        return false;
    if (l.pending.size() > 256)
        forgetTheGone(l);
    if (!l.context) {
        clearAtExitOnce();
        l.context = new QObject;
    }
    const QString data = dataFolder();
    PictureWork::cl_fDecodeLater(
        [file, data](QByteArray *bytes, bool *own, QString *why) {
            return readPicture(file, data, bytes, own, why);
        },
        suffix, drawn, showing, l.context,
        [file, key, modified, size, asDrawing = drawn.cl_vAsDrawing](const PictureWork::Outcome &outcome) {
            Later &l = later();
            if (!outcome.cl_vSum.isEmpty())
                l.files.insert(file, {modified, size, outcome.cl_vSum, outcome.cl_vProgramsOwn});
            const QList<Waiter> waiters = l.pending.take(key);
            const QString told = toldOf(outcome.cl_vImage, outcome.cl_vReason, asDrawing);
            for (const Waiter &waiter : waiters)
                if (waiter.context && waiter.arrived)
                    waiter.arrived(outcome.cl_vImage, told);
        });
    return false;
}

BoundedPicture::Drawn _cl_pictureCache::cl_fOnAPage(const QSizeF &objectSize, qreal scale)
{
    // The page draws an object over its size in whole pixels.
    const QSize size(int(std::ceil(std::trunc(objectSize.width()) * scale - 1e-6)),
                     int(std::ceil(std::trunc(objectSize.height()) * scale - 1e-6)));
    return BoundedPicture::Drawn::cl_fStretched(size.expandedTo(QSize(1, 1)));
}

_cl_pictureArrivals *_cl_pictureCache::cl_fArrivals()
{
    Later &l = later();
    if (!l.arrivals) {
        clearAtExitOnce();
        l.arrivals = new _cl_pictureArrivals;
    }
    return l.arrivals;
}

void _cl_pictureCache::cl_fClear()
{
    cache().pictures.clear();
    cache().coming.clear();
    cache().decodes = 0;
    later().files.clear();
    PictureWork::cl_fForget();
}

int _cl_pictureCache::cl_fDecodeCount()
{
    return cache().decodes;
}

} // namespace lumera
