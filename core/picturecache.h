#pragma once

#include "platform/boundedpicture.h"

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

namespace lumera {

// Tells when a picture read beside the window for a place that could not
// wait for it (a command's picture or icon from outside) has come, so that
// the windows showing it draw again.
class _cl_pictureArrivals : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void cl_sArrived(const QString &file);
};

// The pictures of the shipped data (command pictures and icons, property
// images) as this run of the program has read them. Decoding a picture, an
// SVG drawing above all, costs far more than looking it up, and every project
// opened reads the same files: each file is decoded once and handed out as a
// shared copy. A file changed on disk since it was read is read again.
//
// A picture from outside is never decoded or drawn on the window's thread:
// cl_fPictureLater() reads it beside the window (PictureWork) and hands it
// over when it has come. On that thread cl_fPixmap() decodes in place only
// the program's own pictures, as it ships them; any other it reads beside
// the window and tells its arrival (cl_fArrivals()).
class _cl_pictureCache
{
    Q_DECLARE_TR_FUNCTIONS(lumera::_cl_pictureCache)

public:
    // The image of a file, decoded within a picture's bound (a photograph
    // larger than the bound scaled by its decoder, as it is drawn scaled in
    // any case); a null pixmap when the file is missing or holds no image
    // that can be read so, with the reason in *reason. Only with a GUI
    // application. On the window's thread a picture that is not the
    // program's own is read beside it: null now, with *pending set, and
    // cl_fArrivals() tells when it has come.
    static QPixmap cl_fPixmap(const QString &file, QString *reason = nullptr, bool *pending = nullptr);

    // What a picture read beside the window hands over.
    using Arrived = std::function<void(const QImage &image, const QString &reason)>;
    // The picture of a file as `drawn` says, read and decoded beside the
    // window (PictureWork) for the showing `showing` (PictureShowing). When
    // it came before for this file, unchanged, at this size, it is given at
    // once: true, with *image and *reason. Else false: it is read now, and
    // `arrived` is called with it on the window's thread when it has come,
    // while `context` lives; asked for again meanwhile by the same showing,
    // it is read once. Only on the window's thread.
    static bool cl_fPictureLater(const QString &file, const BoundedPicture::Drawn &drawn, quint64 showing,
                                 QObject *context, const Arrived &arrived, QImage *image = nullptr,
                                 QString *reason = nullptr);
    // How a page's object draws its picture: stretched over the object, at
    // its size in whole pixels times `scale` (rounded up).
    static BoundedPicture::Drawn cl_fOnAPage(const QSizeF &objectSize, qreal scale = 1);
    // Tells the arrival of pictures cl_fPixmap() read beside the window.
    static _cl_pictureArrivals *cl_fArrivals();
    // The size of the picture of a file, read without decoding it where the
    // file says it (an SVG drawing's width and height in pixels), else as the
    // picture decodes for cl_fPixmap; invalid when the file is missing or
    // holds no image.
    static QSize cl_fSize(const QString &file);
    // An icon of the picture of a file that reads the file the first time
    // it is painted, and draws as an icon made of the picture does; with a
    // dark theme, as a dark face shows the picture (_cl_darkFacePicture).
    static QIcon cl_fLazyIcon(const QString &file);
    // The icon of a button's picture: one built into the program (a ":/"
    // path) as the theme's kind of built-in pictures holds it, a file of
    // the data folder as above.
    static QIcon cl_fButtonIcon(const QString &path);
    // An icon of a picture already read, for the theme's buttons as above.
    static QIcon cl_fIcon(const QPixmap &picture);
    // Whether the icons made from now on are for the buttons of a dark theme.
    static void cl_fSetIconsForDarkFaces(bool dark);
    // Reads the picture of a file (a bitmap or an SVG drawing) as QImage(file)
    // does, but only from a regular file within a picture's bound of bytes
    // and of memory, and a drawing from its own bytes only (BoundedPicture):
    // a null image, with the reason to show after the file's name, for
    // anything else or what holds no image. A picture drawn smaller than it
    // is (a preview, a panel's bitmap) is decoded at the size it is drawn.
    static QImage cl_fReadImage(const QString &file, QString *reason = nullptr,
                                const BoundedPicture::Drawn &drawn = BoundedPicture::Drawn());
    // Forgets every picture read.
    static void cl_fClear();
    // How many files were decoded and kept here since the start (or the
    // last clear), in place or beside the window.
    static int cl_fDecodeCount();
};

} // namespace lumera
