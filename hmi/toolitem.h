#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>

namespace lumera {

class Element;

// A handle of a selected screen element, a child item standing on one point
// of the element's outline. Dragging it moves, rotates or resizes its
// element; the element hears of the press and the release through the two
// signals and turns them into undo steps.
class ToolItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    enum HandleKind { MoveHandle = 0, RotateHandle = 1, ResizeHandle = 2, PropertyHandle = 3 };

    int kind;
    bool pressed = false;

    // The outline point the handle stands on.
    int outlinePoint() const { return cl_vOutlinePoint; }
    Element *element() const;

signals:
    void toolItemGrabbed(lumera::ToolItem *t);
    void toolItemReleased(lumera::ToolItem *t);

protected:
    ToolItem(int kind, int outlinePoint, const QString &pixmapPath, Element *parent);
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    virtual void press(QGraphicsSceneMouseEvent *event);
    virtual void drag(QGraphicsSceneMouseEvent *event);

private:
    int cl_vOutlinePoint;
};

// Moves its element; the element stays inside the page. The element
// follows the pointer from where the handle was pressed, without a jump.
class MoveItem : public ToolItem
{
    Q_OBJECT

public:
    explicit MoveItem(Element *parent);

protected:
    void press(QGraphicsSceneMouseEvent *event) override;
    void drag(QGraphicsSceneMouseEvent *event) override;

private:
    QPointF cl_vGrip; // the pressed point less the handle's place, on the page
};

// Turns its element about the element's centre as seen when pressed.
class RotateItem : public ToolItem
{
    Q_OBJECT

public:
    explicit RotateItem(Element *parent);
    QPointF centre;
    float startAngle = 0;

protected:
    void press(QGraphicsSceneMouseEvent *event) override;
    void drag(QGraphicsSceneMouseEvent *event) override;
};

// Opens the element's property dialog when released.
class PropertyItem : public ToolItem
{
    Q_OBJECT

public:
    explicit PropertyItem(Element *parent);

protected:
    void drag(QGraphicsSceneMouseEvent *) override {}
};

// Drags the element's far corner (its length or radius).
class ResizeItem : public ToolItem
{
    Q_OBJECT

public:
    explicit ResizeItem(Element *parent);
    QPointF pressScenePos;
    QPointF startCorner;

protected:
    void press(QGraphicsSceneMouseEvent *event) override;
    void drag(QGraphicsSceneMouseEvent *event) override;
};

} // namespace lumera
