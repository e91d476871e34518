/*
 * Declares an input/output module whose constructor only forwards to the shared base.
 */
#pragma once

#include "hardware/io/giriscikismodulu.h"

namespace lumera {

// _vrc88t2
class _vrc88t : public _cl_girisCikisModulu
{
    Q_OBJECT

public:
    _vrc88t(int slot, _cl_operandManager *manager, int configVersion);
};

} // namespace lumera
