// The choice lists the editor keeps for the commands that take a project
// thing (sub-programs, screens, groups, messages, PID loops), the renumbering
// of stored choices, the PID placeholders, and the editor's answers to the
// operand manager's and the panels' questions about operands and groups.
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hardware/modulbase.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/ladder/editor/fakesections.h"
#include "tests/support/testenvironment.h"

#include <QTreeView>

using namespace lumera;
using namespace lumera::test;

namespace {

// Qt Test cases that drive a ladder editor through a fixture project and compare what it publishes
// with expected lists and records. A test builds its own Project, fills the fake group, message
// and PID sections or plain operand records, then calls an editor update or emits an operand
// manager signal. The results are read back from the command library's slot definitions, from the
// operand manager's lists and answer fields, or from the slots of placed objects. The global id
// counter is shared between tests, so it is reset before each one.
QString library()
{
    return fixturePath(QStringLiteral("ladder/editor/clib_commands.xml"));
}

// Returns a reference into the editor's own library, not a copy, so it shows the choice list as
// the last update left it. The entry is dereferenced unchecked and at() asserts on a bad index, so
// the command and slot must exist in the fixture's XML.
const _cl_commandOperandDef &slotOf(const _cl_editor *editor, int command, int slot)
{
    return editor->cl_oKutuphane.cl_fEntry(command)->cl_vOperandDefs.at(slot);
}

// A module that serves one PID operand pair, as temperature modules answer.
class PidModule : public _clmodulbase
{
public:
    PidModule(const QString &block, const QString &value) : cl_vBlock(block), cl_vValue(value) {}
    void cl_fSlotAta(int) override {}
    void cl_fSil() override {}
    void cl_fVarsayilanBolum() override {}
    void cl_fKodUret(int, QStringList &, QStringList &, QStringList &, QStringList &, QStringList &,
                     QStringList &, QStringList &) override
    {}
    bool cl_fPIDOperandBagla(_cl_pidBlockInfo *) override { return false; }
    void cl_fPIDBaglantiTemizle() override {}
    _cl_elektrikcizim *cl_fElektrikCizim() override { return nullptr; }
    void cl_fVersiyonGuncelle(int) override {}
    // Matches on both names in order and gives 0 for any other pair, so a placed command with a
    // different or incomplete pair gets no service from this module.
    int cl_fPIDOperandAdDegisti(QString first, QString second) override
    {
        return first == cl_vBlock && second == cl_vValue ? cl_vAnswer : 0;
    }
    QString cl_vBlock;
    QString cl_vValue;
    // 333 is the one answer the placeholder test expects to count as serving the pair; its other
    // rows put 433 and 0 here and expect no placeholder.
    int cl_vAnswer = 333;
};

// One editor with a fresh project and fake sections, built anew in each test. The constructor body
// runs after all members exist, so the addresses of the fakes can be handed out there even though
// they are declared after the project.
struct Project
{
    Project() : project(true, library())
    {
        editor = project.cl_vEditor;
        editor->cl_fSetGroupSection(&groups);
        editor->cl_fSetMessageSection(&messages);
        editor->cl_fSetPidSection(&pids);
        // The result goes through a variable because Q_ASSERT drops its expression in release
        // builds; with the call inside it, no project would be created there. Q_UNUSED then quiets
        // the warning about the unread variable.
        bool saved = editor->cl_fYeniProje(project.path(QStringLiteral("Secim.zpr")));
        Q_ASSERT(saved);
        Q_UNUSED(saved);
        // Relies on the new project bringing at least one layer, since first() must not be called
        // on an empty list. Objects placed by the tests go onto this layer.
        main = editor->cl_oLayerList.first();
    }

    // Puts a command on the main layer and fills its slots from left to right. An empty string
    // leaves that slot without an operand, so a test can fill slot 6 while slots 2 to 5 stay
    // empty.
    _cl_object *place(int command, const QStringList &operands = {})
    {
        // The row counter advances after use, so objects land at y = 50, 160, 270 and so on and do
        // not share a position.
        _cl_object *object = main->cl_fCreateObject(command, QPointF(121, 50 + 110 * rows++));
        for (int slot = 0; slot < operands.size(); ++slot)
            if (!operands.at(slot).isEmpty())
                object->cl_fSetOperand(slot, operand(operands.at(slot)));
        return object;
    }

    // Looks the record up by name or makes it, so objects placed with the same name share one
    // record and a change through one is seen through the other.
    _cl_operandDataDeger *operand(const QString &name)
    {
        return project.cl_vOperands->cl_fGetOrCreateOperand(name);
    }

    _cl_operandManager *operands() const { return project.cl_vOperands; }

    EditorProject project;
    FakeGroups groups;
    FakeMessages messages;
    FakePids pids;
    _cl_editor *editor = nullptr;
    _cl_layer *main = nullptr;
    int rows = 0;
};

} // namespace

class TestChoices : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before each test function and each data row, which keeps generated
    // numbers independent of the order or selection of tests.
    void init() { cl_oGlobalEnv->cl_vIdCounter = 100; }

    // ---- Sub-programs and screens ------------------------------------------------------

    void callsOfferSubProgramsAndCProgramsByNumber()
    {
        Project p;
        // A new item takes the counter plus one: 104 gives program 105, and 108 below gives 109.
        // The gap between them shows that the call text is built from the program's number and not
        // from its place in the list.
        cl_oGlobalEnv->cl_vIdCounter = 104;
        _cl_projeOgesi *first = p.project.add(1, 1);
        cl_oGlobalEnv->cl_vIdCounter = 108;
        _cl_projeOgesi *second = p.project.add(1, 1);
        QCOMPARE(first->cl_oCProgram->cl_vNo, 105);
        QCOMPARE(second->cl_oCProgram->cl_vNo, 109);
        _cl_projeOgesi *power = p.project.add(0, 1); // a power-on page: never a call target
        QVERIFY(power && power->cl_oLayer);
        _cl_projeOgesi *nameless = p.project.add(1, 0);
        _cl_projeOgesi *sub = p.project.add(1, 0, QStringLiteral("Dolum"));
        // The name has to go before the update below. This sub-program must then be missing from
        // the choices, which is why three names are expected although four callable items were
        // added.
        nameless->cl_oLayer->cl_vName.clear();
        p.editor->cl_fUpdateSubProgramList();

        // Both commands must receive the same list, so one set of expectations is checked against
        // each.
        for (int command : {35, 185}) {
            const _cl_commandOperandDef &choice = slotOf(p.editor, command, 0);
            const QStringList names{first->cl_oCProgram->cl_vAd, second->cl_oCProgram->cl_vAd,
                                    QStringLiteral("Dolum")};
            QCOMPARE(choice.cl_vItemNames, names);
            QCOMPARE(choice.cl_vItemValues,
                     (QStringList{"altprog105()", "altprog109()",
                                  QStringLiteral("altprog%1()").arg(sub->cl_oLayer->cl_vPageNumber)}));
            // The name in every language: the build finds a call's
            // sub-program by its text in the language the program runs in.
            QStringList everyLanguage;
            for (int i = 0; i < p.editor->cl_oKutuphane.cl_vLngPacketCount; ++i)
                everyLanguage << names.at(0);
            // With a single language the comparison below could not tell a text repeated per
            // language from a text stored once, so the library must supply at least two.
            QVERIFY(everyLanguage.size() > 1);
            QCOMPARE(choice.cl_vItemTexts.value(0), everyLanguage);
            QCOMPARE(choice.cl_vItemTexts.size(), 3);
        }
        // Every item knows its position in the item map.
        int position = 0;
        // Walks the items in the container's own order and expects the stored positions to run 0,
        // 1, 2 without gaps. qAsConst keeps the loop from detaching the shared Qt container.
        for (const _cl_projeOgesi *item : qAsConst(p.editor->cl_vProjeOgeleri))
            QCOMPARE(item->cl_vSira, position++);
    }

    void screensAndPagesAreListedForTheirCommands()
    {
        Project p;
        _cl_projeOgesi *web = p.project.add(2, 0);
        _cl_projeOgesi *config = p.project.add(2, 1);
        _cl_projeOgesi *mainScreen = p.project.add(3, 0);
        _cl_projeOgesi *screen = p.project.add(3, 1);
        QVERIFY(web && config && mainScreen && screen);
        p.editor->cl_fUpdateSubProgramList();

        const QString a = mainScreen->cl_oLayer->cl_vName;
        const QString b = screen->cl_oLayer->cl_vName;
        // The screen list holds panel screens alone, so the main screen is at index 0. The page
        // list below starts with an empty name and puts the web pages first, so the same screen is
        // at index 3 there. An index from one list does not fit the other.
        QCOMPARE(p.operands()->cl_vEkranListesi, (QStringList{a, b}));
        QCOMPARE(p.operands()->cl_vSayfaListesi,
                 (QStringList{QString(), web->cl_oLayer->cl_vName, config->cl_oLayer->cl_vName, a, b}));
        const _cl_commandOperandDef &choice = slotOf(p.editor, 148, 0);
        QCOMPARE(choice.cl_vItemNames, (QStringList{a, b}));
        // For this command the value is the position in the list written as text, unlike the
        // sub-program commands, whose values are call expressions.
        QCOMPARE(choice.cl_vItemValues, (QStringList{"0", "1"}));
        QCOMPARE(choice.cl_vItemTexts.value(1), (QStringList{b, b})); // once per language
    }

    void callReferencesFollowADeletedItem_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("after");
        QTest::newRow("2 stays") << "2"
                                 << "2";
        QTest::newRow("4 itself") << "4"
                                  << "3";
        QTest::newRow("7 moves down") << "7"
                                      << "6";
        QTest::newRow("not a number") << "?"
                                      << "?";
    }

    // Item 4 is reported as deleted and each stored number is checked against one rule: from 4
    // upwards it drops by one, below 4 it stays. So 7 becomes 6, 4 itself becomes 3, 2 is
    // unchanged, and text that is no number is left as it was.
    void callReferencesFollowADeletedItem()
    {
        QFETCH(QString, stored);
        QFETCH(QString, after);
        Project p;
        // Command 74 takes a group, not a call target. It is placed with the same stored value as
        // a control, to show that the renumbering picks its objects by command.
        for (int command : {35, 148, 185, 74}) {
            _cl_object *object = p.place(command, {QStringLiteral("ref%1").arg(command)});
            // Each command has its own operand name, so the records are separate and a change to
            // one cannot hide a missing change to another.
            object->cl_fOperand(0)->cl_vLiveValue = stored;
        }
        p.editor->cl_fUpdateCallComboOperands(4);
        for (int command : {35, 148, 185})
            QCOMPARE(p.operands()->cl_fFindOperand(QStringLiteral("ref%1").arg(command))->cl_vLiveValue,
                     after);
        QCOMPARE(p.operands()->cl_fFindOperand(QStringLiteral("ref74"))->cl_vLiveValue, stored);
    }

    void aCallKeepsItsSubProgramWhenAnotherIsDeleted()
    {
        Project p;
        p.editor->show();
        _cl_projeOgesi *s1 = p.project.add(1, 0, QStringLiteral("Bir"));
        p.project.add(1, 0, QStringLiteral("Iki"));
        p.project.add(1, 0, QStringLiteral("Uc"));
        p.editor->cl_fLadderScrolYap(p.main->cl_vPageNumber, -1);
        _cl_object *call = p.place(35, {QStringLiteral("_Combo_cagri")});
        _cl_operandDataDeger *choice = call->cl_fOperand(0);
        choice->cl_vDataType = QStringLiteral("Combo");
        // The choice is stored as a list position. With "Bir", "Iki" and "Uc" in that order, "Uc"
        // is stored as 2; once "Bir" is gone it sits at 1, and the stored text has to follow.
        choice->cl_vText =
            QString::number(slotOf(p.editor, 35, 0).cl_vItemNames.indexOf(QStringLiteral("Uc")));
        choice->cl_vPowerOnValue = QStringLiteral("Uc");

        // The user deletes "Bir" in the tree.
        const int number = s1->cl_oLayer->cl_vPageNumber;
        QTreeView *tree = p.editor->cl_oProjeAgaci;
        // The delete button works on the tree's current row, so the page is first selected by its
        // text. The search covers the top-level rows of the model.
        for (int row = 0; row < p.editor->cl_oAgacModeli->rowCount(); ++row) {
            if (p.editor->cl_oAgacModeli->item(row)->text() == s1->cl_oLayer->cl_vName)
                tree->setCurrentIndex(p.editor->cl_oAgacModeli->index(row, 0));
        }
        p.editor->cl_fDelButonClick();
        QVERIFY(!p.editor->cl_fItem(number));
        // The definition is fetched again after the deletion. value() yields an empty string for a
        // position outside the list, so a stale index shows up as a failed comparison and not as
        // an assertion.
        const _cl_commandOperandDef &after = slotOf(p.editor, 35, 0);
        QCOMPARE(after.cl_vItemNames.value(choice->cl_vText.toInt()), QStringLiteral("Uc"));
    }

    // ---- Groups, messages, PID loops -------------------------------------------------------

    void groupCommandsOfferTheGroups()
    {
        Project p;
        p.groups.groups = {{QStringLiteral("Baytlar"), QStringLiteral("unsigned char "), 0, {}},
                           {QStringLiteral("Sayilar"),
                            QStringLiteral("unsigned short "),
                            1,
                            {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")}}};
        p.editor->cl_fUpdateKumeComboNames();
        QCOMPARE(slotOf(p.editor, 74, 0).cl_vItemNames, (QStringList{"Baytlar", "Sayilar"}));
        // Command 76 is narrower than 74: of the two groups it offers the "unsigned short" one
        // with type code 1 and leaves out the byte group.
        QCOMPARE(slotOf(p.editor, 76, 0).cl_vItemNames, QStringList{"Sayilar"});
        // Command 186 takes groups in three slots, and each slot must be filled with the full
        // list.
        QCOMPARE(slotOf(p.editor, 186, 1).cl_vItemNames, (QStringList{"Baytlar", "Sayilar"}));
        QCOMPARE(slotOf(p.editor, 186, 2).cl_vItemNames, (QStringList{"Baytlar", "Sayilar"}));
        QCOMPARE(slotOf(p.editor, 186, 0).cl_vItemNames, (QStringList{"Baytlar", "Sayilar"}));
        QVERIFY(slotOf(p.editor, 35, 0).cl_vItemNames.isEmpty()); // not a group command
        QVERIFY(slotOf(p.editor, 74, 0).cl_vItemValues.isEmpty());
        QCOMPARE(slotOf(p.editor, 74, 0).cl_vItemTexts.value(1), (QStringList{"Sayilar", "Sayilar"}));

        p.editor->cl_fUpdateMesajEditorKumeNames();
        const QList<_cl_messageGroupChoice> &choices = p.operands()->cl_vMesajKumeListesi;
        QCOMPARE(choices.size(), 2);
        QCOMPARE(choices.at(1).cl_vName, QStringLiteral("Sayilar"));
        // The variable name is made from the group's position, not its display name: "Sayilar" is
        // second, hence index 1 and cl_vKumeNo1. Reordering the groups therefore changes the name.
        QCOMPARE(choices.at(1).cl_vVariableName, QStringLiteral("cl_vKumeNo1"));
        QCOMPARE(choices.at(1).cl_vTypeCode, 1);
        QCOMPARE(choices.at(0).cl_vMemberCount, 0);
        QCOMPARE(choices.at(1).cl_vMemberCount, 3);
    }

    void messageAndPidCommandsOfferTheirThings()
    {
        Project p;
        p.messages.names = QStringList{QStringLiteral("Alarm"), QStringLiteral("Bilgi")};
        p.messages.codes = QStringList{QStringLiteral("mesaj_0"), QStringLiteral("mesaj_1")};
        // Cleared first, so that finding it set afterwards proves the message update itself marks
        // the project as changed.
        p.editor->cl_vDegisiklikVar = false;
        p.editor->cl_fUpdateMesajComboNames();
        QCOMPARE(slotOf(p.editor, 159, 0).cl_vItemNames, (QStringList{"Alarm", "Bilgi"}));
        QCOMPARE(slotOf(p.editor, 159, 0).cl_vItemValues, (QStringList{"mesaj_0", "mesaj_1"}));
        QVERIFY(p.editor->cl_vDegisiklikVar);

        // The loop without a name is skipped together with its number. "Tank" thus moves to list
        // position 1 but keeps the value 3, so position and loop number must not be mixed up.
        p.pids.names = QStringList{QStringLiteral("Firin"), QString(), QStringLiteral("Tank")};
        p.pids.numbers = {1, 2, 3};
        // The spy has to be connected before the update, as it counts signals emitted after its
        // creation.
        QSignalSpy updated(p.editor, &_cl_editor::cl_fPIDUpdated);
        p.editor->cl_fUpdatePIDComboList();
        QCOMPARE(updated.count(), 1);
        QCOMPARE(slotOf(p.editor, 113, 0).cl_vItemNames, (QStringList{"Firin", "Tank"}));
        QCOMPARE(slotOf(p.editor, 113, 0).cl_vItemValues, (QStringList{"1", "3"}));
        // The PID commands' texts are left as the library gave them.
        QCOMPARE(slotOf(p.editor, 113, 0).cl_vItemTexts.value(0), (QStringList{"eski", "old"}));
    }

    void pidPlaceholdersFollowTheModules_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("served");
        QTest::newRow("a module serves the pair") << 333 << true;
        QTest::newRow("another code does not count") << 433 << false;
        QTest::newRow("no module serves it") << 0 << false;
    }

    void pidPlaceholdersFollowTheModules()
    {
        QFETCH(int, answer);
        QFETCH(bool, served);
        Project p;
        auto *module = new PidModule(QStringLiteral("Firin"), QStringLiteral("Sicaklik"));
        module->cl_vAnswer = answer;
        // The module has to be in the slot map before the first refresh, since the refresh gets
        // its answer by asking the modules there.
        p.editor->cl_oKonfig->cl_oSlotlar.insert(2, {QStringLiteral("Sahte"), nullptr, module});
        _cl_object *served1 = p.place(162, {QStringLiteral("Firin"), QStringLiteral("Sicaklik")});
        // Carries the same pair as the first object but already has operands in slots 6 and 7. The
        // empty entries make place() skip slots 2 to 5.
        _cl_object *kept = p.place(162, {QStringLiteral("Firin"),
                                         QStringLiteral("Sicaklik"),
                                         {},
                                         {},
                                         {},
                                         {},
                                         QStringLiteral("Kendi6"),
                                         QStringLiteral("Kendi7")});
        _cl_object *half = p.place(162, {QStringLiteral("Firin")});

        p.editor->cl_fUpdateDisabledOperansd();
        // A lookup that does not create the record, so a null result shows that no placeholder was
        // made.
        _cl_operandDataDeger *placeholder =
            p.operands()->cl_fFindOperand(QStringLiteral("nullandhidedvariable"));
        if (served) {
            QVERIFY(placeholder);
            // Both empty slots share a single placeholder record, compared here by pointer.
            QCOMPARE(served1->cl_fOperand(6), placeholder);
            QCOMPARE(served1->cl_fOperand(7), placeholder);
            QVERIFY(placeholder->cl_vHidden && !placeholder->cl_vRetentive && placeholder->cl_vDisabled);
            // Slots that hold an operand keep it, and it is marked.
            QCOMPARE(kept->cl_fOperand(6)->cl_vName, QStringLiteral("Kendi6"));
            QVERIFY(kept->cl_fOperand(6)->cl_vDisabled);
        } else {
            QVERIFY(!placeholder);
            QVERIFY(!served1->cl_fOperand(6) && !served1->cl_fOperand(7));
            QCOMPARE(kept->cl_fOperand(7)->cl_vName, QStringLiteral("Kendi7"));
        }
        QVERIFY(!half->cl_fOperand(6)); // slot 1 empty: not a PID pair

        // The modules stop serving: placeholders go, ordinary operands stay.
        module->cl_vAnswer = 0;
        // Takes the mark off slot 6 and leaves slot 7 as the first refresh set it. In the served
        // row the two slots then differ in the mark, which decides which operand the next refresh
        // removes.
        kept->cl_fOperand(6)->cl_vDisabled = false;
        p.editor->cl_fUpdateDisabledOperansd();
        QVERIFY(!served1->cl_fOperand(6) && !served1->cl_fOperand(7));
        QCOMPARE(kept->cl_fOperand(6)->cl_vName, QStringLiteral("Kendi6"));
        // Covers both outcomes in one comparison: in the served row slot 7 was marked and must be
        // empty now; in the other rows it was not marked and must still hold its operand.
        QCOMPARE(kept->cl_fOperand(7) == nullptr, served); // the marked one went
    }

    void theGroupOfAPageKindIsFoundByItsType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("group");
        QTest::newRow("main program") << 0 << 0;
        QTest::newRow("sub-program") << 27 << 1;
        QTest::newRow("C program") << 28 << 1;
        QTest::newRow("web configuration") << 30 << 2;
        QTest::newRow("panel screen") << 31 << 3;
        // A type without a group of its own falls back to 0, the same answer as for the main
        // program, so 0 alone does not prove that the type is known.
        QTest::newRow("unknown") << 77 << 0;
    }

    void theGroupOfAPageKindIsFoundByItsType()
    {
        QFETCH(int, type);
        QFETCH(int, group);
        Project p;
        QCOMPARE(p.editor->cl_fUstBolumindexnoVerClassidden(type), group);
    }

    // ---- Questions about operands ------------------------------------------------------------

    void usedInProjectLooksAtPagesGroupsAndCCode_data()
    {
        QTest::addColumn<QString>("onPage");
        QTest::addColumn<QString>("inGroup");
        QTest::addColumn<QString>("cCode");
        QTest::addColumn<bool>("used");
        QTest::newRow("on a page, other case") << "MOTOR"
                                               << ""
                                               << "" << true;
        QTest::newRow("on a page, longer name") << "Motor1"
                                                << ""
                                                << "" << false;
        QTest::newRow("in a group") << ""
                                    << "Motor"
                                    << "" << true;
        QTest::newRow("in C code") << ""
                                   << ""
                                   << "x = Motor * 2;" << true;
        QTest::newRow("in C code, other case") << ""
                                               << ""
                                               << "x = motor * 2;" << false;
        QTest::newRow("in C code, inside a word") << ""
                                                  << ""
                                                  << "x = Motors;" << true;
        QTest::newRow("nowhere") << "Pompa"
                                 << "Pompa"
                                 << "Pompa();" << false;
    }

    void usedInProjectLooksAtPagesGroupsAndCCode()
    {
        QFETCH(QString, onPage);
        QFETCH(QString, inGroup);
        QFETCH(QString, cCode);
        QFETCH(bool, used);
        Project p;
        // An empty cell adds nothing, so the positive rows exercise one place at a time, and the
        // last row fills all three with a foreign name.
        if (!onPage.isEmpty())
            p.place(0, {onPage});
        if (!inGroup.isEmpty())
            p.groups.groups = {{QStringLiteral("Kume"), QStringLiteral("unsigned char "), 0, {inGroup}}};
        if (!cCode.isEmpty()) {
            _cl_projeOgesi *program = p.project.add(1, 1);
            program->cl_oCProgram->cl_vKod = cCode;
        }
        p.operands()->cl_vProjedeVar = used ? 0 : 1; // the opposite of the answer expected
        // The answer comes back in a field of the manager, so the connected slot must have run by
        // the time emit returns; a queued connection would leave the preset value there.
        emit p.operands()->cl_fisOperandUsedinProject(QStringLiteral("Motor"));
        QCOMPARE(int(p.operands()->cl_vProjedeVar), used ? 1 : 0);
        // Expected in every row, including those where the operand is not found.
        QVERIFY(p.editor->cl_vBulIsaretli);
    }

    void groupInformationIsAnsweredInPlace()
    {
        Project p;
        p.groups.groups = {{QStringLiteral("A"), QStringLiteral("unsigned char "), 0, {"x"}},
                           {QStringLiteral("B"), QStringLiteral("int "), 4, {"x", "y", "z"}}};
        emit p.operands()->cl_sKumeBilgiVer(QStringLiteral("B"));
        QCOMPARE(p.operands()->cl_vKumeDegiskenAdi, QStringLiteral("cl_vKumeNo1"));
        QCOMPARE(p.operands()->cl_vKumeElemanSayisi, 3);
        QCOMPARE(p.operands()->cl_vKumeTipi, 4);
        // An unknown group clears the name and the count but leaves the type from the previous
        // question. A caller therefore has to recognise a miss by the empty name, not by the type.
        emit p.operands()->cl_sKumeBilgiVer(QStringLiteral("Yok"));
        QCOMPARE(p.operands()->cl_vKumeDegiskenAdi, QString());
        QCOMPARE(p.operands()->cl_vKumeElemanSayisi, 0);
        QCOMPARE(p.operands()->cl_vKumeTipi, 4); // kept
    }

    void deletingAGroupRenumbersTheReferencesAfterIt()
    {
        Project p;
        // The fake still lists G2 when its deletion is reported below, so its position, 2, can be
        // found from the name.
        for (const char *name : {"G0", "G1", "G2", "G3", "G4", "G5"})
            p.groups.groups.append({QString::fromLatin1(name), QStringLiteral("int "), 0, {}});
        QList<_cl_object *> objects;
        for (const char *reference : {"1", "2", "3", "5"}) {
            _cl_object *object = p.place(74);
            _cl_operandDataDeger *record = p.operand(QStringLiteral("ref") + QLatin1String(reference));
            // Group references are kept in the operand's name. The record is made under a unique
            // name first and then given the bare number.
            record->cl_vName = QString::fromLatin1(reference);
            object->cl_fSetOperand(0, record);
            objects.append(object);
        }
        _cl_operandDataDeger *member = p.operand(QStringLiteral("G2_eleman"));
        member->cl_vPowerOnValue = QStringLiteral("G2"); // owned by the group

        p.editor->cl_fKumeSilindi(QStringLiteral("G2"));
        QStringList references;
        for (const _cl_object *object : qAsConst(objects))
            references.append(object->cl_fOperand(0)->cl_vName);
        // References above the deleted position 2 drop by one, so 3 becomes 2 and 5 becomes 4,
        // while 1 and 2 itself stay. This differs from call references, where the deleted position
        // is lowered too.
        QCOMPARE(references, (QStringList{"1", "2", "2", "4"}));
        QVERIFY(!p.operands()->cl_fFindOperand(QStringLiteral("G2_eleman")));
    }

    void renamesAndDeletionsOfGroupsAndMessagesReachTheirOperands()
    {
        Project p;
        _cl_operandDataDeger *local = p.operand(QStringLiteral("Yerel"));
        // The power-on value holds the name of the owning group or message. Renames rewrite it,
        // and a deletion finds the records to remove by it.
        local->cl_vPowerOnValue = QStringLiteral("Eski");
        // The section already carries the new name when the rename is reported, because the choice
        // list is rebuilt from the section.
        p.groups.groups = {{QStringLiteral("Yeni"), QStringLiteral("int "), 0, {}}};
        p.editor->cl_fKumeAdDegisti(QStringLiteral("Eski"), QStringLiteral("Yeni"));
        QCOMPARE(local->cl_vPowerOnValue, QStringLiteral("Yeni"));
        QCOMPARE(slotOf(p.editor, 74, 0).cl_vItemNames, QStringList{"Yeni"});

        p.messages.names = QStringList{QStringLiteral("Ileti")};
        // The same record is now renamed through the message path, which also matches on the
        // power-on value alone, so the value left by the group rename serves as the old name.
        p.editor->cl_fMesajAdDegisti(QStringLiteral("Yeni"), QStringLiteral("Ileti"));
        QCOMPARE(local->cl_vPowerOnValue, QStringLiteral("Ileti"));
        QCOMPARE(slotOf(p.editor, 159, 0).cl_vItemNames, QStringList{"Ileti"});
        p.editor->cl_fMesajSilindi(QStringLiteral("Ileti"));
        QVERIFY(!p.operands()->cl_fFindOperand(QStringLiteral("Yerel")));
    }

    void aDeletedOperandLeavesThePagesAndItsAddress_data()
    {
        QTest::addColumn<QString>("systemName");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("address");
        QTest::newRow("input") << "mem->IP[3]"
                               << "Bit" << 10004;
        QTest::newRow("word") << ""
                              << "Word" << 40010;
        QTest::newRow("double word") << ""
                                     << "Double word" << 42003;
    }

    // The system name and data type of the record decide which address map must lose its entry.
    // The record is put into that map by hand, then removed through the editor, and the placed
    // object must lose its operand as well.
    void aDeletedOperandLeavesThePagesAndItsAddress()
    {
        QFETCH(QString, systemName);
        QFETCH(QString, type);
        QFETCH(int, address);
        Project p;
        _cl_object *object = p.place(0, {QStringLiteral("Giden")});
        _cl_operandDataDeger *gone = object->cl_fOperand(0);
        gone->cl_vSystemName = systemName;
        gone->cl_vDataType = type;
        gone->cl_vModbusAddress = address;
        _cl_operandManager *operands = p.operands();
        if (systemName.isEmpty()) {
            (type == QLatin1String("Word") ? operands->cl_oWordPool : operands->cl_oDWordPool)
                .cl_vOutputMap.insert(address, gone);
        } else {
            operands->cl_oBitPool.cl_vInputMap.insert(address, gone);
            // The same number in the main map belongs to the main map: an input
            // takes only its own entry away.
            operands->cl_oBitPool.cl_vOutputMap.insert(address, gone);
        }
        p.editor->cl_fTumLayerObjelerindenOperandSil(gone);
        QVERIFY(!object->cl_fOperand(0));
        QVERIFY(!operands->cl_oBitPool.cl_vInputMap.contains(address));
        QVERIFY(!operands->cl_oWordPool.cl_vOutputMap.contains(address));
        QVERIFY(!operands->cl_oDWordPool.cl_vOutputMap.contains(address));
        // In the input row the entry with the same number in the output map must survive; in the
        // word rows nothing was put there, so it must be absent.
        QCOMPARE(operands->cl_oBitPool.cl_vOutputMap.contains(address), !systemName.isEmpty());

        // The manager's deletion reaches the pages through the same answer.
        _cl_object *other = p.place(0, {QStringLiteral("Sonraki")});
        // Deletes by name through the manager without calling the editor, so the slot empties only
        // if the manager's notice reaches the pages.
        operands->cl_fDeleteOperand(QStringLiteral("Sonraki"));
        QVERIFY(!other->cl_fOperand(0));
    }

    void anOperandAboutToGoFreesItsAddressUnlessTheConfigurationUsesIt()
    {
        Project p;
        _cl_operandDataDeger *word = p.operand(QStringLiteral("Hiz"));
        word->cl_vDataType = QStringLiteral("Word");
        QVERIFY(p.operands()->cl_fReserveModbusAddress(word, 40010));
        // Confirms that the reservation is in place, since otherwise the check after the deletion
        // notice would pass without anything having been freed.
        QCOMPARE(p.operands()->cl_fOperandAtModbusAddress(word, 40010), word);
        // Preset to 1 so that a 0 afterwards is an answer and not a leftover. It is set again
        // before the second question because the first one has already changed it.
        p.operands()->cl_vKonfigdeVar = 1;
        p.editor->cl_fOperandSilinecek(QStringLiteral("Hiz"));
        QCOMPARE(int(p.operands()->cl_vKonfigdeVar), 0);
        QVERIFY(!p.operands()->cl_fOperandAtModbusAddress(word, 40010));
        p.operands()->cl_vKonfigdeVar = 1;
        p.editor->cl_fOperandKonfigdeVarmi(QStringLiteral("Hiz"));
        QCOMPARE(int(p.operands()->cl_vKonfigdeVar), 0);
    }

    void onlyRecordsWithAnAddressAreReservedAfterLoading()
    {
        Project p;
        _cl_operandDataDeger *with = p.operand(QStringLiteral("Adresli"));
        with->cl_vDataType = QStringLiteral("Word");
        // Written straight into the record without reserving it, so the pool learns of the address
        // from the call below.
        with->cl_vModbusAddress = 40020;
        _cl_operandDataDeger *without = p.operand(QStringLiteral("Adressiz"));
        without->cl_vDataType = QStringLiteral("Word");
        p.editor->cl_fReserveModbusAddresses();
        QCOMPARE(p.operands()->cl_oWordPool.cl_vOutputMap.value(40020), with);
        // key() searches the map by value and returns a default key of 0 when nothing matches, so
        // a false result means the record was not entered. The next check also rules out an entry
        // under -1.
        QVERIFY(!p.operands()->cl_oWordPool.cl_vOutputMap.key(without));
        QVERIFY(!p.operands()->cl_oWordPool.cl_vOutputMap.contains(-1));
    }
};

// The test class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be
// included after it; without that include the class's meta-object would be missing at link time.
LUMERA_TEST_MAIN(TestChoices)
#include "tst_choices.moc"
