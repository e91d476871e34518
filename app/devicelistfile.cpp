#include "app/devicelistfile.h"

#include "core/boundedfile.h"
#include "core/globalenv.h"
#include "core/readcount.h"
#include "link/deviceobject.h"
#include "platform/filemode.h"
#include "platform/safesavefile.h"

#include <QDataStream>
#include <QFile>
#include <QSet>
#include <QtEndian>

#include <memory>

namespace lumera {

namespace {

// The record versions the device object reads.
bool knownRecordVersion(qint32 version)
{
    return version == 111 || version == 112;
}

} // namespace

QString _cl_deviceListFile::cl_fPath()
{
    return cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/kybdevices.dat");
}

int _cl_deviceListFile::cl_fRead(const QString &path, int *version, QMap<QString, _cl_DeviceObject *> &map,
                                 QString *reason)
{
    BoundedFile bounded;
    if (!bounded.cl_fOpen(path, BoundedFile::Kind::DeviceList)) {
        if (reason && bounded.cl_fRefusal() != BoundedFile::Refusal::Missing)
            *reason = bounded.cl_fReason();
        return -1;
    }
    QFile &file = *bounded.cl_fDevice();
    QDataStream in(&file);
    qint32 fileVersion = 0;
    qint32 count = 0;
    in >> fileVersion >> count;
    if (in.status() != QDataStream::Ok || count < 0) {
        // The program never writes a list without its head.
        if (reason)
            *reason = _cl_readCount::cl_fHeadless(file.size() == 0);
        return 0;
    }
    *version = fileVersion;

    QSet<_cl_DeviceObject *> madeHere;
    int records = 0;
    for (qint32 i = 0; i < count; ++i) {
        // The record's version decides whether the device object can read it
        // at all; an unknown one ends the list here.
        const QByteArray head = file.peek(4);
        if (head.size() < 4 || !knownRecordVersion(qFromBigEndian<qint32>(head.constData())))
            break;
        auto device = std::make_unique<_cl_DeviceObject>();
        device->cl_fReadRecord(in);
        if (in.status() != QDataStream::Ok)
            break;
        _cl_DeviceObject *earlier = map.value(device->cl_vMac);
        if (earlier && madeHere.contains(earlier)) {
            madeHere.remove(earlier);
            delete earlier;
        }
        _cl_DeviceObject *taken = device.release();
        madeHere.insert(taken);
        map.insert(taken->cl_vMac, taken);
        ++records;
    }
    // Records the list announces that could not be read are lost to it;
    // the user learns the list was cut short (the next save writes the
    // devices that were read).
    if (reason && (records < count || bounded.cl_fRefusal() == BoundedFile::Refusal::TooLarge))
        *reason = bounded.cl_fRefusal() == BoundedFile::Refusal::TooLarge
                      ? bounded.cl_fReason()
                      : _cl_readCount::cl_fCutShort(count, records);
    return records;
}

bool _cl_deviceListFile::cl_fWrite(const QString &path, int version,
                                   const QMap<QString, _cl_DeviceObject *> &map, QString *error)
{
    SafeSaveFile file(path);
    // The records hold the controllers' passwords: the list is its owner's
    // alone, whatever mode an older list had.
    if (!file.cl_fOpen(QIODevice::WriteOnly, FileMode::cl_fSecret())) {
        if (error)
            *error = file.cl_fErrorString();
        return false;
    }
    QDataStream out(file.cl_fDevice());
    qint32 kept = 0;
    for (const _cl_DeviceObject *device : map) {
        if (device && device->cl_vKeepInList)
            ++kept;
    }
    out << qint32(version) << kept;
    // QMap iterates in ascending key order.
    for (const _cl_DeviceObject *device : map) {
        if (device && device->cl_vKeepInList)
            device->cl_fWriteRecord(out);
    }
    if (out.status() != QDataStream::Ok)
        file.cl_fCancel();
    const bool saved = out.status() == QDataStream::Ok && file.cl_fCommit();
    if (!saved && error)
        *error = file.cl_fErrorString();
    return saved;
}

} // namespace lumera
