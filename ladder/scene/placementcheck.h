#pragma once

#include "ladder/scene/bandindex.h"
#include "ladder/scene/numberset.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <vector>

namespace lumera {

class _cl_commandDef;
class _cl_connector;
class _cl_ladderetiket;
class _cl_layer;
class _cl_object;

// The size of a page's item tables (the layer's cl_cTableSize).
constexpr int _cl_layer_tableSize = 40000;

// The placement check of a page without visiting the whole page. The check
// asks every object whether its place is free and routes every connector in
// number order until the first collision; on a page of thousands of rungs that
// is far too slow for each step of editing. This class remembers what the last
// check saw of every object, connector and rung label and the verdict each
// gave. The next check first finds what changed: the items the page reports
// (every add, move and removal of an object goes through the page; a wire
// reports every write of its ends, its rail flag and its route, a rung label
// its moves and its size), each compared with what was seen. It then asks
// again only the items whose answer can
// depend on what changed: the objects near a changed object or label, and the
// connectors whose route spans the height of a changed object or wire. Everything else would answer as
// before, so the verdict, the routes and the order in which connectors are routed are those of the whole
// check. A change of the page itself (its width, its kind, the link mode) makes the next check a whole one.
class _cl_placementCheck
{
public:
    explicit _cl_placementCheck(_cl_layer *layer);

    // Every object checks its place, then the connectors route with
    // collision checking until the first collision; the layer's placement
    // flag holds the verdict, which is returned.
    bool cl_fCheck();
    // The objects' part of the check alone.
    void cl_fCheckObjectPlaces();
    // Every connector routes again; with check set routing stops at the first
    // collision, which clears the placement flag and makes the answer true.
    bool cl_fRoute(bool check);
    // The next check looks at the whole page.
    void cl_fForget() { cl_vKnown = false; }
    // The page tells of every object it adds, moves, changes or removes (the
    // same reports that keep its height index), so objects are not compared
    // one by one; and of find marks set on its objects, which the next check
    // clears.
    void cl_fObjectChanged(int number) { cl_vObjectsChanged.push_back(number); }
    void cl_fFindMarksSet() { cl_vFindMarks = true; }
    // The page tells of every wire and rung label that changed, appeared or
    // went; only these are compared with what was seen.
    void cl_fConnectorChanged(int number) { cl_vConnectorsChanged.cl_fInsert(number); }
    void cl_fLabelChanged(int number) { cl_vLabelsChanged.cl_fInsert(number); }

private:
    struct _cl_objectSeen
    {
        const _cl_object *cl_vObject = nullptr;
        QPointF cl_vPos;
        const _cl_commandDef *cl_vDef = nullptr;
        bool cl_vInScene = false;
        double cl_vTop = 0; // heights the object and its connection points reach
        double cl_vBottom = 0;
        bool cl_vFree = true;
        bool cl_vDirty = true;
    };
    struct _cl_connectorSeen
    {
        const _cl_connector *cl_vConnector = nullptr;
        QList<int> cl_vSources;
        QList<int> cl_vTargets;
        bool cl_vRail = false;
        QVector<QLineF> cl_vSegments;
        bool cl_vCollided = false;
        bool cl_vDirty = true;
    };
    struct _cl_labelSeen
    {
        const _cl_ladderetiket *cl_vLabel = nullptr;
        QRectF cl_vRect;
    };

    bool cl_fPageChanged() const;
    void cl_fTakePage();
    // Compares every item with what was seen and marks what depends on the
    // changes; with a whole check due, takes everything afresh instead.
    void cl_fScan(bool clearHighlights);
    void cl_fScanObjects(bool clearHighlights);
    void cl_fScanConnectors();
    void cl_fScanLabels();
    void cl_fTakeObject(int number, const _cl_object *object);
    void cl_fTakeConnector(int number, const _cl_connector *connector);
    void cl_fTakeLabel(int number, const _cl_ladderetiket *label);
    void cl_fObjectsNeedCheck(double top, double bottom);
    void cl_fConnectorsNeedRoute(double top, double bottom, int except);
    void cl_fMarkConnector(int number);
    void cl_fCheckObjects();
    bool cl_fRouteMarked(bool check);
    static bool cl_fSegmentSpan(const QVector<QLineF> &segments, double *top, double *bottom);

    _cl_layer *cl_vLayer;
    bool cl_vKnown = false;
    // The page as last seen.
    double cl_vWidth = 0;
    int cl_vPageType = -1;
    const void *cl_vPageBag = nullptr;
    const void *cl_vHost = nullptr;
    int cl_vLinkMode = 0;

    // What was seen, by number: a small index over the table's numbers into
    // a dense list, so a page holds memory for its own items only and the
    // pass over the tables stays in few cache lines.
    template <typename T> class _cl_seenTable
    {
    public:
        bool cl_fHas(int number) const { return !cl_vAt.empty() && cl_vAt[number] != cl_cNone; }
        T &cl_fAt(int number) { return cl_vEntries[cl_vAt[number]]; }
        T &cl_fPut(int number)
        {
            if (cl_vAt.empty())
                cl_vAt.assign(_cl_layer_tableSize, cl_cNone);
            if (cl_vAt[number] == cl_cNone) {
                if (cl_vFree.empty()) {
                    cl_vAt[number] = quint16(cl_vEntries.size());
                    cl_vEntries.emplace_back();
                } else {
                    cl_vAt[number] = cl_vFree.back();
                    cl_vFree.pop_back();
                }
            }
            T &entry = cl_vEntries[cl_vAt[number]];
            entry = T();
            return entry;
        }
        void cl_fRemove(int number)
        {
            if (!cl_fHas(number))
                return;
            cl_vEntries[cl_vAt[number]] = T();
            cl_vFree.push_back(cl_vAt[number]);
            cl_vAt[number] = cl_cNone;
        }
        void cl_fClear()
        {
            cl_vAt.clear();
            cl_vEntries.clear();
            cl_vFree.clear();
        }

    private:
        static constexpr quint16 cl_cNone = 0xffff;
        std::vector<quint16> cl_vAt;
        std::vector<T> cl_vEntries;
        std::vector<quint16> cl_vFree;
    };
    _cl_seenTable<_cl_objectSeen> cl_vObjects;
    _cl_seenTable<_cl_connectorSeen> cl_vConnectors;
    _cl_seenTable<_cl_labelSeen> cl_vLabels;
    std::vector<int> cl_vObjectsToCheck;
    std::vector<int> cl_vObjectsChanged;  // reported by the page since the last pass
    std::vector<int> cl_vShapeFollowsBag; // objects whose shape can change in place
    bool cl_vFindMarks = true;
    _cl_numberSet cl_vConnectorsChanged{_cl_layer_tableSize}; // reported since the last pass
    _cl_numberSet cl_vLabelsChanged{_cl_layer_tableSize};
    _cl_numberSet cl_vConnectorsToRoute{_cl_layer_tableSize};
    _cl_numberSet cl_vCollided{_cl_layer_tableSize}; // connectors whose last route collided
    int cl_vTakenObjects = 0;                        // objects whose answer is not free
    _cl_bandIndex cl_vReach;                         // connectors by the heights their routing looks at
};

} // namespace lumera
