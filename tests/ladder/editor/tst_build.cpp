// The editor as the host of code generation: its pages, the scene's template
// expansion reporting into the generator, its operand groups and its link.
#include "build/codegenerator.h"
#include "core/operandmanager.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "link/deviceobject.h"
#include "tables/kumepage.h"
#include "tables/kumewidget.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/support/testenvironment.h"

#include <QtTest>

using namespace lumera;
using namespace lumera::test;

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
