#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QRandomGenerator>

// The project data that generation `g` of the crash-safety runs saves: its
// number, then a body whose size and bytes follow from the number, so that
// the checker can tell exactly which save a file holds.
namespace lumera::test {

inline QByteArray savePayload(quint32 generation)
{
    const int size = 4 * (50000 + int((generation * 7919u) % 200000u));
    QByteArray body(size, Qt::Uninitialized);
    QRandomGenerator random(generation);
    random.fillRange(reinterpret_cast<quint32 *>(body.data()), size / 4);
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << generation;
    out.writeRawData(body.constData(), body.size());
    return data;
}

} // namespace lumera::test
