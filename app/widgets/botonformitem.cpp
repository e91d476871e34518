/*
 * Turns a tool button's plain click into one that carries the item, and deletes the button if it
 * still exists.
 */
#include "app/widgets/botonformitem.h"

#include <QToolButton>

namespace lumera {

_botonformitem::_botonformitem(QObject *parent) : QObject(parent) {}

_botonformitem::~_botonformitem()
{
    delete cl_oButon;
}

bool _botonformitem::cl_fGoster(bool goster)
{
    if (cl_oButon)
        cl_oButon->setVisible(goster);
    return true;
}

void _botonformitem::butonclicked()
{
    emit clicked(this);
}

} // namespace lumera
