#pragma once

#include "hardware/io/analogmodul.h"

namespace lumera {

// The analog module "VRC-42A": four analog inputs and two analog outputs; it shows the picture of the digital
// module VRC-88T. Start-up zeroes its input values, status words and output values.
class _vrc42a : public _cl_analogModul
{
    Q_OBJECT

public:
    static const Model cl_cModel;

    _vrc42a(int slot, _cl_operandManager *manager);
};

} // namespace lumera
