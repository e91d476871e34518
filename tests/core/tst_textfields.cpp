// Text-field records (the clipboard and object text form) and the
// electrical-drawing record.
#include "core/elektrikcizim.h"
#include "core/textfieldreader.h"
#include "tests/support/testenvironment.h"

using namespace lumera;

// Writes records and reads them back, checking the text, the read position, the flag of the last
// conversion and the debug lines. A record is plain text in which a line feed ends each field.
// Fields carry no name or type, so the reader has to ask for them in the order in which the writer
// added them. A bad or missing field gives a neutral value, and the int and bool reads also report
// it in the debug output. The last case inserts layers into a drawing record and asks which are
// shown.
class TestTextFields : public QObject
{
    Q_OBJECT

private slots:
    // The cases check what the program writes to its debug output.
    void initTestCase() { lumera::test::showDebugOutput(); }
    void writesEachFieldWithItsSeparator();
    void readsBackWithOneExtraEmptyField();
    void readsPastTheEnd();
    void numberFields_data();
    void numberFields();
    void nullFieldReadsEmpty();
    void lineFeedsSurviveTheRecord_data();
    void lineFeedsSurviveTheRecord();
    void privateMarkIsRefused();
    void drawingLayers();
};

// The expected text follows the calls one for one: an empty text leaves a bare line feed, a bool
// becomes 1 or 0, and a real gets six decimals, so 1.5 is stored as 1.500000.
void TestTextFields::writesEachFieldWithItsSeparator()
{
    _cl_textFieldWriter writer;
    writer.cl_fAddInt(5);
    writer.cl_fAddText(QString());
    writer.cl_fAddBool(true);
    writer.cl_fAddReal(1.5);
    writer.cl_fAddInt(-12);
    writer.cl_fAddBool(false);
    writer.cl_fAddReal(-0.25);
    QCOMPARE(writer.cl_vRecordText, QStringLiteral("5\n\n1\n1.500000\n-12\n0\n-0.250000\n"));
    QVERIFY(writer.cl_vFields.size() <= 1); // writing never splits
    QCOMPARE(writer.cl_vPosition, 0);
}

void TestTextFields::readsBackWithOneExtraEmptyField()
{
    _cl_textFieldReader reader(QStringLiteral("5\n\n1\n"));
    // The fields are 5, an empty one, 1 and the empty rest after the last line feed.
    QCOMPARE(reader.cl_vFields.size(), 4);
    QCOMPARE(reader.cl_fNextInt(), 5);
    QVERIFY(reader.cl_vLastOk);
    QCOMPARE(reader.cl_fNextText(), QString());
    QCOMPARE(reader.cl_fNextBool(), true);
    // The trailing separator leaves one empty field.
    QCOMPARE(reader.cl_fNextText(), QString());
    QCOMPARE(reader.cl_vPosition, 4);

    _cl_textFieldReader asInt(QStringLiteral("5\n\n1\n"));
    // Jumps to the empty last field. Converting it fails but still uses it up, so the second read
    // is past the end and writes the other message.
    asInt.cl_vPosition = 3;
    // The expected line has to be announced before the call that writes it, and the case fails if
    // it never comes.
    QTest::ignoreMessage(QtDebugMsg, "<İç Hata> int çevirlemedi!!!!");
    QCOMPARE(asInt.cl_fNextInt(), 0);
    QVERIFY(!asInt.cl_vLastOk);
    QTest::ignoreMessage(QtDebugMsg, "<İç Hata> Fazladan parmatere isteniyor!!!!");
    QCOMPARE(asInt.cl_fNextInt(), 0);
}

void TestTextFields::readsPastTheEnd()
{
    // The braces are needed: with round brackets, QString() would be parsed as a parameter and the
    // line would declare a function.
    _cl_textFieldReader reader{QString()};
    // An empty record still has one empty field. The first read takes it, and the reads after it
    // leave the position at 1.
    QCOMPARE(reader.cl_vFields, QStringList{QString()});
    QCOMPARE(reader.cl_fNextText(), QString());
    QCOMPARE(reader.cl_fNextText(), QString()); // no debug line for texts
    QTest::ignoreMessage(QtDebugMsg, "<İç Hata> Fazladan parmatere isteniyor!!!!");
    QCOMPARE(reader.cl_fNextReal(), 0.0);
    QTest::ignoreMessage(QtDebugMsg, "<İç Hata> Fazladan parmatere isteniyor!!!!");
    QCOMPARE(reader.cl_fNextBool(), false);
    QCOMPARE(reader.cl_vPosition, 1);
}

void TestTextFields::numberFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("real");
    QTest::addColumn<bool>("realOk");
    QTest::addColumn<int>("integer");
    QTest::addColumn<bool>("boolean");
    QTest::addColumn<bool>("intOk");
    // 1.500000 is a valid real but not a valid integer, so the int read gives 0 and the bool read,
    // which reports the same int error, gives false.
    QTest::newRow("1.5") << "1.500000" << 1.5 << true << 0 << false << false;
    QTest::newRow("letters") << "abc" << 0.0 << false << 0 << false << false;
    QTest::newRow("one") << "1" << 1.0 << true << 1 << true << true;
    // Being non-zero is not enough for true: 2 converts without an error and still reads as false.
    QTest::newRow("two is not true") << "2" << 2.0 << true << 2 << false << true;
    QTest::newRow("negative") << "-40" << -40.0 << true << -40 << false << true;
}

void TestTextFields::numberFields()
{
    QFETCH(QString, field);
    QFETCH(double, real);
    QFETCH(bool, realOk);
    QFETCH(int, integer);
    QFETCH(bool, boolean);
    QFETCH(bool, intOk);
    // The same field three times, one for each of the real, int and bool reads.
    const QString text = field + "\n" + field + "\n" + field + "\n";

    _cl_textFieldReader reader(text);
    QCOMPARE(reader.cl_fNextReal(), real); // a failed real writes nothing
    QCOMPARE(reader.cl_vLastOk, realOk);
    if (!intOk)
        QTest::ignoreMessage(QtDebugMsg, "<İç Hata> int çevirlemedi!!!!");
    QCOMPARE(reader.cl_fNextInt(), integer);
    QCOMPARE(reader.cl_vLastOk, intOk);
    if (!intOk)
        QTest::ignoreMessage(QtDebugMsg, "<İç Hata> int çevirlemedi!!!!");
    QCOMPARE(reader.cl_fNextBool(), boolean);
}

void TestTextFields::nullFieldReadsEmpty()
{
    // The marker counts only with both exclamation marks; without them _NULL_ is ordinary text.
    _cl_textFieldReader reader(QStringLiteral("!_NULL_!\n_NULL_\n"));
    QCOMPARE(reader.cl_fNextText(), QString());
    QCOMPARE(reader.cl_fNextText(), QStringLiteral("_NULL_"));
}

void TestTextFields::lineFeedsSurviveTheRecord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << "Motor 1"
                           << "Motor 1";
    // A line feed ends a field, so inside a text U+E000 is stored in its place and turned back on
    // reading.
    QTest::newRow("one line feed") << "Line 1\nLine 2" << QString("Line 1") + QChar(0xE000) + "Line 2";
    QTest::newRow("trailing line feeds") << "a\n\n" << QString("a") + QChar(0xE000) + QChar(0xE000);
    // A carriage return does not separate fields, so it can stay as it is.
    QTest::newRow("carriage return kept") << "a\r\nb" << QString("a\r") + QChar(0xE000) + "b";
}

void TestTextFields::lineFeedsSurviveTheRecord()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    _cl_textFieldWriter writer;
    writer.cl_fAddText(text);
    writer.cl_fAddInt(7);
    QCOMPARE(writer.cl_vRecordText, stored + "\n7\n");
    QVERIFY(!writer.cl_vRefused);

    _cl_textFieldReader reader(writer.cl_vRecordText);
    QCOMPARE(reader.cl_fNextText(), text);
    QCOMPARE(reader.cl_fNextInt(), 7); // later fields stay in place
}

void TestTextFields::privateMarkIsRefused()
{
    // A text that already holds U+E000 would come back with a line feed in that place, so the
    // writer refuses it.
    const QString marked = QString("a") + QChar(0xE000) + "b";
    QVERIFY(!_cl_textFieldWriter::cl_fIsWritableText(marked));
    QVERIFY(_cl_textFieldWriter::cl_fIsWritableText("a\nb"));
    _cl_textFieldWriter writer;
    writer.cl_fAddText(marked);
    writer.cl_fAddInt(3);
    // The flag stays set although the later cl_fAddInt succeeds, so it can be checked once after
    // the whole record is written.
    QVERIFY(writer.cl_vRefused);
    // The field is left empty so that the rest of the record stays aligned.
    QCOMPARE(writer.cl_vRecordText, QStringLiteral("\n3\n"));
}

void TestTextFields::drawingLayers()
{
    _cl_elektrikcizim drawing;
    QVERIFY(drawing.cl_vDrawingFile.isEmpty());
    QVERIFY(drawing.cl_vLayers.isEmpty());
    QTest::ignoreMessage(QtDebugMsg, "g1 first 1");
    drawing.cl_fInsert("g1", "first", 1);
    QTest::ignoreMessage(QtDebugMsg, "g1 second 0");
    // The same group name replaces the earlier entry: one layer remains, and the returned pointer
    // is the stored one. The 0 makes the group hidden.
    _cl_drawingLayerSetting *second = drawing.cl_fInsert("g1", "second", 0);
    QCOMPARE(drawing.cl_vLayers.size(), 1);
    QCOMPARE(drawing.cl_vLayers.value("g1"), second);
    QCOMPARE(second->cl_vLayerText, QStringLiteral("second"));
    QVERIFY(!drawing.cl_fIsLayerShown("g1"));
    QVERIFY(drawing.cl_fIsLayerShown("g2")); // groups without an entry are shown
}

LUMERA_TEST_MAIN_CORE(TestTextFields)
#include "tst_textfields.moc"
