#pragma once

namespace lumera {

// Registers the designer's forms and handle pictures (the resources of this
// static library); safe to call any number of times.
void cl_fInitHmiResources();

} // namespace lumera
