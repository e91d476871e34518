// Opening and creating projects through the main window: the format check
// with its backup of older projects, files that cannot be read (which open no
// tab and are never the reason anything is written), the offer of a recovery
// copy left by a crash and its three answers, the new-project dialog's folder
// rules, and the temporary files of killed saves, which the next opening or
// save in the folder removes.
#include "app/generalsettings.h"
#include "app/lastprojeler.h"
#include "app/lastprojelist.h"
#include "app/programend.h"
#include "app/sharedmemmanager.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "core/boundedfile.h"
#include "core/checkeddatafile.h"
#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "core/projectfilestate.h"
#include "core/projectsettings.h"
#include "core/refusedmark.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/otumkonfig.h"
#include "hmi/panel/hmicompiler.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/editorclock.h"
#include "ladder/editor/idlepagebuilder.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/views/devicelist.h"
#include "link/views/pager.h"
#include "link/views/plc_item.h"
#include "link/views/plcinfo.h"
#include "link/watch/lmdmodel.h"
#include "link/watch/oprwatchtablo.h"
#include "link/watch/oprwatchtabwidget.h"
#include "messages/mesaj_ana_widget.h"
#include "messages/mesaj_page.h"
#include "messages/mesajwidget.h"
#include "messages/satr.h"
#include "platform/singleinstancesegment.h"
#include "platform/systemreason.h"
#include "tables/kumepage.h"
#include "tables/kumewidget.h"
#include "tests/app/applinks.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/app/projectopeninghelpers.h"
#include "tests/app/recoverywindowuser.h"
#include "tests/app/savedialoguser.h"
#include "tests/link/linkpeers.h"
#include "tests/support/boundedchild.h"
#include "tests/support/editorpages.h"
#include "tests/support/firstpaintwatcher.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/heldlock.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/hostilepictures.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/messageboxuser.h"
#include "tests/support/paintedtext.h"
#include "tests/support/projectformat.h"
#include "tests/support/testenvironment.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabBar>
#include <QTcpServer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

// The simulated controller of the upload test listens here.
const QString kUploadAddress = QStringLiteral("127.0.0.176");
// The simulated controller that names itself in markup, and the address the
// discovery asks it from.
const QString kMarkupController = QStringLiteral("127.0.0.193");
const QString kMarkupPinger = QStringLiteral("127.0.0.194");

// The positions among the project tabs of those whose project is the file
// at `path`, however either path names it.
QList<int> tabsOn(const MainWindowFixture &f, const QString &path)
{
    QList<int> found;
    const QString file = QFileInfo(path).canonicalFilePath();
    const QList<_cl_LadderProjeTabItem *> &items = f.window->cl_fTabItems();
    for (int p = 0; p < items.size(); ++p) {
        if (QFileInfo(items.at(p)->cl_fEditor()->cl_oProjeKunyesi.cl_vDosyaYolu).canonicalFilePath() == file)
            found << p;
    }
    return found;
}

// What the banner says of a project cut short: its file, and the block the
// reader could not read, by name, or the configuration's refusal.
const QString kCutShort =
    QStringLiteral("Proje dosyası bozuk, açılamadı: .*/[^/]+\\.zpr \\(\"[^\"]+\" bölümü "
                   "okunamıyor\\)\\.|"
                   "Proje açılamadı: .*/[^/]+\\.zpr \\(donanım konfigürasyonu "
                   "okunamadı\\)\\.");

// The controller keeps the project's bytes as its copy, under the restore
// password, as a download with the copy leaves it.
void storeCopy(_cl_DeviceObject &device, const QByteArray &project, const QString &password)
{
    QByteArray data = qCompress(project, 9);
    data.append(QByteArray((4 - data.size() % 4) % 4, '\0'));
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fDownloadProjectFile(data, password);
    QVERIFY(cl_fWaitUntil([&] { return cl_fStatusCodes(events).contains(12); }, 60000));
}

// A USB controller holding the project's copy under the restore password and
// the files given (name and bytes) beside it, as a download leaves them.
void fillUsbController(LinkedController &controller, const QByteArray &project, const QString &password,
                       const QMap<QString, QByteArray> &files)
{
    storeCopy(controller.device(), project, password);
    if (QTest::currentTestFailed())
        return;
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        controller.peer().cl_fControl(
            QStringLiteral("file %1 %2").arg(file.key(), QString::fromLatin1(file.value().toHex())));
    for (int i = 0; i < files.size(); ++i)
        QVERIFY(!controller.peer().cl_fWaitFor(QStringLiteral("ok file")).isEmpty());
}

// A CPU in the project's configuration, as its window places one: the side
// menu's windows open only in a project with a CPU.
void giveCpu(_cl_LadderProjeTabItem *tab)
{
    cpusiniflari::kaydet();
    QVERIFY(tab->cl_fEditor()->cl_oKonfig->cl_fModulEkle(QStringLiteral("RZV-196R"), 25) >= 0);
}

// The project's "Cihazlar", its card of the controller, the console password
// and "Bağlan"; the side window closed again.
void linkOnOwnCard(_cl_LadderProjeTabItem *tab, _cl_DeviceObject *device)
{
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    click(tab->cl_oDeviceButton->cl_oButon);
    finishAnimation(menu->cl_fAnimation());
    flushDeletes();
    _plc_item *own = nullptr;
    QTRY_VERIFY([&] {
        for (_plc_item *each : tab->cl_fDeviceList()->cl_fCards())
            if (each->cl_fDevice() == device && each->isVisible())
                own = each;
        return own != nullptr;
    }());
    QTRY_VERIFY(!own->cl_fPager()->cl_fBusy());
    auto *field = own->findChild<QLineEdit *>(QStringLiteral("lineEdit_2"));
    QVERIFY(field);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, QStringLiteral("1234"));
    click(own->findChild<QAbstractButton *>(QStringLiteral("push_baglan")));
    QVERIFY(cl_fWaitUntil([&] { return tab->cl_fEditor()->cl_fDeviceObject(true) == device; }));
    QVERIFY(cl_fWaitUntil([&] { return device->cl_vCommStatus == 7; }));
    click(tab->cl_oDeviceButton->cl_oButon);
    finishAnimation(menu->cl_fAnimation());
    flushDeletes();
}

// "Cihazlar" of the tab opened, `name` typed over the name on the device's
// own card and not sent, the window slid away again; the name field.
QLineEdit *typeNameOnOwnCard(MainWindowFixture &f, _cl_LadderProjeTabItem *tab, _cl_DeviceObject *device,
                             const QString &name)
{
    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->tabRect(f.window->cl_fTabs()->indexOf(tab)).center());
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    click(tab->cl_oDeviceButton->cl_oButon);
    finishAnimation(menu->cl_fAnimation());
    flushDeletes();
    _plc_item *own = nullptr;
    for (_plc_item *each : tab->cl_fDeviceList()->cl_fCards())
        if (each->cl_fDevice() == device && each->isVisible())
            own = each;
    auto *field = own ? own->findChild<QLineEdit *>(QStringLiteral("lineEdit")) : nullptr;
    if (!field || field->isReadOnly())
        return nullptr;
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, name);
    click(tab->cl_oDeviceButton->cl_oButon);
    finishAnimation(menu->cl_fAnimation());
    flushDeletes();
    return field->text() == name ? field : nullptr;
}

// A control of a device card by its name in the card's form.
template <typename T> T *cardControl(_plc_item *card, const char *name)
{
    return qobject_cast<T *>(card->findChild<QWidget *>(QLatin1String(name)));
}

void settleCard(_plc_item *card)
{
    QTRY_VERIFY(!card->cl_fPager()->cl_fBusy());
}

// Start page, "Cihazlar", the only card, "Ayarlar", "Upload": the card shows
// its upload form.
void openUploadForm(MainWindowFixture &f, _plc_item **card)
{
    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    _cl_frmTaban *start = f.window->cl_fStartPage();
    _botonformitem *devices = nullptr;
    for (_botonformitem *item : start->cl_fItems()) {
        if (item->cl_oButon->text() == QStringLiteral("Cihazlar"))
            devices = item;
    }
    QVERIFY(devices);
    click(devices->cl_oButon);
    finishAnimation(start->cl_fAnimation());
    flushDeletes();
    _cl_devicelist *list = f.window->cl_fDeviceList();
    QCOMPARE(list->cl_fCards().size(), 1);
    *card = list->cl_fCards().first();
    settleCard(*card);
    click(cardControl<QAbstractButton>(*card, "push_ayarlar"));
    settleCard(*card);
    click(cardControl<QAbstractButton>(*card, "toolButton_3"));
    settleCard(*card);
    QCOMPARE((*card)->cl_fPager()->cl_fHistory().last(), QStringLiteral("Upload ayarlar"));
}

// The restore password and the target typed into the upload form, over
// whatever the fields held.
void typeUpload(_plc_item *card, const QString &password, const QString &path)
{
    const QList<QPair<const char *, QString>> fields{{"lineEdit_16", password}, {"lineEdit_17", path}};
    for (const auto &field : fields) {
        auto *edit = cardControl<QLineEdit>(card, field.first);
        QVERIFY(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, field.second);
        QCOMPARE(edit->text(), field.second);
    }
}

// "Devam" on the upload form onto a project open in a tab, "Evet" to the
// replace question, and "Hayır" to the tab's save question when it asks:
// 1 when it asked, 0 when it did not, -1 when no replace question came.
int replaceOpenProject(MainWindowFixture &f, _plc_item *card)
{
    {
        MessageBoxUser user(QMessageBox::Yes);
        click(cardControl<QAbstractButton>(card, "pushButton_6"));
        if (user.cl_vSeen != 1)
            return -1;
    }
    f.finishBanner();
    f.finishBanner();
    if (!f.window->cl_fQuestionBanner()->isVisible() ||
        !f.window->cl_fQuestionLabel()->text().contains(QStringLiteral("Proje kaydedilsin mi?")))
        return 0;
    click(f.window->cl_fQuestionButton(2)); // "Hayır"
    f.finishBanner();
    return 1;
}

// What "Son Projeler" on the start page shows, as the user reads it.
QString recentListAsShown(MainWindowFixture &f)
{
    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    _cl_frmTaban *start = f.window->cl_fStartPage();
    _botonformitem *recent = nullptr;
    for (_botonformitem *item : start->cl_fItems()) {
        if (item->cl_oButon && item->cl_oButon->text() == QStringLiteral("Son\nProjeler"))
            recent = item;
    }
    if (!recent)
        return QStringLiteral("<no Son Projeler>");
    if (!f.window->cl_fRecentProjects()->isVisible()) {
        click(recent->cl_oButon);
        finishAnimation(start->cl_fAnimation());
        flushDeletes();
    }
    QLabel *label = f.window->cl_fRecentProjects()->cl_fListe()->cl_fLabel();
    if (!label->isVisible())
        return QStringLiteral("<not shown>");
    QTextDocument document;
    document.setHtml(label->text());
    // "Kapat" puts the list away again.
    if (auto *close =
            f.window->cl_fRecentProjects()->findChild<QPushButton *>(QStringLiteral("pushButton_kapat"))) {
        click(close);
        finishAnimation(start->cl_fAnimation());
        flushDeletes();
    }
    return document.toPlainText();
}

// The editor's time, set by the test.
class SetClock : public _cl_editorClock
{
public:
    QDateTime cl_fNow() const override { return cl_vNow; }
    QDateTime cl_vNow;
};

} // namespace

class TestProjectOpening : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formats_data();
    void formats();
    void recoveryOffer_data();
    void recoveryOffer();
    void recoveryCopyOfAnOlderProject();
    void everyOpeningKeepsItsWork_data();
    void everyOpeningKeepsItsWork();
    void aRecoveredProjectSavedAfterTheSessionAskedKeepsItsSave();
    void newProject_data();
    void newProject();
    void aNewProjectIsNamedAsItsFileAndLeavesNothingWhenRefused_data();
    void aNewProjectIsNamedAsItsFileAndLeavesNothingWhenRefused();
    void aPageShownLaterHasItsRungsAndKeepsItsEdits();
    void theFirstPageIsThereAtOnceWhenAProjectOpens();
    void theOtherPagesAreBuiltWhileTheUserWorks();
    void anUploadedProjectIsNamedAfterItsFile();
    void closingTheTabTakesItsPagesItems();
    void aFileThatCannotBeReadOpensNoTab_data();
    void aFileThatCannotBeReadOpensNoTab();
    void aDamagedCopyNeverWritesOverTheProject();
    void anOlderProjectOpensWhenItsCopyCannotBeMade();
    void pagesOfAnyNameOpen();
    void theChooserShowsTheCpuOfAReopenedProject_data();
    void theChooserShowsTheCpuOfAReopenedProject();
    void whatKilledSavesLeftGoesAtTheNextOpenOrSave_data();
    void whatKilledSavesLeftGoesAtTheNextOpenOrSave();
    void anOpenProjectComesToTheFront_data();
    void anOpenProjectComesToTheFront();
    void twoProjectsOfOneNameAreToldApartByTheirTabs();
    void deletingAPageWithRungsAsksFirst();
    void anUploadAsksBeforeReplacingAProject_data();
    void anUploadAsksBeforeReplacingAProject();
    void aTypedUploadPathLandsInTheFolderTheFormShows_data();
    void aTypedUploadPathLandsInTheFolderTheFormShows();
    void aFailedUploadGivesTheProjectItsTabBack();
    void anUploadedProjectTakesThePicturesTheControllerGave();
    void aPictureThatCannotBeDrawnLeavesTheProjectOpen_data();
    void aPictureThatCannotBeDrawnLeavesTheProjectOpen();
    void aLargePhotographIsDrawnAtTheOpening_data();
    void aLargePhotographIsDrawnAtTheOpening();
    void aSerialUploadAsksBeforeReplacingItsFiles_data();
    void aSerialUploadAsksBeforeReplacingItsFiles();
    void aProjectOnlyLookedAtClosesWithoutAQuestion_data();
    void aProjectOnlyLookedAtClosesWithoutAQuestion();
    void onlyWhatTheUserChangedAsksTheSaveQuestion_data();
    void onlyWhatTheUserChangedAsksTheSaveQuestion();
    void theSaveQuestionComesOnceForTheTabItNames();
    void aCopyLeftForLaterIsNeverReplaced_data();
    void aCopyLeftForLaterIsNeverReplaced();
    void aRecoveredProjectSavesIntoItsOwnFile_data();
    void aRecoveredProjectSavesIntoItsOwnFile();
    void aProjectRecoveredFromTheDataFolderSavesWhereItBelongs_data();
    void aProjectRecoveredFromTheDataFolderSavesWhereItBelongs();
    void aCopyATabHoldsIsNeverDeleted();
    void aSignalAroundASaveLeavesNoStaleCopy_data();
    void aSignalAroundASaveLeavesNoStaleCopy();
    void theRecentListShowsProjectsAsLastSaved();
    void aControllersNameAndFirmwareShowAsTheyStand_data();
    void aControllersNameAndFirmwareShowAsTheyStand();

private:
    // A saved project (version 13) of that name, closed again; its bytes.
    QByteArray makeProject(MainWindowFixture &f, const QString &name);
};

void TestProjectOpening::initTestCase()
{
    installShippedData();
}

QByteArray TestProjectOpening::makeProject(MainWindowFixture &f, const QString &name)
{
    _cl_LadderProjeTabItem *item = f.newProject(name);
    if (!item)
        return QByteArray();
    f.window->on_anatabFrame_tabCloseRequested(f.window->cl_fTabs()->indexOf(item));
    flushDeletes();
    f.finishBanner();
    return fileBytes(f.projectPath(name));
}

void TestProjectOpening::formats_data()
{
    QTest::addColumn<QString>("opened"); // file name inside the project folder
    QTest::addColumn<int>("version");    // written at its start
    QTest::addColumn<bool>("oldBackup"); // a Pump_bck11.zpr is there before
    QTest::addColumn<bool>("oldWork");   // it holds a project (an earlier backup of other work)
    QTest::addColumn<bool>("tabAdded");
    QTest::addColumn<QString>("backup");  // expected copy, empty: none
    QTest::addColumn<QString>("message"); // part of the banner, empty: none
    QTest::addColumn<bool>("red");
    // The copy is named by its whole path (the folder's part is the test's).
    const QString backedUp = QStringLiteral("/Pump_bck11.zpr ismi ile oluşturuldu.");
    const QString newer = QStringLiteral("Bu proje Lumera editör programının daha güncel bir versiyonu ile "
                                         "oluşturulmuş. Lütfen Lumera sürümünü güncelleyiniz.");
    QTest::newRow("current format") << "Pump.zpr" << 13 << false << false << true << QString() << QString()
                                    << false;
    QTest::newRow("older format is backed up")
        << "Pump.zpr" << 11 << false << false << true << "Pump_bck11.zpr" << backedUp << false;
    QTest::newRow("older backup replaced by a fresh copy")
        << "Pump.zpr" << 11 << true << false << true << "Pump_bck11.zpr" << backedUp << false;
    QTest::newRow("an earlier backup of other work stays, the copy takes the next name")
        << "Pump.zpr" << 11 << true << true << true << "Pump_bck11-2.zpr"
        << QStringLiteral("/Pump_bck11-2.zpr ismi ile oluşturuldu.") << false;
    QTest::newRow("a backup is not backed up again")
        << "Pump_bck11.zpr" << 11 << false << false << true << QString() << QString() << false;
    QTest::newRow("newer format is refused")
        << "Pump.zpr" << 14 << false << false << false << QString() << newer << true;
}

void TestProjectOpening::formats()
{
    QFETCH(QString, opened);
    QFETCH(int, version);
    QFETCH(bool, oldBackup);
    QFETCH(bool, oldWork);
    QFETCH(bool, tabAdded);
    QFETCH(QString, backup);
    QFETCH(QString, message);
    QFETCH(bool, red);
    MainWindowFixture f;
    const QByteArray current = makeProject(f, QStringLiteral("Pump"));
    QVERIFY(!current.isEmpty());
    const QString folder = QFileInfo(f.projectPath(QStringLiteral("Pump"))).absolutePath();
    const QString path = folder + QLatin1Char('/') + opened;
    const QByteArray bytes = withFormat(current, version);
    QVERIFY(writeBytes(path, bytes));
    const QByteArray earlier = oldWork ? withFormat(current, 10) : QByteArray("stale");
    if (oldBackup)
        QVERIFY(writeBytes(folder + QStringLiteral("/Pump_bck11.zpr"), earlier));
    const QStringList before = QDir(folder).entryList(QDir::Files);
    const int tabs = f.window->cl_fTabs()->count();

    f.window->cl_fProjeAc(path, 1);
    QCOMPARE(f.window->cl_fTabs()->count(), tabs + (tabAdded ? 1 : 0));
    // Named by the project's own name once read, the file's first where
    // the two differ (a backup opened).
    if (tabAdded)
        QCOMPARE(f.window->cl_fTabs()->tabText(tabs),
                 QFileInfo(path).completeBaseName() == QStringLiteral("Pump")
                     ? QStringLiteral("Pump")
                     : QFileInfo(path).completeBaseName() + QStringLiteral(" (proje: Pump)"));
    QStringList expectedFiles = before;
    if (!backup.isEmpty()) {
        QCOMPARE(fileBytes(folder + QLatin1Char('/') + backup), bytes);
        if (!expectedFiles.contains(backup))
            expectedFiles << backup;
    }
    // An earlier backup of other work is as it was.
    if (oldWork)
        QCOMPARE(fileBytes(folder + QStringLiteral("/Pump_bck11.zpr")), earlier);
    expectedFiles.sort();
    QStringList files = QDir(folder).entryList(QDir::Files);
    files.removeAll(QStringLiteral("Pump.csv")); // the tag list the editor writes beside a save
    expectedFiles.removeAll(QStringLiteral("Pump.csv"));
    QCOMPARE(files, expectedFiles);
    if (message.isEmpty()) {
        QVERIFY(!f.window->cl_fWarningBanner()->isVisible() ||
                !bannerText(f.window.get()).contains(QStringLiteral("yedeği")));
    } else {
        QVERIFY(f.window->cl_fWarningBanner()->isVisible());
        QVERIFY2(bannerText(f.window.get()).contains(message), qPrintable(bannerText(f.window.get())));
        QCOMPARE(bannerIsRed(f.window.get()), red);
    }
}

void TestProjectOpening::recoveryOffer_data()
{
    QTest::addColumn<bool>("openCopyItself"); // the .recovery file is what the user opens
    QTest::addColumn<int>("answer");          // _cl_recoveryCopies::Choice
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("loadsCopy");
    QTest::addColumn<bool>("copyStays");
    using C = _cl_recoveryCopies::Choice;
    QTest::newRow("Kurtar") << false << int(C::Recover) << true << true << true;
    QTest::newRow("Sonra") << false << int(C::Later) << true << false << true;
    QTest::newRow("Sil") << false << int(C::Delete) << true << false << false;
    QTest::newRow("the copy opened itself is not offered") << true << int(C::Later) << false << true << true;
}

void TestProjectOpening::recoveryOffer()
{
    QFETCH(bool, openCopyItself);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, loadsCopy);
    QFETCH(bool, copyStays);
    MainWindowFixture f;
    const QString project = f.projectPath(QStringLiteral("Pump"));
    const QString copy = project + QStringLiteral(".recovery");
    // A project with unsaved changes when the program crashed: the crash
    // wrote its recovery copy (one revision on), the project file stayed.
    _cl_LadderProjeTabItem *item = f.newProject(QStringLiteral("Pump"));
    QVERIFY(item);
    editProject(item);
    f.window->onCrashDetected();
    QVERIFY(_cl_checkedDataFile::cl_fVerify(copy));
    const QByteArray saved = fileBytes(project);
    item->cl_fEditor()->cl_vDegisiklikVar = false;
    f.window->on_anatabFrame_tabCloseRequested(1);
    flushDeletes();

    f.openingAnswer = _cl_recoveryCopies::Choice(answer);
    f.window->cl_fProjeAc(openCopyItself ? copy : project, 1);
    QCOMPARE(f.openingOffered, asked ? QStringList{project} : QStringList());
    if (asked) {
        // The copy as the window shows it: the project's, made from the
        // file's state as it is.
        QCOMPARE(f.openingCopies.first().size(), 1);
        const _cl_recoveryCopies::CopyInfo &shown = f.openingCopies.first().first();
        QCOMPARE(shown.copy, copy);
        QCOMPARE(shown.project, project);
        QVERIFY(!shown.inFolder);
        QCOMPARE(int(shown.standing), int(_cl_recoveryCopies::CopyInfo::Standing::Builds));
    }
    QCOMPARE(f.window->cl_fTabs()->count(), 2);
    QCOMPARE(f.window->cl_fTabs()->tabText(1), QStringLiteral("Pump"));
    _cl_editor *editor = f.window->cl_fTabItems().last()->cl_fEditor();
    // The project is the project's file, however it was read.
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, project);
    QCOMPARE(editor->cl_vRecoveredFrom, loadsCopy ? copy : QString());
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vRevizyonNo, loadsCopy ? 2 : 1);
    QCOMPARE(QFileInfo::exists(copy), copyStays);
    QCOMPARE(QFileInfo(_cl_checkedDataFile::cl_fBackupName(project)).exists(), false);

    // Saving writes the project's file, keeping the file it replaces as the
    // project's backup; the copy it was read from goes with it, a copy kept
    // for later stays.
    editor->cl_vDegisiklikVar = true;
    QCOMPARE(int(editor->cl_fSaveToOwnFile()), int(_cl_editor::SaveResult::Saved));
    QVERIFY(fileBytes(project) != saved);
    QCOMPARE(fileBytes(_cl_checkedDataFile::cl_fBackupName(project)), saved);
    QCOMPARE(QFileInfo::exists(copy), copyStays && !loadsCopy);
}

void TestProjectOpening::recoveryCopyOfAnOlderProject()
{
    // The project file is of an older format, its recovery copy of this one:
    // the backup is taken of the project file, and the copy is read as what
    // it is.
    MainWindowFixture f;
    const QString project = f.projectPath(QStringLiteral("Pump"));
    _cl_LadderProjeTabItem *item = f.newProject(QStringLiteral("Pump"));
    QVERIFY(item);
    editProject(item);
    f.window->onCrashDetected();
    item->cl_fEditor()->cl_vDegisiklikVar = false;
    f.window->on_anatabFrame_tabCloseRequested(1);
    flushDeletes();
    const QByteArray old = withFormat(fileBytes(project), 11);
    QVERIFY(writeBytes(project, old));

    f.openingAnswer = _cl_recoveryCopies::Choice::Recover;
    f.window->cl_fProjeAc(project, 1);
    const QString backup = QFileInfo(project).absolutePath() + QStringLiteral("/Pump_bck11.zpr");
    QCOMPARE(fileBytes(backup), old);
    _cl_editor *editor = f.window->cl_fTabItems().last()->cl_fEditor();
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, project);
    QCOMPARE(editor->cl_vRecoveredFrom, project + QStringLiteral(".recovery"));
    QCOMPARE(editor->cl_vLoadedFormatVersion, 13);
}

void TestProjectOpening::everyOpeningKeepsItsWork_data()
{
    QTest::addColumn<QString>("opening");
    // A signal's number; 0: the session's end (the program goes on); -1: a crash.
    QTest::addColumn<int>("ending");
    // Where the copy goes: "beside" the project, the copy it was opened from
    // "itself", the data "folder".
    QTest::addColumn<QString>("copyAt");
    const QStringList openings[] = {
        {QStringLiteral("its file"), QStringLiteral("beside")},
        {QStringLiteral("its recovery copy"), QStringLiteral("itself")},
        {QStringLiteral("an upload"), QStringLiteral("beside")},
        {QStringLiteral("a new project whose file was removed since"), QStringLiteral("folder")},
        {QStringLiteral("an older version's backup"), QStringLiteral("beside")},
        {QStringLiteral("a tab behind another"), QStringLiteral("beside")},
        {QStringLiteral("its file, a copy kept beside it for later"), QStringLiteral("folder")},
        {QStringLiteral("a folder that takes no file"), QStringLiteral("folder")},
    };
    const QList<QPair<int, QString>> endings{{SIGTERM, QStringLiteral("SIGTERM")},
                                             {SIGHUP, QStringLiteral("SIGHUP")},
                                             {SIGINT, QStringLiteral("SIGINT")},
                                             {0, QStringLiteral("the session's end")},
                                             {-1, QStringLiteral("a crash")}};
    for (const QStringList &opening : openings) {
        for (const auto &ending : endings) {
            const QString row = opening.at(0) + QStringLiteral(", ") + ending.second;
            QTest::newRow(qPrintable(row)) << opening.at(0) << ending.first << opening.at(1);
        }
    }
}

// A project opened each way a project reaches a tab, changed with a key (a
// rung label), and the program ending without a question: by a termination
// signal (taken as the program takes it), a crash (what the crash handler
// asks of the window), or the desktop session's end. Its unsaved work lies
// whole in a recovery copy: beside the project, or in the copy it was opened
// from (replaced whole), or in the data folder where nothing beside it would
// be found or a copy of other work lies there already; the project, its
// backup and a copy kept for later stay as they were. After a signal or a
// crash the next start offers the copy where the user meets it (opening the
// project, or at start for a copy in the data folder) and what opens is the
// project, holding the change. After the session's end the program goes
// on, and a tab closed without a save leaves the place of its copy as it
// was before.
void TestProjectOpening::everyOpeningKeepsItsWork()
{
    QFETCH(QString, opening);
    QFETCH(int, ending);
    QFETCH(QString, copyAt);
    auto f = std::make_unique<MainWindowFixture>();
    QList<int> exitCodes;
    _cl_programEnd end(f->window.get(), [&exitCodes](int code) { exitCodes << code; });
    QVERIFY(end.cl_fInstall());
    const QString folder = f->window->cl_fRecoveryFolder();
    QDir(folder).removeRecursively();
    const auto noCopiesLeft = qScopeGuard([&folder] { QDir(folder).removeRecursively(); });
    // A project saved twice, so a backup lies beside it.
    const QString pump = f->projectPath(QStringLiteral("Pump"));
    {
        _cl_LadderProjeTabItem *made = f->newQuietProject(QStringLiteral("Pump"));
        QVERIFY(made);
        editProject(made);
        made->cl_fEditor()->cl_fProjeKaydet();
        f->window->on_anatabFrame_tabCloseRequested(1);
        flushDeletes();
        f->finishBanner();
    }
    const QString backup = _cl_checkedDataFile::cl_fBackupName(pump);
    QVERIFY(QFileInfo::exists(backup));
    const QString pumpFolder = QFileInfo(pump).absolutePath();
    const QString besideCopy = pump + QStringLiteral(".recovery");
    f->openingAnswer = _cl_recoveryCopies::Choice::Later;
    const auto openTab = [&f](const QString &path) -> _cl_LadderProjeTabItem * {
        openWithTheOpenButton(*f, path);
        const QList<int> found = tabsOn(*f, path);
        return found.isEmpty() ? nullptr : f->window->cl_fTabItems().at(found.first());
    };

    // The opening. `path`: the project's file, where it saves; `source`: the
    // copy it was opened from.
    QString path = pump;
    QString source;
    _cl_LadderProjeTabItem *tab = nullptr;
    std::unique_ptr<MountedFolder> readOnly;
    QByteArray keptBytes; // a copy left beside the project for later
    if (opening == QStringLiteral("its file") || opening == QStringLiteral("a folder that takes no file") ||
        opening == QStringLiteral("a tab behind another")) {
        tab = openTab(pump);
    } else if (opening == QStringLiteral("its file, a copy kept beside it for later")) {
        QVERIFY(QFile::copy(pump, besideCopy));
        keptBytes = fileBytes(besideCopy);
        tab = openTab(pump); // "Sonra"
        QCOMPARE(f->openingOffered, QStringList{pump});
    } else if (opening == QStringLiteral("its recovery copy")) {
        QVERIFY(QFile::copy(pump, besideCopy));
        f->openingAnswer = _cl_recoveryCopies::Choice::Recover;
        openWithTheOpenButton(*f, pump);
        source = besideCopy;
        tab = f->window->cl_fTabItems().value(0);
    } else if (opening == QStringLiteral("an upload")) {
        path = pumpFolder + QStringLiteral("/Yuklenen.zpr");
        QVERIFY(QFile::copy(pump, path));
        _plc_item *card = f->window->cl_fDeviceList()->cl_fAddCard();
        card->cl_vUploadPath = path;
        emit card->cl_fUploadOK(card);
        tab = f->window->cl_fTabItems().value(0);
    } else if (opening == QStringLiteral("a new project whose file was removed since")) {
        // Chosen as "Yeni.zpr" in the projects' folder: made in a folder of
        // its own, whose file then goes (a new project whose file could not
        // be written keeps no tab: nothing of it is left).
        path = f->projectPath(QStringLiteral("Yeni"));
        const QString chosen = f->projects.path() + QStringLiteral("/Yeni.zpr");
        f->window->cl_vNewDialog = [chosen](const QString &, const QString &) { return chosen; };
        click(f->window->cl_fStartPage()->cl_fItems().at(0)->cl_oButon); // "Yeni"
        QVERIFY(QFile::remove(path));
        QVERIFY(!QFileInfo::exists(path));
        tab = f->window->cl_fTabItems().value(0);
        if (tab)
            tab->cl_fKonfigTimer()->stop();
    } else if (opening == QStringLiteral("an older version's backup")) {
        path = pumpFolder + QStringLiteral("/Pump_bck11.zpr");
        QVERIFY(writeBytes(path, withFormat(fileBytes(pump), 11)));
        tab = openTab(path);
    }
    QVERIFY(tab);
    QCOMPARE(tab->cl_fEditor()->cl_oProjeKunyesi.cl_vDosyaYolu, path);
    QCOMPARE(tab->cl_fEditor()->cl_vRecoveredFrom, source);
    editProject(tab);
    if (QTest::currentTestFailed())
        return;
    const int labels = tab->cl_fEditor()->cl_oAktifLayer->cl_fLabelCount();
    if (opening == QStringLiteral("a tab behind another")) {
        QVERIFY(f->newQuietProject(QStringLiteral("Fan")));
        QVERIFY(f->window->cl_fTabs()->currentWidget() != tab);
    }
    if (opening == QStringLiteral("a folder that takes no file")) {
        readOnly = std::make_unique<MountedFolder>(pumpFolder, MountedFolder::Kind::ReadOnly);
        if (!readOnly->cl_fActive())
            QSKIP(qPrintable(readOnly->cl_fError()));
    }
    const QByteArray projectBytes = fileBytes(path);
    const QByteArray backupBytes = fileBytes(backup);
    const QByteArray pumpBytes = fileBytes(pump);
    // Where the copy goes outside the data folder, and what lies there now.
    QString copy = copyAt == QStringLiteral("beside")   ? path + QStringLiteral(".recovery")
                   : copyAt == QStringLiteral("itself") ? source
                                                        : QString();
    const bool copyPlaceTaken = !copy.isEmpty() && QFileInfo::exists(copy);
    const QByteArray copyPlaceBytes = copyPlaceTaken ? fileBytes(copy) : QByteArray();

    // The ending.
    if (ending > 0) {
        QVERIFY(::raise(ending) == 0);
        QTRY_COMPARE(exitCodes, QList<int>{128 + ending});
    } else if (ending < 0) {
        f->window->onCrashDetected();
    } else {
        f->window->cl_fWriteRecoveryCopies(true); // what the session's request runs
    }
    readOnly.reset();

    if (copyAt == QStringLiteral("folder")) {
        const QStringList left = QDir(folder).entryList(QDir::Files);
        QCOMPARE(left.size(), 1);
        copy = folder + left.first();
        QVERIFY2(copy.endsWith(QStringLiteral(".zpr.recovery")), qPrintable(copy));
    }
    QVERIFY2(_cl_checkedDataFile::cl_fVerify(copy), qPrintable(copy));
    // Written now: the copy it was opened from is the newer one.
    if (copyPlaceTaken)
        QVERIFY(fileBytes(copy) != copyPlaceBytes);
    QCOMPARE(fileBytes(path), projectBytes);
    QCOMPARE(fileBytes(pump), pumpBytes);
    QCOMPARE(fileBytes(backup), backupBytes);
    if (!keptBytes.isEmpty())
        QCOMPARE(fileBytes(besideCopy), keptBytes);

    if (ending == 0) {
        // The program goes on; the user closes the tabs without saving.
        closeEveryTabSaying(*f, 2);
        if (copyAt != QStringLiteral("folder"))
            QCOMPARE(QFileInfo::exists(copy), copyPlaceTaken);
        if (copyPlaceTaken)
            QCOMPARE(fileBytes(copy), copyPlaceBytes);
        if (!keptBytes.isEmpty())
            QCOMPARE(fileBytes(besideCopy), keptBytes);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
        return;
    }

    // The next start (the projects' folder stays).
    f->window.reset();
    flushDeletes();
    MainWindowFixture next;
    next.leftCopyAnswer = _cl_recoveryCopies::Choice::Recover;
    next.openingAnswer = _cl_recoveryCopies::Choice::Recover;
    QStringList &asked = next.openingOffered;
    next.window->cl_fStartupDosyaAc(); // what the start runs
    if (copyAt == QStringLiteral("folder")) {
        QCOMPARE(next.leftCopiesOffered, QStringList{path});
    } else {
        QCOMPARE(next.leftCopiesOffered, QStringList());
        openWithTheOpenButton(next, path);
        QCOMPARE(asked, QStringList{path});
    }
    QCOMPARE(next.window->cl_fTabItems().size(), 1);
    const _cl_editor *opened = next.window->cl_fTabItems().first()->cl_fEditor();
    QCOMPARE(opened->cl_oProjeKunyesi.cl_vDosyaYolu, path);
    QCOMPARE(opened->cl_vRecoveredFrom, copy);
    QCOMPARE(opened->cl_oAktifLayer->cl_fLabelCount(), labels);
    if (!keptBytes.isEmpty()) {
        // The copy kept for later is offered too, once the project's tab is
        // closed: opening the project offers it, and it holds its own work.
        closeEveryTabSaying(next, 2);
        asked.clear();
        openWithTheOpenButton(next, pump);
        QCOMPARE(asked, QStringList{pump});
        QCOMPARE(next.window->cl_fTabItems().size(), 1);
        const _cl_editor *kept = next.window->cl_fTabItems().first()->cl_fEditor();
        QCOMPARE(kept->cl_vRecoveredFrom, besideCopy);
        QCOMPARE(kept->cl_oAktifLayer->cl_fLabelCount(), labels - 1);
    }
}

// The session asked for the copies and then did not end: the user saves the
// project opened from its recovery copy. The save goes into the project's
// own file, and the copy it came from, whose work the save holds, goes.
void TestProjectOpening::aRecoveredProjectSavedAfterTheSessionAskedKeepsItsSave()
{
    MainWindowFixture f;
    const QByteArray made = makeProject(f, QStringLiteral("Pump"));
    QVERIFY(!made.isEmpty());
    const QString pump = f.projectPath(QStringLiteral("Pump"));
    const QString copy = pump + QStringLiteral(".recovery");
    QVERIFY(QFile::copy(pump, copy));
    f.openingAnswer = _cl_recoveryCopies::Choice::Recover;
    openWithTheOpenButton(f, pump);
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    _cl_editor *editor = f.window->cl_fTabItems().first()->cl_fEditor();
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, pump);
    QCOMPARE(editor->cl_vRecoveredFrom, copy);
    editProject(f.window->cl_fTabItems().first());
    f.window->cl_fWriteRecoveryCopies(true);
    const QByteArray atSessionEnd = fileBytes(copy);
    QVERIFY(atSessionEnd != made);
    editProject(f.window->cl_fTabItems().first());
    editor->setFocus();
    QTest::keyClick(editor->viewport(), Qt::Key_S, Qt::ControlModifier); // "Kaydet"
    QTRY_VERIFY(!editor->cl_vDegisiklikVar);
    const QByteArray saved = fileBytes(pump);
    QVERIFY(saved != made);
    QVERIFY(!QFileInfo::exists(copy));
    closeEveryTabSaying(f, 2);
    QCOMPARE(fileBytes(pump), saved);
    QVERIFY(!QFileInfo::exists(copy));
}

void TestProjectOpening::newProject_data()
{
    QTest::addColumn<QString>("chosen"); // below the test's folder; empty: cancelled
    QTest::addColumn<bool>("existing");  // a project of that name is there already
    QTest::addColumn<bool>("made");
    QTest::newRow("new folder and file") << "Work/Tank.zpr" << false << true;
    QTest::newRow("folder exists already") << "Work/Tank.zpr" << false << true;
    QTest::newRow("typed without extension") << "Work/Tank" << false << true;
    QTest::newRow("extension in capitals") << "Work/Tank.ZPR" << false << true;
    QTest::newRow("project exists: refused") << "Work/Tank.zpr" << true << false;
    QTest::newRow("cancelled") << "" << false << false;
}

void TestProjectOpening::newProject()
{
    QFETCH(QString, chosen);
    QFETCH(bool, existing);
    QFETCH(bool, made);
    QTemporaryDir base;
    QDir().mkpath(base.path() + QStringLiteral("/Work"));
    const QString projectFile = base.path() + QStringLiteral("/Work/Tank/Tank.zpr");
    if (QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("folder exists already"))
        QDir().mkpath(QFileInfo(projectFile).absolutePath());
    if (existing) {
        QDir().mkpath(QFileInfo(projectFile).absolutePath());
        QVERIFY(writeBytes(projectFile, "a project of someone else"));
    }
    const QString settings = _cl_generalSettings::cl_fPath();
    QFile::remove(settings);
    QVERIFY(QFile::copy(ShippedData::cl_fShippedFolder() + QStringLiteral("/kybgnrl1.dat"), settings));
    QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner);

    MainWindowFixture f;
    const QString startFolder = f.window->cl_vWorkPath;
    QStringList offered;
    f.window->cl_vNewDialog = [&](const QString &folder, const QString &filter) {
        offered << folder << filter;
        return chosen.isEmpty() ? QString() : base.path() + QLatin1Char('/') + chosen;
    };
    _cl_frmTaban *start = f.window->cl_fStartPage();
    click(start->cl_fItems().at(0)->cl_oButon); // "Yeni"
    QCOMPARE(offered, (QStringList{startFolder, QStringLiteral("KYB PLC dosyaları (*.zpr)")}));
    QCOMPARE(f.window->cl_fTabs()->count(), made ? 2 : 1);
    if (existing) {
        QCOMPARE(fileBytes(projectFile), QByteArray("a project of someone else"));
        QVERIFY(bannerText(f.window.get()).contains(QStringLiteral("Bu isimde bir proje zaten var")));
        QVERIFY(bannerIsRed(f.window.get()));
    }
    if (made) {
        // The project file has its extension whatever was typed, so "Aç"
        // lists it; its tag list sits beside it under the file's name.
        const QString madeFile = chosen.endsWith(QLatin1String(".ZPR"))
                                     ? base.path() + QStringLiteral("/Work/Tank/Tank.ZPR")
                                     : projectFile;
        QVERIFY(_cl_checkedDataFile::cl_fVerify(madeFile));
        QVERIFY(QFileInfo::exists(madeFile + QStringLiteral(".csv")));
        QVERIFY(!QFileInfo::exists(base.path() + QStringLiteral("/Work/Tank/Tank")));
        QCOMPARE(f.window->cl_fTabItems().constFirst()->cl_fEditor()->cl_oProjeKunyesi.cl_vDosyaYolu, madeFile);
    }
    // The next dialog starts in the folder chosen, which the general settings keep.
    const QString expectedFolder = chosen.isEmpty() ? startFolder : base.path() + QStringLiteral("/Work");
    QCOMPARE(f.window->cl_vWorkPath, expectedFolder);
    QString stored;
    _cl_generalSettings::cl_fRead(settings, &stored);
    QCOMPARE(stored, expectedFolder);
    offered.clear();
    chosen.clear();
    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    click(start->cl_fItems().at(0)->cl_oButon);
    QCOMPARE(offered.value(0), expectedFolder);
}

void TestProjectOpening::aNewProjectIsNamedAsItsFileAndLeavesNothingWhenRefused_data()
{
    QTest::addColumn<QString>("typed");  // into the real chooser, in the folder "Work"
    QTest::addColumn<QString>("disk");   // "", "full" or "read-only"
    QTest::addColumn<QString>("folder"); // the project's folder in "Work"; empty: none made
    QTest::newRow("a name with a dot") << "Hat.2"
                                       << ""
                                       << "Hat.2";
    QTest::newRow("a name with a dot and the extension") << "Hat.2.zpr"
                                                         << ""
                                                         << "Hat.2";
    QTest::newRow("a hidden name") << ".gizli"
                                   << ""
                                   << ".gizli";
    QTest::newRow("a full disk") << "Tank"
                                 << "full"
                                 << "";
    QTest::newRow("a read-only folder") << "Tank"
                                        << "read-only"
                                        << "";
}

// "Yeni" with the name typed into its chooser: the project's folder and its
// tab are named as the file, dots and all ("Hat.2", not "Hat"; ".gizli" a
// folder of its own). On a full disk or in a folder that takes nothing, the
// red banner names the whole path and the system's reason, and nothing of
// the project is left: no tab, no folder, no file.
void TestProjectOpening::aNewProjectIsNamedAsItsFileAndLeavesNothingWhenRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, disk);
    QFETCH(QString, folder);
    MainWindowFixture f(QSize(1024, 700));
    f.window->cl_vBannerTimeMs = 3600000;
    const QString work = f.projects.path() + QStringLiteral("/Work");
    QVERIFY(QDir().mkpath(work));
    const QStringList before = entriesOf(work);
    const int tabs = f.window->cl_fTabs()->count();
    std::unique_ptr<MountedFolder> mounted;
    if (!disk.isEmpty()) {
        mounted = std::make_unique<MountedFolder>(
            work, disk == QLatin1String("full") ? MountedFolder::Kind::Full : MountedFolder::Kind::ReadOnly);
        if (!mounted->cl_fActive())
            QSKIP(qPrintable(QStringLiteral("no file system of its own: ") + mounted->cl_fError()));
    }
    SaveDialogUser user(work + QLatin1Char('/') + typed, QMessageBox::Ok);
    f.window->cl_fTabs()->setCurrentIndex(0);
    click(f.window->cl_fStartPage()->cl_fItems().at(0)->cl_oButon); // "Yeni"
    QVERIFY(user.cl_vSeen);
    QCOMPARE(user.cl_vQuestions, QStringList());
    f.finishBanner();
    if (folder.isEmpty()) {
        QCOMPARE(f.window->cl_fTabs()->count(), tabs);
        QVERIFY(bannerIsRed(f.window.get()));
        const QString told = bannerPlainText(f.window.get());
        const QString tank = work + QStringLiteral("/Tank");
        const QString expected =
            disk == QLatin1String("full")
                ? QStringLiteral("Proje kaydedilemedi! %1/Tank.zpr (dosya yazılamadı: %2)")
                      .arg(tank, SystemReason::cl_fText(ENOSPC))
                : QStringLiteral("Proje klasörü oluşturulamadı: %1 (%2)")
                      .arg(tank, SystemReason::cl_fText(EROFS));
        QCOMPARE(told, expected);
        QStringList left = entriesOf(work);
        left.removeOne(QStringLiteral(".filler")); // the full disk's
        QCOMPARE(left, before);
        return;
    }
    QCOMPARE(f.window->cl_fTabs()->count(), tabs + 1);
    const QString file =
        work + QLatin1Char('/') + folder + QLatin1Char('/') + folder + QStringLiteral(".zpr");
    _cl_LadderProjeTabItem *tab = f.window->cl_fTabItems().last();
    tab->cl_fKonfigTimer()->stop();
    QCOMPARE(tab->cl_fEditor()->cl_oProjeKunyesi.cl_vDosyaYolu, file);
    QCOMPARE(tab->cl_fEditor()->cl_oProjeKunyesi.cl_vProjeAdi, folder);
    QCOMPARE(f.window->cl_fTabs()->tabText(tabs), folder);
    QVERIFY(_cl_checkedDataFile::cl_fVerify(file));
    QCOMPARE(entriesOf(work), QStringList(before) << folder);
}

namespace {

// A new project "Hat" with a CPU placed (commands come from the library
// then) whose main program, or a new sub-program of the given name, holds
// three rungs of a contact and a coil; saved to path and its tab closed.
// Gives back the places of the six objects, nothing when a step failed.
QList<QPointF> saveThreeRungProject(MainWindowFixture &f, const QString &path,
                                    const QString &subProgram = QString(), bool ladderSubProgram = false)
{
    _cl_LadderProjeTabItem *item = f.newProject(QStringLiteral("Hat"));
    if (!item)
        return {};
    _cl_editor *editor = item->cl_fEditor();
    if (editor->cl_oKonfig->cl_fModulEkle(QStringLiteral("RZV-196R"), 25) < 0)
        return {};
    editor->cl_vOperandManager->cl_vCpuConfigured = 1;
    editor->cl_fKonfigKomutlarYukle();
    _cl_layer *page = editor->cl_oLayerList.first();
    if (!subProgram.isEmpty()) {
        if (ladderSubProgram) {
            // The kind the tree's window offers second: a ladder sub-program.
            QComboBox *groups = editor->cl_oAltProgramCombo;
            groups->setCurrentIndex(groups->findData(1));
            emit groups->activated(groups->currentIndex());
            editor->cl_oDetayCombo->setCurrentIndex(editor->cl_oDetayCombo->findData(0));
        }
        _cl_projeOgesi *added = editor->cl_fAddLayer(subProgram, QString());
        if (!added || !added->cl_oLayer)
            return {};
        page = added->cl_oLayer;
    }
    // The shipped library: 0 a normally open contact, 6 a coil.
    for (int row = 0; row < 3; ++row) {
        _cl_object *contact = page->cl_fCreateObject(0, QPointF(31.2, 160 + 110 * row));
        _cl_object *coil = page->cl_fCreateObject(6, QPointF(131.2, 160 + 110 * row));
        if (!contact || !coil)
            return {};
        page->cl_fConnectToRail(contact->cl_vItemNo, true);
        page->cl_fConnectCommands(contact->cl_vItemNo, coil->cl_vItemNo);
    }
    const QList<QPointF> made = objectPlaces(page);
    if (!editor->cl_fProjeKaydetDosya(path))
        return {};
    editor->cl_vDegisiklikVar = false;
    f.window->on_anatabFrame_tabCloseRequested(f.window->cl_fTabs()->indexOf(item));
    flushDeletes();
    f.finishBanner();
    return made;
}

// Ctrl+I with the cursor on the page's top rung inserts a row there.
void insertRowAtTopRung(_cl_editor *opened, _cl_layer *page)
{
    page->cl_vCursor->setPos(31.2, 160);
    opened->setFocus();
    QTest::keyClick(opened->viewport(), Qt::Key_I, Qt::ControlModifier);
}

} // namespace

void TestProjectOpening::aPageShownLaterHasItsRungsAndKeepsItsEdits()
{
    cpusiniflari::kaydet(); // as the program does at start
    MainWindowFixture f;
    const QString path = f.projectPath(QStringLiteral("Hat"));
    const QList<QPointF> made = saveThreeRungProject(f, path, QStringLiteral("Dolum"));
    QCOMPARE(made.size(), 6);

    // Opened again: the sub-program waits as its record until it is shown.
    f.window->cl_fProjeAc(path, 1);
    _cl_editor *opened = f.window->cl_fTabItems().last()->cl_fEditor();
    _cl_layer *dolum = pageNamed(opened, QStringLiteral("Dolum"));
    QVERIFY(dolum);
    QVERIFY(dolum->cl_fIsPending());
    QVERIFY(objectPlaces(dolum).isEmpty());
    // The tree slides down under the toolbar button named after the page
    // shown.
    showPageFromTheTree(opened, QStringLiteral("Dolum"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(opened->scene(), dolum);
    QCOMPARE(objectPlaces(dolum), made);

    // An edit on the page shown (a row inserted at the top rung), saved with
    // Ctrl+S, is there when the project is opened once more.
    insertRowAtTopRung(opened, dolum);
    QVERIFY(opened->cl_vDegisiklikVar);
    const QList<QPointF> edited = objectPlaces(dolum);
    QCOMPARE(edited.size(), 6);
    QVERIFY(edited != made);
    QTest::keyClick(opened->viewport(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!opened->cl_vDegisiklikVar);
    f.window->on_anatabFrame_tabCloseRequested(f.window->cl_fTabs()->count() - 1);
    flushDeletes();
    f.finishBanner();

    f.window->cl_fProjeAc(path, 1);
    _cl_editor *again = f.window->cl_fTabItems().last()->cl_fEditor();
    _cl_layer *reread = pageNamed(again, QStringLiteral("Dolum"));
    QVERIFY(reread && reread->cl_fIsPending());
    reread->cl_fEnsureBuilt();
    QCOMPARE(objectPlaces(reread), edited);
}

void TestProjectOpening::theFirstPageIsThereAtOnceWhenAProjectOpens()
{
    cpusiniflari::kaydet(); // as the program does at start
    MainWindowFixture f;
    const QString path = f.projectPath(QStringLiteral("Hat"));
    const QList<QPointF> made = saveThreeRungProject(f, path);
    QCOMPARE(made.size(), 6);

    // Opened again: the main program is on screen, with its rungs, from the
    // first paint of its view on.
    FirstPaintWatcher watcher;
    f.window->cl_fProjeAc(path, 1);
    _cl_editor *opened = f.window->cl_fTabItems().last()->cl_fEditor();
    _cl_layer *main = opened->cl_oLayerList.first();
    QCOMPARE(opened->scene(), main);
    QVERIFY(opened->isVisible());
    QVERIFY(!main->cl_fIsPending());
    QTRY_VERIFY(watcher.itemsAtFirstPaint(opened) >= 0);
    QCOMPARE(watcher.itemsAtFirstPaint(opened), main->items().size());
    QCOMPARE(objectPlaces(main), made);

    // At once the user clicks the coil of the second rung and deletes it.
    const QPointF coilPlace = made.at(3);
    _cl_object *coil = nullptr;
    for (QGraphicsItem *graphicsItem : main->items()) {
        if (graphicsItem->type() == _cl_object::Type && graphicsItem->pos() == coilPlace)
            coil = static_cast<_cl_object *>(graphicsItem);
    }
    QVERIFY(coil);
    opened->ensureVisible(coil);
    const QPoint at = opened->mapFromScene(coil->sceneBoundingRect().center());
    QTest::mouseClick(opened->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(coil->isSelected());
    QCOMPARE(main->selectedItems(), QList<QGraphicsItem *>{coil});
    opened->setFocus();
    QTest::keyClick(opened->viewport(), Qt::Key_Delete);
    QVERIFY(opened->cl_vDegisiklikVar);
    QList<QPointF> left = made;
    left.removeOne(coilPlace);
    QCOMPARE(objectPlaces(main), left);
}

// "Aç" shows the first page at once; the other pages are made while the
// program is idle, a record at a time here, and the keys the user presses in
// between are handled at once on the page shown, without waiting for the
// rest of the build. The page built so is the page as saved, and edits work.
void TestProjectOpening::theOtherPagesAreBuiltWhileTheUserWorks()
{
    cpusiniflari::kaydet(); // as the program does at start
    MainWindowFixture f;
    const QString path = f.projectPath(QStringLiteral("Hat"));
    const QList<QPointF> made = saveThreeRungProject(f, path, QStringLiteral("Dolum"));
    QCOMPARE(made.size(), 6);

    f.window->cl_vOpenDialog = [path](const QString &, const QStringList &) { return QStringList{path}; };
    f.window->cl_fTabs()->setCurrentIndex(0);
    QToolButton *open = nullptr;
    for (_botonformitem *item : f.window->cl_fStartPage()->cl_fItems()) {
        if (item->cl_oButon && item->cl_oButon->text() == QStringLiteral("Aç"))
            open = item->cl_oButon;
    }
    QVERIFY(open);
    FirstPaintWatcher watcher;
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    _cl_editor *opened = f.window->cl_fTabItems().last()->cl_fEditor();
    _cl_layer *main = opened->cl_oLayerList.first();
    _cl_layer *dolum = pageNamed(opened, QStringLiteral("Dolum"));
    QVERIFY(dolum && dolum->cl_fIsPending());
    QVERIFY(objectPlaces(dolum).isEmpty());
    QVERIFY(opened->cl_oIdlePageBuilder);
    opened->cl_oIdlePageBuilder->cl_vRecordsPerStep = 1;

    // The event loop runs until the first records of "Dolum" are items:
    // the main program was painted first, with everything it holds.
    for (int pass = 0; pass < 10000 && objectPlaces(dolum).isEmpty() && dolum->cl_fIsPending(); ++pass)
        QCoreApplication::processEvents();
    QVERIFY(watcher.itemsAtFirstPaint(opened) >= 0);
    QCOMPARE(opened->scene(), main);
    QCOMPARE(watcher.itemsAtFirstPaint(opened), main->items().size());
    QVERIFY(dolum->cl_fIsPending());
    const int builtSoFar = objectPlaces(dolum).size();
    QVERIFY(builtSoFar > 0 && builtSoFar < made.size());
    QVERIFY(opened->cl_oIdlePageBuilder->cl_fIsRunning());

    // A contact typed at the top of the main program in the middle of it:
    // placed at once, and "Dolum" is no further than it was.
    opened->setFocus();
    QTest::keyClick(opened->viewport(), Qt::Key_Home, Qt::ControlModifier);
    const int before = main->cl_fObjectCount();
    QTest::keyClick(opened->viewport(), Qt::Key_N);
    QTest::keyClick(opened->viewport(), Qt::Key_A);
    QCOMPARE(main->cl_fObjectCount(), before + 1);
    QVERIFY(dolum->cl_fIsPending());
    QCOMPARE(objectPlaces(dolum).size(), builtSoFar);

    // The rest is built while nothing else happens, and the build stops.
    for (int pass = 0; pass < 10000 && opened->cl_oIdlePageBuilder->cl_fIsRunning(); ++pass)
        QCoreApplication::processEvents();
    QVERIFY(!opened->cl_oIdlePageBuilder->cl_fIsRunning());
    QVERIFY(!dolum->cl_fIsPending());
    QCOMPARE(objectPlaces(dolum), made);

    // The page clicked in the tree shows its rungs, and an edit on it works.
    showPageFromTheTree(opened, QStringLiteral("Dolum"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(opened->scene(), dolum);
    QCOMPARE(objectPlaces(dolum), made);
    insertRowAtTopRung(opened, dolum);
    QVERIFY(objectPlaces(dolum) != made);
    QCOMPARE(objectPlaces(dolum).size(), made.size());
    opened->cl_vDegisiklikVar = false;
}

// A project uploaded from a controller through a card of the start page's
// device list was saved under a name the user chose: the tab and the project
// take that file's name, not the one stored inside, and so does "Son
// Projeler", where the copy and its original are told apart by the folders
// their files lie in.
void TestProjectOpening::anUploadedProjectIsNamedAfterItsFile()
{
    MainWindowFixture f;
    QVERIFY(!makeProject(f, QStringLiteral("Pump")).isEmpty());
    const QString uploaded = f.projects.path() + QStringLiteral("/Uploaded_1.zpr");
    QVERIFY(QFile::copy(f.projectPath(QStringLiteral("Pump")), uploaded));

    _plc_item *card = f.window->cl_fDeviceList()->cl_fAddCard();
    card->cl_vUploadPath = uploaded;
    emit card->cl_fUploadOK(card);
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    _cl_editor *editor = f.window->cl_fTabItems().first()->cl_fEditor();
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, uploaded);
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vProjeAdi, QStringLiteral("Uploaded_1"));
    QCOMPARE(f.tabTexts().last(), QStringLiteral("Uploaded_1"));

    // "Son Projeler" opened from the start page, as the user reads it: the
    // copy under its own name, the original once, each with its folder.
    QLabel *list = f.showRecentProjects();
    QVERIFY(list);
    // Each title with the folder under it, as the list reads.
    QTextDocument shown;
    shown.setHtml(list->text());
    QStringList entries;
    QString title;
    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
        const QString line = block.text().trimmed();
        if (line.startsWith(QStringLiteral("Klasör :")))
            entries << title + QStringLiteral(" in ") +
                           line.mid(8).section(QChar::LineSeparator, 0, 0).trimmed();
        else if (!line.isEmpty() && !line.contains(QLatin1Char(':')))
            title = line;
    }
    const QString copyEntry = QStringLiteral("Uploaded_1 in ") + QDir::toNativeSeparators(f.projects.path());
    const QString originalEntry =
        QStringLiteral("Pump in ") +
        QDir::toNativeSeparators(QFileInfo(f.projectPath(QStringLiteral("Pump"))).path());
    QVERIFY2(entries.contains(copyEntry), qPrintable(entries.join(QLatin1Char('\n'))));
    QCOMPARE(entries.count(originalEntry), 1);
    QVERIFY2(!entries.contains(QStringLiteral("Pump in ") + QDir::toNativeSeparators(f.projects.path())),
             qPrintable(entries.join(QLatin1Char('\n'))));
    QCOMPARE(entries.indexOf(copyEntry), 0); // the newest first
    // The copy's title opens the copy.
    f.window->on_anatabFrame_tabCloseRequested(1);
    flushDeletes();
    const QVector<QPoint> links = linkPoints(list);
    QVERIFY(links.size() >= 2);
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, links.at(0));
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    QCOMPARE(f.window->cl_fTabItems().first()->cl_fProjectPath(), uploaded);

    // A project opened afterwards keeps the name stored inside it; its tab
    // shows the file's name with it, the two differing.
    QVERIFY(
        QFile::copy(f.projectPath(QStringLiteral("Pump")), f.projects.path() + QStringLiteral("/Copy.zpr")));
    f.window->cl_fProjeAc(f.projects.path() + QStringLiteral("/Copy.zpr"), 1);
    QCOMPARE(f.window->cl_fTabItems().last()->cl_fEditor()->cl_oProjeKunyesi.cl_vProjeAdi,
             QStringLiteral("Pump"));
    QCOMPARE(f.tabTexts().last(), QStringLiteral("Copy (proje: Pump)"));
}

// The cross on a project's tab takes its built page down with every object
// and wire on it, and the start page and the other project stay.
void TestProjectOpening::closingTheTabTakesItsPagesItems()
{
    MainWindowFixture f;
    QVERIFY(f.newProject(QStringLiteral("Fan")));
    _cl_LadderProjeTabItem *item = f.newProject(QStringLiteral("Hat"));
    QVERIFY(item);
    _cl_editor *editor = item->cl_fEditor();
    QVERIFY(editor->cl_oKonfig->cl_fModulEkle(QStringLiteral("RZV-196R"), 25) >= 0);
    editor->cl_vOperandManager->cl_vCpuConfigured = 1;
    editor->cl_fKonfigKomutlarYukle();
    _cl_layer *page = editor->cl_oLayerList.first();
    QList<QPointer<QObject>> items;
    // The shipped library: 0 a normally open contact, 6 a coil.
    for (int row = 0; row < 20; ++row) {
        _cl_object *previous = nullptr;
        for (int column = 0; column < 4; ++column) {
            _cl_object *object =
                page->cl_fCreateObject(column == 3 ? 6 : 0, QPointF(31.2 + 100 * column, 160 + 110 * row));
            QVERIFY(object);
            items << object;
            if (previous)
                page->cl_fConnectCommands(previous->cl_vItemNo, object->cl_vItemNo);
            else
                page->cl_fConnectToRail(object->cl_vItemNo, true);
            previous = object;
        }
    }
    const int objects = items.size();
    for (int number = 0; number < _cl_layer::cl_cTableSize; ++number) {
        if (_cl_connector *wire = page->cl_fConnector(number))
            items << wire;
    }
    QCOMPARE(items.size(), 2 * objects);
    QPointer<_cl_layer> alive(page);
    editor->cl_vDegisiklikVar = false;

    QTabWidget *tabs = f.window->cl_fTabs();
    QWidget *cross = tabs->tabBar()->tabButton(tabs->indexOf(item), QTabBar::RightSide);
    QVERIFY(cross);
    QTest::mouseClick(cross, Qt::LeftButton, Qt::NoModifier, cross->rect().center());
    flushDeletes();
    QVERIFY(!alive);
    for (const QPointer<QObject> &gone : qAsConst(items))
        QVERIFY(!gone);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(1), QStringLiteral("Fan"));
}

namespace {
// Far beyond a project's bound; laid as a hole, it costs no disk.
const qint64 kLargeProject = BoundedFile::cl_fBound(BoundedFile::Kind::Project) + 64 * 1024 * 1024;
} // namespace

void TestProjectOpening::aFileThatCannotBeReadOpensNoTab_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // the banner's text, as a pattern
    const QString noFormat = QStringLiteral("Proje dosyası bozuk, açılamadı: .*/bozuk/Rastgele\\.zpr "
                                            "\\(\"dosya başı\" bölümü okunamıyor\\)\\.");
    // Where the cut falls decides which block the reader names.
    QTest::newRow("a project cut short") << "cut" << kCutShort;
    QTest::newRow("random bytes") << "random" << noFormat;
    QTest::newRow("random bytes of a newer number")
        << "newer"
        << QRegularExpression::escape(QStringLiteral(
               "Bu proje Lumera editör programının daha güncel bir versiyonu ile oluşturulmuş. "
               "Lütfen Lumera sürümünü güncelleyiniz."));
    QTest::newRow("an empty file") << "empty" << noFormat;
    QTest::newRow("a folder named .zpr")
        << "folder"
        << "Proje dosyası açılamadı: .*/bozuk/Rastgele\\.zpr \\(bir klasör, dosya değil\\)";
    // What is no file is refused before a byte of it is read: the link is
    // not followed into endless zeros, the pipe not waited on.
    const QString notAFile = QStringLiteral("Proje dosyası açılamadı: .*/bozuk/Rastgele\\.zpr \\(bir dosya "
                                            "değil: bir aygıt, boru ya da soket\\)");
    QTest::newRow("a link to /dev/zero") << "device link" << notAFile;
    QTest::newRow("a named pipe") << "pipe" << notAFile;
    QTest::newRow("far beyond any project, with a valid head")
        << "large"
        << QStringLiteral(
               "Proje dosyası açılamadı: .*/bozuk/Rastgele\\.zpr \\(çok büyük: %1, bu tür bir dosya "
               "en çok %2 olur\\)")
               .arg(QRegularExpression::escape(BoundedFile::cl_fSizeText(kLargeProject)),
                    QRegularExpression::escape(
                        BoundedFile::cl_fSizeText(BoundedFile::cl_fBound(BoundedFile::Kind::Project))));
}

// A file that cannot be read whole, opened with "Aç": the red banner says
// why, no tab opens, the start page stays in front, and nothing is written
// beside the file (no copy in an "older format", no tag list).
void TestProjectOpening::aFileThatCannotBeReadOpensNoTab()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    MainWindowFixture f(QSize(1280, 800));
    const QByteArray pump = makeProject(f, QStringLiteral("Pump"));
    QVERIFY(!pump.isEmpty());
    const QString folder = f.projects.path() + QStringLiteral("/bozuk");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Rastgele.zpr");
    QByteArray bytes;
    if (kind == QLatin1String("cut"))
        bytes = pump.left(qMin(3000, pump.size() / 2));
    else if (kind == QLatin1String("random"))
        bytes = QByteArray::fromHex("fff96160a7c3550e19d2b8f04d6a1c3397e15b2c");
    else if (kind == QLatin1String("newer"))
        bytes = QByteArray::fromHex("3a0c9e41d2b8f04d6a1c3397e15b2cfff96160a7");
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (kind == QLatin1String("device link"))
        QVERIFY(cl_fLayHostile(Hostile::DeviceLink, path));
    else if (kind == QLatin1String("pipe"))
        QVERIFY(cl_fLayHostile(Hostile::Pipe, path));
    else if (kind == QLatin1String("large"))
        QVERIFY(cl_fLayHostile(Hostile::Large, path, pump.left(64), kLargeProject));
    else
        QVERIFY(writeBytes(path, bytes));
    const bool notAFile = kind == QLatin1String("folder") || kind == QLatin1String("device link") ||
                          kind == QLatin1String("pipe");
    const QStringList before = entriesOf(folder);

    openWithTheOpenButton(f, path);
    QCOMPARE(f.tabTexts(), QStringList{QStringLiteral("Projeler")});
    QVERIFY(f.window->cl_fTabItems().isEmpty());
    QCOMPARE(f.window->cl_fTabs()->currentIndex(), 0);
    QVERIFY(f.window->cl_fWarningBanner()->isVisible());
    QVERIFY(bannerIsRed(f.window.get()));
    QVERIFY2(QRegularExpression(QStringLiteral("^(?:") + message + QStringLiteral(")$"))
                 .match(bannerPlainText(f.window.get()))
                 .hasMatch(),
             qPrintable(bannerPlainText(f.window.get())));
    flushDeletes();
    QCOMPARE(entriesOf(folder), before);
    if (kind == QLatin1String("large"))
        QCOMPARE(QFileInfo(path).size(), kLargeProject);
    else if (!notAFile)
        QCOMPARE(fileBytes(path), bytes);
    QCOMPARE(fileBytes(f.projectPath(QStringLiteral("Pump"))), pump);
}

// A copy of project A cut short names A's file in its header. Opened while
// the user works on project B, then every tab closed with "Evet": A stays as
// it was to the byte, and its backup too; B is saved.
void TestProjectOpening::aDamagedCopyNeverWritesOverTheProject()
{
    MainWindowFixture f(QSize(1280, 800));
    const QByteArray a = makeProject(f, QStringLiteral("A"));
    QVERIFY(!a.isEmpty());
    const QString aPath = f.projectPath(QStringLiteral("A"));
    const QString aFolder = QFileInfo(aPath).absolutePath();
    const QStringList aFiles = entriesOf(aFolder);
    const QByteArray aBackup = fileBytes(_cl_checkedDataFile::cl_fBackupName(aPath));

    _cl_LadderProjeTabItem *b = f.newQuietProject(QStringLiteral("B"));
    QVERIFY(b);
    editProject(b);
    const QByteArray bBefore = fileBytes(f.projectPath(QStringLiteral("B")));

    const QString damaged = f.projects.path() + QStringLiteral("/bad/K.zpr");
    QVERIFY(QDir().mkpath(QFileInfo(damaged).absolutePath()));
    QVERIFY(writeBytes(damaged, a.left(qMin(3000, a.size() / 2))));
    // The cut copy's header still names A's file (UTF-16, big-endian).
    QByteArray named;
    for (const QChar c : aPath)
        named.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    QVERIFY(fileBytes(damaged).contains(named));
    openWithTheOpenButton(f, damaged);
    QVERIFY2(QRegularExpression(QStringLiteral("^(?:") + kCutShort + QStringLiteral(")$"))
                 .match(bannerPlainText(f.window.get()))
                 .hasMatch(),
             qPrintable(bannerPlainText(f.window.get())));
    QCOMPARE(f.tabTexts(), (QStringList{QStringLiteral("Projeler"), QStringLiteral("B")}));

    closeEveryTabSaying(f, 1);
    QCOMPARE(fileBytes(aPath), a);
    QCOMPARE(entriesOf(aFolder), aFiles);
    QCOMPARE(fileBytes(_cl_checkedDataFile::cl_fBackupName(aPath)), aBackup);
    const QByteArray bAfter = fileBytes(f.projectPath(QStringLiteral("B")));
    QVERIFY(bAfter != bBefore);
    QVERIFY(_cl_checkedDataFile::cl_fVerify(f.projectPath(QStringLiteral("B"))));
    QCOMPARE(entriesOf(QFileInfo(damaged).absolutePath()), QStringList{QStringLiteral("K.zpr")});
}

// An older project whose copy in the old format cannot be made (a folder
// stands in the copy's way): the red banner says so and the project opens;
// its first save keeps the old file as the backup.
void TestProjectOpening::anOlderProjectOpensWhenItsCopyCannotBeMade()
{
    MainWindowFixture f(QSize(1280, 800));
    const QByteArray current = makeProject(f, QStringLiteral("Pump"));
    QVERIFY(!current.isEmpty());
    const QString path = f.projectPath(QStringLiteral("Pump"));
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray old = withFormat(current, 11);
    QVERIFY(writeBytes(path, old));
    QVERIFY(QDir().mkdir(folder + QStringLiteral("/Pump_bck11.zpr")));

    openWithTheOpenButton(f, path);
    QVERIFY(f.window->cl_fWarningBanner()->isVisible());
    QVERIFY(bannerIsRed(f.window.get()));
    QCOMPARE(bannerPlainText(f.window.get()),
             QStringLiteral("Disk üzerinde işlem yapılamıyor, yedek oluşturulamadı!"));
    QCOMPARE(f.tabTexts(), (QStringList{QStringLiteral("Projeler"), QStringLiteral("Pump")}));
    QCOMPARE(f.window->cl_fTabs()->currentIndex(), 1);
    _cl_editor *editor = f.window->cl_fTabItems().last()->cl_fEditor();
    QCOMPARE(editor->cl_vLoadedFormatVersion, 11);
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, path);
    QCOMPARE(fileBytes(path), old);
    f.finishBanner();

    // Ctrl+S writes the current format; the old file is the backup now.
    editor->setFocus();
    QTest::keyClick(editor->viewport(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(bannerPlainText(f.window.get()),
             QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(path));
    QVERIFY(!bannerIsRed(f.window.get()));
    QVERIFY(_cl_checkedDataFile::cl_fVerify(path));
    QCOMPARE(qFromBigEndian<qint32>(fileBytes(path).constData()), 13);
    QCOMPARE(fileBytes(folder + QStringLiteral("/Pump_bck.zvb")), old);
    QVERIFY(QFileInfo(folder + QStringLiteral("/Pump_bck11.zpr")).isDir());
}

// A project whose first page carries the shipped library's name for it,
// "Ana program", and a sub-program named in Turkish opens with "Aç": the
// page button names the page shown, and the other page is shown from the
// project tree by its name.
void TestProjectOpening::pagesOfAnyNameOpen()
{
    MainWindowFixture f(QSize(1280, 800));
    const QString path = f.projectPath(QStringLiteral("Pump"));
    _cl_LadderProjeTabItem *item = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(item);
    _cl_editor *editor = item->cl_fEditor();
    _cl_projeOgesi *added = editor->cl_fAddLayer(QStringLiteral("Dolum"), QString());
    QVERIFY(added && added->cl_oLayer);
    // Names a user cannot type in the tree, as other versions of the
    // program and the library give them.
    editor->cl_oLayerList.first()->cl_vName = QStringLiteral("Ana program");
    added->cl_oLayer->cl_vName = QStringLiteral("Şişe dolum");
    QVERIFY(editor->cl_fProjeKaydetDosya(path));
    editor->cl_vDegisiklikVar = false;
    closeEveryTabSaying(f, 2);

    openWithTheOpenButton(f, path);
    QCOMPARE(f.tabTexts(), (QStringList{QStringLiteral("Projeler"), QStringLiteral("Pump")}));
    QVERIFY(!f.window->cl_fWarningBanner()->isVisible() || !bannerIsRed(f.window.get()));
    _cl_editor *opened = f.window->cl_fTabItems().last()->cl_fEditor();
    QVERIFY(opened->cl_oAktifLayer);
    QCOMPARE(opened->cl_oAktifLayer->cl_vName, QStringLiteral("Ana program"));
    showPageFromTheTree(opened, QStringLiteral("Şişe dolum"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(opened->scene(), pageNamed(opened, QStringLiteral("Şişe dolum")));
}

void TestProjectOpening::theChooserShowsTheCpuOfAReopenedProject_data()
{
    QTest::addColumn<QString>("cpu");
    for (const char *model : {"RLQ-164R", "RZV-496R", "RLQ-286UA"})
        QTest::newRow(model) << QString::fromLatin1(model);
}

// A project of a CPU saved and opened again: the configuration window, opened
// with its side button, shows that CPU selected and names it in the model
// chooser.
void TestProjectOpening::theChooserShowsTheCpuOfAReopenedProject()
{
    QFETCH(QString, cpu);
    cpusiniflari::kaydet(); // as the program does at start
    MainWindowFixture f;
    const QString path = f.projectPath(QStringLiteral("Kazan"));
    _cl_LadderProjeTabItem *item = f.newQuietProject(QStringLiteral("Kazan"));
    QVERIFY(item);
    QCOMPARE(item->cl_fEditor()->cl_oKonfig->cl_fModulEkle(cpu, 25), 0);
    QVERIFY(item->cl_fEditor()->cl_fProjeKaydetDosya(path));
    item->cl_fEditor()->cl_vDegisiklikVar = false;
    closeEveryTabSaying(f, 2);

    openWithTheOpenButton(f, path);
    _cl_LadderProjeTabItem *opened = f.window->cl_fTabItems().last();
    _cl_oTumKonfig *konfig = opened->cl_fEditor()->cl_oKonfig;
    QCOMPARE(konfig->cl_oSlotlar.value(0).cl_vModel, cpu);
    click(opened->cl_oKonfigButton->cl_oButon);
    finishAnimation(opened->cl_fSideMenu()->cl_fAnimation());
    flushDeletes();
    QVERIFY(opened->cl_fKonfigForm()->isVisible());
    QVERIFY(konfig->cl_oModelCombo->isVisible());
    QCOMPARE(konfig->cl_oModelCombo->currentText(), cpu);
    QCOMPARE(konfig->cl_vSeciliSlot, 0);
}

void TestProjectOpening::whatKilledSavesLeftGoesAtTheNextOpenOrSave_data()
{
    QTest::addColumn<bool>("byOpening"); // "Aç", else Ctrl+S in the open project
    QTest::newRow("Aç") << true;
    QTest::newRow("Ctrl+S") << false;
}

// The temporary files that saves killed in the middle left beside the
// project (unlocked, named as the saves name them) go when the project is
// opened or saved; one another save still holds stays, and so do the user's
// own files, even those named nearly so.
void TestProjectOpening::whatKilledSavesLeftGoesAtTheNextOpenOrSave()
{
    QFETCH(bool, byOpening);
    MainWindowFixture f(QSize(1280, 800));
    const QByteArray current = makeProject(f, QStringLiteral("Pump"));
    QVERIFY(!current.isEmpty());
    const QString path = f.projectPath(QStringLiteral("Pump"));
    const QString folder = QFileInfo(path).absolutePath();
    if (!byOpening)
        openWithTheOpenButton(f, path);
    const QStringList before = entriesOf(folder);

    const QStringList ended{QStringLiteral(".lumera-save-Kx81Qa.tmp"),
                            QStringLiteral(".lumera-save-zQ03Pm.tmp")};
    for (const QString &name : ended)
        QVERIFY(writeBytes(folder + QLatin1Char('/') + name, current.left(current.size() / 2)));
    const QString held = folder + QStringLiteral("/.lumera-save-Held01.tmp");
    QVERIFY(writeBytes(held, current.left(current.size() / 3)));
    HeldLock lock(held);
    QVERIFY(lock.held());
    const QStringList users{QStringLiteral("notlar.txt"), QStringLiteral(".lumera-save-abc12.tmp")};
    for (const QString &name : users)
        QVERIFY(writeBytes(folder + QLatin1Char('/') + name, "the user's"));

    if (byOpening) {
        openWithTheOpenButton(f, path);
        QCOMPARE(f.tabTexts(), (QStringList{QStringLiteral("Projeler"), QStringLiteral("Pump")}));
    } else {
        _cl_editor *editor = f.window->cl_fTabItems().last()->cl_fEditor();
        editor->setFocus();
        QTest::keyClick(editor->viewport(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(bannerPlainText(f.window.get()),
                 QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(path));
    }
    QStringList expected = before + users + QStringList{QFileInfo(held).fileName()};
    if (!byOpening)
        expected << QStringLiteral("Pump_bck.zvb");
    expected.removeDuplicates();
    std::sort(expected.begin(), expected.end());
    QStringList found = entriesOf(folder);
    std::sort(found.begin(), found.end());
    QCOMPARE(found, expected);
    for (const QString &name : users)
        QCOMPARE(fileBytes(folder + QLatin1Char('/') + name), QByteArray("the user's"));
    QCOMPARE(fileBytes(held), current.left(current.size() / 3));
}

void TestProjectOpening::anOpenProjectComesToTheFront_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Aç") << "Aç";
    QTest::newRow("Son Projeler") << "Son Projeler";
    QTest::newRow("Aç, through a link to its folder") << "link";
    QTest::newRow("dropped on the window") << "dropped";
    QTest::newRow("handed over by a second start") << "handed over";
}

// A project open in a tab is not read into a second one, whose saves would
// write over the first one's work: its tab comes to the front, unsaved
// changes and all.
void TestProjectOpening::anOpenProjectComesToTheFront()
{
    QFETCH(QString, how);
    MainWindowFixture f;
    _cl_LadderProjeTabItem *s1 = f.newQuietProject(QStringLiteral("S1"));
    QVERIFY(s1);
    editProject(s1);
    QVERIFY(f.newQuietProject(QStringLiteral("L2")));
    const QStringList tabs{QStringLiteral("Projeler"), QStringLiteral("S1"), QStringLiteral("L2")};
    QCOMPARE(f.tabTexts(), tabs);
    QCOMPARE(f.window->cl_fTabs()->currentIndex(), 2);
    const QString path = f.projectPath(QStringLiteral("S1"));

    if (how == QLatin1String("Aç")) {
        openWithTheOpenButton(f, path);
    } else if (how == QLatin1String("link")) {
        const QString link = f.projects.path() + QStringLiteral("/Kisayol");
        QVERIFY(QFile::link(QFileInfo(path).absolutePath(), link));
        openWithTheOpenButton(f, link + QStringLiteral("/./S1.zpr"));
    } else if (how == QLatin1String("handed over")) {
        // A second start of the program with the file gives it to this one.
        QCOMPARE(SingleInstanceSegment().handOver(path), SingleInstanceSegment::HandOverResult::Delivered);
        f.window->cl_fMailbox()->cl_fTimerOK();
    } else if (how == QLatin1String("dropped")) {
        dropOnTheWindow(f, path);
    } else {
        openFromTheRecentList(f, path);
    }
    QCOMPARE(f.tabTexts(), tabs);
    QCOMPARE(f.window->cl_fTabItems().size(), 2);
    QCOMPARE(f.window->cl_fTabs()->currentWidget(), s1);
    QVERIFY(s1->cl_fEditor()->cl_vDegisiklikVar);
    QCOMPARE(tabsOn(f, path), QList<int>{0});
}

// Two projects of one name from two folders, the second opened with the
// start page's "Aç": two tabs of one text, whose tooltips, shown as the
// pointer rests on each tab, name their projects' files. "Farklı kaydet"
// into a third folder takes the tab's tooltip along; the other tab keeps its
// own.
void TestProjectOpening::twoProjectsOfOneNameAreToldApartByTheirTabs()
{
    MainWindowFixture f;
    const QString first = f.projectPath(QStringLiteral("Hat"));
    QVERIFY(f.newQuietProject(QStringLiteral("Hat")));
    QVERIFY(QFileInfo(first).isFile());
    const QString second = f.projects.path() + QStringLiteral("/Yedek/Hat.zpr");
    QVERIFY(QDir().mkpath(QFileInfo(second).absolutePath()));
    QVERIFY(QFile::copy(first, second));
    openWithTheOpenButton(f, second);
    QCOMPARE(f.tabTexts(), (QStringList{QStringLiteral("Projeler"), QStringLiteral("Hat"), QStringLiteral("Hat")}));

    // What the tooltip of a tab shows when the pointer rests on the tab.
    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    const auto shownOver = [bar](int index) {
        QToolTip::hideText();
        const QPoint at = bar->tabRect(index).center();
        QHelpEvent rest(QEvent::ToolTip, at, bar->mapToGlobal(at));
        QApplication::sendEvent(bar, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QTRY_COMPARE(shownOver(1), QDir::toNativeSeparators(first));
    QTRY_COMPARE(shownOver(2), QDir::toNativeSeparators(second));

    const QString third = f.projects.path() + QStringLiteral("/Yeni/Hat.zpr");
    QVERIFY(QDir().mkpath(QFileInfo(third).absolutePath()));
    _cl_editor *editor = f.window->cl_fTabItems().at(1)->cl_fEditor();
    editor->cl_vSaveAsQuestion = [third](const QString &) { return third; };
    QToolButton *saveAs = nullptr;
    for (_butonformitem *item : editor->cl_oUstPanel->cl_fItems())
        if (item->cl_oButon && item->cl_oButon->toolTip() == QStringLiteral("Farklı kaydet"))
            saveAs = item->cl_oButon;
    QVERIFY(saveAs);
    click(saveAs);
    QTRY_VERIFY(QFileInfo(third).isFile());
    QCOMPARE(f.tabTexts(),
             (QStringList{QStringLiteral("Projeler"), QStringLiteral("Hat"), QStringLiteral("Hat")}));
    QTRY_COMPARE(shownOver(2), QDir::toNativeSeparators(third));
    QTRY_COMPARE(shownOver(1), QDir::toNativeSeparators(first));
    QToolTip::hideText();
}

// The tree's "Sil" on a sub-program holding three rungs asks first, naming
// the page: "Hayır" keeps the page with its rungs, "Evet" deletes it.
void TestProjectOpening::deletingAPageWithRungsAsksFirst()
{
    cpusiniflari::kaydet(); // as the program does at start
    MainWindowFixture f;
    const QString path = f.projectPath(QStringLiteral("Hat"));
    const QList<QPointF> made = saveThreeRungProject(f, path, QStringLiteral("Dolum"), true);
    QCOMPARE(made.size(), 6);
    openWithTheOpenButton(f, path);
    _cl_editor *opened = f.window->cl_fTabItems().last()->cl_fEditor();
    QCOMPARE(pageNamed(opened, QStringLiteral("Dolum"))->cl_vPageType, int(_cl_layer::PageSubProgram));
    showPageFromTheTree(opened, QStringLiteral("Dolum"));
    if (QTest::currentTestFailed())
        return;
    QToolButton *remove = nullptr;
    for (QToolButton *button : opened->cl_oAltProgramPenceresi->findChildren<QToolButton *>()) {
        if (button->toolTip() == QStringLiteral("Sil"))
            remove = button;
    }
    QVERIFY(remove);
    const QString question = QStringLiteral("Dolum ve içindekiler silinecek. Devam edilsin mi?");
    const bool changedBefore = opened->cl_vDegisiklikVar;
    {
        MessageBoxUser user(QMessageBox::No);
        click(remove);
        QCOMPARE(user.cl_vSeen, 1);
        QCOMPARE(user.cl_vText, question);
        QCOMPARE(user.cl_vAnswerText, QStringLiteral("Hayır"));
    }
    _cl_layer *dolum = pageNamed(opened, QStringLiteral("Dolum"));
    QVERIFY(dolum);
    QCOMPARE(objectPlaces(dolum), made);
    QVERIFY(!opened->cl_oAgacModeli->findItems(QStringLiteral("Dolum")).isEmpty());
    QCOMPARE(opened->cl_vDegisiklikVar, changedBefore);
    {
        MessageBoxUser user(QMessageBox::Yes);
        click(remove);
        QCOMPARE(user.cl_vText, question);
        QCOMPARE(user.cl_vAnswerText, QStringLiteral("Evet"));
    }
    QVERIFY(!pageNamed(opened, QStringLiteral("Dolum")));
    QVERIFY(opened->cl_oAgacModeli->findItems(QStringLiteral("Dolum")).isEmpty());
    QVERIFY(opened->cl_vDegisiklikVar);
}

void TestProjectOpening::anUploadAsksBeforeReplacingAProject_data()
{
    QTest::addColumn<bool>("open");      // S1 is open in a tab
    QTest::addColumn<bool>("modified");  // with unsaved changes
    QTest::addColumn<bool>("replace");   // the answer to "zaten var"
    QTest::addColumn<int>("tabAnswer");  // to "Proje kaydedilsin mi?": 1 Evet, 2 Hayır, 3 İptal
    QTest::addColumn<bool>("uploaded");
    QTest::addColumn<bool>("linked"); // S1 is linked to the controller on its own card
    // A name typed on S1's own card and not sent; the answer to "Proje
    // sekmesi kapanırsa…": 0 nothing typed, 1 Evet, 2 Hayır.
    QTest::addColumn<int>("cardAnswer");
    QTest::newRow("closed, Hayır") << false << false << false << 0 << false << false << 0;
    QTest::newRow("closed, Evet") << false << false << true << 0 << true << false << 0;
    QTest::newRow("open, Hayır") << true << true << false << 0 << false << false << 0;
    QTest::newRow("open and saved, Evet") << true << false << true << 0 << true << false << 0;
    QTest::newRow("open with changes, Evet, then İptal") << true << true << true << 3 << false << false << 0;
    QTest::newRow("open with changes, Evet, then Hayır") << true << true << true << 2 << true << false << 0;
    QTest::newRow("open with changes, Evet, then Evet") << true << true << true << 1 << true << false << 0;
    QTest::newRow("linked and saved, Evet") << true << false << true << 0 << true << true << 0;
    QTest::newRow("linked with changes, Evet, then Hayır") << true << true << true << 2 << true << true << 0;
    QTest::newRow("linked, a name typed on its card, Evet, the card's Hayır")
        << true << false << true << 0 << false << true << 2;
    QTest::newRow("linked, a name typed on its card, Evet, the card's Evet")
        << true << false << true << 0 << true << true << 1;
    QTest::newRow("linked with changes and a typed name, Evet, the card's Evet, then Hayır")
        << true << true << true << 2 << true << true << 1;
}

// The start page's device card uploads the controller's copy of a project to
// the path typed into "Dosya konumu". Onto an existing project it asks the
// save dialog's question first, and says so when the project is open: "Hayır"
// writes nothing and leaves the card on its page; "Evet" closes the tab (after
// its own save question when it has changes), and the upload opens the
// project where the tab was. A project linked to that very controller lets it
// go with its tab, but the controller's link stays: the upload runs on it and
// the card can go on.
void TestProjectOpening::anUploadAsksBeforeReplacingAProject()
{
    QFETCH(bool, open);
    QFETCH(bool, modified);
    QFETCH(bool, replace);
    QFETCH(int, tabAnswer);
    QFETCH(bool, uploaded);
    QFETCH(bool, linked);
    QFETCH(int, cardAnswer);
    LinkSettings::cl_fSetTimeScale(0.25);
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *s1 = f.newQuietProject(QStringLiteral("S1"));
    QVERIFY(s1);
    const QString path = f.projectPath(QStringLiteral("S1"));
    if (linked) {
        giveCpu(s1);
        QVERIFY(!QTest::currentTestFailed());
        QTest::keyClick(s1->cl_fEditor()->viewport(), Qt::Key_S, Qt::ControlModifier);
    }
    const QByteArray older = fileBytes(path);

    // The controller keeps that first copy of the project.
    LinkedController controller(0, kUploadAddress);
    QVERIFY(controller.cl_fStart());
    _cl_DeviceObject &device = controller.device();
    const QString password = QStringLiteral("geri1234");
    storeCopy(device, older, password);
    QVERIFY(!QTest::currentTestFailed());
    device.cl_vName = QStringLiteral("Hat PLC");
    cl_oDeviceMap.insert(device.cl_vMac, &device);
    const auto leaveMap = qScopeGuard([&device] { cl_oDeviceMap.remove(device.cl_vMac); });

    // The project has moved on since, and is saved.
    editProject(s1);
    QTest::keyClick(s1->cl_fEditor()->viewport(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(bannerPlainText(f.window.get()),
             QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(path));
    const QByteArray saved = fileBytes(path);
    QVERIFY(saved != older);
    if (linked)
        linkOnOwnCard(s1, &device);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(f.newQuietProject(QStringLiteral("L2")));
    if (!open) {
        f.window->on_anatabFrame_tabCloseRequested(1);
        flushDeletes();
    } else if (modified) {
        editProject(s1);
    }
    QLineEdit *typedName = nullptr;
    if (cardAnswer != 0) {
        typedName = typeNameOnOwnCard(f, s1, &device, QStringLiteral("Kazan"));
        QVERIFY(typedName && !QTest::currentTestFailed());
    }
    const QStringList tabsBefore = f.tabTexts();

    // The save the file holds, which the upload's project does not build on.
    const QString savedAt = _cl_projectFileState::cl_fOfFile(path).cl_vSavedAt;
    QVERIFY(!savedAt.isEmpty());
    const QString kept = path + QStringLiteral(".recovery");
    QVERIFY(!QFileInfo::exists(kept));

    _plc_item *card = nullptr;
    openUploadForm(f, &card);
    QVERIFY(card && !QTest::currentTestFailed());
    typeUpload(card, password, path);
    QVERIFY(!QTest::currentTestFailed());
    auto *go = cardControl<QAbstractButton>(card, "pushButton_6");
    QVERIFY(go);
    // Every notice the card shows from here on: the comparison that follows
    // the upload may put its own in place of the upload's soon after.
    QStringList notices;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QTextDocument document;
        document.setHtml(card->cl_fPager()->cl_fNoticeLabel()->text());
        const QString notice = document.toPlainText().remove(QChar(0x200B)).trimmed();
        if (notices.isEmpty() || notices.last() != notice)
            notices << notice;
    });
    watch.start();

    {
        MessageBoxUser user(replace ? QMessageBox::Yes : QMessageBox::No);
        click(go);
        QCOMPARE(user.cl_vSeen, 1);
        // The save dialog's own question, in the program's language, and a
        // line on the open tab.
        QString question = QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                               .arg(QDir::toNativeSeparators(path));
        QVERIFY2(question.startsWith(QDir::toNativeSeparators(path) + QStringLiteral(" zaten var")),
                 qPrintable(question));
        question += QStringLiteral("\nBu dosyada bir proje kaydı var: %1; yüklenen proje bu kayda dayanmıyor."
                                   "\nDosyanın şimdiki hali bir kurtarma dosyası olarak saklanır.")
                        .arg(savedAt);
        if (open)
            question += QStringLiteral("\nBu proje açık: sekmesi kapatılacak, yüklenen proje onun yerine açılacak.");
        QCOMPARE(user.cl_vText, question);
        QCOMPARE(user.cl_vAnswerText, replace ? QStringLiteral("Evet") : QStringLiteral("Hayır"));
    }
    if (cardAnswer != 0) {
        // The tab's cards hold a name typed and not sent: the tab's close
        // asks before it lets the name go, naming it.
        f.finishBanner();
        f.finishBanner();
        QVERIFY(f.window->cl_fQuestionBanner()->isVisible());
        const QString question = f.window->cl_fQuestionLabel()->text();
        QVERIFY2(question.contains(QStringLiteral("Cihaz kartlarında gönderilmemiş giriş var")) &&
                     question.contains(QStringLiteral("Hat PLC › PLC: PLC adı")) &&
                     question.contains(QStringLiteral("Proje sekmesi kapanırsa")),
                 qPrintable(question));
        QCOMPARE(f.window->cl_fQuestionButton(cardAnswer)->text(),
                 cardAnswer == 1 ? QStringLiteral("Evet") : QStringLiteral("Hayır"));
        click(f.window->cl_fQuestionButton(cardAnswer));
        if (cardAnswer == 2) {
            // The tab stays, and the name with it.
            f.finishBanner();
            QCOMPARE(typedName->text(), QStringLiteral("Kazan"));
        }
    }
    if (tabAnswer != 0) {
        // The tab's own question, over the whole window, once any banner
        // that was sliding has come to rest.
        f.finishBanner();
        f.finishBanner();
        QVERIFY(f.window->cl_fQuestionBanner()->isVisible());
        QVERIFY(f.window->cl_fQuestionLabel()->text().contains(QStringLiteral("Proje kaydedilsin mi?")));
        QCOMPARE(f.window->cl_fQuestionBanner()->pos(), QPoint(0, 0));
        click(f.window->cl_fQuestionButton(tabAnswer));
        f.finishBanner();
    }
    flushDeletes();

    if (!uploaded) {
        QCOMPARE(f.tabTexts(), tabsBefore);
        QCOMPARE(fileBytes(path), saved);
        QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Upload ayarlar"));
        QCOMPARE(card->cl_vPending, 0);
        QCOMPARE(controller.peer().cl_fCount(QStringLiteral("rx tcp upload")), 0);
        QVERIFY(!QFileInfo::exists(kept));
        if (open)
            QVERIFY(s1->cl_fEditor()->cl_vDegisiklikVar == modified);
        return;
    }
    // The controller's copy replaces the file, and opens where S1 was.
    QVERIFY(cl_fWaitUntil(
        [&] { return !tabsOn(f, path).isEmpty() && fileBytes(path) == older; }, 60000));
    flushDeletes();
    QCOMPARE(f.tabTexts(), open ? tabsBefore : tabsBefore + QStringList{QStringLiteral("S1")});
    QCOMPARE(f.window->cl_fTabItems().size(), 2);
    QCOMPARE(tabsOn(f, path).size(), 1);
    QCOMPARE(f.window->cl_fTabs()->currentIndex(), tabsOn(f, path).first() + 1);
    _cl_editor *restored = f.window->cl_fTabItems().at(tabsOn(f, path).first())->cl_fEditor();
    QCOMPARE(restored->cl_oProjeKunyesi.cl_vDosyaYolu, path);
    QCOMPARE(restored->cl_oProjeKunyesi.cl_vProjeAdi, QStringLiteral("S1"));
    QCOMPARE(controller.peer().cl_fCount(QStringLiteral("rx tcp upload")), 1);
    // The controller's link outlived the tab that had it.
    QVERIFY(device.cl_oTCPTelnet);
    QCOMPARE(int(device.cl_vCommStatus), 7);
    // The saved project the upload replaced lies beside it as a recovery
    // copy, and the card says where.
    const QString toldOnCard =
        QStringLiteral("Geri yükleme OK\ndosyanın önceki hali saklandı: ") + QDir::toNativeSeparators(kept);
    QTRY_VERIFY2_WITH_TIMEOUT(notices.contains(toldOnCard), qPrintable(notices.join(QLatin1String(" | "))),
                              30000);
    // So does the tab the upload opened, in its find list.
    _cl_LadderProjeTabItem *opened = f.window->cl_fTabItems().at(tabsOn(f, path).first());
    const QString toldInTab =
        QStringLiteral("Yüklenen proje %1 dosyasına yazıldı; dosyanın önceki hali saklandı: %2")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(kept));
    QTRY_VERIFY_WITH_TIMEOUT(findListLines(opened).contains(toldInTab), 30000);
    const QByteArray copy = fileBytes(kept);
    QVERIFY(_cl_projectFileState::cl_fHoldsProject(copy));
    // The tab saved its changes before the upload replaced them.
    if (tabAnswer != 1)
        QVERIFY(copy.startsWith(_cl_projectFileState::cl_fEndsWithTrailer(saved) ? saved.chopped(20) : saved));
}

void TestProjectOpening::aTypedUploadPathLandsInTheFolderTheFormShows_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written"); // below the folder the form shows; empty: refused
    QTest::addColumn<QString>("refusal"); // the card's notice, %1 the folder the form shows
    QTest::newRow("a name") << "rel"
                            << "rel.zpr"
                            << "";
    QTest::newRow("a relative path") << "Hat/rel"
                                     << "Hat/rel.zpr"
                                     << "";
    QTest::newRow("a name with a dot") << "rel.v2"
                                       << "rel.v2.zpr"
                                       << "";
    QTest::newRow("a folder that is not there") << "yok/rel"
                                                << ""
                                                << "%1/yok klasörü yok.";
    QTest::newRow("a folder") << "Hat"
                              << ""
                              << "";
}

// The start page's card, "Ayarlar", "Upload": "Dosya konumu" shows the
// folder a name typed there lands in (the window's projects' folder, where
// its choosers open), and a name or a relative path typed there is taken in
// that folder with the projects' extension, never in the program's working
// folder: the field then shows the whole path, the upload writes there, the
// tab is named as the file, and the banner names where it landed. A folder
// that is not there, or a folder, is refused on the card with the field
// marked, and nothing is asked of the controller.
void TestProjectOpening::aTypedUploadPathLandsInTheFolderTheFormShows()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QString, refusal);
    LinkSettings::cl_fSetTimeScale(0.25);
    MainWindowFixture f(QSize(1024, 700));
    f.window->cl_vBannerTimeMs = 3600000;
    // The folder "Aç" and "Yeni" last went to.
    f.window->cl_vWorkPath = f.projects.path() + QStringLiteral("/Projeler");
    QVERIFY(QDir().mkpath(f.window->cl_vWorkPath));
    const QString folder = QDir::cleanPath(f.window->cl_vWorkPath);
    QVERIFY(QDir(folder).mkpath(QStringLiteral("Hat")));
    QVERIFY(QDir::currentPath() != folder);
    const QStringList inWorkingFolder = entriesOf(QDir::currentPath());

    _cl_LadderProjeTabItem *source = f.newQuietProject(QStringLiteral("Kaynak"));
    QVERIFY(source);
    const QByteArray project = fileBytes(f.projectPath(QStringLiteral("Kaynak")));
    f.window->on_anatabFrame_tabCloseRequested(1);
    flushDeletes();
    LinkedController controller(0, kUploadAddress);
    QVERIFY(controller.cl_fStart());
    _cl_DeviceObject &device = controller.device();
    const QString password = QStringLiteral("geri1234");
    storeCopy(device, project, password);
    QVERIFY(!QTest::currentTestFailed());
    cl_oDeviceMap.insert(device.cl_vMac, &device);
    const auto leaveMap = qScopeGuard([&device] { cl_oDeviceMap.remove(device.cl_vMac); });

    _plc_item *card = nullptr;
    openUploadForm(f, &card);
    QVERIFY(card && !QTest::currentTestFailed());
    // Every message the banner shows from here on: what follows the upload
    // (the copy compared with the controller's program) may come after it.
    QStringList banners;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QString shown = bannerPlainText(f.window.get());
        if (banners.isEmpty() || banners.last() != shown)
            banners << shown;
    });
    watch.start();
    auto *field = cardControl<QLineEdit>(card, "lineEdit_17");
    QCOMPARE(field->placeholderText(), QDir::toNativeSeparators(folder + QLatin1Char('/')));
    typeUpload(card, password, typed);
    QVERIFY(!QTest::currentTestFailed());
    click(cardControl<QAbstractButton>(card, "pushButton_6"));
    settleCard(card);
    if (written.isEmpty()) {
        QTextDocument notice;
        notice.setHtml(card->cl_fPager()->cl_fNoticeLabel()->text());
        const QString expected = refusal.isEmpty()
                                     ? QStringLiteral("%1 bir klasör; dosyanın adını da yazınız.")
                                           .arg(QDir::toNativeSeparators(folder + QLatin1Char('/') + typed))
                                     : refusal.arg(QDir::toNativeSeparators(folder));
        QCOMPARE(notice.toPlainText().remove(QChar(0x200B)).trimmed(), expected);
        QCOMPARE(field->text(), typed);
        QVERIFY(_cl_refusedMark::cl_fIsMarked(field));
        QCOMPARE(controller.peer().cl_fCount(QStringLiteral("rx tcp upload")), 0);
        QCOMPARE(f.window->cl_fTabItems().size(), 0);
        QCOMPARE(entriesOf(QDir::currentPath()), inWorkingFolder);
        return;
    }
    const QString path = folder + QLatin1Char('/') + written;
    QCOMPARE(field->text(), QDir::toNativeSeparators(path));
    QVERIFY(cl_fWaitUntil([&] { return !tabsOn(f, path).isEmpty(); }, 60000));
    flushDeletes();
    QCOMPARE(fileBytes(path), project);
    QCOMPARE(f.tabTexts().last(), QFileInfo(written).completeBaseName());
    QVERIFY2(banners.contains(QStringLiteral("Yüklenen proje kaydedildi: ") + QDir::toNativeSeparators(path)),
             qPrintable(banners.join(QLatin1String(" | "))));
    QCOMPARE(entriesOf(QDir::currentPath()), inWorkingFolder);
}

// An upload onto a project open in a tab and linked to that controller, with
// a restore password the controller refuses: the tab gave way, the card says
// why, and the project comes back where its tab was, as its file holds it.
// The card goes on: the right password uploads at the next try, on the same
// link.
void TestProjectOpening::aFailedUploadGivesTheProjectItsTabBack()
{
    LinkSettings::cl_fSetTimeScale(0.25);
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *s1 = f.newQuietProject(QStringLiteral("S1"));
    QVERIFY(s1);
    giveCpu(s1);
    QVERIFY(!QTest::currentTestFailed());
    QTest::keyClick(s1->cl_fEditor()->viewport(), Qt::Key_S, Qt::ControlModifier);
    const QString path = f.projectPath(QStringLiteral("S1"));
    const QByteArray older = fileBytes(path);
    LinkedController controller(0, kUploadAddress);
    QVERIFY(controller.cl_fStart());
    _cl_DeviceObject &device = controller.device();
    const QString password = QStringLiteral("geri1234");
    storeCopy(device, older, password);
    QVERIFY(!QTest::currentTestFailed());
    cl_oDeviceMap.insert(device.cl_vMac, &device);
    const auto leaveMap = qScopeGuard([&device] { cl_oDeviceMap.remove(device.cl_vMac); });
    editProject(s1);
    QTest::keyClick(s1->cl_fEditor()->viewport(), Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = fileBytes(path);
    QVERIFY(saved != older);
    linkOnOwnCard(s1, &device);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(f.newQuietProject(QStringLiteral("L2")));
    // Edits the user will let go when asked.
    editProject(s1);
    const QStringList tabsBefore = f.tabTexts();

    _plc_item *card = nullptr;
    openUploadForm(f, &card);
    QVERIFY(card && !QTest::currentTestFailed());
    typeUpload(card, QStringLiteral("yanlis12"), path);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(replaceOpenProject(f, card), 1);
    flushDeletes();

    // The controller refuses the password: the card says so, and the project
    // is back in its place from its file, its dropped edits gone.
    QVERIFY(!controller.peer().cl_fWaitFor(QStringLiteral("rx tcp upload")).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(
        card->cl_fPager()->cl_fNoticeLabel()->text().contains(QStringLiteral("Geri yükleme şifresi yanlış!")),
        true, 30000);
    settleCard(card);
    QVERIFY(card->cl_fPager()->cl_fNoticeFrame()->isVisible());
    QCOMPARE(fileBytes(path), saved);
    QTRY_COMPARE(f.tabTexts(), tabsBefore);
    QCOMPARE(tabsOn(f, path), QList<int>{0});
    // Behind the card, which stays in front; the message bar says where it went.
    QCOMPARE(f.window->cl_fTabs()->currentIndex(), 0);
    QVERIFY(card->isVisible());
    QCOMPARE(bannerPlainText(f.window.get()),
             QStringLiteral("Geri yükleme yapılamadı; S1 projesi kendi dosyasından yeniden açıldı."));
    // The notice says where the password the copy is kept under is set, and
    // where the default it has until then is shown, never the password itself.
    const QString whereSet = QStringLiteral("Şifre, projenin \"Özellikler\" penceresinde \"Geri yükleme "
                                            "şifresi\" olarak belirlenir; değiştirilmediyse yeni bir projenin "
                                            "\"Özellikler\" penceresinde yazılı varsayılan şifredir.");
    const auto notice = [card] {
        QTextDocument document;
        document.setHtml(card->cl_fPager()->cl_fNoticeLabel()->text());
        return document.toPlainText().remove(QChar(0x200B)).trimmed();
    };
    QCOMPARE(notice(), QStringLiteral("Geri yükleme şifresi yanlış! ") + whereSet);

    // Back to the form, the password left empty: the notice says that it was.
    click(card->cl_fPager()->cl_fBackButton());
    settleCard(card);
    typeUpload(card, QString(), path);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(replaceOpenProject(f, card) >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(notice(), QStringLiteral("Geri yükleme şifresi girilmedi! ") + whereSet, 30000);
    QVERIFY(!notice().contains(ProjectSettings::cl_fDefaultRestorePassword()));
    settleCard(card);
    QTRY_COMPARE(tabsOn(f, path), QList<int>{0});
    QCOMPARE(fileBytes(path), saved);

    // Back to the form and again with the right password.
    click(card->cl_fPager()->cl_fBackButton());
    settleCard(card);
    QCOMPARE(card->cl_fPager()->cl_fHistory().last(), QStringLiteral("Upload ayarlar"));
    QVERIFY(device.cl_oTCPTelnet);
    typeUpload(card, password, path);
    QVERIFY(!QTest::currentTestFailed());
    // The tab asks about changes when it has any.
    QVERIFY(replaceOpenProject(f, card) >= 0);
    QVERIFY(
        cl_fWaitUntil([&] { return fileBytes(path) == older && tabsOn(f, path) == QList<int>{0}; }, 60000));
    flushDeletes();
    QCOMPARE(f.tabTexts(), tabsBefore);
    QCOMPARE(controller.peer().cl_fCount(QStringLiteral("rx tcp upload")), 3);
}

// A USB controller keeps the bitmaps the panel compiler made of a project's
// pictures, not the pictures: a PNG beside the project, a bitmap in a
// folder of it, a drawing. Uploaded onto another computer's folder, the
// project takes the pictures the controller gave: its screen shows them, the
// message bar names them, and the panel compiler makes of them the very
// bitmaps the controller holds, so the project downloads as it came.
void TestProjectOpening::anUploadedProjectTakesThePicturesTheControllerGave()
{
    LinkSettings::cl_fSetTimeScale(2.0);
    const auto normalTimes = qScopeGuard([] { LinkSettings::cl_fSetTimeScale(1.0); });
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *made = f.newQuietProject(QStringLiteral("Pano"));
    QVERIFY(made);
    _cl_editor *editor = made->cl_fEditor();
    cpusiniflari::kaydet();
    QVERIFY(editor->cl_oKonfig->cl_fModulEkle(QStringLiteral("RLQ-164R"), 25) >= 0);
    editor->cl_vOperandManager->cl_vCpuConfigured = 1;
    editor->cl_fKonfigKomutlarYukle();
    // The main screen a panel CPU gets as the configuration window closes.
    editor->cl_fEditorHMIinit();
    // A panel screen with a picture and a two-state picture of 32 x 32.
    _cl_layer *screen = addPanelScreen(editor);
    QVERIFY(screen);
    QCOMPARE(screen->cl_vPageType, int(_cl_layer::PagePanel));
    _cl_operandDataDeger *state = editor->cl_vOperandManager->cl_fGetOrCreateOperand(QStringLiteral("Durum"));
    state->cl_vDataType = QStringLiteral("Bit");
    const auto place = [screen](int command, const QList<QPair<QString, QString>> &values) {
        _cl_object *object = screen->cl_fCreateObject(command, QPointF(40, 40));
        for (const auto &value : values)
            object->cl_vProperties->cl_fSetValue(value.first, value.second);
        emit object->cl_vProperties->cl_sDegerDegisti();
        return object;
    };
    place(146, {{QStringLiteral("Boyut_en"), QStringLiteral("32")},
                {QStringLiteral("Boyut_boy"), QStringLiteral("32")},
                {QStringLiteral("Dosya_Pathimaj"), QStringLiteral("<PROJEPATH>logo.png")}});
    place(147, {{QStringLiteral("Boyut_en"), QStringLiteral("32")},
                {QStringLiteral("Boyut_boy"), QStringLiteral("32")},
                {QStringLiteral("Adres_değişken"), QStringLiteral("Durum")},
                {QStringLiteral("Dosya_0 imajı"), QStringLiteral("<PROJEPATH>resim/logo2.bmp")},
                {QStringLiteral("Dosya_1 imajı"), QStringLiteral("<PROJEPATH>pompa.svg")}});
    const QString home = QFileInfo(f.projectPath(QStringLiteral("Pano"))).absolutePath();
    QImage red(64, 64, QImage::Format_ARGB32);
    red.fill(QColor(200, 30, 30));
    QVERIFY(red.save(home + QStringLiteral("/logo.png")));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/resim")));
    QImage blue(48, 24, QImage::Format_RGB32);
    blue.fill(QColor(20, 40, 220));
    QVERIFY(blue.save(home + QStringLiteral("/resim/logo2.bmp")));
    QVERIFY(writeBytes(home + QStringLiteral("/pompa.svg"),
                       "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                       "<rect x='2' y='2' width='6' height='6' fill='#00aa00'/></svg>"));
    // The bitmaps a download sends, as the panel compiler makes them.
    const auto compile = [](_cl_editor *of) {
        _cl_hmicompiler compiler(of->cl_vOperandManager, of->cl_oProjeKunyesi.cl_vDosyaYolu);
        for (_cl_layer *page : of->cl_oLayerList)
            if (page->cl_vPageType == _cl_layer::PagePanel)
                compiler.cl_fCompilePage(page, 0);
        QStringList errors;
        for (const auto &finding : compiler.cl_fErrors())
            errors << finding.cl_vText;
        return errors;
    };
    QCOMPARE(compile(editor), QStringList());
    const QStringList bitmaps{QStringLiteral("logo32_32.bmp"), QStringLiteral("logo232_32.bmp"),
                              QStringLiteral("pompa32_32.bmp")};
    QMap<QString, QByteArray> kept;
    for (const QString &name : bitmaps) {
        kept.insert(name, fileBytes(home + QLatin1Char('/') + name));
        QVERIFY2(!kept.value(name).isEmpty(), qPrintable(name));
    }
    QTest::keyClick(editor->viewport(), Qt::Key_S, Qt::ControlModifier);
    const QByteArray project = fileBytes(f.projectPath(QStringLiteral("Pano")));

    // The controller runs the project's program and holds its copy and the
    // bitmaps.
    const _cl_programChecksum program = editor->cl_fChkSumCalCulate();
    QVERIFY(program.cl_fIsKnown());
    LinkedController controller(3, QString());
    QVERIFY(controller.cl_fStart({QStringLiteral("--chks"), program.cl_fText()}));
    _cl_DeviceObject &device = controller.device();
    fillUsbController(controller, project, QStringLiteral("geri1234"), kept);
    QVERIFY(!QTest::currentTestFailed());
    cl_oDeviceMap.insert(device.cl_vMac, &device);
    const auto leaveMap = qScopeGuard([&device] { cl_oDeviceMap.remove(device.cl_vMac); });

    // Another computer: a folder of its own, none of the pictures there.
    const QString there = f.projects.path() + QStringLiteral("/Geri");
    QVERIFY(QDir().mkpath(there));
    const QString target = there + QStringLiteral("/Pano.zpr");
    _plc_item *card = nullptr;
    openUploadForm(f, &card);
    QVERIFY(card && !QTest::currentTestFailed());
    typeUpload(card, QStringLiteral("geri1234"), target);
    QVERIFY(!QTest::currentTestFailed());
    click(cardControl<QAbstractButton>(card, "pushButton_6"));
    QVERIFY(cl_fWaitUntil([&] { return !tabsOn(f, target).isEmpty(); }, 120000));
    flushDeletes();

    _cl_editor *restored = f.window->cl_fTabItems().at(tabsOn(f, target).first())->cl_fEditor();
    QCOMPARE(bannerPlainText(f.window.get()),
             QStringLiteral(
                 "Panel resimleri PLC'den gelenlerden yeniden yapıldı: logo.png, logo2.bmp, pompa.png"));
    QCOMPARE(fileBytes(there + QStringLiteral("/resim/logo2.bmp")),
             kept.value(QStringLiteral("logo232_32.bmp")));
    QVERIFY(QImage(there + QStringLiteral("/logo.png")).size() == QSize(32, 32));
    QVERIFY(!QFileInfo::exists(there + QStringLiteral("/pompa.svg")));
    _cl_layer *shown = nullptr;
    for (_cl_layer *page : restored->cl_oLayerList)
        if (page->cl_vPageType == _cl_layer::PagePanel)
            shown = page;
    QVERIFY(shown);
    _cl_object *picture = nullptr;
    _cl_object *twoState = nullptr;
    for (int slot = 0; slot < _cl_layer::cl_cTableSize; ++slot) {
        _cl_object *object = shown->cl_fObject(slot);
        if (object && object->cl_vProperties && object->cl_vProperties->cl_vBagInt == 25)
            picture = object;
        if (object && object->cl_vProperties && object->cl_vProperties->cl_vBagInt == 26)
            twoState = object;
    }
    QVERIFY(picture && twoState);
    QCOMPARE(picture->cl_vProperties->cl_fGetValue(QStringLiteral("Dosya_Pathimaj")),
             QStringLiteral("<PROJEPATH>logo.png"));
    // The drawing could not be written back as a drawing: a PNG of its name.
    QCOMPARE(twoState->cl_vProperties->cl_fGetValue(QStringLiteral("Dosya_1 imajı")),
             QStringLiteral("<PROJEPATH>pompa.png"));
    QVERIFY(restored->cl_vDegisiklikVar);
    // The screen draws the pictures, no crossed box, once they have come.
    if (restored->cl_oAktifLayer != shown)
        showPageFromTheTree(restored, shown->cl_vName);
    QVERIFY(waitForThePictures(restored));
    QVERIFY(!picture->cl_vProperties->cl_fGetPixmap(QStringLiteral("Dosya_Pathimaj")).isNull());

    // A download builds the same bitmaps the controller holds.
    QCOMPARE(compile(restored), QStringList());
    for (const QString &name : bitmaps)
        QVERIFY2(fileBytes(there + QLatin1Char('/') + name) == kept.value(name), qPrintable(name));
}

namespace {

// What Qt and the program said on the terminal while a child ran: a warning
// there is something gone wrong that the user did not ask for (Qt tells
// there of a picture whose memory it could not have).
QStringList &saidOnTheTerminal()
{
    static QStringList said;
    return said;
}

void keepWhatIsSaid(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The offscreen platform's own words about what it cannot do with a
    // window; a user's screen never says them.
    if (type != QtDebugMsg && type != QtInfoMsg &&
        !message.startsWith(QLatin1String("This plugin does not support")))
        saidOnTheTerminal() << message;
}

} // namespace

void TestProjectOpening::aPictureThatCannotBeDrawnLeavesTheProjectOpen_data()
{
    QTest::addColumn<HostilePicture>("kind");
    // A page holds its picture at its own size: a drawing that takes too
    // long to draw so is refused there.
    for (HostilePicture kind : cl_fHostilePictureKinds() + cl_fCostlyDrawingKinds())
        QTest::newRow(cl_fHostilePictureName(kind)) << kind;
}

// A saved panel project whose screen shows two pictures beside the project:
// one drawn as ever, and one that would cost far more than its bytes (a PNG
// of about 1 MB that decodes to 20000 x 20000, a PNG or a drawing of 10500 x
// 10000, just beyond a picture's pixels, a drawing of 20000000 x 20000000 or
// holding that PNG; a GIF of 43 bytes on a canvas of 16000 x 16000, an icon
// holding a PNG of 20000 x 20000, each named as a PNG or held in a drawing; a
// drawing whose uses fan out 13 levels deep or whose entity of 4000 letters
// is used 100000 times; a PNG whose texts inflate to 800 MB, a JPEG of 100000
// comments; one polygon of 20000 points crossing itself, a polyline of 99000
// points stroked wide, which take Qt's renderer a minute or more) or a
// drawing naming what lies outside it (a named pipe, /dev/zero, that PNG, an
// address on this machine, a style sheet, or all that from a drawing it
// holds). In a child of bounded memory
// and time the user opens the project with "Aç" and shows the screen from
// the project tree: the first picture is drawn, the other is without its
// picture (the crossed box of a picture that cannot be shown) and says why
// in its box, whole in its tooltip; the terminal stays quiet. Nothing
// connects to the address.
void TestProjectOpening::aPictureThatCannotBeDrawnLeavesTheProjectOpen()
{
    QFETCH(HostilePicture, kind);
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    cpusiniflari::kaydet(); // as the program does at start
    MainWindowFixture f(QSize(1024, 700));
    const QString path = f.projectPath(QStringLiteral("Pano"));
    _cl_LadderProjeTabItem *made = f.newQuietProject(QStringLiteral("Pano"));
    QVERIFY(made);
    _cl_editor *editor = made->cl_fEditor();
    QVERIFY(editor->cl_oKonfig->cl_fModulEkle(QStringLiteral("RLQ-164R"), 25) >= 0);
    editor->cl_vOperandManager->cl_vCpuConfigured = 1;
    editor->cl_fKonfigKomutlarYukle();
    editor->cl_fEditorHMIinit();
    _cl_layer *screen = panelScreen(editor);
    QVERIFY(screen);
    const QString name = cl_fHostilePictureFile(kind);
    const QString drawn = QStringLiteral("<PROJEPATH>iyi.png");
    const QString refused = QStringLiteral("<PROJEPATH>") + name;
    // A costly drawing is drawn at the size its object shows it: one as
    // large as the drawing itself, where it takes longer than a drawing may.
    const bool costly = cl_fCostlyDrawingKinds().contains(kind);
    for (const QString &picture : {drawn, refused}) {
        _cl_object *object = screen->cl_fCreateObject(146, QPointF(picture == drawn ? 40 : 120, 40));
        QVERIFY(object);
        // The refused one large enough to read why in it.
        object->cl_vProperties->cl_fSetValue(QStringLiteral("Boyut_en"), picture == drawn
                                                                             ? QStringLiteral("32")
                                                                         : costly ? QStringLiteral("600")
                                                                                  : QStringLiteral("200"));
        object->cl_vProperties->cl_fSetValue(QStringLiteral("Boyut_boy"), picture == drawn
                                                                              ? QStringLiteral("32")
                                                                          : costly ? QStringLiteral("600")
                                                                                   : QStringLiteral("120"));
        object->cl_vProperties->cl_fSetValue(QStringLiteral("Dosya_Pathimaj"), picture);
        emit object->cl_vProperties->cl_sDegerDegisti();
    }
    const QString home = QFileInfo(path).absolutePath();
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(QColor(200, 30, 30));
    QVERIFY(red.save(home + QStringLiteral("/iyi.png")));
    pressSave(made);
    QTRY_VERIFY(!editor->cl_vDegisiklikVar);
    f.window->on_anatabFrame_tabCloseRequested(f.window->cl_fTabs()->indexOf(made));
    flushDeletes();
    f.finishBanner();
    QCOMPARE(f.window->cl_fTabs()->count(), 1);
    const QString reason = cl_fLayHostilePicture(kind, home + QLatin1Char('/') + name, listener.serverPort());
    QVERIFY(!reason.isEmpty());

    BoundedChild child(
        [&] {
            qInstallMessageHandler(keepWhatIsSaid);
            openWithTheOpenButton(f, path);
            if (!QTest::qWaitFor([&] { return f.window->cl_fTabs()->count() == 2; }, 60000))
                return QByteArrayLiteral("no tab");
            _cl_LadderProjeTabItem *opened = f.window->cl_fTabItems().value(0);
            _cl_editor *shown = opened ? opened->cl_fEditor() : nullptr;
            _cl_layer *screen = panelScreen(shown);
            if (screen && shown->cl_oAktifLayer != screen)
                showPageFromTheTree(shown, screen->cl_vName);
            const QMap<QString, _cl_object *> pictures = pictureObjects(screen);
            if (!waitForThePictures(shown))
                return QByteArrayLiteral("the pictures did not come");
            const auto shows = [&pictures](const QString &picture) {
                _cl_object *object = pictures.value(picture);
                return object ? QString::number(
                                    !object->cl_vProperties->cl_fGetPixmap(QStringLiteral("Dosya_Pathimaj"))
                                         .isNull())
                              : QStringLiteral("none");
            };
            // What the refused one's box says, as the view paints it.
            const _cl_object *unshown = pictures.value(refused);
            QStringList painted;
            for (const PaintedText &text : textsPaintedIn(shown))
                if (unshown && text.item == unshown)
                    painted << text.text;
            return QStringList{f.tabTexts().join(QLatin1Char(',')),
                               QString::number(screen && shown->cl_oAktifLayer == screen),
                               shows(drawn),
                               shows(refused),
                               painted.join(QLatin1Char(' ')),
                               unshown ? unshown->toolTip() : QString(),
                               saidOnTheTerminal().join(QLatin1Char('\n'))}
                .join(QLatin1Char('|'))
                .toUtf8();
        },
        // Room for a 20000 x 20000 picture the screen would hold (1.6 GB):
        // under a smaller bound its memory is refused and it shows as
        // nothing all the same, and the bound would hide that it was decoded.
        2048, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 80000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    const QStringList seen = QString::fromUtf8(child.cl_fResult().cl_vOutput).split(QLatin1Char('|'));
    QCOMPARE(seen.size(), 7);
    QCOMPARE(seen.at(0).split(QLatin1Char(',')).size(), 2);
    const QString why = QStringLiteral("%1 okunamadı: %2").arg(name, reason);
    QCOMPARE(seen.mid(1, 3), QStringList({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")}));
    // Wrapped in the box where it fits (its lines read joined, a line may
    // break where a path has no space), else as much as fits and "…".
    const QString painted = QString(seen.at(4)).remove(QLatin1Char(' '));
    const QString whole = QString(why).remove(QLatin1Char(' '));
    QVERIFY2(painted == whole || (painted.endsWith(QChar(0x2026)) && whole.startsWith(painted.chopped(1))),
             qPrintable(seen.at(4)));
    QCOMPARE(seen.at(5), why);
    QCOMPARE(seen.at(6), QString());
    QVERIFY(!listener.waitForNewConnection(0));
}

void TestProjectOpening::aLargePhotographIsDrawnAtTheOpening_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    const QColor photographed(30, 60, 200);
    QTest::newRow("a JPEG") << "foto.jpg" << test::cl_fLargeJpeg(8000, 6000, photographed);
    QTest::newRow("a progressive JPEG")
        << "foto.jpg" << test::cl_fLargeJpeg(8000, 6000, photographed, test::JpegScans::Progressive);
    QTest::newRow("a PNG") << "foto.png" << test::cl_fColouredPng(8000, 6000, photographed);
}

// A saved panel project whose screen shows a photograph of 48 megapixels
// from a phone (8000 x 6000) as a camera writes it, progressive as an editor
// or a web page saves it, or as a PNG: more than a picture is held at. In a
// child of bounded memory and time the user opens it with "Aç" and shows the
// screen from the project tree: the photograph is decoded beside the window
// at the size its object shows it (160 x 120, a JPEG scaled by its decoder)
// and drawn in its object when it has come, no crossed box and nothing in
// its tooltip.
void TestProjectOpening::aLargePhotographIsDrawnAtTheOpening()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    const QColor photographed(30, 60, 200);
    cpusiniflari::kaydet();
    MainWindowFixture f(QSize(1024, 700));
    const QString path = f.projectPath(QStringLiteral("Foto"));
    _cl_LadderProjeTabItem *made = f.newQuietProject(QStringLiteral("Foto"));
    QVERIFY(made);
    _cl_editor *editor = made->cl_fEditor();
    QVERIFY(editor->cl_oKonfig->cl_fModulEkle(QStringLiteral("RLQ-164R"), 25) >= 0);
    editor->cl_vOperandManager->cl_vCpuConfigured = 1;
    editor->cl_fKonfigKomutlarYukle();
    editor->cl_fEditorHMIinit();
    _cl_layer *screen = panelScreen(editor);
    QVERIFY(screen);
    _cl_object *object = screen->cl_fCreateObject(146, QPointF(40, 40));
    QVERIFY(object);
    object->cl_vProperties->cl_fSetValue(QStringLiteral("Boyut_en"), QStringLiteral("160"));
    object->cl_vProperties->cl_fSetValue(QStringLiteral("Boyut_boy"), QStringLiteral("120"));
    object->cl_vProperties->cl_fSetValue(QStringLiteral("Dosya_Pathimaj"),
                                         QStringLiteral("<PROJEPATH>") + file);
    emit object->cl_vProperties->cl_sDegerDegisti();
    pressSave(made);
    QTRY_VERIFY(!editor->cl_vDegisiklikVar);
    f.window->on_anatabFrame_tabCloseRequested(f.window->cl_fTabs()->indexOf(made));
    flushDeletes();
    f.finishBanner();
    QFile photo(QFileInfo(path).absolutePath() + QLatin1Char('/') + file);
    QVERIFY(photo.open(QIODevice::WriteOnly));
    QVERIFY(photo.write(bytes) > 0);
    photo.close();

    BoundedChild child(
        [&] {
            qInstallMessageHandler(keepWhatIsSaid);
            openWithTheOpenButton(f, path);
            if (!QTest::qWaitFor([&] { return f.window->cl_fTabs()->count() == 2; }, 60000))
                return QByteArrayLiteral("no tab");
            _cl_LadderProjeTabItem *opened = f.window->cl_fTabItems().value(0);
            _cl_editor *shown = opened ? opened->cl_fEditor() : nullptr;
            _cl_layer *screen = panelScreen(shown);
            if (screen && shown->cl_oAktifLayer != screen)
                showPageFromTheTree(shown, screen->cl_vName);
            _cl_object *picture = pictureObjects(screen).value(QStringLiteral("<PROJEPATH>") + file);
            if (!picture)
                return QByteArrayLiteral("no picture object");
            if (!waitForThePictures(shown))
                return QByteArrayLiteral("the photograph did not come");
            const QSize kept =
                picture->cl_vProperties->cl_fGetPixmap(QStringLiteral("Dosya_Pathimaj")).size();
            // The middle of the object as the screen shows it.
            QTest::qWait(0);
            const QPoint middle = shown->mapFromScene(picture->mapToScene(QPointF(80, 60)));
            const QColor seen = shown->viewport()->grab().toImage().pixelColor(middle);
            const bool photographedThere = qAbs(seen.red() - photographed.red()) < 8 &&
                                           qAbs(seen.green() - photographed.green()) < 8 &&
                                           qAbs(seen.blue() - photographed.blue()) < 8;
            return QStringList{QStringLiteral("%1x%2").arg(kept.width()).arg(kept.height()),
                               QString::number(photographedThere), picture->toolTip(),
                               saidOnTheTerminal().join(QLatin1Char('\n'))}
                .join(QLatin1Char('|'))
                .toUtf8();
        },
        // Room for the photograph held (108 MB, or 128 MB of a PNG), a
        // progressive one's coefficients beside it (144 MB) and the program
        // around it.
        384, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 80000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput), QStringLiteral("160x120|1||"));
}

void TestProjectOpening::aSerialUploadAsksBeforeReplacingItsFiles_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("Hayır") << false;
    QTest::newRow("Evet") << true;
}

// A USB controller keeps the panel pictures beside the project's copy, and an
// upload brings them along. Into a folder that holds a file of one of their
// names the card asks first, as it does for the project file: "Hayır" writes
// nothing, the project neither, and the card says why; "Evet" writes them
// all and the project opens.
void TestProjectOpening::aSerialUploadAsksBeforeReplacingItsFiles()
{
    QFETCH(bool, replace);
    // The USB console's times, doubled as the link tests double them.
    LinkSettings::cl_fSetTimeScale(2.0);
    const auto normalTimes = qScopeGuard([] { LinkSettings::cl_fSetTimeScale(1.0); });
    MainWindowFixture f(QSize(1280, 800));
    QVERIFY(f.newQuietProject(QStringLiteral("Pano")));
    const QByteArray project = fileBytes(f.projectPath(QStringLiteral("Pano")));
    f.window->on_anatabFrame_tabCloseRequested(1);
    flushDeletes();
    LinkedController controller(3, QString());
    QVERIFY(controller.cl_fStart());
    _cl_DeviceObject &device = controller.device();
    const QString password = QStringLiteral("geri1234");
    fillUsbController(controller, project, password,
                      {{QStringLiteral("logo32_32.bmp"), QByteArray::fromHex("424d0102")},
                       {QStringLiteral("pompa16_16.bmp"), QByteArray::fromHex("424d0304")}});
    QVERIFY(!QTest::currentTestFailed());
    cl_oDeviceMap.insert(device.cl_vMac, &device);
    const auto leaveMap = qScopeGuard([&device] { cl_oDeviceMap.remove(device.cl_vMac); });

    // The folder the user uploads into holds a picture of that name already.
    const QString folder = f.projects.path() + QStringLiteral("/Geri");
    QVERIFY(QDir().mkpath(folder));
    const QString logo = folder + QStringLiteral("/logo32_32.bmp");
    QVERIFY(writeBytes(logo, "kendi resmim"));
    const QString target = folder + QStringLiteral("/Pano.zpr");
    _plc_item *card = nullptr;
    openUploadForm(f, &card);
    QVERIFY(card && !QTest::currentTestFailed());
    typeUpload(card, password, target);
    QVERIFY(!QTest::currentTestFailed());
    {
        // The question comes once the controller has listed its files.
        MessageBoxUser user(replace ? QMessageBox::Yes : QMessageBox::No, 120000);
        click(cardControl<QAbstractButton>(card, "pushButton_6"));
        QVERIFY(cl_fWaitUntil([&] { return user.cl_vSeen == 1; }, 120000));
        QCOMPARE(user.cl_vText, QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                    .arg(QDir::toNativeSeparators(logo)));
    }
    if (!replace) {
        QTRY_VERIFY_WITH_TIMEOUT(card->cl_fPager()->cl_fNoticeLabel()->text().contains(
                                     QStringLiteral("Geri yükleme iptal edilmiş!")),
                                 60000);
        QVERIFY(card->cl_fPager()->cl_fNoticeLabel()->text().contains(
            QStringLiteral("Var olan dosyaların yerine yazılmadı; hiçbir dosya yazılmadı.")));
        QCOMPARE(fileBytes(logo), QByteArray("kendi resmim"));
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("logo32_32.bmp")});
        QCOMPARE(controller.peer().cl_fCount(QStringLiteral("rx serial xrecvfile")), 0);
        QCOMPARE(f.window->cl_fTabItems().size(), 0);
        return;
    }
    QVERIFY(cl_fWaitUntil([&] { return !tabsOn(f, target).isEmpty(); }, 120000));
    QCOMPARE(fileBytes(target), project);
    QCOMPARE(fileBytes(logo), QByteArray::fromHex("424d0102"));
    QCOMPARE(fileBytes(folder + QStringLiteral("/pompa16_16.bmp")), QByteArray::fromHex("424d0304"));
}

void TestProjectOpening::aProjectOnlyLookedAtClosesWithoutAQuestion_data()
{
    QTest::addColumn<bool>("uploaded"); // opened from a controller's upload rather than "Aç"
    QTest::newRow("opened") << false;
    QTest::newRow("uploaded") << true;
}

// A project opened (or uploaded), its pages built while the user looks at
// them, its operand table, configuration and group windows opened and closed
// again, another page shown: nothing was changed, so its tab's cross closes
// it at once and the file stays as it was. Opened again and a contact placed
// on it, the cross asks.
void TestProjectOpening::aProjectOnlyLookedAtClosesWithoutAQuestion()
{
    QFETCH(bool, uploaded);
    cpusiniflari::kaydet(); // as the program does at start
    MainWindowFixture f(QSize(1024, 700));
    QString path = f.projectPath(QStringLiteral("Hat"));
    QCOMPARE(saveThreeRungProject(f, path, QStringLiteral("Dolum"), true).size(), 6);
    if (uploaded) {
        const QString copy = f.projects.path() + QStringLiteral("/Yuklenen.zpr");
        QVERIFY(QFile::copy(path, copy));
        path = copy;
        _plc_item *card = f.window->cl_fDeviceList()->cl_fAddCard();
        card->cl_vUploadPath = path;
        emit card->cl_fUploadOK(card);
    } else {
        openWithTheOpenButton(f, path);
    }
    const QByteArray saved = fileBytes(path);
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    _cl_LadderProjeTabItem *tab = f.window->cl_fTabItems().first();
    _cl_editor *opened = tab->cl_fEditor();
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    // Every page made while the user looks at the first.
    const auto allBuilt = [opened] {
        return std::none_of(opened->cl_oLayerList.cbegin(), opened->cl_oLayerList.cend(),
                            [](const _cl_layer *page) { return page->cl_fIsPending(); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(allBuilt(), 30000);
    // The windows of the side menu, opened and closed as the user does.
    for (_botonformitem *side : {tab->cl_oOperandButton, tab->cl_oKonfigButton, tab->cl_oGroupButton}) {
        click(side->cl_oButon);
        finishAnimation(menu->cl_fAnimation());
        flushDeletes();
        click(side->cl_oButon);
        finishAnimation(menu->cl_fAnimation());
        flushDeletes();
    }
    showPageFromTheTree(opened, QStringLiteral("Dolum"));
    QCOMPARE(opened->cl_oAktifLayer->cl_vName, QStringLiteral("Dolum"));

    QTabWidget *tabs = f.window->cl_fTabs();
    const auto clickCross = [tabs] {
        QWidget *cross = tabs->tabBar()->tabButton(tabs->count() - 1, QTabBar::RightSide);
        QVERIFY(cross);
        QTest::mouseClick(cross, Qt::LeftButton, Qt::NoModifier, cross->rect().center());
    };
    f.finishBanner();
    clickCross();
    QVERIFY(!f.window->cl_fQuestionBanner()->isVisible());
    flushDeletes();
    QCOMPARE(f.window->cl_fTabItems().size(), 0);
    QCOMPARE(fileBytes(path), saved);

    // Opened again and a contact placed: that is asked about.
    openWithTheOpenButton(f, path);
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    opened = f.window->cl_fTabItems().first()->cl_fEditor();
    opened->setFocus();
    QTest::keyClick(opened->viewport(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(opened->viewport(), Qt::Key_N);
    QTest::keyClick(opened->viewport(), Qt::Key_A);
    f.finishBanner();
    clickCross();
    QVERIFY(f.window->cl_fQuestionBanner()->isVisible());
    QVERIFY(f.window->cl_fQuestionLabel()->text().contains(QStringLiteral("Proje kaydedilsin mi?")));
    f.finishBanner();
    click(f.window->cl_fQuestionButton(2)); // "Hayır"
    f.finishBanner();
    flushDeletes();
    QCOMPARE(f.window->cl_fTabItems().size(), 0);
    QCOMPARE(fileBytes(path), saved);
}

// Adds to a project the parts whose records keep a counter or a number in
// the project file, by the words of `holds`: "group" (an operand group: the
// groups' counter), "message" (a message of a text and a value: the next
// page number and the items' ids), "label" (a rung label: the page's label
// counter), "subprogram", "cprogram", "webpage", "screen" (a ladder
// sub-program with a contact, a C program, a web page with a text, a panel
// screen with a picture: their page numbers and the project's item counter),
// "tables" (a watch table with a row); false when one cannot be made.
bool addCountedParts(_cl_editor *editor, const QString &holds)
{
    _cl_layer *main = editor->cl_oLayerList.value(0);
    if (holds.contains(QLatin1String("group"))) {
        _cl_kume_page *group = editor->cl_fKumeWidget()->cl_fAddGroup();
        group->on_comboBox_activated(QStringLiteral("Bit"));
        group->cl_fAddMemberRow(QStringLiteral("CPU_IP0"), 0);
        group->cl_vMembers.append(QStringLiteral("CPU_IP0"));
    }
    if (holds.contains(QLatin1String("message"))) {
        _cl_mesaj_ana_widget *messages = editor->cl_fMesajWidget();
        messages->on_pushButton_clicked();
        _cl_satr *row = messages->cl_vPages.first()->cl_fComposer()->cl_fAddSatr();
        if (!row || !row->cl_fAppendStaticText(QStringLiteral("Motor: ")) ||
            !row->cl_fAppendOperandItem(QStringLiteral("CPU_QP0")))
            return false;
    }
    if (holds.contains(QLatin1String("label"))) {
        _cl_ladderetiket *label = main->cl_fCreateLabel(QPointF(0, 105));
        if (!label)
            return false;
        label->cl_fSetText(QStringLiteral("Pompa"));
    }
    // The tree window's kinds: a ladder sub-program and a C program, a web
    // page, a panel screen.
    const QList<std::tuple<QString, int, int>> pages{{QStringLiteral("subprogram"), 1, 0},
                                                     {QStringLiteral("cprogram"), 1, 1},
                                                     {QStringLiteral("webpage"), 2, 0},
                                                     {QStringLiteral("screen"), 3, 1}};
    for (const auto &page : pages) {
        if (holds.contains(std::get<0>(page))) {
            const QPair<int, int> kind(std::get<1>(page), std::get<2>(page));
            QComboBox *groups = editor->cl_oAltProgramCombo;
            groups->setCurrentIndex(groups->findData(kind.first));
            editor->cl_fAltProgramSecildi(groups->currentIndex());
            editor->cl_oDetayCombo->setCurrentIndex(editor->cl_oDetayCombo->findData(kind.second));
            _cl_projeOgesi *item = editor->cl_fAddLayer(QString(), QString());
            if (!item)
                return false;
            if (_cl_layer *made = item->cl_oLayer) {
                // A contact on the sub-program's grid, a static text on the
                // web page and a picture on the screen where a drop puts them.
                const int command = kind.first == 1 ? 0 : kind.first == 2 ? 235 : 146;
                if (!made->cl_fCreateObject(command, kind.first == 1 ? QPointF(31.2, 160) : QPointF(40, 40)))
                    return false;
            }
        }
    }
    if (holds.contains(QLatin1String("tables"))) {
        _cl_oprwatch_tablo *watch = editor->cl_fWatchPanel();
        LMdModel *rows = watch->cl_faddTabWidget(QStringLiteral("Izle"))->cl_oModel;
        rows->insertRows(-1, 1);
        rows->cl_fSetOperand(rows->rowCount() - 1,
                             editor->cl_vOperandManager->cl_fFindOperand(QStringLiteral("CPU_IP0")));
    }
    return true;
}

// A project of an RZV-196R (an RZV-496R, which offers messages, when it holds
// one) whose rung is a contact on the CPU's first input and a coil on its
// first output (a program the simulator runs), with the
// parts `holds` names (addCountedParts), saved and closed again; its file's
// bytes.
QByteArray saveControllerProject(MainWindowFixture &f, const QString &name, const QString &holds = QString())
{
    _cl_LadderProjeTabItem *item = f.newQuietProject(name);
    if (!item)
        return {};
    _cl_editor *editor = item->cl_fEditor();
    // Messages are offered by the RZV-496R.
    const QString cpu =
        holds.contains(QLatin1String("message")) ? QStringLiteral("RZV-496R") : QStringLiteral("RZV-196R");
    if (editor->cl_oKonfig->cl_fModulEkle(cpu, 25) < 0)
        return {};
    editor->cl_vOperandManager->cl_vCpuConfigured = 1;
    editor->cl_fKonfigKomutlarYukle();
    editor->cl_oKonfig->cl_fOperandDatalarUpdtae();
    _cl_operandDataDeger *input = editor->cl_vOperandManager->cl_fFindOperand(QStringLiteral("CPU_IP0"));
    _cl_operandDataDeger *output = editor->cl_vOperandManager->cl_fFindOperand(QStringLiteral("CPU_QP0"));
    _cl_layer *page = editor->cl_oLayerList.value(0);
    if (!input || !output || !page)
        return {};
    // The shipped library: 0 a normally open contact, 6 a coil.
    _cl_object *contact = page->cl_fCreateObject(0, QPointF(31.2, 160));
    _cl_object *coil = page->cl_fCreateObject(6, QPointF(131.2, 160));
    if (!contact || !coil)
        return {};
    contact->cl_fSetOperand(0, input);
    coil->cl_fSetOperand(0, output);
    page->cl_fConnectToRail(contact->cl_vItemNo, true);
    page->cl_fConnectCommands(contact->cl_vItemNo, coil->cl_vItemNo);
    if (!addCountedParts(editor, holds))
        return {};
    const QString path = f.projectPath(name);
    if (!editor->cl_fProjeKaydetDosya(path))
        return {};
    editor->cl_vDegisiklikVar = false;
    f.window->on_anatabFrame_tabCloseRequested(f.window->cl_fTabs()->indexOf(item));
    flushDeletes();
    f.finishBanner();
    return fileBytes(path);
}

_butonformitem *toolbarItem(_cl_editor *editor, const QString &tooltip)
{
    for (_butonformitem *item : editor->cl_oUstPanel->cl_fItems())
        if (item->cl_oButon && item->cl_oButon->toolTip() == tooltip)
            return item;
    return nullptr;
}

void TestProjectOpening::onlyWhatTheUserChangedAsksTheSaveQuestion_data()
{
    QTest::addColumn<QString>("file"); // saved here; moved elsewhere; of an older format; saved in English
    QTest::addColumn<QString>("holds"); // beside the rung (addCountedParts)
    QTest::addColumn<QString>("done");  // what the user did before the tab's cross
    QTest::addColumn<bool>("asked");
    QTest::newRow("simulated") << "saved"
                               << ""
                               << "simulated" << false;
    QTest::newRow("contact placed") << "saved"
                                    << ""
                                    << "placed" << true;
    QTest::newRow("moved, simulated") << "moved"
                                      << ""
                                      << "simulated" << false;
    QTest::newRow("moved, contact placed") << "moved"
                                           << ""
                                           << "placed" << true;
    QTest::newRow("older format, simulated") << "older"
                                             << ""
                                             << "simulated" << false;
    QTest::newRow("older format, contact placed") << "older"
                                                  << ""
                                                  << "placed" << true;
    QTest::newRow("saved in English, simulated") << "english"
                                                 << ""
                                                 << "simulated" << false;
    // Parts whose records keep a counter or a number: only looked at, their
    // windows opened and closed, every page built.
    const QStringList parts{QStringLiteral("group"),    QStringLiteral("message"),
                            QStringLiteral("label"),    QStringLiteral("subprogram"),
                            QStringLiteral("cprogram"), QStringLiteral("webpage"),
                            QStringLiteral("screen"),   QStringLiteral("tables")};
    for (const QString &part : parts)
        QTest::newRow(qPrintable(part + QStringLiteral(", looked at")))
            << "saved" << part << "looked" << false;
    const QString every = parts.join(QLatin1Char(' '));
    QTest::newRow("every part, looked at") << "saved" << every << "looked" << false;
    QTest::newRow("every part, moved, looked at") << "moved" << every << "looked" << false;
    QTest::newRow("group and label, simulated") << "saved"
                                                << "group label"
                                                << "simulated" << false;
    QTest::newRow("group and message, contact placed") << "saved"
                                                       << "group message"
                                                       << "placed" << true;
}

// The save question is asked about what a save would write, against the
// project as it was opened: a project whose program only ran in the
// simulator (which reads the inputs' force images every tick, and marks the
// project changed with its build) closes at once and its file stays as it
// was; a contact placed is asked about. However the file came: moved from
// where it was saved, of an older format, saved in another language.
void TestProjectOpening::onlyWhatTheUserChangedAsksTheSaveQuestion()
{
    QFETCH(QString, file);
    QFETCH(QString, holds);
    QFETCH(QString, done);
    QFETCH(bool, asked);
    cpusiniflari::kaydet(); // as the program does at start
    MainWindowFixture f(QSize(1024, 700));
    const QString language = cl_oGlobalEnv->cl_vLanguageName;
    const int index = cl_oGlobalEnv->cl_vLngIndex;
    const auto restore = qScopeGuard([language, index] {
        cl_oGlobalEnv->cl_vLanguageName = language;
        cl_oGlobalEnv->cl_vLngIndex = index;
    });
    // Saved by a program running in English.
    if (file == QLatin1String("english")) {
        cl_oGlobalEnv->cl_vLanguageName = QStringLiteral("English");
        cl_oGlobalEnv->cl_vLngIndex = 1;
    }
    QByteArray bytes = saveControllerProject(f, QStringLiteral("Hat"), holds);
    QVERIFY(!bytes.isEmpty());
    cl_oGlobalEnv->cl_vLanguageName = language;
    cl_oGlobalEnv->cl_vLngIndex = index;
    QString path = f.projectPath(QStringLiteral("Hat"));
    if (file == QLatin1String("moved")) {
        const QString moved = f.projects.path() + QStringLiteral("/Tasinan.zpr");
        QVERIFY(QFile::rename(path, moved));
        path = moved;
    } else if (file == QLatin1String("older")) {
        QVERIFY(writeBytes(path, withFormat(bytes, 11)));
    }
    openWithTheOpenButton(f, path);
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    const QByteArray opened = fileBytes(path);
    _cl_editor *editor = f.window->cl_fTabItems().first()->cl_fEditor();
    if (done == QLatin1String("simulated")) {
        // The toolbar's button starts the simulation, its picture moves while
        // it runs, and the output's value comes from the program running in
        // the simulator; the same button stops it.
        _butonformitem *simulation = toolbarItem(editor, QStringLiteral("Çevrimdışı simülasyon"));
        QVERIFY(simulation && simulation->cl_oMovie);
        QTRY_COMPARE(simulation->cl_oMovie->state(), QMovie::NotRunning);
        click(simulation->cl_oButon);
        _cl_operandDataDeger *output = editor->cl_vOperandManager->cl_fFindOperand(QStringLiteral("CPU_QP0"));
        QTRY_COMPARE_WITH_TIMEOUT(editor->cl_vLinkModu, quint8(1), 120000);
        QCOMPARE(simulation->cl_oMovie->state(), QMovie::Running);
        QTRY_COMPARE_WITH_TIMEOUT(output->cl_vLiveValue, QStringLiteral("0"), 20000);
        click(simulation->cl_oButon);
        QTRY_COMPARE(editor->cl_vLinkModu, quint8(0));
        QTRY_COMPARE(simulation->cl_oMovie->state(), QMovie::NotRunning);
    } else if (done == QLatin1String("looked")) {
        // Every page made while the user looks at the first; the windows of
        // the parts opened and closed again from the side menu.
        QTRY_VERIFY_WITH_TIMEOUT(std::none_of(editor->cl_oLayerList.cbegin(), editor->cl_oLayerList.cend(),
                                              [](const _cl_layer *page) { return page->cl_fIsPending(); }),
                                 30000);
        _cl_LadderProjeTabItem *tab = f.window->cl_fTabItems().first();
        _cl_frmTaban *menu = tab->cl_fSideMenu();
        QCOMPARE(tab->cl_oMessageButton->cl_oButon->isVisible(), holds.contains(QLatin1String("message")));
        for (_botonformitem *side : {tab->cl_oGroupButton, tab->cl_oMessageButton, tab->cl_oLogButton}) {
            if (!side->cl_oButon->isVisible())
                continue; // not offered for the CPU
            click(side->cl_oButon);
            finishAnimation(menu->cl_fAnimation());
            flushDeletes();
            click(side->cl_oButon);
            finishAnimation(menu->cl_fAnimation());
            flushDeletes();
        }
        // Ended now (as by SIGTERM), the program keeps no copy of it.
        f.window->cl_fWriteRecoveryCopies(true);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".recovery")));
        QVERIFY(QDir(f.window->cl_fRecoveryFolder()).entryList(QDir::Files).isEmpty());
    } else {
        editor->setFocus();
        _cl_layer *page = editor->cl_oAktifLayer;
        const int objects = page->cl_fObjectCount();
        QTest::keyClick(editor->viewport(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(editor->viewport(), Qt::Key_N);
        QTest::keyClick(editor->viewport(), Qt::Key_A);
        QCOMPARE(page->cl_fObjectCount(), objects + 1);
    }
    f.finishBanner();
    QTabWidget *tabs = f.window->cl_fTabs();
    QWidget *cross = tabs->tabBar()->tabButton(tabs->count() - 1, QTabBar::RightSide);
    QVERIFY(cross);
    QTest::mouseClick(cross, Qt::LeftButton, Qt::NoModifier, cross->rect().center());
    QCOMPARE(f.window->cl_fQuestionBanner()->isVisible(), asked);
    if (asked) {
        QVERIFY(f.window->cl_fQuestionLabel()->text().contains(QStringLiteral("Proje kaydedilsin mi?")));
        f.finishBanner();
        click(f.window->cl_fQuestionButton(2)); // "Hayır"
        f.finishBanner();
    }
    flushDeletes();
    QCOMPARE(f.window->cl_fTabItems().size(), 0);
    QCOMPARE(fileBytes(path), opened);
}

// Two projects, the second changed; the cross of the second: its question
// comes, and a second click on the cross asks nothing new. The first tab is
// closed meanwhile (as an upload closes a project's tab); "Hayır", clicked
// while a message slides in, takes the question away at once and closes the
// tab it named, and no question follows.
void TestProjectOpening::theSaveQuestionComesOnceForTheTabItNames()
{
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *fan = f.newQuietProject(QStringLiteral("Fan"));
    _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(fan && pump);
    editProject(pump);
    const QByteArray pumpBefore = fileBytes(f.projectPath(QStringLiteral("Pump")));
    QTabWidget *tabs = f.window->cl_fTabs();
    QWidget *cross = tabs->tabBar()->tabButton(2, QTabBar::RightSide);
    QVERIFY(cross);
    QTest::mouseClick(cross, Qt::LeftButton, Qt::NoModifier, cross->rect().center());
    QFrame *question = f.window->cl_fQuestionBanner();
    QVERIFY(question->isVisible());
    f.finishBanner();
    QCOMPARE(question->pos(), QPoint(0, 0));
    QPropertyAnimation *slide = f.window->cl_fQuestionAnimation();
    QTest::mouseClick(cross, Qt::LeftButton, Qt::NoModifier, cross->rect().center());
    QCOMPARE(f.window->cl_fQuestionAnimation(), slide); // not asked again
    QCOMPARE(question->pos(), QPoint(0, 0));

    // The first tab goes while the question is up: the question still
    // names the second.
    bool fanClosed = false;
    f.window->cl_fCloseProject(f.projectPath(QStringLiteral("Fan")),
                               [&fanClosed](bool closed) { fanClosed = closed; });
    QVERIFY(fanClosed);
    flushDeletes();
    QCOMPARE(f.tabTexts(), QStringList({"Projeler", "Pump"}));
    QVERIFY(question->isVisible());

    // A message slides in; "Hayır" meanwhile.
    f.window->cl_fUyar(QStringLiteral("Bilgi"), 0);
    QVERIFY(f.window->cl_fBannerAnimation());
    click(f.window->cl_fQuestionButton(2));
    QTRY_COMPARE(question->y(), f.window->height());
    flushDeletes();
    QCOMPARE(f.tabTexts(), QStringList({"Projeler"}));
    QCOMPARE(fileBytes(f.projectPath(QStringLiteral("Pump"))), pumpBefore);
    // Nothing asks again once the messages have come and gone.
    f.finishBanner();
    f.window->cl_fBannerTimer()->stop();
    f.window->uyartimerok();
    f.finishBanner();
    QCOMPARE(question->y(), f.window->height());
}

void TestProjectOpening::aCopyLeftForLaterIsNeverReplaced_data()
{
    QTest::addColumn<int>("ending"); // how the second run ends: a signal's number; -1 a crash
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("a crash") << -1;
}

// "Pompa" changed (a rung label) and the program ended by Ctrl+C: its copy
// lies beside it. The next run opens the project, and the question about
// the copies are answered "Sonra" (the copy stays for later): the
// project opens as saved, is changed another way (two labels), and the
// program ends again. The copy left for later still holds its own work; the
// new work lies in the data folder, and the next start offers it by its
// project and the time it was written. Each opens with its own work.
void TestProjectOpening::aCopyLeftForLaterIsNeverReplaced()
{
    QFETCH(int, ending);
    MainWindowFixture f;
    const QString folder = f.window->cl_fRecoveryFolder();
    QDir(folder).removeRecursively();
    const auto noCopiesLeft = qScopeGuard([&folder] { QDir(folder).removeRecursively(); });
    const QByteArray made = makeProject(f, QStringLiteral("Pompa"));
    QVERIFY(!made.isEmpty());
    const QString pompa = f.projectPath(QStringLiteral("Pompa"));
    const QString kept = pompa + QStringLiteral(".recovery");
    int saved = -1;
    {
        QList<int> codes;
        _cl_programEnd end(f.window.get(), [&codes](int code) { codes << code; });
        QVERIFY(end.cl_fInstall());
        _cl_LadderProjeTabItem *tab = f.openThroughStartPage(pompa);
        QVERIFY(tab);
        saved = labelsOf(tab);
        editProject(tab); // "Motor10"
        QVERIFY(::raise(SIGINT) == 0);
        QTRY_COMPARE(codes, QList<int>{128 + SIGINT});
    }
    QVERIFY(_cl_checkedDataFile::cl_fVerify(kept));
    const QByteArray keptBytes = fileBytes(kept);
    f.window.reset();
    flushDeletes();

    {
        MainWindowFixture second;
        QList<int> codes;
        _cl_programEnd end(second.window.get(), [&codes](int code) { codes << code; });
        QVERIFY(end.cl_fInstall());
        {
            RecoveryWindowUser user(QStringLiteral("Sonra"));
            openWithTheOpenButton(second, pompa);
            QCOMPARE(user.cl_vSeen, 1);
            QCOMPARE(user.cl_vTitle, QStringLiteral("Kurtarma Dosyası Bulundu"));
            // The heading in Turkish, with its letters.
            QCOMPARE(user.cl_vHeading,
                     QStringLiteral("Bu proje için bir kurtarma dosyası bulundu.\nProgram son "
                                    "kullanımda beklenmedik şekilde kapanmış olabilir."));
        }
        QCOMPARE(second.window->cl_fTabItems().size(), 1);
        _cl_LadderProjeTabItem *tab = second.window->cl_fTabItems().first();
        QCOMPARE(tab->cl_fEditor()->cl_oProjeKunyesi.cl_vDosyaYolu, pompa);
        QCOMPARE(labelsOf(tab), saved);
        editProject(tab); // "Motor11"
        editProject(tab);
        if (ending > 0) {
            QVERIFY(::raise(ending) == 0);
            QTRY_COMPARE(codes, QList<int>{128 + ending});
        } else {
            second.window->onCrashDetected();
        }
        QCOMPARE(fileBytes(kept), keptBytes);
        QCOMPARE(fileBytes(pompa), made);
        second.window.reset();
        flushDeletes();
    }
    const QStringList left = QDir(folder).entryList(QDir::Files);
    QCOMPARE(left, QStringList{QStringLiteral("Pompa.zpr.recovery")});
    const QString newer = folder + left.first();
    QVERIFY(_cl_checkedDataFile::cl_fVerify(newer));

    // The next start: the copy in the data folder, by its project and time.
    MainWindowFixture third;
    third.window->cl_vCopiesQuestion = &MainWindow::cl_fAskCopies;
    {
        RecoveryWindowUser user(QStringLiteral("Kurtar"));
        third.window->cl_fStartupDosyaAc();
        QCOMPARE(user.cl_vSeen, 1);
        QCOMPARE(user.cl_vRows.size(), 1);
        QCOMPARE(user.cl_vRows.first().path, QDir::toNativeSeparators(pompa));
        QVERIFY2(
            QRegularExpression(QStringLiteral("^Yazıldığı an: \\d\\d:\\d\\d:\\d\\d \\d\\d/\\d\\d/\\d\\d "))
                .match(user.cl_vRows.first().written)
                .hasMatch(),
            qPrintable(user.cl_vRows.first().written));
    }
    QCOMPARE(third.tabTexts(), (QStringList{QStringLiteral("Projeler"), QStringLiteral("Pompa")}));
    _cl_LadderProjeTabItem *recovered = third.window->cl_fTabItems().first();
    QCOMPARE(recovered->cl_fEditor()->cl_oProjeKunyesi.cl_vDosyaYolu, pompa);
    QCOMPARE(labelsOf(recovered), saved + 2);
    // Closed without a save (it asks: its work is not in its file), the
    // copy stays; opening the project offers the copy left for later.
    closeTabAnswering(third, recovered, 2);
    QVERIFY(QFileInfo::exists(newer));
    {
        // Both copies wait for the project: the one left for later is taken.
        RecoveryWindowUser user(QString(), 5000, {{kept, QStringLiteral("Kurtar")}});
        openWithTheOpenButton(third, pompa);
        QCOMPARE(user.cl_vSeen, 1);
        QCOMPARE(user.cl_vRows.size(), 2);
        QCOMPARE(user.cl_vRows.at(0).copy, kept);
        QCOMPARE(user.cl_vRows.at(1).copy, newer);
    }
    QCOMPARE(third.window->cl_fTabItems().size(), 1);
    QCOMPARE(labelsOf(third.window->cl_fTabItems().first()), saved + 1);
    QCOMPARE(fileBytes(pompa), made);
}

void TestProjectOpening::aRecoveredProjectSavesIntoItsOwnFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+S") << QStringLiteral("Ctrl+S");
    QTest::newRow("the tab's cross, Evet") << QStringLiteral("cross");
}

// "Pompa", saved twice (so its backup holds the first save), has a recovery
// copy with a change beside it. Opened with "Kurtar", the tab is
// the project, and its save goes into the project's own file: the file it
// replaces becomes the project's backup, as at every save, the banner names
// the file, and the copy, whose work the save holds, goes. The next opening
// asks nothing and shows the saved work.
void TestProjectOpening::aRecoveredProjectSavesIntoItsOwnFile()
{
    QFETCH(QString, how);
    MainWindowFixture f;
    const QString pompa = f.projectPath(QStringLiteral("Pompa"));
    const QString copy = pompa + QStringLiteral(".recovery");
    const QString backup = _cl_checkedDataFile::cl_fBackupName(pompa);
    int saved = -1;
    {
        _cl_LadderProjeTabItem *made = f.newQuietProject(QStringLiteral("Pompa"));
        QVERIFY(made);
        editProject(made);
        made->cl_fEditor()->cl_fProjeKaydet();
        saved = labelsOf(made);
        editProject(made);
        f.window->onCrashDetected(); // the copy, one label on
        made->cl_fEditor()->cl_vDegisiklikVar = false;
        f.window->on_anatabFrame_tabCloseRequested(1);
        flushDeletes();
        f.finishBanner();
    }
    QVERIFY(QFileInfo::exists(backup));
    QVERIFY(_cl_checkedDataFile::cl_fVerify(copy));
    const QByteArray projectBytes = fileBytes(pompa);
    const QByteArray copyBytes = fileBytes(copy);

    {
        RecoveryWindowUser user(QStringLiteral("Kurtar"));
        openWithTheOpenButton(f, pompa);
        QCOMPARE(user.cl_vSeen, 1);
    }
    QCOMPARE(f.tabTexts(), (QStringList{QStringLiteral("Projeler"), QStringLiteral("Pompa")}));
    _cl_LadderProjeTabItem *tab = f.window->cl_fTabItems().first();
    QCOMPARE(labelsOf(tab), saved + 1);
    f.finishBanner();
    if (how == QStringLiteral("Ctrl+S")) {
        pressSave(tab);
        // The project's backup is the project's own file as it was.
        QCOMPARE(fileBytes(backup), projectBytes);
        QVERIFY(f.window->cl_fWarningBanner()->isVisible());
        QVERIFY(!bannerIsRed(f.window.get()));
        QCOMPARE(bannerPlainText(f.window.get()),
                 QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(pompa));
        QVERIFY(!tab->cl_fEditor()->cl_vDegisiklikVar);
        f.finishBanner();
        const QStringList unfit = layoutProblems(f.window->cl_fWarningBanner());
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(QLatin1Char('\n'))));
    } else {
        closeTabAnswering(f, tab, 1);
        QCOMPARE(fileBytes(backup), projectBytes);
        QCOMPARE(f.tabTexts(), QStringList{QStringLiteral("Projeler")});
        QVERIFY(bannerPlainText(f.window.get()).startsWith(QStringLiteral("Kaydedildi: ")));
    }
    QVERIFY(_cl_checkedDataFile::cl_fVerify(pompa));
    QVERIFY(fileBytes(pompa) != projectBytes);
    QVERIFY(!QFileInfo::exists(copy));
    QVERIFY(fileBytes(backup) != copyBytes);

    if (how == QStringLiteral("Ctrl+S"))
        closeEveryTabSaying(f, 2);
    {
        RecoveryWindowUser user(QStringLiteral("Sonra"), 300);
        openWithTheOpenButton(f, pompa);
        QCOMPARE(user.cl_vSeen, 0);
    }
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    QCOMPARE(labelsOf(f.window->cl_fTabItems().first()), saved + 1);
}

void TestProjectOpening::aProjectRecoveredFromTheDataFolderSavesWhereItBelongs_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("answer"); // to the question before replacing the project's file; "" none
    QTest::newRow("its file as the copy left it") << QStringLiteral("file") << QString();
    QTest::newRow("its file saved since, Evet") << QStringLiteral("saved since") << QStringLiteral("Yes");
    QTest::newRow("its file saved since, Hayır") << QStringLiteral("saved since") << QStringLiteral("No");
    QTest::newRow("a new project that had no file") << QStringLiteral("no file") << QString();
    QTest::newRow("its folder gone: Farklı kaydet") << QStringLiteral("folder gone") << QString();
    QTest::newRow("ended again before a save") << QStringLiteral("ended again") << QString();
}

// An earlier run left the work on "Pompa" in the data folder's copies. The
// next start offers it, naming the project and the time; "Kurtar" opens the
// project. Its save goes where the project belongs: its own file, keeping
// the file it replaces as the project's backup (and asking first when the
// file was saved after the copy's state: the file's state is then also kept
// as a copy beside it, which the next opening offers), or where "Farklı
// kaydet" names when the project's folder is gone; the banner names the
// file, and the data folder keeps nothing of it (no copy, tag list or
// backup). "Hayır" writes nothing and keeps the copy. A program that ends
// again before a save leaves the copy naming the project, not the data
// folder.
void TestProjectOpening::aProjectRecoveredFromTheDataFolderSavesWhereItBelongs()
{
    QFETCH(QString, situation);
    QFETCH(QString, answer);
    MainWindowFixture f;
    const QString folder = f.window->cl_fRecoveryFolder();
    QDir(folder).removeRecursively();
    const auto noCopiesLeft = qScopeGuard([&folder] { QDir(folder).removeRecursively(); });
    const QString pompa = f.projectPath(QStringLiteral("Pompa"));
    const QString backup = _cl_checkedDataFile::cl_fBackupName(pompa);
    const QString copy = folder + QStringLiteral("Pompa.zpr.recovery");
    int saved = -1;
    {
        _cl_LadderProjeTabItem *made = f.newQuietProject(QStringLiteral("Pompa"));
        QVERIFY(made);
        saved = labelsOf(made);
        editProject(made);
        QVERIFY(QDir().mkpath(folder));
        // What the program writes there when the copy cannot lie beside it.
        QVERIFY(made->cl_fEditor()->cl_fKopyaKaydet(copy));
        // Other work saved into the file after the copy was written.
        if (situation == QStringLiteral("saved since")) {
            editProject(made);
            editProject(made);
            made->cl_fEditor()->cl_fProjeKaydet();
        }
        made->cl_fEditor()->cl_vDegisiklikVar = false;
        f.window->on_anatabFrame_tabCloseRequested(1);
        flushDeletes();
        f.finishBanner();
    }
    if (situation == QStringLiteral("no file"))
        QVERIFY(QFile::remove(pompa));
    if (situation == QStringLiteral("folder gone"))
        QVERIFY(QDir(QFileInfo(pompa).absolutePath()).removeRecursively());
    const QByteArray projectBytes = fileBytes(pompa);
    const QByteArray backupBytes = fileBytes(backup);
    const QByteArray copyBytes = fileBytes(copy);
    f.window.reset();
    flushDeletes();

    MainWindowFixture next;
    QList<int> codes;
    _cl_programEnd end(next.window.get(), [&codes](int code) { codes << code; });
    QVERIFY(end.cl_fInstall());
    next.window->cl_vCopiesQuestion = &MainWindow::cl_fAskCopies;
    {
        RecoveryWindowUser user(QStringLiteral("Kurtar"));
        next.window->cl_fStartupDosyaAc();
        QCOMPARE(user.cl_vSeen, 1);
        QCOMPARE(user.cl_vRows.size(), 1);
        QCOMPARE(user.cl_vRows.first().path, QDir::toNativeSeparators(pompa));
        QVERIFY(user.cl_vRows.first().written.startsWith(QStringLiteral("Yazıldığı an: ")));
        // Whether the project's file was saved after the copy's state.
        const QString standing = user.cl_vRows.first().standing;
        if (situation == QStringLiteral("saved since"))
            QVERIFY2(standing.startsWith(QStringLiteral("Proje dosyası, bu kopyanın dayandığı kayıttan (")),
                     qPrintable(standing));
        else if (situation == QStringLiteral("no file") || situation == QStringLiteral("folder gone"))
            QVERIFY2(standing.startsWith(QStringLiteral("Projenin dosyası yok")), qPrintable(standing));
        else
            QVERIFY2(standing.startsWith(QStringLiteral("Proje dosyası bu kopyanın yapıldığı kayıtta")),
                     qPrintable(standing));
    }
    QCOMPARE(next.tabTexts(), (QStringList{QStringLiteral("Projeler"), QStringLiteral("Pompa")}));
    _cl_LadderProjeTabItem *tab = next.window->cl_fTabItems().first();
    _cl_editor *editor = tab->cl_fEditor();
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, pompa);
    QCOMPARE(labelsOf(tab), saved + 1);
    next.finishBanner();

    if (situation == QStringLiteral("ended again")) {
        editProject(tab);
        QVERIFY(::raise(SIGTERM) == 0);
        QTRY_COMPARE(codes, QList<int>{128 + SIGTERM});
        QCOMPARE(fileBytes(pompa), projectBytes);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Pompa.zpr.recovery")});
        next.window.reset();
        flushDeletes();
        MainWindowFixture again;
        again.window->cl_vCopiesQuestion = &MainWindow::cl_fAskCopies;
        RecoveryWindowUser user(QStringLiteral("Sonra"));
        again.window->cl_fStartupDosyaAc();
        QCOMPARE(user.cl_vSeen, 1);
        QCOMPARE(user.cl_vRows.size(), 1);
        QCOMPARE(user.cl_vRows.first().path, QDir::toNativeSeparators(pompa));
        QCOMPARE(user.cl_vRows.first().project, QStringLiteral("Pompa.zpr"));
        return;
    }

    QString target = pompa;
    if (situation == QStringLiteral("folder gone")) {
        target = next.projects.path() + QStringLiteral("/Yeri/Pompa.zpr");
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        QStringList askedIn;
        editor->cl_vSaveAsQuestion = [&askedIn, target](const QString &where) {
            askedIn << where;
            return target;
        };
        pressSave(tab);
        // Asked where the project's folder was, never among the copies.
        QCOMPARE(askedIn, QStringList{QFileInfo(QFileInfo(pompa).absolutePath()).absolutePath()});
    } else {
        MessageBoxUser user(answer == QStringLiteral("No") ? QMessageBox::No : QMessageBox::Yes, 2000);
        pressSave(tab);
        if (situation == QStringLiteral("saved since")) {
            QCOMPARE(user.cl_vSeen, 1);
            QVERIFY2(user.cl_vText.contains(QDir::toNativeSeparators(pompa)), qPrintable(user.cl_vText));
            QVERIFY2(
                user.cl_vText.contains(QStringLiteral("Proje dosyası, bu kopyanın dayandığı kayıttan (")),
                qPrintable(user.cl_vText));
            QVERIFY2(user.cl_vText.contains(QStringLiteral("Pompa_bck.zvb")), qPrintable(user.cl_vText));
        } else {
            QCOMPARE(user.cl_vSeen, 0);
        }
    }
    const QStringList inFolder =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    if (answer == QStringLiteral("No")) {
        // Nothing written; the work stays in its copy and in the tab.
        QVERIFY(!next.window->cl_fWarningBanner()->isVisible() ||
                !bannerPlainText(next.window.get()).startsWith(QStringLiteral("Kaydedildi")));
        QCOMPARE(fileBytes(pompa), projectBytes);
        QCOMPARE(fileBytes(backup), backupBytes);
        QVERIFY(!QFileInfo::exists(pompa + QStringLiteral(".recovery")));
        // The copy, and the lock of the tab that holds it.
        QCOMPARE(inFolder, (QStringList{QStringLiteral(".Pompa.zpr.recovery.lock"),
                                        QStringLiteral("Pompa.zpr.recovery")}));
        QCOMPARE(fileBytes(copy), copyBytes);
        QVERIFY(editor->cl_fHasUnsavedChanges());
        return;
    }
    QVERIFY(next.window->cl_fWarningBanner()->isVisible());
    QVERIFY(!bannerIsRed(next.window.get()));
    const QString kept = pompa + QStringLiteral(".recovery");
    QCOMPARE(bannerPlainText(next.window.get()),
             QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(target) +
                 (situation == QStringLiteral("saved since")
                      ? QStringLiteral("; dosyanın önceki hali saklandı: ") + QDir::toNativeSeparators(kept)
                      : QString()));
    QVERIFY(_cl_checkedDataFile::cl_fVerify(target));
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, target);
    QVERIFY(!editor->cl_fHasUnsavedChanges());
    if (situation == QStringLiteral("file") || situation == QStringLiteral("saved since"))
        QCOMPARE(fileBytes(backup), projectBytes); // the project's own file as it was
    else
        QVERIFY(!QFileInfo::exists(_cl_checkedDataFile::cl_fBackupName(target)));
    QCOMPARE(inFolder, QStringList());
    QVERIFY(QFileInfo::exists(target + QStringLiteral(".csv")));
    // The state the save replaced lies beside the project as a copy of its own.
    QCOMPARE(QFileInfo::exists(kept), situation == QStringLiteral("saved since"));

    // The next start offers nothing; the project opens with its work (and
    // offers the file's earlier state it kept, as saved after by now).
    closeEveryTabSaying(next, 2);
    next.window.reset();
    flushDeletes();
    MainWindowFixture after;
    after.window->cl_fStartupDosyaAc();
    QCOMPARE(after.leftCopiesOffered, QStringList());
    {
        RecoveryWindowUser user(QStringLiteral("Sonra"),
                                situation == QStringLiteral("saved since") ? 5000 : 300);
        QVERIFY(after.openThroughStartPage(target));
        QCOMPARE(user.cl_vSeen, situation == QStringLiteral("saved since") ? 1 : 0);
        if (user.cl_vSeen) {
            QCOMPARE(user.cl_vRows.size(), 1);
            QCOMPARE(user.cl_vRows.first().copy, kept);
            QVERIFY2(user.cl_vRows.first().standing.startsWith(
                         QStringLiteral("Proje dosyası, bu kopyanın dayandığı kayıttan (")),
                     qPrintable(user.cl_vRows.first().standing));
        }
    }
    QCOMPARE(labelsOf(after.window->cl_fTabItems().first()), saved + 1);
}

// A recovery copy a tab holds (the project opened from it) is never
// deleted under it: opening its project brings that tab forward without a
// question, and the start passes over a copy in the data folder a tab was
// opened from.
void TestProjectOpening::aCopyATabHoldsIsNeverDeleted()
{
    MainWindowFixture f;
    const QString folder = f.window->cl_fRecoveryFolder();
    QDir(folder).removeRecursively();
    const auto noCopiesLeft = qScopeGuard([&folder] { QDir(folder).removeRecursively(); });
    QVERIFY(!makeProject(f, QStringLiteral("Pompa")).isEmpty());
    QVERIFY(!makeProject(f, QStringLiteral("Fan")).isEmpty());
    const QString pompa = f.projectPath(QStringLiteral("Pompa"));
    const QString beside = pompa + QStringLiteral(".recovery");
    QVERIFY(QFile::copy(pompa, beside));
    QVERIFY(QDir().mkpath(folder));
    const QString left = folder + QStringLiteral("Fan.zpr.recovery");
    QVERIFY(QFile::copy(f.projectPath(QStringLiteral("Fan")), left));

    // The copy beside "Pompa" opened itself (a hand-over, a drop).
    f.window->cl_fProjeAc(beside, 1);
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    _cl_LadderProjeTabItem *fromCopy = f.window->cl_fTabItems().first();
    f.window->cl_fTabs()->setCurrentIndex(0);
    {
        RecoveryWindowUser user(QStringLiteral("Sil"), 500);
        openWithTheOpenButton(f, pompa);
        QVERIFY(QFileInfo::exists(beside));
        QCOMPARE(user.cl_vSeen, 0);
    }
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    QCOMPARE(f.window->cl_fTabs()->currentWidget(), fromCopy);
    QCOMPARE(fromCopy->cl_fEditor()->cl_oProjeKunyesi.cl_vDosyaYolu, pompa);

    // The copy in the data folder opened itself, then the start's question.
    f.window->cl_fProjeAc(left, 1);
    QCOMPARE(f.window->cl_fTabItems().size(), 2);
    f.leftCopyAnswer = _cl_recoveryCopies::Choice::Delete;
    f.window->cl_fStartupDosyaAc();
    QCOMPARE(f.leftCopiesOffered, QStringList());
    QVERIFY(QFileInfo::exists(left));
}

void TestProjectOpening::aSignalAroundASaveLeavesNoStaleCopy_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("saveWorks");
    QTest::newRow("SIGTERM just before Ctrl+S") << QStringLiteral("before") << true;
    QTest::newRow("SIGTERM while the save writes") << QStringLiteral("during") << true;
    QTest::newRow("SIGTERM while a save writes that then fails") << QStringLiteral("during") << false;
}

// A termination signal meets a save. Before: the copies are written, and the
// Ctrl+S the event loop still had waiting saves the project. During: the
// signal is taken while the save is between writing and putting its file in
// place. A save that is done leaves no copy claiming its work (the next
// opening asks nothing); a save that failed leaves the work in the copy.
void TestProjectOpening::aSignalAroundASaveLeavesNoStaleCopy()
{
    QFETCH(QString, order);
    QFETCH(bool, saveWorks);
    MainWindowFixture f;
    const QString folder = f.window->cl_fRecoveryFolder();
    QDir(folder).removeRecursively();
    const auto noCopiesLeft = qScopeGuard([&folder] { QDir(folder).removeRecursively(); });
    const QByteArray made = makeProject(f, QStringLiteral("Pompa"));
    QVERIFY(!made.isEmpty());
    const QString pompa = f.projectPath(QStringLiteral("Pompa"));
    const QString copy = pompa + QStringLiteral(".recovery");
    _cl_LadderProjeTabItem *tab = f.openThroughStartPage(pompa);
    QVERIFY(tab);
    _cl_editor *editor = tab->cl_fEditor();
    editProject(tab);
    const int changed = labelsOf(tab);

    QList<int> codes;
    bool copyWhileSaving = false;
    _cl_programEnd end(f.window.get(), [&](int code) {
        codes << code;
        // The key the user pressed as the signal came, handled after it.
        if (order == QStringLiteral("before"))
            pressSave(tab);
    });
    QVERIFY(end.cl_fInstall());
    if (order == QStringLiteral("before")) {
        QVERIFY(::raise(SIGTERM) == 0);
        QTRY_COMPARE(codes, QList<int>{128 + SIGTERM});
    } else {
        editor->cl_vSaveStepHook = [&](_cl_checkedDataFile::Step step) {
            if (step != _cl_checkedDataFile::Step::Replace)
                return true;
            if (::raise(SIGTERM) != 0 || !QTest::qWaitFor([&] { return !codes.isEmpty(); }, 30000))
                return false;
            copyWhileSaving = QFileInfo::exists(copy);
            return saveWorks;
        };
        pressSave(tab);
        QCOMPARE(codes, QList<int>{128 + SIGTERM});
        // The work was not saved yet when the signal came: it was kept.
        QVERIFY(copyWhileSaving);
    }
    QCOMPARE(editor->cl_vDegisiklikVar, !saveWorks);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
    if (saveWorks) {
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(fileBytes(pompa) != made);
    } else {
        QVERIFY(_cl_checkedDataFile::cl_fVerify(copy));
        QCOMPARE(fileBytes(pompa), made);
    }

    // The next run: opening the project asks only about work not saved.
    f.window.reset();
    flushDeletes();
    MainWindowFixture next;
    {
        RecoveryWindowUser user(QStringLiteral("Kurtar"), saveWorks ? 500 : 5000);
        openWithTheOpenButton(next, pompa);
        QCOMPARE(user.cl_vSeen, saveWorks ? 0 : 1);
    }
    QCOMPARE(next.window->cl_fTabItems().size(), 1);
    QCOMPARE(labelsOf(next.window->cl_fTabItems().first()), changed);
}

// "Son Projeler" lists projects as they were last saved: a project saved
// again shows that save's time, and a project opened from its recovery
// copy, beside it or in the data folder, is listed by its own file, never
// the copy, so a copy that is gone leaves no "!Dosya bulunamadı!".
void TestProjectOpening::theRecentListShowsProjectsAsLastSaved()
{
    QFile::remove(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/kybf.dat"));
    SetClock clock; // outlives the window whose editor reads it
    MainWindowFixture f;
    const QString folder = f.window->cl_fRecoveryFolder();
    QDir(folder).removeRecursively();
    const auto noCopiesLeft = qScopeGuard([&folder] { QDir(folder).removeRecursively(); });
    clock.cl_vNow = QDateTime(QDate(2026, 3, 2), QTime(9, 15, 0));
    _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Pompa"));
    QVERIFY(tab);
    tab->cl_fEditor()->cl_fSetClock(&clock);
    QString shown = recentListAsShown(f);
    QVERIFY2(shown.contains(QStringLiteral("Pompa")), qPrintable(shown));
    f.window->cl_fTabs()->setCurrentWidget(tab);
    editProject(tab);
    clock.cl_vNow = QDateTime(QDate(2026, 3, 2), QTime(11, 40, 5));
    pressSave(tab);
    QVERIFY(!tab->cl_fEditor()->cl_vDegisiklikVar);
    shown = recentListAsShown(f);
    QVERIFY2(shown.contains(QStringLiteral("Revizyon tarihi : 11:40:05 02/03/26")), qPrintable(shown));
    tab->cl_fEditor()->cl_fSetClock(nullptr);
    closeEveryTabSaying(f, 2);

    // Opened from its copy beside it, and "Fan" from a copy in the data folder.
    const QString pompa = f.projectPath(QStringLiteral("Pompa"));
    QVERIFY(QFile::copy(pompa, pompa + QStringLiteral(".recovery")));
    QVERIFY(!makeProject(f, QStringLiteral("Fan")).isEmpty());
    const QString fan = f.projectPath(QStringLiteral("Fan"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(fan, folder + QStringLiteral("Fan.zpr.recovery")));
    {
        RecoveryWindowUser user(QStringLiteral("Kurtar"));
        openWithTheOpenButton(f, pompa);
        QCOMPARE(user.cl_vSeen, 1);
    }
    f.leftCopyAnswer = _cl_recoveryCopies::Choice::Recover;
    f.window->cl_fStartupDosyaAc();
    QCOMPARE(f.window->cl_fTabItems().size(), 2);
    closeEveryTabSaying(f, 2);
    QVERIFY(QFile::remove(folder + QStringLiteral("Fan.zpr.recovery")));
    shown = recentListAsShown(f);
    QVERIFY2(!shown.contains(QStringLiteral(".recovery")), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("bulunamadı")), qPrintable(shown));
    // Each under the folder its file lies in.
    QVERIFY2(
        shown.contains(QStringLiteral("Klasör : ") + QDir::toNativeSeparators(QFileInfo(pompa).path())) &&
            shown.contains(QStringLiteral("Klasör : ") + QDir::toNativeSeparators(QFileInfo(fan).path())),
        qPrintable(shown));
    for (const _clLastProjectsitem &entry : f.window->cl_fRecentProjects()->cl_fListe()->cl_vItems)
        QVERIFY2(!entry.cl_vDosyaYolu.endsWith(QStringLiteral(".recovery")), qPrintable(entry.cl_vDosyaYolu));
}

void TestProjectOpening::aControllersNameAndFirmwareShowAsTheyStand_data()
{
    QTest::addColumn<QString>("text");
    for (const HostileText &hostile : cl_fHostileTexts())
        QTest::newRow(hostile.name) << hostile.text;
}

// A controller on the network gives a name and a firmware that read as
// markup (a picture or a style file naming /dev/zero or the working folder's
// named pipe, a bold tag). The start page's "Cihazlar" shows its card with
// the firmware as the controller gave it, no password needed; linked in a
// project, the status panel shows its name and firmware so too: Qt opens
// nothing they name and shows nothing in bold (in a child of bounded memory
// and time).
void TestProjectOpening::aControllersNameAndFirmwareShowAsTheyStand()
{
    QFETCH(QString, text);
    QTemporaryDir work;
    QVERIFY(cl_fLayMarkupTargets(work.path()));
    const QString mac = LinkSettings::cl_fMacVendorPrefix() + QStringLiteral("00:00:93");
    const QString target = LinkSettings::cl_fDiscoveryTarget();
    const QStringList addresses = LinkSettings::cl_fDiscoveryAddresses();
    const auto restore = qScopeGuard([&] {
        LinkSettings::cl_fSetDiscoveryTarget(target);
        LinkSettings::cl_fSetDiscoveryAddresses(addresses);
    });
    BoundedChild child(
        [&]() -> QByteArray {
            QDir::setCurrent(work.path());
            // The main window's discovery asks the controller on loopback.
            LinkSettings::cl_fSetDiscoveryTarget(kMarkupController);
            LinkSettings::cl_fSetDiscoveryAddresses({kMarkupPinger});
            SimctlPeer peer({QStringLiteral("--address"), kMarkupController, QStringLiteral("--discovery"),
                             QStringLiteral("--mac"), mac, QStringLiteral("--plc-model"),
                             QStringLiteral("26"), QStringLiteral("--name"), text,
                             QStringLiteral("--firmware"), text});
            if (!peer.cl_fStart())
                return "no controller";
            MainWindowFixture f(QSize(1024, 700));
            QJsonObject shown;
            // Start page, "Cihazlar": the controller's card.
            _plc_item *card = nullptr;
            [&] {
                QTabBar *bar = f.window->cl_fTabs()->tabBar();
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
                _cl_frmTaban *start = f.window->cl_fStartPage();
                for (_botonformitem *item : start->cl_fItems())
                    if (item->cl_oButon->text() == QStringLiteral("Cihazlar"))
                        click(item->cl_oButon);
                finishAnimation(start->cl_fAnimation());
                flushDeletes();
            }();
            cl_fWaitUntil(
                [&] {
                    for (_plc_item *each : f.window->cl_fDeviceList()->cl_fCards())
                        if (each->cl_fDevice() && each->cl_fDevice()->cl_vMac == mac && each->isVisible() &&
                            !each->cl_fDevice()->cl_vFirmware.isEmpty())
                            card = each;
                    return card != nullptr;
                },
                30000);
            if (!card)
                return "no card";
            _cl_DeviceObject *device = card->cl_fDevice();
            const QString model = cl_oGlobalEnv->cl_fPlcModel(device->cl_vPlcModel).cl_vModelName;
            shown.insert(QStringLiteral("model"), model);
            shown.insert(QStringLiteral("card name"),
                         card->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text());
            shown.insert(QStringLiteral("card firmware"),
                         wordsPaintedBy(card->findChild<QLabel *>(QStringLiteral("label_9"))));
            // Linked in a project of its CPU: the status panel.
            _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Pompa"));
            if (!tab)
                return "no project";
            giveCpu(tab);
            linkOnOwnCard(tab, device);
            if (QTest::currentTestFailed())
                return "not linked";
            _cl_plcinfo *panel = tab->cl_fStatusPanel();
            auto *name = panel->findChild<QLabel *>(QStringLiteral("label_2"));
            auto *firmware = panel->findChild<QLabel *>(QStringLiteral("label_5"));
            cl_fWaitUntil([&] { return name->text().contains(text) && firmware->text().contains(text); },
                          30000);
            shown.insert(QStringLiteral("loader"), device->cl_vLoader);
            shown.insert(QStringLiteral("panel name"), wordsPaintedBy(name));
            shown.insert(QStringLiteral("panel firmware"), wordsPaintedBy(firmware));
            return QJsonDocument(shown).toJson();
        },
        768, 120);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 180000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    const QJsonObject shown = QJsonDocument::fromJson(child.cl_fResult().cl_vOutput).object();
    QVERIFY2(!shown.isEmpty(), child.cl_fResult().cl_vOutput.constData());
    const auto value = [&shown](const char *key) { return shown.value(QLatin1String(key)).toString(); };
    QCOMPARE(value("card name"), text);
    QCOMPARE(value("card firmware"), (text + QLatin1Char(' ') + value("model")).simplified());
    QCOMPARE(value("panel name"), (QStringLiteral("PLC Adı: ") + text).simplified());
    QCOMPARE(value("panel firmware"),
             (QStringLiteral("Firmware: ") + text + QStringLiteral("  Bootloader no:") + value("loader"))
                 .simplified());
}

LUMERA_TEST_MAIN(TestProjectOpening)
#include "tst_projectopening.moc"
