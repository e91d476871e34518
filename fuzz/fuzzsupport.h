#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace lumera::fuzz {

// The process every fuzz target runs in: a Qt application on the offscreen
// platform (a widget application when `widgets` is set), its own temporary
// data folder, and the link's time-outs at their shortest.
void cl_fStart(bool widgets);

// Seeds: when LUMERA_FUZZ_SEEDS names a folder, the target writes its seed
// inputs there (made by the project's own writers) and ends; `make fuzz` does
// this before it starts fuzzing. cl_fSeedFolder() is empty otherwise.
QString cl_fSeedFolder();
void cl_fWriteSeed(const QString &name, const QByteArray &bytes);
[[noreturn]] void cl_fSeedsWritten();

// A file of the source tree (fixtures, the shipped data).
QString cl_fSourceFile(const QString &relativePath);
QByteArray cl_fReadSourceFile(const QString &relativePath);

// The fuzz input as bytes, and split off its first byte (options).
inline QByteArray cl_fBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

// Stops the run as a finding when a property the target checks does not hold.
inline void cl_fRequire(bool holds)
{
    if (!holds)
        __builtin_trap();
}

// The input in a file of the target's temporary folder, for readers that take
// a file name.
QString cl_fInputFile(const QByteArray &bytes, const QString &name);

} // namespace lumera::fuzz

// Every target defines these two.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
