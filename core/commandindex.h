#pragma once

namespace lumera {

// Command-library indices the program gives a meaning of its own; the
// library (PLCData/clib_genel.xml, docs/commands.md) holds these entries under
// these indices.

// Sub-program call: slot 0 chooses the sub-program.
constexpr int cl_cCallCommand = 35;
// Sub-program call with parameters: slot 0 the sub-program, slot 1 its
// parameters.
constexpr int cl_cCallWithParametersCommand = 185;
// Show a panel screen: slot 0 chooses the screen.
constexpr int cl_cScreenCommand = 148;
// Run a PID block: slot 0 chooses the block.
constexpr int cl_cPidCommand = 113;
// Send a notification message: slot 0 chooses the message page.
constexpr int cl_cMessageCommand = 159;
// The variable and the value entry of a panel screen.
constexpr int cl_cPanelVariableCommand = 141;
constexpr int cl_cPanelValueEntryCommand = 142;
// The property templates of a panel screen's and a web page's settings.
constexpr int cl_cPanelScreenTemplate = 157;
constexpr int cl_cWebPageTemplate = 158;

} // namespace lumera
