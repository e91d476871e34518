#include "app/widgets/elidingtoolbutton.h"

#include "core/layoutmarks.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace lumera {

_cl_elidingToolButton::_cl_elidingToolButton(QWidget *parent) : QToolButton(parent)
{
    cl_fMarkElides(this);
}

void _cl_elidingToolButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (option.toolButtonStyle != Qt::ToolButtonIconOnly && !option.text.isEmpty()) {
        // The text's room as the style lays the label out: the button less its
        // frame, and less the icon beside the text.
        QRect room = style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, this);
        const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
        int width = room.width() - 2 * frame;
        if (option.toolButtonStyle == Qt::ToolButtonTextBesideIcon && !option.icon.isNull())
            width -= option.icon.actualSize(option.iconSize).width() + 4;
        option.text =
            fontMetrics().elidedText(option.text, Qt::ElideRight, qMax(0, width), Qt::TextShowMnemonic);
    }
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

} // namespace lumera
