#pragma once

#include "hardware/io/tartimmodulu.h"

namespace lumera {

// The weighing module "VRC-20LX": two weighing channels.
class _vrc20lx : public _cl_tartimModulu
{
    Q_OBJECT

public:
    _vrc20lx(int slot, _cl_operandManager *manager, int configVersion);
};

} // namespace lumera
