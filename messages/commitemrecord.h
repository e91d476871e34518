#pragma once

#include <QString>

class QDataStream;

namespace lumera {

class _cl_ObjeProperties;

// The record of one message item in the composer block: the ids of its row
// and of itself, its kind, its x in the row, then its property bag in the
// bag's own stream form. The head is read whole before the composer knows
// whether the row exists, and the bag is always read into a bag built for the
// kind, so a record whose row is missing can be read and dropped without
// losing the place in the stream.
struct _cl_commItemRecord
{
    QString cl_vRowId;
    QString cl_vItemId;
    qint32 cl_vKind = 0;
    qint32 cl_vX = 0;

    void cl_fWriteHead(QDataStream &stream) const;
    // Reads the four head fields; false (the stream marked corrupt when it was
    // not already failing) for a cut head or a kind this program has no item for.
    bool cl_fReadHead(QDataStream &stream);
    // Reads the bag that follows the head into `bag`, which must have been
    // built for the record's kind; false (the stream marked corrupt) for a cut
    // bag or one of a version this program cannot read.
    static bool cl_fReadBag(QDataStream &stream, _cl_ObjeProperties &bag);
};

} // namespace lumera
