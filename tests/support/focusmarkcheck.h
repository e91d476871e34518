#pragma once

#include "tests/support/layoutcheck.h"

#include <QStringList>

class QWidget;

namespace lumera::test {

// Every field of a window a user types into or picks from (a line edit, a
// spin box, a combo box, a text edit that takes typing, a table cell's
// editor while it is open) shows where the keys are: the window is painted
// around the field without the keyboard in it and with it, and the edge
// must change by at least 3:1 on every side and stand out by 3:1 from the
// panel around it and from the field's face (keyboardEdgeContrast). Each
// field is given the keyboard in turn as a click would give it; the field
// that had it before has it again afterwards. A field the window does not
// show whole (scrolled away, cut, lying under another widget) is left out.
// Each problem is one line: the field's path, then how weak its mark is.
QStringList focusMarkProblems(QWidget *window);

// Fails the test when a field of the window does not show that it has the
// keyboard.
#define LUMERA_VERIFY_FOCUS_MARKS(window, view)                                                              \
    LUMERA_VERIFY_NO_PROBLEMS(lumera::test::focusMarkProblems(window), view, "fields without a keyboard mark")

} // namespace lumera::test
