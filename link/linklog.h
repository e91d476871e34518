#pragma once

#include <QLoggingCategory>

namespace lumera {

// Debug output of the controller link, off below warnings unless switched
// on (QT_LOGGING_RULES="lumera.link.debug=true"). Passwords, lines that
// carry one and broker payloads never go here.
Q_DECLARE_LOGGING_CATEGORY(cl_vLinkLog)

} // namespace lumera
