#pragma once

#include "platform/terminationsignals.h"

#include <QObject>

class QSessionManager;

#include <functional>

namespace lumera {

class MainWindow;

// How the program ends without a question, for the main window it ends: a
// termination signal (a logout, a shutdown, a closed terminal, Ctrl+C)
// writes the recovery copies of the projects with unsaved changes, keeps
// what the start page's panel left open holds (a language or theme chosen in
// the settings, a device added to the list), and ends the program with
// 128 + the signal's number; the end of the desktop session does both too,
// and the program goes on, for the session may still be called off. A copy
// that cannot be written anywhere leaves work in no file: the session's end
// is then called off (asking first where the session lets the program ask:
// save elsewhere, or let the work go), and the reason is told at the warning
// level and in the window. What is typed on device cards and not yet sent is
// in no copy: where the session lets the program ask, the user lets it go or
// keeps the session; where it does not, the session goes on and what goes is
// named at the warning level and in amber in the window; a termination
// signal names it at the warning level. Qt's own session fallback, which
// would close the windows and so ask about the projects, is switched off by
// main() before the application exists.
class _cl_programEnd : public QObject
{
    Q_OBJECT

public:
    // `exit`: ends the program with the code given (QCoreApplication::exit).
    _cl_programEnd(MainWindow *window, std::function<void(int code)> exit, QObject *parent = nullptr);

    // Takes the termination signals and the session's request; false when
    // the signals cannot be taken (they then end the program at once).
    bool cl_fInstall();

private:
    void cl_fSessionEnds(QSessionManager &manager);

    MainWindow *cl_oWindow;
    std::function<void(int)> cl_vExit;
    TerminationSignals cl_oSignals;
};

} // namespace lumera
