#pragma once

#include "ladder/scene/layerrecordreader.h"

#include <QByteArray>
#include <QDataStream>

namespace lumera {

class _cl_layer;

// The build of a page kept as its record, under way: the record's bytes and
// the reader standing somewhere inside them. A page can be built a part at a
// time (while the program is idle, so that what the user does in between is
// handled at once) and finished whole whenever anything needs its items.
class _cl_pageBuild
{
public:
    _cl_pageBuild(_cl_layer &layer, const QByteArray &record);
    _cl_pageBuild(const _cl_pageBuild &) = delete;
    _cl_pageBuild &operator=(const _cl_pageBuild &) = delete;

    // Reads at most `records` records further (see _cl_layerRecordReader);
    // true when the record is read to its end or reading stopped.
    bool cl_fStep(int records);
    // Whether the record was read whole and nothing was left over.
    bool cl_fReadWhole() const { return cl_vStream.status() == QDataStream::Ok && cl_vStream.atEnd(); }
    // Object records read so far (each took its operands' uses).
    int cl_fObjectsRead() const { return cl_vReader.cl_fObjectsRead(); }

    // Of the objects read, those whose uses the kept record gave back.
    int cl_vObjectsReleased = 0;

private:
    QByteArray cl_vRecord;
    QDataStream cl_vStream;
    _cl_layerRecordReader cl_vReader;
    bool cl_vBegun = false;
};

} // namespace lumera
