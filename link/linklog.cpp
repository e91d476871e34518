/*
 * Defines the link's two logging categories, silent below warnings by default.
 */
#include "link/linklog.h"

namespace lumera {

Q_LOGGING_CATEGORY(cl_vLinkLog, "lumera.link", QtWarningMsg)
Q_LOGGING_CATEGORY(cl_vLinkInputLog, "lumera.link.input", QtWarningMsg)

} // namespace lumera
