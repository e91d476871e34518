// Connectors: routing from the objects' connection points, the collision rule,
// the crossing test, the record and the clipboard record, and the removal of
// a wire left without ends.
#include "ladder/scene/connector.h"
#include "ladder/scene/object.h"
#include "tests/ladder/scene/scenefixture.h"
#include "tests/support/testenvironment.h"

#include <QDataStream>

using namespace lumera;
using namespace lumera::test;

namespace {

using Segments = QVector<QLineF>;

// Builds a wire on the page and sets both directions of each join by hand: the object gets the
// wire's number, the wire's list gets the object's number. The objects must already exist, because
// the lookup result is dereferenced at once. No route is laid here, so a test calls cl_fCollides
// afterwards to fill cl_vSegments. An empty source list is how the rail tests start.
_cl_connector *join(_cl_layer &layer, int number, const QList<int> &sources, const QList<int> &targets)
{
    _cl_connector *wire = layer.cl_fCreateConnector(number);
    for (int source : sources) {
        layer.cl_fObject(source)->cl_vOutputConnector = number;
        wire->cl_vSources.append(source);
    }
    for (int target : targets) {
        layer.cl_fObject(target)->cl_vInputConnector = number;
        wire->cl_vTargets.append(target);
    }
    // Takes the wire out of its newly created state. emptyWireRemovesItselfAtPaint shows the
    // difference: with no ends, a fresh wire survives a paint and this kind does not.
    wire->cl_vFresh = false;
    return wire;
}

} // namespace

// The expected coordinates follow from the object positions: a contact's input lies 30 below its
// position on the left edge, its output 70 further right. A contact at (31.2, 160) therefore has
// its output at (101.2, 190). Rows are 110 apart, so the same contact one row down, at y 270,
// connects at y 300.
class TestConnector : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void railRoute();
    void railBlockedByAnObject();
    void routeOneOnOneRow();
    void routeTwoWhenAnObjectBlocks();
    void collisionWhenBothRoutesAreBlocked();
    void crossingTest_data();
    void crossingTest();
    void routeAvoidsCrossingAnotherWire();
    void objectQueryTakesTheLowestNumber();
    void extentAndBounds();
    void addingTwiceKeepsOne();
    void emptyWireRemovesItselfAtPaint();
    void recordRoundTrip();
    void recordDropsNumbersOutsideTheTable();
    void recordOfAnotherVersionReadsNothing();
    void clipboardRecord();
    void joinsBeyond255AreRefused();

private:
    // Declared before cl_vLayer on purpose: members are destroyed in reverse order, so the page
    // also goes before its project when the test object itself ends.
    std::unique_ptr<SceneProject> cl_vProject;
    std::unique_ptr<_cl_layer> cl_vLayer;
};

// Qt Test runs this before each test function and each data row, so numbers such as 0 and 1 can be
// used again in every test.
void TestConnector::init()
{
    cl_vLayer.reset(); // pages go before the project they belong to
    cl_vProject = std::make_unique<SceneProject>();
    cl_vLayer = cl_vProject->newLayer();
}

void TestConnector::railRoute()
{
    cl_vLayer->cl_fCreateObject(0, QPointF(121.2, 160), 1);
    _cl_connector *rail = join(*cl_vLayer, 0, {}, {1});
    rail->cl_vRail = true;
    // cl_fCollides does two jobs: it lays the route anew into cl_vSegments and returns true if
    // that route is blocked. Tests that look at segments, shape or extent depend on this call
    // coming first.
    QVERIFY(!rail->cl_fCollides(true));
    QCOMPARE(rail->cl_vSegments, Segments({QLineF(25, 190, 121.2, 190)}));
    // The hit area reaches 5 to either side of the run at y 190: 194 is inside, 197 is outside.
    QVERIFY(rail->shape().contains(QPointF(60, 194)));
    QVERIFY(!rail->shape().contains(QPointF(60, 197)));
    QVERIFY(cl_vLayer->cl_vPlacementOk);

    // A rail connector whose first target is missing ends the rebuild.
    rail->cl_vTargets = {7};
    QVERIFY(!rail->cl_fCollides(true));
    QVERIFY(rail->cl_vSegments.isEmpty());
}

void TestConnector::railBlockedByAnObject()
{
    cl_vLayer->cl_fCreateObject(0, QPointF(31.2, 160), 1);
    // The run from the rail at x 25 to this input at x 211.2 passes over object 1, which spans
    // 31.2 to 101.2.
    cl_vLayer->cl_fCreateObject(0, QPointF(211.2, 160), 2);
    _cl_connector *rail = join(*cl_vLayer, 0, {}, {2});
    rail->cl_vRail = true;
    // Set by hand so that the false expected below can only come from the checking call.
    cl_vLayer->cl_vPlacementOk = true;
    QVERIFY(!rail->cl_fCollides(false)); // without the check nothing is reported
    QVERIFY(rail->cl_fCollides(true));
    QVERIFY(!cl_vLayer->cl_vPlacementOk);
    QCOMPARE(rail->cl_vSegments.size(), 1); // the segment is kept all the same
}

void TestConnector::routeOneOnOneRow()
{
    cl_vLayer->cl_fCreateObject(0, QPointF(31.2, 160), 1);
    cl_vLayer->cl_fCreateObject(1, QPointF(301.2, 160), 2);
    _cl_connector *wire = join(*cl_vLayer, 3, {1}, {2});
    QVERIFY(!wire->cl_fCollides(true));
    // Along the source's output height to the target's x, then to its input.
    QCOMPARE(wire->cl_vSegments, Segments({QLineF(101.2, 190, 301, 190), QLineF(301, 190, 301.2, 190)}));

    // A target one row down: the second segment goes down at the target's x.
    cl_vLayer->cl_fCreateObject(1, QPointF(301.2, 270), 4);
    // Only the wire's own list changes; object 4 is not told of the wire. The route still ends at
    // object 4, so routing goes by cl_vTargets.
    wire->cl_vTargets = {4};
    QVERIFY(!wire->cl_fCollides(true));
    QCOMPARE(wire->cl_vSegments, Segments({QLineF(101.2, 190, 301, 190), QLineF(301, 190, 301.2, 300)}));
}

void TestConnector::routeTwoWhenAnObjectBlocks()
{
    cl_vLayer->cl_fCreateObject(0, QPointF(31.2, 160), 1);
    cl_vLayer->cl_fCreateObject(1, QPointF(301.2, 270), 2);
    cl_vLayer->cl_fCreateObject(0, QPointF(121.2, 160), 3); // on route one's horizontal run
    _cl_connector *wire = join(*cl_vLayer, 0, {1}, {2});
    QVERIFY(!wire->cl_fCollides(true));
    // Down first at the source's output x, then along the target's input height.
    QCOMPARE(wire->cl_vSegments, Segments({QLineF(101.2, 300, 301.2, 300), QLineF(101.2, 190, 101.2, 300)}));
    // Hit along both runs, up to 5 beside them, and nowhere in the corner between.
    const QPainterPath shape = wire->shape();
    QVERIFY(shape.contains(QPointF(105, 250)));
    QVERIFY(!shape.contains(QPointF(108, 250)));
    QVERIFY(shape.contains(QPointF(200, 304)));
    QVERIFY(!shape.contains(QPointF(200, 290)));
    // The horizontal run ends at x 301.2, so 306.5 is 5.3 past it and just out of reach.
    QVERIFY(!shape.contains(QPointF(306.5, 300)));
}

void TestConnector::collisionWhenBothRoutesAreBlocked()
{
    cl_vLayer->cl_fCreateObject(0, QPointF(31.2, 160), 1);
    cl_vLayer->cl_fCreateObject(1, QPointF(301.2, 270), 2);
    cl_vLayer->cl_fCreateObject(0, QPointF(121.2, 160), 3);
    // Object 3 blocks route one at y 190, and this one blocks route two, whose horizontal run lies
    // at the target's input height, y 300.
    cl_vLayer->cl_fCreateObject(0, QPointF(121.2, 270), 4);
    _cl_connector *wire = join(*cl_vLayer, 0, {1}, {2});
    cl_vLayer->cl_vPlacementOk = true;
    QVERIFY(wire->cl_fCollides(true));
    // Unlike a blocked rail wire, which keeps its segment, a wire with neither route free is left
    // with none.
    QVERIFY(wire->cl_vSegments.isEmpty());
    QVERIFY(!cl_vLayer->cl_vPlacementOk);
    // With no segments the extent is zero at the origin, and only the margin of 10 on each side
    // remains.
    QCOMPARE(wire->boundingRect(), QRectF(-10, -10, 20, 20));

    // The page's placement check stops at that wire.
    QVERIFY(!cl_vLayer->cl_fCheckPlacement());
}

// The rows fix two rules: the x compared is that of the probe's upper end, whichever point comes
// first, and touching the wire's end counts as a crossing.
void TestConnector::crossingTest_data()
{
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<bool>("crosses");
    // The wire runs from (100, 200) to (300, 200).
    QTest::newRow("through the middle") << QPointF(200, 150) << QPointF(200, 250) << true;
    QTest::newRow("upwards, x of the second point") << QPointF(999, 250) << QPointF(200, 150) << true;
    QTest::newRow("downwards, x of the first point") << QPointF(200, 150) << QPointF(999, 250) << true;
    QTest::newRow("touching an end") << QPointF(300, 200) << QPointF(300, 260) << true;
    QTest::newRow("left of the wire") << QPointF(99, 150) << QPointF(99, 250) << false;
    QTest::newRow("above the wire") << QPointF(200, 100) << QPointF(200, 199) << false;
}

void TestConnector::crossingTest()
{
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    QFETCH(bool, crosses);
    _cl_connector wire(0, cl_vLayer.get());
    // Stored from right to left, so the test also shows that the segment's direction does not
    // matter.
    wire.cl_vSegments = {QLineF(300, 200, 100, 200)};
    QCOMPARE(wire.cl_fCrosses(p1.x(), p1.y(), p2.x(), p2.y()), crosses);
}

void TestConnector::routeAvoidsCrossingAnotherWire()
{
    // A wire whose route one would run down across another wire's horizontal run.
    cl_vLayer->cl_fCreateObject(0, QPointF(31.2, 50), 1);
    cl_vLayer->cl_fCreateObject(1, QPointF(391.2, 270), 2);
    cl_vLayer->cl_fCreateObject(0, QPointF(211.2, 160), 3);
    cl_vLayer->cl_fCreateObject(1, QPointF(481.2, 160), 4);
    _cl_connector *other = join(*cl_vLayer, 0, {3}, {4}); // y 190 from x 281.2 to 481
    QVERIFY(!other->cl_fCollides(true));
    _cl_connector *wire = join(*cl_vLayer, 1, {1}, {2});
    QVERIFY(!wire->cl_fCollides(true));
    // Route one would go down at x 391 through y 190: route two is taken.
    QCOMPARE(wire->cl_vSegments.first(), QLineF(101.2, 300, 391.2, 300));
    QCOMPARE(cl_vLayer->cl_fConnectorOnSegment(1, 391, 80, 391.2, 300), 0);
    // The asking wire is never its own obstacle.
    QCOMPARE(cl_vLayer->cl_fConnectorOnSegment(0, 391, 250, 391.2, 320), 1);
    QCOMPARE(cl_vLayer->cl_fConnectorOnSegment(1, 391, 250, 391.2, 320), -1);
}

void TestConnector::objectQueryTakesTheLowestNumber()
{
    // Created first but numbered higher, so the answer 4 below shows that the number decides, not
    // the order of creation.
    cl_vLayer->cl_fCreateObject(0, QPointF(211.2, 160), 9);
    cl_vLayer->cl_fCreateObject(0, QPointF(121.2, 160), 4);
    QCOMPARE(cl_vLayer->cl_fObjectOnSegment(101.2, 190, 301, 190), 4);
    QCOMPARE(cl_vLayer->cl_fObjectOnSegment(101.2, 225, 301, 225), -1);  // below the pictures
    // An object counts only if its width lies within the run. Object 4 spans 121.2 to 191.2 and
    // starts before 150, so 9 is found.
    QCOMPARE(cl_vLayer->cl_fObjectOnSegment(150, 190, 301, 190), 9);     // 4 sticks out on the left
    QCOMPARE(cl_vLayer->cl_fObjectOnSegment(125.2, 190, 281.2, 190), 4); // 4 units of slack
}

void TestConnector::extentAndBounds()
{
    cl_vLayer->cl_fCreateObject(0, QPointF(31.2, 160), 1);
    cl_vLayer->cl_fCreateObject(1, QPointF(301.2, 270), 2);
    _cl_connector *wire = join(*cl_vLayer, 0, {1}, {2});
    wire->cl_fCollides(false);
    // The left edge is held as a whole number: 101.2 becomes 101, and the bounds below start from
    // it at 101 - 10 = 91.
    QCOMPARE(wire->cl_vLeft, 101);
    QCOMPARE(wire->cl_vTop, 190);
    QCOMPARE(wire->cl_vWidth, 200.0);
    QCOMPARE(wire->cl_vHeight, 110.0);
    QCOMPARE(wire->boundingRect(), QRectF(91, 180, 220, 130));
    // This is QGraphicsItem::UserType, 65536, plus 5.
    QCOMPARE(wire->type(), 65541);
    QCOMPARE(wire->zValue(), 1.0);
}

void TestConnector::addingTwiceKeepsOne()
{
    _cl_connector *wire = cl_vLayer->cl_fCreateConnector(0);
    wire->cl_fAddTarget(3);
    wire->cl_fAddTarget(3);
    wire->cl_fAddSource(5);
    wire->cl_fAddSource(5);
    QCOMPARE(wire->cl_vTargets, QList<int>({3}));
    QCOMPARE(wire->cl_vSources, QList<int>({5}));
    // A wire needs an entry on both sides here; removing the only source is enough to make it
    // incomplete.
    QVERIFY(!wire->cl_fIsIncomplete());
    wire->cl_fRemoveSource(5);
    QVERIFY(wire->cl_fIsIncomplete());
}

void TestConnector::emptyWireRemovesItselfAtPaint()
{
    _cl_connector *fresh = cl_vLayer->cl_fCreateConnector(0);
    _cl_connector *loaded = cl_vLayer->cl_fCreateConnector(1);
    loaded->cl_vFresh = false;
    loaded->cl_vRail = true; // the rail flag does not keep it
    // A QPointer turns null when its object is destroyed, which tells a deleted wire from one
    // merely taken off the page.
    QPointer<_cl_connector> watch(loaded);
    paintPage(*cl_vLayer);
    QCOMPARE(cl_vLayer->cl_fConnector(0), fresh);
    QCOMPARE(cl_vLayer->cl_fConnector(1), nullptr);
    QVERIFY(watch.isNull());
    QCOMPARE(cl_vLayer->cl_fFreeConnectorNumber(), 1);
}

void TestConnector::recordRoundTrip()
{
    _cl_connector wire(513, cl_vLayer.get());
    wire.cl_vRail = true;
    wire.cl_vTargets = {7, 40};
    // Above 32767, the largest signed 16-bit value, so the number must be read back as unsigned.
    wire.cl_vSources = {39999};
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    wire.cl_fSave(out);
    // Big-endian, in order: number 513 (2 * 256 + 1), version 1, the rail flag, a one-byte target
    // count with 7 and 40, then a one-byte source count with 39999.
    const QByteArray expected = QByteArray::fromHex("0201"
                                                    "00000001"
                                                    "01"
                                                    "02"
                                                    "0007"
                                                    "0028"
                                                    "01"
                                                    "9c3f");
    QCOMPARE(bytes.toHex(), expected.toHex());

    QDataStream in(bytes);
    // cl_fSave writes the number but cl_fLoad does not read it: the caller takes it first, since
    // the constructor needs it.
    qint16 number = 0;
    in >> number;
    _cl_connector read(number, cl_vLayer.get());
    QVERIFY(read.cl_fLoad(in));
    QVERIFY(in.atEnd());
    QCOMPARE(read.cl_vNumber, 513);
    QVERIFY(read.cl_vRail);
    QCOMPARE(read.cl_vTargets, QList<int>({7, 40}));
    QCOMPARE(read.cl_vSources, QList<int>({39999}));
}

void TestConnector::recordDropsNumbersOutsideTheTable()
{
    // Starts at the version, as cl_fLoad expects. Dropped entries must still be read past, or the
    // source count after them would be taken from the wrong byte.
    const QByteArray bytes = QByteArray::fromHex("00000001"
                                                 "00"
                                                 "02"
                                                 "afc8" // 45000
                                                 "0003"
                                                 "01"
                                                 "ffff"); // 65535
    QDataStream in(bytes);
    _cl_connector read(0, cl_vLayer.get());
    QVERIFY(read.cl_fLoad(in));
    QCOMPARE(read.cl_vTargets, QList<int>({3}));
    QVERIFY(read.cl_vSources.isEmpty());
}

void TestConnector::recordOfAnotherVersionReadsNothing()
{
    // Everything after the version is well formed, so a loader that ignored the version would set
    // the rail flag and target 3.
    const QByteArray bytes = QByteArray::fromHex("00000002"
                                                 "01"
                                                 "01"
                                                 "0003");
    QDataStream in(bytes);
    _cl_connector read(0, cl_vLayer.get());
    QVERIFY(!read.cl_fLoad(in));
    QVERIFY(!read.cl_vRail);
    QVERIFY(read.cl_vTargets.isEmpty());
}

void TestConnector::clipboardRecord()
{
    _cl_connector wire(2, cl_vLayer.get());
    wire.cl_vTargets = {4, 9};
    wire.cl_vSources = {1};
    // One value a line, each list led by its length: 2 targets, 4 and 9, then 1 source, 1.
    QCOMPARE(wire.cl_fClipboardText(), QStringLiteral("2\n0\n2\n4\n9\n1\n1\n"));
}

void TestConnector::joinsBeyond255AreRefused()
{
    _cl_connector *wire = cl_vLayer->cl_fCreateConnector(0);
    // Filled directly, without objects behind the numbers. One more target makes 255, the most a
    // one-byte count can hold, so that join is still allowed.
    for (int i = 0; i < 254; ++i)
        wire->cl_vTargets.append(i);
    QVERIFY(cl_vLayer->cl_fJoinAllowed(0, 1, 0));
    QVERIFY(cl_vProject->cl_vHost->cl_vWarnings.isEmpty());
    wire->cl_vTargets.append(254);
    QVERIFY(!wire->cl_fCanAddTarget());
    QVERIFY(!cl_vLayer->cl_fJoinAllowed(0, 1, 0));
    QCOMPARE(cl_vProject->cl_vHost->cl_vWarnings.size(), 1);
    QCOMPARE(cl_vProject->cl_vHost->cl_vWarnings.first().second, 1);
    // The limit is kept for each side separately: with the targets full, a source may still be
    // added.
    QVERIFY(cl_vLayer->cl_fJoinAllowed(0, 0, 1));

    // The record never disagrees with its count.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    wire->cl_fSave(out);
    // Number, version, rail flag, target count, 255 targets of two bytes and an empty source
    // count: 519 bytes.
    QCOMPARE(bytes.size(), 2 + 4 + 1 + 1 + 255 * 2 + 1);
}

LUMERA_TEST_MAIN(TestConnector)
#include "tst_connector.moc"
