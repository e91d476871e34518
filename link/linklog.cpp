#include "link/linklog.h"

namespace lumera {

Q_LOGGING_CATEGORY(cl_vLinkLog, "lumera.link", QtWarningMsg)

} // namespace lumera
