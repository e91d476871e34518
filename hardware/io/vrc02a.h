#pragma once

#include "hardware/io/analogmodul.h"

namespace lumera {

// The analog module "VRC-02A": two analog outputs, written in the 32-word entry of the analog modules with
// the input places empty.
class _cl_vrc02a : public _cl_analogModul
{
    Q_OBJECT

public:
    static const Model cl_cModel;

    _cl_vrc02a(int slot, _cl_operandManager *manager);
};

} // namespace lumera
