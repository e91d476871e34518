/*
 * Reads fixed fields from an image's header and stops at the first test that fails, so the order
 * of the tests decides which problem the user is told. The size test leads because the later field
 * reads depend on a full header being present. cl_fModelCode and cl_fModelMark serve the separate
 * test of the file name.
 */
#include "link/firmwareimagecheck.h"

#include "core/globalenv.h"
#include "link/deviceobject.h"

#include <QtEndian>

namespace lumera {

namespace {
// The sealed file's header as the cipher tool writes it, numbers
// little-endian.
constexpr quint32 sealMark = 0xA676D74Fu;
constexpr int headerSize = 64;
constexpr int lengthOffset = 4;
constexpr int versionOffset = 8;
constexpr int kindOffset = 10;
constexpr int sealedCrcOffset = 32;
// The image kind of a firmware; every other kind but a program's is a
// bootloader.
constexpr quint16 firmwareKind = 0x4000;

quint32 word(const QByteArray &bytes, int offset)
{
    // Does no bounds check: the caller must know that four bytes exist from the offset on.
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 halfWord(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}
} // namespace

int FirmwareImageCheck::cl_fModelCode(int usbModel, int plcModel)
{
    if (usbModel >= 1 && usbModel <= 6)
        return usbModel;
    const _cl_plcModel model = cl_oGlobalEnv->cl_fPlcModel(plcModel);
    if (model.cl_vModelName.isEmpty())
        return 0;
    return model.cl_vFirmwareFamily;
}

QString FirmwareImageCheck::cl_fModelMark(int code)
{
    static const char *const marks[] = {"164", "2118", "2108", "286", "244", "276"};
    // Code 1 is index 0; the 0 of an unknown model gives an empty string instead of an index of
    // -1.
    return code >= 1 && code <= 6 ? QLatin1String(marks[code - 1]) : QString();
}

QString FirmwareImageCheck::cl_fImageProblem(const QByteArray &bytes, bool firmware, int nameVersion)
{
    if (bytes.size() < headerSize || word(bytes, 0) != sealMark)
        return tr("güncelleme imajı değil, imaj başlığı yok");
    // Added in 64 bits so that a payload length near the 32-bit limit cannot wrap. A length field
    // of 1000 asks for a file of exactly 1064 bytes; a shorter or longer one is refused.
    const qint64 whole = qint64(headerSize) + word(bytes, lengthOffset);
    if (whole != bytes.size())
        return tr("boyu %1 bayt, başlığına göre %2 bayt olmalı").arg(bytes.size()).arg(whole);
    if (_cl_DeviceObject::cl_fCrc32(bytes.mid(headerSize)) != word(bytes, sealedCrcOffset))
        return tr("imaj bozuk, sağlaması tutmuyor");
    const quint16 kind = halfWord(bytes, kindOffset);
    if (firmware && kind != firmwareKind)
        return tr("firmware imajı değil");
    if (!firmware && kind == firmwareKind)
        return tr("bootloader değil, firmware imajı");
    const int version = halfWord(bytes, versionOffset);
    if (version != nameVersion)
        return tr("imajın sürümü %1, dosya adındaki %2").arg(version).arg(nameVersion);
    return QString();
}

} // namespace lumera
