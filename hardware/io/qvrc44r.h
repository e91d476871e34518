/*
 * Declares a module class that adds only a constructor to its base.
 */
#pragma once

#include "hardware/io/giriscikismodulu.h"

namespace lumera {

// _QVRC44R2
class _QVRC44R : public _cl_girisCikisModulu
{
    Q_OBJECT

public:
    _QVRC44R(int slot, _cl_operandManager *manager, int configVersion);
};

} // namespace lumera
