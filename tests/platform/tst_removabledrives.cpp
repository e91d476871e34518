// The removable-drive layer over a small mount table, sysfs tree and label
// folder built by the test: which volumes are removable USB disks, their
// labels, file systems, devices and roots.
#include "platform/removabledrives.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

using namespace lumera;

namespace {

// A machine of the test's own: block devices under sys/devices with the
// dev/block links the kernel makes, labels under by-label, a mount table.
class FakeMachine
{
public:
    // These two folders must exist first, because QFile::link() does not create the folders a link
    // is to lie in.
    FakeMachine()
    {
        QDir().mkpath(root() + QStringLiteral("/sys/dev/block"));
        QDir().mkpath(root() + QStringLiteral("/by-label"));
    }

    QString root() const { return cl_vDir.path(); }

    // A disk with its removable flag; bus "usb" or "ata".
    void disk(const QString &name, const QString &bus, bool removable)
    {
        const QString folder = diskFolder(name, bus);
        QDir().mkpath(folder);
        // The flag ends with a newline as in the kernel's own files, so the reader has to cope
        // with it.
        write(folder + QStringLiteral("/removable"), removable ? "1\n" : "0\n");
        // Kept so that partition() and wholeDisk() can find the disk's folder again; disk()
        // therefore has to be called before them.
        cl_vBus.insert(name, bus);
    }

    // A partition of a disk, linked under its major:minor.
    void partition(const QString &disk, const QString &name, const QString &majorMinor)
    {
        // The partition's folder lies inside the disk's and gets no removable file of its own, so
        // the reader has to look one level up for the flag.
        const QString folder = diskFolder(disk, cl_vBus.value(disk)) + QLatin1Char('/') + name;
        QDir().mkpath(folder);
        write(folder + QStringLiteral("/partition"), "1\n");
        link(folder, majorMinor);
    }

    // A whole disk used without partitions.
    void wholeDisk(const QString &disk, const QString &majorMinor)
    {
        // The link goes straight to the disk's folder, where the removable flag lies directly,
        // with no partition level in between.
        link(diskFolder(disk, cl_vBus.value(disk)), majorMinor);
    }

    // The name of the link is the label in its escaped form, and the end of its target names the
    // device. The test creates nothing at that target, so the device's name has to be taken from
    // the link itself.
    void label(const QString &escaped, const QString &device)
    {
        QFile::link(QStringLiteral("../../") + device, root() + QStringLiteral("/by-label/") + escaped);
    }

    void mounts(const QByteArray &table) { write(root() + QStringLiteral("/mountinfo"), table); }

    // Reads the made-up tables, while /dev stays the prefix of device names such as /dev/sdb1. The
    // result works on paths under root(), so the machine has to outlive its use.
    RemovableDrives drives() const
    {
        return RemovableDrives(root() + QStringLiteral("/mountinfo"), root() + QStringLiteral("/sys"),
                               root() + QStringLiteral("/by-label"), QStringLiteral("/dev"));
    }

private:
    // The path is the one thing in this tree that tells the bus: usb2/2-1 on the one side, ata1 on
    // the other. Any bus name other than "usb", including the empty one of an unknown disk, falls
    // to the ata path.
    QString diskFolder(const QString &name, const QString &bus) const
    {
        const QString path = bus == QLatin1String("usb")
                                 ? QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/"
                                                  "host6/target6:0:0/6:0:0:0/block/")
                                 : QStringLiteral("/sys/devices/pci0000:00/0000:00:17.0/ata1/host0/"
                                                  "target0:0:0/0:0:0:0/block/");
        return root() + path + name;
    }

    // A failed QVERIFY in a helper leaves only the helper; the test is marked as failed but its
    // body runs on.
    void link(const QString &target, const QString &majorMinor)
    {
        QVERIFY(QFile::link(target, root() + QStringLiteral("/sys/dev/block/") + majorMinor));
    }

    // The file is closed on return, so its bytes are on disk before a reader opens it.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Removes the whole tree when the machine goes out of scope.
    QTemporaryDir cl_vDir;
    QHash<QString, QString> cl_vBus;
};

QStringList roots(const QList<RemovableDrive> &drives)
{
    QStringList list;
    for (const RemovableDrive &drive : drives)
        list.append(drive.cl_vRootPath);
    return list;
}

// A boot sector with the FAT layout numbers given (the 16-bit total and FAT
// size are used when they fit and the layout is not FAT32's), the type text
// at the place its layout keeps it, and the closing signature.
QByteArray fatBootSector(quint32 bytesPerSector, quint8 sectorsPerCluster, quint16 reserved, quint8 fats,
                         quint16 rootEntries, quint32 total, quint32 fatSize, bool fat32Layout,
                         const QByteArray &typeText)
{
    // Fields that are not set below read as zero. That matters for the totals and FAT sizes, where
    // a zero in the 16-bit field sends a reader to the 32-bit one.
    QByteArray sector(512, '\0');
    // Boot sectors store the low byte first: 512 is 0x0200 and lies at offset 11 as 00 02.
    const auto put16 = [&sector](int at, quint32 value) {
        sector[at] = char(value & 0xff);
        sector[at + 1] = char((value >> 8) & 0xff);
    };
    // The low half goes first here as well: 15000000 is 0x00E4E1C0 and is stored from offset 32 as
    // C0 E1 E4 00.
    const auto put32 = [&put16](int at, quint32 value) {
        put16(at, value & 0xffff);
        put16(at + 2, value >> 16);
    };
    // Three bytes of jump and eight of the formatter's name fill offsets 0 to 10, right up to the
    // bytes per sector at 11.
    sector.replace(0, 11, QByteArray("\xEB\x58\x90MSDOS5.0", 11));
    put16(11, bytesPerSector);
    sector[13] = char(sectorsPerCluster);
    put16(14, reserved);
    sector[16] = char(fats);
    put16(17, rootEntries);
    // A floppy's 2880 sectors fit the 16-bit field at 19; the card's 200000 do not and go to
    // offset 32, leaving zero at 19. FAT32 uses the wide field whatever the size.
    if (!fat32Layout && total < 0x10000)
        put16(19, total);
    else
        put32(32, total);
    if (fat32Layout)
        put32(36, fatSize);
    else
        put16(22, fatSize);
    // Padding and cutting to exactly eight bytes keeps the replacement as long as what it
    // replaces, so the sector stays at 512 bytes and the signature at its end. An empty text
    // becomes eight blanks.
    sector.replace(fat32Layout ? 82 : 54, 8, typeText.leftJustified(8, ' ', true));
    sector[510] = char(0x55);
    sector[511] = char(0xAA);
    return sector;
}

// A sector with nothing but the name at offset 3 and the signature, as much as exFAT and NTFS need
// to be told. The name has to be eight bytes long, blanks included, or the replacement would shift
// the rest.
QByteArray withOem(const QByteArray &oem)
{
    QByteArray sector(512, '\0');
    sector.replace(3, 8, oem);
    sector[510] = char(0x55);
    sector[511] = char(0xAA);
    return sector;
}

} // namespace

class TestRemovableDrives : public QObject
{
    Q_OBJECT

private slots:
    // Five disks cover the combinations that matter: only those that are both removable and on USB
    // may be listed. The plain volume list keeps every mount of the table, also those without a
    // disk behind them.
    void listsRemovableUsbVolumesInMountOrder()
    {
        FakeMachine machine;
        machine.disk(QStringLiteral("sda"), QStringLiteral("ata"), false);
        machine.partition(QStringLiteral("sda"), QStringLiteral("sda1"), QStringLiteral("8:1"));
        machine.disk(QStringLiteral("sdb"), QStringLiteral("usb"), true);
        machine.partition(QStringLiteral("sdb"), QStringLiteral("sdb1"), QStringLiteral("8:17"));
        machine.disk(QStringLiteral("sdc"), QStringLiteral("usb"), false); // a USB hard disk
        machine.partition(QStringLiteral("sdc"), QStringLiteral("sdc1"), QStringLiteral("8:33"));
        machine.disk(QStringLiteral("sdd"), QStringLiteral("usb"), true); // a stick without partitions
        machine.wholeDisk(QStringLiteral("sdd"), QStringLiteral("8:48"));
        machine.disk(QStringLiteral("sr0"), QStringLiteral("ata"), true); // an optical drive
        machine.wholeDisk(QStringLiteral("sr0"), QStringLiteral("11:0"));
        // The same blank is written in two ways: as \x20 in the label's link and as \040 in the
        // mount table below. Both must come out as "MY STICK".
        machine.label(QStringLiteral("MY\\x20STICK"), QStringLiteral("sdb1"));
        // The third field is the device number that leads to the sysfs link, the fifth the mount
        // point; file system type and source follow the lone dash. 8:48 is mounted before 8:17, so
        // a list sorted by device would fail the order check.
        machine.mounts("22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                       "23 22 0:21 / /proc rw,nosuid shared:12 - proc proc rw\n"
                       "40 22 8:48 / /media/user/WHOLE rw,nosuid shared:30 - exfat /dev/sdd rw\n"
                       "41 22 8:17 / /media/user/MY\\040STICK rw,nosuid shared:31 - vfat /dev/sdb1 rw\n"
                       "42 22 8:33 / /media/user/BACKUP rw shared:32 - ntfs3 /dev/sdc1 rw\n"
                       "43 22 11:0 / /media/user/CDROM ro shared:33 - iso9660 /dev/sr0 ro\n"
                       "44 22 0:45 / /tmp rw shared:34 - tmpfs tmpfs rw\n");

        const RemovableDrives drives = machine.drives();
        const QList<RemovableDrive> all = drives.cl_fVolumes();
        QCOMPARE(roots(all), QStringList({"/", "/proc", "/media/user/WHOLE", "/media/user/MY STICK",
                                          "/media/user/BACKUP", "/media/user/CDROM", "/tmp"}));

        // BACKUP drops out because its disk is not removable, CDROM because its drive is not on
        // USB.
        const QList<RemovableDrive> usb = drives.cl_fListUSBDisks();
        QCOMPARE(roots(usb), QStringList({"/media/user/WHOLE", "/media/user/MY STICK"}));
        QCOMPARE(usb.at(0).cl_vFileSystemType, QStringLiteral("exfat"));
        QCOMPARE(usb.at(0).cl_vDevice, QStringLiteral("/dev/sdd"));
        QCOMPARE(usb.at(0).cl_vLabel, QString());
        // Without a label the mount point serves as the name to show; the second stick below has a
        // label and shows that.
        QCOMPARE(usb.at(0).cl_vDisplayName, QStringLiteral("/media/user/WHOLE"));
        QCOMPARE(usb.at(1).cl_vFileSystemType, QStringLiteral("vfat"));
        QCOMPARE(usb.at(1).cl_vDevice, QStringLiteral("/dev/sdb1"));
        QCOMPARE(usb.at(1).cl_vLabel, QStringLiteral("MY STICK"));
        QCOMPARE(usb.at(1).cl_vDisplayName, QStringLiteral("MY STICK"));

        // The facts behind the refusals.
        QVERIFY(!all.at(0).cl_vRemovable && !all.at(0).cl_vUsb);
        // Index 4 is BACKUP and 5 is CDROM: each has one of the two properties and lacks the
        // other, so neither test alone would be enough.
        QVERIFY(all.at(4).cl_vUsb && !all.at(4).cl_vRemovable);
        QVERIFY(all.at(5).cl_vRemovable && !all.at(5).cl_vUsb);
        // The source of /proc is the word "proc" and no device path, so the device stays empty.
        QVERIFY(all.at(1).cl_vDevice.isEmpty());
    }

    // The kind of FAT follows from the number of clusters: below 4085 it is FAT12, below 65525
    // FAT16, and FAT32 from there on. The type text helps only where the numbers cannot be used.
    void bootSectorTellsTheFileSystem_data()
    {
        QTest::addColumn<QByteArray>("sector");
        QTest::addColumn<QString>("name");
        // 15 000 000 sectors of a stick, 8 per cluster: 1.87 million clusters.
        QTest::newRow("FAT32 stick") << fatBootSector(512, 8, 32, 2, 0, 15000000, 14648, true, "FAT32")
                                     << "FAT32";
        // The root directory takes 512 * 32 / 512 = 32 sectors. Of 200000 sectors, 4 reserved, 2 *
        // 196 of FAT and these 32 come off; 199572 / 4 = 49893 clusters, within FAT16.
        QTest::newRow("FAT16 card") << fatBootSector(512, 4, 4, 2, 512, 200000, 196, false, "FAT16")
                                    << "FAT16";
        // Here 224 entries take 14 sectors, so 2880 - 1 - 18 - 14 = 2847 clusters of one sector
        // remain, below the limit of FAT12.
        QTest::newRow("FAT12 floppy") << fatBootSector(512, 1, 1, 2, 224, 2880, 9, false, "FAT12") << "FAT12";
        // The cluster count decides, not the text a formatter wrote.
        QTest::newRow("FAT16 volume calling itself FAT32")
            << fatBootSector(512, 4, 4, 2, 512, 200000, 196, false, "FAT32") << "FAT16";
        // Zero bytes per sector would mean a division by zero if the numbers were used unchecked;
        // the text has to answer instead.
        QTest::newRow("unusable numbers, FAT32 text")
            << fatBootSector(0, 8, 32, 2, 0, 15000000, 14648, true, "FAT32") << "FAT32";
        // Sectors per cluster must be a power of two, so 3 makes the layout unusable although no
        // division would fail.
        QTest::newRow("unusable numbers, FAT16 text")
            << fatBootSector(512, 3, 4, 2, 512, 200000, 196, false, "FAT16") << "FAT16";
        // With neither usable numbers nor a text the answer is an empty name, not a guess.
        QTest::newRow("unusable numbers, no text")
            << fatBootSector(512, 0, 4, 2, 512, 200000, 196, false, "") << "";
        QTest::newRow("exFAT") << withOem("EXFAT   ") << "exFAT";
        QTest::newRow("NTFS") << withOem("NTFS    ") << "NTFS";
        // Good numbers and a good text count for nothing when the last signature byte is wrong:
        // the sector is then no boot sector at all.
        QByteArray unsigned_ = fatBootSector(512, 8, 32, 2, 0, 15000000, 14648, true, "FAT32");
        unsigned_[511] = 0;
        QTest::newRow("no boot signature") << unsigned_ << "";
        // The fields and the signature would lie beyond these 100 bytes, so the length has to be
        // checked before anything is read.
        QTest::newRow("short read") << QByteArray(100, '\0') << "";
    }

    void bootSectorTellsTheFileSystem()
    {
        QFETCH(QByteArray, sector);
        QFETCH(QString, name);
        QCOMPARE(RemovableDrives::cl_fBootSectorFileSystem(sector), name);
    }

    // The kernel's type comes first, but vfat covers every kind of FAT. The kind is then taken
    // from the boot sector, failing that from the device manager's record, and failing both the
    // name is plain "FAT".
    void fileSystemNameOfAVolume_data()
    {
        QTest::addColumn<QString>("kernelType");
        QTest::addColumn<QByteArray>("sector");   // empty: the device cannot be read
        QTest::addColumn<QByteArray>("database"); // the device manager's record, empty: none
        QTest::addColumn<QString>("name");
        const QByteArray fat32 = fatBootSector(512, 8, 32, 2, 0, 15000000, 14648, true, "FAT32");
        const QByteArray fat16 = fatBootSector(512, 4, 4, 2, 512, 200000, 196, false, "FAT16");
        QTest::newRow("vfat read from its boot sector") << "vfat" << fat32 << QByteArray() << "FAT32";
        QTest::newRow("vfat FAT16 read from its boot sector") << "vfat" << fat16 << QByteArray() << "FAT16";
        // The two sources contradict each other on purpose, so the result shows which one wins.
        QTest::newRow("boot sector before the record")
            << "vfat" << fat16 << QByteArray("E:ID_FS_VERSION=FAT32\n") << "FAT16";
        // The version stands between other entries, so the record has to be searched line by line
        // and not just at its start.
        QTest::newRow("unreadable device, record says FAT32")
            << "vfat" << QByteArray()
            << QByteArray("S:disk/by-label/STICK\nE:ID_FS_VERSION=FAT32\nE:ID_FS_TYPE=vfat\n") << "FAT32";
        QTest::newRow("unreadable device, record says FAT16")
            << "vfat" << QByteArray() << QByteArray("E:ID_FS_VERSION=FAT16\n") << "FAT16";
        QTest::newRow("unreadable device, no record") << "vfat" << QByteArray() << QByteArray() << "FAT";
        QTest::newRow("exfat") << "exfat" << withOem("EXFAT   ") << QByteArray() << "exFAT";
        // This type is clear by itself: the name comes out right with no device and no record to
        // read.
        QTest::newRow("ntfs3") << "ntfs3" << QByteArray() << QByteArray() << "NTFS";
        // fuseblk says only that a user-space program serves a block device; the boot sector has
        // to tell which file system it is.
        QTest::newRow("user-space NTFS") << "fuseblk" << withOem("NTFS    ") << QByteArray() << "NTFS";
        // A type without a special name is passed on as the kernel gives it.
        QTest::newRow("ext4") << "ext4" << QByteArray() << QByteArray() << "ext4";
    }

    void fileSystemNameOfAVolume()
    {
        QFETCH(QString, kernelType);
        QFETCH(QByteArray, sector);
        QFETCH(QByteArray, database);
        QFETCH(QString, name);
        QTemporaryDir folder;
        QDir().mkpath(folder.path() + QStringLiteral("/dev"));
        QDir().mkpath(folder.path() + QStringLiteral("/udev"));
        RemovableDrive drive;
        drive.cl_vFileSystemType = kernelType;
        drive.cl_vMajorMinor = QStringLiteral("8:17");
        drive.cl_vDevice = folder.path() + QStringLiteral("/dev/sdb1");
        // With an empty sector no device file is made, so opening it fails as it would for a user
        // without the right to read the device.
        if (!sector.isEmpty()) {
            QFile device(drive.cl_vDevice);
            QVERIFY(device.open(QIODevice::WriteOnly));
            // The zeros behind the sector make the file longer than 512 bytes, as a device is;
            // what follows the boot sector must not disturb the answer.
            device.write(sector + QByteArray(4096, '\0'));
        }
        if (!database.isEmpty()) {
            // The record is found by device number, not by name: "b" for a block device, then the
            // 8:17 set in the drive above.
            QFile record(folder.path() + QStringLiteral("/udev/b8:17"));
            QVERIFY(record.open(QIODevice::WriteOnly));
            record.write(database);
        }
        // Mount table, sysfs and labels point nowhere, so the name can come only from the drive's
        // own fields and the two folders made here.
        const RemovableDrives drives(QStringLiteral("/nonexistent/mountinfo"), QStringLiteral("/nonexistent"),
                                     QStringLiteral("/nonexistent"), folder.path() + QStringLiteral("/dev"),
                                     folder.path() + QStringLiteral("/udev"));
        QCOMPARE(drives.cl_fFileSystemName(drive), name);
    }

    // The number is kept as the table writes it, since fileSystemNameOfAVolume() relies on this
    // form to find the device manager's record.
    void mountTableGivesTheDeviceNumber()
    {
        FakeMachine machine;
        machine.disk(QStringLiteral("sdb"), QStringLiteral("usb"), true);
        machine.partition(QStringLiteral("sdb"), QStringLiteral("sdb1"), QStringLiteral("8:17"));
        machine.mounts("41 22 8:17 / /media/x rw - vfat /dev/sdb1 rw\n");
        const QList<RemovableDrive> volumes = machine.drives().cl_fVolumes();
        QCOMPARE(volumes.size(), 1);
        QCOMPARE(volumes.first().cl_vMajorMinor, QStringLiteral("8:17"));
    }

    // Each damaged line lacks something the reader needs: the dash, the type and source behind it,
    // or the mount point. Such a line is dropped by itself, without spoiling a good one next to
    // it.
    void damagedOrMissingTablesGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<int>("volumes");
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("no separator") << QByteArray("41 22 8:17 / /media/x rw vfat /dev/sdb1 rw\n") << 0;
        QTest::newRow("nothing after the separator") << QByteArray("41 22 8:17 / /media/x rw -\n") << 0;
        QTest::newRow("too short") << QByteArray("41 22 8:17\n") << 0;
        QTest::newRow("one good line among bad ones")
            << QByteArray("garbage\n41 22 8:17 / /media/x rw - vfat /dev/sdb1 rw\n\n") << 1;
    }

    // The stick behind 8:17 is there in every row, so an empty list can only be due to the table.
    // For the good line both counts are 1, because that volume is also a removable USB disk.
    void damagedOrMissingTablesGiveNothing()
    {
        QFETCH(QByteArray, table);
        QFETCH(int, volumes);
        FakeMachine machine;
        machine.disk(QStringLiteral("sdb"), QStringLiteral("usb"), true);
        machine.partition(QStringLiteral("sdb"), QStringLiteral("sdb1"), QStringLiteral("8:17"));
        machine.mounts(table);
        QCOMPARE(machine.drives().cl_fVolumes().size(), volumes);
        QCOMPARE(machine.drives().cl_fListUSBDisks().size(), volumes);
    }

    // A table that cannot be opened must give an empty list like an empty table does.
    void missingMountTableGivesNothing()
    {
        const RemovableDrives drives(QStringLiteral("/nonexistent/mountinfo"));
        QVERIFY(drives.cl_fVolumes().isEmpty());
    }

    // A folder standing for a stick, as a user tries the stick output
    // without one: listed as the only USB disk under its own name, its FAT
    // kind read from the file beside it; no folder, no stick; a device that
    // is not a regular file (a pipe would hold the reader) is not read.
    void aFolderStandsForAStick_data()
    {
        QTest::addColumn<QString>("device"); // what lies beside the folder: "sector", "none", "pipe"
        QTest::addColumn<bool>("folderThere");
        QTest::addColumn<QString>("fileSystem");
        QTest::newRow("a FAT32 sector beside it") << "sector" << true << "FAT32";
        QTest::newRow("nothing beside it") << "none" << true << "FAT";
        // Opening a pipe for reading waits until something writes to it, and nothing does here.
        // The reader has to look at the kind of file first, and then answers as if there were no
        // device.
        QTest::newRow("a pipe beside it") << "pipe" << true << "FAT";
        // The sector alone does not make a stick; without the folder the list must be empty.
        QTest::newRow("no folder") << "sector" << false << "";
    }

    void aFolderStandsForAStick()
    {
        QFETCH(QString, device);
        QFETCH(bool, folderThere);
        QFETCH(QString, fileSystem);
        const QTemporaryDir media;
        const QString folder = media.filePath(QStringLiteral("STICK"));
        if (folderThere)
            QVERIFY(QDir().mkpath(folder));
        const QString beside = folder + QStringLiteral(".device");
        if (device == QLatin1String("sector")) {
            QFile file(beside);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Only the type text at 82 and the signature are filled in. The layout numbers stay
            // zero and cannot be used, so "FAT32" is found through the text, as in the rows with
            // unusable numbers above.
            QByteArray sector(512, '\0');
            sector.replace(82, 8, "FAT32   ");
            sector[510] = char(0x55);
            sector[511] = char(0xAA);
            file.write(sector);
        } else if (device == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(beside).constData(), 0600), 0);
        }
        // Given with a trailing separator and a step back, as a user may type it.
        const UsbStickStandIn stick(folder + QStringLiteral("/../STICK/"));
        const QList<RemovableDrive> disks = stick.cl_fListUSBDisks();
        if (!folderThere) {
            QVERIFY(disks.isEmpty());
            // There is no disk to ask for its file system, so the rest would read from an empty
            // list.
            return;
        }
        QCOMPARE(disks.size(), 1);
        // The root has to come back in its shortest form: STICK/../STICK/ becomes STICK with no
        // separator at the end, which also gives the display name its last part.
        QCOMPARE(disks.first().cl_vRootPath, folder);
        QCOMPARE(disks.first().cl_vDisplayName, QStringLiteral("STICK"));
        QCOMPARE(stick.cl_fFileSystemName(disks.first()), fileSystem);
    }

    // The two sources escape differently: the mount table with a backslash and three octal digits,
    // the label links with \x and two hexadecimal ones. Each row checks one case in both forms.
    void unescapesMountFieldsAndLabels_data()
    {
        QTest::addColumn<QString>("mountField");
        QTest::addColumn<QString>("mountText");
        QTest::addColumn<QString>("labelLink");
        QTest::addColumn<QString>("labelText");
        QTest::newRow("plain") << "/media/a"
                               << "/media/a"
                               << "STICK"
                               << "STICK";
        QTest::newRow("blank") << "/media/a\\040b"
                               << "/media/a b"
                               << "A\\x20B"
                               << "A B";
        // Octal 011 is a tab and 134 the backslash itself, which must not start another escape
        // once decoded. 2f is the slash, which could not stand unescaped in the name of a link.
        QTest::newRow("tab and backslash") << "/m\\011x\\134y"
                                           << "/m\tx\\y"
                                           << "A\\x2fB"
                                           << "A/B";
        // 9 is no octal digit and Z no hexadecimal one, so the text stays as it is, backslash
        // included.
        QTest::newRow("not an escape") << "/m\\09x"
                                       << "/m\\09x"
                                       << "A\\xZZ"
                                       << "A\\xZZ";
        // One digit is missing at the end of the text: the decoder must not read past it, and
        // keeps what is there.
        QTest::newRow("cut at the end") << "/m\\04"
                                        << "/m\\04"
                                        << "A\\x2"
                                        << "A\\x2";
        // Octal 303 266 and hexadecimal c3 b6 are the same two bytes, together one "ö" in UTF-8.
        // The bytes have to be gathered before they are decoded; turning each escape into a
        // character would give two wrong ones.
        QTest::newRow("utf-8 label") << "/media/\\303\\266"
                                     << "/media/ö"
                                     << "\\xc3\\xb6z"
                                     << "öz";
    }

    void unescapesMountFieldsAndLabels()
    {
        QFETCH(QString, mountField);
        QFETCH(QString, mountText);
        QFETCH(QString, labelLink);
        QFETCH(QString, labelText);
        QCOMPARE(RemovableDrives::cl_fUnescapeMountField(mountField), mountText);
        QCOMPARE(RemovableDrives::cl_fUnescapeLabel(labelLink), labelText);
    }
};

LUMERA_TEST_MAIN_CORE(TestRemovableDrives)
#include "tst_removabledrives.moc"
