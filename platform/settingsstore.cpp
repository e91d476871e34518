#include "platform/settingsstore.h"

#include "platform/freename.h"
#include "platform/heldtemporary.h"
#include "platform/regularfile.h"
#include "platform/safesavefile.h"
#include "platform/systemreason.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace lumera {

namespace {

QMutex stateLock;
QString lastError;
// Set while the store's last reading failed: Qt then holds none of its
// settings, and a write would replace the file by the few changed ones.
bool storeUnread = false;

void setLastError(const QString &reason)
{
    const QMutexLocker locker(&stateLock);
    lastError = reason;
}

void setUnread(bool unread)
{
    const QMutexLocker locker(&stateLock);
    storeUnread = unread;
}

bool isUnread()
{
    const QMutexLocker locker(&stateLock);
    return storeUnread;
}

// What the looks at the store's file before Qt opens it found.
struct Admission
{
    QMutex lock;
    // Where this run keeps its settings when a file that is no file to read
    // could not be moved out of the store's way; empty while it is the usual.
    QString runFolder;
    QList<SettingsStore::PutAside> untold;
    bool leaveInPlace = false;
};

Admission &admission()
{
    static Admission instance;
    return instance;
}

void removeRunFolder()
{
    const QMutexLocker locker(&admission().lock);
    if (!admission().runFolder.isEmpty())
        QDir(admission().runFolder).removeRecursively();
}

// Whether Qt may open the file at `path`: a regular file within the store's
// bound, or none (Qt starts a fresh store), or one the system refuses to
// read (Qt says so itself, with its status). Else `found` says why not.
bool takesIt(const QString &path, SettingsStore::PutAside *found)
{
    const RegularFile::Opened opened = RegularFile::cl_fOpen(path);
    switch (opened.cl_vFound) {
    case RegularFile::Found::Regular:
        RegularFile::cl_fClose(opened.cl_vHandle);
        if (opened.cl_vSize <= SettingsStore::cl_cBound)
            return true;
        found->cl_vSize = opened.cl_vSize;
        return false;
    case RegularFile::Found::Missing:
    case RegularFile::Found::Unreadable:
        return true;
    case RegularFile::Found::Folder:
    case RegularFile::Found::Other:
        break;
    }
    found->cl_vReason = RegularFile::cl_fReason(opened);
    return false;
}

// Moves the store's `path` itself (a link as the link, a folder with what it
// holds) into a folder of its own below "replaced/" beside it, named by the
// time; false, with the system's reason, when it stays where it is.
bool moveAside(const QString &path, QString *keptAt, QString *error)
{
    const QFileInfo info(path);
    const QString root = info.absolutePath() + QStringLiteral("/replaced/");
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    // The folder is this move's own: made only where nothing has its name
    // yet, so another window moving its store aside in the same second
    // keeps its own.
    QString folder = root + stamp;
    bool taken = false;
    for (int n = 2; !FreeName::cl_fMakeFolder(folder, error, &taken); ++n) {
        if (!taken || n >= 1000)
            return false;
        folder = root + stamp + QLatin1Char('_') + QString::number(n);
    }
    const QString target = folder + QLatin1Char('/') + info.fileName();
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0) {
        *error = SystemReason::cl_fText(errno);
        QDir().rmdir(folder);
        QDir().rmdir(root);
        return false;
    }
    *keptAt = target;
    return true;
}

// A folder of this run's own for its settings, only the user's, that goes
// at the run's end.
QString makeRunFolder()
{
    QByteArray name = QFile::encodeName(QDir::tempPath() + QStringLiteral("/lumera-settings-XXXXXX"));
    if (!::mkdtemp(name.data()))
        return QDir::tempPath() + QStringLiteral("/lumera-settings-unavailable");
    qAddPostRoutine(removeRunFolder);
    return QFile::decodeName(name);
}

void tellFailure(const QString &reason)
{
    setLastError(reason);
    emit SettingsStore::cl_fInstance()->cl_sWriteFailed(reason);
}

// What the store's writer did in the writes of this thread: how often it
// was asked, whether its last text went whole into Qt's save file, and which
// file that save file was (the store's file once Qt has put it in place).
struct WriterTrace
{
    quint64 calls = 0;
    bool whole = false;
    dev_t device = 0;
    ino_t inode = 0;
};

WriterTrace &writerTrace()
{
    thread_local WriterTrace trace;
    return trace;
}

// Whether the store's file is now the file the writer wrote.
bool storeIsWritten(const QString &path, const WriterTrace &trace)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && info.st_dev == trace.device &&
           info.st_ino == trace.inode;
}

// What Qt writes into the lock file it makes beside a settings file while
// it writes that file: its process, program, host, machine and boot.
QByteArray lockFileText()
{
    const QString program = QCoreApplication::instance()
                                ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                : QString();
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + program.toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

// Why Qt refused to write the store at `path`, found by taking its steps
// again in its order: the file opened for reading and writing, then new
// files beside it, its lock file (written as Qt writes it) and its save
// file. Empty when every step goes through now.
QString refusalReason(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return SystemReason::cl_fOf(file.errorString());
    }
    HeldTemporary probe;
    QString error;
    if (!probe.cl_fCreateBeside(info.absoluteFilePath(), S_IRUSR | S_IWUSR, &error))
        return error;
    const QByteArray text = lockFileText();
    for (qint64 written = 0; written < text.size();) {
        const ssize_t step =
            ::write(probe.cl_fHandle(), text.constData() + written, size_t(text.size() - written));
        if (step < 0 && errno != EINTR)
            return SystemReason::cl_fText(errno);
        if (step > 0)
            written += step;
    }
    return QString();
}

// Whether Qt's reading of the INI text gives `key` a value under that name.
// A line with an empty key ("=5", from a hand edit) or one Qt files under a
// group with an empty name ("[]", "[g/]", "a//b") is listed among the keys,
// but no name reaches it: Qt refuses to read or write an empty key, and
// every name asked for is first stripped of empty groups, so "/installId"
// reads and writes "installId", the key of another line, or of none. Only
// a key that is its own stripped name is the setting of its line; the
// others are passed over, as Qt passes over a line without "=", and the
// line that does hold the name keeps its value.
bool reachable(const QSettings &ini, const QString &key)
{
    const QString named = key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
    return !named.isEmpty() && named == key && ini.contains(key);
}

// Qt's own reading of the INI text of an open file. Qt takes a settings file
// by its name and holds that file's lock while it reads or writes it, so
// asking for the store's own name from inside the store's reading would wait
// for itself; the open file's other name reaches the same bytes. False when
// the file cannot be reached that way.
bool readWithQt(const QFile &file, QSettings::SettingsMap *map)
{
    const QString name = QStringLiteral("/proc/self/fd/%1").arg(file.handle());
    if (file.handle() < 0 || !QFileInfo::exists(name))
        return false;
    const QSettings ini(name, QSettings::IniFormat);
    for (const QString &key : ini.allKeys())
        if (reachable(ini, key))
            map->insert(key, ini.value(key));
    return true;
}

// Why a file holds fewer bytes than were written to it, in the system's
// words: one byte more meets the same full disk or file size limit.
QString reasonOfShortFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
        return SystemReason::cl_fOf(file.errorString());
    if (file.write("\n", 1) != 1)
        return SafeSaveFile::cl_fReasonOf(file);
    return SettingsStore::tr("dosyanın her baytı yazılamadı");
}

// Removes a folder the store made and what is in it; a link in its place
// is removed, never followed.
bool removeFolder(const QString &path)
{
    struct stat info;
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &info) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(info.st_mode))
        return ::unlink(name.constData()) == 0;
    return QDir(path).removeRecursively();
}

// The folder beside the store's file where its text is made, only the
// user's (the store can hold passwords). Qt holds the store's lock while
// the store's writer runs, so the writes come one at a time and one folder
// serves them all: what a killed write left in it goes with the next write.
QString textFolderOf(const QString &store)
{
    const QFileInfo info(store);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".text");
}

// Qt writes the store through a save file; where the file system cannot
// make a file without a name, that file is named after the store
// ("Suite.conf.XXXXXX") and a writer killed on the way leaves it for good.
// Inside the store's writer no other write of the store is on its way (Qt
// holds the store's lock), so every such file but the one of this write
// was left by a killed one.
void removeKilledSaveFiles(const QFileDevice &saveFile)
{
    const QFileInfo store(saveFile.fileName());
    const QString own = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(saveFile.handle())).symLinkTarget();
    const QRegularExpression form(QStringLiteral("\\A") + QRegularExpression::escape(store.fileName()) +
                                  QStringLiteral("\\.[A-Za-z0-9]{6}\\z"));
    HeldTemporary::cl_fRemoveEnded(store.absolutePath(), store.fileName() + QStringLiteral(".*"), form, own);
    // Qt clears a lock whose holder died under a second lock named after it
    // ("Suite.conf.lock.rmlock", and so on for that one's own); a writer
    // killed while clearing leaves it for good. While the store's lock is
    // held, as here, nobody is clearing it: what is there was left.
    const QRegularExpression clearing(QStringLiteral("\\A") + QRegularExpression::escape(store.fileName()) +
                                      QStringLiteral("\\.lock(\\.rmlock)+\\z"));
    const QDir folder(store.absolutePath());
    for (const QString &name : folder.entryList({store.fileName() + QStringLiteral(".lock.rmlock*")},
                                                QDir::Files | QDir::Hidden | QDir::System))
        if (clearing.match(name).hasMatch())
            ::unlink(QFile::encodeName(folder.filePath(name)).constData());
}

// The INI text Qt writes for `map`, made by Qt in a file of its own in the
// store's text folder. Qt puts that file in place after an unchecked flush
// of its last bytes, as any QSettings file, so the text counts only when
// Qt reads every key back from it and its last line is whole; else false
// with the reason.
bool iniText(const QString &store, const QSettings::SettingsMap &map, QByteArray *text, QString *error)
{
    text->clear();
    if (map.isEmpty())
        return true; // Qt's text of no settings is no text
    const QString folder = textFolderOf(store);
    if (!removeFolder(folder) || ::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0) {
        *error = SystemReason::cl_fText(errno);
        return false;
    }
    const auto gone = qScopeGuard([&folder] { removeFolder(folder); });
    const QString path = folder + QStringLiteral("/store.ini");
    {
        QSettings ini(path, QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            *error = reasonOfShortFile(path);
            return false;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = SystemReason::cl_fOf(file.errorString());
        return false;
    }
    *text = file.readAll();
    // Read back under the open file's other name: under its own, Qt would
    // answer from what it meant to write.
    QSettings::SettingsMap back;
    if (!readWithQt(file, &back) || !text->endsWith('\n')) {
        file.close();
        *error = reasonOfShortFile(path);
        return false;
    }
    // The text is whole; a setting Qt did not write under its name is no
    // matter of bytes.
    if (back.keys() != map.keys()) {
        *error = SettingsStore::tr("her ayar dosyanın metnine konamadı");
        return false;
    }
    return true;
}

bool readStore(QIODevice &device, QSettings::SettingsMap &map)
{
    // Lines Qt cannot read are passed over, as with its own format;
    // refusing the file would lose every setting in it. A file that grew
    // beyond the store's bound since it was looked at is not read.
    auto *file = qobject_cast<QFile *>(&device);
    const bool read = file && file->size() <= SettingsStore::cl_cBound && readWithQt(*file, &map);
    setUnread(!read);
    return read;
}

bool writeStore(QIODevice &device, const QSettings::SettingsMap &map)
{
    WriterTrace &trace = writerTrace();
    ++trace.calls;
    trace.whole = false;
    auto *saveFile = qobject_cast<QFileDevice *>(&device);
    if (saveFile)
        removeKilledSaveFiles(*saveFile);
    QByteArray text;
    QString reason;
    bool whole = false;
    if (isUnread())
        reason = SettingsStore::tr("ayar dosyası okunamadı");
    else if (!saveFile)
        reason = SettingsStore::tr("ayar dosyası yazılamadı");
    else
        whole = iniText(saveFile->fileName(), map, &text, &reason);
    if (whole) {
        auto *file = qobject_cast<QFileDevice *>(&device);
        qint64 written = device.write(text);
        // A write taken in part is tried once more for the rest: on a full
        // disk that attempt fails with the reason.
        if (written >= 0 && written < text.size()) {
            const qint64 rest = device.write(text.constData() + written, text.size() - written);
            if (rest > 0)
                written += rest;
        }
        whole = written == text.size();
        if (!whole)
            reason = file ? SafeSaveFile::cl_fReasonOf(*file) : SystemReason::cl_fOf(device.errorString());
        else if (file)
            whole = SafeSaveFile::cl_fFinish(*file, &reason);
    }
    struct stat written;
    auto *file = qobject_cast<QFileDevice *>(&device);
    trace.whole = whole && file && ::fstat(file->handle(), &written) == 0;
    if (trace.whole) {
        trace.device = written.st_dev;
        trace.inode = written.st_ino;
    }
    if (whole)
        setLastError(QString());
    else
        tellFailure(reason);
    return whole;
}

} // namespace

QSettings::Format SettingsStore::cl_fFormat()
{
    // The extension keeps the file Qt's native format uses on this system.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), &readStore, &writeStore, Qt::CaseSensitive);
    return format;
}

QString SettingsStore::cl_fPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/KYB/Suite.conf");
}

QString SettingsStore::cl_fAdmittedPath()
{
    Admission &all = admission();
    bool putAside = false;
    QString path;
    {
        const QMutexLocker locker(&all.lock);
        // Qt reads the store's file, and its lock file when it writes.
        const QString usual = cl_fPath();
        for (const QString &file : {usual, usual + QStringLiteral(".lock")}) {
            if (!all.runFolder.isEmpty())
                break;
            PutAside found;
            if (takesIt(file, &found))
                continue;
            if (all.leaveInPlace) {
                all.runFolder = makeRunFolder();
                break;
            }
            found.cl_vFile = file;
            if (!moveAside(file, &found.cl_vKeptAt, &found.cl_vMoveError))
                all.runFolder = makeRunFolder();
            all.untold << found;
            putAside = true;
        }
        path = all.runFolder.isEmpty() ? usual : all.runFolder + QStringLiteral("/Suite.conf");
    }
    if (putAside)
        emit cl_fInstance()->cl_sPutAside();
    return path;
}

void SettingsStore::cl_fLeaveUnreadFilesInPlace()
{
    const QMutexLocker locker(&admission().lock);
    admission().leaveInPlace = true;
}

QList<SettingsStore::PutAside> SettingsStore::cl_fTakePutAside()
{
    cl_fAdmittedPath();
    Admission &all = admission();
    const QMutexLocker locker(&all.lock);
    QList<PutAside> taken;
    taken.swap(all.untold);
    return taken;
}

SettingsStore::Settings SettingsStore::cl_fOpen()
{
    return Settings();
}

// By the file's name, not by organisation and program: Qt would then read
// the files of the whole organisation and of the system as well, each a name
// that could stand for anything.
SettingsStore::Settings::Settings() : QSettings(cl_fAdmittedPath(), cl_fFormat()) {}

SettingsStore::Settings::~Settings()
{
    // Changes still waiting for the event loop are written here, watched,
    // rather than by QSettings' own destructor.
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

void SettingsStore::Settings::sync()
{
    // Changes waiting for the event loop are written now; a write that
    // failed there is not tried a second time at once.
    cl_vChangesWritten = false;
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    if (!cl_vChangesWritten)
        cl_fWatched([this] { QSettings::sync(); }, false);
}

bool SettingsStore::Settings::event(QEvent *event)
{
    // Qt asks itself to write the changes of this object with this event.
    if (event->type() != QEvent::UpdateRequest)
        return QSettings::event(event);
    bool handled = false;
    cl_fWatched([this, event, &handled] { handled = QSettings::event(event); }, true);
    cl_vChangesWritten = true;
    return handled;
}

void SettingsStore::Settings::cl_fWatched(const std::function<void()> &write, bool changesWaiting)
{
    const Status before = status();
    const quint64 calls = writerTrace().calls;
    write();
    if (status() == NoError)
        return;
    const WriterTrace &trace = writerTrace();
    const bool writerAsked = trace.calls != calls;
    // The writer told its own failure; or its text is in place.
    if (writerAsked && (!trace.whole || storeIsWritten(fileName(), trace)))
        return;
    const QString reason = refusalReason(fileName());
    // Qt refused this write, before the writer or in putting its text in
    // place. A status that was already bad (or tells of a reading) says
    // nothing of this write: then only changes of this object that plainly
    // cannot be written are told.
    if (writerAsked || (before == NoError && status() == AccessError))
        tellFailure(reason.isEmpty() ? SettingsStore::tr("ayar dosyası yazılamadı") : reason);
    else if (changesWaiting && !reason.isEmpty())
        tellFailure(reason);
}

SettingsStore *SettingsStore::cl_fInstance()
{
    static SettingsStore instance;
    return &instance;
}

QString SettingsStore::cl_fLastError()
{
    const QMutexLocker locker(&stateLock);
    return lastError;
}

} // namespace lumera
