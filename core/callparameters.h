#pragma once

#include "core/bindinggroup.h"

#include <QList>
#include <QMultiMap>
#include <QString>
#include <QStringList>

namespace lumera {

class _cl_operandManager;

// One row of the function-parameter table: an input or output parameter of a
// call and the operands that may be bound to it.
struct _cl_paramRow
{
    int cl_vNumber = 0;
    QString cl_vDescription; // of the parameter operand
    QString cl_vOperand;     // the bound operand, or empty
    QString cl_vType;
    QString cl_vParameter;      // the row's key: the binding's parameter name
    QStringList cl_vCandidates; // global operands of the type, the last made first
};

// The parameter bindings of sub-program calls, without a window: loads and
// tidies the bindings of one call object against the operands of the called
// sub-program, answers whether a call is complete and gives the C lines that
// copy the actual operands into the parameters before the call and the
// outputs back after it. The bindings themselves live in the operand manager
// (cl_vParamBindings), so that they are saved with the project; the
// function-parameter window only shows what this class loads.
class _cl_callParameters
{
public:
    explicit _cl_callParameters(_cl_operandManager *operands);

    // Loads (or refreshes) the bindings of call object n calling `key`.
    void cl_fParametreleriYukle(int itemNo, const QString &key);
    // The rows of the group loaded last, numbered from 1 over the input and
    // output parameters; a parameter or bound operand that no longer exists is
    // cleared from its binding.
    QList<_cl_paramRow> cl_fSatirlar();
    // Binds the loaded group's parameter to an existing operand of the
    // parameter's type; false (and no change) when no operand has that name,
    // or with the reason when it is of another type.
    bool cl_fOperandAta(const QString &parameter, const QString &operandName, QString *reason = nullptr);

    // Whether a call lacks a binding: an input or output parameter bound to
    // nothing, to an operand that is gone, or to one of another type.
    bool cl_fEksikParametreVarmi(int itemNo);
    QString cl_fGirisAtamaKodu(int mode, int itemNo) const;
    QString cl_fCikisAtamaKodu(int mode, int itemNo) const;
    QString cl_fOperandCIfadesi(const QString &name, int mode) const;

    void cl_fParametreleriSil(int itemNo);
    void cl_fAltProgramCagrilariniSil(const QString &key);

    _cl_operandManager *cl_vOperands;
    QMultiMap<QString, QString> cl_vAdaylar; // type name -> global operand names
    _cl_bindingGroup *cl_oAktifGrup = nullptr;

private:
    QString cl_fCopyLines(int mode, int itemNo, bool outputsOnly) const;
};

} // namespace lumera
