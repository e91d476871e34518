/*
 * Indexes each entry by raw pointer before the owning vector takes it.
 */
#include "core/commandlibrary.h"

namespace lumera {

void _cl_commandLibrary::cl_fInsert(std::unique_ptr<_cl_commandDef> entry)
{
    cl_vKomutMap.insert(entry->cl_vKomutIndex, entry.get());
    cl_vEntries.push_back(std::move(entry));
}

} // namespace lumera
