/*
 * Lays out two buttons of equal width and turns a click on either into one signal with the row and
 * the wanted bit state; writing the operand is left to the receiver.
 */
#include "link/watch/wbitsetreset.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace lumera {

_cl_wbitsetreset::_cl_wbitsetreset(int row, QWidget *parent) : QWidget(parent), cl_vRow(row)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    cl_oSet = new QToolButton(this);
    cl_oSet->setText(QStringLiteral("Set"));
    cl_oReset = new QToolButton(this);
    cl_oReset->setText(QStringLiteral("Rst"));
    for (QToolButton *button : {cl_oSet, cl_oReset}) {
        button->setFixedWidth(100);
        layout->addWidget(button);
    }
    // cl_vRow is read when the button is clicked, not when the connection is made.
    connect(cl_oSet, &QToolButton::clicked, this, [this] { emit cl_fSetSign(cl_vRow, true); });
    connect(cl_oReset, &QToolButton::clicked, this, [this] { emit cl_fSetSign(cl_vRow, false); });
}

} // namespace lumera
