// Message items as data and as a widget: the property set of each kind, the
// C code, check and character count they produce, how user texts are escaped
// for the channel, the sample they show and the size it gives them, their
// record in the composer block, the selection frame and the drops onto an
// item itself.

#include "core/objeproperties.h"
#include "messages/commitemrecord.h"
#include "messages/messagepayload.h"
#include "tests/messages/messagesfixture.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testenvironment.h"

#include <QDataStream>
#include <QFontMetrics>
#include <QImage>
#include <QtMath>

using namespace lumera;
using namespace lumera::test;

namespace {

// A fixed id makes the generated C names predictable. Without braces and dashes its first ten
// characters are 3f2a9c1e77, so the code expected below names this item d3f2a9c1e77.
const QString kId = QStringLiteral("{3f2a9c1e-77b0-4c1d-9e2f-0a1b2c3d4e5f}");

// Applies "key=value" settings separated by "|"; "key=#n" picks combo item n.
void apply(_commItem &item, const QString &settings)
{
    // Splitting an empty text would still give one empty setting with an empty key. Leaving here
    // keeps an item without settings at its defaults and sends it no change signal.
    if (settings.isEmpty())
        return;
    for (const QString &setting : settings.split(QLatin1Char('|'))) {
        // The first "=" ends the key, so a value may hold further ones, but not a "|". A value
        // that begins with "#" is read as a number: "textAlignment=#2" picks item 2 of that combo
        // instead of setting the text "#2".
        const int eq = setting.indexOf(QLatin1Char('='));
        const QString key = setting.left(eq);
        const QString value = setting.mid(eq + 1);
        if (value.startsWith(QLatin1Char('#')))
            item.cl_oProperties->cl_fSetComboByIndex(key, value.mid(1).toInt());
        else
            item.cl_oProperties->cl_fSetValue(key, value);
    }
    // Sent once, after the whole list is set, so the item works out its sample and width from the
    // finished set. The signal counts in sizeFollowsTheSample build on this single emission.
    emit item.cl_oProperties->cl_sDegerDegisti();
}

// Takes the expected expression from the same global function the program uses, so the tests do
// not fix how an operand is laid out in the controller's memory.
QString expressionOf(_cl_operandManager &manager, const QString &name)
{
    return cl_oGlobalEnv->cl_fOperandCExpression(manager.cl_fFindOperand(name));
}

// One line per stored property: "key kind value" in the bag's order.
QStringList describe(const _cl_ObjeProperties &bag)
{
    QStringList out;
    // The expected lists depend on this order, in which the capitals of Obje_ and Text_ come
    // before lower-case keys such as esituzunluk. Passing the four texts in one arg call also
    // keeps a "%1" inside a value from being replaced in turn.
    for (auto it = bag.cl_vPropertyMap.cbegin(); it != bag.cl_vPropertyMap.cend(); ++it)
        out << QStringLiteral("%1 %2 %3%4")
                   .arg(it.key(), it.value()->cl_vKindText, it.value()->cl_fValue(),
                        it.value()->cl_vHiddenText == QLatin1String("1") ? QStringLiteral(" (not stored)")
                                                                         : QString());
    return out;
}

} // namespace

// A slot ending in _data fills the rows for the slot of the same name, which then runs once for
// each row. The tests build their own items but share one project, so operands added by one test
// are still there for the tests after it.
class TestCommItem : public QObject
{
    Q_OBJECT

private:
    // Created before the first test and deleted after the last. Items signal the manager while
    // they are destroyed, so none of them may outlive this project.
    MessageProject *project = nullptr;

private slots:
    void initTestCase() { project = new MessageProject; }
    void cleanupTestCase() { delete project; }
    // Qt runs this after each test and each data row, even when a comparison failed and left the
    // test early. Without it a test that ended with English chosen would break the Turkish texts
    // expected by the next one.
    void cleanup() { cl_oGlobalEnv->cl_vLngIndex = 0; }

    // Every kind's properties: key, kind, default value; the type name is
    // never stored.
    void propertySets_data()
    {
        // The kind is the number a saved record carries. Records are accepted with 0 to 5 and
        // refused with -1 or 6, so renumbering the kinds would change the meaning of stored
        // messages.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("fixed text") << 0
                                    << QStringList{"Obje_tipad text Statik text (not stored)",
                                                   "Text_static text Text"};
        QTest::newRow("on/off") << 1
                                << QStringList{"Obje_tipad text On/Off text değişkeni (not stored)",
                                               "Text_falseValue text 0 değeri",
                                               "Text_trueValue text 1 değeri",
                                               "esituzunluk check 1",
                                               "operandadres operand ",
                                               "textAlignment combo Sola dayalı"};
        // A list has ten fixed places, 0 to 9, and the operand's value selects one. Only the first
        // starts with a text; the others exist from the start but are empty.
        QTest::newRow("text list") << 2
                                   << QStringList{"Obje_tipad text Mesaj listesi (not stored)",
                                                  "Text_nVal_0 text Text",
                                                  "Text_nVal_1 text ",
                                                  "Text_nVal_2 text ",
                                                  "Text_nVal_3 text ",
                                                  "Text_nVal_4 text ",
                                                  "Text_nVal_5 text ",
                                                  "Text_nVal_6 text ",
                                                  "Text_nVal_7 text ",
                                                  "Text_nVal_8 text ",
                                                  "Text_nVal_9 text ",
                                                  "esituzunluk check 1",
                                                  "operandadres operand ",
                                                  "textAlignment combo Sola dayalı"};
        QTest::newRow("number") << 3
                                << QStringList{"Obje_tipad text Numerik değişken (not stored)",
                                               "decimalPointLoc combo Tam sayı",
                                               "numberFormat combo İşaretli desimal",
                                               "operandadres operand ",
                                               "sifirDoldur check 0",
                                               "tamsayiadet int 0"};
        QTest::newRow("control character") << 4
                                           << QStringList{"Obje_tipad text Kontrol karakteri (not stored)",
                                                          "controlCharacter combo 0 (0x00) NUL"};
        QTest::newRow("group text") << 5
                                    << QStringList{"Obje_tipad text Kume Text (not stored)",
                                                   "kumeTextAd kume "};
    }

    void propertySets()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, expected);
        // Nothing is applied to the item, so its bag holds exactly what construction put there. A
        // null parent is enough, as no row is needed to build the properties.
        _commItem item(&project->manager, kind, nullptr);
        QCOMPARE(describe(*item.cl_oProperties), expected);
    }

    // Captions as the property grid shows them, per language, and the choices.
    void captionsAndChoices()
    {
        // The same property object is asked before and after the language index changes. This
        // shows that a caption is looked up at each call and not fixed when the item is built.
        _commItem number(&project->manager, numericvar, nullptr);
        const _cl_objeProperty *format = number.cl_oProperties->cl_fProperty(QStringLiteral("numberFormat"));
        QCOMPARE(format->cl_fLangTextC(), QStringLiteral("Numerik format"));
        QCOMPARE(format->cl_fLangTextB(), QStringLiteral("Format özellikleri"));
        // Each choice keeps its words in both languages side by side, the Turkish at index 0 and
        // the English at index 1, matching the language index.
        QCOMPARE(format->cl_vItemTexts.value(1), (QStringList{"İşaretsiz desimal", "Decimal w/o. sign"}));
        QCOMPARE(format->cl_vItemTexts.size(), 4);
        cl_oGlobalEnv->cl_vLngIndex = 1;
        QCOMPARE(format->cl_fLangTextC(), QStringLiteral("Number format"));
        QCOMPARE(format->cl_fLangTextB(), QStringLiteral("Format properties"));
        // The items built from here on are compared with Turkish captions, so the index has to go
        // back now and not first in cleanup.
        cl_oGlobalEnv->cl_vLngIndex = 0;

        _commItem onOff(&project->manager, onoff, nullptr);
        const _cl_objeProperty *falseText =
            onOff.cl_oProperties->cl_fProperty(QStringLiteral("Text_falseValue"));
        QCOMPARE(falseText->cl_fLangTextA(), QStringLiteral("0 değeri için text."));
        QCOMPARE(falseText->cl_fLangTextB(), QStringLiteral("Text değerleri"));

        _commItem control(&project->manager, kontrolkar, nullptr);
        const _cl_objeProperty *character =
            control.cl_oProperties->cl_fProperty(QStringLiteral("controlCharacter"));
        // One choice for each byte value, so the combo index is the character code itself. The
        // label gives it in decimal and as two hexadecimal digits, followed by a name or sign
        // where there is one: 13 gives "13 (0x0D) CR", while 200 ends after "(0xC8)".
        QCOMPARE(character->cl_vItemTexts.size(), 256);
        QCOMPARE(character->cl_fItemText(13), QStringLiteral("13 (0x0D) CR"));
        QCOMPARE(character->cl_fItemText(200), QStringLiteral("200 (0xC8)"));
        // The double quote, code 34, is labelled with the typographic sign U+201C and not with the
        // plain quote character.
        QCOMPARE(character->cl_fItemText(34), QString(QStringLiteral("34 (0x22) ") + QChar(0x201C)));
        QCOMPARE(character->cl_vItemCodes.value(200), (QStringList{"200", "200"}));
    }

    // The identifier is a "d" followed by at most ten characters of the id, with braces and dashes
    // dropped. The leading letter matters because an id may begin with a digit and a C name may
    // not. A shorter id is used whole: "{ab-c}" gives dabc.
    void codeIdentifier()
    {
        QCOMPARE(_commItem::cl_fCodeId(kId), QStringLiteral("d3f2a9c1e77"));
        QCOMPARE(_commItem::cl_fCodeId(QStringLiteral("{ab-c}")), QStringLiteral("dabc"));
    }

    // Texts in C strings: percent-encoded UTF-8, or on the printer channel
    // the text itself with what would break the literal escaped.
    void escaping_data()
    {
        // Channel 3 is the printer, the one that takes the text itself. The rows with 0, 1, 2 and
        // 4 show that the other channels share the percent encoding.
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        // The letter i is encoded as %69 although it is a plain letter, while the other letters
        // stay. Three of the nine characters grow to three each, which gives the length of 15 that
        // code_data expects for this text.
        QTest::newRow("blank, i and comma") << 0 << "Pompa i,1"
                                            << "Pompa%20%69%2C1";
        QTest::newRow("Turkish letter") << 1 << "Ş"
                                        << "%C5%9E";
        QTest::newRow("braces") << 0 << "{a}"
                                << "%7Ba%7D";
        QTest::newRow("unreserved stay") << 2 << "A-b.c_d~9"
                                         << "A-b.c_d~9";
        // With the quote written as %22 and the backslash as %5C, nothing is left in the text that
        // could end or alter the C literal around it.
        QTest::newRow("quote and backslash") << 4 << "a\"b\\"
                                             << "a%22b%5C";
        QTest::newRow("printer keeps the text") << 3 << "Pompa i,1"
                                                << "Pompa i,1";
        QTest::newRow("printer doubles backslashes") << 3 << "C:\\x"
                                                     << "C:\\\\x";
        QTest::newRow("printer escapes a quote") << 3 << "say \"hi\""
                                                 << "say \\\"hi\\\"";
        // Carriage return and line feed become octal escapes of three digits. C ends an octal
        // escape after three digits, so the "b" that follows stays a letter; a hexadecimal escape
        // would take it in as one more digit.
        QTest::newRow("printer escapes line breaks") << 3 << "a\r\nb"
                                                     << "a\\015\\012b";
        QTest::newRow("printer keeps Turkish letters") << 3 << "Sıcaklık"
                                                       << "Sıcaklık";
    }

    void escaping()
    {
        QFETCH(int, channel);
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(_commItem::cl_fEscapeText(text, channel), escaped);
    }

    // Alignment 0 puts the blanks after the text, 1 on both sides and 2 before it. The target is
    // the length of the longest text.
    void equalLength_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QStringList>("filled");
        QTest::newRow("left") << QStringList{"Yes", "No"} << 0 << QStringList{"Yes", "No "};
        // "No" lacks one character to reach the length of "Yes". Half of one, rounded down, is no
        // blank on the left, so the single blank goes to the right and the result equals left
        // alignment.
        QTest::newRow("centre, odd blank right")
            << QStringList{"Yes", "No"} << 1 << QStringList{"Yes", "No "};
        // Length is counted in characters and not in bytes: "Açık" has four characters but six
        // UTF-8 bytes, and "Ok" gets two blanks, one on each side.
        QTest::newRow("centre, even") << QStringList{"Açık", "Ok"} << 1 << QStringList{"Açık", " Ok "};
        QTest::newRow("right") << QStringList{"Yes", "No"} << 2 << QStringList{"Yes", " No"};
        // An empty text is filled as well. It becomes four blanks here, so that showing it
        // overwrites the same width as "abcd".
        QTest::newRow("empty ones filled")
            << QStringList{"ab", "", "abcd"} << 0 << QStringList{"ab  ", "    ", "abcd"};
    }

    void equalLength()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, alignment);
        QFETCH(QStringList, filled);
        QCOMPARE(_commItem::cl_fEqualizeTexts(texts, alignment), filled);
    }

    // Check and body fragments and the character count of each kind. ID is
    // the item's code identifier, EXPR the operand's C expression.
    void code_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("count");

        // Each generated call takes the current write position and stores the one returned, so the
        // fragments of several items can follow one another and append to the same message buffer.
        const QString call = QStringLiteral("mesajindex =kybtextEkle(mesaj,APP_GET_VRADDR(%1),mesajindex);");
        QTest::newRow("fixed text") << 0 << 0 << "Text_static=Pompa i,1"
                                    << ""
                                    << "static const char * ID = \"Pompa%20%69%2C1\";" + call.arg("ID") << 15;
        QTest::newRow("fixed text on the printer")
            << 0 << 3 << "Text_static=Pompa i,1"
            << ""
            << "static const char * ID = \"Pompa i,1\";" + call.arg("ID") << 9;
        // The count is what the controller's buffer holds: on the printer the
        // text's UTF-8 bytes ("€" three, "ğ" two; an escape stands for one),
        // elsewhere the percent-encoded text.
        QTest::newRow("fixed text on the printer counts its bytes")
            << 0 << 3 << "Text_static=10 € ğ \\ \""
            << ""
            << "static const char * ID = \"10 € ğ \\\\ \\\"\";" + call.arg("ID") << 13;
        // The letter ğ is two bytes in UTF-8 and € is three. Each of the five bytes is written as
        // three characters, which makes 15.
        QTest::newRow("fixed text on SMS counts its encoded bytes")
            << 0 << 0 << "Text_static=ğ€"
            << ""
            << "static const char * ID = \"%C4%9F%E2%82%AC\";" + call.arg("ID") << 15;

        // The generated switch has no default branch, so a value above 1 writes nothing. The check
        // fragment covers that case by setting passprintf for such values.
        const auto onOffBody = [&call](const QString &zero, const QString &one) {
            return "static const char *ID_0=\"" + zero + "\";\nstatic const char *ID_1=\"" + one +
                   "\";\nswitch (EXPR){case 0:\n" + call.arg("ID_0") + "\nbreak;\ncase 1:\n" +
                   call.arg("ID_1") + "\nbreak;\n}\n";
        };
        // The texts are made equally long first and encoded afterwards. "No" becomes "No " with
        // three characters, then "No%20" with five, and the count takes the longer encoded text: 5
        // against 3 for "Yes".
        QTest::newRow("on/off, equal length, centre")
            << 1 << 0 << "operandadres=Motor|Text_falseValue=No|Text_trueValue=Yes|textAlignment=#1"
            << "if (EXPR> 1) passprintf=1;" << onOffBody("No%20", "Yes") << 5; // the written length
        QTest::newRow("on/off, right")
            << 1 << 0 << "operandadres=Motor|Text_falseValue=No|Text_trueValue=Yes|textAlignment=#2"
            << "if (EXPR> 1) passprintf=1;" << onOffBody("%20No", "Yes") << 5;
        QTest::newRow("on/off, lengths kept")
            << 1 << 0 << "operandadres=Motor|Text_falseValue=No|Text_trueValue=Yes|esituzunluk=0"
            << "if (EXPR> 1) passprintf=1;" << onOffBody("No", "Yes") << 3;
        // "Kapalı" has six characters and seven bytes, "Açık" four characters and six bytes. The
        // buffer must hold either of them, so the larger number, 7, is the count.
        QTest::newRow("on/off on the printer counts the longer text's bytes")
            << 1 << 3 << "operandadres=Motor|Text_falseValue=Kapalı|Text_trueValue=Açık|esituzunluk=0"
            << "if (EXPR> 1) passprintf=1;" << onOffBody("Kapalı", "Açık") << 7;
        // Without a matching operand there is no C expression, and the name stands in the code as
        // it was typed. The placeholder is already replaced here, so the later filling finds no
        // EXPR in this row.
        QTest::newRow("on/off, unknown operand keeps the name")
            << 1 << 0 << "operandadres=Yok|Text_falseValue=a|Text_trueValue=b"
            << "if (Yok> 1) passprintf=1;" << onOffBody("a", "b").replace("EXPR", "Yok") << 1;

        // Builds the expected code for ten strings and ten cases. Empty texts get theirs too, so
        // each value from 0 to 9 has a branch and the check refuses values above 9.
        QString listBody;
        for (int n = 0; n < 10; ++n)
            listBody += QStringLiteral("static const char *ID_%1=\"%2\";\n").arg(n).arg(n == 0 ? "Tank" : "");
        listBody += "switch (EXPR){";
        for (int n = 0; n < 10; ++n)
            listBody +=
                QStringLiteral("case %1:\n").arg(n) + call.arg(QStringLiteral("ID_%1").arg(n)) + "\nbreak;\n";
        listBody += "}\n";
        // Equal length is switched off to keep the nine other texts empty. With it on they would
        // be filled to the four characters of "Tank", and their strings would no longer be "".
        QTest::newRow("text list, nine empty texts")
            << 2 << 0 << "operandadres=Seviye|Text_nVal_0=Tank|esituzunluk=0"
            << "if (EXPR> 9) passprintf=1;" << listBody << 4;

        // After the write position come the sign flag, the number of digits and the code of the
        // fill character: 48, the digit zero, with sifirDoldur set, and 32, a blank, without it.
        // The count is 10 in all number rows, whatever digit count is chosen.
        QTest::newRow("number, signed integer")
            << 3 << 0 << "operandadres=Seviye|tamsayiadet=3|sifirDoldur=1"
            << ""
            << "mesajindex =kybnmbrEkle(mesaj,EXPR,mesajindex,1,3,48);" << 10;
        QTest::newRow("number, unsigned, blanks")
            << 3 << 0 << "operandadres=Seviye|tamsayiadet=5|numberFormat=#1"
            << ""
            << "mesajindex =kybnmbrEkle(mesaj,EXPR,mesajindex,0,5,32);" << 10;
        // A decimal place switches to the float call, which takes the number of decimals as one
        // more argument at its end. The choice's index is that number: item 2 gives 2.
        QTest::newRow("number, two decimals")
            << 3 << 0 << "operandadres=Sicaklik|tamsayiadet=2|decimalPointLoc=#2"
            << ""
            << "mesajindex =kybfloatEkle(mesaj,EXPR,mesajindex,1,2,32,2);" << 10;
        // Hexadecimal output has no sign flag and no decimals, so the third decimal choice leaves
        // no trace in the call. The last argument tells the letter case: 87 for lower case, 55 for
        // upper case.
        QTest::newRow("number, lower-case hex ignores decimals")
            << 3 << 0 << "operandadres=Seviye|tamsayiadet=4|sifirDoldur=1|numberFormat=#2|decimalPointLoc=#3"
            << ""
            << "mesajindex =hexEkle(mesaj,EXPR,mesajindex,4,48,87);" << 10;
        QTest::newRow("number, upper-case hex")
            << 3 << 0 << "operandadres=Seviye|tamsayiadet=2|numberFormat=#3"
            << ""
            << "mesajindex =hexEkle(mesaj,EXPR,mesajindex,2,32,55);" << 10;

        QTest::newRow("control character CR")
            << 4 << 0 << "controlCharacter=#13"
            << ""
            << "\nstatic const char* ID = \"\\x0D\" ;\n" + call.arg("ID") << 1;
        // A zero byte ends a C string, so it cannot travel as text like the other characters. From
        // revision 531 on the generated code passes it as a number to a call of its own, and the
        // preprocessor makes the choice when the controller code is compiled.
        QTest::newRow("control character NUL")
            << 4 << 0 << "controlCharacter=#0"
            << ""
            << "\n#if IMG_REVISION >= 531\nmesajindex =kybbyteEkle(mesaj,0x00,mesajindex);\n#else\n"
               "static const char* ID = \"\\x00\" ;\n" +
                   call.arg("ID") + "\n#endif\n"
            << 1;
        QTest::newRow("control character 200")
            << 4 << 0 << "controlCharacter=#200"
            << ""
            << "\nstatic const char* ID = \"\\xC8\" ;\n" + call.arg("ID") << 1;

        // The group's C variable and its number of members come from the project's group list,
        // where Alarmlar is stored with cl_vKumeNo0 and 3. The item counts 0 characters for
        // itself.
        QTest::newRow("group text") << 5 << 0 << "kumeTextAd=Alarmlar"
                                    << ""
                                    << "mesajindex =kybkumetextEkle(mesaj,cl_vKumeNo0,3,mesajindex);" << 0;
        // Bitler has type code 1 and is not a Word group. Code is produced all the same, since the
        // type is judged by cl_fCheck; the generated text alone does not tell whether an item is
        // valid.
        QTest::newRow("group of another type still gives code")
            << 5 << 0 << "kumeTextAd=Bitler"
            << ""
            << "mesajindex =kybkumetextEkle(mesaj,cl_vKumeNo1,4,mesajindex);" << 0;
        QTest::newRow("deleted group gives no code") << 5 << 0 << "kumeTextAd=Silindi"
                                                     << ""
                                                     << "" << 0;
    }

    void code()
    {
        QFETCH(int, kind);
        QFETCH(int, channel);
        QFETCH(QString, settings);
        QFETCH(QString, check);
        QFETCH(QString, body);
        QFETCH(int, count);

        _commItem item(&project->manager, kind, nullptr);
        // The id has to be replaced before any code is asked for, because the C names are derived
        // from it.
        item.cl_vId = kId;
        apply(item, settings);
        // Fixed texts, control characters and group texts have no operand property. Its presence
        // is checked before the value is read, and the empty text then leaves the EXPR step out.
        const QString operand = item.cl_oProperties->cl_fProperty(QStringLiteral("operandadres"))
                                    ? item.cl_oProperties->cl_fGetValue(QStringLiteral("operandadres"))
                                    : QString();
        const auto fill = [&](QString text) {
            // ID is replaced before EXPR, so an operand expression that happens to contain these
            // letters is not altered. The search is case-sensitive and hits each occurrence, so an
            // expected fragment must not use capital ID for anything else.
            text.replace(QStringLiteral("ID"), QStringLiteral("d3f2a9c1e77"));
            if (!operand.isEmpty())
                text.replace(QStringLiteral("EXPR"), expressionOf(project->manager, operand));
            return text;
        };
        QCOMPARE(item.cl_fCheckCode(channel), fill(check));
        QCOMPARE(item.cl_fBodyCode(channel), fill(body));
        QCOMPARE(item.cl_fExtraCode(channel), QString());
        // The count depends on the channel, and the item learns the channel only from the calls
        // above: "Pompa i,1" counts 15 on SMS and 9 on the printer. It is therefore read after
        // them.
        QCOMPARE(item.cl_vCharCount, count);
    }

    // A known operand is addressed by its C expression, not its name.
    void operandsAreAddressedByTheirExpression()
    {
        _commItem item(&project->manager, numericvar, nullptr);
        apply(item, QStringLiteral("operandadres=Seviye"));
        const QString expression = expressionOf(project->manager, QStringLiteral("Seviye"));
        // The test of the whole fragments takes its expectation from the same helper and would not
        // notice if that returned the plain name. This line pins the form of the expression, and
        // the commas below show that it stands as a whole argument.
        QVERIFY(expression.startsWith(QStringLiteral("mem->")));
        QVERIFY(item.cl_fBodyCode(1).contains(QStringLiteral(",") + expression + QStringLiteral(",")));
    }

    void checks_data()
    {
        // An empty message means that the item may be used. Any other text is compared whole, in
        // Turkish, because the language index is 0 here.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("message");
        QTest::newRow("fixed text") << 0 << ""
                                    << "";
        QTest::newRow("control character") << 4 << ""
                                           << "";
        QTest::newRow("on/off with operand") << 1 << "operandadres=Motor"
                                             << "";
        QTest::newRow("on/off without") << 1 << ""
                                        << "On/Off Mesaj nesnesi için geçerli bir operand adresi seçiniz!";
        // A name that is not among the project's operands is treated like a missing one and gets
        // the request to choose a valid address, with no remark about its type.
        QTest::newRow("list with an unknown operand")
            << 2 << "operandadres=Yok"
            << "Değişken text mesaj nesnesi için geçerli bir operand adresi seçiniz!";
        QTest::newRow("number without")
            << 3 << ""
            << "Sayısal değişken mesaj nesnesi için geçerli bir operand adresi seçiniz!";
        QTest::newRow("number with operand") << 3 << "operandadres=T1"
                                             << "";
        // A text list picks its text by a whole number: a Real is no index.
        QTest::newRow("on/off with a real")
            << 1 << "operandadres=Sicaklik"
            << "On/Off text değişkeni mesaj nesnesi: Sicaklik Real tipinde; burası yalnızca Bit, Byte, "
               "Word, Double word, Integer tipinde bir operand alır.";
        QTest::newRow("list with a real")
            << 2 << "operandadres=Sicaklik"
            << "Mesaj listesi mesaj nesnesi: Sicaklik Real tipinde; burası yalnızca Bit, Byte, Word, "
               "Double word, Integer tipinde bir operand alır.";
        QTest::newRow("list with a word") << 2 << "operandadres=Seviye"
                                          << "";
        QTest::newRow("number with a real") << 3 << "operandadres=Sicaklik"
                                            << "";
        QTest::newRow("number with a bit") << 3 << "operandadres=Motor"
                                           << "";
        // An item prints one value: a whole array would print its address.
        QTest::newRow("number with a whole array") << 3 << "operandadres=Dizi"
                                                   << "Numerik değişken mesaj nesnesi: Dizi bir dizi; burası "
                                                      "tek bir değer alır (bir elemanı, Dizi[0] "
                                                      "gibi).";
        QTest::newRow("number with an element") << 3 << "operandadres=Dizi[2]"
                                                << "";
        // The array has four elements, so 0 to 3 are valid. The record "Dizi[9]" exists, so the
        // name is found and the message can speak of the index and of the array's size.
        QTest::newRow("on/off with an element past its array")
            << 1 << "operandadres=Dizi[9]"
            << "On/Off text değişkeni mesaj nesnesi: Dizi[9]: indis 9 dizinin dışında (Dizi 4 elemanlı).";
        QTest::newRow("Word group of three") << 5 << "kumeTextAd=Alarmlar"
                                             << "";
        // A group needs type code 2 and at least two members. The type is refused here with the
        // same message as a deleted group, although Bitler has four members; too few members has a
        // message of its own.
        QTest::newRow("group of another type")
            << 5 << "kumeTextAd=Bitler"
            << "Mesajlar - Küme text değişkeni için geçerli bir küme seçiniz!";
        QTest::newRow("deleted group") << 5 << "kumeTextAd=Silindi"
                                       << "Mesajlar - Küme text değişkeni için geçerli bir küme seçiniz!";
        QTest::newRow("Word group of one")
            << 5 << "kumeTextAd=Tek"
            << "Mesajlar - Küme text değişkeni için seçili kümenin en az 2 elemanı "
               "olmalıdır!";
        QTest::newRow("empty Word group")
            << 5 << "kumeTextAd=Bos"
            << "Mesajlar - Küme text değişkeni için seçili kümenin en az 2 elemanı olmalıdır!";
    }

    void checks()
    {
        QFETCH(int, kind);
        QFETCH(QString, settings);
        QFETCH(QString, message);
        // A Word array of four, with two of its element records.
        project->add(QStringLiteral("Dizi"), QStringLiteral("Word"));
        // This body runs again for each row on the shared manager. The array flag and size are set
        // before the item is checked, since the messages for a whole array and for an index
        // outside it depend on them.
        _cl_operandDataDeger *array = project->manager.cl_fFindOperand(QStringLiteral("Dizi"));
        array->cl_vIsArray = true;
        array->cl_vArraySize = 4;
        project->add(QStringLiteral("Dizi[2]"), QStringLiteral("Word"));
        project->add(QStringLiteral("Dizi[9]"), QStringLiteral("Word"));
        _commItem item(&project->manager, kind, nullptr);
        apply(item, settings);
        QCOMPARE(item.cl_fCheck(), message);
    }

    void samples_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("sample");
        QTest::newRow("fixed text") << 0 << "Text_static=Kazan"
                                    << "Kazan";
        // The sample is the longer of the two texts, so that the item is wide enough for either
        // value: six characters against four here. With equal lengths the text for 1 is taken, as
        // the next row shows.
        QTest::newRow("on/off, longer false") << 1 << "Text_falseValue=Kapalı|Text_trueValue=Açık"
                                              << "Kapalı";
        QTest::newRow("on/off, tie takes true") << 1 << "Text_falseValue=Yok|Text_trueValue=Var"
                                                << "Var";
        // Places 3 and 7 both hold four characters. A later text has to be longer to replace an
        // earlier one, so place 3 wins.
        QTest::newRow("list, lowest of the longest")
            << 2 << "Text_nVal_0=ab|Text_nVal_3=abcd|Text_nVal_7=wxyz"
            << "abcd";
        // The sample starts from a single 0 and adds one zero less than the digit count. Three
        // digits give "000", the sign goes in front and the two decimals follow: "+000.00". A
        // count of one or below adds nothing.
        QTest::newRow("signed, three digits, zeros, two decimals")
            << 3 << "sifirDoldur=1|tamsayiadet=3|decimalPointLoc=#2"
            << "+000.00";
        QTest::newRow("unsigned integer") << 3 << "numberFormat=#1"
                                          << "0";
        QTest::newRow("one digit adds no zero") << 3 << "sifirDoldur=1|tamsayiadet=1|decimalPointLoc=#1"
                                                << "+0.0";
        QTest::newRow("negative digits add none") << 3 << "sifirDoldur=1|tamsayiadet=-4"
                                                  << "+0";
        QTest::newRow("zeros only when asked") << 3 << "tamsayiadet=4|numberFormat=#1|decimalPointLoc=#5"
                                               << "0.00000";
        QTest::newRow("lower-case hex") << 3 << "numberFormat=#2|decimalPointLoc=#2"
                                        << "0xhh";
        QTest::newRow("upper-case hex") << 3 << "numberFormat=#3"
                                        << "0xHH";
        // The digit count is typed by the user and would otherwise set the length of the sample
        // directly. It stops at 64 digits, 63 added zeros and the 0 that is always there.
        QTest::newRow("huge digit count is bounded") << 3 << "sifirDoldur=1|tamsayiadet=2000000000"
                                                     << "+" + QString(63, QLatin1Char('0')) + "0";
        QTest::newRow("control character") << 4 << "controlCharacter=#13"
                                           << "13 (0x0D) CR";
        QTest::newRow("group of three") << 5 << "kumeTextAd=Alarmlar"
                                        << "XXXXXX";
        // A group name that is no longer in the list shows "!!!", so the loss is visible in the
        // row. An existing group shows a fixed "XXXXXX" whatever its texts are.
        QTest::newRow("deleted group") << 5 << "kumeTextAd=Silindi"
                                       << "!!!";
    }

    void samples()
    {
        QFETCH(int, kind);
        QFETCH(QString, settings);
        QFETCH(QString, sample);
        _commItem item(&project->manager, kind, nullptr);
        apply(item, settings);
        QCOMPARE(item.cl_vDisplayText, sample);
    }

    // The sample sets the size: its whole width in the item's font, in which
    // it is drawn; the change is told to the row (how far the items after it
    // move) and to every composer (a recount).
    void sizeFollowsTheSample()
    {
        // The row is declared before the item so that the item, its child, is destroyed first and
        // leaves the row. In the opposite order the row would delete an object that lives on the
        // stack.
        QWidget row;
        _commItem item(&project->manager, statikText, &row);
        item.cl_vId = kId;
        const QFont font(QStringLiteral("times"), 12);
        // The text width is a fraction and is rounded up, so the last letter is not cut by part of
        // a pixel. The 35 pixels added are the room the item keeps besides its text.
        const auto widthFor = [&font](const QString &text) {
            return qCeil(QFontMetricsF(font).horizontalAdvance(text)) + 35;
        };
        QCOMPARE(item.size(), QSize(widthFor(QStringLiteral("Text")), 27));

        // The spies start after construction, so signals sent while the item was being built do
        // not enter the counts below.
        QSignalSpy aligned(&item, &_commItem::cl_sUpdateAlignItemsBeforeThis);
        QSignalSpy recount(&project->manager, &_cl_operandManager::cl_sCalculateBufferCapasity);
        const int before = item.width();
        apply(item, QStringLiteral("Text_static=Depo seviyesi yüksek"));
        QCOMPARE(item.width(), widthFor(QStringLiteral("Depo seviyesi yüksek")));
        QCOMPARE(aligned.size(), 1);
        QCOMPARE(aligned.at(0).at(0).toString(), kId);
        // The second argument is the old width minus the new one. The longer text makes it
        // negative here: an item that grows reports a negative number, one that shrinks a positive
        // one.
        QCOMPARE(aligned.at(0).at(1).toInt(), before - item.width());
        QCOMPARE(recount.size(), 1);
        // The geometry of a row cannot make it taller.
        item.setGeometry(0, 4, item.width(), 36);
        // The row asked for a height of 36 and the item kept its 27, while the position and width
        // may still be set from outside.
        QCOMPARE(item.height(), 27);
    }

    // A fixed text shows every letter of its sample inside the item's frame.
    void theSampleShowsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << "Pompa arızası";
        QTest::newRow("a sentence") << "Seviye yüksek, pompa durdu";
        QTest::newRow("capitals with marks") << "İSTASYON ÇIKIŞI ÖĞLEN";
    }
    void theSampleShowsWhole()
    {
        QFETCH(QString, text);
        QWidget row;
        _commItem item(&project->manager, statikText, &row);
        apply(item, QStringLiteral("Text_static=") + text);
        QCOMPARE(item.cl_vDisplayText, text);
        // The row is made wider and higher than the item, so a letter found cut is cut by the
        // item's own frame and not by the window's edge.
        row.resize(item.width() + 20, 40);
        row.show();
        // Layout and painting are settled only once the window is on screen, so the check has to
        // wait for that.
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        LUMERA_VERIFY_LAYOUT(&row, text);
    }

    void destroyingAnItemAsksForARecount()
    {
        auto *item = new _commItem(&project->manager, kontrolkar, nullptr);
        // Created after the item, so what is counted is the one request sent by its destructor. A
        // composer would otherwise go on counting the characters of an item that is gone.
        QSignalSpy recount(&project->manager, &_cl_operandManager::cl_sCalculateBufferCapasity);
        delete item;
        QCOMPARE(recount.size(), 1);
    }

    // The record: row id, item id, kind, x, then the bag without its type name.
    void recordBytes()
    {
        QWidget row;
        _commItem item(&project->manager, statikText, &row);
        item.cl_vId = kId;
        item.cl_vRowId = QStringLiteral("{row}");
        apply(item, QStringLiteral("Text_static=Su"));
        // Of the position only x is saved. The 4 for y appears nowhere in the expected bytes.
        item.move(42, 4);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            item.cl_fSave(out);
        }
        QByteArray expected;
        {
            // Both streams are made with the same default version. The texts and numbers are thus
            // encoded alike, and a difference can only come from what the item writes or from its
            // order.
            QDataStream out(&expected, QIODevice::WriteOnly);
            out << QStringLiteral("{row}") << kId << qint32(0) << qint32(42);
            out << qint32(3) << qint32(0) << double(0) << double(0) << qint32(0); // bag head
            // The bag holds the bare value, without its key and without the type name. A reader
            // can therefore tell the values apart only by their order, which is why it needs a bag
            // already built for the right kind.
            out << QStringLiteral("Su");
        }
        QCOMPARE(bytes.toHex(), expected.toHex());
    }

    // Every kind's record reads back through the record reader into a bag
    // built for its kind, and the stream ends exactly after it.
    void recordsReadBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("settings");
        QTest::newRow("fixed text") << 0 << "Text_static=Pompa i,1";
        QTest::newRow("on/off")
            << 1 << "Text_falseValue=Kapalı|Text_trueValue=Açık|esituzunluk=0|textAlignment=#2";
        QTest::newRow("text list") << 2 << "Text_nVal_4=Arıza|operandadres=Seviye";
        QTest::newRow("number") << 3 << "sifirDoldur=1|tamsayiadet=4|numberFormat=#3|decimalPointLoc=#1";
        QTest::newRow("control character") << 4 << "controlCharacter=#200";
        QTest::newRow("group text") << 5 << "kumeTextAd=Alarmlar";
    }

    void recordsReadBack()
    {
        QFETCH(int, kind);
        QFETCH(QString, settings);
        QWidget row;
        _commItem item(&project->manager, kind, &row);
        item.cl_vId = kId;
        item.cl_vRowId = QStringLiteral("{r}");
        apply(item, settings);
        item.move(7, 4);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            item.cl_fSave(out);
            // A marker written right behind the record. If the reader takes too few or too many
            // bytes, the number read at the end is a different one; in the composer block the next
            // item would then be misread.
            out << qint32(0x55aa);
        }
        QDataStream in(bytes);
        _cl_commItemRecord record;
        // The head must be read first, because it names the kind from which the bag is built
        // before its values can be read.
        QVERIFY(record.cl_fReadHead(in));
        QCOMPARE(record.cl_vRowId, QStringLiteral("{r}"));
        QCOMPARE(record.cl_vItemId, kId);
        QCOMPARE(record.cl_vKind, kind);
        QCOMPARE(record.cl_vX, 7);
        _cl_ObjeProperties bag;
        // Gives the bag the properties of this kind with their defaults, including the type name
        // that is never saved. That is why the full descriptions of both bags can be compared.
        _commItem::cl_fBuildProperties(bag, kind);
        QVERIFY(_cl_commItemRecord::cl_fReadBag(in, bag));
        QCOMPARE(describe(bag), describe(*item.cl_oProperties));
        qint32 marker = 0;
        in >> marker;
        QCOMPARE(marker, 0x55aa);
    }

    // A message item keeps its choices by their keys: saved with English
    // shown it writes what it writes with Turkish shown, and an item an
    // earlier version saved in the words then shown reads to the same
    // choices in the other language.
    void choicesKeptByTheirKeys_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("settings");
        QTest::newRow("on/off, aligned right") << 1 << "textAlignment=#2";
        QTest::newRow("number, upper hexadecimal")
            << 3 << "numberFormat=#3|decimalPointLoc=#2";
        QTest::newRow("number, no point") << 3 << "numberFormat=#1|decimalPointLoc=#0";
    }

    void choicesKeptByTheirKeys()
    {
        QFETCH(int, kind);
        QFETCH(QString, settings);
        // The item of each choice, as the language it is read in shows it.
        const auto choices = [](const _cl_ObjeProperties &bag) {
            // Compares choices by their index in the combo. The words differ between the
            // languages, so comparing texts would report a difference where the choice is the
            // same.
            QStringList chosen;
            for (auto it = bag.cl_vPropertyMap.cbegin(); it != bag.cl_vPropertyMap.cend(); ++it)
                if (it.value()->cl_vKind == _cl_objeProperty::KindCombo)
                    chosen << it.key() + QLatin1Char('=') + QString::number(bag.cl_fComboIndex(it.key()));
            return chosen;
        };
        // A text in a stream is its length in bytes followed by its characters. Searching for both
        // together finds a stored text as a whole and not a part of a longer one.
        const auto streamed = [](const QString &text) {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << text;
            return bytes;
        };
        QStringList chosen;
        QByteArray turkish, english, earlier;
        // Turkish has to come first: the English pass starts from its bytes to build the earlier
        // form, and both readings are compared with the choices noted in the first pass.
        for (int language : {0, 1}) {
            cl_oGlobalEnv->cl_vLngIndex = language;
            QWidget row;
            _commItem item(&project->manager, kind, &row);
            item.cl_vId = kId;
            item.cl_vRowId = QStringLiteral("{r}");
            apply(item, settings);
            QByteArray &bytes = language == 0 ? turkish : english;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            item.cl_fSave(out);
            if (language == 0) {
                chosen = choices(*item.cl_oProperties);
                continue;
            }
            // What an earlier version wrote with English shown: each choice
            // as the value text of its English words.
            earlier = turkish;
            // Starts from the current record and swaps, for each combo, the stored key at index 0
            // of its codes for the English value text at index 1. The length in front of each text
            // is swapped with it, so the record stays readable.
            for (const _cl_objeProperty *property : qAsConst(item.cl_oProperties->cl_vPropertyMap))
                if (property->cl_vKind == _cl_objeProperty::KindCombo) {
                    const QStringList codes =
                        property->cl_vItemCodes.value(property->cl_fItemByText(property->cl_vValue));
                    earlier.replace(streamed(codes.value(0)), streamed(codes.value(1)));
                }
        }
        // The same bytes in either language.
        QCOMPARE(english.toHex(), turkish.toHex());
        // Shows that at least one text was really swapped. Otherwise the readings below would test
        // the present form twice and the earlier one not at all.
        QVERIFY(earlier != turkish);
        for (int language : {0, 1}) {
            cl_oGlobalEnv->cl_vLngIndex = language;
            for (const QByteArray &bytes : {turkish, earlier}) {
                QDataStream in(bytes);
                _cl_commItemRecord record;
                QVERIFY(record.cl_fReadHead(in));
                // A new bag for each reading, built in the language now chosen. Choices left over
                // from the previous reading could otherwise hide a value that was not read.
                _cl_ObjeProperties bag;
                _commItem::cl_fBuildProperties(bag, kind);
                QVERIFY(_cl_commItemRecord::cl_fReadBag(in, bag));
                QCOMPARE(choices(bag), chosen);
            }
        }
    }

    // Heads and bags this program never writes fail the stream.
    void damagedRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("headRead");
        // Writes the head in the order of a real record: row id, item id, kind and x. The bag is
        // left out, so each row can add its own or none.
        const auto head = [](qint32 kind) {
            QByteArray b;
            QDataStream out(&b, QIODevice::WriteOnly);
            out << QStringLiteral("{r}") << QStringLiteral("{i}") << kind << qint32(0);
            return b;
        };
        QTest::newRow("unknown kind") << head(6) << false;
        QTest::newRow("negative kind") << head(-1) << false;
        // Each id takes 4 bytes for its length and 6 for its three characters. Twenty bytes are
        // thus exactly the two ids, and the stream ends where the kind should begin.
        QTest::newRow("cut head") << head(0).left(20) << false;
        QByteArray newerBag = head(0);
        {
            // Append goes on behind the head. Opened with WriteOnly alone, the stream would start
            // again at the first byte.
            QDataStream out(&newerBag, QIODevice::Append);
            // The first number of a bag is its version. Items write 3, so 4 stands for a layout
            // this reader does not know, and it refuses the bag even though a text follows.
            out << qint32(4) << qint32(0) << double(0) << double(0) << qint32(0) << QStringLiteral("x");
        }
        QTest::newRow("bag of a newer version") << newerBag << true;
        QTest::newRow("bag missing") << head(0) << true;
    }

    void damagedRecords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, headRead);
        QDataStream in(bytes);
        _cl_commItemRecord record;
        QCOMPARE(record.cl_fReadHead(in), headRead);
        // The kind can be used to build a bag only when the head was read. In these rows the fault
        // lies in the bag, so the second reading has to be the one that fails.
        if (headRead) {
            _cl_ObjeProperties bag;
            _commItem::cl_fBuildProperties(bag, record.cl_vKind);
            QVERIFY(!_cl_commItemRecord::cl_fReadBag(in, bag));
        }
        // The failure also stays in the stream's status, so code that reads on from the same
        // stream can see it without keeping the returned value.
        QVERIFY(in.status() != QDataStream::Ok);
    }

    // The frame: grey, or for the selected item black and red in turn.
    void selectionFrameBlinks()
    {
        QWidget row;
        _commItem item(&project->manager, statikText, &row);
        item.cl_oBlinkTimer->stop(); // the ticks are given by hand
        // Draws the item anew at each call, so the colour always belongs to the present state. The
        // pixel at 0,0 lies on the frame and not in the sample.
        const auto corner = [&item] { return item.grab().toImage().pixelColor(0, 0); };
        QCOMPARE(corner(), QColor(Qt::lightGray));
        item.cl_fSetSelected(true);
        // The phase at the moment of selection is read and not assumed, as the timer may have
        // ticked before it was stopped.
        const bool blink = item.cl_vBlink;
        QCOMPARE(corner(), blink ? QColor(Qt::black) : QColor(Qt::red));
        // Does by hand what a tick does: it turns the phase over. Black then becomes red or the
        // other way round.
        item.cl_fScrollDelay();
        QCOMPARE(item.cl_vBlink, !blink);
        QCOMPARE(corner(), !blink ? QColor(Qt::black) : QColor(Qt::red));
        item.cl_fSetSelected(false);
        QCOMPARE(corner(), QColor(Qt::lightGray));
    }

    // Dropping an item on itself: nothing is asked of the row but to close its gap.
    void dropOnItself()
    {
        QWidget row;
        _commItem item(&project->manager, statikText, &row);
        item.cl_vId = kId;
        QSignalSpy moved(&item, &_commItem::cl_sMoveItem);
        QSignalSpy reset(&item, &_commItem::cl_sResetAraBosluk);
        // The payload names the item that is also the target. The helper sends enter, move and
        // drop in turn, so the counts below cover the whole drag.
        dragTo(&item, QPoint(3, 3), _cl_messagePayload::cl_cCommObject,
               _cl_messagePayload::cl_fCommObject(kId, "{r}"));
        QCOMPARE(moved.size(), 0);
        QCOMPARE(reset.size(), 1);
    }

    // Where a drag over an item points: before it in its left half, after it
    // (and its gap) in its right half.
    void dragOverAnItem_data()
    {
        QTest::addColumn<bool>("rightHalf");
        QTest::addColumn<QString>("format");
        QTest::newRow("left half, new item") << false << _cl_messagePayload::cl_cNewObject;
        QTest::newRow("right half, new item") << true << _cl_messagePayload::cl_cNewObject;
        QTest::newRow("left half, moved item") << false << _cl_messagePayload::cl_cCommObject;
        QTest::newRow("right half, moved item") << true << _cl_messagePayload::cl_cCommObject;
    }

    void dragOverAnItem()
    {
        QFETCH(bool, rightHalf);
        QFETCH(QString, format);
        QWidget row;
        _commItem item(&project->manager, statikText, &row);
        item.cl_vId = kId;
        // Places the item away from the row's left edge. The signals carry positions in the row,
        // while the drag is given in the item's own coordinates, and at x 0 the two could not be
        // told apart.
        item.move(50, 4);
        QSignalSpy bar(&item, &_commItem::cl_sBoslukGoster);
        QSignalSpy added(&item, &_commItem::cl_sLabelEkle);
        QSignalSpy moved(&item, &_commItem::cl_sMoveItem);
        const QByteArray payload = format == _cl_messagePayload::cl_cNewObject
                                       ? _cl_messagePayload::cl_fNewObject(QStringLiteral("onoff"))
                                       : _cl_messagePayload::cl_fCommObject(QStringLiteral("{other}"), "{r}");
        // On the left the new place is the item's own x, 50. On the right it lies behind the item
        // and a gap of 2: with a width of 70 that is 50 + 70 + 2 = 122.
        const int insertX = rightHalf ? 50 + item.width() + 2 : 50;
        dragTo(&item, QPoint(rightHalf ? item.width() - 2 : 2, 10), format, payload);
        QCOMPARE(bar.size(), 1);
        // The bar is drawn in the gap before the new place, 2 pixels to its left: at 48 for the
        // left half, or at 120 for the right half of an item 70 wide. The single signal also shows
        // that it is not repeated during the drag.
        QCOMPARE(bar.at(0).at(0).toInt(), insertX - 2);
        if (format == _cl_messagePayload::cl_cNewObject) {
            QCOMPARE(added.size(), 1);
            QCOMPARE(added.at(0).at(1).toInt(), insertX);
        } else {
            QCOMPARE(moved.size(), 1);
            // A moved item is reported with the position of the bar and a new one with the place
            // behind the gap, 2 pixels further right. Whoever receives the two signals has to
            // treat their positions differently.
            QCOMPARE(moved.at(0).at(1).toInt(), insertX - 2);
        }
    }
};

LUMERA_TEST_MAIN(TestCommItem)
#include "tst_commitem.moc"
