#include "messages/messagesresources.h"

#include <QtGlobal>

// The resource registration function is declared at global scope by the
// macro, so it is called from outside the project namespace.
static void registerMessageResources()
{
    Q_INIT_RESOURCE(messages);
}

namespace lumera {

void cl_fInitMessageResources()
{
    static const bool done = [] {
        registerMessageResources();
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace lumera
