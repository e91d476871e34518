#pragma once

#include "hardware/io/analogmodul.h"

namespace lumera {

// The analog module "VRC-40A": four analog inputs; its address words are written as unsigned. Start-up zeroes
// its input values and status words.
class _cl_vrc40a : public _cl_analogModul
{
    Q_OBJECT

public:
    static const Model cl_cModel;

    _cl_vrc40a(int slot, _cl_operandManager *manager);
};

} // namespace lumera
