/*
 * Lists mounted volumes and tells which are USB sticks and what file system they carry. The mount
 * table gives the mount points, sysfs the device and disk behind each, and the label folder their
 * names. The file system's name is worked out separately, from the boot sector, the device
 * manager's record or the kernel's type, in that order of detail for FAT. A plain folder can take
 * the place of the real drives, chosen by an environment variable.
 */
#include "platform/removabledrives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <cctype>

namespace lumera {

namespace {

// Not owned: whoever installs an object must keep it alive while it is installed. Setting null
// brings back the choice made in cl_fInstance().
RemovableDrives *installedDrives = nullptr;

// A file that cannot be opened reads as an empty text, so a missing "removable" file counts as not
// removable.
QString readFirstLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readLine()).trimmed();
}

// Device name ("sdb1") to label, from the links the device manager keeps.
QHash<QString, QString> labelsByDevice(const QString &folder)
{
    QHash<QString, QString> labels;
    const QDir dir(folder);
    // QDir::System is needed because the links lead to device nodes, which QDir::Files alone
    // leaves out.
    const QFileInfoList links = dir.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &link : links) {
        if (!link.isSymLink())
            continue;
        const QString device = QFileInfo(link.symLinkTarget()).fileName();
        if (!device.isEmpty())
            labels.insert(device, RemovableDrives::cl_fUnescapeLabel(link.fileName()));
    }
    return labels;
}

} // namespace

RemovableDrives::RemovableDrives(const QString &mountInfoFile, const QString &sysRoot,
                                 const QString &labelFolder, const QString &deviceFolder,
                                 const QString &deviceDatabase)
    : cl_vMountInfoFile(mountInfoFile), cl_vSysRoot(sysRoot), cl_vLabelFolder(labelFolder),
      cl_vDeviceFolder(deviceFolder), cl_vDeviceDatabase(deviceDatabase)
{}

RemovableDrives *RemovableDrives::cl_fInstance()
{
    if (installedDrives)
        return installedDrives;
    // The variable is read once, at the first call that gets this far; changing it later has no
    // effect.
    static const QString standIn = qEnvironmentVariable("LUMERA_USB_STICK");
    if (!standIn.isEmpty()) {
        static UsbStickStandIn stick(standIn);
        return &stick;
    }
    static RemovableDrives machine;
    return &machine;
}

void RemovableDrives::cl_fSetInstance(RemovableDrives *drives)
{
    installedDrives = drives;
}

// The path is made absolute at once, so a later change of the working folder does not move the
// stick.
UsbStickStandIn::UsbStickStandIn(const QString &folder)
    : cl_vFolder(QDir::cleanPath(QDir(folder).absolutePath()))
{}

QList<RemovableDrive> UsbStickStandIn::cl_fVolumes() const
{
    // Looked at on each call, so removing the folder acts like pulling out the stick and creating
    // it like plugging one in.
    if (!QFileInfo(cl_vFolder).isDir())
        return {};
    RemovableDrive stick;
    stick.cl_vRootPath = cl_vFolder;
    stick.cl_vDisplayName = QFileInfo(cl_vFolder).fileName();
    stick.cl_vLabel = stick.cl_vDisplayName;
    stick.cl_vFileSystemType = QStringLiteral("vfat");
    // Only a regular file is read as the device: a pipe there would hold
    // the window.
    const QString device = cl_vFolder + QStringLiteral(".device");
    if (QFileInfo(device).isFile())
        stick.cl_vDevice = device;
    // Both flags are needed for the volume to pass the filter in cl_fListUSBDisks().
    stick.cl_vRemovable = true;
    stick.cl_vUsb = true;
    return {stick};
}

// "USB\040STICK" becomes "USB STICK", as octal 040 is 32, a blank. A backslash not followed by
// three octal digits is kept as it is.
QString RemovableDrives::cl_fUnescapeMountField(const QString &field)
{
    // The kernel writes blank, tab, line feed and backslash as three octal digits.
    QByteArray out;
    const QByteArray in = field.toUtf8();
    for (int i = 0; i < in.size(); ++i) {
        if (in.at(i) == '\\' && i + 3 < in.size()) {
            const QByteArray digits = in.mid(i + 1, 3);
            bool ok = digits.size() == 3;
            for (char c : digits)
                ok = ok && c >= '0' && c <= '7';
            if (ok) {
                out.append(char(digits.toInt(nullptr, 8)));
                i += 3;
                continue;
            }
        }
        out.append(in.at(i));
    }
    return QString::fromUtf8(out);
}

// "MY\x20USB" becomes "MY USB". The work is done on bytes and decoded only at the end, because one
// letter may be spread over several escapes: "\xc3\xbc" is a single "ü".
QString RemovableDrives::cl_fUnescapeLabel(const QString &name)
{
    // Characters outside the safe set appear as "\x" and two hex digits.
    QByteArray out;
    const QByteArray in = name.toUtf8();
    for (int i = 0; i < in.size(); ++i) {
        if (in.at(i) == '\\' && i + 3 < in.size() && in.at(i + 1) == 'x') {
            const QByteArray digits = in.mid(i + 2, 2);
            // The digits are checked one by one because toInt() would also take a sign or a blank,
            // such as "+5".
            bool ok = std::isxdigit(uchar(digits.at(0))) && std::isxdigit(uchar(digits.at(1)));
            const int value = ok ? digits.toInt(&ok, 16) : 0;
            if (ok) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(in.at(i));
    }
    return QString::fromUtf8(out);
}

// A volume without a block device behind it is listed too, with no device or label looked up. A
// mount table that cannot be opened gives an empty list, the same as no volumes.
QList<RemovableDrive> RemovableDrives::cl_fVolumes() const
{
    QList<RemovableDrive> volumes;
    QFile table(cl_vMountInfoFile);
    if (!table.open(QIODevice::ReadOnly))
        return volumes;
    const QHash<QString, QString> labels = labelsByDevice(cl_vLabelFolder);
    const QStringList lines = QString::fromUtf8(table.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // id parent major:minor root mount-point options [optional fields] - type source super-options
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The search starts after the six fixed fields, so a "-" among those is not taken for the
        // separator. In "36 25 8:17 / /media/A rw shared:1 - vfat /dev/sdb1 rw" it is field 7, the
        // type is field 8 and the device number field 2.
        const int separator = fields.indexOf(QStringLiteral("-"), 6);
        if (fields.size() < 6 || separator < 0 || separator + 1 >= fields.size())
            continue;
        RemovableDrive volume;
        // Unescaped only after the line was split, or a blank in the path would have cut it in
        // two.
        volume.cl_vRootPath = cl_fUnescapeMountField(fields.at(4));
        // The root folder itself keeps its only slash.
        while (volume.cl_vRootPath.size() > 1 && volume.cl_vRootPath.endsWith(QLatin1Char('/')))
            volume.cl_vRootPath.chop(1);
        volume.cl_vFileSystemType = fields.at(separator + 1);
        volume.cl_vMajorMinor = fields.at(2);

        // The block device behind the mount, and the disk it is a partition of.
        const QString node =
            QFileInfo(cl_vSysRoot + QStringLiteral("/dev/block/") + fields.at(2)).canonicalFilePath();
        // Empty when sysfs has no such block device, as for proc or tmpfs.
        if (!node.isEmpty()) {
            const QString name = QFileInfo(node).fileName();
            volume.cl_vDevice = cl_vDeviceFolder + QLatin1Char('/') + name;
            volume.cl_vLabel = labels.value(name);
            // A partition's sysfs folder lies inside its disk's, and only the disk has the
            // "removable" file: for .../block/sdb/sdb1 it is read from .../block/sdb. A stick
            // without partitions is its own disk.
            const QString disk =
                QFile::exists(node + QStringLiteral("/partition")) ? QFileInfo(node).path() : node;
            volume.cl_vRemovable = readFirstLine(disk + QStringLiteral("/removable")) == QLatin1String("1");
            // The resolved sysfs path runs through the bus the device hangs on, so a USB device
            // has a folder such as "usb1" in it.
            volume.cl_vUsb = node.contains(QLatin1String("/usb"));
        }
        volume.cl_vDisplayName = volume.cl_vLabel.isEmpty() ? volume.cl_vRootPath : volume.cl_vLabel;
        volumes.append(volume);
    }
    return volumes;
}

// Returns an empty text when the 512 bytes lack the closing 55 AA signature or match no known
// kind. exFAT and NTFS are told by the name at offset 3, and FAT by its layout numbers first and
// its type text last.
QString RemovableDrives::cl_fBootSectorFileSystem(const QByteArray &sector)
{
    if (sector.size() < 512 || quint8(sector.at(510)) != 0x55 || quint8(sector.at(511)) != 0xAA)
        return QString();
    const auto byte = [&sector](int at) { return quint32(quint8(sector.at(at))); };
    // Numbers are stored low byte first: the bytes 00 02 at offset 11 give 512.
    const auto u16 = [&byte](int at) { return byte(at) | byte(at + 1) << 8; };
    const auto u32 = [&u16](int at) { return u16(at) | u16(at + 2) << 16; };
    const QByteArray oem = sector.mid(3, 8);
    if (oem == "EXFAT   ")
        return QStringLiteral("exFAT");
    if (oem == "NTFS    ")
        return QStringLiteral("NTFS");

    // The FAT kind follows from the number of data clusters alone.
    const quint32 bytesPerSector = u16(11);
    const quint32 sectorsPerCluster = byte(13);
    const quint32 reserved = u16(14);
    const quint32 fats = byte(16);
    const quint32 rootEntries = u16(17);
    // A 16-bit field of zero means that the value stands in the 32-bit field, as the FAT size does
    // on FAT32.
    const quint32 fatSize = u16(22) != 0 ? u16(22) : u32(36);
    const quint32 total = u16(19) != 0 ? u16(19) : u32(32);
    // The two divisors used below cannot be zero after this test. The bit test accepts powers of
    // two only: 8 & 7 is 0, while 6 & 5 is 4.
    const bool usable = (bytesPerSector == 512 || bytesPerSector == 1024 || bytesPerSector == 2048 ||
                         bytesPerSector == 4096) &&
                        sectorsPerCluster != 0 && (sectorsPerCluster & (sectorsPerCluster - 1)) == 0 &&
                        reserved != 0 && fats != 0 && fatSize != 0;
    if (usable) {
        // Root entries take 32 bytes each, rounded up to whole sectors: 512 entries fill 32
        // sectors of 512 bytes. On FAT32 the count is 0. The sums are done in 64 bits because the
        // number of FATs times their size could overflow 32.
        const quint64 rootSectors = (quint64(rootEntries) * 32 + bytesPerSector - 1) / bytesPerSector;
        const quint64 overhead = quint64(reserved) + quint64(fats) * fatSize + rootSectors;
        // Without this test the unsigned subtraction would wrap round to a huge cluster count.
        if (total > overhead) {
            // With 7680000 sectors in all, 32 reserved, two FATs of 7500, no root entries and 8
            // sectors a cluster, the overhead is 15032 and the clusters are 958121, so FAT32.
            const quint64 clusters = (total - overhead) / sectorsPerCluster;
            if (clusters < 4085)
                return QStringLiteral("FAT12");
            return clusters < 65525 ? QStringLiteral("FAT16") : QStringLiteral("FAT32");
        }
    }
    // Layout numbers that make no sense: the sector's own type text.
    if (sector.mid(82, 8) == "FAT32   ")
        return QStringLiteral("FAT32");
    const QByteArray type = sector.mid(54, 8);
    if (type == "FAT12   " || type == "FAT16   ")
        return QString::fromLatin1(type.trimmed());
    return QString();
}

// Reading the device usually needs rights a plain user lacks. A failed open just leaves fromSector
// empty, and the other sources decide.
QString RemovableDrives::cl_fFileSystemName(const RemovableDrive &drive) const
{
    QString fromSector;
    if (!drive.cl_vDevice.isEmpty()) {
        QFile device(drive.cl_vDevice);
        if (device.open(QIODevice::ReadOnly))
            fromSector = cl_fBootSectorFileSystem(device.read(512));
    }
    const QString kernel = drive.cl_vFileSystemType;
    if (kernel == QLatin1String("vfat") || kernel == QLatin1String("msdos") ||
        kernel == QLatin1String("fat")) {
        // The kernel's type covers every FAT kind, so the sector is believed only where it names
        // one; an empty text or another file system's name goes on to the record.
        if (fromSector.startsWith(QLatin1String("FAT")))
            return fromSector;
        // The device manager keeps the FAT kind it found when the stick came in.
        QFile record(cl_vDeviceDatabase + QStringLiteral("/b") + drive.cl_vMajorMinor);
        if (!drive.cl_vMajorMinor.isEmpty() && record.open(QIODevice::ReadOnly)) {
            const QStringList lines = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'));
            for (const QString &line : lines) {
                if (!line.startsWith(QLatin1String("E:ID_FS_VERSION=")))
                    continue;
                // 16 is the length of "E:ID_FS_VERSION=". A version other than the three FAT kinds
                // is passed over, which ends in plain "FAT".
                const QString version = line.mid(16).trimmed();
                if (version == QLatin1String("FAT12") || version == QLatin1String("FAT16") ||
                    version == QLatin1String("FAT32"))
                    return version;
            }
        }
        return QStringLiteral("FAT");
    }
    if (kernel == QLatin1String("exfat"))
        return QStringLiteral("exFAT");
    if (kernel == QLatin1String("ntfs") || kernel == QLatin1String("ntfs3"))
        return QStringLiteral("NTFS");
    // A file system served by a user-space driver: its boot sector says what it is.
    if (kernel == QLatin1String("fuseblk") && !fromSector.isEmpty())
        return fromSector;
    // Any other type is shown under the kernel's own name, including "fuseblk" when the boot
    // sector told nothing.
    return kernel;
}

// Both flags must hold, so a USB hard disk that reports itself as not removable is left out, and
// so is a removable medium on another bus.
QList<RemovableDrive> RemovableDrives::cl_fListUSBDisks() const
{
    QList<RemovableDrive> disks;
    for (const RemovableDrive &volume : cl_fVolumes()) {
        if (volume.cl_vRemovable && volume.cl_vUsb)
            disks.append(volume);
    }
    return disks;
}

} // namespace lumera
