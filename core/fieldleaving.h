#pragma once

class QWidget;

namespace lumera {

// Leaves the field the keyboard is in, as a click elsewhere would leave it.
// Many fields give what was typed to their record only as they are left (a
// line edit's editingFinished, a table cell's editor, which hands its text to
// the table as it loses the keyboard); a save or a close started with a key
// or a button that takes no keyboard (Ctrl+S, a tab's cross) would find the
// record without it. Left here, the field's own rules take it or refuse it
// where it was typed. The keyboard then goes back to the field when it is
// still there to type on (a cell's editor is gone once it gave its text).
// A field whose entry stands refused is left as it is: it was judged, and a
// save names it.
class _cl_fieldLeaving
{
public:
    // Only a field inside `scope` (the project's tab) is left; true when one was.
    static bool cl_fLeave(QWidget *scope);
};

} // namespace lumera
