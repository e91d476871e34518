// The launcher's update manifest, read as the update program reads the JSON
// it fetched from its manifest address (the first byte picks the address:
// an https one, an http one, or a file). A manifest that reads must name a
// version of digits and dots only (it becomes the version file's line), a
// valid package address and 32 bytes of SHA-256.
#include "tools/launcher/update/updatemanifest.h"
#include "fuzz/fuzzsupport.h"

#include <QRegularExpression>

using namespace lumera;
using lumera::launcher::UpdateManifest;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    const QByteArray sha(64, 'a');
    fuzz::cl_fWriteSeed(QStringLiteral("relative"),
                        QByteArray(1, '\0') +
                            R"({"version": "0.6.0", "package": "lumera-0.6.0.tar.gz", "sha256": ")" + sha +
                            "\"}");
    fuzz::cl_fWriteSeed(
        QStringLiteral("absolute"),
        QByteArray(1, '\1') +
            R"({"version": "1.2.3.4", "package": "https://updates.example/p/l.tar.gz", "sha256": ")" + sha +
            "\"}");
    fuzz::cl_fWriteSeed(QStringLiteral("file"), QByteArray(1, '\2') +
                                                    R"({"version": "2", "package": "pkg", "sha256": ")" +
                                                    QByteArray(64, 'F') + "\"}");
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const QUrl addresses[] = {QUrl(QStringLiteral("https://updates.example/lumera/manifest.json")),
                                     QUrl(QStringLiteral("http://127.0.0.1:8080/manifest.json")),
                                     QUrl::fromLocalFile(QStringLiteral("/srv/updates/manifest.json"))};
    UpdateManifest manifest;
    const bool read = manifest.cl_fRead(fuzz::cl_fBytes(data + 1, size - 1), addresses[data[0] % 3]);
    if (!read) {
        fuzz::cl_fRequire(!manifest.cl_fError().isEmpty());
        return 0;
    }
    fuzz::cl_fRequire(!manifest.cl_fVersion().isNull());
    static const QRegularExpression versionForm(QStringLiteral("\\A[0-9]+(\\.[0-9]+)*\\z"));
    fuzz::cl_fRequire(versionForm.match(manifest.cl_fVersionText()).hasMatch());
    fuzz::cl_fRequire(manifest.cl_fSha256().size() == 32);
    fuzz::cl_fRequire(manifest.cl_fPackage().isValid());
    return 0;
}
