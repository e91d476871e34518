#pragma once

#include <QLoggingCategory>

namespace lumera {

// Debug output of the controller link, off below warnings unless switched
// on (QT_LOGGING_RULES="lumera.link.debug=true"). Passwords, lines that
// carry one and broker payloads never go here.
Q_DECLARE_LOGGING_CATEGORY(cl_vLinkLog)

// Input of a controller or of the network that is dropped for its size or
// form (over-long console lines, discovery answers): a flood of it must not
// flood the terminal, so its debug lines are off unless switched on
// ("lumera.link.input.debug=true").
Q_DECLARE_LOGGING_CATEGORY(cl_vLinkInputLog)

} // namespace lumera
