/*
 * Reads files whose size is held to a bound that depends on their kind. The size is checked once
 * at opening, and the device then watches each read, so a file that grows afterwards is still
 * caught. A refusal is kept as a kind and a reason until the next open, and the whole-file helpers
 * hand back empty bytes with it. Reading from a bare descriptor takes a separate path with its own
 * count.
 */
#include "core/boundedfile.h"

#include "platform/regularfile.h"
#include "platform/safesavefile.h"
#include "platform/systemreason.h"

#include <QLocale>

#include <cerrno>
#include <unistd.h>

namespace lumera {

namespace {

constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1024 * kKiB;

} // namespace

// The opened file: its reads stop at the bound, where one byte more tells
// whether the file goes on beyond it.
class BoundedFile::Device : public QFile
{
public:
    explicit Device(qint64 bound) : cl_vBound(bound) {}

    // Set once a byte beyond the bound has been seen, and never reset; the owner reads it to tell
    // an oversized file from an ordinary read error.
    bool cl_vPassed = false;

protected:
    // With a bound of 100, position 90 and a request for 64, 10 bytes are read and the probe
    // follows. A request for exactly 10 returns without probing; the next call has nothing left,
    // reads 0 bytes and probes then.
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (cl_vPassed)
            return -1;
        const qint64 at = RegularFile::cl_fPosition(handle());
        // A file of the program's resources has the size it was opened with.
        if (at < 0)
            return QFile::readData(data, maxSize);
        const qint64 left = cl_vBound - at;
        const qint64 n = left > 0 ? QFile::readData(data, qMin(maxSize, left)) : 0;
        // Where the read reached the bound, one byte more tells whether the
        // file goes on beyond it; what lay within it is still delivered, and
        // the next read fails.
        if (n < 0 || n < left || (left > 0 && n == maxSize))
            return n;
        // The probed byte is consumed but never delivered. That does no harm, since every read
        // after it fails.
        char probe;
        if (QFile::readData(&probe, 1) <= 0)
            return n;
        cl_vPassed = true;
        setErrorString(BoundedFile::tr("çok büyük: bu tür bir dosya en çok %1 olur")
                           .arg(BoundedFile::cl_fSizeText(cl_vBound)));
        return n > 0 ? n : -1;
    }

private:
    qint64 cl_vBound;
};

qint64 BoundedFile::cl_fBound(Kind kind)
{
    switch (kind) {
    case Kind::GeneralSettings:
        return 1 * kMiB;
    case Kind::DeviceList:
    case Kind::RecentProjects:
    case Kind::DeviceFile:
    case Kind::StyleSheet:
    case Kind::Text:
        return 4 * kMiB;
    case Kind::Translation:
        return 16 * kMiB;
    case Kind::CommandLibrary:
    case Kind::Font:
        return 32 * kMiB;
    case Kind::Picture:
        // A photograph of 48 megapixels saved as a PNG weighs up to some
        // 100 MB; a drawing is held to less (BoundedPicture).
        return 128 * kMiB;
    case Kind::SubProgram:
    case Kind::OperandData:
    case Kind::Workbook:
    case Kind::ProgramImage:
    case Kind::PageAsset:
        return 64 * kMiB;
    case Kind::Project:
        return 256 * kMiB;
    }
    // Reached only by a value that has no case above.
    return 4 * kMiB;
}

BoundedFile::BoundedFile() = default;

// Defined where Device is complete, because the unique_ptr holding it cannot delete an incomplete
// type.
BoundedFile::~BoundedFile() = default;

bool BoundedFile::cl_fOpen(const QString &path, Kind kind, QIODevice::OpenMode mode)
{
    return cl_fOpenWithin(path, cl_fBound(kind), mode);
}

bool BoundedFile::cl_fOpenWithin(const QString &path, qint64 bound, QIODevice::OpenMode mode)
{
    // Must come before the reset below: closing may record that the previous file passed its
    // bound, and that refusal would otherwise stick to the new one.
    cl_fClose();
    cl_vRefusal = Refusal::None;
    cl_vReason.clear();
    cl_vBound = bound;
    cl_vSize = 0;
    // Only the Text flag of the caller's mode survives; ReadWrite becomes ReadOnly.
    mode = (mode & QIODevice::Text) | QIODevice::ReadOnly;
    auto device = std::make_unique<Device>(bound);
    // Paths into the program's resources have no descriptor, so QFile opens them by name.
    if (path.startsWith(QLatin1Char(':'))) {
        device->setFileName(path);
        if (!device->open(mode))
            return cl_fRefuse(Refusal::Missing, SystemReason::cl_fOf(device->errorString()));
        cl_vSize = device->size();
        if (cl_vSize > bound) {
            cl_fRefuseSize(cl_vSize);
            return false;
        }
        cl_oDevice = std::move(device);
        return true;
    }
    const RegularFile::Opened opened = RegularFile::cl_fOpen(path);
    switch (opened.cl_vFound) {
    case RegularFile::Found::Regular:
        break;
    case RegularFile::Found::Missing:
        return cl_fRefuse(Refusal::Missing, RegularFile::cl_fReason(opened));
    case RegularFile::Found::Folder:
        return cl_fRefuse(Refusal::Folder, RegularFile::cl_fReason(opened));
    case RegularFile::Found::Other:
        return cl_fRefuse(Refusal::NotAFile, RegularFile::cl_fReason(opened));
    case RegularFile::Found::Unreadable:
        return cl_fRefuse(Refusal::Unreadable, RegularFile::cl_fReason(opened));
    }
    cl_vSize = opened.cl_vSize;
    // A file of exactly the bound is accepted. Until the device has taken the handle over, each
    // way out from here has to close it.
    if (cl_vSize > bound) {
        RegularFile::cl_fClose(opened.cl_vHandle);
        cl_fRefuseSize(cl_vSize);
        return false;
    }
    device->setFileName(path);
    if (!device->open(opened.cl_vHandle, mode, QFileDevice::AutoCloseHandle)) {
        RegularFile::cl_fClose(opened.cl_vHandle);
        return cl_fRefuse(Refusal::Unreadable, SystemReason::cl_fOf(device->errorString()));
    }
    cl_oDevice = std::move(device);
    return true;
}

QFile *BoundedFile::cl_fDevice() const
{
    return cl_oDevice.get();
}

// The caller owns the device from here on and must delete it. This object can then no longer tell
// whether a later read passes the bound.
QFile *BoundedFile::cl_fRelease()
{
    return cl_oDevice.release();
}

bool BoundedFile::cl_fReadAll(QByteArray *bytes)
{
    bytes->clear();
    // After a refused open its reason is kept; only an object with nothing opened reports that it
    // is not open.
    if (!cl_oDevice)
        return cl_vRefusal != Refusal::None ? false : cl_fRefuse(Refusal::Unreadable, tr("açık değil"));
    *bytes = cl_oDevice->readAll();
    // Asked before the general error, so that an oversized file is not reported as unreadable. The
    // part already read is dropped in both cases.
    if (cl_oDevice->cl_vPassed) {
        bytes->clear();
        return cl_fRefuse(Refusal::TooLarge, SystemReason::cl_fOf(cl_oDevice->errorString()));
    }
    if (cl_oDevice->error() != QFileDevice::NoError) {
        bytes->clear();
        return cl_fRefuse(Refusal::Unreadable, SystemReason::cl_fOf(cl_oDevice->errorString()));
    }
    return true;
}

void BoundedFile::cl_fClose()
{
    // A read that passed the bound is still told after the close.
    if (cl_oDevice && cl_oDevice->cl_vPassed && cl_vRefusal == Refusal::None)
        cl_fRefuse(Refusal::TooLarge, SystemReason::cl_fOf(cl_oDevice->errorString()));
    cl_oDevice.reset();
}

BoundedFile::Refusal BoundedFile::cl_fRefusal() const
{
    // Someone reading through cl_fDevice passes the bound without cl_fRefuse being called, so the
    // state is taken from the open device.
    if (cl_vRefusal == Refusal::None && cl_oDevice && cl_oDevice->cl_vPassed)
        return Refusal::TooLarge;
    return cl_vRefusal;
}

QString BoundedFile::cl_fReason() const
{
    if (cl_vRefusal == Refusal::None && cl_oDevice && cl_oDevice->cl_vPassed)
        return SystemReason::cl_fOf(cl_oDevice->errorString());
    return cl_vReason;
}

// Reads from byte 0 with pread, which leaves the descriptor's own position alone; the descriptor
// stays open. A file of exactly the bound succeeds, as the following read returns 0. Failure gives
// empty bytes and no reason.
bool BoundedFile::cl_fReadHandle(int fd, Kind kind, QByteArray *bytes)
{
    bytes->clear();
    const qint64 bound = cl_fBound(kind);
    char block[1 << 16];
    for (qint64 at = 0;;) {
        const ssize_t got = ::pread(fd, block, sizeof block, off_t(at));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || at + got > bound) {
            bytes->clear();
            return false;
        }
        if (got == 0)
            return true;
        bytes->append(block, int(got));
        at += got;
    }
}

bool BoundedFile::cl_fRead(const QString &path, Kind kind, QByteArray *bytes, QString *reason,
                           Refusal *refusal)
{
    BoundedFile file;
    const bool read = file.cl_fOpen(path, kind) && file.cl_fReadAll(bytes);
    if (!read)
        bytes->clear();
    if (reason)
        *reason = file.cl_fReason();
    if (refusal)
        *refusal = file.cl_fRefusal();
    return read;
}

// The source is read whole before the target is touched, so a refused source leaves the target as
// it was.
bool BoundedFile::cl_fCopy(const QString &source, const QString &target, Kind kind, QString *reason)
{
    QByteArray bytes;
    return cl_fRead(source, kind, &bytes, reason) &&
           SafeSaveFile::cl_fWriteWhole(target, bytes, reason, QFile::permissions(source));
}

QString BoundedFile::cl_fSizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

// Drops the device and returns false, so that callers can return the call itself.
bool BoundedFile::cl_fRefuse(Refusal refusal, const QString &reason)
{
    cl_oDevice.reset();
    cl_vRefusal = refusal;
    cl_vReason = reason;
    return false;
}

void BoundedFile::cl_fRefuseSize(qint64 size)
{
    cl_fRefuse(Refusal::TooLarge, cl_fTooLargeReason(size, cl_vBound));
}

QString BoundedFile::cl_fTooLargeReason(qint64 size, qint64 bound)
{
    QString sizeText = cl_fSizeText(size);
    QString boundText = cl_fSizeText(bound);
    // Just beyond the bound both round alike: the bytes tell them apart.
    if (sizeText == boundText) {
        // For a bound of 1 MiB, a file of 1048577 bytes rounds to the same text as the bound, so
        // both are given in bytes.
        sizeText = tr("%1 bayt").arg(QLocale().toString(size));
        boundText = tr("%1 bayt").arg(QLocale().toString(bound));
    }
    return tr("çok büyük: %1, bu tür bir dosya en çok %2 olur").arg(sizeText, boundText);
}

} // namespace lumera
