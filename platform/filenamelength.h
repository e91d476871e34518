#pragma once

#include <QString>

namespace lumera {

// How long a file's name may be where it is to be written. A file system
// names nothing beyond its longest name (255 bytes on most), counted in the
// bytes the name is written in: a Turkish letter takes two.
class FileNameLength
{
public:
    // The longest name a file of `folder` may have, in bytes; a folder not
    // made yet answers for the nearest folder above it that is there.
    static int cl_fLongest(const QString &folder);
    // The bytes `name` (a name without its folder) is written in.
    static int cl_fBytes(const QString &name);
};

} // namespace lumera
