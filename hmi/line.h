#pragma once

#include "hmi/element.h"

#include <QLineF>

namespace lumera {

class BorderProperty;

// A straight line of a panel screen, drawn by its outline property.
class Line : public Element
{
    Q_OBJECT

public:
    Line(DesignerServices *services, QGraphicsItem *parent = nullptr);
    Line(const Line &other);

    void resizeTo(const QPointF &point) override;
    QSizeF size() const override;
    void updateShape() override;
    void createProperties() override;
    void write(QDataStream &stream) const override;
    bool read(QDataStream &stream) override;
    QVariant shapeState() const override { return QVariant(line); }
    void setShapeState(const QVariant &state) override;

    QLineF line{0, 0, 50, 0};
    BorderProperty *border = nullptr;
};

} // namespace lumera
