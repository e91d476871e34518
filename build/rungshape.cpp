// The rungs of a ladder page for the build. Objects are grouped into rungs by
// the wires between them: two starts at the rail whose paths meet anywhere
// (a hold contact wired into the start contact's row, two rows into one
// coil) are one rung, so that the rung's start and end statements stand
// before and after all of its paths. Within a rung, the order of the wires
// where rows join again and of the boxes that pass their output on comes
// from one depth-first walk from the starts, in the walk order of the
// pre-build pass.
#include "build/rungshape.h"

#include "core/commanddef.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

#include <QMap>

#include <algorithm>

namespace lumera {

QList<_cl_object *> _cl_rungShape::cl_fFedObjects(const _cl_layer *page, const _cl_connector *wire)
{
    struct Fed
    {
        _cl_object *object;
        int listed;
    };
    QList<Fed> fed;
    for (int i = 0; i < wire->cl_vTargets.size(); ++i)
        if (_cl_object *object = page->cl_fObject(wire->cl_vTargets.at(i)))
            fed.append({object, i});
    std::stable_sort(fed.begin(), fed.end(), [](const Fed &a, const Fed &b) {
        if (a.object->pos().y() != b.object->pos().y())
            return a.object->pos().y() < b.object->pos().y();
        return a.listed > b.listed;
    });
    QList<_cl_object *> objects;
    for (const Fed &f : qAsConst(fed))
        objects.append(f.object);
    return objects;
}

const _cl_connector *_cl_rungShape::cl_fFollowedOutput(const _cl_layer *page, const _cl_object *object)
{
    if (object->cl_vOutputConnector == -1)
        return nullptr;
    const _cl_connector *wire = page->cl_fConnector(object->cl_vOutputConnector);
    return wire && !wire->cl_vRail ? wire : nullptr;
}

bool _cl_rungShape::cl_fPassesOutput(const _cl_object *object)
{
    const _cl_commandDef *def = object->cl_vCommandDef;
    return def && def->cl_vPassesOutput && !def->cl_vCode.isEmpty();
}

_cl_rungShape::_cl_rungShape(const _cl_layer *page) : cl_vPage(page)
{
    // Rung starts by height; of two at one height the later item stays.
    QMap<double, _cl_object *> starts;
    for (int i = 0; i < _cl_layer::cl_cTableSize; ++i) {
        _cl_object *object = page->cl_fObject(i);
        if (!object || object->cl_vInputConnector == -1)
            continue;
        const _cl_connector *wire = page->cl_fConnector(object->cl_vInputConnector);
        if (wire && wire->cl_vRail)
            starts.insert(object->pos().y(), object);
    }

    // Every object reached from a start joined with the objects its output
    // feeds: the sets left are the rungs.
    QHash<const _cl_object *, const _cl_object *> parent;
    const auto root = [&parent](const _cl_object *object) {
        const _cl_object *top = object;
        while (parent.value(top, top) != top)
            top = parent.value(top);
        while (parent.value(object, object) != top) {
            const _cl_object *next = parent.value(object);
            parent.insert(object, top);
            object = next;
        }
        return top;
    };
    QList<_cl_object *> open = starts.values();
    QSet<const _cl_object *> reached(open.cbegin(), open.cend());
    while (!open.isEmpty()) {
        _cl_object *object = open.takeLast();
        const _cl_connector *wire = cl_fFollowedOutput(page, object);
        if (!wire)
            continue;
        for (_cl_object *next : cl_fFedObjects(page, wire)) {
            const _cl_object *a = root(object), *b = root(next);
            if (a != b)
                parent.insert(b, a);
            if (!reached.contains(next)) {
                reached.insert(next);
                open.append(next);
            }
        }
    }

    QHash<const _cl_object *, int> rungOf;
    for (_cl_object *start : qAsConst(starts)) {
        const _cl_object *top = root(start);
        if (!rungOf.contains(top)) {
            rungOf.insert(top, cl_vRungs.size());
            cl_vRungs.append(_cl_rung());
        }
        cl_vRungs[rungOf.value(top)].cl_vStarts.append(start);
    }
    for (_cl_rung &rung : cl_vRungs)
        cl_fOrder(rung);
}

void _cl_rungShape::cl_fVisit(_cl_rung &rung, _cl_object *object, QList<_cl_object *> &finished)
{
    cl_vVisited.insert(object);
    cl_vOnPath.insert(object);
    if (const _cl_connector *wire = cl_fFollowedOutput(cl_vPage, object)) {
        const QList<_cl_object *> fed = cl_fFedObjects(cl_vPage, wire);
        bool loops = false;
        for (const _cl_object *next : fed) {
            if (cl_vOnPath.contains(next)) {
                loops = true;
                rung.cl_vLoopTargets.append(next);
            }
        }
        if (loops) {
            rung.cl_vLoopSources.insert(object);
        } else {
            for (_cl_object *next : fed)
                if (!cl_vVisited.contains(next))
                    cl_fVisit(rung, next, finished);
        }
    }
    cl_vOnPath.remove(object);
    finished.append(object);
}

void _cl_rungShape::cl_fOrder(_cl_rung &rung)
{
    QList<_cl_object *> finished;
    for (_cl_object *start : qAsConst(rung.cl_vStarts))
        if (!cl_vVisited.contains(start))
            cl_fVisit(rung, start, finished);

    // The reverse of the order in which the walk finished the objects puts
    // every object after all the objects that feed it.
    QHash<const _cl_object *, int> place;
    for (int i = 0; i < finished.size(); ++i)
        place.insert(finished.at(i), finished.size() - 1 - i);

    QHash<int, int> feeding; // wire number -> objects of the rung that feed it
    for (const _cl_object *object : qAsConst(finished)) {
        if (rung.cl_vLoopSources.contains(object))
            continue;
        if (const _cl_connector *wire = cl_fFollowedOutput(cl_vPage, object))
            feeding[wire->cl_vNumber] += 1;
    }
    // A joining wire takes the place of the first object it feeds, a box its
    // own; of a join into a box and the box, the join comes first.
    struct Placed
    {
        int place;
        int kind; // 0 a join, 1 a box
        _cl_rungStep step;
    };
    QList<Placed> steps;
    for (auto it = feeding.cbegin(); it != feeding.cend(); ++it) {
        if (it.value() < 2)
            continue;
        int first = -1;
        for (const _cl_object *fed : cl_fFedObjects(cl_vPage, cl_vPage->cl_fConnector(it.key())))
            if (place.contains(fed) && (first == -1 || place.value(fed) < first))
                first = place.value(fed);
        if (first != -1)
            steps.append({first, 0, {it.key(), nullptr}});
    }
    for (_cl_object *object : qAsConst(finished))
        if (cl_fPassesOutput(object))
            steps.append({place.value(object), 1, {-1, object}});
    std::sort(steps.begin(), steps.end(), [](const Placed &a, const Placed &b) {
        return a.place != b.place ? a.place < b.place : a.kind < b.kind;
    });
    for (const Placed &placed : qAsConst(steps))
        rung.cl_vSteps.append(placed.step);
}

} // namespace lumera
