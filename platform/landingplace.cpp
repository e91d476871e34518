#include "platform/landingplace.h"

#include <QDir>
#include <QFileInfo>

namespace lumera {

QString LandingPlace::cl_fOf(const QString &path)
{
    QFileInfo existing(path);
    // The system gives up after 40 links; a loop of links lands nowhere,
    // and the write then fails at the name itself with the system's reason.
    int depth = 40;
    while (depth-- > 0 && existing.isSymLink())
        existing.setFile(existing.symLinkTarget());
    return depth >= 0 ? existing.absoluteFilePath() : QFileInfo(path).absoluteFilePath();
}

bool LandingPlace::cl_fIsLink(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isSymLink();
}

QString LandingPlace::cl_fShown(const QString &path)
{
    if (!cl_fIsLink(path))
        return QDir::toNativeSeparators(path);
    return tr("%1 (bağlantının gösterdiği dosya: %2)")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(cl_fOf(path)));
}

} // namespace lumera
