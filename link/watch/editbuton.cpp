#include "link/watch/editbuton.h"

#include <QHBoxLayout>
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
    setFocusProxy(cl_oEdit);
    connect(cl_oSet, &QToolButton::clicked, this, &_cl_editButon::cl_fSend);
    connect(cl_oEdit, &QLineEdit::returnPressed, this, &_cl_editButon::cl_fSend);
    // A decimal comma becomes the point the value is written with.
    connect(cl_oEdit, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (text.contains(QLatin1Char(','))) {
            const int cursor = cl_oEdit->cursorPosition();
            cl_oEdit->setText(QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
            cl_oEdit->setCursorPosition(cursor);
        }
    });
}

void _cl_editButon::cl_fSend()
{
    emit cl_fSetData(cl_vRow, cl_oEdit->text());
}

} // namespace lumera
