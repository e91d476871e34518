// Editing a ladder page as the user does, through keys and the mouse on an
// offscreen view: placing commands at the cursor, the placement refusals,
// joining by keyboard and by dragging a wire, moving, dropping a contact into
// a wire, the Ctrl step mode, cursor navigation, link-mode refusals, web-page
// keys and scrolling while dragging. Every script ends by undoing everything
// back to the page it started from.
#include "core/objeproperties.h"
#include "core/refusalnote.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"
#include "ladder/scene/undocommands.h"
#include "tests/ladder/scene/scenefixture.h"
#include "tests/support/testenvironment.h"

#include <QGraphicsLineItem>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QUndoStack>

using namespace lumera;
using namespace lumera::test;

// Makes the enum known to Qt's metatype system, so that a value of it can be held in a QVariant.
Q_DECLARE_METATYPE(lumera::_cl_editorAction)

class TestEditing : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls these two around each test function, and around each row of a data-driven one,
    // so every script starts on a fresh project, page and undo stack.
    void init();
    void cleanup();

    void anOccupiedCellMovesThePlacementRight();
    void theRightEdgePlacesNothing();
    void placingOnAWireIsRefused();
    void aPageLayerPlacesAt100And50WhenFree();
    void theScreenVariableLimit();
    void twoLettersThatNameNoCommandPlaceNothing();
    void returnOpensTheCommandKeyboardOrTheOperandEntry();
    void joiningByKeyboard();
    void spaceThenEscapeChangesNothing();
    void spaceOnARailInputLeavesNothingPending();
    void spaceInTheFirstColumnJoinsTheRail();
    void draggingAWire();
    void draggingAWireIntoEmptySpaceCutsIt();
    void draggingAWireOntoAnotherWireJoinsIt();
    // QtTest pairs the slots by name: the one ending in _data fills the table, then its partner
    // runs once for each row. Renaming one without the other breaks the pair.
    void aWireDroppedOnTheSameSideJoinsOrSaysWhy_data();
    void aWireDroppedOnTheSameSideJoinsOrSaysWhy();
    void movingWithTheMouse();
    void aReleaseWithoutMovePushesNothing();
    void aClashSendsTheObjectBack();
    void droppingAContactOnAWire_data();
    void droppingAContactOnAWire();
    void ctrlStepsAndTheirUndo();
    void ctrlDeleteRemovesTheCursorRow();
    void ctrlDeleteCutsTheStepSelectionLoose();
    void navigation_data();
    void navigation();
    void linkModeRefusesEditingKeys();
    void webPageKeys();
    void draggingNearTheEdgeScrolls();
    void theScriptUndoesToTheFirstPage();
    void aPlacingUndoneLeavesNoWireBehind_data();
    void aPlacingUndoneLeavesNoWireBehind();

private:
    // A cell is named by its top left corner and measures 90 by 110, so half of each is added: the
    // cell at (121.2, 160) has its centre at (166.2, 215). Columns start at 31.2 and step by 90 up
    // to 571.2; the rows used here start at 50 and step by 110.
    QPointF cellCentre(const QPointF &cell) const { return cell + QPointF(45, 55); }
    // Puts the cursor on a cell with a click and types a short name there.
    _cl_object *placeAt(const QPointF &cell, const QString &shortName = QStringLiteral("no"));
    // The topmost command under the centre of the cell, or null when no command is there.
    _cl_object *objectAt(const QPointF &cell) const;
    // Paints the page before taking the record, so it cannot show what an edit left undone until
    // the next paint; unpaintedBytes() serves for that.
    QByteArray pageBytes() { return test::pageBytes(*cl_vLayer, *host()); }
    // The same record as it stands, with no paint before it.
    QByteArray unpaintedBytes();
    // Each wire of the page: its number, rail flag, targets and sources.
    QStringList wires() const;
    // Undoes down to the bottom of the stack, which is the last point where a script cleared it,
    // or the empty page.
    void undoAll();
    QUndoStack *stack() const { return cl_vLayer->cl_vUndoStack; }
    _cl_basicLayerHost *host() const { return cl_vProject->cl_vHost.get(); }
    QStringList warnings() const;

    // Declared in the order they depend on each other: the view is built on the layer, and the
    // layer comes from the project, which also holds the host. Members are destroyed in reverse,
    // the same order cleanup() uses.
    std::unique_ptr<SceneProject> cl_vProject;
    std::unique_ptr<_cl_layer> cl_vLayer;
    std::unique_ptr<PageView> cl_vView;
};

void TestEditing::init()
{
    cl_vProject = std::make_unique<SceneProject>();
    cl_vLayer = cl_vProject->newLayer();
    cl_vView = std::make_unique<PageView>(*cl_vLayer);
    // The two-letter names the keyboard entry can resolve, each with its command index: typing
    // "no" places command 0, the contact, and "ou" places command 1, the coil. A pair that is not
    // in this list places nothing.
    host()->cl_vShortNames = {
        {QStringLiteral("no"), 0}, {QStringLiteral("ou"), 1}, {QStringLiteral("so"), 31}};
}

void TestEditing::cleanup()
{
    // The reverse of init(): the view goes before the layer it shows, and the layer before the
    // project that made it.
    cl_vView.reset();
    cl_vLayer.reset();
    cl_vProject.reset();
}

_cl_object *TestEditing::placeAt(const QPointF &cell, const QString &shortName)
{
    // The click sets the cursor on the cell; the typed letters then act on the cursor, not on the
    // mouse position.
    cl_vView->click(cellCentre(cell));
    cl_vView->keys(shortName);
    // This is whatever the cursor stands on afterwards, so a result that is not null does not
    // prove that something was placed. After a refusal at the right edge it is the old command of
    // that cell; scripts that expect a refusal compare the object count instead.
    return cl_vLayer->cl_vCursor->cl_vCurrentObject;
}

_cl_object *TestEditing::objectAt(const QPointF &cell) const
{
    // The scene returns items of every kind at the point, wires and cursor included, topmost
    // first, so the type is checked before the cast.
    for (QGraphicsItem *item : cl_vLayer->items(cellCentre(cell))) {
        if (item->type() == _cl_object::Type)
            return static_cast<_cl_object *>(item);
    }
    return nullptr;
}

void TestEditing::undoAll()
{
    while (stack()->canUndo()) {
        stack()->undo();
        // An undone move travels back in an animation, so it is brought to its end before the next
        // undo starts from the object's position.
        finishAnimations(*cl_vLayer);
    }
    paintPage(*cl_vLayer);
}

QByteArray TestEditing::unpaintedBytes()
{
    // Both counters read 0 only while the record is taken, so a number that was handed out and
    // taken back again cannot make two otherwise equal records differ. They are put back
    // afterwards, because the script goes on editing the same page; no early return may come
    // between the two halves.
    const int counter = host()->cl_vItemCounter;
    const int lastConnector = cl_vLayer->cl_vConnectorCounter;
    host()->cl_vItemCounter = 0;
    cl_vLayer->cl_vConnectorCounter = 0;
    const QByteArray bytes = recordOf(*cl_vLayer);
    host()->cl_vItemCounter = counter;
    cl_vLayer->cl_vConnectorCounter = lastConnector;
    return bytes;
}

QStringList TestEditing::wires() const
{
    QStringList found;
    // Numbers are walked in rising order and free ones are skipped, so two lists are equal only
    // when the same wires hold the same numbers.
    for (int number = 0; number < _cl_layer::cl_cTableSize; ++number) {
        const _cl_connector *wire = cl_vLayer->cl_fConnector(number);
        if (!wire)
            continue;
        QStringList ends;
        for (int target : wire->cl_vTargets)
            ends << QString::number(target);
        ends << QStringLiteral("|");
        for (int source : wire->cl_vSources)
            ends << QString::number(source);
        // Targets stand before the bar and sources after it. Wire 0 from object 0 to object 1
        // reads "0 1 | 0"; wire 1 from the rail to object 3 reads "1 rail 3 |", with nothing after
        // the bar.
        found << QStringLiteral("%1%2 %3").arg(number).arg(wire->cl_vRail ? " rail" : "", ends.join(' '));
    }
    return found;
}

QStringList TestEditing::warnings() const
{
    // Keeps just the first part of each recorded warning, its text, in the order the warnings were
    // given.
    QStringList texts;
    for (const auto &warning : host()->cl_vWarnings)
        texts << warning.first;
    return texts;
}

void TestEditing::anOccupiedCellMovesThePlacementRight()
{
    _cl_object *first = placeAt(QPointF(121.2, 160));
    QVERIFY(first);
    QCOMPARE(first->pos(), QPointF(121.2, 160));
    // The cursor still stands on the contact, so the coil goes one cell to the right: 121.2 + 90 =
    // 211.2. The cursor moves along with it.
    _cl_object *second = placeAt(QPointF(121.2, 160), QStringLiteral("ou"));
    QVERIFY(second && second != first);
    QCOMPARE(second->cl_vCommandIndex, 1);
    QCOMPARE(second->pos(), QPointF(211.2, 160));
    QCOMPARE(cl_vLayer->cl_vCursor->pos(), QPointF(211.2, 160));
    // The new neighbour is joined to the contact on its left, in the same step.
    QCOMPARE(stack()->count(), 2);
    QCOMPARE(stack()->text(1), QStringLiteral("Komut Ekle"));
    QVERIFY(first->cl_vOutputConnector != -1);
    QCOMPARE(second->cl_vInputConnector, first->cl_vOutputConnector);
    QVERIFY(cl_vLayer->cl_vTypedKeys.isEmpty());
}

void TestEditing::theRightEdgePlacesNothing()
{
    // 571.2 is the last column: a further step of 90 has no cell to go to, so a second command
    // typed here finds no place in the row.
    _cl_object *last = placeAt(QPointF(571.2, 160));
    QVERIFY(last);
    const int objects = cl_vLayer->cl_fObjectCount();
    placeAt(QPointF(571.2, 160));
    QCOMPARE(cl_vLayer->cl_fObjectCount(), objects);
    QCOMPARE(stack()->count(), 1);
    // Said, and the cursor stays on the row's last command.
    QCOMPARE(warnings(), QStringList{QStringLiteral("Bu satırda imlecin sağında boş hücre yok!")});
    QCOMPARE(cl_vLayer->cl_vCursor->pos(), QPointF(571.2, 160));
    QCOMPARE(cl_vLayer->cl_vCursor->cl_vCurrentObject, last);
}

void TestEditing::placingOnAWireIsRefused()
{
    _cl_object *a = placeAt(QPointF(121.2, 160));
    _cl_object *b = placeAt(QPointF(391.2, 160), QStringLiteral("ou"));
    // The cells at 211.2 and 301.2 stay without a command, but the wire from a to b now runs
    // through them.
    cl_vLayer->cl_fConnectCommands(a->cl_vItemNo, b->cl_vItemNo);
    paintPage(*cl_vLayer);
    const int steps = stack()->count();
    // The index is kept beside the count because an undo lowers the index and leaves the count as
    // it was; only both together show that the stack was not touched.
    const int index = stack()->index();
    const QByteArray before = pageBytes();

    placeAt(QPointF(211.2, 160));
    QCOMPARE(warnings(), QStringList{QStringLiteral("Komut bu alana sığmıyor!")});
    QCOMPARE(stack()->count(), steps);
    QCOMPARE(stack()->index(), index);
    QCOMPARE(cl_vLayer->cl_fObjectCount(), 2);
    QCOMPARE(pageBytes(), before);
}

void TestEditing::aPageLayerPlacesAt100And50WhenFree()
{
    auto panel = cl_vProject->newLayer(_cl_layer::PagePanel);
    // A page layer needs its page properties before commands are added. No cell or cursor is
    // involved here: the layer chooses the position itself.
    panel->cl_fCreatePageProperties(-1);
    panel->cl_fAddCommand(141);
    panel->cl_fAddCommand(142);
    QCOMPARE(panel->cl_fObjectCount(), 2);
    const _cl_object *first = panel->cl_fObject(0);
    QCOMPARE(first->pos(), QPointF(100, 50));
    // The second does not cover the first: it stands beside it, 10 apart.
    const double width = first->cl_vProperties->cl_fSize().width();
    // The place at (100, 50) is taken, so the second starts where the first ends plus a gap of 10:
    // a first object 60 wide would put it at x = 170.
    QCOMPARE(panel->cl_fObject(1)->pos(), QPointF(100 + width + 10, 50));
}

void TestEditing::theScreenVariableLimit()
{
    auto panel = cl_vProject->newLayer(_cl_layer::PagePanel);
    panel->cl_fCreatePageProperties(-1);
    // Alternates the two commands, five of 141 and four of 142, to show that the limit counts both
    // kinds together and not each for itself.
    for (int i = 0; i < 9; ++i)
        panel->cl_fAddCommand(141 + i % 2);
    // With nine on the page the limit is not reached yet, so the check answers false and the next
    // one still comes in.
    QVERIFY(!panel->cl_fScreenVariableLimit(141));
    panel->cl_fAddCommand(142); // the tenth is accepted
    QCOMPARE(panel->cl_fObjectCount(), 10);
    QVERIFY(host()->cl_vWarnings.isEmpty());
    panel->cl_fAddCommand(141);
    QCOMPARE(panel->cl_fObjectCount(), 10);
    // The eleventh is refused with a single warning, and the page stays at ten objects.
    QCOMPARE(warnings(),
             QStringList{QStringLiteral("Bir ekrana en fazla 10 adet değişken ekleyebilirsiniz!")});
    panel->cl_fAddCommand(61); // other commands do not count: a panel text still comes in
    QCOMPARE(panel->cl_fObjectCount(), 11);
}

void TestEditing::twoLettersThatNameNoCommandPlaceNothing()
{
    cl_vView->click(cellCentre(QPointF(121.2, 160)));
    // One letter leaves the entry open: it is kept in cl_vTypedKeys and the timer runs, waiting
    // for the second.
    cl_vView->keys(QStringLiteral("n"));
    QCOMPARE(cl_vLayer->cl_vTypedKeys, QStringLiteral("n"));
    QVERIFY(cl_vLayer->cl_vKeyboardEntryTimer->isActive());
    QCOMPARE(cl_vLayer->cl_vKeyboardEntryTimer->interval(), _cl_layer::cl_cKeyboardEntryMs);
    // "nx" is not among the short names set in init(), so the second letter ends the entry without
    // placing anything and empties the typed keys.
    cl_vView->keys(QStringLiteral("x"));
    QCOMPARE(cl_vLayer->cl_fObjectCount(), 0);
    QVERIFY(cl_vLayer->cl_vTypedKeys.isEmpty());
    // The entry's time-out ends an open entry as well.
    cl_vView->keys(QStringLiteral("o"));
    // Emits the timer's own signal, so the time-out happens at once instead of after a real wait.
    // The braces build the private argument of QTimer::timeout.
    cl_vLayer->cl_vKeyboardEntryTimer->timeout({});
    QVERIFY(cl_vLayer->cl_vTypedKeys.isEmpty());
}

void TestEditing::returnOpensTheCommandKeyboardOrTheOperandEntry()
{
    // A plain widget stands in the place of the command keyboard. It is a child of the view but
    // lives on the stack, so it is destroyed at the end of this function, before cleanup() deletes
    // its parent.
    QWidget keyboard(cl_vView->view());
    host()->cl_vCommandKeyboard = &keyboard;
    cl_vView->click(cellCentre(QPointF(211.2, 160)));
    cl_vView->key(Qt::Key_Return);
    QVERIFY(keyboard.isVisible());
    // The keyboard opens at the corner of the cursor's cell in whole pixels, so 211.2 becomes 211,
    // with a size of 250 by 300.
    QCOMPARE(host()->cl_vCommandKeyboardGeometry, QRect(211, 160, 250, 300));
    cl_vLayer->cl_fKomutKlavyeSecimOK(1); // the keyboard's choice
    QVERIFY(!keyboard.isVisible());
    _cl_object *coil = objectAt(QPointF(211.2, 160));
    QVERIFY(coil);
    QCOMPARE(coil->cl_vCommandIndex, 1);

    // On a command, Return starts the operand entry of its first slot.
    cl_vView->click(cellCentre(QPointF(211.2, 160)));
    cl_vView->key(Qt::Key_Return);
    // One entry is asked for: the coil's number with slot 0. The outer parentheses keep the commas
    // of the template and the braces from being read as further macro arguments.
    QCOMPARE(host()->cl_vOperandEntries, (QList<QPair<int, int>>{{coil->cl_vItemNo, 0}}));
    QVERIFY(cl_vLayer->cl_vKeyboardChain);
    QCOMPARE(cl_vLayer->cl_vChainSlot, 0);
}

void TestEditing::joiningByKeyboard()
{
    _cl_object *a = placeAt(QPointF(121.2, 160));
    _cl_object *b = placeAt(QPointF(391.2, 160), QStringLiteral("ou"));
    QCOMPARE(a->cl_vOutputConnector, -1);
    const int steps = stack()->count();

    // Space on b (the object to feed), three cells left to a, Space again.
    cl_vView->key(Qt::Key_Space);
    QVERIFY(cl_vLayer->cl_vConnectLine);
    for (int i = 0; i < 3; ++i)
        cl_vView->key(Qt::Key_Left);
    // Three cells of 90 lead from 391.2 back to 121.2, where the cursor picks up a as its current
    // object.
    QCOMPARE(cl_vLayer->cl_vCursor->cl_vCurrentObject, a);
    cl_vView->key(Qt::Key_Space);

    QVERIFY(!cl_vLayer->cl_vConnectLine);
    QVERIFY(!cl_vLayer->cl_vConnectStep);
    QCOMPARE(cl_vLayer->cl_fConnectorCount(), 1);
    const _cl_connector *wire = cl_vLayer->cl_fConnector(a->cl_vOutputConnector);
    QVERIFY(wire);
    QCOMPARE(wire->cl_vSources, QList<int>{a->cl_vItemNo});
    QCOMPARE(wire->cl_vTargets, QList<int>{b->cl_vItemNo});
    QCOMPARE(stack()->count(), steps + 1);
    // Stack positions count from 0, so the old count is the position of the newly pushed step.
    const QUndoCommand *macro = stack()->command(steps);
    QCOMPARE(macro->text(), QStringLiteral("Komutlar bağlandı"));
    // The join is recorded as two KomutBagla commands inside one macro, so a single undo frees
    // both the output of a and the input of b and leaves no wire on the page.
    QCOMPARE(macro->childCount(), 2);
    QVERIFY(dynamic_cast<const KomutBagla *>(macro->child(0)));
    QVERIFY(dynamic_cast<const KomutBagla *>(macro->child(1)));

    stack()->undo();
    paintPage(*cl_vLayer);
    QCOMPARE(a->cl_vOutputConnector, -1);
    QCOMPARE(b->cl_vInputConnector, -1);
    QCOMPARE(cl_vLayer->cl_fConnectorCount(), 0);
}

void TestEditing::spaceThenEscapeChangesNothing()
{
    placeAt(QPointF(211.2, 160));
    const QByteArray before = pageBytes();
    cl_vView->key(Qt::Key_Space);
    // Space alone only opens a pending join. Escape has to clear all three traces of it, the step
    // flag, the drawn line and the remembered source, or the next Space would finish a join the
    // user gave up.
    QVERIFY(cl_vLayer->cl_vConnectStep);
    cl_vView->key(Qt::Key_Escape);
    QVERIFY(!cl_vLayer->cl_vConnectStep);
    QVERIFY(!cl_vLayer->cl_vConnectLine);
    QVERIFY(!cl_vLayer->cl_vConnectSource);
    QCOMPARE(pageBytes(), before);
}

void TestEditing::spaceOnARailInputLeavesNothingPending()
{
    _cl_object *first = placeAt(QPointF(31.2, 160));
    // A contact placed in the first column, at 31.2, is joined to the rail by the placing itself,
    // so its input is already fed and Space has nothing to begin.
    QVERIFY(first->cl_fInputOnRail());
    cl_vView->key(Qt::Key_Space);
    QVERIFY(!cl_vLayer->cl_vConnectStep);
    QVERIFY(!cl_vLayer->cl_vConnectLine);
    QVERIFY(!cl_vLayer->cl_vConnectSource);
}

void TestEditing::spaceInTheFirstColumnJoinsTheRail()
{
    _cl_object *b = placeAt(QPointF(211.2, 270));
    QCOMPARE(b->cl_vInputConnector, -1);
    cl_vView->key(Qt::Key_Space);
    // Two cells of 90 lead from 211.2 to 31.2. No command stands in that cell, so the second Space
    // takes the rail as the source.
    cl_vView->key(Qt::Key_Left);
    cl_vView->key(Qt::Key_Left);
    QCOMPARE(cl_vLayer->cl_vCursor->x(), 31.2);
    cl_vView->key(Qt::Key_Space);
    QVERIFY(b->cl_fInputOnRail());
}

void TestEditing::draggingAWire()
{
    _cl_object *a = placeAt(QPointF(121.2, 160));
    _cl_object *b = placeAt(QPointF(391.2, 270), QStringLiteral("ou"));
    const int steps = stack()->count();
    // The hover comes first because it marks the port under the pointer, and the press then starts
    // a wire on that port; 2 is the mark of the output.
    cl_vView->hover(a->cl_fOutputPoint());
    QCOMPARE(a->cl_vPortHover, quint8(2));
    cl_vView->press(a->cl_fOutputPoint());
    QVERIFY(cl_vLayer->cl_vMouseConnect);
    QVERIFY(cl_vLayer->cl_vConnectLine);
    QCOMPARE(cl_vLayer->cl_vDragSource, a->cl_vItemNo);
    cl_vView->move(QPointF(300, 250));
    // While the button is down the far end of the line follows the pointer; the real wire is made
    // only at the release.
    QCOMPARE(cl_vLayer->cl_vConnectLine->line().p2(), QPointF(300, 250));
    QCOMPARE(a->pos(), QPointF(121.2, 160)); // drawing a wire moves nothing
    cl_vView->move(b->cl_fInputPoint());
    cl_vView->release(b->cl_fInputPoint());
    finishAnimations(*cl_vLayer);

    QVERIFY(!cl_vLayer->cl_vConnectLine);
    QVERIFY(!cl_vLayer->cl_vMouseConnect);
    QCOMPARE(cl_vLayer->cl_vDropTarget, b->cl_vItemNo);
    QVERIFY(a->cl_vOutputConnector != -1);
    QCOMPARE(b->cl_vInputConnector, a->cl_vOutputConnector);
    QCOMPARE(stack()->count(), steps + 1);
    // A wire drawn with the mouse is one step and carries the same text as a join made by
    // keyboard.
    QCOMPARE(stack()->text(steps), QStringLiteral("Komutlar bağlandı"));
    QCOMPARE(a->pos(), QPointF(121.2, 160));
}

void TestEditing::draggingAWireIntoEmptySpaceCutsIt()
{
    _cl_object *a = placeAt(QPointF(121.2, 160));
    _cl_object *b = placeAt(QPointF(211.2, 160), QStringLiteral("ou"));
    // Neighbours are joined when the second one is placed, so there is a wire to cut without a
    // call to connect them.
    QCOMPARE(b->cl_vInputConnector, a->cl_vOutputConnector);
    cl_vView->hover(b->cl_fInputPoint());
    // The input is pulled off and dropped where there is neither a command nor a wire. The wire
    // had no other ends, so both a and b are left unconnected.
    cl_vView->drag(b->cl_fInputPoint(), QPointF(400, 500));
    paintPage(*cl_vLayer);
    QCOMPARE(a->cl_vOutputConnector, -1);
    QCOMPARE(b->cl_vInputConnector, -1);
    QCOMPARE(stack()->text(stack()->count() - 1), QStringLiteral("KomutBagSil"));

    // Released left of the rail's reach, a dragged input joins the rail.
    cl_vView->hover(a->cl_fInputPoint());
    // x = 20 lies left of the first column at 31.2, and there the release counts as reaching the
    // rail whatever the height: a stands in row 160 and the drop is at 500.
    cl_vView->drag(a->cl_fInputPoint(), QPointF(20, 500));
    QVERIFY(a->cl_fInputOnRail());
    // b cannot: its wire from the rail would run through a.
    cl_vView->hover(b->cl_fInputPoint());
    cl_vView->drag(b->cl_fInputPoint(), QPointF(20, 500));
    QVERIFY(!b->cl_fInputOnRail());
    QVERIFY(cl_vLayer->cl_fCheckPlacement());
}

void TestEditing::draggingAWireOntoAnotherWireJoinsIt()
{
    _cl_object *a = placeAt(QPointF(121.2, 160));
    _cl_object *b = placeAt(QPointF(121.2, 380));
    _cl_object *c = placeAt(QPointF(481.2, 380), QStringLiteral("ou"));
    cl_vLayer->cl_fConnectCommands(b->cl_vItemNo, c->cl_vItemNo);
    const int wire = b->cl_vOutputConnector;
    cl_vView->hover(a->cl_fOutputPoint());
    cl_vView->drag(a->cl_fOutputPoint(), QPointF(300, 410)); // released on the wire b-c
    QCOMPARE(a->cl_vOutputConnector, wire);
    // The output of a joins the existing wire rather than getting a new one: the number stays the
    // same and a is added behind b in the sources. The order of this list is part of the check.
    QCOMPARE(cl_vLayer->cl_fConnector(wire)->cl_vSources, QList<int>({b->cl_vItemNo, a->cl_vItemNo}));
    QCOMPARE(c->cl_vInputConnector, wire);
}

void TestEditing::aWireDroppedOnTheSameSideJoinsOrSaysWhy_data()
{
    QTest::addColumn<QString>("page");  // commands "cell:short name", first the target, then the dragged one
    QTest::addColumn<QString>("joins"); // the joins made before the drag: "from>to" by place in the list
    QTest::addColumn<bool>("inputs");   // an input dragged onto an input, else an output onto an output
    QTest::addColumn<QString>(
        "outcome"); // "wire": the dragged side joins the target's wire; "rail"; or the note
    // "0>1" joins the upper contact to the coil before the drag. The lower contact's output is
    // then dropped on the upper one's, and both end up feeding the coil through the same wire.
    QTest::newRow("an output onto the output of the contact above, which feeds a coil")
        << "31.2,160:no;301.2,160:ou;31.2,270:no"
        << "0>1" << false << "wire";
    // Neither output has a wire, so there is nothing to join and the note sends the user to an
    // input instead.
    QTest::newRow("an output onto an output that feeds nothing")
        << "31.2,160:no;31.2,270:no"
        << "" << false << "Bu çıkış bir komuta bağlı değil: kabloyu bir komutun girişine bırakınız.";
    // The target stands in the first column and is joined to the rail by its placing, so the
    // dragged input is expected on the rail as well.
    QTest::newRow("an input onto an input on the rail") << "31.2,160:no;121.2,270:no"
                                                        << "" << true << "rail";
    // No join is listed, yet the target's input has a wire: the second contact is placed directly
    // left of it, at 31.2 beside 121.2, and the placing joins neighbours.
    QTest::newRow("an input onto an input a contact feeds") << "121.2,160:no;31.2,160:no;121.2,270:no"
                                                            << "" << true << "wire";
    QTest::newRow("an input onto an input fed by nothing")
        << "211.2,160:no;211.2,270:no"
        << "" << true << "Bu giriş bir yere bağlı değil: kabloyu bir komutun çıkışına bırakınız.";
}

// A wire dragged from one side of a command and dropped on the same side of
// another (the output of the contact above, say): it joins the wire already
// on that side, as a parallel branch is drawn, or the user is told at the
// drop point why nothing was joined; it never vanishes without a word.
void TestEditing::aWireDroppedOnTheSameSideJoinsOrSaysWhy()
{
    QFETCH(QString, page);
    QFETCH(QString, joins);
    QFETCH(bool, inputs);
    QFETCH(QString, outcome);
    QList<_cl_object *> objects;
    for (const QString &entry : page.split(QLatin1Char(';'))) {
        // An entry such as "31.2,160:no" is cut at the colon into the cell and the short name, and
        // the cell at the comma into x and y.
        const QStringList place = entry.section(QLatin1Char(':'), 0, 0).split(QLatin1Char(','));
        objects << placeAt(QPointF(place.at(0).toDouble(), place.at(1).toDouble()),
                           entry.section(QLatin1Char(':'), 1));
        QVERIFY(objects.last());
    }
    // SkipEmptyParts lets a row without joins pass the loop no times; an empty part would
    // otherwise be read as a join of command 0 to itself.
    for (const QString &join : joins.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        cl_vLayer->cl_fConnectCommands(objects.at(join.section(QLatin1Char('>'), 0, 0).toInt())->cl_vItemNo,
                                       objects.at(join.section(QLatin1Char('>'), 1).toInt())->cl_vItemNo);
    // The target is the first command, the dragged one the last.
    _cl_object *target = objects.first();
    _cl_object *dragged = objects.last();
    // Taken before the drag, so that the later check proves the dragged side joined this very wire
    // and not a new one with both ends on it.
    const int wire = inputs ? target->cl_vInputConnector : target->cl_vOutputConnector;
    const QPointF from = inputs ? dragged->cl_fInputPoint() : dragged->cl_fOutputPoint();
    const QPointF to = inputs ? target->cl_fInputPoint() : target->cl_fOutputPoint();
    const QStringList before = wires();
    cl_vView->hover(from);
    // Without a marked port the press would take hold of the command instead of a wire, and the
    // rest of the script would test a move.
    QVERIFY(dragged->cl_vPortHover != 0);
    cl_vView->drag(from, to);
    finishAnimations(*cl_vLayer);
    QVERIFY(!cl_vLayer->cl_vConnectLine);
    QVERIFY(cl_vLayer->cl_fCheckPlacement());
    if (outcome == QLatin1String("wire")) {
        QVERIFY(wire != -1);
        QCOMPARE(inputs ? dragged->cl_vInputConnector : dragged->cl_vOutputConnector, wire);
        // A join that succeeds must not show a refusal note.
        QVERIFY(_cl_refusalNote::cl_fShown(cl_vView->viewport()).isEmpty());
    } else if (outcome == QLatin1String("rail")) {
        QVERIFY(target->cl_fInputOnRail());
        QVERIFY(dragged->cl_fInputOnRail());
    } else {
        QCOMPARE(wires(), before);
        // The note may appear a little after the release, so the comparison is repeated while
        // events are processed, until it matches or times out.
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(cl_vView->viewport()), outcome);
        // Said where the wire was dropped.
        const QLabel *note = cl_vView->view()->findChild<QLabel *>(QStringLiteral("lumeraRefusalNote"));
        QVERIFY(note);
        // The drop point is mapped from the viewport to the view, the coordinates in which the
        // note's geometry is compared.
        const QPoint dropped = cl_vView->viewport()->mapTo(cl_vView->view(), cl_vView->at(to));
        // The note may stand just above or below the point: its rectangle is widened by 40 pixels
        // up and down, but by only 4 to the sides.
        QVERIFY2(note->geometry().adjusted(-4, -40, 4, 40).contains(dropped), "far from the drop point");
    }
    undoAll();
}

void TestEditing::movingWithTheMouse()
{
    _cl_object *a = placeAt(QPointF(121.2, 160));
    const int steps = stack()->count();
    // The command moves by the distance between the two centres, two columns and two rows: (121.2
    // + 180, 160 + 220) gives (301.2, 380).
    cl_vView->drag(cellCentre(QPointF(121.2, 160)), cellCentre(QPointF(301.2, 380)));
    QCOMPARE(a->pos(), QPointF(301.2, 380));
    QCOMPARE(stack()->count(), steps + 1);
    QCOMPARE(stack()->text(steps), QStringLiteral("Komutlar taşındı"));
    QVERIFY(cl_vLayer->cl_vAnimationTimer->isActive());
    QCOMPARE(cl_vLayer->cl_vAnimationTimer->interval(), _cl_layer::cl_cAnimationCheckMs);
    stack()->undo();
    // The undo is already recorded as done while the object is still travelling; its position is
    // only compared after the animation has ended.
    QCOMPARE(cl_vLayer->cl_vAnimationCount, 1); // the way back is shown in 300 ms
    finishAnimations(*cl_vLayer);
    QCOMPARE(cl_vLayer->cl_vAnimationCount, 0);
    QCOMPARE(a->pos(), QPointF(121.2, 160));
}

void TestEditing::aReleaseWithoutMovePushesNothing()
{
    placeAt(QPointF(121.2, 160));
    const int steps = stack()->count();
    cl_vView->click(cellCentre(QPointF(121.2, 160)));
    // A slip of 3 pixels while clicking ends on the same cell, so no step may be recorded that
    // undo would then seem to do nothing for.
    cl_vView->drag(cellCentre(QPointF(121.2, 160)), cellCentre(QPointF(121.2, 160)) + QPointF(3, 3));
    QCOMPARE(stack()->count(), steps);
}

void TestEditing::aClashSendsTheObjectBack()
{
    placeAt(QPointF(121.2, 160));
    _cl_object *b = placeAt(QPointF(121.2, 380));
    const int steps = stack()->count();
    // The target cell holds the first contact. The move is not recorded, and the contact goes back
    // in an animation, so the position is checked after that has finished.
    cl_vView->drag(cellCentre(QPointF(121.2, 380)), cellCentre(QPointF(121.2, 160)));
    QCOMPARE(stack()->count(), steps);
    finishAnimations(*cl_vLayer);
    QCOMPARE(b->pos(), QPointF(121.2, 380));
}

void TestEditing::droppingAContactOnAWire_data()
{
    // The answer the host gives when it is asked for the side: 1, 0, or -1 when the user backs
    // out.
    QTest::addColumn<int>("answer");
    QTest::newRow("left") << 1;
    QTest::newRow("right") << 0;
    QTest::newRow("cancelled") << -1;
}

void TestEditing::droppingAContactOnAWire()
{
    QFETCH(int, answer);
    _cl_object *a = placeAt(QPointF(121.2, 160));
    _cl_object *b = placeAt(QPointF(481.2, 160), QStringLiteral("ou"));
    cl_vLayer->cl_fConnectCommands(a->cl_vItemNo, b->cl_vItemNo);
    // Placed two rows below the wire and away from both commands, so that it has no connection of
    // its own before it is dropped.
    _cl_object *c = placeAt(QPointF(301.2, 380));
    paintPage(*cl_vLayer);
    const QByteArray before = pageBytes();
    const int wire = a->cl_vOutputConnector;
    const int steps = stack()->count();

    // The host takes its answer from this list in place of a dialog; the count of questions below
    // shows it was asked exactly once.
    host()->cl_vContactDirectionAnswers = {answer};
    cl_vView->drag(cellCentre(QPointF(301.2, 380)), cellCentre(QPointF(301.2, 160)));
    finishAnimations(*cl_vLayer);
    paintPage(*cl_vLayer);
    QCOMPARE(host()->cl_vContactDirectionQuestions, 1);

    // Backing out must put the contact back in its old cell and leave the wire with its number and
    // its one target.
    if (answer == -1) {
        QCOMPARE(c->pos(), QPointF(301.2, 380));
        QCOMPARE(a->cl_vOutputConnector, wire);
        QCOMPARE(cl_vLayer->cl_fConnector(wire)->cl_vTargets, QList<int>{b->cl_vItemNo});
        QCOMPARE(pageBytes(), before);
        return;
    }
    // Either way the contact stands in series between a and b.
    QCOMPARE(c->pos(), QPointF(301.2, 160));
    QCOMPARE(stack()->count(), steps + 1);
    QCOMPARE(stack()->text(steps), QStringLiteral("Kontak araya eklendi"));
    QCOMPARE(c->cl_vInputConnector, a->cl_vOutputConnector);
    QCOMPARE(b->cl_vInputConnector, c->cl_vOutputConnector);
    // The answer decides which side keeps the old wire. With 1 it stays on the output of the
    // contact, towards b, and the new wire comes from a; with 0 it stays on the input, and the new
    // wire goes on to b.
    QCOMPARE(answer == 1 ? c->cl_vOutputConnector : c->cl_vInputConnector, wire);
    QVERIFY(cl_vLayer->cl_fCheckPlacement());
    undoAll();
}

void TestEditing::ctrlStepsAndTheirUndo()
{
    _cl_object *a = placeAt(QPointF(121.2, 380));
    cl_vView->click(cellCentre(QPointF(121.2, 380)));
    QVERIFY(a->isSelected());
    const int steps = stack()->count();
    // keyHeld() leaves Ctrl down, which keeps the step mode open between the two keys;
    // releaseCtrl() is what ends it.
    cl_vView->keyHeld(Qt::Key_Up, Qt::ControlModifier);
    QVERIFY(cl_vLayer->cl_vCtrlMode);
    QVERIFY(host()->cl_vActions.contains(_cl_editorAction::CtrlFrameShow));
    QCOMPARE(a->pos(), QPointF(121.2, 270));
    cl_vView->keyHeld(Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(a->pos(), QPointF(121.2, 160));
    QCOMPARE(cl_vLayer->cl_vCursor->y(), 160.0); // the cursor follows
    QCOMPARE(stack()->count(), steps);           // nothing recorded while stepping
    cl_vView->releaseCtrl();
    QVERIFY(!cl_vLayer->cl_vCtrlMode);
    QVERIFY(host()->cl_vActions.contains(_cl_editorAction::CtrlFrameHide));
    // Both steps, 380 to 270 and 270 to 160, are recorded as one move when Ctrl is released, so
    // one undo goes straight back to 380.
    QCOMPARE(stack()->count(), steps + 1);
    QCOMPARE(stack()->text(steps), QStringLiteral("Komutlar taşındı"));
    stack()->undo();
    finishAnimations(*cl_vLayer);
    QCOMPARE(a->pos(), QPointF(121.2, 380));
}

void TestEditing::ctrlDeleteRemovesTheCursorRow()
{
    placeAt(QPointF(121.2, 160));
    _cl_object *below = placeAt(QPointF(121.2, 380));
    const QByteArray before = pageBytes();
    // The cursor is set on an empty cell of the first contact's row; the contact is removed
    // because it stands in that row, not because it was clicked.
    cl_vView->click(cellCentre(QPointF(391.2, 160)));
    cl_vView->key(Qt::Key_Delete, Qt::ControlModifier);
    cl_vView->releaseCtrl();
    QCOMPARE(cl_vLayer->cl_fObjectCount(), 1);
    // The row below closes up by one row height: 380 - 110 = 270.
    QCOMPARE(below->pos(), QPointF(121.2, 270));
    QVERIFY(dynamic_cast<const SatrSil *>(stack()->command(stack()->count() - 1)));
    stack()->undo();
    QCOMPARE(pageBytes(), before);
}

void TestEditing::ctrlDeleteCutsTheStepSelectionLoose()
{
    _cl_object *a = placeAt(QPointF(121.2, 160));
    _cl_object *b = placeAt(QPointF(211.2, 160), QStringLiteral("ou"));
    QVERIFY(b->cl_vInputConnector != -1);
    cl_vView->click(cellCentre(QPointF(211.2, 160)));
    QVERIFY(b->isSelected());
    // The same keys as for deleting a row do something else when the cursor's command is selected:
    // they cut its wires, and both commands stay on the page.
    cl_vView->key(Qt::Key_Delete, Qt::ControlModifier); // b is the Ctrl step selection
    cl_vView->releaseCtrl();
    paintPage(*cl_vLayer);
    QCOMPARE(b->cl_vInputConnector, -1);
    QCOMPARE(a->cl_vOutputConnector, -1);
    QCOMPARE(cl_vLayer->cl_fObjectCount(), 2);
    QCOMPARE(stack()->text(stack()->count() - 1), QStringLiteral("Delete Connections"));
}

void TestEditing::navigation_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QPointF>("to");
    // Rows are 110 apart, so one row down from 50 is 160 and a page of four rows is 440: 50 to
    // 490, or 600 to 160. Moves past the top or the right edge leave the cursor where it is.
    QTest::newRow("down one row") << QPointF(121.2, 50) << int(Qt::Key_Down) << QPointF(121.2, 160);
    QTest::newRow("up from the top stays") << QPointF(121.2, 50) << int(Qt::Key_Up) << QPointF(121.2, 50);
    QTest::newRow("up one row") << QPointF(121.2, 270) << int(Qt::Key_Up) << QPointF(121.2, 160);
    QTest::newRow("page down four rows")
        << QPointF(121.2, 50) << int(Qt::Key_PageDown) << QPointF(121.2, 490);
    QTest::newRow("page up four rows") << QPointF(121.2, 600) << int(Qt::Key_PageUp) << QPointF(121.2, 160);
    QTest::newRow("left") << QPointF(211.2, 160) << int(Qt::Key_Left) << QPointF(121.2, 160);
    QTest::newRow("right") << QPointF(211.2, 160) << int(Qt::Key_Right) << QPointF(301.2, 160);
    QTest::newRow("right edge") << QPointF(571.2, 160) << int(Qt::Key_Right) << QPointF(571.2, 160);
    QTest::newRow("home") << QPointF(391.2, 270) << int(Qt::Key_Home) << QPointF(31.2, 270);
}

void TestEditing::navigation()
{
    QFETCH(QPointF, from);
    QFETCH(int, key);
    QFETCH(QPointF, to);
    cl_vView->click(cellCentre(from));
    QCOMPARE(cl_vLayer->cl_vCursor->pos(), from);
    // The key travels through the table as an int and is turned back into a Qt::Key here.
    cl_vView->key(Qt::Key(key));
    QCOMPARE(cl_vLayer->cl_vCursor->pos(), to);
}

void TestEditing::linkModeRefusesEditingKeys()
{
    placeAt(QPointF(121.2, 160));
    const QByteArray before = pageBytes();
    const int index = stack()->index();
    // Set only after the contact is placed and the record taken, since placing is refused in this
    // mode.
    host()->cl_vLinkModu = 2;
    const QString refusal = QStringLiteral("Link modunda işlem gerçekleştirilemez!");
    cl_vView->key(Qt::Key_Z, Qt::ControlModifier);
    cl_vView->key(Qt::Key_Y, Qt::ControlModifier);
    // Undo and redo give one warning each, and the unchanged index shows that neither was carried
    // out.
    QCOMPARE(warnings(), QStringList({refusal, refusal}));
    QCOMPARE(stack()->index(), index);
    // Copy is reached, and refuses by itself; so do the row and label keys.
    cl_vView->key(Qt::Key_C, Qt::ControlModifier);
    cl_vView->key(Qt::Key_I, Qt::ControlModifier);
    cl_vView->key(Qt::Key_E, Qt::ControlModifier);
    cl_vView->releaseCtrl();
    QCOMPARE(warnings().size(), 5);
    QCOMPARE(warnings().count(refusal), 5);
    cl_vView->keys(QStringLiteral("no")); // no command is placed either
    // The two letters give one more refusal, not one for each letter: 2 for undo and redo, 3 for
    // copy, row and label, 1 for the placing.
    QCOMPARE(warnings().count(refusal), 6);
    QCOMPARE(cl_vLayer->cl_fObjectCount(), 1);
    QCOMPARE(stack()->index(), index);
    // Link mode is switched off again before the record is compared, so both records are taken in
    // the same mode.
    host()->cl_vLinkModu = 0;
    QCOMPARE(pageBytes(), before);
}

void TestEditing::webPageKeys()
{
    auto web = cl_vProject->newLayer(_cl_layer::PageWeb);
    web->cl_fCreatePageProperties(-1);
    // A second view for the web page. It is declared after the layer it shows, so it is destroyed
    // first.
    PageView view(*web);
    web->cl_fAddCommand(60);
    _cl_object *lamp = web->cl_fObject(web->cl_fObjectCount() ? 0 : -1);
    QVERIFY(lamp);
    lamp->setSelected(true);
    const QPointF at = lamp->pos();
    view.key(Qt::Key_L);
    view.key(Qt::Key_Left);
    view.key(Qt::Key_Down);
    // L asks for left alignment. It is still the last action after the two arrow keys, so those
    // reach the host as no action at all.
    QCOMPARE(host()->cl_vActions.last(), _cl_editorAction::AlignLeft);
    // An arrow key moves the selected object by one unit and not by a ladder cell: one left and
    // one down gives (-1, 1).
    QCOMPARE(lamp->pos(), at + QPointF(-1, 1));
    QVERIFY(web->cl_vTypedKeys.isEmpty()); // no ladder handling on web pages
}

void TestEditing::draggingNearTheEdgeScrolls()
{
    QScrollBar *bar = cl_vView->view()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    const int height = cl_vView->view()->height();
    cl_vView->press(QPointF(400, 300));
    // 20 above the lower edge of the view is close enough to start scrolling while the button is
    // held.
    cl_vView->move(QPointF(400, height - 20));
    QVERIFY(cl_vLayer->cl_vScrollTimer->isActive());
    QCOMPARE(cl_vLayer->cl_vScrollTimer->interval(), 1);
    QVERIFY(cl_vLayer->cl_vScrollDown);
    // The timer's slot is called by hand, so the distance does not depend on how often the timer
    // fires. One call scrolls by 14, and two give 28.
    cl_vLayer->scrolltimerOK();
    cl_vLayer->scrolltimerOK();
    QCOMPARE(bar->value(), 28);
    QVERIFY(!cl_vLayer->cl_vScrollPending);
    // Back in the middle of the view the timer must stop, or the page would go on scrolling under
    // a pointer at rest.
    cl_vView->move(QPointF(400, 300));
    QVERIFY(!cl_vLayer->cl_vScrollTimer->isActive());
    cl_vView->move(QPointF(400, 10)); // above the visible top
    QVERIFY(cl_vLayer->cl_vScrollTimer->isActive());
    QVERIFY(!cl_vLayer->cl_vScrollDown);
    cl_vLayer->scrolltimerOK();
    // One step up from 28: 28 - 14 = 14.
    QCOMPARE(bar->value(), 14);
    cl_vView->release(QPointF(400, 10));
    // The pointer is still in the upper zone, so it is the release that has to stop the timer
    // here.
    QVERIFY(!cl_vLayer->cl_vScrollTimer->isActive());
}

void TestEditing::theScriptUndoesToTheFirstPage()
{
    // The page as it was opened: a contact on the rail and a coil after it.
    _cl_object *start = cl_vLayer->cl_fCreateObject(0, QPointF(31.2, 50));
    start->cl_fSetOperand(0, cl_vProject->operand(QStringLiteral("Start")));
    _cl_object *coil = cl_vLayer->cl_fCreateObject(1, QPointF(571.2, 50));
    cl_vLayer->cl_fConnectToRail(start->cl_vItemNo, false);
    cl_vLayer->cl_fConnectCommands(start->cl_vItemNo, coil->cl_vItemNo);
    // The opening page is built through the same layer calls that editing uses. Clearing the stack
    // makes it the bottom that undoAll() returns to; otherwise undoing could take the page itself
    // apart.
    stack()->clear();
    const QByteArray before = pageBytes();

    _cl_object *a = placeAt(QPointF(31.2, 160));
    _cl_object *b = placeAt(QPointF(121.2, 160));
    _cl_object *c = placeAt(QPointF(391.2, 270), QStringLiteral("ou"));
    cl_vView->key(Qt::Key_Space); // c is to be fed ...
    // From c at (391.2, 270) one row up and three cells left lead to b at (121.2, 160).
    cl_vView->key(Qt::Key_Up);
    cl_vView->key(Qt::Key_Left);
    cl_vView->key(Qt::Key_Left);
    cl_vView->key(Qt::Key_Left);
    QCOMPARE(cl_vLayer->cl_vCursor->cl_vCurrentObject, b);
    cl_vView->key(Qt::Key_Space); // ... by b
    cl_vView->hover(a->cl_fOutputPoint());
    // The coil's input already has the wire from start, and the output of a has the wire to b, so
    // this drop brings two existing wires together.
    cl_vView->drag(a->cl_fOutputPoint(), coil->cl_fInputPoint()); // wires merge
    cl_vView->drag(cellCentre(QPointF(391.2, 270)), cellCentre(QPointF(481.2, 380)));
    finishAnimations(*cl_vLayer);
    // The click moves the cursor and the selection from c to b, so that Delete takes b.
    cl_vView->click(cellCentre(QPointF(121.2, 160)));
    cl_vView->key(Qt::Key_Delete);
    paintPage(*cl_vLayer);
    QVERIFY(cl_vLayer->cl_fCheckPlacement());
    // Start, coil, a, b and c made five; without b there are four.
    QCOMPARE(cl_vLayer->cl_fObjectCount(), 4);
    QCOMPARE(c->pos(), QPointF(481.2, 380));
    // Without this check the script would also pass if none of the edits had taken effect.
    QVERIFY(pageBytes() != before);

    undoAll();
    QCOMPARE(pageBytes(), before);
}

namespace {

// What stands on the page before the placing.
enum class Before { Nothing, ContactOnTheLeft, CoilOnTheRight, FreedRailWire };

} // namespace

// Lets the enum be a column type for addColumn() and QFETCH. It has to stand outside any namespace
// and ahead of the first use.
Q_DECLARE_METATYPE(Before)

void TestEditing::aPlacingUndoneLeavesNoWireBehind_data()
{
    QTest::addColumn<Before>("before");
    QTest::addColumn<QPointF>("cell");
    QTest::addColumn<QString>("wireMade"); // the wire the placing adds, as wires() shows it

    // Item numbers run from 0 in the order the objects are made; the placed
    // contact takes the next one.
    QTest::newRow("on the rail") << Before::Nothing << QPointF(31.2, 160) << "0 rail 0 |";
    // The contact made beforehand is object 0 and the placed one object 1, so wire 0 runs from
    // source 0 to target 1. Before a coil the roles change: the coil is object 0 and the target,
    // the placed contact object 1 and the source.
    QTest::newRow("after a contact") << Before::ContactOnTheLeft << QPointF(211.2, 160) << "0 1 | 0";
    QTest::newRow("before a coil") << Before::CoilOnTheRight << QPointF(121.2, 160) << "0 0 | 1";
    // The number a wire left behind frees is the lowest free one again.
    QTest::newRow("on the rail, under a freed number")
        << Before::FreedRailWire << QPointF(31.2, 380) << "1 rail 3 |";
}

// The placing makes a wire with its object; Ctrl+Z takes both away at once,
// without waiting for a paint: the page's wires and its saved record are
// those from before the placing right after the key, and Ctrl+Y brings back
// the very wire the placing made.
void TestEditing::aPlacingUndoneLeavesNoWireBehind()
{
    QFETCH(Before, before);
    QFETCH(QPointF, cell);
    QFETCH(QString, wireMade);

    switch (before) {
    case Before::Nothing:
        break;
    case Before::ContactOnTheLeft:
        QVERIFY(cl_vLayer->cl_fCreateObject(0, QPointF(121.2, 160)));
        break;
    case Before::CoilOnTheRight:
        QVERIFY(cl_vLayer->cl_fCreateObject(1, QPointF(211.2, 160)));
        break;
    case Before::FreedRailWire:
        // Three contacts in rows 50, 160 and 270 take objects 0 to 2. Cutting the middle one off
        // the rail frees wire number 1 between two that are still in use, so the fourth contact,
        // object 3, gets that number.
        for (int row = 0; row < 3; ++row) {
            const _cl_object *contact = cl_vLayer->cl_fCreateObject(0, QPointF(31.2, 50 + 110.0 * row));
            QVERIFY(contact);
            cl_vLayer->cl_fConnectToRail(contact->cl_vItemNo, true);
        }
        cl_vLayer->cl_fDisconnect(1, true);
        break;
    }
    paintPage(*cl_vLayer);
    // The preparation is not to be undone: with the stack empty, the placing is its only step and
    // the first Ctrl+Z takes back just that.
    stack()->clear();
    const QStringList wiresBefore = wires();
    const QByteArray recordBefore = unpaintedBytes();
    const int objects = cl_vLayer->cl_fObjectCount();

    QVERIFY(placeAt(cell));
    QCOMPARE(cl_vLayer->cl_fObjectCount(), objects + 1);
    QCOMPARE(stack()->count(), 1);
    const QStringList wiresPlaced = wires();
    QStringList expected = QStringList(wiresBefore) << wireMade;
    // The new wire is appended to the expected list, but wires() lists by number: a reused 1
    // stands between 0 and 2. Sorting both lists takes the order out of the comparison.
    expected.sort();
    QStringList placed = wiresPlaced;
    placed.sort();
    QCOMPARE(placed, expected);
    const QByteArray recordPlaced = unpaintedBytes();

    // Undo, redo, undo: the second undo shows that the redone placing can be taken back as
    // completely as the first. The loop leaves in the middle of round two, so the page ends in its
    // undone state.
    for (int round = 0; round < 2; ++round) {
        cl_vView->keyHeld(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cl_vLayer->cl_fObjectCount(), objects);
        QCOMPARE(wires(), wiresBefore);
        // Compared without a paint, so a wire that only disappears at the next paint would be
        // found here.
        QCOMPARE(unpaintedBytes(), recordBefore);
        if (round == 1)
            break;
        cl_vView->keyHeld(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(cl_vLayer->cl_fObjectCount(), objects + 1);
        // Compared unsorted with the list from the first placing, so redo must bring the wire back
        // under its old number and with the same ends.
        QCOMPARE(wires(), wiresPlaced);
        QCOMPARE(unpaintedBytes(), recordPlaced);
    }
    // A paint finds nothing left to take away.
    QCOMPARE(pageBytes(), recordBefore);
    QVERIFY(cl_vLayer->cl_fCheckPlacement());
}

// Supplies main() for the test class. The moc file has to be included below because the class with
// Q_OBJECT is declared in this source file and not in a header.
LUMERA_TEST_MAIN(TestEditing)
#include "tst_editing.moc"
