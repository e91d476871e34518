#pragma once

#include <QObject>

class QSocketNotifier;

namespace lumera {

// The requests to end the program that come as signals: SIGTERM (what a
// logout, a shutdown or `kill` sends), SIGHUP (the terminal or session it
// ran in went away) and SIGINT (Ctrl+C in that terminal). Their handler does
// nothing but write the signal's number into a pipe of its own, the only
// thing it may safely do; the pipe's notifier then announces it in the event
// loop, where the program can save what it must (the main window writes
// recovery copies) and end.
//
// One object serves the process; a second install does nothing. Without an
// object the signals keep their default action, which ends the program at
// once.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // Installs the handlers; false (and the defaults kept) when the pipe
    // cannot be made or another object has them.
    bool cl_fInstall();

signals:
    // In the event loop, once per signal received.
    void cl_sReceived(int signal);

private:
    void cl_fRead();

    QSocketNotifier *cl_oNotifier = nullptr;
    bool cl_vInstalled = false;
};

} // namespace lumera
