#pragma once

#include <QString>

namespace lumera {

class _cl_operandDataDeger;
class _cl_operandManager;

// The offline simulation's view of the PC simulator's variable block: the
// shared bytes the simulator runs the program over (input, output and the two
// force images of n bytes each, then the integer area that starts with the
// reference integer, then the other variables). It reads and writes single
// values by data type, little-endian, and carries out one simulation tick
// over the operand records: a pending write or force step, else a read of the
// value (and of an input's two force bytes) into the record. Every access is
// checked against the block's size: bytes that would lie outside it are
// neither read nor written.
class _cl_simulationBlock
{
public:
    _cl_simulationBlock() = default;
    _cl_simulationBlock(unsigned char *data, int size) : cl_vData(data), cl_vSize(size) {}

    void cl_fSetBlock(unsigned char *data, int size);
    unsigned char *cl_fData() const { return cl_vData; }
    int cl_fSize() const { return cl_vSize; }

    // Whether `bytes` bytes from `offset` lie inside the block.
    bool cl_fInside(int offset, int bytes) const;

    // The value of that type at the offset as text: Bit and Byte one unsigned
    // byte, Word an unsigned 16-bit number, Double word an unsigned 32-bit
    // number, Integer a signed 32-bit number, Real a float with six
    // significant digits. Empty for other types; null (isNull) when the bytes
    // lie outside the block.
    QString cl_fSimReadValue(int offset, const QString &typeName) const;
    // Writes the text as a value of that type at the offset (a text that does
    // not convert is written as 0; Bit, Byte and Word keep the low bits).
    // False, and nothing written, for other types and outside the block.
    bool cl_fSimWriteValue(int offset, const QString &typeName, const QString &text);

    // Fills the whole block with zeros.
    void cl_fClear();
    // Writes the reference integer (0) at byte offset 4n.
    void cl_fWriteReference(int ioOffset);

    // One simulation tick over the manager's slots (n = ioOffset): each
    // record takes one write step when a write is pending, else is read; a
    // value written is read back in the same step.
    void cl_fTick(_cl_operandManager *manager, int ioOffset);
    // The tick's work on one record.
    void cl_fTickOperand(_cl_operandDataDeger *operand, int ioOffset);

    // The offset of the operand's value: its I/O offset, or its place in the
    // variable block when it has none.
    static int cl_fValueOffset(const _cl_operandDataDeger *operand);
    static bool cl_fIsInput(const _cl_operandDataDeger *operand);

private:
    // Reads the record's value (and an input's force images) from the block.
    void cl_fReadOperand(_cl_operandDataDeger *operand, int ioOffset);

    unsigned char *cl_vData = nullptr;
    int cl_vSize = 0;
};

} // namespace lumera
