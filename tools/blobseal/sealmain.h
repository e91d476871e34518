#pragma once

#include <string>

namespace lumera {

// The version the banner names.
extern const char *const cl_cBlobsealVersion;

// The banner printed before every result: an empty line, a frame of 47
// asterisks around the tool's name and version and two information lines,
// and an empty line; every line ends with CR LF.
std::string cl_fSealBanner();

// The whole tool behind main(): reads the options ("i:o:t:v:"), takes the
// fixed constant from its setting (programFolder is where a key file may
// lie), seals, and writes the banner and the result message into report.
// Returns the exit code: 0, -1 for missing arguments or an unusable key
// setting, or cl_fSealFile's code.
int cl_fSealMain(int argc, char *const argv[], const std::string &programFolder, std::string &report);

} // namespace lumera
