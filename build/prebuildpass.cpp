// The pre-build pass: every command placed on a page becomes C text through
// its library templates, rung by rung. Conditions nest: a command with a
// condition opens a block that holds everything to its right on the rung.
// Texts that belong elsewhere in the program (the 1 ms function, start-up,
// definitions, helper files) are gathered in the generator's lists.
#include "build/buildhost.h"
#include "build/codegenerator.h"
#include "build/codetemplates.h"
#include "core/commanddef.h"
#include "core/countedtime.h"
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandgrammar.h"
#include "core/operandmanager.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace lumera {

namespace {

const QString kPrebuildTemplates = QStringLiteral("prebuild.in");

// The jump and the label it jumps to, by command code.
constexpr int kJumpCommand = 36;
constexpr int kLabelCommand = 37;

// The objects a wire feeds, in the order the walk takes them: from the top
// down; of objects at one height the one listed later on the wire first.
QList<_cl_object *> fedObjects(const _cl_layer *page, const _cl_connector *wire)
{
    struct Fed
    {
        _cl_object *object;
        int listed;
    };
    QList<Fed> fed;
    for (int i = 0; i < wire->cl_vTargets.size(); ++i)
        if (_cl_object *object = page->cl_fObject(wire->cl_vTargets.at(i)))
            fed.append({object, i});
    std::stable_sort(fed.begin(), fed.end(), [](const Fed &a, const Fed &b) {
        if (a.object->pos().y() != b.object->pos().y())
            return a.object->pos().y() < b.object->pos().y();
        return a.listed > b.listed;
    });
    QList<_cl_object *> objects;
    for (const Fed &f : qAsConst(fed))
        objects.append(f.object);
    return objects;
}

// Sbt constants are written into the C as they are named: only constants C
// itself reads may get there (the grammar's binary constants, "#101", do not).
bool isCConstant(const QString &name)
{
    return cl_fIsOperandConstant(name) && !name.contains(QLatin1Char('#'));
}

} // namespace

void _cl_codeGenerator::cl_fPreBuildPass(int mode)
{
    cl_vEksikParametre = false;
    cl_vHost->cl_fStoreOpenCProgram();

    if (_cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager())
        manager->cl_vCodeNames.clear();
    cl_vHost->cl_fClearFindList();
    cl_vBuildErrors.clear();
    cl_vBuildFindings.clear();
    cl_vReported.clear();
    cl_vGeneratedVariables.clear();
    cl_vMsLines.clear();
    cl_vFnInitLines.clear();
    cl_vDefineCodeLines.clear();
    cl_vLadderSonuLines.clear();
    cl_vMainLoopHeaderLines.clear();
    cl_vDefineLines.clear();
    cl_vIncludeNames.clear();

    const QList<_cl_layer *> pages = cl_vHost->cl_fBuildPages();
    cl_vFnCounter = 0;
    for (_cl_layer *page : pages) {
        for (int i = 0; i < _cl_layer::cl_cTableSize; ++i) {
            _cl_object *object = page->cl_fObject(i);
            if (!object)
                continue;
            object->cl_vGenNo = -1;
            object->cl_vCodeMsDone = false;
            object->cl_vFnInitDone = false;
            object->cl_vHataVar = false;
            const QString &header = object->cl_vCommandDef->cl_vHeaderFile;
            if (!header.isEmpty() && !cl_vIncludeNames.contains(header))
                cl_vIncludeNames.append(header);
        }
    }

    for (int p = 0; p < pages.size(); ++p) {
        _cl_layer *page = pages.at(p);
        cl_vCurrentPage = p;
        page->cl_vFunctionLines.clear();
        page->cl_vProgramLines.clear();
        page->cl_vResetLines.clear();

        // Rung starts by height; of two at one height the later item stays.
        QMap<double, _cl_object *> starts;
        for (int i = 0; i < _cl_layer::cl_cTableSize; ++i) {
            _cl_object *object = page->cl_fObject(i);
            if (!object || object->cl_vInputConnector == -1)
                continue;
            const _cl_connector *wire = page->cl_fConnector(object->cl_vInputConnector);
            if (wire && wire->cl_vRail)
                starts.insert(object->pos().y(), object);
        }

        cl_vBlokSonuLines.clear();
        cl_vPageLabels.clear();
        cl_vPageJumps.clear();
        for (_cl_object *start : qAsConst(starts)) {
            cl_vIfSonuLines.clear();
            cl_vRungStart = page->cl_vProgramLines.size();
            cl_vWalkPath.clear();
            cl_fGenerateObjectCode(page, start, mode, 0);
            page->cl_vProgramLines += cl_vIfSonuLines;
            if (cl_vEksikParametre)
                break;
        }
        page->cl_vProgramLines += cl_vBlokSonuLines;
        if (cl_vEksikParametre)
            break;
        cl_fCheckJumps(page);
    }
    cl_vCurrentPage = -1;
}

// A jump whose label is not on its page (deleted, or on another page, which
// is another C function) would reach the compiler as a label "used but not
// defined", a line that does not lead to the jump: it is reported on the jump
// itself, and the program is not compiled.
void _cl_codeGenerator::cl_fCheckJumps(const _cl_layer *page)
{
    for (const _cl_object *jump : qAsConst(cl_vPageJumps)) {
        const _cl_operandDataDeger *label = jump->cl_fOperand(0);
        if (!label || cl_vPageLabels.contains(label->cl_vName))
            continue;
        cl_fBuildError(cl_vCurrentPage, jump->cl_vItemNo,
                       tr("Etiket bulunamadı! ") + page->cl_vName + QStringLiteral(" / ") +
                           jump->cl_vCommandDef->cl_fNameText() + QLatin1Char(' ') + label->cl_vName);
    }
}

QString _cl_codeGenerator::cl_fGenerateObjectCode(_cl_layer *page, _cl_object *object, int mode, int depth)
{
    // A wire that leads back into the rung's own path would be walked for
    // ever; it is reported and not followed.
    if (cl_vWalkPath.contains(object)) {
        cl_fBuildError(cl_vCurrentPage, object->cl_vItemNo, tr("Basamakta kendine dönen bağlantı var."));
        return QString();
    }
    cl_vWalkPath.append(object);
    const int command = object->cl_vCommandDef->cl_vKomutIndex;
    if (command == kJumpCommand)
        cl_vPageJumps.append(object);
    else if (command == kLabelCommand && object->cl_fOperand(0))
        cl_vPageLabels.insert(object->cl_fOperand(0)->cl_vName);

    QStringList &program = page->cl_vProgramLines;
    const int n = object->cl_vItemNo;
    ++cl_vFnCounter;
    cl_fCheckSlotConstants(cl_vCurrentPage, object);

    cl_vMainLoopHeaderLines.append(object->cl_fMainLoopHeader(n, mode));

    const QString blockEnd = object->cl_fBlokSonu(n, mode);
    if (!cl_vBlokSonuLines.contains(blockEnd) && !program.contains(blockEnd))
        cl_vBlokSonuLines.append(blockEnd);

    const QString rungEnd = object->cl_fIfSonu(n, mode);
    if (!rungEnd.isEmpty()) {
        program.removeOne(rungEnd);
        if (!cl_vIfSonuLines.contains(rungEnd))
            cl_vIfSonuLines.append(rungEnd);
    }

    if (!object->cl_vCodeMsDone) {
        cl_vMsLines.append(object->cl_fCodeMs(n, mode));
        object->cl_vCodeMsDone = true;
    }
    if (!object->cl_vFnInitDone) {
        cl_vFnInitLines.append(object->cl_fFnInitCode(n, mode));
        object->cl_vFnInitDone = true;
    }

    QString notCode = object->cl_fNotCode(n, mode);
    if (!notCode.isEmpty()) {
        notCode = codetemplates::line(kPrebuildTemplates, QStringLiteral("not_code"),
                                      {{QStringLiteral("TEXT"), notCode}});
        if (!program.contains(notCode)) {
            program.insert(cl_vRungStart, notCode);
            ++cl_vRungStart;
        }
    }

    const QString define = object->cl_fDefineCode(n, mode);
    if (!define.isEmpty() && !cl_vDefineCodeLines.contains(define))
        cl_vDefineCodeLines.append(define);
    const QString ladderEnd = object->cl_fLadderSonu(n, mode);
    if (!ladderEnd.isEmpty() && !cl_vLadderSonuLines.contains(ladderEnd))
        cl_vLadderSonuLines.append(ladderEnd);

    program.append(object->cl_fCodeBlokBas(n, mode));

    if (object->cl_vCommandDef->cl_vHasFunctionCode != 0) {
        if (object->cl_vGenNo == -1) {
            object->cl_vGenNo = cl_vFnCounter;
            const QString number = QString::number(object->cl_vGenNo);
            const QString flag = QStringLiteral("kybfn") + number;
            auto record = std::make_unique<_cl_operandDataDeger>();
            record->cl_vName = flag;
            record->cl_vDataType = QStringLiteral("Bit");
            record->cl_vHidden = true;
            cl_vGeneratedVariables[flag] = std::move(record);
            const QHash<QString, QString> values{{QStringLiteral("N"), number},
                                                 {QStringLiteral("FLAG"), flag},
                                                 {QStringLiteral("FNCODE"), object->cl_fFnCode(n, mode)}};
            page->cl_vResetLines.append(
                codetemplates::line(kPrebuildTemplates, QStringLiteral("flag_reset"), values));
            program.append(codetemplates::line(kPrebuildTemplates, QStringLiteral("call"), values));
            page->cl_vFunctionLines +=
                codetemplates::lines(kPrebuildTemplates, QStringLiteral("function_block"), values);
        } else {
            program.append(codetemplates::line(kPrebuildTemplates, QStringLiteral("call_again"),
                                               {{QStringLiteral("N"), QString::number(object->cl_vGenNo)}}));
        }
    }

    const QString condition = object->cl_fCode(n, mode);
    if (!condition.isEmpty()) {
        program += codetemplates::lines(kPrebuildTemplates, QStringLiteral("condition_open"),
                                        {{QStringLiteral("CONDITION"), condition}});
        const QString work = object->cl_fCodeWork(n, mode);
        if (!work.isEmpty())
            program.append(work);
    }

    if (object->cl_vOutputConnector != -1) {
        if (const _cl_connector *wire = page->cl_fConnector(object->cl_vOutputConnector))
            for (_cl_object *next : fedObjects(page, wire))
                cl_fGenerateObjectCode(page, next, mode, depth + 1);
    }

    if (!condition.isEmpty())
        program += codetemplates::lines(kPrebuildTemplates, QStringLiteral("condition_close"));

    cl_vWalkPath.removeLast();
    return notCode;
}

QString _cl_codeGenerator::cl_fSlotCaption(const _cl_commandDef *def, int slot)
{
    if (!def || slot < 0 || slot >= def->cl_vOperandDefs.size())
        return QString();
    const _cl_commandOperandDef &operand = def->cl_vOperandDefs.at(slot);
    const QString caption = operand.cl_fCaption();
    return caption.isEmpty() ? operand.cl_vDisplayName : caption;
}

QString _cl_codeGenerator::cl_fNamePartError(const QString &slotCaption, const QString &value)
{
    return tr("%1: %2 bir C adının parçası olamaz!").arg(slotCaption, value);
}

QString _cl_codeGenerator::cl_fConstantFitError(ConstantFit fit)
{
    switch (fit) {
    case ConstantFit::RealOnly:
        return tr("%1: üslü sabit yalnız Real alan bir girişe yazılabilir: %2");
    case ConstantFit::OutsideReal:
        return tr("%1: sabit bir Real'e sığmıyor (en fazla ±3.4e38): %2");
    case ConstantFit::OutsideWhole:
        return tr("%1: sabit 64 bitlik bir tam sayıya sığmıyor: %2");
    case ConstantFit::Fits:
        break;
    }
    return QString();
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
        const QString caption = cl_fSlotCaption(def, slot);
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
        // A slot written into names ("[ParN]", the names a PID set-up
        // defines) takes a constant of digits only: a sign, a point or a
        // hexadecimal form would break the name.
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        if (!digits.match(operand->cl_vName).hasMatch() && writtenIntoNames(slot))
            cl_fBuildError(page, object->cl_vItemNo, cl_fNamePartError(caption, operand->cl_vName));
    }
}

void _cl_codeGenerator::cl_fAddGeneratedVariable(const QString &name,
                                                 std::unique_ptr<_cl_operandDataDeger> record)
{
    cl_vGeneratedVariables[name] = std::move(record);
}

} // namespace lumera
