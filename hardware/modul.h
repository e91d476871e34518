#pragma once

#include <QGraphicsObject>
#include <QPixmap>
#include <QString>

namespace lumera {

class _cl_KanvasLayer;

// A module's picture on the configuration canvas: the module's picture with
// its catalogue name and slot number under it. It cannot be dragged; the
// configuration places it by slot (the item snaps to its slot's place
// whenever it is moved) and listens for its selection to show the module's
// pages.
class _cl_modul : public QGraphicsObject
{
    Q_OBJECT

public:
    enum { Type = UserType + 4 };

    // kind 0 is the CPU, 1 an expansion module. A picture file that does not
    // load leaves the item without picture.
    _cl_modul(_cl_KanvasLayer *scene, const QString &label, int slot, int kind, const QString &picturePath);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Takes the slot number shown and snaps to the slot's place.
    virtual void cl_fSlotNoAta(int slot);

    _cl_KanvasLayer *cl_oScene;
    int cl_vKind;
    int cl_vWidth;
    int cl_vHeight;
    QPixmap cl_vPicture;
    int cl_vSlot;
    QString cl_vLabel;
    int cl_vPictureWidth;
    int cl_vPictureHeight;
    QString cl_vPicturePath;

signals:
    void cl_fModulSecildi(int modulsirano);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
};

} // namespace lumera
