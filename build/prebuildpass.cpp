// The pre-build pass: every command placed on a page becomes C text through
// its library templates, rung by rung (a rung being every object joined
// through wires, build/rungshape.h). Conditions nest: a command with a
// condition opens a block that holds everything to its right on the rung, up
// to a wire where rows join again or a box whose output feeds what follows
// it (a timer, a counter...). Every object is generated once. Texts that
// belong elsewhere in the program (the 1 ms function, start-up, definitions,
// helper files) are gathered in the generator's lists.
#include "build/buildhost.h"
#include "build/codegenerator.h"
#include "build/codetemplates.h"
#include "build/rungshape.h"
#include "core/commanddef.h"
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandgrammar.h"
#include "core/operandmanager.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

namespace lumera {

namespace {

const QString kPrebuildTemplates = QStringLiteral("prebuild.in");

// The jump and the label it jumps to, by command code.
constexpr int kJumpCommand = 36;
constexpr int kLabelCommand = 37;

} // namespace

void _cl_codeGenerator::cl_fPreBuildPass(int mode)
{
    cl_vEksikParametre = false;
    cl_vHost->cl_fStoreOpenCProgram();
    // One reading of this computer's settings for the whole build.
    cl_vHost->cl_fReadSettings();

    if (_cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager())
        manager->cl_vCodeNames.clear();
    cl_vHost->cl_fClearFindList();
    cl_vBuildErrors.clear();
    cl_vBuildFindings.clear();
    cl_vReported.clear();
    cl_vBuildNotes.clear();
    cl_vNoted.clear();
    cl_vOrigins.cl_fClear();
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

    cl_vGenerated.clear();
    cl_vPassBitCount = 0;
    for (int p = 0; p < pages.size(); ++p) {
        _cl_layer *page = pages.at(p);
        cl_vCurrentPage = p;
        page->cl_vFunctionLines.clear();
        page->cl_vProgramLines.clear();
        page->cl_vResetLines.clear();
        for (const QStringList *list :
             {&page->cl_vFunctionLines, &page->cl_vProgramLines, &page->cl_vResetLines})
            cl_vOrigins.cl_fForget(*list);

        cl_vBlokSonuLines.clear();
        cl_vOrigins.cl_fForget(cl_vBlokSonuLines);
        cl_vPageLabels.clear();
        cl_vPageJumps.clear();
        const _cl_rungShape shape(page);
        for (const _cl_rung &rung : shape.cl_fRungs()) {
            cl_fGenerateRung(page, rung, mode);
            if (cl_vEksikParametre)
                break;
        }
        cl_vOrigins.cl_fAppendList(page->cl_vProgramLines, cl_vBlokSonuLines);
        if (cl_vEksikParametre)
            break;
        cl_fCheckJumps(page);
    }
    cl_vCurrentPage = -1;
    cl_vRungShape = nullptr;
    cl_fCheckSlotTypesOfTheRest();
}

// A rung: its starts walked from the top down, each path nested to its right
// up to a wire where rows join again; such a wire gets a work Bit, cleared at
// the rung's start and set by every path that reaches it, and what it feeds
// is generated once, under that Bit, after every path into it. So an object
// fed by several paths acts once a scan on the power of all of them. A box
// that passes its output on ends the nesting of the paths into it the same
// way: after every path into it, it is evaluated and what follows it is
// generated under its output.
void _cl_codeGenerator::cl_fGenerateRung(_cl_layer *page, const _cl_rung &rung, int mode)
{
    cl_vRung = RungLines();
    cl_vRungShape = &rung;
    cl_vJoinBits.clear();
    for (const _cl_object *target : rung.cl_vLoopTargets)
        cl_fBuildError(cl_vCurrentPage, target->cl_vItemNo, tr("Basamakta kendine dönen bağlantı var."));
    for (const _cl_rungStep &step : rung.cl_vSteps) {
        if (step.cl_vJoin == -1)
            continue;
        const int wire = step.cl_vJoin;
        const QString bit = cl_fPassBit(QStringLiteral("kybjoin"));
        cl_vJoinBits.insert(wire, bit);
        cl_fRungLine(RungStart,
                     codetemplates::line(kPrebuildTemplates, QStringLiteral("bit_clear"),
                                         {{QStringLiteral("FLAG"), bit}}),
                     nullptr);
    }
    for (_cl_object *start : rung.cl_vStarts)
        cl_fGenerateObjectCode(page, start, mode);
    for (const _cl_rungStep &step : rung.cl_vSteps) {
        if (step.cl_vBox) {
            cl_fGenerateBoxOutput(page, step.cl_vBox, mode);
            continue;
        }
        const int wire = step.cl_vJoin;
        cl_fRungLines(RungBody,
                      codetemplates::lines(kPrebuildTemplates, QStringLiteral("condition_open"),
                                           {{QStringLiteral("CONDITION"),
                                             QStringLiteral("mem->") + cl_vJoinBits.value(wire)}}),
                      nullptr);
        for (_cl_object *next : _cl_rungShape::cl_fFedObjects(page, page->cl_fConnector(wire)))
            cl_fGenerateObjectCode(page, next, mode);
        cl_fRungLines(RungBody, codetemplates::lines(kPrebuildTemplates, QStringLiteral("condition_close")),
                      nullptr);
    }
    for (QStringList &part : cl_vRung.cl_vParts) {
        cl_vOrigins.cl_fAppendList(page->cl_vProgramLines, part);
        cl_vOrigins.cl_fForget(part);
    }
    cl_vRung = RungLines();
}

void _cl_codeGenerator::cl_fRungLines(RungPart part, const QStringList &lines, const _cl_object *object)
{
    cl_vOrigins.cl_fAppend(cl_vRung.cl_vParts[part], lines, cl_fOriginOf(object));
}

_cl_lineOrigin _cl_codeGenerator::cl_fOriginOf(const _cl_object *object) const
{
    _cl_lineOrigin origin;
    origin.cl_vPage = cl_vCurrentPage;
    origin.cl_vItem = object ? object->cl_vItemNo : -1;
    // The rung is named by the row the page numbers beside its topmost start
    // (the object stands its picture's offset below the row's grid point).
    if (cl_vRungShape && !cl_vRungShape->cl_vStarts.isEmpty()) {
        const _cl_object *start = cl_vRungShape->cl_vStarts.first();
        origin.cl_vRung =
            int((start->pos().y() - start->cl_vCommandDef->cl_vPictureYOffset) / _cl_layer::cl_cRowPitch) + 1;
    }
    return origin;
}

void _cl_codeGenerator::cl_fAppendFrom(QStringList &list, const QString &entry, const _cl_object *object)
{
    cl_vOrigins.cl_fAppend(list, entry, cl_fOriginOf(object));
}

bool _cl_codeGenerator::cl_fOnPage(const _cl_layer *page, const QString &line) const
{
    if (page->cl_vProgramLines.contains(line))
        return true;
    for (const QStringList &part : cl_vRung.cl_vParts)
        if (part.contains(line))
            return true;
    return false;
}

QString _cl_codeGenerator::cl_fPassBit(const QString &kind)
{
    const QString name = kind + QString::number(++cl_vPassBitCount);
    cl_fDeclareGeneratedVariable(name, QStringLiteral("Bit"));
    return name;
}

// A jump whose label is not on its page (deleted, or on another page, which
// is another C function) would reach the compiler as a label "used but not
// defined", a line that does not lead to the jump: it is reported on the jump
// itself, and the program is not compiled.
void _cl_codeGenerator::cl_fCheckJumps(const _cl_layer *page)
{
    for (const _cl_object *jump : qAsConst(cl_vPageJumps)) {
        const _cl_operandDataDeger *label = jump->cl_fOperand(0);
        if (!label || cl_vPageLabels.contains(cl_fNameAsWritten(label)))
            continue;
        cl_fBuildError(cl_vCurrentPage, jump->cl_vItemNo,
                       tr("Etiket bulunamadı! ") + page->cl_vName + QStringLiteral(" / ") +
                           jump->cl_vCommandDef->cl_fNameText() + QLatin1Char(' ') + label->cl_vName);
    }
}

void _cl_codeGenerator::cl_fGenerateObjectCode(_cl_layer *page, _cl_object *object, int mode)
{
    // A page whose wires list an object twice still gets its C once.
    if (cl_vGenerated.contains(object))
        return;
    cl_vGenerated.insert(object);
    const int command = object->cl_vCommandDef->cl_vKomutIndex;
    if (command == kJumpCommand)
        cl_vPageJumps.append(object);
    else if (command == kLabelCommand && object->cl_fOperand(0))
        cl_vPageLabels.insert(cl_fNameAsWritten(object->cl_fOperand(0)));

    const int n = object->cl_vItemNo;
    ++cl_vFnCounter;
    cl_fCheckSlotConstants(cl_vCurrentPage, object);
    cl_fCheckSlotTypes(cl_vCurrentPage, object);

    cl_fAppendFrom(cl_vMainLoopHeaderLines, object->cl_fMainLoopHeader(n, mode), object);

    const QString blockEnd = object->cl_fBlokSonu(n, mode);
    if (!cl_vBlokSonuLines.contains(blockEnd) && !cl_fOnPage(page, blockEnd))
        cl_fAppendFrom(cl_vBlokSonuLines, blockEnd, object);

    // Once a rung: the rung-end statements of one operand's work value
    // stand after every rung that computes it, so that the rungs below see
    // this scan's value. A box that passes its output on is evaluated by
    // its rung-end statement where what follows it begins.
    const bool passesOutput = _cl_rungShape::cl_fPassesOutput(object);
    if (!passesOutput) {
        const QString rungEnd = object->cl_fIfSonu(n, mode);
        if (!rungEnd.isEmpty() && !cl_vRung.cl_vParts[RungEnd].contains(rungEnd))
            cl_fRungLine(RungEnd, rungEnd, object);
    }

    if (!object->cl_vCodeMsDone) {
        cl_fAppendFrom(cl_vMsLines, object->cl_fCodeMs(n, mode), object);
        object->cl_vCodeMsDone = true;
    }
    if (!object->cl_vFnInitDone) {
        cl_fAppendFrom(cl_vFnInitLines, object->cl_fFnInitCode(n, mode), object);
        object->cl_vFnInitDone = true;
    }

    // Once a page: two coils of one operand on a page clear its work value
    // once and so both set it.
    QString notCode = object->cl_fNotCode(n, mode);
    if (!notCode.isEmpty()) {
        notCode = codetemplates::line(kPrebuildTemplates, QStringLiteral("not_code"),
                                      {{QStringLiteral("TEXT"), notCode}});
        if (!cl_fOnPage(page, notCode))
            cl_fRungLine(command == kLabelCommand ? RungLabels : RungStart, notCode, object);
    }

    const QString define = object->cl_fDefineCode(n, mode);
    if (!define.isEmpty() && !cl_vDefineCodeLines.contains(define))
        cl_fAppendFrom(cl_vDefineCodeLines, define, object);
    const QString ladderEnd = object->cl_fLadderSonu(n, mode);
    if (!ladderEnd.isEmpty() && !cl_vLadderSonuLines.contains(ladderEnd))
        cl_fAppendFrom(cl_vLadderSonuLines, ladderEnd, object);

    if (command == kJumpCommand) {
        // The jump is asked for where the rung reaches it and taken after
        // the rung's end: the rung's other paths and outputs are not cut
        // short by it.
        const QString bit = cl_fPassBit(QStringLiteral("kybjump"));
        const QHash<QString, QString> values{{QStringLiteral("FLAG"), bit},
                                             {QStringLiteral("JUMP"), object->cl_fCodeBlokBas(n, mode)}};
        cl_fRungLine(RungStart, codetemplates::line(kPrebuildTemplates, QStringLiteral("bit_clear"), values),
                     object);
        cl_fRungLine(RungBody, codetemplates::line(kPrebuildTemplates, QStringLiteral("bit_set"), values),
                     object);
        cl_fRungLines(RungJumps, codetemplates::lines(kPrebuildTemplates, QStringLiteral("jump"), values),
                      object);
    } else {
        cl_fRungLine(RungBody, object->cl_fCodeBlokBas(n, mode), object);
    }

    if (object->cl_vCommandDef->cl_vHasFunctionCode != 0) {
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
        cl_fAppendFrom(page->cl_vResetLines,
                       codetemplates::line(kPrebuildTemplates, QStringLiteral("flag_reset"), values), object);
        cl_fRungLine(RungBody, codetemplates::line(kPrebuildTemplates, QStringLiteral("call"), values),
                     object);
        cl_vOrigins.cl_fAppend(
            page->cl_vFunctionLines,
            codetemplates::lines(kPrebuildTemplates, QStringLiteral("function_block"), values),
            cl_fOriginOf(object));
    }

    // What follows a box that passes its output on is its rung step's.
    if (!passesOutput)
        cl_fGenerateFollowing(page, object, mode);
}

// A box that passes its output on, at its rung step: every path into it has
// set its input, so its evaluation gives this scan's output, and what follows
// runs on that output alone, whatever the box's input is.
void _cl_codeGenerator::cl_fGenerateBoxOutput(_cl_layer *page, _cl_object *box, int mode)
{
    const QString evaluation = box->cl_fIfSonu(box->cl_vItemNo, mode);
    if (!evaluation.isEmpty())
        cl_fRungLine(RungBody, evaluation, box);
    cl_fGenerateFollowing(page, box, mode);
}

void _cl_codeGenerator::cl_fGenerateFollowing(_cl_layer *page, _cl_object *object, int mode)
{
    const int n = object->cl_vItemNo;
    const QString condition = object->cl_fCode(n, mode);
    if (!condition.isEmpty()) {
        cl_fRungLines(RungBody,
                      codetemplates::lines(kPrebuildTemplates, QStringLiteral("condition_open"),
                                           {{QStringLiteral("CONDITION"), condition}}),
                      object);
        const QString work = object->cl_fCodeWork(n, mode);
        if (!work.isEmpty())
            cl_fRungLine(RungBody, work, object);
    }

    const _cl_connector *wire = _cl_rungShape::cl_fFollowedOutput(page, object);
    if (wire && !cl_vRungShape->cl_vLoopSources.contains(object)) {
        const auto join = cl_vJoinBits.constFind(wire->cl_vNumber);
        if (join != cl_vJoinBits.cend()) {
            cl_fRungLine(RungBody,
                         codetemplates::line(kPrebuildTemplates, QStringLiteral("bit_set"),
                                             {{QStringLiteral("FLAG"), join.value()}}),
                         object);
        } else {
            for (_cl_object *next : _cl_rungShape::cl_fFedObjects(page, wire))
                cl_fGenerateObjectCode(page, next, mode);
        }
    }

    if (!condition.isEmpty())
        cl_fRungLines(RungBody, codetemplates::lines(kPrebuildTemplates, QStringLiteral("condition_close")),
                      object);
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

void _cl_codeGenerator::cl_fAddGeneratedVariable(const QString &name,
                                                 std::unique_ptr<_cl_operandDataDeger> record)
{
    cl_vGeneratedVariables[name] = std::move(record);
}

} // namespace lumera
