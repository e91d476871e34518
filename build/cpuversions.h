#pragma once

namespace lumera {

// The version numbers the suite knows for each CPU type code (0 to 6), in
// one place for the program text, the package, the USB-stick folder and the
// editor's status panel: the image revision a program is made for when no
// controller is linked, the newest firmware (the package's firmware field,
// the firmware image on the stick, the status panel's verdict) and the
// bootloader image on the stick. Another type code has none (0).
namespace cpuversions {

// "#define IMG_REVISION" of a program built without a linked controller
// (type 4 is 416).
inline int imageRevision(int cpuType)
{
    constexpr int revisions[7] = {531, 516, 517, 524, 416, 530, 525};
    return cpuType >= 0 && cpuType <= 6 ? revisions[cpuType] : 0;
}

// The newest firmware of the type.
inline int firmware(int cpuType)
{
    constexpr int versions[7] = {513, 453, 415, 417, 416, 411, 403};
    return cpuType >= 0 && cpuType <= 6 ? versions[cpuType] : 0;
}

// The bootloader image the USB stick carries; types 1 to 6 have one.
inline int bootloader(int cpuType)
{
    constexpr int versions[7] = {0, 107, 103, 103, 400, 102, 104};
    return cpuType >= 1 && cpuType <= 6 ? versions[cpuType] : 0;
}

} // namespace cpuversions

} // namespace lumera
