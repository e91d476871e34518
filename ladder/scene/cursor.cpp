/*
 * Draws a blinking cell frame and keeps its place and the selection in step. Within a scene a
 * setPos passes through itemChange twice: first the requested point is replaced by an allowed one,
 * then the items under the new cell are selected and the view follows. The object and label found
 * are remembered, so that the next move can deselect them.
 */
#include "ladder/scene/cursor.h"

#include "core/globalenv.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"

#include <QPainter>
#include <QTimer>

#include <cmath>

namespace lumera {

namespace {
const QRectF kCell(0, 0, 90, 110);
}

_cl_cursor::_cl_cursor(_cl_layer *layer) : cl_vBlinkTimer(new QTimer(this)), cl_vLayer(layer)
{
    // Position-change requests only reach itemChange with geometry changes on.
    setFlag(ItemSendsScenePositionChanges, true);
    setFlag(ItemSendsGeometryChanges, true);
    setZValue(20);
    cl_vBlinkTimer->setInterval(cl_cBlinkMs);
    connect(cl_vBlinkTimer, &QTimer::timeout, this, &_cl_cursor::blinktimer);
    cl_vBlinkTimer->start();
}

QRectF _cl_cursor::boundingRect() const
{
    return kCell;
}

QPainterPath _cl_cursor::shape() const
{
    QPainterPath path;
    path.addRect(kCell);
    return path;
}

void _cl_cursor::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (cl_vLayer->cl_fHost() && cl_vLayer->cl_fHost()->cl_fLinkModu() != 0)
        return;
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::black, 1, cl_vBlinkPhase ? Qt::DashLine : Qt::DotLine));
    painter->drawRect(kCell);
}

void _cl_cursor::blinktimer()
{
    cl_vBlinkPhase = !cl_vBlinkPhase;
    update();
}

QPointF _cl_cursor::cl_fAllowedPosition(QPointF p)
{
    p = _cl_globalEnv::cl_fLadderGridPoint(p);
    QGraphicsScene *page = scene();
    if (page->views().isEmpty())
        return p;
    QRectF rect = page->sceneRect();
    if (p.x() < rect.left())
        p.setX(0);
    // A cell that would cross the right edge is refused as a whole, and answering pos() leaves the
    // cursor in place. With a scaled pitch of 100 and a width of 700, x = 610 gives 710 and is
    // refused.
    if (p.x() + cl_vLayer->cl_fColumnPitchScaled() > rect.width())
        return pos();
    if (p.y() < 0)
        p.setY(0);
    const double rowPitch = cl_vLayer->cl_fRowPitchScaled();
    // The scene grows by a single row for a move, however far below the edge p lies.
    if (p.y() + rowPitch > rect.height()) {
        rect.setHeight(rect.height() + rowPitch);
        page->setSceneRect(rect);
    }
    return p;
}

QVariant _cl_cursor::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Outside a scene a position is taken as given, because cl_fAllowedPosition reads the scene's
    // views and rectangle.
    if (!scene())
        return QGraphicsObject::itemChange(change, value);
    if (change == ItemPositionChange)
        return cl_fAllowedPosition(value.toPointF());
    if (change == ItemPositionHasChanged) {
        cl_fSelectUnderCursor();
        if (!cl_vViewStays)
            ensureVisible(kCell, 10, 10);
    }
    return QGraphicsObject::itemChange(change, value);
}

void _cl_cursor::cl_fMoveToClickedCell(const QPointF &p)
{
    // setPos calls itemChange before it returns, so the flag needs to stand only around this one
    // call.
    cl_vViewStays = true;
    setPos(p);
    cl_vViewStays = false;
}

bool _cl_cursor::cl_fStandsInRung(const _cl_object *object) const
{
    // On a ladder page the cursor lies on the commands of its own rung. A
    // tall box of the rung above that only reaches down into the cell is not
    // the cell's: a command typed there, and Return with a name after it,
    // are for the cell, never for a slot of that box.
    if (cl_vLayer->cl_fIsPageLayer())
        return true;
    return std::fabs(object->cl_fOwnCell().y() - pos().y()) < 1e-6;
}

void _cl_cursor::cl_fSelectUnderCursor()
{
    _cl_object *object = nullptr;
    _cl_ladderetiket *label = nullptr;
    // When several objects or labels touch the cell, the last one in this list wins.
    const QList<QGraphicsItem *> items = collidingItems(Qt::IntersectsItemShape);
    for (QGraphicsItem *item : items) {
        if (item->type() == _cl_object::Type) {
            if (cl_fStandsInRung(static_cast<_cl_object *>(item)))
                object = static_cast<_cl_object *>(item);
        } else if (item->type() == _cl_ladderetiket::Type) {
            label = static_cast<_cl_ladderetiket *>(item);
        }
    }

    if (cl_vCurrentLabel)
        cl_vCurrentLabel->setSelected(false);
    cl_vCurrentLabel = label;
    if (label)
        label->setSelected(true);

    // In this mode the label has already followed the cursor, but the object selection and
    // cl_vCurrentObject stay as they were.
    if (cl_vLayer->cl_vCtrlMode)
        return;
    if (cl_vCurrentObject && !cl_vLayer->cl_vShiftSelect)
        cl_vCurrentObject->setSelected(false);
    cl_vCurrentObject = object;
    if (object)
        object->setSelected(true);
}

} // namespace lumera
