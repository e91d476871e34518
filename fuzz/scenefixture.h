#pragma once

#include "core/commandlibrary.h"
#include "core/operandmanager.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/offlinelayerhost.h"

#include <QVector>

#include <memory>

namespace lumera::fuzz {

// One project for the page fuzz targets: the scene tests' command library
// (contacts, coils, web and panel objects and the page templates), its
// pictures drawn into the data folder, an operand manager and a quiet host.
class FuzzProject
{
public:
    FuzzProject();
    std::unique_ptr<_cl_layer> newPage(int pageType);
    // Paints every item of the page once, as a view would.
    static void paint(_cl_layer &page);
    // Deletes the operands made since the project was set up, so that runs
    // do not fill the manager.
    void cl_fForgetNewOperands();

    QVector<_cl_operandDataDeger *> cl_vSlotArray;
    _cl_commandLibrary cl_vLibrary;
    std::unique_ptr<_cl_operandManager> cl_vOperands;
    std::unique_ptr<_cl_offlineLayerHost> cl_vHost;
};

} // namespace lumera::fuzz
