/*
 * Writes nothing and returns false, whatever program name or mode is passed.
 */
#include "platform/browseremulation.h"

namespace lumera {

bool BrowserEmulation::cl_fEnsureDocumentMode(const QString &executableName, int documentMode)
{
    Q_UNUSED(executableName)
    Q_UNUSED(documentMode)
    return false;
}

} // namespace lumera
