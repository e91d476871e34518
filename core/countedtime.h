#pragma once

#include <QString>
#include <QtGlobal>

namespace lumera {

// The longest time the time slot of a command counts to, as a constant in
// that slot: the timers (TON, TOF, TP, TONR) count the steps of their time
// base in an Integer, the blinker and the stable weight count milliseconds in
// a Double word. A longer constant time would never pass, so the operand
// entry and the build refuse it. -1 for a slot that counts no time.
qint64 cl_fLongestCountedTime(int command, int slot);

// Whether a whole constant, read as the program writes it into the C
// (decimal, leading zeros included, or hexadecimal after 0x), is above the
// limit. A negative constant or one that is no whole number is not.
bool cl_fConstantAbove(const QString &text, qint64 limit);

} // namespace lumera
