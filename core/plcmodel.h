#pragma once

#include <QMap>
#include <QString>

namespace lumera {

// One firmware/bootloader compatibility rule of a PLC model: the least
// bootloader and the least firmware number that go together.
struct _cl_versionRule
{
    int cl_vReserved = 0; // always 0, kept for the record layout
    int cl_vMinBootloader = 1;
    int cl_vMinFirmware = 1;
};

// One PLC model of the model table: its name, id, whether the device card shows
// its card panel, its firmware family and the version rules the download and
// update checks consult.
struct _cl_plcModel
{
    QString cl_vModelName;
    int cl_vModelId = 0;
    bool cl_vCardFlag = false;
    int cl_vFirmwareFamily = 0;
    QMap<int, _cl_versionRule> cl_vBootloaderRules;
    QMap<int, _cl_versionRule> cl_vUpdateRules;
    QMap<int, _cl_versionRule> cl_vMinBootloaderByFirmware;
    QMap<int, _cl_versionRule> cl_vMinFirmwareByBootloader;
};

} // namespace lumera
