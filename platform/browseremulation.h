#pragma once

#include <QString>

namespace lumera {

// The document mode of the embedded web browser that showed the start page,
// which the desktop keeps per program name. Nothing on this platform keeps or
// reads such a value (the start page has a viewer of its own), so there is
// nothing to set: the call only reports that no value was written. It stays a
// layer of its own so start-up reads the same on every platform.
class BrowserEmulation
{
public:
    static constexpr int cl_cVersion11 = 11001;

    // Makes the browser embedded in the program `executableName` use
    // `documentMode`. Returns whether a value was written (never, here).
    static bool cl_fEnsureDocumentMode(const QString &executableName, int documentMode = cl_cVersion11);
};

} // namespace lumera
