// What is typed on a device card and not yet sent meets the program's
// closes as a user meets them: the quit and a project tab's × ask before
// they let it go ("Hayır" keeps the window, the tab and the text), and a
// device window slid away keeps the card with its text and says so in amber.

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
#include "tst_cardentriesatclose.moc"
