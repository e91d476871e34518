// The editor on an X server of its own without a window manager, driven
// through the server as a user drives it (xdotool): what the server does with
// the keyboard between the page's window, the favourites palette's and the
// lists of the operand pop-up, and a text another program's window hands
// over by drag and drop, which the tests on the offscreen platform never
// meet.
#include "core/globalenv.h"
#include "core/inputrefusal.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "core/refusedmark.h"
#include "core/shippeddata.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "ladder/editor/adresform4.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/komutpaleti.h"
#include "ladder/editor/toolbuton.h"
#include "ladder/editor/widgetcheckbox.h"
#include "ladder/editor/widgetcombo.h"
#include "ladder/editor/widgetlineedit.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "link/watch/oprwatchtablo.h"
#include "link/watch/oprwatchtabwidget.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/support/paintedtext.h"
#include "tests/support/testenvironment.h"
#include "tests/support/virtualscreen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QUndoStack>
#include <QWindow>

#include <functional>
#include <vector>

using namespace lumera;
using namespace lumera::test;

class TestOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every field of the program is watched, as the main window has it.
        _cl_inputRefusal::cl_fWatchApplication();
    }

    void init()
    {
        QSettings(QStringLiteral("KYB"), QStringLiteral("Suite")).clear();
        cl_oGlobalEnv->cl_vIdCounter = 100;
    }

    void afterAFavouriteTheKeysStayWithThePage();
    void thePaletteStepsOutOfTheWayOfWhatComesOverThePage_data();
    void thePaletteStepsOutOfTheWayOfWhatComesOverThePage();
    void clicksLeaveTheViewWhereItIs();
    void theSlotWalkKeepsEveryKey_data();
    void theSlotWalkKeepsEveryKey();
    void theSlotBeingFilledIsInSight();
    void theTypeListClosedWithEscapeLeavesTheKeysOnTheType();
    void aNewOperandIsDeclaredFromTheKeyboard();
    void aNamePastedByTheMiddleButtonMeetsTheSlotsTypes();
    void aTwoLineTextDraggedFromAnotherProgramIsRefused_data();
    void aTwoLineTextDraggedFromAnotherProgramIsRefused();

private:
    static bool click(const QPoint &global)
    {
        return !sharedScreen()
                    ->xdotool({QStringLiteral("mousemove"), QString::number(global.x()),
                               QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")})
                    .isNull();
    }
    static bool key(const QString &name)
    {
        return !sharedScreen()->xdotool({QStringLiteral("key"), name}).isNull();
    }
    // What the page shows in a slot of a command, as it draws it ("??" for
    // an empty one); empty where nothing is drawn there.
    // What a slot's box shows of its operand (beside the slot's short name).
    static QString shownIn(_cl_editor *editor, _cl_object *object, int slot)
    {
        const QRectF box =
            editor->mapFromScene(object->mapToScene(object->cl_fLabelBox(slot))).boundingRect();
        const QString caption = object->cl_vCommandDef->cl_vOperandDefs.value(slot).cl_vShortCaption;
        for (const PaintedText &painted : textsPaintedIn(editor))
            if (painted.item == object && box.contains(painted.extent.center()) &&
                (caption.isEmpty() || painted.text != caption))
                return painted.text;
        return QString();
    }
    // The shipped command library (its pictures installed in the data
    // folder); empty when they could not be installed.
    static QString shippedLibrary()
    {
        const QString data = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData");
        if (ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(), data) < 0)
            return QString();
        return ShippedData::cl_fShippedFolder() + QStringLiteral("/clib_genel.xml");
    }
    // The project's editor in the window, given about the room a window of
    // 1024×700 leaves the page, on a new project of that name with its
    // command box; false when it does not show.
    static bool showNewProject(EditorProject &project, QWidget &window, const QString &name)
    {
        auto *layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(project.cl_vEditor->cl_fContentArea());
        window.setGeometry(40, 40, 760, 600);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window) || !project.cl_vEditor->cl_fYeniProje(project.path(name)))
            return false;
        project.cl_vEditor->cl_fKomutKutusuYap();
        const _cl_layer *page = project.cl_vEditor->cl_oAktifLayer;
        return page && page->cl_vCursor;
    }
    // Letters typed, then keys by name, as a careful user types them.
    static bool keys(const QString &typed, const QStringList &names = {})
    {
        QStringList all{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")};
        for (const QChar letter : typed)
            all << QString(letter);
        return sharedScreen()->xdotoolWhileRunning(all + names);
    }
    // Where the X server has a window of the program, on the screen: a click
    // lands where the server has it, which may lag behind where the program
    // just put it.
    static QRect placed(const QWidget *window)
    {
        const QStringList lines = sharedScreen()
                                      ->xdotool({QStringLiteral("getwindowgeometry"),
                                                 QStringLiteral("--shell"), QString::number(window->winId())})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const auto value = [&lines](const QString &name) {
            for (const QString &line : lines)
                if (line.startsWith(name + QLatin1Char('=')))
                    return line.mid(name.size() + 1).toInt();
            return -1;
        };
        return QRect(value(QStringLiteral("X")), value(QStringLiteral("Y")), value(QStringLiteral("WIDTH")),
                     value(QStringLiteral("HEIGHT")));
    }
};

// The user clicks an empty cell of the page, then the first favourite on the
// palette, which places it there, and leaves the pointer over the palette. A
// desktop without a window manager gives the keyboard to the window a program
// asks for, or to the window under the pointer: the keys typed next go to the
// page all the same. Right moves the page's cursor (no focus frame walks the
// palette's buttons), and a digit places its favourite at the cursor.
void TestOnScreen::afterAFavouriteTheKeysStayWithThePage()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server of its own (Xvfb and xdotool, scripts/install-deps.sh installs them)");
    EditorProject project(true, fixturePath(QStringLiteral("ladder/editor/clib_commands.xml")));
    _cl_editor *editor = project.cl_vEditor;
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor->cl_fContentArea());
    window.setGeometry(40, 40, 1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Ekran.zpr"))));
    _cl_komutpaleti *palette = editor->cl_oKomutPaleti;
    QTRY_VERIFY(palette->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(palette));
    QCOMPARE(palette->cl_fButtons().size(), 3);
    _cl_layer *page = editor->cl_oAktifLayer;
    QVERIFY(page && page->cl_vCursor);

    // An empty cell: the second rung's first column.
    const QPointF cell(_cl_layer::cl_cFirstColumnX, 50 + 110);
    const auto onScreen = [editor](const QPointF &scene) {
        return editor->viewport()->mapToGlobal(editor->mapFromScene(scene));
    };
    QTRY_COMPARE(placed(&window), window.geometry());
    QVERIFY(click(onScreen(cell + QPointF(45, 55))));
    QTRY_COMPARE(page->cl_vCursor->pos(), cell);
    QTRY_VERIFY(window.isActiveWindow());

    const int before = page->cl_fObjectCount();
    _cl_toolButon *first = palette->cl_fButtons().at(0);
    QTRY_COMPARE(placed(palette), palette->geometry());
    QVERIFY(click(first->mapToGlobal(first->rect().center())));
    QTRY_COMPARE(page->cl_fObjectCount(), before + 1);
    QVERIFY(page->cl_vCursor->cl_vCurrentObject);
    QCOMPARE(page->cl_vCursor->cl_vCurrentObject->cl_vCommandIndex, first->cl_vKomutNo);
    QCOMPARE(page->cl_vCursor->cl_vCurrentObject->pos(), cell);

    // The pointer stays where it clicked, over the palette.
    QVERIFY(key(QStringLiteral("Right")));
    QTRY_COMPARE(page->cl_vCursor->pos(), cell + QPointF(90, 0));
    for (const _cl_toolButon *button : palette->cl_fButtons())
        QVERIFY2(!button->hasFocus(), qPrintable(button->toolTip()));
    QVERIFY(key(QStringLiteral("Right")));
    QTRY_COMPARE(page->cl_vCursor->pos(), cell + QPointF(180, 0));
    QVERIFY(key(QStringLiteral("3")));
    QTRY_COMPARE(page->cl_fObjectCount(), before + 2);
    QVERIFY(page->cl_vCursor->cl_vCurrentObject);
    QCOMPARE(page->cl_vCursor->cl_vCurrentObject->cl_vCommandIndex,
             palette->cl_fButtons().at(2)->cl_vKomutNo);
    QCOMPARE(page->cl_vCursor->cl_vCurrentObject->pos(), cell + QPointF(180, 0));
    for (const _cl_toolButon *button : palette->cl_fButtons())
        QVERIFY2(!button->hasFocus(), qPrintable(button->toolTip()));
}

void TestOnScreen::thePaletteStepsOutOfTheWayOfWhatComesOverThePage_data()
{
    QTest::addColumn<bool>("wholeView"); // it covers the whole view, or only the palette's corner
    QTest::newRow("a banner over the palette's corner") << false;
    QTest::newRow("a question over the whole window") << true;
}

// Something of the window comes over the page where the favourites palette
// stands (a banner sliding in): the palette steps out of its way, to a free
// corner of the view, or out of sight while it covers the whole view; when
// it has gone, the palette is back where it was, on the X server too, and a
// favourite clicked there at once places its command without a click on the
// page first.
void TestOnScreen::thePaletteStepsOutOfTheWayOfWhatComesOverThePage()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server of its own (Xvfb and xdotool, scripts/install-deps.sh installs them)");
    QFETCH(bool, wholeView);
    EditorProject project(true, fixturePath(QStringLiteral("ladder/editor/clib_commands.xml")));
    _cl_editor *editor = project.cl_vEditor;
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor->cl_fContentArea());
    window.setGeometry(40, 40, 1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Serit.zpr"))));
    _cl_komutpaleti *palette = editor->cl_oKomutPaleti;
    QTRY_VERIFY(palette->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(palette));
    QTRY_COMPARE(placed(palette), palette->geometry());
    const QRect home = palette->geometry();
    _cl_layer *page = editor->cl_oAktifLayer;
    QVERIFY(page);

    // The banner, a frame of the window over the palette's place.
    QFrame banner(&window);
    banner.setAutoFillBackground(true);
    const QRect view(editor->viewport()->mapTo(&window, QPoint(0, 0)), editor->viewport()->size());
    const QRect where = wholeView
                            ? window.rect()
                            : QRect(window.mapFromGlobal(palette->frameGeometry().topLeft()) - QPoint(20, 10),
                                    palette->frameGeometry().size() + QSize(40, 20));
    banner.setGeometry(where);
    banner.show();
    banner.raise();
    editor->cl_fPaletteClearOf(&banner, QRect(window.mapToGlobal(where.topLeft()), where.size()));
    const QRect bannerOnScreen(window.mapToGlobal(where.topLeft()), where.size());
    if (wholeView) {
        QTRY_VERIFY(!palette->isVisible());
    } else {
        QVERIFY(palette->isVisible());
        QVERIFY(!palette->frameGeometry().intersects(bannerOnScreen));
        QVERIFY(QRect(window.mapToGlobal(view.topLeft()), view.size()).contains(palette->frameGeometry()));
        QTRY_COMPARE(placed(palette), palette->geometry());
    }

    banner.hide();
    QTRY_VERIFY(palette->isVisible());
    QCOMPARE(palette->geometry(), home);
    QTRY_COMPARE(placed(palette), home);

    // An empty cell, and a favourite clicked on the palette where it is back.
    const QPointF cell(_cl_layer::cl_cFirstColumnX, 50 + 110);
    QTRY_COMPARE(placed(&window), window.geometry());
    QVERIFY(click(editor->viewport()->mapToGlobal(editor->mapFromScene(cell + QPointF(45, 55)))));
    QTRY_COMPARE(page->cl_vCursor->pos(), cell);
    const int before = page->cl_fObjectCount();
    _cl_toolButon *first = palette->cl_fButtons().at(0);
    QVERIFY(click(first->mapToGlobal(first->rect().center())));
    QTRY_COMPARE(page->cl_fObjectCount(), before + 1);
    QCOMPARE(page->cl_vCursor->cl_vCurrentObject->cl_vCommandIndex, first->cl_vKomutNo);
}

// The user clicks cells of a long page one after another, the last ones at
// the view's lower edge where a cell shows only in part: the view stays
// where they left it, so a click at the same place of the screen lands on
// the same cell again; keys that take the cursor out of sight still bring
// it into sight.
void TestOnScreen::clicksLeaveTheViewWhereItIs()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server of its own (Xvfb and xdotool, scripts/install-deps.sh installs them)");
    EditorProject project(true, fixturePath(QStringLiteral("ladder/editor/clib_commands.xml")));
    _cl_editor *editor = project.cl_vEditor;
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor->cl_fContentArea());
    window.setGeometry(0, 0, 1000, 640);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Uzun.zpr"))));
    _cl_layer *page = editor->cl_oAktifLayer;
    QVERIFY(page);
    // A long page: forty rungs, a contact on each.
    for (int rung = 0; rung < 40; ++rung) {
        page->cl_vCursor->setPos(_cl_layer::cl_cFirstColumnX, 50 + 110 * rung);
        page->cl_fAddCommand(0);
    }
    QScrollBar *down = editor->verticalScrollBar();
    QScrollBar *across = editor->horizontalScrollBar();
    QVERIFY(down->maximum() > 0);
    down->setValue(down->maximum() / 3);
    QTRY_COMPARE(placed(&window), window.geometry());
    QCoreApplication::processEvents();
    const int top = down->value();
    const int left = across->value();

    // Points of the view's last row, which shows in part, and of its first,
    // one after another; each, clicked twice.
    const QRect shown = editor->viewport()->rect();
    const QList<QPoint> points{
        {120, shown.bottom() - 12}, {400, shown.bottom() - 6}, {200, 6}, {300, shown.bottom() - 40}};
    for (const QPoint &point : points) {
        const QPointF onPage = editor->mapToScene(point);
        const QPointF cell =
            _cl_globalEnv::cl_fLadderGridPoint(onPage - QPointF(_cl_layer::cl_cFirstColumnX, 50));
        for (int time = 0; time < 2; ++time) {
            QVERIFY(click(editor->viewport()->mapToGlobal(point)));
            QTRY_COMPARE(page->cl_vCursor->pos(), cell);
            QCoreApplication::processEvents();
            QCOMPARE(down->value(), top);
            QCOMPARE(across->value(), left);
        }
    }

    // Down from the last row in sight takes the cursor out of sight: the view follows it.
    const QPointF last = page->cl_vCursor->pos();
    for (int step = 0; step < 8; ++step)
        QVERIFY(key(QStringLiteral("Down")));
    QTRY_VERIFY(page->cl_vCursor->y() > last.y() + 110 * 6);
    QTRY_VERIFY(down->value() > top);
    const QRect cursorInView = editor->mapFromScene(page->cl_vCursor->sceneBoundingRect()).boundingRect();
    QVERIFY(shown.contains(cursorInView));
}

void TestOnScreen::theSlotWalkKeepsEveryKey_data()
{
    QTest::addColumn<QString>("letters"); // the command's two letters, typed on the page
    QTest::addColumn<bool>("bottom");     // on the rung at the view's lower edge, else at its top
    QTest::addColumn<QString>("prefix");  // of the names typed
    QTest::addColumn<QString>("preset");  // typed into the preset: a name or a constant
    QTest::newRow("off-delay timer at the top") << "zb" << false << "T1"
                                                << "T1PT";
    QTest::newRow("off-delay timer at the bottom") << "zb" << true << "T2"
                                                   << "T2PT";
    QTest::newRow("pulse timer at the top") << "zd" << false << "P1"
                                            << "2000";
    QTest::newRow("pulse timer at the bottom") << "zd" << true << "P2"
                                               << "P2PT";
    QTest::newRow("on-delay timer at the bottom") << "zr" << true << "Jam"
                                                  << "1500";
}

// A user places a timer from its letters and walks its slots with Return,
// typing as fast as a practised hand (10 ms a key) without waiting for the
// pop-up: a name for the output, the preset, the time base from its list, a
// name for the elapsed time and the counter; then, on the next cell, a coil
// whose name is taken from the completion list, and an arrow key. Names of
// the project that begin as the typed ones open the completion list on the
// first key and close it a key later, and the pop-up widens and moves beside,
// above or below the box as it does: every key lands in the slot whose
// pop-up was open, each slot's pop-up opens once, in the slots' order, and
// the project gains the operands typed and nothing else; what was there
// keeps its name and type.
void TestOnScreen::theSlotWalkKeepsEveryKey()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server of its own (Xvfb and xdotool, scripts/install-deps.sh installs them)");
    QFETCH(QString, letters);
    QFETCH(bool, bottom);
    QFETCH(QString, prefix);
    QFETCH(QString, preset);
    const QString library = shippedLibrary();
    QVERIFY(!library.isEmpty());
    EditorProject project(true, library);
    _cl_editor *editor = project.cl_vEditor;
    _cl_operandManager *operands = project.cl_vOperands;
    // A controller with timers, whose group its configuration enables.
    operands->cl_vEnabledTags << QStringLiteral("Timer1");
    QWidget window;
    QVERIFY(showNewProject(project, window, QStringLiteral("Zaman.zpr")));
    _cl_layer *page = editor->cl_oAktifLayer;

    // Names the project has, which the completion list offers as the
    // typed names begin.
    QMap<_cl_operandDataDeger *, QPair<QString, QString>> before;
    for (const auto &[name, type] :
         {qMakePair(prefix + QStringLiteral("Start"), QStringLiteral("Bit")),
          qMakePair(prefix + QStringLiteral("Limit"), QStringLiteral("Integer"))}) {
        _cl_operandDataDeger *operand = operands->cl_fGetOrCreateOperand(name);
        operand->cl_vDataType = type;
    }
    QStringList namesBefore;
    for (_cl_operandDataDeger *operand : project.cl_vSlots)
        if (operand) {
            before.insert(operand, qMakePair(QString(operand->cl_vName), QString(operand->cl_vDataType)));
            namesBefore.append(operand->cl_vName);
        }

    // The rung: the first one of the page, or one at the view's lower edge
    // on a long page scrolled down.
    const int rung = bottom ? 12 : 0;
    if (bottom) {
        for (int row = 0; row < 24; ++row) {
            page->cl_vCursor->setPos(_cl_layer::cl_cFirstColumnX, 50 + _cl_layer::cl_cRowPitch * row);
            page->cl_fAddCommand(0);
        }
        QScrollBar *down = editor->verticalScrollBar();
        const int scrolled =
            int(50 + _cl_layer::cl_cRowPitch * (rung + 1)) + 20 - editor->viewport()->height();
        QTRY_VERIFY(down->maximum() > scrolled);
        down->setValue(scrolled);
        QTRY_COMPARE(down->value(), scrolled);
    }
    // The middle of the page, where the widened pop-up has no room beside
    // the box and goes above or below it.
    const int columns = int((editor->viewport()->width() - _cl_layer::cl_cFirstColumnX) / 90);
    const QPointF cell(_cl_layer::cl_cFirstColumnX + 90 * qMax(1, columns / 2 - 1),
                       50 + _cl_layer::cl_cRowPitch * rung);
    const auto onScreen = [editor](const QPointF &scene) {
        return editor->viewport()->mapToGlobal(editor->mapFromScene(scene));
    };
    QTRY_COMPARE(placed(&window), window.geometry());
    const int top = editor->verticalScrollBar()->value();
    QVERIFY(click(onScreen(cell + QPointF(45, 55))));
    QTRY_COMPARE(page->cl_vCursor->pos(), cell);
    QTRY_VERIFY(window.isActiveWindow());
    QCOMPARE(editor->verticalScrollBar()->value(), top);

    // The timer from its letters.
    const int objects = page->cl_fObjectCount();
    QVERIFY(sharedScreen()->xdotoolWhileRunning(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), letters}));
    QTRY_COMPARE(page->cl_fObjectCount(), objects + 1);
    _cl_object *timer = page->cl_vCursor->cl_vCurrentObject;
    QVERIFY(timer);
    QList<int> shown; // the visible slots, in order
    for (int slot = 0; slot < timer->cl_fSlotCount(); ++slot)
        if (timer->cl_vCommandDef->cl_vOperandDefs.at(slot).cl_vVisible)
            shown.append(slot);
    QCOMPARE(shown, (QList<int>{0, 1, 2, 3, 5}));
    for (int slot : shown)
        QCOMPARE(shownIn(editor, timer, slot), QStringLiteral("??"));

    // Every pop-up as it opens: the command and the slot it was opened for;
    // and each time it is drawn, whether it is whole in the view.
    QStringList opened;
    QStringList outOfSight;
    struct Watch : QObject
    {
        _cl_editor *editor;
        _cl_layer *page;
        QStringList *opened;
        QStringList *outOfSight;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched == editor && event->type() == QEvent::ChildAdded) {
                if (auto *form = qobject_cast<_cl_adresform4 *>(static_cast<QChildEvent *>(event)->child())) {
                    opened->append(QStringLiteral("%1:%2").arg(page->cl_vEditObject).arg(page->cl_vEditSlot));
                    form->installEventFilter(this);
                }
            }
            auto *form = qobject_cast<_cl_adresform4 *>(watched);
            if (form && event->type() == QEvent::Paint &&
                !editor->viewport()->geometry().contains(form->geometry()))
                outOfSight->append(QStringLiteral("%1 at %2,%3 %4×%5")
                                       .arg(opened->constLast())
                                       .arg(form->x())
                                       .arg(form->y())
                                       .arg(form->width())
                                       .arg(form->height()));
            return QObject::eventFilter(watched, event);
        }
    } watch;
    watch.editor = editor;
    watch.page = page;
    watch.opened = &opened;
    watch.outOfSight = &outOfSight;
    editor->installEventFilter(&watch);
    // What each slot holds after each entry, as the entries come.
    QStringList entered;
    QVector<_cl_operandDataDeger *> held(timer->cl_fSlotCount());
    QObject listening;
    connect(page->cl_vUndoStack, &QUndoStack::indexChanged, &listening, [&] {
        for (int slot = 0; slot < held.size(); ++slot) {
            _cl_operandDataDeger *now = timer->cl_fOperand(slot);
            if (now != held.at(slot) && now)
                entered.append(QStringLiteral("%1=%2").arg(slot).arg(
                    now->cl_vDataType == QLatin1String("Combo") ? now->cl_vPowerOnValue : now->cl_vName));
            held[slot] = now;
        }
    });

    // The walk, typed without a pause, one key every 10 ms (the letters as
    // keys of their own, with Return, Down and Right among them); then the
    // coil on the next cell.
    const QString q = prefix + QStringLiteral("Q");
    const QString et = prefix + QStringLiteral("ET");
    const QString c = prefix + QStringLiteral("C");
    const QString start = prefix + QStringLiteral("Start");
    QStringList keys{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("10")};
    const auto typeIn = [&keys](const QString &text) {
        for (const QChar letter : text)
            keys.append(QString(letter));
    };
    const QString enter = QStringLiteral("Return");
    keys << enter;
    typeIn(q);
    keys << enter;
    typeIn(preset);
    keys << enter << enter << QStringLiteral("Down") << enter;
    typeIn(et);
    keys << enter;
    typeIn(c);
    keys << enter << QStringLiteral("Right");
    typeIn(QStringLiteral("bo"));
    keys << enter;
    typeIn(prefix + QLatin1Char('S'));
    keys << QStringLiteral("Down") << enter << QStringLiteral("Right");
    QVERIFY(sharedScreen()->xdotoolWhileRunning(keys));
    // Each Return (and the choice in the time base's list) entered what was
    // typed into the slot whose pop-up was open, in the slots' order.
    QTRY_COMPARE(entered, (QStringList{QStringLiteral("0=") + q, QStringLiteral("1=") + preset,
                                       QStringLiteral("2=10 ms"), QStringLiteral("3=") + et,
                                       QStringLiteral("5=") + c}));
    // The last keys reached the coil's pop-up and then the page.
    QTRY_COMPARE(page->cl_vCursor->pos(), cell + QPointF(180, 0));
    QTRY_VERIFY(!page->cl_vAdresForm);
    _cl_object *coil = nullptr;
    for (int i = 0; i < _cl_layer::cl_cTableSize && !coil; ++i)
        if (_cl_object *object = page->cl_fObject(i);
            object && object != timer && object->sceneBoundingRect().contains(cell + QPointF(90 + 45, 55)))
            coil = object;
    QVERIFY(coil && coil != timer);
    const QString timerNo = QString::number(timer->cl_vItemNo) + QLatin1Char(':');
    QCOMPARE(opened, (QStringList{timerNo + '0', timerNo + '1', timerNo + '2', timerNo + '3', timerNo + '5',
                                  QString::number(coil->cl_vItemNo) + QStringLiteral(":0")}));
    QCOMPARE(outOfSight, QStringList());

    // What the page shows.
    const QStringList expected{q, preset, QStringLiteral("10 ms"), et, c};
    for (int i = 0; i < shown.size(); ++i)
        QTRY_COMPARE(shownIn(editor, timer, shown.at(i)), expected.at(i));
    QCOMPARE(coil->cl_fOperand(0), operands->cl_fFindOperand(start));
    QTRY_COMPARE(shownIn(editor, coil, 0), start);

    // The operands typed, the time base's choice, and nothing else; what was
    // there is as it was.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QCOMPARE(QString(it.key()->cl_vName), it.value().first);
        QCOMPARE(QString(it.key()->cl_vDataType), it.value().second);
    }
    QStringList made;
    for (_cl_operandDataDeger *operand : project.cl_vSlots)
        if (operand && !namesBefore.contains(operand->cl_vName))
            made.append(operand->cl_vName.startsWith(QLatin1String("_Combo_")) ? QStringLiteral("_Combo_")
                                                                               : QString(operand->cl_vName));
    made.sort();
    QStringList typed{q, preset, et, c, QStringLiteral("_Combo_")};
    typed.sort();
    QCOMPARE(made, typed);
    QCOMPARE(operands->cl_fFindOperand(q)->cl_vDataType, QStringLiteral("Bit"));
    QCOMPARE(operands->cl_fFindOperand(et)->cl_vDataType, QStringLiteral("Integer"));
    QCOMPARE(operands->cl_fFindOperand(c)->cl_vDataType, QStringLiteral("Integer"));
    editor->removeEventFilter(&watch);
}

// A timer placed on the lowest rung in sight, the wheel turned one notch up
// (the timer slides down out of sight), then Return and the slot walk, one
// slot after another as a user fills them: each slot's pop-up opens with the
// timer whole in the view again, its slot clear of the scroll bar and of the
// pop-up, which lies beside the timer, not over the rung above it.
void TestOnScreen::theSlotBeingFilledIsInSight()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server of its own (Xvfb and xdotool, scripts/install-deps.sh installs them)");
    const QString library = shippedLibrary();
    QVERIFY(!library.isEmpty());
    EditorProject project(true, library);
    _cl_editor *editor = project.cl_vEditor;
    project.cl_vOperands->cl_vEnabledTags << QStringLiteral("Timer1");
    QWidget window;
    QVERIFY(showNewProject(project, window, QStringLiteral("Alt.zpr")));
    _cl_layer *page = editor->cl_oAktifLayer;
    // A long page, scrolled down a little.
    for (int row = 0; row < 24; ++row) {
        page->cl_vCursor->setPos(_cl_layer::cl_cFirstColumnX, 50 + _cl_layer::cl_cRowPitch * row);
        page->cl_fAddCommand(0);
    }
    QScrollBar *down = editor->verticalScrollBar();
    QTRY_VERIFY(down->maximum() > 600);
    down->setValue(300);
    QTRY_COMPARE(down->value(), 300);
    QTRY_COMPARE(placed(&window), window.geometry());

    // The lowest rung in sight, a cell of it in the middle of the page,
    // clicked.
    const QRect view = editor->viewport()->rect();
    const double bottom = editor->mapToScene(view.bottomLeft()).y();
    const int rung = int((bottom - 50) / _cl_layer::cl_cRowPitch);
    const QPointF cell(_cl_layer::cl_cFirstColumnX + 90 * 3, 50 + _cl_layer::cl_cRowPitch * rung);
    const auto onScreen = [editor](const QPointF &scene) {
        return editor->viewport()->mapToGlobal(editor->mapFromScene(scene));
    };
    QVERIFY(click(onScreen(cell + QPointF(45, 55))));
    QTRY_COMPARE(page->cl_vCursor->pos(), cell);
    QTRY_VERIFY(window.isActiveWindow());
    const int objects = page->cl_fObjectCount();
    QVERIFY(keys(QStringLiteral("zr")));
    QTRY_COMPARE(page->cl_fObjectCount(), objects + 1);
    _cl_object *timer = page->cl_vCursor->cl_vCurrentObject;
    QVERIFY(timer);
    // One notch of the wheel up takes it further down, out of sight.
    const auto inView = [editor](const QRectF &onPage) {
        return editor->mapFromScene(onPage).boundingRect();
    };
    const QRectF box(timer->pos(), QSizeF(timer->cl_fPictureWidth(), timer->cl_fPictureHeight()));
    const int before = down->value();
    QVERIFY(
        !sharedScreen()
             ->xdotool({QStringLiteral("mousemove"), QString::number(onScreen(cell).x()),
                        QString::number(onScreen(cell).y()), QStringLiteral("click"), QStringLiteral("4")})
             .isNull());
    QTRY_VERIFY(down->value() < before);
    QVERIFY(!view.contains(inView(box)));

    // What the user sees each time a pop-up is drawn: the timer, the slot
    // being filled and the pop-up, in the view.
    QStringList seen;
    QList<int> walked;
    struct Watch : QObject
    {
        std::function<void(_cl_adresform4 *)> drawn;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (auto *form = qobject_cast<_cl_adresform4 *>(watched); form && event->type() == QEvent::Paint)
                drawn(form);
            return QObject::eventFilter(watched, event);
        }
    } watch;
    watch.drawn = [&](_cl_adresform4 *form) {
        const int slot = page->cl_vEditSlot;
        if (walked.isEmpty() || walked.constLast() != slot)
            walked.append(slot);
        const QRect boxShown = inView(box);
        const QRect slotShown = inView(timer->mapToScene(timer->cl_fLabelBox(slot)).boundingRect());
        const QRect formShown(editor->viewport()->mapFrom(editor, form->pos()), form->size());
        QStringList wrong;
        if (!view.contains(boxShown))
            wrong << QStringLiteral("the timer at %1,%2 out of the view").arg(boxShown.x()).arg(boxShown.y());
        if (!view.contains(slotShown))
            wrong
                << QStringLiteral("the slot at %1,%2 out of the view").arg(slotShown.x()).arg(slotShown.y());
        if (formShown.intersects(boxShown))
            wrong << QStringLiteral("the pop-up over the timer");
        if (!view.contains(formShown))
            wrong << QStringLiteral("the pop-up out of the view");
        const QString told = QStringLiteral("slot %1: %2").arg(slot).arg(wrong.join(QStringLiteral(", ")));
        if (!wrong.isEmpty() && !seen.contains(told))
            seen << told;
    };
    qApp->installEventFilter(&watch);
    const auto open = [page](int slot) {
        return page->cl_vAdresForm && page->cl_vAdresForm->isVisible() && page->cl_vEditSlot == slot;
    };
    const QString enter = QStringLiteral("Return");
    QVERIFY(keys(QString(), {enter}));
    QTRY_VERIFY(open(0));
    QVERIFY(keys(QStringLiteral("T1Q"), {enter}));
    QTRY_VERIFY(open(1));
    QVERIFY(keys(QStringLiteral("500"), {enter}));
    QTRY_VERIFY(open(2));
    // The time base from its list.
    QVERIFY(keys(QString(), {enter, QStringLiteral("Down"), enter}));
    QTRY_VERIFY(open(3));
    QVERIFY(keys(QStringLiteral("T1E"), {enter}));
    QTRY_VERIFY(open(5));
    QVERIFY(keys(QStringLiteral("T1C"), {enter}));
    QTRY_VERIFY(!page->cl_vAdresForm);
    qApp->removeEventFilter(&watch);
    QCOMPARE(walked, (QList<int>{0, 1, 2, 3, 5}));
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QStringLiteral("; "))));
    QCOMPARE(timer->cl_fOperand(5), project.cl_vOperands->cl_fFindOperand(QStringLiteral("T1C")));
}

// The keys of the pop-up of a move's destination, typed as a user types
// them: a new name, Down to its type, Return opens the type list, Escape
// closes it. The type field keeps the keyboard and shows it; Return opens
// the list again, and a type typed there (R, Return) is the one the pop-up
// takes. A type chosen from a list opened with Return moves on to the next
// field, which shows that it has the keyboard.
void TestOnScreen::theTypeListClosedWithEscapeLeavesTheKeysOnTheType()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server of its own (Xvfb and xdotool, scripts/install-deps.sh installs them)");
    const QString library = shippedLibrary();
    QVERIFY(!library.isEmpty());
    EditorProject project(true, library);
    _cl_editor *editor = project.cl_vEditor;
    QWidget window;
    QVERIFY(showNewProject(project, window, QStringLiteral("Tip.zpr")));
    _cl_layer *page = editor->cl_oAktifLayer;
    const QPointF cell(_cl_layer::cl_cFirstColumnX + 90 * 2, 50 + _cl_layer::cl_cRowPitch);
    QTRY_COMPARE(placed(&window), window.geometry());
    QVERIFY(click(editor->viewport()->mapToGlobal(editor->mapFromScene(cell + QPointF(45, 55)))));
    QTRY_COMPARE(page->cl_vCursor->pos(), cell);
    QTRY_VERIFY(window.isActiveWindow());
    const QString enter = QStringLiteral("Return");
    const QString escape = QStringLiteral("Escape");

    // The move, its pop-up walked to the destination, a new name typed.
    const int objects = page->cl_fObjectCount();
    QVERIFY(keys(QStringLiteral("ta")));
    QTRY_COMPARE(page->cl_fObjectCount(), objects + 1);
    QVERIFY(keys(QString(), {enter}));
    QTRY_VERIFY(page->cl_vAdresForm && page->cl_vEditSlot == 0);
    QVERIFY(keys(QStringLiteral("7"), {enter}));
    QTRY_VERIFY(page->cl_vAdresForm && page->cl_vEditSlot == 1);
    QPointer<_cl_adresform4> form = qobject_cast<_cl_adresform4 *>(page->cl_vAdresForm.data());
    QVERIFY(form);
    QVERIFY(keys(QStringLiteral("Hedef")));
    QTRY_VERIFY(form->cl_oTypeCombo->isVisible());
    QTRY_COMPARE(form->cl_oNameField->text(), QStringLiteral("Hedef"));
    _cl_widgetCombo *type = form->cl_oTypeCombo;
    _cl_widgetCheckBox *retentive = form->cl_oRetentiveBox;
    QCOMPARE(type->currentText(), QStringLiteral("Integer"));
    // The fields as they look without the keyboard.
    const QImage typeAlone = type->grab().toImage();
    const QImage retentiveAlone = retentive->grab().toImage();
    // Whether a field looks other than it does without the keyboard along
    // its edge, where the mark of the keyboard's field is drawn.
    const auto marked = [](QWidget *field, const QImage &alone) {
        const QImage now = field->grab().toImage();
        if (now.size() != alone.size())
            return false;
        int edge = 0;
        int changed = 0;
        for (int y = 0; y < now.height(); ++y) {
            for (int x = 0; x < now.width(); ++x) {
                if (x > 1 && y > 1 && x < now.width() - 2 && y < now.height() - 2)
                    continue;
                ++edge;
                const QColor a = now.pixelColor(x, y);
                const QColor b = alone.pixelColor(x, y);
                changed +=
                    qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 60;
            }
        }
        return changed * 2 > edge;
    };
    const auto listOpen = [type] { return type->view()->isVisible(); };
    const auto keysOn = [](QWidget *field) { return QApplication::focusWidget() == field; };

    // Down to the type: the user sees where the keys go.
    QVERIFY(keys(QString(), {QStringLiteral("Down")}));
    QTRY_VERIFY(keysOn(type));
    QTRY_VERIFY(marked(type, typeAlone));
    // Return opens the list; Escape closes it and leaves the keys on the
    // type, shown.
    QVERIFY(keys(QString(), {enter}));
    QTRY_VERIFY(listOpen());
    QVERIFY(keys(QString(), {escape}));
    QTRY_VERIFY(!listOpen());
    QTRY_VERIFY(keysOn(type));
    QTRY_VERIFY(marked(type, typeAlone));
    QVERIFY(!marked(retentive, retentiveAlone));
    QVERIFY(form && form->isVisible());
    // Return opens it again; closed again, a type typed opens it at that
    // type, and Return takes it.
    QVERIFY(keys(QString(), {enter}));
    QTRY_VERIFY(listOpen());
    QVERIFY(keys(QString(), {escape}));
    QTRY_VERIFY(!listOpen());
    QTRY_VERIFY(keysOn(type));
    QVERIFY(keys(QStringLiteral("R")));
    QTRY_VERIFY(listOpen());
    QVERIFY(keys(QString(), {enter}));
    QTRY_VERIFY(!listOpen());
    QTRY_COMPARE(type->currentText(), QStringLiteral("Real"));
    QTRY_VERIFY(keysOn(type));
    // A type chosen from the list Return opened: the keys move on to the
    // next field, which shows it.
    QVERIFY(keys(QString(), {enter}));
    QTRY_VERIFY(listOpen());
    QVERIFY(keys(QString(), {QStringLiteral("Up"), enter}));
    QTRY_VERIFY(!listOpen());
    QTRY_COMPARE(type->currentText(), QStringLiteral("Byte"));
    QTRY_VERIFY(keysOn(retentive));
    QTRY_VERIFY(marked(retentive, retentiveAlone));
    QTRY_VERIFY(!marked(type, typeAlone));

    // The entry, from the name field: the operand of the type chosen.
    QVERIFY(keys(QString(), {QStringLiteral("Up"), enter}));
    QTRY_VERIFY(!form);
    const _cl_operandDataDeger *made = project.cl_vOperands->cl_fFindOperand(QStringLiteral("Hedef"));
    QVERIFY(made);
    QCOMPARE(QString(made->cl_vDataType), QStringLiteral("Byte"));
}

// A move placed and its first slot given a new operand from the keyboard
// alone, declaration and all, as the guide tells it: the name, Down to its
// type, Return opens the type list and Return there takes the type and goes
// on to "Retentive", Return to the power-on value, whose "0" the 5 typed
// replaces; Return goes on to "Addr", to the description and to the name,
// and Return there takes the entry. The keys are where the user looks at
// each step.
void TestOnScreen::aNewOperandIsDeclaredFromTheKeyboard()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server of its own (Xvfb and xdotool, scripts/install-deps.sh installs them)");
    const QString library = shippedLibrary();
    QVERIFY(!library.isEmpty());
    EditorProject project(true, library);
    _cl_editor *editor = project.cl_vEditor;
    QWidget window;
    QVERIFY(showNewProject(project, window, QStringLiteral("Yeni.zpr")));
    _cl_layer *page = editor->cl_oAktifLayer;
    const QPointF cell(_cl_layer::cl_cFirstColumnX + 90 * 2, 50 + _cl_layer::cl_cRowPitch);
    QTRY_COMPARE(placed(&window), window.geometry());
    QVERIFY(click(editor->viewport()->mapToGlobal(editor->mapFromScene(cell + QPointF(45, 55)))));
    QTRY_COMPARE(page->cl_vCursor->pos(), cell);
    QTRY_VERIFY(window.isActiveWindow());
    const QString enter = QStringLiteral("Return");

    const int objects = page->cl_fObjectCount();
    QVERIFY(keys(QStringLiteral("ta")));
    QTRY_COMPARE(page->cl_fObjectCount(), objects + 1);
    _cl_object *move = page->cl_vCursor->cl_vCurrentObject;
    QVERIFY(move);
    QVERIFY(keys(QString(), {enter}));
    QTRY_VERIFY(page->cl_vAdresForm && page->cl_vEditSlot == 0);
    QPointer<_cl_adresform4> form = qobject_cast<_cl_adresform4 *>(page->cl_vAdresForm.data());
    QVERIFY(form);
    const auto keysOn = [](QWidget *field) { return QApplication::focusWidget() == field; };

    QVERIFY(keys(QStringLiteral("NewW9")));
    QTRY_COMPARE(form->cl_oNameField->text(), QStringLiteral("NewW9"));
    QTRY_VERIFY(form->cl_oPowerOnField->isVisible());
    QVERIFY(keys(QString(), {QStringLiteral("Down")}));
    QTRY_VERIFY(keysOn(form->cl_oTypeCombo));
    const QString type = form->cl_oTypeCombo->currentText();
    QVERIFY(keys(QString(), {enter}));
    QTRY_VERIFY(form->cl_oTypeCombo->view()->isVisible());
    QVERIFY(keys(QString(), {enter}));
    QTRY_VERIFY(!form->cl_oTypeCombo->view()->isVisible());
    QTRY_VERIFY(keysOn(form->cl_oRetentiveBox));
    QVERIFY(keys(QString(), {enter}));
    QTRY_VERIFY(keysOn(form->cl_oPowerOnField));
    QCOMPARE(form->cl_oPowerOnField->text(), QStringLiteral("0"));
    QVERIFY(keys(QStringLiteral("5")));
    QTRY_COMPARE(form->cl_oPowerOnField->text(), QStringLiteral("5"));
    QVERIFY(keys(QString(), {enter}));
    QTRY_VERIFY(keysOn(form->cl_oModbusBox));
    QVERIFY(keys(QString(), {enter}));
    QTRY_VERIFY(keysOn(form->cl_oDescriptionField));
    QVERIFY(keys(QString(), {enter}));
    QTRY_VERIFY(keysOn(form->cl_oNameField));
    QVERIFY(form && form->isVisible());
    QVERIFY(!project.cl_vOperands->cl_fFindOperand(QStringLiteral("NewW9")));
    QVERIFY(keys(QString(), {enter}));
    QTRY_VERIFY(!form);

    const _cl_operandDataDeger *made = project.cl_vOperands->cl_fFindOperand(QStringLiteral("NewW9"));
    QVERIFY(made);
    QCOMPARE(move->cl_fOperand(0), made);
    QCOMPARE(QString(made->cl_vDataType), type);
    QCOMPARE(QString(made->cl_vPowerOnValue), QStringLiteral("5"));
    QVERIFY(!made->cl_vRetentive);
}

// The X server's own paste, the middle button, into the pop-up's name field:
// a timer's preset holding a Byte, its name taken away and a Bit selected
// elsewhere pasted in: red, the reason under it, Return refused, and the Bit
// keeps its type and power-on value. The same into a channel, which takes a
// constant only: a Byte with power-on value 7 stays a Byte with 7.
void TestOnScreen::aNamePastedByTheMiddleButtonMeetsTheSlotsTypes()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server of its own (Xvfb and xdotool, scripts/install-deps.sh installs them)");
    const QString library = shippedLibrary();
    QVERIFY(!library.isEmpty());
    EditorProject project(true, library);
    _cl_editor *editor = project.cl_vEditor;
    QWidget window;
    QVERIFY(showNewProject(project, window, QStringLiteral("Orta.zpr")));
    _cl_layer *page = editor->cl_oAktifLayer;
    _cl_operandManager *operands = project.cl_vOperands;
    const auto declare = [operands](const char *name, const char *type, const char *value) {
        _cl_operandDataDeger *operand = operands->cl_fGetOrCreateOperand(QString::fromLatin1(name));
        operand->cl_vDataType = QString::fromLatin1(type);
        operand->cl_vPowerOnValue = QString::fromLatin1(value);
        return operand;
    };
    _cl_operandDataDeger *preset = declare("Preset", "Byte", "7");
    _cl_operandDataDeger *bit = declare("WbN", "Bit", "1");
    _cl_operandDataDeger *lamp = declare("BLamp", "Byte", "7");
    _cl_object *timer = page->cl_fCreateObject(22, QPointF(_cl_layer::cl_cFirstColumnX, 50));
    _cl_object *counter = page->cl_fCreateObject(56, QPointF(_cl_layer::cl_cFirstColumnX, 50 + 2 * 110));
    QVERIFY(timer && counter);
    timer->cl_fSetOperand(1, preset);
    QTRY_COMPARE(placed(&window), window.geometry());
    const QPointF cell(_cl_layer::cl_cFirstColumnX + 90 * 3, 50 + _cl_layer::cl_cRowPitch);
    QVERIFY(click(editor->viewport()->mapToGlobal(editor->mapFromScene(cell + QPointF(45, 55)))));
    QTRY_COMPARE(page->cl_vCursor->pos(), cell);
    QTRY_VERIFY(window.isActiveWindow());

    struct Case
    {
        _cl_object *object;
        int slot;
        const char *pasted;
        const char *reason;
    };
    const Case cases[] = {
        {timer, 1, "WbN",
         "WbN Bit tipinde; burası yalnızca Integer, Word, Double word, Byte tipinde bir operand alır."},
        {counter, 1, "BLamp", "BLamp Byte tipinde; burası yalnızca bir sabit alır."},
    };
    for (const Case &c : cases) {
        // The slot's box double-clicked opens its pop-up.
        const QPoint box = editor->viewport()->mapToGlobal(
            editor->mapFromScene(c.object->mapToScene(c.object->cl_fLabelBox(c.slot).center())));
        QVERIFY(!sharedScreen()
                     ->xdotool({QStringLiteral("mousemove"), QString::number(box.x()),
                                QString::number(box.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                                QStringLiteral("2"), QStringLiteral("1")})
                     .isNull());
        QTRY_VERIFY(page->cl_vAdresForm && page->cl_vEditSlot == c.slot);
        QPointer<_cl_adresform4> form = qobject_cast<_cl_adresform4 *>(page->cl_vAdresForm.data());
        QVERIFY(form);
        _cl_widgetLineEdit *field = form->cl_oNameField;
        QTRY_VERIFY(form->isVisible());
        // The name goes, as the user takes it away.
        QVERIFY(keys(QString(), {QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}));
        QTRY_COMPARE(field->text(), QString());
        QTRY_VERIFY(field->hasFocus());
        // Selected elsewhere, pasted with the middle button.
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted), QClipboard::Selection);
        const QPoint at = field->mapToGlobal(field->rect().center());
        QVERIFY(!sharedScreen()
                     ->xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                QStringLiteral("click"), QStringLiteral("2")})
                     .isNull());
        QTRY_COMPARE(field->text(), QString::fromLatin1(c.pasted));
        const QString reason = QString::fromUtf8(c.reason);
        QCOMPARE(field->property("textOK").toBool(), false);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(field), reason);
        QVERIFY(keys(QString(), {QStringLiteral("Return")}));
        QTRY_VERIFY(project.warned(QStringLiteral("Değişken adı: ") + reason));
        QVERIFY(form && form->isVisible());
        QVERIFY(keys(QString(), {QStringLiteral("Escape")}));
        QTRY_VERIFY(!page->cl_vAdresForm);
    }
    QCOMPARE(timer->cl_fOperand(1), preset);
    QCOMPARE(counter->cl_fOperand(1), nullptr);
    QCOMPARE(QString(bit->cl_vDataType), QStringLiteral("Bit"));
    QCOMPARE(QString(bit->cl_vPowerOnValue), QStringLiteral("1"));
    QCOMPARE(QString(lamp->cl_vDataType), QStringLiteral("Byte"));
    QCOMPARE(QString(lamp->cl_vPowerOnValue), QStringLiteral("7"));
    QCOMPARE(QString(preset->cl_vDataType), QStringLiteral("Byte"));
}

void TestOnScreen::aTwoLineTextDraggedFromAnotherProgramIsRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("a watch table's name") << "watch table name";
    QTest::newRow("a web server's address in the property grid") << "property grid server address";
}

// Two lines selected in another program's window (tests/peers/dragsource),
// pressed on and dragged with the mouse through the X server onto a field of
// one line, and let go: the watch table's name refuses the drop with the note
// under it and keeps its name. The property grid's cell of a server's
// address, opened by a click, closes as the other program takes the pointer
// (its window gives up the keyboard, and a cell's editor ends with it,
// keeping the address); the text let go over the cell is not taken, as the
// table takes no drop.
void TestOnScreen::aTwoLineTextDraggedFromAnotherProgramIsRefused()
{
    QFETCH(QString, field);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server of its own (Xvfb and xdotool, scripts/install-deps.sh installs them)");
    std::vector<_cl_operandDataDeger *> slotArray(cl_vOperandSlotCount, nullptr);
    _cl_operandManager operands(slotArray.data());
    QWidget window;
    window.setGeometry(40, 40, 700, 500);
    auto *layout = new QHBoxLayout(&window);
    QPointer<QLineEdit> target;
    std::function<QString()> held;
    _cl_ObjeProperties bag;
    if (field == QLatin1String("watch table name")) {
        auto *panel = new _cl_oprwatch_tablo(&operands, &window);
        layout->addWidget(panel);
        _cl_oprwatch_tabWidget *page = panel->cl_faddTabWidget(QStringLiteral("Pompalar"));
        target = page->cl_oNameEdit;
        held = [page] { return page->cl_oNameEdit->text(); };
    } else {
        _cl_objeProperty *address = bag.cl_fAddProperty(QStringLiteral("Server_IP"), QStringLiteral("text"),
                                                        QStringLiteral("127.0.0.1"), QStringLiteral("IP"),
                                                        QStringLiteral("0"), QString());
        auto *grid = new _cl_lmdproperty(&operands, &window);
        layout->addWidget(grid);
        grid->cl_fSetObject(&bag);
        held = [address] { return address->cl_fValue(); };
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(placed(&window), window.geometry());
    // The other program's window, beside this one, its two lines selected.
    QProcess source;
    source.start(QCoreApplication::applicationDirPath() + QStringLiteral("/dragsource"),
                 {QStringLiteral("AAA\\nBBB"), QStringLiteral("800"), QStringLiteral("100")});
    QVERIFY(source.waitForStarted());
    const auto stop = qScopeGuard([&source] {
        source.terminate();
        if (!source.waitForFinished(30000))
            source.kill();
    });
    QTRY_VERIFY(source.canReadLine());
    const QStringList press = QString::fromLatin1(source.readLine()).split(QLatin1Char(' '));
    QCOMPARE(press.size(), 2);
    QVERIFY(!sharedScreen()->windowsOf(source.processId(), 1).isEmpty());

    const QString before = held();
    QAbstractItemView *view = nullptr;
    QModelIndex cell;
    if (!target) {
        // The value cell clicked open, as the user opens it to type.
        _cl_lmd_grid *table = window.findChild<_cl_lmdproperty *>()->cl_oTable;
        view = table->cl_oView;
        for (int row = 0; row < table->cl_fRowCount(); ++row)
            if (table->cl_fRowKey(row) == QLatin1String("Server_IP"))
                cell = view->model()->index(row, 1);
        QVERIFY(cell.isValid());
        QVERIFY(click(view->viewport()->mapToGlobal(view->visualRect(cell).center())));
        QTRY_VERIFY((target = qobject_cast<QLineEdit *>(view->indexWidget(cell))) != nullptr);
        QTRY_VERIFY(target->hasFocus());
    }

    // Pressed on the selection, moved past the drag's start and over the
    // field, a moment at each step as a hand takes it; let go there once the
    // window has heard of the drag over it, as a hand lets go where it sees
    // the drop is offered.
    QVERIFY(target);
    const QPoint at = target->mapToGlobal(target->rect().center());
    const QPoint from(press.at(0).toInt(), press.at(1).trimmed().toInt());
    const auto moveTo = [](const QPoint &point) {
        return QStringList{QStringLiteral("mousemove"), QString::number(point.x()),
                           QString::number(point.y()), QStringLiteral("sleep"), QStringLiteral("0.3")};
    };
    struct DragOver : QObject
    {
        int moves = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::DragMove)
                ++moves;
            return false;
        }
    } over;
    window.windowHandle()->installEventFilter(&over);
    const QStringList hand = moveTo(from) +
                             QStringList{QStringLiteral("mousedown"), QStringLiteral("1"),
                                         QStringLiteral("sleep"), QStringLiteral("0.3")} +
                             moveTo(from + QPoint(30, 10)) + moveTo(at + QPoint(10, 0)) + moveTo(at);
    QVERIFY(sharedScreen()->xdotoolWhileRunning(hand));
    QTRY_VERIFY(over.moves > 0);
    QVERIFY(sharedScreen()->xdotoolWhileRunning({QStringLiteral("mouseup"), QStringLiteral("1")}));
    if (field == QLatin1String("watch table name")) {
        QTRY_COMPARE(
            _cl_refusalNote::cl_fShown(target),
            QStringLiteral("Yapıştırılan metindeki satır sonu bu alana girilemez: alan tek satırdır."));
        QCOMPARE(target->text(), before);
        QCOMPARE(held(), before);
        return;
    }
    // The cell's editor went with the window's keyboard as the pointer took
    // the text from the other program: it gave back the address it held,
    // and the table takes no drop on a cell. Nothing of the text is taken.
    QTRY_VERIFY(!view->indexWidget(cell));
    QCOMPARE(held(), before);
    QCOMPARE(view->model()->data(cell).toString(), before);
}

LUMERA_TEST_MAIN_ON_SCREEN(TestOnScreen)
#include "tst_onscreen.moc"
