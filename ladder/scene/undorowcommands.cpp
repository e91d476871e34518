// Undo commands that insert and remove ladder rows.
//
// Removing a row deletes what lies in it. The command itself keeps the
// deleted objects (with their operands and links), labels (with their texts)
// and the state of every wire it touched, and restores all of it on undo; it
// never pushes other commands onto the stack that is running it.
#include "core/operanddatadeger.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"
#include "ladder/scene/undocommands.h"

#include <QSet>

namespace lumera {

// Keeps what one row removal took away. Objects, labels and wires are held by number, not by
// pointer, because the removal deletes them and undo creates them again under the same numbers.
struct _cl_rowSnapshot
{
    struct Object
    {
        int itemNo;
        int commandIndex;
        QPointF pos;
        // Numbers of the wires at the object's two ends; -1 stands for no wire.
        int input;
        int output;
        _cl_rememberedOperands operands;
        std::optional<_cl_bindingGroup> bindings;
    };
    struct Label
    {
        int number;
        QPointF pos;
        QString text;
    };
    struct Wire
    {
        int number;
        bool rail;
        // Item numbers: a target has this wire as its input, a source has it as its output.
        QList<int> targets;
        QList<int> sources;
    };
    struct Links
    {
        int itemNo;
        int input;
        int output;
    };

    QList<Object> objects;
    QList<Label> labels;
    QList<Wire> wires;
    QList<Links> detached; // objects left in place whose links the removal cut
};

namespace {

constexpr double kRow = _cl_layer::cl_cRowPitch;

bool inRow(double itemY, double y)
{
    // Both ends count, so an item lying exactly on y + kRow is taken too.
    return y <= itemY && itemY <= y + kRow;
}

// Must run before any link is cut, since the copied lists are what undo puts back. Two objects of
// the row can share a wire; the set keeps it from being stored twice.
void rememberWire(_cl_rowSnapshot &snapshot, QSet<int> &seen, const _cl_connector *wire)
{
    if (!wire || seen.contains(wire->cl_vNumber))
        return;
    seen.insert(wire->cl_vNumber);
    snapshot.wires.append({wire->cl_vNumber, wire->cl_vRail, wire->cl_vTargets, wire->cl_vSources});
}

// Cuts the links of every object still on a wire that lost all its targets or
// all its sources, as a deletion does, and drops the wire.
void dropIncompleteWire(_cl_layer *layer, _cl_rowSnapshot &snapshot, int number)
{
    _cl_connector *wire = layer->cl_fConnector(number);
    if (!wire || !wire->cl_fIsIncomplete())
        return;
    const QList<int> left = wire->cl_vTargets.cl_fList() + wire->cl_vSources.cl_fList();
    for (int itemNo : left) {
        _cl_object *object = layer->cl_fObject(itemNo);
        if (!object)
            continue;
        // Saved before the cut. An object between wires 4 and 7 that loses both, 4 first, is
        // stored as 4 and 7, then as -1 and 7.
        snapshot.detached.append({itemNo, object->cl_vInputConnector, object->cl_vOutputConnector});
        if (object->cl_vInputConnector == number)
            object->cl_vInputConnector = -1;
        if (object->cl_vOutputConnector == number)
            object->cl_vOutputConnector = -1;
    }
    delete layer->cl_fTakeConnector(number);
}

// Works in two passes: the scan only records, and changes start once everything in the row is
// known. Changing during the scan would store wires already missing some of their ends. An empty
// row still gives a snapshot, and the rows below still move up.
std::unique_ptr<_cl_rowSnapshot> removeRow(_cl_layer *layer, double y)
{
    auto snapshot = std::make_unique<_cl_rowSnapshot>();
    QSet<int> seenWires;
    for (int i = 0; i < _cl_layer::cl_cTableSize; ++i) {
        const _cl_object *object = layer->cl_fObject(i);
        if (object && inRow(object->y(), y)) {
            snapshot->objects.append({i, object->cl_vCommandIndex, object->pos(), object->cl_vInputConnector,
                                      object->cl_vOutputConnector, cl_fRememberOperands(object),
                                      layer->cl_fBindingsOf(i)});
            rememberWire(*snapshot, seenWires, layer->cl_fConnector(object->cl_vInputConnector));
            rememberWire(*snapshot, seenWires, layer->cl_fConnector(object->cl_vOutputConnector));
        }
        const _cl_ladderetiket *label = layer->cl_fLabel(i);
        if (label && inRow(label->y(), y))
            snapshot->labels.append({i, label->pos(), label->cl_vText});
    }

    for (const _cl_rowSnapshot::Object &entry : qAsConst(snapshot->objects)) {
        if (_cl_connector *in = layer->cl_fConnector(entry.input))
            in->cl_vTargets.removeAll(entry.itemNo);
        if (_cl_connector *out = layer->cl_fConnector(entry.output))
            out->cl_vSources.removeAll(entry.itemNo);
        // The deleted object no longer uses its operands; the check keeps a count of zero from
        // going below it.
        for (const auto &operand : entry.operands) {
            if (operand.second->cl_vUseCount != 0)
                --operand.second->cl_vUseCount;
        }
        layer->cl_fRemoveObject(entry.itemNo);
    }
    // Which wires are incomplete is settled only after every object of the row has left them. The
    // lists then name objects outside the row, whose links are the ones to cut.
    for (const _cl_rowSnapshot::Wire &wire : qAsConst(snapshot->wires))
        dropIncompleteWire(layer, *snapshot, wire.number);
    for (const _cl_rowSnapshot::Label &label : qAsConst(snapshot->labels))
        layer->cl_fRemoveLabel(label.number);

    layer->cl_fShiftRows(y, -kRow);
    layer->clearSelection();
    return snapshot;
}

// Reverses removeRow() and relies on the layer being as that left it. The rows make room first:
// the saved positions date from before the removal, and objects created ahead of the shift would
// be moved down with the rest.
void restoreRow(_cl_layer *layer, double y, const _cl_rowSnapshot &snapshot)
{
    layer->cl_fShiftRows(y, kRow);
    for (const _cl_rowSnapshot::Object &entry : snapshot.objects) {
        // The old item number is asked for again because the wire lists name their objects by it.
        // If no object comes back, its operands' use counts stay untouched.
        _cl_object *object = layer->cl_fCreateObject(entry.commandIndex, entry.pos, entry.itemNo);
        if (!object)
            continue;
        cl_fRestoreOperands(object, entry.operands);
        for (const auto &operand : entry.operands)
            ++operand.second->cl_vUseCount;
        object->cl_vInputConnector = entry.input;
        object->cl_vOutputConnector = entry.output;
        layer->cl_fRestoreBindings(entry.itemNo, entry.bindings);
    }
    for (const _cl_rowSnapshot::Label &entry : snapshot.labels) {
        if (_cl_ladderetiket *label = layer->cl_fCreateLabel(entry.pos, entry.number))
            label->cl_fSetText(entry.text);
    }
    // Latest cut first, so an object cut from two wires ends with both links.
    for (auto it = snapshot.detached.crbegin(); it != snapshot.detached.crend(); ++it) {
        const _cl_rowSnapshot::Links &entry = *it;
        if (_cl_object *object = layer->cl_fObject(entry.itemNo)) {
            object->cl_vInputConnector = entry.input;
            object->cl_vOutputConnector = entry.output;
        }
    }
    // A wire that survived the removal gets its full lists back; a dropped one is first created
    // again under its old number. The lists are replaced, not extended, so no item is added twice.
    for (const _cl_rowSnapshot::Wire &entry : snapshot.wires) {
        _cl_connector *wire = layer->cl_fConnector(entry.number);
        if (!wire)
            wire = layer->cl_fCreateConnector(entry.number);
        if (!wire)
            continue;
        wire->cl_vRail = entry.rail;
        wire->cl_vTargets = entry.targets;
        wire->cl_vSources = entry.sources;
        wire->cl_vFresh = false;
    }
    // Routing waits until the objects, their links and the wire lists are back.
    layer->cl_fRouteConnectors(false);
}

} // namespace

SatrEkle::SatrEkle(_cl_layer *layer, double y) : cl_vLayer(layer), cl_vY(y)
{
    cl_fTellProjectChanged(layer);
}

void SatrEkle::redo()
{
    cl_vLayer->cl_fShiftRows(cl_vY, kRow);
}

void SatrEkle::undo()
{
    // Everything the insertion moved lies at or below y again; the inserted
    // row is empty once the later steps are undone.
    cl_vLayer->cl_fShiftRows(cl_vY, -kRow);
}

SatrSil::SatrSil(_cl_layer *layer, double y) : cl_vLayer(layer), cl_vY(y)
{
    cl_fTellProjectChanged(layer);
}

// Defined here because destroying the unique pointer needs the full _cl_rowSnapshot, which this
// source file defines.
SatrSil::~SatrSil() = default;

void SatrSil::redo()
{
    cl_vSnapshot = removeRow(cl_vLayer, cl_vY);
}

// The snapshot lives only from a redo to its undo, and the next redo takes a new one. Without a
// snapshot the call does nothing.
void SatrSil::undo()
{
    if (cl_vSnapshot)
        restoreRow(cl_vLayer, cl_vY, *cl_vSnapshot);
    cl_vSnapshot.reset();
}

// Undo raises use counts through the operand pointers in the snapshot, so a record must leave
// these lists before it is deleted.
void SatrSil::cl_fForgetOperand(const _cl_operandDataDeger *operand)
{
    if (!cl_vSnapshot)
        return;
    for (_cl_rowSnapshot::Object &entry : cl_vSnapshot->objects)
        cl_fForgetInList(entry.operands, operand);
}

// Keeps the stored bindings in step with a rename, so that undo does not bring back the old name.
void SatrSil::cl_fRenameOperand(const QString &oldName, const QString &newName, const QString &owner)
{
    if (!cl_vSnapshot)
        return;
    for (_cl_rowSnapshot::Object &entry : cl_vSnapshot->objects)
        if (entry.bindings)
            entry.bindings->cl_fRenameOperand(oldName, newName, owner);
}

} // namespace lumera
