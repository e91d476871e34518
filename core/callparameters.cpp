/*
 * Keeps, for each call object, a group that pairs the called sub-program's parameters with
 * operands, and turns those pairs into C assignments. Loading a call brings its group up to date,
 * collects the candidate operands and makes the group the active one, which the row listing and
 * the binding of an operand then work on. The completeness check also switches the active group.
 * The code methods look their group up by item number instead, so they need no load just before
 * them.
 */
#include "core/callparameters.h"

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/operandslottypes.h"

namespace lumera {

namespace {

// Only an operand without an owner, thus a global one, that is not hidden can be bound, and the
// three types named here are left out.
bool offeredAsActual(const _cl_operandDataDeger &operand)
{
    const QString &type = operand.cl_vDataType;
    return operand.cl_vOwner.isEmpty() && !operand.cl_vHidden && type != QLatin1String("Sbt") &&
           type != QLatin1String("Combo") && type != QLatin1String("CheckBox");
}

} // namespace

// The manager is only borrowed and must outlive this object, as nearly every method reads its
// operands or its binding groups.
_cl_callParameters::_cl_callParameters(_cl_operandManager *operands) : cl_vOperands(operands) {}

// Works in two passes: the first drops stored bindings that no longer belong to `key`, the second
// walks the operand slots to add the parameters still without a binding and to gather the
// candidates. Operands bound earlier to surviving parameters are kept.
void _cl_callParameters::cl_fParametreleriYukle(int itemNo, const QString &key)
{
    cl_vAdaylar.clear();
    _cl_bindingGroup *group = cl_vOperands->cl_vParamBindings.value(itemNo, nullptr);
    if (group) {
        // A call that now names another sub-program starts afresh.
        if (group->cl_vSubProgramKey != key)
            group->cl_vBindings.clear();
        for (auto it = group->cl_vBindings.begin(); it != group->cl_vBindings.end();) {
            const _cl_operandDataDeger *parameter = cl_vOperands->cl_fFindOperand(it.key());
            // The owner is compared too, since an operand of the same name may now belong to
            // another sub-program or to none.
            if (!parameter || parameter->cl_vOwner != key) {
                it = group->cl_vBindings.erase(it);
            } else {
                it->cl_vKind = parameter->cl_vParamKind;
                ++it;
            }
        }
    } else {
        group = new _cl_bindingGroup;
    }
    cl_oAktifGrup = group;

    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        const _cl_operandDataDeger *operand = cl_vOperands->cl_vSlots[slot];
        if (!operand)
            continue;
        // The check for an existing binding matters: inserting a fresh one over it would lose the
        // operand the user chose.
        if (operand->cl_vOwner == key && !group->cl_vBindings.contains(operand->cl_vName)) {
            _cl_paramBinding binding;
            binding.cl_vDescription = operand->cl_vDescription;
            binding.cl_vParameter = operand->cl_vName;
            binding.cl_vType = operand->cl_vDataType;
            binding.cl_vKind = operand->cl_vParamKind;
            group->cl_vBindings.insert(operand->cl_vName, binding);
        }
        if (offeredAsActual(*operand))
            cl_vAdaylar.insert(operand->cl_vDataType, operand->cl_vName);
    }
    // Set only now, because the comparison above needs the key of the previous load. The insert
    // hands a new group to the manager's map; for a known group it stores the same pointer again.
    group->cl_vSubProgramKey = key;
    cl_vOperands->cl_vParamBindings.insert(itemNo, group);
}

QList<_cl_paramRow> _cl_callParameters::cl_fSatirlar()
{
    QList<_cl_paramRow> rows;
    if (!cl_oAktifGrup)
        return rows;
    int number = 0;
    // Taken by reference, so that names cleared below are cleared in the stored group and not just
    // in the row. Local parameters get no row, as the caller has nothing to bind to them.
    for (_cl_paramBinding &binding : cl_oAktifGrup->cl_vBindings) {
        if (binding.cl_vKind == _cl_paramBinding::Local)
            continue;
        ++number;
        const _cl_operandDataDeger *parameter =
            binding.cl_vParameter.isEmpty() ? nullptr : cl_vOperands->cl_fFindOperand(binding.cl_vParameter);
        if (parameter && parameter->cl_vParamKind == _cl_paramBinding::Local)
            continue;
        _cl_paramRow row;
        row.cl_vNumber = number;
        if (parameter)
            row.cl_vDescription = parameter->cl_vDescription;
        else
            binding.cl_vParameter.clear();
        if (!binding.cl_vOperand.isEmpty() && cl_vOperands->cl_fFindOperand(binding.cl_vOperand))
            row.cl_vOperand = binding.cl_vOperand;
        else
            binding.cl_vOperand.clear();
        row.cl_vType = binding.cl_vType;
        row.cl_vParameter = binding.cl_vParameter;
        // QMultiMap::values gives the value inserted last first.
        row.cl_vCandidates = cl_vAdaylar.values(binding.cl_vType);
        rows.append(row);
    }
    return rows;
}

bool _cl_callParameters::cl_fOperandAta(const QString &parameter, const QString &operandName, QString *reason)
{
    const _cl_operandDataDeger *operand = cl_vOperands->cl_fFindOperand(operandName);
    // `reason` is left as it was here; it is written only for an operand of the wrong type.
    if (!operand)
        return false;
    if (cl_oAktifGrup) {
        auto binding = cl_oAktifGrup->cl_vBindings.find(parameter);
        if (binding != cl_oAktifGrup->cl_vBindings.end()) {
            // The sub-program reads the parameter as its own type; the copy
            // from an operand of another type would cut or reinterpret it.
            const QString wrongType = _cl_operandSlotTypes::cl_fRefusal(operand, {binding->cl_vType});
            if (!wrongType.isEmpty()) {
                if (reason)
                    *reason = wrongType;
                return false;
            }
            binding->cl_vOperand = operandName;
        }
    }
    return true;
}

// A call whose bindings were never loaded counts as incomplete, while a loaded one with no input
// or output parameters is complete. The candidates stay those of the last load, although the
// active group changes.
bool _cl_callParameters::cl_fEksikParametreVarmi(int itemNo)
{
    _cl_bindingGroup *group = cl_vOperands->cl_vParamBindings.value(itemNo, nullptr);
    if (!group)
        return true;
    cl_oAktifGrup = group;
    for (const _cl_paramBinding &binding : qAsConst(group->cl_vBindings)) {
        if (binding.cl_vKind != _cl_paramBinding::Input && binding.cl_vKind != _cl_paramBinding::Output)
            continue;
        const _cl_operandDataDeger *operand =
            binding.cl_vOperand.isEmpty() ? nullptr : cl_vOperands->cl_fFindOperand(binding.cl_vOperand);
        // A stored binding of another type than its parameter is no binding
        // the cell would take.
        if (!operand || !_cl_operandSlotTypes::cl_fTakes(operand, {binding.cl_vType}))
            return true;
    }
    return false;
}

// Mode 1 dereferences the operand's own name, so "A" gives "(*A)". Mode 2 prefers the system name
// and asks the global environment only when there is none. An unknown operand or any other mode
// gives an empty string.
QString _cl_callParameters::cl_fOperandCIfadesi(const QString &name, int mode) const
{
    const _cl_operandDataDeger *operand = cl_vOperands->cl_fFindOperand(name);
    if (!operand)
        return QString();
    if (mode == 1)
        return QStringLiteral("(*") + name + QLatin1Char(')');
    if (mode == 2)
        return operand->cl_vSystemName.isEmpty() ? cl_oGlobalEnv->cl_fOperandCExpression(operand)
                                                 : operand->cl_vSystemName;
    return QString();
}

// With P bound to X, mode 1 gives "(*P)=(*X);" before the call and, if P is an output,
// "(*X)=(*P);" after it. Outputs are copied in as well, so one the sub-program leaves unwritten
// hands X its old value back. Every input and output must be bound first, which
// cl_fEksikParametreVarmi tells: an unbound operand yields an empty side in the assignment.
QString _cl_callParameters::cl_fCopyLines(int mode, int itemNo, bool outputsOnly) const
{
    const _cl_bindingGroup *group = cl_vOperands->cl_vParamBindings.value(itemNo, nullptr);
    if (!group)
        return QString();
    QString lines;
    for (const _cl_paramBinding &binding : group->cl_vBindings) {
        const _cl_operandDataDeger *parameter = cl_vOperands->cl_fFindOperand(binding.cl_vParameter);
        if (!parameter)
            continue;
        // The kind comes from the parameter operand itself, so a change made since the last load
        // already counts.
        const int kind = parameter->cl_vParamKind;
        const QString parameterC = cl_fOperandCIfadesi(binding.cl_vParameter, mode);
        const QString actualC = cl_fOperandCIfadesi(binding.cl_vOperand, mode);
        if (outputsOnly && kind == _cl_paramBinding::Output)
            lines += actualC + QLatin1Char('=') + parameterC + QLatin1Char(';');
        else if (!outputsOnly && (kind == _cl_paramBinding::Input || kind == _cl_paramBinding::Output))
            lines += parameterC + QLatin1Char('=') + actualC + QLatin1Char(';');
    }
    return lines;
}

QString _cl_callParameters::cl_fGirisAtamaKodu(int mode, int itemNo) const
{
    return cl_fCopyLines(mode, itemNo, false);
}

QString _cl_callParameters::cl_fCikisAtamaKodu(int mode, int itemNo) const
{
    return cl_fCopyLines(mode, itemNo, true);
}

void _cl_callParameters::cl_fParametreleriSil(int itemNo)
{
    _cl_bindingGroup *group = cl_vOperands->cl_vParamBindings.take(itemNo);
    // The active pointer must not outlive its group, as the row listing and the binding would then
    // use freed memory. For an unknown item the group is null and the delete does nothing.
    if (group == cl_oAktifGrup)
        cl_oAktifGrup = nullptr;
    delete group;
}

void _cl_callParameters::cl_fAltProgramCagrilariniSil(const QString &key)
{
    cl_vOperands->cl_fDeleteOperandsOfOwner(key);
    // A reference, so that the erasing below changes the manager's own map and not a copy.
    auto &groups = cl_vOperands->cl_vParamBindings;
    for (auto it = groups.begin(); it != groups.end();) {
        if (it.value()->cl_vSubProgramKey == key) {
            if (it.value() == cl_oAktifGrup)
                cl_oAktifGrup = nullptr;
            // Freed before the erase, which invalidates the iterator that leads to the group; the
            // loop goes on from the one erase returns.
            delete it.value();
            it = groups.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace lumera
