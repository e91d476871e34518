// The face of a ladder page: commands drawn with their operand boxes, their
// live values in link mode and their frames, the rail and the rung numbers,
// probed pixel by pixel in an offscreen image; and the clicks on that face:
// check boxes, double clicks on slots, value boxes and the online force menu.
#include "core/operanddatadeger.h"
#include "core/refusedmark.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/forcemenu.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"
#include "ladder/scene/onlineforcemenu.h"
#include "tests/ladder/scene/scenefixture.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testenvironment.h"
#include "tests/support/typedvaluecases.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QToolButton>

using namespace lumera;
using namespace lumera::test;

namespace {

const QColor kInput(QStringLiteral("#6dff77"));
const QColor kOutput(QStringLiteral("#59ebff"));
const QColor kVariable(QStringLiteral("#ccdaff"));
const QColor kFixed(QStringLiteral("#cea49f"));
const QColor kDisabled(QStringLiteral("#fff9dc"));

bool dark(QRgb pixel)
{
    return qGray(pixel) < 110;
}

// The columns and rows of dark (text) pixels inside a rectangle of the image.
struct Ink
{
    int count = 0;
    int left = INT_MAX;
    int right = -1;
};

Ink inkIn(const QImage &image, const QRect &rect)
{
    Ink ink;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (dark(image.pixel(x, y))) {
                ++ink.count;
                ink.left = qMin(ink.left, x);
                ink.right = qMax(ink.right, x);
            }
        }
    }
    return ink;
}

} // namespace

class TestDrawing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyKindOfCommandIsDrawn();
    void anUnderscoreInANameShows_data();
    void anUnderscoreInANameShows();
    void valueBoxesInLinkMode_data();
    void valueBoxesInLinkMode();
    void frames();
    void railAndRungNumbers();
    void aCheckBoxSlotToggles();
    void doubleClicksOpenSlots();
    void hoverShowsSlotsAndConnectionPoints();
    void theForceMenu_data();
    void theForceMenu();
    void theValueFieldOfTheForceMenu();
    void theValueFieldWritesByTheOneRule_data();
    void theValueFieldWritesByTheOneRule();
    void noMenuForAnEmptyOrDisabledSlot();
    void hoveringAValueBoxInLinkModeReportsIt();
    void theWholeValueBoxOpensTheMenu_data();
    void theWholeValueBoxOpensTheMenu();
    void theMenuGoesWhenThePointerLeaves_data();
    void theMenuGoesWhenThePointerLeaves();
    void theRedFrameSaysWhatIsWrong();

private:
    // The page drawn as a view of the page draws it, in the view's font.
    QImage render(const QRectF &area = QRectF(0, 0, 700, 600), const QFont &font = QFont());
    _cl_object *place(int commandIndex, const QPointF &pos);
    _cl_operandDataDeger *operand(const QString &name, const QString &type,
                                  const QString &systemName = QString());
    _cl_basicLayerHost *host() const { return cl_vProject->cl_vHost.get(); }

    std::unique_ptr<SceneProject> cl_vProject;
    std::unique_ptr<_cl_layer> cl_vLayer;
};

void TestDrawing::init()
{
    cl_vProject = std::make_unique<SceneProject>();
    cl_vLayer = cl_vProject->newLayer();
    cl_vLayer->cl_vCursor->hide();
}

void TestDrawing::cleanup()
{
    cl_vLayer.reset();
    cl_vProject.reset();
}

QImage TestDrawing::render(const QRectF &area, const QFont &font)
{
    QImage image(area.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    cl_vLayer->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    return image;
}

_cl_object *TestDrawing::place(int commandIndex, const QPointF &pos)
{
    return cl_vLayer->cl_fCreateObject(commandIndex, pos);
}

_cl_operandDataDeger *TestDrawing::operand(const QString &name, const QString &type,
                                           const QString &systemName)
{
    _cl_operandDataDeger *record = cl_vProject->operand(name, type);
    record->cl_vSystemName = systemName;
    return record;
}

void TestDrawing::everyKindOfCommandIsDrawn()
{
    _cl_object *contact = place(0, QPointF(121.2, 160));
    contact->cl_fSetOperand(
        0, operand(QStringLiteral("Start"), QStringLiteral("Bit"), QStringLiteral("mem->IP[3]")));
    _cl_object *coil = place(1, QPointF(571.2, 160));
    coil->cl_fSetOperand(
        0, operand(QStringLiteral("Motor"), QStringLiteral("Bit"), QStringLiteral("mem->QP[0]")));
    _cl_object *empty = place(0, QPointF(211.2, 160));
    _cl_object *setting = place(30, QPointF(301.2, 380));
    setting->cl_fSetOperand(0, operand(QStringLiteral("Level"), QStringLiteral("Word")));
    _cl_operandDataDeger *initial = operand(QStringLiteral("Ilk"), QStringLiteral("Word"));
    initial->cl_vPowerOnValue = QStringLiteral("25");
    initial->cl_vFixed = true;
    setting->cl_fSetOperand(1, initial);
    _cl_operandDataDeger *ticked = operand(QStringLiteral("Tag40"), QStringLiteral("CheckBox"));
    ticked->cl_vPowerOnValue = QStringLiteral("1");
    setting->cl_fSetOperand(2, ticked);
    _cl_object *off = place(0, QPointF(121.2, 490));
    _cl_operandDataDeger *disabled = operand(QStringLiteral("Spare"), QStringLiteral("Bit"));
    disabled->cl_vDisabled = true;
    off->cl_fSetOperand(0, disabled);
    _cl_object *faulty = place(0, QPointF(301.2, 490));
    faulty->cl_vHataVar = true;
    place(31, QPointF(571.2, 490)); // no output, no operand

    const QImage image = render();
    if (qEnvironmentVariableIsSet("SCENE_DRAWING_OUT"))
        image.save(qEnvironmentVariable("SCENE_DRAWING_OUT"));
    int nonWhite = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            nonWhite += image.pixel(x, y) != qRgb(255, 255, 255);
    QVERIFY2(nonWhite > 2000, qPrintable(QString::number(nonWhite)));

    // The caption box of slot 0 sits at (0, -15, 70, 15) of each contact, in
    // the colour of the operand's address, with the name centred in it.
    const auto boxAt = [](const _cl_object *object, int slot) {
        return object->cl_fLabelBox(slot).translated(object->pos()).toRect();
    };
    const QRect startBox = boxAt(contact, 0);
    QCOMPARE(QColor(image.pixel(startBox.left() + 1, startBox.top() + 1)), kInput);
    const Ink start = inkIn(image, startBox.adjusted(1, 1, -1, -1));
    QVERIFY(start.count > 20);
    QVERIFY2(qAbs((start.left - startBox.left()) - (startBox.right() - start.right)) <= 3,
             "name not centred");
    QCOMPARE(QColor(image.pixel(boxAt(coil, 0).topLeft() + QPoint(1, 1))), kOutput);
    // An empty slot is gray and shows "??", narrower than a name.
    const QRect emptyBox = boxAt(empty, 0);
    QCOMPARE(QColor(image.pixel(emptyBox.topLeft() + QPoint(1, 1))), QColor(Qt::lightGray));
    const Ink unknown = inkIn(image, emptyBox.adjusted(1, 1, -1, -1));
    QVERIFY(unknown.count > 5);
    QVERIFY(unknown.right - unknown.left < start.right - start.left);
    // A variable, a fixed operand showing its power-on value, a ticked check
    // box with its caption beside it, a caption slot.
    QCOMPARE(QColor(image.pixel(boxAt(setting, 0).topLeft() + QPoint(1, 1))), kVariable);
    QCOMPARE(QColor(image.pixel(boxAt(setting, 1).topLeft() + QPoint(1, 1))), kFixed);
    QVERIFY(inkIn(image, boxAt(setting, 1).adjusted(20, 1, -20, -1)).count > 5);
    const QRect tickBox = boxAt(setting, 2);
    QVERIFY(inkIn(image, QRect(tickBox.topLeft(), QSize(15, 15))).count > 5); // the picture
    QVERIFY(inkIn(image, QRect(tickBox.left() + 17, tickBox.top(), 50, 15)).count > 5);
    QCOMPARE(QColor(image.pixel(boxAt(setting, 3).topLeft() + QPoint(1, 1))), QColor(Qt::lightGray));
    QVERIFY(inkIn(image, boxAt(setting, 3).adjusted(1, 1, -1, -1)).count > 5);
    // A disabled operand shows its box but no text; an object with an error red boxes.
    const QRect offBox = boxAt(off, 0);
    QCOMPARE(QColor(image.pixel(offBox.topLeft() + QPoint(1, 1))), kDisabled);
    QCOMPARE(inkIn(image, offBox.adjusted(1, 1, -1, -1)).count, 0);
    QCOMPARE(QColor(image.pixel(boxAt(faulty, 0).topLeft() + QPoint(1, 1))), QColor(Qt::red));
    // In editing mode no value boxes are drawn.
    QCOMPARE(image.pixel(setting->cl_fValueBox(0).translated(setting->pos()).center().toPoint()),
             qRgb(255, 255, 255));
}

void TestDrawing::anUnderscoreInANameShows_data()
{
    QTest::addColumn<int>("pixels"); // the page's font size
    QTest::newRow("12 px") << 12;
    QTest::newRow("15 px, the program's") << 15;
    QTest::newRow("18 px") << 18;
}

// The underscore of "CPU_IP0" lies below the letters' baseline: it shows
// inside the 15-pixel box in whatever font the page's view has, below the
// lowest ink of the same name without it.
void TestDrawing::anUnderscoreInANameShows()
{
    QFETCH(int, pixels);
    QFont font;
    font.setPixelSize(pixels);
    _cl_object *with = place(0, QPointF(121.2, 160));
    with->cl_fSetOperand(0, operand(QStringLiteral("CPU_IP0"), QStringLiteral("Bit")));
    _cl_object *without = place(0, QPointF(301.2, 160));
    without->cl_fSetOperand(0, operand(QStringLiteral("CPUIP0"), QStringLiteral("Bit")));
    const QImage image = render(QRectF(0, 0, 700, 600), font);
    // The lowest row of the box with ink in it.
    const auto lowestInk = [&image](const _cl_object *object) {
        const QRect box = object->cl_fLabelBox(0).translated(object->pos()).toRect();
        int lowest = -1;
        for (int y = box.top(); y <= box.bottom(); ++y)
            if (inkIn(image, QRect(box.left() + 1, y, box.width() - 2, 1)).count > 0)
                lowest = y;
        return lowest;
    };
    const int underscore = lowestInk(with);
    const int letters = lowestInk(without);
    QVERIFY(letters > 0);
    QVERIFY2(underscore > letters, qPrintable(QStringLiteral("%1 <= %2").arg(underscore).arg(letters)));
}

void TestDrawing::valueBoxesInLinkMode_data()
{
    QTest::addColumn<int>("linkModu");
    QTest::addColumn<QString>("live");
    QTest::addColumn<bool>("array");
    QTest::addColumn<QColor>("fill"); // invalid: no value box

    QTest::newRow("negative") << 1 << "-3" << false << QColor(QStringLiteral("#96bbf7"));
    QTest::newRow("zero") << 1 << "0" << false << QColor(QStringLiteral("#f79696"));
    QTest::newRow("unreadable") << 1 << "x?" << false << QColor(QStringLiteral("#f79696"));
    QTest::newRow("positive") << 2 << "7" << false << QColor(QStringLiteral("#96f7b8"));
    QTest::newRow("array in simulation") << 1 << "7" << true << QColor();
    QTest::newRow("array online") << 2 << "7" << true << QColor(QStringLiteral("#96f7b8"));
    // Wider than the box in the slot's font: shown whole in a smaller one.
    QTest::newRow("a long Real") << 1 << "-1.23456791e-05" << false << QColor(QStringLiteral("#96bbf7"));
}

void TestDrawing::valueBoxesInLinkMode()
{
    QFETCH(int, linkModu);
    QFETCH(QString, live);
    QFETCH(bool, array);
    QFETCH(QColor, fill);
    _cl_object *setting = place(30, QPointF(301.2, 160));
    _cl_operandDataDeger *level = operand(QStringLiteral("Level"), QStringLiteral("Word"));
    level->cl_vLiveValue = live;
    level->cl_vIsArray = array;
    setting->cl_fSetOperand(0, level);
    host()->cl_vLinkModu = linkModu;

    const QImage image = render();
    const QRect box = setting->cl_fValueBox(0).translated(setting->pos()).toRect();
    if (!fill.isValid()) {
        QCOMPARE(image.pixel(box.left() + 2, box.top() + 2), qRgb(255, 255, 255));
        QCOMPARE(level->cl_vLinkRequest, quint8(0));
        return;
    }
    QCOMPARE(QColor(image.pixel(box.left() + 2, box.top() + 2)), fill);
    QVERIFY(dark(image.pixel(box.left(), box.center().y()))); // the outline
    QVERIFY(inkIn(image, box.adjusted(2, 2, -2, -2)).count > 3);
    // The whole value: no ink against the outline's sides, where a cut one
    // would run on.
    QCOMPARE(inkIn(image, QRect(box.left() + 1, box.top() + 2, 1, box.height() - 4)).count, 0);
    QCOMPARE(inkIn(image, QRect(box.right() - 1, box.top() + 2, 1, box.height() - 4)).count, 0);
    // Online, every drawn value is asked for by the poller.
    QCOMPARE(level->cl_vLinkRequest, quint8(linkModu == 2 ? 1 : 0));
    level->cl_vLinkRequest = 2;
    render();
    QCOMPARE(level->cl_vLinkRequest, quint8(2));
}

void TestDrawing::frames()
{
    _cl_object *loose = place(0, QPointF(121.2, 160));
    _cl_object *fed = place(0, QPointF(31.2, 380));
    cl_vLayer->cl_fConnectToRail(fed->cl_vItemNo, false);
    QImage image = render();
    // Nothing feeds it: a red dotted frame along its picture.
    int red = 0;
    for (int x = 121; x < 191; ++x)
        red += QColor(image.pixel(x, 160)).red() > 200 && QColor(image.pixel(x, 160)).green() < 80;
    QVERIFY(red > 10);
    QVERIFY(red < 70); // dotted
    // Selected and fed on a free place: a black dashed frame.
    fed->setSelected(true);
    loose->setSelected(true);
    image = render();
    int black = 0;
    for (int x = 32; x < 101; ++x)
        black += dark(image.pixel(x, 380));
    QVERIFY(black > 10);
    QVERIFY(QColor(image.pixel(125, 160)).red() > 200); // the loose one stays red
    // Nothing of the frame in link mode.
    host()->cl_vLinkModu = 1;
    fed->setSelected(false);
    image = render();
    QCOMPARE(inkIn(image, QRect(40, 380, 60, 1)).count, 0);
}

void TestDrawing::railAndRungNumbers()
{
    cl_vLayer->setSceneRect(0, 0, 700, 500);
    const QImage image = render(QRectF(0, 0, 700, 500));
    QVERIFY(dark(image.pixel(25, 10)));
    QVERIFY(dark(image.pixel(25, 490)));
    // Ticks and numbers 1 to 4 at 105, 215, 325 and 435; nothing at 545.
    for (int y : {105, 215, 325, 435}) {
        QVERIFY(dark(image.pixel(32, y)));
        QVERIFY(inkIn(image, QRect(0, y - 12, 18, 12)).count > 3);
    }
    QCOMPARE(inkIn(image, QRect(28, 110, 10, 100)).count, 0);

    // The hardware-failure page draws no background.
    auto failure = cl_vProject->newLayer(_cl_layer::PageHardwareFailure);
    failure->cl_vCursor->hide();
    QImage plain(200, 200, QImage::Format_RGB32);
    plain.fill(Qt::white);
    QPainter painter(&plain);
    failure->render(&painter, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
    painter.end();
    QCOMPARE(inkIn(plain, plain.rect()).count, 0);
}

void TestDrawing::aCheckBoxSlotToggles()
{
    PageView view(*cl_vLayer);
    _cl_object *setting = place(30, QPointF(301.2, 160));
    const QPointF tick = setting->pos() + setting->cl_fLabelBox(2).center();
    const int before = cl_vProject->cl_vOperands->cl_vUsedCount;
    view.click(tick);
    _cl_operandDataDeger *state = setting->cl_fOperand(2);
    QVERIFY(state);
    QCOMPARE(cl_vProject->cl_vOperands->cl_vUsedCount, before + 1);
    QCOMPARE(state->cl_vDataType, QStringLiteral("CheckBox"));
    QVERIFY(state->cl_vHidden);
    QCOMPARE(state->cl_vPowerOnValue, QStringLiteral("1"));
    view.click(tick);
    QCOMPARE(state->cl_vPowerOnValue, QStringLiteral("0"));
    QCOMPARE(setting->cl_fOperand(2), state);
    // A release after a drag toggles nothing.
    view.drag(tick, tick + QPointF(90, 0));
    QCOMPARE(state->cl_vPowerOnValue, QStringLiteral("0"));
}

void TestDrawing::doubleClicksOpenSlots()
{
    PageView view(*cl_vLayer);
    _cl_object *setting = place(30, QPointF(301.2, 160));
    _cl_operandDataDeger *disabled = operand(QStringLiteral("Spare"), QStringLiteral("Word"));
    disabled->cl_vDisabled = true;
    setting->cl_fSetOperand(1, disabled);
    QSignalSpy doubles(setting, &_cl_object::cl_fSignalDblClick);
    view.doubleClick(setting->pos() + setting->cl_fLabelBox(1).center());
    QCOMPARE(doubles.count(), 0);
    view.doubleClick(setting->pos() + setting->cl_fLabelBox(3).center());
    QCOMPARE(doubles.count(), 1);
    QCOMPARE(doubles.first(), QVariantList({setting->cl_vItemNo, 3}));
    // The page hands the request to the editor's operand entry.
    QCOMPARE(host()->cl_vOperandEntries, (QList<QPair<int, int>>{{setting->cl_vItemNo, 3}}));
    host()->cl_vLinkModu = 1;
    view.doubleClick(setting->pos() + setting->cl_fLabelBox(3).center());
    QCOMPARE(doubles.count(), 1);
}

void TestDrawing::hoverShowsSlotsAndConnectionPoints()
{
    PageView view(*cl_vLayer);
    _cl_object *contact = place(0, QPointF(121.2, 160));
    contact->cl_fSetOperand(0, operand(QStringLiteral("Start"), QStringLiteral("Bit")));
    view.hover(QPointF(400, 500));
    view.hover(contact->pos() + QPointF(35, -3));
    QCOMPARE(contact->toolTip(), QStringLiteral("Bit :Start"));
    view.hover(contact->cl_fInputPoint() + QPointF(3, 3));
    QCOMPARE(contact->cl_vPortHover, quint8(1));
    QVERIFY(contact->cl_vPortIsInput);
    view.hover(contact->pos() + QPointF(35, 45));
    QCOMPARE(contact->cl_vPortHover, quint8(0));
    // Off the slots the tool tip is the red frame's: nothing feeds this contact.
    QCOMPARE(contact->toolTip(), contact->cl_fFrameProblem());
    QVERIFY(contact->toolTip().startsWith(QStringLiteral("Komutun girişi bağlı değil")));
    view.hover(contact->cl_fOutputPoint() - QPointF(3, 0));
    QCOMPARE(contact->cl_vPortHover, quint8(2));
    QCOMPARE(contact->cl_vPortPoint, QPointF(70, 30));
    view.hover(QPointF(400, 500));
    QCOMPARE(contact->cl_vPortHover, quint8(0));
}

void TestDrawing::theForceMenu_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("systemName");
    QTest::addColumn<QString>("shown"); // "value", "force" or "setreset"
    QTest::newRow("input bit") << "Bit"
                               << "mem->IP[2]"
                               << "force";
    QTest::newRow("output bit") << "Bit"
                                << "mem->QP[0]"
                                << "setreset";
    QTest::newRow("memory bit") << "Bit"
                                << ""
                                << "setreset";
    QTest::newRow("word") << "Word"
                          << ""
                          << "value";
}

void TestDrawing::theForceMenu()
{
    QFETCH(QString, type);
    QFETCH(QString, systemName);
    QFETCH(QString, shown);
    PageView view(*cl_vLayer);
    _cl_object *contact = place(0, QPointF(121.2, 160));
    _cl_operandDataDeger *record = operand(QStringLiteral("Point"), type, systemName);
    record->cl_vLiveValue = QStringLiteral("12");
    contact->cl_fSetOperand(0, record);
    host()->cl_vLinkModu = 2;
    const QPointF value = contact->pos() + contact->cl_fValueBox(0).center();
    view.click(value);

    _cl_onlineForceMenu *menu = cl_vLayer->cl_vForceMenu;
    QVERIFY(cl_vLayer->cl_vForceMenuProxy->isVisible());
    // Just below the value it sets: the value stays in sight.
    const QRectF valueBox = contact->cl_fValueBox(0).translated(contact->pos());
    QCOMPARE(cl_vLayer->cl_vForceMenuProxy->pos(), valueBox.bottomLeft());
    QVERIFY(!cl_vLayer->cl_vForceMenuProxy->sceneBoundingRect().intersects(valueBox));
    QCOMPARE(menu->cl_oValueFrame->isVisible(), shown == QLatin1String("value"));
    QCOMPARE(menu->cl_oForceFrame->isVisible(), shown == QLatin1String("force"));
    QCOMPARE(menu->cl_oSetResetFrame->isVisible(), shown == QLatin1String("setreset"));
    // Its buttons show their texts whole, side by side.
    LUMERA_VERIFY_LAYOUT(menu, shown);
    if (shown == QLatin1String("value")) {
        QCOMPARE(menu->cl_oValueEdit->text(), QStringLiteral("12"));
        return;
    }
    if (shown == QLatin1String("force")) {
        menu->cl_oForce1Button->click();
        QVERIFY(record->cl_vForce1Set && record->cl_vForce0Set);
        QVERIFY(!record->cl_vForce1Clear && !record->cl_vForce0Clear);
        menu->cl_oForce0Button->click();
        QVERIFY(record->cl_vForce1Clear && record->cl_vForce0Clear);
        record->cl_vForce1Clear = record->cl_vForce0Set = false;
        menu->cl_oNormalButton->click();
        QVERIFY(record->cl_vForce1Clear && record->cl_vForce0Set);
        QVERIFY(!record->cl_vWriteRequest);
    } else {
        // "Set" writes the value 1; it forces nothing.
        menu->cl_oSetButton->click();
        QCOMPARE(record->cl_vWriteValue, QStringLiteral("1"));
        QVERIFY(record->cl_vWriteRequest);
        QVERIFY(!record->cl_vForce1Set && !record->cl_vForce0Set);
        menu->cl_oResetButton->click();
        QCOMPARE(record->cl_vWriteValue, QStringLiteral("0"));
    }
    QVERIFY(record->cl_vWritePending);
    QVERIFY(!cl_vLayer->cl_vForceMenuProxy->isVisible());
}

void TestDrawing::theValueFieldOfTheForceMenu()
{
    PageView view(*cl_vLayer);
    _cl_object *setting = place(30, QPointF(301.2, 160));
    _cl_operandDataDeger *level = operand(QStringLiteral("Level"), QStringLiteral("Word"));
    setting->cl_fSetOperand(0, level);
    host()->cl_vLinkModu = 1;
    view.click(setting->pos() + QPointF(35, 62)); // the part of the value box over the command
    _cl_onlineForceMenu *menu = cl_vLayer->cl_vForceMenu;
    QVERIFY(menu->cl_oValueFrame->isVisible());

    menu->cl_oValueEdit->setText(QStringLiteral("345"));
    QTest::keyClick(menu, Qt::Key_Return);
    QCOMPARE(level->cl_vWriteValue, QStringLiteral("345"));
    QVERIFY(level->cl_vWriteRequest && level->cl_vWritePending);
    QVERIFY(cl_vLayer->cl_vForceMenuProxy->isVisible());                  // stays open ...
    QCOMPARE(menu->cl_oValueEdit->selectedText(), QStringLiteral("345")); // ... with the text selected

    level->cl_vWriteRequest = false;
    menu->cl_oValueEdit->setText(QStringLiteral("346"));
    menu->cl_oEditButton->click();
    QCOMPARE(level->cl_vWriteValue, QStringLiteral("346"));
    QVERIFY(cl_vLayer->cl_vForceMenuProxy->isVisible());

    level->cl_vWriteRequest = false;
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(!level->cl_vWriteRequest);
    QVERIFY(!cl_vLayer->cl_vForceMenuProxy->isVisible());
}

// The menu's value field writes by the one rule for typed values, the same
// in every place a value reaches an operand: the field shows the value that
// is written, or keeps the text, marked with the reason nothing was. A Bit
// has set and reset buttons, no text to type.
void TestDrawing::theValueFieldWritesByTheOneRule_data()
{
    test::addTypedValueRows({QStringLiteral("Byte"), QStringLiteral("Word"), QStringLiteral("Integer"),
                             QStringLiteral("Double word"), QStringLiteral("Real")});
}

void TestDrawing::theValueFieldWritesByTheOneRule()
{
    QFETCH(QString, type);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    PageView view(*cl_vLayer);
    _cl_object *setting = place(30, QPointF(301.2, 160));
    _cl_operandDataDeger *target = operand(QStringLiteral("Deger"), type);
    target->cl_vLiveValue = QStringLiteral("7");
    setting->cl_fSetOperand(0, target);
    host()->cl_vLinkModu = 1;
    view.click(setting->pos() + QPointF(35, 62));
    _cl_onlineForceMenu *menu = cl_vLayer->cl_vForceMenu;
    QVERIFY(menu->cl_oValueFrame->isVisible());
    QCOMPARE(menu->cl_oValueEdit->text(), QStringLiteral("7"));

    menu->cl_oValueEdit->selectAll();
    QTest::keyClicks(menu->cl_oValueEdit, typed);
    QTest::keyClick(menu->cl_oValueEdit, Qt::Key_Return);
    QCOMPARE(target->cl_vWriteRequest ? target->cl_vWriteValue : QString(), stored);
    QCOMPARE(target->cl_vWritePending, !stored.isEmpty());
    QVERIFY(cl_vLayer->cl_vForceMenuProxy->isVisible());
    if (stored.isEmpty()) {
        QCOMPARE(menu->cl_oValueEdit->text(), typed);
        QVERIFY(!_cl_refusedMark::cl_fReason(menu->cl_oValueEdit).isEmpty());
    } else {
        QCOMPARE(menu->cl_oValueEdit->text(), stored);
        QVERIFY(!_cl_refusedMark::cl_fIsMarked(menu->cl_oValueEdit));
    }
}

void TestDrawing::noMenuForAnEmptyOrDisabledSlot()
{
    PageView view(*cl_vLayer);
    _cl_object *empty = place(0, QPointF(121.2, 160));
    _cl_object *off = place(0, QPointF(301.2, 160));
    _cl_operandDataDeger *disabled = operand(QStringLiteral("Spare"), QStringLiteral("Word"));
    disabled->cl_vDisabled = true;
    off->cl_fSetOperand(0, disabled);
    _cl_object *constant = place(0, QPointF(481.2, 160));
    constant->cl_fSetOperand(0, operand(QStringLiteral("5"), QStringLiteral("Sbt")));
    host()->cl_vLinkModu = 2;
    for (const _cl_object *object : {empty, off, constant}) {
        view.click(object->pos() + object->cl_fValueBox(0).center());
        QVERIFY(!cl_vLayer->cl_vForceMenuProxy->isVisible());
    }
}

void TestDrawing::hoveringAValueBoxInLinkModeReportsIt()
{
    PageView view(*cl_vLayer);
    _cl_object *setting = place(30, QPointF(301.2, 160));
    setting->cl_fSetOperand(0, operand(QStringLiteral("Level"), QStringLiteral("Word")));
    host()->cl_vLinkModu = 2;
    QSignalSpy reports(setting, &_cl_object::cl_fSignalOperandClicked);
    view.hover(QPointF(250, 500));
    view.hover(setting->pos() + QPointF(35, 62));
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.first(), QVariantList({setting->cl_vItemNo, 0}));
    QVERIFY(cl_vLayer->cl_vForceMenuProxy->isVisible());
}

void TestDrawing::theWholeValueBoxOpensTheMenu_data()
{
    // Where in the value box the click falls, as fractions of its width and
    // height.
    QTest::addColumn<QPointF>("within");
    QTest::newRow("top left") << QPointF(0.05, 0.1);
    QTest::newRow("middle") << QPointF(0.5, 0.5);
    QTest::newRow("bottom left") << QPointF(0.05, 0.9);
    QTest::newRow("bottom right") << QPointF(0.95, 0.9);
}

void TestDrawing::theWholeValueBoxOpensTheMenu()
{
    QFETCH(QPointF, within);
    PageView view(*cl_vLayer);
    _cl_object *contact = place(0, QPointF(121.2, 160));
    contact->cl_fSetOperand(0, operand(QStringLiteral("Motor"), QStringLiteral("Bit"), QStringLiteral("mem->QP[1]")));
    // The editor enters link mode: it tells its pages first.
    cl_vLayer->cl_fSetValueBoxesActive(true);
    host()->cl_vLinkModu = 2;
    const QRectF box = contact->cl_fValueBox(0).translated(contact->pos());
    const QPointF at = box.topLeft() + QPointF(box.width() * within.x(), box.height() * within.y());
    view.click(at);
    QVERIFY(cl_vLayer->cl_vForceMenuProxy->isVisible());
    // An output: set and reset.
    QVERIFY(cl_vLayer->cl_vForceMenu->cl_oSetResetFrame->isVisible());

    // Out of link mode the outline is the picture's again.
    cl_vLayer->cl_vForceMenuProxy->hide();
    cl_vLayer->cl_fSetValueBoxesActive(false);
    host()->cl_vLinkModu = 0;
    const QRectF picture(-5, -5, contact->cl_fPictureWidth() + 10, contact->cl_fPictureHeight() + 10);
    QCOMPARE(contact->shape().contains(at - contact->pos()), picture.contains(at - contact->pos()));
}

void TestDrawing::theMenuGoesWhenThePointerLeaves_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("systemName");
    QTest::addColumn<bool>("overTheMenu");     // the pointer goes over the menu before it leaves
    QTest::addColumn<bool>("typedElsewhere"); // a value was typed into another operand's menu before
    QTest::addColumn<bool>("outOfTheView");   // the pointer leaves the page's view altogether
    QTest::newRow("force buttons, the pointer off at once") << "Bit"
                                                            << "mem->IP[2]" << false << false << false;
    QTest::newRow("force buttons, the pointer off over the menu") << "Bit"
                                                                  << "mem->IP[2]" << true << false << false;
    QTest::newRow("force buttons after a value typed elsewhere") << "Bit"
                                                                 << "mem->IP[2]" << true << true << false;
    QTest::newRow("set and reset after a value typed elsewhere") << "Bit"
                                                                 << "mem->QP[0]" << false << true << false;
    QTest::newRow("a value field, the pointer off") << "Word"
                                                    << "" << true << false << false;
    QTest::newRow("force buttons, the pointer out of the view") << "Bit"
                                                                << "mem->IP[2]" << false << false << true;
    QTest::newRow("a value field, the pointer out of the view") << "Word"
                                                                << "" << false << false << true;
}

// The force menu is a hover menu: it opens as the pointer comes onto an
// operand's value and goes once the pointer is off both the menu and that
// value, whether or not it was ever on the menu itself and whatever was typed
// into another operand's menu before; the value shows again. While a value
// is typed into its field it stays, and once the value is written it goes
// with the pointer too.
void TestDrawing::theMenuGoesWhenThePointerLeaves()
{
    QFETCH(QString, type);
    QFETCH(QString, systemName);
    QFETCH(bool, overTheMenu);
    QFETCH(bool, typedElsewhere);
    QFETCH(bool, outOfTheView);
    PageView view(*cl_vLayer);
    _cl_object *contact = place(0, QPointF(121.2, 160));
    _cl_operandDataDeger *record = operand(QStringLiteral("Point"), type, systemName);
    record->cl_vLiveValue = QStringLiteral("1");
    contact->cl_fSetOperand(0, record);
    _cl_object *setting = place(30, QPointF(301.2, 160));
    _cl_operandDataDeger *level = operand(QStringLiteral("Level"), QStringLiteral("Word"));
    level->cl_vLiveValue = QStringLiteral("7");
    setting->cl_fSetOperand(0, level);
    cl_vLayer->cl_fSetValueBoxesActive(true);
    host()->cl_vLinkModu = 2;
    _forcemenu *proxy = cl_vLayer->cl_vForceMenuProxy;
    _cl_onlineForceMenu *menu = cl_vLayer->cl_vForceMenu;
    const QPointF away(520, 500);
    // The pointer goes off the value: elsewhere on the page, or out of the
    // page's view (onto another window or the desktop).
    const auto leave = [&](const QPointF &elsewhere) {
        if (outOfTheView) {
            QEvent left(QEvent::Leave);
            QApplication::sendEvent(view.viewport(), &left);
        } else {
            view.hover(elsewhere);
        }
    };

    if (typedElsewhere) {
        // The other operand's value field clicked into and typed at, then left
        // with Escape.
        view.hover(setting->pos() + setting->cl_fValueBox(0).center());
        QVERIFY(proxy->isVisible() && menu->cl_oValueFrame->isVisible());
        view.click(proxy->sceneBoundingRect().topLeft() + QPointF(10, proxy->size().height() / 2));
        QVERIFY(proxy->isVisible());
        QTest::keyClicks(menu->cl_oValueEdit, QStringLiteral("4"));
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(!proxy->isVisible());
        view.hover(away);
    }

    const QPointF value = contact->pos() + contact->cl_fValueBox(0).center();
    view.hover(value);
    QVERIFY(proxy->isVisible());
    // The value it forces stays in sight.
    QVERIFY(!proxy->sceneBoundingRect().intersects(contact->cl_fValueBox(0).translated(contact->pos())));
    if (overTheMenu) {
        view.hover(proxy->sceneBoundingRect().center());
        QVERIFY(proxy->isVisible());
    }
    leave(away);
    QVERIFY2(!proxy->isVisible(), "the menu stays over the value after the pointer left");

    if (type != QLatin1String("Word"))
        return;
    // Typed into: it stays while the pointer is away; written with Return, it
    // goes with the pointer.
    view.hover(value);
    QVERIFY(proxy->isVisible());
    view.click(proxy->sceneBoundingRect().topLeft() + QPointF(10, proxy->size().height() / 2));
    menu->cl_oValueEdit->selectAll();
    QTest::keyClicks(menu->cl_oValueEdit, QStringLiteral("25"));
    leave(away);
    QVERIFY2(proxy->isVisible(), "the menu went while a value was typed into it");
    QCOMPARE(menu->cl_oValueEdit->text(), QStringLiteral("25"));
    QTest::keyClick(menu->cl_oValueEdit, Qt::Key_Return);
    QCOMPARE(record->cl_vWriteValue, QStringLiteral("25"));
    QVERIFY(proxy->isVisible());
    view.hover(away + QPointF(5, 5));
    QVERIFY(!proxy->isVisible());
}

void TestDrawing::theRedFrameSaysWhatIsWrong()
{
    PageView view(*cl_vLayer);
    _cl_object *loose = place(0, QPointF(301.2, 160));
    const QPointF middle = loose->pos() + QPointF(loose->cl_fPictureWidth() / 2, loose->cl_fPictureHeight() / 2);
    view.hover(QPointF(600, 500));
    view.hover(middle);
    QVERIFY2(loose->toolTip().contains(QStringLiteral("Komutun girişi bağlı değil")), qPrintable(loose->toolTip()));

    // Joined to the rail: nothing to say.
    cl_vLayer->cl_fConnectToRail(loose->cl_vItemNo, false);
    view.hover(QPointF(600, 500));
    view.hover(middle + QPointF(1, 0));
    QCOMPARE(loose->toolTip(), QString());
}

LUMERA_TEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
