#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace lumera {

// Where a line of the generated program comes from: a command object of a
// ladder page (the page's place in the build's page list and the object's
// item number) in its rung (the row number the page shows beside the rung's
// topmost start). A line of a page's function that no object wrote knows its
// page only; a line of the program's frames knows nothing.
struct _cl_lineOrigin
{
    int cl_vPage = -1;
    int cl_vItem = -1;
    int cl_vRung = 0;
    bool cl_fIsObject() const { return cl_vPage >= 0 && cl_vItem >= 0; }
};

// The origins of the entries of the generator's line lists, kept beside the
// lists while the pre-build pass fills them. An entry may hold several lines;
// they all come from its origin. The lists are only ever appended to, so an
// entry some other part appends without an origin leaves the others theirs.
class _cl_lineOrigins
{
public:
    void cl_fClear() { cl_vLists.clear(); }
    // For a list that is emptied.
    void cl_fForget(const QStringList &list) { cl_vLists.remove(&list); }
    void cl_fAppend(QStringList &list, const QString &entry, const _cl_lineOrigin &origin);
    void cl_fAppend(QStringList &list, const QStringList &entries, const _cl_lineOrigin &origin);
    // Appends another list with the origins of its entries.
    void cl_fAppendList(QStringList &list, const QStringList &other);
    _cl_lineOrigin cl_fOf(const QStringList &list, int entry) const;
    // The origin of every line the list's entries hold, by the line's text:
    // for a list a template places among lines of its own. A line two
    // objects wrote alike keeps the first one's.
    QHash<QString, _cl_lineOrigin> cl_fByText(const QStringList &list) const;

private:
    QHash<const QStringList *, QHash<int, _cl_lineOrigin>> cl_vLists;
};

} // namespace lumera
