#include "core/checkeddatafile.h"

#include "core/boundedfile.h"
#include "core/lastprojectsitem.h"
#include "core/logcategories.h"
#include "core/projectfilestate.h"
#include "platform/filemode.h"
#include "platform/heldtemporary.h"
#include "platform/landingplace.h"
#include "platform/safesavefile.h"
#include "platform/systemreason.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumera {

namespace {

constexpr qint64 kChunk = 1 << 20;

// The temporary files' names: hidden, ".lumera-save-", six letters or
// digits, ".tmp". Nothing but a save makes such a name.
const QLatin1String kTemporaryPrefix(".lumera-save-");
const QLatin1String kTemporarySuffix(".tmp");
constexpr int kRandomLength = 6;

QString randomPart()
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < kRandomLength; ++i)
        part += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars) - 1)]);
    return part;
}

// The file's error text, empty while it has none.
QString errorOf(const QFileDevice &file)
{
    return file.error() == QFileDevice::NoError ? QString() : SystemReason::cl_fOf(file.errorString());
}

// MD5 of the first `length` bytes of an open file, read in chunks so that
// projects of any size are hashed whole.
bool hashPrefix(QFile &file, qint64 length, QByteArray &digest)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!file.seek(0))
        return false;
    QByteArray chunk;
    while (length > 0) {
        chunk = file.read(qMin(length, kChunk));
        if (chunk.isEmpty())
            return false;
        hash.addData(chunk);
        length -= chunk.size();
    }
    digest = hash.result();
    return true;
}

// The system's reason why the temporary file did not take every byte. A
// write the disk took only in part (a disk with a few bytes free) leaves no
// error of its own, neither on the file nor in its buffer; one more byte
// past it fails with the reason. The file is dropped after a failed write,
// so nothing of the user's gets that byte.
QString shortWriteReason(QFile &file)
{
    if (file.error() == QFileDevice::NoError && file.handle() >= 0) {
        ssize_t written;
        do
            written = ::write(file.handle(), "", 1);
        while (written < 0 && errno == EINTR);
        if (written < 0)
            return SystemReason::cl_fText(errno);
    }
    return SafeSaveFile::cl_fReasonOf(file);
}

// Pushes the file's data to the disk before it is renamed into place, so that
// a power loss cannot leave an empty file under the project's name. The
// system's reason goes to `error` when it fails.
bool syncFile(QFile &file, QString *error)
{
    if (!file.flush()) {
        *error = SafeSaveFile::cl_fReasonOf(file);
        return false;
    }
    if (::fsync(file.handle()) != 0) {
        *error = SystemReason::cl_fText(errno);
        return false;
    }
    return true;
}

void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void debugLine(const char *text)
{
    qCDebug(cl_vCoreLog).noquote() << QString::fromUtf8(text);
}

// The project file a project's bytes name in their header (a save writes
// its own file's path there); empty when they hold no project.
QString namedIn(const QByteArray &bytes)
{
    QDataStream in(bytes);
    qint32 format = 0;
    in >> format;
    _clLastProjectsitem header;
    if (in.status() != QDataStream::Ok || format < 1 || !header.cl_fOku(in))
        return QString();
    return header.cl_vDosyaYolu;
}

// The file name of a path as a header holds it, whichever system wrote it.
QString fileNameOf(const QString &path)
{
    const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

// The file name of the project file a backup was made from, as the header
// of the project it holds names it; empty when it holds no project that
// can be read.
QString madeFrom(const QString &backup)
{
    QByteArray bytes;
    if (!BoundedFile::cl_fRead(backup, BoundedFile::Kind::Project, &bytes))
        return QString();
    return fileNameOf(namedIn(bytes));
}

// The content digest of the file at `path`; empty when it cannot be read.
QByteArray digestOfFile(const QString &path)
{
    QByteArray bytes;
    if (!BoundedFile::cl_fRead(path, BoundedFile::Kind::Project, &bytes))
        return QByteArray();
    return _cl_projectFileState::cl_fContentDigest(bytes);
}

} // namespace

_cl_checkedDataFile::~_cl_checkedDataFile()
{
    // A save abandoned between open and commit leaves nothing behind.
    cl_fDropTemporary();
}

QString _cl_checkedDataFile::cl_fTemporaryName(const QString &projectFile)
{
    return QFileInfo(projectFile).absolutePath() + QLatin1Char('/') + kTemporaryPrefix +
           QString(kRandomLength, QLatin1Char('X')) + kTemporarySuffix;
}

static const QRegularExpression &temporaryForm()
{
    static const QRegularExpression form(
        QStringLiteral("^\\.lumera-save-[A-Za-z0-9]{%1}\\.tmp$").arg(kRandomLength));
    return form;
}

bool _cl_checkedDataFile::cl_fIsTemporaryName(const QString &fileName)
{
    return temporaryForm().match(fileName).hasMatch();
}

bool _cl_checkedDataFile::cl_fContentInAFile(const QString &folder, const QByteArray &bytes)
{
    const QString name = fileNameOf(namedIn(bytes));
    if (name.isEmpty())
        return false;
    const QString project = folder + QLatin1Char('/') + name;
    const QByteArray digest = _cl_projectFileState::cl_fContentDigest(bytes);
    return digestOfFile(project) == digest || digestOfFile(cl_fBackupName(project)) == digest;
}

int _cl_checkedDataFile::cl_fSettleEndedSaves(const QString &folder, const QString &keep,
                                              const Keeper &keeper)
{
    const QString place = QFileInfo(folder).absoluteFilePath();
    int removed = 0;
    const int gone = HeldTemporary::cl_fSettleEnded(
        folder, QString(kTemporaryPrefix) + QLatin1Char('*') + kTemporarySuffix, temporaryForm(), keep,
        [&](int fd, const QString &path) {
            QByteArray bytes;
            // What cannot be read whole stays: nothing is known of it.
            if (!BoundedFile::cl_fReadHandle(fd, BoundedFile::Kind::Project, &bytes))
                return false;
            struct stat info;
            // Cut short, no project, or its content in a file (another name
            // of this very file, the project it names, that one's backup):
            // nothing is lost with it.
            const bool spare = !_cl_projectFileState::cl_fEndsWithTrailer(bytes) ||
                               !_cl_projectFileState::cl_fHoldsProject(bytes) ||
                               (::fstat(fd, &info) == 0 && info.st_nlink > 1) ||
                               cl_fContentInAFile(place, bytes);
            if (spare) {
                if (::unlink(QFile::encodeName(path).constData()) != 0)
                    return false;
                ++removed;
                return true;
            }
            // Whole, with work no file holds: never removed unoffered.
            if (keeper && keeper(path, bytes))
                return true;
            qCDebug(cl_vCoreLog).noquote() << "Yarım kalmış bir kaydın bütün geçici dosyası kaldı:" << path;
            return false;
        });
    if (removed > 0)
        qCDebug(cl_vCoreLog).noquote() << "Yarım kalmış kayıtların geçici dosyaları silindi:" << removed;
    return gone;
}

int _cl_checkedDataFile::cl_fRemoveEndedSaves(const QString &folder, const QString &keep)
{
    return cl_fSettleEndedSaves(folder, keep);
}

void _cl_checkedDataFile::cl_fFail(const QString &what, const QString &system)
{
    if (cl_vError.isEmpty())
        cl_vError = system.isEmpty() ? what : what + QStringLiteral(": ") + system;
}

void _cl_checkedDataFile::cl_fDropTemporary()
{
    cl_vStream.setDevice(nullptr);
    cl_vFile.close();
    cl_vTemporaryName.clear();
    // Removed first, unlocked after: no other save sees it unlocked.
    cl_vHeld.cl_fRemove();
}

QString _cl_checkedDataFile::cl_fBackupName(const QString &projectFile)
{
    const QFileInfo info(projectFile);
    return info.absolutePath() + QLatin1Char('/') + info.baseName() + QStringLiteral("_bck.zvb");
}

bool _cl_checkedDataFile::cl_fCreateTemporary(const QString &folder, const QString &projectFile)
{
    // The project stays the user's document: it keeps the mode of the file
    // it replaces (a group's shared project stays the group's), and a new one
    // follows the umask.
    const mode_t creationMode = FileMode::cl_fCreationMode(projectFile, FileMode::Kind::Ordinary);
    // Made exclusively under a name no file of the folder has, so no file of
    // the user's is ever replaced or removed, and locked at once.
    const auto makeName = [] { return kTemporaryPrefix + randomPart() + kTemporarySuffix; };
    QString error;
    if (!cl_vHeld.cl_fCreate(folder, makeName, creationMode, &error)) {
        cl_fFail(tr("geçici dosya oluşturulamadı"), error);
        return false;
    }
    if (!FileMode::cl_fApply(cl_vHeld.cl_fHandle(), projectFile, FileMode::Kind::Ordinary, &error)) {
        cl_fFail(tr("geçici dosya oluşturulamadı"), error);
        cl_vHeld.cl_fRemove();
        return false;
    }
    if (!cl_vFile.open(cl_vHeld.cl_fHandle(), QIODevice::ReadWrite, QFileDevice::DontCloseHandle)) {
        cl_fFail(tr("geçici dosya oluşturulamadı"), errorOf(cl_vFile));
        cl_vHeld.cl_fRemove();
        return false;
    }
    cl_vTemporaryName = cl_vHeld.cl_fPath();
    return true;
}

QString _cl_checkedDataFile::cl_fLanding(const QString &projectFile, Placing placing)
{
    // A project's save lands where every writer's does: through a link, in
    // the file it leads to, the link staying. A copy of its own takes its
    // own name only.
    return placing == Placing::Replace ? LandingPlace::cl_fOf(projectFile)
                                       : QFileInfo(projectFile).absoluteFilePath();
}

bool _cl_checkedDataFile::cl_fOpen(const QString &named, Placing placing)
{
    cl_fDropTemporary();
    cl_vError.clear();
    cl_vNameTaken = false;
    cl_vReplacedBackupOf.clear();
    const QString projectFile = cl_fLanding(named, placing);
    const QString folder = QFileInfo(projectFile).absolutePath();
    // What killed saves left in the folder goes first: a whole project's size
    // each, of no use to anybody, and in the way on a disk that is nearly full.
    // So does what killed writes of this very name left in the other
    // writers' form (a state kept as a copy under this name, say).
    cl_fRemoveEndedSaves(folder, projectFile);
    HeldTemporary::cl_fRemoveEndedBeside(QFileInfo(projectFile).absoluteFilePath());
    if (!cl_fStepAllowed(Step::Create))
        cl_fFail(tr("geçici dosya oluşturulamadı"));
    // This object removes the file itself: on a failed save, and never after
    // the rename has given it the project's name.
    if (!cl_vError.isEmpty() || !cl_fCreateTemporary(folder, projectFile)) {
        cl_vFile.close();
        debugLine("Dosya oluşturulamadı!");
        return false;
    }
    cl_vStream.setDevice(&cl_vFile);
    cl_vStream.resetStatus();
    return true;
}

bool _cl_checkedDataFile::cl_fWriteTrailer()
{
    const QString failed = tr("dosya yazılamadı");
    if (!cl_vFile.isOpen()) {
        cl_fFail(failed);
        return false;
    }
    if (cl_vStream.status() != QDataStream::Ok || !cl_vFile.flush()) {
        cl_fFail(failed, shortWriteReason(cl_vFile));
        return false;
    }
    QByteArray digest;
    if (!hashPrefix(cl_vFile, cl_vFile.size(), digest)) {
        cl_fFail(failed, errorOf(cl_vFile));
        return false;
    }
    if (!cl_fStepAllowed(Step::WriteTrailer)) {
        cl_fFail(failed);
        return false;
    }
    cl_vStream << digest;
    cl_vDigest = digest;
    QString error;
    if (cl_vStream.status() != QDataStream::Ok || !syncFile(cl_vFile, &error)) {
        cl_fFail(failed, error.isEmpty() ? shortWriteReason(cl_vFile) : error);
        return false;
    }
    return true;
}

bool _cl_checkedDataFile::cl_fVerify(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() < cl_cTrailerSize)
        return false;
    const qint64 dataSize = file.size() - cl_cTrailerSize;
    QByteArray digest;
    if (!hashPrefix(file, dataSize, digest) || !file.seek(dataSize))
        return false;
    QDataStream stream(&file);
    QByteArray stored;
    stream >> stored;
    return stream.status() == QDataStream::Ok && stored == digest;
}

bool _cl_checkedDataFile::cl_fKeepBackup(const QString &projectFile)
{
    const QFileInfo project(projectFile);
    if (!project.exists() || !project.isFile())
        return true; // the first save of a new project has nothing to keep
    const QString failed = tr("yedek dosyası oluşturulamadı");
    // The new backup is made whole under a name of its own and then renamed
    // onto the backup's name in one step, so that a save that dies on the
    // way leaves the old backup, never none and never half of one.
    const QString backup = cl_fBackupName(projectFile);
    const QString fresh = backup + QStringLiteral(".new");
    if (QFileInfo::exists(fresh) || QFileInfo(fresh).isSymLink()) {
        if (!cl_fStepAllowed(Step::RemoveOldBackup)) {
            cl_fFail(failed);
            return false;
        }
        if (!cl_fClearStagedBackup(fresh))
            return false;
    }
    if (!cl_fStepAllowed(Step::MakeBackup)) {
        cl_fFail(failed);
        return false;
    }
    // One backup name serves every project whose name is the same up to its
    // first "." ("Pompa.zpr", "Pompa.v2.zpr"): the save says when the backup
    // it replaces was another of them. Whose it is is told by the name of
    // the file it was made from, taken in the backup's own folder: a folder
    // moved or copied whole still names its old place in its headers. A
    // header that names a file of another backup name (a project file copied
    // in under another first name) tells nothing of that: the backup was
    // made from this file's earlier state.
    const QString previous = madeFrom(backup);
    const QString previousHere = project.absolutePath() + QLatin1Char('/') + previous;
    if (!previous.isEmpty() && cl_fBackupName(previousHere) == backup && previous != project.fileName())
        cl_vReplacedBackupOf = previousHere;
    // A second name for the project's data where the file system allows it,
    // else a copy, pushed to the disk before it takes the backup's name.
    const QByteArray from = QFile::encodeName(project.absoluteFilePath());
    const QByteArray to = QFile::encodeName(fresh);
    if (::link(from.constData(), to.constData()) != 0) {
        // The name made just now by another save of this backup's name: that
        // one's, never replaced.
        if (errno == EEXIST) {
            cl_fFail(failed, SystemReason::cl_fText(EEXIST));
            return false;
        }
        QString error;
        if (!SafeSaveFile::cl_fCopy(project.absoluteFilePath(), fresh, &error,
                                    SafeSaveFile::Placing::OnlyWhereFree)) {
            cl_fFail(failed, error);
            return false;
        }
    }
    if (std::rename(to.constData(), QFile::encodeName(backup).constData()) != 0) {
        cl_fFail(failed, SystemReason::cl_fText(errno));
        QFile::remove(fresh);
        return false;
    }
    // Renaming a name onto another name of the same file leaves both: the
    // staging name goes while it is still that file.
    struct stat staged, kept;
    if (::lstat(to.constData(), &staged) == 0 && ::stat(QFile::encodeName(backup).constData(), &kept) == 0 &&
        staged.st_dev == kept.st_dev && staged.st_ino == kept.st_ino)
        ::unlink(to.constData());
    return true;
}

bool _cl_checkedDataFile::cl_fClearStagedBackup(const QString &staged)
{
    const QString failed = tr("yedek dosyası oluşturulamadı");
    const QByteArray name = QFile::encodeName(staged);
    QByteArray bytes;
    struct stat info;
    // A link or anything but a file goes by its name, as before; a file that
    // is whole and holds a project is looked at first.
    const bool file = ::lstat(name.constData(), &info) == 0 && S_ISREG(info.st_mode);
    const bool whole =
        file && info.st_nlink == 1 && BoundedFile::cl_fRead(staged, BoundedFile::Kind::Project, &bytes) &&
        _cl_projectFileState::cl_fEndsWithTrailer(bytes) && _cl_projectFileState::cl_fHoldsProject(bytes);
    const QString folder = QFileInfo(staged).absolutePath();
    const QByteArray digest = _cl_projectFileState::cl_fContentDigest(bytes);
    if (whole && !cl_fContentInAFile(folder, bytes) &&
        digestOfFile(staged.left(staged.size() - int(qstrlen(".new")))) != digest) {
        // A state no file holds: it joins what killed saves left, whole,
        // under a fresh temporary's name, where the program's copies take it.
        HeldTemporary aside;
        const auto makeName = [] { return kTemporaryPrefix + randomPart() + kTemporarySuffix; };
        QString error;
        if (!aside.cl_fCreate(folder, makeName, S_IRUSR | S_IWUSR, &error)) {
            cl_fFail(failed, error);
            return false;
        }
        if (std::rename(name.constData(), QFile::encodeName(aside.cl_fPath()).constData()) != 0) {
            cl_fFail(failed, SystemReason::cl_fText(errno));
            return false;
        }
        // The name now holds the state moved there: let go, never removed.
        aside.cl_fKeep();
        qCDebug(cl_vCoreLog).noquote() << "Yedeğin yarım kalmış yeni hali saklandı:" << staged;
        return true;
    }
    QFile left(staged);
    if (!left.remove()) {
        cl_fFail(failed, errorOf(left));
        return false;
    }
    return true;
}

bool _cl_checkedDataFile::cl_fCommit(const QString &named, Backup backup, Placing placing,
                                     const QByteArray &ownDigest)
{
    const QString projectFile = cl_fLanding(named, placing);
    const bool written = cl_fWriteTrailer();
    cl_vStream.setDevice(nullptr);
    cl_vFile.close();
    if (written && (!cl_fStepAllowed(Step::Verify) || !cl_fVerify(cl_vTemporaryName)))
        cl_fFail(tr("yazılan dosya geri okunduğunda doğrulanamadı"));
    if (!cl_vError.isEmpty()) {
        debugLine("chksum yanlış!!");
        cl_fDropTemporary();
        return false;
    }
    debugLine("chksum ok");
    if (backup == Backup::Keep && !cl_fKeepBackup(projectFile)) {
        debugLine("Yedek dosyası oluşturulamadı!");
        cl_fDropTemporary();
        return false;
    }
    // rename() replaces an existing project atomically: there is no moment
    // without a whole file under the project's name.
    const QString target = QFileInfo(projectFile).absoluteFilePath();
    const QString failed = tr("proje dosyası yerine konulamadı");
    if (!cl_fStepAllowed(Step::Replace)) {
        cl_fFail(failed);
    } else {
        QString reason;
        const HeldTemporary::Own own = [&ownDigest](int fd) {
            return _cl_projectFileState::cl_fHoldsDigest(fd, ownDigest);
        };
        if (!cl_vHeld.cl_fPutInPlace(target, &reason, placing, &cl_vNameTaken, own))
            cl_fFail(failed, reason);
    }
    if (!cl_vError.isEmpty()) {
        debugLine("Proje dosyası yerine konulamadı!");
        cl_fDropTemporary();
        return false;
    }
    // The file has the project's name now and the held file let it go:
    // nothing to remove any more.
    cl_fDropTemporary();
    syncFolder(QFileInfo(target).absolutePath());
    return true;
}

} // namespace lumera
