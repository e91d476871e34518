#pragma once

#include "build/buildsources.h"
#include "core/panelimage.h"
#include "platform/boundedpicture.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QColor;

namespace lumera {

class _cl_pictureBatch;
class _cl_layer;
class _cl_object;
class _cl_ObjeProperties;
class _cl_operandDataDeger;
class _cl_operandManager;

// The panel compiler: turns the panel screens of a project, one at a time,
// into the rows of the panel firmware's page and object tables. It collects
// the string tables of multi-state objects and the static image list of the
// run (cl_fResources), writes the bitmap files of image objects into the
// project's folder, and records an error entry (kind 2, at the screen and
// the object's slot) for every object it cannot turn into a row. One
// compiler serves one generation run of one project.
class _cl_hmicompiler
{
    Q_DECLARE_TR_FUNCTIONS(_cl_hmicompiler)

public:
    using Finding = _cl_panelTableSource::Finding;

    // Bitmaps are made at most this many pixels wide and high; an image
    // object larger than any panel screen is refused rather than allocated.
    static constexpr int cl_cBitmapSideLimit = 4096;

    // The project's file names the folder that pictures stored below the
    // project (and the bitmaps made of them) lie in.
    _cl_hmicompiler(_cl_operandManager *manager, const QString &projectFile);

    // The screen's setting the build hands over before each screen; the
    // tables do not depend on it.
    void cl_fSetScreenSetting(int setting) { cl_vScreenSetting = setting; }
    // Compiles one screen: afterwards the row list holds its object rows and
    // the six button targets are final. The previous screen's rows go.
    void cl_fCompilePage(_cl_layer *layer, int pageNumber);
    // The page_table row of the screen compiled last.
    QString cl_fPageRow() const;
    // The obj_table rows of the screen compiled last, in compile order.
    const QStringList &cl_fRows() const { return cl_vRows; }
    // Set by every error entry of the run; the build then leaves the tables out.
    bool cl_fErrorFlag() const { return cl_vErrorFlag; }
    // The static images and the string tables of the screens compiled so far.
    const _cl_panelResources &cl_fResources() const { return cl_vResources; }
    // The number the next two-state image's first bitmap takes (0 at the
    // start of the run).
    int cl_fImageCounter() const { return cl_vImageCounter; }
    // The error entries of the run, in the order they were found.
    const QList<Finding> &cl_fErrors() const { return cl_vErrors; }

    // A picture an image object of the screens draws into its bitmap: the
    // file and the bitmap's size.
    struct PictureNeed
    {
        QString cl_vSource;
        QSize cl_vSize;
    };
    // The pictures the image objects of the screens draw, so that they can
    // be read and drawn beside the window before the screens are compiled.
    static QList<PictureNeed> cl_fPicturesOf(const QList<_cl_layer *> &screens, const QString &projectFile);
    // How a bitmap's picture is read and drawn: stretched over the bitmap,
    // a picture named ".svg" read as a drawing.
    static BoundedPicture::Drawn cl_fBitmapDrawn(const QString &source, const QSize &size);
    // The pictures read and drawn for this run (cl_fPicturesOf); a picture
    // not among them is read and drawn beside the window on its own.
    void cl_fSetPictures(const _cl_pictureBatch *pictures) { cl_oPictures = pictures; }

    // Text as C string content: Windows-1254 bytes (Latin-1 where the codec
    // is missing), backslash and double quote escaped, every byte of 0x80 and
    // above and the line breaks as a backslash and three octal digits.
    static QString cl_fC1254Text(const QString &text);
    // A stored image path ("<PROJEPATH>…", "<DATAPATH>…" or a plain path)
    // as a path of this computer, the project being the one whose file is
    // given; empty when it names the project folder but the project has no
    // file yet.
    static QString cl_fImagePath(const QString &path, const QString &projectFile);
    // The name of the bitmap made of an image at a size.
    static QString cl_fBitmapName(const QString &sourcePath, const QSize &size);
    // The size of the bitmaps made for an image object: its own, in whole pixels.
    static QSize cl_fBitmapSize(const _cl_ObjeProperties *bag);
    // Draw an image (any format Qt reads; SVG by its renderer) over a
    // background into a Windows bitmap file of the given size, written
    // whole or not at all. False when the picture could not be read: then
    // `unread` holds why (a plain background would stand on the panel for a
    // picture nobody was told of); or when the file could not be written:
    // then `unwritten` holds the system's reason.
    // The picture is taken from `pictures` where it was read there, else
    // read and drawn beside the window, the window answering meanwhile.
    static bool cl_fBitmapFromImage(const QString &source, const QString &target, const QSize &size,
                                    const QColor &background, QString *unread = nullptr,
                                    QString *unwritten = nullptr, const _cl_pictureBatch *pictures = nullptr);
    static bool cl_fBitmapFromSvg(const QString &source, const QString &target, const QSize &size,
                                  const QColor &background, QString *unread = nullptr,
                                  QString *unwritten = nullptr, const _cl_pictureBatch *pictures = nullptr);

    // The firmware's value type of an operand ("cf_U8" …) and its number
    // format for panel variables; an empty format when a digit count is not
    // a number (reported).
    static QString cl_fValueType(const _cl_operandDataDeger *operand);
    QString cl_fNumberFormat(const _cl_operandDataDeger *operand);

private:
    // Row builders, one per element kind; each acts on the current object
    // and adds at most one row.
    void cl_fStaticTextRow();
    void cl_fVariableRow();
    void cl_fVariableRangeRow();
    void cl_fPageButton();
    void cl_fRectRow();
    void cl_fCircleRow();
    void cl_fStaticImageRow();
    void cl_fDynamicImageRow();
    void cl_fMessageRow();

    void cl_fAddError(const QString &text);
    // Holds a bag's stored values to the rules its property grid cells
    // refuse by on a panel screen: an error entry per value refused, naming
    // the screen, the object (empty for the screen's own settings), the
    // property, the cell's reason and the value as stored. False when one
    // was refused.
    bool cl_fStoredCellsTaken(const _cl_ObjeProperties *bag, const QString &object);
    // The operand of the current object and its address expression; null,
    // with an error entry, when there is none usable.
    _cl_operandDataDeger *cl_fOperand(QString *address);
    // A value text that must be a C number (change step and limits).
    bool cl_fNumberText(const QString &key, QString *text);
    static QString cl_fNotANumber(const QString &key, const QString &text);
    // Converts one image of the current object into its bitmap in the
    // project folder; false, with an error entry, when that fails.
    bool cl_fMakeBitmap(const QString &source, QString *name, QString *path);
    // Whether a picture lies at the resolved path that can be opened to be
    // read (a regular file within a picture's bound); else the object's
    // error: `goneText` when none is named or nothing lies there, the reason
    // for anything else. Before any number or bitmap of the object is taken.
    bool cl_fPictureThere(const QString &source, const QString &goneText);
    // The error of a picture that could not be read.
    void cl_fPictureUnread(const QString &source, const QString &reason);
    QString cl_fTableName() const;
    QString cl_fScreenFillCode() const;
    QString cl_fBackgroundCode() const;
    QHash<QString, QString> cl_fCommonValues() const;
    QSize cl_fBitmapSize() const;

    QString cl_vPageRow;
    QStringList cl_vRows;
    _cl_layer *cl_vLayer = nullptr;
    _cl_operandManager *cl_vManager;
    int cl_vPageNumber = 0;
    _cl_object *cl_vObject = nullptr;
    _cl_ObjeProperties *cl_vBag = nullptr;
    int cl_vSlot = 0;
    int cl_vAddressed = 0;
    int cl_vOrdinal = 0;
    QStringList cl_vTargets;
    int cl_vScreenSetting = 0;
    bool cl_vErrorFlag = false;
    QList<Finding> cl_vErrors;
    // The source each bitmap file name of the run was made from: one name
    // must not stand for two pictures.
    QHash<QString, QString> cl_vBitmapSources;
    const _cl_pictureBatch *cl_oPictures = nullptr;
    QString cl_vProjectFile;
    _cl_panelResources cl_vResources;
    // The running number of the dynamic images' bitmaps in the run.
    int cl_vImageCounter = 0;
};

} // namespace lumera
