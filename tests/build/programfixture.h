#pragma once

#include "tests/build/buildfixture.h"

#include <QString>

namespace lumera::test {

// The project of the program generator's tests, on the build fixture's
// command library: a main page with a contact and a coil, a function block
// fed by two rungs and a timer; a power-on page; a C program; Bit, Byte,
// Word, Integer and Real operands with an Integer array and one of its
// elements, input and output points, retentive operands with a freed place
// in the retentive list, an address in each of the four Modbus pools; one
// PID page, one operand group and data logging, for the CPU type given (with
// data logging capability and a panel designer).
void buildProgramFixture(BuildProject &p, int cpuType);

// The operands the fixture makes, in the order it makes them.
QStringList programFixtureOperands();

// Copies the compiler folder built beside the test (the installed templates,
// the firmware-side header, the linker scripts and the simulator runtime)
// into the data folder's "compiler/", with the helper files the fixture
// library's commands name. False when something could not be copied.
bool installCompilerFolder();

// Writes a text file below the data folder (folders made as needed).
bool writeDataFile(const QString &relativePath, const QString &text);

} // namespace lumera::test
