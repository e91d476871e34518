#include "hmi/panel/hmitablesource.h"

#include "hmi/panel/hmicompiler.h"
#include "ladder/scene/layer.h"

namespace lumera {

bool _cl_hmiTableSource::cl_fCompileScreens(_cl_operandManager *manager, const QString &projectFile,
                                            const QList<_cl_layer *> &screens, Tables *tables,
                                            QList<Finding> *findings)
{
    _cl_hmicompiler compiler(manager, projectFile);
    for (int index = 0; index < screens.size(); ++index) {
        _cl_layer *screen = screens.at(index);
        compiler.cl_fSetScreenSetting(screen->cl_vLayerVersion);
        compiler.cl_fCompilePage(screen, index);
        tables->cl_vPageRows.append(compiler.cl_fPageRow());
        tables->cl_vObjectRows += compiler.cl_fRows();
    }
    *findings += compiler.cl_fErrors();

    // Message texts are C string content already; bitmap file names stay
    // file names in the resource lists (the download sends them under these
    // names) and are encoded for the tables here.
    const auto content = [](const _cl_panelImageEntry &entry) {
        return entry.cl_vFlag == 1 ? entry.cl_vFileName : _cl_hmicompiler::cl_fC1254Text(entry.cl_vFileName);
    };
    tables->cl_vResources = compiler.cl_fResources();
    const _cl_panelImageMap &map = tables->cl_vResources.cl_vImageMap;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        QStringList entries;
        for (const _cl_panelImageEntry &entry : it.value())
            entries.append(content(entry));
        tables->cl_vTextTables.insert(it.key(), entries);
    }
    for (const _cl_panelImageEntry &entry : qAsConst(tables->cl_vResources.cl_vImages))
        tables->cl_vImageNames.append(content(entry));
    return !compiler.cl_fErrorFlag();
}

} // namespace lumera
