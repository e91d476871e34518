// The find and error list: the requests its tabs send, the clicks it routes,
// and, with the editor behind it, a search and a replace over a project of
// two pages, a click that opens the page and selects the object, and the
// lines the scene and the project reader report into it.
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/findentry.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "ladder/scene/undocommands.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/ladder/editor/fakesections.h"
#include "tests/ladder/editor/projectstream.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/paintedtext.h"
#include "tests/support/testenvironment.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QUndoStack>

using namespace lumera;
using namespace lumera::test;

namespace {

// Path of the command library fixture that TwoPages opens its project with. The Turkish command
// names in the expected rows (Açık kontak, Bobin, Kapalı kontak) are what the placed commands 0, 1
// and 2 are listed as.
QString library()
{
    return fixturePath(QStringLiteral("ladder/editor/clib_commands.xml"));
}

// Texts of the rows in display order, headings and plain messages included, so a comparison with
// it checks content, order and count at once.
QStringList rows(const _cl_findlist *list)
{
    QStringList texts;
    for (int i = 0; i < list->listWidget->count(); ++i)
        texts.append(list->listWidget->item(i)->text());
    return texts;
}

// Clicks the middle of a row the way a user does. visualItemRect() answers in viewport
// coordinates, which is why the click goes to the viewport and not to the list widget itself.
void clickRow(_cl_findlist *list, int row)
{
    QListWidget *widget = list->listWidget;
    const QRect rect = widget->visualItemRect(widget->item(row));
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// A project of two pages: the main program and a sub-program, each with a few
// commands and operands, and one C program.
struct TwoPages
{
    // Builds the whole project through the editor, so page numbers and item numbers are the ones
    // the editor gives out. The spellings are chosen to tell the search flags apart: X1, X10 and
    // x1 differ by length or case only, and one object has its X1 in the second slot.
    TwoPages() : project(true, library())
    {
        editor = project.cl_vEditor;
        editor->cl_fSetGroupSection(&groups);
        QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Iki.zpr"))));
        main = editor->cl_oLayerList.first();
        _cl_projeOgesi *added = project.add(1, 0, QStringLiteral("Dolum"));
        QVERIFY(added);
        sub = added->cl_oLayer;
        _cl_projeOgesi *program = project.add(1, 1, QStringLiteral("Hesap"));
        QVERIFY(program && program->cl_oCProgram);
        program->cl_oCProgram->cl_vAd = QStringLiteral("Hesap");
        // Holds "X1" only as part of X10, and names Motor, which no placed object uses. A search
        // for Motor can therefore give nothing but the C program's line.
        program->cl_oCProgram->cl_vKod = QStringLiteral("int a = X10 + Motor;");
        cProgramNumber = program->cl_oCProgram->cl_vNo;
        // Goes back to the main page after the sub-program and the C program were added. Tests
        // that check a page change rely on starting from main.
        editor->cl_fLadderScrolYap(main->cl_vPageNumber, -1);

        // Command 0 with X1 in its first slot: the plain hit for an exact search.
        mainNo = place(main, 0, 50, {QStringLiteral("X1")});
        // X10 contains X1 without being it, so it is a hit only when whole word is off.
        mainOut = place(main, 1, 160, {QStringLiteral("X10")});
        // The lower-case x1 is an operand of its own beside X1. It must drop out of exact searches
        // and stay as it is in a replace of X1.
        subNo = place(sub, 0, 50, {QStringLiteral("x1")});
        // Slot 0 gets kontakX, which also contains part of the command's own name, and slot 1 gets
        // X1. This one object covers a hit outside the first slot and a double listing for
        // "kontak".
        subNc = place(sub, 2, 160, {QStringLiteral("kontakX"), QStringLiteral("X1")});
        groups.groups = {
            {QStringLiteral("Sicaklar"), QStringLiteral("unsigned short "), 2, {QStringLiteral("X1")}}};
    }

    // Puts one command on the page and fills its slots 0, 1, ... in the order of the names. A name
    // used before gives the same operand again, so X1 on both pages is one shared operand. Returns
    // the item number, by which tests look the object up later, or -1 when the page creates no
    // object.
    int place(_cl_layer *page, int command, double y, const QStringList &operands)
    {
        _cl_object *object = page->cl_fCreateObject(command, QPointF(121, y));
        if (!object)
            return -1;
        for (int slot = 0; slot < operands.size(); ++slot)
            object->cl_fSetOperand(slot, project.cl_vOperands->cl_fGetOrCreateOperand(operands.at(slot)));
        return object->cl_vItemNo;
    }

    // The line a ladder hit gets in the list: page name, slash, command name, without the operand.
    // For the sub-program and command 2 that is "Dolum/Kapalı kontak".
    QString entry(_cl_layer *page, const QString &command) const
    {
        return page->cl_vName + QLatin1Char('/') + command;
    }

    // The editor below is taken from this project, and the pages from that editor. The struct only
    // borrows those pointers and deletes none of them.
    EditorProject project;
    FakeGroups groups;
    // The defaults of these members stay in place if a check in the constructor fails, because
    // QVERIFY returns from it at that point.
    _cl_editor *editor = nullptr;
    _cl_layer *main = nullptr;
    _cl_layer *sub = nullptr;
    int cProgramNumber = -1;
    // Item numbers, to be used together with their page: mainNo and mainOut with main, subNo and
    // subNc with sub.
    int mainNo = -1, mainOut = -1, subNo = -1, subNc = -1;
};

} // namespace

// The first half gives a bare panel an operand manager and watches its signals with spies, so a
// request is seen but nobody answers it. The second half uses the panel inside a real editor,
// where requests fill the list and clicks move the view. Each test builds its own objects, and
// apart from the id counter reset below they share no members.
class TestFindList : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and before each data row. The id counter is
    // global, so without the reset it would go on from wherever the previous test left it.
    void init() { cl_oGlobalEnv->cl_vIdCounter = 100; }

    // ---- The panel on its own ------------------------------------------------------

    void searchRequestsCarryTheTextAndBothFlags_data()
    {
        // The trigger is a label that the test turns into a click or a key press. The two flags
        // are what the request must carry after it.
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        QTest::newRow("Listele, both on") << "list" << true << true;
        // Both boxes start checked, so a single toggle turns one flag off, and the toggle itself
        // is what sends the request.
        QTest::newRow("Aa toggled off") << "case" << false << true;
        QTest::newRow("whole word toggled off") << "word" << true << false;
        QTest::newRow("Return in the field") << "return" << true << true;
    }

    void searchRequestsCarryTheTextAndBothFlags()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        // The manager works on a plain pointer into this table of empty slots. The vector has to
        // be declared first, so that it is destroyed after the manager and the panel.
        QVector<_cl_operandDataDeger *> operandSlots(cl_vOperandSlotCount, nullptr);
        _cl_operandManager operands(operandSlots.data());
        _cl_findlist list(&operands);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // An old row, so that the empty list at the end proves a removal and not just a list that
        // was never filled.
        list.cl_fAddEntry(1, 2, QStringLiteral("eski satır"), 0);
        QSignalSpy searched(&list, &_cl_findlist::cl_fKomutListesiYap);
        QSignalSpy cleared(&list, &_cl_findlist::cl_fSigListeTemizle);

        // Typing alone must not search: a request sent halfway would carry "Mo" or "Moto" and fail
        // the comparison with "Motor" below.
        QTest::keyClicks(list.comboBox->lineEdit(), QStringLiteral("Motor"));
        if (trigger == QLatin1String("list"))
            QTest::mouseClick(list.pushButton, Qt::LeftButton);
        else if (trigger == QLatin1String("case"))
            QTest::keyClick(list.checkBox, Qt::Key_Space);
        else if (trigger == QLatin1String("word"))
            QTest::keyClick(list.checkBox_2, Qt::Key_Space);
        else
            QTest::keyClick(list.comboBox->lineEdit(), Qt::Key_Return);

        // Return in an editable combo box activates it twice (the field's
        // return and its end of editing); each request is the same.
        QVERIFY(!searched.isEmpty());
        QVERIFY(searched.count() <= (trigger == QLatin1String("return") ? 2 : 1));
        // Text, match case, whole word, in that order. After the "case" trigger, for example, the
        // request has to be {"Motor", false, true}.
        for (const QList<QVariant> &request : qAsConst(searched))
            QCOMPARE(request, (QList<QVariant>{QStringLiteral("Motor"), matchCase, wholeWord}));
        // The old result went before the new request.
        QCOMPARE(cleared.count(), searched.count());
        // With no editor connected, nothing refills the list after the request. The visible rows
        // and the entry records behind them must both be gone, as the two are kept in step.
        QCOMPARE(list.listWidget->count(), 0);
        QVERIFY(list.cl_fEntries().isEmpty());
    }

    // Clearing belongs to sending a request, not to pressing a button. With an empty field neither
    // the button nor a toggled box sends one, so the row that is there stays.
    void anEmptySearchLeavesTheListAlone()
    {
        QVector<_cl_operandDataDeger *> operandSlots(cl_vOperandSlotCount, nullptr);
        _cl_operandManager operands(operandSlots.data());
        _cl_findlist list(&operands);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.cl_fErrorTextEkle(QStringLiteral("duruyor"));
        QSignalSpy searched(&list, &_cl_findlist::cl_fKomutListesiYap);
        QTest::mouseClick(list.pushButton, Qt::LeftButton);
        QTest::keyClick(list.checkBox, Qt::Key_Space);
        QCOMPARE(searched.count(), 0);
        QCOMPARE(rows(&list), QStringList{"duruyor"});
    }

    // Walks the tabs in the order 0, 1, 2 and back to 0, pressing the buttons of each. Rows are
    // added by hand in between, because a tab change empties the list and the next check would
    // otherwise have nothing to see removed.
    void replaceCompileAndTabsSendTheirRequests()
    {
        QVector<_cl_operandDataDeger *> operandSlots(cl_vOperandSlotCount, nullptr);
        _cl_operandManager operands(operandSlots.data());
        _cl_findlist list(&operands);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy replaced(&list, &_cl_findlist::cl_fKomutListesiDegistir);
        QSignalSpy compiled(&list, &_cl_findlist::cl_fSigCompile);
        QSignalSpy cleared(&list, &_cl_findlist::cl_fSigListeTemizle);

        // "Değiştir": a tab change empties the list.
        list.cl_fAddEntry(0, 0, QStringLiteral("satır"), 0);
        list.tabWidget->tabBar()->setFocus();
        QTest::keyClick(list.tabWidget->tabBar(), Qt::Key_Right);
        QCOMPARE(list.tabWidget->currentIndex(), 1);
        QCOMPARE(list.listWidget->count(), 0);
        // Checked before the replace button is pressed, so this one clearing can only come from
        // the tab change.
        QCOMPARE(cleared.count(), 1);
        QTest::keyClicks(list.comboBox_2->lineEdit(), QStringLiteral("Eski"));
        QTest::keyClicks(list.comboBox_3->lineEdit(), QStringLiteral("Yeni"));
        // Put back after the tab change removed the first one: the empty list below is then the
        // work of the replace request.
        list.cl_fAddEntry(0, 0, QStringLiteral("satır"), 0);
        QTest::mouseClick(list.pushButton_3, Qt::LeftButton);
        QCOMPARE(replaced.count(), 1);
        // The name to look for is the first argument and the new name the second. Swapped, the
        // replace would run backwards.
        QCOMPARE(replaced.at(0).at(0).toString(), QStringLiteral("Eski"));
        QCOMPARE(replaced.at(0).at(1).toString(), QStringLiteral("Yeni"));
        QCOMPARE(list.listWidget->count(), 0);

        // "Hatalar": "Listele" asks for the pre-build pass.
        QTest::keyClick(list.tabWidget->tabBar(), Qt::Key_Right);
        QCOMPARE(list.tabWidget->currentIndex(), 2);
        QTest::mouseClick(list.pushButton_4, Qt::LeftButton);
        QCOMPARE(compiled.count(), 1);

        // "Temizle" on the find tab.
        list.tabWidget->setCurrentIndex(0);
        // Added after the switch to tab 0, since the switch empties the list by itself.
        list.cl_fAddEntry(0, 0, QStringLiteral("satır"), 0);
        QTest::mouseClick(list.pushButton_2, Qt::LeftButton);
        QCOMPARE(list.listWidget->count(), 0);
    }

    // The second column holds labels for the three signals, with an empty text where no signal may
    // come. Kind 7 stands for a value the panel does not know, which has to be ignored like a
    // message line.
    void aClickGoesWhereItsKindLeads_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("signal");
        QTest::newRow("ladder object") << 0 << "scroll";
        QTest::newRow("C program") << 1 << "code";
        QTest::newRow("panel object") << 2 << "panel";
        QTest::newRow("message line") << -1 << "";
        QTest::newRow("unknown kind") << 7 << "";
    }

    void aClickGoesWhereItsKindLeads()
    {
        QFETCH(int, kind);
        QFETCH(QString, signal);
        QVector<_cl_operandDataDeger *> operandSlots(cl_vOperandSlotCount, nullptr);
        _cl_operandManager operands(operandSlots.data());
        _cl_findlist list(&operands);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy scrolled(&list, &_cl_findlist::cl_fScrollYap);
        QSignalSpy code(&list, &_cl_findlist::cl_sCCodeAc);
        QSignalSpy panel(&list, &_cl_findlist::cl_sHMIOBjectSec);
        // A heading in row 0 puts the target into row 1, so a click that always used the first
        // entry would be noticed.
        list.cl_fAddEntry(-1, 0, QStringLiteral("başlık"), -1);
        // Two different numbers, so that a signal with its arguments swapped fails the comparison
        // with {14, 33}.
        list.cl_fAddEntry(14, 33, QStringLiteral("hedef"), kind);
        QCOMPARE(list.listWidget->item(1)->toolTip(), QStringLiteral("hedef"));
        clickRow(&list, 1);
        // All three spies are checked for each kind: the right signal has to come exactly once and
        // the other two not at all.
        QCOMPARE(scrolled.count(), signal == QLatin1String("scroll") ? 1 : 0);
        QCOMPARE(code.count(), signal == QLatin1String("code") ? 1 : 0);
        QCOMPARE(panel.count(), signal == QLatin1String("panel") ? 1 : 0);
        if (!scrolled.isEmpty())
            QCOMPARE(scrolled.at(0), (QList<QVariant>{14, 33}));
        if (!code.isEmpty())
            QCOMPARE(code.at(0).at(0).toInt(), 14);
        if (!panel.isEmpty())
            QCOMPARE(panel.at(0), (QList<QVariant>{14, 33}));
        // The heading line leads nowhere.
        clickRow(&list, 0);
        // The counts run on from the first click, so the sum has to stay what it was: 1 for kinds
        // 0, 1 and 2, and 0 for kinds -1 and 7.
        QCOMPARE(scrolled.count() + code.count() + panel.count(), signal.isEmpty() ? 0 : 1);
    }

    // Follows the three name fields through operands being created and deleted, first while the
    // panel is visible and then while it is hidden. The refill must reach all three fields without
    // touching their text.
    void theFieldsCompleteTheProjectsOperandsAndKeepWhatWasTyped()
    {
        QVector<_cl_operandDataDeger *> operandSlots(cl_vOperandSlotCount, nullptr);
        _cl_operandManager operands(operandSlots.data());
        _cl_findlist list(&operands);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Typed before any operand exists, so the refill that follows meets a field that is
        // already in use.
        QTest::keyClicks(list.comboBox->lineEdit(), QStringLiteral("Mo"));
        operands.cl_fGetOrCreateOperand(QStringLiteral("Motor"));
        operands.cl_fGetOrCreateOperand(QStringLiteral("Pompa"));
        // The fields are refilled once for the two, when control returns to
        // the event loop.
        QCOMPARE(list.comboBox->count(), 0);
        // Lets the postponed refill run. Up to here the fields are still empty although both
        // operands exist.
        QCoreApplication::processEvents();
        for (QComboBox *combo : {list.comboBox, list.comboBox_2, list.comboBox_3}) {
            QCOMPARE(combo->count(), 2);
            QCOMPARE(combo->itemText(0), QStringLiteral("Motor"));
            QVERIFY(combo->completer());
        }
        // Each field has a completer of its own from the manager, numbered by field, because a
        // QCompleter works for one widget at a time.
        QCOMPARE(list.comboBox->completer(), operands.cl_fCompleter(0));
        QCOMPARE(list.comboBox_3->completer(), operands.cl_fCompleter(2));
        // A QComboBox selects its first item when an empty one is filled, which would write
        // "Motor" into the field. The typed "Mo" has to survive that, and a field left empty has
        // to stay empty.
        QCOMPARE(list.comboBox->currentText(), QStringLiteral("Mo"));
        QCOMPARE(list.comboBox_2->currentText(), QString());

        // A hidden panel is refilled when it is shown again, with what the
        // project holds then.
        list.hide();
        operands.cl_fDeleteOperand(QStringLiteral("Motor"));
        operands.cl_fGetOrCreateOperand(QStringLiteral("Vana"));
        QCoreApplication::processEvents();
        // Still the old two, Motor and Pompa. The new content has two names as well, Vana and
        // Pompa, so it is the item texts below that show the refill.
        QCOMPARE(list.comboBox_2->count(), 2);
        // No event loop is run between this and the checks, so the refill has to happen as part of
        // showing the panel.
        list.show();
        for (QComboBox *combo : {list.comboBox, list.comboBox_2, list.comboBox_3}) {
            QCOMPARE(combo->count(), 2);
            // Vana was created last but comes first: it is listed where the deleted Motor stood.
            QCOMPARE(combo->itemText(0), QStringLiteral("Vana"));
            QCOMPARE(combo->itemText(1), QStringLiteral("Pompa"));
        }
        QCOMPARE(list.comboBox->completer(), operands.cl_fCompleter(0));
    }

    // The completion list open under the search field takes the mouse:
    // one click on a button of the panel still does what the button says.
    // The clicks go in through the window, as the desktop delivers them, so
    // the open list gets them first; the X11 desktop passes the press that
    // closes a list on to nobody, and so does the list here.
    void oneClickWhileTheCompletionListIsOpen_data()
    {
        // Object names of the buttons, which the test hands to findChild(), and the number of
        // searches one click on each must cause.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("searches");
        QTest::newRow("Listele") << "pushButton" << 1;
        QTest::newRow("Temizle") << "pushButton_2" << 0;
    }

    void oneClickWhileTheCompletionListIsOpen()
    {
        QFETCH(QString, button);
        QFETCH(int, searches);
        QVector<_cl_operandDataDeger *> operandSlots(cl_vOperandSlotCount, nullptr);
        _cl_operandManager operands(operandSlots.data());
        operands.cl_fGetOrCreateOperand(QStringLiteral("Motor"));
        operands.cl_fGetOrCreateOperand(QStringLiteral("Motor2"));
        _cl_findlist list(&operands);
        QSignalSpy requests(&list, &_cl_findlist::cl_fKomutListesiYap);
        list.show();
        list.activateWindow();
        // Waits for an active window and not only an exposed one, since the field needs the
        // keyboard focus for its completion list.
        QVERIFY(QTest::qWaitForWindowActive(&list));

        // Gives "Temizle" a row to remove, and "Listele" an old result to clear away.
        list.cl_fErrorTextEkle(QStringLiteral("an earlier result"));
        QTest::keyClicks(list.comboBox->lineEdit(), QStringLiteral("Mo"));
        QAbstractItemView *completions = list.comboBox->completer()->popup();
        QTRY_VERIFY(completions->isVisible());
        // "Mo" is the beginning of both Motor and Motor2, so two entries are offered and the list
        // is really in use when the click comes.
        QCOMPARE(completions->model()->rowCount(), 2);
        // With this attribute Qt does not repeat the press that closes a popup for the widget
        // under it. The button can then react only if the panel itself sees to it.
        completions->setAttribute(Qt::WA_NoMouseReplay);

        auto *target = list.findChild<QAbstractButton *>(button);
        QVERIFY(target && target->isVisible());
        // Mouse positions for a window handle are in the coordinates of the top-level widget, so
        // the button's centre is mapped to the panel first.
        QTest::mouseClick(list.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          target->mapTo(&list, target->rect().center()));
        QVERIFY(!completions->isVisible());
        // Exactly once: a click that reached the button by two ways would search twice, and one
        // swallowed by the closing list not at all.
        QCOMPARE(requests.count(), searches);
        if (searches) {
            QCOMPARE(requests.first().value(0).toString(), QStringLiteral("Mo"));
            QCOMPARE(requests.first().value(1).toBool(), true);
            QCOMPARE(requests.first().value(2).toBool(), true);
        }
        // Both start on an empty result list (a search lists
        // what it finds there); the typed text stays.
        QCOMPARE(rows(&list), QStringList());
        QCOMPARE(list.comboBox->currentText(), QStringLiteral("Mo"));
    }

    // A long completion list opens where it leaves the tab's buttons and
    // fields free: a click at "Listele" searches for what was typed and
    // picks no entry of the list.
    void aLongCompletionListLeavesTheButtonsFree_data()
    {
        // Each row names the tab, the field typed into and the button clicked. Both fields of the
        // replace tab are covered, as their lists open from different places.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::newRow("Bul: Listele") << 0 << "comboBox"
                                      << "pushButton";
        QTest::newRow("Değiştir: text to find") << 1 << "comboBox_2"
                                                << "pushButton_3";
        QTest::newRow("Değiştir: replacement") << 1 << "comboBox_3"
                                               << "pushButton_3";
    }

    void aLongCompletionListLeavesTheButtonsFree()
    {
        QFETCH(int, tab);
        QFETCH(QString, field);
        QFETCH(QString, button);
        QVector<_cl_operandDataDeger *> operandSlots(cl_vOperandSlotCount, nullptr);
        _cl_operandManager operands(operandSlots.data());
        // Five names with the same beginning, so that "CPU_" offers all of them and the list is
        // long enough to reach over neighbouring controls.
        for (const char *name : {"CPU_Osc_1ms", "CPU_LogStatus", "CPU_Run", "CPU_Hata", "CPU_Saat"})
            operands.cl_fGetOrCreateOperand(QString::fromLatin1(name));
        _cl_findlist list(&operands);
        QSignalSpy searched(&list, &_cl_findlist::cl_fKomutListesiYap);
        QSignalSpy replaced(&list, &_cl_findlist::cl_fKomutListesiDegistir);
        list.show();
        list.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        QTabBar *tabs = list.tabWidget->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(tab).center());
        QCOMPARE(list.tabWidget->currentIndex(), tab);

        auto *combo = list.findChild<QComboBox *>(field);
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("CPU_"));
        QAbstractItemView *completions = combo->completer()->popup();
        QTRY_VERIFY(completions->isVisible());
        QCOMPARE(completions->model()->rowCount(), 5);
        completions->setAttribute(Qt::WA_NoMouseReplay);
        // What the user sees: the list shows its entries, and none of the
        // tab's buttons or other fields lies under it.
        QVERIFY(completions->height() >= 3 * completions->sizeHintForRow(0));
        // A popup is a window of its own, so its geometry is in screen coordinates. The controls
        // are mapped with mapToGlobal() to be comparable.
        const QRect shown = completions->geometry();
        // Looks at the current tab page only, and there at buttons and combo boxes. A QCheckBox is
        // a QAbstractButton and so counts too. The field being typed into is left out, as are
        // hidden controls.
        for (QWidget *control : list.tabWidget->currentWidget()->findChildren<QWidget *>()) {
            if ((qobject_cast<QAbstractButton *>(control) || qobject_cast<QComboBox *>(control)) &&
                control != combo && control->isVisible())
                QVERIFY2(!shown.intersects(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())),
                         qPrintable(control->objectName()));
        }
        // Typing on keeps it there.
        QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
        // "CPU" still matches all five names, so the list stays open. Its place is checked again
        // because a changed text can make the completer lay it out anew.
        QTRY_VERIFY(completions->isVisible());
        QVERIFY(!completions->geometry().intersects(
            QRect(list.findChild<QWidget *>(button)->mapToGlobal(QPoint(0, 0)),
                  list.findChild<QWidget *>(button)->size())));
        // Restores "CPU_", the text the request is expected to carry.
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("_"));

        auto *target = list.findChild<QAbstractButton *>(button);
        QTest::mouseClick(list.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          target->mapTo(&list, target->rect().center()));
        QVERIFY(!completions->isVisible());
        // Had the click landed on an entry of the list, the field would now hold a full name such
        // as "CPU_Run".
        QCOMPARE(combo->currentText(), QStringLiteral("CPU_"));
        if (tab == 0) {
            QCOMPARE(searched.count(), 1);
            QCOMPARE(searched.first().value(0).toString(), QStringLiteral("CPU_"));
        } else {
            // The typed text has to arrive as argument 0 from comboBox_2 and as argument 1 from
            // comboBox_3. The other field is empty in both rows, and the request is sent all the
            // same.
            QCOMPARE(replaced.count(), 1);
            QCOMPARE(replaced.first().value(field == QLatin1String("comboBox_2") ? 0 : 1).toString(),
                     QStringLiteral("CPU_"));
        }
    }

    // ---- With the editor ------------------------------------------------------------

    void aSearchOverTwoPagesListsEveryHit_data()
    {
        // In the expected rows "main/" stands for the real name of the main page, which the test
        // puts in before comparing.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QStringList>(
            "expected"); // page/command, in page and item order; then groups, C programs

        // X1, X10 and x1 all contain the text when case is ignored, so each of the four objects is
        // hit once. The group with X1 and the C program give no line for the lower-case text.
        QTest::newRow("x1, neither flag")
            << "x1" << false << false
            << QStringList{"main/Açık kontak", "main/Bobin", "Dolum/Açık kontak", "Dolum/Kapalı kontak"};
        // C code is searched case-sensitively, anywhere ("X10" holds "X1").
        QTest::newRow("X1 exact") << "X1" << true << true
                                  << QStringList{"main/Açık kontak", "Dolum/Kapalı kontak", " Küme:Sicaklar",
                                                 " C Alt Programı : Hesap"};
        // Against the first row only main/Bobin is gone: its X10 contains x1 but is not the whole
        // name.
        QTest::newRow("x1 whole word, any case")
            << "x1" << false << true
            << QStringList{"main/Açık kontak", "Dolum/Açık kontak", "Dolum/Kapalı kontak"};
        // A command name that contains the text is listed; an object whose
        // operand matches as well is listed twice.
        QTest::newRow("kontak in names and operands")
            << "kontak" << false << false
            << QStringList{"main/Açık kontak", "Dolum/Açık kontak", "Dolum/Kapalı kontak",
                           "Dolum/Kapalı kontak"};
        // Command names are always searched for the lower-cased text, while
        // operand names keep their case.
        QTest::newRow("Kontak with match case")
            << "Kontak" << true << false
            << QStringList{"main/Açık kontak", "Dolum/Açık kontak", "Dolum/Kapalı kontak"};
        // No name on the pages, in the group or in the C code contains it, so the list has to stay
        // empty.
        QTest::newRow("no hit") << "Vana" << false << false << QStringList{};
    }

    void aSearchOverTwoPagesListsEveryHit()
    {
        QFETCH(QString, text);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        QFETCH(QStringList, expected);
        TwoPages project;
        _cl_findlist *list = project.editor->cl_oFindList;
        // The pattern is tied to the start of the text, so only the page part of a row is
        // exchanged.
        expected.replaceInStrings(QRegularExpression(QStringLiteral("^main/")), project.main->cl_vName + "/");

        // The search is called on the editor directly here. The clearing that the panel does
        // before its own request has to be done by hand.
        list->cl_fClearitems();
        project.editor->cl_fKomutListesiYap(text, matchCase, wholeWord);
        QCOMPARE(rows(list), expected);
        // The flag goes up with every search, even the one without hits.
        QVERIFY(project.editor->cl_vBulIsaretli);
        QVERIFY(project.project.cl_vWarnings.isEmpty()); // a search without hits says nothing
        // Sorts the lines by how their text begins and checks where each leads: C programs by
        // their number, groups nowhere, and ladder hits to a page and an item on it.
        for (const _cl_findEntry *entry : list->cl_fEntries()) {
            if (entry->cl_vText.startsWith(QStringLiteral(" C Alt"))) {
                QCOMPARE(entry->cl_vKind, 1);
                QCOMPARE(entry->cl_vFirst, project.cProgramNumber);
            } else if (entry->cl_vText.startsWith(QStringLiteral(" Küme"))) {
                QCOMPARE(entry->cl_vKind, -1);
                QCOMPARE(entry->cl_vFirst, -1);
            } else {
                QCOMPARE(entry->cl_vKind, 0);
                // The page is worked out from the line's text and then compared with the stored
                // number, so a line that names one page and leads to the other is caught.
                const _cl_layer *page =
                    entry->cl_vText.startsWith(project.main->cl_vName) ? project.main : project.sub;
                QCOMPARE(entry->cl_vFirst, page->cl_vPageNumber);
                QVERIFY(page->cl_fObject(entry->cl_vSecond));
            }
        }
    }

    // Besides filling the list, a search leaves marks on the objects themselves: one on the
    // operand slot that matched and another on objects whose command name matched.
    void theFindListMarksTheOperandsItFound()
    {
        TwoPages project;
        project.editor->cl_fKomutListesiYap(QStringLiteral("X1"), true, true);
        // This object holds kontakX in slot 0 and X1 in slot 1, so the exact search for X1 has to
        // pass over the first slot and mark the second.
        const _cl_object *nc = project.sub->cl_fObject(project.subNc);
        // The first matching slot is marked, the slots before it cleared.
        QCOMPARE(int(nc->cl_fOperand(1)->cl_vOperandMark), 1);
        QCOMPARE(int(nc->cl_fOperand(0)->cl_vOperandMark), 0);
        // A hit by command name this time: the open contact is highlighted, while the Bobin with
        // X10 matches neither by name nor by operand.
        project.editor->cl_fKomutListesiYap(QStringLiteral("kontak"), false, false);
        QVERIFY(project.sub->cl_fObject(project.subNo)->cl_vFindHighlight);
        QVERIFY(!project.main->cl_fObject(project.mainOut)->cl_vFindHighlight);
        // Clearing the list takes the marks' flag down.
        project.editor->cl_oFindList->cl_fClearitems();
        QVERIFY(!project.editor->cl_vBulIsaretli);
    }

    // The whole way from typing to result: the panel sends the search, the editor fills the list,
    // a click on the line changes the page and selects the object, and a C program line opens the
    // program instead.
    void clickingAnEntryOpensThePageAndSelectsTheObject()
    {
        TwoPages project;
        _cl_editor *editor = project.editor;
        _cl_findlist *list = editor->cl_oFindList;
        QWidget *area = editor->cl_fContentArea();
        area->resize(900, 600);
        area->show();
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        // With both flags on, only slot 0 of the sub-program's closed contact matches. Its command
        // name does not contain the whole text, so there is one line and not two.
        QTest::keyClicks(list->comboBox->lineEdit(), QStringLiteral("kontakX"));
        QTest::mouseClick(list->pushButton, Qt::LeftButton);
        QCOMPARE(rows(list), QStringList{project.entry(project.sub, QStringLiteral("Kapalı kontak"))});
        // Listing a hit on another page must not change the page; only the click may.
        QCOMPARE(editor->cl_oAktifLayer, project.main);

        clickRow(list, 0);
        QCOMPARE(editor->cl_oAktifLayer, project.sub);
        // The active page and the scene the view shows are separate things, and both have to
        // follow the click.
        QCOMPARE(editor->scene(), project.sub);
        const QList<QGraphicsItem *> selected = project.sub->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(static_cast<_cl_object *>(selected.first())->cl_vItemNo, project.subNc);

        // A C program line opens the program.
        QTest::keyClick(list->comboBox->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        // Replaces the text selected just before; without that selection the field would hold
        // "kontakXMotor".
        QTest::keyClicks(list->comboBox->lineEdit(), QStringLiteral("Motor"));
        QTest::mouseClick(list->pushButton, Qt::LeftButton);
        QCOMPARE(rows(list), QStringList{" C Alt Programı : Hesap"});
        clickRow(list, 0);
        QVERIFY(editor->cl_vCProgramAcik);
    }

    // Calls the replace on the editor directly and checks its message, the operands on both pages
    // and the lines it lists.
    void replaceChangesTheFirstSlotAndCounts()
    {
        TwoPages project;
        _cl_editor *editor = project.editor;
        // The new name has to exist as an operand before the replace, which does not create it.
        // The second half shows what happens when it does not.
        _cl_operandDataDeger *y1 = project.project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Y1"));
        // Lowered here so that the check further down shows the replace raising it.
        editor->cl_vDegisiklikVar = false;
        editor->cl_fKomutDegistir(QStringLiteral("X1"), QStringLiteral("Y1"));
        // Two changes: X1 on the main page and X1 in the second slot on the sub-program. X10 and
        // the lower-case x1 are other operands and do not count.
        QVERIFY(project.project.warned(QStringLiteral("Değiştirilen operand adedi:2"), 0));
        QCOMPARE(project.main->cl_fObject(project.mainNo)->cl_fOperand(0), y1);
        QCOMPARE(project.sub->cl_fObject(project.subNc)->cl_fOperand(1), y1);
        QCOMPARE(project.sub->cl_fObject(project.subNo)->cl_fOperand(0)->cl_vName, QStringLiteral("x1"));
        // The objects that were changed are listed, in page order and under the same texts as
        // search hits.
        QCOMPARE(rows(editor->cl_oFindList), (QStringList{project.entry(project.main, "Açık kontak"),
                                                          project.entry(project.sub, "Kapalı kontak")}));
        QVERIFY(editor->cl_vDegisiklikVar);

        // A replacement that is not an operand changes nothing.
        editor->cl_oFindList->cl_fClearitems();
        editor->cl_fKomutDegistir(QStringLiteral("X10"), QStringLiteral("Yok"));
        QVERIFY(project.project.warned(QStringLiteral("Aranan operand bulunamadı!"), 1));
        QCOMPARE(project.main->cl_fObject(project.mainOut)->cl_fOperand(0)->cl_vName, QStringLiteral("X10"));
        // The refused replace adds no line either, only the message.
        QCOMPARE(editor->cl_oFindList->listWidget->count(), 0);
    }

    // A locked sub-program is changed only when it is the page on view,
    // opened with its password; elsewhere the replace leaves it as it was and
    // says how many uses it left there.
    void replaceLeavesALockedSubProgramClosed()
    {
        TwoPages project;
        _cl_editor *editor = project.editor;
        _cl_findlist *list = editor->cl_oFindList;
        _cl_operandDataDeger *y1 = project.project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Y1"));
        // A stored password hash is what makes the sub-program a locked one.
        project.sub->cl_vSifreHash = _cl_editor::cl_fPasswordHash(QStringLiteral("parola"));
        // Kept from before the replace, so that "unchanged" can be checked against the very same
        // operand and not only its name.
        _cl_operandDataDeger *x1 = project.sub->cl_fObject(project.subNc)->cl_fOperand(1);
        QWidget *area = editor->cl_fContentArea();
        area->resize(900, 600);
        area->show();
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        QCOMPARE(editor->cl_oAktifLayer, project.main);
        int asked = 0;
        // Answers in place of the password dialog and counts how often it is asked. The count
        // shows that a replace from another page never asks, and that opening the page asks once.
        editor->cl_vPasswordQuestion = [&asked](QString *password) {
            ++asked;
            *password = QStringLiteral("parola");
            return true;
        };

        // Does a replace through the panel as a user would. Both fields are emptied first, because
        // the test calls this three times and typing would otherwise add to the old names.
        const auto replaceAll = [list](const QString &oldName, const QString &newName) {
            QTabBar *tabs = list->tabWidget->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
            QCOMPARE(list->tabWidget->tabText(list->tabWidget->currentIndex()), QStringLiteral("Değiştir"));
            for (QComboBox *field : {list->comboBox_2, list->comboBox_3}) {
                field->lineEdit()->selectAll();
                QTest::keyClick(field->lineEdit(), Qt::Key_Delete);
            }
            QTest::keyClicks(list->comboBox_2->lineEdit(), oldName);
            QTest::keyClicks(list->comboBox_3->lineEdit(), newName);
            QCOMPARE(list->pushButton_3->text(), QStringLiteral("Tümünü değiştir"));
            QTest::mouseClick(list->pushButton_3, Qt::LeftButton);
        };

        // From the main page: the main page is changed, the locked one not,
        // which the message says as a warning.
        replaceAll(QStringLiteral("X1"), QStringLiteral("Y1"));
        // One message covers both numbers: one use changed on main, one left on the locked page.
        // The lower-case x1 there is not counted.
        QCOMPARE(project.project.cl_vWarnings.size(), 1);
        QCOMPARE(project.project.cl_vWarnings.last(),
                 qMakePair(QStringLiteral("Değiştirilen operand adedi:1\n"
                                          "Kilitli alt programlarda değiştirilmeyen kullanım adedi:1"),
                           3));
        QCOMPARE(project.main->cl_fObject(project.mainNo)->cl_fOperand(0), y1);
        QCOMPARE(project.sub->cl_fObject(project.subNc)->cl_fOperand(1), x1);
        // Only the changed object is listed; the use left on the locked page appears in the
        // message alone.
        QCOMPARE(rows(list), QStringList{project.entry(project.main, QStringLiteral("Açık kontak"))});
        QCOMPARE(asked, 0);

        // Nothing left to change but the locked page's use: no change, and
        // the result says where the use is.
        project.project.cl_vWarnings.clear();
        // Main already has Y1, so the count of changes is 0 while the locked page still holds its
        // one X1. The message comes with 1 here, not with the 3 of the mixed result.
        replaceAll(QStringLiteral("X1"), QStringLiteral("Y1"));
        QCOMPARE(project.project.cl_vWarnings.last(),
                 qMakePair(QStringLiteral("Değiştirilen operand adedi:0\n"
                                          "Kilitli alt programlarda değiştirilmeyen kullanım adedi:1"),
                           1));
        QCOMPARE(project.sub->cl_fObject(project.subNc)->cl_fOperand(1), x1);
        // The line of the first replace is gone too, since a new request empties the list before
        // it is answered.
        QCOMPARE(rows(list), QStringList());

        // The locked page opened with its password from a search's line: on
        // view, it takes the replacement.
        list->tabWidget->setCurrentIndex(0);
        list->comboBox->lineEdit()->selectAll();
        QTest::keyClicks(list->comboBox->lineEdit(), QStringLiteral("kontakX"));
        QTest::mouseClick(list->pushButton, Qt::LeftButton);
        QCOMPARE(rows(list), QStringList{project.entry(project.sub, QStringLiteral("Kapalı kontak"))});
        clickRow(list, 0);
        // The click on the line is what asks for the password, once, and the page opens after the
        // answer.
        QCOMPARE(asked, 1);
        QCOMPARE(editor->cl_oAktifLayer, project.sub);
        // Emptied so that the comparison below covers the messages of this replace alone.
        project.project.cl_vWarnings.clear();
        replaceAll(QStringLiteral("X1"), QStringLiteral("Y1"));
        // The only X1 left is the one on the page now on view. With nothing held back the message
        // has no second line.
        QCOMPARE(project.project.cl_vWarnings,
                 (QList<QPair<QString, int>>{qMakePair(QStringLiteral("Değiştirilen operand adedi:1"), 0)}));
        QCOMPARE(project.sub->cl_fObject(project.subNc)->cl_fOperand(1), y1);
        QCOMPARE(rows(list), QStringList{project.entry(project.sub, QStringLiteral("Kapalı kontak"))});
        // Replacing on the opened page does not ask for the password a second time.
        QCOMPARE(asked, 1);
    }

    // "Tümünü değiştir" X1 -> Y1 over a main page whose second contact got
    // X1 from the user just before (a step of its history) and the
    // sub-program: Ctrl+Z on the main page gives both its contacts X1 back
    // and leaves the sub-program's Y1; the next Ctrl+Z takes back the
    // user's entry, and Ctrl+Z on the sub-program gives it its X1 back.
    void aReplaceIsOneStepOfEachPage()
    {
        TwoPages project;
        _cl_editor *editor = project.editor;
        _cl_findlist *list = editor->cl_oFindList;
        // Placing the objects already created X1, so it is only looked up here. The last check
        // compares with this pointer.
        _cl_operandDataDeger *x1 = project.project.cl_vOperands->cl_fFindOperand(QStringLiteral("X1"));
        project.project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Y1"));
        // A contact with no operand yet. The second undo has to bring it back to exactly this
        // state.
        const int entered = project.place(project.main, 0, 270, {});
        // QUndoStack::push() runs the command at once, so this both sets X1 in slot 0 and leaves a
        // step in the page's history that lies below the replace.
        project.main->cl_vUndoStack->push(new SetKontakOperand(project.main, entered, 0, x1));
        QWidget *area = editor->cl_fContentArea();
        area->resize(900, 600);
        area->show();
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        QVERIFY(QTest::qWaitForWindowExposed(area));
        // Collects the texts the view paints for one object. The test thus sees what the user
        // sees, including a page that was changed but not repainted.
        const auto shown = [editor](_cl_layer *page, int itemNo) {
            QStringList texts;
            const _cl_object *object = page->cl_fObject(itemNo);
            for (const PaintedText &painted : textsPaintedIn(editor))
                if (painted.item == object)
                    texts << painted.text;
            return texts;
        };
        QVERIFY(shown(project.main, entered).contains(QStringLiteral("X1")));

        QTabBar *tabs = list->tabWidget->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
        QTest::keyClicks(list->comboBox_2->lineEdit(), QStringLiteral("X1"));
        QTest::keyClicks(list->comboBox_3->lineEdit(), QStringLiteral("Y1"));
        QTest::mouseClick(list->pushButton_3, Qt::LeftButton);
        // Three uses: the main page's first contact, the contact filled by the user's step, and
        // the second slot on the sub-program.
        QVERIFY(project.project.warned(QStringLiteral("Değiştirilen operand adedi:3"), 0));
        QCOMPARE(shown(project.main, project.mainNo), QStringList{QStringLiteral("Y1")});
        QCOMPARE(shown(project.main, entered), QStringList{QStringLiteral("Y1")});

        // Sends Ctrl+Z to the page on view. Each page has its own history, so the page that is
        // open decides which replace is taken back.
        const auto undoOnThePage = [editor, area] {
            // The page's window comes to the front and the page takes the
            // keyboard, as a click into it does.
            area->activateWindow();
            QApplication::setActiveWindow(area);
            QVERIFY(QTest::qWaitForWindowActive(area));
            editor->setFocus(Qt::MouseFocusReason);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        };
        // One step takes back both changes on the main page, although the replace touched two
        // objects there. The sub-program's change is not part of it.
        undoOnThePage();
        QCOMPARE(shown(project.main, project.mainNo), QStringList{QStringLiteral("X1")});
        QCOMPARE(shown(project.main, entered), QStringList{QStringLiteral("X1")});
        QCOMPARE(project.sub->cl_fObject(project.subNc)->cl_fOperand(1)->cl_vName, QStringLiteral("Y1"));
        undoOnThePage();
        QCOMPARE(shown(project.main, project.mainNo), QStringList{QStringLiteral("X1")});
        // The contact is empty again, as it was placed, and not merely back to some other name.
        QCOMPARE(project.main->cl_fObject(entered)->cl_fOperand(0), nullptr);
        QVERIFY(!shown(project.main, entered).contains(QStringLiteral("X1")));

        // The sub-program's line of the replace opens it.
        const int subLine = rows(list).indexOf(project.entry(project.sub, QStringLiteral("Kapalı kontak")));
        // indexOf() gives -1 when the line is not there, and clicking that row would be
        // meaningless.
        QVERIFY(subLine >= 0);
        clickRow(list, subLine);
        QCOMPARE(editor->cl_oAktifLayer, project.sub);
        // Its closed contact's second slot is not drawn.
        QCOMPARE(project.sub->cl_fObject(project.subNc)->cl_fOperand(1)->cl_vName, QStringLiteral("Y1"));
        // With the sub-program on view the same key now works on its history, which still holds
        // its share of the replace.
        undoOnThePage();
        QCOMPARE(project.sub->cl_fObject(project.subNc)->cl_fOperand(1), x1);
    }

    // A page reports an object by its item number and the editor turns that into a line with page
    // and command name. It carries the same numbers and kind as a search hit, so a click leads to
    // the object in the same way.
    void codeGenerationErrorsBecomeLinesThatLeadToTheObject()
    {
        TwoPages project;
        _cl_editor *editor = project.editor;
        project.sub->cl_fLadderHataListesiEkle(project.subNo);
        // Bound as a reference: the later checks of the last entry and of the emptied list read
        // its current state through the same name.
        const QList<_cl_findEntry *> &entries = editor->cl_oFindList->cl_fEntries();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()->cl_vText, QStringLiteral("Eksik parametre! Dolum / Açık kontak"));
        QCOMPARE(entries.first()->cl_vFirst, project.sub->cl_vPageNumber);
        QCOMPARE(entries.first()->cl_vSecond, project.subNo);
        QCOMPARE(entries.first()->cl_vKind, 0);
        // Reporters see the list through its small interface.
        editor->cl_fErrorList()->cl_fErrorTextEkle(QStringLiteral("Satır 3: tip hatalı"));
        QCOMPARE(entries.last()->cl_vKind, int(_cl_errorList::KindText));
        editor->cl_fErrorList()->cl_fClearitems();
        QVERIFY(entries.isEmpty());
    }

    // The list sits in a narrow panel: an error line longer than the panel
    // wraps into the lines it needs, and pointing at it shows it whole too.
    void aLongLineShowsWhole_data()
    {
        // One plain message and one line that leads to an object, since both kinds have to wrap.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::newRow("compiler error")
            << "Derleyici hatası: ladder.c:315: 'mem' undeclared (first use in this function); did you mean 'memo'?"
            << int(_cl_errorList::KindText);
        QTest::newRow("missing operand") << "Eksik parametre! Pompa_istasyonu_kontrol / Normalde kapalı kontak"
                                         << int(_cl_errorList::KindLadderObject);
    }
    void aLongLineShowsWhole()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        TwoPages project;
        _cl_findlist *list = project.editor->cl_oFindList;
        // Narrow on purpose, so that both texts are wider than the list.
        list->resize(340, 500);
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        project.editor->cl_fErrorList()->cl_fAddEntry(0, 0, text, kind);
        // Lets the list lay out the new line before its rectangle is read.
        QCoreApplication::processEvents();
        QListWidget *lines = list->listWidget;
        const QRect place = lines->visualItemRect(lines->item(0));
        // Guards the test itself: if the text fitted on one line, the height check below would say
        // nothing about wrapping.
        QVERIFY2(lines->fontMetrics().horizontalAdvance(text) > lines->viewport()->width(), "the line fits");
        // The whole row has to lie inside the visible part, neither cut off at the side nor
        // reaching below the edge.
        QVERIFY(lines->viewport()->rect().contains(place));
        QVERIFY(place.height() >= 2 * lines->fontMetrics().lineSpacing());
        // A tooltip event made by hand spares the wait for the mouse to rest. It needs the
        // position twice, in the viewport and on the screen.
        QHelpEvent hover(QEvent::ToolTip, place.center(), lines->viewport()->mapToGlobal(place.center()));
        QApplication::sendEvent(lines->viewport(), &hover);
        QTRY_COMPARE(QToolTip::text(), text);
        LUMERA_VERIFY_LAYOUT(list, QStringLiteral("find list"));
        // The tooltip is shared by the whole application, so it is taken down before the next row
        // looks at its text.
        QToolTip::hideText();
    }

    // Reads a block of five operand records, three of which cannot be taken over, and checks that
    // the good ones arrive and each refused one leaves a line in the list.
    void skippedOperandRecordsAreListed()
    {
        EditorProject project(false);
        _cl_editor *editor = project.cl_vEditor;
        ProjectStream block;
        // The 5 matches the five records written below.
        block.i32(1).i16(5);
        block.operand(4, 3, QStringLiteral("Motor"), 40010);
        // Slot numbers 15001 and -1 are both refused. These are the second and third records,
        // which is how their lines refer to them.
        block.operand(4, qint16(15001), QStringLiteral("Uzak"));
        block.operand(4, qint16(-1), QStringLiteral("Eksi"));
        // Slot 3 already belongs to Motor. The first record keeps it, and the line has to name
        // both operands.
        block.operand(4, 3, QStringLiteral("Ikinci"));
        // A good record after the bad ones: it is read correctly only if each refused record was
        // read to its end.
        block.operand(4, 4, QStringLiteral("Pompa"));
        QDataStream in(block.bytes);
        // Refused records do not make the reading fail; it still returns true and leaves the
        // stream in order.
        QVERIFY(editor->cl_fOperandlariOku(in));
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(project.cl_vOperands->cl_fFindOperand(QStringLiteral("Motor"))->cl_vSlot, quint16(3));
        QCOMPARE(project.cl_vOperands->cl_fFindOperand(QStringLiteral("Pompa"))->cl_vSlot, quint16(4));
        QVERIFY(!project.cl_vOperands->cl_fFindOperand(QStringLiteral("Ikinci")));
        // Motor and Pompa; the refused records take up no slot.
        QCOMPARE(project.cl_vOperands->cl_vUsedCount, 2);
        const QStringList lines = rows(editor->cl_oFindList);
        QCOMPARE(lines.size(), 3);
        // Records are counted from 1, so Uzak is "2." and Eksi is "3.".
        QVERIFY(lines.at(0).contains(QLatin1String("2.")));
        QVERIFY(lines.at(1).contains(QLatin1String("3.")));
        QVERIFY(lines.at(2).contains(QLatin1String("Ikinci")) &&
                lines.at(2).contains(QLatin1String("Motor")));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the output moc makes for it has to be
// included here, after the class.
LUMERA_TEST_MAIN(TestFindList)
#include "tst_findlist.moc"
