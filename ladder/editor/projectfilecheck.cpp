#include "ladder/editor/projectfilecheck.h"

#include "core/boundedfile.h"
#include "platform/safesavefile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumera {

QString _cl_projectFileCheck::cl_fBackupName(const QString &path, int version)
{
    const QFileInfo file(path);
    return file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral("_bck") +
           QString::number(version) + QStringLiteral(".zpr");
}

bool _cl_projectFileCheck::cl_fKeepOlderFormat(const QString &path, int version, QString *backup)
{
    QByteArray bytes;
    if (!BoundedFile::cl_fRead(path, BoundedFile::Kind::Project, &bytes))
        return false;
    const QString first = cl_fBackupName(path, version);
    const QFileInfo file(first);
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? first
                                    : file.absolutePath() + QLatin1Char('/') + file.completeBaseName() +
                                          QStringLiteral("-%1.zpr").arg(n);
        QByteArray there;
        BoundedFile::Refusal refusal = BoundedFile::Refusal::None;
        const bool read = BoundedFile::cl_fRead(name, BoundedFile::Kind::Project, &there, nullptr, &refusal);
        // The same state kept already: nothing to write.
        if (read && there == bytes) {
            *backup = name;
            return true;
        }
        // Another saved state of the project under that name (an earlier
        // backup of other work) is never replaced; a file that holds no
        // project is, whole or not at all, with the project's mode, and
        // anything else there (a folder) refuses the copy with its reason.
        if (read && _cl_projectFileState::cl_fHoldsProject(there))
            continue;
        // The name is taken in one checked step: where it is free at that
        // moment, or in place of a file that still holds no project as the
        // rename takes it away (a project another window kept there
        // meanwhile stays, and the copy takes the next name).
        const bool free = refusal == BoundedFile::Refusal::Missing && !QFileInfo(name).isSymLink();
        const HeldTemporary::Own holdsNoProject = [](int fd) {
            QByteArray found;
            return BoundedFile::cl_fReadHandle(fd, BoundedFile::Kind::Project, &found) &&
                   !_cl_projectFileState::cl_fHoldsProject(found);
        };
        const SafeSaveFile::Placing placing = free   ? SafeSaveFile::Placing::OnlyWhereFree
                                              : read ? SafeSaveFile::Placing::OverOwn
                                                     : SafeSaveFile::Placing::Replace;
        bool taken = false;
        if (SafeSaveFile::cl_fCopy(path, name, nullptr, placing, &taken, holdsNoProject)) {
            *backup = name;
            return true;
        }
        if (!taken)
            return false;
    }
    return false;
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

    QString backup;
    if (!cl_fKeepOlderFormat(path, version, &backup)) {
        *message = tr("Disk üzerinde işlem yapılamıyor, yedek oluşturulamadı!");
        *level = 1;
        return Result::BackupFailed;
    }
    *message = tr("Projenizi yeni versiyonda açtığınız için eski halinin yedeği ") +
               QDir::toNativeSeparators(QFileInfo(backup).absoluteFilePath()) + tr(" ismi ile oluşturuldu.");
    return Result::Open;
}

} // namespace lumera
