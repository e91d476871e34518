#include "ladder/scene/clipboardoperands.h"

#include "core/operandgrammar.h"
#include "core/operandmanager.h"
#include "core/operandvalue.h"
#include "ladder/scene/clipboardtext.h"

namespace lumera {

QString _cl_clipboardOperands::cl_fAsDecimal(const QString &text)
{
    const QString decimal = cl_fDecimalText(text);
    if (decimal != text)
        cl_vChanges.readAsDecimal.append(QStringLiteral("%1 → %2").arg(text, decimal));
    return decimal;
}

_cl_operandDataDeger *_cl_clipboardOperands::cl_fResolve(const _cl_clipboardOperand &copied, bool isCall)
{
    if (!cl_vOperands)
        return nullptr;
    // A constant means the number it shows ("010" is 10): it is found or made
    // under that number's decimal text, as the operand pop-up would take it.
    _cl_clipboardOperand entry = copied;
    if (cl_fIsOperandConstant(entry.cl_vName))
        entry.cl_vName = cl_fAsDecimal(entry.cl_vName);
    _cl_operandDataDeger *found = cl_vOperands->cl_fFindOperand(entry.cl_vName);
    if (isCall && !found)
        return cl_fByAddressOrNew(entry, isCall);

    // The state of a list or a check box belongs to its object alone.
    if (entry.cl_vTypeName == QLatin1String("Combo") || entry.cl_vTypeName == QLatin1String("CheckBox")) {
        _cl_operandDataDeger *state = cl_fMade(cl_vOperands->cl_fGetOrCreateOperand(QString()));
        if (!state)
            return nullptr;
        state->cl_vDataType = entry.cl_vTypeName;
        state->cl_vText = entry.cl_vText;
        state->cl_vPowerOnValue = entry.cl_vPowerOnValue;
        state->cl_vHidden = false;
        state->cl_vIsArray = false;
        return state;
    }
    if (!found)
        return cl_fByAddressOrNew(entry, isCall);
    return found->cl_vDataType == entry.cl_vTypeName ? found : nullptr;
}

_cl_operandDataDeger *_cl_clipboardOperands::cl_fByAddressOrNew(const _cl_clipboardOperand &entry,
                                                                bool isCall)
{
    // A hardware point of the target project keeps its address and takes the
    // copied name.
    if (_cl_operandDataDeger *byAddress = cl_vOperands->cl_fFindOperandByAddress(entry.cl_vSystemName)) {
        const QString oldName = byAddress->cl_vName;
        if (oldName != entry.cl_vName) {
            cl_vOperands->cl_fRenameOperand(byAddress, entry.cl_vName);
            cl_vChanges.renamed.append({byAddress, oldName, entry.cl_vName});
        }
        return byAddress;
    }
    if (isCall || !entry.cl_vSystemName.isEmpty())
        return nullptr;
    if (cl_fIsOperandConstant(entry.cl_vName)) {
        // Found above when the project had it: this one is made here.
        _cl_operandDataDeger *constant = cl_fMade(cl_vOperands->cl_fGetOrCreateOperand(entry.cl_vName));
        if (constant)
            constant->cl_vDataType = QStringLiteral("Sbt");
        return constant;
    }
    if (entry.cl_vHidden || entry.cl_vFixed)
        return nullptr;
    _cl_operandDataDeger *made = cl_fMade(cl_vOperands->cl_fGetOrCreateOperand(QString()));
    if (!made)
        return nullptr;
    made->cl_vName = entry.cl_vName;
    made->cl_vDataType = entry.cl_vTypeName;
    made->cl_vText = entry.cl_vText;
    made->cl_vPowerOnValue = cl_fPowerOnOf(entry);
    made->cl_vDescription = entry.cl_vDescription;
    made->cl_vStoredInt = entry.cl_vStoredInt;
    made->cl_vSystemName = entry.cl_vSystemName;
    made->cl_vRetentive = entry.cl_vRetentive;
    made->cl_vCopiedText = entry.cl_vCopiedText;
    made->cl_vOwner = entry.cl_vOwner;
    made->cl_vHidden = false;
    made->cl_vIsArray = false;
    made->cl_vFixed = false;
    return made;
}

QString _cl_clipboardOperands::cl_fPowerOnOf(const _cl_clipboardOperand &entry)
{
    const QString decimal = cl_fAsDecimal(entry.cl_vPowerOnValue);
    // A number is kept as the operand pages keep it ("0x10" as 16); a name
    // the type gives a value ("Off") as it stands.
    QString stored;
    return _cl_operandValue::cl_fReadPowerOnValue(entry.cl_vTypeName, decimal, &stored) ? stored : decimal;
}

_cl_operandDataDeger *_cl_clipboardOperands::cl_fMade(_cl_operandDataDeger *record)
{
    if (record)
        cl_vChanges.created.append(record);
    return record;
}

} // namespace lumera
