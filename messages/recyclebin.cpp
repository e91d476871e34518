/*
 * Takes drags of message items and rows, shows another bin picture while one is over it, and on a
 * drop emits the id read from the payload. cl_vHover carries the state from the drag events to
 * paintEvent, so each change of it is followed by update().
 */
#include "messages/recyclebin.h"

#include "messages/messagepayload.h"
#include "messages/messagesresources.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>

namespace lumera {

_cl_recyclebin::_cl_recyclebin(QWidget *parent) : QWidget(parent)
{
    cl_fInitMessageResources();
    setAcceptDrops(true);
    setToolTip(tr("Silinecek etiket veya satırları buraya sürükleyiniz."));
}

void _cl_recyclebin::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    // Other formats, such as a new item from the palette, are refused on entry, so they do not
    // change the picture.
    if (data->hasFormat(_cl_messagePayload::cl_cCommObject) ||
        data->hasFormat(_cl_messagePayload::cl_cNewSatr)) {
        cl_vHover = true;
        event->accept();
        update();
    } else {
        event->ignore();
    }
}

void _cl_recyclebin::dragMoveEvent(QDragMoveEvent *event)
{
    event->accept();
}

void _cl_recyclebin::dragLeaveEvent(QDragLeaveEvent *)
{
    if (cl_vHover) {
        cl_vHover = false;
        update();
    }
}

void _cl_recyclebin::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data->hasFormat(_cl_messagePayload::cl_cCommObject))
        emit cl_sRemoveItem(
            _cl_messagePayload::cl_fFirstString(data->data(_cl_messagePayload::cl_cCommObject)));
    else if (data->hasFormat(_cl_messagePayload::cl_cNewSatr))
        emit cl_sRemoveSatr(_cl_messagePayload::cl_fFirstString(data->data(_cl_messagePayload::cl_cNewSatr)));
    else
        return;
    event->accept();
    // Qt sends no leave event after a drop, so the hover state has to be cleared here.
    cl_vHover = false;
    update();
}

void _cl_recyclebin::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(
        rect(), QPixmap(cl_vHover ? QStringLiteral(":/protocoleditor/protocol_editor/copteneke_red.png")
                                  : QStringLiteral(":/protocoleditor/protocol_editor/copteneke.png")));
}

} // namespace lumera
