#include "ladder/scene/commandslotcheck.h"

#include "core/bindinggroup.h"
#include "core/commanddef.h"
#include "core/commandindex.h"
#include "core/operandmanager.h"
#include "core/operandslottypes.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

namespace lumera {

namespace {

// The slot rule of an object's slot: the types it reads, empty for none.
QStringList slotTypes(const _cl_object *object, int slot)
{
    const auto &defs = object->cl_vCommandDef->cl_vOperandDefs;
    return slot < defs.size() ? _cl_operandSlotTypes::cl_fCommandSlot(defs.at(slot)) : QStringList();
}

// The parameters of a call object bound at it: each with the parameter's
// record and the bound operand's (either may be gone).
struct BoundParameter
{
    QString cl_vName;
    const _cl_operandDataDeger *cl_vParameter = nullptr;
    const _cl_operandDataDeger *cl_vBound = nullptr;
};

QList<BoundParameter> boundParameters(const _cl_object *object)
{
    QList<BoundParameter> list;
    const _cl_operandManager *manager = object->cl_vOperandManager;
    if (!manager || object->cl_vCommandIndex != cl_cCallWithParametersCommand)
        return list;
    const _cl_bindingGroup *group = manager->cl_vParamBindings.value(object->cl_vItemNo, nullptr);
    if (!group)
        return list;
    for (const _cl_paramBinding &binding : group->cl_vBindings) {
        BoundParameter bound;
        bound.cl_vName = binding.cl_vParameter;
        bound.cl_vParameter = manager->cl_fFindOperand(binding.cl_vParameter);
        bound.cl_vBound =
            binding.cl_vOperand.isEmpty() ? nullptr : manager->cl_fFindOperand(binding.cl_vOperand);
        // The sub-program's own parameters that are copied in or out; a
        // parameter of another sub-program is no longer this call's.
        const int kind = bound.cl_vParameter ? bound.cl_vParameter->cl_vParamKind : binding.cl_vKind;
        if (kind != _cl_paramBinding::Input && kind != _cl_paramBinding::Output)
            continue;
        if (bound.cl_vParameter && bound.cl_vParameter->cl_vOwner != group->cl_vSubProgramKey)
            continue;
        list << bound;
    }
    return list;
}

} // namespace

int _cl_commandSlotCheck::cl_fRow(const _cl_object *object)
{
    return int((object->pos().y() - object->cl_vCommandDef->cl_vPictureYOffset) / _cl_layer::cl_cRowPitch) +
           1;
}

QString _cl_commandSlotCheck::cl_fSlotPlace(const _cl_layer *page, const _cl_object *object, int slot)
{
    return tr("%1 / satır %2 / %3, \"%4\"")
        .arg(page->cl_vName)
        .arg(cl_fRow(object))
        .arg(object->cl_vCommandDef->cl_fNameText(), object->cl_fSlotCaption(slot));
}

QString _cl_commandSlotCheck::cl_fParameterPlace(const _cl_layer *page, const _cl_object *object,
                                                 const QString &parameter)
{
    return tr("%1 / satır %2 / %3, parametre \"%4\"")
        .arg(page->cl_vName)
        .arg(cl_fRow(object))
        .arg(object->cl_vCommandDef->cl_fNameText(), parameter);
}

QStringList _cl_commandSlotCheck::cl_fRefusals(const _cl_layer *page, const _cl_object *object)
{
    QStringList refusals;
    if (!page || !object || !object->cl_vCommandDef || object->cl_fIsPageObject())
        return refusals;
    for (int slot = 0; slot < object->cl_fSlotCount(); ++slot) {
        const _cl_operandDataDeger *operand = object->cl_fOperand(slot);
        const QStringList types = slotTypes(object, slot);
        QString reason = _cl_operandSlotTypes::cl_fSlotRefusal(operand, types);
        // A slot reads one value or, in an array command, a whole array: an
        // array where one value is read is its address, an element of
        // another type than its array or past its end is not where the C
        // seeks it.
        if (reason.isEmpty() && !types.isEmpty())
            reason = _cl_operandSlotTypes::cl_fArrayRefusal(
                object->cl_vOperandManager, operand,
                _cl_operandSlotTypes::cl_fTakesWholeArray(object->cl_vCommandDef->cl_vOperandDefs, slot));
        if (!reason.isEmpty())
            refusals << cl_fSlotPlace(page, object, slot) + QStringLiteral(": ") + reason;
    }
    // A call copies each bound operand into its parameter and back: the copy
    // of another type would cut or reinterpret it.
    for (const BoundParameter &bound : boundParameters(object)) {
        if (!bound.cl_vParameter || !bound.cl_vBound)
            continue;
        const QString reason =
            _cl_operandSlotTypes::cl_fRefusal(bound.cl_vBound, {bound.cl_vParameter->cl_vDataType});
        if (!reason.isEmpty())
            refusals << cl_fParameterPlace(page, object, bound.cl_vName) + QStringLiteral(": ") + reason;
    }
    return refusals;
}

void _cl_commandSlotCheck::cl_fPlacesRefusingType(const _cl_layer *page, const _cl_object *object,
                                                  const _cl_operandDataDeger *operand,
                                                  const QString &typeName, QStringList *places)
{
    if (!page || !object || !operand || !object->cl_vCommandDef || object->cl_fIsPageObject())
        return;
    for (int slot = 0; slot < object->cl_fSlotCount(); ++slot) {
        if (object->cl_fOperand(slot) != operand)
            continue;
        const QStringList types = slotTypes(object, slot);
        if (!types.isEmpty() && !types.contains(typeName))
            *places << _cl_operandSlotTypes::cl_fTakesOnly(cl_fSlotPlace(page, object, slot), types);
    }
    for (const BoundParameter &bound : boundParameters(object)) {
        const QString place = cl_fParameterPlace(page, object, bound.cl_vName);
        if (bound.cl_vBound == operand && bound.cl_vParameter &&
            bound.cl_vParameter->cl_vDataType != typeName)
            *places << _cl_operandSlotTypes::cl_fTakesOnly(place, {bound.cl_vParameter->cl_vDataType});
        else if (bound.cl_vParameter == operand && bound.cl_vBound &&
                 bound.cl_vBound->cl_vDataType != typeName)
            *places << tr("%1 %2 tipinde bir operanda (%3) bağlı")
                           .arg(place, bound.cl_vBound->cl_vDataType, bound.cl_vBound->cl_vName);
    }
}

} // namespace lumera
