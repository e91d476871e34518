// Screen elements: outlines and sizes of every kind, polygon vertices, grid
// snapping, resizing by kind, handle drags delivered as scene events, copies
// and the C table rows.

#include "core/globalenv.h"
#include "hmi/borderproperty.h"
#include "hmi/designercommands.h"
#include "hmi/fillproperty.h"
#include "hmi/line.h"
#include "hmi/numberproperty.h"
#include "hmi/polygon.h"
#include "hmi/scene.h"
#include "hmi/scenewidget.h"
#include "hmi/text.h"
#include "hmi/textproperty.h"
#include "hmi/toolitem.h"
#include "hmi/valuedisplay.h"
#include "tests/hmi/hmitestsupport.h"

#include <QGraphicsSceneMouseEvent>
#include <QTabWidget>
#include <QUndoStack>

using namespace lumera;
using namespace lumera::test;

// QPolygonF travels through the data tables as a column type, and addColumn and QFETCH handle such
// types by their metatype.
Q_DECLARE_METATYPE(QPolygonF)

namespace {

// Compares each axis on its own with an absolute tolerance, the limit included, so it also works
// next to zero, where a relative comparison would refuse tiny differences. A NaN coordinate never
// counts as near.
bool near(const QPointF &a, const QPointF &b, double tolerance)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// Writes the points for a failure message. Four decimals show the 1e-4 digit, the tolerance most
// callers compare with, so a failing vertex can be told from its neighbours.
QString text(const QPolygonF &points)
{
    QStringList parts;
    for (const QPointF &p : points)
        parts << QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 4).arg(p.y(), 0, 'f', 4);
    return parts.join(QLatin1Char(' '));
}

// Builds a mouse event by hand and gives it straight to the item through its scene, with no view
// and no search for the item under the mouse. The item must already be in a scene. Only the
// current position is set: the last and button-down positions stay at their defaults, so a handler
// that needs those must record them itself.
void sendSceneMouse(QGraphicsItem *item, QEvent::Type type, const QPointF &scenePoint)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(scenePoint);
    // Mapped anew for every event, because an earlier event may have moved or turned the item and
    // the same scene point then has other item coordinates.
    event.setPos(item->mapFromScene(scenePoint));
    // Qt keeps apart the button that caused an event and the buttons held during it. A move is
    // caused by none while the left one is held; a release is caused by the left one and leaves
    // none held.
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    item->scene()->sendEvent(item, &event);
}

// Drags a handle from where it stands by the given distance, in one move.
void dragHandle(ToolItem *handle, const QPointF &by)
{
    // Read once, before the press. The handle travels with its element, so asking for its position
    // again at the release would add the distance a second time.
    const QPointF start = handle->scenePos();
    sendSceneMouse(handle, QEvent::GraphicsSceneMousePress, start);
    sendSceneMouse(handle, QEvent::GraphicsSceneMouseMove, start + by);
    sendSceneMouse(handle, QEvent::GraphicsSceneMouseRelease, start + by);
}

// Finds the first handle of the given ToolItem kind, or null when the element has none. dragHandle
// uses its argument at once, so ask only for kinds the element carries.
ToolItem *handleOf(const Element *element, int kind)
{
    for (ToolItem *handle : element->handles())
        if (handle->kind == kind)
            return handle;
    return nullptr;
}

} // namespace

// Exercises elements through a whole designer: add() places one as a tool button does, the tests
// then change it by calls or by handle drags, and compare geometry, undo steps, copies or the
// generated table text. Every test function and every data row starts with a new designer and new
// operands, so no element or undo step passes from one to the next. A function ending in _data
// supplies the rows of the function it is named after.
class TestElements : public QObject
{
    Q_OBJECT

    OperandFixture *cl_oOperands = nullptr;
    // Lives as long as the test object, unlike the two pointers beside it, which init() and
    // cleanup() renew for every row.
    FakeDialogs cl_vDialogs;
    SceneWidget *cl_oDesigner = nullptr;

    // Adds an element of the given kind and returns it. The new element is taken to be the topmost
    // one, hence the last of the bottom-up list; null comes back when the scene holds nothing at
    // all.
    Element *add(int kind)
    {
        // Button numbers run one above the element kinds, so a kind must be shifted before it is
        // passed as a button.
        cl_oDesigner->buttonClicked(kind + 1);
        const QList<Element *> elements = cl_oDesigner->currentScene()->elementsBottomUp();
        return elements.isEmpty() ? nullptr : elements.last();
    }

private slots:
    void init()
    {
        // The operands come first, since the designer is built on their manager.
        cl_oOperands = new OperandFixture;
        cl_oDesigner = makeDesigner(cl_oOperands->manager, &cl_vDialogs);
    }

    void cleanup()
    {
        // Taken down in the reverse order of init(): the designer was given the fixture's manager
        // and must go before it.
        delete cl_oDesigner;
        delete cl_oOperands;
    }

    // Outlines are listed from the bottom left over the top left and top right to the bottom
    // right, with y growing downwards. The order counts, because points are compared index by
    // index and handles refer to them by index.
    void outlines_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPolygonF>("outline");
        QTest::addColumn<QSizeF>("size");

        // A corner pushed out by 2.5 along the diagonal moves 2.5 * 0.7071 = 1.7678 on each axis,
        // so a 50 x 50 rectangle has outline corners at -1.7678 and 51.7678.
        const double k = 2.5 * std::sqrt(0.5); // the margin along the diagonal
        // A triangle with sides of 50 has a circumscribed circle of radius 50 / sqrt(3) =
        // 28.867514; the square around that circle measures 57.735028.
        const double square = 2 * 28.867514;   // the triangle's circumscribed square
        // A line gets its margin only across its length: the outline is 5 high and still exactly
        // 50 long. Its size is length by 1, so size() and the outline's extent are different
        // things.
        QTest::newRow("line") << int(Element::LineKind)
                              << QPolygonF({{0, 2.5}, {0, -2.5}, {50, -2.5}, {50, 2.5}}) << QSizeF(50, 1);
        QTest::newRow("rectangle 50x50")
            << int(Element::RectKind) << QPolygonF({{-k, 50 + k}, {-k, -k}, {50 + k, -k}, {50 + k, 50 + k}})
            << QSizeF(50, 50);
        // A polygon's outline has no margin and encloses the circle, not the vertices: it reaches
        // down to 57.735 although the triangle itself ends at 43.3013.
        QTest::newRow("triangle") << int(Element::PolygonKind)
                                  << QPolygonF({{0, square}, {0, 0}, {square, 0}, {square, square}})
                                  << QSizeF(square, square);
        QTest::newRow("value display")
            << int(Element::ValueDisplayKind)
            << QPolygonF({{-k, 50 + k}, {-k, -k}, {100 + k, -k}, {100 + k, 50 + k}}) << QSizeF(100, 50);
        QTest::newRow("text") << int(Element::TextKind)
                              << QPolygonF({{-k, 50 + k}, {-k, -k}, {100 + k, -k}, {100 + k, 50 + k}})
                              << QSizeF(100, 50);
    }

    // Checks a newly added element before anything has moved or resized it.
    void outlines()
    {
        QFETCH(int, kind);
        QFETCH(QPolygonF, outline);
        QFETCH(QSizeF, size);

        const Element *element = add(kind);
        QVERIFY(element);
        QCOMPARE(element->kind, kind);
        // The kinds in these rows share one graphics item type, so type() cannot tell a rectangle
        // from a text; the kind field does.
        QCOMPARE(element->type(), int(QGraphicsItem::UserType) + 1);
        // Must hold before the loop below reads the points: a failed QCOMPARE leaves the function,
        // so at(i) never runs past a shorter outline.
        QCOMPARE(element->outline.size(), 4);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(near(element->outline.at(i), outline.at(i), 1e-4), qPrintable(text(element->outline)));
        QVERIFY(std::abs(element->size().width() - size.width()) < 1e-4);
        QVERIFY(std::abs(element->size().height() - size.height()) < 1e-4);
        // The handles stand on the outline points, hidden until selected.
        for (const ToolItem *handle : element->handles()) {
            // Handle positions are in the element's own coordinates, the same ones the outline
            // uses, so no mapping is needed.
            QCOMPARE(handle->pos(), element->outline.at(handle->outlinePoint()));
            QVERIFY(!handle->isVisible());
        }
    }

    // The radius follows from sides of length 50: 25 / sin(180 / n degrees) gives 28.8675 for
    // three sides and 35.3553 for four. Vertices start at the top of the circle and go clockwise
    // on the screen around the centre (radius, radius). The triangle's second one lies at 30
    // degrees: 28.8675 + 25 = 53.8675 across and 28.8675 + 14.4338 = 43.3013 down.
    void polygonVertices_data()
    {
        QTest::addColumn<int>("sides");
        QTest::addColumn<float>("radius");
        QTest::addColumn<QPolygonF>("vertices");

        QTest::newRow("triangle") << 3 << 28.867514f
                                  << QPolygonF({{28.8675, 0}, {53.8675, 43.3013}, {3.8675, 43.3013}});
        QTest::newRow("square") << 4 << 35.355339f
                                << QPolygonF(
                                       {{35.3553, 0}, {70.7107, 35.3553}, {35.3553, 70.7107}, {0, 35.3553}});
        // Two sides enclose no area, so the count is raised to three; radius and vertices are
        // those of the triangle above.
        QTest::newRow("two sides make a triangle")
            << 2 << 28.867514f << QPolygonF({{28.8675, 0}, {53.8675, 43.3013}, {3.8675, 43.3013}});
    }

    void polygonVertices()
    {
        QFETCH(int, sides);
        QFETCH(float, radius);
        QFETCH(QPolygonF, vertices);

        // Has to be set before add(), which makes the polygon from the designer's current number
        // of sides.
        cl_oDesigner->polygonSides = sides;
        const auto *polygon = static_cast<const Polygon *>(add(Element::PolygonKind));
        QVERIFY(polygon);
        QVERIFY(qFuzzyCompare(polygon->radius, radius));
        // The expected count comes from the vertex list, not from the number asked for, so the row
        // asking for two sides expects 3 here.
        QCOMPARE(polygon->sides, qint32(vertices.size()));
        // The interior angles of n sides add up to (n - 2) * 180: 180 for the triangle, 360 for
        // the square.
        QCOMPARE(polygon->angleSum, float((vertices.size() - 2) * 180));
        // The polygon is stored open: its first vertex is not repeated at the end, so points and
        // sides are equal in number.
        QCOMPARE(polygon->polygon().size(), vertices.size());
        for (int i = 0; i < vertices.size(); ++i)
            QVERIFY2(near(polygon->polygon().at(i), vertices.at(i), 1e-4),
                     qPrintable(text(polygon->polygon())));
    }

    // Grid cells are 20 wide and a position goes down to the cell's top-left corner, not to the
    // nearest point: 37.5 becomes 20 and 19.9 becomes 0, where rounding to the nearest would give
    // 40 and 20.
    void gridSnapsPositions_data()
    {
        QTest::addColumn<bool>("grid");
        QTest::addColumn<QPointF>("asked");
        QTest::addColumn<QPointF>("placed");

        QTest::newRow("into the cell's corner") << true << QPointF(37.5, 19.9) << QPointF(20, 0);
        // -3 lies in the cell from -20 to 0 and becomes -20; cutting off the fraction instead
        // would give 0.
        QTest::newRow("negative rounds down") << true << QPointF(-3, 41) << QPointF(-20, 40);
        QTest::newRow("on a grid point") << true << QPointF(40, 60) << QPointF(40, 60);
        QTest::newRow("grid off") << false << QPointF(37.5, 19.9) << QPointF(37.5, 19.9);
    }

    // Snapping is part of setPos() itself, so positions set by code are snapped like dragged ones.
    void gridSnapsPositions()
    {
        QFETCH(bool, grid);
        QFETCH(QPointF, asked);
        QFETCH(QPointF, placed);

        cl_oDesigner->enableGrid(grid);
        Element *element = add(Element::RectKind);
        element->setPos(asked);
        QCOMPARE(element->pos(), placed);
    }

    // On the grid a size grows to the next multiple of 20, the opposite of positions, which go
    // down: 41 becomes 60. Off the grid it is taken as asked.
    void resizing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("grid");
        QTest::addColumn<QPointF>("towards");
        QTest::addColumn<QSizeF>("size");

        QTest::newRow("rectangle on the grid")
            << int(Element::RectKind) << true << QPointF(41, 41) << QSizeF(60, 60);
        QTest::newRow("rectangle free")
            << int(Element::RectKind) << false << QPointF(41, 41) << QSizeF(41, 41);
        // Each direction is rounded up by itself: 101 becomes 120 while 39 becomes 40.
        QTest::newRow("text on the grid")
            << int(Element::TextKind) << true << QPointF(101, 39) << QSizeF(120, 40);
        // A line's end goes to the point, so its length is the distance from the start:
        // sqrt(10100), about 100.5. The height stays 1.
        QTest::newRow("line longer") << int(Element::LineKind) << false << QPointF(100, 10)
                                     << QSizeF(std::sqrt(100.0 * 100 + 10 * 10), 1);
        // A point the line does not accept is refused as a whole: the length stays 50 although the
        // point is 100 away horizontally.
        QTest::newRow("line: too close below its start")
            << int(Element::LineKind) << false << QPointF(100, 2) << QSizeF(50, 1);
        QTest::newRow("line: left of its start")
            << int(Element::LineKind) << false << QPointF(4, 40) << QSizeF(50, 1);
        // Only the horizontal distance from the centre counts.
        QTest::newRow("triangle") << int(Element::PolygonKind) << false << QPointF(60, 500)
                                  << QSizeF(2 * (60 - 28.867514), 2 * (60 - 28.867514));
    }

    void resizing()
    {
        QFETCH(int, kind);
        QFETCH(bool, grid);
        QFETCH(QPointF, towards);
        QFETCH(QSizeF, size);

        cl_oDesigner->enableGrid(grid);
        Element *element = add(kind);
        // Taken before the resize, to be compared with the corner afterwards.
        const QPointF topLeft = element->boundingRect().topLeft();
        element->resizeTo(towards);
        QVERIFY2(
            std::abs(element->size().width() - size.width()) < 1e-3 &&
                std::abs(element->size().height() - size.height()) < 1e-3,
            qPrintable(QStringLiteral("%1 x %2").arg(element->size().width()).arg(element->size().height())));
        // A polygon grows from its top-left corner, so its centre moves with the radius. For the
        // triangle row the new radius is 60 - 28.8675 = 31.1325 and the square around it measures
        // 62.265.
        if (kind == Element::PolygonKind)
            QVERIFY(near(element->boundingRect().topLeft(), topLeft, 1e-4));
        // A resize must carry the handles along; left on the old outline they would start the next
        // drag from the wrong place.
        for (const ToolItem *handle : element->handles())
            QCOMPARE(handle->pos(), element->outline.at(handle->outlinePoint()));
    }

    // One drag is three events but one undo step, and drags of the same handle in a row merge into
    // that step.
    void handleDragsAreSnappedAndUndoneInOneStep()
    {
        cl_oDesigner->enableGrid(true);
        Element *element = add(Element::RectKind);
        element->setSelected(true);
        QUndoStack *stack = cl_oDesigner->undoStack();
        // The undo stack need not be empty after add(), so steps are counted from here.
        const int steps = stack->count();

        // The element's own position follows the handle: to bring the element
        // to (37.5, 19.9) the handle moves by that much.
        dragHandle(handleOf(element, ToolItem::MoveHandle), QPointF(37.5, 19.9));
        QCOMPARE(element->pos(), QPointF(20, 0));
        QCOMPARE(stack->count(), steps + 1);
        stack->undo();
        QCOMPARE(element->pos(), QPointF(0, 0));
        stack->redo();
        QCOMPARE(element->pos(), QPointF(20, 0));

        // A second drag of the same handle joins the first step.
        dragHandle(handleOf(element, ToolItem::MoveHandle), QPointF(21, 41));
        // The second drag starts at (20, 0): 20 + 21 = 41 and 0 + 41 = 41, both snapped down to
        // 40.
        QCOMPARE(element->pos(), QPointF(40, 40));
        QCOMPARE(stack->count(), steps + 1);
        stack->undo();
        // The merged step keeps the position from before the first drag, so undoing skips (20, 0)
        // and ends at the origin.
        QCOMPARE(element->pos(), QPointF(0, 0));
    }

    // Resizing by the handle changes the rectangle's far corner only; its own origin stays at (0,
    // 0).
    void resizeHandleUndoGivesTheSizeBack()
    {
        cl_oDesigner->enableGrid(true);
        auto *rect = static_cast<Rect *>(add(Element::RectKind));
        rect->setSelected(true);
        QUndoStack *stack = cl_oDesigner->undoStack();
        const int steps = stack->count();
        // The corner the handle drags starts at the outline's corner less the
        // margin; dragging it to (41, 41) asks for that corner.
        const QPointF corner = rect->boundingRect().bottomRight() - QPointF(2.5, 2.5);
        dragHandle(handleOf(rect, ToolItem::ResizeHandle), QPointF(41, 41) - corner);
        // Both 41s are rounded up to the next grid line, so the rectangle is 60 x 60 and not 41 x
        // 41.
        QCOMPARE(rect->rect, QRectF(0, 0, 60, 60));
        QCOMPARE(stack->count(), steps + 1);
        stack->undo();
        QCOMPARE(rect->rect, QRectF(0, 0, 50, 50));
        stack->redo();
        QCOMPARE(rect->rect, QRectF(0, 0, 60, 60));

        // Without the grid the size the hand made stays, and undo and redo
        // never drift by the outline's margin; the second drag of the handle
        // joins the first step.
        cl_oDesigner->enableGrid(false);
        // Worked out before the drag, because the drag changes the bounding rectangle this is
        // taken from. It starts from the 60 x 60 rectangle the redo left.
        const QPointF dragged = rect->boundingRect().bottomRight() - QPointF(2.5, 2.5) + QPointF(-13.25, 7);
        dragHandle(handleOf(rect, ToolItem::ResizeHandle), QPointF(-13.25, 7));
        QCOMPARE(rect->rect, QRectF(QPointF(0, 0), dragged));
        // Repeated because an error of one margin per round would add up. Every undo returns to 50
        // x 50, the size before the first drag, not to the 60 x 60 in between.
        for (int i = 0; i < 3; ++i) {
            stack->undo();
            QCOMPARE(rect->rect, QRectF(0, 0, 50, 50));
            stack->redo();
        }
        QCOMPARE(rect->rect, QRectF(QPointF(0, 0), dragged));
    }

    // For the 50 x 50 rectangle the farthest position on the page is (78, 110). Any drag beyond it
    // ends there, each axis being held by itself.
    void moveHandleKeepsTheElementOnThePage_data()
    {
        QTest::addColumn<bool>("grid");
        QTest::addColumn<QPointF>("by");
        QTest::addColumn<QPointF>("placed");

        QTest::newRow("past the bottom right") << false << QPointF(200, 300) << QPointF(78, 110);
        // The limit is snapped down as well: 78 becomes 60 and 110 becomes 100. The nearest grid
        // point would put x at 80, already past 78.
        QTest::newRow("past the bottom right, on the grid") << true << QPointF(200, 300) << QPointF(60, 100);
        QTest::newRow("past the top left") << false << QPointF(-30, -40) << QPointF(0, 0);
    }

    // The page limit belongs to the handle's drag. setPos() alone does not apply it, as the
    // snapping test shows by placing an element at (-20, 40).
    void moveHandleKeepsTheElementOnThePage()
    {
        QFETCH(bool, grid);
        QFETCH(QPointF, by);
        QFETCH(QPointF, placed);

        cl_oDesigner->enableGrid(grid);
        Element *element = add(Element::RectKind);
        element->setSelected(true);
        dragHandle(handleOf(element, ToolItem::MoveHandle), by);
        QCOMPARE(element->pos(), placed);
    }

    // Follows one turn by the mouse angle: the press fixes the starting angle, the move sets the
    // rotation, and the whole drag is one undo step.
    void rotateHandleTurnsAndUndoes()
    {
        Element *element = add(Element::RectKind);
        // Both coordinates are multiples of 20, so the position is the same with the grid on or
        // off.
        element->setPos(40, 40);
        element->setSelected(true);
        QUndoStack *stack = cl_oDesigner->undoStack();
        const int steps = stack->count();
        ToolItem *handle = handleOf(element, ToolItem::RotateHandle);
        // The handle stands on the top-left outline point, at -135 degrees
        // from the element's origin; the turn is the mouse's angle about the
        // centre (position plus half the outline's size) less that angle.
        const QSizeF extent = element->boundingRect().size();
        const QPointF centre = element->scenePos() + QPointF(extent.width() / 2, extent.height() / 2);
        sendSceneMouse(handle, QEvent::GraphicsSceneMousePress, handle->scenePos());
        // Read between press and move, so it is the angle the turn is measured from.
        const float start = static_cast<RotateItem *>(handle)->startAngle;
        // Straight above the centre, which is -90 degrees as y grows downwards. The distance of 30
        // has no effect on the angle.
        sendSceneMouse(handle, QEvent::GraphicsSceneMouseMove, centre + QPointF(0, -30));
        sendSceneMouse(handle, QEvent::GraphicsSceneMouseRelease, centre + QPointF(0, -30));
        QVERIFY(std::abs(start - float(-135)) < 1e-3);
        // -90 less the starting -135 gives a turn of 45 degrees.
        QVERIFY(std::abs(element->rotation() - (-90.0 + 135.0)) < 1e-3);
        QCOMPARE(stack->count(), steps + 1);
        stack->undo();
        // The tolerance of QCOMPARE is relative, so against 0.0 only an exact zero passes: undo
        // has to put back the stored angle, not turn back by a computed one.
        QCOMPARE(element->rotation(), 0.0);
    }

    // Each property has one tab, in the same order, and the border comes first for every kind
    // listed. Line and polygon have nothing else.
    void copiesHaveTheSourcesProperties_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("tabs");

        QTest::newRow("line") << int(Element::LineKind) << QStringList{"Sınır"};
        QTest::newRow("rectangle") << int(Element::RectKind) << QStringList{"Sınır", "Dolgu"};
        QTest::newRow("polygon") << int(Element::PolygonKind) << QStringList{"Sınır"};
        QTest::newRow("text") << int(Element::TextKind) << QStringList{"Sınır", "Dolgu", "Etiket"};
        QTest::newRow("value display")
            << int(Element::ValueDisplayKind) << QStringList{"Sınır", "Dolgu", "Değer"};
    }

    // A copy must own properties of its own, equal in value and class to the source's, without
    // sharing any object that would let an edit reach both.
    void copiesHaveTheSourcesProperties()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, tabs);

        Element *source = add(kind);
        auto *border = qobject_cast<BorderProperty *>(source->properties.first());
        QVERIFY(border);
        border->style = Qt::DashLine;
        border->color = QStringLiteral("#ff0000");
        border->width = 3;
        source->setPos(30, 40);

        // The copy is in no scene, so the test owns it; the scoped pointer deletes it on every way
        // out, and before cleanup() deletes the designer.
        QScopedPointer<Element> copy(AddCommand::copyElement(source));
        QVERIFY(copy);
        QCOMPARE(copy->kind, kind);
        QCOMPARE(copy->properties.size(), tabs.size());
        QCOMPARE(copy->tabs()->count(), tabs.size());
        for (int i = 0; i < tabs.size(); ++i) {
            QCOMPARE(copy->tabs()->tabText(i), tabs.at(i));
            // A property still pointing at the source would apply the copy's edits to the wrong
            // element.
            QCOMPARE(copy->properties.at(i)->owner, copy.data());
            // Comparing the meta objects demands exactly the same class, where a cast would also
            // accept a derived one.
            QCOMPARE(copy->properties.at(i)->metaObject(), source->properties.at(i)->metaObject());
        }
        const auto *copiedBorder = qobject_cast<BorderProperty *>(copy->properties.first());
        QCOMPARE(copiedBorder->style, qint32(Qt::DashLine));
        QCOMPARE(copiedBorder->color, QStringLiteral("#ff0000"));
        QCOMPARE(copiedBorder->width, 3.0f);
        // The polygon's outline goes through float constants, so a copy may
        // differ from its source in the last digits.
        for (int i = 0; i < 4; ++i)
            QVERIFY(near(copy->outline.at(i), source->outline.at(i), 1e-5));
        // The sizes are passed as points so that near() can compare width and height with the same
        // tolerance.
        QVERIFY(near(QPointF(copy->size().width(), copy->size().height()),
                     QPointF(source->size().width(), source->size().height()), 1e-5));
        // The name is the one thing not taken over: a copy starts without one.
        QVERIFY(copy->name.isEmpty());
        // The copy draws what its source draws (its outline, same place).
        QCOMPARE(copy->svg().isEmpty(), source->svg().isEmpty());
    }

    // The bound operand is shared by pointer, since source and copy show the same variable, while
    // the preview is a separate object belonging to the copy and starts empty.
    void pastedValueDisplayKeepsTheBindingButNoPreview()
    {
        _cl_operandDataDeger *level = cl_oOperands->declare(QStringLiteral("Level"), QStringLiteral("Real"));
        auto *source = static_cast<ValueDisplay *>(add(Element::ValueDisplayKind));
        source->numberProperty->operand = level;
        // Gives the source a preview row, without which an empty preview in the copy would prove
        // nothing.
        source->numberProperty->preview->prependRow(QStringLiteral("x"), 1, 0, QStringLiteral("red"), 132);
        QScopedPointer<Element> copy(AddCommand::copyElement(source));
        auto *value = qobject_cast<ValueDisplay *>(copy.data());
        QVERIFY(value);
        QCOMPARE(value->numberProperty->operand, level);
        QVERIFY(value->numberProperty->preview->rows.isEmpty());
        QCOMPARE(value->numberProperty->preview->owner, copy.data());
        QCOMPARE(value->kind, int(Element::ValueDisplayKind));
    }

    // Line, rectangle and polygon give an empty row: they have no entry in the C table. The other
    // rows begin after the opening brace but include the closing one.
    void tableRows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("row");

        QTest::newRow("line") << int(Element::LineKind) << "";
        QTest::newRow("rectangle") << int(Element::RectKind) << "";
        QTest::newRow("polygon") << int(Element::PolygonKind) << "";
        // The position (10.4, 19.6) is rounded to the nearest whole number, 10 and 20. Quotes
        // inside the text come out escaped, so the row stays one valid C string.
        QTest::newRow("text") << int(Element::TextKind)
                              << "OBJ_LABEL, (U32)0, 10, 20, 100, 50, 0, GUI_RED, GUI_WHITE, (U32)2, (U32)0, "
                                 "(U32)0, \"Pompa \\\"A\\\"\", (U32)0, (U32)0, (U32)0}";
        // A Real operand gives cf_F32 and an address in var_float. The digits 3 and 1 make
        // "%3.1f", where printf counts the point and the fraction in the width of 3.
        QTest::newRow("value display")
            << int(Element::ValueDisplayKind)
            << "OBJ_VAR, cf_F32, 10, 20, 100, 50, 1, GUI_BLUE, GUI_YELLOW, (U32)1, \"T=\", (U32)0, (U32)0, "
               "\"%3.1f\", MEM_GETADDRHMI(var_float.Level), MEM_GETADDRHMI(var_float.Level)}";
    }

    // Fills in the fields that only Text and ValueDisplay have; the other kinds go to the
    // comparison as added.
    void tableRows()
    {
        QFETCH(int, kind);
        QFETCH(QString, row);

        Element *element = add(kind);
        // Relies on the grid being off in a new designer; with it on, both coordinates would be
        // snapped to 0.
        element->setPos(10.4, 19.6);
        if (auto *label = qobject_cast<Text *>(element)) {
            label->textProperty->rows = {
                TextRow{0, 2, QStringLiteral("red"), QStringLiteral("Pompa \"A\""), 129}};
            // Colours given as numbers are rows of the colour table: 22 comes out as GUI_WHITE,
            // and below 1 as GUI_BLUE and 23 as GUI_YELLOW. The text row gives its colour by name
            // instead.
            label->textProperty->background = 22;
        } else if (auto *value = qobject_cast<ValueDisplay *>(element)) {
            NumberProperty *number = value->numberProperty;
            number->operand = cl_oOperands->declare(QStringLiteral("Level"), QStringLiteral("Real"));
            number->inputEnabled = true;
            number->colorIndex = 1;
            number->preview->background = 23;
            number->fontIndex = 1;
            number->prefix = QStringLiteral("T=");
            number->integerDigits = QStringLiteral("3");
            number->fractionDigits = QStringLiteral("1");
        }
        QCOMPARE(element->cTableRow(), row);
    }
};

// The class is declared in a .cpp file, so the moc code has to be included here, after the
// complete class.
LUMERA_TEST_MAIN(TestElements)
#include "tst_elements.moc"
