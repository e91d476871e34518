// The configuration window as a user meets it: the tool bar, the canvas with
// the module pictures, adding, selecting, moving and deleting modules with
// the mouse and keyboard, the pictures' places and painting, and the window
// built after, or closed before, its configuration.
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hardware/kanvaslayer.h"
#include "hardware/konfigcanvas.h"
#include "hardware/konfigform.h"
#include "hardware/modul.h"
#include "tests/hardware/hardwaretestsupport.h"
#include "tests/support/testenvironment.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDataStream>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using namespace lumera;
using namespace lumera::test;

namespace {

// Stays a double, so each caller decides where to cut to whole pixels. The order matters when
// widths are added up.
double sx(double length)
{
    return cl_oGlobalEnv->cl_fScaleX(length);
}

// Cuts the fraction off instead of rounding, to match the whole-pixel heights the tests compare
// with.
int scaledY(double length)
{
    return int(cl_oGlobalEnv->cl_fScaleY(length));
}

// Where the picture of an expansion module in this slot rests.
double slotX(int slot)
{
    // The module width is cut to whole pixels before it is multiplied. If sx(28) were 28.7, slot 3
    // would start 2 * 28 = 56 past the first module's place, not 57. The offset for the CPU and
    // the gap keeps its fraction.
    return (slot - 1) * int(sx(28)) + sx(27) + sx(5);
}

// A project's configuration in its window, shown offscreen.
struct Window
{
    // Declaration order matters: the configuration needs the project's manager and the spy needs
    // the configuration. The destructor deletes the form first, so the window is gone before the
    // configuration and the project are.
    Project project;
    _cl_oTumKonfig konfig{&project.manager};
    _cl_konfigform *form = new _cl_konfigform;
    QSignalSpy messages{&konfig, &_cl_oTumKonfig::cl_sUyarMesaj};

    Window()
    {
        // Connects the configuration to the form's two frames before the form is shown, so the
        // tool bar and canvas already have their places when mouse events arrive.
        konfig.cl_fArayuzKur(form->cl_fFirstFrame(), form->cl_fSecondFrame());
        form->resize(1400, 900);
        form->show();
        // Clicks and grabbed pixels need a window that is really up. A timeout only warns here,
        // and the checks that follow show whether it mattered.
        if (!QTest::qWaitForWindowExposed(form))
            qWarning("configuration window not exposed");
    }
    ~Window() { delete form; }

    _cl_konfigcanvas *canvas() const { return konfig.cl_oKanvas; }
    // value() adds no record for an empty slot, so looking up a picture cannot change the
    // configuration.
    _cl_modul *picture(int slot) const { return konfig.cl_oSlotlar.value(slot).cl_oOge; }

    // Walks the chooser with the arrow keys to a catalogue name, then clicks
    // Add.
    void add(const QString &label)
    {
        QComboBox *combo = konfig.cl_oModelCombo;
        combo->setFocus();
        // Starting from the first item makes the number of Down keys equal to the item's index;
        // VRC-88RA at index 14 takes fourteen.
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < combo->findText(label); ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        // If the name is not in the list, findText gives -1, no key is sent and this fails. The
        // macro then returns from the helper, so Add is not clicked with a wrong model.
        QCOMPARE(combo->currentText(), label);
        QTest::mouseClick(konfig.cl_oEkleButon, Qt::LeftButton);
    }
    // Opens the chooser's list and clicks a catalogue name in it.
    void pick(const QString &label)
    {
        // Only chooses the model; unlike add(), it leaves the click on Add to the caller.
        QComboBox *combo = konfig.cl_oModelCombo;
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_F4);
        QAbstractItemView *list = combo->view();
        // The list may open only once events are handled, so this waits instead of checking once.
        QTRY_VERIFY(list->isVisible());
        const QModelIndex index = list->model()->index(combo->findText(label), 0);
        // An entry further down the list has to be scrolled into view first, or its rectangle
        // would lie outside the viewport and the click would miss.
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
        // The chosen text is compared only after the list has closed and the choice has been taken
        // over.
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(combo->currentText(), label);
    }
    void click(int slot)
    {
        // Goes from scene to viewport coordinates and clicks there, so the event passes through
        // the view to the picture as a user's click would.
        const QRectF area = picture(slot)->sceneBoundingRect();
        const QPoint at = canvas()->mapFromScene(area.center());
        QTest::mouseClick(canvas()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // The label the settings area shows for the selected module.
    QString header() const
    {
        // Cell (1, 1) lies beside the settings frame in (1, 0). With nothing there, or a widget
        // that is not a label, the result is an empty string.
        QLayoutItem *item = konfig.cl_oAyarLayout->itemAtPosition(1, 1);
        auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
        return label ? label->text() : QString();
    }
    QStringList slotModels() const
    {
        // Gives entries such as "1:VRC-88R" in slot order. They show the stored model, which can
        // be shorter than the catalogue name chosen: VRC-88RA is kept as VRC-88R.
        QStringList models;
        for (auto it = konfig.cl_oSlotlar.cbegin(); it != konfig.cl_oSlotlar.cend(); ++it)
            models << QStringLiteral("%1:%2").arg(it.key()).arg(it.value().cl_vModel);
        return models;
    }
};

// Pixels of the item's picture area that are not the canvas background, the
// item painted with its origin at the given point of the image.
int pictureInk(const QImage &image, const _cl_modul *item, const QPoint &origin)
{
    // The picture is centred across the item and starts at its top. With an item 28 wide and a
    // picture 20 wide it begins at x = 4.
    const QRect area = QRect(int((item->cl_vWidth - item->cl_vPictureWidth) * 0.5), 0, item->cl_vPictureWidth,
                             item->cl_vPictureHeight)
                           .translated(origin);
    int ink = 0;
    // QRect::bottom() and right() name the last pixel inside the rectangle, hence the <= in both
    // loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    return ink;
}

int redPixels(const QImage &image, const QRect &area)
{
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Accepts red blended with white at the edge of a line as well as pure red: (255, 150,
            // 150) counts, because red leads by 105 and green equals blue. White has no lead, and
            // orange fails because its green and blue lie far apart.
            red += c.red() > 200 && c.red() - c.green() > 60 && qAbs(c.green() - c.blue()) < 20 ? 1 : 0;
        }
    return red;
}

} // namespace

// Tests that work with the whole window build their own Window, so no selection, slot or message
// carries over from one to the next.
class TestKonfigWindow : public QObject
{
    Q_OBJECT

private slots:
    void toolBarAndHosts();
    void userBuildsABus();
    void clickSelectsOnce();
    void movesWithButtons();
    void deleteWithButton();
    void refusalsReachTheUser();
    void snapping_data();
    void snapping();
    void everyPictureShows();
    void selectedFrameIsRedAndDashed();
    void pictureMissing();
    void loadedProjectSelectsCpu();
    void windowAfterModules();
    void windowClosedBeforeConfiguration();
    void formStyle();
};

void TestKonfigWindow::toolBarAndHosts()
{
    Window w;
    const _cl_oTumKonfig &k = w.konfig;
    QCOMPARE(k.cl_oModelCombo->count(), k.cl_vEtiketListesi.size());
    // Fixes the catalogue order at one place, since the chooser shows the names in the order of
    // that list.
    QCOMPARE(k.cl_oModelCombo->itemText(14), QStringLiteral("VRC-88RA"));
    // Pairs each button with its tip in tool bar order; the loop relies on that order for the
    // position check.
    const struct
    {
        QPushButton *button;
        const char *tip;
    } buttons[] = {{k.cl_oEkleButon, "Seçili modülü konfigürasyona ekle"},
                   {k.cl_oSilButon, "Seçili modülü konfigürasyondan çıkart"},
                   {k.cl_oSolaButon, "Seçili modülü bir sola kaydır"},
                   {k.cl_oSagaButon, "Seçili modülü bir sağa kaydır"}};
    // Starts at the chooser's right edge, so the first button has to lie beyond it and each later
    // one beyond the button before.
    int previousX = k.cl_oModelCombo->geometry().right();
    for (const auto &b : buttons) {
        QCOMPARE(b.button->toolTip(), QString::fromUtf8(b.tip));
        QVERIFY(!b.button->icon().isNull());
        // A click on a button must not take the keyboard focus away from the chooser.
        QCOMPARE(b.button->focusPolicy(), Qt::NoFocus);
        QCOMPARE(b.button->size(), QSize(int(sx(12)), scaledY(12)));
        // In tool bar order, left to right.
        QVERIFY(b.button->geometry().left() > previousX);
        previousX = b.button->geometry().left();
    }
    // The tool bar lies in row 0 and the settings frame below it in row 1; header() relies on the
    // same grid.
    QCOMPARE(k.cl_oAyarLayout->itemAtPosition(0, 0)->widget(), k.cl_oAracCubugu);
    QCOMPARE(k.cl_oAyarLayout->itemAtPosition(1, 0)->widget(), k.cl_oAyarCercevesi);
    QCOMPARE(w.form->cl_fSecondFrame()->height(), scaledY(50));
    QCOMPARE(w.canvas()->parentWidget(), w.form->cl_fSecondFrame());
    // No width of its own beyond what its pages need: wider, it put a page's
    // right part past the edge of a small window.
    QCOMPARE(w.form->minimumWidth(), w.form->minimumSizeHint().width());
    // The limit grows with the screen's scale, so the check holds on displays with a higher DPI as
    // well.
    QVERIFY(w.form->minimumWidth() < qRound(1180 * _cl_globalEnv::cl_fDpiScaleX()));
}

void TestKonfigWindow::userBuildsABus()
{
    Window w;
    w.add("RZV-396R");
    w.add("VRC-88RA");
    // Uses the open list instead of the arrow keys, so both ways of choosing a model are covered.
    w.pick("VRC-08TA");
    QTest::mouseClick(w.konfig.cl_oEkleButon, Qt::LeftButton);
    w.add("VRC-20UA");
    // The expansion models lose their last letter on the way into the slots, while RZV-396R is
    // kept as chosen.
    QCOMPARE(w.slotModels(), QStringList({"0:RZV-396R", "1:VRC-88R", "2:VRC-08T", "3:VRC-20U"}));
    QVERIFY(w.messages.isEmpty());
    // Each Add selected its module and raised the project word.
    QCOMPARE(w.konfig.cl_vSeciliSlot, 3);
    // The page names the module as the user chose it, as its picture does.
    QCOMPARE(w.header(), QStringLiteral("VRC-20UA Slot:3"));
    QCOMPARE(w.project.manager.cl_vProjectWord, 4);
    // CPU where it was placed, the modules in slot order to its right.
    QCOMPARE(w.picture(0)->pos(), QPointF(10, 0));
    for (int slot = 1; slot <= 3; ++slot) {
        QCOMPARE(w.picture(slot)->pos(), QPointF(slotX(slot), 0));
        QCOMPARE(w.picture(slot)->cl_vSlot, slot);
        QCOMPARE(w.picture(slot)->cl_vKind, 1);
    }
    QCOMPARE(w.picture(1)->cl_vLabel, QStringLiteral("VRC-88RA"));
    // A type number of its own lets Qt's item cast tell module pictures from other scene items.
    QCOMPARE(w.picture(0)->type(), QGraphicsItem::UserType + 4);
    QCOMPARE(w.picture(0)->cl_vWidth, int(sx(27)));
    QCOMPARE(w.picture(1)->cl_vWidth, int(sx(28)));
    QCOMPARE(w.picture(1)->boundingRect(), QRectF(0, 0, int(sx(28)), scaledY(40)));
    // Pictures cannot be dragged; a module changes its slot through the buttons, which keep
    // records and pictures in step.
    QVERIFY(!(w.picture(1)->flags() & QGraphicsItem::ItemIsMovable));
    // Adding moves the selection along, so just the newest picture is selected and not all four.
    QCOMPARE(w.canvas()->scene()->selectedItems(), QList<QGraphicsItem *>{w.picture(3)});
}

void TestKonfigWindow::clickSelectsOnce()
{
    Window w;
    w.add("RZV-196R");
    w.add("VRC-88RA");
    w.add("VRC-44RA");
    // Created after the modules, because adding selects each new picture and those reports would
    // be counted too.
    QSignalSpy first(w.picture(1), &_cl_modul::cl_fModulSecildi);
    QSignalSpy last(w.picture(2), &_cl_modul::cl_fModulSecildi);
    w.click(1);
    QCOMPARE(first.count(), 1);
    QCOMPARE(first.first().at(0).toInt(), 1);
    QCOMPARE(w.konfig.cl_vSeciliSlot, 1);
    QCOMPARE(w.header(), QStringLiteral("VRC-88RA Slot:1"));
    // The earlier selection on picture 2 is cleared by the click, so one picture at most is
    // selected.
    QCOMPARE(w.canvas()->scene()->selectedItems(), QList<QGraphicsItem *>{w.picture(1)});
    // A click on the selected picture reports nothing more.
    w.click(1);
    QCOMPARE(first.count(), 1);
    w.click(0);
    QCOMPARE(w.konfig.cl_vSeciliSlot, 0);
    QCOMPARE(w.header(), QStringLiteral("RZV-196R Slot:0"));
    // Picture 2 was selected when the spies were made and has lost its selection since. No report
    // from it means that only being selected is announced, not being deselected.
    QCOMPARE(last.count(), 0);
    // A click on the empty canvas keeps the selected module.
    QTest::mouseClick(w.canvas()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      w.canvas()->mapFromScene(QPointF(slotX(6), 10)));
    // Slot 6 is empty, so that click hit bare canvas; the settings area must not lose its module
    // because of it.
    QCOMPARE(w.konfig.cl_vSeciliSlot, 0);
}

void TestKonfigWindow::movesWithButtons()
{
    Window w;
    w.add("RZV-196R");
    w.add("VRC-88RA");
    w.add("VRC-44RA");
    w.add("VRC-08TA");
    // Kept so the checks can prove that the same picture travels with its module and is not
    // replaced by a new one.
    _cl_modul *moving = w.picture(1);
    w.click(1);
    QTest::mouseClick(w.konfig.cl_oSagaButon, Qt::LeftButton);
    // Moving right swaps the module with its neighbour: 88R goes from slot 1 to 2 and 44R from 2
    // to 1.
    QCOMPARE(w.slotModels(), QStringList({"0:RZV-196R", "1:VRC-44R", "2:VRC-88R", "3:VRC-08T"}));
    QCOMPARE(w.picture(2), moving);
    QCOMPARE(moving->pos(), QPointF(slotX(2), 0));
    QCOMPARE(moving->cl_vSlot, 2);
    QCOMPARE(w.picture(1)->pos(), QPointF(slotX(1), 0));
    // The selection follows the module, which is why repeated clicks on the button keep moving the
    // same one.
    QCOMPARE(w.konfig.cl_vSeciliSlot, 2);
    QTest::mouseClick(w.konfig.cl_oSagaButon, Qt::LeftButton);
    QTest::mouseClick(w.konfig.cl_oSagaButon, Qt::LeftButton); // at the end: nothing
    QCOMPARE(w.slotModels(), QStringList({"0:RZV-196R", "1:VRC-44R", "2:VRC-08T", "3:VRC-88R"}));
    QCOMPARE(moving->pos(), QPointF(slotX(3), 0));
    // From slot 3 the first two clicks lead to slots 2 and 1. The third does nothing, because slot
    // 0 belongs to the CPU.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(w.konfig.cl_oSolaButon, Qt::LeftButton);
    QCOMPARE(w.slotModels(), QStringList({"0:RZV-196R", "1:VRC-88R", "2:VRC-44R", "3:VRC-08T"}));
    QCOMPARE(moving->pos(), QPointF(slotX(1), 0));
}

void TestKonfigWindow::deleteWithButton()
{
    Window w;
    w.add("RZV-196R");
    w.add("VRC-88RA");
    w.add("VRC-44RA");
    w.add("VRC-08TA");
    // Taken before the deletion, to show that the module behind the gap keeps its picture and only
    // moves up.
    _cl_modul *third = w.picture(3);
    w.click(2);
    QTest::mouseClick(w.konfig.cl_oSilButon, Qt::LeftButton);
    // The slots close up with no gap: VRC-08T goes from slot 3 to 2, and its picture gets the new
    // number and place.
    QCOMPARE(w.slotModels(), QStringList({"0:RZV-196R", "1:VRC-88R", "2:VRC-08T"}));
    QCOMPARE(w.picture(2), third);
    QCOMPARE(third->cl_vSlot, 2);
    QCOMPARE(third->pos(), QPointF(slotX(2), 0));
    // The deleted module's picture has to leave the scene too; the CPU and two modules remain.
    QCOMPARE(w.canvas()->scene()->items().size(), 3);
    // -1 means that no module is selected; the neighbour is not selected in its place.
    QCOMPARE(w.konfig.cl_vSeciliSlot, -1);
    // Nothing selected: Delete does nothing.
    QTest::mouseClick(w.konfig.cl_oSilButon, Qt::LeftButton);
    QCOMPARE(w.slotModels().size(), 3);
    // The next Add takes the freed slot.
    w.add("VRC-80IA");
    QCOMPARE(w.picture(3)->pos(), QPointF(slotX(3), 0));
}

void TestKonfigWindow::refusalsReachTheUser()
{
    Window w;
    // Without a CPU the request is refused and leaves neither a record nor a picture behind.
    w.add("VRC-88RA");
    QCOMPARE(w.messages.count(), 1);
    QCOMPARE(w.messages.last().at(0).toString(), QStringLiteral("Önce CPU Modulu eklemelisiniz!"));
    QVERIFY(w.konfig.cl_oSlotlar.isEmpty());
    QVERIFY(w.canvas()->scene()->items().isEmpty());
    // A smart relay counts as the CPU, so the RZV-196R after it is refused as a second one.
    w.add("RLQ-164R");
    w.add("RZV-196R");
    QCOMPARE(w.messages.last().at(0).toString(), QStringLiteral("Önce mevcut CPU modülünü siliniz.."));
    w.add("VRC-88RA");
    QCOMPARE(w.messages.last().at(0).toString(),
             QStringLiteral("Akıllı röle modeli yanına genişleme modülü ekleyemezsiniz!"));
    // After two more refusals, only the relay's picture is on the canvas.
    QCOMPARE(w.canvas()->scene()->items().size(), 1);
}

void TestKonfigWindow::snapping_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("proposed");
    QTest::addColumn<QPointF>("rests");
    // A CPU may rest at any x, but its y is always brought back to 0; kind 0 marks the CPU and 1
    // an expansion module.
    QTest::newRow("CPU keeps its x") << 0 << 0 << QPointF(37, 20) << QPointF(37, 0);
    QTest::newRow("slot 1") << 1 << 1 << QPointF(10, 1) << QPointF(slotX(1), 0);
    // Written out instead of calling slotX, so the helper's formula is checked against a known
    // case too.
    QTest::newRow("slot 3") << 3 << 1 << QPointF(500, -4) << QPointF(2 * int(sx(28)) + sx(27) + sx(5), 0);
    QTest::newRow("slot 12") << 12 << 1 << QPointF(0, 0) << QPointF(slotX(12), 0);
}

void TestKonfigWindow::snapping()
{
    QFETCH(int, slot);
    QFETCH(int, kind);
    QFETCH(QPointF, proposed);
    QFETCH(QPointF, rests);
    _cl_KanvasLayer scene;
    // The picture is created through the canvas layer and so belongs to a scene, which the
    // snapping depends on.
    _cl_modul *item = scene.cl_fModulResmiEkle("X", slot, kind, QString());
    item->setPos(proposed);
    QCOMPARE(item->pos(), rests);
    // Outside a scene the position is taken as it comes.
    _cl_modul loose(nullptr, "X", slot, kind, QString());
    loose.setPos(proposed);
    QCOMPARE(loose.pos(), proposed);
    // A new slot number moves the picture to that slot's place.
    item->cl_fSlotNoAta(kind == 0 ? 0 : slot + 1);
    QCOMPARE(item->pos(), kind == 0 ? QPointF(0, 0) : QPointF(slotX(slot + 1), 0));
}

void TestKonfigWindow::everyPictureShows()
{
    // Two windows are needed, because a smart relay accepts no expansion modules and there is room
    // for one CPU only.
    Window rzv;
    for (const char *label :
         {"RZV-296T", "VRC-88RA", "VRC-44RA", "VRC-88TA", "VRC-80IA", "VRC-08TA", "VRC-10L"})
        rzv.add(label);
    Window rlq;
    rlq.add("RLQ-2118R");
    for (Window *w : {&rzv, &rlq}) {
        QGraphicsScene *scene = w->canvas()->scene();
        const QRectF area = scene->itemsBoundingRect();
        // The two extra pixels keep fractional right and lower edges inside the image.
        QImage image(int(area.right()) + 2, int(area.bottom()) + 2, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Source and target rectangles are equal, so nothing is scaled and a scene position can be
        // used directly as a pixel position.
        scene->render(&painter, QRectF(0, 0, image.width(), image.height()),
                      QRectF(0, 0, image.width(), image.height()));
        // The painter has to finish before the image's pixels are read.
        painter.end();
        for (const _cl_konfigslot &record : w->konfig.cl_oSlotlar) {
            const _cl_modul *item = record.cl_oOge;
            QVERIFY2(!item->cl_vPicture.isNull(), qPrintable(item->cl_vPicturePath));
            // At least three quarters of the picture must differ from white. For a picture of 100
            // by 80 that means more than 6000 of 8000 pixels, so a blank or badly clipped one
            // fails.
            const int area = item->cl_vPictureWidth * item->cl_vPictureHeight;
            QVERIFY2(pictureInk(image, item, item->scenePos().toPoint()) > area * 3 / 4,
                     qPrintable(record.cl_vModel));
        }
    }
    // In slot order, matching the labels added above, so index 0 is the CPU's file. The comparison
    // is case-sensitive, so the spelling has to stay exactly as it is.
    const QStringList files{"_vrc386r.bmp",
                            "_qvrc88r.png",
                            "_QVRC44R.png",
                            "_qvrc88t.png",
                            "modul_ust_klemens.png",
                            "modul_alt_klemens.png",
                            "modul_alt_klemens_yrm.png"};
    for (int slot = 0; slot < files.size(); ++slot)
        QVERIFY(rzv.picture(slot)->cl_vPicturePath.endsWith("/modulimajlar/" + files.at(slot)));
    QVERIFY(rlq.picture(0)->cl_vPicturePath.endsWith("/modulimajlar/vrc_164.png"));
}

void TestKonfigWindow::selectedFrameIsRedAndDashed()
{
    Window w;
    w.add("RZV-196R");
    w.add("VRC-88RA");
    w.add("VRC-44RA");
    w.click(1);
    // Lets the repaints caused by the click run before the pixels are taken.
    QCoreApplication::processEvents();
    const QImage image = w.canvas()->viewport()->grab().toImage();
    // The image comes from the viewport, so the frame's scene rectangle is mapped into viewport
    // coordinates before any pixels are counted.
    const auto frameOf = [&](int slot) {
        const QRect r = w.canvas()->mapFromScene(w.picture(slot)->sceneBoundingRect()).boundingRect();
        // Three rows around the lower border, since rounding can shift the line by a pixel.
        return QRect(r.left(), r.bottom() - 1, r.width(), 3); // the lower edge
    };
    const int selected = redPixels(image, frameOf(1));
    // Dashed: red along the edge, with gaps.
    QVERIFY(selected > frameOf(1).width() / 4);
    // The two limits enclose a dashed line. For a frame 80 pixels wide the count must lie above 20
    // and below 156; a solid line two pixels thick would give about 160.
    QVERIFY(selected < frameOf(1).width() * 2 - 4);
    // The neighbour is not selected, so its border must show no red at all.
    QCOMPARE(redPixels(image, frameOf(2)), 0);
}

void TestKonfigWindow::pictureMissing()
{
    _cl_KanvasLayer scene;
    // Slot 12 makes the painted number two digits long; the path leads to no file, so the picture
    // stays null.
    _cl_modul *item = scene.cl_fModulResmiEkle("VRC-X", 12, 1, "/missing/picture.png");
    QVERIFY(item->cl_vPicture.isNull());
    QImage image(item->cl_vWidth, item->cl_vHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    // Painted directly, without a view. The default option carries no selected state, and the item
    // has to cope with a null widget.
    item->paint(&painter, &option, nullptr);
    painter.end();
    // No picture, but the label and the slot number "12" under it.
    QCOMPARE(pictureInk(image, item, QPoint(0, 0)), 0);
    int textInk = 0;
    // The strip from scaledY(34) down lies below the picture and holds the label and the number,
    // so ink there can only be text.
    for (int y = scaledY(34); y < item->cl_vHeight; ++y)
        for (int x = 0; x < image.width(); ++x)
            textInk += image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    QVERIFY(textInk > 20);
    QCOMPARE(item->cl_vSlot, 12);
}

void TestKonfigWindow::loadedProjectSelectsCpu()
{
    QByteArray bytes;
    {
        // The source configuration ends with this block; only its bytes reach the window, as when
        // a project is opened.
        Konfig source;
        for (const char *model : {"RZV-396T", "VRC-88R", "VRC-42A"})
            QVERIFY(source.konfig.cl_fModulEkle(model, 25) >= 0);
        QDataStream out(&bytes, QIODevice::WriteOnly);
        source.konfig.cl_fKonfigYaz(out);
    }
    Window w;
    QDataStream in(bytes);
    QVERIFY(w.konfig.cl_fKonfigOku(in));
    // Reading fills the slots; this call afterwards selects the CPU and shows its page.
    w.konfig.cl_fPencereUpdate();
    QCOMPARE(w.konfig.cl_vSeciliSlot, 0);
    // A loaded CPU stands at x = 0, not at the 10 it gets from the Add button.
    QCOMPARE(w.picture(0)->pos(), QPointF(0, 0));
    QCOMPARE(w.picture(2)->pos(), QPointF(slotX(2), 0));
    QCOMPARE(w.header(), QStringLiteral("RZV-396T Slot:0"));
    QCOMPARE(w.canvas()->scene()->selectedItems(), QList<QGraphicsItem *>{w.picture(0)});
}

void TestKonfigWindow::windowAfterModules()
{
    Project project;
    _cl_oTumKonfig konfig(&project.manager);
    for (const char *model : {"RZV-196R", "VRC-88R", "VRC-60P"})
        QVERIFY(konfig.cl_fModulEkle(model, 25) >= 0);
    _cl_konfigform form;
    // The modules exist before there is a canvas, so connecting the window has to create a picture
    // for each of the three records.
    konfig.cl_fArayuzKur(form.cl_fFirstFrame(), form.cl_fSecondFrame());
    QCOMPARE(konfig.cl_oKanvas->scene()->items().size(), 3);
    QCOMPARE(konfig.cl_oSlotlar.value(2).cl_oOge->cl_vLabel, QStringLiteral("VRC-60P"));
    QCOMPARE(konfig.cl_oSlotlar.value(2).cl_oOge->pos(), QPointF(slotX(2), 0));
    // Selecting the item from code must reach the configuration just as a mouse click does.
    konfig.cl_oSlotlar.value(1).cl_oOge->setSelected(true);
    QCOMPARE(konfig.cl_vSeciliSlot, 1);
}

void TestKonfigWindow::windowClosedBeforeConfiguration()
{
    Project project;
    _cl_oTumKonfig konfig(&project.manager);
    {
        // The form ends with this block while the configuration lives on, the reverse of the order
        // Window keeps.
        _cl_konfigform form;
        konfig.cl_fArayuzKur(form.cl_fFirstFrame(), form.cl_fSecondFrame());
        for (const char *model : {"RZV-196R", "VRC-88R", "VRC-44R"})
            QVERIFY(konfig.cl_fModulEkle(model, 25) >= 0);
        // A module is selected when the window closes, so its settings page is open at that
        // moment.
        konfig.cl_fModulSecildi(1);
    }
    // The pointers into the window have to be cleared, because later calls test them before
    // touching the canvas or the layout.
    QCOMPARE(konfig.cl_oKanvas, nullptr);
    QCOMPARE(konfig.cl_oAyarLayout, nullptr);
    // The record in slot 1 stays; only its picture is gone.
    QCOMPARE(konfig.cl_oSlotlar.value(1).cl_oOge, nullptr);
    // The configuration still works without its window.
    konfig.cl_fModulSecildi(2);
    konfig.cl_fClickModuklSola();
    // Slot 3 is the next free one after the CPU and two modules, so adding needs no canvas.
    QCOMPARE(konfig.cl_fModulEkle("VRC-08T", 25), 3);
    konfig.cl_fPencereUpdate();
    // The update selects the CPU even without a window to show it.
    QCOMPARE(konfig.cl_vSeciliSlot, 0);
}

void TestKonfigWindow::formStyle()
{
    _cl_konfigform form;
    QCOMPARE(form.objectName(), QStringLiteral("konfigform"));
    QVERIFY(form.autoFillBackground());
    // The form puts its own font rules behind the sheet it is given. The checks look at both ends
    // of the result: the given text first, the check box and radio button rule last.
    form.cl_fSetStyleSheet("QWidget{}");
    QVERIFY(form.styleSheet().startsWith(
        "QWidget{} QComboBox { font: 16px \"Arial\"; }  QComboBox QAbstractItemView"));
    QVERIFY(form.styleSheet().endsWith(" QCheckBox, QRadioButton { font: 16px \"Arial\"; } "));
    // The first frame takes up spare room in both directions, while the second has a fixed height.
    QCOMPARE(form.cl_fFirstFrame()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(form.cl_fFirstFrame()->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

LUMERA_TEST_MAIN(TestKonfigWindow)
#include "tst_konfigwindow.moc"
