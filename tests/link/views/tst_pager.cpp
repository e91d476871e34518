// The device card's page slider: history and title, back steps, the root,
// requests dropped while a slide runs, and the notice page.

#include "link/linksettings.h"
#include "link/views/pager.h"
#include "tests/support/testenvironment.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace lumera;

// Drives the pager the way a user would, by opening pages, raising notices and pressing back, then
// compares its history, title, trail and the page on view. Every test starts from a fresh pager
// resting on PLC. A request starts a slide that finishes in the event loop, and further requests
// are dropped until it ends, so the tests call waitIdle between steps unless the drop itself is
// under test. The history changes when a request is accepted, while the page on top is checked
// after the slide has finished.
Q_DECLARE_METATYPE(QStringList)

class TestPager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no history
    // or back step count carries over from one row to the next.
    void init();

    void backSteps_data();
    void backSteps();
    void requestsWhileSlidingAreDropped();
    void unknownPageName();
    void notices_data();
    void notices();

private:
    // A pager with pages PLC (the root), Ayarlar, Program yükle and Ladder
    // yükleme, shown on screen.
    void makePager();
    // Has to follow each accepted request; a second request made before it returns would be
    // dropped and the expected history would be short by one entry.
    void waitIdle();
    // The page that shows in the middle of the body.
    QWidget *pageOnTop() const;

    QScopedPointer<QWidget> cl_oWindow;
    _cl_pager *cl_oPager = nullptr;
};

void TestPager::init()
{
    // Set before makePager, which already waits on the pager while it puts up the root.
    LinkSettings::cl_fSetTimeScale(0.02);
    makePager();
}

void TestPager::makePager()
{
    cl_oWindow.reset(new QWidget);
    // The window owns the pager, so resetting cl_oWindow deletes the old pager with it and
    // cl_oPager must never be deleted by hand.
    cl_oPager = new _cl_pager(cl_oWindow.data());
    cl_oPager->resize(300, 320);
    for (const QString &name : {QStringLiteral("PLC"), QStringLiteral("Ayarlar"),
                                QStringLiteral("Program yükle"), QStringLiteral("Ladder yükleme")}) {
        auto *page = new QLabel(name);
        // The object name equals the name given to cl_fAddPage, which lets a test compare
        // pageOnTop()->objectName() directly with a history entry.
        page->setObjectName(name);
        page->setAutoFillBackground(true);
        cl_oPager->cl_fAddPage(name, page);
    }
    cl_oWindow->resize(300, 320);
    cl_oWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(cl_oWindow.data()));
    cl_oPager->cl_fSetRootPage(QStringLiteral("PLC"));
    waitIdle();
}

void TestPager::waitIdle()
{
    // Polls while running the event loop, which the slide needs in order to advance; a plain loop
    // on cl_fBusy would never see it end.
    QTRY_VERIFY(!cl_oPager->cl_fBusy());
}

QWidget *TestPager::pageOnTop() const
{
    QWidget *body = cl_oPager->findChild<QFrame *>(QStringLiteral("pagerBody"));
    // childAt returns the deepest visible widget at that point, perhaps a label inside the notice
    // frame, so the loop climbs until it reaches a direct child of the body. The result is null if
    // nothing covers the middle.
    QWidget *hit = body->childAt(body->width() / 2, body->height() / 2);
    while (hit && hit->parentWidget() != body)
        hit = hit->parentWidget();
    return hit;
}

void TestPager::backSteps_data()
{
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QString>("visible");

    const QStringList four = {QStringLiteral("Ayarlar"), QStringLiteral("Program yükle"),
                              QStringLiteral("Ladder yükleme"), QStringLiteral("Uyar")};
    // The four opened entries sit on top of PLC, making five; three steps back leave two, PLC and
    // Ayarlar.
    QTest::newRow("three from a notice") << four << 3 << QStringList{"PLC", "Ayarlar"} << "Ayarlar";
    QTest::newRow("one") << four << 1 << QStringList{"PLC", "Ayarlar", "Program yükle", "Ladder yükleme"}
                         << "Ladder yükleme";
    QTest::newRow("two") << four << 2 << QStringList{"PLC", "Ayarlar", "Program yükle"} << "Program yükle";
    QTest::newRow("back to the root") << four << -1 << QStringList{"PLC"} << "PLC";
    // Nine steps exceed the four entries above the root, and the count stops at PLC instead of
    // emptying the history.
    QTest::newRow("more steps than pages keep the root") << four << 9 << QStringList{"PLC"} << "PLC";
    QTest::newRow("only the root") << QStringList() << 3 << QStringList{"PLC"} << "PLC";
}

void TestPager::backSteps()
{
    QFETCH(QStringList, opened);
    QFETCH(int, steps);
    QFETCH(QStringList, history);
    QFETCH(QString, visible);

    for (const QString &name : opened) {
        // The notice is not among the pages added in makePager; it goes through cl_fShowNotice and
        // enters the history under this name.
        if (name == QLatin1String("Uyar"))
            cl_oPager->cl_fShowNotice(QStringLiteral("Program yüklendi."), 0);
        else
            cl_oPager->cl_fShowPage(name);
        waitIdle();
    }
    QCOMPARE(cl_oPager->cl_fHistory(), QStringList{"PLC"} + opened);
    // The header names the page on view in words (a notice is the result);
    // the way there is its tooltip.
    const auto titles = [](QStringList names) {
        // The history says Uyar where the title and trail say Sonuç. The anchors limit the swap to
        // an entry that is exactly Uyar, and the list is taken by value so the caller's history
        // stays as it was.
        names.replaceInStrings(QRegularExpression(QStringLiteral("^Uyar$")), QStringLiteral("Sonuç"));
        return names;
    };
    const QStringList openedTitles = titles(QStringList{"PLC"} + opened);
    QCOMPARE(cl_oPager->cl_fTitle(), openedTitles.last());
    QCOMPARE(cl_oPager->cl_fTrail(), openedTitles.join(QStringLiteral(" › ")));
    QCOMPARE(cl_oPager->findChild<QLabel *>(QStringLiteral("pagerTitle"))->toolTip(), cl_oPager->cl_fTrail());

    // Created after the pages were opened, so it counts just what the back step emits.
    QSignalSpy opens(cl_oPager, &_cl_pager::cl_fpencereacildi);
    cl_oPager->cl_vBackSteps = steps;
    QTest::mouseClick(cl_oPager->cl_fBackButton(), Qt::LeftButton);
    if (opened.isEmpty()) {
        // The button is disabled with one entry; the slot itself still resets the steps.
        QVERIFY(!cl_oPager->cl_fBackButton()->isEnabled());
        cl_oPager->cl_fBBackButonClicked();
    }
    waitIdle();

    QCOMPARE(cl_oPager->cl_fHistory(), history);
    QCOMPARE(cl_oPager->cl_fTitle(), titles(history).last());
    QCOMPARE(cl_oPager->cl_fTrail(), titles(history).join(QStringLiteral(" › ")));
    // A step count serves one press and then falls back to 1.
    QCOMPARE(cl_oPager->cl_vBackSteps, 1);
    QCOMPARE(cl_oPager->cl_fBackButton()->isEnabled(), history.size() > 1);
    QCOMPARE(pageOnTop()->objectName(), visible);
    // Only a page that slides in reports itself opened.
    QCOMPARE(opens.count(), steps == -1 && !opened.isEmpty() ? 1 : 0);
}

void TestPager::requestsWhileSlidingAreDropped()
{
    QSignalSpy opens(cl_oPager, &_cl_pager::cl_fpencereacildi);
    cl_oPager->cl_fShowPage(QStringLiteral("Ayarlar"));
    QVERIFY(cl_oPager->cl_fBusy());
    cl_oPager->cl_fShowPage(QStringLiteral("Program yükle"));
    cl_oPager->cl_fShowNotice(QStringLiteral("lost"), 1);
    cl_oPager->cl_fGoToRoot();
    cl_oPager->cl_vBackSteps = 2;
    cl_oPager->cl_fBBackButonClicked();
    // Read while the slide still runs: Ayarlar is already recorded, and none of the four later
    // requests left a trace.
    QCOMPARE(cl_oPager->cl_fHistory(), QStringList({"PLC", "Ayarlar"}));
    // A dropped back press does not use up the step count, unlike an accepted one, which resets it
    // to 1.
    QCOMPARE(cl_oPager->cl_vBackSteps, 2);
    waitIdle();
    QCOMPARE(opens.count(), 1);
    QCOMPARE(cl_oPager->cl_fTrail(), QStringLiteral("PLC › Ayarlar"));
    QCOMPARE(pageOnTop()->objectName(), QStringLiteral("Ayarlar"));
    QVERIFY(cl_oPager->cl_fBackButton()->isEnabled());

    // The root slides in over everything and is the only entry left.
    cl_oPager->cl_fShowPage(QStringLiteral("Program yükle"));
    waitIdle();
    cl_oPager->cl_fGoToRoot();
    waitIdle();
    QCOMPARE(cl_oPager->cl_fHistory(), QStringList{"PLC"});
    QCOMPARE(pageOnTop()->objectName(), QStringLiteral("PLC"));
    QVERIFY(!cl_oPager->cl_fBackButton()->isEnabled());
}

void TestPager::unknownPageName()
{
    cl_oPager->cl_fShowPage(QStringLiteral("Ayarlar"));
    waitIdle();
    cl_oPager->cl_fShowPage(QStringLiteral("Nowhere"));
    QVERIFY(!cl_oPager->cl_fBusy());
    // An unknown name enters the history but starts no slide, and the trail leaves it out, so the
    // two have different lengths here.
    QCOMPARE(cl_oPager->cl_fHistory(), QStringList({"PLC", "Ayarlar", "Nowhere"}));
    QCOMPARE(cl_oPager->cl_fTrail(), QStringLiteral("PLC › Ayarlar"));
    QCOMPARE(pageOnTop()->objectName(), QStringLiteral("Ayarlar"));
}

void TestPager::notices_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("text");

    QTest::newRow("success")
        << 0
        << "background-color: qlineargradient(spread:pad, x1:1, y1:0.999955, x2:0.324, "
           "y2:0.341, stop:0 rgba(40, 150, 45, 255), stop:1 rgba(70, 190, 75, 255));"
        << "<html><head/><body><p align='center'><span style=' font-size:13px; "
           "font-weight:600; color:#000000;'>RTC Set edildi<br/>2</span></p></body></html>";
    QTest::newRow("failure")
        << 1
        << "background-color: qlineargradient(spread:pad, x1:1, y1:0.999955, x2:0.324, "
           "y2:0.341, stop:0 rgba(65, 11, 14, 255), stop:1 rgba(156, 14, 19, 255));"
        << "<html><head/><body><p align='center'><span style=' font-size:13px; "
           "font-weight:600; color:#ffffff;'>RTC Set edildi<br/>2</span></p></body></html>";
    // Another kind empties the text and keeps the frame's last style.
    QTest::newRow("other kind") << 5 << "kept" << QString();
}

void TestPager::notices()
{
    QFETCH(int, kind);
    QFETCH(QString, sheet);
    QFETCH(QString, text);

    // A marker rather than a real style: it is replaced for kinds 0 and 1 and must survive kind 5.
    cl_oPager->cl_fNoticeFrame()->setStyleSheet(QStringLiteral("kept"));
    // The third argument lands on a second line of the notice, after the <br/> in the expected
    // text.
    cl_oPager->cl_fShowNotice(QStringLiteral("RTC Set edildi"), kind, QStringLiteral("2"));
    waitIdle();
    QCOMPARE(cl_oPager->cl_fNoticeFrame()->styleSheet(), sheet);
    QCOMPARE(cl_oPager->cl_fNoticeLabel()->text(), text);
    // Kind 5 has no text to show, yet it still opens the notice page and adds an entry that the
    // back button can leave.
    QCOMPARE(cl_oPager->cl_fHistory(), QStringList({"PLC", "Uyar"}));
    QCOMPARE(pageOnTop(), cl_oPager->cl_fNoticeFrame());
    // The back button leaves the notice.
    QTest::mouseClick(cl_oPager->cl_fBackButton(), Qt::LeftButton);
    waitIdle();
    QCOMPARE(pageOnTop()->objectName(), QStringLiteral("PLC"));
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included below,
// after the class is complete.
LUMERA_TEST_MAIN(TestPager)
#include "tst_pager.moc"
