/*
 * Defines the logging categories that the header declares. QtWarningMsg is the lowest level each
 * one lets through by default, so debug and info messages stay silent until a logging rule enables
 * them.
 */
#include "core/logcategories.h"

namespace lumera {

Q_LOGGING_CATEGORY(cl_vAppLog, "lumera.app", QtWarningMsg)
Q_LOGGING_CATEGORY(cl_vBuildLog, "lumera.build", QtWarningMsg)
Q_LOGGING_CATEGORY(cl_vCoreLog, "lumera.core", QtWarningMsg)
Q_LOGGING_CATEGORY(cl_vEditorLog, "lumera.editor", QtWarningMsg)
Q_LOGGING_CATEGORY(cl_vHardwareLog, "lumera.hardware", QtWarningMsg)
Q_LOGGING_CATEGORY(cl_vMessagesLog, "lumera.messages", QtWarningMsg)
Q_LOGGING_CATEGORY(cl_vPidLog, "lumera.pid", QtWarningMsg)
Q_LOGGING_CATEGORY(cl_vSceneLog, "lumera.scene", QtWarningMsg)
Q_LOGGING_CATEGORY(cl_vWebLog, "lumera.web", QtWarningMsg)

} // namespace lumera
