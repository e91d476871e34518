// The hardware configuration section of the project stream, read into a
// configuration that knows every module class.
#include "core/operandmanager.h"
#include "fuzz/fuzzsupport.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/io/iosiniflari.h"
#include "hardware/konfigkanvasport.h"
#include "hardware/modul.h"
#include "hardware/otumkonfig.h"
#include "hardware/temperature/sicakliksiniflari.h"

#include <QDataStream>
#include <QGraphicsScene>
#include <QVector>

using namespace lumera;

namespace {

// The canvas of a configuration nobody looks at: the pictures stay plain
// items of a scene.
class QuietPicture : public _cl_modul
{
public:
    QuietPicture(const QString &label, int slot, int kind, const QString &path)
        : _cl_modul(nullptr, label, slot, kind, path)
    {}
    QRectF boundingRect() const override { return QRectF(0, 0, 10, 10); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    void cl_fSlotNoAta(int slot) override { cl_vSlot = slot; }

protected:
    // Goes straight to QGraphicsItem's version, so _cl_modul's own level of item change handling
    // is passed over for these pictures.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override
    {
        return QGraphicsItem::itemChange(change, value);
    }
};

class QuietCanvas : public _cl_konfigKanvasPort
{
public:
    _cl_modul *cl_fModulResmiEkle(const QString &label, int slot, int kind, const QString &path) override
    {
        auto *picture = new QuietPicture(label, slot, kind, path);
        // The scene takes ownership here, so the pointer handed back is a borrowed one that ends
        // with the canvas's scene.
        cl_vScene.addItem(picture);
        return picture;
    }
    QGraphicsScene *cl_fScene() override { return &cl_vScene; }
    QGraphicsScene cl_vScene;
};

// Member order matters: members are built from top to bottom and destroyed in reverse. The manager
// takes a pointer into slotArray and konfig takes the manager's address, so each must come after
// what it points to. With the canvas above konfig, the scene and its pictures still exist while
// konfig is destroyed.
struct Configuration
{
    QVector<_cl_operandDataDeger *> slotArray =
        QVector<_cl_operandDataDeger *>(cl_vOperandSlotCount, nullptr);
    _cl_operandManager manager{slotArray.data()};
    QuietCanvas canvas;
    _cl_oTumKonfig konfig{&manager};
    Configuration() { konfig.cl_fSetCanvas(&canvas); }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(true);
    // These three calls stand before the early return, so they also run when no seeds are asked
    // for and the inputs are read.
    cpusiniflari::kaydet();
    iosiniflari::kaydet();
    sicakliksiniflari::kaydet();
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    const QList<QStringList> plans = {{"RZV-496T", "VRC-88R", "VRC-40TC", "VRC-42A"}, {"RZV-196R"}, {}};
    for (int i = 0; i < plans.size(); ++i) {
        // A new configuration for each plan keeps the modules of one seed out of the next. The
        // project word runs 4, 5, 6, and the last plan adds no module, so configuration-2 is the
        // section as written with none added.
        Configuration configuration;
        configuration.manager.cl_vProjectWord = 4 + i;
        for (const QString &model : plans.at(i))
            configuration.konfig.cl_fModulEkle(model, 25);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        configuration.konfig.cl_fKonfigYaz(out);
        fuzz::cl_fWriteSeed(QStringLiteral("configuration-%1").arg(i), bytes);
    }
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Built anew for each input, so modules and operands read from one input cannot change how the
    // next is read.
    Configuration configuration;
    const QByteArray bytes = fuzz::cl_fBytes(data, size);
    QDataStream in(bytes);
    configuration.konfig.cl_fKonfigOku(in);
    return 0;
}
