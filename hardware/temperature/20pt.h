#pragma once

#include "hardware/temperature/pidcikislimodul.h"

namespace lumera {

// The temperature module "VRC-20PT": two PT100 / PT1000 inputs whose PID loops run on the module; its
// module-map row fills the columns of channels 2 and 3 as switched off.
class _cl_20pt : public _cl_pidCikisliModul
{
    Q_OBJECT

public:
    static const Model cl_cModel;

    _cl_20pt(int slot, _cl_operandManager *manager, int configVersion);
};

} // namespace lumera
