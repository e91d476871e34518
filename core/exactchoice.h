#pragma once

class QComboBox;
class QString;

namespace lumera {

// An editable list of names (an operand cell) takes the name the user walked
// to in its list, or exactly the name typed. Qt's own completion would fill
// in the rest of the first name that begins with what was typed ("Tag18"
// becomes "Tag180", the "0" selected) and Return would take it; and Return
// would look the typed name up without regard to case and take that item
// ("tag180" becomes "Tag180"). Either way a slip lands on another operand,
// unsaid. Here the names that begin with what was typed are offered in a
// list under the field instead: Return takes an item of it once the user has
// walked to it, and otherwise ends the entry with the name as typed, which
// the page takes or refuses with its note. The combo box itself matches by
// case: "tag18" typed is the item tag18, never Tag18.
class _cl_exactChoice
{
public:
    static void cl_fInstall(QComboBox *combo);
    // Takes the name walked to in the offered list: the item of exactly that
    // name becomes current and the field shows it, changed by the user.
    static void cl_fTake(QComboBox *combo, const QString &name);
};

} // namespace lumera
