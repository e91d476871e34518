/*
 * Builds the force buttons in one loop and answers a click with a signal that carries the row and
 * a mode; the forcing itself is left to the receiver.
 */
#include "link/watch/wipforcebitsetreset.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace lumera {

_cl_wIPForcebitsetreset::_cl_wIPForcebitsetreset(int row, QWidget *parent) : QWidget(parent), cl_vRow(row)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    for (const char *text : {"F0", "F1", "Nrm"}) {
        auto *button = new QToolButton(this);
        button->setText(QString::fromLatin1(text));
        button->setFixedWidth(70);
        layout->addWidget(button);
        cl_oButtons.append(button);
        // The label doubles as the mode sent, so rewording or translating it changes the signal's
        // value.
        connect(button, &QToolButton::clicked, this,
                [this, button] { emit cl_fSetSign(cl_vRow, button->text()); });
    }
}

} // namespace lumera
