#pragma once

#include <QHash>
#include <QList>
#include <QSet>

namespace lumera {

class _cl_connector;
class _cl_layer;
class _cl_object;

// A part of a rung that the build generates at the rung's own level, once
// everything leading into it has been generated: a wire where rows join
// again (the power on it is the OR of the paths into it), or a box that
// passes its output on (evaluated once every path into it is decided; what
// follows it is fed by its output, whatever its input does).
struct _cl_rungStep
{
    int cl_vJoin = -1;             // the joining wire's number, or -1
    _cl_object *cl_vBox = nullptr; // the box, or null
};

// One rung of a ladder page as the build generates it: every object joined
// to the others through wires, whatever rows they are drawn on (the left
// rail joins nothing). A hold contact drawn on the row below a start contact
// and wired into the rung belongs to the start contact's rung.
struct _cl_rung
{
    // The objects fed by the rail, from the top down.
    QList<_cl_object *> cl_vStarts;
    // The wires that more than one object of the rung feeds (where rows
    // join again) and the boxes that pass their output on, in an order in
    // which every step comes after the steps that lead into it: the power
    // on a joining wire, and a box's input, are known once all the objects
    // feeding them have been generated.
    QList<_cl_rungStep> cl_vSteps;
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

    // Whether what follows an object is fed by the object's output bit (a
    // timer, a counter...) rather than by the power that reaches it.
    static bool cl_fPassesOutput(const _cl_object *object);

private:
    void cl_fOrder(_cl_rung &rung);
    void cl_fVisit(_cl_rung &rung, _cl_object *object, QList<_cl_object *> &finished);

    const _cl_layer *cl_vPage;
    QList<_cl_rung> cl_vRungs;
    QSet<const _cl_object *> cl_vVisited;
    QSet<const _cl_object *> cl_vOnPath;
};

} // namespace lumera
