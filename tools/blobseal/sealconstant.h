#pragma once

#include "tools/blobseal/sealcipher.h"

#include <string>

namespace lumera {

// The fixed 16-byte constant from which every sealed file's block key is
// derived. The controllers' update code holds the same value, so it lives in
// exactly one place: a default here, which the environment variable or a key
// file beside the program replaces (as 32 hexadecimal digits, the bytes in
// order). The value is never printed.
class _cl_sealConstant
{
public:
    static const char *const cl_cEnvironmentName; // LUMERA_BLOBSEAL_KEY
    static const char *const cl_cFileName;        // blobseal.key, beside the program

    static SealKey cl_fDefault();

    // 32 hexadecimal digits, blanks and line ends around them allowed.
    static bool cl_fParse(const std::string &text, SealKey &key);

    // The environment variable when it is set and not empty, else the key
    // file in programFolder when it exists, else the default. False when the
    // chosen override cannot be read or is not a valid key; key is then
    // left unchanged.
    static bool cl_fLoad(const std::string &programFolder, SealKey &key);
};

} // namespace lumera
