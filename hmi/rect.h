#pragma once

#include "hmi/element.h"

namespace lumera {

class BorderProperty;
class FillProperty;

// A rectangle of a panel screen with an outline and a fill; the base of the
// text element and the value display.
class Rect : public Element
{
    Q_OBJECT

public:
    Rect(DesignerServices *services, QGraphicsItem *parent = nullptr);
    Rect(const QRectF &rect, DesignerServices *services, QGraphicsItem *parent = nullptr);
    Rect(const Rect &other);

    void resizeTo(const QPointF &point) override;
    QSizeF size() const override;
    void updateShape() override;
    void createProperties() override;
    void write(QDataStream &stream) const override;
    bool read(QDataStream &stream) override;
    QVariant shapeState() const override { return QVariant(rect); }
    void setShapeState(const QVariant &state) override;

    QRectF rect{0, 0, 50, 50};
    BorderProperty *border = nullptr;
    FillProperty *fill = nullptr;
};

} // namespace lumera
