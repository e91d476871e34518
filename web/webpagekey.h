#pragma once

#include <QString>

namespace lumera {

// The key that admits a project's exported web pages to the value server.
// The HTML export writes it into every local page's script, and the page
// names it in the address it opens the value server with; the server lets in
// no client without it, whatever the client's Origin (a page opened from
// disk and a sandboxed frame of any web site both send "null").
//
// A project has one key, made at its first HTML export and kept in a file
// beside the project file (the project file's name with ".webkey"), so pages
// exported earlier keep working after the editor restarts and after every
// later export, and they go along when the project's folder is copied or
// moved with its "html" folder. The key is never logged.
class WebPageKey
{
public:
    // The key file of a project file ("" for a project without a file).
    static QString cl_fFileOf(const QString &projectFile);

    // The project's key, or "" when it has none (or its file is damaged).
    static QString cl_fRead(const QString &projectFile);

    // The project's key, made and saved first when it has none; "" with the
    // reason in error when it cannot be saved.
    static QString cl_fEnsure(const QString &projectFile, QString *error = nullptr);

    // Whether the key a client gave is the expected one (never for an empty
    // expected key), compared in time that does not depend on where they differ.
    static bool cl_fMatches(const QString &expected, const QString &given);

    // Whether a text has the form of a key: 32 lower-case hexadecimal digits.
    static bool cl_fIsKey(const QString &text);
};

} // namespace lumera
