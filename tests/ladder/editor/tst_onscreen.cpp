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

#include <QGuiApplication>
#include <QHBoxLayout>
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

LUMERA_TEST_MAIN_ON_SCREEN(TestOnScreen)
#include "tst_onscreen.moc"
