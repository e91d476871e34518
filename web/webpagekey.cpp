#include "web/webpagekey.h"

#include "core/boundedfile.h"
#include "core/projectfilename.h"
#include "platform/filemode.h"
#include "platform/safesavefile.h"

#include <QFile>
#include <QRandomGenerator>

namespace lumera {

namespace {

constexpr int keyLength = 32;
// A key file holds the key and perhaps a line end; anything longer is not one.
constexpr qint64 largestKeyFile = 64;

} // namespace

QString WebPageKey::cl_fFileOf(const QString &projectFile)
{
    return projectFile.isEmpty() ? QString() : _cl_projectFileName::cl_fWebKey(projectFile);
}

bool WebPageKey::cl_fIsKey(const QString &text)
{
    if (text.size() != keyLength)
        return false;
    for (const QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

QString WebPageKey::cl_fRead(const QString &projectFile)
{
    // Only a regular file is read, and only as much as a key file holds.
    BoundedFile file;
    QByteArray bytes;
    if (projectFile.isEmpty() || !file.cl_fOpenWithin(cl_fFileOf(projectFile), largestKeyFile) ||
        !file.cl_fReadAll(&bytes))
        return QString();
    const QString text = QString::fromLatin1(bytes).trimmed();
    return cl_fIsKey(text) ? text : QString();
}

QString WebPageKey::cl_fEnsure(const QString &projectFile, QString *error)
{
    const QString present = cl_fRead(projectFile);
    if (!present.isEmpty())
        return present;
    if (projectFile.isEmpty()) {
        if (error)
            *error = QStringLiteral("no project file");
        return QString();
    }
    QString key;
    for (int i = 0; i < keyLength / 8; ++i)
        key += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    const QByteArray bytes = key.toLatin1() + '\n';
    // The key is for this user's pages only, from its first byte on.
    if (!SafeSaveFile::cl_fWriteWhole(cl_fFileOf(projectFile), bytes, error, FileMode::cl_fSecret()))
        return QString();
    // What the next read gives is what the pages get.
    if (cl_fRead(projectFile) != key) {
        if (error)
            *error = QStringLiteral("the key file does not read back");
        return QString();
    }
    return key;
}

bool WebPageKey::cl_fMatches(const QString &expected, const QString &given)
{
    if (expected.isEmpty() || expected.size() != given.size())
        return false;
    ushort difference = 0;
    for (int i = 0; i < expected.size(); ++i)
        difference |= ushort(expected.at(i).unicode() ^ given.at(i).unicode());
    return difference == 0;
}

} // namespace lumera
