// Undo commands that join objects to connectors and take them off again.
//
// A connector that a step created is re-created under the number the step
// stored, not under whatever number is lowest at the time: the two halves of
// a join (output side, input side) must meet on the same wire again on redo.
//
// The join that first puts an end on a wire counts as the step that made it:
// when its undo leaves that wire with no ends, the wire goes at once rather
// than at its next paint. It then leaves the scene's list of items from the
// end, right after the items placed with it, so no gap is left in the middle
// of that list for the scene to sort away at the next item added.
#include "ladder/scene/connector.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"
#include "ladder/scene/undocommands.h"

#include <cmath>

namespace lumera {

namespace {

// The connector stored under `number`, made anew (under that number, or the
// lowest free one when none is stored yet) when its slot is empty. Null when
// no number is left.
_cl_connector *connectorFor(_cl_layer *layer, int &number)
{
    if (_cl_connector *existing = layer->cl_fConnector(number))
        return existing;
    if (number == -1)
        number = layer->cl_fFreeConnectorNumber();
    return number == -1 ? nullptr : layer->cl_fCreateConnector(number);
}

// Whether a join is the first to put an end on this wire.
bool firstJoin(const _cl_connector *connector)
{
    return connector->cl_vFresh && connector->cl_vTargets.isEmpty() && connector->cl_vSources.isEmpty();
}

// Deletes the wire under `number` when it is left with no ends.
void dropWhenEmpty(_cl_layer *layer, int number)
{
    const _cl_connector *connector = layer->cl_fConnector(number);
    if (connector && connector->cl_vTargets.isEmpty() && connector->cl_vSources.isEmpty())
        delete layer->cl_fTakeConnector(number);
}

} // namespace

// KomutBagla --------------------------------------------------------------

KomutBagla::KomutBagla(_cl_layer *layer, int itemNo, bool inputSide, int connectorNo)
    : QUndoCommand(QStringLiteral("Komut bağlandı")), cl_vLayer(layer), cl_vItemNo(itemNo),
      cl_vInputSide(inputSide), cl_vConnectorNo(connectorNo)
{
    cl_fTellProjectChanged(layer);
}

void KomutBagla::redo()
{
    cl_vJoined = false;
    _cl_object *object = cl_vLayer->cl_fObject(cl_vItemNo);
    if (!object)
        return;
    const _cl_connector *existing = cl_vLayer->cl_fConnector(cl_vConnectorNo);
    const bool listed = existing && (cl_vInputSide ? existing->cl_vTargets.contains(cl_vItemNo)
                                                   : existing->cl_vSources.contains(cl_vItemNo));
    if (!listed && !cl_vLayer->cl_fJoinAllowed(cl_vConnectorNo, cl_vInputSide ? 1 : 0, cl_vInputSide ? 0 : 1))
        return;
    _cl_connector *connector = connectorFor(cl_vLayer, cl_vConnectorNo);
    if (!connector)
        return;
    cl_vMadeWire = firstJoin(connector);
    if (cl_vInputSide) {
        object->cl_vInputConnector = cl_vConnectorNo;
        connector->cl_fAddTarget(cl_vItemNo);
    } else {
        object->cl_vOutputConnector = cl_vConnectorNo;
        connector->cl_fAddSource(cl_vItemNo);
    }
    connector->cl_vFresh = false;
    connector->cl_fCollides(true);
    cl_vJoined = true;
}

void KomutBagla::undo()
{
    if (!cl_vJoined)
        return;
    _cl_object *object = cl_vLayer->cl_fObject(cl_vItemNo);
    _cl_connector *connector = cl_vLayer->cl_fConnector(cl_vConnectorNo);
    if (cl_vInputSide) {
        if (object)
            object->cl_vInputConnector = -1;
        if (connector)
            connector->cl_fRemoveTarget(cl_vItemNo);
    } else {
        if (object)
            object->cl_vOutputConnector = -1;
        if (connector)
            connector->cl_fRemoveSource(cl_vItemNo);
    }
    if (cl_vMadeWire)
        dropWhenEmpty(cl_vLayer, cl_vConnectorNo);
}

// KomutSolaBagla ----------------------------------------------------------

KomutSolaBagla::KomutSolaBagla(_cl_layer *layer, int itemNo)
    : QUndoCommand(QStringLiteral("Komut En sola bağlandı")), cl_vLayer(layer), cl_vItemNo(itemNo)
{
    cl_fTellProjectChanged(layer);
}

void KomutSolaBagla::redo()
{
    cl_vJoined = false;
    _cl_object *object = cl_vLayer->cl_fObject(cl_vItemNo);
    if (!object)
        return;
    _cl_connector *connector = connectorFor(cl_vLayer, cl_vConnectorNo);
    if (!connector)
        return;
    cl_vMadeWire = firstJoin(connector);
    object->cl_vInputConnector = cl_vConnectorNo;
    connector->cl_fAddTarget(cl_vItemNo);
    connector->cl_vRail = true;
    connector->cl_vFresh = false;
    connector->update();
    connector->cl_fCollides(true);
    cl_vJoined = true;
}

void KomutSolaBagla::undo()
{
    if (!cl_vJoined)
        return;
    if (_cl_object *object = cl_vLayer->cl_fObject(cl_vItemNo))
        object->cl_vInputConnector = -1;
    if (_cl_connector *connector = cl_vLayer->cl_fConnector(cl_vConnectorNo))
        connector->cl_fRemoveTarget(cl_vItemNo);
    if (cl_vMadeWire)
        dropWhenEmpty(cl_vLayer, cl_vConnectorNo);
}

// KomutBagSil -------------------------------------------------------------

KomutBagSil::KomutBagSil(_cl_layer *layer, int itemNo, bool inputSide, int connectorNo)
    : QUndoCommand(QStringLiteral("Komut bağı silindi")), cl_vLayer(layer), cl_vItemNo(itemNo),
      cl_vInputSide(inputSide), cl_vConnectorNo(connectorNo)
{
    cl_fTellProjectChanged(layer);
}

void KomutBagSil::redo()
{
    _cl_object *object = cl_vLayer->cl_fObject(cl_vItemNo);
    _cl_connector *connector = cl_vLayer->cl_fConnector(cl_vConnectorNo);
    if (!object || !connector)
        return;
    if (cl_vInputSide) {
        cl_vRail = connector->cl_vRail;
        connector->cl_fRemoveTarget(cl_vItemNo);
        object->cl_vInputConnector = -1;
        connector->cl_vRail = false;
    } else {
        connector->cl_fRemoveSource(cl_vItemNo);
        object->cl_vOutputConnector = -1;
    }
}

void KomutBagSil::undo()
{
    _cl_object *object = cl_vLayer->cl_fObject(cl_vItemNo);
    if (!object || !_cl_layer::cl_fIsValidNumber(cl_vConnectorNo))
        return;
    _cl_connector *connector = connectorFor(cl_vLayer, cl_vConnectorNo);
    if (!connector)
        return;
    if (cl_vInputSide) {
        object->cl_vInputConnector = cl_vConnectorNo;
        connector->cl_fAddTarget(cl_vItemNo);
        connector->cl_vRail = cl_vRail;
    } else {
        object->cl_vOutputConnector = cl_vConnectorNo;
        connector->cl_fAddSource(cl_vItemNo);
    }
    connector->cl_vFresh = false;
}

// InsertKontakCommand -----------------------------------------------------

InsertKontakCommand::InsertKontakCommand(_cl_layer *layer, int connectorNo, int itemNo, bool sourceSide)
    : QUndoCommand(QStringLiteral("Kontak araya eklendi")), cl_vLayer(layer), cl_vConnectorNo(connectorNo),
      cl_vItemNo(itemNo), cl_vSourceSide(sourceSide)
{
    cl_fTellProjectChanged(layer);
    const _cl_connector *connector = layer->cl_fConnector(connectorNo);
    const _cl_object *inserted = layer->cl_fObject(itemNo);
    if (!connector)
        return;
    cl_vTargets = connector->cl_vTargets;
    cl_vSources = connector->cl_vSources;
    if (!inserted)
        return;
    const double y = inserted->cl_fInputPoint().y();
    double nearest = 999999;
    for (int candidate : sourceSide ? cl_vSources : cl_vTargets) {
        const _cl_object *object = layer->cl_fObject(candidate);
        if (!object)
            continue;
        const double distance = std::fabs(object->cl_fInputPoint().y() - y);
        if (distance < nearest) {
            nearest = distance;
            cl_vNearest = candidate;
        }
    }
}

InsertKontakCommand::~InsertKontakCommand()
{
    if (cl_vKeptConnector && !cl_vKeptConnector->scene())
        delete cl_vKeptConnector;
}

void InsertKontakCommand::redo()
{
    _cl_connector *wire = cl_vLayer->cl_fConnector(cl_vConnectorNo);
    _cl_object *inserted = cl_vLayer->cl_fObject(cl_vItemNo);
    if (!wire || !inserted)
        return;
    const QList<int> &side = cl_vSourceSide ? cl_vSources : cl_vTargets;
    const bool replaces = cl_vNearest != -1 && side.contains(cl_vNearest);
    if (!replaces &&
        !cl_vLayer->cl_fJoinAllowed(cl_vConnectorNo, cl_vSourceSide ? 0 : 1, cl_vSourceSide ? 1 : 0))
        return;

    _cl_connector *added = nullptr;
    if (cl_vFirstRedo) {
        cl_vNewConnectorNo = cl_vLayer->cl_fFreeConnectorNumber();
        if (cl_vNewConnectorNo == -1)
            return; // no number left: the page stays as it was
        added = cl_vLayer->cl_fCreateConnector(cl_vNewConnectorNo);
        cl_vFirstRedo = false;
    } else if (cl_vKeptConnector && cl_vLayer->cl_fPutBackConnector(cl_vKeptConnector)) {
        added = cl_vKeptConnector;
        cl_vKeptConnector = nullptr;
    } else {
        added = connectorFor(cl_vLayer, cl_vNewConnectorNo);
    }
    if (!added)
        return;

    _cl_object *nearest = cl_vLayer->cl_fObject(cl_vNearest);
    const QList<int> nearestOnly = nearest ? QList<int>{cl_vNearest} : QList<int>{};
    QList<int> rest = side;
    rest.removeAll(cl_vNearest);
    rest.append(cl_vItemNo);
    if (cl_vSourceSide) {
        added->cl_vSources = nearestOnly;
        if (nearest)
            nearest->cl_vOutputConnector = cl_vNewConnectorNo;
        added->cl_vTargets = {cl_vItemNo};
        wire->cl_vSources = rest;
        inserted->cl_vInputConnector = cl_vNewConnectorNo;
        inserted->cl_vOutputConnector = cl_vConnectorNo;
    } else {
        added->cl_vSources = {cl_vItemNo};
        added->cl_vTargets = nearestOnly;
        if (nearest)
            nearest->cl_vInputConnector = cl_vNewConnectorNo;
        wire->cl_vTargets = rest;
        inserted->cl_vInputConnector = cl_vConnectorNo;
        inserted->cl_vOutputConnector = cl_vNewConnectorNo;
    }
    added->cl_vFresh = false;
    wire->cl_fCollides(false);
    added->cl_fCollides(false);
}

void InsertKontakCommand::undo()
{
    _cl_connector *wire = cl_vLayer->cl_fConnector(cl_vConnectorNo);
    if (!wire)
        return;
    if (_cl_object *inserted = cl_vLayer->cl_fObject(cl_vItemNo)) {
        inserted->cl_vInputConnector = -1;
        inserted->cl_vOutputConnector = -1;
    }
    wire->cl_vTargets = cl_vTargets;
    for (int target : qAsConst(cl_vTargets)) {
        if (_cl_object *object = cl_vLayer->cl_fObject(target))
            object->cl_vInputConnector = cl_vConnectorNo;
    }
    wire->cl_vSources = cl_vSources;
    for (int source : qAsConst(cl_vSources)) {
        if (_cl_object *object = cl_vLayer->cl_fObject(source))
            object->cl_vOutputConnector = cl_vConnectorNo;
    }
    if (_cl_connector *added = cl_vLayer->cl_fTakeConnector(cl_vNewConnectorNo)) {
        delete cl_vKeptConnector;
        cl_vKeptConnector = added;
    }
    wire->cl_fCollides(false);
}

} // namespace lumera
