// The variable block: all operands of the controller program live in one
// packed structure, plcvar_t, which the program addresses through `mem`.
// Its layout is the byte offset of every operand, which the simulator and
// the online link use to find a value, so the offsets are written back into
// the operand records here.
#include "build/buildhost.h"
#include "build/codegenerator.h"
#include "build/codetemplates.h"
#include "core/arrayelement.h"
#include "core/datatype.h"
#include "core/errorlist.h"
#include "core/globalenv.h"
#include "core/logcategories.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "tables/oprtablowidget.h"

#include <QDebug>

namespace lumera {

namespace {

const QString kVariableTemplates = QStringLiteral("variableblock.in");

bool takesPart(const _cl_operandDataDeger *operand, const _cl_dataType *type)
{
    return operand && !operand->cl_vName.isEmpty() && operand->cl_vDataType == type->cl_vName &&
           operand->cl_vHwOffset == -1 && operand->cl_vDataType != QLatin1String("Sbt") &&
           operand->cl_vDataType != QLatin1String("Combo");
}

QHash<QString, QString> member(const _cl_dataType *type, const QString &name)
{
    return {{QStringLiteral("CTYPE"), type->cl_vCType}, {QStringLiteral("NAME"), name}};
}

} // namespace

// Lays the block out front to back while a running byte offset is kept by hand: head, images,
// counters, the Integer part, edges, the parts of the other types, then the generated variables.
// Operands get their offsets as their members are emitted, so the order of the emitted lines and
// the order of the additions to `offset` must stay the same. Array elements come last, because
// they are computed from offsets set earlier in the run.
void _cl_codeGenerator::cl_fUpdateMainPLCDegiskenler()
{
    cl_vModuleDeclLines.clear();
    cl_vStructLines.clear();
    cl_vPlcVarLines.clear();

    cl_vPlcVarLines += codetemplates::lines(kVariableTemplates, QStringLiteral("head"));
    const int cpu = cl_fCPUTipKodu();
    const int imageSize = cpu == 0 ? 280 : (cpu >= 1 && cpu <= 6 ? 32 : 0);
    if (imageSize > 0)
        cl_vPlcVarLines += codetemplates::lines(kVariableTemplates, QStringLiteral("images"),
                                                {{QStringLiteral("SIZE"), QString::number(imageSize)}});
    // Bytes ahead of the Integer part: 4 * 280 + 8 = 1128 for CPU 0, 4 * 32 + 8 = 136 for CPUs 1
    // to 6, and 8 for the rest, which get no images. A change to the size of what the head, images
    // or counters templates declare needs the same change here, or every later offset is shifted.
    int offset = 4 * imageSize + 8;
    cl_vStructLines += codetemplates::lines(kVariableTemplates, QStringLiteral("part_open"));
    cl_vPlcVarLines += codetemplates::lines(kVariableTemplates, QStringLiteral("counters"));

    // Elements of arrays take their place from their base, whose offset is
    // known only once every part is laid out.
    QList<ArrayElement> elements;
    // The type table must hold Integer, since its part is laid out unconditionally and takes its
    // closing name from this record.
    const _cl_dataType *integer = cl_fDataTypeByName(QStringLiteral("Integer"));
    cl_fDeclarePart(integer, offset, elements);
    cl_vStructLines += codetemplates::lines(kVariableTemplates, QStringLiteral("part_close"),
                                            {{QStringLiteral("PREFIX"), integer->cl_vVarPrefix}});
    // The finished Integer part is moved out now so that the edges follow it; the remaining parts
    // collect in the emptied list and are appended once the generated variables are in.
    cl_vPlcVarLines += cl_vStructLines;
    cl_vStructLines.clear();

    cl_vPlcVarLines += codetemplates::lines(kVariableTemplates, QStringLiteral("edges"));
    // Accounts for the bytes of the edges lines just added; the next part starts behind them.
    offset += 4;

    // Counts on across all the parts, so that no two padding members share a number.
    int padding = 0;
    for (const _cl_dataType *type : qAsConst(cl_oGlobalEnv->cl_vDataTypes)) {
        if (type->cl_vVarPrefix.isEmpty() || type == integer)
            continue;
        cl_vStructLines += codetemplates::lines(kVariableTemplates, QStringLiteral("part_open"));
        // A part that gained no storage is still opened and closed but gets no padding. Otherwise
        // an offset of 137 is filled up to 140 with three bytes, and one of 140 goes on to 144
        // with four.
        if (cl_fDeclarePart(type, offset, elements)) {
            // Each part ends on a multiple of four, four bytes on when it is one.
            const int next = (offset / 4 + 1) * 4;
            for (; offset < next; ++offset)
                cl_vStructLines += codetemplates::lines(kVariableTemplates, QStringLiteral("padding"),
                                                        {{QStringLiteral("K"), QString::number(padding++)}});
        }
        cl_vStructLines += codetemplates::lines(kVariableTemplates, QStringLiteral("part_close"),
                                                {{QStringLiteral("PREFIX"), type->cl_vVarPrefix}});
    }

    // Generated variables follow the last part one after another, with no padding between them.
    // One whose type is unknown is logged and skipped before the offset moves, so those behind it
    // stay right.
    for (const auto &entry : cl_vGeneratedVariables) {
        _cl_operandDataDeger *variable = entry.second.get();
        if (variable->cl_vDataType == QLatin1String("Sbt"))
            continue;
        const _cl_dataType *type = cl_fDataTypeByName(variable->cl_vDataType);
        if (!type) {
            qCDebug(cl_vBuildLog).noquote() << QStringLiteral("İç hata değişken tipi bulunamadı!") << entry.first;
            continue;
        }
        cl_vStructLines += codetemplates::raw(kVariableTemplates, QStringLiteral("generated_member"),
                                              member(type, entry.first));
        variable->cl_vBlockOffset = offset;
        offset += type->cl_vSize;
    }

    cl_vBlockLength = offset;
    // Unlike the three lists cleared at the start, this one is only appended to, so calling the
    // function twice without a reset elsewhere adds the length twice.
    cl_vFnInitLines += codetemplates::lines(kVariableTemplates, QStringLiteral("block_length"),
                                            {{QStringLiteral("LENGTH"), QString::number(offset)}});
    cl_vPlcVarLines += cl_vStructLines;
    cl_vPlcVarLines += codetemplates::raw(kVariableTemplates, QStringLiteral("block_end"));

    for (const ArrayElement &element : qAsConst(elements)) {
        const QString &name = element.operand->cl_vName;
        // An element is addressed in the C as a member of its own type's
        // part at the index it names: one that does not agree with its array
        // would be read, written or watched elsewhere than the array holds it.
        // Each leads to its cell of the operand table.
        if (!cl_fIsCName(name)) {
            // A reported element keeps whatever offset its record had before; the loop goes on so
            // that one build reports the findings of all elements.
            cl_fNameFinding(element.slot, name);
            continue;
        }
        int column = _cl_OprTabloWidget::cl_ePlaceName;
        const QString refusal = cl_fElementRefusal(element.operand, &column);
        if (!refusal.isEmpty()) {
            cl_fCellBuildError(_cl_errorList::KindOperandCell, -1, element.slot, column, refusal);
            continue;
        }
        // For an array at offset 200 with elements of four bytes, "Dizi[3]" lands at 200 + 3 * 4 =
        // 212. The refusal has to be asked first: the helpers answer 0 for an unknown array and -1
        // for an unreadable index, which would give a plausible but wrong place.
        element.operand->cl_vBlockOffset =
            cl_fOperandByteOffset(cl_fArrayBaseName(name)) + cl_fArrayElementIndex(name) * element.size;
    }

    cl_vHost->cl_fBuildOperandManager()->cl_fSyncModbusNameList();
    cl_fSyncGeneratedRetentive();
}

// Emits the members of one type in slot order and moves the caller's offset past them. The result
// tells whether any storage was declared, which decides on the padding; elements of arrays are
// only collected and do not count.
bool _cl_codeGenerator::cl_fDeclarePart(const _cl_dataType *type, int &offset, QList<ArrayElement> &elements)
{
    const _cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager();
    bool added = false;
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        _cl_operandDataDeger *operand = manager->cl_vSlots[slot];
        if (!takesPart(operand, type))
            continue;
        const QString &name = operand->cl_vName;
        if (operand->cl_vIsArray) {
            // The bracket is tested separately because element names go through cl_fIsCName too;
            // an array itself must have a plain name.
            if (!cl_fIsCName(name) || name.contains(QLatin1Char('['))) {
                cl_fNameFinding(slot, name);
                continue;
            }
            operand->cl_vBlockOffset = offset;
            // An array of 10 elements of four bytes moves the offset on by 40.
            offset += operand->cl_vArraySize * type->cl_vSize;
            QHash<QString, QString> values = member(type, name);
            values.insert(QStringLiteral("SIZE"), QString::number(operand->cl_vArraySize));
            cl_vStructLines += codetemplates::raw(kVariableTemplates, QStringLiteral("array_member"), values);
            added = true;
        } else if (name.contains(QLatin1Char('['))) {
            // The storage belongs to the array's own member, so nothing is emitted here; the size
            // and slot are kept for the later pass.
            elements.append({operand, type->cl_vSize, slot});
        } else {
            if (!cl_fIsCName(name)) {
                cl_fNameFinding(slot, name);
                continue;
            }
            operand->cl_vBlockOffset = offset;
            offset += type->cl_vSize;
            cl_vStructLines +=
                codetemplates::lines(kVariableTemplates, QStringLiteral("member"), member(type, name));
            added = true;
        }
    }
    return added;
}

// Writes `column` only when there is a refusal, so the caller's default stands otherwise.
QString _cl_codeGenerator::cl_fElementRefusal(const _cl_operandDataDeger *element, int *column) const
{
    const _cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager();
    const QString refusal = _cl_arrayElement::cl_fRefusal(manager, element);
    if (refusal.isEmpty())
        return QString();
    // The type alone is mended in its row's type cell; the rest in its name.
    _cl_operandDataDeger retyped(*element);
    const _cl_operandDataDeger *array = _cl_arrayElement::cl_fArrayOf(manager, element);
    if (array)
        retyped.cl_vDataType = array->cl_vDataType;
    // Asks the same check again on a copy that has the array's type. If the copy passes, the type
    // was the only fault and the type cell is named; if its index is wrong as well, the copy is
    // still refused and the name cell is named.
    const bool typeAlone = array && _cl_arrayElement::cl_fRefusal(manager, &retyped).isEmpty();
    *column = typeAlone ? _cl_OprTabloWidget::cl_ePlaceType : _cl_OprTabloWidget::cl_ePlaceName;
    return cl_fCellText(tr("Operandlar"), element->cl_vName, typeAlone ? tr("Veri tipi") : tr("Operand"),
                        refusal);
}

// Registers the variable on first use and returns the C expression for it, "mem->X" for X. A later
// call with another type keeps the first record and its type. The member itself appears only when
// the block is next laid out, so declarations must come before that.
QString _cl_codeGenerator::cl_fDeclareGeneratedVariable(const QString &name, const QString &typeName)
{
    if (cl_vGeneratedVariables.find(name) == cl_vGeneratedVariables.end()) {
        auto record = std::make_unique<_cl_operandDataDeger>();
        record->cl_vDataType = typeName;
        record->cl_vName = name;
        record->cl_vHidden = true;
        cl_vGeneratedVariables[name] = std::move(record);
    }
    return QStringLiteral("mem->") + name;
}

// "Dizi[3]" gives "Dizi"; a name with no opening bracket, or with more than one, gives an empty
// string.
QString _cl_codeGenerator::cl_fArrayBaseName(const QString &name)
{
    const QStringList parts = name.split(QLatin1Char('['));
    return parts.size() == 2 ? parts.first() : QString();
}

// "Dizi[3]" gives 3, while "Dizi[k]" or a missing closing bracket gives -1. Text behind the
// bracket is not looked at and "010" reads as 10, so the form of the name must be checked
// beforehand.
int _cl_codeGenerator::cl_fArrayElementIndex(const QString &name)
{
    const QStringList parts = name.split(QLatin1Char('['));
    if (parts.size() != 2)
        return -1;
    const QStringList inner = parts.at(1).split(QLatin1Char(']'));
    if (inner.size() != 2)
        return -1;
    bool ok = false;
    const int index = inner.first().toInt(&ok, 10);
    return ok ? index : -1;
}

// An unknown name gives 0, which is no place this layout hands out, since at least 8 bytes precede
// the first part.
int _cl_codeGenerator::cl_fOperandByteOffset(const QString &name) const
{
    const _cl_operandDataDeger *operand = cl_vHost->cl_fBuildOperandManager()->cl_fFindOperand(name);
    return operand ? operand->cl_vBlockOffset : 0;
}

// Brings the retentive list in line with the generated variables and touches no other names.
// Places are reused or blanked, never removed, so the remaining names keep their positions: with
// A, _bos_, B a new C gives A, C, B.
void _cl_codeGenerator::cl_fSyncGeneratedRetentive()
{
    QStringList &names = cl_vHost->cl_fBuildOperandManager()->cl_vRetentiveNames;
    const QString free = QStringLiteral("_bos_");
    const int limit = cl_fRetentiveLimit(cl_fCPUTipKodu());
    for (const auto &entry : cl_vGeneratedVariables) {
        const QString &name = entry.first;
        const int place = names.indexOf(name);
        if (entry.second->cl_vRetentive) {
            if (place != -1)
                continue;
            const int freePlace = names.indexOf(free);
            if (freePlace != -1)
                names[freePlace] = name;
            else if (names.size() < limit)
                names.append(name);
            else
                qCDebug(cl_vBuildLog).noquote() << QStringLiteral("iç hata") << name;
        } else if (place != -1) {
            // The freed place can be taken only by variables visited later in this loop.
            names[place] = free;
        }
    }
}

} // namespace lumera
