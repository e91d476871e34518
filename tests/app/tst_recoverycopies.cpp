// Recovery copies as the user meets them: the one window that offers them,
// at start and as a project opens however it is opened, with what it tells
// of each copy (its project, when it was written, whether its project's
// file was saved after it, or why it cannot be taken); a save that asks
// before the work of an older copy replaces a newer save, and keeps that
// save, so that no saved work ends in no file; copies a tab of any window of
// the program holds, which no window deletes; and copies that are no
// regular file, or garbage, empty or far too large, offered as damaged and
// never read beyond their bound, the project's own file opening instead.
#include "app/lastprojeler.h"
#include "app/lastprojelist.h"
#include "app/programend.h"
#include "app/recoverycopies.h"
#include "app/recoverywindow.h"
#include "app/sharedmemmanager.h"
#include "core/boundedfile.h"
#include "core/checkeddatafile.h"
#include "core/globalenv.h"
#include "core/lastprojectsitem.h"
#include "core/projectfilestate.h"
#include "hardware/cpu/cpusiniflari.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/editorclock.h"
#include "ladder/editor/komutpaleti.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/layer.h"
#include "platform/settingsstore.h"
#include "platform/singleinstancesegment.h"
#include "tests/app/applinks.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/app/namedwork.h"
#include "tests/app/projectopeninghelpers.h"
#include "tests/app/recoverywindowuser.h"
#include "tests/app/savedialoguser.h"
#include "tests/app/sessionmanagerpeer.h"
#include "tests/app/sessionwindowpeer.h"
#include "tests/support/boundedchild.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/killedchild.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/messageboxuser.h"
#include "tests/support/testenvironment.h"
#include "tests/support/virtualscreen.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QGraphicsProxyWidget>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace lumera;
using namespace lumera::test;

namespace {

using Choice = _cl_recoveryCopies::Choice;
using CopyInfo = _cl_recoveryCopies::CopyInfo;
using Standing = CopyInfo::Standing;

// Every file a project's saved work may lie in: its file, its backup, and
// every copy beside it or in the data folder.
QStringList filesOfWork(const QString &project, const QString &folder)
{
    QStringList files{project, _cl_checkedDataFile::cl_fBackupName(project)};
    for (const QString &name :
         QDir(QFileInfo(project).absolutePath()).entryList({QStringLiteral("*.recovery")}, QDir::Files))
        files << QFileInfo(project).absolutePath() + QLatin1Char('/') + name;
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.recovery")}, QDir::Files))
        files << folder + name;
    return files;
}

// The names of the work no file holds.
QStringList workInNoFile(const QStringList &work, const QString &project, const QString &folder)
{
    QStringList lost;
    const QStringList files = filesOfWork(project, folder);
    for (const QString &name : work) {
        bool kept = false;
        for (const QString &file : files)
            kept = kept || holds(fileBytes(file), name);
        if (!kept)
            lost << name;
    }
    return lost;
}

// The user presses Ctrl+S on the project's page, its window in front.
void saveWithKeys(MainWindowFixture &f, _cl_LadderProjeTabItem *tab)
{
    f.window->cl_fTabs()->setCurrentWidget(tab);
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    pressSave(tab);
}

// The user presses Ctrl+Shift+S on the project's page, its window in
// front, and names `file` in the save dialog; the question before the file
// is replaced, when it comes, is answered `answer`. What the user met.
struct SaveAsMet
{
    QStringList questions;
    bool stayedOpen = false;
};
SaveAsMet saveAsWithKeys(MainWindowFixture &f, _cl_LadderProjeTabItem *tab, const QString &file,
                         QMessageBox::StandardButton answer)
{
    f.window->cl_fTabs()->setCurrentWidget(tab);
    f.window->activateWindow();
    SaveAsMet met;
    if (!QTest::qWaitForWindowActive(f.window.get()))
        return met;
    _cl_editor *editor = tab->cl_fEditor();
    editor->setFocus();
    SaveDialogUser user(file, answer);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    met.questions = user.cl_vQuestions;
    met.stayedOpen = user.cl_vStayedOpen;
    if (!user.cl_vSeen)
        met.questions << QStringLiteral("<no save dialog>");
    return met;
}

// The program ends by SIGTERM while the window has a project with unsaved
// work: it writes the recovery copies, and ends.
void endBySignal(MainWindowFixture &f)
{
    QList<int> codes;
    _cl_programEnd end(f.window.get(), [&codes](int code) { codes << code; });
    QVERIFY(end.cl_fInstall());
    QVERIFY(::raise(SIGTERM) == 0);
    QTRY_COMPARE(codes, QList<int>{128 + SIGTERM});
}

// Opens the project with "Aç" (the offer of its copies answered by whoever
// waits for it); the project's tab.
_cl_LadderProjeTabItem *openProject(MainWindowFixture &f, const QString &project)
{
    openWithTheOpenButton(f, project);
    const QList<_cl_LadderProjeTabItem *> &tabs = f.window->cl_fTabItems();
    _cl_LadderProjeTabItem *tab = tabs.isEmpty() ? nullptr : tabs.last();
    if (tab)
        tab->cl_fKonfigTimer()->stop(); // a project without a CPU: no configuration window comes
    return tab;
}

// A new project at `path` (its folder made), as "Yeni" makes it; its tab.
_cl_LadderProjeTabItem *newProjectAt(MainWindowFixture &f, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    f.window->cl_fProjeAc(path, 0);
    const QList<_cl_LadderProjeTabItem *> &tabs = f.window->cl_fTabItems();
    _cl_LadderProjeTabItem *tab = tabs.isEmpty() ? nullptr : tabs.last();
    if (tab)
        tab->cl_fKonfigTimer()->stop();
    return tab;
}

// A copy in the data folder written as the program writes one there: the
// project's work with one named piece more.
QString folderCopyWith(MainWindowFixture &f, const QString &project, const QString &name, const QString &copy)
{
    _cl_LadderProjeTabItem *tab = f.openThroughStartPage(project);
    if (!tab)
        return QString();
    tab->cl_fKonfigTimer()->stop();
    addNamedWork(f, tab, name);
    QDir().mkpath(QFileInfo(copy).absolutePath());
    if (!tab->cl_fEditor()->cl_fKopyaKaydet(copy))
        return QString();
    closeEveryTabSaying(f, 2);
    return copy;
}

// The temporary files of killed saves and copies in a folder.
QStringList temporariesIn(const QString &folder)
{
    QStringList found;
    for (const QString &name : entriesOf(folder))
        if (name.startsWith(QLatin1String(".lumera-save-")))
            found << name;
    return found;
}

// The save time of the state a copy's work builds on, as its record names it.
QString baseOf(const QString &copy)
{
    const QByteArray bytes = fileBytes(copy);
    QByteArray data = bytes.left(bytes.size() - _cl_checkedDataFile::cl_cTrailerSize);
    _cl_projectFileState base;
    return _cl_projectFileState::cl_fTakeCopyRecord(&data, &base) ? base.cl_vSavedAt
                                                                  : QStringLiteral("<none>");
}

// The editor's time, set by the test.
class SetClock : public _cl_editorClock
{
public:
    QDateTime cl_fNow() const override { return cl_vNow; }
    QDateTime cl_vNow;
};

// A copy of the project's work with one named piece more, written as the
// program writes one at `copy` at the time given.
QString copyWrittenAt(MainWindowFixture &f, const QString &project, const QString &name, const QString &copy,
                      const QDateTime &when)
{
    _cl_LadderProjeTabItem *tab = f.openThroughStartPage(project);
    if (!tab)
        return QString();
    tab->cl_fKonfigTimer()->stop();
    addNamedWork(f, tab, name);
    SetClock clock;
    clock.cl_vNow = when;
    tab->cl_fEditor()->cl_fSetClock(&clock);
    QDir().mkpath(QFileInfo(copy).absolutePath());
    const bool written = tab->cl_fEditor()->cl_fKopyaKaydet(copy);
    tab->cl_fEditor()->cl_fSetClock(nullptr);
    closeEveryTabSaying(f, 2);
    return written ? copy : QString();
}

// The peak memory the test process has used so far, in kilobytes.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A copy as an earlier version of the program wrote it: the same stream,
// sealed, without the record of the state it was made from.
QByteArray asEarlierVersion(const QByteArray &copy)
{
    QByteArray data = copy.left(copy.size() - _cl_checkedDataFile::cl_cTrailerSize);
    _cl_projectFileState base;
    if (!_cl_projectFileState::cl_fTakeCopyRecord(&data, &base))
        return QByteArray();
    QByteArray trailer;
    QDataStream out(&trailer, QIODevice::WriteOnly);
    out << QCryptographicHash::hash(data, QCryptographicHash::Md5);
    return data + trailer;
}

} // namespace

class TestRecoveryCopies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void theCopiesWindowAsShown_data();
    void theCopiesWindowAsShown();
    void anOlderCopyNeverReplacesANewerSave_data();
    void anOlderCopyNeverReplacesANewerSave();
    void aCopyOfAnEarlierVersionIsOfferedAndAsks();
    void aSaveAsOntoAFileSavedSinceAsksAndKeepsIt_data();
    void aSaveAsOntoAFileSavedSinceAsksAndKeepsIt();
    void aSaveAsOntoACopyOfTheSaveItBuildsOnAsksOnlyIfToReplace();
    void aDeclinedSaveAtTheCloseSaysNothingWasSaved_data();
    void aDeclinedSaveAtTheCloseSaysNothingWasSaved();
    void theStartOffersEveryCopyInOneWindow();
    void openingAProjectNamesTheCopiesThatWaitForIt_data();
    void openingAProjectNamesTheCopiesThatWaitForIt();
    void noWindowDeletesACopyATabOfAnotherHolds();
    void aCopyThatCannotBeReadIsOfferedAsDamaged_data();
    void aCopyThatCannotBeReadIsOfferedAsDamaged();
    void theNewestCopyIsTheOneToRecover_data();
    void theNewestCopyIsTheOneToRecover();
    void twoLinksToOneTargetAreTwoCopies();
    void theStartNamesTheCopyLeftBeside();
    void aDamagedCopyOnTheCommandLineIsToldWhereItStays_data();
    void aDamagedCopyOnTheCommandLineIsToldWhereItStays();
    void aCopyIsNeverWrittenOverWhatCannotBeRead_data();
    void aCopyIsNeverWrittenOverWhatCannotBeRead();
    void aLaterCopyOfTheSessionNeverLandsOnAnotherCopy_data();
    void aLaterCopyOfTheSessionNeverLandsOnAnotherCopy();
    void whatAKilledWriteOfACopyLeftGoesWithTheNextWrite_data();
    void whatAKilledWriteOfACopyLeftGoesWithTheNextWrite();
    void theCopiesWindowShowsThePathAsItStands_data();
    void theCopiesWindowShowsThePathAsItStands();
    void aWholeTemporaryAKillLeftIsOfferedAsACopy_data();
    void aWholeTemporaryAKillLeftIsOfferedAsACopy();
    void aCopyNeverLandsOnACopyThatTookItsNameMeanwhile_data();
    void aCopyNeverLandsOnACopyThatTookItsNameMeanwhile();
    void aFailedSaveTakesAwayOnlyTheCopyItKept();

private:
    QString cl_vFolder;
};

void TestRecoveryCopies::initTestCase()
{
    installShippedData();
    // The windows as the program shows them: in its shipped theme.
    QVERIFY(chooseShippedTheme(QStringLiteral("dark")));
    cl_vFolder = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("Recovery/");
}

void TestRecoveryCopies::cleanup()
{
    // Each test starts without copies an earlier one left in the data folder.
    QDir(cl_vFolder).removeRecursively();
}

void TestRecoveryCopies::theCopiesWindowAsShown_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("opening"); // a project's copies as it opens, else the start's
    for (const QString &theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        QTest::newRow(qPrintable(theme + QStringLiteral(", one copy as its project opens"))) << theme << true;
        QTest::newRow(qPrintable(theme + QStringLiteral(", every copy the start finds"))) << theme << false;
    }
}

// The window as the user sees it on the smallest screen the program is made
// for, in either theme: a row for each copy with its project, the time it
// was written and what is known of it; the newest copy of a project whose
// file holds the copy's state is to be recovered, every other copy waits, a
// damaged one offers no "Kurtar". The choices for each copy and for all set
// the rows; "Tamam" carries them out, closing the window leaves every copy.
void TestRecoveryCopies::theCopiesWindowAsShown()
{
    QFETCH(QString, theme);
    QFETCH(bool, opening);
    QVERIFY(chooseShippedTheme(theme));
    const auto shippedTheme = qScopeGuard([] { chooseShippedTheme(QStringLiteral("dark")); });
    MainWindowFixture f(QSize(1024, 700));
    const QString deep = QStringLiteral("/home/kullanici/Belgeler/Otomasyon/Fabrika Hattı 3/Pompa İstasyonu/"
                                        "Yedekler ve Denemeler/Pompa/Pompa.zpr");
    const auto copy = [](const QString &project, const QString &copyPath, Standing standing,
                         const QString &reason = QString()) {
        CopyInfo info;
        info.copy = copyPath;
        info.project = project;
        info.inFolder = copyPath.startsWith(QStringLiteral("/d/Recovery/"));
        info.writtenAt = QStringLiteral("09:55:12 02/03/26");
        info.standing = standing;
        info.fileSavedAt = QStringLiteral("09:41:07 02/03/26");
        info.baseSavedAt = QStringLiteral("09:30:00 02/03/26");
        info.reason = reason;
        return info;
    };
    QList<CopyInfo> copies;
    if (opening) {
        copies << copy(deep, deep + QStringLiteral(".recovery"), Standing::Builds);
    } else {
        copies << copy(deep, QStringLiteral("/d/Recovery/Pompa.zpr.recovery"), Standing::Builds)
               << copy(deep, QStringLiteral("/d/Recovery/Pompa-2.zpr.recovery"), Standing::Builds)
               << copy(QStringLiteral("/p/Fan/Fan.zpr"), QStringLiteral("/d/Recovery/Fan.zpr.recovery"),
                       Standing::FileNewer)
               << copy(QStringLiteral("/p/Eski/Eski.zpr"), QStringLiteral("/d/Recovery/Eski.zpr.recovery"),
                       Standing::BaseUnknown)
               << copy(QStringLiteral("/p/Yeni/Yeni.zpr"), QStringLiteral("/d/Recovery/Yeni.zpr.recovery"),
                       Standing::NoFile)
               << copy(QString(), QStringLiteral("/d/Recovery/Bilinmez.zpr.recovery"), Standing::Damaged,
                       QStringLiteral("normal bir dosya değil, adlandırılmış bir boru"));
    }
    _cl_recoveryWindow window(copies, opening ? deep : QString(), f.window.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), opening ? QStringLiteral("Kurtarma Dosyası Bulundu")
                                           : QStringLiteral("Kurtarma Dosyaları Bulundu"));
    const QString heading = window.findChild<QLabel *>(QStringLiteral("recoveryHeading"))->text();
    QCOMPARE(heading, opening
                          ? QStringLiteral("Bu proje için bir kurtarma dosyası bulundu.\nProgram son "
                                           "kullanımda beklenmedik şekilde kapanmış olabilir.")
                          : QStringLiteral("Önceki çalışmalardan kalan 6 kurtarma dosyası bulundu.\n"
                                           "Program son kullanımda beklenmedik şekilde kapanmış olabilir."));
    // It fits the screen, and everything in it fits its place.
    const QRect screen = f.window->screen()->availableGeometry();
    QVERIFY2(window.frameGeometry().width() <= 1024 && window.frameGeometry().height() <= 700,
             qPrintable(QStringLiteral("%1x%2")
                            .arg(window.frameGeometry().width())
                            .arg(window.frameGeometry().height())));
    QVERIFY(screen.width() >= window.width());
    LUMERA_VERIFY_LAYOUT(&window, theme);
    LUMERA_VERIFY_CONTRAST(&window, theme);

    const QList<QFrame *> rows = window.findChildren<QFrame *>(QStringLiteral("recoveryCopy"));
    QCOMPARE(rows.size(), copies.size());
    const auto radio = [&rows](int row, const QString &name) {
        return rows.at(row)->findChild<QRadioButton *>(name);
    };
    const auto standing = [&rows](int row) {
        return rows.at(row)->findChild<QLabel *>(QStringLiteral("copyStanding"))->text();
    };
    QCOMPARE(rows.at(0)->findChild<QLabel *>(QStringLiteral("copyProject"))->text(),
             QStringLiteral("Pompa.zpr"));
    QCOMPARE(rows.at(0)->findChild<QLabel *>(QStringLiteral("copyWritten"))->text(),
             opening ? QStringLiteral("Yazıldığı an: 09:55:12 02/03/26 · projenin yanında")
                     : QStringLiteral("Yazıldığı an: 09:55:12 02/03/26 · veri klasöründe"));
    QVERIFY(rows.at(0)->findChild<QLabel *>(QStringLiteral("copyPath"))->toolTip().startsWith(deep));
    QVERIFY(radio(0, QStringLiteral("recover"))->isChecked());
    if (opening) {
        QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("allDelete")));
        QTest::mouseClick(radio(0, QStringLiteral("later")), Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("ok")), Qt::LeftButton);
        QCOMPARE(window.cl_fChoices(), QList<Choice>{Choice::Later});
        return;
    }
    // Two copies of one project: only the newest is to be recovered.
    QVERIFY(radio(1, QStringLiteral("later"))->isChecked());
    // Written at 09:55:12, after its project's file was saved at 09:41:07:
    // the file was saved after the save the copy builds on, not after the copy.
    QVERIFY2(standing(2).startsWith(QStringLiteral("Proje dosyası, bu kopyanın dayandığı kayıttan (09:30:00 "
                                                   "02/03/26) sonra yeniden kaydedildi: 09:41:07 02/03/26.")),
             qPrintable(standing(2)));
    QVERIFY(radio(2, QStringLiteral("later"))->isChecked());
    QVERIFY2(standing(3).contains(QStringLiteral("hangi kaydından yapıldığı bilinmiyor")),
             qPrintable(standing(3)));
    QVERIFY(radio(3, QStringLiteral("later"))->isChecked());
    QVERIFY(radio(4, QStringLiteral("recover"))->isChecked());
    QCOMPARE(standing(5),
             QStringLiteral("Bozuk kopya, açılamaz: normal bir dosya değil, adlandırılmış bir boru."));
    QVERIFY(!radio(5, QStringLiteral("recover")));
    QVERIFY(radio(5, QStringLiteral("setAside")));
    QCOMPARE(rows.at(5)->findChild<QLabel *>(QStringLiteral("copyProject"))->text(),
             QStringLiteral("Bilinmez.zpr.recovery"));

    // The user takes the older copy of the project: the newer one waits.
    QTest::mouseClick(radio(1, QStringLiteral("recover")), Qt::LeftButton, {}, QPoint(6, 6));
    QVERIFY(radio(0, QStringLiteral("later"))->isChecked());
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("allDelete")), Qt::LeftButton);
    for (int row = 0; row < rows.size(); ++row)
        QVERIFY(radio(row, QStringLiteral("delete"))->isChecked());
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("allRecover")), Qt::LeftButton);
    QVERIFY(radio(0, QStringLiteral("recover"))->isChecked());
    QVERIFY(radio(1, QStringLiteral("later"))->isChecked());
    QVERIFY(radio(2, QStringLiteral("recover"))->isChecked());
    QVERIFY(radio(5, QStringLiteral("delete"))->isChecked()); // a damaged copy is never recovered
    QTest::mouseClick(radio(5, QStringLiteral("setAside")), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("ok")), Qt::LeftButton);
    QCOMPARE(window.cl_fChoices(), (QList<Choice>{Choice::Recover, Choice::Later, Choice::Recover,
                                                  Choice::Recover, Choice::Recover, Choice::SetAside}));

    // Closed without "Tamam": every copy stays.
    _cl_recoveryWindow closed(copies, QString(), f.window.get());
    closed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&closed));
    QTest::mouseClick(closed.findChild<QPushButton *>(QStringLiteral("allDelete")), Qt::LeftButton);
    QTest::keyClick(&closed, Qt::Key_Escape);
    for (const Choice choice : closed.cl_fChoices())
        QCOMPARE(int(choice), int(Choice::Later));
    QCOMPARE(closed.cl_fChoices().size(), copies.size());
}

void TestRecoveryCopies::anOlderCopyNeverReplacesANewerSave_data()
{
    // Which copy is recovered first; "" when there is only the one beside.
    QTest::addColumn<QString>("first");
    QTest::newRow("a copy beside the project") << QString();
    QTest::newRow("two copies in turn, the one beside first") << QStringLiteral("beside");
    QTest::newRow("two copies in turn, the one in the data folder first") << QStringLiteral("folder");
}

// "Pompa": "Motor10" saved; "Motor11" added, SIGTERM: its copy lies beside
// the project, made from the file as saved. The next run opens the project;
// the window tells the file holds what the copy was made from; "Sonra":
// the file opens, "Motor12" is added and saved. Opened again, the window
// says the file was saved after the copy, with the file's time (and the
// copy's); "Kurtar", Ctrl+S: asked first, naming the backup; "Evet". One
// more change, Ctrl+S. Motor10, Motor11 and Motor12 each lie in some file:
// the project, its backup, or the copy that keeps the state the save
// replaced, which the next opening offers. With two copies (the second run
// also ended by a signal, after "Motor12": its copy goes to the data folder,
// the place beside being taken), recovered one after the other: the second
// one's save asks, and keeps the first one's work.
void TestRecoveryCopies::anOlderCopyNeverReplacesANewerSave()
{
    QFETCH(QString, first);
    const bool two = !first.isEmpty();
    QTemporaryDir projects;
    const QString pompa = projects.path() + QStringLiteral("/Pompa/Pompa.zpr");
    const QString beside = pompa + QStringLiteral(".recovery");
    {
        MainWindowFixture f;
        _cl_LadderProjeTabItem *made = newProjectAt(f, pompa);
        QVERIFY(made);
        addNamedWork(f, made, QStringLiteral("Motor10"));
        saveWithKeys(f, made);
        QVERIFY(!made->cl_fEditor()->cl_vDegisiklikVar);
        addNamedWork(f, made, QStringLiteral("Motor11"));
        endBySignal(f);
    }
    QVERIFY(_cl_checkedDataFile::cl_fVerify(beside));
    QVERIFY(holds(fileBytes(beside), QStringLiteral("Motor11")));
    QString folderCopy;

    // The next run: the copy is left for later, other work saved (or, with
    // two copies, kept by a second signal).
    {
        MainWindowFixture second;
        _cl_LadderProjeTabItem *tab = nullptr;
        {
            RecoveryWindowUser user(QStringLiteral("Sonra"));
            tab = openProject(second, pompa);
            QCOMPARE(user.cl_vSeen, 1);
            QCOMPARE(user.cl_vRows.size(), 1);
            QVERIFY2(user.cl_vRows.first().standing.startsWith(
                         QStringLiteral("Proje dosyası bu kopyanın yapıldığı kayıtta")),
                     qPrintable(user.cl_vRows.first().standing));
            QCOMPARE(user.cl_vRows.first().preselected, QStringLiteral("Kurtar"));
        }
        QVERIFY(tab);
        QVERIFY(tab->cl_fEditor()->cl_vRecoveredFrom.isEmpty());
        QVERIFY(!labelTexts(tab).contains(QStringLiteral("Motor11")));
        addNamedWork(second, tab, QStringLiteral("Motor12"));
        if (two) {
            endBySignal(second);
            const QStringList left = QDir(cl_vFolder).entryList({QStringLiteral("*.recovery")}, QDir::Files);
            QCOMPARE(left, QStringList{QStringLiteral("Pompa.zpr.recovery")});
            folderCopy = cl_vFolder + left.first();
        } else {
            saveWithKeys(second, tab);
            QVERIFY(!tab->cl_fEditor()->cl_vDegisiklikVar);
            closeEveryTabSaying(second, 2);
        }
    }

    MainWindowFixture third;
    _cl_LadderProjeTabItem *tab = nullptr;
    const auto recoverAndSave = [&](const QString &copy, bool asked) {
        {
            RecoveryWindowUser user(QString(), 5000, {{copy, QStringLiteral("Kurtar")}});
            _cl_LadderProjeTabItem *tab = openProject(third, pompa);
            QCOMPARE(user.cl_vSeen, 1);
            QVERIFY(tab);
            QCOMPARE(tab->cl_fEditor()->cl_vRecoveredFrom, copy);
            int row = -1;
            for (int r = 0; r < user.cl_vRows.size(); ++r)
                if (user.cl_vRows.at(r).copy == copy)
                    row = r;
            QVERIFY(row >= 0);
            const QString standing = user.cl_vRows.at(row).standing;
            if (asked) {
                // The file's save time, and the copy's own in its row.
                const QString fileTime = _cl_projectFileState::cl_fOfFile(pompa).cl_vSavedAt;
                // The save the copy builds on, which the file was saved after.
                const QString saving =
                    QStringLiteral("Proje dosyası, bu kopyanın dayandığı kayıttan (%1) sonra "
                                   "yeniden kaydedildi: %2")
                        .arg(baseOf(copy), fileTime);
                QVERIFY2(standing.startsWith(saving), qPrintable(standing + QStringLiteral("\n") + saving));
                QVERIFY(user.cl_vRows.at(row).written.startsWith(QStringLiteral("Yazıldığı an: ")));
                QCOMPARE(user.cl_vRows.at(row).preselected, QStringLiteral("Sonra"));
            } else {
                QVERIFY2(standing.startsWith(QStringLiteral("Proje dosyası bu kopyanın yapıldığı kayıtta")),
                         qPrintable(standing));
            }
        }
        tab = third.window->cl_fTabItems().last();
        third.finishBanner();
        const QByteArray before = fileBytes(pompa);
        const QString copyBase = tab->cl_fEditor()->cl_vBase.cl_vSavedAt;
        {
            MessageBoxUser user(QMessageBox::Yes, asked ? 5000 : 300);
            saveWithKeys(third, tab);
            QCOMPARE(user.cl_vSeen, asked ? 1 : 0);
            if (asked) {
                QVERIFY2(
                    user.cl_vText.contains(QStringLiteral("Proje dosyası, bu kopyanın dayandığı kayıttan (") +
                                           copyBase + QStringLiteral(") sonra yeniden kaydedildi: ")),
                    qPrintable(user.cl_vText));
                QVERIFY2(user.cl_vText.contains(QStringLiteral("Pompa_bck.zvb")), qPrintable(user.cl_vText));
            }
        }
        QVERIFY(!tab->cl_fEditor()->cl_vDegisiklikVar);
        QVERIFY(!bannerIsRed(third.window.get()));
        const QString banner = bannerPlainText(third.window.get());
        QVERIFY2(banner.startsWith(QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(pompa)),
                 qPrintable(banner));
        QCOMPARE(banner.contains(QStringLiteral("dosyanın önceki hali saklandı: ")), asked);
        QCOMPARE(fileBytes(_cl_checkedDataFile::cl_fBackupName(pompa)), before);
    };

    if (!two) {
        recoverAndSave(beside, true);
    } else {
        // Both copies wait for the project; the first recovered builds on
        // the file, the second no longer does.
        const QString firstCopy = first == QStringLiteral("beside") ? beside : folderCopy;
        const QString secondCopy = first == QStringLiteral("beside") ? folderCopy : beside;
        recoverAndSave(firstCopy, false);
        if (QTest::currentTestFailed())
            return;
        closeEveryTabSaying(third, 2);
        QVERIFY(!QFileInfo::exists(firstCopy));
        recoverAndSave(secondCopy, true);
    }
    if (QTest::currentTestFailed())
        return;
    // One more change and Ctrl+S: the backup takes the state before it.
    addNamedWork(third, tab, QStringLiteral("Motor13"));
    saveWithKeys(third, tab);
    QVERIFY(!tab->cl_fEditor()->cl_vDegisiklikVar);
    const QStringList work{QStringLiteral("Motor10"), QStringLiteral("Motor11"), QStringLiteral("Motor12"),
                           QStringLiteral("Motor13")};
    const QStringList lost = workInNoFile(work, pompa, cl_vFolder);
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral(", "))));

    // The state the recovered copy's save replaced waits for the project.
    closeEveryTabSaying(third, 2);
    {
        RecoveryWindowUser user(QStringLiteral("Sonra"));
        openProject(third, pompa);
        QCOMPARE(user.cl_vSeen, 1);
        QCOMPARE(user.cl_vRows.size(), 1);
        QVERIFY2(user.cl_vRows.first().standing.startsWith(
                     QStringLiteral("Proje dosyası, bu kopyanın dayandığı kayıttan (")),
                 qPrintable(user.cl_vRows.first().standing));
    }
}

// A copy an earlier version wrote (no record of the state it was made from)
// is still offered, as one whose state is not known: it is not preselected,
// and its first save asks before it replaces the project's file.
void TestRecoveryCopies::aCopyOfAnEarlierVersionIsOfferedAndAsks()
{
    MainWindowFixture f;
    const QString pompa = f.projectPath(QStringLiteral("Pompa"));
    const QString beside = pompa + QStringLiteral(".recovery");
    {
        _cl_LadderProjeTabItem *made = newProjectAt(f, pompa);
        QVERIFY(made);
        addNamedWork(f, made, QStringLiteral("Motor11"));
        QVERIFY(made->cl_fEditor()->cl_fKopyaKaydet(beside));
        closeEveryTabSaying(f, 2);
    }
    const QByteArray earlier = asEarlierVersion(fileBytes(beside));
    QVERIFY(!earlier.isEmpty());
    QVERIFY(writeBytes(beside, earlier));
    QVERIFY(_cl_checkedDataFile::cl_fVerify(beside));
    {
        RecoveryWindowUser user(QStringLiteral("Kurtar"));
        openProject(f, pompa);
        QCOMPARE(user.cl_vSeen, 1);
        QVERIFY2(
            user.cl_vRows.first().standing.contains(QStringLiteral("hangi kaydından yapıldığı bilinmiyor")),
            qPrintable(user.cl_vRows.first().standing));
        QCOMPARE(user.cl_vRows.first().preselected, QStringLiteral("Sonra"));
    }
    _cl_LadderProjeTabItem *tab = f.window->cl_fTabItems().last();
    QCOMPARE(tab->cl_fEditor()->cl_vRecoveredFrom, beside);
    QVERIFY(labelTexts(tab).contains(QStringLiteral("Motor11")));
    const QByteArray before = fileBytes(pompa);
    f.finishBanner();
    {
        MessageBoxUser user(QMessageBox::No);
        saveWithKeys(f, tab);
        QCOMPARE(user.cl_vSeen, 1);
        QVERIFY2(user.cl_vText.contains(QStringLiteral("hangi kaydından yapıldığı bilinmiyor")),
                 qPrintable(user.cl_vText));
    }
    QCOMPARE(fileBytes(pompa), before);
    QVERIFY(tab->cl_fEditor()->cl_fHasUnsavedChanges());
    {
        MessageBoxUser user(QMessageBox::Yes);
        saveWithKeys(f, tab);
        QCOMPARE(user.cl_vSeen, 1);
    }
    QVERIFY(!tab->cl_fEditor()->cl_vDegisiklikVar);
    QVERIFY(holds(fileBytes(pompa), QStringLiteral("Motor11")));
    // What the file held is kept: in its backup, and as a copy in the data
    // folder (the place beside it was the copy's until the save).
    QCOMPARE(fileBytes(_cl_checkedDataFile::cl_fBackupName(pompa)), before);
    QVERIFY(!QFileInfo::exists(beside));
    const QStringList kept = QDir(cl_vFolder).entryList({QStringLiteral("*.recovery")}, QDir::Files);
    QCOMPARE(kept, QStringList{QStringLiteral("Pompa.zpr.recovery")});
    const QByteArray keptBytes = fileBytes(cl_vFolder + kept.first());
    QVERIFY(_cl_checkedDataFile::cl_fVerify(cl_vFolder + kept.first()));
    QByteArray data = keptBytes.left(keptBytes.size() - _cl_checkedDataFile::cl_cTrailerSize);
    _cl_projectFileState base;
    QVERIFY(_cl_projectFileState::cl_fTakeCopyRecord(&data, &base));
    QCOMPARE(base.cl_vDigest, _cl_projectFileState::cl_fContentDigest(before));
    QCOMPARE(data, before.left(before.size() - _cl_checkedDataFile::cl_cTrailerSize));
}

void TestRecoveryCopies::aSaveAsOntoAFileSavedSinceAsksAndKeepsIt_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("an older copy recovered, saved as its own file") << QStringLiteral("recovered");
    QTest::newRow("two windows over one data folder") << QStringLiteral("two windows");
    QTest::newRow("onto another project's file") << QStringLiteral("another project");
}

// "Farklı kaydet" onto a file saved after the state the work builds on asks
// once, in the save dialog, naming the file's save and the work's, and on
// "Evet" keeps what the file held as a recovery copy: the banner names it,
// and every piece of saved work stays in some file after the next saves.
// Recovered: "Pompa" saved with Motor10; Motor11 left in a copy by SIGTERM;
// Motor12 saved by the next run; the copy recovered and saved as Pompa.zpr.
// Two windows: both open "Pompa"; the first adds Motor22 and saves; the
// second adds Motor23 and saves as Pompa.zpr, then Motor24 and Ctrl+S.
// Another project: "Fan" saved as Pompa.zpr, which holds Motor30.
void TestRecoveryCopies::aSaveAsOntoAFileSavedSinceAsksAndKeepsIt()
{
    QFETCH(QString, how);
    QTemporaryDir projects;
    const QString pompa = projects.path() + QStringLiteral("/Pompa/Pompa.zpr");
    QStringList work;
    MainWindowFixture f;
    std::unique_ptr<MainWindowFixture> other;
    _cl_LadderProjeTabItem *tab = nullptr;
    QString expected; // how the question names the file's save and the work's
    QString inFile;   // the work the file holds as the save-as comes
    if (how == QStringLiteral("recovered")) {
        {
            MainWindowFixture first;
            _cl_LadderProjeTabItem *made = newProjectAt(first, pompa);
            QVERIFY(made);
            addNamedWork(first, made, QStringLiteral("Motor10"));
            saveWithKeys(first, made);
            addNamedWork(first, made, QStringLiteral("Motor11"));
            endBySignal(first);
        }
        const QString base = _cl_projectFileState::cl_fOfFile(pompa).cl_vSavedAt;
        {
            MainWindowFixture second;
            RecoveryWindowUser user(QStringLiteral("Sonra"));
            _cl_LadderProjeTabItem *opened = openProject(second, pompa);
            QVERIFY(opened);
            addNamedWork(second, opened, QStringLiteral("Motor12"));
            saveWithKeys(second, opened);
            QVERIFY(!opened->cl_fEditor()->cl_vDegisiklikVar);
            closeEveryTabSaying(second, 2);
        }
        {
            RecoveryWindowUser user(QStringLiteral("Kurtar"));
            tab = openProject(f, pompa);
            QCOMPARE(user.cl_vSeen, 1);
        }
        QVERIFY(tab);
        QCOMPARE(tab->cl_fEditor()->cl_vRecoveredFrom, pompa + QStringLiteral(".recovery"));
        expected =
            QStringLiteral("Proje dosyası, bu kopyanın dayandığı kayıttan (%1) sonra yeniden kaydedildi: %2")
                .arg(base, _cl_projectFileState::cl_fOfFile(pompa).cl_vSavedAt);
        work << QStringLiteral("Motor10") << QStringLiteral("Motor11") << QStringLiteral("Motor12");
        inFile = QStringLiteral("Motor12");
    } else if (how == QStringLiteral("two windows")) {
        _cl_LadderProjeTabItem *made = newProjectAt(f, pompa);
        QVERIFY(made);
        addNamedWork(f, made, QStringLiteral("Motor21"));
        saveWithKeys(f, made);
        const QString base = _cl_projectFileState::cl_fOfFile(pompa).cl_vSavedAt;
        other = std::make_unique<MainWindowFixture>();
        tab = openProject(*other, pompa);
        QVERIFY(tab);
        addNamedWork(f, made, QStringLiteral("Motor22"));
        saveWithKeys(f, made);
        QVERIFY(!made->cl_fEditor()->cl_vDegisiklikVar);
        addNamedWork(*other, tab, QStringLiteral("Motor23"));
        expected =
            QStringLiteral("Proje dosyası bu proje açıldıktan sonra başka bir yerde kaydedildi: %1 (açılan "
                           "kayıt: %2)")
                .arg(_cl_projectFileState::cl_fOfFile(pompa).cl_vSavedAt, base);
        work << QStringLiteral("Motor21") << QStringLiteral("Motor22") << QStringLiteral("Motor23");
        inFile = QStringLiteral("Motor22");
    } else {
        _cl_LadderProjeTabItem *made = newProjectAt(f, pompa);
        QVERIFY(made);
        addNamedWork(f, made, QStringLiteral("Motor30"));
        saveWithKeys(f, made);
        closeEveryTabSaying(f, 2);
        const QString fan = projects.path() + QStringLiteral("/Fan/Fan.zpr");
        tab = newProjectAt(f, fan);
        QVERIFY(tab);
        const QString base = _cl_projectFileState::cl_fOfFile(fan).cl_vSavedAt;
        addNamedWork(f, tab, QStringLiteral("Fan31"));
        expected =
            QStringLiteral("Bu dosyada bu projenin dayanmadığı bir kayıt var: %1 (bu projenin dayandığı "
                           "kayıt: %2)")
                .arg(_cl_projectFileState::cl_fOfFile(pompa).cl_vSavedAt, base);
        work << QStringLiteral("Motor30") << QStringLiteral("Fan31");
        inFile = QStringLiteral("Motor30");
    }
    MainWindowFixture &saving = other ? *other : f;
    saving.finishBanner();
    const QByteArray before = fileBytes(pompa);

    // "Hayır": the dialog stays open (and is cancelled); nothing is written.
    {
        const SaveAsMet met = saveAsWithKeys(saving, tab, pompa, QMessageBox::No);
        QCOMPARE(met.questions.size(), 1);
        QVERIFY(met.stayedOpen);
    }
    QCOMPARE(fileBytes(pompa), before);
    QVERIFY(tab->cl_fEditor()->cl_vDegisiklikVar);
    if (how != QStringLiteral("another project")) {
        // The answer the dialog did not take holds for nothing else: Ctrl+S
        // onto the same file asks again.
        MessageBoxUser user(QMessageBox::No);
        saveWithKeys(saving, tab);
        QCOMPARE(user.cl_vSeen, 1);
        QVERIFY2(user.cl_vText.contains(expected), qPrintable(user.cl_vText));
        QCOMPARE(fileBytes(pompa), before);
        saving.finishBanner();
    }

    // "Evet": one question, with both saves; the file's state is kept.
    const SaveAsMet met = saveAsWithKeys(saving, tab, pompa, QMessageBox::Yes);
    QCOMPARE(met.questions.size(), 1);
    const QString question = met.questions.first();
    QVERIFY2(question.startsWith(QDir::toNativeSeparators(pompa) + QStringLiteral(" zaten var")),
             qPrintable(question));
    QVERIFY2(question.contains(expected), qPrintable(question + QStringLiteral("\n---\n") + expected));
    QVERIFY2(question.contains(QStringLiteral("Pompa_bck.zvb yedeği olur ve bir kurtarma dosyası olarak da "
                                              "saklanır")),
             qPrintable(question));
    QVERIFY(!tab->cl_fEditor()->cl_vDegisiklikVar);
    QCOMPARE(tab->cl_fEditor()->cl_oProjeKunyesi.cl_vDosyaYolu, pompa);
    QVERIFY(!bannerIsRed(saving.window.get()));
    const QString banner = bannerPlainText(saving.window.get());
    QVERIFY2(banner.startsWith(QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(pompa) +
                               QStringLiteral("; dosyanın önceki hali saklandı: ")),
             qPrintable(banner));
    const QString kept = tab->cl_fEditor()->cl_vReplacedKeptAt;
    QVERIFY(_cl_checkedDataFile::cl_fVerify(kept));
    QVERIFY(holds(fileBytes(kept), inFile));

    // One more change and Ctrl+S (the backup takes the state before it):
    // nothing saved is in no file.
    addNamedWork(saving, tab, QStringLiteral("Motor99"));
    saving.finishBanner();
    {
        MessageBoxUser none(QMessageBox::No, 300);
        saveWithKeys(saving, tab);
        QCOMPARE(none.cl_vSeen, 0);
    }
    QVERIFY(!tab->cl_fEditor()->cl_vDegisiklikVar);
    work << QStringLiteral("Motor99");
    const QStringList lost = workInNoFile(work, pompa, cl_vFolder);
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral(", "))));
}

// "Pompa" saved with Motor80, and its file copied byte for byte to
// "Kopya.zpr": that file holds the very save the work builds on, not another
// one. Motor81 added, "Farklı kaydet" onto Kopya.zpr asks the dialog's plain
// question alone, with no note of two saves; "Evet" writes it, and keeps no
// copy of a state the work holds (the safe save's backup keeps the file).
void TestRecoveryCopies::aSaveAsOntoACopyOfTheSaveItBuildsOnAsksOnlyIfToReplace()
{
    MainWindowFixture f;
    const QString pompa = f.projectPath(QStringLiteral("Pompa"));
    const QString copy = QFileInfo(pompa).absolutePath() + QStringLiteral("/Kopya.zpr");
    _cl_LadderProjeTabItem *tab = newProjectAt(f, pompa);
    QVERIFY(tab);
    addNamedWork(f, tab, QStringLiteral("Motor80"));
    saveWithKeys(f, tab);
    QVERIFY(!tab->cl_fEditor()->cl_vDegisiklikVar);
    QVERIFY(QFile::copy(pompa, copy));
    const QByteArray copied = fileBytes(copy);
    addNamedWork(f, tab, QStringLiteral("Motor81"));
    f.finishBanner();

    const SaveAsMet met = saveAsWithKeys(f, tab, copy, QMessageBox::Yes);
    QCOMPARE(met.questions, QStringList{QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                            .arg(QDir::toNativeSeparators(copy))});
    QVERIFY(!tab->cl_fEditor()->cl_vDegisiklikVar);
    QCOMPARE(tab->cl_fEditor()->cl_oProjeKunyesi.cl_vDosyaYolu, copy);
    QVERIFY(holds(fileBytes(copy), QStringLiteral("Motor81")));
    QCOMPARE(bannerPlainText(f.window.get()),
             QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(copy));
    QCOMPARE(tab->cl_fEditor()->cl_vReplacedKeptAt, QString());
    QVERIFY(!QFileInfo::exists(copy + QStringLiteral(".recovery")));
    QVERIFY(QDir(cl_vFolder).entryList({QStringLiteral("*.recovery")}, QDir::Files).isEmpty());
    QCOMPARE(fileBytes(_cl_checkedDataFile::cl_fBackupName(copy)), copied);
}

void TestRecoveryCopies::aDeclinedSaveAtTheCloseSaysNothingWasSaved_data()
{
    QTest::addColumn<bool>("quitting"); // the window closed, else the tab's cross
    QTest::newRow("the tab's cross") << false;
    QTest::newRow("the window closed") << true;
}

// Two windows over one data folder have "Pompa" open; the first saves it.
// The second's tab is closed (or the window) with "Evet" to its save
// question, and "Hayır" to the question before the file the other window
// saved is replaced: nothing is written, the tab (the program) stays, and
// the banner and the find list of the tab say that the project was not
// saved, and why.
void TestRecoveryCopies::aDeclinedSaveAtTheCloseSaysNothingWasSaved()
{
    QFETCH(bool, quitting);
    MainWindowFixture f;
    const QString pompa = f.projectPath(QStringLiteral("Pompa"));
    _cl_LadderProjeTabItem *first = newProjectAt(f, pompa);
    QVERIFY(first);
    MainWindowFixture g;
    _cl_LadderProjeTabItem *tab = openProject(g, pompa);
    QVERIFY(tab);
    addNamedWork(f, first, QStringLiteral("Motor91"));
    saveWithKeys(f, first);
    QVERIFY(!first->cl_fEditor()->cl_vDegisiklikVar);
    addNamedWork(g, tab, QStringLiteral("Motor92"));
    const QByteArray saved = fileBytes(pompa);
    g.finishBanner();

    MessageBoxUser user(QMessageBox::No);
    if (quitting) {
        QVERIFY(!g.window->close());
        QVERIFY(g.window->cl_fQuestionBanner()->isVisible());
        g.finishBanner();
        click(g.window->cl_fQuestionButton(1));
        g.finishBanner();
    } else {
        closeTabAnswering(g, tab, 1);
    }
    QCOMPARE(user.cl_vSeen, 1);
    QVERIFY2(user.cl_vText.contains(QStringLiteral("başka bir yerde kaydedildi")), qPrintable(user.cl_vText));
    QCOMPARE(fileBytes(pompa), saved);
    QCOMPARE(g.window->cl_fTabItems().size(), 1);
    QCOMPARE(g.quits, 0);
    QVERIFY(tab->cl_fEditor()->cl_vDegisiklikVar);
    const QString told =
        QStringLiteral("Proje kaydedilmedi: %1 dosyasının yerine yazılması istenmedi. %2")
            .arg(QDir::toNativeSeparators(pompa), quitting ? QStringLiteral("Program açık kaldı.")
                                                           : QStringLiteral("Proje sekmesi açık kaldı."));
    QTRY_VERIFY(g.window->cl_fWarningBanner()->isVisible());
    QCOMPARE(bannerPlainText(g.window.get()), told);
    QVERIFY(!bannerIsRed(g.window.get()));
    QVERIFY(findListLines(tab).contains(told));
    QVERIFY(findListInFront(tab));
}

// Six endings by a signal of one modified project, the copies left for
// later in between: one copy beside it and five in the data folder. The
// next start shows the five in one window (its project and time each), and
// "Tümü sonra" keeps them. Opening the project shows all six in one window:
// one is recovered, two deleted, the rest wait; once the tab is closed
// unsaved, the next opening shows the four left, and "Tümünü sil" removes
// them all.
void TestRecoveryCopies::theStartOffersEveryCopyInOneWindow()
{
    QString pompa;
    QTemporaryDir projects;
    for (int run = 0; run < 6; ++run) {
        MainWindowFixture f;
        f.openingAnswer = Choice::Later;
        pompa = projects.path() + QStringLiteral("/Pompa/Pompa.zpr");
        _cl_LadderProjeTabItem *tab = nullptr;
        if (run == 0) {
            QVERIFY(QDir().mkpath(QFileInfo(pompa).absolutePath()));
            f.window->cl_fProjeAc(pompa, 0);
            tab = f.window->cl_fTabItems().value(0);
        } else {
            openWithTheOpenButton(f, pompa);
            tab = f.window->cl_fTabItems().value(0);
            QCOMPARE(f.openingOffered, QStringList{pompa});
            QCOMPARE(f.openingCopies.first().size(), run);
        }
        QVERIFY(tab);
        tab->cl_fKonfigTimer()->stop();
        addNamedWork(f, tab, QStringLiteral("Motor%1").arg(20 + run));
        endBySignal(f);
    }
    QVERIFY(QFileInfo::exists(pompa + QStringLiteral(".recovery")));
    QCOMPARE(QDir(cl_vFolder).entryList({QStringLiteral("*.recovery")}, QDir::Files).size(), 5);

    MainWindowFixture f;
    f.window->cl_vCopiesQuestion = &MainWindow::cl_fAskCopies;
    {
        RecoveryWindowUser user(QString(), 5000, {}, QStringLiteral("Tümü sonra"));
        user.cl_vCheckLayout = true;
        f.window->cl_fStartupDosyaAc();
        QCOMPARE(user.cl_vSeen, 1);
        QCOMPARE(user.cl_vTitle, QStringLiteral("Kurtarma Dosyaları Bulundu"));
        QCOMPARE(user.cl_vRows.size(), 5);
        for (const RecoveryWindowUser::Row &row : user.cl_vRows) {
            QCOMPARE(row.path, QDir::toNativeSeparators(pompa));
            QVERIFY2(QRegularExpression(
                         QStringLiteral(
                             "^Yazıldığı an: \\d\\d:\\d\\d:\\d\\d \\d\\d/\\d\\d/\\d\\d · veri klasöründe$"))
                         .match(row.written)
                         .hasMatch(),
                     qPrintable(row.written));
            QVERIFY2(row.standing.startsWith(QStringLiteral("Proje dosyası bu kopyanın yapıldığı kayıtta")),
                     qPrintable(row.standing));
        }
        QCOMPARE(user.cl_vAllButtons,
                 (QStringList{QStringLiteral("Tümünü kurtar"), QStringLiteral("Tümü sonra"),
                              QStringLiteral("Tümünü sil")}));
        LUMERA_VERIFY_NO_PROBLEMS(user.cl_vProblems, QStringLiteral("start"), "layout problems");
    }
    QCOMPARE(f.window->cl_fTabItems().size(), 0);
    QCOMPARE(QDir(cl_vFolder).entryList({QStringLiteral("*.recovery")}, QDir::Files).size(), 5);

    // Opening the project: all six, in one window.
    QStringList six;
    {
        RecoveryWindowUser probe(QString(), 5000, {}, QString(), false);
        openWithTheOpenButton(f, pompa);
        QCOMPARE(probe.cl_vSeen, 1);
        for (const RecoveryWindowUser::Row &row : probe.cl_vRows)
            six << row.copy;
    }
    QCOMPARE(six.size(), 6);
    QCOMPARE(six.first(), pompa + QStringLiteral(".recovery"));
    QCOMPARE(f.window->cl_fTabItems().size(), 1); // closed unanswered: its own file opened
    QVERIFY(f.window->cl_fTabItems().first()->cl_fEditor()->cl_vRecoveredFrom.isEmpty());
    closeEveryTabSaying(f, 2);
    {
        RecoveryWindowUser user(QStringLiteral("Sonra"), 5000,
                                {{six.at(2), QStringLiteral("Kurtar")},
                                 {six.at(0), QStringLiteral("Sil")},
                                 {six.at(1), QStringLiteral("Sil")}});
        openWithTheOpenButton(f, pompa);
        QCOMPARE(user.cl_vSeen, 1);
    }
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    _cl_LadderProjeTabItem *tab = f.window->cl_fTabItems().first();
    QCOMPARE(tab->cl_fEditor()->cl_vRecoveredFrom, six.at(2));
    QVERIFY(!QFileInfo::exists(six.at(0)));
    QVERIFY(!QFileInfo::exists(six.at(1)));
    for (int i = 2; i < 6; ++i)
        QVERIFY(QFileInfo::exists(six.at(i)));
    closeEveryTabSaying(f, 2);
    {
        RecoveryWindowUser user(QString(), 5000, {}, QStringLiteral("Tümünü sil"));
        openWithTheOpenButton(f, pompa);
        QCOMPARE(user.cl_vSeen, 1);
        QCOMPARE(user.cl_vRows.size(), 4);
    }
    for (const QString &copy : qAsConst(six))
        QVERIFY2(!QFileInfo::exists(copy), qPrintable(copy));
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    QVERIFY(f.window->cl_fTabItems().first()->cl_fEditor()->cl_vRecoveredFrom.isEmpty());
}

void TestRecoveryCopies::openingAProjectNamesTheCopiesThatWaitForIt_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Aç") << QStringLiteral("Aç");
    QTest::newRow("Son Projeler") << QStringLiteral("Son Projeler");
    QTest::newRow("its file on the command line") << QStringLiteral("command line");
    QTest::newRow("handed over by a second start") << QStringLiteral("handed over");
    QTest::newRow("dropped on the window") << QStringLiteral("dropped");
}

// "Pompa" has a copy beside it and two in the data folder; "Fan" one in the
// data folder. However "Pompa" is opened, one window names its three copies
// (and, at a start with its file, "Fan"'s too, in the same window); the one
// the user takes opens as the project.
void TestRecoveryCopies::openingAProjectNamesTheCopiesThatWaitForIt()
{
    QFETCH(QString, how);
    QTemporaryDir projects;
    const QString pompa = projects.path() + QStringLiteral("/Pompa/Pompa.zpr");
    const QString fan = projects.path() + QStringLiteral("/Fan/Fan.zpr");
    const QString beside = pompa + QStringLiteral(".recovery");
    const QString first = cl_vFolder + QStringLiteral("Pompa.zpr.recovery");
    const QString second = cl_vFolder + QStringLiteral("Pompa-2.zpr.recovery");
    const QString fanCopy = cl_vFolder + QStringLiteral("Fan.zpr.recovery");
    {
        MainWindowFixture f;
        for (const QString &project : {pompa, fan}) {
            QVERIFY(QDir().mkpath(QFileInfo(project).absolutePath()));
            f.window->cl_fProjeAc(project, 0);
            closeEveryTabSaying(f, 2);
        }
        f.openingAnswer = Choice::Later;
        QVERIFY(!folderCopyWith(f, pompa, QStringLiteral("Motor31"), beside).isEmpty());
        QVERIFY(!folderCopyWith(f, pompa, QStringLiteral("Motor32"), first).isEmpty());
        QVERIFY(!folderCopyWith(f, pompa, QStringLiteral("Motor33"), second).isEmpty());
        QVERIFY(!folderCopyWith(f, fan, QStringLiteral("Fan34"), fanCopy).isEmpty());
    }

    std::unique_ptr<MainWindowFixture> f = std::make_unique<MainWindowFixture>(
        QSize(1000, 700), how == QStringLiteral("command line") ? pompa : QString());
    f->window->cl_vCopiesQuestion = &MainWindow::cl_fAskCopies;
    RecoveryWindowUser user(QStringLiteral("Sonra"), 5000, {{first, QStringLiteral("Kurtar")}});
    if (how == QStringLiteral("Aç")) {
        openWithTheOpenButton(*f, pompa);
    } else if (how == QStringLiteral("command line")) {
        f->window->cl_fStartupDosyaAc();
    } else if (how == QStringLiteral("handed over")) {
        QCOMPARE(SingleInstanceSegment().handOver(pompa), SingleInstanceSegment::HandOverResult::Delivered);
        f->window->cl_fMailbox()->cl_fTimerOK();
    } else if (how == QStringLiteral("dropped")) {
        dropOnTheWindow(*f, pompa);
    } else {
        openFromTheRecentList(*f, pompa);
    }
    QTRY_COMPARE(user.cl_vSeen, 1);
    QStringList named;
    for (const RecoveryWindowUser::Row &row : user.cl_vRows)
        named << row.copy;
    QStringList expected{beside, second, first};
    if (how == QStringLiteral("command line"))
        expected << fanCopy;
    QStringList sortedNamed = named;
    sortedNamed.sort();
    expected.sort();
    QCOMPARE(sortedNamed, expected);
    QCOMPARE(named.first(), beside);
    QCOMPARE(user.cl_vTitle, QStringLiteral("Kurtarma Dosyaları Bulundu"));
    QTRY_COMPARE(f->window->cl_fTabItems().size(), 1);
    _cl_editor *editor = f->window->cl_fTabItems().first()->cl_fEditor();
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, pompa);
    QCOMPARE(editor->cl_vRecoveredFrom, first);
    QVERIFY(labelTexts(f->window->cl_fTabItems().first()).contains(QStringLiteral("Motor32")));
    f->window->cl_fTabItems().first()->cl_fKonfigTimer()->stop();
    QVERIFY(QFileInfo::exists(beside) && QFileInfo::exists(second) && QFileInfo::exists(fanCopy));
}

// Two windows of the program. The first opens "Pompa" from its copy in the
// data folder; the second's start had shown that copy already, and "Sil"
// comes after the first took it: the copy stays, and the second says why.
// The second window opens "Pompa": the copy is another window's and is not
// offered (the second says so), nor opened when asked for itself. Once the
// first saves, the second's save of its own "Pompa" asks before it
// replaces the file the other window saved ("Hayır": nothing written).
void TestRecoveryCopies::noWindowDeletesACopyATabOfAnotherHolds()
{
    MainWindowFixture f;
    const QString pompa = f.projectPath(QStringLiteral("Pompa"));
    QVERIFY(QDir().mkpath(QFileInfo(pompa).absolutePath()));
    f.window->cl_fProjeAc(pompa, 0);
    closeEveryTabSaying(f, 2);
    const QString copy = folderCopyWith(f, pompa, QStringLiteral("Motor41"),
                                        cl_vFolder + QStringLiteral("Pompa.zpr.recovery"));
    QVERIFY(!copy.isEmpty());

    MainWindowFixture g;
    g.window->cl_vCopiesQuestion = [&f, &copy](const QList<CopyInfo> &copies, const QString &project) {
        // While the second window asks, the first window's user takes the copy.
        f.window->cl_fProjeAc(copy, 1);
        return MainWindow::cl_fAskCopies(copies, project);
    };
    {
        RecoveryWindowUser user(QStringLiteral("Sil"));
        g.window->cl_fStartupDosyaAc();
        QCOMPARE(user.cl_vSeen, 1);
        QCOMPARE(user.cl_vRows.size(), 1);
    }
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    _cl_LadderProjeTabItem *held = f.window->cl_fTabItems().first();
    held->cl_fKonfigTimer()->stop();
    QCOMPARE(held->cl_fEditor()->cl_vRecoveredFrom, copy);
    QVERIFY(QFileInfo::exists(copy));
    QVERIFY(bannerIsRed(g.window.get()));
    QVERIFY2(
        bannerPlainText(g.window.get())
            .startsWith(QStringLiteral("Kurtarma dosyası silinemedi: ") + QDir::toNativeSeparators(copy)),
        qPrintable(bannerPlainText(g.window.get())));

    g.window->cl_vCopiesQuestion = &MainWindow::cl_fAskCopies;
    g.finishBanner();
    {
        RecoveryWindowUser user(QStringLiteral("Sil"), 300);
        openWithTheOpenButton(g, pompa);
        QCOMPARE(user.cl_vSeen, 0);
    }
    QVERIFY2(bannerPlainText(g.window.get()).contains(QStringLiteral("başka bir Lumera penceresinde açık")),
             qPrintable(bannerPlainText(g.window.get())));
    QCOMPARE(g.window->cl_fTabItems().size(), 1);
    _cl_LadderProjeTabItem *other = g.window->cl_fTabItems().first();
    other->cl_fKonfigTimer()->stop();
    QVERIFY(other->cl_fEditor()->cl_vRecoveredFrom.isEmpty());
    g.window->cl_fProjeAc(copy, 1);
    QCOMPARE(g.window->cl_fTabItems().size(), 1);
    QVERIFY(QFileInfo::exists(copy));

    // The first window saves its recovered project: the copy goes.
    f.finishBanner();
    saveWithKeys(f, held);
    QVERIFY(!held->cl_fEditor()->cl_vDegisiklikVar);
    QVERIFY(!QFileInfo::exists(copy));
    const QByteArray saved = fileBytes(pompa);
    QVERIFY(holds(saved, QStringLiteral("Motor41")));
    // The second window's project was read before that save.
    addNamedWork(g, other, QStringLiteral("Motor42"));
    g.finishBanner();
    {
        MessageBoxUser user(QMessageBox::No);
        saveWithKeys(g, other);
        QCOMPARE(user.cl_vSeen, 1);
        QVERIFY2(
            user.cl_vText.contains(QStringLiteral("Proje dosyası bu proje açıldıktan sonra başka bir yerde "
                                                  "kaydedildi: ")),
            qPrintable(user.cl_vText));
    }
    QCOMPARE(fileBytes(pompa), saved);
}

void TestRecoveryCopies::aCopyThatCannotBeReadIsOfferedAsDamaged_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("where");  // "beside", "beside, opened itself", "data folder"
    QTest::addColumn<QString>("answer"); // the row's choice
    QTest::addColumn<QString>("reason"); // what the row says, as a pattern
    // Each hostile kind (tests/support/hostilefiles.h), and a file sealed as
    // a copy that holds no project.
    QList<QStringList> kinds;
    const QMap<Hostile, QString> reasons{
        {Hostile::DeviceLink, QStringLiteral("bir dosya değil: bir aygıt, boru ya da soket")},
        {Hostile::Pipe, QStringLiteral("bir dosya değil: bir aygıt, boru ya da soket")},
        {Hostile::Folder, QStringLiteral("bir klasör, dosya değil")},
        {Hostile::Garbage, QStringLiteral("yarım kalmış ya da değişmiş \\(sağlaması tutmuyor\\)")},
        {Hostile::Empty, QStringLiteral("boş")},
        {Hostile::Large, QStringLiteral("çok büyük: .*, bu tür bir dosya en çok .* olur")},
    };
    for (const Hostile hostile : cl_fHostileKinds())
        kinds << QStringList{QString::fromLatin1(cl_fHostileName(hostile)), reasons.value(hostile)};
    kinds << QStringList{QStringLiteral("sealed, of no project"), QStringLiteral("bir proje dosyası değil")};
    const QStringList answers{QStringLiteral("Sil"), QStringLiteral("Kenara al"), QStringLiteral("Sonra")};
    int n = 0;
    for (const QStringList &kind : kinds) {
        for (const QString &where : {QStringLiteral("beside"), QStringLiteral("beside, opened itself"),
                                     QStringLiteral("data folder")}) {
            const QString answer = answers.at(n++ % answers.size());
            QTest::newRow(
                qPrintable(kind.at(0) + QStringLiteral(", ") + where + QStringLiteral(", ") + answer))
                << kind.at(0) << where << answer << kind.at(1);
        }
    }
    // Sealed and a project to its header, cut short after it: taken, the
    // reader refuses it, and the project's own file opens.
    QTest::newRow("cut short behind a whole header, beside, Kurtar")
        << QStringLiteral("cut short") << QStringLiteral("beside") << QStringLiteral("Kurtar") << QString();
}

// A copy beside "Pompa" or in the data folder that is no regular file, or
// garbage, empty, far too large or of no project: the window shows it as
// damaged (no "Kurtar"; "Kenara al" keeps it under another name, "Sil"
// removes the name alone, "Sonra" leaves it), the project's own file opens,
// and nothing costs more than a project's bound in memory. Opened itself,
// it is refused with its reason and the project's own file opens.
void TestRecoveryCopies::aCopyThatCannotBeReadIsOfferedAsDamaged()
{
    QFETCH(QString, kind);
    QFETCH(QString, where);
    QFETCH(QString, answer);
    QFETCH(QString, reason);
    MainWindowFixture f;
    const QString pompa = f.projectPath(QStringLiteral("Pompa"));
    QVERIFY(QDir().mkpath(QFileInfo(pompa).absolutePath()));
    {
        f.window->cl_fProjeAc(pompa, 0);
        _cl_LadderProjeTabItem *made = f.window->cl_fTabItems().value(0);
        QVERIFY(made);
        made->cl_fKonfigTimer()->stop();
        addNamedWork(f, made, QStringLiteral("Motor51"));
        saveWithKeys(f, made);
        closeEveryTabSaying(f, 2);
    }
    const QByteArray project = fileBytes(pompa);
    const QString copy = where == QStringLiteral("data folder")
                             ? cl_vFolder + QStringLiteral("Pompa.zpr.recovery")
                             : pompa + QStringLiteral(".recovery");
    QVERIFY(QDir().mkpath(QFileInfo(copy).absolutePath()));
    const QByteArray name = QFile::encodeName(copy);
    bool laid = false;
    for (const Hostile hostile : cl_fHostileKinds()) {
        if (kind == QLatin1String(cl_fHostileName(hostile))) {
            // A large one: the project's head, then far more than a project may hold.
            QVERIFY(cl_fLayHostile(hostile, copy, project,
                                   BoundedFile::cl_fBound(BoundedFile::Kind::Project) + 1));
            laid = true;
        }
    }
    if (!laid) {
        // A stream sealed as a copy: of no project at all, or a project's
        // header with nothing whole after it.
        QByteArray data = kind == QStringLiteral("cut short")
                              ? project.left((project.size() - _cl_checkedDataFile::cl_cTrailerSize) / 2)
                              : QByteArray("kein Projekt, nur Text, aber versiegelt");
        QByteArray trailer;
        QDataStream out(&trailer, QIODevice::WriteOnly);
        out << QCryptographicHash::hash(data, QCryptographicHash::Md5);
        QVERIFY(writeBytes(copy, data + trailer));
    }
    struct stat before
    {
    };
    QCOMPARE(::lstat(name.constData(), &before), 0);
    const long peak = peakKilobytes();

    f.window->cl_vCopiesQuestion = &MainWindow::cl_fAskCopies;
    RecoveryWindowUser user(answer, where == QStringLiteral("beside, opened itself") ? 300 : 5000);
    if (where == QStringLiteral("data folder"))
        f.window->cl_fStartupDosyaAc();
    else if (where == QStringLiteral("beside"))
        openWithTheOpenButton(f, pompa);
    else
        f.window->cl_fProjeAc(copy, 1);
    QVERIFY2(peakKilobytes() - peak < 150 * 1024, qPrintable(QString::number(peakKilobytes() - peak)));

    if (where == QStringLiteral("beside, opened itself")) {
        QCOMPARE(user.cl_vSeen, 0);
        QVERIFY(bannerIsRed(f.window.get()));
        QVERIFY2(QRegularExpression(QStringLiteral("^Kurtarma dosyası açılamadı: ") +
                                    QRegularExpression::escape(QDir::toNativeSeparators(copy)) +
                                    QStringLiteral(" \\((") + reason + QStringLiteral(")\\)$"))
                     .match(bannerPlainText(f.window.get()))
                     .hasMatch(),
                 qPrintable(bannerPlainText(f.window.get())));
    } else {
        QCOMPARE(user.cl_vSeen, 1);
        QCOMPARE(user.cl_vRows.size(), 1);
        const RecoveryWindowUser::Row row = user.cl_vRows.first();
        if (kind == QStringLiteral("cut short")) {
            QCOMPARE(row.choices,
                     (QStringList{QStringLiteral("Kurtar"), QStringLiteral("Sonra"), QStringLiteral("Sil")}));
        } else {
            QVERIFY2(QRegularExpression(QStringLiteral("^Bozuk kopya, açılamaz: (") + reason +
                                        QStringLiteral(")\\.$"))
                         .match(row.standing)
                         .hasMatch(),
                     qPrintable(row.standing));
            QCOMPARE(row.choices, (QStringList{QStringLiteral("Kenara al"), QStringLiteral("Sonra"),
                                               QStringLiteral("Sil")}));
            QCOMPARE(row.preselected, QStringLiteral("Sonra"));
            // Never named as a project of its own.
            QCOMPARE(row.project, where == QStringLiteral("data folder")
                                      ? QStringLiteral("Pompa.zpr.recovery")
                                      : QStringLiteral("Pompa.zpr"));
        }
    }
    // What opened: the project's own file (a copy in the data folder that
    // names no project opens nothing).
    if (where == QStringLiteral("data folder")) {
        QCOMPARE(f.window->cl_fTabItems().size(), 0);
    } else {
        QTRY_COMPARE(f.window->cl_fTabItems().size(), 1);
        _cl_LadderProjeTabItem *tab = f.window->cl_fTabItems().first();
        tab->cl_fKonfigTimer()->stop();
        QCOMPARE(tab->cl_fEditor()->cl_oProjeKunyesi.cl_vDosyaYolu, pompa);
        QVERIFY(tab->cl_fEditor()->cl_vRecoveredFrom.isEmpty());
        QVERIFY(labelTexts(tab).contains(QStringLiteral("Motor51")));
        if (kind == QStringLiteral("cut short"))
            QVERIFY(bannerIsRed(f.window.get()));
        f.finishBanner();
    }
    QCOMPARE(fileBytes(pompa), project);
    // What became of the copy, by the answer: nothing it points to is touched.
    struct stat after
    {
    };
    const bool there = ::lstat(name.constData(), &after) == 0;
    const QString asideName = copy + QStringLiteral(".bozuk");
    // A folder that holds something is never deleted: the user is told.
    const bool heldBack = kind == QStringLiteral("a folder") && answer == QStringLiteral("Sil");
    if (heldBack && where != QStringLiteral("beside, opened itself")) {
        QVERIFY(there);
        QVERIFY(bannerIsRed(f.window.get()));
        QCOMPARE(bannerPlainText(f.window.get()),
                 QStringLiteral("Kurtarma dosyası silinemedi: %1 (boş olmayan bir klasör)")
                     .arg(QDir::toNativeSeparators(copy)));
    } else if (answer == QStringLiteral("Sil") && where != QStringLiteral("beside, opened itself")) {
        QVERIFY(!there);
    } else if (answer == QStringLiteral("Kenara al") && where != QStringLiteral("beside, opened itself")) {
        QVERIFY(!there);
        struct stat aside
        {
        };
        QCOMPARE(::lstat(QFile::encodeName(asideName).constData(), &aside), 0);
        QCOMPARE(aside.st_ino, before.st_ino);
        QCOMPARE(aside.st_mode, before.st_mode);
    } else {
        QVERIFY(there);
        QCOMPARE(after.st_ino, before.st_ino);
    }
    if (kind == QStringLiteral("a link to the project"))
        QCOMPARE(fileBytes(pompa), project);
    // Offered again only while it stays under its name.
    closeEveryTabSaying(f, 2);
    f.finishBanner();
    RecoveryWindowUser again(QStringLiteral("Sonra"), 300);
    if (where == QStringLiteral("data folder"))
        f.window->cl_fStartupDosyaAc();
    else
        openWithTheOpenButton(f, pompa);
    QCOMPARE(again.cl_vSeen, there ? 1 : 0);
    for (const QString &left : {copy, asideName}) {
        if (QFileInfo(left).isDir() && !QFileInfo(left).isSymLink())
            QDir(left).removeRecursively();
        else
            QFile::remove(left);
    }
}

void TestRecoveryCopies::theNewestCopyIsTheOneToRecover_data()
{
    QTest::addColumn<QString>("all"); // a button for every copy; empty: the window's own choice
    QTest::newRow("as the window chose") << QString();
    QTest::newRow("Tümünü kurtar") << QStringLiteral("Tümünü kurtar");
}

// "Pompa" has a copy beside it written at 10:00 and a newer one in the data
// folder written at 11:00, both made from the file as it is. Opening the
// project, the window has the newest to recover, the older one waits; so
// does "Tümünü kurtar". "Tamam" opens the newest.
void TestRecoveryCopies::theNewestCopyIsTheOneToRecover()
{
    QFETCH(QString, all);
    MainWindowFixture f;
    const QString pompa = f.projectPath(QStringLiteral("Pompa"));
    QVERIFY(newProjectAt(f, pompa));
    closeEveryTabSaying(f, 2);
    const QDate today = QDate::currentDate();
    const QString beside = pompa + QStringLiteral(".recovery");
    const QString folderCopy = cl_vFolder + QStringLiteral("Pompa.zpr.recovery");
    f.openingAnswer = Choice::Later;
    QVERIFY(!copyWrittenAt(f, pompa, QStringLiteral("Motor61"), beside, QDateTime(today, QTime(10, 0)))
                 .isEmpty());
    QVERIFY(!copyWrittenAt(f, pompa, QStringLiteral("Motor62"), folderCopy, QDateTime(today, QTime(11, 0)))
                 .isEmpty());
    f.openingAnswer.reset();

    RecoveryWindowUser user(QString(), 5000, {}, all);
    openWithTheOpenButton(f, pompa);
    QCOMPARE(user.cl_vSeen, 1);
    QCOMPARE(user.cl_vRows.size(), 2);
    QMap<QString, QString> preselected;
    for (const RecoveryWindowUser::Row &row : qAsConst(user.cl_vRows))
        preselected.insert(row.copy, row.preselected);
    QCOMPARE(preselected.value(folderCopy), QStringLiteral("Kurtar"));
    QCOMPARE(preselected.value(beside), QStringLiteral("Sonra"));
    QTRY_COMPARE(f.window->cl_fTabItems().size(), 1);
    _cl_LadderProjeTabItem *tab = f.window->cl_fTabItems().first();
    tab->cl_fKonfigTimer()->stop();
    QCOMPARE(tab->cl_fEditor()->cl_vRecoveredFrom, folderCopy);
    QVERIFY(labelTexts(tab).contains(QStringLiteral("Motor62")));
    QVERIFY(QFileInfo::exists(beside));
}

// Two copies that are links to one device, one beside the project the
// program starts with and one in the data folder: the start's window lists
// each, as damaged.
void TestRecoveryCopies::twoLinksToOneTargetAreTwoCopies()
{
    QTemporaryDir projects;
    const QString pompa = projects.path() + QStringLiteral("/Pompa/Pompa.zpr");
    {
        MainWindowFixture made;
        QVERIFY(newProjectAt(made, pompa));
        closeEveryTabSaying(made, 2);
    }
    const QString beside = pompa + QStringLiteral(".recovery");
    const QString folderCopy = cl_vFolder + QStringLiteral("Eski.zpr.recovery");
    QVERIFY(QDir().mkpath(cl_vFolder));
    QVERIFY(cl_fLayHostile(Hostile::DeviceLink, beside));
    QVERIFY(cl_fLayHostile(Hostile::DeviceLink, folderCopy));

    MainWindowFixture f(QSize(1024, 700), pompa);
    f.window->cl_vCopiesQuestion = &MainWindow::cl_fAskCopies;
    RecoveryWindowUser user(QStringLiteral("Sonra"));
    f.window->cl_fStartupDosyaAc();
    QCOMPARE(user.cl_vSeen, 1);
    QStringList listed;
    for (const RecoveryWindowUser::Row &row : qAsConst(user.cl_vRows)) {
        listed << row.copy;
        QVERIFY2(row.standing.startsWith(QStringLiteral("Bozuk kopya, açılamaz: ")),
                 qPrintable(row.standing));
    }
    listed.sort();
    QStringList expected{beside, folderCopy};
    expected.sort();
    QCOMPARE(listed, expected);
    QTRY_COMPARE(f.window->cl_fTabItems().size(), 1);
    f.window->cl_fTabItems().first()->cl_fKonfigTimer()->stop();
}

// "Pompa" left a copy in the data folder and one beside it. The start
// offers the one in the data folder; recovered, the project's tab names the
// copy that still waits beside it, in the banner and in its find list.
void TestRecoveryCopies::theStartNamesTheCopyLeftBeside()
{
    MainWindowFixture f(QSize(1024, 700));
    const QString pompa = f.projectPath(QStringLiteral("Pompa"));
    QVERIFY(newProjectAt(f, pompa));
    closeEveryTabSaying(f, 2);
    const QString beside = pompa + QStringLiteral(".recovery");
    const QString folderCopy = cl_vFolder + QStringLiteral("Pompa.zpr.recovery");
    f.openingAnswer = Choice::Later;
    QVERIFY(!folderCopyWith(f, pompa, QStringLiteral("Motor71"), beside).isEmpty());
    QVERIFY(!folderCopyWith(f, pompa, QStringLiteral("Motor72"), folderCopy).isEmpty());
    f.finishBanner();

    f.window->cl_vCopiesQuestion = &MainWindow::cl_fAskCopies;
    {
        RecoveryWindowUser user(QStringLiteral("Kurtar"));
        f.window->cl_fStartupDosyaAc();
        QCOMPARE(user.cl_vSeen, 1);
        QCOMPARE(user.cl_vRows.size(), 1);
        QCOMPARE(user.cl_vRows.first().copy, folderCopy);
    }
    QTRY_COMPARE(f.window->cl_fTabItems().size(), 1);
    _cl_LadderProjeTabItem *tab = f.window->cl_fTabItems().first();
    tab->cl_fKonfigTimer()->stop();
    QCOMPARE(tab->cl_fEditor()->cl_vRecoveredFrom, folderCopy);
    const QString named = QStringLiteral("Bu projenin bekleyen başka kurtarma dosyası da var: ") +
                          QDir::toNativeSeparators(beside);
    QTRY_COMPARE(bannerPlainText(f.window.get()), named);
    QVERIFY(!bannerIsRed(f.window.get()));
    QVERIFY(findListLines(tab).contains(named));
    QVERIFY(findListInFront(tab));
    QVERIFY(QFileInfo::exists(beside));
}

void TestRecoveryCopies::aDamagedCopyOnTheCommandLineIsToldWhereItStays_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("refusal"); // a pattern; <copy> stands for the copy's path
    QTest::newRow("a link to /dev/zero")
        << QStringLiteral("link")
        << QStringLiteral(
               "Kurtarma dosyası açılamadı: <copy> \\(bir dosya değil: bir aygıt, boru ya da soket\\)");
    // Whole to its header, cut short after it: the reader refuses it.
    QTest::newRow("cut short behind its header")
        << QStringLiteral("cut") << QStringLiteral("Proje (?:dosyası bozuk, )?açılamadı: <copy> \\(.*\\)\\.");
}

// The program started with a copy beside "Pompa" that cannot be taken (a
// link to /dev/zero, refused before it is read; one cut short, refused by
// the reader): the copy is refused with its reason and the project's own
// file opens. The red banner stands clear of the favourites palette, which
// the user had left where the banner comes to rest, and shows its text whole
// on the smallest screen; once it has gone, the project's find list, brought
// forward, still holds the reason.
void TestRecoveryCopies::aDamagedCopyOnTheCommandLineIsToldWhereItStays()
{
    QFETCH(QString, kind);
    QFETCH(QString, refusal);
    QTemporaryDir projects;
    const QString pompa =
        projects.path() +
        QStringLiteral("/Belgeler/Otomasyon/Fabrika Hattı 3/Pompa İstasyonu/Pompa/Pompa.zpr");
    // A project with a CPU: its ladder page shows the favourites palette.
    cpusiniflari::kaydet();
    QVERIFY(QDir().mkpath(QFileInfo(pompa).absolutePath()));
    QProcess maker;
    maker.start(QCoreApplication::applicationDirPath() + QStringLiteral("/projectmaker"),
                {pompa, QStringLiteral("RZV-196R")});
    QVERIFY(maker.waitForFinished(60000) && maker.exitStatus() == QProcess::NormalExit &&
            maker.exitCode() == 0);
    const QString copy = pompa + QStringLiteral(".recovery");
    if (kind == QStringLiteral("link")) {
        QVERIFY(cl_fLayHostile(Hostile::DeviceLink, copy));
    } else {
        const QByteArray project = fileBytes(pompa);
        const QByteArray data = project.left((project.size() - _cl_checkedDataFile::cl_cTrailerSize) / 2);
        QByteArray trailer;
        QDataStream out(&trailer, QIODevice::WriteOnly);
        out << QCryptographicHash::hash(data, QCryptographicHash::Md5);
        QVERIFY(writeBytes(copy, data + trailer));
    }
    refusal.replace(QStringLiteral("<copy>"), QRegularExpression::escape(QDir::toNativeSeparators(copy)));
    const QRegularExpression told(QStringLiteral("^(?:") + refusal + QStringLiteral(")$"));
    MainWindowFixture f(QSize(1024, 700), copy);
    f.window->cl_vBannerTimeMs = 600000; // the banner stands until the test lets it go
    // The user left the palette low on the page, where the banner comes to
    // rest.
    const int bannerWidth = MainWindow::cl_fBannerWidth(f.window->width());
    const QPoint band =
        f.window->mapToGlobal(QPoint((f.window->width() - bannerWidth) / 2 + 40, f.window->height() - 120));
    {
        SettingsStore::Settings store = SettingsStore::cl_fOpen();
        store.setValue(QStringLiteral("w1Position"), QRect(band, QSize(150, 250)));
    }
    const auto forget = qScopeGuard([] { SettingsStore::cl_fOpen().remove(QStringLiteral("w1Position")); });
    f.window->cl_fStartupDosyaAc();
    QTRY_VERIFY2(f.window->cl_fTabItems().size() == 1, qPrintable(bannerPlainText(f.window.get())));
    _cl_LadderProjeTabItem *tab = f.window->cl_fTabItems().first();
    tab->cl_fKonfigTimer()->stop();
    QCOMPARE(tab->cl_fEditor()->cl_oProjeKunyesi.cl_vDosyaYolu, pompa);
    QVERIFY(tab->cl_fEditor()->cl_vRecoveredFrom.isEmpty());
    f.finishBanner();
    QFrame *banner = f.window->cl_fWarningBanner();
    QVERIFY(banner->isVisible());
    QVERIFY(bannerIsRed(f.window.get()));
    QVERIFY2(told.match(bannerPlainText(f.window.get())).hasMatch(),
             qPrintable(bannerPlainText(f.window.get())));
    const QStringList unfit = layoutProblems(banner);
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(QLatin1Char('\n'))));
    QVERIFY(f.window->rect().contains(banner->geometry()));
    _cl_komutpaleti *palette = tab->cl_fEditor()->cl_oKomutPaleti;
    QTRY_VERIFY(palette->isVisible());
    const QRect bannerOnScreen(banner->mapToGlobal(QPoint(0, 0)), banner->size());
    QVERIFY2(!palette->frameGeometry().intersects(bannerOnScreen), "the palette lies over the banner");
    // Where the palette first stands depends on the screen: put where the
    // banner comes to rest, it keeps clear of the banner as the project comes
    // to the front again (the user looks at the start page and back).
    palette->move(band);
    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    QCOMPARE(f.window->cl_fTabs()->currentWidget(), static_cast<QWidget *>(tab));
    QTRY_VERIFY(palette->isVisible());
    QVERIFY2(!palette->frameGeometry().intersects(bannerOnScreen), "the palette lies over the banner");
    const auto inFindList = [&told, tab] {
        for (const QString &line : findListLines(tab))
            if (told.match(line).hasMatch())
                return true;
        return false;
    };
    QVERIFY2(inFindList(), qPrintable(findListLines(tab).join(QLatin1Char('\n'))));
    QVERIFY(findListInFront(tab));
    // The banner goes; the find list keeps the reason.
    f.window->cl_fUyarKapat();
    f.finishBanner();
    QTRY_VERIFY(!banner->isVisible());
    QVERIFY(inFindList());
}

void TestRecoveryCopies::aCopyIsNeverWrittenOverWhatCannotBeRead_data()
{
    QTest::addColumn<Hostile>("kind");
    QTest::newRow("a link to /dev/zero") << Hostile::DeviceLink;
    QTest::newRow("a named pipe") << Hostile::Pipe;
    QTest::newRow("far too large") << Hostile::Large;
}

// "Pompa" is opened from its copy beside it, and the copy is then replaced
// by something that cannot be read back (a link to /dev/zero, a pipe, a
// file far beyond a project's bound). A SIGTERM writes the project's copy:
// never over what cannot be read and put back, but into the data folder,
// within bounded memory and time; the thing beside the project stays as
// it is.
void TestRecoveryCopies::aCopyIsNeverWrittenOverWhatCannotBeRead()
{
    QFETCH(Hostile, kind);
    QTemporaryDir projects;
    const QString pompa = projects.path() + QStringLiteral("/Pompa/Pompa.zpr");
    const QString beside = pompa + QStringLiteral(".recovery");
    {
        MainWindowFixture made;
        QVERIFY(newProjectAt(made, pompa));
        made.openingAnswer = Choice::Later;
        closeEveryTabSaying(made, 2);
        QVERIFY(!folderCopyWith(made, pompa, QStringLiteral("Motor81"), beside).isEmpty());
    }
    const QByteArray project = fileBytes(pompa);
    // In a child of bounded memory and time: a read without a bound would
    // fill its memory, or wait on the pipe for ever.
    BoundedChild child(
        [&]() -> QByteArray {
            MainWindowFixture f;
            RecoveryWindowUser user(QStringLiteral("Kurtar"));
            _cl_LadderProjeTabItem *tab = openProject(f, pompa);
            if (!tab || tab->cl_fEditor()->cl_vRecoveredFrom != beside)
                return "not recovered";
            addNamedWork(f, tab, QStringLiteral("Motor82"));
            if (!cl_fLayHostile(kind, beside, project,
                                BoundedFile::cl_fBound(BoundedFile::Kind::Project) + 1))
                return "not laid";
            endBySignal(f);
            return QTest::currentTestFailed() ? "failed" : "ended";
        },
        256, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 60000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    QCOMPARE(child.cl_fResult().cl_vOutput, QByteArray("ended"));
    const QStringList kept = QDir(cl_vFolder).entryList({QStringLiteral("*.recovery")}, QDir::Files);
    QCOMPARE(kept, QStringList{QStringLiteral("Pompa.zpr.recovery")});
    QVERIFY(_cl_checkedDataFile::cl_fVerify(cl_vFolder + kept.first()));
    QVERIFY(holds(fileBytes(cl_vFolder + kept.first()), QStringLiteral("Motor82")));
    const QFileInfo left(beside);
    QCOMPARE(left.isSymLink(), kind == Hostile::DeviceLink);
    if (kind == Hostile::Large)
        QCOMPARE(left.size(), BoundedFile::cl_fBound(BoundedFile::Kind::Project) + 1);
    QFile::remove(beside);
}

void TestRecoveryCopies::aLaterCopyOfTheSessionNeverLandsOnAnotherCopy_data()
{
    // Whose work lands, on today's name, in the data folder after the first
    // window's save: the state its save keeps (saved work), or the other
    // window's copy as that one is ended (typed work).
    QTest::addColumn<bool>("savedWork");
    QTest::newRow("saved work: the state a save kept") << true;
    QTest::newRow("typed work: another window's copy") << false;
}

// Two windows over one data folder: A, of a program in the desktop session
// (the session manager's stand-in reaches it), and B, the test's own. "Pompa"
// has a copy beside it that A leaves for later ("Sonra"); A adds Motor51, and
// the session asks for the copies and then calls its end off: A's copy goes
// into the data folder, beside being taken; A saves (its copy goes, the name
// is free again). Saved work: B opens Pompa ("Sonra"), adds Motor62, saves;
// A adds Motor63, saves, "Evet": the state B saved is kept under the free
// name; A adds Motor64 and the session asks again. Typed work: B opens Pompa
// ("Sonra"), adds Motor60 and is ended by a signal: its copy takes the free
// name; A adds Motor61 and the session asks again. Each time A's later copy
// takes a name of its own, and the other work stays where it lies. A is then
// ended by a signal; the next start recovers the copy it offers as the one
// to recover ("Tamam") and saves it: every piece of work lies in some file.
void TestRecoveryCopies::aLaterCopyOfTheSessionNeverLandsOnAnotherCopy()
{
    QFETCH(bool, savedWork);
    if (!VirtualScreen::available())
        QSKIP("needs Xvfb and xdotool (scripts/install-deps.sh installs them)");
    QTemporaryDir projects;
    const QString pompa = projects.path() + QStringLiteral("/Pompa/Pompa.zpr");
    const QString beside = pompa + QStringLiteral(".recovery");
    const QString inFolder = cl_vFolder + QStringLiteral("Pompa.zpr.recovery");
    {
        MainWindowFixture made;
        _cl_LadderProjeTabItem *tab = newProjectAt(made, pompa);
        QVERIFY(tab);
        addNamedWork(made, tab, QStringLiteral("Motor49"));
        saveWithKeys(made, tab);
        closeEveryTabSaying(made, 2);
        made.openingAnswer = Choice::Later;
        QVERIFY(!folderCopyWith(made, pompa, QStringLiteral("Motor50"), beside).isEmpty());
    }
    QStringList work{QStringLiteral("Motor49"), QStringLiteral("Motor50"), QStringLiteral("Motor51")};

    VirtualScreen screen;
    QVERIFY(screen.start());
    SessionManager desktop;
    const QString address = desktop.start();
    QVERIFY(!address.isEmpty());
    SessionWindow a;
    QVERIFY2(a.start(screen.display(), address), qPrintable(a.said()));
    const QString client = desktop.nextLine(QStringLiteral("registered ")).mid(11);
    QVERIFY(!client.isEmpty());
    const auto sessionEnds = [&desktop, &client] {
        desktop.tell("end");
        QCOMPARE(desktop.nextSave(), QStringLiteral("saved ") + client);
    };

    QVERIFY2(a.step(QStringLiteral("open %1 Sonra").arg(pompa)).done, qPrintable(a.said()));
    QVERIFY2(a.step(QStringLiteral("add Motor51")).done, qPrintable(a.said()));
    sessionEnds();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(holds(fileBytes(inFolder), QStringLiteral("Motor51")));
    desktop.tell("cancel");
    {
        const SessionWindow::Met met = a.step(QStringLiteral("save"));
        QVERIFY2(met.done, qPrintable(a.said()));
        QCOMPARE(met.question, QString());
        QCOMPARE(met.banner, QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(pompa));
    }
    QVERIFY(!QFileInfo::exists(inFolder));

    QString other; // the name the other work took
    {
        MainWindowFixture b;
        _cl_LadderProjeTabItem *tab = nullptr;
        {
            RecoveryWindowUser user(QStringLiteral("Sonra"));
            tab = openProject(b, pompa);
            QCOMPARE(user.cl_vSeen, 1);
        }
        QVERIFY(tab);
        QVERIFY(tab->cl_fEditor()->cl_vRecoveredFrom.isEmpty());
        if (savedWork) {
            addNamedWork(b, tab, QStringLiteral("Motor62"));
            saveWithKeys(b, tab);
            QVERIFY(!tab->cl_fEditor()->cl_vDegisiklikVar);
            work << QStringLiteral("Motor62");
        } else {
            addNamedWork(b, tab, QStringLiteral("Motor60"));
            endBySignal(b);
            QVERIFY(holds(fileBytes(inFolder), QStringLiteral("Motor60")));
            other = inFolder;
            work << QStringLiteral("Motor60");
        }
    }
    if (savedWork) {
        QVERIFY2(a.step(QStringLiteral("add Motor63")).done, qPrintable(a.said()));
        const SessionWindow::Met met = a.step(QStringLiteral("save Evet"));
        QVERIFY2(met.done, qPrintable(a.said()));
        QVERIFY2(met.question.contains(QStringLiteral("başka bir yerde kaydedildi")),
                 qPrintable(met.question));
        const QString kept = QStringLiteral("; dosyanın önceki hali saklandı: ");
        QVERIFY2(
            met.banner.startsWith(QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(pompa) + kept),
            qPrintable(met.banner));
        other = met.banner.mid(met.banner.indexOf(kept) + kept.size());
        QVERIFY(holds(fileBytes(other), QStringLiteral("Motor62")));
        work << QStringLiteral("Motor63");
    }
    const QByteArray otherWork = fileBytes(other);
    const QString later = savedWork ? QStringLiteral("Motor64") : QStringLiteral("Motor61");
    QVERIFY2(a.step(QStringLiteral("add ") + later).done, qPrintable(a.said()));
    work << later;
    sessionEnds();
    if (QTest::currentTestFailed())
        return;
    // The other work is where it was; A's copy has a name of its own.
    QCOMPARE(fileBytes(other), otherWork);
    QStringList aCopies;
    for (const QString &name : QDir(cl_vFolder).entryList({QStringLiteral("*.recovery")}, QDir::Files))
        if (holds(fileBytes(cl_vFolder + name), later))
            aCopies << name;
    QCOMPARE(aCopies, QStringList{QStringLiteral("Pompa-2.zpr.recovery")});
    QCOMPARE(a.endBySignal(), 128 + SIGTERM);
    QCOMPARE(fileBytes(other), otherWork);

    // The next start: "Tamam" on the copies as offered, then Ctrl+S.
    MainWindowFixture next;
    next.window->cl_vCopiesQuestion = &MainWindow::cl_fAskCopies;
    {
        RecoveryWindowUser user{QString()};
        next.window->cl_fStartupDosyaAc();
        QCOMPARE(user.cl_vSeen, 1);
    }
    QCOMPARE(next.window->cl_fTabItems().size(), 1);
    _cl_LadderProjeTabItem *tab = next.window->cl_fTabItems().first();
    tab->cl_fKonfigTimer()->stop();
    {
        MessageBoxUser none(QMessageBox::No, 300);
        saveWithKeys(next, tab);
        QCOMPARE(none.cl_vSeen, 0);
    }
    QVERIFY(!tab->cl_fEditor()->cl_vDegisiklikVar);
    const QStringList lost = workInNoFile(work, pompa, cl_vFolder);
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral(", "))));
}

void TestRecoveryCopies::whatAKilledWriteOfACopyLeftGoesWithTheNextWrite_data()
{
    QTest::addColumn<bool>("saveAs"); // the next write: the state a save-as keeps, else a recovery copy
    QTest::newRow("a save-as keeps the file's state") << true;
    QTest::newRow("a recovery copy as the program ends") << false;
}

// "Pompa" has a copy beside it, and a writer of that copy's name is killed
// again and again while it writes, on a file system where temporary files
// have names (as a program killed in "Farklı kaydet" between its kept copy's
// link and its rename): a kill leaves ".Pompa.zpr.recovery.<hex>.tmp" beside
// the project. The next write of that name clears what they left,
// whichever writer it is: "Farklı kaydet" of another project onto Pompa,
// "Evet" (its state is kept, in the data folder as the name beside is
// taken), or Pompa opened, its copy deleted ("Sil"), work added and the
// program ended by a signal (its copy takes the name).
void TestRecoveryCopies::whatAKilledWriteOfACopyLeftGoesWithTheNextWrite()
{
    QFETCH(bool, saveAs);
    QTemporaryDir projects;
    const QString pompa = projects.path() + QStringLiteral("/Pompa/Pompa.zpr");
    const QString beside = pompa + QStringLiteral(".recovery");
    MainWindowFixture f;
    {
        _cl_LadderProjeTabItem *made = newProjectAt(f, pompa);
        QVERIFY(made);
        addNamedWork(f, made, QStringLiteral("Motor70"));
        saveWithKeys(f, made);
        closeEveryTabSaying(f, 2);
        f.openingAnswer = Choice::Later;
        QVERIFY(!folderCopyWith(f, pompa, QStringLiteral("Motor71"), beside).isEmpty());
        f.openingAnswer.reset();
    }
    const QRegularExpression leftForm(QStringLiteral("^\\.Pompa\\.zpr\\.recovery\\.[0-9a-f]{12}\\.tmp$"));
    const auto left = [&leftForm](const QString &folder) {
        QStringList found;
        for (const QString &name : entriesOf(folder))
            if (leftForm.match(name).hasMatch())
                found << name;
        return found;
    };
    const QString folder = QFileInfo(pompa).absolutePath();
    const QString saver = QCoreApplication::applicationDirPath() + QStringLiteral("/safesave_saver");
    QVERIFY2(QFileInfo(saver).isExecutable(), qPrintable(saver));
    // Each write clears what the kills before it left: the writer is killed
    // until a kill lands in a write (most do).
    QRandomGenerator random(QRandomGenerator::global()->generate());
    for (int run = 0; run < 50 && (run < 3 || left(folder).isEmpty()); ++run)
        QVERIFY(killWhileItWrites(saver, {beside, QStringLiteral("--named")}, random));
    // A kill did land in a write: without that the test shows nothing.
    QVERIFY2(!left(folder).isEmpty(), qPrintable(entriesOf(folder).join(QLatin1Char(' '))));
    f.finishBanner();

    if (saveAs) {
        const QString fan = projects.path() + QStringLiteral("/Fan/Fan.zpr");
        _cl_LadderProjeTabItem *tab = newProjectAt(f, fan);
        QVERIFY(tab);
        addNamedWork(f, tab, QStringLiteral("Fan72"));
        const SaveAsMet met = saveAsWithKeys(f, tab, pompa, QMessageBox::Yes);
        QCOMPARE(met.questions.size(), 1);
        QVERIFY(!tab->cl_fEditor()->cl_vDegisiklikVar);
        const QString kept = tab->cl_fEditor()->cl_vReplacedKeptAt;
        QCOMPARE(kept, cl_vFolder + QStringLiteral("Pompa.zpr.recovery"));
        QVERIFY(holds(fileBytes(kept), QStringLiteral("Motor70")));
        QVERIFY2(
            bannerPlainText(f.window.get())
                .endsWith(QStringLiteral("dosyanın önceki hali saklandı: ") + QDir::toNativeSeparators(kept)),
            qPrintable(bannerPlainText(f.window.get())));
    } else {
        _cl_LadderProjeTabItem *tab = nullptr;
        {
            RecoveryWindowUser user(QStringLiteral("Sil"));
            tab = openProject(f, pompa);
            QCOMPARE(user.cl_vSeen, 1);
        }
        QVERIFY(tab);
        QVERIFY(!QFileInfo::exists(beside));
        addNamedWork(f, tab, QStringLiteral("Motor72"));
        endBySignal(f);
        QVERIFY(holds(fileBytes(beside), QStringLiteral("Motor72")));
    }
    QCOMPARE(left(folder), QStringList());
    QCOMPARE(left(cl_vFolder), QStringList());
}

void TestRecoveryCopies::theCopiesWindowShowsThePathAsItStands_data()
{
    QTest::addColumn<QString>("text");
    for (const HostileText &hostile : cl_fHostileTexts())
        QTest::newRow(hostile.name) << hostile.text;
}

// "Pompa" lies in a folder whose path holds a text that reads as markup (a
// picture or a style file naming /dev/zero or the working folder's named
// pipe, a bold tag), with a copy beside it. Opened from "Son Projeler", the
// copies window comes and its row shows the project's path as it stands,
// tags and all: Qt opens nothing the path names and shows nothing in bold
// (in a child of bounded memory and time).
void TestRecoveryCopies::theCopiesWindowShowsThePathAsItStands()
{
    QFETCH(QString, text);
    QTemporaryDir work;
    QVERIFY(cl_fLayMarkupTargets(work.path()));
    // A short path, which the row shows whole.
    QTemporaryDir projects(QDir::tempPath() + QStringLiteral("/rXXXXXX"));
    const QString pompa = projects.path() + QLatin1Char('/') + text + QStringLiteral("/Pompa.zpr");
    const QString beside = pompa + QStringLiteral(".recovery");
    BoundedChild child(
        [&]() -> QByteArray {
            QDir::setCurrent(work.path());
            {
                MainWindowFixture made;
                if (!newProjectAt(made, pompa))
                    return "no project";
                made.openingAnswer = Choice::Later;
                closeEveryTabSaying(made, 2);
                if (folderCopyWith(made, pompa, QStringLiteral("Motor91"), beside).isEmpty())
                    return "no copy";
            }
            MainWindowFixture f(QSize(1024, 700));
            f.window->cl_vCopiesQuestion = &MainWindow::cl_fAskCopies;
            RecoveryWindowUser user(QStringLiteral("Sonra"), 20000);
            openFromTheRecentList(f, pompa);
            if (QTest::currentTestFailed())
                return "not opened from the list";
            if (!waitFor([&user] { return user.cl_vSeen == 1; }, 20000) || user.cl_vRows.size() != 1)
                return "no copies window";
            const RecoveryWindowUser::Row &row = user.cl_vRows.first();
            QJsonObject shown{{QStringLiteral("path"), row.path},
                              {QStringLiteral("read"), row.pathRead},
                              {QStringLiteral("project"), row.project},
                              {QStringLiteral("copy"), row.copy}};
            return QJsonDocument(shown).toJson();
        },
        512, 90);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    const QJsonObject shown = QJsonDocument::fromJson(child.cl_fResult().cl_vOutput).object();
    QVERIFY2(!shown.isEmpty(), child.cl_fResult().cl_vOutput.constData());
    QCOMPARE(shown.value(QStringLiteral("copy")).toString(), beside);
    QCOMPARE(shown.value(QStringLiteral("project")).toString(), QStringLiteral("Pompa.zpr"));
    QCOMPARE(shown.value(QStringLiteral("path")).toString(), QDir::toNativeSeparators(pompa));
    QCOMPARE(shown.value(QStringLiteral("read")).toString(), QDir::toNativeSeparators(pompa).simplified());
}

void TestRecoveryCopies::aWholeTemporaryAKillLeftIsOfferedAsACopy_data()
{
    QTest::addColumn<QString>("left");     // what the kill caught: "copy", "save" or "cut"
    QTest::addColumn<bool>("inFolder");    // the copy was on its way into the data folder
    QTest::addColumn<bool>("besideTaken"); // a copy left for later has the name beside the project
    QTest::newRow("a copy killed before its rename") << "copy" << false << false;
    QTest::newRow("a save killed before its rename") << "save" << false << false;
    QTest::newRow("a copy killed before its rename, the name beside taken") << "copy" << false << true;
    QTest::newRow("a copy killed on its way into the data folder") << "copy" << true << false;
    QTest::newRow("a copy killed halfway") << "cut" << false << false;
}

// A program killed between the last byte of a copy (or a save) and its
// rename leaves the work "Kill2" whole under a temporary's name
// (".lumera-save-Kx81Qa.tmp"), in the project's folder or in the data
// folder, newer than every file. Opened again ("Aç"; the start, for the data
// folder's), the copies window offers it as a copy, where a copy of the
// project is found (beside the project, or in the data folder where a copy
// left for later has the name beside it), and "Kurtar" brings "Kill2" back.
// A temporary cut short holds no work to offer: it goes, and nothing asks.
void TestRecoveryCopies::aWholeTemporaryAKillLeftIsOfferedAsACopy()
{
    QFETCH(QString, left);
    QFETCH(bool, inFolder);
    QFETCH(bool, besideTaken);
    QTemporaryDir projects;
    const QString pompa = projects.path() + QStringLiteral("/Pompa/Pompa.zpr");
    const QString beside = pompa + QStringLiteral(".recovery");
    const QString stash = projects.path() + QStringLiteral("/stash.zpr.recovery");
    {
        MainWindowFixture made;
        _cl_LadderProjeTabItem *tab = newProjectAt(made, pompa);
        QVERIFY(tab);
        addNamedWork(made, tab, QStringLiteral("Motor79"));
        saveWithKeys(made, tab);
        closeEveryTabSaying(made, 2);
        made.openingAnswer = Choice::Later;
        if (besideTaken)
            QVERIFY(!folderCopyWith(made, pompa, QStringLiteral("Motor81"), beside).isEmpty());
        // The work the kill catches, as the copy's safe save wrote it.
        QVERIFY(!folderCopyWith(made, pompa, QStringLiteral("Kill2"), stash).isEmpty());
    }
    QByteArray bytes = fileBytes(stash);
    QVERIFY(QFile::remove(stash));
    if (left == QLatin1String("save"))
        bytes = asEarlierVersion(bytes); // a save's stream carries no copy's record
    else if (left == QLatin1String("cut"))
        bytes = bytes.left(bytes.size() / 2);
    QVERIFY(!bytes.isEmpty());
    const QString folder = inFolder ? cl_vFolder : QFileInfo(pompa).absolutePath() + QLatin1Char('/');
    QDir().mkpath(folder);
    QVERIFY(writeBytes(folder + QStringLiteral(".lumera-save-Kx81Qa.tmp"), bytes));
    const QByteArray project = fileBytes(pompa);

    MainWindowFixture f;
    f.window->cl_vCopiesQuestion = &MainWindow::cl_fAskCopies;
    _cl_LadderProjeTabItem *tab = nullptr;
    QList<RecoveryWindowUser::Row> rows;
    const QString kept = inFolder || besideTaken ? cl_vFolder + QStringLiteral("Pompa.zpr.recovery") : beside;
    if (inFolder) {
        RecoveryWindowUser user(QStringLiteral("Kurtar"));
        f.window->cl_fStartupDosyaAc();
        QCOMPARE(user.cl_vSeen, 1);
        rows = user.cl_vRows;
        QCOMPARE(f.window->cl_fTabItems().size(), 1);
        tab = f.window->cl_fTabItems().first();
        tab->cl_fKonfigTimer()->stop();
    } else {
        RecoveryWindowUser user(besideTaken ? QStringLiteral("Sonra") : QStringLiteral("Kurtar"),
                                left == QLatin1String("cut") ? 500 : 5000,
                                {{kept, QStringLiteral("Kurtar")}});
        tab = openProject(f, pompa);
        QCOMPARE(user.cl_vSeen, left == QLatin1String("cut") ? 0 : 1);
        rows = user.cl_vRows;
    }
    QVERIFY(tab);
    QCOMPARE(temporariesIn(QFileInfo(pompa).absolutePath()), QStringList());
    QCOMPARE(temporariesIn(cl_vFolder), QStringList());
    QCOMPARE(fileBytes(pompa), project);
    if (left == QLatin1String("cut")) {
        QCOMPARE(rows.size(), 0);
        QVERIFY(!labelTexts(tab).contains(QStringLiteral("Kill2")));
        QVERIFY(tab->cl_fEditor()->cl_vRecoveredFrom.isEmpty());
        return;
    }
    // The row the user read: the copy the temporary became, of Pompa.
    QStringList copies;
    for (const RecoveryWindowUser::Row &row : qAsConst(rows))
        copies << row.copy;
    const QStringList offered = besideTaken ? QStringList{beside, kept} : QStringList{kept};
    QCOMPARE(copies, offered);
    const RecoveryWindowUser::Row &row = rows.last();
    QCOMPARE(row.path, QDir::toNativeSeparators(pompa));
    QVERIFY2(row.written.endsWith(inFolder || besideTaken ? QStringLiteral("veri klasöründe")
                                                          : QStringLiteral("projenin yanında")),
             qPrintable(row.written));
    QVERIFY2(row.standing.startsWith(
                 left == QLatin1String("save")
                     ? QStringLiteral("Bu kopyanın projenin hangi kaydından yapıldığı bilinmiyor")
                     : QStringLiteral("Proje dosyası bu kopyanın yapıldığı kayıtta")),
             qPrintable(row.standing));
    QVERIFY(row.choices.contains(QStringLiteral("Kurtar")));
    QVERIFY(holds(fileBytes(kept), QStringLiteral("Kill2")));
    // "Kurtar": the work the kill caught is in the project's tab.
    QCOMPARE(tab->cl_fEditor()->cl_vRecoveredFrom, kept);
    QVERIFY(labelTexts(tab).contains(QStringLiteral("Kill2")));
    if (besideTaken)
        QVERIFY(holds(fileBytes(beside), QStringLiteral("Motor81")));
}

void TestRecoveryCopies::aCopyNeverLandsOnACopyThatTookItsNameMeanwhile_data()
{
    // The name beside the project: free when the copy looks at it, or
    // holding this tab's own copy from the session's earlier request.
    QTest::addColumn<bool>("ownBefore");
    QTest::newRow("a free name taken before the copy takes it") << false;
    QTest::newRow("its own copy replaced before the next one takes its place") << true;
}

// "Pompa" open with the work Motor84. As the copy is written (the program
// ended by a signal), another window's copy of Pompa (Motor85) takes the
// name beside the project after the copy found it free, or its own earlier
// one, in one rename, before the copy's file takes the name. The other
// window's copy stays as it was; this one takes a free name in the data
// folder; the next opening offers both.
void TestRecoveryCopies::aCopyNeverLandsOnACopyThatTookItsNameMeanwhile()
{
    QFETCH(bool, ownBefore);
    QTemporaryDir projects;
    const QString pompa = projects.path() + QStringLiteral("/Pompa/Pompa.zpr");
    const QString beside = pompa + QStringLiteral(".recovery");
    const QString other = projects.path() + QStringLiteral("/other.zpr.recovery");
    {
        MainWindowFixture made;
        _cl_LadderProjeTabItem *tab = newProjectAt(made, pompa);
        QVERIFY(tab);
        addNamedWork(made, tab, QStringLiteral("Motor83"));
        saveWithKeys(made, tab);
        closeEveryTabSaying(made, 2);
        QVERIFY(!folderCopyWith(made, pompa, QStringLiteral("Motor85"), other).isEmpty());
    }
    const QByteArray othersCopy = fileBytes(other);

    MainWindowFixture f;
    _cl_LadderProjeTabItem *tab = openProject(f, pompa);
    QVERIFY(tab);
    addNamedWork(f, tab, QStringLiteral("Motor84"));
    if (ownBefore) {
        f.window->cl_fWriteRecoveryCopies(true); // what the session's request runs
        QVERIFY(holds(fileBytes(beside), QStringLiteral("Motor84")));
    }
    // Another window's copy takes the name in one rename, after this copy
    // chose it and before its file takes it.
    bool took = false;
    tab->cl_fEditor()->cl_vCopyStepHook = [&](_cl_checkedDataFile::Step step) {
        if (step == _cl_checkedDataFile::Step::Replace && !took) {
            const QString landing = projects.path() + QStringLiteral("/Pompa/landing");
            took = QFile::copy(other, landing) && ::rename(QFile::encodeName(landing).constData(),
                                                           QFile::encodeName(beside).constData()) == 0;
        }
        return true;
    };
    endBySignal(f);
    QVERIFY(took);
    QCOMPARE(fileBytes(beside), othersCopy);
    const QString kept = cl_vFolder + QStringLiteral("Pompa.zpr.recovery");
    QVERIFY(holds(fileBytes(kept), QStringLiteral("Motor84")));
    QVERIFY(_cl_checkedDataFile::cl_fVerify(kept));
    QCOMPARE(temporariesIn(QFileInfo(pompa).absolutePath()), QStringList());
    QCOMPARE(temporariesIn(cl_vFolder), QStringList());

    f.window.reset();
    flushDeletes();
    MainWindowFixture next;
    RecoveryWindowUser user(QStringLiteral("Sonra"));
    openProject(next, pompa);
    QCOMPARE(user.cl_vSeen, 1);
    QStringList copies;
    for (const RecoveryWindowUser::Row &row : qAsConst(user.cl_vRows))
        copies << row.copy;
    QCOMPARE(copies, (QStringList{beside, kept}));
}

// "Fan" saved as "Pompa" (saved since by another window): "Evet" keeps
// Pompa's state as a copy beside it, and the save then fails (the disk
// refuses the rename). Before the failure, another window's copy took the
// kept copy's name. The failed save takes away only the copy it kept:
// the other window's copy stays, and the red banner tells why the save failed.
void TestRecoveryCopies::aFailedSaveTakesAwayOnlyTheCopyItKept()
{
    QTemporaryDir projects;
    const QString pompa = projects.path() + QStringLiteral("/Pompa/Pompa.zpr");
    const QString beside = pompa + QStringLiteral(".recovery");
    const QString other = projects.path() + QStringLiteral("/other.zpr.recovery");
    {
        MainWindowFixture made;
        _cl_LadderProjeTabItem *tab = newProjectAt(made, pompa);
        QVERIFY(tab);
        addNamedWork(made, tab, QStringLiteral("Motor86"));
        saveWithKeys(made, tab);
        closeEveryTabSaying(made, 2);
        QVERIFY(!folderCopyWith(made, pompa, QStringLiteral("Motor87"), other).isEmpty());
    }
    const QByteArray othersCopy = fileBytes(other);
    const QByteArray project = fileBytes(pompa);

    MainWindowFixture f;
    const QString fan = projects.path() + QStringLiteral("/Fan/Fan.zpr");
    _cl_LadderProjeTabItem *tab = newProjectAt(f, fan);
    QVERIFY(tab);
    addNamedWork(f, tab, QStringLiteral("Fan88"));
    _cl_editor *editor = tab->cl_fEditor();
    editor->cl_vSaveStepHook = [&](_cl_checkedDataFile::Step step) {
        if (step != _cl_checkedDataFile::Step::Replace)
            return true;
        // The copy the save kept is there; another window's copy takes its name.
        const QString landing = projects.path() + QStringLiteral("/Pompa/landing");
        if (holds(fileBytes(beside), QStringLiteral("Motor86")) && QFile::copy(other, landing))
            ::rename(QFile::encodeName(landing).constData(), QFile::encodeName(beside).constData());
        return false;
    };
    const SaveAsMet met = saveAsWithKeys(f, tab, pompa, QMessageBox::Yes);
    QCOMPARE(met.questions.size(), 1);
    QVERIFY(editor->cl_vDegisiklikVar);
    QCOMPARE(fileBytes(pompa), project);
    QCOMPARE(fileBytes(beside), othersCopy);
    QVERIFY2(bannerPlainText(f.window.get()).startsWith(QStringLiteral("Proje kaydedilemedi!")),
             qPrintable(bannerPlainText(f.window.get())));
}

LUMERA_TEST_MAIN(TestRecoveryCopies)
#include "tst_recoverycopies.moc"
