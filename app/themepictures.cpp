#include "app/themepictures.h"

#include "core/picturecache.h"

#include <QPalette>
#include <QPixmapCache>
#include <QWidget>

// The resource functions are declared at global scope by the macros, so they
// are called from outside the project namespace.
static void themePicturesLightOn()
{
    Q_INIT_RESOURCE(lumera);
    Q_INIT_RESOURCE(editoricons);
    Q_INIT_RESOURCE(linkviews);
    Q_INIT_RESOURCE(messages);
    Q_INIT_RESOURCE(konfigikonlar);
}

static void themePicturesLightOff()
{
    Q_CLEANUP_RESOURCE(lumera);
    Q_CLEANUP_RESOURCE(editoricons);
    Q_CLEANUP_RESOURCE(linkviews);
    Q_CLEANUP_RESOURCE(messages);
    Q_CLEANUP_RESOURCE(konfigikonlar);
}

static void themePicturesDarkOn()
{
    Q_INIT_RESOURCE(lumera_dark);
    Q_INIT_RESOURCE(editoricons_dark);
    Q_INIT_RESOURCE(linkviews_dark);
    Q_INIT_RESOURCE(messages_dark);
    Q_INIT_RESOURCE(konfigikonlar_dark);
}

static void themePicturesDarkOff()
{
    Q_CLEANUP_RESOURCE(lumera_dark);
    Q_CLEANUP_RESOURCE(editoricons_dark);
    Q_CLEANUP_RESOURCE(linkviews_dark);
    Q_CLEANUP_RESOURCE(messages_dark);
    Q_CLEANUP_RESOURCE(konfigikonlar_dark);
}

namespace lumera {

void _cl_themePictures::cl_fUseDarkFaces(bool dark)
{
    // Of two resources that hold the same name, the one registered first
    // answers: the dark kind goes ahead of the light one, or away.
    if (dark) {
        themePicturesLightOff();
        themePicturesDarkOn();
    } else {
        themePicturesDarkOff();
    }
    themePicturesLightOn();
    _cl_pictureCache::cl_fSetIconsForDarkFaces(dark);
    // A picture read under the other kind must not come back from the cache.
    QPixmapCache::clear();
}

bool _cl_themePictures::cl_fHasDarkFaces(const QString &windowSheet)
{
    if (windowSheet.trimmed().isEmpty())
        return false;
    QWidget probe;
    probe.setStyleSheet(windowSheet);
    probe.ensurePolished();
    const QPalette palette = probe.palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

} // namespace lumera
