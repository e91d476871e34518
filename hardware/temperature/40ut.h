#pragma once

#include "hardware/temperature/pidcikislimodul.h"

namespace lumera {

// The temperature module "VRC-40UT": four universal inputs whose PID loops run on the module.
class _cl_40ut : public _cl_pidCikisliModul
{
    Q_OBJECT

public:
    static const Model cl_cModel;

    _cl_40ut(int slot, _cl_operandManager *manager, int configVersion);
};

} // namespace lumera
