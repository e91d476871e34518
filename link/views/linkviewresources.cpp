#include "link/views/linkviewresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void registerLinkViewResources()
{
    Q_INIT_RESOURCE(linkviews);
}

namespace lumera {

void cl_fInitLinkViewResources()
{
    static bool registered = false;
    if (!registered) {
        registerLinkViewResources();
        registered = true;
    }
}

} // namespace lumera
