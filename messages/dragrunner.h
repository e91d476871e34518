#pragma once

#include <Qt>

#include <functional>

class QDrag;
class QObject;

namespace lumera {

// Runs the drags of the message composer (items, row handles, palette). A
// real drag keeps the pointer until it is released, which nothing can do in a
// test; tests put a runner of their own here that looks at the drag's data
// and hands it to the drop handlers themselves.
class _cl_dragRunner
{
public:
    using Runner = std::function<Qt::DropAction(QDrag *drag, Qt::DropAction action)>;

    static Qt::DropAction cl_fRun(QDrag *drag, Qt::DropAction action);
    // An empty runner restores the real drag.
    static void cl_fSetRunner(Runner runner);
    // Deletes an object later, but not before a running drag has ended. A
    // drop is handled inside the drag's own event loop, which would otherwise
    // delete what was dropped on the recycle bin (the item or the row whose
    // handle started the drag) while the press that started the drag is
    // still being handled.
    static void cl_fDeleteLater(QObject *object);

private:
    static Runner &cl_fRunner();
};

} // namespace lumera
