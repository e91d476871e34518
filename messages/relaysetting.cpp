#include "messages/relaysetting.h"

#include "core/boundedfile.h"
#include "core/globalenv.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace lumera {

namespace {

// The file the relay setting was last taken from, the state it was in, and
// what its element said then.
struct ReadState
{
    QString path;
    QDateTime modified;
    qint64 size = -1;
    QString address;
    QString key;
};

ReadState &readState()
{
    static ReadState state;
    return state;
}

void remember(const QString &path)
{
    ReadState &state = readState();
    const QFileInfo info(path);
    state.path = path;
    state.modified = info.lastModified();
    state.size = info.exists() ? info.size() : -1;
}

} // namespace

void _cl_relaySetting::cl_fTake(const QString &path, const QString &address, const QString &key)
{
    ReadState &state = readState();
    state.address = address.trimmed();
    state.key = key;
    cl_oGlobalEnv->cl_vMailRelayAddress = state.address;
    cl_oGlobalEnv->cl_vMailRelayKey =
        key.isEmpty() ? QString::fromLatin1(_cl_globalEnv::cl_cDefaultMailRelayKey) : key;
    remember(path);
}

QUrl _cl_relayReading::cl_fBase() const
{
    QString address = cl_vAddress.trimmed();
    if (address.isEmpty())
        return QUrl();
    if (!address.contains(QLatin1String("://")))
        address.prepend(QStringLiteral("https://"));
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return QUrl();
    return url;
}

QUrl _cl_relayReading::cl_fSendUrl() const
{
    QUrl url = cl_fBase();
    if (!url.isValid())
        return url;
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/sendmail"));
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

QString _cl_relayReading::cl_fHost() const
{
    const QUrl url = cl_fBase();
    if (!url.isValid())
        return QString();
    QString host = url.host(QUrl::FullyEncoded);
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']'); // an IPv6 address
    if (url.port() != -1)
        host += QLatin1Char(':') + QString::number(url.port());
    return host;
}

_cl_relayReading _cl_relaySetting::cl_fRead()
{
    cl_fRefresh();
    _cl_relayReading reading;
    reading.cl_vAddress = cl_oGlobalEnv->cl_vMailRelayAddress.trimmed();
    reading.cl_vKey = cl_oGlobalEnv->cl_vMailRelayKey;
    // An empty key would encipher nothing: the relay's own key stands then.
    if (reading.cl_vKey.isEmpty())
        reading.cl_vKey = QString::fromLatin1(_cl_globalEnv::cl_cDefaultMailRelayKey);
    return reading;
}

void _cl_relaySetting::cl_fRefresh()
{
    ReadState &state = readState();
    if (state.path.isEmpty())
        return;
    const QFileInfo info(state.path);
    const qint64 size = info.exists() ? info.size() : -1;
    if (size == state.size && info.lastModified() == state.modified)
        return;
    BoundedFile file;
    if (!file.cl_fOpen(state.path, BoundedFile::Kind::GeneralSettings, QIODevice::Text)) {
        // Gone, unreadable or no settings file for now: what was read stays.
        remember(state.path);
        return;
    }
    QXmlStreamReader xml(file.cl_fDevice());
    bool found = false;
    QString address;
    QString key;
    while (!xml.atEnd() && !found) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("MailRelay")) {
            address = xml.attributes().value(QLatin1String("address")).toString().trimmed();
            key = xml.attributes().value(QLatin1String("key")).toString();
            found = true;
        }
    }
    // A file caught half written names no relay yet: it is read again once
    // it changes.
    if (!found) {
        remember(state.path);
        return;
    }
    // Only a change of the file's own setting replaces what is in effect.
    if (address == state.address && key == state.key) {
        remember(state.path);
        return;
    }
    cl_fTake(state.path, address, key);
}

} // namespace lumera
