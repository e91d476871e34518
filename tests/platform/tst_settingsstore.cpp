// The user's settings store. Its INI text against Qt's own writer and reader
// (nobody here wrote those): for every kind of value the store writes the
// bytes Qt writes, and reads what Qt reads. On a disk that fills up part-way
// a change is refused with the system's reason, the old file stays whole and
// no temporary file is left; the change goes in once there is room.
#include "platform/initext.h"
#include "platform/settingsstore.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/testenvironment.h"

#include <QDateTime>
#include <QDir>
#include <QRect>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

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

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void theTextIsQts_data();
    void theTextIsQts();
    void linesQtPassesOverArePassedOver();
    void fullDisk_data();
    void fullDisk();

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
    // The same bytes as Qt's writer.
    QCOMPARE(IniText::cl_fWrite(values), qtText);
    // The same values as Qt's reader, from the same text.
    const QVariantMap qtRead = readByQt(qtText, cl_vDir->path());
    QVariantMap ours;
    QVERIFY(IniText::cl_fRead(qtText, &ours));
    QVERIFY2(ours == qtRead, qPrintable(describe(ours) + QStringLiteral(" | Qt: ") + describe(qtRead)));
    for (auto it = ours.cbegin(); it != ours.cend(); ++it)
        QCOMPARE(it.value().userType(), qtRead.value(it.key()).userType());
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
    QVariantMap ours;
    QVERIFY(!IniText::cl_fRead(text, &ours));
    const QVariantMap qtRead = readByQt(text, cl_vDir->path());
    QVERIFY2(ours == qtRead, qPrintable(describe(ours) + QStringLiteral(" | Qt: ") + describe(qtRead)));
    QCOMPARE(ours.value(QStringLiteral("link/discoveryTarget")).toString(), QStringLiteral("127.0.0.1"));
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
        QSettings store = SettingsStore::cl_fOpen();
        store.clear();
        store.setValue(QStringLiteral("pad"), QString(storeSize, QLatin1Char('x')));
        store.setValue(QStringLiteral("w1Show"), false);
        store.sync();
        QCOMPARE(store.status(), QSettings::NoError);
    }
    const QByteArray before = readAll(path);
    QVERIFY(before.size() > storeSize);
    const QStringList filesBefore = QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden);

    QSettings store = SettingsStore::cl_fOpen();
    store.setValue(QStringLiteral("w1Show"), true);
    {
        test::FileSizeLimit full{rlim_t(limit)};
        QVERIFY(full.cl_fActive());
        store.sync();
    }
    QCOMPARE(store.status(), QSettings::AccessError);
    QCOMPARE(SettingsStore::cl_fLastError(), QString::fromLocal8Bit(std::strerror(EFBIG)));
    QVERIFY2(readAll(path) == before, "the old store stays whole");
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), filesBefore);

    // With room again the change goes in (the first status stays with an
    // object, so another one looks).
    QSettings again = SettingsStore::cl_fOpen();
    again.sync();
    QCOMPARE(again.status(), QSettings::NoError);
    QCOMPARE(SettingsStore::cl_fLastError(), QString());
    const QVariantMap stored = readByQt(readAll(path), cl_vDir->path());
    QCOMPARE(stored.value(QStringLiteral("w1Show")).toString(), QStringLiteral("true"));
    QCOMPARE(stored.value(QStringLiteral("pad")).toString().size(), storeSize);
}

LUMERA_TEST_MAIN_CORE(TestSettingsStore)
#include "tst_settingsstore.moc"
