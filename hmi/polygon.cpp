/*
 * Keeps a regular polygon as corners on its circumcircle and gives the element a square outline
 * around that circle. Side length and radius determine each other: building and copying start from
 * the side length, resizing starts from the radius, and all of them run computeVertices. Positions
 * are measured from the top-left corner of boundingRect(), while the centre member is only stored
 * and streamed here. Reading a stream or a shape state takes the vertices as stored and rebuilds
 * just the outline and handles.
 */
#include "hmi/polygon.h"

#include "hmi/borderproperty.h"

#include <QDataStream>

#include <cmath>

namespace lumera {

namespace {

// The polygon's geometry works with pi as a 32-bit float.
constexpr double polygonFloatPi = 3.1415927410125732;
constexpr double quarterTurn = 0.7853981852531433;
const double root2 = std::sqrt(2.0);

// Centre of the circumcircle when the outline's top-left corner is topLeft.
QPointF circleCentre(const QPointF &topLeft, float radius)
{
    // Comes to topLeft + (radius, radius): radius 50 at (10, 20) gives the centre (60, 70).
    return topLeft + QPointF(std::cos(quarterTurn) * radius * root2, std::sin(quarterTurn) * radius * root2);
}

} // namespace

Polygon::Polygon(const QPointF &centre, int sides, float sideLength, DesignerServices *services,
                 QGraphicsItem *parent)
    : Element(PolygonKind, services, parent), centre(centre), sides(sides), angleSum((sides - 2) * 180),
      sideLength(sideLength)
{
    computeVertices();
    initialize();
}

Polygon::Polygon(const Polygon &other)
    : Element(other), vertices(other.vertices), centre(other.centre), sides(other.sides),
      angleSum((other.sides - 2) * 180), sideLength(other.sideLength), radius(other.radius)
{
    border = new BorderProperty(*other.border);
    // The copied property has no owner yet. With border set before initialize(), createProperties
    // finds it and adds no second one.
    border->owner = this;
    addProperty(border);
    computeVertices();
    copyTransformFrom(other);
    initialize();
}

void Polygon::computeVertices()
{
    // A hexagon of side 40 gives 40 / (2 * 0.5), a radius of 40.
    radius = float(sideLength / (2 * std::sin(polygonFloatPi / sides)));
    const QPointF c = circleCentre(boundingRect().topLeft(), radius);
    const float step = 360.0f / float(sides);
    QPolygonF points;
    for (int i = 0; i < sides; ++i) {
        // y grows downwards, so 270 degrees is the top and the corners run clockwise: four sides
        // give top, right, bottom, left.
        const float degrees = float(i) * step + 270.0f;
        const double a = degrees * polygonFloatPi / 180;
        points << QPointF(std::cos(a) * radius + c.x(), std::sin(a) * radius + c.y());
    }
    vertices = points;
}

void Polygon::resizeTo(const QPointF &point)
{
    const QPointF p = snapUpToGrid(point);
    const QPointF c = boundingRect().center();
    // Only the horizontal distance counts, on either side of the centre. The side length must
    // follow from it before computeVertices, which works the radius out from the side length
    // again.
    radius = float(std::abs(c.x() - p.x()));
    sideLength = float(std::sin(polygonFloatPi / sides) * (radius + radius));
    computeVertices();
    updateShape();
    placeHandles();
}

QSizeF Polygon::size() const
{
    return QSizeF(2 * radius, 2 * radius);
}

void Polygon::updateShape()
{
    const QPointF c = circleCentre(boundingRect().topLeft(), radius);
    QPolygonF square;
    for (int i = 0; i < 4; ++i) {
        // The corners lie at 135, 225, 315 and 405 degrees, radius * root2 from the centre, which
        // makes a square of side 2 * radius.
        const double phi = (i * 90 + 135) * polygonFloatPi / 180;
        square << c + QPointF(std::cos(phi), std::sin(phi)) * radius * root2;
    }
    setOutline(square);
}

void Polygon::createProperties()
{
    if (!border) {
        border = new BorderProperty(this);
        addProperty(border);
    }
}

void Polygon::write(QDataStream &stream) const
{
    // read takes the fields in this same order, with the vertices as a point count followed by the
    // points.
    stream << vertices << centre << sides << angleSum << sideLength << radius << border;
}

bool Polygon::read(QDataStream &stream)
{
    // The point count is read here rather than by the container reader,
    // which would reserve room for any count a damaged file names.
    quint32 count = 0;
    stream >> count;
    QPolygonF points;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QPointF point;
        stream >> point;
        if (!isSane(point))
            return false;
        points << point;
    }
    QPointF storedCentre;
    qint32 storedSides = 0;
    float storedAngleSum = 0;
    float storedSideLength = 0;
    float storedRadius = 0;
    stream >> storedCentre >> storedSides >> storedAngleSum >> storedSideLength >> storedRadius;
    // The members stay untouched until these checks pass; the side count is a divisor in
    // computeVertices.
    if (stream.status() != QDataStream::Ok || !isSane(storedCentre) || storedSides < minimumSides ||
        storedSides > maximumSides || !isSane(storedSideLength) || !isSane(storedRadius) ||
        !std::isfinite(storedAngleSum))
        return false;
    stream >> border;
    vertices = points;
    centre = storedCentre;
    sides = storedSides;
    angleSum = storedAngleSum;
    sideLength = storedSideLength;
    radius = storedRadius;
    updateShape();
    placeHandles();
    return true;
}

QVariant Polygon::shapeState() const
{
    return QVariantList{QVariant(vertices), QVariant(double(radius)), QVariant(double(sideLength))};
}

void Polygon::setShapeState(const QVariant &state)
{
    const QVariantList values = state.toList();
    // The values are taken by position, in the order shapeState lists them; a list of another
    // length changes nothing.
    if (values.size() != 3)
        return;
    vertices = values.at(0).value<QPolygonF>();
    radius = float(values.at(1).toDouble());
    sideLength = float(values.at(2).toDouble());
    updateShape();
    placeHandles();
}

} // namespace lumera
