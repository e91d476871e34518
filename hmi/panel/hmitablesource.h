#pragma once

#include "build/buildsources.h"

namespace lumera {

// The panel compiler as the build asks for it: one compiler per run over the
// project's operand manager and folder, the screens compiled in page order,
// and the string tables and static image list of the run given as C string
// content, with the image files of the run.
class _cl_hmiTableSource : public _cl_panelTableSource
{
public:
    bool cl_fCompileScreens(_cl_operandManager *manager, const QString &projectFile,
                            const QList<_cl_layer *> &screens, Tables *tables,
                            QList<Finding> *findings) override;
};

} // namespace lumera
