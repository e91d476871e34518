// The hardware configuration as C: every module of the configuration, in
// slot order, writes its map row and its driver lines into the lists the
// generator hands it, inside the frame of the module map (which the firmware
// reads to learn the modules on its bus) and of the set-up function run at
// power-on.
#include "build/buildhost.h"
#include "build/buildsources.h"
#include "build/codegenerator.h"
#include "build/codetemplates.h"
#include "core/pidblockinfo.h"
#include "hardware/modulbase.h"

namespace lumera {

namespace {

const QString kModuleMapTemplates = QStringLiteral("modulemap.in");

} // namespace

void _cl_codeGenerator::cl_fModulCompileInit()
{
    for (_clmodulbase *module : cl_fModules())
        module->cl_fPIDBaglantiTemizle();
    // No module holds a record of the last build any more.
    cl_vPidRecords.clear();
}

void _cl_codeGenerator::cl_fModulCompile()
{
    cl_vModuleFunctionLines.clear();
    cl_vModuleCycleLines.clear();
    cl_vModuleMapLines.clear();
    cl_vModulInitLines.clear();
    cl_vModuleAppInitLines.clear();

    cl_vModuleMapLines += codetemplates::lines(kModuleMapTemplates, QStringLiteral("map_open"));
    cl_vModulInitLines += codetemplates::lines(kModuleMapTemplates, QStringLiteral("init_head"));

    _cl_pidPageSource *pages = cl_vHost->cl_fPidPages();
    const int n = pages->cl_fPIDCount();
    for (_clmodulbase *module : cl_fModules()) {
        if (n > 0) {
            for (int i = 0; i < n; ++i) {
                if (module->cl_fPIDOperandBagla(cl_fKeepRecord(pages->cl_fPIDBlockInfo(i))))
                    cl_fDeclareGeneratedVariable(QStringLiteral("pidPureOut") +
                                                     QString::number(pages->cl_fPIDNumber(i)),
                                                 QStringLiteral("Integer"));
            }
        } else {
            module->cl_fPIDOperandBagla(nullptr);
        }
        module->cl_fKodUret(cl_fModuleImageRevision(), cl_vModuleMapLines, cl_vModulInitLines,
                            cl_vModuleDeclLines, cl_vModuleFunctionLines, cl_vModuleCycleLines,
                            cl_vDefineLines, cl_vModuleAppInitLines);
    }

    cl_vModuleMapLines += codetemplates::lines(kModuleMapTemplates, QStringLiteral("map_close"));
    cl_vModulInitLines += codetemplates::lines(kModuleMapTemplates, QStringLiteral("init_end"));
}

} // namespace lumera
