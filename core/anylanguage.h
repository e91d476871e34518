#pragma once

#include <QString>

namespace lumera {

// A choice the program shows in the user's language and a project keeps in
// the words of the language it was saved in (a page's record type, a
// library value, a module setting): whether a kept text names one of the
// program's Turkish texts, in whatever language it was saved.
class _cl_anyLanguage
{
public:
    // True when `text` is `turkish` itself, its translation in the language
    // now shown, or its translation in any catalogue of the program (those
    // in the data folder and those shipped beside the program).
    static bool cl_fIs(const QString &text, const char *context, const char *turkish);
};

} // namespace lumera
