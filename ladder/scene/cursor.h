#pragma once

#include <QGraphicsObject>

class QTimer;

namespace lumera {

class _cl_layer;
class _cl_ladderetiket;
class _cl_object;

// The blinking cell frame of a ladder page. New commands, pasted items,
// labels and rows go where it stands. It snaps itself to the ladder grid,
// stays inside the scene, grows the scene downwards at the bottom, and selects
// the command object and the rung label it lies on.
class _cl_cursor : public QGraphicsObject
{
    Q_OBJECT

public:
    enum { Type = UserType + 6 };
    static constexpr int cl_cBlinkMs = 350;

    explicit _cl_cursor(_cl_layer *layer);

    int type() const override { return Type; }
    // Moves to the cell of p as setPos does, but leaves the view where it
    // is: the cell the user clicked is where they look, and a view that
    // scrolled under the mouse would send their next click elsewhere.
    void cl_fMoveToClickedCell(const QPointF &p);
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    _cl_object *cl_vCurrentObject = nullptr;
    _cl_ladderetiket *cl_vCurrentLabel = nullptr;
    QTimer *cl_vBlinkTimer;
    bool cl_vBlinkPhase = false;
    _cl_layer *cl_vLayer;

public slots:
    void blinktimer();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    QPointF cl_fAllowedPosition(QPointF p);
    bool cl_vViewStays = false; // a move that leaves the view where it is
    void cl_fSelectUnderCursor();
    bool cl_fStandsInRung(const _cl_object *object) const;
};

} // namespace lumera
