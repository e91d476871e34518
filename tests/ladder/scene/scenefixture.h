#pragma once

#include "core/commandlibrary.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "ladder/scene/basiclayerhost.h"
#include "ladder/scene/layer.h"

#include <QByteArray>
#include <QVector>

#include <memory>

namespace lumera::test {

// One project for the scene tests: the fixture command library (its pictures
// drawn into the test's data folder), an operand manager and a page host.
class SceneProject
{
public:
    SceneProject();
    ~SceneProject();

    // A new page of the given type with its default scene rectangle.
    std::unique_ptr<_cl_layer> newLayer(int pageType = _cl_layer::PageMain);
    // An operand of a type (created when missing).
    _cl_operandDataDeger *operand(const QString &name, const QString &type = QStringLiteral("Bit"));

    QVector<_cl_operandDataDeger *> cl_vSlotArray;
    _cl_commandLibrary cl_vLibrary;
    _cl_operandManager *cl_vOperands = nullptr;
    std::unique_ptr<_cl_basicLayerHost> cl_vHost;
};

// The page record of a layer, as the project file writes it.
QByteArray recordOf(_cl_layer &layer, bool byName = false);
// Reads a record into a layer; the stream must end with it.
double readRecord(_cl_layer &layer, const QByteArray &bytes, bool importing = false, bool byName = false);
// Paints the whole page once, as a view would (empty wires remove themselves).
void paintPage(_cl_layer &layer);
// Lets every running move animation reach its end at once.
void finishAnimations(_cl_layer &layer);

} // namespace lumera::test
