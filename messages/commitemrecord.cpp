/*
 * Streams the head of a message item's record and checks the property bag read after it. The head
 * fields are read in the order they are written, so both methods must change together. Each read
 * stops at the first failure.
 */
#include "messages/commitemrecord.h"

#include "core/objeproperties.h"
#include "core/storedtext.h"

#include <QDataStream>

namespace lumera {

namespace {

bool fail(QDataStream &stream)
{
    // An earlier failure, such as reading past the end, keeps its own status.
    if (stream.status() == QDataStream::Ok)
        stream.setStatus(QDataStream::ReadCorruptData);
    return false;
}

} // namespace

void _cl_commItemRecord::cl_fWriteHead(QDataStream &stream) const
{
    stream << cl_vRowId << cl_vItemId << cl_vKind << cl_vX;
}

bool _cl_commItemRecord::cl_fReadHead(QDataStream &stream)
{
    stream >> storedText(cl_vRowId);
    stream >> storedText(cl_vItemId);
    stream >> cl_vKind >> cl_vX;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (cl_vKind < 0 || cl_vKind > 5)
        return fail(stream);
    return true;
}

bool _cl_commItemRecord::cl_fReadBag(QDataStream &stream, _cl_ObjeProperties &bag)
{
    bag.cl_fLoad(stream);
    if (stream.status() != QDataStream::Ok)
        return false;
    if (bag.cl_vLoadedVersion < 1 || bag.cl_vLoadedVersion > _cl_ObjeProperties::cl_cStreamVersion)
        return fail(stream);
    return true;
}

} // namespace lumera
