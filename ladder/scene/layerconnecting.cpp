// Joining command objects by wires and taking them off again, through the
// undo stack: a join makes, extends or merges connectors; a disconnection
// lets go of everything on a wire left without sources or targets; the rail
// join feeds an input from the left power rail; the automatic joins follow
// placing and moving. Web and panel pages have no wires.
#include "core/commanddef.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "ladder/scene/undocommands.h"

#include <QGraphicsLineItem>
#include <QUndoStack>

#include <cmath>

namespace lumera {

namespace {

const QString kJoined = QStringLiteral("Komutlar bağlandı");

bool isRail(const _cl_layer *layer, int number)
{
    const _cl_connector *connector = layer->cl_fConnector(number);
    return connector && connector->cl_vRail;
}

// The last command object, other than `self`, whose shape holds a point.
_cl_object *neighbourAt(const _cl_layer *layer, const QPointF &point, const _cl_object *self)
{
    _cl_object *found = nullptr;
    for (QGraphicsItem *item : layer->items(point, Qt::IntersectsItemShape, Qt::AscendingOrder)) {
        if (item->type() == _cl_object::Type)
            found = static_cast<_cl_object *>(item);
    }
    return found == self ? nullptr : found;
}

} // namespace

void _cl_layer::cl_fConnectCommands(int fromItem, int toItem)
{
    if (cl_fIsPageLayer() || fromItem == -1 || toItem == -1 || fromItem == toItem)
        return;
    const _cl_object *from = cl_fObject(fromItem);
    const _cl_object *to = cl_fObject(toItem);
    if (!from || !to)
        return;
    const int fed = to->cl_vInputConnector;
    const int feeding = from->cl_vOutputConnector;

    if (fed != -1) {
        // Parallel objects, an existing join and the rail are left alone.
        if (from->cl_vInputConnector == fed || feeding == fed || isRail(this, fed))
            return;
        if (feeding != -1) {
            cl_fMergeConnectors(fed, feeding);
            return;
        }
    }
    if (from->cl_vCommandDef->cl_vNoOutput)
        return;

    if (fed == -1 && feeding == -1) {
        const int number = cl_fFreeConnectorNumber();
        if (number == -1)
            return;
        cl_vConnectorCounter = number;
        cl_fCreateConnector(number);
        cl_fBeginMacro(kJoined);
        cl_vUndoStack->push(new KomutBagla(this, fromItem, false, number));
        cl_vUndoStack->push(new KomutBagla(this, toItem, true, number));
        cl_fEndMacro();
        if (_cl_connector *connector = cl_fConnector(number))
            connector->cl_vFresh = false;
    } else if (fed == -1) {
        cl_vUndoStack->push(new KomutBagla(this, toItem, true, feeding));
    } else {
        cl_vUndoStack->push(new KomutBagla(this, fromItem, false, fed));
    }
    cl_fCheckOrRevert();
}

void _cl_layer::cl_fMergeConnectors(int targetConnector, int sourceConnector)
{
    const _cl_connector *source = cl_fConnector(sourceConnector);
    if (cl_fIsPageLayer() || !source || !cl_fConnector(targetConnector))
        return;
    const QList<int> targets = source->cl_vTargets;
    const QList<int> sources = source->cl_vSources;
    cl_fBeginMacro(kJoined);
    for (int item : targets) {
        cl_vUndoStack->push(new KomutBagSil(this, item, true, sourceConnector));
        cl_vUndoStack->push(new KomutBagla(this, item, true, targetConnector));
    }
    for (int item : sources) {
        cl_vUndoStack->push(new KomutBagSil(this, item, false, sourceConnector));
        cl_vUndoStack->push(new KomutBagla(this, item, false, targetConnector));
    }
    cl_fEndMacro();
    cl_fCheckOrRevert();
}

void _cl_layer::cl_fDisconnect(int itemNumber, bool inputSide)
{
    const _cl_object *object = cl_fObject(itemNumber);
    if (cl_fIsPageLayer() || !object)
        return;
    const int number = inputSide ? object->cl_vInputConnector : object->cl_vOutputConnector;
    if (number == -1)
        return;
    cl_fBeginMacro(QStringLiteral("KomutBagSil"));
    cl_vUndoStack->push(new KomutBagSil(this, itemNumber, inputSide, number));
    // A wire left without targets or without sources joins nothing: what is
    // still on it comes off too.
    const _cl_connector *connector = cl_fConnector(number);
    if (connector && connector->cl_fIsIncomplete()) {
        const QList<int> targets = connector->cl_vTargets;
        const QList<int> sources = connector->cl_vSources;
        for (int target : targets)
            cl_vUndoStack->push(new KomutBagSil(this, target, true, number));
        for (int source : sources)
            cl_vUndoStack->push(new KomutBagSil(this, source, false, number));
    }
    cl_fEndMacro();
}

void _cl_layer::cl_fConnectToRail(int itemNumber, bool firstColumnOnly)
{
    const _cl_object *object = cl_fObject(itemNumber);
    if (cl_fIsPageLayer() || !object || isRail(this, object->cl_vInputConnector))
        return;
    if (firstColumnOnly && !_cl_layer::cl_fInFirstColumn(object->x()))
        return;
    cl_fDisconnect(itemNumber, true);
    cl_vUndoStack->push(new KomutSolaBagla(this, itemNumber));
    cl_fCheckOrRevert();
}

void _cl_layer::cl_fAutoConnectLeft(int itemNumber)
{
    const _cl_object *object = cl_fObject(itemNumber);
    if (cl_fIsPageLayer() || !object || object->cl_vInputConnector != -1)
        return;
    // The neighbour is looked for level with this command's input point: the
    // commands of a rung are placed so that their connection points line up,
    // whatever their heights (a contact sits lower in its cell than a box).
    const QPointF probe(object->x() - 45, object->cl_fInputPoint().y());
    if (const _cl_object *other = neighbourAt(this, probe, object))
        cl_fConnectCommands(other->cl_vItemNo, itemNumber);
}

void _cl_layer::cl_fAutoConnectRight(int itemNumber)
{
    const _cl_object *object = cl_fObject(itemNumber);
    if (cl_fIsPageLayer() || !object || object->cl_vOutputConnector != -1)
        return;
    const _cl_object *other = neighbourAt(this, object->pos() + QPointF(135, 0), object);
    if (other && other->cl_fInputPortY() == object->cl_fInputPortY())
        cl_fConnectCommands(itemNumber, other->cl_vItemNo);
}

bool _cl_layer::cl_fCancelConnectionDrag()
{
    const bool removed = cl_vConnectLine != nullptr;
    cl_fRemoveRubberLine();
    cl_vConnectSource = nullptr;
    cl_vConnectStep = false;
    return removed;
}

QGraphicsLineItem *_cl_layer::cl_fNewRubberLine(const QPointF &from)
{
    cl_fRemoveRubberLine();
    cl_vConnectLine = new QGraphicsLineItem(QLineF(from, from));
    cl_vConnectLine->setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    addItem(cl_vConnectLine);
    return cl_vConnectLine;
}

void _cl_layer::cl_fRemoveRubberLine()
{
    if (!cl_vConnectLine)
        return;
    removeItem(cl_vConnectLine);
    delete cl_vConnectLine;
    cl_vConnectLine = nullptr;
}

} // namespace lumera
