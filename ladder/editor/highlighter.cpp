/*
 * Colours C++ text one block at a time in two passes. The constructor fills an ordered list of
 * pattern and format pairs, highlightBlock applies them to the line, and a second pass paints
 * multi-line comments over the result. The block state carries an open comment from one line to
 * the next: 1 means the line ends inside one, 0 that it does not.
 */
#include "ladder/editor/highlighter.h"

namespace lumera {

const QStringList &Highlighter::cl_fKeywords()
{
    static const QStringList words = {
        "char",     "class",    "const",     "double",   "enum",     "explicit",  "friend",  "inline",
        "int",      "long",     "namespace", "operator", "private",  "protected", "public",  "short",
        "signals",  "signed",   "slots",     "static",   "struct",   "template",  "typedef", "typename",
        "union",    "unsigned", "virtual",   "void",     "volatile", "auto",      "break",   "case",
        "continue", "default",  "do",        "else",     "extern",   "float",     "for",     "goto",
        "if",       "register", "return",    "sizeof",   "switch",   "while"};
    return words;
}

Highlighter::Highlighter(QTextDocument *document)
    : QSyntaxHighlighter(document), cl_vCommentStart(QStringLiteral("/\\*")),
      cl_vCommentEnd(QStringLiteral("\\*/"))
{
    cl_vKeywordFormat.setForeground(Qt::darkBlue);
    cl_vKeywordFormat.setFontWeight(QFont::Bold);
    // Each word goes into its pattern unescaped, so the list may hold plain words only.
    for (const QString &word : cl_fKeywords())
        cl_vRules.append(
            {QRegularExpression(QStringLiteral("\\b") + word + QStringLiteral("\\b")), cl_vKeywordFormat});

    cl_vClassFormat.setFontWeight(QFont::Bold);
    cl_vClassFormat.setForeground(Qt::darkMagenta);
    cl_vRules.append({QRegularExpression(QStringLiteral("\\bQ[A-Za-z]+\\b")), cl_vClassFormat});

    cl_vSingleLineCommentFormat.setForeground(Qt::red);
    cl_vRules.append({QRegularExpression(QStringLiteral("//[^\n]*")), cl_vSingleLineCommentFormat});

    cl_vMultiLineCommentFormat.setForeground(Qt::red);

    cl_vQuotationFormat.setForeground(Qt::darkGreen);
    cl_vRules.append({QRegularExpression(QStringLiteral("\".*\"")), cl_vQuotationFormat});

    cl_vFunctionFormat.setFontItalic(true);
    cl_vFunctionFormat.setForeground(Qt::blue);
    // setFormat replaces earlier formats, so the order of the rules matters: "sizeof(x)" first
    // gets the keyword format and then this one. The lookahead keeps the parenthesis itself
    // uncoloured.
    cl_vRules.append({QRegularExpression(QStringLiteral("\\b[A-Za-z0-9_]+(?=\\()")), cl_vFunctionFormat});
}

void Highlighter::highlightBlock(const QString &text)
{
    for (const Rule &rule : qAsConst(cl_vRules)) {
        QRegularExpressionMatchIterator matches = rule.cl_vPattern.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            setFormat(match.capturedStart(), match.capturedLength(), rule.cl_vFormat);
        }
    }

    // When the state differs from the last run, QSyntaxHighlighter goes on to the next block, so
    // opening or closing a comment recolours the lines below.
    setCurrentBlockState(0);
    // A line that begins inside a comment is handled from column 0, without looking for an opening
    // mark.
    int start = 0;
    if (previousBlockState() != 1)
        start = text.indexOf(cl_vCommentStart);
    while (start >= 0) {
        const QRegularExpressionMatch end = cl_vCommentEnd.match(text, start);
        int length;
        if (!end.hasMatch()) {
            setCurrentBlockState(1);
            length = text.length() - start;
        } else {
            length = end.capturedEnd() - start;
        }
        setFormat(start, length, cl_vMultiLineCommentFormat);
        start = text.indexOf(cl_vCommentStart, start + length);
    }
}

} // namespace lumera
