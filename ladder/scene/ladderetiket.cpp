/*
 * Draws a one-band text box and reads and writes its record. Moves and width changes are reported
 * to the layer, which keeps its place index and placement check current from them. The record is
 * number, version, text, x and y, but cl_fLoad starts at the version, so the number must already
 * have been read from the stream.
 */
#include "ladder/scene/ladderetiket.h"

#include "core/sceneposition.h"
#include "core/storedtext.h"
#include "core/streambuffer.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layer.h"

#include <QDataStream>
#include <QPainter>

namespace lumera {

_cl_ladderetiket::_cl_ladderetiket(_cl_layer *layer, int number)
    : cl_vNumber(number), cl_vWidth(layer->cl_fFirstViewWidth() - 50), cl_vLayer(layer)
{
    setFlag(ItemIsSelectable, true);
    setFlag(ItemIsMovable, false);
    setFlag(ItemSendsGeometryChanges, true);
    setAcceptHoverEvents(true);
}

_cl_ladderetiket::~_cl_ladderetiket()
{
    // The cursor deselects its remembered label on its next move, so a label must not leave its
    // pointer behind.
    if (cl_vLayer->cl_vCursor && cl_vLayer->cl_vCursor->cl_vCurrentLabel == this)
        cl_vLayer->cl_vCursor->cl_vCurrentLabel = nullptr;
}

QRectF _cl_ladderetiket::boundingRect() const
{
    return QRectF(0, 0, cl_vWidth, cl_vHeight);
}

void _cl_ladderetiket::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const int width = cl_vLayer->cl_fFirstViewWidth() - 50;
    if (width != cl_vWidth) {
        // Qt has to hear of the change while boundingRect still answers the old width, so this
        // comes before the assignment.
        prepareGeometryChange();
        cl_vWidth = width;
        cl_vLayer->cl_fLabelResized(this);
    }
    painter->save();
    const QRectF box(25, 0, cl_vWidth, cl_vHeight);
    painter->setPen(QPen(Qt::black, 1, isSelected() ? Qt::DashLine : Qt::SolidLine));
    painter->setBrush(QColor(cl_vHovered ? QStringLiteral("#f2ee46") : QStringLiteral("#fffd9b")));
    painter->drawRect(box);
    painter->drawText(box.adjusted(10, 3, 0, 0), Qt::AlignLeft, cl_vText);
    painter->restore();
}

void _cl_ladderetiket::cl_fSetText(const QString &text)
{
    cl_vText = text;
    update();
}

void _cl_ladderetiket::cl_fSave(QDataStream &stream)
{
    // The label's own text changes too, so after a save the page and its record hold the same
    // string.
    if (cl_vText.isEmpty())
        cl_vText = QStringLiteral(" ");
    stream << qint16(cl_vNumber) << cl_cRecordVersion << cl_vText << x() << y();
}

void _cl_ladderetiket::cl_fSave(_cl_streamBuffer &buffer)
{
    if (cl_vText.isEmpty())
        cl_vText = QStringLiteral(" ");
    buffer << qint16(cl_vNumber) << cl_cRecordVersion << cl_vText << x() << y();
}

bool _cl_ladderetiket::cl_fLoad(QDataStream &stream)
{
    qint32 version = 0;
    stream >> version;
    if (version != cl_cRecordVersion)
        return false;
    double x = 0, y = 0;
    stream >> storedText(cl_vText) >> x >> y;
    // A record cut short leaves its place half read and unchecked: the label
    // stays where it is.
    if (stream.status() != QDataStream::Ok)
        return false;
    // Marking the stream as corrupt makes the failure visible to whoever goes on reading from it,
    // not only to the caller of this method.
    if (!cl_fIsScenePoint(QPointF(x, y))) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    setPos(x, y);
    return true;
}

QVariant _cl_ladderetiket::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // A place set before the label enters a scene is not reported; the layer has to register it
    // itself.
    if (change == ItemPositionHasChanged && scene())
        cl_vLayer->cl_fLabelMoved(this);
    return QGraphicsObject::itemChange(change, value);
}

void _cl_ladderetiket::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    cl_vHovered = true;
    update();
}

void _cl_ladderetiket::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    cl_vHovered = false;
    update();
}

void _cl_ladderetiket::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    emit cl_fEtiketDblClicked(cl_vNumber);
    QGraphicsObject::mouseDoubleClickEvent(event);
}

} // namespace lumera
