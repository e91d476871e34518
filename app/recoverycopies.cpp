#include "app/recoverycopies.h"

#include "core/boundedfile.h"
#include "core/filekey.h"
#include "core/lastprojectsitem.h"
#include "core/logcategories.h"
#include "core/projectfilestate.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/projectfilecheck.h"
#include "platform/freename.h"
#include "platform/heldtemporary.h"
#include "platform/safesavefile.h"
#include "platform/systemreason.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace lumera {

namespace {

QString fileKey(const QString &path)
{
    return cl_fFileKey(path);
}

// The same for a folder.
QString folderKey(const QString &folder)
{
    const QString canonical = QDir(folder).canonicalPath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

bool containsFile(const QStringList &keys, const QString &path)
{
    return keys.contains(fileKey(path));
}

bool takenName(const QString &path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

// What killed writes of a copy's name left beside it goes as soon as the
// name is looked at, whether the copy then takes it or another one.
void clearEndedWrites(const QString &copy)
{
    HeldTemporary::cl_fRemoveEndedBeside(QFileInfo(copy).absoluteFilePath());
}

// A name for a copy in the folder, after its project, that no file and no
// copy of this pass has: copies of earlier runs are offered at the next
// start, each keeps its own.
QString freeFolderName(const QString &folder, QString name, const QStringList &taken)
{
    if (name.isEmpty())
        name = QStringLiteral("Proje");
    for (int n = 1;; ++n) {
        const QString candidate = folder + name + (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) +
                                  QStringLiteral(".zpr") + _cl_recoveryCopies::cl_cSuffix;
        clearEndedWrites(candidate);
        if (!takenName(candidate) && !containsFile(taken, candidate))
            return candidate;
    }
}

// The content digest of what a name holds now (read as a copy is, within a
// project's bound); empty when it holds no file that can be read.
QByteArray digestOnDisk(const QString &copy)
{
    QByteArray bytes;
    if (!BoundedFile::cl_fRead(copy, BoundedFile::Kind::Project, &bytes))
        return QByteArray();
    return _cl_projectFileState::cl_fContentDigest(bytes);
}

// How many names a copy tries in the folder when others take them first.
constexpr int kNameAttempts = 50;

// The lock beside a copy that a tab holding it keeps: hidden, named after it.
QString lockName(const QString &copy)
{
    const QFileInfo info(copy);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".lock");
}

std::unique_ptr<QLockFile> lockOf(const QString &copy)
{
    auto lock = std::make_unique<QLockFile>(lockName(copy));
    // Held for as long as a tab holds the copy: never taken for stale by
    // its age, only when the process that made it is gone.
    lock->setStaleLockTime(0);
    return lock;
}

constexpr int kTrailerSize = 20;
// The times a copy's row shows, as the project header keeps them.
const QString kTimeForm = QStringLiteral("hh:mm:ss dd/MM/yy");

} // namespace

_cl_recoveryCopies::_cl_recoveryCopies(const QString &folder) : cl_vFolder(folder) {}

QString _cl_recoveryCopies::cl_fFileKey(const QString &path)
{
    return fileKey(path);
}

QString _cl_recoveryCopies::cl_fEntryKey(const QString &path)
{
    const QFileInfo info(path);
    return folderKey(info.absolutePath()) + QLatin1Char('/') + info.fileName();
}

bool _cl_recoveryCopies::cl_fHoldsOwn(const _cl_editor *editor, const QString &copy) const
{
    const auto own = cl_vOwn.constFind(editor);
    if (own == cl_vOwn.constEnd())
        return false;
    const QByteArray digest = own->value(cl_fEntryKey(copy));
    return !digest.isEmpty() && digestOnDisk(copy) == digest;
}

bool _cl_recoveryCopies::cl_fMayWrite(const _cl_editor *editor, const QString &copy) const
{
    clearEndedWrites(copy);
    return !takenName(copy) || cl_fHoldsOwn(editor, copy);
}

QString _cl_recoveryCopies::cl_fOwnTarget(const _cl_editor *editor, const QStringList &openFiles,
                                          const QStringList &taken) const
{
    // A recovered project's copy is the copy it came from, written anew,
    // while that name still holds it (or this tab's later copy).
    const QString recoveredFrom = editor->cl_vRecoveredFrom;
    if (!recoveredFrom.isEmpty())
        return containsFile(taken, recoveredFrom) || !cl_fMayWrite(editor, recoveredFrom) ? QString()
                                                                                          : recoveredFrom;
    const QString path = editor->cl_oProjeKunyesi.cl_vDosyaYolu;
    // Beside a file that is not there the copy would be found by nothing:
    // no opening leads to it.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QString();
    const QString beside = path + cl_cSuffix;
    // Another tab's project or the copy another tab came from, or another
    // tab's copy in this pass, is never written over.
    if (containsFile(openFiles, beside) || containsFile(taken, beside))
        return QString();
    // Nor is a copy of other work: one the user left there for later, or
    // one of another run or window. What this tab wrote there is known by
    // its content on disk, not by the name alone.
    return cl_fMayWrite(editor, beside) ? beside : QString();
}

QString _cl_recoveryCopies::cl_fFolderTarget(const _cl_editor *editor, const QStringList &taken)
{
    // The name this tab's copy had in this run, while nothing else took it
    // since: another window's copy, a state a save kept there, another
    // run's copy.
    const QString known = cl_vFolderNames.value(editor);
    if (!known.isEmpty() && !containsFile(taken, known) && cl_fMayWrite(editor, known))
        return known;
    QString name = QFileInfo(editor->cl_oProjeKunyesi.cl_vDosyaYolu).baseName();
    if (name.isEmpty())
        name = editor->cl_oProjeKunyesi.cl_vProjeAdi;
    const QString candidate = freeFolderName(cl_vFolder, name, taken);
    cl_vFolderNames.insert(editor, candidate);
    return candidate;
}

bool _cl_recoveryCopies::cl_fWriteCopy(_cl_editor *editor, const QString &target, bool goesOn,
                                       bool *nameTaken)
{
    *nameTaken = false;
    // What the copy replaces is kept from the first copy of this run on:
    // that is what a close puts back (while the program goes on), and what
    // a save takes away. A signal that ends the program may still be
    // followed by a save the event loop had waiting: that save, too, finds
    // the copy it makes stale.
    bool recorded = false;
    auto written = cl_vWritten.find(editor);
    if (written != cl_vWritten.end() && fileKey(written->copy) != fileKey(target)) {
        // The copy moves (its earlier place took no file this time): the
        // earlier one goes back to what it replaced.
        const Replaced earlier = written.value();
        cl_vWritten.erase(written);
        cl_fPutBack(editor, earlier);
        written = cl_vWritten.end();
    }
    if (written == cl_vWritten.end()) {
        Replaced replaced;
        replaced.copy = target;
        // What cannot be read back is not replaced. It is read as a copy is,
        // within a project's bound: a pipe put in its place never holds the
        // program's end, a link to a device never fills its memory.
        QString why;
        BoundedFile::Refusal refusal = BoundedFile::Refusal::None;
        const bool read =
            BoundedFile::cl_fRead(target, BoundedFile::Kind::Project, &replaced.bytes, &why, &refusal);
        replaced.existed = read || refusal != BoundedFile::Refusal::Missing || QFileInfo(target).isSymLink();
        if (!read && replaced.existed) {
            editor->cl_vSaveError = tr("yerindeki dosya okunamadı, üzerine yazılmadı (%1)").arg(why);
            return false;
        }
        replaced.goesOn = goesOn;
        cl_vWritten.insert(editor, replaced);
        recorded = true;
    } else if (goesOn) {
        written->goesOn = true;
    }
    // The name is taken in one step the system checks: where nothing has it
    // at that moment, or in place of this tab's own copy alone, known by its
    // content on the very file the write replaces. Another window's or
    // run's copy that took the name since the target was chosen stays, and
    // the copy takes another name.
    const QByteArray own = cl_vOwn.value(editor).value(cl_fEntryKey(target));
    QByteArray digest;
    if (editor->cl_fKopyaKaydet(target,
                                own.isEmpty() ? _cl_checkedDataFile::Placing::OnlyWhereFree
                                              : _cl_checkedDataFile::Placing::OverOwn,
                                &digest, own, nameTaken)) {
        // The copy is this tab's while the program runs, known by its content.
        cl_vOwn[editor].insert(cl_fEntryKey(target), digest);
        cl_fHold(editor, target);
        return true;
    }
    if (recorded)
        cl_vWritten.remove(editor);
    return false;
}

QList<_cl_recoveryCopies::Unwritten> _cl_recoveryCopies::cl_fWrite(const QList<_cl_editor *> &editors,
                                                                   const QStringList &openFiles, bool goesOn)
{
    QStringList open;
    for (const QString &file : openFiles)
        if (!file.isEmpty())
            open << fileKey(file);
    QStringList taken;
    QList<Unwritten> unwritten;
    for (_cl_editor *editor : editors) {
        QStringList reasons;
        bool nameTaken = false;
        QString target = cl_fOwnTarget(editor, open, taken);
        bool written = !target.isEmpty() && cl_fWriteCopy(editor, target, goesOn, &nameTaken);
        if (!written && !target.isEmpty() && !nameTaken)
            reasons << QDir::toNativeSeparators(target) + QStringLiteral(": ") + editor->cl_vSaveError;
        if (!written) {
            QDir().mkpath(cl_vFolder);
            // A name another writer takes first is passed over for the next.
            QStringList passed = taken;
            for (int attempt = 0; !written && attempt < kNameAttempts; ++attempt) {
                target = cl_fFolderTarget(editor, passed);
                written = cl_fWriteCopy(editor, target, goesOn, &nameTaken);
                if (!written && !nameTaken) {
                    reasons << QDir::toNativeSeparators(target) + QStringLiteral(": ") +
                                   editor->cl_vSaveError;
                    break;
                }
                passed << fileKey(target);
            }
            if (!written && nameTaken)
                reasons << QDir::toNativeSeparators(target) + QStringLiteral(": ") + editor->cl_vSaveError;
        }
        if (written) {
            taken << fileKey(target);
            continue;
        }
        // The work of this project is in no file: whoever ends the program
        // must hear it, whether or not a log is on.
        const QString project = editor->cl_oProjeKunyesi.cl_vDosyaYolu.isEmpty()
                                    ? editor->cl_oProjeKunyesi.cl_vProjeAdi
                                    : QDir::toNativeSeparators(editor->cl_oProjeKunyesi.cl_vDosyaYolu);
        const QString reason =
            tr("%1: kurtarma dosyası yazılamadı (%2)").arg(project, reasons.join(QStringLiteral("; ")));
        qCWarning(cl_vAppLog).noquote() << reason;
        unwritten.append({editor, reason});
    }
    return unwritten;
}

void _cl_recoveryCopies::cl_fSaved(const _cl_editor *editor, const QString &recoveredFrom)
{
    const auto written = cl_vWritten.find(editor);
    if (written != cl_vWritten.end()) {
        const Replaced replaced = written.value();
        cl_vWritten.erase(written);
        // The copy it came from goes below, whatever this run wrote into it.
        if (recoveredFrom.isEmpty() || fileKey(replaced.copy) != fileKey(recoveredFrom))
            cl_fPutBack(editor, replaced);
    }
    // The copy it came from, while it is still that copy (or the one this
    // tab wrote in its place): work another window put under its name since
    // stays.
    if (!recoveredFrom.isEmpty()) {
        const QByteArray own = cl_vOwn.value(editor).value(cl_fEntryKey(recoveredFrom));
        QString why;
        if (own.isEmpty()) {
            if (takenName(recoveredFrom))
                qCDebug(cl_vAppLog).noquote()
                    << "Kurtarma dosyası başka bir çalışmayı tutuyor, kaldı:" << recoveredFrom;
        } else if (!_cl_projectFileState::cl_fRemoveIfHolds(recoveredFrom, own, &why)) {
            qCDebug(cl_vAppLog).noquote() << "Kurtarma dosyası silinmedi:" << recoveredFrom << why;
        }
    }
    cl_vOwn.remove(editor);
    cl_fLetGo(editor);
}

void _cl_recoveryCopies::cl_fClosed(const _cl_editor *editor)
{
    cl_vFolderNames.remove(editor);
    const auto letGo = qScopeGuard([this, editor] {
        cl_vOwn.remove(editor);
        cl_fLetGo(editor);
    });
    const auto written = cl_vWritten.find(editor);
    if (written == cl_vWritten.end())
        return;
    const Replaced replaced = written.value();
    cl_vWritten.erase(written);
    if (replaced.goesOn)
        cl_fPutBack(editor, replaced);
}

void _cl_recoveryCopies::cl_fPutBack(const _cl_editor *editor, const Replaced &replaced)
{
    // Only the name that still holds this tab's copy is given back, checked
    // on the very file the step removes or replaces: one that another window
    // or run wrote since keeps that work.
    const QString key = cl_fEntryKey(replaced.copy);
    const QByteArray own = cl_vOwn.value(editor).value(key);
    if (own.isEmpty()) {
        if (takenName(replaced.copy))
            qCDebug(cl_vAppLog).noquote()
                << "Kurtarma dosyası başka bir çalışmayı tutuyor, kaldı:" << replaced.copy;
        return;
    }
    QString error;
    if (!replaced.existed) {
        if (_cl_projectFileState::cl_fRemoveIfHolds(replaced.copy, own, &error))
            cl_vOwn[editor].remove(key);
        else
            qCDebug(cl_vAppLog).noquote() << "Kurtarma dosyası silinmedi:" << replaced.copy << error;
        return;
    }
    SafeSaveFile file(replaced.copy, SafeSaveFile::Placing::OverOwn);
    file.cl_fSetOwn([&own](int fd) { return _cl_projectFileState::cl_fHoldsDigest(fd, own); });
    bool put = file.cl_fOpen();
    if (put && file.cl_fDevice()->write(replaced.bytes) != replaced.bytes.size()) {
        file.cl_fCancel();
        put = false;
    }
    if (!(put && file.cl_fCommit())) {
        qCDebug(cl_vAppLog).noquote()
            << "Kurtarma dosyası geri konulamadı:" << replaced.copy << file.cl_fErrorString();
        return;
    }
    // What it held before is the tab's again: the copy its project came from.
    cl_vOwn[editor].insert(key, _cl_projectFileState::cl_fContentDigest(replaced.bytes));
}

QStringList _cl_recoveryCopies::cl_fLeftCopies() const
{
    // Every entry of a copy's name, whatever it is: one that is not a file
    // is offered as damaged, never passed over as if it were not there.
    const QFileInfoList found =
        QDir(cl_vFolder)
            .entryInfoList({QStringLiteral("*") + cl_cSuffix},
                           QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Time);
    QStringList copies;
    for (const QFileInfo &copy : found)
        copies << copy.absoluteFilePath();
    return copies;
}

bool _cl_recoveryCopies::cl_fInFolder(const QString &copy) const
{
    return folderKey(QFileInfo(copy).absolutePath()) == folderKey(cl_vFolder);
}

_cl_recoveryCopies::CopyInfo _cl_recoveryCopies::cl_fCopyInfo(const QString &copy) const
{
    CopyInfo info;
    info.copy = copy;
    info.inFolder = cl_fInFolder(copy);
    if (!info.inFolder && copy.endsWith(cl_cSuffix))
        info.project = copy.left(copy.size() - cl_cSuffix.size());
    const auto damaged = [&info](const QString &reason) {
        info.standing = CopyInfo::Standing::Damaged;
        info.reason = reason;
        return info;
    };
    // A copy is only ever a file the program wrote, whole, within a
    // project's bound: anything else is read no further.
    QByteArray bytes;
    QString why;
    if (!BoundedFile::cl_fRead(copy, BoundedFile::Kind::Project, &bytes, &why))
        return damaged(why);
    if (bytes.isEmpty())
        return damaged(tr("boş"));
    info.written = QFileInfo(copy).lastModified();
    info.writtenAt = info.written.toString(kTimeForm);
    // Every copy the program wrote ends with the safe save's trailer.
    if (!_cl_projectFileState::cl_fEndsWithTrailer(bytes))
        return damaged(tr("yarım kalmış ya da değişmiş (sağlaması tutmuyor)"));
    QByteArray data = bytes.left(bytes.size() - kTrailerSize);
    _cl_projectFileState base;
    const bool hasRecord = _cl_projectFileState::cl_fTakeCopyRecord(&data, &base);
    QDataStream in(data);
    qint32 format = 0;
    in >> format;
    _clLastProjectsitem header;
    if (in.status() != QDataStream::Ok || format < _cl_projectFileCheck::cl_cOldestFormat ||
        !header.cl_fOku(in))
        return damaged(tr("bir proje dosyası değil"));
    if (format > _cl_recoveryCopies::cl_cNewestFormat)
        return damaged(tr("daha yeni bir Lumera sürümüyle yazılmış"));
    if (!header.cl_vRevizyonTarihi.isEmpty()) {
        info.writtenAt = header.cl_vRevizyonTarihi;
        // The form has the year's last two digits: this century's.
        const QDateTime stated = QDateTime::fromString(info.writtenAt, kTimeForm);
        if (stated.isValid())
            info.written = stated.date().year() < 2000 ? stated.addYears(100) : stated;
    }
    if (info.inFolder) {
        QString project = header.cl_vDosyaYolu;
        // Copies of an earlier version name the file their tab was read from:
        // a copy beside its project names that project; one in this folder
        // names no project at all.
        if (project.endsWith(cl_cSuffix))
            project = cl_fInFolder(project) ? QString() : project.left(project.size() - cl_cSuffix.size());
        info.project = project;
    }
    if (info.project.isEmpty())
        return info; // which file it belongs to is not known: its base neither
    QString unreadable;
    const _cl_projectFileState now = _cl_projectFileState::cl_fOfFile(info.project, nullptr, &unreadable);
    // A copy of an earlier version that is its project's file byte for byte
    // builds on that file.
    if (!hasRecord && now.cl_vKind == _cl_projectFileState::Kind::File &&
        now.cl_vDigest == _cl_projectFileState::cl_fContentDigest(bytes))
        base = now;
    if (now.cl_vKind == _cl_projectFileState::Kind::NoFile) {
        info.standing = CopyInfo::Standing::NoFile;
    } else if (now.cl_vKind == _cl_projectFileState::Kind::Unknown) {
        info.standing = CopyInfo::Standing::BaseUnknown;
        info.reason = unreadable;
    } else if (base.cl_fSameSave(now)) {
        info.standing = CopyInfo::Standing::Builds;
    } else {
        const bool known = base.cl_vKind == _cl_projectFileState::Kind::NoFile ||
                           base.cl_vKind == _cl_projectFileState::Kind::File;
        info.standing = known ? CopyInfo::Standing::FileNewer : CopyInfo::Standing::BaseUnknown;
        if (base.cl_vKind == _cl_projectFileState::Kind::File)
            info.baseSavedAt = base.cl_vSavedAt;
        info.fileSavedAt = now.cl_vSavedAt.isEmpty()
                               ? QFileInfo(info.project).lastModified().toString(kTimeForm)
                               : now.cl_vSavedAt;
    }
    return info;
}

QList<_cl_recoveryCopies::CopyInfo> _cl_recoveryCopies::cl_fCopiesOf(const QString &project) const
{
    QList<CopyInfo> copies;
    const QString beside = project + cl_cSuffix;
    if (takenName(beside))
        copies << cl_fCopyInfo(beside);
    const QString key = fileKey(project);
    for (const QString &left : cl_fLeftCopies()) {
        const CopyInfo info = cl_fCopyInfo(left);
        if (!info.project.isEmpty() && fileKey(info.project) == key)
            copies << info;
    }
    return copies;
}

int _cl_recoveryCopies::cl_fKeepEndedSaves(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return 0;
    return _cl_checkedDataFile::cl_fSettleEndedSaves(
        folder, QString(), [this](const QString &temporary, const QByteArray &bytes) {
            return cl_fKeepEnded(temporary, bytes);
        });
}

bool _cl_recoveryCopies::cl_fKeepEnded(const QString &temporary, const QByteArray &bytes)
{
    const QString folder = QFileInfo(temporary).absolutePath();
    const bool inFolder = cl_fInFolder(temporary);
    // The project it is of, by its file name as the header names it.
    QDataStream in(bytes);
    qint32 format = 0;
    in >> format;
    _clLastProjectsitem header;
    QString name;
    if (header.cl_fOku(in)) {
        name = header.cl_vDosyaYolu;
        name = name.mid(qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    }
    const QString project = name.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
    const QByteArray digest = _cl_projectFileState::cl_fContentDigest(bytes);
    const QByteArray path = QFile::encodeName(temporary);
    // A copy that holds it already, beside its project or in the folder:
    // nothing is lost with it.
    QStringList copies = cl_fLeftCopies();
    if (!project.isEmpty() && !inFolder)
        copies.prepend(project + cl_cSuffix);
    for (const QString &copy : qAsConst(copies)) {
        if (digestOnDisk(copy) == digest) {
            qCDebug(cl_vAppLog).noquote() << "Yarım kalmış yazının içeriği bir kopyada var:" << copy;
            return ::unlink(path.constData()) == 0;
        }
    }
    // Beside its project, where opening the project offers it, when that
    // name is free as the copy takes it.
    bool taken = false;
    QString reason;
    if (!inFolder && !project.isEmpty() && QFileInfo(project).isFile()) {
        const QString beside = project + cl_cSuffix;
        clearEndedWrites(beside);
        if (!takenName(beside) && FreeName::cl_fRename(temporary, beside, &reason, &taken)) {
            qCDebug(cl_vAppLog).noquote() << "Yarım kalmış yazı kurtarma dosyası oldu:" << beside;
            return true;
        }
    }
    // Else in the folder, under a free name after its project, offered at
    // the next start.
    QDir().mkpath(cl_vFolder);
    QStringList passed;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString target = freeFolderName(cl_vFolder, QFileInfo(name).baseName(), passed);
        const bool kept =
            inFolder ? FreeName::cl_fRename(temporary, target, &reason, &taken)
                     : SafeSaveFile::cl_fWriteWhole(target, bytes, &reason, QFileDevice::Permissions(),
                                                    SafeSaveFile::Placing::OnlyWhereFree, &taken);
        if (kept) {
            qCDebug(cl_vAppLog).noquote() << "Yarım kalmış yazı kurtarma dosyası oldu:" << target;
            return inFolder || ::unlink(path.constData()) == 0;
        }
        if (!taken)
            break;
        passed << fileKey(target);
    }
    qCDebug(cl_vAppLog).noquote() << "Yarım kalmış yazı olduğu yerde kaldı:" << temporary << reason;
    return false;
}

bool _cl_recoveryCopies::cl_fHold(const _cl_editor *editor, const QString &copy, const QByteArray &holds)
{
    if (!holds.isEmpty())
        cl_vOwn[editor].insert(cl_fEntryKey(copy), holds);
    const QString key = fileKey(copy);
    auto &held = cl_vHeld[editor];
    if (held.contains(key))
        return true;
    std::shared_ptr<QLockFile> lock = lockOf(copy);
    if (!lock->tryLock(0)) {
        qCDebug(cl_vAppLog).noquote() << "Kurtarma dosyasının kilidi alınamadı:" << copy << lock->error();
        return false;
    }
    held.insert(key, lock);
    return true;
}

void _cl_recoveryCopies::cl_fLetGo(const _cl_editor *editor, const QString &copy)
{
    const auto held = cl_vHeld.find(editor);
    if (held == cl_vHeld.end())
        return;
    if (copy.isEmpty())
        cl_vHeld.erase(held); // the locks go with their objects
    else
        held->remove(fileKey(copy));
}

bool _cl_recoveryCopies::cl_fHeld(const QString &copy) const
{
    const std::unique_ptr<QLockFile> probe = lockOf(copy);
    if (probe->tryLock(0)) {
        probe->unlock();
        return false;
    }
    // A folder that takes no lock file holds none either.
    return probe->error() == QLockFile::LockFailedError;
}

bool _cl_recoveryCopies::cl_fRemove(const QString &copy, QString *error) const
{
    // Taken while the copy goes, so no tab of another window opens it meanwhile.
    const std::unique_ptr<QLockFile> lock = lockOf(copy);
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError) {
        *error = tr("bir sekme onu açık tutuyor");
        return false;
    }
    const QByteArray name = QFile::encodeName(copy);
    struct stat entry;
    if (::lstat(name.constData(), &entry) != 0) {
        if (errno == ENOENT)
            return true;
        *error = SystemReason::cl_fText(errno);
        return false;
    }
    // The name goes, never what a link names; a folder only when it holds nothing.
    const int done = S_ISDIR(entry.st_mode) ? ::rmdir(name.constData()) : ::unlink(name.constData());
    const int failure = errno;
    if (done != 0) {
        *error = failure == ENOTEMPTY || failure == EEXIST ? tr("boş olmayan bir klasör")
                                                           : SystemReason::cl_fText(failure);
        return false;
    }
    return true;
}

bool _cl_recoveryCopies::cl_fSetAside(const QString &copy, QString *keptAs, QString *error) const
{
    const std::unique_ptr<QLockFile> lock = lockOf(copy);
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError) {
        *error = tr("bir sekme onu açık tutuyor");
        return false;
    }
    for (int n = 1; n < 1000; ++n) {
        const QString target =
            copy + QStringLiteral(".bozuk") + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
        if (takenName(target))
            continue;
        // The entry itself is renamed, whatever it is (a link, a pipe, a
        // folder), and only onto a name nothing took meanwhile.
        bool taken = false;
        if (!FreeName::cl_fRename(copy, target, error, &taken)) {
            if (taken)
                continue;
            return false;
        }
        *keptAs = target;
        return true;
    }
    *error = tr("boş bir ad bulunamadı");
    return false;
}

bool _cl_recoveryCopies::cl_fKeepFileState(const QString &project, const QByteArray &bytes,
                                           const QStringList &open, QString *keptAt, QString *error)
{
    // The file's stream, then the record naming the state it is itself, in
    // a safe save's trailer of its own.
    const QByteArray data = _cl_projectFileState::cl_fKeptCopy(bytes);

    QStringList openKeys;
    for (const QString &file : open)
        if (!file.isEmpty())
            openKeys << fileKey(file);
    // Beside the project when that name is free at the moment the copy takes
    // it (no tab holds it), else under a free name in the folder: a kept
    // state never lands on another copy, and a name another writer takes
    // first is passed over.
    const QString beside = project + cl_cSuffix;
    clearEndedWrites(beside);
    QString reason;
    bool taken = false;
    if (!takenName(beside) && !containsFile(openKeys, beside)) {
        if (SafeSaveFile::cl_fWriteWhole(beside, data, &reason, QFileDevice::Permissions(),
                                         SafeSaveFile::Placing::OnlyWhereFree, &taken)) {
            *keptAt = beside;
            return true;
        }
        // Any failure beside it (a folder that takes no file) sends the copy
        // to the folder; a failure there is the one told.
    }
    QDir().mkpath(cl_vFolder);
    QStringList passed = openKeys;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString target = freeFolderName(cl_vFolder, QFileInfo(project).baseName(), passed);
        if (SafeSaveFile::cl_fWriteWhole(target, data, &reason, QFileDevice::Permissions(),
                                         SafeSaveFile::Placing::OnlyWhereFree, &taken)) {
            *keptAt = target;
            return true;
        }
        if (!taken)
            break;
        passed << fileKey(target);
    }
    *error = reason;
    return false;
}

} // namespace lumera
