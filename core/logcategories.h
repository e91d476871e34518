#pragma once

#include <QLoggingCategory>

namespace lumera {

// The program's debug output, one category per subsystem. Below warnings
// every category is off unless the user switches it on, e.g.
//   QT_LOGGING_RULES="lumera.*.debug=true"      everything
//   QT_LOGGING_RULES="lumera.build.debug=true"  the build only
// Warnings always come through. The controller link has its own category,
// "lumera.link" (link/linklog.h).
Q_DECLARE_LOGGING_CATEGORY(cl_vAppLog)      // "lumera.app": main window, project tabs
Q_DECLARE_LOGGING_CATEGORY(cl_vBuildLog)    // "lumera.build": code generation, tools, packages
Q_DECLARE_LOGGING_CATEGORY(cl_vCoreLog)     // "lumera.core": environment, operands, command library
Q_DECLARE_LOGGING_CATEGORY(cl_vEditorLog)   // "lumera.editor": the editor window
Q_DECLARE_LOGGING_CATEGORY(cl_vHardwareLog) // "lumera.hardware": configuration and drawings
Q_DECLARE_LOGGING_CATEGORY(cl_vMessagesLog) // "lumera.messages": notification messages
Q_DECLARE_LOGGING_CATEGORY(cl_vPidLog)      // "lumera.pid": PID tuning pages
Q_DECLARE_LOGGING_CATEGORY(cl_vSceneLog)    // "lumera.scene": ladder pages
Q_DECLARE_LOGGING_CATEGORY(cl_vWebLog)      // "lumera.web": web exports and the value server

} // namespace lumera
