#include "app/widgets/elidingtoolbutton.h"

#include "core/layoutmarks.h"

#include <QHelpEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolTip>

namespace lumera {

_cl_elidingToolButton::_cl_elidingToolButton(QWidget *parent) : QToolButton(parent)
{
    cl_fMarkElides(this);
}

int _cl_elidingToolButton::cl_fTextRoom(const QStyleOptionToolButton &option) const
{
    // As the style lays the label out: the button less its frame, and less
    // the icon beside the text.
    const QRect room = style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, this);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    int width = room.width() - 2 * frame;
    if (option.toolButtonStyle == Qt::ToolButtonTextBesideIcon && !option.icon.isNull())
        width -= option.icon.actualSize(option.iconSize).width() + 4;
    return qMax(0, width);
}

QString _cl_elidingToolButton::cl_fShownText() const
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (option.toolButtonStyle == Qt::ToolButtonIconOnly || option.text.isEmpty())
        return option.text;
    return fontMetrics().elidedText(option.text, Qt::ElideRight, cl_fTextRoom(option), Qt::TextShowMnemonic);
}

QString _cl_elidingToolButton::cl_fShownToolTip() const
{
    if (cl_fShownText() == text())
        return toolTip();
    QString whole = text();
    whole.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    whole.remove(QLatin1Char('&'));
    whole.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    if (toolTip().contains(whole))
        return toolTip();
    return toolTip().isEmpty() ? whole : whole + QLatin1Char('\n') + toolTip();
}

QSize _cl_elidingToolButton::minimumSizeHint() const
{
    QSize least = QToolButton::minimumSizeHint();
    if (toolButtonStyle() == Qt::ToolButtonIconOnly || text().isEmpty())
        return least;
    // The icon, the frame and a few letters before the "…".
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int picture = icon().isNull() ? 0 : iconSize().width() + 4;
    least.setWidth(
        qMin(least.width(), picture + 2 * frame + 6 + fontMetrics().horizontalAdvance(QStringLiteral("Www…"))));
    return least;
}

bool _cl_elidingToolButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString tip = cl_fShownToolTip();
        if (tip != toolTip()) {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this);
            return true;
        }
    }
    return QToolButton::event(event);
}

void _cl_elidingToolButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text = cl_fShownText();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

} // namespace lumera
