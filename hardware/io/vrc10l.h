#pragma once

#include "hardware/io/vrc20l.h"

namespace lumera {

// The load-cell module "VRC-10L": the one-channel VRC-20L. Its channel takes
// the second place of the module-map entry (enable mask 2), its switch box
// has the label column's size, and its page follows the section combo.
class _cl_vrc10l : public _vrc20l
{
    Q_OBJECT

public:
    _cl_vrc10l(int slot, _cl_operandManager *manager, int configVersion);

    void cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                     QStringList &moduleDeclLines, QStringList &moduleFunctionLines,
                     QStringList &moduleCycleLines, QStringList &defineLines,
                     QStringList &moduleAppInitLines) override;
};

} // namespace lumera
