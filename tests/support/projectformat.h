#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QtEndian>

namespace lumera::test {

// The project file with another format version at its start and its checksum
// trailer (int32 16, then the MD5 of everything before it) made again: a file
// as an earlier or later version of the program would have written it.
inline QByteArray withFormat(const QByteArray &project, qint32 version)
{
    QByteArray body = project.left(project.size() - 20);
    qToBigEndian(version, body.data());
    const QByteArray digest = QCryptographicHash::hash(body, QCryptographicHash::Md5);
    char length[4];
    qToBigEndian(qint32(digest.size()), length);
    return body + QByteArray(length, 4) + digest;
}

} // namespace lumera::test
