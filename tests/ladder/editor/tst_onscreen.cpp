// The editor on an X server of its own without a window manager, driven
// through the server as a user drives it (xdotool): what the server does with
// the keyboard between the page's window and the favourites palette's, which
// the tests on the offscreen platform never meet.
#include "core/globalenv.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/komutpaleti.h"
#include "ladder/editor/toolbuton.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/support/testenvironment.h"
#include "tests/support/virtualscreen.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSettings>

using namespace lumera;
using namespace lumera::test;

class TestOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings(QStringLiteral("KYB"), QStringLiteral("Suite")).clear();
        cl_oGlobalEnv->cl_vIdCounter = 100;
    }

    void afterAFavouriteTheKeysStayWithThePage();
    void thePaletteStepsOutOfTheWayOfWhatComesOverThePage_data();
    void thePaletteStepsOutOfTheWayOfWhatComesOverThePage();
    void clicksLeaveTheViewWhereItIs();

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

LUMERA_TEST_MAIN_ON_SCREEN(TestOnScreen)
#include "tst_onscreen.moc"
