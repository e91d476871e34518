#pragma once

#include <QFontMetrics>
#include <QString>

namespace lumera {

// A text shown in a box of fixed width with its words wrapped (a notice on
// a device card, the note under a refused field) can hold a word wider than
// the box: a controller's reply without blanks, a path, what the user
// typed. A label wraps only between words, so such a word ran past the
// box's edge, cut in the middle and its "…" (a reply cut short) out of
// sight. Here a word wider than the box gets a place to break after each of
// its characters (a zero-width space), which shows as nothing; the words
// that fit are left whole.
class _cl_breakAnywhere
{
public:
    // A plain text, its words measured in `metrics` against `width`.
    static QString cl_fPlain(const QString &text, const QFontMetrics &metrics, int width);
    // Rich text: only the text between the tags, an entity ("&amp;") as one
    // character.
    static QString cl_fMarkup(const QString &markup, const QFontMetrics &metrics, int width);
    // The text without the places to break: as it was given.
    static QString cl_fWithout(const QString &text);
};

} // namespace lumera
