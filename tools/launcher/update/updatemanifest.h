#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

namespace lumera::launcher {

// The update manifest the update program reads from its manifest address: a
// JSON object naming the newest version, where its package lies (absolute, or
// relative to the manifest) and the package's SHA-256:
//   {"version": "0.6.0", "package": "lumera-0.6.0.tar.gz", "sha256": "<64 hex digits>"}
class UpdateManifest
{
    Q_DECLARE_TR_FUNCTIONS(UpdateManifest)

public:
    // Reads a manifest fetched from `address`; false with cl_fError() when it
    // is not one.
    bool cl_fRead(const QByteArray &json, const QUrl &address);

    QVersionNumber cl_fVersion() const { return cl_vVersion; }
    QString cl_fVersionText() const { return cl_vVersionText; }
    QUrl cl_fPackage() const { return cl_vPackage; }
    QByteArray cl_fSha256() const { return cl_vSha256; } // 32 raw bytes
    QString cl_fError() const { return cl_vError; }

    // The version of a version line ("Version 0.5.0"): its first dotted
    // number; null when it has none.
    static QVersionNumber cl_fVersionOfLine(const QString &line);

private:
    bool fail(const QString &error);

    QVersionNumber cl_vVersion;
    QString cl_vVersionText;
    QUrl cl_vPackage;
    QByteArray cl_vSha256;
    QString cl_vError;
};

} // namespace lumera::launcher
