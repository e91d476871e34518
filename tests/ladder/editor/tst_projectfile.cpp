// The project file: what the editor writes, which versions it reads with
// which blocks, and what it refuses without touching the file.
#include "core/boundedfile.h"
#include "core/checkeddatafile.h"
#include "core/globalenv.h"
#include "core/lastprojectsitem.h"
#include "core/operandmanager.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/editor/projectfilecheck.h"
#include "ladder/editor/projectsection.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "link/watch/oprwatchtablo.h"
#include "platform/systemreason.h"
#include "tables/kumepage.h"
#include "tables/kumewidget.h"
#include "tables/logtab.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/ladder/editor/projectstream.h"
#include "tests/support/boundedchild.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/testenvironment.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

using namespace lumera;
using namespace lumera::test;

namespace {

// Checks how the editor creates, saves, opens and refuses project files, and how the format check
// that runs ahead of opening copies older files aside. projectOf builds a stream block by block
// for a chosen format version; a case that needs damage patches it at a byte pattern, and the
// result goes to disk through writeFile. The editor of an EditorProject then reads or saves that
// path, and the outcome is judged both from its state and warnings and from the raw bytes, found
// with saveCountOffset, int32At and pageRecordVersion. A patch has to come before trailer() is
// called, because the trailer closes the bytes as they stand. The tests share the global number
// counter, which init() sets back before each of them.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file, so a comparison
    // with expected bytes fails instead of stopping the test here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held. The QFile closes at the end of the function, so the bytes are
// written out before the caller lets the editor open the path. A failed QVERIFY here records the
// failure but returns only from this helper, not from the test that called it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Where the header's save count lies: after the format version, the record's
// version and its five texts.
int saveCountOffset(const QByteArray &bytes)
{
    // The two leading 32-bit numbers take 8 bytes. Each text is a big-endian byte length followed
    // by UTF-16 data, so "Pompa" as the first text moves the offset from 8 to 8 + 4 + 10 = 22.
    int offset = 8;
    for (int i = 0; i < 5; ++i) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + offset);
        // QDataStream writes a null QString as the length 0xFFFFFFFF with no data behind it. Such
        // a text takes only its 4 length bytes; adding the marker as a length would throw the
        // offset far out of the stream.
        offset += 4 + (length == 0xFFFFFFFFu ? 0 : int(length));
    }
    return offset;
}

// Numbers are big-endian, the default byte order of QDataStream. The caller answers for the range:
// offset + 4 must lie within the bytes.
qint32 int32At(const QByteArray &bytes, int offset)
{
    return qFromBigEndian<qint32>(bytes.constData() + offset);
}

// The version of the page record of the page with that name.
qint32 pageRecordVersion(const QByteArray &bytes, const QString &name)
{
    // The pattern includes the length in front of the name, so "Ana" does not match the beginning
    // of a longer text such as "AnaProgram", whose length differs. The first match in the file
    // counts, and the record version is the 32-bit number directly before it.
    const QByteArray pattern = ProjectStream().text(name).bytes;
    const int at = bytes.indexOf(pattern);
    // A name that is not found gives -1 from indexOf and so -1 here as well, as does a match too
    // near the start to have a number before it. No record version in these tests is -1, so the
    // comparison fails plainly.
    return at < 4 ? -1 : int32At(bytes, at - 4);
}

// The blocks of a project stream of a format version, as the version table
// gives them; `extra` adds the named block where it does not belong, `drop`
// leaves out one that does.
ProjectStream projectOf(int version, const QString &extra = QString(), const QString &drop = QString())
{
    // The order of the calls below is the order of the blocks in the file. A block has no tag of
    // its own in the stream, so a reader can tell one from the next only by position, and a step
    // moved here changes what each following byte means.
    ProjectStream s;
    s.i32(version);
    s.header(QStringLiteral("Pompa"), QStringLiteral("/eski/Pompa.zpr"), 4);
    // Operands: one of the record version of that time, with a Modbus address.
    const qint32 recordVersion = version >= 11 ? 4 : (version >= 5 ? 3 : 2);
    // Block version 1, one operand, then its record: slot 7, name "Motor", Modbus address 5. For
    // version 9 the record version is 3, for version 13 it is 4. Later tests look for these very
    // numbers, so changing them breaks the patterns they patch.
    s.i32(1).i16(1).operand(recordVersion, 7, QStringLiteral("Motor"), 5);
    s.emptyConfiguration(version >= 11 ? 25 : (version >= 5 ? 12 : 5));
    // Version 1 has no watch tables, and the C programs further down start with version 2 too, so
    // a version 1 stream goes from the configuration straight to the panel designer flag.
    if (version >= 2)
        s.i32(1).i32(0);  // watch tables
    s.i32(1).flag(false); // no panel designer
    s.i32(1).i16(2);      // pages
    // Both pages keep the numbers 11 and 12 in every version, while the page record version goes
    // 3, 5, 7 with the format. Tests rely on these numbers for finding the pages and for making
    // clashes.
    if (version >= 10) {
        s.page(7, QStringLiteral("Ana"), 0, 11);
        s.page(7, QStringLiteral("Alt1"), 27, 12);
    } else if (version >= 5) {
        s.page(5, QStringLiteral("Ana"), 0, 11);
        s.page(5, QStringLiteral("Alt1"), 27, 12);
    } else {
        s.page(3, QStringLiteral("Ana"), 0, 11, QStringLiteral("Ladder"), QStringLiteral("AnaProgram"));
        s.page(3, QStringLiteral("Alt1"), 0, 12, QStringLiteral("AltProgram"),
               QStringLiteral("LadderAltProgram"));
    }
    if (version >= 2) {
        // From version 9 the block has version 2 and gives its program a number, here 20. Before
        // that it has version 1, holds two programs and stores no number for either, which lets a
        // test see that missing numbers are filled in.
        if (version >= 9)
            s.i32(2).i16(1).i32(20).text(QStringLiteral("hesap")).text(QStringLiteral("int a;"));
        else
            s.i32(1)
                .i16(2)
                .text(QStringLiteral("hesap"))
                .text(QStringLiteral("int a;"))
                .text(QStringLiteral("ikinci"))
                .text(QStringLiteral(""));
    }
    s.i32(2).i16(0).i32(0); // retentive names and bindings
    if (version >= 3)
        s.i32(1).i16(0); // PID blocks
    // 4321 is also a landmark: the PID, data-log and project number patches use it to find their
    // place in the stream.
    if (version >= 4)
        s.i32(4321); // project number
    // The data log and the operand groups came in together with version 5, so "log" adds both to
    // an older stream. The four empty texts and the zero count make a log without entries.
    if (version >= 5 || extra == QLatin1String("log")) {
        s.i32(1)
            .text(QStringLiteral(""))
            .text(QStringLiteral(""))
            .text(QStringLiteral(""))
            .text(QStringLiteral(""))
            .i16(0);
        s.i32(1).i32(3).i32(0); // operand groups, counter 3
    }
    // The two conditions are separate so that one test can leave the language out of a version
    // that has it and another can put it into a version that does not.
    if ((version >= 9 && drop != QLatin1String("language")) || extra == QLatin1String("language"))
        s.text(QStringLiteral("Türkçe"));
    // Messages come from version 11 on. Dropping "panel mode" leaves out only the last number, so
    // the stream ends right after the messages block.
    if (version >= 11) {
        s.i32(1).i32(5).i32(0); // messages, next number 5
        if (drop != QLatin1String("panel mode"))
            s.i32(1);
    }
    return s;
}

} // namespace

// QtTest runs each private slot as a test, once for each row of the slot of the same name ending
// in _data where there is one. Each test makes its own EditorProject, so nothing but the number
// counter passes from one to the next.
class TestProjectFile : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test and each data row. Starting at 100 keeps fresh numbers
    // clear of the fixed 11, 12 and 20 in projectOf, and lets a test recognise a fresh number as
    // one above 100.
    void init() { cl_oGlobalEnv->cl_vIdCounter = 100; }

    void newProjectIsWrittenAtOnceWithSaveCountOne()
    {
        EditorProject project;
        const QString path = project.path(QStringLiteral("Yeni.zpr"));
        QVERIFY(project.cl_vEditor->cl_fYeniProje(path));
        const QByteArray bytes = fileBytes(path);
        QCOMPARE(int32At(bytes, 0), 13);
        // A new project counts as saved once, so the next good save writes 2. The tests of failed
        // saves build on this starting value.
        QCOMPARE(int32At(bytes, saveCountOffset(bytes)), 1);
        QVERIFY(_cl_checkedDataFile::cl_fVerify(path));
        // The file ends in 20 bytes: a 32-bit length, which is 16, and then the 16 bytes of the
        // checksum. The tests that compare contents cut off these 20 bytes.
        QCOMPARE(bytes.mid(bytes.size() - 20, 4), QByteArray::fromHex("00000010"));

        _clLastProjectsitem header;
        // The header record starts behind the 4 bytes of the format version, so the stream has to
        // begin there; read from offset 0, the format version would be taken for the record's own
        // version.
        QDataStream in(bytes.mid(4));
        QVERIFY(header.cl_fOku(in));
        QCOMPARE(header.cl_vProjeAdi, QStringLiteral("Yeni"));
        QCOMPARE(header.cl_vOlusturmaTarihi, QStringLiteral("10:00:00 01/02/24"));
        QCOMPARE(header.cl_vRevizyonTarihi, QStringLiteral("10:00:00 01/02/24"));
        // The number comes from the creation time: milliseconds divided by 10000 give steps of ten
        // seconds, of which the low 16 bits stay. It therefore runs from 0 to 65535 and starts
        // over after 65536 steps, about 7.6 days.
        QCOMPARE(
            project.cl_vEditor->cl_vProjeNo,
            qint32((QDateTime(QDate(2024, 2, 1), QTime(10, 0, 0)).toMSecsSinceEpoch() / 10000) & 0xFFFF));
        QVERIFY(!project.cl_vEditor->cl_vDegisiklikVar);
        // The tag list goes beside the project.
        QVERIFY(QFile::exists(path + QStringLiteral(".csv")));
    }

    // Saves a project with several kinds of content, opens it in a second editor and saves it
    // again from there. Anything that reading drops or changes shows as a difference between the
    // two files.
    void savedReopenedAndSavedAgainDiffersOnlyInTheSaveCount()
    {
        EditorProject first;
        const QString path = first.path(QStringLiteral("Pompa.zpr"));
        _cl_editor *editor = first.cl_vEditor;
        QVERIFY(editor->cl_fYeniProje(path));
        // Some of everything: a contact with an operand, a sub-program, a C
        // program and a web page.
        _cl_object *contact = editor->cl_oAktifLayer->cl_fCreateObject(0, QPointF(31.2, 160));
        QVERIFY(contact);
        contact->cl_fSetOperand(0, first.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Motor")));
        QVERIFY(first.add(1, 0)); // a sub-program
        QVERIFY(first.add(1, 1)); // a C program
        QVERIFY(first.add(2, 0)); // a web page
        // The list of layers holds the main page, the sub-program and the web page. The C program
        // goes into a list of its own, which is why adding three items gives three layers and not
        // four.
        QCOMPARE(editor->cl_oLayerList.size(), 3);
        QCOMPARE(editor->cl_vCProgramListesi.size(), 1);
        editor->cl_fProjeKaydet();
        QVERIFY(first.warned(QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(path), 0));
        const QByteArray saved = fileBytes(path);

        EditorProject second;
        // The header carries the revision time. With a different clock the second save would write
        // another time, and the files would differ in more than the save count.
        second.cl_vClock.cl_vStart = first.cl_vClock.cl_vStart; // a fixed clock
        QVERIFY(second.cl_vEditor->cl_fProjeOku(path));
        QVERIFY(second.cl_vEditor->cl_fProjeKaydetDosya(path));
        const QByteArray again = fileBytes(path);

        QCOMPARE(again.size(), saved.size());
        const int count = saveCountOffset(saved);
        QCOMPARE(int32At(again, count), int32At(saved, count) + 1);
        // The expected bytes are the first file without its trailer, with the count raised by one
        // in place. The count is a fixed 4 bytes, so raising it moves nothing behind it and the
        // sizes must agree too.
        QByteArray expected = saved.left(saved.size() - 20);
        qToBigEndian(int32At(saved, count) + 1, expected.data() + count);
        QCOMPARE(again.left(again.size() - 20), expected);
        QVERIFY(_cl_checkedDataFile::cl_fVerify(path));
        // The changed save count lies inside the checked data, so the checksum has to change with
        // it. An equal one would mean that the trailer was carried over and not worked out again.
        QVERIFY(again.right(16) != saved.right(16));
    }

    void handBuiltStreamsLoadWithTheirBlocks_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("panelTextMode");
        QTest::addColumn<int>("projectNumber");
        // Each row pins what a version brings. The panel text mode exists from version 11 on, so
        // version 4 and 9 give 0 and version 13 gives the stored 1, while the project number is
        // present in all three.
        QTest::newRow("v4") << 4 << false << 0 << 4321;
        QTest::newRow("v9") << 9 << true << 0 << 4321;
        QTest::newRow("v13") << 13 << true << 1 << 4321;
    }

    void handBuiltStreamsLoadWithTheirBlocks()
    {
        QFETCH(int, version);
        QFETCH(bool, modified);
        QFETCH(int, panelTextMode);
        QFETCH(int, projectNumber);
        // The configuration read has no CPU, so the command library is not
        // read again (which would mark the project modified).
        EditorProject project(false);
        const QString path = project.path(QStringLiteral("Pompa.zpr"));
        writeFile(path, projectOf(version).trailer().bytes);
        _cl_editor *editor = project.cl_vEditor;
        // The spy has to be in place before the read, since it counts only signals sent after it
        // was made.
        QSignalSpy listed(editor, &_cl_editor::cl_sLastProjeListeyeKaydet);
        // value(0) gives an empty pair when there is no warning, so building the failure text is
        // no problem on an empty list, where first() would be.
        QVERIFY2(editor->cl_fProjeOku(path), qPrintable(project.cl_vWarnings.value(0).first));

        QCOMPARE(editor->cl_vLoadedFormatVersion, version);
        QCOMPARE(editor->cl_vDegisiklikVar, modified);
        QCOMPARE(editor->cl_vPanelTextMode, panelTextMode);
        QCOMPARE(editor->cl_vProjeNo, projectNumber);
        // projectOf stores "/eski/Pompa.zpr" in the header. The path in use must be the one
        // opened, or the next save would go to the place the file once came from.
        QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, path); // the name it was read from
        QCOMPARE(listed.count(), 1);
        QCOMPARE(editor->cl_oLayerList.size(), 2);
        QCOMPARE(editor->cl_oLayerList.at(0)->cl_vName, QStringLiteral("Ana"));
        QCOMPARE(editor->cl_oLayerList.at(1)->cl_vPageType, int(_cl_layer::PageSubProgram));
        QCOMPARE(editor->cl_oAktifLayer, editor->cl_oLayerList.at(0));
        // Pages and C programs are found through the same lookup by number; 11 and 12 are the
        // numbers stored in the page records.
        QVERIFY(editor->cl_fItem(11) && editor->cl_fItem(12));
        _cl_operandDataDeger *motor = project.cl_vOperands->cl_fFindOperand(QStringLiteral("Motor"));
        QVERIFY(motor);
        // The operand keeps its stored slot 7 and is not given the first free one. The address
        // lookup below shows that address 5 belongs to it again after the read.
        QCOMPARE(int(motor->cl_vSlot), 7);
        QCOMPARE(project.cl_vOperands->cl_fOperandAtModbusAddress(motor, 5), motor); // reserved again

        const int programs = version >= 9 ? 1 : 2;
        QCOMPARE(editor->cl_vCProgramListesi.size(), programs);
        if (version >= 9) {
            QCOMPARE(editor->cl_vCProgramListesi.first()->cl_vNo, 20);
        } else {
            // Version-1 C program records carry no number: each gets a fresh one.
            const int a = editor->cl_vCProgramListesi.at(0)->cl_vNo;
            const int b = editor->cl_vCProgramListesi.at(1)->cl_vNo;
            // init() set the counter to 100, so a number above it was handed out during this read.
            // The two must also differ from each other, because items are looked up by number.
            QVERIFY(a > 100 && b > 100 && a != b);
            QCOMPARE(editor->cl_fItem(a)->cl_oCProgram, editor->cl_vCProgramListesi.at(0));
        }
        // Two main-program-or-page rows, then the programs, in the tree.
        QCOMPARE(editor->cl_oAgacModeli->rowCount(), 2 + programs);
    }

    void blocksOutsideTheVersionTableAreRefused_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("drop");
        // projectOf ends version 4 after the project number, so the added data log and groups
        // stand between that number and the trailer. The other added row puts a language there,
        // and the two rows with a dropped block bring the trailer too early.
        QTest::newRow("v4 with a data-log block") << 4 << "log"
                                                  << "";
        QTest::newRow("v4 with a language") << 4 << "language"
                                            << "";
        QTest::newRow("v9 without its language") << 9 << ""
                                                 << "language";
        QTest::newRow("v13 without its panel text mode") << 13 << ""
                                                         << "panel mode";
    }

    void blocksOutsideTheVersionTableAreRefused()
    {
        QFETCH(int, version);
        QFETCH(QString, extra);
        QFETCH(QString, drop);
        EditorProject project;
        const QString path = project.path(QStringLiteral("Pompa.zpr"));
        // The trailer is made after the block was added or dropped, so it is the layout and not a
        // changed byte under an old trailer that the read has to refuse.
        writeFile(path, projectOf(version, extra, drop).trailer().bytes);
        QVERIFY(!project.cl_vEditor->cl_fProjeOku(path));
        // Exactly one warning, of level 1: the refusal is told once and not once more for each
        // block that could not be read.
        QCOMPARE(project.cl_vWarnings.size(), 1);
        QCOMPARE(project.cl_vWarnings.first().second, 1);
        QVERIFY(project.cl_vEditor->cl_oLayerList.isEmpty());
    }

    // The record version a page is saved with depends on the format the project was loaded from. A
    // project read as version 9 is saved as format 13 but with page records of version 5; only
    // when that file is opened and saved in turn do they become version 7.
    void aVersion9ProjectKeepsOldPageRecordsUntilReopened()
    {
        EditorProject project;
        const QString old = project.path(QStringLiteral("Eski.zpr"));
        const QString path = project.path(QStringLiteral("Yeni.zpr"));
        writeFile(old, projectOf(9).trailer().bytes);
        QVERIFY(project.cl_vEditor->cl_fProjeOku(old));
        QVERIFY(project.cl_vEditor->cl_fProjeKaydetDosya(path));
        QByteArray bytes = fileBytes(path);
        QCOMPARE(int32At(bytes, 0), 13);
        QCOMPARE(pageRecordVersion(bytes, QStringLiteral("Ana")), 5);
        QCOMPARE(pageRecordVersion(bytes, QStringLiteral("Alt1")), 5);

        EditorProject reopened;
        QVERIFY(reopened.cl_vEditor->cl_fProjeOku(path));
        // This is what changes between the two saves: the second editor has loaded format 13,
        // while the first still remembers 9.
        QCOMPARE(reopened.cl_vEditor->cl_vLoadedFormatVersion, 13);
        QVERIFY(reopened.cl_vEditor->cl_fProjeKaydetDosya(path));
        bytes = fileBytes(path);
        QCOMPARE(pageRecordVersion(bytes, QStringLiteral("Ana")), 7);
        QCOMPARE(pageRecordVersion(bytes, QStringLiteral("Alt1")), 7);
    }

    // Covers both refusals of cl_fProjeKaydet, by file name and by link mode, and then shows that
    // save-as is the way on from a backup's name.
    void savesAreRefusedForBackupsAndInLinkMode()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_fSelectFirstLayer();
        const QString backup = project.path(QStringLiteral("Pompa_bck11.zpr"));
        // Only the path in the header is set; no file exists at it. The refusal thus comes from
        // the name with "_bck11" in it, and the check below that no file appeared is a real one.
        editor->cl_oProjeKunyesi.cl_vDosyaYolu = backup;
        editor->cl_fProjeKaydet();
        QVERIFY(project.warned(
            QStringLiteral("Bu proje eski bir versiyonun yedeği. Projeyi kaydetmek için farklı "
                           "kaydet seçeneği ile adını değiştiriniz! (Proje kaydedilmedi!)"),
            1));
        QVERIFY(!QFile::exists(backup));
        // The refusal leaves the save early, and the busy mark must not stay set behind it.
        QVERIFY(!editor->cl_vKayitMesgul);

        editor->cl_vLinkModu = 2;
        // The warning of the backup refusal has to go first, so that the count of 2 below stands
        // for one warning from save and one from save-as.
        project.cl_vWarnings.clear();
        editor->cl_fProjeKaydet();
        editor->cl_fProjeFarkliKaydet();
        QCOMPARE(project.cl_vWarnings.size(), 2);
        QVERIFY(project.warned(QStringLiteral("Link modunda işlem gerçekleştirilemez!"), 1));
        // A refused save must not end link mode; only a save that goes through does, as
        // savingLeavesLinkMode checks.
        QCOMPARE(editor->cl_vLinkModu, quint8(2));
        // No file at all, so the refusals also leave no backup and no tag list behind.
        QVERIFY(QDir(project.cl_vFolder.path()).entryList(QDir::Files).isEmpty());

        // Save-as takes a new name, whatever the old one was.
        editor->cl_vLinkModu = 0;
        const QString chosen = project.path(QStringLiteral("Pompa2.zpr"));
        QString askedIn;
        // Stands in for the file dialog: it notes the folder the editor proposes and answers with
        // the chosen path. It holds the local variables by reference, so it may only be called
        // while this test runs.
        editor->cl_vSaveAsQuestion = [&](const QString &folder) {
            askedIn = folder;
            return chosen;
        };
        editor->cl_fProjeFarkliKaydet();
        QCOMPARE(askedIn, project.cl_vFolder.path());
        QVERIFY(project.warned(QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(chosen), 0));
        QVERIFY(_cl_checkedDataFile::cl_fVerify(chosen));
        // The project takes its name from the new file, "Pompa2" from Pompa2.zpr, and from here on
        // the path is the new one as well.
        QCOMPARE(editor->cl_oProjeKunyesi.cl_vProjeAdi, QStringLiteral("Pompa2"));
        QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, chosen);
    }

    // Calls cl_fProjeKaydetDosya directly, which unlike cl_fProjeKaydet does not refuse in link
    // mode. It writes the file and sets the mode from 2 back to 0.
    void savingLeavesLinkMode()
    {
        EditorProject project;
        project.cl_vEditor->cl_fSelectFirstLayer();
        project.cl_vEditor->cl_vLinkModu = 2;
        QVERIFY(project.cl_vEditor->cl_fProjeKaydetDosya(project.path(QStringLiteral("P.zpr"))));
        QCOMPARE(project.cl_vEditor->cl_vLinkModu, quint8(0));
    }

    // The tag list beside the project cannot be written (a folder holds its
    // name): the project is saved all the same, and the message says both.
    void anUnwritableTagListIsTold()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        const QString path = project.path(QStringLiteral("P.zpr"));
        QVERIFY(editor->cl_fYeniProje(path));
        // Creating the project has already written the tag list. It has to go first, because mkdir
        // fails while a file holds the name.
        QVERIFY(QFile::remove(path + QStringLiteral(".csv")));
        QVERIFY(QDir().mkdir(path + QStringLiteral(".csv")));
        project.cl_vWarnings.clear();
        editor->cl_fProjeKaydet();
        QVERIFY(_cl_checkedDataFile::cl_fVerify(path));
        // The plain success message must not appear beside the longer one, or the user would be
        // told twice and once wrongly. Without a level, the check covers the text at whatever
        // level it was told.
        QVERIFY(!project.warned(QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(path)));
        QCOMPARE(project.cl_vWarnings.size(), 1);
        QCOMPARE(project.cl_vWarnings.first().second, 1);
        // Why, then which file.
        const QString told = project.cl_vWarnings.first().first;
        QVERIFY2(told.startsWith(QStringLiteral("Kaydedildi: %1; adres listesi yazılamadı: ")
                                     .arg(QDir::toNativeSeparators(path))),
                 qPrintable(told));
        QVERIFY2(told.endsWith(QStringLiteral(" (P.zpr.csv)")), qPrintable(told));
        // Measures that a reason really stands between the fixed beginning and the end: the
        // message must be longer than the same text with nothing in that place. The wording of the
        // reason itself is left to the system.
        QVERIFY2(
            told.size() >
                QStringLiteral("Kaydedildi: %1; adres listesi yazılamadı:  (P.zpr.csv)").arg(path).size(),
            qPrintable(told));
        // With the way clear again, the next save says only that it saved.
        QVERIFY(QDir().rmdir(path + QStringLiteral(".csv")));
        project.cl_vWarnings.clear();
        editor->cl_fProjeKaydet();
        QVERIFY(project.warned(QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(path), 0));
        QVERIFY(QFileInfo(path + QStringLiteral(".csv")).isFile());
    }

    // A save that fails must leave the project as unsaved, with the revision number and time of
    // the last good save. If the header kept the values of the failed try, the next save would
    // count a revision that no file ever had.
    void aFailedSaveKeepsTheProjectModified()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        const QString path = project.path(QStringLiteral("P.zpr"));
        QVERIFY(editor->cl_fYeniProje(path));
        // A folder in the project's place: the file cannot be moved there.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        const QString time = editor->cl_oProjeKunyesi.cl_vRevizyonTarihi;
        // Moves the clock on by a minute, so that a revision time taken over from the failed save
        // would differ from the one noted above.
        project.cl_vClock.advance(60000);
        // Cleared on purpose: if it is set afterwards, the failed save set it.
        editor->cl_vDegisiklikVar = false;
        editor->cl_fProjeKaydet();
        // The message says why, in the system's words.
        QVERIFY2(project.warned(QStringLiteral("Proje kaydedilemedi! ") + QDir::toNativeSeparators(path) +
                                    QStringLiteral(" (proje dosyası yerine konulamadı: ") +
                                    SystemReason::cl_fText(EISDIR) + QLatin1Char(')'),
                                1),
                 qPrintable(project.cl_vWarnings.value(0).first));
        QVERIFY(editor->cl_vDegisiklikVar);
        QCOMPARE(editor->cl_oProjeKunyesi.cl_vRevizyonNo, 1);
        QCOMPARE(editor->cl_oProjeKunyesi.cl_vRevizyonTarihi, time);
        // The next good save counts one revision more than the last good one.
        QVERIFY(QDir().rmdir(path));
        QVERIFY(editor->cl_fProjeKaydetDosya(path));
        // Creation wrote 1 and the failed save used up nothing, so this one writes 2 and not 3.
        QCOMPARE(int32At(fileBytes(path), saveCountOffset(fileBytes(path))), 2);
    }

    // Three kinds of damage: bytes cut, changed or added around the whole file, single block
    // versions the reader does not know, and numbers that clash. The last two kinds get a fresh
    // trailer, so they reach the checks of the blocks themselves.
    void damagedStreamsAreRefusedAndLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = projectOf(13).trailer().bytes;
        const ProjectStream body = projectOf(13);
        QByteArray flipped = good;
        // Flips a single bit in the middle and keeps the old trailer, so the size is right and
        // only the content no longer agrees with the checksum.
        flipped[good.size() / 2] = char(flipped.at(good.size() / 2) ^ 0x40);
        QTest::newRow("cut in half") << good.left(good.size() / 2);
        QTest::newRow("cut in the trailer") << good.left(good.size() - 5);
        QTest::newRow("a byte changed") << flipped;
        QTest::newRow("garbage after the trailer") << good + QByteArray(3, 'x');
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("two bytes") << QByteArray("\0\0", 2);
        QTest::newRow("first number 0") << QByteArray(64, '\0');
        QTest::newRow("random bytes") << QByteArray::fromHex("fff96160a7c3550e19d2b8f04d6a1c33");

        // One block at a time of a version its reader does not know.
        const auto withBlockVersion = [&](const QByteArray &from, qint32 version) {
            QByteArray bytes = body.bytes;
            const int at = bytes.indexOf(from);
            // QVERIFY cannot stand here: it returns without a value, and this lambda has to return
            // bytes.
            Q_ASSERT(at >= 0);
            qToBigEndian(version, bytes.data() + at);
            ProjectStream s;
            s.bytes = bytes;
            return s.trailer().bytes;
        };
        QTest::newRow("header version 9") << withBlockVersion(ProjectStream().i32(3).text("Pompa").bytes, 9);
        QTest::newRow("operand block version 2")
            << withBlockVersion(ProjectStream().i32(1).i16(1).i32(4).bytes, 2);
        QTest::newRow("operand record version 9") << withBlockVersion(ProjectStream().i32(4).i16(7).bytes, 9);
        // The watch tables block is just 1 and 0, which could match elsewhere. The pattern
        // therefore takes in the panel designer block that follows it.
        QTest::newRow("watch tables version 2")
            << withBlockVersion(ProjectStream().i32(1).i32(0).i32(1).flag(false).bytes, 2);
        QTest::newRow("page block version 2")
            << withBlockVersion(ProjectStream().i32(1).i16(2).i32(7).bytes, 2);
        // The name "Ana" after the 7 picks the record of the first page. The row above changes the
        // version of the block around the records, this one the version of a single record.
        QTest::newRow("page record version 8")
            << withBlockVersion(ProjectStream().i32(7).text("Ana").bytes, 8);
        QTest::newRow("C programs version 3")
            << withBlockVersion(ProjectStream().i32(2).i16(1).i32(20).bytes, 3);
        QTest::newRow("retentive block version 7")
            << withBlockVersion(ProjectStream().i32(2).i16(0).i32(0).i32(1).i16(0).bytes, 7);

        // Swaps a whole pattern for another and closes the stream with a new trailer. Both
        // patterns in use have the same length, so the blocks behind the place stay where they
        // were.
        const auto replaced = [&](const QByteArray &from, const QByteArray &to) {
            QByteArray bytes = body.bytes;
            bytes.replace(body.bytes.indexOf(from), from.size(), to);
            ProjectStream s;
            s.bytes = bytes;
            return s.trailer().bytes;
        };
        // The second page gets number 11, which the first one already has. The zeros after the 12
        // belong to the page record and keep the pattern from matching another 12.
        QTest::newRow("two pages of one number")
            << replaced(ProjectStream().i16(12).i16(0).i16(0).i16(0).bytes,
                        ProjectStream().i16(11).i16(0).i16(0).i16(0).bytes);
        // Here the C program's number 20 becomes 11. Pages and programs share one range of
        // numbers, so the clash has to be noticed between the two lists and not only within one.
        QTest::newRow("a C program numbered like a page") << replaced(
            ProjectStream().i32(2).i16(1).i32(20).bytes, ProjectStream().i32(2).i16(1).i32(11).bytes);
    }

    // A refusal must look as if the file had never been opened. Damage can lie late in the stream,
    // after operands and pages were already read, so the test looks at the file, the pages, the
    // tree items, the operands and the modified mark alike.
    void damagedStreamsAreRefusedAndLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        EditorProject project;
        const QString path = project.path(QStringLiteral("Pompa.zpr"));
        writeFile(path, bytes);
        QSignalSpy listed(project.cl_vEditor, &_cl_editor::cl_sLastProjeListeyeKaydet);
        QVERIFY(!project.cl_vEditor->cl_fProjeOku(path));
        QVERIFY(!project.cl_vWarnings.isEmpty());
        QCOMPARE(project.cl_vWarnings.last().second, 1);
        QCOMPARE(fileBytes(path), bytes);
        QCOMPARE(listed.count(), 0); // never announced as opened
        QVERIFY(project.cl_vEditor->cl_oLayerList.isEmpty());
        QVERIFY(project.cl_vEditor->cl_vProjeOgeleri.isEmpty());
        // The operand block comes before the pages and programs. In the rows with clashing numbers
        // "Motor" stands intact in the stream, and a read that does not take its operands back
        // would leave it here.
        QVERIFY(!project.cl_vOperands->cl_fFindOperand(QStringLiteral("Motor")));
        QVERIFY(!project.cl_vEditor->cl_vDegisiklikVar);
    }

    // A file whose first number is below the oldest format is no project of
    // any version: it is refused as damaged, not as the work of a newer
    // program.
    void aFileOfNoFormatIsDamaged_data()
    {
        QTest::addColumn<qint32>("version");
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
        // Read as a signed number, 0xfff96160 is -433824. Taken as unsigned it would be far above
        // 13 and the file would be refused as a newer one.
        QTest::newRow("random bytes") << qint32(0xfff96160);
    }

    void aFileOfNoFormatIsDamaged()
    {
        QFETCH(qint32, version);
        EditorProject project;
        const QString path = project.path(QStringLiteral("Rastgele.zpr"));
        ProjectStream s = projectOf(13);
        // The format version is the first four bytes, so only it changes; the rest is a whole
        // version 13 project with a trailer made after the change.
        qToBigEndian(version, s.bytes.data());
        writeFile(path, s.trailer().bytes);
        QVERIFY(!project.cl_vEditor->cl_fProjeOku(path));
        // Compares the whole list, so a second warning or another level fails as well. The section
        // named is the file's head, since the read ends at the first number.
        QCOMPARE(project.cl_vWarnings,
                 (QList<QPair<QString, int>>{
                     {QStringLiteral("Proje dosyası bozuk, açılamadı: %1 (\"dosya başı\" bölümü okunamıyor).")
                          .arg(QDir::toNativeSeparators(path)),
                      1}}));
        // Asks for hidden files too, so that neither a backup copy nor a leftover temporary file
        // goes unnoticed.
        QCOMPARE(QDir(project.cl_vFolder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Rastgele.zpr")});
    }

    // A page or C program may carry any name: the generated program names
    // their functions by number. The library's first page kind, "Ana
    // program", and names in Turkish read and save back as they are.
    void anyPageOrProgramNameIsRead_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("program");
        QTest::newRow("the library's first page kind") << "Ana program"
                                                       << "hesap";
        QTest::newRow("Turkish letters") << "Şişe dolum"
                                         << "ısı_hesabı";
        // Names like these could not be identifiers in C, which is what the quote, the blank and
        // the leading digit are for.
        QTest::newRow("a digit first and a quote") << "1. \"hat\""
                                                   << "he sap";
        QTest::newRow("C keywords") << "int"
                                    << "while";
    }

    void anyPageOrProgramNameIsRead()
    {
        QFETCH(QString, page);
        QFETCH(QString, program);
        ProjectStream s = projectOf(13);
        // The pattern and its replacement both carry their length in front, so a longer or shorter
        // name brings the right length along. The bytes behind it move, which does no harm as the
        // stream is read in order and the trailer is added afterwards.
        s.bytes.replace(s.bytes.indexOf(ProjectStream().text("Ana").bytes),
                        ProjectStream().text("Ana").bytes.size(), ProjectStream().text(page).bytes);
        s.bytes.replace(s.bytes.indexOf(ProjectStream().text("hesap").bytes),
                        ProjectStream().text("hesap").bytes.size(), ProjectStream().text(program).bytes);
        EditorProject project;
        const QString path = project.path(QStringLiteral("Adlar.zpr"));
        writeFile(path, s.trailer().bytes);
        QVERIFY2(project.cl_vEditor->cl_fProjeOku(path), qPrintable(project.cl_vWarnings.value(0).first));
        QCOMPARE(project.cl_vEditor->cl_oLayerList.first()->cl_vName, page);
        QCOMPARE(project.cl_vEditor->cl_vCProgramListesi.first()->cl_vAd, program);
        QVERIFY(project.cl_vEditor->cl_fProjeKaydetDosya(path));

        // A second editor reads the saved file, so the names compared come from the disk and not
        // from the memory of the first.
        EditorProject reopened;
        QVERIFY(reopened.cl_vEditor->cl_fProjeOku(path));
        QCOMPARE(reopened.cl_vEditor->cl_oLayerList.first()->cl_vName, page);
        QCOMPARE(reopened.cl_vEditor->cl_vCProgramListesi.first()->cl_vAd, program);
    }

    // A copy of project A cut short names A's file inside it: the refused
    // read leaves the header as it was, so the editor's later saves go to
    // the file it was given, never to A.
    void aRefusedReadNamesNoFileFromInsideIt()
    {
        EditorProject a;
        const QString original = a.path(QStringLiteral("A.zpr"));
        QVERIFY(a.cl_vEditor->cl_fYeniProje(original));
        const QByteArray bytes = fileBytes(original);

        EditorProject project;
        const QString damaged = project.path(QStringLiteral("K.zpr"));
        // The header lies at the front, so the first half still names A's path and project. A
        // reader that takes the header over before the whole file is accepted would bring both
        // into this editor.
        writeFile(damaged, bytes.left(bytes.size() / 2));
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_oProjeKunyesi.cl_vDosyaYolu = damaged; // as the project tab gives it
        editor->cl_oProjeKunyesi.cl_vProjeAdi = QStringLiteral("K");
        QVERIFY(!editor->cl_fProjeOku(damaged));
        QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, damaged);
        QCOMPARE(editor->cl_oProjeKunyesi.cl_vProjeAdi, QStringLiteral("K"));
        // Marks the project as changed before the save, as a user's edit would do. What counts is
        // where the save goes: A's file must keep its bytes, and no backup may appear beside it.
        editor->cl_vDegisiklikVar = true;
        editor->cl_fProjeKaydet();
        QCOMPARE(fileBytes(original), bytes);
        QVERIFY(!QFileInfo::exists(a.path(QStringLiteral("A_bck.zvb"))));
    }

    // A save-as that fails, even after the whole file was written, keeps the
    // project's name and path, names the failed target nowhere and lets the
    // next save write the file the project came from.
    void aFailedSaveAsKeepsTheProjectWhereItWas()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        const QString path = project.path(QStringLiteral("Pompa.zpr"));
        QVERIFY(editor->cl_fYeniProje(path));
        const QString taken = project.path(QStringLiteral("Dolu.zpr"));
        QVERIFY(QDir().mkdir(taken)); // the file cannot take that name
        editor->cl_vSaveAsQuestion = [&](const QString &) { return taken; };
        // Made after the project was created, so the announcement of the new project is not
        // counted and the counts below belong to the two saves alone.
        QSignalSpy listed(editor, &_cl_editor::cl_sLastProjeListeyeKaydet);
        project.cl_vWarnings.clear();
        editor->cl_vDegisiklikVar = true;
        editor->cl_fProjeFarkliKaydet();
        QCOMPARE(project.cl_vWarnings,
                 (QList<QPair<QString, int>>{{QStringLiteral("Proje kaydedilemedi! ") +
                                                  QDir::toNativeSeparators(taken) +
                                                  QStringLiteral(" (proje dosyası yerine konulamadı: ") +
                                                  SystemReason::cl_fText(EISDIR) + QLatin1Char(')'),
                                              1}}));
        // A target that could not be written must not be announced for the list of last projects,
        // which would then offer a project that is not there.
        QCOMPARE(listed.count(), 0);
        QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, path);
        QCOMPARE(editor->cl_oProjeKunyesi.cl_vProjeAdi, QStringLiteral("Pompa"));
        QVERIFY(editor->cl_vDegisiklikVar);

        project.cl_vWarnings.clear();
        editor->cl_fProjeKaydet();
        QVERIFY(project.warned(QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(path), 0));
        QCOMPARE(listed.count(), 1);
        // The signal carries the header record; its path shows that the file announced is the
        // original and not the failed target.
        QCOMPARE(listed.first().first().value<_clLastProjectsitem>().cl_vDosyaYolu, path);
        // Creation wrote 1 and the failed save-as took no number, although the file had been
        // written out before it failed to take its place.
        QCOMPARE(int32At(fileBytes(path), saveCountOffset(fileBytes(path))), 2);
    }

    void newerProjectsAreRefused()
    {
        EditorProject project;
        const QString path = project.path(QStringLiteral("Yeni.zpr"));
        ProjectStream s = projectOf(13);
        // The version is big-endian, so its low byte is the fourth: 00 00 00 0D becomes 00 00 00
        // 0E, which is 14, one above the newest known format.
        s.bytes[3] = 14;
        writeFile(path, s.trailer().bytes);
        QVERIFY(!project.cl_vEditor->cl_fProjeOku(path));
        QVERIFY(project.warned(
            QStringLiteral("Bu proje kullanmakta olduğunuz Lumera editör programının daha güncel "
                           "bir vesiyonu ile oluşturulmuş. Lütfen kullanmakta olduğunuz Lumera "
                           "sürümünü güncelleyiniz."),
            1));
        // The version read is kept even though the project is refused.
        QCOMPARE(project.cl_vEditor->cl_vLoadedFormatVersion, 14);
        // A path with no file behind it is refused as well.
        QVERIFY(!project.cl_vEditor->cl_fProjeOku(project.path(QStringLiteral("yok.zpr"))));
    }

    void blocksOfMissingPanelsAreRefusedByName_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("section");
        // Joins the panel designer block, 1 and false, with the head of the page block, 1 and the
        // count 2. The flag alone would be too short a pattern; only it differs in the
        // replacement.
        const QByteArray designer = ProjectStream().i32(1).flag(false).i32(1).i16(2).bytes;
        QTest::newRow("panel screens")
            << designer << ProjectStream().i32(1).flag(true).i32(1).i16(2).bytes << "Panel ekranları";
        // The PID and message panels are part of the program; a section of a
        // newer version is refused by name.
        QTest::newRow("PID blocks of a newer version")
            << ProjectStream().i32(1).i16(0).i32(4321).bytes << ProjectStream().i32(2).i16(0).i32(4321).bytes
            << "PID blokları";
        QTest::newRow("messages of a newer version")
            << ProjectStream().i32(1).i32(5).i32(0).bytes << ProjectStream().i32(2).i32(5).i32(0).bytes
            << "Bildirim mesajları";
    }

    void blocksOfMissingPanelsAreRefusedByName()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, section);
        ProjectStream s = projectOf(13);
        const int at = s.bytes.indexOf(from);
        // Makes sure the pattern was found. Without this check a change in projectOf could leave a
        // pattern that matches nothing, and replace would be called with a position of -1.
        QVERIFY(at >= 0);
        s.bytes.replace(at, from.size(), to);
        EditorProject project;
        const QString path = project.path(QStringLiteral("Pompa.zpr"));
        writeFile(path, s.trailer().bytes);
        // The spy only records the request for a panel designer and creates none, so the editor
        // goes on without one and has to refuse the block.
        QSignalSpy designerAsked(project.cl_vEditor, &_cl_editor::cl_fCreateHMI);
        QVERIFY(!project.cl_vEditor->cl_fProjeOku(path));
        QVERIFY(project.warned(
            QStringLiteral("Bu proje, bu sürümün henüz açamadığı bir bölüm içeriyor: \"%1\". Proje açılmadı.")
                .arg(section),
            1));
        // Only the row with the designer flag set asks for the panel, and does so once; in the
        // other rows the flag is false.
        QCOMPARE(designerAsked.count(), section == QStringLiteral("Panel ekranları") ? 1 : 0);
        QVERIFY(project.cl_vEditor->cl_oLayerList.isEmpty());
    }

    void emptyBlocksWriteAndReadTheEmptyLayout_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QByteArray>("bytes");
        // The results are kept as int, which the test table can hold and print without the enum
        // being registered as a meta type.
        QTest::addColumn<int>("newer"); // how a block of a newer version is taken
        QTest::newRow("watch tables")
            << "watch" << ProjectStream().i32(1).i32(0).bytes << int(_cl_sectionRead::NotSupported);
        QTest::newRow("PID blocks") << "pid" << ProjectStream().i32(1).i16(0).bytes
                                    << int(_cl_sectionRead::NotSupported);
    }

    void emptyBlocksWriteAndReadTheEmptyLayout()
    {
        QFETCH(QString, block);
        QFETCH(QByteArray, bytes);
        QFETCH(int, newer);
        EditorProject project;
        _cl_projectSection *section = block == QLatin1String("pid")
                                          ? project.cl_vEditor->cl_fPidSection()
                                          : project.cl_vEditor->cl_fWatchTablesSection();
        QDataStream in(bytes);
        QCOMPARE(section->cl_fLoad(in), _cl_sectionRead::Read);
        // The section must use up exactly its own bytes. In a project file the next block starts
        // right behind, so a byte too many or too few would shift all that follows.
        QVERIFY(in.atEnd());
        QByteArray written;
        QDataStream out(&written, QIODevice::WriteOnly);
        section->cl_fSave(out);
        QCOMPARE(written, bytes);

        QByteArray other = bytes;
        // The fourth byte is the low one of the block's version, so 1 becomes 2 and the layout
        // behind it stays the same.
        other[3] = 2; // a version its panel never wrote
        QDataStream wrong(other);
        QCOMPARE(int(section->cl_fLoad(wrong)), newer);
        // One byte less cuts into the last number: the PID block shrinks from 6 to 5 bytes and the
        // watch block from 8 to 7. That has to be reported as damage and not as an unknown
        // version.
        QDataStream cut(bytes.left(bytes.size() - 1));
        QCOMPARE(section->cl_fLoad(cut), _cl_sectionRead::Damaged);
    }

    // The data-logging page and the operand groups read their blocks and
    // write them back; the group counter moves on by the groups read.
    void dataLogAndGroupBlocksAreReadIntoTheirPages()
    {
        const QByteArray emptyBlocks = ProjectStream()
                                           .i32(4321)
                                           .i32(1)
                                           .text(QStringLiteral(""))
                                           .text(QStringLiteral(""))
                                           .text(QStringLiteral(""))
                                           .text(QStringLiteral(""))
                                           .i16(0)
                                           .i32(1)
                                           .i32(3)
                                           .i32(0)
                                           .bytes;
        const QByteArray log = ProjectStream()
                                   .i32(1)
                                   .text(QStringLiteral("kayit"))
                                   .text(QStringLiteral("Zamana göre"))
                                   .text(QStringLiteral("500"))
                                   .text(QStringLiteral("30"))
                                   .i16(1)
                                   .text(QStringLiteral("HIZ"))
                                   .text(QStringLiteral("Motor"))
                                   .bytes;
        const QByteArray groups = ProjectStream()
                                      .i32(1)
                                      .i32(3)
                                      .i32(1)
                                      .i32(1)
                                      .i32(1)
                                      .text(QStringLiteral("Pompalar"))
                                      .i32(2)
                                      .text(QStringLiteral("Motor"))
                                      .text(QStringLiteral("Motor"))
                                      .bytes;
        ProjectStream s = projectOf(13);
        const int at = s.bytes.indexOf(emptyBlocks);
        QVERIFY(at >= 0);
        // The pattern starts with the project number only to find the place. Adding 4 to the
        // position and taking 4 off the length leaves that number in the stream and replaces just
        // the two blocks behind it.
        s.bytes.replace(at + 4, emptyBlocks.size() - 4, log + groups);
        EditorProject project;
        const QString path = project.path(QStringLiteral("Kayit.zpr"));
        writeFile(path, s.trailer().bytes);
        QVERIFY(project.cl_vEditor->cl_fProjeOku(path));

        const _cl_logtab *page = project.cl_vEditor->cl_fLogTab();
        QCOMPARE(page->cl_vFileName, QStringLiteral("kayit"));
        QCOMPARE(page->cl_oEntries.size(), 1);
        QCOMPARE(page->cl_oEntries.first()->cl_vOperand, QStringLiteral("Motor"));
        const _cl_kume_widget *kume = project.cl_vEditor->cl_fKumeWidget();
        QCOMPARE(kume->cl_vGroupCounter, 3);
        // The group names "Motor" twice, and both entries count, so repeated members are kept as
        // they are.
        QCOMPARE(kume->cl_fGroupMemberCount(QStringLiteral("Pompalar")), 2);
        const _cl_groupInfo info = project.cl_vEditor->cl_fGroupInfo(QStringLiteral("Pompalar"));
        QVERIFY(info.cl_vFound);
        QCOMPARE(info.cl_vCTypeName, QStringLiteral("unsigned short "));
        QCOMPARE(info.cl_vVariableName, QStringLiteral("cl_vKumeNo0"));
        // A name that belongs to no group gives a result with cl_vFound false.
        QVERIFY(!project.cl_vEditor->cl_fGroupInfo(QStringLiteral("Yok")).cl_vFound);

        // Saved again, both blocks are written as they were read.
        QVERIFY(project.cl_vEditor->cl_fProjeKaydetDosya(path));
        // Looks for the two blocks joined together, so their order and the absence of anything
        // between them are checked along with their bytes.
        QVERIFY(fileBytes(path).contains(log + groups));
    }

    void refusedDataLogAndGroupBlocks_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("message");
        const QString newer = QStringLiteral(
            "Bu proje, bu sürümün henüz açamadığı bir bölüm içeriyor: \"%1\". Proje açılmadı.");
        // The file is named (%1), then the block (%2).
        const QString damaged =
            QStringLiteral("Proje dosyası bozuk, açılamadı: %1 (\"%2\" bölümü okunamıyor).");
        QTest::newRow("data log of a newer version")
            << ProjectStream().i32(4321).i32(1).bytes << ProjectStream().i32(4321).i32(2).bytes
            << newer.arg(QStringLiteral("Veri kaydı"));
        // A version above the known one is refused as a newer section, but 0 is below the first
        // version and counts as damage. Putting "%1" in for the first marker keeps it in the text,
        // because the form of arg with two texts replaces both markers in one pass; the test fills
        // in the path later.
        QTest::newRow("data log of version 0")
            << ProjectStream().i32(4321).i32(1).bytes << ProjectStream().i32(4321).i32(0).bytes
            << damaged.arg(QStringLiteral("%1"), QStringLiteral("Veri kaydı"));
        QTest::newRow("groups of a newer version")
            << ProjectStream().i16(0).i32(1).i32(3).bytes << ProjectStream().i16(0).i32(2).i32(3).bytes
            << newer.arg(QStringLiteral("Operand kümeleri"));
        // Says that nine groups follow where the stream has none, so the reader meets the bytes of
        // the next blocks in place of group records.
        QTest::newRow("group count past the end")
            << ProjectStream().i32(1).i32(3).i32(0).bytes << ProjectStream().i32(1).i32(3).i32(9).bytes
            << damaged.arg(QStringLiteral("%1"), QStringLiteral("Operand kümeleri"));
    }

    void refusedDataLogAndGroupBlocks()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, message);
        ProjectStream s = projectOf(13);
        const int at = s.bytes.indexOf(from);
        QVERIFY(at >= 0);
        s.bytes.replace(at, from.size(), to);
        EditorProject project;
        const QString path = project.path(QStringLiteral("Bozuk.zpr"));
        writeFile(path, s.trailer().bytes);
        QVERIFY(!project.cl_vEditor->cl_fProjeOku(path));
        // Only the messages about damage still have a "%1" to take the path. Calling arg on a text
        // without a marker would make Qt print a warning.
        const QString told =
            message.contains(QStringLiteral("%1")) ? message.arg(QDir::toNativeSeparators(path)) : message;
        QVERIFY2(project.warned(told, 1),
                 qPrintable(project.cl_vWarnings.isEmpty() ? QString() : project.cl_vWarnings.last().first));
        // The read is refused, so neither the operand groups nor the data-log page may keep
        // anything from the stream.
        QVERIFY(project.cl_vEditor->cl_fKumeWidget()->cl_vPages.isEmpty());
        QVERIFY(project.cl_vEditor->cl_fLogTab()->cl_oEntries.isEmpty());
    }

    // The watch tables' block is followed by the panel screens' block; a
    // watch block that cannot be read refuses the project by name.
    void refusedWatchBlocks_data()
    {
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("a newer version")
            << ProjectStream().i32(2).i32(0).i32(1).flag(false).bytes
            << QStringLiteral(
                   "Bu proje, bu sürümün henüz açamadığı bir bölüm içeriyor: \"İzleme tabloları\". "
                   "Proje açılmadı.");
        QTest::newRow("version 0") << ProjectStream().i32(0).i32(0).i32(1).flag(false).bytes
                                   << QStringLiteral(
                                          "Proje dosyası bozuk, açılamadı: %1 (\"İzleme tabloları\" bölümü "
                                          "okunamıyor).");
    }

    void refusedWatchBlocks()
    {
        QFETCH(QByteArray, to);
        QFETCH(QString, message);
        ProjectStream s = projectOf(13);
        const QByteArray from = ProjectStream().i32(1).i32(0).i32(1).flag(false).bytes;
        const int at = s.bytes.indexOf(from);
        QVERIFY(at >= 0);
        // The pattern consists of small numbers, so the test makes sure it occurs once. A second
        // match could mean that the patch hit another block and the refusal had another cause.
        QCOMPARE(s.bytes.indexOf(from, at + 1), -1);
        s.bytes.replace(at, from.size(), to);
        EditorProject project;
        const QString path = project.path(QStringLiteral("Izleme.zpr"));
        writeFile(path, s.trailer().bytes);
        QVERIFY(!project.cl_vEditor->cl_fProjeOku(path));
        const QString told =
            message.contains(QStringLiteral("%1")) ? message.arg(QDir::toNativeSeparators(path)) : message;
        QVERIFY2(project.warned(told, 1),
                 qPrintable(project.cl_vWarnings.isEmpty() ? QString() : project.cl_vWarnings.last().first));
        // Neither a table nor a page may be left, although the configuration and operands before
        // the watch block were whole.
        QCOMPARE(project.cl_vEditor->cl_fWatchPanel()->cl_fTableCount(), 0);
        QVERIFY(project.cl_vEditor->cl_oLayerList.isEmpty());
    }

    void aWidePageIsReadWithItsWidth()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        const QString path = project.path(QStringLiteral("Genis.zpr"));
        QVERIFY(editor->cl_fYeniProje(path));
        // Places a contact far to the right, at x = 841.2, so that the page has to be wider for
        // it.
        QVERIFY(editor->cl_oAktifLayer->cl_fCreateObject(0, QPointF(841.2, 160)));
        QVERIFY(editor->cl_fProjeKaydetDosya(path));

        EditorProject reopened;
        QVERIFY(reopened.cl_vEditor->cl_fProjeOku(path));
        _cl_layer *page = reopened.cl_vEditor->cl_oLayerList.first();
        const _cl_object *object = page->cl_fObject(0);
        QVERIFY(object);
        const double edge = object->x() + object->cl_fPictureWidth();
        // Guards the test itself: if the contact were moved back to the left on reading, the width
        // below would prove nothing.
        QVERIFY(edge > 650);
        // The width follows from the content: the right edge of the object plus a margin of 50, so
        // an edge at 900 would give 950. The height is fixed at 125000.
        QCOMPARE(page->sceneRect(), QRectF(0, 0, edge + 50, 125000));
    }

    void olderFilesAreCopiedBeforeTheyAreOpened_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("copied");
        // 13 is the newest format the check is told to know. The oldest and the one before last
        // are opened after a copy was made, 13 itself needs none, and 14 is refused without one.
        QTest::newRow("v11") << 11 << int(_cl_projectFileCheck::Result::Open) << true;
        QTest::newRow("v1") << 1 << int(_cl_projectFileCheck::Result::Open) << true;
        QTest::newRow("v13") << 13 << int(_cl_projectFileCheck::Result::Open) << false;
        QTest::newRow("v14") << 14 << int(_cl_projectFileCheck::Result::Newer) << false;
        // No format at all: nothing to keep a copy of.
        QTest::newRow("v0") << 0 << int(_cl_projectFileCheck::Result::Unreadable) << false;
        QTest::newRow("v-433888") << -433888 << int(_cl_projectFileCheck::Result::Unreadable) << false;
    }

    void olderFilesAreCopiedBeforeTheyAreOpened()
    {
        QFETCH(int, version);
        QFETCH(int, result);
        QFETCH(bool, copied);
        QTemporaryDir folder;
        const QString path = folder.path() + QStringLiteral("/Pump.zpr");
        ProjectStream s = projectOf(13);
        // Only the first number changes and the rest stays a version 13 body. No trailer is added
        // either, so the result can depend on nothing but the format version.
        qToBigEndian(qint32(version), s.bytes.data());
        writeFile(path, s.bytes);
        QString message;
        // Starts at -1, a value that is no level, so the checks for 0 and 1 below show that the
        // check has set it.
        int level = -1;
        QCOMPARE(int(_cl_projectFileCheck::cl_fCheck(path, 13, &message, &level)), result);
        // The copy takes the version of the old file into its name, so version 11 gives
        // Pump_bck11.zpr. A backup of this name is what cl_fProjeKaydet later refuses to write to.
        const QString backup = folder.path() + QStringLiteral("/Pump_bck%1.zpr").arg(version);
        QCOMPARE(QFile::exists(backup), copied);
        if (copied) {
            QCOMPARE(fileBytes(backup), s.bytes);
            // The banner names the copy's whole path: the user finds it there.
            QCOMPARE(message, QStringLiteral("Projenizi yeni versiyonda açtığınız için eski halinin yedeği "
                                             "%1 ismi ile oluşturuldu.")
                                  .arg(QDir::toNativeSeparators(backup)));
            QCOMPARE(level, 0);
        } else if (version == 14) {
            QCOMPARE(level, 1);
        } else {
            // Covers the rows for 13, 0 and the negative number: nothing was copied and the check
            // itself has nothing to tell.
            QVERIFY(message.isEmpty());
        }
        // Whatever the result, the file itself keeps its bytes.
        QCOMPARE(fileBytes(path), s.bytes);
    }

    // Whatever a name stands for, the reader takes only a project file within
    // a project's bound, and the check before it (the format probe that
    // copies an older project aside) does not look into anything else: a
    // link to /dev/zero, a named pipe, a folder, garbage, an empty file and a
    // file far beyond any project with a valid head each end in a refusal
    // with its reason, in a child of bounded memory and time the test waits
    // for, and leave the folder as it was.
    void hostileFilesAreRefusedWithTheirReason_data()
    {
        QTest::addColumn<Hostile>("kind");
        for (Hostile kind : cl_fHostileKinds())
            QTest::newRow(cl_fHostileName(kind)) << kind;
    }

    void hostileFilesAreRefusedWithTheirReason()
    {
        QFETCH(Hostile, kind);
        QTemporaryDir folder;
        const QString path = folder.path() + QStringLiteral("/Pompa.zpr");
        // 64 MiB beyond the bound for project files, so the size alone has to be the reason for
        // the refusal; the head laid into the file is a valid one.
        const qint64 large = BoundedFile::cl_fBound(BoundedFile::Kind::Project) + 64 * 1024 * 1024;
        QVERIFY(cl_fLayHostile(kind, path, projectOf(13).bytes, large));
        // Noted before the child runs, with hidden entries, so that the comparison at the end
        // shows copies and temporary files too.
        const QStringList before =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // The child runs both steps a user's opening would, the format check and the read, and
        // sends back one line: the check's result, "read" or "refused", and the warnings with
        // their levels. A reader that never stops or fills the memory thus ends the child and not
        // the test program.
        BoundedChild child(
            [&] {
                QString message;
                int level = 0;
                const _cl_projectFileCheck::Result checked =
                    _cl_projectFileCheck::cl_fCheck(path, 13, &message, &level);
                EditorProject project;
                const bool read = project.cl_vEditor->cl_fProjeOku(path);
                QStringList told;
                for (const auto &warning : qAsConst(project.cl_vWarnings))
                    told << QStringLiteral("%1 %2").arg(warning.second).arg(warning.first);
                return QStringLiteral("%1|%2|%3")
                    .arg(int(checked))
                    .arg(read ? QStringLiteral("read") : QStringLiteral("refused"),
                         told.join(QLatin1Char('/')))
                    .toUtf8();
            },
            512, 60);
        // Keeps the event loop running while it waits, up to 120 seconds, so that the child's end
        // can be noticed.
        QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
        // Has to come before the output is compared: a child stopped by a limit has no complete
        // line, and this tells how it ended instead.
        QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
        const QString native = QDir::toNativeSeparators(path);
        QString told;
        // The result expected for all kinds but the garbage file, which sets its own below.
        _cl_projectFileCheck::Result checked = _cl_projectFileCheck::Result::Unreadable;
        switch (kind) {
        case Hostile::DeviceLink:
        case Hostile::Pipe:
            told =
                QStringLiteral("Proje dosyası açılamadı: %1 (bir dosya değil: bir aygıt, boru ya da soket)")
                    .arg(native);
            break;
        case Hostile::Folder:
            told = QStringLiteral("Proje dosyası açılamadı: %1 (bir klasör, dosya değil)").arg(native);
            break;
        case Hostile::Large:
            told =
                QStringLiteral("Proje dosyası açılamadı: %1 (çok büyük: %2, bu tür bir dosya en çok %3 olur)")
                    .arg(native, BoundedFile::cl_fSizeText(large),
                         BoundedFile::cl_fSizeText(BoundedFile::cl_fBound(BoundedFile::Kind::Project)));
            break;
        case Hostile::Empty:
            told = QStringLiteral("Proje dosyası bozuk, açılamadı: %1 (\"dosya başı\" bölümü okunamıyor).")
                       .arg(native);
            break;
        case Hostile::Garbage:
            // Its first number reads as a format far beyond this program's.
            checked = _cl_projectFileCheck::Result::Newer;
            told = QStringLiteral("Bu proje kullanmakta olduğunuz Lumera editör programının daha güncel bir "
                                  "vesiyonu ile oluşturulmuş. Lütfen kullanmakta olduğunuz Lumera sürümünü "
                                  "güncelleyiniz.");
            break;
        }
        // For a folder, for instance, the line is the number of Unreadable, then "refused", then
        // "1" and the message. Since the warnings are joined with a slash, a second one would
        // break the match, so this also checks that there is just one.
        QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput),
                 QStringLiteral("%1|refused|1 %2").arg(int(checked)).arg(told));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 before);
    }

    // The main window tells the failure and opens the project all the same.
    void aCopyThatCannotBeMadeIsTold()
    {
        QTemporaryDir folder;
        const QString path = folder.path() + QStringLiteral("/Pump.zpr");
        writeFile(path, projectOf(9).bytes);
        // A folder with the name of the copy for version 9 makes the copying fail, while the
        // project itself stays readable.
        QVERIFY(QDir().mkdir(folder.path() + QStringLiteral("/Pump_bck9.zpr"))); // in the copy's way
        QString message;
        int level = 0;
        // BackupFailed is a result of its own, apart from Unreadable and Newer, so the caller can
        // tell that only the copy is missing.
        QCOMPARE(_cl_projectFileCheck::cl_fCheck(path, 13, &message, &level),
                 _cl_projectFileCheck::Result::BackupFailed);
        QCOMPARE(message, QStringLiteral("Disk üzerinde işlem yapılamıyor, yedek oluşturulamadı!"));
        QCOMPARE(level, 1);
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included below it, where the class is already known.
LUMERA_TEST_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
