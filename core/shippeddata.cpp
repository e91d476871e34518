#include "core/shippeddata.h"

#include "core/bannerkind.h"
#include "core/boundedfile.h"
#include "platform/freename.h"
#include "platform/safesavefile.h"
#include "platform/systemreason.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QVector>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace lumera {

namespace {

// A file's path below the data folder and the checksum of what the program
// put there.
using Record = QMap<QString, QByteArray>;

// Shipped files are of many kinds (the library, pictures, style sheets,
// catalogues, the web pages' scripts); they are read within the largest of
// their kinds' bounds.
bool readWhole(const QString &path, QByteArray *bytes, QString *error,
               BoundedFile::Refusal *refusal = nullptr)
{
    return BoundedFile::cl_fRead(path, BoundedFile::Kind::PageAsset, bytes, error, refusal);
}

QByteArray checksum(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// "<checksum>  <path>" lines; a line of another form is passed over (the
// file then counts as unknown, which only keeps it aside once more).
Record readRecord(const QString &path)
{
    Record record;
    QByteArray text;
    QString ignored;
    if (!BoundedFile::cl_fRead(path, BoundedFile::Kind::Text, &text, &ignored))
        return record;
    for (const QByteArray &line : text.split('\n')) {
        const int gap = line.indexOf("  ");
        if (gap != 64 || line.size() <= gap + 2)
            continue;
        record.insert(QString::fromUtf8(line.mid(gap + 2)), line.left(gap));
    }
    return record;
}

QByteArray recordText(const Record &record)
{
    QByteArray text;
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        text += it.value() + "  " + it.key().toUtf8() + '\n';
    return text;
}

// Makes a folder and the folders above it; false with the system's reason.
bool makeFolder(const QString &path, QString *error)
{
    errno = 0;
    if (QDir().mkpath(path))
        return true;
    *error = errno != 0 ? SystemReason::cl_fText(errno) : ShippedData::tr("klasör oluşturulamadı");
    return false;
}

QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(path), reason);
}

// The data folder's shipped files the last laying could not make the
// program's own, by their clean path, with the program's own copy of each.
struct NotLaid
{
    QMutex cl_vMutex;
    QHash<QString, QString> cl_vOwnCopies;
};

NotLaid &notLaid()
{
    static NotLaid files;
    return files;
}

void rememberNotLaid(const QString &target, const QString &own)
{
    NotLaid &files = notLaid();
    const QMutexLocker lock(&files.cl_vMutex);
    files.cl_vOwnCopies.insert(QDir::cleanPath(target), own);
}

void forgetNotLaid(const QString &target)
{
    NotLaid &files = notLaid();
    const QMutexLocker lock(&files.cl_vMutex);
    if (!files.cl_vOwnCopies.isEmpty())
        files.cl_vOwnCopies.remove(QDir::cleanPath(target));
}

// Installs the files of the trees, keeping aside what the record does not know.
class Installer
{
public:
    explicit Installer(const QString &dataFolder) : cl_vData(dataFolder) {}

    ShippedData::Outcome cl_fRun(const QList<ShippedData::Tree> &trees, const ShippedData::Progress &progress)
    {
        const QString recordPath = ShippedData::cl_fRecordPath(cl_vData);
        const Record before = readRecord(recordPath);
        cl_vRecord = before;
        // The files are listed first, so that the progress knows its end.
        QList<Listed> files;
        for (int tree = 0; tree < trees.size(); ++tree)
            cl_fList(trees.at(tree), tree, &files);
        cl_vLaid = QVector<Laid>(trees.size());
        for (int i = 0; i < files.size(); ++i) {
            cl_vTree = files.at(i).tree;
            cl_fFile(files.at(i).file, files.at(i).name);
            if (progress)
                progress(i + 1, files.size());
        }
        for (int tree = 0; tree < trees.size(); ++tree)
            if (trees.at(tree).cl_vWholeOnly && cl_vLaid.at(tree).cl_vFailed)
                cl_fTakeAway(trees.at(tree), cl_vLaid.at(tree));
        QString error;
        if (cl_vRecord != before && !SafeSaveFile::cl_fWriteWhole(recordPath, recordText(cl_vRecord), &error))
            cl_vOutcome.cl_vFailures << failure(recordPath, error);
        return cl_vOutcome;
    }

private:
    // A shipped file, its path below the data folder and its tree.
    struct Listed
    {
        QString file;
        QString name;
        int tree;
    };

    // What this run added to a tree: files new to the data folder (by their
    // path below it) and the folders it made for them (full paths, each
    // after the folder it lies in), and whether a file of it failed.
    struct Laid
    {
        QStringList cl_vFiles;
        QStringList cl_vFolders;
        bool cl_vFailed = false;
    };

    // The tree's files to lay: each shipped file with its path below the data folder.
    static void cl_fList(const ShippedData::Tree &tree, int index, QList<Listed> *files)
    {
        const QDir source(tree.cl_vFrom);
        if (tree.cl_vFrom.isEmpty() || !source.exists())
            return;
        QDirIterator it(tree.cl_vFrom, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString relative = source.relativeFilePath(file);
            if (tree.cl_vSkip && tree.cl_vSkip(relative))
                continue;
            files->append(
                {file, tree.cl_vFolder.isEmpty() ? relative : tree.cl_vFolder + QLatin1Char('/') + relative,
                 index});
        }
    }

    // Makes the folder a new file goes into, noting the folders it made.
    bool cl_fMakeFolderFor(const QString &folder, QString *error)
    {
        QStringList missing;
        for (QString at = QDir::cleanPath(folder); !QFileInfo::exists(at);
             at = QFileInfo(at).absolutePath()) {
            missing.prepend(at);
            if (at == QFileInfo(at).absolutePath())
                break;
        }
        const bool made = makeFolder(folder, error);
        for (const QString &at : qAsConst(missing))
            if (QFileInfo(at).isDir())
                cl_vLaid[cl_vTree].cl_vFolders << at;
        return made;
    }

    // A tree that serves only whole and could not be laid whole: what this
    // run added to it goes again, and the folders it made as far as they
    // are empty then (the innermost first). Those files leave the record,
    // and the program's own copies are read in their place until they are
    // laid.
    void cl_fTakeAway(const ShippedData::Tree &tree, const Laid &laid)
    {
        const QDir source(tree.cl_vFrom);
        const int prefix = tree.cl_vFolder.isEmpty() ? 0 : tree.cl_vFolder.size() + 1;
        for (const QString &name : laid.cl_vFiles) {
            const QString target = cl_vData + name;
            if (!QFile::remove(target))
                continue;
            cl_vRecord.remove(name);
            --cl_vOutcome.cl_vCopied;
            cl_vOutcome.cl_vTakenAway << name;
            rememberNotLaid(target, source.filePath(name.mid(prefix)));
        }
        for (int i = laid.cl_vFolders.size() - 1; i >= 0; --i)
            if (QDir().rmdir(laid.cl_vFolders.at(i)))
                cl_vOutcome.cl_vTakenAway << QDir(cl_vData).relativeFilePath(laid.cl_vFolders.at(i));
    }

    void cl_fFile(const QString &file, const QString &name)
    {
        const QString target = cl_vData + name;
        const QFileInfo there(target);
        QByteArray shipped;
        QString error;
        if (!readWhole(file, &shipped, &error)) {
            cl_vOutcome.cl_vFailures << failure(file, error);
            cl_vLaid[cl_vTree].cl_vFailed = true;
            return;
        }
        if (!cl_fLay(file, name, target, there, shipped, &error)) {
            cl_vOutcome.cl_vFailures << failure(target, error);
            cl_vLaid[cl_vTree].cl_vFailed = true;
            // Until it can be laid, the program's own copy is read.
            rememberNotLaid(target, file);
            return;
        }
        forgetNotLaid(target);
    }

    // Makes the file at `target` hold `shipped`; false, with the reason in
    // `error`, when it stays as it was. A link that leads to a file to read
    // is the user's choice of that file and stays.
    bool cl_fLay(const QString &file, const QString &name, const QString &target, const QFileInfo &there,
                 const QByteArray &shipped, QString *error)
    {
        bool kept = false;
        if (there.exists() || there.isSymLink()) {
            QByteArray current;
            QString reason;
            BoundedFile::Refusal refusal = BoundedFile::Refusal::None;
            if (!readWhole(target, &current, &reason, &refusal)) {
                if (refusal == BoundedFile::Refusal::Unreadable) {
                    *error = reason;
                    return false;
                }
                // No file to read: a link to a device or to nothing, a pipe,
                // a folder, a file far beyond anything the program ships.
                // Nothing of it can be copied aside; it is moved aside whole
                // (a link as the link), the shipped file laid in its place,
                // and the user told once why.
                if (!cl_vOutcome.cl_fMoveAside(cl_vData, name, error))
                    return false;
                if (!SafeSaveFile::cl_fWriteWhole(target, shipped, error, QFile::permissions(file))) {
                    cl_vOutcome.cl_fMoveBack(cl_vData, name);
                    return false;
                }
                cl_vRecord.insert(name, checksum(shipped));
                ++cl_vOutcome.cl_vCopied;
                cl_vOutcome.cl_vRefused.insert(name, reason);
                return true;
            }
            if (there.isSymLink())
                return true;
            if (current == shipped) {
                // Every start reads the files; only a file new to the
                // record costs a checksum.
                if (!cl_vRecord.contains(name))
                    cl_vRecord.insert(name, checksum(shipped));
                return true;
            }
            // What an earlier start put there is replaced; anything else is
            // the user's and goes aside first.
            if (cl_vRecord.value(name) != checksum(current)) {
                if (!cl_vOutcome.cl_fKeepAside(cl_vData, name, current, there.permissions(), error))
                    return false;
                kept = true;
            }
            // A replaced file keeps the mode the user gave it.
            if (!SafeSaveFile::cl_fWriteWhole(target, shipped, error)) {
                if (kept)
                    cl_vOutcome.cl_fTakeBack(name);
                return false;
            }
        } else {
            if (!cl_fMakeFolderFor(there.absolutePath(), error) ||
                !SafeSaveFile::cl_fWriteWhole(target, shipped, error, QFile::permissions(file)))
                return false;
            cl_vLaid[cl_vTree].cl_vFiles << name;
        }
        cl_vRecord.insert(name, checksum(shipped));
        ++cl_vOutcome.cl_vCopied;
        if (kept)
            cl_vOutcome.cl_vKept << name;
        return true;
    }

    QString cl_vData;
    Record cl_vRecord;
    ShippedData::Outcome cl_vOutcome;
    QVector<Laid> cl_vLaid; // by tree
    int cl_vTree = 0;       // the tree of the file being laid
};

} // namespace

void ShippedData::Outcome::cl_fAdd(const Outcome &other)
{
    cl_vCopied += other.cl_vCopied;
    cl_vKept += other.cl_vKept;
    if (!other.cl_vKeptFolder.isEmpty())
        cl_vKeptFolder = other.cl_vKeptFolder;
    if (cl_vChosenFolder.isEmpty())
        cl_vChosenFolder = other.cl_vChosenFolder;
    cl_vFailures += other.cl_vFailures;
    cl_vTakenAway += other.cl_vTakenAway;
    cl_vDamaged += other.cl_vDamaged;
    for (auto it = other.cl_vRefused.cbegin(); it != other.cl_vRefused.cend(); ++it)
        cl_vRefused.insert(it.key(), it.value());
}

QString ShippedData::Outcome::cl_fChosenFolder(const QString &dataFolder)
{
    if (cl_vChosenFolder.isEmpty()) {
        // One folder per start that keeps anything, named by its time.
        const QString root = cl_fKeptRoot(dataFolder);
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
        // Made here, and only where no folder has its name yet: a start of
        // another window in the same second keeps its own files apart.
        QString folder = root + stamp;
        bool taken = true;
        for (int n = 2; n < 1000 && !FreeName::cl_fMakeFolder(folder, nullptr, &taken) && taken; ++n)
            folder = root + stamp + QLatin1Char('_') + QString::number(n);
        cl_vChosenFolder = folder + QLatin1Char('/');
    }
    return cl_vChosenFolder;
}

bool ShippedData::Outcome::cl_fKeepAside(const QString &dataFolder, const QString &name,
                                         const QByteArray &bytes, QFileDevice::Permissions permissions,
                                         QString *error)
{
    const QString copy = cl_fChosenFolder(dataFolder) + name;
    if (!makeFolder(QFileInfo(copy).absolutePath(), error) ||
        !SafeSaveFile::cl_fWriteWhole(copy, bytes, error, permissions)) {
        cl_fTakeBack(name);
        return false;
    }
    cl_vKeptFolder = cl_vChosenFolder;
    return true;
}

bool ShippedData::Outcome::cl_fMoveAside(const QString &dataFolder, const QString &name, QString *error)
{
    const QString kept = cl_fChosenFolder(dataFolder) + name;
    if (!makeFolder(QFileInfo(kept).absolutePath(), error))
        return false;
    const QByteArray from = QFile::encodeName(dataFolder + name);
    if (::rename(from.constData(), QFile::encodeName(kept).constData()) != 0) {
        *error = SystemReason::cl_fText(errno);
        cl_fTakeBack(name);
        return false;
    }
    cl_vKeptFolder = cl_vChosenFolder;
    return true;
}

void ShippedData::Outcome::cl_fMoveBack(const QString &dataFolder, const QString &name)
{
    if (cl_vChosenFolder.isEmpty())
        return;
    const QByteArray kept = QFile::encodeName(cl_vChosenFolder + name);
    ::rename(kept.constData(), QFile::encodeName(dataFolder + name).constData());
    cl_fTakeBack(name);
}

void ShippedData::Outcome::cl_fTakeBack(const QString &name)
{
    if (cl_vChosenFolder.isEmpty())
        return;
    QFile::remove(cl_vChosenFolder + name);
    // The folders up to this start's folder of kept files go while they are
    // empty (rmdir leaves a folder that holds anything), and the root of
    // kept files too when nothing was ever kept there.
    const QString chosen = QDir::cleanPath(cl_vChosenFolder);
    QString folder = QDir::cleanPath(QFileInfo(cl_vChosenFolder + name).absolutePath());
    while ((folder == chosen || folder.startsWith(chosen + QLatin1Char('/'))) && QDir().rmdir(folder))
        folder = QFileInfo(folder).absolutePath();
    QDir().rmdir(QFileInfo(chosen).absolutePath());
    if (!QFileInfo::exists(chosen))
        cl_vKeptFolder.clear();
}

QString ShippedData::Outcome::cl_fMessage() const
{
    QStringList parts;
    if (cl_vFailures.size() == 1)
        parts << ShippedData::tr("Programın bir dosyası veri klasörüne kurulamadı: %1")
                     .arg(cl_vFailures.first());
    else if (cl_vFailures.size() > 1)
        parts << ShippedData::tr("Programın %1 dosyası veri klasörüne kurulamadı, ilki: %2")
                     .arg(cl_vFailures.size())
                     .arg(cl_vFailures.first());
    const QString kept = QDir::toNativeSeparators(QDir::cleanPath(cl_vKeptFolder));
    if (!cl_vKept.isEmpty())
        parts << ShippedData::tr(
                     "Veri klasöründe %n program dosyası bu sürümünkiyle değiştirildi, eskileri: %1", nullptr,
                     int(cl_vKept.size()))
                     .arg(kept);
    for (const QString &name : cl_vDamaged)
        parts << ShippedData::tr("%1 bozuktu: programınki kuruldu, okunabilen seçimleriniz korundu, "
                                 "bozuk dosya: %2")
                     .arg(QDir::toNativeSeparators(name), kept);
    for (auto it = cl_vRefused.cbegin(); it != cl_vRefused.cend(); ++it)
        parts << ShippedData::tr("%1 okunamadı (%2): programınki kuruldu, okunamayan dosya: %3")
                     .arg(QDir::toNativeSeparators(it.key()), it.value(), kept);
    return parts.join(QLatin1Char(' '));
}

int ShippedData::Outcome::cl_fBannerKind() const
{
    return cl_vFailures.isEmpty() ? cl_cBannerWarning : cl_cBannerError;
}

ShippedData::Outcome ShippedData::cl_fInstall(const QString &dataFolder, const QList<Tree> &trees,
                                              const Progress &progress)
{
    return Installer(dataFolder).cl_fRun(trees, progress);
}

int ShippedData::cl_fInstallMissing(const QString &from, const QString &to)
{
    const QDir source(from);
    if (!source.exists())
        return 0;
    int copied = 0;
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(file));
        if (QFileInfo::exists(target))
            continue;
        // Through the save helper: a start killed in the middle of a copy
        // leaves no temporary file among the user's data for good.
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !SafeSaveFile::cl_fCopy(file, target)) {
            qWarning() << "Could not install shipped file" << target;
            return -1;
        }
        ++copied;
    }
    return copied;
}

QString ShippedData::cl_fReadPath(const QString &path)
{
    NotLaid &files = notLaid();
    const QMutexLocker lock(&files.cl_vMutex);
    if (files.cl_vOwnCopies.isEmpty())
        return path;
    return files.cl_vOwnCopies.value(QDir::cleanPath(path), path);
}

QStringList ShippedData::cl_fShippedFolders()
{
    return {QStringLiteral("PLCData"), QStringLiteral("styles"), QStringLiteral("scada_data"),
            QStringLiteral("electricaldrawings")};
}

QString ShippedData::cl_fShippedCopy(const QString &dataFolder, const QString &path)
{
    const QString program = QDir::cleanPath(cl_fProgramFolder()) + QLatin1Char('/');
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString relative;
    if (file.startsWith(program)) {
        relative = file.mid(program.size());
    } else {
        const QString data = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath()) + QLatin1Char('/');
        if (dataFolder.isEmpty() || !file.startsWith(data))
            return QString();
        relative = file.mid(data.size());
    }
    // Only what the program ships: a file of its folder that lies in none of
    // the shipped folders (a project kept there, anything laid beside the
    // program) is no copy of anything.
    const QString folder = relative.section(QLatin1Char('/'), 0, 0);
    if (!relative.contains(QLatin1Char('/')) || !cl_fShippedFolders().contains(folder))
        return QString();
    return program + relative;
}

bool ShippedData::cl_fMayBeProgramsOwn(const QString &dataFolder, const QString &path)
{
    const QString own = cl_fShippedCopy(dataFolder, path);
    if (own.isEmpty())
        return false;
    const QFileInfo shipped(own);
    return shipped.isFile() && shipped.size() == QFileInfo(path).size();
}

bool ShippedData::cl_fIsProgramsOwn(const QString &dataFolder, const QString &path, const QByteArray &bytes)
{
    const QString own = cl_fShippedCopy(dataFolder, path);
    if (own.isEmpty() || QFileInfo(own).size() != bytes.size())
        return false;
    QByteArray shipped;
    return BoundedFile::cl_fRead(own, BoundedFile::Kind::Picture, &shipped) && shipped == bytes;
}

QString ShippedData::cl_fShippedFolder()
{
    return cl_fProgramFolder() + QStringLiteral("/PLCData");
}

namespace {
QString &namedProgramFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString ShippedData::cl_fProgramFolder()
{
    const QString &named = namedProgramFolder();
    return named.isEmpty() ? QCoreApplication::applicationDirPath() : named;
}

void ShippedData::cl_fSetProgramFolder(const QString &folder)
{
    namedProgramFolder() = folder;
}

QString ShippedData::cl_fRecordPath(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("shipped.sha256");
}

QString ShippedData::cl_fKeptRoot(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("replaced/");
}

} // namespace lumera
