// How a page object looks on its page: one element per shape code of its bag,
// drawn from the bag's values (a text too wide for its box cut with "…" and
// shown whole in the object's tooltip; a picture that could not be read as
// the crossed box with why, in it and in the tooltip), and the outline that
// decides where a click selects it (an empty frame is hit on its edge only, a
// line on a band along it, a selected object on its handles as well).
#include "core/commanddef.h"
#include "core/objeproperties.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace lumera {

namespace {

// Counts taken from a bag for drawing only; a page could hold any number, and
// a sample or polygon beyond these would only cost memory and time. A panel
// number's cells take no more digits than the panel shows (a stored project
// may bring more, which its build refuses).
constexpr int kMaxCorners = 1000;
constexpr int kMaxDigits = 20;
constexpr double kFrameInset = 4;
constexpr double kLineBand = 5;
constexpr double kCornerRadius = 20;

enum Shape {
    Rectangle = 0,
    Ellipse = 1,
    Polygon = 2,
    Line = 3,
    RadialGauge = 4,
    StaticText = 5,
    NumericDisplay = 6,
    LinearGauge = 7,
    PageButton = 8,
    StaticImage = 9,
    NumericEdit = 10,
    DeviceCard = 11,
    ValueImage = 12,
    ImageButton = 13,
    Knob = 14,
    Slider = 15,
    ServerCard = 16,
    Graph = 17,
    MessageBox = 18,
    PanelText = 19,
    PanelVariable = 20,
    PanelEntry = 21,
    FunctionKey = 22,
    PanelFrame = 23,
    PanelCircle = 24,
    PanelImage = 25,
    PanelTwoStateImage = 26,
    PanelMessage = 27,
};

// A choice by its code ("Tam", "Yatay"), which is the same in every language
// the program shows it in; any other property by its text.
QString paintedTextOf(const _cl_ObjeProperties *bag, const QString &name)
{
    return bag->cl_fGetText(name);
}

int intOf(const _cl_ObjeProperties *bag, const QString &name)
{
    return bag->cl_fProperty(name) ? bag->cl_fGetInt(name) : 0;
}

QColor colourOf(const _cl_ObjeProperties *bag, const QString &name)
{
    return bag->cl_fProperty(name) ? bag->cl_fGetColor(name) : QColor(Qt::black);
}

bool filled(const _cl_ObjeProperties *bag)
{
    return paintedTextOf(bag, QStringLiteral("Doldurma_tip")) == QLatin1String("Tam");
}

QPolygonF polygonOf(const _cl_ObjeProperties *bag, double width)
{
    const int n = qBound(0, intOf(bag, QStringLiteral("Kenar_adet")), kMaxCorners);
    const double r = width / 2;
    QPolygonF polygon;
    for (int k = 0; k < n; ++k)
        polygon << QPointF(r + r * std::cos(2 * M_PI * k / n), r + r * std::sin(2 * M_PI * k / n));
    return polygon;
}

// The sample a panel number shows: its digits as the format gives them.
QString numberSample(const _cl_ObjeProperties *bag)
{
    const int i = qBound(0, intOf(bag, QStringLiteral("Format_tamsayı adedi")), kMaxDigits);
    const int d = qBound(0, intOf(bag, QStringLiteral("Format_ondalık adedi")), kMaxDigits);
    QString sample;
    if (bag->cl_fProperty(QStringLiteral("Format_tamsayı 0 doldur")) &&
        bag->cl_fGetBool(QStringLiteral("Format_tamsayı 0 doldur")))
        sample = QString(qMax(i, 1), QLatin1Char('0'));
    else
        sample = QLatin1Char('0') + QString(qMax(0, i - 1), QLatin1Char('X'));
    if (d > 0)
        sample += QLatin1Char('.') + QString(d, QLatin1Char('0'));
    return sample;
}

QString panelSample(const _cl_ObjeProperties *bag, int shape)
{
    switch (shape) {
    case PanelText:
        return paintedTextOf(bag, QStringLiteral("Yazı_text"));
    case PanelMessage: {
        int longest = 0;
        for (int k = 0; k < 10; ++k)
            longest = qMax(longest, paintedTextOf(bag, QStringLiteral("Mesajlar_%1 değeri").arg(k)).size());
        return QString(longest, QLatin1Char('X'));
    }
    default:
        return paintedTextOf(bag, QStringLiteral("Format_Takı ön")) + numberSample(bag) +
               paintedTextOf(bag, QStringLiteral("Format_Takı arka"));
    }
}

bool isPanelText(int shape)
{
    return shape == PanelText || shape == PanelVariable || shape == PanelEntry || shape == PanelMessage;
}

void drawPlaceholder(QPainter *painter, const QRectF &r)
{
    painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r);
    painter->drawLine(r.topLeft(), r.bottomRight());
    painter->drawLine(r.topRight(), r.bottomLeft());
}

// A picture scaled into the element; false when the bag has none.
bool drawPicture(QPainter *painter, const QRectF &r, const QPixmap &picture)
{
    if (picture.isNull())
        return false;
    painter->drawPixmap(r.toRect(), picture);
    return true;
}

// Why a picture is not shown, in the placeholder's box on a light ground:
// wrapped where it fits, else cut with "…".
void drawReason(QPainter *painter, const QRectF &r, const QString &why)
{
    painter->save();
    QFont small = painter->font();
    small.setPixelSize(10);
    small.setWeight(QFont::Normal);
    painter->setFont(small);
    const QFontMetricsF metrics(small);
    const QRectF box = r.adjusted(2, 2, -2, -2);
    const int wrapped = Qt::AlignCenter | Qt::TextWordWrap;
    const bool fits = metrics.boundingRect(box, wrapped, why).height() <= box.height();
    const QString shown = fits ? why : metrics.elidedText(why, Qt::ElideRight, box.width());
    const QRectF used = metrics.boundingRect(box, fits ? wrapped : int(Qt::AlignCenter), shown) & box;
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, 220));
    painter->drawRect(used);
    painter->setPen(Qt::black);
    painter->drawText(box, fits ? wrapped : int(Qt::AlignCenter), shown);
    painter->restore();
}

// The place of a picture that is still being read or drawn: its outline,
// dotted.
void drawComing(QPainter *painter, const QRectF &r)
{
    painter->save();
    painter->setPen(QPen(Qt::gray, 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r);
    painter->restore();
}

// The picture a property names scaled into the element, as the page shows
// it at `scale`; while it is coming its place, without one the placeholder,
// and where the property names a picture that could not be read, why: in
// the box, and whole in the object's tooltip.
void drawPictureOf(QPainter *painter, const QRectF &r, _cl_object *object, qreal scale, const QString &name,
                   QStringList *told)
{
    QString reason;
    bool coming = false;
    if (drawPicture(painter, r, object->cl_fPictureShown(name, scale, &reason, &coming)))
        return;
    if (coming) {
        drawComing(painter, r);
        return;
    }
    drawPlaceholder(painter, r);
    const _cl_objeProperty *property = object->cl_vProperties->cl_fProperty(name);
    if (!property || reason.isEmpty())
        return;
    // The file's own name, after its folder or the project's mark.
    const QString value = property->cl_fValue();
    const QString file =
        value.mid(std::max(value.lastIndexOf(QLatin1Char('/')), value.lastIndexOf(QLatin1Char('>'))) + 1);
    const QString why = _cl_object::tr("%1 okunamadı: %2").arg(file, reason);
    drawReason(painter, r, why);
    told->append(why);
}

// Draws a text in its box as aligned; a text wider than the box is cut with
// "…" and kept whole in *cut, which becomes the object's tooltip.
void drawFitted(QPainter *painter, const QRectF &box, int alignment, const QString &text, QStringList *cut)
{
    const QFontMetrics metrics = painter->fontMetrics();
    if (metrics.horizontalAdvance(text) <= box.width()) {
        painter->drawText(box, alignment, text);
        return;
    }
    painter->drawText(box, alignment, metrics.elidedText(text, Qt::ElideRight, int(box.width())));
    cut->append(text);
}

void drawCentred(QPainter *painter, const QRectF &r, const QString &text, const QFont &font,
                 const QColor &colour, QStringList *cut)
{
    painter->setFont(font);
    painter->setPen(colour);
    drawFitted(painter, r, Qt::AlignCenter, text, cut);
}

// A line of a card: the band of the given top across the object, as tall as
// the card's font needs.
QRectF cardLine(QPainter *painter, const QRectF &r, double top)
{
    return QRectF(r.left(), top, r.width(), std::max(15.0, double(painter->fontMetrics().height())));
}

} // namespace

QPainterPath _cl_object::cl_fOutlinePath(bool selected) const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (!cl_vProperties)
        return path;
    const _cl_ObjeProperties *bag = cl_vProperties;
    const QSizeF size = bag->cl_fSize();
    const QRectF r(0, 0, std::trunc(size.width()), std::trunc(size.height()));
    const int shape = bag->cl_vBagInt;
    switch (shape) {
    case Ellipse:
    case RadialGauge:
    case FunctionKey:
        path.addEllipse(r);
        break;
    case Polygon: {
        const QPolygonF polygon = polygonOf(bag, r.width());
        if (!polygon.isEmpty()) {
            path.addPolygon(polygon);
            path.closeSubpath();
        }
        break;
    }
    case Line: {
        path.moveTo(r.topLeft());
        path.lineTo(r.bottomRight());
        QPolygonF band;
        band << r.topLeft() + QPointF(0, kLineBand) << r.bottomRight() + QPointF(0, kLineBand)
             << r.bottomRight() - QPointF(0, kLineBand) << r.topLeft() - QPointF(0, kLineBand);
        path.addPolygon(band);
        path.closeSubpath();
        break;
    }
    case PageButton:
        path.addRoundedRect(r, kCornerRadius, kCornerRadius);
        path.addRect(r);
        break;
    case PanelFrame:
    case PanelCircle: {
        const QRectF inner = r.adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset);
        QPainterPath outer;
        outer.setFillRule(Qt::WindingFill);
        if (shape == PanelFrame)
            outer.addRect(r);
        else
            outer.addEllipse(r);
        path.addPath(outer);
        if (!filled(bag) && !selected && inner.isValid()) {
            // An empty frame is hit on its ring only, so objects inside it
            // can still be clicked: the inside runs the other way round.
            QPainterPath hole;
            if (shape == PanelFrame)
                hole.addRect(inner);
            else
                hole.addEllipse(inner);
            path.addPath(hole.toReversed());
        }
        break;
    }
    default:
        if (isPanelText(shape))
            path.addRect(QRectF(cl_fPanelTextRect(panelSample(bag, shape))));
        else
            path.addRect(r);
        break;
    }
    if (selected) {
        const double side = std::trunc(cl_vHandleSize);
        for (int handle = 1; handle <= 8; ++handle)
            path.addRect(cl_fHandleRect(handle, side));
    }
    return path;
}

void _cl_object::cl_fPaintPageObject(QPainter *painter, const QStyleOptionGraphicsItem *option)
{
    _cl_ObjeProperties *bag = cl_vProperties;
    painter->save();
    cl_vWasSelected = option && (option->state & QStyle::State_Selected);
    const QSizeF size = bag->cl_fSize();
    const QRectF r(0, 0, std::trunc(size.width()), std::trunc(size.height()));

    const QString fill = paintedTextOf(bag, QStringLiteral("Doldurma_tip"));
    if (fill == QLatin1String("Yok"))
        painter->setBrush(Qt::NoBrush);
    else if (fill == QLatin1String("Tam"))
        painter->setBrush(QBrush(colourOf(bag, QStringLiteral("Doldurma_renk")), Qt::SolidPattern));
    const QString edge = paintedTextOf(bag, QStringLiteral("Kenar_tip"));
    if (edge == QLatin1String("Yok"))
        painter->setPen(Qt::NoPen);
    else if (edge == QLatin1String("Tam"))
        painter->setPen(QPen(colourOf(bag, QStringLiteral("Kenar_renk")),
                             intOf(bag, QStringLiteral("Kenar_kalınlık")), Qt::SolidLine));

    const QFont font = bag->cl_fProperty(QStringLiteral("Font_tip"))
                           ? bag->cl_fGetFont(QStringLiteral("Font_tip"))
                           : QFont();
    QStringList cut; // the texts drawn cut, and why a picture is not shown: whole in the tooltip
    // The scale the page is shown at, as its pictures are drawn: the zoom and
    // the screen's pixels, rounded up to a power of two, so that a picture is
    // drawn afresh only when the page is shown twice as large.
    const qreal detail = QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform()) *
                         (painter->device() ? painter->device()->devicePixelRatioF() : 1.0);
    qreal scale = 1;
    while (scale < detail - 0.01 && scale < 8)
        scale *= 2;
    const QColor textColour = colourOf(bag, QStringLiteral("Font_renk"));
    const int shape = bag->cl_vBagInt;
    switch (shape) {
    case Rectangle:
    case StaticText:
    case NumericDisplay:
    case NumericEdit:
    case DeviceCard:
    case ServerCard:
    case Graph:
    case MessageBox:
        painter->drawRect(r);
        break;
    default:
        break;
    }

    switch (shape) {
    case Ellipse:
        painter->drawEllipse(r);
        break;
    case Polygon: {
        const QPolygonF polygon = polygonOf(bag, r.width());
        if (!polygon.isEmpty())
            painter->drawPolygon(polygon);
        break;
    }
    case Line:
        painter->drawLine(r.topLeft(), r.bottomRight());
        break;
    case RadialGauge:
    case LinearGauge:
        // A kind drawn only by its picture shows where it stands before
        // the user gives it one: a new one has none.
        drawPictureOf(painter, r, this, scale, QStringLiteral("Dosya_Pathimaj"), &cut);
        break;
    case StaticText:
        drawCentred(painter, r, paintedTextOf(bag, QStringLiteral("Yazı_text")), font, textColour, &cut);
        break;
    case NumericDisplay:
        drawCentred(painter, r,
                    paintedTextOf(bag, QStringLiteral("Adres_cihaz")) + QLatin1Char('/') +
                        paintedTextOf(bag, QStringLiteral("Adres_modbus adres")),
                    font, textColour, &cut);
        break;
    case PageButton:
        painter->drawRoundedRect(r, kCornerRadius, kCornerRadius);
        drawCentred(painter, r, paintedTextOf(bag, QStringLiteral("Yazı_text")), font, textColour, &cut);
        break;
    case StaticImage:
    case PanelImage:
        drawPictureOf(painter, r, this, scale, QStringLiteral("Dosya_Pathimaj"), &cut);
        break;
    case NumericEdit:
        drawCentred(painter, r,
                    paintedTextOf(bag, QStringLiteral("Format_ön takı")) + QStringLiteral("000") +
                        paintedTextOf(bag, QStringLiteral("Format_arka takı")),
                    font, textColour, &cut);
        break;
    case DeviceCard:
    case ServerCard: {
        painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
        QFont card(QStringLiteral("Verdana"));
        card.setWeight(75);
        card.setPixelSize(13);
        painter->setFont(card);
        const auto band = [painter, &r](double top) { return cardLine(painter, r, top); };
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        if (shape == DeviceCard) {
            drawFitted(painter, band(15), Qt::AlignCenter,
                       QStringLiteral("PLC:") + paintedTextOf(bag, QStringLiteral("Cihaz_ad")), &cut);
            drawFitted(painter, band(35), left,
                       QStringLiteral("MAC:") + paintedTextOf(bag, QStringLiteral("Cihaz_mac adres")), &cut);
            drawFitted(painter, band(50), left, tr("Durum:") + paintedTextOf(bag, QStringLiteral("Cihaz_durum")),
                       &cut);
        } else {
            drawFitted(painter, band(15), Qt::AlignCenter,
                       QStringLiteral("Server IP:") + paintedTextOf(bag, QStringLiteral("Server_IP")), &cut);
            drawFitted(painter, band(35), left,
                       QStringLiteral("Port:") + paintedTextOf(bag, QStringLiteral("Server_port")), &cut);
        }
        break;
    }
    case ValueImage:
        if (paintedTextOf(bag, QStringLiteral("Dosya_0 imajı")).isEmpty())
            drawPlaceholder(painter, r);
        else
            drawPictureOf(painter, r, this, scale, QStringLiteral("Dosya_0 imajı"), &cut);
        break;
    case ImageButton: {
        drawPictureOf(painter, r, this, scale, QStringLiteral("Dosya_0 imajı"), &cut);
        const QString caption = paintedTextOf(bag, QStringLiteral("Yazı_text"));
        if (!caption.isEmpty())
            drawCentred(painter, r, caption, font, textColour, &cut);
        break;
    }
    case PanelTwoStateImage:
        drawPictureOf(painter, r, this, scale, QStringLiteral("Dosya_0 imajı"), &cut);
        break;
    case Knob: {
        const QPointF centre = r.center();
        const double outer = r.width() / 2;
        painter->drawEllipse(centre, outer, outer);
        const double ring = bag->cl_fProperty(QStringLiteral("Kalınlık_miktar"))
                                ? bag->cl_fGetReal(QStringLiteral("Kalınlık_miktar"))
                                : 0;
        const double inner = r.width() * (1 - ring) / 2;
        const _cl_ObjeProperties *page = cl_vLayer->cl_vPageProperties;
        painter->setBrush(page ? colourOf(page, QStringLiteral("Doldurma_renk")) : QColor(Qt::white));
        painter->drawEllipse(centre, inner, inner);
        drawCentred(painter, r, QStringLiteral("0"), font, textColour, &cut);
        break;
    }
    case Slider: {
        // The library keeps the direction in Turkish in every language.
        const QString direction = paintedTextOf(bag, QStringLiteral("Görünüm_doğrultu"));
        const bool across = direction == QLatin1String("Yatay") || direction == tr("Yatay");
        drawPictureOf(
            painter, r, this, scale,
            across ? QStringLiteral("Dosya_Pathimaj_yatay") : QStringLiteral("Dosya_Pathimaj_dusey"), &cut);
        break;
    }
    case Graph: {
        painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
        const QString title = paintedTextOf(bag, QStringLiteral("Grafik_başlık"));
        if (!title.isEmpty())
            drawFitted(painter, cardLine(painter, r, 15), Qt::AlignCenter, title, &cut);
        const QPointF origin(r.left() + 20, r.bottom() - 20);
        painter->drawLine(QPointF(r.left() + 20, r.top() + 20), origin);
        painter->drawLine(origin, QPointF(r.right() - 20, r.bottom() - 20));
        painter->setPen(QPen(QColor(250, 0, 0), 1, Qt::SolidLine));
        painter->drawLine(origin, QPointF(r.right() - 40, r.top() + 40));
        break;
    }
    case MessageBox:
        drawCentred(painter, r, paintedTextOf(bag, QStringLiteral("Mesajlar_0 değeri")), font, textColour,
                    &cut);
        break;
    case PanelText:
    case PanelVariable:
    case PanelEntry:
    case PanelMessage: {
        const QString sample = panelSample(bag, shape);
        const QRect sized = cl_fPanelTextRect(sample);
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->drawRect(sized);
        painter->restore();
        cl_fSetSizeFromRect(sized);
        painter->setFont(bag->cl_fGetFixedFont(QStringLiteral("Font_tip")));
        painter->setPen(textColour);
        painter->drawText(QPointF(0, cl_fPanelLineHeight()), sample);
        break;
    }
    case FunctionKey: {
        painter->drawEllipse(r);
        QFont key(QStringLiteral("Arial"));
        key.setWeight(75);
        key.setPixelSize(12);
        drawCentred(painter, r, paintedTextOf(bag, QStringLiteral("Yazı_text")), key, textColour, &cut);
        break;
    }
    case PanelFrame:
        painter->setPen(QPen(colourOf(bag, QStringLiteral("Doldurma_renk")), 2, Qt::SolidLine));
        painter->drawRect(r);
        break;
    case PanelCircle:
        painter->setPen(QPen(colourOf(bag, QStringLiteral("Doldurma_renk")), 1, Qt::SolidLine));
        painter->drawEllipse(r);
        break;
    default:
        break;
    }

    const QString whole = cut.join(QLatin1Char('\n'));
    if (toolTip() != whole)
        setToolTip(whole);

    cl_oHitPath = cl_fOutlinePath(cl_vWasSelected);
    if (cl_vWasSelected) {
        // The handles show whatever colour lies below them.
        painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::white, 0));
        const _cl_layerHost *host = cl_vLayer->cl_fHost();
        const double scale = host ? host->cl_fViewTransform().m11() : 1;
        cl_vHandleSize = 10 / (scale > 0 ? scale : 1);
        const double side = std::trunc(cl_vHandleSize);
        for (int handle = 1; handle <= 8; ++handle)
            painter->drawRect(cl_fHandleRect(handle, side));
        cl_oHitPath = cl_fOutlinePath(true);
    }
    painter->restore();
}

} // namespace lumera
