/*
 * Works out how much of the label fits the button and draws only that. cl_fShownTextIn cuts or
 * wraps the text to the room cl_fTextRoom measures, and painting, the tooltip and the height for a
 * width all rely on it, so they agree on what is visible. The shortened text goes into a style
 * option and never into text().
 */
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

// A rectangle 100 wide with a frame of 1 and an icon 16 wide beside the text leaves 100 - 2 - 16 -
// 4 = 78. A button narrower than its icon gives 0, not a negative width.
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
    return cl_fShownTextIn(option);
}

QString _cl_elidingToolButton::cl_fShownTextIn(const QStyleOptionToolButton &option) const
{
    if (option.toolButtonStyle == Qt::ToolButtonIconOnly || option.text.isEmpty())
        return option.text;
    const QFontMetrics metrics = fontMetrics();
    const int room = cl_fTextRoom(option);
    // With the mnemonic flag, the "&" that marks a shortcut letter takes up no width.
    const auto fitted = [&](const QString &text) {
        return metrics.elidedText(text, Qt::ElideRight, room, Qt::TextShowMnemonic);
    };
    if (!cl_vWraps || fitted(option.text) == option.text)
        return fitted(option.text);
    // Word by word onto lines as long as the room, three at most; only the
    // last may be cut.
    constexpr int kMostLines = 3;
    const QStringList words = option.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList lines;
    int next = 0;
    while (next < words.size()) {
        if (lines.size() == kMostLines - 1) {
            lines << fitted(words.mid(next).join(QLatin1Char(' ')));
            break;
        }
        // A line takes its first word even if that has to be cut; otherwise a word wider than the
        // room would keep the loop from advancing. More words join as long as the line stays
        // uncut: with room for two, "aa bb cc dd ee" becomes "aa bb", "cc dd" and "ee".
        int end = next + 1;
        while (end < words.size() && fitted(words.mid(next, end + 1 - next).join(QLatin1Char(' '))) ==
                                         words.mid(next, end + 1 - next).join(QLatin1Char(' ')))
            ++end;
        lines << fitted(words.mid(next, end - next).join(QLatin1Char(' ')));
        next = end;
    }
    return lines.join(QLatin1Char('\n'));
}

void _cl_elidingToolButton::cl_fSetWraps(bool wraps)
{
    cl_vWraps = wraps;
    updateGeometry();
}

bool _cl_elidingToolButton::hasHeightForWidth() const
{
    return cl_vWraps;
}

int _cl_elidingToolButton::heightForWidth(int width) const
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The text is wrapped for the width the layout proposes, not the present one. The size hint
    // already holds one line, so three lines add two line spacings.
    option.rect.setWidth(width);
    const int lines = cl_fShownTextIn(option).count(QLatin1Char('\n')) + 1;
    return sizeHint().height() + (lines - 1) * fontMetrics().lineSpacing();
}

QString _cl_elidingToolButton::cl_fShownToolTip() const
{
    // A text on two lines is shown whole.
    if (QString(cl_fShownText()).replace(QLatin1Char('\n'), QLatin1Char(' ')) == text())
        return toolTip();
    QString whole = text();
    // A doubled "&" stands for a real one and is set aside while the shortcut marks are removed:
    // "Save && &Close" becomes "Save & Close".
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
    // The smaller of the two widths is used, so a button with a short text does not ask for more
    // than usual.
    least.setWidth(
        qMin(least.width(), picture + 2 * frame + 6 + fontMetrics().horizontalAdvance(QStringLiteral("Www…"))));
    return least;
}

bool _cl_elidingToolButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString tip = cl_fShownToolTip();
        // When the tip is the button's own, the base class shows it as usual.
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
    // The base class would draw the whole text, so the control is drawn here with the shortened
    // one.
    option.text = cl_fShownText();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

} // namespace lumera
