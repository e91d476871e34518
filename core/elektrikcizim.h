#pragma once

#include <QMap>
#include <QString>

namespace lumera {

// One layer of a module's connection drawing: its text and whether the drawing
// printer shows the SVG group of the same id (non-zero) or hides it (0).
class _cl_drawingLayerSetting
{
public:
    QString cl_vLayerText;
    qint32 cl_vLayerVisible = 1;
};

// The electrical connection drawing of a hardware module: the SVG template and
// the visibility of its layers by group id. Hardware modules fill it and the
// drawing printer shows every group that has no entry or a visible one. The
// caller owns the record; the record owns its layer settings.
class _cl_elektrikcizim
{
public:
    _cl_elektrikcizim() = default;
    ~_cl_elektrikcizim();
    _cl_elektrikcizim(const _cl_elektrikcizim &) = delete;
    _cl_elektrikcizim &operator=(const _cl_elektrikcizim &) = delete;

    // Enters a new setting under the layer id, replacing one of the same id.
    _cl_drawingLayerSetting *cl_fInsert(const QString &layerId, const QString &text, int visibility);

    // Whether the printer shows the group of this id.
    bool cl_fIsLayerShown(const QString &layerId) const;

    QString cl_vDrawingFile;
    QMap<QString, _cl_drawingLayerSetting *> cl_vLayers;
};

} // namespace lumera
