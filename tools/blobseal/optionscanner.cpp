/*
 * Walks a command line one option letter at a time and reads hexadecimal text into 32-bit numbers.
 * The scanner keeps nothing between calls itself: the caller passes the same state each time until
 * -1 comes back, and a value must be taken from the state before the next call clears it. The
 * number reader is independent of the scan and reports failure through its return value.
 */
#include "tools/blobseal/optionscanner.h"

#include "tools/blobseal/chartests.h"

#include <cstring>

namespace lumera {

namespace {

void nextArgument(_cl_getoptState &state)
{
    ++state.cl_vIndex;
    state.cl_vCharPos = 0;
}

} // namespace

int cl_fGetopt(int argc, char *const argv[], const char *optionString, _cl_getoptState &state)
{
    state.cl_vValue = nullptr;
    if (state.cl_vCharPos == 0) {
        if (state.cl_vIndex >= argc)
            return -1;
        const char *argument = argv[state.cl_vIndex];
        if (argument == nullptr || argument[0] != '-' || argument[1] == '\0')
            return -1;
        if (std::strcmp(argument, "--") == 0) {
            nextArgument(state);
            return -1;
        }
        state.cl_vCharPos = 1;
    }

    const char *argument = argv[state.cl_vIndex];
    const char letter = argument[state.cl_vCharPos++];
    const bool groupEnds = argument[state.cl_vCharPos] == '\0';
    // The colon marks value-taking letters in optionString, so it cannot be a letter itself. The
    // letter is not a terminating zero here, which strchr would find at the string's end.
    const char *entry = letter == ':' ? nullptr : std::strchr(optionString, letter);

    if (entry == nullptr || entry[1] != ':') {
        if (groupEnds)
            nextArgument(state);
        return entry == nullptr ? '?' : letter;
    }

    // The rest of the group is the value; otherwise the next argument is,
    // whatever it looks like.
    if (!groupEnds) {
        state.cl_vValue = argument + state.cl_vCharPos;
    } else if (state.cl_vIndex + 1 < argc) {
        state.cl_vValue = argv[state.cl_vIndex + 1];
        // For "-i file" this steps onto "file", and the call below steps past it.
        ++state.cl_vIndex;
    } else {
        nextArgument(state);
        return '?';
    }
    nextArgument(state);
    return letter;
}

bool cl_fParseHex(const char *text, quint32 &value)
{
    value = 0;
    if (text == nullptr)
        return false;
    const char *p = text;
    while (cl_fIsBlank(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // The prefix counts only when a digit follows; "0xg" therefore reads as 0 from its first
    // character.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && cl_fHexDigitValue(p[2]) >= 0)
        p += 2;

    quint64 accumulated = 0;
    bool anyDigit = false;
    bool overflow = false;
    for (int digit = cl_fHexDigitValue(*p); digit >= 0; digit = cl_fHexDigitValue(*++p)) {
        anyDigit = true;
        accumulated = accumulated * 16 + quint64(digit);
        // Clamping each time keeps the next multiplication by 16 far inside 64 bits, however long
        // the text is.
        if (accumulated > 0xFFFFFFFFull) {
            overflow = true;
            accumulated = 0xFFFFFFFFull;
        }
    }
    if (!anyDigit)
        return false;
    // Overflow wins over the sign, while "-1" wraps around to 0xFFFFFFFF.
    if (overflow)
        value = 0xFFFFFFFFu;
    else
        value = negative ? quint32(0u - quint32(accumulated)) : quint32(accumulated);
    return true;
}

} // namespace lumera
