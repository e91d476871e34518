/*
 * Lays a child button over a line edit and passes its click on as a signal; the line itself opens
 * nothing.
 */
#include "hmi/operandline.h"

#include <QStyle>
#include <QToolButton>

namespace lumera {

OperandLine::OperandLine(QWidget *parent) : QLineEdit(parent), button(new QToolButton(this))
{
    setReadOnly(true);
    button->setObjectName(QStringLiteral("pickerButton"));
    // Otherwise the button would inherit the line edit's text cursor.
    button->setCursor(Qt::ArrowCursor);
    connect(button, &QToolButton::clicked, this, &OperandLine::openButtonClicked);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize hint = button->sizeHint();
    // The padding ends the text before the button, which would cover it.
    setStyleSheet(QStringLiteral("QLineEdit { padding-right: %1px; } ").arg(hint.width() + frame + 1));
    const QSize minimum = minimumSizeHint();
    setMinimumSize(qMax(minimum.width(), hint.height() + frame * 2 + 2),
                   qMax(minimum.height(), hint.height() + frame * 2 + 2));
}

void OperandLine::openButtonClicked()
{
    emit operandFormButtonClicked();
}

void OperandLine::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize hint = button->sizeHint();
    // No layout holds the button, so each resize places it again: width 200, frame 1 and button
    // width 20 give x = 178.
    button->move((width() - 1) - frame - hint.width(), (height() - hint.height()) / 2);
}

} // namespace lumera
