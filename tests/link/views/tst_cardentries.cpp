// What the user types into a device card's forms and has not yet sent, as a
// user meets it: "Geri" asks before it takes the page and its entries away,
// "Hayır" keeps both, "Evet" lets them go; a form's own button takes them;
// the card names them for the closes of the program. The card's wait line
// covers none of a page's controls, and a refusal's note goes when a page
// slides over its field.

#include "core/globalenv.h"
#include "core/inputrefusal.h"
#include "core/refusalnote.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/views/cardentries.h"
#include "link/views/pager.h"
#include "link/views/plc_item.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/messageboxuser.h"
#include "ui_plc_item.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace lumera;

namespace {

// A card of a controller named "Tank" reached by the link of `linkType`, on
// screen in a window of the size the program is tried at: a card added by
// hand for a fixed address or the remote server, a found one logged in
// otherwise.
struct Card
{
    explicit Card(int linkType)
    {
        device.cl_vName = QStringLiteral("Tank");
        device.cl_vMac = QStringLiteral("02:00:00:0a:00:01");
        device.cl_vIp = QStringLiteral("10.0.0.1");
        device.cl_vLinkType = linkType;
        device.cl_vDownloadPort = 1;
        device.cl_vUploadPort = 2;
        device.cl_vBrokerHost = QStringLiteral("10.0.0.9");
        window.resize(1024, 700);
        card = new _plc_item(false, &window);
        card->resize(340, card->maximumHeight());
        // A found card shows its settings once logged in.
        if (linkType == 1 || linkType == 2)
            card->cl_fSetManual();
        else
            device.cl_vCommStatus = 7;
        card->cl_fSetDevice(&device);
        card->cl_fUpdateFromDevice(true);
        window.show();
    }
    _cl_DeviceObject device;
    QWidget window;
    _plc_item *card = nullptr;
};

void waitIdle(_plc_item *card)
{
    QTRY_VERIFY(!card->cl_fPager()->cl_fBusy());
}

void click(_plc_item *card, QAbstractButton *button)
{
    waitIdle(card);
    QVERIFY(button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    waitIdle(card);
}

// The way to a form: "Ayarlar", then the form's own button where it has one.
void openForm(_plc_item *card, const QString &page)
{
    Ui::_plc_item &f = *card->cl_fForm();
    click(card, f.push_ayarlar);
    if (page == QLatin1String("Statik IP") || page == QLatin1String("WQD Ayar") ||
        page == QStringLiteral("Program yükle"))
        click(card, f.toolButton);
    else if (page == QLatin1String("Upload ayarlar"))
        click(card, f.toolButton_3);
    QCOMPARE(card->cl_fPager()->cl_fHistory().last(), page);
}

QLineEdit *fieldNamed(_plc_item *card, const QString &name)
{
    return card->findChild<QLineEdit *>(name);
}

} // namespace

class TestCardEntries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void backAsksForWhatIsTyped_data();
    void backAsksForWhatIsTyped();
    void whatAFormSendsIsNoLongerUnsent();
    void theControllersValueDoesNotOverwriteAnEntry();
    void theWaitLineCoversNoControl_data();
    void theWaitLineCoversNoControl();
    void aNoteGoesWhenAPageSlidesOverItsField();
};

void TestCardEntries::initTestCase()
{
    // Every field of the program is watched, as the main window has it.
    _cl_inputRefusal::cl_fWatchApplication();
}

void TestCardEntries::init()
{
    LinkSettings::cl_fSetTimeScale(0.02);
}

void TestCardEntries::backAsksForWhatIsTyped_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("pageBelow");

    QTest::newRow("connection password") << 0 << "Ayarlar"
                                         << "lineEdit_3"
                                         << "5678"
                                         << "Tank › Ayarlar: Bağlantı şifre değiştir"
                                         << "PLC";
    QTest::newRow("fixed address") << 1 << "Statik IP"
                                   << "lineEdit_18"
                                   << "10.0.0.77"
                                   << "Tank › Statik IP: PLC Bağlantı IP adresi"
                                   << "Ayarlar";
    QTest::newRow("fixed address port") << 1 << "Statik IP"
                                        << "line_uploadport"
                                        << "6000"
                                        << "Tank › Statik IP: Upload portu"
                                        << "Ayarlar";
    QTest::newRow("remote server") << 2 << "WQD Ayar"
                                   << "lineEdit_20"
                                   << "10.0.0.99"
                                   << "Tank › WQD ayarları: WQD Server IP"
                                   << "Ayarlar";
    QTest::newRow("remote MAC") << 2 << "WQD Ayar"
                                << "lineEdit_4"
                                << "02:00:00:0a:00:02"
                                << "Tank › WQD ayarları: MAC Adresi"
                                << "Ayarlar";
    QTest::newRow("upload target") << 0 << "Upload ayarlar"
                                   << "lineEdit_17"
                                   << "kopya"
                                   << "Tank › Upload ayarları: Dosya konumu"
                                   << "Ayarlar";
    QTest::newRow("package") << 0 << "Program yükle"
                             << "lineEdit_19"
                             << "paket.lin"
                             << "Tank › Program yükle: Dosya konumu"
                             << "Ayarlar";
}

// Typed with the keys and not sent: the card names it, "Geri" asks, "Hayır"
// keeps the page and the text, "Evet" goes back and the field shows what
// the card held again.
void TestCardEntries::backAsksForWhatIsTyped()
{
    QFETCH(int, linkType);
    QFETCH(QString, page);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, told);
    QFETCH(QString, pageBelow);

    Card shown(linkType);
    _plc_item *card = shown.card;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    openForm(card, page);
    QLineEdit *edit = fieldNamed(card, field);
    QVERIFY(edit);
    const QString held = edit->text();
    QVERIFY(card->cl_fUnsentEntries().isEmpty());

    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QCOMPARE(card->cl_fUnsentEntries(), QStringList{told});
    QVERIFY(card->cl_fInUse());

    QPushButton *back = card->cl_fPager()->cl_fBackButton();
    {
        test::MessageBoxUser user(QMessageBox::No);
        QTest::mouseClick(back, Qt::LeftButton);
        QTRY_COMPARE(user.cl_vSeen, 1);
        QVERIFY2(user.cl_vText.contains(QStringLiteral("gönderilmemiş giriş var: ") + told.section(": ", 1)),
                 qPrintable(user.cl_vText));
    }
    waitIdle(card);
    QCOMPARE(card->cl_fPager()->cl_fHistory().last(), page);
    QCOMPARE(edit->text(), typed);
    QCOMPARE(card->cl_fUnsentEntries(), QStringList{told});

    {
        test::MessageBoxUser user(QMessageBox::Yes);
        QTest::mouseClick(back, Qt::LeftButton);
        QTRY_COMPARE(user.cl_vSeen, 1);
    }
    waitIdle(card);
    QCOMPARE(card->cl_fPager()->cl_fHistory().last(), pageBelow);
    QCOMPARE(edit->text(), held);
    QVERIFY(card->cl_fUnsentEntries().isEmpty());
}

// "Uygula" takes what the fixed-address form holds: nothing is left unsent,
// and "Geri" asks nothing.
void TestCardEntries::whatAFormSendsIsNoLongerUnsent()
{
    Card shown(1);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    openForm(card, QStringLiteral("Statik IP"));
    QTest::mouseClick(f.lineEdit_18, Qt::LeftButton);
    f.lineEdit_18->selectAll();
    QTest::keyClicks(f.lineEdit_18, QStringLiteral("10.0.0.77"));
    QVERIFY(!card->cl_fUnsentEntries().isEmpty());
    QTest::mouseClick(f.pushButton_7, Qt::LeftButton);
    QCOMPARE(shown.device.cl_vIp, QStringLiteral("10.0.0.77"));
    QVERIFY(card->cl_fUnsentEntries().isEmpty());
    waitIdle(card);
    // The form shows what it took, and nothing asks on the way back.
    card->cl_fPager()->cl_fShowPage(QStringLiteral("Statik IP"));
    waitIdle(card);
    QCOMPARE(f.lineEdit_18->text(), QStringLiteral("10.0.0.77"));
    test::MessageBoxUser user(QMessageBox::Yes, 300);
    QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
    // A question would have been answered within the click.
    waitIdle(card);
    QCOMPARE(user.cl_vSeen, 0);
    QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Ayarlar"));
}

// A refresh from the controller while the user types: the entry stays in
// sight and is still told as unsent; let go, the field shows the new value.
void TestCardEntries::theControllersValueDoesNotOverwriteAnEntry()
{
    Card shown(1);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    openForm(card, QStringLiteral("Statik IP"));
    QTest::mouseClick(f.lineEdit_18, Qt::LeftButton);
    f.lineEdit_18->selectAll();
    QTest::keyClicks(f.lineEdit_18, QStringLiteral("10.0.0.77"));
    shown.device.cl_vName = QStringLiteral("Tank 2");
    shown.device.cl_vIp = QStringLiteral("10.0.0.2");
    card->cl_fUpdateFromDevice(true);
    QCOMPARE(f.lineEdit_18->text(), QStringLiteral("10.0.0.77"));
    QCOMPARE(card->cl_fUnsentEntries(),
             QStringList{QStringLiteral("Tank 2 › Statik IP: PLC Bağlantı IP adresi")});
    {
        test::MessageBoxUser user(QMessageBox::Yes);
        QTest::mouseClick(card->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
        QTRY_COMPARE(user.cl_vSeen, 1);
    }
    waitIdle(card);
    QCOMPARE(f.lineEdit_18->text(), QStringLiteral("10.0.0.2"));
    QVERIFY(card->cl_fUnsentEntries().isEmpty());
}

void TestCardEntries::theWaitLineCoversNoControl_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QString>("page");
    QTest::newRow("front page") << 0 << "PLC";
    QTest::newRow("settings") << 0 << "Ayarlar";
    QTest::newRow("fixed address") << 1 << "Statik IP";
    QTest::newRow("package") << 0 << "Program yükle";
}

// The longest wait the card tells, on each page with buttons at its foot:
// the line lies under the page, the layout checks find nothing over a
// control, and every button of the page stays clear of it.
void TestCardEntries::theWaitLineCoversNoControl()
{
    QFETCH(int, linkType);
    QFETCH(QString, page);
    Card shown(linkType);
    _plc_item *card = shown.card;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    if (page != QLatin1String("PLC"))
        openForm(card, page);
    _cl_pager *pager = card->cl_fPager();
    const QString waits = QStringLiteral("PLC'nin cevabı bekleniyor (en çok 180 saniye)...");
    pager->cl_fShowWait(waits);
    QLabel *line = pager->cl_fWaitLine();
    QTRY_VERIFY(line->isVisible());
    const QRect lineRect(line->mapTo(&shown.window, QPoint(0, 0)), line->size());
    QVERIFY(lineRect.height() >= line->heightForWidth(line->width()));
    QWidget *shownPage = pager->cl_fCurrentPage();
    QVERIFY(shownPage);
    int buttons = 0;
    for (QAbstractButton *button : shownPage->findChildren<QAbstractButton *>()) {
        if (!button->isVisible())
            continue;
        ++buttons;
        const QRect place(button->mapTo(&shown.window, QPoint(0, 0)), button->size());
        QVERIFY2(!place.intersects(lineRect), qPrintable(button->objectName()));
    }
    QVERIFY(buttons > 0);
    const QStringList problems = test::layoutProblems(&shown.window);
    // The dots at the end of the wait's words are its own, not a cut: the
    // line shows the whole text, in the room its words need.
    QCOMPARE(line->text(), waits);
    for (const QString &problem : problems)
        QVERIFY2(!problem.contains(QStringLiteral("pagerWait")) ||
                     problem.endsWith(QStringLiteral("elided without a tooltip")),
                 qPrintable(problem));
    pager->cl_fEndWait();
    QVERIFY(!line->isVisible());
}

// A line break pasted into a port leaves its note under the field; the red
// notice of a refused "Uygula" slides over the form: the note goes with the
// form out of sight, and none shows over the notice.
void TestCardEntries::aNoteGoesWhenAPageSlidesOverItsField()
{
    Card shown(1);
    _plc_item *card = shown.card;
    Ui::_plc_item &f = *card->cl_fForm();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    openForm(card, QStringLiteral("Statik IP"));
    QApplication::clipboard()->setText(QStringLiteral("50\n60"));
    QTest::mouseClick(f.line_statikport, Qt::LeftButton);
    QTRY_VERIFY(f.line_statikport->hasFocus());
    QTest::keyClick(f.line_statikport, Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY(!_cl_refusalNote::cl_fShown(f.line_statikport).isEmpty());

    QTest::mouseClick(f.lineEdit_18, Qt::LeftButton);
    f.lineEdit_18->selectAll();
    QTest::keyClicks(f.lineEdit_18, QStringLiteral("300.1.1.1"));
    QTest::mouseClick(f.pushButton_7, Qt::LeftButton);
    waitIdle(card);
    QVERIFY(card->cl_fPager()->cl_fNoticeInSight());
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(f.line_statikport), QString());
    auto *note = shown.window.findChild<QLabel *>(QStringLiteral("lumeraRefusalNote"));
    QVERIFY(!note || !note->isVisible());
    // A refusal told as the user leaves a field of the covered form stays
    // away too.
    _cl_refusalNote::cl_fShow(f.lineEdit_18, QStringLiteral("sınanan not"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!note || !note->isVisible());
    QCOMPARE(_cl_refusalNote::cl_fShown(f.lineEdit_18), QString());
}

QTEST_MAIN(TestCardEntries)
#include "tst_cardentries.moc"
