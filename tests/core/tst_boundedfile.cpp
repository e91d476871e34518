// The one way the program opens a file it reads from outside: only a
// regular file within its kind's bound, every other thing a name can stand
// for refused with its reason, in a bounded time and memory.
#include "core/boundedfile.h"
#include "tests/support/boundedchild.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/testenvironment.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace lumera;
using namespace lumera::test;

// Lets a Refusal be the type of a data column and be fetched again by QFETCH. The macro has to
// stand outside any namespace and before the first use of the type as a column, hence the full
// name.
Q_DECLARE_METATYPE(lumera::BoundedFile::Refusal)

namespace {

// A small bound of the test's own, passed to cl_fOpenWithin, so that files at the limit and one
// byte beyond it, 4096 and 4097 bytes, cost next to nothing.
constexpr qint64 kBound = 4096;

// A repeating alphabet instead of one fill byte: index 25 is 'z' and index 26 is 'a' again, so
// content that was shifted or filled with zeros does not compare equal.
QByteArray bytesOf(int count)
{
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

// Replaces whatever the file held. It is closed on return, so a later open in the same case finds
// the whole content.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What an open and a whole read gave, in a form the parent compares.
QByteArray outcomeOf(BoundedFile &file, bool opened)
{
    // The child has its own memory, so the refusal, the size and the reason travel as one text. A
    // refused open is not followed by a read, which keeps the reason of the open in the result.
    QByteArray bytes;
    const bool read = opened && file.cl_fReadAll(&bytes);
    return QByteArray::number(int(file.cl_fRefusal())) + '|' + (read ? "read " : "refused ") +
           QByteArray::number(bytes.size()) + '|' + file.cl_fReason().toUtf8();
}

} // namespace

// The rows share one temporary folder but not their files: the first case makes a subfolder for
// each row and the second puts the row's name into the file name.
class TestBoundedFile : public QObject
{
    Q_OBJECT

private slots:
    void opensOnlyARegularFileWithinItsBound_data();
    void opensOnlyARegularFileWithinItsBound();
    void aReadStopsAtTheBound_data();
    void aReadStopsAtTheBound();
    void everyShippedFileFitsItsKind();

private:
    QTemporaryDir cl_vDir;
};

// The first column names what the test has to lay at the path. A value it does not know, such as
// /dev/zero, is used as the path itself. The size is the number of bytes a full read gives, so it
// is 0 for each refusal, but also for the empty file, which is accepted.
void TestBoundedFile::opensOnlyARegularFileWithinItsBound_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<BoundedFile::Refusal>("refusal");
    QTest::addColumn<int>("size"); // the bytes read when opened
    QTest::addColumn<QString>("reason");
    const QString notAFile = QStringLiteral("bir dosya değil: bir aygıt, boru ya da soket");
    QTest::newRow("a file") << "file" << BoundedFile::Refusal::None << 100 << QString();
    QTest::newRow("a file at the bound")
        << "at bound" << BoundedFile::Refusal::None << int(kBound) << QString();
    QTest::newRow("a link to a file") << "link to file" << BoundedFile::Refusal::None << 100 << QString();
    QTest::newRow("a link to a link to a file")
        << "link to link" << BoundedFile::Refusal::None << 100 << QString();
    QTest::newRow(cl_fHostileName(Hostile::Empty)) << "empty" << BoundedFile::Refusal::None << 0 << QString();
    QTest::newRow(cl_fHostileName(Hostile::Garbage))
        << "garbage" << BoundedFile::Refusal::None << 36 << QString();
    QTest::newRow(cl_fHostileName(Hostile::DeviceLink))
        << "device link" << BoundedFile::Refusal::NotAFile << 0 << notAFile;
    QTest::newRow("a device itself") << "/dev/zero" << BoundedFile::Refusal::NotAFile << 0 << notAFile;
    QTest::newRow(cl_fHostileName(Hostile::Pipe))
        << "pipe" << BoundedFile::Refusal::NotAFile << 0 << notAFile;
    QTest::newRow(cl_fHostileName(Hostile::Folder))
        << "folder" << BoundedFile::Refusal::Folder << 0 << "bir klasör, dosya değil";
    QTest::newRow("missing") << "missing" << BoundedFile::Refusal::Missing << 0 << "böyle bir dosya yok";
    QTest::newRow("a link that leads nowhere")
        << "dangling" << BoundedFile::Refusal::Missing << 0 << "böyle bir dosya yok";
    // One byte too many is told in exact bytes on both sides, 4097 against 4096, unlike the next
    // row, where both sizes come from cl_fSizeText.
    QTest::newRow("one byte beyond the bound")
        << "beyond" << BoundedFile::Refusal::TooLarge << 0
        << QStringLiteral("çok büyük: %1, bu tür bir dosya en çok %2 olur")
               .arg(QStringLiteral("%1 bayt").arg(QLocale().toString(kBound + 1)),
                    QStringLiteral("%1 bayt").arg(QLocale().toString(kBound)));
    QTest::newRow(cl_fHostileName(Hostile::Large))
        << "large" << BoundedFile::Refusal::TooLarge << 0
        << QStringLiteral("çok büyük: %1, bu tür bir dosya en çok %2 olur")
               .arg(BoundedFile::cl_fSizeText(50 * 1024 * 1024), BoundedFile::cl_fSizeText(kBound));
    // The system tells no size for it, and it holds more than the bound.
    QTest::newRow("a file of unknown size beyond the bound")
        << "/proc/self/smaps" << BoundedFile::Refusal::TooLarge << 0
        << QStringLiteral("çok büyük: bu tür bir dosya en çok %1 olur")
               .arg(BoundedFile::cl_fSizeText(kBound));
    QTest::newRow("no name") << "" << BoundedFile::Refusal::Missing << 0 << "böyle bir dosya yok";
}

// Each open runs in a child of bounded memory and processor time, and the
// test waits for its end: a reader that followed /dev/zero would run out of
// its memory, one that waited on the pipe would never end.
void TestBoundedFile::opensOnlyARegularFileWithinItsBound()
{
    QFETCH(QString, what);
    QFETCH(BoundedFile::Refusal, refusal);
    QFETCH(int, size);
    QFETCH(QString, reason);
    // The row's name makes the folder, so links and targets of the same file name do not meet
    // across rows.
    const QString dir = cl_vDir.path() + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(dir));
    QString path = dir + QStringLiteral("/file.dat");
    const QString target = dir + QStringLiteral("/target.dat");
    // Both link rows share the prefix "link to" and put the hundred bytes at the target, leaving
    // the path free for the link.
    if (what == QLatin1String("file") || what.startsWith(QLatin1String("link to"))) {
        QVERIFY(writeFile(what == QLatin1String("file") ? path : target, bytesOf(100)));
        if (what == QLatin1String("link to file"))
            QVERIFY(QFile::link(target, path));
        // Makes a chain: file.dat leads to between.dat, which leads to target.dat. The first
        // argument of QFile::link is the file pointed to and the second the link that is made.
        if (what == QLatin1String("link to link")) {
            QVERIFY(QFile::link(target, dir + QStringLiteral("/between.dat")));
            QVERIFY(QFile::link(dir + QStringLiteral("/between.dat"), path));
        }
    } else if (what == QLatin1String("at bound") || what == QLatin1String("beyond")) {
        QVERIFY(writeFile(path, bytesOf(int(what == QLatin1String("at bound") ? kBound : kBound + 1))));
    } else if (what == QLatin1String("empty")) {
        QVERIFY(cl_fLayHostile(Hostile::Empty, path));
    } else if (what == QLatin1String("garbage")) {
        QVERIFY(cl_fLayHostile(Hostile::Garbage, path));
    } else if (what == QLatin1String("device link")) {
        QVERIFY(cl_fLayHostile(Hostile::DeviceLink, path));
    } else if (what == QLatin1String("pipe")) {
        QVERIFY(cl_fLayHostile(Hostile::Pipe, path));
    } else if (what == QLatin1String("folder")) {
        QVERIFY(cl_fLayHostile(Hostile::Folder, path));
    } else if (what == QLatin1String("large")) {
        // The size must agree with the one in the row's expected reason, 50 * 1024 * 1024 bytes.
        QVERIFY(cl_fLayHostile(Hostile::Large, path, "<KYBGeneral>", 50 * 1024 * 1024));
    } else if (what == QLatin1String("dangling")) {
        QVERIFY(QFile::link(dir + QStringLiteral("/gone.dat"), path));
    } else if (what == QLatin1String("missing")) {
        // nothing laid
    } else {
        path = what;
    }

    BoundedChild child(
        [&] {
            BoundedFile file;
            return outcomeOf(file, file.cl_fOpenWithin(path, kBound));
        },
        64, 30);
    // The time limit on the clock is needed beside the one on processor time: a process that waits
    // on a pipe uses no processor time and would not be ended by the latter.
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 60000);
    // Tells a child that was stopped from one that gave a wrong answer, and prints how it ended;
    // its output means something just in the second case.
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    // Has to be built in exactly the form that outcomeOf gives, separators included.
    const QByteArray expected = QByteArray::number(int(refusal)) + '|' +
                                (refusal == BoundedFile::Refusal::None ? "read " : "refused ") +
                                QByteArray::number(size) + '|' + reason.toUtf8();
    QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput), QString::fromUtf8(expected));

    // The one-call form says the same (in this process: only where nothing
    // could hold it up).
    const bool hazard = what == QLatin1String("pipe") || what == QLatin1String("device link") ||
                        what.startsWith(QLatin1Char('/'));
    // Rows that are too large stay out because cl_fRead goes by the bound of Kind::Text and not by
    // kBound, so their outcome here would be another one.
    if (!hazard && refusal != BoundedFile::Refusal::TooLarge) {
        // The outputs start with wrong values on purpose, so the checks show that cl_fRead sets
        // all of them: the bytes are emptied on a refusal, and the kind becomes None on success.
        QByteArray bytes("left over");
        QString told;
        BoundedFile::Refusal kind = BoundedFile::Refusal::Unreadable;
        QCOMPARE(BoundedFile::cl_fRead(path, BoundedFile::Kind::Text, &bytes, &told, &kind),
                 refusal == BoundedFile::Refusal::None);
        QCOMPARE(kind, refusal);
        QCOMPARE(told, reason);
        QCOMPARE(bytes.size(), size);
    }
}

// The file holds 100 bytes when it is opened. Adding 3996 fills the bound of 4096 exactly and is
// still read; adding 4096 makes 4196 and is refused.
void TestBoundedFile::aReadStopsAtTheBound_data()
{
    QTest::addColumn<int>("grown"); // bytes added after the open
    QTest::addColumn<bool>("stream");
    QTest::addColumn<bool>("read");
    QTest::newRow("nothing added") << 0 << false << true;
    QTest::newRow("grown up to the bound") << int(kBound - 100) << false << true;
    QTest::newRow("grown beyond the bound") << int(kBound) << false << false;
    QTest::newRow("streamed, grown beyond the bound") << int(kBound) << true << false;
    QTest::newRow("streamed, nothing added") << 0 << true << true;
}

// A file that grows after it was opened (another program writes it) is
// read only up to the bound; the rest is refused, whole reads and streams
// alike.
void TestBoundedFile::aReadStopsAtTheBound()
{
    QFETCH(int, grown);
    QFETCH(bool, stream);
    QFETCH(bool, read);
    const QString path =
        cl_vDir.filePath(QStringLiteral("growing-%1.dat").arg(QTest::currentDataTag()).replace(' ', '-'));
    QByteArray content;
    {
        QDataStream out(&content, QIODevice::WriteOnly);
        // A streamed byte array is a four-byte length and its data, so 96 bytes make a file of
        // 100.
        out << bytesOf(96);
    }
    QVERIFY(writeFile(path, content));
    BoundedFile file;
    QVERIFY(file.cl_fOpenWithin(path, kBound));
    // The size is checked before the file grows, so the open itself has no reason to refuse and
    // the bound has to hold during the read.
    QCOMPARE(file.cl_fSize(), qint64(content.size()));
    {
        QFile more(path);
        QVERIFY(more.open(QIODevice::Append));
        QCOMPARE(more.write(bytesOf(grown)), qint64(grown));
    }
    if (stream) {
        QDataStream in(file.cl_fDevice());
        QByteArray first;
        in >> first;
        QCOMPARE(first, bytesOf(96));
        // The first value took 100 bytes, which leaves 3996 below the bound. A request for 4096
        // more comes up short, and QDataStream turns that into a failed status; with nothing added
        // the request is for 0 bytes and the status stays Ok.
        QByteArray rest(grown, '\0');
        in.readRawData(rest.data(), rest.size());
        QCOMPARE(in.status() == QDataStream::Ok, read);
    } else {
        QByteArray bytes;
        QCOMPARE(file.cl_fReadAll(&bytes), read);
        // A refused read hands out nothing, not the part that would have fitted, so a caller
        // cannot take a cut file for a whole one.
        QCOMPARE(bytes.size(), read ? content.size() + grown : 0);
    }
    QCOMPARE(file.cl_fRefusal(), read ? BoundedFile::Refusal::None : BoundedFile::Refusal::TooLarge);
    QCOMPARE(file.cl_fReason(), read ? QString()
                                     : QStringLiteral("çok büyük: bu tür bir dosya en çok %1 olur")
                                           .arg(BoundedFile::cl_fSizeText(kBound)));
    // Closing must not wipe the refusal, so a caller may close first and ask for the outcome
    // afterwards.
    file.cl_fClose();
    QCOMPARE(file.cl_fRefusal(), read ? BoundedFile::Refusal::None : BoundedFile::Refusal::TooLarge);
}

// Every file the program ships into the data folder opens within the bound
// of its kind, with room to spare: the bounds refuse only what no program
// of ours wrote.
void TestBoundedFile::everyShippedFileFitsItsKind()
{
    const QString shipped = QCoreApplication::applicationDirPath();
    // The folder gives the kind to start from; names and endings tested in the loop override it,
    // for instance a picture that lies below styles. The test needs these folders beside its own
    // program.
    const QList<QPair<QString, BoundedFile::Kind>> trees{
        {QStringLiteral("PLCData"), BoundedFile::Kind::Text},
        {QStringLiteral("styles"), BoundedFile::Kind::StyleSheet},
        {QStringLiteral("scada_data"), BoundedFile::Kind::PageAsset},
        {QStringLiteral("electricaldrawings"), BoundedFile::Kind::Picture}};
    int seen = 0;
    for (const auto &tree : trees) {
        QDirIterator it(shipped + QLatin1Char('/') + tree.first, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = it.fileName();
            BoundedFile::Kind kind = tree.second;
            if (name == QLatin1String("kybgnrl1.dat"))
                kind = BoundedFile::Kind::GeneralSettings;
            else if (name == QLatin1String("clib_genel.xml"))
                kind = BoundedFile::Kind::CommandLibrary;
            else if (name.endsWith(QLatin1String(".qm")))
                kind = BoundedFile::Kind::Translation;
            else if (QRegularExpression(QStringLiteral("\\.(png|jpe?g|gif|bmp|svg|ico)$"))
                         .match(name)
                         .hasMatch())
                kind = BoundedFile::Kind::Picture;
            else if (name.endsWith(QLatin1String(".ttf")) || name.endsWith(QLatin1String(".otf")))
                kind = BoundedFile::Kind::Font;
            BoundedFile file;
            QVERIFY2(file.cl_fOpen(path, kind), qPrintable(path + QStringLiteral(": ") + file.cl_fReason()));
            // Room to spare means a factor of four: with a bound of 4096 bytes a shipped file
            // could have 1024 at most.
            QVERIFY2(file.cl_fSize() * 4 <= BoundedFile::cl_fBound(kind), qPrintable(path));
            ++seen;
        }
    }
    // A folder that is not there gives an empty iteration and no error. Without this count the
    // case would pass without having opened a single file.
    QVERIFY(seen > 10);
}

LUMERA_TEST_MAIN_CORE(TestBoundedFile)
#include "tst_boundedfile.moc"
