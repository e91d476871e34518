// The widget-made operand declaration grid, driven as a user drives it: the
// filter row, the sort buttons, the wheel, typing into row widgets, the check
// boxes, the type list and the toolbar.

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "core/refusedmark.h"
#include "tables/declgrid/lmdcheckbox.h"
#include "tables/declgrid/lmdcombobox.h"
#include "tables/declgrid/lmdeditline.h"
#include "tables/declgrid/lmdframe.h"
#include "tables/declgrid/lmdgrid.h"
#include "tables/declgrid/lmdgridentry.h"
#include "tables/declgrid/lmdlabel.h"
#include "tables/declgrid/rowtablowidgetitem.h"
#include "tests/support/testenvironment.h"
#include "tests/support/typedtextcases.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

using namespace lumera;

// Runs the grid against a real operand manager and checks both sides after each user action: what
// the row widgets show and what the operand then holds. A test declares its operands first, then
// calls showGrid(), which makes the grid read them, and then finds its widgets through rowOf(),
// header() or filter() and sends them mouse, key or wheel events. QtTest calls init() and
// cleanup() around each test and each data row, so operand numbers start again from 0. A test
// named with _data fills the table that the test of the same name fetches its row from.
class TestDeclarationGrid : public QObject
{
    Q_OBJECT

    _cl_operandDataDeger *cl_vSlots[cl_vOperandSlotCount];
    // Made anew by init() over the same slot array, and freed by cleanup() after the grid that was
    // built on it.
    _cl_operandManager *cl_oManager = nullptr;
    _cl_lmdgrid *cl_oGrid = nullptr;

    // Writes type and power-on value straight into the operand, past the checks the grid makes on
    // typed text, so a test can start from a state of its choice. The pointer returned lets the
    // caller set further fields such as cl_vHidden or cl_vRetentive; do that before showGrid(),
    // where the grid takes the data.
    _cl_operandDataDeger *declare(const QString &name, const QString &type, const QString &powerOn = "0")
    {
        _cl_operandDataDeger *operand = cl_oManager->cl_fGetOrCreateOperand(name);
        operand->cl_vDataType = type;
        operand->cl_vPowerOnValue = powerOn;
        return operand;
    }

    // Call it after the operands are declared. The fixed size settles how many rows fit; the tests
    // need at least five, and those that depend on the exact count read cl_vRows.size(). The
    // window has to be exposed before clicks and focus work, and cl_fVerileriAl() then loads the
    // operands.
    void showGrid()
    {
        cl_oGrid->resize(1500, 520);
        cl_oGrid->show();
        QVERIFY(QTest::qWaitForWindowExposed(cl_oGrid));
        cl_oGrid->cl_fVerileriAl();
        QVERIFY(cl_oGrid->cl_vRows.size() >= 5);
    }

    // The names the visible rows show, top to bottom.
    QStringList shownNames() const
    {
        // Row widgets without an operand to show stay in cl_vRows but are hidden, so visibility
        // decides what counts. isVisible() is also false while the grid itself is not shown, so
        // this list is empty before showGrid().
        QStringList names;
        for (_cl_rowtabloWidgetitem *row : cl_oGrid->cl_vRows)
            if (row->cl_wName->isVisible())
                names << row->cl_wName->text();
        return names;
    }

    // Gives null when the operand is filtered out, scrolled out of the window, hidden or deleted.
    // The result is a row of the grid, not of the operand, so look it up again after scrolling or
    // sorting.
    _cl_rowtabloWidgetitem *rowOf(const QString &name) const
    {
        for (_cl_rowtabloWidgetitem *row : cl_oGrid->cl_vRows)
            if (row->cl_wName->isVisible() && row->cl_wName->text() == name)
                return row;
        return nullptr;
    }

    // Sort buttons and filter edits share object names such as "p1"; the widget type given to
    // findChild() tells them apart. An unknown key gives null.
    QToolButton *header(const char *key) const
    {
        return cl_oGrid->findChild<QToolButton *>(QLatin1String(key));
    }

    QLineEdit *filter(const char *key) const { return cl_oGrid->findChild<QLineEdit *>(QLatin1String(key)); }

    // Sends real key presses, so the field's length limit and its handlers act as they do for a
    // user, which setText() would bypass. Selecting the old text makes the typing replace it, and
    // Return confirms the entry.
    static void typeInto(QLineEdit *edit, const QString &text)
    {
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // A click on the box itself (the cell is wider than its box).
    static void clickBox(QCheckBox *box)
    {
        QStyleOptionButton option;
        option.initFrom(box);
        // mouseClick() without a position hits the middle of the widget, which can lie beside the
        // box in a wide cell. The style is asked for the indicator's rectangle instead, so the
        // click lands on it whatever the platform style.
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
    }

    // A wheel turn over the middle of the widget; true when it took it.
    static bool wheel(QWidget *target, int delta)
    {
        // The event is sent straight to the target, so the accepted flag tells whether the turn
        // was used. A delta of 120 is one notch of a usual wheel; negative turns move the list
        // down, positive ones up.
        const QPoint at = target->rect().center();
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
        return event.isAccepted();
    }

private slots:
    // Runs before each test and each data row. The grid gets the type names here, once, for its
    // type lists.
    void init()
    {
        cl_oManager = new _cl_operandManager(cl_vSlots);
        cl_oGrid = new _cl_lmdgrid(cl_oManager, cl_oGlobalEnv->cl_fDataTypeNames());
    }

    // Runs after a failed test too. The grid goes first because it was built on the manager.
    void cleanup()
    {
        delete cl_oGrid;
        delete cl_oManager;
    }

    // The operands get the numbers 0 to 4 in the order declared. Hidden (1) and the constant "12"
    // of type Sbt (2) are left out but keep their numbers, so the rows read 4, 3, 0: Lamp, Box,
    // Motor1.
    void listsOperandsNewestFirst()
    {
        declare(QStringLiteral("Motor1"), QStringLiteral("Word"));
        declare(QStringLiteral("Hidden"), QStringLiteral("Word"))->cl_vHidden = true;
        declare(QStringLiteral("12"), QStringLiteral("Sbt"));
        declare(QStringLiteral("Box"), QStringLiteral("CheckBox"));
        declare(QStringLiteral("Lamp"), QStringLiteral("Bit"));
        showGrid();
        // Taking the data sorts by number, descending.
        QCOMPARE(shownNames(), QStringList({"Lamp", "Box", "Motor1"}));
        QCOMPARE(rowOf(QStringLiteral("Lamp"))->cl_wNumber->text(), QStringLiteral("4"));
        // The type list offers every type but constants, "Byte" included.
        QCOMPARE(rowOf(QStringLiteral("Lamp"))->cl_wType->cl_fList()->count(), 6);
        QVERIFY(!rowOf(QStringLiteral("Lamp"))
                     ->cl_wType->cl_fList()
                     ->findItems(QStringLiteral("Byte"), Qt::MatchExactly)
                     .isEmpty());
    }

    // The key names the filter edit to type into, and shown is what must be left of Motor1, motor2
    // and Temp. "Mot" and "mot" each find one of two names that differ in case. "4000" is part of
    // an address, so a partial match is enough, and the retentive column is matched by the word
    // "true".
    void filterIsCaseSensitive_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("name Mot") << "p1"
                                  << "Mot" << QStringList{"Motor1"};
        QTest::newRow("name mot") << "p1"
                                  << "mot" << QStringList{"motor2"};
        QTest::newRow("type") << "p3"
                              << "Real" << QStringList{"Temp"};
        QTest::newRow("retentive") << "p6"
                                   << "true" << QStringList{"motor2"};
        QTest::newRow("address") << "p7"
                                 << "4000" << QStringList{"Motor1"};
        QTest::newRow("nothing") << "p2"
                                 << "zz" << QStringList();
    }

    void filterIsCaseSensitive()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        _cl_operandDataDeger *motor = declare(QStringLiteral("Motor1"), QStringLiteral("Word"));
        // Motor1 alone gets an address and motor2 alone is made retentive, so those two filter
        // columns each have a single match.
        motor->cl_vModbusAddress = cl_oManager->cl_fFirstFreeModbusAddress(motor);
        declare(QStringLiteral("motor2"), QStringLiteral("Word"))->cl_vRetentive = true;
        declare(QStringLiteral("Temp"), QStringLiteral("Real"));
        showGrid();
        QLineEdit *edit = filter(key.toLatin1().constData());
        QVERIFY(edit);
        edit->setFocus();
        // No Return follows: the rows must narrow as the text is typed.
        QTest::keyClicks(edit, text);
        QCOMPARE(shownNames(), shown);
        // clear() changes the text from code, not by a key, and the rows must come back for that
        // as well.
        edit->clear();
        QCOMPARE(shownNames().size(), 3);
    }

    // The numbers run Cc 0, Aa 1, Bb 2, Dd 3. A first click on a column sorts ascending and a
    // second one descending. The grid starts out descending by number, so the click on p0 at the
    // end gives ascending: Cc, Aa, Bb, Dd.
    void sortButtons()
    {
        declare(QStringLiteral("Cc"), QStringLiteral("Word"), QStringLiteral("5"));
        declare(QStringLiteral("Aa"), QStringLiteral("Word"), QStringLiteral("12"));
        declare(QStringLiteral("Bb"), QStringLiteral("Word"), QStringLiteral("5"));
        declare(QStringLiteral("Dd"), QStringLiteral("Word"), QStringLiteral("-1.5"));
        showGrid();
        QTest::mouseClick(header("p1"), Qt::LeftButton);
        QCOMPARE(shownNames(), QStringList({"Aa", "Bb", "Cc", "Dd"}));
        QTest::mouseClick(header("p1"), Qt::LeftButton);
        QCOMPARE(shownNames(), QStringList({"Dd", "Cc", "Bb", "Aa"}));
        // Power-on values sort as numbers; two of 5 both show, in list order.
        QTest::mouseClick(header("p5"), Qt::LeftButton);
        // Ascending by value: -1.5 (Dd), 5 (Cc), 5 (Bb), 12 (Aa). Compared as text, "12" would
        // come before "5" and put Aa second.
        QCOMPARE(shownNames(), QStringList({"Dd", "Cc", "Bb", "Aa"}));
        QTest::mouseClick(header("p5"), Qt::LeftButton);
        // Descending is the exact reverse, the equal pair included: Bb now stands before Cc.
        QCOMPARE(shownNames(), QStringList({"Aa", "Bb", "Cc", "Dd"}));
        QTest::mouseClick(header("p0"), Qt::LeftButton);
        QCOMPARE(shownNames(), QStringList({"Cc", "Aa", "Bb", "Dd"}));
    }

    // The window is the run of operands the row widgets show, and a notch moves its first operand
    // by five. The names carry their number, padded to three digits, so the first name shown tells
    // where the window starts.
    void wheelMovesTheWindowByFive()
    {
        for (int i = 0; i < 100; ++i)
            declare(QStringLiteral("Op%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Word"));
        showGrid();
        QTest::mouseClick(header("p0"), Qt::LeftButton); // ascending by number
        const int rows = cl_oGrid->cl_vRows.size();
        QVERIFY(cl_oGrid->cl_oScrollBar->isVisible());
        // The range is the operand count, not the count less one windowful, so the list can be
        // scrolled until the last operand stands alone at the top.
        QCOMPARE(cl_oGrid->cl_oScrollBar->maximum(), 100);
        QCOMPARE(shownNames().first(), QStringLiteral("Op000"));
        QCOMPARE(shownNames().size(), rows);

        wheel(cl_oGrid->cl_oRowFrame, -120);
        QCOMPARE(shownNames().first(), QStringLiteral("Op005"));
        // The window starts at 5 and holds rows operands, so the last one is 5 + rows - 1. With 10
        // rows that would be Op014.
        QCOMPARE(shownNames().last(), QStringLiteral("Op%1").arg(4 + rows, 3, 10, QLatin1Char('0')));
        QCOMPARE(cl_oGrid->cl_oScrollBar->value(), 5);
        // The type list leaves a turn over it to the row area it lies in.
        QVERIFY(!wheel(cl_oGrid->cl_vRows.first()->cl_wType, -120));
        QVERIFY(!wheel(cl_oGrid->cl_vRows.first()->cl_wType->cl_fFace(), -120));
        // Qt hands an ignored wheel event on to the parent widget. As the type list is a child of
        // the row frame, a user's turn over it therefore scrolls the rows.
        QCOMPARE(cl_oGrid->cl_vRows.first()->cl_wType->parentWidget(), cl_oGrid->cl_oRowFrame);
        QCOMPARE(shownNames().first(), QStringLiteral("Op005"));
        wheel(cl_oGrid->cl_oRowFrame, -120);
        QCOMPARE(shownNames().first(), QStringLiteral("Op010"));
        // Three notches up from 10 would reach -5; the window stops at 0.
        wheel(cl_oGrid->cl_oRowFrame, 120);
        wheel(cl_oGrid->cl_oRowFrame, 120);
        wheel(cl_oGrid->cl_oRowFrame, 120);
        QCOMPARE(shownNames().first(), QStringLiteral("Op000"));
        // Thirty notches make 150, more than there are operands. The window stops at the last one,
        // so a single row is left and the others are hidden.
        for (int i = 0; i < 30; ++i)
            wheel(cl_oGrid->cl_oRowFrame, -120);
        QCOMPARE(shownNames(), QStringList{QStringLiteral("Op099")});
        // The scroll bar moves the window too.
        cl_oGrid->cl_oScrollBar->setValue(40);
        QCOMPARE(shownNames().first(), QStringLiteral("Op040"));
    }

    // A name typed over Motor1's and confirmed: taken, or refused with the
    // reason at the field, where what was typed stays to be mended while
    // the operand keeps its name.
    void namesAreTakenOrRefusedAtTheField_data()
    {
        // The columns are what is typed, what the field shows afterwards, what the operand is then
        // called and the reason marked at the field. A name of "Motor1" means refused, and an
        // empty reason means taken.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("free name") << "Conveyor"
                                   << "Conveyor"
                                   << "Conveyor"
                                   << "";
        QTest::newRow("taken name") << "Lamp"
                                    << "Lamp"
                                    << "Motor1"
                                    << "Aynı isimde tanımlı başka bir operand var!";
        QTest::newRow("leading digit") << "1abc"
                                       << "1abc"
                                       << "Motor1"
                                       << "Değişken adı karakter hatası!";
        QTest::newRow("keyword") << "return"
                                 << "return"
                                 << "Motor1"
                                 << "Değişken adı karakter hatası!";
        QTest::newRow("one character") << "m"
                                       << "m"
                                       << "Motor1"
                                       << "Değişken boyu bir karakter olamaz!";
        QTest::newRow("double quote") << "Mo\"tor"
                                      << "Mo\"tor"
                                      << "Motor1"
                                      << "Metinlerde çift tırnak (\") kullanılamaz!";
        // The field stops at 30 characters, so Return confirms the first 30 and the rename goes
        // through. The reason is empty because the name itself is not refused.
        QTest::newRow("31 characters typed") << QString(31, QLatin1Char('n')) << QString(30, QLatin1Char('n'))
                                             << QString(30, QLatin1Char('n')) << "";
    }

    void namesAreTakenOrRefusedAtTheField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        _cl_operandDataDeger *motor = declare(QStringLiteral("Motor1"), QStringLiteral("Word"));
        declare(QStringLiteral("Lamp"), QStringLiteral("Bit"));
        showGrid();
        // Set up after the grid is loaded, so it counts just the renames caused by the typing.
        QSignalSpy renames(cl_oManager, &_cl_operandManager::cl_sOperandAdDegisecek);
        _cl_rowtabloWidgetitem *row = rowOf(QStringLiteral("Motor1"));
        typeInto(row->cl_wName, typed);
        QCOMPARE(row->cl_wName->text(), shown);
        QCOMPARE(motor->cl_vName, name);
        // A rename is announced once when it is taken and not at all when it is refused.
        QCOMPARE(renames.size(), name == QLatin1String("Motor1") ? 0 : 1);
        // The mark at the field is there as soon as Return is handled, while the note that spells
        // it out may need the event loop, hence the retrying check after it.
        QCOMPARE(_cl_refusedMark::cl_fReason(row->cl_wName), reason);
        if (!reason.isEmpty())
            QTRY_COMPARE(_cl_refusalNote::cl_fShown(row->cl_wName), reason);
        // The row that was typed in is the focused one, drawn in yellow.
        QCOMPARE(cl_oGrid->cl_oFocusedRow, row);
        // Typing moved the focus to Motor1's row; Lamp's row must keep its plain white, so the
        // yellow marks one row and not both.
        QCOMPARE(row->cl_wName->palette().color(QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(rowOf(QStringLiteral("Lamp"))->cl_wName->palette().color(QPalette::Base), QColor(Qt::white));
    }

    // A description typed and confirmed is taken as typed, quotes,
    // backslashes and a pasted line break included.
    void descriptionsAreTakenAsTyped_data() { test::addTypedTextRows(); }
    // The keys are sent through test::typeText() and not typeInto(), since the rows include pasted
    // text, which key clicks alone do not give. Field and operand must both equal the text typed,
    // so a change made on the way in or on display would show.
    void descriptionsAreTakenAsTyped()
    {
        QFETCH(QString, typed);
        _cl_operandDataDeger *motor = declare(QStringLiteral("Motor1"), QStringLiteral("Word"));
        showGrid();
        QLineEdit *description = rowOf(QStringLiteral("Motor1"))->cl_wDescription;
        QTest::mouseClick(description, Qt::LeftButton);
        test::typeText(description, typed);
        QTest::keyClick(description, Qt::Key_Return);
        QCOMPARE(motor->cl_vDescription, typed);
        QCOMPARE(description->text(), typed);
        QVERIFY(!_cl_refusedMark::cl_fIsMarked(description));
    }

    // A name is at most 30 characters: the 31st typed is refused in a note
    // under the field, where the user looks, not dropped without a word; the
    // name typed stays in the field, which keeps the keys.
    void aLetterPastTheNamesLengthIsSaid()
    {
        declare(QStringLiteral("Motor1"), QStringLiteral("Word"));
        showGrid();
        QLineEdit *name = rowOf(QStringLiteral("Motor1"))->cl_wName;
        QTest::mouseClick(name, Qt::LeftButton);
        // The click alone selects the whole name, so the 30 letters typed next replace "Motor1"
        // and are not added to it.
        QCOMPARE(name->selectedText(), QStringLiteral("Motor1"));
        QTest::keyClicks(name, QString(30, QLatin1Char('n')));
        // Gives a note that was queued the chance to appear; without this the check that none is
        // shown at exactly 30 characters could pass too early.
        QCoreApplication::processEvents();
        QCOMPARE(_cl_refusalNote::cl_fShown(name), QString());
        QTest::keyClick(name, Qt::Key_N);
        QCOMPARE(name->text(), QString(30, QLatin1Char('n')));
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(name),
                     QStringLiteral("Bu alana en fazla 30 karakter girilebilir."));
        QVERIFY(name->hasFocus());
        // Takes the note down before cleanup() deletes the field it belongs to.
        _cl_refusalNote::cl_fHide(name);
    }

    // A power-on value typed into a row and confirmed: what the field then
    // shows, what the operand keeps, and the reason said at a refused one,
    // whose text stays to be mended while the operand keeps its value.
    void powerOnValues_data()
    {
        // The operand starts at "7", so a stored "7" means the typed value was refused. Then shown
        // equals typed, because the text stays in the field, and reason says why.
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("retentive");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("reason");
        const QString outOfRange = QStringLiteral("Girilen enerjilenme değeri veri tipi sınırları dışında!");
        // The first placeholder takes the number as typed and the second the form to write
        // instead, as in "0010" and "10".
        const QString leadingZeros = QStringLiteral("sayıyı baştaki sıfırlar olmadan yazınız: %1 değil %2");
        QTest::newRow("0 on a Real") << "Real" << false << "0"
                                     << "0"
                                     << "0"
                                     << "";
        QTest::newRow("2.5 on a Real") << "Real" << false << "2.5"
                                       << "2.5"
                                       << "2.5"
                                       << "";
        // This row and the next lie on both sides of the Byte limit: 300 is refused and 255, the
        // largest value, is taken.
        QTest::newRow("300 on a Byte") << "Byte" << false << "300"
                                       << "300"
                                       << "7" << outOfRange;
        QTest::newRow("255 on a Byte") << "Byte" << false << "255"
                                       << "255"
                                       << "255"
                                       << "";
        QTest::newRow("2 on a Bit") << "Bit" << false << "2"
                                    << "2"
                                    << "7" << outOfRange;
        // Word has no negative values, while the Integer row below takes -5.
        QTest::newRow("-1 on a Word") << "Word" << false << "-1"
                                      << "-1"
                                      << "7" << outOfRange;
        QTest::newRow("-5 on an Integer") << "Integer" << false << "-5"
                                          << "-5"
                                          << "-5"
                                          << "";
        // Typed, a number reads as it does at every door: C would read "0010"
        // as the octal 8, the user reads 10; neither is taken for the other.
        QTest::newRow("leading zeros on a Word") << "Word" << false << "0010"
                                                 << "0010"
                                                 << "7" << leadingZeros.arg("0010", "10");
        QTest::newRow("-08 on an Integer") << "Integer" << false << "-08"
                                           << "-08"
                                           << "7" << leadingZeros.arg("-08", "-8");
        // Hexadecimal is accepted but turned into decimal on the way: 0x10 is 1 × 16 + 0, so field
        // and operand both hold "16".
        QTest::newRow("hexadecimal on a Word") << "Word" << false << "0x10"
                                               << "16"
                                               << "16"
                                               << "";
        // The 0x prefix is enough to have the text judged as hexadecimal, so the reason names the
        // wrong digits and not a text that is no number.
        QTest::newRow("hexadecimal written wrong") << "Word" << false << "0x1G"
                                                   << "0x1G"
                                                   << "7"
                                                   << "0x1G onaltılık bir sayı değil: 0x ardından 1-8 rakam "
                                                      "(0-9, A-F) yazınız";
        // Refused for its form: 1e3 is the whole number 1000, but an exponent is not taken on an
        // Integer.
        QTest::newRow("exponent on an Integer") << "Integer" << false << "1e3"
                                                << "1e3"
                                                << "7"
                                                << "Integer tipine yalnız tam sayı yazılabilir!";
        QTest::newRow("exponent without digits on a Real") << "Real" << false << "1e"
                                                           << "1e"
                                                           << "7"
                                                           << "sayının üssü eksik: 1e değil 1e3 gibi yazınız";
        QTest::newRow("text") << "Integer" << false << "abc"
                              << "abc"
                              << "7"
                              << "Girilen değer numerik değil!";
        // A retentive operand starts with what it kept: the value would not
        // be used, and the field says so.
        QTest::newRow("retentive") << "Word" << true << "3"
                                   << "3"
                                   << "7"
                                   << "Kalıcı operand enerjilenmede sakladığı değerle başlar; enerjilenme "
                                      "değeri kullanılmaz. Değer için önce Kalıcı işaretini kaldırınız.";
    }

    // Checks a value typed into the row and, where it was refused, goes on to mend it, so a
    // refusal is shown not to block the field.
    void powerOnValues()
    {
        QFETCH(QString, type);
        QFETCH(bool, retentive);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        QFETCH(QString, reason);
        _cl_operandDataDeger *operand = declare(QStringLiteral("Value1"), type, QStringLiteral("7"));
        // Set before showGrid(), so the row is loaded with the retentive box already ticked.
        operand->cl_vRetentive = retentive;
        showGrid();
        _cl_rowtabloWidgetitem *row = rowOf(QStringLiteral("Value1"));
        typeInto(row->cl_wPowerOn, typed);
        QCOMPARE(row->cl_wPowerOn->text(), shown);
        QCOMPARE(operand->cl_vPowerOnValue, stored);
        QCOMPARE(_cl_refusedMark::cl_fReason(row->cl_wPowerOn), reason);
        if (!reason.isEmpty()) {
            QTRY_COMPARE(_cl_refusalNote::cl_fShown(row->cl_wPowerOn), reason);
            // Mended, the value is taken and the mark goes.
            if (retentive)
                clickBox(row->cl_wRetentive);
            // 1 is valid for each type that has a refused row, Bit included, so one value mends
            // them. A retentive operand refuses values altogether, which is why its box is cleared
            // first.
            typeInto(row->cl_wPowerOn, QStringLiteral("1"));
            QCOMPARE(operand->cl_vPowerOnValue, QStringLiteral("1"));
            QVERIFY(!_cl_refusedMark::cl_fIsMarked(row->cl_wPowerOn));
        }
    }

    // The 40 fillers make the list longer than the window, so that Motor1, number 0 and on top
    // once sorted, can be scrolled out and back.
    void checkBoxes()
    {
        _cl_operandDataDeger *motor = declare(QStringLiteral("Motor1"), QStringLiteral("Word"));
        for (int i = 0; i < 40; ++i)
            declare(QStringLiteral("Filler%1").arg(i), QStringLiteral("Bit"));
        showGrid();
        QTest::mouseClick(header("p0"), Qt::LeftButton); // Motor1 on top
        _cl_rowtabloWidgetitem *row = rowOf(QStringLiteral("Motor1"));
        QVERIFY(row);

        clickBox(row->cl_wArray);
        // Ticking the box makes an array of one element, unlocks the size field and moves the
        // focus there, ready for typing.
        QCOMPARE(motor->cl_vArraySize, quint16(1));
        QCOMPARE(row->cl_wArraySize->text(), QStringLiteral("1"));
        QVERIFY(!row->cl_wArraySize->isReadOnly());
        QVERIFY(row->cl_wArraySize->hasFocus());
        // Typed without selecting first: the result is 8 and not 18, so the "1" was replaced.
        QTest::keyClicks(row->cl_wArraySize, QStringLiteral("8"));
        QTest::keyClick(row->cl_wArraySize, Qt::Key_Return);
        QCOMPARE(motor->cl_vArraySize, quint16(8));
        clickBox(row->cl_wArray);
        // A size of 0 means the operand is no array.
        QCOMPARE(motor->cl_vArraySize, quint16(0));
        QCOMPARE(row->cl_wArraySize->text(), QStringLiteral("0"));
        // Scrolled away and back, the box stays clear.
        wheel(cl_oGrid->cl_oRowFrame, -120);
        // One notch moves the window by five, which takes Motor1 out, so rowOf() finds nothing.
        QVERIFY(!rowOf(QStringLiteral("Motor1")));
        wheel(cl_oGrid->cl_oRowFrame, 120);
        QVERIFY(!rowOf(QStringLiteral("Motor1"))->cl_wArray->isChecked());

        // Looked up again, since the rows were scrolled after the last lookup.
        row = rowOf(QStringLiteral("Motor1"));
        clickBox(row->cl_wModbus);
        // Ticking the box assigns the first free address, here 40001 as no other operand has one.
        QCOMPARE(motor->cl_vModbusAddress, 40001);
        QCOMPARE(row->cl_wAddress->text(), QStringLiteral("40001"));
        typeInto(row->cl_wAddress, QStringLiteral("40020"));
        QCOMPARE(motor->cl_vModbusAddress, 40020);
        // An address outside the pool is refused at the field, where it stays.
        typeInto(row->cl_wAddress, QStringLiteral("39999"));
        QCOMPARE(row->cl_wAddress->text(), QStringLiteral("39999"));
        QCOMPARE(motor->cl_vModbusAddress, 40020);
        QCOMPARE(_cl_refusedMark::cl_fReason(row->cl_wAddress),
                 QStringLiteral("Adres aralık dışında veya aynısı kullanılmış!"));
        // Clearing the box drops the address and also empties the field of the refused 39999. An
        // address of -1 means none, and 40020 no longer leads to an operand.
        clickBox(row->cl_wModbus);
        QCOMPARE(motor->cl_vModbusAddress, -1);
        QVERIFY(row->cl_wAddress->text().isEmpty());
        QVERIFY(row->cl_wAddress->isReadOnly());
        QVERIFY(!cl_oManager->cl_fOperandAtModbusAddress(motor, 40020));

        clickBox(row->cl_wRetentive);
        QVERIFY(motor->cl_vRetentive);
    }

    // Opening and closing the list must leave the operand alone, while a pick changes the type,
    // resets the power-on value and gives up the Modbus address.
    void typeList()
    {
        _cl_operandDataDeger *motor =
            declare(QStringLiteral("Motor1"), QStringLiteral("Word"), QStringLiteral("9"));
        motor->cl_vModbusAddress = cl_oManager->cl_fFirstFreeModbusAddress(motor);
        showGrid();
        QSignalSpy changed(cl_oGrid, &_cl_lmdgrid::cl_fOperandTipDegisti);
        QSignalSpy retyped(cl_oManager, &_cl_operandManager::cl_sOperandDataTipiDegisecek);
        _cl_rowtabloWidgetitem *row = rowOf(QStringLiteral("Motor1"));
        _cl_lmdCombo *combo = row->cl_wType;
        QTest::mouseClick(combo->cl_fFace(), Qt::LeftButton);
        QListWidget *list = combo->cl_fList();
        QVERIFY(list->isVisible());
        // The list is a child of the row frame, not a popup window of its own.
        QCOMPARE(list->parentWidget(), cl_oGrid->cl_oRowFrame);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Word"));
        // A second click closes the list without a pick.
        QTest::mouseClick(combo->cl_fFace(), Qt::LeftButton);
        QVERIFY(!list->isVisible());
        QCOMPARE(changed.size(), 0);

        QTest::mouseClick(combo->cl_fFace(), Qt::LeftButton);
        const QListWidgetItem *real = list->findItems(QStringLiteral("Real"), Qt::MatchExactly).first();
        // visualItemRect() is in viewport coordinates, and the viewport is the widget that
        // receives an item view's mouse events, so the click goes there.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(real).center());
        QVERIFY(!list->isVisible());
        QCOMPARE(combo->cl_fText(), QStringLiteral("Real"));
        QCOMPARE(motor->cl_vDataType, QStringLiteral("Real"));
        QCOMPARE(retyped.size(), 1);
        QCOMPARE(changed.size(), 1);
        // The 9 would fit a Real as well; it returns to 0 because the type changed, not because it
        // was out of range.
        QCOMPARE(row->cl_wPowerOn->text(), QStringLiteral("0"));
        QCOMPARE(motor->cl_vModbusAddress, -1);
        QVERIFY(!row->cl_wModbus->isChecked());
    }

    // A fixed operand cannot be edited in the grid: its name is read-only and grey and its type
    // and retentive widgets are disabled. Selecting its row and pressing delete must leave it in
    // the manager.
    void systemRowsAreLocked()
    {
        _cl_operandDataDeger *input = declare(QStringLiteral("In0"), QStringLiteral("Bit"));
        input->cl_vFixed = true;
        showGrid();
        _cl_rowtabloWidgetitem *row = rowOf(QStringLiteral("In0"));
        QVERIFY(row->cl_wName->isReadOnly());
        QVERIFY(!row->cl_wType->isEnabled());
        QVERIFY(!row->cl_wRetentive->isEnabled());
        QCOMPARE(row->cl_wName->palette().color(QPalette::Base), QColor(Qt::gray));
        QTest::mouseClick(row->cl_wName, Qt::LeftButton);
        QTest::mouseClick(cl_oGrid->cl_oDeleteButton, Qt::LeftButton);
        QVERIFY(cl_oManager->cl_fFindOperand(QStringLiteral("In0")));
    }

    // Add, watch and delete in turn. The buttons act on the focused row, which a click into one of
    // its fields sets and a click on the toolbar leaves as it is.
    void toolbar()
    {
        for (const char *name : {"Aa", "Bb", "Cc"})
            declare(QLatin1String(name), QStringLiteral("Word"));
        showGrid();
        QSignalSpy deleted(cl_oGrid, &_cl_lmdgrid::cl_fOperandSilinecek);
        QSignalSpy watched(cl_oGrid, &_cl_lmdgrid::cl_fOperandWatchEkle);
        QCOMPARE(shownNames(), QStringList({"Cc", "Bb", "Aa"}));

        QTest::mouseClick(cl_oGrid->cl_oAddButton, Qt::LeftButton);
        // The new operand gets number 3, which is also in its name, and shows on top at once as
        // the order is descending by number.
        QCOMPARE(shownNames(), QStringList({"Tag3", "Cc", "Bb", "Aa"}));
        QCOMPARE(rowOf(QStringLiteral("Tag3"))->cl_wNumber->text(), QStringLiteral("3"));
        QCOMPARE(cl_oManager->cl_fFindOperand(QStringLiteral("Tag3"))->cl_vDataType,
                 QStringLiteral("Integer"));

        QTest::mouseClick(rowOf(QStringLiteral("Bb"))->cl_wDescription, Qt::LeftButton);
        QTest::mouseClick(cl_oGrid->cl_oWatchButton, Qt::LeftButton);
        QCOMPARE(watched.size(), 1);
        QCOMPARE(watched.first().first().value<_cl_operandDataDeger *>()->cl_vName, QStringLiteral("Bb"));

        // The focused row stays where it was.
        QTest::mouseClick(cl_oGrid->cl_oDeleteButton, Qt::LeftButton);
        // The signal carries the name as a string, which can still be read after the operand is
        // gone.
        QCOMPARE(deleted.first().first().toString(), QStringLiteral("Bb"));
        QVERIFY(!cl_oManager->cl_fFindOperand(QStringLiteral("Bb")));
        QCOMPARE(shownNames(), QStringList({"Tag3", "Cc", "Aa"}));
        // Bb stood at index 2 of Tag3, Cc, Bb, Aa. Aa moves up into that place, so the focus stays
        // at index 2 but is now on another operand.
        QCOMPARE(cl_oGrid->cl_oFocusedRow, cl_oGrid->cl_vRows.at(2));
        // Past the end: the last row is focused, its name edit takes the focus.
        QTest::mouseClick(rowOf(QStringLiteral("Aa"))->cl_wName, Qt::LeftButton);
        QTest::mouseClick(cl_oGrid->cl_oDeleteButton, Qt::LeftButton);
        QCOMPARE(shownNames(), QStringList({"Tag3", "Cc"}));
        // Aa was at index 2 and two rows are left, so the focus falls back to index 1, which is
        // Cc.
        QCOMPARE(cl_oGrid->cl_oFocusedRow, cl_oGrid->cl_vRows.at(1));
        QTRY_VERIFY(cl_oGrid->cl_vRows.at(1)->cl_wName->hasFocus());
        // No click in between: the focus moves to a remaining row after each delete, so two
        // presses remove Cc and then Tag3.
        QTest::mouseClick(cl_oGrid->cl_oDeleteButton, Qt::LeftButton);
        QTest::mouseClick(cl_oGrid->cl_oDeleteButton, Qt::LeftButton);
        QVERIFY(shownNames().isEmpty());
        QCOMPARE(cl_oGrid->cl_oFocusedRow, nullptr);
        // One signal for each operand deleted: Bb, Aa, Cc and Tag3.
        QCOMPARE(deleted.size(), 4);
    }

    // An operand deleted on another page leaves the grid at once.
    void deletedElsewhere()
    {
        declare(QStringLiteral("Aa"), QStringLiteral("Word"));
        declare(QStringLiteral("Bb"), QStringLiteral("Word"));
        showGrid();
        // Goes through the manager and not the grid, with no second cl_fVerileriAl(), so the grid
        // must follow the manager by itself.
        cl_oManager->cl_fDeleteOperand(QStringLiteral("Aa"));
        QCOMPARE(shownNames(), QStringList{QStringLiteral("Bb")});
        // The entry itself must be gone, not merely hidden from the rows.
        QCOMPARE(cl_oGrid->cl_vEntries.size(), 1);
    }
};

// The test class has Q_OBJECT and is defined in a .cpp file, so moc's output is included at the
// end, after the class.
LUMERA_TEST_MAIN(TestDeclarationGrid)
#include "tst_declarationgrid.moc"
