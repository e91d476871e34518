// What a field takes of a text put into it: the judge of a paste reads an
// input mask as the line edit itself reads it (what it would drop is what
// the judge refuses), and every cut to a length falls between the
// characters the user sees.
#include "core/maskedinput.h"
#include "core/wholecharacters.h"
#include "tests/support/testenvironment.h"

#include <QLineEdit>

using namespace lumera;

class TestFieldInput : public QObject
{
    Q_OBJECT

private slots:
    void theMaskIsReadAsTheFieldReadsIt_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("from");      // where the paste lands; -1: over all of it
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("dropped");   // the first character dropped, -1 none
        QTest::addColumn<int>("leftOver");  // the first character past the places, -1 none
        const QString ip = QStringLiteral("000.000.000.000;_");
        QTest::newRow("an address") << ip << "10.0.0.1" << -1 << "192.168.1.100" << -1 << -1;
        QTest::newRow("a short address") << ip << "10.0.0.1" << -1 << "10.1.2.3" << -1 << -1;
        QTest::newRow("a digit too many") << ip << "10.0.0.1" << -1 << "192.168.1.1005" << -1 << 13;
        QTest::newRow("a fifth part") << ip << "10.0.0.1" << -1 << "192.168.100.200.5" << -1 << 15;
        QTest::newRow("a letter") << ip << "10.0.0.1" << -1 << "192.16x.1.1" << 6 << -1;
        QTest::newRow("a line break") << ip << "" << -1 << "10.0.0.1\n" << 8 << -1;
        QTest::newRow("over the end") << ip << "10.0.0.1" << 12 << "123" << -1 << -1;
        QTest::newRow("past the end") << ip << "10.0.0.1" << 12 << "1234" << -1 << 3;
        QTest::newRow("a blank of the mask") << ip << "" << -1 << "1_2.3" << -1 << -1;
        const QString letters = QStringLiteral("aaaaaaaaaaa");
        QTest::newRow("a file name") << letters << "kayit" << -1 << "TEMPERATURE" << -1 << -1;
        QTest::newRow("a file name too long") << letters << "kayit" << -1 << "TEMPERATURELOG" << -1 << 11;
        QTest::newRow("after the name") << letters << "kayit" << 5 << "LOGGING" << -1 << 6;
        QTest::newRow("a digit in a name") << letters << "kayit" << -1 << "LOG1" << 3 << -1;
        const QString phone = QStringLiteral("(599)999 99 99");
        QTest::newRow("a phone number") << phone << "" << -1 << "5321234567" << -1 << -1;
        QTest::newRow("a phone number as written") << phone << "" << -1 << "(532)123 45 67" << -1 << -1;
        QTest::newRow("a phone number too long") << phone << "" << -1 << "53212345678" << -1 << 10;
        QTest::newRow("upper case") << QStringLiteral(">AAA") << "" << -1 << "abc" << -1 << -1;
        QTest::newRow("hexadecimal") << QStringLiteral("HH:HH") << "" << -1 << "0a:1G" << 4 << -1;
    }

    // The judge's walk and the field's own: the same characters dropped (the
    // field shows the same text after the walk as after its own paste), and
    // a paste that fits is shown as the field shows it.
    void theMaskIsReadAsTheFieldReadsIt()
    {
        QFETCH(QString, mask);
        QFETCH(QString, held);
        QFETCH(int, from);
        QFETCH(QString, pasted);
        QFETCH(int, dropped);
        QFETCH(int, leftOver);
        QLineEdit field;
        field.setInputMask(mask);
        field.setText(held);
        if (from < 0)
            field.selectAll();
        else
            field.setCursorPosition(from);
        const _cl_maskedInput input(mask);
        QString shown = field.displayText();
        const int start = field.hasSelectedText() ? field.selectionStart() : field.cursorPosition();
        if (field.hasSelectedText())
            for (int i = field.selectionStart(); i < field.selectionEnd(); ++i)
                shown[i] = input.cl_fPlaces().at(i).input ? input.cl_fBlank() : input.cl_fPlaces().at(i).character;
        const _cl_maskedInput::Outcome put = input.cl_fPut(pasted, start, shown);
        QCOMPARE(put.dropped, dropped);
        QCOMPARE(put.leftOver, leftOver);

        field.insert(pasted);
        QCOMPARE(put.shown, field.displayText());
    }

    void aCutFallsBetweenWholeCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("leftOut"); // characters as the user sees them
        const QString emoji = QStringLiteral("ABCDEFGHIJKLMNOPQRS\U0001F600");
        QTest::newRow("an emoji across the end") << emoji << 20 << emoji.left(19) << 1;
        QTest::newRow("an emoji within") << emoji << 21 << emoji << 0;
        QTest::newRow("a flag") << QStringLiteral("ab\U0001F1F9\U0001F1F7") << 5 << QStringLiteral("ab") << 1;
        QTest::newRow("a combining mark") << QStringLiteral("abe\u0301") << 3 << QStringLiteral("ab") << 1;
        QTest::newRow("letters") << QStringLiteral("Pompa_istasyonu") << 5 << QStringLiteral("Pompa") << 10;
        QTest::newRow("nothing") << QStringLiteral("\U0001F600") << 1 << QString() << 1;
    }

    void aCutFallsBetweenWholeCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, units);
        QFETCH(QString, kept);
        QFETCH(int, leftOut);
        const QString cut = _cl_wholeCharacters::cl_fLeft(text, units);
        QCOMPARE(cut, kept);
        QCOMPARE(_cl_wholeCharacters::cl_fCount(text.mid(cut.size())), leftOut);
        const QString elided = _cl_wholeCharacters::cl_fElided(text, units);
        QVERIFY(elided.size() <= units || units < 1);
        QVERIFY(!elided.isEmpty() && !elided.at(elided.size() - 1).isHighSurrogate());
    }
};

LUMERA_TEST_MAIN(TestFieldInput)
#include "tst_fieldinput.moc"
