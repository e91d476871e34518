/*
 * Puts zero-width spaces into words too wide for a box, in plain and in rich text. Both entries
 * share one scanner, which copies blanks as they are, measures each run of other characters and
 * splits a run only when it is wider than the given width. The rich-text entry feeds it the
 * stretches between tags.
 */
#include "core/breakanywhere.h"

namespace lumera {

namespace {

const QChar kBreak(0x200B);

// The break itself counts as a blank, so a text already broken falls into one-character words and
// a second pass adds nothing.
bool isBlank(QChar c)
{
    return c.isSpace() || c == kBreak;
}

// Where the character (an entity of markup counts as one) at `at` ends.
int characterEnd(const QStringRef &text, int at, bool markup)
{
    if (markup && text.at(at) == QLatin1Char('&')) {
        const int semicolon = text.indexOf(QLatin1Char(';'), at);
        // An "&" with no ";" within ten characters counts as a character of its own; in "&amp;"
        // the ";" is 4 further on, so the entity ends at offset 5.
        if (semicolon > at && semicolon - at <= 10)
            return semicolon + 1;
    }
    // A surrogate pair stays together: a break between its halves would destroy the character.
    return text.at(at).isHighSurrogate() && at + 1 < text.size() ? at + 2 : at + 1;
}

// A word as it shows: the entities of markup as their characters.
QString shownWord(const QStringRef &word, bool markup)
{
    QString shown = word.toString();
    if (markup) {
        shown.replace(QLatin1String("&lt;"), QLatin1String("<"));
        shown.replace(QLatin1String("&gt;"), QLatin1String(">"));
        shown.replace(QLatin1String("&quot;"), QLatin1String("\""));
        shown.replace(QLatin1String("&#39;"), QLatin1String("'"));
        // Must come last: done first, it would turn "&amp;lt;" into "&lt;" and the next step into
        // "<", though the reader sees "&lt;".
        shown.replace(QLatin1String("&amp;"), QLatin1String("&"));
    }
    return shown;
}

QString breakWords(const QString &text, bool markup, const QFontMetrics &metrics, int width)
{
    QString result;
    result.reserve(text.size());
    const QStringRef all(&text);
    int start = 0;
    while (start < text.size()) {
        if (isBlank(text.at(start))) {
            result += text.at(start++);
            continue;
        }
        int end = start;
        while (end < text.size() && !isBlank(text.at(end)))
            end = characterEnd(all, end, markup);
        const QStringRef word = all.mid(start, end - start);
        if (metrics.horizontalAdvance(shownWord(word, markup)) <= width) {
            result += word;
        } else {
            for (int i = 0; i < word.size();) {
                const int next = characterEnd(word, i, markup);
                result += word.mid(i, next - i);
                // None after the last character: "abc" gets two breaks, not three.
                if (next < word.size())
                    result += kBreak;
                i = next;
            }
        }
        start = end;
    }
    return result;
}

} // namespace

QString _cl_breakAnywhere::cl_fPlain(const QString &text, const QFontMetrics &metrics, int width)
{
    return breakWords(text, false, metrics, width);
}

QString _cl_breakAnywhere::cl_fMarkup(const QString &markup, const QFontMetrics &metrics, int width)
{
    QString result;
    int at = 0;
    while (at < markup.size()) {
        const int tag = markup.indexOf(QLatin1Char('<'), at);
        const int textEnd = tag < 0 ? markup.size() : tag;
        result += breakWords(markup.mid(at, textEnd - at), true, metrics, width);
        if (tag < 0)
            break;
        // Tags are copied untouched, since a break inside one would alter its name or attributes;
        // an unclosed tag takes the rest of the text with it.
        const int close = markup.indexOf(QLatin1Char('>'), tag);
        const int tagEnd = close < 0 ? markup.size() : close + 1;
        result += markup.midRef(tag, tagEnd - tag);
        at = tagEnd;
    }
    return result;
}

QString _cl_breakAnywhere::cl_fWithout(const QString &text)
{
    return QString(text).remove(kBreak);
}

} // namespace lumera
