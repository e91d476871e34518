// What is typed on a device card and not yet sent meets the program's
// closes as a user meets them: the quit and a project tab's × ask before
// they let it go ("Hayır" keeps the window, the tab and the text), and a
// device window slid away keeps the card with its text and says so in amber.
// The desktop session's end asks where the session lets it ("Oturumu
// kapatma" keeps the session and the text) and otherwise lets the session go
// on, naming the text in the log and in amber.

#include "core/globalenv.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/views/devicelist.h"
#include "link/views/pager.h"
#include "link/views/plc_item.h"
#include "tests/app/cardentrysteps.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/app/projectopeninghelpers.h"
#include "tests/app/projecttabsteps.h"
#include "tests/app/sessionmanagerpeer.h"
#include "tests/app/sessionwindowpeer.h"
#include "tests/support/virtualscreen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

using namespace lumera;
using namespace lumera::test;

namespace {

QString bannerOf(MainWindowFixture &f)
{
    return bannerPlainText(f.window.get());
}

bool bannerIsAmber(MainWindowFixture &f)
{
    return f.window->cl_fWarningBanner()->styleSheet().contains(QStringLiteral("rgba(250, 195, 60"));
}

// A new project "Pump" with its "Cihazlar" window open and the name typed
// on the card there; the tab, the field.
QLineEdit *nameTypedInAProject(MainWindowFixture &f, _cl_LadderProjeTabItem *&tab)
{
    // The project's list shows the controllers of its CPU's kind.
    tab = activeProjectWith(f, QStringLiteral("Pump"), QStringLiteral("RZV-496R"));
    if (!tab)
        return nullptr;
    click(tab->cl_oDeviceButton->cl_oButon);
    finishSide(tab->cl_fSideMenu());
    return typeNameOnTheCard(tab->cl_fDeviceList());
}

const QString told = QStringLiteral("Mixer › PLC: PLC adı");

} // namespace

class TestCardEntriesAtClose : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theQuitAsks();
    void aTabsCloseAsks();
    void aDeviceWindowSlidAwayKeepsTheText();
    void theSessionsEndAsksOrTellsOfTheText_data();
    void theSessionsEndAsksOrTellsOfTheText();
};

void TestCardEntriesAtClose::initTestCase()
{
    installShippedData();
    LinkSettings::cl_fSetTimeScale(0.02);
}

// The start page's "Cihazlar": the name typed on the card and not "Set";
// the quit asks, naming it; "Hayır" keeps the program and the text, "Evet"
// quits.
void TestCardEntriesAtClose::theQuitAsks()
{
    FoundController controller;
    MainWindowFixture f(QSize(1024, 700));
    QLineEdit *name = typeNameOnTheStartPagesCard(f);
    QVERIFY(name);

    f.window->close();
    QVERIFY(f.window->cl_fQuestionBanner()->isVisible());
    const QString question = f.window->cl_fQuestionLabel()->text();
    QVERIFY2(question.contains(QStringLiteral("Cihaz kartlarında gönderilmemiş giriş var")) &&
                 question.contains(told) && question.contains(QStringLiteral("Program kapanırsa")),
             qPrintable(question));
    f.finishBanner();
    QCOMPARE(f.window->cl_fQuestionButton(2)->text(), QStringLiteral("Hayır"));
    click(f.window->cl_fQuestionButton(2));
    QCOMPARE(f.quits, 0);
    QCOMPARE(name->text(), QStringLiteral("Kazan"));

    f.window->close();
    f.finishBanner();
    QVERIFY(f.window->cl_fQuestionLabel()->text().contains(told));
    QCOMPARE(f.window->cl_fQuestionButton(1)->text(), QStringLiteral("Evet"));
    click(f.window->cl_fQuestionButton(1));
    QTRY_VERIFY(!f.window->isVisible());
}

// A project's "Cihazlar" window: the tab's × asks, naming the entry;
// "Hayır" keeps the tab, "Evet" closes it.
void TestCardEntriesAtClose::aTabsCloseAsks()
{
    FoundController controller;
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab = nullptr;
    QLineEdit *name = nameTypedInAProject(f, tab);
    QVERIFY(name);

    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    const auto closeTab = [&] {
        QWidget *cross = bar->tabButton(1, QTabBar::RightSide);
        QVERIFY(cross && cross->isVisible());
        QTest::mouseClick(cross, Qt::LeftButton);
    };
    closeTab();
    QVERIFY(f.window->cl_fQuestionBanner()->isVisible());
    const QString question = f.window->cl_fQuestionLabel()->text();
    QVERIFY2(question.contains(told) && question.contains(QStringLiteral("Sekme kapanırsa")),
             qPrintable(question));
    f.finishBanner();
    click(f.window->cl_fQuestionButton(2));
    QCOMPARE(f.tabTexts(), QStringList({"Projeler", "Pump"}));
    QCOMPARE(name->text(), QStringLiteral("Kazan"));

    closeTab();
    f.finishBanner();
    click(f.window->cl_fQuestionButton(1));
    // Then the project's own question where it holds unsaved work, as the ×
    // asks it with no card entries.
    f.finishBanner();
    if (tab->cl_fEditor()->cl_fHoldsUnsavedWork()) {
        QVERIFY(f.window->cl_fQuestionLabel()->text().contains(QStringLiteral("Proje kaydedilsin mi?")));
        click(f.window->cl_fQuestionButton(2));
    }
    flushDeletes();
    QTRY_COMPARE(f.tabTexts(), QStringList({"Projeler"}));
}

// The project's device window slid away with the name typed: the card keeps
// it, the banner says so in amber, and the window shows it again.
void TestCardEntriesAtClose::aDeviceWindowSlidAwayKeepsTheText()
{
    FoundController controller;
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab = nullptr;
    QLineEdit *name = nameTypedInAProject(f, tab);
    QVERIFY(name);

    click(tab->cl_oDeviceButton->cl_oButon);
    finishSide(tab->cl_fSideMenu());
    QVERIFY(tab->cl_fSideMenu()->cl_fIsClosed());
    QTRY_VERIFY(bannerOf(f).contains(QStringLiteral("Cihaz kartında gönderilmemiş giriş duruyor")));
    QVERIFY(bannerOf(f).contains(told));
    QVERIFY(bannerIsAmber(f));

    click(tab->cl_oDeviceButton->cl_oButon);
    finishSide(tab->cl_fSideMenu());
    QCOMPARE(tab->cl_fDeviceList()->cl_fCards().size(), 1);
    QCOMPARE(tab->cl_fDeviceList()
                 ->cl_fCards()
                 .first()
                 ->findChild<QLineEdit *>(QStringLiteral("lineEdit"))
                 ->text(),
             QStringLiteral("Kazan"));
}

QTEST_MAIN(TestCardEntriesAtClose)
void TestCardEntriesAtClose::theSessionsEndAsksOrTellsOfTheText_data()
{
    QTest::addColumn<QByteArray>("end");   // the session manager's command
    QTest::addColumn<QString>("answer");   // the button clicked in the question; empty: none may come
    QTest::addColumn<QString>("expected"); // what the session manager hears
    QTest::addColumn<QString>("log");      // the warning line's start
    QTest::newRow("asked, the session kept")
        << QByteArray("end-ask") << QStringLiteral("Oturumu kapatma") << "not saved"
        << QStringLiteral("Oturumun kapanması durduruldu: cihaz kartlarında gönderilmemiş giriş var: ");
    QTest::newRow("asked, the text let go")
        << QByteArray("end-ask") << QStringLiteral("Yine de kapat") << "saved" << QString();
    QTest::newRow("no question allowed: told, the session goes on")
        << QByteArray("end") << QString() << "saved"
        << QStringLiteral("Oturum kapanıyor: cihaz kartlarında gönderilmemiş giriş var: ");
}

// A program in the desktop session (the session manager's stand-in reaches
// it through its X screen) with "Kazan" typed with the keys on the start
// page's card and not sent. The session ends: where it lets the program ask,
// the box "Oturum kapanıyor" names the entry; "Oturumu kapatma" calls the
// end off and keeps the text, "Yine de kapat" lets the session end. Where it
// does not, the session ends as asked, and the entry is named in a warning
// line and an amber banner.
void TestCardEntriesAtClose::theSessionsEndAsksOrTellsOfTheText()
{
    QFETCH(QByteArray, end);
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    QFETCH(QString, log);
    if (!VirtualScreen::available())
        QSKIP("needs Xvfb and xdotool (scripts/install-deps.sh installs them)");
    VirtualScreen screen;
    QVERIFY(screen.start());
    SessionManager desktop;
    const QString address = desktop.start();
    QVERIFY(!address.isEmpty());
    SessionWindow program;
    QVERIFY2(program.start(screen.display(), address), qPrintable(program.said()));
    const QString client = desktop.nextLine(QStringLiteral("registered ")).mid(11);
    QVERIFY(!client.isEmpty());

    {
        const SessionWindow::Met met = program.step(QStringLiteral("card"));
        QVERIFY2(met.done && met.question.isEmpty(), qPrintable(met.question + program.said()));
    }
    if (!answer.isEmpty())
        QVERIFY2(program.step(QStringLiteral("answer ") + answer).done, qPrintable(program.said()));
    desktop.tell(end);
    QCOMPARE(desktop.nextSave(), expected + QLatin1Char(' ') + client);

    const SessionWindow::Met met = program.step(QStringLiteral("look"));
    QVERIFY2(met.done && met.more.size() == 2, qPrintable(program.said()));
    if (answer.isEmpty()) {
        QCOMPARE(met.question, QString());
    } else {
        QCOMPARE(met.question, QStringLiteral("Oturum kapanıyor|Oturumu kapatma,Yine de kapat|") + answer);
    }
    if (!log.isEmpty()) {
        QVERIFY2(program.said().contains(log + told), qPrintable(program.said()));
        QVERIFY2(met.banner.startsWith(log + told), qPrintable(met.banner));
    }
    if (end == "end")
        QCOMPARE(met.more.at(1), QStringLiteral("amber"));
    if (expected == QStringLiteral("not saved"))
        QCOMPARE(met.more.at(0), QStringLiteral("Kazan"));
}

#include "tst_cardentriesatclose.moc"
