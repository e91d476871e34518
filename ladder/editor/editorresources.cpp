#include "ladder/editor/editorresources.h"

#include <QtGlobal>

// The resource registration function is declared at global scope by the
// macro, so it is called from outside the project namespace.
static void registerEditorResources()
{
    Q_INIT_RESOURCE(editoricons);
}

namespace lumera {

void cl_fInitEditorResources()
{
    static const bool done = [] {
        registerEditorResources();
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace lumera
