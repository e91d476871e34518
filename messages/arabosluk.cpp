/*
 * Draws a translucent grey strip whose alpha follows an animation value, so each value change
 * leads to a repaint. A finished run turns round and starts again, which keeps the pulse going
 * until the bar is hidden.
 */
#include "messages/arabosluk.h"

#include <QPainter>
#include <QVariantAnimation>

namespace lumera {

_cl_araBosluk::_cl_araBosluk(QWidget *row) : QWidget(row), cl_oAnimation(new QVariantAnimation(this))
{
    cl_oAnimation->setStartValue(0);
    cl_oAnimation->setEndValue(255);
    cl_oAnimation->setDuration(300);
    connect(cl_oAnimation, &QVariantAnimation::valueChanged, this, &_cl_araBosluk::cl_fAnimChanged);
    connect(cl_oAnimation, &QVariantAnimation::finished, this, &_cl_araBosluk::cl_fAnimReStart);
}

void _cl_araBosluk::showEvent(QShowEvent *)
{
    // Every row has a bar and most are hidden most of the time; a hidden bar
    // has nothing to pulse.
    cl_oAnimation->start();
}

void _cl_araBosluk::hideEvent(QHideEvent *)
{
    // Stopping short of the end emits no finished signal, so cl_fAnimReStart does not set it going
    // again.
    cl_oAnimation->stop();
}

void _cl_araBosluk::cl_fAnimReStart()
{
    // Forward goes from 0 to 255 and Backward from 255 to 0, so fading in and out takes two runs.
    cl_oAnimation->setDirection(cl_oAnimation->direction() == QAbstractAnimation::Forward
                                    ? QAbstractAnimation::Backward
                                    : QAbstractAnimation::Forward);
    cl_oAnimation->start();
}

void _cl_araBosluk::cl_fAnimChanged(const QVariant &value)
{
    cl_vAlpha = value.toInt();
    update();
}

void _cl_araBosluk::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 230, 230, cl_vAlpha));
    painter.drawRect(rect());
}

} // namespace lumera
