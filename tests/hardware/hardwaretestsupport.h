// What the hardware tests share: a project's operand manager, a canvas
// stand-in that records the pictures the configuration asks for, and a
// configuration wired to both.
#pragma once

#include "core/operandmanager.h"
#include "hardware/konfigkanvasport.h"
#include "hardware/modulbase.h"
#include "hardware/otumkonfig.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

#include <QGraphicsScene>
#include <QPainter>

#include <memory>

namespace lumera::test {

// An operand manager over its own slot array, as a project tab makes one.
struct Project
{
    std::unique_ptr<_cl_operandDataDeger *[]> slotArray { new _cl_operandDataDeger *[cl_vOperandSlotCount] };
    _cl_operandManager manager{slotArray.get()};

    int operandCount() const
    {
        int n = 0;
        for (int i = 0; i < cl_vOperandSlotCount; ++i)
            n += manager.cl_vSlots[i] ? 1 : 0;
        return n;
    }
};

// A picture that remembers what it was told, without the canvas's snapping
// and selection report.
class FakePicture : public _cl_modul
{
public:
    FakePicture(const QString &label, int slot, int kind, const QString &path)
        : _cl_modul(nullptr, label, slot, kind, path)
    {}

    QRectF boundingRect() const override { return QRectF(0, 0, 10, 10); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    void cl_fSlotNoAta(int slot) override { cl_vSlot = slot; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override
    {
        return QGraphicsItem::itemChange(change, value);
    }
};

// Stands in for the configuration window's canvas.
class FakeCanvas : public _cl_konfigKanvasPort
{
public:
    _cl_modul *cl_fModulResmiEkle(const QString &label, int slot, int kind, const QString &path) override
    {
        auto *picture = new FakePicture(label, slot, kind, path);
        cl_vScene.addItem(picture);
        return picture;
    }
    QGraphicsScene *cl_fScene() override { return &cl_vScene; }

    QGraphicsScene cl_vScene;
};

// A project with a configuration shown on a fake canvas.
struct Konfig
{
    Project project;
    FakeCanvas canvas;
    _cl_oTumKonfig konfig{&project.manager};

    Konfig() { konfig.cl_fSetCanvas(&canvas); }

    _clmodulbase *module(int slot) const { return konfig.cl_oSlotlar.value(slot).cl_oModul; }
    FakePicture *picture(int slot) const
    {
        return static_cast<FakePicture *>(konfig.cl_oSlotlar.value(slot).cl_oOge);
    }
    _cl_tagitem *row(int slot, int table, int row) const
    {
        return module(slot)->cl_vTagTablolari[table]->cl_oSatirlar[row];
    }
};

} // namespace lumera::test
