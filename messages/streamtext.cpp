#include "messages/streamtext.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace lumera {

QDataStream &cl_fReadText(QDataStream &stream, QString &text)
{
    QIODevice *device = stream.device();
    // A stream that failed still reads on (its reader does not stop), so
    // the count is weighed whatever the status.
    if (!device || device->isSequential())
        return stream >> text;
    const QByteArray head = device->peek(4);
    if (head.size() != 4)
        return stream >> text;
    const quint32 bytes = stream.byteOrder() == QDataStream::BigEndian
                              ? qFromBigEndian<quint32>(head.constData())
                              : qFromLittleEndian<quint32>(head.constData());
    // The null text's count and an odd count (refused before anything is
    // read) are left to the stream's own reader.
    if (bytes == 0xffffffffu || (bytes & 1u) || qint64(bytes) <= device->bytesAvailable() - 4)
        return stream >> text;
    // What the stream's own reader leaves behind: an empty text, the rest of
    // the stream taken, the stream failing.
    text.clear();
    device->seek(device->size());
    stream.setStatus(QDataStream::ReadPastEnd);
    return stream;
}

} // namespace lumera
