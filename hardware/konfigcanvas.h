#pragma once

#include "hardware/konfigkanvasport.h"

#include <QGraphicsView>

namespace lumera {

class _cl_KanvasLayer;

// The view of the configuration canvas: the row of module pictures, CPU at
// the left. It is the canvas the configuration asks for new pictures.
class _cl_konfigcanvas : public QGraphicsView, public _cl_konfigKanvasPort
{
    Q_OBJECT

public:
    _cl_konfigcanvas();
    ~_cl_konfigcanvas() override;

    _cl_modul *cl_fModulResmiEkle(const QString &label, int slot, int kind,
                                  const QString &picturePath) override;
    QGraphicsScene *cl_fScene() override;

    _cl_KanvasLayer *cl_oLayer;
};

} // namespace lumera
