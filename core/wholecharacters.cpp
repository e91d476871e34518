/*
 * Shortens texts without splitting what a reader sees as one character. Limits named `units` count
 * UTF-16 units and those named `characters` count grapheme clusters, whose edges
 * QTextBoundaryFinder finds. The eliding methods build on the cutting ones and ask them for one
 * less, to leave room for the ellipsis.
 */
#include "core/wholecharacters.h"

#include <QTextBoundaryFinder>

namespace lumera {

int _cl_wholeCharacters::cl_fCutAt(const QString &text, int units)
{
    if (units <= 0)
        return 0;
    if (units >= text.size())
        return text.size();
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.setPosition(units);
    if (boundaries.isAtBoundary())
        return units;
    // With "a" followed by an emoji of two units, a cut at 2 falls inside the emoji and moves back
    // to 1.
    const int before = boundaries.toPreviousBoundary();
    return before < 0 ? 0 : before;
}

QString _cl_wholeCharacters::cl_fLeft(const QString &text, int units)
{
    return text.left(cl_fCutAt(text, units));
}

QString _cl_wholeCharacters::cl_fElided(const QString &text, int units)
{
    if (text.size() <= units)
        return text;
    return cl_fLeft(text, units - 1) + QChar(0x2026);
}

QString _cl_wholeCharacters::cl_fFirstCharacters(const QString &text, int characters)
{
    if (characters <= 0)
        return QString();
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    int end = 0;
    for (int n = 0; n < characters; ++n) {
        const int next = boundaries.toNextBoundary();
        // The text holds fewer characters than asked for, so it is returned whole.
        if (next < 0)
            return text;
        end = next;
    }
    return text.left(end);
}

QString _cl_wholeCharacters::cl_fElidedToCharacters(const QString &text, int characters)
{
    if (cl_fCount(text) <= characters)
        return text;
    return cl_fFirstCharacters(text, characters - 1) + QChar(0x2026);
}

int _cl_wholeCharacters::cl_fCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // toNextBoundary gives -1 once the end has been passed, which stops the count.
    while (boundaries.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace lumera
