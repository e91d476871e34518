// What a controller answers, told in the real main window where a user meets
// it: a run and a stop pressed on the card of the project's "Cihazlar" and in
// the PLC window, answered with noise or refused, beside the project's status
// panel; the start page card's "Sıfırla", after which the controller reboots
// and its link goes until "Bağlan" brings it back; a server address and port
// typed zero-padded into the configuration and sent at the download without
// the zeros, as simctl reads them; the run question left free while a long
// outcome of the download is read.
#include "app/devicelistfile.h"
#include "app/ladderprojetabitem.h"
#include "app/mainwindow.h"
#include "app/widgets/frmtaban.h"
#include "core/operandmanager.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/konfigform.h"
#include "hardware/modulbase.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/plconlinebuttons.h"
#include "ladder/editor/plcrunframe.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/views/devicelist.h"
#include "link/views/pager.h"
#include "link/views/plc_item.h"
#include "link/views/plcinfo.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/e2e/windowsteps.h"
#include "tests/link/linkpeers.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>

using namespace lumera;
using namespace lumera::test;

namespace {

// The simulated controller of this test listens here.
const QString kController = QStringLiteral("127.0.17.10");

// The maker's own controller: its MAC address has the maker's prefix.
QString controllerMac()
{
    return LinkSettings::cl_fMacVendorPrefix() + QStringLiteral("00:17:10");
}

// A reply of simctl's "garbage" as a reason shows it.
const QString kNoise = QStringLiteral("PLC'nin cevabı anlaşılamadı: \\x1B[?%#@ ~~ 0xZZ");
// Its noise of words that read as markup.
const QString kMarkupNoise = QStringLiteral("PLC'nin cevabı anlaşılamadı: \\x1B<b>&\"x\"</b>");

// The library commands of a rung: a normally open contact and a coil.
constexpr int kContact = 0, kCoil = 6;

QString plainText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().trimmed();
}

// A control line to simctl, true once simctl took it.
bool controlled(SimctlPeer &peer, const QString &line)
{
    peer.cl_fControl(line);
    return !peer.cl_fWaitFor(QStringLiteral("ok ") + line.section(QLatin1Char(' '), 0, 0)).isEmpty();
}

// A networked RZV-196R played by simctl with the options given, the device
// object the program keeps for it logged in (as the discovery leaves it),
// and the main window at 1024×700 with a project of that CPU, whose one rung
// drives the first output from the first input.
struct Desk
{
    explicit Desk(const QStringList &options)
        : prepared(prepare()),
          peer(QStringList{QStringLiteral("--address"), kController, QStringLiteral("--mac"), controllerMac(),
                           QStringLiteral("--plc-model"), QStringLiteral("26"), QStringLiteral("--name"),
                           QStringLiteral("Kazan PLC")} +
               options),
          f(QSize(1024, 700))
    {
        // Banners stay until the next one comes.
        f.window->cl_vBannerTimeMs = 3600000;
        if (!peer.cl_fStart())
            return;
        device->cl_vMac = controllerMac();
        device->cl_vIp = kController;
        device->cl_vPassword = QStringLiteral("1234");
        device->cl_vName = QStringLiteral("Kazan PLC");
        QSignalSpy events(device, &_cl_DeviceObject::cl_fDeviceStatus);
        device->cl_fConnect();
        if (!cl_fWaitUntil([&] { return cl_fStatusCodes(events).contains(int(cl_eConnected)); }, 20000))
            return;
        device->cl_vConnected = true;
        cl_oDeviceMap.insert(device->cl_vMac, device);
        tab = f.newQuietProject(QStringLiteral("Kazan"));
        ready = tab != nullptr;
    }
    ~Desk() { cl_oDeviceMap.remove(device->cl_vMac); }

    // The CPU placed as the configuration window places it, and the rung.
    bool configure()
    {
        _cl_editor *editor = tab->cl_fEditor();
        if (editor->cl_oKonfig->cl_fModulEkle(QStringLiteral("RZV-196R"), 25) < 0)
            return false;
        editor->cl_vOperandManager->cl_vCpuConfigured = 1;
        editor->cl_fKonfigKomutlarYukle();
        editor->cl_oKonfig->cl_fOperandDatalarUpdtae();
        tab->cl_fCpuCheckForMenuLock(editor->cl_oKonfig->cl_fCPUTipKodu());
        return addRung();
    }

    // The configuration window of the new project: an RZV-396R chosen and
    // added, its "WQD Server" page, the host and the port typed into their
    // cells and taken as typed; the window closed again.
    void typeServer(const QString &host, const QString &port)
    {
        _cl_editor *editor = tab->cl_fEditor();
        // The configuration window comes by itself for a project without a CPU.
        tab->cl_fTimerKonfigAc();
        QTRY_VERIFY(tab->cl_fKonfigForm() && tab->cl_fKonfigForm()->isVisible());
        finishSlides();
        _cl_oTumKonfig *konfig = editor->cl_oKonfig;
        const auto pick = [](QComboBox *combo, const QString &text) {
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_F4);
            QAbstractItemView *list = combo->view();
            QTRY_VERIFY(list->isVisible());
            const QModelIndex index = list->model()->index(combo->findText(text), 0);
            QVERIFY2(index.isValid(), qPrintable(text));
            list->scrollTo(index);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualRect(index).center());
            QTRY_VERIFY(!list->isVisible());
            QCoreApplication::processEvents();
        };
        pick(konfig->cl_oModelCombo, QStringLiteral("RZV-396R"));
        clickButton(konfig->cl_oEkleButon);
        _clmodulbase *cpu = konfig->cl_oSlotlar.value(0).cl_oModul;
        QVERIFY(cpu);
        pick(cpu->cl_vBolumCombo, QStringLiteral("WQD Server"));
        QLayoutItem *item = konfig->cl_oAyarLayout->itemAtPosition(5, 0);
        auto *view = item ? qobject_cast<QTableView *>(item->widget()) : nullptr;
        QVERIFY(view);
        const auto typeCell = [view](int row, const QString &typed) {
            const QModelIndex index = view->model()->index(row, 1);
            view->scrollTo(index);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              view->visualRect(index).center());
            QCoreApplication::processEvents();
            if (!view->indexWidget(index))
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                                   view->visualRect(index).center());
            auto *cell = qobject_cast<QLineEdit *>(view->indexWidget(index));
            QVERIFY(cell);
            cell->selectAll();
            QTest::keyClicks(cell, typed);
            QTest::keyClick(cell, Qt::Key_Return);
            QCoreApplication::processEvents();
            // Taken as typed: no refusal under the cell, the cell shows it.
            QTRY_VERIFY(!view->indexWidget(index));
            QCOMPARE(index.data().toString(), typed);
        };
        typeCell(0, host);
        typeCell(1, port);
        QCOMPARE(konfig->cl_fCPUSeciliAd(), host);
        QCOMPARE(konfig->cl_fCPUSeciliAd2(), port);
        clickButton(sideButton(tab->cl_fSideMenu(), QStringLiteral("Konfigürasyon")));
        QTRY_VERIFY(!tab->cl_fKonfigForm()->isVisible());
    }

    bool addRung()
    {
        _cl_editor *editor = tab->cl_fEditor();
        // What these projects show is what the controller says: no program
        // is built again to compare it.
        editor->cl_oKutuphane.cl_vOnlineChksumKontrol = false;
        _cl_operandManager *operands = editor->cl_vOperandManager;
        _cl_operandDataDeger *input = operands->cl_fFindOperand(QStringLiteral("CPU_IP0"));
        _cl_operandDataDeger *output = operands->cl_fFindOperand(QStringLiteral("CPU_QP0"));
        _cl_layer *page = editor->cl_oLayerList.value(0);
        if (!input || !output || !page)
            return false;
        _cl_object *contact = page->cl_fCreateObject(kContact, QPointF(31.2, 160));
        _cl_object *coil = page->cl_fCreateObject(kCoil, QPointF(131.2, 160));
        if (!contact || !coil)
            return false;
        contact->cl_fSetOperand(0, input);
        page->cl_fConnectToRail(contact->cl_vItemNo, true);
        coil->cl_fSetOperand(0, output);
        page->cl_fConnectCommands(contact->cl_vItemNo, coil->cl_vItemNo);
        return true;
    }

    // The card of the controller in a device list, at rest; null when it
    // does not come.
    _plc_item *cardIn(_cl_devicelist *list)
    {
        _plc_item *card = nullptr;
        cl_fWaitUntil(
            [&] {
                for (_plc_item *each : list->cl_fCards())
                    if (each->cl_fDevice() == device && each->isVisible())
                        card = each;
                return card != nullptr;
            },
            20000);
        finishSlides();
        if (card && !cl_fWaitUntil([card] { return !card->cl_fPager()->cl_fBusy(); }, 20000))
            return nullptr;
        return card;
    }

    // The project's "Cihazlar", the card, its password and "Bağlan"; the
    // list stays open. The card, linked.
    _plc_item *linkThroughCard()
    {
        clickButton(sideButton(tab->cl_fSideMenu(), QStringLiteral("Cihazlar")));
        _plc_item *card = cardIn(tab->cl_fDeviceList());
        if (!card)
            return nullptr;
        auto *password = card->findChild<QLineEdit *>(QStringLiteral("lineEdit_2"));
        QTest::mouseClick(password, Qt::LeftButton);
        QTest::keyClicks(password, QStringLiteral("1234"));
        clickButton(card->findChild<QAbstractButton *>(QStringLiteral("push_baglan")));
        _cl_editor *editor = tab->cl_fEditor();
        if (!cl_fWaitUntil([&] { return editor->cl_fDeviceObject(true) == device; }, 20000) ||
            !cl_fWaitUntil([&] { return editor->cl_fStatusPanel()->cl_fState() >= 0; }, 20000) ||
            !cl_fWaitUntil([&] { return int(device->cl_vCommStatus) == 7; }, 60000))
            return nullptr;
        return cardIn(tab->cl_fDeviceList());
    }

    // A press on a button of the card once it stands still.
    static void press(_plc_item *card, const char *name)
    {
        QTRY_VERIFY(!card->cl_fPager()->cl_fBusy());
        auto *button = card->findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY2(button && button->isVisible() && button->isEnabled(), name);
        QTest::mouseClick(button, Qt::LeftButton);
        finishSlides();
    }

    // A button of the PLC window, the window opened first.
    void plcWindowClick(QAbstractButton *button)
    {
        QVERIFY(button);
        if (!button->isVisible())
            clickButton(toolButton(tab->cl_fEditor(), QStringLiteral("Cihaz")));
        QTRY_VERIFY(button->isEnabled());
        clickButton(button);
    }

    QString banner() const { return plainText(f.window->cl_fWarningLabel()->text()).simplified(); }
    // The status panel's log entries, newest first as the panel shows them,
    // as read (without their times).
    QStringList logEntries() const
    {
        QStringList entries = tab->cl_fEditor()->cl_fStatusPanel()->cl_vLogHtml.split(QStringLiteral("<br>"),
                                                                                      Qt::SkipEmptyParts);
        for (QString &entry : entries)
            entry = plainText(entry.section(QStringLiteral("> "), 1));
        return entries;
    }
    // The entries logged since the log held `before` of them, in the order
    // they came.
    QStringList loggedSince(int before) const
    {
        QStringList entries = logEntries();
        entries = entries.mid(0, entries.size() - before);
        std::reverse(entries.begin(), entries.end());
        return entries;
    }

    static bool prepare()
    {
        // Every step waits for the controller's answers: half the link's own
        // time-outs, which a busy machine does not outrun.
        LinkSettings::cl_fSetTimeScale(0.5);
        // A device list an earlier test left would give the window a record
        // of its own for the controller.
        QFile::remove(_cl_deviceListFile::cl_fPath());
        return true;
    }

    bool prepared;
    SimctlPeer peer;
    // Device objects live as long as the program.
    _cl_DeviceObject *device = new _cl_DeviceObject;
    MainWindowFixture f;
    _cl_LadderProjeTabItem *tab = nullptr;
    bool ready = false;
};

} // namespace

class TestControllerReplies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installShippedData();
        cpusiniflari::kaydet();
    }
    void cleanup() { LinkSettings::cl_fSetTimeScale(1.0); }

    void aRunOrStopIsToldByItsReply_data();
    void aRunOrStopIsToldByItsReply();
    void theResetTellsTheRebootAndTheLinkComesBack();
    void aZeroPaddedServerGoesAsItsNumbers();
    void theRunQuestionStaysClearOfALongOutcome_data();
    void theRunQuestionStaysClearOfALongOutcome();
};

void TestControllerReplies::aRunOrStopIsToldByItsReply_data()
{
    QTest::addColumn<bool>("onCard");        // the card's buttons, else the PLC window's
    QTest::addColumn<bool>("run");           // run, else stop
    QTest::addColumn<QString>("control");    // simctl's, just before the press
    QTest::addColumn<QString>("told");       // the card's notice or the message bar, as read
    QTest::addColumn<int>("state");          // the status panel's state afterwards (2: hardware mismatch)
    QTest::addColumn<QStringList>("logged"); // in the panel's log, in this order
    for (const bool onCard : {true, false}) {
        const char *where = onCard ? "card" : "PLC window";
        const QString notRun =
            onCard ? QStringLiteral("PLC çalıştırılamadı!\n") : QStringLiteral("PLC çalıştırılamadı: ");
        const QString notStopped =
            onCard ? QStringLiteral("PLC durdurulamadı!\n") : QStringLiteral("PLC durdurulamadı: ");
        const QString newline = onCard ? QStringLiteral("\n") : QStringLiteral(" ");
        // The PLC window that pressed tells its failure in its log too, before
        // the state the controller then gives.
        const auto failure = [onCard](const QString &line) {
            return onCard ? QStringList() : QStringList{line};
        };
        QTest::addRow("%s: a run answered with noise", where)
            << onCard << true << "garbage 1"
            << notRun + kNoise + newline + QStringLiteral("PLC'nin şimdiki durumu: RUN") << 1
            << failure(QStringLiteral("PLC çalıştırılamadı: ") + kNoise) +
                   QStringList{QStringLiteral("PLC çalıştı..")};
        // Noise that reads as markup is shown as it stands, escaped once.
        QTest::addRow("%s: a run answered with noise that reads as markup", where)
            << onCard << true << "garbage 1 <b>&\"x\"</b>"
            << notRun + kMarkupNoise + newline + QStringLiteral("PLC'nin şimdiki durumu: RUN") << 1
            << failure(QStringLiteral("PLC çalıştırılamadı: ") + kMarkupNoise) +
                   QStringList{QStringLiteral("PLC çalıştı..")};
        QTest::addRow("%s: a run refused", where)
            << onCard << true << "answer run run error"
            << (onCard ? QStringLiteral("PLC çalışamıyor\n") : notRun) +
                   QStringLiteral("PLC işlemi kabul etmedi: run error")
            << 2 << failure(QStringLiteral("PLC çalıştırılamadı: PLC işlemi kabul etmedi: run error"));
        QTest::addRow("%s: a stop answered with noise", where)
            << onCard << false << "garbage 1"
            << notStopped + kNoise + newline + QStringLiteral("PLC'nin şimdiki durumu: STOP") << 0
            << failure(QStringLiteral("PLC durdurulamadı: ") + kNoise) +
                   QStringList{QStringLiteral("PLC durdu..")};
        QTest::addRow("%s: a stop refused", where)
            << onCard << false << "answer stop stop error"
            << notStopped + QStringLiteral("PLC işlemi kabul etmedi: stop error") << 1
            << failure(QStringLiteral("PLC durdurulamadı: PLC işlemi kabul etmedi: stop error"));
    }
}

// A project linked to the controller through its card; a run ("Ayarlar",
// "PLC çalış", "Devam" on the card; "PLC Program çalış", "Devam" in the PLC
// window) or a stop ("PLC Dur"; "PLC Program dur") that the controller
// answers with noise (it carries the command out all the same) or refuses.
// "Cannot run" and the hardware mismatch only for a refusal; noise is told
// as such with the state the controller gives when asked again, which the
// status panel then shows and logs, after the failure.
void TestControllerReplies::aRunOrStopIsToldByItsReply()
{
    QFETCH(bool, onCard);
    QFETCH(bool, run);
    QFETCH(QString, control);
    QFETCH(QString, told);
    QFETCH(int, state);
    QFETCH(QStringList, logged);
    Desk desk({QStringLiteral("--run-state"), run ? QStringLiteral("2") : QStringLiteral("3")});
    QVERIFY(desk.ready);
    QVERIFY(desk.configure());
    _plc_item *card = desk.linkThroughCard();
    QVERIFY(card);
    _cl_editor *editor = desk.tab->cl_fEditor();
    QTRY_COMPARE(editor->cl_fStatusPanel()->cl_fState(), run ? 0 : 1);
    const int logBefore = desk.logEntries().size();
    QVERIFY(controlled(desk.peer, control));

    if (onCard) {
        Desk::press(card, "push_ayarlar");
        if (run) {
            Desk::press(card, "toolButton_6");
            Desk::press(card, "pushButton_5");
        } else {
            Desk::press(card, "toolButton_7");
        }
        QTRY_COMPARE_WITH_TIMEOUT(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"), 30000);
        QCOMPARE(plainText(card->cl_fPager()->cl_fNoticeLabel()->text()), told);
    } else {
        clickButton(sideButton(desk.tab->cl_fSideMenu(), QStringLiteral("Cihazlar")));
        if (run) {
            desk.plcWindowClick(editor->cl_oPLCCalisButonu);
            _cl_plcrunframe *question = editor->cl_fRunFrame();
            QTRY_VERIFY(question->isVisibleTo(question->parentWidget()));
            finishSlides();
            desk.plcWindowClick(question->findChild<QPushButton *>(QStringLiteral("pushButton_2")));
        } else {
            desk.plcWindowClick(editor->cl_oPLCDurButonu);
        }
        QTRY_COMPARE_WITH_TIMEOUT(desk.banner(), told, 30000);
    }
    // The controller did what the row says, and the panel shows it.
    QVERIFY(!desk.peer.cl_fWaitFor(QStringLiteral("rx tcp ") + (run ? "run" : "stop")).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(editor->cl_fStatusPanel()->cl_fState(), state, 20000);
    const QStringList log = desk.loggedSince(logBefore);
    int at = 0;
    for (const QString &line : logged) {
        const int found = log.indexOf(line, at);
        QVERIFY2(found >= 0, qPrintable(line + QStringLiteral(" | ") + log.join(QStringLiteral(" | "))));
        at = found + 1;
    }
    // Noise is no refusal: no hardware mismatch for it.
    if (control.startsWith(QLatin1String("garbage")))
        QVERIFY2(!log.contains(QStringLiteral("Donanım eşleşme hatası!")),
                 qPrintable(log.join(QStringLiteral(" | "))));
}

// The start page's "Cihazlar", the controller's card, "Ayarlar", "Sıfırla":
// the controller resets its memory and reboots (simctl takes it off the
// network for a while). The card says so and that its link closes; every
// card of the controller locks its settings, the project linked to it shows
// it offline and logs why. Once the controller is back, the card's "Bağlan"
// links it again: the settings open, the project shows it running.
void TestControllerReplies::theResetTellsTheRebootAndTheLinkComesBack()
{
    Desk desk({QStringLiteral("--run-state"), QStringLiteral("3")});
    QVERIFY(desk.ready);
    QVERIFY(desk.configure());
    _plc_item *projectCard = desk.linkThroughCard();
    QVERIFY(projectCard);
    _cl_editor *editor = desk.tab->cl_fEditor();
    QTRY_COMPARE(editor->cl_fStatusPanel()->cl_fState(), 1);
    QVERIFY(controlled(desk.peer, QStringLiteral("rebootdown 4000")));
    const int logBefore = desk.logEntries().size();

    QTabBar *bar = desk.f.window->cl_fTabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    finishSlides();
    clickButton(sideButton(desk.f.window->cl_fStartPage(), QStringLiteral("Cihazlar")));
    _plc_item *card = desk.cardIn(desk.f.window->cl_fDeviceList());
    QVERIFY(card);
    Desk::press(card, "push_ayarlar");
    Desk::press(card, "toolButton_4");
    QTRY_COMPARE_WITH_TIMEOUT(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"), 30000);
    QCOMPARE(
        plainText(card->cl_fPager()->cl_fNoticeLabel()->text()),
        QStringLiteral("PLC Hafıza sıfırlandı\nPLC yeniden başlatılıyor; bağlantısı kapanıyor. PLC açılınca "
                       "\"Bağlan\" ile yeniden bağlanınız."));
    QVERIFY(!desk.peer.cl_fWaitFor(QStringLiteral("rx tcp plcmemrst")).isEmpty());
    QVERIFY(!desk.peer.cl_fWaitFor(QStringLiteral("rx tcp reboot")).isEmpty());
    QVERIFY(!desk.peer.cl_fWaitFor(QStringLiteral("down")).isEmpty());

    // Gone: every card of it locks its settings and name; the project's
    // panel shows it offline and says why.
    for (_plc_item *each : {card, projectCard}) {
        QTRY_VERIFY(!each->findChild<QAbstractButton *>(QStringLiteral("push_ayarlar"))->isEnabled());
        QVERIFY(each->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->isReadOnly());
    }
    QTRY_COMPARE_WITH_TIMEOUT(editor->cl_fStatusPanel()->cl_fState(), 3, 20000);
    const QStringList log = desk.loggedSince(logBefore);
    const int reset = log.indexOf(QStringLiteral("PLC hafızası sıfırlandı."));
    QVERIFY2(reset >= 0 &&
                 log.value(reset + 1) == QStringLiteral("PLC yeniden başlatılıyor; bağlantısı kapanıyor."),
             qPrintable(log.join(QStringLiteral(" | "))));

    // Back: the card's front page, the password, "Bağlan".
    QVERIFY(!desk.peer.cl_fWaitFor(QStringLiteral("up"), 30000).isEmpty());
    QTRY_VERIFY(!card->cl_fPager()->cl_fBusy());
    QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
    finishSlides();
    QTRY_COMPARE(card->cl_fPager()->cl_fHistory().size(), 1);
    auto *password = card->findChild<QLineEdit *>(QStringLiteral("lineEdit_2"));
    QTest::mouseClick(password, Qt::LeftButton);
    QTest::keyClicks(password, QStringLiteral("1234"));
    Desk::press(card, "push_baglan");
    QTRY_COMPARE_WITH_TIMEOUT(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"), 30000);
    QCOMPARE(plainText(card->cl_fPager()->cl_fNoticeLabel()->text()), QStringLiteral("Bağlantı sağlandı"));
    for (_plc_item *each : {card, projectCard})
        QTRY_VERIFY(each->findChild<QAbstractButton *>(QStringLiteral("push_ayarlar"))->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(editor->cl_fStatusPanel()->cl_fState(), 1, 20000);
}

// A new project's configuration window: an RZV-396R chosen and added, its
// "WQD Server" page, the host typed as "192.168.001.010" and the port as
// "01883", as the address cells write addresses. Both are taken as typed;
// the download sends them as the decimal numbers they read as, which the
// controller reads, and says all of it went.
void TestControllerReplies::aZeroPaddedServerGoesAsItsNumbers()
{
    // A networked RZV, whose configuration has the remote-access page.
    Desk desk({QStringLiteral("--plc-model"), QStringLiteral("30")});
    QVERIFY(desk.ready);
    desk.typeServer(QStringLiteral("192.168.001.010"), QStringLiteral("01883"));
    if (QTest::currentTestFailed())
        return;
    _cl_editor *editor = desk.tab->cl_fEditor();
    _cl_oTumKonfig *konfig = editor->cl_oKonfig;
    QVERIFY(desk.addRung());
    QVERIFY(desk.linkThroughCard());

    desk.plcWindowClick(editor->cl_oPLCYukleButonu);
    QVERIFY2(!desk.peer.cl_fWaitFor(QStringLiteral("program "), 120000).isEmpty(), qPrintable(desk.banner()));
    _cl_plcrunframe *question = editor->cl_fRunFrame();
    QTRY_VERIFY_WITH_TIMEOUT(question->isVisibleTo(question->parentWidget()), 60000);
    // The server line went before the program, as the controller reads it.
    QCOMPARE(desk.peer.cl_fLinesStartingWith(QStringLiteral("rx tcp cfgsrv")),
             QStringList{QStringLiteral("rx tcp cfgsrv -h 192.168.1.10 -p 1883 -e 1")});
    QTRY_COMPARE(desk.banner(), QStringLiteral("Program yüklendi.. PLC Stop konumunda!"));
    // The project keeps what the user typed.
    QCOMPARE(konfig->cl_fCPUSeciliAd(), QStringLiteral("192.168.001.010"));
}

// The download's outcome comes after the run question, and may take more
// lines than the banner had when the question came: here the controller
// refuses the remote server at length, or in words that look like markup
// (shown as the words they are, in the banner and the project's log).
// "İptal" and "Devam" stay in sight and take the click while the outcome is
// read whole, and "Devam" runs the program.
void TestControllerReplies::theRunQuestionStaysClearOfALongOutcome_data()
{
    QTest::addColumn<QString>("refusal"); // the controller's whole answer to cfgsrv
    QTest::newRow("at length") << QStringLiteral(
        "cfgsrv error: server name not resolved; remote access stays as it was");
    // Shown as the words it is, never read as markup (which would read the
    // file it names).
    QTest::newRow("holding markup") << QStringLiteral(
        "cfgsrv error <img src=\"/dev/zero\"> <style>@import '/dev/zero';</style> unknown");
}

void TestControllerReplies::theRunQuestionStaysClearOfALongOutcome()
{
    QFETCH(QString, refusal);
    Desk desk({QStringLiteral("--plc-model"), QStringLiteral("30")});
    QVERIFY(desk.ready);
    desk.typeServer(QStringLiteral("uzak.ornek"), QStringLiteral("1883"));
    if (QTest::currentTestFailed())
        return;
    _cl_editor *editor = desk.tab->cl_fEditor();
    QVERIFY(desk.addRung());
    QVERIFY(desk.linkThroughCard());
    const int logBefore = desk.logEntries().size();
    QVERIFY(controlled(desk.peer, QStringLiteral("answer cfgsrv ") + refusal));
    clickButton(sideButton(desk.tab->cl_fSideMenu(), QStringLiteral("Cihazlar")));

    desk.plcWindowClick(editor->cl_oPLCYukleButonu);
    _cl_plcrunframe *question = editor->cl_fRunFrame();
    QTRY_VERIFY_WITH_TIMEOUT(question && question->isVisibleTo(question->parentWidget()), 120000);
    QTRY_VERIFY(desk.banner().startsWith(QStringLiteral("Program yüklendi..")));
    finishSlides();
    desk.f.finishBanner();
    QCOMPARE(desk.banner(),
             QStringLiteral("Program yüklendi.. Uzak erişim ayarı PLC'ye yazılamadı: PLC işlemi "
                            "kabul etmedi: ") +
                 refusal + QStringLiteral(" PLC Stop konumunda!"));
    // The project's log keeps the refusal in the same words.
    const QStringList logged = desk.loggedSince(logBefore);
    QVERIFY2(std::any_of(logged.cbegin(), logged.cend(),
                         [&](const QString &line) { return line.contains(refusal); }),
             qPrintable(logged.join(QStringLiteral(" | "))));
    MainWindow *window = desk.f.window.get();
    QFrame *banner = window->cl_fWarningBanner();
    QVERIFY(banner->isVisible());
    const QRect bannerOnScreen(banner->mapToGlobal(QPoint(0, 0)), banner->size());
    // The outcome whole: every line of it within the banner.
    QLabel *label = window->cl_fWarningLabel();
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
             qPrintable(
                 QStringLiteral("%1 of %2").arg(label->heightForWidth(label->width())).arg(label->height())));
    for (const QString &name : {QStringLiteral("pushButton"), QStringLiteral("pushButton_2")}) {
        auto *button = question->findChild<QPushButton *>(name);
        QVERIFY(button && button->isVisible());
        const QRect buttonOnScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(!bannerOnScreen.intersects(buttonOnScreen),
                 qPrintable(QStringLiteral("%1 at %2,%3 under the banner at %4,%5 %6×%7")
                                .arg(button->text())
                                .arg(buttonOnScreen.x())
                                .arg(buttonOnScreen.y())
                                .arg(bannerOnScreen.x())
                                .arg(bannerOnScreen.y())
                                .arg(bannerOnScreen.width())
                                .arg(bannerOnScreen.height())));
        QCOMPARE(window->childAt(window->mapFromGlobal(buttonOnScreen.center())),
                 static_cast<QWidget *>(button));
    }
    // "Devam" while the outcome still stands: the program runs.
    auto *carryOn = question->findChild<QPushButton *>(QStringLiteral("pushButton_2"));
    QCOMPARE(carryOn->text(), QStringLiteral("Devam"));
    QTest::mouseClick(carryOn, Qt::LeftButton);
    QVERIFY(!desk.peer.cl_fWaitFor(QStringLiteral("rx tcp run")).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(editor->cl_fStatusPanel()->cl_fState(), 1, 20000);
}

LUMERA_TEST_MAIN(TestControllerReplies)
#include "tst_controllerreplies.moc"
