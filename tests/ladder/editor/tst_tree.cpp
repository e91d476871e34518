// Project items: numbering, the tree, adding, opening, renaming and deleting
// pages and C programs, the command list and the tools by what is shown.
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/editorbuton.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/ladder/editor/projectstream.h"
#include "tests/support/editorpages.h"
#include "tests/support/messageboxuser.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeView>

using namespace lumera;
using namespace lumera::test;

namespace {

// The groups and kinds of the fixture library.
enum { Ladder = 0, Sub = 1, Web = 2, Panel = 3 };

// Gives a top-level row only; label rows hang below their page and are reached with child(). The
// model returns null when there is no row i and callers use the result at once, so the row must
// exist.
QStandardItem *row(_cl_editor *editor, int i)
{
    return editor->cl_oAgacModeli->item(i);
}

// Collects the top-level rows in the order shown, so label rows under a page never turn up in
// these comparisons.
QStringList rowTexts(_cl_editor *editor)
{
    QStringList texts;
    for (int i = 0; i < editor->cl_oAgacModeli->rowCount(); ++i)
        texts.append(row(editor, i)->text());
    return texts;
}

// Makes the row of an item the tree's current row, as a click does.
void selectItem(_cl_editor *editor, int number)
{
    // The item is looked up before its row is read, so an unknown number ends as a failed QVERIFY
    // and not as a null access. That QVERIFY returns from this helper alone: the failure is
    // recorded, but the calling test runs on.
    QStandardItem *found = editor->cl_fItem(number) ? editor->cl_fItem(number)->cl_oAgacOgesi : nullptr;
    QVERIFY(found);
    editor->cl_oProjeAgaci->setCurrentIndex(found->index());
}

// An item is taken to hold either a page or a C program. Without a page the program is read
// unchecked, so a bare item, such as those newItemNumbers inserts, must not be passed here.
int numberOf(const _cl_projeOgesi *item)
{
    return item->cl_oLayer ? item->cl_oLayer->cl_vPageNumber : item->cl_oCProgram->cl_vNo;
}

// A window of tool buttons, as the toolbar makes them, found by tooltip.
struct ToolWindow
{
    // Build this before the page change under test: the editor has to know the window by then in
    // order to switch its buttons.
    explicit ToolWindow(_cl_editor *editor)
    {
        for (const char *tip :
             {"Cihaz", "Yazdır", "Etiket", "Çevrimiçi bağlantı", "Satır sil", "Çevrimdışı simülasyon",
              "Satır ekle", "HTML", "HTMLServer", "Hizala", "Dağıt", "Sırala", "Yakınlaştır",
              "Alt programı şifre ile kilitle", "Alt program şifre kilidini aç",
              "Yeni bir alt program içe aktar", "Alt programı dışa aktar", "USB Download"}) {
            // The window is the parent of its buttons, so they are deleted with it and
            // findChildren can list them.
            auto *button = new QToolButton(&cl_vWindow);
            // The tips hold Turkish letters, so they are decoded as UTF-8; the comparison in
            // shown() needs the same characters.
            button->setToolTip(QString::fromUtf8(tip));
        }
        editor->cl_vToolWindows.append(&cl_vWindow);
    }
    // Looks a button up by its tooltip and tells whether it has been hidden.
    bool shown(const QString &tip) const
    {
        for (const QToolButton *button : cl_vWindow.findChildren<QToolButton *>()) {
            // This struct never shows its window, so isVisible() would say nothing useful about a
            // button. isHidden() reads the button's own state, which starts as not hidden for a
            // child of a window that is not shown.
            if (button->toolTip() == tip)
                return !button->isHidden();
        }
        // A tip that no button carries counts as not shown. Tips in a "hidden" list must therefore
        // be spelt exactly as in the constructor, or their check passes without testing a button.
        return false;
    }
    QWidget cl_vWindow;
};

} // namespace

// Each test builds its own EditorProject, drives the editor through its tree, boxes and buttons,
// and then reads the editor's lists, flags and warnings. A slot ending in _data supplies the rows
// for the slot of the same name. What the tests share is cl_oGlobalEnv, which outlives a project:
// its number counter is reset by init(), while a test that changes the language has to put it back
// itself.
class TestTree : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test and each data row. Starting from 100, the first page made
    // becomes 101 and the next item 102, the numbers and default names that the tests below write
    // out literally.
    void init() { cl_oGlobalEnv->cl_vIdCounter = 100; }

    // Selecting the first layer in a project without pages creates the main program, makes it
    // active and gives it a tree row. Most tests below rely on this as their first step.
    void theFirstPageOfANewProject()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_fSelectFirstLayer();
        QCOMPARE(editor->cl_oLayerList.size(), 1);
        _cl_layer *page = editor->cl_oLayerList.first();
        QCOMPARE(page->cl_vName, QStringLiteral("AnaProgram")); // the first kind's name
        QCOMPARE(page->cl_vPageType, int(_cl_layer::PageMain));
        // The counter stands at 100 after init(), and a new item gets the next number.
        QCOMPARE(page->cl_vPageNumber, 101);
        QCOMPARE(editor->cl_oAktifLayer, page);
        QCOMPARE(editor->cl_oAgacModeli->rowCount(), 1);
        QCOMPARE(row(editor, 0)->text(), QStringLiteral("AnaProgram"));
        QCOMPARE(row(editor, 0)->toolTip(), QStringLiteral("AnaProgram"));
        // The row carries the page number in its user role, which ties the tree to the item
        // whatever the row's text is.
        QCOMPARE(row(editor, 0)->data(Qt::UserRole).toInt(), 101);
        QCOMPARE(row(editor, 0)->font().pixelSize(), 12);
        QVERIFY(row(editor, 0)->font().bold());
        QCOMPARE(editor->cl_oAgacModeli->horizontalHeaderItem(0)->text(),
                 QStringLiteral("Ladder programlar"));
    }

    // The default page name comes from the kind's name in the current language, but only if that
    // is an identifier; otherwise the page is called ladder_ plus its number.
    void aKindNameThatIsNoIdentifierLeavesTheNumberedName()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        // The second language names the first kind "MainProgram"; a library
        // whose name has a blank ("Ana program") gives the numbered default.
        cl_oGlobalEnv->cl_vLngIndex = 1;
        editor->cl_fSelectFirstLayer();
        // The language index is global, so it is put back before the check: a failing QCOMPARE
        // returns at once and would leave the second language on for the tests that follow.
        cl_oGlobalEnv->cl_vLngIndex = 0;
        QCOMPARE(editor->cl_oLayerList.first()->cl_vName, QStringLiteral("MainProgram"));

        EditorProject other;
        // Both languages get a name with a blank, so the result does not depend on the language
        // index.
        other.cl_vEditor->cl_oKutuphane.cl_vAltProgramListesi[0].cl_vKinds[0].cl_vNames =
            QStringList{QStringLiteral("Ana program"), QStringLiteral("Main program")};
        other.cl_vEditor->cl_fSelectFirstLayer();
        // The number is 102 although this is the project's first page: the counter is shared, and
        // the project above has already moved it to 101.
        QCOMPARE(other.cl_vEditor->cl_oLayerList.first()->cl_vName, QStringLiteral("ladder_102"));
    }

    // Each row gives the counter before the call, the item numbers in use, the number expected and
    // the counter expected afterwards.
    void newItemNumbers_data()
    {
        QTest::addColumn<int>("counter");
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("counterAfter");
        // From 4 the next number would be 5, which is taken, so 6 is given.
        QTest::newRow("next free") << 4 << QList<int>{1, 2, 5} << 6 << 6;
        QTest::newRow("empty project") << 100 << QList<int>{} << 101 << 101;
        // Number 1 is free, but it lies below the smallest item, 10, and is not given. The number
        // expected lies beyond the largest item and is 13, so 12 stays unused.
        QTest::newRow("below the smallest") << 0 << QList<int>{10, 11} << 13 << 13;
        // More than one taken number is stepped over: 7 and 8 are in use, so the counter goes from
        // 6 to 9.
        QTest::newRow("taken in a row") << 6 << QList<int>{7, 8} << 9 << 9;
    }

    // Tests the numbering alone: bare items with neither page nor program are put straight into
    // the map, where their keys stand for the numbers in use.
    void newItemNumbers()
    {
        QFETCH(int, counter);
        QFETCH(QList<int>, items);
        QFETCH(int, number);
        QFETCH(int, counterAfter);
        EditorProject project;
        for (int item : items)
            project.cl_vEditor->cl_vProjeOgeleri.insert(item, new _cl_projeOgesi);
        // Set just before the call, so that it replaces the 100 from init() and nothing done while
        // building the project can move it.
        cl_oGlobalEnv->cl_vIdCounter = counter;
        QCOMPARE(project.cl_vEditor->cl_fNewLayerId(), number);
        // The counter is left at the number just given, so the next call starts after it.
        QCOMPARE(cl_oGlobalEnv->cl_vIdCounter, counterAfter);
    }

    // Opens a project written here byte by byte and adds a web page to it, which checks that the
    // numbers of opened pages count as taken.
    void aWebPageTakesTheNextFreeNumber()
    {
        EditorProject project;
        const QString path = project.path(QStringLiteral("P.zpr"));
        ProjectStream s;
        // The values are written one after another in the order the reader expects them. Adding,
        // dropping or widening one shifts whatever comes behind it.
        s.i32(13).header(QStringLiteral("P"), path, 1).i32(1).i16(0).emptyConfiguration(25).i32(1).i32(0);
        s.i32(1).flag(false).i32(1).i16(3);
        s.page(7, QStringLiteral("Ana"), 0, 1)
            .page(7, QStringLiteral("Alt1"), 27, 2)
            .page(7, QStringLiteral("Alt5"), 27, 5);
        s.i32(2).i16(0).i32(2).i16(0).i32(0).i32(1).i16(0).i32(77);
        s.i32(1).text("").text("").text("").text("").i16(0).i32(1).i32(0).i32(0);
        s.text(QStringLiteral("Türkçe")).i32(1).i32(0).i32(0).i32(1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(s.bytes);
        // QFile buffers its writes; closing it puts the bytes on disk before the editor opens the
        // same path.
        file.close();
        _cl_editor *editor = project.cl_vEditor;
        QVERIFY(editor->cl_fProjeOku(path));

        // Set after the project has been read, so that opening it has no say in the start value.
        // Number 5 belongs to a page of the file, so the new page gets 6, as in the "next free"
        // row above.
        cl_oGlobalEnv->cl_vIdCounter = 4;
        // Created after the project was opened, so it records only the signals that come from
        // adding the page.
        QSignalSpy selected(editor, &_cl_editor::cl_sLayerSecildi);
        _cl_projeOgesi *item = project.add(Web, 0);
        QVERIFY(item);
        QCOMPARE(item->cl_oLayer->cl_vName, QStringLiteral("webpage_6"));
        QCOMPARE(item->cl_oLayer->cl_vPageNumber, 6);
        QCOMPARE(item->cl_vTur, quint8(_cl_projeOgesi::Scada));
        QCOMPARE(editor->cl_fItem(6), item);
        QCOMPARE(editor->cl_oAktifLayer, item->cl_oLayer);
        QVERIFY(editor->cl_vScadaModu);
        QVERIFY(!selected.isEmpty());
        // Adding may emit the signal more than once; the last emission has to name the kind of
        // page now shown.
        QCOMPARE(selected.last().at(0).toInt(), int(_cl_projeOgesi::Scada));
        // The main program first, then the others in item order.
        QCOMPARE(rowTexts(editor), (QStringList{"Ana", "Alt1", "Alt5", "webpage_6"}));
    }

    // One row per group and kind of the fixture library, with the default name, item kind, page
    // size and row tooltip expected. The C program has no page, hence its empty rectangle.
    void eachKindIsMadeAsItsTable_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("itemKind");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("power on") << int(Ladder) << 1 << "ladder_102" << 0 << QRectF(0, 0, 700, 125000)
                                  << "ladder_102";
        QTest::newRow("sub-program") << int(Sub) << 0 << "ladder_102" << 0 << QRectF(0, 0, 700, 125000)
                                     << "ladder_102";
        QTest::newRow("C program") << int(Sub) << 1 << "cprogram_102" << 1 << QRectF() << "C Programı";
        QTest::newRow("web page") << int(Web) << 0 << "webpage_102" << 3 << QRectF(0, 0, 700, 800)
                                  << "SCADA Sayfası";
        QTest::newRow("web configuration")
            << int(Web) << 1 << "webconfig_102" << 5 << QRectF(0, 0, 700, 800) << "SCADA Konfigürasyonu";
        QTest::newRow("panel screen")
            << int(Panel) << 1 << "HMI_screen_102" << 6 << QRectF(0, 0, 128, 160) << "RLQ Ekranı";
    }

    // The main program takes 101 first, so the item under test gets 102 in each row, as the
    // default names say.
    void eachKindIsMadeAsItsTable()
    {
        QFETCH(int, group);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(int, itemKind);
        QFETCH(QRectF, rect);
        QFETCH(QString, tooltip);
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_fSelectFirstLayer();
        _cl_projeOgesi *item = project.add(group, kind);
        QVERIFY(item);
        QCOMPARE(int(item->cl_vTur), itemKind);
        QCOMPARE(numberOf(item), 102);
        if (item->cl_oLayer) {
            QCOMPARE(item->cl_oLayer->cl_vName, name);
            // Web and panel pages take their size from their page properties once shown.
            if (itemKind == 0)
                QCOMPARE(item->cl_oLayer->sceneRect(), rect);
            // Item kinds 3, 5 and 6, the web and panel rows, must count as page layers, while the
            // ladder pages of kind 0 must not.
            QCOMPARE(item->cl_oLayer->cl_fIsPageLayer(), itemKind >= 3);
        } else {
            // An item without a page has to be the C program. Adding it also opens it, so the code
            // editor must exist by now.
            QCOMPARE(item->cl_oCProgram->cl_vAd, name);
            QVERIFY(editor->cl_vCProgramAcik);
            // qobject_cast gives null both for a missing editor and for one of another type, so
            // this single check covers both cases.
            QVERIFY(qobject_cast<EditorWidget *>(editor->cl_oCKodEditor));
        }
        QCOMPARE(item->cl_oAgacOgesi->toolTip(), tooltip);
        QCOMPARE(item->cl_oAgacOgesi->text(), name);
    }

    // Covers three refusals of the add button: link mode and a missing CPU module each give a
    // warning, while the main kinds are refused silently.
    void addingIsRefusedInLinkModeAndForMainKinds()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_fSelectFirstLayer();
        project.choose(Sub, 0);
        editor->cl_vLinkModu = 1;
        editor->cl_faddbutonclick();
        QVERIFY(project.warned(QStringLiteral("Link modunu kapatınız!"), 1));
        editor->cl_vLinkModu = 0;
        // Cleared so that the empty list checked further down proves that the main kinds are
        // refused without a word.
        project.cl_vWarnings.clear();
        for (int group : {int(Ladder), int(Panel)}) {
            project.choose(group, 0); // the main program and the main screen
            editor->cl_faddbutonclick();
        }
        // Still just the main program: neither the try in link mode nor the two main kinds added
        // an item.
        QCOMPARE(editor->cl_vProjeOgeleri.size(), 1);
        QVERIFY(project.cl_vWarnings.isEmpty());
        // The choice refused in link mode now succeeds, which shows that the mode blocked it and
        // not the choice itself.
        project.choose(Sub, 0);
        editor->cl_faddbutonclick();
        QCOMPARE(editor->cl_vProjeOgeleri.size(), 2);

        // The argument false builds a project without a CPU module.
        EditorProject unconfigured(false);
        unconfigured.cl_vEditor->cl_fSelectFirstLayer();
        unconfigured.choose(Sub, 0);
        unconfigured.cl_vEditor->cl_faddbutonclick();
        QVERIFY(unconfigured.warned(QStringLiteral("CPU Modülü tanımlanmamış!"), 1));
        QCOMPARE(unconfigured.cl_vEditor->cl_vProjeOgeleri.size(), 1);
    }

    // The expected reason depends on which rule a name breaks: "1abc" and "12" both fail for their
    // first digit, "Kazanı" for a letter outside the English alphabet, and "while" for being a
    // reserved word although its characters are allowed.
    void namesGivenToAddMustBeIdentifiers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("rule"); // the warning's reason, empty: the name is taken
        QTest::newRow("identifier") << "Pompa_1" << "";
        QTest::newRow("digit first") << "1abc" << "İsim rakamla başlayamaz.";
        QTest::newRow("blank") << "a b" << "İsimde yalnız İngilizce harfler, rakamlar ve alt çizgi (_) olabilir.";
        QTest::newRow("quote") << "a\"b" << "İsimde yalnız İngilizce harfler, rakamlar ve alt çizgi (_) olabilir.";
        QTest::newRow("Turkish letter") << "Kazanı" << "İsimde yalnız İngilizce harfler, rakamlar ve alt çizgi (_) olabilir.";
        QTest::newRow("C keyword") << "while" << "\"while\" ayrılmış bir kelimedir.";
        QTest::newRow("number") << "12" << "İsim rakamla başlayamaz.";
    }

    void namesGivenToAddMustBeIdentifiers()
    {
        QFETCH(QString, name);
        QFETCH(QString, rule);
        const bool added = rule.isEmpty();
        EditorProject project;
        project.cl_vEditor->cl_fSelectFirstLayer();
        QCOMPARE(project.add(Sub, 0, name) != nullptr, added);
        QCOMPARE(project.cl_vEditor->cl_oLayerList.size(), added ? 2 : 1);
        // Checks both directions: a refused name must bring the prefix with its reason, and for an
        // accepted name, where the rule is empty, the bare prefix must not have been warned.
        QCOMPARE(project.warned(QStringLiteral("Girilen isim uygun değil! ") + rule, 1), !added);
    }

    // The level is part of what is expected: the refusals for the main items come with 0, those
    // for link mode and the missing CPU with 1.
    void deletingIsRefused_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("level");
        QTest::newRow("main program") << "main"
                                      << "Ana modülü silemezsiniz!" << 0;
        QTest::newRow("main screen") << "screen"
                                     << "Ana ekranı silemezsiniz!" << 0;
        QTest::newRow("link mode") << "link"
                                   << "Link modunda işlem gerçekleştirilemez!" << 1;
        // Two reasons apply in this row, and the missing CPU has to win, so it must be tested for
        // before link mode.
        QTest::newRow("no CPU, in link mode") << "no cpu"
                                              << "CPU Modülü tanımlanmamış!" << 1;
    }

    void deletingIsRefused()
    {
        QFETCH(QString, what);
        QFETCH(QString, warning);
        QFETCH(int, level);
        EditorProject project(what != QLatin1String("no cpu"));
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_fSelectFirstLayer();
        // project.add gives the main screen here although the add button refuses that kind, so the
        // test has a main screen whose deletion can be refused.
        _cl_projeOgesi *screen = project.add(Panel, 0);
        QVERIFY(screen);
        // Counted once the main program and the main screen both exist; a refused deletion must
        // leave exactly this many.
        const int items = editor->cl_vProjeOgeleri.size();
        selectItem(editor, what == QLatin1String("screen") ? numberOf(screen) : 101);
        if (what == QLatin1String("link") || what == QLatin1String("no cpu"))
            editor->cl_vLinkModu = 2;
        editor->cl_fDelButonClick();
        // Exactly one warning: a refusal ends the deletion, so the row without a CPU must not go
        // on to warn about link mode as well.
        QCOMPARE(project.cl_vWarnings.size(), 1);
        QVERIFY(project.warned(warning, level));
        QCOMPARE(editor->cl_vProjeOgeleri.size(), items);
        // The items here are both pages, so the page list must have the same length as the item
        // map.
        QCOMPARE(editor->cl_oLayerList.size(), items);
    }

    // The sub-program is empty, so it goes without a question; deletingWhatHoldsAnythingAsksFirst
    // covers the cases that ask.
    void deletingASubProgramShowsTheFirstPage()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_fSelectFirstLayer();
        _cl_projeOgesi *sub = project.add(Sub, 0, QStringLiteral("Alt"));
        QVERIFY(sub);
        // Operands owned by the sub-program go with it; others stay.
        _cl_operandDataDeger *local = project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("yerel"));
        // An operand is tied to its sub-program by this text holding the page's name. "yerel"
        // therefore belongs to "Alt" and must go with it, while "genel" names no page and stays.
        local->cl_vPowerOnValue = QStringLiteral("Alt");
        project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("genel"));
        QCOMPARE(editor->cl_oAktifLayer, sub->cl_oLayer);
        QSignalSpy deleted(editor, &_cl_editor::cl_sLAyerSilinecek);
        // The deletion is announced by the editor and by its signals object, once each, so
        // listeners on either side hear of it.
        QSignalSpy pagesToo(editor->cl_fEditorSignals(), &_cl_editorSignals::cl_sLAyerSilinecek);
        // Cleared after the setup, so that finding it set at the end shows that the deletion
        // itself marks the project as changed.
        editor->cl_vDegisiklikVar = false;
        selectItem(editor, 102);
        editor->cl_fDelButonClick();

        QCOMPARE(editor->cl_oLayerList.size(), 1);
        QVERIFY(!editor->cl_fItem(102));
        QCOMPARE(editor->cl_oAktifLayer, editor->cl_oLayerList.first());
        QCOMPARE(editor->scene(), editor->cl_oLayerList.first());
        QCOMPARE(deleted.count(), 1);
        // The signal carries the name of the deleted page, not its number.
        QCOMPARE(deleted.first().at(0).toString(), QStringLiteral("Alt"));
        QCOMPARE(pagesToo.count(), 1);
        QVERIFY(!project.cl_vOperands->cl_fFindOperand(QStringLiteral("yerel")));
        QVERIFY(project.cl_vOperands->cl_fFindOperand(QStringLiteral("genel")));
        QVERIFY(editor->cl_vDegisiklikVar);
        QCOMPARE(rowTexts(editor), QStringList{"AnaProgram"});
    }

    // Deleting the program that is open must also close its editor, clear the open flag and bring
    // back the first page, or the view would go on showing a program that is gone.
    void deletingAnOpenCProgram()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_fSelectFirstLayer();
        _cl_projeOgesi *program = project.add(Sub, 1);
        QVERIFY(editor->cl_oCKodEditor);
        QCOMPARE(editor->cl_fContentArea()->findChild<EditorWidget *>(), editor->cl_oCKodEditor.data());
        selectItem(editor, numberOf(program));
        editor->cl_fDelButonClick();
        QVERIFY(editor->cl_vCProgramListesi.isEmpty());
        QVERIFY(!editor->cl_vCProgramAcik);
        // The pointer must be null after the deletion, so code that tests it no longer finds the
        // old editor.
        QVERIFY(!editor->cl_oCKodEditor);
        QCOMPARE(editor->cl_oAktifLayer, editor->cl_oLayerList.first());
        QCOMPARE(rowTexts(editor), QStringList{"AnaProgram"});
    }

    // The content column steers the setup below: any text containing "code" makes a C program, the
    // others a ladder page. Where no question is expected, the answer column has no effect.
    void deletingWhatHoldsAnythingAsksFirst_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("yes"); // the answer, when asked
        QTest::addColumn<bool>("asked");
        QTest::newRow("an empty sub-program goes at once") << "nothing" << false << false;
        QTest::newRow("a contact: Hayır keeps the page") << "contact" << false << true;
        QTest::newRow("a contact: Evet deletes it") << "contact" << true << true;
        QTest::newRow("a rung label alone") << "label" << false << true;
        QTest::newRow("a C program's text as typed") << "typed code" << false << true;
        QTest::newRow("a C program's stored text: Evet") << "stored code" << true << true;
        QTest::newRow("an empty C program goes at once") << "no code" << false << false;
    }

    void deletingWhatHoldsAnythingAsksFirst()
    {
        QFETCH(QString, content);
        QFETCH(bool, yes);
        QFETCH(bool, asked);
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_fSelectFirstLayer();
        // "no code" matches too, which is how the row with the empty C program gets its item.
        const bool cProgram = content.contains(QLatin1String("code"));
        _cl_projeOgesi *item = project.add(Sub, cProgram ? 1 : 0, QStringLiteral("Dolum"));
        QVERIFY(item);
        // The number and the name are copied now, because the item may no longer exist when the
        // results are checked.
        const int number = numberOf(item);
        const QString name = cProgram ? item->cl_oCProgram->cl_vAd : item->cl_oLayer->cl_vName;
        if (content == QLatin1String("contact"))
            QVERIFY(item->cl_oLayer->cl_fCreateObject(0, QPointF(31.2, 160)));
        if (content == QLatin1String("label"))
            QVERIFY(item->cl_oLayer->cl_fCreateLabel(QPointF(0, 215)));
        // The text is only in the open editor and the program's stored code is still empty, as the
        // last check here confirms. The question must therefore look at what has been typed as
        // well.
        if (content == QLatin1String("typed code")) {
            QVERIFY(editor->cl_vCProgramAcik);
            QTest::keyClicks(editor->cl_oCKodEditor->cl_oEditor, QStringLiteral("x = 1;"));
            QVERIFY(item->cl_oCProgram->cl_vKod.isEmpty());
        }
        if (content == QLatin1String("stored code")) {
            // Showing the first page closes the program. The code is set only after that, because
            // leaving a program stores the editor's text and would overwrite it.
            editor->cl_fLadderScrolYap(editor->cl_oLayerList.first()->cl_vPageNumber, -1);
            QVERIFY(!editor->cl_vCProgramAcik);
            item->cl_oCProgram->cl_vKod = QStringLiteral("x = 1;");
        }
        editor->cl_vDegisiklikVar = false;

        // The tree's window as the tab shows it: a click on the row, then
        // on its red "Sil".
        QWidget tab;
        auto *layout = new QHBoxLayout(&tab);
        layout->addWidget(editor->cl_oAltProgramPenceresi);
        editor->cl_oAltProgramPenceresi->show();
        tab.resize(400, 500);
        tab.show();
        // The test clicks at positions inside the widgets, so the window has to be laid out and on
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QTreeView *tree = editor->cl_oProjeAgaci;
        const QModelIndex shown = item->cl_oAgacOgesi->index();
        // The row must be inside the viewport, or the centre of its visualRect would not be a
        // point that can be clicked.
        tree->scrollTo(shown);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(shown).center());
        QCOMPARE(tree->currentIndex(), shown);
        QToolButton *remove = nullptr;
        for (QToolButton *button : editor->cl_oAltProgramPenceresi->findChildren<QToolButton *>()) {
            if (button->toolTip() == QStringLiteral("Sil"))
                remove = button;
        }
        QVERIFY(remove);
        // Set up before the click: the box opens while the click is being handled, and the answer
        // has to be ready by then.
        MessageBoxUser user(yes ? QMessageBox::Yes : QMessageBox::No);
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(user.cl_vSeen, asked ? 1 : 0);
        if (asked)
            QCOMPARE(user.cl_vText, name + QStringLiteral(" ve içindekiler silinecek. Devam edilsin mi?"));
        // The item goes if the answer is yes or if there was nothing to ask about. The three
        // checks below derive from this: the item, its row and the change flag must agree.
        const bool deleted = yes || !asked;
        QCOMPARE(editor->cl_fItem(number) == nullptr, deleted);
        QCOMPARE(rowTexts(editor).contains(name), !deleted);
        QCOMPARE(editor->cl_vDegisiklikVar, deleted);
        // The item may be read only where it was kept; after a deletion the pointer must not be
        // used. The contact has to survive a "no".
        if (!deleted && content == QLatin1String("contact"))
            QCOMPARE(item->cl_oLayer->cl_fObjectCount(), 1);
    }

    // The rules are those for adding, with two further cases: a single letter is refused, and so
    // is the reserved word "TRUE".
    void renaming_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("rule"); // the warning's reason, empty: renamed
        QTest::newRow("identifier") << "Dolum_2" << "";
        QTest::newRow("digit first") << "1abc" << "İsim rakamla başlayamaz.";
        QTest::newRow("blank") << "a b" << "İsimde yalnız İngilizce harfler, rakamlar ve alt çizgi (_) olabilir.";
        QTest::newRow("one letter") << "x" << "İsim tek karakter olamaz.";
        QTest::newRow("reserved") << "TRUE" << "\"TRUE\" ayrılmış bir kelimedir.";
    }

    void renaming()
    {
        QFETCH(QString, name);
        QFETCH(QString, rule);
        const bool renamed = rule.isEmpty();
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_fSelectFirstLayer();
        _cl_projeOgesi *sub = project.add(Sub, 0, QStringLiteral("Alt"));
        _cl_operandDataDeger *local = project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("yerel"));
        local->cl_vPowerOnValue = QStringLiteral("Alt");
        selectItem(editor, 102);
        // The tree's edit goes through its model, as the view's editor does.
        QVERIFY(editor->cl_oAgacModeli->setData(sub->cl_oAgacOgesi->index(), name, Qt::EditRole));
        QCOMPARE(sub->cl_oLayer->cl_vName, renamed ? name : QStringLiteral("Alt"));
        // The operand refers to its sub-program by name, so a rename has to carry over to it, or
        // it would lose its owner.
        QCOMPARE(local->cl_vPowerOnValue, renamed ? name : QStringLiteral("Alt"));
        QCOMPARE(project.warned(QStringLiteral("Girilen isim uygun değil! ") + rule, 1), !renamed);
        QCOMPARE(rowTexts(editor).last(), renamed ? name : QStringLiteral("Alt"));
        // An empty text is no rename at all.
        QVERIFY(!editor->cl_oAgacModeli->setData(editor->cl_fItem(102)->cl_oAgacOgesi->index(), QString(),
                                                 Qt::EditRole));
    }

    // Text typed into the code editor reaches the program only when something stores it. Renaming
    // the program and opening a page are two such moments, and neither may lose the text.
    void renamingACProgramKeepsItsCode()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_fSelectFirstLayer();
        _cl_projeOgesi *program = project.add(Sub, 1);
        // Changes the editor only. The rename below must store "int x;" in the program before the
        // check reads it.
        editor->cl_oCKodEditor->cl_oEditor->setPlainText(QStringLiteral("int x;"));
        QVERIFY(editor->cl_oAgacModeli->setData(program->cl_oAgacOgesi->index(), QStringLiteral("hesap"),
                                                Qt::EditRole));
        QCOMPARE(program->cl_oCProgram->cl_vAd, QStringLiteral("hesap"));
        QCOMPARE(program->cl_oCProgram->cl_vKod, QStringLiteral("int x;"));
        // Opening a page keeps the code of the program that was open.
        editor->cl_oCKodEditor->cl_oEditor->setPlainText(QStringLiteral("int y;"));
        selectItem(editor, 101);
        QCOMPARE(program->cl_oCProgram->cl_vKod, QStringLiteral("int y;"));
        QVERIFY(!editor->cl_vCProgramAcik);
        QCOMPARE(editor->scene(), editor->cl_oLayerList.first());
    }

    // The labels are created out of order at y 490, 50, 270, 100, 150 and 200 and must be listed
    // from top to bottom, so child(0) is the one at 50 and child(5) the one at 490.
    void labelsAreListedUnderTheirPage()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_fSelectFirstLayer();
        _cl_layer *page = editor->cl_oLayerList.first();
        // A label of blanks has no text to show, so its row falls back to "Etiket".
        page->cl_fCreateLabel(QPointF(0, 490))->cl_fSetText(QStringLiteral("   "));
        page->cl_fCreateLabel(QPointF(0, 50))->cl_fSetText(QString(60, QLatin1Char('a')));
        // The blanks around the text are dropped in the tree, so this row reads "Pompa".
        page->cl_fCreateLabel(QPointF(0, 270))->cl_fSetText(QStringLiteral("  Pompa  "));
        // Fifty families, flags and accented letters: characters as the user
        // sees them, each of several units.
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
        const QString flag = QStringLiteral("\U0001F1F9\U0001F1F7");
        const QString accented = QStringLiteral("e\u0301");
        // Exactly 50 characters, which is 400 units: the longest text that still fits, so it is
        // shown whole. The flags on the next line come to 51 and are cut to 49 plus the ellipsis.
        page->cl_fCreateLabel(QPointF(0, 100))->cl_fSetText(family.repeated(50));
        page->cl_fCreateLabel(QPointF(0, 150))->cl_fSetText(flag.repeated(51));
        // 49 letters, one family and one flag make 51 characters, so the cut falls right before
        // the family, and the tip has to keep both of the dropped characters.
        page->cl_fCreateLabel(QPointF(0, 200))->cl_fSetText(accented.repeated(49) + family + flag);
        editor->cl_fTreeUpdate();
        QStandardItem *main = row(editor, 0);
        QCOMPARE(main->rowCount(), 6);
        // A longer label ends in "…" after its first 49 characters, none cut
        // through; its tip holds it whole.
        QCOMPARE(main->child(0)->text(), QString(49, QLatin1Char('a')) + QChar(0x2026));
        QCOMPARE(main->child(0)->toolTip(), QString(60, QLatin1Char('a')));
        QCOMPARE(main->child(1)->text(), family.repeated(50));
        QCOMPARE(main->child(2)->text(), flag.repeated(49) + QChar(0x2026));
        QCOMPARE(main->child(3)->text(), accented.repeated(49) + QChar(0x2026));
        QCOMPARE(main->child(3)->toolTip(), accented.repeated(49) + family + flag);
        QCOMPARE(main->child(4)->text(), QStringLiteral("Pompa"));
        QCOMPARE(main->child(5)->text(), QStringLiteral("Etiket"));
        // A label that fits is not repeated in its tip, which holds the plain word "Etiket".
        QCOMPARE(main->child(4)->toolTip(), QStringLiteral("Etiket"));
        QCOMPARE(main->child(4)->font().pixelSize(), 9);
        QVERIFY(!main->child(4)->isEditable());

        // A label row opens its page at the label.
        project.add(Sub, 0);
        QVERIFY(editor->cl_oAktifLayer != page);
        QSignalSpy selected(editor, &_cl_editor::cl_sLayerSecildi);
        editor->cl_oProjeAgaci->setCurrentIndex(row(editor, 0)->child(4)->index());
        QCOMPARE(editor->cl_oAktifLayer, page);
        // Choosing the label opens its page once; a second emission would mean the page is being
        // selected twice.
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().at(0).toInt(), 0);
    }

    // The page shown is scrolled sideways by a click into its scroll bar;
    // the other page chosen in the tree opens at its left edge, the rail and
    // the rung numbers in sight, and so does the first again. Ctrl+Home on a
    // page scrolled sideways brings back its top left corner.
    void aPageOpensAtItsLeftEdge()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_fSelectFirstLayer();
        _cl_layer *main = editor->cl_oLayerList.first();
        QVERIFY(project.add(Sub, 0, QStringLiteral("Dolum")));
        _cl_layer *sub = editor->cl_oAktifLayer;
        QVERIFY(sub != main);
        // Narrower than a page: it scrolls sideways.
        QWidget tab;
        auto *layout = new QHBoxLayout(&tab);
        layout->addWidget(editor->cl_oAltProgramPenceresi);
        layout->addWidget(editor->cl_fContentArea());
        editor->cl_oAltProgramPenceresi->show();
        // The tree and the view share 700 pixels, the width of a ladder page, so the view is
        // narrower than the page and gets a sideways range.
        tab.resize(700, 500);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        // Keyboard focus belongs to the active window; the focus check near the end depends on
        // this.
        QApplication::setActiveWindow(&tab);
        QScrollBar *sideways = editor->horizontalScrollBar();
        QVERIFY(sideways->maximum() > sideways->minimum());
        const auto scrollSideways = [sideways] {
            // The click lands two bar heights from the right end, past the arrow button and to the
            // right of the slider, so the bar moves on by a page.
            QTest::mouseClick(sideways, Qt::LeftButton, Qt::NoModifier,
                              QPoint(sideways->width() - 2 * sideways->height(), sideways->height() / 2));
            QVERIFY(sideways->value() > sideways->minimum());
        };
        const auto atTheLeftEdge = [editor, sideways] {
            QCOMPARE(sideways->value(), sideways->minimum());
            // The bar's minimum alone would not prove that the edge is in sight, so the scene's x
            // = 0 must also map to a point inside the view.
            QVERIFY(editor->mapFromScene(QPointF(0, 0)).x() >= 0);
        };
        // The sub-program was added last and is the page shown, so choosing main and then sub
        // changes the page both times.
        for (_cl_layer *page : {main, sub}) {
            scrollSideways();
            clickTreeRow(editor, page->cl_vName);
            QCOMPARE(editor->scene(), page);
            atTheLeftEdge();
        }
        scrollSideways();
        // Clicking the page gives the view the focus, as the next line checks, so that Ctrl+Home
        // is sent to the widget a user would be in.
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 200));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
        // The click must not have scrolled the page back, or Ctrl+Home would have nothing left to
        // do and the last check would prove nothing.
        QVERIFY(sideways->value() > sideways->minimum());
        QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
        atTheLeftEdge();
    }

    // Looks up the C name for a called name, going from a C program alone to two pages that share
    // its name.
    void theCNameOfACalledSubProgram()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_fSelectFirstLayer();
        _cl_projeOgesi *program = project.add(Sub, 1);
        _cl_projeOgesi *first = project.add(Sub, 0);
        _cl_projeOgesi *second = project.add(Sub, 0);
        // The names are written straight into the fields, so the checks made on renaming play no
        // part and equal names are possible.
        program->cl_oCProgram->cl_vAd = QStringLiteral("Ortak");
        // While only the C program is called "Ortak", the answer is the fixed text "cprog".
        QCOMPARE(editor->cl_fSubProgramCName(QStringLiteral("Ortak")), QStringLiteral("cprog"));
        first->cl_oLayer->cl_vName = QStringLiteral("Ortak");
        second->cl_oLayer->cl_vName = QStringLiteral("Ortak");
        // Once pages carry the same name, a page wins over the C program, and of two pages the
        // first one added wins.
        QCOMPARE(editor->cl_fSubProgramCName(QStringLiteral("Ortak")), first->cl_oLayer->cl_vCIdentifier);
        // A name that nothing carries gives an empty text.
        QCOMPARE(editor->cl_fSubProgramCName(QStringLiteral("Yok")), QString());
        // The main program is never called.
        QCOMPARE(editor->cl_fSubProgramCName(QStringLiteral("AnaProgram")), QString());
    }

    // Only the tips that matter for a page kind are listed; a tool in neither list is left
    // unchecked.
    void toolsFollowThePageShown_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("web page") << int(Web) << 0
                                  << QStringList{"HTML", "Hizala", "Dağıt", "Sırala", "Yakınlaştır"}
                                  << QStringList{"Cihaz", "Satır ekle", "Satır sil", "Etiket", "HTMLServer"};
        QTest::newRow("panel screen") << int(Panel) << 1 << QStringList{"Cihaz", "Hizala", "Yakınlaştır"}
                                      << QStringList{"HTML", "Satır ekle", "Yazdır"};
        // A new sub-program is not locked, so the lock tool is shown and the unlock tool hidden.
        // Export is offered here but import is not; on the power-on page it is the other way
        // round.
        QTest::newRow("sub-program") << int(Sub) << 0
                                     << QStringList{"Cihaz", "Satır ekle", "Alt programı şifre ile kilitle",
                                                    "Alt programı dışa aktar"}
                                     << QStringList{"HTML", "Hizala", "Alt program şifre kilidini aç",
                                                    "Yeni bir alt program içe aktar", "USB Download"};
        QTest::newRow("power-on page")
            << int(Ladder) << 1 << QStringList{"Satır ekle", "Yeni bir alt program içe aktar"}
            << QStringList{"Dağıt", "Alt programı şifre ile kilitle", "Alt programı dışa aktar"};
    }

    void toolsFollowThePageShown()
    {
        QFETCH(int, group);
        QFETCH(int, kind);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        EditorProject project;
        // Registered before the first page is selected, so the buttons are there for each page
        // change.
        ToolWindow tools(project.cl_vEditor);
        project.cl_vEditor->cl_fSelectFirstLayer();
        QVERIFY(project.add(group, kind));
        // The tip is passed as the message, so a failure names the tool concerned.
        for (const QString &tip : shown)
            QVERIFY2(tools.shown(tip), qPrintable(tip));
        for (const QString &tip : hidden)
            QVERIFY2(!tools.shown(tip), qPrintable(tip));
    }

    // Builds a small command list by hand and checks that sections and buttons are shown or hidden
    // by the family of the page that is open.
    void theCommandListShowsTheFamilyOfThePage()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        // The command list as it is built: a row per shown section, a button per command.
        QList<_cl_commandSection> &sections = editor->cl_oKutuphane.cl_vBolumListesi;
        // The fixture library's own sections are removed, so that section i belongs to list row i.
        sections.clear();
        // Ladder pages go with the empty family. It appears twice, so that rows 0 and 3 differ
        // only in the empty-page mark set below.
        const QStringList families{QString(), QStringLiteral("SCADA"), QStringLiteral("RLQ"), QString()};
        QListWidget list;
        for (int i = 0; i < families.size(); ++i) {
            _cl_commandSection section;
            section.cl_vVisibleText = QStringLiteral("1");
            section.cl_vKindText = families.at(i);
            section.cl_vListRow = i;
            section.cl_vEmptyPage = i == 3 ? 1 : 0; // the last has no buttons
            sections.append(section);
            list.addItem(QString::number(i));
        }
        editor->cl_oBolumSecici = &list;
        QList<_cl_EditorButon *> buttons;
        for (const QString &family : {QString(), QStringLiteral("SCADA"), QStringLiteral("RLQ")}) {
            auto *button = new _cl_EditorButon(&list);
            button->cl_vKomutTipi = family;
            buttons.append(button);
        }
        editor->cl_vKomutButonlari = buttons;

        editor->cl_fSelectFirstLayer();
        QVERIFY(!list.item(0)->isHidden() && list.item(1)->isHidden() && list.item(2)->isHidden());
        // This section's family fits the page, but it has no buttons, so it stays hidden.
        QVERIFY(list.item(3)->isHidden());
        QCOMPARE(list.currentRow(), 0);
        QVERIFY(!buttons[0]->isHidden() && buttons[1]->isHidden() && buttons[2]->isHidden());

        project.add(Panel, 1);
        QVERIFY(list.item(0)->isHidden() && list.item(1)->isHidden() && !list.item(2)->isHidden());
        // Row 0, the current one until now, has been hidden, so the selection must move to a row
        // that is shown.
        QCOMPARE(list.currentRow(), 2);
        QVERIFY(buttons[0]->isHidden() && buttons[1]->isHidden() && !buttons[2]->isHidden());

        project.add(Web, 0);
        QVERIFY(!buttons[1]->isHidden() && buttons[2]->isHidden());
        // Going back to the main program through the tree must switch the family too, not only
        // adding a page.
        selectItem(editor, 101);
        QVERIFY(!buttons[0]->isHidden() && buttons[1]->isHidden());
        // The list and its buttons are local and are destroyed before the project, so the editor
        // has to let go of them first.
        editor->cl_oBolumSecici = nullptr;
        editor->cl_vKomutButonlari.clear();
    }

    // A CPU with a built-in panel must get its main screen without the user adding one, and the
    // editor goes to that screen.
    void aCpuWithAPanelGetsItsMainScreen()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_fSelectFirstLayer();
        // A result below zero would mean that the module was not added, and the checks after it
        // would then test nothing.
        QVERIFY(editor->cl_oKonfig->cl_fModulEkle(QStringLiteral("RLQ-164R"), 25) >= 0);
        QCOMPARE(editor->cl_oKonfig->cl_fCPUTipKodu(), 1);
        QSignalSpy selected(editor, &_cl_editor::cl_sLayerSecildi);
        editor->cl_fEditorHMIinit();
        _cl_layer *screen = editor->cl_fFindLayerOfType32();
        QVERIFY(screen);
        QCOMPARE(screen->cl_vPageType, int(_cl_layer::PagePanelMain));
        QCOMPARE(screen->cl_vName, QStringLiteral("AnaEkran"));
        QVERIFY(editor->cl_vEkranModu);
        QCOMPARE(editor->cl_oAktifLayer, screen);
        QCOMPARE(selected.last().at(0).toInt(), int(_cl_projeOgesi::Ekran));
        // The web group is not offered with a panel CPU; asked again, the same screen.
        QCOMPARE(editor->cl_oAltProgramCombo->findData(int(Web)), -1);
        QCOMPARE(editor->cl_fFindLayerOfType32(), screen);
        // The main program and one screen: the lookups above must not have added another.
        QCOMPARE(editor->cl_oLayerList.size(), 2);
    }

    // The jumps take a page number and an object number, and a number that does not exist is
    // treated in two ways: -1 changes nothing, while 9999 leads to the first page.
    void findListJumps()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        editor->cl_fSelectFirstLayer();
        _cl_projeOgesi *sub = project.add(Sub, 0);
        // At y 2360 the contact lies far below the top of the page, so jumping to it has to move
        // the vertical scroll bar.
        _cl_object *contact = sub->cl_oLayer->cl_fCreateObject(0, QPointF(31.2, 2360));
        // Adding the C program opens it and takes the view off the page, so the jump must close it
        // again.
        _cl_projeOgesi *program = project.add(Sub, 1);
        QVERIFY(editor->cl_vCProgramAcik);

        editor->cl_fLadderScrolYap(-1, 0);
        QVERIFY(editor->cl_vCProgramAcik); // nothing for page -1
        editor->cl_fLadderScrolYap(sub->cl_oLayer->cl_vPageNumber, contact->cl_vItemNo);
        QVERIFY(!editor->cl_vCProgramAcik);
        QCOMPARE(editor->cl_oAktifLayer, sub->cl_oLayer);
        QVERIFY(editor->verticalScrollBar()->value() > 0);
        // A jump must take the tree along, so that its current row is the page shown.
        QCOMPARE(editor->cl_oProjeAgaci->currentIndex(), sub->cl_oAgacOgesi->index());

        editor->cl_fCCodeLayerAc(numberOf(program));
        QVERIFY(editor->cl_vCProgramAcik);
        QCOMPARE(editor->cl_oProjeAgaci->currentIndex(), program->cl_oAgacOgesi->index());
        editor->cl_fCCodeLayerAc(9999); // unknown: nothing changes
        QVERIFY(editor->cl_vCProgramAcik);

        editor->cl_fLadderScrolYap(9999, 0); // no such page: the first one
        QCOMPARE(editor->cl_oAktifLayer, editor->cl_oLayerList.first());
    }
};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// here, after the class.
LUMERA_TEST_MAIN(TestTree)
#include "tst_tree.moc"
