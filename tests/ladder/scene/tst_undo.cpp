// Undo commands: editing scripts that return the page to its exact earlier
// record, the history limit, the refusal pattern, and the particular rules
// of each command (operands and their use counts, wires, contact insertion,
// moves, labels, rows).
#include "ladder/scene/connector.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/object.h"
#include "ladder/scene/undocommands.h"
#include "tests/ladder/scene/scenefixture.h"
#include "tests/support/testenvironment.h"

#include <QUndoStack>

using namespace lumera;
using namespace lumera::test;

// Each test edits a page of its own through the undo stack and checks the objects, the wires or
// the whole page record after undo and redo. The private helpers push the command sequences that
// several tests share.
class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void scriptReturnsToEarlierRecords();
    void addUndoRedoKeepsNumberAndOperands();
    void removeUndoKeepsUseCount();
    void setOperandCounts();
    void newWireUndoneDisappearsAndComesBack();
    void insertContactOnTheTargetSide();
    void insertContactOnTheSourceSide();
    void disconnectingTheRailTarget();
    void movesAnimateAfterTheFirstRedo();
    void labels();
    void rowInsertion();
    void rowRemovalIsRestoredWhole();
    void theTwentyFirstStepDropsTheOldest();
    void aRefusedStepCannotBeRedone();
    void aDeletedOperandLeavesTheHistory();
    void callBindingsComeBackWithTheObject();
    void callBindingsComeBackUnderTheNewName_data();
    void callBindingsComeBackUnderTheNewName();
    void joinsBeyond255AreRefused();
    void everyEditMarksTheProjectChanged();

private:
    _cl_object *place(int commandIndex, const QPointF &pos, const QString &operand = QString());
    int connect(int from, int to);
    void disconnect(int itemNo, bool inputSide);
    void merge(int target, int source);
    void remove(int itemNo);
    QByteArray pageBytes();
    void undoAll();
    void redoAll();
    // The stack is the page's own, so it changes with every new page.
    QUndoStack *stack() const { return cl_vLayer->cl_vUndoStack; }

    // Declared before the page, so that it is destroyed after it.
    std::unique_ptr<SceneProject> cl_vProject;
    std::unique_ptr<_cl_layer> cl_vLayer;
};

void TestUndo::init()
{
    // The old page goes first, while the project it was made from still exists.
    cl_vLayer.reset();
    cl_vProject = std::make_unique<SceneProject>();
    cl_vLayer = cl_vProject->newLayer();
}

// The edits as the page's editing operations make them.
_cl_object *TestUndo::place(int commandIndex, const QPointF &pos, const QString &operand)
{
    // The object is made before its command, which is told so by the argument true and takes over
    // the existing number. The returned pointer serves only until the object is taken off the
    // page; after an undo, look it up again by number.
    _cl_object *object = cl_vLayer->cl_fCreateObject(commandIndex, pos);
    // The operand is set directly and not as a step, so undoing the placing takes both away at
    // once.
    if (!operand.isEmpty())
        object->cl_fSetOperand(0, cl_vProject->operand(operand));
    stack()->push(
        new AddKontakCommand(cl_vLayer.get(), true, commandIndex, object->pos(), object->cl_vItemNo));
    return object;
}

// Joins the output side of one object to the input side of another through a new wire. The macro
// makes both joins one step for undo.
int TestUndo::connect(int from, int to)
{
    // The wire has to exist under this number before the two joins name it.
    const int number = cl_vLayer->cl_fFreeConnectorNumber();
    cl_vLayer->cl_fCreateConnector(number);
    stack()->beginMacro(QStringLiteral("Komutlar bağlandı"));
    stack()->push(new KomutBagla(cl_vLayer.get(), from, false, number));
    stack()->push(new KomutBagla(cl_vLayer.get(), to, true, number));
    stack()->endMacro();
    return number;
}

// Parts one side of an object; a wire left without sources or targets lets
// go of everything still on it.
void TestUndo::disconnect(int itemNo, bool inputSide)
{
    const _cl_object *object = cl_vLayer->cl_fObject(itemNo);
    const int number = inputSide ? object->cl_vInputConnector : object->cl_vOutputConnector;
    // An unjoined side returns before the macro begins, so no empty step is left in the history.
    if (number == -1)
        return;
    stack()->beginMacro(QStringLiteral("KomutBagSil"));
    stack()->push(new KomutBagSil(cl_vLayer.get(), itemNo, inputSide, number));
    // Looked up again after the push, because the wire may have changed or gone with it.
    const _cl_connector *wire = cl_vLayer->cl_fConnector(number);
    if (wire && wire->cl_fIsIncomplete()) {
        // Copies, since each push below takes an entry out of the wire's own lists.
        const QList<int> targets = wire->cl_vTargets;
        const QList<int> sources = wire->cl_vSources;
        for (int target : targets)
            stack()->push(new KomutBagSil(cl_vLayer.get(), target, true, number));
        for (int source : sources)
            stack()->push(new KomutBagSil(cl_vLayer.get(), source, false, number));
    }
    stack()->endMacro();
}

// Moves everything on wire `source` over to wire `target`.
void TestUndo::merge(int target, int source)
{
    // Both lists are copied before the first push, because parting the objects empties the wire's
    // lists and the wire itself can go. The pointer is not used afterwards.
    const _cl_connector *wire = cl_vLayer->cl_fConnector(source);
    const QList<int> targets = wire->cl_vTargets;
    const QList<int> sources = wire->cl_vSources;
    stack()->beginMacro(QStringLiteral("Komutlar bağlandı"));
    for (int item : targets) {
        // Parted first, then joined: one side of an object holds a single wire number. Joined
        // items go to the end of the target wire's lists.
        stack()->push(new KomutBagSil(cl_vLayer.get(), item, true, source));
        stack()->push(new KomutBagla(cl_vLayer.get(), item, true, target));
    }
    for (int item : sources) {
        stack()->push(new KomutBagSil(cl_vLayer.get(), item, false, source));
        stack()->push(new KomutBagla(cl_vLayer.get(), item, false, target));
    }
    stack()->endMacro();
}

// Frees both sides before the object goes, so no wire keeps the number of an object that is no
// longer there. The inner macros become part of this one, and the deletion is a single step.
void TestUndo::remove(int itemNo)
{
    stack()->beginMacro(QStringLiteral("Komutlar silindi"));
    disconnect(itemNo, true);
    disconnect(itemNo, false);
    stack()->push(new RemoveCommand(cl_vLayer.get(), itemNo));
    stack()->endMacro();
}

// The page's record with the project-wide item counter held still: numbers
// handed out are never taken back, so undoing leaves the counter as it is.
QByteArray TestUndo::pageBytes()
{
    const int counter = cl_vProject->cl_vHost->cl_vItemCounter;
    cl_vProject->cl_vHost->cl_vItemCounter = 0;
    const QByteArray bytes = recordOf(*cl_vLayer);
    // Put back at once, or the next object would be given a number already in use.
    cl_vProject->cl_vHost->cl_vItemCounter = counter;
    return bytes;
}

// A move that is undone runs as an animation, so it is finished before the next step reads
// positions. Painting after each step also clears away wires that have lost all their ends.
void TestUndo::undoAll()
{
    while (stack()->canUndo()) {
        stack()->undo();
        finishAnimations(*cl_vLayer);
        paintPage(*cl_vLayer);
    }
}

void TestUndo::redoAll()
{
    while (stack()->canRedo()) {
        stack()->redo();
        finishAnimations(*cl_vLayer);
        paintPage(*cl_vLayer);
    }
}

// Runs a longer editing script and compares the whole page record after undoing all, redoing all
// and undoing all again.
void TestUndo::scriptReturnsToEarlierRecords()
{
    // A page that already holds a contact on the rail.
    _cl_object *first = cl_vLayer->cl_fCreateObject(0, QPointF(31.2, 50));
    first->cl_fSetOperand(0, cl_vProject->operand("Start"));
    stack()->push(new KomutSolaBagla(cl_vLayer.get(), first->cl_vItemNo));
    // Emptying the history makes this page the floor that undoAll comes back to; the first contact
    // and its rail wire stay.
    stack()->clear();
    const QByteArray before = pageBytes();

    // Place, move, connect, merge two wires, delete.
    _cl_object *a = place(0, QPointF(31.2, 160), "A");
    _cl_object *b = place(0, QPointF(211.2, 160), "B");
    // The object is moved before the push, since the command is not given any position and has to
    // find the old one and the new one at the object.
    b->setPos(121.2, 160);
    stack()->push(new MoveUndoCommand(cl_vLayer.get(), false, b->cl_vItemNo, false));
    const int ab = connect(a->cl_vItemNo, b->cl_vItemNo);
    _cl_object *c = place(1, QPointF(571.2, 160), "Motor");
    _cl_object *d = place(0, QPointF(211.2, 270), "D");
    _cl_object *x = place(1, QPointF(571.2, 270), "Lamba");
    const int dc = connect(d->cl_vItemNo, c->cl_vItemNo);
    const int bx = connect(b->cl_vItemNo, x->cl_vItemNo);
    merge(dc, bx); // joining b to c, whose wires both exist
    paintPage(*cl_vLayer);
    // All ends of this wire were moved over, so nothing keeps it on the page.
    QCOMPARE(cl_vLayer->cl_fConnector(bx), nullptr);
    // d was there first and b was added behind it; the order of the lists is part of what is
    // checked.
    QCOMPARE(cl_vLayer->cl_fConnector(dc)->cl_vSources, QList<int>({d->cl_vItemNo, b->cl_vItemNo}));
    QCOMPARE(cl_vLayer->cl_fConnector(dc)->cl_vTargets, QList<int>({c->cl_vItemNo, x->cl_vItemNo}));
    QCOMPARE(b->cl_vOutputConnector, dc);
    remove(a->cl_vItemNo);
    paintPage(*cl_vLayer);
    QCOMPARE(cl_vLayer->cl_fConnector(ab), nullptr); // the wire a-b went with a's deletion
    // a was the only source of that wire, so disconnect() also let go of b.
    QCOMPARE(b->cl_vInputConnector, -1);
    // Five placings, one move, three connections, one merge and one deletion make eleven steps,
    // since each macro counts as one. That stays below the limit of 20, so everything can be
    // undone.
    QCOMPARE(stack()->count(), 11);
    const QByteArray after = pageBytes();
    QVERIFY(after != before);

    // Undoing takes the placed objects off the page, so the pointers from above are not used from
    // here on.
    undoAll();
    QCOMPARE(pageBytes(), before);
    redoAll();
    QCOMPARE(pageBytes(), after);
    // The second round undoes steps whose objects were made anew by redo.
    undoAll();
    QCOMPARE(pageBytes(), before);
}

void TestUndo::addUndoRedoKeepsNumberAndOperands()
{
    // A known start value makes the item number predictable.
    cl_vProject->cl_vHost->cl_vItemCounter = 41;
    _cl_object *object = place(20, QPointF(121.2, 160), "Level");
    QCOMPARE(object->cl_vItemNo, 41);
    QCOMPARE(cl_vProject->operand("Level")->cl_vUseCount, 1);
    stack()->undo();
    QCOMPARE(cl_vLayer->cl_fObject(41), nullptr);
    // An object that is not on the page does not count as a use of its operand.
    QCOMPARE(cl_vProject->operand("Level")->cl_vUseCount, 0);
    stack()->redo();
    // Fetched again by number, because the old pointer went with the undo.
    _cl_object *back = cl_vLayer->cl_fObject(41);
    QVERIFY(back);
    QCOMPARE(back->pos(), QPointF(121.2, 160));
    QCOMPARE(back->cl_fOperand(0), cl_vProject->operand("Level"));
    QCOMPARE(back->cl_fOperand(1), nullptr);
    QCOMPARE(cl_vProject->operand("Level")->cl_vUseCount, 1);
    // Only the first placing took a number; redo used 41 again.
    QCOMPARE(cl_vProject->cl_vHost->cl_vItemCounter, 42);

    // A step that creates the object itself.
    stack()->push(new AddKontakCommand(cl_vLayer.get(), false, 1, QPointF(301.2, 160), -1));
    QCOMPARE(cl_vLayer->cl_fObject(42)->cl_vCommandIndex, 1);
    stack()->undo();
    QCOMPARE(cl_vLayer->cl_fObject(42), nullptr);
    stack()->redo();
    QVERIFY(cl_vLayer->cl_fObject(42)); // under the number it got first
    QCOMPARE(cl_vProject->cl_vHost->cl_vItemCounter, 43);
}

void TestUndo::removeUndoKeepsUseCount()
{
    _cl_object *object = place(0, QPointF(31.2, 160), "Only");
    _cl_operandDataDeger *only = cl_vProject->operand("Only");
    QCOMPARE(only->cl_vUseCount, 1);
    stack()->push(new RemoveCommand(cl_vLayer.get(), object->cl_vItemNo));
    QCOMPARE(only->cl_vUseCount, 0);
    stack()->undo();
    QCOMPARE(only->cl_vUseCount, 1);
    // The first object of a new project has number 0. It is looked up because the old pointer
    // ended with the removal.
    QCOMPARE(cl_vLayer->cl_fObject(0)->cl_fOperand(0), only);
    // The second undo takes back the placing itself.
    stack()->undo();
    QCOMPARE(only->cl_vUseCount, 0);
    QCOMPARE(cl_vLayer->cl_fObjectCount(), 0);
}

void TestUndo::setOperandCounts()
{
    _cl_object *object = place(0, QPointF(31.2, 160), "Old");
    _cl_operandDataDeger *old = cl_vProject->operand("Old");
    _cl_operandDataDeger *fresh = cl_vProject->operand("New");
    // The old operand loses one use and the new one gains one; undo turns both around.
    stack()->push(new SetKontakOperand(cl_vLayer.get(), object->cl_vItemNo, 0, fresh));
    QCOMPARE(object->cl_fOperand(0), fresh);
    QCOMPARE(old->cl_vUseCount, 0);
    QCOMPARE(fresh->cl_vUseCount, 1);
    stack()->undo();
    QCOMPARE(object->cl_fOperand(0), old);
    QCOMPARE(old->cl_vUseCount, 1);
    QCOMPARE(fresh->cl_vUseCount, 0);
    // Emptying a slot counts only the operand that leaves.
    stack()->push(new SetKontakOperand(cl_vLayer.get(), object->cl_vItemNo, 0, nullptr));
    QCOMPARE(object->cl_fOperand(0), nullptr);
    QCOMPARE(old->cl_vUseCount, 0);
}

// Joins two contacts in two separate steps, without a macro, so that the step that made the wire
// can be watched on its own.
void TestUndo::newWireUndoneDisappearsAndComesBack()
{
    _cl_object *a = place(0, QPointF(31.2, 160));
    _cl_object *b = place(0, QPointF(121.2, 160));
    cl_vLayer->cl_fCreateConnector(0); // a new wire, not yet joined: it stays
    // With -1 the command makes the wire itself. Number 0 is taken by the wire above, so it gets
    // 1.
    stack()->push(new KomutBagla(cl_vLayer.get(), a->cl_vItemNo, false, -1));
    QCOMPARE(a->cl_vOutputConnector, 1);
    _cl_connector *wire = cl_vLayer->cl_fConnector(1);
    QCOMPARE(wire->cl_vSources, QList<int>({a->cl_vItemNo}));
    // A joined wire no longer counts as fresh.
    QVERIFY(!wire->cl_vFresh);
    stack()->push(new KomutBagla(cl_vLayer.get(), b->cl_vItemNo, true, 1));
    // One source and one target give two segments.
    QCOMPARE(wire->cl_vSegments.size(), 2);

    stack()->undo();
    stack()->undo();
    QCOMPARE(a->cl_vOutputConnector, -1);
    // The join that made the wire takes it away with its undo, not at the
    // next paint; the wire that was never joined stays.
    QCOMPARE(cl_vLayer->cl_fConnector(1), nullptr);
    QVERIFY(cl_vLayer->cl_fConnector(0));
    paintPage(*cl_vLayer);
    QCOMPARE(cl_vLayer->cl_fConnector(1), nullptr);

    // The wire is made again under number 1, which the second step refers to.
    stack()->redo();
    stack()->redo();
    QCOMPARE(a->cl_vOutputConnector, 1);
    QCOMPARE(b->cl_vInputConnector, 1);
    QCOMPARE(cl_vLayer->cl_fConnector(1)->cl_vTargets, QList<int>({b->cl_vItemNo}));
}

void TestUndo::insertContactOnTheTargetSide()
{
    // Wire 0 feeds three coils from a; contact x goes in front of the one at its height.
    _cl_object *a = place(0, QPointF(31.2, 160));
    _cl_object *t1 = place(1, QPointF(571.2, 50));
    _cl_object *t2 = place(1, QPointF(571.2, 270));
    _cl_object *t3 = place(1, QPointF(571.2, 380));
    _cl_object *x = place(0, QPointF(391.2, 270));
    // The wire is put together by hand, so the lists of the wire and the numbers at the objects
    // must be kept in agreement here.
    _cl_connector *wire = cl_vLayer->cl_fCreateConnector(0);
    wire->cl_vFresh = false;
    wire->cl_vSources = {a->cl_vItemNo};
    wire->cl_vTargets = {t1->cl_vItemNo, t2->cl_vItemNo, t3->cl_vItemNo};
    a->cl_vOutputConnector = 0;
    for (_cl_object *t : {t1, t2, t3})
        t->cl_vInputConnector = 0;

    // The last argument false chooses the target side. x stands at height 270, as t2 does, so t2
    // is the coil that moves behind x.
    stack()->push(new InsertKontakCommand(cl_vLayer.get(), 0, x->cl_vItemNo, false));
    QCOMPARE(stack()->text(stack()->index() - 1), QStringLiteral("Kontak araya eklendi"));
    _cl_connector *added = cl_vLayer->cl_fConnector(1);
    QVERIFY(added);
    // t2 leaves the middle of the list and x is added at its end.
    QCOMPARE(wire->cl_vTargets, QList<int>({t1->cl_vItemNo, t3->cl_vItemNo, x->cl_vItemNo}));
    QCOMPARE(added->cl_vSources, QList<int>({x->cl_vItemNo}));
    QCOMPARE(added->cl_vTargets, QList<int>({t2->cl_vItemNo}));
    QCOMPARE(x->cl_vInputConnector, 0);
    QCOMPARE(x->cl_vOutputConnector, 1);
    QCOMPARE(t2->cl_vInputConnector, 1);

    stack()->undo();
    // Undo has to put t2 back between the others, not at the end, for the list to be as it was.
    QCOMPARE(wire->cl_vTargets, QList<int>({t1->cl_vItemNo, t2->cl_vItemNo, t3->cl_vItemNo}));
    QCOMPARE(t2->cl_vInputConnector, 0);
    QCOMPARE(x->cl_vInputConnector, -1);
    QCOMPARE(x->cl_vOutputConnector, -1);
    QCOMPARE(cl_vLayer->cl_fConnector(1), nullptr);

    stack()->redo(); // the kept wire comes back under its number
    QCOMPARE(cl_vLayer->cl_fConnector(1), added);
    QCOMPARE(t2->cl_vInputConnector, 1);
}

void TestUndo::insertContactOnTheSourceSide()
{
    // The same insertion from the other side: s, x and the coil all stand at height 160.
    _cl_object *s = place(0, QPointF(31.2, 160));
    _cl_object *coil = place(1, QPointF(571.2, 160));
    _cl_object *x = place(0, QPointF(301.2, 160));
    _cl_connector *wire = cl_vLayer->cl_fCreateConnector(0);
    wire->cl_vFresh = false;
    wire->cl_vSources = {s->cl_vItemNo};
    wire->cl_vTargets = {coil->cl_vItemNo};
    s->cl_vOutputConnector = 0;
    coil->cl_vInputConnector = 0;
    stack()->push(new InsertKontakCommand(cl_vLayer.get(), 0, x->cl_vItemNo, true));
    // s now feeds x through the new wire, and x feeds the coil in s's place.
    QCOMPARE(cl_vLayer->cl_fConnector(1)->cl_vSources, QList<int>({s->cl_vItemNo}));
    QCOMPARE(cl_vLayer->cl_fConnector(1)->cl_vTargets, QList<int>({x->cl_vItemNo}));
    // The old wire keeps the coil and changes its source from s to x.
    QCOMPARE(wire->cl_vSources, QList<int>({x->cl_vItemNo}));
    QCOMPARE(s->cl_vOutputConnector, 1);
    QCOMPARE(x->cl_vInputConnector, 1);
    QCOMPARE(x->cl_vOutputConnector, 0);
    stack()->undo();
    QCOMPARE(s->cl_vOutputConnector, 0);
    QCOMPARE(wire->cl_vSources, QList<int>({s->cl_vItemNo}));
}

void TestUndo::disconnectingTheRailTarget()
{
    _cl_object *a = place(0, QPointF(31.2, 160));
    // No wire number is passed; the command picks one, which is read from the object below.
    stack()->push(new KomutSolaBagla(cl_vLayer.get(), a->cl_vItemNo));
    QCOMPARE(stack()->text(stack()->index() - 1), QStringLiteral("Komut En sola bağlandı"));
    const int rail = a->cl_vInputConnector;
    QVERIFY(cl_vLayer->cl_fConnector(rail)->cl_vRail);
    QVERIFY(a->cl_fInputOnRail());
    stack()->push(new KomutBagSil(cl_vLayer.get(), a->cl_vItemNo, true, rail));
    // Parting the only target clears the rail mark while the wire itself is still on the page.
    QVERIFY(!cl_vLayer->cl_fConnector(rail)->cl_vRail);
    QCOMPARE(a->cl_vInputConnector, -1);
    // The empty wire goes with the next paint.
    paintPage(*cl_vLayer);
    QCOMPARE(cl_vLayer->cl_fConnector(rail), nullptr);
    // The undo must bring back a wire that is gone by now, with its number, its rail mark and its
    // target.
    stack()->undo();
    QVERIFY(cl_vLayer->cl_fConnector(rail)->cl_vRail);
    QCOMPARE(a->cl_vInputConnector, rail);
    QCOMPARE(cl_vLayer->cl_fConnector(rail)->cl_vTargets, QList<int>({a->cl_vItemNo}));
}

void TestUndo::movesAnimateAfterTheFirstRedo()
{
    _cl_object *a = place(0, QPointF(31.2, 160));
    // Moved first and recorded afterwards, as in scriptReturnsToEarlierRecords.
    a->setPos(301.2, 270);
    stack()->push(new MoveUndoCommand(cl_vLayer.get(), false, a->cl_vItemNo, false));
    QVERIFY(!a->cl_vAnimating); // the first redo does not animate
    // The first redo stores the place reached as the old position, from which the next move is
    // measured.
    QCOMPARE(a->cl_vOldPos, QPointF(301.2, 270));
    stack()->undo();
    QVERIFY(a->cl_vAnimating);
    QCOMPARE(cl_vLayer->cl_vAnimationCount, 1);
    // Until the animation has finished, the position is not yet the final one.
    finishAnimations(*cl_vLayer);
    QCOMPARE(a->pos(), QPointF(31.2, 160));
    QCOMPARE(cl_vLayer->cl_vAnimationCount, 0);
    stack()->redo();
    QVERIFY(a->cl_vAnimating);
    finishAnimations(*cl_vLayer);
    QCOMPARE(a->pos(), QPointF(301.2, 270));
}

void TestUndo::labels()
{
    // The label takes its number from this counter, so it becomes 2, and the -1 below asks for
    // that.
    cl_vLayer->cl_vLabelCounter = 2;
    stack()->push(new AddEtiketCommand(cl_vLayer.get(), QPointF(0, 215), -1));
    _cl_ladderetiket *label = cl_vLayer->cl_fLabel(2);
    QVERIFY(label);
    QCOMPARE(label->pos(), QPointF(0, 215));
    stack()->push(new SetEtiketNotes(cl_vLayer.get(), 2, QStringLiteral("Pompa")));
    QCOMPARE(label->cl_vText, QStringLiteral("Pompa"));
    stack()->push(new RemoveEtiket(cl_vLayer.get(), 2));
    QCOMPARE(cl_vLayer->cl_fLabel(2), nullptr);
    stack()->undo(); // comes back with its text
    QCOMPARE(cl_vLayer->cl_fLabel(2)->cl_vText, QStringLiteral("Pompa"));
    stack()->undo();
    QCOMPARE(cl_vLayer->cl_fLabel(2)->cl_vText, QString());
    stack()->undo();
    QCOMPARE(cl_vLayer->cl_fLabel(2), nullptr);
    stack()->redo();
    QVERIFY(cl_vLayer->cl_fLabel(2)); // the same number again
    // The counter went up once, for the first redo; the later redo used number 2 again.
    QCOMPARE(cl_vLayer->cl_vLabelCounter, 3);
}

void TestUndo::rowInsertion()
{
    // The row is inserted at 160, and what stands at 160 or lower on the page moves down by one
    // row height of 110.
    _cl_object *at = place(0, QPointF(31.2, 160));
    _cl_object *above = place(0, QPointF(31.2, 50));
    // Just above the limit, so this label must stay.
    _cl_ladderetiket *label = cl_vLayer->cl_fCreateLabel(QPointF(0, 159.9));
    _cl_ladderetiket *below = cl_vLayer->cl_fCreateLabel(QPointF(0, 325));
    stack()->push(new SatrEkle(cl_vLayer.get(), 160));
    QCOMPARE(at->pos(), QPointF(31.2, 270));
    // Rows count from 0 at height 50, so height 270 is row (270 - 50) / 110 = 2.
    QCOMPARE(at->cl_vRow, 2);
    QCOMPARE(above->pos(), QPointF(31.2, 50));
    QCOMPARE(label->pos(), QPointF(0, 159.9));
    // 325 + 110 = 435.
    QCOMPARE(below->pos(), QPointF(0, 435));
    stack()->undo();
    QCOMPARE(at->pos(), QPointF(31.2, 160));
    QCOMPARE(below->pos(), QPointF(0, 325));
    QCOMPARE(cl_vLayer->cl_fObjectCount(), 2); // nothing of the moved row was lost
}

// Removing a row deletes its objects and labels, frees the wires that led into it and moves up
// what is below; undo has to bring all of it back as one step.
void TestUndo::rowRemovalIsRestoredWhole()
{
    // Row 160: contacts b and c; a above feeds b, c feeds the coil d below.
    _cl_object *a = place(0, QPointF(31.2, 50), "A");
    _cl_object *b = place(0, QPointF(121.2, 160), "B");
    _cl_object *c = place(0, QPointF(211.2, 160), "C");
    _cl_object *d = place(1, QPointF(571.2, 380), "D");
    connect(a->cl_vItemNo, b->cl_vItemNo);
    connect(b->cl_vItemNo, c->cl_vItemNo);
    connect(c->cl_vItemNo, d->cl_vItemNo);
    stack()->push(new KomutSolaBagla(cl_vLayer.get(), a->cl_vItemNo));
    stack()->push(new AddEtiketCommand(cl_vLayer.get(), QPointF(0, 215), -1));
    stack()->push(new SetEtiketNotes(cl_vLayer.get(), 0, QStringLiteral("Besleme")));
    // Made without a command, so undo never touches this label's text; it only checks the shift.
    cl_vLayer->cl_fCreateLabel(QPointF(0, 490), 1)->cl_fSetText(QStringLiteral("Alt"));
    paintPage(*cl_vLayer);
    // Taken after painting, like the records it is compared with.
    const QByteArray before = pageBytes();
    const int useOfB = cl_vProject->operand("B")->cl_vUseCount;

    // b and c are deleted with their row: keep their numbers.
    const int bNo = b->cl_vItemNo;
    const int cNo = c->cl_vItemNo;
    stack()->push(new SatrSil(cl_vLayer.get(), 160));
    paintPage(*cl_vLayer);
    QCOMPARE(cl_vLayer->cl_fObject(bNo), nullptr);
    QCOMPARE(cl_vLayer->cl_fObject(cNo), nullptr);
    // The label at 215 lies within the removed row, which reaches from 160 to 270.
    QCOMPARE(cl_vLayer->cl_fLabel(0), nullptr);
    // 380 - 110 = 270, and the label below moves from 490 to 380 in the same way.
    QCOMPARE(d->pos(), QPointF(571.2, 270));
    QCOMPARE(cl_vLayer->cl_fLabel(1)->pos(), QPointF(0, 380));
    // The wires that lost an end are gone, and their other ends are free.
    QCOMPARE(a->cl_vOutputConnector, -1);
    QCOMPARE(d->cl_vInputConnector, -1);
    // The wires a-b, b-c and c-d each lost an end in the row.
    QCOMPARE(cl_vLayer->cl_fConnectorCount(), 1); // the rail
    QCOMPARE(cl_vProject->operand("B")->cl_vUseCount, useOfB - 1);

    stack()->undo();
    paintPage(*cl_vLayer);
    QCOMPARE(pageBytes(), before);
    QCOMPARE(cl_vLayer->cl_fLabel(0)->cl_vText, QStringLiteral("Besleme"));
    QCOMPARE(cl_vProject->operand("B")->cl_vUseCount, useOfB);
    // Removing the row once more has to work on the objects that the undo made again.
    stack()->redo();
    stack()->undo();
    paintPage(*cl_vLayer);
    QCOMPARE(pageBytes(), before);
}

void TestUndo::theTwentyFirstStepDropsTheOldest()
{
    // Six contacts to a row: the last, i = 20, stands at 31.2 + 180 = 211.2 and 50 + 330 = 380, so
    // no two share a place.
    for (int i = 0; i < 21; ++i)
        place(0, QPointF(31.2 + 90 * (i % 6), 50 + 110 * (i / 6)));
    // The history holds 20 steps, and the 21st pushed out the first.
    QCOMPARE(stack()->count(), 20);
    undoAll();
    QCOMPARE(cl_vLayer->cl_fObjectCount(), 1); // the first placing can no longer be undone
    // What stays is the contact placed first, with number 0.
    QVERIFY(cl_vLayer->cl_fObject(0));
}

void TestUndo::aRefusedStepCannotBeRedone()
{
    // Joining a to c would run the wire through b: the step is taken back.
    _cl_object *a = place(0, QPointF(31.2, 160));
    // The two contacts in this column stand in both rows the wire could take, so there is no free
    // way from a to c.
    place(0, QPointF(121.2, 160));
    place(0, QPointF(121.2, 270));
    _cl_object *c = place(1, QPointF(301.2, 270));
    // The item counter may be part of this record, as no number is handed out between here and the
    // comparisons.
    const QByteArray before = recordOf(*cl_vLayer);
    const int steps = stack()->count();
    connect(a->cl_vItemNo, c->cl_vItemNo);
    QVERIFY(!cl_vLayer->cl_fCheckPlacement());
    // Takes the connection back and leaves a step without content in its place.
    cl_vLayer->cl_fRevertLastStep();
    paintPage(*cl_vLayer);
    QCOMPARE(recordOf(*cl_vLayer), before);
    // count() also includes steps that have been undone.
    QCOMPARE(stack()->count(), steps + 1); // the empty step is what is left to redo
    // Redoing the empty step must not bring the refused wire back.
    stack()->redo();
    paintPage(*cl_vLayer);
    QCOMPARE(recordOf(*cl_vLayer), before);
    QVERIFY(!stack()->canRedo());
}

// Steps in the history refer to operands, so deleting a record has to reach them too; otherwise
// undo would put a deleted operand back into a slot.
void TestUndo::aDeletedOperandLeavesTheHistory()
{
    _cl_object *object = place(0, QPointF(31.2, 160), "Gecici");
    stack()->push(new RemoveCommand(cl_vLayer.get(), object->cl_vItemNo));
    cl_vProject->cl_vOperands->cl_fDeleteOperand(QStringLiteral("Gecici"));
    QCOMPARE(cl_vProject->cl_vOperands->cl_fFindOperand(QStringLiteral("Gecici")), nullptr);
    stack()->undo(); // brings the object back without the deleted record
    QVERIFY(cl_vLayer->cl_fObject(0));
    QCOMPARE(cl_vLayer->cl_fObject(0)->cl_fOperand(0), nullptr);
    // The placing step remembers its operand as well, and its redo must come back with an empty
    // slot.
    stack()->undo();
    stack()->redo();
    QCOMPARE(cl_vLayer->cl_fObject(0)->cl_fOperand(0), nullptr);
}

void TestUndo::callBindingsComeBackWithTheObject()
{
    // The object is deleted below: keep its number.
    const int itemNo = place(185, QPointF(31.2, 160))->cl_vItemNo;
    // The binding of a call is kept by the operand manager under the item number, not in the
    // object. Removing the object must therefore save it separately.
    auto *group = new _cl_bindingGroup;
    group->cl_vSubProgramKey = QStringLiteral("key");
    group->cl_vBindings[QStringLiteral("Hiz")].cl_vOperand = QStringLiteral("Set");
    QMap<int, _cl_bindingGroup *> &bindings = cl_vProject->cl_vOperands->cl_vParamBindings;
    bindings.insert(itemNo, group);

    stack()->push(new RemoveCommand(cl_vLayer.get(), itemNo));
    QVERIFY(!bindings.contains(itemNo)); // a deleted object keeps no bindings
    stack()->undo();
    // Looked up again by number, since the group that comes back need not be the one made above.
    QVERIFY(bindings.contains(itemNo));
    QCOMPARE(bindings.value(itemNo)->cl_vSubProgramKey, QStringLiteral("key"));
    QCOMPARE(bindings.value(itemNo)->cl_vBindings.value(QStringLiteral("Hiz")).cl_vOperand,
             QStringLiteral("Set"));

    // Through a row removal as well.
    stack()->push(new SatrSil(cl_vLayer.get(), 160));
    // 0 is the number of the call, the first object of this project.
    QVERIFY(!bindings.contains(0));
    stack()->undo();
    QCOMPARE(bindings.value(0)->cl_vSubProgramKey, QStringLiteral("key"));
}

void TestUndo::callBindingsComeBackUnderTheNewName_data()
{
    QTest::addColumn<bool>("wholeRow"); // removed with its row, else on its own
    QTest::newRow("object") << false;
    QTest::newRow("row") << true;
}

// The bound operand renamed while the call is deleted: the call comes back
// bound to it under its new name.
void TestUndo::callBindingsComeBackUnderTheNewName()
{
    QFETCH(bool, wholeRow);
    const int itemNo = place(185, QPointF(31.2, 160))->cl_vItemNo;
    _cl_operandManager *operands = cl_vProject->cl_vOperands;
    // The record must exist, as the rename below works on it and not on the bare name in the
    // binding.
    _cl_operandDataDeger *set = operands->cl_fGetOrCreateOperand(QStringLiteral("Set"));
    auto *group = new _cl_bindingGroup;
    group->cl_vSubProgramKey = QStringLiteral("key");
    group->cl_vBindings[QStringLiteral("Hiz")].cl_vOperand = QStringLiteral("Set");
    operands->cl_vParamBindings.insert(itemNo, group);

    if (wholeRow)
        stack()->push(new SatrSil(cl_vLayer.get(), 160));
    else
        stack()->push(new RemoveCommand(cl_vLayer.get(), itemNo));
    // At this moment the binding exists only inside the undo step, so the rename has to reach the
    // names saved there.
    operands->cl_fRenameOperand(set, QStringLiteral("Hedef"));
    stack()->undo();
    // Both ways give 0, the number of the first object in a new project.
    const int restored = wholeRow ? 0 : itemNo;
    QVERIFY(operands->cl_vParamBindings.contains(restored));
    QCOMPARE(
        operands->cl_vParamBindings.value(restored)->cl_vBindings.value(QStringLiteral("Hiz")).cl_vOperand,
        QStringLiteral("Hedef"));
}

// A wire takes up to 255 targets. The 256th join is refused with a warning, but its step still
// lies on the stack.
void TestUndo::joinsBeyond255AreRefused()
{
    _cl_object *a = place(0, QPointF(31.2, 160));
    _cl_object *b = place(0, QPointF(121.2, 270));
    _cl_connector *wire = cl_vLayer->cl_fCreateConnector(0);
    wire->cl_vFresh = false;
    // Numbers from 1000 to 1254 stand for targets that are not on the page; only the length of the
    // list matters here.
    for (int i = 0; i < 255; ++i)
        wire->cl_vTargets.append(1000 + i);
    stack()->push(new KomutBagla(cl_vLayer.get(), b->cl_vItemNo, true, 0));
    // The object must not keep the number of a wire that did not accept it.
    QCOMPARE(b->cl_vInputConnector, -1);
    QCOMPARE(wire->cl_vTargets.size(), 255);
    QCOMPARE(cl_vProject->cl_vHost->cl_vWarnings.size(), 1);
    stack()->undo(); // undoing a refused join changes nothing
    QCOMPARE(wire->cl_vTargets.size(), 255);
    // The limit holds for each list by itself, so a full target list does not stop a new source.
    stack()->push(new KomutBagla(cl_vLayer.get(), a->cl_vItemNo, false, 0)); // sources have room
    QCOMPARE(a->cl_vOutputConnector, 0);
}

void TestUndo::everyEditMarksTheProjectChanged()
{
    _cl_object *a = cl_vLayer->cl_fCreateObject(0, QPointF(31.2, 160));
    // A reference, so the checks below read the counter as it is at that moment.
    int &changes = cl_vProject->cl_vHost->cl_vChangeCount;
    changes = 0;
    FakeCommand fake;
    // The fixture's own command does not count as an edit.
    QCOMPARE(changes, 0);
    // The commands are only constructed, never pushed, so the count goes up on construction and
    // not on redo. An edit command of a new type belongs in this list, and the number below must
    // grow with it.
    QList<QUndoCommand *> made = {
        new AddKontakCommand(cl_vLayer.get(), true, 0, a->pos(), a->cl_vItemNo),
        new AddEtiketCommand(cl_vLayer.get(), QPointF(), -1),
        new InsertKontakCommand(cl_vLayer.get(), 0, a->cl_vItemNo, false),
        new KomutBagSil(cl_vLayer.get(), a->cl_vItemNo, true, 0),
        new KomutBagla(cl_vLayer.get(), a->cl_vItemNo, true, 0),
        new KomutSolaBagla(cl_vLayer.get(), a->cl_vItemNo),
        new MoveUndoCommand(cl_vLayer.get(), false, a->cl_vItemNo, false),
        new RemoveCommand(cl_vLayer.get(), a->cl_vItemNo),
        new RemoveEtiket(cl_vLayer.get(), 0),
        new SatrEkle(cl_vLayer.get(), 160),
        new SatrSil(cl_vLayer.get(), 160),
        new SetEtiketNotes(cl_vLayer.get(), 0, QString()),
        new SetKontakOperand(cl_vLayer.get(), a->cl_vItemNo, 0, nullptr),
    };
    QCOMPARE(changes, 13);
    // No stack has taken these commands over, so they are deleted here.
    qDeleteAll(made);
}

// As the class with Q_OBJECT stands in a .cpp, the moc output is included behind it.
LUMERA_TEST_MAIN(TestUndo)
#include "tst_undo.moc"
