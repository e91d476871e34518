#pragma once

#include <QDataStream>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace lumera {

// Collects records in memory, encoded exactly as a data stream of the
// project's settings encodes them (big-endian numbers, doubles in full
// precision, strings as their UTF-16 byte length and big-endian UTF-16, a
// null string as 0xffffffff), and hands them to the stream in one piece.
// Writing a large page value by value through the stream's device costs a
// device call per value; the bytes are the same either way. A stream of other
// settings is written value by value (cl_fFits).
class _cl_streamBuffer
{
public:
    static bool cl_fFits(const QDataStream &stream)
    {
        return stream.byteOrder() == QDataStream::BigEndian &&
               stream.floatingPointPrecision() == QDataStream::DoublePrecision &&
               stream.version() >= QDataStream::Qt_4_6;
    }

    _cl_streamBuffer &operator<<(bool value) { return cl_fPut(quint8(value)); }
    _cl_streamBuffer &operator<<(qint8 value) { return cl_fPut(value); }
    _cl_streamBuffer &operator<<(quint8 value) { return cl_fPut(value); }
    _cl_streamBuffer &operator<<(qint16 value) { return cl_fPut(value); }
    _cl_streamBuffer &operator<<(quint16 value) { return cl_fPut(value); }
    _cl_streamBuffer &operator<<(qint32 value) { return cl_fPut(value); }
    _cl_streamBuffer &operator<<(quint32 value) { return cl_fPut(value); }
    _cl_streamBuffer &operator<<(double value)
    {
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        return cl_fPut(bits);
    }
    _cl_streamBuffer &operator<<(const QString &text)
    {
        if (text.isNull())
            return cl_fPut(quint32(0xffffffff));
        const int length = text.size();
        cl_fPut(quint32(length) * 2);
        char *at = cl_fGrow(length * 2);
        qToBigEndian<quint16>(text.utf16(), length, at);
        return *this;
    }

    // Writes what was collected to the stream and starts afresh.
    void cl_fWriteTo(QDataStream &stream)
    {
        if (cl_vSize > 0)
            stream.writeRawData(cl_vBytes.data(), int(cl_vSize));
        cl_vSize = 0;
    }

private:
    template <typename T> _cl_streamBuffer &cl_fPut(T value)
    {
        qToBigEndian(value, cl_fGrow(sizeof(T)));
        return *this;
    }
    char *cl_fGrow(size_t count)
    {
        if (cl_vBytes.size() - cl_vSize < count)
            cl_vBytes.resize(std::max(cl_vBytes.size() * 2, cl_vSize + count + 4096));
        char *at = cl_vBytes.data() + cl_vSize;
        cl_vSize += count;
        return at;
    }

    std::vector<char> cl_vBytes;
    size_t cl_vSize = 0;
};

} // namespace lumera
