// The toolbar above the page view: its buttons, the dispatch of a click by
// the button's tooltip (with spies in place of the actions), the actions'
// effects on the editor, the button groups; the PLC control frame with its
// focus-driven closing; and the link of the editor to a device object.
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtoppanel.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/komutpaleti.h"
#include "ladder/editor/plconlinebuttons.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "link/deviceobject.h"
#include "platform/removabledrives.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QSettings>
#include <QToolButton>
#include <QUndoStack>

// Drives the editor's toolbar, PLC frame and device link through real widgets and checks what each
// click changes. Most tests build a shown project, find a button by its tooltip, click it, then
// read the editor's page, undo stack, top panel or warnings. State shared between tests is global:
// the id counter and settings, reset before each run, and the device map and drive source, which a
// test or helper must clean up itself. Slides take time, so a test finishes the slide before
// asking whether the panel is fully open or closed.
Q_DECLARE_METATYPE(lumera::RemovableDrive)

using namespace lumera;
using namespace lumera::test;

namespace {

// The order is part of the expectation: the first test compares this list with the toolbar item by
// item and also addresses items by position, such as index 8 for "Yazdır" and 20 for
// "Hafıza<->Dosya". A new button must be inserted here at its real place, and the positions used
// there must be shifted with it.
const QStringList kButtons{"Alt program",
                           "Cihaz",
                           "Kopyala",
                           "Yapıştır",
                           "Kes",
                           "Sil",
                           "Geri Al",
                           "İleri Al",
                           "Yazdır",
                           "USB Download",
                           "Etiket",
                           "Kaydet",
                           "Farklı kaydet",
                           "Çevrimdışı simülasyon",
                           "Yakınlaştır",
                           "Uzaklaştır",
                           "1:1 Ölçü",
                           "Çevrimiçi bağlantı",
                           "Hizala",
                           "Sırala",
                           "Hafıza<->Dosya",
                           "Derlenmiş dosya üret",
                           "Satır ekle",
                           "Satır sil",
                           "Dağıt",
                           "HTML",
                           "HTMLServer",
                           "QML",
                           "Sık kullanılan komutlar",
                           "Alt programı dışa aktar",
                           "Yeni bir alt program içe aktar",
                           "Alt programı şifre ile kilitle",
                           "Alt program şifre kilidini aç",
                           "Yardım"};

// Buttons whose click runs no entry of the action table. "USB Download" is left out although it
// has a window too, because its click also runs an action; the click test names it separately
// where it checks the pressed state.
const QStringList kWindowButtons{"Alt program", "Cihaz",          "Yazdır", "Hizala",
                                 "Sırala",      "Hafıza<->Dosya", "Dağıt"};
// The edit buttons that act on ladder content. Their click is swallowed while a C program is
// shown, so the action must not run at all.
const QStringList kNotOnCPages{"Satır sil", "Satır ekle", "Kopyala",  "Yapıştır", "Kes",
                               "Sil",       "Geri Al",    "İleri Al", "Etiket"};

// A machine with the given removable USB disks.
class FakeDrives : public RemovableDrives
{
public:
    // Set by the test before the instance is installed; the list is returned unfiltered, so
    // choosing the right disks is left to the editor.
    QList<RemovableDrive> volumes;
    QList<RemovableDrive> cl_fVolumes() const override { return volumes; }
};

// Without a label the display name falls back to the root path, which is why an unlabelled stick
// is expected in the list as "/media/user/ABCD-1234 (/media/user/ABCD-1234)".
RemovableDrive drive(const QString &root, const QString &label, bool removable, bool usb)
{
    RemovableDrive result;
    result.cl_vRootPath = root;
    result.cl_vLabel = label;
    result.cl_vDisplayName = label.isEmpty() ? root : label;
    result.cl_vFileSystemType = QStringLiteral("vfat");
    result.cl_vRemovable = removable;
    result.cl_vUsb = usb;
    return result;
}

// A project shown as a user sees it: the toolbar with the page view below.
struct Shown
{
    // The project is created before the content area is shown, so a page is active when the test
    // body starts. The fixed size of 1100 by 700 leaves room for tests that click at set
    // coordinates, such as (300, 400) in the page view.
    explicit Shown(bool cpu = true) : project(cpu)
    {
        editor = project.cl_vEditor;
        editor->cl_fYeniProje(project.path(QStringLiteral("Arac.zpr")));
        area = editor->cl_fContentArea();
        area->resize(1100, 700);
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area));
    }

    EditorProject project;
    // Plain pointers into what the project set up; this struct deletes neither of them.
    _cl_editor *editor = nullptr;
    QWidget *area = nullptr;
};

// A controller linked in the editor (in the device map, no console): the
// buttons that work on the project's controller have one.
struct LinkedController
{
    // The device goes into the map before it is linked, because linking a device that the map does
    // not hold unlinks the editor instead.
    explicit LinkedController(_cl_editor *editor)
    {
        device.cl_vMac = QStringLiteral("02:00:00:00:00:42");
        cl_oDeviceMap.insert(device.cl_vMac, &device);
        editor->cl_fSetLinkDevice(&device);
    }
    // The map holds the address of a member, so the entry is taken out here, in the destructor
    // body, which runs before the member itself is destroyed. Declare this helper after the shown
    // project, so that it goes first.
    ~LinkedController() { cl_oDeviceMap.remove(device.cl_vMac); }

    _cl_DeviceObject device;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data supplies the rows for
// the slot of the same name. As the class has Q_OBJECT inside a source file, the generated moc
// file has to be included at the end.
class TestToolbar : public QObject
{
    Q_OBJECT

private slots:
    // Called by Qt Test before each test and again before each data row. Ids then start from the
    // same number, and settings stored by one run cannot change the toolbar or zoom seen by the
    // next.
    void init()
    {
        cl_oGlobalEnv->cl_vIdCounter = 100;
        QSettings settings(QStringLiteral("KYB"), QStringLiteral("Suite"));
        settings.clear();
    }

    // Fixes the toolbar's layout: the panel is the content area and contains the editor, the items
    // come in the expected order, and the items that own a window point to the right one.
    void theToolbarSitsAboveThePageView()
    {
        Shown shown;
        _cl_editor *editor = shown.editor;
        QCOMPARE(editor->cl_fContentArea(), static_cast<QWidget *>(editor->cl_oUstPanel));
        QVERIFY(editor->cl_oUstPanel->isAncestorOf(editor));
        const QList<_butonformitem *> items = editor->cl_oUstPanel->cl_fItems();
        QStringList tooltips;
        for (const _butonformitem *item : items) {
            tooltips.append(item->cl_oButon->toolTip());
            QVERIFY2(!item->cl_oButon->icon().isNull(), qPrintable(tooltips.last()));
            // Every picture is drawn (not empty, not blank).
            const QImage picture = item->cl_oButon->icon().pixmap(32, 32).toImage();
            QVERIFY2(!picture.isNull(), qPrintable(tooltips.last()));
            // A picture can have a size and still be fully transparent, so the scan looks for one
            // pixel with some coverage and stops at the first it finds.
            bool painted = false;
            for (int y = 0; y < picture.height() && !painted; ++y)
                for (int x = 0; x < picture.width() && !painted; ++x)
                    painted = qAlpha(picture.pixel(x, y)) > 0;
            QVERIFY2(painted, qPrintable(tooltips.last()));
        }
        // The first button takes the active page's name as its tooltip, so it is set back to the
        // list's entry before the two lists are compared; its text is checked against the page
        // name further down.
        tooltips[0] = QStringLiteral("Alt program"); // it shows the page's name now
        QCOMPARE(tooltips, kButtons);
        QCOMPARE(items.first()->cl_vSize, 45.0);
        QCOMPARE(items.at(1)->cl_vSize, 10.0);
        QCOMPARE(items.first()->cl_oButon->text(), editor->cl_oAktifLayer->cl_vName);
        QCOMPARE(static_cast<QObject *>(items.first()), static_cast<QObject *>(editor->cl_oSayfaButonu));
        QCOMPARE(items.at(1)->cl_oPencere.data(), static_cast<QWidget *>(editor->cl_oPLCPenceresi));
        QCOMPARE(items.at(8)->cl_oPencere.data(), static_cast<QWidget *>(editor->cl_oYazdirPenceresi));
        QCOMPARE(items.at(9)->cl_oPencere.data(), static_cast<QWidget *>(editor->cl_oUSBPenceresi));
        QCOMPARE(items.at(20)->cl_oPencere.data(), static_cast<QWidget *>(editor->cl_oHafizaPenceresi));
        QCOMPARE(items.first()->cl_oPencere.data(), static_cast<QWidget *>(editor->cl_oAltProgramPenceresi));
        // The kept buttons: all but the edit buttons, the palette and the help.
        QCOMPARE(editor->cl_vAracButonlari.size(), 26);
        QVERIFY(!editor->cl_vAracButonlari.contains(QStringLiteral("Kopyala")));
        QVERIFY(editor->cl_vAracButonlari.contains(QStringLiteral("HTMLServer")));
    }

    void aClickRunsTheActionOfItsTooltip_data()
    {
        QTest::addColumn<QString>("tooltip");
        for (const QString &tooltip : kButtons)
            QTest::newRow(qPrintable(tooltip)) << tooltip;
    }

    // Replaces the whole action table with spies that only note their key, then clicks the real
    // button. The result shows which action the tooltip selected without running any, so no
    // dialog, file or network is touched.
    void aClickRunsTheActionOfItsTooltip()
    {
        QFETCH(QString, tooltip);
        Shown shown;
        _cl_editor *editor = shown.editor;
        LinkedController linked(editor);
        editor->cl_fsetEnablePLCButonlar(); // the link buttons can be clicked
        QStringList ran;
        // Starts as true and is only lowered by a spy that finds the button disabled. A spy that
        // never ran would leave it true and fail the check below.
        bool enabledDuring = true;
        // The first button cannot be found under its list name, since its tooltip is the name of
        // the active page.
        QToolButton *button = toolButton(
            editor, tooltip == QLatin1String("Alt program") ? editor->cl_oAktifLayer->cl_vName : tooltip);
        QVERIFY(button);
        for (auto it = editor->cl_vToolActions.begin(); it != editor->cl_vToolActions.end(); ++it) {
            const QString name = it.key();
            // The name is captured by value because it is local to the loop pass; the list and the
            // flag are captured by reference, as they must collect results after the loop and live
            // until the end of the test.
            it.value() = [&ran, &enabledDuring, button, name] {
                ran.append(name);
                enabledDuring = button->isEnabled();
            };
        }
        QTest::mouseClick(button, Qt::LeftButton);
        if (kWindowButtons.contains(tooltip)) {
            QVERIFY(ran.isEmpty()); // it only slides its window
            // Asks only that the panel has left its closed state, without waiting for the slide to
            // end.
            QVERIFY(!editor->cl_oUstPanel->cl_fIsClosed());
        } else {
            QCOMPARE(ran, QStringList{tooltip});
            QVERIFY(!enabledDuring); // disabled while its action runs
        }
        QVERIFY(button->isEnabled());
        // Only a button whose window goes out stays pressed.
        QCOMPARE(button->isChecked(),
                 kWindowButtons.contains(tooltip) || tooltip == QStringLiteral("USB Download"));
    }

    void editActionsDoNothingOnACProgram_data()
    {
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<bool>("runs");
        for (const QString &tooltip : kNotOnCPages)
            QTest::newRow(qPrintable(tooltip)) << tooltip << false;
        // These two rows are the counter-check: they run on a C program as well, so a row with no
        // recorded action means the click was held back, not that the spies fail on such a page.
        QTest::newRow("Kaydet") << "Kaydet" << true;
        QTest::newRow("Yakınlaştır") << "Yakınlaştır" << true;
    }

    // Uses spies for the whole table, as the click test does, but with a C program as the page
    // shown. The count is compared exactly, so an action running twice would fail too.
    void editActionsDoNothingOnACProgram()
    {
        QFETCH(QString, tooltip);
        QFETCH(bool, runs);
        Shown shown;
        _cl_editor *editor = shown.editor;
        QVERIFY(shown.project.add(1, 1)); // a C program, shown
        QVERIFY(editor->cl_vCProgramAcik);
        QStringList ran;
        for (auto it = editor->cl_vToolActions.begin(); it != editor->cl_vToolActions.end(); ++it) {
            const QString name = it.key();
            it.value() = [&ran, name] { ran.append(name); };
        }
        QToolButton *button = toolButton(editor, tooltip);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(ran.size(), runs ? 1 : 0);
        // The button must come back enabled even when its action was skipped.
        QVERIFY(button->isEnabled());
    }

    // Here the real actions run. Adding a line and adding a label each make one undo step, hence
    // steps + 2. Undo then takes back only the label (label count 1 to 0) and redo restores it.
    void editButtonsChangeThePageShown()
    {
        Shown shown;
        _cl_editor *editor = shown.editor;
        _cl_layer *page = editor->cl_oAktifLayer;
        // Taken as a baseline, so the check does not depend on how many steps creating the page
        // left on the stack.
        const int steps = page->cl_vUndoStack->count();
        QTest::mouseClick(toolButton(editor, QStringLiteral("Satır ekle")), Qt::LeftButton);
        QTest::mouseClick(toolButton(editor, QStringLiteral("Etiket")), Qt::LeftButton);
        QCOMPARE(page->cl_vUndoStack->count(), steps + 2);
        QCOMPARE(page->cl_fLabelCount(), 1);
        QTest::mouseClick(toolButton(editor, QStringLiteral("Geri Al")), Qt::LeftButton);
        QCOMPARE(page->cl_fLabelCount(), 0);
        QTest::mouseClick(toolButton(editor, QStringLiteral("İleri Al")), Qt::LeftButton);
        QCOMPARE(page->cl_fLabelCount(), 1);

        // Set by hand so that clearing it can be seen as the work of the save button. The spy must
        // exist before the click, as it only counts signals sent after it was made.
        editor->cl_vDegisiklikVar = true;
        QSignalSpy saved(editor, &_cl_editor::cl_sLastProjeListeyeKaydet);
        QTest::mouseClick(toolButton(editor, QStringLiteral("Kaydet")), Qt::LeftButton);
        QCOMPARE(saved.count(), 1);
        QVERIFY(!editor->cl_vDegisiklikVar);
    }

    // A toolbar action on the page leaves the keyboard with the page: a
    // key right after it (Ctrl+Z) is the page's, not the button's.
    void theKeysStayWithThePageAfterAnAction_data()
    {
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<int>("objectsAfter"); // on the page after the action
        QTest::newRow("Satır sil") << "Satır sil" << 0;
        // Inserting a line leaves the one command in place, while deleting its line or the
        // selected command empties the page.
        QTest::newRow("Satır ekle") << "Satır ekle" << 1;
        QTest::newRow("Sil") << "Sil" << 0;
    }

    // Puts one command on the page, runs the action from the toolbar, then sends Ctrl+Z to
    // whatever widget has the focus. Undo only reaches the page if the focus went back to the
    // editor, so the stack index and the object count show it.
    void theKeysStayWithThePageAfterAnAction()
    {
        QFETCH(QString, tooltip);
        QFETCH(int, objectsAfter);
        Shown shown;
        _cl_editor *editor = shown.editor;
        // A focus widget is only reported for an active window, so the test waits for activation
        // before it looks at the focus.
        shown.area->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.area));
        _cl_layer *page = editor->cl_oAktifLayer;
        page->cl_vCursor->setPos(31.2, 50);
        page->cl_fAddCommand(0);
        QCOMPARE(page->cl_fObjectCount(), 1);
        // Selected for the "Sil" row, which removes the selection; the cursor is then set to the
        // same point again for the rows that work on a line.
        page->cl_vCursor->cl_vCurrentObject->setSelected(true);
        page->cl_vCursor->setPos(31.2, 50);
        editor->setFocus(Qt::MouseFocusReason);
        // The index, not the count, is compared: undo moves the index back but leaves the undone
        // step on the stack, so the count would not change.
        const int index = page->cl_vUndoStack->index();

        QToolButton *button = toolButton(editor, tooltip);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(page->cl_vUndoStack->index(), index + 1);
        QCOMPARE(page->cl_fObjectCount(), objectsAfter);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
        QVERIFY(!button->hasFocus());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(page->cl_vUndoStack->index(), index);
        QCOMPARE(page->cl_fObjectCount(), 1);
    }

    // On a C program the keyboard goes back to the program's text.
    void theKeysStayWithTheCProgramAfterAnAction()
    {
        Shown shown;
        _cl_editor *editor = shown.editor;
        shown.area->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.area));
        QVERIFY(shown.project.add(1, 1));
        QVERIFY(editor->cl_vCProgramAcik && editor->cl_oCKodEditor);
        QWidget *text = editor->cl_oCKodEditor->cl_oEditor;
        text->setFocus(Qt::MouseFocusReason);
        // Sent to the focus widget rather than to the text directly, here and after the click, so
        // the typed text proves where the keyboard goes. If the zoom button kept the focus, " int
        // b;" would be missing from the final text.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("int a;"));
        QTest::mouseClick(toolButton(editor, QStringLiteral("Yakınlaştır")), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), text);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" int b;"));
        QCOMPARE(editor->cl_oCKodEditor->cl_fText(), QStringLiteral("int a; int b;"));
    }

    // Either action of the "Hafıza<->Dosya" window sends the window back up
    // once it has run, so it does not stay over the page.
    void theMemoryWindowGoesAfterItsAction_data()
    {
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("message"); // what the action says; empty: nothing
        QTest::newRow("to a file") << "Değişken değerlerini dosyaya yaz."
                                   << "Lütfen PLC'ye bağlantı sağlayınız.";
        QTest::newRow("from a file, cancelled") << "Değişken değerlerini dosyadan oku."
                                                << "";
    }

    // Opens the window from the toolbar, clicks one of its buttons, and then expects three things
    // to fall together: the panel closed, the window hidden and the toolbar button released.
    void theMemoryWindowGoesAfterItsAction()
    {
        QFETCH(QString, tooltip);
        QFETCH(QString, message);
        Shown shown;
        _cl_editor *editor = shown.editor;
        // Replaces the question for a file name, so no dialog waits for a user; the reading row
        // uses the answer as a cancelled choice.
        editor->cl_vValueFileQuestion = [](bool, const QString &) { return QString(); };
        // Enabling the PLC group is not enough for this button: it stays disabled without a linked
        // controller, as the button group test shows.
        LinkedController linked(editor);
        editor->cl_fsetEnablePLCButonlar(); // the button can be clicked
        QToolButton *memory = toolButton(editor, QStringLiteral("Hafıza<->Dosya"));
        QVERIFY(memory->isEnabled());
        QTest::mouseClick(memory, Qt::LeftButton);
        finishSlide(editor);
        QVERIFY(editor->cl_oUstPanel->cl_fIsOpen());
        QVERIFY(editor->cl_oHafizaPenceresi->isVisible());
        QVERIFY(memory->isChecked());

        QTest::mouseClick(windowButton(editor->cl_oHafizaPenceresi, tooltip), Qt::LeftButton);
        if (message.isEmpty())
            QVERIFY(shown.project.cl_vWarnings.isEmpty());
        else
            QVERIFY(shown.project.warned(message, 1));
        // The window counts as gone only when the slide back has ended, so the checks below would
        // be too early without this.
        finishSlide(editor);
        QVERIFY(editor->cl_oUstPanel->cl_fIsClosed());
        QVERIFY(!editor->cl_oHafizaPenceresi->isVisible());
        QVERIFY(!memory->isChecked());
    }

    void zoomButtonsScaleTheViewAndRememberThePanelZoom()
    {
        Shown shown;
        _cl_editor *editor = shown.editor;
        // Moved off zero first, so that finding the bar at 0 after zooming shows that the view was
        // brought back to its start.
        editor->verticalScrollBar()->setValue(50);
        QTest::mouseClick(toolButton(editor, QStringLiteral("Yakınlaştır")), Qt::LeftButton);
        QTest::mouseClick(toolButton(editor, QStringLiteral("Yakınlaştır")), Qt::LeftButton);
        // Each click scales by 1.2, so two give 1.2 * 1.2 = 1.44. The factor is kept twice, in the
        // view's transform and in the remembered zoom.
        QVERIFY(qFuzzyCompare(editor->transform().m11(), 1.44));
        QVERIFY(qFuzzyCompare(editor->cl_vEkranOlcegi, 1.44));
        QCOMPARE(editor->verticalScrollBar()->value(), 0);
        QTest::mouseClick(toolButton(editor, QStringLiteral("1:1 Ölçü")), Qt::LeftButton);
        QVERIFY(qFuzzyCompare(editor->transform().m11(), 1.0));
        QVERIFY(qFuzzyCompare(editor->transform().m22(), 1.0));
        QVERIFY(qFuzzyCompare(editor->cl_vEkranOlcegi, 1.44)); // kept for panel screens
        QTest::mouseClick(toolButton(editor, QStringLiteral("Uzaklaştır")), Qt::LeftButton);
        // The new value comes from the view, not from the old remembered zoom: 1.0 * 0.83 = 0.83,
        // whereas 1.44 * 0.83 would be about 1.195. The comparison is tight enough to tell 0.83
        // from 1 / 1.2.
        QVERIFY(qFuzzyCompare(editor->cl_vEkranOlcegi, 0.83));
        // A panel screen shown afterwards takes the remembered zoom.
        _cl_projeOgesi *screen = shown.project.add(3, 1);
        QVERIFY(screen);
        QVERIFY(qFuzzyCompare(editor->transform().m11(), 0.83));
    }

    void unlockingClearsThePasswordWithoutAsking()
    {
        Shown shown;
        _cl_editor *editor = shown.editor;
        _cl_projeOgesi *sub = shown.project.add(1, 0);
        sub->cl_oLayer->cl_vSifreHash = QStringLiteral("0123456789abcdef0123456789abcdef");
        // Writing the hash straight into the page does not go through the toolbar, so it is asked
        // to choose between the lock and the unlock button again.
        editor->cl_fUpdateToolbarForLayer();
        QToolButton *unlock = toolButton(editor, QStringLiteral("Alt program şifre kilidini aç"));
        QVERIFY(unlock->isVisibleTo(editor->cl_oUstPanel));
        // Cleared so that the flag found set afterwards can only come from unlocking, which has to
        // count as a change to the project.
        editor->cl_vDegisiklikVar = false;
        QTest::mouseClick(unlock, Qt::LeftButton);
        QVERIFY(sub->cl_oLayer->cl_vSifreHash.isEmpty());
        QVERIFY(shown.project.warned(QStringLiteral("Alt program şifre kilidi devre dışı bırakıldı!"), 0));
        QVERIFY(editor->cl_vDegisiklikVar);
        QVERIFY(!unlock->isVisibleTo(editor->cl_oUstPanel));
        QVERIFY(toolButton(editor, QStringLiteral("Alt programı şifre ile kilitle"))
                    ->isVisibleTo(editor->cl_oUstPanel));
    }

    // The lock and the unlock button share a place in the toolbar; their
    // pictures must tell them apart at the size they are drawn there: a
    // closed padlock and an open one, not two closed ones a pixel apart.
    void theLockButtonsShowDifferentPadlocks()
    {
        Shown shown;
        _cl_editor *editor = shown.editor;
        _cl_projeOgesi *sub = shown.project.add(1, 0);
        QVERIFY(sub);
        // Both pictures are converted to one format, so that their pixels are compared on the same
        // terms whatever the icon delivers.
        const auto drawn = [editor](const QString &tooltip) {
            QToolButton *button = toolButton(editor, tooltip);
            return button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        QToolButton *lock = toolButton(editor, QStringLiteral("Alt programı şifre ile kilitle"));
        QVERIFY(lock->isVisibleTo(editor->cl_oUstPanel));
        const QImage open = drawn(QStringLiteral("Alt programı şifre ile kilitle"));
        sub->cl_oLayer->cl_vSifreHash = _cl_editor::cl_fPasswordHash(QStringLiteral("abc"));
        editor->cl_fUpdateToolbarForLayer();
        QVERIFY(toolButton(editor, QStringLiteral("Alt program şifre kilidini aç"))
                    ->isVisibleTo(editor->cl_oUstPanel));
        const QImage closed = drawn(QStringLiteral("Alt program şifre kilidini aç"));
        QVERIFY(!open.isNull());
        // The loops below read both pictures within the bounds of the first, so equal sizes are a
        // precondition; a failure here leaves the test before any pixel is read.
        QCOMPARE(open.size(), closed.size());
        QVERIFY(open.width() >= 16);

        // A pixel differs when a colour channel or the coverage moves by more
        // than a quarter of its range.
        int differing = 0;
        for (int y = 0; y < open.height(); ++y) {
            for (int x = 0; x < open.width(); ++x) {
                const QRgb a = open.pixel(x, y), b = closed.pixel(x, y);
                if (qAbs(qRed(a) - qRed(b)) > 64 || qAbs(qGreen(a) - qGreen(b)) > 64 ||
                    qAbs(qBlue(a) - qBlue(b)) > 64 || qAbs(qAlpha(a) - qAlpha(b)) > 64)
                    ++differing;
            }
        }
        const int area = open.width() * open.height();
        // At least a tenth of the area must differ, written as a product to stay in whole numbers.
        // For a 16 by 16 picture, 256 pixels, that means 26 or more: 25 * 10 = 250 is too few, 26
        // * 10 = 260 is enough.
        QVERIFY2(differing * 10 >= area,
                 qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(area)));
    }

    // Loads the palette's commands from a fixture file, then toggles it twice on a ladder page:
    // hidden, then visible again. On a web page it is hidden and a click must not bring it out.
    void thePaletteButtonTogglesThePaletteOnLadderPages()
    {
        Shown shown(false);
        _cl_editor *editor = shown.editor;
        shown.project.cl_vOperands->cl_vCpuConfigured = 1;
        editor->cl_vLibraryPath = fixturePath(QStringLiteral("ladder/editor/clib_commands.xml"));
        editor->cl_fKonfigKomutlarYukle();
        _cl_komutpaleti *palette = editor->cl_oKomutPaleti;
        QVERIFY(palette->isVisible());
        QToolButton *button = toolButton(editor, QStringLiteral("Sık kullanılan komutlar"));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!palette->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(palette->isVisible());
        shown.project.add(2, 0); // a web page
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!palette->isVisible());
        // The palette keeps apart being hidden by the page type and being closed by the user, and
        // the click on the web page must not turn the first into the second.
        QVERIFY(!palette->cl_fClosedByUser()); // hidden by the page type, not closed
    }

    void usbDownloadListsTheRemovableUsbDisks_data()
    {
        QTest::addColumn<QList<RemovableDrive>>("volumes");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("none") << QList<RemovableDrive>{drive("/", QString(), false, false)} << QStringList();
        // A disk needs both properties to be listed. "DISK" is on USB but not removable, "CARD" is
        // removable but not on USB, and the root is neither, so two of the five remain.
        QTest::newRow("a labelled stick and one without a label")
            << QList<RemovableDrive>{drive("/", QString(), false, false),
                                     drive("/media/user/MY STICK", "MY STICK", true, true),
                                     drive("/media/user/ABCD-1234", QString(), true, true),
                                     drive("/media/user/DISK", "DISK", false, true),
                                     drive("/media/user/CARD", "CARD", true, false)}
            << QStringList{"MY STICK (/media/user/MY STICK)",
                           "/media/user/ABCD-1234 (/media/user/ABCD-1234)"};
    }

    // Swaps in the fake drives, clicks the button and compares the texts of the list, including
    // their order.
    void usbDownloadListsTheRemovableUsbDisks()
    {
        QFETCH(QList<RemovableDrive>, volumes);
        QFETCH(QStringList, items);
        FakeDrives drives;
        drives.volumes = volumes;
        RemovableDrives::cl_fSetInstance(&drives);
        Shown shown;
        _cl_editor *editor = shown.editor;
        // A leftover from an earlier look at the drives; it must be gone afterwards, so the action
        // has to clear the list before filling it.
        editor->cl_oUSBSurucuListesi->addItem(QStringLiteral("önceki"));
        QTest::mouseClick(toolButton(editor, QStringLiteral("USB Download")), Qt::LeftButton);
        // Reset before the first check, since a failed check returns at once and would leave the
        // global instance pointing to a local object.
        RemovableDrives::cl_fSetInstance(nullptr);
        QStringList listed;
        for (int i = 0; i < editor->cl_oUSBSurucuListesi->count(); ++i) {
            listed.append(editor->cl_oUSBSurucuListesi->itemText(i));
            // The entries carry text only, so code that needs the path cannot take it from the
            // item data.
            QVERIFY(!editor->cl_oUSBSurucuListesi->itemData(i).isValid());
        }
        QCOMPARE(listed, items);
        QVERIFY(!editor->cl_oUstPanel->cl_fIsClosed()); // its window slides out too
    }

    void buttonGroupsSwitchTogether_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("members");
        // The linked controller has no console: "Program yükle" stays
        // pressable to say why it loads nothing.
        QTest::newRow("PLC") << "plc"
                             << QStringList{"PLC program doğrula", "PLC Program çalış", "PLC Program dur",
                                            "Çevrimiçi bağlantı",  "Bağlantıyı kes",    "Çevrimiçi bağlantı",
                                            "Hafıza<->Dosya"};
        QTest::newRow("save") << "save"
                              << QStringList{"Kaydet", "Farklı kaydet", "Çevrimdışı simülasyon", "Etiket"};
    }

    // Collects the buttons of the PLC frame and of the toolbar into one list and compares the
    // tooltips of the disabled ones with the group's members. This catches a member that stays
    // enabled as well as a stranger that is switched along.
    void buttonGroupsSwitchTogether()
    {
        QFETCH(QString, group);
        QFETCH(QStringList, members);
        Shown shown;
        _cl_editor *editor = shown.editor;
        QList<QAbstractButton *> all = editor->cl_oPLCCerceve->findChildren<QAbstractButton *>();
        for (_butonformitem *item : editor->cl_oUstPanel->cl_fItems())
            all.append(item->cl_oButon);
        // Reads the current state at each call. The names are sorted but duplicates are kept, so
        // two buttons with one tooltip must both be disabled to match.
        const auto disabled = [&all] {
            QStringList names;
            for (const QAbstractButton *button : qAsConst(all))
                if (!button->isEnabled())
                    names.append(button->toolTip());
            names.sort();
            return names;
        };
        if (group == QLatin1String("plc")) {
            // Without a controller the group comes on, but the value workbooks
            // have nothing to work on.
            editor->cl_fsetEnablePLCButonlar();
            QCOMPARE(disabled(), QStringList{"Hafıza<->Dosya"});
        }
        // Linked only after the check above, which needs an editor without a controller.
        LinkedController linked(editor);
        editor->cl_fsetEnablePLCButonlar(); // a page reset leaves the PLC group disabled
        QVERIFY(disabled().isEmpty());
        if (group == QLatin1String("plc"))
            editor->cl_fsetDisablePLCButonlar();
        else
            editor->cl_fsetDisableSaveButonlar();
        members.sort();
        QCOMPARE(disabled(), members);
        if (group == QLatin1String("plc"))
            editor->cl_fsetEnablePLCButonlar();
        else
            editor->cl_fsetEnableSaveButonlar();
        QVERIFY(disabled().isEmpty());
    }

    // Calls the slot directly instead of waiting for a timer. It brings back only part of the PLC
    // group: both link buttons are enabled, while the run button stays disabled.
    void theLinkDelayEnablesBothLinkButtons()
    {
        Shown shown;
        _cl_editor *editor = shown.editor;
        QVERIFY(!editor->cl_oPLCLinkButonu->isEnabled()); // a page reset disables the PLC group
        QVERIFY(!toolButton(editor, QStringLiteral("Çevrimiçi bağlantı"))->isEnabled());
        editor->plclinkdelayok();
        QVERIFY(editor->cl_oPLCLinkButonu->isEnabled());
        QVERIFY(toolButton(editor, QStringLiteral("Çevrimiçi bağlantı"))->isEnabled());
        // Without a linked controller the download only says where to link one.
        QVERIFY(editor->cl_oPLCYukleButonu->isEnabled());
        QVERIFY(!editor->cl_oPLCCalisButonu->isEnabled());
        QCOMPARE(editor->cl_oStopEtiketi->text(), QStringLiteral(" "));
        QVERIFY(editor->cl_oDurumEtiketi->text().isEmpty());
    }

    void thePlcFrameClosesWhenTheFocusLeavesIt_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("buttons enabled") << true;
        QTest::newRow("every button disabled") << false;
    }

    // Opens the frame, checks which widget received the focus, moves the focus inside the frame
    // and finally out of it. Only the last step may close the frame.
    void thePlcFrameClosesWhenTheFocusLeavesIt()
    {
        QFETCH(bool, linked);
        Shown shown;
        _cl_editor *editor = shown.editor;
        shown.area->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.area));
        // In this test the flag only decides whether the group's buttons are enabled; no device is
        // bound to the editor in either row.
        if (linked)
            editor->cl_fsetEnablePLCButonlar();
        QTest::mouseClick(toolButton(editor, QStringLiteral("Cihaz")), Qt::LeftButton);
        finishSlide(editor);
        QVERIFY(editor->cl_oUstPanel->cl_fIsOpen());
        // A disabled button cannot take the focus, so with the group off a separate widget holds
        // it. Without a focused widget in the frame there would be no loss of focus to close it.
        QWidget *focused = linked ? static_cast<QWidget *>(editor->cl_oPLCDurButonu)
                                  : static_cast<QWidget *>(editor->cl_oOdakYakalayici);
        QCOMPARE(QApplication::focusWidget(), focused);

        QFrame *frame = editor->cl_oPLCCerceve;
        if (linked) {
            // Another button of the frame takes the focus: the frame stays.
            QCursor::setPos(editor->cl_oPLCCalisButonu->mapToGlobal(QPoint(5, 5)));
            QTest::mouseClick(editor->cl_oPLCCalisButonu, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor->cl_oPLCCalisButonu));
            QVERIFY(editor->cl_oUstPanel->cl_fIsOpen());
        }
        // A click into the page view, outside the frame: it slides back.
        const QPoint outside = editor->viewport()->mapToGlobal(QPoint(300, 400));
        // Guards the test's own assumption: if the frame's layout grew to cover this point, the
        // click would no longer be outside.
        QVERIFY(!frame->rect().contains(frame->mapFromGlobal(outside)));
        QCursor::setPos(outside);
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 400));
        editor->setFocus(Qt::MouseFocusReason);
        // Leaving the open state happens as soon as the focus is lost, while the closed state is
        // reached only at the end of the slide; the two are therefore checked on either side of
        // finishing it.
        QVERIFY(!editor->cl_oUstPanel->cl_fIsOpen());
        finishSlide(editor);
        QVERIFY(editor->cl_oUstPanel->cl_fIsClosed());
        QVERIFY(!editor->cl_oPLCPenceresi->parent()); // back with the editor, not the panel
    }

    // ---- The linked device ---------------------------------------------------------------------

    void linkingBindsADeviceOfTheMapOnce()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        auto *device = new _cl_DeviceObject;
        device->cl_vMac = QStringLiteral("AA:BB:CC:00:00:01");
        // Blocked beforehand, so that finding it unblocked shows that linking did it.
        device->cl_vQueryBlocked = true;
        cl_oDeviceMap.insert(device->cl_vMac, device);
        auto *stranger = new _cl_DeviceObject;
        stranger->cl_vMac = QStringLiteral("AA:BB:CC:00:00:02");

        editor->cl_fSetLinkDevice(device);
        editor->cl_fSetLinkDevice(device); // again: nothing doubles
        QCOMPARE(editor->cl_oLinkDevice.data(), device);
        QCOMPARE(editor->cl_oProjeKunyesi.cl_vBagliCihaz, device->cl_vMac);
        QCOMPARE(device->cl_oOperandManager, project.cl_vOperands);
        QVERIFY(!device->cl_vQueryBlocked);
        QVERIFY(QObject::disconnect(device, &_cl_DeviceObject::PLCLinkDataReceived, editor,
                                    &_cl_editor::cl_fPLCDataGeldi));
        QVERIFY(!QObject::disconnect(device, &_cl_DeviceObject::PLCLinkDataReceived, editor,
                                     &_cl_editor::cl_fPLCDataGeldi));
        QVERIFY(QObject::disconnect(device, &_cl_DeviceObject::cl_fDeviceStatus, editor,
                                    &_cl_editor::cl_sEditorCihazStatusChanged));
        QVERIFY(!QObject::disconnect(device, &_cl_DeviceObject::cl_fDeviceStatus, editor,
                                     &_cl_editor::cl_sEditorCihazStatusChanged));
        // The disconnects above took down connections that linking had made, so the device is
        // unlinked and linked afresh before the next case starts.
        editor->cl_fSetLinkDevice(nullptr);
        editor->cl_fSetLinkDevice(device);

        // A device that is not in the device map unlinks the editor.
        editor->cl_fSetLinkDevice(stranger);
        QVERIFY(!editor->cl_oLinkDevice);
        QVERIFY(editor->cl_oProjeKunyesi.cl_vBagliCihaz.isEmpty());
        // Disconnecting returns false when there was nothing to disconnect, which shows that
        // unlinking had already dropped the old device's signal.
        QVERIFY(!QObject::disconnect(device, &_cl_DeviceObject::cl_fDeviceOnlineStatusChanged, editor,
                                     &_cl_editor::cl_sEditorCihazOnlineStatusChanged));
        // The refused device must stay untouched: it is turned away before the project's operands
        // are handed to it.
        QVERIFY(!stranger->cl_oOperandManager);

        // The map entry goes before the device, so the global map does not keep a pointer to a
        // deleted object.
        cl_oDeviceMap.remove(device->cl_vMac);
        delete device;
        delete stranger;
    }

    void theProjectRestoresItsDevice_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("linked");
        QTest::newRow("a network device of the map") << "AA:BB:CC:00:00:03" << true;
        QTest::newRow("a device no longer in the map") << "AA:BB:CC:00:00:99" << false;
        // Both serial identities are put into the device map below, so these rows show that being
        // in the map is not enough for a serial port to be linked again on opening.
        QTest::newRow("a serial port of another system") << "COM3" << false;
        QTest::newRow("a serial port here") << "ttyACM0" << false;
    }

    // Writes a project that names the saved device, reads it with a second editor and looks at
    // which device that editor bound.
    void theProjectRestoresItsDevice()
    {
        QFETCH(QString, saved);
        QFETCH(bool, linked);
        // Every identity is in the device map, except the one no longer there.
        QList<_cl_DeviceObject *> devices;
        for (const QString &identity :
             {QStringLiteral("AA:BB:CC:00:00:03"), QStringLiteral("COM3"), QStringLiteral("ttyACM0")}) {
            auto *device = new _cl_DeviceObject;
            device->cl_vMac = identity;
            device->cl_vLinkType = 1;
            device->cl_vPortText = QStringLiteral("0"); // a connect attempt ends at once
            cl_oDeviceMap.insert(identity, device);
            devices.append(device);
        }
        QString path;
        {
            // The inner block ends the life of both projects before the devices they may be linked
            // to are deleted below. The path comes from the writer, which stays alive while the
            // reader opens the file.
            EditorProject writer;
            path = writer.path(QStringLiteral("Cihazli.zpr"));
            // Set before the project is created, because creating it writes the file that the
            // reader opens.
            writer.cl_vEditor->cl_oProjeKunyesi.cl_vBagliCihaz = saved;
            QVERIFY(writer.cl_vEditor->cl_fYeniProje(path));
            EditorProject reader;
            QVERIFY(reader.cl_vEditor->cl_fProjeOku(path));
            _cl_DeviceObject *bound = reader.cl_vEditor->cl_oLinkDevice;
            QCOMPARE(bound != nullptr, linked);
            if (linked) {
                QCOMPARE(bound->cl_vMac, saved);
                // The device must work on the operands of the project that was read, not on those
                // of the writer.
                QCOMPARE(bound->cl_oOperandManager, reader.cl_vOperands);
            }
        }
        for (_cl_DeviceObject *device : qAsConst(devices)) {
            cl_oDeviceMap.remove(device->cl_vMac);
            delete device;
        }
    }
};

LUMERA_TEST_MAIN(TestToolbar)
#include "tst_toolbar.moc"
