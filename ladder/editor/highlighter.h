#pragma once

#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

namespace lumera {

// The colours of C source in the C code editor: keywords, names beginning
// with Q, single-line and multi-line comments, quoted text and function
// names. The rules run in order over each line, so a later rule wins where
// two overlap ("if(x)" shows "if" as a function name).
class Highlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    struct Rule
    {
        QRegularExpression cl_vPattern;
        QTextCharFormat cl_vFormat;
    };

    explicit Highlighter(QTextDocument *document);

    // The words of the keyword rules, in rule order.
    static const QStringList &cl_fKeywords();

    QVector<Rule> cl_vRules;
    QRegularExpression cl_vCommentStart;
    QRegularExpression cl_vCommentEnd;
    QTextCharFormat cl_vKeywordFormat;
    QTextCharFormat cl_vClassFormat;
    QTextCharFormat cl_vSingleLineCommentFormat;
    QTextCharFormat cl_vMultiLineCommentFormat;
    QTextCharFormat cl_vQuotationFormat;
    QTextCharFormat cl_vFunctionFormat;

protected:
    void highlightBlock(const QString &text) override;
};

} // namespace lumera
