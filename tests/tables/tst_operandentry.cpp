// The operand entry form, its completing line edit and its list combo: the
// operand grammar as the engineer types, array elements and their faults,
// initial values with their bases and ranges, cancelling, and completion.

#include "core/globalenv.h"
#include "core/numbertext.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "tables/combobox.h"
#include "tables/operanddegerform.h"
#include "tables/variablelineedit.h"
#include "tests/support/testenvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>

using namespace lumera;

// Types into the operand entry form with key events and clicks, and checks what it takes, what it
// refuses and in which words. Before a test runs, init fills a new manager with five operands;
// makeForm then shows a form over a record and collects the form's two signals in an Outcome,
// where a test reads whether the form closed, with which operand and after which errors. Slots
// ending in _data supply the rows for the slot of the same name. The completing line edit and the
// list combo are also tried alone, without a form or a record.
class TestOperandEntry : public QObject
{
    Q_OBJECT

    _cl_operandDataDeger *cl_vSlots[cl_vOperandSlotCount];
    // Lives from init to cleanup. The forms are handed this pointer, and since a test holds its
    // form in a local scoped pointer, the form is gone before cleanup deletes the manager.
    _cl_operandManager *cl_oManager = nullptr;

    // Writes the type and array fields straight into the record, so the manager's question about a
    // type change is not asked. An arraySize of 0 makes a plain variable; declare("A_1", "Word",
    // 3) makes an array whose last element is A_1[2].
    _cl_operandDataDeger *declare(const QString &name, const QString &type, quint16 arraySize = 0)
    {
        // Get-or-create: a name declared a second time gives back the same record, which then
        // takes the new type and size.
        _cl_operandDataDeger *operand = cl_oManager->cl_fGetOrCreateOperand(name);
        operand->cl_vDataType = type;
        operand->cl_vIsArray = arraySize > 0;
        operand->cl_vArraySize = arraySize;
        return operand;
    }

    // What the form reported through its signals. A cancelled form also closes, but with a null
    // result, so closed and result have to be read together: a null result alone may just mean
    // that the form is still open.
    struct Outcome
    {
        bool closed = false;
        _cl_operandDataDeger *result = nullptr;
        // Messages in the order they came. Nothing clears them when a later entry is accepted, so
        // a test that goes on after a refusal still counts the earlier message.
        QStringList errors;
    };

    // A shown form over the given record, with the mouse over it.
    _cl_operandDegerForm *makeForm(_cl_operandDataDeger *operand, Outcome *outcome, bool withConstants = true)
    {
        // A local copy of the map: taking "Sbt" out of it below changes this form's ranges and
        // leaves those of the global environment alone.
        QMap<QString, _cl_dataTypeRange> ranges = cl_oGlobalEnv->cl_fDataTypeRangeMap();
        if (!withConstants)
            ranges.remove(QStringLiteral("Sbt"));
        // The completion words are gathered here, once. An operand that a test wants offered must
        // be declared before it calls makeForm.
        QStringList words;
        for (const _cl_operandDataDeger *user : cl_oManager->cl_fUserOperands())
            words << user->cl_vName;
        // Created without a parent, so the caller owns it and holds it in a QScopedPointer.
        auto *form = new _cl_operandDegerForm(operand, ranges, words, cl_oManager, false, QString());
        // Both lambdas write through the raw Outcome pointer. The tests therefore declare the
        // Outcome, and any record of their own, before the scoped pointer of the form: locals are
        // destroyed in reverse order, so the form goes first.
        connect(form, &_cl_operandDegerForm::formClosed, this, [outcome](_cl_operandDataDeger *data) {
            outcome->closed = true;
            outcome->result = data;
        });
        connect(form, &_cl_operandDegerForm::variableNameError, this,
                [outcome](const QString &message) { outcome->errors << message; });
        form->resize(300, 60);
        form->show();
        // Only a warning, because QVERIFY leaves its function with a bare return and cannot be
        // used in one that returns a pointer.
        if (!QTest::qWaitForWindowExposed(form))
            qWarning("form not exposed");
        // When focus moves while the mouse is outside the form, the form cancels itself. Starting
        // with the pointer at the centre keeps the focus changes of the other tests from closing
        // it.
        QCursor::setPos(form->mapToGlobal(form->rect().center()));
        return form;
    }

    // Replaces the whole entry by key events, so the text passes through the same handling as an
    // engineer's typing. The old text is deleted first, which lets a test call this again on the
    // same form after a refusal.
    void typeEntry(_cl_operandDegerForm *form, const QString &text)
    {
        form->cl_oEntryLine->selectAll();
        QTest::keyClick(form->cl_oEntryLine, Qt::Key_Delete);
        QTest::keyClicks(form->cl_oEntryLine, text);
        // With the completion list open, Return would take a row of the list and Escape would only
        // close it. Hiding the list lets the next key reach the entry itself.
        form->cl_oEntryLine->cl_oPopup->hide();
    }

private slots:
    void init()
    {
        cl_oManager = new _cl_operandManager(cl_vSlots);
        declare(QStringLiteral("Motor1"), QStringLiteral("Bit"));
        declare(QStringLiteral("motorFault"), QStringLiteral("Bit"));
        // The operands for the index tests: an array of three Words, i_x of the same type as the
        // array, and idx of another type, so that the two refusals of an operand as index can be
        // told apart.
        declare(QStringLiteral("A_1"), QStringLiteral("Word"), 3);
        declare(QStringLiteral("i_x"), QStringLiteral("Word"));
        declare(QStringLiteral("idx"), QStringLiteral("Byte"));
    }

    void cleanup()
    {
        delete cl_oManager;
        cl_oManager = nullptr;
    }

    // The shown column is the text left in the entry after typing. The accepted column stands for
    // the Ok button, the text colour and validateEntry together. Rows with kind -1 are refused
    // ones, for which the kind is not compared. An empty reason on a refused row means that the
    // entry turns red but no sentence is said.
    void grammar_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("kind"); // 1 variable, 0 constant
        QTest::addColumn<QString>("reason"); // said for a number written wrong

        // The one row where the shown text differs from the typed one: the comma becomes a point.
        QTest::newRow("decimal comma") << "1,5"
                                       << "1.5" << true << 0 << "";
        QTest::newRow("hex") << "0x1F"
                             << "0x1F" << true << 0 << "";
        QTest::newRow("negative") << "-12"
                                  << "-12" << true << 0 << "";
        QTest::newRow("leading point") << ".5"
                                       << ".5" << true << 0 << "";
        // The generated C cannot read a binary constant.
        QTest::newRow("binary") << "#1010"
                                << "#1010" << false << -1
                                << "ikili sayı yazılamaz, sayıyı ondalık yazınız: #1010 değil 10";
        QTest::newRow("negative binary")
            << "-#101"
            << "-#101" << false << -1 << "ikili sayı yazılamaz, sayıyı ondalık yazınız: -#101 değil -5";
        // Eight hex digits fill 32 bits, the longest constant taken; the next row has one digit
        // more and is refused.
        QTest::newRow("eight hex digits") << "0xDEADBEEF"
                                          << "0xDEADBEEF" << true << 0 << "";
        QTest::newRow("nine hex digits")
            << "0x123456789"
            << "0x123456789" << false << -1
            << "0x123456789 onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız";
        QTest::newRow("hex digit wrong")
            << "0x1G"
            << "0x1G" << false << -1
            << "0x1G onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız";
        QTest::newRow("exponent without digits")
            << "1e"
            << "1e" << false << -1 << "sayının üssü eksik: 1e değil 1e3 gibi yazınız";
        QTest::newRow("signed leading zero")
            << "-08"
            << "-08" << false << -1 << "sayıyı baştaki sıfırlar olmadan yazınız: -08 değil -8";
        QTest::newRow("number into letter") << "12a"
                                            << "12a" << false << -1 << "";
        QTest::newRow("keyword") << "int"
                                 << "int" << false << -1 << "";
        // Begins with the keyword int but is a valid name: the keyword check must compare the
        // whole word, not its start.
        QTest::newRow("keyword prefix") << "integer"
                                        << "integer" << true << 1 << "";
        QTest::newRow("variable") << "newVar_2"
                                  << "newVar_2" << true << 1 << "";
        // Starts with a declared variable. Together with the next row, which ends in a valid
        // constant, it shows that the whole text must match and not just a part at either end.
        QTest::newRow("variable and more") << "Motor1+2"
                                           << "Motor1+2" << false << -1 << "";
        QTest::newRow("anything ending in a constant") << "x+12"
                                                       << "x+12" << false << -1 << "";
        QTest::newRow("element") << "A_1[2]"
                                 << "A_1[2]" << true << 1 << "";
        QTest::newRow("two indexes") << "A_1[1][2]"
                                     << "A_1[1][2]" << false << -1 << "";
    }

    void grammar()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, accepted);
        QFETCH(int, kind);
        QFETCH(QString, reason);

        Outcome outcome;
        QScopedPointer<_cl_operandDegerForm> form(makeForm(nullptr, &outcome));
        typeEntry(form.data(), typed);
        QCOMPARE(form->cl_oEntryLine->text(), shown);
        // A number written wrong says why under the entry as it is typed.
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(form->cl_oEntryLine),
                     _cl_numberText::cl_fIsUnfinished(typed) ? QString() : reason);
        QCOMPARE(form->cl_oOkButton->isEnabled(), accepted);
        // Details, such as the type and the initial value, can be opened for a variable only; a
        // constant is accepted with this button still disabled.
        QCOMPARE(form->cl_oDetailButton->isEnabled(), accepted && kind == 1);
        QCOMPARE(form->cl_oEntryLine->palette().color(QPalette::Text),
                 accepted ? QColor(Qt::black) : QColor(Qt::red));
        QCOMPARE(form->validateEntry(), accepted);
        if (accepted)
            QCOMPARE(form->cl_vMatchKind, kind);
        // The reason must arrive exactly once, even when the note under the entry had already
        // shown it during typing.
        QCOMPARE(outcome.errors, reason.isEmpty() ? QStringList() : QStringList{reason});
        // A number that counts as unfinished stays without a note while it is typed, since more
        // keys could still complete it. After validateEntry that allowance ends and its reason has
        // to be shown too.
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(form->cl_oEntryLine), reason);
    }

    // A constant with leading zeros is not taken as typed ("010" would be
    // the octal 8 to C): the entry is marked, and on Return the reason
    // stands below it.
    void aConstantWithALeadingZeroIsRefused()
    {
        Outcome outcome;
        QScopedPointer<_cl_operandDegerForm> form(makeForm(nullptr, &outcome));
        typeEntry(form.data(), QStringLiteral("-010"));
        QCOMPARE(form->cl_oEntryLine->palette().color(QPalette::Text), QColor(Qt::red));
        QVERIFY(!form->cl_oOkButton->isEnabled());
        QTest::keyClick(form->cl_oEntryLine, Qt::Key_Return);
        QVERIFY(!outcome.closed);
        const QString reason = QStringLiteral("sayıyı baştaki sıfırlar olmadan yazınız: -010 değil -10");
        QCOMPARE(outcome.errors, QStringList{reason});
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(form->cl_oEntryLine), reason);
        // A refused constant must not be left behind in the manager as an operand of that name.
        QVERIFY(!cl_oManager->cl_fFindOperand(QStringLiteral("-010")));
        typeEntry(form.data(), QStringLiteral("-10"));
        QVERIFY(form->cl_oOkButton->isEnabled());
        QTest::keyClick(form->cl_oEntryLine, Qt::Key_Return);
        QVERIFY(outcome.closed);
        // Still the one message from the refused -010: the corrected entry was accepted on the
        // same form without adding another.
        QVERIFY(outcome.errors.size() == 1);
    }

    // A number gets its type from the "Sbt" entry of the ranges handed to the form. Without that
    // entry even a well-formed 15 has no type to take, so both the button and the check refuse it.
    void constantsNeedTheConstantType()
    {
        Outcome outcome;
        QScopedPointer<_cl_operandDegerForm> form(makeForm(nullptr, &outcome, false));
        typeEntry(form.data(), QStringLiteral("15"));
        QVERIFY(!form->cl_oOkButton->isEnabled());
        QVERIFY(!form->validateEntry());
    }

    void arrays_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("error");

        // A size of 3 allows the indexes 0, 1 and 2, so 3 is the first one outside.
        QTest::newRow("index at size")
            << "A_1[3]" << false << "İndis sınırın dışında.\n İndis: 3 Dizi boyutu: 3";
        QTest::newRow("last index") << "A_1[2]" << true << "";
        // Twenty digits do not fit a 64-bit integer. The index must still be refused as out of
        // range, and the message must repeat the digits as typed, not an overflowed value.
        QTest::newRow("huge index") << "A_1[99999999999999999999]" << false
                                    << "İndis sınırın dışında.\n İndis: 99999999999999999999 Dizi boyutu: 3";
        QTest::newRow("no brackets") << "A_1" << false
                                     << "Değişken dizi olarak tanımlanmış.\nKöşeli parantezler eksik.\n";
        // The panel's address is fixed when the program is built: an index
        // the controller would read at run time names no place of the array.
        QTest::newRow("index name with underscore")
            << "A_1[i_x]" << false
            << "A_1[i_x]: indisi bir operand (i_x); program bu indisin dizinin içinde kaldığını "
               "denetleyemez. Sırası bir operand olan eleman \"Dizinden oku\" ya da \"Dizine yaz\" ile "
               "okunup yazılır.";
        QTest::newRow("index with a leading zero")
            << "A_1[02]" << false
            << "A_1[02]: indisi baştaki sıfırlar olmadan yazınız (C 02 sayısını sekizlik okur).";
        // The type of the index is compared before the refusal of an operand as index: idx is a
        // Byte in an array of Words and gets this message, while i_x, a Word, gets the one above.
        QTest::newRow("index of another type")
            << "A_1[idx]" << false
            << "İndis olarak kullanılan değişkenin veri tipi: Byte dizinin veri "
               "tipi: Word aynı değil.";
        QTest::newRow("undefined index") << "A_1[nope]" << false << "Tanımlanmamış değişken: nope \n";
        QTest::newRow("undefined array") << "Arr[1]" << false << "Tanımlanmamış dizi kullanımı.";
        QTest::newRow("index on a plain variable")
            << "Motor1[1]" << false << "Değişken dizi olarak tanımlanmamış.";
    }

    void arrays()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, error);

        Outcome outcome;
        QScopedPointer<_cl_operandDegerForm> form(makeForm(nullptr, &outcome));
        typeEntry(form.data(), typed);
        QCOMPARE(form->validateEntry(), accepted);
        QCOMPARE(form->cl_oOkButton->isEnabled(), accepted);
        QCOMPARE(outcome.errors, error.isEmpty() ? QStringList() : QStringList{error});
        if (accepted) {
            // The element is an operand of its own, with the array's type.
            QVERIFY(form->cl_oOperand);
            // The element is already registered in the manager although Ok was never pressed;
            // validating the entry is enough.
            QCOMPARE(form->cl_oOperand, cl_oManager->cl_fFindOperand(typed));
            QCOMPARE(form->cl_oOperand->cl_vDataType, QStringLiteral("Word"));
            // An element cannot have a type other than its array's, so the type list is locked.
            QVERIFY(!form->cl_oTypeCombo->isEnabled());
        } else if (typed.contains(QLatin1Char('['))) {
            // A refused element must leave no operand behind. The test for a bracket leaves out
            // the row that types A_1 alone, since init declared that name and the manager would
            // rightly find it.
            QVERIFY(!cl_oManager->cl_fFindOperand(typed));
        }
    }

    // The stored column is the decimal text written to the record, and the base column tells how
    // it was typed: 0x10 is stored as "16" with base 16. Both columns are compared for applied
    // rows only.
    void initialValues_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("error");

        const QString outOfRange = QStringLiteral("Girilen enerjilenme değeri veri tipi sınırları dışında!");
        QTest::newRow("hex") << "Integer"
                             << "0x10" << true << "16" << 16 << "";
        QTest::newRow("decimal") << "Word"
                                 << "25" << true << "25" << 10 << "";
        QTest::newRow("negative integer") << "Integer"
                                          << "-20" << true << "-20" << 10 << "";
        QTest::newRow("word hex") << "Word"
                                  << "0x3" << true << "3" << 16 << "";
        // Once refused without a word: the number it names fits a Word.
        QTest::newRow("longer word hex") << "Word"
                                         << "0x10" << true << "16" << 16 << "";
        QTest::newRow("real comma") << "Real"
                                    << "2,5" << true << "2.5" << 10 << "";
        // A Word holds 16 bits, at most 65535.
        QTest::newRow("above word") << "Word"
                                    << "70000" << false << "0" << 10 << outOfRange;
        QTest::newRow("below byte") << "Byte"
                                    << "-1" << false << "0" << 10 << outOfRange;
        // 0x100 is 256, one past the largest Byte: a hex value is held to the same range as a
        // decimal one.
        QTest::newRow("hex beyond a byte") << "Byte"
                                           << "0x100" << false << "0" << 10 << outOfRange;
        // 1.5 lies inside the range of a Word, so it is the check for whole numbers that refuses
        // it, with its own message. In the next row 1e3 is 1000 and would fit an Integer, yet the
        // exponent form is not taken as a whole number.
        QTest::newRow("fraction on a word")
            << "Word"
            << "1.5" << false << "0" << 10 << "Word tipine yalnız tam sayı yazılabilir!";
        QTest::newRow("exponent on an integer")
            << "Integer"
            << "1e3" << false << "0" << 10 << "Integer tipine yalnız tam sayı yazılabilir!";
        // Once kept as 7: typed, a number reads as it does at every door.
        QTest::newRow("leading zeros")
            << "Word"
            << "007" << false << "0" << 10 << "sayıyı baştaki sıfırlar olmadan yazınız: 007 değil 7";
        QTest::newRow("signed leading zero")
            << "Integer"
            << "-08" << false << "0" << 10 << "sayıyı baştaki sıfırlar olmadan yazınız: -08 değil -8";
        // Once kept as 5: the power-on value of every other door is never binary.
        QTest::newRow("binary") << "Byte"
                                << "#101" << false << "0" << 10
                                << "ikili sayı yazılamaz, sayıyı ondalık yazınız: #101 değil 5";
        QTest::newRow("hex written wrong")
            << "Word"
            << "0x1G" << false << "0" << 10
            << "0x1G onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) "
               "yazınız";
        QTest::newRow("exponent without digits")
            << "Real"
            << "1e" << false << "0" << 10 << "sayının üssü eksik: 1e değil 1e3 gibi yazınız";
    }

    void initialValues()
    {
        QFETCH(QString, type);
        QFETCH(QString, typed);
        QFETCH(bool, applied);
        QFETCH(QString, stored);
        QFETCH(int, base);
        QFETCH(QString, error);

        // It lives on the stack: the form fills it in but does not own it.
        _cl_operandDataDeger blank; // the caller's own new record
        Outcome outcome;
        QScopedPointer<_cl_operandDegerForm> form(makeForm(&blank, &outcome));
        typeEntry(form.data(), QStringLiteral("Level"));
        // Works only after a valid variable name has been typed, because the button is disabled
        // until then.
        form->cl_oDetailButton->click();
        QVERIFY(form->cl_oDetailBox->isVisible());
        form->cl_oTypeCombo->selectText(type);
        // Fetched after the type is chosen, because the kind of editor depends on the type: these
        // types are edited in a line edit, while Bit gets a combo of named values.
        auto *value = qobject_cast<QLineEdit *>(form->cl_oValueEditor);
        QVERIFY(value);
        value->setFocus();
        value->selectAll();
        QTest::keyClicks(value, typed);
        QTest::keyClick(value, Qt::Key_Return);

        QCOMPARE(outcome.closed, applied);
        QCOMPARE(form->cl_oOkButton->isEnabled(), applied);
        if (!error.isEmpty()) {
            // Asks whether the message is among those reported, not whether it is the only one.
            QVERIFY2(outcome.errors.contains(error), qPrintable(outcome.errors.join(QLatin1Char('|'))));
            // Said under the value, which keeps what was typed.
            QTRY_COMPARE(_cl_refusalNote::cl_fShown(value), error);
            QCOMPARE(value->text(), typed);
        }
        if (applied) {
            QCOMPARE(outcome.result, &blank);
            QCOMPARE(blank.cl_vName, QStringLiteral("Level"));
            QCOMPARE(blank.cl_vDataType, type);
            QCOMPARE(blank.cl_vPowerOnValue, stored);
            QCOMPARE(blank.cl_vStoredInt, base);
            // The form only fills in a record that the manager does not know. A caller that passes
            // such a record has to register it after the form closes.
            QVERIFY(!cl_oManager->cl_fFindOperand(QStringLiteral("Level"))); // the caller registers it
        } else {
            // A refused value must not reach the record, which keeps the "0" it started with.
            QCOMPARE(blank.cl_vPowerOnValue, QStringLiteral("0"));
            // Ok does not get past the check either.
            form->cl_oOkButton->setEnabled(true);
            // click() does nothing on a disabled button, so the button was enabled by hand to
            // reach the check behind it.
            form->cl_oOkButton->click();
            QVERIFY(!outcome.closed);
        }
    }

    void storedValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("base");

        QTest::newRow("hex") << "0x10"
                             << "16" << 16;
        // Prefix and digits are read in either case: fF is 15 * 16 + 15 = 255.
        QTest::newRow("upper hex") << "0XfF"
                                   << "255" << 16;
        QTest::newRow("decimal") << "25"
                                 << "25" << 10;
        // A decimal text is kept character for character; reading it as a number and writing it
        // back would lose the last zero.
        QTest::newRow("fraction as typed") << "1.50"
                                           << "1.50" << 10;
    }

    void storedValues()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(int, base);

        _cl_operandDataDeger blank;
        Outcome outcome;
        QScopedPointer<_cl_operandDegerForm> form(makeForm(&blank, &outcome));
        // The call does two things: it returns the text to store and, as a side effect, writes the
        // base into the form's record.
        QCOMPARE(form->toStoredValue(typed), stored);
        QCOMPARE(blank.cl_vStoredInt, base);
    }

    void namedValuesUseTheirKeys()
    {
        _cl_operandDataDeger blank;
        Outcome outcome;
        QScopedPointer<_cl_operandDegerForm> form(makeForm(&blank, &outcome));
        typeEntry(form.data(), QStringLiteral("Lamp"));
        form->cl_oDetailButton->click();
        form->cl_oTypeCombo->selectText(QStringLiteral("Bit"));
        auto *values = qobject_cast<QComboBox *>(form->cl_oValueEditor);
        QVERIFY(values);
        QCOMPARE(values->currentText(), QStringLiteral("Off")); // the record's "0"
        values->setCurrentIndex(values->findText(QStringLiteral("On")));
        form->cl_oDescriptionLine->setText(QStringLiteral("hall lamp"));
        form->cl_oRetentiveCheck->setChecked(true);
        form->cl_oOkButton->click();
        QVERIFY(outcome.closed);
        // The record gets the key of the chosen value, "1", and not the name "On" that the user
        // saw.
        QCOMPARE(blank.cl_vPowerOnValue, QStringLiteral("1"));
        QCOMPARE(blank.cl_vDescription, QStringLiteral("hall lamp"));
        QVERIFY(blank.cl_vRetentive);
        // The row of the chosen type in the list, kept as text. Reordering the types would change
        // what is written here.
        QCOMPARE(blank.cl_vText, QString::number(form->cl_oTypeCombo->currentRow()));
    }

    void constantTakesTheConstantType()
    {
        _cl_operandDataDeger blank;
        Outcome outcome;
        QScopedPointer<_cl_operandDegerForm> form(makeForm(&blank, &outcome));
        typeEntry(form.data(), QStringLiteral("0x1F"));
        QTest::keyClick(form->cl_oEntryLine, Qt::Key_Return);
        QVERIFY(outcome.closed);
        QCOMPARE(outcome.result, &blank);
        // The name of a constant is its text as typed, not its value: it stays 0x1F and does not
        // become 31.
        QCOMPARE(blank.cl_vName, QStringLiteral("0x1F"));
        QCOMPARE(blank.cl_vDataType, QStringLiteral("Sbt"));
    }

    void existingVariableIsTakenAsIs()
    {
        _cl_operandDataDeger blank;
        Outcome outcome;
        QScopedPointer<_cl_operandDegerForm> form(makeForm(&blank, &outcome));
        typeEntry(form.data(), QStringLiteral("Motor1"));
        QTest::keyClick(form->cl_oEntryLine, Qt::Key_Return);
        // The result is the manager's own record and not the one passed in, which stays without a
        // name. A caller must go on with the result.
        QCOMPARE(outcome.result, cl_oManager->cl_fFindOperand(QStringLiteral("Motor1")));
        QCOMPARE(blank.cl_vName, QString());
    }

    // A field bound to a managed operand and given another name binds to
    // another operand; the first keeps its name.
    void anotherNameNeverRenamesAManagedOperand()
    {
        _cl_operandDataDeger *motor = cl_oManager->cl_fFindOperand(QStringLiteral("Motor1"));
        Outcome outcome;
        QScopedPointer<_cl_operandDegerForm> form(makeForm(motor, &outcome));
        QCOMPARE(form->cl_oEntryLine->text(), QStringLiteral("Motor1"));
        typeEntry(form.data(), QStringLiteral("Pump7"));
        QTest::keyClick(form->cl_oEntryLine, Qt::Key_Return);
        QVERIFY(outcome.closed);
        QVERIFY(outcome.result && outcome.result != motor);
        QCOMPARE(outcome.result->cl_vName, QStringLiteral("Pump7"));
        QCOMPARE(motor->cl_vName, QStringLiteral("Motor1"));
        // Unlike a blank record, which the caller registers, the new operand made here is already
        // in the manager when the form closes.
        QCOMPARE(cl_oManager->cl_fFindOperand(QStringLiteral("Pump7")), outcome.result);
    }

    void typeChangeOfAManagedOperandIsAnnounced()
    {
        _cl_operandDataDeger *level = declare(QStringLiteral("Level"), QStringLiteral("Word"));
        QStringList announced;
        // The lambda refers to a local list. That holds because the form is destroyed before the
        // list, and cleanup then deletes the manager, which ends the connection.
        connect(cl_oManager, &_cl_operandManager::cl_sOperandDataTipiDegisecek, this,
                [&announced](_cl_operandDataDeger *operand, const QString &type) {
                    announced << operand->cl_vName + QLatin1Char(':') + type;
                });
        Outcome outcome;
        QScopedPointer<_cl_operandDegerForm> form(makeForm(level, &outcome));
        form->cl_oDetailButton->click();
        QCOMPARE(form->cl_oTypeCombo->currentText(), QStringLiteral("Word"));
        form->cl_oTypeCombo->selectText(QStringLiteral("Integer"));
        form->cl_oOkButton->click();
        // One announcement for the one change, with the new type; choosing the type in the list
        // and pressing Ok must not announce it twice.
        QCOMPARE(announced, QStringList{QStringLiteral("Level:Integer")});
        QCOMPARE(level->cl_vDataType, QStringLiteral("Integer"));
    }

    // Another type chosen for a declared operand that a place holding it
    // would not read (a command's slot, as the pages answer the manager's
    // question): Ok leaves the form open with the places named under the
    // type, and the operand keeps its type.
    void aRetypeAPlaceWouldNotReadIsRefused()
    {
        _cl_operandDataDeger *level = declare(QStringLiteral("Level"), QStringLiteral("Word"));
        const QString place =
            QStringLiteral("Ana / satır 1 / Taşı, \"Hedef\" yalnızca Word tipinde bir operand alır");
        // Stands in for a page. The answer goes back through the pointer while the signal is being
        // emitted, so the connection has to be a direct one, as it is within one thread. A list
        // left empty means that nobody objects, as happens for Word.
        connect(cl_oManager, &_cl_operandManager::cl_sPlacesRefusingType, this,
                [&place](_cl_operandDataDeger *operand, const QString &type, QStringList *places) {
                    if (operand->cl_vName == QLatin1String("Level") && type != QLatin1String("Word"))
                        *places << place;
                });
        Outcome outcome;
        QScopedPointer<_cl_operandDegerForm> form(makeForm(level, &outcome));
        form->cl_oDetailButton->click();
        form->cl_oTypeCombo->selectText(QStringLiteral("Integer"));
        form->cl_oOkButton->click();
        const QString refusal = QStringLiteral("Level Integer tipine çevrilmedi: %1.").arg(place);
        QVERIFY(!outcome.closed);
        QCOMPARE(outcome.errors, QStringList{refusal});
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(form->cl_oTypeCombo), refusal);
        QCOMPARE(QString(level->cl_vDataType), QStringLiteral("Word"));
        // A type the place reads is taken.
        form->cl_oTypeCombo->selectText(QStringLiteral("Word"));
        // The form stays usable after the refusal: with the type set back to Word, the second Ok
        // closes it on the same operand.
        form->cl_oOkButton->click();
        QVERIFY(outcome.closed);
        QCOMPARE(outcome.result, level);
    }

    void cancelling_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Ok on a system operand") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("focus leaves with the mouse outside") << 2;
    }

    void cancelling()
    {
        QFETCH(int, how);
        _cl_operandDataDeger *input = declare(QStringLiteral("I0_0"), QStringLiteral("Bit"));
        // Only the first row works on a system operand. The typed name is a valid one, so it is
        // this flag that makes Ok end as a cancel there.
        input->cl_vFixed = how == 0;
        Outcome outcome;
        QScopedPointer<_cl_operandDegerForm> form(makeForm(input, &outcome));
        typeEntry(form.data(), QStringLiteral("Something"));
        if (how == 0) {
            form->cl_oOkButton->click();
        } else if (how == 1) {
            QTest::keyClick(form->cl_oEntryLine, Qt::Key_Escape);
        } else {
            // The pointer has to leave before the focus moves. The same focus change with the
            // mouse still over the form does not cancel, as the next test shows.
            QCursor::setPos(form->mapToGlobal(QPoint(-50, -50)));
            form->cl_oOkButton->setFocus(Qt::TabFocusReason);
        }
        QVERIFY(outcome.closed);
        // Closed with a null result is how a caller recognises a cancel; the typed name must not
        // have reached the operand.
        QCOMPARE(outcome.result, nullptr);
        QCOMPARE(input->cl_vName, QStringLiteral("I0_0"));
        QVERIFY(!form->isVisible());
    }

    void focusMovesInsideTheFormDoNotCancel()
    {
        Outcome outcome;
        QScopedPointer<_cl_operandDegerForm> form(makeForm(nullptr, &outcome));
        form->cl_oOkButton->setFocus(Qt::TabFocusReason);
        form->cl_oEntryLine->setFocus(Qt::TabFocusReason);
        QVERIFY(!outcome.closed);
    }

    void completion_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("result");

        // Letter case is ignored, and the matches keep the order of the word list: Motor1, then
        // motorFault, with Pump left out between them.
        QTest::newRow("name") << "mo" << QStringList{"Motor1", "motorFault"} << "motorFault"
                              << "motorFault";
        // Only the text after the bracket is matched and replaced. "Arr[" stays, and the closing
        // bracket is left for the user to type.
        QTest::newRow("index") << "Arr[mo" << QStringList{"Motor1", "motorFault"} << "Motor1"
                               << "Arr[Motor1";
        // A match may lie anywhere in a word, not just at its start: "um" is found inside Pump.
        QTest::newRow("inner letters") << "UM" << QStringList{"Pump"} << "Pump"
                                       << "Pump";
    }

    void completion()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, offered);
        QFETCH(QString, chosen);
        QFETCH(QString, result);

        VariableLineEdit line(
            {QStringLiteral("Motor1"), QStringLiteral("Pump"), QStringLiteral("motorFault")});
        line.show();
        QVERIFY(QTest::qWaitForWindowExposed(&line));
        QSignalSpy completed(&line, &VariableLineEdit::lineCompleted);
        QTest::keyClicks(&line, typed);
        QVERIFY(line.isPopupVisible());
        QCOMPARE(line.cl_oPopupModel->stringList(), offered);

        // The position in the offered list serves as the row of the model, which is sound because
        // the comparison above has just shown the two lists to be equal.
        const QModelIndex item = line.cl_oPopupModel->index(offered.indexOf(chosen));
        // An item view receives its mouse events on the viewport, and visualRect is given in
        // viewport coordinates.
        QTest::mouseClick(line.cl_oPopup->viewport(), Qt::LeftButton, {},
                          line.cl_oPopup->visualRect(item).center());
        QCOMPARE(line.text(), result);
        QVERIFY(!line.isPopupVisible());
        QCOMPARE(completed.count(), 1);
        QCOMPARE(completed.first().first().toString(), result);
    }

    void completionKeys()
    {
        VariableLineEdit line(
            {QStringLiteral("Motor1"), QStringLiteral("Pump"), QStringLiteral("motorFault")});
        line.show();
        QVERIFY(QTest::qWaitForWindowExposed(&line));
        QSignalSpy completed(&line, &VariableLineEdit::lineCompleted);

        QTest::keyClicks(&line, QStringLiteral("mo"));
        QTest::keyClick(&line, Qt::Key_Up); // wraps to the last match
        QCOMPARE(line.cl_oPopup->currentIndex().row(), 1);
        QTest::keyClick(&line, Qt::Key_Down);
        // Down from the last of the two matches wraps to the first, as Up wrapped the other way.
        QCOMPARE(line.cl_oPopup->currentIndex().row(), 0);
        QTest::keyClick(&line, Qt::Key_Return);
        QCOMPARE(line.text(), QStringLiteral("Motor1"));
        QCOMPARE(completed.count(), 1);

        // A word that matches nothing leaves an open list open and empty.
        line.setText(QStringLiteral("mo"));
        QVERIFY(line.isPopupVisible());
        line.setText(QStringLiteral("mozz"));
        QVERIFY(line.isPopupVisible());
        QCOMPARE(line.cl_oPopupModel->rowCount(), 0);
        // Typing with the list open closes it before the key lands.
        QTest::keyClicks(&line, QStringLiteral("x"));
        QVERIFY(!line.isPopupVisible());
        QCOMPARE(line.text(), QStringLiteral("mozzx"));

        // Escape with the list open only closes the list.
        line.setText(QStringLiteral("mo"));
        QTest::keyClick(&line, Qt::Key_Escape);
        QVERIFY(!line.isPopupVisible());
        QCOMPARE(line.text(), QStringLiteral("mo"));

        // Down with the list closed opens it on its first row.
        QTest::keyClick(&line, Qt::Key_Down);
        QVERIFY(line.isPopupVisible());
        QCOMPARE(line.cl_oPopup->currentIndex().row(), 0);
    }

    void completingAWordInTheFormAppliesIt()
    {
        Outcome outcome;
        QScopedPointer<_cl_operandDegerForm> form(makeForm(nullptr, &outcome));
        // Typed directly and not through typeEntry, which would hide the list this test needs. Of
        // the operands from init, only motorFault contains these letters.
        QTest::keyClicks(form->cl_oEntryLine, QStringLiteral("ault"));
        VariableLineEdit *line = form->cl_oEntryLine;
        QVERIFY(line->isPopupVisible());
        QTest::keyClick(line, Qt::Key_Down);
        QTest::keyClick(line, Qt::Key_Return);
        // Taking a word from the list also submits the form; no second Return is needed for an
        // operand that already exists.
        QVERIFY(outcome.closed);
        QCOMPARE(outcome.result, cl_oManager->cl_fFindOperand(QStringLiteral("motorFault")));
    }

    void listComboSelectsByPrefix()
    {
        ComboBox combo;
        QSignalSpy changed(&combo, &ComboBox::currentTextChanged);
        combo.setItems({QStringLiteral("Bit"), QStringLiteral("Double word"), QStringLiteral("Integer")});
        QCOMPARE(combo.currentText(), QStringLiteral("Bit"));
        combo.selectText(QStringLiteral("dou"));
        QCOMPARE(combo.currentText(), QStringLiteral("Double word"));
        QCOMPARE(combo.currentRow(), 1);
        QCOMPARE(combo.cl_oButton->text(), QStringLiteral("Double word"));
        // The signal carries the text that was asked for, "dou", and not the item it selected. A
        // listener that needs the full name has to read currentText().
        QCOMPARE(changed.last().first().toString(), QStringLiteral("dou"));
        const int before = changed.count();
        combo.selectText(QStringLiteral("x"));
        // A text that no item begins with changes nothing: no signal is sent and the selection
        // stays.
        QCOMPARE(changed.count(), before);
        QCOMPARE(combo.currentRow(), 1);

        combo.listViewClicked(combo.cl_oModel->index(2));
        QCOMPARE(combo.currentText(), QStringLiteral("Integer"));
        // A click, in contrast to selectText, reports the item's full text.
        QCOMPARE(changed.last().first().toString(), QStringLiteral("Integer"));
    }
};

// The class with Q_OBJECT stands in a .cpp, so its moc output has to be included after the class;
// without it the meta-object code is not compiled in and the program does not link.
LUMERA_TEST_MAIN(TestOperandEntry)
#include "tst_operandentry.moc"
