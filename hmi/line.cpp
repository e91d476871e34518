/*
 * Gives a screen line its geometry: the line itself, the outline polygon around it and its stored
 * form. Each change of the line is followed by updateShape and placeHandles, so that outline and
 * handles match it.
 */
#include "hmi/line.h"

#include "hmi/borderproperty.h"

#include <QDataStream>

#include <cmath>

namespace lumera {

namespace {

// The outline of a line works with pi as a 32-bit float.
constexpr double floatPi = 3.1415927410125732;

} // namespace

Line::Line(DesignerServices *services, QGraphicsItem *parent) : Element(LineKind, services, parent)
{
    initialize();
}

Line::Line(const Line &other) : Element(other), line(other.line)
{
    // The copy needs a border of its own whose owner is the copy. It is set before initialize, and
    // createProperties leaves an existing border alone.
    border = new BorderProperty(*other.border);
    border->owner = this;
    addProperty(border);
    copyTransformFrom(other);
    initialize();
}

void Line::resizeTo(const QPointF &point)
{
    const QPointF p = snapUpToGrid(point);
    // The snapped point must lie at least 5 to the right of and below the start; others are
    // ignored.
    if (line.x1() > p.x() - 5 || line.y1() > p.y() - 5)
        return;
    const double dx = p.x() - line.x1();
    const double dy = p.y() - line.y1();
    // Only the length changes, the angle stays: a line from (0,0) to (50,0) dragged to (60,80)
    // ends at (100,0).
    line.setLength(float(std::sqrt(dx * dx + dy * dy)));
    updateShape();
    placeHandles();
}

QSizeF Line::size() const
{
    return QSizeF(line.length(), 1);
}

void Line::updateShape()
{
    // The offset is perpendicular to the line: at angle 0 it is (0, handleMargin). The corners go
    // round the line in order, so the polygon does not cross itself.
    const double a = line.angle() * floatPi / 180;
    const double e = std::sin(a) * handleMargin;
    const double d = std::cos(a) * handleMargin;
    const QPointF offset(e, d);
    setOutline(QPolygonF({line.p1() + offset, line.p1() - offset, line.p2() - offset, line.p2() + offset}));
}

void Line::createProperties()
{
    if (!border) {
        border = new BorderProperty(this);
        addProperty(border);
    }
}

void Line::write(QDataStream &stream) const
{
    stream << line << border;
}

bool Line::read(QDataStream &stream)
{
    QLineF stored;
    stream >> stored;
    // Checked before anything is assigned, so a refused line leaves the present one in place.
    if (stream.status() != QDataStream::Ok || !isSane(stored.p1()) || !isSane(stored.p2()))
        return false;
    stream >> border;
    line = stored;
    updateShape();
    placeHandles();
    return true;
}

void Line::setShapeState(const QVariant &state)
{
    line = state.toLineF();
    updateShape();
    placeHandles();
}

} // namespace lumera
