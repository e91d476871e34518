// What only web and panel pages do: the property grid follows the selection,
// a panel screen keeps its bar of six function keys, and the device and
// server objects of web configuration pages are collected for the web export.
#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"

namespace lumera {

namespace {

constexpr int kDeviceKind = 11;
constexpr int kServerKind = 16;
constexpr int kFunctionKeyKind = 22;
constexpr int kFunctionKeyCommand = 145;

// A property's text (a choice's code, whatever language shows it), empty when
// the bag has no such property (page objects of other kinds lack most of
// them, and asking would only fill the debug output).
QString textOf(const _cl_ObjeProperties *bag, const QString &name)
{
    return bag->cl_fGetText(name);
}

_cl_object *pageObjectOf(QGraphicsItem *item)
{
    if (!item || item->type() != _cl_object::Type)
        return nullptr;
    auto *object = static_cast<_cl_object *>(item);
    return object->cl_vProperties ? object : nullptr;
}

} // namespace

double _cl_layer::cl_fPageWidth() const
{
    return cl_vPageProperties ? cl_vPageProperties->cl_fSize().width() : 0;
}

double _cl_layer::cl_fPageHeight() const
{
    return cl_vPageProperties ? cl_vPageProperties->cl_fSize().height() : 0;
}

void _cl_layer::cl_fSecimDegisti()
{
    if (cl_vClosing || !cl_fIsPageLayer())
        return;
    cl_fShowSelectionProperties();
    const QList<QGraphicsItem *> selection = selectedItems();
    if (!selection.isEmpty() && selection.first()->type() == _cl_object::Type)
        cl_vReferansObje = static_cast<_cl_object *>(selection.first())->cl_vItemNo;
}

void _cl_layer::cl_fShowSelectionProperties()
{
    if (!cl_fIsPageLayer() || !cl_vHost)
        return;
    const QList<QGraphicsItem *> selection = selectedItems();
    if (selection.size() >= 2) {
        cl_vHost->cl_fShowObjectProperties(nullptr);
        return;
    }
    if (selection.isEmpty()) {
        cl_vHost->cl_fShowObjectProperties(cl_vPageProperties);
        return;
    }
    cl_vHost->cl_fUpdateScadaDevices();
    if (_cl_object *object = pageObjectOf(selection.first()))
        cl_vHost->cl_fShowObjectProperties(object->cl_vProperties);
}

int _cl_layer::cl_fEnsureFunctionKeyBar()
{
    for (const _cl_object *object : qAsConst(cl_vObjects)) {
        if (object && object->cl_vProperties && object->cl_vProperties->cl_vBagInt == kFunctionKeyKind)
            return object->cl_vItemNo;
    }
    // Without the key's library entry the bar would be made of whatever the
    // library holds first; the screen then goes without it.
    if (!cl_fCommandDef(kFunctionKeyCommand))
        return 0;
    const struct
    {
        QPointF at;
        const char *caption;
    } keys[] = {
        {{60, 53}, "F1>"},  {{60, 117}, "F2>"},  {{60, 185}, "F3>"},
        {{243, 53}, "<F4"}, {{243, 117}, "<F5"}, {{243, 185}, "<F6"},
    };
    int number = 0;
    for (const auto &key : keys) {
        _cl_object *button = cl_fCreateObject(kFunctionKeyCommand, key.at);
        if (!button || !button->cl_vProperties)
            break;
        button->cl_vProperties->cl_fSetValue(QStringLiteral("Yazı_text"), QString::fromUtf8(key.caption));
        button->cl_vProperties->cl_fSetValue(QStringLiteral("Buton_butonindex"), QString::number(number++));
        button->update();
    }
    return 0;
}

void _cl_layer::cl_fCollectScadaDevices()
{
    if (!cl_vOperandManager)
        return;
    for (_cl_object *object : qAsConst(cl_vObjects)) {
        _cl_ObjeProperties *bag = object ? object->cl_vProperties : nullptr;
        if (!bag)
            continue;
        if (bag->cl_vBagInt == kDeviceKind) {
            _cl_scadaDevice device;
            device.cl_vName = textOf(bag, QStringLiteral("Cihaz_ad"));
            device.cl_vMac = textOf(bag, QStringLiteral("Cihaz_mac adres"));
            device.cl_vPassword = textOf(bag, QStringLiteral("Cihaz_şifre"));
            cl_vOperandManager->cl_vScadaCihazlari.append(device);
            bag->cl_fSetValue(QStringLiteral("Cihaz_index"),
                              QString::number(cl_vOperandManager->cl_vScadaCihazlari.size() - 1));
        } else if (bag->cl_vBagInt == kServerKind) {
            cl_vOperandManager->cl_vServerIP = textOf(bag, QStringLiteral("Server_IP"));
            cl_vOperandManager->cl_vServerPort = textOf(bag, QStringLiteral("Server_port"));
            cl_vOperandManager->cl_vServerLibVersion =
                textOf(bag, QStringLiteral("Server_kütüphane versiyonu"));
            cl_vOperandManager->cl_vServerLibLocal =
                textOf(bag, QStringLiteral("Server_kütüphane yeri")) == QLatin1String("Yerel");
        }
    }
}

void _cl_layer::cl_fGetMacAdresFromDeviceList(QString macadres, QString devicename, QString password)
{
    if (cl_vPageType != PageWebConfig || !cl_vHost)
        return;
    const QList<QGraphicsItem *> selection = selectedItems();
    _cl_object *object = selection.size() == 1 ? pageObjectOf(selection.first()) : nullptr;
    if (!object || object->cl_vProperties->cl_vBagInt != kDeviceKind)
        return;
    _cl_ObjeProperties *bag = object->cl_vProperties;
    // A password typed for this device is never replaced by none (a device
    // the program has not logged in to yet has none to give); one typed for
    // another device does not go with the new one.
    const bool sameDevice =
        textOf(bag, QStringLiteral("Cihaz_mac adres")).trimmed().toLower() == macadres.trimmed().toLower();
    if (!password.isEmpty() || !sameDevice)
        bag->cl_fSetValue(QStringLiteral("Cihaz_şifre"), password);
    bag->cl_fSetValue(QStringLiteral("Cihaz_mac adres"), macadres);
    bag->cl_fSetValue(QStringLiteral("Cihaz_ad"), devicename);
    object->update();
    cl_vHost->cl_fShowObjectProperties(bag);
    cl_vHost->cl_fUpdateScadaDevices();
}

} // namespace lumera
