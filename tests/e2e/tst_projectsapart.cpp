// Projects open side by side in the real main window keep their work to
// themselves, driven as a user drives them: three projects linked to one
// simulated controller, of which one downloads (the project copy, the run
// question and the messages that follow are that project's alone); two
// projects with pictures on their panel screens and sub-programs of their
// own, switched between while a package is built and a simulation starts
// (each package, parameter table and value server holds its project's own).
#include "app/devicelistfile.h"
#include "app/ladderprojetabitem.h"
#include "app/mainwindow.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "core/bannerkind.h"
#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "core/shippeddata.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/findentry.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/komutpaleti.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/editor/plconlinebuttons.h"
#include "ladder/editor/plcrunframe.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/editor/statuslink.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/views/devicelist.h"
#include "link/views/pager.h"
#include "link/views/plc_item.h"
#include "link/views/plcinfo.h"
#include "platform/settingsstore.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/oprtablowidget.h"
#include "tables/parametrewidget.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/e2e/windowsteps.h"
#include "tests/link/linkpeers.h"
#include "tests/support/testenvironment.h"
#include "web/webpagekey.h"
#include "web/websocketserver.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTabBar>
#include <QTableView>
#include <QTcpServer>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QWebSocket>
#include <QtTest>

#include <functional>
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

// The library commands of a rung: a normally open contact and a coil; the
// picture of a panel screen.
constexpr int kContact = 0, kCoil = 6, kStaticImage = 146;

QString sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A port of loopback nobody holds now.
quint16 freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : quint16(0);
}

// The package as an independent reader sees it.
QJsonObject readPackage(const QString &path)
{
    QProcess reader;
    reader.start(QStringLiteral("python3"), {fixturePath(QStringLiteral("build/linreader.py")), path});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

// One request of a web page to the value server on the port, with the page
// key of the project; the reply, or what came instead.
QString ask(quint16 port, const QString &key, const QString &request)
{
    QWebSocket socket;
    QSignalSpy connected(&socket, &QWebSocket::connected);
    QSignalSpy replies(&socket, &QWebSocket::textMessageReceived);
    QSignalSpy closed(&socket, &QWebSocket::disconnected);
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/?t=%2").arg(port).arg(key)));
    if (!cl_fWaitUntil([&] { return !connected.isEmpty() || !closed.isEmpty(); }, 10000) ||
        connected.isEmpty())
        return QStringLiteral("<not connected>");
    socket.sendTextMessage(request);
    cl_fWaitUntil([&] { return !replies.isEmpty() || !closed.isEmpty(); }, 10000);
    return replies.isEmpty() ? QStringLiteral("<closed>") : replies.first().first().toString();
}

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

// Where a test of projects beside the simulated controller begins: the
// link's waits halved, no device list an earlier test left, the controller
// logged in (`started`), and the main window of the size given, whose
// banners stay until the next one comes.
struct ControllerDesk
{
    explicit ControllerDesk(QSize size = QSize(1280, 800)) : f(size) { f.window->cl_vBannerTimeMs = 3600000; }

    bool prepared = prepare();
    NetworkedController controller;
    bool started = controller.start();
    MainWindowFixture f;

private:
    static bool prepare()
    {
        LinkSettings::cl_fSetTimeScale(0.5);
        QFile::remove(_cl_deviceListFile::cl_fPath());
        return true;
    }
};

// How many project copies the controller stored whole.
int copiesStored(SimctlPeer &peer)
{
    int stored = 0;
    for (const QString &line : peer.cl_fLinesStartingWith(QStringLiteral("file ladderfile.dat")))
        stored += line.endsWith(QLatin1String(" ok")) ? 1 : 0;
    return stored;
}

// A control line to simctl, true once simctl took it.
bool controlled(SimctlPeer &peer, const QString &line)
{
    peer.cl_fControl(line);
    return !peer.cl_fWaitFor(QStringLiteral("ok ") + line.section(QLatin1Char(' '), 0, 0)).isEmpty();
}

// A card's notice as the user reads it.
QString plainNotice(_plc_item *card)
{
    QTextDocument document;
    document.setHtml(card->cl_fPager()->cl_fNoticeLabel()->text());
    return document.toPlainText().remove(QChar(0x200B)).trimmed();
}

// The banner's text as the user reads it.
QString plainBanner(MainWindowFixture &f)
{
    QTextDocument document;
    document.setHtml(f.window->cl_fWarningLabel()->text());
    return document.toPlainText().simplified();
}

} // namespace

class TestProjectsApart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void aDownloadIsAnsweredByTheProjectThatSentIt();
    void aStalledDownloadEndsAndFreesTheController();
    void aDownloadTakesTheControllerAtThePress();
    void aCardsHangingUploadKeepsTheController();
    void openingAProjectLogsInOnlyWithTheLinksPassword();
    void aCopyTheControllerDidNotStoreIsTold();
    void anUploadSaysWhetherItBringsTheRunningProgram_data();
    void anUploadSaysWhetherItBringsTheRunningProgram();
    void liveValuesWhereverTheLinkWasSwitchedOn();
    void eachProjectsBuildTableAndServerHoldItsOwn();
    void onlyAProjectWithWebPagesTakesTheValueServersPort();
    void thePaletteKeepsClearOfTheSecondTabsPLCWindow_data();
    void thePaletteKeepsClearOfTheSecondTabsPLCWindow();
    void aVerifyTellsOnlyWhatItsOwnProjectCompared();
    void eachPanelShowsTheProgramTheControllerHolds();
    void theValueFileButtonWaitsForALinkedController();

private:
    // A new project of the CPU model given whose one rung drives the output
    // given from the first input.
    _cl_LadderProjeTabItem *controllerProject(MainWindowFixture &f, const QString &name, const QString &model,
                                              int output);
    // "Dolum" (output 0) and "Bosaltma" (output 1), two such projects of an
    // RZV-196R; nulls when they could not be made.
    QPair<_cl_LadderProjeTabItem *, _cl_LadderProjeTabItem *> dolumAndBosaltma(MainWindowFixture &f);
    // A new project made with the start page's "Yeni", its file named in the
    // dialog; its tab.
    _cl_LadderProjeTabItem *startPageNew(MainWindowFixture &f, const QString &name);
    // The CPU model given placed in the project, and its one rung driving
    // the output given from the first input; the tab, or null.
    _cl_LadderProjeTabItem *configureController(_cl_LadderProjeTabItem *tab, const QString &model,
                                                int output);
    // A web page added to the project in its tree window ("Seçili alt
    // programı ekle" with the web page kind chosen); the page, or null.
    _cl_layer *addWebPage(MainWindowFixture &f, _cl_LadderProjeTabItem *tab);
    void showTab(MainWindowFixture &f, _cl_LadderProjeTabItem *tab);
    // The project's own "Cihazlar", the card of the controller, its password
    // and "Bağlan".
    void linkThroughCard(MainWindowFixture &f, _cl_LadderProjeTabItem *tab, _cl_DeviceObject *device);
    void plcWindowClick(_cl_editor *editor, QAbstractButton *button);
    // The console's login through: the status panel shows what the discovery
    // told before it is, and a download or link mode needs it, as a user
    // waits for it (a link through a card, a download and its run each log
    // in again).
    void awaitLogin(_cl_DeviceObject *device);
    // The start page's "Cihazlar" and the card of the controller on it, at
    // rest; null when it does not come.
    _plc_item *startPageCard(MainWindowFixture &f, _cl_DeviceObject *device);
    // Presses "Ayarlar" then "PLC Dur" on the card (back to its front page
    // first); the notice it shows then.
    QString stopOnCard(_plc_item *card);
    // The start page's "Cihazlar", the controller's card, "Ayarlar",
    // "Upload": the restore password and the target typed, "Devam"; until
    // the card shows the outcome, or went with the start page's list (the
    // project brought back opened in a tab of its own). The card, if left.
    QPointer<_plc_item> startPageUpload(MainWindowFixture &f, const QString &password, const QString &target);
    // An upload the controller is asked for and never answers (simctl's
    // "mute"), which it keeps serving ("keepupload"): the next copy sent to
    // it is not stored, its old copy served instead. The card says the
    // upload failed.
    void leaveAnUnansweredUpload(MainWindowFixture &f, SimctlPeer &peer, const QString &password,
                                 const QString &target);
    // "Program yükle" in the project's PLC window, until the run question
    // is up (the copy's outcome in).
    void downloadFrom(MainWindowFixture &f, _cl_LadderProjeTabItem *tab);
    // The tab's close button, and "Hayır" when it asks to save: nothing to keep.
    void closeTab(MainWindowFixture &f, _cl_LadderProjeTabItem *tab);
    // A new project of an RLQ-164R with a rung, a panel screen showing the
    // picture "logo.png" of its folder (drawn in the colour given), a
    // sub-program with the parameters given (inputs) and a web page.
    _cl_LadderProjeTabItem *panelProject(MainWindowFixture &f, const QString &name, const QColor &colour,
                                         const QString &subProgram, const QStringList &parameters);
    // A rung more on the project's first page: the first input drives the
    // output given. False when it cannot be placed.
    bool addRung(_cl_LadderProjeTabItem *tab, int output, qreal y);
    // The tab of the project at `path`, when it is open.
    _cl_LadderProjeTabItem *tabOf(MainWindowFixture &f, const QString &path);
    // A row of the project tree clicked, the tree shown first.
    void clickTreeRow(_cl_editor *editor, const QString &text);
    // The project's "Parametreler" opened: the names its table lists.
    QStringList parameterNames(_cl_LadderProjeTabItem *tab);
};

void TestProjectsApart::initTestCase()
{
    installShippedData();
    cpusiniflari::kaydet();
}

void TestProjectsApart::cleanup()
{
    LinkSettings::cl_fSetTimeScale(1.0);
}

_cl_LadderProjeTabItem *TestProjectsApart::controllerProject(MainWindowFixture &f, const QString &name,
                                                             const QString &model, int output)
{
    _cl_LadderProjeTabItem *tab = configureController(f.newQuietProject(name), model, output);
    // The link goes on without building the program again to compare it:
    // what these projects show is what the controller says.
    if (tab)
        tab->cl_fEditor()->cl_oKutuphane.cl_vOnlineChksumKontrol = false;
    return tab;
}

QPair<_cl_LadderProjeTabItem *, _cl_LadderProjeTabItem *>
TestProjectsApart::dolumAndBosaltma(MainWindowFixture &f)
{
    _cl_LadderProjeTabItem *dolum =
        controllerProject(f, QStringLiteral("Dolum"), QStringLiteral("RZV-196R"), 0);
    return {dolum, controllerProject(f, QStringLiteral("Bosaltma"), QStringLiteral("RZV-196R"), 1)};
}

_cl_LadderProjeTabItem *TestProjectsApart::startPageNew(MainWindowFixture &f, const QString &name)
{
    f.window->cl_vNewDialog = [&f, name](const QString &, const QString &) {
        return f.projects.path() + QLatin1Char('/') + name + QStringLiteral(".zpr");
    };
    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    finishSlides();
    const int before = f.window->cl_fTabItems().size();
    click(f.window->cl_fStartPage()->cl_fItems().at(0)->cl_oButon); // "Yeni"
    if (f.window->cl_fTabItems().size() != before + 1)
        return nullptr;
    _cl_LadderProjeTabItem *tab = f.window->cl_fTabItems().last();
    // The configuration window would come by itself half a second later.
    tab->cl_fKonfigTimer()->stop();
    return tab;
}

_cl_LadderProjeTabItem *TestProjectsApart::configureController(_cl_LadderProjeTabItem *tab,
                                                               const QString &model, int output)
{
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
    awaitLogin(device);
    clickButton(sideButton(tab->cl_fSideMenu(), QStringLiteral("Cihazlar")));
}

void TestProjectsApart::awaitLogin(_cl_DeviceObject *device)
{
    QTRY_COMPARE_WITH_TIMEOUT(int(device->cl_vCommStatus), 7, 60000);
}

QPointer<_plc_item> TestProjectsApart::startPageUpload(MainWindowFixture &f, const QString &password,
                                                       const QString &target)
{
    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    finishSlides();
    _cl_devicelist *list = f.window->cl_fDeviceList();
    QPointer<_plc_item> card;
    const auto found = [&] {
        for (_plc_item *each : list->cl_fCards())
            if (each->cl_fDevice() && each->cl_fDevice()->cl_vMac == controllerMac() && each->isVisible())
                card = each;
        return card != nullptr;
    };
    // The start page's "Cihazlar", unless its list is open already.
    if (!found())
        clickButton(sideButton(f.window->cl_fStartPage(), QStringLiteral("Cihazlar")));
    if (!cl_fWaitUntil(found, 20000))
        return nullptr;
    finishSlides();
    const auto idle = [&card] { return card && !card->cl_fPager()->cl_fBusy(); };
    if (!cl_fWaitUntil(idle, 10000))
        return nullptr;
    // Back to the card's front page, as the user leaves what it showed last.
    while (card->cl_fPager()->cl_fHistory().size() > 1) {
        clickButton(card->cl_fPager()->cl_fBackButton());
        if (!cl_fWaitUntil(idle, 10000))
            return nullptr;
    }
    clickButton(card->findChild<QAbstractButton *>(QStringLiteral("push_ayarlar")));
    if (!cl_fWaitUntil(idle, 10000))
        return nullptr;
    clickButton(card->findChild<QAbstractButton *>(QStringLiteral("toolButton_3")));
    if (!cl_fWaitUntil(idle, 10000))
        return nullptr;
    const QList<QPair<const char *, QString>> fields{{"lineEdit_16", password}, {"lineEdit_17", target}};
    for (const auto &field : fields) {
        auto *edit = card->findChild<QLineEdit *>(QLatin1String(field.first));
        if (!edit)
            return nullptr;
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, field.second);
    }
    clickButton(card->findChild<QAbstractButton *>(QStringLiteral("pushButton_6")));
    cl_fWaitUntil(
        [&card] {
            return !card || (!card->cl_fAwaitingOutcome() && !card->cl_fPager()->cl_fBusy() &&
                             card->cl_fPager()->cl_fHistory().last() != QStringLiteral("Upload"));
        },
        120000);
    return card;
}

void TestProjectsApart::downloadFrom(MainWindowFixture &f, _cl_LadderProjeTabItem *tab)
{
    showTab(f, tab);
    _cl_editor *editor = tab->cl_fEditor();
    awaitLogin(editor->cl_fDeviceObject(false));
    // An earlier question still sliding away is gone before this download
    // asks its own.
    finishSlides();
    editor->cl_oDurumEtiketi->clear();
    plcWindowClick(editor, editor->cl_oPLCYukleButonu);
    // The run question comes once the controller confirmed the program and
    // the copy's outcome is in (the state line says "Program yüklendi.."
    // when the program is in, before the copy, and again with the question).
    const auto asked = [editor] {
        const _cl_plcrunframe *offer = editor->cl_fRunFrame();
        return offer && offer->isVisibleTo(offer->parentWidget()) &&
               offer->x() < offer->parentWidget()->width();
    };
    // A copy the controller did not store leaves the line naming that step,
    // the question up all the same.
    const auto state = [editor] { return editor->cl_oDurumEtiketi->text(); };
    // Where the question stands, for a message.
    const auto where = [editor] {
        const _cl_plcrunframe *offer = editor->cl_fRunFrame();
        if (!offer || !offer->parentWidget())
            return QStringLiteral("no question");
        return QStringLiteral("question at x %1 in an area %2 wide%3%4")
            .arg(offer->x())
            .arg(offer->parentWidget()->width())
            .arg(offer->isVisibleTo(offer->parentWidget()) ? QString() : QStringLiteral(", hidden"))
            .arg(editor->cl_oSlideAnimation ? QStringLiteral(", sliding") : QString());
    };
    // The question waited for is at rest in sight: every slide (the
    // question's own, and a panel's that changes the area it stands in) has
    // ended when it is looked at, on a busy machine as on an idle one.
    QTRY_VERIFY2_WITH_TIMEOUT(slidesEnded() && asked() &&
                                  (state() == QStringLiteral("Program yüklendi..") ||
                                   state() == QStringLiteral("Program yüklendi, proje kopyası yazılamadı!")),
                              qPrintable(QStringLiteral("state \"%1\", %2; banner \"%3\"; log %4")
                                             .arg(state(), where(), plainBanner(f))
                                             .arg(editor->cl_fStatusPanel()->cl_vLogHtml.right(1500))),
                              120000);
    // It stays once the events after it are handled.
    finishSlides();
    QVERIFY2(asked(), qPrintable(QStringLiteral("state \"%1\", %2").arg(state(), where())));
}

void TestProjectsApart::plcWindowClick(_cl_editor *editor, QAbstractButton *button)
{
    QVERIFY(button);
    if (!button->isVisible())
        clickButton(toolButton(editor, QStringLiteral("Cihaz")));
    QTRY_VERIFY(button->isEnabled());
    clickButton(button);
}

_plc_item *TestProjectsApart::startPageCard(MainWindowFixture &f, _cl_DeviceObject *device)
{
    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    finishSlides();
    _cl_devicelist *list = f.window->cl_fDeviceList();
    if (!list->isVisible()) {
        QAbstractButton *devices = sideButton(f.window->cl_fStartPage(), QStringLiteral("Cihazlar"));
        if (!devices)
            return nullptr;
        QTest::mouseClick(devices, Qt::LeftButton);
        finishSlides();
    }
    _plc_item *card = nullptr;
    cl_fWaitUntil(
        [&] {
            for (_plc_item *each : list->cl_fCards())
                if (each->cl_fDevice() == device && each->isVisible())
                    card = each;
            return card != nullptr;
        },
        20000);
    if (card && !cl_fWaitUntil([card] { return !card->cl_fPager()->cl_fBusy(); }, 20000))
        return nullptr;
    return card;
}

QString TestProjectsApart::stopOnCard(_plc_item *card)
{
    const auto settle = [card] { return cl_fWaitUntil([card] { return !card->cl_fPager()->cl_fBusy(); }); };
    card->cl_fPager()->cl_vBackSteps = -1;
    if (card->cl_fPager()->cl_fHistory().size() > 1)
        QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
    settle();
    QTest::mouseClick(card->findChild<QAbstractButton *>(QStringLiteral("push_ayarlar")), Qt::LeftButton);
    settle();
    QTest::mouseClick(card->findChild<QAbstractButton *>(QStringLiteral("toolButton_7")), Qt::LeftButton);
    settle();
    if (card->cl_fPager()->cl_fHistory().last() != QLatin1String("Uyar"))
        return QString();
    QTextDocument notice;
    notice.setHtml(card->cl_fPager()->cl_fNoticeLabel()->text());
    return notice.toPlainText().remove(QChar(0x200B)).trimmed();
}

void TestProjectsApart::closeTab(MainWindowFixture &f, _cl_LadderProjeTabItem *tab)
{
    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    QWidget *close = bar->tabButton(f.window->cl_fTabs()->indexOf(tab), QTabBar::RightSide);
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    f.finishBanner();
    if (f.window->cl_fQuestionBanner()->isVisible())
        click(f.window->cl_fQuestionButton(2));
    flushDeletes();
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
    // Every step waits for the controller's answers: half the link's own
    // time-outs (15 s for a login), which a busy machine does not outrun.
    LinkSettings::cl_fSetTimeScale(0.5);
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
    awaitLogin(device);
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
    QCOMPARE(sender->cl_oDurumEtiketi->text(), QStringLiteral("Program yüklendi.."));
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
    awaitLogin(device);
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
    awaitLogin(device);
    plcWindowClick(sender, sender->cl_oPLCLinkButonu);
    QTRY_VERIFY2_WITH_TIMEOUT(int(sender->cl_vLinkModu) == 2,
                              qPrintable(f.window->cl_fWarningLabel()->text()), 60000);
    _cl_operandDataDeger *input = sender->cl_vOperandManager->cl_fFindOperand(QStringLiteral("CPU_IP0"));
    QVERIFY(input);
    QTRY_COMPARE_WITH_TIMEOUT(input->cl_vLiveValue, QStringLiteral("0"), 20000);
    closeTab(f, tabs.at(2));
    QCOMPARE(f.window->cl_fTabItems().size(), 2);
    QCOMPARE(int(sender->cl_vLinkModu), 2);
    controller.peer.cl_fControl(QStringLiteral("input 01"));
    QTRY_COMPARE_WITH_TIMEOUT(input->cl_vLiveValue, QStringLiteral("1"), 20000);
    plcWindowClick(sender, sender->cl_oPLCLinkButonu);
    QTRY_COMPARE_WITH_TIMEOUT(int(sender->cl_vLinkModu), 0, 20000);
}

// Two projects linked to one controller that never takes a whole image (it
// waits for a byte more). The first project's download ends by itself once
// the controller has stopped acknowledging it: the project says that the
// program was not loaded and why, asks nothing, and the controller is free
// again. Meanwhile the second project's download is refused as the
// controller is busy; afterwards it goes through. "PLC Program dur" stops a
// download at once, without a stop command to the controller.
void TestProjectsApart::aStalledDownloadEndsAndFreesTheController()
{
    LinkSettings::cl_fSetTimeScale(0.5);
    // The device list an earlier test of this program left would give the
    // window a record of its own for the controller.
    QFile::remove(_cl_deviceListFile::cl_fPath());
    NetworkedController controller;
    QVERIFY(controller.start());
    _cl_DeviceObject *device = controller.device;
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *first =
        controllerProject(f, QStringLiteral("Dolum"), QStringLiteral("RZV-196R"), 0);
    _cl_LadderProjeTabItem *second =
        controllerProject(f, QStringLiteral("Bosaltma"), QStringLiteral("RZV-196R"), 1);
    QVERIFY(first && second);
    for (_cl_LadderProjeTabItem *tab : {first, second}) {
        linkThroughCard(f, tab, device);
        if (QTest::currentTestFailed())
            return;
    }
    _cl_editor *stalled = first->cl_fEditor();
    _cl_editor *waiting = second->cl_fEditor();
    controller.peer.cl_fControl(QStringLiteral("wrongcount 1"));
    QVERIFY(!controller.peer.cl_fWaitFor(QStringLiteral("ok wrongcount")).isEmpty());
    // What the user does while a download runs comes from the event loop, as
    // a click does, once the image is going out.
    const auto whileSending = [&](const std::function<void()> &step) {
        auto done = std::make_shared<bool>(false);
        connect(device, &_cl_DeviceObject::cl_fDeviceStatus, this, [done, step](DeviceStatus status) {
            if (status != cl_eSendProgress || *done)
                return;
            *done = true;
            QTimer::singleShot(0, step);
        });
    };

    // While the transfer hangs, the other project's download and stop are
    // refused, and so is the start page card's stop.
    QString refusal;
    QList<QVariantList> othersTold;
    QString cardNotice;
    QElapsedTimer hanging;
    QSignalSpy told(waiting, &_cl_editor::cl_fUyar);
    const int stopsBefore = controller.peer.cl_fCount(QStringLiteral("rx tcp stop"));
    whileSending([&] {
        hanging.start();
        showTab(f, second);
        plcWindowClick(waiting, waiting->cl_oPLCYukleButonu);
        f.finishBanner();
        refusal = f.window->cl_fWarningLabel()->text();
        plcWindowClick(waiting, waiting->cl_oPLCDurButonu);
        othersTold = told;
        if (_plc_item *card = startPageCard(f, device))
            cardNotice = stopOnCard(card);
    });
    showTab(f, first);
    awaitLogin(device);
    plcWindowClick(stalled, stalled->cl_oPLCYukleButonu);
    // The stalled download has ended by itself once the controller fell
    // silent (15 s at this scale), not at the transfer's whole limit (90 s),
    // and says why; the controller is free.
    QTRY_VERIFY_WITH_TIMEOUT(!device->cl_vBusy, 60000);
    QVERIFY(hanging.isValid());
    QVERIFY2(hanging.elapsed() < 60000, qPrintable(QString::number(hanging.elapsed())));
    QVERIFY2(
        refusal.contains(QStringLiteral("PLC başka bir işlemle meşgul; işlem bitince tekrar deneyiniz.")),
        qPrintable(refusal));
    const QVariantList busy{QStringLiteral("PLC başka bir işlemle meşgul; işlem bitince tekrar deneyiniz."), 1};
    QCOMPARE(othersTold, (QList<QVariantList>{busy, busy}));
    QCOMPARE(cardNotice, QStringLiteral("PLC başka bir işlemle meşgul; işlem bitince tekrar deneyiniz."));
    QCOMPARE(controller.peer.cl_fCount(QStringLiteral("rx tcp stop")), stopsBefore);
    QCOMPARE(controller.peer.cl_fCount(QStringLiteral("rx tcp program enable")), 1);
    QTRY_COMPARE(stalled->cl_oDurumEtiketi->text(), QStringLiteral("Program yüklenemedi!!"));
    QVERIFY(stalled->cl_fStatusPanel()->cl_vLogHtml.contains(QStringLiteral("PLC cevap vermedi.")));
    QVERIFY(!stalled->cl_fRunFrame()->isVisibleTo(stalled->cl_fRunFrame()->parentWidget()));
    QCOMPARE(stalled->cl_oStopEtiketi->text(), QStringLiteral("STOP"));

    // The other project's download goes through.
    controller.peer.cl_fControl(QStringLiteral("wrongcount 0"));
    QVERIFY(!controller.peer.cl_fWaitFor(QStringLiteral("ok wrongcount")).isEmpty());
    showTab(f, second);
    awaitLogin(device);
    plcWindowClick(waiting, waiting->cl_oPLCYukleButonu);
    const QString stored = controller.peer.cl_fWaitFor(QStringLiteral("program "), 120000);
    QVERIFY2(stored.endsWith(QLatin1String(" ok")), qPrintable(stored));
    QTRY_VERIFY_WITH_TIMEOUT(waiting->cl_fRunFrame()->isVisibleTo(waiting->cl_fRunFrame()->parentWidget()),
                             60000);
    finishSlides();

    // The user's stop: "PLC Program dur" while the first project's download
    // hangs again ends it at once, and sends the controller no stop command.
    controller.peer.cl_fControl(QStringLiteral("wrongcount 1"));
    QVERIFY(!controller.peer.cl_fWaitFor(QStringLiteral("ok wrongcount")).isEmpty());
    showTab(f, first);
    awaitLogin(device);
    const int stops = controller.peer.cl_fCount(QStringLiteral("rx tcp stop"));
    bool pressed = false;
    whileSending([&] {
        pressed = true;
        plcWindowClick(stalled, stalled->cl_oPLCDurButonu);
    });
    plcWindowClick(stalled, stalled->cl_oPLCYukleButonu);
    QTRY_VERIFY_WITH_TIMEOUT(!device->cl_vBusy, 60000);
    QVERIFY(pressed);
    QTRY_COMPARE(stalled->cl_oDurumEtiketi->text(), QStringLiteral("Program yüklenemedi!!"));
    QVERIFY(stalled->cl_fStatusPanel()->cl_vLogHtml.contains(
        QStringLiteral("İşlem kullanıcı tarafından durduruldu.")));
    QCOMPARE(controller.peer.cl_fCount(QStringLiteral("rx tcp stop")), stops);
    QVERIFY(!stalled->cl_fRunFrame()->isVisibleTo(stalled->cl_fRunFrame()->parentWidget()));
}

// Two projects linked to one controller. A download pressed in the first
// takes the controller at the press: while its program is still being
// built, the user shows the second project and presses its download, which
// is refused as busy. Nothing logs in again meanwhile, and the first
// download goes through and asks to run the program.
void TestProjectsApart::aDownloadTakesTheControllerAtThePress()
{
    LinkSettings::cl_fSetTimeScale(0.5);
    QFile::remove(_cl_deviceListFile::cl_fPath());
    NetworkedController controller;
    QVERIFY(controller.start());
    _cl_DeviceObject *device = controller.device;
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *first =
        controllerProject(f, QStringLiteral("Dolum"), QStringLiteral("RZV-196R"), 0);
    _cl_LadderProjeTabItem *second =
        controllerProject(f, QStringLiteral("Bosaltma"), QStringLiteral("RZV-196R"), 1);
    QVERIFY(first && second);
    for (_cl_LadderProjeTabItem *tab : {first, second}) {
        linkThroughCard(f, tab, device);
        if (QTest::currentTestFailed())
            return;
    }
    _cl_editor *sender = first->cl_fEditor();
    _cl_editor *other = second->cl_fEditor();
    showTab(f, first);
    awaitLogin(device);
    const int logins = controller.peer.cl_fCount(QStringLiteral("login ok tcp"));

    // The second press comes while the first project's program is built; so
    // do the other project's "PLC Program dur" and "PLC Program çalış".
    QString refusal;
    QList<QVariantList> othersTold;
    QSignalSpy told(other, &_cl_editor::cl_fUyar);
    bool pressed = false;
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (pressed || sender->cl_oDurumEtiketi->text() != QStringLiteral("Program derleniyor.."))
            return;
        pressed = true;
        watch.stop();
        showTab(f, second);
        plcWindowClick(other, other->cl_oPLCYukleButonu);
        f.finishBanner();
        refusal = f.window->cl_fWarningLabel()->text();
        plcWindowClick(other, other->cl_oPLCDurButonu);
        plcWindowClick(other, other->cl_oPLCCalisButonu);
        othersTold = told;
    });
    watch.start();
    plcWindowClick(sender, sender->cl_oPLCYukleButonu);
    const QString stored = controller.peer.cl_fWaitFor(QStringLiteral("program "), 120000);
    QVERIFY2(stored.endsWith(QLatin1String(" ok")), qPrintable(controller.peer.cl_fLines().join('\n')));
    QVERIFY(pressed);
    QVERIFY2(
        refusal.contains(QStringLiteral("PLC başka bir işlemle meşgul; işlem bitince tekrar deneyiniz.")),
        qPrintable(refusal));
    const QVariantList busy{QStringLiteral("PLC başka bir işlemle meşgul; işlem bitince tekrar deneyiniz."), 1};
    QCOMPARE(othersTold, (QList<QVariantList>{busy, busy, busy}));
    QCOMPARE(controller.peer.cl_fCount(QStringLiteral("rx tcp stop")), 0);
    QCOMPARE(controller.peer.cl_fCount(QStringLiteral("rx tcp run")), 0);
    QVERIFY(!other->cl_fRunFrame()->isVisibleTo(other->cl_fRunFrame()->parentWidget()));
    _cl_plcrunframe *question = sender->cl_fRunFrame();
    QTRY_VERIFY_WITH_TIMEOUT(question->isVisibleTo(question->parentWidget()), 60000);
    QCOMPARE(controller.peer.cl_fCount(QStringLiteral("rx tcp program enable")), 1);
    // The tab switch and the refused press logged in to the console nowhere
    // (the download logs in to its data port).
    QCOMPARE(controller.peer.cl_fCount(QStringLiteral("login wrong")), 0);
    QCOMPARE(controller.peer.cl_fCount(QStringLiteral("login ok tcp")), logins);
    QVERIFY(!other->cl_fRunFrame()->isVisibleTo(other->cl_fRunFrame()->parentWidget()));
    QVERIFY(!other->cl_fStatusPanel()->cl_vLogHtml.contains(QStringLiteral("Program yüklen")));
    // The controller is free once the download has ended: the second
    // project's download goes through.
    QTRY_VERIFY_WITH_TIMEOUT(!device->cl_vBusy, 60000);
    showTab(f, second);
    plcWindowClick(other, other->cl_oPLCYukleButonu);
    QTRY_COMPARE_WITH_TIMEOUT(controller.peer.cl_fCount(QStringLiteral("rx tcp program enable")), 2, 120000);
    QTRY_VERIFY_WITH_TIMEOUT(other->cl_fRunFrame()->isVisibleTo(other->cl_fRunFrame()->parentWidget()),
                             60000);
    QCOMPARE(controller.peer.cl_fCount(QStringLiteral("login wrong")), 0);
}

// A project linked to a controller while the start page's card uploads from
// it, and the controller takes the upload command and answers nothing: the
// project's "Program yükle", "PLC Program dur" and "PLC Program çalış" are
// refused as busy where the user looks and send nothing; the upload goes on
// over the console it started on and ends by itself, with its own reason.
// Then the controller is free, and the project's download goes through.
void TestProjectsApart::aCardsHangingUploadKeepsTheController()
{
    LinkSettings::cl_fSetTimeScale(0.5);
    QFile::remove(_cl_deviceListFile::cl_fPath());
    NetworkedController controller;
    QVERIFY(controller.start());
    _cl_DeviceObject *device = controller.device;
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *tab = controllerProject(f, QStringLiteral("Dolum"), QStringLiteral("RZV-196R"), 0);
    QVERIFY(tab);
    linkThroughCard(f, tab, device);
    if (QTest::currentTestFailed())
        return;
    _cl_editor *editor = tab->cl_fEditor();
    awaitLogin(device);
    const void *console = device->cl_oTCPTelnet;
    const int logins = controller.peer.cl_fCount(QStringLiteral("login "));

    // The start page's card: "Ayarlar", "Upload", the restore password and a
    // file to write, "Devam". The controller takes the command and is silent.
    controller.peer.cl_fControl(QStringLiteral("mute 1"));
    QVERIFY(!controller.peer.cl_fWaitFor(QStringLiteral("ok mute")).isEmpty());
    _plc_item *card = startPageCard(f, device);
    QVERIFY(card);
    const auto settle = [card] { QTRY_VERIFY(!card->cl_fPager()->cl_fBusy()); };
    QTest::mouseClick(card->findChild<QAbstractButton *>(QStringLiteral("push_ayarlar")), Qt::LeftButton);
    settle();
    QTest::mouseClick(card->findChild<QAbstractButton *>(QStringLiteral("toolButton_3")), Qt::LeftButton);
    settle();
    QTemporaryDir folder;
    const QList<QPair<const char *, QString>> fields{{"lineEdit_16", QStringLiteral("9382")},
                                                     {"lineEdit_17", folder.path() + QStringLiteral("/Geri.zpr")}};
    for (const auto &field : fields) {
        auto *edit = card->findChild<QLineEdit *>(QLatin1String(field.first));
        QVERIFY(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, field.second);
    }

    // The project's presses come while the upload waits for its answer (as a
    // user's click does, from the event loop the wait turns). The PLC window
    // and the banners slide by themselves meanwhile: no slide is hurried on.
    QSignalSpy told(editor, &_cl_editor::cl_fUyar);
    bool pressed = false;
    bool windowOut = false;
    bool bannerIn = false;
    bool busyThen = false;
    bool sameConsole = false;
    QString pageThen;
    QString warning;
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (pressed || controller.peer.cl_fCount(QStringLiteral("rx tcp upload")) == 0)
            return;
        pressed = true;
        watch.stop();
        showTab(f, tab);
        QTest::mouseClick(toolButton(editor, QStringLiteral("Cihaz")), Qt::LeftButton);
        windowOut = cl_fWaitUntil(
            [&] { return !editor->cl_oUstPanel->cl_fAnimation() && editor->cl_oPLCYukleButonu->isVisible(); },
            10000);
        for (QAbstractButton *button :
             {editor->cl_oPLCYukleButonu, editor->cl_oPLCDurButonu, editor->cl_oPLCCalisButonu})
            if (windowOut && button->isEnabled())
                QTest::mouseClick(button, Qt::LeftButton);
        bannerIn = cl_fWaitUntil(
            [&] {
                return told.size() == 3 && !f.window->cl_fBannerAnimation() &&
                       f.window->cl_fWarningBanner()->isVisible();
            },
            10000);
        warning = f.window->cl_fWarningLabel()->text();
        // The upload goes on as it was: the controller busy with it over the
        // console it started on, the card on its progress page.
        busyThen = device->cl_vBusy;
        sameConsole = static_cast<const void *>(device->cl_oTCPTelnet) == console;
        pageThen = card->cl_fPager()->cl_fHistory().last();
    });
    watch.start();
    QTest::mouseClick(card->findChild<QAbstractButton *>(QStringLiteral("pushButton_6")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(pressed, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!device->cl_vBusy, 60000);

    const QString busy = QStringLiteral("PLC başka bir işlemle meşgul; işlem bitince tekrar deneyiniz.");
    QVERIFY(windowOut);
    QVERIFY(bannerIn);
    QVERIFY2(warning.contains(busy), qPrintable(warning));
    QCOMPARE(told.size(), 3);
    for (const QVariantList &message : qAsConst(told))
        QCOMPARE(message, (QVariantList{busy, 1}));
    QVERIFY(!editor->cl_fRunFrame()->isVisibleTo(editor->cl_fRunFrame()->parentWidget()));
    QVERIFY(busyThen);
    QVERIFY(sameConsole);
    QCOMPARE(pageThen, QStringLiteral("Upload"));
    QCOMPARE(controller.peer.cl_fCount(QStringLiteral("login ")), logins);
    QCOMPARE(controller.peer.cl_fCount(QStringLiteral("rx tcp program")), 0);
    QCOMPARE(controller.peer.cl_fCount(QStringLiteral("rx tcp stop")), 0);
    QCOMPARE(controller.peer.cl_fCount(QStringLiteral("rx tcp run")), 0);

    // It ended by itself, with its own reason, on the card that started it.
    QTRY_COMPARE_WITH_TIMEOUT(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"), 20000);
    QTextDocument notice;
    notice.setHtml(card->cl_fPager()->cl_fNoticeLabel()->text());
    QCOMPARE(notice.toPlainText().remove(QChar(0x200B)).trimmed().simplified(),
             QStringLiteral("Geri yükleme yapılamadı! PLC cevap vermedi."));
    QCOMPARE(controller.peer.cl_fCount(QStringLiteral("login ")), logins);

    // The controller is free: the project's download goes through.
    controller.peer.cl_fControl(QStringLiteral("mute 0"));
    QVERIFY(!controller.peer.cl_fWaitFor(QStringLiteral("ok mute")).isEmpty());
    showTab(f, tab);
    plcWindowClick(editor, editor->cl_oPLCYukleButonu);
    const QString stored = controller.peer.cl_fWaitFor(QStringLiteral("program "), 120000);
    QVERIFY2(stored.endsWith(QLatin1String(" ok")), qPrintable(controller.peer.cl_fLines().join('\n')));
    QTRY_VERIFY_WITH_TIMEOUT(editor->cl_fRunFrame()->isVisibleTo(editor->cl_fRunFrame()->parentWidget()),
                             60000);
}

// A project saved linked to a controller that this run of the program only
// saw on the network (no one gave its password here): opening it tries no
// login. The user's own link through the card is the first the controller
// sees.
void TestProjectsApart::openingAProjectLogsInOnlyWithTheLinksPassword()
{
    LinkSettings::cl_fSetTimeScale(0.5);
    QFile::remove(_cl_deviceListFile::cl_fPath());
    NetworkedController controller;
    QVERIFY(controller.peer.cl_fStart());
    _cl_DeviceObject *device = controller.device;
    device->cl_vMac = controllerMac();
    device->cl_vIp = kController;
    device->cl_vName = QStringLiteral("Tank PLC");
    device->cl_vConnected = true; // the discovery has seen it
    cl_oDeviceMap.insert(device->cl_vMac, device);

    MainWindowFixture f(QSize(1280, 800));
    QString path;
    {
        _cl_LadderProjeTabItem *tab =
            controllerProject(f, QStringLiteral("Dolum"), QStringLiteral("RZV-196R"), 0);
        QVERIFY(tab);
        _cl_editor *editor = tab->cl_fEditor();
        path = editor->cl_oProjeKunyesi.cl_vDosyaYolu;
        editor->cl_oProjeKunyesi.cl_vBagliCihaz = controllerMac();
        editor->cl_fProjeKaydetDosya(path);
        closeTab(f, tab);
    }
    _cl_LadderProjeTabItem *opened = f.openThroughStartPage(path);
    QVERIFY(opened);
    showTab(f, opened);
    QTRY_COMPARE_WITH_TIMEOUT(opened->cl_fEditor()->cl_fDeviceObject(false), device, 20000);
    // Anything the opening sent has reached the controller by the time it
    // answers the user's own login.
    linkThroughCard(f, opened, device);
    QCOMPARE(controller.peer.cl_fLinesStartingWith(QStringLiteral("login ")),
             QStringList{QStringLiteral("login ok tcp")});
}

void TestProjectsApart::leaveAnUnansweredUpload(MainWindowFixture &f, SimctlPeer &peer, const QString &password,
                                                const QString &target)
{
    QVERIFY(controlled(peer, QStringLiteral("keepupload 1")));
    QVERIFY(controlled(peer, QStringLiteral("mute 1")));
    QPointer<_plc_item> card = startPageUpload(f, password, target);
    QVERIFY(card);
    QCOMPARE(plainNotice(card), QStringLiteral("Geri yükleme yapılamadı!\nPLC cevap vermedi."));
    QVERIFY(controlled(peer, QStringLiteral("mute 0")));
}

// A controller that holds another project's copy, asked for an upload it
// never answered (simctl's "mute"): the project downloaded next leaves its
// own copy there, which a later upload brings back. When the copy is not
// stored (its area cannot be erased; a controller that serves its old copy
// instead of taking the new one), the project says so, why, and that the
// controller holds no copy of it, and still asks whether to run the program
// the controller took.
void TestProjectsApart::aCopyTheControllerDidNotStoreIsTold()
{
    LinkSettings::cl_fSetTimeScale(0.5);
    QFile::remove(_cl_deviceListFile::cl_fPath());
    NetworkedController controller;
    QVERIFY(controller.start());
    SimctlPeer &peer = controller.peer;
    MainWindowFixture f(QSize(1280, 800));
    f.window->cl_vBannerTimeMs = 3600000;
    _cl_LadderProjeTabItem *older =
        controllerProject(f, QStringLiteral("Tank"), QStringLiteral("RZV-196R"), 0);
    _cl_LadderProjeTabItem *tab =
        controllerProject(f, QStringLiteral("Dolum"), QStringLiteral("RZV-196R"), 1);
    QVERIFY(older && tab);
    for (_cl_LadderProjeTabItem *each : {older, tab}) {
        linkThroughCard(f, each, controller.device);
        if (QTest::currentTestFailed())
            return;
    }
    _cl_editor *editor = tab->cl_fEditor();
    const QString password = editor->cl_oProjeKunyesi.cl_vGeriYuklemeSifresi;
    QVERIFY(editor->cl_oProjeKunyesi.cl_vGeriYuklemeAktif);
    QTemporaryDir restored;

    // The older project's copy is what the controller holds.
    downloadFrom(f, older);
    QTRY_COMPARE_WITH_TIMEOUT(copiesStored(peer), 1, 30000);

    // The start page's upload while the controller answers nothing: it ends
    // by itself and says why.
    peer.cl_fControl(QStringLiteral("mute 1"));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok mute")).isEmpty());
    QPointer<_plc_item> card = startPageUpload(f, password, restored.filePath(QStringLiteral("Sessiz.zpr")));
    QVERIFY(card);
    QCOMPARE(plainNotice(card), QStringLiteral("Geri yükleme yapılamadı!\nPLC cevap vermedi."));
    peer.cl_fControl(QStringLiteral("mute 0"));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok mute")).isEmpty());

    // The project's download: the controller takes this project's copy.
    const QString projectFile = editor->cl_oProjeKunyesi.cl_vDosyaYolu;
    downloadFrom(f, tab);
    QTRY_COMPARE_WITH_TIMEOUT(copiesStored(peer), 2, 30000);
    QCOMPARE(peer.cl_fCount(QStringLiteral("upload serving")), 0);
    QCOMPARE(qUncompress(fileBytes(peer.cl_fOutDir() + QStringLiteral("/ladderfile.dat"))),
             fileBytes(projectFile));
    QVERIFY2(!plainBanner(f).contains(QStringLiteral("kopyası")), qPrintable(plainBanner(f)));
    // A later upload brings this project back, not the older one.
    const QString back = restored.filePath(QStringLiteral("Geri.zpr"));
    startPageUpload(f, password, back);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(back), 30000);
    QCOMPARE(fileBytes(back), fileBytes(projectFile));

    // The copy's area cannot be erased: the program goes in, the copy does
    // not, and the project says so where the user looks.
    peer.cl_fControl(QStringLiteral("erasefails 1"));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok erasefails")).isEmpty());
    downloadFrom(f, tab);
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("file ladderfile.dat erase error")).isEmpty());
    // The controller's refusal is in simctl's log before the program has read
    // it: the project's log is waited for.
    const QString &log = editor->cl_fStatusPanel()->cl_vLogHtml;
    for (const QString &told : {QStringLiteral("Proje kopyası PLC'ye yazılamadı!"),
                                QStringLiteral("PLC işlemi kabul etmedi: Flash erase error!"),
                                QStringLiteral("PLC'de bu projenin kopyası yok.")})
        QTRY_VERIFY2_WITH_TIMEOUT(log.contains(told), qPrintable(told + QStringLiteral(" / ") + log), 30000);
    f.finishBanner();
    QVERIFY2(plainBanner(f).contains(QStringLiteral("Proje kopyası PLC'ye yazılamadı! PLC işlemi kabul "
                                                    "etmedi: Flash erase error!")) &&
                 plainBanner(f).contains(QStringLiteral("PLC'de bu projenin kopyası yok")),
             qPrintable(plainBanner(f)));
    QVERIFY(editor->cl_oPLCYukleButonu->isEnabled());
    // The PLC window's state line says what went in and what did not, on
    // amber, not an error on the green of a link in order.
    QCOMPARE(editor->cl_oDurumEtiketi->text(), QStringLiteral("Program yüklendi, proje kopyası yazılamadı!"));
    QVERIFY2(editor->cl_oDurumEtiketi->styleSheet().contains(QLatin1String("rgba(255, 190, 40")),
             qPrintable(editor->cl_oDurumEtiketi->styleSheet()));
    QVERIFY(!editor->cl_oPLCAdEtiketi->styleSheet().contains(QLatin1String("rgba(255, 190, 40")));
    peer.cl_fControl(QStringLiteral("erasefails 0"));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok erasefails")).isEmpty());

    // A controller that keeps serving the upload it was asked for: the copy
    // it did not take is told at once, with what the controller did.
    leaveAnUnansweredUpload(f, peer, password, restored.filePath(QStringLiteral("Sessiz2.zpr")));
    if (QTest::currentTestFailed())
        return;
    downloadFrom(f, tab);
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("upload serving")).isEmpty());
    // As above, the program tells it once it has read the controller's answer.
    QTRY_VERIFY2_WITH_TIMEOUT((f.finishBanner(),
                               plainBanner(f).contains(QStringLiteral("Proje kopyası PLC'ye yazılamadı! PLC kopyayı "
                                                                      "almadı: kendi kopyasını göndermeye başladı."))),
                              qPrintable(plainBanner(f)), 30000);
    QCOMPARE(copiesStored(peer), 2);
}

bool TestProjectsApart::addRung(_cl_LadderProjeTabItem *tab, int output, qreal y)
{
    _cl_editor *editor = tab->cl_fEditor();
    _cl_operandManager *operands = editor->cl_vOperandManager;
    _cl_operandDataDeger *input = operands->cl_fFindOperand(QStringLiteral("CPU_IP0"));
    _cl_operandDataDeger *coilOutput = operands->cl_fFindOperand(QStringLiteral("CPU_QP%1").arg(output));
    _cl_layer *page = editor->cl_oLayerList.value(0);
    if (!input || !coilOutput || !page)
        return false;
    _cl_object *contact = page->cl_fCreateObject(kContact, QPointF(31.2, y));
    _cl_object *coil = page->cl_fCreateObject(kCoil, QPointF(131.2, y));
    if (!contact || !coil)
        return false;
    contact->cl_fSetOperand(0, input);
    page->cl_fConnectToRail(contact->cl_vItemNo, true);
    coil->cl_fSetOperand(0, coilOutput);
    page->cl_fConnectCommands(contact->cl_vItemNo, coil->cl_vItemNo);
    editor->cl_vDegisiklikVar = true;
    return true;
}

_cl_LadderProjeTabItem *TestProjectsApart::tabOf(MainWindowFixture &f, const QString &path)
{
    for (_cl_LadderProjeTabItem *each : f.window->cl_fTabItems())
        if (each->cl_fEditor() && QFileInfo(each->cl_fEditor()->cl_oProjeKunyesi.cl_vDosyaYolu) == QFileInfo(path))
            return each;
    return nullptr;
}

void TestProjectsApart::anUploadSaysWhetherItBringsTheRunningProgram_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("the copy's area cannot be erased") << QStringLiteral("erasefails");
    QTest::newRow("the controller serves its old copy") << QStringLiteral("keepupload");
}

// A project of two rungs downloaded with its copy; the card's upload brings
// it back as it runs, and says nothing more. A third rung, and a download
// whose copy the controller does not store (its area cannot be erased; it
// serves its old copy instead): the card's upload brings the two-rung copy
// while the controller runs three rungs, and the card and the tab it opens
// say that this copy is not the program the controller runs.
void TestProjectsApart::anUploadSaysWhetherItBringsTheRunningProgram()
{
    QFETCH(QString, fault);
    LinkSettings::cl_fSetTimeScale(0.5);
    QFile::remove(_cl_deviceListFile::cl_fPath());
    NetworkedController controller;
    QVERIFY(controller.start());
    SimctlPeer &peer = controller.peer;
    MainWindowFixture f(QSize(1280, 800));
    f.window->cl_vBannerTimeMs = 3600000;
    _cl_LadderProjeTabItem *tab = controllerProject(f, QStringLiteral("Pompa"), QStringLiteral("RZV-196R"), 0);
    QVERIFY(tab);
    QVERIFY(addRung(tab, 1, 260));
    linkThroughCard(f, tab, controller.device);
    if (QTest::currentTestFailed())
        return;
    _cl_editor *editor = tab->cl_fEditor();
    const QString password = editor->cl_oProjeKunyesi.cl_vGeriYuklemeSifresi;
    const QString notRunning = QStringLiteral("Bu kopya PLC'de çalışan programla aynı değil");
    const auto findLines = [](_cl_LadderProjeTabItem *opened) {
        QStringList lines;
        for (const _cl_findEntry *entry : opened->cl_fEditor()->cl_oFindList->cl_fEntries())
            lines << entry->cl_vText;
        return lines.join(QLatin1Char('\n'));
    };
    downloadFrom(f, tab);
    QTRY_COMPARE_WITH_TIMEOUT(copiesStored(peer), 1, 30000);
    QTemporaryDir restored;

    // The copy the controller holds is its program's: nothing more is said.
    const int asked = peer.cl_fCount(QStringLiteral("rx tcp chks"));
    const QString same = restored.filePath(QStringLiteral("Ayni.zpr"));
    QPointer<_plc_item> card = startPageUpload(f, password, same);
    QTRY_VERIFY_WITH_TIMEOUT(tabOf(f, same), 30000);
    // The controller was asked what it runs, and the copy's program compared.
    QTRY_VERIFY_WITH_TIMEOUT(peer.cl_fCount(QStringLiteral("rx tcp chks")) > asked, 30000);
    f.finishBanner();
    QVERIFY2(!plainBanner(f).contains(QStringLiteral("kopya")), qPrintable(plainBanner(f)));
    QVERIFY2(!findLines(tabOf(f, same)).contains(QStringLiteral("kopya")), qPrintable(findLines(tabOf(f, same))));
    if (card)
        QVERIFY(card->cl_fPager()->cl_fHistory().last() != QStringLiteral("Uyar"));
    closeTab(f, tabOf(f, same));

    // A third rung, and a download whose copy the controller does not take.
    QVERIFY(addRung(tab, 2, 360));
    if (fault == QLatin1String("erasefails"))
        QVERIFY(controlled(peer, QStringLiteral("erasefails 1")));
    else
        leaveAnUnansweredUpload(f, peer, password, restored.filePath(QStringLiteral("Sessiz.zpr")));
    if (QTest::currentTestFailed())
        return;
    downloadFrom(f, tab);
    QTRY_COMPARE_WITH_TIMEOUT(peer.cl_fCount(QStringLiteral("program ")), 2, 30000);
    QCOMPARE(copiesStored(peer), 1);
    QVERIFY(controlled(peer, fault + QStringLiteral(" 0")));

    // The card's upload brings the two-rung copy: the card and the tab say so.
    const QString older = restored.filePath(QStringLiteral("Eski.zpr"));
    card = startPageUpload(f, password, older);
    QTRY_VERIFY_WITH_TIMEOUT(tabOf(f, older), 30000);
    _cl_LadderProjeTabItem *opened = tabOf(f, older);
    QTRY_VERIFY2_WITH_TIMEOUT(findLines(opened).contains(notRunning), qPrintable(findLines(opened)), 60000);
    f.finishBanner();
    QVERIFY2(plainBanner(f).startsWith(notRunning + QStringLiteral(": PLC'deki programın sağlaması ")),
             qPrintable(plainBanner(f)));
    QCOMPARE(f.window->cl_fTabs()->currentWidget(), static_cast<QWidget *>(opened));
    QVERIFY2(opened->cl_fEditor()->cl_fStatusPanel()->cl_vLogHtml.contains(notRunning),
             qPrintable(opened->cl_fEditor()->cl_fStatusPanel()->cl_vLogHtml));
    // The card the upload was started on, on the start page.
    _plc_item *shown = startPageCard(f, controller.device);
    QVERIFY(shown);
    QTRY_COMPARE(shown->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"));
    QVERIFY2(plainNotice(shown).startsWith(notRunning + QStringLiteral("\nPLC'deki programın sağlaması ")),
             qPrintable(plainNotice(shown)));

    // The next download changes the program: the card no longer speaks of
    // the one before.
    downloadFrom(f, tab);
    if (QTest::currentTestFailed())
        return;
    _plc_item *after = startPageCard(f, controller.device);
    QVERIFY(after);
    QTRY_VERIFY2(after->cl_fPager()->cl_fHistory().last() != QStringLiteral("Uyar") ||
                     !plainNotice(after).startsWith(notRunning),
                 qPrintable(plainNotice(after)));
}

// Whoever switched the link on, the views that show values read them: the
// PLC window's link after another project linked to the controller was
// closed; the operand table opened and closed beside it; the table's own
// "Link" and then the PLC window's. "Link Aktif" shows only while values
// come.
void TestProjectsApart::liveValuesWhereverTheLinkWasSwitchedOn()
{
    LinkSettings::cl_fSetTimeScale(0.5);
    QFile::remove(_cl_deviceListFile::cl_fPath());
    NetworkedController controller;
    QVERIFY(controller.start());
    SimctlPeer &peer = controller.peer;
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *tab =
        controllerProject(f, QStringLiteral("Dolum"), QStringLiteral("RZV-196R"), 0);
    _cl_LadderProjeTabItem *other =
        controllerProject(f, QStringLiteral("Bosaltma"), QStringLiteral("RZV-196R"), 1);
    QVERIFY(tab && other);
    for (_cl_LadderProjeTabItem *each : {tab, other}) {
        linkThroughCard(f, each, controller.device);
        if (QTest::currentTestFailed())
            return;
    }
    // The project linked last goes; the first one goes on with the controller.
    closeTab(f, other);
    _cl_editor *editor = tab->cl_fEditor();
    downloadFrom(f, tab);
    plcWindowClick(editor, editor->cl_fRunFrame()->findChild<QPushButton *>(QStringLiteral("pushButton_2")));
    QTRY_COMPARE_WITH_TIMEOUT(editor->cl_fStatusPanel()->cl_fState(), 1, 20000);

    _cl_operandDataDeger *input = editor->cl_vOperandManager->cl_fFindOperand(QStringLiteral("CPU_IP0"));
    QVERIFY(input);
    QWidget *linkFrame = editor->cl_fStatusLink();
    const auto linkShown = [linkFrame] {
        return linkFrame->isVisibleTo(linkFrame->parentWidget()) &&
               linkFrame->x() < linkFrame->parentWidget()->width();
    };
    const auto reads = [&peer] { return peer.cl_fCount(QStringLiteral("rx tcp rdmem")); };
    // What the page shows follows the controller's input.
    const auto pageFollows = [&](const QString &bytes, const QString &value) {
        peer.cl_fControl(QStringLiteral("input ") + bytes);
        QTRY_COMPARE_WITH_TIMEOUT(input->cl_vLiveValue, value, 20000);
    };

    // One click on the PLC window's link: the page's values come.
    plcWindowClick(editor, editor->cl_oPLCLinkButonu);
    QTRY_COMPARE_WITH_TIMEOUT(int(editor->cl_vLinkModu), 2, 60000);
    finishSlides();
    QVERIFY(linkShown());
    pageFollows(QStringLiteral("01"), QStringLiteral("1"));

    // "Operandlar" opens beside the link: it goes on, and the table's value
    // column shows what the controller holds.
    QToolButton *operands = sideButton(tab->cl_fSideMenu(), QStringLiteral("Operandlar"));
    clickButton(operands);
    QCOMPARE(int(editor->cl_vLinkModu), 2);
    _cl_OprTabloWidget *page = editor->cl_fOperandTablePage();
    QTableView *view = page->cl_oGrid->cl_oView;
    const auto shown = [page, view](const QString &name) {
        for (int row = 0; row < page->cl_oGrid->cl_fRowCount(); ++row)
            if (page->cl_oGrid->cl_fCellText(1, row) == name)
                return view->model()->index(row, 8).data(Qt::DisplayRole).toString().trimmed();
        return QStringLiteral("<no row>");
    };
    peer.cl_fControl(QStringLiteral("input 00000001"));
    QTRY_COMPARE_WITH_TIMEOUT(shown(QStringLiteral("CPU_IP3")), QStringLiteral("1"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(shown(QStringLiteral("CPU_IP0")), QStringLiteral("0"), 20000);
    const int whileOpen = reads();
    QTRY_VERIFY_WITH_TIMEOUT(reads() > whileOpen + 3, 20000);
    // Closed again: the link and the page's values go on.
    clickButton(operands);
    QCOMPARE(int(editor->cl_vLinkModu), 2);
    QVERIFY(linkShown());
    pageFollows(QStringLiteral("01"), QStringLiteral("1"));

    // The table's own "Link" off and on, the table closed: the page reads
    // its values on the link the table switched on.
    clickButton(operands);
    auto *tableLink = page->findChild<QPushButton *>(QStringLiteral("pushButton_8"));
    QVERIFY(tableLink);
    QTest::mouseClick(tableLink, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(int(editor->cl_vLinkModu), 0, 20000);
    QTest::mouseClick(tableLink, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(int(editor->cl_vLinkModu), 2, 60000);
    clickButton(operands);
    QCOMPARE(int(editor->cl_vLinkModu), 2);
    finishSlides();
    QVERIFY(linkShown());
    pageFollows(QStringLiteral("00"), QStringLiteral("0"));
    // Off and on from the PLC window: one click each, and the values come.
    plcWindowClick(editor, editor->cl_oPLCLinkButonu);
    QTRY_COMPARE_WITH_TIMEOUT(int(editor->cl_vLinkModu), 0, 20000);
    finishSlides();
    QVERIFY(!linkShown());
    QTRY_VERIFY_WITH_TIMEOUT(editor->cl_oPLCLinkButonu->isEnabled(), 20000);
    plcWindowClick(editor, editor->cl_oPLCLinkButonu);
    QTRY_COMPARE_WITH_TIMEOUT(int(editor->cl_vLinkModu), 2, 60000);
    finishSlides();
    QVERIFY(linkShown());
    pageFollows(QStringLiteral("01"), QStringLiteral("1"));
}

_cl_LadderProjeTabItem *TestProjectsApart::panelProject(MainWindowFixture &f, const QString &name,
                                                        const QColor &colour, const QString &subProgram,
                                                        const QStringList &parameters)
{
    _cl_LadderProjeTabItem *tab = controllerProject(f, name, QStringLiteral("RLQ-164R"), 0);
    if (!tab)
        return nullptr;
    _cl_editor *editor = tab->cl_fEditor();
    _cl_operandManager *operands = editor->cl_vOperandManager;
    _cl_layer *main = editor->cl_oLayerList.value(0);

    // The screen's picture lies in the project's own folder.
    const QString folder = QFileInfo(editor->cl_oProjeKunyesi.cl_vDosyaYolu).absolutePath();
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(colour);
    if (!picture.save(folder + QStringLiteral("/logo.png")))
        return nullptr;
    const auto choose = [editor](int group, int kind) {
        QComboBox *groups = editor->cl_oAltProgramCombo;
        groups->setCurrentIndex(groups->findData(group));
        editor->cl_fAltProgramSecildi(groups->currentIndex());
        editor->cl_oDetayCombo->setCurrentIndex(editor->cl_oDetayCombo->findData(kind));
    };
    choose(3, 1);
    _cl_projeOgesi *screenItem = editor->cl_fAddLayer(QStringLiteral("Ekran"), QString());
    if (!screenItem || !screenItem->cl_oLayer)
        return nullptr;
    _cl_object *image = screenItem->cl_oLayer->cl_fCreateObject(kStaticImage, QPointF(100, 50));
    if (!image)
        return nullptr;
    _cl_ObjeProperties *bag = image->cl_vProperties;
    bag->cl_fSetValue(QStringLiteral("Dosya_Pathimaj"), QStringLiteral("<PROJEPATH>logo.png"));
    bag->cl_fSetValue(QStringLiteral("Boyut_en"), QStringLiteral("16"));
    bag->cl_fSetValue(QStringLiteral("Boyut_boy"), QStringLiteral("16"));
    emit bag->cl_sDegerDegisti();

    choose(1, 0);
    _cl_projeOgesi *subItem = editor->cl_fAddLayer(subProgram, QString());
    if (!subItem || !subItem->cl_oLayer)
        return nullptr;
    for (const QString &parameter : parameters) {
        _cl_operandDataDeger *record = operands->cl_fGetOrCreateOperand(parameter);
        record->cl_vDataType = QStringLiteral("Integer");
        record->cl_vOwner = subItem->cl_oLayer->cl_vCIdentifier;
        record->cl_vParamKind = 0;
    }
    // A web page, whose values the project's value server gives.
    choose(2, 0);
    _cl_projeOgesi *webItem = editor->cl_fAddLayer(QString(), QString());
    if (!webItem || !webItem->cl_oLayer || !editor->cl_fWebSocketServer())
        return nullptr;
    editor->cl_fOpenProjectItem(editor->cl_fItemOfLayer(main));
    return editor->cl_fProjeKaydetDosya(editor->cl_oProjeKunyesi.cl_vDosyaYolu) ? tab : nullptr;
}

_cl_layer *TestProjectsApart::addWebPage(MainWindowFixture &f, _cl_LadderProjeTabItem *tab)
{
    showTab(f, tab);
    _cl_editor *editor = tab->cl_fEditor();
    QToolButton *add = nullptr;
    for (QToolButton *button : editor->cl_oAltProgramPenceresi->findChildren<QToolButton *>())
        if (button->toolTip() == QStringLiteral("Seçili alt programı ekle"))
            add = button;
    if (!add)
        return nullptr;
    // The project tree's window, unless it is out already (while another
    // tool window of the project is out, the first click takes that one in).
    for (int click = 0; click < 2 && !add->isVisible(); ++click)
        clickButton(editor->cl_oSayfaButonu->cl_oButon);
    if (!add->isVisible())
        return nullptr;
    // The web pages' group, then its first kind: a SCADA page.
    QComboBox *groups = editor->cl_oAltProgramCombo;
    const int web = groups->findData(2);
    if (web < 0)
        return nullptr;
    groups->setCurrentIndex(web);
    emit groups->activated(web);
    QComboBox *kinds = editor->cl_oDetayCombo;
    kinds->setCurrentIndex(kinds->findData(0));
    const int pages = editor->cl_oLayerList.size();
    clickButton(add);
    finishSlides();
    if (editor->cl_oLayerList.size() != pages + 1)
        return nullptr;
    _cl_layer *page = editor->cl_oLayerList.last();
    return page->cl_vPageType == _cl_layer::PageWeb ? page : nullptr;
}

void TestProjectsApart::clickTreeRow(_cl_editor *editor, const QString &text)
{
    QTreeView *tree = editor->cl_oProjeAgaci;
    if (!tree->isVisible())
        clickButton(editor->cl_oSayfaButonu->cl_oButon);
    const QList<QStandardItem *> rows = editor->cl_oAgacModeli->findItems(text, Qt::MatchRecursive);
    QVERIFY2(!rows.isEmpty(), qPrintable(text));
    tree->scrollTo(rows.first()->index());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualRect(rows.first()->index()).center());
    finishSlides();
}

QStringList TestProjectsApart::parameterNames(_cl_LadderProjeTabItem *tab)
{
    QToolButton *button = sideButton(tab->cl_fSideMenu(), QStringLiteral("Parametreler"));
    if (!button || !button->isVisible())
        return {QStringLiteral("<no Parametreler>")};
    clickButton(button);
    _cl_lmd_grid *grid = tab->cl_fEditor()->cl_fParameterPage()->cl_oGrid;
    QStringList names;
    for (int row = 0; row < grid->cl_fRowCount(); ++row)
        names << grid->cl_fCellText(1, row);
    names.sort();
    return names;
}

// Two projects, each with a picture of its own on its panel screen and a
// sub-program of its own:
// - the parameter table of one project's sub-program stays that project's
//   while the other's sub-program is opened, and what "Ekle" adds there is a
//   parameter of that sub-program;
// - while one project's package is built, the user switches to the other
//   and asks for its package and its simulation: both wait (the user is told
//   whose build they wait for), the package holds its own project's picture,
//   and its success names its project;
// - the second project's value server gets the port once the first project
//   lets it go (closed), and says so; until then the user is told why the
//   pages get no values.
void TestProjectsApart::eachProjectsBuildTableAndServerHoldItsOwn()
{
    const quint16 port = freePort();
    QVERIFY(port != 0);
    const QByteArray savedPort = qgetenv("LUMERA_WS_PORT");
    qputenv("LUMERA_WS_PORT", QByteArray::number(port));
    const auto restorePort = qScopeGuard([savedPort] { qputenv("LUMERA_WS_PORT", savedPort); });
    QDir(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler")).removeRecursively();

    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *dolum =
        panelProject(f, QStringLiteral("Dolum"), Qt::red, QStringLiteral("Topla"), {"pS", "pB", "pA"});
    QVERIFY(dolum);
    _cl_LadderProjeTabItem *bosaltma =
        panelProject(f, QStringLiteral("Bosaltma"), Qt::blue, QStringLiteral("Fark"), {"qX"});
    QVERIFY(bosaltma);
    _cl_editor *first = dolum->cl_fEditor();
    _cl_editor *second = bosaltma->cl_fEditor();
    // Only one of them can have the port: the first made.
    QVERIFY(first->cl_fWebSocketServer()->cl_fIsListening());
    QVERIFY(!second->cl_fWebSocketServer()->cl_fIsListening());

    // ---- The sub-programs' parameter tables.
    showTab(f, dolum);
    clickTreeRow(first, QStringLiteral("Topla"));
    QCOMPARE(parameterNames(dolum), QStringList({"pA", "pB", "pS"}));
    clickButton(sideButton(dolum->cl_fSideMenu(), QStringLiteral("Parametreler")));
    showTab(f, bosaltma);
    clickTreeRow(second, QStringLiteral("Fark"));
    QCOMPARE(parameterNames(bosaltma), QStringList({"qX"}));
    clickButton(sideButton(bosaltma->cl_fSideMenu(), QStringLiteral("Parametreler")));
    showTab(f, dolum);
    QCOMPARE(parameterNames(dolum), QStringList({"pA", "pB", "pS"}));
    _cl_parametrewidget *table = first->cl_fParameterPage();
    QTest::mouseClick(table->findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
    QCOMPARE(table->cl_oGrid->cl_fRowCount(), 4);
    const QString added = table->cl_oGrid->cl_fCellText(1, 0);
    const _cl_operandDataDeger *parameter = first->cl_vOperandManager->cl_fFindOperand(added);
    QVERIFY(parameter);
    const _cl_layer *topla = nullptr;
    for (const _cl_layer *page : qAsConst(first->cl_oLayerList))
        if (page->cl_vName == QLatin1String("Topla"))
            topla = page;
    QVERIFY(topla);
    QCOMPARE(parameter->cl_vOwner, topla->cl_vCIdentifier);
    clickButton(sideButton(dolum->cl_fSideMenu(), QStringLiteral("Parametreler")));
    showTab(f, bosaltma);
    QCOMPARE(parameterNames(bosaltma), QStringList({"qX"}));
    clickButton(sideButton(bosaltma->cl_fSideMenu(), QStringLiteral("Parametreler")));
    clickTreeRow(second, second->cl_oLayerList.first()->cl_vName);

    // ---- A package is built; meanwhile the user turns to the other project.
    const QString firstPackage =
        QFileInfo(first->cl_oProjeKunyesi.cl_vDosyaYolu).absolutePath() + "/Dolum.lin";
    const QString secondPackage =
        QFileInfo(second->cl_oProjeKunyesi.cl_vDosyaYolu).absolutePath() + "/Bosaltma.lin";
    first->cl_vPackageFileQuestion = [firstPackage](const QString &) { return firstPackage; };
    second->cl_vPackageFileQuestion = [secondPackage](const QString &) { return secondPackage; };
    showTab(f, dolum);
    // A message stays in the banner until the test has looked at it.
    f.window->cl_vBannerTimeMs = 3600000;
    QStringList told;
    int secondMode = -1;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        // Clicks the user made while the build held the window, in the order
        // they made them.
        QTabBar *bar = f.window->cl_fTabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          bar->tabRect(f.window->cl_fTabs()->indexOf(bosaltma)).center());
        QTest::mouseClick(toolButton(second, QStringLiteral("Derlenmiş dosya üret")), Qt::LeftButton);
        told << f.window->cl_fWarningLabel()->text();
        QTest::mouseClick(toolButton(second, QStringLiteral("Çevrimdışı simülasyon")), Qt::LeftButton);
        told << f.window->cl_fWarningLabel()->text();
        secondMode = second->cl_vLinkModu;
    });
    clickButton(toolButton(first, QStringLiteral("Derlenmiş dosya üret")));
    QCOMPARE(told.size(), 2);
    for (const QString &text : qAsConst(told))
        QVERIFY2(
            text.contains(QStringLiteral("&quot;Dolum&quot; projesinin derlemesi sürüyor; bitince tekrar "
                                         "deneyiniz.")),
            qPrintable(text));
    QCOMPARE(secondMode, 0);
    QVERIFY(!QFileInfo::exists(secondPackage));
    QCOMPARE(f.window->cl_fTabs()->currentWidget(), static_cast<QWidget *>(bosaltma));
    // The refusal of the project in front stays in view until it has had its
    // time: the build of the project behind, finished meanwhile, does not
    // cover it.
    f.finishBanner();
    QVERIFY2(f.window->cl_fWarningBanner()->isVisible() &&
                 f.window->cl_fWarningLabel()->text().contains(QStringLiteral(
                     "&quot;Dolum&quot; projesinin derlemesi sürüyor; bitince tekrar deneyiniz.")) &&
                 f.window->cl_fWarningLabel()->text().contains(QStringLiteral("color:#ffffff;")),
             qPrintable(f.window->cl_fWarningLabel()->text()));
    // Then the build's outcome comes, naming its project, the one not in front.
    f.window->uyartimerok();
    f.finishBanner();
    QVERIFY2(f.window->cl_fWarningBanner()->isVisible() &&
                 f.window->cl_fWarningLabel()->text().contains(
                     QStringLiteral("&quot;Dolum&quot; projesi: Derlenmiş dosya kaydedildi: ") +
                     QDir::toNativeSeparators(firstPackage).toHtmlEscaped()),
             qPrintable(f.window->cl_fWarningLabel()->text()));
    const QString firstFolder = QFileInfo(firstPackage).absolutePath() + QLatin1Char('/');
    const QString secondFolder = QFileInfo(secondPackage).absolutePath() + QLatin1Char('/');
    const QJsonObject firstRead = readPackage(firstPackage);
    QCOMPARE(firstRead.value("images").toArray().size(), 1);
    QCOMPARE(firstRead.value("images").toArray().at(0).toObject().value("data_sha256").toString(),
             sha256(fileBytes(firstFolder + QStringLiteral("logo16_16.bmp"))));

    // Now the other project's package, with its own picture.
    clickButton(toolButton(second, QStringLiteral("Derlenmiş dosya üret")));
    QVERIFY2(
        f.window->cl_fWarningLabel()->text().contains(QStringLiteral("Derlenmiş dosya kaydedildi: ") +
                                                      QDir::toNativeSeparators(secondPackage).toHtmlEscaped()),
        qPrintable(f.window->cl_fWarningLabel()->text()));
    const QJsonObject secondRead = readPackage(secondPackage);
    QCOMPARE(secondRead.value("images").toArray().size(), 1);
    const QString secondPicture = sha256(fileBytes(secondFolder + QStringLiteral("logo16_16.bmp")));
    QCOMPARE(secondRead.value("images").toArray().at(0).toObject().value("data_sha256").toString(),
             secondPicture);
    QVERIFY(secondPicture != sha256(fileBytes(firstFolder + QStringLiteral("logo16_16.bmp"))));

    // ---- The other project's simulation: its pages get no values while
    // the first project's server has the port, and the user is told.
    clickButton(toolButton(second, QStringLiteral("Çevrimdışı simülasyon")));
    QTRY_COMPARE_WITH_TIMEOUT(int(second->cl_vLinkModu), 1, 60000);
    f.finishBanner();
    QVERIFY2(
        f.window->cl_fWarningLabel()->text().contains(
            QStringLiteral("Web değer sunucusu %1 portunu açamadı (&quot;Dolum&quot; projesinin sunucusu "
                           "kullanıyor); web sayfaları bu projenin değerlerini okuyamaz.")
                .arg(port)),
        qPrintable(f.window->cl_fWarningLabel()->text()));

    // ---- The first project is closed: the port is the other's now.
    // The coil's output, which the simulation reads off.
    _cl_operandDataDeger *theirs = second->cl_vOperandManager->cl_fFindOperand(QStringLiteral("CPU_QP0"));
    QVERIFY(theirs);
    const QString key = WebPageKey::cl_fEnsure(second->cl_oProjeKunyesi.cl_vDosyaYolu);
    closeTab(f, dolum);
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    _cl_websocket_server *server = second->cl_fWebSocketServer();
    QTRY_VERIFY_WITH_TIMEOUT(server->cl_fIsListening(), 10000);
    QCOMPARE(server->cl_fPort(), port);
    QVERIFY2(second->cl_fStatusPanel()->cl_vLogHtml.contains(
                 QStringLiteral("Web değer sunucusu %1 portunu açtı").arg(port)),
             qPrintable(second->cl_fStatusPanel()->cl_vLogHtml));
    QCOMPARE(int(second->cl_vLinkModu), 1);
    QTRY_COMPARE(theirs->cl_vLiveValue, QStringLiteral("0"));
    QCOMPARE(ask(port, key, QStringLiteral("rdmem %1").arg(theirs->cl_vSlot)), QStringLiteral("RdMemRp 0 "));
    clickButton(toolButton(second, QStringLiteral("Çevrimdışı simülasyon")));
}

// A project without web pages has nothing a page could read: it never takes
// the value server's port and says nothing about it. Two new projects
// without web pages ("Yeni" with an RLQ-2118R, then with an RZV-196R) say
// nothing; the RZV project's first web page opens its server on the port; a
// project brought back from the controller by the start page's upload,
// without web pages, says nothing while the port is taken; another RZV
// project's first web page gets the message about the taken port, and the
// port once the first one's last web page is deleted.
void TestProjectsApart::onlyAProjectWithWebPagesTakesTheValueServersPort()
{
    const quint16 port = freePort();
    QVERIFY(port != 0);
    const QByteArray savedPort = qgetenv("LUMERA_WS_PORT");
    qputenv("LUMERA_WS_PORT", QByteArray::number(port));
    const auto restorePort = qScopeGuard([savedPort] { qputenv("LUMERA_WS_PORT", savedPort); });
    LinkSettings::cl_fSetTimeScale(0.5);
    QFile::remove(_cl_deviceListFile::cl_fPath());
    NetworkedController controller;
    QVERIFY(controller.start());

    MainWindowFixture f(QSize(1280, 800));
    f.window->cl_vBannerTimeMs = 3600000;
    const auto toldOfTheServer = [&f](_cl_editor *editor) {
        return editor->cl_fStatusPanel()->cl_vLogHtml.contains(QStringLiteral("değer sunucusu")) ||
               plainBanner(f).contains(QStringLiteral("değer sunucusu"));
    };
    // "Yeni", and the CPU placed in the configuration window, which offers
    // the page kinds of that CPU as it closes.
    const auto made = [&](const QString &name, const QString &model, int output) -> _cl_editor * {
        _cl_LadderProjeTabItem *tab = configureController(startPageNew(f, name), model, output);
        if (!tab)
            return nullptr;
        tab->cl_fEditor()->cl_fEditorHMIinit();
        return tab->cl_fEditor();
    };
    const auto tabOf = [&f](const _cl_editor *editor) {
        for (_cl_LadderProjeTabItem *tab : f.window->cl_fTabItems())
            if (tab->cl_fEditor() == editor)
                return tab;
        return static_cast<_cl_LadderProjeTabItem *>(nullptr);
    };

    _cl_editor *web1 = made(QStringLiteral("Web1"), QStringLiteral("RLQ-2118R"), 0);
    QVERIFY(web1);
    _cl_editor *web2 = made(QStringLiteral("Web2"), QStringLiteral("RZV-196R"), 1);
    QVERIFY(web2);
    f.finishBanner();
    for (_cl_editor *editor : {web1, web2}) {
        QVERIFY(!editor->cl_fWebSocketServer());
        QVERIFY2(!toldOfTheServer(editor),
                 qPrintable(editor->cl_fStatusPanel()->cl_vLogHtml + plainBanner(f)));
    }

    // The RZV project goes to the controller as it is, without web pages.
    linkThroughCard(f, tabOf(web2), controller.device);
    if (QTest::currentTestFailed())
        return;
    const QString password = web2->cl_oProjeKunyesi.cl_vGeriYuklemeSifresi;
    QVERIFY(web2->cl_oProjeKunyesi.cl_vGeriYuklemeAktif);
    downloadFrom(f, tabOf(web2));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(
        !controller.peer.cl_fLinesStartingWith(QStringLiteral("file ladderfile.dat")).isEmpty(), 30000);

    // Its first web page: its server serves the port.
    QVERIFY(addWebPage(f, tabOf(web2)));
    QVERIFY(web2->cl_fWebSocketServer());
    QVERIFY2(web2->cl_fWebSocketServer()->cl_fIsListening(),
             qPrintable(web2->cl_fWebSocketServer()->cl_fListenError()));
    QCOMPARE(web2->cl_fWebSocketServer()->cl_fPort(), port);
    QVERIFY(!web1->cl_fWebSocketServer());
    QVERIFY(!toldOfTheServer(web1));

    // The copy the controller holds, brought back by the start page's
    // upload and opened in a tab of its own: it has no web page, and says
    // nothing of the port the other project holds.
    QTemporaryDir restored;
    const QString back = restored.filePath(QStringLiteral("Geri.zpr"));
    const int tabs = f.window->cl_fTabItems().size();
    startPageUpload(f, password, back);
    QTRY_COMPARE_WITH_TIMEOUT(f.window->cl_fTabItems().size(), tabs + 1, 30000);
    _cl_editor *uploaded = f.window->cl_fTabItems().last()->cl_fEditor();
    QCOMPARE(uploaded->cl_oProjeKunyesi.cl_vDosyaYolu, back);
    QVERIFY(!uploaded->cl_fHasWebPages());
    QVERIFY(!uploaded->cl_fWebSocketServer());
    f.finishBanner();
    QVERIFY2(!toldOfTheServer(uploaded),
             qPrintable(uploaded->cl_fStatusPanel()->cl_vLogHtml + plainBanner(f)));

    // Another project's first web page: the port is taken, and it says so
    // where it logs.
    _cl_editor *web3 = made(QStringLiteral("Web3"), QStringLiteral("RZV-196R"), 0);
    QVERIFY(web3);
    QVERIFY(!toldOfTheServer(web3));
    QVERIFY(addWebPage(f, tabOf(web3)));
    QVERIFY(web3->cl_fWebSocketServer());
    QVERIFY(!web3->cl_fWebSocketServer()->cl_fIsListening());
    const QString taken =
        QStringLiteral("Web değer sunucusu %1 portunu açamadı (&quot;Web2&quot; projesinin sunucusu "
                       "kullanıyor); web sayfaları bu projenin değerlerini okuyamaz.")
            .arg(port);
    QVERIFY2(web3->cl_fStatusPanel()->cl_vLogHtml.contains(taken),
             qPrintable(web3->cl_fStatusPanel()->cl_vLogHtml));

    // The first one's web page deleted in its tree: its server goes, and
    // the port is the other's.
    showTab(f, tabOf(web2));
    clickTreeRow(web2, web2->cl_oLayerList.last()->cl_vName);
    QToolButton *remove = nullptr;
    for (QToolButton *button : web2->cl_oAltProgramPenceresi->findChildren<QToolButton *>())
        if (button->toolTip() == QStringLiteral("Sil"))
            remove = button;
    QVERIFY(remove);
    clickButton(remove);
    f.finishBanner();
    QVERIFY(!web2->cl_fHasWebPages());
    QVERIFY(!web2->cl_fWebSocketServer());
    QTRY_VERIFY_WITH_TIMEOUT(web3->cl_fWebSocketServer()->cl_fIsListening(), 10000);
    QCOMPARE(web3->cl_fWebSocketServer()->cl_fPort(), port);
    QVERIFY2(web3->cl_fStatusPanel()->cl_vLogHtml.contains(
                 QStringLiteral("Web değer sunucusu %1 portunu açtı").arg(port)),
             qPrintable(web3->cl_fStatusPanel()->cl_vLogHtml));
}

void TestProjectsApart::thePaletteKeepsClearOfTheSecondTabsPLCWindow_data()
{
    QTest::addColumn<bool>("fails"); // the controller drops the program's transfer
    QTest::newRow("the program goes in") << false;
    QTest::newRow("the transfer dropped") << true;
}

// Two projects at the smallest size, the favourites palette at its first
// place as a new user has it: the first project's tab, then the second's,
// whose PLC window downloads. No favourites palette stands over that
// window's buttons or the run question, whichever banner comes.
void TestProjectsApart::thePaletteKeepsClearOfTheSecondTabsPLCWindow()
{
    QFETCH(bool, fails);
    // The window as the program opens it on a screen of 1024×700 without a
    // window manager.
    ControllerDesk desk(QSize(976, 690));
    QVERIFY(desk.started);
    NetworkedController &controller = desk.controller;
    MainWindowFixture &f = desk.f;
    const auto [first, second] = dolumAndBosaltma(f);
    QVERIFY(first && second);
    // Each project shows its main page, the palette where the user put it:
    // in the view's bottom right corner, where the run question comes.
    for (_cl_LadderProjeTabItem *tab : {first, second}) {
        showTab(f, tab);
        _cl_editor *each = tab->cl_fEditor();
        clickTreeRow(each, each->cl_oLayerList.value(0)->cl_vName);
        clickButton(each->cl_oSayfaButonu->cl_oButon);
        finishSlides();
        QWidget *palette = each->cl_oKomutPaleti;
        QTRY_VERIFY(palette->isVisible());
        const QRect room(each->viewport()->mapToGlobal(QPoint(0, 0)), each->viewport()->size());
        palette->move(room.right() - 8 - palette->frameGeometry().width(),
                      room.bottom() - 8 - palette->frameGeometry().height());
        // Where it opens again, as its window keeps it once moved.
        SettingsStore::cl_fOpen().setValue(QStringLiteral("w1Position"), palette->geometry());
    }
    linkThroughCard(f, second, controller.device);
    if (QTest::currentTestFailed())
        return;
    _cl_editor *editor = second->cl_fEditor();
    // The PLC window out, the first project's tab and the second's again.
    clickButton(toolButton(editor, QStringLiteral("Cihaz")));
    QTRY_VERIFY(editor->cl_oPLCPenceresi->isVisible());
    finishSlides();
    showTab(f, first);
    showTab(f, second);
    QVERIFY(editor->cl_oPLCPenceresi->isVisible());
    if (fails)
        QVERIFY(controlled(controller.peer, QStringLiteral("disconnect 2000")));
    awaitLogin(controller.device);
    finishSlides();
    plcWindowClick(editor, editor->cl_oPLCYukleButonu);
    // The outcome waited for once every slide has ended: the question at
    // rest in sight, or the refusal.
    QTRY_VERIFY_WITH_TIMEOUT(
        slidesEnded() && ((editor->cl_fRunFrame() &&
                           editor->cl_fRunFrame()->isVisibleTo(editor->cl_fRunFrame()->parentWidget()) &&
                           editor->cl_fRunFrame()->x() < editor->cl_fRunFrame()->parentWidget()->width() &&
                           editor->cl_oDurumEtiketi->text() == QStringLiteral("Program yüklendi..")) ||
                          editor->cl_oDurumEtiketi->text() == QStringLiteral("Program yüklenemedi!!")),
        120000);
    finishSlides();
    f.finishBanner();
    // The banner tells the outcome; the palette stands aside for it.
    QVERIFY2(plainBanner(f).startsWith(fails ? QStringLiteral("Program yüklenemedi!!")
                                             : QStringLiteral("Program yüklendi..")),
             qPrintable(plainBanner(f)));
    const QWidget *plcWindow = editor->cl_oPLCPenceresi;
    QVERIFY(plcWindow->isVisible());
    QList<QPair<QString, const QWidget *>> standing{{QStringLiteral("the PLC window"), plcWindow}};
    if (!fails)
        standing << qMakePair(QStringLiteral("the run question"),
                              static_cast<const QWidget *>(editor->cl_fRunFrame()));
    const auto overlaps = [&] {
        QStringList found;
        for (_cl_LadderProjeTabItem *tab : f.window->cl_fTabItems()) {
            const QWidget *palette = tab->cl_fEditor()->cl_oKomutPaleti;
            if (!palette || !palette->isVisible())
                continue;
            for (const auto &shown : qAsConst(standing))
                if (palette->frameGeometry().intersects(
                        QRect(shown.second->mapToGlobal(QPoint(0, 0)), shown.second->size())))
                    found << QStringLiteral("%1's palette at %2,%3 over %4")
                                 .arg(tab->cl_fEditor()->cl_oProjeKunyesi.cl_vProjeAdi)
                                 .arg(palette->x())
                                 .arg(palette->y())
                                 .arg(shown.first);
        }
        return found;
    };
    QVERIFY2(overlaps().isEmpty(), qPrintable(overlaps().join(QLatin1Char('\n'))));
    if (!fails) {
        // While the banner stands, the question's "İptal" and "Devam" are
        // what a click at their middle meets, and the palette that stood
        // aside leaves the rung the program runs in sight.
        QFrame *banner = f.window->cl_fWarningBanner();
        QVERIFY(banner->isVisible());
        const QWidget *question = editor->cl_fRunFrame();
        for (const QString &name : {QStringLiteral("pushButton"), QStringLiteral("pushButton_2")}) {
            auto *button = question->findChild<QPushButton *>(name);
            QVERIFY(button && button->isVisible());
            const QPoint middle = button->mapToGlobal(button->rect().center());
            QCOMPARE(f.window->childAt(f.window->mapFromGlobal(middle)), static_cast<QWidget *>(button));
            QVERIFY(!QRect(banner->mapToGlobal(QPoint(0, 0)), banner->size())
                         .intersects(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
        }
        QRect rung;
        for (QGraphicsItem *item : editor->cl_oAktifLayer->items())
            if (auto *object = qobject_cast<_cl_object *>(item->toGraphicsObject()))
                rung |= editor->mapFromScene(object->sceneBoundingRect()).boundingRect();
        QVERIFY(!rung.isEmpty());
        rung = QRect(editor->viewport()->mapToGlobal(rung.topLeft()), rung.size());
        for (_cl_LadderProjeTabItem *tab : f.window->cl_fTabItems()) {
            const QWidget *palette = tab->cl_fEditor()->cl_oKomutPaleti;
            if (palette && palette->isVisible())
                QVERIFY2(!palette->frameGeometry().intersects(rung),
                         qPrintable(QStringLiteral("palette at %1,%2 over the rung at %3,%4 %5×%6")
                                        .arg(palette->x())
                                        .arg(palette->y())
                                        .arg(rung.x())
                                        .arg(rung.y())
                                        .arg(rung.width())
                                        .arg(rung.height())));
        }
    }
    // The banner gone, the palette settles: still clear of them.
    f.window->cl_fWarningBanner()->hide();
    QCoreApplication::processEvents();
    QVERIFY2(overlaps().isEmpty(), qPrintable(overlaps().join(QLatin1Char('\n'))));
}

// The data folder's command library turns the program check off after
// "Pompa" was opened with it on, and "Yeni" makes "Pompa2", which reads it
// so. The controller holds no program of either. "PLC program doğrula" in
// Pompa's PLC window still compares (the controller is asked, the programs
// differ, in red); in Pompa2's it says that nothing was compared, in amber,
// and asks the controller nothing.
void TestProjectsApart::aVerifyTellsOnlyWhatItsOwnProjectCompared()
{
    ControllerDesk desk;
    QVERIFY(desk.started);
    NetworkedController &controller = desk.controller;
    SimctlPeer &peer = controller.peer;
    MainWindowFixture &f = desk.f;
    _cl_LadderProjeTabItem *pompa =
        configureController(startPageNew(f, QStringLiteral("Pompa")), QStringLiteral("RZV-196R"), 0);
    QVERIFY(pompa);
    linkThroughCard(f, pompa, controller.device);
    if (QTest::currentTestFailed())
        return;

    const QString library = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/clib_genel.xml");
    const QByteArray shipped = fileBytes(library);
    QVERIFY(shipped.contains("onlinechksumkontrol=\"1\""));
    const auto restore = qScopeGuard([&] {
        QFile file(library);
        if (file.open(QIODevice::WriteOnly))
            file.write(shipped);
    });
    {
        QFile file(library);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(shipped).replace("onlinechksumkontrol=\"1\"", "onlinechksumkontrol=\"0\""));
    }
    _cl_LadderProjeTabItem *pompa2 =
        configureController(startPageNew(f, QStringLiteral("Pompa2")), QStringLiteral("RZV-196R"), 1);
    QVERIFY(pompa2);
    linkThroughCard(f, pompa2, controller.device);
    if (QTest::currentTestFailed())
        return;

    // What the project says to "PLC program doğrula" in its PLC window.
    const auto verify = [&](_cl_LadderProjeTabItem *tab) -> QList<QVariantList> {
        showTab(f, tab);
        _cl_editor *editor = tab->cl_fEditor();
        awaitLogin(controller.device);
        QSignalSpy told(editor, &_cl_editor::cl_fUyar);
        plcWindowClick(editor, editor->cl_oPLCDogrulaButonu);
        cl_fWaitUntil([&told] { return !told.isEmpty(); }, 120000);
        f.finishBanner();
        return told;
    };
    int asked = peer.cl_fCount(QStringLiteral("rx tcp chks"));
    const QList<QVariantList> compared = verify(pompa);
    QCOMPARE(compared.size(), 1);
    QCOMPARE(compared.first().at(0).toString(), QStringLiteral("Program PLC'de çalışan ile uyuşmuyor!"));
    QCOMPARE(compared.first().at(1).toInt(), 1);
    QCOMPARE(plainBanner(f), QStringLiteral("Program PLC'de çalışan ile uyuşmuyor!"));
    QCOMPARE(peer.cl_fCount(QStringLiteral("rx tcp chks")), asked + 1);

    asked = peer.cl_fCount(QStringLiteral("rx tcp chks"));
    const QList<QVariantList> unchecked = verify(pompa2);
    const QString notChecked =
        QStringLiteral("Program doğrulanmadı: bu projenin komut kütüphanesinde program "
                       "karşılaştırması kapalı (onlinechksumkontrol); PLC'ye bir şey "
                       "sorulmadı.");
    QCOMPARE(unchecked.size(), 1);
    QCOMPARE(unchecked.first().at(0).toString(), notChecked);
    QCOMPARE(unchecked.first().at(1).toInt(), cl_cBannerWarning);
    QCOMPARE(plainBanner(f), notChecked);
    QCOMPARE(peer.cl_fCount(QStringLiteral("rx tcp chks")), asked);
}

// Two projects linked to one controller, each with a program of its own
// size. The status panel shows the sizes of the program the controller
// took; once the other project's program went in, the first one's panel
// shows none when its tab comes back (the controller's name it still
// shows).
void TestProjectsApart::eachPanelShowsTheProgramTheControllerHolds()
{
    ControllerDesk desk;
    QVERIFY(desk.started);
    NetworkedController &controller = desk.controller;
    MainWindowFixture &f = desk.f;
    const auto [a, b] = dolumAndBosaltma(f);
    QVERIFY(a && b);
    QVERIFY(addRung(a, 2, 260));
    for (_cl_LadderProjeTabItem *tab : {a, b}) {
        linkThroughCard(f, tab, controller.device);
        if (QTest::currentTestFailed())
            return;
    }
    const auto line = [](_cl_LadderProjeTabItem *tab, const char *name) {
        return tab->cl_fEditor()->cl_fStatusPanel()->findChild<QLabel *>(QLatin1String(name))->text();
    };
    downloadFrom(f, b);
    if (QTest::currentTestFailed())
        return;
    const QString programOfB = line(b, "label_3");
    QVERIFY2(programOfB.startsWith(QStringLiteral("Program boyutu :")), qPrintable(programOfB));
    QVERIFY(line(b, "label").startsWith(QStringLiteral("Değişken kullanımı :")));

    downloadFrom(f, a);
    if (QTest::currentTestFailed())
        return;
    const QString programOfA = line(a, "label_3");
    QVERIFY2(programOfA.startsWith(QStringLiteral("Program boyutu :")), qPrintable(programOfA));
    QVERIFY2(programOfA != programOfB, qPrintable(programOfA));
    _cl_editor *first = a->cl_fEditor();
    plcWindowClick(first, first->cl_fRunFrame()->findChild<QPushButton *>(QStringLiteral("pushButton_2")));
    QTRY_COMPARE_WITH_TIMEOUT(first->cl_fStatusPanel()->cl_fState(), 1, 20000);

    // The other project's tab: the controller it shows, without the sizes
    // of a program the controller no longer holds.
    showTab(f, b);
    QCOMPARE(line(b, "label_2"), QStringLiteral("PLC Adı: Tank PLC"));
    QCOMPARE(line(b, "label_3"), QString());
    QCOMPARE(line(b, "label"), QString());
    // The first project's panel keeps its own, which the controller runs.
    QCOMPARE(line(a, "label_3"), programOfA);
}

// "Hafıza<->Dosya" reads and writes the values of the project's controller:
// without one linked it waits, and pointed at it says why; linked, it opens
// its window; the link dropped in the PLC window, it waits again and says
// why.
void TestProjectsApart::theValueFileButtonWaitsForALinkedController()
{
    // Wide enough for the whole toolbar to be in sight.
    ControllerDesk desk(QSize(1600, 1000));
    QVERIFY(desk.started);
    NetworkedController &controller = desk.controller;
    MainWindowFixture &f = desk.f;
    _cl_LadderProjeTabItem *tab = controllerProject(f, QStringLiteral("Tank"), QStringLiteral("RZV-196R"), 0);
    QVERIFY(tab);
    showTab(f, tab);
    _cl_editor *editor = tab->cl_fEditor();
    QToolButton *memory = toolButton(editor, QStringLiteral("Hafıza<->Dosya"));
    QVERIFY(memory && memory->isVisible());
    QVERIFY(!memory->isEnabled());
    // The mouse resting on the button: the help event the window system
    // brings then, and the tip it shows.
    const auto pointedAt = [&memory] {
        QToolTip::hideText();
        QCoreApplication::processEvents();
        QHelpEvent hover(QEvent::ToolTip, memory->rect().center(),
                         memory->mapToGlobal(memory->rect().center()));
        QApplication::sendEvent(memory, &hover);
        cl_fWaitUntil([] { return QToolTip::isVisible(); }, 10000);
        const QString shown = QToolTip::text();
        QToolTip::hideText();
        return shown;
    };
    QCOMPARE(pointedAt(), QStringLiteral("Hafıza<->Dosya: Bu projeye bağlı PLC yok. Projenin \"Cihazlar\" "
                                         "sayfasında PLC kartında \"Bağlan\"a basınız."));
    clickButton(memory);
    QVERIFY(!editor->cl_oHafizaPenceresi->isVisible());

    // Linked: the button and its window.
    linkThroughCard(f, tab, controller.device);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(memory->isEnabled());
    QCOMPARE(pointedAt(), QStringLiteral("Hafıza<->Dosya"));
    clickButton(memory);
    QTRY_VERIFY(editor->cl_oHafizaPenceresi->isVisible());
    finishSlides();
    clickButton(memory);
    finishSlides();

    // "Bağlantıyı kes": it waits again.
    plcWindowClick(editor, editor->cl_oPLCKesButonu);
    QTRY_VERIFY(!editor->cl_fDeviceObject(false));
    QVERIFY(!memory->isEnabled());
    QVERIFY(pointedAt().startsWith(QStringLiteral("Hafıza<->Dosya: Bu projeye bağlı PLC yok.")));
}

LUMERA_TEST_MAIN(TestProjectsApart)
#include "tst_projectsapart.moc"
