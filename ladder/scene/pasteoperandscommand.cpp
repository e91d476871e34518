#include "ladder/scene/pasteoperandscommand.h"

#include "core/operandmanager.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

namespace lumera {

namespace {

bool isObjectState(const QString &typeName)
{
    return typeName == QLatin1String("Combo") || typeName == QLatin1String("CheckBox");
}

} // namespace

PasteOperandsCommand::PasteOperandsCommand(_cl_layer *layer, const _cl_pasteOperandChanges &changes,
                                           const QHash<_cl_operandDataDeger *, QList<_cl_pastedSlot>> &places)
    : cl_vLayer(layer), cl_vRenamed(changes.renamed)
{
    for (_cl_operandDataDeger *operand : changes.created) {
        Made made;
        made.operand = operand;
        made.places = places.value(operand);
        cl_vMade.append(made);
    }
}

void PasteOperandsCommand::undo()
{
    for (int i = cl_vMade.size() - 1; i >= 0; --i)
        cl_fTakeBack(cl_vMade[i]);
    _cl_operandManager *manager = cl_vLayer->cl_vOperandManager;
    for (int i = cl_vRenamed.size() - 1; i >= 0; --i) {
        const _cl_pasteOperandChanges::Rename &rename = cl_vRenamed.at(i);
        if (manager && rename.operand && rename.operand->cl_vName == rename.newName &&
            !manager->cl_fFindOperand(rename.oldName))
            manager->cl_fRenameOperand(rename.operand, rename.oldName);
    }
    cl_fTellProjectChanged(cl_vLayer);
}

void PasteOperandsCommand::redo()
{
    if (cl_vFirstRedo) {
        cl_vFirstRedo = false;
        return;
    }
    _cl_operandManager *manager = cl_vLayer->cl_vOperandManager;
    for (const _cl_pasteOperandChanges::Rename &rename : qAsConst(cl_vRenamed)) {
        if (manager && rename.operand && rename.operand->cl_vName == rename.oldName &&
            !manager->cl_fFindOperand(rename.newName))
            manager->cl_fRenameOperand(rename.operand, rename.newName);
    }
    for (Made &made : cl_vMade)
        cl_fPutBack(made);
    cl_fTellProjectChanged(cl_vLayer);
}

void PasteOperandsCommand::cl_fForgetOperand(const _cl_operandDataDeger *operand)
{
    for (_cl_pasteOperandChanges::Rename &rename : cl_vRenamed) {
        if (rename.operand == operand)
            rename.operand = nullptr;
    }
    // This command's own deletion is followed up where it happens; one by
    // anyone else is for good.
    if (cl_vDeleting)
        return;
    for (Made &made : cl_vMade) {
        if (made.operand == operand) {
            made.operand = nullptr;
            made.deleted = false;
        }
    }
}

void PasteOperandsCommand::cl_fTakeBack(Made &made)
{
    _cl_operandDataDeger *operand = made.operand;
    _cl_operandManager *manager = cl_vLayer->cl_vOperandManager;
    if (!operand || !manager)
        return;
    QList<_cl_pastedSlot> holding;
    for (const _cl_pastedSlot &place : qAsConst(made.places)) {
        _cl_object *object = cl_vLayer->cl_fObject(place.first);
        if (object && object->cl_fOperand(place.second) == operand) {
            holding.append(place);
            object->cl_fSetOperand(place.second, nullptr);
        }
    }
    if (made.counted)
        operand->cl_vUseCount = qMax(0, operand->cl_vUseCount - holding.size());

    // Whatever else came to use it since the paste keeps it.
    manager->cl_vProjedeVar = 0;
    emit manager->cl_fisOperandUsedinProject(operand->cl_vName);
    if (manager->cl_vProjedeVar == 0 && manager->cl_fFindOperand(operand->cl_vName) == operand) {
        made.kept = *operand;
        cl_vDeleting = true;
        manager->cl_fDeleteOperand(operand->cl_vName);
        cl_vDeleting = false;
        made.operand = nullptr;
        made.deleted = true;
        return;
    }
    // Kept: the slots hold it until the objects' own steps take them away.
    for (const _cl_pastedSlot &place : qAsConst(holding))
        cl_vLayer->cl_fObject(place.first)->cl_fSetOperand(place.second, operand);
}

void PasteOperandsCommand::cl_fPutBack(Made &made)
{
    if (made.deleted) {
        made.operand = cl_fMakeAgain(made.kept);
        made.deleted = false;
        // The objects' steps forgot the record when it was deleted.
        made.counted = true;
    }
    if (!made.operand)
        return;
    for (const _cl_pastedSlot &place : qAsConst(made.places)) {
        _cl_object *object = cl_vLayer->cl_fObject(place.first);
        if (!object || object->cl_fOperand(place.second))
            continue;
        object->cl_fSetOperand(place.second, made.operand);
        if (made.counted)
            ++made.operand->cl_vUseCount;
    }
}

_cl_operandDataDeger *PasteOperandsCommand::cl_fMakeAgain(const _cl_operandDataDeger &kept)
{
    _cl_operandManager *manager = cl_vLayer->cl_vOperandManager;
    if (!manager)
        return nullptr;
    _cl_operandDataDeger copy = kept;
    // A Modbus address given in between is not reserved again: the record
    // comes back without one, as the paste made it.
    copy.cl_vModbusAddress = -1;
    if (isObjectState(kept.cl_vDataType)) {
        // A list's or check box's state is named after the slot it gets.
        _cl_operandDataDeger *state = manager->cl_fGetOrCreateOperand(QString());
        if (!state)
            return nullptr;
        copy.cl_vName = state->cl_vName;
        return manager->cl_fOprDataEsitle(state, &copy);
    }
    // An operand of that name made in between is taken when its type fits,
    // as a paste takes one.
    if (_cl_operandDataDeger *existing = manager->cl_fFindOperand(kept.cl_vName))
        return existing->cl_vDataType == kept.cl_vDataType ? existing : nullptr;
    _cl_operandDataDeger *record = manager->cl_fGetOrCreateOperand(kept.cl_vName);
    return record ? manager->cl_fOprDataEsitle(record, &copy) : nullptr;
}

} // namespace lumera
