#pragma once

#include <QCoreApplication>
#include <QString>

namespace lumera {

class _cl_operandManager;
class _cl_operandDataDeger;

// The rules an operand declaration must meet wherever it is made: typed into
// an operand page, read from an operand data file or a workbook, or made by
// duplication. One home, so that every way in applies the same rules.
class _cl_operandChecks
{
    Q_DECLARE_TR_FUNCTIONS(_cl_operandChecks)

public:
    static constexpr int cl_vMaxNameLength = 30;

    // The message that refuses a new operand name, empty when it is
    // acceptable: the identifier check (numbers refused), the length, a
    // double quote (the name reaches generated C and web pages), and, with a
    // manager, another operand of that name (other than self).
    static QString cl_fNameError(const QString &name, const _cl_operandManager *manager = nullptr,
                                 const _cl_operandDataDeger *self = nullptr);
    static QString cl_fLengthMessage() { return tr("İsim 30 karakterden yüksek olamaz!"); }
    static QString cl_fTakenMessage() { return tr("Aynı isimde tanımlı başka bir operand var!"); }
    static QString cl_fQuoteMessage() { return tr("Metinlerde çift tırnak (\") kullanılamaz!"); }
    // The message that refuses a description, empty when it is taken: any
    // text is, quotes, backslashes and line breaks included (every file
    // and record it goes into keeps it as it stands), but for the one
    // character the project's text records use to carry a line break.
    static QString cl_fDescriptionError(const QString &description);

    // The power-on value check of every place an operand's power-on value
    // comes in (_cl_operandValue::cl_fReadPowerOnValue).
    static bool cl_fReadPowerOnValue(const QString &typeName, const QString &text, QString *stored,
                                     QString *message);
    static bool cl_fCheckPowerOnValue(const QString &typeName, const QString &text, QString *message);
    static QString cl_fNotNumericMessage();
    static QString cl_fOutOfRangeMessage();
    static QString cl_fFormatMessage();

    // The number of retentive operands a CPU type can keep.
    static int cl_fRetentiveLimit(int cpuType);
    static QString cl_fRetentiveLimitMessage(int limit);
    // Modbus is spoken by these CPU types only.
    static bool cl_fCpuHasModbus(int cpuType) { return cpuType == 0 || cpuType == 5; }
    static QString cl_fNoModbusMessage() { return tr("Bu CPU tipi Modbus protokolünü desteklememektedir."); }
    // A digital input is read anew every cycle: it cannot be retentive.
    static bool cl_fIsDigitalInput(const _cl_operandDataDeger *operand);
    static QString cl_fInputRetentiveMessage() { return tr("Digital girişler kalıcı seçilemez!"); }

    // Whether two words a person typed are the same, blanks around them and
    // letter case aside (Turkish casing: "KALICI" is "kalıcı").
    static bool cl_fSameWord(const QString &typed, const QString &word);

    // The type names an operand page lists and files may carry ("Sbt",
    // "Combo" and "CheckBox" are not declared on a page).
    static bool cl_fIsDeclarableType(const QString &typeName);
};

} // namespace lumera
