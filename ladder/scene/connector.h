#pragma once

#include <QGraphicsObject>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QVector>

class QDataStream;

namespace lumera {

class _cl_layer;
class _cl_streamBuffer;

// One wire of a ladder page: it joins the outputs of its source objects to the
// inputs of its target objects, or the left power rail to the input of one
// object. It routes itself orthogonally from the objects' connection points,
// draws the route and reports when the route would run through another command
// object or cross another wire. Objects are named by item number.
class _cl_connector : public QGraphicsObject
{
    Q_OBJECT

public:
    enum { Type = UserType + 5 };
    static constexpr qint32 cl_cRecordVersion = 1;
    // A record stores each list's length in one byte.
    static constexpr int cl_cMaxEnds = 255;

    _cl_connector(int number, _cl_layer *layer);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    // Each segment widened by 5 on every side; made when asked (hover and hit
    // tests), not at each routing, as most wires of a large page are never asked.
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void cl_fAddTarget(int itemNo);
    void cl_fRemoveTarget(int itemNo);
    void cl_fAddSource(int itemNo);
    void cl_fRemoveSource(int itemNo);
    bool cl_fIsIncomplete() const { return cl_vTargets.isEmpty() || cl_vSources.isEmpty(); }
    // Whether a list can take one more entry and still be written.
    bool cl_fCanAddTarget() const { return cl_vTargets.size() < cl_cMaxEnds; }
    bool cl_fCanAddSource() const { return cl_vSources.size() < cl_cMaxEnds; }

    bool cl_fCrosses(double x1, double y1, double x2, double y2) const;
    // Rebuilds the route; with check set, true when it collides.
    bool cl_fCollides(bool check);

    void cl_fSave(QDataStream &stream) const;
    void cl_fSave(_cl_streamBuffer &buffer) const;
    // Reads the record after its number. False when the record is not version
    // 1 or the stream ran out.
    bool cl_fLoad(QDataStream &stream);
    QString cl_fClipboardText() const;

    int cl_vNumber;
    QList<int> cl_vTargets;
    QList<int> cl_vSources;
    _cl_layer *cl_vLayer;
    bool cl_vRail = false;
    bool cl_vHovered = false;
    bool cl_vFresh = true;
    QVector<QLineF> cl_vSegments;
    double cl_vWidth = 0;
    double cl_vHeight = 0;
    int cl_vTop = 0;
    int cl_vLeft = 0;
    // Whether the last routing met an object or a wire, checked or not.
    bool cl_vLastCollided = false;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
};

} // namespace lumera
