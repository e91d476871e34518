#pragma once

#include <QHash>
#include <QList>
#include <QSet>

namespace lumera {

class _cl_connector;
class _cl_layer;
class _cl_object;

// One rung of a ladder page as the build generates it: every object joined
// to the others through wires, whatever rows they are drawn on (the left
// rail joins nothing). A hold contact drawn on the row below a start contact
// and wired into the rung belongs to the start contact's rung.
struct _cl_rung
{
    // The objects fed by the rail, from the top down.
    QList<_cl_object *> cl_vStarts;
    // The wires that more than one object of the rung feeds (where rows
    // join again), in an order in which every such wire comes after the
    // wires that lead into it: the power on a joining wire is known once
    // all the objects feeding it have been generated.
    QList<int> cl_vJoins;
    // Objects whose output leads back into the rung's own path: their
    // output is not followed, and the objects it leads back to are named.
    QSet<const _cl_object *> cl_vLoopSources;
    QList<const _cl_object *> cl_vLoopTargets;
};

// The rungs of a page, read from its objects and wires without changing
// them.
class _cl_rungShape
{
public:
    explicit _cl_rungShape(const _cl_layer *page);

    // The rungs in the order of their topmost start; of two objects fed by
    // the rail at one height only the one made later starts a rung.
    const QList<_cl_rung> &cl_fRungs() const { return cl_vRungs; }

    // The objects a wire feeds, in the order the walk takes them: from the
    // top down; of objects at one height the one listed later on the wire
    // first.
    static QList<_cl_object *> cl_fFedObjects(const _cl_layer *page, const _cl_connector *wire);

    // The wire an object's output feeds where the walk follows it: none for
    // an object without one, or whose output lies on the rail (what the rail
    // feeds has its power already).
    static const _cl_connector *cl_fFollowedOutput(const _cl_layer *page, const _cl_object *object);

private:
    void cl_fOrder(_cl_rung &rung);
    void cl_fVisit(_cl_rung &rung, _cl_object *object, QList<_cl_object *> &finished);

    const _cl_layer *cl_vPage;
    QList<_cl_rung> cl_vRungs;
    QSet<const _cl_object *> cl_vVisited;
    QSet<const _cl_object *> cl_vOnPath;
};

} // namespace lumera
