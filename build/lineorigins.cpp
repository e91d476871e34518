/*
 * Origins are stored under a list's address and an entry's index, so a list must stay at one
 * address while they are needed. Appends record them; lookups go by index or line text.
 */
#include "build/lineorigins.h"

namespace lumera {

void _cl_lineOrigins::cl_fAppend(QStringList &list, const QString &entry, const _cl_lineOrigin &origin)
{
    // Must precede the append, while the size is still the new entry's index.
    cl_vLists[&list].insert(list.size(), origin);
    list.append(entry);
}

void _cl_lineOrigins::cl_fAppend(QStringList &list, const QStringList &entries, const _cl_lineOrigin &origin)
{
    for (const QString &entry : entries)
        cl_fAppend(list, entry, origin);
}

void _cl_lineOrigins::cl_fAppendList(QStringList &list, const QStringList &other)
{
    // A copy: making the entry of this list may move the other's.
    const QHash<int, _cl_lineOrigin> theirs = cl_vLists.value(&other);
    if (!theirs.isEmpty()) {
        QHash<int, _cl_lineOrigin> &ours = cl_vLists[&list];
        for (auto it = theirs.cbegin(); it != theirs.cend(); ++it)
            ours.insert(list.size() + it.key(), it.value());
    }
    // Comes last, since the offsets need the old size: with 5 entries here, the other's entry 2
    // becomes 7.
    list += other;
}

_cl_lineOrigin _cl_lineOrigins::cl_fOf(const QStringList &list, int entry) const
{
    // An unknown list or index yields a default origin, which is no object.
    return cl_vLists.value(&list).value(entry);
}

QHash<QString, _cl_lineOrigin> _cl_lineOrigins::cl_fByText(const QStringList &list) const
{
    QHash<QString, _cl_lineOrigin> byText;
    const QHash<int, _cl_lineOrigin> origins = cl_vLists.value(&list);
    for (int i = 0; i < list.size(); ++i) {
        const _cl_lineOrigin origin = origins.value(i);
        // Otherwise a page-only line could claim text an object wrote later.
        if (!origin.cl_fIsObject())
            continue;
        for (const QString &line : list.at(i).split(QLatin1Char('\n')))
            if (!byText.contains(line))
                byText.insert(line, origin);
    }
    return byText;
}

} // namespace lumera
