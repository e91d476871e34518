// What operands hold when the controller starts, what the firmware keeps in
// flash and what it logs: the power-on functions, the flash table of the
// retentive operands and the data-logging set-up.
#include "build/buildhost.h"
#include "build/codegenerator.h"
#include "build/codetemplates.h"
#include "core/commanddef.h"
#include "core/datatype.h"
#include "core/errorlist.h"
#include "core/globalenv.h"
#include "core/numbertext.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/operandvalue.h"
#include "hardware/ctext.h"
#include "hardware/otumkonfig.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "tables/logtab.h"
#include "tables/oprtablowidget.h"

namespace lumera {

namespace {

const QString kPowerOnTemplates = QStringLiteral("poweron.in");
const QString kFree = QStringLiteral("_bos_");

// The data logger's value format of an operand type; empty for a type it
// cannot log.
QString logFormat(const QString &type)
{
    static const QHash<QString, QString> formats{
        {QStringLiteral("Bit"), QStringLiteral("FRMT_BIT")},
        {QStringLiteral("Integer"), QStringLiteral("FRMT_INT32")},
        {QStringLiteral("Real"), QStringLiteral("FRMT_FLOAT")},
        {QStringLiteral("Double word"), QStringLiteral("FRMT_UINT32")},
        {QStringLiteral("Word"), QStringLiteral("FRMT_UINT16")}};
    return formats.value(type);
}

// A power-on value the program writes as it stands: a decimal number.
// Anything else (a text, an empty value) gives no assignment.
bool isPowerOnNumber(const QString &value)
{
    return _cl_codeGenerator::cl_fIsCNumber(value);
}

} // namespace

QStringList _cl_codeGenerator::cl_fFlashTableLines()
{
    const _cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager();
    const QStringList &names = manager->cl_vRetentiveNames;
    const int cpu = cl_fCPUTipKodu();
    const int limit = cl_fRetentiveLimit(cpu);
    QStringList lines;
    for (int i = 0; i < names.size() && i < limit; ++i) {
        const QString &name = names.at(i);
        const QString index = QString::number(i);
        if (name == kFree) {
            lines += codetemplates::lines(kPowerOnTemplates, QStringLiteral("flash_free"),
                                          {{QStringLiteral("INDEX"), index}});
            continue;
        }
        if (!cl_fIsCName(name)) {
            cl_fNameFinding(-1, name);
            continue;
        }
        // A name without an operand is a variable of the generator, a member
        // of the block itself.
        const _cl_operandDataDeger *operand = manager->cl_fFindOperand(name);
        const QString prefix =
            operand ? cl_oGlobalEnv->cl_fVarPrefixOfOperand(operand) + QLatin1Char('.') : QString();
        lines += codetemplates::lines(
            kPowerOnTemplates, QStringLiteral("flash_entry"),
            {{QStringLiteral("INDEX"), index}, {QStringLiteral("MEMBER"), prefix + name}});
    }
    int bound = -1;
    if (cpu == 1 && names.size() < 50)
        bound = 50;
    else if (cpu == 0 || (cpu >= 2 && cpu <= 6))
        bound = names.size() < 1024 ? 1023 : -1; // the firmware's table ends one place short
    if (bound != -1)
        lines += codetemplates::lines(kPowerOnTemplates, QStringLiteral("flash_tail"),
                                      {{QStringLiteral("FIRST"), QString::number(names.size())},
                                       {QStringLiteral("BOUND"), QString::number(bound)}});
    return lines;
}

void _cl_codeGenerator::cl_fDataLogInitCode()
{
    const _cl_oTumKonfig *konfig = cl_vHost->cl_fBuildKonfig();
    const _cl_logtab *log = cl_vHost->cl_fLogTab();
    if (!konfig || konfig->cl_fCPUBayrak3() == 0 || !log || log->cl_vFileName.isEmpty())
        return;

    QStringList lines =
        codetemplates::lines(kPowerOnTemplates, QStringLiteral("log_open"),
                             {{QStringLiteral("FILE"), ctext::stringLiteral(log->cl_vFileName)}});
    // The record type is one of the texts the page offers, in either language.
    const int kind = _cl_logtab::cl_fRecordKind(log->cl_vRecordType);
    if (kind == _cl_logtab::cl_ePeriodic)
        lines += codetemplates::lines(kPowerOnTemplates, QStringLiteral("log_periodic"));
    else if (kind == _cl_logtab::cl_eTriggered)
        lines += codetemplates::lines(kPowerOnTemplates, QStringLiteral("log_triggered"));
    QString period, count;
    if (ctext::integer(log->cl_vPeriod, period))
        lines += codetemplates::lines(kPowerOnTemplates, QStringLiteral("log_period"),
                                      {{QStringLiteral("PERIOD"), period}});
    else
        cl_fCellBuildError(_cl_errorList::KindDataLogCell, -1, -1, _cl_logtab::cl_ePlacePeriod,
                           tr("Veri kaydı: kayıt periyodu bir tam sayı olmalı: \"%1\"").arg(log->cl_vPeriod));
    if (ctext::integer(log->cl_vRecordCount, count))
        lines += codetemplates::lines(kPowerOnTemplates, QStringLiteral("log_count"),
                                      {{QStringLiteral("COUNT"), count}});
    else
        cl_fCellBuildError(
            _cl_errorList::KindDataLogCell, -1, -1, _cl_logtab::cl_ePlaceRecordCount,
            tr("Veri kaydı: dosyadaki kayıt sayısı bir tam sayı olmalı: \"%1\"").arg(log->cl_vRecordCount));
    lines += codetemplates::lines(kPowerOnTemplates, QStringLiteral("log_init"));

    const _cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager();
    for (int row = 0; row < log->cl_oEntries.size(); ++row) {
        const _cl_logEntry *entry = log->cl_oEntries.at(row);
        const _cl_operandDataDeger *operand = manager->cl_fFindOperand(entry->cl_vOperand);
        if (!operand)
            continue;
        const QString format = logFormat(operand->cl_vDataType);
        if (format.isEmpty()) {
            // Named with its row, as its cell would have refused it, and
            // leading to it.
            const QString finding = cl_fLogTypeFinding(row, operand);
            cl_fCellBuildError(_cl_errorList::KindDataLogCell, -1, row, _cl_logtab::cl_ePlaceOperand,
                               finding.isEmpty() ? tr("Veri kaydı: %1 operandının tipi kaydedilemez (%2).")
                                                       .arg(operand->cl_vName, operand->cl_vDataType)
                                                 : finding);
            continue;
        }
        const QString value = cl_fCheckedExpression(operand);
        if (value.isEmpty())
            continue;
        lines += codetemplates::lines(kPowerOnTemplates, QStringLiteral("log_item"),
                                      {{QStringLiteral("LABEL"), ctext::stringLiteral(entry->cl_vLabel)},
                                       {QStringLiteral("FORMAT"), format},
                                       {QStringLiteral("VALUE"), value}});
    }
    for (const QString &line : qAsConst(lines))
        cl_fAppendCodeLine(line);
}

void _cl_codeGenerator::cl_fGeneratePowerOnFunctions()
{
    cl_fAppendTemplateLines(codetemplates::lines(kPowerOnTemplates, QStringLiteral("power_on_functions"), {},
                                                 {{QStringLiteral("FNINIT"), cl_vFnInitLines}}),
                            cl_vOrigins.cl_fByText(cl_vFnInitLines));
}

void _cl_codeGenerator::cl_fGenerateSetFromPowerOn()
{
    _cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager();

    // Operands in slots whose command sets them itself get no power-on value.
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot)
        if (_cl_operandDataDeger *operand = manager->cl_vSlots[slot])
            operand->cl_vNoPowerOnReset = 0;
    for (_cl_layer *page : cl_vHost->cl_fBuildPages()) {
        for (int i = 0; i < _cl_layer::cl_cTableSize; ++i) {
            const _cl_object *object = page->cl_fObject(i);
            if (!object)
                continue;
            const auto &defs = object->cl_vCommandDef->cl_vOperandDefs;
            for (int s = 0; s < defs.size(); ++s)
                if (defs.at(s).cl_vNoPowerOnReset)
                    if (_cl_operandDataDeger *operand = object->cl_fOperand(s))
                        operand->cl_vNoPowerOnReset = 1;
        }
    }

    // A retentive operand starts with what the controller kept, unless the
    // user typed a power-on value into its module page's row (a load cell's
    // calibration load); a row's default is never typed.
    const _cl_oTumKonfig *konfig = cl_vHost->cl_fBuildKonfig();
    const QHash<QString, QString> typedOverKept =
        konfig ? konfig->cl_fRetentiveRowValues() : QHash<QString, QString>();
    QStringList values;
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        const _cl_operandDataDeger *operand = manager->cl_vSlots[slot];
        if (!operand)
            continue;
        const bool kept = manager->cl_vRetentiveNames.contains(operand->cl_vName);
        const QString given = kept ? typedOverKept.value(operand->cl_vName) : operand->cl_vPowerOnValue;
        if (!operand->cl_vSystemName.isEmpty() || given.isEmpty() ||
            operand->cl_vDataType == QLatin1String("Sbt") ||
            operand->cl_vDataType == QLatin1String("Combo") || operand->cl_vNoPowerOnReset)
            continue;
        const QString stored = given.trimmed();
        if (stored.isEmpty() || cl_oGlobalEnv->cl_fDataTypeCode(operand->cl_vDataType) >= 90)
            continue;
        // An array as a whole takes no value; its elements have their own.
        if (operand->cl_vIsArray)
            continue;
        // A text that is no number gives no assignment: a module's row holds
        // its setting there ("Encoder A,B"), and the operand pages name one
        // typed on a row of their own.
        if (!_cl_numberText::cl_fIsNumber(stored) && !isPowerOnNumber(stored))
            continue;
        // The number the operand table shows: a stored "010" is 10, not the
        // octal 8 C would make of it, and "0x10" is 16. A number the type
        // cannot hold (a Byte's 300, a Bit's 2, a fraction of a whole type)
        // is nothing the controller may start with, whatever road it came by.
        const QString decimal = isPowerOnNumber(stored) ? cl_fDecimalText(stored) : stored;
        QString read;
        QString refusal;
        if (!_cl_operandValue::cl_fReadPowerOnValue(operand->cl_vDataType, decimal, &read, &refusal)) {
            cl_fCellBuildError(_cl_errorList::KindOperandCell, -1, slot, _cl_OprTabloWidget::cl_ePlacePowerOn,
                               cl_fPowerOnFinding(operand->cl_vName, refusal, given));
            continue;
        }
        if (cl_fCheckedExpression(operand).isEmpty())
            continue;
        if (decimal != stored)
            cl_fPowerOnNote(operand->cl_vName, stored);
        // A decimal number is written as it stands; any other (hexadecimal)
        // as the number it was read as.
        const QString value = isPowerOnNumber(stored) ? decimal : read;
        const QString member =
            cl_oGlobalEnv->cl_fVarPrefixOfOperand(operand) + QLatin1Char('.') + operand->cl_vName;
        values +=
            codetemplates::lines(kPowerOnTemplates, QStringLiteral("value"),
                                 {{QStringLiteral("MEMBER"), member}, {QStringLiteral("VALUE"), value}});
    }
    for (const auto &entry : cl_vGeneratedVariables) {
        const _cl_operandDataDeger *variable = entry.second.get();
        // A variable the controller keeps (a command slot's flash write)
        // starts with what it kept, as a retentive operand does: the slot's
        // power-on value is the command's default, nothing the user set.
        if (variable->cl_vRetentive || manager->cl_vRetentiveNames.contains(entry.first))
            continue;
        const QString value = cl_fDecimalText(variable->cl_vPowerOnValue.trimmed());
        if (value.isEmpty() || variable->cl_vNoPowerOnReset || !isPowerOnNumber(value) ||
            !cl_fDataTypeByName(variable->cl_vDataType) ||
            cl_oGlobalEnv->cl_fDataTypeCode(variable->cl_vDataType) >= 90)
            continue;
        values +=
            codetemplates::lines(kPowerOnTemplates, QStringLiteral("value"),
                                 {{QStringLiteral("MEMBER"), entry.first}, {QStringLiteral("VALUE"), value}});
    }
    const QStringList lines = codetemplates::lines(kPowerOnTemplates, QStringLiteral("set_from_power_on"), {},
                                                   {{QStringLiteral("VALUES"), values}});
    for (const QString &line : lines)
        cl_fAppendCodeLine(line);
}

} // namespace lumera
