/*
 * Declares a module class that adds only a constructor to its base.
 */
#pragma once

#include "hardware/io/giriscikismodulu.h"

namespace lumera {

// _qvrc88r2
class _qvrc88r : public _cl_girisCikisModulu
{
    Q_OBJECT

public:
    _qvrc88r(int slot, _cl_operandManager *manager, int configVersion);
};

} // namespace lumera
