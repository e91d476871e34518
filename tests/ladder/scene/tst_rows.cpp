// Rows, deletion, rung labels, undo and redo, and the stacking order of page
// objects, as the page's operations and its keys make them.
#include "core/objeproperties.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/etiketedit.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/object.h"
#include "ladder/scene/undocommands.h"
#include "tests/ladder/scene/scenefixture.h"
#include "tests/support/boundedchild.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/paintedtext.h"
#include "tests/support/testenvironment.h"

#include <QClipboard>
#include <QDir>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

using namespace lumera;
using namespace lumera::test;

// Drives a ladder page through its operations, its key presses and its undo stack, then checks
// positions, wires, labels, selection and z values. Most tests build a small page directly, take
// its saved bytes, run one operation and expect undo to give the same bytes back. Each test
// function and data row starts on a new project and page, which init makes and cleanup destroys,
// so nothing carries over between them. Rows lie 110 apart (50, 160, 270, 380, 490), and rung
// labels mostly stand 55 below a row, such as 215 under row 160. The paste test runs its page in a
// child and compares what comes back.
class TestRows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertingARowMovesWhatLiesBelow();
    void removingARowDeletesItsItemsAndUndoBringsThemBack();
    void deletingTheSelection();
    void addingALabel();
    void editingALabel();
    void aLabelTakesAPasteAsText_data();
    void aLabelTakesAPasteAsText();
    void linkModeRefusesTheEdits();
    void undoClearsTheSelectionRedoKeepsIt();
    void stackingOrder_data();
    void stackingOrder();
    void stackingKeysOfAWebPage();

private:
    _cl_object *place(int commandIndex, const QPointF &pos, const QString &operand = QString());
    // The call is qualified because this member hides the free function of the same name inside
    // the class.
    QByteArray pageBytes() { return test::pageBytes(*cl_vLayer, *cl_vProject->cl_vHost); }
    QUndoStack *stack() const { return cl_vLayer->cl_vUndoStack; }

    // Declared before the page, so that member destruction, which runs in reverse, also takes the
    // page first.
    std::unique_ptr<SceneProject> cl_vProject;
    std::unique_ptr<_cl_layer> cl_vLayer;
};

// Qt Test calls this before each test function and each data row, and cleanup after it, even when
// the test failed.
void TestRows::init()
{
    cl_vProject = std::make_unique<SceneProject>();
    cl_vLayer = cl_vProject->newLayer();
}

// The page goes before the project that made it. Views and web pages are locals of the tests, so
// they are already gone by now.
void TestRows::cleanup()
{
    cl_vLayer.reset();
    cl_vProject.reset();
}

// Creates the object directly on the page and fills slot 0 only. With an empty operand the slot
// and the use counts stay untouched. The page can delete the object later, so a test that removes
// it should keep its number rather than this pointer.
_cl_object *TestRows::place(int commandIndex, const QPointF &pos, const QString &operand)
{
    _cl_object *object = cl_vLayer->cl_fCreateObject(commandIndex, pos);
    if (!operand.isEmpty()) {
        // As a placing records it: one use per filled slot.
        object->cl_fSetOperand(0, cl_vProject->operand(operand));
        ++object->cl_fOperand(0)->cl_vUseCount;
    }
    return object;
}

// Everything from the cursor's row downwards moves by 110, and what lies above it stays.
void TestRows::insertingARowMovesWhatLiesBelow()
{
    PageView view(*cl_vLayer);
    _cl_object *above = place(0, QPointF(121.2, 50));
    _cl_object *at = place(0, QPointF(121.2, 160));
    _cl_object *further = place(1, QPointF(571.2, 380));
    cl_vLayer->cl_fConnectCommands(above->cl_vItemNo, further->cl_vItemNo);
    // A tenth above row 160, so it tests the edge: this label must stay while the object at
    // exactly 160 moves.
    _cl_ladderetiket *justAbove = cl_vLayer->cl_fCreateLabel(QPointF(0, 159.9));
    _cl_ladderetiket *below = cl_vLayer->cl_fCreateLabel(QPointF(0, 325));
    // Drops whatever building the page recorded, so the count of 1 below is the insertion alone
    // and one undo leads back to the bytes taken next.
    stack()->clear();
    const QByteArray before = pageBytes();

    view.click(QPointF(300, 200)); // the cursor on row 160
    view.key(Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(at->pos(), QPointF(121.2, 270));
    QCOMPARE(further->pos(), QPointF(571.2, 490));
    QCOMPARE(above->pos(), QPointF(121.2, 50));
    QCOMPARE(justAbove->pos(), QPointF(0, 159.9));
    // 325 + 110 = 435: labels shift by the same step as objects.
    QCOMPARE(below->pos(), QPointF(0, 435));
    QCOMPARE(stack()->count(), 1);
    QVERIFY(dynamic_cast<const SatrEkle *>(stack()->command(0)));
    // The wire follows its target down.
    QCOMPARE(cl_vLayer->cl_fConnector(further->cl_vInputConnector)->cl_vSegments.last().p2(),
             further->cl_fInputPoint());

    // Comparing the saved bytes covers the whole page as it is written, not just the positions
    // checked above.
    stack()->undo();
    QCOMPARE(pageBytes(), before);
}

void TestRows::removingARowDeletesItsItemsAndUndoBringsThemBack()
{
    // a (row 50) feeds b (row 270), which feeds c and d (rows 270 and 490);
    // the label of row 160 stands at 215.
    _cl_object *a = place(0, QPointF(31.2, 50), QStringLiteral("A"));
    _cl_object *b = place(0, QPointF(121.2, 270), QStringLiteral("B"));
    _cl_object *c = place(0, QPointF(211.2, 270), QStringLiteral("C"));
    _cl_object *d = place(1, QPointF(571.2, 490), QStringLiteral("D"));
    // The numbers are kept because b and c go with the row; afterwards they are looked up by
    // number, which gives null while they are deleted and the restored object after undo.
    const int bNo = b->cl_vItemNo;
    const int cNo = c->cl_vItemNo;
    cl_vLayer->cl_fConnectToRail(a->cl_vItemNo, false);
    cl_vLayer->cl_fConnectCommands(a->cl_vItemNo, bNo);
    cl_vLayer->cl_fConnectCommands(bNo, cNo);
    cl_vLayer->cl_fConnectCommands(bNo, d->cl_vItemNo);
    cl_vLayer->cl_fCreateLabel(QPointF(0, 215))->cl_fSetText(QStringLiteral("Pompa"));
    cl_vLayer->cl_fCreateLabel(QPointF(0, 655))->cl_fSetText(QStringLiteral("Alt"));
    stack()->clear();
    // The objects were put down directly, so this confirms that the starting layout is one the
    // page accepts.
    QVERIFY(cl_vLayer->cl_fCheckPlacement());
    const QByteArray before = pageBytes();
    // Compared on its own because the count belongs to the operand held by the project: deleting b
    // and bringing it back must balance out.
    const int useOfB = cl_vProject->operand(QStringLiteral("B"))->cl_vUseCount;

    cl_vLayer->cl_vCursor->setPos(121.2, 160);
    cl_vLayer->cl_fDeleteRow();
    // Draws the page in its reduced state, so painting after a deletion is exercised as well.
    paintPage(*cl_vLayer);
    // The band of 110 below 160 includes its lower end, row 270.
    QCOMPARE(cl_vLayer->cl_fObjectCount(), 2);
    QCOMPARE(cl_vLayer->cl_fObject(bNo), nullptr);
    QCOMPARE(cl_vLayer->cl_fObject(cNo), nullptr);
    // 490 - 110 = 380: what lies below the removed band closes up by one row.
    QCOMPARE(d->pos(), QPointF(571.2, 380));
    // Label 0 stood at 215, inside the band from 160 to 270, and is deleted. Label 1 keeps its
    // number instead of sliding down to 0, and moves from 655 to 545.
    QCOMPARE(cl_vLayer->cl_fLabel(0), nullptr);
    QCOMPARE(cl_vLayer->cl_fLabel(1)->pos(), QPointF(0, 545));
    // Both survivors lost their wire to b, so the ends that pointed to it must read -1 and not a
    // stale connector number.
    QCOMPARE(a->cl_vOutputConnector, -1);
    QCOMPARE(d->cl_vInputConnector, -1);
    QCOMPARE(cl_vLayer->cl_fConnectorCount(), 1); // the rail wire
    QCOMPARE(stack()->count(), 1);

    stack()->undo();
    QCOMPARE(pageBytes(), before);
    QCOMPARE(cl_vLayer->cl_fLabel(0)->cl_vText, QStringLiteral("Pompa"));
    // Undo brings b back under its old number with its wiring, so b's output and d's input name
    // the same connector again.
    QCOMPARE(cl_vLayer->cl_fObject(bNo)->cl_vOutputConnector, d->cl_vInputConnector);
    QCOMPARE(cl_vProject->operand(QStringLiteral("B"))->cl_vUseCount, useOfB);
    // A second round shows that the command can also delete the items its own undo restored, and
    // still return to the same bytes.
    stack()->redo();
    stack()->undo();
    QCOMPARE(pageBytes(), before);
}

// One press of Delete removes two wired commands and a label as a single undo step. The wires from
// rail to a and from a to b go with them.
void TestRows::deletingTheSelection()
{
    _cl_object *rail = place(0, QPointF(31.2, 160));
    _cl_object *a = place(0, QPointF(121.2, 160), QStringLiteral("A"));
    _cl_object *b = place(1, QPointF(211.2, 160), QStringLiteral("B"));
    cl_vLayer->cl_fConnectToRail(rail->cl_vItemNo, false);
    cl_vLayer->cl_fConnectCommands(rail->cl_vItemNo, a->cl_vItemNo);
    cl_vLayer->cl_fConnectCommands(a->cl_vItemNo, b->cl_vItemNo);
    _cl_ladderetiket *label = cl_vLayer->cl_fCreateLabel(QPointF(0, 435));
    stack()->clear();
    const QByteArray before = pageBytes();

    PageView view(*cl_vLayer);
    a->setSelected(true);
    b->setSelected(true);
    label->setSelected(true);
    view.key(Qt::Key_Delete);
    paintPage(*cl_vLayer);
    QCOMPARE(cl_vLayer->cl_fObjectCount(), 1);
    QCOMPARE(cl_vLayer->cl_fLabelCount(), 0);
    QCOMPARE(cl_vLayer->cl_fConnectorCount(), 1); // the rail wire of the contact left
    // The remaining contact keeps its rail wire on the input side, while its output is free again.
    QCOMPARE(rail->cl_vOutputConnector, -1);
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->text(0), QStringLiteral("Komutlar silindi"));
    // The host must be told as well, since the selected objects no longer exist.
    QVERIFY(cl_vProject->cl_vHost->cl_vActions.contains(_cl_editorAction::PropertyGridChanged));
    stack()->undo();
    QCOMPARE(pageBytes(), before);
}

void TestRows::addingALabel()
{
    PageView view(*cl_vLayer);
    _cl_object *at = place(0, QPointF(121.2, 160));
    // Listening starts before the key press, so the single refresh expected at the end covers the
    // add and the undo together.
    QSignalSpy refreshes(cl_vLayer.get(), &_cl_layer::cl_fTreeRefresh);
    view.click(QPointF(300, 200));
    view.key(Qt::Key_E, Qt::ControlModifier);
    view.releaseCtrl();
    QCOMPARE(at->pos(), QPointF(121.2, 270));
    const _cl_ladderetiket *label = cl_vLayer->cl_fLabel(0);
    QVERIFY(label);
    // Adding a label first opens a row: the object moves from 160 to 270, and the label stands at
    // 160 + 55 = 215 in the gap.
    QCOMPARE(label->pos(), QPointF(0, 215));
    // The shift and the new label form one command, which is why a single undo takes both back.
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->text(0), QStringLiteral("info Ekle"));
    stack()->undo();
    QCOMPARE(cl_vLayer->cl_fLabelCount(), 0);
    QCOMPARE(at->pos(), QPointF(121.2, 160));
    QCOMPARE(refreshes.count(), 1); // the label left the tree

    // A web page takes no rung labels: the call leaves neither a label nor an undo step.
    auto web = cl_vProject->newLayer(_cl_layer::PageWeb);
    web->cl_fAddLabel();
    QCOMPARE(web->cl_fLabelCount(), 0);
    QCOMPARE(web->cl_vUndoStack->count(), 0);
}

void TestRows::editingALabel()
{
    PageView view(*cl_vLayer);
    _cl_ladderetiket *label = cl_vLayer->cl_fCreateLabel(QPointF(0, 215));
    label->cl_fSetText(QStringLiteral("Besleme"));
    QSignalSpy refreshes(cl_vLayer.get(), &_cl_layer::cl_fTreeRefresh);

    view.doubleClick(QPointF(200, 240));
    // Holds the number of the label being edited, here the first one, and -1 while no label is.
    QCOMPARE(cl_vLayer->cl_vEditingLabel, 0);
    QVERIFY(cl_vLayer->cl_vLabelEditorProxy->isVisible());
    QCOMPARE(cl_vLayer->cl_vLabelEditorProxy->pos(), QPointF(25, 215));
    QCOMPARE(cl_vLayer->cl_vLabelEditor->toPlainText(), QStringLiteral("Besleme"));
    cl_vLayer->cl_vLabelEditor->setPlainText(QStringLiteral("Besleme pompası"));
    // The signal is emitted by hand, so the test does not depend on the window system moving the
    // focus. It commits the text, hides the editor and resets the label number.
    emit cl_vLayer->cl_vLabelEditor->cl_fEditKapat(); // the editor lost the focus
    QCOMPARE(label->cl_vText, QStringLiteral("Besleme pompası"));
    QCOMPARE(cl_vLayer->cl_vEditingLabel, -1);
    QVERIFY(!cl_vLayer->cl_vLabelEditorProxy->isVisible());
    QCOMPARE(refreshes.count(), 1);
    // The stack was not cleared here, so the check looks at the last command instead of a fixed
    // index.
    QVERIFY(dynamic_cast<const SetEtiketNotes *>(stack()->command(stack()->count() - 1)));
    stack()->undo();
    QCOMPARE(label->cl_vText, QStringLiteral("Besleme"));

    // Return on the label opens the editor from the keyboard.
    view.click(QPointF(75, 215));
    QCOMPARE(cl_vLayer->cl_vCursor->cl_vCurrentLabel, label);
    view.key(Qt::Key_Return);
    QCOMPARE(cl_vLayer->cl_vEditingLabel, 0);
    QVERIFY(cl_vLayer->cl_vLabelEditorProxy->isVisible());
}

void TestRows::aLabelTakesAPasteAsText_data()
{
    QTest::addColumn<QString>("text");
    // One data row per text, so a failure names the text that caused it and each runs on its own
    // page.
    for (const HostileText &hostile : cl_fHostileTexts())
        QTest::newRow(hostile.name) << hostile.text;
}

// Another program offers a text on the clipboard as markup too (a web page's
// words, a name that reads as markup: a picture or a style file naming
// /dev/zero or the working folder's named pipe, a bold tag). Pasted with
// Ctrl+V at the end of a rung label's editor, it goes in as the text it is,
// tags and all, and the label keeps it so: Qt opens nothing the markup names
// (in a child of bounded memory and time).
void TestRows::aLabelTakesAPasteAsText()
{
    QFETCH(QString, text);
    QTemporaryDir work;
    QVERIFY(cl_fLayMarkupTargets(work.path()));
    BoundedChild child(
        [&]() -> QByteArray {
            // Relative names in the markup resolve against the working folder, so it must be the
            // one where the targets were laid.
            QDir::setCurrent(work.path());
            PageView view(*cl_vLayer);
            _cl_ladderetiket *label = cl_vLayer->cl_fCreateLabel(QPointF(0, 215));
            label->cl_fSetText(QStringLiteral("Besleme "));
            view.doubleClick(QPointF(200, 240));
            // Returned as output, these words fail the comparison in the parent, which then shows
            // why.
            if (!cl_vLayer->cl_vLabelEditorProxy->isVisible())
                return "no editor";
            // The clipboard takes ownership in setMimeData, so the object is not deleted here.
            auto *offered = new QMimeData;
            // The same string is offered both as HTML and as plain text, so an editor that
            // preferred HTML would interpret the tags and give a different result.
            offered->setHtml(text);
            offered->setText(text);
            QGuiApplication::clipboard()->setMimeData(offered);
            view.key(Qt::Key_End);
            view.key(Qt::Key_V, Qt::ControlModifier);
            view.releaseCtrl();
            // What the editor shows, then what the label keeps once it closes.
            const QString read = wordsPaintedBy(cl_vLayer->cl_vLabelEditor->viewport());
            emit cl_vLayer->cl_vLabelEditor->cl_fEditKapat(); // the editor lost the focus
            return (read + QLatin1Char('\n') + label->cl_vText).toUtf8();
        },
        512, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 90000);
    // Checked before the output, so a child that was stopped reports how it ended rather than a
    // text mismatch.
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    const QString pasted = QStringLiteral("Besleme ") + text;
    // The painted words are compared with whitespace collapsed, the kept text exactly. For a text
    // of a, two spaces and b, the first half expects one space between them and the second half
    // both.
    QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput),
             pasted.simplified() + QLatin1Char('\n') + pasted);
}

void TestRows::linkModeRefusesTheEdits()
{
    // Selected, so that the deletion below has something to refuse.
    place(0, QPointF(121.2, 160))->setSelected(true);
    // Pushing runs the command and undoing it leaves it waiting, so redo has a real step to
    // refuse.
    stack()->push(new AddEtiketCommand(cl_vLayer.get(), QPointF(0, 435), -1));
    stack()->undo();
    const QByteArray before = pageBytes();
    cl_vProject->cl_vHost->cl_vLinkModu = 1;
    cl_vLayer->cl_vCursor->setPos(121.2, 160);
    cl_vLayer->cl_fInsertRow();
    cl_vLayer->cl_fDeleteRow();
    cl_vLayer->cl_fDeleteSelected(true);
    cl_vLayer->cl_fAddLabel();
    cl_vLayer->cl_fUndo();
    cl_vLayer->cl_fRedo();
    // Six calls, six warnings: each operation refuses by itself and warns once.
    QCOMPARE(cl_vProject->cl_vHost->cl_vWarnings.size(), 6);
    for (const auto &warning : qAsConst(cl_vProject->cl_vHost->cl_vWarnings))
        QCOMPARE(warning, qMakePair(QStringLiteral("Link modunda işlem gerçekleştirilemez!"), 1));
    // Switched off before the bytes are taken, so both snapshots are made in the same mode.
    cl_vProject->cl_vHost->cl_vLinkModu = 0;
    QCOMPARE(pageBytes(), before);
}

void TestRows::undoClearsTheSelectionRedoKeepsIt()
{
    _cl_object *a = place(0, QPointF(121.2, 160));
    // Pushing already runs the command, so the label exists before the first undo.
    stack()->push(new AddEtiketCommand(cl_vLayer.get(), QPointF(0, 435), -1));
    a->setSelected(true);
    // Goes through the page's own undo and redo, as the selection is what is being tested.
    cl_vLayer->cl_fUndo();
    QVERIFY(!a->isSelected());
    a->setSelected(true);
    cl_vLayer->cl_fRedo();
    QVERIFY(a->isSelected());
    QCOMPARE(cl_vLayer->cl_fLabelCount(), 1);
}

void TestRows::stackingOrder_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("selected"); // index of the selected object, -1: two selected
    // Entry i belongs to the object created i-th, not to a position in the stack. The objects
    // start at 0, 1, 2; bringing object 0 to the front gives it 2 and lowers the others by one,
    // hence 2, 0, 1.
    QTest::addColumn<QList<int>>("z"); // the three z values after it
    QTest::newRow("front from the back") << "front" << 0 << QList<int>{2, 0, 1};
    QTest::newRow("front of the top one") << "front" << 2 << QList<int>{0, 1, 2};
    QTest::newRow("forward one") << "forward" << 0 << QList<int>{1, 0, 2};
    QTest::newRow("forward at the top") << "forward" << 2 << QList<int>{0, 1, 2};
    QTest::newRow("back from the top") << "back" << 2 << QList<int>{1, 2, 0};
    QTest::newRow("backward one") << "backward" << 2 << QList<int>{0, 2, 1};
    QTest::newRow("backward at the bottom") << "backward" << 0 << QList<int>{0, 1, 2};
    // With two objects selected the operation leaves the order alone.
    QTest::newRow("two selected") << "front" << -1 << QList<int>{0, 1, 2};
}

void TestRows::stackingOrder()
{
    QFETCH(QString, operation);
    QFETCH(int, selected);
    QFETCH(QList<int>, z);
    auto web = cl_vProject->newLayer(_cl_layer::PageWeb);
    web->cl_fCreatePageProperties(-1);
    QList<_cl_object *> objects;
    for (int i = 0; i < 3; ++i)
        objects << web->cl_fCreateObject(60, QPointF(100 + 50 * i, 100));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(objects.at(i)->zValue(), double(i)); // each new one on top
    if (selected >= 0) {
        objects.at(selected)->setSelected(true);
    } else {
        objects.at(0)->setSelected(true);
        objects.at(1)->setSelected(true);
    }
    if (operation == QLatin1String("front"))
        web->cl_fBringToFront();
    else if (operation == QLatin1String("forward"))
        web->cl_fBringForwardOne();
    else if (operation == QLatin1String("back"))
        web->cl_fSendToBack();
    else
        web->cl_fSendBackwardOne();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(objects.at(i)->zValue(), double(z.at(i)));
        // The z value is also kept in the object's properties, and the two must agree after each
        // operation.
        QCOMPARE(objects.at(i)->cl_vProperties->cl_vBagInt2, z.at(i));
    }
    // Stacking changes leave no undo step.
    QCOMPARE(web->cl_vUndoStack->count(), 0);
}

// Two objects hold z values 0 and 1, so Shift+PageUp lifts the first to 1 and Ctrl+PageDown
// returns it to 0.
void TestRows::stackingKeysOfAWebPage()
{
    auto web = cl_vProject->newLayer(_cl_layer::PageWeb);
    web->cl_fCreatePageProperties(-1);
    PageView view(*web);
    _cl_object *first = web->cl_fCreateObject(60, QPointF(100, 100));
    web->cl_fCreateObject(60, QPointF(200, 100));
    first->setSelected(true);
    view.key(Qt::Key_PageUp, Qt::ShiftModifier);
    QCOMPARE(first->zValue(), 1.0);
    view.key(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(first->zValue(), 0.0);
}

// The moc include that follows is needed because a Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
LUMERA_TEST_MAIN(TestRows)
#include "tst_rows.moc"
