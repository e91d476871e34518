// The writers of the elements that show pictures or texts chosen by a value,
// or act on a click: image button, value image, static image, message box
// and page button.
#include "web/htmlcomposer.h"

#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "core/picturecache.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "web/webtemplates.h"
#include "web/webtext.h"

#include <QFileInfo>

namespace lumera {

namespace {

const QString kImages = QStringLiteral("images.in");
// The texts drawn on the canvas, the button caption and the chosen message, come from this
// template file; the image and page button lines come from kImages.
const QString kImageDrawing = QStringLiteral("drawing.in");

} // namespace

namespace {

// The picture properties of the web objects whose pictures are copied.
const QStringList &pictureKeys()
{
    // Each key must match the property name the writers below look up, letter for letter. The
    // first belongs to the static image, the other two to the image button and the value image. A
    // picture property left out here would not be gathered by cl_fDrawingsOf.
    static const QStringList keys = {QStringLiteral("Dosya_Pathimaj"), QStringLiteral("Dosya_0 imajı"),
                                     QStringLiteral("Dosya_1 imajı")};
    return keys;
}

} // namespace

BoundedPicture::Drawn _cl_html_composer::cl_fDrawnOnThePage() const
{
    // Without an object or its properties the size falls back to 1 x 1, so the call can be made
    // before an object is chosen.
    return _cl_pictureCache::cl_fOnAPage(
        cl_oObject && cl_oObject->cl_vProperties ? cl_oObject->cl_vProperties->cl_fSize() : QSizeF(1, 1));
}

// Gathers each SVG picture the web objects of the pages use, paired with how it is drawn at that
// object's size. A file used by two objects is listed twice, since their sizes may differ. Whether
// the file exists is not looked at here.
QList<QPair<QString, BoundedPicture::Drawn>>
_cl_html_composer::cl_fDrawingsOf(const QList<_cl_layer *> &pages, const QString &projectFile,
                                  const QString &dataFolder)
{
    QList<QPair<QString, BoundedPicture::Drawn>> drawings;
    for (const _cl_layer *page : pages) {
        // The page is tested in the loop condition, so a null page in the list is simply passed
        // over.
        for (int slot = 0; page && slot < _cl_layer::cl_cTableSize; ++slot) {
            const _cl_object *object = page->cl_fObject(slot);
            // This test stands before the object and its properties are used, so it must come
            // first in the loop.
            if (!cl_fIsWebObject(object))
                continue;
            const _cl_ObjeProperties *bag = object->cl_vProperties;
            for (const QString &key : pictureKeys()) {
                // The kinds of web object have different picture properties, so a key the object
                // lacks is skipped and one key list serves them all.
                if (!bag->cl_fProperty(key))
                    continue;
                const QString file = cl_fResolveImagePath(bag->cl_fGetValue(key), projectFile, dataFolder);
                // The suffix is what follows the last dot, in either case: "pump.SVG" is taken,
                // "pump.svg.png" is not.
                if (QFileInfo(file).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0)
                    drawings.append(qMakePair(file, _cl_pictureCache::cl_fOnAPage(bag->cl_fSize())));
            }
        }
    }
    return drawings;
}

// Copies pictures[i] and reports a failure under keys[i], so both lists must be in the same order;
// entries without a partner are ignored. One bad picture does not stop the rest, and nothing is
// returned: the callers go on to write their lines whatever was reported.
void _cl_html_composer::cl_fCopyPictures(QStringList *errors, const QStringList &keys,
                                         const QStringList &pictures)
{
    for (int i = 0; i < keys.size() && i < pictures.size(); ++i) {
        const QString &picture = pictures.at(i);
        // An empty path or a folder is no file either, so a picture that was never chosen ends
        // here too.
        if (!QFileInfo(picture).isFile()) {
            cl_fObjectError(errors, keys.at(i),
                            tr("resim dosyası silinmiş veya seçilmemiş; bir resim seçilmeli!"));
            continue;
        }
        // An empty answer means the picture was copied; other text is the reason shown to the
        // user.
        const QString failure = cl_fCopyImage(picture);
        if (!failure.isEmpty())
            cl_fObjectError(errors, keys.at(i), failure);
    }
}

// Writes the two pictures as the value image does, and adds the mouse move and click lines that
// make it a button. The caption is drawn in a later step, so a button without one is still
// complete.
void _cl_html_composer::cl_fWriteImageButton(QStringList *errors)
{
    _cl_ObjeProperties *bag = cl_oObject->cl_vProperties;
    // The index returned here is used below to look up the password in cl_vScadaCihazlari, so a
    // negative one must leave before that.
    const int device = cl_fCheckedDevice(errors, QStringLiteral("Adres_cihaz"));
    if (device < 0)
        return;
    const QString p0 = cl_fResolveImagePath(bag->cl_fGetValue(QStringLiteral("Dosya_0 imajı")));
    const QString p1 = cl_fResolveImagePath(bag->cl_fGetValue(QStringLiteral("Dosya_1 imajı")));
    const QString read = cl_fReadReference(QStringLiteral("Adres_okuma adresi"));
    // The returned reference is not used: the pictures follow the read address, and a click writes
    // to writeAddress, worked out below.
    cl_fReadReference(QStringLiteral("Adres_yazma adresi"));
    const bool ask = bag->cl_fGetBool(QStringLiteral("Adres_onaylı değişim"));
    cl_fCopyPictures(errors, {QStringLiteral("Dosya_0 imajı"), QStringLiteral("Dosya_1 imajı")}, {p0, p1});
    // The address a click writes: on the project's own controller the one
    // its operand is published at, on another controller as it is written.
    const QString writeText = bag->cl_fGetValue(QStringLiteral("Adres_yazma adresi")).trimmed();
    QString writeAddress;
    if (device == cl_fOwnDevice()) {
        writeAddress = cl_oManager->cl_fOperandAtModbusText(writeText);
    } else {
        bool ok = false;
        const int given = writeText.toInt(&ok);
        // For the type "Real" 3000 is added: a written 12 becomes 3012, while for other types it
        // stays 12. Text that is not a whole number fails toInt.
        if (ok)
            writeAddress = QString::number(
                bag->cl_fGetValue(QStringLiteral("Adres_tipi")) == QLatin1String("Real") ? given + 3000
                                                                                         : given);
    }
    QHash<QString, QString> values = cl_fGeometry();
    values.insert(QStringLiteral("N"), QString::number(cl_oObject->cl_vItemNo));
    values.insert(QStringLiteral("REF"), read);
    values.insert(QStringLiteral("SRC0"), cl_fImageSource(p0));
    values.insert(QStringLiteral("SRC1"), cl_fImageSource(p1));
    values.insert(QStringLiteral("D"), QString::number(device));
    values.insert(QStringLiteral("PW"), webtext::js(cl_oManager->cl_vScadaCihazlari.at(device).cl_vPassword));
    values.insert(QStringLiteral("WA"), writeAddress);
    // This line is filled from its own template first and then handed on as a finished value, with
    // or without the question before the change.
    values.insert(
        QStringLiteral("OPEN"),
        ask ? webtemplates::line(kImages, QStringLiteral("image_button_asked"),
                                 {{QStringLiteral("QUESTION"), webtext::js(tr("Değer değiştirilsin mi?"))}})
            : webtemplates::line(kImages, QStringLiteral("image_button_plain")));
    // Two of these templates go to the same script list, so their order here is their order in the
    // page: two_images_script before two_images_sources.
    cl_fAddTemplate(cl_vScriptLines, kImages, QStringLiteral("two_images_script"), values);
    cl_fAddTemplate(cl_vRefreshLines, kImages, QStringLiteral("two_images_refresh"), values);
    cl_fAddTemplate(cl_vScriptLines, kImages, QStringLiteral("two_images_sources"), values);
    cl_fAddTemplate(cl_vMouseMoveLines, kImages, QStringLiteral("image_button_move"), values);
    cl_fAddTemplate(cl_vClickLines, kImages, QStringLiteral("image_button_click"), values);

    const QString caption = bag->cl_fGetValue(QStringLiteral("Yazı_text"));
    if (caption.isEmpty())
        return;
    const QPointF pos = bag->cl_fPos();
    const QSizeF size = bag->cl_fSize();
    QHash<QString, QString> text =
        cl_fFontValues(QStringLiteral("bold "), QString(), QStringLiteral("italic "), QString());
    // TXT is put in as a script expression, so fixed text must bring its own quotes and be escaped
    // for them. The message box passes an unquoted expression under the same key.
    text.insert(QStringLiteral("TXT"), QLatin1Char('"') + webtext::js(caption) + QLatin1Char('"'));
    text.insert(QStringLiteral("COLOUR"), bag->cl_fGetColor(QStringLiteral("Font_renk")).name());
    // The caption's middle is moved 4 to the left and 4 down. A button at 100, 50 of size 80 x 40
    // gives CX = 100 + 40 - 4 = 136 and CY = 50 + 20 + 4 = 74.
    text.insert(QStringLiteral("CX"), webtext::number(pos.x() + size.width() * 0.5 - 4));
    text.insert(QStringLiteral("CY"), webtext::number(pos.y() + size.height() * 0.5 + 4));
    cl_fAddTemplate(cl_vRefreshLines, kImageDrawing, QStringLiteral("centred_text"), text);
}

// Uses the same picture templates as the image button but adds no mouse lines. The paths are
// resolved before the device check, yet copying waits until after it, so an element that is not
// written copies nothing.
void _cl_html_composer::cl_fWriteValueImage(QStringList *errors)
{
    _cl_ObjeProperties *bag = cl_oObject->cl_vProperties;
    const QString p0 = cl_fResolveImagePath(bag->cl_fGetValue(QStringLiteral("Dosya_0 imajı")));
    const QString p1 = cl_fResolveImagePath(bag->cl_fGetValue(QStringLiteral("Dosya_1 imajı")));
    if (cl_fCheckedDevice(errors, QStringLiteral("Adres_cihaz")) < 0)
        return;
    const QString reference = cl_fReadReference(QStringLiteral("Adres_modbus adres"));
    cl_fCopyPictures(errors, {QStringLiteral("Dosya_0 imajı"), QStringLiteral("Dosya_1 imajı")}, {p0, p1});
    QHash<QString, QString> values = cl_fGeometry();
    values.insert(QStringLiteral("N"), QString::number(cl_oObject->cl_vItemNo));
    values.insert(QStringLiteral("REF"), reference);
    values.insert(QStringLiteral("SRC0"), cl_fImageSource(p0));
    values.insert(QStringLiteral("SRC1"), cl_fImageSource(p1));
    cl_fAddTemplate(cl_vScriptLines, kImages, QStringLiteral("two_images_script"), values);
    cl_fAddTemplate(cl_vRefreshLines, kImages, QStringLiteral("two_images_refresh"), values);
    cl_fAddTemplate(cl_vScriptLines, kImages, QStringLiteral("two_images_sources"), values);
}

// The one picture writer here that needs no device and reads no value. It has no early return, so
// the lines are written even when the picture was reported as missing.
void _cl_html_composer::cl_fWriteStaticImage(QStringList *errors)
{
    _cl_ObjeProperties *bag = cl_oObject->cl_vProperties;
    const QString path = cl_fResolveImagePath(bag->cl_fGetValue(QStringLiteral("Dosya_Pathimaj")));
    cl_fCopyPictures(errors, {QStringLiteral("Dosya_Pathimaj")}, {path});
    QHash<QString, QString> values = cl_fGeometry();
    values.insert(QStringLiteral("N"), QString::number(cl_oObject->cl_vItemNo));
    values.insert(QStringLiteral("SRC"), cl_fImageSource(path));
    cl_fAddTemplate(cl_vScriptLines, kImages, QStringLiteral("static_image_script"), values);
    cl_fAddTemplate(cl_vRefreshLines, kImages, QStringLiteral("static_image_refresh"), values);
    cl_fAddTemplate(cl_vScriptLines, kImages, QStringLiteral("static_image_source"), values);
}

// The ten texts become a list in the page script, and the value read from the controller is the
// index into it at each refresh.
void _cl_html_composer::cl_fWriteMessageBox(QStringList *errors)
{
    _cl_ObjeProperties *bag = cl_oObject->cl_vProperties;
    if (cl_fCheckedDevice(errors, QStringLiteral("Adres_cihaz")) < 0)
        return;
    // An address it cannot show is reported by the reference.
    const QString reference =
        cl_fDeviceReadReference(QStringLiteral("Adres_cihaz"), QStringLiteral("Adres_modbus adres"));
    // An empty reference would leave "MesajListe_7[]" in the script for item 7, which does not
    // parse and would stop the script.
    if (reference.isEmpty())
        return;
    QStringList texts;
    // All ten texts are written, empty ones as "", so that each keeps its place: the value 0 shows
    // the first text and 3 the fourth.
    for (int i = 0; i < 10; ++i)
        texts += QLatin1Char('"') +
                 webtext::js(bag->cl_fGetValue(QStringLiteral("Mesajlar_%1 değeri").arg(i))) +
                 QLatin1Char('"');
    const QString n = QString::number(cl_oObject->cl_vItemNo);
    cl_fAddTemplate(cl_vScriptLines, kImages, QStringLiteral("message_box_script"),
                    {{QStringLiteral("N"), n}, {QStringLiteral("LIST"), texts.join(QLatin1Char(','))}});
    const QPointF pos = bag->cl_fPos();
    const QSizeF size = bag->cl_fSize();
    QHash<QString, QString> values =
        cl_fFontValues(QStringLiteral("bold "), QString(), QStringLiteral("italic "), QString());
    // No quotes here, since the page must evaluate this. Both places are filled in one arg call,
    // so a percent sign inside the reference is not taken for a place.
    values.insert(QStringLiteral("TXT"), QStringLiteral("MesajListe_%1[%2]").arg(n, reference));
    values.insert(QStringLiteral("COLOUR"), bag->cl_fGetColor(QStringLiteral("Font_renk")).name());
    values.insert(QStringLiteral("CX"), webtext::number(pos.x() + size.width() * 0.5));
    values.insert(QStringLiteral("CY"), webtext::number(pos.y() + size.height() * 0.5));
    cl_fAddTemplate(cl_vRefreshLines, kImageDrawing, QStringLiteral("centred_text"), values);
}

// A page that is not chosen or not in the project is reported, but the button is still written
// with the target that results.
void _cl_html_composer::cl_fWritePageButton(QStringList *errors)
{
    _cl_ObjeProperties *bag = cl_oObject->cl_vProperties;
    const QString chosen = bag->cl_fGetValue(QStringLiteral("Fonksiyon_sayfa"));
    if (!cl_oManager->cl_vSayfaListesi.contains(chosen)) {
        const QString choose = tr("projedeki sayfalardan biri seçilmeli!");
        // The two texts go into one arg call, so a page name that contains "%2" is shown as it is.
        cl_fObjectError(errors, QStringLiteral("Fonksiyon_sayfa"),
                        chosen.isEmpty() ? tr("sayfa seçilmemiş; %1").arg(choose)
                                         : tr("\"%1\" sayfası projede yok; %2").arg(chosen, choose));
    }
    QString target;
    if (cl_vPortalMode) {
        // The portal keeps a page under its page key.
        target = chosen;
        // Names and keys are joined in the same order, so one index serves both. This holds only
        // while each name list is as long as its key list.
        const QStringList names = cl_oManager->cl_vScadaPageNames + cl_oManager->cl_vDevicePageNames;
        const QStringList keys = cl_oManager->cl_vScadaPageKeys + cl_oManager->cl_vDevicePageKeys;
        // The search does not stop at a match, so when a name occurs twice the last one counts, a
        // device page before a SCADA page. value(i) gives an empty text where a key is lacking.
        for (int i = 0; i < names.size(); ++i)
            if (names.at(i) == chosen)
                target = keys.value(i);
        target = webtext::js(webtext::urlComponent(target));
    } else {
        // The order matters: the name is first made fit for a file, then encoded for the address,
        // then escaped for the script string that holds it. The ending is added last.
        target = webtext::js(webtext::urlComponent(webtext::fileComponent(chosen))) + QStringLiteral(".html");
    }
    QHash<QString, QString> values = cl_fGeometry();
    values.insert(QStringLiteral("N"), QString::number(cl_oObject->cl_vItemNo));
    // The caption is escaped for markup, unlike TARGET, which was escaped for a script string.
    values.insert(QStringLiteral("CAP"), webtext::html(bag->cl_fGetValue(QStringLiteral("Yazı_text"))));
    values.insert(QStringLiteral("TARGET"), target);
    cl_fAddTemplate(cl_vScriptLines, kImages, QStringLiteral("page_button_script"), values);
    cl_fAddTemplate(cl_vBodyLines, kImages, QStringLiteral("page_button_body"), values);
    cl_fAddTemplate(cl_vScriptLines, kImages, QStringLiteral("page_button_class"), values);
    cl_fAddTemplate(cl_vScriptLines, kImages, QStringLiteral("page_button_function"), values);
}

} // namespace lumera
