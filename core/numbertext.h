#pragma once

#include <QCoreApplication>
#include <QString>

namespace lumera {

// How the program reads a number a person wrote, wherever it comes in: a
// constant or a power-on value in the operand pop-up, the panels' operand
// form, the operand tables and the declaration grid, a value written into a
// running controller, a number cell, the property grid, a pasted rung or an
// imported page. One reading, so that the same text gets the same answer and
// the same words at every door:
//
//  - a whole decimal number ("12", "-12"), without leading zeros;
//  - a decimal number with a point or an exponent ("1.5", ".5", "1e3",
//    "-2.5E-3"), as C reads it;
//  - "0x" (or "0X") and 1 to 8 hexadecimal digits, the whole number C reads
//    ("0x10" is 16);
//
// and it refuses, with the reason and an example made from the text itself:
//
//  - a whole number written with leading zeros ("010", "-08"): C reads it as
//    octal or not at all, while the user reads it as decimal;
//  - "0x" without its digits, with a digit that is no hexadecimal one, with
//    more than 8 of them or behind a sign ("0x1G", "-0x10");
//  - an exponent without its digits ("1e", "2.5E-");
//  - a binary number ("#101"), which the generated C does not read;
//  - anything else that is no number ("abc", "inf", "1,5.2").
//
// Blanks around the text do not count. Whether the number fits the place it
// goes to (a type's range, a whole type, a field's limits) is the caller's
// rule; the messages for those live with them.
class _cl_numberText
{
    Q_DECLARE_TR_FUNCTIONS(_cl_numberText)

public:
    enum class Form {
        Whole,           // decimal digits with an optional sign
        Decimal,         // with a point or an exponent
        Hexadecimal,     // 0x and 1 to 8 hexadecimal digits
        LeadingZeros,    // refused: "010", "-08"
        BadHexadecimal,  // refused: "0x", "0x1G", "0x123456789", "-0x10"
        MissingExponent, // refused: "1e", "2.5E-"
        Binary,          // refused: "#101"
        NoNumber         // refused: the rest
    };

    // What the text is.
    static Form cl_fForm(const QString &text);
    // Whether the program takes the text as a number.
    static bool cl_fIsNumber(const QString &text) { return cl_fRefusal(text).isEmpty(); }
    // Why the text is no number the program takes; empty when it is one.
    static QString cl_fRefusal(const QString &text);
    // The same for a text that may be meant as a name as well: the reason
    // of a text that reads as a number written wrong ("010", "0x1G", "1e",
    // "#101"); empty for a number taken and for a text that is no number at
    // all ("Motor1", "1abc"), whose reason is the caller's.
    static QString cl_fNumberLikeRefusal(const QString &text);
    // Whether the text is no number yet but the start of one, which a field
    // marks without saying why while the user types on: nothing, a sign or
    // a point alone, an exponent without its digits ("1e"), "0x".
    static bool cl_fIsUnfinished(const QString &text);

    // The number a text the program takes names, in double precision, and
    // whether it has a point or an exponent (a hexadecimal number has
    // neither). False for a refused text.
    static bool cl_fValue(const QString &text, double *value, bool *withFraction = nullptr);
    // The whole number a whole decimal or hexadecimal text names; false for
    // any other text. A decimal text of more digits than 64 bits hold reads
    // as the largest number of its sign.
    static bool cl_fWhole(const QString &text, qlonglong *value);
    // The text as it is kept when a value is stored: a hexadecimal number
    // as its decimal ("0x10" gives "16"), any other number as it stands
    // (trimmed). A refused text gives itself.
    static QString cl_fStoredText(const QString &text);

    // The text of a Real's value where the program shows a value it reads
    // from a controller or the simulation (the live value of watch tables,
    // value boxes and web pages): the shorter of fixed and exponent form
    // with six significant digits, or with more, up to nine, where six do not
    // read back as the same float (1234567 is "1234567", not "1.23457e+06");
    // "nan", "inf" and "-inf" for a value without digits.
    static QString cl_fRealText(float value);

    // The float C reads a number as, rounding to the nearest one: beyond
    // the largest float by more than half its last step, an infinity; a
    // number nearer zero than half the smallest, zero. (QString::toFloat
    // takes no number above FLT_MAX, though the largest float prints as
    // 3.4028235e+38, which lies above it.)
    static float cl_fNearestFloat(double value);
    // The same for a text as the program reads it (cl_fValue); 0 for a
    // text that is no number.
    static float cl_fNearestFloat(const QString &text);
    // Whether a number is a value a Real holds: it reads as a finite float,
    // and as zero only when it is zero. Every text cl_fRealText gives is
    // one, so a value shown anywhere is taken back where it is typed.
    static bool cl_fIsRealValue(double value);

    // The reasons, each with the text it is about.
    static QString cl_fLeadingZerosReason(const QString &text);
    static QString cl_fBadHexadecimalReason(const QString &text);
    static QString cl_fMissingExponentReason(const QString &text);
    static QString cl_fBinaryReason(const QString &text);
    static QString cl_fNoNumberReason() { return tr("Girilen değer numerik değil!"); }
};

} // namespace lumera
