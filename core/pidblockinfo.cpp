#include "core/pidblockinfo.h"

namespace lumera {

namespace {

// Parameter keys in the order of their places: the names take places 0 to
// 14, the power-on texts of the keys from "set value" on places 15 to 30
// (23 and 24 stay empty).
constexpr int kNameKeys[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 10, 14, 15, 16};
constexpr int kPowerOnKeys[] = {2, 3, 4, 5, 6, 7, 8, 9, -1, -1, 12, 13, 10, 14, 15, 16};
constexpr int kFirstPowerOnPosition = 15;

} // namespace

int _cl_pidBlockInfo::cl_fNamePosition(int key)
{
    for (int i = 0; i < int(sizeof kNameKeys / sizeof kNameKeys[0]); ++i)
        if (kNameKeys[i] == key)
            return i;
    return -1;
}

int _cl_pidBlockInfo::cl_fPowerOnPosition(int key)
{
    if (key < 0)
        return -1;
    for (int i = 0; i < int(sizeof kPowerOnKeys / sizeof kPowerOnKeys[0]); ++i)
        if (kPowerOnKeys[i] == key)
            return kFirstPowerOnPosition + i;
    return -1;
}

} // namespace lumera
