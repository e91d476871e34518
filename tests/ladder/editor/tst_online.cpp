// The editor's online work without a controller on the other end: the
// refusals of the download and of link mode, what each event of the bound
// controller does to the PLC frame, the status panel and the link state, the
// offline simulation over a variable block that another process (standing in
// for the PC simulator) writes, and the watch tables' block in the project
// file.
#include "app/widgets/butonformitem.h"
#include "build/buildpipeline.h"
#include "core/checkeddatafile.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/otumkonfig.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "ladder/editor/editorbuildhost.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/elidinglabel.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/plconlinebuttons.h"
#include "ladder/editor/plcrunframe.h"
#include "ladder/editor/projectsection.h"
#include "ladder/editor/statuslink.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/pid/pid_main_widget.h"
#include "link/pid/wpidtab.h"
#include "link/plccomm.h"
#include "link/views/plcinfo.h"
#include "link/watch/lmdmodel.h"
#include "link/watch/oprwatchtablo.h"
#include "link/watch/oprwatchtabwidget.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/oprtablowidget.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/support/testenvironment.h"
#include "web/websocketserver.h"

#include <QCheckBox>
#include <QDataStream>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QToolButton>
#include <QtTest>

using namespace lumera;
using namespace lumera::test;

namespace {

const QString kOwnMac = QStringLiteral("02:00:00:11:22:33");
const QString kNoControllerLinked =
    QStringLiteral("Bu projeye bağlı PLC yok.\nProjenin \"Cihazlar\" sayfasında PLC kartında \"Bağlan\"a "
                   "basınız.");
const QString kControllerGone =
    QStringLiteral("Bağlı PLC cevap vermiyor, program yüklenemez.\nPLC tekrar cevap verdiğinde projenin "
                   "\"Cihazlar\" sayfasında kartı yeniden görünür.");
const QString kLinkLost = QStringLiteral("PLC bağlantısı kesildi, Link kapandı.");

// A controller of the device map bound to the editor, with a console
// transport that talks to nobody (nothing here reaches it).
struct BoundDevice
{
    BoundDevice(_cl_editor *editor, const QString &mac = kOwnMac) : cl_vKey(mac)
    {
        device = new _cl_DeviceObject;
        device->cl_vMac = mac;
        device->cl_vName = QStringLiteral("Hat1");
        device->cl_vIp = QStringLiteral("127.0.0.40");
        device->cl_vFirmware = QStringLiteral("520");
        device->cl_vLoader = QStringLiteral("14");
        device->cl_vConnected = true;
        device->cl_oTCPTelnet = new PLCComm(0, device, 0, 23, QString());
        device->cl_vCommStatus = 7; // logged in
        cl_oDeviceMap.insert(cl_vKey, device);
        editor->cl_fSetLinkDevice(device);
    }
    ~BoundDevice()
    {
        cl_oDeviceMap.remove(cl_vKey);
        delete device;
    }
    void emitStatus(DeviceStatus status) { emit device->cl_fDeviceStatus(status); }

    QString cl_vKey;
    _cl_DeviceObject *device;
};

// A project of one CPU model, its waits passing as soon as the event loop
// turns.
struct OnlineProject
{
    explicit OnlineProject(const QString &cpu = QStringLiteral("RLQ-164R"))
    {
        cpusiniflari::kaydet();
        editor = project.cl_vEditor;
        if (!editor->cl_fYeniProje(project.path(QStringLiteral("Hat.zpr"))))
            qWarning("the project could not be made");
        if (!cpu.isEmpty() && editor->cl_oKonfig->cl_fModulEkle(cpu, 25) != 0)
            qWarning("the CPU could not be placed");
        editor->cl_oKonfig->cl_fOperandDatalarUpdtae();
        // The project's command library turns the program check on; the
        // tests that want it turn it on again.
        editor->cl_oKutuphane.cl_vOnlineChksumKontrol = false;
        // A copy of the project kept in the controller is a test's own choice.
        editor->cl_oProjeKunyesi.cl_vGeriYuklemeAktif = false;
        QObject::connect(&ticker, &QTimer::timeout, [this] { project.cl_vClock.advance(1000); });
        ticker.start(0);
    }

    bool warnedAnything() const { return !project.cl_vWarnings.isEmpty(); }
    // A web page in the project, which gives it a value server; the main
    // program shown again. False when the project has no server then.
    bool addWebPage()
    {
        if (!project.add(2, 0))
            return false;
        project.choose(0, 0);
        editor->cl_fOpenProjectItem(editor->cl_fItemOfLayer(editor->cl_oLayerList.first()));
        return editor->cl_fWebSocketServer() != nullptr;
    }
    // The editor's area on screen at that size, as its tab shows it; false
    // when it did not come on screen.
    bool show(int width, int height)
    {
        QWidget *area = editor->cl_fContentArea();
        area->resize(width, height);
        area->show();
        return QTest::qWaitForWindowExposed(area);
    }

    EditorProject project;
    _cl_editor *editor = nullptr;
    QTimer ticker;
};

QString shmPeer()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/shm_peer");
}

// The stand-in for the simulator, in a process of its own: one byte of the
// simulator memory read or written.
int peerRead(int offset)
{
    QProcess peer;
    peer.start(shmPeer(),
               {_cl_editor::cl_cSimulatorMemoryName, QString::number(_cl_editor::cl_cSimulatorMemorySize),
                QStringLiteral("read"), QString::number(offset)});
    if (!peer.waitForFinished(5000) || peer.exitCode() != 0)
        return -1;
    return peer.readAllStandardOutput().trimmed().toInt();
}

bool peerWrite(int offset, const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size(); ++i) {
        QProcess peer;
        peer.start(shmPeer(),
                   {_cl_editor::cl_cSimulatorMemoryName, QString::number(_cl_editor::cl_cSimulatorMemorySize),
                    QStringLiteral("write"), QString::number(offset + i),
                    QString::number(static_cast<unsigned char>(bytes.at(i)))});
        if (!peer.waitForFinished(5000) || peer.exitCode() != 0)
            return false;
    }
    return true;
}

bool buttonEnabled(_cl_editor *editor, const QString &tooltip)
{
    _butonformitem *item = editor->cl_vAracButonlari.value(tooltip);
    return item && item->cl_oButon && item->cl_oButon->isEnabled();
}

// A small frame's texts are whole at its size: the wrapped label is not
// taller than its room and every button is as wide as its text and icon need.
QString frameTextCut(QWidget *frame)
{
    auto *label = frame->findChild<QLabel *>(QStringLiteral("label"));
    if (!label)
        return QStringLiteral("no label");
    if (label->heightForWidth(label->width()) > label->height())
        return QStringLiteral("label needs %1 px, has %2").arg(label->heightForWidth(label->width())).arg(label->height());
    for (QPushButton *button : frame->findChildren<QPushButton *>()) {
        if (button->sizeHint().width() > button->width())
            return QStringLiteral("%1 needs %2 px, has %3")
                .arg(button->text())
                .arg(button->sizeHint().width())
                .arg(button->width());
    }
    return QString();
}

} // namespace

class TestEditorOnline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LinkSettings::cl_fSetTimeScale(0.01); }

    void init() { QDir(_cl_buildPipeline::cl_fCompilerFolder()).removeRecursively(); }

    // ---- Download --------------------------------------------------------------------

    void downloadRefusals_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("cpu");
        QTest::addColumn<QString>("message");
        QTest::newRow("no controller") << "none"
                                       << "RLQ-164R" << kNoControllerLinked;
        QTest::newRow("not connected") << "offline"
                                       << "RLQ-164R" << kControllerGone;
        QTest::newRow("no console") << "noconsole"
                                    << "RLQ-164R"
                                    << "PLC'ye bağlantı yapınız..";
        QTest::newRow("another RLQ model") << "model37"
                                           << "RLQ-164R"
                                           << "Konfigürasyon CPU modeli ile bağlı cihaz modeli uyuşmuyor!";
        QTest::newRow("an RLQ configuration, a controller of no model")
            << "model0"
            << "RLQ-164R"
            << "Konfigürasyon CPU modeli ile bağlı cihaz modeli uyuşmuyor!";
        QTest::newRow("port 23 without the maker's prefix")
            << "foreign"
            << "RLQ-164R"
            << "Bağlı cihazın MAC adresi bir PLC'ye ait değil, program yüklenmedi.";
    }

    void downloadRefusals()
    {
        QFETCH(QString, setup);
        QFETCH(QString, cpu);
        QFETCH(QString, message);
        OnlineProject online(cpu);
        _cl_editor *editor = online.editor;
        std::unique_ptr<BoundDevice> bound;
        if (setup != QLatin1String("none")) {
            bound = std::make_unique<BoundDevice>(
                editor, setup == QLatin1String("foreign") ? QStringLiteral("0a:1b:2c:3d:4e:5f") : kOwnMac);
            bound->device->cl_vPlcModel = setup == QLatin1String("model37")  ? 37
                                          : setup == QLatin1String("model0") ? 0
                                                                             : 36;
            if (setup == QLatin1String("offline"))
                bound->device->cl_vConnected = false;
            if (setup == QLatin1String("noconsole")) {
                delete bound->device->cl_oTCPTelnet;
                bound->device->cl_oTCPTelnet = nullptr;
            }
        }
        editor->cl_fsetEnablePLCButonlar();
        online.project.cl_vWarnings.clear();
        QTest::mouseClick(editor->cl_oPLCYukleButonu, Qt::LeftButton);

        // Every refusal says why.
        QCOMPARE(online.project.cl_vWarnings, (QList<QPair<QString, int>>{{message, 1}}));
        // Nothing was built, the buttons stay as they were.
        QVERIFY(!QFile::exists(_cl_buildPipeline::cl_fCompilerFolder() + QStringLiteral("ladder.c")));
        QVERIFY(editor->cl_oPLCYukleButonu->isEnabled());
        QVERIFY(!editor->cl_vBusy);
    }

    // A controller linked on the start page is not the project's: in a
    // project that links none, "Program yükle" of the PLC window still
    // answers the click, with where to link one, and nothing is built.
    void downloadWithoutAControllerOfTheProject()
    {
        OnlineProject online;
        _cl_editor *editor = online.editor;
        QVERIFY(online.show(1280, 800));
        _cl_DeviceObject startPage;
        startPage.cl_vMac = kOwnMac;
        startPage.cl_vConnected = true;
        startPage.cl_oTCPTelnet = new PLCComm(0, &startPage, 0, 23, QString());
        cl_oDeviceMap.insert(kOwnMac, &startPage);
        const auto unlist = qScopeGuard([] { cl_oDeviceMap.remove(kOwnMac); });
        online.project.cl_vWarnings.clear();

        QTest::mouseClick(toolButton(editor, QStringLiteral("Cihaz")), Qt::LeftButton);
        finishSlide(editor);
        QVERIFY(editor->cl_oPLCYukleButonu->isVisible());
        QVERIFY(editor->cl_oPLCYukleButonu->isEnabled());
        // The other buttons of the PLC window wait for a linked controller.
        QVERIFY(!editor->cl_oPLCCalisButonu->isEnabled());
        QTest::mouseClick(editor->cl_oPLCYukleButonu, Qt::LeftButton);

        QCOMPARE(online.project.cl_vWarnings, (QList<QPair<QString, int>>{{kNoControllerLinked, 1}}));
        QVERIFY(!QFile::exists(_cl_buildPipeline::cl_fCompilerFolder() + QStringLiteral("ladder.c")));
        QVERIFY(!editor->cl_vBusy);
    }

    // The controller linked to the project went away (restarted on its
    // address, say) and its console reported the link lost. Ctrl+D on the
    // page then says why nothing is loaded, rather than doing nothing.
    void ctrlDSaysWhyWhenTheControllerIsGone()
    {
        OnlineProject online;
        _cl_editor *editor = online.editor;
        QVERIFY(online.show(1280, 800));
        QWidget *area = editor->cl_fContentArea();
        BoundDevice bound(editor);
        bound.device->cl_vPlcModel = 36;
        bound.device->cl_fTelNetKoptu(); // what the console does when the controller is gone
        QVERIFY(!bound.device->cl_vConnected);
        QApplication::setActiveWindow(area);
        QVERIFY(QTest::qWaitForWindowActive(area));
        editor->setFocus(Qt::OtherFocusReason);
        online.project.cl_vWarnings.clear();

        QTest::keyClick(editor->viewport(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(online.project.cl_vWarnings, (QList<QPair<QString, int>>{{kControllerGone, 1}}));
        QVERIFY(!QFile::exists(_cl_buildPipeline::cl_fCompilerFolder() + QStringLiteral("ladder.c")));
        QVERIFY(!editor->cl_vBusy);
    }

    void aControllerThatIsGoneShowsAsUnknown_data()
    {
        QTest::addColumn<bool>("consoleGone"); // its console link had gone before
        QTest::newRow("console open") << false;
        QTest::newRow("console gone before") << true;
    }

    // The controller linked to the project runs, then stops answering the
    // discovery: the PLC window no longer says "PLC çalışıyor.. RUN", the
    // status panel shows nothing the controller told (name, numbers, scan
    // rate, memory use), and "Program yükle" in the PLC window, clicked, says
    // why it loads nothing. The same when its console link had gone before
    // (with a project that shared the controller, say).
    void aControllerThatIsGoneShowsAsUnknown()
    {
        QFETCH(bool, consoleGone);
        OnlineProject online;
        _cl_editor *editor = online.editor;
        QVERIFY(online.show(1280, 800));
        BoundDevice bound(editor);
        bound.device->cl_vCpuFreq = QStringLiteral("4");
        bound.device->cl_vRunState = QStringLiteral("3");
        bound.emitStatus(cl_eConnected);
        bound.emitStatus(cl_eRunning);
        _cl_plcinfo *panel = editor->cl_fStatusPanel();
        panel->cl_fSetCPUType(1);
        panel->cl_fSetMemoryUsage(2896, 3000);
        const auto panelShows = [panel] {
            QStringList texts;
            for (const QLabel *line : panel->findChildren<QLabel *>())
                if (line->isVisibleTo(panel))
                    texts << line->text();
            return texts.join(QLatin1Char('|'));
        };
        const auto openPlcWindow = [editor] {
            if (!editor->cl_oPLCYukleButonu->isVisible()) {
                QTest::mouseClick(toolButton(editor, QStringLiteral("Cihaz")), Qt::LeftButton);
                finishSlide(editor);
            }
        };
        openPlcWindow();
        QCOMPARE(editor->cl_oDurumEtiketi->text(), QStringLiteral("PLC çalışıyor.."));
        QCOMPARE(editor->cl_oStopEtiketi->text(), QStringLiteral("RUN"));
        for (const char *told : {"Hat1", "520", "250", "Byte"})
            QVERIFY2(panelShows().contains(QLatin1String(told)), qPrintable(panelShows()));

        if (consoleGone) {
            delete bound.device->cl_oTCPTelnet;
            bound.device->cl_oTCPTelnet = nullptr;
        }
        // Three discovery passes without an answer.
        for (int pass = 0; pass < 3; ++pass) {
            bound.device->cl_fPresenceCheck(true);
            bound.device->cl_fPresenceCheck(false);
        }
        QVERIFY(!bound.device->cl_vConnected);
        openPlcWindow();
        QCOMPARE(editor->cl_oDurumEtiketi->text(), QString());
        QCOMPARE(editor->cl_oStopEtiketi->text().trimmed(), QString());
        QCOMPARE(panel->cl_fState(), 3);
        for (const char *told : {"Hat1", "520", "14", "250", "Byte", "güncel"})
            QVERIFY2(!panelShows().contains(QLatin1String(told)), qPrintable(panelShows()));

        online.project.cl_vWarnings.clear();
        QVERIFY(editor->cl_oPLCYukleButonu->isEnabled());
        QTest::mouseClick(editor->cl_oPLCYukleButonu, Qt::LeftButton);
        QCOMPARE(online.project.cl_vWarnings, (QList<QPair<QString, int>>{{kControllerGone, 1}}));
        QVERIFY(!QFile::exists(_cl_buildPipeline::cl_fCompilerFolder() + QStringLiteral("ladder.c")));
        // The other buttons of the window wait for the controller.
        QVERIFY(!editor->cl_oPLCCalisButonu->isEnabled());
    }

    // The memory lines tell what the program a controller took uses of it:
    // "Program yükle" in the PLC window builds the program, but a download
    // that finds nobody leaves the panel without memory lines under the
    // controller's name, however far the build got. (A download the
    // controller takes shows them: tst_onlinelink.)
    void theMemoryLinesAreThoseOfAProgramTheControllerTook()
    {
        OnlineProject online(QStringLiteral("RZV-196R"));
        _cl_editor *editor = online.editor;
        QVERIFY(online.show(1280, 800));
        BoundDevice first(editor, LinkSettings::cl_fMacVendorPrefix() + QStringLiteral("00:00:91"));
        // An address nothing of the tests listens on: the download finds nobody.
        first.device->cl_vIp = QStringLiteral("127.0.0.197");
        first.device->cl_vPlcModel = 26;
        first.device->cl_vRunState = QStringLiteral("3");
        first.emitStatus(cl_eConnected);
        first.emitStatus(cl_eRunning);
        _cl_plcinfo *panel = editor->cl_fStatusPanel();
        const auto memoryShown = [panel] {
            const QLabel *variables = panel->findChild<QLabel *>(QStringLiteral("label"));
            const QLabel *program = panel->findChild<QLabel *>(QStringLiteral("label_3"));
            return variables && program &&
                   (!variables->text().isEmpty() || !program->text().isEmpty() ||
                    variables->isVisibleTo(panel) || program->isVisibleTo(panel));
        };
        QVERIFY(!memoryShown());
        QTest::mouseClick(toolButton(editor, QStringLiteral("Cihaz")), Qt::LeftButton);
        finishSlide(editor);
        QVERIFY(editor->cl_oPLCYukleButonu->isVisible());
        QTest::mouseClick(editor->cl_oPLCYukleButonu, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!editor->cl_vBusy, 120000);
        QTRY_VERIFY_WITH_TIMEOUT(editor->cl_oDurumEtiketi->text() == QStringLiteral("Program yüklenemedi!!"),
                                 60000);
        // The build was made: its figures are known, and not shown.
        QVERIFY(editor->cl_vBuiltFigures.cl_vKnown);
        QVERIFY(!memoryShown());
        QCOMPARE(panel->cl_vPLCName, QStringLiteral("Hat1"));
    }

    void downloadRefusedBelowTheVersionMinimums_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("loader");
        QTest::addColumn<QString>("message");
        QTest::newRow("loader 103 needs firmware 411")
            << "400"
            << "103"
            << "Bu Bootloader için olması gereken minimum firmware numarası:411 Lütfen firmware'yi "
               "güncelleyiniz!";
        QTest::newRow("firmware 411 needs loader 103")
            << "411"
            << "102"
            << "Bu Firmware için olması gereken minimum bootloader numarası:103 Lütfen bootloader'ı "
               "güncelleyiniz!";
        QTest::newRow("an image not built") << "411"
                                            << "103"
                                            << "";
    }

    void downloadRefusedBelowTheVersionMinimums()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, loader);
        QFETCH(QString, message);
        OnlineProject online(QStringLiteral("RLQ-2118R"));
        _cl_editor *editor = online.editor;
        BoundDevice bound(editor);
        bound.device->cl_vPlcModel = 37;
        bound.device->cl_vFirmware = firmware;
        bound.device->cl_vLoader = loader;
        const QString image = _cl_buildPipeline::cl_fCompilerFolder() + QStringLiteral("ladder.bin");
        if (!message.isEmpty()) {
            QDir().mkpath(_cl_buildPipeline::cl_fCompilerFolder());
            QFile file(image);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(256, '\x5a'));
        }
        editor->cl_fsetDisablePLCButonlar();
        editor->cl_oDurumEtiketi->setText(QStringLiteral("..."));
        online.project.cl_vWarnings.clear();
        QSignalSpy events(bound.device, &_cl_DeviceObject::cl_fDeviceStatus);

        editor->cl_fProgramDownload();
        const QString expected = message.isEmpty() ? QLatin1Char('"') + QFileInfo(image).absoluteFilePath() +
                                                         QStringLiteral("\" bulunamadı!")
                                                   : message;
        QCOMPARE(online.project.cl_vWarnings, (QList<QPair<QString, int>>{{expected, 1}}));
        QCOMPARE(events.count(), 0); // the controller was asked nothing
        QVERIFY(!editor->cl_vBusy);
        QCOMPARE(editor->cl_oDurumEtiketi->text(), QString());
        QVERIFY(editor->cl_oPLCYukleButonu->isEnabled());
    }

    // The download saves the project before it sends anything, into the file
    // the project was opened from: a copy opened from another folder is
    // written there, and the project its header names stays as it was.
    void theDownloadSavesTheFileTheProjectWasOpenedFrom()
    {
        OnlineProject online(QStringLiteral("RLQ-2118R"));
        const QString original = online.project.path(QStringLiteral("Hat.zpr"));
        QVERIFY(online.editor->cl_fProjeKaydetDosya(original));
        const auto bytesOf = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray originalBytes = bytesOf(original);
        QTemporaryDir elsewhere;
        const QString copy = elsewhere.path() + QStringLiteral("/Kopya.zpr");
        QVERIFY(QFile::copy(original, copy));

        EditorProject opened;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&opened] { opened.cl_vClock.advance(1000); });
        ticker.start(0);
        _cl_editor *editor = opened.cl_vEditor;
        QVERIFY(editor->cl_fProjeOku(copy));
        BoundDevice bound(editor);
        bound.device->cl_vPlcModel = 37;
        // No image built: the download stops after its save.
        QFile::remove(_cl_buildPipeline::cl_fCompilerFolder() + QStringLiteral("ladder.bin"));
        editor->cl_fProgramDownload();
        QVERIFY(opened.warned(
            QStringLiteral("\"") +
                QFileInfo(_cl_buildPipeline::cl_fCompilerFolder() + QStringLiteral("ladder.bin"))
                    .absoluteFilePath() +
                QStringLiteral("\" bulunamadı!"),
            1));
        QCOMPARE(bytesOf(original), originalBytes);
        QVERIFY(_cl_checkedDataFile::cl_fVerify(copy));
        QVERIFY(bytesOf(copy) != originalBytes);
        QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, copy);
    }

    // ---- Device events -------------------------------------------------------------

    void deviceEvents_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QString>("status");   // status label; "-" left as it was
        QTest::addColumn<QString>("runLabel"); // RUN/STOP label; "-" left as it was
        QTest::addColumn<QString>("style");    // style of the RUN/STOP label; "-" left as it was
        QTest::addColumn<int>("panelState");   // -1 left as it was
        QTest::addColumn<int>("ready");        // -1 not told
        QTest::addColumn<QString>("logged");   // newest line of the status log; "-" nothing logged
        QTest::addColumn<bool>("buttons");     // PLC buttons enabled afterwards

        const QString red = QStringLiteral("background-color: rgba(255, 0, 0, 255); color:black;");
        const QString darkRed = QStringLiteral("background-color: rgba(100, 0, 0, 255); color:white;");
        const QString darkGreen = QStringLiteral("background-color: rgba(0, 100, 0, 255); color:white;");
        const QString purple = QStringLiteral("background-color: rgba(100, 0, 100, 255); color:white;");
        const QString grey = QStringLiteral("background-color: rgba(192, 192, 192, 255); color:black;");
        const QString green = QStringLiteral("background-color: rgba(0, 255, 0, 255); color:black;");
        const QString yellow = QStringLiteral("background-color: rgba(255, 255, 0, 255); color:black;");
        // clang-format off
        QTest::newRow("0 link closed") << 0 << false << "" << " " << grey << 3 << 0 << "-" << false;
        QTest::newRow("1 connected") << 1 << false << "" << "-" << green << -1 << 1 << "-" << true;
        QTest::newRow("2 wrong password") << 2 << false << "Şifre hatalı!" << " " << red << -1 << 0 << "-" << false;
        QTest::newRow("3 wrong MAC") << 3 << false << "Yanlış PLC Mac adresi!" << " " << red << -1 << 0 << "-" << false;
        QTest::newRow("4 logging in") << 4 << false << "" << " " << yellow << -1 << 0 << "-" << false;
        QTest::newRow("5 stopped") << 5 << false << "PLC duruyor.." << "STOP" << darkRed << 0 << 0 << "PLC durdu.." << true;
        QTest::newRow("5 stopped while busy") << 5 << true << "-" << "-" << "-" << -1 << -1 << "-" << true;
        QTest::newRow("7 running") << 7 << false << "PLC çalışıyor.." << "RUN" << darkGreen << 1 << 1 << "PLC çalıştı.." << true;
        QTest::newRow("7 running while busy") << 7 << true << "-" << "-" << "-" << -1 << -1 << "-" << true;
        QTest::newRow("8 cannot run") << 8 << false << "-" << "Donanım eşleşme hata!" << purple << 2 << -1 << "Donanım eşleşme hatası!" << true;
        QTest::newRow("9 logic loaded") << 9 << false << "Program yüklendi.." << "-" << "-" << -1 << -1 << "Program yüklendi." << true;
        QTest::newRow("10 not loaded") << 10 << false << "Program yüklenemedi!!" << "-" << "-" << -1 << -1 << "Program yüklenemedi!!" << true;
        QTest::newRow("11 erased") << 11 << false << "Hafıza silindi.." << "-" << "-" << -1 << -1 << "-" << true;
        // The program went in: the run is offered, the copy's failure told.
        QTest::newRow("15 flash") << 15 << false << "Program yüklendi, proje kopyası yazılamadı!" << "STOP" << darkRed << 0 << -1 << "PLC'de bu projenin kopyası yok." << true;
        QTest::newRow("16 restore failed") << 16 << false << "Geri yükleme yapılamadı!" << "-" << "-" << -1 << -1 << "-" << true;
        QTest::newRow("17 restore OK") << 17 << false << "Geri yükleme OK" << "-" << "-" << -1 << -1 << "-" << true;
        QTest::newRow("18 upload write") << 18 << false << "Upload File Write error!" << "-" << "-" << -1 << -1 << "-" << true;
        QTest::newRow("19 upload compress") << 19 << false << "Upload kompress error!" << "-" << "-" << -1 << -1 << "-" << true;
        QTest::newRow("20 uploading") << 20 << false << "Program uploading.." << "-" << "-" << -1 << -1 << "-" << true;
        QTest::newRow("39 logic loading") << 39 << false << "Program yükleniyor.." << "-" << "-" << -1 << -1 << "-" << true;
        QTest::newRow("40 panel loaded") << 40 << false << "HMI yüklendi.." << "-" << "-" << -1 << -1 << "-" << true;
        QTest::newRow("41 panel not loaded") << 41 << false << "HMI yüklenemedi!!" << "-" << "-" << -1 << -1 << "-" << true;
        QTest::newRow("42 panel loading") << 42 << false << "HMI yükleniyor.." << "-" << "-" << -1 << -1 << "-" << true;
        QTest::newRow("43 mismatch") << 43 << false << "Donanım eşleşme hata!" << "STOP" << purple << 2 << 0 << "Donanım eşleşme hatası!" << true;
        QTest::newRow("43 mismatch while busy") << 43 << true << "-" << "-" << "-" << -1 << -1 << "-" << true;
        QTest::newRow("47 restore password") << 47 << false << "Geri yükleme şifresi yanlış!" << "-" << "-" << -1 << -1 << "-" << true;
        QTest::newRow("51 remote link unsupported") << 51 << false << "19x,296x serisi WQD desteklemez!" << " " << red << -1 << 0 << "-" << false;
        QTest::newRow("52 compiling") << 52 << false << "Program derleniyor.." << "-" << darkGreen << -1 << -1 << "Program derleniyor.." << true;
        QTest::newRow("a code the editor ignores") << 26 << false << "-" << "-" << "-" << -1 << -1 << "-" << true;
        // clang-format on
    }

    void deviceEvents()
    {
        QFETCH(int, code);
        QFETCH(bool, busy);
        QFETCH(QString, status);
        QFETCH(QString, runLabel);
        QFETCH(QString, style);
        QFETCH(int, panelState);
        QFETCH(int, ready);
        QFETCH(QString, logged);
        QFETCH(bool, buttons);
        OnlineProject online;
        _cl_editor *editor = online.editor;
        BoundDevice bound(editor);
        bound.device->cl_vRunState = QStringLiteral("3");
        _cl_plcinfo *panel = editor->cl_fStatusPanel();
        QVERIFY(panel);
        panel->cl_fSetState(1, QStringLiteral("vorher"));
        const QString logBefore = panel->cl_vLogHtml;
        editor->cl_oDurumEtiketi->setText(QStringLiteral("vorher"));
        editor->cl_oStopEtiketi->setText(QStringLiteral("vorher"));
        editor->cl_oStopEtiketi->setStyleSheet(QStringLiteral("vorher"));
        editor->cl_fsetEnablePLCButonlar();
        editor->cl_vBusy = busy;
        // The events stand for this editor's own download.
        editor->cl_vOwnDownload = _cl_editor::OwnDownload::Program;
        QSignalSpy readySpy(editor->cl_vOperandManager, &_cl_operandManager::cl_fPLCReadyForLink);

        bound.emitStatus(static_cast<DeviceStatus>(code));

        QCOMPARE(editor->cl_oDurumEtiketi->text(),
                 status == QLatin1String("-") ? QStringLiteral("vorher") : status);
        // A step that went half way (the program in, its copy not) is told on
        // amber; every other line in the frame's colour.
        QCOMPARE(editor->cl_oDurumEtiketi->styleSheet().contains(QLatin1String("rgba(255, 190, 40")),
                 code == 15);
        QCOMPARE(editor->cl_oStopEtiketi->text(),
                 runLabel == QLatin1String("-") ? QStringLiteral("vorher") : runLabel);
        QCOMPARE(editor->cl_oStopEtiketi->styleSheet(),
                 style == QLatin1String("-") ? QStringLiteral("vorher") : style);
        QCOMPARE(panel->cl_fState(), panelState < 0 ? 1 : panelState);
        if (ready < 0) {
            QCOMPARE(readySpy.count(), 0);
        } else {
            QCOMPARE(readySpy.count(), 1);
            QCOMPARE(readySpy.first().first().toBool(), ready == 1);
        }
        if (logged == QLatin1String("-"))
            QCOMPARE(panel->cl_vLogHtml, logBefore);
        else
            QVERIFY2(panel->cl_vLogHtml.contains(logged), qPrintable(panel->cl_vLogHtml));
        QCOMPARE(editor->cl_oPLCYukleButonu->isEnabled(), buttons);
    }

    // The PLC window's lines are as wide as the window: a download whose
    // project copy did not go in says so in amber on the state line, cut with
    // "…" in the window, its whole text in the line's tooltip; the run
    // state beside it stays whole.
    void aLongStateLineIsCutWithItsWholeTextInTheTooltip()
    {
        OnlineProject online;
        _cl_editor *editor = online.editor;
        QVERIFY(online.show(1024, 700));
        BoundDevice bound(editor);
        bound.device->cl_vRunState = QStringLiteral("2");
        editor->cl_vOwnDownload = _cl_editor::OwnDownload::Program;
        QTest::mouseClick(toolButton(editor, QStringLiteral("Cihaz")), Qt::LeftButton);
        finishSlide(editor);
        auto *line = qobject_cast<_cl_elidingLabel *>(editor->cl_oDurumEtiketi.data());
        QVERIFY(line && line->isVisible());
        bound.emitStatus(cl_eProjectFileNotLoaded);
        const QString whole = QStringLiteral("Program yüklendi, proje kopyası yazılamadı!");
        QCOMPARE(line->text(), whole);
        QVERIFY(line->styleSheet().contains(QLatin1String("rgba(255, 190, 40")));
        // In the window: cut, within the frame, beside a whole "STOP".
        QWidget *frame = line->parentWidget();
        QVERIFY(frame->rect().contains(line->geometry()));
        QVERIFY2(line->fontMetrics().horizontalAdvance(whole) > line->contentsRect().width(),
                 "the line fits");
        const QString shown = line->cl_fShownText();
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY2(whole.startsWith(shown.chopped(1)) && shown.size() > 10, qPrintable(shown));
        QLabel *runState = editor->cl_oStopEtiketi;
        QCOMPARE(runState->text(), QStringLiteral("STOP"));
        QVERIFY(runState->isVisible() && frame->rect().contains(runState->geometry()));
        QVERIFY(runState->fontMetrics().horizontalAdvance(runState->text()) <=
                runState->contentsRect().width());
        // The pointer resting on the line shows it whole.
        QToolTip::hideText();
        const QPoint at = line->rect().center();
        QHelpEvent rest(QEvent::ToolTip, at, line->mapToGlobal(at));
        QApplication::sendEvent(line, &rest);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), whole);
        QToolTip::hideText();

        // A line that fits is drawn whole and has no tooltip of its own.
        bound.device->cl_vRunState = QStringLiteral("3");
        bound.emitStatus(cl_eRunning);
        QCOMPARE(line->text(), QStringLiteral("PLC çalışıyor.."));
        QCOMPARE(line->cl_fShownText(), line->text());
        QCOMPARE(line->cl_fShownToolTip(), QString());
    }

    // A card's "Sıfırla" resets the controller's memory and it restarts: the
    // scan rate the status panel showed was that of the controller as it ran
    // before, and goes with the reset; once the controller tells its rate
    // again, the panel shows that one.
    void theScanRateGoesWithAMemoryReset()
    {
        OnlineProject online;
        _cl_editor *editor = online.editor;
        QVERIFY(online.show(1024, 700));
        BoundDevice bound(editor);
        bound.device->cl_vRunState = QStringLiteral("3");
        bound.device->cl_vCpuFreq = QStringLiteral("4");
        bound.emitStatus(cl_eConnected);
        bound.emitStatus(cl_eRunning);
        QLabel *rate = editor->cl_fStatusPanel()->findChild<QLabel *>(QStringLiteral("label_8"));
        QVERIFY(rate);
        QCOMPARE(rate->text(), QStringLiteral("Tarama hızı:250.000000 ms"));
        QVERIFY(!rate->isHidden());

        bound.emitStatus(cl_eMemoryReset);
        QCOMPARE(rate->text(), QString());
        QVERIFY(rate->isHidden());
        // Back and running, at the rate it tells now.
        bound.device->cl_vCpuFreq = QStringLiteral("5");
        bound.device->cl_vRunState = QStringLiteral("2");
        bound.emitStatus(cl_eStopped);
        bound.device->cl_vRunState = QStringLiteral("3");
        bound.emitStatus(cl_eRunning);
        QCOMPARE(rate->text(), QStringLiteral("Tarama hızı:200.000000 ms"));
    }

    void connectedAndLostShowTheControllerOnTheIconAndThePanel()
    {
        OnlineProject online;
        _cl_editor *editor = online.editor;
        BoundDevice bound(editor);
        bound.device->cl_vFirmware = QStringLiteral("452");
        bound.device->cl_vHost = QStringLiteral("uzak.example");
        QSignalSpy saveList(editor, &_cl_editor::cl_sDeviceListKaydet);
        _butonformitem *icon = editor->cl_vAracButonlari.value(QStringLiteral("Cihaz"));
        QVERIFY(icon);

        bound.emitStatus(cl_eConnected);
        _cl_plcinfo *panel = editor->cl_fStatusPanel();
        QCOMPARE(saveList.count(), 1);
        QVERIFY(bound.device->cl_vKeepInList);
        QCOMPARE(panel->cl_vIPText, QStringLiteral("127.0.0.40"));
        QCOMPARE(panel->cl_vMACText, kOwnMac);
        QCOMPARE(panel->cl_vFirmwareText, QStringLiteral("452"));
        QCOMPARE(panel->cl_vRemoteHost, QStringLiteral("uzak.example"));
        QCOMPARE(panel->cl_vLatestFirmware, 453); // the newest firmware of CPU type 1
        const auto iconIs = [icon](const QString &path) {
            return icon->cl_oButon->icon().pixmap(16).toImage() == QIcon(path).pixmap(16).toImage();
        };
        QVERIFY(!QIcon(QStringLiteral(":/newicons/newicons/online.png")).isNull());
        QVERIFY(iconIs(QStringLiteral(":/newicons/newicons/online.png")));

        // The run state is logged once per change.
        bound.device->cl_vRunState = QStringLiteral("2");
        bound.emitStatus(cl_eStopped);
        bound.emitStatus(cl_eStopped);
        QCOMPARE(panel->cl_vLogHtml.count(QStringLiteral("PLC durdu..")), 1);
        bound.device->cl_vRunState = QStringLiteral("3");
        bound.emitStatus(cl_eRunning);
        bound.emitStatus(cl_eRunning);
        QCOMPARE(panel->cl_vLogHtml.count(QStringLiteral("PLC çalıştı..")), 1);
        // A start keeps the link from starting for a while.
        QVERIFY(editor->cl_oPLCLinkDelayTimer->isActive());
        QCOMPARE(editor->cl_oPLCLinkDelayTimer->interval(), LinkSettings::cl_fMs(4000));
        QVERIFY(!editor->cl_oPLCLinkButonu->isEnabled());
        QTRY_VERIFY(editor->cl_oPLCLinkButonu->isEnabled());

        // The user drops the link: the editor hears it as a lost link.
        editor->cl_fPLCBaglantisiniKes();
        QCOMPARE(panel->cl_fState(), 3);
        QVERIFY(panel->cl_vLogHtml.contains(QStringLiteral("PLC çalıştı..")));
        QVERIFY(!editor->cl_fDeviceObject(false));
        QVERIFY(iconIs(QStringLiteral(":/newicons/newicons/offline.png")));
        QVERIFY(editor->cl_oProjeKunyesi.cl_vBagliCihaz.isEmpty());
        QVERIFY(editor->cl_fPropertyGrid()->cl_vChanged);
        // Events of the device no longer reach the editor.
        editor->cl_oDurumEtiketi->setText(QStringLiteral("sonra"));
        bound.emitStatus(cl_eLogicLoaded);
        QCOMPARE(editor->cl_oDurumEtiketi->text(), QStringLiteral("sonra"));
    }

    void aDownloadEndsWithTheRunOffer_data()
    {
        QTest::addColumn<int>("transferKind");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<bool>("cProgramShown");
        QTest::newRow("program") << 1 << "Program yükleniyor..%40" << false;
        QTest::newRow("project copy") << 2 << "Proje kopyası yükleniyor..%40" << false;
        QTest::newRow("program, a C program shown") << 1 << "Program yükleniyor..%40" << true;
    }

    void aDownloadEndsWithTheRunOffer()
    {
        QFETCH(int, transferKind);
        QFETCH(QString, progress);
        QFETCH(bool, cProgramShown);
        OnlineProject online;
        _cl_editor *editor = online.editor;
        QVERIFY(online.show(1000, 700));
        QWidget *area = editor->cl_fContentArea();
        // The page view, or a C program's code in its place.
        QWidget *shown = editor->viewport();
        if (cProgramShown) {
            _cl_projeOgesi *item = online.project.add(1, 1, QStringLiteral("Hesap"));
            QVERIFY(item);
            editor->cl_fOpenProjectItem(item);
            QVERIFY(editor->cl_oCKodEditor && editor->cl_oCKodEditor->isVisible());
            QVERIFY(!editor->isVisible());
            shown = editor->cl_oCKodEditor->cl_oEditor->viewport();
        }
        BoundDevice bound(editor);
        // The editor's own download.
        editor->cl_vOwnDownload = _cl_editor::OwnDownload::Program;
        bound.device->cl_vTransferKind = transferKind;
        bound.device->cl_vSendPercent = 40;
        bound.emitStatus(cl_eSendProgress);
        QCOMPARE(editor->cl_oDurumEtiketi->text(), progress);

        online.project.cl_vWarnings.clear();
        bound.emitStatus(cl_eDownloadFinished); // no copy of the project kept in the controller
        QCOMPARE(editor->cl_oDurumEtiketi->text(), QStringLiteral("Program yüklendi.."));
        QVERIFY(online.project.warned(QStringLiteral("Program yüklendi..\nPLC Stop konumunda!"), 0));
        QVERIFY(editor->cl_oPLCYukleButonu->isEnabled());
        // Both link buttons wait for the delay (4 s, time-scaled here).
        QVERIFY(!editor->cl_oPLCLinkButonu->isEnabled());
        QVERIFY(!buttonEnabled(editor, QStringLiteral("Çevrimiçi bağlantı")));
        QVERIFY(editor->cl_oPLCLinkDelayTimer->isActive());
        QCOMPARE(editor->cl_oPLCLinkDelayTimer->interval(), LinkSettings::cl_fMs(4000));
        QTRY_VERIFY(editor->cl_oPLCLinkButonu->isEnabled());
        QVERIFY(buttonEnabled(editor, QStringLiteral("Çevrimiçi bağlantı")));
        // It slides into the bottom-right corner of what is shown (the page
        // view, or the C program's code), as large as the PLC window; the
        // rungs' left part stays in view.
        _cl_plcrunframe *frame = editor->cl_fRunFrame();
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->size(), editor->cl_oPLCPenceresi->size());
        QTRY_COMPARE(frame->mapToGlobal(frame->rect().bottomRight()),
                     shown->mapToGlobal(QPoint(shown->width() - 9, shown->height() - 9)));
        QCOMPARE(frameTextCut(frame), QString());
        // What the user sees there is the question, its buttons on top.
        auto *cancel = frame->findChild<QPushButton *>(QStringLiteral("pushButton"));
        auto *run = frame->findChild<QPushButton *>(QStringLiteral("pushButton_2"));
        for (QPushButton *button : {cancel, run})
            QCOMPARE(area->childAt(area->mapFromGlobal(button->mapToGlobal(button->rect().center()))),
                     static_cast<QWidget *>(button));
        QCOMPARE(area->childAt(area->mapFromGlobal(shown->mapToGlobal(QPoint(10, 10)))), shown);

        // "İptal" leaves the frame without running anything.
        QSignalSpy events(bound.device, &_cl_DeviceObject::cl_fDeviceStatus);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_COMPARE(frame->x(), frame->parentWidget()->width());
        QCOMPARE(events.count(), 0);

        // Gone, it stays gone when the area grows past the place it went to
        // (a panel beside it closing, the window made larger).
        QTRY_VERIFY(!frame->isVisible());
        area->resize(area->width() + 300, area->height());
        QCoreApplication::processEvents();
        QVERIFY(!frame->isVisible());

        // Asked again, it keeps the corner of what is shown however much the
        // area shrinks under it, and is in sight when its slide has ended.
        editor->cl_vOwnDownload = _cl_editor::OwnDownload::Program;
        bound.emitStatus(cl_eDownloadFinished);
        QVERIFY(frame->isVisible());
        area->resize(area->width() - 600, area->height());
        QTRY_COMPARE(frame->mapToGlobal(frame->rect().bottomRight()),
                     shown->mapToGlobal(QPoint(shown->width() - 9, shown->height() - 9)));
        finishSlide(editor);
        QVERIFY(frame->isVisible());
        QVERIFY(frame->x() + frame->width() <= frame->parentWidget()->width());
        QCOMPARE(frame->mapToGlobal(frame->rect().bottomRight()),
                 shown->mapToGlobal(QPoint(shown->width() - 9, shown->height() - 9)));
    }

    // ---- Link mode ------------------------------------------------------------------

    void linkModeRefusals_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("no controller") << "none"
                                       << "PLC'ye bağlantı yapınız..";
        QTest::newRow("simulation on") << "simulation"
                                       << "Offline simulasyonu kapatınız!";
        QTest::newRow("controller in STOP") << "stop"
                                            << "PLC Stop konumunda. Önce Programı çalıştırınız..";
        // A checksum not read is said as such, never as another program.
        QTest::newRow("checksum not read")
            << "checksum"
            << "Link açılamadı, program karşılaştırılamadı: PLC'deki programın sağlaması okunamadı: PLC "
               "cevap vermedi.";
    }

    void linkModeRefusals()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        OnlineProject online;
        _cl_editor *editor = online.editor;
        std::unique_ptr<BoundDevice> bound;
        if (setup != QLatin1String("none"))
            bound = std::make_unique<BoundDevice>(editor);
        editor->cl_fStatusPanel()->cl_fSetState(setup == QLatin1String("stop") ? 0 : 1, QString());
        if (setup == QLatin1String("simulation"))
            editor->cl_fSetLinkState(1);
        if (setup == QLatin1String("checksum")) {
            // The controller answers nothing: no checksum to match.
            editor->cl_oKutuphane.cl_vOnlineChksumKontrol = true;
            editor->cl_oFindList->cl_fErrorTextEkle(QStringLiteral("eski bulgu"));
        }
        const quint8 state = editor->cl_vLinkModu;
        online.project.cl_vWarnings.clear();

        QVERIFY(!editor->cl_fOnlineLinkToggle());
        // The wait for a checksum that never comes is told first.
        QList<QPair<QString, int>> told;
        if (setup == QLatin1String("checksum"))
            told << qMakePair(
                QStringLiteral("Program karşılaştırma: PLC'nin cevabı bekleniyor (en çok 1 saniye)..."), 3);
        told << qMakePair(message, 1);
        QCOMPARE(online.project.cl_vWarnings, told);
        QCOMPARE(editor->cl_vLinkModu, state);
        QVERIFY(!editor->cl_vLinkToggleBusy);
        if (bound)
            QVERIFY(!bound->device->cl_vLinkActive);
        if (setup == QLatin1String("checksum"))
            QCOMPARE(editor->cl_oFindList->cl_fEntries().size(), 0);
    }

    void linkModeOnAndOff()
    {
        OnlineProject online;
        _cl_editor *editor = online.editor;
        QVERIFY(online.addWebPage());
        QVERIFY(online.show(1000, 700));
        BoundDevice bound(editor);
        editor->cl_fStatusPanel()->cl_fSetState(1, QString());
        QSignalSpy live(editor->cl_vOperandManager, &_cl_operandManager::cl_fOnlineSimulasyonSet);

        QVERIFY(editor->cl_fOnlineLinkToggle());
        QCOMPARE(editor->cl_vLinkModu, quint8(2));
        QCOMPARE(editor->cl_fWebSocketServer()->cl_fLinkState(), quint8(2));
        QCOMPARE(bound.device->cl_oOperandManager, editor->cl_vOperandManager);
        // The controller is polled with the project's CPU type's geometry.
        QCOMPARE(editor->cl_vIOOffset, 32);
        QCOMPARE(editor->cl_vQueryItemMax, 2);
        QCOMPARE(bound.device->cl_vIOOffset, 32);
        QCOMPARE(bound.device->cl_vQueryItemMax, 2);
        QCOMPARE(live.last().first().toBool(), true);
        // In the page view's bottom-right corner: the page, whose values link
        // mode shows, stays in view.
        QWidget *view = editor->viewport();
        QWidget *linkFrame = editor->cl_fStatusLink();
        QTRY_COMPARE(linkFrame->mapToGlobal(linkFrame->rect().bottomRight()),
                     view->mapToGlobal(QPoint(view->width() - 9, view->height() - 9)));
        QWidget *area = editor->cl_fContentArea();
        for (const QPoint &point : {view->rect().center(), QPoint(10, 10)})
            QCOMPARE(area->childAt(area->mapFromGlobal(view->mapToGlobal(point))), view);
        QCOMPARE(frameTextCut(linkFrame), QString());

        // The frame's "İptal" ends link mode.
        QTest::mouseClick(editor->cl_fStatusLink()->findChild<QPushButton *>(QStringLiteral("pushButton")),
                          Qt::LeftButton);
        QCOMPARE(editor->cl_vLinkModu, quint8(0));
        QCOMPARE(editor->cl_fWebSocketServer()->cl_fLinkState(), quint8(0));
        QVERIFY(!bound.device->cl_vLinkActive);
        QCOMPARE(live.last().first().toBool(), false);
        QTRY_COMPARE(linkFrame->x(), linkFrame->parentWidget()->width());

        // A second toggle while on switches off and says no.
        QVERIFY(editor->cl_fOnlineLinkToggle());
        QVERIFY(!editor->cl_fOnlineLinkToggle());
        QCOMPARE(editor->cl_vLinkModu, quint8(0));

        // A wrong password while on: link mode goes first.
        QVERIFY(editor->cl_fOnlineLinkToggle());
        bound.emitStatus(cl_eWrongPassword);
        QCOMPARE(editor->cl_vLinkModu, quint8(0));
        QCOMPARE(editor->cl_oDurumEtiketi->text(), QStringLiteral("Şifre hatalı!"));
        QVERIFY(!editor->cl_vLinkToggleBusy);

        // The controller stops while on: link mode ends.
        editor->cl_fStatusPanel()->cl_fSetState(1, QString());
        QVERIFY(editor->cl_fOnlineLinkToggle());
        bound.device->cl_vRunState = QStringLiteral("2");
        bound.emitStatus(cl_eStopped);
        QCOMPARE(editor->cl_vLinkModu, quint8(0));
        // Lost on the way: link mode ends too.
        editor->cl_fStatusPanel()->cl_fSetState(1, QString());
        QVERIFY(editor->cl_fOnlineLinkToggle());
        bound.emitStatus(cl_eLinkClosed);
        QCOMPARE(editor->cl_vLinkModu, quint8(0));
        QCOMPARE(editor->cl_fWebSocketServer()->cl_fLinkState(), quint8(0));
    }

    // The link ends while link mode is on (the controller answered nothing,
    // or nothing that made sense, three times running): link mode ends where
    // the user sees it, and no view goes on showing the last values as if
    // they were live.
    void aLostLinkEndsLinkModeForAllToSee()
    {
        OnlineProject online;
        _cl_editor *editor = online.editor;
        QVERIFY(online.show(1000, 700));
        BoundDevice bound(editor);
        _cl_pid_main_widget *pids = editor->cl_fPidPanel();
        _cl_wPIDTab *tab = pids->cl_fAddPIDTab(true);
        _cl_OprTabloWidget *page = editor->cl_fOperandTablePage();
        page->cl_fUpdateCells();
        page->resize(1400, 900);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        editor->cl_fStatusPanel()->cl_fSetState(1, QString());
        QVERIFY(editor->cl_fOnlineLinkToggle());
        QWidget *linkFrame = editor->cl_fStatusLink();
        QTRY_VERIFY(linkFrame->x() < linkFrame->parentWidget()->width());

        // Live values on the PID page (its chart drawing) and the operand page.
        _cl_operandDataDeger *process = tab->cl_oRowOperand.value(_cl_wPIDTab::cl_eProcess);
        process->cl_vLiveValue = QStringLiteral("37");
        emit editor->cl_vOperandManager->cl_fLinkValuesUpdate();
        QCOMPARE(tab->cl_oTable->cl_fCellText(_cl_wPIDTab::cl_eColLive, _cl_wPIDTab::cl_eProcess),
                 QStringLiteral("37"));
        auto *chart = tab->findChild<QCheckBox *>(QStringLiteral("checkBox_2"));
        QVERIFY(chart && chart->isEnabled());
        chart->click();
        QVERIFY(tab->cl_oLogTimer->isActive());
        // The operand page shows the values of the rows in its view.
        const int topRow = qMax(0, page->cl_oGrid->cl_oView->rowAt(0));
        _cl_operandDataDeger *top =
            editor->cl_vOperandManager->cl_fFindOperand(page->cl_oGrid->cl_fCellText(1, topRow));
        QVERIFY(top);
        top->cl_vLiveValue = QStringLiteral("12");
        emit bound.device->cl_sSorguBos();
        QCOMPARE(page->cl_oGrid->cl_fCellText(8, topRow), QStringLiteral("12"));
        online.project.cl_vWarnings.clear();

        bound.device->cl_fTelNetKoptu(); // what the third strike ends in
        QCOMPARE(editor->cl_vLinkModu, quint8(0));
        QVERIFY(!bound.device->cl_vLinkActive);
        QCOMPARE(online.project.cl_vWarnings.size(), 1);
        QCOMPARE(online.project.cl_vWarnings.last().second, 1);
        QVERIFY(online.project.cl_vWarnings.last().first.startsWith(kLinkLost));
        QVERIFY(editor->cl_fStatusPanel()->cl_vLogHtml.contains(kLinkLost));
        QCOMPARE(editor->cl_fStatusPanel()->cl_fState(), 3);
        QTRY_COMPARE(linkFrame->x(), linkFrame->parentWidget()->width());
        QCOMPARE(tab->cl_oTable->cl_fCellText(_cl_wPIDTab::cl_eColLive, _cl_wPIDTab::cl_eProcess), QString());
        QVERIFY(!tab->cl_oLogTimer->isActive());
        QVERIFY(!chart->isChecked());
        QCOMPARE(page->cl_oGrid->cl_fCellText(8, topRow), QString());
        QCOMPARE(page->cl_vLinkState, 0);
    }

    // ---- Offline simulation ------------------------------------------------------------

    void offlineSimulationOverTheSimulatorsBlock()
    {
        OnlineProject online;
        _cl_editor *editor = online.editor;
        QVERIFY(online.addWebPage());
        _cl_operandManager *operands = editor->cl_vOperandManager;
        QVERIFY(editor->cl_vSimulatorMemory);
        const int n = 32; // CPU type 1
        const auto declare = [operands](const QString &name, const QString &type, int blockOffset) {
            _cl_operandDataDeger *record = operands->cl_fGetOrCreateOperand(name);
            record->cl_vDataType = type;
            record->cl_vBlockOffset = blockOffset;
            return record;
        };
        _cl_operandDataDeger *count = declare(QStringLiteral("Adet"), QStringLiteral("Byte"), 600);
        _cl_operandDataDeger *heat = declare(QStringLiteral("Isi"), QStringLiteral("Real"), 604);
        _cl_operandDataDeger *far = declare(QStringLiteral("Uzak"), QStringLiteral("Word"), 30719);
        _cl_operandDataDeger *input = declare(QStringLiteral("Giris"), QStringLiteral("Bit"), 0);
        input->cl_vSystemName = QStringLiteral("mem->IP[3]");
        input->cl_vHwOffset = 3;

        // The watch table shows them.
        _cl_oprwatch_tablo *watch = editor->cl_fWatchPanel();
        LMdModel *table = watch->cl_faddTabWidget(QStringLiteral("Sim"))->cl_oModel;
        for (_cl_operandDataDeger *record : {count, heat, far, input})
            watch->cl_fAktifTabloyaOperandEkle(record);

        // Switched on as the build driver does once the simulator runs.
        editor->cl_fBuildHost()->cl_fSimulationStarted();
        editor->cl_oSimulationTimer->stop(); // the test ticks by hand
        emit operands->cl_fOnlineSimulasyonSet(true);
        QCOMPARE(editor->cl_vLinkModu, quint8(1));
        QCOMPARE(editor->cl_fWebSocketServer()->cl_fLinkState(), quint8(1));
        editor->cl_vIOOffset = n;

        // The simulator writes; the next tick shows it.
        QVERIFY(peerWrite(600, QByteArray::fromHex("c8")));
        QVERIFY(peerWrite(604, QByteArray::fromHex("00005040")));
        QVERIFY(peerWrite(30719, QByteArray::fromHex("77")));
        editor->enginetimerok();
        QCOMPARE(table->index(0, 1).data().toString(), QStringLiteral("200"));
        QCOMPARE(table->index(1, 1).data().toString(), QStringLiteral("3.25"));
        QCOMPARE(table->index(2, 1).data().toString(), QStringLiteral("?"));

        // "F1" takes three ticks: force image 0, force image 1, done.
        table->cl_fForceBitSet(3, QStringLiteral("F1"));
        editor->enginetimerok();
        QCOMPARE(peerRead(3 + 2 * n), 1);
        QCOMPARE(peerRead(3 + 3 * n), 0);
        editor->enginetimerok();
        QCOMPARE(peerRead(3 + 3 * n), 1);
        QVERIFY(input->cl_vWritePending);
        editor->enginetimerok();
        QVERIFY(!input->cl_vWritePending);

        // A write out of the block is skipped; the byte there stays.
        table->cl_fNumerikSet(2, QStringLiteral("5"));
        editor->enginetimerok();
        QCOMPARE(peerRead(30719), 0x77);

        // The reference integer goes back to 0 every 20 ticks.
        editor->cl_vSimTickCount = 0;
        QVERIFY(peerWrite(4 * n, QByteArray::fromHex("07")));
        for (int tick = 1; tick < 20; ++tick)
            editor->enginetimerok();
        QCOMPARE(peerRead(4 * n), 7);
        editor->enginetimerok();
        QCOMPARE(peerRead(4 * n), 0);
        QCOMPARE(editor->cl_vSimTickCount, 0);

        // Link mode is refused while the simulation runs; the simulation
        // toggle ends it.
        BoundDevice bound(editor);
        QVERIFY(!editor->cl_fOnlineLinkToggle());
        editor->cl_fOfflineSimulationToggle();
        QCOMPARE(editor->cl_vLinkModu, quint8(0));
        QVERIFY(!editor->cl_oSimulationTimer->isActive());
        QCOMPARE(table->index(0, 1).data().toString(), QString());
    }

    void theSimulationIsRefusedInLinkMode()
    {
        OnlineProject online;
        _cl_editor *editor = online.editor;
        BoundDevice bound(editor);
        editor->cl_fStatusPanel()->cl_fSetState(1, QString());
        QVERIFY(editor->cl_fOnlineLinkToggle());
        online.project.cl_vWarnings.clear();
        editor->cl_vDownloadBuild = true;
        editor->cl_fOfflineSimulationToggle();
        QCOMPARE(online.project.cl_vWarnings,
                 (QList<QPair<QString, int>>{{QStringLiteral("Online link modunu kapatınız.."), 1}}));
        QCOMPARE(editor->cl_vLinkModu, quint8(2));
        QVERIFY(editor->cl_vDownloadBuild);
    }

    // ---- The watch tables in the project file --------------------------------------

    void watchTablesTravelWithTheProject()
    {
        QByteArray written;
        EditorProject again;
        const QString path = again.path(QStringLiteral("Izle.zpr"));
        {
            OnlineProject online;
            _cl_editor *editor = online.editor;
            _cl_operandDataDeger *speed =
                editor->cl_vOperandManager->cl_fGetOrCreateOperand(QStringLiteral("Hiz"));
            speed->cl_vDataType = QStringLiteral("Word");
            _cl_oprwatch_tablo *watch = editor->cl_fWatchPanel();
            watch->cl_faddTabWidget(QStringLiteral("Pompa"))->cl_oModel->cl_fAktifTabloyaOperandEkle(speed);
            watch->cl_fAktifTabloyaOperandEkle(nullptr);
            watch->cl_faddTabWidget(QString());
            QVERIFY(editor->cl_fProjeKaydetDosya(path));
            QDataStream out(&written, QIODevice::WriteOnly);
            editor->cl_fWatchTablesSection()->cl_fSave(out);
        }
        QVERIFY2(again.cl_vEditor->cl_fProjeOku(path),
                 qPrintable(again.cl_vWarnings.isEmpty() ? QString() : again.cl_vWarnings.last().first));
        _cl_oprwatch_tablo *watch = again.cl_vEditor->cl_fWatchPanel();
        QCOMPARE(watch->cl_fTableCount(), 2);
        QCOMPARE(watch->cl_oTabs->tabText(0), QStringLiteral("Pompa"));
        const LMdModel *first = watch->cl_fTable(0)->cl_oModel;
        QCOMPARE(first->rowCount(), 2);
        QCOMPARE(first->cl_fOperand(0), again.cl_vOperands->cl_fFindOperand(QStringLiteral("Hiz")));
        QCOMPARE(first->cl_fOperand(1), nullptr);
        QByteArray rewritten;
        QDataStream out(&rewritten, QIODevice::WriteOnly);
        again.cl_vEditor->cl_fWatchTablesSection()->cl_fSave(out);
        QCOMPARE(rewritten, written);
    }
};

LUMERA_TEST_MAIN(TestEditorOnline)
#include "tst_online.moc"
