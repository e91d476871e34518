#pragma once

namespace lumera {

// Registers the editor's pictures (toolbar, tool windows, palette, find list,
// project tree, check boxes), a resource of this static library; safe to call
// any number of times.
void cl_fInitEditorResources();

} // namespace lumera
