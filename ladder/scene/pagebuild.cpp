/*
 * Reads a page's record in steps, beginning at the first call and reporting the end at once if
 * that beginning fails.
 */
#include "ladder/scene/pagebuild.h"

namespace lumera {

_cl_pageBuild::_cl_pageBuild(_cl_layer &layer, const QByteArray &record)
    : cl_vRecord(record), cl_vStream(cl_vRecord), cl_vReader(layer, cl_vStream, false, false)
{}

bool _cl_pageBuild::cl_fStep(int records)
{
    if (!cl_vBegun) {
        cl_vBegun = true;
        if (!cl_vReader.cl_fBegin())
            return true;
    }
    return cl_vReader.cl_fStep(records);
}

} // namespace lumera
