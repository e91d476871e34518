#pragma once

#include <QMap>
#include <QString>

namespace lumera {

class _cl_DeviceObject;

// The device list file "PLCData/kybdevices.dat": the controllers the user
// chose to keep between runs. A data stream of the file version (int32), the
// record count (int32) and one device record per kept device, written by the
// device object itself, in ascending order of the device-map key.
//
// Reading stops at the first record it cannot read whole (an unknown record
// version, or the end of the file within a record) and keeps what came before
// it: the records after such a record would be read from the wrong place.
// Writing goes through a temporary file, so a failed write leaves the last
// good list in place. The records carry each controller's password, so the
// file is written readable by its owner only.
class _cl_deviceListFile
{
public:
    // The file of the data folder.
    static QString cl_fPath();

    // Reads the file into the map under each device's MAC text (a later record
    // with the same key replaces an earlier one) and its version into
    // `version`. Returns the number of records taken, -1 when the file cannot
    // be opened or is no file to read (a device, a pipe, a folder, a file far
    // beyond any device list; version and map then stay as they were).
    // `reason` receives why the list was not read whole (refused, empty,
    // without its head, cut short); it stays empty when the list was read
    // whole or there is none.
    static int cl_fRead(const QString &path, int *version, QMap<QString, _cl_DeviceObject *> &map,
                        QString *reason = nullptr);

    // Writes the version and the records of the devices whose keep-in-list
    // flag is set, whole or not at all. False when the file cannot be
    // written (the old one stays as it was); the reason goes to `error`.
    static bool cl_fWrite(const QString &path, int version, const QMap<QString, _cl_DeviceObject *> &map,
                          QString *error = nullptr);
};

} // namespace lumera
