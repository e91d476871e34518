// The page scene: a new page, the item tables and their numbering, the
// link-mode rule, and the edit cursor (snap, bounds, scene growth, selection,
// blink).
#include "core/globalenv.h"
#include "ladder/scene/bandindex.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/itemtable.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/numberset.h"
#include "ladder/scene/object.h"
#include "tests/ladder/scene/scenefixture.h"
#include "tests/support/testenvironment.h"

#include <QGraphicsView>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <QUndoStack>

#include <cmath>
#include <limits>
#include <set>

using namespace lumera;
using namespace lumera::test;

class TestLayer : public QObject
{
    Q_OBJECT

private slots:
    // The cases check what the program writes to its debug output.
    void initTestCase() { lumera::test::showDebugOutput(); }
    void init();
    void newLayer();
    void pageGeometry_data();
    void pageGeometry();
    void itemNumbersFromTheCounter();
    void counterAtTheTableSizeRefuses();
    void givenNumbersAreChecked();
    void removingAMissingItemChangesNothing();
    void connectorNumbersRunOut();
    void linkModeRefusesEdits();
    void cursorSnapsAndStaysInside_data();
    void cursorSnapsAndStaysInside();
    void cursorGrowsTheScene();
    void cursorSelects();
    void cursorShiftAndCtrlModes();
    void cursorBlinks();
    void deletingClearsTheCursor();
    void scrollsOnlyToRowsOutOfView();
    void heightIndexFindsEachItemOnce_data();
    void heightIndexFindsEachItemOnce();
    void heightIndexAgreesWithAPlainSearch();
    void heightIndexEntriesPerItemAreBounded_data();
    void heightIndexEntriesPerItemAreBounded();
    void placeIndexAgreesWithAPlainSearch();
    void numberSetAgreesWithAnOrderedSet();
    void numberSetFilledWholeHoldsEveryNumber_data();
    void numberSetFilledWholeHoldsEveryNumber();
    void itemTableReadsAsAFullTable();

private:
    std::unique_ptr<SceneProject> cl_vProject;
};

void TestLayer::init()
{
    cl_vProject = std::make_unique<SceneProject>();
}

void TestLayer::newLayer()
{
    _cl_layer layer(cl_vProject->cl_vOperands, cl_vProject->cl_vHost.get(), QRectF(0, 0, 700, 125000));
    QCOMPARE(layer.cl_vPageType, -1);
    QCOMPARE(layer.cl_vPageNumber, -1);
    QCOMPARE(layer.objectName(), QStringLiteral("Ad_cl_layer"));
    QCOMPARE(layer.cl_vUndoStack->count(), 0);
    QCOMPARE(layer.cl_vUndoStack->undoLimit(), 20);
    QCOMPARE(layer.cl_vCursor->pos(), QPointF(10, 10));
    QCOMPARE(layer.cl_vCursor->type(), 65542);
    QCOMPARE(layer.cl_fObjectCount() + layer.cl_fConnectorCount() + layer.cl_fLabelCount(), 0);
    QVERIFY(QRegularExpression("^[a-z]{32}$").match(layer.cl_vCIdentifier).hasMatch());
    QVERIFY(QRegularExpression("^[a-z]{32}$").match(layer.cl_vRandomName).hasMatch());
    QVERIFY(layer.cl_vCIdentifier != layer.cl_vRandomName);
    QCOMPARE(layer.cl_vLayerVersion, 7);
    QVERIFY(layer.cl_vSpareConnector && layer.cl_vSpareConnector->cl_vNumber == -1);
    QVERIFY(!layer.cl_vSpareConnector->scene());
    QVERIFY(layer.cl_vMarker && !layer.cl_vMarker->isVisible());
}

void TestLayer::pageGeometry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<bool>("pageLayer");
    QTest::newRow("main") << 0 << QRectF(0, 0, 700, 125000) << false;
    QTest::newRow("hardware failure") << 2 << QRectF(0, 0, 700, 125000) << false;
    QTest::newRow("sub-program") << 27 << QRectF(0, 0, 700, 125000) << false;
    QTest::newRow("web page") << 29 << QRectF(0, 0, 700, 800) << true;
    QTest::newRow("web configuration") << 30 << QRectF(0, 0, 700, 800) << true;
    QTest::newRow("panel screen") << 32 << QRectF(0, 0, 128, 160) << true;
}

void TestLayer::pageGeometry()
{
    QFETCH(int, type);
    QFETCH(QRectF, rect);
    QFETCH(bool, pageLayer);
    QCOMPARE(_cl_layer::cl_fDefaultSceneRect(type), rect);
    QCOMPARE(_cl_layer::cl_fIsPageLayerType(type), pageLayer);
}

void TestLayer::itemNumbersFromTheCounter()
{
    auto layer = cl_vProject->newLayer();
    auto other = cl_vProject->newLayer();
    cl_vProject->cl_vHost->cl_vItemCounter = 7;
    _cl_object *a = layer->cl_fCreateObject(0, QPointF(31.2, 50));
    _cl_object *b = other->cl_fCreateObject(1, QPointF(31.2, 50));
    QVERIFY(a && b);
    // Item numbers are project-wide: the second page goes on counting.
    QCOMPARE(a->cl_vItemNo, 7);
    QCOMPARE(b->cl_vItemNo, 8);
    QCOMPARE(cl_vProject->cl_vHost->cl_vItemCounter, 9);
    QCOMPARE(layer->cl_fObject(7), a);
    QCOMPARE(a->type(), 65540);
    QCOMPARE(a->cl_vOldPos, a->pos());

    layer->cl_fRemoveObject(7);
    QCOMPARE(layer->cl_fObject(7), nullptr);
    QCOMPARE(layer->cl_fCreateObject(0, QPointF(31.2, 50))->cl_vItemNo, 9); // numbers are not reused
}

void TestLayer::counterAtTheTableSizeRefuses()
{
    auto layer = cl_vProject->newLayer();
    cl_vProject->cl_vHost->cl_vItemCounter = 39999;
    QVERIFY(layer->cl_fCreateObject(0, QPointF(31.2, 50)));
    QCOMPARE(cl_vProject->cl_vHost->cl_vItemCounter, 40000);
    QVERIFY(cl_vProject->cl_vHost->cl_vWarnings.isEmpty());

    QCOMPARE(layer->cl_fCreateObject(0, QPointF(121.2, 50)), nullptr);
    QCOMPARE(cl_vProject->cl_vHost->cl_vItemCounter, 40000);
    QCOMPARE(cl_vProject->cl_vHost->cl_vWarnings.size(), 1);
    QCOMPARE(cl_vProject->cl_vHost->cl_vWarnings.first().second, 1);
    QCOMPARE(layer->cl_fObjectCount(), 1);

    cl_vProject->cl_vHost->cl_vItemCounter = 39990;
    QVERIFY(layer->cl_fHasItemNumbersFor(10));
    QVERIFY(!layer->cl_fHasItemNumbersFor(11));
}

void TestLayer::givenNumbersAreChecked()
{
    auto layer = cl_vProject->newLayer();
    QVERIFY(layer->cl_fCreateObject(0, QPointF(31.2, 50), 5));
    QCOMPARE(layer->cl_fCreateObject(0, QPointF(121.2, 50), 5), nullptr);     // taken
    QCOMPARE(layer->cl_fCreateObject(0, QPointF(121.2, 50), 40000), nullptr); // beyond the table
    QCOMPARE(layer->cl_fCreateObject(0, QPointF(121.2, 50), -7), nullptr);
    QCOMPARE(layer->cl_fCreateLabel(QPointF(0, 105), 40000), nullptr);
    QCOMPARE(layer->cl_fCreateConnector(-1), nullptr);
    QCOMPARE(layer->cl_fObjectCount(), 1);
    QCOMPARE(layer->cl_fObject(40000), nullptr);
    QCOMPARE(layer->cl_fConnector(-1), nullptr);

    // A label of number -1 takes the label counter.
    layer->cl_vLabelCounter = 3;
    QCOMPARE(layer->cl_fCreateLabel(QPointF(0, 105))->cl_vNumber, 3);
    QCOMPARE(layer->cl_vLabelCounter, 4);
}

void TestLayer::removingAMissingItemChangesNothing()
{
    auto layer = cl_vProject->newLayer();
    layer->cl_fCreateObject(0, QPointF(31.2, 50), 2);
    QSignalSpy tree(layer.get(), &_cl_layer::cl_fTreeRefresh);
    QTest::ignoreMessage(QtDebugMsg, "!İç Hata 3");
    layer->cl_fRemoveObject(3);
    QTest::ignoreMessage(QtDebugMsg, "!İç Hata 0");
    layer->cl_fRemoveLabel(0);
    QCOMPARE(layer->cl_fObjectCount(), 1);
    QCOMPARE(tree.count(), 0);
}

void TestLayer::connectorNumbersRunOut()
{
    auto layer = cl_vProject->newLayer();
    layer->setItemIndexMethod(QGraphicsScene::NoIndex);
    for (int i = 0; i < _cl_layer::cl_cTableSize; ++i)
        layer->cl_fCreateConnector(i);
    QCOMPARE(layer->cl_fFreeConnectorNumber(), -1);
    QCOMPARE(cl_vProject->cl_vHost->cl_vWarnings.size(), 1);
    QCOMPARE(cl_vProject->cl_vHost->cl_vWarnings.first(),
             qMakePair(QStringLiteral("Konnektör kapasitesi bitti!"), 1));
    delete layer->cl_fTakeConnector(12345);
    QCOMPARE(layer->cl_fFreeConnectorNumber(), 12345);
}

void TestLayer::linkModeRefusesEdits()
{
    auto layer = cl_vProject->newLayer();
    QVERIFY(!layer->cl_fRefusedInLinkMode());
    cl_vProject->cl_vHost->cl_vLinkModu = 2;
    QVERIFY(layer->cl_fRefusedInLinkMode());
    QCOMPARE(cl_vProject->cl_vHost->cl_vWarnings.last(),
             qMakePair(QStringLiteral("Link modunda işlem gerçekleştirilemez!"), 1));

    // A command object does not move in link mode and no place is free.
    cl_vProject->cl_vHost->cl_vLinkModu = 0;
    _cl_object *object = layer->cl_fCreateObject(0, QPointF(31.2, 160));
    cl_vProject->cl_vHost->cl_vLinkModu = 1;
    object->setPos(121.2, 270);
    QCOMPARE(object->pos(), QPointF(31.2, 160));
    QVERIFY(!object->cl_fIsPlaceFree(301.2, 380));
}

void TestLayer::cursorSnapsAndStaysInside_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("expected");
    QTest::newRow("origin") << QPointF(0, 0) << QPointF(31.2, 50);
    QTest::newRow("inside a cell") << QPointF(95, 120) << QPointF(121.2, 160);
    QTest::newRow("above and left") << QPointF(-20, -30) << QPointF(31.2, 50);
    QTest::newRow("last column") << QPointF(600, 600) << QPointF(571.2, 600);
    QTest::newRow("beyond the right edge") << QPointF(650, 600) << QPointF(121.2, 160); // refused: stays
}

void TestLayer::cursorSnapsAndStaysInside()
{
    QFETCH(QPointF, to);
    QFETCH(QPointF, expected);
    auto layer = cl_vProject->newLayer();
    QGraphicsView view(layer.get());
    layer->cl_vCursor->setPos(95, 120);
    layer->cl_vCursor->setPos(to);
    QCOMPARE(layer->cl_vCursor->pos(), expected);
}

void TestLayer::cursorGrowsTheScene()
{
    auto layer = cl_vProject->newLayer();
    layer->setSceneRect(0, 0, 700, 500);
    QGraphicsView view(layer.get());
    layer->cl_vCursor->setPos(31.2, 380);
    QCOMPARE(layer->sceneRect().height(), 500.0);
    layer->cl_vCursor->setPos(31.2, 490);
    QCOMPARE(layer->cl_vCursor->pos(), QPointF(31.2, 490));
    QCOMPARE(layer->sceneRect().height(), 610.0);

    // At another zoom the growth follows the view's scale.
    cl_vProject->cl_vHost->cl_vViewTransform = QTransform::fromScale(2, 2);
    layer->cl_vCursor->setPos(31.2, 600);
    QCOMPARE(layer->sceneRect().height(), 830.0);
}

void TestLayer::cursorSelects()
{
    auto layer = cl_vProject->newLayer();
    _cl_object *a = layer->cl_fCreateObject(0, QPointF(31.2, 160));
    _cl_object *b = layer->cl_fCreateObject(0, QPointF(121.2, 160));
    _cl_ladderetiket *label = layer->cl_fCreateLabel(QPointF(0, 380));
    _cl_cursor *cursor = layer->cl_vCursor;

    cursor->setPos(31.2, 160);
    QVERIFY(a->isSelected());
    QCOMPARE(cursor->cl_vCurrentObject, a);
    cursor->setPos(121.2, 160);
    QVERIFY(!a->isSelected());
    QVERIFY(b->isSelected());
    cursor->setPos(121.2, 380);
    QVERIFY(!b->isSelected());
    QCOMPARE(cursor->cl_vCurrentObject, nullptr);
    QCOMPARE(cursor->cl_vCurrentLabel, label);
    QVERIFY(label->isSelected());
    cursor->setPos(121.2, 490);
    QVERIFY(!label->isSelected());
    QCOMPARE(cursor->cl_vCurrentLabel, nullptr);
}

void TestLayer::cursorShiftAndCtrlModes()
{
    auto layer = cl_vProject->newLayer();
    QList<_cl_object *> objects;
    for (int column = 0; column < 3; ++column)
        objects << layer->cl_fCreateObject(0, QPointF(31.2 + 90 * column, 160));
    _cl_ladderetiket *label = layer->cl_fCreateLabel(QPointF(0, 270));
    _cl_cursor *cursor = layer->cl_vCursor;

    layer->cl_vShiftSelect = true;
    for (int column = 0; column < 3; ++column)
        cursor->setPos(31.2 + 90 * column, 160);
    for (_cl_object *object : objects)
        QVERIFY(object->isSelected());

    layer->cl_vShiftSelect = false;
    layer->clearSelection();
    layer->cl_vCtrlMode = true;
    cursor->setPos(31.2, 160);
    cursor->setPos(121.2, 160);
    for (_cl_object *object : objects)
        QVERIFY(!object->isSelected());
    cursor->setPos(121.2, 270); // labels are still selected
    QVERIFY(label->isSelected());
}

void TestLayer::cursorBlinks()
{
    auto layer = cl_vProject->newLayer();
    _cl_cursor *cursor = layer->cl_vCursor;
    QCOMPARE(cursor->cl_vBlinkTimer->interval(), 350);
    QVERIFY(cursor->cl_vBlinkTimer->isActive());
    QVERIFY(!cursor->cl_vBlinkTimer->isSingleShot());
    QVERIFY(!cursor->cl_vBlinkPhase);
    QMetaObject::invokeMethod(cursor->cl_vBlinkTimer, "timeout");
    QVERIFY(cursor->cl_vBlinkPhase);
    cursor->blinktimer();
    QVERIFY(!cursor->cl_vBlinkPhase);

    // In link mode the frame is not drawn, but the cursor still moves.
    QImage image(100, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const QImage blank = image;
    cl_vProject->cl_vHost->cl_vLinkModu = 2;
    {
        QPainter painter(&image);
        cursor->paint(&painter, nullptr, nullptr);
    }
    QCOMPARE(image, blank);
    cl_vProject->cl_vHost->cl_vLinkModu = 0;
    {
        QPainter painter(&image);
        cursor->paint(&painter, nullptr, nullptr);
    }
    QVERIFY(image != blank);
}

void TestLayer::deletingClearsTheCursor()
{
    auto layer = cl_vProject->newLayer();
    layer->cl_fCreateObject(0, QPointF(31.2, 160), 4);
    layer->cl_fCreateLabel(QPointF(0, 380), 2);
    layer->cl_vCursor->setPos(31.2, 160);
    QVERIFY(layer->cl_vCursor->cl_vCurrentObject);
    layer->cl_fRemoveObject(4);
    QCOMPARE(layer->cl_vCursor->cl_vCurrentObject, nullptr);

    layer->cl_vCursor->setPos(31.2, 380);
    QVERIFY(layer->cl_vCursor->cl_vCurrentLabel);
    QSignalSpy tree(layer.get(), &_cl_layer::cl_fTreeRefresh);
    layer->cl_fRemoveLabel(2);
    QCOMPARE(layer->cl_vCursor->cl_vCurrentLabel, nullptr);
    QCOMPARE(tree.count(), 1);
}

void TestLayer::scrollsOnlyToRowsOutOfView()
{
    auto layer = cl_vProject->newLayer();
    QGraphicsView view(layer.get());
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QScrollBar *bar = view.verticalScrollBar();
    bar->setValue(1000);
    layer->cl_fScrollToY(1100); // visible: nothing moves
    QCOMPARE(bar->value(), 1000);
    QCOMPARE(layer->cl_fScrollValue(), 1000);
    layer->cl_fScrollToY(5000);
    QCOMPARE(bar->value(), 5000);
    layer->cl_fScrollToY(200);
    QCOMPARE(bar->value(), 200);
}

void TestLayer::heightIndexFindsEachItemOnce_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<QList<int>>("found");
    // Filed: 1 in the first row, 2 across rows one to three, 3 in row two,
    // 4 across rows zero and one, 5 moved from row nine into row three, 6
    // filed and removed again.
    QTest::newRow("one row") << 10.0 << 100.0 << QList<int>{1, 4};
    QTest::newRow("two rows") << 50.0 << 150.0 << QList<int>{1, 2, 4};
    QTest::newRow("upside down") << 150.0 << 50.0 << QList<int>{1, 2, 4};
    QTest::newRow("rows one to three") << 115.0 << 400.0 << QList<int>{2, 3, 4, 5};
    QTest::newRow("the whole page") << -1000.0 << 2000.0 << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("beyond every item") << 1200.0 << 1500.0 << QList<int>{};
    QTest::newRow("where the moved item was") << 1000.0 << 1050.0 << QList<int>{};
}

// The index of a page's items by height answers every item whose height
// meets the asked one, each once, whichever rows they span.
void TestLayer::heightIndexFindsEachItemOnce()
{
    QFETCH(double, top);
    QFETCH(double, bottom);
    QFETCH(QList<int>, found);
    _cl_bandIndex index;
    index.cl_fSet(1, 20, 90);
    index.cl_fSet(2, 120, 420);
    index.cl_fSet(3, 230, 300);
    index.cl_fSet(4, 60, 160);
    index.cl_fSet(5, 1000, 1010);
    index.cl_fSet(5, 340, 350);
    index.cl_fSet(6, 100, 300);
    index.cl_fRemove(6);
    QVector<int> numbers = index.cl_fCandidates(top, bottom);
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(QList<int>(numbers.begin(), numbers.end()), found);
}

// Items filed, moved and removed at random heights, above the page's top and
// far below it, some reaching over many rows: every search answers exactly
// the items whose rows meet the searched rows (every filed item for a search
// over more rows than the index walks), each once.
void TestLayer::heightIndexAgreesWithAPlainSearch()
{
    constexpr double kRow = 110;
    constexpr int kNumbers = 300;
    const auto row = [](double y) { return int(std::floor(y / kRow)); };
    QRandomGenerator random(4711);
    const auto height = [&random] { return random.bounded(65000.0) - 6000; };
    _cl_bandIndex index;
    QMap<int, QPair<double, double>> filed;
    for (int step = 0; step < 3000; ++step) {
        const int number = int(random.bounded(kNumbers));
        const int what = int(random.bounded(10));
        if (what < 6) {
            const double top = height();
            const double bottom = top + (what == 0 ? random.bounded(30000.0) : random.bounded(300.0));
            // Either order: the index takes the lower as the top.
            if (what == 1)
                index.cl_fSet(number, bottom, top);
            else
                index.cl_fSet(number, top, bottom);
            filed.insert(number, qMakePair(top, bottom));
        } else if (what < 8) {
            index.cl_fRemove(number);
            filed.remove(number);
        } else if (step % 500 == 499) {
            index.cl_fClear();
            filed.clear();
        }

        const double top = height();
        const double bottom = top + (step % 97 == 0 ? 600000.0 : random.bounded(500.0));
        QList<int> expected;
        const bool everything = row(bottom) - row(top) > 4096;
        for (auto it = filed.cbegin(); it != filed.cend(); ++it) {
            if (everything || (row(it.value().first) <= row(bottom) && row(top) <= row(it.value().second)))
                expected << it.key();
        }
        QVector<int> found = index.cl_fCandidates(top, bottom);
        std::sort(found.begin(), found.end());
        QCOMPARE(QList<int>(found.begin(), found.end()), expected);
    }
}

// Items filed, moved and removed at random places, side by side far beyond a
// page's width, piled at one place, some reaching over many rows or columns:
// a visit of an area meets exactly the items whose rows and columns (110 and
// 880 units) meet the area's, each once (every filed item for an area over
// more rows than a search walks), and stops when told; the lowest item that
// qualifies is the lowest of those.
void TestLayer::placeIndexAgreesWithAPlainSearch()
{
    constexpr double kRow = 110;
    constexpr double kColumn = 880;
    constexpr int kNumbers = 400;
    const auto row = [](double y) { return int(std::floor(y / kRow)); };
    const auto column = [](double x) { return int(std::floor(x / kColumn)); };
    QRandomGenerator random(815);
    const auto place = [&random](double range) { return random.bounded(2 * range) - range; };
    _cl_bandIndex index;
    struct Area
    {
        double left, top, right, bottom;
    };
    QMap<int, Area> filed;
    for (int step = 0; step < 4000; ++step) {
        const int number = int(random.bounded(kNumbers));
        const int what = int(random.bounded(12));
        if (what < 7) {
            Area area;
            if (what == 0) { // one of a pile at one place
                area = {31.2, 160, 101.2, 220};
            } else {
                area.left = place(what == 1 ? 1e6 : 3000);
                area.top = place(what == 2 ? 5e5 : 20000);
                area.right = area.left + (what == 3 ? random.bounded(80000.0) : random.bounded(200.0));
                area.bottom = area.top + (what == 4 ? random.bounded(30000.0) : random.bounded(200.0));
            }
            index.cl_fSet(number, area.left, area.top, area.right, area.bottom);
            filed.insert(number, area);
        } else if (what < 9) {
            index.cl_fRemove(number);
            filed.remove(number);
        } else if (step % 700 == 699) {
            index.cl_fClear();
            filed.clear();
        }

        Area asked;
        asked.left = step % 5 == 0 ? 31.2 : place(3000);
        asked.top = step % 5 == 0 ? 160 : place(20000);
        asked.right = asked.left + (step % 89 == 0 ? 2e6 : random.bounded(300.0));
        asked.bottom = asked.top + (step % 97 == 0 ? 600000.0 : random.bounded(300.0));
        QList<int> expected;
        const bool everything = row(asked.bottom) - row(asked.top) > 4096;
        for (auto it = filed.cbegin(); it != filed.cend(); ++it) {
            const Area &a = it.value();
            if (everything || (row(a.top) <= row(asked.bottom) && row(asked.top) <= row(a.bottom) &&
                               column(a.left) <= column(asked.right) && column(asked.left) <= column(a.right)))
                expected << it.key();
        }
        QList<int> found;
        QVERIFY(index.cl_fVisit(asked.left, asked.top, asked.right, asked.bottom, [&found](int n) {
            found << n;
            return true;
        }));
        std::sort(found.begin(), found.end());
        QCOMPARE(found, expected);

        // Told to stop at the first, the visit looks no further.
        int visits = 0;
        const bool ran = index.cl_fVisit(asked.left, asked.top, asked.right, asked.bottom, [&visits](int) {
            ++visits;
            return false;
        });
        QCOMPARE(ran, expected.isEmpty());
        QCOMPARE(visits, expected.isEmpty() ? 0 : 1);

        const auto qualifies = [step](int n) { return (n + step) % 3 == 0; };
        int lowest = -1;
        for (int n : qAsConst(expected)) {
            if (qualifies(n)) {
                lowest = n;
                break;
            }
        }
        QCOMPARE(index.cl_fLowest(asked.left, asked.top, asked.right, asked.bottom, qualifies), lowest);
    }
}

// Items of any height, up to the bound of page positions and beyond it,
// are filed under a bounded number of bands each, and a search still finds
// exactly the items whose rows meet the rows asked about.
void TestLayer::heightIndexEntriesPerItemAreBounded_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::newRow("one row") << 10.0 << 20.0;
    QTest::newRow("a rung of rows") << 0.0 << 1000.0;
    QTest::newRow("many rows") << -50000.0 << 70000.0;
    QTest::newRow("bound to bound") << -1000000.0 << 1000000.0;
    QTest::newRow("far beyond the bound") << -1e12 << 1e12;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 5.0;
}

void TestLayer::heightIndexEntriesPerItemAreBounded()
{
    QFETCH(double, top);
    QFETCH(double, bottom);
    constexpr int kItems = 400;
    _cl_bandIndex index;
    for (int number = 0; number < kItems; ++number)
        index.cl_fSet(number, top, bottom);
    QVERIFY2(index.cl_fEntryCount() <= qint64(kItems) * _cl_bandIndex::cl_cBandsPerEntry,
             qPrintable(QString::number(index.cl_fEntryCount())));
    // Every item is found near its ends and in its middle, each once.
    for (double y : {top, bottom, (top + bottom) / 2}) {
        if (!std::isfinite(y))
            continue;
        QVector<int> found = index.cl_fCandidates(y, y);
        std::sort(found.begin(), found.end());
        QCOMPARE(found.size(), kItems);
        QCOMPARE(found.first(), 0);
        QCOMPARE(found.last(), kItems - 1);
    }
    // Far away from every item nothing is found.
    if (std::isfinite(top) && top > -1e9 && bottom < 1e9 && bottom - top < 2e6)
        QVERIFY(index.cl_fCandidates(bottom + 1e6, bottom + 1e6 + 5).isEmpty());
    // Moving and removing them all leaves nothing filed.
    for (int number = 0; number < kItems; ++number)
        index.cl_fSet(number, 5, 6);
    QCOMPARE(index.cl_fEntryCount(), qint64(kItems));
    for (int number = 0; number < kItems; ++number)
        index.cl_fRemove(number);
    QCOMPARE(index.cl_fEntryCount(), qint64(0));
    QVERIFY(index.cl_fCandidates(-1e6, 1e6).isEmpty());
}

// The set of numbers the placement check routes in order: after each of a
// few thousand random insertions, removals and clearings it holds what an
// ordered set holds, and the next number from any point is the same.
void TestLayer::numberSetAgreesWithAnOrderedSet()
{
    constexpr int kSize = _cl_layer::cl_cTableSize;
    QRandomGenerator random(815);
    _cl_numberSet numbers(kSize);
    std::set<int> reference;
    // Crowded stretches and lone numbers far apart, the ends of the table included.
    const auto pick = [&random] {
        switch (random.bounded(4)) {
        case 0:
            return int(random.bounded(200));
        case 1:
            return kSize - 1 - int(random.bounded(70));
        case 2:
            return 4096 * int(random.bounded(9)) + int(random.bounded(3)) - 1;
        default:
            return int(random.bounded(kSize));
        }
    };
    for (int step = 0; step < 5000; ++step) {
        const int number = qBound(0, pick(), kSize - 1);
        const int what = int(random.bounded(100));
        if (what < 55) {
            numbers.cl_fInsert(number);
            reference.insert(number);
        } else if (what < 99) {
            numbers.cl_fErase(number);
            reference.erase(number);
        } else {
            numbers.cl_fClear();
            reference.clear();
        }
        QCOMPARE(numbers.cl_fContains(number), reference.count(number) == 1);
        QCOMPARE(numbers.cl_fIsEmpty(), reference.empty());
        for (int from : {0, number, number + 1, qBound(0, pick(), kSize), kSize}) {
            const auto next = reference.lower_bound(from);
            QCOMPARE(numbers.cl_fNext(from), next == reference.end() ? -1 : *next);
        }
    }
    // Walking the set from its start meets every number once, in order.
    QList<int> walked;
    for (int n = numbers.cl_fNext(0); n >= 0; n = numbers.cl_fNext(n + 1))
        walked << n;
    QCOMPARE(walked, QList<int>(reference.begin(), reference.end()));
}

void TestLayer::numberSetFilledWholeHoldsEveryNumber_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("one") << 1;
    QTest::newRow("short of a word") << 63;
    QTest::newRow("a word") << 64;
    QTest::newRow("a word and one") << 65;
    QTest::newRow("a summary word") << 4096;
    QTest::newRow("a summary word and one") << 4097;
    QTest::newRow("the page tables") << int(_cl_layer::cl_cTableSize);
}

// A set filled at once holds what a set filled one number at a time holds,
// and keeps agreeing with it as numbers are taken out and put back.
void TestLayer::numberSetFilledWholeHoldsEveryNumber()
{
    QFETCH(int, size);
    _cl_numberSet whole(size);
    _cl_numberSet oneByOne(size);
    whole.cl_fInsertAll();
    for (int number = 0; number < size; ++number)
        oneByOne.cl_fInsert(number);
    QRandomGenerator random{quint32(size)};
    for (int step = 0; step < 300; ++step) {
        const int number = int(random.bounded(size));
        if (step % 3 == 2) {
            whole.cl_fInsert(number);
            oneByOne.cl_fInsert(number);
        } else {
            whole.cl_fErase(number);
            oneByOne.cl_fErase(number);
        }
        QCOMPARE(whole.cl_fContains(number), oneByOne.cl_fContains(number));
        QCOMPARE(whole.cl_fIsEmpty(), oneByOne.cl_fIsEmpty());
    }
    QList<int> walkedWhole;
    QList<int> walkedOneByOne;
    for (int n = whole.cl_fNext(0); n >= 0; n = whole.cl_fNext(n + 1))
        walkedWhole << n;
    for (int n = oneByOne.cl_fNext(0); n >= 0; n = oneByOne.cl_fNext(n + 1))
        walkedOneByOne << n;
    QCOMPARE(walkedWhole, walkedOneByOne);
    QCOMPARE(whole.cl_fNext(size), -1);
}

// A page's item table answers as a table of its full size: empty entries and
// numbers outside it give null, a walk meets every number up to the highest
// one that held an item, in order, and goes on to items set behind it while
// it walks.
void TestLayer::itemTableReadsAsAFullTable()
{
    constexpr int kSize = _cl_layer::cl_cTableSize;
    _cl_itemTable<int> table(kSize);
    int items[4] = {};
    QCOMPARE(table.cl_fExtent(), 0);
    QVERIFY(!table.at(0));
    table.cl_fSet(kSize - 1, nullptr); // clearing an entry never set makes nothing
    QCOMPARE(table.cl_fExtent(), 0);
    table.cl_fSet(3, &items[0]);
    table.cl_fSet(700, &items[1]);
    QCOMPARE(table.cl_fExtent(), 701);
    for (int number : {-1, 0, 2, 4, 511, 512, 699, 701, kSize - 1, kSize, kSize + 600})
        QVERIFY2(!table.at(number), qPrintable(QString::number(number)));
    QCOMPARE(table.at(3), &items[0]);
    QCOMPARE(table.at(700), &items[1]);

    QList<int> seen;
    int walked = 0;
    for (int *item : table) {
        if (item == &items[1])
            table.cl_fSet(kSize - 1, &items[2]); // behind the walk
        if (item)
            seen << int(item - items);
        ++walked;
    }
    QCOMPARE(seen, QList<int>({0, 1, 2}));
    QCOMPARE(walked, kSize);
    QCOMPARE(table.at(kSize - 1), &items[2]);

    // An emptied entry stays empty and the others keep their items.
    table.cl_fSet(700, nullptr);
    QVERIFY(!table.at(700));
    QCOMPARE(table.at(3), &items[0]);
    QCOMPARE(table.cl_fExtent(), kSize);
}

LUMERA_TEST_MAIN(TestLayer)
#include "tst_layer.moc"
