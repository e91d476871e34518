// The side menu column and the top button row, driven by mouse clicks: slide
// out and back, the pending switch, the order of the signals, locking, close
// requests of hosted windows, animated icons; the container forms.
#include "app/panels/ayrac.h"
#include "app/panels/formwatch.h"
#include "app/panels/taglisteform.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/elidingtoolbutton.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "core/globalenv.h"
#include "tests/app/apptestsupport.h"
#include "tests/support/boundedchild.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

using namespace lumera;
using namespace lumera::test;

namespace {

// A side menu with three buttons: A (a window 100 wide), B (a window of the
// whole width) and C (no window), and the signal log of all of them.
struct Column
{
    QWidget host;
    _cl_frmTaban *menu;
    QPointer<QLabel> windowA = new QLabel(QStringLiteral("A"));
    QPointer<QLabel> windowB = new QLabel(QStringLiteral("B"));
    _botonformitem *a;
    _botonformitem *b;
    _botonformitem *c;
    QStringList log;

    Column()
    {
        host.resize(900, 600);
        auto *grid = new QGridLayout(&host);
        grid->setContentsMargins(0, 0, 0, 0);
        menu = new _cl_frmTaban(&host);
        grid->addWidget(menu, 0, 0);
        a = menu->cl_fButonEkle(QStringLiteral("A"), QString(), windowA, 100);
        b = menu->cl_fButonEkle(QStringLiteral("B"), QString(), windowB, -1);
        c = menu->cl_fButonEkle(QStringLiteral("C"), QString(), nullptr, -1);
        menu->cl_fSetContentWidget(new QLabel(QStringLiteral("content")));
        menu->cl_fScaleButtons(80);
        for (auto *item : {a, b, c}) {
            const QString name = item->cl_oButon->text();
            QObject::connect(item, &_botonformitem::pencereacilacak,
                             [this, name] { log << name + ":opening"; });
            QObject::connect(item, &_botonformitem::pencereclosed, [this, name] { log << name + ":closed"; });
        }
        QObject::connect(menu, &_cl_frmTaban::cl_sMenuAcilacak, [this] { log << "menu:opening"; });
        QObject::connect(menu, &_cl_frmTaban::cl_sMenuAcildi, [this] { log << "menu:open"; });
        QObject::connect(menu, &_cl_frmTaban::cl_sMenuKapandi, [this] { log << "menu:closed"; });
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
    }
    ~Column()
    {
        delete windowA;
        delete windowB;
    }
    void finish()
    {
        finishAnimation(menu->cl_fAnimation());
        flushDeletes();
    }
};

} // namespace

class TestMenuPanels : public QObject
{
    Q_OBJECT

private slots:
    void columnSlidesOutAndBack();
    void columnPendingSwitch();
    void columnIgnoresClicksWhileSlidingOrLocked_data();
    void columnIgnoresClicksWhileSlidingOrLocked();
    void hostedWindowAsksToClose();
    void columnWidthIsScaledToTheScreen();
    void wideColumnWindowStaysBesideTheColumn();
    void aWindowLeavesNoCutStripBesideIt_data();
    void aWindowLeavesNoCutStripBesideIt();
    void rowSlidesDownAndAnnouncesEveryClick();
    void rowContentOwnership();
    void rowAnimatedIcon();
    void anAnimatedIconThatIsNoFileHoldsNothingUp_data();
    void anAnimatedIconThatIsNoFileHoldsNothingUp();
    void rowButtonScaling();
    void rowButtonsFitTheRow_data();
    void rowButtonsFitTheRow();
    void rowScrollsWhereItsButtonsCannotNarrow();
    void rowFitsAgainWhenShown();
    void tableFormCarriesItsPage();
    void wideWindowScrollsBesideTheColumn();
    void aWindowThatGrowsTallerThanTheMenuScrolls();
    void onlyTheButtonOfTheWindowOutShowsChosen();
    void separatorDrag_data();
    void separatorDrag();
};

void TestMenuPanels::columnSlidesOutAndBack()
{
    Column m;
    click(m.a->cl_oButon);
    // The window is in the slide frame, which starts behind the column.
    QVERIFY(m.menu->cl_fAnimation());
    QFrame *frame = m.menu->cl_fSlideFrame();
    QVERIFY(frame);
    QVERIFY(frame->isAncestorOf(m.windowA));
    QCOMPARE(m.log, QStringList({"A:opening", "menu:opening"}));
    QVERIFY(!m.menu->cl_fIsOpen() && !m.menu->cl_fIsClosed());
    m.finish();
    const int column = m.menu->cl_fButtonColumn()->width();
    QCOMPARE(frame->pos(), QPoint(column, 0));
    QCOMPARE(frame->height(), m.menu->height());
    QVERIFY(m.menu->cl_fIsOpen());
    QVERIFY(m.a->cl_oButon->isChecked());
    QVERIFY(m.windowA->isVisible());

    // The same button again only closes.
    click(m.a->cl_oButon);
    m.finish();
    QVERIFY(m.menu->cl_fIsClosed());
    QVERIFY(!m.menu->cl_fSlideFrame());
    QVERIFY(!m.a->cl_oButon->isChecked());
    QCOMPARE(m.windowA->parentWidget(), nullptr);
    QVERIFY(!m.windowA->isVisible());
    QCOMPARE(m.log, QStringList({"A:opening", "menu:opening", "menu:open", "A:closed", "menu:closed"}));
}

// A window wider than the room beside the column (the configuration window
// in a 1280-pixel main window) slides out in a scroll area: it scrolls
// sideways instead of running out past the edge, and goes back without a
// parent when the menu closes.
void TestMenuPanels::wideWindowScrollsBesideTheColumn()
{
    Column m;
    m.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m.host));
    m.windowB->setMinimumWidth(m.host.width() + 200);
    click(m.b->cl_oButon);
    m.finish();
    QVERIFY(m.windowB->isVisible());
    QVERIFY(m.menu->cl_fSlideFrame()->isAncestorOf(m.windowB));
    auto *scroll = qobject_cast<QScrollArea *>(m.windowB->parentWidget()->parentWidget());
    QVERIFY(scroll);
    QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
    LUMERA_VERIFY_LAYOUT(&m.host, QStringLiteral("column"));

    click(m.b->cl_oButon);
    m.finish();
    QVERIFY(m.menu->cl_fIsClosed());
    QCOMPARE(m.windowB->parentWidget(), nullptr);
    QVERIFY(!m.windowB->isVisible());
}

// A window that grows taller than the menu once it is out (a message added
// to a message page, rows to a table) scrolls: its lowest controls are
// reached with the scroll bar, none lies off the window's bottom edge.
void TestMenuPanels::aWindowThatGrowsTallerThanTheMenuScrolls()
{
    Column m;
    // The window under the theme's sheet, as the program shows every window:
    // the plain style fades a disabled button's text past reading.
    const QString theme = test::shippedThemeSheet(QStringLiteral("light"), QStringLiteral("app.css"));
    QVERIFY(!theme.isEmpty());
    auto *tall = new QWidget;
    tall->setStyleSheet(theme);
    auto *rows = new QVBoxLayout(tall);
    auto *lowest = new QPushButton(QStringLiteral("Sil"));
    rows->addStretch(1);
    rows->addWidget(lowest);
    _botonformitem *item = m.menu->cl_fButonEkle(QStringLiteral("D"), QString(), tall, -1);
    QTRY_VERIFY(item->cl_oButon->isVisible());
    click(item->cl_oButon);
    m.finish();
    QVERIFY(lowest->isVisible());
    LUMERA_VERIFY_LAYOUT(&m.host, QStringLiteral("small window"));
    // It grows while it is out.
    rows->insertSpacing(0, 2 * m.host.height());
    QCoreApplication::processEvents();
    LUMERA_VERIFY_LAYOUT(&m.host, QStringLiteral("grown window"));
    auto *scroll = qobject_cast<QScrollArea *>(tall->parentWidget()->parentWidget());
    QVERIFY(scroll);
    QTRY_VERIFY(scroll->verticalScrollBar()->isVisible() && scroll->verticalScrollBar()->maximum() > 0);
    // Scrolled to its end, its lowest button is in sight and takes a click.
    QSignalSpy clicked(lowest, &QPushButton::clicked);
    QScrollBar *bar = scroll->verticalScrollBar();
    // A click in the bar's groove below its handle, above its arrow, goes down a page.
    for (int page = 0; page < 10 && bar->value() < bar->maximum(); ++page)
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 30));
    QCOMPARE(bar->value(), bar->maximum());
    const QRect onHost(lowest->mapTo(&m.host, QPoint(0, 0)), lowest->size());
    QVERIFY2(m.host.rect().contains(onHost),
             qPrintable(QStringLiteral("the button lies at %1,%2").arg(onHost.x()).arg(onHost.y())));
    QTest::mouseClick(lowest, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    click(item->cl_oButon);
    m.finish();
    delete tall;
}

// Only the button whose window is out shows as chosen: a button without a
// window (its work is a dialog, or a tab of its own, as the start page's
// "Yeni" and "Aç") keeps no highlight, when clicked or while another window
// is out.
void TestMenuPanels::onlyTheButtonOfTheWindowOutShowsChosen()
{
    Column m;
    // The face a button shows near its top edge, where no text lies.
    const auto face = [](QToolButton *button) {
        return button->grab().toImage().pixel(button->width() / 4, 3);
    };
    const QRgb plain = face(m.b->cl_oButon);
    const auto noneChosen = [&] {
        for (auto *item : {m.a, m.b, m.c}) {
            QVERIFY2(!item->cl_oButon->isChecked(), qPrintable(item->cl_oButon->text()));
            QCOMPARE(face(item->cl_oButon), plain);
        }
    };
    click(m.c->cl_oButon);
    m.finish();
    noneChosen();
    click(m.a->cl_oButon);
    m.finish();
    QVERIFY(m.menu->cl_fIsOpen());
    QVERIFY(m.a->cl_oButon->isChecked());
    QVERIFY(face(m.a->cl_oButon) != plain);
    QVERIFY(!m.c->cl_oButon->isChecked());
    QCOMPARE(face(m.c->cl_oButon), plain);
    // The windowless button while A is out: A goes back, nothing is out.
    click(m.c->cl_oButon);
    m.finish();
    m.finish();
    QVERIFY(m.menu->cl_fIsClosed());
    noneChosen();
}

void TestMenuPanels::columnPendingSwitch()
{
    Column m;
    click(m.a->cl_oButon);
    m.finish();
    m.log.clear();

    // Another button while A is out: A closes, then B opens by itself.
    click(m.b->cl_oButon);
    QCOMPARE(m.menu->cl_fPendingItem(), m.b);
    for (auto *item : {m.a, m.b, m.c})
        QVERIFY(!item->cl_oButon->isChecked());
    m.finish(); // A is back: B starts at once
    QCOMPARE(m.log, QStringList({"A:closed", "menu:closed", "B:opening", "menu:opening"}));
    QCOMPARE(m.menu->cl_fPendingItem(), nullptr);
    QCOMPARE(m.menu->cl_fCurrentItem(), m.b);
    QCOMPARE(m.windowA->parentWidget(), nullptr);
    m.finish();
    QVERIFY(m.menu->cl_fIsOpen());
    QVERIFY(m.b->cl_oButon->isChecked());
    // Width -1: the whole panel right of the column.
    QCOMPARE(m.menu->cl_fSlideFrame()->width(), m.menu->width() - m.menu->cl_fButtonColumn()->width());
    QVERIFY(m.menu->cl_fSlideFrame()->isAncestorOf(m.windowB));

    // Closing from outside brings B back without opening anything else.
    m.log.clear();
    m.menu->cl_fDisaridanPencereKapat();
    m.finish();
    QCOMPARE(m.log, QStringList({"B:closed", "menu:closed"}));
    QVERIFY(m.menu->cl_fIsClosed());
}

void TestMenuPanels::columnIgnoresClicksWhileSlidingOrLocked_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("during the slide") << false;
    QTest::newRow("locked") << true;
}

void TestMenuPanels::columnIgnoresClicksWhileSlidingOrLocked()
{
    QFETCH(bool, locked);
    Column m;
    if (locked) {
        m.menu->cl_vKilit = true;
        click(m.a->cl_oButon);
        QVERIFY(!m.a->cl_oButon->isChecked());
        QVERIFY(!m.menu->cl_fSlideFrame());
        QVERIFY(m.log.isEmpty());
        return;
    }
    click(m.a->cl_oButon);
    m.log.clear();
    click(m.b->cl_oButon); // A is still sliding out
    QVERIFY(!m.b->cl_oButon->isChecked());
    QCOMPARE(m.menu->cl_fPendingItem(), nullptr);
    m.finish();
    QCOMPARE(m.log, QStringList({"menu:open"}));
    QCOMPARE(m.menu->cl_fCurrentItem(), m.a);
    QVERIFY(m.menu->cl_fSlideFrame()->isAncestorOf(m.windowA));
}

void TestMenuPanels::hostedWindowAsksToClose()
{
    QWidget host;
    host.resize(900, 600);
    auto *menu = new _cl_frmTaban(&host);
    menu->resize(900, 600);
    auto *devices = new _cl_formwatch();
    auto *grid = new QGridLayout(devices);
    auto *inner = new QPushButton(QStringLiteral("Kapat"));
    grid->addWidget(inner, 0, 0);
    QObject::connect(inner, &QPushButton::clicked, devices, &_cl_formwatch::cl_fPencereyiKapat);
    _botonformitem *item = menu->cl_fButonEkle(QStringLiteral("Cihazlar"), QString(), devices, 100);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy closed(item, &_botonformitem::pencereclosed);

    click(item->cl_oButon);
    finishAnimation(menu->cl_fAnimation());
    flushDeletes();
    QVERIFY(menu->cl_fIsOpen());
    // The view inside the container asks, and the menu slides it back.
    click(inner);
    QVERIFY(menu->cl_fAnimation());
    finishAnimation(menu->cl_fAnimation());
    flushDeletes();
    QVERIFY(menu->cl_fIsClosed());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(devices->parentWidget(), nullptr);
    delete devices;
}

void TestMenuPanels::columnWidthIsScaledToTheScreen()
{
    Column m;
    click(m.a->cl_oButon);
    m.finish();
    const double factor = _cl_globalEnv::cl_fScaleFactor(m.menu->screen()->geometry().width());
    QCOMPARE(m.menu->cl_fSlideFrame()->width(), int(100 * factor));
    // The column's own scaling: fixed width, buttons sized to the screen.
    QCOMPARE(m.menu->cl_fButtonColumn()->maximumWidth(), 80);
    QCOMPARE(m.a->cl_oButon->iconSize(),
             QSize(int(cl_oGlobalEnv->cl_fScaleX(10)), int(cl_oGlobalEnv->cl_fScaleY(10))));
    QCOMPARE(m.a->cl_oButon->font().pixelSize(), int(cl_oGlobalEnv->cl_fScaleY(3)));
}

void TestMenuPanels::wideColumnWindowStaysBesideTheColumn()
{
    Column m;
    QPointer<QLabel> wide = new QLabel(QStringLiteral("wide"));
    _botonformitem *d = m.menu->cl_fButonEkle(QStringLiteral("D"), QString(), wide, 700);
    QCoreApplication::processEvents();
    click(d->cl_oButon);
    m.finish();
    QCOMPARE(m.menu->cl_fSlideFrame()->width(), m.menu->width() - m.menu->cl_fButtonColumn()->width());
    QVERIFY(m.menu->cl_fSlideFrame()->width() <
            int(700 * _cl_globalEnv::cl_fScaleFactor(m.menu->screen()->geometry().width())));
    delete wide;
}

void TestMenuPanels::aWindowLeavesNoCutStripBesideIt_data()
{
    QTest::addColumn<int>("leastBeside"); // what the room beside the window must hold
    QTest::addColumn<bool>("whole");      // the window takes the whole width
    QTest::newRow("the panel beside it in sight whole") << 300 << false;
    QTest::newRow("the panel beside it would be cut") << 600 << true;
    QTest::newRow("nothing asked") << 0 << false;
}

// A window narrower than the room right of the column ends there only when
// what stands beside it (the right-hand panel of a project) stays in sight
// whole; else it takes the whole width rather than leaving a cut strip.
void TestMenuPanels::aWindowLeavesNoCutStripBesideIt()
{
    QFETCH(int, leastBeside);
    QFETCH(bool, whole);
    Column m;
    if (leastBeside > 0)
        m.menu->cl_fSetLeastRoomBeside([leastBeside] { return leastBeside; });
    click(m.a->cl_oButon);
    m.finish();
    const int room = m.menu->width() - m.menu->cl_fButtonColumn()->width();
    const int designed = int(100 * _cl_globalEnv::cl_fScaleFactor(m.menu->screen()->geometry().width()));
    QVERIFY(designed < room && room - designed > 300 && room - designed < 600);
    QCOMPARE(m.menu->cl_fSlideFrame()->width(), whole ? room : designed);
    QCOMPARE(m.menu->cl_fSlideFrame()->geometry().right() == m.menu->rect().right(), whole);
}

void TestMenuPanels::rowSlidesDownAndAnnouncesEveryClick()
{
    QWidget host;
    host.resize(800, 500);
    auto *grid = new QGridLayout(&host);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *panel = new _cl_frmtoppanel(&host);
    grid->addWidget(panel, 0, 0);
    QPointer<QLabel> window = new QLabel(QStringLiteral("print"));
    window->resize(200, 120);
    _butonformitem *print =
        panel->cl_fButonEkle(QString(), QStringLiteral("Yazdır"), QString(), 30, window, 0, 0);
    _butonformitem *plain =
        panel->cl_fButonEkle(QString(), QStringLiteral("Kaydet"), QString(), 30, nullptr, 0, 0);
    panel->cl_fSetContentWidget(new QLabel(QStringLiteral("view")), true);
    QVERIFY(!window->isVisible()); // a hosted window waits hidden
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QStringList log;
    QObject::connect(panel, &_cl_frmtoppanel::clickedbuton,
                     [&log](_butonformitem *item) { log << "clicked:" + item->cl_oButon->toolTip(); });
    QObject::connect(print, &_butonformitem::pencereacilacak, [&log] { log << "opening"; });
    QObject::connect(print, &_butonformitem::pencereclosed, [&log] { log << "closed"; });

    click(print->cl_oButon);
    QCOMPARE(log, QStringList({"clicked:Yazdır"})); // announced before the window is down
    QFrame *frame = panel->cl_fSlideFrame();
    QVERIFY(frame);
    QCOMPARE(frame->size(), QSize(200, 120)); // the window's own size
    click(plain->cl_oButon);                  // during the slide: still announced, nothing else
    finishAnimation(panel->cl_fAnimation());
    flushDeletes();
    QCOMPARE(log, QStringList({"clicked:Yazdır", "clicked:Kaydet", "opening"}));
    QCOMPARE(frame->pos(), QPoint(print->cl_oButon->x(), panel->cl_fButtonRow()->height()));
    QVERIFY(panel->cl_fIsOpen());
    QVERIFY(print->cl_oButon->isChecked());

    // Any button closes the open window.
    log.clear();
    click(plain->cl_oButon);
    finishAnimation(panel->cl_fAnimation());
    flushDeletes();
    QCOMPARE(log, QStringList({"clicked:Kaydet", "closed"}));
    QVERIFY(panel->cl_fIsClosed());
    QVERIFY(!print->cl_oButon->isChecked());
    QCOMPARE(window->parentWidget(), nullptr);
    delete window;
}

void TestMenuPanels::rowContentOwnership()
{
    _cl_frmtoppanel panel;
    QPointer<QLabel> kept = new QLabel(QStringLiteral("editor view"));
    panel.cl_fSetContentWidget(kept, false);
    QPointer<QLabel> owned = new QLabel(QStringLiteral("C editor"));
    panel.cl_fSetContentWidget(owned, true); // the view is handed back, not deleted
    QVERIFY(kept);
    QCOMPARE(kept->parentWidget(), nullptr);
    panel.cl_fSetContentWidget(kept, false); // the owned content goes
    QVERIFY(!owned);
    {
        auto *scoped = new _cl_frmtoppanel();
        scoped->cl_fSetContentWidget(kept, false);
        delete scoped; // content it does not own survives the panel
    }
    QVERIFY(kept);
    delete kept;
}

void TestMenuPanels::anAnimatedIconThatIsNoFileHoldsNothingUp_data()
{
    QTest::addColumn<Hostile>("kind");
    for (Hostile kind : cl_fHostileKinds())
        QTest::newRow(cl_fHostileName(kind)) << kind;
}

// A row's animated icon named by a path that is a link to /dev/zero, a named
// pipe, a folder, garbage, an empty file or 300 MB behind a GIF's head: in a
// child of bounded memory and time the row takes it without waiting on it or
// reading it whole, and its button stands still, without a picture.
void TestMenuPanels::anAnimatedIconThatIsNoFileHoldsNothingUp()
{
    QFETCH(Hostile, kind);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pulse.gif"));
    QVERIFY(cl_fLayHostile(kind, path, QByteArray("GIF89a"), 300LL * 1024 * 1024));
    BoundedChild child(
        [&] {
            _cl_frmtoppanel panel;
            _butonformitem *link =
                panel.cl_fButonEkle(QString(), QStringLiteral("Link"), path, 30, nullptr, 0, 0);
            QCoreApplication::processEvents();
            const bool animated = link->cl_oMovie && link->cl_oMovie->isValid();
            return QByteArray(animated ? "animated" : "still");
        },
        256, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 60000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    QCOMPARE(child.cl_fResult().cl_vOutput, QByteArray("still"));
}

void TestMenuPanels::rowAnimatedIcon()
{
    _cl_frmtoppanel panel;
    _butonformitem *link = panel.cl_fButonEkle(QString(), QStringLiteral("Link"),
                                               fixturePath("app/pulse.gif"), 30, nullptr, 0, 0);
    _butonformitem *still = panel.cl_fButonEkle(QString(), QStringLiteral("Stop"),
                                                fixturePath("app/pulse.png"), 30, nullptr, 0, 0);
    QVERIFY(link->cl_oMovie);
    QVERIFY(!still->cl_oMovie);
    QCOMPARE(link->cl_oMovie->frameCount(), 2);
    // Not animated yet: the icon rests on its first frame.
    QCOMPARE(link->cl_oMovie->state(), QMovie::NotRunning);
    QCOMPARE(link->cl_oMovie->currentFrameNumber(), 0);

    link->cl_fSetAnimated(true);
    QCOMPARE(link->cl_oMovie->state(), QMovie::Running);
    // The frames as the movie steps through them (1, then round to 0).
    QVERIFY(link->cl_oMovie->jumpToNextFrame());
    QVERIFY(link->cl_oMovie->jumpToNextFrame());
    QCOMPARE(link->cl_oMovie->currentFrameNumber(), 0);
    QCOMPARE(link->cl_oMovie->state(), QMovie::Running); // animated: keeps going
    link->cl_fSetAnimated(false);
    QVERIFY(link->cl_oMovie->jumpToNextFrame());
    QCOMPARE(link->cl_oMovie->state(), QMovie::Running); // stops only at the first frame
    link->cl_oMovie->jumpToNextFrame();                  // round to 0, where it stops
    QCOMPARE(link->cl_oMovie->currentFrameNumber(), 0);
    QCOMPARE(link->cl_oMovie->state(), QMovie::NotRunning);
    QVERIFY(!link->cl_oButon->icon().isNull());

    // Text beside the icon once a text is set; the tooltip follows.
    link->cl_fSetText(QStringLiteral("altprog1"));
    QCOMPARE(link->cl_oButon->toolTip(), QStringLiteral("altprog1"));
    QCOMPARE(link->cl_oButon->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

void TestMenuPanels::rowButtonScaling()
{
    _cl_frmtoppanel panel;
    _butonformitem *item =
        panel.cl_fButonEkle(QString(), QStringLiteral("Kaydet"), QString(), 12.5, nullptr, 0, 0);
    panel.cl_fSetScale(2.0, 3.0);
    panel.cl_fScaleButtons(10);
    QCOMPARE(panel.cl_fButtonRow()->maximumHeight(), 30);
    QCOMPARE(item->cl_oButon->iconSize(), QSize(14, 21));
    QCOMPARE(item->cl_oButon->maximumHeight(), 27);
    QCOMPARE(item->cl_oButon->minimumWidth(), 25);
    QCOMPARE(item->cl_oButon->font().pixelSize(), 7);
}

void TestMenuPanels::tableFormCarriesItsPage()
{
    _cl_taglisteform form;
    auto *page = new QLabel(QStringLiteral("operands"));
    form.cl_fSayfaEkle(page);
    QCOMPARE(form.cl_fInnerGrid()->indexOf(page), 0);
    QVERIFY(form.isAncestorOf(page));
}

void TestMenuPanels::rowButtonsFitTheRow_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("narrowed");
    QTest::newRow("room for all") << 1200 << false;
    QTest::newRow("1280 x 800 editor") << 830 << true;
    QTest::newRow("right-hand panel widened") << 760 << true;
}

// A row as the editor's: a page button with the page's name beside its icon
// and twenty-four icon buttons, at the editor's scale. In a row too narrow
// for all of them, every button narrows by the same share down to its
// icon; none lies over the next, the page button cuts its text with "…" and
// keeps the whole in text() and in its tooltip.
void TestMenuPanels::rowButtonsFitTheRow()
{
    QFETCH(int, width);
    QFETCH(bool, narrowed);
    QWidget host;
    auto *grid = new QGridLayout(&host);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *panel = new _cl_frmtoppanel;
    grid->addWidget(panel);
    QPixmap icon(32, 32);
    icon.fill(Qt::darkBlue);
    const QString iconFile = QDir::temp().filePath(QStringLiteral("rowicon.png"));
    QVERIFY(icon.save(iconFile));
    _butonformitem *page = panel->cl_fButonEkle(QString(), QStringLiteral("Alt program"), iconFile, 45, nullptr, 0, 0);
    QList<_butonformitem *> items{page};
    for (int i = 0; i < 24; ++i)
        items << panel->cl_fButonEkle(QString(), QStringLiteral("Düğme %1").arg(i), iconFile, 10, nullptr, 0, 0);
    panel->cl_fSetScale(3.52, 3.52);
    panel->cl_fScaleButtons(10);
    const QString name = QStringLiteral("Pompa_kontrol_hatti_2");
    page->cl_fSetText(name);
    host.resize(width, 600);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();

    LUMERA_VERIFY_LAYOUT(&host, QStringLiteral("row"));
    const QFrame *row = panel->cl_fButtonRow();
    for (_butonformitem *item : qAsConst(items)) {
        QToolButton *button = item->cl_oButon;
        QVERIFY(row->rect().contains(button->geometry()));
        QVERIFY(button->width() >= button->iconSize().width());
        QCOMPARE(button->width() < int(item->cl_vSize * 3.52), narrowed);
    }
    QCOMPARE(page->cl_oButon->text(), name);
    QCOMPARE(page->cl_oButon->toolTip(), name);
    // Drawn cut where it is narrowed; its tooltip holds the whole name.
    auto *shown = qobject_cast<_cl_elidingToolButton *>(page->cl_oButon);
    QVERIFY(shown);
    QCOMPARE(shown->cl_fShownText().endsWith(QChar(0x2026)), narrowed);
    QVERIFY(shown->cl_fShownToolTip().contains(name));
}

namespace {

// The editor's row: a page button named "ladder_104" beside its icon and
// twenty-four icon buttons, at the editor's scale, in a host of the width
// given. The page button comes first in the returned list.
QList<_butonformitem *> editorRow(QWidget *host, _cl_frmtoppanel *&panel, int width)
{
    auto *grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    panel = new _cl_frmtoppanel;
    grid->addWidget(panel);
    QPixmap icon(32, 32);
    icon.fill(Qt::darkBlue);
    const QString iconFile = QDir::temp().filePath(QStringLiteral("rowicon.png"));
    icon.save(iconFile);
    QList<_butonformitem *> items{
        panel->cl_fButonEkle(QString(), QStringLiteral("Alt program"), iconFile, 45, nullptr, 0, 0)};
    for (int i = 0; i < 24; ++i)
        items << panel->cl_fButonEkle(QString(), QStringLiteral("Düğme %1").arg(i), iconFile, 10, nullptr, 0, 0);
    panel->cl_fSetScale(3.52, 3.52);
    panel->cl_fScaleButtons(10);
    items.first()->cl_fSetText(QStringLiteral("ladder_104"));
    host->resize(width, 600);
    return items;
}

// The buttons' places in the panel, in row order; none may lie over the next.
void verifySideBySide(_cl_frmtoppanel *panel, const QList<_butonformitem *> &items)
{
    int right = std::numeric_limits<int>::min();
    for (_butonformitem *item : items) {
        QToolButton *button = item->cl_oButon;
        const QRect place(button->mapTo(panel, QPoint()), button->size());
        QVERIFY2(place.left() > right, qPrintable(button->toolTip()));
        right = place.right();
    }
}

} // namespace

// At 1024 × 700 the editor's row has room for less than its buttons' least
// widths: the row scrolls between two arrows instead of laying the buttons
// over one another, and the page button shows the page's whole name. The
// arrow on the right brings the last button into view.
void TestMenuPanels::rowScrollsWhereItsButtonsCannotNarrow()
{
    QWidget host;
    _cl_frmtoppanel *panel = nullptr;
    const QList<_butonformitem *> items = editorRow(&host, panel, 580);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();

    LUMERA_VERIFY_LAYOUT(&host, QStringLiteral("row"));
    verifySideBySide(panel, items);
    QToolButton *back = panel->cl_fScrollBackButton();
    QToolButton *on = panel->cl_fScrollOnButton();
    QVERIFY(back->isVisible() && on->isVisible());
    QVERIFY(!back->isEnabled());
    auto *page = qobject_cast<_cl_elidingToolButton *>(items.first()->cl_oButon);
    QCOMPARE(page->cl_fShownText(), QStringLiteral("ladder_104"));

    QWidget *viewport = panel->cl_fButtonStrip()->viewport();
    QToolButton *last = items.last()->cl_oButon;
    const auto inView = [viewport](QWidget *button) {
        return viewport->rect().contains(QRect(button->mapTo(viewport, QPoint()), button->size()));
    };
    QVERIFY(!inView(last));
    for (int clicks = 0; on->isEnabled() && clicks < 20; ++clicks)
        click(on);
    QVERIFY(inView(last));
    QVERIFY(back->isEnabled());
    verifySideBySide(panel, items);
    // Wider again, the buttons all fit and the arrows go.
    host.resize(1400, 600);
    QCoreApplication::processEvents();
    QTRY_VERIFY(!on->isVisible());
    QVERIFY(inView(items.first()->cl_oButon) && inView(last));
}

// A row rescaled while it is hidden (the row of a project whose tab is not
// the current one when the window changes size) fits its buttons again when
// it shows, as when another project's tab closes.
void TestMenuPanels::rowFitsAgainWhenShown()
{
    QWidget host;
    _cl_frmtoppanel *panel = nullptr;
    const QList<_butonformitem *> items = editorRow(&host, panel, 830);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();
    verifySideBySide(panel, items);
    panel->hide();
    panel->cl_fScaleButtons(10);
    QCoreApplication::processEvents();
    panel->show();
    QCoreApplication::processEvents();
    verifySideBySide(panel, items);
    LUMERA_VERIFY_LAYOUT(&host, QStringLiteral("row shown again"));
}

void TestMenuPanels::separatorDrag_data()
{
    QTest::addColumn<QList<int>>("moves"); // mouse x offsets from the press, in order
    QTest::addColumn<int>("endX");
    QTest::addColumn<int>("signals_");
    QTest::newRow("right") << QList<int>{40, 100} << 700 << 2;
    QTest::newRow("left, still right of 400") << QList<int>{-150} << 450 << 1;
    QTest::newRow("to 400 exactly: refused") << QList<int>{-200} << 600 << 0;
    QTest::newRow("past 400: refused, then back") << QList<int>{-300, -190} << 410 << 1;
    QTest::newRow("refused after a good move keeps that") << QList<int>{-100, -250} << 500 << 1;
}

void TestMenuPanels::separatorDrag()
{
    QFETCH(QList<int>, moves);
    QFETCH(int, endX);
    QFETCH(int, signals_);
    QWidget host;
    host.resize(1200, 500);
    auto *bar = new _cl_Ayrac(&host);
    bar->setGeometry(600, 0, 6, 500);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy moved(bar, &_cl_Ayrac::resize);

    const QPoint grab(3, 250);
    const QPoint globalGrab = bar->mapToGlobal(grab);
    // Moving without a button only changes the cursor.
    QMouseEvent hover(QEvent::MouseMove, grab, globalGrab + QPoint(-100, 0), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(bar, &hover);
    QCOMPARE(bar->x(), 600);
    QCOMPARE(bar->cursor().shape(), Qt::SizeHorCursor);

    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, grab);
    for (int dx : moves) {
        // The bar follows the global mouse position, wherever the bar is now.
        const QPoint global = globalGrab + QPoint(dx, 0);
        QMouseEvent move(QEvent::MouseMove, bar->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        QVERIFY(bar->x() > _cl_Ayrac::cl_cMinX);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, bar->mapFromGlobal(globalGrab));
    QCOMPARE(bar->x(), endX);
    QCOMPARE(bar->y(), 0);
    QCOMPARE(bar->size(), QSize(6, 500));
    QCOMPARE(moved.count(), signals_);
}

LUMERA_TEST_MAIN(TestMenuPanels)
#include "tst_menupanels.moc"
