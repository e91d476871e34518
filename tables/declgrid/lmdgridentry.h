#pragma once

namespace lumera {

class _cl_operandDataDeger;

// One operand listed by the declaration grid: its number (the slot it was
// listed from, or its place when the grid made it) and its record.
class _cl_lmdGridEntry
{
public:
    int cl_vNumber = 0;
    _cl_operandDataDeger *cl_oOperand = nullptr;
};

} // namespace lumera
