// The editor window: a user making, changing and saving a project with the
// real widgets; construction, timers and waits; the active/inactive switch with
// the linked device; the help viewer; the view events and small services.
#include "app/widgets/butonformitem.h"
#include "core/checkeddatafile.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "link/deviceobject.h"
#include "platform/helpviewer.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

using namespace lumera;
using namespace lumera::test;

namespace {

// The tree's heading as its header shows it; empty when the header does
// not show it whole.
QString treeHeading(_cl_editor *editor)
{
    // Heading text and font both come from the model's header data for column 0, the same source
    // the header paints from.
    const QHeaderView *header = editor->cl_oProjeAgaci->header();
    const QAbstractItemModel *model = header->model();
    const QString text = model->headerData(0, Qt::Horizontal).toString();
    // The width is measured in the model's own heading font when it gives one, else in the
    // header's font; measured in the wrong font, a cut heading could pass as whole.
    const QVariant font = model->headerData(0, Qt::Horizontal, Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : header->font());
    // Strictly narrower: a text exactly as wide as its section counts as cut. A hidden header
    // gives the empty string too, so one comparison with an expected heading checks the text, its
    // visibility and its room together.
    const bool whole = header->isVisible() && metrics.horizontalAdvance(text) < header->sectionSize(0);
    return whole ? text : QString();
}

// Lists the top-level rows in model order and does not descend into children. The callers compare
// the entire list, so an extra, missing or moved row fails as surely as a wrong name.
QStringList treeTexts(_cl_editor *editor)
{
    QStringList texts;
    for (int i = 0; i < editor->cl_oAgacModeli->rowCount(); ++i)
        texts.append(editor->cl_oAgacModeli->item(i)->text());
    return texts;
}

// Clicks the first top-level row whose text is exactly the given one. A QVERIFY2 that fails here
// leaves only this helper: the failure is recorded, but the calling test runs on with nothing
// clicked.
void clickRow(_cl_editor *editor, const QString &text)
{
    QTreeView *tree = editor->cl_oProjeAgaci;
    const QList<QStandardItem *> found = editor->cl_oAgacModeli->findItems(text);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    // visualRect() answers in viewport coordinates, which is why the click goes to the viewport
    // and not to the tree itself.
    const QRect rect = tree->visualRect(found.first()->index());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// Takes the place of the real help viewer once cl_fSetInstance() installs it: it keeps the
// addresses in the order they come and opens nothing, so a test can compare what the editor asked
// for.
class RecordingViewer : public HelpViewer
{
public:
    QList<QUrl> cl_vOpened;

protected:
    bool cl_fOpenUrl(const QUrl &url) override
    {
        cl_vOpened.append(url);
        // True reports the guide as opened, so the editor follows its success path and names the
        // file with flag 0.
        return true;
    }
};

} // namespace

// Qt Test runs each private slot as a test of its own, apart from init() and the _data slots that
// supply rows. Each test builds its own EditorProject, but cl_oGlobalEnv and cl_oDeviceMap outlive
// it, so a test that changes those has to put them back itself.
class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The names expected below, such as ladder_102, count
    // on from this value; without the reset they would depend on which tests ran earlier.
    void init() { cl_oGlobalEnv->cl_vIdCounter = 100; }

    // One long session in which each step builds on the one before: pages are added, one is
    // deleted, one renamed, the project is saved, and a second editor reads the file back. A step
    // moved or left out shifts the numbers and the tree lists expected after it.
    void aUserMakesChangesSavesAndReopensAProject()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        // The project tab: the sub-program window beside the page view (the
        // toolbar slides it out too; a window may keep it in view).
        QWidget tab;
        auto *layout = new QHBoxLayout(&tab);
        layout->addWidget(editor->cl_oAltProgramPenceresi);
        layout->addWidget(editor->cl_fContentArea());
        editor->cl_oAltProgramPenceresi->show();
        tab.resize(1100, 700);
        tab.show();
        // Row positions, focus and the heading's visibility are real only once the window is on
        // screen, so nothing is clicked before this.
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        const QString path = project.path(QStringLiteral("Dolum.zpr"));
        QVERIFY(editor->cl_fYeniProje(path));
        QCOMPARE(treeTexts(editor), QStringList{"AnaProgram"});
        // The heading names what the tree lists, from the ladder programs
        // alone to the pages among them.
        QCOMPARE(treeHeading(editor), QStringLiteral("Ladder programlar"));

        // A sub-program: the second group in the first combo, its first kind.
        QComboBox *groups = editor->cl_oAltProgramCombo;
        QComboBox *kinds = editor->cl_oDetayCombo;
        groups->setFocus();
        // A key and not setCurrentIndex(): QComboBox sends its activated() signals only for a
        // choice made by the user. One step down leads to the group whose data is 1.
        QTest::keyClick(groups, Qt::Key_Down);
        QCOMPARE(groups->currentData().toInt(), 1);
        QCOMPARE(kinds->currentText(), QStringLiteral("Ladder alt program"));
        QToolButton *add =
            windowButton(editor->cl_oAltProgramPenceresi, QStringLiteral("Seçili alt programı ekle"));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(treeTexts(editor), (QStringList{"AnaProgram", "ladder_102"}));
        // Adding a page also shows it: the active layer is now the new sub-program, not the main
        // program.
        QCOMPARE(editor->cl_oAktifLayer->cl_vPageType, int(_cl_layer::PageSubProgram));
        QCOMPARE(treeHeading(editor), QStringLiteral("Ladder programlar"));

        // A C program: the second kind of the same group.
        kinds->setFocus();
        // The group stays at 1; only the kind moves one row down, from the ladder sub-program to
        // the C program.
        QTest::keyClick(kinds, Qt::Key_Down);
        QTest::mouseClick(add, Qt::LeftButton);
        QVERIFY(editor->cl_vCProgramAcik);
        QVERIFY(editor->cl_oCKodEditor && editor->cl_oCKodEditor->isVisible());
        QCOMPARE(treeHeading(editor), QStringLiteral("Programlar"));
        // Typed into the inner text widget as single keys. The same text is looked for in the
        // reopened project at the end, so it has to pass from the widget through the save into the
        // file.
        QTest::keyClicks(editor->cl_oCKodEditor->cl_oEditor, QStringLiteral("int x;"));
        // The completion list opened and closed while typing; the offscreen
        // platform activates such a list when it opens and never hands the
        // activation back, so the window takes it back here.
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&tab);
        QVERIFY(editor->cl_vDegisiklikVar);

        // A web page, which is then deleted again.
        groups->setFocus();
        // One more step down takes the group from 1 to 2, the web pages.
        QTest::keyClick(groups, Qt::Key_Down);
        QTest::mouseClick(add, Qt::LeftButton);
        // One counter serves the different kinds: ladder 102, C program 103, web page 104.
        QCOMPARE(treeTexts(editor), (QStringList{"AnaProgram", "ladder_102", "cprogram_103", "webpage_104"}));
        QCOMPARE(treeHeading(editor), QStringLiteral("Programlar ve sayfalar"));
        // The delete button is given no name; the row clicked here is the one it removes.
        clickRow(editor, QStringLiteral("webpage_104"));
        QTest::mouseClick(windowButton(editor->cl_oAltProgramPenceresi, QStringLiteral("Sil")),
                          Qt::LeftButton);
        QCOMPARE(treeTexts(editor), (QStringList{"AnaProgram", "ladder_102", "cprogram_103"}));
        // The heading goes back as well: with the web page gone, it names programs only.
        QCOMPARE(treeHeading(editor), QStringLiteral("Programlar"));

        // Renaming in the tree: a bad name is refused, a good one taken.
        QToolButton *rename = windowButton(editor->cl_oAltProgramPenceresi, QStringLiteral("Ad değiş"));
        // Both rounds start from the row ladder_102. The second can find it only if the refused
        // name 1abc left the row as it was, so the loop also checks that a refusal changes
        // nothing.
        for (const QString &name : {QStringLiteral("1abc"), QStringLiteral("Dolum")}) {
            clickRow(editor, QStringLiteral("ladder_102"));
            QTest::mouseClick(rename, Qt::LeftButton);
            // The button opens a line edit inside the row and gives it the focus, so the focus
            // widget is the way to reach it. Null here means that no edit was started.
            auto *line = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            QVERIFY(line);
            // Without the selection the typed letters would be added to the old name instead of
            // replacing it.
            line->selectAll();
            QTest::keyClicks(line, name);
            QTest::keyClick(line, Qt::Key_Return);
            // Qt's standard item delegate commits a Return through a queued call, so the new name
            // is taken, or refused, only when events run. The next click on the row needs that to
            // be over.
            QCoreApplication::processEvents();
        }
        QVERIFY(project.warned(QStringLiteral("Girilen isim uygun değil! İsim rakamla başlayamaz."), 1));
        QCOMPARE(treeTexts(editor), (QStringList{"AnaProgram", "Dolum", "cprogram_103"}));
        // The page shown is the renamed one: its button says so.
        QCOMPARE(editor->cl_oAktifLayer->cl_vName, QStringLiteral("Dolum"));
        QVERIFY(editor->cl_oSayfaButonu);
        QCOMPARE(editor->cl_oSayfaButonu->cl_oButon->text(), QStringLiteral("Dolum"));

        // The first page shown, saved with Ctrl+S on the page.
        clickRow(editor, QStringLiteral("AnaProgram"));
        QVERIFY(!editor->cl_vCProgramAcik);
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(project.warned(QStringLiteral("Kaydedildi: ") +
                                   QDir::toNativeSeparators(editor->cl_oProjeKunyesi.cl_vDosyaYolu),
                               0));
        QVERIFY(!editor->cl_vDegisiklikVar);
        // Checks the file on disk, apart from what the editor reports about its own save.
        QVERIFY(_cl_checkedDataFile::cl_fVerify(path));

        // A second editor, so that what is compared below comes out of the file and not from the
        // state the first one still holds.
        EditorProject reopened;
        QVERIFY(reopened.cl_vEditor->cl_fProjeOku(path));
        _cl_editor *again = reopened.cl_vEditor;
        QCOMPARE(treeTexts(again), (QStringList{"AnaProgram", "Dolum", "cprogram_103"}));
        // Three rows in the tree but two layers: the C program has no ladder page and is kept in
        // cl_vCProgramListesi.
        QCOMPARE(again->cl_oLayerList.size(), 2);
        QCOMPARE(again->cl_oLayerList.at(1)->cl_vPageType, int(_cl_layer::PageSubProgram));
        QCOMPARE(again->cl_vCProgramListesi.first()->cl_vKod, QStringLiteral("int x;"));
        // The item is still found by its number 102 after the rename and the reload; only its text
        // became Dolum.
        QCOMPARE(again->cl_fItem(102)->cl_oLayer->cl_vName, QStringLiteral("Dolum"));
    }

    // Pins the values a new editor starts with. A changed default has to be changed here too,
    // which makes it a deliberate step.
    void constructionAndTimers()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        QCOMPARE(editor->cl_vAliveMarker, quint32(0xABCDEF));
        QCOMPARE(editor->cl_vFormatVersion, 13);
        QCOMPARE(editor->cl_vLoadedFormatVersion, 13);
        QCOMPARE(editor->cl_vPanelTextMode, 1);
        QCOMPARE(editor->cl_vSayfaOzellikSurum, 6);
        QCOMPARE(editor->cl_oProjeKunyesi.cl_vGeriYuklemeSifresi, QStringLiteral("9382"));
        QCOMPARE(editor->cl_fInstanceKey().size(), 32);
        QVERIFY(editor->cl_vAktifEditor);
        QCOMPARE(editor->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        // One row for each timer with the state expected right after construction. Only the
        // auto-save timer runs already; the other four wait to be started.
        const struct
        {
            QTimer *timer;
            int interval;
            bool singleShot;
            bool active;
        } timers[] = {{editor->cl_oSimulationTimer, 10, false, false},
                      {editor->cl_oMemToFileTimer, 2000, true, false},
                      {editor->cl_oFileToMemTimer, 100, true, false},
                      {editor->cl_oPLCLinkDelayTimer, 4000, true, false},
                      {editor->cl_oAutoSaveTimer, 5000, false, true}};
        for (const auto &t : timers) {
            // As children of the editor the timers are deleted with it and cannot fire into an
            // editor that is gone.
            QCOMPARE(t.timer->parent(), editor);
            QCOMPARE(t.timer->interval(), t.interval);
            QCOMPARE(t.timer->isSingleShot(), t.singleShot);
            QCOMPARE(t.timer->isActive(), t.active);
        }
        // The auto-save tick saves nothing.
        editor->cl_fSelectFirstLayer();
        // A page, a path and a pending change are all present, so a tick that did save would show:
        // it would leave a file in the folder or clear the change flag.
        editor->cl_oProjeKunyesi.cl_vDosyaYolu = project.path(QStringLiteral("P.zpr"));
        editor->cl_vDegisiklikVar = true;
        // Called directly, which spares the 5000 ms wait for the timer.
        editor->cl_fAutoSaveProject();
        QVERIFY(editor->cl_vDegisiklikVar);
        QVERIFY(QDir(project.cl_vFolder.path()).entryList(QDir::Files).isEmpty());
    }

    // Both editors are alive together, and a byte written through one is read through the other.
    // Equal contents alone would not prove it; the write after both pointers are fetched does.
    void editorsShareTheSimulatorMemory()
    {
        EditorProject first;
        EditorProject second;
        unsigned char *a = first.cl_vEditor->cl_vSimulatorMemory;
        unsigned char *b = second.cl_vEditor->cl_vSimulatorMemory;
        QVERIFY(a && b);
        // Index 30719 also requires the shared block to hold at least 30720 bytes.
        a[30719] = 0x42;
        QCOMPARE(int(b[30719]), 0x42);
    }

    // Nested waits on a clock moved by hand. The outer wait runs from 0 to 1000 and the inner one
    // from 500 to 800; the end of the inner one must neither end nor prolong the outer one.
    void aWaitInsideAWaitEndsAtItsOwnTime()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        ManualClock &clock = project.cl_vClock;
        qint64 innerReturned = -1;
        bool outerStillWaiting = false;
        // This cannot run before the outer wait below enters its event loop, so everything in it
        // happens inside that wait.
        QTimer::singleShot(0, [&] {
            clock.advance(500);
            // cl_fWaitMs() returns only when its time is over, so the advance that ends it must be
            // queued first and run from inside its loop.
            QTimer::singleShot(0, [&] { clock.advance(300); });
            editor->cl_fWaitMs(300);
            innerReturned = clock.elapsed();
            // Read at 800, when the outer wait has 200 left: the inner wait must not clear the
            // flag on its way out.
            outerStillWaiting = editor->cl_vBekle;
            // Moves the clock from 800 to 1300, beyond the outer end. The time recorded for the
            // outer timer must still be 1000, when it was due, and not 1300.
            QTimer::singleShot(0, [&] { clock.advance(500); });
        });
        editor->cl_fWaitMs(1000);
        QCOMPARE(clock.cl_vTimers.size(), 2);
        // The outer wait: started at 0 for 1000, ended at 1000.
        QCOMPARE(clock.cl_vTimers.at(0).cl_vStarted, qint64(0));
        QCOMPARE(clock.cl_vTimers.at(0).cl_vFired, qint64(1000));
        // The inner one: started at 500 for 300, ended at 800.
        QCOMPARE(clock.cl_vTimers.at(1).cl_vStarted, qint64(500));
        QCOMPARE(clock.cl_vTimers.at(1).cl_vFired, qint64(800));
        QCOMPARE(innerReturned, qint64(800));
        QVERIFY(outerStillWaiting);
        QVERIFY(!editor->cl_vBekle);
    }

    // The clock is moved only by the third tick of another timer. A wait that blocked the event
    // loop would get no ticks, and so would never end.
    void aWaitKeepsTheWindowRunning()
    {
        EditorProject project;
        int ticks = 0;
        QTimer other;
        QObject::connect(&other, &QTimer::timeout, [&] {
            if (++ticks == 3)
                project.cl_vClock.advance(1000);
        });
        // An interval of 0 fires on each pass of the event loop. Exactly three ticks at the end
        // therefore also show that the wait returned promptly once its time was reached.
        other.start(0);
        project.cl_vEditor->cl_fWaitMs(1000);
        QCOMPARE(ticks, 3); // other work ran, and the wait ended at its time
        QCOMPARE(project.cl_vClock.cl_vTimers.first().cl_vFired, qint64(1000));
    }

    // Walks one device through the conditions for a reconnect: the editor active, the link lost,
    // the device not taken, and the password one the controller took. Each step changes one of
    // them and checks the running count of attempts, so the steps depend on their order.
    void activationReconnectsTheLinkedDevice()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_fSelectFirstLayer();
        editor->cl_oProjeKunyesi.cl_vDosyaYolu = project.path(QStringLiteral("Aktif.zpr"));
        // Owned by this test: neither the map nor the editor is relied on to delete it, and the
        // last line of the test does.
        auto *device = new _cl_DeviceObject;
        device->cl_vMac = QStringLiteral("00:11:22:33:44:55");
        device->cl_vLinkType = 1;
        device->cl_vPortText = QStringLiteral("0"); // a connect attempt ends at once, without a socket
        // The link was made with this password: the controller took it.
        device->cl_vPassword = QStringLiteral("1234");
        device->cl_vAcceptedPassword = QStringLiteral("1234");
        cl_oDeviceMap.insert(device->cl_vMac, device);
        editor->cl_oLinkDevice = device;
        editor->cl_oProjeKunyesi.cl_vBagliCihaz = device->cl_vMac;
        // A connect attempt shows as one status signal, so the length of this spy is the number of
        // attempts so far.
        QSignalSpy attempts(device, &_cl_DeviceObject::cl_fDeviceStatus);

        editor->cl_vLinkModu = 2;
        // A read-only C editor and link mode 2 are set up together, because leaving the active
        // state has to undo both.
        editor->cl_oCKodEditor = new EditorWidget(QString(), {}, editor->cl_fContentArea());
        editor->cl_oCKodEditor->cl_fSetReadOnly(true);
        editor->cl_fSetActiveEditor(false);
        QVERIFY(!editor->cl_vAktifEditor);
        QCOMPARE(editor->cl_vLinkModu, quint8(0));
        QVERIFY(!editor->cl_oCKodEditor->cl_fReadOnly());
        QCOMPARE(attempts.count(), 0); // an inactive editor never connects
        // The direct call is refused as well, so the check for an active editor does not rest on
        // the caller.
        editor->cl_fReconnectLinkDevice();
        QCOMPARE(attempts.count(), 0);

        editor->cl_fSetActiveEditor(true);
        QCOMPARE(attempts.count(), 1);

        // Connecting, logging in or logged in: the link in use is left alone.
        for (char state : {1, 2, 3, 7, 9}) {
            device->cl_vCommStatus = state;
            // The editor is active already; setting it again still runs the reconnect check, which
            // is what lets the test repeat it for each state.
            editor->cl_fSetActiveEditor(true);
        }
        QCOMPARE(attempts.count(), 1);
        // Lost, but taken by a piece of work (a download being built): left alone.
        device->cl_vCommStatus = 0;
        QVERIFY(device->cl_fTake());
        editor->cl_fSetActiveEditor(true);
        QCOMPARE(attempts.count(), 1);
        // Nothing else changes between the two activations, so the second attempt is owed to the
        // giving back alone.
        device->cl_fGiveBack();
        editor->cl_fSetActiveEditor(true);
        QCOMPARE(attempts.count(), 2);
        // No login with a password the controller did not take (another one
        // typed since, or one it refused).
        device->cl_vPassword = QStringLiteral("4321");
        editor->cl_fSetActiveEditor(true);
        QCOMPARE(attempts.count(), 2);
        device->cl_vPassword = QStringLiteral("1234");
        // The signal of this event takes the count from 2 to 3. The activation after it adds
        // nothing, although the password reads 1234 again and the state is 0: after this event the
        // password no longer counts as taken.
        device->cl_fTelnetStatusChanged(4); // its event is the one more
        device->cl_vCommStatus = 0;
        editor->cl_fSetActiveEditor(true);
        QCOMPARE(attempts.count(), 3);

        // No transport yet: the link operations that need one get nothing.
        QVERIFY(!editor->cl_fDeviceObject(true));
        QCOMPARE(editor->cl_fDeviceObject(false), device);
        // A device that left the device map unlinks the editor.
        cl_oDeviceMap.remove(device->cl_vMac);
        QVERIFY(!editor->cl_fDeviceObject(false));
        QVERIFY(!editor->cl_oLinkDevice);
        QVERIFY(editor->cl_oProjeKunyesi.cl_vBagliCihaz.isEmpty());
        delete device;
    }

    void helpOpensTheFileOfTheCurrentLanguage()
    {
        EditorProject project;
        const QString data = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/");
        // Empty files are enough, since the recording viewer never reads them; the editor only
        // needs to find them.
        for (const char *name : {"yardim_tr.html", "help_en.html"}) {
            QFile file(data + QString::fromLatin1(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        _cl_languageRecord turkish;
        turkish.cl_vName = QStringLiteral("Türkçe");
        turkish.cl_vHelpFile = QStringLiteral("yardim_tr.html");
        _cl_languageRecord english;
        english.cl_vName = QStringLiteral("English");
        english.cl_vHelpFile = QStringLiteral("help_en.html");
        english.cl_vLangIndex = 1;
        cl_oGlobalEnv->cl_vLanguages.insert(turkish.cl_vName, turkish);
        cl_oGlobalEnv->cl_vLanguages.insert(english.cl_vName, english);

        RecordingViewer viewer;
        // The viewer lives on this function's stack but is installed globally, so it has to be
        // taken out again before the function ends.
        HelpViewer::cl_fSetInstance(&viewer);
        QSignalSpy told(project.cl_vEditor, &_cl_editor::cl_fUyar);
        project.cl_vEditor->cl_fHelpClicked();
        project.cl_vEditor->cl_fHelpClicked(); // each click opens the help again
        // The name is the key into cl_vLanguages. The two clicks before it use the Turkish record,
        // this one the English.
        cl_oGlobalEnv->cl_vLanguageName = QStringLiteral("English");
        project.cl_vEditor->cl_fHelpClicked();
        // Each guide handed over is named, not as a failure.
        QCOMPARE(told.count(), 3);
        for (int i = 0; i < 3; ++i) {
            const QString guide = QDir::toNativeSeparators(
                data + (i < 2 ? QStringLiteral("yardim_tr.html") : QStringLiteral("help_en.html")));
            QVERIFY2(told.at(i).at(0).toString().contains(guide), qPrintable(told.at(i).at(0).toString()));
            QCOMPARE(told.at(i).at(1).toInt(), 0);
        }
        // Emptied so that the count of 1 below stands for the missing guide alone.
        told.clear();
        // A guide that is not there is said, in red.
        QFile::remove(data + QStringLiteral("help_en.html"));
        project.cl_vEditor->cl_fHelpClicked();
        // Language, viewer and records are put back before the last comparisons, because a failing
        // QCOMPARE returns at once and would skip this for the tests that follow.
        cl_oGlobalEnv->cl_vLanguageName = QStringLiteral("Türkçe");
        HelpViewer::cl_fSetInstance(nullptr);
        cl_oGlobalEnv->cl_vLanguages.clear();

        // Four clicks but three addresses: for the missing guide the viewer was not asked at all.
        QCOMPARE(viewer.cl_vOpened,
                 (QList<QUrl>{QUrl::fromLocalFile(data + QStringLiteral("yardim_tr.html")),
                              QUrl::fromLocalFile(data + QStringLiteral("yardim_tr.html")),
                              QUrl::fromLocalFile(data + QStringLiteral("help_en.html"))}));
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().at(0).toString(),
                 QStringLiteral("Yardım dosyası bulunamadı: ") +
                     QDir::toNativeSeparators(data + QStringLiteral("help_en.html")));
        QCOMPARE(told.first().at(1).toInt(), 1);
    }

    void theWheelScrollsUnlessTheOperandEntryIsOpen()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        QWidget *area = editor->cl_fContentArea();
        area->resize(700, 500);
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area));
        editor->cl_fSelectFirstLayer();
        // Starts at the top, so that any value above 0 afterwards is the wheel's doing.
        editor->verticalScrollBar()->setValue(0);
        const QTransform before = editor->transform();
        const auto turn = [editor] {
            const QPointF at(200, 200);
            // An angle of -120 is one notch towards the user, which scrolls down. The event goes
            // to the viewport, where a real wheel event arrives.
            QWheelEvent event(at, editor->viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(editor->viewport(), &event);
        };
        turn();
        const int scrolled = editor->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        QCOMPARE(editor->transform(), before); // never a zoom

        QWidget popup(editor);
        popup.show();
        // A visible widget set as the page's operand entry is enough to hold the wheel back; the
        // same turn that scrolled before must now leave the value alone.
        editor->cl_oAktifLayer->cl_vAdresForm = &popup;
        turn();
        QCOMPARE(editor->verticalScrollBar()->value(), scrolled);
        // The popup is destroyed before the project, being declared later, so the page must not
        // keep its address.
        editor->cl_oAktifLayer->cl_vAdresForm = nullptr;
    }

    // Group and kind pick the page to add, as the two combos do; group -1 adds none and stays on
    // the main program.
    void favouriteShortcutsPlaceOnLadderPagesOnly_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("placed");
        QTest::newRow("main program") << -1 << 0 << true;
        QTest::newRow("power-on page") << 0 << 1 << true;
        QTest::newRow("sub-program") << 1 << 0 << true;
        QTest::newRow("hardware failure page") << 0 << 2 << false;
        QTest::newRow("web page") << 2 << 0 << false;
    }

    void favouriteShortcutsPlaceOnLadderPagesOnly()
    {
        QFETCH(int, group);
        QFETCH(int, kind);
        QFETCH(bool, placed);
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_fSelectFirstLayer();
        if (group >= 0)
            QVERIFY(project.add(group, kind));
        editor->cl_fShortButonCutClicked(0);
        // Counted on the active page, which is the one just added and still empty, so 1 or 0 is
        // the result of the shortcut alone.
        QCOMPARE(editor->cl_oAktifLayer->cl_fObjectCount(), placed ? 1 : 0);
    }

    void commandsAreRefusedInLinkModeAndOnCPrograms()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_fSelectFirstLayer();
        editor->cl_vLinkModu = 2;
        editor->cl_fKomutButonClick(0);
        QVERIFY(project.warned(QStringLiteral("Link modunda komut ekleyemezsiniz!"), 1));
        // Link mode is switched off again so that the next refusal can only come from the page
        // shown.
        editor->cl_vLinkModu = 0;
        // Group 1, kind 1 is the C program, the same choice the first test makes with the combos.
        project.add(1, 1);
        editor->cl_fKomutButonClick(0);
        QVERIFY(project.warned(QStringLiteral("Bu ekranda ladder komutu ekleyemezsiniz!"), 1));
        // Neither refused command may end up on the ladder page behind the C program.
        QCOMPARE(editor->cl_oLayerList.first()->cl_fObjectCount(), 0);
    }

    // Handles whose numbers add up to 9 share a shape: 1 and 8, 2 and 7, 3 and 6, 4 and 5. The
    // last row uses 9, which is no handle.
    void theMousePointerFollowsTheHandle_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<int>("shape");
        QTest::newRow("none") << 0 << int(Qt::ArrowCursor);
        QTest::newRow("1") << 1 << int(Qt::SizeFDiagCursor);
        QTest::newRow("8") << 8 << int(Qt::SizeFDiagCursor);
        QTest::newRow("2") << 2 << int(Qt::SizeVerCursor);
        QTest::newRow("7") << 7 << int(Qt::SizeVerCursor);
        QTest::newRow("3") << 3 << int(Qt::SizeBDiagCursor);
        QTest::newRow("6") << 6 << int(Qt::SizeBDiagCursor);
        QTest::newRow("4") << 4 << int(Qt::SizeHorCursor);
        QTest::newRow("5") << 5 << int(Qt::SizeHorCursor);
        QTest::newRow("unknown keeps it") << 9 << int(Qt::SizeHorCursor);
    }

    void theMousePointerFollowsTheHandle()
    {
        QFETCH(int, handle);
        QFETCH(int, shape);
        EditorProject project;
        // Handle 5 first gives the pointer a known shape other than the arrow. Handle 0 then has
        // to bring the arrow back, and the unknown 9 has to leave the horizontal shape in place.
        project.cl_vEditor->cl_fMousePointer(5);
        project.cl_vEditor->cl_fMousePointer(handle);
        QCOMPARE(int(project.cl_vEditor->viewport()->cursor().shape()), shape);
    }

    // Window and frame are both 231 wide, so x = 231 is just out of sight and x = 0 fully in. The
    // animations are moved with setCurrentTime(), so nothing waits for real time.
    void smallWindowsSlide()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        QFrame frame;
        frame.resize(231, 101);
        QWidget run(&frame);
        run.resize(231, 101);

        editor->cl_fSmallWindowSlideIn(&run);
        // A QPointer, because an animation may be deleted when it ends; the checks below allow for
        // either a deleted or a stopped one.
        QPointer<QPropertyAnimation> first = editor->cl_oSlideAnimation;
        QVERIFY(first);
        QCOMPARE(first->startValue().toPoint(), QPoint(231, 0));
        QCOMPARE(first->endValue().toPoint(), QPoint(0, 0));
        QCOMPARE(first->duration(), 500);
        QCOMPARE(first->easingCurve().type(), QEasingCurve::OutCubic);
        editor->cl_fSmallWindowSlideIn(&run); // on its way in already: it goes on
        QCOMPARE(editor->cl_oSlideAnimation.data(), first.data());

        // The slide out ends the running one where it was going first.
        editor->cl_fSmallWindowSlideOut(&run);
        QPropertyAnimation *second = editor->cl_oSlideAnimation;
        QVERIFY(second && second != first.data());
        QVERIFY(!first || first->state() == QAbstractAnimation::Stopped);
        // The slide in had hardly begun, yet the way out starts at 0: the running animation was
        // first brought to its end.
        QCOMPARE(second->startValue().toPoint(), QPoint(0, 0));
        QCOMPARE(second->endValue().toPoint(), QPoint(231, 0));
        // 500 is the full duration, so the slide ends within this call; the editor then has no
        // current animation and the window is hidden.
        second->setCurrentTime(500);
        QVERIFY(!editor->cl_oSlideAnimation);
        QCOMPARE(run.pos(), QPoint(231, 0));
        QVERIFY(run.isHidden()); // away, out of sight

        // Two frames of one corner: the question on its way out when the
        // link's frame leaves too goes all the way out, and never stays
        // part-way in sight to come back with the next change of the area.
        QWidget link(&frame);
        link.resize(231, 101);
        editor->cl_fSmallWindowSlideIn(&run);
        editor->cl_oSlideAnimation->setCurrentTime(500);
        editor->cl_fSmallWindowSlideIn(&link);
        // cl_oSlideAnimation holds the latest slide only, here that of the link frame; the slide
        // of run was finished two lines earlier through the same member.
        editor->cl_oSlideAnimation->setCurrentTime(500);
        QCOMPARE(run.pos(), QPoint(0, 0));
        QCOMPARE(link.pos(), QPoint(0, 0));
        editor->cl_fSmallWindowSlideOut(&run);
        editor->cl_oSlideAnimation->setCurrentTime(100); // part-way out
        QVERIFY(run.x() > 0 && run.x() < 231);
        editor->cl_fSmallWindowSlideOut(&link);
        // Starting the slide of link moved run to its goal at once; from here the current
        // animation belongs to link.
        QCOMPARE(run.pos(), QPoint(231, 0));
        editor->cl_oSlideAnimation->setCurrentTime(500);
        QCOMPARE(link.pos(), QPoint(231, 0));
        // A frame sliding in while another slides out: both end where they go.
        editor->cl_fSmallWindowSlideIn(&run);
        // With the out-cubic easing, 100 of 500 ms covers 1 - 0.8 * 0.8 * 0.8 = 0.488 of the way,
        // so run stands near x = 118 when the next slide starts and must jump to 0.
        editor->cl_oSlideAnimation->setCurrentTime(100);
        editor->cl_fSmallWindowSlideIn(&link);
        QCOMPARE(run.pos(), QPoint(0, 0));
        editor->cl_oSlideAnimation->setCurrentTime(500);
        QCOMPARE(link.pos(), QPoint(0, 0));
    }

    // The slot is given the text alone; the flag 1 that marks a refusal has to be added on the way
    // to the window.
    void warningsOfPanelsReachTheWindowAsRefusals()
    {
        EditorProject project;
        project.cl_vEditor->cl_fUyarSlot(QStringLiteral("Küme adı kullanılıyor"));
        QVERIFY(project.warned(QStringLiteral("Küme adı kullanılıyor"), 1));
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated meta-object code has to
// be included below it; without that the test would not link.
LUMERA_TEST_MAIN(TestWindow)
#include "tst_window.moc"
