// The operand groups as arrays of pointers: declarations and the members'
// addresses, from the project's operand group pages.
#include "core/operanddatadeger.h"
#include "tables/kumepage.h"
#include "tests/build/buildfixture.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QtTest>

using namespace lumera;
using namespace lumera::test;

// Each test sets up operands and group pages, runs cl_fKumeCompile() and compares two lists: one
// declaration for each group, and one assignment for each member whose address could be formed.
class TestGroups : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so group numbers start at
    // 0 again each time.
    void init() { cl_vProject = std::make_unique<BuildProject>(); }
    void cleanup() { cl_vProject.reset(); }

    void noGroups();
    void realGroupAtPositionTwo();
    void groupsByElementType_data();
    void groupsByElementType();
    void missingMemberKeepsTheLength();
    void inputPointsUseTheirOwnAddress();
    void deletingAGroupRenumbersTheLaterOnes();
    void aMemberCNameCannotTake();

private:
    BuildProject &p() { return *cl_vProject; }
    _cl_kume_page *group(const QString &type, const QStringList &members)
    {
        _cl_kume_page *page = p().cl_vKumeWidget->cl_fAddGroup();
        // A type the page does not offer stands for a project file whose
        // element type index is outside the list: the page then has none.
        auto *types = page->findChild<QComboBox *>(QStringLiteral("comboBox"));
        // findText() gives -1 for an unknown type, and setting that index clears the selection.
        // setCurrentText() would leave the earlier choice standing instead.
        types->setCurrentIndex(types->findText(type));
        page->cl_vMembers = members;
        return page;
    }
    std::unique_ptr<BuildProject> cl_vProject;
};

void TestGroups::noGroups()
{
    // Leftover entries show that a run empties both lists even when there is no group to write.
    p().cl_vGen.cl_vKumeDeclLines << "old";
    p().cl_vGen.cl_vKumeInitLines << "old";
    p().cl_vGen.cl_fKumeCompile();
    QVERIFY(p().cl_vGen.cl_vKumeDeclLines.isEmpty());
    QVERIFY(p().cl_vGen.cl_vKumeInitLines.isEmpty());
}

void TestGroups::realGroupAtPositionTwo()
{
    p().operand("b1", "Bit");
    p().operand("w1", "Word");
    p().operand("t1", "Real");
    p().operand("t2", "Real");
    group("Bit", {"b1"});
    group("Word", {"w1"});
    // The third group gets number 2 from its position, counted across all element types. Its two
    // members give the array length 2 and the indexes 0 and 1.
    group("Real", {"t1", "t2"});
    p().cl_vGen.cl_fKumeCompile();
    QCOMPARE(p().cl_vGen.cl_vKumeDeclLines,
             QStringList({"unsigned char  *cl_vKumeNo0[1];", "unsigned short  *cl_vKumeNo1[1];",
                          "float  *cl_vKumeNo2[2];"}));
    QCOMPARE(p().cl_vGen.cl_vKumeInitLines,
             QStringList({"cl_vKumeNo0[0]=&mem->var_bit.b1;", "cl_vKumeNo1[0]=&mem->var_Word.w1;",
                          "cl_vKumeNo2[0]=&mem->var_float.t1;", "cl_vKumeNo2[1]=&mem->var_float.t2;"}));
}

void TestGroups::groupsByElementType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("declaration");
    QTest::addColumn<QString>("member");
    QTest::newRow("Bit") << "Bit"
                         << "unsigned char  *cl_vKumeNo0[3];"
                         << "cl_vKumeNo0[2]=&mem->var_bit.m2;";
    QTest::newRow("Word") << "Word"
                          << "unsigned short  *cl_vKumeNo0[3];"
                          << "cl_vKumeNo0[2]=&mem->var_Word.m2;";
    QTest::newRow("Double word") << "Double word"
                                 << "unsigned int  *cl_vKumeNo0[3];"
                                 << "cl_vKumeNo0[2]=&mem->var_DWord.m2;";
    QTest::newRow("Integer") << "Integer"
                             << "int  *cl_vKumeNo0[3];"
                             << "cl_vKumeNo0[2]=&mem->var_Int.m2;";
    QTest::newRow("Real") << "Real"
                          << "float  *cl_vKumeNo0[3];"
                          << "cl_vKumeNo0[2]=&mem->var_float.m2;";
    // The page has no element type here, so the declaration starts with a blank where the type
    // would stand. The address still names var_Byte, because that part follows the operand's own
    // type.
    QTest::newRow("a type outside the table") << "Byte"
                                              << " *cl_vKumeNo0[3];"
                                              << "cl_vKumeNo0[2]=&mem->var_Byte.m2;";
}

void TestGroups::groupsByElementType()
{
    QFETCH(QString, type);
    QFETCH(QString, declaration);
    QFETCH(QString, member);
    for (int i = 0; i < 3; ++i)
        p().operand(QStringLiteral("m%1").arg(i), type);
    group(type, {"m0", "m1", "m2"});
    p().cl_vGen.cl_fKumeCompile();
    QCOMPARE(p().cl_vGen.cl_vKumeDeclLines, QStringList({declaration}));
    // Three members give indexes 0 to 2, so comparing the last line checks both the index and the
    // storage area for the type.
    QCOMPARE(p().cl_vGen.cl_vKumeInitLines.size(), 3);
    QCOMPARE(p().cl_vGen.cl_vKumeInitLines.last(), member);
}

void TestGroups::missingMemberKeepsTheLength()
{
    p().operand("a", "Integer");
    p().operand("c", "Integer");
    // The second name has no operand and the fourth is empty. Both still count towards the length
    // of 4 but get no assignment, so "c" stays at index 2 instead of moving up to 1. Neither one
    // raises a finding.
    group("Integer", {"a", "silinmis", "c", ""});
    p().cl_vGen.cl_fKumeCompile();
    QCOMPARE(p().cl_vGen.cl_vKumeDeclLines, QStringList({"int  *cl_vKumeNo0[4];"}));
    QCOMPARE(p().cl_vGen.cl_vKumeInitLines,
             QStringList({"cl_vKumeNo0[0]=&mem->var_Int.a;", "cl_vKumeNo0[2]=&mem->var_Int.c;"}));
    QVERIFY(p().cl_vFindings.isEmpty());
}

void TestGroups::inputPointsUseTheirOwnAddress()
{
    // A system name replaces the usual var_bit address, so the pointers lead straight to the input
    // points.
    p().operand("giris0", "Bit")->cl_vSystemName = QStringLiteral("mem->IP[0]");
    p().operand("giris1", "Bit")->cl_vSystemName = QStringLiteral("mem->IP[1]");
    group("Bit", {"giris0", "giris1"});
    p().cl_vGen.cl_fKumeCompile();
    QCOMPARE(p().cl_vGen.cl_vKumeInitLines,
             QStringList({"cl_vKumeNo0[0]=&mem->IP[0];", "cl_vKumeNo0[1]=&mem->IP[1];"}));
}

void TestGroups::deletingAGroupRenumbersTheLaterOnes()
{
    p().operand("x", "Word");
    p().operand("y", "Word");
    group("Word", {"x"});
    group("Word", {"y"});
    p().cl_vGen.cl_fKumeCompile();
    QCOMPARE(p().cl_vGen.cl_vKumeInitLines.last(), QStringLiteral("cl_vKumeNo1[0]=&mem->var_Word.y;"));
    // takeFirst() only removes the pointer from the list, so the page is deleted separately. The
    // number comes from the position in cl_vPages: with the first group gone, the group of y moves
    // from 1 to 0 at the next run.
    delete p().cl_vKumeWidget->cl_vPages.takeFirst();
    p().cl_vGen.cl_fKumeCompile();
    // Comparing the whole list also shows that the second run replaced the lines of the first
    // instead of adding to them.
    QCOMPARE(p().cl_vGen.cl_vKumeInitLines, QStringList({"cl_vKumeNo0[0]=&mem->var_Word.y;"}));
}

void TestGroups::aMemberCNameCannotTake()
{
    p().operand("iyi", "Real");
    // The blank and the letter ö keep this name from being a C identifier. Unlike a missing
    // member, it is reported as a finding; the valid member before it still gets its line.
    p().operand("kötü ad", "Real");
    group("Real", {"iyi", "kötü ad"});
    p().cl_vGen.cl_fKumeCompile();
    QCOMPARE(p().cl_vGen.cl_vKumeInitLines, QStringList({"cl_vKumeNo0[0]=&mem->var_float.iyi;"}));
    QCOMPARE(p().findingTexts(), QStringList({"Operand adı C'de kullanılamaz: kötü ad"}));
}

LUMERA_TEST_MAIN(TestGroups)

#include "tst_groups.moc"
