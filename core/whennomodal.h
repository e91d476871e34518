#pragma once

#include <functional>

class QObject;

namespace lumera {

// Work that comes on its own (a hand-over from a second start, a question a
// discovery answer raises) and would open windows of its own: it waits while
// a modal dialog is open, a chooser the user is in or a question being
// answered, and runs once none is. A box shown over a chooser would take its
// keys, and a project opened under it would change what the chooser was
// opened for.
class _cl_whenNoModal
{
public:
    // Runs `work` now when no modal dialog is open, else as soon after as
    // none is; never once `context` is gone.
    static void cl_fRun(QObject *context, const std::function<void()> &work);
    // How often a waiting piece of work looks again.
    static constexpr int cl_cLookAgainMs = 250;
};

} // namespace lumera
