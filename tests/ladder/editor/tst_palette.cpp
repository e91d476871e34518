// The favourites palette: its layout, the settings it keeps (with the closed
// flag stored as "w1Show"), the page types it shows on, its position, and a
// user placing a command from it. The settings store is emptied before every
// test. Closing it on a full disk leaves the settings store whole.
#include "core/globalenv.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/komutpaleti.h"
#include "ladder/editor/toolbuton.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "platform/settingsstore.h"
#include "platform/systemreason.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QSpacerItem>
#include <QToolButton>
#include <QWindow>

#include <cerrno>
#include <cstring>

using namespace lumera;
using namespace lumera::test;

namespace {

void store(const QString &key, const QVariant &value)
{
    QSettings settings(QStringLiteral("KYB"), QStringLiteral("Suite"));
    settings.setValue(key, value);
}

QVariant stored(const QString &key)
{
    const QSettings settings(QStringLiteral("KYB"), QStringLiteral("Suite"));
    return settings.value(key);
}

void fill(_cl_komutpaleti &palette, int count)
{
    palette.cl_fButonlariTemizle();
    for (int i = 0; i < count; ++i)
        palette.cl_fButonEkle(QStringLiteral("K%1").arg(i), QString(), 100 + i,
                              QStringLiteral("açıklama %1").arg(i), QStringLiteral("ipucu %1").arg(i));
    palette.cl_fButonlariDiz();
}

struct Place
{
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    bool operator==(const Place &o) const
    {
        return row == o.row && column == o.column && rowSpan == o.rowSpan && columnSpan == o.columnSpan;
    }
};

Place placeOf(QGridLayout *grid, int index)
{
    Place place;
    if (index >= 0)
        grid->getItemPosition(index, &place.row, &place.column, &place.rowSpan, &place.columnSpan);
    return place;
}

Place placeOfItem(QGridLayout *grid, QLayoutItem *item)
{
    for (int i = 0; i < grid->count(); ++i)
        if (grid->itemAt(i) == item)
            return placeOf(grid, i);
    return Place();
}

} // namespace

namespace QTest {
template <> char *toString(const Place &place)
{
    return qstrdup(QStringLiteral("(%1,%2 %3x%4)")
                       .arg(place.row)
                       .arg(place.column)
                       .arg(place.rowSpan)
                       .arg(place.columnSpan)
                       .toLatin1()
                       .constData());
}
} // namespace QTest

class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings store(QStringLiteral("KYB"), QStringLiteral("Suite"));
        store.clear();
        cl_oGlobalEnv->cl_vMainWindow = nullptr;
        cl_oGlobalEnv->cl_vIdCounter = 100;
    }

    void buttonsLieFourToARow_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("labelRow");
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("four") << 4 << 2;
        QTest::newRow("five") << 5 << 2;
        QTest::newRow("eight") << 8 << 3;
        QTest::newRow("nine") << 9 << 3;
    }

    void buttonsLieFourToARow()
    {
        QFETCH(int, count);
        QFETCH(int, labelRow);
        QWidget view;
        _cl_komutpaleti palette(&view);
        fill(palette, 3); // an earlier load
        fill(palette, count);
        QGridLayout *grid = palette.cl_fGrid();
        QCOMPARE(palette.cl_fButtons().size(), count);
        for (int i = 0; i < count; ++i) {
            const Place place = placeOf(grid, grid->indexOf(palette.cl_fButtons().at(i)));
            QCOMPARE(place, (Place{i / 4, i % 4, 1, 1}));
            QCOMPARE(palette.cl_fButtons().at(i)->size(), QSize(34, 34));
        }
        QCOMPARE(placeOf(grid, grid->indexOf(palette.cl_fDescriptionLabel())), (Place{labelRow, 0, 1, 4}));
        QCOMPARE(placeOfItem(grid, palette.cl_fBottomSpacer()), (Place{labelRow + 1, 0, 1, 4}));
        QCOMPARE(placeOfItem(grid, palette.cl_fRightSpacer()), (Place{0, 5, labelRow, 1}));
        // Only this load's buttons are in the grid.
        QCOMPARE(grid->count(), count + 3);
    }

    void thePaletteShowsOnLadderPagesUnlessClosed_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("shown");
        QTest::newRow("main program") << 0 << true;
        QTest::newRow("power-on") << 1 << true;
        QTest::newRow("sub-program") << 27 << true;
        QTest::newRow("hardware failure") << 2 << false;
        QTest::newRow("C program") << 28 << false;
        QTest::newRow("web page") << 29 << false;
        QTest::newRow("web configuration") << 30 << false;
        QTest::newRow("panel screen") << 31 << false;
        QTest::newRow("main screen") << 32 << false;
    }

    void thePaletteShowsOnLadderPagesUnlessClosed()
    {
        QFETCH(int, type);
        QFETCH(bool, shown);
        QWidget view;
        _cl_komutpaleti palette(&view);
        fill(palette, 2);
        palette.cl_fLayerTipineGoreGoster(type);
        QCOMPARE(palette.isVisible(), shown);
        // "w1Show" true means the user closed it: hidden on every page.
        store(QStringLiteral("w1Show"), true);
        palette.cl_fLayerTipineGoreGoster(type);
        QVERIFY(!palette.isVisible());
    }

    void withoutFavouritesThePaletteStaysHidden()
    {
        QWidget view;
        _cl_komutpaleti palette(&view);
        fill(palette, 0);
        store(QStringLiteral("w1Show"), false);
        for (int type : {0, 1, 27}) {
            palette.cl_fLayerTipineGoreGoster(type);
            QVERIFY(!palette.isVisible());
        }
        palette.cl_fGoster(true);
        QVERIFY(!palette.isVisible());
        palette.cl_fGosterGizle();
        QVERIFY(!palette.isVisible());
    }

    void theToggleAndTheCloseStoreTheInvertedFlag()
    {
        QWidget view;
        _cl_komutpaleti palette(&view);
        fill(palette, 3);
        store(QStringLiteral("w1Show"), true);
        palette.cl_fLayerTipineGoreGoster(0);
        QVERIFY(!palette.isVisible());
        palette.cl_fGosterGizle(); // the toolbar button opens it
        QVERIFY(palette.isVisible());
        QCOMPARE(stored(QStringLiteral("w1Show")).toBool(), false);
        palette.cl_fLayerTipineGoreGoster(27);
        QVERIFY(palette.isVisible());
        QVERIFY(palette.close()); // the user closes it
        QVERIFY(!palette.isVisible());
        QCOMPARE(stored(QStringLiteral("w1Show")).toBool(), true);
        QVERIFY(palette.cl_fClosedByUser());
        palette.cl_fLayerTipineGoreGoster(0);
        QVERIFY(!palette.isVisible());
        // The main window hides every palette when it slides its own panels in.
        palette.cl_fGosterGizle();
        QVERIFY(palette.isVisible());
        palette.cl_fGoster(false);
        QVERIFY(!palette.isVisible());
    }

    void aStoredPositionIsBroughtBackOntoTheScreen()
    {
        QWidget window;
        window.resize(400, 300);
        window.show();
        cl_oGlobalEnv->cl_vMainWindow = &window;
        const QRect screen = window.screen()->geometry();
        store(QStringLiteral("w1Position"), QRect(screen.right() + 500, screen.top() + 40, 140, 300));
        _cl_komutpaleti palette(&window);
        fill(palette, 1);
        palette.cl_fGoster(true);
        QCOMPARE(palette.pos(), QPoint(screen.left() + 250, screen.top() + 40));
        QCOMPARE(palette.width(), 140);
        cl_oGlobalEnv->cl_vMainWindow = nullptr;
    }

    // The palette keeps its width of 140 pixels; its title shows whole
    // (on two lines) in its own title bar, whose close button closes it as
    // the user's close does.
    void theTitleShowsWhole()
    {
        QWidget window;
        window.resize(400, 300);
        window.show();
        _cl_komutpaleti palette(&window);
        fill(palette, 5);
        palette.cl_fGoster(true);
        QVERIFY(QTest::qWaitForWindowExposed(&palette));
        QCOMPARE(palette.width(), 140);
        QVERIFY(palette.titleBarWidget());
        auto *title = palette.titleBarWidget()->findChild<QLabel *>();
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("Sık kullanılanlar"));
        LUMERA_VERIFY_LAYOUT(&palette, QStringLiteral("palette"));
        auto *close = palette.titleBarWidget()->findChild<QToolButton *>(QStringLiteral("paletkapat"));
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!palette.isVisible());
        QVERIFY(palette.cl_fClosedByUser());
        QCOMPARE(stored(QStringLiteral("w1Show")).toBool(), true);
    }

    void closingOnAFullDiskKeepsTheSettingsStore_data()
    {
        QTest::addColumn<int>("limit"); // the bytes a file can take; 0: no limit
        QTest::addColumn<bool>("written");
        QTest::newRow("room") << 0 << true;
        QTest::newRow("4 KB left") << 4096 << false;
        QTest::newRow("little room") << 512 << false;
    }

    // The settings store holds more than the palette's flag (addresses,
    // lists): closing the palette when the disk is full must not cut it
    // short. The palette closes all the same; the flag goes in once the disk
    // has room.
    void closingOnAFullDiskKeepsTheSettingsStore()
    {
        QFETCH(int, limit);
        QFETCH(bool, written);
        QStringList addresses;
        for (int i = 0; i < 500; ++i)
            addresses << QStringLiteral("127.0.0.%1").arg(i % 250 + 1);
        store(QStringLiteral("link/discoveryAddresses"), addresses);
        store(QStringLiteral("w1Show"), false);
        QWidget window;
        window.resize(400, 300);
        window.show();
        _cl_komutpaleti palette(&window);
        fill(palette, 5);
        palette.cl_fGoster(true);
        QVERIFY(QTest::qWaitForWindowExposed(&palette));
        auto *close = palette.titleBarWidget()->findChild<QToolButton *>(QStringLiteral("paletkapat"));
        QVERIFY(close);
        // The store as it is once the palette is up (it keeps its place on showing).
        const QString path = SettingsStore::cl_fOpen().fileName();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QVERIFY(before.size() > 4096);
        const QStringList filesBefore = QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden);
        {
            std::unique_ptr<FileSizeLimit> full;
            if (limit > 0) {
                full = std::make_unique<FileSizeLimit>(rlim_t(limit));
                QVERIFY(full->cl_fActive());
            }
            QTest::mouseClick(close, Qt::LeftButton);
            QVERIFY(!palette.isVisible());
            QVERIFY(palette.cl_fClosedByUser());
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        file.close();
        if (written) {
            QVERIFY(after.contains("w1Show=true\n"));
            QCOMPARE(SettingsStore::cl_fLastError(), QString());
        } else {
            QVERIFY2(after == before, "the settings store stays whole");
            QCOMPARE(SettingsStore::cl_fLastError(), SystemReason::cl_fText(EFBIG));
            QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
            // With room again the flag goes in at the next change.
            SettingsStore::Settings again = SettingsStore::cl_fOpen();
            again.sync();
            QCOMPARE(again.status(), QSettings::NoError);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll().contains("w1Show=true\n"));
        }
        QCOMPARE(stored(QStringLiteral("link/discoveryAddresses")).toStringList().size(), 500);
    }

    // Before the user has placed it, the palette opens inside the page view
    // at its top right, clear of the cursor's cell (under it at the bottom
    // right when the cursor stands there), also when the project opened
    // before the view showed; once the user has moved it, it opens where
    // they left it.
    void firstPlaceLeavesTheCursorFree_data()
    {
        QTest::addColumn<bool>("viewFirst");
        QTest::addColumn<bool>("cursorTopRight");
        QTest::newRow("cursor on the first rung") << true << false;
        QTest::newRow("cursor at the top right") << true << true;
        QTest::newRow("project opened before the view showed") << false << false;
    }
    void firstPlaceLeavesTheCursorFree()
    {
        QFETCH(bool, viewFirst);
        QFETCH(bool, cursorTopRight);
        EditorProject project(true, fixturePath(QStringLiteral("ladder/editor/clib_commands.xml")));
        _cl_editor *editor = project.cl_vEditor;
        QWidget window;
        auto *grid = new QGridLayout(&window);
        grid->setContentsMargins(120, 0, 0, 0); // the side menu's room
        grid->addWidget(editor->cl_fContentArea());
        window.resize(1000, 700);
        if (!viewFirst)
            QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Palet.zpr"))));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (viewFirst)
            QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Palet.zpr"))));
        _cl_layer *page = editor->cl_oAktifLayer;
        QVERIFY(page && page->cl_vCursor);
        _cl_komutpaleti *palette = editor->cl_oKomutPaleti;
        if (viewFirst) {
            if (cursorTopRight)
                page->cl_vCursor->setPos(editor->mapToScene(editor->viewport()->width() - 60, 30));
            palette->hide();
            palette->cl_fLayerTipineGoreGoster(page->cl_vPageType);
        }
        QTRY_VERIFY(palette->isVisible());
        const QRect view(editor->viewport()->mapToGlobal(QPoint(0, 0)), editor->viewport()->size());
        const QRect cell = editor->mapFromScene(page->cl_vCursor->sceneBoundingRect()).boundingRect();
        const QRect cursor(editor->viewport()->mapToGlobal(cell.topLeft()), cell.size());
        QTRY_VERIFY2(view.contains(palette->frameGeometry()), "inside the page view");
        QVERIFY2(!palette->frameGeometry().intersects(cursor), "clear of the cursor's cell");

        // The user moves it; it opens there from then on.
        palette->move(view.topLeft() + QPoint(300, 200));
        QEvent activation(QEvent::ActivationChange);
        QCoreApplication::sendEvent(palette, &activation);
        palette->hide();
        palette->cl_fLayerTipineGoreGoster(page->cl_vPageType);
        QCOMPARE(palette->pos(), view.topLeft() + QPoint(300, 200));
    }

    void activationStoresThePosition()
    {
        QWidget view;
        _cl_komutpaleti palette(&view);
        fill(palette, 1);
        palette.cl_fGoster(true);
        palette.move(123, 77);
        QEvent activation(QEvent::ActivationChange);
        QCoreApplication::sendEvent(&palette, &activation);
        QCOMPARE(stored(QStringLiteral("w1Position")).toRect(), palette.geometry());
    }

    void aUserPlacesAFavouriteFromThePalette()
    {
        EditorProject project(true, fixturePath(QStringLiteral("ladder/editor/clib_commands.xml")));
        _cl_editor *editor = project.cl_vEditor;
        QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Palet.zpr"))));
        editor->cl_fContentArea()->show();
        _cl_komutpaleti *palette = editor->cl_oKomutPaleti;
        // The library's three favourites, in library order, with the digit
        // prefixes in their descriptions.
        QCOMPARE(palette->cl_fButtons().size(), 3);
        QCOMPARE(palette->cl_fButtons().at(1)->cl_vKomutNo, 2);
        QCOMPARE(palette->cl_fButtons().at(1)->toolTip(), QStringLiteral("Kapalı kontak"));
        QVERIFY(palette->cl_fButtons().at(0)->cl_vAciklama.startsWith(QStringLiteral(" <1> ")));
        QVERIFY(palette->isVisible()); // a ladder page is shown
        QVERIFY(QTest::qWaitForWindowExposed(palette));

        // Hovering describes the button, leaving empties the label.
        _cl_toolButon *coil = palette->cl_fButtons().at(2);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(coil, &enter);
        QCOMPARE(palette->cl_fDescriptionLabel()->text(), coil->cl_vAciklama);
        QCOMPARE(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
                 Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(coil, &leave);
        QVERIFY(palette->cl_fDescriptionLabel()->text().isEmpty());
        QVERIFY(!QApplication::overrideCursor());

        _cl_layer *page = editor->cl_oAktifLayer;
        const int before = page->cl_fObjectCount();
        QTest::mouseClick(coil, Qt::LeftButton);
        QCOMPARE(page->cl_fObjectCount(), before + 1);

        // The digit keys place the favourites too.
        QWidget *window = editor->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_2);
        QCOMPARE(page->cl_fObjectCount(), before + 2);

        // On a web page the palette goes.
        project.add(2, 0);
        QVERIFY(!palette->isVisible());
    }

    // The palette is a window of its own that never asks for the keyboard; a
    // desktop may make it the active window all the same (a window manager's
    // choice). Once the favourite is placed, the keys go to the page again: an
    // arrow moves the page's cursor, not the palette's buttons, and a digit
    // places the next favourite there.
    void afterAFavouriteTheKeysGoToThePage()
    {
        EditorProject project(true, fixturePath(QStringLiteral("ladder/editor/clib_commands.xml")));
        _cl_editor *editor = project.cl_vEditor;
        QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Palet.zpr"))));
        QWidget *window = editor->cl_fContentArea();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        _cl_komutpaleti *palette = editor->cl_oKomutPaleti;
        QVERIFY(palette->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(palette));
        // The desktop hands it the keyboard, which it does not ask for.
        QWindow *paletteWindow = palette->windowHandle();
        QVERIFY(paletteWindow->flags() & Qt::WindowDoesNotAcceptFocus);
        paletteWindow->setFlag(Qt::WindowDoesNotAcceptFocus, false);
        palette->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(palette));
        paletteWindow->setFlag(Qt::WindowDoesNotAcceptFocus, true);

        _cl_layer *page = editor->cl_oAktifLayer;
        const int before = page->cl_fObjectCount();
        QTest::mouseClick(palette->cl_fButtons().at(0), Qt::LeftButton);
        QCOMPARE(page->cl_fObjectCount(), before + 1);
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));

        // The keys a user types go where the keyboard is.
        const QRectF cell = page->cl_vCursor->sceneBoundingRect();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTRY_VERIFY(page->cl_vCursor->sceneBoundingRect().left() > cell.left());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
        QCOMPARE(page->cl_fObjectCount(), before + 2);
    }
};

LUMERA_TEST_MAIN(TestPalette)
#include "tst_palette.moc"
