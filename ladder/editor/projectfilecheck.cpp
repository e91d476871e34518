#include "ladder/editor/projectfilecheck.h"

#include "core/boundedfile.h"
#include "platform/safesavefile.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>

namespace lumera {

QString _cl_projectFileCheck::cl_fBackupName(const QString &path, int version)
{
    const QFileInfo file(path);
    return file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral("_bck") +
           QString::number(version) + QStringLiteral(".zpr");
}

_cl_projectFileCheck::Result _cl_projectFileCheck::cl_fCheck(const QString &path, int currentVersion,
                                                             QString *message, int *level)
{
    message->clear();
    *level = 0;
    BoundedFile file;
    if (!file.cl_fOpen(path, BoundedFile::Kind::Project))
        return Result::Unreadable;
    QDataStream in(file.cl_fDevice());
    qint32 version = 0;
    in >> version;
    file.cl_fClose();
    if (in.status() != QDataStream::Ok || version < cl_cOldestFormat)
        return Result::Unreadable;
    if (version > currentVersion) {
        *message = tr("Bu proje Lumera editör programının daha güncel bir versiyonu ile oluşturulmuş. Lütfen "
                      "Lumera sürümünü güncelleyiniz.");
        *level = 1;
        return Result::Newer;
    }
    if (version == currentVersion)
        return Result::Open;

    const QString backup = cl_fBackupName(path, version);
    // Whole or not at all, with the project's mode; an earlier backup of that
    // name is replaced only by a whole one.
    if (!SafeSaveFile::cl_fCopy(path, backup)) {
        *message = tr("Disk üzerinde işlem yapılamıyor, yedek oluşturulamadı!");
        *level = 1;
        return Result::BackupFailed;
    }
    *message = tr("Projenizi yeni versiyonda açtığınız için eski halinin yedeği ") +
               QFileInfo(backup).fileName() + tr(" ismi ile oluşturuldu.");
    return Result::Open;
}

} // namespace lumera
