// The single-instance segment: the block form, ownership, hand-over (only to
// the owner on the same display), and what is left when an owner dies (a
// second process plays the owner for that).
#include "platform/singleinstancesegment.h"
#include "tests/support/sessiondisplay.h"
#include "tests/support/testenvironment.h"

#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>

using namespace lumera;
using lumera::test::SessionDisplay;
using Create = SingleInstanceSegment::CreateResult;
using HandOver = SingleInstanceSegment::HandOverResult;

// Registers both result types with Qt's meta-type system, which test data columns depend on:
// handOverSequences_data has a column of QList<HandOver>.
Q_DECLARE_METATYPE(Create)
Q_DECLARE_METATYPE(HandOver)

namespace {

// Gives the segment's file so that tests can check the file system independently of the class. It
// also works for an object that never created a segment, since the name exists without one.
QString segmentFile(const SingleInstanceSegment &segment)
{
    return QStringLiteral("/dev/shm") + segment.osName();
}

QString holderProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/segmentholder");
}

// One line of the holder's output, waiting for it as long as the holder runs.
QString readLine(QProcess &process)
{
    // One wait may bring only part of a line, so the loop goes on until a line end has arrived.
    // Each wait is limited to 10 seconds.
    while (!process.canReadLine()) {
        if (process.state() == QProcess::NotRunning || !process.waitForReadyRead(10000))
            return QStringLiteral("<no answer>");
    }
    // Cuts the line end only. An empty line therefore comes back as an empty string, which callers
    // can tell from "<no answer>".
    return QString::fromLocal8Bit(process.readLine()).chopped(1);
}

// Leaves a stale segment: an owner that died holding an unread hand-over.
void leaveCrashedOwner(const QString &unread)
{
    // A failed check in here returns only from this helper and the calling test goes on, which is
    // why crashedOwner checks for the leftover file itself.
    QProcess holder;
    holder.start(holderProgram(), {QStringLiteral("crash"), unread});
    QVERIFY(holder.waitForFinished(10000));
    // CrashExit means the holder was ended by a signal; a normal exit could have let it clean up,
    // and nothing stale would remain.
    QCOMPARE(holder.exitStatus(), QProcess::CrashExit);
}

} // namespace

// The slots use the default key, so within one session they all meet on one segment name. Owners
// are local objects whose ownership ends with their scope; one that outlived its slot would turn
// the next create() into AlreadyRunning.
class TestSingleInstanceSegment : public QObject
{
    Q_OBJECT

private slots:
    void blockForm_data();
    void blockForm();
    void damagedBlocks_data();
    void damagedBlocks();
    void oneOwnerAtATime();
    void segmentIsOwnerOnlyAndPerTest();
    void handOverSequences_data();
    void handOverSequences();
    void handOverPadsWithZeros();
    void handOverStaysOnItsDisplay_data();
    void handOverStaysOnItsDisplay();
    void createResetsWhatWasLeft();
    void noOwnerMeansNoInstance();
    void ownerInAnotherProcess();
    void crashedOwner_data();
    void crashedOwner();
};

// A block is a four-byte big-endian byte count followed by the text as big-endian UTF-16, the
// layout QDataStream uses for a QString. The count is in bytes, two for each UTF-16 unit.
void TestSingleInstanceSegment::blockForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected"); // empty: refused
    // A character outside the basic plane takes two UTF-16 units, d83d and de00, so it counts as
    // two towards the limit.
    const QString pair = QString::fromUcs4(U"\U0001F600");
    // Three letters of two bytes each give the count 6.
    QTest::newRow("bos") << QStringLiteral("bos")
                         << QByteArray::fromHex("00000006"
                                                "0062006f0073");
    QTest::newRow("empty") << QStringLiteral("") << QByteArray::fromHex("00000000");
    // A null string is told from an empty one by the count ffffffff instead of 0, with no text
    // after either.
    QTest::newRow("null") << QString() << QByteArray::fromHex("ffffffff");
    QTest::newRow("turkish letter") << QStringLiteral("ş.zpr")
                                    << QByteArray::fromHex("0000000a"
                                                           "015f002e007a00700072");
    // 254 units make 508 bytes, which is 1fc in hex; with the four bytes of the count that is
    // exactly 512.
    QTest::newRow("254 fills it exactly")
        << QString(254, QLatin1Char('a'))
        << QByteArray::fromHex("000001fc") + QByteArray::fromHex("0061").repeated(254);
    // One more unit would need 4 + 510 = 514 bytes, and serialise() answers with an empty array
    // instead of a shortened text.
    QTest::newRow("255 is refused") << QString(255, QLatin1Char('a')) << QByteArray();
    QTest::newRow("127 surrogate pairs fit")
        << pair.repeated(127)
        << QByteArray::fromHex("000001fc") + QByteArray::fromHex("d83dde00").repeated(127);
    // The single letter after the 127 pairs makes 255 units, one above the limit, so the limit is
    // on units and not on visible characters.
    QTest::newRow("a pair more does not") << pair.repeated(127) + QLatin1Char('a') << QByteArray();
}

void TestSingleInstanceSegment::blockForm()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    const QByteArray bytes = SingleInstanceSegment::serialise(text);
    // Compared as hex so that a mismatch is readable. This is also the check that separates null
    // from empty, since comparing two QStrings treats them as equal.
    QCOMPARE(bytes.toHex(), expected.toHex());
    // fits() has to agree with serialise() on every row, as callers may ask it before handing
    // over.
    QCOMPARE(SingleInstanceSegment::fits(text), !expected.isEmpty());
    if (!expected.isEmpty()) {
        QVERIFY(bytes.size() <= SingleInstanceSegment::cl_vSize);
        // The block is filled up to 512 bytes with 'x', so the text only comes back right if
        // deserialise() goes by the count and ignores what follows.
        QCOMPARE(SingleInstanceSegment::deserialise(bytes + QByteArray(512 - bytes.size(), 'x')), text);
    }
}

void TestSingleInstanceSegment::damagedBlocks_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("expected");
    // The count 3 would end in the middle of a UTF-16 unit, although three bytes are really there.
    QTest::newRow("odd byte count") << QByteArray::fromHex("00000003006200") << QString();
    // The count is 200 in hex, 512 bytes, but only 508 remain in a block once its own four bytes
    // are taken off.
    QTest::newRow("count beyond the segment")
        << QByteArray::fromHex("00000200") + QByteArray(508, 'a') << QString();
    // Six bytes are announced and three follow, so reading by the count would run past the end.
    QTest::newRow("cut short") << QByteArray::fromHex("00000006006200") << QString();
    // Three bytes are too few even for the count itself.
    QTest::newRow("count only") << QByteArray::fromHex("000000") << QString();
    // A sound block for contrast: four bytes of text, then 504 zeros up to the full 512, and the
    // zeros must not become part of the text.
    QTest::newRow("a path after zeros")
        << QByteArray::fromHex("0000000400780079") + QByteArray(504, '\0') << QStringLiteral("xy");
}

void TestSingleInstanceSegment::damagedBlocks()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, expected);
    // A damaged block gives an empty string, never the readable part of the text.
    QCOMPARE(SingleInstanceSegment::deserialise(block), expected);
}

void TestSingleInstanceSegment::oneOwnerAtATime()
{
    SingleInstanceSegment first;
    SingleInstanceSegment second;
    // This object only asks and never creates, so its answers show what an outsider sees at each
    // step.
    SingleInstanceSegment probe;
    QCOMPARE(probe.isRunning(), false);
    QCOMPARE(first.create(), Create::Created);
    QVERIFY(first.isOwner());
    QCOMPARE(second.create(), Create::AlreadyRunning);
    QVERIFY(!second.isOwner());
    QCOMPARE(probe.isRunning(), true);
    first.release();
    // Releasing must remove the file and not just give up ownership.
    QVERIFY(!QFileInfo::exists(segmentFile(first)));
    QCOMPARE(probe.isRunning(), false);
    // The object refused earlier can try again and succeed; a refusal does not use it up.
    QCOMPARE(second.create(), Create::Created);
}

void TestSingleInstanceSegment::segmentIsOwnerOnlyAndPerTest()
{
    SingleInstanceSegment owner;
    QCOMPARE(owner.create(), Create::Created);
    QVERIFY(owner.osName().contains(SingleInstanceSegment::defaultKey()));
    // The suffix comes last in the name and keeps the test's segment apart from that of a running
    // program.
    QVERIFY(owner.osName().endsWith(qEnvironmentVariable("LUMERA_SHM_SUFFIX")));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(segmentFile(owner)).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0600));
    // The file has exactly the size of one block.
    QCOMPARE(info.st_size, off_t(SingleInstanceSegment::cl_vSize));

    // Another suffix is another segment.
    const QByteArray mine = qgetenv("LUMERA_SHM_SUFFIX");
    // From here until the variable is put back, nothing is checked: results are only collected,
    // because a failing check would return and leave the wrong suffix for the slots that follow.
    qputenv("LUMERA_SHM_SUFFIX", mine + "-other");
    SingleInstanceSegment other;
    const QString otherName = other.osName();
    const bool otherRunning = other.isRunning();
    const Create otherCreated = other.create();
    other.release();
    qputenv("LUMERA_SHM_SUFFIX", mine);
    QVERIFY(otherName != owner.osName());
    // The owner under the first suffix is still alive here, so an answer of true would mean that
    // the two names share a segment.
    QCOMPARE(otherRunning, false);
    QCOMPARE(otherCreated, Create::Created);
}

void TestSingleInstanceSegment::handOverSequences_data()
{
    // Each text is paired by index with its result, so both lists must have the same length. The
    // owner takes only after all hand-overs are done.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<HandOver>>("results");
    QTest::addColumn<QStringList>("taken"); // take() after the hand-overs, then once more
    // A slash and 253 letters make 254 characters, the most that fits; tooLong adds one.
    const QString longest = QLatin1Char('/') + QString(253, QLatin1Char('p'));
    const QString tooLong = longest + QLatin1Char('x');
    QTest::newRow("one path, taken once")
        << QStringList{QStringLiteral("/home/u/Proje 1.zpr")} << QList<HandOver>{HandOver::Delivered}
        << QStringList{QStringLiteral("/home/u/Proje 1.zpr"), QString()};
    // The segment holds a single block and does not queue: the second hand-over is delivered over
    // the unread first one.
    QTest::newRow("the later of two wins") << QStringList{QStringLiteral("/a.zpr"), QStringLiteral("/b.zpr")}
                                           << QList<HandOver>{HandOver::Delivered, HandOver::Delivered}
                                           << QStringList{QStringLiteral("/b.zpr"), QString()};
    QTest::newRow("254 characters arrive whole")
        << QStringList{longest} << QList<HandOver>{HandOver::Delivered} << QStringList{longest, QString()};
    QTest::newRow("255 characters are refused, not cut")
        << QStringList{tooLong} << QList<HandOver>{HandOver::TooLong} << QStringList{QString(), QString()};
    // The length has to be checked before anything is written, otherwise the refused path would
    // destroy the one still waiting.
    QTest::newRow("a refused path leaves an earlier one")
        << QStringList{QStringLiteral("/a.zpr"), tooLong}
        << QList<HandOver>{HandOver::Delivered, HandOver::TooLong}
        << QStringList{QStringLiteral("/a.zpr"), QString()};
    QTest::newRow("empty is not handed over")
        << QStringList{QString()} << QList<HandOver>{HandOver::NothingToHandOver}
        << QStringList{QString(), QString()};
    // "bos" is what the owner writes back after taking. Handed over as a text it is delivered, but
    // take() reads it as "nothing there".
    QTest::newRow("the empty marker is no path")
        << QStringList{QStringLiteral("bos")} << QList<HandOver>{HandOver::Delivered}
        << QStringList{QString(), QString()};
}

void TestSingleInstanceSegment::handOverSequences()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<HandOver>, results);
    QFETCH(QStringList, taken);
    SingleInstanceSegment owner;
    QCOMPARE(owner.create(), Create::Created);
    // The writer never calls create(); handing over needs no ownership.
    SingleInstanceSegment writer;
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(writer.handOver(texts.at(i)), results.at(i));
    // The second round of take() must come back empty, which shows that the first one cleared the
    // segment.
    for (const QString &expected : taken)
        QCOMPARE(owner.take(), expected);
}

void TestSingleInstanceSegment::handOverPadsWithZeros()
{
    SingleInstanceSegment owner;
    QCOMPARE(owner.create(), Create::Created);
    SingleInstanceSegment writer;
    // 200 characters fill 4 + 400 = 404 bytes. When the owner takes them, only the first 10 bytes
    // are overwritten, so old letters remain from byte 10 on.
    QCOMPARE(writer.handOver(QString(200, QLatin1Char('z'))), HandOver::Delivered);
    QCOMPARE(owner.take().size(), 200);
    // The owner wrote "bos" back over the start only; a short hand-over then
    // clears what the long one left behind it.
    QCOMPARE(writer.handOver(QStringLiteral("/k.zpr")), HandOver::Delivered);
    // takeBlock() gives the raw bytes, where take() would stop at the count and hide whatever lies
    // behind the text.
    const QByteArray block = owner.takeBlock();
    QCOMPARE(block.size(), SingleInstanceSegment::cl_vSize);
    const QByteArray head = SingleInstanceSegment::serialise(QStringLiteral("/k.zpr"));
    QCOMPARE(block.left(head.size()).toHex(), head.toHex());
    // The new path fills 4 + 12 = 16 bytes; the other 496 must be zero, with none of the earlier
    // letters left.
    QCOMPARE(block.mid(head.size()), QByteArray(SingleInstanceSegment::cl_vSize - head.size(), '\0'));
    // takeBlock() also marks the segment as empty: ten bytes, the count 6 and the three letters of
    // "bos".
    QCOMPARE(owner.takeBlock().left(10).toHex(), QByteArray("000000060062006f0073"));
}

void TestSingleInstanceSegment::handOverStaysOnItsDisplay_data()
{
    QTest::addColumn<QByteArray>("ownerX");
    QTest::addColumn<QByteArray>("ownerWayland");
    QTest::addColumn<QByteArray>("startX");
    QTest::addColumn<QByteArray>("startWayland");
    QTest::addColumn<bool>("sameSession");
    QTest::newRow("the same display") << QByteArray(":0") << QByteArray() << QByteArray(":0") << QByteArray()
                                      << true;
    // The screen number is dropped on both sides, so this row and the next hold whichever side
    // carries it.
    QTest::newRow(":0 and :0.0 are one") << QByteArray(":0") << QByteArray() << QByteArray(":0.0")
                                         << QByteArray() << true;
    QTest::newRow(":0.0 and :0 are one") << QByteArray(":0.0") << QByteArray() << QByteArray(":0")
                                         << QByteArray() << true;
    QTest::newRow("a remote display and its screen")
        << QByteArray("localhost:10") << QByteArray() << QByteArray("localhost:10.0") << QByteArray() << true;
    QTest::newRow("another X display") << QByteArray(":0") << QByteArray() << QByteArray(":1") << QByteArray()
                                       << false;
    // The X display is the same on both sides, yet the Wayland display decides and keeps them
    // apart.
    QTest::newRow("another Wayland display")
        << QByteArray(":0") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("wayland-1") << false;
    // The reverse case: different X displays do not matter when the Wayland display is the same.
    QTest::newRow("the same Wayland display")
        << QByteArray(":0") << QByteArray("wayland-0") << QByteArray(":1") << QByteArray("wayland-0") << true;
    // One side is named after its Wayland display and the other after ":0", so they do not meet
    // although both have the same X display.
    QTest::newRow("an X session beside a Wayland one")
        << QByteArray(":0") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray() << false;
    // Without a display the name has no session part, and both sides form the same one.
    QTest::newRow("no display on either side") << QByteArray() << QByteArray() << QByteArray() << QByteArray()
                                               << true;
    QTest::newRow("a display against none") << QByteArray(":0") << QByteArray() << QByteArray() << QByteArray()
                                            << false;
}

// The owner runs in one session; a start in a session of the same user finds
// it, hands its file over and ends, or finds nobody and becomes the owner of
// its own.
void TestSingleInstanceSegment::handOverStaysOnItsDisplay()
{
    QFETCH(QByteArray, ownerX);
    QFETCH(QByteArray, ownerWayland);
    QFETCH(QByteArray, startX);
    QFETCH(QByteArray, startWayland);
    QFETCH(bool, sameSession);
    const QString path = QStringLiteral("/home/u/Başka oturum.zpr");

    // Declared outside the block so that it outlives the display it was created under. The take()
    // at the end runs without that display and must still reach the segment made there.
    SingleInstanceSegment owner;
    {
        SessionDisplay display(ownerX, ownerWayland);
        QCOMPARE(owner.create(), Create::Created);
    }
    // The results are carried out of the block and start from values the checks below would not
    // all accept, so a skipped step shows.
    bool running = false;
    HandOver handedOver = HandOver::Failed;
    Create created = Create::Failed;
    {
        SessionDisplay display(startX, startWayland);
        SingleInstanceSegment start;
        running = start.isRunning();
        // The hand-over comes before create(), as in a real start: in another session create()
        // makes this object an owner itself, and there would then be an instance to hand over to.
        handedOver = start.handOver(path);
        created = start.create();
        QCOMPARE(start.isOwner(), !sameSession);
        // In the same session this object never became the owner, and its release must not take
        // the segment away from the real one; the last check of this slot confirms that.
        start.release();
    }
    QCOMPARE(running, sameSession);
    QCOMPARE(handedOver, sameSession ? HandOver::Delivered : HandOver::NoInstance);
    QCOMPARE(created, sameSession ? Create::AlreadyRunning : Create::Created);
    // In another session the owner must find nothing, so the path has not leaked across displays.
    QCOMPARE(owner.take(), sameSession ? path : QString());
    QVERIFY(owner.isOwner());
}

void TestSingleInstanceSegment::createResetsWhatWasLeft()
{
    {
        SingleInstanceSegment owner;
        QCOMPARE(owner.create(), Create::Created);
        // A temporary writer leaves a path that the owner never takes before its scope ends.
        QCOMPARE(SingleInstanceSegment().handOver(QStringLiteral("/left.zpr")), HandOver::Delivered);
    }
    SingleInstanceSegment next;
    QCOMPARE(next.create(), Create::Created);
    // A path meant for the previous owner must not be opened by the next one.
    QCOMPARE(next.take(), QString());
}

void TestSingleInstanceSegment::noOwnerMeansNoInstance()
{
    SingleInstanceSegment writer;
    QCOMPARE(writer.handOver(QStringLiteral("/a.zpr")), HandOver::NoInstance);
    // A hand-over only looks for a segment; creating one would make a later start believe that an
    // instance is running.
    QVERIFY(!QFileInfo::exists(segmentFile(writer)));
    QCOMPARE(writer.isRunning(), false);
    // Finding nobody is an ordinary answer, not a failure, so no error text is set.
    QVERIFY(writer.errorString().isEmpty());
}

void TestSingleInstanceSegment::ownerInAnotherProcess()
{
    QProcess holder;
    holder.start(holderProgram(), {QStringLiteral("hold")});
    // This line is the signal that the segment exists. Without waiting for it, the checks below
    // could run before the holder has created anything.
    QCOMPARE(readLine(holder), QStringLiteral("created"));
    SingleInstanceSegment here;
    QCOMPARE(here.isRunning(), true);
    QCOMPARE(here.create(), Create::AlreadyRunning);
    // The path holds a letter outside ASCII, so the text has to survive the way through the
    // segment and back through the holder's output.
    QCOMPARE(here.handOver(QStringLiteral("/srv/ş.zpr")), HandOver::Delivered);
    holder.write("take\n");
    QCOMPARE(readLine(holder), QStringLiteral("/srv/ş.zpr"));
    holder.write("take\n");
    // An empty line means the holder answered and had nothing left; a holder that had died would
    // give "<no answer>".
    QCOMPARE(readLine(holder), QString());
    // Closing its input tells the holder to finish. It then exits normally, and unlike after a
    // crash the segment has to be gone.
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(holder.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(segmentFile(here)));
    QCOMPARE(here.isRunning(), false);
}

// Each row makes a different call the first one to meet the dead owner's segment, since that first
// call has to deal with it.
void TestSingleInstanceSegment::crashedOwner_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("the launcher's probe") << QStringLiteral("isRunning");
    QTest::newRow("a hand-over") << QStringLiteral("handOver");
    QTest::newRow("the next start") << QStringLiteral("create");
}

void TestSingleInstanceSegment::crashedOwner()
{
    QFETCH(QString, action);
    leaveCrashedOwner(QStringLiteral("/unread.zpr"));
    SingleInstanceSegment segment;
    // Guards the rows below: without a leftover file they would pass as if there had never been an
    // owner.
    QVERIFY2(QFileInfo::exists(segmentFile(segment)), "the dead owner's segment should still be there");
    if (action == QLatin1String("isRunning")) {
        // Asking must see that the owner is dead, although its file exists, and clears the file
        // away as well.
        QCOMPARE(segment.isRunning(), false);
        QVERIFY(!QFileInfo::exists(segmentFile(segment)));
    } else if (action == QLatin1String("handOver")) {
        // Nothing may be reported as delivered when nobody is left to read it; the caller learns
        // that it has to start on its own.
        QCOMPARE(segment.handOver(QStringLiteral("/new.zpr")), HandOver::NoInstance);
        QVERIFY(!QFileInfo::exists(segmentFile(segment)));
    } else {
        QCOMPARE(segment.create(), Create::Created);
        QCOMPARE(segment.take(), QString()); // the dead owner's unread path is not taken
        // After the takeover the segment has to work as usual, so a fresh hand-over is sent and
        // read.
        QCOMPARE(SingleInstanceSegment().handOver(QStringLiteral("/new.zpr")), HandOver::Delivered);
        QCOMPARE(segment.take(), QStringLiteral("/new.zpr"));
    }
}

// As the class is declared in this source file, its generated moc code has to be included after
// it.
LUMERA_TEST_MAIN_CORE(TestSingleInstanceSegment)
#include "tst_singleinstancesegment.moc"
