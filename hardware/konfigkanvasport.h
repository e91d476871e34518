#pragma once

#include "hardware/modul.h"

#include <QString>

class QGraphicsScene;

namespace lumera {

// What the hardware configuration asks of the canvas that shows its modules:
// a new picture per placed module, and the scene the pictures live in (for
// the selection and for taking a picture off). The configuration window's
// canvas implements it; tests fake it.
class _cl_konfigKanvasPort
{
public:
    virtual ~_cl_konfigKanvasPort() = default;

    // A new picture in the scene: the catalogue label, the slot, kind 0 for the
    // CPU and 1 for an expansion module, and the picture file.
    virtual _cl_modul *cl_fModulResmiEkle(const QString &label, int slot, int kind,
                                          const QString &picturePath) = 0;
    virtual QGraphicsScene *cl_fScene() = 0;
};

} // namespace lumera
