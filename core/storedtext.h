#pragma once

#include <QString>

class QDataStream;

namespace lumera {

// A string field of a stored record (a ladder page, a panel screen, a
// property), read as QDataStream's own string reader reads it, except that a
// stored length beyond what a seekable device still holds is refused before
// anything is set aside for it: the string comes back null, the stream
// reports ReadPastEnd (unless it failed before) and the device stands at its
// end, as the stream's reader leaves them once it has run out (after first
// taking room for up to a million characters). A damaged project names such
// lengths often, and a read of one costs nothing then.
//
//     stream >> record.id >> storedText(record.name);
struct StoredText
{
    QString &value;
};

inline StoredText storedText(QString &value)
{
    return StoredText{value};
}

QDataStream &operator>>(QDataStream &stream, StoredText text);

} // namespace lumera
