#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

namespace lumera {

class _cl_layer;

// Builds the pages of an open project that are still kept as their records,
// a few records at a time while the program is idle, so that the first look
// at another page finds it made. Each step makes a few hundred items; the
// event loop runs between steps, so a key or click is handled at once. Pages
// are taken in the project's order; one that something built meanwhile (it
// was shown, or asked for its items) is passed over. Stops when none is left.
class _cl_idlePageBuilder : public QObject
{
    Q_OBJECT
public:
    // `pages`: the project's pages as they are at each step.
    explicit _cl_idlePageBuilder(std::function<QList<_cl_layer *>()> pages, QObject *parent = nullptr);

    void cl_fStart();
    void cl_fStop();
    bool cl_fIsRunning() const { return cl_vTimer.isActive(); }

    // Records (objects, wires, labels) made into items in one step.
    int cl_vRecordsPerStep = 400;

private:
    void cl_fStep();

    std::function<QList<_cl_layer *>()> cl_vPages;
    QTimer cl_vTimer;
};

} // namespace lumera
