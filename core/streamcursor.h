#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <type_traits>

namespace lumera {

// Reads values from bytes in memory in place, as a data stream of the
// project's settings reads them (big-endian numbers, doubles of eight bytes,
// texts as their UTF-16 byte length and big-endian UTF-16, 0xffffffff for a
// null text), without a device call per value: the counterpart of
// _cl_streamBuffer. A value past the end or a text of an odd length stops the
// cursor (cl_fOk turns false and every later value reads as zero or null), as
// it would stop the stream; the caller then falls back to the stream itself.
class _cl_streamCursor
{
public:
    _cl_streamCursor(const QByteArray &bytes, qint64 position)
        : cl_vData(reinterpret_cast<const uchar *>(bytes.constData())), cl_vSize(bytes.size()),
          cl_vPosition(position), cl_vOk(position >= 0 && position <= bytes.size())
    {}

    bool cl_fOk() const { return cl_vOk; }
    qint64 cl_fPosition() const { return cl_vPosition; }

    template <typename T> _cl_streamCursor &operator>>(T &value)
    {
        static_assert(std::is_integral<T>::value && !std::is_same<T, bool>::value, "whole numbers only");
        const uchar *at = cl_fTake(sizeof(T));
        value = at ? qFromBigEndian<T>(at) : T(0);
        return *this;
    }
    _cl_streamCursor &operator>>(bool &value)
    {
        qint8 byte = 0;
        *this >> byte;
        value = byte != 0;
        return *this;
    }
    _cl_streamCursor &operator>>(double &value)
    {
        quint64 bits = 0;
        *this >> bits;
        std::memcpy(&value, &bits, sizeof value);
        return *this;
    }
    _cl_streamCursor &operator>>(QString &text)
    {
        quint32 length = 0;
        *this >> length;
        text = QString();
        if (!cl_vOk || length == 0xFFFFFFFFu)
            return *this;
        if (length == 0) {
            text = QString(QLatin1String(""));
            return *this;
        }
        const uchar *at = (length & 1) ? nullptr : cl_fTake(length);
        if (!at) {
            cl_vOk = false;
            return *this;
        }
        QString read(int(length / 2), Qt::Uninitialized);
        qFromBigEndian<quint16>(at, read.size(), read.data());
        text = std::move(read);
        return *this;
    }

private:
    const uchar *cl_fTake(qint64 count)
    {
        if (!cl_vOk || cl_vSize - cl_vPosition < count) {
            cl_vOk = false;
            return nullptr;
        }
        const uchar *at = cl_vData + cl_vPosition;
        cl_vPosition += count;
        return at;
    }

    const uchar *cl_vData;
    qint64 cl_vSize;
    qint64 cl_vPosition;
    bool cl_vOk;
};

} // namespace lumera
