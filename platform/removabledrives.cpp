#include "platform/removabledrives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <cctype>

namespace lumera {

namespace {

RemovableDrives *installed = nullptr;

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
                                 const QString &labelFolder, const QString &deviceFolder)
    : cl_vMountInfoFile(mountInfoFile), cl_vSysRoot(sysRoot), cl_vLabelFolder(labelFolder),
      cl_vDeviceFolder(deviceFolder)
{}

RemovableDrives *RemovableDrives::cl_fInstance()
{
    static RemovableDrives machine;
    return installed ? installed : &machine;
}

void RemovableDrives::cl_fSetInstance(RemovableDrives *drives)
{
    installed = drives;
}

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

QString RemovableDrives::cl_fUnescapeLabel(const QString &name)
{
    // Characters outside the safe set appear as "\x" and two hex digits.
    QByteArray out;
    const QByteArray in = name.toUtf8();
    for (int i = 0; i < in.size(); ++i) {
        if (in.at(i) == '\\' && i + 3 < in.size() && in.at(i + 1) == 'x') {
            const QByteArray digits = in.mid(i + 2, 2);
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
        const int separator = fields.indexOf(QStringLiteral("-"), 6);
        if (fields.size() < 6 || separator < 0 || separator + 1 >= fields.size())
            continue;
        RemovableDrive volume;
        volume.cl_vRootPath = cl_fUnescapeMountField(fields.at(4));
        while (volume.cl_vRootPath.size() > 1 && volume.cl_vRootPath.endsWith(QLatin1Char('/')))
            volume.cl_vRootPath.chop(1);
        volume.cl_vFileSystemType = fields.at(separator + 1);

        // The block device behind the mount, and the disk it is a partition of.
        const QString node =
            QFileInfo(cl_vSysRoot + QStringLiteral("/dev/block/") + fields.at(2)).canonicalFilePath();
        if (!node.isEmpty()) {
            const QString name = QFileInfo(node).fileName();
            volume.cl_vDevice = cl_vDeviceFolder + QLatin1Char('/') + name;
            volume.cl_vLabel = labels.value(name);
            const QString disk =
                QFile::exists(node + QStringLiteral("/partition")) ? QFileInfo(node).path() : node;
            volume.cl_vRemovable = readFirstLine(disk + QStringLiteral("/removable")) == QLatin1String("1");
            volume.cl_vUsb = node.contains(QLatin1String("/usb"));
        }
        volume.cl_vDisplayName = volume.cl_vLabel.isEmpty() ? volume.cl_vRootPath : volume.cl_vLabel;
        volumes.append(volume);
    }
    return volumes;
}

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
