/*
 * Draws a one-line label that shortens its text to the width it has. The shortened text is worked
 * out anew for each paint and each tooltip request, while text() keeps the whole string. Comparing
 * the two tells whether the tooltip must supply what was cut.
 */
#include "ladder/editor/elidinglabel.h"

#include "core/layoutmarks.h"
#include "core/shownastext.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace lumera {

_cl_elidingLabel::_cl_elidingLabel(const QString &text, QWidget *parent) : QLabel(parent)
{
    cl_fShowAsText(this);
    // What does not fit is cut with "…" and shows whole in its tooltip.
    cl_fMarkElides(this);
    setText(text);
}

QSize _cl_elidingLabel::minimumSizeHint() const
{
    // A layout may narrow it to a few letters: the rest is cut, not the frame.
    const QSize hint = QLabel::minimumSizeHint();
    // A text narrower than "MMM…" keeps its own smaller hint.
    return QSize(qMin(hint.width(), fontMetrics().horizontalAdvance(QStringLiteral("MMM…")) + 2 * margin()),
                 hint.height());
}

QString _cl_elidingLabel::cl_fShownText() const
{
    // A negative indent counts as 0. Width 100, margin 2 and indent 5 leave 100 - 4 - 10 = 86.
    // paintEvent takes off the same sides, so both must change together.
    const int room = contentsRect().width() - 2 * margin() - 2 * qMax(indent(), 0);
    return fontMetrics().elidedText(text(), Qt::ElideRight, qMax(room, 0));
}

QString _cl_elidingLabel::cl_fShownToolTip() const
{
    if (cl_fShownText() == text())
        return toolTip();
    // A tooltip already contained in the text is not repeated below it.
    if (toolTip().isEmpty() || text().contains(toolTip()))
        return text();
    return text() + QLatin1Char('\n') + toolTip();
}

bool _cl_elidingLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString tip = cl_fShownToolTip();
        if (tip.isEmpty()) {
            QToolTip::hideText();
            // Ignored, the event passes on to the parent widget, which can show its own tip.
            event->ignore();
        } else {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this);
        }
        return true;
    }
    return QLabel::event(event);
}

void _cl_elidingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const int side = margin() + qMax(indent(), 0);
    const QRect room = contentsRect().adjusted(side, margin(), -side, -margin());
    style()->drawItemText(&painter, room, int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(),
                          cl_fShownText(), foregroundRole());
}

} // namespace lumera
