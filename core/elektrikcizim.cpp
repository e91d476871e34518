/*
 * Keeps heap-allocated layer settings in a map by layer id, frees them on replacement or
 * destruction, and answers visibility from them.
 */
#include "core/elektrikcizim.h"

#include "core/logcategories.h"

#include <QDebug>

namespace lumera {

_cl_elektrikcizim::~_cl_elektrikcizim()
{
    qDeleteAll(cl_vLayers);
}

_cl_drawingLayerSetting *_cl_elektrikcizim::cl_fInsert(const QString &layerId, const QString &text,
                                                       int visibility)
{
    qCDebug(cl_vCoreLog).noquote() << layerId << text << visibility;
    auto *setting = new _cl_drawingLayerSetting{text, visibility};
    // The map's insert would only overwrite the old pointer; a setting returned earlier for this
    // id is invalid from here.
    delete cl_vLayers.value(layerId, nullptr);
    cl_vLayers.insert(layerId, setting);
    return setting;
}

bool _cl_elektrikcizim::cl_fIsLayerShown(const QString &layerId) const
{
    const _cl_drawingLayerSetting *setting = cl_vLayers.value(layerId, nullptr);
    return !setting || setting->cl_vLayerVisible != 0;
}

} // namespace lumera
