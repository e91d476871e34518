/*
 * Writes and reads an empty PID block: a version, then a zero count.
 */
#include "ladder/editor/sectionstandins.h"

#include <QDataStream>

namespace lumera {

namespace {

constexpr qint32 kVersion = 1;

// The block's own version, which must be the one its panel writes.
bool versionRead(QDataStream &stream)
{
    qint32 version = 0;
    stream >> version;
    return stream.status() == QDataStream::Ok && version == kVersion;
}

// The status is tested first: a failed read leaves the count at 0, which would otherwise pass as
// an empty block.
_cl_sectionRead outcome(const QDataStream &stream, bool empty)
{
    if (stream.status() != QDataStream::Ok)
        return _cl_sectionRead::Damaged;
    if (!empty)
        return _cl_sectionRead::NotSupported;
    return _cl_sectionRead::Read;
}

} // namespace

void _cl_pidStandIn::cl_fSave(QDataStream &stream)
{
    // The qint16 cast fixes the count at two bytes, six for the block.
    stream << kVersion << qint16(0);
}

_cl_sectionRead _cl_pidStandIn::cl_fLoad(QDataStream &stream)
{
    if (!versionRead(stream))
        return _cl_sectionRead::Damaged;
    qint16 blocks = 0;
    stream >> blocks;
    return outcome(stream, blocks == 0);
}

} // namespace lumera
