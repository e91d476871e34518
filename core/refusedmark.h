#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace lumera {

// The mark of a field whose entry was refused: a red frame around it and the
// reason as its tool tip, said beside it at once in a note, so the user sees
// why where they typed and can mend the text, which stays. The next entry the field
// takes clears the mark. The field's own style sheet and tool tip come back.
//
// While it stands, the record behind the field keeps the value it had, so a
// save does not hold what the field shows: the mark carries what a save then
// tells (the page, the field and the reason), which cl_fStanding gathers.
class _cl_refusedMark
{
public:
    // `standing`: what a save tells of the field while the mark stands;
    // empty for a field whose form keeps no saved record.
    static void cl_fMark(QWidget *field, const QString &reason, const QString &standing = QString());
    static void cl_fClear(QWidget *field);
    // Gives a marked field's standing text anew (the page was renamed, say),
    // without saying the reason again.
    static void cl_fSetStanding(QWidget *field, const QString &standing);
    // The standing texts of the marked fields in the forms and their
    // children, in the order the forms are given, each text once.
    static QStringList cl_fStanding(const QList<const QWidget *> &forms);
    // The name a page goes by where a standing text names it ("Log
    // ayarları"), given to the page's outermost widget; cl_fPageName finds
    // it from any widget inside (empty when none is named).
    static void cl_fSetPageName(QWidget *page, const QString &name);
    static QString cl_fPageName(const QWidget *inside);
    static bool cl_fIsMarked(const QWidget *field);
    // The reason of the mark; empty when the field is not marked.
    static QString cl_fReason(const QWidget *field);
};

} // namespace lumera
