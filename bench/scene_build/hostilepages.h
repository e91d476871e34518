#pragma once

// Page records of many objects in one band, as an outside file can hold them:
// contacts stacked at one place and wired one to the next, or side by side in
// one row far past the page's width. Written field by field in the page
// record's current layout (the same bytes as the hostile page fixtures of the
// tests at 6000 stacked and 12000 in a row).

#include <QByteArray>
#include <QDataStream>
#include <QString>

namespace lumera::bench {

// `count` contacts (command 0); stacked at one place and wired in a chain, or
// 90 apart in one row without wires.
inline QByteArray hostilePageRecord(int count, bool stacked)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(7) << QStringLiteral("Ana") << qint32(0) << QStringLiteral("AnaProgram") << qint16(10)
        << qint16(0) << qint16(5) << qint16(1);
    out << qint16(count);
    for (int i = 0; i < count; ++i) {
        const double x = stacked ? 31.2 : -999000.0 + 90.0 * i;
        const qint16 in = stacked && i > 0 ? qint16(i) : qint16(-1);
        const qint16 output = stacked ? qint16(i + 1) : qint16(-1);
        out << quint16(i) << qint16(0) << qint32(2) << x << 160.0 << in << output << qint16(0);
    }
    const int wires = stacked ? count - 1 : 0;
    out << qint16(wires);
    for (int wire = 1; wire <= wires; ++wire)
        out << quint16(wire) << qint32(1) << false << quint8(1) << quint16(wire) << quint8(1)
            << quint16(wire - 1);
    out << qint16(0) << QString(QLatin1String("")) << QString(QLatin1String(""));
    return bytes;
}

} // namespace lumera::bench
