/*
 * Creates a module picture, adds it to the scene, which then owns it, and returns the pointer for
 * the caller to use.
 */
#include "hardware/kanvaslayer.h"

#include "hardware/modul.h"

namespace lumera {

_cl_KanvasLayer::_cl_KanvasLayer(QObject *parent) : QGraphicsScene(parent) {}

_cl_modul *_cl_KanvasLayer::cl_fModulResmiEkle(const QString &label, int slot, int kind,
                                               const QString &picturePath)
{
    auto *item = new _cl_modul(this, label, slot, kind, picturePath);
    addItem(item);
    item->setPos(10, 1);
    update();
    return item;
}

} // namespace lumera
