/*
 * Lets the mouse move, rotate and resize an element through small picture handles. The base class
 * turns events into a gesture: press marks the handle as held and signals it, drag runs only while
 * it is held, and release clears the mark and signals again. Handles that drag record their
 * starting point in press, and their overrides must call the base press, or drag would not run.
 */
#include "hmi/toolitem.h"

#include "hmi/element.h"
#include "hmi/hmiresources.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

#include <cmath>

namespace lumera {

namespace {

// The angle conversion of the rotate handle works with this value of pi.
constexpr double rotatePi = 3.141592502593994;

QPixmap handlePixmap(const QString &path)
{
    // The resources must be registered before a path into them can be loaded.
    cl_fInitHmiResources();
    const QPixmap pixmap(path);
    return pixmap.isNull() ? pixmap : pixmap.scaled(16, 16, Qt::KeepAspectRatio, Qt::FastTransformation);
}

} // namespace

ToolItem::ToolItem(int kind, int outlinePoint, const QString &pixmapPath, Element *parent)
    : QGraphicsPixmapItem(handlePixmap(pixmapPath), parent), kind(kind), cl_vOutlinePoint(outlinePoint)
{
    // Presses on transparent parts of the picture count too.
    setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    setFlags(ItemIsMovable | ItemIgnoresTransformations);
}

Element *ToolItem::element() const
{
    return static_cast<Element *>(parentItem());
}

void ToolItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    press(event);
    event->accept();
}

void ToolItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (pressed)
        drag(event);
    event->accept();
}

void ToolItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    pressed = false;
    emit toolItemReleased(this);
    event->accept();
}

void ToolItem::press(QGraphicsSceneMouseEvent *)
{
    pressed = true;
    emit toolItemGrabbed(this);
}

void ToolItem::drag(QGraphicsSceneMouseEvent *) {}

MoveItem::MoveItem(Element *parent) : ToolItem(MoveHandle, 0, QStringLiteral(":/move"), parent) {}

void MoveItem::press(QGraphicsSceneMouseEvent *event)
{
    ToolItem::press(event);
    cl_vGrip = event->scenePos() - scenePos();
}

void MoveItem::drag(QGraphicsSceneMouseEvent *event)
{
    Element *e = element();
    // The step still missing between handle and mouse: gripped 3 right of its position at 100,
    // with the mouse now at 113, the handle has 10 to go.
    const QPointF d = event->scenePos() - cl_vGrip - scenePos();
    e->setPos(e->scenePos() + d);
    if (QGraphicsScene *page = e->scene()) {
        const QRectF r = e->mapRectToScene(e->boundingRect());
        const QRectF p = page->sceneRect();
        qreal x = e->pos().x();
        qreal y = e->pos().y();
        // Keeps the element on the page: if the right edge is at 810 on a page ending at 800, a
        // width of 100 gives x = 700. For an element too large for the page, the bottom and right
        // tests win, as they run last.
        if (p.top() > r.top())
            y = p.top();
        if (r.bottom() > p.bottom())
            y = p.bottom() - e->size().height();
        if (p.left() > r.left())
            x = p.left();
        if (r.right() > p.right())
            x = p.right() - e->size().width();
        e->setPos(x, y);
    }
    e->placeHandles();
    e->update();
}

// The rotate handle has a picture of its own so that it can be pressed.
RotateItem::RotateItem(Element *parent) : ToolItem(RotateHandle, 1, QStringLiteral(":/rotate"), parent) {}

void RotateItem::press(QGraphicsSceneMouseEvent *event)
{
    ToolItem::press(event);
    Element *e = element();
    const QRectF bounds = e->boundingRect();
    e->setTransformOriginPoint(bounds.bottomRight());
    centre = QPointF(e->scenePos().x() + bounds.width() * 0.5, e->scenePos().y() + bounds.height() * 0.5);
    startAngle = float(std::atan2(pos().y(), pos().x()) * 180 / rotatePi);
    e->update();
}

void RotateItem::drag(QGraphicsSceneMouseEvent *event)
{
    Element *e = element();
    const QPointF mouse = event->scenePos();
    const float angle = float(std::atan2(mouse.y() - centre.y(), mouse.x() - centre.x()) * 180 / rotatePi);
    // The angle is set, not added, so repeated moves do not pile up: with a startAngle of 45 and
    // the mouse straight below the centre, 90 - 45 gives 45 degrees.
    e->setRotation(angle - startAngle);
    e->placeHandles();
    e->update();
}

PropertyItem::PropertyItem(Element *parent)
    : ToolItem(PropertyHandle, 2, QStringLiteral(":/property"), parent)
{}

ResizeItem::ResizeItem(Element *parent) : ToolItem(ResizeHandle, 3, QStringLiteral(":/resize"), parent) {}

void ResizeItem::press(QGraphicsSceneMouseEvent *event)
{
    ToolItem::press(event);
    Element *e = element();
    pressScenePos = event->scenePos();
    // The bounding rectangle includes the handle margin, which is taken off to get the element's
    // own corner.
    startCorner = e->boundingRect().bottomRight() - QPointF(e->handleMargin, e->handleMargin);
}

void ResizeItem::drag(QGraphicsSceneMouseEvent *event)
{
    Element *e = element();
    // Measured from the press, so rounding does not build up: a corner at (100, 60) and a mouse
    // travel of (20, 10) ask for (120, 70).
    e->resizeTo(startCorner + event->scenePos() - pressScenePos);
    e->update();
}

} // namespace lumera
