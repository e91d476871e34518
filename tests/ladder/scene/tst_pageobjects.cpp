// Page objects of web and panel pages, built from the shipped command
// library: the panel screen they keep to, resizing by their handles with the
// mouse, what their outlines let a click hit for every kind of element, the
// panel text metrics, the function-key bar of a panel screen, the device and
// server objects collected for the web export, and the property grid following
// the selection and the bag.
#include "core/commandlibraryreader.h"
#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "core/shippeddata.h"
#include "tests/support/scenehost/basiclayerhost.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "tests/ladder/scene/scenefixture.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testenvironment.h"

#include <QFontMetrics>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QUndoStack>

#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

// Command indices of the shipped library.
constexpr int kWebRectangle = 230, kWebEllipse = 231, kWebPolygon = 232, kWebLine = 233, kRadialGauge = 234,
              kStaticText = 235, kValueDisplay = 236, kPageButton = 238, kDevice = 241, kServer = 246,
              kChart = 247;
// These numbers pick a command from the library and are not the element type an object keeps in
// its bag: a function key is made with 145, while its cl_vBagInt reads 22.
constexpr int kPanelText = 140, kPanelVariable = 141, kPanelFrame = 143, kPanelCircle = 144,
              kFunctionKey = 145;

// One project on the shipped command library.
struct Shipped
{
    // The body runs after the members below are built, so the reader fills the same library the
    // host already points to. It reads from the application data folder, which initTestCase has to
    // fill first.
    Shipped()
    {
        // The reader is a local that works through a pointer to the library; what it read stays in
        // the member when the reader goes out of scope.
        _cl_commandLibraryReader reader(&library);
        reader.cl_vFilePath = cl_oGlobalEnv->cl_vAppDataPath + "PLCData/clib_genel.xml";
        reader.cl_vLanguageCode = QStringLiteral("tr");
        reader.cl_fKomutKutuphanesiAyarOku();
        reader.cl_fKomutKutuphanesiOku(&manager, 13, nullptr);
    }

    // The layer gets raw pointers to the manager and the host of this struct, so a page must not
    // outlive its Shipped. The tests declare the project first and the page after it, which
    // destroys them in the right order.
    std::unique_ptr<_cl_layer> page(int type)
    {
        auto layer = std::make_unique<_cl_layer>(&manager, &host, _cl_layer::cl_fDefaultSceneRect(type));
        // The type is set before the page's properties are. When this function returns, a main
        // panel page already holds its six function keys and a web page holds nothing, as
        // functionKeyBarOnce counts.
        layer->cl_vPageType = type;
        layer->cl_fSetLAyerProperties(-1);
        return layer;
    }

    // The members are built in the order they are declared, and that order matters: the manager
    // takes the address of the slot array's data, the host the addresses of the library and the
    // manager. The braces make cl_vOperandSlotCount null slots, not a list of two entries.
    // Resizing the vector later could leave the manager with a dangling pointer.
    QVector<_cl_operandDataDeger *> slotArray{cl_vOperandSlotCount, nullptr};
    _cl_operandManager manager{slotArray.data()};
    _cl_commandLibrary library;
    _cl_basicLayerHost host{&library, &manager};
};

// Sets bag values ("key=value;key=value") and, with a geometry, the bag's
// place (page coordinates of the bag) and size; then tells the object as the
// property grid does.
void setBag(_cl_object *object, const QString &values, const QRectF &geometry = QRectF())
{
    _cl_ObjeProperties *bag = object->cl_vProperties;
    // Empty parts are skipped, so an empty string sets no value and a call can change the geometry
    // alone.
    for (const QString &pair : values.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The pair is cut at its first "=", so a value may hold further ones, but it can't hold a
        // ";". Keys may contain spaces and Turkish letters and must match the bag's exactly.
        const int at = pair.indexOf(QLatin1Char('='));
        // A key the bag doesn't know fails the test here. QVERIFY2 returns from this helper alone:
        // the geometry and the signal are skipped, and the calling test runs on with the failure
        // recorded.
        QVERIFY2(bag->cl_fProperty(pair.left(at)), qPrintable(pair));
        bag->cl_fSetValue(pair.left(at), pair.mid(at + 1));
    }
    // The default QRectF() has no width or height and so is not valid, which leaves place and size
    // as they are. A geometry with a zero or negative side would be passed over in the same way.
    if (geometry.isValid()) {
        // On a panel page the bag counts from the screen's corner at (100, 50), so a bag place of
        // (20, 10) puts the object at (120, 60) in the scene. On a web page both are the same.
        bag->cl_fSetReal(QStringLiteral("Pozisyon_x"), geometry.x());
        bag->cl_fSetReal(QStringLiteral("Pozisyon_y"), geometry.y());
        bag->cl_fSetSize(geometry.size());
    }
    // The signal goes out after all values and the geometry are stored, so the object reacts to
    // the finished set and not to a half-changed one.
    emit bag->cl_sDegerDegisti();
}

// Paints the object off screen for what painting leaves behind: tests read cl_oHitPath, and for a
// panel number the size in the bag, after this call. The image itself is thrown away.
void paintObject(_cl_object *object, bool selected)
{
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Moves the item's origin into the image, so the handles of a selected object, which lie at
    // negative item coordinates, still fall on it.
    painter.translate(100, 100);
    QStyleOptionGraphicsItem option;
    option.state = selected ? QStyle::State_Selected : QStyle::State_None;
    object->paint(&painter, &option, nullptr);
}

// Reads "x,y;x,y" into points, so "30,20;1,1" gives two. An empty text gives an empty list, and a
// loop over it checks nothing.
QList<QPointF> points(const QString &text)
{
    QList<QPointF> list;
    for (const QString &pair : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(QLatin1Char(','));
        list << QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
    }
    return list;
}

// Takes the place from the scene item and the size from the bag, so one comparison covers both.
// For panel objects the place is therefore in scene coordinates, not in the bag's.
QRectF sceneGeometry(const _cl_object *object)
{
    return QRectF(object->pos(), object->cl_vProperties->cl_fSize());
}

} // namespace

// Each test builds its own Shipped and its own pages, so no object, selection or warning carries
// over from one test or data row to the next. What they share is the global environment and the
// data folder prepared in initTestCase.
class TestPageObjects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void panelScreenBounds_data();
    void panelScreenBounds();
    void moveToKeepsTheBagInStep();
    void gridEditsMoveTheObject();
    void resizeByHandle_data();
    void resizeByHandle();
    void lockedObjectKeepsItsSize();
    void handlesStandEvenlyRoundTheObject_data();
    void handlesStandEvenlyRoundTheObject();
    void outlinePerShape_data();
    void outlinePerShape();
    void emptyFrameIsNotSelectedByItsInside();
    void panelTextMetrics_data();
    void panelTextMetrics();
    void panelNumberSizesToItsSample_data();
    void panelNumberSizesToItsSample();
    void textsShowWholeOrInTheTooltip_data();
    void textsShowWholeOrInTheTooltip();
    void functionKeyBarOnce();
    void newObjectsTakeAFreePlace_data();
    void newObjectsTakeAFreePlace();
    void devicesAndServerCollected();
    void devicePickedInTheDeviceList();
    void selectionFillsTheGrid();
};

void TestPageObjects::initTestCase()
{
    // Shipped reads its library from this folder. If this check fails, QtTest runs none of the
    // tests below, instead of letting each fail on an empty library.
    QVERIFY(ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(),
                                            cl_oGlobalEnv->cl_vAppDataPath + "PLCData") > 0);
    cl_oGlobalEnv->cl_vLngIndex = 0;
}

// The panel screen is 128 by 160 with its corner at (100, 50), so it ends at x 228 and y 210. An
// object has to fit in whole: its place may range from (100, 50) to (228 - width, 210 - height).
void TestPageObjects::panelScreenBounds_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("asked");
    QTest::addColumn<QPointF>("placed");
    QTest::newRow("above and left of the screen")
        << kPanelFrame << QSizeF(20, 20) << QPointF(90, 40) << QPointF(100, 50);
    // The largest x is 228 - 40 = 188. The y of 60 is within range and stays as asked, since each
    // axis is held on its own.
    QTest::newRow("a 40-wide object stops at 188")
        << kPanelFrame << QSizeF(40, 20) << QPointF(200, 60) << QPointF(188, 60);
    // The largest y is 210 - 30 = 180.
    QTest::newRow("below the screen")
        << kPanelFrame << QSizeF(20, 30) << QPointF(120, 300) << QPointF(120, 180);
    // The place asked is off the screen on both axes and is still taken as it is; function keys
    // stand beside the screen, not on it.
    QTest::newRow("a function key is never held")
        << kFunctionKey << QSizeF(40, 20) << QPointF(10, 300) << QPointF(10, 300);
}

void TestPageObjects::panelScreenBounds()
{
    QFETCH(int, command);
    QFETCH(QSizeF, size);
    QFETCH(QPointF, asked);
    QFETCH(QPointF, placed);
    Shipped project;
    auto screen = project.page(_cl_layer::PagePanelMain);
    _cl_object *object = screen->cl_fCreateObject(command, QPointF(120, 60));
    // Filled, so a click inside takes it.
    setBag(object, QStringLiteral("Doldurma_tip=Tam"), QRectF(QPointF(20, 10), size));
    PageView view(*screen);
    // Gripping the object at its centre keeps the press away from the resize handles. The mouse
    // then travels exactly from the object's place to the place asked, so any difference in the
    // end comes from the screen's limits.
    const QPointF grip = QPointF(size.width(), size.height()) / 2;
    view.click(object->pos() + grip);
    QVERIFY(object->isSelected());
    view.drag(object->pos() + grip, asked + grip);
    QCOMPARE(object->pos(), placed);
    // The bag holds the place relative to the screen's origin.
    QCOMPARE(object->cl_vProperties->cl_fPos(), placed - QPointF(100, 50));
}

void TestPageObjects::moveToKeepsTheBagInStep()
{
    Shipped project;
    auto screen = project.page(_cl_layer::PagePanelMain);
    _cl_object *text = screen->cl_fCreateObject(kPanelFrame, QPointF(120, 60));
    text->cl_vProperties->cl_fSetSize(QSizeF(20, 20));
    // Both rules act at once: x 110.7 is cut to 110, and y 49 lies above the screen and is pulled
    // to 50. The bag then holds (110, 50) less the corner (100, 50), which is (10, 0).
    text->cl_fMoveTo(QPointF(110.7, 49));
    QCOMPARE(text->cl_vProperties->cl_fPos(), QPointF(10, 0));
    QCOMPARE(text->pos(), QPointF(110, 50));
    // A place asked in fractions is cut to whole pixels.
    text->setPos(130.7, 60.9);
    // Cut, not rounded: rounding would give (131, 61). This move goes through the plain setPos, so
    // the rule also holds for places that don't come through cl_fMoveTo.
    QCOMPARE(text->pos(), QPointF(130, 60));

    // The screen already has its keys, so the call adds none and gives back the number of the
    // first one.
    const int keys = screen->cl_fEnsureFunctionKeyBar();
    _cl_object *key = screen->cl_fObject(keys);
    QVERIFY(key && key->cl_fIsFixedPageObject());
    const QPointF before = key->pos();
    // The place asked lies on the screen, so it is the key being a fixed page object, not the
    // screen's limits, that keeps it where it is.
    key->cl_fMoveTo(QPointF(150, 100));
    QCOMPARE(key->pos(), before);

    auto web = project.page(_cl_layer::PageWeb);
    _cl_object *rectangle = web->cl_fCreateObject(kWebRectangle, QPointF(10, 10));
    // A web page neither cuts fractions nor subtracts an origin, so the same numbers must come
    // back from the object and from its bag.
    rectangle->cl_fMoveTo(QPointF(300.5, 20.25));
    QCOMPARE(rectangle->pos(), QPointF(300.5, 20.25));
    QCOMPARE(rectangle->cl_vProperties->cl_fPos(), QPointF(300.5, 20.25));
}

// An edit of the bag moves the object; a panel place off the screen is pulled
// inside and the bag is told where the object stands, once.
void TestPageObjects::gridEditsMoveTheObject()
{
    Shipped project;
    auto web = project.page(_cl_layer::PageWeb);
    _cl_object *rectangle = web->cl_fCreateObject(kWebRectangle, QPointF(10, 10));
    setBag(rectangle, QString(), QRectF(300, 200, 50, 40));
    QCOMPARE(rectangle->pos(), QPointF(300, 200));

    auto screen = project.page(_cl_layer::PagePanelMain);
    _cl_object *frame = screen->cl_fCreateObject(kPanelFrame, QPointF(120, 60));
    // The spy has to exist before the edit, because it counts the object's answer to the bag.
    QSignalSpy told(frame->cl_vProperties, &_cl_ObjeProperties::cl_sObjedenDegisti);
    // Creating objects may already have counted as a change, so the check below compares with this
    // value and not with zero.
    const int changes = project.host.cl_vChangeCount;
    // The bag place (-50, 20) means (50, 70) on the page. Only x is off the screen and is pulled
    // to 100, which is 0 in the bag; y stays at 70, or 20 in the bag.
    setBag(frame, QString(), QRectF(-50, 20, 30, 20));
    QCOMPARE(frame->pos(), QPointF(100, 70));
    QCOMPARE(frame->cl_vProperties->cl_fPos(), QPointF(0, 20));
    // One answer and no more: if writing the corrected place back were treated as a fresh edit,
    // bag and object would go on answering each other.
    QCOMPARE(told.size(), 1);
    QVERIFY(project.host.cl_vChangeCount > changes);

    // No geometry is passed, so the lock is the one thing that changes. It has to show both in the
    // object's own field and in the flag by which Qt lets an item be dragged.
    setBag(frame, QStringLiteral("Pozisyon_kilit=1"));
    QVERIFY(frame->cl_vPositionLock);
    QVERIFY(!(frame->flags() & QGraphicsItem::ItemIsMovable));
}

// The handles are numbered by position: in these rows 1 is top left, 2 top, 4 left, 5 right, 7
// bottom and 8 bottom right. The edges opposite the dragged handle must stay where they were.
// Start and result are in scene coordinates on both kinds of page.
void TestPageObjects::resizeByHandle_data()
{
    QTest::addColumn<int>("pageType");
    QTest::addColumn<int>("command");
    QTest::addColumn<QRectF>("start"); // scene place and size
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("drag");
    QTest::addColumn<QRectF>("result");
    const int web = _cl_layer::PageWeb;
    const int panel = _cl_layer::PagePanelMain;
    QTest::newRow("aspect lock: right by 20 grows 20 both ways")
        << panel << kPanelCircle << QRectF(120, 60, 30, 30) << 5 << QPointF(20, 0) << QRectF(120, 60, 50, 50);
    // The top edge would go from 70 to 20 but stops at 50. The height grows by those 20 to 50 and
    // the bottom edge stays at 100.
    QTest::newRow("top handle stops at the screen top")
        << panel << kPanelFrame << QRectF(120, 70, 40, 30) << 2 << QPointF(0, -50) << QRectF(120, 50, 40, 50);
    // The bottom edge would go from 180 to 230 and stops at 210, which leaves a height of 60.
    QTest::newRow("bottom handle stops at the screen bottom")
        << panel << kPanelFrame << QRectF(120, 150, 40, 30) << 7 << QPointF(0, 50)
        << QRectF(120, 150, 40, 60);
    // The right edge would go from 220 to 260 and stops at 228, which leaves a width of 28.
    QTest::newRow("right handle stops at the screen edge")
        << panel << kPanelFrame << QRectF(200, 60, 20, 20) << 5 << QPointF(40, 0) << QRectF(200, 60, 28, 20);
    // The left edge would go from 110 to 70 and stops at 100. The width becomes 30, so the right
    // edge stays at 130.
    QTest::newRow("left handle stops at the screen edge")
        << panel << kPanelFrame << QRectF(110, 60, 20, 20) << 4 << QPointF(-40, 0) << QRectF(100, 60, 30, 20);
    QTest::newRow("bottom-right on a web page") << web << kWebRectangle << QRectF(100, 100, 80, 40) << 8
                                                << QPointF(30, 20) << QRectF(100, 100, 110, 60);
    // Place and size change together: x falls by 25 and the width grows by 25, so the right edge
    // stays at 180.
    QTest::newRow("left handle moves the left edge") << web << kWebRectangle << QRectF(100, 100, 80, 40) << 4
                                                     << QPointF(-25, 0) << QRectF(75, 100, 105, 40);
    // The top-left corner moves in by 10 each way and the bottom-right corner stays at (180, 140).
    QTest::newRow("top-left inwards") << web << kWebRectangle << QRectF(100, 100, 80, 40) << 1
                                      << QPointF(10, 10) << QRectF(110, 110, 70, 30);
    // The drag is uneven, 10 across and 6 down. The circle stays round by growing by the larger of
    // the two, 10, on both sides.
    QTest::newRow("bottom-right with the aspect lock, down and right")
        << panel << kPanelCircle << QRectF(120, 60, 30, 30) << 8 << QPointF(10, 6) << QRectF(120, 60, 40, 40);
    // The height would be 40 - 50 = -10. The object keeps its whole starting geometry and is not
    // cut down to some smallest size.
    QTest::newRow("a size of nothing is refused") << web << kWebRectangle << QRectF(100, 100, 80, 40) << 7
                                                  << QPointF(0, -50) << QRectF(100, 100, 80, 40);
}

// The user selects the object, points at a handle and drags it.
void TestPageObjects::resizeByHandle()
{
    QFETCH(int, pageType);
    QFETCH(int, command);
    QFETCH(QRectF, start);
    QFETCH(int, handle);
    QFETCH(QPointF, drag);
    QFETCH(QRectF, result);
    Shipped project;
    auto page = project.page(pageType);
    _cl_object *object = page->cl_fCreateObject(command, start.topLeft());
    const QPointF origin = pageType == _cl_layer::PageWeb ? QPointF() : QPointF(100, 50);
    // The fill makes the inside part of the outline, so the click at the centre selects the
    // object. The bag takes the place without the panel screen's corner.
    setBag(object, QStringLiteral("Doldurma_tip=Tam"), QRectF(start.topLeft() - origin, start.size()));
    // Checked before the drag, so that a start place the page has altered is not mistaken for a
    // wrong resize.
    QCOMPARE(sceneGeometry(object), start);

    PageView view(*page);
    view.click(start.center());
    QVERIFY(object->isSelected());
    // The handle's rectangle is in item coordinates, so the object's place is added to get the
    // scene point for the mouse. The 10 is the side of a handle.
    const QPointF grip = object->pos() + object->cl_fHandleRect(handle, 10).center();
    view.hover(grip);
    // Pointing at a handle must be noticed before any button is pressed, both by the object and by
    // the page.
    QCOMPARE(object->cl_vHoverHandle, handle);
    QCOMPARE(project.host.cl_vMousePointer, handle); // the page shows the resize cursor
    view.press(grip);
    view.move(grip + drag);
    view.release(grip + drag);
    QCOMPARE(sceneGeometry(object), result);
    // Handle numbers start at 1, so 0 means that no handle is held. A number left over here would
    // let later mouse moves go on resizing the object.
    QCOMPARE(object->cl_vPressHandle, 0);
    // The bag holds what the page shows.
    QCOMPARE(QRectF(object->cl_vProperties->cl_fPos() + origin, object->cl_vProperties->cl_fSize()), result);
}

void TestPageObjects::lockedObjectKeepsItsSize()
{
    Shipped project;
    auto web = project.page(_cl_layer::PageWeb);
    _cl_object *object = web->cl_fCreateObject(kWebRectangle, QPointF(100, 100));
    setBag(object, QStringLiteral("Pozisyon_kilit=1"), QRectF(100, 100, 80, 40));
    PageView view(*web);
    // A locked object can still be selected, here by its centre, (100 + 80 / 2, 100 + 40 / 2).
    view.click(QPointF(140, 120));
    QVERIFY(object->isSelected());
    const QPointF grip = object->pos() + object->cl_fHandleRect(8, 10).center();
    view.hover(grip);
    QCOMPARE(project.host.cl_vMousePointer, 8); // still reported to the page
    view.press(grip);
    view.move(grip + QPointF(30, 30));
    view.release(grip + QPointF(30, 30));
    QCOMPARE(sceneGeometry(object), QRectF(100, 100, 80, 40));
    // The second half of the lock: a drag from the inside, which would move a free object by (60,
    // 80) to (160, 180), must leave it in place as well.
    view.drag(QPointF(140, 120), QPointF(200, 200));
    QCOMPARE(object->pos(), QPointF(100, 100));
}

void TestPageObjects::handlesStandEvenlyRoundTheObject_data()
{
    QTest::addColumn<int>("pageType");
    QTest::addColumn<int>("command");
    QTest::addColumn<double>("zoom");
    const int web = _cl_layer::PageWeb;
    const int panel = _cl_layer::PagePanelMain;
    QTest::newRow("web rectangle") << web << kWebRectangle << 1.0;
    // Handles keep their size on the screen, not on the page: at a zoom of 1.44, 10 pixels are
    // about 6.9 page units, and at the 0.69 of the next row about 14.5.
    QTest::newRow("web rectangle, zoomed in") << web << kWebRectangle << 1.2 * 1.2;
    QTest::newRow("web rectangle, zoomed out") << web << kWebRectangle << 0.83 * 0.83;
    QTest::newRow("value display") << web << kValueDisplay << 1.0;
    QTest::newRow("panel frame") << panel << kPanelFrame << 1.0;
    QTest::newRow("panel frame, zoomed in") << panel << kPanelFrame << 1.2;
}

// A selected object shows its eight handles just outside it: as far past
// its right and bottom edges as past its left and top ones, a handle's side
// (10 pixels on the screen) at every zoom, the middle ones halfway along
// their edges. Measured on the view as drawn: what selecting it adds.
void TestPageObjects::handlesStandEvenlyRoundTheObject()
{
    QFETCH(int, pageType);
    QFETCH(int, command);
    QFETCH(double, zoom);
    Shipped project;
    // The host is told the zoom before the page is made, and the view further down gets the same
    // transform. Both must agree, or the handles would be sized for one zoom and drawn at another.
    project.host.cl_vViewTransform = QTransform::fromScale(zoom, zoom);
    auto page = project.page(pageType);
    const QPointF origin = pageType == _cl_layer::PageWeb ? QPointF() : QPointF(100, 50);
    const QRectF place(QPointF(130, 90), QSizeF(60, 40));
    _cl_object *object = page->cl_fCreateObject(command, place.topLeft());
    setBag(object, QStringLiteral("Doldurma_tip=Tam"), QRectF(place.topLeft() - origin, place.size()));
    QCOMPARE(sceneGeometry(object), place);
    PageView view(*page);
    view.view()->setTransform(QTransform::fromScale(zoom, zoom));
    view.view()->centerOn(place.center());
    QWidget *port = view.viewport();
    QCoreApplication::processEvents();
    // The picture without selection. It is taken with the view already scaled, centred and
    // settled, so that the selection is what sets the second picture apart from it.
    const QImage plain = port->grab().toImage();
    view.click(place.center());
    QVERIFY(object->isSelected());
    const QImage selected = port->grab().toImage();
    // Grows into the smallest rectangle around all pixels that differ between the two pictures. It
    // stays null if selecting draws nothing.
    QRect marks;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != selected.pixel(x, y))
                marks |= QRect(x, y, 1, 1);
    // The mapped corner points lie one pixel past the last pixel the object covers: an object from
    // 0 to 60 covers pixels 0 to 59. The right and bottom sides are therefore pulled in by one, or
    // they would measure a pixel short.
    const QRect shown = view.view()->mapFromScene(place).boundingRect().adjusted(0, 0, -1, -1);
    // A null rectangle is contained in nothing, so this also fails when selecting changed no pixel
    // at all.
    QVERIFY(port->rect().contains(marks));
    const int left = shown.left() - marks.left();
    const int right = marks.right() - shown.right();
    const int top = shown.top() - marks.top();
    const int bottom = marks.bottom() - shown.bottom();
    const QString sides = QStringLiteral("past the left %1, right %2, top %3, bottom %4 px")
                              .arg(left)
                              .arg(right)
                              .arg(top)
                              .arg(bottom);
    // One pixel of difference is allowed, since scaled edges are rounded to whole pixels.
    QVERIFY2(qAbs(left - right) <= 1 && qAbs(top - bottom) <= 1, qPrintable(sides));
    // Left and top alone are held to the range around 10 pixels; right and bottom follow from the
    // check above, which ties them to within one pixel of these.
    QVERIFY2(left >= 8 && left <= 11 && top >= 8 && top <= 11, qPrintable(sides));
    // The top middle handle stands over the middle of the top edge.
    const int middleRow = shown.top() - 4;
    // The first and last changed column along the row; -1 means none was found.
    int first = -1;
    int last = -1;
    // Columns at or near the corners are left out, so the corner handles don't count and what
    // remains in this row is the middle handle. Half of first plus last is then its centre.
    for (int x = marks.left(); x <= marks.right(); ++x)
        if (x > shown.left() + 2 && x < shown.right() - 2 &&
            plain.pixel(x, middleRow) != selected.pixel(x, middleRow)) {
            first = first < 0 ? x : first;
            last = x;
        }
    QVERIFY2(first >= 0 && qAbs((first + last) / 2 - shown.center().x()) <= 1,
             qPrintable(QStringLiteral("top middle handle from %1 to %2, the edge's middle at %3")
                            .arg(first)
                            .arg(last)
                            .arg(shown.center().x())));
}

// Points are in item coordinates, with (0, 0) at the object's top-left corner. The number before
// each name is an element type, not a command index: the function key's 22 is the value
// functionKeyBarOnce finds in its bag.
void TestPageObjects::outlinePerShape_data()
{
    QTest::addColumn<int>("pageType");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("hit");    // item points the outline holds
    QTest::addColumn<QString>("missed"); // and those it does not
    const int web = _cl_layer::PageWeb;
    const int panel = _cl_layer::PagePanelMain;
    const QSizeF box(60, 40);
    QTest::newRow("0 rectangle") << web << kWebRectangle << "" << box << false << "30,20;1,1;59,39"
                                 << "61,20;30,41";
    // The ellipse has its centre at (30, 20) and radii 30 and 20. For (2, 20) the sum (28/30)² + 0
    // is 0.87, which is inside; for (2, 2) it is 0.87 + 0.81 = 1.68, which is outside although the
    // point lies in the box.
    QTest::newRow("1 ellipse") << web << kWebEllipse << "" << box << false << "30,20;2,20"
                               << "2,2;58,38";
    QTest::newRow("2 hexagon") << web << kWebPolygon << "Kenar_adet=6" << box << false << "30,30;55,30"
                               << "2,2;58,2";
    // With no sides there is nothing to hit. The empty "hit" column makes the test demand that the
    // outline be empty as well.
    QTest::newRow("2 polygon without corners") << web << kWebPolygon << "Kenar_adet=0" << box << false << ""
                                               << "30,30;30,20";
    // A line can be hit a little off its stroke: 3 pixels above or below the middle still count,
    // 10 below do not.
    QTest::newRow("3 line") << web << kWebLine << "" << box << false << "30,20;30,23;30,17"
                            << "50,5;5,35;30,30";
    QTest::newRow("4 gauge") << web << kRadialGauge << "" << box << false << "30,20"
                             << "1,1;59,39";
    QTest::newRow("5 text") << web << kStaticText << "" << box << false << "1,1;30,20"
                            << "61,20";
    QTest::newRow("8 page button") << web << kPageButton << "" << box << false << "1,1;30,20"
                                   << "61,41";
    QTest::newRow("11 device card") << int(_cl_layer::PageWebConfig) << kDevice << "" << QSizeF(150, 70)
                                    << false << "75,35"
                                    << "151,35";
    QTest::newRow("16 server card") << int(_cl_layer::PageWebConfig) << kServer << "" << QSizeF(150, 70)
                                    << false << "75,35"
                                    << "151,35";
    // The outline follows the text drawn and not the 60 by 40 box: (50, 10) lies right of the
    // three letters and (1, 30) below their line, and both miss.
    QTest::newRow("19 panel text") << panel << kPanelText << "Yazı_text=ABC;Font_tip=Font1" << box << false
                                   << "1,1;20,10"
                                   << "50,10;1,30";
    QTest::newRow("22 function key") << panel << kFunctionKey << "" << box << false << "30,20"
                                     << "1,1";
    // An unfilled frame is hit on a band along its edges: 2 pixels in counts, 10 pixels in does
    // not.
    QTest::newRow("23 empty frame") << panel << kPanelFrame << "Doldurma_tip=Yok" << box << false
                                    << "1,1;2,20;58,38"
                                    << "30,20;10,10";
    QTest::newRow("23 filled frame") << panel << kPanelFrame << "Doldurma_tip=Tam" << box << false
                                     << "30,20;1,1"
                                     << "61,20";
    // Once selected, the same frame takes hits inside and on its handles, which reach 10 pixels
    // past the box: (65, 45) is on one, (75, 20) is beyond them.
    QTest::newRow("23 empty frame, selected")
        << panel << kPanelFrame << "Doldurma_tip=Yok" << box << true << "30,20;65,45;-5,-5;30,-5"
        << "75,20";
    // At 6 by 6 a band along the edges would leave no inside, so the middle counts as a hit.
    QTest::newRow("23 frame too small for a ring")
        << panel << kPanelFrame << "Doldurma_tip=Yok" << QSizeF(6, 6) << false << "3,3"
        << "";
    QTest::newRow("24 empty circle") << panel << kPanelCircle << "Doldurma_tip=Yok" << QSizeF(40, 40) << false
                                     << "20,1;1,20"
                                     << "20,20;1,1";
    // Handles are 10 wide and stand outside the box, so their centres lie 5 past it: -5 on one
    // side, 60 + 5 and 40 + 5 on the other. Points 15 past it miss.
    QTest::newRow("0 rectangle, selected: the handles too")
        << web << kWebRectangle << "" << box << true << "-5,-5;30,-5;65,-5;-5,20;65,20;-5,45;30,45;65,45"
        << "75,20;75,55;-15,-15";
}

// What the painting takes as the object's outline, which is also its shape.
void TestPageObjects::outlinePerShape()
{
    QFETCH(int, pageType);
    QFETCH(int, command);
    QFETCH(QString, values);
    QFETCH(QSizeF, size);
    QFETCH(bool, selected);
    QFETCH(QString, hit);
    QFETCH(QString, missed);
    Shipped project;
    auto page = project.page(pageType);
    _cl_object *object = page->cl_fCreateObject(command, QPointF(120, 60));
    QVERIFY(object && object->cl_vProperties);
    // The size is stored without telling the object; the signal at the end of setBag, called here
    // without a geometry, passes it on with the values.
    object->cl_vProperties->cl_fSetSize(size);
    setBag(object, values);
    object->setSelected(selected);
    // The outline is taken from the painting, so it is read after this call. The item's selection
    // and the painted state are given the same value, as they would be in a view.
    paintObject(object, selected);
    const QPainterPath &outline = object->cl_oHitPath;
    for (const QPointF &point : points(hit))
        QVERIFY2(outline.contains(point), qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));
    for (const QPointF &point : points(missed))
        QVERIFY2(!outline.contains(point), qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));
    if (hit.isEmpty())
        QVERIFY(outline.isEmpty());
    // The scene uses shape() to find the item under the mouse, so what was painted and what can be
    // clicked must be the same path.
    QCOMPARE(object->shape(), outline);
}

// The user clicks inside an empty frame and nothing is selected; a click on
// its edge selects it.
void TestPageObjects::emptyFrameIsNotSelectedByItsInside()
{
    Shipped project;
    auto screen = project.page(_cl_layer::PagePanelMain);
    _cl_object *frame = screen->cl_fCreateObject(kPanelFrame, QPointF(120, 60));
    setBag(frame, QStringLiteral("Doldurma_tip=Yok"), QRectF(20, 10, 40, 30));
    PageView view(*screen);
    // The middle of the frame, which stands at (120, 60) and is 40 by 30.
    view.click(QPointF(140, 75));
    QVERIFY(!frame->isSelected());
    // One pixel in from the corner, on the band along the edge.
    view.click(QPointF(121, 61));
    QVERIFY(frame->isSelected());
}

void TestPageObjects::panelTextMetrics_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lineHeight");
    QTest::newRow("Font1 in panel fonts") << "Font1" << 1 << 18 << 15;
    QTest::newRow("Font2 in panel fonts") << "Font2" << 1 << 26 << 20;
    // Without the panel fonts, and for the large font, the size goes by the
    // height of the font drawn.
    QTest::newRow("Font1 without panel fonts") << "Font1" << 0 << 21 << 16;
    QTest::newRow("Font2 without panel fonts") << "Font2" << 0 << 28 << 22;
    QTest::newRow("Font3") << "Font3" << 1 << 40 << 32;
}

void TestPageObjects::panelTextMetrics()
{
    QFETCH(QString, font);
    QFETCH(int, mode);
    QFETCH(int, height);
    QFETCH(int, lineHeight);
    Shipped project;
    // Set before the page and the text are made, so that nothing is measured under another mode.
    project.host.cl_vPanelTextMode = mode;
    auto screen = project.page(_cl_layer::PagePanelMain);
    _cl_object *text = screen->cl_fCreateObject(kPanelText, QPointF(120, 60));
    text->cl_vProperties->cl_fSetValue(QStringLiteral("Font_tip"), font);
    const QRect rect = text->cl_fPanelTextRect(QStringLiteral("ABCDEF"));
    QCOMPARE(rect.height(), height);
    QCOMPARE(text->cl_fPanelLineHeight(), lineHeight);
    // Every letter takes a cell of the same width.
    QVERIFY(rect.width() > 0);
    // Both texts have six letters, and in a proportional font their widths would differ. Equal
    // widths show that the number of letters counts and not which ones they are.
    QCOMPARE(rect.width(), text->cl_fPanelTextRect(QStringLiteral("HHHHHH")).width());
}

// The sample is the text whose rectangle sets the number's size. It stands between the prefix P
// and the suffix S, which the test adds to each row.
void TestPageObjects::panelNumberSizesToItsSample_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("sample");
    // Three whole digits and two decimals with zero fill give "000.00"; without the fill, in the
    // next row, the places that may stay blank are held by X, which gives "0XX.00".
    QTest::newRow("zero fill") << "Format_tamsayı adedi=3;Format_ondalık adedi=2;Format_tamsayı 0 doldur=1"
                               << "P000.00S";
    QTest::newRow("no fill") << "Format_tamsayı adedi=3;Format_ondalık adedi=2;Format_tamsayı 0 doldur=0"
                             << "P0XX.00S";
    // With no decimals the point goes too, and a single digit has no leading place to fill.
    QTest::newRow("one digit, no decimals") << "Format_tamsayı adedi=1;Format_ondalık adedi=0"
                                            << "P0S";
    // A stored count beyond what the panel shows (which its cell and the
    // build refuse) is drawn with the twenty digits the panel shows at most.
    QTest::newRow("a count beyond reason is bounded")
        << "Format_tamsayı adedi=2000000000;Format_ondalık adedi=0;Format_tamsayı 0 doldur=1"
        << "P" + QString(20, QLatin1Char('0')) + "S";
    // The two counts are bounded separately: the single whole digit stays and the decimals stop at
    // twenty.
    QTest::newRow("decimals beyond reason are bounded")
        << "Format_tamsayı adedi=1;Format_ondalık adedi=2000000000;Format_tamsayı 0 doldur=1"
        << "P0." + QString(20, QLatin1Char('0')) + "S";
}

void TestPageObjects::panelNumberSizesToItsSample()
{
    QFETCH(QString, values);
    QFETCH(QString, sample);
    Shipped project;
    auto screen = project.page(_cl_layer::PagePanelMain);
    _cl_object *number = screen->cl_fCreateObject(kPanelVariable, QPointF(120, 60));
    // No size is passed, so the one compared below is what the object worked out for itself and
    // not what the test put in.
    setBag(number, values + ";Format_Takı ön=P;Format_Takı arka=S;Font_tip=Font1");
    paintObject(number, false);
    const QRect expected = number->cl_fPanelTextRect(sample);
    QCOMPARE(number->cl_vProperties->cl_fSize(), QSizeF(expected.size()));
    QCOMPARE(number->cl_oHitPath.boundingRect(), QRectF(expected));
}

void TestPageObjects::textsShowWholeOrInTheTooltip_data()
{
    QTest::addColumn<int>("pageType");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QSizeF>("size");     // empty: the library's own size
    QTest::addColumn<QString>("toolTip"); // the texts drawn cut, whole
    const int web = _cl_layer::PageWeb;
    const int config = _cl_layer::PageWebConfig;
    const QString address = QStringLiteral("Adres_cihaz=PLC1111;Adres_modbus adres=4200");
    // At the library's own size the address doesn't fit and is drawn cut, so the tooltip carries
    // it whole. At 200 wide, in the next row, it fits and the tooltip stays empty.
    QTest::newRow("value display as placed") << web << kValueDisplay << address << QSizeF() << "PLC1111/4200";
    QTest::newRow("value display wide enough") << web << kValueDisplay << address << QSizeF(200, 40) << "";
    QTest::newRow("static text") << web << kStaticText << "Yazı_text=Pompa istasyonu basıncı" << QSizeF(80, 40)
                                 << "Pompa istasyonu basıncı";
    // The tooltip holds the whole text as drawn, including the "PLC:" the card puts before the
    // name, and not just the bag's value.
    QTest::newRow("device card") << config << kDevice << "Cihaz_ad=Pompa_istasyonu_2" << QSizeF(150, 70)
                                 << "PLC:Pompa_istasyonu_2";
    QTest::newRow("device card, short name") << config << kDevice << "Cihaz_ad=P1" << QSizeF(150, 70) << "";
}

// What a page object draws is seen whole on the page, or cut with "…" and
// shown whole in the object's tooltip: on a view of the page the layout
// check finds no text cut by its box.
void TestPageObjects::textsShowWholeOrInTheTooltip()
{
    QFETCH(int, pageType);
    QFETCH(int, command);
    QFETCH(QString, values);
    QFETCH(QSizeF, size);
    Shipped project;
    auto page = project.page(pageType);
    _cl_object *object = page->cl_fCreateObject(command, QPointF(120, 60));
    QVERIFY(object && object->cl_vProperties);
    // A row without a size holds QSizeF(), which is not valid; setBag then gets an empty rectangle
    // and leaves the library's size alone. These are web pages, so the place needs no shift.
    setBag(object, values, size.isValid() ? QRectF(QPointF(120, 60), size) : QRectF());
    QGraphicsView view(page.get());
    view.resize(700, 500);
    view.centerOn(object);
    view.show();
    // The window has to be on the screen before the layout and the tooltip are checked, since what
    // is drawn cut shows only once the page has been laid out in a view.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    LUMERA_VERIFY_LAYOUT(&view, QString::fromLatin1(QTest::currentDataTag()));
    // QTEST fetches the expected text from the "toolTip" column itself, which is why it is not
    // fetched above.
    QTEST(object->toolTip(), "toolTip");
}

void TestPageObjects::functionKeyBarOnce()
{
    Shipped project;
    auto screen = project.page(_cl_layer::PagePanelMain);
    // The bar is there without the test having asked for it.
    QCOMPARE(screen->cl_fObjectCount(), 6);
    const QStringList captions{"F1>", "F2>", "F3>", "<F4", "<F5", "<F6"};
    // Three keys stand left of the screen, which runs from x 100 to 228, and three right of it,
    // each side from top to bottom. The order is that of the captions and of the button index, 0
    // to 5.
    const QList<QPointF> places{{60, 53}, {60, 117}, {60, 185}, {243, 53}, {243, 117}, {243, 185}};
    int first = -1;
    // Runs over the table's slots and skips empty ones: n is the slot, k the number of keys met so
    // far. The keys need not start at slot 0, so the first slot is remembered for the checks that
    // follow.
    for (int n = 0, k = 0; n < _cl_layer::cl_cTableSize && k < 6; ++n) {
        const _cl_object *key = screen->cl_fObject(n);
        if (!key)
            continue;
        first = first < 0 ? n : first;
        QCOMPARE(key->cl_vCommandIndex, kFunctionKey);
        QCOMPARE(key->cl_vProperties->cl_vBagInt, 22);
        QCOMPARE(key->cl_vProperties->cl_fGetValue(QStringLiteral("Yazı_text")), captions.at(k));
        QCOMPARE(key->cl_vProperties->cl_fGetValue(QStringLiteral("Buton_butonindex")), QString::number(k));
        QCOMPARE(key->pos(), places.at(k));
        ++k;
    }
    // Asking again must find the standing bar, give back its first key and add nothing.
    QCOMPARE(screen->cl_fEnsureFunctionKeyBar(), first);
    QCOMPARE(screen->cl_fObjectCount(), 6);

    // The keys come back with a saved screen, and reading makes none more.
    auto again = std::make_unique<_cl_layer>(&project.manager, &project.host, QRectF(0, 0, 128, 160));
    // The layer was made without page(), so it has not been through the setup there. Had reading
    // built a bar of its own beside the saved one, the count would be twelve.
    readRecord(*again, recordOf(*screen));
    QCOMPARE(again->cl_fObjectCount(), 6);
    QCOMPARE(again->cl_fObject(first)->pos(), QPointF(60, 53));

    auto web = project.page(_cl_layer::PageWeb);
    QCOMPARE(web->cl_fObjectCount(), 0);
}

void TestPageObjects::newObjectsTakeAFreePlace_data()
{
    QTest::addColumn<int>("pageType");
    QTest::addColumn<QString>("standing"); // x,y,w,h on the page of objects already there
    QTest::addColumn<int>("command");      // placed three times from the command list
    QTest::addColumn<QString>("placed");   // x,y where the three land, one after another
    // A device card is 200 wide and 150 high; the configuration page 800 by
    // 600; objects keep 10 apart.
    const int config = _cl_layer::PageWebConfig;
    // Cards are 200 wide with 10 between them, so x goes 100, 310, 520.
    QTest::newRow("device cards side by side") << config << "" << kDevice << "100,50;310,50;520,50";
    QTest::newRow("an object elsewhere leaves the drop point free")
        << config << "400,300,100,100" << kDevice << "100,50;310,50;520,50";
    // The standing object ends at x 290, so the first card goes to 300 and the next to 510. A
    // third at 720 would end at 920, past the page's 800, so it starts a new row at x 100, below
    // the cards: 50 + 150 + 10 = 210.
    QTest::newRow("beside an object moved over the drop point")
        << config << "90,40,200,100" << kDevice << "300,50;510,50;100,210";
    // The gap runs from 140 to 370. A card at 150 ends at 350 and keeps its distance on both
    // sides. The next one starts after the second object, at 470 + 10 = 480.
    QTest::newRow("into a gap of the row")
        << config << "90,40,50,100;370,40,100,30" << kDevice << "150,50;480,50;100,210";
    // Beside the standing object, which ends at x 750, no card fits. The row moves below it, to
    // 300 + 10 = 310.
    QTest::newRow("a row without room goes on below")
        << config << "250,0,500,300" << kDevice << "100,310;310,310;520,310";
    // No free place of its size: refused with the reason, nothing placed
    // over the others.
    QTest::newRow("a page without room refuses it") << config << "0,0,2000,2000" << kDevice << "refused";
    // The one free strip lies between x 350 and 420; less the distance of 10 on each side it is 50
    // wide, too narrow for a chart.
    QTest::newRow("a chart where only smaller objects fit")
        << int(_cl_layer::PageWeb) << "0,0,800,300;0,310,350,290;420,310,380,290" << kChart << "refused";
    // The first chart takes the free corner, 10 right of one object and 10 below the other. What
    // it leaves has no room for a second, which is refused.
    QTest::newRow("a chart beside objects, where it has room")
        << int(_cl_layer::PageWeb) << "0,0,800,100;0,110,300,490" << kChart << "310,110;refused";
    // A panel value is 40 by 18 on the 128 by 160 screen at (100, 50); the
    // function keys beside the screen take no place on it.
    QTest::newRow("panel values inside the screen")
        << int(_cl_layer::PagePanelMain) << "" << kPanelVariable << "100,50;150,50;100,78";
}

void TestPageObjects::newObjectsTakeAFreePlace()
{
    QFETCH(int, pageType);
    QFETCH(QString, standing);
    QFETCH(int, command);
    QFETCH(QString, placed);
    Shipped project;
    auto page = project.page(pageType);
    const bool panel = pageType == _cl_layer::PagePanelMain;
    // Holds what stood on the page before the command is placed. On a panel screen that includes
    // the six function keys, which must not be taken for new objects.
    QList<_cl_object *> before;
    for (int n = 0; n < _cl_layer::cl_cTableSize; ++n)
        if (page->cl_fObject(n))
            before << page->cl_fObject(n);
    for (const QString &text : standing.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList n = text.split(QLatin1Char(','));
        const QRectF rect(n.at(0).toDouble(), n.at(1).toDouble(), n.at(2).toDouble(), n.at(3).toDouble());
        _cl_object *object = page->cl_fCreateObject(panel ? kPanelFrame : kWebRectangle, rect.topLeft());
        setBag(object, QString(), panel ? rect.translated(-100, -50) : rect);
        QCOMPARE(object->pos(), rect.topLeft());
        before << object;
    }
    QList<_cl_object *> added;
    QStringList landed;
    for (int i = 0; i < 3; ++i) {
        const int warned = project.host.cl_vWarnings.size();
        page->cl_fAddCommand(command);
        bool placedOne = false;
        // The new object is found by looking for one that is neither among those standing before
        // nor among those already added.
        for (int n = 0; n < _cl_layer::cl_cTableSize; ++n) {
            _cl_object *object = page->cl_fObject(n);
            if (object && !before.contains(object) && !added.contains(object)) {
                added << object;
                landed << QStringLiteral("%1,%2").arg(object->x()).arg(object->y());
                placedOne = true;
            }
        }
        if (!placedOne) {
            landed << QStringLiteral("refused");
            // A refusal gives exactly one warning, so the user is told the reason once.
            QCOMPARE(project.host.cl_vWarnings.size(), warned + 1);
            QVERIFY2(project.host.cl_vWarnings.last().first.startsWith(
                         QStringLiteral("Sayfada bu nesneye yer yok: ")),
                     qPrintable(project.host.cl_vWarnings.last().first));
            QCOMPARE(project.host.cl_vWarnings.last().second, 1);
            break; // nothing else comes in either
        }
    }
    QCOMPARE(landed.join(QLatin1Char(';')), placed);
    // If the first placing was already refused, there is nothing to undo.
    if (added.isEmpty())
        return;
    // Each object's bag says where it stands (the panel's from the screen's corner).
    for (const _cl_object *object : qAsConst(added))
        QCOMPARE(object->cl_vProperties->cl_fPos(), object->pos() - (panel ? QPointF(100, 50) : QPointF()));

    // The last placing undone and done again: the object comes back to where
    // it was placed, not to the drop point.
    const QPointF last = added.last()->pos();
    // The place was copied before this call. From here on the last object's pointer is no longer
    // followed, so it doesn't matter whether undo and redo keep the same object or make a new one.
    page->cl_vUndoStack->undo();
    QCOMPARE(page->cl_fObjectCount(), before.size() + added.size() - 1);
    page->cl_vUndoStack->redo();
    QCOMPARE(page->cl_fObjectCount(), before.size() + added.size());
    bool back = false;
    for (int n = 0; n < _cl_layer::cl_cTableSize; ++n) {
        _cl_object *object = page->cl_fObject(n);
        // The last pointer is left out of the exclusion list, so the object brought back counts
        // whether it is the same one or a new one. The earlier ones are excluded, so none of them
        // can pass for it.
        back = back || (object && !before.contains(object) && object->cl_vCommandIndex == command &&
                        object->pos() == last && !added.mid(0, added.size() - 1).contains(object));
    }
    QVERIFY(back);
}

void TestPageObjects::devicesAndServerCollected()
{
    Shipped project;
    auto config = project.page(_cl_layer::PageWebConfig);
    const QStringList names{"Kazan", "Pompa", "Tank"};
    for (int i = 0; i < 3; ++i) {
        _cl_object *device = config->cl_fCreateObject(kDevice, QPointF(20 + 160 * i, 20));
        // The second number fills both remaining marks: for i = 1 the device is named "Pompa" and
        // its address is "00:11".
        setBag(device,
               QStringLiteral("Cihaz_ad=%1;Cihaz_mac adres=00:1%2;Cihaz_şifre=s%2").arg(names.at(i)).arg(i));
    }
    _cl_object *server = config->cl_fCreateObject(kServer, QPointF(20, 200));
    setBag(server, QStringLiteral("Server_IP=127.0.0.9;Server_port=8081;Server_kütüphane versiyonu=3;"
                                  "Server_kütüphane yeri=Yerel"));
    // Emptied first, so the three devices counted below come from this call.
    project.manager.cl_vScadaCihazlari.clear();
    config->cl_fCollectScadaDevices();
    QCOMPARE(project.manager.cl_vScadaCihazlari.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(project.manager.cl_vScadaCihazlari.at(i).cl_vName, names.at(i));
        QCOMPARE(project.manager.cl_vScadaCihazlari.at(i).cl_vMac, QStringLiteral("00:1%1").arg(i));
        QCOMPARE(project.manager.cl_vScadaCihazlari.at(i).cl_vPassword, QStringLiteral("s%1").arg(i));
        // Collecting also writes to the page: each device's bag gets its position in the list.
        // Slot i is device i here because the devices were the first objects made on a page that
        // starts empty.
        QCOMPARE(config->cl_fObject(i)->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_index")),
                 QString::number(i));
    }
    // The server's values arrive in the manager as text, the port included; only the library's
    // place, "Yerel", becomes a yes or no.
    QCOMPARE(project.manager.cl_vServerIP, QStringLiteral("127.0.0.9"));
    QCOMPARE(project.manager.cl_vServerPort, QStringLiteral("8081"));
    QCOMPARE(project.manager.cl_vServerLibVersion, QStringLiteral("3"));
    QVERIFY(project.manager.cl_vServerLibLocal);
}

void TestPageObjects::devicePickedInTheDeviceList()
{
    Shipped project;
    auto config = project.page(_cl_layer::PageWebConfig);
    _cl_object *device = config->cl_fCreateObject(kDevice, QPointF(20, 20));
    _cl_object *server = config->cl_fCreateObject(kServer, QPointF(20, 200));
    const QString madeName = device->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_ad"));
    // With the server selected instead of a device, a pick from the list must change nothing, so
    // the device keeps the name it was made with.
    server->setSelected(true);
    config->cl_fGetMacAdresFromDeviceList("00:aa", "Kazan", "gizli");
    QCOMPARE(device->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_ad")), madeName);

    // The server is deselected first, so that the device is the only object selected when the next
    // pick arrives.
    server->setSelected(false);
    device->setSelected(true);
    const int updates = project.host.cl_vScadaDeviceUpdates;
    config->cl_fGetMacAdresFromDeviceList("00:aa", "Kazan", "gizli");
    QCOMPARE(device->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_ad")), QStringLiteral("Kazan"));
    QCOMPARE(device->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_mac adres")),
             QStringLiteral("00:aa"));
    QCOMPARE(device->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_şifre")), QStringLiteral("gizli"));
    // The grid is given the device's bag again, so it shows the values just filled in.
    QCOMPARE(project.host.cl_vShownBags.last(), device->cl_vProperties);
    QVERIFY(project.host.cl_vScadaDeviceUpdates > updates);

    // A web page of the other kind takes nothing.
    auto web = project.page(_cl_layer::PageWeb);
    _cl_object *other = web->cl_fCreateObject(kDevice, QPointF(20, 20));
    // The object is of the same kind and is selected too, so the page type is what makes the
    // difference.
    other->setSelected(true);
    web->cl_fGetMacAdresFromDeviceList("00:bb", "Pompa", "x");
    QVERIFY(other->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_ad")) != QStringLiteral("Pompa"));
}

void TestPageObjects::selectionFillsTheGrid()
{
    Shipped project;
    auto web = project.page(_cl_layer::PageWeb);
    _cl_object *a = web->cl_fCreateObject(kWebRectangle, QPointF(100, 100));
    _cl_object *b = web->cl_fCreateObject(kWebEllipse, QPointF(300, 100));
    // Gives both objects a known place and size, so the clicks below at (130, 120) and (330, 120)
    // land on their centres.
    setBag(a, QString(), QRectF(100, 100, 60, 40));
    setBag(b, QString(), QRectF(300, 100, 60, 40));
    PageView view(*web);
    project.host.cl_vShownBags.clear();
    view.click(QPointF(130, 120));
    QCOMPARE(project.host.cl_vShownBags.last(), a->cl_vProperties);
    QCOMPARE(web->cl_vReferansObje, a->cl_vItemNo);
    // setSelected adds to the selection without clearing it, so two objects are selected now. The
    // grid can't show both and is given a null bag.
    b->setSelected(true);
    QCOMPARE(project.host.cl_vShownBags.last(), nullptr);
    // A plain click replaces the selection, so one object is left and the grid fills again.
    view.click(QPointF(330, 120));
    QCOMPARE(project.host.cl_vShownBags.last(), b->cl_vProperties);
    QCOMPARE(web->cl_vReferansObje, b->cl_vItemNo);
    // An empty spot of the page: with nothing selected, the grid shows the page's own properties.
    view.click(QPointF(600, 500));
    QCOMPARE(project.host.cl_vShownBags.last(), web->cl_vPageProperties);
    QCOMPARE(web->cl_vReferansObje, b->cl_vItemNo); // kept while nothing is selected

    // A ladder page has no grid to fill.
    auto ladder = project.page(_cl_layer::PageSubProgram);
    // Cleared so that the check can tell no call at all from a call with a null bag, which would
    // also leave an entry in the list.
    project.host.cl_vShownBags.clear();
    _cl_object *contact = ladder->cl_fCreateObject(1, QPointF(31.2, 50));
    contact->setSelected(true);
    QVERIFY(project.host.cl_vShownBags.isEmpty());
}

LUMERA_TEST_MAIN(TestPageObjects)
#include "tst_pageobjects.moc"
