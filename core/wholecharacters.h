#pragma once

#include <QString>

namespace lumera {

// Where a text may be cut so that every character the user sees stays whole.
// A length in Qt counts UTF-16 units: a character outside the basic plane
// (an emoji) takes two, a letter with a combining mark or a flag more, and a
// cut by units can leave half of one, which shows as a box or a "?" and goes
// on into the saved file and the generated program. Every cut of a user's or
// an outside text to a length goes through here; what was left out is
// counted in characters as the user sees them.
class _cl_wholeCharacters
{
public:
    // The longest start of the text that takes at most `units` UTF-16 units
    // and ends between two characters.
    static QString cl_fLeft(const QString &text, int units);
    // The same, with "…" at its end when something was left out; the "…"
    // counts in the units.
    static QString cl_fElided(const QString &text, int units);
    // How many characters the user sees in the text.
    static int cl_fCount(const QString &text);
    // Where the text may be cut at or before `units`: the end of the last
    // whole character within them.
    static int cl_fCutAt(const QString &text, int units);
    // The first `characters` characters the user sees, whole.
    static QString cl_fFirstCharacters(const QString &text, int characters);
    // The text as at most `characters` characters the user sees: whole, or
    // its first ones with "…" as the last, which says that more was there.
    static QString cl_fElidedToCharacters(const QString &text, int characters);
};

} // namespace lumera
