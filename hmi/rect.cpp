/*
 * Gives a designer rectangle its geometry, its border and fill properties and its stream record.
 * resizeTo(), read() and setShapeState() set rect first and then call updateShape() and
 * placeHandles(), because the outline is worked out from rect.
 */
#include "hmi/rect.h"

#include "hmi/borderproperty.h"
#include "hmi/fillproperty.h"

#include <QDataStream>

#include <cmath>

namespace lumera {

Rect::Rect(DesignerServices *services, QGraphicsItem *parent) : Element(RectKind, services, parent)
{
    initialize();
}

Rect::Rect(const QRectF &rect, DesignerServices *services, QGraphicsItem *parent)
    : Element(RectKind, services, parent), rect(rect)
{
    initialize();
}

Rect::Rect(const Rect &other) : Element(other), rect(other.rect)
{
    // The copy gets properties of its own, with owner pointing to it. createProperties() leaves a
    // border or fill that is already set as it is.
    border = new BorderProperty(*other.border);
    border->owner = this;
    addProperty(border);
    fill = new FillProperty(*other.fill);
    fill->owner = this;
    addProperty(fill);
    copyTransformFrom(other);
    initialize();
}

void Rect::resizeTo(const QPointF &point)
{
    rect.setBottomRight(snapUpToGrid(point));
    updateShape();
    placeHandles();
}

QSizeF Rect::size() const
{
    return rect.size();
}

void Rect::updateShape()
{
    // The margin along the diagonal: 225 degrees held as a 32-bit float.
    const double k = handleMargin * -std::sin(3.9269909262657166);
    // k is about 0.707 times the margin, so each corner moves outwards by the margin itself: a
    // margin of 10 shifts it 7.07 along both axes.
    setOutline(QPolygonF({rect.bottomLeft() + QPointF(-k, k), rect.topLeft() + QPointF(-k, -k),
                          rect.topRight() + QPointF(k, -k), rect.bottomRight() + QPointF(k, k)}));
}

void Rect::createProperties()
{
    if (!border) {
        border = new BorderProperty(this);
        addProperty(border);
    }
    if (!fill) {
        fill = new FillProperty(this);
        addProperty(fill);
    }
}

void Rect::write(QDataStream &stream) const
{
    stream << rect << border;
}

bool Rect::read(QDataStream &stream)
{
    // Read into a local first, so a damaged rectangle leaves the present one as it was.
    QRectF stored;
    stream >> stored;
    if (stream.status() != QDataStream::Ok || !isSane(stored))
        return false;
    stream >> border;
    rect = stored;
    updateShape();
    placeHandles();
    return true;
}

void Rect::setShapeState(const QVariant &state)
{
    rect = state.toRectF();
    updateShape();
    placeHandles();
}

} // namespace lumera
