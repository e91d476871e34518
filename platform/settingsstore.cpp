#include "platform/settingsstore.h"

#include "platform/initext.h"
#include "platform/safesavefile.h"

#include <QFileDevice>
#include <QMutex>
#include <QMutexLocker>

namespace lumera {

namespace {

QMutex lastErrorLock;
QString lastError;

void setLastError(const QString &reason)
{
    const QMutexLocker locker(&lastErrorLock);
    lastError = reason;
}

bool readStore(QIODevice &device, QSettings::SettingsMap &map)
{
    // Lines that cannot be read are passed over, as Qt does with its own
    // format; refusing the file would lose every setting in it.
    IniText::cl_fRead(device.readAll(), &map);
    return true;
}

bool writeStore(QIODevice &device, const QSettings::SettingsMap &map)
{
    const QByteArray text = IniText::cl_fWrite(map);
    auto *file = qobject_cast<QFileDevice *>(&device);
    qint64 written = device.write(text);
    // A write taken in part is tried once more for the rest: on a full disk
    // that attempt fails with the reason.
    if (written >= 0 && written < text.size()) {
        const qint64 rest = device.write(text.constData() + written, text.size() - written);
        if (rest > 0)
            written += rest;
    }
    QString reason;
    bool whole = written == text.size();
    if (!whole)
        reason = file ? SafeSaveFile::cl_fReasonOf(*file) : device.errorString();
    else if (file)
        whole = SafeSaveFile::cl_fFinish(*file, &reason);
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
    const QMutexLocker locker(&lastErrorLock);
    return lastError;
}

} // namespace lumera
