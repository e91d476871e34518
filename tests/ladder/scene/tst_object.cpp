// Command objects: construction from the library, the grid, the place check,
// moves and their animation, the object record, the clipboard record and the
// reactions to operand deletions, type changes, page deletions and PID blocks.
#include "core/objeproperties.h"
#include "ladder/scene/commandslotcheck.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/object.h"
#include "tests/ladder/scene/scenefixture.h"
#include "tests/support/testenvironment.h"

#include <QDataStream>
#include <QPropertyAnimation>

using namespace lumera;
using namespace lumera::test;

namespace {

// Saves into a fresh buffer, so the result is exactly what cl_fSave wrote: item number and command
// index first, then the part cl_fLoad takes. With byName the operands go out by name instead of by
// their slot number in the project.
QByteArray objectRecord(const _cl_object &object, bool byName = false)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    object.cl_fSave(out, byName);
    return bytes;
}

// Reads an object record the way the page reader does: the layer takes the
// item number and the command index, the object the rest.
_cl_object *readObject(_cl_layer &layer, const QByteArray &bytes, bool byName = false)
{
    QDataStream in(bytes);
    qint16 itemNo = 0, commandIndex = 0;
    in >> itemNo >> commandIndex;
    // The command index has to be read before the object can exist, since it decides how many
    // operand slots there are. The position given here is only a placeholder; cl_fLoad replaces it
    // with the recorded one from the same stream.
    _cl_object *object = layer.cl_fCreateObject(commandIndex, QPointF(), itemNo);
    object->cl_fLoad(in, byName);
    // Leftover bytes mean that cl_fLoad and the record disagree about the layout. QVERIFY cannot
    // be used in a function that returns a value, so this only warns and does not fail the test by
    // itself.
    if (!in.atEnd() || in.status() != QDataStream::Ok)
        qWarning("object record not read exactly");
    return object;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds each X_data table to the
// slot X, row by row. Every function and every row starts from a new project with one page, so no
// case depends on what another left behind.
class TestObject : public QObject
{
    Q_OBJECT

private slots:
    // The cases check what the program writes to its debug output.
    void initTestCase() { lumera::test::showDebugOutput(); }
    void init();
    void builtFromItsEntry();
    void unknownCommandIndex();
    void positionsSnapToTheGrid_data();
    void positionsSnapToTheGrid();
    void rowOfTheRecordedPosition();
    void placeCheck_data();
    void placeCheck();
    void placeCheckAtTheEdgesOfShapes_data();
    void placeCheckAtTheEdgesOfShapes();
    void animatedMoves();
    void recordVersion2();
    void recordVersion1DoesNotCount();
    void recordByName();
    void recordSkipsSlotsOutsideTheEntry();
    void clipboardRecord();
    void operandDeletedEverywhere();
    void aTypeChangeKeepsTheSlotsOperandAndTheRuleNamesIt();
    void replaceOperand();
    void usesOperand_data();
    void usesOperand();
    void pageDeletionRenumbersPageChoice_data();
    void pageDeletionRenumbersPageChoice();
    void pidChoice();
    void resizeOperandSlots();
    void nextVisibleSlot();
    void pageObjects();

private:
    // Members are destroyed in reverse order of declaration. The project stands before the page so
    // that the page goes first at the end too, as in init().
    std::unique_ptr<SceneProject> cl_vProject;
    std::unique_ptr<_cl_layer> cl_vLayer;
};

void TestObject::init()
{
    cl_vLayer.reset(); // pages go before the project they belong to
    // The new project is built before the assignment destroys the old one, so the two exist side
    // by side for a moment.
    cl_vProject = std::make_unique<SceneProject>();
    cl_vLayer = cl_vProject->newLayer();
}

void TestObject::builtFromItsEntry()
{
    // Grid anchors lie 90 apart in x from 31.2 and 110 apart in y from 50. (121.2, 160) is
    // therefore column 1, row 1 counted from zero, and the object stays exactly where it was asked
    // for.
    _cl_object *object = cl_vLayer->cl_fCreateObject(20, QPointF(121.2, 160), 3);
    QCOMPARE(object->cl_vCommandIndex, 20);
    QCOMPARE(object->cl_fSlotCount(), 2);
    QCOMPARE(object->cl_fPictureWidth(), 70.0);
    // The ports sit 30 below the top of the picture, one at each side: y is 160 + 30 = 190, and
    // the output x is 121.2 + 70 = 191.2.
    QCOMPARE(object->cl_fInputPoint(), QPointF(121.2, 190));
    QCOMPARE(object->cl_fOutputPoint(), QPointF(191.2, 190));
    // -1 stands for a port with no wire; the record stores the same value.
    QCOMPARE(object->cl_vInputConnector, -1);
    QCOMPARE(object->cl_vOutputConnector, -1);
    QVERIFY(object->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(object->flags() & QGraphicsItem::ItemIsSelectable);
    // The rectangle is 5 larger than the picture on the left and right: 70 + 2 * 5 = 80.
    QCOMPARE(object->boundingRect(), QRectF(-5, -5, 80, 70));
    QVERIFY(!object->cl_fIsPageObject());
    QCOMPARE(object->cl_fInputPortY(), 190.0);
    // Selecting lifts the object above its neighbours, and deselecting has to bring it back down,
    // or it would go on covering them.
    object->setSelected(true);
    QCOMPARE(object->zValue(), 10.0);
    object->setSelected(false);
    QCOMPARE(object->zValue(), 0.0);
}

void TestObject::unknownCommandIndex()
{
    // The expected message must be announced before the call that prints it. It is compared in
    // full, and the test fails if it never comes.
    QTest::ignoreMessage(QtDebugMsg, "clib_500 dosyasında komut bulunamadı!! Kopmutindex= 999");
    _cl_object *object = cl_vLayer->cl_fCreateObject(999, QPointF(31.2, 50), 0);
    QVERIFY(object);
    QCOMPARE(object->cl_vCommandIndex, 999);
    QCOMPARE(object->cl_fSlotCount(), 1); // the entry of index 0
    // The stream keeps its own shared copy of the byte array, so it can go on reading after the
    // temporary record is gone.
    QDataStream in(objectRecord(*object));
    qint16 item = 0, index = 0;
    in >> item >> index;
    QCOMPARE(index, qint16(999)); // written back unchanged
}

void TestObject::positionsSnapToTheGrid_data()
{
    QTest::addColumn<QPointF>("requested");
    QTest::addColumn<QPointF>("expected");
    QTest::newRow("cell anchor") << QPointF(31.2, 50) << QPointF(31.2, 50);
    // x 200 goes to 211.2 although 121.2 is the last anchor before it, while y 300 goes back to
    // 270. Snapping is therefore not a plain rounding down from the anchors.
    QTest::newRow("inside a cell") << QPointF(200, 300) << QPointF(211.2, 270);
    // Positions before the first cell are held at the first anchor, so no negative row or column
    // comes out.
    QTest::newRow("near the origin") << QPointF(-10, -10) << QPointF(31.2, 50);
}

void TestObject::positionsSnapToTheGrid()
{
    QFETCH(QPointF, requested);
    QFETCH(QPointF, expected);
    _cl_object *object = cl_vLayer->cl_fCreateObject(0, QPointF(31.2, 50));
    // The object corrects the position itself, so callers of setPos need not snap first. In two of
    // the three rows it ends where it was built, and cl_vMoved has to be set there as well.
    object->setPos(requested);
    QCOMPARE(object->pos(), expected);
    QVERIFY(object->cl_vMoved);
}

void TestObject::rowOfTheRecordedPosition()
{
    _cl_object *object = cl_vLayer->cl_fCreateObject(0, QPointF(31.2, 160));
    // Rows count from zero: (160 - 50) / 110 = 1.
    QCOMPARE(object->cl_vRow, 1);
    object->setPos(31.2, 380); // not recorded yet
    QCOMPARE(object->cl_vRow, 1);
    // cl_vRow and cl_vOldPos change together and only when the position is recorded, not on a
    // plain setPos. That leaves a place to return to while an object is being moved. The new row
    // is (380 - 50) / 110 = 3.
    object->cl_fRecordPosition();
    QCOMPARE(object->cl_vRow, 3);
    QCOMPARE(object->cl_vOldPos, QPointF(31.2, 380));
}

void TestObject::placeCheck_data()
{
    QTest::addColumn<QString>("neighbour");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("free");
    QTest::newRow("empty cell") << "" << QPointF(211.2, 160) << true;
    QTest::newRow("another object") << "object" << QPointF(211.2, 160) << false;
    QTest::newRow("a rung label") << "label" << QPointF(211.2, 160) << false;
    QTest::newRow("a wire") << "connector" << QPointF(211.2, 160) << true;
    // The left limit is 10, not 0, so x 5 is refused although it is still on the page.
    QTest::newRow("left of x 10") << "" << QPointF(5, 160) << false;
    QTest::newRow("above the page") << "" << QPointF(211.2, -1) << false;
    // The right limit applies to x plus the width of the picture, so a place is refused before its
    // left edge reaches the border.
    QTest::newRow("beyond the right edge") << "" << QPointF(631.2, 160) << false;
    QTest::newRow("last column") << "" << QPointF(571.2, 160) << true;
}

void TestObject::placeCheck()
{
    QFETCH(QString, neighbour);
    QFETCH(QPointF, at);
    QFETCH(bool, free);
    _cl_object *object = cl_vLayer->cl_fCreateObject(0, QPointF(31.2, 50), 1);
    if (neighbour == "object") {
        cl_vLayer->cl_fCreateObject(0, QPointF(211.2, 160), 2);
    } else if (neighbour == "label") {
        // The label is asked for at y 170, inside the height of a picture standing at y 160, so
        // the two would overlap.
        cl_vLayer->cl_fCreateLabel(QPointF(0, 170));
    } else if (neighbour == "connector") {
        // The wire runs from column 0 to column 4 of the same row and so passes over the tested
        // cell at x 211.2, which itself holds no object.
        cl_vLayer->cl_fCreateObject(0, QPointF(31.2, 160), 2);
        cl_vLayer->cl_fCreateObject(0, QPointF(391.2, 160), 3);
        _cl_connector *wire = cl_vLayer->cl_fCreateConnector(0);
        // Sources and targets are the item numbers given to the two objects above, not pointers or
        // list positions.
        wire->cl_vSources = {2};
        wire->cl_vTargets = {3};
        // Called here for its effect on the segments; the answer is not used. The count after it
        // proves that a wire really lies there, otherwise the row would pass as an empty cell.
        wire->cl_fCollides(false);
        QCOMPARE(wire->cl_vSegments.size(), 2);
    }
    // The question is asked for a place the object does not stand on: it stays at (31.2, 50) and
    // only lends its size.
    QCOMPARE(object->cl_fIsPlaceFree(at.x(), at.y()), free);

    // The page's check: the object at its own place is never blocked by itself.
    cl_vLayer->cl_vPlacementOk = true;
    // Both flags are set beforehand to the value that makes the outcome visible: the check must
    // leave cl_vPlacementOk up and take the highlight down.
    object->cl_vFindHighlight = true;
    object->cl_fSuAnkiPozMusaitmiCheckEt();
    QVERIFY(cl_vLayer->cl_vPlacementOk);
    QVERIFY(!object->cl_vFindHighlight);
}

void TestObject::placeCheckAtTheEdgesOfShapes_data()
{
    QTest::addColumn<QString>("neighbour");
    QTest::addColumn<QString>("side");
    // newRow copies its name, so the temporary string behind qPrintable may go at the end of the
    // statement.
    for (const char *side : {"left", "right", "above", "below"})
        QTest::newRow(qPrintable(QStringLiteral("object %1").arg(side))) << "object" << side;
    // A rung label spans the page: it has only an upper and a lower edge.
    for (const char *side : {"above", "below"})
        QTest::newRow(qPrintable(QStringLiteral("label %1").arg(side))) << "label" << side;
}

// Near a neighbour's edge, in steps of a quarter pixel, the check answers as
// the neighbour's shape does (what the picture's rectangle at that place
// meets), overlapping, touching and clear of it.
void TestObject::placeCheckAtTheEdgesOfShapes()
{
    QFETCH(QString, neighbour);
    QFETCH(QString, side);
    _cl_object *object = cl_vLayer->cl_fCreateObject(0, QPointF(31.2, 50), 1);
    QGraphicsItem *other = nullptr;
    if (neighbour == "object")
        other = cl_vLayer->cl_fCreateObject(0, QPointF(211.2, 270), 2);
    else
        other = cl_vLayer->cl_fCreateLabel(QPointF(0, 270));
    // shape() is in the item's own coordinates; it has to be moved by pos() before it can be
    // compared with places on the page.
    const QRectF shape = other->shape().translated(other->pos()).boundingRect();
    const double width = object->cl_fPictureWidth();
    const double height = object->cl_fPictureHeight();
    // The top left corner at which the picture is centred on the neighbour. The loop replaces one
    // coordinate only, so the other axis keeps overlapping and the answer depends on the tested
    // edge alone.
    const QPointF middle = shape.center() - QPointF(width / 2, height / 2);
    int blocked = 0, free = 0;
    // A quarter is exact in binary, so the 25 steps hit 0, the touching case, and 3 without
    // rounding drift. On the left and above, a positive d pushes into the neighbour; on the right
    // and below, a negative one does.
    for (double d = -3; d <= 3; d += 0.25) {
        QPointF at = middle;
        if (side == "left")
            at.setX(shape.left() - width + d);
        else if (side == "right")
            at.setX(shape.right() + d);
        else if (side == "above")
            at.setY(shape.top() - height + d);
        else
            at.setY(shape.bottom() + d);
        const QRectF rect(at, QSizeF(width, height));
        // The expected answer is worked out independently of cl_fIsPlaceFree: no intersection with
        // the neighbour's shape, x at least 10, y at least 0 and the right edge within the scene.
        // A change to any of these limits has to be made here too.
        const bool expected = !other->shape().translated(other->pos()).intersects(rect) && at.x() >= 10 &&
                              at.y() >= 0 && at.x() + width <= cl_vLayer->sceneRect().width();
        QVERIFY2(object->cl_fIsPlaceFree(at.x(), at.y()) == expected,
                 qPrintable(QStringLiteral("%1 pixels from the edge").arg(d)));
        ++(expected ? free : blocked);
    }
    // The steps crossed the edge: both answers were met.
    QVERIFY(blocked > 0);
    QVERIFY(free > 0);
}

void TestObject::animatedMoves()
{
    _cl_object *object = cl_vLayer->cl_fCreateObject(0, QPointF(31.2, 160));
    // Without animation the move is complete on return, and the new place is recorded at once as
    // the one to go back to.
    object->cl_fAnimateTo(QPointF(121.2, 270), false);
    QCOMPARE(object->pos(), QPointF(121.2, 270));
    QCOMPARE(object->cl_vOldPos, QPointF(121.2, 270));

    object->cl_fAnimateTo(QPointF(211.2, 380), true);
    QVERIFY(object->cl_vAnimating);
    // The page counts its running animations. Each start has to be matched by exactly one
    // decrease, whether the animation finishes or is stopped; both ways are checked here.
    QCOMPARE(cl_vLayer->cl_vAnimationCount, 1);
    QCOMPARE(object->cl_oMoveAnimation->duration(), 300);
    QCOMPARE(object->cl_oMoveAnimation->easingCurve().type(), QEasingCurve::OutCubic);
    finishAnimations(*cl_vLayer);
    // The end of the animation also records the position, so an animated move leaves the same
    // state as a direct one.
    QCOMPARE(object->pos(), QPointF(211.2, 380));
    QCOMPARE(object->cl_vOldPos, QPointF(211.2, 380));
    QVERIFY(!object->cl_vAnimating);
    QCOMPARE(cl_vLayer->cl_vAnimationCount, 0);

    // Back to the remembered place, then stopped halfway.
    object->setPos(31.2, 50);
    // setPos did not record anything, so cl_vOldPos is still (211.2, 380) and there is a way to
    // travel. Without that difference no animation would start, as the last step of this test
    // shows.
    object->cl_fSetEskiPoz();
    QVERIFY(object->cl_vAnimating);
    object->cl_fStopAnimation();
    QVERIFY(!object->cl_vAnimating);
    QCOMPARE(cl_vLayer->cl_vAnimationCount, 0);
    // Stopping also clears the pointer, so nothing can reach the stopped animation through the
    // object.
    QCOMPARE(object->cl_oMoveAnimation, nullptr);

    // Nothing to do when the object stands where it was recorded.
    object->cl_fRecordPosition();
    object->cl_fSetEskiPoz();
    QVERIFY(!object->cl_vAnimating);
}

void TestObject::recordVersion2()
{
    _cl_operandDataDeger *start = cl_vProject->operand("Start");
    _cl_operandDataDeger *motor = cl_vProject->operand("Motor");
    _cl_object *object = cl_vLayer->cl_fCreateObject(20, QPointF(121.2, 160), 0x123);
    object->cl_fSetOperand(0, start);
    object->cl_fSetOperand(1, motor);
    object->cl_vInputConnector = 5;
    const QByteArray bytes = objectRecord(*object);
    QByteArray expected;
    {
        QDataStream out(&expected, QIODevice::WriteOnly);
        // The layout in order: item number, command index, version as 32 bits, x and y as doubles,
        // input and output connector, number of operand pairs, then for each pair the object's
        // slot and the operand's slot in the project. With two pairs that makes 38 bytes. Stored
        // projects depend on these widths and this order.
        out << qint16(0x123) << qint16(20) << qint32(2) << 121.2 << 160.0 << qint16(5) << qint16(-1)
            << qint16(2) << qint16(0) << qint16(start->cl_vSlot) << qint16(1) << qint16(motor->cl_vSlot);
    }
    QCOMPARE(bytes.toHex(), expected.toHex());

    // A second page of the same project: the record holds operand slot numbers, which mean
    // something only against the same operand table.
    auto other = cl_vProject->newLayer();
    _cl_object *read = readObject(*other, bytes);
    QCOMPARE(read->pos(), QPointF(121.2, 160));
    QCOMPARE(read->cl_vInputConnector, 5);
    QCOMPARE(read->cl_vOutputConnector, -1);
    QCOMPARE(read->cl_fOperand(0), start);
    QCOMPARE(read->cl_fOperand(1), motor);
    // Each operand was set once with cl_fSetOperand and read once from the record, and the two
    // together must leave a count of 1, not 2.
    QCOMPARE(start->cl_vUseCount, 1);
    QCOMPARE(motor->cl_vUseCount, 1);
    // Saving what was read gives the same bytes, so a load and save cycle changes nothing in the
    // record, connectors and item number included.
    QCOMPARE(objectRecord(*read), bytes);
}

void TestObject::recordVersion1DoesNotCount()
{
    _cl_operandDataDeger *start = cl_vProject->operand("Start");
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The same layout with version 1 and a single pair. Operand, connector and position are
        // read as in version 2; only the use count is left alone.
        out << qint16(4) << qint16(0) << qint32(1) << 31.2 << 270.0 << qint16(-1) << qint16(2) << qint16(1)
            << qint16(0) << qint16(start->cl_vSlot);
    }
    _cl_object *read = readObject(*cl_vLayer, bytes);
    QCOMPARE(read->cl_fOperand(0), start);
    QCOMPARE(read->cl_vOutputConnector, 2);
    QCOMPARE(read->pos(), QPointF(31.2, 270));
    QCOMPARE(start->cl_vUseCount, 0);
}

void TestObject::recordByName()
{
    _cl_operandDataDeger *start = cl_vProject->operand("Start");
    _cl_object *object = cl_vLayer->cl_fCreateObject(20, QPointF(121.2, 160), 1);
    object->cl_fSetOperand(0, start);
    object->cl_fSetOperand(1, cl_vProject->operand("Gone"));
    // The record must be taken before the deletion below, because deleting an operand also empties
    // the slots that hold it and the name would no longer be written.
    const QByteArray bytes = objectRecord(*object, true);
    cl_vProject->cl_vOperands->cl_fDeleteOperand("Gone");

    auto other = cl_vProject->newLayer();
    _cl_object *read = readObject(*other, bytes, true);
    QCOMPARE(read->cl_fOperand(0), start);
    QCOMPARE(read->cl_fOperand(1), nullptr); // a name not in the project leaves the slot empty
}

void TestObject::recordSkipsSlotsOutsideTheEntry()
{
    _cl_operandDataDeger *start = cl_vProject->operand("Start");
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Three pairs are announced and none may be stored, yet each must still be read to its
        // end, or the following pairs would be taken from the wrong bytes. Two of them name a real
        // operand, whose use count must stay 0 because it lands in no slot.
        out << qint16(4) << qint16(0) << qint32(2) << 31.2 << 270.0 << qint16(-1) << qint16(-1) << qint16(3)
            << qint16(7) << qint16(start->cl_vSlot)   // the entry has one slot
            << qint16(0) << qint16(20000)             // beyond the operand slots
            << qint16(-2) << qint16(start->cl_vSlot); // a negative slot
    }
    _cl_object *read = readObject(*cl_vLayer, bytes);
    QCOMPARE(read->cl_fOperand(0), nullptr);
    QCOMPARE(start->cl_vUseCount, 0);
}

void TestObject::clipboardRecord()
{
    _cl_operandDataDeger *start = cl_vProject->operand("Start");
    start->cl_vDescription = QStringLiteral("Start button");
    start->cl_vSystemName = QStringLiteral("mem->IP[0]");
    start->cl_vModbusAddress = 10001;
    _cl_object *object = cl_vLayer->cl_fCreateObject(20, QPointF(121.2, 160), 12);
    object->cl_fSetOperand(1, start);
    // One field per line, with coordinates to six decimals. An empty text still takes its line, so
    // the fields after it keep their place. Unlike the binary record, this one carries the operand
    // itself, with name, type, description, Modbus address and system name, and not its slot
    // number in the project.
    const QString expected = QStringLiteral("1\n20\n121.200000\n160.000000\n12\n1\n"
                                            "1\nStart\nBit\n\n0\n0\n0\nStart button\n0\n10\n0\n10001\n"
                                            "mem->IP[0]\n0\n\n\n"
                                            "0\n");
    QCOMPARE(object->cl_fToClipboardText(), expected);

    // A text that cannot be a field makes the record unusable.
    start->cl_vDescription = QString(QChar(0xE000));
    // A null string, which isNull tells apart from an empty one: a single unusable field gives up
    // the whole record, not just that line.
    QVERIFY(object->cl_fToClipboardText().isNull());
}

void TestObject::operandDeletedEverywhere()
{
    auto second = cl_vProject->newLayer();
    _cl_operandDataDeger *start = cl_vProject->operand("Start");
    _cl_object *a = cl_vLayer->cl_fCreateObject(20, QPointF(31.2, 50));
    _cl_object *b = second->cl_fCreateObject(0, QPointF(31.2, 50));
    // The operand sits twice in one object and once on another page, so a clean-up that stops at
    // the first slot or at the current page would fail here.
    a->cl_fSetOperand(0, start);
    a->cl_fSetOperand(1, start);
    b->cl_fSetOperand(0, start);
    // From here on only the slots are looked at; the start pointer is not used again after the
    // deletion.
    cl_vProject->cl_vOperands->cl_fDeleteOperand("Start");
    QCOMPARE(a->cl_fOperand(0), nullptr);
    QCOMPARE(a->cl_fOperand(1), nullptr);
    QCOMPARE(b->cl_fOperand(0), nullptr);
}

void TestObject::aTypeChangeKeepsTheSlotsOperandAndTheRuleNamesIt()
{
    _cl_operandDataDeger *start = cl_vProject->operand("Start");
    _cl_operandDataDeger *level = cl_vProject->operand("Level", "Word");
    _cl_object *contact = cl_vLayer->cl_fCreateObject(0, QPointF(31.2, 50)); // kind 2, "Bit" only
    _cl_object *free = cl_vLayer->cl_fCreateObject(20, QPointF(121.2, 160)); // kind 0, no rule
    contact->cl_fSetOperand(0, start);
    free->cl_fSetOperand(0, level);

    // Asked before a retype: the contact's slot reads a Bit only; the other
    // slot has no rule.
    QStringList places;
    // This only asks: start is still a Bit afterwards. The answer names page, row, command and
    // slot. The row in the text counts from 1, so the object in row 0 is reported as "satır 1".
    cl_vLayer->cl_fPlacesRefusingType(start, QStringLiteral("Word"), &places);
    QCOMPARE(places,
             QStringList{QStringLiteral("%1 / satır 1 / %2, \"%3\" yalnızca Bit tipinde bir operand alır")
                             .arg(cl_vLayer->cl_vName, contact->cl_vCommandDef->cl_fNameText(),
                                  contact->cl_fSlotCaption(0))});
    // Emptied between the two questions so that the second answer stands alone.
    places.clear();
    cl_vLayer->cl_fPlacesRefusingType(level, QStringLiteral("Real"), &places);
    QCOMPARE(places, QStringList());
    QCOMPARE(_cl_commandSlotCheck::cl_fRefusals(cl_vLayer.get(), contact), QStringList());

    // A type changed past the question (a stored project) leaves the
    // operand in its slot: the rule names it, nothing drops it.
    start->cl_vDataType = QStringLiteral("Word");
    // Writing the field directly goes around the question above, so both slots now hold operands
    // whose type nobody asked about.
    level->cl_vDataType = QStringLiteral("Real");
    QCOMPARE(contact->cl_fOperand(0), start);
    QCOMPARE(free->cl_fOperand(0), level);
    // The same slot as before, but this text also names the operand and the type it has now, since
    // the refusal is about what the slot holds and not about a planned change.
    QCOMPARE(_cl_commandSlotCheck::cl_fRefusals(cl_vLayer.get(), contact),
             QStringList{QStringLiteral("%1 / satır 1 / %2, \"%3\": Start Word tipinde; burası yalnızca Bit "
                                        "tipinde bir operand alır.")
                             .arg(cl_vLayer->cl_vName, contact->cl_vCommandDef->cl_fNameText(),
                                  contact->cl_fSlotCaption(0))});
    QCOMPARE(_cl_commandSlotCheck::cl_fRefusals(cl_vLayer.get(), free), QStringList());
}

void TestObject::replaceOperand()
{
    _cl_operandDataDeger *a = cl_vProject->operand("A");
    _cl_operandDataDeger *b = cl_vProject->operand("B");
    _cl_object *object = cl_vLayer->cl_fCreateObject(20, QPointF(31.2, 50));
    object->cl_fSetOperand(0, a);
    object->cl_fSetOperand(1, a);
    // The new operand has to exist in the project. If it does not, the call fails and the slots
    // stay as they were, which the next call relies on to find A still in slot 0.
    QVERIFY(!object->cl_fReplaceOperand("A", "Missing"));
    QVERIFY(object->cl_fReplaceOperand("A", "B"));
    QCOMPARE(object->cl_fOperand(0), b); // only the first slot
    QCOMPARE(object->cl_fOperand(1), a);
    // Here B exists but no slot holds C, so nothing is replaced and the answer is false as well.
    QVERIFY(!object->cl_fReplaceOperand("C", "B"));
}

void TestObject::usesOperand_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("found");
    QTest::newRow("part of a name") << "Tag1" << false << true << true;
    // "Tag1" is followed by a 2 in "Tag12", so it is a part of the name but not a whole word.
    QTest::newRow("whole word only") << "Tag1" << true << true << false;
    QTest::newRow("other case") << "TAG12" << true << false << true;
    QTest::newRow("other case, case-sensitive") << "TAG12" << true << true << false;
}

void TestObject::usesOperand()
{
    QFETCH(QString, text);
    QFETCH(bool, wholeWord);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, found);
    _cl_operandDataDeger *other = cl_vProject->operand("Motor");
    _cl_operandDataDeger *tag = cl_vProject->operand("Tag12");
    // A mark left over from an earlier search, so that the reset to 0 below can be seen.
    other->cl_vOperandMark = 3;
    _cl_object *object = cl_vLayer->cl_fCreateObject(20, QPointF(31.2, 50));
    object->cl_fSetOperand(0, other);
    object->cl_fSetOperand(1, tag);
    // The search writes its result into the operands: a match gets the mark passed in, here 5, and
    // an operand examined without a match gets 0. Motor sits in slot 0 and is therefore passed on
    // the way to Tag12 in slot 1.
    QCOMPARE(object->cl_fUsesOperand(text, 5, wholeWord, caseSensitive), found);
    QCOMPARE(other->cl_vOperandMark, quint8(0)); // looked at before, not matching
    if (found)
        QCOMPARE(tag->cl_vOperandMark, quint8(5));

    // The mark 1 is given to the operands in the slots whatever a search left there; Motor goes
    // from 0 to 1.
    object->cl_fMarkSlotsChanged();
    QCOMPARE(other->cl_vOperandMark, quint8(1));
}

void TestObject::pageDeletionRenumbersPageChoice_data()
{
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // Choice 3 stands for Sayfa4 in this table, so the stored text is a position in the list and
    // not the number in the page's name. When an earlier page goes, the position moves down by
    // one.
    QTest::newRow("a page before the choice") << "Sayfa2"
                                              << "3"
                                              << "2";
    QTest::newRow("the chosen page itself") << "Sayfa4"
                                            << "3"
                                            << "3";
    QTest::newRow("a page not among the choices") << "Diger"
                                                  << "3"
                                                  << "3";
}

void TestObject::pageDeletionRenumbersPageChoice()
{
    QFETCH(QString, deleted);
    QFETCH(QString, before);
    QFETCH(QString, after);
    _cl_operandDataDeger *choice = cl_vProject->operand("Secim", "Combo");
    choice->cl_vText = before;
    _cl_object *object = cl_vLayer->cl_fCreateObject(35, QPointF(31.2, 50));
    _cl_object *other = cl_vLayer->cl_fCreateObject(20, QPointF(121.2, 50));
    object->cl_fSetOperand(0, choice);
    // Both objects share one operand. If the second command reacted as well, "3" would become "2"
    // and then "1".
    other->cl_fSetOperand(0, choice);
    // Only the announcement is sent, with the page's name; the test deletes no page. The choice is
    // compared right after it, so the reaction has to be finished when emit returns.
    emit cl_vProject->cl_vHost->cl_fEditorSignals()->cl_sLAyerSilinecek(deleted);
    QCOMPARE(choice->cl_vText, after); // renumbered once, by the page command only
}

void TestObject::pidChoice()
{
    // The signal carries no list, so the names have to be in place before it is sent.
    cl_vProject->cl_vHost->cl_vPIDNames = QStringList{"Basinc", "Isi"};
    _cl_operandDataDeger *choice = cl_vProject->operand("PidSecim", "Combo");
    // The chosen block is remembered by name here, while cl_vText holds its number. Basinc is
    // first in the list and gets "1", so the numbers start at 1.
    choice->cl_vPowerOnValue = QStringLiteral("Basinc");
    _cl_object *object = cl_vLayer->cl_fCreateObject(113, QPointF(31.2, 50));
    object->cl_fSetOperand(0, choice);
    emit cl_vProject->cl_vHost->cl_fEditorSignals()->cl_fPIDUpdated();
    QCOMPARE(choice->cl_vText, QStringLiteral("1"));

    // With the remembered name gone from the list there is no number to give, and the slot is
    // emptied instead of pointing at another block.
    cl_vProject->cl_vHost->cl_vPIDNames = QStringList{"Akis"};
    emit cl_vProject->cl_vHost->cl_fEditorSignals()->cl_fPIDUpdated();
    QCOMPARE(object->cl_fOperand(0), nullptr);
}

void TestObject::resizeOperandSlots()
{
    _cl_operandDataDeger *a = cl_vProject->operand("A");
    _cl_object *object = cl_vLayer->cl_fCreateObject(20, QPointF(31.2, 50));
    object->cl_fSetOperand(0, a);
    object->cl_fSetOperand(1, a);
    // The argument is a command index, not a number of slots: the object becomes command 0, whose
    // entry has one slot. The operand in slot 1 is dropped and the one in slot 0 stays.
    object->cl_fResizeOperandSlots(0);
    QCOMPARE(object->cl_vCommandIndex, 0);
    QCOMPARE(object->cl_fSlotCount(), 1);
    QCOMPARE(object->cl_fOperand(0), a);
    // Growing from one slot to three keeps slot 0. The last slot comes up empty: the operand
    // dropped by the shrink does not return.
    object->cl_fResizeOperandSlots(22);
    QCOMPARE(object->cl_fSlotCount(), 3);
    QCOMPARE(object->cl_fOperand(0), a);
    QCOMPARE(object->cl_fOperand(2), nullptr);
}

void TestObject::nextVisibleSlot()
{
    _cl_object *object = cl_vLayer->cl_fCreateObject(22, QPointF(31.2, 50)); // slots: visible, hidden, hidden
    // The search begins after the given slot, so -1 asks for the first visible one. As a result -1
    // means there is none, and a start beyond the last slot gives the same answer.
    QCOMPARE(object->cl_fNextVisibleSlot(-1), 0);
    QCOMPARE(object->cl_fNextVisibleSlot(0), -1);
    QCOMPARE(object->cl_fNextVisibleSlot(5), -1);
}

void TestObject::pageObjects()
{
    auto web = cl_vProject->newLayer(_cl_layer::PageWeb);
    web->cl_fSetLAyerProperties(-1);
    _cl_object *first = web->cl_fCreateObject(60, QPointF(200, 150));
    QVERIFY(first->cl_fIsScadaObject());
    QVERIFY(first->cl_vProperties);
    QCOMPARE(first->cl_vProperties->cl_vBagInt, 3);
    QCOMPARE(first->zValue(), 0.0); // on an empty page
    // No grid on this page: on a ladder page the same request would have moved to a cell anchor.
    // The properties hold the position as well and must agree with the item.
    QCOMPARE(first->pos(), QPointF(200, 150));
    QCOMPARE(first->cl_vProperties->cl_fPos(), QPointF(200, 150));
    QCOMPARE(first->boundingRect(), QRectF(-20, -20, 80, 70));
    QVERIFY(first->cl_fIsPlaceFree(10, 10));
    QVERIFY(!first->cl_fIsPlaceFree(-1, 10));
    // The number in the properties and the item's z value are both set to 7. The next object is
    // placed one above the highest on the page, 7 + 1 = 8.
    first->cl_vProperties->cl_vBagInt2 = 7;
    first->setZValue(7);
    _cl_object *second = web->cl_fCreateObject(60, QPointF(300, 150));
    QCOMPARE(second->zValue(), 8.0);
    // -1 says that the object has no port to wire, unlike a ladder command.
    QCOMPARE(second->cl_fInputPortY(), -1.0);

    // Panel-screen objects keep to the screen drawn at (100, 50).
    auto panel = cl_vProject->newLayer(_cl_layer::PagePanelMain);
    panel->cl_fSetLAyerProperties(-1);
    _cl_object *text = panel->cl_fCreateObject(61, QPointF(90, 40));
    QVERIFY(text->cl_fIsPanelObject());
    // Both coordinates lie before the corner of the screen and are pulled up to it.
    QCOMPARE(text->pos(), QPointF(100, 50));
    text->setPos(200, 60);
    // Only x is changed: 188 is as far right as this object may go, while y 60 is within the
    // screen.
    QCOMPARE(text->pos(), QPointF(188, 60));
    // x loses its fraction, 110.7 to 110 and not 111, and y 49 is raised to the top edge at 50.
    // The properties count from the corner of the screen, so they hold 110 - 100 = 10 and 50 - 50
    // = 0. On the web page above, the two positions are equal.
    text->cl_fMoveTo(QPointF(110.7, 49));
    QCOMPARE(text->cl_vProperties->cl_fPos(), QPointF(10, 0));
    QCOMPARE(text->pos(), QPointF(110, 50));
}

// The class with Q_OBJECT is defined in this .cpp, so the moc file has to be included after it or
// the meta-object code would not be linked.
LUMERA_TEST_MAIN(TestObject)
#include "tst_object.moc"
