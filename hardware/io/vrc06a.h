#pragma once

#include "hardware/io/analogmodul.h"

namespace lumera {

// The analog module "VRC-06AN": six analog outputs without filter rows, written in the output-only entry.
class _cl_vrc06a : public _cl_analogModul
{
    Q_OBJECT

public:
    static const Model cl_cModel;

    _cl_vrc06a(int slot, _cl_operandManager *manager);
};

} // namespace lumera
