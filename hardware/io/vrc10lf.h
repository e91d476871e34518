#pragma once

#include "hardware/io/vrc20lf.h"

namespace lumera {

// The load-cell module "VRC-10LF": the one-channel VRC-20LF. Its channel
// takes the second place of the module-map entry (enable mask 2), and at
// format 22 its multiplier's name cannot be edited.
class _vrc10lf : public _vrc20lf
{
    Q_OBJECT

public:
    _vrc10lf(int slot, _cl_operandManager *manager, int configVersion);

    void cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                     QStringList &moduleDeclLines, QStringList &moduleFunctionLines,
                     QStringList &moduleCycleLines, QStringList &defineLines,
                     QStringList &moduleAppInitLines) override;
};

} // namespace lumera
