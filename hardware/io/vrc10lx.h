#pragma once

#include "hardware/io/tartimmodulu.h"

namespace lumera {

// The weighing module "VRC-10LX": one weighing channel; its module-map row fills the words of a second
// channel with placeholders.
class _vrc10lx : public _cl_tartimModulu
{
    Q_OBJECT

public:
    _vrc10lx(int slot, _cl_operandManager *manager, int configVersion);
};

} // namespace lumera
