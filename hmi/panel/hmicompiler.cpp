// The screen walk of the panel compiler, its page row, the C text of panel
// texts, image paths and bitmap files. The object rows are in
// hmicompilerrows.cpp.
#include "hmi/panel/hmicompiler.h"

#include "build/codetemplates.h"
#include "core/boundedfile.h"
#include "core/commanddef.h"
#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "core/objeproperty.h"
#include "core/operandmanager.h"
#include "core/picturebatch.h"
#include "core/picturecache.h"
#include "core/shippeddata.h"
#include "core/wholecharacters.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "platform/boundedpicture.h"
#include "platform/safesavefile.h"
#include "tables/propertychecks.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTextCodec>

#include <algorithm>
#include <functional>

namespace lumera {

namespace {

const QString kFile = QStringLiteral("panel.in");
const QString kProjectMacro = QStringLiteral("<PROJEPATH>");
const QString kDataMacro = QStringLiteral("<DATAPATH>");

enum Kind {
    StaticText = 19,
    Variable = 20,
    VariableRange = 21,
    PageButton = 22,
    Rectangle = 23,
    Circle = 24,
    StaticImage = 25,
    DynamicImage = 26,
    Message = 27
};

// The project's folder with a trailing slash; empty while the project has
// no file (its folder would be the working folder).
QString projectFolder(const QString &project)
{
    return project.isEmpty() ? QString() : QFileInfo(project).absolutePath() + QLatin1Char('/');
}

// A bitmap of `size` on `background`, drawn by `draw` and saved as BMP:
// the bitmap of an earlier build stays until the new one is there whole,
// and a failed write tells why in `unwritten`.
bool saveBitmap(const QString &target, const QSize &size, const QColor &background,
                const std::function<void(QPainter &)> &draw, QString *unwritten)
{
    QImage image(size, QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QString reason;
    if (!image.isNull()) {
        image.fill(background);
        QPainter painter(&image);
        draw(painter);
        painter.end();
    }
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "BMP"))
        reason = _cl_hmicompiler::tr("bitmap oluşturulamadı");
    else if (SafeSaveFile::cl_fWriteWhole(target, bytes, &reason))
        return true;
    if (unwritten)
        *unwritten = reason;
    return false;
}

} // namespace

_cl_hmicompiler::_cl_hmicompiler(_cl_operandManager *manager, const QString &projectFile)
    : cl_vManager(manager), cl_vTargets(QVector<QString>(6, QStringLiteral("-1")).toList()),
      cl_vProjectFile(projectFile)
{}

void _cl_hmicompiler::cl_fCompilePage(_cl_layer *layer, int pageNumber)
{
    cl_vTargets = QStringList(QVector<QString>(6, QStringLiteral("-1")).toList());
    cl_vRows.clear();
    cl_vAddressed = 0;
    cl_vLayer = layer;
    cl_vPageNumber = pageNumber;
    cl_vObject = nullptr;
    cl_vBag = nullptr;
    if (!layer)
        return;

    // The panel objects in table order: "Tablo_sirano" first, then the
    // stacking number; of two with equal keys the later slot comes first.
    struct Entry
    {
        qint64 order;
        qint64 stacking;
        int slot;
        _cl_object *object;
    };
    QList<Entry> entries;
    for (int slot = _cl_layer::cl_cTableSize - 1; slot >= 0; --slot) {
        _cl_object *object = layer->cl_fObject(slot);
        if (!object || !object->cl_vCommandDef || !object->cl_vProperties ||
            object->cl_vCommandDef->cl_vKomutTipi != QLatin1String("RLQ"))
            continue;
        const _cl_ObjeProperties *bag = object->cl_vProperties;
        const QString orderKey = QStringLiteral("Tablo_sirano");
        entries.append(
            {bag->cl_fProperty(orderKey) ? bag->cl_fGetInt(orderKey) : 0, bag->cl_vBagInt2, slot, object});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.order != b.order ? a.order < b.order : a.stacking < b.stacking;
    });

    // The screen's title goes into its page row; its own settings are
    // named without an object, and their finding leads to the screen, not
    // to the object another screen's findings left in the slot.
    cl_vSlot = -1;
    if (layer->cl_vPageProperties)
        cl_fStoredCellsTaken(layer->cl_vPageProperties, QString());

    cl_vOrdinal = 0;
    for (const Entry &entry : qAsConst(entries)) {
        cl_vObject = entry.object;
        cl_vBag = entry.object->cl_vProperties;
        cl_vSlot = entry.slot;
        const int kind = cl_vBag->cl_vBagInt;
        if (kind == Variable || kind == VariableRange || kind == DynamicImage || kind == Message)
            ++cl_vAddressed;
        // An object with a value its cell would refuse gets no row.
        const QString typeKey = QStringLiteral("Obje_tipad");
        const QString object = cl_vBag->cl_fProperty(typeKey) ? cl_vBag->cl_fGetValue(typeKey)
                                                              : entry.object->cl_vCommandDef->cl_fNameText();
        if (!cl_fStoredCellsTaken(cl_vBag, object)) {
            ++cl_vOrdinal;
            continue;
        }
        switch (kind) {
        case StaticText:
            cl_fStaticTextRow();
            break;
        case Variable:
            cl_fVariableRow();
            break;
        case VariableRange:
            cl_fVariableRangeRow();
            break;
        case PageButton:
            cl_fPageButton();
            break;
        case Rectangle:
            cl_fRectRow();
            break;
        case Circle:
            cl_fCircleRow();
            break;
        case StaticImage:
            cl_fStaticImageRow();
            break;
        case DynamicImage:
            cl_fDynamicImageRow();
            break;
        case Message:
            cl_fMessageRow();
            break;
        default:
            break;
        }
        ++cl_vOrdinal;
    }
    if (cl_vAddressed > 10)
        cl_fAddError(tr("HMI derleme hatası! Bir ekranda 10 adetten fazla adresli obje kullanılamaz!"));
}

QString _cl_hmicompiler::cl_fPageRow() const
{
    const _cl_ObjeProperties *page = cl_vLayer ? cl_vLayer->cl_vPageProperties : nullptr;
    const QString title = page ? page->cl_fGetValue(QStringLiteral("Sayfa_başlık")) : QString();
    const bool taskbar = page && page->cl_fGetBool(QStringLiteral("Sayfa_başlık görünür"));
    QString targets;
    for (const QString &target : cl_vTargets)
        targets += target + QLatin1Char(',');
    return codetemplates::line(
        kFile, QStringLiteral("page_row"),
        {{QStringLiteral("PAGE"), QString::number(cl_vPageNumber)},
         {QStringLiteral("TITLE"), cl_fC1254Text(title)},
         {QStringLiteral("FILL"), cl_fScreenFillCode()},
         {QStringLiteral("TASKBAR"), taskbar ? QStringLiteral("SHOW_TASKBAR") : QStringLiteral("NULL")},
         {QStringLiteral("TARGETS"), targets}});
}

void _cl_hmicompiler::cl_fPageButton()
{
    const int button = cl_vBag->cl_fGetInt(QStringLiteral("Buton_butonindex"));
    if (button < 0 || button >= cl_vTargets.size()) {
        cl_fAddError(tr("Fonksiyon tuşunun numarası 0 ile 5 arasında olmalı: %1").arg(button));
        return;
    }
    const QString screen = cl_vBag->cl_fGetValue(QStringLiteral("Fonksiyon_sayfa"));
    const int target = cl_vManager ? cl_vManager->cl_vEkranListesi.lastIndexOf(screen) : -1;
    cl_vTargets[button] = QString::number(target);
}

void _cl_hmicompiler::cl_fAddError(const QString &text)
{
    cl_vErrorFlag = true;
    Finding finding;
    finding.cl_vPage = cl_vLayer ? cl_vLayer->cl_vPageNumber : -1;
    finding.cl_vItem = cl_vSlot;
    finding.cl_vText = text;
    finding.cl_vKind = 2;
    cl_vErrors.append(finding);
}

bool _cl_hmicompiler::cl_fStoredCellsTaken(const _cl_ObjeProperties *bag, const QString &object)
{
    const QString screen = cl_vLayer ? cl_vLayer->cl_vName : QString();
    bool taken = true;
    for (const _cl_objeProperty *property : qAsConst(bag->cl_vPropertyMap)) {
        const QString reason = _cl_propertyChecks::cl_fStoredRefusal(*bag, *property, true, cl_vManager);
        if (reason.isEmpty())
            continue;
        taken = false;
        const QString cell =
            QStringLiteral("%1 / %2").arg(property->cl_fLangTextB(), property->cl_fLangTextC());
        cl_fAddError(object.isEmpty() ? tr("Ekran \"%1\", ekran ayarı \"%2\": %3 \"%4\"")
                                            .arg(screen, cell, reason, property->cl_vValue)
                                      : tr("Ekran \"%1\", \"%2\" nesnesi, \"%3\" özelliği: %4 \"%5\"")
                                            .arg(screen, object, cell, reason, property->cl_vValue));
    }
    return taken;
}

QString _cl_hmicompiler::cl_fC1254Text(const QString &text)
{
    static QTextCodec *const codec = QTextCodec::codecForName("Windows-1254");
    const QByteArray bytes = codec ? codec->fromUnicode(text) : text.toLatin1();
    QString out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\')
            out += QLatin1String("\\\\");
        else if (byte == '"')
            out += QLatin1String("\\\"");
        // A line break would end the C literal; the firmware gets the same
        // byte through its octal escape.
        else if (byte >= 0x80 || byte == '\n' || byte == '\r')
            out += QString::asprintf("\\%03o", byte);
        else
            out += QLatin1Char(c);
    }
    return out;
}

QString _cl_hmicompiler::cl_fImagePath(const QString &path, const QString &projectFile)
{
    if (path.contains(kProjectMacro)) {
        const QString folder = projectFolder(projectFile);
        return folder.isEmpty() ? QString() : folder + QString(path).remove(kProjectMacro);
    }
    if (path.contains(kDataMacro))
        return ShippedData::cl_fReadPath(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("scada_data/lib") +
                                         QString(path).remove(kDataMacro));
    return path;
}

QString _cl_hmicompiler::cl_fBitmapName(const QString &sourcePath, const QSize &size)
{
    const QString base =
        _cl_wholeCharacters::cl_fLeft(QFileInfo(sourcePath).baseName().trimmed(), 21)
            .simplified()
            .remove(QLatin1Char(' '));
    return base + QString::number(size.width()) + QLatin1Char('_') + QString::number(size.height()) +
           QStringLiteral(".bmp");
}

namespace {

// The picture of a bitmap as the run read and drew it, or read and drawn
// beside the window now where the run did not (the window answers while it
// waits); false, with why, when there is none.
bool bitmapPicture(const QString &source, const QSize &size, const _cl_pictureBatch *pictures,
                   QImage *picture, QString *reason)
{
    return _cl_pictureBatch::cl_fTakenOrRead(pictures, source, _cl_hmicompiler::cl_fBitmapDrawn(source, size),
                                             _cl_hmicompiler::tr("Panel ekranları derleniyor"), picture,
                                             reason);
}

} // namespace

BoundedPicture::Drawn _cl_hmicompiler::cl_fBitmapDrawn(const QString &source, const QSize &size)
{
    BoundedPicture::Drawn drawn = BoundedPicture::Drawn::cl_fStretched(size);
    // Rendered as a drawing whatever its bytes look like.
    drawn.cl_vAsDrawing = source.endsWith(QLatin1String(".svg"));
    return drawn;
}

QList<_cl_hmicompiler::PictureNeed> _cl_hmicompiler::cl_fPicturesOf(const QList<_cl_layer *> &screens,
                                                                    const QString &projectFile)
{
    QList<PictureNeed> needs;
    for (_cl_layer *screen : screens) {
        if (!screen)
            continue;
        for (int slot = 0; slot < _cl_layer::cl_cTableSize; ++slot) {
            const _cl_object *object = screen->cl_fObject(slot);
            if (!object || !object->cl_vCommandDef || !object->cl_vProperties ||
                object->cl_vCommandDef->cl_vKomutTipi != QLatin1String("RLQ"))
                continue;
            const _cl_ObjeProperties *bag = object->cl_vProperties;
            QStringList keys;
            if (bag->cl_vBagInt == StaticImage)
                keys << QStringLiteral("Dosya_Pathimaj");
            else if (bag->cl_vBagInt == DynamicImage)
                keys << QStringLiteral("Dosya_0 imajı") << QStringLiteral("Dosya_1 imajı");
            const QSize size = cl_fBitmapSize(bag);
            if (keys.isEmpty() || size.width() < 1 || size.height() < 1 ||
                size.width() > cl_cBitmapSideLimit || size.height() > cl_cBitmapSideLimit)
                continue;
            for (const QString &key : qAsConst(keys)) {
                const QString source = cl_fImagePath(bag->cl_fGetValue(key), projectFile);
                if (!source.isEmpty())
                    needs.append({source, size});
            }
        }
    }
    return needs;
}

bool _cl_hmicompiler::cl_fBitmapFromImage(const QString &source, const QString &target, const QSize &size,
                                          const QColor &background, QString *unread, QString *unwritten,
                                          const _cl_pictureBatch *pictures)
{
    // Decoded no larger than the object draws it: a photograph larger than a
    // picture may be decoded whole is scaled by its decoder.
    QString reason;
    QImage picture;
    if (!bitmapPicture(source, size, pictures, &picture, &reason)) {
        if (unread)
            *unread = reason;
        return false;
    }
    return saveBitmap(
        target, size, background,
        [&](QPainter &painter) { painter.drawImage(QRect(QPoint(0, 0), size), picture); }, unwritten);
}

bool _cl_hmicompiler::cl_fBitmapFromSvg(const QString &source, const QString &target, const QSize &size,
                                        const QColor &background, QString *unread, QString *unwritten,
                                        const _cl_pictureBatch *pictures)
{
    // A drawing the renderer can take: a regular file within a picture's
    // bound, drawn from its own bytes only, within a picture's pixels and
    // its time: what it names outside itself is refused before the renderer
    // would open it, and one the renderer would take too long with is
    // refused with why.
    QString reason;
    QImage picture;
    if (!bitmapPicture(source, size, pictures, &picture, &reason)) {
        if (unread)
            *unread = reason;
        return false;
    }
    return saveBitmap(
        target, size, background,
        [&](QPainter &painter) { painter.drawImage(QRect(QPoint(0, 0), size), picture); }, unwritten);
}

bool _cl_hmicompiler::cl_fPictureThere(const QString &source, const QString &goneText)
{
    if (source.isEmpty() || !QFileInfo::exists(source)) {
        cl_fAddError(goneText);
        return false;
    }
    BoundedFile picture;
    if (!picture.cl_fOpen(source, BoundedFile::Kind::Picture)) {
        cl_fPictureUnread(source, picture.cl_fReason());
        return false;
    }
    return true;
}

void _cl_hmicompiler::cl_fPictureUnread(const QString &source, const QString &reason)
{
    cl_fAddError(tr("İmaj objesinin resmi okunamadı: %1 (%2)").arg(QDir::toNativeSeparators(source), reason));
}

bool _cl_hmicompiler::cl_fMakeBitmap(const QString &source, QString *name, QString *path)
{
    const QSize size = cl_fBitmapSize();
    *name = cl_fBitmapName(source, size);
    const QString folder = projectFolder(cl_vProjectFile);
    *path = folder + *name;
    // One bitmap name stands for one picture in the controller: a second
    // source drawn under the same name would replace the first one's file.
    const QString canonical = QFileInfo(source).canonicalFilePath();
    const auto known = cl_vBitmapSources.constFind(*name);
    if (known != cl_vBitmapSources.constEnd() && *known != canonical) {
        cl_fAddError(tr("İmaj objesinin bitmap adı %1 başka bir resmin bitmap adıyla aynı; resmin adını "
                        "değiştiriniz!")
                         .arg(*name));
        return false;
    }
    bool saved = false;
    QString unread;
    QString unwritten;
    if (!folder.isEmpty() && size.width() >= 1 && size.height() >= 1 && size.width() <= cl_cBitmapSideLimit &&
        size.height() <= cl_cBitmapSideLimit) {
        const QColor background =
            cl_vLayer && cl_vLayer->cl_vPageProperties
                ? cl_vLayer->cl_vPageProperties->cl_fGetColor(QStringLiteral("Doldurma_renk"))
                : QColor(Qt::black);
        saved = source.endsWith(QLatin1String(".svg"))
                    ? cl_fBitmapFromSvg(source, *path, size, background, &unread, &unwritten, cl_oPictures)
                    : cl_fBitmapFromImage(source, *path, size, background, &unread, &unwritten, cl_oPictures);
    }
    if (!unread.isEmpty()) {
        cl_fPictureUnread(source, unread);
        return false;
    }
    if (!saved) {
        const QString file = folder.isEmpty() ? *name : QDir::toNativeSeparators(*path);
        cl_fAddError(unwritten.isEmpty()
                         ? tr("İmaj objesinin bitmap dosyası kaydedilemedi: %1").arg(file)
                         : tr("İmaj objesinin bitmap dosyası kaydedilemedi: %1 (%2)").arg(file, unwritten));
        return false;
    }
    cl_vBitmapSources.insert(*name, canonical);
    return true;
}

QString _cl_hmicompiler::cl_fTableName() const
{
    // Four digits tell page and ordinal apart while both stay below 100;
    // beyond, a separator keeps two objects from sharing one name.
    if (cl_vPageNumber < 100 && cl_vOrdinal < 100)
        return QString::asprintf("table_%02d%02d", cl_vPageNumber, cl_vOrdinal);
    return QString::asprintf("table_%02d_%02d", cl_vPageNumber, cl_vOrdinal);
}

QString _cl_hmicompiler::cl_fScreenFillCode() const
{
    const _cl_ObjeProperties *page = cl_vLayer ? cl_vLayer->cl_vPageProperties : nullptr;
    return page ? page->cl_fGetValueCode(QStringLiteral("Doldurma_renk")) : QStringLiteral("0x000000");
}

QString _cl_hmicompiler::cl_fBackgroundCode() const
{
    if (cl_vBag->cl_fGetText(QStringLiteral("Doldurma_tip")) == QLatin1String("Tam"))
        return cl_vBag->cl_fGetValueCode(QStringLiteral("Doldurma_renk"));
    return cl_fScreenFillCode();
}

} // namespace lumera
