/*
 * Draws a module on the configuration canvas and holds it at its slot's place. The constructor
 * fixes the scaled sizes, and itemChange then corrects each position Qt proposes while the item is
 * in a scene, so a caller only has to trigger a move. The same hook announces a selection with the
 * slot number. The painting uses the stored sizes, slot and label.
 */
#include "hardware/modul.h"

#include "core/globalenv.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace lumera {

namespace {

int scaledX(double length)
{
    return int(cl_oGlobalEnv->cl_fScaleX(length));
}

int scaledY(double length)
{
    return int(cl_oGlobalEnv->cl_fScaleY(length));
}

} // namespace

// The sizes go by the slot given here and are computed once, so a later cl_fSlotNoAta leaves them
// as they are. The placement in itemChange goes by the kind instead.
_cl_modul::_cl_modul(_cl_KanvasLayer *scene, const QString &label, int slot, int kind,
                     const QString &picturePath)
    : cl_oScene(scene), cl_vKind(kind), cl_vWidth(scaledX(slot == 0 ? 27 : 28)), cl_vHeight(scaledY(40)),
      cl_vPicture(picturePath), cl_vSlot(slot), cl_vLabel(label),
      cl_vPictureWidth(scaledX(slot == 0 ? 20 : 12)), cl_vPictureHeight(scaledY(33)),
      cl_vPicturePath(picturePath)
{
    setFlag(ItemIsSelectable);
    // Without this flag Qt does not report ItemPositionChange, and the snapping in itemChange
    // would not run.
    setFlag(ItemSendsGeometryChanges);
    setFlag(ItemSendsScenePositionChanges);
}

QRectF _cl_modul::boundingRect() const
{
    return QRectF(0, 0, cl_vWidth, cl_vHeight);
}

QPainterPath _cl_modul::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void _cl_modul::cl_fSlotNoAta(int slot)
{
    // The slot is stored before the move, because itemChange works out the place from it and
    // replaces the (0, 0) passed here.
    cl_vSlot = slot;
    setPos(0, 0);
}

QVariant _cl_modul::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemPositionChange && scene()) {
        QPointF place = value.toPointF();
        place.setY(0);
        // Slot 1 starts after the scaled CPU width of 27 and a gap of 5; slot 3 lies two module
        // widths further right. Other kinds keep the proposed x and have only y forced to 0.
        if (cl_vKind == 1)
            place.setX(double(cl_vSlot - 1) * cl_vWidth + cl_oGlobalEnv->cl_fScaleX(27) +
                       cl_oGlobalEnv->cl_fScaleX(5));
        return place;
    }
    // Announced while the item is about to become selected; the configuration
    // then selects it again with its signals blocked.
    if (change == ItemSelectedChange && scene() && !isSelected())
        emit cl_fModulSecildi(cl_vSlot);
    return QGraphicsObject::itemChange(change, value);
}

void _cl_modul::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (!cl_vPicture.isNull())
        painter->drawPixmap(
            QRect(int((cl_vWidth - cl_vPictureWidth) * 0.5), 0, cl_vPictureWidth, cl_vPictureHeight),
            cl_vPicture);
    if (option->state & QStyle::State_Selected) {
        // The frame's pen stays with the frame: the texts keep the view's
        // text colour.
        painter->save();
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::red, 1, Qt::DashLine));
        painter->drawRect(QRectF(0, 0, cl_vWidth, cl_vHeight));
        painter->restore();
    }
    QFont font = painter->font();
    font.setWeight(50);
    font.setPixelSize(11);
    painter->setFont(font);
    painter->drawText(QRectF(0, scaledY(34), cl_vWidth, scaledY(8)), Qt::AlignCenter, cl_vLabel);
    painter->drawText(QRectF(0, scaledY(39), cl_vWidth, scaledY(10)), Qt::AlignCenter,
                      QString::number(cl_vSlot));
}

} // namespace lumera
