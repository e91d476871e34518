/*
 * Builds small projects through the editor's own classes, so that web tests have pages, objects
 * and operands to work on. Constructing a WebProject installs the shipped data and starts a new
 * project; page() then adds layers, and place(), device() and server() put objects on them. Values
 * go into each object's property bag as text or numbers. A null result from page() must not be
 * handed on, because place() uses the layer at once.
 */
#include "tests/web/webfixture.h"

#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "core/shippeddata.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

#include <QCoreApplication>
#include <QFile>

namespace lumera::test {

// Runs once per process, however many projects are built. It needs the application object and the
// global environment to exist. The data path is joined to the folder names without a separator, so
// it must already end with one.
void installShippedData()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QString bin = QCoreApplication::applicationDirPath();
    ShippedData::cl_fInstallMissing(bin + QStringLiteral("/PLCData"),
                                    cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData"));
    ShippedData::cl_fInstallMissing(bin + QStringLiteral("/scada_data"),
                                    cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("scada_data"));
    cl_oGlobalEnv->cl_vLngIndex = 0;
}

WebProject::WebProject()
{
    // Comes before the new project is started, so the data folders and the language index are set
    // by then.
    installShippedData();
    cl_oEditor = cl_vProject.cl_vEditor;
    cl_oEditor->cl_fYeniProje(projectFile());
}

_cl_layer *WebProject::page(const QString &name, const QString &title, bool config, bool main)
{
    _cl_projeOgesi *item = cl_vProject.add(2, config ? 1 : 0, name);
    if (!item || !item->cl_oLayer)
        return nullptr;
    _cl_layer *layer = item->cl_oLayer;
    // Renamed as the project tree renames a page.
    const QString old = layer->cl_vName;
    // The old name is saved before this assignment because the editor is told both names; read
    // afterwards, they would be equal.
    layer->cl_vName = name;
    cl_oEditor->cl_fAltProgramAdDegisti(0, name, old);
    layer->cl_vPageProperties->cl_fSetValue(QStringLiteral("Sayfa_Ad"), title);
    layer->cl_vPageProperties->cl_fSetValue(QStringLiteral("Ana_sayfa"),
                                            main ? QStringLiteral("1") : QStringLiteral("0"));
    return layer;
}

_cl_object *WebProject::place(_cl_layer *page, int command, const QRectF &geometry)
{
    _cl_object *object = page->cl_fCreateObject(command, geometry.topLeft());
    if (!object)
        return nullptr;
    _cl_ObjeProperties *bag = object->cl_vProperties;
    bag->cl_fSetReal(QStringLiteral("Pozisyon_x"), geometry.x());
    bag->cl_fSetReal(QStringLiteral("Pozisyon_y"), geometry.y());
    bag->cl_fSetSize(geometry.size());
    // Emitted after position and size are stored, so directly connected slots read the finished
    // geometry.
    emit bag->cl_sDegerDegisti();
    return object;
}

_cl_object *WebProject::device(_cl_layer *config, const QString &name, const QString &mac,
                               const QString &password)
{
    // Ends at x = 220, left of the server card at x = 300, so both fit on one page without
    // overlapping.
    _cl_object *card = place(config, kDeviceStatus, QRectF(20, 20, 200, 150));
    set(card, QStringLiteral("Cihaz_ad"), name);
    set(card, QStringLiteral("Cihaz_mac adres"), mac);
    set(card, QStringLiteral("Cihaz_şifre"), password);
    return card;
}

_cl_object *WebProject::server(_cl_layer *config, const QString &address, const QString &port, bool local)
{
    _cl_object *card = place(config, kServer, QRectF(300, 20, 150, 70));
    set(card, QStringLiteral("Server_IP"), address);
    set(card, QStringLiteral("Server_port"), port);
    set(card, QStringLiteral("Server_kütüphane yeri"),
        local ? QStringLiteral("Yerel") : QStringLiteral("Uzak"));
    return card;
}

_cl_operandDataDeger *WebProject::operand(const QString &name, const QString &type, int modbusAddress)
{
    _cl_operandDataDeger *record = cl_vProject.cl_vOperands->cl_fGetOrCreateOperand(name);
    record->cl_vDataType = type;
    record->cl_vModbusAddress = modbusAddress;
    return record;
}

// Emits no change signal itself, unlike place().
void WebProject::set(_cl_object *object, const QString &key, const QString &value)
{
    object->cl_vProperties->cl_fSetValue(key, value);
}

// An unreadable file and an empty one both give an empty string. Line ends stay as they are on
// disk, because the file is not opened in text mode.
QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace lumera::test
