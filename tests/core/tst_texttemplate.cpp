// The placeholder helper of generated text: filling, named templates of a
// file, and lines with list values.
#include "core/texttemplate.h"
#include "tests/support/testenvironment.h"

#include <QtTest>

using namespace lumera;

// Fills @NAME@ placeholders, cuts a text into named templates and reads a template file, with each
// step tested alone before readFile runs them one after the other. cl_fSections cuts at the lines
// that start with @@, and each piece is then a template of its own. cl_fFill returns one text,
// while cl_fFillLines returns a list of lines and can put a whole list in place of one line.
class TestTextTemplate : public QObject
{
    Q_OBJECT

private slots:
    void fill_data();
    void fill();
    void sections();
    void fillLines_data();
    void fillLines();
    void readFile();
};

void TestTextTemplate::fill_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("one") << "x = @A@;"
                         << "x = 1;" << QStringList();
    QTest::newRow("repeated") << "@A@+@A@"
                              << "1+1" << QStringList();
    QTest::newRow("side by side") << "@A@@B@"
                                  << "1two" << QStringList();
    // A name without a value stays in the text and is reported once, though it occurs twice.
    QTest::newRow("no value kept") << "@A@ @NONE@ @NONE@"
                                   << "1 @NONE@ @NONE@" << QStringList({"NONE"});
    // A value is never searched again, even when it names a placeholder.
    QTest::newRow("value not rescanned") << "@C@"
                                         << "@A@" << QStringList();
    // None of these at signs encloses a name, so the text is unchanged and nothing counts as
    // missing.
    QTest::newRow("an at sign alone") << "a@b @ @@ @A"
                                      << "a@b @ @@ @A" << QStringList();
    QTest::newRow("small letters are text") << "@a@"
                                            << "@a@" << QStringList();
    QTest::newRow("digits after the first letter") << "@X_2@"
                                                   << "ok" << QStringList();
    // An empty value is still a value: the placeholder disappears and is not reported.
    QTest::newRow("empty value") << "[@E@]"
                                 << "[]" << QStringList();
    QTest::newRow("multi-line value") << "{@M@}"
                                      << "{a\nb}" << QStringList();
}

void TestTextTemplate::fill()
{
    QFETCH(QString, text);
    QFETCH(QString, filled);
    QFETCH(QStringList, missing);
    // C holds the text of a placeholder that has a value itself. If the result were searched
    // again, @C@ would end as 1 and not as @A@.
    const QHash<QString, QString> values{{"A", "1"}, {"B", "two"},  {"C", "@A@"},
                                         {"E", ""},  {"X_2", "ok"}, {"M", "a\nb"}};
    QStringList found;
    QCOMPARE(_cl_textTemplate(text).cl_fFill(values, &found), filled);
    QCOMPARE(found, missing);
}

void TestTextTemplate::sections()
{
    // The line before the first @@ belongs to no template. Names are trimmed, while the body keeps
    // its blank lines and trailing spaces.
    const QString file = QStringLiteral("What the file holds.\n"
                                        "@@ first\n"
                                        "line 1\n"
                                        "\n"
                                        "line 3  \n"
                                        "@@ empty\n"
                                        "@@  spaced name  \n"
                                        "\n"
                                        "last");
    const QMap<QString, _cl_textTemplate> templates = _cl_textTemplate::cl_fSections(file);
    // QMap sorts its keys, so this is not the order of the file. A template without lines is still
    // listed.
    QCOMPARE(templates.keys(), QStringList({"empty", "first", "spaced name"}));
    QCOMPARE(templates.value("first").cl_vText, QStringLiteral("line 1\n\nline 3  \n"));
    QCOMPARE(templates.value("empty").cl_vText, QString());
    // The file ends without a line feed, yet the last line of the template gets one.
    QCOMPARE(templates.value("spaced name").cl_vText, QStringLiteral("\nlast\n"));
}

void TestTextTemplate::fillLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("lines") << "a @A@\nb\n" << QStringList({"a 1", "b"});
    // A closing line feed ends the last line and does not start another, so this form gives two
    // lines just as the row before it does.
    QTest::newRow("without the last line feed") << "a\nb" << QStringList({"a", "b"});
    QTest::newRow("empty lines kept") << "\n\na\n" << QStringList({"", "", "a"});
    QTest::newRow("nothing") << "" << QStringList();
    // The line that holds only @L@ is exchanged for the two entries of the list, so three lines
    // become four.
    QTest::newRow("a list in place of its line") << "{\n@L@\n}\n" << QStringList({"{", "x;", "y;", "}"});
    QTest::newRow("an empty list gives no line") << "{\n@NO_LINES@\n}\n" << QStringList({"{", "}"});
    // A placeholder with text around it takes values only.
    QTest::newRow("a list name inside a line") << " @L@\n" << QStringList({" @L@"});
    // A value with line feeds stays one line of the result.
    QTest::newRow("multi-line value") << "@M@\n" << QStringList({"a\nb"});
}

void TestTextTemplate::fillLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    const QHash<QString, QString> values{{"A", "1"}, {"M", "a\nb"}};
    const QHash<QString, QStringList> lists{{"L", {"x;", "y;"}}, {"NO_LINES", {}}};
    QCOMPARE(_cl_textTemplate(text).cl_fFillLines(values, lists), lines);
}

void TestTextTemplate::readFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.in");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("@@ a\nÇıkış @X@\n");
    // Closing writes out the buffered text, which has to be in the file before it is read by path.
    file.close();
    QString text;
    QVERIFY(_cl_textTemplate::cl_fReadFile(path, &text));
    // The letters outside ASCII show that the bytes are read as UTF-8. The list of missing names
    // is optional and left out here.
    QCOMPARE(_cl_textTemplate::cl_fSections(text).value("a").cl_fFill({{"X", "1"}}),
             QStringLiteral("Çıkış 1\n"));
    QVERIFY(!_cl_textTemplate::cl_fReadFile(dir.filePath("none.in"), &text));
}

LUMERA_TEST_MAIN_CORE(TestTextTemplate)

#include "tst_texttemplate.moc"
