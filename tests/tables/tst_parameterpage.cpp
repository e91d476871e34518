// The sub-program parameter table: which operands it lists, its checks, the
// add and delete buttons, and the call bindings that follow every change.

#include "core/bannerkind.h"
#include "core/callparameters.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/parametrewidget.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace lumera;

// Runs the parameter table against a real operand manager and checks each change where it lands:
// in the operand records, the grid texts, the messages and the bindings of a call. init() builds a
// new manager and page for each test, and makeProject() then fills the manager, selects Sub1 and
// loads the grid, so it has to run before rowOf() or edit() can find a row. Bindings are kept by
// the manager, which lets bindCall() write them and callRows() read them through separate call
// objects.
class TestParameterPage : public QObject
{
    Q_OBJECT

    _cl_operandDataDeger *cl_vSlots[cl_vOperandSlotCount];
    _cl_operandManager *cl_oManager = nullptr;
    _cl_parametrewidget *cl_oPage = nullptr;
    // Text and kind of every message the page sends; init() clears the list because one test
    // object serves all the tests.
    QList<QPair<QString, int>> cl_vMessages;

    // An empty owner makes a project operand, otherwise the operand belongs to the named
    // sub-program. The kinds appear in column 4 as 0 "Giriş", 1 "Çıkış" and 2 "Değişken". The
    // description is made to differ from the name, so a rename is expected to leave it alone.
    _cl_operandDataDeger *declare(const QString &name, const QString &type, const QString &owner,
                                  int kind = 0)
    {
        _cl_operandDataDeger *operand = cl_oManager->cl_fGetOrCreateOperand(name);
        operand->cl_vDataType = type;
        operand->cl_vOwner = owner;
        operand->cl_vParamKind = kind;
        operand->cl_vDescription = name + QStringLiteral(" text");
        return operand;
    }

    // Nine operands, of which four are rows of Sub1: In1, Out1, Tmp and Sys1. Motor and Heater
    // have no owner, Other belongs to Sub2, Hid is hidden and Box has the type CheckBox. The order
    // matters: tests count on In1 being third and Sys1 last.
    void makeProject()
    {
        declare(QStringLiteral("Motor"), QStringLiteral("Word"), QString());
        declare(QStringLiteral("Heater"), QStringLiteral("Real"), QString());
        declare(QStringLiteral("In1"), QStringLiteral("Word"), QStringLiteral("Sub1"), 0);
        declare(QStringLiteral("Out1"), QStringLiteral("Bit"), QStringLiteral("Sub1"), 1);
        declare(QStringLiteral("Tmp"), QStringLiteral("Integer"), QStringLiteral("Sub1"), 2);
        declare(QStringLiteral("Other"), QStringLiteral("Word"), QStringLiteral("Sub2"), 0);
        declare(QStringLiteral("Hid"), QStringLiteral("Word"), QStringLiteral("Sub1"))->cl_vHidden = true;
        declare(QStringLiteral("Box"), QStringLiteral("CheckBox"), QStringLiteral("Sub1"));
        _cl_operandDataDeger *fixed =
            declare(QStringLiteral("Sys1"), QStringLiteral("Bit"), QStringLiteral("Sub1"));
        fixed->cl_vFixed = true;
        cl_oPage->cl_fSetSubProgram(QStringLiteral("Sub1"));
        cl_oPage->cl_fUpdateCells();
    }

    // Compares with the text the grid shows, not with the operand's record. After edit() has
    // renamed In1, the row is still found as "In1" until cl_fUpdateCells() reloads the grid. Gives
    // -1 when no row matches.
    int rowOf(const QString &name) const
    {
        for (int row = 0; row < cl_oPage->cl_oGrid->cl_fRowCount(); ++row)
            if (cl_oPage->cl_oGrid->cl_fCellText(1, row) == name)
                return row;
        return -1;
    }

    QStringList column(int col) const
    {
        QStringList texts;
        for (int row = 0; row < cl_oPage->cl_oGrid->cl_fRowCount(); ++row)
            texts << cl_oPage->cl_oGrid->cl_fCellText(col, row);
        return texts;
    }

    // Hands the value straight to the grid's validation, without opening an editor, so the edited
    // cell itself keeps its old text. The result is the page's verdict, read back from the view's
    // flag.
    bool edit(const QString &name, int col, const QString &value)
    {
        // The flag stays as the last edit left it, so it is raised first; otherwise one refusal
        // would make the next edit look refused too.
        cl_oPage->cl_oGrid->cl_oView->cl_vAccepted = true;
        cl_oPage->cl_oGrid->cl_fcellValidate(col, rowOf(name), value, QString());
        return cl_oPage->cl_oGrid->cl_oView->cl_vAccepted;
    }

    // A call of Sub1 (call object 7) with In1 bound to Motor and Out1 to Lamp.
    _cl_callParameters bindCall()
    {
        // Lamp is a Bit like Out1, and Motor a Word like In1: a binding needs matching types, as
        // the change to Real in bindingsFollowTheParameters() shows.
        declare(QStringLiteral("Lamp"), QStringLiteral("Bit"), QString());
        _cl_callParameters call(cl_oManager);
        call.cl_fParametreleriYukle(7, QStringLiteral("Sub1"));
        call.cl_fOperandAta(QStringLiteral("In1"), QStringLiteral("Motor"));
        call.cl_fOperandAta(QStringLiteral("Out1"), QStringLiteral("Lamp"));
        return call;
    }

    // The call's rows as the function-parameter window shows them
    // (parameter=operand/type), for the parameters a test renames and binds.
    QStringList callRows()
    {
        // A new object for each reading, so the rows come from what the manager has stored and not
        // from what an earlier call object remembers.
        _cl_callParameters call(cl_oManager);
        call.cl_fParametreleriYukle(7, QStringLiteral("Sub1"));
        QStringList rows;
        // In1 and Speed are the same parameter before and after its rename. Other parameters of
        // Sub1, such as Sys1, are left out of the comparison.
        const QStringList watched = {QStringLiteral("In1"), QStringLiteral("Out1"), QStringLiteral("Speed")};
        for (const _cl_paramRow &row : call.cl_fSatirlar())
            if (watched.contains(row.cl_vParameter))
                rows << row.cl_vParameter + QLatin1Char('=') + row.cl_vOperand + QLatin1Char('/') +
                            row.cl_vType;
        return rows;
    }

private slots:
    void init()
    {
        cl_oManager = new _cl_operandManager(cl_vSlots);
        cl_oPage = new _cl_parametrewidget(cl_oManager);
        cl_vMessages.clear();
        connect(cl_oPage, &_cl_parametrewidget::cl_sUyarMesaj, this,
                [this](const QString &text, int kind) { cl_vMessages << qMakePair(text, kind); });
    }

    void cleanup()
    {
        // The page was built on the manager's pointer, so it goes first.
        delete cl_oPage;
        delete cl_oManager;
    }

    void listsTheParametersOfTheCurrentSubProgram()
    {
        makeProject();
        QCOMPARE(column(1), QStringList({"In1", "Out1", "Tmp", "Sys1"}));
        QCOMPARE(column(4), QStringList({"Giriş", "Çıkış", "Değişken", "Giriş"}));
        // Column 0 counts from 0 in order of declaration: Motor is 0, Heater 1, In1 2.
        QCOMPARE(column(0).first(), QStringLiteral("2"));
        cl_oPage->cl_fSetSubProgram(QStringLiteral("Sub2"));
        cl_oPage->cl_fUpdateCells();
        QCOMPARE(column(1), QStringList({"Other"}));
        // No sub-program selected: the project's own operands are no parameters.
        cl_oPage->cl_fSetSubProgram(QString());
        cl_oPage->cl_fUpdateCells();
        QCOMPARE(cl_oPage->cl_oGrid->cl_fRowCount(), 0);
        QTest::mouseClick(cl_oPage->findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
        // Sys1, the ninth operand, has slot 8, so a new parameter would have been named Tag9. Its
        // absence shows that the add button did nothing.
        QCOMPARE(cl_oManager->cl_fFindOperand(QStringLiteral("Tag9")), nullptr);
    }

    void validation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        // The name the record must be found under afterwards: the new one if the edit is accepted,
        // the old one if it is refused.
        QTest::addColumn<QString>("operand");
        QTest::addColumn<QString>("description");

        QTest::newRow("30 characters") << "In1" << 1 << QString(30, QLatin1Char('p')) << true << ""
                                       << QString(30, QLatin1Char('p')) << "In1 text";
        QTest::newRow("31 characters")
            << "In1" << 1 << QString(31, QLatin1Char('p')) << false << "İsim 30 karakterden yüksek olamaz!"
            << "In1"
            << "In1 text";
        // Motor is no parameter of Sub1, yet its name is refused: names are checked across owners.
        QTest::newRow("taken by a project operand")
            << "In1" << 1 << "Motor" << false << "Aynı isimde tanımlı başka bir operand var!"
            << "In1"
            << "In1 text";
        QTest::newRow("keyword") << "In1" << 1 << "float" << false << "Değişken adı karakter hatası!"
                                 << "In1"
                                 << "In1 text";
        QTest::newRow("number") << "In1" << 1 << "123" << false << "Değişken numerik olamaz!"
                                << "In1"
                                << "In1 text";
        // The operand must not count as a duplicate of itself.
        QTest::newRow("same name") << "In1" << 1 << "In1" << true << ""
                                   << "In1"
                                   << "In1 text";
        QTest::newRow("empty description")
            << "Out1" << 2 << "" << false << "Parametre açıklaması boş girilmemelidir!"
            << "Out1"
            << "Out1 text";
        QTest::newRow("description") << "Out1" << 2 << "Lamba" << true << ""
                                     << "Out1"
                                     << "Lamba";
    }

    void validation()
    {
        QFETCH(QString, name);
        QFETCH(int, col);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        QFETCH(QString, operand);
        QFETCH(QString, description);
        makeProject();

        QCOMPARE(edit(name, col, value), accepted);
        const _cl_operandDataDeger *record = cl_oManager->cl_fFindOperand(operand);
        QVERIFY(record);
        QCOMPARE(record->cl_vDescription, description);
        if (message.isEmpty())
            QVERIFY(cl_vMessages.isEmpty());
        else
            QCOMPARE(cl_vMessages.last(), qMakePair(message, 1));
    }

    void descriptionFollowsAnUnchangedRename()
    {
        makeProject();
        _cl_operandDataDeger *in1 = cl_oManager->cl_fFindOperand(QStringLiteral("In1"));
        // A description equal to the name counts as not yet edited, so the rename carries it
        // along.
        in1->cl_vDescription = QStringLiteral("In1");
        QVERIFY(edit(QStringLiteral("In1"), 1, QStringLiteral("Speed")));
        QCOMPARE(in1->cl_vName, QStringLiteral("Speed"));
        QCOMPARE(in1->cl_vDescription, QStringLiteral("Speed"));
        // The row is looked up by its old name because the name cell has not been reloaded, while
        // the page has already refreshed the description cell.
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(2, rowOf(QStringLiteral("In1"))), QStringLiteral("Speed"));
        // A description edited before stays.
        QVERIFY(edit(QStringLiteral("Out1"), 1, QStringLiteral("Lamp2")));
        QCOMPARE(cl_oManager->cl_fFindOperand(QStringLiteral("Lamp2"))->cl_vDescription,
                 QStringLiteral("Out1 text"));
    }

    void typeChangeWarnsWhenUsedAndAlwaysAsks()
    {
        makeProject();
        QStringList asked;
        // This signal is a question: the slot leaves its answer in cl_vProjedeVar for the page to
        // read once the emit returns. That needs a direct connection, which both objects get by
        // living in one thread. Here In1 counts as used and Tmp does not.
        connect(cl_oManager, &_cl_operandManager::cl_fisOperandUsedinProject, this, [&](const QString &name) {
            asked << name;
            cl_oManager->cl_vProjedeVar = name == QLatin1String("In1");
        });
        _cl_operandDataDeger *in1 = cl_oManager->cl_fFindOperand(QStringLiteral("In1"));
        // The address is held twice, in the manager's register and in the record, so the test sets
        // both and later checks that both are cleared.
        cl_oManager->cl_fEnterModbusAddress(in1, 40005);
        in1->cl_vModbusAddress = 40005;
        QVERIFY(edit(QStringLiteral("In1"), 3, QStringLiteral("Word")));
        QCOMPARE(in1->cl_vModbusAddress, 40005); // the same type leaves the address
        QCOMPARE(asked, QStringList{QStringLiteral("In1")});
        QCOMPARE(cl_vMessages.size(), 1);
        // A warning, never the green of a success.
        QCOMPARE(cl_vMessages.last().second, int(cl_cBannerWarning));
        QVERIFY(edit(QStringLiteral("In1"), 3, QStringLiteral("Real")));
        QCOMPARE(in1->cl_vDataType, QStringLiteral("Real"));
        QCOMPARE(in1->cl_vModbusAddress, -1);
        QVERIFY(!cl_oManager->cl_fOperandAtModbusAddress(
            cl_oManager->cl_fFindOperand(QStringLiteral("Motor")), 40005));
        QVERIFY(edit(QStringLiteral("Tmp"), 3, QStringLiteral("Bit")));
        // The two messages came from the two edits of In1, to Word and to Real.
        QCOMPARE(cl_vMessages.size(), 2); // Tmp is not used: no further warning
        QVERIFY(edit(QStringLiteral("Tmp"), 4, QStringLiteral("Çıkış")));
        QCOMPARE(cl_oManager->cl_fFindOperand(QStringLiteral("Tmp"))->cl_vParamKind, 1);
    }

    void bindingsFollowTheParameters()
    {
        makeProject();
        bindCall();
        QCOMPARE(callRows(), QStringList({"In1=Motor/Word", "Out1=Lamp/Bit"}));

        QVERIFY(edit(QStringLiteral("In1"), 1, QStringLiteral("Speed")));
        // Puts "Speed" into the name column; without it rowOf() would give -1 for the next edit.
        cl_oPage->cl_fUpdateCells();
        QCOMPARE(callRows(), QStringList({"Out1=Lamp/Bit", "Speed=Motor/Word"}));

        // A new type cannot take the operand of the old one.
        QVERIFY(edit(QStringLiteral("Speed"), 3, QStringLiteral("Real")));
        QCOMPARE(callRows(), QStringList({"Out1=Lamp/Bit", "Speed=/Real"}));

        // An output turned into a local variable leaves the call's rows.
        QVERIFY(edit(QStringLiteral("Out1"), 4, QStringLiteral("Değişken")));
        QCOMPARE(callRows(), QStringList({"Speed=/Real"}));
        QVERIFY(edit(QStringLiteral("Out1"), 4, QStringLiteral("Çıkış")));
        // Lamp is back without being bound again: the change to a local variable hid the row but
        // kept the binding.
        QCOMPARE(callRows(), QStringList({"Out1=Lamp/Bit", "Speed=/Real"}));

        // Deleting the parameter drops its binding.
        cl_oPage->cl_oGrid->cl_oView->setCurrentIndex(
            cl_oPage->cl_oGrid->cl_oView->model()->index(rowOf("Out1"), 1));
        QTest::mouseClick(cl_oPage->findChild<QPushButton *>(QStringLiteral("pushButton_2")), Qt::LeftButton);
        QVERIFY(!cl_oManager->cl_fFindOperand(QStringLiteral("Out1")));
        // Looks into the stored bindings themselves, since a row missing from callRows() does not
        // prove that its binding is gone.
        QVERIFY(!cl_oManager->cl_vParamBindings.value(7)->cl_vBindings.contains(QStringLiteral("Out1")));
        QCOMPARE(callRows(), QStringList({"Speed=/Real"}));
    }

    // A user adds a parameter, names it, picks its direction and deletes rows.
    void drivenByKeysAndMouse()
    {
        makeProject();
        QSignalSpy deleted(cl_oPage, &_cl_parametrewidget::cl_fOperandSilinecek);
        cl_oPage->resize(1000, 500);
        cl_oPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(cl_oPage));
        QTableView *view = cl_oPage->cl_oGrid->cl_oView;

        QTest::mouseClick(cl_oPage->findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
        const QString added =
            QStringLiteral("Tag") +
            QString::number(cl_oManager->cl_fFindOperand(QStringLiteral("Sys1"))->cl_vSlot + 1);
        const _cl_operandDataDeger *made = cl_oManager->cl_fFindOperand(added);
        QVERIFY(made);
        QCOMPARE(made->cl_vOwner, QStringLiteral("Sub1"));
        QCOMPARE(made->cl_vDataType, QStringLiteral("Integer"));
        QCOMPARE(made->cl_vParamKind, 0);
        // Name and description start out equal, which is why the description follows the name
        // typed below.
        QCOMPARE(made->cl_vDescription, added);
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(1, 0), added); // newest first

        // Typing a name over it; the description follows.
        QModelIndex index = view->model()->index(0, 1);
        view->setCurrentIndex(index);
        // Making the cell current may already have opened its editor; edit() is called just when
        // it has not.
        if (!view->indexWidget(index))
            view->edit(index);
        auto *line = qobject_cast<QLineEdit *>(view->indexWidget(index));
        QVERIFY(line);
        // Typing then replaces "Tag9" instead of adding to it.
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("Setpoint"));
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(made->cl_vName, QStringLiteral("Setpoint"));
        QCOMPARE(made->cl_vDescription, QStringLiteral("Setpoint"));

        // Picking "Çıkış" in the direction combo.
        index = view->model()->index(0, 4);
        view->setCurrentIndex(index);
        if (!view->indexWidget(index))
            view->edit(index);
        auto *combo = qobject_cast<QComboBox *>(view->indexWidget(index));
        QVERIFY(combo);
        // The list opens without a click from the test, possibly a little later, so this waits; an
        // item can be clicked once it is on screen.
        QTRY_VERIFY(combo->view()->isVisible());
        const QModelIndex item = combo->model()->index(combo->findText(QStringLiteral("Çıkış")), 0);
        QTest::mouseClick(combo->view()->viewport(), Qt::LeftButton, {},
                          combo->view()->visualRect(item).center());
        QCoreApplication::processEvents();
        QCOMPARE(made->cl_vParamKind, 1);

        // "Sil" on the system row does nothing; on the new row it deletes.
        view->setCurrentIndex(view->model()->index(rowOf(QStringLiteral("Sys1")), 0));
        QTest::mouseClick(cl_oPage->findChild<QPushButton *>(QStringLiteral("pushButton_2")), Qt::LeftButton);
        QVERIFY(cl_oManager->cl_fFindOperand(QStringLiteral("Sys1")));
        QCOMPARE(deleted.size(), 0);
        // The name was typed through the real editor this time, so the cell already shows
        // "Setpoint" and needs no reload.
        view->setCurrentIndex(view->model()->index(rowOf(QStringLiteral("Setpoint")), 0));
        QTest::mouseClick(cl_oPage->findChild<QPushButton *>(QStringLiteral("pushButton_2")), Qt::LeftButton);
        QCOMPARE(deleted.size(), 1);
        QVERIFY(!cl_oManager->cl_fFindOperand(QStringLiteral("Setpoint")));
        // Highest slot first, the reverse of the order that
        // listsTheParametersOfTheCurrentSubProgram() sees after a plain load.
        QCOMPARE(column(1), QStringList({"Sys1", "Tmp", "Out1", "In1"}));
    }
};

LUMERA_TEST_MAIN(TestParameterPage)
#include "tst_parameterpage.moc"
