#pragma once

#include <QLoggingCategory>

namespace lumera {

// Debug output of the controller link. Passwords, lines that carry one and
// broker payloads never go here.
Q_DECLARE_LOGGING_CATEGORY(cl_vLinkLog)

} // namespace lumera
