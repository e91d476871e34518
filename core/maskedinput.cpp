/*
 * Parses an input mask into a list of places and works out on that list, without a widget, what
 * putting a text in would do. The constructor fills the places and the blank character; the other
 * methods only read them, so one object can judge many texts. cl_fPut walks the text and the
 * places together, asking cl_fTakes about the current place and then findFixed and findTaking
 * about later ones.
 */
#include "core/maskedinput.h"

namespace lumera {

namespace {

bool isHexDigit(QChar c)
{
    return c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool isBinaryDigit(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('1');
}

} // namespace

_cl_maskedInput::_cl_maskedInput(const QString &mask)
{
    // The switch in cl_fTakes must cover this same set: a character listed here without a case
    // there would make a place that takes nothing.
    static const QString input = QStringLiteral("AaNnXx90DdHhBb#");
    const int end = mask.indexOf(QLatin1Char(';'));
    const QString body = end < 0 ? mask : mask.left(end);
    // A mask of "000;_" gives three places and the blank "_"; with nothing after the semicolon the
    // blank stays a space.
    if (end >= 0 && end + 1 < mask.size())
        cl_vBlank = mask.at(end + 1);
    // Holds for all places that follow until changed: in ">AA<a" the first two places are upper
    // case, the third lower.
    QChar caseMode;
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (c == QLatin1Char('\\')) {
            // The next character stands as it is.
            if (++i < body.size())
                cl_vPlaces.append({false, body.at(i), caseMode});
            continue;
        }
        if (c == QLatin1Char('>') || c == QLatin1Char('<')) {
            caseMode = c;
            continue;
        }
        if (c == QLatin1Char('!')) {
            caseMode = QChar();
            continue;
        }
        // Reserved by the line edit: no place.
        if (c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('[') || c == QLatin1Char(']'))
            continue;
        cl_vPlaces.append({input.contains(c), c, caseMode});
    }
}

int _cl_maskedInput::cl_fInputPlaces() const
{
    int count = 0;
    for (const Place &place : cl_vPlaces)
        count += place.input ? 1 : 0;
    return count;
}

bool _cl_maskedInput::cl_fTakes(QChar maskCharacter, QChar c) const
{
    const bool blank = c == cl_vBlank;
    switch (maskCharacter.toLatin1()) {
    case 'A':
        return c.isLetter();
    case 'a':
        return c.isLetter() || blank;
    case 'N':
        return c.isLetterOrNumber();
    case 'n':
        return c.isLetterOrNumber() || blank;
    case 'X':
        return c.isPrint() && !blank;
    case 'x':
        return c.isPrint() || blank;
    case '9':
        return c.isNumber();
    case '0':
        return c.isNumber() || blank;
    // digitValue is -1 for a number that is no digit, such as a fraction, so the test excludes
    // those as well as zero.
    case 'D':
        return c.isNumber() && c.digitValue() > 0;
    case 'd':
        return (c.isNumber() && c.digitValue() > 0) || blank;
    case '#':
        return c.isNumber() || c == QLatin1Char('+') || c == QLatin1Char('-') || blank;
    case 'B':
        return isBinaryDigit(c);
    case 'b':
        return isBinaryDigit(c) || blank;
    case 'H':
        return isHexDigit(c);
    case 'h':
        return isHexDigit(c) || blank;
    default:
        return false;
    }
}

bool _cl_maskedInput::cl_fTakenFrom(int from, QChar c) const
{
    for (int i = qMax(0, from); i < cl_vPlaces.size(); ++i)
        if (cl_vPlaces.at(i).input ? cl_fTakes(cl_vPlaces.at(i).character, c)
                                   : cl_vPlaces.at(i).character == c)
            return true;
    return false;
}

int _cl_maskedInput::findFixed(int from, QChar c) const
{
    for (int i = qMax(0, from); i < cl_vPlaces.size(); ++i)
        if (!cl_vPlaces.at(i).input && cl_vPlaces.at(i).character == c)
            return i;
    return -1;
}

int _cl_maskedInput::findTaking(int from, QChar c) const
{
    for (int i = qMax(0, from); i < cl_vPlaces.size(); ++i)
        if (cl_vPlaces.at(i).input && cl_fTakes(cl_vPlaces.at(i).character, c))
            return i;
    return -1;
}

QChar _cl_maskedInput::cased(const Place &place, QChar c) const
{
    if (place.caseMode == QLatin1Char('>'))
        return c.toUpper();
    if (place.caseMode == QLatin1Char('<'))
        return c.toLower();
    return c;
}

_cl_maskedInput::Outcome _cl_maskedInput::cl_fPut(const QString &text, int from, const QString &shown) const
{
    // The walk the line edit makes: each character of the text is tried at
    // the place the walk stands on, and the places it passes keep what the
    // field showed there.
    Outcome outcome;
    QString placed = shown;
    const int places = cl_vPlaces.size();
    // Pads or cuts the shown text to one character per place, so that every place index is valid
    // in it.
    placed.resize(places, cl_vBlank);
    int i = qMax(0, from);
    int at = 0;
    while (i < places && at < text.size()) {
        const Place &place = cl_vPlaces.at(i);
        const QChar c = text.at(at);
        if (!place.input) {
            // A fixed place is passed; the character typed as it is taken
            // by it, any other tried at the next place.
            placed[i] = place.character;
            // The character stays in hand when it differs: "1234" into "00.00" passes the dot with
            // the 3 and shows "12.34".
            if (c == place.character)
                ++at;
            ++i;
            continue;
        }
        if (cl_fTakes(place.character, c)) {
            placed[i] = cased(place, c);
            ++i;
            ++at;
            continue;
        }
        // A fixed character further on: the places before it are passed. A
        // lone character right after that same fixed one is taken by it.
        const int fixed = findFixed(i, c);
        if (fixed >= 0) {
            // At place 4 of "000.000.000" a lone "." would otherwise jump to place 8, past a group
            // not yet filled.
            const bool justPassed = text.size() == 1 && i > 0 && !cl_vPlaces.at(i - 1).input &&
                                    cl_vPlaces.at(i - 1).character == c;
            // In "000.000" the text "1.5" puts 1 at place 0, jumps from place 1 to 4 and puts 5
            // there; places 1 and 2 keep what they showed.
            if (!justPassed)
                i = fixed + 1;
            ++at;
            continue;
        }
        // A later place that takes it.
        const int taking = findTaking(i, c);
        // With the mask "A0" a "5" lands at place 1, and place 0 is left as it was.
        if (taking >= 0) {
            placed[taking] = cased(cl_vPlaces.at(taking), c);
            i = taking + 1;
            ++at;
            continue;
        }
        // Only the first dropped character is recorded; the walk goes on from the same place with
        // the next one.
        if (outcome.dropped < 0)
            outcome.dropped = at;
        ++at;
    }
    // Set only when nothing was dropped, so at most one of the two is reported: "1234" into "000"
    // leaves over from index 3.
    if (at < text.size() && outcome.dropped < 0)
        outcome.leftOver = at;
    outcome.lastPlace = i;
    outcome.shown = placed;
    return outcome;
}

} // namespace lumera
