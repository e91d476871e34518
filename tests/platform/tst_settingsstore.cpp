// The user's settings store. Its file against Qt's own INI writer and reader:
// for every kind of value the store's file holds the bytes Qt writes, and the
// store reads what Qt reads. A file that holds no secret keeps the mode Qt
// gives its own files. On a disk that fills up part-way a change is refused
// with the system's reason, the old file stays whole and no temporary file is
// left; the change goes in once there is room. A write that Qt refuses on its
// own before the store's writer runs (no room for its lock file, a file
// system mounted read-only) is told the same way, with the system's reason,
// whether it comes from sync() or when the object goes. A line Qt cannot name
// (an empty key or group from a hand edit) is passed over and stops no
// write. Writes killed on their way leave nothing once the next write is made.
#include "platform/settingsstore.h"
#include "platform/systemreason.h"
#include "tests/support/boundedchild.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/killedchild.h"
#include "tests/support/testenvironment.h"

#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>
#include <QRect>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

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

// What Qt reads from a text: each call takes a file name of its own, so
// that nothing Qt keeps of an earlier file stands in for the reading.
QVariantMap readByQt(const QByteArray &text, const QString &folder)
{
    static int files = 0;
    const QString path = folder + QStringLiteral("/qt%1.ini").arg(++files);
    if (!writeRaw(path, text))
        return {};
    QSettings settings(path, QSettings::IniFormat);
    QVariantMap values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

QByteArray writtenByQt(const QVariantMap &values, const QString &folder)
{
    static int files = 0;
    const QString path = folder + QStringLiteral("/out%1.ini").arg(++files);
    {
        QSettings settings(path, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    return readAll(path);
}

QString describe(const QVariantMap &values)
{
    QStringList parts;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        parts << QStringLiteral("%1=%2(%3)").arg(it.key(), it.value().toString(), it.value().typeName());
    return parts.join(QStringLiteral("; "));
}

QString storePath()
{
    return SettingsStore::cl_fOpen().fileName();
}

// Puts a text in place of the store's file as another program would. Each
// text gets a modification time of its own, so that no settings object
// takes it for the file it read before.
bool replaceStoreText(const QByteArray &text)
{
    static int texts = 0;
    const QString path = storePath();
    QFile::remove(path);
    QFile file(path);
    // The bytes go out before the time is set: written after it, they
    // would give the file the time of the write again.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush())
        return false;
    return file.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).addSecs(++texts),
                            QFileDevice::FileModificationTime);
}

QVariantMap readByStore()
{
    const SettingsStore::Settings store = SettingsStore::cl_fOpen();
    QVariantMap values;
    for (const QString &key : store.allKeys())
        values.insert(key, store.value(key));
    return values;
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void theTextIsQts_data();
    void theTextIsQts();
    void linesQtPassesOverArePassedOver();
    void fileModes_data();
    void fileModes();
    void fullDisk_data();
    void fullDisk();
    void writesQtRefusesAreTold_data();
    void writesQtRefusesAreTold();
    void killedWritesLeaveNothingForGood_data();
    void killedWritesLeaveNothingForGood();
    void linesWithoutANameStopNoWrite_data();
    void linesWithoutANameStopNoWrite();
    void aProgramWithoutAWindowLeavesAnUnreadFileInPlace();

private:
    std::unique_ptr<QTemporaryDir> cl_vDir;
};

void TestSettingsStore::init()
{
    cl_vDir = std::make_unique<QTemporaryDir>();
    QVERIFY(cl_vDir->isValid());
}

void TestSettingsStore::theTextIsQts_data()
{
    QTest::addColumn<QVariantMap>("values");
    const auto one = [](const char *key, const QVariant &value) {
        return QVariantMap{{QString::fromUtf8(key), value}};
    };
    QTest::newRow("plain text") << one("web/portal", QStringLiteral("https://127.0.0.1:8443/portal"));
    QTest::newRow("turkish letters") << one("link/ad", QStringLiteral("Kazan Dairesi ışık ĞÜŞÖÇ"));
    QTest::newRow("digits after an escape") << one("k", QStringLiteral("ş1fa9 x"));
    QTest::newRow("blanks around") << one("a/b", QStringLiteral("  iki boşluk  "));
    QTest::newRow("separators") << one("a/c", QStringLiteral("a;b,c=d"));
    QTest::newRow("quotes and backslash") << one("k", QStringLiteral("say \"hi\" \\ there"));
    QTest::newRow("control characters") << one("k", QStringLiteral("tab\there\nnew line\r\x01"
                                                                   "end\a\b\f\v"));
    QTest::newRow("null character") << one("k", QString::fromLatin1("a\0"
                                                                    "7b",
                                                                    4));
    QTest::newRow("at sign") << one("k", QStringLiteral("@Rect(not one)"));
    QTest::newRow("empty text") << one("k", QString());
    QTest::newRow("bool") << one("w1Show", true);
    QTest::newRow("int") << one("web/transferTimeoutMs", 30000);
    QTest::newRow("double") << one("d", 2.5);
    QTest::newRow("rect") << one("w1Position", QRect(10, -20, 300, 400));
    QTest::newRow("size") << one("s", QSize(3, 4));
    QTest::newRow("point") << one("p", QPoint(-5, 6));
    QTest::newRow("list") << one(
        "link/discoveryAddresses",
        QStringList{QStringLiteral("127.0.0.1"), QStringLiteral("a,b"), QStringLiteral(" c ")});
    QTest::newRow("empty list") << one("l", QStringList());
    QTest::newRow("list of one") << one("l", QStringList{QStringLiteral("yalnız")});
    QTest::newRow("list with typed items")
        << one("l", QVariantList{1, QStringLiteral("@x"), QRect(1, 2, 3, 4)});
    QTest::newRow("byte array") << one("b", QByteArray("\x00\x01\xff()", 5));
    QTest::newRow("date and time") << one("t", QDateTime(QDate(2026, 12, 13), QTime(20, 0, 5), Qt::UTC));
    QTest::newRow("map") << one("m", QVariantMap{{QStringLiteral("a"), 1}});
    QTest::newRow("deep key") << one("a/b/c", QStringLiteral("derin"));
    QTest::newRow("key with other characters") << one("grup/anahtar ş=1", QStringLiteral("x"));
    QTest::newRow("group named General") << one("General/k", QStringLiteral("v"));
    QTest::newRow("a whole store") << QVariantMap{
        {QStringLiteral("PId"), QStringLiteral("{0b9f6d2e-5e1c-4d3a-9c55-2f0e8a1b7c3d}")},
        {QStringLiteral("w1Position"), QRect(100, 120, 140, 300)},
        {QStringLiteral("w1Show"), false},
        {QStringLiteral("link/discoveryTarget"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("link/discoveryAddresses"), QStringList{QStringLiteral("127.0.0.1")}},
        {QStringLiteral("web/portal"), QStringLiteral("https://127.0.0.1/p")},
        {QStringLiteral("server/version"), QString()},
    };
}

void TestSettingsStore::theTextIsQts()
{
    QFETCH(QVariantMap, values);
    const QByteArray qtText = writtenByQt(values, cl_vDir->path());
    QVERIFY(!qtText.isEmpty());
    // The store's file holds the same bytes as Qt's writer makes.
    QVERIFY(replaceStoreText(QByteArray()));
    {
        SettingsStore::Settings store = SettingsStore::cl_fOpen();
        QVERIFY(store.allKeys().isEmpty());
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            store.setValue(it.key(), it.value());
        store.sync();
        QCOMPARE(store.status(), QSettings::NoError);
    }
    QCOMPARE(readAll(storePath()), qtText);
    // The store reads the same values as Qt's reader, from the same text.
    const QVariantMap qtRead = readByQt(qtText, cl_vDir->path());
    QVERIFY(replaceStoreText(qtText));
    const QVariantMap ours = readByStore();
    QVERIFY2(ours == qtRead, qPrintable(describe(ours) + QStringLiteral(" | Qt: ") + describe(qtRead)));
    for (auto it = ours.cbegin(); it != ours.cend(); ++it)
        QCOMPARE(it.value().userType(), qtRead.value(it.key()).userType());
    // What was read goes back as it came when another setting changes.
    {
        SettingsStore::Settings store = SettingsStore::cl_fOpen();
        store.setValue(QStringLiteral("zz/added"), QStringLiteral("yeni"));
    }
    QVariantMap more = qtRead;
    more.insert(QStringLiteral("zz/added"), QStringLiteral("yeni"));
    QCOMPARE(readAll(storePath()), writtenByQt(more, cl_vDir->path()));
}

// Text a person may have typed into the file: comments, blanks, quoted
// lists, a continued line and a line without "=" (which Qt passes over).
void TestSettingsStore::linesQtPassesOverArePassedOver()
{
    const QByteArray text = "; a comment\n"
                            "  [link]  \n"
                            "  discoveryTarget = 127.0.0.1 ; after the value\n"
                            "discoveryAddresses=\"a, b\" , c,\"\"\n"
                            "broken line\n"
                            "long=first \\\n  second\n"
                            "\r\n[General]\r\nPId=\"{x}\"\r\n"
                            "[%General]\nk=v\n"
                            "[gr%FCp]\nx%U015Fy=1\n";
    QVERIFY(replaceStoreText(text));
    const QVariantMap ours = readByStore();
    const QVariantMap qtRead = readByQt(text, cl_vDir->path());
    QVERIFY2(ours == qtRead, qPrintable(describe(ours) + QStringLiteral(" | Qt: ") + describe(qtRead)));
    QCOMPARE(ours.value(QStringLiteral("link/discoveryTarget")).toString(), QStringLiteral("127.0.0.1"));
}

void TestSettingsStore::fileModes_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("earlierMode"); // 0: no file before
    QTest::newRow("new file, usual mask") << 022 << 0;
    QTest::newRow("new file, strict mask") << 077 << 0;
    QTest::newRow("readable file") << 022 << 0644;
    QTest::newRow("owner-only file") << 022 << 0600;
}

// A settings file holds no secret of its own: the store's file gets and
// keeps the mode Qt gives its own settings file under the same mask.
void TestSettingsStore::fileModes()
{
    QFETCH(int, mask);
    QFETCH(int, earlierMode);
    const QString qtPath = cl_vDir->filePath(QStringLiteral("qt.ini"));
    QFile::remove(storePath());
    if (earlierMode != 0) {
        QVERIFY(replaceStoreText("[General]\nw1Show=false\n"));
        QVERIFY(writeRaw(qtPath, "[General]\nw1Show=false\n"));
        QCOMPARE(::chmod(QFile::encodeName(storePath()).constData(), mode_t(earlierMode)), 0);
        QCOMPARE(::chmod(QFile::encodeName(qtPath).constData(), mode_t(earlierMode)), 0);
    }
    const mode_t before = ::umask(mode_t(mask));
    {
        SettingsStore::Settings store = SettingsStore::cl_fOpen();
        store.setValue(QStringLiteral("w1Show"), true);
        QSettings qt(qtPath, QSettings::IniFormat);
        qt.setValue(QStringLiteral("w1Show"), true);
    }
    ::umask(before);
    QCOMPARE(readAll(storePath()), readAll(qtPath));
    const auto modeOf = [](const QString &path) {
        struct stat status = {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
    };
    QCOMPARE(modeOf(storePath()), modeOf(qtPath));
    if (earlierMode != 0)
        QCOMPARE(modeOf(storePath()), earlierMode);
    else
        QCOMPARE(modeOf(storePath()), 0666 & ~mask);
}

void TestSettingsStore::fullDisk_data()
{
    QTest::addColumn<int>("storeSize");
    QTest::addColumn<int>("limit");
    // The tail that Qt's writer flushed unchecked, cutting the file there.
    QTest::newRow("tail refused") << 6000 << 4096;
    // A store larger than the write buffer reaches the disk at once.
    QTest::newRow("large store refused") << 40000 << 20000;
    QTest::newRow("little room") << 6000 << 512;
}

void TestSettingsStore::fullDisk()
{
    QFETCH(int, storeSize);
    QFETCH(int, limit);
    const QString path = SettingsStore::cl_fOpen().fileName();
    QVERIFY(path.endsWith(QLatin1String("/KYB/Suite.conf")));
    {
        SettingsStore::Settings store = SettingsStore::cl_fOpen();
        store.clear();
        store.setValue(QStringLiteral("pad"), QString(storeSize, QLatin1Char('x')));
        store.setValue(QStringLiteral("w1Show"), false);
        store.sync();
        QCOMPARE(store.status(), QSettings::NoError);
    }
    const QByteArray before = readAll(path);
    QVERIFY(before.size() > storeSize);
    const QStringList filesBefore = QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden);

    // The text is made in a temporary folder first, which goes in any case.
    const QString temporary = cl_vDir->filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(temporary));
    const QByteArray temporaryOfTheTest = qgetenv("TMPDIR");
    const auto restore = qScopeGuard([&temporaryOfTheTest] { qputenv("TMPDIR", temporaryOfTheTest); });
    qputenv("TMPDIR", QFile::encodeName(temporary));
    QCOMPARE(QDir::tempPath(), temporary);
    const QStringList temporaryBefore = QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QSignalSpy failures(SettingsStore::cl_fInstance(), &SettingsStore::cl_sWriteFailed);
    SettingsStore::Settings store = SettingsStore::cl_fOpen();
    store.setValue(QStringLiteral("w1Show"), true);
    {
        test::FileSizeLimit full{rlim_t(limit)};
        QVERIFY(full.cl_fActive());
        store.sync();
    }
    QCOMPARE(store.status(), QSettings::AccessError);
    QCOMPARE(SettingsStore::cl_fLastError(), SystemReason::cl_fText(EFBIG));
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures.at(0).at(0).toString(), SystemReason::cl_fText(EFBIG));
    QVERIFY2(readAll(path) == before, "the old store stays whole");
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
    QCOMPARE(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), temporaryBefore);

    // With room again the change goes in (the first status stays with an
    // object, so another one looks).
    SettingsStore::Settings again = SettingsStore::cl_fOpen();
    again.sync();
    QCOMPARE(again.status(), QSettings::NoError);
    QCOMPARE(SettingsStore::cl_fLastError(), QString());
    QCOMPARE(failures.count(), 1);
    QCOMPARE(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), temporaryBefore);
    const QVariantMap stored = readByQt(readAll(path), cl_vDir->path());
    QCOMPARE(stored.value(QStringLiteral("w1Show")).toString(), QStringLiteral("true"));
    QCOMPARE(stored.value(QStringLiteral("pad")).toString().size(), storeSize);
}

enum class Refusal { NoRoomForTheLock, FullFileSystem, ReadOnlyFileSystem };
Q_DECLARE_METATYPE(Refusal)

void TestSettingsStore::writesQtRefusesAreTold_data()
{
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<bool>("bySync"); // else when the object goes
    QTest::addColumn<int>("error");
    for (const bool bySync : {true, false}) {
        const char *how = bySync ? "sync" : "object goes";
        QTest::addRow("no room for the lock file, %s", how) << Refusal::NoRoomForTheLock << bySync << EFBIG;
        QTest::addRow("full file system, %s", how) << Refusal::FullFileSystem << bySync << ENOSPC;
        QTest::addRow("read-only file system, %s", how) << Refusal::ReadOnlyFileSystem << bySync << EROFS;
    }
}

void TestSettingsStore::writesQtRefusesAreTold()
{
    QFETCH(Refusal, refusal);
    QFETCH(bool, bySync);
    QFETCH(int, error);
    const QString path = storePath();
    const QString folder = QFileInfo(path).path();
    QVERIFY(replaceStoreText("[General]\nw1Show=false\n[link]\ndiscoveryTarget=127.0.0.1\n"));
    const QByteArray before = readAll(path);
    const QString reason = SystemReason::cl_fText(error);
    QSignalSpy failures(SettingsStore::cl_fInstance(), &SettingsStore::cl_sWriteFailed);
    {
        std::unique_ptr<test::FileSizeLimit> limit;
        std::unique_ptr<test::MountedFolder> mounted;
        if (refusal == Refusal::NoRoomForTheLock) {
            // Room for a few bytes: the store's writer would never be asked.
            limit = std::make_unique<test::FileSizeLimit>(rlim_t(8));
            QVERIFY(limit->cl_fActive());
        } else {
            mounted = std::make_unique<test::MountedFolder>(
                folder, refusal == Refusal::FullFileSystem ? test::MountedFolder::Kind::Full
                                                           : test::MountedFolder::Kind::ReadOnly);
            if (!mounted->cl_fActive())
                QSKIP(qPrintable(QStringLiteral("no file system of its own: ") + mounted->cl_fError()));
        }
        const QStringList filesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        {
            SettingsStore::Settings store = SettingsStore::cl_fOpen();
            QCOMPARE(store.value(QStringLiteral("link/discoveryTarget")).toString(),
                     QStringLiteral("127.0.0.1"));
            store.setValue(QStringLiteral("w1Show"), true);
            if (bySync) {
                store.sync();
                QCOMPARE(store.status(), QSettings::AccessError);
                QCOMPARE(failures.count(), 1);
            } else {
                QCOMPARE(failures.count(), 0);
            }
        }
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.at(0).at(0).toString(), reason);
        QCOMPARE(SettingsStore::cl_fLastError(), reason);
        QVERIFY2(readAll(path) == before, "the old store stays whole");
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), filesBefore);
    }

    // Once the file system takes it again, the change goes in.
    {
        SettingsStore::Settings store = SettingsStore::cl_fOpen();
        store.setValue(QStringLiteral("w1Show"), true);
    }
    QCOMPARE(failures.count(), 1);
    QCOMPARE(SettingsStore::cl_fLastError(), QString());
    const QVariantMap stored = readByQt(readAll(path), cl_vDir->path());
    QCOMPARE(stored.value(QStringLiteral("w1Show")).toString(), QStringLiteral("true"));
    QCOMPARE(stored.value(QStringLiteral("link/discoveryTarget")).toString(), QStringLiteral("127.0.0.1"));
}

void TestSettingsStore::killedWritesLeaveNothingForGood_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("files without a name") << false;
    QTest::newRow("a file system that needs names") << true;
}

// A program writing the store is killed at random moments, twenty times;
// after the next write only the store is there, with that write's settings.
void TestSettingsStore::killedWritesLeaveNothingForGood()
{
    QFETCH(bool, named);
    const QString writer = QCoreApplication::applicationDirPath() + QStringLiteral("/settings_writer");
    QVERIFY2(QFileInfo(writer).isExecutable(), qPrintable(writer));
    const QString path = storePath();
    const QString folder = QFileInfo(path).path();
    QVERIFY(replaceStoreText("[General]\nw1Show=false\n"));
    const auto others = [&] {
        QStringList names =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("Suite.conf"));
        return names;
    };

    QRandomGenerator random(QRandomGenerator::global()->generate());
    int left = 0;
    for (int run = 0; run < 20; ++run) {
        QVERIFY(test::killWhileItWrites(writer, named ? QStringList{QStringLiteral("--named")} : QStringList(),
                                        random));
        left = qMax(left, others().size());
    }
    // The kills did land in writes: without that the test shows nothing.
    QVERIFY2(left > 0, "no kill came while a write was on its way");

    QSignalSpy failures(SettingsStore::cl_fInstance(), &SettingsStore::cl_sWriteFailed);
    {
        SettingsStore::Settings store = SettingsStore::cl_fOpen();
        store.setValue(QStringLiteral("w1Show"), true);
        store.sync();
        QCOMPARE(store.status(), QSettings::NoError);
    }
    QCOMPARE(failures.count(), 0);
    QVERIFY2(others().isEmpty(), qPrintable(others().join(QLatin1Char(' '))));
    QCOMPARE(readByQt(readAll(path), cl_vDir->path()).value(QStringLiteral("w1Show")).toString(),
             QStringLiteral("true"));
}

void TestSettingsStore::linesWithoutANameStopNoWrite_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVariantMap>("alsoKept"); // settings of the file beside those every row holds
    QTest::newRow("empty keys")
        << QByteArray("[General]\n=5\nw1Show=false\n[g]\n=6\nx=2\n[link]\ndiscoveryTarget=127.0.0.1\n")
        << QVariantMap();
    // "[General]" with its first letters lost: a group without a name.
    QTest::newRow("a group without a name")
        << QByteArray("[]eneral\ninstallId=5b0e7d21\n[General]\nw1Show=false\n[g]\nx=2\n[link]"
                      "\ndiscoveryTarget=127.0.0.1\n")
        << QVariantMap();
    QTest::newRow("groups without a name inside")
        << QByteArray("[General]\nw1Show=false\n[g]\nx=2\n[link//]\ny=3\n[/"
                      "]\nz=4\n[link]\ndiscoveryTarget=127.0.0.1\n")
        << QVariantMap();
    // The nameless line's key, stripped of its empty group, is the name of
    // a real line: that line keeps its value, the nameless one is passed over.
    QTest::newRow("a group without a name repeats a real key")
        << QByteArray("[General]\ninstallId=5b0e7d21\nw1Show=false\n[]\ninstallId=00000000\n[g]\nx=2\n[link]"
                      "\ndiscoveryTarget=127.0.0.1\n")
        << QVariantMap{{QStringLiteral("installId"), QStringLiteral("5b0e7d21")}};
    QTest::newRow("a nameless group inside repeats a real key")
        << QByteArray("[General]\nw1Show=false\n[g]\nx=2\n[g/]\nx=7\n[link]\ndiscoveryTarget=127.0.0.1\n")
        << QVariantMap();
    QTest::newRow("the nameless line comes first")
        << QByteArray(
               "[]\ninstallId=00000000\n[General]\ninstallId=5b0e7d21\nw1Show=false\n[g/]\nx=7\n[g]\nx=2\n"
               "[link]\ndiscoveryTarget=127.0.0.1\n")
        << QVariantMap{{QStringLiteral("installId"), QStringLiteral("5b0e7d21")}};
}

// A hand edit left a line Qt lists under an empty key or group ("=5",
// "[]", "g/"): no name reads or writes it. The store passes over such lines
// without a word on the terminal, writes every other setting as Qt writes
// it, and takes later writes; a real line whose name such a line repeats
// (stripped of its empty group) keeps its own value.
void TestSettingsStore::linesWithoutANameStopNoWrite()
{
    QFETCH(QByteArray, text);
    QFETCH(QVariantMap, alsoKept);
    QVERIFY(replaceStoreText(text));
    QStringList warnings;
    static QStringList *seen = nullptr;
    seen = &warnings;
    const QtMessageHandler earlier = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { seen->append(message); });
    const auto restore = qScopeGuard([earlier] { qInstallMessageHandler(earlier); });
    QSignalSpy failures(SettingsStore::cl_fInstance(), &SettingsStore::cl_sWriteFailed);
    for (const char *value : {"yeni", "daha yeni"}) {
        SettingsStore::Settings store = SettingsStore::cl_fOpen();
        store.setValue(QStringLiteral("web/portal"), QString::fromUtf8(value));
        store.sync();
        QCOMPARE(store.status(), QSettings::NoError);
    }
    QCOMPARE(failures.count(), 0);
    QCOMPARE(SettingsStore::cl_fLastError(), QString());
    QCOMPARE(warnings, QStringList());
    QVariantMap expected{{QStringLiteral("w1Show"), QStringLiteral("false")},
                         {QStringLiteral("g/x"), QStringLiteral("2")},
                         {QStringLiteral("link/discoveryTarget"), QStringLiteral("127.0.0.1")},
                         {QStringLiteral("web/portal"), QStringLiteral("daha yeni")}};
    expected.insert(alsoKept);
    QCOMPARE(readAll(storePath()), writtenByQt(expected, cl_vDir->path()));
    QCOMPARE(readByStore(), expected);
}

// The launcher, which has no window to tell it in, finds the store's file a
// named pipe: it neither waits on it nor moves it, and keeps its settings of
// the run in a store of its own; LumeraDesk, started after it, finds the
// pipe, puts it aside and tells. In a child: the choice holds for a whole run.
void TestSettingsStore::aProgramWithoutAWindowLeavesAnUnreadFileInPlace()
{
    const QString path = SettingsStore::cl_fPath();
    auto restore = qScopeGuard([&path] { QFile::remove(path); });
    QVERIFY(test::cl_fLayHostile(test::Hostile::Pipe, path));
    test::BoundedChild child(
        [] {
            SettingsStore::cl_fLeaveUnreadFilesInPlace();
            SettingsStore::Settings store = SettingsStore::cl_fOpen();
            store.setValue(QStringLiteral("launcher/probeAddress"), QStringLiteral("127.0.0.1:9"));
            store.sync();
            return QStringLiteral("%1|%2|%3|%4")
                .arg(store.fileName().startsWith(QDir::tempPath() + QLatin1Char('/')))
                .arg(store.status())
                .arg(SettingsStore::cl_fOpen().value(QStringLiteral("launcher/probeAddress")).toString())
                .arg(SettingsStore::cl_fTakePutAside().size())
                .toUtf8();
        },
        256, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput), QStringLiteral("1|0|127.0.0.1:9|0"));
    // Left where it was, for LumeraDesk.
    const QFileInfo left(path);
    QVERIFY(left.exists() && !left.isFile() && !left.isDir());
    QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath() + QStringLiteral("/replaced")));
}

LUMERA_TEST_MAIN_CORE(TestSettingsStore)
#include "tst_settingsstore.moc"
