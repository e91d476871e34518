// How property texts reach the generated pages: escaped for HTML, for script
// literals and for style sheets, made one plain file-name component where
// they name a file, and the check that a file lies inside its export folder;
// and how the portal's answers are read.
#include "tests/support/testenvironment.h"
#include "web/portalanswer.h"
#include "web/webtext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace lumera;

// Qt Test runs each slot ending in _data before the slot it is named after, then calls that slot
// once per row. A new row therefore needs no new code, while a new pair of slots must be declared
// here to be run.
class TestWebText : public QObject
{
    Q_OBJECT

private slots:
    void html_data();
    void html();
    void scriptLiteral_data();
    void scriptLiteral();
    void styleString_data();
    void styleString();
    void fileComponent_data();
    void fileComponent();
    void numbers_data();
    void numbers();
    void insideTheFolder();
    void formToken_data();
    void formToken();
};

void TestWebText::html_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain Turkish") << "Ana Sayfa ığüşöç"
                                   << "Ana Sayfa ığüşöç";
    // Only the angle brackets change; the slash and the parentheses pass through as they are.
    QTest::newRow("script element") << "<script>alert(1)</script>"
                                    << "&lt;script&gt;alert(1)&lt;/script&gt;";
    // Both quote kinds are escaped, so the result fits an attribute written with either one.
    QTest::newRow("quotes end no attribute") << "a\" onclick=\"x'"
                                             << "a&quot; onclick=&quot;x&#39;";
    // An entity already in the text gets no special treatment: its ampersand is escaped again, so
    // the browser shows the five characters &amp; just as the user typed them.
    QTest::newRow("ampersand") << "A&B &amp;"
                               << "A&amp;B &amp;amp;";
}

void TestWebText::html()
{
    // QFETCH finds a column by the variable's name, and its type must equal the one given to
    // addColumn.
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(webtext::html(text), escaped);
}

void TestWebText::scriptLiteral_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << "Sıcaklık 25"
                           << "Sıcaklık 25";
    QTest::newRow("double quote") << "a\";alert(1);//"
                                  << "a\\\";alert(1);//";
    QTest::newRow("single quote") << "a';alert(1);//"
                                  << "a\\';alert(1);//";
    // The three characters a, backslash, quote become five: the backslash is doubled and the quote
    // gets its own. Were the backslash left single, it would pair with the added one and the quote
    // would end the literal.
    QTest::newRow("backslash before quote") << "a\\\""
                                            << "a\\\\\\\"";
    // The HTML parser ends a script element at its closing tag even inside a string literal.
    // Splitting the pair with a backslash hides the tag, and the script still reads a plain slash.
    QTest::newRow("end of script element") << "</script><script>alert(1)</script>"
                                           << "<\\/script><script>alert(1)<\\/script>";
    // This opener followed by a script tag can make the HTML parser overlook the real closing tag,
    // so the bracket is written as a hex escape.
    QTest::newRow("comment opener") << "<!--<script>"
                                    << "\\x3C!--<script>";
    QTest::newRow("line breaks") << "a\nb\rc\td"
                                 << "a\\nb\\rc\\td";
    // U+2028 counted as a line end inside string literals in older JavaScript, hence the escape.
    // In the input, y and z also end the hex escapes before them, as neither is a hex digit.
    QTest::newRow("control and separators") << QString::fromUtf8("x\x01y\xe2\x80\xa8z") << "x\\x01y\\u2028z";
    QTest::newRow("slash alone stays") << "a/b"
                                       << "a/b";
}

void TestWebText::scriptLiteral()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(webtext::js(text), escaped);
}

void TestWebText::styleString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("family") << "DejaVu Sans"
                            << "DejaVu Sans";
    QTest::newRow("quote and backslash") << "a\"b\\c"
                                         << "a\\\"b\\\\c";
    // The space after each hex code belongs to the escape: CSS swallows it, and it keeps a
    // following hex digit from being read as part of the code.
    QTest::newRow("end of style element") << "x</style><script>"
                                          << "x\\3c /style\\3e \\3c script\\3e ";
}

void TestWebText::styleString()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(webtext::css(text), escaped);
}

void TestWebText::fileComponent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("component");
    QTest::newRow("identifier stays") << "AnaSayfa_1"
                                      << "AnaSayfa_1";
    QTest::newRow("Turkish letters stay") << "Sıcaklık"
                                          << "Sıcaklık";
    // Each dot or slash becomes one underscore, so the six characters of ../../ give six
    // underscores and the length stays the same.
    QTest::newRow("parent folder") << "../../etc/passwd"
                                   << "______etc_passwd";
    QTest::newRow("windows separators") << "..\\x:y"
                                        << "___x_y";
    QTest::newRow("dot alone") << "."
                               << "_";
    // An empty name still has to give a usable file name. It shares its result with the single dot
    // above, so different names can end up as the same component.
    QTest::newRow("empty") << ""
                           << "_";
    QTest::newRow("control characters") << "a\nb\x7f"
                                        << "a_b_";
    QTest::newRow("dots inside") << "v1..2"
                                 << "v1__2";
}

void TestWebText::fileComponent()
{
    QFETCH(QString, name);
    QFETCH(QString, component);
    QCOMPARE(webtext::fileComponent(name), component);
}

void TestWebText::numbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The value must be written as a double, since the column was declared with that type and an
    // int would not match.
    QTest::newRow("integer") << 100.0 << "100";
    QTest::newRow("fraction") << 120.25 << "120.25";
    QTest::newRow("third") << 10.0 / 3 << "3.33333";
    // Six significant digits are kept, so 1234567 is rounded and switches to exponent form.
    QTest::newRow("million and more") << 1234567.0 << "1.23457e+06";
    QTest::newRow("quarter") << 0.25 << "0.25";
}

void TestWebText::numbers()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(webtext::number(value), text);
}

void TestWebText::insideTheFolder()
{
    QTemporaryDir dir;
    const QString html = dir.path() + QStringLiteral("/html");
    QVERIFY(QDir().mkpath(html));
    // None of the files asked about is created, so the answer must not depend on the file
    // existing.
    QVERIFY(webtext::isInside(html, html + QStringLiteral("/Ana.html")));
    QVERIFY(webtext::isInside(html, html + QStringLiteral("/img/p.png")));
    QVERIFY(!webtext::isInside(html, html + QStringLiteral("/../Ana.html")));
    QVERIFY(!webtext::isInside(html, html));
    // The sibling's path begins with the same characters as the folder's; a bare prefix comparison
    // would accept it.
    QVERIFY(!webtext::isInside(html, dir.path() + QStringLiteral("/htmlx/a.html")));
    // A link inside the folder that leads out of it does not count as inside.
    QVERIFY(QFile::link(dir.path(), html + QStringLiteral("/out")));
    QVERIFY(!webtext::isInside(html, html + QStringLiteral("/out/a.html")));
}

void TestWebText::formToken_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("complete");
    // The page is cut at double quotes and the tenth piece is the token; the digits count the
    // pieces from 0, so TOKEN stands where 9 would.
    QTest::newRow("tenth piece") << QByteArray("0\"1\"2\"3\"4\"5\"6\"7\"8\"TOKEN\"10") << "TOKEN" << true;
    QTest::newRow("exactly ten pieces") << QByteArray("0\"1\"2\"3\"4\"5\"6\"7\"8\"9") << "9" << true;
    QTest::newRow("nine pieces") << QByteArray("0\"1\"2\"3\"4\"5\"6\"7\"8") << "" << false;
    QTest::newRow("empty page") << QByteArray() << "" << false;
    // Nine quotes in front of x make nine empty pieces, which have to be counted for x to be the
    // tenth.
    QTest::newRow("empty pieces count") << QByteArray("\"\"\"\"\"\"\"\"\"x\"") << "x" << true;
}

void TestWebText::formToken()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, token);
    QFETCH(bool, complete);
    // Starts as the opposite of the expected flag, so the last comparison fails if formToken()
    // leaves it unwritten.
    bool whole = !complete;
    QCOMPARE(portalanswer::formToken(page, &whole), token);
    QCOMPARE(whole, complete);
}

LUMERA_TEST_MAIN_CORE(TestWebText)
#include "tst_webtext.moc"
