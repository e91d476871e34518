#include "app/panels/ayrac.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumera {

_cl_Ayrac::_cl_Ayrac(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
    setGeometry(0, 0, 50, 500);
}

void _cl_Ayrac::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        cl_vMoved = false;
        cl_vStartX = x();
        cl_vStartMouseX = event->globalPos().x();
    }
    QWidget::mousePressEvent(event);
}

void _cl_Ayrac::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(Qt::SizeHorCursor);
    if (event->buttons() & Qt::LeftButton) {
        const int edge = int(event->globalPos().x() - cl_vStartMouseX + cl_vStartX);
        if (edge > cl_cMinX) {
            setGeometry(edge, 0, width(), height());
            cl_vLastX = edge;
            cl_vMoved = true;
            emit resize();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void _cl_Ayrac::paintEvent(QPaintEvent *)
{
    // A shade of the theme's own face towards its writing: a bar that shows
    // on either theme without glaring on the dark one, and beside which the
    // frame of a field that has the keyboard stands out.
    const QColor face = palette().color(QPalette::Window);
    const QColor ink = palette().color(QPalette::WindowText);
    const QColor bar =
        QColor::fromRgbF(face.redF() * 0.85 + ink.redF() * 0.15, face.greenF() * 0.85 + ink.greenF() * 0.15,
                         face.blueF() * 0.85 + ink.blueF() * 0.15);
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(bar, Qt::SolidPattern));
    painter.drawRoundedRect(QRect(0, 0, width(), height()), 1, 1, Qt::AbsoluteSize);
}

} // namespace lumera
