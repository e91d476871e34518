// The operand table page: the checks of every column against the operand
// records, the link being stopped before structural changes, the value column,
// live values, and a user who types into the table and presses its buttons.

#include "core/bannerkind.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/operandvalue.h"
#include "core/refusalnote.h"
#include "core/stylesheetpieces.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/grid/tablecol.h"
#include "tables/oprtablowidget.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testenvironment.h"
#include "tests/support/typedvaluecases.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>

using namespace lumera;

namespace {

// One banner message as the page emitted it through cl_sUyarMesaj. The struct stays a plain
// aggregate with the text first, because the slot in init() appends it from a braced pair in that
// order.
struct Message
{
    QString text;
    // Held as the signal's plain int. The refusals checked here carry 1, except the one for a
    // digital input, which carries 0; the warning about an operand in use is compared with
    // cl_cBannerWarning.
    int kind;
};

} // namespace

// Drives one operand page over one operand manager, both built afresh by init() for each case and
// each data row. Cases work at two levels: edit() hands a value straight to the page's validation,
// while typeInto(), clickCell() and the button clicks go through real key and mouse events. Either
// way the outcome is read back from three places: the operand record in the manager, the text
// shown in the grid, and the messages and link stops that init() records from the page's signals.
class TestOperandPage : public QObject
{
    Q_OBJECT

    _cl_operandDataDeger *cl_vSlots[cl_vOperandSlotCount];
    // Built over cl_vSlots, so the same slot array serves the manager of one case after another.
    // Operand pointers taken from a manager must not be kept past cleanup().
    _cl_operandManager *cl_oManager = nullptr;
    // Holds a pointer to cl_oManager from its constructor on, which is why cleanup() deletes the
    // page first.
    _cl_OprTabloWidget *cl_oPage = nullptr;
    // Messages of the running case in the order they came. Cases read last() after a refusal and
    // isEmpty() to prove that nothing was said.
    QList<Message> cl_vMessages;
    // Counts the emits of cl_fStopLink in the running case, so a case can tell one stop from none
    // or from several.
    int cl_vStops = 0;

    // Makes the operand, or finds the one of that name, and overwrites its type and power-on value
    // directly. None of the page's checks run, so a case can set up states that the user could not
    // type. The grid shows the operand only after cl_fUpdateCells().
    _cl_operandDataDeger *declare(const QString &name, const QString &type, const QString &powerOn = "0")
    {
        _cl_operandDataDeger *operand = cl_oManager->cl_fGetOrCreateOperand(name);
        operand->cl_vDataType = type;
        operand->cl_vPowerOnValue = powerOn;
        return operand;
    }

    // The project every case starts from.
    void makeProject(int cpuType)
    {
        // The order of the declarations matters: Motor1 takes number 0, Pump 1, Level 2, In0 3,
        // Out0 4 and Speed 5. The sorted lists in drivenByKeysAndMouse() and the number checked in
        // listsTheProjectOperands() rest on it. The 300 fits a Word but not a Byte, which the type
        // change rows use.
        declare(QStringLiteral("Motor1"), QStringLiteral("Word"), QStringLiteral("300"));
        declare(QStringLiteral("Pump"), QStringLiteral("Integer"));
        declare(QStringLiteral("Level"), QStringLiteral("Real"));
        // In0 and Out0 stand for system operands: fixed, with a system name. Only the output is
        // marked as selectable for retention, so ticking its box is accepted where the input's is
        // refused.
        _cl_operandDataDeger *input = declare(QStringLiteral("In0"), QStringLiteral("Bit"));
        input->cl_vFixed = true;
        input->cl_vSystemName = QStringLiteral("mem->IP[0]");
        _cl_operandDataDeger *output = declare(QStringLiteral("Out0"), QStringLiteral("Bit"));
        output->cl_vFixed = true;
        output->cl_vSystemName = QStringLiteral("mem->QP[0]");
        output->cl_vRetainSelectable = true;
        _cl_operandDataDeger *mapped = declare(QStringLiteral("Speed"), QStringLiteral("Word"));
        // Speed is the one operand with a Modbus address, and it gets 40001. The next Word to ask
        // for one on CPU 0 therefore gets 40002, which several cases expect.
        mapped->cl_vModbusAddress = cl_oManager->cl_fFirstFreeModbusAddress(mapped);
        // Arg has an owner, Hidden1 is hidden and "5" has the type Sbt. They exist so that the
        // page has something to leave out: listsTheProjectOperands() expects none of the three in
        // the name column.
        _cl_operandDataDeger *local = declare(QStringLiteral("Arg"), QStringLiteral("Word"));
        local->cl_vOwner = QStringLiteral("Sub1");
        declare(QStringLiteral("Hidden1"), QStringLiteral("Word"))->cl_vHidden = true;
        declare(QStringLiteral("5"), QStringLiteral("Sbt"));
        cl_oPage->cl_fSetCpuType(cpuType);
        // Operands were changed behind the page's back, so the grid has to be refilled before
        // rowOf() can find any of them.
        cl_oPage->cl_fUpdateCells();
    }

    // Gives the position on screen, found by the text of the name column, and -1 when no row shows
    // that name. Sorting, filtering, adding and deleting move rows, so callers ask again after
    // such a step instead of keeping the number.
    int rowOf(const QString &name) const
    {
        for (int row = 0; row < cl_oPage->cl_oGrid->cl_fRowCount(); ++row)
            if (cl_oPage->cl_oGrid->cl_fCellText(1, row) == name)
                return row;
        return -1;
    }

    // Top to bottom as shown, so a comparison checks the order and the filtering along with the
    // texts.
    QStringList column(int col) const
    {
        QStringList texts;
        for (int row = 0; row < cl_oPage->cl_oGrid->cl_fRowCount(); ++row)
            texts << cl_oPage->cl_oGrid->cl_fCellText(col, row);
        return texts;
    }

    // An edit as the grid hands it to the page; true when the page took it.
    bool edit(const QString &name, int col, const QString &value)
    {
        const int row = rowOf(name);
        // The page refuses an edit by clearing this flag and otherwise leaves it alone. It is set
        // before each call, or a refusal from an earlier edit would be read as the answer to this
        // one.
        cl_oPage->cl_oGrid->cl_oView->cl_vAccepted = true;
        cl_oPage->cl_oGrid->cl_fcellValidate(col, row, value, QString());
        return cl_oPage->cl_oGrid->cl_oView->cl_vAccepted;
    }

    // Turns a field into text so that one data table can check fields of different types. A
    // missing operand gives a marker text, as does the write field when no write was requested, so
    // neither can pass for an empty value. A field name not listed here gives an empty string, so
    // a new field needs its own branch.
    QString fieldOf(const _cl_operandDataDeger *operand, const QString &name) const
    {
        if (!operand)
            return QStringLiteral("<none>");
        if (name == QLatin1String("name"))
            return operand->cl_vName;
        if (name == QLatin1String("type"))
            return operand->cl_vDataType;
        if (name == QLatin1String("powerOn"))
            return operand->cl_vPowerOnValue;
        if (name == QLatin1String("retentive"))
            return operand->cl_vRetentive ? QStringLiteral("1") : QStringLiteral("0");
        // An operand without an address reads "-1", the value the rows expect after the address is
        // dropped or refused.
        if (name == QLatin1String("modbus"))
            return QString::number(operand->cl_vModbusAddress);
        if (name == QLatin1String("write"))
            return operand->cl_vWriteRequest ? operand->cl_vWriteValue : QStringLiteral("<none>");
        if (name == QLatin1String("description"))
            return operand->cl_vDescription;
        return QString();
    }

    // Looks the button up by its object name in the form. The assertion stops a debug build when a
    // button was renamed there, before a click is sent to a null widget.
    QPushButton *button(const char *name) const
    {
        auto *found = cl_oPage->findChild<QPushButton *>(QLatin1String(name));
        Q_ASSERT(found);
        return found;
    }

    // Takes the column first, like the grid's own calls, and swaps the pair for the model, whose
    // index() wants the row first.
    QModelIndex shown(int col, int row) const
    {
        return cl_oPage->cl_oGrid->cl_oView->model()->index(row, col);
    }

    // Returns the editor standing in the cell, or null when the cell cannot be edited;
    // drivenByKeysAndMouse() uses the null to prove that system names are locked.
    QWidget *openEditor(int col, int row)
    {
        QTableView *view = cl_oPage->cl_oGrid->cl_oView;
        const QModelIndex index = shown(col, row);
        view->scrollTo(index);
        view->setCurrentIndex(index);
        // Making the cell current may already have opened an editor, depending on the view's edit
        // triggers. Asking for a second one would fail, so edit() is called only when the cell has
        // none.
        if (!view->indexWidget(index))
            view->edit(index);
        return view->indexWidget(index);
    }

    // Replaces the cell's text by keys and confirms with Return. It needs a cell edited by a line
    // edit. A QVERIFY that fails in here returns from this helper alone, and the calling case goes
    // on. An empty text sends no keys, so the old text stays and this helper cannot clear a cell.
    void typeInto(int col, int row, const QString &text)
    {
        QWidget *editor = openEditor(col, row);
        QVERIFY(editor);
        auto *line = qobject_cast<QLineEdit *>(editor);
        QVERIFY(line);
        // With everything selected the first key replaces the old text; otherwise the typed
        // characters would be added to it.
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        // Lets events posted by the commit run before the caller reads the cell, the operand or
        // the messages.
        QCoreApplication::processEvents();
    }

    // The page as the operand window shows it in a theme: its style sheet,
    // the size of the window at 1280 x 800.
    void showThemed(const QString &theme)
    {
        // The style sheets are read from a styles folder beside the test program, one folder for
        // each theme. The folder's path goes to cl_fExpand() together with the text of the sheet.
        QFile sheet(QCoreApplication::applicationDirPath() + QStringLiteral("/styles/") + theme +
                    QStringLiteral("/tageditor.css"));
        // A failure here leaves only this helper, with the page still hidden. Callers therefore
        // ask QTest::currentTestFailed() and return before they measure or grab anything.
        QVERIFY2(sheet.open(QIODevice::ReadOnly), qPrintable(sheet.fileName()));
        cl_oPage->setStyleSheet(
            StyleSheetPieces::cl_fExpand(QFileInfo(sheet).path(), QString::fromUtf8(sheet.readAll())));
        makeProject(0);
        cl_oPage->resize(1192, 755);
        cl_oPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(cl_oPage));
    }

    // Sends a real click to the middle of the cell. The scroll comes first because the rectangle
    // of a cell out of view lies outside the viewport, and the event goes to the viewport because
    // that is the widget where an item view receives the mouse.
    void clickCell(int col, int row)
    {
        QTableView *view = cl_oPage->cl_oGrid->cl_oView;
        view->scrollTo(shown(col, row));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(shown(col, row)).center());
    }

private slots:
    // QtTest runs this before every test function and before every row of a data table, so nothing
    // that one row does to operands, messages or the link reaches the next.
    void init()
    {
        cl_oManager = new _cl_operandManager(cl_vSlots);
        cl_oPage = new _cl_OprTabloWidget(cl_oManager);
        cl_vMessages.clear();
        cl_vStops = 0;
        connect(cl_oPage, &_cl_OprTabloWidget::cl_sUyarMesaj, this, [this](const QString &text, int kind) {
            cl_vMessages.append({text, kind});
        });
        // The editor's stop slot: the link goes off inside the emit.
        connect(cl_oPage, &_cl_OprTabloWidget::cl_fStopLink, this, [this] {
            // The slot runs directly inside the page's emit, so the page finds the link state at 0
            // as soon as the emit returns. structuralEditsStopTheLink() and linkButton() both read
            // the 0 that is set here.
            ++cl_vStops;
            cl_oPage->cl_vLinkState = 0;
        });
    }

    void cleanup()
    {
        // The page goes first, while the manager it was given still exists.
        delete cl_oPage;
        delete cl_oManager;
    }

    void listsTheProjectOperands()
    {
        makeProject(0);
        QCOMPARE(column(1), QStringList({"Motor1", "Pump", "Level", "In0", "Out0", "Speed"}));
        // Speed has an address, so its Modbus box reads "1" and its address cell the number. Pump
        // has none, and its address cell holds a single blank instead of an empty text.
        const int speed = rowOf(QStringLiteral("Speed"));
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(6, speed), QStringLiteral("1"));
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(7, speed), QStringLiteral("40001"));
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(7, rowOf(QStringLiteral("Pump"))), QStringLiteral(" "));
        // Column 0 shows the operand's number counted from zero; Level was declared third.
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(0, rowOf(QStringLiteral("Level"))), QStringLiteral("2"));
    }

    void validation_data()
    {
        // Each row makes the project for this CPU type, offers one value to one cell, then checks
        // the answer, the message and one field of one operand.
        QTest::addColumn<int>("cpu");
        QTest::addColumn<int>("retentiveOthers"); // retentive operands made before the edit
        QTest::addColumn<QString>("name");
        // Columns as the rows use them: 0 number, 1 name, 2 description, 3 type, 4 power-on value,
        // 5 retentive box, 6 Modbus box, 7 Modbus address, 8 live value.
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("value");
        // Tells whether the cell takes the text, which is not the same as success. A good number
        // for the value column is stored as a write request and still answers false, since that
        // cell shows only what the controller holds.
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message"); // empty: no message
        QTest::addColumn<int>("kind");
        // Named apart from the edited operand because a rename moves the record: after the edit it
        // must be looked up under its new name.
        QTest::addColumn<QString>("operand"); // the record looked at afterwards
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");

        // One letter and thirty more make 31 characters, the first length refused; the other name
        // has exactly 30, the longest one taken.
        const QString name31 = QStringLiteral("A") + QString(30, QLatin1Char('b'));
        const QString name30 = QString(30, QLatin1Char('c'));
        // An operand's own name must not count as taken when it is confirmed unchanged.
        QTest::newRow("same name") << 0 << 0 << "Motor1" << 1 << "Motor1" << true << "" << 0 << "Motor1"
                                   << "name"
                                   << "Motor1";
        QTest::newRow("name taken") << 0 << 0 << "Motor1" << 1 << "Pump" << false
                                    << "Aynı isimde tanımlı başka bir operand var!" << 1 << "Motor1"
                                    << "name"
                                    << "Motor1";
        QTest::newRow("31 characters") << 0 << 0 << "Motor1" << 1 << name31 << false
                                       << "İsim 30 karakterden yüksek olamaz!" << 1 << "Motor1"
                                       << "name"
                                       << "Motor1";
        // Found under the new name and still a Word: the record was renamed and kept its data.
        QTest::newRow("30 characters")
            << 0 << 0 << "Motor1" << 1 << name30 << true << "" << 0 << name30 << "type"
            << "Word";
        QTest::newRow("leading digit")
            << 0 << 0 << "Motor1" << 1 << "1abc" << false << "Değişken adı karakter hatası!" << 1 << "Motor1"
            << "name"
            << "Motor1";
        // A word of the C language is refused with the same message as a wrong character, although
        // each of its letters is allowed.
        QTest::newRow("keyword") << 0 << 0 << "Motor1" << 1 << "while" << false
                                 << "Değişken adı karakter hatası!" << 1 << "Motor1"
                                 << "name"
                                 << "Motor1";
        QTest::newRow("one character") << 0 << 0 << "Motor1" << 1 << "m" << false
                                       << "Değişken boyu bir karakter olamaz!" << 1 << "Motor1"
                                       << "name"
                                       << "Motor1";
        // A type change is accepted even when the power-on value no longer fits. 300 is above a
        // Byte's 255, so the value is emptied and the message tells the user; the Integer row
        // below keeps 300 without a word.
        QTest::newRow("Word to Byte clears 300")
            << 0 << 0 << "Motor1" << 3 << "Byte" << true
            << "Girilen enerjilenme değeri veri tipi sınırları dışında!" << 1 << "Motor1"
            << "powerOn"
            << "";
        QTest::newRow("Word to Integer keeps 300")
            << 0 << 0 << "Motor1" << 3 << "Integer" << true << "" << 0 << "Motor1"
            << "powerOn"
            << "300";
        // The Modbus address belongs to the type it was given for. Changing Speed from Word to
        // Integer drops 40001 to -1, while choosing Word again is no change and keeps it.
        QTest::newRow("type change drops the address")
            << 0 << 0 << "Speed" << 3 << "Integer" << true << "" << 0 << "Speed"
            << "modbus"
            << "-1";
        QTest::newRow("same type keeps the address")
            << 0 << 0 << "Speed" << 3 << "Word" << true << "" << 0 << "Speed"
            << "modbus"
            << "40001";
        // A real number needs a digit before its point: ".5" is refused and "0.5" taken.
        QTest::newRow("real .5") << 0 << 0 << "Level" << 4 << ".5" << false
                                 << "Girilen enerjilenme değeri formatı yanlış!" << 1 << "Level"
                                 << "powerOn"
                                 << "0";
        QTest::newRow("real 0.5") << 0 << 0 << "Level" << 4 << "0.5" << true << "" << 0 << "Level"
                                  << "powerOn"
                                  << "0.5";
        // Typed, a number reads as at every door: "0250" is 250 to the user
        // and the octal 168 to C, so it is taken as neither.
        QTest::newRow("power-on with leading zeros")
            << 0 << 0 << "Motor1" << 4 << "0250" << false
            << "sayıyı baştaki sıfırlar olmadan yazınız: 0250 değil 250" << 1 << "Motor1"
            << "powerOn"
            << "300";
        // Hexadecimal is a way of typing only: 0x10 is stored as the decimal text 16.
        QTest::newRow("power-on hexadecimal")
            << 0 << 0 << "Motor1" << 4 << "0x10" << true << "" << 0 << "Motor1"
            << "powerOn"
            << "16";
        QTest::newRow("power-on hexadecimal written wrong")
            << 0 << 0 << "Motor1" << 4 << "0x1G" << false
            << "0x1G onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız" << 1 << "Motor1"
            << "powerOn"
            << "300";
        QTest::newRow("real power-on without its exponent")
            << 0 << 0 << "Level" << 4 << "1e" << false << "sayının üssü eksik: 1e değil 1e3 gibi yazınız" << 1
            << "Level"
            << "powerOn"
            << "0";
        // A Word has no sign, so -1 is a proper number outside its range. It gets the range
        // message, not the one about the number's form.
        QTest::newRow("word -1") << 0 << 0 << "Motor1" << 4 << "-1" << false
                                 << "Girilen enerjilenme değeri veri tipi sınırları dışında!" << 1 << "Motor1"
                                 << "powerOn"
                                 << "300";
        // A whole type starts with a whole number as the one rule reads one.
        QTest::newRow("integer 1e3") << 0 << 0 << "Pump" << 4 << "1e3" << false
                                     << "Integer tipine yalnız tam sayı yazılabilir!" << 1 << "Pump"
                                     << "powerOn"
                                     << "0";
        QTest::newRow("word 2.5") << 0 << 0 << "Motor1" << 4 << "2.5" << false
                                  << "Word tipine yalnız tam sayı yazılabilir!" << 1 << "Motor1"
                                  << "powerOn"
                                  << "300";
        QTest::newRow("not numeric") << 0 << 0 << "Motor1" << 4 << "abc" << false
                                     << "Girilen değer numerik değil!" << 1 << "Motor1"
                                     << "powerOn"
                                     << "300";
        // Emptying the power-on value is a second way to make an operand retentive: a retained
        // value has no power-on value to start from. The next row proves that this way obeys the
        // same limit as the box.
        QTest::newRow("empty power-on is retentive")
            << 0 << 0 << "Pump" << 4 << "" << true << "" << 0 << "Pump"
            << "retentive"
            << "1";
        QTest::newRow("empty power-on obeys the limit")
            << 7 << 0 << "Pump" << 4 << "" << false << "Kalıcı hafıza operand adedi en fazla 0 adet olabilir."
            << 1 << "Pump"
            << "retentive"
            << "0";
        // The limit counts the operands already retentive. On CPU 1 it is 50: with 50 made before,
        // Pump is refused, and with 49 it becomes the fiftieth and is taken.
        QTest::newRow("51st retentive on CPU 1")
            << 1 << 50 << "Pump" << 5 << "1" << false
            << "Kalıcı hafıza operand adedi en fazla 50 adet olabilir." << 1 << "Pump"
            << "retentive"
            << "0";
        // Looks at the power-on value instead of the flag: ticking the box empties Pump's "0".
        QTest::newRow("50th retentive on CPU 1") << 1 << 49 << "Pump" << 5 << "1" << true << "" << 0 << "Pump"
                                                 << "powerOn"
                                                 << "";
        // The same edge on CPU 0, where the limit is 1024: after 1000 others one more is taken,
        // after 1024 it is refused.
        QTest::newRow("retentive on CPU 0") << 0 << 1000 << "Pump" << 5 << "1" << true << "" << 0 << "Pump"
                                            << "retentive"
                                            << "1";
        QTest::newRow("limit 1024 on CPU 0")
            << 0 << 1024 << "Pump" << 5 << "1" << false
            << "Kalıcı hafıza operand adedi en fazla 1024 adet olabilir." << 1 << "Pump"
            << "retentive"
            << "0";
        // A CPU type without a known limit is held to zero, so even the first retentive operand is
        // refused.
        QTest::newRow("unknown CPU keeps nothing")
            << 9 << 0 << "Pump" << 5 << "1" << false
            << "Kalıcı hafıza operand adedi en fazla 0 adet olabilir." << 1 << "Pump"
            << "retentive"
            << "0";
        // Refused because of what the operand is, before any limit matters, and with message kind
        // 0. Out0 in the next row is a system operand too, but marked selectable, and is accepted.
        QTest::newRow("digital input")
            << 0 << 0 << "In0" << 5 << "1" << false << "Digital girişler kalıcı seçilemez!" << 0 << "In0"
            << "retentive"
            << "0";
        QTest::newRow("selectable output") << 0 << 0 << "Out0" << 5 << "1" << true << "" << 0 << "Out0"
                                           << "retentive"
                                           << "1";
        QTest::newRow("retentive off") << 0 << 0 << "Pump" << 5 << "0" << true << "" << 0 << "Pump"
                                       << "powerOn"
                                       << "0";
        QTest::newRow("modbus on CPU 2")
            << 2 << 0 << "Motor1" << 6 << "1" << false << "Bu CPU tipi Modbus protokolünü desteklememektedir."
            << 1 << "Motor1"
            << "modbus"
            << "-1";
        // Ticking the box hands out an address at once: 40001 belongs to Speed, so Motor1 gets
        // 40002.
        QTest::newRow("modbus on CPU 0") << 0 << 0 << "Motor1" << 6 << "1" << true << "" << 0 << "Motor1"
                                         << "modbus"
                                         << "40002";
        // The address is not simply the next number after those in use: with only 40001 taken, the
        // Integer Pump gets 42001 on CPU 5.
        QTest::newRow("modbus on CPU 5") << 5 << 0 << "Pump" << 6 << "1" << true << "" << 0 << "Pump"
                                         << "modbus"
                                         << "42001";
        QTest::newRow("modbus off") << 0 << 0 << "Speed" << 6 << "0" << true << "" << 0 << "Speed"
                                    << "modbus"
                                    << "-1";
        // An address can be typed only where the Modbus box is ticked. Without the tick even a
        // free address is refused and the record stays at -1.
        QTest::newRow("address without modbus")
            << 0 << 0 << "Motor1" << 7 << "40005" << false
            << "Önce ModBus kutusunu işaretleyiniz: operandın Modbus adresi yok." << 1 << "Motor1"
            << "modbus"
            << "-1";
        QTest::newRow("address moved") << 0 << 0 << "Speed" << 7 << "40010" << true << "" << 0 << "Speed"
                                       << "modbus"
                                       << "40010";
        QTest::newRow("address out of range")
            << 0 << 0 << "Speed" << 7 << "50000" << false << "Adres aralık dışında veya aynısı kullanılmış!"
            << 1 << "Speed"
            << "modbus"
            << "40001";
        QTest::newRow("address not a number")
            << 0 << 0 << "Speed" << 7 << "" << false << "Girilen değer numerik değil!" << 1 << "Speed"
            << "modbus"
            << "40001";
        // The value column brings a number into the type's range instead of refusing it. A Word
        // ends at 65535, so 70000 is requested as 65535, and 3 on a Bit as 1. No message comes
        // with it.
        QTest::newRow("value 70000 on a Word")
            << 0 << 0 << "Motor1" << 8 << "70000" << false << "" << 0 << "Motor1"
            << "write"
            << "65535";
        QTest::newRow("value 3 on a Bit") << 0 << 0 << "Out0" << 8 << "3" << false << "" << 0 << "Out0"
                                          << "write"
                                          << "1";
        // Nothing written, and the message bar says why.
        QTest::newRow("value abc") << 0 << 0 << "Pump" << 8 << "abc" << false
                                   << "Girilen değer numerik değil!" << 1 << "Pump"
                                   << "write"
                                   << "<none>";
        QTest::newRow("value on an Integer") << 0 << 0 << "Pump" << 8 << "-12" << false << "" << 0 << "Pump"
                                             << "write"
                                             << "-12";
        // The request keeps the number's digits as typed; a fixed number of decimals or an
        // exponent form would give another text.
        QTest::newRow("small real keeps its digits")
            << 0 << 0 << "Level" << 8 << "0.0001" << false << "" << 0 << "Level"
            << "write"
            << "0.0001";
        QTest::newRow("description") << 0 << 0 << "Pump" << 2 << "Main pump" << true << "" << 0 << "Pump"
                                     << "description"
                                     << "Main pump";
    }

    void validation()
    {
        QFETCH(int, cpu);
        QFETCH(int, retentiveOthers);
        QFETCH(QString, name);
        QFETCH(int, col);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        QFETCH(int, kind);
        QFETCH(QString, operand);
        QFETCH(QString, field);
        QFETCH(QString, expected);

        // The retentive operands are made before the project and the refill inside makeProject(),
        // so they already count against the limit when the edit comes. Their flag is set directly,
        // which lets a row start at a limit or just below it.
        for (int i = 0; i < retentiveOthers; ++i)
            declare(QStringLiteral("Kept") + QString::number(i), QStringLiteral("Word"))->cl_vRetentive =
                true;
        makeProject(cpu);

        QCOMPARE(edit(name, col, value), accepted);
        // Checked after refused edits as well: there the row expects the old value, which proves
        // that the record was left alone.
        QCOMPARE(fieldOf(cl_oManager->cl_fFindOperand(operand), field), expected);
        if (message.isEmpty()) {
            QVERIFY2(cl_vMessages.isEmpty(), qPrintable(cl_vMessages.value(0).text));
        } else {
            // Only the last message is compared, so an edit may say more than one thing as long as
            // the expected text comes at the end.
            QVERIFY(!cl_vMessages.isEmpty());
            QCOMPARE(cl_vMessages.last().text, message);
            QCOMPARE(cl_vMessages.last().kind, kind);
        }
        // The list of retentive names follows every accepted edit.
        if (accepted && field == QLatin1String("retentive") && expected == QLatin1String("1"))
            QVERIFY(cl_oManager->cl_vRetentiveNames.contains(operand));
    }

    void takenAddressIsRefused()
    {
        makeProject(0);
        // Motor1 first gets 40002, a valid address of its own. The refusal of 40001 must then
        // leave 40002 standing, neither dropping it nor moving it. The text also differs from the
        // one for an address out of range.
        QVERIFY(edit(QStringLiteral("Motor1"), 6, QStringLiteral("1")));
        QCOMPARE(cl_oManager->cl_fFindOperand(QStringLiteral("Motor1"))->cl_vModbusAddress, 40002);
        QVERIFY(!edit(QStringLiteral("Motor1"), 7, QStringLiteral("40001")));
        QCOMPARE(cl_vMessages.last().text, QStringLiteral("Adresin aynısı başka değişkende kullanılmış!"));
        QCOMPARE(cl_oManager->cl_fFindOperand(QStringLiteral("Motor1"))->cl_vModbusAddress, 40002);
    }

    void renameIsAnnouncedAndTypeChangeAsksAboutUse()
    {
        makeProject(0);
        QStringList renames;
        // Recorded as old name, arrow, new name, so one comparison checks both arguments, their
        // order and that the rename was announced just once.
        connect(
            cl_oManager, &_cl_operandManager::cl_sOperandAdDegisecek, this,
            [&renames](const QString &from, const QString &to) { renames << from + QLatin1Char('>') + to; });
        // The editor's answer: only Feeder is used by the program.
        connect(cl_oManager, &_cl_operandManager::cl_fisOperandUsedinProject, this,
                [this](const QString &name) {
                    // The manager asks by signal and the answer comes back through this field, so
                    // the slot has to run directly inside the emit: 1 means used, 0 not used.
                    cl_oManager->cl_vProjedeVar = name == QLatin1String("Feeder") ? 1 : 0;
                });
        QVERIFY(edit(QStringLiteral("Pump"), 1, QStringLiteral("Feeder")));
        QCOMPARE(renames, QStringList{QStringLiteral("Pump>Feeder")});
        // edit() finds its row by the name on screen, so the grid must show Feeder before the next
        // edit asks for it.
        cl_oPage->cl_fUpdateCells();

        // Motor1 is not used by the program, so its type changes without a message. Feeder is
        // used: its type changes just the same, but with one warning.
        QVERIFY(edit(QStringLiteral("Motor1"), 3, QStringLiteral("Integer")));
        QVERIFY(cl_vMessages.isEmpty());
        QVERIFY(edit(QStringLiteral("Feeder"), 3, QStringLiteral("Bit")));
        QCOMPARE(cl_vMessages.size(), 1);
        // A warning, never the green of a success.
        QCOMPARE(cl_vMessages.first().kind, int(cl_cBannerWarning));
        QVERIFY(cl_vMessages.first().text.startsWith(QStringLiteral("Operand proje içinde kullanılmış.")));
        QCOMPARE(cl_oManager->cl_fFindOperand(QStringLiteral("Feeder"))->cl_vDataType, QStringLiteral("Bit"));
    }

    void structuralEditsStopTheLink_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("stops");
        // Told apart from stops because they do differ: a description is kept without stopping the
        // link, and a live value neither stops it nor stays in the cell.
        QTest::addColumn<bool>("kept"); // the cell takes the text (a live value waits for the controller)
        QTest::newRow("type") << 3 << "Integer" << true << true;
        QTest::newRow("power-on") << 4 << "7" << true << true;
        QTest::newRow("retentive") << 5 << "1" << true << true;
        QTest::newRow("modbus") << 6 << "1" << true << true;
        QTest::newRow("rename") << 1 << "Conveyor" << true << true;
        QTest::newRow("description") << 2 << "text" << false << true;
        QTest::newRow("value") << 8 << "5" << false << false;
    }

    void structuralEditsStopTheLink()
    {
        QFETCH(int, col);
        QFETCH(QString, value);
        QFETCH(bool, stops);
        QFETCH(bool, kept);
        makeProject(0);
        QSignalSpy simulation(cl_oManager, &_cl_operandManager::cl_fOnlineSimulasyonSet);
        // Puts the link on without the start button. The checks below expect this 2 to survive an
        // edit that does not touch the structure.
        cl_oPage->cl_vLinkState = 2;
        // Every row gets a live value, so the check on Pump, which is not edited, shows that a
        // stop empties the column beyond the edited row.
        for (int row = 0; row < cl_oPage->cl_oGrid->cl_fRowCount(); ++row)
            cl_oPage->cl_oGrid->cl_fSetCellText(8, row, QStringLiteral("17"), false);

        QCOMPARE(edit(QStringLiteral("Motor1"), col, value), kept);
        QCOMPARE(cl_vStops, stops ? 1 : 0);
        // The manager's simulation signal must come together with the stop: once for a structural
        // edit and not at all otherwise.
        QCOMPARE(simulation.size(), stops ? 1 : 0);
        QCOMPARE(cl_oPage->cl_vLinkState, stops ? 0 : 2);
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(8, rowOf(QStringLiteral("Pump"))),
                 stops ? QString() : QStringLiteral("17"));
    }

    void liveValuesOfTheShownRows()
    {
        // Each value is twice the operand's number, so a cell that shows another row's value would
        // be noticed: V3 must show 6.
        for (int i = 0; i < 300; ++i)
            declare(QStringLiteral("V") + QString::number(i), QStringLiteral("Word"))->cl_vLiveValue =
                QString::number(i * 2);
        // Low enough that 300 rows cannot all be in view, since the case compares shown rows with
        // hidden ones.
        cl_oPage->resize(1200, 400);
        cl_oPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(cl_oPage));
        cl_oPage->cl_fUpdateCells();
        // The editor's link is on.
        cl_oPage->cl_fLinkStarted();
        cl_oPage->cl_fSorguBosaldi();

        QTableView *view = cl_oPage->cl_oGrid->cl_oView;
        const int lastShown = view->rowAt(view->viewport()->height() - 1);
        // Guards the meaning of the case. rowAt() gives -1 when no row reaches the bottom edge,
        // and with row 299 in view there would be no hidden row left to compare.
        QVERIFY(lastShown > 0 && lastShown < 299);
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(8, 0), QStringLiteral("0"));
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(8, 3), QStringLiteral("6"));
        // Only operands in view are asked for over the link. V0 is requested, while V299 is not
        // and keeps the blank in its value cell, although its record holds a value.
        QCOMPARE(cl_oManager->cl_fFindOperand(QStringLiteral("V0"))->cl_vLinkRequest, quint8(1));
        QCOMPARE(cl_oManager->cl_fFindOperand(QStringLiteral("V299"))->cl_vLinkRequest, quint8(0));
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(8, 299), QStringLiteral(" "));
    }

    void linkButton()
    {
        makeProject(0);
        // The page only emits the wish to start; this slot plays the editor and puts the link on.
        // Without it the second click would find the link still off and could not stop it.
        connect(cl_oPage, &_cl_OprTabloWidget::cl_fStartLink, this, [this] { cl_oPage->cl_vLinkState = 2; });
        QTest::mouseClick(button("pushButton_8"), Qt::LeftButton);
        QCOMPARE(cl_oPage->cl_vLinkState, 2);
        QTest::mouseClick(button("pushButton_8"), Qt::LeftButton);
        QCOMPARE(cl_oPage->cl_vLinkState, 0);
        // One button does both jobs, and only the second click may ask for a stop.
        QCOMPARE(cl_vStops, 1);
    }

    // A user sorts, types into cells, ticks boxes and presses the buttons.
    void themes_data()
    {
        // Shared rows: the two theme cases below call this from their own data functions. QtTest
        // does not run a slot whose name ends in _data as a test of its own.
        QTest::addColumn<QString>("theme");
        QTest::newRow("dark") << QStringLiteral("dark");
        QTest::newRow("light") << QStringLiteral("light");
    }

    // A check box the user clicks on looks different from one left off: its
    // mark shows in the theme's table as well.
    void checkBoxesShowTheirState_data() { themes_data(); }
    void checkBoxesShowTheirState()
    {
        QFETCH(QString, theme);
        showThemed(theme);
        if (QTest::currentTestFailed())
            return;
        const int motor = rowOf(QStringLiteral("Motor1"));
        const int pump = rowOf(QStringLiteral("Pump"));
        // Motor1's box is ticked by a real click and Pump's is left off, so one picture holds both
        // states.
        clickCell(6, motor);
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(6, motor), QStringLiteral("1"));
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(6, pump), QStringLiteral("0"));
        QTableView *view = cl_oPage->cl_oGrid->cl_oView;
        // Selection and current cell are cleared so that Motor1's row is painted in the same
        // colours as Pump's. A highlight would otherwise count as a difference in the comparison
        // below.
        view->clearSelection();
        view->setCurrentIndex(QModelIndex());
        QCoreApplication::processEvents();
        const QImage picture = view->viewport()->grab().toImage();
        // The indicator's square, as the style places it in each cell.
        const auto box = [&](int row) {
            // The style needs the check indicator feature set to place the square. The rectangle
            // is in viewport coordinates, the same as the grabbed picture, so it can be cut out
            // directly.
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.rect = view->visualRect(shown(6, row));
            option.features = QStyleOptionViewItem::HasCheckIndicator;
            const QRect square = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
            return picture.copy(square);
        };
        const QImage on = box(motor);
        const QImage off = box(pump);
        // The loops run over one image and read the other at the same points, so both must have
        // the same size.
        QVERIFY(!on.isNull() && on.size() == off.size());
        // The mark stands out from the box: pixels of the checked square
        // far lighter or darker than the same pixels of the unchecked one.
        int marked = 0;
        // Each comparison adds 1 or 0. Grey runs from 0 to 255: 40 against 230 differs by 190 and
        // counts, 100 against 128 differs by 28 and does not. The high bar keeps soft edges from
        // passing as a mark.
        for (int y = 0; y < on.height(); ++y)
            for (int x = 0; x < on.width(); ++x)
                marked += std::abs(qGray(on.pixel(x, y)) - qGray(off.pixel(x, y))) >= 96;
        QVERIFY2(marked >= 8, qPrintable(QStringLiteral("%1 pixels of the mark stand out").arg(marked)));
    }

    // The table takes the window's height below the button row, its header
    // texts fit their sections, and nothing runs past the window's edge.
    void fitsTheOperandWindow_data() { themes_data(); }
    void fitsTheOperandWindow()
    {
        QFETCH(QString, theme);
        showThemed(theme);
        if (QTest::currentTestFailed())
            return;
        auto *buttons = cl_oPage->findChild<QFrame *>(QStringLiteral("frame"));
        QVERIFY(buttons);
        // The button row must not grow past its preferred height, or it would take room that
        // belongs to the table.
        QVERIFY2(buttons->height() <= buttons->sizeHint().height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(buttons->height()).arg(buttons->sizeHint().height())));
        QTableView *view = cl_oPage->cl_oGrid->cl_oView;
        const QPoint top = view->mapTo(cl_oPage, QPoint(0, 0));
        // Both edges are measured in the page's coordinates: the table begins less than 60 pixels
        // below the button row and ends no more than 30 above the bottom, at 725 or lower on a
        // page 755 high.
        QVERIFY2(top.y() < buttons->geometry().bottom() + 60, qPrintable(QString::number(top.y())));
        QVERIFY(view->mapTo(cl_oPage, QPoint(0, view->height())).y() >= cl_oPage->height() - 30);
        LUMERA_VERIFY_LAYOUT(cl_oPage, theme);
    }

    // A value typed into the value column is written by the one rule for
    // typed values, the same in every place; a text that writes nothing says
    // why in the message bar, and the cell goes on showing what the
    // controller holds.
    void aTypedValueIsWrittenByTheOneRule_data() { test::addTypedValueRows(); }

    void aTypedValueIsWrittenByTheOneRule()
    {
        QFETCH(QString, type);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        makeProject(0);
        _cl_operandDataDeger *target = declare(QStringLiteral("Deger"), type);
        // The live value 7 is what the controller is taken to hold. It is set before the refill
        // and must still be in the cell after typing, whether the text was taken or refused.
        target->cl_vLiveValue = QStringLiteral("7");
        cl_oPage->cl_fUpdateCells();
        cl_oPage->resize(1400, 600);
        cl_oPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(cl_oPage));
        // The editor's link is on.
        cl_oPage->cl_fLinkStarted();
        cl_oPage->cl_fSorguBosaldi();
        const int row = rowOf(QStringLiteral("Deger"));
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(8, row), QStringLiteral("7"));

        typeInto(8, row, typed);
        // An empty expectation means that the text writes nothing: no request and no pending mark.
        // Otherwise the request holds the converted value and the mark is set.
        QCOMPARE(target->cl_vWriteRequest ? target->cl_vWriteValue : QString(), stored);
        QCOMPARE(target->cl_vWritePending, !stored.isEmpty());
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(8, row), QStringLiteral("7"));
        if (stored.isEmpty()) {
            // The one rule's words, in the banner and under the cell.
            QString unused;
            QString reason;
            // The expected reason comes from the conversion itself, called with the same type and
            // text. The case thus checks that the page passes the rule's words on unchanged, and
            // needs no copy of them.
            QVERIFY(!_cl_operandValue::cl_fConvert(type, typed, &unused, &reason));
            QVERIFY(!cl_vMessages.isEmpty());
            QCOMPARE(cl_vMessages.last().kind, 1);
            QCOMPARE(cl_vMessages.last().text, reason);
            QTRY_COMPARE(_cl_refusalNote::cl_fShown(cl_oPage->cl_oGrid->cl_oView), reason);
        } else {
            QVERIFY(cl_vMessages.isEmpty());
        }
    }

    // A power-on value typed into Pump's cell by the keys and confirmed with
    // Return. Refused, the reason stands under the cell (and in the banner)
    // and the cell opens again with what was typed, for the user to mend;
    // the operand keeps its value. Taken, the cell shows the number kept.
    void aPowerOnIsTakenAsTypedOrRefusedAtTheCell_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("exponent") << "1e3"
                                  << "Integer tipine yalnız tam sayı yazılabilir!";
        QTest::newRow("signed leading zeros") << "-010"
                                              << "sayıyı baştaki sıfırlar olmadan yazınız: -010 değil -10";
        QTest::newRow("hexadecimal written wrong")
            << "0x1G"
            << "0x1G onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız";
        // 2147483648 is 2 to the power 31, one above the largest signed 32-bit number, 2147483647.
        QTest::newRow("beyond the type") << "2147483648"
                                         << "Girilen enerjilenme değeri veri tipi sınırları dışında!";
    }
    void aPowerOnIsTakenAsTypedOrRefusedAtTheCell()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        makeProject(0);
        cl_oPage->resize(1400, 600);
        cl_oPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(cl_oPage));
        // QApplication::focusWidget() gives null while no window of the program is active, and the
        // keys below are sent to that widget.
        QApplication::setActiveWindow(cl_oPage);
        _cl_operandDataDeger *pump = cl_oManager->cl_fFindOperand(QStringLiteral("Pump"));
        const QString before = pump->cl_vPowerOnValue;
        QTableView *view = cl_oPage->cl_oGrid->cl_oView;
        // This index is used until the end of the case, so it relies on the row staying in place
        // while the value is refused and mended.
        const QModelIndex cell = shown(4, rowOf(QStringLiteral("Pump")));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
        QTRY_VERIFY(qobject_cast<QLineEdit *>(view->indexWidget(cell)));
        auto *line = qobject_cast<QLineEdit *>(view->indexWidget(cell));
        // The keys go to whatever has the focus, as a user's would, so the focus must have arrived
        // in the cell's editor before the first one is sent.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(line));
        line->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        // The reason may appear only after further events, so it is waited for. Once it shows, the
        // banner, the operand and the cell can be compared directly.
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), reason);
        QVERIFY(!cl_vMessages.isEmpty());
        QCOMPARE(cl_vMessages.last().text, reason);
        QCOMPARE(pump->cl_vPowerOnValue, before);
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(4, rowOf(QStringLiteral("Pump"))), before);
        // What was typed stands in the cell's editor again, to be mended.
        QTRY_VERIFY(qobject_cast<QLineEdit *>(view->indexWidget(cell)));
        // Fetched again: the editor that took the refused text may be gone, and the old pointer
        // must not be used for the one now open.
        line = qobject_cast<QLineEdit *>(view->indexWidget(cell));
        QCOMPARE(line->text(), typed);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(line));

        // Mended to a hexadecimal number: the number it names is kept and shown.
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("0x10"));
        QTest::keyClick(line, Qt::Key_Return);
        // The editor closing is the sign that the value was taken; after a refusal it would stand
        // open again.
        QTRY_VERIFY(!view->indexWidget(cell));
        QCOMPARE(pump->cl_vPowerOnValue, QStringLiteral("16"));
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(4, rowOf(QStringLiteral("Pump"))), QStringLiteral("16"));
    }

    // A name typed over Motor1's, as the keys come to the cell: the letter
    // past the thirtieth is said under the cell at once, what was typed
    // stays, and Return takes the thirty letters; no message comes after.
    void aNameStopsAtItsLengthWithANote()
    {
        makeProject(0);
        cl_oPage->resize(1400, 600);
        cl_oPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(cl_oPage));
        QApplication::setActiveWindow(cl_oPage);
        QTableView *view = cl_oPage->cl_oGrid->cl_oView;
        const QModelIndex cell = shown(1, rowOf(QStringLiteral("Motor1")));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
        QTRY_VERIFY(qobject_cast<QLineEdit *>(view->indexWidget(cell)));
        auto *line = qobject_cast<QLineEdit *>(view->indexWidget(cell));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(line));
        line->selectAll();
        // 36 characters: the editor must keep the first thirty, the A and 29 of the b's, and drop
        // six.
        const QString typed = QStringLiteral("A") + QString(35, QLatin1Char('b'));
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), QStringLiteral("Bu alana en fazla 30 karakter girilebilir."));
        QCOMPARE(line->text(), typed.left(30));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!view->indexWidget(cell));
        // The operand is found under the thirty letters and no longer as Motor1. In validation() a
        // name of 31 characters reaches the page and is refused with a message; here the editor
        // holds the length, so the page never sees such a name.
        QVERIFY(cl_oManager->cl_fFindOperand(typed.left(30)));
        QVERIFY(!cl_oManager->cl_fFindOperand(QStringLiteral("Motor1")));
        QVERIFY2(cl_vMessages.isEmpty(), qPrintable(cl_vMessages.value(0).text));
    }

    // One long session on one project, where each step starts from what the steps before it left:
    // Pump becomes Feeder, turns into a Real and is deleted, and a new operand takes its number. A
    // step put in between changes the lists expected further down.
    void drivenByKeysAndMouse()
    {
        makeProject(0);
        QSignalSpy deleted(cl_oPage, &_cl_OprTabloWidget::cl_fOperandSilinecek);
        QSignalSpy watched(cl_oPage, &_cl_OprTabloWidget::cl_fOperandWatchEkle);
        cl_oPage->resize(1400, 600);
        cl_oPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(cl_oPage));
        QTableView *view = cl_oPage->cl_oGrid->cl_oView;

        // A name is typed over; another operand's name snaps back with a message.
        typeInto(1, rowOf(QStringLiteral("Pump")), QStringLiteral("Feeder"));
        QVERIFY(cl_oManager->cl_fFindOperand(QStringLiteral("Feeder")));
        typeInto(1, rowOf(QStringLiteral("Feeder")), QStringLiteral("Motor1"));
        QVERIFY(rowOf(QStringLiteral("Feeder")) >= 0);
        QCOMPARE(cl_vMessages.last().text, QStringLiteral("Aynı isimde tanımlı başka bir operand var!"));

        // Values for the controller.
        // The column shows what the controller holds: the typed value (and
        // what was sent, 65535) shows once the link reads it back, not before.
        const QString before = cl_oPage->cl_oGrid->cl_fCellText(8, rowOf(QStringLiteral("Motor1")));
        typeInto(8, rowOf(QStringLiteral("Motor1")), QStringLiteral("70000"));
        QCOMPARE(cl_oManager->cl_fFindOperand(QStringLiteral("Motor1"))->cl_vWriteValue,
                 QStringLiteral("65535"));
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(8, rowOf(QStringLiteral("Motor1"))), before);
        typeInto(8, rowOf(QStringLiteral("Level")), QStringLiteral("2.5"));
        QCOMPARE(cl_oManager->cl_fFindOperand(QStringLiteral("Level"))->cl_vWriteValue,
                 QStringLiteral("2.5"));

        // The retentive box of an operand, and of a system input.
        clickCell(5, rowOf(QStringLiteral("Motor1")));
        QVERIFY(cl_oManager->cl_fFindOperand(QStringLiteral("Motor1"))->cl_vRetentive);
        // Ticking the box through the view also empties the power-on cell, where makeProject() had
        // put 300.
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(4, rowOf(QStringLiteral("Motor1"))), QString());
        clickCell(5, rowOf(QStringLiteral("In0")));
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(5, rowOf(QStringLiteral("In0"))), QStringLiteral("0"));
        QVERIFY(!cl_oManager->cl_fFindOperand(QStringLiteral("In0"))->cl_vRetentive);

        // The type combo: a pick lands at once.
        auto *combo = qobject_cast<QComboBox *>(openEditor(3, rowOf(QStringLiteral("Feeder"))));
        QVERIFY(combo);
        // The list opens without a click on the combo, and the click below needs it on screen.
        QTRY_VERIFY(combo->view()->isVisible());
        const QModelIndex real = combo->model()->index(combo->findText(QStringLiteral("Real")), 0);
        QTest::mouseClick(combo->view()->viewport(), Qt::LeftButton, {},
                          combo->view()->visualRect(real).center());
        // No Return is sent: choosing the entry has to commit the type by itself.
        QCoreApplication::processEvents();
        QCOMPARE(cl_oManager->cl_fFindOperand(QStringLiteral("Feeder"))->cl_vDataType,
                 QStringLiteral("Real"));

        // A system operand's name cannot be edited.
        QVERIFY(!openEditor(1, rowOf(QStringLiteral("In0"))));

        // Sorted by number descending, "Sil" deletes the operand of the row on screen.
        QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(view->horizontalHeader()->sectionViewportPosition(0) + 5, 5));
        // A click on a header turns the order round, and which order comes first depends on the
        // state before. The second click is sent only if the first did not give the descending
        // order.
        if (view->horizontalHeader()->sortIndicatorOrder() != Qt::DescendingOrder)
            QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {},
                              QPoint(view->horizontalHeader()->sectionViewportPosition(0) + 5, 5));
        QCOMPARE(view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // Descending numbers give Speed 5, Out0 4, In0 3, Level 2, Feeder 1, Motor1 0, so In0
        // stands in row 2 and Feeder in row 4. A button that took the row for the operand's number
        // would act on Level and Out0 instead.
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(1, 0), QStringLiteral("Speed"));
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(1, 1), QStringLiteral("Out0"));
        // The description column is clicked because a click there only makes the row current,
        // where one on a box would change the operand.
        clickCell(2, 2);
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(1, cl_oPage->cl_oGrid->cl_fCurrentRow()),
                 QStringLiteral("In0"));
        QTest::mouseClick(button("pushButton_2"), Qt::LeftButton); // a system operand stays
        QVERIFY(cl_oManager->cl_fFindOperand(QStringLiteral("In0")));
        clickCell(2, 4);
        QCOMPARE(cl_oPage->cl_oGrid->cl_fCellText(1, 4), QStringLiteral("Feeder"));
        QTest::mouseClick(button("pushButton_4"), Qt::LeftButton);
        QCOMPARE(watched.size(), 1);
        // The signal carries a pointer to the operand, so its name is read here, before the next
        // click deletes that operand. The delete signal carries the name as text and can be read
        // afterwards.
        QCOMPARE(watched.first().first().value<_cl_operandDataDeger *>()->cl_vName, QStringLiteral("Feeder"));
        QTest::mouseClick(button("pushButton_2"), Qt::LeftButton);
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(deleted.first().first().toString(), QStringLiteral("Feeder"));
        QVERIFY(!cl_oManager->cl_fFindOperand(QStringLiteral("Feeder")));
        QVERIFY(cl_oManager->cl_fFindOperand(QStringLiteral("Level")));
        QCOMPARE(column(1), QStringList({"Speed", "Out0", "In0", "Level", "Motor1"}));

        // A filter typed in the filter row, then "Ekle": the new operand shows,
        // editable, at the top; the system rows keep their marks.
        cl_oPage->cl_oGrid->cl_fColumns().at(1)->cl_oFilterEdit->setFocus();
        QTest::keyClicks(cl_oPage->cl_oGrid->cl_fColumns().at(1)->cl_oFilterEdit, QStringLiteral("Mot"));
        // Only Motor1 contains the typed text. Adding an operand then brings all rows back, the
        // five left and the new one, which a filter still in force would have hidden.
        QCOMPARE(cl_oPage->cl_oGrid->cl_fRowCount(), 1);
        QTest::mouseClick(button("pushButton"), Qt::LeftButton);
        QCOMPARE(cl_oPage->cl_oGrid->cl_fRowCount(), 6);
        // The freed slot 1 is taken again, so the new row sits above Motor1.
        QCOMPARE(column(1), QStringList({"Speed", "Out0", "In0", "Level", "Tag1", "Motor1"}));
        QCOMPARE(cl_oManager->cl_fFindOperand(QStringLiteral("Tag1"))->cl_vDataType,
                 QStringLiteral("Integer"));
        // Deleting, filtering and adding have moved the rows. These four checks prove that the
        // lock on a name goes with its operand and not with a row position: Tag1's name opens, the
        // two system names stay shut, and Motor1's description opens.
        QVERIFY(openEditor(1, rowOf(QStringLiteral("Tag1"))));
        QVERIFY(!openEditor(1, rowOf(QStringLiteral("Out0"))));
        QVERIFY(!openEditor(1, rowOf(QStringLiteral("In0"))));
        QVERIFY(openEditor(2, rowOf(QStringLiteral("Motor1"))));
        typeInto(1, rowOf(QStringLiteral("Tag1")), QStringLiteral("Valve"));
        QVERIFY(cl_oManager->cl_fFindOperand(QStringLiteral("Valve")));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included at the
// end of it; otherwise the program would not link.
LUMERA_TEST_MAIN(TestOperandPage)
#include "tst_operandpage.moc"
