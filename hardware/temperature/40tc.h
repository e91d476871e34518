#pragma once

#include "hardware/temperature/pidcikislimodul.h"

namespace lumera {

// The temperature module "VRC-40TC": four thermocouple (and millivolt) inputs whose PID loops run on the
// module; it also offers the ramp PID instructions.
class _cl_40tc : public _cl_pidCikisliModul
{
    Q_OBJECT

public:
    static const Model cl_cModel;

    _cl_40tc(int slot, _cl_operandManager *manager, int configVersion);
};

} // namespace lumera
