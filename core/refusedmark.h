#pragma once

#include <QString>

class QWidget;

namespace lumera {

// The mark of a field whose entry was refused: a red frame around it and the
// reason as its tool tip, said beside it at once in a note, so the user sees
// why where they typed and can mend the text, which stays. The next entry the field
// takes clears the mark. The field's own style sheet and tool tip come back.
class _cl_refusedMark
{
public:
    static void cl_fMark(QWidget *field, const QString &reason);
    static void cl_fClear(QWidget *field);
    static bool cl_fIsMarked(const QWidget *field);
    // The reason of the mark; empty when the field is not marked.
    static QString cl_fReason(const QWidget *field);
};

} // namespace lumera
