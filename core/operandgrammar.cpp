/*
 * Builds the patterns for variable names and constants from one keyword list, then classifies and
 * normalises constants with them. The name pattern takes the reserved alternatives and is embedded
 * in both the operand and the variable regex, so a keyword added to the list reaches both. The
 * anchored operand pattern is compiled once and decides what counts as a constant; forms with an
 * exponent have their own pattern beside it.
 */
#include "core/operandgrammar.h"

#include "core/numbertext.h"

#include <QtMath>

#include <limits>

namespace lumera {

const QStringList &cl_fCKeywords()
{
    static const QStringList words = cl_vCKeywordList.split(QLatin1Char('|'));
    return words;
}

const QString cl_vCKeywordList = QStringLiteral(
    "alignas|alignof|asm|auto|bool|break|case|catch|char|char16_t|char32_t|class|const|constexpr|const_cast|"
    "continue|decltype|default|delete|do|double|dynamic_cast|else|enum|explicit|export|extern|false|float|"
    "for|"
    "friend|goto|if|inline|int|long|mutable|namespace|new|noexcept|nullptr|operator|private|protected|public|"
    "register|reinterpret_cast|return|short|signed|sizeof|static|static_assert|static_cast|struct|switch|"
    "template|this|thread_local|throw|true|try|typedef|typeid|typename|union|unsigned|using|virtual|void|"
    "volatile|wchar_t|while");

const QStringList &cl_fTruthWords()
{
    static const QStringList words = {QStringLiteral("TRUE"), QStringLiteral("FALSE")};
    return words;
}

const QStringList &cl_fClockRegisterWords()
{
    static const QStringList words = {QStringLiteral("rct1"), QStringLiteral("rct2"), QStringLiteral("rct3"),
                                      QStringLiteral("rct4")};
    return words;
}

const QStringList &cl_fPointerQualifierWords()
{
    static const QStringList words = {QStringLiteral("FAR"), QStringLiteral("far"), QStringLiteral("Far")};
    return words;
}

QString cl_fReservedAlternatives(const QStringList &additions)
{
    if (additions.isEmpty())
        return cl_vCKeywordList;
    return cl_vCKeywordList + QLatin1Char('|') + additions.join(QLatin1Char('|'));
}

namespace {
// The name part of a variable: no reserved word, no leading digit.
QString nameRegex(const QStringList &additions)
{
    // The word boundary inside the lookahead makes only whole reserved words fail: "int" is
    // refused, "integer" passes.
    return QStringLiteral("\\b(?!(?:") + cl_fReservedAlternatives(additions) +
           QStringLiteral(")\\b)(?!\\d)[a-zA-Z0-9_]+\\b");
}
} // namespace

QString cl_fOperandRegex(const QStringList &additions)
{
    // The index may itself be a name, matched by running the var_name group again, so "a[int]" is
    // refused as "int" is.
    return QStringLiteral("(?<variable>(?<var_name>(?:") + nameRegex(additions) +
           QStringLiteral("))(?<array>(?:\\[(?<variable_body>(?:(?<index>\\d+)|"
                          "(\\g<var_name>)))\\])?))|((?<const>((0[xX][0-9a-fA-F]{1,8}|(-)?((?:\\d*\\.)?\\d+|"
                          "#[01]{1,32})(?![a-zA-Z])))))");
}

QString cl_fVariableRegex(const QStringList &additions)
{
    return QStringLiteral("^(?<var_name>") + nameRegex(additions) +
           QStringLiteral(")(?:\\[(?:\\d+|(?&var_name))\\])?$");
}

// Built during static initialisation from cl_vCKeywordList, so it must stay below that definition;
// above it, the pattern would be made from a list not yet constructed.
const QString cl_vOperandRegex = cl_fOperandRegex();

QRegularExpression cl_fOperandPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\A(?:") + cl_vOperandRegex +
                                            QStringLiteral(")\\z"));
    return pattern;
}

QRegularExpression cl_fIndexNamePattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\A(?!\\d)[a-zA-Z0-9_]+\\z"));
    return pattern;
}

bool cl_fIsExponentConstant(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("\\A-?(?:\\d*\\.)?\\d+[eE][+-]?\\d+\\z"));
    return pattern.match(text).hasMatch();
}

bool cl_fIsOperandConstant(const QString &text)
{
    const QRegularExpressionMatch match = cl_fOperandPattern().match(text);
    // A variable such as "abc[3]" also matches the pattern but leaves "const" empty. "1e5" fails
    // the grammar because a digit runs into a letter, hence the second test.
    return (match.hasMatch() && !match.captured(QStringLiteral("const")).isEmpty()) ||
           cl_fIsExponentConstant(text);
}

bool cl_fHasLeadingZero(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[+-]?0[0-9]+\\z"));
    return pattern.match(text).hasMatch();
}

QString cl_fDecimalText(const QString &text)
{
    if (!cl_fHasLeadingZero(text))
        return text;
    const int sign = text.at(0).isDigit() ? 0 : 1;
    int first = sign;
    // Stops at the last digit so "00" keeps one zero. For "-010" sign is 1 and first ends at 2,
    // giving "-" and "10".
    while (first < text.size() - 1 && text.at(first) == QLatin1Char('0'))
        ++first;
    return text.left(sign) + text.mid(first);
}

// Expects text already known to be a constant: a plain name would also come out as Fits. The
// exponent test comes first, so "1e99" where no Real is taken gives RealOnly, not OutsideReal.
ConstantFit cl_fConstantFit(const QString &text, bool realTaken)
{
    const bool exponent = cl_fIsExponentConstant(text);
    if (exponent && !realTaken)
        return ConstantFit::RealOnly;
    static const QRegularExpression whole(QStringLiteral("\\A-?\\d+\\z"));
    // Whole numbers are settled here by 64-bit range and never reach the float test:
    // "9223372036854775808" is OutsideWhole.
    if (whole.match(text).hasMatch()) {
        bool fits = false;
        text.toLongLong(&fits, 10);
        return fits ? ConstantFit::Fits : ConstantFit::OutsideWhole;
    }
    if (!exponent && !text.contains(QLatin1Char('.')))
        return ConstantFit::Fits; // hexadecimal and binary forms have their own digit limits
    bool number = false;
    const double value = text.toDouble(&number);
    // What a float holds, as the compiler reads the constant into one.
    if (!number || !_cl_numberText::cl_fIsRealValue(value))
        return ConstantFit::OutsideReal;
    return ConstantFit::Fits;
}

} // namespace lumera
