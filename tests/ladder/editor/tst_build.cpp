// The editor as the host of code generation: its pages, the scene's template
// expansion reporting into the generator, its operand groups and its link.
#include "build/codegenerator.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/findentry.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "link/deviceobject.h"
#include "link/pid/pid_main_widget.h"
#include "link/pid/wpidtab.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/kumepage.h"
#include "tables/kumewidget.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace lumera;
using namespace lumera::test;

namespace {

// Template parts of the compiler folder that only name themselves.
void writeTemplates()
{
    const QString folder = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler/");
    QDir().mkpath(folder);
    for (const QString &name :
         {"newplcheaderpart1.c", "newplcheaderpart2.c", "newplcheaderpart3.c", "newplcheaderpartadd.c"}) {
        QFile file(folder + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("/* %1 */\n").arg(name).toUtf8());
    }
}

} // namespace

class TestEditorBuild : public QObject
{
    Q_OBJECT

private slots:
    void thePassWalksTheEditorsPages()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Pompa.zpr"))));
        _cl_layer *page = editor->cl_oLayerList.first();
        _cl_object *contact = page->cl_fCreateObject(0, QPointF(31.2, 160));
        contact->cl_fSetOperand(0, project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Motor")));
        page->cl_fConnectToRail(contact->cl_vItemNo, true);

        _cl_codeGenerator *generator = editor->cl_fCodeGenerator();
        generator->cl_fPreBuildPass(2);
        QVERIFY(!generator->cl_vEksikParametre);
        QCOMPARE(page->cl_vProgramLines, QStringList({"", "if (if(mem->var_bit.Motor))", " {", " }", ""}));

        // An empty slot: the page tells the editor, the editor the generator.
        _cl_object *coil = page->cl_fCreateObject(1, QPointF(31.2, 270));
        page->cl_fConnectToRail(coil->cl_vItemNo, true);
        generator->cl_fPreBuildPass(2);
        QVERIFY(generator->cl_vEksikParametre);
        QVERIFY(editor->cl_vGenHata);
    }

    void aProgramMadeInTheWindow()
    {
        // The user adds a ladder sub-program and a C program in the project
        // window and types the C program; the program text has both, the
        // typed text unsaved as it is, and validation reports into the
        // editor's findings and banner.
        writeTemplates();
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        _cl_operandDataDeger *level = project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Seviye"));
        level->cl_vDataType = QStringLiteral("Integer");
        QWidget tab;
        auto *layout = new QHBoxLayout(&tab);
        layout->addWidget(editor->cl_oAltProgramPenceresi);
        layout->addWidget(editor->cl_fContentArea());
        tab.resize(1100, 700);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Tank.zpr"))));

        QComboBox *groups = editor->cl_oAltProgramCombo;
        QComboBox *kinds = editor->cl_oDetayCombo;
        QToolButton *add =
            windowButton(editor->cl_oAltProgramPenceresi, QStringLiteral("Seçili alt programı ekle"));
        QVERIFY(add);
        groups->setFocus();
        QTest::keyClick(groups, Qt::Key_Down);
        QTest::mouseClick(add, Qt::LeftButton);
        kinds->setFocus();
        QTest::keyClick(kinds, Qt::Key_Down);
        QTest::mouseClick(add, Qt::LeftButton);
        QVERIFY(editor->cl_oCKodEditor);
        QTest::keyClicks(editor->cl_oCKodEditor->cl_oEditor, QStringLiteral("Seviye = Seviye + 1;"));
        const int sub = editor->cl_oLayerList.last()->cl_vPageNumber;
        const int program = editor->cl_vCProgramListesi.last()->cl_vNo;

        _cl_codeGenerator *generator = editor->cl_fCodeGenerator();
        generator->cl_fPreBuildPass(_cl_codeGenerator::cl_cBuildMode);
        generator->cl_fKumeCompile();
        generator->cl_fModulCompileInit();
        generator->cl_fLadderPIDCompile();
        generator->cl_fModulCompile();
        generator->cl_fUpdateMainPLCDegiskenler();
        QVERIFY(generator->cl_fLadderCCompile());
        const QString text = generator->cl_vGeneratedCode;
        QVERIFY(text.contains(
            QStringLiteral("void altprog%1(void);\nvoid altprog%2(void);\n").arg(sub).arg(program)));
        QVERIFY2(
            text.contains(QStringLiteral("void altprog%1(void)\n{\n\n #ifdef PLC_SIM\n plcvar_t *mem = "
                                         "plcvar;\n #else\n plcvar_t *mem = &plcvar;\n #endif //PLC_SIM\n "
                                         "\nmem->var_Int.Seviye = mem->var_Int.Seviye + 1;\n}\n")
                              .arg(program)),
            qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("void altprog%1(void)\n{\n").arg(sub)));

        // No CPU module in the configuration: refused, in the editor's banner.
        QVERIFY(!generator->cl_fValidateProgram());
        QVERIFY(project.warned(QStringLiteral("Hata var, lütfen listeyi kontrol ediniz."), 1));
    }

    void aFindingLeadsToItsObject()
    {
        // Validation finds an unconnected command on a sub-program; its line
        // in the find list names the page by number, and a click on the line
        // opens that page.
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Hat.zpr"))));
        QVERIFY(project.add(1, 0));
        _cl_layer *sub = editor->cl_oLayerList.last();
        QVERIFY(editor->cl_oLayerList.first() != sub);
        _cl_object *loose = sub->cl_fCreateObject(1, QPointF(300, 160));
        loose->cl_fSetOperand(0, project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Lamba")));
        editor->cl_fSetScene(editor->cl_oLayerList.first());

        _cl_codeGenerator *generator = editor->cl_fCodeGenerator();
        project.cl_vOperands->cl_vCodeNames = QStringList({QStringLiteral("CPUModulvar")});
        QVERIFY(!generator->cl_fValidateProgram());
        _cl_findlist *list = editor->cl_oFindList;
        QVERIFY(list);
        QCOMPARE(list->cl_fEntries().size(), 1);
        const _cl_findEntry *entry = list->cl_fEntries().first();
        QCOMPARE(entry->cl_vText, QStringLiteral("Bağlantısı olmayan komut!"));
        QCOMPARE(entry->cl_vFirst, sub->cl_vPageNumber);
        QCOMPARE(entry->cl_vSecond, loose->cl_vItemNo);

        list->resize(400, 300);
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        QListWidget *rows = list->listWidget;
        rows->scrollToItem(rows->item(0));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier,
                          rows->visualItemRect(rows->item(0)).center());
        QCOMPARE(editor->cl_oAktifLayer, sub);
    }

    void pidBlocksOfThePanelReachTheProgram()
    {
        // The user adds two PID blocks in the editor's PID panel, deletes the
        // first and sets the other to cooling: the program opens one channel
        // of the PID driver for the block left, under its own number and
        // operands, whatever its place in the panel.
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        _cl_pid_main_widget *panel = editor->cl_fPidPanel();
        panel->resize(900, 700);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        auto *add = panel->findChild<QPushButton *>(QStringLiteral("cl_wButonPIDEkle"));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(panel->cl_fPIDCount(), 2);
        auto *remove = panel->cl_fTab(0)->findChild<QPushButton *>(QStringLiteral("pushButton"));
        QVERIFY(remove);
        QTest::mouseClick(remove, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(panel->cl_fPIDCount(), 1);
        _cl_wPIDTab *tab = panel->cl_fTab(0);
        QCOMPARE(tab->cl_vPIDNo, 1);

        // The direction's power-on cell is a choice.
        _cl_lmd_tableview *view = tab->cl_oTable->cl_oView;
        const QModelIndex direction = view->model()->index(_cl_wPIDTab::cl_eDirection, 2);
        view->setCurrentIndex(direction);
        if (!view->indexWidget(direction))
            view->edit(direction);
        auto *combo = qobject_cast<QComboBox *>(view->indexWidget(direction));
        QVERIFY(combo);
        QTest::keyClick(combo, Qt::Key_Down);
        QCoreApplication::processEvents();
        QCOMPARE(panel->cl_fPIDParamText(0, _cl_wPIDTab::cl_eDirection), QStringLiteral("Soğutma"));

        _cl_codeGenerator *generator = editor->cl_fCodeGenerator();
        generator->cl_fLadderPIDCompile();
        QCOMPARE(generator->cl_vBuildErrors, QStringList());
        const QString init = generator->cl_vPidInitLines.join(QLatin1Char('\n'));
        QVERIFY2(init.contains(
                     QStringLiteral("params[0] = 0;\nparams[1] = (I32)(&mem->var_Int.pid_ProsesDeger1);\n"
                                    "params[2] = (I32)(&mem->var_Int.pid_SetDeger1);")),
                 qPrintable(init));
        QVERIFY(init.contains(QStringLiteral("mem->var_Int.pid_Yon1=1;")));
        QCOMPARE(init.count(QStringLiteral("IOCTL_PID_INIT")), 1);
        QVERIFY(!init.contains(QStringLiteral("pid_ProsesDeger0")));
        QVERIFY(generator->cl_vPidFunctionLines.contains(QStringLiteral("void pidOutfn1(void)")));

        // An operand of the block deleted in the operand table leaves its row
        // unbound: the build names the block and the row instead of reading
        // a record that is gone.
        project.cl_vOperands->cl_fDeleteOperand(QStringLiteral("pid_kd1"));
        generator->cl_fLadderPIDCompile();
        QCOMPARE(generator->cl_vBuildErrors,
                 QStringList(QStringLiteral("PID1: \"kd\" satırına operand bağlı değil.")));
    }

    void groupsAndLinkComeFromTheEditor()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        _cl_operandDataDeger *level = project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Seviye"));
        level->cl_vDataType = QStringLiteral("Bit");
        editor->cl_fKumeWidget()->cl_fAddGroup()->cl_vMembers = QStringList({QStringLiteral("Seviye")});
        _cl_codeGenerator *generator = editor->cl_fCodeGenerator();
        generator->cl_fKumeCompile();
        QCOMPARE(generator->cl_vKumeInitLines, QStringList({"cl_vKumeNo0[0]=&mem->var_bit.Seviye;"}));

        QCOMPARE(generator->cl_fModuleImageRevision(), 531);
        _cl_DeviceObject device;
        device.cl_vRevision = QStringLiteral("520");
        editor->cl_oLinkDevice = &device;
        QCOMPARE(generator->cl_fModuleImageRevision(), 520);
        editor->cl_oLinkDevice = nullptr;
    }
};

LUMERA_TEST_MAIN(TestEditorBuild)

#include "tst_build.moc"
