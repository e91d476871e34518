#include "hmi/hmiresources.h"

#include <QtGlobal>

// The resource registration function is declared at global scope by the
// macro, so it is called from outside the project namespace.
static void registerHmiResources()
{
    Q_INIT_RESOURCE(hmi);
}

namespace lumera {

void cl_fInitHmiResources()
{
    static const bool done = [] {
        registerHmiResources();
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace lumera
