#pragma once

#include "hardware/temperature/pidcikislimodul.h"

namespace lumera {

// The temperature module "VRC-20UT": two universal inputs whose PID loops run on the module. It builds the
// tables of four channels and keeps four on flags, but shows, numbers and saves only the first two tables;
// its module-map row is the four-channel one with the last two channels off, and its drawing reads all four
// tables.
class _cl_20ut : public _cl_pidCikisliModul
{
    Q_OBJECT

public:
    static const Model cl_cModel;

    _cl_20ut(int slot, _cl_operandManager *manager, int configVersion);
};

} // namespace lumera
