#include "core/operandgrammar.h"

namespace lumera {

const QString cl_vCKeywordList = QStringLiteral(
    "alignas|alignof|asm|auto|bool|break|case|catch|char|char16_t|char32_t|class|const|constexpr|const_cast|"
    "continue|decltype|default|delete|do|double|dynamic_cast|else|enum|explicit|export|extern|false|float|"
    "for|"
    "friend|goto|if|inline|int|long|mutable|namespace|new|noexcept|nullptr|operator|private|protected|public|"
    "register|reinterpret_cast|return|short|signed|sizeof|static|static_assert|static_cast|struct|switch|"
    "template|this|thread_local|throw|true|try|typedef|typeid|typename|union|unsigned|using|virtual|void|"
    "volatile|wchar_t|while");

const QString cl_vOperandRegex =
    QStringLiteral("(?<variable>(?<var_name>(?:\\b(?!(?:") + cl_vCKeywordList +
    QStringLiteral(")\\b)(?!\\d)[a-zA-Z0-9_]+\\b))(?<array>(?:\\[(?<variable_body>(?:(?<index>\\d+)|"
                   "(\\g<var_name>)))\\])?))|((?<const>((0[xX][0-9a-fA-F]{1,8}|(-)?((?:\\d*\\.)?\\d+|"
                   "#[01]{1,32})(?![a-zA-Z])))))");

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

bool cl_fIsOperandConstant(const QString &text)
{
    const QRegularExpressionMatch match = cl_fOperandPattern().match(text);
    return match.hasMatch() && !match.captured(QStringLiteral("const")).isEmpty();
}

} // namespace lumera
