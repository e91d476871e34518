#pragma once

namespace lumera {

// Registers the composer's pictures (the resources of this static library);
// safe to call any number of times.
void cl_fInitMessageResources();

} // namespace lumera
