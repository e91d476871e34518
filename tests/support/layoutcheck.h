#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace lumera::test {

// Walks every widget a user sees under a window and names what does not fit:
// a label, button, check box, group box title, combo box, tab or header
// section whose text is wider (or taller) than the room it is drawn in (a
// combo box as the style draws it, and each entry of the list it opens, at
// the width it opens with), an
// entry of a list or tree cut at its edge without a tooltip that shows it
// whole, a cell of a column the user cannot widen (or of a table marked to
// show its cells whole) cut or elided, a text elided with "…" without such a tooltip, and two visible
// sibling widgets that lie over one another, and a banner lying over a
// question the user must answer (compared on screen, whatever their parents),
// or a window of its own (a floating palette) lying over such a question,
// over a list the user picks from, a banner or a refusal note; a text (a label, a button, each run of a
// rich text) that is hard to read on what lies behind it (below 4.5:1, bold
// text below 3:1), a push button's text in each state the user meets (as
// it stands, under the mouse, held down, the default button, disabled); a
// button's picture with a part lost against the button's
// face (below 3:1, nothing that stands out beside it), and so a tab's
// picture (and the cross of its close button) against its tab and a list
// entry's against its row; the box of a
// check box or the circle of a radio button whose edge does not stand out
// from the panel around it (below 3:1 on a side); a selected entry of a
// list, tree, table or combo box list, or selected text in a field, hard to
// read on its selection (below 4.5:1); an entry of a list or table, as it is
// drawn, hard to read on what it stands on (below 4.5:1).
// What is meant is marked by the widget itself (core/layoutmarks.h): one that
// lies over others on purpose (a slide window, a banner, a stacked page) is
// left out of the overlap check; one that elides its text may be narrower
// than the text when its tooltip holds the whole of it. Each problem is one
// line: the widget's path from the window, then what is wrong.
QStringList layoutProblems(QWidget *window);

// Only what is hard to read in a window: its texts, the states of its push
// buttons, its pictures, check marks and spin box arrows against what they
// are drawn on, its selections; for a window whose arrangement is Qt's own
// (a file dialog) and only its colours ours.
QStringList contrastProblems(QWidget *window);

// Fails the test when the list of a window's problems is not empty; each
// problem is printed on a line of its own first (a test message is cut short).
#define LUMERA_VERIFY_NO_PROBLEMS(problems, view, what)                                                      \
    do {                                                                                                     \
        const QStringList windowFaults = (problems);                                                         \
        for (const QString &windowFault : windowFaults)                                                      \
            qWarning("%s: %s", qPrintable(QString(view)), qPrintable(windowFault));                          \
        QVERIFY2(windowFaults.isEmpty(),                                                                     \
                 qPrintable(QStringLiteral("%1: %2 " what).arg(view).arg(windowFaults.size())));             \
    } while (false)

// Fails the test when the window has layout problems.
#define LUMERA_VERIFY_LAYOUT(window, view)                                                                   \
    LUMERA_VERIFY_NO_PROBLEMS(lumera::test::layoutProblems(window), view, "layout problems")

// Fails the test when what the window shows is hard to read.
#define LUMERA_VERIFY_CONTRAST(window, view)                                                                 \
    LUMERA_VERIFY_NO_PROBLEMS(lumera::test::contrastProblems(window), view, "hard to read")

} // namespace lumera::test
