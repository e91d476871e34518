// The page record: the current layout round-trips byte for byte, the older
// layout is written for old projects, every older version reads, numbers
// outside the tables stop the reading, an import renumbers into the page,
// the two encodings of version-2 page-object bags are told apart, and a page
// kept as its record at open writes what the page built from it writes.
#include "core/objeproperties.h"
#include "ladder/scene/commandslotcheck.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/object.h"
#include "tests/ladder/scene/scenefixture.h"
#include "tests/support/boundedchild.h"
#include "tests/support/testenvironment.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QPointer>

#include <limits>
#include <sys/resource.h>

using namespace lumera;
using namespace lumera::test;

namespace {

// Hand-built records of any version.
class RecordWriter
{
public:
    explicit RecordWriter(int version) : out(&bytes, QIODevice::WriteOnly), version(version)
    {
        out << qint32(version);
    }

    void header(const QString &name, int type, const QString &group, const QString &kind, int itemCounter,
                int labelCounter, int connectorCounter, int pageNumber)
    {
        if (version >= 5)
            out << name << qint32(type) << kind;
        else
            out << name << group << kind;
        out << quint16(itemCounter) << quint16(labelCounter) << quint16(connectorCounter);
        if (version >= 3)
            out << quint16(pageNumber);
    }

    void object(int itemNo, int commandIndex, double x, double y, int in = -1, int out_ = -1)
    {
        out << quint16(itemNo) << qint16(commandIndex) << qint32(2) << x << y << qint16(in) << qint16(out_)
            << qint16(0);
    }

    void connector(int number, const QList<int> &targets, const QList<int> &sources)
    {
        out << quint16(number) << qint32(1) << false << quint8(targets.size());
        for (int t : targets)
            out << quint16(t);
        out << quint8(sources.size());
        for (int s : sources)
            out << quint16(s);
    }

    void label(int number, const QString &text, double x, double y)
    {
        out << quint16(number) << qint32(1) << text << x << y;
    }

    void count(int n) { out << quint16(n); }

    QByteArray bytes;
    QDataStream out;
    int version;
};

// A rung: rail - contact - contact - coil, and a rung label above it.
void buildLadderPage(_cl_layer &layer, SceneProject &project)
{
    layer.cl_vName = QStringLiteral("Ana");
    layer.cl_vKindName = QStringLiteral("AnaProgram");
    layer.cl_vPageNumber = 3;
    layer.cl_vSifreHash = QStringLiteral("0123456789abcdef0123456789abcdef");
    _cl_object *a = layer.cl_fCreateObject(0, QPointF(31.2, 160));
    _cl_object *b = layer.cl_fCreateObject(0, QPointF(121.2, 160));
    _cl_object *c = layer.cl_fCreateObject(1, QPointF(571.2, 160));
    a->cl_fSetOperand(0, project.operand("Start"));
    b->cl_fSetOperand(0, project.operand("Stop"));
    c->cl_fSetOperand(0, project.operand("Motor"));
    _cl_connector *rail = layer.cl_fCreateConnector(0);
    rail->cl_vRail = true;
    rail->cl_vTargets = {a->cl_vItemNo};
    a->cl_vInputConnector = 0;
    _cl_connector *ab = layer.cl_fCreateConnector(1);
    ab->cl_vSources = {a->cl_vItemNo};
    ab->cl_vTargets = {b->cl_vItemNo};
    a->cl_vOutputConnector = 1;
    b->cl_vInputConnector = 1;
    _cl_connector *bc = layer.cl_fCreateConnector(2);
    bc->cl_vSources = {b->cl_vItemNo};
    bc->cl_vTargets = {c->cl_vItemNo};
    b->cl_vOutputConnector = 2;
    c->cl_vInputConnector = 2;
    layer.cl_vConnectorCounter = 2;
    layer.cl_fCreateLabel(QPointF(0, 105))->cl_fSetText(QStringLiteral("Motor start"));
    layer.cl_fCreateLabel(QPointF(0, 325)); // empty text
    layer.cl_fRouteConnectors(false);
}

} // namespace

class TestRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void version7RoundTrip();
    void version7Layout();
    void recordCollectedInMemoryIsTheValueByValueRecord();
    void version5ForOldProjects();
    void webPageRoundTrip();
    void outOfRangeNumbersStopTheReading_data();
    void outOfRangeNumbersStopTheReading();
    void duplicateNumbersStopTheReading();
    void unknownVersionReadsNothing();
    void pageTypeOfOldRecords_data();
    void pageTypeOfOldRecords();
    void oldWebPageGetsMainPageFlag();
    void importRenumbers();
    void importOfAnOlderVersionRenumbersToo();
    void pageObjectBagEncodings_data();
    void pageObjectBagEncodings();
    void placesOffThePageRefuseTheRecord_data();
    void placesOffThePageRefuseTheRecord();
    void tallWiresCostTheirNumberNotTheirHeight_data();
    void tallWiresCostTheirNumberNotTheirHeight();
    void manyObjectsInOneBandCostTheirNumber_data();
    void manyObjectsInOneBandCostTheirNumber();
    void closingAPageCostsItsNumberOfItems();
    void cutRecordsKeepCheckedPlaces_data();
    void cutRecordsKeepCheckedPlaces();
    void cutRecordsKeepCheckedSizes_data();
    void cutRecordsKeepCheckedSizes();
    void keptRecordsAreWrittenAsTheirBuiltPages_data();
    void keptRecordsAreWrittenAsTheirBuiltPages();
    void aReadPageAnswersTheUser();

private:
    std::unique_ptr<SceneProject> cl_vProject;
};

void TestRecord::init()
{
    cl_vProject = std::make_unique<SceneProject>();
}

void TestRecord::version7RoundTrip()
{
    auto page = cl_vProject->newLayer();
    buildLadderPage(*page, *cl_vProject);
    const QByteArray first = recordOf(*page);

    auto copy = cl_vProject->newLayer(-1);
    const double edge = readRecord(*copy, first);
    QCOMPARE(edge, 571.2 + 70);
    QCOMPARE(recordOf(*copy), first);

    QCOMPARE(copy->cl_vName, QStringLiteral("Ana"));
    QCOMPARE(copy->cl_vPageType, 0);
    QCOMPARE(copy->cl_vPageNumber, 3);
    QCOMPARE(copy->cl_vCIdentifier, page->cl_vCIdentifier);
    QCOMPARE(copy->cl_vSifreHash, page->cl_vSifreHash);
    QCOMPARE(copy->cl_fObjectCount(), 3);
    QCOMPARE(copy->cl_fConnectorCount(), 3);
    QCOMPARE(copy->cl_fLabelCount(), 2);
    QCOMPARE(copy->cl_fLabel(1)->cl_vText, QStringLiteral(" "));
    QCOMPARE(copy->cl_fObject(1)->cl_vInputConnector, 1);
    QCOMPARE(copy->cl_fObject(0)->cl_fOperand(0), cl_vProject->operand("Start"));
    QVERIFY(copy->cl_fConnector(0)->cl_vRail);
    QVERIFY(!copy->cl_fConnector(0)->cl_vFresh);
    // The placement check after reading has routed the wires.
    QCOMPARE(copy->cl_fConnector(0)->cl_vSegments.size(), 1);
    QVERIFY(copy->cl_vPlacementOk);
    QCOMPARE(cl_vProject->cl_vHost->cl_vLastLayerVersion, 7);
}

void TestRecord::version7Layout()
{
    auto page = cl_vProject->newLayer();
    page->cl_vName = QStringLiteral("P");
    page->cl_vPageNumber = 2;
    cl_vProject->cl_vHost->cl_vItemCounter = 9;
    page->cl_fCreateObject(0, QPointF(31.2, 50), 4);
    const QByteArray bytes = recordOf(*page);

    QByteArray expected;
    QDataStream out(&expected, QIODevice::WriteOnly);
    out << qint32(7) << QStringLiteral("P") << qint32(0) << QString() << qint16(9) << qint16(0) << qint16(0)
        << qint16(2) << qint16(1) << qint16(4) << qint16(0) << qint32(2) << 31.2 << 50.0 << qint16(-1)
        << qint16(-1) << qint16(0) << qint16(0) << qint16(0) << QString() << page->cl_vCIdentifier;
    QCOMPARE(bytes.toHex(), expected.toHex());
}

// The record of a page's items is collected in memory for a stream of the
// project's settings; a stream of an older version, whose bytes for these
// values are the same, is written value by value.
void TestRecord::recordCollectedInMemoryIsTheValueByValueRecord()
{
    auto page = cl_vProject->newLayer();
    buildLadderPage(*page, *cl_vProject);
    page->cl_fCreateLabel(QPointF(0, 435))->cl_fSetText(QStringLiteral("Çıkış şartı"));
    const QByteArray collected = recordOf(*page);
    QByteArray valueByValue;
    QDataStream out(&valueByValue, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_5);
    page->cl_fLayerYaz(out, false);
    QCOMPARE(out.status(), QDataStream::Ok);
    QCOMPARE(collected.toHex(), valueByValue.toHex());
    // And it reads back into the same page.
    auto copy = cl_vProject->newLayer(-1);
    readRecord(*copy, collected);
    QCOMPARE(copy->cl_fLabelCount(), 3);
    QCOMPARE(copy->cl_fLabel(2)->cl_vText, QStringLiteral("Çıkış şartı"));
    QCOMPARE(recordOf(*copy), collected);
}

void TestRecord::version5ForOldProjects()
{
    cl_vProject->cl_vHost->cl_vLoadedFormatVersion = 9;
    auto page = cl_vProject->newLayer();
    buildLadderPage(*page, *cl_vProject);
    const QByteArray bytes = recordOf(*page);
    QDataStream peek(bytes);
    qint32 version = 0;
    peek >> version;
    QCOMPARE(version, 5);

    // Followed by the next record, the page reads to its exact end.
    QByteArray stream = bytes + QByteArray::fromHex("cafe");
    auto copy = cl_vProject->newLayer(-1);
    QDataStream in(stream);
    copy->cl_fLayerOku(in, false, false);
    quint16 marker = 0;
    in >> marker;
    QCOMPARE(marker, quint16(0xcafe));
    QVERIFY(in.atEnd());
    QCOMPARE(copy->cl_fObjectCount(), 3);
    QVERIFY(copy->cl_vSifreHash.isEmpty());
    QCOMPARE(recordOf(*copy), bytes);

    cl_vProject->cl_vHost->cl_vLoadedFormatVersion = 10;
    QCOMPARE(recordOf(*copy).size(), bytes.size() + 4 + 4 + 64); // no hash, the C identifier
}

void TestRecord::webPageRoundTrip()
{
    auto page = cl_vProject->newLayer(_cl_layer::PageWeb);
    page->cl_fSetLAyerProperties(-1);
    QVERIFY(page->cl_vPageProperties);
    QCOMPARE(page->sceneRect(), QRectF(0, 0, 800, 600));
    page->cl_vPageProperties->cl_fSetValue(QStringLiteral("Boyut_en"), QStringLiteral("640"));
    emit page->cl_vPageProperties->cl_sDegerDegisti();
    QCOMPARE(page->sceneRect().width(), 640.0);
    QCOMPARE(page->backgroundBrush().color(), QColor(QStringLiteral("#e7e0bb")));
    _cl_object *lamp = page->cl_fCreateObject(60, QPointF(200, 150));
    lamp->cl_fSetOperand(0, cl_vProject->operand("Lamba"));
    lamp->cl_vProperties->cl_fSetValue(QStringLiteral("Genel_Ad"), QStringLiteral("Pompa"));
    page->cl_fCreateObject(60, QPointF(300, 250));
    const QByteArray first = recordOf(*page);

    auto copy = cl_vProject->newLayer(-1);
    readRecord(*copy, first);
    QCOMPARE(copy->cl_vPageType, 29);
    QCOMPARE(copy->sceneRect().width(), 640.0);
    QCOMPARE(copy->cl_fObject(lamp->cl_vItemNo)->pos(), QPointF(200, 150));
    QCOMPARE(copy->cl_fObject(lamp->cl_vItemNo)->cl_vProperties->cl_fGetValue("Genel_Ad"),
             QStringLiteral("Pompa"));
    QCOMPARE(recordOf(*copy), first);
}

void TestRecord::outOfRangeNumbersStopTheReading_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("where");
    for (int version : {3, 6, 7}) {
        for (const char *where : {"object", "connector", "label"})
            QTest::addRow("v%d %s", version, where) << version << QString::fromLatin1(where);
    }
}

void TestRecord::outOfRangeNumbersStopTheReading()
{
    QFETCH(int, version);
    QFETCH(QString, where);
    RecordWriter record(version);
    record.header("Bozuk", 0, "Ladder", "AnaProgram", 10, 1, 1, 0);
    record.count(where == "object" ? 2 : 1);
    record.object(1, 0, 31.2, 160);
    if (where == "object")
        record.object(45000, 0, 121.2, 160);
    record.count(where == "connector" ? 2 : 1);
    record.connector(0, {1}, {});
    if (where == "connector")
        record.connector(45000, {1}, {});
    record.count(where == "label" ? 2 : 1);
    record.label(0, "Etiket", 0, 50);
    if (where == "label")
        record.label(45000, "Kötü", 0, 270);
    record.out << QString() << QString(); // the tail of a version-7 record

    auto page = cl_vProject->newLayer(-1);
    QDataStream in(record.bytes);
    const double edge = page->cl_fLayerOku(in, false, false);
    // What was read before the bad number stays; nothing is written beyond the tables.
    QCOMPARE(edge, 31.2 + 70);
    QCOMPARE(page->cl_fObjectCount(), 1);
    QCOMPARE(page->cl_fConnectorCount(), where == "object" ? 0 : 1);
    QCOMPARE(page->cl_fLabelCount(), where == "label" ? 1 : 0);
    // The project reader must know that the blocks after this one cannot be found.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TestRecord::duplicateNumbersStopTheReading()
{
    RecordWriter record(7);
    record.header("Cift", 0, "", "", 10, 0, 0, 0);
    record.count(2);
    record.object(1, 0, 31.2, 160);
    record.object(1, 0, 121.2, 160);
    record.count(0);
    record.count(0);
    auto page = cl_vProject->newLayer(-1);
    QDataStream in(record.bytes);
    page->cl_fLayerOku(in, false, false);
    QCOMPARE(page->cl_fObjectCount(), 1);
    QCOMPARE(page->cl_fObject(1)->pos(), QPointF(31.2, 160));
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TestRecord::unknownVersionReadsNothing()
{
    RecordWriter record(8);
    record.header("Gelecek", 0, "", "", 10, 0, 0, 0);
    auto page = cl_vProject->newLayer(-1);
    QDataStream in(record.bytes);
    QCOMPARE(page->cl_fLayerOku(in, false, false), 0.0);
    QCOMPARE(page->cl_vName, QStringLiteral("Sayfa")); // as the page was made
    QCOMPARE(cl_vProject->cl_vHost->cl_vItemCounter, 0);
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TestRecord::pageTypeOfOldRecords_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("type");
    QTest::newRow("v1 sub-program") << 1 << "Ladder"
                                    << "AltProgram" << 27;
    QTest::newRow("v2 web page") << 2 << "WQD SCADA"
                                 << "WebSayfa" << 29;
    QTest::newRow("v1 unknown group takes the first") << 1 << "Eski"
                                                      << "AltProgram" << 27;
    QTest::newRow("v4 unknown kind") << 4 << "Ladder"
                                     << "Yok" << 0;
}

void TestRecord::pageTypeOfOldRecords()
{
    QFETCH(int, version);
    QFETCH(QString, group);
    QFETCH(QString, kind);
    QFETCH(int, type);
    RecordWriter record(version);
    record.header("Eski", 0, group, kind, 25, 4, 6, 8);
    record.count(0);
    record.count(0);
    record.count(0);
    if (version >= 2 && _cl_layer::cl_fIsPageLayerType(type)) {
        auto layer = cl_vProject->newLayer(type);
        layer->cl_fCreatePageProperties(version);
        layer->cl_vPageProperties->cl_fSave(record.out);
    }
    auto page = cl_vProject->newLayer(-1);
    readRecord(*page, record.bytes);
    QCOMPARE(page->cl_vPageType, type);
    QCOMPARE(page->cl_vKindGroupName, group);
    QCOMPARE(page->cl_vKindName, kind);
    QCOMPARE(cl_vProject->cl_vHost->cl_vItemCounter, 25);
    QCOMPARE(page->cl_vLabelCounter, 4);
    QCOMPARE(page->cl_vConnectorCounter, 6);
    QCOMPARE(page->cl_vPageNumber, version >= 3 ? 8 : -1);
}

void TestRecord::oldWebPageGetsMainPageFlag()
{
    RecordWriter record(3);
    record.header("Web", 0, "WQD SCADA", "WebSayfa", 1, 0, 0, 1);
    record.count(0);
    record.count(0);
    record.count(0);
    {
        auto source = cl_vProject->newLayer(_cl_layer::PageWeb);
        source->cl_fCreatePageProperties(3);
        QVERIFY(!source->cl_vPageProperties->cl_fProperty("Ana_sayfa"));
        QCOMPARE(source->cl_vPageProperties->cl_fGetReal("Boyut_en"), 800.0f);
        source->cl_vPageProperties->cl_fSave(record.out);
    }
    auto page = cl_vProject->newLayer(-1);
    readRecord(*page, record.bytes);
    QVERIFY(page->cl_vPageProperties);
    QCOMPARE(page->cl_vPageProperties->cl_fGetValue("Ana_sayfa"), QStringLiteral("0"));
    QCOMPARE(page->sceneRect(), QRectF(0, 0, 800, 600));
}

void TestRecord::importRenumbers()
{
    // The exported page: two contacts joined by wire 0, fed from the rail by wire 1.
    auto exported = cl_vProject->newLayer(_cl_layer::PageSubProgram);
    cl_vProject->cl_vHost->cl_vItemCounter = 0;
    _cl_object *a = exported->cl_fCreateObject(0, QPointF(31.2, 160));
    _cl_object *b = exported->cl_fCreateObject(0, QPointF(121.2, 160));
    a->cl_fSetOperand(0, cl_vProject->operand("Start"));
    _cl_connector *wire = exported->cl_fCreateConnector(0);
    wire->cl_vSources = {0};
    wire->cl_vTargets = {1};
    a->cl_vOutputConnector = 0;
    b->cl_vInputConnector = 0;
    _cl_connector *rail = exported->cl_fCreateConnector(1);
    rail->cl_vRail = true;
    rail->cl_vTargets = {0};
    a->cl_vInputConnector = 1;
    exported->cl_fCreateLabel(QPointF(0, 50), 0);
    const QByteArray bytes = recordOf(*exported, true);

    // The page it goes into already uses items 0 to 4 and wire 0.
    auto page = cl_vProject->newLayer(_cl_layer::PageSubProgram);
    page->cl_vPageNumber = 12;
    page->cl_vLabelCounter = 1;
    for (int i = 0; i < 5; ++i)
        page->cl_fCreateObject(0, QPointF(31.2 + 90 * i, 1150), i);
    page->cl_fCreateConnector(0)->cl_vFresh = false;
    page->cl_fCreateLabel(QPointF(0, 1050), 0);
    cl_vProject->cl_vHost->cl_vItemCounter = 5;

    readRecord(*page, bytes, true, true);
    QCOMPARE(page->cl_fObjectCount(), 7);
    _cl_object *newA = page->cl_fObject(5);
    _cl_object *newB = page->cl_fObject(6);
    QVERIFY(newA && newB);
    QCOMPARE(newA->pos(), QPointF(31.2, 160));
    QCOMPARE(newA->cl_fOperand(0), cl_vProject->operand("Start"));
    QCOMPARE(cl_vProject->cl_vHost->cl_vItemCounter, 7);
    // Wires took the lowest free numbers and name the new items.
    QCOMPARE(newA->cl_vOutputConnector, 1);
    QCOMPARE(newB->cl_vInputConnector, 1);
    QCOMPARE(newA->cl_vInputConnector, 2);
    QCOMPARE(page->cl_fConnector(1)->cl_vSources, QList<int>({5}));
    QCOMPARE(page->cl_fConnector(1)->cl_vTargets, QList<int>({6}));
    QCOMPARE(page->cl_fConnector(2)->cl_vTargets, QList<int>({5}));
    QVERIFY(page->cl_fConnector(2)->cl_vRail);
    QCOMPARE(page->cl_fConnector(1)->cl_vSegments.size(), 2); // rebuilt
    // The label took a free number; the page keeps its own number.
    QCOMPARE(page->cl_fLabelCount(), 2);
    QVERIFY(page->cl_fLabel(1));
    QCOMPARE(page->cl_vLabelCounter, 2);
    QCOMPARE(page->cl_vPageNumber, 12);
}

void TestRecord::importOfAnOlderVersionRenumbersToo()
{
    RecordWriter record(5);
    record.header("Alt", 27, "", "AltProgram", 3, 0, 0, 99);
    record.count(2);
    record.object(0, 0, 31.2, 160, -1, 0);
    record.object(1, 0, 121.2, 160, 0, 7); // wire 7 is not in the record
    record.count(1);
    record.connector(0, {1, 3}, {0}); // item 3 is not in the record
    record.count(0);

    auto page = cl_vProject->newLayer(_cl_layer::PageSubProgram);
    page->cl_vPageNumber = 4;
    page->cl_fCreateObject(0, QPointF(31.2, 1150), 0);
    page->cl_fCreateObject(0, QPointF(121.2, 1150), 1);
    readRecord(*page, record.bytes, true, false);
    QCOMPARE(page->cl_fObjectCount(), 4);
    QCOMPARE(page->cl_vPageNumber, 4);
    QCOMPARE(page->cl_fObject(2)->cl_vOutputConnector, 0);
    QCOMPARE(page->cl_fObject(3)->cl_vInputConnector, 0);
    QCOMPARE(page->cl_fObject(3)->cl_vOutputConnector, -1);
    QCOMPARE(page->cl_fConnector(0)->cl_vTargets, QList<int>({3}));
    QCOMPARE(page->cl_fConnector(0)->cl_vSources, QList<int>({2}));
}

void TestRecord::pageObjectBagEncodings_data()
{
    QTest::addColumn<bool>("withV3Properties");
    QTest::newRow("written with the later properties") << true;
    QTest::newRow("written without them") << false;
}

void TestRecord::pageObjectBagEncodings()
{
    QFETCH(bool, withV3Properties);
    // Two lamps whose bags are of version 2 (properties in name order:
    // Boyut_boy, Boyut_en, Genel_Ad, Pozisyon_x, Pozisyon_y, Yeni_Deger).
    RecordWriter record(7);
    record.header("Web", 29, "", "WebSayfa", 10, 0, 0, 1);
    record.count(2);
    const QPointF places[2] = {QPointF(200, 150), QPointF(320, 40)};
    for (int i = 0; i < 2; ++i) {
        record.out << quint16(i) << qint16(60) << qint32(2) << places[i].x() << places[i].y() << qint16(-1)
                   << qint16(-1) << qint16(0);
        record.out << qint32(2) << qint32(3) << 40.0 << 30.0 << qint32(i + 4);
        record.out << 30.0 << 40.0 << QStringLiteral("Lamba_%1").arg(i) << places[i].x() << places[i].y();
        if (withV3Properties)
            record.out << qint32(9);
    }
    record.count(0);
    record.count(0);
    {
        auto source = cl_vProject->newLayer(_cl_layer::PageWeb);
        source->cl_fCreatePageProperties(-1);
        source->cl_vPageProperties->cl_fSave(record.out);
    }
    record.out << QString() << QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdef");

    auto page = cl_vProject->newLayer(-1);
    readRecord(*page, record.bytes);
    QCOMPARE(page->cl_fObjectCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const _cl_object *lamp = page->cl_fObject(i);
        QCOMPARE(lamp->pos(), places[i]);
        QCOMPARE(lamp->zValue(), double(i + 4));
        QCOMPARE(lamp->cl_vProperties->cl_fGetValue("Genel_Ad"), QStringLiteral("Lamba_%1").arg(i));
        QCOMPARE(lamp->cl_vProperties->cl_fGetInt("Yeni_Deger"), withV3Properties ? 9 : 4);
    }
    QCOMPARE(page->cl_vCIdentifier, QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdef"));
}

namespace {

// A web page holding one lamp whose bag (of version 3) carries the given
// place and size.
QByteArray webPageWithLamp(double x, double y, double width, double height)
{
    RecordWriter record(7);
    record.header("Web", 29, "", "WebSayfa", 10, 0, 0, 1);
    record.count(1);
    record.out << quint16(0) << qint16(60) << qint32(2) << 200.0 << 150.0 << qint16(-1) << qint16(-1)
               << qint16(0);
    // Bag: version, int, width, height, int; then Boyut_boy, Boyut_en,
    // Genel_Ad, Pozisyon_x, Pozisyon_y, Yeni_Deger in name order.
    record.out << qint32(3) << qint32(3) << width << height << qint32(4);
    record.out << height << width << QStringLiteral("Lamba") << x << y << qint32(9);
    record.count(0);
    record.count(0);
    return record.bytes;
}

// A ladder page with a contact at a good place, then one at the given place,
// a wire between them and a label.
QByteArray ladderPageWithContactAt(double x, double y, double labelY = 50, double labelX = 0)
{
    RecordWriter record(7);
    record.header("Uzun", 1, "", "AnaProgram", 10, 1, 1, 0);
    record.count(2);
    record.object(1, 0, 31.2, 160, -1, 0);
    record.object(2, 0, x, y, 0, -1);
    record.count(1);
    record.connector(0, {2}, {1});
    record.count(1);
    record.label(0, "Etiket", labelX, labelY);
    record.out << QString() << QString();
    return record.bytes;
}

} // namespace

void TestRecord::placesOffThePageRefuseTheRecord_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("expected");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    QFile hostile(fixturePath("ladder/scene/page-tall-wire.bin"));
    QVERIFY(hostile.open(QIODevice::ReadOnly));
    // Two contacts a billion units above and below the page, one wire. The
    // file is an input of the page record's fuzz target: one byte of reader
    // options (0: a plain read), then the record.
    QTest::newRow("tall wire") << hostile.readAll().mid(1) << "objects 0 wires 0 labels 0 damaged";

    const QString secondRefused = QStringLiteral("objects 1 wires 0 labels 0 damaged");
    QTest::newRow("contact 1e9 down") << ladderPageWithContactAt(121.2, 1e9) << secondRefused;
    QTest::newRow("contact 1e300 left") << ladderPageWithContactAt(-1e300, 160) << secondRefused;
    QTest::newRow("contact NaN") << ladderPageWithContactAt(nan, 160) << secondRefused;
    QTest::newRow("contact inf") << ladderPageWithContactAt(121.2, -inf) << secondRefused;
    QTest::newRow("contact just past the bound") << ladderPageWithContactAt(1000000.5, 160) << secondRefused;
    QTest::newRow("contact on the bound")
        << ladderPageWithContactAt(121.2, 1000000) << "objects 2 wires 1 labels 1 read";
    QTest::newRow("label 1e300 down")
        << ladderPageWithContactAt(121.2, 160, 1e300) << "objects 2 wires 1 labels 0 damaged";
    QTest::newRow("label NaN") << ladderPageWithContactAt(121.2, 160, nan)
                               << "objects 2 wires 1 labels 0 damaged";

    // The lamp pages end after their lists (no page properties follow), so
    // even a lamp in place leaves the reading cut short after it.
    QTest::newRow("lamp in place") << webPageWithLamp(320, 40, 40, 30)
                                   << "objects 1 wires 0 labels 0 cut short";
    QTest::newRow("lamp bag 1e9 right")
        << webPageWithLamp(1e9, 40, 40, 30) << "objects 0 wires 0 labels 0 damaged";
    QTest::newRow("lamp bag NaN") << webPageWithLamp(320, nan, 40, 30)
                                  << "objects 0 wires 0 labels 0 damaged";
    QTest::newRow("lamp 1e300 wide") << webPageWithLamp(320, 40, 1e300, 30)
                                     << "objects 0 wires 0 labels 0 damaged";
    QTest::newRow("lamp inf high") << webPageWithLamp(320, 40, 40, inf)
                                   << "objects 0 wires 0 labels 0 damaged";
}

// A position no page reaches refuses its record as damaged: the reading stops
// there, the refused item is not on the page, and nothing runs away with the
// memory on the way (the reader runs in a child with a bounded address space).
void TestRecord::placesOffThePageRefuseTheRecord()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, expected);
    const test::BoundedChildResult result = test::cl_fRunBounded([&] {
        auto page = cl_vProject->newLayer(-1);
        QDataStream in(record);
        page->cl_fLayerOku(in, false, false);
        paintPage(*page);
        return QStringLiteral("objects %1 wires %2 labels %3 %4")
            .arg(page->cl_fObjectCount())
            .arg(page->cl_fConnectorCount())
            .arg(page->cl_fLabelCount())
            .arg(in.status() == QDataStream::ReadCorruptData ? "damaged"
                 : in.status() == QDataStream::ReadPastEnd   ? "cut short"
                                                             : "read")
            .toUtf8();
    });
    QVERIFY2(result.cl_vFinished, qPrintable(result.cl_fHowItEnded()));
    QCOMPARE(QString::fromUtf8(result.cl_vOutput), expected);
}

void TestRecord::tallWiresCostTheirNumberNotTheirHeight_data()
{
    QTest::addColumn<QByteArray>("record");
    QFile tall(fixturePath("ladder/scene/page-tall-wires-at-bound.bin"));
    QVERIFY(tall.open(QIODevice::ReadOnly));
    // 400 wires between contacts near the top and the bottom of the bound
    // of positions: 29 KB that took minutes and half a gigabyte to open.
    // The file is an input of the page record's fuzz target: one byte of
    // reader options (0: a plain read), then the record.
    QTest::newRow("400 wires from bound to bound") << tall.readAll().mid(1);
}

// A page costs in proportion to its objects and wires, not to the heights
// they span: the page of tall wires is read, built and painted in a child
// whose address space may grow by 8 MiB (it needs less than 2; filing every
// wire under every row it spans needed more than 16 here, and hundreds of
// megabytes under the sanitizers) and whose processor time is bounded too
// (half a minute: a second here, over a minute when it was slow).
void TestRecord::tallWiresCostTheirNumberNotTheirHeight()
{
    QFETCH(QByteArray, record);
    const test::BoundedChildResult result = test::cl_fRunBounded(
        [&] {
            auto page = cl_vProject->newLayer(-1);
            QDataStream in(record);
            page->cl_fLayerOku(in, false, false);
            paintPage(*page);
            return QStringLiteral("objects %1 wires %2")
                .arg(page->cl_fObjectCount())
                .arg(page->cl_fConnectorCount())
                .toUtf8();
        },
        8, 30);
    QVERIFY2(result.cl_vFinished, qPrintable(result.cl_fHowItEnded()));
    QVERIFY2(result.cl_vOutput.startsWith("objects "), result.cl_vOutput.constData());
    QVERIFY2(!result.cl_vOutput.endsWith(" 0"), result.cl_vOutput.constData());
}

namespace {

// The record of `count` contacts stacked at one place, each wired to the
// next, as an outside file can hold them.
QByteArray stackedContacts(int count)
{
    RecordWriter record(7);
    record.header(QStringLiteral("Ana"), 0, QString(), QStringLiteral("AnaProgram"), 10, 0, 5, 1);
    record.count(count);
    for (int i = 0; i < count; ++i)
        record.object(i, 0, 31.2, 160, i > 0 ? i : -1, i + 1);
    record.count(count - 1);
    for (int wire = 1; wire < count; ++wire)
        record.connector(wire, {wire}, {wire - 1});
    record.count(0);
    record.out << QString() << QString();
    return record.bytes;
}

QByteArray fixtureRecord(const char *name)
{
    QFile file(fixturePath(name));
    // One byte of reader options for the page record's fuzz target (0: a
    // plain read), then the record.
    return file.open(QIODevice::ReadOnly) ? file.readAll().mid(1) : QByteArray();
}

} // namespace

void TestRecord::manyObjectsInOneBandCostTheirNumber_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("objects");
    QTest::addColumn<int>("wires");
    QTest::newRow("12000 side by side in one row")
        << fixtureRecord("ladder/scene/page-row-12000.bin") << 12000 << 0;
    QTest::newRow("6000 stacked at one place, wired in a chain")
        << fixtureRecord("ladder/scene/page-stacked-6000.bin") << 6000 << 5999;
    QTest::newRow("24000 stacked at one place, wired in a chain") << stackedContacts(24000) << 24000 << 23999;
}

// A page costs in proportion to its objects and wires however they stand,
// many in one row or piled at one place: it is read, checked and shown in a
// view in a child whose processor time is bounded (20 s, room for the
// sanitizers on a busy machine: it needs under a second; the row of 12000
// took 20 s and the pile of 24000 over a minute while every search of the
// place index sorted the numbers of a row), and the view answers the user's click and arrow
// key. The searches of the place index look at a bounded number of items for
// each item of the page.
void TestRecord::manyObjectsInOneBandCostTheirNumber()
{
    QFETCH(QByteArray, record);
    QFETCH(int, objects);
    QFETCH(int, wires);
    QVERIFY(!record.isEmpty());
    const test::BoundedChildResult result = test::cl_fRunBounded(
        [&] {
            auto page = cl_vProject->newLayer(-1);
            QDataStream in(record);
            page->cl_fLayerOku(in, false, false);
            const QString read = QStringLiteral("objects %1 wires %2 %3")
                                     .arg(page->cl_fObjectCount())
                                     .arg(page->cl_fConnectorCount())
                                     .arg(page->cl_vPlacementOk ? "in place" : "overlapping");
            const qint64 work = page->cl_fPlaceIndexWork();
            PageView view(*page);
            view.click(QPointF(121.2, 50) + QPointF(45, 55));
            view.key(Qt::Key_Down);
            return QStringLiteral("%1; searched %2 per item; the cursor at %3,%4")
                .arg(read)
                .arg(work / qMax(1, objects + wires) <= 100 ? QStringLiteral("few")
                                                           : QString::number(work / (objects + wires)))
                .arg(page->cl_vCursor->x())
                .arg(page->cl_vCursor->y())
                .toUtf8();
        },
        512, 20);
    QVERIFY2(result.cl_vFinished, qPrintable(result.cl_fHowItEnded()));
    QCOMPARE(QString::fromUtf8(result.cl_vOutput),
             QStringLiteral("objects %1 wires %2 overlapping; searched few per item; the cursor at 121.2,160")
                 .arg(objects)
                 .arg(wires));
}

// Closing a page costs in proportion to its items: a page with every table
// full (40000 objects in rungs of seven on the rail, their 40000 wires and
// 40000 rung labels) is read in a child, which then closes it, spending at
// most the processor time the read took and two seconds more. Its items going one by one
// out of the scene cost the scene a walk over the items still in it for each
// (a project with two pages of 2000 rungs took 1.4 G instructions to close).
void TestRecord::closingAPageCostsItsNumberOfItems()
{
    constexpr int kItems = _cl_layer::cl_cTableSize;
    RecordWriter record(7);
    record.header(QStringLiteral("Ana"), 0, QString(), QStringLiteral("AnaProgram"), kItems, kItems, kItems, 1);
    record.count(kItems);
    for (int i = 0; i < kItems; ++i)
        record.object(i, i % 7 == 6 ? 1 : 0, 31.2 + 90 * (i % 7), 50 + 110 * (i / 7), i, i % 7 == 6 ? -1 : i + 1);
    record.count(kItems);
    for (int i = 0; i < kItems; ++i) {
        if (i % 7 == 0)
            record.out << quint16(i) << qint32(1) << true << quint8(1) << quint16(i) << quint8(0);
        else
            record.connector(i, {i}, {i - 1});
    }
    record.count(kItems);
    for (int i = 0; i < kItems; ++i)
        record.label(i, QStringLiteral("R"), 0, 40 + 110 * (i / 7));
    record.out << QString() << QString();

    const test::BoundedChildResult result = test::cl_fRunBounded(
        [&] {
            auto page = cl_vProject->newLayer(-1);
            QDataStream in(record.bytes);
            page->cl_fLayerOku(in, false, false);
            const QString read = QStringLiteral("objects %1 wires %2 labels %3")
                                     .arg(page->cl_fObjectCount())
                                     .arg(page->cl_fConnectorCount())
                                     .arg(page->cl_fLabelCount());
            // The scene polishes its new items when the event loop next runs,
            // as it does long before a user closes the page.
            QCoreApplication::processEvents();
            QPointer<_cl_object> first = page->cl_fObject(0);
            QPointer<_cl_connector> last = page->cl_fConnector(kItems - 1);
            rusage used{};
            ::getrusage(RUSAGE_SELF, &used);
            // Closing may cost what reading cost, and two seconds more: both
            // walk the items once, under the sanitizers too, where a read
            // takes many times longer.
            const rlim_t spent = rlim_t(used.ru_utime.tv_sec + used.ru_stime.tv_sec + 1);
            const rlimit bound{2 * spent + 2, 2 * spent + 2};
            ::setrlimit(RLIMIT_CPU, &bound);
            page.reset();
            return QStringLiteral("%1, closed: %2").arg(read).arg(!first && !last ? "all gone" : "items left").toUtf8();
        },
        1024, 60);
    QVERIFY2(result.cl_vFinished, qPrintable(result.cl_fHowItEnded()));
    QCOMPARE(QString::fromUtf8(result.cl_vOutput),
             QStringLiteral("objects %1 wires %1 labels %1, closed: all gone").arg(kItems));
}

void TestRecord::cutRecordsKeepCheckedPlaces_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    // A record cut short inside or after a place no page reaches was never
    // checked for its place: the item keeps the checked place it had, the
    // lamp that of its object record (200, 150), a label where it was made.
    QByteArray cutAfterPlace = webPageWithLamp(320, 1e300, 40, 30);
    cutAfterPlace.chop(12);
    QTest::newRow("lamp bag 1e300 down, cut in the next value") << cutAfterPlace << "200,150 |";
    QByteArray cutInPlace = webPageWithLamp(inf, 40, 40, 30);
    cutInPlace.chop(20);
    QTest::newRow("lamp bag inf right, cut in its own place") << cutInPlace << "200,150 |";
    QByteArray cutWhole = webPageWithLamp(320, 40, 40, 30);
    cutWhole.chop(12);
    QTest::newRow("lamp bag in place, cut in the next value") << cutWhole << "200,150 |";
    QByteArray cutLabel = ladderPageWithContactAt(121.2, 160, 50, -1e300);
    cutLabel.chop(12);
    QTest::newRow("label -1e300 left, cut in its height") << cutLabel << "31.2,160 121.2,160 | 0,0";
}

void TestRecord::cutRecordsKeepCheckedPlaces()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, expected);
    const test::BoundedChildResult result = test::cl_fRunBounded([&] {
        auto page = cl_vProject->newLayer(-1);
        QDataStream in(record);
        page->cl_fLayerOku(in, false, false);
        paintPage(*page);
        const auto place = [](const QGraphicsItem *item) {
            return QStringLiteral("%1,%2").arg(item->pos().x()).arg(item->pos().y());
        };
        // Numbers may have gaps (the records here use the first few); the
        // places are listed in number order.
        QStringList places;
        for (int number = 0; number < 16; ++number)
            if (const _cl_object *object = page->cl_fObject(number))
                places << place(object);
        places << QStringLiteral("|");
        for (int number = 0; number < 16; ++number)
            if (const _cl_ladderetiket *label = page->cl_fLabel(number))
                places << place(label);
        return places.join(QLatin1Char(' ')).toUtf8();
    });
    QVERIFY2(result.cl_vFinished, qPrintable(result.cl_fHowItEnded()));
    QCOMPARE(QString::fromUtf8(result.cl_vOutput), expected);
}

void TestRecord::cutRecordsKeepCheckedSizes_data()
{
    QTest::addColumn<QByteArray>("record");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each lamp's record is cut in its place, after its size was read and
    // before the bag was checked.
    QFile hostile(fixturePath("ladder/scene/page-nan-width.bin"));
    QVERIFY(hostile.open(QIODevice::ReadOnly));
    // The file is an input of the page record's fuzz target: one byte of
    // reader options (0: a plain read), then the record, whose lamp is drawn
    // as a text box (a text fitted to a box of no width at all).
    QTest::newRow("lamp NaN wide, drawn as a text") << hostile.readAll().mid(1);
    QByteArray infHigh = webPageWithLamp(320, 40, 40, inf);
    infHigh.chop(12);
    QTest::newRow("lamp inf high") << infHigh;
    QByteArray farWide = webPageWithLamp(320, 40, -1e300, 30);
    farWide.chop(12);
    QTest::newRow("lamp -1e300 wide") << farWide;
    QByteArray nanWide = webPageWithLamp(320, 40, nan, 30);
    nanWide.chop(12);
    QTest::newRow("lamp NaN wide, as written here") << nanWide;
}

// A size no page takes, left in a bag by a record cut short before the bag
// was checked, is not kept: the lamp keeps the size it was made with, and the
// page paints it at that size.
void TestRecord::cutRecordsKeepCheckedSizes()
{
    QFETCH(QByteArray, record);
    auto made = cl_vProject->newLayer(_cl_layer::PageWeb);
    made->cl_fCreatePageProperties(-1);
    const _cl_object *madeLamp = made->cl_fCreateObject(60, QPointF(200, 150));
    QVERIFY(madeLamp && madeLamp->cl_vProperties);
    const QSizeF madeSize = madeLamp->cl_vProperties->cl_fSize();

    auto page = cl_vProject->newLayer(-1);
    QDataStream in(record);
    page->cl_fLayerOku(in, false, false);
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    const _cl_object *lamp = page->cl_fObject(0);
    QVERIFY(lamp && lamp->cl_vProperties);
    QCOMPARE(lamp->cl_vProperties->cl_fSize(), madeSize);
    QCOMPARE(lamp->cl_vProperties->cl_fGetValue("Boyut_en"),
             madeLamp->cl_vProperties->cl_fGetValue("Boyut_en"));
    QCOMPARE(lamp->cl_vProperties->cl_fGetValue("Boyut_boy"),
             madeLamp->cl_vProperties->cl_fGetValue("Boyut_boy"));
    QCOMPARE(lamp->boundingRect(), madeLamp->boundingRect());
    paintPage(*page);
}

// A page read from its record answers the user as a page built by hand: its
// objects, made by the reader, hand a double click on an operand to the
// editor's entry, go back when dropped on a taken place, and follow the
// editor's announcement of an operand's new type.
void TestRecord::keptRecordsAreWrittenAsTheirBuiltPages_data()
{
    QTest::addColumn<QByteArray>("record"); // empty: the rung page of buildLadderPage
    QTest::addColumn<bool>("kept");
    QTest::newRow("a rung as this program writes it") << QByteArray() << true;
    QTest::newRow("label just clear of the corner") << ladderPageWithContactAt(121.2, 160, 0, 2e-12) << true;

    // A label is made at the page's corner and then moved to its place, and
    // Qt takes a place within 1e-12 of where an item stands as no move: a
    // label stored that close to the corner is built at the corner itself.
    // The file is an input of the page record's fuzz target: one byte of
    // reader options (8: kept as a project opens it), then the record of a
    // rung whose label stands 1.8e-307 below the corner.
    QFile hair(fixturePath("ladder/scene/page-label-a-hair-below-the-corner.bin"));
    QVERIFY(hair.open(QIODevice::ReadOnly));
    QTest::newRow("label a hair below the corner") << hair.readAll().mid(1) << false;
    QTest::newRow("label a hair right of the corner")
        << ladderPageWithContactAt(121.2, 160, 0, 1e-13) << false;
    QTest::newRow("label at the corner's negative zero")
        << ladderPageWithContactAt(121.2, 160, -0.0, -0.0) << false;
}

// A project opens its pages as their records, kept until a page is first
// needed. Saved before or after that build, or read in full at once, a page
// writes the same record; and a kept page writes the record it was read from.
void TestRecord::keptRecordsAreWrittenAsTheirBuiltPages()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, kept);
    // The fuzz target's inputs name the operands of the first slots.
    for (int i = 0; i < 8; ++i)
        cl_vProject->operand(QStringLiteral("F%1").arg(i));
    if (record.isEmpty()) {
        auto source = cl_vProject->newLayer();
        buildLadderPage(*source, *cl_vProject);
        record = recordOf(*source);
    }

    auto page = cl_vProject->newLayer(-1);
    QBuffer buffer(&record);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QDataStream in(&buffer);
    page->cl_fLayerOkuOnDemand(in);
    QVERIFY(in.atEnd());
    // Kept when the page will be built to write the same record; read in
    // full at once when it would not.
    QCOMPARE(page->cl_fIsPending(), kept);
    const QByteArray saved = recordOf(*page);
    if (kept)
        QCOMPARE(saved.toHex(), record.toHex());
    page->cl_fEnsureBuilt();
    QVERIFY(!page->cl_fIsPending());
    QCOMPARE(recordOf(*page).toHex(), saved.toHex());

    auto whole = cl_vProject->newLayer(-1);
    readRecord(*whole, record);
    QCOMPARE(recordOf(*whole).toHex(), saved.toHex());
}

void TestRecord::aReadPageAnswersTheUser()
{
    auto page = cl_vProject->newLayer();
    buildLadderPage(*page, *cl_vProject);
    const int settingNo = page->cl_fCreateObject(30, QPointF(301.2, 380))->cl_vItemNo;
    auto copy = cl_vProject->newLayer(-1);
    readRecord(*copy, recordOf(*page));
    _cl_object *a = copy->cl_fObject(0);
    _cl_object *b = copy->cl_fObject(1);
    _cl_object *setting = copy->cl_fObject(settingNo);
    QVERIFY(a && b && setting);
    PageView view(*copy);

    view.doubleClick(setting->pos() + setting->cl_fLabelBox(3).center());
    QCOMPARE(cl_vProject->cl_vHost->cl_vOperandEntries, (QList<QPair<int, int>>{{settingNo, 3}}));

    view.drag(a->pos() + QPointF(35, 30), b->pos() + QPointF(35, 30));
    QVERIFY(copy->cl_vAnimationCount > 0); // on its way back
    finishAnimations(*copy);
    QCOMPARE(a->pos(), QPointF(31.2, 160));
    QCOMPARE(b->pos(), QPointF(121.2, 160));

    // An operand retyped past the slot's rule stays in its slot, and the
    // rule names the slot it no longer fits.
    cl_vProject->operand("Start")->cl_vDataType = QStringLiteral("Word");
    QCOMPARE(a->cl_fOperand(0), cl_vProject->operand("Start", "Word"));
    QCOMPARE(b->cl_fOperand(0), cl_vProject->operand("Stop"));
    QCOMPARE(_cl_commandSlotCheck::cl_fRefusals(copy.get(), a).size(), 1);
    QCOMPARE(_cl_commandSlotCheck::cl_fRefusals(copy.get(), b), QStringList());
}

LUMERA_TEST_MAIN(TestRecord)
#include "tst_record.moc"
