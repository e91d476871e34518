#pragma once

#include <QtGlobal>

namespace lumera {

// Where a scan over a command line stands, in the manner of the POSIX getopt
// routine: the next argument, the position inside a group of option letters
// and the value of the option returned last. A fresh state starts after the
// program name.
struct _cl_getoptState
{
    int cl_vIndex = 1;
    int cl_vCharPos = 0; // 0: at the start of a new argument
    const char *cl_vValue = nullptr;
};

// Returns the next option letter of optionString ("i:" takes a value, attached
// or as the next argument), '?' for an unknown letter or a letter without its
// value, and -1 where the options end: at "--" (consumed), at the first
// argument that does not start with "-", at a lone "-", or after the last
// argument.
int cl_fGetopt(int argc, char *const argv[], const char *optionString, _cl_getoptState &state);

// Reads text as the C library's unsigned base-16 conversion does: leading
// blanks, an optional sign and "0x" prefix, then hexadecimal digits; a value
// that does not fit 32 bits reads as 0xFFFFFFFF. False (and value 0) when no
// digit was read.
bool cl_fParseHex(const char *text, quint32 &value);

} // namespace lumera
