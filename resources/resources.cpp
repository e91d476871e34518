#include "resources/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void registerLumeraResources()
{
    Q_INIT_RESOURCE(lumera);
}

namespace lumera {

void cl_fInitResources()
{
    static bool registered = false;
    if (!registered) {
        registerLumeraResources();
        registered = true;
    }
}

} // namespace lumera
