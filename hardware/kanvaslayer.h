#pragma once

#include <QGraphicsScene>

namespace lumera {

class _cl_modul;

// The scene of the configuration canvas: it holds the module pictures and
// grows with them.
class _cl_KanvasLayer : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit _cl_KanvasLayer(QObject *parent = nullptr);

    // A new picture at (10, 1), which its snapping turns into its slot's
    // place; the whole scene is repainted.
    _cl_modul *cl_fModulResmiEkle(const QString &label, int slot, int kind, const QString &picturePath);
};

} // namespace lumera
