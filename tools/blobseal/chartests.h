#pragma once

namespace lumera {

// Character classes shared by the option parser and the key-setting reader.

// Value of one hexadecimal digit, -1 for any other character.
inline int cl_fHexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// White space as the C library counts it.
inline bool cl_fIsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace lumera
