// The command list: its sections and the order and filters of its buttons,
// placing a command from it with the mouse, choosing a section; the context
// menu of the page view and its command-exchange sub-menu.
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/shippeddata.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/editorbuton.h"
#include "ladder/editor/plconlinebuttons.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "link/deviceobject.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testenvironment.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolTip>

using namespace lumera;
using namespace lumera::test;

namespace {

// The command numbers used by the tests come from this library: 0 is the open contact, 1 the coil
// and 2 the closed contact.
QString library()
{
    return fixturePath(QStringLiteral("ladder/editor/clib_commands.xml"));
}

// The command indices of the buttons of one page of the command list, top down.
QList<int> buttonsOfPage(const _cl_editor *editor, int page)
{
    // A button belongs to a page when the page's widget is its direct parent. The result keeps the
    // order of cl_vKomutButonlari, so it is top down only as long as that list is filled in the
    // order of the layout.
    QList<int> indices;
    for (const _cl_EditorButon *button : editor->cl_vKomutButonlari) {
        if (button->parentWidget() == editor->cl_oKomutSayfalari->widget(page))
            indices.append(button->cl_vKomutIndex);
    }
    return indices;
}

// Hidden rows are in the result too, since QListWidget::count() does not leave them out; that is
// why "Boş" is expected below although its row is hidden.
QStringList rowTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Opens the view's context menu as the menu key does and hands it to `inspect`
// while it is shown; `inspect` may trigger an action, the menu is closed after.
void withContextMenu(_cl_editor *editor, const std::function<void(QMenu *)> &inspect, bool *shown)
{
    *shown = false;
    // The timer is set before the event is sent, because the call that shows the menu may not
    // return until the menu closes; a timer firing in the meantime can still reach it. With the
    // editor as context object, a timer still waiting when the editor is destroyed is dropped.
    QTimer::singleShot(0, editor, [editor, inspect, shown] {
        // The menu is looked up when the timer fires, not when it is set. A null pointer means
        // there is no menu, and *shown stays false.
        QMenu *menu = editor->cl_vContextMenu;
        if (!menu)
            return;
        *shown = true;
        inspect(menu);
        // An action triggered by `inspect` may already have closed the menu, so the pointer is
        // read afresh.
        if (editor->cl_vContextMenu)
            editor->cl_vContextMenu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(20, 20));
    // sendEvent delivers at once and returns after the editor has handled the event, so the caller
    // can check *shown on its next line.
    QCoreApplication::sendEvent(editor, &event);
}

// A separator becomes "-" before its visibility is looked at, while other actions are left out
// when hidden. The lists compared below therefore check order and grouping as well as names.
QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            texts.append(QStringLiteral("-"));
        else if (action->isVisible())
            texts.append(action->text());
    }
    return texts;
}

} // namespace

// A test builds its own EditorProject and needs nothing from the one before. What does outlive a
// test is program-wide: cl_oGlobalEnv, whose id counter init() sets back, and cl_oDeviceMap, which
// the test that fills it empties again.
class TestCommandList : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before every test function and every data row, so numbering starts from
    // the same value whatever ran earlier.
    void init() { cl_oGlobalEnv->cl_vIdCounter = 100; }

    void sectionsAndButtonsFollowTheLibrary_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QList<int>>("functions");
        // Page 1 as expected from the top down. Command 6 depends on the tag Timer1 and comes
        // first when it is there: {6, 185, 35, ...} with the tag, {185, 35, ...} without it.
        const QList<int> always{185, 35, 148, 186, 76, 74, 159, 162, 113};
        // From format 6 the library keeps entries of instruction groups the
        // CPU lacks, and the list gives them no button.
        QTest::newRow("format 13, group missing") << 13 << QStringList() << always;
        QTest::newRow("format 13, group there") << 13 << QStringList{"Timer1"} << (QList<int>{6} + always);
        // Below 6 the library drops them itself and the list shows every entry.
        QTest::newRow("format 5, group missing") << 5 << QStringList() << always;
        QTest::newRow("format 5, group there") << 5 << QStringList{"Timer1"} << (QList<int>{6} + always);
    }

    void sectionsAndButtonsFollowTheLibrary()
    {
        QFETCH(int, format);
        QFETCH(QStringList, tags);
        QFETCH(QList<int>, functions);
        EditorProject project(true, library());
        _cl_editor *editor = project.cl_vEditor;
        // Format and tags have to be set before the reload: the project already comes with a list
        // built without them, and cl_fKonfigKomutlarYukle() builds it again from the new values.
        editor->cl_vFormatVersion = format;
        project.cl_vOperands->cl_vEnabledTags = tags;
        editor->cl_fKonfigKomutlarYukle();

        // The hidden section has neither page nor row.
        QCOMPARE(rowTexts(editor->cl_oBolumSecici), (QStringList{"Kontaklar", "Fonksiyonlar", "Boş"}));
        QCOMPARE(editor->cl_oKomutSayfalari->count(), 3);
        // Equal order numbers: the higher command index first.
        QCOMPARE(buttonsOfPage(editor, 0), (QList<int>{2, 0, 1}));
        QCOMPARE(buttonsOfPage(editor, 1), functions);
        QVERIFY(buttonsOfPage(editor, 2).isEmpty());
        // A page without buttons keeps its empty flag, and its row is hidden.
        const QList<_cl_commandSection> &sections = editor->cl_oKutuphane.cl_vBolumListesi;
        QCOMPARE(int(sections.at(0).cl_vEmptyPage), 0);
        QCOMPARE(int(sections.at(3).cl_vEmptyPage), 1);
        // The place in the library's list and the place on screen differ. The hidden section still
        // has its entry in cl_vBolumListesi, so entry 3 gets row 2 and page 2.
        QCOMPARE(sections.at(3).cl_vListRow, 2);
        QCOMPARE(sections.at(3).cl_vPageIndex, 2);
        QVERIFY(editor->cl_oBolumSecici->item(2)->isHidden());
        QVERIFY(!editor->cl_oBolumSecici->item(1)->isHidden());

        // What a button shows, and what the quick search gets with it.
        const _cl_EditorButon *open = editor->cl_vKomutButonlari.at(1);
        // Button 1 is the second of page 0, which is command 0 in the order {2, 0, 1}. Its tool
        // tip is the status tip followed by the short name in brackets.
        QCOMPARE(open->text(), QStringLiteral("Açık kontak"));
        QCOMPARE(open->toolTip(), QStringLiteral("Açık kontak ipucu (AK)"));
        QCOMPARE(open->statusTip(), QStringLiteral("Açık kontak ipucu"));
        // The two lists run in parallel, entry n of the quick search describing button n, so a
        // change to the order of one has to be made in the other.
        QCOMPARE(editor->cl_vQuickSearchEntries.size(), editor->cl_vKomutButonlari.size());
        QCOMPARE(editor->cl_vQuickSearchEntries.at(1).cl_vShortName, QStringLiteral("AK"));
        QCOMPARE(editor->cl_vQuickSearchEntries.at(1).cl_vCommandIndex, 0);
    }

    void aReloadReplacesTheListAndItsButtons()
    {
        EditorProject project(true, library());
        _cl_editor *editor = project.cl_vEditor;
        const int buttons = editor->cl_vKomutButonlari.size();
        // A QPointer turns null when its widget is deleted. The test runs no event loop between
        // the reload and the check, so the old box has to be gone when the reload returns; a mere
        // deleteLater() would not pass.
        QPointer<QWidget> first = editor->cl_oKomutKutusu;
        editor->cl_fKonfigKomutlarYukle();
        QVERIFY(!first);
        // Equal counts show that both lists are emptied before they are filled; appending would
        // give twice as many.
        QCOMPARE(editor->cl_vKomutButonlari.size(), buttons);
        QCOMPARE(editor->cl_vQuickSearchEntries.size(), buttons);
        // Without a configured CPU the reload does nothing.
        project.cl_vOperands->cl_vCpuConfigured = 0;
        // The pointer now follows the new box. If the reload deleted that box, the QPointer would
        // be null and the comparison would fail, even if a new box got the same address.
        first = editor->cl_oKomutKutusu;
        editor->cl_fKonfigKomutlarYukle();
        QCOMPARE(editor->cl_oKomutKutusu, first);
    }

    // In the right-hand panel's width (hscale(100)) and a short height, the
    // shipped library's sections: every section name shows whole (a long one
    // on two lines), and every section's buttons show whole (a long command
    // name on two lines), scrolling when there are more than the panel is
    // tall.
    void theListFitsTheRightHandPanel()
    {
        EditorProject project(true, ShippedData::cl_fShippedFolder() + QStringLiteral("/clib_genel.xml"));
        _cl_editor *editor = project.cl_vEditor;
        QWidget *list = editor->cl_oKomutKutusu;
        list->resize(int(cl_oGlobalEnv->cl_fScaleX(100)), 300);
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        QListWidget *sections = editor->cl_oBolumSecici;
        QVERIFY(sections->count() > 10);
        // These two record that the hard cases really came up. Without them the test would also
        // pass with a library whose sections all fit and whose names are all short.
        bool scrolled = false;
        int wrapped = 0;
        for (int row = 0; row < sections->count(); ++row) {
            if (sections->item(row)->isHidden())
                continue;
            // The click goes to a point inside the viewport, so a row further down has to be
            // scrolled into view before its rectangle is taken.
            sections->scrollToItem(sections->item(row));
            QTest::mouseClick(sections->viewport(), Qt::LeftButton, Qt::NoModifier,
                              sections->visualItemRect(sections->item(row)).center());
            QCOMPARE(sections->currentRow(), row);
            // Layout requests raised by the change of page are only posted; they have to be
            // handled before the geometry is measured.
            QCoreApplication::processEvents();
            LUMERA_VERIFY_LAYOUT(list, sections->item(row)->text());
            // A QScrollArea puts its content under a viewport widget, so the stack's parent is the
            // viewport and the parent above that is the scroll area itself.
            auto *scroll = qobject_cast<QScrollArea *>(editor->cl_oKomutSayfalari->parentWidget()->parentWidget());
            QVERIFY(scroll);
            // A maximum above 0 means that the page is taller than the viewport.
            scrolled = scrolled || scroll->verticalScrollBar()->maximum() > 0;
            // A name too long for one line goes on in a second; none is cut.
            for (_cl_EditorButon *button : qAsConst(editor->cl_vKomutButonlari)) {
                // Buttons of the other pages are not visible and are passed over, as are names
                // that fit on one line and are shown unchanged.
                if (!button->isVisible() || button->cl_fShownText() == button->text())
                    continue;
                ++wrapped;
                // The line break may only take the place of a space: "A B" shown as "A\nB" turns
                // back into "A B", while a shortened or hyphenated name would not match.
                QCOMPARE(QString(button->cl_fShownText()).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                         button->text());
                QCOMPARE(button->cl_fShownToolTip(), button->toolTip());
            }
        }
        QVERIFY(scrolled);
        QVERIFY(wrapped > 0);
    }

    void aUserPicksASectionAndPlacesACommand()
    {
        EditorProject project(true, library());
        _cl_editor *editor = project.cl_vEditor;
        // The new project supplies the page that cl_oAktifLayer points to below; before this call
        // there is none to place a command on.
        QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Liste.zpr"))));
        QWidget *list = editor->cl_oKomutKutusu;
        QWidget *area = editor->cl_fContentArea();
        list->resize(400, 500);
        area->resize(800, 600);
        area->show();
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));

        QListWidget *sections = editor->cl_oBolumSecici;
        // Section 1 is clicked first and section 0 second, so the second click has to change the
        // page as well. It also leaves the contacts page in front, where the coil's button can be
        // clicked.
        const QRect functions = sections->visualItemRect(sections->item(1));
        QTest::mouseClick(sections->viewport(), Qt::LeftButton, Qt::NoModifier, functions.center());
        QCOMPARE(editor->cl_oKomutSayfalari->currentIndex(), 1);
        const QRect contacts = sections->visualItemRect(sections->item(0));
        QTest::mouseClick(sections->viewport(), Qt::LeftButton, Qt::NoModifier, contacts.center());
        QCOMPARE(editor->cl_oKomutSayfalari->currentIndex(), 0);

        _cl_layer *page = editor->cl_oAktifLayer;
        const int before = page->cl_fObjectCount();
        // The index is that of the button, not of the command: page 0 runs {2, 0, 1}, so button 2
        // carries command 1.
        QTest::mouseClick(editor->cl_vKomutButonlari.at(2), Qt::LeftButton); // the coil
        QCOMPARE(page->cl_fObjectCount(), before + 1);
        bool placed = false;
        // The count alone does not tell which command was placed. The table is searched over its
        // whole size, and since it can have empty places each one is tested for null first.
        for (int n = 0; n < _cl_layer::cl_cTableSize && !placed; ++n)
            placed = page->cl_fObject(n) && page->cl_fObject(n)->cl_vCommandIndex == 1;
        QVERIFY(placed);
        // The window's own focusWidget() is asked because it also answers when the window is not
        // the active one on the desktop.
        QCOMPARE(editor->window()->focusWidget(), editor); // the view takes the focus back
    }

    void theContextMenuFitsThePage_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("ladder page") << 0 << 0
                                     << QStringList{"Kes", "Kopyala",    "Yapıştır",  "Sil",
                                                    "-",   "Satır ekle", "Satır sil", "Etiket ekle",
                                                    "-",   "Geri al",    "İleri al",  "Komut değiştir"};
        // Rows, labels and the command exchange belong to the ladder page; the web page's menu
        // ends after undo and redo.
        QTest::newRow("web page") << 2 << 0 << QStringList{"Kes", "Kopyala", "Yapıştır", "Sil",
                                                           "-",   "Geri al", "İleri al"};
    }

    void theContextMenuFitsThePage()
    {
        QFETCH(int, group);
        QFETCH(int, kind);
        QFETCH(QStringList, entries);
        EditorProject project(true, library());
        _cl_editor *editor = project.cl_vEditor;
        QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Menu.zpr"))));
        // The ladder row uses the page a new project starts with. For the other row the page is
        // added before cl_oAktifLayer is read, so that the contact goes onto the new one.
        if (group != 0)
            QVERIFY(project.add(group, kind));
        _cl_layer *page = editor->cl_oAktifLayer;
        // One selected contact offers the exchange (where the page allows it).
        _cl_object *contact = page->cl_fCreateObject(0, QPointF(121, 50));
        QVERIFY(contact);
        // The contact is selected on the web page too, so the exchange is missing there because of
        // the page and not for want of a selection.
        contact->setSelected(true);
        editor->show();
        bool shown = false;
        QStringList seen;
        // The texts are copied while the menu is open, as its actions cannot be relied on after it
        // has closed.
        withContextMenu(
            editor, [&seen](QMenu *menu) { seen = actionTexts(menu); }, &shown);
        QVERIFY(shown);
        QCOMPARE(seen, entries);
    }

    void noMenuInLinkModeOrWithoutAPage()
    {
        EditorProject project(true, library());
        _cl_editor *editor = project.cl_vEditor;
        // The starting value does not count, since withContextMenu() sets it to false before it
        // sends the event.
        bool shown = true;
        withContextMenu(
            editor, [](QMenu *) {}, &shown);
        QVERIFY(!shown); // no page yet
        QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Link.zpr"))));
        // The page now exists, so the link mode is the one thing left that can keep the menu away.
        editor->cl_vLinkModu = 2;
        withContextMenu(
            editor, [](QMenu *) {}, &shown);
        QVERIFY(!shown);
    }

    void theExchangeKeepsTheCommonSlots()
    {
        EditorProject project(true, library());
        _cl_editor *editor = project.cl_vEditor;
        QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Degis.zpr"))));
        _cl_layer *page = editor->cl_oAktifLayer;
        _cl_object *contact = page->cl_fCreateObject(2, QPointF(121, 50)); // closed contact, two slots
        _cl_operandDataDeger *start = project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Start"));
        _cl_operandDataDeger *spare = project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Yedek"));
        contact->cl_fSetOperand(0, start);
        contact->cl_fSetOperand(1, spare);
        contact->setSelected(true);
        // Creating the contact and setting its operands may have marked the project as changed.
        // The flag is cleared so that the check below speaks for the exchange alone.
        editor->cl_vDegisiklikVar = false;
        editor->show();

        bool shown = false;
        QStringList offered;
        withContextMenu(
            editor,
            [&offered](QMenu *menu) {
                // The exchange is the last entry of the ladder page's menu, and its sub-menu hangs
                // on that action.
                QMenu *exchange = menu->actions().last()->menu();
                QVERIFY(exchange);
                // The texts are read before the trigger, which changes the contact's command and
                // with it what the sub-menu should offer.
                offered = actionTexts(exchange);
                exchange->actions().first()->trigger();
            },
            &shown);
        QVERIFY(shown);
        QCOMPARE(offered, QStringList{"Açık kontak"}); // the family without the object's own command
        // The exchange changes the object in place, so `contact` stays valid. Two slots become
        // one: slot 0 keeps its operand and slot 1 goes away with the spare.
        QCOMPARE(contact->cl_vCommandIndex, 0);
        QCOMPARE(contact->cl_fSlotCount(), 1);
        QCOMPARE(contact->cl_fOperand(0), start);
        QVERIFY(editor->cl_vDegisiklikVar);
        // Objects given to deleteLater() are freed only when their DeferredDelete event is
        // handled, so these events are delivered by hand before looking.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!editor->cl_oDegisimMenusu); // gone with the menu

        // Back to the closed contact: the new slot stays empty.
        contact->setSelected(true);
        withContextMenu(
            editor, [](QMenu *menu) { menu->actions().last()->menu()->actions().first()->trigger(); },
            &shown);
        QCOMPARE(contact->cl_vCommandIndex, 2);
        QCOMPARE(contact->cl_fOperand(0), start);
        // The spare operand is not remembered by the object. Only undo brings it back, as the next
        // test shows.
        QVERIFY(!contact->cl_fOperand(1));
    }

    // The exchange is a step of the page's history: Ctrl+Z gives the closed
    // contact back with both its operands (the spare one the open contact
    // had no slot for too), Ctrl+Y the open contact again.
    void theExchangeIsTakenBackWithCtrlZ()
    {
        EditorProject project(true, library());
        _cl_editor *editor = project.cl_vEditor;
        QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("GeriAl.zpr"))));
        _cl_layer *page = editor->cl_oAktifLayer;
        _cl_object *contact = page->cl_fCreateObject(2, QPointF(121, 50));
        _cl_operandDataDeger *start = project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Start"));
        _cl_operandDataDeger *spare = project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Yedek"));
        contact->cl_fSetOperand(0, start);
        contact->cl_fSetOperand(1, spare);
        contact->setSelected(true);
        editor->show();
        bool shown = false;
        withContextMenu(
            editor, [](QMenu *menu) { menu->actions().last()->menu()->actions().first()->trigger(); },
            &shown);
        QVERIFY(shown);
        QCOMPARE(contact->cl_vCommandIndex, 0);
        QCOMPARE(contact->cl_fSlotCount(), 1);

        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        // Undo works on the same object, so the pointer is still good. The second operand has to
        // come from the history, since the open contact had only one slot to keep.
        QCOMPARE(contact->cl_vCommandIndex, 2);
        QCOMPARE(contact->cl_fOperand(0), start);
        QCOMPARE(contact->cl_fOperand(1), spare);
        QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(contact->cl_vCommandIndex, 0);
        QCOMPARE(contact->cl_fSlotCount(), 1);
        QCOMPARE(contact->cl_fOperand(0), start);
    }

    void theConfigurationWindowEndsTheLinkFirst()
    {
        EditorProject project(true, library());
        _cl_editor *editor = project.cl_vEditor;
        QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Konfig.zpr"))));
        // The test owns the device. The map holds only the pointer, so the entry is taken out
        // before the device is deleted, while cl_vMac can still be read as the key.
        auto *device = new _cl_DeviceObject;
        device->cl_vMac = QStringLiteral("AA:BB:CC:00:00:10");
        cl_oDeviceMap.insert(device->cl_vMac, device);
        editor->cl_fSetLinkDevice(device);
        editor->cl_fsetEnablePLCButonlar();
        editor->cl_vLinkModu = 2;
        // Cleared so that the check after the call shows that opening the configuration window
        // itself marks the project as changed.
        editor->cl_vDegisiklikVar = false;
        editor->cl_fKonfigPencereAcilacak();
        QCOMPARE(editor->cl_vLinkModu, quint8(0));
        QVERIFY(editor->cl_vDegisiklikVar);
        QCOMPARE(editor->cl_oPLCCalisButonu->window()->focusWidget(),
                 static_cast<QWidget *>(editor->cl_oPLCCalisButonu));
        cl_oDeviceMap.remove(device->cl_vMac);
        delete device;
    }

    void theExchangeNeedsOneCommandOfAFamily()
    {
        EditorProject project(true, library());
        _cl_editor *editor = project.cl_vEditor;
        QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Tek.zpr"))));
        _cl_layer *page = editor->cl_oAktifLayer;
        _cl_object *a = page->cl_fCreateObject(0, QPointF(121, 50));
        _cl_object *b = page->cl_fCreateObject(2, QPointF(121, 160));
        _cl_object *coil = page->cl_fCreateObject(1, QPointF(121, 270)); // no family
        QVERIFY(!editor->cl_fKomutDegisMenusu());                        // nothing selected
        // Commands 0 and 2 belong to the same family, so it is the number of selected objects that
        // rules the menu out here.
        a->setSelected(true);
        b->setSelected(true);
        QVERIFY(!editor->cl_fKomutDegisMenusu());
        page->clearSelection();
        coil->setSelected(true);
        QVERIFY(!editor->cl_fKomutDegisMenusu());
        page->clearSelection();
        b->setSelected(true);
        // The menu returned belongs to the caller, and the unique_ptr frees it at the end of the
        // test.
        std::unique_ptr<QMenu> menu(editor->cl_fKomutDegisMenusu());
        QVERIFY(menu);
        QCOMPARE(editor->cl_vSeciliKomut, b->cl_vItemNo);
        // The list holds the whole family, the object's own command 2 included, although the
        // sub-menu leaves that one out. An index into the list is therefore not the same as a
        // position in the menu.
        QCOMPARE(editor->cl_vDegisimKomutlari, (QList<int>{0, 2}));
    }
};

LUMERA_TEST_MAIN(TestCommandList)
#include "tst_commandlist.moc"
