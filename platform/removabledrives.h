#pragma once

#include <QList>
#include <QString>

namespace lumera {

// One mounted volume as the removable-drive layer sees it.
struct RemovableDrive
{
    QString cl_vRootPath;       // the mount point, without a trailing '/' (except "/")
    QString cl_vDisplayName;    // the file-system label, or the root path when there is none
    QString cl_vLabel;          // the file-system label; empty when it has none
    QString cl_vFileSystemType; // as the kernel names it ("vfat", "exfat", "ext4" ...)
    QString cl_vDevice;         // the block device node ("/dev/sdb1"), empty for non-block mounts
    QString cl_vMajorMinor;     // the device number as the mount table gives it ("8:17")
    bool cl_vRemovable = false; // the disk says its medium is removable
    bool cl_vUsb = false;       // the disk hangs on a USB bus
};

// The mounted volumes of the machine and which of them are removable USB
// disks (memory sticks, card readers), for the USB-stick output of the build.
// It reads the mount table of the process, the block devices' facts under
// the sysfs tree and the labels the device manager links by name; where those
// are looked for is given to the constructor, so a test builds a small tree of
// its own and installs an instance over it (cl_fSetInstance). The name of a
// volume's file system as users know it ("FAT32", "exFAT") comes from its
// boot sector: the kernel calls FAT12, FAT16 and FAT32 alike "vfat".
class RemovableDrives
{
public:
    explicit RemovableDrives(const QString &mountInfoFile = QStringLiteral("/proc/self/mountinfo"),
                             const QString &sysRoot = QStringLiteral("/sys"),
                             const QString &labelFolder = QStringLiteral("/dev/disk/by-label"),
                             const QString &deviceFolder = QStringLiteral("/dev"),
                             const QString &deviceDatabase = QStringLiteral("/run/udev/data"));
    virtual ~RemovableDrives() = default;

    // Every mounted volume, in the order of the mount table.
    virtual QList<RemovableDrive> cl_fVolumes() const;
    // The mounted volumes that are removable disks on a USB bus, in the order
    // of the mount table.
    QList<RemovableDrive> cl_fListUSBDisks() const;

    // The name of a volume's file system as users know it: "FAT12", "FAT16"
    // or "FAT32" for a FAT volume, "exFAT", "NTFS", otherwise the kernel's
    // name. The boot sector of the volume's device tells the FAT kind; where
    // the device cannot be read (ordinary users may not read disks), the
    // device manager's record of the volume does; a FAT volume that neither
    // names is just "FAT".
    QString cl_fFileSystemName(const RemovableDrive &drive) const;
    // The FAT kind of a boot sector ("FAT12", "FAT16", "FAT32"), by its
    // cluster count as the FAT layout defines it, or by the type text of the
    // sector when its layout numbers are unusable; "exFAT" or "NTFS" for
    // those boot sectors; empty when the sector is none of them.
    static QString cl_fBootSectorFileSystem(const QByteArray &sector);

    // The text of a mount-table field with its octal escapes ("\040") undone.
    static QString cl_fUnescapeMountField(const QString &field);
    // A label as the device manager writes it into a link name ("\x20") undone.
    static QString cl_fUnescapeLabel(const QString &name);

    // The layer the program uses; cl_fSetInstance(nullptr) restores the
    // machine's own. When LUMERA_USB_STICK names a folder, the machine's own
    // is that folder standing for the only USB stick (for trying the stick
    // output without one; see docs/codegeneration.md).
    static RemovableDrives *cl_fInstance();
    static void cl_fSetInstance(RemovableDrives *drives);

private:
    QString cl_vMountInfoFile;
    QString cl_vSysRoot;
    QString cl_vLabelFolder;
    QString cl_vDeviceFolder;
    QString cl_vDeviceDatabase;
};

// A folder standing for the only USB stick, for trying the stick output on a
// machine without one (LUMERA_USB_STICK names the folder). The file beside
// it, named as the folder with ".device" added, plays the stick's device:
// its first 512 bytes are the boot sector that tells the FAT kind. Without
// that file the stick is a FAT volume of no known kind; without the folder
// there is no stick.
class UsbStickStandIn : public RemovableDrives
{
public:
    explicit UsbStickStandIn(const QString &folder);
    QList<RemovableDrive> cl_fVolumes() const override;

private:
    QString cl_vFolder;
};

} // namespace lumera
