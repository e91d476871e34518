#include "hmi/panel/hmitablesource.h"

#include "core/picturebatch.h"
#include "hmi/panel/hmicompiler.h"
#include "ladder/scene/layer.h"

namespace lumera {

bool _cl_hmiTableSource::cl_fCompileScreens(_cl_operandManager *manager, const QString &projectFile,
                                            const QList<_cl_layer *> &screens, Tables *tables,
                                            QList<Finding> *findings)
{
    // The screens' pictures are read and drawn beside the window, all at
    // once, before anything is compiled; the build waits for them with its
    // progress shown, and the user may stop it there.
    _cl_pictureBatch pictures;
    for (const _cl_hmicompiler::PictureNeed &need : _cl_hmicompiler::cl_fPicturesOf(screens, projectFile))
        pictures.cl_fAdd(need.cl_vSource, _cl_hmicompiler::cl_fBitmapDrawn(need.cl_vSource, need.cl_vSize));
    if (!pictures.cl_fWait(_cl_pictureBatch::cl_fWindow(),
                           _cl_hmicompiler::tr("Panel ekranları derleniyor"))) {
        // A finding of the build as a whole, at no screen.
        Finding stopped;
        stopped.cl_vText = _cl_pictureBatch::cl_fStoppedText();
        stopped.cl_vKind = -1;
        findings->append(stopped);
        return false;
    }
    _cl_hmicompiler compiler(manager, projectFile);
    compiler.cl_fSetPictures(&pictures);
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
