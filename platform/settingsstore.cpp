#include "platform/settingsstore.h"

#include "platform/safesavefile.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>

namespace lumera {

namespace {

QMutex stateLock;
QString lastError;
// Set while the store's last reading failed: Qt then holds none of its
// settings, and a write would replace the file by the few changed ones.
bool storeUnread = false;

void setLastError(const QString &reason)
{
    const QMutexLocker locker(&stateLock);
    lastError = reason;
}

void setUnread(bool unread)
{
    const QMutexLocker locker(&stateLock);
    storeUnread = unread;
}

bool isUnread()
{
    const QMutexLocker locker(&stateLock);
    return storeUnread;
}

// Qt's own reading of the INI text of an open file. Qt takes a settings file
// by its name and holds that file's lock while it reads or writes it, so
// asking for the store's own name from inside the store's reading would wait
// for itself; the open file's other name reaches the same bytes. False when
// the file cannot be reached that way.
bool readWithQt(const QFile &file, QSettings::SettingsMap *map)
{
    const QString name = QStringLiteral("/proc/self/fd/%1").arg(file.handle());
    if (file.handle() < 0 || !QFileInfo::exists(name))
        return false;
    const QSettings ini(name, QSettings::IniFormat);
    for (const QString &key : ini.allKeys())
        map->insert(key, ini.value(key));
    return true;
}

// Why a file holds fewer bytes than were written to it, in the system's
// words: one byte more meets the same full disk or file size limit.
QString reasonOfShortFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write("\n", 1) != 1)
        return SafeSaveFile::cl_fReasonOf(file);
    return QStringLiteral("not every byte could be written");
}

// The INI text Qt writes for `map`, made by Qt in a file of its own in a
// folder only the user may enter (the store can hold passwords). Qt puts
// that file in place after an unchecked flush of its last bytes, as any
// QSettings file, so the text counts only when Qt reads every key back
// from it and its last line is whole; else false with the reason.
bool iniText(const QSettings::SettingsMap &map, QByteArray *text, QString *error)
{
    text->clear();
    if (map.isEmpty())
        return true; // Qt's text of no settings is no text
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        *error = folder.errorString();
        return false;
    }
    const QString path = folder.filePath(QStringLiteral("store.ini"));
    {
        QSettings ini(path, QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            *error = reasonOfShortFile(path);
            return false;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    *text = file.readAll();
    // Read back under the open file's other name: under its own, Qt would
    // answer from what it meant to write.
    QSettings::SettingsMap back;
    if (!readWithQt(file, &back) || back.size() != map.size() || !text->endsWith('\n')) {
        file.close();
        *error = reasonOfShortFile(path);
        return false;
    }
    return true;
}

bool readStore(QIODevice &device, QSettings::SettingsMap &map)
{
    // Lines Qt cannot read are passed over, as with its own format;
    // refusing the file would lose every setting in it.
    auto *file = qobject_cast<QFile *>(&device);
    const bool read = file && readWithQt(*file, &map);
    setUnread(!read);
    return read;
}

bool writeStore(QIODevice &device, const QSettings::SettingsMap &map)
{
    QByteArray text;
    QString reason;
    bool whole = false;
    if (isUnread())
        reason = QStringLiteral("the settings file could not be read");
    else
        whole = iniText(map, &text, &reason);
    if (whole) {
        auto *file = qobject_cast<QFileDevice *>(&device);
        qint64 written = device.write(text);
        // A write taken in part is tried once more for the rest: on a full
        // disk that attempt fails with the reason.
        if (written >= 0 && written < text.size()) {
            const qint64 rest = device.write(text.constData() + written, text.size() - written);
            if (rest > 0)
                written += rest;
        }
        whole = written == text.size();
        if (!whole)
            reason = file ? SafeSaveFile::cl_fReasonOf(*file) : device.errorString();
        else if (file)
            whole = SafeSaveFile::cl_fFinish(*file, &reason);
    }
    setLastError(whole ? QString() : reason);
    if (!whole)
        emit SettingsStore::cl_fInstance()->cl_sWriteFailed(reason);
    return whole;
}

} // namespace

QSettings::Format SettingsStore::cl_fFormat()
{
    // The extension keeps the file Qt's native format uses on this system.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), &readStore, &writeStore, Qt::CaseSensitive);
    return format;
}

QSettings SettingsStore::cl_fOpen()
{
    return QSettings(cl_fFormat(), QSettings::UserScope, QStringLiteral("KYB"), QStringLiteral("Suite"));
}

SettingsStore *SettingsStore::cl_fInstance()
{
    static SettingsStore instance;
    return &instance;
}

QString SettingsStore::cl_fLastError()
{
    const QMutexLocker locker(&stateLock);
    return lastError;
}

} // namespace lumera
