#include "core/storedtext.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace lumera {

namespace {

// The length field the stream writes for a null string.
constexpr quint32 nullLength = 0xffffffff;

} // namespace

QDataStream &operator>>(QDataStream &stream, StoredText text)
{
    QIODevice *device = stream.device();
    // The first stream version stored strings another way; a sequential
    // device cannot tell how much is left; a transaction must see every read.
    // A stream that has failed before still reads on, so it is checked too.
    if (stream.version() > 1 && device && !device->isSequential() && !device->isTransactionStarted()) {
        uchar field[sizeof(quint32)];
        if (device->peek(reinterpret_cast<char *>(field), sizeof field) == qint64(sizeof field)) {
            const quint32 bytes = stream.byteOrder() == QDataStream::BigEndian
                                      ? qFromBigEndian<quint32>(field)
                                      : qFromLittleEndian<quint32>(field);
            const qint64 left = device->bytesAvailable() - qint64(sizeof field);
            // An odd length is the stream's own case (corrupt data, nothing
            // more read), so it goes to the stream's reader.
            if (bytes != nullLength && (bytes & 1) == 0 && qint64(bytes) > left) {
                device->seek(device->size());
                text.value = QString();
                stream.setStatus(QDataStream::ReadPastEnd);
                return stream;
            }
        }
    }
    return stream >> text.value;
}

} // namespace lumera
