// The main window driven as a user drives it: warnings and questions in the
// banners, closing project tabs and the program with the save question, a
// save-as that fails, dropped files, paths handed over by a second start,
// recovery copies, the save dialogs' question before a file is replaced, the
// project file's mode and the reason of a save on a full disk.
#include "app/devicescanner.h"
#include "app/lastprojeler.h"
#include "app/lastprojelist.h"
#include "app/sharedmemmanager.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "core/checkeddatafile.h"
#include "core/operandmanager.h"
#include "core/whennomodal.h"
#include "ladder/scene/layer.h"
#include "link/deviceobject.h"
#include "link/views/devicelist.h"
#include "link/views/plc_item.h"
#include "link/views/plcinfo.h"
#include "platform/filenamelength.h"
#include "platform/safesavefile.h"
#include "platform/singleinstancesegment.h"
#include "platform/systemreason.h"
#include "tables/oprtablowidget.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/app/savedialoguser.h"
#include "tests/support/boundedchild.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testenvironment.h"
#include "tests/support/umaskscope.h"
#include "tools/launcher/mainwindow.h"
#include "tools/launcher/update/updatemanifest.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QFrame>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

// A scanner the test ends by hand.
class ManualScanner : public _cl_deviceScanner
{
public:
    void cl_fStart() override { ++cl_vStarts; }
    void finish() { emit cl_sFinished(); }
};

// Changes the project as a user does: Ctrl+E puts a rung label on the page shown.
// A new project without a CPU counts as changed once its configuration window
// has opened by itself; before that only the edit changes it.
void editProject(_cl_LadderProjeTabItem *item)
{
    _cl_editor *editor = item->cl_fEditor();
    if (!item->cl_fKonfigForm()->isVisible())
        QVERIFY(!editor->cl_vDegisiklikVar);
    editor->setFocus();
    const int labels = editor->cl_oAktifLayer->cl_fLabelCount();
    QTest::keyClick(editor->viewport(), Qt::Key_E, Qt::ControlModifier);
    if (editor->cl_oAktifLayer->cl_fLabelCount() == labels)
        QTest::keyClick(editor, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(editor->cl_oAktifLayer->cl_fLabelCount(), labels + 1);
    QVERIFY(editor->cl_vDegisiklikVar);
}

// Makes the next save of a project fail: a folder stands where the saved
// file must be renamed to.
void blockSaving(const QString &path)
{
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
}

void clickClose(QTabWidget *tabs, int index)
{
    QWidget *button = tabs->tabBar()->tabButton(index, QTabBar::RightSide);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

// The banner's text as the user reads it.
QString bannerPlainText(MainWindow *window)
{
    QTextDocument document;
    document.setHtml(window->cl_fWarningLabel()->text());
    return document.toPlainText();
}

// A button of the editor's toolbar by its tooltip.
QToolButton *editorToolButton(_cl_editor *editor, const QString &tooltip)
{
    for (_butonformitem *item : editor->cl_oUstPanel->cl_fItems()) {
        if (item->cl_oButon && item->cl_oButon->toolTip() == tooltip)
            return item->cl_oButon;
    }
    return nullptr;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QFile::Permissions permissionsOf(int mode)
{
    QFile::Permissions permissions;
    const QFile::Permission bits[] = {QFile::ReadOwner, QFile::WriteOwner, QFile::ExeOwner,
                                      QFile::ReadGroup, QFile::WriteGroup, QFile::ExeGroup,
                                      QFile::ReadOther, QFile::WriteOther, QFile::ExeOther};
    for (int i = 0; i < 9; ++i) {
        if (mode & (0400 >> i))
            permissions |= bits[i];
    }
    return permissions;
}

// The permission bits of a file as `ls -l` counts them (ignoring Qt's
// "user" bits, which repeat the owner's for the owner).
int modeOf(const QString &path)
{
    const QFile::Permissions permissions = QFileInfo(path).permissions();
    int mode = 0;
    for (int bit = 0; bit < 9; ++bit) {
        if (permissions & permissionsOf(0400 >> bit))
            mode |= 0400 >> bit;
    }
    return mode;
}

// Saves the project as a user does: Ctrl+S in the editor.
void pressCtrlS(_cl_editor *editor)
{
    editor->setFocus();
    QTest::keyClick(editor->viewport(), Qt::Key_S, Qt::ControlModifier);
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bannerWidth_data();
    void bannerWidth();
    void warningKinds_data();
    void warningKinds();
    void secondWarningDuringSlideOnlyReplacesText();
    void aLongMessageShowsWhole();
    void aMessageStaysUntilItHasBeenSeen_data();
    void aMessageStaysUntilItHasBeenSeen();
    void aProjectsFailureStaysInItsLog_data();
    void aProjectsFailureStaysInItsLog();
    void questionShowsItsButtons();
    void closingTabs_data();
    void closingTabs();
    void startPageTabIsNeverClosed();
    void aFailedSaveAsKeepsTheProjectWhereItWas_data();
    void aFailedSaveAsKeepsTheProjectWhereItWas();
    void saveAsOntoAProjectOpenInAnotherTabIsRefused();
    void theSaveDialogRefusesAnotherTabsProjectBeforeItAsks();
    void aNameTooLongForWhatIsSavedBesideItIsRefused_data();
    void aNameTooLongForWhatIsSavedBesideItIsRefused();
    void aLongNamedProjectsSaveShowsWhyItsListWasNotWritten();
    void aLongPathInATabsTooltipIsCutInItsMiddle();
    void aSaveSaysWhenTheBackupItReplacesWasAnotherProjects();
    void aCopiedProjectFilesBackupIsItsOwn();
    void aFolderCopiedWholeKeepsItsBackupsWhose_data();
    void aFolderCopiedWholeKeepsItsBackupsWhose();
    void saveDialogsAskBeforeReplacing_data();
    void saveDialogsAskBeforeReplacing();
    void theReplaceQuestionShowsTheNameAsItStands_data();
    void theReplaceQuestionShowsTheNameAsItStands();
    void operandFileAsksAboutItsWorkbookToo_data();
    void operandFileAsksAboutItsWorkbookToo();
    void projectSaveKeepsTheFilesMode_data();
    void projectSaveKeepsTheFilesMode();
    void aBannerShowsANameWithItsSpaces();
    void aSaveOnAFullDiskGivesTheReason_data();
    void aSaveOnAFullDiskGivesTheReason();
    void quitting_data();
    void quitting();
    void droppedFiles();
    void handedOverPaths();
    void startupFileOpensAfterStart();
    void recentListFollowsProjects();
    void recoveryCopiesOnlyOfModifiedProjects();
    void ctrlOverlay();
    void scanCycle();
    void deviceListsFollowTheScans();
    void qtTextsInTheProgramsLanguage();
    void oneVersionInTheTitleAndTheLauncher();
};

void TestMainWindow::initTestCase()
{
    installShippedData();
}

void TestMainWindow::bannerWidth_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("bannerWidth");
    QTest::newRow("1000") << 1000 << 600;
    QTest::newRow("300") << 300 << 371;
    QTest::newRow("410: still 371") << 410 << 371;
    QTest::newRow("700") << 700 << 420;
    QTest::newRow("1500") << 1500 << 900;
}

void TestMainWindow::bannerWidth()
{
    QFETCH(int, windowWidth);
    QFETCH(int, bannerWidth);
    QCOMPARE(MainWindow::cl_fBannerWidth(windowWidth), bannerWidth);
    MainWindowFixture f(QSize(windowWidth, 600));
    QCOMPARE(f.window->width(), windowWidth);
    f.window->cl_fUyar(QStringLiteral("Kaydedildi"), 0);
    QFrame *banner = f.window->cl_fWarningBanner();
    QVERIFY(banner->isVisible());
    QCOMPARE(banner->width(), bannerWidth);
    QCOMPARE(banner->x(), (windowWidth - bannerWidth) / 2);
    QCOMPARE(banner->y(), f.window->height()); // starts just below the window
    QCOMPARE(f.window->cl_fBannerAnimation()->easingCurve().type(), QEasingCurve::OutCubic);
    f.finishBanner();
    QCOMPARE(banner->y(), f.window->height() - banner->height());
    // Shown for 3.5 s, then it slides back out and hides.
    QVERIFY(f.window->cl_fBannerTimer()->isActive());
    QCOMPARE(f.window->cl_fBannerTimer()->interval(), 3500);
    f.window->uyartimerok();
    QVERIFY(f.window->cl_fBannerAnimation());
    f.finishBanner();
    QVERIFY(!banner->isVisible());
    QCOMPARE(banner->y(), f.window->height());
}

void TestMainWindow::warningKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("banner");
    QTest::addColumn<QString>("frameColour"); // part of the frame style, empty: unchanged
    QTest::addColumn<QString>("textColour");
    QTest::newRow("0 success") << 0 << true << "rgba(70, 190, 75, 255)"
                               << "color:#000000;";
    QTest::newRow("1 error") << 1 << true << "rgba(156, 14, 19, 255)"
                             << "color:#ffffff;";
    QTest::newRow("2 notice") << 2 << true << ""
                              << "color:#000000;";
    // Work done in part (rows taken and rows refused): amber, black text.
    QTest::newRow("3 warning") << 3 << true << "rgba(250, 195, 60, 255)"
                               << "color:#000000;";
    QTest::newRow("99 hidden") << 99 << false << ""
                               << "";
    QTest::newRow("100 hidden") << 100 << false << ""
                                << "";
}

void TestMainWindow::warningKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, banner);
    QFETCH(QString, frameColour);
    QFETCH(QString, textColour);
    MainWindowFixture f;
    const QString before = f.window->cl_fWarningBanner()->styleSheet();
    const QString message = QStringLiteral("Operand <Pump&1> yok");
    f.window->cl_fUyar(message, kind);
    QCOMPARE(f.window->cl_fWarningBanner()->isVisible(), banner);
    QCOMPARE(bool(f.window->cl_fBannerAnimation()), banner);
    if (!banner) {
        QCOMPARE(f.window->cl_fHiddenText(kind), message);
        return;
    }
    const QString text = f.window->cl_fWarningLabel()->text();
    QVERIFY(text.contains(textColour));
    // The message is shown as text: markup in it is escaped.
    QVERIFY2(text.contains(QStringLiteral("Operand &lt;Pump&amp;1&gt; yok")), qPrintable(text));
    // A line break of the message stays a line break (the next message, once
    // the first has had its time); a "<br>" of a name or of what a controller
    // said is shown as it stands.
    f.finishBanner();
    f.window->uyartimerok();
    f.finishBanner();
    f.window->cl_fUyar(QStringLiteral("Program yüklenemedi!! PLC: <br>&lt;x&gt;\nPLC Stop konumunda!"), kind);
    const QString twoLines = f.window->cl_fWarningLabel()->text();
    QVERIFY2(
        twoLines.contains(QStringLiteral("Program yüklenemedi!! PLC: &lt;br&gt;&amp;lt;x&amp;gt;<br>PLC Stop "
                                         "konumunda!")),
        qPrintable(twoLines));
    f.finishBanner();
    QCOMPARE(wordsPaintedBy(f.window->cl_fWarningLabel()),
             QStringLiteral("Program yüklenemedi!! PLC: <br>&lt;x&gt; PLC Stop konumunda!"));
    if (frameColour.isEmpty())
        QCOMPARE(f.window->cl_fWarningBanner()->styleSheet(), before);
    else
        QVERIFY(f.window->cl_fWarningBanner()->styleSheet().contains(frameColour));
}

// A message of several lines (a download whose project copy was not stored:
// the step, its reason, what the controller holds, its state) is shown whole
// at 1024x700: the banner is as high as its text and rests on the window's
// bottom edge, also when the text came while it slid in.
void TestMainWindow::aLongMessageShowsWhole()
{
    MainWindowFixture f(QSize(1024, 700));
    f.window->cl_vBannerTimeMs = 3600000;
    QFrame *banner = f.window->cl_fWarningBanner();
    QLabel *label = f.window->cl_fWarningLabel();
    const QString longMessage =
        QStringLiteral("Program yüklendi..\nProje kopyası PLC'ye yazılamadı! PLC işlemi kabul etmedi: "
                       "Flash erase error!\nPLC'de bu projenin kopyası yok; geri yükleme bu projeyi "
                       "getirmez.\nPLC Stop konumunda!");
    const auto whole = [&] {
        return banner->geometry().bottom() == f.window->height() - 1 &&
               label->height() >= label->heightForWidth(label->width()) && banner->y() >= 0;
    };
    for (bool duringSlide : {false, true}) {
        if (duringSlide)
            f.window->cl_fUyar(QStringLiteral("kısa"), 0);
        f.window->cl_fUyar(longMessage, 3);
        f.finishBanner();
        QVERIFY(banner->isVisible());
        QVERIFY2(whole(), qPrintable(QStringLiteral("%1 px high, the text needs %2")
                                         .arg(label->height())
                                         .arg(label->heightForWidth(label->width()))));
        QVERIFY(banner->height() > 90);
        f.window->uyartimerok();
        f.finishBanner();
    }
}

void TestMainWindow::secondWarningDuringSlideOnlyReplacesText()
{
    MainWindowFixture f;
    f.window->cl_fUyar(QStringLiteral("birinci"), 0);
    QPropertyAnimation *slide = f.window->cl_fBannerAnimation();
    QVERIFY(slide);
    const QPoint end = slide->endValue().toPoint();
    f.window->cl_fUyar(QStringLiteral("ikinci"), 1);
    QCOMPARE(f.window->cl_fBannerAnimation(), slide); // not animated again
    QCOMPARE(slide->endValue().toPoint(), end);
    QVERIFY(f.window->cl_fWarningLabel()->text().contains(QStringLiteral("ikinci")));
    QVERIFY(!f.window->cl_fWarningLabel()->text().contains(QStringLiteral("birinci")));
    // A question asked during the slide comes all the same, on a slide of
    // its own: the warning's slide goes on as it was.
    f.window->cl_fSoruGoster(QStringLiteral("?"), 1, 2, QStringLiteral("Evet"), QString(), QString(),
                             QString());
    QVERIFY(f.window->cl_fQuestionBanner()->isVisible());
    QCOMPARE(f.window->cl_fBannerAnimation(), slide);
    QVERIFY(f.window->cl_fQuestionAnimation());
    f.finishBanner();
    QCOMPARE(f.window->cl_fWarningBanner()->pos(), end);
    QCOMPARE(f.window->cl_fQuestionBanner()->pos(), QPoint(0, 0));
}

void TestMainWindow::aMessageStaysUntilItHasBeenSeen_data()
{
    // Who says it: "front" (the project in front), "behind" (the project
    // behind it), "window" (the main window itself).
    QTest::addColumn<QString>("firstWho");
    QTest::addColumn<int>("firstKind");
    QTest::addColumn<QString>("secondWho");
    QTest::addColumn<int>("secondKind");
    QTest::addColumn<bool>("replaced");   // the second takes the first's place at once
    QTest::addColumn<bool>("firstAgain"); // the first comes back after the second
    QTest::newRow("the front's success, then its refusal") << "front" << 0 << "front" << 1 << true << false;
    QTest::newRow("the front's refusal, then its own success") << "front" << 1 << "front" << 0 << true << false;
    QTest::newRow("the front's refusal, then the success behind")
        << "front" << 1 << "behind" << 0 << false << false;
    QTest::newRow("the front's partial work, then the success behind")
        << "front" << 3 << "behind" << 0 << false << false;
    QTest::newRow("the front's success, then the success behind")
        << "front" << 0 << "behind" << 0 << false << false;
    QTest::newRow("the front's success, then the failure behind")
        << "front" << 0 << "behind" << 1 << false << false;
    QTest::newRow("the window's success, then the success behind")
        << "window" << 0 << "behind" << 0 << false << false;
    QTest::newRow("a success behind, then the front's") << "behind" << 0 << "front" << 0 << true << false;
    QTest::newRow("a success behind, then a failure behind") << "behind" << 0 << "behind" << 1 << true << false;
    QTest::newRow("a failure behind, then another behind") << "behind" << 1 << "behind" << 1 << false << false;
    QTest::newRow("a failure behind, then the front's success")
        << "behind" << 1 << "front" << 0 << true << true;
    QTest::newRow("the window's failure, then the front's") << "window" << 1 << "front" << 1 << true << true;
}

// Two projects, one in front, and the window; one says something, then
// another (the project behind finishing work begun before the user turned to
// the other, as a build does). A message of the project behind never covers
// one of the project in front or of the window, nor a failure not seen yet:
// it waits, the banner staying up, and comes in its own colours once the
// first has had its time. What the project in front or the window says takes
// the first's place at once; a failure of another source it covers comes
// back after it. The banner goes once nothing waits, and a message that
// comes while it goes brings it back.
void TestMainWindow::aMessageStaysUntilItHasBeenSeen()
{
    QFETCH(QString, firstWho);
    QFETCH(int, firstKind);
    QFETCH(QString, secondWho);
    QFETCH(int, secondKind);
    QFETCH(bool, replaced);
    QFETCH(bool, firstAgain);
    MainWindowFixture f;
    _cl_LadderProjeTabItem *behind = f.newQuietProject(QStringLiteral("Fan"));
    _cl_LadderProjeTabItem *front = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(behind && front);
    QCOMPARE(f.window->cl_fTabs()->currentWidget(), static_cast<QWidget *>(front));
    f.finishBanner();
    f.window->uyartimerok();
    f.finishBanner();
    QFrame *banner = f.window->cl_fWarningBanner();
    QVERIFY(!banner->isVisible());
    QLabel *label = f.window->cl_fWarningLabel();
    const auto says = [label](const QString &text) { return label->text().contains(text); };
    const auto colourOf = [](int kind) {
        return kind == 1 ? QStringLiteral("color:#ffffff;") : QStringLiteral("color:#000000;");
    };
    const auto tell = [&](const QString &who, const QString &text, int kind) {
        if (who == QStringLiteral("window"))
            f.window->cl_fUyar(text, kind);
        else
            emit(who == QStringLiteral("behind") ? behind : front)->cl_fEditor()->cl_fUyar(text, kind);
    };
    // The banner shows one of the two, in its colours, named when it is the
    // project behind's.
    const auto shows = [&](const QString &text, const QString &other, const QString &who, int kind) {
        QVERIFY(banner->isVisible());
        QVERIFY2(says(text) && !says(other), qPrintable(label->text()));
        QVERIFY(says(colourOf(kind)));
        QCOMPARE(says(QStringLiteral("&quot;Fan&quot; projesi: ") + text), who == QStringLiteral("behind"));
    };

    tell(firstWho, QStringLiteral("birinci"), firstKind);
    f.finishBanner();
    shows(QStringLiteral("birinci"), QStringLiteral("ikinci"), firstWho, firstKind);
    tell(secondWho, QStringLiteral("ikinci"), secondKind);
    f.finishBanner();
    if (!replaced) {
        shows(QStringLiteral("birinci"), QStringLiteral("ikinci"), firstWho, firstKind);
        // The first has had its time: the second takes its place.
        f.window->uyartimerok();
        f.finishBanner();
    }
    shows(QStringLiteral("ikinci"), QStringLiteral("birinci"), secondWho, secondKind);
    if (firstAgain) {
        f.window->uyartimerok();
        f.finishBanner();
        shows(QStringLiteral("birinci"), QStringLiteral("ikinci"), firstWho, firstKind);
    }
    // Nothing waits: the banner goes. A message that comes while it slides
    // away brings it back, to stay its time.
    f.window->uyartimerok();
    QVERIFY(f.window->cl_fBannerAnimation());
    emit front->cl_fEditor()->cl_fUyar(QStringLiteral("üçüncü"), 0);
    f.finishBanner();
    QVERIFY(banner->isVisible());
    QCOMPARE(banner->y(), f.window->height() - banner->height());
    QVERIFY(says(QStringLiteral("üçüncü")));
    QVERIFY(f.window->cl_fBannerTimer()->isActive());
    f.window->uyartimerok();
    f.finishBanner();
    QVERIFY(!banner->isVisible());
}

void TestMainWindow::aProjectsFailureStaysInItsLog_data()
{
    QTest::addColumn<QString>("told"); // what the project's banner says
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("logged"); // the log before it ("" none)
    QTest::addColumn<QString>("kept");   // what the log gains ("" nothing)
    const QString notWritten = QStringLiteral(
        "Değerler dosyaya yazılmadı: Link açılamadı, program karşılaştırılamadı: PLC cevap vermedi.");
    QTest::newRow("a failure after a wait")
        << notWritten << 1 << "Link açılamadı, program karşılaştırılamadı: PLC cevap vermedi." << notWritten;
    QTest::newRow("a warning") << "Proje kopyası yazılmadı <a>" << 3 << ""
                               << "Proje kopyası yazılmadı <a>";
    QTest::newRow("lines of a failure") << "Program yüklenemedi!!\nbağlantı koptu" << 1 << ""
                                        << "Program yüklenemedi!! bağlantı koptu";
    QTest::newRow("said by the log already")
        << "Program yüklenemedi!!\nbağlantı koptu" << 1 << "Program yüklenemedi!!|bağlantı koptu"
        << "";
    QTest::newRow("a success") << "Kaydedildi" << 0 << ""
                               << "";
}

// A project's failure or warning goes from the banner after a while; the
// project's PLC window log keeps it whole, with its reason, to be read
// again, and says nothing twice.
void TestMainWindow::aProjectsFailureStaysInItsLog()
{
    QFETCH(QString, told);
    QFETCH(int, kind);
    QFETCH(QString, logged);
    QFETCH(QString, kept);
    MainWindowFixture f;
    _cl_LadderProjeTabItem *front = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(front);
    _cl_plcinfo *panel = front->cl_fEditor()->cl_fStatusPanel();
    QVERIFY(panel);
    if (!logged.isEmpty())
        for (const QString &line : logged.split(QLatin1Char('|')))
            panel->cl_fLogMessage(line);
    const QString before = panel->cl_vLogHtml;
    QTextBrowser *shown = panel->findChild<QTextBrowser *>();
    QVERIFY(shown);

    emit front->cl_fEditor()->cl_fUyar(told, kind);
    f.finishBanner();
    QVERIFY(f.window->cl_fWarningBanner()->isVisible());
    f.window->uyartimerok();
    f.finishBanner();
    QVERIFY(!f.window->cl_fWarningBanner()->isVisible());
    if (kept.isEmpty()) {
        QCOMPARE(panel->cl_vLogHtml, before);
        return;
    }
    QVERIFY2(shown->toPlainText().contains(kept), qPrintable(shown->toPlainText()));
    QCOMPARE(shown->toPlainText().count(kept), 1);
}

void TestMainWindow::questionShowsItsButtons()
{
    MainWindowFixture f;
    f.window->cl_fSoruGoster(QStringLiteral("Proje kaydedilsin mi?"), 1, 2, QStringLiteral("Evet"),
                             QStringLiteral("Hayır"), QStringLiteral("İptal"), QString());
    QFrame *question = f.window->cl_fQuestionBanner();
    QVERIFY(question->isVisible());
    QCOMPARE(question->geometry(), QRect(0, f.window->height(), f.window->width(), f.window->height()));
    f.finishBanner();
    QCOMPARE(question->pos(), QPoint(0, 0));
    QStringList shown;
    for (int n = 1; n <= 4; ++n) {
        if (f.window->cl_fQuestionButton(n)->isVisible())
            shown << f.window->cl_fQuestionButton(n)->text();
    }
    QCOMPARE(shown, QStringList({"Evet", "Hayır", "İptal"}));
    QVERIFY(f.window->cl_fQuestionLabel()->text().contains(QStringLiteral("Proje kaydedilsin mi?")));
    // The fourth button answers nothing and closes the question.
    click(f.window->cl_fQuestionButton(3));
    f.finishBanner();
    QCOMPARE(question->y(), f.window->height());
}

void TestMainWindow::closingTabs_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer"); // 0: no question expected
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("tabStays");
    QTest::addColumn<bool>("written");
    QTest::newRow("unmodified closes at once") << false << 0 << false << false << false;
    QTest::newRow("İptal keeps it") << true << 3 << false << true << false;
    QTest::newRow("Hayır closes without writing") << true << 2 << false << false << false;
    QTest::newRow("Evet writes and closes") << true << 1 << false << false << true;
    QTest::newRow("Evet with a failed save keeps it") << true << 1 << true << true << false;
}

void TestMainWindow::closingTabs()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, saveFails);
    QFETCH(bool, tabStays);
    QFETCH(bool, written);
    MainWindowFixture f;
    // The projects stay as created until edited: their configuration
    // windows, which would open by themselves and mark them changed, are
    // not waited for.
    f.newQuietProject(QStringLiteral("Fan"));
    _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(pump);
    const QString path = f.projectPath(QStringLiteral("Pump"));
    QCOMPARE(f.tabTexts(), QStringList({"Projeler", "Fan", "Pump"}));
    if (modified)
        editProject(pump);
    if (saveFails)
        blockSaving(path);
    const QByteArray before = fileBytes(path);

    clickClose(f.window->cl_fTabs(), 2);
    if (answer == 0) {
        QVERIFY(!f.window->cl_fQuestionBanner()->isVisible());
    } else {
        QVERIFY(f.window->cl_fQuestionBanner()->isVisible());
        QVERIFY(f.window->cl_fQuestionLabel()->text().contains(QStringLiteral("Proje kaydedilsin mi?")));
        QCOMPARE(f.window->cl_fQuestionKind(), 2);
        f.finishBanner();
        click(f.window->cl_fQuestionButton(answer));
        f.finishBanner();
    }
    flushDeletes();
    QCOMPARE(f.window->cl_fTabItems().size(), tabStays ? 2 : 1);
    QCOMPARE(f.tabTexts().size(), tabStays ? 3 : 2);
    QCOMPARE(f.tabTexts().at(1), QStringLiteral("Fan"));
    if (saveFails) {
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(f.window->cl_fWarningLabel()->text().contains(QStringLiteral("kaydedilemedi")));
        QVERIFY(f.window->cl_fTabItems().last()->cl_fEditor()->cl_vDegisiklikVar);
    } else {
        QCOMPARE(fileBytes(path) != before, written);
    }
}

void TestMainWindow::startPageTabIsNeverClosed()
{
    MainWindowFixture f;
    f.newQuietProject(QStringLiteral("Pump"));
    // The start page's tab offers no cross to click; a project's tab does.
    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    const auto cross = [bar](int tab) -> QWidget * {
        for (QTabBar::ButtonPosition side : {QTabBar::LeftSide, QTabBar::RightSide})
            if (QWidget *button = bar->tabButton(tab, side); button && button->isVisible())
                return button;
        return nullptr;
    };
    QCOMPARE(cross(0), nullptr);
    QVERIFY(cross(1));
    f.window->cl_fUpdatestylesheet();
    QCOMPARE(cross(0), nullptr);
    f.window->on_anatabFrame_tabCloseRequested(0);
    flushDeletes();
    QCOMPARE(f.tabTexts(), QStringList({"Projeler", "Pump"}));
    // The project's cross closes the project.
    click(qobject_cast<QAbstractButton *>(cross(1)));
    flushDeletes();
    QCOMPARE(f.tabTexts(), QStringList({"Projeler"}));
}

void TestMainWindow::aFailedSaveAsKeepsTheProjectWhereItWas_data()
{
    QTest::addColumn<QString>("chosen"); // below the projects' folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder that is not there")
        << "Yok/Pompa.zpr"
        << "geçici dosya oluşturulamadı: " + SystemReason::cl_fText(ENOENT);
    QTest::newRow("a file in the folder's place")
        << "notlar.txt/Pompa.zpr"
        << "geçici dosya oluşturulamadı: " + SystemReason::cl_fText(ENOTDIR);
    // Written whole, then refused the name: the name was already shown.
    QTest::newRow("a folder in the file's place")
        << "Dolu.zpr"
        << "proje dosyası yerine konulamadı: " + SystemReason::cl_fText(EISDIR);
}

// "Farklı kaydet" into a place the project cannot be written to: the red
// banner says why, the tab, the project's name and path and the recent list
// stay as they were, and Ctrl+S goes on saving the project's own file.
void TestMainWindow::aFailedSaveAsKeepsTheProjectWhereItWas()
{
    QFETCH(QString, chosen);
    QFETCH(QString, reason);
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(pump);
    const QString path = f.projectPath(QStringLiteral("Pump"));
    QVERIFY(QFile(f.projects.path() + QStringLiteral("/notlar.txt")).open(QIODevice::WriteOnly));
    QVERIFY(QDir().mkdir(f.projects.path() + QStringLiteral("/Dolu.zpr")));
    const QString target = f.projects.path() + QLatin1Char('/') + chosen;
    _cl_editor *editor = pump->cl_fEditor();
    editProject(pump);
    QStringList askedIn;
    editor->cl_vSaveAsQuestion = [&](const QString &folder) {
        askedIn << folder;
        return target;
    };

    QToolButton *saveAs = editorToolButton(editor, QStringLiteral("Farklı kaydet"));
    click(saveAs);
    QCOMPARE(askedIn, QStringList{QFileInfo(path).absolutePath()});
    QVERIFY(f.window->cl_fWarningBanner()->isVisible());
    QVERIFY(f.window->cl_fWarningBanner()->styleSheet().contains(QStringLiteral("rgba(156, 14, 19")));
    // The file the save tried, not the project's own that it keeps.
    QCOMPARE(bannerPlainText(f.window.get()), QStringLiteral("Proje kaydedilemedi! ") +
                                                  QDir::toNativeSeparators(target) + QStringLiteral(" (") +
                                                  reason + QLatin1Char(')'));
    f.finishBanner();
    const QStringList unfit = layoutProblems(f.window->cl_fWarningBanner());
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(QLatin1Char('\n'))));
    QCOMPARE(f.tabTexts(), (QStringList{QStringLiteral("Projeler"), QStringLiteral("Pump")}));
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, path);
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vProjeAdi, QStringLiteral("Pump"));
    QVERIFY(editor->cl_vDegisiklikVar);
    const QList<_clLastProjectsitem> &recent = f.window->cl_fRecentProjects()->cl_fListe()->cl_vItems;
    QVERIFY(!recent.isEmpty());
    QCOMPARE(recent.last().cl_vDosyaYolu, path);
    for (const _clLastProjectsitem &entry : recent)
        QVERIFY(entry.cl_vDosyaYolu != target);
    QVERIFY(!QFileInfo(target).isFile());

    // Ctrl+S saves the project's own file, again and again.
    for (int round = 0; round < 2; ++round) {
        const QByteArray before = fileBytes(path);
        if (round > 0)
            editProject(pump);
        editor->setFocus();
        QTest::keyClick(editor->viewport(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(bannerPlainText(f.window.get()),
                 QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(path));
        f.finishBanner();
        QVERIFY(!editor->cl_vDegisiklikVar);
        QVERIFY(_cl_checkedDataFile::cl_fVerify(path));
        QVERIFY(fileBytes(path) != before);
    }
    QVERIFY(!QFileInfo(target).isFile());
}

// "Farklı kaydet" onto the file of a project open in another tab would leave
// two tabs on one file, each saving over the other's work: it is refused, and
// both projects stay as they were.
void TestMainWindow::saveAsOntoAProjectOpenInAnotherTabIsRefused()
{
    MainWindowFixture f(QSize(1280, 800));
    QVERIFY(f.newQuietProject(QStringLiteral("S1")));
    _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(pump);
    const QString other = f.projectPath(QStringLiteral("S1"));
    const QByteArray otherBytes = fileBytes(other);
    _cl_editor *editor = pump->cl_fEditor();
    editProject(pump);
    editor->cl_vSaveAsQuestion = [other](const QString &) { return other; };

    click(editorToolButton(editor, QStringLiteral("Farklı kaydet")));
    QCOMPARE(bannerPlainText(f.window.get()), QStringLiteral("Proje kaydedilemedi! ") +
                                                  QDir::toNativeSeparators(other) +
                                                  QStringLiteral(" (başka bir sekmede açık)"));
    QVERIFY(f.window->cl_fWarningBanner()->styleSheet().contains(QStringLiteral("rgba(156, 14, 19")));
    QCOMPARE(fileBytes(other), otherBytes);
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, f.projectPath(QStringLiteral("Pump")));
    QVERIFY(editor->cl_vDegisiklikVar);
    QCOMPARE(f.tabTexts(), (QStringList{QStringLiteral("Projeler"), QStringLiteral("S1"), QStringLiteral("Pump")}));
}

// The same through the save dialog, as the user names the other tab's file
// there: the dialog says at once that it cannot be written, before any
// question about replacing it, and stays open for another name; cancelled,
// nothing is written.
void TestMainWindow::theSaveDialogRefusesAnotherTabsProjectBeforeItAsks()
{
    MainWindowFixture f(QSize(1280, 800));
    QVERIFY(f.newQuietProject(QStringLiteral("S1")));
    _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(pump);
    const QString other = f.projectPath(QStringLiteral("S1"));
    const QByteArray otherBytes = fileBytes(other);
    _cl_editor *editor = pump->cl_fEditor();
    editProject(pump);
    f.finishBanner();

    SaveDialogUser user(other, QMessageBox::Ok);
    click(editorToolButton(editor, QStringLiteral("Farklı kaydet")));
    QVERIFY(user.cl_vSeen);
    // The whole path: a project of that name may be open from another folder.
    QCOMPARE(user.cl_vQuestions, QStringList{QDir::toNativeSeparators(other) +
                                             QStringLiteral(" başka bir sekmede açık; proje onun yerine "
                                                            "kaydedilemez.")});
    QVERIFY(user.cl_vStayedOpen);
    QCOMPARE(fileBytes(other), otherBytes);
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, f.projectPath(QStringLiteral("Pump")));
    QVERIFY(editor->cl_vDegisiklikVar);
    QVERIFY(!QFileInfo::exists(other + QStringLiteral(".recovery")));
}

// The longest name a project file may have in `folder`: every file written
// for it must fit the folder's longest name, and the longest of them is the
// temporary its backup's staged copy is written through where the file
// system needs a name for it, ".<name>_bck.zvb.new.<12 hex digits>.tmp":
// 26 bytes longer than "<name>.zpr".
int longestProjectFileName(const QString &folder)
{
    return FileNameLength::cl_fLongest(folder) - 26;
}

void TestMainWindow::aNameTooLongForWhatIsSavedBesideItIsRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("over"); // bytes over the longest name allowed
    for (const QString &command :
         {QStringLiteral("Farklı kaydet"), QStringLiteral("Yeni"), QStringLiteral("card upload target")}) {
        QTest::newRow(qPrintable(command + QStringLiteral(", the longest"))) << command << 0;
        QTest::newRow(qPrintable(command + QStringLiteral(", a byte longer"))) << command << 1;
        // The name the tag list's temporary made too long before.
        QTest::newRow(qPrintable(command + QStringLiteral(", the tag list's temporary too long")))
            << command << 5;
    }
}

// A name typed in "Farklı kaydet", "Yeni" or the upload's target chooser:
// at the longest the folder allows for every file written for the project,
// it is taken, and a save under it writes the address list too; a byte
// longer, "Farklı kaydet" and the upload's chooser refuse it in the dialog
// with the reason and the right limit (the dialog stays open for another
// name), "Yeni" in the banner; nothing is written under it, the project
// stays where it was, and a refused "Farklı kaydet" is in its log.
void TestMainWindow::aNameTooLongForWhatIsSavedBesideItIsRefused()
{
    QFETCH(QString, command);
    QFETCH(int, over);
    MainWindowFixture f(QSize(1024, 700));
    f.window->cl_vBannerTimeMs = 3600000;
    _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(pump);
    _cl_editor *editor = pump->cl_fEditor();
    const QString folder = QFileInfo(f.projectPath(QStringLiteral("Pump"))).absolutePath();
    const int longest = longestProjectFileName(folder);
    const QString start = QStringLiteral("<b>Pompa");
    const QString name =
        start + QString(longest + over - start.size() - 4, QLatin1Char('L')) + QStringLiteral(".zpr");
    QCOMPARE(name.size(), longest + over);
    const int tabs = f.window->cl_fTabItems().size();
    editProject(pump);
    f.finishBanner();

    SaveDialogUser user(folder + QLatin1Char('/') + name, QMessageBox::Ok);
    std::unique_ptr<_plc_item> card;
    if (command == QStringLiteral("Yeni")) {
        f.window->cl_fTabs()->setCurrentIndex(0);
        click(f.window->cl_fStartPage()->cl_fItems().at(0)->cl_oButon);
    } else if (command == QStringLiteral("Farklı kaydet")) {
        click(editorToolButton(editor, command));
    } else {
        card = std::make_unique<_plc_item>(false);
        auto *browse = card->findChild<QPushButton *>(QStringLiteral("pushButton_2"));
        QVERIFY(browse);
        browse->click();
    }
    QVERIFY(user.cl_vSeen);
    // "Yeni" makes the project in a folder of its name.
    const QString written =
        command == QStringLiteral("Yeni")
            ? folder + QLatin1Char('/') + QFileInfo(name).baseName() + QLatin1Char('/') + name
            : folder + QLatin1Char('/') + name;
    if (over == 0) {
        QCOMPARE(user.cl_vQuestions, QStringList());
        if (command == QStringLiteral("card upload target")) {
            QCOMPARE(card->findChild<QLineEdit *>(QStringLiteral("lineEdit_17"))->text(), written);
            return;
        }
        _cl_LadderProjeTabItem *tab =
            command == QStringLiteral("Yeni") ? f.window->cl_fTabItems().last() : pump;
        tab->cl_fKonfigTimer()->stop();
        _cl_editor *saved = tab->cl_fEditor();
        QCOMPARE(saved->cl_oProjeKunyesi.cl_vDosyaYolu, written);
        QVERIFY(_cl_checkedDataFile::cl_fVerify(written));
        // The next save writes the address list beside it and says where.
        f.finishBanner();
        editProject(tab);
        saved->setFocus();
        QTest::keyClick(saved->viewport(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!saved->cl_vDegisiklikVar);
        f.finishBanner();
        QCOMPARE(bannerPlainText(f.window.get()),
                 QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(written));
        QVERIFY(QFileInfo(written + QStringLiteral(".csv")).isFile());
        return;
    }
    const QString why =
        QStringLiteral(
            "%1: ad bu klasör için çok uzun; projenin yanına yazılan dosyalar (adres listesi, yedek ve "
            "yazılırken kullanılan geçici dosyalar) bu adla yazılamaz. Proje dosyasının adı burada en "
            "çok %2 bayt olabilir, bu ad %3 bayt (Türkçe harfler ikişer bayt sayılır).")
            .arg(name)
            .arg(longest)
            .arg(name.size());
    if (command == QStringLiteral("Yeni")) {
        f.finishBanner();
        // The file it would have made, by its whole path, and why not.
        const QString refused =
            folder + QLatin1Char('/') + QFileInfo(name).baseName() + QLatin1Char('/') + name;
        QCOMPARE(bannerPlainText(f.window.get()), QStringLiteral("Proje oluşturulamadı. ") +
                                                      QDir::toNativeSeparators(refused) +
                                                      QStringLiteral(" (") + why + QLatin1Char(')'));
        QVERIFY(!QFileInfo::exists(folder + QLatin1Char('/') + QFileInfo(name).baseName()));
        QCOMPARE(f.window->cl_fTabItems().size(), tabs);
    } else {
        QCOMPARE(user.cl_vQuestions, QStringList{why});
        QCOMPARE(user.cl_vQuestionRead, why.simplified());
        QVERIFY(user.cl_vStayedOpen);
        QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, f.projectPath(QStringLiteral("Pump")));
        QVERIFY(editor->cl_vDegisiklikVar);
    }
    if (command == QStringLiteral("Farklı kaydet")) {
        auto *log = editor->cl_fStatusPanel()->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
        QVERIFY(log);
        QVERIFY2(
            log->toPlainText().contains(QStringLiteral("> Farklı kaydet reddedildi: ") + why.simplified()),
            qPrintable(log->toPlainText()));
    }
    if (command == QStringLiteral("card upload target"))
        QCOMPARE(card->findChild<QLineEdit *>(QStringLiteral("lineEdit_17"))->text(), QString());
    QVERIFY(!QFileInfo::exists(written));
}

// A project file name of the folder's longest name less three bytes: the
// address list saved beside it would be a byte too long.
QString tooLongProjectName(const QString &folder, const QString &start)
{
    const int bytes = FileNameLength::cl_fLongest(folder) - 3;
    return start + QString(bytes - start.size() - 4, QLatin1Char('A')) + QStringLiteral(".zpr");
}

// A project whose name leaves its address list a byte too long (its backup,
// named after the name up to its first dot, is short), made elsewhere and
// opened: each save saves it and says that the list was not written, the
// reason before the list's name, where the banner shows it.
void TestMainWindow::aLongNamedProjectsSaveShowsWhyItsListWasNotWritten()
{
    MainWindowFixture f(QSize(1024, 700));
    f.window->cl_vBannerTimeMs = 3600000;
    QVERIFY(f.newQuietProject(QStringLiteral("Pump")));
    const QString folder = QFileInfo(f.projectPath(QStringLiteral("Pump"))).absolutePath();
    const QString path = folder + QLatin1Char('/') + tooLongProjectName(folder, QStringLiteral("Pompa.v2_"));
    QVERIFY(QFile::copy(f.projectPath(QStringLiteral("Pump")), path));
    _cl_LadderProjeTabItem *tab = f.openThroughStartPage(path);
    QVERIFY(tab);
    tab->cl_fKonfigTimer()->stop();
    for (int save = 0; save < 2; ++save) {
        // A rung label put on the page, as Ctrl+E puts it.
        _cl_editor *editor = tab->cl_fEditor();
        editor->setFocus();
        const int labels = editor->cl_oAktifLayer->cl_fLabelCount();
        QTest::keyClick(editor->viewport(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(editor->cl_oAktifLayer->cl_fLabelCount(), labels + 1);
        QVERIFY(editor->cl_vDegisiklikVar);
        f.finishBanner();
        click(editorToolButton(tab->cl_fEditor(), QStringLiteral("Kaydet")));
        QTRY_VERIFY(!tab->cl_fEditor()->cl_vDegisiklikVar);
        QVERIFY(_cl_checkedDataFile::cl_fVerify(path));
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".csv")));
        f.finishBanner();
        // The list's name and the longest one the folder takes for it.
        const QString reason = SafeSaveFile::cl_fNameRefusal(path + QStringLiteral(".csv"));
        QVERIFY(reason.contains(QString::number(FileNameLength::cl_fLongest(folder) - 18)));
        const QString told = bannerPlainText(f.window.get());
        QVERIFY2(told.contains(QStringLiteral("adres listesi yazılamadı: ") + reason + QStringLiteral(" (") +
                               QFileInfo(path).fileName() + QStringLiteral(".csv)")),
                 qPrintable(told));
        // The reason is painted inside the banner, not below its edge.
        QFrame *banner = f.window->cl_fWarningBanner();
        QLabel *label = f.window->cl_fWarningLabel();
        QVERIFY(banner->isVisible());
        QVERIFY(banner->geometry().bottom() <= f.window->height() - 1);
        const QRect inBanner = QRect(label->mapFrom(banner, QPoint(0, 0)), banner->size()) & label->rect();
        bool seen = false;
        for (const PaintedText &painted : textsPaintedBy(label)) {
            if (!painted.text.contains(reason.section(QLatin1Char(' '), -1)))
                continue;
            seen = true;
            QVERIFY2(inBanner.contains(painted.shown.toAlignedRect()) && painted.shown == painted.extent,
                     qPrintable(painted.text));
        }
        QVERIFY2(seen, qPrintable(told));
    }
}

// A project in folders whose names are long enough that its path is wider
// than the screen, with nowhere to break it: the tab's tooltip shows the
// path's start and its file, cut in its middle, on one line that fits the
// screen.
void TestMainWindow::aLongPathInATabsTooltipIsCutInItsMiddle()
{
    MainWindowFixture f(QSize(1024, 700));
    QString folder = f.projects.path();
    for (int depth = 0; depth < 3; ++depth)
        folder += QStringLiteral("/klasor_%1_").arg(depth) + QString(200, QLatin1Char('k'));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Pump.zpr");
    f.window->cl_fProjeAc(path, 0);
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    f.window->cl_fTabItems().first()->cl_fKonfigTimer()->stop();

    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    const QString whole = QDir::toNativeSeparators(path);
    QCOMPARE(bar->tabToolTip(1), whole);
    QToolTip::hideText();
    const QPoint at = bar->tabRect(1).center();
    QHelpEvent rest(QEvent::ToolTip, at, bar->mapToGlobal(at));
    QApplication::sendEvent(bar, &rest);
    QTRY_VERIFY(QToolTip::isVisible());
    QLabel *tip = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->windowType() == Qt::ToolTip && top->isVisible())
            tip = qobject_cast<QLabel *>(top);
    QVERIFY(tip);
    const QString shown = QToolTip::text();
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    QVERIFY2(shown.startsWith(whole.left(20)), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral("Pump.zpr")), qPrintable(shown));
    QVERIFY(!shown.contains(QLatin1Char('\n')));
    QVERIFY2(tip->width() <= tip->screen()->availableGeometry().width(),
             qPrintable(QStringLiteral("%1 px on a screen of %2")
                            .arg(tip->width())
                            .arg(tip->screen()->availableGeometry().width())));
    // What the user reads is the line as the tooltip holds it.
    QCOMPARE(wordsPaintedBy(tip), shown);
    QToolTip::hideText();
}

// "Pump.zpr" and "Pump.v2.zpr" share the backup "Pump_bck.zvb". Pump is
// saved, then saved as Pump.v2 and saved again: the backup Pump's save made
// gives way to Pump.v2's, and the save's banner says so (amber), naming
// Pump.zpr. The next save replaces Pump.v2's own backup and says nothing more.
void TestMainWindow::aSaveSaysWhenTheBackupItReplacesWasAnotherProjects()
{
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(pump);
    _cl_editor *editor = pump->cl_fEditor();
    const QString path = f.projectPath(QStringLiteral("Pump"));
    const QString folder = QFileInfo(path).absolutePath();
    const QString second = folder + QStringLiteral("/Pump.v2.zpr");
    const QString backup = folder + QStringLiteral("/Pump_bck.zvb");
    const auto saveWithKeys = [&] {
        f.finishBanner();
        editProject(pump);
        editor->setFocus();
        QTest::keyClick(editor->viewport(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!editor->cl_vDegisiklikVar);
    };
    saveWithKeys();
    QCOMPARE(bannerPlainText(f.window.get()),
             QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(path));
    QVERIFY(QFileInfo::exists(backup));
    {
        f.finishBanner();
        editProject(pump);
        SaveDialogUser user(folder + QStringLiteral("/Pump.v2"), QMessageBox::No);
        click(editorToolButton(editor, QStringLiteral("Farklı kaydet")));
        QCOMPARE(user.cl_vQuestions, QStringList());
    }
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, second);
    const QByteArray pumpsBackup = fileBytes(backup);

    saveWithKeys();
    QVERIFY(fileBytes(backup) != pumpsBackup);
    QCOMPARE(
        bannerPlainText(f.window.get()),
        QStringLiteral("Kaydedildi: %1; Pump_bck.zvb başka bir proje dosyasının (%2) yedeğiydi; yerini bu "
                       "projenin yedeği aldı")
            .arg(QDir::toNativeSeparators(second), QDir::toNativeSeparators(path)));
    QVERIFY(f.window->cl_fWarningBanner()->styleSheet().contains(QStringLiteral("rgba(250, 195, 60")));
    f.finishBanner();
    const QStringList unfit = layoutProblems(f.window->cl_fWarningBanner());
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(QLatin1Char('\n'))));

    saveWithKeys();
    QCOMPARE(bannerPlainText(f.window.get()),
             QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(second));
    QVERIFY(f.window->cl_fWarningBanner()->styleSheet().contains(QStringLiteral("rgba(70, 190, 75")));
}

// "Kopya.zpr", a byte copy of "Pump.zpr" made beside it, still names
// Pump.zpr inside. Pump's work saved as Kopya ("Evet") makes Kopya_bck.zvb
// from that copy; the next save replaces that backup, Kopya's own, and
// says nothing of another project's backup.
void TestMainWindow::aCopiedProjectFilesBackupIsItsOwn()
{
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(pump);
    _cl_editor *editor = pump->cl_fEditor();
    const QString path = f.projectPath(QStringLiteral("Pump"));
    const QString copy = QFileInfo(path).absolutePath() + QStringLiteral("/Kopya.zpr");
    QVERIFY(QFile::copy(path, copy));
    f.finishBanner();
    editProject(pump);
    {
        SaveDialogUser user(copy, QMessageBox::Yes);
        click(editorToolButton(editor, QStringLiteral("Farklı kaydet")));
        QCOMPARE(user.cl_vQuestions.size(), 1);
    }
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, copy);
    QVERIFY(QFileInfo::exists(QFileInfo(copy).absolutePath() + QStringLiteral("/Kopya_bck.zvb")));

    f.finishBanner();
    editProject(pump);
    editor->setFocus();
    QTest::keyClick(editor->viewport(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!editor->cl_vDegisiklikVar);
    QCOMPARE(bannerPlainText(f.window.get()),
             QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(copy));
    QVERIFY(f.window->cl_fWarningBanner()->styleSheet().contains(QStringLiteral("rgba(70, 190, 75")));
}

void TestMainWindow::aFolderCopiedWholeKeepsItsBackupsWhose_data()
{
    QTest::addColumn<QString>("savedAs"); // "Farklı kaydet" before Ctrl+S; empty: none
    QTest::newRow("saved as Pompa.v2, then Ctrl+S") << "Pompa.v2";
    QTest::newRow("Ctrl+S into the file opened") << "";
}

// "A/Pompa" is saved twice: its backup, made from the first save, names
// A/Pompa/Pompa.zpr inside. The folder is copied whole to "B/" (cp -a), and
// B's Pompa.zpr is opened, saved as Pompa.v2.zpr and saved again with Ctrl+S:
// the save replaces the backup of B's Pompa.zpr, and says so in amber,
// naming B's Pompa.zpr as it lies beside it. Saved into itself, B's
// Pompa.zpr replaces its own backup and says nothing more. A's files stay.
void TestMainWindow::aFolderCopiedWholeKeepsItsBackupsWhose()
{
    QFETCH(QString, savedAs);
    MainWindowFixture f(QSize(1280, 800));
    const QString a = f.projects.path() + QStringLiteral("/A/Pompa/Pompa.zpr");
    QVERIFY(QDir().mkpath(QFileInfo(a).absolutePath()));
    f.window->cl_fProjeAc(a, 0);
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    _cl_LadderProjeTabItem *first = f.window->cl_fTabItems().last();
    first->cl_fKonfigTimer()->stop();
    // Ctrl+E puts a rung label on the page (an opened project may count as
    // looked at already, so the change is seen on the page itself).
    const auto addLabel = [](_cl_LadderProjeTabItem *tab) {
        _cl_editor *editor = tab->cl_fEditor();
        editor->setFocus();
        const int labels = editor->cl_oAktifLayer->cl_fLabelCount();
        QTest::keyClick(editor->viewport(), Qt::Key_E, Qt::ControlModifier);
        if (editor->cl_oAktifLayer->cl_fLabelCount() == labels)
            QTest::keyClick(editor, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(editor->cl_oAktifLayer->cl_fLabelCount(), labels + 1);
    };
    const auto saveWithKeys = [&f, &addLabel](_cl_LadderProjeTabItem *tab) {
        f.finishBanner();
        addLabel(tab);
        _cl_editor *editor = tab->cl_fEditor();
        editor->setFocus();
        QTest::keyClick(editor->viewport(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!editor->cl_vDegisiklikVar);
    };
    saveWithKeys(first);
    QVERIFY(QFileInfo::exists(QFileInfo(a).absolutePath() + QStringLiteral("/Pompa_bck.zvb")));
    const QStringList aFiles = QDir(QFileInfo(a).absolutePath()).entryList(QDir::Files);
    QList<QByteArray> aBytes;
    for (const QString &name : aFiles)
        aBytes << fileBytes(QFileInfo(a).absolutePath() + QLatin1Char('/') + name);

    QVERIFY(QDir().mkpath(f.projects.path() + QStringLiteral("/B")));
    QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), QFileInfo(a).absolutePath(),
                                                      f.projects.path() + QStringLiteral("/B/")}),
             0);
    const QString b = f.projects.path() + QStringLiteral("/B/Pompa/Pompa.zpr");
    const QString backup = QFileInfo(b).absolutePath() + QStringLiteral("/Pompa_bck.zvb");
    _cl_LadderProjeTabItem *copied = f.openThroughStartPage(b);
    QVERIFY(copied && copied != first);
    copied->cl_fKonfigTimer()->stop();
    _cl_editor *editor = copied->cl_fEditor();
    QString saved = b;
    if (!savedAs.isEmpty()) {
        f.finishBanner();
        addLabel(copied);
        SaveDialogUser user(QFileInfo(b).absolutePath() + QLatin1Char('/') + savedAs, QMessageBox::No);
        click(editorToolButton(editor, QStringLiteral("Farklı kaydet")));
        QCOMPARE(user.cl_vQuestions, QStringList());
        saved = QFileInfo(b).absolutePath() + QLatin1Char('/') + savedAs + QStringLiteral(".zpr");
        QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, saved);
    }
    const QByteArray before = fileBytes(backup);
    saveWithKeys(copied);
    QVERIFY(fileBytes(backup) != before);
    if (savedAs.isEmpty()) {
        QCOMPARE(bannerPlainText(f.window.get()),
                 QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(saved));
        QVERIFY(f.window->cl_fWarningBanner()->styleSheet().contains(QStringLiteral("rgba(70, 190, 75")));
    } else {
        QCOMPARE(bannerPlainText(f.window.get()),
                 QStringLiteral("Kaydedildi: %1; Pompa_bck.zvb başka bir proje dosyasının (%2) yedeğiydi; "
                                "yerini bu projenin yedeği aldı")
                     .arg(QDir::toNativeSeparators(saved), QDir::toNativeSeparators(b)));
        QVERIFY(f.window->cl_fWarningBanner()->styleSheet().contains(QStringLiteral("rgba(250, 195, 60")));
    }
    for (int i = 0; i < aFiles.size(); ++i)
        QCOMPARE(fileBytes(QFileInfo(a).absolutePath() + QLatin1Char('/') + aFiles.at(i)), aBytes.at(i));
}

void TestMainWindow::saveDialogsAskBeforeReplacing_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("existing"); // a file of the name with the extension is there
    QTest::addColumn<bool>("replace");  // the question answered "Evet"
    const QList<QPair<QString, QString>> dialogs = {
        {QStringLiteral("Farklı kaydet"), QStringLiteral("zpr")},
        {QStringLiteral("Derlenmiş dosya üret"), QStringLiteral("lin")},
        {QStringLiteral("Yazdır"), QStringLiteral("pdf")},
        {QStringLiteral("value workbook"), QStringLiteral("xlsx")},
        {QStringLiteral("sub-program export"), QStringLiteral("lad")},
        {QStringLiteral("operand file"), QStringLiteral("zdq")},
        {QStringLiteral("card upload target"), QStringLiteral("zpr")},
    };
    for (const auto &dialog : dialogs) {
        for (const QString &typed : {QStringLiteral("Motor"), QStringLiteral("Hat.2")}) {
            const QString row = dialog.first + QStringLiteral(", ") + typed;
            QTest::newRow(qPrintable(row + QStringLiteral(", Hayır")))
                << dialog.first << dialog.second << typed << true << false;
            QTest::newRow(qPrintable(row + QStringLiteral(", Evet")))
                << dialog.first << dialog.second << typed << true << true;
        }
        QTest::newRow(qPrintable(dialog.first + QStringLiteral(", Hat.2, new file")))
            << dialog.first << dialog.second << QStringLiteral("Hat.2") << false << true;
    }
}

// Each dialog that writes the file it names, driven as a user drives it: a
// name typed without the extension, or with a dot of its own ("Hat.2"), is
// the name with the filter's extension, and where such a file is there the
// dialog asks before it is replaced. "Hayır" keeps the dialog open and the
// file as it was; "Evet" names that file.
void TestMainWindow::saveDialogsAskBeforeReplacing()
{
    QFETCH(QString, dialog);
    QFETCH(QString, extension);
    QFETCH(QString, typed);
    QFETCH(bool, existing);
    QFETCH(bool, replace);
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(pump);
    _cl_editor *editor = pump->cl_fEditor();
    const QString folder = QFileInfo(f.projectPath(QStringLiteral("Pump"))).absolutePath();
    const QString target = folder + QLatin1Char('/') + typed + QLatin1Char('.') + extension;
    const QByteArray old("a file of the user's");
    if (existing)
        QVERIFY(writeFile(target, old));

    SaveDialogUser user(folder + QLatin1Char('/') + typed, replace ? QMessageBox::Yes : QMessageBox::No);
    QString chosen; // what the command goes on with
    if (dialog == QStringLiteral("Farklı kaydet")) {
        editProject(pump);
        click(editorToolButton(editor, QStringLiteral("Farklı kaydet")));
        if (editor->cl_oProjeKunyesi.cl_vDosyaYolu != f.projectPath(QStringLiteral("Pump")))
            chosen = editor->cl_oProjeKunyesi.cl_vDosyaYolu;
    } else if (dialog == QStringLiteral("Derlenmiş dosya üret")) {
        chosen = editor->cl_vPackageFileQuestion(folder);
    } else if (dialog == QStringLiteral("Yazdır")) {
        chosen = editor->cl_vConnectionsFileQuestion(folder);
    } else if (dialog == QStringLiteral("value workbook")) {
        QVERIFY(editor->cl_vValueFileQuestion);
        chosen = editor->cl_vValueFileQuestion(true, folder);
    } else if (dialog == QStringLiteral("sub-program export")) {
        chosen = editor->cl_vLadFileQuestion(true, folder);
    } else if (dialog == QStringLiteral("operand file")) {
        _cl_OprTabloWidget page(editor->cl_vOperandManager);
        QString said;
        connect(&page, &_cl_OprTabloWidget::cl_sUyarMesaj, &page, [&](const QString &text) { said += text; });
        auto *write = page.findChild<QPushButton *>(QStringLiteral("pushButton_5"));
        QVERIFY(write);
        write->click();
        if (said.contains(QStringLiteral("Operandlar dosyaya yazıldı: ") + QDir::toNativeSeparators(target)))
            chosen = target;
    } else {
        _plc_item card(false);
        auto *browse = card.findChild<QPushButton *>(QStringLiteral("pushButton_2"));
        QVERIFY(browse);
        browse->click();
        chosen = card.findChild<QLineEdit *>(QStringLiteral("lineEdit_17"))->text();
    }

    QVERIFY(user.cl_vSeen);
    QCOMPARE(user.cl_vStayedOpen, existing && !replace);
    if (existing) {
        // Qt's own question, in the program's language, about the file with
        // the extension, named by its whole path.
        const QString name = QDir::toNativeSeparators(target);
        QCOMPARE(user.cl_vQuestion,
                 QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(name));
        QVERIFY2(user.cl_vQuestion.startsWith(name + QStringLiteral(" zaten var")),
                 qPrintable(user.cl_vQuestion));
        QCOMPARE(user.cl_vAnswerText, replace ? QStringLiteral("Evet") : QStringLiteral("Hayır"));
    } else {
        QCOMPARE(user.cl_vQuestion, QString());
    }
    QCOMPARE(chosen, replace ? target : QString());
    if (replace && dialog == QStringLiteral("Farklı kaydet"))
        QVERIFY(_cl_checkedDataFile::cl_fVerify(target));
    if (replace && dialog == QStringLiteral("operand file"))
        QVERIFY(fileBytes(target) != old && !fileBytes(target).isEmpty());
    if (!replace)
        QCOMPARE(fileBytes(target), old);
    // Nothing was written under the name as typed.
    if (typed.contains(QLatin1Char('.')))
        QVERIFY(!QFileInfo::exists(folder + QLatin1Char('/') + typed));
}

void TestMainWindow::theReplaceQuestionShowsTheNameAsItStands_data()
{
    QTest::addColumn<QString>("button"); // of the editor's toolbar
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("name");
    for (const auto &dialog : {qMakePair(QStringLiteral("Farklı kaydet"), QStringLiteral("zpr")),
                               qMakePair(QStringLiteral("Derlenmiş dosya üret"), QStringLiteral("lin"))})
        for (const HostileText &hostile : cl_fHostileFileNames())
            QTest::newRow(qPrintable(dialog.first + QStringLiteral(", ") + QLatin1String(hostile.name)))
                << dialog.first << dialog.second << hostile.text;
}

// A file of the project's folder whose name reads as markup (a picture or
// a style file naming the working folder's link to /dev/zero or its named
// pipe, a bold tag), and "Farklı kaydet" or "Derlenmiş dosya üret" onto it:
// the question before replacing it comes, and names the file as it stands,
// tags and all (in a child of bounded memory and time: Qt opens nothing the
// name names); "Hayır" keeps the file.
void TestMainWindow::theReplaceQuestionShowsTheNameAsItStands()
{
    QFETCH(QString, button);
    QFETCH(QString, extension);
    QFETCH(QString, name);
    QTemporaryDir work;
    QVERIFY(cl_fLayMarkupTargets(work.path()));
    const QByteArray old("a file of the user's");
    BoundedChild child(
        [&]() -> QByteArray {
            QDir::setCurrent(work.path());
            MainWindowFixture f(QSize(1024, 700));
            _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
            if (!pump)
                return "no project";
            const QString folder = QFileInfo(f.projectPath(QStringLiteral("Pump"))).absolutePath();
            const QString target = folder + QLatin1Char('/') + name + QLatin1Char('.') + extension;
            if (!writeFile(target, old))
                return "no file";
            SaveDialogUser user(folder + QLatin1Char('/') + name, QMessageBox::No);
            click(editorToolButton(pump->cl_fEditor(), button));
            waitFor([&user] { return user.cl_vSeen && !QApplication::activeModalWidget(); }, 20000);
            // Qt's own question, in the program's language, about the file as
            // named, by its whole path.
            const QString question = QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                         .arg(QDir::toNativeSeparators(target));
            QJsonObject asked{{QStringLiteral("expected"), question},
                              {QStringLiteral("question"), user.cl_vQuestion},
                              {QStringLiteral("read"), user.cl_vQuestionRead},
                              {QStringLiteral("answer"), user.cl_vAnswerText},
                              {QStringLiteral("kept"), fileBytes(target) == old}};
            return QJsonDocument(asked).toJson();
        },
        512, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 90000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    const QJsonObject asked = QJsonDocument::fromJson(child.cl_fResult().cl_vOutput).object();
    QVERIFY2(!asked.isEmpty(), child.cl_fResult().cl_vOutput.constData());
    const QString question = asked.value(QStringLiteral("expected")).toString();
    QVERIFY2(question.startsWith(QLatin1Char('/')) &&
                 question.contains(QLatin1Char('/') + name + QLatin1Char('.') + extension +
                                   QStringLiteral(" zaten var")),
             qPrintable(question));
    QCOMPARE(asked.value(QStringLiteral("question")).toString(), question);
    // As painted: the tags as they stand (the box breaks the long path into
    // lines where it likes).
    const QRegularExpression space(QStringLiteral("\\s"));
    QCOMPARE(asked.value(QStringLiteral("read")).toString().remove(space), QString(question).remove(space));
    QCOMPARE(asked.value(QStringLiteral("answer")).toString(), QStringLiteral("Hayır"));
    QVERIFY(asked.value(QStringLiteral("kept")).toBool());
}

void TestMainWindow::operandFileAsksAboutItsWorkbookToo_data()
{
    QTest::addColumn<bool>("dataFile"); // Hat.zdq is there
    QTest::addColumn<bool>("workbook"); // Hat.zdq.xlsx is there
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("named");
    QTest::newRow("the workbook, Hayır") << false << true << false << "Hat.zdq.xlsx";
    QTest::newRow("the workbook, Evet") << false << true << true << "Hat.zdq.xlsx";
    QTest::newRow("both, Hayır") << true << true << false << "Hat.zdq ve Hat.zdq.xlsx";
    QTest::newRow("both, Evet") << true << true << true << "Hat.zdq ve Hat.zdq.xlsx";
}

// "Dosyaya Yaz" of the operand table writes the data file and the workbook
// beside it: the dialog's question before replacing names each of the two
// that is there. "Hayır" keeps the dialog open and both files as they were;
// a cancelled dialog then says nothing.
void TestMainWindow::operandFileAsksAboutItsWorkbookToo()
{
    QFETCH(bool, dataFile);
    QFETCH(bool, workbook);
    QFETCH(bool, replace);
    QFETCH(QString, named);
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(pump);
    _cl_editor *editor = pump->cl_fEditor();
    const QString folder = QFileInfo(f.projectPath(QStringLiteral("Pump"))).absolutePath();
    const QString data = folder + QStringLiteral("/Hat.zdq");
    const QString book = data + QStringLiteral(".xlsx");
    const QByteArray old("a file of the user's");
    if (dataFile)
        QVERIFY(writeFile(data, old));
    if (workbook)
        QVERIFY(writeFile(book, old));

    _cl_OprTabloWidget page(editor->cl_vOperandManager);
    QList<QPair<QString, int>> said;
    connect(&page, &_cl_OprTabloWidget::cl_sUyarMesaj, &page,
            [&](const QString &text, int tip) { said << qMakePair(text, tip); });
    SaveDialogUser user(folder + QStringLiteral("/Hat"), replace ? QMessageBox::Yes : QMessageBox::No);
    auto *write = page.findChild<QPushButton *>(QStringLiteral("pushButton_5"));
    QVERIFY(write);
    write->click();

    QVERIFY(user.cl_vSeen);
    // Each file by its whole path.
    QStringList paths = named.split(QStringLiteral(" ve "));
    for (QString &each : paths)
        each = QDir::toNativeSeparators(folder + QLatin1Char('/') + each);
    named = paths.join(QStringLiteral(" ve "));
    QCOMPARE(user.cl_vQuestion, QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(named));
    QVERIFY2(user.cl_vQuestion.startsWith(named + QStringLiteral(" zaten var")), qPrintable(user.cl_vQuestion));
    QCOMPARE(user.cl_vStayedOpen, !replace);
    if (!replace) {
        QVERIFY(said.isEmpty());
        QCOMPARE(fileBytes(data), dataFile ? old : QByteArray());
        QCOMPARE(fileBytes(book), old);
        return;
    }
    QCOMPARE(said, (QList<QPair<QString, int>>{qMakePair(
                       QStringLiteral("Operandlar dosyaya yazıldı: ") + QDir::toNativeSeparators(data), 0)}));
    QVERIFY(fileBytes(data) != old && !fileBytes(data).isEmpty());
    QVERIFY(fileBytes(book).startsWith("PK"));
}

void TestMainWindow::projectSaveKeepsTheFilesMode_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("before"); // -1: a new project, saved the first time
    QTest::addColumn<int>("after");
    QTest::newRow("a group's shared project, umask 002") << 002 << 0664 << 0664;
    QTest::newRow("a group's shared project, umask 022") << 022 << 0664 << 0664;
    QTest::newRow("an owner-only project, umask 002") << 002 << 0600 << 0600;
    QTest::newRow("readable by all, umask 077") << 077 << 0644 << 0644;
    QTest::newRow("new project, umask 002") << 002 << -1 << 0664;
    QTest::newRow("new project, umask 022") << 022 << -1 << 0644;
    QTest::newRow("new project, umask 077") << 077 << -1 << 0600;
}

// Ctrl+S writes the project whole through a file of its own and renames it
// into place; the file in place keeps the mode the user gave the old one,
// and a new project's file follows the umask.
void TestMainWindow::projectSaveKeepsTheFilesMode()
{
    QFETCH(int, mask);
    QFETCH(int, before);
    QFETCH(int, after);
    UmaskScope userMask{mode_t(mask)};
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(pump);
    _cl_editor *editor = pump->cl_fEditor();
    const QString path = f.projectPath(QStringLiteral("Pump"));
    if (before >= 0) {
        editProject(pump);
        pressCtrlS(editor);
        QCOMPARE(bannerPlainText(f.window.get()),
                 QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(path));
        f.finishBanner();
        QVERIFY(QFile::setPermissions(path, permissionsOf(before)));
        QCOMPARE(modeOf(path), before);
    } else {
        // The new project's file is written when the project opens.
        QCOMPARE(QString::number(modeOf(path), 8), QString::number(after, 8));
    }
    const QByteArray earlier = fileBytes(path);
    editProject(pump);
    pressCtrlS(editor);
    QCOMPARE(bannerPlainText(f.window.get()),
             QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(path));
    QVERIFY(_cl_checkedDataFile::cl_fVerify(path));
    QVERIFY(fileBytes(path) != earlier);
    QCOMPARE(QString::number(modeOf(path), 8), QString::number(after, 8));
}

void TestMainWindow::aSaveOnAFullDiskGivesTheReason_data()
{
    QTest::addColumn<int>("room"); // the bytes a file may take
    QTest::newRow("one byte") << 1;
    QTest::newRow("4096 bytes") << 4096;
    QTest::newRow("more than a write buffer") << 20000;
}

// A project whose name holds two spaces one after another, and one at its
// start: Ctrl+S, and the banner shows its name with every space it has, as
// the file's name is, not the one space markup makes of a run.
void TestMainWindow::aBannerShowsANameWithItsSpaces()
{
    MainWindowFixture f(QSize(1024, 700));
    f.window->cl_vBannerTimeMs = 3600000;
    _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral(" Pompa  iki"));
    QVERIFY(pump);
    const QString path = f.projectPath(QStringLiteral(" Pompa  iki"));
    _cl_editor *editor = pump->cl_fEditor();
    editProject(pump);
    f.finishBanner();
    pressCtrlS(editor);
    f.finishBanner();
    // What the banner lays out, a space that may not break shown as a space.
    const QString shown = bannerPlainText(f.window.get()).replace(QChar::Nbsp, QLatin1Char(' '));
    QCOMPARE(shown, QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(path));
    QVERIFY(shown.contains(QStringLiteral("/ Pompa  iki/ Pompa  iki.zpr")));
}

// A save on a disk with a little room fails whole; the red banner gives the
// system's reason however many bytes fitted, and the project stays as it was,
// and so does the tag list beside it, which describes that project.
void TestMainWindow::aSaveOnAFullDiskGivesTheReason()
{
    QFETCH(int, room);
    MainWindowFixture f(QSize(1280, 800));
    _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(pump);
    _cl_editor *editor = pump->cl_fEditor();
    const QString path = f.projectPath(QStringLiteral("Pump"));
    const QString tagList = path + QStringLiteral(".csv");
    // A project of some size: long notes in its properties.
    editor->cl_oProjeKunyesi.cl_vNotlar = QString(30000, QLatin1Char('n'));
    editProject(pump);
    pressCtrlS(editor);
    QCOMPARE(bannerPlainText(f.window.get()),
             QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(path));
    f.finishBanner();
    const QByteArray saved = fileBytes(path);
    QVERIFY2(saved.size() > room, qPrintable(QString::number(saved.size())));
    const QByteArray savedList = fileBytes(tagList);
    QVERIFY(!savedList.isEmpty());

    // An operand with a Modbus address: the next list would name it.
    _cl_operandDataDeger *level = editor->cl_vOperandManager->cl_fGetOrCreateOperand(QStringLiteral("Seviye"));
    QVERIFY(level);
    level->cl_vDataType = QStringLiteral("Word");
    level->cl_vModbusAddress = 40001;
    editProject(pump);
    {
        FileSizeLimit full{rlim_t(room)};
        QVERIFY(full.cl_fActive());
        pressCtrlS(editor);
    }
    QCOMPARE(bannerPlainText(f.window.get()),
             QStringLiteral("Proje kaydedilemedi! ") + QDir::toNativeSeparators(path) +
                 QStringLiteral(" (dosya yazılamadı: ") + SystemReason::cl_fText(EFBIG) + QLatin1Char(')'));
    QVERIFY(f.window->cl_fWarningBanner()->styleSheet().contains(QStringLiteral("rgba(156, 14, 19")));
    QCOMPARE(fileBytes(path), saved);
    QCOMPARE(fileBytes(tagList), savedList);
    QVERIFY(editor->cl_vDegisiklikVar);

    // With room again the save writes both, the list naming the operand.
    f.finishBanner();
    pressCtrlS(editor);
    QCOMPARE(bannerPlainText(f.window.get()),
             QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(path));
    // The list is UTF-16, low byte first.
    const QString name = QStringLiteral("\"Seviye\"");
    QVERIFY(fileBytes(tagList).contains(
        QByteArray(reinterpret_cast<const char *>(name.utf16()), name.size() * 2)));
}

void TestMainWindow::quitting_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("closes"); // the close event was accepted at once
    QTest::addColumn<int>("quits");
    QTest::addColumn<bool>("written");
    QTest::newRow("nothing modified") << false << 0 << false << true << 0 << false;
    QTest::newRow("Hayır quits without writing") << true << 2 << false << false << 1 << false;
    QTest::newRow("İptal stays") << true << 3 << false << false << 0 << false;
    QTest::newRow("Evet writes and quits") << true << 1 << false << false << 1 << true;
    QTest::newRow("Evet with a failed save stays") << true << 1 << true << false << 0 << false;
}

void TestMainWindow::quitting()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, saveFails);
    QFETCH(bool, closes);
    QFETCH(int, quits);
    QFETCH(bool, written);
    MainWindowFixture f;
    // The projects stay as created until edited: their configuration
    // windows, which would open by themselves and mark them changed, are
    // not waited for.
    f.newQuietProject(QStringLiteral("Fan"));
    _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
    const QString path = f.projectPath(QStringLiteral("Pump"));
    if (modified)
        editProject(pump);
    if (saveFails)
        blockSaving(path);
    const QByteArray before = fileBytes(path);
    const QByteArray fanBefore = fileBytes(f.projectPath(QStringLiteral("Fan")));

    QCOMPARE(f.window->close(), closes);
    if (!closes) {
        QVERIFY(f.window->cl_fQuestionBanner()->isVisible());
        QVERIFY(f.window->cl_fQuestionLabel()->text().contains(
            QStringLiteral("Kaydedilmemiş projeler var, kaydedilsin mi?")));
        QCOMPARE(f.window->cl_fQuestionKind(), 1);
        f.finishBanner();
        click(f.window->cl_fQuestionButton(answer));
        f.finishBanner();
    }
    QCOMPARE(f.quits, quits);
    if (!saveFails)
        QCOMPARE(fileBytes(path) != before, written);
    QCOMPARE(fileBytes(f.projectPath(QStringLiteral("Fan"))), fanBefore); // unmodified: never written
    if (answer == 2)
        QVERIFY(!pump->cl_fEditor()->cl_vDegisiklikVar);
}

void TestMainWindow::droppedFiles()
{
    MainWindowFixture f;
    QStringList paths;
    for (const QString &name : {QStringLiteral("Bravo"), QStringLiteral("Alpha")}) {
        f.newProject(name);
        paths << f.projectPath(name);
    }
    for (int i = 0; i < 2; ++i)
        f.window->on_anatabFrame_tabCloseRequested(1);
    flushDeletes();
    QCOMPARE(f.tabTexts(), QStringList({"Projeler"}));
    const QString text = f.projects.path() + QStringLiteral("/notes.txt");
    QFile(text).open(QIODevice::WriteOnly);

    QMimeData onlyText;
    onlyText.setUrls({QUrl::fromLocalFile(text), QUrl(QStringLiteral("http://127.0.0.1/x.zpr"))});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &onlyText, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window.get(), &refused);
    QVERIFY(!refused.isAccepted());

    QMimeData mixed;
    mixed.setUrls(
        {QUrl::fromLocalFile(paths.at(0)), QUrl::fromLocalFile(text), QUrl::fromLocalFile(paths.at(1))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mixed, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mixed, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window.get(), &drop);
    QCOMPARE(f.tabTexts(), QStringList({"Projeler", "Bravo", "Alpha"}));
    QCOMPARE(f.window->cl_fTabItems().at(0)->cl_fEditor()->cl_oProjeKunyesi.cl_vDosyaYolu, paths.at(0));
}

void TestMainWindow::handedOverPaths()
{
    MainWindowFixture f;
    f.newProject(QStringLiteral("Pump"));
    f.window->on_anatabFrame_tabCloseRequested(1);
    flushDeletes();
    _cl_sharedMemManager *mailbox = f.window->cl_fMailbox();
    QVERIFY(mailbox->cl_fPolling());
    QCOMPARE(mailbox->cl_fTimer()->interval(), 500);

    // Nothing and the empty marker open nothing.
    mailbox->cl_fTimerOK();
    SingleInstanceSegment().handOver(QStringLiteral("bos"));
    mailbox->cl_fTimerOK();
    QCOMPARE(f.window->cl_fTabItems().size(), 0);

    QCOMPARE(SingleInstanceSegment().handOver(f.projectPath(QStringLiteral("Pump"))),
             SingleInstanceSegment::HandOverResult::Delivered);
    mailbox->cl_fTimerOK();
    QCOMPARE(f.tabTexts(), QStringList({"Projeler", "Pump"}));
    QCOMPARE(f.window->cl_fTabs()->currentIndex(), 1);
    mailbox->cl_fTimerOK(); // taken once
    QCOMPARE(f.window->cl_fTabItems().size(), 1);

    // Handed over while the user is in a chooser: the tab comes once the
    // chooser has closed, not under it.
    f.window->on_anatabFrame_tabCloseRequested(1);
    flushDeletes();
    QFileDialog chooser(f.window.get(), QStringLiteral("Aç"));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setModal(true);
    chooser.show();
    QTRY_COMPARE(QApplication::activeModalWidget(), &chooser);
    QCOMPARE(SingleInstanceSegment().handOver(f.projectPath(QStringLiteral("Pump"))),
             SingleInstanceSegment::HandOverResult::Delivered);
    mailbox->cl_fTimerOK();
    QTest::qWait(2 * _cl_whenNoModal::cl_cLookAgainMs);
    QCOMPARE(f.window->cl_fTabItems().size(), 0);
    QCOMPARE(QApplication::activeModalWidget(), &chooser);
    QTest::keyClick(&chooser, Qt::Key_Escape);
    QTRY_COMPARE(f.tabTexts(), QStringList({"Projeler", "Pump"}));
}

void TestMainWindow::startupFileOpensAfterStart()
{
    MainWindowFixture maker;
    maker.newProject(QStringLiteral("Pump"));
    const QString path = maker.projectPath(QStringLiteral("Pump"));
    maker.window.reset();

    MainWindow window(path);
    QTimer *timer = window.cl_fStartupTimer();
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 500);
    QCOMPARE(window.cl_fTabItems().size(), 0);
    window.cl_fStartupDosyaAc(); // what the timer runs
    QCOMPARE(window.cl_fTabItems().size(), 1);
    QCOMPARE(window.cl_fTabItems().first()->cl_fEditor()->cl_oProjeKunyesi.cl_vDosyaYolu, path);
}

void TestMainWindow::recentListFollowsProjects()
{
    QFile::remove(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/kybf.dat"));
    MainWindowFixture f;
    f.newProject(QStringLiteral("Pump"));
    f.newProject(QStringLiteral("Fan"));
    _cl_lastprojelist *recent = f.window->cl_fRecentProjects()->cl_fListe();
    QCOMPARE(recent->cl_vItems.size(), 2);
    QCOMPARE(recent->cl_vItems.last().cl_vProjeAdi, QStringLiteral("Fan"));
    QVERIFY(QFileInfo::exists(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/kybf.dat")));
    // Saving moves a project to the top again.
    f.window->cl_fTabs()->setCurrentIndex(1);
    f.window->cl_fTabItems().first()->cl_fEditor()->cl_fProjeKaydet();
    QCOMPARE(recent->cl_vItems.last().cl_vProjeAdi, QStringLiteral("Pump"));
    QCOMPARE(f.tabTexts().at(1), QStringLiteral("Pump"));

    // A new window reads the list; its link opens the project again.
    for (int i = 0; i < 2; ++i)
        f.window->on_anatabFrame_tabCloseRequested(1);
    flushDeletes();
    f.window.reset();
    MainWindowFixture again;
    _cl_lastprojelist *list = again.window->cl_fRecentProjects()->cl_fListe();
    QCOMPARE(list->cl_vItems.size(), 2);
    emit list->cl_fLabel()->linkActivated(QStringLiteral("1"));
    QCOMPARE(again.tabTexts(), QStringList({"Projeler", "Pump"}));
}

void TestMainWindow::recoveryCopiesOnlyOfModifiedProjects()
{
    MainWindowFixture f;
    _cl_LadderProjeTabItem *pump = f.newProject(QStringLiteral("Pump"));
    _cl_LadderProjeTabItem *fan = f.newProject(QStringLiteral("Fan"));
    const QString pumpPath = f.projectPath(QStringLiteral("Pump"));
    // A second save leaves the project's own backup beside it.
    pump->cl_fEditor()->cl_fProjeKaydet();
    const QString backup = _cl_checkedDataFile::cl_fBackupName(pumpPath);
    QVERIFY(QFileInfo::exists(backup));
    const QByteArray backupBytes = fileBytes(backup);
    const QByteArray pumpBytes = fileBytes(pumpPath);
    // An old copy from an earlier crash.
    {
        QFile old(pumpPath + QStringLiteral(".recovery"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old copy");
    }
    f.window->cl_fTabs()->setCurrentIndex(1);
    editProject(pump);
    Q_UNUSED(fan)

    const QString folder = f.window->cl_fRecoveryFolder();
    QDir(folder).removeRecursively();
    const auto noCopiesLeft = qScopeGuard([&folder] { QDir(folder).removeRecursively(); });
    f.window->onCrashDetected();
    // The old copy is work of another time: it stays, and the new one goes
    // to the data folder, where the next start offers it.
    QCOMPARE(fileBytes(pumpPath + QStringLiteral(".recovery")), QByteArray("old copy"));
    const QStringList left = QDir(folder).entryList(QDir::Files);
    QCOMPARE(left, QStringList{QStringLiteral("Pump.zpr.recovery")});
    QVERIFY(_cl_checkedDataFile::cl_fVerify(folder + left.first()));
    QVERIFY(!QFileInfo::exists(f.projectPath(QStringLiteral("Fan")) + QStringLiteral(".recovery")));
    // The project and its backup are as they were.
    QCOMPARE(fileBytes(pumpPath), pumpBytes);
    QCOMPARE(fileBytes(backup), backupBytes);
}

void TestMainWindow::ctrlOverlay()
{
    MainWindowFixture f;
    _cl_LadderProjeTabItem *pump = f.newProject(QStringLiteral("Pump"));
    QLabel *overlay = f.window->cl_fCtrlHelp();
    QVERIFY(!overlay->isVisible());
    emit pump->cl_fEditor()->cl_sCtrlFrameGoster();
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->geometry().bottomRight(), QPoint(f.window->width() - 1, f.window->height() - 1));
    QVERIFY(overlay->text().contains(QStringLiteral("<b>F5</b> Offline simülasyon Aç/Kapat")));
    emit pump->cl_fEditor()->cl_sCtrlFrameGizle();
    QVERIFY(!overlay->isVisible());
}

void TestMainWindow::scanCycle()
{
    MainWindowFixture f;
    auto udp = std::make_unique<ManualScanner>();
    auto serial = std::make_unique<ManualScanner>();
    ManualScanner *udpScanner = udp.get();
    ManualScanner *serialScanner = serial.get();
    f.window->cl_fSetScanners(std::move(udp), std::move(serial));
    // A finished port scan alone starts nothing; a finished discovery pass
    // starts both again.
    serialScanner->finish();
    QCOMPARE(udpScanner->cl_fStartCount(), 0);
    udpScanner->finish();
    QCOMPARE(udpScanner->cl_fStartCount(), 1);
    QCOMPARE(serialScanner->cl_fStartCount(), 1);
    // While a tab close is handled a finished pass waits; the close starts the next.
    f.window->cl_vBusy = true;
    udpScanner->finish();
    QCOMPARE(udpScanner->cl_fStartCount(), 1);
    f.window->cl_vBusy = false;
    f.newProject(QStringLiteral("Pump"));
    f.window->on_anatabFrame_tabCloseRequested(1);
    QCOMPARE(udpScanner->cl_fStartCount(), 2);
}

void TestMainWindow::deviceListsFollowTheScans()
{
    auto *device = new _cl_DeviceObject; // device objects live for the whole program
    // Like the program's, the object stays for the whole run; the list keeps
    // it where the leak check of the sanitizer pass still finds it.
    static auto *const kept = new QList<_cl_DeviceObject *>;
    kept->append(device);
    device->cl_vMac = QStringLiteral("0a:1b:2c:3d:4e:70");
    device->cl_vName = QStringLiteral("Mixer");
    device->cl_vIp = QStringLiteral("127.0.0.70");
    device->cl_vConnected = true;
    cl_oDeviceMap.insert(device->cl_vMac, device);

    MainWindowFixture f;
    auto udp = std::make_unique<ManualScanner>();
    ManualScanner *udpScanner = udp.get();
    f.window->cl_fSetScanners(std::move(udp), std::make_unique<ManualScanner>());
    _cl_devicelist *list = f.window->cl_fDeviceList();
    QVERIFY(list);
    QVERIFY(list->cl_fCards().isEmpty());

    // Opening the start page's device window shows every reachable device.
    _botonformitem *devices = nullptr;
    for (_botonformitem *item : f.window->cl_fStartPage()->cl_fItems())
        if (item->cl_oButon->text() == QStringLiteral("Cihazlar"))
            devices = item;
    QVERIFY(devices);
    QTest::mouseClick(devices->cl_oButon, Qt::LeftButton);
    QCOMPARE(list->cl_fCards().size(), 1);
    QCOMPARE(list->cl_fCards().first()->cl_fDevice(), device);
    QCOMPARE(list->cl_fCards().first()->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text(),
             QStringLiteral("Mixer"));

    // After a discovery pass that no longer sees it, its card goes.
    device->cl_vConnected = false;
    udpScanner->finish();
    QVERIFY(list->cl_fCards().isEmpty());
    cl_oDeviceMap.remove(device->cl_vMac);

    // A project tab has its own device list and the status panel.
    _cl_LadderProjeTabItem *item = f.newProject(QStringLiteral("Pump"));
    QVERIFY(item);
    QVERIFY(item->cl_fDeviceList());
    QVERIFY(item->cl_fDeviceList()->cl_vEditorMode);
    QVERIFY(item->cl_fStatusPanel());
    QCOMPARE(item->cl_fStatusPanel()->cl_fState(), 3);
}

// Qt's own texts (standard buttons, the file dialog) come in the program's
// language, Turkish by the shipped settings; with the window gone they are
// English again.
void TestMainWindow::qtTextsInTheProgramsLanguage()
{
    const auto yesText = [] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("?"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No);
        return box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&'));
    };
    const auto dialogTitle = [] {
        QFileDialog dialog(nullptr);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        return dialog.windowTitle();
    };
    QCOMPARE(yesText(), QStringLiteral("Yes"));
    {
        MainWindowFixture f;
        QCOMPARE(cl_oGlobalEnv->cl_fCurrentLanguage().cl_vLangCode, QStringLiteral("tr"));
        QCOMPARE(yesText(), QStringLiteral("Evet"));
        QCOMPARE(dialogTitle(), QStringLiteral("Farklı Kaydet"));
    }
    QCOMPARE(yesText(), QStringLiteral("Yes"));
}

// The version the window's title shows is the one the launcher shows from
// the shipped version file beside the programs, and the one the update
// program reads from that file to compare with an offered update.
void TestMainWindow::oneVersionInTheTitleAndTheLauncher()
{
    MainWindowFixture f;
    const QString title = f.window->windowTitle();
    QVERIFY2(title.startsWith(QStringLiteral("Lumera ver ")), qPrintable(title));
    const QString version = title.mid(QStringLiteral("Lumera ver ").size());
    QCOMPARE(version, QStringLiteral("1.0.4.7"));

    launcher::LauncherSetup setup;
    setup.cl_vProgramFolder = QCoreApplication::applicationDirPath(); // where the build puts the programs
    setup.cl_fEnd = [] {};
    setup.cl_fWarn = [](const QString &) {};
    setup.cl_vFirstTickMs = 1000000; // the sequence never starts: only the window is looked at
    launcher::MainWindow splash(setup);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    const QString shown = splash.findChild<QLabel *>(QStringLiteral("label_2"))->text();
    QCOMPARE(shown, QStringLiteral("Version ") + version);
    QCOMPARE(launcher::UpdateManifest::cl_fVersionOfLine(shown), QVersionNumber::fromString(version));
}

LUMERA_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
