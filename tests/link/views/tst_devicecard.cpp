// The device card: its pages and their widgets, its answer to every device
// event with and without its own requests, the checks of its forms, and a
// user driving it with mouse and keys against the simulated controller
// (127.0.0.40 for the form commands, 127.0.0.41 for connect and run).

#include "core/colourcontrast.h"
#include "core/globalenv.h"
#include "core/inputrefusal.h"
#include "core/packagemarker.h"
#include "core/refusalnote.h"
#include "core/refusedmark.h"
#include "core/whennomodal.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/plccomm.h"
#include "link/views/pager.h"
#include "link/views/plc_item.h"
#include "platform/systemreason.h"
#include "tests/link/linkpeers.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/indicatorcontrast.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/messageboxuser.h"
#include "tests/support/testenvironment.h"
#include "ui_plc_item.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextDocument>

#include <cerrno>
#include <cstring>

using namespace lumera;
using lumera::test::LinkedController;
using lumera::test::SimctlPeer;

Q_DECLARE_METATYPE(QStringList)

namespace {
const QString formsAddress = QStringLiteral("127.0.0.40");
const QString driveAddress = QStringLiteral("127.0.0.41");
// Controllers of the firmware and package tests of their own.
const QString firmwareAddress = QStringLiteral("127.0.0.46");
// An address no other test executable binds: ctest runs them side by side in
// one network namespace.
const QString packageAddress = QStringLiteral("127.0.0.57");
// Controllers of the password, stop and package firmware tests.
const QString passwordAddress = QStringLiteral("127.0.0.148");
const QString stoppedAddress = QStringLiteral("127.0.0.149");
const QString packageFirmwareAddress = QStringLiteral("127.0.0.150");
const QString joinAddress = QStringLiteral("127.0.0.162");
const QString takenAddress = QStringLiteral("127.0.0.155");
const QString stepsAddress = QStringLiteral("127.0.0.154");
const QString joinBroker = QStringLiteral("127.0.0.163");
const QString silentAddress = QStringLiteral("127.0.0.246");
const QString runStateAddress = QStringLiteral("127.0.9.1");
const QString repliesAddress = QStringLiteral("127.0.17.1");
// A controller that answers no login, and an address where none listens.
const QString silentLoginAddress = QStringLiteral("127.0.7.5");
const QString nobodyAddress = QStringLiteral("127.0.7.4");

// The second line of an outcome after which the controller restarts.
const QString restarting = QStringLiteral("\nPLC yeniden başlatılıyor; bağlantısı kapanıyor. PLC açılınca "
                                          "\"Bağlan\" ile yeniden bağlanınız.");

// A card on screen in a window of its own.
struct CardWindow
{
    explicit CardWindow(bool editorMode)
    {
        window.resize(340, 340);
        card = new _plc_item(editorMode, &window);
        card->resize(340, card->maximumHeight());
        window.show();
    }
    // The same card bound to the device and showing what it knows of it now.
    CardWindow(bool editorMode, _cl_DeviceObject &device) : CardWindow(editorMode)
    {
        card->cl_fSetDevice(&device);
        card->cl_fUpdateFromDevice(true);
    }
    // The card as the program shows it: under the theme's window sheet and
    // the device panel's own (here the light theme's), not the plain style,
    // which fades a disabled button's text past reading.
    void underTheme()
    {
        const QString windowSheet =
            test::shippedThemeSheet(QStringLiteral("light"), QStringLiteral("app.css"));
        const QString panelSheet =
            test::shippedThemeSheet(QStringLiteral("light"), QStringLiteral("watchdevice.css"));
        QVERIFY(!windowSheet.isEmpty() && !panelSheet.isEmpty());
        window.setStyleSheet(windowSheet);
        card->setStyleSheet(panelSheet);
    }
    QWidget window;
    _plc_item *card = nullptr;
};

// For the steps that need the controller's answer: time-outs with ample room
// (15 s for a command, half a second between the lines of a reply), so that
// a busy machine does not turn a slow answer into a failure, while the card's
// slides stay short. The short scale of init() stays for the steps that need
// no answer.
void answeredInTime()
{
    LinkSettings::cl_fSetTimeScale(0.5);
}

// A program folder of its own for a test's downloads, with the time-outs of
// a test that needs the controller's answers; the device objects forget it
// again when the test ends, whether it passes or not.
struct ProgramFolder
{
    ProgramFolder()
    {
        answeredInTime();
        _cl_DeviceObject::cl_vProgramFolder = dir.path() + QLatin1Char('/');
    }
    ~ProgramFolder() { _cl_DeviceObject::cl_vProgramFolder.clear(); }
    QString path() const { return dir.path(); }
    QTemporaryDir dir;
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// The lines the controller logged after `from` that tell of something it
// received, up to the answer to a "chks" asked now (so nothing still on its
// way is missed).
QStringList heardSince(_cl_DeviceObject &device, SimctlPeer &peer, int from, const QString &medium)
{
    const QString marker = QStringLiteral("rx %1 chks").arg(medium);
    device.cl_fConsoleCommand(QStringLiteral("chks\r\n"));
    if (peer.cl_fWaitFor(marker).isEmpty())
        return {QStringLiteral("no answer to chks")};
    QStringList heard;
    for (const QString &line : peer.cl_fLines().mid(from)) {
        if (line.startsWith(marker))
            break;
        if (line.startsWith(QLatin1String("rx ")) || line.startsWith(QLatin1String("file ")) ||
            line.startsWith(QLatin1String("program ")) || line.startsWith(QLatin1String("firmware ")) ||
            line.startsWith(QLatin1String("rebooted")))
            heard.append(line);
    }
    return heard;
}

// The notice as the user reads it: a word wider than the notice has places
// to break (zero-width spaces) that show as nothing.
QString plainNotice(_plc_item *card)
{
    QTextDocument document;
    document.setHtml(card->cl_fPager()->cl_fNoticeLabel()->text());
    return document.toPlainText().remove(QChar(0x200B)).trimmed();
}

QString plainText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().trimmed();
}

// What does not fit on screen in the widgets whose path holds `part` (the
// page of an outcome; the pages the card keeps under it are not looked at).
QStringList layoutProblemsOf(QWidget *window, const QString &part)
{
    QStringList found;
    for (const QString &problem : test::layoutProblems(window))
        if (problem.contains(part))
            found.append(problem);
    for (const QString &problem : found)
        qWarning("%s", qPrintable(problem));
    return found;
}

// A package of one program image for a controller of the CPU type, made for
// the firmware number.
QString writePackage(const QString &path, qint32 cpuType, int firmware, const QByteArray &image)
{
    return writeFile(path,
                     test::cl_fPackageBytes(0x1234, QByteArray(8, '\0'), QLatin1String(cl_cPackageMarker),
                                            cpuType, {}, {}, firmware, image));
}
} // namespace

class TestDeviceCard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pagesShowTheirWidgets_data();
    void pagesShowTheirWidgets();
    void aFieldOfTheCardShowsAsOne_data();
    void aFieldOfTheCardShowsAsOne();
    void settingsPageCoversTheFrontPage();
    void events_data();
    void events();
    void eventsCarryingDeviceFields();
    void packageDownloadPending();
    void startPageUploadEvents_data();
    void startPageUploadEvents();
    void theChosenFileIsReplacedOnlyOnceUnasked();
    void frontPageFollowsTheDevice_data();
    void frontPageFollowsTheDevice();
    void clockApply_data();
    void clockApply();
    void fixedAddressApply_data();
    void fixedAddressApply();
    void networkApplyAgainstTheController();
    void networkFieldRefusals_data();
    void networkFieldRefusals();
    void remoteApply_data();
    void remoteApply();
    void fileVersion_data();
    void fileVersion();
    void upgrades_data();
    void upgrades();
    void firmwareFileChecks_data();
    void firmwareFileChecks();
    void addressMoveIsAsked_data();
    void addressMoveIsAsked();
    void userConnectsRunsAndNames();
    void aPastedLineBreakIsNoPasswordCharacter();
    void packageThatDoesNotFitTellsWhy();
    void packageDownloadStopsWhenTheImageFileCannotBeKept();
    void changedPasswordServesTheNextOperations();
    void refusedLoginSaysWhyAndLeavesTheControllerRunning_data();
    void refusedLoginSaysWhyAndLeavesTheControllerRunning();
    void aFailureAfterTheStopAsksNothing();
    void aStepThatDidNotHappenIsTold_data();
    void aStepThatDidNotHappenIsTold();
    void connectJoinsTheLinkAnotherProjectHolds_data();
    void connectJoinsTheLinkAnotherProjectHolds();
    void packageFirmwareIsCheckedLikeAChosenOne_data();
    void packageFirmwareIsCheckedLikeAChosenOne();
    void everyCommandWaitsWhileTheControllerIsTaken_data();
    void everyCommandWaitsWhileTheControllerIsTaken();
    void aCommandTheControllerDoesNotAnswerSaysWhy_data();
    void aCommandTheControllerDoesNotAnswerSaysWhy();
    void aLoginThatDoesNotComeAboutIsTold_data();
    void aLoginThatDoesNotComeAboutIsTold();
    void aLongRefusalShowsWholeOnTheCard();
    void anOutcomeIsToldByTheCommandsReply_data();
    void anOutcomeIsToldByTheCommandsReply();
    void aRunStateSaidMeanwhileIsNoOutcome_data();
    void aRunStateSaidMeanwhileIsNoOutcome();
    void aRunOrStopWithoutALoginIsTold_data();
    void aRunOrStopWithoutALoginIsTold();

private:
    void waitIdle(_plc_item *card);
    // The card of the controller at driveAddress, found on the network, on
    // screen and idle.
    void showDrive(CardWindow &shown, _cl_DeviceObject &device);
    // A click on a button of the card once its pages stand still.
    void clickWhenIdle(_plc_item *card, QAbstractButton *button);
    // Text typed into a field over what it held, as a user selects and types.
    static void typeInto(QLineEdit *edit, const QString &text);
    // Opens the settings menu with a click and waits for it.
    void openSettings(_plc_item *card);
    QAbstractButton *commandButton(_plc_item *card, const QString &command, const QString &uploadTarget);

    QScopedPointer<LinkedController> cl_oController;
};

void TestDeviceCard::initTestCase()
{
    // Every field of the program is watched, as the main window has it.
    _cl_inputRefusal::cl_fWatchApplication();
    LinkSettings::cl_fSetTimeScale(0.02);
    cl_oController.reset(new LinkedController(0, formsAddress));
    QVERIFY(cl_oController->cl_fStart());
}

void TestDeviceCard::init()
{
    LinkSettings::cl_fSetTimeScale(0.02);
}

void TestDeviceCard::cleanupTestCase()
{
    cl_oController.reset();
}

void TestDeviceCard::showDrive(CardWindow &shown, _cl_DeviceObject &device)
{
    device.cl_vMac = QStringLiteral("0a:1b:2c:3d:4e:5f");
    device.cl_vIp = driveAddress;
    device.cl_vConnected = true;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    shown.card->cl_fSetDevice(&device);
    shown.card->cl_fUpdateFromDevice(true);
    waitIdle(shown.card);
}

void TestDeviceCard::waitIdle(_plc_item *card)
{
    QTRY_VERIFY(!card->cl_fPager()->cl_fBusy());
}

void TestDeviceCard::clickWhenIdle(_plc_item *card, QAbstractButton *button)
{
    waitIdle(card);
    QVERIFY(button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestDeviceCard::typeInto(QLineEdit *edit, const QString &text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void TestDeviceCard::openSettings(_plc_item *card)
{
    waitIdle(card);
    QVERIFY(card->cl_fForm()->push_ayarlar->isEnabled());
    QTest::mouseClick(card->cl_fForm()->push_ayarlar, Qt::LeftButton);
    waitIdle(card);
    QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Ayarlar"));
}

// The user's way to a command of the card: its page opened and the fields
// before its button filled in; the button that sends it, or null.
QAbstractButton *TestDeviceCard::commandButton(_plc_item *card, const QString &command,
                                               const QString &uploadTarget)
{
    Ui::_plc_item &f = *card->cl_fForm();
    const auto click = [this, card](QAbstractButton *button) { clickWhenIdle(card, button); };
    const auto type = typeInto;
    if (command == QLatin1String("connect")) {
        type(f.lineEdit_2, QStringLiteral("1234"));
        return f.push_baglan;
    }
    if (command == QLatin1String("name")) {
        f.lineEdit->clear();
        QTest::keyClicks(f.lineEdit, QStringLiteral("Hat_2"));
        return f.push_set;
    }
    openSettings(card);
    if (command == QLatin1String("stop"))
        return f.toolButton_7;
    if (command == QLatin1String("run question"))
        return f.toolButton_6;
    if (command == QLatin1String("run")) {
        click(f.toolButton_6);
        return f.pushButton_5;
    }
    if (command == QLatin1String("memory reset"))
        return f.toolButton_4;
    if (command == QLatin1String("network read"))
        return f.toolButton_5;
    if (command == QLatin1String("network write")) {
        click(f.toolButton_5);
        if (!test::cl_fWaitUntil([card] { return card->cl_fPager()->cl_fHistory().last() == "IPAyar"; },
                                 5000))
            return nullptr;
        return f.pushButton;
    }
    if (command == QLatin1String("clock read"))
        return f.toolButton_8;
    if (command == QLatin1String("clock set")) {
        click(f.toolButton_8);
        if (!test::cl_fWaitUntil([card] { return card->cl_fPager()->cl_fHistory().last() == "RTC"; }, 5000))
            return nullptr;
        click(f.pushButton_4);
        return f.pushButton_3;
    }
    if (command == QLatin1String("password")) {
        type(f.lineEdit_3, QStringLiteral("5678"));
        return f.pushButton_9;
    }
    if (command == QLatin1String("firmware")) {
        click(f.toolButton_9);
        return f.toolButton_10;
    }
    if (command == QLatin1String("package")) {
        click(f.toolButton);
        click(f.pushButton_14);
        return f.pushButton_15;
    }
    if (command == QLatin1String("package firmware")) {
        click(f.toolButton);
        click(f.pushButton_14);
        click(f.pushButton_15);
        if (!test::cl_fWaitUntil(
                [card] { return card->cl_fPager()->cl_fHistory().last() == "Firmware update"; }, 5000))
            return nullptr;
        return f.pushButton_16;
    }
    if (command == QLatin1String("upload")) {
        click(f.toolButton_3);
        type(f.lineEdit_16, QStringLiteral("9382"));
        type(f.lineEdit_17, uploadTarget);
        return f.pushButton_6;
    }
    return nullptr;
}

void TestDeviceCard::pagesShowTheirWidgets_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("widgets");

    QTest::newRow("PLC")
        << "PLC"
        << QStringList{"label_5=Firmware No",      "label_9",           "label=Cihaz portu", "comboBox",
                       "label_6=Run durumu",       "label_10",          "label_4=IP Adresi", "label_8",
                       "pushButton_12=Mac adresi", "label_7",           "label_11=Şifre",    "lineEdit_2",
                       "label_32=Boot Loader",     "label_33",          "lineEdit",          "push_set=Set",
                       "push_ayarlar=Ayarlar",     "push_baglan=Bağlan"};
    QTest::newRow("Ayarlar") << "Ayarlar"
                             << QStringList{"toolButton_9=Güncelle",
                                            "toolButton_7=PLC Dur",
                                            "toolButton_8=RTC ",
                                            "toolButton=Program\nYükle",
                                            "toolButton_5=IP\nAyarları",
                                            "toolButton_4=Sıfırla",
                                            "toolButton_6=PLC çalış",
                                            "toolButton_3=Upload",
                                            "label_12=Bağlantı şifre değiştir",
                                            "lineEdit_3",
                                            "pushButton_9=Set"};
    QTest::newRow("IPAyar") << "IPAyar"
                            << QStringList{"groupBox=IP Adres",
                                           "radioButton=Otomatik",
                                           "radioButton_2=Aşağıdaki adresleri kullan",
                                           "label_17=IP ADresi",
                                           "lineEdit_6",
                                           "label_18=Alt ağ maskesi",
                                           "lineEdit_7",
                                           "label_19=Varsayılan ağ geçidi",
                                           "lineEdit_8",
                                           "groupBox_2=DNS Sunucusu",
                                           "radioButton_4=Otomatik",
                                           "radioButton_3=Aşağıdaki adresi kullan",
                                           "label_20=DNS Sunucu adresi",
                                           "lineEdit_5",
                                           "pushButton=Uygula"};
    QTest::newRow("Statik IP")
        << "Statik IP"
        << QStringList{"label_2=Data portu",    "line_statikport~23",     "label_13=PLC Bağlantı IP adresi",
                       "lineEdit_18",           "label_3=Download portu", "line_downloadport~61163",
                       "label_38=Upload portu", "line_uploadport~61164",  "pushButton_7=Uygula"};
    QTest::newRow("WQD Ayar") << "WQD Ayar"
                              << QStringList{"label_37=MAC Adresi",
                                             "lineEdit_4~" + LinkSettings::cl_fMacVendorPrefix() + "01:02:03",
                                             "label_36=<html><head/><body><p>WQD Server IP</p></body></html>",
                                             "lineEdit_20",
                                             "pushButton_8=KYB Server",
                                             "pushButton_10=Uygula"};
    QTest::newRow("RTC") << "RTC"
                         << QStringList{"groupBox_3=RTC",
                                        "label_21",
                                        "groupBox_4=Set",
                                        "lineEdit_9~Saat (0..23)",
                                        "lineEdit_10~Dakika (0.59)",
                                        "lineEdit_11~Saniye (0..59)",
                                        "lineEdit_12~Gün (1..31)",
                                        "lineEdit_13~Ay (1..12)",
                                        "lineEdit_14~Yıl (15..99)",
                                        "lineEdit_15~Haftanın gün nosu (1..7)",
                                        "pushButton_4=PC Saatinden al",
                                        "pushButton_3=Uygula"};
    QTest::newRow("Upgrade") << "Upgrade"
                             << QStringList{"toolButton_10=Firmware", "toolButton_11=Bootloader"};
    QTest::newRow("Program yükle") << "Program yükle"
                                   << QStringList{"label_40=Dosya konumu", "lineEdit_19", "pushButton_14=..",
                                                  "pushButton_15=Devam"};
    QTest::newRow("Firmware update")
        << "Firmware update"
        << QStringList{"label_43=PLC firmware ile program farklıdır ve uyumlu hale getirilecektir. Firmware "
                       "yüklenmesinden sonra programı tekrar yükleyiniz. Devam?",
                       "pushButton_16=Devam", "pushButton_17=İptal"};
    QTest::newRow("Upload ayarlar") << "Upload ayarlar"
                                    << QStringList{"label_34=Upload şifresi", "lineEdit_16",
                                                   "label_35=Dosya konumu",   "lineEdit_17",
                                                   "pushButton_2=..",         "pushButton_6=Devam"};
    QTest::newRow("Run teyid") << "Run teyid" << QStringList{"label_30", "pushButton_5=Devam"};
    QTest::newRow("Upload") << "Upload"
                            << QStringList{"label_16=Ladder programı okunuyor..", "progressBar",
                                           "pushButton_uploadiptal=İptal"};
    QTest::newRow("Firmware upgrade")
        << "Firmware upgrade"
        << QStringList{"label_31=İmaj yükleniyor..", "progressBar_2", "pushButton_13=İptal"};
    QTest::newRow("Ladder yükleme") << "Ladder yükleme"
                                    << QStringList{"label_41", "label_39=Ladder programı yükleniyor..",
                                                   "progressBar_3", "pushButton_ladderiptal=İptal"};
}

void TestDeviceCard::pagesShowTheirWidgets()
{
    QFETCH(QString, page);
    QFETCH(QStringList, widgets);

    // A start-page card of a model with a clock, logged in.
    _cl_DeviceObject device;
    device.cl_vPlcModel = 36;
    device.cl_vCommStatus = 7;
    CardWindow shown(false);
    _plc_item *card = shown.card;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    card->cl_fSetDevice(&device);
    waitIdle(card);
    if (page == QLatin1String("Ayarlar")) {
        openSettings(card);
    } else if (page != QLatin1String("PLC")) {
        card->cl_fPager()->cl_fShowPage(page);
        waitIdle(card);
    }
    QCOMPARE(card->cl_fPager()->cl_fHistory().last(), page);
    QWidget *shownPage = card->cl_fPager()->cl_fCurrentPage();
    QVERIFY(shownPage);
    QCOMPARE(shownPage->pos(), QPoint(0, 0));
    for (const QString &entry : widgets) {
        const int equals = entry.indexOf(QLatin1Char('='));
        const int tilde = entry.indexOf(QLatin1Char('~'));
        const int cut = equals >= 0 ? equals : tilde;
        const QString name = cut >= 0 ? entry.left(cut) : entry;
        QWidget *widget = shownPage->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        QVERIFY2(widget->isVisible(), qPrintable(name));
        QVERIFY2(widget->width() > 0 && widget->height() > 0, qPrintable(name));
        if (cut < 0)
            continue;
        const QString expected = entry.mid(cut + 1);
        QString actual;
        if (tilde >= 0)
            actual = qobject_cast<QLineEdit *>(widget)->placeholderText();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            actual = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            actual = button->text();
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            actual = box->title();
        QCOMPARE(actual, expected);
    }
    // Passwords are never shown in clear.
    for (QLineEdit *edit :
         {card->cl_fForm()->lineEdit_2, card->cl_fForm()->lineEdit_3, card->cl_fForm()->lineEdit_16})
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
}

// The "Ayarlar" page slides over the front page across the card's whole
// width and hides it: between its buttons the user sees the page's own
// background, none of the front page's labels and buttons (no style sheet
// here gives the pages a background of their own).
void TestDeviceCard::settingsPageCoversTheFrontPage()
{
    _cl_DeviceObject device;
    device.cl_vPlcModel = 36;
    device.cl_vCommStatus = 7;
    CardWindow shown(false);
    _plc_item *card = shown.card;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    card->cl_fSetDevice(&device);
    card->cl_fSetControlsEnabled(true);
    openSettings(card);
    // The header names the page in words, not as a path.
    QCOMPARE(card->cl_fPager()->findChild<QLabel *>(QStringLiteral("pagerTitle"))->text(),
             QStringLiteral("Ayarlar"));
    QCOMPARE(card->cl_fPager()->cl_fTrail(), QStringLiteral("PLC › Ayarlar"));
    QWidget *settings = card->cl_fPager()->cl_fCurrentPage();
    QCOMPARE(settings, card->cl_fForm()->page_ayarlar);
    QCOMPARE(settings->pos(), QPoint(0, 0));
    QCOMPARE(settings->width(), card->width());
    QVERIFY(card->cl_fForm()->page_plc->isVisible());

    const QImage picture = card->grab().toImage();
    const QColor background = settings->palette().color(QPalette::Window);
    int gaps = 0;
    int foreign = 0;
    for (int y = 0; y < settings->height(); ++y) {
        for (int x = 0; x < settings->width(); ++x) {
            if (settings->childAt(x, y))
                continue;
            ++gaps;
            const QPoint at = settings->mapTo(card, QPoint(x, y));
            if (picture.pixelColor(at) != background)
                ++foreign;
        }
    }
    QVERIFY(gaps > 0);
    QCOMPARE(foreign, 0);
}

void TestDeviceCard::events_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("editorMode");
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("pending");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("backSteps");
    QTest::addColumn<int>("pendingAfter");
    QTest::addColumn<bool>("requestCleared");
    // Whether the event came while this card ran the operation that tells it.
    QTest::addColumn<bool>("startedHere");

    const QString none;
    // code, editor, request, pending, notice, kind (0 green, 1 red), back steps, pending after, request
    // cleared, started here
    QTest::newRow("1 asked for") << 1 << true << "connect" << 0 << "Bağlantı sağlandı" << 0 << 1 << 0 << true
                                 << false;
    QTest::newRow("1 not asked for") << 1 << true << "" << 0 << none << -1 << 1 << 0 << true << false;
    QTest::newRow("1 while running asked")
        << 1 << true << "run" << 0 << none << -1 << 1 << 0 << false << false;
    QTest::newRow("2 asked for") << 2 << false << "connect" << 0 << "Hatalı şifre" << 1 << 1 << 0 << true
                                 << false;
    QTest::newRow("2 not asked for") << 2 << false << "" << 0 << none << -1 << 1 << 0 << true << false;
    QTest::newRow("3 clears the request")
        << 3 << false << "connect" << 0 << none << -1 << 1 << 0 << true << false;
    QTest::newRow("5 asked for") << 5 << false << "stop" << 0 << "PLC Durdu" << 0 << 1 << 0 << true << false;
    QTest::newRow("5 not asked for") << 5 << false << "" << 0 << none << -1 << 1 << 0 << true << false;
    QTest::newRow("5 with a run request")
        << 5 << false << "run" << 0 << none << -1 << 1 << 0 << false << false;
    QTest::newRow("7 asked for") << 7 << true << "run" << 0 << "PLC Çalıştı" << 0 << 1 << 0 << true << false;
    QTest::newRow("7 not asked for") << 7 << true << "" << 0 << none << -1 << 1 << 0 << true << false;
    QTest::newRow("7 with a stop request")
        << 7 << true << "stop" << 0 << none << -1 << 1 << 0 << false << false;
    QTest::newRow("8 asked for") << 8 << true << "run" << 0 << "PLC çalışamıyor" << 1 << 1 << 0 << true
                                 << false;
    QTest::newRow("8 of this card's run")
        << 8 << false << "" << 0 << "PLC çalışamıyor" << 1 << 1 << 0 << true << true;
    // Another card's run, or the editor's: this card shows nothing.
    QTest::newRow("8 of another's run") << 8 << false << "" << 0 << none << -1 << 1 << 0 << true << false;
    // A stop that did not happen is told on the card that asked for it.
    QTest::newRow("6 asked for") << 6 << false << "stop" << 0 << "PLC durdurulamadı!" << 1 << 1 << 0 << true
                                 << false;
    QTest::newRow("6 of this card's stop")
        << 6 << true << "" << 0 << "PLC durdurulamadı!" << 1 << 1 << 0 << true << true;
    QTest::newRow("6 of another's stop") << 6 << false << "" << 0 << none << -1 << 1 << 0 << true << false;
    QTest::newRow("10 package pending")
        << 10 << false << "" << 3 << "Program yüklenemedi!!" << 1 << 3 << 0 << true << false;
    QTest::newRow("10 from the editor") << 10 << true << "" << 0 << none << -1 << 1 << 0 << true << false;
    QTest::newRow("10 waiting for its page")
        << 10 << true << "" << 2 << none << -1 << 1 << 2 << true << false;
    // A firmware update of this card whose data connection did not open.
    QTest::newRow("10 of this card's firmware update")
        << 10 << true << "" << 0 << "Program yüklenemedi!!" << 1 << 1 << 0 << true << true;
    QTest::newRow("12 package pending")
        << 12 << true << "" << 3 << "Program yüklendi." << 0 << 3 << 0 << true << false;
    QTest::newRow("12 from the editor") << 12 << true << "" << 0 << none << -1 << 1 << 0 << true << false;
    QTest::newRow("16 start page") << 16 << false << "" << 0 << "Geri yükleme yapılamadı!" << 1 << 2 << 0
                                   << true << true;
    QTest::newRow("16 editor card") << 16 << true << "" << 0 << none << -1 << 1 << 0 << true << false;
    // The notice says where the password the copy is kept under is set.
    QTest::newRow("47 start page") << 47 << false << "" << 0
                                   << "Geri yükleme şifresi yanlış! Şifre, projenin \"Özellikler\" penceresinde "
                                      "\"Geri yükleme şifresi\" olarak belirlenir; değiştirilmediyse yeni bir projenin "
                                      "\"Özellikler\" penceresinde yazılı varsayılan şifredir."
                                   << 1 << 2 << 0 << true << true;
    QTest::newRow("47 editor card") << 47 << true << "" << 0 << none << -1 << 1 << 0 << true << false;
    QTest::newRow("23") << 23 << true << "" << 0 << "PLC RTC Okunamadı!" << 1 << 1 << 0 << true << true;
    QTest::newRow("24") << 24 << true << "" << 0 << "RTC Set edildi" << 0 << 2 << 0 << true << true;
    QTest::newRow("25") << 25 << true << "" << 0 << "RTC Set edilemedi!" << 1 << 1 << 0 << true << true;
    QTest::newRow("27") << 27 << true << "" << 0 << "IP Konfigürasyonu set edildi" << 0 << 2 << 0 << true
                        << true;
    QTest::newRow("28") << 28 << true << "" << 0 << "Adresleri tekrar kontrol ediniz!" << 1 << 1 << 0 << true
                        << true;
    QTest::newRow("30") << 30 << true << "" << 0 << "PLC Şifresi değiştirildi." << 0 << 1 << 0 << true
                        << true;
    QTest::newRow("31") << 31 << true << "" << 0 << "PLC şifresi değiştirilemedi!" << 1 << 1 << 0 << true
                        << true;
    QTest::newRow("33") << 33 << false << "" << 0 << QStringLiteral("Firmware yüklendi..") + restarting << 0
                        << -1 << 0 << true << true;
    QTest::newRow("34") << 34 << false << "" << 0 << "Firmware yüklenemedi!" << 1 << 1 << 0 << true << true;
    QTest::newRow("35") << 35 << false << "" << 0 << QStringLiteral("Bootloader yüklendi..") + restarting << 0
                        << -1 << 0 << true << true;
    QTest::newRow("36") << 36 << false << "" << 0 << "PLC Adı yazıldı." << 0 << 1 << 0 << true << true;
    QTest::newRow("37") << 37 << false << "" << 0 << "PLC Adı yazılamadı!" << 1 << 1 << 0 << true << true;
    QTest::newRow("38") << 38 << false << "" << 0 << "Bootloader yüklenemedi!" << 1 << 1 << 0 << true << true;
    QTest::newRow("44") << 44 << false << "" << 0 << QStringLiteral("PLC Hafıza sıfırlandı") + restarting << 0
                        << -1 << 0 << true << true;
    QTest::newRow("45") << 45 << false << "" << 0 << "PLC Hafıza sıfırlanamadı!" << 1 << 1 << 0 << true
                        << true;
    QTest::newRow("49") << 49 << false << "" << 0 << "WQD Host bulunamadı!" << 1 << 1 << 0 << true << true;
    QTest::newRow("51") << 51 << false << "" << 0 << "WQD 19x,29x serisi CPU'larda çalışmaz!" << 1 << 1 << 0
                        << true << true;
    // The link's failures, on the card whose connect button asked for it.
    QTest::newRow("49 asked for") << 49 << true << "connect" << 0 << "WQD Host bulunamadı!" << 1 << 1 << 0
                                  << true << false;
    QTest::newRow("53 asked for") << 53 << true << "connect" << 0 << "PC Com Portu açılamadı!" << 1 << 1 << 0
                                  << true << false;
    QTest::newRow("53") << 53 << false << "" << 0 << "PC Com Portu açılamadı!" << 1 << 1 << 0 << true << true;
    QTest::newRow("56 package pending")
        << 56 << false << "" << 3 << "Bu dosya yüklenmek istenilen CPU modeline uygun değildir!" << 1 << 3
        << 0 << true << false;
    QTest::newRow("56 not pending") << 56 << false << "" << 0 << none << -1 << 1 << 0 << true << false;
    QTest::newRow("57 package pending")
        << 57 << false << "" << 3 << "Bu dosya bulunamıyor?! Lütfen tekrar deneyiniz." << 1 << 3 << 0 << true
        << false;
    // Codes that show nothing on a card.
    QTest::newRow("4") << 4 << false << "connect" << 0 << none << -1 << 1 << 0 << false << false;
    QTest::newRow("11") << 11 << false << "" << 3 << none << -1 << 1 << 3 << true << false;
    QTest::newRow("29") << 29 << false << "" << 0 << none << -1 << 1 << 0 << true << false;
    QTest::newRow("40 never reported") << 40 << false << "" << 0 << none << -1 << 1 << 0 << true << false;
    QTest::newRow("43") << 43 << false << "run" << 0 << none << -1 << 1 << 0 << false << false;
    // The outcomes of operations another card (or the editor) started: this
    // card of the same controller shows none of them.
    for (int code : {16, 22, 23, 24, 25, 26, 27, 28, 30, 31, 33, 34, 35, 36, 37, 38, 44, 45, 47, 49, 51, 53})
        QTest::addRow("%d started elsewhere", code)
            << code << false << "" << 0 << none << -1 << 1 << 0 << true << false;
}

void TestDeviceCard::events()
{
    QFETCH(int, code);
    QFETCH(bool, editorMode);
    QFETCH(QString, request);
    QFETCH(int, pending);
    QFETCH(QString, notice);
    QFETCH(int, kind);
    QFETCH(int, backSteps);
    QFETCH(int, pendingAfter);
    QFETCH(bool, requestCleared);
    QFETCH(bool, startedHere);

    _cl_DeviceObject device;
    device.cl_vName = QStringLiteral("Mixer");
    CardWindow shown(editorMode);
    _plc_item *card = shown.card;
    card->cl_fSetDevice(&device);
    // Binding twice never doubles the calls.
    card->cl_fSetDevice(&device);
    waitIdle(card);
    quint8 *flag = request == QLatin1String("connect") ? &card->cl_vConnectRequest
                   : request == QLatin1String("run")   ? &card->cl_vRunRequest
                   : request == QLatin1String("stop")  ? &card->cl_vStopRequest
                                                       : nullptr;
    if (flag)
        *flag = 1;
    card->cl_vPending = pending;

    const auto tell = [&device, code] { emit device.cl_fDeviceStatus(DeviceStatus(code)); };
    if (startedHere)
        card->cl_fRunOperation(tell);
    else
        tell();
    const QStringList history = card->cl_fPager()->cl_fHistory();
    if (notice.isEmpty()) {
        QCOMPARE(history, QStringList{"PLC"});
    } else {
        QCOMPARE(history, QStringList({"PLC", "Uyar"}));
        QCOMPARE(plainNotice(card), notice);
        QVERIFY(card->cl_fPager()->cl_fNoticeLabel()->text().contains(
            kind == 0 ? QLatin1String("color:#000000") : QLatin1String("color:#ffffff")));
    }
    QCOMPARE(card->cl_fPager()->cl_vBackSteps, backSteps);
    QCOMPARE(card->cl_vPending, pendingAfter);
    if (flag)
        QCOMPARE(*flag == 0, requestCleared);
    waitIdle(card);

    // A second, identical event on a card whose request was answered shows
    // nothing new (codes that need no request show their notice again).
    if (flag && requestCleared && !notice.isEmpty() && !startedHere) {
        tell();
        QCOMPARE(card->cl_fPager()->cl_fHistory(), history);
    }
}

void TestDeviceCard::eventsCarryingDeviceFields()
{
    _cl_DeviceObject device;
    device.cl_vName = QStringLiteral("Mixer");
    device.cl_vMac = QStringLiteral("0a:1b:2c:3d:4e:5f");
    device.cl_vIp = formsAddress;
    device.cl_vFirmware = QStringLiteral("520");
    device.cl_vLoader = QStringLiteral("14");
    device.cl_vPlcModel = 36;
    device.cl_vRunState = QStringLiteral("3");
    CardWindow shown(true);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    card->cl_fSetDevice(&device);
    waitIdle(card);
    QVERIFY(!f.push_ayarlar->isEnabled());
    QVERIFY(f.lineEdit->isReadOnly());

    // 1 releases the edit controls, highlights the card that asked and fills it.
    card->cl_fSetStyleSheets(QStringLiteral("color: black;"), QStringLiteral("color: blue;"));
    card->cl_vConnectRequest = 1;
    emit device.cl_fDeviceStatus(cl_eConnected);
    QVERIFY(f.push_ayarlar->isEnabled());
    QVERIFY(!f.lineEdit->isReadOnly());
    QVERIFY(card->cl_vSelected);
    QCOMPARE(card->styleSheet(), QStringLiteral("color: blue;"));
    QCOMPARE(f.lineEdit->text(), QStringLiteral("Mixer"));
    QCOMPARE(f.label_9->text(), QStringLiteral("520 RLQ-164R"));
    QCOMPARE(f.label_10->text(), QStringLiteral("Run"));
    QCOMPARE(f.label_7->text(), device.cl_vMac);
    QCOMPARE(f.label_8->text(), formsAddress);
    waitIdle(card);

    // 0 locks them again.
    emit device.cl_fDeviceStatus(cl_eLinkClosed);
    QVERIFY(!f.push_ayarlar->isEnabled());
    QVERIFY(f.lineEdit->isReadOnly());

    // Progress lines.
    emit device.cl_fDeviceStatus(cl_eLogicLoading);
    QCOMPARE(f.label_41->text(), QStringLiteral("Program yükleniyor.."));
    device.cl_vSendPercent = 42;
    device.cl_vTransferKind = 1;
    emit device.cl_fDeviceStatus(cl_eSendProgress);
    QCOMPARE(f.label_41->text(), QStringLiteral("Program yükleniyor..%42"));
    QCOMPARE(f.progressBar_2->value(), 42);
    QCOMPARE(f.progressBar_3->value(), 42);
    device.cl_vTransferKind = 2;
    device.cl_vSendPercent = 77;
    emit device.cl_fDeviceStatus(cl_eSendProgress);
    QCOMPARE(f.label_41->text(), QStringLiteral("Proje kopyası yükleniyor..%77"));
    emit device.cl_fDeviceStatus(cl_eLogicLoaded);
    QCOMPARE(f.label_41->text(), QStringLiteral("Program yüklendi."));

    // 22 of this card's read shows the clock on its page.
    device.cl_vClockText = QStringLiteral("13:45:10 02-03-24 6");
    card->cl_fRunOperation([&device] { emit device.cl_fDeviceStatus(cl_eClockRead); });
    QCOMPARE(f.label_21->text(), device.cl_vClockText);
    QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("RTC"));
    waitIdle(card);

    // 26 fills and opens the network page; the name server shows as
    // automatic even when the device reported a fixed one.
    device.cl_vNetIp = QStringLiteral("192.168.  1.  5");
    device.cl_vNetMask = QStringLiteral("255.255.255.  0");
    device.cl_vNetGateway = QStringLiteral("192.168.  1.  1");
    device.cl_vNetDns = QStringLiteral("192.168.  1.  2");
    device.cl_vDhcp = false;
    device.cl_vDnsDefault = false;
    card->cl_fRunOperation([&device] { emit device.cl_fDeviceStatus(cl_eNetSettingsRead); });
    QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("IPAyar"));
    QVERIFY(f.radioButton_2->isChecked());
    QVERIFY(!f.radioButton->isChecked());
    QCOMPARE(f.lineEdit_6->text(), device.cl_vNetIp);
    QCOMPARE(f.lineEdit_7->text(), device.cl_vNetMask);
    QCOMPARE(f.lineEdit_8->text(), device.cl_vNetGateway);
    QVERIFY(f.lineEdit_6->isEnabled());
    QVERIFY(f.radioButton_4->isChecked());
    QVERIFY(!f.radioButton_3->isChecked());
    QVERIFY(!f.lineEdit_5->isEnabled());
    QCOMPARE(f.lineEdit_5->text(), device.cl_vNetDns);
    waitIdle(card);

    // The radio buttons change the device at once.
    QTest::mouseClick(f.radioButton, Qt::LeftButton);
    QVERIFY(device.cl_vDhcp);
    QVERIFY(f.lineEdit_6->text().isEmpty());
    QVERIFY(!f.lineEdit_6->isEnabled());
    QTest::mouseClick(f.radioButton_2, Qt::LeftButton);
    QVERIFY(!device.cl_vDhcp);
    QVERIFY(device.cl_vNetMask.isEmpty());
    QVERIFY(device.cl_vNetGateway.isEmpty());
    QCOMPARE(f.lineEdit_6->text(), device.cl_vNetIp);
    QTest::mouseClick(f.radioButton_3, Qt::LeftButton);
    QVERIFY(!device.cl_vDnsDefault);
    QVERIFY(f.lineEdit_5->isEnabled());
    QVERIFY(!f.radioButton_4->isChecked());
    QTest::mouseClick(f.radioButton_4, Qt::LeftButton);
    QVERIFY(device.cl_vDnsDefault);
    QCOMPARE(device.cl_vNetDns, QStringLiteral("  8.  8.  8.  8"));
    QVERIFY(f.lineEdit_5->text().isEmpty());
    QVERIFY(!f.lineEdit_5->isEnabled());
}

void TestDeviceCard::packageDownloadPending()
{
    // The package download waits for its page, then runs; its result ends
    // it and the back button leaves the pages of the operation.
    _cl_DeviceObject device;
    device.cl_vLinkType = 0;
    device.cl_vCommStatus = 7;
    CardWindow shown(false);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    card->cl_fSetDevice(&device);
    QTemporaryDir folder;
    const QString missing = folder.path() + QStringLiteral("/missing.lin");
    QStringList filters;
    card->cl_vChooseFile = [&](QWidget *, const QString &, const QString &filter, bool save) {
        filters << filter + (save ? QStringLiteral(" save") : QString());
        return missing;
    };

    openSettings(card);
    QCOMPARE(f.toolButton->text(), QStringLiteral("Program\nYükle"));
    QTest::mouseClick(f.toolButton, Qt::LeftButton);
    waitIdle(card);
    QCOMPARE(card->cl_fPager()->cl_fTrail(), QStringLiteral("PLC › Ayarlar › Program yükle"));

    // Nothing chosen yet.
    QTest::mouseClick(f.pushButton_15, Qt::LeftButton);
    QCOMPARE(plainNotice(card), QStringLiteral("Dosya yolu ve adını giriniz"));
    QCOMPARE(card->cl_vPending, 0);
    waitIdle(card);
    QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
    waitIdle(card);

    f.progressBar_3->setValue(50);
    QTest::mouseClick(f.pushButton_14, Qt::LeftButton);
    QCOMPARE(filters, QStringList{"KYB PLC derlenmiş dosyaları (*.lin)"});
    QCOMPARE(f.lineEdit_19->text(), missing);
    QCOMPARE(f.progressBar_3->value(), 0);

    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    QTest::mouseClick(f.pushButton_15, Qt::LeftButton);
    QCOMPARE(card->cl_vPending, 2);
    QCOMPARE(events.count(), 0);
    waitIdle(card);
    // The page has slid in: the download ran and its result was this card's.
    QCOMPARE(test::cl_fStatusCodes(events), QList<int>{int(cl_ePackageFileMissing)});
    QCOMPARE(card->cl_vPending, 0);
    QCOMPARE(card->cl_fPager()->cl_fTrail(),
             QStringLiteral("PLC › Ayarlar › Program yükle › Ladder yükleme › Sonuç"));
    QCOMPARE(card->cl_fPager()->findChild<QLabel *>(QStringLiteral("pagerTitle"))->text(),
             QStringLiteral("Sonuç"));
    QCOMPARE(plainNotice(card), QStringLiteral("Bu dosya bulunamıyor?! Lütfen tekrar deneyiniz.\n"
                                               "missing.lin: böyle bir dosya yok"));
    waitIdle(card);
    QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
    waitIdle(card);
    QCOMPARE(card->cl_fPager()->cl_fTrail(), QStringLiteral("PLC › Ayarlar"));

    // 55 opens the firmware page and keeps the download pending; "İptal" ends it.
    card->cl_vPending = 3;
    emit device.cl_fDeviceStatus(cl_eFirmwareUpdateNeeded);
    QCOMPARE(card->cl_vPending, 3);
    QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Firmware update"));
    QCOMPARE(card->cl_fPager()->cl_vBackSteps, 2);
    waitIdle(card);
    QTest::mouseClick(f.pushButton_17, Qt::LeftButton);
    QCOMPARE(card->cl_vPending, 0);
    QCOMPARE(plainNotice(card), QStringLiteral("İşlem iptal edildi."));
    QCOMPARE(card->cl_fPager()->cl_vBackSteps, 4);
    waitIdle(card);

    // Going back from the question ends the download as "İptal" does.
    card->cl_vPending = 3;
    card->cl_fPager()->cl_fShowPage(QStringLiteral("Firmware update"));
    waitIdle(card);
    QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
    waitIdle(card);
    QVERIFY(card->cl_fPager()->cl_fHistory().last() != QLatin1String("Firmware update"));
    QCOMPARE(card->cl_vPending, 0);
    const QStringList pages = card->cl_fPager()->cl_fHistory();
    emit device.cl_fDeviceStatus(cl_eProgramLoaded);
    QCOMPARE(card->cl_fPager()->cl_fHistory(), pages);

    // No firmware file was named for this model: nothing is flashed.
    card->cl_vPending = 3;
    device.cl_vFirmwareFile.clear();
    card->cl_fPager()->cl_fShowPage(QStringLiteral("Firmware update"));
    waitIdle(card);
    events.clear();
    QTest::mouseClick(f.pushButton_16, Qt::LeftButton);
    QCOMPARE(events.count(), 0);
    QCOMPARE(card->cl_vPending, 0);
    QCOMPARE(plainNotice(card), QStringLiteral("Firmware dosyası bulunamadı!"));
}

void TestDeviceCard::startPageUploadEvents_data()
{
    QTest::addColumn<bool>("editorMode");
    QTest::newRow("start page") << false;
    QTest::newRow("editor") << true;
}

void TestDeviceCard::startPageUploadEvents()
{
    QFETCH(bool, editorMode);
    _cl_DeviceObject device;
    device.cl_vCommStatus = 7;
    CardWindow shown(editorMode);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    card->cl_fSetDevice(&device);
    QTemporaryDir folder;
    // Typed without the extension: the field shows it added, as "Aç" lists
    // only project files.
    const QString target = folder.path() + QStringLiteral("/restored.zpr");
    card->cl_vChooseFile = [&](QWidget *, const QString &, const QString &filter, bool save) {
        return save && filter == QStringLiteral("KYB PLC dosyaları (*.zpr)")
                   ? folder.path() + QStringLiteral("/restored")
                   : QString();
    };
    QSignalSpy uploaded(card, &_plc_item::cl_fUploadOK);

    openSettings(card);
    QCOMPARE(f.toolButton_3->isVisible(), !editorMode);
    if (!editorMode) {
        QTest::mouseClick(f.toolButton_3, Qt::LeftButton);
        waitIdle(card);
        QTest::mouseClick(f.pushButton_2, Qt::LeftButton);
        QCOMPARE(f.lineEdit_17->text(), target);
        f.lineEdit_16->setFocus();
        QTest::keyClicks(f.lineEdit_16, QStringLiteral("secret1"));
        QCOMPARE(f.lineEdit_16->displayText(),
                 QString(7, QChar(f.lineEdit_16->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter))));
        // The device has no console: the upload fails at once, on this card's progress page,
        // which does not show the percent an earlier upload reached.
        f.progressBar->setValue(100);
        QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
        QTest::mouseClick(f.pushButton_6, Qt::LeftButton);
        QCOMPARE(card->cl_vPending, 1);
        waitIdle(card);
        QCOMPARE(f.progressBar->value(), 0);
        QCOMPARE(card->cl_vPending, 0);
        QCOMPARE(card->cl_vUploadPath, target);
        QVERIFY(f.lineEdit_16->text().isEmpty());
        QVERIFY(events.count() >= 1);
        QCOMPARE(card->cl_fPager()->cl_fHistory().mid(0, 4),
                 QStringList({"PLC", "Ayarlar", "Upload ayarlar", "Upload"}));
    }
    waitIdle(card);

    // The events of an upload this card runs.
    const auto tell = [card, &device](DeviceStatus code) {
        card->cl_fRunOperation([&device, code] { emit device.cl_fDeviceStatus(code); });
    };
    f.progressBar->setValue(10);
    tell(cl_eUploadStarted);
    QCOMPARE(f.progressBar->value(), editorMode ? 10 : 0);
    device.cl_vReceivePercent = 64;
    tell(cl_eUploadProgress);
    QCOMPARE(f.progressBar->value(), editorMode ? 10 : 64);
    const QStringList before = card->cl_fPager()->cl_fHistory();
    tell(cl_eUploadFinished);
    QCOMPARE(uploaded.count(), editorMode ? 0 : 1);
    if (!editorMode) {
        QCOMPARE(uploaded.at(0).at(0).value<_plc_item *>(), card);
        QCOMPARE(card->cl_fPager()->cl_fHistory(), QStringList{"PLC"});
        QVERIFY(!f.push_ayarlar->isEnabled());
    } else {
        QCOMPARE(card->cl_fPager()->cl_fHistory(), before);
        QVERIFY(f.push_ayarlar->isEnabled());
    }
}

// The ".." button's save dialog asks before it names an existing file, so
// "Devam" does not ask again; that answer holds for one upload, and the next
// "Devam" onto the same file asks, as a typed path does.
void TestDeviceCard::theChosenFileIsReplacedOnlyOnceUnasked()
{
    _cl_DeviceObject device;
    device.cl_vCommStatus = 7;
    CardWindow shown(false);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    card->cl_fSetDevice(&device);
    QTemporaryDir folder;
    const QString target = folder.path() + QStringLiteral("/restored.zpr");
    QFile existing(target);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();
    card->cl_vChooseFile = [&](QWidget *, const QString &, const QString &, bool) { return target; };

    openSettings(card);
    QTest::mouseClick(f.toolButton_3, Qt::LeftButton);
    waitIdle(card);
    QTest::mouseClick(f.pushButton_2, Qt::LeftButton);
    QCOMPARE(f.lineEdit_17->text(), target);
    {
        // The device has no console: the upload fails at once, on its page.
        test::MessageBoxUser user(QMessageBox::No);
        QTest::mouseClick(f.pushButton_6, Qt::LeftButton);
        QCOMPARE(card->cl_vPending, 1);
        waitIdle(card);
        QCOMPARE(user.cl_vSeen, 0);
    }
    QCOMPARE(card->cl_fPager()->cl_fHistory().mid(0, 4), QStringList({"PLC", "Ayarlar", "Upload ayarlar", "Upload"}));

    // Back on the form, the same path, "Devam" again: asked, "Hayır" keeps
    // the card on the form.
    card->cl_fPager()->cl_fShowPage(QStringLiteral("Upload ayarlar"));
    waitIdle(card);
    QCOMPARE(f.lineEdit_17->text(), target);
    {
        test::MessageBoxUser user(QMessageBox::No);
        QTest::mouseClick(f.pushButton_6, Qt::LeftButton);
        QCOMPARE(user.cl_vSeen, 1);
        // The save dialog's own question.
        QCOMPARE(user.cl_vText, QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                    .arg(QDir::toNativeSeparators(target)));
    }
    waitIdle(card);
    QCOMPARE(card->cl_vPending, 0);
    QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Upload ayarlar"));
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept"));
}

void TestDeviceCard::frontPageFollowsTheDevice_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<int>("usbModel");
    QTest::addColumn<QString>("runState");
    QTest::addColumn<QString>("loader");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("macCaption");
    QTest::addColumn<QString>("macLine");
    QTest::addColumn<QString>("addressCaption");
    QTest::addColumn<QString>("addressLine");
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("passwordRow");

    QTest::newRow("discovered") << 0 << false << 0 << "3"
                                << "14"
                                << "Dinamik IP"
                                << "Mac adresi"
                                << "0a:1b:2c:3d:4e:5f"
                                << "IP Adresi"
                                << "127.0.0.40"
                                << "Run"
                                << "Mixer" << true;
    QTest::newRow("run state 1 reads Run") << 0 << false << 0 << "1"
                                           << "14"
                                           << "Dinamik IP"
                                           << "Mac adresi"
                                           << "0a:1b:2c:3d:4e:5f"
                                           << "IP Adresi"
                                           << "127.0.0.40"
                                           << "Run"
                                           << "Mixer" << true;
    QTest::newRow("run state 0 reads Stop") << 0 << false << 0 << "0"
                                            << "14"
                                            << "Dinamik IP"
                                            << "Mac adresi"
                                            << "0a:1b:2c:3d:4e:5f"
                                            << "IP Adresi"
                                            << "127.0.0.40"
                                            << "Stop"
                                            << "Mixer" << true;
    QTest::newRow("no bootloader") << 0 << false << 0 << "2"
                                   << "0"
                                   << "Dinamik IP"
                                   << "Mac adresi"
                                   << "0a:1b:2c:3d:4e:5f"
                                   << "IP Adresi"
                                   << "127.0.0.40"
                                   << "Stop"
                                   << "Bootloader yükleyiniz!" << true;
    QTest::newRow("usb, model 1") << 3 << false << 1 << "2"
                                  << "14"
                                  << "USB Bağlantı"
                                  << "Port"
                                  << "/dev/ttyACM0"
                                  << "Revizyon"
                                  << "7"
                                  << "Stop"
                                  << "Mixer" << false;
    QTest::newRow("usb, model 0") << 3 << false << 0 << "3"
                                  << "14"
                                  << "USB Bağlantı"
                                  << "Port"
                                  << "/dev/ttyACM0"
                                  << "Revizyon"
                                  << "7"
                                  << "Run"
                                  << "Mixer" << true;
    QTest::newRow("fixed address") << 1 << true << 0 << "3"
                                   << "14"
                                   << "Statik IP"
                                   << "Mac adresi"
                                   << ""
                                   << "IP Adresi"
                                   << "127.0.0.40"
                                   << "Run"
                                   << "Mixer" << true;
    // A remote card empties the device's address at every refresh.
    QTest::newRow("remote") << 2 << true << 0 << "3"
                            << "14"
                            << "WQD Bağlantı"
                            << "Mac adresi"
                            << "0a:1b:2c:3d:4e:5f"
                            << "IP Adresi"
                            << ""
                            << "Run"
                            << "Mixer" << true;
    // A controller added by hand in a project, as a list that did not add
    // it shows it (the start page's): its card keeps the way it is reached.
    QTest::newRow("remote, listed") << 2 << false << 0 << "3"
                                    << "14"
                                    << "WQD Bağlantı"
                                    << "Mac adresi"
                                    << "0a:1b:2c:3d:4e:5f"
                                    << "IP Adresi"
                                    << ""
                                    << "Run"
                                    << "Mixer" << true;
    QTest::newRow("fixed address, listed") << 1 << false << 0 << "3"
                                           << "14"
                                           << "Statik IP"
                                           << "Mac adresi"
                                           << ""
                                           << "IP Adresi"
                                           << "127.0.0.40"
                                           << "Run"
                                           << "Mixer" << true;
}

void TestDeviceCard::frontPageFollowsTheDevice()
{
    QFETCH(int, linkType);
    QFETCH(bool, manual);
    QFETCH(int, usbModel);
    QFETCH(QString, runState);
    QFETCH(QString, loader);
    QFETCH(QString, combo);
    QFETCH(QString, macCaption);
    QFETCH(QString, macLine);
    QFETCH(QString, addressCaption);
    QFETCH(QString, addressLine);
    QFETCH(QString, run);
    QFETCH(QString, name);
    QFETCH(bool, passwordRow);

    _cl_DeviceObject device;
    device.cl_vLinkType = linkType;
    device.cl_vName = QStringLiteral("Mixer");
    device.cl_vMac = QStringLiteral("0a:1b:2c:3d:4e:5f");
    device.cl_vIp = formsAddress;
    device.cl_vPortText = QStringLiteral("/dev/ttyACM0");
    device.cl_vRevision = QStringLiteral("7");
    device.cl_vUsbModel = usbModel;
    device.cl_vRunState = runState;
    device.cl_vLoader = loader;
    device.cl_vFirmware = QStringLiteral("520");
    device.cl_vBrokerHost = QStringLiteral("broker.local");
    CardWindow shown(false);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    if (manual)
        card->cl_fSetManual();
    card->cl_fSetDevice(&device);
    card->cl_fUpdateFromDevice(true);
    if (linkType == 1)
        QCOMPARE(f.label_7->text(), QString());

    QCOMPARE(f.comboBox->currentText(), combo);
    QCOMPARE(card->cl_fLinkKind(), linkType);
    QCOMPARE(f.pushButton_12->text(), macCaption);
    if (linkType != 1)
        QCOMPARE(f.label_7->text(), macLine);
    QCOMPARE(f.label_4->text(), addressCaption);
    QCOMPARE(f.label_8->text(), addressLine);
    QCOMPARE(f.label_10->text(), run);
    QCOMPARE(f.lineEdit->text(), name);
    QCOMPARE(f.lineEdit_2->isVisible(), passwordRow);
    QCOMPARE(f.label_11->isVisible(), passwordRow);
    QCOMPARE(f.pushButton_11->isVisible(), manual);
    if (linkType == 2) {
        QVERIFY(device.cl_vIp.isEmpty());
        QCOMPARE(f.lineEdit_20->text(), QStringLiteral("broker.local"));
        QCOMPARE(f.lineEdit_4->text(), device.cl_vMac);
    }
    if (linkType == 1) {
        QCOMPARE(f.lineEdit_18->text(), formsAddress);
        QCOMPARE(f.line_downloadport->text(), QStringLiteral("61163"));
        QCOMPARE(f.line_uploadport->text(), QStringLiteral("61164"));
    }

    // The settings menu follows the link kind.
    waitIdle(card);
    device.cl_vCommStatus = 7;
    card->cl_fSetControlsEnabled(true);
    openSettings(card);
    const QString expectedMode = linkType == 1   ? QStringLiteral("Statik IP")
                                 : linkType == 2 ? QStringLiteral("WQD Ayar")
                                                 : QStringLiteral("Program\nYükle");
    QCOMPARE(f.toolButton->text(), expectedMode);
    QCOMPARE(f.toolButton_5->isVisible(), linkType != 2 && linkType != 3);
    QCOMPARE(f.toolButton_9->isVisible(), linkType != 2);
    QCOMPARE(f.label_12->text(), linkType == 3 ? QStringLiteral("Menü şifresini değiştir")
                                               : QStringLiteral("Bağlantı şifre değiştir"));
    QCOMPARE(device.cl_vLinkType, linkType);
    // Without a console, run and stop say so and send nothing.
    QVERIFY(!f.toolButton_7->isEnabled());
    QTest::mouseClick(f.toolButton_7, Qt::LeftButton);
    QCOMPARE(card->cl_vStopRequest, quint8(0));
    QTest::mouseClick(f.toolButton, Qt::LeftButton);
    waitIdle(card);
    QCOMPARE(card->cl_fPager()->cl_fHistory().last(),
             linkType == 1 ? QStringLiteral("Statik IP")
                           : (linkType == 2 ? QStringLiteral("WQD Ayar") : QStringLiteral("Program yükle")));
    // Titled in words the user reads.
    QCOMPARE(card->cl_fPager()->findChild<QLabel *>(QStringLiteral("pagerTitle"))->text(),
             linkType == 1
                 ? QStringLiteral("Statik IP")
                 : (linkType == 2 ? QStringLiteral("WQD ayarları") : QStringLiteral("Program yükle")));
    card->cl_fPager()->cl_vBackSteps = 2;
    card->cl_fPager()->cl_fBBackButonClicked();
    waitIdle(card);
    card->on_pushButton_5_clicked();
    QCOMPARE(plainNotice(card), QStringLiteral("PLC'ye bağlantı yapınız.."));
    QCOMPARE(card->cl_vRunRequest, quint8(0));
}

void TestDeviceCard::clockApply_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("sent");

    QTest::newRow("leading blank and leading zero")
        << QStringList{" 7", "05", "9", "1", "2", "24", "4"} << QString() << "settime 07:05:09 01-02-24 04";
    QTest::newRow("last values of every range") << QStringList{"23", "59", "59", "31", "12", "99", "7"}
                                                << QString() << "settime 23:59:59 31-12-99 07";
    QTest::newRow("hour 24") << QStringList{"24", "0", "0", "1", "1", "24", "1"}
                             << "Saat değeri 0..23 arasında olmalıdır!" << QString();
    QTest::newRow("minute not a number") << QStringList{"1", "5a", "0", "1", "1", "24", "1"}
                                         << "Dakika değeri 0..59 arasında olmalıdır!" << QString();
    QTest::newRow("second 60") << QStringList{"1", "5", "60", "1", "1", "24", "1"}
                               << "Saniye değeri 0..59 arasında olmalıdır!" << QString();
    QTest::newRow("day 0") << QStringList{"1", "5", "6", "0", "1", "24", "1"}
                           << "Gün değeri 1..31 arasında olmalıdır!" << QString();
    QTest::newRow("month 13") << QStringList{"1", "5", "6", "1", "13", "24", "1"}
                              << "Ay değeri 1..12 arasında olmalıdır!" << QString();
    QTest::newRow("year 14") << QStringList{"1", "5", "6", "1", "1", "14", "1"}
                             << "Yıl değeri 15..99 arasında olmalıdır!" << QString();
    QTest::newRow("weekday 8") << QStringList{"1", "5", "6", "1", "1", "24", "8"}
                               << "Haftanın günü nosu değeri 1..7 arasında olmalıdır!" << QString();
    QTest::newRow("empty hour") << QStringList{"", "5", "6", "1", "1", "24", "1"}
                                << "Saat değeri 0..23 arasında olmalıdır!" << QString();
    // Every field that fails is named, the first as the heading; nothing
    // is sent.
    QTest::newRow("two wrong")
        << QStringList{"1", "5", "6", "40", "1", "10", "1"}
        << "Gün değeri 1..31 arasında olmalıdır!\nYıl değeri 15..99 arasında olmalıdır!" << QString();
}

void TestDeviceCard::clockApply()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, refusal);
    QFETCH(QString, sent);

    _cl_DeviceObject &device = cl_oController->device();
    SimctlPeer &peer = cl_oController->peer();
    if (!sent.isEmpty())
        answeredInTime();
    CardWindow shown(true);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    card->cl_fSetDevice(&device);
    card->cl_fPager()->cl_fShowPage(QStringLiteral("RTC"));
    waitIdle(card);
    QLineEdit *edits[] = {f.lineEdit_9,  f.lineEdit_10, f.lineEdit_11, f.lineEdit_12,
                          f.lineEdit_13, f.lineEdit_14, f.lineEdit_15};
    for (int i = 0; i < 7; ++i) {
        edits[i]->clear();
        QTest::keyClicks(edits[i], fields.at(i));
    }
    const int before = peer.cl_fCount(QStringLiteral("rx tcp settime"));
    QTest::mouseClick(f.pushButton_3, Qt::LeftButton);
    if (!refusal.isEmpty()) {
        QCOMPARE(plainNotice(card), refusal);
        QCOMPARE(peer.cl_fCount(QStringLiteral("rx tcp settime")), before);
        // Each refused field keeps what was typed, marked with its reason.
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(edits[i]->text(), fields.at(i));
            const QString reason = _cl_refusedMark::cl_fReason(edits[i]);
            QVERIFY(reason.isEmpty() || refusal.split(QLatin1Char('\n')).contains(reason));
        }
        QCOMPARE(std::count_if(std::begin(edits), std::end(edits), _cl_refusedMark::cl_fIsMarked),
                 qsizetype(refusal.count(QLatin1Char('\n')) + 1));
        return;
    }
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("rx tcp ") + sent).isEmpty());
    QTRY_COMPARE(plainNotice(card), QStringLiteral("RTC Set edildi"));
    QCOMPARE(card->cl_fPager()->cl_vBackSteps, 2);
}

void TestDeviceCard::fixedAddressApply_data()
{
    QTest::addColumn<QString>("dataPort");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("downloadPort");
    QTest::addColumn<QString>("uploadPort");
    QTest::addColumn<QString>("refusal");     // the notice, every refusal on a line
    QTest::addColumn<QStringList>("refused"); // the fields that keep what was typed, marked
    QTest::addColumn<int>("storedDownload");
    QTest::addColumn<int>("storedUpload");
    QTest::addColumn<QString>("storedAddress");
    QTest::addColumn<QString>("storedPort");

    const QString none;
    QTest::newRow("all good, port as typed")
        << "00023"
        << "192.168.1.7"
        << "61170"
        << "61171" << none << QStringList() << 61170 << 61171 << "192.168.1.7"
        << "00023";
    // The decimal numbers it reads as: the socket layer would take "010"
    // for octal and reach another controller.
    QTest::newRow("a zero-padded address")
        << "23"
        << "192.168.001.010"
        << "61170"
        << "61171" << none << QStringList() << 61170 << 61171 << "192.168.1.10"
        << "23";
    // Each field is judged on its own: a refused one keeps the card's value
    // and the others are taken.
    QTest::newRow("data port 0") << "0"
                                 << "192.168.1.7"
                                 << "61170"
                                 << "61171"
                                 << "Data port numarası numerik olmalıdır!" << QStringList{"line_statikport"}
                                 << 61170 << 61171 << "192.168.1.7"
                                 << "23";
    QTest::newRow("data port letters") << "2x"
                                       << "192.168.1.7"
                                       << "61170"
                                       << "61171"
                                       << "Data port numarası numerik olmalıdır!"
                                       << QStringList{"line_statikport"} << 61170 << 61171 << "192.168.1.7"
                                       << "23";
    QTest::newRow("data port too large") << "70000"
                                         << "192.168.1.7"
                                         << "61170"
                                         << "61171"
                                         << "Data port numarası 1..65535 arasında olmalıdır!"
                                         << QStringList{"line_statikport"} << 61170 << 61171 << "192.168.1.7"
                                         << "23";
    QTest::newRow("download port empty") << "24"
                                         << "192.168.1.7"
                                         << ""
                                         << "61171"
                                         << "Download port numarası numerik olmalıdır!"
                                         << QStringList{"line_downloadport"} << 1 << 61171 << "192.168.1.7"
                                         << "24";
    QTest::newRow("download port negative") << "24"
                                            << "192.168.1.7"
                                            << "-5"
                                            << "61171"
                                            << "Download port numarası 1..65535 arasında olmalıdır!"
                                            << QStringList{"line_downloadport"} << 1 << 61171 << "192.168.1.7"
                                            << "24";
    QTest::newRow("upload port letters") << "24"
                                         << "192.168.1.7"
                                         << "61170"
                                         << "up"
                                         << "Upload port numarası numerik olmalıdır!"
                                         << QStringList{"line_uploadport"} << 61170 << 2 << "192.168.1.7"
                                         << "24";
    QTest::newRow("upload port too large") << "24"
                                           << "192.168.1.7"
                                           << "61170"
                                           << "65536"
                                           << "Upload port numarası 1..65535 arasında olmalıdır!"
                                           << QStringList{"line_uploadport"} << 61170 << 2 << "192.168.1.7"
                                           << "24";
    QTest::newRow("address short") << "24"
                                   << "192.168.1"
                                   << "61170"
                                   << "61171"
                                   << "PLC bağlantı IP adresi geçersiz!" << QStringList{"lineEdit_18"}
                                   << 61170 << 61171 << "10.0.0.1"
                                   << "24";
    QTest::newRow("address 256") << "24"
                                 << "192.168.1.256"
                                 << "61170"
                                 << "61171"
                                 << "PLC bağlantı IP adresi geçersiz!" << QStringList{"lineEdit_18"} << 61170
                                 << 61171 << "10.0.0.1"
                                 << "24";
    QTest::newRow("address with a command")
        << "24"
        << "1.2.3.4 reboot"
        << "61170"
        << "61171"
        << "PLC bağlantı IP adresi geçersiz!" << QStringList{"lineEdit_18"} << 61170 << 61171 << "10.0.0.1"
        << "24";
    QTest::newRow("the data port and the address")
        << "2x"
        << "192.168.1"
        << "61170"
        << "61171"
        << "Data port numarası numerik olmalıdır!\nPLC bağlantı IP adresi geçersiz!"
        << QStringList{"line_statikport", "lineEdit_18"} << 61170 << 61171 << "10.0.0.1"
        << "23";
}

void TestDeviceCard::fixedAddressApply()
{
    QFETCH(QString, dataPort);
    QFETCH(QString, address);
    QFETCH(QString, downloadPort);
    QFETCH(QString, uploadPort);
    QFETCH(QString, refusal);
    QFETCH(QStringList, refused);

    _cl_DeviceObject device;
    device.cl_vLinkType = 1;
    device.cl_vMac = QStringLiteral("02:00:00:0a:00:00");
    device.cl_vIp = QStringLiteral("10.0.0.1");
    device.cl_vDownloadPort = 1;
    device.cl_vUploadPort = 2;
    CardWindow shown(false);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    card->cl_fSetManual();
    card->cl_fSetDevice(&device);
    card->cl_fUpdateFromDevice(true);
    openSettings(card);
    QTest::mouseClick(f.toolButton, Qt::LeftButton);
    waitIdle(card);
    QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Statik IP"));

    const QList<QPair<QLineEdit *, QString>> typed{{f.line_statikport, dataPort},
                                                   {f.lineEdit_18, address},
                                                   {f.line_downloadport, downloadPort},
                                                   {f.line_uploadport, uploadPort}};
    for (const auto &[edit, text] : typed) {
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    QTest::mouseClick(f.pushButton_7, Qt::LeftButton);

    QTEST(device.cl_vDownloadPort, "storedDownload");
    QTEST(device.cl_vUploadPort, "storedUpload");
    QTEST(device.cl_vIp, "storedAddress");
    QTEST(device.cl_vPortText, "storedPort");
    if (!refusal.isEmpty()) {
        QCOMPARE(plainNotice(card), refusal);
        // Back on the form: what was typed stays in each refused field,
        // marked with its reason; the others show what the card took.
        waitIdle(card);
        QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
        waitIdle(card);
        QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Statik IP"));
        for (const auto &[edit, text] : typed) {
            const bool isRefused = refused.contains(edit->objectName());
            QCOMPARE(_cl_refusedMark::cl_fIsMarked(edit), isRefused);
            if (isRefused) {
                QCOMPARE(edit->text(), text);
                QVERIFY(refusal.contains(_cl_refusedMark::cl_fReason(edit)));
            }
        }
        return;
    }
    QCOMPARE(f.label_8->text(), device.cl_vIp);
    waitIdle(card);
    QCOMPARE(card->cl_fPager()->cl_fHistory(), QStringList({"PLC", "Ayarlar"}));
}

void TestDeviceCard::networkApplyAgainstTheController()
{
    _cl_DeviceObject &device = cl_oController->device();
    SimctlPeer &peer = cl_oController->peer();
    answeredInTime();
    device.cl_vLinkType = 0;
    CardWindow shown(true);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    card->cl_fSetDevice(&device);
    QVERIFY(f.push_ayarlar->isEnabled());
    openSettings(card);
    QTest::mouseClick(f.toolButton_5, Qt::LeftButton);
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("rx tcp ifconfig")).isEmpty());
    QTRY_COMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("IPAyar"));
    waitIdle(card);
    QCOMPARE(f.lineEdit_6->text(), QStringLiteral("192.168.  1.  5"));
    QCOMPARE(f.lineEdit_7->text(), QStringLiteral("255.255.255.  0"));
    QCOMPARE(f.lineEdit_8->text(), QStringLiteral("192.168.  1.  1"));
    QVERIFY(f.radioButton_2->isChecked());

    QTest::mouseClick(f.pushButton, Qt::LeftButton);
    QVERIFY(
        !peer.cl_fWaitFor(QStringLiteral("rx tcp ifconfig 0501A8C0 00FFFFFF 0101A8C0 08080808")).isEmpty());
    QTRY_COMPARE(plainNotice(card), QStringLiteral("IP Konfigürasyonu set edildi"));
    QCOMPARE(card->cl_fPager()->cl_vBackSteps, 2);
    waitIdle(card);
    QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
    waitIdle(card);
    QCOMPARE(card->cl_fPager()->cl_fTrail(), QStringLiteral("PLC › Ayarlar"));

    // Automatic addresses go as zeros.
    card->cl_fPager()->cl_fShowPage(QStringLiteral("IPAyar"));
    waitIdle(card);
    QTest::mouseClick(f.radioButton, Qt::LeftButton);
    QTest::mouseClick(f.pushButton, Qt::LeftButton);
    QVERIFY(
        !peer.cl_fWaitFor(QStringLiteral("rx tcp ifconfig 00000000 00000000 00000000 08080808")).isEmpty());
}

void TestDeviceCard::networkFieldRefusals_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fixedDns");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("address 300") << 6 << "192.168.1.300" << false << "IP adresi geçersiz!";
    QTest::newRow("address three parts") << 6 << "192.168.1" << false << "IP adresi geçersiz!";
    QTest::newRow("mask letters") << 7 << "255.255.x.0" << false << "Alt ağ maskesi geçersiz!";
    QTest::newRow("gateway empty") << 8 << "" << false << "Varsayılan ağ geçidi geçersiz!";
    QTest::newRow("name server") << 5 << "8.8.8" << true << "DNS sunucu adresi geçersiz!";
    QTest::newRow("name server with a line break")
        << 5 << "8.8.8.8\r\nreboot" << true << "DNS sunucu adresi geçersiz!";
}

void TestDeviceCard::networkFieldRefusals()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(bool, fixedDns);
    QFETCH(QString, refusal);

    _cl_DeviceObject &device = cl_oController->device();
    SimctlPeer &peer = cl_oController->peer();
    CardWindow shown(true);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    card->cl_fSetDevice(&device);
    device.cl_vNetIp = QStringLiteral("192.168.  1.  5");
    device.cl_vNetMask = QStringLiteral("255.255.255.  0");
    device.cl_vNetGateway = QStringLiteral("192.168.  1.  1");
    device.cl_vNetDns = QStringLiteral("  8.  8.  8.  8");
    device.cl_vDhcp = false;
    device.cl_vDnsDefault = true;
    // As this card's read of the settings tells them.
    card->cl_fRunOperation([&device] { emit device.cl_fDeviceStatus(cl_eNetSettingsRead); });
    waitIdle(card);
    if (fixedDns)
        QTest::mouseClick(f.radioButton_3, Qt::LeftButton);
    QLineEdit *edit = field == 6   ? f.lineEdit_6
                      : field == 7 ? f.lineEdit_7
                      : field == 8 ? f.lineEdit_8
                                   : f.lineEdit_5;
    edit->setText(text);
    const int before = peer.cl_fCount(QStringLiteral("rx tcp ifconfig"));
    QTest::mouseClick(f.pushButton, Qt::LeftButton);
    QCOMPARE(plainNotice(card), refusal);
    QCOMPARE(device.cl_vNetIp, QStringLiteral("192.168.  1.  5"));
    QTest::qWait(LinkSettings::cl_fMs(200));
    QCOMPARE(peer.cl_fCount(QStringLiteral("rx tcp ifconfig")), before);
}

void TestDeviceCard::remoteApply_data()
{
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("key");        // the MAC address the card holds afterwards
    QTest::addColumn<QString>("storedHost"); // the broker it holds afterwards

    const QString oldKey = QStringLiteral("02:00:00:0b:00:00");
    QTest::newRow("upper case becomes lower case") << "0A:1B:2C:3D:4E:60"
                                                   << "broker.local" << QString() << "0a:1b:2c:3d:4e:60"
                                                   << "broker.local";
    // Each field is judged on its own: the broker is taken beside a refused
    // MAC address, and the MAC address beside a refused broker.
    QTest::newRow("topic wildcard") << "0a:1b:2c:3d:4e:+"
                                    << "broker.local"
                                    << "MAC adresi geçersiz!" << oldKey << "broker.local";
    QTest::newRow("five pairs") << "0a:1b:2c:3d:4e"
                                << "broker.local"
                                << "MAC adresi geçersiz!" << oldKey << "broker.local";
    QTest::newRow("slash") << "0a/1b:2c:3d:4e:5f"
                           << "broker.local"
                           << "MAC adresi geçersiz!" << oldKey << "broker.local";
    // Kept as the decimal numbers it reads as, as the broker link reaches it.
    QTest::newRow("zero-padded server address") << "0a:1b:2c:3d:4e:60"
                                                << "192.168.001.010" << QString() << "0a:1b:2c:3d:4e:60"
                                                << "192.168.1.10";
    QTest::newRow("server with a blank") << "0a:1b:2c:3d:4e:60"
                                         << "broker local"
                                         << "WQD Server adresi geçersiz!"
                                         << "0a:1b:2c:3d:4e:60"
                                         << "old.broker";
    QTest::newRow("no server") << "0a:1b:2c:3d:4e:60"
                               << ""
                               << "WQD Server adresi geçersiz!"
                               << "0a:1b:2c:3d:4e:60"
                               << "old.broker";
    QTest::newRow("neither") << "0a:1b"
                             << "broker local"
                             << "MAC adresi geçersiz!\nWQD Server adresi geçersiz!" << oldKey << "old.broker";
}

void TestDeviceCard::remoteApply()
{
    QFETCH(QString, mac);
    QFETCH(QString, host);
    QFETCH(QString, refusal);
    QFETCH(QString, key);

    const QString oldKey = QStringLiteral("02:00:00:0b:00:00");
    auto *device = new _cl_DeviceObject; // device objects are never deleted
    // Like the program's, the object stays for the whole run; the list keeps
    // it where the leak check of the sanitizer pass still finds it.
    static auto *const kept = new QList<_cl_DeviceObject *>;
    kept->append(device);
    device->cl_vLinkType = 2;
    device->cl_vMac = oldKey;
    device->cl_vBrokerHost = QStringLiteral("old.broker");
    cl_oDeviceMap.insert(oldKey, device);
    cl_oGlobalEnv->cl_vRemoteServer = QStringLiteral("default.broker");
    CardWindow shown(false);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    card->cl_fSetManual();
    card->cl_fSetDevice(device);
    card->cl_fUpdateFromDevice(true);
    QCOMPARE(f.lineEdit_20->placeholderText(), QStringLiteral("default.broker"));
    openSettings(card);
    QTest::mouseClick(f.toolButton, Qt::LeftButton);
    waitIdle(card);
    QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("WQD Ayar"));
    QTest::mouseClick(f.pushButton_8, Qt::LeftButton);
    QCOMPARE(f.lineEdit_20->text(), QStringLiteral("default.broker"));

    f.lineEdit_4->clear();
    QTest::keyClicks(f.lineEdit_4, mac);
    f.lineEdit_20->clear();
    QTest::keyClicks(f.lineEdit_20, host);
    QTest::mouseClick(f.pushButton_10, Qt::LeftButton);
    QCOMPARE(device->cl_vMac, key);
    QCOMPARE(cl_oDeviceMap.value(key), device);
    QCOMPARE(cl_oDeviceMap.contains(oldKey), key == oldKey);
    QTEST(device->cl_vBrokerHost, "storedHost");
    if (!refusal.isEmpty()) {
        QCOMPARE(plainNotice(card), refusal);
        // Back on the form: a refused field keeps what was typed, marked.
        waitIdle(card);
        QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
        waitIdle(card);
        QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("WQD Ayar"));
        QCOMPARE(f.lineEdit_4->text(), mac);
        QCOMPARE(_cl_refusedMark::cl_fIsMarked(f.lineEdit_4), key == oldKey);
        QCOMPARE(f.lineEdit_20->text(), host);
        QCOMPARE(_cl_refusedMark::cl_fIsMarked(f.lineEdit_20), refusal.contains(QStringLiteral("WQD")));
        cl_oDeviceMap.remove(key);
        return;
    }
    QCOMPARE(f.label_7->text(), key);
    waitIdle(card);
    QCOMPARE(card->cl_fPager()->cl_fHistory(), QStringList({"PLC", "Ayarlar"}));
    cl_oDeviceMap.remove(key);
}

void TestDeviceCard::fileVersion_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("version");
    QTest::newRow("firmware") << "/data/plcfirmware/RLQ_X/RLQ_164core_V125.bin" << 125;
    QTest::newRow("bootloader") << "RLQ2118boot_V103.bot" << 103;
    QTest::newRow("no _V") << "/data/firmware.bin" << 0;
    QTest::newRow("not a number") << "RLQ_164core_Vbeta.bin" << 0;
    QTest::newRow("nothing between") << "RLQ_V.bin" << 0;
    QTest::newRow("first _V counts") << "/a_V2/RLQ_V520.bin" << 0;
}

void TestDeviceCard::fileVersion()
{
    QFETCH(QString, path);
    QFETCH(int, version);
    QCOMPARE(_plc_item::cl_fFileVersion(path), version);
}

void TestDeviceCard::upgrades_data()
{
    QTest::addColumn<bool>("firmware");
    QTest::addColumn<int>("usbModel");
    QTest::addColumn<int>("plcModel");
    QTest::addColumn<QString>("firmwareNo");
    QTest::addColumn<QString>("loaderNo");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("secondLine");

    QTest::newRow("164 firmware") << true << 1 << 36 << "520"
                                  << "14"
                                  << "/fw/RLQ_164core_V520.bin"
                                  << "plcfirmware/RLQ_X" << QString() << QString();
    QTest::newRow("other model's firmware") << true << 1 << 36 << "520"
                                            << "14"
                                            << "/fw/RLQ_2118_V520.bin"
                                            << "plcfirmware/RLQ_X"
                                            << "Firmware ile cihazın<br> modelleri uyuşmuyor!" << QString();
    // The model is told by the file's name; a folder named like a model does not count.
    QTest::newRow("model only in the folder")
        << true << 2 << 37 << "520"
        << "14"
        << "/fw/2118/RLQ_164core_V520.bin"
        << "plcfirmware/RLQ2_X"
        << "Firmware ile bağlı cihazın<br> modelleri uyuşmuyor!" << QString();
    QTest::newRow("bootloader too old") << true << 2 << 37 << "400"
                                        << "102"
                                        << "/fw/RLQ2118_V411.bin"
                                        << "plcfirmware/RLQ2_X"
                                        << "Olması gereken Bootloader no en az"
                                        << "103";
    QTest::newRow("bootloader new enough") << true << 2 << 37 << "400"
                                           << "103"
                                           << "/fw/RLQ2118_V411.bin"
                                           << "plcfirmware/RLQ2_X" << QString() << QString();
    QTest::newRow("newer controller") << true << 0 << 0 << "601"
                                      << "20"
                                      << "/fw/anything.bin"
                                      << "plcfirmware/RZV_Art1" << QString() << QString();
    QTest::newRow("no model test for code 0") << true << 0 << 0 << "300"
                                              << "x"
                                              << "/fw/anything.bin"
                                              << "plcfirmware/RZV_X96" << QString() << QString();
    QTest::newRow("firmware too old for the bootloader") << false << 2 << 37 << "410"
                                                         << "100"
                                                         << "/fw/RLQ2118boot_V103.bot"
                                                         << "plcfirmware/RLQ2_X"
                                                         << "Olması gereken Firmware no en az:"
                                                         << "411";
    QTest::newRow("bootloader other model") << false << 1 << 36 << "520"
                                            << "14"
                                            << "/fw/RLQ2118boot_V103.bot"
                                            << "plcfirmware/RLQ_X"
                                            << "Bootloader ile cihazın<br> modelleri uyuşmuyor!" << QString();
    QTest::newRow("bootloader, newer controller") << false << 9 << 0 << "601"
                                                  << "x"
                                                  << "/fw/b.bot"
                                                  << "plcfirmware/RZV_Art1" << QString() << QString();
    QTest::newRow("bootloader, unknown usb code") << false << 9 << 0 << "300"
                                                  << "x"
                                                  << "/fw/b.bot"
                                                  << "plcfirmware/RZV_X96" << QString() << QString();
    QTest::newRow("cancelled") << true << 1 << 36 << "520"
                               << "14" << QString() << "plcfirmware/RLQ_X" << QString() << QString();
}

void TestDeviceCard::upgrades()
{
    QFETCH(bool, firmware);
    QFETCH(int, usbModel);
    QFETCH(int, plcModel);
    QFETCH(QString, firmwareNo);
    QFETCH(QString, loaderNo);
    QFETCH(QString, chosen);
    QFETCH(QString, folder);
    QFETCH(QString, refusal);
    QFETCH(QString, secondLine);

    // The chosen file is an update image of the kind and of the version its
    // name gives; what the checks make of other files is firmwareFileChecks.
    QTemporaryDir files;
    const QString path = chosen.isEmpty() ? QString() : files.path() + chosen;
    if (!chosen.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(test::cl_fSealedImage(firmware ? 0x4000 : 1, quint16(_plc_item::cl_fFileVersion(chosen)),
                                         QByteArray(256, '\x3c')));
    }

    // No console link: an update that starts fails at once, on its own page.
    _cl_DeviceObject device;
    device.cl_vUsbModel = usbModel;
    device.cl_vPlcModel = plcModel;
    device.cl_vFirmware = firmwareNo;
    device.cl_vLoader = loaderNo;
    device.cl_vCommStatus = 7;
    CardWindow shown(true);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    card->cl_fSetDevice(&device);
    QStringList asked;
    card->cl_vChooseFile = [&](QWidget *, const QString &start, const QString &filter, bool save) {
        asked << start << filter << (save ? QStringLiteral("save") : QStringLiteral("open"));
        return path;
    };
    QStringList questions;
    card->cl_vAsk = [&](QWidget *, const QString &text) {
        questions << text;
        return true;
    };
    openSettings(card);
    QTest::mouseClick(f.toolButton_9, Qt::LeftButton);
    waitIdle(card);
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    f.progressBar_2->setValue(30);
    QTest::mouseClick(firmware ? f.toolButton_10 : f.toolButton_11, Qt::LeftButton);

    QCOMPARE(asked, QStringList({cl_oGlobalEnv->cl_vAppDataPath + folder,
                                 firmware ? QStringLiteral("KYB PLC firmware dosyaları (*.bin)")
                                          : QStringLiteral("KYB PLC bootloader dosyaları (*.bot)"),
                                 QStringLiteral("open")}));
    QCOMPARE(f.progressBar_2->value(), 0);
    const QStringList history = card->cl_fPager()->cl_fHistory();
    if (chosen.isEmpty()) {
        QCOMPARE(history.last(), QStringLiteral("Upgrade"));
        QCOMPARE(events.count(), 0);
    } else if (!refusal.isEmpty()) {
        QCOMPARE(history.last(), QStringLiteral("Uyar"));
        // The notice shows the texts' line breaks as lines.
        QCOMPARE(plainNotice(card), QString(refusal).replace(QLatin1String("<br> "), QLatin1String("\n")) +
                                        (secondLine.isEmpty() ? QString() : QLatin1Char('\n') + secondLine));
        QCOMPARE(events.count(), 0);
        QCOMPARE(questions, QStringList());
    } else {
        QCOMPARE(questions.size(), 1);
        QCOMPARE(history.last(), QStringLiteral("Firmware upgrade"));
        QCOMPARE(card->cl_fPager()->cl_vBackSteps, 3);
        QCOMPARE(test::cl_fStatusCodes(events).last(),
                 int(firmware ? cl_eFirmwareNotLoaded : cl_eBootloaderNotLoaded));
        // The outcome came while the progress page was still sliding in: it
        // shows once the page is in, and the back button then returns past
        // the upgrade's pages.
        waitIdle(card);
        QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"));
        // Why: there is no link to the controller.
        QCOMPARE(plainNotice(card), (firmware ? QStringLiteral("Firmware yüklenemedi!")
                                              : QStringLiteral("Bootloader yüklenemedi!")) +
                                        QStringLiteral("\nPLC'ye bağlantı yok."));
        waitIdle(card);
        QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
        waitIdle(card);
        QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Ayarlar"));
    }
}

// The firmware page of a controller on the network: a file is sent only when
// its name fits the controller's model and it is a whole firmware image of
// the version its name gives, and then only after the user has said yes to a
// question naming the controller and the file. Anything else is refused with
// what is wrong, and the controller hears nothing.
void TestDeviceCard::firmwareFileChecks_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>(
        "content"); // program, firmware:<version>, bootloader:<version>, cut:<version>, none
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("refusal"); // the notice; empty: the user is asked

    QTest::newRow("the project's program image renamed")
        << "notes_V999.bin"
        << "program" << true << "Firmware ile cihazın\nmodelleri uyuşmuyor!";
    QTest::newRow("a program image under a firmware's name")
        << "RLQ_164core_V999.bin"
        << "program" << true
        << "Dosya bu cihazın firmware imajı değil!\nRLQ_164core_V999.bin: güncelleme imajı değil, imaj "
           "başlığı yok";
    QTest::newRow("a bootloader image")
        << "RLQ_164core_V107.bin"
        << "bootloader:107" << true
        << "Dosya bu cihazın firmware imajı değil!\nRLQ_164core_V107.bin: firmware "
           "imajı değil";
    QTest::newRow("renamed to another version")
        << "RLQ_164core_V520.bin"
        << "firmware:453" << true
        << "Dosya bu cihazın firmware imajı değil!\nRLQ_164core_V520.bin: imajın sürümü 453, dosya adındaki "
           "520";
    QTest::newRow("cut short")
        << "RLQ_164core_V453.bin"
        << "cut:453" << true
        << "Dosya bu cihazın firmware imajı değil!\nRLQ_164core_V453.bin: boyu 312 bayt, "
           "başlığına göre 320 bayt olmalı";
    QTest::newRow("a file that is not there")
        << "RLQ_164core_V453.bin"
        << "none" << true
        << "Dosya okunamadı!\nRLQ_164core_V453.bin: " + QStringLiteral("böyle bir dosya yok");
    QTest::newRow("the user says no") << "RLQ_164core_V453.bin"
                                      << "firmware:453" << false << "";
    QTest::newRow("the user says yes") << "RLQ_164core_V453.bin"
                                       << "firmware:453" << true << "";
}

void TestDeviceCard::firmwareFileChecks()
{
    QFETCH(QString, fileName);
    QFETCH(QString, content);
    QFETCH(bool, answer);
    QFETCH(QString, refusal);

    QTemporaryDir folder;
    const QString path = folder.path() + QLatin1Char('/') + fileName;
    const QString kind = content.section(QLatin1Char(':'), 0, 0);
    const quint16 version = quint16(content.section(QLatin1Char(':'), 1).toInt());
    QByteArray bytes;
    if (kind == QLatin1String("program")) {
        bytes = fileBytes(QCoreApplication::applicationDirPath() +
                          QStringLiteral("/compiler/samples/ladder.bin"));
        QVERIFY(bytes.size() > 64);
    } else if (kind != QLatin1String("none")) {
        bytes = test::cl_fSealedImage(kind == QLatin1String("bootloader") ? 1 : 0x4000, version,
                                      QByteArray(256, '\x6b'));
        if (kind == QLatin1String("cut"))
            bytes.chop(8);
    }
    if (kind != QLatin1String("none"))
        writeFile(path, bytes);

    answeredInTime();
    LinkedController controller(0, firmwareAddress);
    QVERIFY(controller.cl_fStart({QStringLiteral("--plc-model"), QStringLiteral("36"),
                                  QStringLiteral("--name"), QStringLiteral("Pompa1")}));
    _cl_DeviceObject &device = controller.device();
    SimctlPeer &peer = controller.peer();
    CardWindow shown(true, device);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    card->cl_vChooseFile = [&](QWidget *, const QString &, const QString &, bool) { return path; };
    QStringList questions;
    card->cl_vAsk = [&](QWidget *, const QString &text) {
        questions << text;
        // While asked, the card still shows the upgrade page.
        if (card->cl_fPager()->cl_fHistory().last() != QLatin1String("Upgrade"))
            questions << QStringLiteral("not on the upgrade page");
        return answer;
    };
    openSettings(card);
    QTest::mouseClick(f.toolButton_9, Qt::LeftButton);
    waitIdle(card);
    const int linesBefore = peer.cl_fLines().size();
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    QTest::mouseClick(f.toolButton_10, Qt::LeftButton);

    if (!refusal.isEmpty()) {
        QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"));
        QCOMPARE(plainNotice(card), refusal);
        QCOMPARE(questions, QStringList());
    } else {
        QCOMPARE(questions,
                 QStringList{QStringLiteral("\"Pompa1\" cihazına \"%1\" firmware olarak yüklenecek. Devam "
                                            "edilsin mi?")
                                 .arg(fileName)});
    }
    if (!refusal.isEmpty() || !answer) {
        if (refusal.isEmpty())
            QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Upgrade"));
        QCOMPARE(test::cl_fStatusCodes(events), QList<int>());
        // The controller heard nothing and was sent no image.
        QCOMPARE(heardSince(device, peer, linesBefore, QStringLiteral("tcp")), QStringList());
        QVERIFY(!QFile::exists(peer.cl_fOutDir() + QStringLiteral("/firmware.bin")));
        return;
    }
    // Yes: the image goes to the controller whole, and the card says so.
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("firmware %1 %2 ok")
                                  .arg(bytes.size())
                                  .arg(_cl_DeviceObject::cl_fCrc32(bytes)))
                 .isEmpty());
    QTRY_COMPARE(plainNotice(card), QStringLiteral("Firmware yüklendi..") + restarting);
    QCOMPARE(fileBytes(peer.cl_fOutDir() + QStringLiteral("/firmware.bin")), bytes);
    QVERIFY(test::cl_fStatusCodes(events).contains(int(cl_eFirmwareLoaded)));
}

void TestDeviceCard::addressMoveIsAsked_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestDeviceCard::addressMoveIsAsked()
{
    QFETCH(bool, answer);
    _cl_DeviceObject device;
    device.cl_vName = QStringLiteral("Mixer");
    device.cl_vIp = QStringLiteral("127.0.0.40");
    device.cl_vPassword = QStringLiteral("1234");
    // Two cards of one device (the start page's and an editor's): one question.
    CardWindow first(false);
    CardWindow second(true);
    QStringList questions;
    for (_plc_item *card : {first.card, second.card}) {
        card->cl_fSetDevice(&device);
        card->cl_vAsk = [&](QWidget *, const QString &text) {
            questions << text;
            return answer;
        };
    }
    device.cl_vPendingIp = QStringLiteral("127.0.0.44");
    emit device.cl_sAddressChangePending(device.cl_vPendingIp);
    // Asked only after the discovery's own call has returned.
    QVERIFY(questions.isEmpty());
    QTRY_COMPARE(questions.size(), 1);
    QTest::qWait(20);
    QCOMPARE(questions.size(), 1);
    QVERIFY(questions.first().contains(QStringLiteral("127.0.0.44")));
    QVERIFY(!questions.first().contains(QStringLiteral("1234")));
    QCOMPARE(device.cl_vIp, answer ? QStringLiteral("127.0.0.44") : QStringLiteral("127.0.0.40"));
    QCOMPARE(device.cl_vPendingIp, answer ? QString() : QStringLiteral("127.0.0.44"));
    if (answer)
        QCOMPARE(first.card->cl_fForm()->label_8->text(), QStringLiteral("127.0.0.44"));

    // A refused address is not asked again; another one is.
    emit device.cl_sAddressChangePending(QStringLiteral("127.0.0.44"));
    QTest::qWait(20);
    QCOMPARE(questions.size(), 1);
    device.cl_vPendingIp = QStringLiteral("127.0.0.45");
    emit device.cl_sAddressChangePending(device.cl_vPendingIp);
    QTRY_COMPARE(questions.size(), 2);

    // A move noticed while the user is in a chooser: asked once the chooser
    // has closed, not over it.
    QFileDialog chooser(&first.window, QStringLiteral("Aç"));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setModal(true);
    chooser.show();
    QTRY_COMPARE(QApplication::activeModalWidget(), &chooser);
    device.cl_vPendingIp = QStringLiteral("127.0.0.46");
    emit device.cl_sAddressChangePending(device.cl_vPendingIp);
    QTest::qWait(2 * _cl_whenNoModal::cl_cLookAgainMs);
    QCOMPARE(questions.size(), 2);
    QTest::keyClick(&chooser, Qt::Key_Escape);
    QTRY_COMPARE(questions.size(), 3);
    QVERIFY(questions.last().contains(QStringLiteral("127.0.0.46")));
}

// "1234" copied with the line break after it (from a list, a mail) and
// pasted into "Şifre" with Ctrl+V: the field would hide the break as a fifth
// dot and the controller would say "Hatalı şifre". The paste is refused and
// says why without showing the password; the field stays empty, and
// nothing is sent. Typed, the password links.
void TestDeviceCard::aPastedLineBreakIsNoPasswordCharacter()
{
    SimctlPeer peer({QStringLiteral("--address"), driveAddress, QStringLiteral("--name"),
                     QStringLiteral("Press")});
    QVERIFY(peer.cl_fStart());
    answeredInTime();
    _cl_DeviceObject device;
    CardWindow shown(true);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    showDrive(shown, device);
    QSignalSpy asked(card, &_plc_item::cl_fsigCihazBaglan);

    QApplication::clipboard()->setText(QStringLiteral("1234\n"));
    QTest::mouseClick(f.lineEdit_2, Qt::LeftButton);
    QTRY_VERIFY(f.lineEdit_2->hasFocus());
    QTest::keyClick(f.lineEdit_2, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(f.lineEdit_2),
                 QStringLiteral("Yapıştırılan metinde satır sonu var: bu alan tek satırdır, metin alınmadı."));
    QCOMPARE(f.lineEdit_2->displayText(), QString());
    QCOMPARE(f.lineEdit_2->text(), QString());
    QCOMPARE(asked.count(), 0);

    QTest::keyClicks(f.lineEdit_2, QStringLiteral("1234"));
    QCOMPARE(f.lineEdit_2->displayText().size(), 4);
    QTest::mouseClick(f.push_baglan, Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
    QTRY_COMPARE(plainNotice(card), QStringLiteral("Bağlantı sağlandı"));
    QCOMPARE(device.cl_vPassword, QStringLiteral("1234"));
    waitIdle(card);
}

void TestDeviceCard::userConnectsRunsAndNames()
{
    SimctlPeer peer({QStringLiteral("--address"), driveAddress, QStringLiteral("--name"),
                     QStringLiteral("Press"), QStringLiteral("--run-state"), QStringLiteral("2")});
    QVERIFY(peer.cl_fStart());
    answeredInTime();
    _cl_DeviceObject device;
    CardWindow shown(true);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    showDrive(shown, device);
    QSignalSpy asked(card, &_plc_item::cl_fsigCihazBaglan);

    // A wrong password.
    QTest::mouseClick(f.lineEdit_2, Qt::LeftButton);
    QTest::keyClicks(f.lineEdit_2, QStringLiteral("9999"));
    QVERIFY(!f.lineEdit_2->displayText().contains(QLatin1String("9999")));
    QTest::mouseClick(f.push_baglan, Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
    QVERIFY(f.lineEdit_2->text().isEmpty());
    QTRY_COMPARE(plainNotice(card), QStringLiteral("Hatalı şifre"));
    QVERIFY(!f.push_ayarlar->isEnabled());
    waitIdle(card);
    QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
    waitIdle(card);

    // The right one.
    QTest::mouseClick(f.lineEdit_2, Qt::LeftButton);
    QTest::keyClicks(f.lineEdit_2, QStringLiteral("1234"));
    QTest::mouseClick(f.push_baglan, Qt::LeftButton);
    QTRY_COMPARE(plainNotice(card), QStringLiteral("Bağlantı sağlandı"));
    QCOMPARE(device.cl_vPassword, QStringLiteral("1234"));
    QVERIFY(f.lineEdit_2->text().isEmpty());
    QVERIFY(card->cl_vSelected);
    QCOMPARE(f.lineEdit->text(), QStringLiteral("Press"));
    QCOMPARE(f.label_10->text(), QStringLiteral("Stop"));
    QVERIFY(f.push_ayarlar->isEnabled());
    waitIdle(card);
    QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
    waitIdle(card);

    // Run, after the confirmation page.
    openSettings(card);
    QVERIFY(f.toolButton_6->isEnabled());
    QTest::mouseClick(f.toolButton_6, Qt::LeftButton);
    waitIdle(card);
    QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Run teyid"));
    QCOMPARE(card->cl_fPager()->findChild<QLabel *>(QStringLiteral("pagerTitle"))->text(),
             QStringLiteral("Çalıştırma onayı"));
    QTest::mouseClick(f.pushButton_5, Qt::LeftButton);
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("rx tcp run")).isEmpty());
    QTRY_COMPARE(plainNotice(card), QStringLiteral("PLC Çalıştı"));
    QCOMPARE(card->cl_vRunRequest, quint8(0));
    waitIdle(card);
    QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
    waitIdle(card);
    QCOMPARE(card->cl_fPager()->cl_fTrail(), QStringLiteral("PLC › Ayarlar"));

    // Stop.
    QTest::mouseClick(f.toolButton_7, Qt::LeftButton);
    QTRY_COMPARE(plainNotice(card), QStringLiteral("PLC Durdu"));
    waitIdle(card);
    card->cl_fPager()->cl_vBackSteps = -1;
    QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
    waitIdle(card);

    // A name that is no identifier is refused before anything is sent.
    f.lineEdit->clear();
    QTest::keyClicks(f.lineEdit, QStringLiteral("2nd line"));
    QTest::mouseClick(f.push_set, Qt::LeftButton);
    QCOMPARE(plainNotice(card), QStringLiteral("Girilen PLC ismi uygun değil!"));
    QCOMPARE(peer.cl_fCount(QStringLiteral("rx tcp label")), 0);
    waitIdle(card);
    QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
    waitIdle(card);
    f.lineEdit->clear();
    QTest::keyClicks(f.lineEdit, QStringLiteral("Press_2"));
    QTest::mouseClick(f.push_set, Qt::LeftButton);
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("rx tcp label Press_2")).isEmpty());
    QTRY_COMPARE(plainNotice(card), QStringLiteral("PLC Adı yazıldı."));

    // The password never reached the controller's event log in clear.
    for (const QString &line : peer.cl_fLines())
        QVERIFY2(!line.contains(QLatin1String("1234")), qPrintable(line));
}

// A package whose panel images do not fit on this computer's disk (here:
// a file stops at 16 KB), downloaded to a USB controller from the card as a
// user does it: the card says that the program was not loaded and why, and
// the controller keeps its program and its images.
void TestDeviceCard::packageThatDoesNotFitTellsWhy()
{
    const ProgramFolder programFolder;
    LinkedController controller(3, QString());
    QVERIFY(controller.cl_fStart({QStringLiteral("--plc-model"), QStringLiteral("36")}, 1));
    _cl_DeviceObject &device = controller.device();
    SimctlPeer &peer = controller.peer();
    const auto listing = [&device] {
        device.cl_oTCPTelnet->cl_fSerialCommand(QStringLiteral("ls img \r"));
        QStringList listed;
        for (const QString &line : device.cl_oTCPTelnet->cl_fSerialLines())
            if (line.contains(QLatin1Char('\t')))
                listed.append(line.trimmed());
        return listed;
    };
    peer.cl_fControl(QStringLiteral("file logo.img 0102030405"));
    peer.cl_fControl(QStringLiteral("file pompa.img 0a0b"));
    const QStringList before{QStringLiteral("logo.img\t5"), QStringLiteral("pompa.img\t2")};
    QTRY_COMPARE(listing(), before);

    QTemporaryDir folder;
    const QString package =
        writeFile(folder.path() + QStringLiteral("/pano.lin"),
                  test::cl_fPackageBytes(
                      0x1234, QByteArray(8, '\0'), QLatin1String(cl_cPackageMarker), 1,
                      {{QStringLiteral("logo.img"), QString(), 0, QString(), QByteArray(60000, '\x11')},
                       {QStringLiteral("pompa.img"), QString(), 0, QString(), QByteArray(20000, '\x22')}},
                      {}, 520, QByteArray(900, '\x33')));

    CardWindow shown(false, device);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    card->cl_vChooseFile = [&](QWidget *, const QString &, const QString &, bool) { return package; };
    openSettings(card);
    QCOMPARE(f.toolButton->text(), QStringLiteral("Program\nYükle"));
    QTest::mouseClick(f.toolButton, Qt::LeftButton);
    waitIdle(card);
    QTest::mouseClick(f.pushButton_14, Qt::LeftButton);
    QCOMPARE(f.lineEdit_19->text(), package);
    const int linesBefore = peer.cl_fLines().size();
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    {
        const test::FileSizeLimit full(16384);
        QVERIFY(full.cl_fActive());
        QTest::mouseClick(f.pushButton_15, Qt::LeftButton);
        // The progress page slides in first; the download starts once it is there.
        QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Ladder yükleme"));
        QCOMPARE(events.count(), 0);
        waitIdle(card);
    }
    QCOMPARE(test::cl_fStatusCodes(events), QList<int>{int(cl_eProgramNotLoaded)});
    QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"));
    QCOMPARE(plainNotice(card),
             QStringLiteral("Program yüklenemedi!!\nlogo.img: ") + SystemReason::cl_fText(EFBIG));
    QVERIFY(f.label_41->text().isEmpty());
    QCOMPARE(card->cl_vPending, 0);

    QCOMPARE(heardSince(device, peer, linesBefore, QStringLiteral("serial")), QStringList());
    QCOMPARE(listing(), before);
}

// A package downloaded from the card while the disk takes only part of a
// file: the image file kept on this computer stays the last whole one, not a
// cut one, and since it cannot record what the controller would be given the
// download stops before the controller hears of it; the card says why. With
// room again the same download goes through.
void TestDeviceCard::packageDownloadStopsWhenTheImageFileCannotBeKept()
{
    const ProgramFolder programFolder;
    QVERIFY(QDir().mkpath(programFolder.path() + QStringLiteral("/compiler")));
    const QString imageFile = programFolder.path() + QStringLiteral("/compiler/ladder.bin");
    const QByteArray lastImage(1280, '\x44');
    writeFile(imageFile, lastImage);

    LinkedController controller(0, packageAddress);
    QVERIFY(controller.cl_fStart({QStringLiteral("--plc-model"), QStringLiteral("26")}));
    _cl_DeviceObject &device = controller.device();
    SimctlPeer &peer = controller.peer();
    QByteArray image(20000, '\x55');
    QTemporaryDir folder;
    const QString package =
        writeFile(folder.path() + QStringLiteral("/kazan.lin"),
                  test::cl_fPackageBytes(0x1234, QByteArray(8, '\0'), QLatin1String(cl_cPackageMarker), 0, {},
                                         {}, device.cl_vFirmware.toInt(), image));

    CardWindow shown(false, device);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    card->cl_vChooseFile = [&](QWidget *, const QString &, const QString &, bool) { return package; };
    openSettings(card);
    QTest::mouseClick(f.toolButton, Qt::LeftButton);
    waitIdle(card);
    QTest::mouseClick(f.pushButton_14, Qt::LeftButton);
    const int linesBefore = peer.cl_fLines().size();
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    {
        const test::FileSizeLimit full(16384);
        QVERIFY(full.cl_fActive());
        QTest::mouseClick(f.pushButton_15, Qt::LeftButton);
        QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Ladder yükleme"));
        waitIdle(card);
    }
    QCOMPARE(test::cl_fStatusCodes(events), QList<int>{int(cl_eProgramNotLoaded)});
    QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"));
    QCOMPARE(plainNotice(card),
             QStringLiteral("Program yüklenemedi!!\nladder.bin: ") + SystemReason::cl_fText(EFBIG));
    QVERIFY(f.label_41->text().isEmpty());
    QCOMPARE(heardSince(device, peer, linesBefore, QStringLiteral("tcp")), QStringList());
    QCOMPARE(fileBytes(imageFile), lastImage);
    QCOMPARE(QDir(programFolder.path() + QStringLiteral("/compiler")).entryList(QDir::Files),
             QStringList{QStringLiteral("ladder.bin")});

    openSettings(card);
    QTest::mouseClick(f.toolButton, Qt::LeftButton);
    waitIdle(card);
    QTest::mouseClick(f.pushButton_14, Qt::LeftButton);
    QTest::mouseClick(f.pushButton_15, Qt::LeftButton);
    waitIdle(card);
    QTRY_COMPARE(plainNotice(card), QStringLiteral("Program yüklendi."));
    QCOMPARE(f.label_41->text(), QStringLiteral("Program yüklendi."));
    const QByteArray padded = image + QByteArray(128 - image.size() % 128, '\xff');
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("program %1 %2 ok")
                                  .arg(padded.size())
                                  .arg(_cl_DeviceObject::cl_fCrc32(padded)))
                 .isEmpty());
    QCOMPARE(fileBytes(imageFile), padded);
}

// The password changed from the card is the one the next operations log in
// with: a package download and a bootloader update started from the card's
// buttons both reach the controller.
void TestDeviceCard::changedPasswordServesTheNextOperations()
{
    const ProgramFolder programFolder;
    LinkedController controller(0, passwordAddress);
    QVERIFY(controller.cl_fStart({QStringLiteral("--plc-model"), QStringLiteral("26")}));
    _cl_DeviceObject &device = controller.device();
    SimctlPeer &peer = controller.peer();

    QTemporaryDir folder;
    const QByteArray image(3000, '\x5a');
    const QString package =
        writePackage(folder.path() + QStringLiteral("/hat.lin"), 0, device.cl_vFirmware.toInt(), image);
    const QByteArray loader = test::cl_fSealedImage(1, 7, QByteArray(256, '\x19'));
    const QString loaderFile = writeFile(folder.path() + QStringLiteral("/boot_V7.bot"), loader);

    CardWindow shown(false, device);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    QString chosen;
    card->cl_vChooseFile = [&](QWidget *, const QString &, const QString &, bool) { return chosen; };
    card->cl_vAsk = [](QWidget *, const QString &) { return true; };

    // "Bağlantı şifre değiştir": the controller confirms.
    openSettings(card);
    QTest::mouseClick(f.lineEdit_3, Qt::LeftButton);
    QTest::keyClicks(f.lineEdit_3, QStringLiteral("5678"));
    QTest::mouseClick(f.pushButton_9, Qt::LeftButton);
    QTRY_COMPARE(plainNotice(card), QStringLiteral("PLC Şifresi değiştirildi."));
    QVERIFY(f.lineEdit_3->text().isEmpty());
    QCOMPARE(device.cl_vPassword, QStringLiteral("5678"));
    waitIdle(card);
    QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
    waitIdle(card);

    // A package download.
    QTest::mouseClick(f.toolButton, Qt::LeftButton);
    waitIdle(card);
    chosen = package;
    QTest::mouseClick(f.pushButton_14, Qt::LeftButton);
    QTest::mouseClick(f.pushButton_15, Qt::LeftButton);
    QTRY_COMPARE(plainNotice(card), QStringLiteral("Program yüklendi."));
    const QByteArray padded = image + QByteArray(128 - image.size() % 128, '\xff');
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("program %1 %2 ok")
                                  .arg(padded.size())
                                  .arg(_cl_DeviceObject::cl_fCrc32(padded)))
                 .isEmpty());
    waitIdle(card);
    QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
    waitIdle(card);
    QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Ayarlar"));

    // A bootloader update.
    QTest::mouseClick(f.toolButton_9, Qt::LeftButton);
    waitIdle(card);
    chosen = loaderFile;
    QTest::mouseClick(f.toolButton_11, Qt::LeftButton);
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("bootloader %1 %2 ok")
                                  .arg(loader.size())
                                  .arg(_cl_DeviceObject::cl_fCrc32(loader)))
                 .isEmpty());
    QTRY_COMPARE(plainNotice(card), QStringLiteral("Bootloader yüklendi..") + restarting);
    QCOMPARE(peer.cl_fCount(QStringLiteral("login wrong")), 0);
}

// Another computer changed the controller's password after this one linked:
// the data port refuses the login. The card says that the password is wrong,
// and the controller, asked nothing else, goes on running.
void TestDeviceCard::refusedLoginSaysWhyAndLeavesTheControllerRunning_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("failure");
    QTest::newRow("package download") << "package"
                                      << "Program yüklenemedi!!";
    QTest::newRow("bootloader update") << "bootloader"
                                       << "Bootloader yüklenemedi!";
    QTest::newRow("project upload") << "upload"
                                    << "Geri yükleme yapılamadı!";
}

void TestDeviceCard::refusedLoginSaysWhyAndLeavesTheControllerRunning()
{
    QFETCH(QString, operation);
    QFETCH(QString, failure);
    const ProgramFolder programFolder;
    LinkedController controller(0, passwordAddress);
    QVERIFY(controller.cl_fStart({QStringLiteral("--plc-model"), QStringLiteral("26")}));
    _cl_DeviceObject &device = controller.device();
    SimctlPeer &peer = controller.peer();
    const bool upload = operation == QLatin1String("upload");
    if (upload) {
        // A project copy to upload, kept under its restore password.
        QSignalSpy stored(&device, &_cl_DeviceObject::cl_fDeviceStatus);
        device.cl_fDownloadProjectFile(qCompress(QByteArray(300, '\x21'), 9), QStringLiteral("Abc12345"));
        QVERIFY(test::cl_fWaitUntil(
            [&] { return test::cl_fStatusCodes(stored).contains(int(cl_eProgramLoaded)); }));
    }
    QVERIFY(
        device.cl_fConsoleCommand(QStringLiteral("passwd 4321\r\n")).contains(QLatin1String("successfully")));
    QCOMPARE(device.cl_vRunState, QStringLiteral("3"));

    QTemporaryDir folder;
    const QString path = operation == QLatin1String("package")
                             ? writePackage(folder.path() + QStringLiteral("/hat.lin"), 0,
                                            device.cl_vFirmware.toInt(), QByteArray(3000, '\x5a'))
                             : writeFile(folder.path() + QStringLiteral("/boot_V7.bot"),
                                         test::cl_fSealedImage(1, 7, QByteArray(256, '\x19')));
    CardWindow shown(false, device);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    card->cl_vChooseFile = [&](QWidget *, const QString &, const QString &, bool) { return path; };
    card->cl_vAsk = [](QWidget *, const QString &) { return true; };
    openSettings(card);
    const int linesBefore = peer.cl_fLines().size();
    if (operation == QLatin1String("package")) {
        QTest::mouseClick(f.toolButton, Qt::LeftButton);
        waitIdle(card);
        QTest::mouseClick(f.pushButton_14, Qt::LeftButton);
        QTest::mouseClick(f.pushButton_15, Qt::LeftButton);
    } else if (upload) {
        QTest::mouseClick(f.toolButton_3, Qt::LeftButton);
        waitIdle(card);
        QTest::keyClicks(f.lineEdit_16, QStringLiteral("Abc12345"));
        QTest::keyClicks(f.lineEdit_17, folder.path() + QStringLiteral("/geri.zpr"));
        QTest::mouseClick(f.pushButton_6, Qt::LeftButton);
    } else {
        QTest::mouseClick(f.toolButton_9, Qt::LeftButton);
        waitIdle(card);
        QTest::mouseClick(f.toolButton_11, Qt::LeftButton);
    }
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("login wrong data")).isEmpty());
    QTRY_COMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"));
    QCOMPARE(plainNotice(card),
             failure + QStringLiteral("\nBağlantı şifresi yanlış: PLC şifreyi kabul etmedi."));
    // Nothing was announced, so nothing stopped the controller (an upload
    // asks for the copy first, which stops nothing).
    const QStringList heard = heardSince(device, peer, linesBefore, QStringLiteral("tcp"));
    QCOMPARE(heard, upload ? QStringList{QStringLiteral("rx tcp upload Abc12345")} : QStringList());
    QCOMPARE(device.cl_vRunState, QStringLiteral("3"));
    QCOMPARE(f.label_10->text(), QStringLiteral("Run"));
    waitIdle(card);
    QCOMPARE(layoutProblemsOf(&shown.window, QStringLiteral("pagerNoticeText")), QStringList());
}

// A package download that stops after the controller was stopped for it:
// the card says so, why, and that the controller stands stopped; it asks
// nothing, since a run would start whatever the failed transfer left, and no
// run is sent. "Geri" after that leaves the finished download behind.
void TestDeviceCard::aFailureAfterTheStopAsksNothing()
{
    const ProgramFolder programFolder;
    LinkedController controller(0, stoppedAddress);
    QVERIFY(controller.cl_fStart({QStringLiteral("--plc-model"), QStringLiteral("26")}));
    _cl_DeviceObject &device = controller.device();
    SimctlPeer &peer = controller.peer();
    QTemporaryDir folder;
    const QString package = writePackage(folder.path() + QStringLiteral("/hat.lin"), 0,
                                         device.cl_vFirmware.toInt(), QByteArray(20000, '\x5a'));
    CardWindow shown(false, device);
    shown.underTheme();
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    card->cl_vChooseFile = [&](QWidget *, const QString &, const QString &, bool) { return package; };
    openSettings(card);
    QTest::mouseClick(f.toolButton, Qt::LeftButton);
    waitIdle(card);
    QTest::mouseClick(f.pushButton_14, Qt::LeftButton);
    peer.cl_fControl(QStringLiteral("disconnect 4000"));
    QTest::mouseClick(f.pushButton_15, Qt::LeftButton);

    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("data dropped")).isEmpty());
    QTRY_COMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"));
    // The notice says why the download stopped (the connection was lost) and
    // that the controller stands stopped.
    QCOMPARE(plainNotice(card), QStringLiteral("Program yüklenemedi!!\n"
                                               "Bağlantı koptu: PLC bağlantıyı kapattı\n"
                                               "PLC Stop konumunda!"));
    QVERIFY(!card->cl_fPager()->cl_fHistory().contains(QStringLiteral("Run teyid")));
    QCOMPARE(card->cl_vPending, 0);
    QCOMPARE(device.cl_vRunState, QStringLiteral("2"));
    waitIdle(card);
    QCOMPARE(layoutProblemsOf(&shown.window, QStringLiteral("pagerNoticeText")), QStringList());
    // Nothing ran the controller meanwhile.
    device.cl_fConsoleCommand(QStringLiteral("chks\r\n"));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("rx tcp chks")).isEmpty());
    QCOMPARE(peer.cl_fCount(QStringLiteral("rx tcp run")), 0);

    // "Geri" leaves the finished download behind, as after one that went
    // through: the settings menu shows, not the progress page with a stale
    // percentage.
    QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
    waitIdle(card);
    QCOMPARE(card->cl_fPager()->cl_fTrail(), QStringLiteral("PLC › Ayarlar"));
    QVERIFY(!f.label_41->isVisible());
}

void TestDeviceCard::aStepThatDidNotHappenIsTold_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("notice");
    QTest::newRow("package, its copy not stored")
        << "package"
        << "erasefails 1"
        << "Proje kopyası PLC'ye yazılamadı!\nPLC işlemi kabul etmedi: Flash erase error!\n"
           "Program yüklendi; PLC'de bu projenin kopyası yok.";
    QTest::newRow("package, the memory not reset")
        << "package"
        << "memrstfails 1"
        << "PLC Hafıza sıfırlanamadı!\nPLC işlemi kabul etmedi: plcmemrst error\nProgram yüklendi.";
    QTest::newRow("package, the controller gone")
        << "package"
        << "quit"
        << "Program yüklenemedi!!\nBağlantı koptu: PLC bağlantıyı kapattı";
    QTest::newRow("upload, no copy in the controller")
        << "upload"
        << ""
        << "Geri yükleme yapılamadı!\nPLC'de proje kopyası yok.";
}

// What the card says when a step of its operation did not happen: the
// package's copy not stored (the program went in), the memory reset the
// controller refused (said beside the success), a controller that went in
// the middle (nothing said of a stop), an upload of a copy the controller
// does not have (in the program's words, not the controller's reply).
void TestDeviceCard::aStepThatDidNotHappenIsTold()
{
    QFETCH(QString, operation);
    QFETCH(QString, fault);
    QFETCH(QString, notice);
    const ProgramFolder programFolder;
    LinkedController controller(0, stepsAddress);
    QVERIFY(controller.cl_fStart({QStringLiteral("--plc-model"), QStringLiteral("26")}));
    _cl_DeviceObject &device = controller.device();
    SimctlPeer &peer = controller.peer();
    if (!fault.isEmpty() && fault != QLatin1String("quit")) {
        peer.cl_fControl(fault);
        QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok ") + fault.section(QLatin1Char(' '), 0, 0)).isEmpty());
    }
    QTemporaryDir folder;
    QByteArray copy = qCompress(QByteArray(500, 'p'), 9);
    copy.append(QByteArray((4 - copy.size() % 4) % 4, '\0'));
    const QString package =
        writeFile(folder.path() + QStringLiteral("/hat.lin"),
                  test::cl_fPackageBytes(0x1234, copy, QStringLiteral("Abc12345"), 0, {}, {},
                                         device.cl_vFirmware.toInt(), QByteArray(20000, '\x5a')));
    CardWindow shown(false, device);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    card->cl_vChooseFile = [&](QWidget *, const QString &, const QString &, bool) { return package; };
    if (fault == QLatin1String("quit")) {
        bool quit = false;
        connect(&device, &_cl_DeviceObject::cl_fDeviceStatus, this, [&](DeviceStatus status) {
            if (status == cl_eSendProgress && !quit) {
                quit = true;
                QTimer::singleShot(0, this, [&peer] { peer.cl_fControl(QStringLiteral("quit")); });
            }
        });
    }
    openSettings(card);
    if (operation == QLatin1String("package")) {
        QTest::mouseClick(f.toolButton, Qt::LeftButton);
        waitIdle(card);
        QTest::mouseClick(f.pushButton_14, Qt::LeftButton);
        QTest::mouseClick(f.pushButton_15, Qt::LeftButton);
    } else {
        QTest::mouseClick(f.toolButton_3, Qt::LeftButton);
        waitIdle(card);
        QTest::keyClicks(f.lineEdit_16, QStringLiteral("Abc12345"));
        QTest::keyClicks(f.lineEdit_17, folder.path() + QStringLiteral("/geri.zpr"));
        QTest::mouseClick(f.pushButton_6, Qt::LeftButton);
    }
    QTRY_COMPARE_WITH_TIMEOUT(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"), 60000);
    QCOMPARE(plainNotice(card), notice);
    QVERIFY(!card->cl_fAwaitingOutcome());
    waitIdle(card);
    const QStringList problems = layoutProblemsOf(&shown.window, QStringLiteral("pagerNoticeText"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestDeviceCard::connectJoinsTheLinkAnotherProjectHolds_data()
{
    QTest::addColumn<int>("linkType");
    QTest::newRow("network") << 0;
    QTest::newRow("broker") << 2;
    QTest::newRow("USB") << 3;
}

// One project holds the link to a controller, its console logged in; the
// card of the same controller in a second project: "Bağlan" joins that link
// and says so, and sends nothing that would disturb it (no second login; the
// console stays the one the first project uses). While the controller is
// busy with a transfer the card says so; a password other than the link's is
// refused.
void TestDeviceCard::connectJoinsTheLinkAnotherProjectHolds()
{
    QFETCH(int, linkType);
    answeredInTime();
    LinkedController controller(linkType, joinAddress, joinBroker);
    QVERIFY(controller.cl_fStart());
    _cl_DeviceObject &device = controller.device();
    SimctlPeer &peer = controller.peer();
    const PLCComm *console = device.cl_oTCPTelnet;
    const int logins = peer.cl_fCount(QStringLiteral("login "));
    CardWindow holder(true, device);
    CardWindow shown(true, device);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    waitIdle(card);
    QSignalSpy bound(card, &_plc_item::cl_fsigCihazBaglan);
    const auto connectWith = [&](const QString &password) {
        QTest::mouseClick(f.lineEdit_2, Qt::LeftButton);
        QTest::keyClicks(f.lineEdit_2, password);
        QTest::mouseClick(f.push_baglan, Qt::LeftButton);
        QVERIFY(f.lineEdit_2->text().isEmpty());
    };
    const auto back = [&] {
        waitIdle(card);
        QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
        waitIdle(card);
    };

    // The first project's transfer runs.
    device.cl_vBusy = true;
    connectWith(QStringLiteral("1234"));
    QTRY_COMPARE(plainNotice(card),
                 QStringLiteral("PLC başka bir işlemle meşgul; işlem bitince tekrar deneyiniz."));
    device.cl_vBusy = false;
    back();
    // A password the link was not made with.
    connectWith(QStringLiteral("9999"));
    QTRY_COMPARE(plainNotice(card), QStringLiteral("Hatalı şifre"));
    QCOMPARE(bound.count(), 0);
    back();
    // The link's own: the project joins it.
    connectWith(QStringLiteral("1234"));
    QTRY_COMPARE(plainNotice(card), QStringLiteral("Bağlantı sağlandı"));
    QCOMPARE(bound.count(), 1);
    QVERIFY(f.push_ayarlar->isEnabled());
    QVERIFY(card->cl_vSelected);

    // Nothing reached the controller, and the link the first project holds
    // goes on as it was.
    QCOMPARE(device.cl_oTCPTelnet, console);
    QCOMPARE(int(device.cl_vCommStatus), 7);
    QCOMPARE(device.cl_vPassword, QStringLiteral("1234"));
    QVERIFY(holder.card->cl_fForm()->push_ayarlar->isEnabled());
    device.cl_fConsoleCommand(QStringLiteral("chks\r\n"));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("rx %1 chks").arg(controller.cl_fMedium())).isEmpty());
    QCOMPARE(peer.cl_fCount(QStringLiteral("login ")), logins);
    QCOMPARE(peer.cl_fCount(QStringLiteral("rx %1 1234").arg(controller.cl_fMedium())), 0);
}

// The firmware a package names goes through the firmware page's checks, with
// the same refusals, before anything reaches the controller.
void TestDeviceCard::packageFirmwareIsCheckedLikeAChosenOne_data()
{
    QTest::addColumn<int>("usbModel");
    QTest::addColumn<QString>("content"); // firmware, corrupt, bootloader, none
    QTest::addColumn<QString>("refusal"); // empty: sent after the question

    QTest::newRow("another model's controller") << 2 << "firmware"
                                                << "Firmware ile bağlı cihazın\nmodelleri uyuşmuyor!";
    QTest::newRow("a damaged image") << 0 << "corrupt"
                                     << "Dosya bu cihazın firmware imajı değil!\nRLQ_164core_V453.bin: imaj "
                                        "bozuk, sağlaması tutmuyor";
    QTest::newRow("a bootloader image") << 0 << "bootloader"
                                        << "Dosya bu cihazın firmware imajı değil!\nRLQ_164core_V453.bin: "
                                           "firmware imajı değil";
    QTest::newRow("no such file") << 0 << "none"
                                  << "Dosya okunamadı!\nRLQ_164core_V453.bin: " +
                                         QStringLiteral("böyle bir dosya yok");
    QTest::newRow("the right firmware") << 0 << "firmware"
                                        << "";
}

void TestDeviceCard::packageFirmwareIsCheckedLikeAChosenOne()
{
    QFETCH(int, usbModel);
    QFETCH(QString, content);
    QFETCH(QString, refusal);
    const ProgramFolder programFolder;
    const QString firmwareFile =
        programFolder.path() + QStringLiteral("/plcfirmware/Archive/RLQ_X/RLQ_164core_V453.bin");
    QByteArray firmware;
    if (content != QLatin1String("none")) {
        firmware = test::cl_fSealedImage(content == QLatin1String("bootloader") ? 1 : 0x4000, 453,
                                         QByteArray(256, '\x6b'));
        if (content == QLatin1String("corrupt"))
            firmware[100] = '\x6c';
        QVERIFY(QDir().mkpath(QFileInfo(firmwareFile).absolutePath()));
        writeFile(firmwareFile, firmware);
    }

    LinkedController controller(0, packageFirmwareAddress);
    QVERIFY(controller.cl_fStart({QStringLiteral("--plc-model"), QStringLiteral("36"),
                                  QStringLiteral("--firmware"), QStringLiteral("440"),
                                  QStringLiteral("--name"), QStringLiteral("Pompa1")}));
    _cl_DeviceObject &device = controller.device();
    device.cl_vUsbModel = usbModel;
    SimctlPeer &peer = controller.peer();
    QTemporaryDir folder;
    const QString package =
        writePackage(folder.path() + QStringLiteral("/hat.lin"), 1, 453, QByteArray(3000, '\x5a'));
    CardWindow shown(false, device);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    card->cl_vChooseFile = [&](QWidget *, const QString &, const QString &, bool) { return package; };
    QStringList questions;
    card->cl_vAsk = [&](QWidget *, const QString &text) {
        questions << text;
        return true;
    };
    openSettings(card);
    QTest::mouseClick(f.toolButton, Qt::LeftButton);
    waitIdle(card);
    QTest::mouseClick(f.pushButton_14, Qt::LeftButton);
    QTest::mouseClick(f.pushButton_15, Qt::LeftButton);
    QTRY_COMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Firmware update"));
    QCOMPARE(QDir::cleanPath(device.cl_vFirmwareFile), QDir::cleanPath(firmwareFile));
    waitIdle(card);
    const int linesBefore = peer.cl_fLines().size();
    QTest::mouseClick(f.pushButton_16, Qt::LeftButton);

    if (!refusal.isEmpty()) {
        QTRY_COMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"));
        QCOMPARE(plainNotice(card), refusal);
        QCOMPARE(questions, QStringList());
        QCOMPARE(card->cl_vPending, 0);
        QCOMPARE(heardSince(device, peer, linesBefore, QStringLiteral("tcp")), QStringList());
        QVERIFY(!QFile::exists(peer.cl_fOutDir() + QStringLiteral("/firmware.bin")));
        // Back past the package's pages.
        waitIdle(card);
        QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
        waitIdle(card);
        QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Ayarlar"));
        return;
    }
    QCOMPARE(questions, QStringList{QStringLiteral("\"Pompa1\" cihazına \"RLQ_164core_V453.bin\" firmware "
                                                   "olarak yüklenecek. Devam edilsin mi?")});
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("firmware %1 %2 ok")
                                  .arg(firmware.size())
                                  .arg(_cl_DeviceObject::cl_fCrc32(firmware)))
                 .isEmpty());
    QTRY_COMPARE(plainNotice(card), QStringLiteral("Firmware yüklendi..") + restarting);
    // The package ended with its firmware step (the page asks for the program
    // to be loaded again): a program another view loads now is not told here.
    QCOMPARE(card->cl_vPending, 0);
    QVERIFY(!card->cl_fAwaitingOutcome());
    waitIdle(card);
    emit device.cl_fDeviceStatus(cl_eProgramLoaded);
    waitIdle(card);
    QCOMPARE(plainNotice(card), QStringLiteral("Firmware yüklendi..") + restarting);
}

// Every command of the card's pages that reaches the controller, in the
// order a user meets them: what the controller logs of it once it is free
// (empty: the press shows a page, or joins the link, and sends nothing).
void TestDeviceCard::everyCommandWaitsWhileTheControllerIsTaken_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("heard");
    QTest::newRow("Bağlan") << "connect" << "";
    QTest::newRow("PLC Dur") << "stop"
                             << "rx tcp stop";
    QTest::newRow("PLC çalış") << "run question" << "";
    QTest::newRow("Devam of the run question") << "run"
                                               << "rx tcp run";
    QTest::newRow("Sıfırla") << "memory reset"
                             << "rx tcp plcmemrst";
    QTest::newRow("the name's Set") << "name"
                                    << "rx tcp label Hat_2";
    QTest::newRow("IP Ayarları") << "network read"
                                 << "rx tcp ifconfig";
    QTest::newRow("the network form's Uygula") << "network write"
                                               << "rx tcp ifconfig 0501A8C0";
    QTest::newRow("RTC") << "clock read"
                         << "rx tcp time";
    QTest::newRow("the clock's Set") << "clock set"
                                     << "rx tcp settime";
    QTest::newRow("the password's Set") << "password"
                                        << "rx tcp passwd";
    QTest::newRow("firmware update") << "firmware"
                                     << "firmware ";
    QTest::newRow("package download") << "package"
                                      << "program ";
    QTest::newRow("the package's firmware") << "package firmware"
                                            << "firmware ";
    QTest::newRow("Upload") << "upload"
                            << "rx tcp upload";
}

// The controller taken by other work (as a project's download takes it at
// its press, or a card's procedure): every command pressed on the start
// page's card is refused as busy where the user looks, sends the controller
// nothing and changes nothing the card shows of it; the work keeps the
// controller. Once it is free, the same press reaches the controller.
void TestDeviceCard::everyCommandWaitsWhileTheControllerIsTaken()
{
    QFETCH(QString, command);
    QFETCH(QString, heard);
    const ProgramFolder programFolder;
    // The firmware the package names, and the one the update page is given.
    const QString firmwareFile =
        programFolder.path() + QStringLiteral("/plcfirmware/Archive/RLQ_X/RLQ_164core_V453.bin");
    QVERIFY(QDir().mkpath(QFileInfo(firmwareFile).absolutePath()));
    writeFile(firmwareFile, test::cl_fSealedImage(0x4000, 453, QByteArray(256, '\x6b')));
    // A package made for the controller's firmware goes straight to the
    // controller; one made for a newer firmware first offers that.
    QTemporaryDir folder;
    const QString package =
        writePackage(folder.path() + QStringLiteral("/hat.lin"), 1,
                     command == QLatin1String("package firmware") ? 453 : 440, QByteArray(3000, '\x5a'));

    LinkedController controller(0, takenAddress);
    QVERIFY(controller.cl_fStart({QStringLiteral("--plc-model"), QStringLiteral("36"),
                                  QStringLiteral("--firmware"), QStringLiteral("440"),
                                  QStringLiteral("--name"), QStringLiteral("Pompa1")}));
    _cl_DeviceObject &device = controller.device();
    SimctlPeer &peer = controller.peer();
    CardWindow shown(false, device);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    card->cl_vChooseFile = [&](QWidget *, const QString &, const QString &, bool) {
        return command == QLatin1String("firmware") ? firmwareFile : package;
    };
    card->cl_vAsk = [](QWidget *, const QString &) { return true; };
    const auto click = [this, card](QAbstractButton *button) { clickWhenIdle(card, button); };
    const auto type = typeInto;

    // The user comes to the page of the command while the controller is free.
    QAbstractButton *press = commandButton(card, command, folder.path() + QStringLiteral("/geri.zpr"));
    QVERIFY(press);
    if (QTest::currentTestFailed())
        return;
    waitIdle(card);
    const QStringList pagesBefore = card->cl_fPager()->cl_fHistory();
    const QString runState = f.label_10->text();
    const QString name = f.lineEdit->text();

    // Other work takes the controller; the press is refused.
    QVERIFY(device.cl_fTake());
    const int linesBefore = peer.cl_fLines().size();
    click(press);
    QTRY_COMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"));
    QCOMPARE(plainNotice(card), QStringLiteral("PLC başka bir işlemle meşgul; işlem bitince tekrar deneyiniz."));
    QCOMPARE(heardSince(device, peer, linesBefore, QStringLiteral("tcp")), QStringList());
    QVERIFY(device.cl_vBusy);
    QCOMPARE(int(device.cl_vCommStatus), 7);
    QCOMPARE(f.label_10->text(), runState);
    QCOMPARE(f.lineEdit->text(), name);
    // Only the package's firmware question stays open, for the next press.
    QCOMPARE(card->cl_fAwaitingOutcome(), command == QLatin1String("package firmware"));
    QCOMPARE(card->cl_vStopRequest, quint8(0));
    QCOMPARE(card->cl_vRunRequest, quint8(0));
    // What the user typed stays for the next press.
    if (command == QLatin1String("password"))
        QCOMPARE(f.lineEdit_3->text(), QStringLiteral("5678"));
    waitIdle(card);
    QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
    waitIdle(card);
    QCOMPARE(card->cl_fPager()->cl_fHistory(), pagesBefore);

    // The work gives the controller back: the same press reaches it.
    device.cl_fGiveBack();
    if (heard.isEmpty())
        return;
    if (command == QLatin1String("connect"))
        type(f.lineEdit_2, QStringLiteral("1234"));
    const int before = peer.cl_fCount(heard);
    click(press);
    QVERIFY2(test::cl_fWaitUntil([&] { return peer.cl_fCount(heard) > before; }, 30000),
             qPrintable(peer.cl_fLines().mid(linesBefore).join(QLatin1Char('\n'))));
}

void TestDeviceCard::aCommandTheControllerDoesNotAnswerSaysWhy_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("headline");
    // A run or stop may have been done all the same: the state is asked
    // again (which the silent controller does not answer either), and the
    // heading says it is not known.
    QTest::newRow("PLC Dur") << "stop"
                             << "PLC'nin durup durmadığı bilinmiyor!";
    QTest::newRow("Devam of the run question") << "run"
                                               << "PLC'nin çalışıp çalışmadığı bilinmiyor!";
    QTest::newRow("Sıfırla") << "memory reset"
                             << "PLC Hafıza sıfırlanamadı!";
    QTest::newRow("the name's Set") << "name"
                                    << "PLC Adı yazılamadı!";
    QTest::newRow("IP Ayarları") << "network read"
                                 << "IP ayarları okunamadı!";
    QTest::newRow("the network form's Uygula") << "network write"
                                               << "IP Konfigürasyonu set edilemedi!";
    QTest::newRow("RTC") << "clock read"
                         << "PLC RTC Okunamadı!";
    QTest::newRow("the clock's Set") << "clock set"
                                     << "RTC Set edilemedi!";
    QTest::newRow("the password's Set") << "password"
                                        << "PLC şifresi değiştirilemedi!";
}

// A command pressed on the card that the controller takes and never
// answers: the card's notice says what did not happen and, as its second
// line, that the controller did not answer; it says nothing the controller
// did not tell (no "cannot run", no "check the addresses").
void TestDeviceCard::aCommandTheControllerDoesNotAnswerSaysWhy()
{
    QFETCH(QString, command);
    QFETCH(QString, headline);
    LinkedController controller(0, silentAddress);
    // A model with a clock the card offers.
    QVERIFY(controller.cl_fStart({QStringLiteral("--plc-model"), QStringLiteral("36"),
                                  QStringLiteral("--name"), QStringLiteral("Pompa1")}));
    _cl_DeviceObject &device = controller.device();
    SimctlPeer &peer = controller.peer();
    CardWindow shown(false, device);
    _plc_item *card = shown.card;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QAbstractButton *press = commandButton(card, command, QString());
    QVERIFY(press);
    if (QTest::currentTestFailed())
        return;

    peer.cl_fControl(QStringLiteral("mute 1"));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok mute")).isEmpty());
    waitIdle(card);
    QVERIFY(press->isVisible() && press->isEnabled());
    // While the controller is silent: the press takes no second one, and
    // once the card has waited a few seconds a line over the page says that
    // it waits and for at most how long.
    const bool runOrStop = command == QLatin1String("run") || command == QLatin1String("stop");
    const int longestMs = runOrStop                                  ? device.cl_fRunCommandWaitMs()
                          : command == QLatin1String("memory reset") ? 2 * device.cl_fExchangeWaitMs()
                                                                     : device.cl_fExchangeWaitMs();
    const QString waits = QStringLiteral("PLC'nin cevabı bekleniyor (en çok %1 saniye)...")
                              .arg((LinkSettings::cl_fMs(longestMs) + 999) / 1000);
    QLabel *waitLine = card->cl_fPager()->cl_fWaitLine();
    bool pressTaken = false;
    QString toldWhileWaiting;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!press->isEnabled() && card->cl_fAwaitingOutcome())
            pressTaken = true;
        if (toldWhileWaiting.isEmpty() && waitLine->isVisible())
            toldWhileWaiting = waitLine->text();
    });
    watch.start();
    QTest::mouseClick(press, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"), 20000);
    watch.stop();
    QVERIFY(pressTaken);
    QCOMPARE(toldWhileWaiting, waits);
    QVERIFY(!waitLine->isVisible());
    QVERIFY(press->isEnabled());
    QCOMPARE(plainNotice(card).simplified(),
             headline + QStringLiteral(" PLC cevap vermedi.") +
                 (runOrStop ? QStringLiteral(" PLC'nin şimdiki durumu okunamadı: PLC cevap vermedi.")
                            : QString()));
    QVERIFY(device.cl_vNoAnswer);
    QCOMPARE(card->cl_vStopRequest, quint8(0));
    QCOMPARE(card->cl_vRunRequest, quint8(0));
    // The card's outcome fits it.
    waitIdle(card);
    QCOMPARE(layoutProblemsOf(&shown.window, QStringLiteral("pagerNoticeText")), QStringList());
    if (!runOrStop)
        return;
    // The controller tells its run state later (its next answer, as a poll
    // or discovery brings it): the notice says what it tells, as the
    // project's panel and log do, instead of "not known" beside them.
    const bool run = command == QLatin1String("run");
    const QStringList pages = card->cl_fPager()->cl_fHistory();
    device.cl_vRunState = run ? QStringLiteral("3") : QStringLiteral("2");
    emit device.cl_fDeviceStatus(run ? cl_eRunning : cl_eStopped);
    QCOMPARE(card->cl_fPager()->cl_fHistory(), pages); // in place, no page more
    QCOMPARE(plainNotice(card).simplified(),
             (run ? QStringLiteral("PLC Çalıştı PLC cevap vermedi. PLC'nin sonra bildirdiği durumu: RUN")
                  : QStringLiteral("PLC Durdu PLC cevap vermedi. PLC'nin sonra bildirdiği durumu: STOP")));
    QCOMPARE(layoutProblemsOf(&shown.window, QStringLiteral("pagerNoticeText")), QStringList());
    // Said once: a later report leaves the notice as it is.
    emit device.cl_fDeviceStatus(run ? cl_eStopped : cl_eRunning);
    QVERIFY(plainNotice(card).startsWith(run ? QStringLiteral("PLC Çalıştı") : QStringLiteral("PLC Durdu")));
}

void TestDeviceCard::aLoginThatDoesNotComeAboutIsTold_data()
{
    QTest::addColumn<bool>("controllerThere");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a controller that answers no login") << true << "PLC cevap vermedi.";
    QTest::newRow("nothing listens at the address") << false << "Bağlantı kurulamadı: Connection refused";
}

// "Bağlan" with the password typed: when the login does not come about (the
// controller never asks for the password, or no connection can be made) the
// card says so and why, once the wait has been told; the settings stay
// locked.
void TestDeviceCard::aLoginThatDoesNotComeAboutIsTold()
{
    QFETCH(bool, controllerThere);
    QFETCH(QString, reason);
    QScopedPointer<SimctlPeer> peer;
    if (controllerThere) {
        peer.reset(
            new SimctlPeer({QStringLiteral("--address"), silentLoginAddress, QStringLiteral("--silent")}));
        QVERIFY(peer->cl_fStart());
    }
    _cl_DeviceObject device;
    device.cl_vMac = QStringLiteral("0a:1b:2c:3d:4e:60");
    device.cl_vIp = controllerThere ? silentLoginAddress : nobodyAddress;
    device.cl_vConnected = true; // the discovery saw it
    CardWindow shown(false, device);
    _plc_item *card = shown.card;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    waitIdle(card);
    Ui::_plc_item &f = *card->cl_fForm();
    typeInto(f.lineEdit_2, QStringLiteral("1234"));
    // A controller that stays silent: the card says that it waits.
    QLabel *waitLine = card->cl_fPager()->cl_fWaitLine();
    QString toldWhileWaiting;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (toldWhileWaiting.isEmpty() && waitLine->isVisible())
            toldWhileWaiting = waitLine->text();
    });
    watch.start();
    QTest::mouseClick(f.push_baglan, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"), 20000);
    watch.stop();
    waitIdle(card);
    QCOMPARE(plainNotice(card), QStringLiteral("PLC'ye bağlanılamadı!\n") + reason);
    if (controllerThere)
        QCOMPARE(toldWhileWaiting, QStringLiteral("PLC'nin cevabı bekleniyor (en çok %1 saniye)...")
                                       .arg((LinkSettings::cl_fMs(PLCComm::cl_cDefaultWaitMs) + 999) / 1000));
    QVERIFY(!waitLine->isVisible());
    QVERIFY(!f.push_ayarlar->isEnabled());
    QVERIFY(f.push_baglan->isEnabled());
    QCOMPARE(layoutProblemsOf(&shown.window, QStringLiteral("pagerNoticeText")), QStringList());
}

// The controller refuses the password's "Set" with a reply longer than the
// card, one word without blanks: the notice breaks it where the card ends,
// so its end shows, the "…" of a reply cut to what a notice holds in sight,
// and nothing of it runs past the card's edge.
void TestDeviceCard::aLongRefusalShowsWholeOnTheCard()
{
    answeredInTime();
    LinkedController controller(0, repliesAddress);
    QVERIFY(controller.cl_fStart({QStringLiteral("--plc-model"), QStringLiteral("36"),
                                  QStringLiteral("--name"), QStringLiteral("Pompa1")}));
    _cl_DeviceObject &device = controller.device();
    SimctlPeer &peer = controller.peer();
    CardWindow shown(false, device);
    _plc_item *card = shown.card;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QAbstractButton *press = commandButton(card, QStringLiteral("password"), QString());
    QVERIFY(press);
    if (QTest::currentTestFailed())
        return;
    const QString reply =
        QStringLiteral("passwd_refused_because_the_controller_keeps_its_password_locked_by_the_"
                       "service_switch_number_7_ask_the_maker");
    peer.cl_fControl(QStringLiteral("answer passwd ") + reply);
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok ")).isEmpty());
    waitIdle(card);
    QTest::mouseClick(press, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"), 30000);
    waitIdle(card);
    const QString told = plainNotice(card);
    // The reply as much as a notice holds, and "…" after it.
    QVERIFY2(told.startsWith(QStringLiteral("PLC şifresi değiştirilemedi!\nPLC işlemi kabul etmedi: ") +
                             reply.left(40)),
             qPrintable(told));
    QVERIFY2(told.endsWith(QChar(0x2026)), qPrintable(told));
    // Every line within the notice, as the label lays its text out.
    QLabel *label = card->cl_fPager()->cl_fNoticeLabel();
    QTextDocument laid;
    laid.setDefaultFont(label->font());
    // A label wraps only between words.
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    laid.setDefaultTextOption(wrapping);
    laid.setHtml(label->text());
    laid.setTextWidth(label->contentsRect().width());
    QVERIFY2(
        laid.idealWidth() <= label->contentsRect().width(),
        qPrintable(
            QStringLiteral("%1 px wide in %2").arg(laid.idealWidth()).arg(label->contentsRect().width())));
    QVERIFY2(laid.size().height() <= label->contentsRect().height(), qPrintable(told));
    // Nothing cut or lying past an edge. The "…" is the reply's, cut to what
    // a notice holds before it came to the card, not the label's eliding.
    QStringList problems = layoutProblemsOf(&shown.window, QStringLiteral("pagerNoticeText"));
    problems = problems.filter(QRegularExpression(QStringLiteral("^(?!.*: elided without a tooltip$)")));
    QCOMPARE(problems, QStringList());
}

void TestDeviceCard::anOutcomeIsToldByTheCommandsReply_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("from");    // the controller's run state before the press
    QTest::addColumn<QString>("control"); // simctl's, just before the press
    QTest::addColumn<QString>("told");    // the notice as the user reads it
    const QString noise = QStringLiteral("PLC'nin cevabı anlaşılamadı: \\x1B[?%#@ ~~ 0xZZ");
    // The controller carries a command out whose reply is noise: the
    // heading says what the state read again shows it did.
    QTest::newRow("Devam of the run question, a reply that cannot be read")
        << "run"
        << "2"
        << "garbage 1" << QStringLiteral("PLC Çalıştı\n%1\nPLC'nin şimdiki durumu: RUN").arg(noise);
    QTest::newRow("Devam of the run question, the run state cannot be read either")
        << "run"
        << "2"
        << "garbage 2"
        << QStringLiteral("PLC'nin çalışıp çalışmadığı bilinmiyor!\n%1\nPLC'nin şimdiki durumu okunamadı: %1")
               .arg(noise);
    QTest::newRow("Devam of the run question, refused")
        << "run"
        << "2"
        << "answer run run error"
        << "PLC çalışamıyor\nPLC işlemi kabul etmedi: run error";
    QTest::newRow("PLC Dur, a reply that cannot be read")
        << "stop"
        << "3"
        << "garbage 1" << QStringLiteral("PLC Durdu\n%1\nPLC'nin şimdiki durumu: STOP").arg(noise);
    QTest::newRow("PLC Dur, refused") << "stop"
                                      << "3"
                                      << "answer stop stop error"
                                      << "PLC durdurulamadı!\nPLC işlemi kabul etmedi: stop error";
    QTest::newRow("RTC, a reply that cannot be read")
        << "clock read"
        << "3"
        << "garbage 1" << QStringLiteral("PLC RTC Okunamadı!\n") + noise;
    QTest::newRow("the network form's Uygula, a reply that cannot be read")
        << "network write"
        << "3"
        << "garbage 1" << QStringLiteral("IP Konfigürasyonu set edilemedi!\n") + noise;
}

// A command pressed on the card is told by the controller's reply: "cannot
// run" and the like only for a refusal; a reply that cannot be read is told
// as such, and after a run or stop with the run state the controller gives
// when it is asked again, which the card's front page then shows, under a
// heading that says what that state shows the controller did (in green
// where it did what was asked).
void TestDeviceCard::anOutcomeIsToldByTheCommandsReply()
{
    QFETCH(QString, command);
    QFETCH(QString, from);
    QFETCH(QString, control);
    QFETCH(QString, told);
    answeredInTime();
    LinkedController controller(0, repliesAddress);
    // A model with a clock the card offers.
    QVERIFY(
        controller.cl_fStart({QStringLiteral("--plc-model"), QStringLiteral("36"), QStringLiteral("--name"),
                              QStringLiteral("Pompa1"), QStringLiteral("--run-state"), from}));
    _cl_DeviceObject &device = controller.device();
    SimctlPeer &peer = controller.peer();
    CardWindow shown(false, device);
    _plc_item *card = shown.card;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QAbstractButton *press = commandButton(card, command, QString());
    QVERIFY(press);
    if (QTest::currentTestFailed())
        return;
    peer.cl_fControl(control);
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok ")).isEmpty());
    waitIdle(card);
    QVERIFY(press->isVisible() && press->isEnabled());
    QTest::mouseClick(press, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"), 30000);
    QCOMPARE(plainNotice(card), told);
    const bool done =
        told.startsWith(QStringLiteral("PLC Çalıştı")) || told.startsWith(QStringLiteral("PLC Durdu"));
    QCOMPARE(card->cl_fPager()->cl_fNoticeFrame()->styleSheet().contains(QLatin1String("70, 190, 75")), done);
    QCOMPARE(card->cl_vStopRequest, quint8(0));
    QCOMPARE(card->cl_vRunRequest, quint8(0));
    // The card's outcome fits it.
    waitIdle(card);
    QCOMPARE(layoutProblemsOf(&shown.window, QStringLiteral("pagerNoticeText")), QStringList());
    // Back on the front page: the state the controller said it is in.
    const QString state = told.section(QStringLiteral("şimdiki durumu: "), 1, 1);
    if (state.isEmpty())
        return;
    card->cl_fPager()->cl_vBackSteps = -1;
    clickWhenIdle(card, card->cl_fPager()->cl_fBackButton());
    waitIdle(card);
    QCOMPARE(card->cl_fForm()->label_10->text(),
             state == QLatin1String("RUN") ? QStringLiteral("Run") : QStringLiteral("Stop"));
}

// The run and stop commands of the card.
static void runCommandRows()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("state");    // the run state the controller then says
    QTest::addColumn<QString>("headline"); // the command's failure
    QTest::newRow("PLC Dur") << "stop"
                             << "2"
                             << "PLC durdurulamadı!";
    QTest::newRow("Devam of the run question") << "run"
                                               << "3"
                                               << "PLC çalıştırılamadı!";
}

void TestDeviceCard::aRunStateSaidMeanwhileIsNoOutcome_data()
{
    runCommandRows();
}

// The controller takes the command and never answers it; while the card
// waits, a discovery answer says the state the command asked for. That is
// no answer: the card never shows the command done, only its failure.
void TestDeviceCard::aRunStateSaidMeanwhileIsNoOutcome()
{
    QFETCH(QString, command);
    QFETCH(QString, state);
    LinkedController controller(0, silentAddress);
    QVERIFY(controller.cl_fStart({QStringLiteral("--name"), QStringLiteral("Pompa1")}));
    _cl_DeviceObject &device = controller.device();
    SimctlPeer &peer = controller.peer();
    CardWindow shown(false, device);
    _plc_item *card = shown.card;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QAbstractButton *press = commandButton(card, command, QString());
    QVERIFY(press);
    if (QTest::currentTestFailed())
        return;
    peer.cl_fControl(QStringLiteral("mute 1"));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok mute")).isEmpty());
    waitIdle(card);

    // Every notice the card shows from the press on.
    QStringList notices;
    bool stateSaid = false;
    bool pressed = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!pressed)
            return;
        if (!stateSaid && device.cl_fRunCommandOut()) {
            stateSaid = true;
            device.cl_fSetRunState(state);
        }
        if (card->cl_fPager()->cl_fHistory().last() == QLatin1String("Uyar")) {
            const QString notice = plainNotice(card).simplified();
            if (notices.isEmpty() || notices.last() != notice)
                notices << notice;
        }
    });
    watch.start();
    pressed = true;
    QTest::mouseClick(press, Qt::LeftButton);
    // Its answer lost, the state asked again (which the silent controller
    // does not answer either): whether the command was done is not known.
    const QString failed =
        (command == QLatin1String("run") ? QStringLiteral("PLC'nin çalışıp çalışmadığı bilinmiyor!")
                                         : QStringLiteral("PLC'nin durup durmadığı bilinmiyor!")) +
        QStringLiteral(" PLC cevap vermedi. PLC'nin şimdiki durumu okunamadı: PLC cevap vermedi.");
    QTRY_VERIFY_WITH_TIMEOUT(notices.contains(failed), 30000);
    QVERIFY(stateSaid);
    QCOMPARE(notices, QStringList{failed});
    QCOMPARE(card->cl_vStopRequest, quint8(0));
    QCOMPARE(card->cl_vRunRequest, quint8(0));
}

void TestDeviceCard::aRunOrStopWithoutALoginIsTold_data()
{
    runCommandRows();
}

// A console that is not logged in takes no run or stop: the press says the
// command did not go and why, and a run state the controller says later is
// not told as its outcome.
void TestDeviceCard::aRunOrStopWithoutALoginIsTold()
{
    QFETCH(QString, command);
    QFETCH(QString, state);
    QFETCH(QString, headline);
    LinkedController controller(0, runStateAddress);
    QVERIFY(controller.cl_fStart({QStringLiteral("--name"), QStringLiteral("Pompa1")}));
    _cl_DeviceObject &device = controller.device();
    SimctlPeer &peer = controller.peer();
    CardWindow shown(false, device);
    _plc_item *card = shown.card;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QAbstractButton *press = commandButton(card, command, QString());
    QVERIFY(press);
    if (QTest::currentTestFailed())
        return;
    const int linesBefore = peer.cl_fLines().size();
    device.cl_vConnected = false;
    waitIdle(card);
    QTest::mouseClick(press, Qt::LeftButton);
    QTRY_COMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"));
    const QString told = headline + QStringLiteral("\nPLC'ye bağlantı yok.");
    QCOMPARE(plainNotice(card), told);
    QVERIFY(!card->cl_fPager()->cl_fNoticeLabel()->text().contains(QLatin1String("color:#000000")));
    QCOMPARE(card->cl_vStopRequest, quint8(0));
    QCOMPARE(card->cl_vRunRequest, quint8(0));
    waitIdle(card);

    // The controller's state, as a discovery answer says it: no outcome.
    emit device.cl_fDeviceStatus(state == QLatin1String("2") ? cl_eStopped : cl_eRunning);
    waitIdle(card);
    QCOMPARE(plainNotice(card), told);
    device.cl_vConnected = true;
    QCOMPARE(heardSince(device, peer, linesBefore, QStringLiteral("tcp")), QStringList());
}

// A field of the card (its name, the password) is seen as one in either
// theme, on a card linked to a controller (the card chosen) and on one that
// is not: its edge stands out from the card's face by at least 3:1, as the
// window shows it (on the linked card of the dark theme the field was the
// card's face, 1.0:1); a click into it still shows the keyboard's frame.
void TestDeviceCard::aFieldOfTheCardShowsAsOne_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("linked");
    for (const char *theme : {"dark", "light"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, linked").arg(QLatin1String(theme))))
            << QString::fromLatin1(theme) << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, not linked").arg(QLatin1String(theme))))
            << QString::fromLatin1(theme) << false;
    }
}

void TestDeviceCard::aFieldOfTheCardShowsAsOne()
{
    QFETCH(QString, theme);
    QFETCH(bool, linked);
    _cl_DeviceObject device;
    device.cl_vMac = QStringLiteral("0a:1b:2c:3d:4e:91");
    device.cl_vName = QStringLiteral("Hat1");
    device.cl_vLinkType = 1;
    device.cl_vPlcModel = 36;
    CardWindow shown(false);
    _plc_item *card = shown.card;
    const QString windowSheet = test::shippedThemeSheet(theme, QStringLiteral("app.css"));
    const QString normal = test::shippedThemeSheet(theme, QStringLiteral("watchdevice.css"));
    const QString chosen = test::shippedThemeSheet(theme, QStringLiteral("watchdevice_selected.css"));
    QVERIFY(!windowSheet.isEmpty() && !normal.isEmpty() && !chosen.isEmpty());
    shown.window.setStyleSheet(windowSheet);
    card->cl_fSetStyleSheets(normal, chosen);
    card->cl_fSetDevice(&device);
    if (linked) {
        // Linked (its fields open) and the chosen card, as the card of the
        // controller a project is linked to is.
        device.cl_vConnected = true;
        emit device.cl_fDeviceStatus(cl_eConnected);
        card->cl_fSetSelected(true);
        QCOMPARE(card->styleSheet(), chosen);
    }
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    waitIdle(card);
    QApplication::setActiveWindow(&shown.window);
    QList<QLineEdit *> fields;
    for (QLineEdit *field : card->findChildren<QLineEdit *>())
        if (field->isVisible() && field->width() > 8)
            fields << field;
    QVERIFY(!fields.isEmpty());
    for (QLineEdit *field : qAsConst(fields)) {
        const QRect place(field->mapTo(&shown.window, QPoint()), field->size());
        const QRect around = place.adjusted(-5, -5, 5, 5);
        const QImage without = shown.window.grab(around).toImage();
        const QPoint middle(5, 5 + place.height() / 2);
        const QColor edge = without.pixelColor(middle);
        const QColor cardFace = without.pixelColor(middle - QPoint(3, 0));
        const double edgeContrast = _cl_colourContrast::cl_fOf(edge, cardFace);
        QVERIFY2(edgeContrast >= 3.0, qPrintable(QStringLiteral("%1: edge %2 on the card's %3: %4")
                                                     .arg(field->objectName(), edge.name(), cardFace.name())
                                                     .arg(edgeContrast)));
        if (field->isReadOnly())
            continue;
        QTest::mouseClick(field, Qt::LeftButton);
        QTRY_VERIFY(field->hasFocus());
        const QImage with = shown.window.grab(around).toImage();
        const test::KeyboardEdge mark =
            test::keyboardEdgeContrast(without, with, QRect(QPoint(5, 5), place.size()));
        QVERIFY2(mark.change >= 3.0 && mark.against >= 3.0,
                 qPrintable(QStringLiteral("%1 %2: %3 / %4")
                                .arg(field->objectName(), mark.side)
                                .arg(mark.change)
                                .arg(mark.against)));
    }
}

LUMERA_TEST_MAIN(TestDeviceCard)
#include "tst_devicecard.moc"
