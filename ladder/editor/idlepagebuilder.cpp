/*
 * A repeating zero timer calls cl_fStep, which advances the first pending page by one batch and
 * keeps no page pointer between steps.
 */
#include "ladder/editor/idlepagebuilder.h"

#include "ladder/scene/layer.h"

namespace lumera {

_cl_idlePageBuilder::_cl_idlePageBuilder(std::function<QList<_cl_layer *>()> pages, QObject *parent)
    : QObject(parent), cl_vPages(std::move(pages))
{
    // A zero timer fires whenever the event loop has nothing else to do.
    cl_vTimer.setInterval(0);
    connect(&cl_vTimer, &QTimer::timeout, this, &_cl_idlePageBuilder::cl_fStep);
}

void _cl_idlePageBuilder::cl_fStart()
{
    cl_vTimer.start();
}

void _cl_idlePageBuilder::cl_fStop()
{
    cl_vTimer.stop();
}

void _cl_idlePageBuilder::cl_fStep()
{
    const QList<_cl_layer *> pages = cl_vPages();
    for (_cl_layer *page : pages) {
        if (page && page->cl_fIsPending()) {
            // A count of 0 or -5 becomes 1, so a step never asks for an empty batch.
            page->cl_fBuildStep(qMax(1, cl_vRecordsPerStep));
            return;
        }
    }
    // Reached only when no page is pending; pages pending later need another cl_fStart.
    cl_vTimer.stop();
}

} // namespace lumera
