/*
 * Draws the button that adds a message row and emits cl_sSatrEkle as soon as a mouse button is
 * pressed, without waiting for the release.
 */
#include "messages/eklebutonu.h"

#include "messages/messagesresources.h"

#include <QPainter>

namespace lumera {

_eklebutonu::_eklebutonu(QWidget *frame) : QWidget(frame)
{
    cl_fInitMessageResources();
    setToolTip(tr("Yeni bir satır ekler."));
}

void _eklebutonu::mousePressEvent(QMouseEvent *)
{
    emit cl_sSatrEkle();
}

void _eklebutonu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), QPixmap(QStringLiteral(":/protocoleditor/protocol_editor/ekle.png")));
}

} // namespace lumera
