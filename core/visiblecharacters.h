#pragma once

#include <QString>

namespace lumera {

// Whether a name the user gives shows anything. A name of spaces, of control
// or format characters, of marks that have nothing to sit on, or of the
// characters fonts draw as nothing (the Hangul fillers, the blank Braille
// pattern, the variation selectors) is listed as a blank row that cannot be
// told from another; such a name is refused where it is typed.
class _cl_visibleCharacters
{
public:
    // Whether the text holds at least one character that is drawn.
    static bool cl_fAnyVisible(const QString &text);
    // Whether this one character (a whole code point) is drawn as nothing.
    static bool cl_fIsBlank(uint codePoint);
};

} // namespace lumera
