// Undo commands that place, remove, move and re-operand command objects.
#include "core/objeproperties.h"
#include "core/operanddatadeger.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"
#include "ladder/scene/undocommands.h"

namespace lumera {

namespace {

// Adds one use per entry, so an operand that fills two slots of an object goes from 3 to 5.
// Entries must not be null, which holds for lists built by cl_fRememberOperands.
void raiseUseCounts(const _cl_rememberedOperands &operands)
{
    for (const auto &entry : operands)
        ++entry.second->cl_vUseCount;
}

void lowerUseCounts(const _cl_rememberedOperands &operands)
{
    for (const auto &entry : operands) {
        // A count already at zero stays there instead of going below it.
        if (entry.second->cl_vUseCount != 0)
            --entry.second->cl_vUseCount;
    }
}

} // namespace

// Empty slots are skipped, so each operand is stored with its slot index: slots holding A,
// nothing, B give (0, A) and (2, B). A null object gives an empty list.
_cl_rememberedOperands cl_fRememberOperands(const _cl_object *object)
{
    _cl_rememberedOperands operands;
    if (!object)
        return operands;
    for (int slot = 0; slot < object->cl_fSlotCount(); ++slot) {
        if (_cl_operandDataDeger *operand = object->cl_fOperand(slot))
            operands.append(qMakePair(slot, operand));
    }
    return operands;
}

// Writes only the slots in the list and leaves the others as they are. Callers that track use
// counts change them separately.
void cl_fRestoreOperands(_cl_object *object, const _cl_rememberedOperands &operands)
{
    for (const auto &entry : operands)
        object->cl_fSetOperand(entry.first, entry.second);
}

void cl_fForgetInList(_cl_rememberedOperands &operands, const _cl_operandDataDeger *operand)
{
    // One record can fill several slots, so the search goes on after a match. Running from the end
    // keeps removeAt from shifting entries not yet checked.
    for (int i = operands.size() - 1; i >= 0; --i) {
        if (operands.at(i).second == operand)
            operands.removeAt(i);
    }
}

void cl_fTellProjectChanged(_cl_layer *layer)
{
    // A layer may have no host, in which case nobody is told.
    if (layer->cl_fHost())
        layer->cl_fHost()->cl_fDegisikikOldu();
}

// AddKontakCommand --------------------------------------------------------

AddKontakCommand::AddKontakCommand(_cl_layer *layer, bool alreadyPlaced, int commandIndex, const QPointF &pos,
                                   int itemNo)
    : cl_vLayer(layer), cl_vAlreadyPlaced(alreadyPlaced), cl_vCommandIndex(commandIndex), cl_vPos(pos),
      cl_vItemNo(itemNo), cl_vScroll(layer->cl_fScrollValue())
{
    cl_fTellProjectChanged(layer);
    // An object the caller already placed may have filled slots, which the first redo must count.
    // For a new object the list starts empty.
    if (alreadyPlaced)
        cl_vOperands = cl_fRememberOperands(layer->cl_fObject(itemNo));
}

// Defined here because destroying the unique_ptr needs the complete _cl_ObjeProperties, which the
// header only declares.
AddKontakCommand::~AddKontakCommand() = default;

// For an object already placed, the first redo only counts its operands. Clearing the flag at the
// end makes every later redo create the object again, since undo has removed it by then.
void AddKontakCommand::redo()
{
    if (!cl_vAlreadyPlaced) {
        cl_vLayer->cl_fScrollToY(cl_vScroll);
        _cl_object *object = cl_vLayer->cl_fCreateObject(cl_vCommandIndex, cl_vPos, cl_vItemNo);
        // Leaves before cl_vBag is moved from or any use is counted, so the settings are still
        // held for another redo.
        if (!object)
            return;
        // The layer may have chosen the number; undo and later redos must name the same item.
        cl_vItemNo = object->cl_vItemNo;
        object->cl_fTakeBackProperties(std::move(cl_vBag));
        cl_fRestoreOperands(object, cl_vOperands);
        cl_vLayer->cl_fRestoreBindings(cl_vItemNo, cl_vBindings);
    }
    // Every slot the object fills counts as one use of its operand.
    raiseUseCounts(cl_vOperands);
    cl_vAlreadyPlaced = false;
}

// Takes back the counts, then saves bindings and settings before the object goes. The operand list
// is not read again: operands set by later steps belong to those steps, which the undo stack
// reverses first.
void AddKontakCommand::undo()
{
    cl_vLayer->cl_fScrollToY(cl_vScroll);
    lowerUseCounts(cl_vOperands);
    // A sub-program call keeps its parameter bindings through undo and redo.
    cl_vBindings = cl_vLayer->cl_fBindingsOf(cl_vItemNo);
    cl_vLayer->cl_fRemoveObject(cl_vItemNo, &cl_vBag);
}

// Once the entry is gone, a later redo leaves that slot empty and no use count is written through
// the deleted record. The settings are held only while the step is undone, hence the null check.
void AddKontakCommand::cl_fForgetOperand(const _cl_operandDataDeger *operand)
{
    cl_fForgetInList(cl_vOperands, operand);
    if (cl_vBag)
        cl_vBag->cl_fEmptyOperand(operand);
}

void AddKontakCommand::cl_fRenameOperand(const QString &oldName, const QString &newName, const QString &owner)
{
    // Bindings refer to operands by name and must follow a rename; cl_vOperands holds pointers and
    // needs no change.
    if (cl_vBindings)
        cl_vBindings->cl_fRenameOperand(oldName, newName, owner);
    if (cl_vBag)
        cl_vBag->cl_fRenameOperand(oldName, newName);
}

// RemoveCommand -----------------------------------------------------------

RemoveCommand::RemoveCommand(_cl_layer *layer, int itemNo)
    : cl_vLayer(layer), cl_vItemNo(itemNo), cl_vScroll(layer->cl_fScrollValue())
{
    cl_fTellProjectChanged(layer);
    // Everything needed to rebuild the object is read here, while it still exists. Its bindings
    // and settings are taken later, in redo, just before the removal.
    if (const _cl_object *object = layer->cl_fObject(itemNo)) {
        cl_vCommandIndex = object->cl_vCommandIndex;
        cl_vPos = object->pos();
        cl_vOperands = cl_fRememberOperands(object);
    }
}

RemoveCommand::~RemoveCommand() = default;

void RemoveCommand::redo()
{
    cl_vLayer->cl_fScrollToY(cl_vScroll);
    lowerUseCounts(cl_vOperands);
    cl_vBindings = cl_vLayer->cl_fBindingsOf(cl_vItemNo);
    cl_vLayer->cl_fRemoveObject(cl_vItemNo, &cl_vBag);
}

// Re-creates the object under its old number, so other steps that name it work again, then gives
// back settings, operands, use counts and bindings. If creation fails, the counts stay lowered and
// the settings stay here.
void RemoveCommand::undo()
{
    cl_vLayer->cl_fScrollToY(cl_vScroll);
    _cl_object *object = cl_vLayer->cl_fCreateObject(cl_vCommandIndex, cl_vPos, cl_vItemNo);
    if (!object)
        return;
    object->cl_fTakeBackProperties(std::move(cl_vBag));
    cl_fRestoreOperands(object, cl_vOperands);
    raiseUseCounts(cl_vOperands);
    cl_vLayer->cl_fRestoreBindings(cl_vItemNo, cl_vBindings);
}

void RemoveCommand::cl_fForgetOperand(const _cl_operandDataDeger *operand)
{
    cl_fForgetInList(cl_vOperands, operand);
    if (cl_vBag)
        cl_vBag->cl_fEmptyOperand(operand);
}

void RemoveCommand::cl_fRenameOperand(const QString &oldName, const QString &newName, const QString &owner)
{
    if (cl_vBindings)
        cl_vBindings->cl_fRenameOperand(oldName, newName, owner);
    if (cl_vBag)
        cl_vBag->cl_fRenameOperand(oldName, newName);
}

// SetKontakOperand --------------------------------------------------------

SetKontakOperand::SetKontakOperand(_cl_layer *layer, int itemNo, int slot, _cl_operandDataDeger *operand)
    : cl_vLayer(layer), cl_vItemNo(itemNo), cl_vSlot(slot), cl_vNew(operand),
      cl_vScroll(layer->cl_fScrollValue())
{
    cl_fTellProjectChanged(layer);
    // Stays null when the slot is empty; null is a valid value on either side of the step.
    if (const _cl_object *object = layer->cl_fObject(itemNo))
        cl_vOld = object->cl_fOperand(slot);
}

// Shared by both directions: redo goes from old to new, undo from new to old. One use moves with
// the slot: with A at 2 and B at 0, changing A to B gives 1 and 1, and undo gives 2 and 0 again.
void SetKontakOperand::cl_fApply(_cl_operandDataDeger *from, _cl_operandDataDeger *to)
{
    cl_vLayer->cl_fScrollToY(cl_vScroll);
    _cl_object *object = cl_vLayer->cl_fObject(cl_vItemNo);
    // A slot that no longer holds what this step left in it was changed
    // outside the history (its operand deleted and declared again, say):
    // putting the other value back would undo that change, not this step.
    if (!object || object->cl_fOperand(cl_vSlot) != from)
        return;
    object->cl_fSetOperand(cl_vSlot, to);
    if (from && from->cl_vUseCount != 0)
        --from->cl_vUseCount;
    if (to)
        ++to->cl_vUseCount;
    object->update();
}

void SetKontakOperand::redo()
{
    cl_fApply(cl_vOld, cl_vNew);
}

void SetKontakOperand::undo()
{
    cl_fApply(cl_vNew, cl_vOld);
}

// A forgotten operand turns into an empty slot, so the step then expects or writes null in its
// place. Both fields are tested because they can hold the same record.
void SetKontakOperand::cl_fForgetOperand(const _cl_operandDataDeger *operand)
{
    if (cl_vOld == operand)
        cl_vOld = nullptr;
    if (cl_vNew == operand)
        cl_vNew = nullptr;
}

// KomutDegisCommand -------------------------------------------------------

KomutDegisCommand::KomutDegisCommand(_cl_layer *layer, int itemNo, int commandIndex)
    : cl_vLayer(layer), cl_vItemNo(itemNo), cl_vNewIndex(commandIndex)
{
    cl_fTellProjectChanged(layer);
    // Operands are remembered before the first redo, as a shorter slot list drops some of them.
    if (const _cl_object *object = layer->cl_fObject(itemNo)) {
        cl_vOldIndex = object->cl_vCommandIndex;
        cl_vOldOperands = cl_fRememberOperands(object);
    }
}

void KomutDegisCommand::redo()
{
    // As with the operand steps: an object changed outside the history is
    // left as it is.
    _cl_object *object = cl_vLayer->cl_fObject(cl_vItemNo);
    if (!object || object->cl_vCommandIndex != cl_vOldIndex)
        return;
    // Undo acts only when the object's command index equals cl_vNewIndex, and this call is the
    // only one here that can bring that about.
    object->cl_fResizeOperandSlots(cl_vNewIndex);
}

void KomutDegisCommand::undo()
{
    _cl_object *object = cl_vLayer->cl_fObject(cl_vItemNo);
    if (!object || object->cl_vCommandIndex != cl_vNewIndex)
        return;
    // The slots must be resized before the operands return. Going from three slots to two drops
    // slot 2; undo makes three again and refills slot 2 from the list.
    object->cl_fResizeOperandSlots(cl_vOldIndex);
    cl_fRestoreOperands(object, cl_vOldOperands);
}

void KomutDegisCommand::cl_fForgetOperand(const _cl_operandDataDeger *operand)
{
    cl_fForgetInList(cl_vOldOperands, operand);
}

// MoveUndoCommand ---------------------------------------------------------

MoveUndoCommand::MoveUndoCommand(_cl_layer *layer, bool unused, int itemNo, bool animate)
    : cl_vLayer(layer), cl_vItemNo(itemNo), cl_vAnimate(animate)
{
    Q_UNUSED(unused)
    cl_fTellProjectChanged(layer);
    // Expects the object to have been moved already: pos() is the new place and cl_vOldPos must
    // still hold the one before the move.
    if (const _cl_object *object = layer->cl_fObject(itemNo)) {
        cl_vOld = object->cl_vOldPos;
        cl_vNew = object->pos();
    }
}

void MoveUndoCommand::redo()
{
    if (_cl_object *object = cl_vLayer->cl_fObject(cl_vItemNo)) {
        // Stops a movement still running from an earlier step before a new target is set.
        object->cl_fStopAnimation();
        object->cl_fAnimateTo(cl_vNew, cl_vAnimate);
        cl_vLayer->cl_fScrollToY(int(cl_vNew.y()));
    }
    // The caller's choice counts only for the first redo, which the push runs at once. After that,
    // undo and redo both pass true, even if false was given.
    cl_vAnimate = true;
}

void MoveUndoCommand::undo()
{
    if (_cl_object *object = cl_vLayer->cl_fObject(cl_vItemNo)) {
        object->cl_fStopAnimation();
        cl_vLayer->cl_fScrollToY(int(cl_vOld.y()));
        object->cl_fAnimateTo(cl_vOld, cl_vAnimate);
    }
}

} // namespace lumera
