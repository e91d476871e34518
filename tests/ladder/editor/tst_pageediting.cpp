// Pages in the editor window, on the shipped command library: on web and
// panel pages the sixteen buttons that line up, spread and stack the selected
// objects; the property grid that follows the mouse's selection and whose
// edits change the object or the page; resizing an object by its handle in
// the editor's view; the devices and server the web configuration pages
// describe; and on a ladder page, where a command typed at the cursor lands
// beside the tall boxes of the rung above.
#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "core/shippeddata.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/editorbuton.h"
#include "ladder/editor/komutpaleti.h"
#include "ladder/editor/pagerm.h"
#include "ladder/editor/pagermitem.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/editor/toolbuton.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/grid/lmdcelldata.h"
#include "tables/grid/lmdmodel.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/support/testenvironment.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QUndoStack>
#include <QVBoxLayout>

using namespace lumera;
using namespace lumera::test;

namespace {

constexpr int kRectangle = 230, kNumericDisplay = 236, kDevice = 241, kServer = 246, kChart = 247;

// A project shown as a user sees it: the toolbar with the page view, and the
// property grid in a side panel.
struct Shown
{
    Shown()
    {
        editor = project.cl_vEditor;
        editor->cl_fYeniProje(project.path(QStringLiteral("Sayfalar.zpr")));
        area = editor->cl_fContentArea();
        area->resize(1100, 800);
        area->show();
        side.resize(320, 700);
        auto *layout = new QVBoxLayout(&side);
        layout->addWidget(editor->cl_fPropertyGrid());
        side.show();
        if (!QTest::qWaitForWindowExposed(area) || !QTest::qWaitForWindowExposed(&side))
            qWarning("the editor was not shown");
    }

    // A page of the page-kind group and kind, shown at scale 1.
    _cl_layer *page(int group, int kind)
    {
        _cl_projeOgesi *item = project.add(group, kind);
        editor->resetTransform();
        return item ? item->cl_oLayer : nullptr;
    }

    // A page object placed with its bag's place (page coordinates) and size.
    _cl_object *place(_cl_layer *page, int command, const QRectF &geometry)
    {
        _cl_object *object = page->cl_fCreateObject(command, geometry.topLeft());
        _cl_ObjeProperties *bag = object->cl_vProperties;
        bag->cl_fSetReal(QStringLiteral("Pozisyon_x"), geometry.x());
        bag->cl_fSetReal(QStringLiteral("Pozisyon_y"), geometry.y());
        bag->cl_fSetSize(geometry.size());
        if (bag->cl_fProperty(QStringLiteral("Doldurma_tip")))
            bag->cl_fSetValue(QStringLiteral("Doldurma_tip"), QStringLiteral("Tam"));
        emit bag->cl_sDegerDegisti();
        return object;
    }

    QPoint at(const QPointF &scenePoint) const { return editor->mapFromScene(scenePoint); }

    void mouse(QEvent::Type type, const QPointF &scenePoint, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPointF local = at(scenePoint);
        QMouseEvent event(type, local, local, editor->viewport()->mapToGlobal(local.toPoint()), button,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &event);
    }
    void click(const QPointF &p)
    {
        mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }

    EditorProject project;
    _cl_editor *editor = nullptr;
    QWidget *area = nullptr;
    QWidget side; // destroyed before the project: it holds the grid
};

_cl_lmd_tableview *tableOf(_cl_lmdproperty *grid)
{
    return grid->cl_oTable->cl_oView;
}

int rowOf(_cl_lmdproperty *grid, const QString &key)
{
    for (int row = 0; row < grid->cl_oTable->cl_fRowCount(); ++row) {
        const _cl_lmdCellData *cell = _cl_lmdModel::cl_fCellOf(tableOf(grid)->model()->index(row, 0));
        if (cell && cell->cl_vRowKey == key)
            return row;
    }
    return -1;
}

// Clicks the value cell of a property and types a new value, as the user does.
void typeInGrid(_cl_lmdproperty *grid, const QString &key, const QString &value)
{
    const int row = rowOf(grid, key);
    QVERIFY2(row >= 0, qPrintable(key));
    const QModelIndex index = tableOf(grid)->model()->index(row, 1);
    QTest::mouseClick(tableOf(grid)->viewport(), Qt::LeftButton, {},
                      tableOf(grid)->visualRect(index).center());
    auto *line = qobject_cast<QLineEdit *>(tableOf(grid)->indexWidget(index));
    QVERIFY2(line, qPrintable(key));
    line->selectAll();
    QTest::keyClicks(line, value);
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
}

QAbstractButton *toolWindowButton(_cl_editor *editor, const QString &tooltip)
{
    for (const QPointer<QWidget> &window : qAsConst(editor->cl_vToolWindows)) {
        if (!window)
            continue;
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (button->toolTip() == tooltip)
                return button;
    }
    return nullptr;
}

QList<QRectF> parseRects(const QString &text)
{
    QList<QRectF> rects;
    for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList n = part.split(QLatin1Char(','));
        rects << QRectF(n.at(0).toDouble(), n.at(1).toDouble(), n.at(2).toDouble(), n.at(3).toDouble());
    }
    return rects;
}

QList<QPointF> parsePoints(const QString &text)
{
    QList<QPointF> points;
    for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList n = part.split(QLatin1Char(','));
        points << QPointF(n.at(0).toDouble(), n.at(1).toDouble());
    }
    return points;
}

} // namespace

class TestPageEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void arrangeButtons_data();
    void arrangeButtons();
    void functionKeysAreNotSpread();
    void userSelectsAnObjectAndEditsItInTheGrid();
    void gridEditOffThePanelScreenIsPulledInside();
    void pageSizeAndFillFromTheGrid();
    void userResizesAnObjectByItsHandle();
    void devicesOfTheConfigurationPages();
    void twoNewDeviceCardsStandApart();
    void aTypedCommandLandsWhereTheCursorShows_data();
    void aTypedCommandLandsWhereTheCursorShows();
    void aRefusedCommandLeavesTheSelectionWhereTheUserWas();
    void everyRefusalLeavesTheCursorWhereTheUserAimed_data();
    void everyRefusalLeavesTheCursorWhereTheUserAimed();
    void everyKindOfTheWebPalettePlacesInSight_data();
    void everyKindOfTheWebPalettePlacesInSight();
    void aKindWithoutRoomOnThePageIsRefused();
    void anObjectBroughtBackHasItsSettings_data();
    void anObjectBroughtBackHasItsSettings();
};

void TestPageEditing::initTestCase()
{
    // The shipped library takes the place of the editor tests' small one.
    QVERIFY(ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(),
                                            cl_oGlobalEnv->cl_vAppDataPath + "PLCData") > 0);
    cl_oGlobalEnv->cl_vLngIndex = 0;
}

void TestPageEditing::arrangeButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("objects");  // x,y,w,h of rectangles on a web page, in creation order
    QTest::addColumn<QString>("selected"); // their positions in the list, the reference first
    QTest::addColumn<QString>("expected"); // x,y of each object afterwards
    QTest::addColumn<QString>("stacking"); // z of each object afterwards

    const QString three = "0,1,2";
    QTest::newRow("right edges, reference at 300 wide 100") << "Sağa hizala"
                                                            << "300,100,100,40;50,200,150,30"
                                                            << "0,1"
                                                            << "300,100;250,200"
                                                            << "0,1";
    QTest::newRow("right edges never below 0") << "Sağa hizala"
                                               << "20,100,100,40;50,200,150,30"
                                               << "0,1"
                                               << "20,100;0,200"
                                               << "0,1";
    QTest::newRow("left edges, the reference's own included") << "Sola hizala"
                                                              << "40,100,100,40;200,200,50,30;300,300,20,20"
                                                              << "0,1,2"
                                                              << "40,100;40,200;40,300" << three;
    QTest::newRow("left edges are copied even left of the page") << "Sola hizala"
                                                                 << "-20,100,100,40;200,200,50,30"
                                                                 << "0,1"
                                                                 << "-20,100;-20,200"
                                                                 << "0,1";
    QTest::newRow("top edges") << "Üste hizala"
                               << "100,60,50,40;300,200,50,30"
                               << "0,1"
                               << "100,60;300,60"
                               << "0,1";
    QTest::newRow("bottom edges, a tall object stops at 0") << "Alt hizala"
                                                            << "100,100,50,40;300,50,50,30;400,10,50,200"
                                                            << "0,1,2"
                                                            << "100,100;300,110;400,0" << three;
    QTest::newRow("one horizontal line through the centres") << "Orta yatay hizala"
                                                             << "100,100,50,40;300,10,50,30"
                                                             << "0,1"
                                                             << "100,100;300,105"
                                                             << "0,1";
    QTest::newRow("one vertical line through the centres, never below 0")
        << "Orta düşey hizala"
        << "100,100,50,40;300,10,150,30;400,300,300,20"
        << "0,1,2"
        << "100,100;50,10;0,300" << three;
    QTest::newRow("one object alone is not aligned") << "Sağa hizala"
                                                     << "300,100,100,40;50,200,150,30"
                                                     << "1"
                                                     << "300,100;50,200"
                                                     << "0,1";
    QTest::newRow("centred across the page") << "Ekranın yatay merkezine hizala"
                                             << "10,10,100,40;20,300,51,30"
                                             << "0,1"
                                             << "350,10;374,300"
                                             << "0,1";
    QTest::newRow("centred down the page, one object is enough") << "Ekran düşey merkezine hizala"
                                                                 << "10,10,100,40"
                                                                 << "0"
                                                                 << "10,280"
                                                                 << "0";
    QTest::newRow("equal gaps: gap 65 puts the middle at 115") << "Yatayda boşluklar arası mesafeyi eşitle"
                                                               << "0,10,50,10;10,50,20,10;200,90,50,10"
                                                               << "1,0,2"
                                                               << "0,10;115,50;200,90" << three;
    QTest::newRow("equal gaps between four") << "Yatayda boşluklar arası mesafeyi eşitle"
                                             << "0,0,20,10;100,0,30,10;150,0,40,10;400,0,20,10"
                                             << "2,3,0,1"
                                             << "0,0;123.333333,0;256.666667,0;400,0"
                                             << "0,1,2,3";
    QTest::newRow("equal centre distances: centres 25, 40, 225") << "Yatayda merkezler arası mesafeyi eşitle"
                                                                 << "0,10,50,10;30,50,20,10;200,90,50,10"
                                                                 << "0,1,2"
                                                                 << "0,10;115,50;200,90" << three;
    QTest::newRow("equal vertical centre distances") << "Düşeyde merkezler arası mesafeyi eşitle"
                                                     << "10,0,10,50;50,30,10,20;90,200,10,50"
                                                     << "0,1,2"
                                                     << "10,0;50,115;90,200" << three;
    QTest::newRow("equal vertical gaps") << "Düşeyde boşluklar arası mesafeyi eşitle"
                                         << "10,0,10,50;50,10,10,20;90,200,10,50"
                                         << "0,1,2"
                                         << "10,0;50,115;90,200" << three;
    QTest::newRow("two objects are not spread") << "Yatayda boşluklar arası mesafeyi eşitle"
                                                << "0,10,50,10;300,50,20,10"
                                                << "0,1"
                                                << "0,10;300,50"
                                                << "0,1";
    QTest::newRow("of two at the same place only one counts") << "Yatayda merkezler arası mesafeyi eşitle"
                                                              << "0,10,50,10;0,50,20,10;200,90,50,10"
                                                              << "0,1,2"
                                                              << "0,10;0,50;200,90" << three;
    QTest::newRow("to the front") << "Objeyi en öne çıkart"
                                  << "0,0,10,10;20,0,10,10;40,0,10,10"
                                  << "0"
                                  << "0,0;20,0;40,0"
                                  << "2,0,1";
    QTest::newRow("one step forward") << "Objeyi bir öne çıkart"
                                      << "0,0,10,10;20,0,10,10;40,0,10,10"
                                      << "0"
                                      << "0,0;20,0;40,0"
                                      << "1,0,2";
    QTest::newRow("to the back") << "Objeyi en arkaya gönder"
                                 << "0,0,10,10;20,0,10,10;40,0,10,10"
                                 << "2"
                                 << "0,0;20,0;40,0"
                                 << "1,2,0";
    QTest::newRow("one step back") << "Objeyi bir arkaya gönder"
                                   << "0,0,10,10;20,0,10,10;40,0,10,10"
                                   << "2"
                                   << "0,0;20,0;40,0"
                                   << "0,2,1";
    QTest::newRow("the front one stays in front") << "Objeyi bir öne çıkart"
                                                  << "0,0,10,10;20,0,10,10"
                                                  << "1"
                                                  << "0,0;20,0"
                                                  << "0,1";
}

void TestPageEditing::arrangeButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, objects);
    QFETCH(QString, selected);
    QFETCH(QString, expected);
    QFETCH(QString, stacking);
    Shown shown;
    _cl_layer *page = shown.page(2, 0);
    QCOMPARE(page->cl_vPageType, int(_cl_layer::PageWeb));
    QList<_cl_object *> placed;
    for (const QRectF &geometry : parseRects(objects))
        placed << shown.place(page, kRectangle, geometry);
    const QStringList chosen = selected.split(QLatin1Char(','));
    for (const QString &n : chosen)
        placed.at(n.toInt())->setSelected(true);
    // The reference is the object the user picked first.
    page->cl_vReferansObje = placed.at(chosen.first().toInt())->cl_vItemNo;
    const int undoSteps = page->cl_vUndoStack->count();
    shown.editor->cl_vDegisiklikVar = false;

    QAbstractButton *tool = toolWindowButton(shown.editor, button);
    QVERIFY2(tool, qPrintable(button));
    tool->click();

    const QList<QPointF> places = parsePoints(expected);
    const QStringList zs = stacking.split(QLatin1Char(','));
    bool moved = false;
    for (int i = 0; i < placed.size(); ++i) {
        const _cl_object *object = placed.at(i);
        const QPointF was = parseRects(objects).at(i).topLeft();
        moved = moved || object->pos() != was;
        QVERIFY2(qAbs(object->x() - places.at(i).x()) < 1e-3 && qAbs(object->y() - places.at(i).y()) < 1e-3,
                 qPrintable(QStringLiteral("object %1 at %2,%3").arg(i).arg(object->x()).arg(object->y())));
        // The bag holds the same place (it is what the project keeps).
        QVERIFY(qAbs(object->cl_vProperties->cl_fPos().x() - object->x()) < 1e-3);
        QVERIFY(qAbs(object->cl_vProperties->cl_fPos().y() - object->y()) < 1e-3);
        QCOMPARE(object->zValue(), zs.at(i).toDouble());
        QCOMPARE(object->cl_vProperties->cl_vBagInt2, zs.at(i).toInt());
    }
    // None of these is an undo step; a move must still be saved.
    QCOMPARE(page->cl_vUndoStack->count(), undoSteps);
    if (moved)
        QVERIFY(shown.editor->cl_vDegisiklikVar);
}

// The function keys of a panel screen keep their places whatever is spread.
void TestPageEditing::functionKeysAreNotSpread()
{
    Shown shown;
    _cl_layer *screen = shown.page(3, 1);
    QCOMPARE(screen->cl_vPageType, int(_cl_layer::PagePanel));
    QList<_cl_object *> keys;
    for (int n = 0; n < _cl_layer::cl_cTableSize && keys.size() < 3; ++n)
        if (_cl_object *key = screen->cl_fObject(n))
            keys << key;
    QCOMPARE(keys.size(), 3);
    QList<QPointF> before;
    for (_cl_object *key : keys) {
        QCOMPARE(key->cl_vProperties->cl_vBagInt, 22);
        key->setSelected(true);
        before << key->pos();
    }
    for (const QString &tooltip :
         {"Yatayda merkezler arası mesafeyi eşitle", "Yatayda boşluklar arası mesafeyi eşitle",
          "Düşeyde merkezler arası mesafeyi eşitle", "Düşeyde boşluklar arası mesafeyi eşitle"})
        toolWindowButton(shown.editor, tooltip)->click();
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(keys.at(i)->pos(), before.at(i));
}

void TestPageEditing::userSelectsAnObjectAndEditsItInTheGrid()
{
    Shown shown;
    _cl_lmdproperty *grid = shown.editor->cl_fPropertyGrid();
    _cl_layer *page = shown.page(2, 0);
    QCOMPARE(grid->cl_fObject(), page->cl_vPageProperties); // a web page opens with its own settings
    _cl_object *object = shown.place(page, kRectangle, QRectF(200, 150, 80, 40));

    shown.click(QPointF(240, 170));
    QVERIFY(object->isSelected());
    QCOMPARE(grid->cl_fObject(), object->cl_vProperties);
    QVERIFY(rowOf(grid, QStringLiteral("Pozisyon_x")) >= 0);

    shown.editor->cl_vDegisiklikVar = false;
    typeInGrid(grid, QStringLiteral("Pozisyon_x"), QStringLiteral("320"));
    QCOMPARE(object->pos(), QPointF(320, 150));
    typeInGrid(grid, QStringLiteral("Boyut_en"), QStringLiteral("120"));
    QCOMPARE(object->cl_vProperties->cl_fSize(), QSizeF(120, 40));
    QCOMPARE(object->boundingRect().width(), 120.0 + 40);
    QVERIFY(shown.editor->cl_vDegisiklikVar);
    QVERIFY(grid->cl_vChanged);

    // A click beside it shows the page's own settings again.
    shown.click(QPointF(700, 600));
    QCOMPARE(grid->cl_fObject(), page->cl_vPageProperties);
}

void TestPageEditing::gridEditOffThePanelScreenIsPulledInside()
{
    Shown shown;
    _cl_lmdproperty *grid = shown.editor->cl_fPropertyGrid();
    _cl_layer *screen = shown.page(3, 1);
    _cl_object *frame = shown.place(screen, 143, QRectF(20, 20, 30, 20));
    QCOMPARE(frame->pos(), QPointF(120, 70));
    shown.click(QPointF(135, 80));
    QCOMPARE(grid->cl_fObject(), frame->cl_vProperties);
    typeInGrid(grid, QStringLiteral("Pozisyon_x"), QStringLiteral("-50"));
    QCOMPARE(frame->pos(), QPointF(100, 70));
    QCOMPARE(frame->cl_vProperties->cl_fPos(), QPointF(0, 20));
    // The grid shows where the object stands.
    QCOMPARE(grid->cl_oTable->cl_fCellText(1, rowOf(grid, QStringLiteral("Pozisyon_x"))),
             QStringLiteral("0"));
}

void TestPageEditing::pageSizeAndFillFromTheGrid()
{
    Shown shown;
    _cl_lmdproperty *grid = shown.editor->cl_fPropertyGrid();
    _cl_layer *page = shown.page(2, 0);
    QCOMPARE(page->sceneRect(), QRectF(0, 0, 800, 600));
    QCOMPARE(grid->cl_fObject(), page->cl_vPageProperties);
    typeInGrid(grid, QStringLiteral("Boyut_en"), QStringLiteral("1000"));
    QCOMPARE(page->sceneRect(), QRectF(0, 0, 1000, 600));
    QCOMPARE(page->cl_fPageWidth(), 1000.0);

    page->cl_vPageProperties->cl_fSetValue(QStringLiteral("Doldurma_renk"), QStringLiteral("#e7e0bb"));
    page->cl_vPageProperties->cl_fSetValue(QStringLiteral("Doldurma_tip"), QStringLiteral("Tam"));
    page->cl_fSetLAyerProperties(-1);
    QCOMPARE(page->backgroundBrush().color(), QColor(QStringLiteral("#e7e0bb")));
    QCOMPARE(page->backgroundBrush().style(), Qt::SolidPattern);
}

void TestPageEditing::userResizesAnObjectByItsHandle()
{
    Shown shown;
    _cl_lmdproperty *grid = shown.editor->cl_fPropertyGrid();
    _cl_layer *page = shown.page(2, 0);
    _cl_object *object = shown.place(page, kRectangle, QRectF(200, 150, 80, 40));
    shown.click(QPointF(240, 170));
    QCOMPARE(grid->cl_fObject(), object->cl_vProperties);

    const QPointF grip = object->pos() + object->cl_fHandleRect(8, 10).center();
    shown.mouse(QEvent::MouseMove, grip, Qt::NoButton, Qt::NoButton);
    QCOMPARE(object->cl_vHoverHandle, 8);
    QCOMPARE(shown.editor->viewport()->cursor().shape(), Qt::SizeFDiagCursor);
    shown.mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    shown.mouse(QEvent::MouseMove, grip + QPointF(15, 10), Qt::NoButton, Qt::LeftButton);
    shown.mouse(QEvent::MouseMove, grip + QPointF(30, 20), Qt::NoButton, Qt::LeftButton);
    shown.mouse(QEvent::MouseButtonRelease, grip + QPointF(30, 20), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(object->pos(), QPointF(200, 150));
    QCOMPARE(object->cl_vProperties->cl_fSize(), QSizeF(110, 60));
    QCOMPARE(grid->cl_oTable->cl_fCellText(1, rowOf(grid, QStringLiteral("Boyut_en"))),
             QStringLiteral("110"));

    // Afterwards the object moves as a whole again.
    shown.mouse(QEvent::MouseMove, QPointF(240, 170), Qt::NoButton, Qt::NoButton);
    shown.mouse(QEvent::MouseButtonPress, QPointF(240, 170), Qt::LeftButton, Qt::LeftButton);
    shown.mouse(QEvent::MouseMove, QPointF(260, 180), Qt::NoButton, Qt::LeftButton);
    shown.mouse(QEvent::MouseButtonRelease, QPointF(260, 180), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(object->pos(), QPointF(220, 160));
    QCOMPARE(object->cl_vProperties->cl_fSize(), QSizeF(110, 60));
}

void TestPageEditing::devicesOfTheConfigurationPages()
{
    Shown shown;
    _cl_operandManager *operands = shown.project.cl_vOperands;
    _cl_layer *first = shown.page(2, 1);
    _cl_layer *web = shown.page(2, 0);
    _cl_layer *second = shown.page(2, 1);
    QCOMPARE(first->cl_vPageType, int(_cl_layer::PageWebConfig));
    const auto device = [&shown](_cl_layer *page, const QString &name, double x) {
        _cl_object *object = shown.place(page, kDevice, QRectF(x, 20, 150, 70));
        object->cl_vProperties->cl_fSetValue(QStringLiteral("Cihaz_ad"), name);
        return object;
    };
    _cl_object *kazan = device(first, "Kazan", 20);
    _cl_object *pompa = device(first, "Pompa", 200);
    device(web, "Sayilmaz", 20); // only configuration pages describe devices
    _cl_object *tank = device(second, "Tank", 20);
    _cl_object *server = shown.place(second, kServer, QRectF(20, 200, 150, 70));
    server->cl_vProperties->cl_fSetValue(QStringLiteral("Server_IP"), QStringLiteral("127.0.0.5"));
    server->cl_vProperties->cl_fSetValue(QStringLiteral("Server_kütüphane yeri"), QStringLiteral("Uzak"));

    shown.editor->cl_fUpdateSCADAPLCCPUList();
    QStringList names;
    for (const _cl_scadaDevice &entry : operands->cl_vScadaCihazlari)
        names << entry.cl_vName;
    QCOMPARE(names, QStringList({"Kazan", "Pompa", "Tank"}));
    QCOMPARE(kazan->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_index")), QStringLiteral("0"));
    QCOMPARE(pompa->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_index")), QStringLiteral("1"));
    QCOMPARE(tank->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_index")), QStringLiteral("2"));
    QCOMPARE(operands->cl_vServerIP, QStringLiteral("127.0.0.5"));
    QVERIFY(!operands->cl_vServerLibLocal);

    // A new object that reads from a device starts at the first one.
    _cl_object *display = web->cl_fCreateObject(kNumericDisplay, QPointF(300, 300));
    QCOMPARE(display->cl_vProperties->cl_fGetValue(QStringLiteral("Adres_cihaz")), QStringLiteral("Kazan"));
}

// The device card picked twice from the command list of a configuration
// page: the second lands beside the first, and each card shows its own
// name where it stands.
void TestPageEditing::twoNewDeviceCardsStandApart()
{
    Shown shown;
    _cl_editor *editor = shown.editor;
    _cl_layer *config = shown.page(2, 1);
    QCOMPARE(editor->cl_oAktifLayer, config);
    QWidget *list = editor->cl_oKomutKutusu;
    list->resize(400, 600);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list));
    _cl_EditorButon *card = nullptr;
    for (_cl_EditorButon *button : qAsConst(editor->cl_vKomutButonlari))
        if (button->cl_vKomutIndex == kDevice)
            card = button;
    QVERIFY(card);
    // Its section chosen in the list, as the user does.
    QListWidget *sections = editor->cl_oBolumSecici;
    const int page = editor->cl_oKomutSayfalari->indexOf(card->parentWidget());
    QVERIFY(page >= 0 && sections->item(page) && !sections->item(page)->isHidden());
    QTest::mouseClick(sections->viewport(), Qt::LeftButton, {},
                      sections->visualItemRect(sections->item(page)).center());
    QCOMPARE(editor->cl_oKomutSayfalari->currentIndex(), page);
    QVERIFY(card->isVisible());

    const auto cards = [config] {
        QList<_cl_object *> found;
        for (int n = 0; n < _cl_layer::cl_cTableSize; ++n)
            if (config->cl_fObject(n) && config->cl_fObject(n)->cl_vCommandIndex == kDevice)
                found << config->cl_fObject(n);
        return found;
    };
    const auto rectOf = [](const _cl_object *object) {
        return QRectF(object->pos(), object->cl_vProperties->cl_fSize());
    };
    QTest::mouseClick(card, Qt::LeftButton);
    QCOMPARE(cards().size(), 1);
    QCOMPARE(cards().first()->pos(), QPointF(100, 50));
    cards().first()->cl_vProperties->cl_fSetValue(QStringLiteral("Cihaz_ad"), QStringLiteral("Kazan"));
    QTest::mouseClick(card, Qt::LeftButton);
    const QList<_cl_object *> both = cards();
    QCOMPARE(both.size(), 2);
    both.last()->cl_vProperties->cl_fSetValue(QStringLiteral("Cihaz_ad"), QStringLiteral("Pompa"));
    QVERIFY(!rectOf(both.first()).intersects(rectOf(both.last())));
    QCOMPARE(both.last()->pos(), QPointF(310, 50));

    // A click in the middle of each card takes that card alone.
    for (_cl_object *object : both) {
        shown.click(rectOf(object).center());
        QCOMPARE(config->selectedItems(), QList<QGraphicsItem *>{object});
    }
    // The property grid shows the card clicked last, by its name.
    _cl_lmdproperty *grid = editor->cl_fPropertyGrid();
    QCOMPARE(grid->cl_fObject(), both.last()->cl_vProperties);
    const int row = rowOf(grid, QStringLiteral("Cihaz_ad"));
    QVERIFY(row >= 0);
    QCOMPARE(tableOf(grid)->model()->index(row, 1).data().toString(), QStringLiteral("Pompa"));
}

LUMERA_TEST_MAIN(TestPageEditing)
#include "tst_pageediting.moc"

void TestPageEditing::aTypedCommandLandsWhereTheCursorShows_data()
{
    QTest::addColumn<QString>("rungAbove"); // the first rung's commands, column by column ("-": none)
    QTest::addColumn<QString>("rungBelow"); // the second rung's
    QTest::addColumn<int>("column");        // the second rung's cell the user clicks
    QTest::addColumn<QString>("typed");     // a command's short name
    QTest::addColumn<int>("landsIn");       // the column it lands in; -1: refused, with the reason
    QTest::newRow("a pulse timer beside a counter's box above") << "NO CTU" << "NO" << 1 << "zd" << 1;
    QTest::newRow("a contact under a scaling's box") << "SCALE LIMIT" << "-" << 0 << "na" << -1;
    QTest::newRow("a contact where a limit's box above reaches") << "SCALE LIMIT" << "-" << 1 << "na" << -1;
    QTest::newRow("a contact beside a scaling's box above") << "SCALE" << "-" << 1 << "na" << 1;
    QTest::newRow("a contact on the contact just placed goes right of it") << "-" << "NO" << 0 << "na" << 1;
    QTest::newRow("a counter past two contacts") << "-" << "NO NO" << 0 << "sy" << 2;
}

// The user clicks a cell of the second rung and types a command's short
// name. The command lands where the cursor shows, beside what reaches into
// the cell from the rung above; on a command already standing there it goes
// right of it (and the cursor with it); where the box above takes the room
// it needs, it is refused with the reason. Return then opens the pop-up of
// its first operand beside it, over none of the rung's other commands.
void TestPageEditing::aTypedCommandLandsWhereTheCursorShows()
{
    QFETCH(QString, rungAbove);
    QFETCH(QString, rungBelow);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(int, landsIn);
    EditorProject project;
    // A controller with timers, counters and the scaling commands, whose
    // groups its configuration enables.
    project.cl_vOperands->cl_vEnabledTags << QStringLiteral("Timer1") << QStringLiteral("Counter")
                                          << QStringLiteral("Mat2");
    _cl_editor *editor = project.cl_vEditor;
    QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Basamak.zpr"))));
    editor->cl_fKomutKutusuYap();
    // About the page view a window of 1024×700 leaves.
    QWidget *area = editor->cl_fContentArea();
    area->resize(560, 620);
    area->show();
    area->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(area));
    _cl_layer *page = editor->cl_oAktifLayer;
    QVERIFY(page);
    const QHash<QString, int> commands{{QStringLiteral("NO"), 0},
                                       {QStringLiteral("CTU"), 27},
                                       {QStringLiteral("SCALE"), 100},
                                       {QStringLiteral("LIMIT"), 103}};
    const auto cell = [](int rung, int col) {
        return QPointF(_cl_layer::cl_cFirstColumnX + 90 * col, 50 + 110 * rung);
    };
    QList<_cl_object *> others;
    for (int rung = 0; rung < 2; ++rung) {
        const QStringList names = (rung == 0 ? rungAbove : rungBelow).split(QLatin1Char(' '));
        for (int col = 0; col < names.size(); ++col) {
            if (names.at(col) == QLatin1String("-"))
                continue;
            page->cl_vCursor->setPos(cell(rung, col));
            page->cl_fAddCommand(commands.value(names.at(col)));
            QVERIFY2(page->cl_vCursor->cl_vCurrentObject, qPrintable(names.at(col)));
            others << page->cl_vCursor->cl_vCurrentObject;
        }
    }
    QCOMPARE(project.cl_vWarnings.size(), 0);
    const int before = page->cl_fObjectCount();

    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier,
                      editor->mapFromScene(cell(1, column) + QPointF(45, 55)));
    QCOMPARE(page->cl_vCursor->pos(), cell(1, column));
    QTest::keyClicks(editor, typed);
    if (landsIn < 0) {
        QCOMPARE(page->cl_fObjectCount(), before);
        QVERIFY(project.warned(QStringLiteral("Komut bu alana sığmıyor!")));
        QCOMPARE(page->cl_vCursor->pos(), cell(1, column));
        return;
    }
    QCOMPARE(project.cl_vWarnings.size(), 0);
    QCOMPARE(page->cl_fObjectCount(), before + 1);
    _cl_object *placed = page->cl_vCursor->cl_vCurrentObject;
    QVERIFY(placed && !others.contains(placed));
    QCOMPARE(placed->cl_fOwnCell(), cell(1, landsIn));
    QCOMPARE(page->cl_vCursor->pos(), cell(1, landsIn));

    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(page->cl_vAdresForm && page->cl_vAdresForm->isVisible());
    QCOMPARE(page->cl_vEditObject, placed->cl_vItemNo);
    const auto inView = [editor](const _cl_object *object) {
        return editor->mapFromScene(object->mapToScene(object->cl_fPictureRect().translated(-object->pos())))
            .boundingRect();
    };
    const QRect form = page->cl_vAdresForm->geometry();
    const QRect command = inView(placed);
    QVERIFY2(form.adjusted(-12, -12, 12, 12).intersects(command), "beside the command it edits");
    for (const _cl_object *other : qAsConst(others))
        QVERIFY2(!form.intersects(inView(other)), "over another command");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

// The user types a command into a cell where the counter's box of the rung
// above takes the room it needs: the command is refused with the reason. The
// cursor stays in the cell the user aimed at and nothing is selected, so
// Return and a name typed next reach no slot of the counter above.
void TestPageEditing::aRefusedCommandLeavesTheSelectionWhereTheUserWas()
{
    EditorProject project;
    project.cl_vOperands->cl_vEnabledTags << QStringLiteral("Counter");
    _cl_editor *editor = project.cl_vEditor;
    QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Sayac.zpr"))));
    editor->cl_fKomutKutusuYap();
    QWidget *area = editor->cl_fContentArea();
    area->resize(560, 620);
    area->show();
    area->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(area));
    _cl_layer *page = editor->cl_oAktifLayer;
    QVERIFY(page);
    const auto cell = [](int rung, int col) {
        return QPointF(_cl_layer::cl_cFirstColumnX + 90 * col, 50 + 110 * rung);
    };
    // Types a name into the pop-up Return opened, and takes it with Return.
    const auto name = [page](const QString &text) {
        QTRY_VERIFY(page->cl_vAdresForm && page->cl_vAdresForm->isVisible());
        QTRY_VERIFY(QApplication::focusWidget() &&
                    page->cl_vAdresForm->isAncestorOf(QApplication::focusWidget()));
        // Each key where the keyboard is as it comes: the pop-up's first
        // key hands the keyboard to its name field.
        for (const QChar key : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(key));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!page->cl_vAdresForm);
    };

    // Rung 1: a contact A1 and a counter, whose box reaches down into rung 2.
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier,
                      editor->mapFromScene(cell(0, 0) + QPointF(45, 55)));
    QTest::keyClicks(editor, QStringLiteral("na"));
    QTest::keyClick(editor, Qt::Key_Return);
    name(QStringLiteral("A1"));
    QTest::keyClicks(editor, QStringLiteral("sy"));
    _cl_object *counter = page->cl_vCursor->cl_vCurrentObject;
    QVERIFY(counter && counter->cl_vCommandIndex == 27);
    QCOMPARE(counter->cl_fOwnCell(), cell(0, 1));
    QVERIFY(counter->cl_fPictureRect().bottom() > cell(1, 1).y());
    QVector<const _cl_operandDataDeger *> counterOperands;
    for (int slot = 0; slot < counter->cl_fSlotCount(); ++slot)
        counterOperands << counter->cl_fOperand(slot);

    // Rung 2: a contact A2, then Right, under the counter's box.
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier,
                      editor->mapFromScene(cell(1, 0) + QPointF(45, 55)));
    QTest::keyClicks(editor, QStringLiteral("na"));
    QTest::keyClick(editor, Qt::Key_Return);
    name(QStringLiteral("A2"));
    QTest::keyClick(editor, Qt::Key_Right);
    QCOMPARE(page->cl_vCursor->pos(), cell(1, 1));
    const int before = page->cl_fObjectCount();
    QTest::keyClicks(editor, QStringLiteral("na"));
    QCOMPARE(page->cl_fObjectCount(), before);
    QVERIFY(project.warned(QStringLiteral("Komut bu alana sığmıyor!")));
    // The cursor where the user aimed, nothing selected that Return would open.
    QCOMPARE(page->cl_vCursor->pos(), cell(1, 1));
    QVERIFY(!counter->isSelected());
    QVERIFY(page->selectedItems().isEmpty());
    QVERIFY(!page->cl_vCursor->cl_vCurrentObject);

    // Return and a name: no slot of the counter takes it.
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY2(!page->cl_vAdresForm || page->cl_vEditObject != counter->cl_vItemNo,
             "Return opened the counter's operand");
    for (const QChar key : QStringLiteral("B9"))
        QTest::keyClicks(QApplication::focusWidget(), QString(key));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    for (int slot = 0; slot < counter->cl_fSlotCount(); ++slot)
        QCOMPARE(counter->cl_fOperand(slot), counterOperands.at(slot));
    QVERIFY(!project.cl_vOperands->cl_fFindOperand(QStringLiteral("B9")));
}

void TestPageEditing::everyRefusalLeavesTheCursorWhereTheUserAimed_data()
{
    QTest::addColumn<QString>("door");  // how the user picks the command
    QTest::addColumn<QString>("place"); // where the cursor stands when they do
    QTest::addColumn<QString>("reason");
    const QString noRoom = QStringLiteral("Komut bu alana sığmıyor!");
    const QString rowFull = QStringLiteral("Bu satırda imlecin sağında boş hücre yok!");
    const QString pasteRefused = QStringLiteral(
        "Seçili alan dolu veya yapıştırılmak istenilen kontak canlı hatta bağlı ve canlı hat arası dolu!");
    const QStringList picks{QStringLiteral("typed"), QStringLiteral("command list"),
                            QStringLiteral("favourite"), QStringLiteral("favourite's digit")};
    for (const QString &door : picks) {
        QTest::newRow(qPrintable(door + QStringLiteral(", under the box above")))
            << door << "under the box" << noRoom;
        QTest::newRow(qPrintable(door + QStringLiteral(", past a contact into the box's room")))
            << door << "on the contact" << noRoom;
        QTest::newRow(qPrintable(door + QStringLiteral(", on the row's last cell")))
            << door << "on the last cell" << rowFull;
    }
    QTest::newRow("command keyboard, under the box above") << "command keyboard"
                                                           << "under the box" << noRoom;
    QTest::newRow("paste, under the box above") << "paste"
                                                << "under the box" << pasteRefused;
    QTest::newRow("paste, on a contact") << "paste"
                                         << "on the contact" << pasteRefused;
}

// Every way a command reaches the page, refused where the user aims it: the
// cursor stays in that cell, lying on what it lay on (a contact there stays
// selected, nothing else is), and the reason is said.
void TestPageEditing::everyRefusalLeavesTheCursorWhereTheUserAimed()
{
    QFETCH(QString, door);
    QFETCH(QString, place);
    QFETCH(QString, reason);
    EditorProject project;
    project.cl_vOperands->cl_vEnabledTags << QStringLiteral("Counter");
    _cl_editor *editor = project.cl_vEditor;
    QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Ret.zpr"))));
    editor->cl_fKomutKutusuYap();
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(editor->cl_fContentArea(), 1);
    row->addWidget(editor->cl_oKomutKutusu);
    window.resize(1000, 680);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    finishSlide(editor);
    _cl_layer *page = editor->cl_oAktifLayer;
    QVERIFY(page);
    const auto cell = [](int rung, int col) {
        return QPointF(_cl_layer::cl_cFirstColumnX + 90 * col, 50 + 110 * rung);
    };
    const auto put = [page](const QPointF &at, int command) {
        page->cl_vCursor->setPos(at);
        page->cl_fAddCommand(command);
        return page->cl_vCursor->cl_vCurrentObject;
    };
    // Rung 1: a contact and a counter whose box reaches into rung 2; rung 2:
    // a contact; rung 3: a contact in the row's last cell.
    int lastColumn = 0;
    while (cell(0, lastColumn + 1).x() + 90 <= page->sceneRect().width())
        ++lastColumn;
    _cl_object *first = put(cell(0, 0), 0);
    QVERIFY(put(cell(0, 1), 27));
    _cl_object *contact = put(cell(1, 0), 0);
    _cl_object *last = put(cell(2, lastColumn), 0);
    QVERIFY(first && contact && last);
    QCOMPARE(project.cl_vWarnings.size(), 0);
    // The user scrolls the object into sight and clicks it.
    const auto clickOn = [editor](const _cl_object *object) {
        editor->ensureVisible(object->cl_fPictureRect());
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier,
                          editor->mapFromScene(object->cl_fPictureRect().center()));
    };
    if (door == QLatin1String("paste")) {
        clickOn(first);
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Lumera|")));
    }

    // The user goes to the place: a click, and Right under the box.
    _cl_object *lyingOn = nullptr;
    QPointF aimedAt;
    if (place == QLatin1String("on the last cell")) {
        clickOn(last);
        lyingOn = last;
        aimedAt = cell(2, lastColumn);
    } else {
        clickOn(contact);
        lyingOn = contact;
        aimedAt = cell(1, 0);
        if (place == QLatin1String("under the box")) {
            QTest::keyClick(editor, Qt::Key_Right);
            lyingOn = nullptr;
            aimedAt = cell(1, 1);
        }
    }
    QCOMPARE(page->cl_vCursor->pos(), aimedAt);
    const auto holdsWhereTheUserWas = [&]() {
        QCOMPARE(page->cl_vCursor->pos(), aimedAt);
        QCOMPARE(page->cl_vCursor->cl_vCurrentObject, lyingOn);
        const QList<QGraphicsItem *> selected = page->selectedItems();
        QCOMPARE(selected.size(), lyingOn ? 1 : 0);
        if (lyingOn)
            QCOMPARE(selected.first(), static_cast<QGraphicsItem *>(lyingOn));
    };
    holdsWhereTheUserWas();
    const int before = page->cl_fObjectCount();

    if (door == QLatin1String("typed")) {
        QTest::keyClicks(editor, QStringLiteral("na"));
    } else if (door == QLatin1String("command list")) {
        _cl_EditorButon *button = nullptr;
        for (_cl_EditorButon *each : qAsConst(editor->cl_vKomutButonlari))
            if (each->cl_vKomutIndex == 0)
                button = each;
        QVERIFY(button);
        const int section = editor->cl_oKomutSayfalari->indexOf(button->parentWidget());
        QListWidget *sections = editor->cl_oBolumSecici;
        QVERIFY(section >= 0 && section < sections->count());
        sections->scrollToItem(sections->item(section));
        QTest::mouseClick(sections->viewport(), Qt::LeftButton, Qt::NoModifier,
                          sections->visualItemRect(sections->item(section)).center());
        QTRY_VERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (door == QLatin1String("favourite")) {
        _cl_komutpaleti *palette = editor->cl_oKomutPaleti;
        QTRY_VERIFY(palette && palette->isVisible());
        QVERIFY(!palette->cl_fButtons().isEmpty());
        QTest::mouseClick(palette->cl_fButtons().first(), Qt::LeftButton);
    } else if (door == QLatin1String("favourite's digit")) {
        QVERIFY(!editor->cl_vFavoriKisayollari.isEmpty());
        const QKeySequence digit = editor->cl_vFavoriKisayollari.first()->key();
        QTest::keyClick(editor, Qt::Key(digit[0]));
    } else if (door == QLatin1String("command keyboard")) {
        QTest::keyClick(editor, Qt::Key_Return);
        auto *keyboard = qobject_cast<_cl_pagerm *>(page->cl_vCommandKeyboard.data());
        QVERIFY(keyboard && keyboard->isVisible());
        // The contact's number, typed on the keyboard's first page.
        bool offered = false;
        for (const auto &category : keyboard->cl_fRoot()->cl_vChildren)
            for (const auto &entry : category.second->cl_vChildren)
                offered = offered || entry.second->cl_vNumber == 0;
        QVERIFY(offered);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
        project.cl_vClock.advance(1000);
        QTRY_VERIFY(!keyboard->isVisible());
    } else if (door == QLatin1String("paste")) {
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(page->cl_fObjectCount(), before);
    QVERIFY2(project.warned(reason, 1),
             qPrintable(project.cl_vWarnings.isEmpty() ? QStringLiteral("nothing said")
                                                       : project.cl_vWarnings.last().first));
    holdsWhereTheUserWas();
}

void TestPageEditing::everyKindOfTheWebPalettePlacesInSight_data()
{
    QTest::addColumn<int>("command");
    const QList<QPair<const char *, int>> kinds{
        {"Dikdörtgen", 230},     {"Elips", 231},          {"Düzgün çokgen", 232},      {"Çizgi", 233},
        {"Yuvarlak gösterge", 234}, {"Sabit yazı", 235},  {"Sayı gösterge", 236},      {"Çubuk gösterge", 237},
        {"Sayfa butonu", 238},   {"Resim", 239},          {"Sayı girişi", 240},        {"Değere göre resim", 242},
        {"Resimli buton", 243},  {"Döner düğme", 244},    {"Sürgü", 245},              {"Grafik", 247},
        {"Mesaj kutusu", 248}};
    for (const auto &kind : kinds)
        QTest::newRow(kind.first) << kind.second;
}

// The web page's palette (the command list's web objects), every kind of it
// clicked as a user does, on a page already well filled and scrolled to its
// right-hand part in a window of 1024×700: the new object stands in the part
// of the page in sight, clear of the others, selected with its settings in
// the property grid, where the user clicks it next.
void TestPageEditing::everyKindOfTheWebPalettePlacesInSight()
{
    QFETCH(int, command);
    Shown shown;
    shown.area->resize(560, 620);
    _cl_layer *page = shown.page(2, 0);
    QVERIFY(page);
    QCOMPARE(shown.editor->cl_oAktifLayer, page);
    // The palette shows every kind the table names.
    QList<int> offered;
    _cl_EditorButon *button = nullptr;
    for (_cl_EditorButon *each : qAsConst(shown.editor->cl_vKomutButonlari)) {
        if (each->cl_vKomutTipi != QLatin1String("SCADA"))
            continue;
        offered << each->cl_vKomutIndex;
        if (each->cl_vKomutIndex == command)
            button = each;
    }
    QCOMPARE(offered.size(), 17);
    QVERIFY(button);
    // Well filled: rows of objects over its upper half, with no room
    // between them.
    QList<_cl_object *> others;
    for (int y = 10; y < 300; y += 80)
        for (int x = 10; x < 800; x += 160)
            others << shown.place(page, kRectangle, QRectF(x, y, 140, 60));
    QScrollBar *sideways = shown.editor->horizontalScrollBar();
    QVERIFY(sideways->maximum() > 0);
    sideways->setValue(sideways->maximum());
    QCoreApplication::processEvents();
    const QRect view = shown.editor->viewport()->rect();

    // The command list beside the page, its section of web objects chosen
    // in its list, the kind clicked.
    QWidget palette;
    auto *column = new QVBoxLayout(&palette);
    column->addWidget(shown.editor->cl_oKomutKutusu);
    palette.resize(330, 620);
    palette.show();
    QVERIFY(QTest::qWaitForWindowExposed(&palette));
    QListWidget *sections = shown.editor->cl_oBolumSecici;
    const QList<QListWidgetItem *> web = sections->findItems(QStringLiteral("SCADA nesneleri"), Qt::MatchExactly);
    QCOMPARE(web.size(), 1);
    sections->scrollToItem(web.first());
    QTest::mouseClick(sections->viewport(), Qt::LeftButton, Qt::NoModifier,
                      sections->visualItemRect(web.first()).center());
    QTRY_VERIFY(button->isVisible());
    const int before = page->cl_fObjectCount();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(page->cl_fObjectCount(), before + 1);
    QCOMPARE(shown.project.cl_vWarnings.size(), 0);
    _cl_object *placed = nullptr;
    for (int i = 0; i < _cl_layer::cl_cTableSize; ++i)
        if (_cl_object *object = page->cl_fObject(i))
            if (!others.contains(object))
                placed = object;
    QVERIFY(placed);
    QCOMPARE(placed->cl_vCommandIndex, command);
    const QRectF picture(placed->pos(), placed->cl_vProperties->cl_fSize());
    const QRect shownAt = shown.editor->mapFromScene(picture).boundingRect();
    QVERIFY2(view.contains(shownAt), qPrintable(QStringLiteral("placed at %1,%2, out of sight")
                                                     .arg(placed->pos().x())
                                                     .arg(placed->pos().y())));
    for (const _cl_object *other : qAsConst(others))
        QVERIFY(!QRectF(other->pos(), other->cl_vProperties->cl_fSize()).intersects(picture));
    QVERIFY(placed->isSelected());
    QCOMPARE(shown.editor->cl_fPropertyGrid()->cl_fObject(), placed->cl_vProperties);
    // It shows on the page, not selected and before it is given a picture
    // or a value: its place drawn with it differs from its place without it.
    page->clearSelection();
    const auto drawn = [page, &picture]() {
        QImage image(picture.size().toSize() + QSize(2, 2), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        page->render(&painter, QRectF(image.rect()), picture.adjusted(-1, -1, 1, 1));
        return image;
    };
    const QImage with = drawn();
    placed->setVisible(false);
    const QImage without = drawn();
    placed->setVisible(true);
    QVERIFY2(with != without, "the new object draws nothing");
    // Where the user sees it, they click it.
    QPointF onIt;
    for (double x = picture.left() + 1; x < picture.right() && onIt.isNull(); x += 2)
        if (placed->contains(placed->mapFromScene(QPointF(x, picture.center().y()))))
            onIt = QPointF(x, picture.center().y());
    QVERIFY(!onIt.isNull());
    shown.click(onIt);
    QVERIFY(placed->isSelected());
    QCOMPARE(page->selectedItems().size(), 1);
}

// A web page filled but for places smaller than a chart: "Grafik" clicked in
// the palette places nothing over the objects there; the reason is said, and
// the object the user had selected stays selected with its settings shown.
void TestPageEditing::aKindWithoutRoomOnThePageIsRefused()
{
    Shown shown;
    shown.area->resize(560, 620);
    _cl_layer *page = shown.page(2, 0);
    QVERIFY(page);
    QList<_cl_object *> others;
    // Rectangles over the page (800 by 600) but for the bottom right one's place.
    for (int y = 10; y < 600; y += 150)
        for (int x = 10; x < 800; x += 200)
            if (x < 600 || y < 450)
                others << shown.place(page, kRectangle, QRectF(x, y, 180, 130));
    _cl_EditorButon *chart = nullptr;
    for (_cl_EditorButon *each : qAsConst(shown.editor->cl_vKomutButonlari))
        if (each->cl_vKomutIndex == kChart)
            chart = each;
    QVERIFY(chart);
    QWidget palette;
    auto *column = new QVBoxLayout(&palette);
    column->addWidget(shown.editor->cl_oKomutKutusu);
    palette.resize(330, 620);
    palette.show();
    QVERIFY(QTest::qWaitForWindowExposed(&palette));
    QListWidget *sections = shown.editor->cl_oBolumSecici;
    const QList<QListWidgetItem *> web =
        sections->findItems(QStringLiteral("SCADA nesneleri"), Qt::MatchExactly);
    QCOMPARE(web.size(), 1);
    sections->scrollToItem(web.first());
    QTest::mouseClick(sections->viewport(), Qt::LeftButton, Qt::NoModifier,
                      sections->visualItemRect(web.first()).center());
    QTRY_VERIFY(chart->isVisible());
    // The user has the first rectangle selected.
    shown.click(others.first()->pos() + QPointF(90, 65));
    QVERIFY(others.first()->isSelected());
    QCOMPARE(shown.editor->cl_fPropertyGrid()->cl_fObject(), others.first()->cl_vProperties);

    const int before = page->cl_fObjectCount();
    QTest::mouseClick(chart, Qt::LeftButton);
    QCOMPARE(page->cl_fObjectCount(), before);
    QVERIFY2(
        shown.project.warned(QStringLiteral("Sayfada bu nesneye yer yok: 400×250 boş alan gerekiyor."), 1),
        qPrintable(shown.project.cl_vWarnings.isEmpty() ? QStringLiteral("nothing said")
                                                        : shown.project.cl_vWarnings.last().first));
    QCOMPARE(page->selectedItems().size(), 1);
    QVERIFY(others.first()->isSelected());
    QCOMPARE(shown.editor->cl_fPropertyGrid()->cl_fObject(), others.first()->cl_vProperties);
    // A smaller kind still finds a gap of its size: a number display.
    QList<_cl_EditorButon *> display;
    for (_cl_EditorButon *each : qAsConst(shown.editor->cl_vKomutButonlari))
        if (each->cl_vKomutIndex == kNumericDisplay)
            display << each;
    QCOMPARE(display.size(), 1);
    QTest::mouseClick(display.first(), Qt::LeftButton);
    QCOMPARE(page->cl_fObjectCount(), before + 1);
}

void TestPageEditing::anObjectBroughtBackHasItsSettings_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("deleted with Delete, Ctrl+Z") << QStringLiteral("delete");
    QTest::newRow("cut with Ctrl+X, Ctrl+Z") << QStringLiteral("cut");
    QTest::newRow("its placing undone with Ctrl+Z, redone with Ctrl+Y") << QStringLiteral("placed");
}

// A number display set up in the property grid, taken off the page and
// brought back by the undo history, has the settings it went with: its
// Modbus address, its suffix and its size, as the grid shows them again.
void TestPageEditing::anObjectBroughtBackHasItsSettings()
{
    QFETCH(QString, how);
    Shown shown;
    _cl_editor *editor = shown.editor;
    _cl_lmdproperty *grid = editor->cl_fPropertyGrid();
    _cl_layer *page = shown.page(2, 0);
    QVERIFY(page);
    // Placed as its button in the command list places it.
    page->cl_fAddCommand(kNumericDisplay);
    QCOMPARE(page->selectedItems().size(), 1);
    auto *display = static_cast<_cl_object *>(page->selectedItems().first());
    QCOMPARE(grid->cl_fObject(), display->cl_vProperties);
    const int itemNo = display->cl_vItemNo;
    const QPointF place = display->pos();
    typeInGrid(grid, QStringLiteral("Adres_modbus adres"), QStringLiteral("4321"));
    typeInGrid(grid, QStringLiteral("Format_arka takı"), QStringLiteral(" bar"));
    typeInGrid(grid, QStringLiteral("Boyut_en"), QStringLiteral("150"));
    QCOMPARE(display->cl_vProperties->cl_fGetValue(QStringLiteral("Adres_modbus adres")),
             QStringLiteral("4321"));

    editor->setFocus();
    if (how == QLatin1String("placed")) {
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!page->cl_fObject(itemNo));
        QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
    } else {
        shown.click(display->sceneBoundingRect().center());
        QVERIFY(display->isSelected());
        if (how == QLatin1String("cut"))
            QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
        else
            QTest::keyClick(editor, Qt::Key_Delete);
        QVERIFY(!page->cl_fObject(itemNo));
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    }
    _cl_object *back = page->cl_fObject(itemNo);
    QVERIFY(back);
    QCOMPARE(back->pos(), place);
    // What the user sees: the object's settings in the grid once clicked.
    shown.click(back->sceneBoundingRect().center());
    QCOMPARE(grid->cl_fObject(), back->cl_vProperties);
    const auto shownValue = [grid](const QString &key) {
        const int row = rowOf(grid, key);
        return row < 0 ? QStringLiteral("<no row>") : tableOf(grid)->model()->index(row, 1).data().toString();
    };
    QCOMPARE(shownValue(QStringLiteral("Adres_modbus adres")), QStringLiteral("4321"));
    QCOMPARE(shownValue(QStringLiteral("Format_arka takı")), QStringLiteral(" bar"));
    QCOMPARE(back->cl_vProperties->cl_fSize().width(), 150.0);
    // And so it is saved.
    QVERIFY(editor->cl_vDegisiklikVar);
}
