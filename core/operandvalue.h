#pragma once

#include <QCoreApplication>
#include <QString>

namespace lumera {

class _cl_operandDataDeger;

// The one rule for a value a person types or sends to be written into an
// operand, wherever it comes from: the operand table's value column, a watch
// table, the PID page, the value box on the ladder page, a web page or a
// value workbook. Every place gets the same answer for the same text:
//
//  - Bit: a whole number, any value other than 0 writes 1;
//  - Byte, Word, Double word: a whole number, held to the type's range
//    (70000 into a Word writes 65535, -5 writes 0);
//  - Integer: a whole number within -2147483648 .. 2147483647;
//  - Real: a number within the single-precision range, kept to nine digits.
//
// The text is read as every door reads a number (_cl_numberText): "0x10" is
// 16, while "010", "0x1G" and "1e" are refused with their reasons. A whole
// number may be written with a fraction of zeros ("57.00", as a slider gives
// it); any other fraction, or an exponent, is no value of a whole-number
// type. A text that reads as none of these writes nothing, and the reason
// says why.
class _cl_operandValue
{
    Q_DECLARE_TR_FUNCTIONS(_cl_operandValue)

public:
    // The value the text stands for in the form the link and the simulation
    // write it; false (with the reason, when asked for) when it writes nothing.
    static bool cl_fConvert(const QString &typeName, const QString &text, QString *stored,
                            QString *reason = nullptr);

    // The same rule, with the limits a field sets for itself (a web entry's
    // minimum and maximum, a PID row's range) checked on the typed number
    // before the type's rule: a value beyond them writes nothing.
    static bool cl_fConvertWithin(const QString &typeName, const QString &text, double low, double high,
                                  QString *stored, QString *reason = nullptr);

    // Converts the text by the operand's type and, when it is taken, asks the
    // link (or the simulation) to write it: the value to write, the write
    // request and the pending flag. False, with nothing asked, when refused.
    static bool cl_fRequestWrite(_cl_operandDataDeger *operand, const QString &text,
                                 QString *stored = nullptr, QString *reason = nullptr);
    // The same, with the field's own limits.
    static bool cl_fRequestWriteWithin(_cl_operandDataDeger *operand, const QString &text, double low,
                                       double high, QString *stored = nullptr, QString *reason = nullptr);

    // Asks for a stored value to be written as it stands (a converted text,
    // a set or reset button's 0 or 1).
    static void cl_fAskToWrite(_cl_operandDataDeger *operand, const QString &stored);

    // The rule for an operand's power-on value, wherever it comes in (the
    // operand pop-up, the operand tables and the declaration grid, the
    // panels' operand form, the PID page, a pasted rung or an imported page,
    // a data file or a workbook): the text must read as a number as every
    // door reads one (_cl_numberText), within the type's range (no value is
    // held at an edge here: the controller would start with a number nobody
    // typed), a whole number for a whole type as cl_fReadWhole reads one; a
    // Real must not begin with ".". False with the message when it fails;
    // else the text the value is kept as (a hexadecimal number as its
    // decimal, a whole type's number as its digits).
    static bool cl_fReadPowerOnValue(const QString &typeName, const QString &text, QString *stored,
                                     QString *message = nullptr);
    static QString cl_fPowerOnOutOfRangeMessage()
    {
        return tr("Girilen enerjilenme değeri veri tipi sınırları dışında!");
    }
    static QString cl_fPowerOnFormatMessage() { return tr("Girilen enerjilenme değeri formatı yanlış!"); }

    // Whether values can be written into operands of the type at all.
    static bool cl_fIsValueType(const QString &typeName);
    // Whether the type holds whole numbers only (Bit, Byte, Word, Double
    // word, Integer).
    static bool cl_fIsWholeType(const QString &typeName);

    // The rule's reading of a whole number: a whole decimal or hexadecimal
    // number, or decimal digits with a fraction of zeros ("57.00"); "1e3",
    // "2.5" and the texts the reading refuses ("010") are none. A number of
    // more digits than 64 bits hold reads as the largest one of its sign.
    static bool cl_fReadWhole(const QString &text, qlonglong *value);

    static QString cl_fNotNumericMessage();
    static QString cl_fFractionMessage(const QString &typeName);
    static QString cl_fOutOfTypeMessage(const QString &typeName);
    static QString cl_fOutOfFieldMessage(double low, double high);
    static QString cl_fNoValueTypeMessage(const QString &typeName);
    // Values are written into a running controller or the simulation only.
    static QString cl_fOfflineMessage()
    {
        return tr("Değer yalnız link ya da simülasyon açıkken yazılabilir!");
    }
};

} // namespace lumera
