/*
 * Carries a signal from its handler into the event loop: the handler writes the number as one byte
 * into a socket pair, and a notifier on the other end wakes cl_fRead, which emits it. The pair and
 * its taken flag are shared by the process, so one installed object holds them until its
 * destructor gives them back.
 */
#include "platform/terminationsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumera {

namespace {

constexpr int cl_cEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's two ends: the handler writes, the notifier reads.
int cl_vEndPipe[2] = {-1, -1};
bool cl_vEndPipeTaken = false;

void onEndSignal(int sig)
{
    // write() may change errno, which the interrupted code may still be about to read.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(sig);
    // A full pipe drops the byte: a request to end already waits there.
    [[maybe_unused]] const ssize_t written = write(cl_vEndPipe[0], &number, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent) {}

TerminationSignals::~TerminationSignals()
{
    if (!cl_vInstalled)
        return;
    // The default actions come back before the ends are closed, so that no handler writes to a
    // closed descriptor.
    for (int sig : cl_cEndSignals)
        std::signal(sig, SIG_DFL);
    delete cl_oNotifier;
    ::close(cl_vEndPipe[0]);
    ::close(cl_vEndPipe[1]);
    cl_vEndPipe[0] = cl_vEndPipe[1] = -1;
    cl_vEndPipeTaken = false;
}

bool TerminationSignals::cl_fInstall()
{
    if (cl_vInstalled || cl_vEndPipeTaken)
        return cl_vInstalled;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, cl_vEndPipe) != 0)
        return false;
    // The handler must never wait on a full pipe.
    ::fcntl(cl_vEndPipe[0], F_SETFL, ::fcntl(cl_vEndPipe[0], F_GETFL) | O_NONBLOCK);
    cl_vEndPipeTaken = true;
    cl_vInstalled = true;
    cl_oNotifier = new QSocketNotifier(cl_vEndPipe[1], QSocketNotifier::Read, this);
    connect(cl_oNotifier, &QSocketNotifier::activated, this, &TerminationSignals::cl_fRead);
    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    // System calls that can be resumed go on after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int sig : cl_cEndSignals)
        sigaction(sig, &action, nullptr);
    return true;
}

void TerminationSignals::cl_fRead()
{
    unsigned char number = 0;
    if (::read(cl_vEndPipe[1], &number, 1) == 1)
        emit cl_sReceived(number);
}

} // namespace lumera
