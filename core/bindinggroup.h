#pragma once

#include "core/lostoperand.h"

#include <QMap>
#include <QString>

namespace lumera {

// How one parameter of a called sub-program is bound at one call: the actual
// (global) operand that is copied in before the call and, for an output, back
// out after it.
class _cl_paramBinding
{
public:
    enum Kind { Input = 0, Output = 1, Local = 2 };

    QString cl_vDescription; // the parameter operand's description when bound
    QString cl_vParameter;   // the parameter operand's name; its key in the group
    QString cl_vType;        // the parameter operand's type name
    QString cl_vOperand;     // the bound operand's name; empty while unbound
    qint32 cl_vKind = Input;
    // The operand a deletion unbound, until it comes again or the parameter
    // is bound anew (not saved).
    _cl_lostOperand cl_vLost;
};

// The bindings of one sub-program call object, by parameter name, and the key
// (page C identifier) of the sub-program the call named when they were made.
// The operand manager keeps one group per call object's item number and saves
// them with the project.
class _cl_bindingGroup
{
public:
    // A renamed operand keeps its bindings: wherever it is the bound
    // operand, and, when the group's sub-program is the operand's owner (the
    // operand is one of its parameters), as the parameter. True when anything
    // changed.
    bool cl_fRenameOperand(const QString &oldName, const QString &newName, const QString &owner);

    QMap<QString, _cl_paramBinding> cl_vBindings;
    QString cl_vSubProgramKey;
};

} // namespace lumera
