#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace lumera::test {

// How a bounded child ended: the text its body returned when it ran to its
// end, or the signal that killed it (an allocation refused under the limit
// ends in std::bad_alloc and an abort).
struct BoundedChildResult
{
    static constexpr int cl_cOutOfMemoryExit = 3; // an allocation failed under the bound
    static constexpr int cl_cExceptionExit = 4;   // another exception left the body

    bool cl_vFinished = false; // the body returned and the child exited normally
    int cl_vExitCode = -1;     // the child's exit code when it exited
    int cl_vSignal = 0;        // the signal that ended the child, 0 when none
    QByteArray cl_vOutput;     // what the body returned

    // A line for a failure message.
    QString cl_fHowItEnded() const;
};

// Runs a reader of outside input in a forked child whose address space may
// grow by at most `headroomMiB` beyond what it holds at the fork, so a reader
// that would allocate without bound fails there quickly instead of taking the
// machine's memory, and whose processor time is bounded by `cpuSeconds`, so
// a reader that loops for ever is stopped too. The body's result travels back through a pipe; the test
// then compares it by value. The child never returns into the test framework.
// Under AddressSanitizer the shadow memory already exceeds any sensible limit,
// so there the child runs without one (its allocator still refuses absurd
// sizes).
BoundedChildResult cl_fRunBounded(const std::function<QByteArray()> &body, int headroomMiB = 512,
                                  int cpuSeconds = 120);

// The same child, started without waiting for it: the test waits for
// cl_fEnded() with QTRY_VERIFY_WITH_TIMEOUT, so a reader that hangs without
// using the processor (an open or a read that waits on a pipe for ever)
// fails the test instead of holding it. A child still running when this
// object goes is killed.
class BoundedChild
{
public:
    explicit BoundedChild(const std::function<QByteArray()> &body, int headroomMiB = 512,
                          int cpuSeconds = 120);
    ~BoundedChild();
    BoundedChild(const BoundedChild &) = delete;
    BoundedChild &operator=(const BoundedChild &) = delete;

    // Takes what the child wrote so far; true once it has ended.
    bool cl_fEnded();
    // Waits for the child's end, however long it takes.
    void cl_fWait();
    // How it ended; meaningful once cl_fEnded() said so.
    const BoundedChildResult &cl_fResult() const { return cl_vResult; }

private:
    void cl_fDrain();

    int cl_vPid = -1;
    int cl_vPipe = -1;
    bool cl_vEnded = false;
    BoundedChildResult cl_vResult;
};

} // namespace lumera::test
