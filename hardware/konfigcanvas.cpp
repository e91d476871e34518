/*
 * Shows the module pictures in a view that creates its own scene, forwards requests for new
 * pictures to it and deletes it at the end.
 */
#include "hardware/konfigcanvas.h"

#include "hardware/kanvaslayer.h"
#include "hardware/modul.h"

namespace lumera {

_cl_konfigcanvas::_cl_konfigcanvas()
    : QGraphicsView(static_cast<QWidget *>(nullptr)), cl_oLayer(new _cl_KanvasLayer)
{
    setViewportUpdateMode(FullViewportUpdate);
    setDragMode(NoDrag);
    setOptimizationFlag(DontSavePainterState);
    setInteractive(true);
    // Keeps a scene smaller than the view in the top left corner, where Qt would otherwise centre
    // it.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCacheMode(CacheNone);
    setRenderHint(QPainter::Antialiasing);
    setTransformationAnchor(AnchorUnderMouse);
    setScene(cl_oLayer);
}

// The view holds its scene without owning it as a child.
_cl_konfigcanvas::~_cl_konfigcanvas()
{
    // Detached before the delete, so the view no longer refers to the scene while it is being
    // destroyed.
    setScene(nullptr);
    delete cl_oLayer;
}

_cl_modul *_cl_konfigcanvas::cl_fModulResmiEkle(const QString &label, int slot, int kind,
                                                const QString &picturePath)
{
    return cl_oLayer->cl_fModulResmiEkle(label, slot, kind, picturePath);
}

QGraphicsScene *_cl_konfigcanvas::cl_fScene()
{
    return cl_oLayer;
}

} // namespace lumera
