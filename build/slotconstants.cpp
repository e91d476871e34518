// The constants of the commands' slots, as the build writes them into the C:
// a constant reaches the controller only when the compilers of both the
// controller and the simulator read it as the number the user wrote, and
// only as a value the slot can hold. Whatever road it came by (the pop-up,
// a paste, an import, a stored project), one the slot's cell would refuse
// now stops the build with a finding at the command that names its place
// (page, row, command, slot) and the constant.
#include "build/buildhost.h"
#include "build/codegenerator.h"
#include "core/commanddef.h"
#include "core/countedtime.h"
#include "core/operanddatadeger.h"
#include "core/operandgrammar.h"
#include "core/operandslottypes.h"
#include "ladder/scene/commandslotcheck.h"
#include "ladder/scene/object.h"

#include <QRegularExpression>

namespace lumera {

namespace {

// Sbt constants are written into the C as they are named: only constants C
// itself reads may get there (the grammar's binary constants, "#101", do not).
bool isCConstant(const QString &name)
{
    return cl_fIsOperandConstant(name) && !name.contains(QLatin1Char('#'));
}

} // namespace

QString _cl_codeGenerator::cl_fSlotPlace(int page, const _cl_object *object, int slot) const
{
    const _cl_layer *layer = cl_vHost ? cl_vHost->cl_fBuildPages().value(page) : nullptr;
    return layer ? _cl_commandSlotCheck::cl_fSlotPlace(layer, object, slot)
                 : cl_fSlotCaption(object->cl_vCommandDef, slot);
}

void _cl_codeGenerator::cl_fCheckSlotConstants(int page, const _cl_object *object)
{
    const _cl_commandDef *def = object->cl_vCommandDef;
    const auto writtenIntoNames = [def](int slot) {
        const QString token = QStringLiteral("[Par%1]").arg(slot);
        for (const QString *text :
             {&def->cl_vCode, &def->cl_vCodeWork, &def->cl_vCodeBlokBas, &def->cl_vNotCode,
              &def->cl_vBlokSonu, &def->cl_vCodeMs, &def->cl_vFnCode, &def->cl_vFnInitCode,
              &def->cl_vDefineCode, &def->cl_vMainLoopHeader, &def->cl_vIfSonu, &def->cl_vLadderSonu})
            if (text->contains(token))
                return true;
        return false;
    };
    for (int slot = 0; slot < object->cl_vOperands.size(); ++slot) {
        const _cl_operandDataDeger *operand = object->cl_vOperands.at(slot);
        if (!operand || operand->cl_vDataType != QLatin1String("Sbt"))
            continue;
        const QString caption = cl_fSlotPlace(page, object, slot);
        if (cl_fHasLeadingZero(operand->cl_vName))
            cl_fConstantNote(page, object->cl_vItemNo, operand->cl_vName);
        if (!isCConstant(operand->cl_vName)) {
            cl_fBuildError(page, object->cl_vItemNo,
                           tr("%1: sabit C'de yazılamaz: %2").arg(caption, operand->cl_vName));
            continue;
        }
        // The constant is written as it stands: it must mean the same number to
        // the controller's compiler as to the simulator's.
        const bool realTaken = slot < def->cl_vOperandDefs.size() &&
                               def->cl_vOperandDefs.at(slot).cl_vItemNames.contains(QStringLiteral("Real"));
        const QString fitError = cl_fConstantFitError(cl_fConstantFit(operand->cl_vName, realTaken));
        if (!fitError.isEmpty()) {
            cl_fBuildError(page, object->cl_vItemNo, fitError.arg(caption, operand->cl_vName));
            continue;
        }
        const qint64 longest = cl_fLongestCountedTime(def->cl_vKomutIndex, slot);
        if (longest >= 0 && cl_fConstantAbove(operand->cl_vName, longest)) {
            cl_fBuildError(page, object->cl_vItemNo,
                           tr("%1: sabit süre en fazla %3 olabilir: %2")
                               .arg(caption, operand->cl_vName, QString::number(longest)));
            continue;
        }
        // A value the slot's types cannot hold (a 2 where a Bit is read, a
        // negative number or 4294967296 where the whole types are read) would
        // reach the controller as another number.
        const QStringList types = slot < def->cl_vOperandDefs.size()
                                      ? _cl_operandSlotTypes::cl_fCommandSlot(def->cl_vOperandDefs.at(slot))
                                      : QStringList();
        const QString outside = _cl_operandSlotTypes::cl_fConstantRefusal(operand->cl_vName, types);
        if (!outside.isEmpty()) {
            cl_fBuildError(page, object->cl_vItemNo,
                           tr("%1: %2: %3").arg(caption, outside, operand->cl_vName));
            continue;
        }
        // A channel the CPU has not: the driver would be handed a group
        // that does not exist.
        const QString channel =
            _cl_operandSlotTypes::cl_fChannelRefusal(def->cl_vKomutIndex, slot, operand->cl_vName);
        if (!channel.isEmpty()) {
            cl_fBuildError(page, object->cl_vItemNo,
                           tr("%1: %2: %3").arg(caption, channel, operand->cl_vName));
            continue;
        }
        // A slot written into names ("[ParN]", the names a PID set-up
        // defines) takes a constant of digits only: a sign, a point or a
        // hexadecimal form would break the name.
        static const QRegularExpression digits(QStringLiteral("\\A[0-9]+\\z"));
        if (!digits.match(operand->cl_vName).hasMatch() && writtenIntoNames(slot))
            cl_fBuildError(page, object->cl_vItemNo, cl_fNamePartError(caption, operand->cl_vName));
    }
}

} // namespace lumera
