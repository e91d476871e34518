#pragma once

#include "hmi/element.h"

namespace lumera {

class BorderProperty;

// A regular polygon of a panel screen, given by its side count and side
// length; its first vertex lies straight above its centre.
class Polygon : public Element
{
    Q_OBJECT

public:
    // The side counts a polygon can have; a count below three has no shape.
    static constexpr int minimumSides = 3;
    static constexpr int maximumSides = 10000;

    Polygon(const QPointF &centre, int sides, float sideLength, DesignerServices *services,
            QGraphicsItem *parent = nullptr);
    Polygon(const Polygon &other);

    void resizeTo(const QPointF &point) override;
    QSizeF size() const override;
    void updateShape() override;
    void createProperties() override;
    void write(QDataStream &stream) const override;
    bool read(QDataStream &stream) override;
    QVariant shapeState() const override;
    void setShapeState(const QVariant &state) override;
    void computeVertices();
    QPolygonF polygon() const { return vertices; }

    QPolygonF vertices;
    QPointF centre;
    qint32 sides;
    float angleSum;
    float sideLength;
    float radius = 0;
    BorderProperty *border = nullptr;
};

} // namespace lumera
