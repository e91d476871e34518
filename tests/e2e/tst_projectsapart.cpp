// Projects open side by side in the real main window keep their work to
// themselves, driven as a user drives them: three projects linked to one
// simulated controller, of which one downloads (the project copy, the run
// question and the messages that follow are that project's alone).
#include "app/ladderprojetabitem.h"
#include "app/mainwindow.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtaban.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/shippeddata.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/editor/plconlinebuttons.h"
#include "ladder/editor/plcrunframe.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/views/devicelist.h"
#include "link/views/plc_item.h"
#include "link/views/plcinfo.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/e2e/windowsteps.h"
#include "tests/link/linkpeers.h"
#include "tests/support/testenvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

// The simulated controller of this test listens here.
const QString kController = QStringLiteral("127.0.0.183");

// The maker's own controller: its MAC address has the maker's prefix.
QString controllerMac()
{
    return LinkSettings::cl_fMacVendorPrefix() + QStringLiteral("00:00:83");
}

// The library commands of a rung: a normally open contact and a coil.
constexpr int kContact = 0, kCoil = 6;

// A networked RZV-196R played by simctl, and the device object the program
// keeps for it, logged in and in the device map (as the discovery leaves it).
struct NetworkedController
{
    SimctlPeer peer{{QStringLiteral("--address"), kController, QStringLiteral("--mac"), controllerMac(),
                     QStringLiteral("--plc-model"), QStringLiteral("26"), QStringLiteral("--name"),
                     QStringLiteral("Tank PLC"), QStringLiteral("--cycle-ms"), QStringLiteral("1")}};
    // Device objects live as long as the program.
    _cl_DeviceObject *device = new _cl_DeviceObject;

    bool start()
    {
        if (!peer.cl_fStart())
            return false;
        device->cl_vMac = controllerMac();
        device->cl_vIp = kController;
        device->cl_vPassword = QStringLiteral("1234");
        device->cl_vName = QStringLiteral("Tank PLC");
        QSignalSpy events(device, &_cl_DeviceObject::cl_fDeviceStatus);
        device->cl_fConnect();
        if (!cl_fWaitUntil([&] { return cl_fStatusCodes(events).contains(int(cl_eConnected)); }, 20000))
            return false;
        device->cl_vConnected = true;
        cl_oDeviceMap.insert(device->cl_vMac, device);
        return true;
    }
    ~NetworkedController() { cl_oDeviceMap.remove(device->cl_vMac); }
};

} // namespace

class TestProjectsApart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void aDownloadIsAnsweredByTheProjectThatSentIt();

private:
    // A new project of the CPU model given whose one rung drives the output
    // given from the first input.
    _cl_LadderProjeTabItem *controllerProject(MainWindowFixture &f, const QString &name, const QString &model,
                                              int output);
    void showTab(MainWindowFixture &f, _cl_LadderProjeTabItem *tab);
    // The project's own "Cihazlar", the card of the controller, its password
    // and "Bağlan".
    void linkThroughCard(MainWindowFixture &f, _cl_LadderProjeTabItem *tab, _cl_DeviceObject *device);
    void plcWindowClick(_cl_editor *editor, QAbstractButton *button);
};

void TestProjectsApart::initTestCase()
{
    installShippedData();
    cpusiniflari::kaydet();
    cl_oGlobalEnv->cl_vOnlineChksumKontrol = false;
}

void TestProjectsApart::cleanup()
{
    LinkSettings::cl_fSetTimeScale(1.0);
}

_cl_LadderProjeTabItem *TestProjectsApart::controllerProject(MainWindowFixture &f, const QString &name,
                                                             const QString &model, int output)
{
    _cl_LadderProjeTabItem *tab = f.newQuietProject(name);
    if (!tab)
        return nullptr;
    _cl_editor *editor = tab->cl_fEditor();
    if (editor->cl_oKonfig->cl_fModulEkle(model, 25) < 0)
        return nullptr;
    // The commands come from the library once a CPU is placed.
    editor->cl_vOperandManager->cl_vCpuConfigured = 1;
    editor->cl_fKonfigKomutlarYukle();
    editor->cl_oKonfig->cl_fOperandDatalarUpdtae();
    tab->cl_fCpuCheckForMenuLock(editor->cl_oKonfig->cl_fCPUTipKodu());
    _cl_operandManager *operands = editor->cl_vOperandManager;
    _cl_operandDataDeger *input = operands->cl_fFindOperand(QStringLiteral("CPU_IP0"));
    _cl_operandDataDeger *coilOutput = operands->cl_fFindOperand(QStringLiteral("CPU_QP%1").arg(output));
    _cl_layer *page = editor->cl_oLayerList.value(0);
    if (!input || !coilOutput || !page)
        return nullptr;
    _cl_object *contact = page->cl_fCreateObject(kContact, QPointF(31.2, 160));
    _cl_object *coil = page->cl_fCreateObject(kCoil, QPointF(131.2, 160));
    if (!contact || !coil)
        return nullptr;
    contact->cl_fSetOperand(0, input);
    page->cl_fConnectToRail(contact->cl_vItemNo, true);
    coil->cl_fSetOperand(0, coilOutput);
    page->cl_fConnectCommands(contact->cl_vItemNo, coil->cl_vItemNo);
    return tab;
}

void TestProjectsApart::showTab(MainWindowFixture &f, _cl_LadderProjeTabItem *tab)
{
    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    const int index = f.window->cl_fTabs()->indexOf(tab);
    QVERIFY(index > 0);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    QCOMPARE(f.window->cl_fTabs()->currentWidget(), static_cast<QWidget *>(tab));
    finishSlides();
}

void TestProjectsApart::linkThroughCard(MainWindowFixture &f, _cl_LadderProjeTabItem *tab,
                                        _cl_DeviceObject *device)
{
    showTab(f, tab);
    clickButton(sideButton(tab->cl_fSideMenu(), QStringLiteral("Cihazlar")));
    _plc_item *card = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (_plc_item *each : tab->cl_fDeviceList()->cl_fCards())
                if (each->cl_fDevice() == device && each->isVisible())
                    card = each;
            return card != nullptr;
        }(),
        20000);
    finishSlides();
    auto *password = card->findChild<QLineEdit *>(QStringLiteral("lineEdit_2"));
    QVERIFY(password);
    QTest::mouseClick(password, Qt::LeftButton);
    QTest::keyClicks(password, QStringLiteral("1234"));
    clickButton(card->findChild<QAbstractButton *>(QStringLiteral("push_baglan")));
    QTRY_COMPARE_WITH_TIMEOUT(tab->cl_fEditor()->cl_fDeviceObject(true), device, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(tab->cl_fEditor()->cl_fStatusPanel()->cl_fState(), 1, 20000);
    clickButton(sideButton(tab->cl_fSideMenu(), QStringLiteral("Cihazlar")));
}

void TestProjectsApart::plcWindowClick(_cl_editor *editor, QAbstractButton *button)
{
    QVERIFY(button);
    if (!button->isVisible())
        clickButton(toolButton(editor, QStringLiteral("Cihaz")));
    QTRY_VERIFY(button->isEnabled());
    clickButton(button);
}

// Three projects linked to one controller (as an upload leaves them: the
// project brought back opens in a tab of its own, linked where it came
// from). A download from the first: the controller keeps that project's copy
// and no other, and only the project that downloaded asks whether to run it
// and tells how the download went; the others go on showing the controller.
// While the controller is busy, a download waits; one project's link mode
// outlives the closing of another linked project.
void TestProjectsApart::aDownloadIsAnsweredByTheProjectThatSentIt()
{
    LinkSettings::cl_fSetTimeScale(0.25);
    NetworkedController controller;
    QVERIFY(controller.start());
    _cl_DeviceObject *device = controller.device;

    MainWindowFixture f(QSize(1280, 800));
    QList<_cl_LadderProjeTabItem *> tabs;
    const QStringList names{QStringLiteral("TankUp"), QStringLiteral("Tank"), QStringLiteral("TankUp2")};
    for (int i = 0; i < names.size(); ++i) {
        tabs << controllerProject(f, names.at(i), QStringLiteral("RZV-196R"), i);
        QVERIFY(tabs.last());
    }
    for (_cl_LadderProjeTabItem *tab : qAsConst(tabs)) {
        linkThroughCard(f, tab, device);
        if (QTest::currentTestFailed())
            return;
    }
    _cl_editor *sender = tabs.at(0)->cl_fEditor();
    const QString senderFile = sender->cl_oProjeKunyesi.cl_vDosyaYolu;
    // What the others show before: the controller runs its program.
    for (int i = 1; i < tabs.size(); ++i) {
        _cl_editor *other = tabs.at(i)->cl_fEditor();
        other->cl_oDurumEtiketi->setText(QStringLiteral("önceki"));
        QVERIFY(!other->cl_fRunFrame()->isVisible());
    }

    showTab(f, tabs.at(0));
    plcWindowClick(sender, sender->cl_oPLCYukleButonu);
    QVERIFY2(!controller.peer.cl_fWaitFor(QStringLiteral("program "), 120000).isEmpty(),
             qPrintable(controller.peer.cl_fLines().join(QLatin1Char('\n'))));
    _cl_plcrunframe *question = sender->cl_fRunFrame();
    QTRY_VERIFY_WITH_TIMEOUT(question->isVisibleTo(question->parentWidget()), 60000);
    finishSlides();
    QVERIFY(!controller.peer.cl_fWaitFor(QStringLiteral("file ladderfile.dat"), 30000).isEmpty());

    // The controller was asked for one copy, the sender's, and keeps it.
    QCOMPARE(controller.peer.cl_fCount(QStringLiteral("rx tcp filecopy")), 1);
    QCOMPARE(controller.peer.cl_fLinesStartingWith(QStringLiteral("file ladderfile.dat")).size(), 1);
    QVERIFY(
        controller.peer.cl_fLinesStartingWith(QStringLiteral("file ladderfile.dat")).first().endsWith(" ok"));
    const QByteArray kept = fileBytes(controller.peer.cl_fOutDir() + QStringLiteral("/ladderfile.dat"));
    QVERIFY(!kept.isEmpty());
    QCOMPARE(qUncompress(kept), fileBytes(senderFile));

    // The sender asks; the others neither ask nor tell of a download they
    // did not make.
    QCOMPARE(sender->cl_oDurumEtiketi->text(), QStringLiteral("İmaj yüklendi.."));
    QVERIFY(sender->cl_fStatusPanel()->cl_vLogHtml.contains(QStringLiteral("Program yüklendi.")));
    for (int i = 1; i < tabs.size(); ++i) {
        _cl_editor *other = tabs.at(i)->cl_fEditor();
        QVERIFY2(!other->cl_fRunFrame()->isVisibleTo(other->cl_fRunFrame()->parentWidget()),
                 qPrintable(names.at(i)));
        QVERIFY2(!other->cl_fStatusPanel()->cl_vLogHtml.contains(QStringLiteral("Program yüklendi.")),
                 qPrintable(names.at(i)));
        QVERIFY2(!other->cl_oDurumEtiketi->text().contains(QStringLiteral("yüklen")),
                 qPrintable(names.at(i) + QStringLiteral(": ") + other->cl_oDurumEtiketi->text()));
        // The controller stopped for the download: that they show.
        QCOMPARE(other->cl_fStatusPanel()->cl_fState(), 0);
    }

    // "Devam" runs the sender's program.
    plcWindowClick(sender, question->findChild<QPushButton *>(QStringLiteral("pushButton_2")));
    QTRY_COMPARE_WITH_TIMEOUT(sender->cl_fStatusPanel()->cl_fState(), 1, 20000);

    // While the controller is busy with a transfer (a card's, another
    // project's), a download waits its turn: the user is told so, and
    // nothing is built or sent.
    _cl_editor *second = tabs.at(1)->cl_fEditor();
    showTab(f, tabs.at(1));
    const int programs = controller.peer.cl_fCount(QStringLiteral("program "));
    device->cl_vBusy = true;
    plcWindowClick(second, second->cl_oPLCYukleButonu);
    device->cl_vBusy = false;
    f.finishBanner();
    QVERIFY2(f.window->cl_fWarningLabel()->text().contains(
                 QStringLiteral("PLC başka bir işlemle meşgul; işlem bitince tekrar deneyiniz.")),
             qPrintable(f.window->cl_fWarningLabel()->text()));
    QCOMPARE(controller.peer.cl_fCount(QStringLiteral("program ")), programs);

    // The project whose program runs goes into link mode; closing the
    // third, linked to the same controller, leaves its live values coming.
    showTab(f, tabs.at(0));
    QTRY_COMPARE_WITH_TIMEOUT(sender->cl_fStatusPanel()->cl_fState(), 1, 20000);
    plcWindowClick(sender, sender->cl_oPLCLinkButonu);
    QTRY_VERIFY2_WITH_TIMEOUT(int(sender->cl_vLinkModu) == 2,
                              qPrintable(f.window->cl_fWarningLabel()->text()), 60000);
    _cl_operandDataDeger *input = sender->cl_vOperandManager->cl_fFindOperand(QStringLiteral("CPU_IP0"));
    QVERIFY(input);
    QTRY_COMPARE_WITH_TIMEOUT(input->cl_vLiveValue, QStringLiteral("0"), 20000);
    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    QWidget *close = bar->tabButton(f.window->cl_fTabs()->indexOf(tabs.at(2)), QTabBar::RightSide);
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    f.finishBanner();
    if (f.window->cl_fQuestionBanner()->isVisible())
        click(f.window->cl_fQuestionButton(2)); // "Hayır": nothing to keep
    flushDeletes();
    QCOMPARE(f.window->cl_fTabItems().size(), 2);
    QCOMPARE(int(sender->cl_vLinkModu), 2);
    controller.peer.cl_fControl(QStringLiteral("input 01"));
    QTRY_COMPARE_WITH_TIMEOUT(input->cl_vLiveValue, QStringLiteral("1"), 20000);
    plcWindowClick(sender, sender->cl_oPLCLinkButonu);
    QTRY_COMPARE_WITH_TIMEOUT(int(sender->cl_vLinkModu), 0, 20000);
}

LUMERA_TEST_MAIN(TestProjectsApart)
#include "tst_projectsapart.moc"
