/*
 * Takes the state of a project file from its bytes: a content digest and, where the header can be
 * read, its save time and revision. A state read from a path also gets a size and modification
 * stamp, so a cheap look at the disk can come before a comparison of digests. The same state can
 * be packed behind a kept copy's data and taken off again, which tells what save the copy was
 * based on. Removal goes by the digest too, so a path that now holds other content is left alone.
 */
#include "core/projectfilestate.h"

#include "core/boundedfile.h"
#include "core/lastprojectsitem.h"
#include "platform/freename.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFileInfo>
#include <QtEndian>

namespace lumera {

namespace {

constexpr int kTrailerSize = 20; // the safe save's: 00 00 00 10 and 16 digest bytes
// The end of a copy's record: its length, then these eight bytes.
const QByteArray kRecordMark = QByteArrayLiteral("LMRKOPYA");
constexpr qint32 kRecordVersion = 1;
// Records of versions up to this one are read (their first fields).
constexpr qint32 kMaxRecordVersion = 1000;
constexpr int kRecordTail = 4 + 8;

} // namespace

_cl_projectFileState _cl_projectFileState::cl_fNoFile()
{
    _cl_projectFileState state;
    state.cl_vKind = Kind::NoFile;
    return state;
}

// A file of 1020 bytes has 1000 of data, the length at 1000 to 1003 and the digest at 1004 to
// 1019. The digest must match the data, so project bytes that merely resemble a trailer do not
// count as one.
bool _cl_projectFileState::cl_fEndsWithTrailer(const QByteArray &fileBytes)
{
    if (fileBytes.size() < kTrailerSize)
        return false;
    const int dataSize = fileBytes.size() - kTrailerSize;
    return fileBytes.mid(dataSize, 4) == QByteArray::fromHex("00000010") &&
           fileBytes.mid(dataSize + 4) ==
               QCryptographicHash::hash(QByteArray::fromRawData(fileBytes.constData(), dataSize),
                                        QCryptographicHash::Md5);
}

// The trailer's digest covers the data before it, so the same data gives the same digest with or
// without a trailer.
QByteArray _cl_projectFileState::cl_fContentDigest(const QByteArray &fileBytes)
{
    if (cl_fEndsWithTrailer(fileBytes))
        return fileBytes.right(16);
    return QCryptographicHash::hash(fileBytes, QCryptographicHash::Md5);
}

bool _cl_projectFileState::cl_fHoldsProject(const QByteArray &fileBytes)
{
    QDataStream in(fileBytes);
    qint32 format = 0;
    in >> format;
    _clLastProjectsitem header;
    return in.status() == QDataStream::Ok && format >= cl_cOldestFormat && header.cl_fOku(in);
}

_cl_projectFileState _cl_projectFileState::cl_fOfBytes(const QByteArray &fileBytes)
{
    _cl_projectFileState state;
    state.cl_vKind = Kind::File;
    state.cl_vDigest = cl_fContentDigest(fileBytes);
    QDataStream in(fileBytes);
    qint32 format = 0;
    in >> format;
    _clLastProjectsitem header;
    // A header that cannot be read leaves time and revision at their defaults; the state is still
    // of kind File and comparable by digest.
    if (in.status() == QDataStream::Ok && header.cl_fOku(in)) {
        state.cl_vSavedAt = header.cl_vRevizyonTarihi;
        state.cl_vRevision = header.cl_vRevizyonNo;
    }
    return state;
}

_cl_projectFileState _cl_projectFileState::cl_fOfFile(const QString &path, QByteArray *bytes, QString *why)
{
    QByteArray read;
    QString reason;
    BoundedFile::Refusal refusal = BoundedFile::Refusal::None;
    if (!BoundedFile::cl_fRead(path, BoundedFile::Kind::Project, &read, &reason, &refusal)) {
        // A missing file is a known state, not a failure, so *why stays untouched here.
        if (refusal == BoundedFile::Refusal::Missing)
            return cl_fNoFile();
        if (why)
            *why = reason;
        _cl_projectFileState unknown;
        unknown.cl_vKind = Kind::Unknown;
        return unknown;
    }
    _cl_projectFileState state = cl_fOfBytes(read);
    state.cl_fTakeStamp(path);
    if (bytes)
        *bytes = read;
    return state;
}

// Unknown matches nothing, not even another Unknown. Two files are compared by digest alone; time,
// revision and stamp play no part.
bool _cl_projectFileState::cl_fSameSave(const _cl_projectFileState &now) const
{
    if (cl_vKind != now.cl_vKind || cl_vKind == Kind::Unknown || cl_vKind == Kind::None)
        return false;
    return cl_vKind == Kind::NoFile || cl_vDigest == now.cl_vDigest;
}

void _cl_projectFileState::cl_fTakeStamp(const QString &path)
{
    const QFileInfo info(path);
    cl_vSize = info.exists() ? info.size() : -1;
    cl_vModified = info.exists() ? info.lastModified() : QDateTime();
}

bool _cl_projectFileState::cl_fLooksUnchanged(const QString &path) const
{
    if (cl_vKind == Kind::Unknown || cl_vKind == Kind::None)
        return false;
    const QFileInfo info(path);
    if (cl_vKind == Kind::NoFile)
        return !info.exists() && !info.isSymLink();
    // A stamp taken while the file was gone has size -1 and an invalid time, and so never passes.
    return cl_vSize >= 0 && cl_vModified.isValid() && info.isFile() && info.size() == cl_vSize &&
           info.lastModified() == cl_vModified;
}

QByteArray _cl_projectFileState::cl_fCopyRecord() const
{
    QByteArray record;
    {
        QDataStream out(&record, QIODevice::WriteOnly);
        // A state never taken is, to whoever reads the copy, one not known.
        const Kind kind = cl_vKind == Kind::None ? Kind::Unknown : cl_vKind;
        // The reader takes these fields in this order; a new one may only follow the last.
        out << kRecordVersion << qint32(kind) << cl_vDigest << cl_vSavedAt << cl_vRevision;
    }
    QByteArray tail(4, '\0');
    qToBigEndian<quint32>(quint32(record.size()), tail.data());
    return record + tail + kRecordMark;
}

// Expects the trailer to be stripped already, since the data must end with the mark. On false,
// *data and *base are unchanged.
bool _cl_projectFileState::cl_fTakeCopyRecord(QByteArray *data, _cl_projectFileState *base)
{
    if (data->size() < kRecordTail || !data->endsWith(kRecordMark))
        return false;
    const quint32 length = qFromBigEndian<quint32>(data->constData() + data->size() - kRecordTail);
    // Keeps the start below from going negative.
    if (length > quint32(data->size() - kRecordTail))
        return false;
    // With 1062 bytes and a record length of 50, the record starts at 1062 - 12 - 50 = 1000, which
    // is also the size left after truncating.
    const int start = data->size() - kRecordTail - int(length);
    QDataStream in(QByteArray::fromRawData(data->constData() + start, int(length)));
    qint32 version = 0;
    qint32 kind = 0;
    _cl_projectFileState state;
    in >> version >> kind;
    // A later version's record adds to the end of this one.
    if (in.status() != QDataStream::Ok || version < 1 || version > kMaxRecordVersion ||
        kind < int(Kind::Unknown) || kind > int(Kind::File))
        return false;
    in >> state.cl_vDigest >> state.cl_vSavedAt >> state.cl_vRevision;
    if (in.status() != QDataStream::Ok)
        return false;
    state.cl_vKind = Kind(kind);
    if (state.cl_vKind == Kind::File && state.cl_vDigest.size() != 16)
        return false;
    // Only now, as the stream above reads straight from this buffer.
    data->truncate(start);
    *base = state;
    return true;
}

QByteArray _cl_projectFileState::cl_fKeptCopy(const QByteArray &fileBytes)
{
    QByteArray data = fileBytes;
    if (cl_fEndsWithTrailer(fileBytes))
        data.chop(kTrailerSize);
    data += cl_fOfBytes(fileBytes).cl_fCopyRecord();
    QByteArray trailer;
    {
        QDataStream out(&trailer, QIODevice::WriteOnly);
        // Streaming a byte array writes its length first, 00 00 00 10 for 16 bytes, which gives
        // exactly the trailer cl_fEndsWithTrailer() looks for.
        out << QCryptographicHash::hash(data, QCryptographicHash::Md5);
    }
    return data + trailer;
}

// An empty digest, as in a state without a file, matches nothing.
bool _cl_projectFileState::cl_fHoldsDigest(int fd, const QByteArray &digest)
{
    QByteArray bytes;
    return !digest.isEmpty() && BoundedFile::cl_fReadHandle(fd, BoundedFile::Kind::Project, &bytes) &&
           cl_fContentDigest(bytes) == digest;
}

bool _cl_projectFileState::cl_fRemoveIfHolds(const QString &path, const QByteArray &digest, QString *why)
{
    bool taken = false;
    QString reason;
    if (FreeName::cl_fRemoveOwn(
            path, [&digest](int fd) { return cl_fHoldsDigest(fd, digest); }, &reason, &taken))
        return true;
    if (why)
        *why = taken ? tr("başka bir çalışmayı tutuyor") : reason;
    return false;
}

} // namespace lumera
