#pragma once

#include <QString>
#include <QStringList>

namespace lumera {

// A choice the program shows in the user's language and keeps by its key,
// the program's Turkish text of it (a module setting, a PID parameter, a data
// page's record type): the words a choice is shown in, and the key a kept text
// names, in whatever language a project was saved (earlier versions kept a
// choice in the words shown when it was saved).
class _cl_anyLanguage
{
public:
    // True when `text` is `turkish` itself, its translation in the language
    // now shown, or its translation in any catalogue of the program (those
    // in the data folder and those shipped beside the program).
    static bool cl_fIs(const QString &text, const char *context, const char *turkish);
    // The one of `keys` that `text` names in any language (as cl_fIs tells);
    // empty when it names none.
    static QString cl_fKey(const QString &text, const char *context, const QStringList &keys);
    // A key in the words of the language now shown.
    static QString cl_fShown(const QString &key, const char *context);
};

} // namespace lumera
