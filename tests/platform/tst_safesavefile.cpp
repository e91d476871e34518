// The shared save helper on a disk that fills up part-way: a write refused
// by the operating system anywhere in the file, in a large write or in the
// buffered tail, fails the save, leaves the old file whole and no temporary
// file behind, and gives the system's own reason. Files written for their
// owner only are so from their first byte. A writer killed in the middle of
// its writes leaves no temporary file for good: none at all where the file
// system makes files without a name, and else none after the next write of
// the same file, which keeps the file's mode; the same for copies, which get
// their source's mode.
#include "platform/safesavefile.h"
#include "platform/systemreason.h"
#include "tests/support/boundedchild.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/killedchild.h"
#include "tests/support/testenvironment.h"
#include "tests/support/umaskscope.h"

#include <QDataStream>
#include <QDir>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace lumera;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray pattern(int size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 61);
    return bytes;
}

enum class Writer { OneWrite, SmallWrites, DataStream, Text, WholeFile };

} // namespace

Q_DECLARE_METATYPE(Writer)

class TestSafeSaveFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fullDisk_data();
    void fullDisk();
    void cancelKeepsTheOldFile();
    void ownerOnlyFiles_data();
    void ownerOnlyFiles();
    void missingFolderIsAnError();
    void copiesHaveTheSourcesMode_data();
    void copiesHaveTheSourcesMode();
    void onlyARegularFileIsCopied_data();
    void onlyARegularFileIsCopied();
    void killedWritesLeaveNoTemporaryForGood_data();
    void killedWritesLeaveNoTemporaryForGood();
    void aFileOfItsOwnTakesOnlyAFreeName_data();
    void aFileOfItsOwnTakesOnlyAFreeName();
    void aFileReplacesOnlyTheWritersOwnEarlierOne_data();
    void aFileReplacesOnlyTheWritersOwnEarlierOne();

private:
    std::unique_ptr<QTemporaryDir> cl_vDir;
};

void TestSafeSaveFile::init()
{
    cl_vDir = std::make_unique<QTemporaryDir>();
    QVERIFY(cl_vDir->isValid());
}

void TestSafeSaveFile::fullDisk_data()
{
    QTest::addColumn<int>("oldSize"); // 0: no file before
    QTest::addColumn<int>("newSize");
    QTest::addColumn<int>("limit"); // the bytes a file can take; 0: no limit
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<bool>("saved");

    // A disk with room.
    QTest::newRow("room, one write") << 5038 << 6000 << 0 << Writer::OneWrite << true;
    QTest::newRow("room, stream") << 5038 << 6000 << 0 << Writer::DataStream << true;
    QTest::newRow("room, whole file") << 15334 << 20000 << 0 << Writer::WholeFile << true;
    QTest::newRow("exactly full") << 5038 << 4096 << 4096 << Writer::OneWrite << true;
    // The tail that sits in the write buffer until the commit is refused.
    QTest::newRow("tail refused, one write") << 5038 << 6000 << 4096 << Writer::OneWrite << false;
    QTest::newRow("one byte too many") << 5038 << 4097 << 4096 << Writer::OneWrite << false;
    QTest::newRow("tail refused, small writes") << 5038 << 6000 << 4096 << Writer::SmallWrites << false;
    QTest::newRow("tail refused, stream") << 5038 << 6000 << 4096 << Writer::DataStream << false;
    QTest::newRow("tail refused, text") << 5038 << 6000 << 4096 << Writer::Text << false;
    QTest::newRow("tail refused, whole file") << 15334 << 15400 << 4096 << Writer::WholeFile << false;
    QTest::newRow("tail refused, no file before") << 0 << 6000 << 4096 << Writer::OneWrite << false;
    // A write larger than the buffer reaches the disk at once.
    QTest::newRow("large write refused") << 5038 << 200000 << 65536 << Writer::OneWrite << false;
    QTest::newRow("large stream refused") << 5038 << 200000 << 65536 << Writer::DataStream << false;
    QTest::newRow("nothing fits") << 5038 << 10 << 1 << Writer::OneWrite << false;
}

void TestSafeSaveFile::fullDisk()
{
    QFETCH(int, oldSize);
    QFETCH(int, newSize);
    QFETCH(int, limit);
    QFETCH(Writer, writer);
    QFETCH(bool, saved);

    const QString path = cl_vDir->filePath(QStringLiteral("kybdevices.dat"));
    const QByteArray before = pattern(oldSize, 'a');
    if (oldSize > 0)
        QVERIFY(writeRaw(path, before));
    const QByteArray after = pattern(newSize, 'K');

    bool result = false;
    QString error;
    {
        std::unique_ptr<test::FileSizeLimit> full;
        if (limit > 0) {
            full = std::make_unique<test::FileSizeLimit>(rlim_t(limit));
            QVERIFY(full->cl_fActive());
        }
        if (writer == Writer::WholeFile) {
            result = SafeSaveFile::cl_fWriteWhole(path, after, &error);
        } else {
            SafeSaveFile file(path);
            QVERIFY(file.cl_fOpen(writer == Writer::Text ? QIODevice::WriteOnly | QIODevice::Text
                                                         : QIODevice::WriteOnly));
            QIODevice *device = file.cl_fDevice();
            switch (writer) {
            case Writer::OneWrite:
            case Writer::Text:
                device->write(after);
                break;
            case Writer::SmallWrites:
                for (int i = 0; i < after.size(); i += 100)
                    device->write(after.mid(i, 100));
                break;
            case Writer::DataStream: {
                QDataStream stream(device);
                stream.writeRawData(after.constData(), after.size());
                break;
            }
            case Writer::WholeFile:
                break;
            }
            result = file.cl_fCommit();
            error = file.cl_fErrorString();
        }
    }

    QCOMPARE(result, saved);
    if (saved) {
        QVERIFY(readAll(path) == after);
        QVERIFY(error.isEmpty());
    } else {
        // The limit refuses writes as a full disk does, with the system's
        // reason; Qt's textless "Unknown error" tells the user nothing.
        QCOMPARE(error, SystemReason::cl_fText(EFBIG));
        if (oldSize > 0)
            QVERIFY2(readAll(path) == before, "the old file stays whole");
        else
            QVERIFY(!QFileInfo::exists(path));
    }
    // Nothing else is left in the folder: no temporary file.
    const QStringList left = QDir(cl_vDir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QCOMPARE(left, (oldSize > 0 || saved) ? QStringList{QStringLiteral("kybdevices.dat")} : QStringList{});
}

void TestSafeSaveFile::cancelKeepsTheOldFile()
{
    const QString path = cl_vDir->filePath(QStringLiteral("export.lad"));
    QVERIFY(writeRaw(path, "old contents"));
    SafeSaveFile file(path);
    QVERIFY(file.cl_fOpen());
    file.cl_fDevice()->write("new contents that the writer finds wrong");
    file.cl_fCancel(QStringLiteral("the stream failed"));
    QCOMPARE(file.cl_fErrorString(), QStringLiteral("the stream failed"));
    QVERIFY(!file.cl_fCommit());
    QCOMPARE(readAll(path), QByteArray("old contents"));
    QCOMPARE(QDir(cl_vDir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"export.lad"});
}

void TestSafeSaveFile::ownerOnlyFiles_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("mask");
    QTest::newRow("new file") << false << 022;
    QTest::newRow("new file, no mask") << false << 0;
    QTest::newRow("replaced readable file") << true << 022;
}

// Owner-only permissions hold for the written file in place and for the
// temporary file while it is being written.
void TestSafeSaveFile::ownerOnlyFiles()
{
    QFETCH(bool, existing);
    QFETCH(int, mask);
    const QString path = cl_vDir->filePath(QStringLiteral("Ana.html"));
    if (existing) {
        QVERIFY(writeRaw(path, "earlier"));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                QFile::ReadOther));
    }
    const QFile::Permissions othersMay = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const mode_t before = ::umask(mode_t(mask));
    SafeSaveFile file(path);
    const bool opened = file.cl_fOpen(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ::umask(before);
    QVERIFY(opened);
    // A temporary file beside the target, where the system shows one (Linux
    // keeps it without a name until the commit), before a byte is in it.
    for (const QString &name : QDir(cl_vDir->path()).entryList(QDir::Files | QDir::Hidden)) {
        if (name != QLatin1String("Ana.html"))
            QCOMPARE(QFileInfo(cl_vDir->filePath(name)).permissions() & othersMay, QFile::Permissions());
    }
    QCOMPARE(file.cl_fDevice()->write("var server_key=\"k\";"), qint64(19));
    QVERIFY(file.cl_fCommit());
    const QFile::Permissions permissions = QFileInfo(path).permissions();
    QCOMPARE(permissions & othersMay, QFile::Permissions());
    QVERIFY(permissions & QFile::ReadOwner);
    QCOMPARE(readAll(path), QByteArray("var server_key=\"k\";"));
}

void TestSafeSaveFile::missingFolderIsAnError()
{
    const QString path = cl_vDir->filePath(QStringLiteral("no/such/folder/file.dat"));
    QString error;
    QVERIFY(!SafeSaveFile::cl_fWriteWhole(path, "bytes", &error));
    QVERIFY(!error.isEmpty());
    SafeSaveFile file(path);
    QVERIFY(!file.cl_fOpen());
    QVERIFY(!file.cl_fErrorString().isEmpty());
    QVERIFY(!file.cl_fCommit());
}

void TestSafeSaveFile::copiesHaveTheSourcesMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("targetThere");
    QTest::newRow("a private file") << 0600 << false;
    QTest::newRow("a private file over a readable one") << 0600 << true;
    QTest::newRow("a group's file") << 0660 << false;
    QTest::newRow("a readable file") << 0644 << true;
}

// A copy (a project's backup) is as private as what it copies, whatever the
// umask and the file it replaces allowed, and holds its bytes.
void TestSafeSaveFile::copiesHaveTheSourcesMode()
{
    QFETCH(int, mode);
    QFETCH(bool, targetThere);
    const QString source = cl_vDir->filePath(QStringLiteral("Kazan.zpr"));
    const QString target = cl_vDir->filePath(QStringLiteral("Kazan_V3.zpr"));
    const QByteArray bytes = pattern(200000, 'k');
    QVERIFY(writeRaw(source, bytes));
    QCOMPARE(::chmod(QFile::encodeName(source).constData(), mode_t(mode)), 0);
    if (targetThere) {
        QVERIFY(writeRaw(target, "an earlier backup"));
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0644), 0);
    }
    const test::UmaskScope noMask{mode_t(0)};
    QString error;
    QVERIFY2(SafeSaveFile::cl_fCopy(source, target, &error), qPrintable(error));
    QVERIFY(readAll(target) == bytes);
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
    QCOMPARE(QString::number(info.st_mode & 0777, 8), QString::number(mode, 8));
    QCOMPARE(QDir(cl_vDir->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // A source that cannot be read leaves the target as it was.
    QVERIFY(!SafeSaveFile::cl_fCopy(cl_vDir->filePath(QStringLiteral("none.zpr")), target, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(readAll(target) == bytes);
}

void TestSafeSaveFile::onlyARegularFileIsCopied_data()
{
    QTest::addColumn<test::Hostile>("kind");
    QTest::addColumn<QString>("reason");
    const QString notAFile = QStringLiteral("bir dosya değil: bir aygıt, boru ya da soket");
    QTest::newRow(test::cl_fHostileName(test::Hostile::DeviceLink)) << test::Hostile::DeviceLink << notAFile;
    QTest::newRow(test::cl_fHostileName(test::Hostile::Pipe)) << test::Hostile::Pipe << notAFile;
    QTest::newRow(test::cl_fHostileName(test::Hostile::Folder))
        << test::Hostile::Folder << QStringLiteral("bir klasör, dosya değil");
}

// A copy (a version backup, a picture taken into a project) is made only of
// a regular file: a device would give bytes without end, a pipe hold the
// copy for ever. Each is refused with its reason in a child of bounded
// memory and time the test waits for, and the target stays as it was.
void TestSafeSaveFile::onlyARegularFileIsCopied()
{
    QFETCH(test::Hostile, kind);
    QFETCH(QString, reason);
    const QString source = cl_vDir->filePath(QStringLiteral("Kazan.zpr"));
    const QString target = cl_vDir->filePath(QStringLiteral("Kazan_bck11.zpr"));
    QVERIFY(test::cl_fLayHostile(kind, source));
    QVERIFY(writeRaw(target, "an earlier backup"));
    test::BoundedChild child(
        [&] {
            QString error;
            const bool copied = SafeSaveFile::cl_fCopy(source, target, &error);
            return QStringLiteral("%1|%2").arg(copied).arg(error).toUtf8();
        },
        64, 30);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 60000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput), QStringLiteral("0|") + reason);
    QCOMPARE(readAll(target), QByteArray("an earlier backup"));
    // No temporary file of the copy is left beside them.
    QCOMPARE(
        QDir(cl_vDir->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
        (QStringList{QStringLiteral("Kazan.zpr"), QStringLiteral("Kazan_bck11.zpr")}));
}

void TestSafeSaveFile::killedWritesLeaveNoTemporaryForGood_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("copy");
    QTest::newRow("files without a name") << false << false;
    QTest::newRow("a file system that needs names") << true << false;
    QTest::newRow("copies where files need names") << true << true;
}

// A writer is killed at random moments, twenty times, under the umask 002 of
// a group's shared folder; after the next write only the file is there, with
// its 0664 and its new bytes.
void TestSafeSaveFile::killedWritesLeaveNoTemporaryForGood()
{
    QFETCH(bool, named);
    QFETCH(bool, copy);
    const QTemporaryDir sources;
    const QString source = sources.filePath(QStringLiteral("Kazan.zpr"));
    QVERIFY(writeRaw(source, pattern(400000, 'P')));
    QCOMPARE(::chmod(QFile::encodeName(source).constData(), 0664), 0);
    const QString saver = QCoreApplication::applicationDirPath() + QStringLiteral("/safesave_saver");
    QVERIFY2(QFileInfo(saver).isExecutable(), qPrintable(saver));
    const test::UmaskScope groupMask{mode_t(002)};
    const QString path = cl_vDir->filePath(QStringLiteral("Kazan.zdq"));
    QVERIFY(SafeSaveFile::cl_fWriteWhole(path, "before"));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0664), 0);
    const auto others = [this] {
        QStringList names = QDir(cl_vDir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral("Kazan.zdq"));
        return names;
    };

    QRandomGenerator random(QRandomGenerator::global()->generate());
    int left = 0;
    for (int run = 0; run < 20; ++run) {
        QStringList arguments{path};
        if (named)
            arguments << QStringLiteral("--named");
        if (copy)
            arguments << QStringLiteral("--copy-of") << source;
        QVERIFY(test::killWhileItWrites(saver, arguments, random));
        left = qMax(left, others().size());
    }
    // Where temporary files have names, the kills did land in writes:
    // without that the test shows nothing.
    if (named)
        QVERIFY2(left > 0, "no kill came while a write was on its way");

    QVERIFY(SafeSaveFile::cl_fWriteWhole(path, "after"));
    QCOMPARE(others(), QStringList());
    QCOMPARE(readAll(path), QByteArray("after"));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(QString::number(info.st_mode & 0777, 8), QStringLiteral("664"));
}

void TestSafeSaveFile::aFileOfItsOwnTakesOnlyAFreeName_data()
{
    QTest::addColumn<QString>("there"); // what has the name first: "", "file", "link", "dangling link"
    QTest::addColumn<bool>("named");    // a file system that needs names for temporary files
    QTest::addColumn<bool>("copy");     // a copy of a file rather than bytes
    for (const bool named : {false, true}) {
        const QString fs = named ? QStringLiteral(", temporaries named") : QString();
        QTest::newRow(qPrintable(QStringLiteral("a free name") + fs)) << QString() << named << false;
        QTest::newRow(qPrintable(QStringLiteral("a file there") + fs))
            << QStringLiteral("file") << named << false;
        QTest::newRow(qPrintable(QStringLiteral("a file there, a copy") + fs))
            << QStringLiteral("file") << named << true;
        QTest::newRow(qPrintable(QStringLiteral("a link there") + fs))
            << QStringLiteral("link") << named << false;
        QTest::newRow(qPrintable(QStringLiteral("a link to nothing there") + fs))
            << QStringLiteral("dangling link") << named << false;
    }
}

// A file kept under a name of its own (OnlyWhereFree) takes the name where
// nothing has it, and otherwise leaves whatever has it as it is (a file, a
// link and what it leads to, a link that leads nowhere), says the name was
// taken, and leaves no temporary file behind.
void TestSafeSaveFile::aFileOfItsOwnTakesOnlyAFreeName()
{
    QFETCH(QString, there);
    QFETCH(bool, named);
    QFETCH(bool, copy);
    const QString path = cl_vDir->filePath(QStringLiteral("Kazan.zpr.recovery"));
    const QString other = cl_vDir->filePath(QStringLiteral("other.zpr"));
    const QString source = cl_vDir->filePath(QStringLiteral("source.zpr"));
    QVERIFY(writeRaw(source, "the copy's bytes"));
    QVERIFY(writeRaw(other, "another copy's work"));
    if (there == QStringLiteral("file"))
        QVERIFY(writeRaw(path, "another copy's work"));
    else if (there == QStringLiteral("link"))
        QVERIFY(QFile::link(other, path));
    else if (there == QStringLiteral("dangling link"))
        QVERIFY(QFile::link(cl_vDir->filePath(QStringLiteral("gone.zpr")), path));
    const QStringList before =
        QDir(cl_vDir->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);

    // In a child, where a file system that needs names is what the child meets.
    test::BoundedChild child(
        [&]() -> QByteArray {
            if (named && !test::refuseUnnamedFiles())
                return "not refused||";
            QString error;
            bool taken = false;
            const bool written = copy ? SafeSaveFile::cl_fCopy(source, path, &error,
                                                               SafeSaveFile::Placing::OnlyWhereFree, &taken)
                                      : SafeSaveFile::cl_fWriteWhole(
                                            path, "the copy's bytes", &error, QFileDevice::Permissions(),
                                            SafeSaveFile::Placing::OnlyWhereFree, &taken);
            return QByteArray::number(written) + '|' + QByteArray::number(taken) + '|' + error.toUtf8();
        },
        64, 30);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 30000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    const QList<QByteArray> told = child.cl_fResult().cl_vOutput.split('|');
    QCOMPARE(told.size(), 3);
    if (there.isEmpty()) {
        QCOMPARE(told.at(0), QByteArray("1"));
        QCOMPARE(readAll(path), QByteArray("the copy's bytes"));
        QCOMPARE(
            QDir(cl_vDir->path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList{QStringLiteral("Kazan.zpr.recovery"), QStringLiteral("other.zpr"),
                         QStringLiteral("source.zpr")}));
        return;
    }
    QCOMPARE(told.at(0), QByteArray("0"));
    QCOMPARE(told.at(1), QByteArray("1"));
    QCOMPARE(QString::fromUtf8(told.at(2)), qt_error_string(EEXIST));
    QCOMPARE(readAll(other), QByteArray("another copy's work"));
    if (there == QStringLiteral("file"))
        QCOMPARE(readAll(path), QByteArray("another copy's work"));
    else
        QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(
        QDir(cl_vDir->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
        before);
}

void TestSafeSaveFile::aFileReplacesOnlyTheWritersOwnEarlierOne_data()
{
    QTest::addColumn<QString>("there"); // what has the name: "", "own", "other", "link to own"
    QTest::addColumn<bool>("named");    // a file system that needs names for temporary files
    QTest::addColumn<bool>("written");
    for (const bool named : {false, true}) {
        const QString fs = named ? QStringLiteral(", temporaries named") : QString();
        QTest::newRow(qPrintable(QStringLiteral("a free name") + fs)) << QString() << named << true;
        QTest::newRow(qPrintable(QStringLiteral("its own earlier file") + fs))
            << QStringLiteral("own") << named << true;
        QTest::newRow(qPrintable(QStringLiteral("another writer's file") + fs))
            << QStringLiteral("other") << named << false;
        QTest::newRow(qPrintable(QStringLiteral("a link to its own earlier file") + fs))
            << QStringLiteral("link to own") << named << false;
    }
}

// A file that replaces the writer's own earlier one (OverOwn) takes the name
// in place of that file alone, known by what it holds: anything else there
// (another writer's file, a link even to the writer's own file) stays as it
// is, the write says the name was taken, and no temporary file is left.
void TestSafeSaveFile::aFileReplacesOnlyTheWritersOwnEarlierOne()
{
    QFETCH(QString, there);
    QFETCH(bool, named);
    QFETCH(bool, written);
    const QString path = cl_vDir->filePath(QStringLiteral("Kazan.zpr.recovery"));
    const QString elsewhere = cl_vDir->filePath(QStringLiteral("elsewhere.zpr"));
    const QByteArray own("the writer's earlier copy");
    if (there == QStringLiteral("own"))
        QVERIFY(writeRaw(path, own));
    else if (there == QStringLiteral("other"))
        QVERIFY(writeRaw(path, "another copy's work"));
    else if (there == QStringLiteral("link to own"))
        QVERIFY(writeRaw(elsewhere, own) && QFile::link(elsewhere, path));
    const QStringList before =
        QDir(cl_vDir->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);

    test::BoundedChild child(
        [&]() -> QByteArray {
            if (named && !test::refuseUnnamedFiles())
                return "not refused|";
            SafeSaveFile file(path, SafeSaveFile::Placing::OverOwn);
            file.cl_fSetOwn([&own](int fd) {
                QFile opened;
                return opened.open(fd, QIODevice::ReadOnly) && opened.readAll() == own;
            });
            const bool opened = file.cl_fOpen();
            const bool done = opened && file.cl_fDevice()->write("the next copy") == 13 && file.cl_fCommit();
            return QByteArray::number(done) + '|' + QByteArray::number(file.cl_fNameTaken());
        },
        64, 30);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 30000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    const QList<QByteArray> told = child.cl_fResult().cl_vOutput.split('|');
    QCOMPARE(told.size(), 2);
    QCOMPARE(told.at(0), QByteArray(written ? "1" : "0"));
    QCOMPARE(told.at(1), QByteArray(written ? "0" : "1"));
    QStringList expected = before;
    if (there.isEmpty())
        expected = QStringList{QStringLiteral("Kazan.zpr.recovery")};
    QCOMPARE(
        QDir(cl_vDir->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
        expected);
    if (written)
        QCOMPARE(readAll(path), QByteArray("the next copy"));
    else if (there == QStringLiteral("other"))
        QCOMPARE(readAll(path), QByteArray("another copy's work"));
    else
        QVERIFY(QFileInfo(path).isSymLink() && readAll(elsewhere) == own);
}

LUMERA_TEST_MAIN_CORE(TestSafeSaveFile)
#include "tst_safesavefile.moc"
