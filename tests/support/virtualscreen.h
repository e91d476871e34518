#pragma once

#include "tests/support/testenvironment.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace lumera::test {

// An X server of its own (Xvfb, no window manager, never reset while it
// runs) for a program the test drives as a user does: clicks and keys go
// through the X server (xdotool), as they come from a keyboard and a mouse,
// with nothing between the server and the program that hands the keyboard
// from window to window.
class VirtualScreen
{
public:
    ~VirtualScreen();

    // Whether the server and the tool that drives it are installed.
    static bool available();

    // Starts the server on a display number nobody uses (it says which, once
    // it takes connections); false when it does not come up.
    bool start();

    QString display() const { return cl_vDisplay; }

    // xdotool on this screen; its output, or a null text when it failed.
    QString xdotool(const QStringList &arguments) const;
    // xdotool on this screen while the program goes on taking its events,
    // as a user types into a program that answers every key as it comes;
    // false when it failed.
    bool xdotoolWhileRunning(const QStringList &arguments) const;

    // The shown windows of a process, once it shows at least `count`.
    QStringList windowsOf(qint64 pid, int count) const;

private:
    QProcess cl_oServer;
    QString cl_vDisplay;
};

// The screen a test process runs on when its main() is
// LUMERA_TEST_MAIN_ON_SCREEN; null before, or when none could be started.
VirtualScreen *sharedScreen();

// Starts the process's own screen and points the process at it (the xcb
// platform), before a Q*Application exists; false (the process stays
// offscreen) where Xvfb or xdotool is missing or the server does not come up.
bool startSharedScreen();

} // namespace lumera::test

// main() of a widget test that runs on an X server of its own, driven through
// it; where none can be started the test runs offscreen (its functions skip).
#define LUMERA_TEST_MAIN_ON_SCREEN(TestClass)                                                                \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        lumera::test::startSharedScreen();                                                                   \
        lumera::test::prepareProcess();                                                                      \
        QApplication app(argc, argv);                                                                        \
        lumera::test::TestEnvironment environment;                                                           \
        TestClass tc;                                                                                        \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
