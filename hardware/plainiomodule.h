#pragma once

#include "hardware/plainmodule.h"

namespace lumera {

// The plain I/O expansion module: eight digital inputs and eight digital
// outputs at the image places of its slot. It stands in for the analog,
// power-meter, load-cell and weighing classes until they exist.
class _cl_plainIoModule : public _cl_plainModule
{
    Q_OBJECT

public:
    explicit _cl_plainIoModule(const _cl_modulYapimBilgisi &info);

    // The points move with the slot; the tag names keep their first numbering.
    void cl_fSlotAta(int slot) override;
};

} // namespace lumera
