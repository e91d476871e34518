// The workbook class against openpyxl: what we write, openpyxl reads as we
// meant it; what openpyxl (or a hand-made container) holds, we read as it is;
// damaged or foreign files fail with a message and leave nothing behind.

#include "platform/filenamelength.h"
#include "platform/safesavefile.h"
#include "platform/systemreason.h"
#include "tables/workbook/workbook.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/heldlock.h"
#include "tests/support/testenvironment.h"
#include "tests/support/umaskscope.h"
#include "tests/tables/xlsxpeer.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QJsonArray>
#include <QJsonObject>

#include <cerrno>

#include <sys/stat.h>

using namespace lumera;

class TestWorkbook : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir cl_vDir;

    QString path(const QString &name) const { return cl_vDir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(cl_vDir.isValid()); }

    // A saved workbook is the user's document: it keeps the mode of the file
    // it replaces (a group's shared file stays the group's), and a new one
    // follows the umask.
    void savedWorkbookKeepsTheFilesMode_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("before"); // -1: no file yet
        QTest::addColumn<int>("after");
        QTest::newRow("shared file, umask 002") << 002 << 0664 << 0664;
        QTest::newRow("shared file, umask 077") << 077 << 0664 << 0664;
        QTest::newRow("owner-only file, umask 002") << 002 << 0600 << 0600;
        QTest::newRow("new file, umask 002") << 002 << -1 << 0664;
        QTest::newRow("new file, umask 022") << 022 << -1 << 0644;
        QTest::newRow("new file, umask 077") << 077 << -1 << 0600;
    }

    void savedWorkbookKeepsTheFilesMode()
    {
        QFETCH(int, mask);
        QFETCH(int, before);
        QFETCH(int, after);
        const QString path = cl_vDir.filePath(QStringLiteral("modes.xlsx"));
        QFile::remove(path);
        _cl_workbook book;
        QVERIFY(book.cl_fWrite(1, 1, QStringLiteral("Operandlar")));
        if (before >= 0) {
            QVERIFY(book.cl_fSaveAs(path));
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(before)), 0);
        }
        QVERIFY(book.cl_fWrite(2, 1, 42));
        {
            test::UmaskScope userMask{mode_t(mask)};
            QVERIFY2(book.cl_fSaveAs(path), qPrintable(book.cl_fErrorText()));
        }
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(QString::number(info.st_mode & 0777, 8), QString::number(after, 8));
        _cl_workbook read;
        QVERIFY(read.cl_fLoad(path));
        QCOMPARE(read.cl_fRead(2, 1).toDouble(), 42.0);
    }

    // What we write is what openpyxl reads: type and value of each cell.
    void writtenCellsReadByOpenpyxl_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("text") << QVariant(QStringLiteral("Operandlar")) << "text" << QVariant("Operandlar");
        QTest::newRow("turkish text") << QVariant(QStringLiteral("Açılış değeri ğüşiöçİ")) << "text"
                                      << QVariant(QStringLiteral("Açılış değeri ğüşiöçİ"));
        QTest::newRow("digits kept as text") << QVariant(QStringLiteral("007")) << "text" << QVariant("007");
        QTest::newRow("text with blanks")
            << QVariant(QStringLiteral("  a  b ")) << "text" << QVariant("  a  b ");
        // The format writes characters XML cannot hold as "_xHHHH_" and a text
        // that looks like such an escape with its underscore escaped; openpyxl
        // takes the second back and shows the first as it stands in the file.
        QTest::newRow("text like an escape")
            << QVariant(QStringLiteral("a_x0041_b")) << "text" << QVariant("a_x0041_b");
        QTest::newRow("control character") << QVariant(QStringLiteral("a\x01"
                                                                      "b"))
                                           << "text" << QVariant("a_x0001_b");
        QTest::newRow("int") << QVariant(40001) << "number" << QVariant(40001.0);
        QTest::newRow("negative") << QVariant(-2147483648LL) << "number" << QVariant(-2147483648.0);
        QTest::newRow("unsigned 32") << QVariant(4294967295U) << "number" << QVariant(4294967295.0);
        QTest::newRow("fraction") << QVariant(2.5) << "number" << QVariant(2.5);
        QTest::newRow("tiny") << QVariant(1.25e-7) << "number" << QVariant(1.25e-7);
        QTest::newRow("true") << QVariant(true) << "bool" << QVariant(true);
        QTest::newRow("false") << QVariant(false) << "bool" << QVariant(false);
    }

    void writtenCellsReadByOpenpyxl()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, kind);
        QFETCH(QVariant, expected);

        _cl_workbook book;
        QVERIFY(book.cl_fWrite(1, 1, QStringLiteral("head")));
        QVERIFY(book.cl_fWrite(4, 3, value));
        const QString file = path(QStringLiteral("cells.xlsx"));
        QVERIFY2(book.cl_fSaveAs(file), qPrintable(book.cl_fErrorText()));

        bool ok = false;
        const QJsonObject sheet = test::readWorkbook(file, &ok);
        QVERIFY2(ok, qPrintable(test::lastError()));
        const QJsonObject cells = sheet.value(QLatin1String("cells")).toObject();
        QCOMPARE(cells.size(), 2);
        const QJsonArray cell = cells.value(QLatin1String("C4")).toArray();
        QCOMPARE(cell.at(0).toString(), kind);
        QCOMPARE(cell.at(1).toVariant(), expected);
        QCOMPARE(sheet.value(QLatin1String("maxRow")).toInt(), 4);
        QCOMPARE(sheet.value(QLatin1String("maxColumn")).toInt(), 3);

        // And our own reader gives back what was written.
        _cl_workbook again;
        QVERIFY2(again.cl_fLoad(file), qPrintable(again.cl_fErrorText()));
        QCOMPARE(again.cl_fRead(4, 3), value.type() == QVariant::String || value.type() == QVariant::Bool
                                           ? value
                                           : QVariant(value.toDouble()));
        QCOMPARE(again.cl_fCellCount(), 2);
    }

    void columnWidthsReachTheFile()
    {
        _cl_workbook book;
        book.cl_fSetColumnWidth(1, 30);
        book.cl_fSetColumnWidth(3, 25);
        book.cl_fWrite(1, 1, QStringLiteral("a"));
        const QString file = path(QStringLiteral("widths.xlsx"));
        QVERIFY(book.cl_fSaveAs(file));

        bool ok = false;
        const QJsonObject widths = test::readWorkbook(file, &ok).value(QLatin1String("widths")).toObject();
        QVERIFY2(ok, qPrintable(test::lastError()));
        // Spreadsheets store a width with the cell padding added.
        QVERIFY(widths.value(QLatin1String("A")).toDouble() >= 30 &&
                widths.value(QLatin1String("A")).toDouble() < 31);
        QVERIFY(widths.value(QLatin1String("C")).toDouble() >= 25 &&
                widths.value(QLatin1String("C")).toDouble() < 26);
        QVERIFY(!widths.contains(QLatin1String("B")));

        _cl_workbook again;
        QVERIFY(again.cl_fLoad(file));
        QCOMPARE(again.cl_fColumnWidth(1), widths.value(QLatin1String("A")).toDouble());
        QCOMPARE(again.cl_fColumnWidth(2), 0.0);
    }

    // A workbook someone filled in a spreadsheet program: openpyxl writes it
    // with its own layout, several sheets, the second one active.
    void readsWhatOpenpyxlWrote()
    {
        const QString file = path(QStringLiteral("foreign.xlsx"));
        QJsonObject first{{"title", "Operandlar"},
                          {"cells", QJsonObject{{"B3", "Motor1"},
                                                {"C3", 12},
                                                {"D3", 2.5},
                                                {"E3", true},
                                                {"B4", "Çıkış ünitesi"},
                                                {"F9", "son"}}},
                          {"formulas", QJsonObject{{"C4", "=C3*2"}}}};
        QJsonObject second{{"title", "Diğer"}, {"cells", QJsonObject{{"A1", "not this one"}}}};
        QVERIFY2(test::writeWorkbook(file, QJsonObject{{"sheets", QJsonArray{first, second}}, {"active", 1}}),
                 qPrintable(test::lastError()));

        _cl_workbook book;
        QVERIFY2(book.cl_fLoad(file), qPrintable(book.cl_fErrorText()));
        QCOMPARE(book.cl_fReadText(3, 2), QStringLiteral("Motor1"));
        QCOMPARE(book.cl_fRead(3, 3), QVariant(12.0));
        QCOMPARE(book.cl_fReadText(3, 3), QStringLiteral("12"));
        QCOMPARE(book.cl_fReadText(3, 4), QStringLiteral("2.5"));
        QCOMPARE(book.cl_fRead(3, 5), QVariant(true));
        QCOMPARE(book.cl_fReadText(4, 2), QStringLiteral("Çıkış ünitesi"));
        // openpyxl stores no result for a formula: the cell reads empty.
        QCOMPARE(book.cl_fRead(4, 3), QVariant());
        QCOMPARE(book.cl_fReadText(1, 1), QString());
        QCOMPARE(book.cl_fFirstRow(), 3);
        QCOMPARE(book.cl_fLastRow(), 9);
        QCOMPARE(book.cl_fFirstColumn(), 2);
        QCOMPARE(book.cl_fLastColumn(), 6);
    }

    // Any sheet of a workbook can be read, and cells that are not plain
    // values keep their kind: a date is a date, a formula openpyxl stored
    // without its result is told apart from an empty cell.
    void readsAnySheetDatesAndUncomputedFormulas()
    {
        const QString file = path(QStringLiteral("sheets.xlsx"));
        const QJsonObject notes{{"title", "Notlar"}, {"cells", QJsonObject{{"A1", "Okuyunuz"}}}};
        const QJsonObject data{{"title", "Veri"},
                               {"cells", QJsonObject{{"A1", "Operandlar"}, {"B2", 45306}}},
                               {"formulas", QJsonObject{{"C2", "=2+3"}}},
                               {"dates", QJsonObject{{"D2", "2024-01-15"}}}};
        QVERIFY2(test::writeWorkbook(file, QJsonObject{{"sheets", QJsonArray{notes, data}}}),
                 qPrintable(test::lastError()));

        _cl_workbook book;
        QVERIFY2(book.cl_fLoad(file), qPrintable(book.cl_fErrorText()));
        QCOMPARE(book.cl_fSheetCount(), 2);
        QCOMPARE(book.cl_fReadText(1, 1), QStringLiteral("Okuyunuz"));
        QVERIFY2(book.cl_fLoad(file, 1), qPrintable(book.cl_fErrorText()));
        QCOMPARE(book.cl_fReadText(1, 1), QStringLiteral("Operandlar"));
        // A number is a number; the same number formatted as a date is a date.
        QCOMPARE(book.cl_fRead(2, 2), QVariant(45306.0));
        QCOMPARE(book.cl_fRead(2, 4).toDateTime().date(), QDate(2024, 1, 15));
        QCOMPARE(book.cl_fReadText(2, 4).left(10), QStringLiteral("2024-01-15"));
        QVERIFY(book.cl_fIsUncomputedFormula(2, 3));
        QCOMPARE(book.cl_fRead(2, 3), QVariant());
        QCOMPARE(book.cl_fReadText(2, 3), QString());
        QVERIFY(!book.cl_fIsUncomputedFormula(2, 2));
        QVERIFY(!book.cl_fIsUncomputedFormula(2, 5));
        QCOMPARE(book.cl_fLastColumn(), 4);
        // A sheet the file does not have.
        QVERIFY(!book.cl_fLoad(file, 2));
        QCOMPARE(book.cl_fCellCount(), 0);
    }

    // Containers built by hand show what spreadsheet programs may store that
    // openpyxl does not write: inline and rich texts, cells without a
    // reference, escaped characters, parts found through the relations.
    void readsHandMadeContainers()
    {
        const QByteArray texts =
            "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
            "<si><t>plain</t></si>"
            "<si><r><rPr><b/></rPr><t>ri</t></r><r><t xml:space=\"preserve\">ch </t></r>"
            "<rPh sb=\"0\" eb=\"1\"><t>PHONETIC</t></rPh></si>"
            "<si><t>tab_x0009_here _x005F_x0041_</t></si>"
            "</sst>";
        const QByteArray sheet = test::sheetXml(
            "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c><c "
            "t=\"s\"><v>2</v></c></row>"
            "<row><c t=\"inlineStr\"><is><t>inline</t></is></c><c r=\"C3\" "
            "t=\"str\"><f>A1</f><v>cached</v></c>"
            "<c r=\"D3\"><v>1.5E3</v></c><c r=\"E3\" s=\"1\"/><c r=\"F3\" t=\"e\"><v>#N/A</v></c></row>",
            "<cols><col min=\"2\" max=\"3\" width=\"12.5\" customWidth=\"1\"/></cols>");
        const QString file = path(QStringLiteral("handmade.xlsx"));
        QVERIFY2(test::writeZip(file, {{QStringLiteral("xl/workbook.xml"),
                                        test::workbookXml("<sheet name=\"Data\" sheetId=\"7\" r:id=\"rIdX\"/>")},
                                       {QStringLiteral("xl/_rels/workbook.xml.rels"),
                                        test::relsXml("<Relationship Id=\"rIdX\" Type=\"x/worksheet\" "
                                                "Target=\"/xl/sheets/data.xml\"/>"
                                                "<Relationship Id=\"rIdS\" Type=\"x/sharedStrings\" "
                                                "Target=\"texts.xml\"/>")},
                                       {QStringLiteral("xl/texts.xml"), texts},
                                       {QStringLiteral("xl/sheets/data.xml"), sheet}}),
                 qPrintable(test::lastError()));

        _cl_workbook book;
        QVERIFY2(book.cl_fLoad(file), qPrintable(book.cl_fErrorText()));
        QCOMPARE(book.cl_fReadText(2, 1), QStringLiteral("plain"));
        QCOMPARE(book.cl_fReadText(2, 2), QStringLiteral("rich "));
        QCOMPARE(book.cl_fReadText(2, 3), QStringLiteral("tab\there _x0041_"));
        QCOMPARE(book.cl_fReadText(3, 1), QStringLiteral("inline"));
        QCOMPARE(book.cl_fReadText(3, 3), QStringLiteral("cached"));
        QCOMPARE(book.cl_fReadText(3, 4), QStringLiteral("1500"));
        QCOMPARE(book.cl_fRead(3, 5), QVariant()); // a styled cell holds nothing
        QCOMPARE(book.cl_fReadText(3, 6), QStringLiteral("#N/A"));
        QCOMPARE(book.cl_fCellCount(), 7);
        QCOMPARE(book.cl_fColumnWidth(2), 12.5);
        QCOMPARE(book.cl_fColumnWidth(3), 12.5);
    }

    void refusesDamagedFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("not a zip") << "plain";
        QTest::newRow("missing file") << "missing";
        QTest::newRow("no sheet") << "nosheet";
        QTest::newRow("shared text out of range") << "badindex";
        QTest::newRow("bad cell reference") << "badref";
        QTest::newRow("broken xml") << "badxml";
        QTest::newRow("relation leaving the container") << "escape";
    }

    void refusesDamagedFiles()
    {
        QFETCH(QString, kind);
        const QString file = path(kind + QStringLiteral(".xlsx"));
        if (kind == QLatin1String("plain")) {
            QFile plain(file);
            QVERIFY(plain.open(QIODevice::WriteOnly));
            plain.write("Operandlar\tAçıklama\n");
        } else if (kind != QLatin1String("missing")) {
            QMap<QString, QByteArray> parts;
            if (kind == QLatin1String("nosheet"))
                parts.insert(QStringLiteral("docProps/app.xml"), "<x/>");
            else if (kind == QLatin1String("badindex"))
                parts.insert(QStringLiteral("xl/worksheets/sheet1.xml"),
                             test::sheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>3</v></c></row>"));
            else if (kind == QLatin1String("badref"))
                parts.insert(QStringLiteral("xl/worksheets/sheet1.xml"),
                             test::sheetXml("<row r=\"1\"><c r=\"A0\"><v>3</v></c></row>"));
            else if (kind == QLatin1String("badxml"))
                parts.insert(QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData><row>");
            else if (kind == QLatin1String("escape")) {
                // The only sheet is named outside xl/: it is not followed, and
                // the default place holds nothing.
                parts.insert(QStringLiteral("xl/workbook.xml"),
                             test::workbookXml("<sheet name=\"a\" r:id=\"r1\"/>"));
                parts.insert(QStringLiteral("xl/_rels/workbook.xml.rels"),
                             test::relsXml("<Relationship Id=\"r1\" Target=\"../../etc/sheet.xml\"/>"));
                parts.insert(QStringLiteral("etc/sheet.xml"),
                             test::sheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"));
            }
            QVERIFY2(test::writeZip(file, parts), qPrintable(test::lastError()));
        }

        _cl_workbook book;
        QVERIFY(book.cl_fWrite(1, 1, QStringLiteral("left over")));
        QVERIFY(!book.cl_fLoad(file));
        QVERIFY(!book.cl_fErrorText().isEmpty());
        QCOMPARE(book.cl_fCellCount(), 0);
        QCOMPARE(book.cl_fLastRow(), 0);
    }

    void writeRefusals_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("row 0") << 0 << 1 << QVariant(1);
        QTest::newRow("column 0") << 1 << 0 << QVariant(1);
        QTest::newRow("below the sheet") << _cl_workbook::cl_vMaxRows + 1 << 1 << QVariant(1);
        QTest::newRow("right of the sheet") << 1 << _cl_workbook::cl_vMaxColumns + 1 << QVariant(1);
        QTest::newRow("not finite") << 1 << 1 << QVariant(qInf());
        QTest::newRow("not a number") << 1 << 1 << QVariant(qQNaN());
        QTest::newRow("text too long") << 1 << 1 << QVariant(QString(32768, QLatin1Char('x')));
    }

    void writeRefusals()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QVariant, value);
        _cl_workbook book;
        QVERIFY(!book.cl_fWrite(row, col, value));
        QVERIFY(!book.cl_fErrorText().isEmpty());
        QCOMPARE(book.cl_fCellCount(), 0);
    }

    void usedRangeFollowsTheCells()
    {
        _cl_workbook book;
        QCOMPARE(book.cl_fLastRow(), 0);
        QCOMPARE(book.cl_fFirstColumn(), 0);
        book.cl_fWrite(3, 2, QStringLiteral("a"));
        book.cl_fWrite(7, 5, 12);
        book.cl_fWrite(5, 1, QStringLiteral("")); // an empty text is no cell
        QCOMPARE(book.cl_fFirstRow(), 3);
        QCOMPARE(book.cl_fLastRow(), 7);
        QCOMPARE(book.cl_fFirstColumn(), 2);
        QCOMPARE(book.cl_fLastColumn(), 5);
        QCOMPARE(book.cl_fCellCount(), 2);
        book.cl_fWrite(7, 5, QVariant());
        QCOMPARE(book.cl_fLastRow(), 3);
        QCOMPARE(book.cl_fLastColumn(), 2);
        QCOMPARE(book.cl_fCellCount(), 1);
        QCOMPARE(_cl_workbook::cl_fCellName(2, 3), QStringLiteral("C2"));
        QCOMPARE(_cl_workbook::cl_fCellName(10, 27), QStringLiteral("AA10"));
        QCOMPARE(_cl_workbook::cl_fCellName(1, 16384), QStringLiteral("XFD1"));
    }

    // A save that was killed leaves its temporary file beside the workbook;
    // the next save of that workbook removes every one nobody holds, and
    // nothing else: not one a save still writes (held locked), not the
    // temporaries of another workbook, not a file of the user's.
    void aSaveRemovesWhatKilledSavesLeft()
    {
        const QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("operandlar.xlsx"));
        auto make = [&folder](const QString &name) {
            QFile leftover(folder.filePath(name));
            return leftover.open(QIODevice::WriteOnly) && leftover.write("PK partial") > 0;
        };
        const QStringList ended = {QStringLiteral(".operandlar.xlsx.0123456789ab.tmp"),
                                   QStringLiteral(".operandlar.xlsx.fedcba987654.tmp")};
        const QStringList kept = {QStringLiteral(".operandlar.xlsx.aaaabbbbcccc.tmp"), // a running save's
                                  QStringLiteral(".diger.xlsx.0123456789ab.tmp"),
                                  QStringLiteral(".operandlar.xlsx.notes.tmp"),
                                  QStringLiteral("operandlar.xlsx.0123456789ab.tmp")};
        for (const QString &name : ended + kept)
            QVERIFY(make(name));
        test::HeldLock running(folder.filePath(kept.first()));
        QVERIFY(running.held());

        _cl_workbook book;
        book.cl_fWrite(1, 1, QStringLiteral("Operandlar"));
        QVERIFY2(book.cl_fSaveAs(file), qPrintable(book.cl_fErrorText()));
        QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        left.removeOne(QStringLiteral("operandlar.xlsx"));
        QStringList expected = kept;
        expected.sort();
        left.sort();
        QCOMPARE(left, expected);

        // Once the running save has ended, the next save removes its file too.
        running.release();
        QVERIFY(book.cl_fSaveAs(file));
        QVERIFY(!QFileInfo::exists(folder.filePath(kept.first())));
        _cl_workbook read;
        QVERIFY(read.cl_fLoad(file));
        QCOMPARE(read.cl_fReadText(1, 1), QStringLiteral("Operandlar"));
    }

    // A child saves the workbook again and again and is killed at random
    // moments, twenty times, under the umask 002 of a group's shared folder:
    // the temporaries the killed saves leave are gone after the next save,
    // which keeps the workbook's 0664.
    void killedSavesLeaveNoTemporaryForGood()
    {
        const QString saver = QCoreApplication::applicationDirPath() + QStringLiteral("/workbook_saver");
        QVERIFY2(QFileInfo(saver).isExecutable(), qPrintable(saver));
        const test::UmaskScope groupMask{mode_t(002)};
        const QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("operandlar.xlsx"));
        _cl_workbook book;
        book.cl_fWrite(1, 1, QStringLiteral("Operandlar"));
        QVERIFY(book.cl_fSaveAs(file));
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0664), 0);
        const auto temporaries = [&folder] {
            return QDir(folder.path()).entryList({QStringLiteral(".operandlar.xlsx.*.tmp")},
                                                 QDir::Files | QDir::Hidden);
        };

        QRandomGenerator random(QRandomGenerator::global()->generate());
        int left = 0;
        for (int run = 0; run < 20; ++run) {
            QProcess child;
            child.start(saver, {file});
            QVERIFY(child.waitForStarted());
            QVERIFY(child.waitForReadyRead(30000));
            QThread::usleep(random.bounded(40000));
            child.kill();
            QVERIFY(child.waitForFinished(30000));
            left = qMax(left, temporaries().size());
        }
        // The kills did land in saves: without that the test shows nothing.
        QVERIFY2(left > 0, "no kill came while a save was writing");

        book.cl_fWrite(2, 1, QStringLiteral("son"));
        QVERIFY2(book.cl_fSaveAs(file), qPrintable(book.cl_fErrorText()));
        QCOMPARE(temporaries(), QStringList());
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &info), 0);
        QCOMPARE(QString::number(info.st_mode & 0777, 8), QStringLiteral("664"));
        _cl_workbook read;
        QVERIFY(read.cl_fLoad(file));
        QCOMPARE(read.cl_fReadText(2, 1), QStringLiteral("son"));
    }

    void saveReplacesOrFailsCleanly()
    {
        const QString file = path(QStringLiteral("replace.xlsx"));
        _cl_workbook first;
        first.cl_fWrite(1, 1, QStringLiteral("first"));
        first.cl_fWrite(2, 1, QStringLiteral("second row"));
        QVERIFY(first.cl_fSaveAs(file));
        _cl_workbook second;
        second.cl_fWrite(1, 1, QStringLiteral("replaced"));
        QVERIFY(second.cl_fSaveAs(file));
        _cl_workbook read;
        QVERIFY(read.cl_fLoad(file));
        QCOMPARE(read.cl_fReadText(1, 1), QStringLiteral("replaced"));
        QCOMPARE(read.cl_fCellCount(), 1);

        // A folder that does not exist: refused, nothing left behind.
        QVERIFY(!second.cl_fSaveAs(path(QStringLiteral("no/such/folder/x.xlsx"))));
        QVERIFY(!second.cl_fErrorText().isEmpty());
        // A folder in place of the file: refused, the folder stays.
        QDir(cl_vDir.path()).mkdir(QStringLiteral("adir.xlsx"));
        QVERIFY(!second.cl_fSaveAs(path(QStringLiteral("adir.xlsx"))));
        QVERIFY(QFileInfo(path(QStringLiteral("adir.xlsx"))).isDir());
        const QStringList leftovers =
            QDir(cl_vDir.path()).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden);
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QLatin1Char(' '))));
    }

    // A workbook's name that is a link (to a workbook kept elsewhere): the
    // workbook is written into the file the link leads to, as every writer
    // writes through a link, and the link stays. A name too long for the
    // temporary it is written through is refused naming the longest it may
    // be, before anything is written.
    void aWorkbookOntoALinkWritesTheFileItLeadsTo()
    {
        QTemporaryDir elsewhere;
        const QString real = elsewhere.filePath(QStringLiteral("degerler.xlsx"));
        _cl_workbook first;
        first.cl_fWrite(1, 1, QStringLiteral("first"));
        QVERIFY(first.cl_fSaveAs(real));
        const QString link = path(QStringLiteral("baglanti.xlsx"));
        QVERIFY(QFile::link(real, link));
        _cl_workbook second;
        second.cl_fWrite(1, 1, QStringLiteral("second"));
        QVERIFY2(second.cl_fSaveAs(link), qPrintable(second.cl_fErrorText()));
        QVERIFY(QFileInfo(link).isSymLink());
        _cl_workbook read;
        QVERIFY(read.cl_fLoad(real));
        QCOMPARE(read.cl_fReadText(1, 1), QStringLiteral("second"));
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"degerler.xlsx"});

        const QString tooLong =
            path(QString(FileNameLength::cl_fLongest(cl_vDir.path()) - 10, QLatin1Char('d')) +
                 QStringLiteral(".xlsx"));
        QVERIFY(!second.cl_fSaveAs(tooLong));
        QCOMPARE(
            second.cl_fErrorText(),
            QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(tooLong, SafeSaveFile::cl_fNameRefusal(tooLong)));
        QVERIFY(second.cl_fErrorText().contains(
            QStringLiteral("en çok %1 bayt").arg(FileNameLength::cl_fLongest(cl_vDir.path()) - 18)));
        QVERIFY(!QFileInfo::exists(tooLong));
    }

    // A disk that fills up while the workbook is written: the message names
    // the file and the disk's reason in the program's words, and the
    // earlier workbook stays as it was.
    void aFullDiskIsToldWithItsReason_data()
    {
        QTest::addColumn<bool>("fileSystem"); // else a file size limit
        QTest::addColumn<int>("error");
        QTest::newRow("full file system") << true << ENOSPC;
        QTest::newRow("file size limit") << false << EFBIG;
    }

    void aFullDiskIsToldWithItsReason()
    {
        QFETCH(bool, fileSystem);
        QFETCH(int, error);
        const QString folder = path(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/satirlar.xlsx");
        _cl_workbook first;
        first.cl_fWrite(1, 1, QStringLiteral("first"));
        QVERIFY(first.cl_fSaveAs(file));
        const QByteArray before = [&file] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(!before.isEmpty());
        // Enough cells that the container is many times the room left.
        _cl_workbook big;
        QRandomGenerator random(7);
        for (int row = 1; row <= 400; ++row)
            for (int column = 1; column <= 8; ++column)
                big.cl_fWrite(row, column, QString::number(random.generate64(), 36));
        bool saved = true;
        if (fileSystem) {
            const test::MountedFolder disk(folder, test::MountedFolder::Kind::Full, 8192);
            if (!disk.cl_fActive())
                QSKIP(qPrintable(QStringLiteral("no file system of its own: ") + disk.cl_fError()));
            saved = big.cl_fSaveAs(file);
        } else {
            const test::FileSizeLimit limit(8192);
            QVERIFY(limit.cl_fActive());
            saved = big.cl_fSaveAs(file);
        }
        QVERIFY(!saved);
        QCOMPARE(big.cl_fErrorText(),
                 QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(file, SystemReason::cl_fText(error)));
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);
        const QStringList leftovers = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(leftovers, QStringList{QStringLiteral("satirlar.xlsx")});
    }
};

LUMERA_TEST_MAIN_CORE(TestWorkbook)
#include "tst_workbook.moc"
