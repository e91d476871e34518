// Inserting and removing rows, deleting the selection, adding rung labels,
// undo and redo, and the stacking order of the objects of web and panel pages.
#include "ladder/scene/cursor.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"
#include "ladder/scene/undocommands.h"

#include <QGraphicsView>
#include <QUndoStack>

#include <algorithm>

namespace lumera {

// The push itself performs the insertion, because QUndoStack::push runs the command's redo at
// once. cl_fAddLabel calls this method inside its own macro, so the row then becomes part of that
// larger undo step.
void _cl_layer::cl_fInsertRow()
{
    if (cl_fRefusedInLinkMode())
        return;
    cl_fCloseAdresForm();
    cl_vUndoStack->push(new SatrEkle(this, cl_vCursor->y()));
    // A wire that the new row stretches across an item is refused like a
    // removed row that lets one collide.
    cl_fCheckOrRevert();
}

void _cl_layer::cl_fDeleteRow()
{
    if (cl_fRefusedInLinkMode())
        return;
    cl_fCloseAdresForm();
    cl_vUndoStack->push(new SatrSil(this, cl_vCursor->y()));
    cl_fCheckOrRevert();
}

// With fromSelection the victims are the selected labels and objects, otherwise what cl_vRowItems
// still holds. Everything removed goes into one undo macro, and view updates stay off until the
// end.
void _cl_layer::cl_fDeleteSelected(bool fromSelection)
{
    if (cl_fRefusedInLinkMode() || cl_vAnimationCount != 0)
        return;
    if (cl_vHost)
        cl_vHost->cl_fEditorAction(_cl_editorAction::PropertyGridChanged);
    cl_fCloseAdresForm();

    // Labels first, then objects in item-number order; deleted from the last.
    QList<QGraphicsItem *> listed;
    if (fromSelection) {
        for (QGraphicsItem *item : selectedItems()) {
            if (item->type() == _cl_ladderetiket::Type)
                listed.append(item);
        }
        for (_cl_object *object : cl_fSelectedObjects())
            listed.append(object);
    } else {
        // Entries are guarded pointers: an item destroyed since the list was filled reads as null
        // and is skipped.
        for (const QPointer<QGraphicsObject> &item : qAsConst(cl_vRowItems)) {
            if (item)
                listed.append(item.data());
        }
    }
    // Cleared only after the list is built, since the branch above reads the selection.
    clearSelection();
    QGraphicsView *view = cl_fFirstView();
    if (view)
        view->setUpdatesEnabled(false);

    // The macro opens with the first item handled, so an empty list leaves no undo step behind.
    bool macroOpen = false;
    const auto openMacro = [this, &macroOpen]() {
        if (!macroOpen)
            cl_fBeginMacro(QStringLiteral("Komutlar silindi"));
        macroOpen = true;
    };
    for (auto it = listed.crbegin(); it != listed.crend(); ++it) {
        QGraphicsItem *item = *it;
        if (item->type() == _cl_object::Type) {
            openMacro();
            const auto *object = static_cast<const _cl_object *>(item);
            if (object->cl_fIsFixedPageObject())
                continue;
            // The number is kept because the object is looked up again by it after the first
            // disconnect, instead of trusting the earlier pointer.
            const int itemNo = object->cl_vItemNo;
            if (object->cl_vInputConnector != -1)
                cl_fDisconnect(itemNo, true);
            if (const _cl_object *still = cl_fObject(itemNo); still && still->cl_vOutputConnector != -1)
                cl_fDisconnect(itemNo, false);
            // Removal comes after the disconnects. A macro is undone in reverse, so the object is
            // back before anything done ahead of it is undone.
            cl_vUndoStack->push(new RemoveCommand(this, itemNo));
        } else if (item->type() == _cl_ladderetiket::Type) {
            openMacro();
            cl_vUndoStack->push(
                new RemoveEtiket(this, static_cast<const _cl_ladderetiket *>(item)->cl_vNumber));
        }
    }
    if (macroOpen)
        cl_fEndMacro();
    // The cursor must not go on pointing at an object that was just removed.
    cl_vCursor->cl_vCurrentObject = nullptr;
    if (view)
        view->setUpdatesEnabled(true);
}

// The row and the label share one macro, so a single undo takes back both.
void _cl_layer::cl_fAddLabel()
{
    if (cl_fRefusedInLinkMode() || cl_fIsPageLayer())
        return;
    cl_fCloseAdresForm();
    cl_fBeginMacro(QStringLiteral("info Ekle"));
    cl_vRowItems.clear();
    cl_fInsertRow();
    cl_vUndoStack->push(new AddEtiketCommand(this, QPointF(0, cl_vCursor->y() + 55), -1));
    cl_fEndMacro();
    cl_fCheckOrRevert();
}

// The address form is closed even when a running animation then stops the undo. Ctrl+Z in
// cl_fCtrlShortcut repeats these steps itself, so a change here belongs there too.
void _cl_layer::cl_fUndo()
{
    if (cl_fRefusedInLinkMode())
        return;
    cl_fCloseAdresForm();
    if (cl_vAnimationCount != 0)
        return;
    clearSelection();
    cl_vUndoStack->undo();
}

void _cl_layer::cl_fRedo()
{
    if (cl_fRefusedInLinkMode())
        return;
    cl_fCloseAdresForm();
    if (cl_vAnimationCount != 0)
        return;
    cl_vUndoStack->redo();
}

// Stacking order -------------------------------------------------------------

namespace {

// The one selected command object, or null.
_cl_object *singleSelected(const _cl_layer *layer)
{
    const QList<QGraphicsItem *> selected = layer->selectedItems();
    // The type test makes the cast valid, since a selected label is also a QGraphicsItem.
    if (selected.size() != 1 || selected.first()->type() != _cl_object::Type)
        return nullptr;
    return static_cast<_cl_object *>(selected.first());
}

} // namespace

// Both bounds are inclusive. The moving object lies in the range as well, so the caller sets its
// final z afterwards.
void _cl_layer::cl_fRaiseZRange(double low, double high)
{
    for (_cl_object *object : qAsConst(cl_vObjects)) {
        if (object && low <= object->zValue() && object->zValue() <= high)
            object->cl_fSetZ(object->zValue() + 1);
    }
}

// Takes the upper bound first, the reverse of cl_fRaiseZRange.
void _cl_layer::cl_fLowerZRange(double high, double low)
{
    for (_cl_object *object : qAsConst(cl_vObjects)) {
        if (object && low <= object->zValue() && object->zValue() <= high)
            object->cl_fSetZ(object->zValue() - 1);
    }
}

void _cl_layer::cl_fBringToFront()
{
    _cl_object *object = singleSelected(this);
    if (!object)
        return;
    // Read before the shift, which changes this object's z too. With z values 0, 1, 2, 3 and the
    // object at 1, the range 1 to 3 drops to 0, 1, 2 and the object then takes 3.
    const double z = object->zValue();
    const int top = cl_fMaxZ();
    cl_fLowerZRange(top, z);
    object->cl_fSetZ(top);
}

void _cl_layer::cl_fBringForwardOne()
{
    _cl_object *object = singleSelected(this);
    if (!object)
        return;
    const double z = object->zValue();
    if (int(z) == cl_fMaxZ())
        return;
    // Swaps neighbours: from z 1, the object at 2 drops to 1 and this one takes 2.
    cl_fLowerZRange(z + 1, z);
    object->cl_fSetZ(z + 1);
}

void _cl_layer::cl_fSendToBack()
{
    _cl_object *object = singleSelected(this);
    if (!object)
        return;
    const double z = object->zValue();
    // From z 2, the objects at 0 and 1 rise to 1 and 2, which frees 0 for this one.
    cl_fRaiseZRange(0, z);
    object->cl_fSetZ(0);
}

void _cl_layer::cl_fSendBackwardOne()
{
    _cl_object *object = singleSelected(this);
    if (!object)
        return;
    const double z = object->zValue();
    // The bottom place is 0, so the object goes no lower.
    if (int(z) == 0)
        return;
    cl_fRaiseZRange(z - 1, z);
    object->cl_fSetZ(z - 1);
}

} // namespace lumera
