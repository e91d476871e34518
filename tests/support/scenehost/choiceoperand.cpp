/*
 * Finds an item's index in the slot's list, appending the item when it is new, and stores both in
 * the operand of the given name.
 */
#include "tests/support/scenehost/choiceoperand.h"

#include "core/commanddef.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"

#include <QStringList>

namespace lumera {

_cl_operandDataDeger *cl_fChoiceOperand(_cl_commandOperandDef &slot, _cl_operandManager *operands,
                                        const QString &name, const QString &item, const QString &value)
{
    int position = slot.cl_vItemNames.indexOf(item);
    if (position < 0) {
        // Taken before the append, so it is the new item's index: in a list of three items the new
        // one gets 3.
        position = slot.cl_vItemNames.size();
        slot.cl_vItemNames << item;
        if (!value.isNull())
            slot.cl_vItemValues << value;
        slot.cl_vItemTexts.insert(position, QStringList{item, item});
    }
    _cl_operandDataDeger *record = operands->cl_fGetOrCreateOperand(name);
    record->cl_vDataType = QStringLiteral("Combo");
    record->cl_vPowerOnValue = item;
    record->cl_vText = QString::number(position);
    record->cl_vHidden = true;
    return record;
}

} // namespace lumera
