/*
 * Carries a run from the command line to the exit code and gathers all output in one string
 * instead of printing it. The steps are ordered so that cheap checks come first: options, required
 * arguments, key setting, then the sealing itself. Any failure returns at once with the banner and
 * a single error line in the report.
 */
#include "tools/blobseal/sealmain.h"

#include "tools/blobseal/optionscanner.h"
#include "tools/blobseal/sealconstant.h"
#include "tools/blobseal/sealfile.h"

#include <cstdio>

namespace lumera {

const char *const cl_cBlobsealVersion = "1.00.04";

namespace {

constexpr int cl_cBannerWidth = 47;

// An odd remainder goes to the right: the 16 characters of "blobseal 1.00.04" leave 29 blanks, 14
// before and 15 after. The text must not exceed 45 characters, since a negative count would turn
// into a huge size.
std::string framedLine(const std::string &text)
{
    const int inner = cl_cBannerWidth - 2;
    const int left = (inner - int(text.size())) / 2;
    const int right = inner - int(text.size()) - left;
    return "*" + std::string(std::size_t(left), ' ') + text + std::string(std::size_t(right), ' ') + "*\r\n";
}

std::string errorText(int code)
{
    switch (code) {
    case -2:
        return "Input file doesn't exist!";
    case -3:
        return "Output file create error!";
    case -4:
        return "Input file read error!";
    case -5:
        return "Output file write error!";
    case -6:
        return "Input file seek error!";
    case -7:
        return "Output file seek error!";
    // Reached with -1, the code for missing arguments, which cl_fSealFile does not return.
    default:
        return "Missing arguments!";
    }
}

std::string lengthLine(const char *label, quint32 length, const std::string &name)
{
    char number[16];
    // Pads to six digits, so 2120 appears as 002120; longer numbers are printed in full.
    std::snprintf(number, sizeof number, "%06d", int(length));
    return std::string(label) + " file length:" + number + ", name:" + name + "\r\n";
}

} // namespace

std::string cl_fSealBanner()
{
    const std::string stars(cl_cBannerWidth, '*');
    std::string banner = "\r\n" + stars + "\r\n";
    banner += framedLine(std::string("blobseal ") + cl_cBlobsealVersion);
    banner += framedLine("Seals controller images for USB updates");
    banner += framedLine("LumeraDesk engineering suite");
    banner += stars + "\r\n\r\n";
    return banner;
}

int cl_fSealMain(int argc, char *const argv[], const std::string &programFolder, std::string &report)
{
    report = cl_fSealBanner();

    const char *input = nullptr;
    const char *output = nullptr;
    bool typeGiven = false;
    _cl_sealRequest request;
    _cl_getoptState state;
    // Scanning stops at the first argument that is not an option, and whatever follows is ignored.
    // When a letter is repeated, the last one counts.
    for (int letter; (letter = cl_fGetopt(argc, argv, "i:o:t:v:", state)) != -1;) {
        switch (letter) {
        case 'i':
            input = state.cl_vValue;
            break;
        case 'o':
            output = state.cl_vValue;
            break;
        case 't':
            // Type 0 is a valid choice, so a separate flag records whether a readable type was
            // given.
            typeGiven = cl_fParseHex(state.cl_vValue, request.cl_vType);
            break;
        case 'v':
            // Versions are hexadecimal: "-v 10" means 16 and names a program image "_V0010.usr".
            cl_fParseHex(state.cl_vValue, request.cl_vVersion); // unreadable counts as 0
            break;
        default:
            break; // unknown letters and letters without a value are passed over
        }
    }
    if (input == nullptr || output == nullptr || !typeGiven) {
        report += "ERROR: " + errorText(-1) + "\r\n";
        return -1;
    }
    // Loading the key before any file is opened means that a bad setting leaves no output behind.
    if (!_cl_sealConstant::cl_fLoad(programFolder, request.cl_vConstant)) {
        report += "ERROR: Key setting invalid!\r\n";
        return -1;
    }

    request.cl_vInputPath = input;
    request.cl_vOutputBase = output;
    _cl_sealResult result;
    const int code = cl_fSealFile(request, result);
    if (code != 0) {
        report += "ERROR: " + errorText(code) + "\r\n";
        return code;
    }
    report += "SUCCESS: Process completed.\r\n\r\n";
    // This is the payload length with padding, so a 2050-byte image is reported as 002056 and its
    // output as 002120.
    report += lengthLine("Input ", result.cl_vPayloadLength, request.cl_vInputPath);
    report += lengthLine("Output", result.cl_vOutputLength, result.cl_vOutputName);
    return 0;
}

} // namespace lumera
