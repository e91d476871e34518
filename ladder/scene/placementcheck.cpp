/*
 * Decides whether the items of a page stand in allowed places and reroutes its connectors, working
 * only on items whose answer may have changed. The public calls share one path: cl_fScan turns
 * reported numbers into dirty marks, cl_fCheckObjects settles the objects' marks and
 * cl_fRouteMarked those of the connectors. The scan has to run first, as both later steps read the
 * entries it records. The cl_fTake methods rewrite an entry together with its side data (taken
 * count, collided set, height reach), which keeps these in step. Marks that one call leaves
 * unsettled wait for the next.
 */
#include "ladder/scene/placementcheck.h"

#include "core/commanddef.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"

#include <algorithm>
#include <climits>

namespace lumera {

namespace {

// An object's shape reaches this far beyond its picture; the place check of
// an object looks at the shapes over its picture.
constexpr double kShapeMargin = 5;
// Beyond every place a page's items can stand.
constexpr double kEveryColumn = 1e12;

} // namespace

_cl_placementCheck::_cl_placementCheck(_cl_layer *layer) : cl_vLayer(layer)
{
    // The header knows the layer only by a forward declaration and so repeats the size. It must
    // also stay below 0xffff, which the seen tables use for "no entry" in their 16-bit index.
    static_assert(_cl_layer_tableSize == _cl_layer::cl_cTableSize, "one size for the tables");
}

bool _cl_placementCheck::cl_fCheck()
{
    // Set before the steps below because they only ever clear the flag; objects remembered as
    // taken clear it again even if none is asked anew.
    cl_vLayer->cl_vPlacementOk = true;
    cl_fScan(true);
    cl_fCheckObjects();
    cl_fRouteMarked(true);
    return cl_vLayer->cl_vPlacementOk;
}

void _cl_placementCheck::cl_fCheckObjectPlaces()
{
    // The placement flag is not raised here, only cleared when a place is taken, so a caller
    // wanting a fresh verdict sets it beforehand.
    cl_fScan(true);
    cl_fCheckObjects();
}

bool _cl_placementCheck::cl_fRoute(bool check)
{
    // Find highlights are left alone, and objects the scan marks stay queued until a later object
    // check. Only marked connectors route; the others keep their remembered route.
    cl_fScan(false);
    return cl_fRouteMarked(check);
}

bool _cl_placementCheck::cl_fPageChanged() const
{
    const _cl_layerHost *host = cl_vLayer->cl_fHost();
    // A layer without a host counts as link mode 0, here and in cl_fTakePage, so the two values
    // compare alike.
    const int linkMode = host ? host->cl_fLinkModu() : 0;
    // In link mode no place is free: nothing is worth remembering.
    return linkMode != 0 || linkMode != cl_vLinkMode || cl_vWidth != cl_vLayer->sceneRect().width() ||
           cl_vPageType != cl_vLayer->cl_vPageType || cl_vPageBag != cl_vLayer->cl_vPageProperties ||
           cl_vHost != host;
}

void _cl_placementCheck::cl_fTakePage()
{
    cl_vWidth = cl_vLayer->sceneRect().width();
    cl_vPageType = cl_vLayer->cl_vPageType;
    cl_vPageBag = cl_vLayer->cl_vPageProperties;
    cl_vHost = cl_vLayer->cl_fHost();
    cl_vLinkMode = cl_vLayer->cl_fHost() ? cl_vLayer->cl_fHost()->cl_fLinkModu() : 0;
}

void _cl_placementCheck::cl_fScan(bool clearHighlights)
{
    // Once this branch is taken nothing remembered counts, so pending reports are dropped too:
    // every item is read from the layer below.
    if (!cl_vKnown || cl_fPageChanged()) {
        // Everything is taken afresh and asked again.
        cl_fTakePage();
        cl_vObjects.cl_fClear();
        cl_vConnectors.cl_fClear();
        cl_vLabels.cl_fClear();
        cl_vObjectsToCheck.clear();
        cl_vObjectsChanged.clear();
        cl_vConnectorsChanged.cl_fClear();
        cl_vLabelsChanged.cl_fClear();
        cl_vShapeFollowsBag.clear();
        // Without clearing, the flag stays as it is, so marks already set are still removed by the
        // next check that clears them.
        if (clearHighlights)
            cl_vFindMarks = false;
        cl_vConnectorsToRoute.cl_fClear();
        cl_vCollided.cl_fClear();
        cl_vReach.cl_fClear();
        // Goes with the clearing of cl_vObjects above: with no old entries left, cl_fTakeObject
        // finds nothing to subtract, and the count restarts from zero.
        cl_vTakenObjects = 0;
        // Everything was cleared: numbers past the tables' extent have
        // nothing to take.
        const int extent = cl_vLayer->cl_fTableExtent();
        for (int i = 0; i < extent; ++i) {
            _cl_object *object = cl_vLayer->cl_fObject(i);
            if (object && clearHighlights)
                object->cl_vFindHighlight = false;
            cl_fTakeObject(i, object);
            cl_fTakeConnector(i, cl_vLayer->cl_fConnector(i));
            cl_fTakeLabel(i, cl_vLayer->cl_fLabel(i));
        }
        cl_vKnown = true;
        return;
    }
    cl_fScanObjects(clearHighlights);
    cl_fScanLabels();
    cl_fScanConnectors();
}

void _cl_placementCheck::cl_fScanObjects(bool clearHighlights)
{
    // The walk over the whole table is paid only when marks were reported, or before the first
    // clearing, as the flag starts out true.
    if (clearHighlights && cl_vFindMarks) {
        const int extent = cl_vLayer->cl_fTableExtent();
        for (int i = 0; i < extent; ++i)
            if (_cl_object *object = cl_vLayer->cl_fObject(i))
                object->cl_vFindHighlight = false;
        cl_vFindMarks = false;
    }
    // Objects with a property bag on a ladder page have a shape that follows
    // their bag and selection; they are asked again every time.
    std::vector<int> changed;
    // Swapping empties the member at once, so a report arriving during the loop is kept for the
    // next pass.
    changed.swap(cl_vObjectsChanged);
    if (!cl_vLayer->cl_fIsPageLayer())
        changed.insert(changed.end(), cl_vShapeFollowsBag.begin(), cl_vShapeFollowsBag.end());
    // Emptied before the loop because cl_fTakeObject enters each object with a bag again;
    // otherwise the old entries would pile up.
    cl_vShapeFollowsBag.clear();
    for (int i : changed) {
        _cl_object *object = cl_vLayer->cl_fObject(i);
        double top = 0, bottom = 0;
        bool wasThere = false;
        if (cl_vObjects.cl_fHas(i)) {
            const _cl_objectSeen &seen = cl_vObjects.cl_fAt(i);
            // Entries never hold a null object, so a removed object fails the first comparison and
            // is not dereferenced. A number reported twice, or an object moved and moved back,
            // matches here and costs nothing more, unless it has a bag.
            if (object == seen.cl_vObject && object->pos() == seen.cl_vPos &&
                object->cl_vCommandDef == seen.cl_vDef && (object->scene() != nullptr) == seen.cl_vInScene &&
                !object->cl_vProperties)
                continue;
            top = seen.cl_vTop;
            bottom = seen.cl_vBottom;
            wasThere = true;
        } else if (!object) {
            // Added and removed again between two passes: it was never recorded, so nothing
            // depends on it.
            continue;
        }
        // Whatever stands or stood here may have freed or taken the places
        // around, and the routes across its height.
        if (wasThere) {
            // The old heights are used before cl_fTakeObject overwrites them. An object seen from
            // 100 to 140 has the objects between 95 and 145 asked again, but only connectors whose
            // reach meets 100 to 140. The new heights get the same treatment below, so both the
            // place left and the place entered are covered.
            cl_fObjectsNeedCheck(top - kShapeMargin, bottom + kShapeMargin);
            cl_fConnectorsNeedRoute(top, bottom, -1);
        }
        cl_fTakeObject(i, object);
        if (object) {
            const _cl_objectSeen &taken = cl_vObjects.cl_fAt(i);
            cl_fObjectsNeedCheck(taken.cl_vTop - kShapeMargin, taken.cl_vBottom + kShapeMargin);
            cl_fConnectorsNeedRoute(taken.cl_vTop, taken.cl_vBottom, -1);
        }
    }
}

void _cl_placementCheck::cl_fScanLabels()
{
    for (int i = cl_vLabelsChanged.cl_fNext(0); i >= 0; i = cl_vLabelsChanged.cl_fNext(i + 1)) {
        const _cl_ladderetiket *label = cl_vLayer->cl_fLabel(i);
        if (!label && !cl_vLabels.cl_fHas(i))
            continue;
        // A label's width follows the view it was last painted in.
        const QRectF rect = label ? QRectF(label->pos(), label->boundingRect().size()) : QRectF();
        if (cl_vLabels.cl_fHas(i)) {
            const _cl_labelSeen &seen = cl_vLabels.cl_fAt(i);
            if (label == seen.cl_vLabel && rect == seen.cl_vRect)
                continue;
            // The old rectangle may have blocked objects that are free now; the new one, below,
            // may block others. Connectors are not marked for a label.
            cl_fObjectsNeedCheck(seen.cl_vRect.top() - kShapeMargin, seen.cl_vRect.bottom() + kShapeMargin);
        }
        if (label)
            cl_fObjectsNeedCheck(rect.top() - kShapeMargin, rect.bottom() + kShapeMargin);
        cl_fTakeLabel(i, label);
    }
    cl_vLabelsChanged.cl_fClear();
}

void _cl_placementCheck::cl_fScanConnectors()
{
    for (int i = cl_vConnectorsChanged.cl_fNext(0); i >= 0; i = cl_vConnectorsChanged.cl_fNext(i + 1)) {
        const _cl_connector *connector = cl_vLayer->cl_fConnector(i);
        if (!connector && !cl_vConnectors.cl_fHas(i))
            continue;
        double top = 0, bottom = 0;
        if (cl_vConnectors.cl_fHas(i)) {
            _cl_connectorSeen &seen = cl_vConnectors.cl_fAt(i);
            // As with objects, a removed connector is null while the entry is not, so the first
            // comparison ends the test before any dereference.
            if (connector == seen.cl_vConnector && connector->cl_vRail == seen.cl_vRail &&
                connector->cl_vLastCollided == seen.cl_vCollided &&
                connector->cl_vSources == seen.cl_vSources && connector->cl_vTargets == seen.cl_vTargets &&
                connector->cl_vSegments == seen.cl_vSegments) {
                // Routed again to the same route: keep sharing the new copy,
                // so the next pass compares the lists by identity alone.
                seen.cl_vSegments = connector->cl_vSegments;
                seen.cl_vSources = connector->cl_vSources;
                seen.cl_vTargets = connector->cl_vTargets;
                continue;
            }
            // The wires whose routing may meet this one's old route route
            // again, and so does this one.
            if (cl_fSegmentSpan(seen.cl_vSegments, &top, &bottom))
                cl_fConnectorsNeedRoute(top, bottom, i);
        }
        // This marks the connector itself if it still exists, or drops its entry, mark and reach
        // if it is gone; the calls around it therefore leave out its own number.
        cl_fTakeConnector(i, connector);
        if (connector && cl_fSegmentSpan(connector->cl_vSegments, &top, &bottom))
            cl_fConnectorsNeedRoute(top, bottom, i);
    }
    cl_vConnectorsChanged.cl_fClear();
}

void _cl_placementCheck::cl_fTakeObject(int number, const _cl_object *object)
{
    // cl_vTakenObjects equals the number of entries whose cl_vFree is false. The old entry is
    // subtracted here because cl_fPut resets it to free; the next object check adds it back if the
    // place is still taken.
    if (cl_vObjects.cl_fHas(number)) {
        if (!cl_vObjects.cl_fAt(number).cl_vFree)
            --cl_vTakenObjects;
        if (!object)
            cl_vObjects.cl_fRemove(number);
    }
    if (!object)
        return;
    _cl_objectSeen &seen = cl_vObjects.cl_fPut(number);
    seen.cl_vObject = object;
    seen.cl_vPos = object->pos();
    seen.cl_vDef = object->cl_vCommandDef;
    seen.cl_vInScene = object->scene() != nullptr;
    const QRectF picture = object->cl_fPictureRect();
    const QRectF bounds = object->sceneBoundingRect();
    const double in = object->cl_fInputPoint().y();
    const double out = object->cl_fOutputPoint().y();
    // Both picture edges go into the minimum and the maximum, so the range is ordered even for a
    // rectangle of negative height. The connection points are included because connectors may end
    // outside the picture.
    seen.cl_vTop = std::min({picture.top(), picture.bottom(), bounds.top(), in, out});
    seen.cl_vBottom = std::max({picture.top(), picture.bottom(), bounds.bottom(), in, out});
    seen.cl_vDirty = true;
    cl_vObjectsToCheck.push_back(number);
    if (object->cl_vProperties)
        cl_vShapeFollowsBag.push_back(number);
}

void _cl_placementCheck::cl_fTakeLabel(int number, const _cl_ladderetiket *label)
{
    if (!label) {
        cl_vLabels.cl_fRemove(number);
        return;
    }
    _cl_labelSeen &seen = cl_vLabels.cl_fPut(number);
    seen.cl_vLabel = label;
    seen.cl_vRect = QRectF(label->pos(), label->boundingRect().size());
}

void _cl_placementCheck::cl_fTakeConnector(int number, const _cl_connector *connector)
{
    // Taken out first and put back below only if the last routing collided, so the set follows
    // cl_vLastCollided.
    cl_vCollided.cl_fErase(number);
    if (!connector) {
        cl_vConnectors.cl_fRemove(number);
        cl_vConnectorsToRoute.cl_fErase(number);
        cl_vReach.cl_fRemove(number);
        return;
    }
    _cl_connectorSeen &seen = cl_vConnectors.cl_fPut(number);
    seen.cl_vConnector = connector;
    seen.cl_vSources = connector->cl_vSources;
    seen.cl_vTargets = connector->cl_vTargets;
    seen.cl_vRail = connector->cl_vRail;
    seen.cl_vSegments = connector->cl_vSegments;
    seen.cl_vCollided = connector->cl_vLastCollided;
    if (seen.cl_vCollided)
        cl_vCollided.cl_fInsert(number);
    // The heights its routing looks at: those of its ends and of its route.
    double top = 0, bottom = 0;
    // For a route spanning 110 to 260 with ends at 120 and 300, the reach becomes 110 to 300. With
    // neither route nor existing ends there is no reach, and changes elsewhere cannot mark the
    // connector.
    bool any = cl_fSegmentSpan(connector->cl_vSegments, &top, &bottom);
    const auto take = [&](double y) {
        top = any ? std::min(top, y) : y;
        bottom = any ? std::max(bottom, y) : y;
        any = true;
    };
    for (int source : connector->cl_vSources)
        if (const _cl_object *object = cl_vLayer->cl_fObject(source))
            take(object->cl_fOutputPoint().y());
    for (int target : connector->cl_vTargets)
        if (const _cl_object *object = cl_vLayer->cl_fObject(target))
            take(object->cl_fInputPoint().y());
    if (any)
        cl_vReach.cl_fSet(number, top, bottom);
    else
        cl_vReach.cl_fRemove(number);
    // Every taken connector is marked, even one just routed, which is why cl_fRouteMarked erases
    // the mark after its own call.
    cl_fMarkConnector(number);
}

void _cl_placementCheck::cl_fObjectsNeedCheck(double top, double bottom)
{
    // Across the whole page's width: a change reaches every object of the
    // rows it spans.
    cl_vLayer->cl_fVisitObjectsNear(-kEveryColumn, top, kEveryColumn, bottom, [this](int number) {
        if (!cl_vObjects.cl_fHas(number))
            return true; // taken, and so asked, when the pass reaches it
        _cl_objectSeen &seen = cl_vObjects.cl_fAt(number);
        // The flag keeps an object already queued from being queued again for each change near it.
        if (!seen.cl_vDirty) {
            seen.cl_vDirty = true;
            cl_vObjectsToCheck.push_back(number);
        }
        return true;
    });
}

void _cl_placementCheck::cl_fConnectorsNeedRoute(double top, double bottom, int except)
{
    // Marking leaves cl_vReach untouched, so the index does not change while it is visited. An
    // `except` of -1 matches no connector.
    cl_vReach.cl_fVisit(top, bottom, [this, except](int number) {
        if (number != except)
            cl_fMarkConnector(number);
        return true;
    });
}

void _cl_placementCheck::cl_fMarkConnector(int number)
{
    if (!cl_vConnectors.cl_fHas(number))
        return;
    cl_vConnectors.cl_fAt(number).cl_vDirty = true;
    cl_vConnectorsToRoute.cl_fInsert(number);
}

void _cl_placementCheck::cl_fCheckObjects()
{
    for (int number : cl_vObjectsToCheck) {
        if (!cl_vObjects.cl_fHas(number))
            continue;
        _cl_objectSeen &seen = cl_vObjects.cl_fAt(number);
        // A number can be queued more than once; the first turn clears the flag and later ones
        // stop here.
        if (!seen.cl_vDirty)
            continue;
        seen.cl_vDirty = false;
        _cl_object *object = cl_vLayer->cl_fObject(number);
        if (!object || object != seen.cl_vObject)
            continue;
        const bool free = object->cl_fIsPlaceFree(object->x(), object->y());
        if (free != seen.cl_vFree) {
            // The count moves only when the answer flips: with two objects taken and one freed it
            // drops to 1, and the page still fails below although the other was not asked again.
            cl_vTakenObjects += free ? -1 : 1;
            seen.cl_vFree = free;
        }
    }
    cl_vObjectsToCheck.clear();
    if (cl_vTakenObjects > 0)
        cl_vLayer->cl_vPlacementOk = false;
}

bool _cl_placementCheck::cl_fRouteMarked(bool check)
{
    // Merges two ascending sets, marked and collided connectors, and only moves forward. If
    // routing 12 marks 5 and 30, then 30 routes in this pass while 5 waits for the next call.
    int next = 0;
    for (;;) {
        const int marked = cl_vConnectorsToRoute.cl_fNext(next);
        const int collided = cl_vCollided.cl_fNext(next);
        const int routeNext = marked < 0 ? INT_MAX : marked;
        const int collidedNext = collided < 0 ? INT_MAX : collided;
        if (routeNext == INT_MAX && collidedNext == INT_MAX)
            return false;
        // A connector in both sets is not caught here, since the comparison is strict, and routes
        // again. With 7 collided and 12 marked, a check stops at 7 and leaves 12 marked; without
        // checking, 7 is passed over and 12 routes.
        if (collidedNext < routeNext) {
            // Nothing it depends on changed: routed again it would collide
            // again, along the same route.
            if (check) {
                cl_vLayer->cl_vPlacementOk = false;
                return true;
            }
            next = collidedNext + 1;
            continue;
        }
        const int number = routeNext;
        next = number + 1;
        cl_vConnectorsToRoute.cl_fErase(number);
        _cl_connector *connector = cl_vLayer->cl_fConnector(number);
        if (!connector || !cl_vConnectors.cl_fHas(number) ||
            connector != cl_vConnectors.cl_fAt(number).cl_vConnector) {
            // The entry is missing or belongs to another connector under this number, so it is
            // renewed first; for a null connector this removes all its traces.
            cl_fTakeConnector(number, connector);
            if (!connector)
                continue;
            cl_vConnectorsToRoute.cl_fErase(number);
        }
        const QVector<QLineF> before = connector->cl_vSegments;
        const bool hit = connector->cl_fCollides(check);
        // Routing may have changed the route, the reach and the collision result, so the entry is
        // read again before anything compares against it.
        cl_fTakeConnector(number, connector);
        cl_vConnectors.cl_fAt(number).cl_vDirty = false;
        cl_vConnectorsToRoute.cl_fErase(number);
        cl_vConnectorsChanged.cl_fErase(number); // its own report of the routing just taken
        // The report was just erased, so no later scan will notice this new route; connectors near
        // the old and the new heights have to be marked here.
        if (connector->cl_vSegments != before) {
            double top = 0, bottom = 0;
            if (cl_fSegmentSpan(before, &top, &bottom))
                cl_fConnectorsNeedRoute(top, bottom, number);
            if (cl_fSegmentSpan(connector->cl_vSegments, &top, &bottom))
                cl_fConnectorsNeedRoute(top, bottom, number);
        }
        if (hit)
            return true;
    }
}

bool _cl_placementCheck::cl_fSegmentSpan(const QVector<QLineF> &segments, double *top, double *bottom)
{
    // The outputs stay untouched for an empty route, so callers use them only when the answer is
    // true.
    if (segments.isEmpty())
        return false;
    *top = std::min(segments.first().y1(), segments.first().y2());
    *bottom = std::max(segments.first().y1(), segments.first().y2());
    for (const QLineF &segment : segments) {
        *top = std::min({*top, segment.y1(), segment.y2()});
        *bottom = std::max({*bottom, segment.y1(), segment.y2()});
    }
    return true;
}

} // namespace lumera
