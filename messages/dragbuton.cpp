/*
 * Draws the grip of a message row and starts a drag from it on a mouse press, with the row id as
 * the drag's data.
 */
#include "messages/dragbuton.h"

#include "messages/dragrunner.h"
#include "messages/messagepayload.h"
#include "messages/messagesresources.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace lumera {

_dragButon::_dragButon(QWidget *row) : QWidget(row)
{
    cl_fInitMessageResources();
}

void _dragButon::mousePressEvent(QMouseEvent *event)
{
    auto *data = new QMimeData;
    data->setData(_cl_messagePayload::cl_cNewSatr, _cl_messagePayload::cl_fNewSatr(cl_vRowId));
    // The drag takes ownership of the mime data set on it.
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setDragCursor(QPixmap(QStringLiteral(":/protocoleditor/protocol_editor/picking_36.png")),
                        Qt::MoveAction);
    drag->setHotSpot(event->pos() + QPoint(-5, -35));
    // Returns only when the drag is over, so the press is still being handled during the drop.
    _cl_dragRunner::cl_fRun(drag, Qt::MoveAction);
}

void _dragButon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), QPixmap(QStringLiteral(":/protocoleditor/protocol_editor/tutamac.png")));
}

} // namespace lumera
