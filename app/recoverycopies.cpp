#include "app/recoverycopies.h"

#include "core/lastprojectsitem.h"
#include "core/logcategories.h"
#include "ladder/editor/editor.h"
#include "platform/safesavefile.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumera {

namespace {

// A file as one file however its path is written: its canonical path while
// it exists, else the cleaned absolute path.
QString fileKey(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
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

} // namespace

_cl_recoveryCopies::_cl_recoveryCopies(const QString &folder) : cl_vFolder(folder) {}

bool _cl_recoveryCopies::cl_fWroteFor(const _cl_editor *editor, const QString &copy) const
{
    const auto written = cl_vWritten.constFind(editor);
    return written != cl_vWritten.constEnd() && fileKey(written->copy) == fileKey(copy);
}

QString _cl_recoveryCopies::cl_fOwnTarget(const _cl_editor *editor, const QStringList &openFiles,
                                          const QStringList &taken) const
{
    // A recovered project's copy is the copy it came from, written anew.
    const QString recoveredFrom = editor->cl_vRecoveredFrom;
    if (!recoveredFrom.isEmpty())
        return containsFile(taken, recoveredFrom) ? QString() : recoveredFrom;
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
    // one of another run.
    if (takenName(beside) && !cl_fWroteFor(editor, beside))
        return QString();
    return beside;
}

QString _cl_recoveryCopies::cl_fFolderTarget(const _cl_editor *editor, const QStringList &taken)
{
    const QString known = cl_vFolderNames.value(editor);
    if (!known.isEmpty())
        return known;
    QString name = QFileInfo(editor->cl_oProjeKunyesi.cl_vDosyaYolu).baseName();
    if (name.isEmpty())
        name = editor->cl_oProjeKunyesi.cl_vProjeAdi;
    if (name.isEmpty())
        name = QStringLiteral("Proje");
    // Copies of earlier runs are offered at the next start: each keeps its own.
    for (int n = 1;; ++n) {
        const QString candidate = cl_vFolder + name + (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) +
                                  QStringLiteral(".zpr") + cl_cSuffix;
        if (!takenName(candidate) && !containsFile(taken, candidate)) {
            cl_vFolderNames.insert(editor, candidate);
            return candidate;
        }
    }
}

bool _cl_recoveryCopies::cl_fWriteCopy(_cl_editor *editor, const QString &target, bool goesOn)
{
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
        cl_fPutBack(written.value());
        cl_vWritten.erase(written);
        written = cl_vWritten.end();
    }
    if (written == cl_vWritten.end()) {
        Replaced replaced;
        replaced.copy = target;
        QFile before(target);
        replaced.existed = before.exists();
        if (replaced.existed) {
            if (!before.open(QIODevice::ReadOnly))
                return false; // what cannot be read back is not replaced
            replaced.bytes = before.readAll();
        }
        replaced.goesOn = goesOn;
        cl_vWritten.insert(editor, replaced);
        recorded = true;
    } else if (goesOn) {
        written->goesOn = true;
    }
    if (editor->cl_fKopyaKaydet(target))
        return true;
    if (recorded)
        cl_vWritten.remove(editor);
    return false;
}

void _cl_recoveryCopies::cl_fWrite(const QList<_cl_editor *> &editors, const QStringList &openFiles,
                                   bool goesOn)
{
    QStringList open;
    for (const QString &file : openFiles)
        if (!file.isEmpty())
            open << fileKey(file);
    QStringList taken;
    for (_cl_editor *editor : editors) {
        QString target = cl_fOwnTarget(editor, open, taken);
        bool written = !target.isEmpty() && cl_fWriteCopy(editor, target, goesOn);
        if (!written) {
            const QString besideError = editor->cl_vSaveError;
            QDir().mkpath(cl_vFolder);
            target = cl_fFolderTarget(editor, taken);
            written = cl_fWriteCopy(editor, target, goesOn);
            if (!written)
                qCDebug(cl_vAppLog).noquote()
                    << "Kurtarma dosyası yazılamadı:" << target << editor->cl_vSaveError << besideError;
        }
        if (written)
            taken << fileKey(target);
    }
}

void _cl_recoveryCopies::cl_fSaved(const _cl_editor *editor, const QString &recoveredFrom)
{
    const auto written = cl_vWritten.find(editor);
    if (written != cl_vWritten.end()) {
        const Replaced replaced = written.value();
        cl_vWritten.erase(written);
        // The copy it came from goes below, whatever this run wrote into it.
        if (recoveredFrom.isEmpty() || fileKey(replaced.copy) != fileKey(recoveredFrom))
            cl_fPutBack(replaced);
    }
    if (!recoveredFrom.isEmpty() && !QFile::remove(recoveredFrom) && QFileInfo::exists(recoveredFrom))
        qCDebug(cl_vAppLog).noquote() << "Kurtarma dosyası silinemedi:" << recoveredFrom;
}

void _cl_recoveryCopies::cl_fClosed(const _cl_editor *editor)
{
    cl_vFolderNames.remove(editor);
    const auto written = cl_vWritten.find(editor);
    if (written == cl_vWritten.end())
        return;
    const Replaced replaced = written.value();
    cl_vWritten.erase(written);
    if (replaced.goesOn)
        cl_fPutBack(replaced);
}

void _cl_recoveryCopies::cl_fPutBack(const Replaced &replaced)
{
    if (!replaced.existed) {
        QFile::remove(replaced.copy);
        return;
    }
    QString error;
    if (!SafeSaveFile::cl_fWriteWhole(replaced.copy, replaced.bytes, &error))
        qCDebug(cl_vAppLog).noquote() << "Kurtarma dosyası geri konulamadı:" << replaced.copy << error;
}

QStringList _cl_recoveryCopies::cl_fLeftCopies() const
{
    const QFileInfoList found =
        QDir(cl_vFolder)
            .entryInfoList({QStringLiteral("*") + cl_cSuffix}, QDir::Files, QDir::Time | QDir::Reversed);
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
    _clLastProjectsitem header;
    bool read = false;
    QFile file(copy);
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        qint32 format = 0;
        in >> format;
        read = in.status() == QDataStream::Ok && header.cl_fOku(in);
    }
    info.writtenAt = read && !header.cl_vRevizyonTarihi.isEmpty()
                         ? header.cl_vRevizyonTarihi
                         : QFileInfo(copy).lastModified().toString(QStringLiteral("hh:mm:ss dd/MM/yy"));
    if (!cl_fInFolder(copy)) {
        if (copy.endsWith(cl_cSuffix))
            info.project = copy.left(copy.size() - cl_cSuffix.size());
        return info;
    }
    QString project = read ? header.cl_vDosyaYolu : QString();
    // Copies of an earlier version name the file their tab was read from:
    // a copy beside its project names that project; one in this folder
    // names no project at all.
    if (project.endsWith(cl_cSuffix)) {
        project = cl_fInFolder(project) ? QString() : project.left(project.size() - cl_cSuffix.size());
    }
    info.project = project;
    return info;
}

} // namespace lumera
