/*
 * Supplies the fixed constant from the first source that applies: environment, key file, built-in
 * default. Both text sources go through cl_fParse, so they obey the same format. A source that is
 * present but invalid ends the search with false instead of passing on to the next one.
 */
#include "tools/blobseal/sealconstant.h"

#include "tools/blobseal/chartests.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace lumera {

const char *const _cl_sealConstant::cl_cEnvironmentName = "LUMERA_BLOBSEAL_KEY";
const char *const _cl_sealConstant::cl_cFileName = "blobseal.key";

namespace {

// The shipped value; controllers built with the default update code hold it.
constexpr unsigned char cl_cDefaultBytes[16] = {0x31, 0x24, 0x83, 0x26, 0x8E, 0xA3, 0x5A, 0x5A,
                                                0x71, 0xD9, 0x7C, 0x1A, 0x25, 0x51, 0x4B, 0xF1};

} // namespace

SealKey _cl_sealConstant::cl_fDefault()
{
    return cl_fKeyFromBytes(cl_cDefaultBytes);
}

bool _cl_sealConstant::cl_fParse(const std::string &text, SealKey &key)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && cl_fIsBlank(text[begin]))
        ++begin;
    while (end > begin && cl_fIsBlank(text[end - 1]))
        --end;
    // The exact length also keeps every index in the loop below inside the text.
    if (end - begin != 32)
        return false;
    unsigned char bytes[16];
    for (int i = 0; i < 16; ++i) {
        const int high = cl_fHexDigitValue(text[begin + 2 * i]);
        const int low = cl_fHexDigitValue(text[begin + 2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes[i] = static_cast<unsigned char>(high * 16 + low);
    }
    // The key is assigned only after all digits have passed, so a bad digit leaves the caller's
    // key as it was. Text starting with 01020304 gives 0x04030201 as the first word.
    key = cl_fKeyFromBytes(bytes);
    return true;
}

bool _cl_sealConstant::cl_fLoad(const std::string &programFolder, SealKey &key)
{
    const char *fromEnvironment = std::getenv(cl_cEnvironmentName);
    // An empty variable counts as not set, and the key file is looked for.
    if (fromEnvironment != nullptr && fromEnvironment[0] != '\0')
        return cl_fParse(fromEnvironment, key);

    const std::filesystem::path path =
        std::filesystem::path(programFolder.empty() ? std::string(".") : programFolder) / cl_cFileName;
    std::error_code error;
    // A missing file sets no error here; an error means that its presence could not be determined,
    // which must not select the default.
    const bool present = std::filesystem::exists(path, error);
    if (error)
        return false;
    if (!present) {
        key = cl_fDefault();
        return true;
    }
    // A key file that exists but cannot be read is an error, never a silent
    // fall-back to another key.
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
        return false;
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return false;
    return cl_fParse(text, key);
}

} // namespace lumera
