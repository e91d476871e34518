// The project properties window in the project tab's side menu, driven with
// mouse and keys: what "Tamam", "İptal" and closing the side window keep of
// the edits, the restore password rule, and the masked passwords.
#include "app/projekunyesi.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/frmtaban.h"
#include "core/checkeddatafile.h"
#include "core/projectsettings.h"
#include "core/refusalnote.h"
#include "core/refusedmark.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/app/projectopeninghelpers.h"
#include "tests/app/projecttabsteps.h"
#include "tests/support/testenvironment.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace lumera;
using namespace lumera::test;

namespace {

// Replaces a field's text by typing, as a user does.
void type(QLineEdit *field, const QString &text)
{
    QVERIFY(field->isEnabled());
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    // Letters beyond ASCII come as key events carrying their text, as a
    // keyboard layout gives them.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClicks(field, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QCOMPARE(field->text(), text);
}

// The way the window is left.
enum Leave { Tamam, Iptal, CloseSideWindow };

} // namespace

class TestProjectProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void dialogCases_data();
    void dialogCases();
    void defaultPasswordFromTheSettings();
    void passwordsAreMasked();
    void portalAccountOutsideLatin1IsRefused_data();
    void portalAccountOutsideLatin1IsRefused();
    void aPastedLineBreakIsRefusedInAFieldOfOneLine_data();
    void aPastedLineBreakIsRefusedInAFieldOfOneLine();
    void aTypedPathIsTakenInTheProjectsFolder_data();
    void aTypedPathIsTakenInTheProjectsFolder();

private:
    struct Open
    {
        std::unique_ptr<MainWindowFixture> f;
        _cl_LadderProjeTabItem *tab = nullptr;
        _cl_projekunyesi *dialog = nullptr;
        _cl_frmTaban *menu = nullptr;
    };
    // A new project whose header holds the given restore state, with the
    // properties window slid out.
    static Open openProperties(bool restoreActive, const QString &restorePassword, bool portalActive);
};

void TestProjectProperties::initTestCase()
{
    installShippedData();
}

void TestProjectProperties::cleanup()
{
    ProjectSettings::cl_fSetDefaultRestorePassword(QStringLiteral("9382"));
}

TestProjectProperties::Open
TestProjectProperties::openProperties(bool restoreActive, const QString &restorePassword, bool portalActive)
{
    Open o;
    o.f = std::make_unique<MainWindowFixture>();
    o.tab = o.f->newQuietProject(QStringLiteral("Pump"));
    _clLastProjectsitem &record = o.tab->cl_fEditor()->cl_oProjeKunyesi;
    record.cl_vGeriYuklemeAktif = restoreActive;
    record.cl_vGeriYuklemeSifresi = restorePassword;
    record.cl_vPortalAktif = portalActive;
    record.cl_vPortalKullanici = QStringLiteral("kullanici");
    record.cl_vPortalSifre = QStringLiteral("portal-gizli");
    record.cl_vYazan = QStringLiteral("Ayşe");
    o.tab->cl_fEditor()->cl_vDegisiklikVar = false;
    o.tab->cl_fCpuCheckForMenuLock(0); // the side menu is open to the user
    o.menu = o.tab->cl_fSideMenu();
    o.dialog = o.tab->cl_fPropertiesDialog();
    click(o.tab->cl_oPropertiesButton->cl_oButon);
    finishSide(o.menu);
    return o;
}

void TestProjectProperties::dialogCases_data()
{
    QTest::addColumn<bool>("restoreActive"); // stored before
    QTest::addColumn<QString>("restorePassword");
    QTest::addColumn<bool>("checkRestore");     // the user sets the check box to this
    QTest::addColumn<QString>("typedPassword"); // null: not touched
    QTest::addColumn<int>("leave");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<QString>("storedName"); // expected in the record afterwards
    QTest::addColumn<bool>("storedActive");
    QTest::addColumn<QString>("storedPassword");
    QTest::addColumn<QString>("fieldPassword"); // the field afterwards
    QTest::addColumn<bool>("modified");

    const QString edited = QStringLiteral("Pompa istasyonu");
    const QString none;
    QTest::newRow("Tamam, restore off: edits kept, password untouched")
        << false << "1234" << false << none << int(Tamam) << false << edited << false << "1234"
        << "" << true;
    QTest::newRow("Tamam, restore on with password: all stored")
        << false << "" << true << "4711" << int(Tamam) << false << edited << true << "4711"
        << "4711" << true;
    QTest::newRow("Tamam, restore on without password: default offered, edits kept")
        << false << "" << true << none << int(Tamam) << true << edited << false << ""
        << "9382" << true;
    QTest::newRow("Tamam, restore switched off: stored password stays")
        << true << "1234" << false << none << int(Tamam) << false << edited << false << "1234"
        << "1234" << true;
    QTest::newRow("Iptal: nothing changes")
        << true << "1234" << true << "9999" << int(Iptal) << false << "Pump" << true << "1234"
        << "1234" << false;
    QTest::newRow("closing the side window commits")
        << true << "1234" << true << "5678" << int(CloseSideWindow) << false << edited << true << "5678"
        << "5678" << true;
    QTest::newRow("closing the side window, restore on without password: edits kept")
        << false << "" << true << none << int(CloseSideWindow) << false << edited << false << ""
        << "9382" << true;
}

void TestProjectProperties::dialogCases()
{
    QFETCH(bool, restoreActive);
    QFETCH(QString, restorePassword);
    QFETCH(bool, checkRestore);
    QFETCH(QString, typedPassword);
    QFETCH(int, leave);
    QFETCH(bool, stillOpen);
    Open o = openProperties(restoreActive, restorePassword, true);
    _cl_projekunyesi *d = o.dialog;
    QVERIFY(d->isVisible());
    _clLastProjectsitem &record = o.tab->cl_fEditor()->cl_oProjeKunyesi;

    // What the window shows.
    QCOMPARE(d->cl_fField("lineEdit_ad")->text(), QStringLiteral("Pump"));
    QCOMPARE(d->cl_fField("lineEdit_yazan")->text(), QStringLiteral("Ayşe"));
    QCOMPARE(d->cl_fField("lineEdit_revno")->text(), QString::number(record.cl_vRevizyonNo));
    QVERIFY(d->cl_fField("lineEdit_revno")->isReadOnly());
    QCOMPARE(d->cl_fField("lineEdit_sifre")->isEnabled(), restoreActive);
    QCOMPARE(d->cl_fField("lineEdit_sifre")->text(), restoreActive ? restorePassword : QString());

    // The user's edits.
    type(d->cl_fField("lineEdit_ad"), QStringLiteral("Pompa istasyonu"));
    type(d->cl_fField("lineEdit_notlar"), QStringLiteral("2. kat"));
    type(d->cl_fField("lineEdit_anahtar"), QStringLiteral("K-77"));
    auto *restore = d->findChild<QCheckBox *>(QStringLiteral("checkBox"));
    if (restore->isChecked() != checkRestore)
        QTest::mouseClick(restore, Qt::LeftButton, Qt::NoModifier, QPoint(5, restore->height() / 2));
    QCOMPARE(restore->isChecked(), checkRestore);
    QCOMPARE(d->cl_fField("lineEdit_sifre")->isEnabled(), checkRestore);
    if (!typedPassword.isNull())
        type(d->cl_fField("lineEdit_sifre"), typedPassword);

    switch (leave) {
    case Tamam:
        click(d->findChild<QPushButton *>(QStringLiteral("buton_tamam")));
        break;
    case Iptal:
        click(d->findChild<QPushButton *>(QStringLiteral("buton_iptal")));
        break;
    case CloseSideWindow:
        click(o.tab->cl_oPropertiesButton->cl_oButon);
        break;
    }
    finishSide(o.menu);
    QCOMPARE(o.menu->cl_fIsOpen(), stillOpen);
    QTEST(record.cl_vProjeAdi, "storedName");
    QTEST(record.cl_vGeriYuklemeAktif, "storedActive");
    QTEST(record.cl_vGeriYuklemeSifresi, "storedPassword");
    QTEST(d->cl_fField("lineEdit_sifre")->text(), "fieldPassword");
    QTEST(o.tab->cl_fEditor()->cl_vDegisiklikVar, "modified");
    const bool kept = leave != Iptal;
    QCOMPARE(record.cl_vNotlar, kept ? QStringLiteral("2. kat") : QString());
    QCOMPARE(record.cl_vProjeAnahtari, kept ? QStringLiteral("K-77") : QString());
    QCOMPARE(record.cl_vYazan, QStringLiteral("Ayşe"));

    if (stillOpen) {
        // The second "Tamam" takes the offered password.
        click(d->findChild<QPushButton *>(QStringLiteral("buton_tamam")));
        finishSide(o.menu);
        QVERIFY(o.menu->cl_fIsClosed());
        QVERIFY(record.cl_vGeriYuklemeAktif);
        QCOMPARE(record.cl_vGeriYuklemeSifresi, QStringLiteral("9382"));
    }
    // Shown again, the window reads the record again.
    click(o.tab->cl_oPropertiesButton->cl_oButon);
    finishSide(o.menu);
    QVERIFY(d->isVisible());
    QCOMPARE(d->cl_fField("lineEdit_ad")->text(), record.cl_vProjeAdi);
    QCOMPARE(d->cl_fField("lineEdit_notlar")->text(), record.cl_vNotlar);
}

void TestProjectProperties::defaultPasswordFromTheSettings()
{
    // The setting gives a new project its password and is what the window offers.
    ProjectSettings::cl_fSetDefaultRestorePassword(QStringLiteral("5150"));
    MainWindowFixture f;
    _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Tank"));
    QCOMPARE(tab->cl_fEditor()->cl_oProjeKunyesi.cl_vGeriYuklemeSifresi, QStringLiteral("5150"));
    tab->cl_fEditor()->cl_oProjeKunyesi.cl_vGeriYuklemeSifresi.clear();
    tab->cl_fCpuCheckForMenuLock(0);
    click(tab->cl_oPropertiesButton->cl_oButon);
    finishSide(tab->cl_fSideMenu());
    _cl_projekunyesi *d = tab->cl_fPropertiesDialog();
    QCOMPARE(d->cl_fField("lineEdit_sifre")->text(), QString());
    click(d->findChild<QPushButton *>(QStringLiteral("buton_tamam")));
    QCOMPARE(d->cl_fField("lineEdit_sifre")->text(), QStringLiteral("5150"));
    // Offered, not yet taken.
    QVERIFY(tab->cl_fEditor()->cl_oProjeKunyesi.cl_vGeriYuklemeSifresi.isEmpty());
    QVERIFY(tab->cl_fSideMenu()->cl_fIsOpen());
}

void TestProjectProperties::passwordsAreMasked()
{
    Open o = openProperties(true, QStringLiteral("1234"), false);
    _cl_projekunyesi *d = o.dialog;
    QLineEdit *portal = d->cl_fField("lineEdit_portalsifre");
    QLineEdit *restore = d->cl_fField("lineEdit_sifre");
    QCOMPARE(portal->echoMode(), QLineEdit::Password);
    QCOMPARE(portal->text(), QStringLiteral("portal-gizli"));
    QCOMPARE(restore->echoMode(), QLineEdit::PasswordEchoOnEdit);
    // Portal fields follow their check box.
    QVERIFY(!portal->isEnabled());
    QVERIFY(!d->cl_fField("lineEdit_kullanici")->isEnabled());
    auto *server = d->findChild<QCheckBox *>(QStringLiteral("check_server"));
    QTest::mouseClick(server, Qt::LeftButton, Qt::NoModifier, QPoint(5, server->height() / 2));
    QVERIFY(portal->isEnabled());
    QVERIFY(d->cl_fField("lineEdit_anahtar")->isEnabled());
    // "Göster" shows the restore password only while it is held down.
    auto *show = d->findChild<QPushButton *>(QStringLiteral("pushButton"));
    QTest::mousePress(show, Qt::LeftButton, Qt::NoModifier, show->rect().center());
    QCOMPARE(restore->echoMode(), QLineEdit::Normal);
    QTest::mouseRelease(show, Qt::LeftButton, Qt::NoModifier, show->rect().center());
    QCOMPARE(restore->echoMode(), QLineEdit::Password);
    QCOMPARE(portal->echoMode(), QLineEdit::Password);
}

void TestProjectProperties::portalAccountOutsideLatin1IsRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("accepted");
    QTest::newRow("user") << "lineEdit_kullanici"
                          << "Kullanıcı adı"
                          << "şule"
                          << "süle";
    QTest::newRow("password") << "lineEdit_portalsifre"
                              << "Şifre"
                              << "ığdır-1"
                              << "igdir-1";
    QTest::newRow("project key") << "lineEdit_anahtar"
                                 << "Proje anahtarı"
                                 << "PRJ-Ğ"
                                 << "PRJ-G";
}

// A portal field with a letter beyond Latin-1 is refused on its own: the
// other fields are taken, the refused one keeps the record's value and shows
// what was typed with the reason, the window stays out on it, and a save
// says the entry was not saved (never the password). Mended, it is taken.
void TestProjectProperties::portalAccountOutsideLatin1IsRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, label);
    QFETCH(QString, refused);
    QFETCH(QString, accepted);
    Open o = openProperties(false, QString(), true);
    o.f->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(o.f->window.get()));
    _cl_projekunyesi *d = o.dialog;
    const _clLastProjectsitem &record = o.tab->cl_fEditor()->cl_oProjeKunyesi;
    QLineEdit *line = d->cl_fField(field.toLatin1().constData());
    type(d->cl_fField("lineEdit_yazan"), QStringLiteral("Mehmet"));
    type(line, refused);
    click(d->findChild<QPushButton *>(QStringLiteral("buton_tamam")));
    const QString reason =
        QStringLiteral("Portal kullanıcı adı, şifre ve proje anahtarı yalnız Latin-1 harfleri içerebilir!");
    auto *warning = d->findChild<QLabel *>(QStringLiteral("label_portaluyari"));
    QVERIFY(warning->isVisible());
    QCOMPARE(warning->text(), reason);
    QCOMPARE(_cl_refusedMark::cl_fReason(line), reason);
    QCOMPARE(line->text(), refused);
    QVERIFY(line->hasFocus());
    QVERIFY(o.menu->cl_fIsOpen());
    // The author beside it is taken; the portal account keeps its own.
    QCOMPARE(record.cl_vYazan, QStringLiteral("Mehmet"));
    QCOMPARE(record.cl_vPortalKullanici, QStringLiteral("kullanici"));
    QCOMPARE(record.cl_vPortalSifre, QStringLiteral("portal-gizli"));
    QCOMPARE(record.cl_vProjeAnahtari, QString());

    // Ctrl+S from the refused field: saved, and told what was not.
    QTest::keyClick(line, Qt::Key_S, Qt::ControlModifier);
    const QString banner = bannerPlainText(o.f->window.get());
    QVERIFY2(banner.startsWith(QStringLiteral("Kaydedildi")), qPrintable(banner));
    QVERIFY2(
        banner.contains(QStringLiteral("Proje özellikleri, KYBPort \"%1\" alanı: %2").arg(label, reason)),
        qPrintable(banner));
    QVERIFY(!banner.contains(refused));
    QVERIFY(o.f->window->cl_fWarningBanner()->styleSheet().contains(QStringLiteral("rgba(250, 195, 60")));
    // Closing the side window and opening it again keeps what was typed.
    click(o.tab->cl_oPropertiesButton->cl_oButon);
    finishSide(o.menu);
    QVERIFY(o.menu->cl_fIsClosed());
    QCOMPARE(o.tab->cl_fEditor()->cl_fStandingRefusals().size(), 1);
    click(o.tab->cl_oPropertiesButton->cl_oButon);
    finishSide(o.menu);
    QCOMPARE(line->text(), refused);
    QVERIFY(warning->isVisible());

    type(line, accepted);
    click(d->findChild<QPushButton *>(QStringLiteral("buton_tamam")));
    QVERIFY(!warning->isVisible());
    QVERIFY(!_cl_refusedMark::cl_fIsMarked(line));
    QVERIFY(o.tab->cl_fEditor()->cl_fStandingRefusals().isEmpty());
    const QString taken = field == QLatin1String("lineEdit_kullanici")     ? record.cl_vPortalKullanici
                          : field == QLatin1String("lineEdit_portalsifre") ? record.cl_vPortalSifre
                                                                           : record.cl_vProjeAnahtari;
    QCOMPARE(taken, accepted);
}

void TestProjectProperties::aPastedLineBreakIsRefusedInAFieldOfOneLine_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("note");
    QTest::newRow("project name") << QByteArray("lineEdit_ad")
                                  << "Yapıştırılan metindeki satır sonu bu alana girilemez: alan tek satırdır.";
    // A password's note names the break and shows nothing of the text.
    QTest::newRow("restore password") << QByteArray("lineEdit_sifre")
                                      << "Yapıştırılan metinde satır sonu var: bu alan tek satırdır, metin alınmadı.";
}

// A text with a line break pasted with Ctrl+V over a field's text in the
// project properties: refused with the reason under the field, which keeps
// what it held, and "Tamam" stores what it held.
void TestProjectProperties::aPastedLineBreakIsRefusedInAFieldOfOneLine()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, note);
    Open o = openProperties(true, QStringLiteral("1234"), false);
    _cl_projekunyesi *d = o.dialog;
    QVERIFY(d->isVisible());
    _clLastProjectsitem &record = o.tab->cl_fEditor()->cl_oProjeKunyesi;
    QLineEdit *line = d->cl_fField(field.constData());
    QVERIFY(line && line->isEnabled());
    const QString before = line->text();
    QVERIFY(!before.isEmpty());

    QApplication::clipboard()->setText(QStringLiteral("Pompa\nistasyonu"));
    QTest::mouseClick(line, Qt::LeftButton);
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(line), note);
    QCOMPARE(line->text(), before);

    click(d->findChild<QPushButton *>(QStringLiteral("buton_tamam")));
    finishSide(o.menu);
    QCOMPARE(record.cl_vProjeAdi, QStringLiteral("Pump"));
    QCOMPARE(record.cl_vGeriYuklemeSifresi, QStringLiteral("1234"));
}

void TestProjectProperties::aTypedPathIsTakenInTheProjectsFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("taken");   // below the project's folder; empty: refused
    QTest::addColumn<QString>("refusal"); // %1: the project's folder, %2: the folder it is in
    QTest::newRow("a name") << "Yeni"
                            << "Yeni.zpr"
                            << "";
    QTest::newRow("a relative path") << "alt/Yeni"
                                     << "alt/Yeni.zpr"
                                     << "";
    QTest::newRow("a name with a dot") << "Yeni.v2"
                                       << "Yeni.v2.zpr"
                                       << "";
    QTest::newRow("a folder that is not there") << "yok/Yeni"
                                                << ""
                                                << "%1/yok klasörü yok.";
    QTest::newRow("a folder") << "alt"
                              << ""
                              << "%1/alt bir klasör; dosyanın adını da yazınız.";
    QTest::newRow("another tab's project")
        << "../Fan/Fan"
        << ""
        << "%2/Fan/Fan.zpr başka bir sekmede açık; proje onun yerine kaydedilemez.";
}

// "Dosya yolu" names the file the next save writes. A name or a relative
// path typed there is taken in the folder of the file the project has (which
// the field shows), with the projects' extension, never in the program's
// working folder; the field then shows the whole path, and Ctrl+S writes
// there and says so. A path no save could write is refused at the field with
// the reason, the project keeping its path, and the window stays open.
void TestProjectProperties::aTypedPathIsTakenInTheProjectsFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, taken);
    QFETCH(QString, refusal);
    Open o = openProperties(false, QString(), false);
    const QString own = o.f->projectPath(QStringLiteral("Pump"));
    const QString folder = QFileInfo(own).absolutePath();
    QVERIFY(QDir(folder).mkpath(QStringLiteral("alt")));
    // A second project open in a tab of its own, then the first in front again.
    QVERIFY(o.f->newQuietProject(QStringLiteral("Fan")));
    o.f->window->cl_fTabs()->setCurrentWidget(o.tab);
    o.f->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(o.f->window.get()));
    _cl_projekunyesi *d = o.dialog;
    QLineEdit *path = d->cl_fField("lineEdit_yol");
    QCOMPARE(path->text(), own);
    const QStringList inWorkingFolder = entriesOf(QDir::currentPath());
    type(path, typed);
    click(d->findChild<QPushButton *>(QStringLiteral("buton_tamam")));
    _cl_editor *editor = o.tab->cl_fEditor();
    if (taken.isEmpty()) {
        const QString reason =
            QString(refusal)
                .replace(QStringLiteral("%1"), QDir::toNativeSeparators(folder))
                .replace(QStringLiteral("%2"), QDir::toNativeSeparators(QFileInfo(folder).absolutePath()));
        QCOMPARE(_cl_refusedMark::cl_fReason(path), reason);
        QCOMPARE(path->text(), typed);
        QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, own);
        QVERIFY(o.menu->cl_fIsOpen());
        QVERIFY(path->hasFocus());
        return;
    }
    const QString file = folder + QLatin1Char('/') + taken;
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, file);
    QCOMPARE(path->text(), file);
    QVERIFY(!_cl_refusedMark::cl_fIsMarked(path));
    o.f->finishBanner();
    QTest::keyClick(editor->viewport(), Qt::Key_S, Qt::ControlModifier);
    o.f->finishBanner();
    QCOMPARE(bannerPlainText(o.f->window.get()),
             QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(file));
    QVERIFY(_cl_checkedDataFile::cl_fVerify(file));
    QCOMPARE(entriesOf(QDir::currentPath()), inWorkingFolder);
}

LUMERA_TEST_MAIN(TestProjectProperties)

#include "tst_projectproperties.moc"
