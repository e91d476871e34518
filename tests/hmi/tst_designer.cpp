// The screen designer: names of new elements, the clipboard, alignment and
// its undo, stacking, groups, pages and their links, the side count of new
// polygons, zoom, the page background, and a designer on screen driven with
// the mouse (selection, handles, property panel and the edits made in it,
// never dropped unasked).

#include "core/globalenv.h"
#include "hmi/borderproperty.h"
#include "hmi/designercommands.h"
#include "hmi/designersection.h"
#include "hmi/element.h"
#include "hmi/polygon.h"
#include "hmi/rect.h"
#include "hmi/scene.h"
#include "hmi/scenewidget.h"
#include "hmi/text.h"
#include "hmi/textproperty.h"
#include "hmi/toolitem.h"
#include "tests/hmi/hmitestsupport.h"

#include <QDataStream>
#include <QDoubleSpinBox>
#include <QGraphicsItemGroup>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QUndoStack>
#include <QWheelEvent>

#include <cmath>

using namespace lumera;
using namespace lumera::test;

// Drives a SceneWidget through its slots and through simulated mouse and key events, then checks
// the pages, the undo stack and the rendered pixels it leaves behind. The test framework runs init
// before and cleanup after every test function and data row, so each run starts with a new
// designer and new operands; only the fake dialogs live on between runs. A function ending in
// _data fills the table that the function of the same name fetches row by row. The tests that
// click on the view first replace the designer made by init with one that is on screen. Positions
// are page coordinates, and a new rectangle measures 50 by 50.
class TestDesigner : public QObject
{
    Q_OBJECT

    OperandFixture *cl_oOperands = nullptr;
    // A plain member handed to each designer by address: it outlives them all, but its answers and
    // counters carry over from one run to the next unless a test resets it.
    FakeDialogs cl_vDialogs;
    SceneWidget *cl_oDesigner = nullptr;

    // Null while no page is shown, as after setCurrentScene with an index out of range; elements()
    // then returns an empty list, while selectOnly needs a page.
    Scene *page() const { return cl_oDesigner->currentScene(); }
    QList<Element *> elements() const { return page() ? page()->elementsBottomUp() : QList<Element *>(); }
    // Takes the new element from the newest command on the undo stack, since createRect hands
    // nothing back. The cast is unchecked, so a page must be shown; otherwise no AddCommand is
    // pushed. Moving the element with setPos bypasses the stack, so one call adds exactly one undo
    // step.
    Element *addRect(const QPointF &at)
    {
        cl_oDesigner->createRect();
        QUndoStack *stack = cl_oDesigner->undoStack();
        Element *element = static_cast<const AddCommand *>(stack->command(stack->count() - 1))->element;
        element->setPos(at);
        return element;
    }
    // Clears and selects on the current page only. Elements passed in must lie on that page, as a
    // selection on another page is not cleared here.
    void selectOnly(const QList<Element *> &chosen)
    {
        page()->clearSelection();
        for (Element *element : chosen)
            element->setSelected(true);
    }

private slots:
    void init()
    {
        // The fixture comes first because the designer is built on its manager.
        cl_oOperands = new OperandFixture;
        cl_oDesigner = makeDesigner(cl_oOperands->manager, &cl_vDialogs);
    }

    void cleanup()
    {
        // Reverse order of init: the designer goes while the operand manager it was given still
        // exists. A test may leave the designer pointer null, which delete accepts.
        delete cl_oDesigner;
        delete cl_oOperands;
    }

    void construction()
    {
        // At the initial scale of 2 the 128 by 160 page takes 256 by 320 pixels, which leaves 50
        // more in each direction.
        QCOMPARE(cl_oDesigner->size(), QSize(306, 370));
        QCOMPARE(cl_oDesigner->sceneNames(), QStringList{"Ana Ekran"});
        QCOMPARE(page()->sceneRect(), QRectF(0, 0, 128, 160));
        QCOMPARE(page()->gridSize, QSize(20, 20));
        // The page keeps the number of the Qt::GlobalColor enumerator, not an RGB value, so the
        // comparison casts the enumerator.
        QCOMPARE(page()->background, qint32(Qt::gray));
        QVERIFY(!page()->gridEnabled);
        QCOMPARE(cl_oDesigner->polygonSides, 3);
        QCOMPARE(cl_oDesigner->view->transform().m11(), 2.0);
    }

    // The number in a name is the element count at the moment of creation, not a running counter.
    // Names can therefore repeat after a removal and must not serve as unique keys.
    void newElementsAreNamedByTheCountOnThePage()
    {
        cl_oDesigner->createRect();
        cl_oDesigner->createLine();
        cl_oDesigner->createText();
        QCOMPARE(elements().at(0)->name, QStringLiteral("element_0"));
        QCOMPARE(elements().at(2)->name, QStringLiteral("element_2"));
        QCOMPARE(elements().at(2)->objectName(), QStringLiteral("element_2"));
        selectOnly({elements().at(0)});
        // Removing element_0 leaves two elements, so the polygon made next gets number 2, which
        // the text already has.
        cl_oDesigner->remove();
        cl_oDesigner->createPoly();
        // Two elements of the page now carry the name element_2.
        QCOMPARE(elements().last()->name, QStringLiteral("element_2"));
        QCOMPARE(page()->countElements(), 3);
    }

    // An expected kind of -1 stands for a button id that must create nothing. Ids 0 and 1 both end
    // in a line.
    void unknownKindsMakeNothing_data()
    {
        QTest::addColumn<int>("buttonId");
        QTest::addColumn<int>("kind");
        QTest::newRow("button 1 is a line") << 1 << int(Element::LineKind);
        QTest::newRow("button 5 is a text") << 5 << int(Element::TextKind);
        QTest::newRow("0 passes on as kind 0") << 0 << int(Element::LineKind);
        QTest::newRow("6 is no kind") << 6 << -1;
        QTest::newRow("-1 is no kind") << -1 << -1;
    }

    void unknownKindsMakeNothing()
    {
        QFETCH(int, buttonId);
        QFETCH(int, kind);
        cl_oDesigner->buttonClicked(buttonId);
        // The stack is checked as well as the page: a refused id must not leave an empty undo step
        // behind.
        QCOMPARE(cl_oDesigner->undoStack()->count(), kind < 0 ? 0 : 1);
        QCOMPARE(page()->countElements(), kind < 0 ? 0 : 1);
        if (kind >= 0)
            QCOMPARE(elements().first()->kind, kind);
    }

    // Each row starts with two selected rectangles on the page and an empty clipboard; the numbers
    // are the elements on the page and in the clipboard after the last step.
    void clipboard_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("elementsAfter");
        QTest::addColumn<int>("clipboardAfter");

        // Pasting copied elements keeps the clipboard: 2 sources + 2 + 2 copies make 6, and the
        // clipboard still holds 2.
        QTest::newRow("copy, paste, paste") << QStringList{"copy", "paste", "paste"} << 6 << 2;
        // Pasting cut elements uses the clipboard up: the page goes from 0 to 2 with the first
        // paste, and the second finds nothing to add.
        QTest::newRow("cut, paste, paste") << QStringList{"cut", "paste", "paste"} << 2 << 0;
        // A cut adds to the clipboard where a copy replaces its content: 2 copied and 2 cut make
        // 4.
        QTest::newRow("copy, then cut") << QStringList{"copy", "cut"} << 0 << 4;
        QTest::newRow("copy with nothing selected empties the clipboard")
            << QStringList{"copy", "deselect", "copy", "paste"} << 2 << 0;
        QTest::newRow("remove") << QStringList{"remove"} << 0 << 0;
    }

    void clipboard()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, elementsAfter);
        QFETCH(int, clipboardAfter);

        const QList<Element *> sources = {addRect(QPointF(30, 40)), addRect(QPointF(60, 80))};
        selectOnly(sources);
        // Steps are names of the designer's own slots, invoked by name; only deselect is handled
        // here, on the page. The result of invokeMethod is not checked, so a misspelt step shows
        // up only through wrong counts.
        for (const QString &step : steps) {
            if (step == QLatin1String("deselect"))
                page()->clearSelection();
            else
                QMetaObject::invokeMethod(cl_oDesigner, step.toLatin1().constData());
        }
        QCOMPARE(page()->countElements(), elementsAfter);
        QCOMPARE(cl_oDesigner->clipboard.size(), clipboardAfter);
        // Every pasted copy lies at (0, 0), wherever its source was.
        for (const Element *element : elements())
            if (!sources.contains(const_cast<Element *>(element)))
                QCOMPARE(element->pos(), QPointF(0, 0));
    }

    // Cut and paste are separate undo steps. Undoing the cut must bring back the very same element
    // object at its old position, not a copy of it.
    void pasteAndCutUndo()
    {
        Element *source = addRect(QPointF(30, 40));
        selectOnly({source});
        cl_oDesigner->cut();
        QCOMPARE(page()->countElements(), 0);
        cl_oDesigner->paste();
        QCOMPARE(page()->countElements(), 1);
        QUndoStack *stack = cl_oDesigner->undoStack();
        stack->undo(); // the paste
        QCOMPARE(page()->countElements(), 0);
        stack->undo(); // the cut
        QCOMPARE(elements(), QList<Element *>{source});
        QCOMPARE(source->pos(), QPointF(30, 40));
    }

    // Expected positions are listed in the order A, B, C. All three are 50 high and the lowest
    // bottom edge is 100 + 50 = 150, so aligning to the bottom puts every top at 150 - 50 = 100.
    void alignment_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QList<QPointF>>("aligned");

        // Three rectangles: A 50x50 at (10, 20), B 50x50 at (70, 5), C 100x50
        // (a text) at (20, 100).
        QTest::newRow("top") << QByteArray("alignToTop") << QList<QPointF>{{10, 5}, {70, 5}, {20, 5}};
        QTest::newRow("bottom") << QByteArray("alignToBottom")
                                << QList<QPointF>{{10, 100}, {70, 100}, {20, 100}};
        QTest::newRow("left") << QByteArray("alignToLeft") << QList<QPointF>{{10, 20}, {10, 5}, {10, 100}};
        // C reaches furthest right (20 + 100 > 70 + 50): the others end where it ends.
        QTest::newRow("right") << QByteArray("alignToRight") << QList<QPointF>{{70, 20}, {70, 5}, {20, 100}};
    }

    void alignment()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QList<QPointF>, aligned);

        const QList<Element *> items = {addRect(QPointF(10, 20)), addRect(QPointF(70, 5)), nullptr};
        cl_oDesigner->createText();
        Element *text = elements().last();
        text->setPos(20, 100);
        const QList<Element *> all = {items.at(0), items.at(1), text};
        const QList<QPointF> before = {{10, 20}, {70, 5}, {20, 100}};
        selectOnly(all);
        QUndoStack *stack = cl_oDesigner->undoStack();
        // Counted after the three elements were created, so the check for steps + 1 proves that
        // moving all three is one undo step.
        const int steps = stack->count();
        // The slot is looked up by name at run time; the QVERIFY turns a wrong name in the table
        // into a failure here instead of a puzzling position later.
        QVERIFY(QMetaObject::invokeMethod(cl_oDesigner, slot.constData()));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(all.at(i)->pos(), aligned.at(i));
        QCOMPARE(stack->count(), steps + 1);
        stack->undo();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(all.at(i)->pos(), before.at(i));
        stack->redo();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(all.at(i)->pos(), aligned.at(i));
    }

    // With a single element there is nothing to align to, so no command may be pushed: an undo
    // step that changes nothing would cost the user a keypress without effect.
    void aligningOneElementDoesNothing()
    {
        Element *only = addRect(QPointF(30, 40));
        selectOnly({only});
        const int steps = cl_oDesigner->undoStack()->count();
        cl_oDesigner->alignToLeft();
        cl_oDesigner->alignToBottom();
        QCOMPARE(cl_oDesigner->undoStack()->count(), steps);
        QCOMPARE(only->pos(), QPointF(30, 40));
    }

    // The moved element goes 0.1 beyond the one it overlaps: over 0.5 it gets 0.6, under -0.5 it
    // gets -0.6. Without an overlap its z value stays 0, whatever values other elements have.
    void stacking_data()
    {
        QTest::addColumn<bool>("front");
        QTest::addColumn<bool>("overlapping");
        QTest::addColumn<qreal>("z");
        QTest::newRow("to front, alone") << true << false << 0.0;
        QTest::newRow("to front over another") << true << true << 0.6;
        QTest::newRow("to back, alone") << false << false << 0.0;
        QTest::newRow("to back under another") << false << true << -0.6;
    }

    void stacking()
    {
        QFETCH(bool, front);
        QFETCH(bool, overlapping);
        QFETCH(qreal, z);

        Element *other = addRect(QPointF(0, 0));
        other->setZValue(front ? 0.5 : -0.5);
        // The other rectangle covers 0 to 50 both ways, so one at (20, 20) overlaps it and one at
        // (70, 100) does not.
        Element *moved = addRect(overlapping ? QPointF(20, 20) : QPointF(70, 100));
        selectOnly({moved});
        if (front)
            cl_oDesigner->bringToFront();
        else
            cl_oDesigner->sendToBack();
        // qFuzzyCompare works relative to the size of its arguments and is of no use against 0;
        // adding 1 to both sides keeps the rows expecting 0 meaningful.
        QVERIFY2(qFuzzyCompare(moved->zValue() + 1, z + 1), qPrintable(QString::number(moved->zValue())));
    }

    // Two groups exist at once to show that destroyGroup goes by the selection: the group that is
    // not selected stays in the list and keeps its members.
    void destroyingAGroupRemovesThatGroup()
    {
        const QList<Element *> items = {addRect(QPointF(0, 0)), addRect(QPointF(60, 0)),
                                        addRect(QPointF(0, 80)), addRect(QPointF(60, 80))};
        selectOnly({items.at(0), items.at(1)});
        cl_oDesigner->createGroup();
        selectOnly({items.at(2), items.at(3)});
        cl_oDesigner->createGroup();
        QCOMPARE(cl_oDesigner->groups.size(), 2);
        QGraphicsItemGroup *first = cl_oDesigner->groups.at(0);
        QGraphicsItemGroup *second = cl_oDesigner->groups.at(1);
        QVERIFY(first->flags() & QGraphicsItem::ItemIsMovable);

        page()->clearSelection();
        second->setSelected(true);
        cl_oDesigner->destroyGroup();
        QCOMPARE(cl_oDesigner->groups, QList<QGraphicsItemGroup *>{first});
        QVERIFY(!items.at(2)->group());
        QCOMPARE(items.at(0)->group(), first);
        // A selected group is left alone by the clipboard and deletion.
        page()->clearSelection();
        first->setSelected(true);
        cl_oDesigner->remove();
        // Members of a group still count as elements of the page: two grouped and two freed ones
        // make 4, and none of them goes while only the group is selected.
        QCOMPARE(page()->countElements(), 4);
    }

    // Adding a page also makes it the current one, hence index 2 after two additions. Pages refer
    // to each other by name through numbered attributes, so a new name has to be carried into
    // every page that holds the old one.
    void pagesAndTheirLinks()
    {
        cl_oDesigner->addScene(QStringLiteral("Ekran1"));
        cl_oDesigner->addScene(QStringLiteral("Ekran2"));
        QCOMPARE(cl_oDesigner->currentIndex, 2);
        QCOMPARE(cl_oDesigner->sceneNames(), (QStringList{"Ana Ekran", "Ekran1", "Ekran2"}));
        cl_oDesigner->pages.at(0)->setAttribute(1, QStringLiteral("Ekran1"));
        cl_oDesigner->pages.at(2)->setAttribute(6, QStringLiteral("Ekran1"));
        // A link to a different page, set to show that renaming changes only attributes whose
        // value equals the old name.
        cl_oDesigner->pages.at(2)->setAttribute(5, QStringLiteral("Ana Ekran"));
        QCOMPARE(cl_oDesigner->pages.at(0)->attribute(3), QString());
        cl_oDesigner->renameSceneReferences(QStringLiteral("Ekran1"), QStringLiteral("Pompa"));
        QCOMPARE(cl_oDesigner->pages.at(0)->attribute(1), QStringLiteral("Pompa"));
        QCOMPARE(cl_oDesigner->pages.at(2)->attribute(6), QStringLiteral("Pompa"));
        QCOMPARE(cl_oDesigner->pages.at(2)->attribute(5), QStringLiteral("Ana Ekran"));

        // Only indexes 0 to 2 exist. An index out of range detaches the view from every page
        // instead of keeping the last one shown.
        cl_oDesigner->setCurrentScene(7);
        QVERIFY(!cl_oDesigner->currentScene());
        QVERIFY(!cl_oDesigner->view->scene());
        cl_oDesigner->createRect(); // no page: nothing is made
        QCOMPARE(cl_oDesigner->undoStack()->count(), 0);
        cl_oDesigner->setCurrentScene(1);
        QCOMPARE(cl_oDesigner->view->scene(), cl_oDesigner->pages.at(1));
    }

    // The undo stack is shared by all pages, and its commands refer to elements that go with a
    // removed page. Removing a page therefore empties the whole history, including the steps of
    // pages that stay.
    void removingAPageClearsTheHistory()
    {
        Element *kept = addRect(QPointF(10, 10));
        selectOnly({kept});
        cl_oDesigner->copy();
        cl_oDesigner->addScene(QStringLiteral("Ekran1"));
        Element *gone = addRect(QPointF(20, 20));
        selectOnly({gone});
        // This copy replaces the first one, so the clipboard now holds only the element of the
        // page about to be removed.
        cl_oDesigner->copy();
        cl_oDesigner->removeScene(1);
        QCOMPARE(cl_oDesigner->sceneNames(), QStringList{"Ana Ekran"});
        QCOMPARE(cl_oDesigner->undoStack()->count(), 0);
        // The clipboard forgets what went with the page; pasting is safe.
        cl_oDesigner->setCurrentScene(0);
        cl_oDesigner->paste();
        QCOMPARE(page()->countElements(), 1);
        QCOMPARE(elements().first(), kept);
        // The step that added the kept rectangle went with the history, so this undo has nothing
        // to act on and the rectangle stays.
        cl_oDesigner->undoStack()->undo();
        QCOMPARE(page()->countElements(), 1);
    }

    // Commands remember the page they worked on. Undo and redo must not fall back on the page
    // being shown, or a redo would put the rectangle on the second page.
    void undoActsOnTheElementsOwnPage()
    {
        Element *first = addRect(QPointF(10, 10));
        Scene *firstPage = page();
        cl_oDesigner->addScene(QStringLiteral("Ekran1"));
        Scene *secondPage = page();
        QUndoStack *stack = cl_oDesigner->undoStack();
        stack->undo(); // adding the rectangle, while the other page is shown
        QVERIFY(!first->scene());
        QCOMPARE(secondPage->countElements(), 0);
        stack->redo();
        QCOMPARE(first->scene(), firstPage);
        QCOMPARE(secondPage->countElements(), 0);
    }

    // Return corrects the count before storing it and writes it back to the field: 1 becomes 3.
    // Typing alone stores whatever the text converts to, with 0 for text that is no number, and
    // the polygon itself then still comes out with at least 3 sides.
    void polygonSideCount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("returnPressed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("sides");

        QTest::newRow("return with 1") << "1" << true << 3 << "3" << 3;
        QTest::newRow("return with 6") << "6" << true << 6 << "6" << 6;
        QTest::newRow("typed 0, no lower bound kept") << "0" << false << 0 << "0" << 3;
        QTest::newRow("typed no number") << "abc" << false << 0 << "abc" << 3;
        QTest::newRow("typed 5") << "5" << false << 5 << "5" << 5;
    }

    void polygonSideCount()
    {
        QFETCH(QString, typed);
        QFETCH(bool, returnPressed);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, sides);

        auto *edit = new QLineEdit(cl_oDesigner);
        // Connected before setText, since it is the textChanged signal that carries the typed
        // count to the designer.
        connect(edit, &QLineEdit::textChanged, cl_oDesigner, &SceneWidget::polyTextChanged);
        connect(edit, &QLineEdit::returnPressed, cl_oDesigner, &SceneWidget::lineReturnPressed);
        edit->setText(typed);
        // Return creates the polygon by itself, so createPoly is called only in the other case;
        // both ways must end with exactly one element.
        if (returnPressed)
            QTest::keyClick(edit, Qt::Key_Return);
        else
            cl_oDesigner->createPoly();
        QCOMPARE(cl_oDesigner->polygonSides, stored);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(page()->countElements(), 1);
        const auto *polygon = qobject_cast<const Polygon *>(elements().first());
        QVERIFY(polygon);
        QCOMPARE(polygon->sides, sides);
    }

    // Each wheel event multiplies the scale by 1.0015 to the power of its delta, about 1.197 for
    // 120. From 2.0 one step out gives about 1.67; being below the initial zoom, that is where
    // further steps out are refused.
    void zoomOutStopsBelowTheInitialZoom()
    {
        // The event is sent straight to the viewport and handled before sendEvent returns, so the
        // view's scale can be read immediately afterwards.
        const auto wheel = [this](int delta) {
            QWheelEvent event(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(cl_oDesigner->view->viewport(), &event);
            return event.isAccepted();
        };
        const qreal start = cl_oDesigner->view->transform().m11();
        wheel(-120);
        const qreal once = cl_oDesigner->view->transform().m11();
        // The factor is a float widened to double. Writing 1.0015 as a double would differ in the
        // last digits, and the 120th power enlarges that beyond what qFuzzyCompare tolerates.
        QVERIFY(qFuzzyCompare(once, start * std::pow(double(1.0015f), -120)));
        wheel(-120);
        wheel(-120);
        QCOMPARE(cl_oDesigner->view->transform().m11(), once);
        wheel(120);
        QVERIFY(qFuzzyCompare(cl_oDesigner->view->transform().m11(), start));
        wheel(120);
        // One step in from the start gives a factor of about 1.197, just over the 1.19 asked for.
        QVERIFY(cl_oDesigner->view->transform().m11() > start * 1.19);
        QVERIFY(cl_oDesigner->zoom > cl_oDesigner->initialZoom);
    }

    // The page is rendered at one pixel per unit, so image pixels are page coordinates. With a
    // grid of 20 by 20, (20, 20) and (120, 140) are grid points.
    void backgroundAndGrid()
    {
        page()->gridEnabled = true;
        QImage image(128, 160, QImage::Format_ARGB32);
        // White is neither the background nor the grid colour, so a pixel the page fails to paint
        // is noticed.
        image.fill(Qt::white);
        {
            // The painter has its own block so that it has finished with the image before the
            // pixels are read.
            QPainter painter(&image);
            page()->render(&painter, QRectF(0, 0, 128, 160), QRectF(0, 0, 128, 160));
        }
        QCOMPARE(image.pixelColor(20, 20), QColor(Qt::black));
        QCOMPARE(image.pixelColor(120, 140), QColor(Qt::black));
        QCOMPARE(image.pixelColor(30, 30), QColor(Qt::gray));
        // One pixel beside a grid point is background again: the grid consists of single dots, not
        // of lines, which would be black here too.
        QCOMPARE(image.pixelColor(21, 20), QColor(Qt::gray));
        page()->gridEnabled = false;
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            page()->render(&painter, QRectF(0, 0, 128, 160), QRectF(0, 0, 128, 160));
        }
        QCOMPARE(image.pixelColor(20, 20), QColor(Qt::gray));
    }

    // The designer on screen, as a user works with it: a click selects, the
    // handles appear, the move handle drags on the grid, the property handle
    // opens the element's page in the panel, a click beside closes it.
    void drivenWithTheMouse()
    {
        // Mouse events need a designer that is on screen, so the one from init is replaced;
        // cleanup deletes whichever one the member points to.
        delete cl_oDesigner;
        cl_oDesigner = makeDesigner(cl_oOperands->manager, &cl_vDialogs, true);
        // A local widget, so it is destroyed when the test returns, before cleanup deletes the
        // designer.
        QWidget host;
        host.resize(400, 500);
        cl_oDesigner->setPanelContainer(&host);
        cl_oDesigner->enableGrid(true);
        cl_oDesigner->createRect();
        Element *rect = elements().first();
        // Creating an element does not select it; the click at (25, 25), the middle of the
        // rectangle, has to do that.
        QVERIFY(!rect->isSelected());

        clickAt(cl_oDesigner, QPointF(25, 25));
        QVERIFY(rect->isSelected());
        for (const ToolItem *handle : rect->handles())
            QVERIFY(handle->isVisible());

        // Handle 0 moves the element. The drag of (47, 27) ends on the 20 unit grid at (40, 20),
        // and the whole drag is one undo step.
        const QPointF grip = handleCentre(cl_oDesigner, rect, 0);
        pressAt(cl_oDesigner, grip);
        moveTo(cl_oDesigner, grip + QPointF(47, 27));
        releaseAt(cl_oDesigner, grip + QPointF(47, 27));
        QCOMPARE(rect->pos(), QPointF(40, 20));
        QVERIFY(rect->isSelected());
        cl_oDesigner->undoStack()->undo();
        QCOMPARE(rect->pos(), QPointF(0, 0));
        // Redone so that the rectangle is back at (40, 20); the steps that follow build on that
        // position.
        cl_oDesigner->undoStack()->redo();

        // Handle 3 resizes. A pull of 8 takes the 50 unit sides to 58 and the grid carries them to
        // 60, which puts the corner on the grid point (100, 80).
        const QPointF corner = handleCentre(cl_oDesigner, rect, 3);
        pressAt(cl_oDesigner, corner);
        moveTo(cl_oDesigner, corner + QPointF(8, 8));
        releaseAt(cl_oDesigner, corner + QPointF(8, 8));
        QCOMPARE(rect->size(), QSizeF(60, 60));

        // Handle 2 opens the property panel, which moves the element's dialog into the host
        // widget. A rectangle has two pages there, a text three.
        clickAt(cl_oDesigner, handleCentre(cl_oDesigner, rect, 2));
        QVERIFY(!host.isHidden());
        QCOMPARE(rect->dialogWidget()->parentWidget(), &host);
        QCOMPARE(rect->tabs()->count(), 2);

        // "İptal" closes the panel; opening it again and clicking beside the
        // element (which deselects it) closes it too.
        auto *cancel = rect->dialogWidget()->findChild<QPushButton *>(QStringLiteral("cancelButton"));
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(host.isHidden());
        clickAt(cl_oDesigner, handleCentre(cl_oDesigner, rect, 2));
        QVERIFY(!host.isHidden());
        // An empty spot: the rectangle now covers 40 to 100 across and 20 to 80 down.
        clickAt(cl_oDesigner, QPointF(10, 150));
        QVERIFY(!rect->isSelected());
        QVERIFY(host.isHidden());

        // A rubber band over both elements selects them for alignment.
        cl_oDesigner->createText();
        Element *text = elements().last();
        text->setPos(0, 100);
        // The press starts outside the page, where it hits no element and so begins a rubber band
        // instead of a drag. The band ends at (127, 159) and encloses both elements.
        pressAt(cl_oDesigner, QPointF(-10, -10));
        moveTo(cl_oDesigner, QPointF(60, 60));
        moveTo(cl_oDesigner, QPointF(127, 159));
        releaseAt(cl_oDesigner, QPointF(127, 159));
        QCOMPARE(cl_oDesigner->selectedElements().size(), 2);
        // The text at x = 0 is the leftmost, so the rectangle comes from 40 to 0 and the text
        // stays.
        cl_oDesigner->alignToLeft();
        QCOMPARE(rect->pos().x(), 0.0);
        QCOMPARE(text->pos().x(), 0.0);
    }

    // A selected element shows its four handles just outside its corners:
    // as far past its right and bottom edges as past its left and top ones,
    // a handle's width and the outline's margin at most, at every zoom the
    // user sets and turned or not. Measured on the designer's view as
    // drawn: what selecting the element adds around it.
    void handlesStandEvenlyRoundTheElement_data()
    {
        QTest::addColumn<double>("zoom"); // on top of the designer's own
        QTest::addColumn<double>("angle");
        QTest::newRow("as it opens") << 1.0 << 0.0;
        QTest::newRow("zoomed in") << 1.6 << 0.0;
        QTest::newRow("zoomed out") << 0.5 << 0.0;
        QTest::newRow("turned half round") << 1.0 << 180.0;
    }

    // Grabs the viewport before and after the element is selected and takes the box around every
    // pixel that changed. That box includes the handles and the outline, and its distance from the
    // element's own edges is what gets measured.
    void handlesStandEvenlyRoundTheElement()
    {
        QFETCH(double, zoom);
        QFETCH(double, angle);
        delete cl_oDesigner;
        cl_oDesigner = makeDesigner(cl_oOperands->manager, &cl_vDialogs, true);
        Element *rect = addRect(QPointF(34, 50));
        if (angle != 0) {
            // Turned about its centre, the rectangle covers the same area as before, so the same
            // limits apply to the turned case.
            rect->setTransformOriginPoint(rect->innerRect().center());
            rect->setRotation(angle);
        }
        cl_oDesigner->zoomBy(zoom);
        // Centred after zooming, so that there is room in the viewport for handles on all sides.
        cl_oDesigner->view->centerOn(rect);
        QWidget *port = cl_oDesigner->view->viewport();
        // Lets pending layout, scrolling and repaints finish; otherwise they would show up as
        // differences between the two pictures.
        QCoreApplication::processEvents();
        const QImage plain = port->grab().toImage();
        clickAt(cl_oDesigner, rect->mapToScene(rect->innerRect().center()));
        QVERIFY(rect->isSelected());
        for (const ToolItem *handle : rect->handles())
            QVERIFY(handle->isVisible());
        const QImage selected = port->grab().toImage();
        QCOMPARE(selected.size(), plain.size());
        // Starts as a null rectangle, and uniting that with the first differing pixel gives just
        // that pixel.
        QRect marks;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (plain.pixel(x, y) != selected.pixel(x, y))
                    marks |= QRect(x, y, 1, 1);
        const QRect element =
            cl_oDesigner->view->mapFromScene(rect->mapRectToScene(rect->innerRect())).boundingRect();
        // A null rectangle is contained in nothing, so this fails too when selecting the element
        // changed no pixel at all.
        QVERIFY(port->rect().contains(marks));
        const int left = element.left() - marks.left();
        const int right = marks.right() - element.right();
        const int top = element.top() - marks.top();
        const int bottom = marks.bottom() - element.bottom();
        const QString sides = QStringLiteral("past the left %1, right %2, top %3, bottom %4 px")
                                  .arg(left)
                                  .arg(right)
                                  .arg(top)
                                  .arg(bottom);
        // The handles' pictures are 16 pixels; the outline lies its margin
        // out, at the view's scale.
        const double scale = cl_oDesigner->view->transform().m11();
        // A handle's 16 pixels, the margin in page units scaled to pixels and rounded up, and 2
        // pixels of tolerance.
        const int most = 16 + int(std::ceil(rect->handleMargin * scale)) + 2;
        QVERIFY2(qAbs(left - right) <= 2 && qAbs(top - bottom) <= 2, qPrintable(sides));
        // More than 8 pixels out rules out handles centred on the corners, as half of a 16 pixel
        // picture would reach just 8. Left and top have no upper limit of their own; the evenness
        // check above ties them to right and bottom within 2 pixels.
        QVERIFY2(left > 8 && top > 8 && right <= most && bottom <= most, qPrintable(sides));
    }

    // Edits left in an element's property panel when it goes out of sight
    // (another element selected, the element deleted) are asked about:
    // "Evet" applies them, "Hayır" drops them and the page shows the element
    // again. Nothing unapplied, nothing asked; a switch between the panel's
    // tabs keeps the edits.
    void editsLeftUnappliedAreAskedAbout_data()
    {
        // The outline starts at width 1.0 and is edited to 2.5, so the last column tells whether
        // the edit was applied. Pending edits are judged by value: setting 2.5 and then 1.0 again
        // counts as nothing edited and asks no question.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<double>("width"); // the outline's width afterwards
        QTest::newRow("edited, another selected, applied") << "width" << "select" << true << 1 << 2.5;
        QTest::newRow("edited, another selected, dropped") << "width" << "select" << false << 1 << 1.0;
        QTest::newRow("edited, deleted, applied") << "width" << "delete" << true << 1 << 2.5;
        QTest::newRow("edited over two tabs, applied") << "tabs" << "select" << true << 1 << 2.5;
        QTest::newRow("nothing edited") << "none" << "select" << true << 0 << 1.0;
        QTest::newRow("edited and taken back") << "back" << "select" << true << 0 << 1.0;
    }

    void editsLeftUnappliedAreAskedAbout()
    {
        QFETCH(QString, edit);
        QFETCH(QString, leave);
        QFETCH(bool, answer);
        QFETCH(int, questions);
        QFETCH(double, width);
        // The dialogs outlive a row. A row that asks no question leaves its answer queued, and
        // without this reset the next row would meet that answer and the old question count.
        cl_vDialogs = FakeDialogs();
        delete cl_oDesigner;
        cl_oDesigner = makeDesigner(cl_oOperands->manager, &cl_vDialogs, true);
        QWidget host;
        host.resize(400, 500);
        cl_oDesigner->setPanelContainer(&host);
        Element *rect = addRect(QPointF(0, 0));
        Element *other = addRect(QPointF(60, 100));
        page()->clearSelection();
        clickAt(cl_oDesigner, QPointF(25, 25));
        clickAt(cl_oDesigner, handleCentre(cl_oDesigner, rect, 2));
        QVERIFY(rect->dialogWidget()->isVisible());
        // Looked up only after the panel was opened, because the property page does not exist
        // before that.
        auto *spin = rect->dialogWidget()->findChild<QDoubleSpinBox *>(QStringLiteral("widthDoubleSpinBox"));
        QVERIFY(spin);
        QTabBar *bar = rect->tabs()->tabBar();
        if (edit != QLatin1String("none"))
            spin->setValue(2.5);
        if (edit == QLatin1String("tabs")) {
            // Goes to the second tab and back by real clicks, so whatever the panel does on a
            // change of tab gets the chance to lose the value.
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
            QCOMPARE(spin->value(), 2.5);
        }
        if (edit == QLatin1String("back"))
            spin->setValue(1.0);
        QCOMPARE(rect->hasPendingEdits(), questions > 0);

        // The answer has to be queued before the element is left, as the question comes up on its
        // own from the event loop.
        cl_vDialogs.applyAnswers << answer;
        if (leave == QLatin1String("select")) {
            // Inside the other rectangle, which covers 60 to 110 across and 100 to 150 down.
            clickAt(cl_oDesigner, QPointF(80, 120));
            QVERIFY(other->isSelected());
        } else {
            cl_oDesigner->remove();
            // The deleted element is off the page but still exists for undo, so the answer can be
            // applied to it and its width read below.
            QVERIFY(!rect->scene());
        }
        QVERIFY(host.isHidden());
        QCOMPARE(cl_vDialogs.applyQuestions, 0); // asked once the click is over
        // Runs the event loop until the postponed question has been asked. Where 0 is expected
        // this passes at once, so the events are processed once more and the count compared again
        // to catch a late question.
        QTRY_COMPARE(cl_vDialogs.applyQuestions, questions);
        QCoreApplication::processEvents();
        QCOMPARE(cl_vDialogs.applyQuestions, questions);
        QCOMPARE(static_cast<Rect *>(rect)->border->width, float(width));
        QVERIFY(!rect->hasPendingEdits());
        // The panel has to agree with the element after either answer: dropping the edits also
        // sets the field back to 1.0.
        QCOMPARE(spin->value(), width);
    }

    // An element's property page is made only when it is first opened; a
    // text placed, pasted or read back from the project stream shows its own
    // text there, and the text typed over it is the element's after "Tamam".
    void propertyPanelEditsTheElement_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::newRow("placed") << QStringLiteral("placed");
        QTest::newRow("pasted copy") << QStringLiteral("pasted");
        QTest::newRow("read back") << QStringLiteral("read");
    }

    // The same checks run on a text from three origins, since a copy or a text read from a stream
    // could otherwise open a panel that shows default rows or those of another element.
    void propertyPanelEditsTheElement()
    {
        QFETCH(QString, origin);
        delete cl_oDesigner;
        cl_oDesigner = makeDesigner(cl_oOperands->manager, &cl_vDialogs, true);
        // Gives font 0 a name, which the third column of the table is expected to show further
        // down.
        cl_oDesigner->services().fonts.setFont(0, QStringLiteral("Normal"), QStringLiteral("DejaVu Sans"),
                                               QStringLiteral("Book"), 12);
        cl_oDesigner->createText();
        auto *placed = static_cast<Text *>(elements().last());
        placed->textProperty->prependRow(QStringLiteral("Motor"), 0, 0, QStringLiteral("red"),
                                         Qt::AlignLeft | Qt::AlignVCenter);
        placed->setPos(20, 40);

        if (origin == QLatin1String("pasted")) {
            selectOnly({placed});
            cl_oDesigner->copy();
            // The copy lands at (0, 0) on top of the stack, so elements().last() finds it. Its
            // middle at (50, 25) is clear of the original, which starts at y = 40, so the later
            // click hits the copy.
            cl_oDesigner->paste();
        } else if (origin == QLatin1String("read")) {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            DesignerSection::write(out, cl_oDesigner);
            delete cl_oDesigner;
            // Cleared because the comparison below returns from the test when it fails: if no new
            // designer was made by then, cleanup must not delete the old one a second time.
            cl_oDesigner = nullptr;
            QDataStream in(bytes);
            QString message;
            // The reader calls this to get the designer it fills. Storing the result in the member
            // hands it to cleanup, and the dialogs are set here because makeDesigner is not
            // involved.
            const auto made = [this] {
                cl_oDesigner = new SceneWidget(128, 160, 2.0f, cl_oOperands->manager,
                                               cl_oGlobalEnv->cl_fDataTypeRangeMap());
                cl_oDesigner->services().setDialogs(&cl_vDialogs);
                return cl_oDesigner;
            };
            QCOMPARE(DesignerSection::read(in, made, &message), DesignerSection::ReadResult::Loaded);
            cl_oDesigner->show();
            // Clicks sent before the window is exposed could get lost, so the test waits for it.
            QVERIFY(QTest::qWaitForWindowExposed(cl_oDesigner));
        }
        // Looked up anew: after a paste or a reading, the element under test is no longer the one
        // placed points to.
        auto *text = static_cast<Text *>(elements().last());
        QCOMPARE(text->kind, int(Element::TextKind));
        QCOMPARE(text->textProperty->rows.size(), 1);

        QWidget host;
        host.resize(400, 500);
        cl_oDesigner->setPanelContainer(&host);
        // Computed through the element's own mapping, so it holds for each origin although the
        // positions differ.
        const QPointF middle = text->mapToScene(text->innerRect().center());
        page()->clearSelection();
        clickAt(cl_oDesigner, middle);
        QVERIFY(text->isSelected());
        clickAt(cl_oDesigner, handleCentre(cl_oDesigner, text, 2));
        QVERIFY(!host.isHidden());
        QWidget *dialog = text->dialogWidget();
        QCOMPARE(dialog->parentWidget(), &host);
        QVERIFY(dialog->isVisible());

        // The outline, fill and text pages, in that order; the text page
        // shows the element's row.
        QTabWidget *tabs = text->tabs();
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(2), QStringLiteral("Etiket"));
        QTabBar *bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
        QCOMPARE(tabs->currentIndex(), 2);
        auto *table = tabs->widget(2)->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        QVERIFY(table && table->isVisible());
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Motor"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("Normal"));

        // A click chooses the cell, F2 edits it; what is typed replaces the text.
        const QRect cell = table->visualItemRect(table->item(0, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::keyClick(table, Qt::Key_F2);
        // The open cell editor belongs to the table's view; keys go to it directly, and a null
        // result means that F2 opened no editor.
        auto *line = qobject_cast<QLineEdit *>(table->indexWidget(table->model()->index(0, 0)));
        QVERIFY(line);
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("Pompa"));
        // Return commits the cell; the delegate posts the commit.
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Pompa"));
        // Committing the cell changes only the table. The element keeps its old text until the
        // button is pressed, which is what lets the panel drop edits.
        QCOMPARE(text->textProperty->rows.first().text, QStringLiteral("Motor"));

        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        QVERIFY(host.isHidden());
        // Applying replaces the rows instead of adding to them, and what was not edited, such as
        // the colour, comes through unchanged.
        QCOMPARE(text->textProperty->rows.size(), 1);
        QCOMPARE(text->textProperty->rows.first().text, QStringLiteral("Pompa"));
        QCOMPARE(text->textProperty->rows.first().color, QStringLiteral("red"));
        // The drawing has to follow as well: the text is checked in the SVG the element produces,
        // not just in its property.
        QVERIFY(text->svg().contains(QStringLiteral(">Pompa</text>")));
    }
};

// Supplies main for this class. The moc file is included after it because a Q_OBJECT class
// declared in a source file needs its generated code in the same translation unit.
LUMERA_TEST_MAIN(TestDesigner)
#include "tst_designer.moc"
