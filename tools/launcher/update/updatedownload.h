#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>

class QCryptographicHash;
class QIODevice;

namespace lumera::launcher {

// Fetches one address (http, https or file) into a device, feeding a hash on
// the way, and waits for the end in a local event loop. A transfer that stays
// silent for the idle limit is given up, so the update program never hangs
// the launcher waiting for it.
class UpdateDownload
{
    Q_DECLARE_TR_FUNCTIONS(UpdateDownload)

public:
    static constexpr int cl_vIdleLimitMs = 30000;

    // False with cl_fError() when the address cannot be fetched whole or the
    // content grows beyond maxBytes (-1: no limit).
    bool cl_fFetch(const QUrl &address, QIODevice &sink, QCryptographicHash *hash = nullptr,
                   qint64 maxBytes = -1);
    QString cl_fError() const { return cl_vError; }

private:
    QString cl_vError;
};

} // namespace lumera::launcher
