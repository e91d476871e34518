// blobseal: seals a controller program, firmware or bootloader image for the
// controllers' USB update (see sealmain.h for the command line).

#include "tools/blobseal/sealmain.h"

#include <cstdio>
#include <filesystem>

namespace {

// The folder of the running program, where a key file may lie.
std::string programFolder(const char *argv0)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return self.parent_path().string();
    return std::filesystem::path(argv0 != nullptr ? argv0 : "").parent_path().string();
}

} // namespace

int main(int argc, char *argv[])
{
    std::string report;
    const int code = lumera::cl_fSealMain(argc, argv, programFolder(argc > 0 ? argv[0] : nullptr), report);
    std::fwrite(report.data(), 1, report.size(), stdout);
    return code;
}
