/*
 * Carries an operand's new name into a call's bindings, first as bound operand, then as parameter
 * key.
 */
#include "core/bindinggroup.h"

namespace lumera {

bool _cl_bindingGroup::cl_fRenameOperand(const QString &oldName, const QString &newName, const QString &owner)
{
    if (oldName.isEmpty() || oldName == newName)
        return false;
    bool changed = false;
    for (_cl_paramBinding &binding : cl_vBindings) {
        if (binding.cl_vOperand == oldName) {
            binding.cl_vOperand = newName;
            changed = true;
        }
    }
    if (owner.isEmpty() || owner != cl_vSubProgramKey)
        return changed;
    const auto parameter = cl_vBindings.find(oldName);
    if (parameter == cl_vBindings.end() || cl_vBindings.contains(newName))
        return changed;
    // Copied before the erase, which invalidates the iterator. A parameter already keyed by the
    // new name is never overwritten, because that case returned above.
    _cl_paramBinding binding = parameter.value();
    cl_vBindings.erase(parameter);
    binding.cl_vParameter = newName;
    cl_vBindings.insert(newName, binding);
    return true;
}

} // namespace lumera
