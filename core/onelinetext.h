#pragma once

#include <QString>

namespace lumera {

// What a text of one line cannot hold: a line break or another control
// character. A field of one line would keep it unseen (as a blank, or not at
// all), and what reads the text would carry it on as it stands: into a mail
// header, a page's script, the request a relay sends. The fields refuse it
// typed or pasted, and a stored text that holds one is refused where it is
// read, by the same rule.
class _cl_oneLineText
{
public:
    // Where the first character a single line does not hold stands; -1 when
    // the text has none.
    static int cl_fFirstUnseen(const QString &text);
    static bool cl_fIsOneLine(const QString &text) { return cl_fFirstUnseen(text) < 0; }

    // The mark a one-line cell shows for a line break a stored text holds
    // ("⏎"): shown, never stored; read back as the break it stands for, so
    // the text meets its refusal as a typed break does.
    static const QChar cl_cBreakMark;
    // `text` with each line break (CR LF, CR, LF, the Unicode line and
    // paragraph separators) shown as the mark.
    static QString cl_fWithBreaksShown(const QString &text);
    // `text` with each mark read as the line break it stands for.
    static QString cl_fWithShownBreaksRead(const QString &text);
};

} // namespace lumera
