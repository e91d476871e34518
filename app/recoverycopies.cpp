#include "app/recoverycopies.h"

#include "core/lastprojectsitem.h"
#include "core/logcategories.h"
#include "ladder/editor/editor.h"
#include "platform/safesavefile.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumera {

const QString _cl_recoveryCopies::cl_cSuffix = QStringLiteral(".recovery");

namespace {

// A file as one file however its path is written: its canonical path while
// it exists, else the cleaned absolute path.
QString fileKey(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool containsFile(const QStringList &keys, const QString &path)
{
    return keys.contains(fileKey(path));
}

} // namespace

_cl_recoveryCopies::_cl_recoveryCopies(const QString &folder) : cl_vFolder(folder) {}

QString _cl_recoveryCopies::cl_fBesideTarget(const _cl_editor *editor, const QStringList &openFiles,
                                             const QStringList &taken) const
{
    const QString path = editor->cl_oProjeKunyesi.cl_vDosyaYolu;
    // Beside a file that is not there the copy would be found by nothing:
    // no opening leads to it.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QString();
    // A recovered project's copy is the copy it came from, written anew.
    if (path.endsWith(cl_cSuffix))
        return path;
    const QString beside = path + cl_cSuffix;
    // Another tab's project, or another tab's copy in this pass, is never
    // written over.
    if (containsFile(openFiles, beside) || containsFile(taken, beside))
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
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink() &&
            !containsFile(taken, candidate)) {
            cl_vFolderNames.insert(editor, candidate);
            return candidate;
        }
    }
}

bool _cl_recoveryCopies::cl_fWriteCopy(_cl_editor *editor, const QString &target, bool goesOn)
{
    // What the copy replaces is kept while the program goes on, from the
    // first copy of this run on: that is what a save or a close puts back.
    bool recorded = false;
    if (goesOn) {
        auto written = cl_vWritten.find(editor);
        if (written != cl_vWritten.end() && fileKey(written->copy) != fileKey(target)) {
            // The copy moves (its place beside the project took no file
            // this time): the earlier one goes back to what it replaced.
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
            cl_vWritten.insert(editor, replaced);
            recorded = true;
        }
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
        QString target = cl_fBesideTarget(editor, open, taken);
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

void _cl_recoveryCopies::cl_fTakeBack(const _cl_editor *editor, bool saved)
{
    if (!saved)
        cl_vFolderNames.remove(editor);
    const auto written = cl_vWritten.find(editor);
    if (written == cl_vWritten.end())
        return;
    const Replaced replaced = written.value();
    cl_vWritten.erase(written);
    // A recovered project saved under its own name: the save wrote that
    // file, and it holds what the user meant to keep.
    if (saved && editor && fileKey(replaced.copy) == fileKey(editor->cl_oProjeKunyesi.cl_vDosyaYolu))
        return;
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

QString _cl_recoveryCopies::cl_fProjectOf(const QString &copy)
{
    QFile file(copy);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QDataStream in(&file);
    qint32 format = 0;
    in >> format;
    _clLastProjectsitem header;
    if (in.status() != QDataStream::Ok || !header.cl_fOku(in))
        return QString();
    return header.cl_vDosyaYolu;
}

} // namespace lumera
