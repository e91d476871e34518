#include "hmi/panel/uploadedpictures.h"

#include "core/commanddef.h"
#include "core/objeproperties.h"
#include "core/objeproperty.h"
#include "core/picturebatch.h"
#include "hmi/panel/hmicompiler.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "platform/safesavefile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>

namespace lumera {

namespace {

const QString kStoredInProject = QStringLiteral("<PROJEPATH>");
constexpr int kPictureObject = 25;
constexpr int kTwoStatePictureObject = 26;

// The image properties of a panel object, none for other objects.
QStringList imageKeys(const _cl_object *object)
{
    if (!object || !object->cl_vCommandDef || !object->cl_vProperties ||
        object->cl_vCommandDef->cl_vKomutTipi != QLatin1String("RLQ"))
        return {};
    switch (object->cl_vProperties->cl_vBagInt) {
    case kPictureObject:
        return {QStringLiteral("Dosya_Pathimaj")};
    case kTwoStatePictureObject:
        return {QStringLiteral("Dosya_0 imajı"), QStringLiteral("Dosya_1 imajı")};
    default:
        return {};
    }
}

// The place a stored picture takes below the project's folder: where it is
// stored when that lies inside the folder, else its file name at the top;
// with a suffix whose format keeps the bitmap's pixels as they are.
QString placeInProject(const QString &stored, const QString &source, const QString &folder)
{
    QString relative;
    if (stored.startsWith(kStoredInProject)) {
        const QString inside = QDir::cleanPath(folder + stored.mid(kStoredInProject.size()));
        if (inside.startsWith(folder))
            relative = inside.mid(folder.size());
    }
    if (relative.isEmpty())
        relative = QFileInfo(source.isEmpty() ? stored : source).fileName();
    if (relative.isEmpty())
        return QString();
    const QFileInfo info(relative);
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("bmp") || suffix == QLatin1String("png"))
        return relative;
    const QString where = info.path() == QLatin1String(".") ? QString() : info.path() + QLatin1Char('/');
    return where + info.completeBaseName() + QStringLiteral(".png");
}

// The bitmap as the picture at `target`: its bytes for a bitmap, else the
// same pixels in PNG form. The whole file or nothing, and only where no
// picture has the name by then: one the user put there meanwhile stays.
bool makePicture(const QString &bitmap, const QString &target)
{
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    if (QFileInfo(target).suffix().toLower() == QLatin1String("bmp"))
        return SafeSaveFile::cl_fCopy(bitmap, target, nullptr, SafeSaveFile::Placing::OnlyWhereFree);
    // Read beside the window, which answers while it is waited for.
    QImage image;
    QString reason;
    if (!_cl_pictureBatch::cl_fTakenOrRead(nullptr, bitmap, BoundedPicture::Drawn(),
                                           _cl_uploadedPictures::tr("Panel resimleri"), &image, &reason))
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") &&
           SafeSaveFile::cl_fWriteWhole(target, bytes, nullptr, QFileDevice::Permissions(),
                                        SafeSaveFile::Placing::OnlyWhereFree);
}

// The property names the picture made and shows it: it is loaded from the
// project's folder, whichever project the program last looked at.
void showPicture(_cl_ObjeProperties *bag, const QString &key, const QString &stored, const QString &folder)
{
    _cl_objeProperty *property = bag->cl_fProperty(key);
    if (!property)
        return;
    property->cl_fSetValue(stored);
    property->cl_fNamePicture(folder + stored.mid(kStoredInProject.size()));
}

} // namespace

_cl_uploadedPictures::Outcome _cl_uploadedPictures::cl_fRestore(const QList<_cl_layer *> &screens,
                                                                const QString &projectFile,
                                                                const QStringList &uploadedFiles)
{
    Outcome outcome;
    if (projectFile.isEmpty())
        return outcome;
    const QString folder = QFileInfo(projectFile).absolutePath() + QLatin1Char('/');
    QHash<QString, QString> bitmaps; // file name -> path
    for (const QString &file : uploadedFiles)
        bitmaps.insert(QFileInfo(file).fileName(), file);
    // A picture used by several objects is made once.
    QHash<QString, QString> made; // stored path -> new stored path

    for (_cl_layer *screen : screens) {
        if (!screen)
            continue;
        for (int slot = 0; slot < _cl_layer::cl_cTableSize; ++slot) {
            _cl_object *object = screen->cl_fObject(slot);
            for (const QString &key : imageKeys(object)) {
                _cl_ObjeProperties *bag = object->cl_vProperties;
                const QString stored = bag->cl_fGetValue(key);
                if (stored.isEmpty())
                    continue;
                if (made.contains(stored)) {
                    showPicture(bag, key, made.value(stored), folder);
                    outcome.cl_vChanged = outcome.cl_vChanged || made.value(stored) != stored;
                    continue;
                }
                const QString source = stored.contains(kStoredInProject)
                                           ? folder + QString(stored).remove(kStoredInProject)
                                           : _cl_hmicompiler::cl_fImagePath(stored, projectFile);
                if (QFileInfo(source).isFile())
                    continue;
                const QString name = _cl_hmicompiler::cl_fBitmapName(source.isEmpty() ? stored : source,
                                                                     _cl_hmicompiler::cl_fBitmapSize(bag));
                const QString relative = placeInProject(stored, source, folder);
                const QString target = folder + relative;
                if (!bitmaps.contains(name) || relative.isEmpty() || QFileInfo::exists(target) ||
                    !makePicture(bitmaps.value(name), target)) {
                    if (!outcome.cl_vMissing.contains(stored))
                        outcome.cl_vMissing << stored;
                    continue;
                }
                const QString now = kStoredInProject + relative;
                made.insert(stored, now);
                outcome.cl_vMade << QFileInfo(target).fileName();
                showPicture(bag, key, now, folder);
                outcome.cl_vChanged = outcome.cl_vChanged || now != stored;
            }
        }
    }
    return outcome;
}

} // namespace lumera
