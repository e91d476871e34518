#pragma once

#include <QString>

namespace lumera {

// Where the program keeps the user's data: the shipped data it lays there
// ("PLCData/", "styles/" …), the general settings, the recovery copies.
// The launcher and the update program, which run beside the program and
// before it, read the user's choices from the same place.
class DataFolder
{
public:
    // The folder with a '/' at its end: "<user's data location>/kybdata_hmi/".
    static QString cl_fPath();
};

} // namespace lumera
