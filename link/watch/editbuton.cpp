/*
 * Lets a number be typed into a table cell and sends it, with its row number, as a signal. The
 * button and the Return key both end in cl_fSend(), which passes the text on unchecked; the
 * outcome comes back through cl_fShowTaken() or cl_fShowRefused(), which act on the same line
 * edit.
 */
#include "link/watch/editbuton.h"

#include "core/refusedmark.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace lumera {

_cl_editButon::_cl_editButon(int row, const QString &value, QWidget *parent) : QWidget(parent), cl_vRow(row)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
    cl_oEdit = new QLineEdit(value, this);
    cl_oEdit->setFocusPolicy(Qt::StrongFocus);
    cl_oSet = new QToolButton(this);
    cl_oSet->setText(QStringLiteral("Set"));
    cl_oSet->setMaximumWidth(30);
    layout->addWidget(cl_oEdit);
    layout->addWidget(cl_oSet);
    // Focus given to this widget lands in the line edit, so typing works at once.
    setFocusProxy(cl_oEdit);
    connect(cl_oSet, &QToolButton::clicked, this, &_cl_editButon::cl_fSend);
    cl_oEdit->installEventFilter(this);
    // A decimal comma becomes the point the value is written with.
    connect(cl_oEdit, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (text.contains(QLatin1Char(','))) {
            const int cursor = cl_oEdit->cursorPosition();
            // setText() does not emit textEdited, so this does not call itself. One character
            // replaces one, so the saved cursor position still fits: "1,5" becomes "1.5".
            cl_oEdit->setText(QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
            cl_oEdit->setCursorPosition(cursor);
        }
    });
}

void _cl_editButon::cl_fShowTaken(const QString &stored)
{
    // Drops the mark of an earlier refusal before the stored value replaces the text.
    _cl_refusedMark::cl_fClear(cl_oEdit);
    cl_oEdit->setText(stored);
    cl_oEdit->selectAll();
}

void _cl_editButon::cl_fShowRefused(const QString &reason)
{
    _cl_refusedMark::cl_fMark(cl_oEdit, reason);
}

bool _cl_editButon::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cl_oEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cl_fSend();
            // Returning true ends the key press here, so the line edit does not get it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void _cl_editButon::cl_fSend()
{
    emit cl_fSetData(cl_vRow, cl_oEdit->text());
}

} // namespace lumera
