/*
 * Sorts a text into a form by matching patterns and builds the rest on that: the refusal reasons,
 * the conversions to whole, double and float, and the text to be stored. cl_fForm alone decides
 * what a text is, so a new spelling has to be added there and then in the methods that branch on
 * the form. The Real helpers work on values instead, and settle how a double becomes a float and
 * how a float is shown.
 */
#include "core/numbertext.h"

#include "core/operandgrammar.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace lumera {

namespace {

const QRegularExpression &wholePattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\A[+-]?\\d+\\z"));
    return pattern;
}

const QRegularExpression &decimalPattern()
{
    // Digits with a point somewhere, or an exponent, or both: "1.5", "1.",
    // ".5", "1e3", "-2.5E-3".
    static const QRegularExpression pattern(
        QStringLiteral("\\A[+-]?(?:\\d+\\.\\d*|\\.\\d+|\\d+)(?:[eE][+-]?\\d+)?\\z"));
    return pattern;
}

const QRegularExpression &missingExponentPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\A[+-]?(?:\\d+\\.\\d*|\\.\\d+|\\d+)[eE][+-]?\\z"));
    return pattern;
}

const QRegularExpression &hexadecimalPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\A0[xX][0-9a-fA-F]{1,8}\\z"));
    return pattern;
}

// Only the beginning is matched, so a wrong hexadecimal number such as "0x1G" or "-0x10" is
// recognised as one and gets a reason of its own.
const QRegularExpression &hexadecimalStart()
{
    static const QRegularExpression pattern(QStringLiteral("\\A[+-]?0[xX]"));
    return pattern;
}

// The sign and the digits are captured apart for cl_fBinaryReason, which rewrites them as a
// decimal number.
const QRegularExpression &binaryPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\A(-?)#([01]{1,32})\\z"));
    return pattern;
}

} // namespace

// The order matters: "12" and "010" match the decimal pattern as well, so the whole pattern has to
// be tried first. Leading zeros are looked for in whole numbers only; "01.5" is a Decimal.
_cl_numberText::Form _cl_numberText::cl_fForm(const QString &text)
{
    const QString t = text.trimmed();
    if (hexadecimalStart().match(t).hasMatch())
        return hexadecimalPattern().match(t).hasMatch() ? Form::Hexadecimal : Form::BadHexadecimal;
    if (wholePattern().match(t).hasMatch())
        return cl_fHasLeadingZero(t) ? Form::LeadingZeros : Form::Whole;
    if (decimalPattern().match(t).hasMatch())
        return Form::Decimal;
    if (missingExponentPattern().match(t).hasMatch())
        return Form::MissingExponent;
    if (binaryPattern().match(t).hasMatch())
        return Form::Binary;
    return Form::NoNumber;
}

QString _cl_numberText::cl_fRefusal(const QString &text)
{
    switch (cl_fForm(text)) {
    case Form::Whole:
    case Form::Decimal:
    case Form::Hexadecimal:
        return QString();
    case Form::LeadingZeros:
        return cl_fLeadingZerosReason(text);
    case Form::BadHexadecimal:
        return cl_fBadHexadecimalReason(text);
    case Form::MissingExponent:
        return cl_fMissingExponentReason(text);
    case Form::Binary:
        return cl_fBinaryReason(text);
    case Form::NoNumber:
        break;
    }
    return cl_fNoNumberReason();
}

QString _cl_numberText::cl_fNumberLikeRefusal(const QString &text)
{
    const Form form = cl_fForm(text);
    return form == Form::NoNumber ? QString() : cl_fRefusal(text);
}

// Three starts count: at most a sign and a point, a number that ends in its exponent mark, and
// "0x". A finished "12" does not match, nor does "-0x", which no further digit could make valid.
bool _cl_numberText::cl_fIsUnfinished(const QString &text)
{
    static const QRegularExpression start(
        QStringLiteral("\\A(?:[+-]?\\.?|[+-]?(?:\\d+\\.?\\d*|\\.\\d+)[eE][+-]?|0[xX])\\z"));
    return start.match(text.trimmed()).hasMatch();
}

// Leaves *value alone when it returns false. Eight hexadecimal digits give at most 4294967295, so
// that case cannot overflow; a decimal text can, and is held at the limit.
bool _cl_numberText::cl_fWhole(const QString &text, qlonglong *value)
{
    const QString t = text.trimmed();
    switch (cl_fForm(t)) {
    case Form::Hexadecimal:
        *value = qlonglong(t.mid(2).toULongLong(nullptr, 16));
        return true;
    case Form::Whole: {
        bool ok = false;
        const qlonglong read = t.toLongLong(&ok, 10);
        if (ok)
            *value = read;
        else // more digits than 64 bits hold: beyond every range, on its side
            *value = t.startsWith(QLatin1Char('-')) ? std::numeric_limits<qlonglong>::min()
                                                    : std::numeric_limits<qlonglong>::max();
        return true;
    }
    default:
        return false;
    }
}

bool _cl_numberText::cl_fValue(const QString &text, double *value, bool *withFraction)
{
    const QString t = text.trimmed();
    const Form form = cl_fForm(t);
    // Set before the form is judged, so it is written for a refused text too. "1e3" counts as
    // having a fraction although its value is whole.
    if (withFraction)
        *withFraction = form == Form::Decimal;
    if (form == Form::Hexadecimal) {
        *value = double(t.mid(2).toULongLong(nullptr, 16));
        return true;
    }
    if (form != Form::Whole && form != Form::Decimal)
        return false;
    // The pattern sets no limit on the exponent, so the conversion can still fail: "1e999" is a
    // Decimal by form, but overflows a double and gives false.
    bool ok = false;
    *value = t.toDouble(&ok);
    return ok;
}

QString _cl_numberText::cl_fStoredText(const QString &text)
{
    const QString t = text.trimmed();
    if (cl_fForm(t) != Form::Hexadecimal)
        return t;
    return QString::number(t.mid(2).toULongLong(nullptr, 16));
}

QString _cl_numberText::cl_fRealText(float value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    // Nine significant digits tell every float from its neighbours.
    QString text;
    // Takes the first length that reads back as the same float. 0.1f stops at six digits as "0.1";
    // 16777216 needs eight, since six give 1.67772e+07, which is 16777200.
    for (int digits = 6; digits <= 9; ++digits) {
        text = QString::number(double(value), 'g', digits);
        if (float(text.toDouble()) == value)
            break;
    }
    return text;
}

float _cl_numberText::cl_fNearestFloat(double value)
{
    if (!std::isfinite(value))
        return float(value);
    // Halfway between the largest float and the next power of two, where
    // rounding to the nearest goes to infinity: 2^128 - 2^103.
    static const double overflow = std::ldexp(double((1 << 25) - 1), 103);
    const double magnitude = std::fabs(value);
    if (magnitude >= overflow)
        return value < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    // From the largest float up to the halfway point, the largest float is the nearest, as for
    // 3.4028235e+38. It is returned outright because C++ does not define the conversion of a
    // double outside the float's range.
    if (magnitude > double(std::numeric_limits<float>::max()))
        return value < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    return float(value);
}

float _cl_numberText::cl_fNearestFloat(const QString &text)
{
    double value = 0;
    return cl_fValue(text, &value) ? cl_fNearestFloat(value) : 0.0f;
}

// 1e39 turns into an infinity and 1e-50 into a zero it was not before, so both are refused; 0
// itself passes.
bool _cl_numberText::cl_fIsRealValue(double value)
{
    const float nearest = cl_fNearestFloat(value);
    return std::isfinite(nearest) && (nearest != 0.0f || value == 0.0);
}

QString _cl_numberText::cl_fLeadingZerosReason(const QString &text)
{
    const QString t = text.trimmed();
    return tr("sayıyı baştaki sıfırlar olmadan yazınız: %1 değil %2").arg(t, cl_fDecimalText(t));
}

QString _cl_numberText::cl_fBadHexadecimalReason(const QString &text)
{
    return tr("%1 onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız").arg(text.trimmed());
}

QString _cl_numberText::cl_fMissingExponentReason(const QString &text)
{
    const QString t = text.trimmed();
    return tr("sayının üssü eksik: %1 değil %2 gibi yazınız").arg(t, t + QLatin1Char('3'));
}

QString _cl_numberText::cl_fBinaryReason(const QString &text)
{
    const QRegularExpressionMatch match = binaryPattern().match(text.trimmed());
    // For "-#101" the digits give 5 and the captured sign makes it "-5"; 32 binary digits fit
    // easily in 64 bits.
    const qlonglong value = match.captured(2).toLongLong(nullptr, 2);
    return tr("ikili sayı yazılamaz, sayıyı ondalık yazınız: %1 değil %2")
        .arg(text.trimmed(), match.captured(1) + QString::number(value));
}

} // namespace lumera
