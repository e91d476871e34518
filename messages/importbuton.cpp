/*
 * Draws a picture button that changes its image and the application's cursor while the mouse is
 * over it and emits a signal on a press; event() keeps the hover and cursor flags that the
 * painting and the destructor go by.
 */
#include "messages/importbuton.h"

#include "messages/messagesresources.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace lumera {

_cl_importbuton::_cl_importbuton(QWidget *parent) : QWidget(parent)
{
    cl_fInitMessageResources();
    setToolTip(tr("Seperatör karakteri ile ayırarak tanımlı bir protokol tekstini içeri aktarır."));
}

_cl_importbuton::~_cl_importbuton()
{
    // Override cursors form one stack for the whole application: a button destroyed while hovered
    // must pop its own entry, or the hand would stay.
    if (cl_vCursorSet)
        QApplication::restoreOverrideCursor();
}

bool _cl_importbuton::event(QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        if (!cl_vHover) {
            cl_vHover = true;
            update();
        }
        // One push however many Enter events come, so the single restore on Leave balances it.
        if (!cl_vCursorSet) {
            QApplication::setOverrideCursor(Qt::PointingHandCursor);
            cl_vCursorSet = true;
        }
        return true;
    }
    if (event->type() == QEvent::Leave) {
        if (cl_vHover) {
            cl_vHover = false;
            update();
        }
        if (cl_vCursorSet) {
            QApplication::restoreOverrideCursor();
            cl_vCursorSet = false;
        }
        return true;
    }
    return QWidget::event(event);
}

void _cl_importbuton::mousePressEvent(QMouseEvent *)
{
    emit cl_sOpenimportForm();
}

void _cl_importbuton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(
        rect(), QPixmap(cl_vHover ? QStringLiteral(":/protocoleditor/protocol_editor/importtext_secili.png")
                                  : QStringLiteral(":/protocoleditor/protocol_editor/importtext.png")));
}

} // namespace lumera
