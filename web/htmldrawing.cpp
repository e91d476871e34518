// The writers of the elements that only draw: background rectangle, ellipse,
// regular polygon, line, static text and the device status card.
#include "web/htmlcomposer.h"

#include "core/objeproperties.h"
#include "ladder/scene/object.h"
#include "web/webtemplates.h"
#include "web/webtext.h"

namespace lumera {

namespace {

// Every writer below takes its script text from this one template file by section name; the keys
// of the value maps are the placeholder names, so renaming a key here means renaming it in the
// template too.
const QString kDrawing = QStringLiteral("drawing.in");

} // namespace

// Fill and border are independent: each is appended only when its type property is exactly "Tam",
// so an object with neither adds nothing to the page. The error list is left unnamed because this
// writer reports no findings.
void _cl_html_composer::cl_fWriteBackground(QStringList *)
{
    _cl_ObjeProperties *bag = cl_oObject->cl_vProperties;
    QHash<QString, QString> values = cl_fGeometry();
    if (bag->cl_fGetText(QStringLiteral("Doldurma_tip")) == QLatin1String("Tam")) {
        // QColor::name() gives "#rrggbb", so any transparency in the stored colour does not reach
        // the page.
        values.insert(QStringLiteral("FILL"), bag->cl_fGetColor(QStringLiteral("Doldurma_renk")).name());
        cl_fAddTemplate(cl_vRefreshLines, kDrawing, QStringLiteral("background_fill"), values);
    }
    if (bag->cl_fGetText(QStringLiteral("Kenar_tip")) == QLatin1String("Tam")) {
        // The map still holds the geometry from above, so only thickness and colour are added. The
        // border is appended after the fill because later canvas drawing covers earlier drawing.
        values.insert(QStringLiteral("T"),
                      QString::number(bag->cl_fGetInt(QStringLiteral("Kenar_kalınlık"))));
        values.insert(QStringLiteral("EDGE"), bag->cl_fGetColor(QStringLiteral("Kenar_renk")).name());
        cl_fAddTemplate(cl_vRefreshLines, kDrawing, QStringLiteral("background_border"), values);
    }
}

// The outline lines are appended first and unconditionally. The fill and stroke templates receive
// only colour and thickness, no geometry, so they depend on the shape lines standing directly
// before them.
void _cl_html_composer::cl_fWriteEllipse(QStringList *)
{
    _cl_ObjeProperties *bag = cl_oObject->cl_vProperties;
    QHash<QString, QString> values = cl_fGeometry();
    cl_fAddTemplate(cl_vRefreshLines, kDrawing, QStringLiteral("ellipse"), values);
    if (bag->cl_fGetText(QStringLiteral("Doldurma_tip")) == QLatin1String("Tam"))
        cl_fAddTemplate(
            cl_vRefreshLines, kDrawing, QStringLiteral("shape_fill"),
            {{QStringLiteral("FILL"), bag->cl_fGetColor(QStringLiteral("Doldurma_renk")).name()}});
    if (bag->cl_fGetText(QStringLiteral("Kenar_tip")) == QLatin1String("Tam"))
        cl_fAddTemplate(
            cl_vRefreshLines, kDrawing, QStringLiteral("shape_stroke"),
            {{QStringLiteral("T"), QString::number(bag->cl_fGetInt(QStringLiteral("Kenar_kalınlık")))},
             {QStringLiteral("EDGE"), bag->cl_fGetColor(QStringLiteral("Kenar_renk")).name()}});
}

// Builds the polygon from a centre and radius taken from the width alone; the height is not read.
// At position (100, 40) with width 60, the radius is 30 and the centre (130, 70).
void _cl_html_composer::cl_fWritePolygon(QStringList *)
{
    _cl_ObjeProperties *bag = cl_oObject->cl_vProperties;
    const QPointF pos = bag->cl_fPos();
    const double w = bag->cl_fSize().width();
    const double r = w * 0.5;
    const QString n = QString::number(bag->cl_fGetInt(QStringLiteral("Kenar_adet")));
    cl_fAddTemplate(cl_vRefreshLines, kDrawing, QStringLiteral("polygon"),
                    {{QStringLiteral("N"), n},
                     {QStringLiteral("CX"), webtext::number(pos.x() + w * 0.5)},
                     {QStringLiteral("CY"), webtext::number(pos.y() + w * 0.5)},
                     {QStringLiteral("R"), webtext::number(r)}});
    if (bag->cl_fGetText(QStringLiteral("Doldurma_tip")) == QLatin1String("Tam"))
        cl_fAddTemplate(
            cl_vRefreshLines, kDrawing, QStringLiteral("shape_fill"),
            {{QStringLiteral("FILL"), bag->cl_fGetColor(QStringLiteral("Doldurma_renk")).name()}});
    // Thickness is read as a real number here, while the other writers in this group read it as an
    // integer.
    if (bag->cl_fGetText(QStringLiteral("Kenar_tip")) == QLatin1String("Tam"))
        cl_fAddTemplate(
            cl_vRefreshLines, kDrawing, QStringLiteral("shape_stroke"),
            {{QStringLiteral("T"), webtext::number(bag->cl_fGetReal(QStringLiteral("Kenar_kalınlık")))},
             {QStringLiteral("EDGE"), bag->cl_fGetColor(QStringLiteral("Kenar_renk")).name()}});
    // Appended outside both conditions, so it follows the shape whichever of fill and stroke were
    // written. Canvas state persists between drawing calls, and objects composed later append to
    // this same list.
    cl_fAddTemplate(cl_vRefreshLines, kDrawing, QStringLiteral("reset_transform"));
}

// Draws from the position to position plus size, with no check of an edge type. Position (10, 20)
// and size 100 by 0 give a horizontal line ending at (110, 20).
void _cl_html_composer::cl_fWriteLine(QStringList *)
{
    _cl_ObjeProperties *bag = cl_oObject->cl_vProperties;
    const QPointF pos = bag->cl_fPos();
    const QSizeF size = bag->cl_fSize();
    cl_fAddTemplate(
        cl_vRefreshLines, kDrawing, QStringLiteral("line"),
        {{QStringLiteral("X"), webtext::number(pos.x())},
         {QStringLiteral("Y"), webtext::number(pos.y())},
         {QStringLiteral("X2"), webtext::number(pos.x() + size.width())},
         {QStringLiteral("Y2"), webtext::number(pos.y() + size.height())},
         {QStringLiteral("T"), QString::number(bag->cl_fGetInt(QStringLiteral("Kenar_kalınlık")))},
         {QStringLiteral("EDGE"), bag->cl_fGetColor(QStringLiteral("Kenar_renk")).name()}});
}

void _cl_html_composer::cl_fWriteStaticText(QStringList *)
{
    _cl_ObjeProperties *bag = cl_oObject->cl_vProperties;
    const QPointF pos = bag->cl_fPos();
    const QSizeF size = bag->cl_fSize();
    // The trailing spaces let weight and style be joined to what follows; a plain upright font
    // contributes empty texts.
    QHash<QString, QString> values =
        cl_fFontValues(QStringLiteral("bold "), QString(), QStringLiteral("italic "), QString());
    // The quotes are added here, so TXT is a complete script literal; the escaping keeps a quote
    // in the user's text from ending it early.
    values.insert(QStringLiteral("TXT"), QLatin1Char('"') +
                                             webtext::js(bag->cl_fGetValue(QStringLiteral("Yazı_text"))) +
                                             QLatin1Char('"'));
    values.insert(QStringLiteral("COLOUR"), bag->cl_fGetColor(QStringLiteral("Font_renk")).name());
    // The anchor is the middle of the object's box: position (10, 20) and size 80 by 30 give (50,
    // 35).
    values.insert(QStringLiteral("CX"), webtext::number(pos.x() + size.width() * 0.5));
    values.insert(QStringLiteral("CY"), webtext::number(pos.y() + size.height() * 0.5));
    cl_fAddTemplate(cl_vRefreshLines, kDrawing, QStringLiteral("centred_text"), values);
}

// Places the card by position only; the object's size is not read. The labels pass through tr()
// while the page is composed, so the page keeps the language active at that moment.
void _cl_html_composer::cl_fWriteDeviceStatus(QStringList *)
{
    _cl_ObjeProperties *bag = cl_oObject->cl_vProperties;
    const QPointF pos = bag->cl_fPos();
    const double tx = pos.x() + 5;
    const double ty = pos.y() + 5;
    QHash<QString, QString> values{
        {QStringLiteral("I"), QString::number(bag->cl_fGetInt(QStringLiteral("Cihaz_index")))},
        {QStringLiteral("X"), webtext::number(pos.x())},
        {QStringLiteral("Y"), webtext::number(pos.y())},
        {QStringLiteral("T"), QString::number(bag->cl_fGetInt(QStringLiteral("Kenar_kalınlık")))},
        {QStringLiteral("NAME"), webtext::js(bag->cl_fGetValue(QStringLiteral("Cihaz_ad")))},
        {QStringLiteral("MAC"), webtext::js(bag->cl_fGetValue(QStringLiteral("Cihaz_mac adres")))},
        {QStringLiteral("PASSIVE"), webtext::js(tr("Durum: Pasif"))},
        {QStringLiteral("ACTIVE"), webtext::js(tr("Durum: Aktif"))},
        {QStringLiteral("SPEED"), webtext::js(tr("Haberleşme hızı"))},
        {QStringLiteral("UNIT"), webtext::js(tr("paket/sn"))},
        {QStringLiteral("TX"), webtext::number(tx)},
    };
    // The placeholder name carries the offset, not the resulting coordinate. With the object at y
    // = 100, ty is 105, so TY15 becomes 120 and TY135 becomes 240. An offset changed here changes
    // the placeholder's name as well.
    for (int offset : {15, 30, 45, 60, 75, 90, 105, 120, 135})
        values.insert(QStringLiteral("TY%1").arg(offset), webtext::number(ty + offset));
    cl_fAddTemplate(cl_vRefreshLines, kDrawing, QStringLiteral("device_status"), values);
}

} // namespace lumera
