// The C text of a command object: the twelve templates of its library entry
// with the operand placeholders replaced by what its slots hold, and the
// work Bits they name ("{Work:name}", after the operands are in the name).
//
// Every placeholder is replaced in one left-to-right pass over the text, and
// the inserted text is never searched again: an operand whose name contains
// its own placeholder (names can arrive unchecked by paste or import) cannot
// make the substitution run forever.
#include "core/commanddef.h"
#include "core/globalenv.h"
#include "core/languagetext.h"
#include "core/logcategories.h"
#include "core/operanddatadeger.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"

#include <QDebug>
#include <QHash>

#include <memory>

namespace lumera {

namespace {

void replaceToken(QString &text, const QString &placeholder, const QString &value)
{
    text.replace(placeholder, value);
}

QString valuePlaceholder(int slot)
{
    return QStringLiteral("(Par%1)").arg(slot);
}

QString namePlaceholder(int slot)
{
    return QStringLiteral("[Par%1]").arg(slot);
}

QString pointerText(const _cl_operandDataDeger *operand)
{
    return QStringLiteral("(*") + operand->cl_vName + QLatin1Char(')');
}

// The data type of a slot's operand as the C helpers of the commands name it
// (kybnum.c). Bit and Byte are both unsigned char in C, so a command that
// stores a number needs this to give a Bit 0 or 1.
QString typePlaceholder(int slot)
{
    return QStringLiteral("{ParTip%1}").arg(slot);
}

// The work Bit "{Work:name}" of a command's templates: the variable in which
// the rung computes the operand the name stands for (a coil's operand, a PID
// set-up's active bit) until the rung's end writes it. It is named after the
// operand, so every command that writes one operand shares it. Letters and
// digits stay, every other character is spelled out after an underscore, so
// that two names never give one variable.
QString workVariableName(const QString &name)
{
    QString variable = QStringLiteral("kybw_");
    for (const QChar c : name) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            variable += c;
        else if (c == QLatin1Char('_'))
            variable += QStringLiteral("__");
        else if (c == QLatin1Char('['))
            variable += QStringLiteral("_i");
        else if (c == QLatin1Char(']'))
            variable += QStringLiteral("_j");
        else
            variable += QStringLiteral("_x%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return variable;
}

QString typeWord(const QString &dataType)
{
    static const QHash<QString, QString> words = {
        {QStringLiteral("Bit"), QStringLiteral("KYB_T_BIT")},
        {QStringLiteral("Byte"), QStringLiteral("KYB_T_BYTE")},
        {QStringLiteral("Word"), QStringLiteral("KYB_T_WORD")},
        {QStringLiteral("Double word"), QStringLiteral("KYB_T_DWORD")},
        {QStringLiteral("Integer"), QStringLiteral("KYB_T_INT")},
        {QStringLiteral("Real"), QStringLiteral("KYB_T_REAL")},
        {QStringLiteral("Sbt"), QStringLiteral("KYB_T_CONST")}};
    return words.value(dataType, QStringLiteral("KYB_T_OTHER"));
}

} // namespace

QString _cl_object::cl_fCode(int n, int mode)
{
    return cl_fReplaceOperandTokens(cl_vCommandDef->cl_vCode, n, mode);
}

QString _cl_object::cl_fCodeWork(int n, int mode)
{
    return cl_fReplaceOperandTokens(cl_vCommandDef->cl_vCodeWork, n, mode);
}

QString _cl_object::cl_fCodeBlokBas(int n, int mode)
{
    return cl_fReplaceOperandTokens(cl_vCommandDef->cl_vCodeBlokBas, n, mode);
}

QString _cl_object::cl_fNotCode(int n, int mode)
{
    return cl_fReplaceOperandTokens(cl_vCommandDef->cl_vNotCode, n, mode);
}

QString _cl_object::cl_fBlokSonu(int n, int mode)
{
    return cl_fReplaceOperandTokens(cl_vCommandDef->cl_vBlokSonu, n, mode);
}

QString _cl_object::cl_fCodeMs(int n, int mode)
{
    return cl_fReplaceOperandTokens(cl_vCommandDef->cl_vCodeMs, n, mode);
}

QString _cl_object::cl_fFnCode(int n, int mode)
{
    return cl_fReplaceOperandTokens(cl_vCommandDef->cl_vFnCode, n, mode);
}

QString _cl_object::cl_fFnInitCode(int n, int mode)
{
    return cl_fReplaceOperandTokens(cl_vCommandDef->cl_vFnInitCode, n, mode);
}

QString _cl_object::cl_fDefineCode(int n, int mode)
{
    return cl_fReplaceOperandTokens(cl_vCommandDef->cl_vDefineCode, n, mode);
}

QString _cl_object::cl_fMainLoopHeader(int n, int mode)
{
    return cl_fReplaceOperandTokens(cl_vCommandDef->cl_vMainLoopHeader, n, mode);
}

QString _cl_object::cl_fIfSonu(int n, int mode)
{
    return cl_fReplaceOperandTokens(cl_vCommandDef->cl_vIfSonu, n, mode);
}

QString _cl_object::cl_fLadderSonu(int n, int mode)
{
    return cl_fReplaceOperandTokens(cl_vCommandDef->cl_vLadderSonu, n, mode);
}

void _cl_object::cl_fReportMissingOperand()
{
    // Every template of the command (its code, its millisecond part, its
    // start-up and definition parts...) meets the same missing operand: the
    // object is listed once per build, not once per template.
    const bool told = cl_vHataVar;
    cl_vHataVar = true;
    if (_cl_layerHost *host = cl_vLayer->cl_fHost())
        host->cl_fSetGenHata();
    if (!told)
        cl_fTellCompilerError();
}

void _cl_object::cl_fTellCompilerError()
{
    emit cl_fSignalCompilerHataBuObjedevar(cl_vItemNo);
    cl_vLayer->cl_fLadderHataListesiEkle(cl_vItemNo);
}

// The value of a Combo slot: the item value of the chosen item, or, for an
// item beyond the values, the group attributes written into the text.
QString _cl_object::cl_fComboValue(int slot, QString &text)
{
    const _cl_commandOperandDef &def = cl_vCommandDef->cl_vOperandDefs.at(slot);
    const _cl_operandDataDeger *operand = cl_vOperands.at(slot);
    _cl_layerHost *host = cl_vLayer->cl_fHost();
    // The choice's key, or the words of any language an earlier version kept.
    const int index = def.cl_fChoiceOf(operand->cl_vPowerOnValue);
    if (index < 0) {
        qCDebug(cl_vSceneLog).noquote() << QStringLiteral("İç hata Combo index numerik değil :") << operand->cl_vText;
        if (host)
            host->cl_fSetGenHata();
        return QString();
    }
    if (index < def.cl_vItemValues.size()) {
        const QString value = def.cl_vItemValues.at(index);
        qCDebug(cl_vSceneLog).noquote() << QStringLiteral("İşte Sub:") << value;
        return value;
    }
    if (text.contains(QLatin1String("{Par"))) {
        text = cl_fReplaceParamAttributes(text, slot, def.cl_vItemNames.value(index));
        return QString();
    }
    qCDebug(cl_vSceneLog).noquote() << QStringLiteral("İç hata Combo index yüksek! :") << index;
    if (host)
        host->cl_fSetGenHata();
    return QString();
}

QString _cl_object::cl_fReplaceOperandTokens(QString text, int n, int mode)
{
    if (text.isEmpty())
        return QString();
    _cl_layerHost *host = cl_vLayer->cl_fHost();
    const auto &defs = cl_vCommandDef->cl_vOperandDefs;
    const int slotCount = qMin(defs.size(), cl_vOperands.size());

    for (int i = 0; i < slotCount; ++i) {
        const _cl_commandOperandDef &def = defs.at(i);
        const _cl_operandDataDeger *operand = cl_vOperands.at(i);
        const quint8 kind = def.cl_vKind;

        if (!operand && kind != KindTemporary && kind != KindElementCount && kind != KindCall) {
            cl_fReportMissingOperand();
            continue;
        }

        if (operand && kind != KindTemporary && kind != KindPointer && kind != KindElementCount &&
            kind != KindCall) {
            QString value;
            const QString &type = operand->cl_vDataType;
            // A constant is written as the number the user reads (a stored
            // "010" as 10, not the octal 8 C would make of it), in the
            // value and in the names it becomes part of.
            const QString written = cl_fNameAsWritten(operand);
            if (type == QLatin1String("Sbt")) {
                value = QLatin1Char('(') + written + QLatin1Char(')');
            } else if (type == QLatin1String("Combo")) {
                value = cl_fComboValue(i, text);
            } else if (type == QLatin1String("CheckBox")) {
                value = operand->cl_vPowerOnValue;
                if (value != QLatin1String("0") && value != QLatin1String("1")) {
                    qCDebug(cl_vSceneLog).noquote() << QStringLiteral("Check box ticklenmemis!");
                    if (host)
                        host->cl_fSetGenHata();
                }
            } else if (mode == 1) {
                value = pointerText(operand);
            } else if (mode == 2) {
                value = operand->cl_vSystemName.isEmpty() ? cl_oGlobalEnv->cl_fOperandCExpression(operand)
                                                          : operand->cl_vSystemName;
            }
            replaceToken(text, valuePlaceholder(i), value);
            replaceToken(text, namePlaceholder(i), written);
            replaceToken(text, typePlaceholder(i), typeWord(type));
        } else if (operand && kind == KindPointer) {
            QString value;
            if (mode == 1)
                value = pointerText(operand);
            else if (mode == 2 && operand->cl_vSystemName.isEmpty())
                value = cl_oGlobalEnv->cl_fOperandCExpression(operand);
            replaceToken(text, valuePlaceholder(i), value);
        } else if (kind == KindElementCount) {
            // The IO kind names the slot whose operand's element count is meant.
            const int counted = qint8(def.cl_vIOKind);
            QString value;
            if (mode == 1) {
                value = operand ? pointerText(operand) : QString();
            } else if (mode == 2) {
                const _cl_operandDataDeger *array = cl_vOperands.value(counted, nullptr);
                value = QString::number(array ? array->cl_vArraySize : 0);
            }
            replaceToken(text, QStringLiteral("Par%1").arg(i), value);
        } else if (kind == KindCall && cl_vOperands.at(0)) {
            // The called sub-program is always chosen in slot 0.
            const int item = cl_vOperands.at(0)->cl_vText.toInt();
            const auto &choices = defs.at(0).cl_vItemTexts;
            if (host && choices.contains(item)) {
                const QString subProgram = cl_fInCurrentLanguage(choices.value(item));
                const QString cName = host->cl_fSubProgramCName(subProgram);
                if (!cName.isEmpty()) {
                    host->cl_fParametreleriYukle(cl_vItemNo, cName);
                    if (host->cl_fEksikParametreVarmi(cl_vItemNo))
                        cl_fReportMissingOperand();
                    else
                        text = host->cl_fGirisAtamaKodu(mode, cl_vItemNo) + text +
                               host->cl_fCikisAtamaKodu(mode, cl_vItemNo);
                }
            }
        }
    }

    for (int i = 0; i < slotCount; ++i) {
        const _cl_commandOperandDef &def = defs.at(i);
        if (def.cl_vKind != KindTemporary)
            continue;
        const QString name = QStringLiteral("tempvar_%1_%2").arg(n).arg(i);
        if (host) {
            auto record = std::make_unique<_cl_operandDataDeger>();
            record->cl_vName = name;
            record->cl_vDataType = def.cl_vItemNames.value(0);
            record->cl_vHidden = true;
            record->cl_vPowerOnValue = def.cl_vPowerOnValue;
            record->cl_vRetentive = def.cl_vFlashWrite;
            record->cl_vNoPowerOnReset = def.cl_vNoPowerOnReset;
            host->cl_fAddTempVar(name, std::move(record));
        }
        replaceToken(text, valuePlaceholder(i),
                     mode == 1   ? name
                     : mode == 2 ? QStringLiteral("mem->") + name
                                 : QString());
        replaceToken(text, namePlaceholder(i), mode == 2 ? name : QString());
    }
    return cl_fReplaceWorkValues(text, mode);
}

QString _cl_object::cl_fReplaceWorkValues(const QString &text, int mode)
{
    static const QString open = QStringLiteral("{Work:");
    int at = text.indexOf(open);
    if (at == -1)
        return text;
    _cl_layerHost *host = cl_vLayer->cl_fHost();
    QString result;
    int from = 0;
    for (; at != -1; at = text.indexOf(open, from)) {
        const int close = text.indexOf(QLatin1Char('}'), at + open.size());
        if (close == -1)
            break;
        const QString name = workVariableName(text.mid(at + open.size(), close - at - open.size()));
        if (host) {
            auto record = std::make_unique<_cl_operandDataDeger>();
            record->cl_vName = name;
            record->cl_vDataType = QStringLiteral("Bit");
            record->cl_vHidden = true;
            host->cl_fAddTempVar(name, std::move(record));
        }
        result += text.mid(from, at - from);
        result += mode == 1 ? name : mode == 2 ? QStringLiteral("mem->") + name : QString();
        from = close + 1;
    }
    return result + text.mid(from);
}

QString _cl_object::cl_fReplaceParamAttributes(QString text, int slot, const QString &groupName)
{
    _cl_layerHost *host = cl_vLayer->cl_fHost();
    const _cl_groupInfo group = host ? host->cl_fGroupInfo(groupName) : _cl_groupInfo();
    if (!group.cl_vFound) {
        // Without the group the generated text cannot be right; the build stops.
        qCDebug(cl_vSceneLog).noquote() << QStringLiteral("İç hata Kume bulunamadı :") << groupName;
        if (host)
            host->cl_fSetGenHata();
    }
    const QString count = QString::number(group.cl_vMemberCount);
    replaceToken(text, QStringLiteral("{ParN%1}").arg(slot), count);
    replaceToken(text, QStringLiteral("{ParK%1}").arg(slot), group.cl_vVariableName);
    replaceToken(text, QStringLiteral("{ParF}"), group.cl_vSortFunctionName);
    replaceToken(text, QStringLiteral("{ParT}"), group.cl_vCTypeName);
    replaceToken(text, QStringLiteral("{ParN}"), count);
    replaceToken(text, QStringLiteral("{ParK}"), group.cl_vVariableName);
    return text;
}

} // namespace lumera
