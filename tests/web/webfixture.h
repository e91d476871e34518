#pragma once

#include "tests/ladder/editor/editorfixture.h"

#include <QRectF>
#include <QString>

namespace lumera {
class _cl_layer;
class _cl_object;
class _cl_operandDataDeger;
} // namespace lumera

namespace lumera::test {

// Command-library indices of the web objects the tests place.
enum WebCommand {
    kRectangle = 230,
    kEllipse = 231,
    kPolygon = 232,
    kLine = 233,
    kRadialGauge = 234,
    kStaticText = 235,
    kNumericDisplay = 236,
    kLinearGauge = 237,
    kPageButton = 238,
    kStaticImage = 239,
    kNumericEdit = 240,
    kDeviceStatus = 241,
    kValueImage = 242,
    kImageButton = 243,
    kKnob = 244,
    kSlider = 245,
    kServer = 246,
    kChart = 247,
    kMessageBox = 248,
};

// Installs the shipped data (command library, page scripts and image
// library) into the test's data folder, once per process.
void installShippedData();

// A project with web pages in the real editor, on the shipped command
// library, saved under a file name in its own folder.
class WebProject
{
public:
    WebProject();

    // A web page (config false) or a configuration page with that name and
    // display name; main marks the project's main page.
    _cl_layer *page(const QString &name, const QString &title, bool config = false, bool main = false);
    // A page object at the rectangle's place and size.
    _cl_object *place(_cl_layer *page, int command, const QRectF &geometry);
    // A device card on a configuration page.
    _cl_object *device(_cl_layer *config, const QString &name, const QString &mac, const QString &password);
    // The server card of a configuration page.
    _cl_object *server(_cl_layer *config, const QString &address, const QString &port, bool local = true);
    // An operand of the type with the Modbus address.
    _cl_operandDataDeger *operand(const QString &name, const QString &type, int modbusAddress);
    // Sets a property of an object's bag.
    static void set(_cl_object *object, const QString &key, const QString &value);

    QString folder() const { return cl_vProject.cl_vFolder.path(); }
    QString projectFile() const { return cl_vProject.path(QStringLiteral("Tesis.zpr")); }

    EditorProject cl_vProject;
    _cl_editor *cl_oEditor = nullptr;
};

// Reads a whole file as text (UTF-8).
QString readText(const QString &path);

} // namespace lumera::test
