#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>

// The data-stream bytes of single values, for writing expected streams by hand.
namespace lumera::test {

template <typename T> QByteArray streamBytes(const T &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

inline QByteArray be32(qint32 value)
{
    return streamBytes(value);
}

inline QByteArray beDouble(double value)
{
    return streamBytes(value);
}

inline QByteArray streamText(const QString &text)
{
    return streamBytes(text);
}

} // namespace lumera::test
