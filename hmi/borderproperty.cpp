/*
 * Draws an element's outline, edits it in a form page and exports it as an SVG path. The public
 * fields hold the state: paint() and svg() read them, syncEditor() copies them into the form and
 * apply() copies the form back, while the colour button writes its field directly. Pen style, cap
 * and join are kept as integers of Qt's enums, which are also the item data of the combo boxes, so
 * both directions match on the number and not on the translated text.
 */
#include "hmi/borderproperty.h"

#include "hmi/designerservices.h"
#include "hmi/element.h"
#include "hmi/fillproperty.h"
#include "hmi/line.h"
#include "hmi/polygon.h"
#include "hmi/rect.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>

namespace lumera {

namespace {

// A value with no item gives index -1, which clears the selection; currentData() then returns its
// fallback, so apply() keeps a stored value that the list does not offer.
void selectBorderByData(QComboBox *combo, int value)
{
    if (combo)
        combo->setCurrentIndex(combo->findData(value));
}

int currentData(const QComboBox *combo, int fallback)
{
    return combo && combo->currentIndex() >= 0 ? combo->currentData().toInt() : fallback;
}

QString capText(int cap)
{
    switch (cap) {
    case Qt::FlatCap:
        return QStringLiteral("butt");
    case Qt::SquareCap:
        return QStringLiteral("square");
    case Qt::RoundCap:
        return QStringLiteral("round");
    default:
        return QString();
    }
}

QString joinText(int join)
{
    switch (join) {
    case Qt::MiterJoin:
        return QStringLiteral("miter");
    case Qt::BevelJoin:
        return QStringLiteral("bevel");
    case Qt::RoundJoin:
        return QStringLiteral("round");
    default:
        return QString();
    }
}

// Lengths alternate between dash and gap, in SVG user units. SVG repeats a list of odd length, so
// 10,5,10 runs as dash 10, gap 5, dash 10, gap 10, dash 5, gap 10. A solid line falls to the
// default and gives an empty text.
QString dashText(int style)
{
    switch (style) {
    case Qt::DashLine:
        return QStringLiteral("10,10");
    case Qt::DotLine:
        return QStringLiteral("5,5");
    case Qt::DashDotLine:
        return QStringLiteral("10,5,10");
    case Qt::DashDotDotLine:
        return QStringLiteral("10,5,5,10");
    default:
        return QString();
    }
}

QString pointText(const QPointF &point)
{
    return Property::svgNumber(point.x()) + QLatin1Char(',') + Property::svgNumber(point.y());
}

} // namespace

BorderProperty::BorderProperty(Element *owner) : Property(owner, BorderKind, owner->services()) {}

// A field left out of this list would start from its default in the class instead of the copied
// value, so a new field has to be added here too.
BorderProperty::BorderProperty(const BorderProperty &other)
    : Property(other), enabled(other.enabled), style(other.style), color(other.color), width(other.width),
      capStyle(other.capStyle), joinStyle(other.joinStyle)
{}

void BorderProperty::createEditor()
{
    loadForm(QStringLiteral(":/borderproperty.ui"));
    editor->installEventFilter(this);
    if (auto *combo = child<QComboBox>("styleComboBox")) {
        combo->addItem(tr("Tek Parça"), int(Qt::SolidLine));
        combo->addItem(tr("Tire"), int(Qt::DashLine));
        combo->addItem(tr("Nokta"), int(Qt::DotLine));
        combo->addItem(tr("Tire Nokta"), int(Qt::DashDotLine));
        combo->addItem(tr("Tire Nokta Nokta"), int(Qt::DashDotDotLine));
        combo->addItem(tr("Yok"), int(Qt::NoPen));
    }
    if (auto *combo = child<QComboBox>("joinComboBox")) {
        combo->addItem(QStringLiteral("Miter"), int(Qt::MiterJoin));
        combo->addItem(QStringLiteral("Bevel"), int(Qt::BevelJoin));
        combo->addItem(QStringLiteral("Round"), int(Qt::RoundJoin));
    }
    if (auto *combo = child<QComboBox>("capComboBox")) {
        combo->addItem(tr("Düz"), int(Qt::FlatCap));
        combo->addItem(tr("Kare"), int(Qt::SquareCap));
        combo->addItem(tr("Yuvarlak"), int(Qt::RoundCap));
    }
    if (auto *button = child<QPushButton>("colorButton"))
        connect(button, &QPushButton::clicked, this, &BorderProperty::colorButtonClicked);
}

QPainterPath BorderProperty::outlinePath() const
{
    QPainterPath path;
    if (!owner)
        return path;
    // The last branch casts whatever is neither polygon nor line to Rect, so a new kind that does
    // not derive from Rect needs its own branch here and in svg().
    if (owner->kind == Element::PolygonKind) {
        path.addPolygon(static_cast<const Polygon *>(owner)->polygon());
        path.closeSubpath();
    } else if (owner->kind == Element::LineKind) {
        const QLineF line = static_cast<const Line *>(owner)->line;
        path.moveTo(line.p1());
        path.lineTo(line.p2());
    } else {
        path.addRect(static_cast<const Rect *>(owner)->rect);
    }
    return path;
}

void BorderProperty::paint(QPainter *painter)
{
    if (!enabled)
        return;
    painter->setPen(QPen(QBrush(QColor(color)), width, Qt::PenStyle(style), Qt::PenCapStyle(capStyle),
                         Qt::PenJoinStyle(joinStyle)));
    painter->drawPath(outlinePath());
}

void BorderProperty::apply()
{
    const auto *box = child<QGroupBox>("borderGroupBox");
    enabled = box && box->isChecked();
    // When the outline is switched off, the remaining fields keep their last values instead of
    // taking the form's.
    if (!enabled)
        return;
    style = currentData(child<QComboBox>("styleComboBox"), style);
    if (const auto *spin = child<QDoubleSpinBox>("widthDoubleSpinBox"))
        width = float(spin->value());
    capStyle = currentData(child<QComboBox>("capComboBox"), capStyle);
    joinStyle = currentData(child<QComboBox>("joinComboBox"), joinStyle);
}

QString BorderProperty::svg() const
{
    if (!enabled || style == Qt::NoPen || !owner)
        return QString();
    QString data;
    if (owner->kind == Element::PolygonKind) {
        const QPolygonF points = static_cast<const Polygon *>(owner)->polygon();
        QStringList parts;
        // Three points give M p0 L p1 L p2, and the closing Z draws the side back to p0.
        for (int i = 0; i < points.size(); ++i)
            parts << (i == 0 ? QStringLiteral("M") : QStringLiteral("L")) + pointText(points.at(i));
        data = parts.join(QLatin1Char(' ')) + QStringLiteral(" Z");
    } else if (owner->kind == Element::LineKind) {
        const QLineF line = static_cast<const Line *>(owner)->line;
        data = QStringLiteral("M") + pointText(line.p1()) + QStringLiteral(" L") + pointText(line.p2());
    } else {
        // The top left comes from the owner's position and the size from its rect: position (10,
        // 20) and size 100 by 50 give the corners (10, 20), (110, 20), (110, 70) and (10, 70).
        const QRectF r(owner->pos(), static_cast<const Rect *>(owner)->rect.size());
        data = QStringLiteral("M") + pointText(r.topLeft()) + QStringLiteral(" L") + pointText(r.topRight()) +
               QStringLiteral(" L") + pointText(r.bottomRight()) + QStringLiteral(" L") +
               pointText(r.bottomLeft()) + QStringLiteral(" Z");
    }
    // Outline and fill share one path element. The first FillProperty found supplies the fill;
    // without one the attribute must still say none, because SVG fills a path black by default.
    QString fillText = QStringLiteral("none");
    for (const Property *property : owner->properties) {
        if (const auto *fill = qobject_cast<const FillProperty *>(property)) {
            fillText = fill->svgFill();
            break;
        }
    }
    return QStringLiteral("<path ") + svgAttribute(QStringLiteral("d"), data) +
           svgAttribute(QStringLiteral("stroke"), color) +
           svgAttribute(QStringLiteral("stroke-width"), svgNumber(width)) +
           svgAttribute(QStringLiteral("stroke-linecap"), capText(capStyle)) +
           svgAttribute(QStringLiteral("stroke-linejoin"), joinText(joinStyle)) +
           svgAttribute(QStringLiteral("stroke-dasharray"), dashText(style)) +
           svgAttribute(QStringLiteral("fill"), fillText) + QStringLiteral("></path>");
}

// Writes the colour straight to the field, without waiting for apply(), and repaints the owner at
// once.
void BorderProperty::colorButtonClicked()
{
    // A cancelled dialog keeps the colour.
    const QColor chosen = services->dialogs().askColor(QColor(color));
    // QColor::name() gives the #rrggbb form, pure red being #ff0000, and leaves out the alpha
    // part.
    if (chosen.isValid())
        color = chosen.name();
    if (owner)
        owner->update();
}

void BorderProperty::syncEditor()
{
    if (auto *box = child<QGroupBox>("borderGroupBox"))
        box->setChecked(enabled);
    selectBorderByData(child<QComboBox>("styleComboBox"), style);
    selectBorderByData(child<QComboBox>("joinComboBox"), joinStyle);
    selectBorderByData(child<QComboBox>("capComboBox"), capStyle);
    if (auto *spin = child<QDoubleSpinBox>("widthDoubleSpinBox"))
        spin->setValue(width);
}

} // namespace lumera
