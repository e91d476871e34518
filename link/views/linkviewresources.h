#pragma once

namespace lumera {

// Registers the pictures of the device cards and the status panel
// (linkviews.qrc): a static library's resources are not registered by
// themselves. Every card and panel calls it; safe to call again.
void cl_fInitLinkViewResources();

} // namespace lumera
