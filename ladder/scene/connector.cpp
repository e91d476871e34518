/*
 * Routes, draws and stores the wires between ladder objects, which are named by item number and
 * looked up in the page at each routing. A write to a wire's ends or rail flag is passed on to the
 * page but does not reroute the wire; cl_fCollides does that, and the add and remove methods call
 * it. Painting, bounds and hit tests then read the segments and extent it left. Loading restores
 * only the ends and the rail flag, so a loaded wire has no route until cl_fCollides runs.
 */
#include "ladder/scene/connector.h"

#include "core/streambuffer.h"
#include "core/textfieldreader.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

#include <QDataStream>
#include <QPainter>

#include <cfloat>
#include <cmath>

namespace lumera {

namespace {

// Extent of the points a route passes through.
struct Extent
{
    double maxX = 0;
    double maxY = 0;
    double minX = DBL_MAX;
    double minY = DBL_MAX;

    void take(const QPointF &p)
    {
        maxX = qMax(maxX, p.x());
        maxY = qMax(maxY, p.y());
        minX = qMin(minX, p.x());
        minY = qMin(minY, p.y());
    }
};

// Entries past the limit are cut so that the count byte matches the numbers after it: 300 ends are
// written as 255 and the first 255 numbers.
template <typename Out> void writeList(Out &out, const QList<int> &numbers)
{
    const int count = qMin(numbers.size(), _cl_connector::cl_cMaxEnds);
    out << quint8(count);
    for (int i = 0; i < count; ++i)
        out << qint16(numbers.at(i));
}

// Reads as many numbers as were counted even when some are dropped, so the stream is left at the
// next field.
QList<int> readList(QDataStream &stream)
{
    quint8 count = 0;
    stream >> count;
    QList<int> numbers;
    for (int i = 0; i < count; ++i) {
        quint16 number = 0;
        stream >> number;
        // A number beyond the item table can never name an object.
        if (_cl_layer::cl_fIsValidNumber(number))
            numbers.append(number);
    }
    return numbers;
}

} // namespace

void _cl_wireEnds::cl_fChanged()
{
    cl_vWire->cl_fChanged();
}

void _cl_wireRail::cl_fChanged()
{
    cl_vWire->cl_fChanged();
}

void _cl_connector::cl_fChanged()
{
    // The page is null once paint has retired the wire, which lives on until its deferred
    // deletion.
    if (cl_vLayer)
        cl_vLayer->cl_fConnectorChanged(this);
}

_cl_connector::_cl_connector(int number, _cl_layer *layer) : cl_vNumber(number), cl_vLayer(layer)
{
    setFlag(ItemStacksBehindParent, true);
    setAcceptHoverEvents(true);
    setZValue(1);
}

// The margin adds up to 10 a side, covering the pen, the widened shape and the truncated corner:
// left 100, top 40, width 100, height 40 give x 90 to 210 and y 30 to 90.
QRectF _cl_connector::boundingRect() const
{
    return QRectF(cl_vLeft - 5, cl_vTop - 5, cl_vWidth + 10, cl_vHeight + 10)
        .normalized()
        .adjusted(-5, -5, 5, 5);
}

void _cl_connector::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QColor colour = cl_vHovered ? QColor(QStringLiteral("#00a9ff")) : QColor(Qt::black);
    painter->setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(colour);
    for (const QLineF &segment : qAsConst(cl_vSegments))
        painter->drawLine(segment);

    // A wire left with no ends goes away at its next paint and frees its number.
    if (!cl_vFresh && cl_vTargets.isEmpty() && cl_vSources.isEmpty() && cl_vLayer) {
        cl_vLayer->cl_fConnectorGone(this);
        // With the page cleared, another paint before the deferred deletion cannot report the wire
        // a second time. Deleting at once would destroy the item while it is being painted.
        cl_vLayer = nullptr;
        deleteLater();
    }
}

// A number already present is not added twice, but the wire is rerouted either way. The length
// limit is not enforced here; cl_fCanAddTarget tells whether there is room.
void _cl_connector::cl_fAddTarget(int itemNo)
{
    if (!cl_vTargets.contains(itemNo))
        cl_vTargets.append(itemNo);
    cl_fCollides(false);
}

void _cl_connector::cl_fRemoveTarget(int itemNo)
{
    cl_vTargets.removeOne(itemNo);
    cl_fCollides(false);
    // An endless wire is retired in paint, so a removal asks for one even where the routing
    // returned early.
    update();
}

void _cl_connector::cl_fAddSource(int itemNo)
{
    if (!cl_vSources.contains(itemNo))
        cl_vSources.append(itemNo);
    cl_fCollides(false);
}

void _cl_connector::cl_fRemoveSource(int itemNo)
{
    cl_vSources.removeOne(itemNo);
    cl_fCollides(false);
    update();
}

// Takes the asked line as vertical, at the x of its upper end, and each segment as horizontal, at
// the y of its left end. Touching counts: x 50 from y 10 to 90 meets a segment at y 40 from x 20
// to 80.
bool _cl_connector::cl_fCrosses(double x1, double y1, double x2, double y2) const
{
    const double x = y1 < y2 ? x1 : x2;
    const double low = qMin(y1, y2);
    const double high = qMax(y1, y2);
    for (const QLineF &segment : cl_vSegments) {
        const QPointF left = segment.p1().x() <= segment.p2().x() ? segment.p1() : segment.p2();
        const double right = qMax(segment.p1().x(), segment.p2().x());
        if (left.y() >= low && left.y() <= high && x >= left.x() && x <= right)
            return true;
    }
    return false;
}

QPainterPath _cl_connector::shape() const
{
    QPainterPath path;
    // Neighbouring rectangles overlap at corners; the odd-even rule would leave holes there.
    path.setFillRule(Qt::WindingFill);
    for (const QLineF &segment : cl_vSegments) {
        path.addRect(
            QRectF(QPointF(qMin(segment.x1(), segment.x2()) - 5, qMin(segment.y1(), segment.y2()) - 5),
                   QPointF(qMax(segment.x1(), segment.x2()) + 5, qMax(segment.y1(), segment.y2()) + 5)));
    }
    return path;
}

// Rebuilds the route from the objects' current positions. The return value reports a collision
// only when check is set; cl_vLastCollided holds the result of a completed routing either way.
bool _cl_connector::cl_fCollides(bool check)
{
    // The scene must hear of a geometry change before the bounds alter, or its index keeps the old
    // ones.
    prepareGeometryChange();
    cl_vSegments.clear();
    Extent extent;
    bool collided = false;
    cl_vLastCollided = false;
    if (!cl_vLayer)
        return false;
    cl_fChanged(); // the route is made anew

    if (cl_vRail) {
        if (!cl_vTargets.isEmpty()) {
            const _cl_object *target = cl_vLayer->cl_fObject(cl_vTargets.first());
            if (!target)
                return false;
            const QPointF t = target->cl_fInputPoint();
            const QLineF segment(QPointF(_cl_layer::cl_cRailX, t.y()), t);
            if (cl_vLayer->cl_fObjectOnSegment(segment.x1(), t.y(), t.x(), t.y()) != -1)
                collided = true;
            // A rail wire is kept and drawn even when an object blocks it, since it has no second
            // path to try.
            cl_vSegments.append(segment);
            extent.take(segment.p1());
            extent.take(t);
        }
    } else {
        for (int sourceNo : qAsConst(cl_vSources)) {
            const _cl_object *source = cl_vLayer->cl_fObject(sourceNo);
            if (!source)
                continue;
            for (int targetNo : qAsConst(cl_vTargets)) {
                const _cl_object *target = cl_vLayer->cl_fObject(targetNo);
                if (!target)
                    continue;
                const QPointF s = source->cl_fOutputPoint();
                const QPointF t = target->cl_fInputPoint();
                const double x = std::trunc(target->x());
                QLineF a, b;
                // Two L-shaped paths are tried, -1 meaning nothing in the way. From (100,40) to an
                // input at (200,80) on an object at x 200, the first runs along y 40 and then down
                // x 200; the second goes down x 100 and then along y 80. Each tests its horizontal
                // leg against objects and its vertical leg against other wires.
                if (cl_vLayer->cl_fObjectOnSegment(s.x(), s.y(), x, s.y()) == -1 &&
                    cl_vLayer->cl_fConnectorOnSegment(cl_vNumber, x, s.y(), t.x(), t.y()) == -1) {
                    a = QLineF(s, QPointF(x, s.y()));
                    b = QLineF(QPointF(x, s.y()), t);
                } else if (cl_vLayer->cl_fObjectOnSegment(s.x(), t.y(), t.x(), t.y()) == -1 &&
                           cl_vLayer->cl_fConnectorOnSegment(cl_vNumber, s.x(), s.y(), s.x(), t.y()) == -1) {
                    a = QLineF(QPointF(s.x(), t.y()), t);
                    b = QLineF(s, QPointF(s.x(), t.y()));
                } else {
                    // The blocked pair gets no segments, but the remaining pairs are still routed.
                    collided = true;
                    continue;
                }
                cl_vSegments.append(a);
                cl_vSegments.append(b);
                extent.take(s);
                extent.take(t);
            }
        }
    }

    // The routing queries above may have re-indexed this wire under its old
    // extent: announce the change again now that the new one is known.
    prepareGeometryChange();
    if (cl_vSegments.isEmpty()) {
        cl_vWidth = cl_vHeight = 0;
        cl_vTop = cl_vLeft = 0;
    } else {
        cl_vWidth = std::fabs(extent.maxX - extent.minX);
        cl_vHeight = std::fabs(extent.maxY - extent.minY);
        cl_vLeft = int(extent.minX);
        cl_vTop = int(extent.minY);
    }
    cl_vLastCollided = collided;
    cl_vLayer->cl_fConnectorRouted(this);
    update();
    if (check && collided) {
        // The page's flag is only lowered here, so one good wire cannot hide another's collision.
        cl_vLayer->cl_vPlacementOk = false;
        return true;
    }
    return false;
}

void _cl_connector::cl_fSave(QDataStream &stream) const
{
    stream << qint16(cl_vNumber) << cl_cRecordVersion << bool(cl_vRail);
    writeList(stream, cl_vTargets);
    writeList(stream, cl_vSources);
}

// Must write the same fields in the same order as the QDataStream overload, as cl_fLoad reads a
// single layout.
void _cl_connector::cl_fSave(_cl_streamBuffer &buffer) const
{
    buffer << qint16(cl_vNumber) << cl_cRecordVersion << bool(cl_vRail);
    writeList(buffer, cl_vTargets);
    writeList(buffer, cl_vSources);
}

// The caller has already read the wire's number. An unknown version leaves the wire untouched, but
// a stream that ends later has already replaced the rail flag and ends when false is returned.
bool _cl_connector::cl_fLoad(QDataStream &stream)
{
    qint32 version = 0;
    stream >> version;
    if (version != cl_cRecordVersion)
        return false;
    bool rail = false;
    stream >> rail;
    cl_vRail = rail;
    cl_vTargets = readList(stream);
    cl_vSources = readList(stream);
    return stream.status() == QDataStream::Ok;
}

// Each list is preceded by its length, which marks where the sources begin: targets 4 and 5 with
// source 3, off the rail, give 2, false, 2, 4, 5, 1, 3.
QString _cl_connector::cl_fClipboardText() const
{
    _cl_textFieldWriter writer;
    writer.cl_fAddInt(2);
    writer.cl_fAddBool(cl_vRail);
    writer.cl_fAddInt(cl_vTargets.size());
    for (int target : cl_vTargets)
        writer.cl_fAddInt(target);
    writer.cl_fAddInt(cl_vSources.size());
    for (int source : cl_vSources)
        writer.cl_fAddInt(source);
    return writer.cl_vRecordText;
}

void _cl_connector::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    if (cl_vLayer && cl_vLayer->cl_vConnectLine) {
        setZValue(1);
        cl_vHovered = true;
    }
    update();
}

void _cl_connector::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    // Cleared whatever the page's mode, so the highlight cannot outlast a connect line that ended
    // under the pointer.
    cl_vHovered = false;
    update();
}

} // namespace lumera
