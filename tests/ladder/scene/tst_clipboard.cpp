// Copy, cut and paste: the exact clipboard text, pasting into another page
// and another project (fresh numbers, rebuilt wires, operands found or made by
// name), page objects and their secrets, and clipboard text from elsewhere
// that must not change anything unless every record is sound.
#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "ladder/scene/clipboardtext.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/object.h"
#include "ladder/scene/undocommands.h"
#include "tests/ladder/scene/scenefixture.h"
#include "tests/support/testenvironment.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUndoStack>

using namespace lumera;
using namespace lumera::test;

namespace {

// One operand entry of an object record in the clipboard text, one field a
// line: slot, name, type, text, power-on value, array size, hidden,
// description, array, stored number, fixed, Modbus address, system name,
// retentive, copied text, owner. A paste reads the operand from it as text
// from another project or program would bring it.
QString operandFields(int slot, const QString &name, const QString &type,
                      const QString &systemName = QString(), bool hidden = false, bool fixed = false,
                      const QString &powerOn = QStringLiteral("0"))
{
    // The multi-argument arg() fills name, type and power-on value in one pass, so a "%" sequence
    // in one of them is not filled by the other two. The fixed values stand for an empty text,
    // array size 0, the note, array 0, stored number 10, Modbus address -1, not retentive, and
    // empty copied text and owner. Each of the 16 fields ends in a newline, even an empty one,
    // because the reader goes by position.
    return QStringLiteral("%1\n%2\n%3\n\n%4\n0\n%5\nCopied note\n0\n10\n%6\n-1\n%7\n0\n\n\n")
        .arg(slot)
        .arg(name, type, powerOn)
        .arg(hidden ? 1 : 0)
        .arg(fixed ? 1 : 0)
        .arg(systemName);
}

// Builds an object record the way a copy writes it: kind 1, command, x, y, item number, operand
// count, the operand entries and the bag flag. The count comes from the list, so a record with a
// wrong count has to be written out by hand.
QString objectRecord(int commandIndex, double x, double y, int itemNo, const QStringList &operands)
{
    // Six fixed decimals match what a copy writes: 121.2 becomes "121.200000", and 1e9 is spelled
    // out in digits, without an exponent.
    QString record = QStringLiteral("1\n%1\n%2\n%3\n%4\n%5\n")
                         .arg(commandIndex)
                         .arg(x, 0, 'f', 6)
                         .arg(y, 0, 'f', 6)
                         .arg(itemNo)
                         .arg(operands.size());
    // The entries already end in a newline, so they are joined without a separator.
    for (const QString &operand : operands)
        record += operand;
    // The closing 0 says that no property bag follows; a page object's record has 1 here and the
    // bag after it.
    return record + QStringLiteral("0\n");
}

// Wraps records in a sound header whose base is (121.2, 160). A paste moves each record by the
// cursor minus this base, so with the cursor at (121.2, 160) objects land exactly where their
// record says, and a record at x 221.2 lands 100 to the right of the cursor.
QString clipboardOf(const QStringList &records)
{
    // The same key as init() gives the host. A paste does not hinge on it: the crafted texts with
    // the key "K" get as far as having their records read.
    return _cl_clipboardText::cl_fCompose(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF"), 121.2, 160,
                                          records);
}

} // namespace

// Each test, and each data row, runs on a fresh project with one page. The usual shape is to take
// the page bytes and the count of used operands, copy or set a clipboard text, paste, and compare
// both again, together with the undo stack and the warnings the fake host collected. The clipboard
// is not reset between tests, so each test that pastes first fills it itself.
class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() and cleanup() around each test function and each row of its data, so
    // item numbers, operands and warnings start anew for each row.
    void init();
    void cleanup();

    void copyingTwoJoinedObjectsWritesThreeRecords();
    void nothingSelectedCopiesTheHeaderOnly();
    void pastingIntoAnotherPage();
    void cutTakesObjectsAndWiresInOneStep();
    void theKeysCopyAndPaste();
    void operandResolution_data();
    void operandResolution();
    void undoTakesThePasteBackWhole_data();
    void undoTakesThePasteBackWhole();
    void craftedTextChangesNothing_data();
    void craftedTextChangesNothing();
    void aSoundRecordBesideABadOneIsPasted();
    void aPasteOntoAnOccupiedPlaceIsTakenBack();
    void refusals();
    void numbersWithLeadingZerosArePastedAsDecimal();
    void aNumberThePopUpRefusesIsNotPastedEither();
    void pageObjectsKeepTheirPropertiesButNoPassword();
    void pageObjectBagsOffThePageAreDropped_data();
    void pageObjectBagsOffThePageAreDropped();

private:
    // Creates an object directly on the page and puts the named operand into slot 0; with no name
    // the slot stays empty. The operand belongs to the fixture's project, so this helper does not
    // suit pages of another project.
    _cl_object *place(_cl_layer &layer, int commandIndex, const QPointF &pos,
                      const QString &operand = QString());
    // The page in its saved form, so that one comparison covers objects, wires and positions at
    // once.
    QByteArray pageBytes(_cl_layer &layer) { return test::pageBytes(layer, *cl_vProject->cl_vHost); }
    static void setClipboard(const QString &text) { QGuiApplication::clipboard()->setText(text); }
    static QString clipboard() { return QGuiApplication::clipboard()->text(); }

    // The page is declared after the project, so it is also destroyed before it if cleanup() has
    // not run.
    std::unique_ptr<SceneProject> cl_vProject;
    std::unique_ptr<_cl_layer> cl_vLayer;
};

void TestClipboard::init()
{
    cl_vProject = std::make_unique<SceneProject>();
    cl_vLayer = cl_vProject->newLayer();
    // A fixed key makes the header of a copied text predictable, so the tests can compare the
    // whole clipboard text.
    cl_vProject->cl_vHost->cl_vInstanceKey = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF");
}

void TestClipboard::cleanup()
{
    // The page goes first, while the project and host it was made from still exist.
    cl_vLayer.reset();
    cl_vProject.reset();
}

_cl_object *TestClipboard::place(_cl_layer &layer, int commandIndex, const QPointF &pos,
                                 const QString &operand)
{
    _cl_object *object = layer.cl_fCreateObject(commandIndex, pos);
    // The project's operand() gives the same record for a name it already has, so two objects
    // placed with one name share an operand.
    if (!operand.isEmpty())
        object->cl_fSetOperand(0, cl_vProject->operand(operand));
    return object;
}

void TestClipboard::copyingTwoJoinedObjectsWritesThreeRecords()
{
    // Starting the counter at 7 gives the objects the numbers 7 and 8, which cannot be mixed up
    // with the command indexes 0 and 1 or with the flags in the expected text.
    cl_vProject->cl_vHost->cl_vItemCounter = 7;
    _cl_object *a = place(*cl_vLayer, 0, QPointF(121.2, 160), QStringLiteral("Start"));
    _cl_object *b = place(*cl_vLayer, 1, QPointF(211.2, 270), QStringLiteral("Motor"));
    cl_vLayer->cl_fConnectCommands(a->cl_vItemNo, b->cl_vItemNo);
    const int wire = a->cl_vOutputConnector;
    // -1 means no wire. Without this check a failed join would only show up later as a puzzling
    // difference in the text.
    QVERIFY(wire != -1);
    a->setSelected(true);
    b->setSelected(true);
    cl_vLayer->cl_fCopy();

    // The base in the header is the top-left of the selection, here the place of object 7, written
    // without trailing zeros, while the records use six decimals. The wire was not selected
    // itself: it comes along because both of its ends are, and its record follows that of its
    // source object. In it each list of numbers is led by its count, so "1, 8, 1, 7" is one
    // target, 8, and one source, 7.
    const QString expected = QStringLiteral("Lumera|ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF|121.2|160|") +
                             // object 7: command 0 at (121.2, 160), one operand in slot 0
                             QStringLiteral("1\n0\n121.200000\n160.000000\n7\n1\n"
                                            "0\nStart\nBit\n\n0\n0\n0\n\n0\n10\n0\n-1\n\n0\n\n\n0\n|") +
                             // its output wire: no rail, target 8, source 7
                             QStringLiteral("2\n0\n1\n8\n1\n7\n|") +
                             QStringLiteral("1\n1\n211.200000\n270.000000\n8\n1\n"
                                            "0\nMotor\nBit\n\n0\n0\n0\n\n0\n10\n0\n-1\n\n0\n\n\n0\n|");
    QCOMPARE(clipboard(), expected);
}

void TestClipboard::nothingSelectedCopiesTheHeaderOnly()
{
    // Placed but left unselected, so a copy that took the whole page would show up here.
    place(*cl_vLayer, 0, QPointF(121.2, 160));
    cl_vLayer->cl_fCopy();
    QCOMPARE(clipboard(), QStringLiteral("Lumera|ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF|999999|999999|"));
    const QByteArray before = pageBytes(*cl_vLayer);
    // Pasting a bare header is accepted: it changes nothing on the page but still leaves one undo
    // step. That the count is 1 also shows that neither placing the object nor copying pushed a
    // step.
    cl_vLayer->cl_fPaste();
    QCOMPARE(pageBytes(*cl_vLayer), before);
    QCOMPARE(cl_vLayer->cl_vUndoStack->count(), 1);
    QCOMPARE(cl_vLayer->cl_vUndoStack->text(0), QStringLiteral("Komutlar yapıştırıldı"));
}

void TestClipboard::pastingIntoAnotherPage()
{
    _cl_object *a = place(*cl_vLayer, 0, QPointF(121.2, 160), QStringLiteral("Start"));
    _cl_object *b = place(*cl_vLayer, 1, QPointF(211.2, 160), QStringLiteral("Motor"));
    cl_vLayer->cl_fConnectCommands(a->cl_vItemNo, b->cl_vItemNo);
    a->setSelected(true);
    b->setSelected(true);
    cl_vLayer->cl_fCopy();
    // Taken after both objects have their operands, so any growth later comes from the paste
    // alone.
    const int operands = cl_vProject->cl_vOperands->cl_vUsedCount;

    auto other = cl_vProject->newLayer();
    const QByteArray empty = pageBytes(*other);
    // The cursor is 180 right of and 220 below the base (121.2, 160). Every pasted object moves by
    // that much, which takes the second one from x 211.2 to 391.2.
    other->cl_vCursor->setPos(301.2, 380);
    other->cl_fPaste();
    QCOMPARE(other->cl_fObjectCount(), 2);
    // The originals hold the numbers 0 and 1, and both pages draw from the project's counter, so
    // the copies get 2 and 3 although this page was empty.
    _cl_object *pastedA = other->cl_fObject(2);
    _cl_object *pastedB = other->cl_fObject(3);
    QVERIFY(pastedA && pastedB);
    QCOMPARE(pastedA->pos(), QPointF(301.2, 380)); // the top-left object lands on the cursor
    QCOMPARE(pastedB->pos(), QPointF(391.2, 380));
    QCOMPARE(pastedA->cl_fOperand(0), a->cl_fOperand(0)); // same project: the same operands
    QCOMPARE(cl_vProject->cl_vOperands->cl_vUsedCount, operands);
    QCOMPARE(other->cl_fConnectorCount(), 1);
    QVERIFY(pastedA->cl_vOutputConnector != -1);
    // Both ends must name the same new wire; the wire number from the first page means nothing
    // here.
    QCOMPARE(pastedB->cl_vInputConnector, pastedA->cl_vOutputConnector);
    QVERIFY(other->cl_fCheckPlacement());
    // Two objects and a wire make up one step, so a single undo has to empty the page again.
    QCOMPARE(other->cl_vUndoStack->count(), 1);
    QCOMPARE(other->cl_vUndoStack->text(0), QStringLiteral("Komutlar yapıştırıldı"));

    other->cl_vUndoStack->undo();
    QCOMPARE(pageBytes(*other), empty);
}

void TestClipboard::cutTakesObjectsAndWiresInOneStep()
{
    _cl_object *rail = place(*cl_vLayer, 0, QPointF(31.2, 160), QStringLiteral("Start"));
    _cl_object *a = place(*cl_vLayer, 0, QPointF(121.2, 160), QStringLiteral("A"));
    _cl_object *b = place(*cl_vLayer, 1, QPointF(211.2, 160), QStringLiteral("Motor"));
    // The rung has three wires: rail to first contact, first to second contact, second contact to
    // coil. Cutting the last two objects must take the two wires that touch them and leave the
    // rail wire.
    cl_vLayer->cl_fConnectToRail(rail->cl_vItemNo, false);
    cl_vLayer->cl_fConnectCommands(rail->cl_vItemNo, a->cl_vItemNo);
    cl_vLayer->cl_fConnectCommands(a->cl_vItemNo, b->cl_vItemNo);
    // Drops whatever steps the set-up left, so that the count of 1 further down is the cut alone.
    cl_vLayer->cl_vUndoStack->clear();
    const QByteArray before = pageBytes(*cl_vLayer);
    a->setSelected(true);
    b->setSelected(true);
    cl_vLayer->cl_fCut();
    // Draws the page while the cut objects are gone, so that painting runs in this state too.
    paintPage(*cl_vLayer);
    QCOMPARE(cl_vLayer->cl_fObjectCount(), 1);
    // The contact that stays must forget its wire, otherwise it would point at a number the page
    // no longer has.
    QCOMPARE(rail->cl_vOutputConnector, -1);
    QCOMPARE(cl_vLayer->cl_fConnectorCount(), 1); // the rail wire
    QCOMPARE(cl_vLayer->cl_vUndoStack->count(), 1);
    QCOMPARE(cl_vLayer->cl_vUndoStack->text(0), QStringLiteral("Komutlar Cut"));
    QVERIFY(clipboard().startsWith(QStringLiteral("Lumera|")));
    // The cut objects were the selection, so the host has to be told to refresh the property grid.
    QVERIFY(cl_vProject->cl_vHost->cl_vActions.contains(_cl_editorAction::PropertyGridChanged));
    cl_vLayer->cl_vUndoStack->undo();
    // Undo must bring back objects, wires and numbers exactly; the bytes would differ if anything
    // came back under another number.
    QCOMPARE(pageBytes(*cl_vLayer), before);
}

void TestClipboard::theKeysCopyAndPaste()
{
    PageView view(*cl_vLayer);
    place(*cl_vLayer, 0, QPointF(121.2, 160), QStringLiteral("Start"));
    // The middle of the object: its cell is 90 wide and 110 high, so (121.2 + 45, 160 + 55).
    view.click(QPointF(166.2, 215)); // the cursor selects the contact
    view.key(Qt::Key_C, Qt::ControlModifier);
    QVERIFY(clipboard().contains(QStringLiteral("\nStart\n")));
    // Two rows lower in the same column: 435 - 55 = 380 is the top of that cell, which is where
    // the paste below has to land.
    view.click(QPointF(166.2, 435));
    view.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cl_vLayer->cl_fObjectCount(), 2);
    QVERIFY(cl_vLayer->cl_fObject(1));
    QCOMPARE(cl_vLayer->cl_fObject(1)->pos(), QPointF(121.2, 380));
    // Puts the cursor on the pasted object, so that the cut takes the copy and leaves the
    // original.
    view.click(QPointF(166.2, 435));
    view.key(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(cl_vLayer->cl_fObjectCount(), 1);
    QCOMPARE(cl_vLayer->cl_fObject(1), nullptr);

    // Shift+Right takes the next object into the selection, and Ctrl+C
    // copies both: the press of Ctrl leaves the selection as it is.
    place(*cl_vLayer, 6, QPointF(221.2, 160), QStringLiteral("Lamp"));
    view.click(QPointF(166.2, 215));
    view.key(Qt::Key_Right, Qt::ShiftModifier);
    // Asserted before and after the press of Ctrl+C, so a failure tells whether Shift+Right or the
    // press of Ctrl lost the selection.
    QCOMPARE(cl_vLayer->cl_fSelectedObjects().size(), 2);
    view.key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(cl_vLayer->cl_fSelectedObjects().size(), 2);
    QVERIFY(clipboard().contains(QStringLiteral("\nStart\n")));
    QVERIFY(clipboard().contains(QStringLiteral("\nLamp\n")));
}

void TestClipboard::operandResolution_data()
{
    // The columns describe one operand entry, the command it is pasted into, and what the slot
    // must hold afterwards. An empty type means the slot stays empty; an empty name with a type
    // means the name is not compared. The target project starts with Motor (Bit), Level (Word) and
    // the fixed input I0_3 (Bit) at mem->IP[3].
    QTest::addColumn<int>("commandIndex");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");    // of the operand the slot gets, empty: none
    QTest::addColumn<QString>("type");    // its type
    QTest::addColumn<bool>("existing");   // the target project's own record
    QTest::addColumn<int>("newOperands"); // records made by the paste

    const QString bit = QStringLiteral("Bit");
    QTest::newRow("same name and type reused")
        << 0 << operandFields(0, "Motor", bit) << "Motor" << bit << true << 0;
    // The target's Level is a Word. The paste neither retypes it nor makes a second Level, so the
    // object arrives with an empty slot.
    QTest::newRow("same name, other type: empty") << 0 << operandFields(0, "Level", bit) << ""
                                                  << "" << false << 0;
    // The target has no constant 5 yet, so one is made and the operand count grows by one.
    QTest::newRow("a number becomes a constant") << 0 << operandFields(0, "5", "Sbt") << "5"
                                                 << "Sbt" << false << 1;
    QTest::newRow("a negative real constant") << 0 << operandFields(0, "-1.5", "Sbt") << "-1.5"
                                              << "Sbt" << false << 1;
    // A constant without leading zeros keeps the spelling it came with; it is not rewritten as
    // -0.0015.
    QTest::newRow("a constant with an exponent") << 0 << operandFields(0, "-1.5E-3", "Sbt") << "-1.5E-3"
                                                 << "Sbt" << false << 1;
    // The number it shows, not the octal number C would read.
    QTest::newRow("a leading zero: the decimal number") << 0 << operandFields(0, "010", "Sbt") << "10"
                                                        << "Sbt" << false << 1;
    QTest::newRow("a negative one with a digit no octal number has")
        << 0 << operandFields(0, "-08", "Sbt") << "-8"
        << "Sbt" << false << 1;
    // Qt's text-to-double conversion accepts "inf", so a check by conversion alone would make a
    // constant of what is a valid variable name.
    QTest::newRow("inf is a name, not a number")
        << 0 << operandFields(0, "inf", bit) << "inf" << bit << false << 1;
    // A fixed operand is matched by its system name, not by its name. The project's I0_3 sits at
    // mem->IP[3], so the slot gets that very record, which now carries the name Start, and nothing
    // new is made.
    QTest::newRow("input found by address and renamed")
        << 0 << operandFields(0, "Start", bit, "mem->IP[3]", false, true) << "Start" << bit << true << 0;
    // A hardware bit powers on "Off", its type's name for 0: the coil of
    // a copied rung comes along.
    QTest::newRow("hardware bit powering on Off")
        << 0 << operandFields(0, "Start", bit, "mem->IP[3]", false, true, "Off") << "Start" << bit << true << 0;
    // No operand of the target has this address. A fixed operand stands for something the project
    // must already have, so the paste does not invent one.
    QTest::newRow("unknown input left empty")
        << 0 << operandFields(0, "Start", bit, "mem->IP[9]", false, true) << ""
        << "" << false << 0;
    // An ordinary visible variable that the target lacks is made from the entry, with its type and
    // description.
    QTest::newRow("new variable recreated") << 0 << operandFields(0, "Pump", "Word") << "Pump"
                                            << "Word" << false << 1;
    QTest::newRow("hidden variable not recreated")
        << 0 << operandFields(0, "Pump", "Word", QString(), true) << ""
        << "" << false << 0;
    // The exception to the row above: a check box's state is hidden too, but belongs to the
    // object, so the paste makes a new one for it. The operand sits in slot 2, and its power-on
    // value "1" is the state that must survive.
    QTest::newRow("a check box gets its own state")
        << 30 << operandFields(2, "Tag7", "CheckBox", QString(), true, false, "1") << ""
        << "CheckBox" << false << 1;
    // The same entry as in "new variable recreated", but in a call (command 185): there a missing
    // operand leaves the slot empty, and only one that already exists under its name is used.
    QTest::newRow("a call does not recreate parameters") << 185 << operandFields(0, "Pump", "Word") << ""
                                                         << "" << false << 0;
    QTest::newRow("a call finds its operand by name")
        << 185 << operandFields(0, "Motor", bit) << "Motor" << bit << true << 0;
}

void TestClipboard::operandResolution()
{
    QFETCH(int, commandIndex);
    QFETCH(QString, entry);
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(bool, existing);
    QFETCH(int, newOperands);

    // The target: another project with a few operands of its own.
    SceneProject target;
    _cl_operandDataDeger *motor = target.operand(QStringLiteral("Motor"), QStringLiteral("Bit"));
    target.operand(QStringLiteral("Level"), QStringLiteral("Word"));
    _cl_operandDataDeger *input = target.operand(QStringLiteral("I0_3"), QStringLiteral("Bit"));
    // These two fields turn the operand into a hardware input that a paste can find by address.
    input->cl_vSystemName = QStringLiteral("mem->IP[3]");
    input->cl_vFixed = true;
    auto page = target.newLayer();
    // Equal to the base in clipboardOf(), so the object lands where its record says.
    page->cl_vCursor->setPos(121.2, 160);
    // Counted after the set-up operands, so the difference is what the paste made.
    const int before = target.cl_vOperands->cl_vUsedCount;

    setClipboard(clipboardOf({objectRecord(commandIndex, 121.2, 160, 4, {entry})}));
    page->cl_fPaste();
    QCOMPARE(page->cl_fObjectCount(), 1);
    // The record says item 4, but the paste gives out the target's own numbers, and the first free
    // one in this fresh project is 0.
    const _cl_object *pasted = page->cl_fObject(0);
    // The slot is the first line of the entry: 2 for the check box, 0 in the other rows.
    const int slot = entry.section(QLatin1Char('\n'), 0, 0).toInt();
    const _cl_operandDataDeger *got = pasted->cl_fOperand(slot);
    QCOMPARE(target.cl_vOperands->cl_vUsedCount - before, newOperands);
    // The rest reads through the operand, so rows that expect an empty slot end here.
    if (type.isEmpty()) {
        QCOMPARE(got, nullptr);
        return;
    }
    QVERIFY(got);
    QCOMPARE(got->cl_vDataType, type);
    if (!name.isEmpty())
        QCOMPARE(got->cl_vName, name);
    // Compared by pointer: a second record with the same name and type would pass the checks above
    // and still be wrong.
    if (existing)
        QVERIFY(got == motor || got == input);
    else
        QVERIFY(got != motor && got != input);
    // The note is in the clipboard text only, so finding it proves that the record was made from
    // the entry.
    if (name == QLatin1String("Pump"))
        QCOMPARE(got->cl_vDescription, QStringLiteral("Copied note"));
    if (type == QLatin1String("CheckBox"))
        QCOMPARE(got->cl_vPowerOnValue, QStringLiteral("1"));
}

void TestClipboard::undoTakesThePasteBackWhole_data()
{
    // Each row gives one entry, whether the project uses the new operand by the time of the undo,
    // and the banner the paste must show. Level 0 goes with a rename and level 1 with an operand
    // left empty; newly made operands are not reported.
    QTest::addColumn<int>("commandIndex");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("usedElsewhere"); // by the time of the undo, the project uses what was made
    QTest::addColumn<QString>("report");     // the banner after the paste; empty: none
    QTest::addColumn<int>("level");

    const QString bit = QStringLiteral("Bit");
    const QString renamed = QStringLiteral("Yapıştırma bu projedeki operandları yeniden adlandırdı: ");
    const QString emptied = QStringLiteral("Bu projede karşılığı olmayan operandlar boş bırakıldı: ");
    // The banner gives the old and the new name of the project's own operand, since the rename
    // also shows wherever else that operand is used.
    QTest::newRow("an input renamed") << 0 << operandFields(0, "Start", bit, "mem->IP[3]", false, true) << false
                                      << renamed + "I0_3 → Start" << 0;
    QTest::newRow("a new variable") << 0 << operandFields(0, "Pump", "Word") << false << "" << 0;
    // The same paste as the row above, but here the undo must leave Pump in the project.
    QTest::newRow("a new variable the project uses by then")
        << 0 << operandFields(0, "Pump", "Word") << true << "" << 0;
    QTest::newRow("a constant") << 0 << operandFields(0, "5", "Sbt") << false << "" << 0;
    QTest::newRow("a check box's state")
        << 30 << operandFields(2, "Tag7", "CheckBox", QString(), true, false, "1") << false << "" << 0;
    QTest::newRow("another type: left empty") << 0 << operandFields(0, "Level", bit) << false
                                              << emptied + "Level" << 1;
    QTest::newRow("an unknown input: left empty")
        << 0 << operandFields(0, "Start", bit, "mem->IP[9]", false, true) << false << emptied + "Start" << 1;
}

// A paste and all it changed in the target project is one step: the banner
// says what was renamed or left empty; one undo takes back the objects, the
// operands it made (unless the project has come to use them) and the names
// it gave; a redo does it all again.
void TestClipboard::undoTakesThePasteBackWhole()
{
    QFETCH(int, commandIndex);
    QFETCH(QString, entry);
    QFETCH(bool, usedElsewhere);
    QFETCH(QString, report);
    QFETCH(int, level);

    SceneProject target;
    target.operand(QStringLiteral("Motor"), QStringLiteral("Bit"));
    target.operand(QStringLiteral("Level"), QStringLiteral("Word"));
    _cl_operandDataDeger *input = target.operand(QStringLiteral("I0_3"), QStringLiteral("Bit"));
    input->cl_vSystemName = QStringLiteral("mem->IP[3]");
    input->cl_vFixed = true;
    _cl_operandManager *operands = target.cl_vOperands;
    // The manager asks by signal whether an operand is used and reads the answer from a field.
    // Sender and receiver live in one thread, so the slot runs before the emit returns and the
    // answer is there in time. Without a connection the operand counts as unused.
    if (usedElsewhere)
        connect(operands, &_cl_operandManager::cl_fisOperandUsedinProject, operands,
                [operands] { operands->cl_vProjedeVar = 1; });
    // Lists name and type of each occupied slot in slot order. It is called again at each stage,
    // so it shows operands that were added, removed, renamed or moved past one another.
    const auto records = [operands] {
        QStringList listed;
        for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
            if (const _cl_operandDataDeger *record = operands->cl_vSlots[slot])
                listed << record->cl_vName + QLatin1Char(':') + record->cl_vDataType;
        }
        return listed;
    };
    auto page = target.newLayer();
    page->cl_vCursor->setPos(121.2, 160);
    const QStringList before = records();
    // Compared as a difference, so anything the set-up might have reported does not count.
    const int warningsBefore = target.cl_vHost->cl_vWarnings.size();

    setClipboard(clipboardOf({objectRecord(commandIndex, 121.2, 160, 4, {entry})}));
    page->cl_fPaste();
    QCOMPARE(page->cl_fObjectCount(), 1);
    const QUndoStack *stack = page->cl_vUndoStack;
    QCOMPARE(stack->count(), 1);
    // A reference to the host's list, not a copy, so it also shows what is added later.
    const QList<QPair<QString, int>> &warnings = target.cl_vHost->cl_vWarnings;
    if (report.isEmpty()) {
        QCOMPARE(warnings.size(), warningsBefore);
    } else {
        QCOMPARE(warnings.size(), warningsBefore + 1);
        QCOMPARE(warnings.last(), qMakePair(report, level));
    }
    const int slot = entry.section(QLatin1Char('\n'), 0, 0).toInt();
    // Gives an empty text both for a missing object and for an empty slot, so the rows that leave
    // the slot empty can be compared before and after the redo in the same way.
    const auto slotText = [&page, slot] {
        const _cl_object *object = page->cl_fObject(0);
        const _cl_operandDataDeger *operand = object ? object->cl_fOperand(slot) : nullptr;
        return operand ? operand->cl_vName + QLatin1Char(':') + operand->cl_vDataType : QString();
    };
    const QStringList pasted = records();
    const QString pastedSlot = slotText();

    page->cl_vUndoStack->undo();
    QCOMPARE(page->cl_fObjectCount(), 0);
    // An operand that the project has come to use stays, so the list then equals the one after the
    // paste; otherwise it must be back to the start.
    QCOMPARE(records(), usedElsewhere ? pasted : before);
    // The rename is taken back in every row; where there was none, this shows that the input was
    // left alone.
    QCOMPARE(input->cl_vName, QStringLiteral("I0_3"));

    page->cl_vUndoStack->redo();
    QCOMPARE(page->cl_fObjectCount(), 1);
    // With Pump kept by the undo, the redo has to take the existing record; making a second one
    // would lengthen the list.
    QCOMPARE(records(), pasted);
    QCOMPARE(slotText(), pastedSlot);
    // records() does not cover the description, so an operand rebuilt by the redo from name and
    // type alone would go unnoticed without this.
    if (pastedSlot.startsWith(QLatin1String("Pump:")))
        QCOMPARE(page->cl_fObject(0)->cl_fOperand(slot)->cl_vDescription, QStringLiteral("Copied note"));

    // A second undo shows that the redo restored what an undo works from, not just what can be
    // seen on the page.
    page->cl_vUndoStack->undo();
    QCOMPARE(records(), usedElsewhere ? pasted : before);
    QCOMPARE(input->cl_vName, QStringLiteral("I0_3"));
}

void TestClipboard::craftedTextChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("told"); // what the paste says; nothing for a text of no copy
    // The general message counts the records left out, here 1. A record refused for a number in it
    // gets a message naming that number instead.
    const QString unread = QStringLiteral("Panodaki 1 kayıt yapıştırılamadı");
    const QString bit = QStringLiteral("Bit");
    // Sound in every field, so that a row using it fails only for the fault the row is about.
    const QString good = operandFields(0, "Motor", bit);
    const auto one = [](const QString &record) { return clipboardOf({record}); };
    QTest::newRow("item number beyond the table")
        << one(objectRecord(0, 121.2, 160, 40000, {good})) << unread;
    QTest::newRow("negative item number") << one(objectRecord(0, 121.2, 160, -3, {good})) << unread;
    QTest::newRow("name that is no identifier")
        << one(objectRecord(0, 121.2, 160, 4, {operandFields(0, "a);system(\"x\"", bit)})) << unread;
    // "x+1" would be a valid expression in C, but a slot takes an identifier or a constant,
    // nothing composed.
    QTest::newRow("expression as a name")
        << one(objectRecord(0, 121.2, 160, 4, {operandFields(0, "x+1", bit)})) << unread;
    // A float conversion takes "1.e5"; C would too, the operand grammar does not.
    QTest::newRow("1.e5 is no constant")
        << one(objectRecord(0, 121.2, 160, 4, {operandFields(0, "1.e5", "Sbt")})) << unread;
    QTest::newRow("empty name") << one(objectRecord(0, 121.2, 160, 4, {operandFields(0, "", bit)})) << unread;
    QTest::newRow("keyword as a name")
        << one(objectRecord(0, 121.2, 160, 4, {operandFields(0, "while", bit)})) << unread;
    QTest::newRow("unknown type") << one(objectRecord(0, 121.2, 160, 4, {operandFields(0, "Motor", "Bitx")}))
                                  << unread;
    // The operand itself is sound; only its power-on value is refused. The message then gives
    // name, value and reason, and neither Pump nor the object is made.
    QTest::newRow("power-on value that is no constant")
        << one(objectRecord(0, 121.2, 160, 4,
                            {operandFields(0, "Pump", "Word", QString(), false, false, "1;abort()")}))
        << QStringLiteral("Şu komutlar yapıştırılmadı: Pump = 1;abort(): Girilen değer numerik değil!");
    // "Off" stands for 0 on a Bit only, as in the row "hardware bit powering on Off" above; on a
    // Word it is no number.
    QTest::newRow("a bit's value name on a word")
        << one(objectRecord(0, 121.2, 160, 4,
                            {operandFields(0, "Pump", "Word", QString(), false, false, "Off")}))
        << QStringLiteral("Şu komutlar yapıştırılmadı: Pump = Off: Girilen değer numerik değil!");
    QTest::newRow("check box state other than 0 or 1")
        << one(objectRecord(30, 121.2, 160, 4,
                            {operandFields(2, "Tag7", "CheckBox", QString(), true, false, "2")}))
        << unread;
    // Command 0 has a single operand, in slot 0, so slot 3 does not exist for it.
    QTest::newRow("slot the command lacks")
        << one(objectRecord(0, 121.2, 160, 4, {operandFields(3, "Motor", bit)})) << unread;
    // The first operand is sound, but the second has no slot. The whole record is refused rather
    // than pasted with the operand that fits.
    QTest::newRow("more operands than slots")
        << one(objectRecord(0, 121.2, 160, 4, {good, operandFields(1, "Motor", bit)})) << unread;
    // "nan" and the "inf" of the next row pass a text-to-double conversion, so the reader must
    // also ask whether the number is finite.
    QTest::newRow("position that is no number") << one(QStringLiteral("1\n0\nnan\n160\n4\n0\n0\n")) << unread;
    QTest::newRow("endless position") << one(QStringLiteral("1\n0\ninf\n160\n4\n0\n0\n")) << unread;
    QTest::newRow("position a billion down") << one(objectRecord(0, 121.2, 1e9, 4, {good})) << unread;
    // Written by hand to keep the exponent; objectRecord() would spell the number out in some 300
    // digits.
    QTest::newRow("position 1e300 left") << one(QStringLiteral("1\n0\n-1e300\n160\n4\n0\n0\n")) << unread;
    QTest::newRow("position just past the bound")
        << one(objectRecord(0, 1000000.5, 160, 4, {good})) << unread;
    // One operand is announced, but the text ends after its type, so 13 of the 16 fields are
    // absent.
    QTest::newRow("record cut short")
        << one(QStringLiteral("1\n0\n121.2\n160\n4\n1\n0\nMotor\nBit\n")) << unread;
    // Fields of a wire: kind 2, rail flag 1, one target, 45000, and no sources.
    QTest::newRow("connector target beyond the table")
        << one(QStringLiteral("2\n1\n1\n45000\n0\n")) << unread;
    QTest::newRow("connector with a negative source") << one(QStringLiteral("2\n0\n1\n4\n1\n-2\n")) << unread;
    QTest::newRow("unknown record kind") << one(QStringLiteral("3\n0\n")) << unread;
    QTest::newRow("another program's text") << QStringLiteral("Other|x|0|0|1\n0\n|") << QString();
    QTest::newRow("one part only") << QStringLiteral("Lumera") << QString();
    // With a base that cannot be used there is no place for any record, so the text counts as no
    // copy at all and nothing is reported, unlike a bad record under a good header.
    QTest::newRow("base that is no number")
        << QStringLiteral("Lumera|K|inf|0|") + objectRecord(0, 1, 1, 4, {}) + "|" << QString();
    QTest::newRow("base a billion up")
        << QStringLiteral("Lumera|K|0|-1e9|") + objectRecord(0, 1, 1, 4, {}) + "|" << QString();
    // Each place inside the bound, their sum outside it.
    QTest::newRow("paste lands off the page")
        << QStringLiteral("Lumera|K|-900000|0|") + objectRecord(0, 900000, 160, 4, {good}) + "|" << unread;
}

void TestClipboard::craftedTextChangesNothing()
{
    QFETCH(QString, text);
    QFETCH(QString, told);
    // Gives the project a Motor, so that the sound parts of the records could be resolved, and
    // stands away from the cursor, so that no row is refused merely because the place is taken.
    place(*cl_vLayer, 0, QPointF(31.2, 50), QStringLiteral("Motor"));
    cl_vLayer->cl_vCursor->setPos(121.2, 160);
    const QByteArray before = pageBytes(*cl_vLayer);
    const int operands = cl_vProject->cl_vOperands->cl_vUsedCount;
    setClipboard(text);
    cl_vLayer->cl_fPaste();
    // Compared even though the paste was refused: a paste that adds objects and then takes them
    // out must not leave a trace, such as a used-up place or a wire.
    QCOMPARE(pageBytes(*cl_vLayer), before);
    QCOMPARE(cl_vProject->cl_vOperands->cl_vUsedCount, operands);
    QCOMPARE(cl_vProject->operand(QStringLiteral("Motor"))->cl_vName, QStringLiteral("Motor"));
    // What was not pasted is told, and why where a number in it says why;
    // a text that is no copy of this program is no paste at all.
    const QList<QPair<QString, int>> &warnings = cl_vProject->cl_vHost->cl_vWarnings;
    // An empty expectation means that the host hears nothing at all, not that it gets an empty
    // message.
    if (told.isEmpty()) {
        QVERIFY(warnings.isEmpty());
    } else {
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.last(), qMakePair(told, 1));
    }
}

void TestClipboard::aSoundRecordBesideABadOneIsPasted()
{
    cl_vLayer->cl_vCursor->setPos(121.2, 160);
    // Used twice at the same place: were the third record read after all, the two would collide
    // and the paste would be refused as a whole.
    const QString good = objectRecord(0, 121.2, 160, 4, {operandFields(0, "Motor", "Bit")});
    const QString bad = objectRecord(0, 211.2, 160, 5, {operandFields(0, "x-1", "Bit")});
    // Without the final "|" the last record is lost.
    QString text = clipboardOf({good, bad, good});
    // Removes the last "|", so the third record is unfinished and is skipped while the first one
    // still counts.
    text.chop(1);
    setClipboard(text);
    cl_vLayer->cl_fPaste();
    // One object: the first record. The bad one in the middle, with "x-1" for a name, does not
    // stop the others.
    QCOMPARE(cl_vLayer->cl_fObjectCount(), 1);
    QCOMPARE(cl_vLayer->cl_fObject(0)->pos(), QPointF(121.2, 160));
    QCOMPARE(cl_vLayer->cl_fObject(0)->cl_fOperand(0)->cl_vName, QStringLiteral("Motor"));
}

void TestClipboard::aPasteOntoAnOccupiedPlaceIsTakenBack()
{
    // Fills the very place the cursor points to, so that the sound record below can only fail on
    // placement.
    place(*cl_vLayer, 0, QPointF(121.2, 160));
    cl_vLayer->cl_vCursor->setPos(121.2, 160);
    const QByteArray before = pageBytes(*cl_vLayer);
    setClipboard(clipboardOf({objectRecord(0, 121.2, 160, 4, {})}));
    cl_vLayer->cl_fPaste();
    // Placement is checked after the objects are on the page, so the paste has to undo itself
    // completely.
    QCOMPARE(pageBytes(*cl_vLayer), before);
    QCOMPARE(cl_vProject->cl_vHost->cl_vWarnings.last().first,
             QStringLiteral(
                 "Seçili alan dolu veya yapıştırılmak istenilen kontak canlı hatta bağlı ve canlı hat arası "
                 "dolu!"));
    // What is left to redo is the empty step that replaced the paste.
    const QUndoStack *stack = cl_vLayer->cl_vUndoStack;
    // index() is the step a redo would run next. If there were none, command() would give null and
    // the cast would fail the check.
    QVERIFY(dynamic_cast<const FakeCommand *>(stack->command(stack->index())));
}

void TestClipboard::refusals()
{
    // A sound copy, so that each refusal comes from the state of the project and not from the
    // text.
    setClipboard(clipboardOf({objectRecord(0, 121.2, 160, 4, {})}));
    cl_vProject->cl_vHost->cl_vLinkModu = 2;
    cl_vLayer->cl_fPaste();
    cl_vLayer->cl_fCopy();
    cl_vLayer->cl_fCut();
    // One warning for each of the three calls: link mode refuses copying too, although a copy
    // changes nothing on the page.
    QCOMPARE(cl_vProject->cl_vHost->cl_vWarnings.size(), 3);
    QCOMPARE(cl_vProject->cl_vHost->cl_vWarnings.first().first,
             QStringLiteral("Link modunda işlem gerçekleştirilemez!"));
    cl_vProject->cl_vHost->cl_vLinkModu = 0;
    cl_vProject->cl_vLibrary.cl_vBolumListesi.clear(); // no CPU module defined
    cl_vLayer->cl_fPaste();
    QCOMPARE(cl_vProject->cl_vHost->cl_vWarnings.last().first, QStringLiteral("CPU Modülü tanımlanmamış!"));
    QCOMPARE(cl_vLayer->cl_fObjectCount(), 0);
    // A refused paste leaves no undo step, unlike the paste of a bare header, which leaves one.
    QCOMPARE(cl_vLayer->cl_vUndoStack->count(), 0);
}

// A rung copied as text and changed by hand before it is pasted back: a
// constant and a new variable's power-on value with leading zeros are the
// decimal numbers they show, an existing constant of that number serves the
// slot, and the paste says what it read so.
void TestClipboard::numbersWithLeadingZerosArePastedAsDecimal()
{
    // Already there before the paste, so "010" has an existing constant to resolve to.
    _cl_operandDataDeger *ten = cl_vProject->operand(QStringLiteral("10"), QStringLiteral("Sbt"));
    const int before = cl_vProject->cl_vOperands->cl_vUsedCount;
    // The records stand 100 apart, wider than the 90 of a cell, so that they do not collide with
    // each other when pasted.
    setClipboard(clipboardOf(
        {objectRecord(0, 121.2, 160, 4, {operandFields(0, "010", "Sbt")}),
         objectRecord(0, 221.2, 160, 5, {operandFields(0, "Pump", "Word", QString(), false, false, "007")}),
         objectRecord(0, 321.2, 160, 6, {operandFields(0, "-0.5", "Sbt")})}));
    PageView view(*cl_vLayer);
    view.click(QPointF(166.2, 435));
    view.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cl_vLayer->cl_fObjectCount(), 3);
    // Compared by pointer: "010" must lead to this record, not to a second constant that is also
    // named 10.
    QCOMPARE(cl_vLayer->cl_fObject(0)->cl_fOperand(0), ten);
    const _cl_operandDataDeger *pump = cl_vLayer->cl_fObject(1)->cl_fOperand(0);
    QVERIFY(pump);
    QCOMPARE(pump->cl_vPowerOnValue, QStringLiteral("7"));
    // The zero before a decimal point is no leading zero, so the text stays as it is and the
    // banner below does not mention it.
    QCOMPARE(cl_vLayer->cl_fObject(2)->cl_fOperand(0)->cl_vName, QStringLiteral("-0.5"));
    // The two are Pump and -0.5; the 10 was there already.
    QCOMPARE(cl_vProject->cl_vOperands->cl_vUsedCount - before, 2);
    QVERIFY(!cl_vProject->cl_vOperands->cl_fFindOperand(QStringLiteral("010")));
    // Both readings share one banner, in record order, and its level is 0 because nothing was left
    // out.
    QCOMPARE(cl_vProject->cl_vHost->cl_vWarnings.size(), 1);
    QCOMPARE(cl_vProject->cl_vHost->cl_vWarnings.last().first,
             QStringLiteral("Başında sıfır olan sayılar ondalık okundu: 010 → 10, 007 → 7"));
    QCOMPARE(cl_vProject->cl_vHost->cl_vWarnings.last().second, 0);
}

// Ctrl+V on the page with a copy whose numbers were edited as text: each is
// read as the operand pop-up reads it. "0x10" is the 16 it names, as a
// constant and as a power-on value (kept as 16, as the pop-up keeps it); a
// "1e", a "0x1G", a "#101" and a power-on value beyond its type are no number
// it takes, and their commands are not pasted: the paste says which and why
// (they once went without a word, or came in and broke the build).
void TestClipboard::aNumberThePopUpRefusesIsNotPastedEither()
{
    // Two records that must come in, followed by five that must not, each for its own reason: a
    // missing exponent, a digit beyond F, the "#" form, 300 in a Byte, whose highest value is 255,
    // and an unfinished exponent in a power-on value.
    setClipboard(clipboardOf(
        {objectRecord(0, 121.2, 160, 4, {operandFields(0, "0x10", "Sbt")}),
         objectRecord(0, 221.2, 160, 5, {operandFields(0, "Flow", "Word", QString(), false, false, "0x10")}),
         objectRecord(0, 321.2, 160, 6, {operandFields(0, "1e", "Sbt")}),
         objectRecord(0, 421.2, 160, 7, {operandFields(0, "0x1G", "Sbt")}),
         objectRecord(0, 521.2, 160, 8, {operandFields(0, "#101", "Sbt")}),
         objectRecord(0, 621.2, 160, 9, {operandFields(0, "Level", "Byte", QString(), false, false, "300")}),
         objectRecord(0, 721.2, 160, 10,
                      {operandFields(0, "Rate", "Real", QString(), false, false, "2.5E-")})}));
    const int before = cl_vProject->cl_vOperands->cl_vUsedCount;
    PageView view(*cl_vLayer);
    view.click(QPointF(166.2, 435));
    view.key(Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(cl_vLayer->cl_fObjectCount(), 2);
    const _cl_operandDataDeger *constant = cl_vLayer->cl_fObject(0)->cl_fOperand(0);
    QVERIFY(constant);
    // A constant keeps the spelling "0x10" as its name, while the same text as a power-on value is
    // stored as "16", as checked below.
    QCOMPARE(constant->cl_vName, QStringLiteral("0x10"));
    QCOMPARE(constant->cl_vDataType, QStringLiteral("Sbt"));
    const _cl_operandDataDeger *flow = cl_vLayer->cl_fObject(1)->cl_fOperand(0);
    QVERIFY(flow);
    QCOMPARE(flow->cl_vPowerOnValue, QStringLiteral("16"));
    // The constant and Flow; the refused commands must not leave an operand behind.
    QCOMPARE(cl_vProject->cl_vOperands->cl_vUsedCount - before, 2);
    // Level and Rate are valid names with a bad power-on value only, so this also shows that the
    // value is checked before the operand is made.
    for (const char *name : {"1e", "0x1G", "#101", "Level", "Rate"})
        QVERIFY2(!cl_vProject->cl_vOperands->cl_fFindOperand(QString::fromLatin1(name)), name);
    QCOMPARE(cl_vProject->cl_vHost->cl_vWarnings.size(), 1);
    // All reasons stand in one banner, separated by "; " and in record order. A bad constant is
    // named within its reason, while a bad power-on value is led by "name = value:", since the
    // value alone would not tell which operand it belongs to.
    QCOMPARE(
        cl_vProject->cl_vHost->cl_vWarnings.last(),
        qMakePair(QStringLiteral("Şu komutlar yapıştırılmadı: "
                                 "sayının üssü eksik: 1e değil 1e3 gibi yazınız; "
                                 "0x1G onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız; "
                                 "ikili sayı yazılamaz, sayıyı ondalık yazınız: #101 değil 5; "
                                 "Level = 300: Girilen enerjilenme değeri veri tipi sınırları dışında!; "
                                 "Rate = 2.5E-: sayının üssü eksik: 2.5E- değil 2.5E-3 gibi yazınız"),
                  1));
}

void TestClipboard::pageObjectsKeepTheirPropertiesButNoPassword()
{
    auto web = cl_vProject->newLayer(_cl_layer::PageWeb);
    web->cl_fCreatePageProperties(-1);
    _cl_object *device = web->cl_fCreateObject(62, QPointF(200, 120));
    device->cl_vProperties->cl_fSetValue(QStringLiteral("Cihaz_ad"), QStringLiteral("Kazan PLC"));
    // A value that appears nowhere else, so that a search of the clipboard text for it is
    // conclusive.
    device->cl_vProperties->cl_fSetValue(QStringLiteral("Cihaz_şifre"), QStringLiteral("gizli-9382"));
    device->setSelected(true);
    web->cl_fCopy();
    QVERIFY(clipboard().contains(QStringLiteral("Kazan PLC")));
    // Looks for the first part of the value only, so a shortened password would be caught as well.
    QVERIFY(!clipboard().contains(QStringLiteral("gizli")));

    auto other = cl_vProject->newLayer(_cl_layer::PageWeb);
    other->cl_fCreatePageProperties(-1);
    other->cl_fPaste();
    QCOMPARE(other->cl_fObjectCount(), 1);
    const _cl_object *pasted = other->cl_fObject(1);
    QVERIFY(pasted);
    // No cursor is set here: the copy goes five to the right of and five below the original, (200
    // + 5, 120 + 5).
    QCOMPARE(pasted->pos(), QPointF(205, 125)); // five right and below on web and panel pages
    QCOMPARE(pasted->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_ad")), QStringLiteral("Kazan PLC"));
    // The property reads as empty in the copy although source and target are in one project,
    // because the paste knows only what the text holds.
    QCOMPARE(pasted->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_şifre")), QString());
    // The bag keeps a position of its own, which has to follow the move; otherwise it would still
    // say (200, 120).
    QCOMPARE(pasted->cl_vProperties->cl_fPos(), QPointF(205, 125));
    // The project's own object keeps its password.
    QCOMPARE(device->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_şifre")),
             QStringLiteral("gizli-9382"));
}

void TestClipboard::pageObjectBagsOffThePageAreDropped_data()
{
    // The index of one field in the copied record and the text put in its place. The other fields
    // stay as the copy wrote them, so only this value can decide the outcome.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    // Fields of a lamp record without operands: kind, command, x, y, item,
    // operand count, bag follows (1), then the bag: its int, width, height,
    // and its properties in name order (Boyut_boy, Boyut_en, Genel_Ad,
    // Pozisyon_x, Pozisyon_y, Yeni_Deger); the size properties are read after
    // the width and height and decide.
    QTest::newRow("width 1e300") << 11 << "1e300";
    // Field 11 is Boyut_en, which is read after the plain width in field 8 and replaces it; a bad
    // value in field 8 would therefore prove nothing.
    QTest::newRow("width NaN") << 11 << "nan";
    QTest::newRow("height inf") << 10 << "inf";
    QTest::newRow("x a billion right") << 13 << "1e9";
    QTest::newRow("y a billion up") << 14 << "-1000000000";
    // The counter-check: the same edit with a usable number must be pasted, which shows that the
    // other rows fail for their value and not because the text was edited.
    QTest::newRow("sound lamp") << 13 << "300";
}

// A page object whose bag in the clipboard text puts it off the page is left
// out of the paste, and none of its operands enters the project.
void TestClipboard::pageObjectBagsOffThePageAreDropped()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    auto web = cl_vProject->newLayer(_cl_layer::PageWeb);
    web->cl_fCreatePageProperties(-1);
    web->cl_fCreateObject(60, QPointF(200, 120))->setSelected(true);
    web->cl_fCopy();
    QStringList parts = clipboard().split(QLatin1Char('|'));
    // Four header parts, the one record, and the empty part after the final "|".
    QCOMPARE(parts.size(), 6);
    QStringList fields = parts[4].split(QLatin1Char('\n'));
    // These three checks pin the layout the row indexes rely on: the bag flag at 6, the width at 8
    // and Pozisyon_x at 13. If the format shifts, the test stops here instead of changing the
    // wrong field.
    QCOMPARE(fields.value(6), QStringLiteral("1"));
    QCOMPARE(fields.value(8), QStringLiteral("40.000000"));
    QCOMPARE(fields.value(13).toDouble(), 200.0);
    fields[field] = value;
    parts[4] = fields.join(QLatin1Char('\n'));
    setClipboard(parts.join(QLatin1Char('|')));

    auto other = cl_vProject->newLayer(_cl_layer::PageWeb);
    other->cl_fCreatePageProperties(-1);
    // Taken after the page is set up, so that it covers the paste alone.
    const int operands = cl_vProject->cl_vOperands->cl_vUsedCount;
    other->cl_fPaste();
    const bool sound = value == QLatin1String("300");
    QCOMPARE(other->cl_fObjectCount(), sound ? 1 : 0);
    QCOMPARE(cl_vProject->cl_vOperands->cl_vUsedCount, operands);
    // The bag's x was changed to 300, yet the object lands at 205: its place comes from the x of
    // the record itself, still 200, moved by five.
    if (sound)
        QCOMPARE(other->cl_fObject(1)->pos(), QPointF(205, 125));
}

// Supplies main() for this test class. The class is declared in a source file, so its moc code has
// to be included at the end, after the declaration.
LUMERA_TEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
