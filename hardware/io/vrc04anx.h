#pragma once

#include "hardware/io/analogmodul.h"

namespace lumera {

// The analog module "VRC-04ANX": four analog outputs with the smaller scale range 0 to 16383, written in the
// output-only entry; it prints the drawing of VRC-02A, so its outputs 2 and 3 are never drawn.
class _cl_vrc04anx : public _cl_analogModul
{
    Q_OBJECT

public:
    static const Model cl_cModel;

    _cl_vrc04anx(int slot, _cl_operandManager *manager);
};

} // namespace lumera
