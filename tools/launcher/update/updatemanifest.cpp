/*
 * Turns fetched manifest bytes into a version, a package address and a raw digest, or into a
 * translated reason why not. Reading stops at the first field that fails, so results count only
 * after a true return.
 */
#include "tools/launcher/update/updatemanifest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace lumera::launcher {

bool UpdateManifest::fail(const QString &error)
{
    cl_vError = error;
    return false;
}

QVersionNumber UpdateManifest::cl_fVersionOfLine(const QString &line)
{
    // The search is unanchored, so "Version 0.5.0" yields 0.5.0; QVersionNumber::fromString alone
    // needs the digits at the start.
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)*"));
    const QRegularExpressionMatch match = number.match(line);
    return match.hasMatch() ? QVersionNumber::fromString(match.captured()) : QVersionNumber();
}

bool UpdateManifest::cl_fRead(const QByteArray &json, const QUrl &address)
{
    *this = UpdateManifest();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return fail(tr("sürüm bildirimi bir JSON nesnesi değil"));
    const QJsonObject object = document.object();

    cl_vVersionText = object.value(QLatin1String("version")).toString().trimmed();
    // Digits and dots only: the number parser also takes signs ("+0.6",
    // "1.+2"), which the version file's line would not read back as given.
    static const QRegularExpression versionForm(QStringLiteral("\\A[0-9]+(\\.[0-9]+)*\\z"));
    if (!versionForm.match(cl_vVersionText).hasMatch())
        return fail(tr("sürüm bildiriminde 1.2.3 biçiminde bir sürüm yok"));
    cl_vVersion = QVersionNumber::fromString(cl_vVersionText);
    // Digits that overflow an int pass the pattern, but a first segment like that parses to a null
    // version.
    if (cl_vVersion.isNull())
        return fail(tr("sürüm bildiriminde 1.2.3 biçiminde bir sürüm yok"));

    const QString package = object.value(QLatin1String("package")).toString().trimmed();
    if (package.isEmpty())
        return fail(tr("sürüm bildirimi bir paket adı vermiyor"));
    // A relative name replaces the last path segment of the manifest's address; an absolute URL
    // stands as given.
    cl_vPackage = address.resolved(QUrl(package));
    if (!cl_vPackage.isValid())
        return fail(tr("paketin adresi geçersiz"));

    // fromHex skips characters that are not hex digits, so the form is checked first: 64 digits
    // give exactly 32 bytes.
    static const QRegularExpression hex(QStringLiteral("\\A[0-9a-fA-F]{64}\\z"));
    const QString sha = object.value(QLatin1String("sha256")).toString().trimmed();
    if (!hex.match(sha).hasMatch())
        return fail(tr("sürüm bildiriminde 64 onaltılık rakamlı bir SHA-256 özeti yok"));
    cl_vSha256 = QByteArray::fromHex(sha.toLatin1());
    return true;
}

} // namespace lumera::launcher
