#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <QtEndian>

// Project streams written by hand, byte by byte, from the stream's layout
// (big-endian integers, a text as its byte count and UTF-16 big-endian code
// units, 0xFFFFFFFF for a null text, bool as one byte); none of the program's
// writers is used, so a test compares the reader against the layout itself.
namespace lumera::test {

class ProjectStream
{
public:
    QByteArray bytes;

    ProjectStream &i32(qint32 value)
    {
        char b[4];
        qToBigEndian(value, b);
        bytes.append(b, 4);
        return *this;
    }
    ProjectStream &i16(qint16 value)
    {
        char b[2];
        qToBigEndian(value, b);
        bytes.append(b, 2);
        return *this;
    }
    ProjectStream &i8(qint8 value)
    {
        bytes.append(char(value));
        return *this;
    }
    ProjectStream &flag(bool value)
    {
        bytes.append(value ? '\1' : '\0');
        return *this;
    }
    ProjectStream &text(const QString &value)
    {
        if (value.isNull())
            return i32(-1);
        i32(value.size() * 2);
        for (const QChar c : value) {
            bytes.append(char(c.unicode() >> 8));
            bytes.append(char(c.unicode() & 0xff));
        }
        return *this;
    }
    ProjectStream &nullText() { return text(QString()); }

    // The safe save's trailer: the MD5 of everything before it as a byte array.
    ProjectStream &trailer()
    {
        const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
        i32(digest.size());
        bytes.append(digest);
        return *this;
    }

    // Block 2: the header record at version 3.
    ProjectStream &header(const QString &name, const QString &path, qint32 saveCount)
    {
        i32(3).text(name).text(path).text(QStringLiteral("")).text(QStringLiteral("10:00:00 01/02/24"));
        text(QStringLiteral("11:00:00 01/02/24"))
            .i32(saveCount)
            .text(QStringLiteral("9382"))
            .text(QStringLiteral(""));
        flag(true).text(QStringLiteral("")).flag(false).text(QStringLiteral("")).text(QStringLiteral(""));
        return text(QStringLiteral("")).flag(false);
    }

    // One operand record of version 2, 3 or 4 (a Bit with a Modbus address).
    ProjectStream &operand(qint32 version, qint16 slot, const QString &name, qint32 modbus = -1)
    {
        i32(version).i16(slot).text(name).i8(0).flag(false).i16(0).text(QStringLiteral(""));
        text(QStringLiteral("0"))
            .i32(10)
            .text(QStringLiteral(""))
            .text(QStringLiteral(""))
            .text(QStringLiteral(""));
        flag(false).nullText().flag(false);
        if (version >= 2)
            i32(modbus);
        if (version >= 3)
            text(QStringLiteral("")).i32(0);
        return *this;
    }

    // Block 4: an empty hardware configuration of a configuration format.
    ProjectStream &emptyConfiguration(qint32 format)
    {
        i32(format).i32(0);
        if (format >= 16)
            i32(16); // the project word
        return *this;
    }

    // An empty ladder page record: version 7 or 5 carry type and number
    // (7 also the lock hash and C name); 3 the kind group and kind names.
    ProjectStream &page(qint32 version, const QString &name, qint32 type, qint16 number,
                        const QString &groupName = QString(), const QString &kindName = QString())
    {
        i32(version).text(name);
        if (version >= 5)
            i32(type).text(kindName);
        else
            text(groupName).text(kindName);
        i16(0).i16(0).i16(0);
        if (version >= 3)
            i16(number);
        i16(0).i16(0).i16(0);
        if (version >= 7)
            text(QStringLiteral("")).text(QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdef"));
        return *this;
    }
};

} // namespace lumera::test
