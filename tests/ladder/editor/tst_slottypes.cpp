// The operand slots of the commands, held to the types the command library
// gives them on every road an operand comes by, driven as a user drives the
// editor on the shipped library: a stored project whose operands carry other
// types than a slot reads (every slot of every command, on the main program
// and on a sub-program) is refused at "Derlenmiş dosya üret" with no package
// and a finding that opens the command; a retype in "Operandlar", a workbook
// import, a sub-program import and another slot's pop-up are refused where
// they are made, naming the slots; a group keeps a member retyped past it
// and the build names it; a call's parameter bound to an operand of another
// type stops the build; and the project whose retyped counter once zeroed
// its neighbour in the simulator is never simulated.
#include "core/bannerkind.h"
#include "core/callparameters.h"
#include "core/commanddef.h"
#include "core/commandindex.h"
#include "core/objeproperties.h"
#include "core/operandslottypes.h"
#include "core/refusalnote.h"
#include "core/refusedmark.h"
#include "core/shippeddata.h"
#include "ladder/editor/adresform4.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/editor/widgetcombo.h"
#include "ladder/editor/widgetlineedit.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "link/pid/pid_main_widget.h"
#include "link/pid/wpidtab.h"
#include "messages/commitem.h"
#include "messages/mesaj_ana_widget.h"
#include "messages/mesaj_page.h"
#include "messages/mesajwidget.h"
#include "messages/messagepayload.h"
#include "messages/satr.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/kumepage.h"
#include "tables/kumewidget.h"
#include "tables/logentry.h"
#include "tables/logtab.h"
#include "tables/oprtablowidget.h"
#include "tests/ladder/editor/buildwindow.h"
#include "tests/messages/messagesfixture.h"
#include "tests/support/testenvironment.h"
#include "tests/tables/xlsxpeer.h"

#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace lumera;
using namespace lumera::test;

namespace {

QString shippedLibrary()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/clib_genel.xml");
}

// The types a slot of the library takes, read here from the library entry
// itself: the data types among its items, "Sbt" for a constant, for a slot
// that holds an operand (kind 2).
QStringList typesOf(const _cl_commandOperandDef &slot)
{
    static const QStringList known{"Bit", "Byte", "Word", "Double word", "Integer", "Real", "Sbt"};
    QStringList types;
    if (slot.cl_vKind != 2)
        return types;
    for (const QString &item : slot.cl_vItemNames)
        if (known.contains(item))
            types << item;
    return types;
}

QString captionOf(const _cl_commandOperandDef &slot)
{
    const QString caption = slot.cl_fCaption();
    return caption.isEmpty() ? slot.cl_vDisplayName : caption;
}

// What the slot says of an operand it does not read, as the user reads it in
// the find list: page, row, command and slot, then the operand, its type and
// the types taken.
QString finding(const QString &page, int row, const QString &command, const QString &slot,
                const QString &operand, const QString &type, QStringList types)
{
    const QString place =
        QStringLiteral("%1 / satır %2 / %3, \"%4\": ").arg(page).arg(row).arg(command, slot);
    types.removeAll(QStringLiteral("Sbt"));
    if (type == QLatin1String("Sbt"))
        return place +
               QStringLiteral("%1 bir sabit; burası sabit almaz, yalnızca %2 tipinde bir operand alır.")
                   .arg(operand, types.join(QStringLiteral(", ")));
    if (types.isEmpty())
        return place + QStringLiteral("%1 %2 tipinde; burası yalnızca bir sabit alır.").arg(operand, type);
    return place + QStringLiteral("%1 %2 tipinde; burası yalnızca %3 tipinde bir operand alır.")
                       .arg(operand, type, types.join(QStringLiteral(", ")));
}

// The place a retype's refusal names: the slot and what it takes.
QString takesOnly(const QString &page, int row, const QString &command, const QString &slot,
                  QStringList types)
{
    types.removeAll(QStringLiteral("Sbt"));
    return QStringLiteral("%1 / satır %2 / %3, \"%4\" yalnızca %5 tipinde bir operand alır")
        .arg(page)
        .arg(row)
        .arg(command, slot, types.join(QStringLiteral(", ")));
}

// A type the slot does not read: a variable of the first type it does not
// take, else (a slot of every type) a constant where it takes none.
QString wrongTypeFor(const QStringList &types)
{
    for (const char *type : {"Bit", "Real", "Byte", "Integer", "Word", "Double word"})
        if (!types.contains(QLatin1String(type)))
            return QLatin1String(type);
    return types.contains(QStringLiteral("Sbt")) ? QString() : QStringLiteral("Sbt");
}

// The find list as the user sees it after a build.
QListWidget *shownFindList(_cl_editor *editor)
{
    _cl_findlist *findList = editor->cl_oFindList;
    findList->resize(700, 500);
    findList->show();
    return QTest::qWaitForWindowExposed(findList) ? findList->findChild<QListWidget *>() : nullptr;
}

// The lines of the find list as the user sees them.
QStringList findLines(QListWidget *list)
{
    QStringList lines;
    for (int i = 0; list && i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Clicks the line of the find list with that text; false when there is none.
bool clickFinding(QListWidget *list, const QString &text)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() != text)
            continue;
        list->scrollToItem(list->item(i));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
        return true;
    }
    return false;
}

// The row of an operand in the operand table.
int rowOf(const _cl_OprTabloWidget *table, const QString &name)
{
    for (int row = 0; row < table->cl_oGrid->cl_fRowCount(); ++row)
        if (table->cl_oGrid->cl_fCellText(1, row) == name)
            return row;
    return -1;
}

// A type chosen in the "Veri tipi" cell of the operand's row, as the user
// chooses it: the cell clicked, the type clicked in the list that opens.
bool chooseTypeInTable(_cl_OprTabloWidget *table, const QString &name, const QString &type)
{
    constexpr int kTypeColumn = 3;
    const int row = rowOf(table, name);
    if (row < 0)
        return false;
    QTableView *view = table->cl_oGrid->cl_oView;
    const QModelIndex cell = view->model()->index(row, kTypeColumn);
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    auto *combo = qobject_cast<QComboBox *>(view->indexWidget(cell));
    if (!combo || !QTest::qWaitFor([combo] { return combo->view()->isVisible(); }))
        return false;
    const int item = combo->findText(type);
    if (item < 0)
        return false;
    QTest::mouseClick(combo->view()->viewport(), Qt::LeftButton, {},
                      combo->view()->visualRect(combo->model()->index(item, 0)).center());
    QCoreApplication::processEvents(); // the choice commits through a queued call
    return true;
}

// A name typed into a member's cell of a group, as the user types it: the
// cell clicked, its text replaced, Return.
bool typeIntoMemberCell(_cl_kume_page *group, int row, const QString &name)
{
    constexpr int kNameColumn = 1;
    QTableView *view = group->cl_oGrid->cl_oView;
    const QModelIndex cell = view->model()->index(row, kNameColumn);
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    if (!QTest::qWaitFor([view, cell] { return qobject_cast<QComboBox *>(view->indexWidget(cell)); }))
        return false;
    auto *combo = qobject_cast<QComboBox *>(view->indexWidget(cell));
    if (!combo->lineEdit())
        return false;
    combo->hidePopup();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), name);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCoreApplication::processEvents(); // the entry commits through a queued call
    return group->cl_vMembers.value(row) == name;
}

// The commands whose code hands an operand's address to a driver, which
// writes the controller's value there at the width of the slot's type, with
// their slots: command index, slot, a type the slot does not read.
struct DriverSlot
{
    const char *name;
    int command;
    int slot;
    const char *wrongType;
};
const DriverSlot kDriverSlots[] = {
    {"HSCREAD \"Değer\"", 56, 0, "Bit"},       {"HSOCOUNT \"Adet\"", 181, 1, "Real"},
    {"ASCIIRECV \"Değer\"", 188, 1, "Word"},   {"ASCIIRECV \"Yeni\"", 188, 2, "Integer"},
    {"AXISSTATUS \"Konum\"", 180, 1, "Byte"},  {"AXISSTATUS \"Meşgul\"", 180, 2, "Double word"},
    {"AXISHOME \"Referans\"", 137, 2, "Real"}, {"TON \"Süre\"", 22, 1, "Bit"},
};

// A variable of a type the slot reads: the first of its types.
const char *rightTypeFor(const QStringList &types)
{
    for (const char *type : {"Integer", "Bit", "Byte", "Word", "Double word", "Real"})
        if (types.contains(QLatin1String(type)))
            return type;
    return "Integer";
}

// An array of the project as a workbook row brings it: its type and size.
_cl_operandDataDeger *array(_cl_operandManager *operands, const char *name, const char *type, int size)
{
    _cl_operandDataDeger *record = variable(operands, name, type, "0");
    record->cl_vIsArray = true;
    record->cl_vArraySize = quint16(size);
    return record;
}

// The operand table of the editor, shown as its page shows it.
_cl_OprTabloWidget *shownOperandTable(_cl_editor *editor)
{
    _cl_OprTabloWidget *table = editor->cl_fOperandTablePage();
    table->cl_fUpdateCells();
    table->resize(1000, 500);
    table->show();
    return QTest::qWaitForWindowExposed(table) ? table : nullptr;
}

// The simulation button pressed: the simulation runs, `whileRunning`
// checks what it shows, and the button ends it.
void simulate(BuildWindow &window, const std::function<void()> &whileRunning)
{
    _cl_editor *editor = window.editor;
    QToolButton *simulation = toolButton(editor, QStringLiteral("Çevrimdışı simülasyon"));
    QVERIFY(simulation);
    QTest::mouseClick(simulation, Qt::LeftButton);
    QVERIFY2(editor->cl_vLinkModu == 1, qPrintable(window.project.cl_vWarnings.value(0).first));
    whileRunning();
    QTest::mouseClick(simulation, Qt::LeftButton);
    QTRY_COMPARE(editor->cl_vLinkModu, quint8(0));
}

} // namespace

class TestSlotTypes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The pictures of the shipped commands, as the program installs them
        // at start-up: a slot is double-clicked where its picture draws it.
        const QString pictures = QStringLiteral("/PLCData/tr/commandimages");
        ShippedData::cl_fInstallMissing(QCoreApplication::applicationDirPath() + pictures,
                                        cl_oGlobalEnv->cl_vAppDataPath + pictures.mid(1));
    }

    void init() { QDir(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler")).removeRecursively(); }

    // Every command of the library on a page, each slot that holds an
    // operand given one of a type the slot does not read, half of them on
    // the main program, half on a sub-program; the project saved and opened
    // again, as a stored project brings such operands. "Derlenmiş dosya
    // üret" writes no package and the find list names every slot with its
    // page, row, command, operand and both types; the line of a driver's
    // slot opens its command on its page.
    void everySlotOfEveryCommandStopsThePackageWhenItsOperandIsOfAnotherType()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("Tipler.zpr"));
        QStringList expected;
        QString driverFinding;
        int slotCount = 0;
        {
            BuildWindow made(shippedLibrary(), file, QStringLiteral("RZV-496R"));
            _cl_editor *editor = made.editor;
            _cl_operandManager *operands = editor->cl_vOperandManager;
            _cl_layer *main = editor->cl_oLayerList.value(0);
            _cl_projeOgesi *item = made.project.add(1, 0, QStringLiteral("Alt1"));
            QVERIFY(item && item->cl_oLayer);
            _cl_layer *sub = item->cl_oLayer;
            Rungs onMain(main), onSub(sub);
            int n = 0;
            for (const _cl_commandDef *def : qAsConst(editor->cl_oKutuphane.cl_vKomutMap)) {
                if (!def->cl_vKomutTipi.isEmpty() || def->cl_vOperandDefs.isEmpty())
                    continue;
                QList<_cl_operandDataDeger *> given;
                QList<QPair<int, QString>> wrong; // slot, type
                for (int slot = 0; slot < def->cl_vOperandDefs.size(); ++slot) {
                    const QStringList types = typesOf(def->cl_vOperandDefs.at(slot));
                    const QString type = types.isEmpty() ? QString() : wrongTypeFor(types);
                    if (type.isEmpty()) {
                        given << nullptr;
                        continue;
                    }
                    const QString name = type == QLatin1String("Sbt")
                                             ? QStringLiteral("5")
                                             : QStringLiteral("W%1_%2").arg(def->cl_vKomutIndex).arg(slot);
                    given << variable(operands, name.toLatin1().constData(), type.toLatin1().constData(),
                                      "0");
                    wrong << qMakePair(slot, type);
                }
                if (wrong.isEmpty())
                    continue;
                Rungs &rungs = n++ % 2 == 0 ? onMain : onSub;
                QVERIFY(rungs.add({{def->cl_vKomutIndex, given}}));
                for (const auto &slotType : wrong) {
                    const _cl_commandOperandDef &slot = def->cl_vOperandDefs.at(slotType.first);
                    const QString text =
                        finding(rungs.page->cl_vName, rungs.row, def->cl_fNameText(), captionOf(slot),
                                given.at(slotType.first)->cl_vName, slotType.second, typesOf(slot));
                    expected << text;
                    if (def->cl_vKomutIndex == 56 && slotType.first == 0)
                        driverFinding = text;
                    ++slotCount;
                }
            }
            QVERIFY(editor->cl_fProjeKaydetDosya(file));
        }
        // Every command that has a slot of operands.
        QVERIFY2(slotCount > 300, qPrintable(QString::number(slotCount)));
        QVERIFY(!driverFinding.isEmpty());

        BuildWindow window(shippedLibrary(), BuildWindow::Stored{file});
        if (QTest::currentTestFailed())
            return;
        _cl_editor *editor = window.editor;
        editor->cl_vPackageFileQuestion = [&window](const QString &) {
            return window.project.path("Tipler.lin");
        };
        QTest::mouseClick(toolButton(editor, QStringLiteral("Derlenmiş dosya üret")), Qt::LeftButton);
        QTRY_VERIFY2(
            !window.project.warnedFirst(QStringLiteral("Program derlenemedi: derlenmiş dosya yazılmadı!"), 1)
                 .isEmpty(),
            qPrintable(window.project.cl_vWarnings.value(0).first));
        QVERIFY(!QFileInfo::exists(window.project.path("Tipler.lin")));
        QVERIFY(!QFileInfo::exists(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler/ladder.o")));
        QListWidget *list = shownFindList(editor);
        QVERIFY(list);
        const QStringList shown = findLines(list);
        QStringList missing;
        for (const QString &text : qAsConst(expected))
            if (!shown.contains(text))
                missing << text;
        QVERIFY2(missing.isEmpty(),
                 qPrintable(missing.mid(0, 5).join('\n') + QStringLiteral("\n--- shown:\n") +
                            shown.mid(0, 5).join('\n')));

        // The driver's slot opens its command, on its page.
        QVERIFY(clickFinding(list, driverFinding));
        QTRY_VERIFY(editor->cl_oAktifLayer && !editor->cl_oAktifLayer->selectedItems().isEmpty());
        const auto *selected =
            qgraphicsitem_cast<_cl_object *>(editor->cl_oAktifLayer->selectedItems().constFirst());
        QVERIFY(selected);
        QCOMPARE(selected->cl_vCommandIndex, 56);
        QVERIFY(driverFinding.startsWith(editor->cl_oAktifLayer->cl_vName + QStringLiteral(" / ")));
    }

    // The roads by which an operand a slot holds could change its type,
    // each refused where it is made with the slot named, the operand keeping
    // its type: the "Veri tipi" cell of "Operandlar", a workbook read with
    // "Dosyadan Al", a sub-program imported whose operand the project has
    // with another type, and the type list of another slot's pop-up. The
    // commands that hand the operand's address to a driver among them.
    void aRetypeIsRefusedWhereItIsMade_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("wrongType");
        QTest::addColumn<QString>("road");
        for (const QString road : {"Operandlar", "Dosyadan Al", "alt program", "pop-up"})
            for (const DriverSlot &driver : kDriverSlots)
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2 → %3").arg(road, driver.name, driver.wrongType)))
                    << driver.command << driver.slot << QString::fromLatin1(driver.wrongType) << road;
    }

    void aRetypeIsRefusedWhereItIsMade()
    {
        QFETCH(int, command);
        QFETCH(int, slot);
        QFETCH(QString, wrongType);
        QFETCH(QString, road);
        BuildWindow window(shippedLibrary(), QString(), QStringLiteral("RZV-496R"));
        _cl_editor *editor = window.editor;
        _cl_operandManager *operands = editor->cl_vOperandManager;
        const _cl_commandDef *def = editor->cl_oKutuphane.cl_fEntry(command);
        QVERIFY(def);
        const QStringList types = typesOf(def->cl_vOperandDefs.at(slot));
        const char *right = rightTypeFor(types);
        QList<_cl_operandDataDeger *> given;
        for (int s = 0; s <= slot; ++s)
            given << nullptr;
        _cl_operandDataDeger *operand = variable(operands, "SubN", right, "0");
        given[slot] = operand;

        // The operand in the command's slot, on the main program, or on the
        // sub-program a file brings.
        _cl_layer *page = editor->cl_oLayerList.value(0);
        QString pageName = page->cl_vName;
        QString file;
        if (road == QLatin1String("alt program")) {
            BuildWindow source(shippedLibrary(), QString(), QStringLiteral("RZV-496R"));
            _cl_projeOgesi *item = source.project.add(1, 0, QStringLiteral("Alt1"));
            QVERIFY(item && item->cl_oLayer);
            _cl_operandDataDeger *own = variable(source.editor->cl_vOperandManager, "SubN", right, "0");
            QList<_cl_operandDataDeger *> theirs = given;
            theirs[slot] = own;
            Rungs rungs(item->cl_oLayer);
            QVERIFY(rungs.add({{command, theirs}}));
            pageName = item->cl_oLayer->cl_vName;
            file = window.project.path(QStringLiteral("Alt1.lad"));
            source.editor->cl_vLadFileQuestion = [&file](bool, const QString &) { return file; };
            source.editor->cl_fLadExport();
            QVERIFY(QFileInfo::exists(file));
            // The project has an operand of that name of the other type.
            operand->cl_vDataType = wrongType;
        } else {
            Rungs rungs(page);
            QVERIFY(rungs.add({{command, given}}));
        }
        const QString place =
            takesOnly(pageName, 1, def->cl_fNameText(), captionOf(def->cl_vOperandDefs.at(slot)), types);
        // What the operand table says, as the main window's banner takes it.
        QList<QPair<QString, int>> said;
        QObject::connect(editor->cl_fOperandTablePage(), &_cl_OprTabloWidget::cl_sUyarMesaj,
                         [&said](const QString &text, int kind) { said << qMakePair(text, kind); });

        if (road == QLatin1String("Operandlar")) {
            _cl_OprTabloWidget *table = editor->cl_fOperandTablePage();
            table->cl_fUpdateCells();
            table->resize(1000, 500);
            table->show();
            QVERIFY(QTest::qWaitForWindowExposed(table));
            QVERIFY(chooseTypeInTable(table, QStringLiteral("SubN"), wrongType));
            const QString refusal = QStringLiteral("SubN %1 tipine çevrilmedi: %2.").arg(wrongType, place);
            QTRY_COMPARE(_cl_refusalNote::cl_fShown(table->cl_oGrid->cl_oView), refusal);
            QCOMPARE(said, (QList<QPair<QString, int>>{{refusal, cl_cBannerError}}));
            QCOMPARE(table->cl_oGrid->cl_fCellText(3, rowOf(table, QStringLiteral("SubN"))),
                     QString::fromLatin1(right));
            QCOMPARE(QString(operand->cl_vDataType), QString::fromLatin1(right));
        } else if (road == QLatin1String("Dosyadan Al")) {
            const QString book = window.project.path(QStringLiteral("Operandlar.xlsx"));
            const QJsonObject cells{{"A1", "Operandlar"}, {"B1", "Açıklama"}, {"C1", "Veri tipi"},
                                    {"A2", "SubN"},       {"C2", wrongType},  {"A3", "Yeni1"},
                                    {"C3", "Bit"}};
            QVERIFY2(writeSheet(book, cells), qPrintable(lastError()));
            _cl_OprTabloWidget *table = editor->cl_fOperandTablePage();
            table->cl_fAskOpenPath = [&book](QString *filter) {
                *filter = _cl_OprTabloWidget::cl_fWorkbookFilter();
                return book;
            };
            table->show();
            QTest::mouseClick(table->findChild<QPushButton *>(QStringLiteral("pushButton_6")),
                              Qt::LeftButton);
            // Told in amber: one row taken, one refused, the refused one
            // named with its row in the find list.
            QTRY_VERIFY(!said.isEmpty());
            const auto told = said.last();
            QVERIFY2(told.second == cl_cBannerWarning, qPrintable(told.first));
            QVERIFY2(told.first.contains(QStringLiteral("1 alındı")), qPrintable(told.first));
            const QStringList shown = findLines(shownFindList(editor));
            const QString refusal = QStringLiteral("SubN %1 tipine çevrilmedi: %2. :2").arg(wrongType, place);
            QVERIFY2(shown.contains(refusal), qPrintable(shown.join('|')));
            QVERIFY(operands->cl_fFindOperand(QStringLiteral("Yeni1")));
            QCOMPARE(QString(operand->cl_vDataType), QString::fromLatin1(right));
        } else if (road == QLatin1String("alt program")) {
            const int pages = editor->cl_oLayerList.size();
            editor->cl_vLadFileQuestion = [&file](bool, const QString &) { return file; };
            QTest::mouseClick(toolButton(editor, QStringLiteral("Yeni bir alt program içe aktar")),
                              Qt::LeftButton);
            const QString refusal =
                QStringLiteral(
                    "Alt program içeri aktarılmadı: projenin SubN operandı %1 tipinde, dosyadaki %2 "
                    "tipinde: %3 (%4).")
                    .arg(wrongType, QString::fromLatin1(right), place, QDir::toNativeSeparators(file));
            QVERIFY2(window.project.warned(refusal, 1),
                     qPrintable(window.project.cl_vWarnings.value(0).first));
            QCOMPARE(editor->cl_oLayerList.size(), pages);
            QCOMPARE(QString(operand->cl_vDataType), wrongType);
        } else {
            // The operand in a timer's preset too, and that pop-up opened
            // on it: its type is shown, not offered.
            _cl_operandDataDeger *number = variable(operands, "Preset", "Byte", "7");
            Rungs rungs(page);
            rungs.row = 1;
            QVERIFY(rungs.add({{22, {nullptr, number}}}));
            _cl_object *timer = rungs.last;
            QApplication::setActiveWindow(window.area);
            QVERIFY(QTest::qWaitForWindowActive(window.area));
            const QPoint at = editor->mapFromScene(timer->mapToScene(timer->cl_fLabelBox(1).center()));
            QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTRY_VERIFY(page->cl_vAdresForm && page->cl_vAdresForm->isVisible());
            auto *form = qobject_cast<_cl_adresform4 *>(page->cl_vAdresForm.data());
            QVERIFY(form);
            QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL + Qt::Key_A));
            QTest::keyClicks(form->cl_oNameField, QStringLiteral("SubN"));
            QCOMPARE(form->cl_oNameField->text(), QStringLiteral("SubN"));
            QCOMPARE(form->cl_oTypeCombo->currentText(), QString::fromLatin1(right));
            QVERIFY(!form->cl_oTypeCombo->isEnabled());
            const bool taken =
                QStringList{"Integer", "Word", "Double word", "Byte"}.contains(QLatin1String(right));
            QTest::keyClick(form->cl_oNameField, Qt::Key_Return);
            if (taken)
                QTRY_COMPARE(timer->cl_fOperand(1), operand);
            QCOMPARE(QString(operand->cl_vDataType), QString::fromLatin1(right));
        }
    }

    // The other places that read an operand as given types answer the
    // retype's question as the command slots do: a data-log entry (the
    // controller has no record format for a Byte), a PID block's process
    // value (an Integer) and a panel screen's two-state image (a Bit or a
    // Byte) each keep "Operandlar" from retyping their operand, named.
    void aRetypeIsRefusedByEveryPlaceThatReadsTheOperand_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("wrongType");
        QTest::newRow("data log") << "log"
                                  << "Word"
                                  << "Byte";
        QTest::newRow("PID process value") << "pid"
                                           << "Integer"
                                           << "Real";
        QTest::newRow("panel two-state image") << "panel"
                                               << "Bit"
                                               << "Word";
    }

    void aRetypeIsRefusedByEveryPlaceThatReadsTheOperand()
    {
        QFETCH(QString, place);
        QFETCH(QString, type);
        QFETCH(QString, wrongType);
        BuildWindow window(shippedLibrary());
        _cl_editor *editor = window.editor;
        _cl_operandManager *operands = editor->cl_vOperandManager;
        _cl_operandDataDeger *operand = variable(operands, "Deger", type.toLatin1().constData(), "0");
        QString named;
        if (place == QLatin1String("log")) {
            auto *entry = new _cl_logEntry;
            entry->cl_vLabel = QStringLiteral("SICAKLIK");
            entry->cl_vOperand = operand->cl_vName;
            editor->cl_fLogTab()->cl_oEntries.append(entry);
            named = QStringLiteral(
                "Log ayarları, \"1\" satırı yalnızca Bit, Word, Double word, Integer, Real tipinde "
                "bir operand alır");
        } else if (place == QLatin1String("pid")) {
            _cl_wPIDTab *tab = editor->cl_fPidPanel()->cl_fAddPIDTab(true);
            QVERIFY(tab);
            tab->cl_oRowOperand.insert(1, operand);
            named = QStringLiteral("%1, \"Proses değeri\" satırı yalnızca Integer tipinde bir operand alır")
                        .arg(tab->cl_vName);
        } else {
            _cl_projeOgesi *screen = window.project.add(3, 1, QStringLiteral("Ekran1"));
            QVERIFY(screen && screen->cl_oLayer);
            _cl_object *image = screen->cl_oLayer->cl_fCreateObject(147, QPointF(40, 40));
            QVERIFY(image && image->cl_vProperties);
            const _cl_objeProperty *variableCell =
                image->cl_vProperties->cl_vPropertyMap.value(QStringLiteral("Adres_değişken"));
            QVERIFY(variableCell);
            image->cl_vProperties->cl_fSetValue(QStringLiteral("Adres_değişken"), operand->cl_vName);
            named = QStringLiteral("%1 / \"%2\" nesnesi, \"%3\" yalnızca Bit, Byte tipinde bir operand alır")
                        .arg(screen->cl_oLayer->cl_vName,
                             image->cl_vProperties->cl_fGetValue(QStringLiteral("Obje_tipad")),
                             variableCell->cl_fLangTextC());
        }
        _cl_OprTabloWidget *table = editor->cl_fOperandTablePage();
        table->cl_fUpdateCells();
        table->resize(1000, 500);
        table->show();
        QVERIFY(QTest::qWaitForWindowExposed(table));
        QVERIFY(chooseTypeInTable(table, QStringLiteral("Deger"), wrongType));
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(table->cl_oGrid->cl_oView),
                     QStringLiteral("Deger %1 tipine çevrilmedi: %2.").arg(wrongType, named));
        QCOMPARE(QString(operand->cl_vDataType), type);
    }

    // A group member retyped: "Operandlar" refuses it, naming the member,
    // and the member stays. Retyped past it (a stored project), the member
    // is kept and the package names it.
    void aGroupMemberRetypedIsKeptAndNamed()
    {
        BuildWindow window(shippedLibrary(), QString(), QStringLiteral("RZV-496R"));
        _cl_editor *editor = window.editor;
        _cl_operandManager *operands = editor->cl_vOperandManager;
        _cl_operandDataDeger *member = variable(operands, "NInt", "Bit", "0");
        variable(operands, "NBit2", "Bit", "0");
        _cl_kume_widget *groups = editor->cl_fKumeWidget();
        QVERIFY(groups);
        groups->resize(900, 500);
        groups->show();
        QVERIFY(QTest::qWaitForWindowExposed(groups));
        QTest::mouseClick(groups->findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
        QTRY_COMPARE(groups->cl_vPages.size(), 1);
        _cl_kume_page *group = groups->cl_vPages.first();
        QCOMPARE(group->cl_fElementType(), QStringLiteral("Bit"));
        group->cl_fUpdateCandidates();
        // Two members, named in their cells.
        for (const QString &name : {QStringLiteral("NInt"), QStringLiteral("NBit2")}) {
            QTest::mouseClick(group->findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
            QVERIFY(typeIntoMemberCell(group, group->cl_vMembers.size() - 1, name));
        }
        QCOMPARE(group->cl_vMembers, QStringList({"NInt", "NBit2"}));

        _cl_OprTabloWidget *table = editor->cl_fOperandTablePage();
        table->cl_fUpdateCells();
        table->resize(1000, 500);
        table->show();
        QVERIFY(QTest::qWaitForWindowExposed(table));
        QVERIFY(chooseTypeInTable(table, QStringLiteral("NInt"), QStringLiteral("Word")));
        const QString refusal =
            QStringLiteral(
                "NInt Word tipine çevrilmedi: Küme \"%1\", 0 numaralı eleman yalnızca Bit tipinde bir "
                "operand alır.")
                .arg(group->cl_fGroupName());
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(table->cl_oGrid->cl_oView), refusal);
        QCOMPARE(QString(member->cl_vDataType), QStringLiteral("Bit"));
        QCOMPARE(group->cl_vMembers, QStringList({"NInt", "NBit2"}));

        // Past the question, as a stored project brings it: kept, and named.
        operands->cl_fChangeOperandDataType(member, QStringLiteral("Word"));
        QCOMPARE(group->cl_vMembers, QStringList({"NInt", "NBit2"}));
        QStringList shown;
        askPackageRefused(window, &shown);
        if (QTest::currentTestFailed())
            return;
        const QString named =
            QStringLiteral("Küme \"%1\", \"0\" satırı, \"Operand\" sütunu: NInt Word tipinde; bu "
                           "kümenin elemanları Bit tipinde.")
                .arg(group->cl_fGroupName());
        QVERIFY2(shown.contains(named), qPrintable(shown.join('|')));
        for (const QString &text : qAsConst(shown))
            QVERIFY2(!text.startsWith(QStringLiteral("Küme içinde en az 2 eleman")), qPrintable(text));
    }

    // A call of a sub-program whose parameter is bound to an operand of
    // another type than the parameter's (the parameter retyped past the
    // question, as a stored project brings it) stops the package, naming the
    // call and the parameter.
    void aCallParameterBoundToAnotherTypeStopsThePackage()
    {
        BuildWindow window(shippedLibrary(), QString(), QStringLiteral("RZV-496R"));
        _cl_editor *editor = window.editor;
        _cl_operandManager *operands = editor->cl_vOperandManager;
        _cl_projeOgesi *item = window.project.add(1, 0, QStringLiteral("Alt1"));
        QVERIFY(item && item->cl_oLayer);
        const QString key = item->cl_oLayer->cl_vCIdentifier;
        _cl_operandDataDeger *parameter = variable(operands, "Giris", "Integer", "0");
        parameter->cl_vOwner = key;
        parameter->cl_vParamKind = 0;
        _cl_operandDataDeger *actual = variable(operands, "Seviye", "Integer", "0");
        // The call on the main program, its sub-program chosen and the
        // parameter bound as the parameter window binds it.
        _cl_layer *main = editor->cl_oLayerList.value(0);
        const _cl_commandDef *def = editor->cl_oKutuphane.cl_fEntry(cl_cCallWithParametersCommand);
        QVERIFY(def);
        const int choice = def->cl_vOperandDefs.at(0).cl_fChoiceOf(item->cl_oLayer->cl_vName);
        QVERIFY2(choice >= 0, qPrintable(def->cl_vOperandDefs.at(0).cl_vItemNames.join(',')));
        _cl_operandDataDeger *chosen = operands->cl_fGetOrCreateOperand(QString());
        chosen->cl_vDataType = QStringLiteral("Combo");
        chosen->cl_vText = QString::number(choice);
        chosen->cl_vPowerOnValue = def->cl_vOperandDefs.at(0).cl_fChoiceKey(choice);
        Rungs rungs(main);
        QVERIFY(rungs.add({{cl_cCallWithParametersCommand, {chosen}}}));
        _cl_object *call = rungs.last;
        _cl_callParameters calls(operands);
        calls.cl_fParametreleriYukle(call->cl_vItemNo, key);
        QVERIFY(calls.cl_fOperandAta(QStringLiteral("Giris"), QStringLiteral("Seviye")));
        // The parameter table refuses a retype while the call binds an Integer.
        QString refusal;
        QVERIFY(!operands->cl_fTryChangeOperandDataType(parameter, QStringLiteral("Real"), &refusal));
        QVERIFY2(refusal.contains(
                     QStringLiteral("parametre \"Giris\" Integer tipinde bir operanda (Seviye) bağlı")),
                 qPrintable(refusal));

        parameter->cl_vDataType = QStringLiteral("Real");
        QStringList shown;
        askPackageRefused(window, &shown);
        if (QTest::currentTestFailed())
            return;
        const QString named =
            QStringLiteral("%1 / satır 1 / %2, parametre \"Giris\": Seviye Integer tipinde; burası "
                           "yalnızca Real tipinde bir operand alır.")
                .arg(main->cl_vName, def->cl_fNameText());
        QVERIFY2(shown.contains(named), qPrintable(shown.join('|')));
        Q_UNUSED(actual);
    }

    // The project of the report: a high-speed counter read into NInt2, an
    // Integer retyped to a Bit past every question (a stored project), and
    // BLamp, a Byte with power-on value 7, beside it. The simulation button
    // builds nothing: the find list names the counter's slot, and no
    // simulator runs to zero BLamp. With NInt2 an Integer again the
    // simulation runs, and BLamp holds its 7 while the counter is read.
    void aRetypedCounterNeverReachesTheSimulator()
    {
        BuildWindow window(shippedLibrary(), QString(), QStringLiteral("RZV-496R"));
        _cl_editor *editor = window.editor;
        _cl_operandManager *operands = editor->cl_vOperandManager;
        _cl_operandDataDeger *count = variable(operands, "NInt2", "Integer", "0");
        _cl_operandDataDeger *lamp = variable(operands, "BLamp", "Byte", "7");
        _cl_operandDataDeger *channel = variable(operands, "0", "Sbt");
        _cl_operandDataDeger *seven = variable(operands, "7", "Sbt");
        _cl_operandDataDeger *same = variable(operands, "Ayni", "Bit");
        constexpr int kCounterRead = 56, kEqual = 11, kCoil = 6;
        Rungs rungs(editor->cl_oLayerList.value(0));
        QVERIFY(rungs.add({{kCounterRead, {count, channel}}}));
        QVERIFY(rungs.add({{kEqual, {lamp, seven}}, {kCoil, {same}}}));
        const _cl_commandDef *def = editor->cl_oKutuphane.cl_fEntry(kCounterRead);
        operands->cl_fChangeOperandDataType(count, QStringLiteral("Bit"));

        QToolButton *simulation = toolButton(editor, QStringLiteral("Çevrimdışı simülasyon"));
        QVERIFY(simulation);
        QTest::mouseClick(simulation, Qt::LeftButton);
        QTRY_VERIFY(!window.project.cl_vWarnings.isEmpty());
        QCOMPARE(editor->cl_vLinkModu, quint8(0));
        QVERIFY(!editor->cl_oSimulatorProcess ||
                editor->cl_oSimulatorProcess->state() == QProcess::NotRunning);
        QListWidget *list = shownFindList(editor);
        QVERIFY(list);
        const QStringList shown = findLines(list);
        const QString named =
            finding(rungs.page->cl_vName, 1, def->cl_fNameText(), captionOf(def->cl_vOperandDefs.at(0)),
                    QStringLiteral("NInt2"), QStringLiteral("Bit"), {"Integer"});
        QVERIFY2(shown.contains(named), qPrintable(shown.join('|')));

        // Mended in "Operandlar": the counter's slot takes an Integer.
        QVERIFY(operands->cl_fTryChangeOperandDataType(count, QStringLiteral("Integer")));
        window.project.cl_vWarnings.clear();
        simulate(window, [&] {
            QTRY_COMPARE(same->cl_vLiveValue, QStringLiteral("1"));
            QTRY_COMPARE(lamp->cl_vLiveValue, QStringLiteral("7"));
            QTRY_COMPARE(count->cl_vLiveValue, QStringLiteral("0"));
        });
    }

    // An array's element stands in a slot that reads Integers alone. The
    // array retyped in "Operandlar" would take its element along into a
    // type the slot does not read: refused, naming the element and the
    // slot, and both keep their type. The element retyped apart from its
    // array is refused too.
    void anArrayIsNotRetypedPastWhatItsElementsPlacesRead()
    {
        BuildWindow window(shippedLibrary(), QString(), QStringLiteral("RZV-496R"));
        _cl_editor *editor = window.editor;
        _cl_operandManager *operands = editor->cl_vOperandManager;
        _cl_operandDataDeger *tank = array(operands, "Tank", "Integer", 10);
        _cl_operandDataDeger *element = variable(operands, "Tank[3]", "Integer", "0");
        Rungs rungs(editor->cl_oLayerList.value(0));
        constexpr int kCounterRead = 56;
        QVERIFY(rungs.add({{kCounterRead, {element, variable(operands, "0", "Sbt")}}}));
        const _cl_commandDef *def = editor->cl_oKutuphane.cl_fEntry(kCounterRead);
        _cl_OprTabloWidget *table = shownOperandTable(editor);
        QVERIFY(table);

        QVERIFY(chooseTypeInTable(table, QStringLiteral("Tank"), QStringLiteral("Real")));
        const QString place = takesOnly(rungs.page->cl_vName, 1, def->cl_fNameText(),
                                        captionOf(def->cl_vOperandDefs.at(0)), {"Integer"});
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(table->cl_oGrid->cl_oView),
                     QStringLiteral("Tank Real tipine çevrilmedi: Tank[3] için %1.").arg(place));
        QCOMPARE(QString(tank->cl_vDataType), QStringLiteral("Integer"));
        QCOMPARE(QString(element->cl_vDataType), QStringLiteral("Integer"));
        QCOMPARE(table->cl_oGrid->cl_fCellText(3, rowOf(table, QStringLiteral("Tank"))),
                 QStringLiteral("Integer"));

        QVERIFY(chooseTypeInTable(table, QStringLiteral("Tank[3]"), QStringLiteral("Word")));
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(table->cl_oGrid->cl_oView),
                     QStringLiteral("Tank[3] Word tipine çevrilmedi: bir dizi elemanı dizisinin tipindedir "
                                    "(Tank Integer tipinde)."));
        QCOMPARE(QString(element->cl_vDataType), QStringLiteral("Integer"));
    }

    // The array retyped where its element's places read the new type: the
    // element goes with it, its row shows it, and the banner says so in
    // amber. The simulation (before, the compiler refused the element still
    // sought among the Words) writes 7 into the element where the array
    // now lies, and the Integer declared after the array keeps its 9.
    void anArrayRetypedTakesItsElementsIntoTheSimulation()
    {
        BuildWindow window(shippedLibrary(), QString(), QStringLiteral("RZV-496R"));
        _cl_editor *editor = window.editor;
        _cl_operandManager *operands = editor->cl_vOperandManager;
        _cl_operandDataDeger *tank = array(operands, "Tank", "Word", 4);
        _cl_operandDataDeger *element = variable(operands, "Tank[2]", "Word", "0");
        _cl_operandDataDeger *after = variable(operands, "Komsu", "Integer", "9");
        constexpr int kMove = 18, kEqual = 11, kCoil = 6;
        Rungs rungs(editor->cl_oLayerList.value(0));
        QVERIFY(rungs.add({{kMove, {variable(operands, "7", "Sbt"), element}}}));
        _cl_operandDataDeger *same = variable(operands, "Ayni", "Bit");
        QVERIFY(rungs.add({{kEqual, {after, variable(operands, "9", "Sbt")}}, {kCoil, {same}}}));
        _cl_OprTabloWidget *table = shownOperandTable(editor);
        QVERIFY(table);
        QList<QPair<QString, int>> said;
        QObject::connect(table, &_cl_OprTabloWidget::cl_sUyarMesaj,
                         [&said](const QString &text, int kind) { said << qMakePair(text, kind); });

        QVERIFY(chooseTypeInTable(table, QStringLiteral("Tank"), QStringLiteral("Integer")));
        QTRY_COMPARE(QString(tank->cl_vDataType), QStringLiteral("Integer"));
        QCOMPARE(QString(element->cl_vDataType), QStringLiteral("Integer"));
        QCOMPARE(table->cl_oGrid->cl_fCellText(3, rowOf(table, QStringLiteral("Tank[2]"))),
                 QStringLiteral("Integer"));
        QVERIFY(!said.isEmpty());
        QCOMPARE(said.last().second, cl_cBannerWarning);
        QVERIFY2(said.last().first.endsWith(
                     QStringLiteral("Tank dizisinin elemanları da Integer tipine çevrildi: Tank[2].")),
                 qPrintable(said.last().first));

        simulate(window, [&] {
            QTRY_COMPARE(element->cl_vLiveValue, QStringLiteral("7"));
            QTRY_COMPARE(same->cl_vLiveValue, QStringLiteral("1"));
            QTRY_COMPARE(after->cl_vLiveValue, QStringLiteral("9"));
        });
    }

    // A stored project whose element records do not agree with their array
    // (one of another type, one past the array's end, one indexed by an
    // operand): "Derlenmiş dosya üret" writes no package, the find list
    // names each at its command's slot and at its row of the operands, and
    // a slot's line opens its command.
    void aStoredElementThatDisagreesWithItsArrayStopsThePackage()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("Diziler.zpr"));
        QString pageName;
        {
            BuildWindow made(shippedLibrary(), file, QStringLiteral("RZV-496R"));
            _cl_operandManager *operands = made.editor->cl_vOperandManager;
            array(operands, "Tank", "Word", 10);
            variable(operands, "Sira", "Word", "0");
            constexpr int kMove = 18;
            Rungs rungs(made.editor->cl_oLayerList.value(0));
            pageName = rungs.page->cl_vName;
            for (const char *name : {"Tank[3]", "Tank[12]", "Tank[Sira]"})
                QVERIFY(rungs.add(
                    {{kMove,
                      {variable(operands, "5", "Sbt"),
                       variable(operands, name, qstrcmp(name, "Tank[3]") == 0 ? "Real" : "Word", "0")}}}));
            QVERIFY(made.editor->cl_fProjeKaydetDosya(file));
        }
        BuildWindow window(shippedLibrary(), BuildWindow::Stored{file});
        if (QTest::currentTestFailed())
            return;
        QStringList shown;
        askPackageRefused(window, &shown);
        if (QTest::currentTestFailed())
            return;
        const QString slot = QStringLiteral("%1 / satır %2 / Taşı, \"Hedef\": %3");
        const QString typeWrong = QStringLiteral(
            "Tank[3] Real tipinde, dizisi Tank ise Word tipinde: bir eleman dizisinin tipindedir.");
        const QString past = QStringLiteral("Tank[12]: indis 12 dizinin dışında (Tank 10 elemanlı).");
        const QStringList expected{
            slot.arg(pageName).arg(1).arg(typeWrong),
            slot.arg(pageName).arg(2).arg(past),
            QStringLiteral("Operandlar, \"Tank[3]\" satırı, \"Veri tipi\" sütunu: ") + typeWrong,
            QStringLiteral("Operandlar, \"Tank[12]\" satırı, \"Operand\" sütunu: ") + past,
        };
        for (const QString &text : expected)
            QVERIFY2(shown.contains(text),
                     qPrintable(text + QStringLiteral("\n--- shown:\n") + shown.join('\n')));
        QVERIFY2(shown.join('\n').contains(QStringLiteral("Tank[Sira]: indisi bir operand (Sira)")),
                 qPrintable(shown.join('\n')));

        // The line of the element past its array opens its command.
        QListWidget *list = shownFindList(window.editor);
        QVERIFY(clickFinding(list, expected.at(1)));
        QTRY_VERIFY(window.editor->cl_oAktifLayer &&
                    !window.editor->cl_oAktifLayer->selectedItems().isEmpty());
        const auto *selected =
            qgraphicsitem_cast<_cl_object *>(window.editor->cl_oAktifLayer->selectedItems().constFirst());
        QVERIFY(selected);
        QCOMPARE(selected->cl_fOperand(1)->cl_vName, QStringLiteral("Tank[12]"));
    }

    // A message prints an item's operand as its kind reads it: an on/off
    // text or a message list reads a whole number. With such an item bound
    // to a Word, "Operandlar" refuses to make the Word a Real, naming the
    // message and the item; a stored project that holds the item bound to
    // a Real is stopped at "Derlenmiş dosya üret", and the line of the
    // finding opens the message with the item chosen.
    void aMessageItemKeepsItsOperandsType_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("on/off text") << "onoff"
                                     << "On/Off text değişkeni";
        QTest::newRow("message list") << "textvar"
                                      << "Mesaj listesi";
    }

    void aMessageItemKeepsItsOperandsType()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("Mesajlar.zpr"));
        QString messageName;
        {
            BuildWindow made(shippedLibrary(), file, QStringLiteral("RZV-496R"));
            _cl_editor *editor = made.editor;
            _cl_operandManager *operands = editor->cl_vOperandManager;
            _cl_operandDataDeger *level = variable(operands, "Seviye", "Word", "0");
            _cl_mesaj_page *page = addMessageByButton(editor);
            QVERIFY(page);
            messageName = page->cl_vName;
            page->cl_vRecipients[0] = QStringLiteral("bakim@example.com");
            page->cl_vSubject = QStringLiteral("Seviye");
            page->cl_fUpdateUi();
            // The item dropped from the palette onto a row, its operand
            // given as the property bar gives it.
            _cl_satr *row = page->cl_fComposer()->cl_fAddSatr();
            dragTo(row, QPoint(10, row->height() / 2), _cl_messagePayload::cl_cNewObject,
                   _cl_messagePayload::cl_fNewObject(kind));
            QCOMPARE(row->cl_fItems().size(), 1);
            _commItem *item = row->cl_fItems().first();
            item->cl_oProperties->cl_fSetValue(QStringLiteral("operandadres"), QStringLiteral("Seviye"));
            item->cl_fPropertiesChangedFromBar();

            _cl_OprTabloWidget *table = shownOperandTable(editor);
            QVERIFY(table);
            QVERIFY(chooseTypeInTable(table, QStringLiteral("Seviye"), QStringLiteral("Real")));
            QTRY_COMPARE(
                _cl_refusalNote::cl_fShown(table->cl_oGrid->cl_oView),
                QStringLiteral("Seviye Real tipine çevrilmedi: \"%1\" mesajı, 1. nesne (%2), \"Operand "
                               "adresi\" yalnızca Bit, Byte, Word, Double word, Integer tipinde bir "
                               "operand alır.")
                    .arg(messageName, caption));
            QCOMPARE(QString(level->cl_vDataType), QStringLiteral("Word"));

            // Past the question, as a stored project brings it.
            operands->cl_fChangeOperandDataType(level, QStringLiteral("Real"));
            QVERIFY(editor->cl_fProjeKaydetDosya(file));
        }
        BuildWindow window(shippedLibrary(), BuildWindow::Stored{file});
        if (QTest::currentTestFailed())
            return;
        QStringList shown;
        askPackageRefused(window, &shown);
        if (QTest::currentTestFailed())
            return;
        const QString finding =
            QStringLiteral(
                "\"%1\" mesajı: %2 mesaj nesnesi: Seviye Real tipinde; burası yalnızca Bit, Byte, Word, "
                "Double word, Integer tipinde bir operand alır.")
                .arg(messageName, caption);
        QVERIFY2(shown.contains(finding), qPrintable(shown.join('\n')));

        _cl_editor *editor = window.editor;
        _cl_mesaj_ana_widget *panel = editor->cl_fMesajWidget();
        QCOMPARE(panel->cl_vPages.size(), 1);
        const QList<_commItem *> items = panel->cl_vPages.first()->cl_fComposer()->cl_fItemsInOrder();
        QCOMPARE(items.size(), 1);
        QVERIFY(!items.first()->cl_vSelected);
        QSignalSpy windowAsked(editor, &_cl_editor::cl_sMesajPenceresiAc);
        QVERIFY(clickFinding(shownFindList(editor), finding));
        QTRY_COMPARE(windowAsked.count(), 1);
        QTRY_VERIFY(items.first()->cl_vSelected);
    }

    // A new PID block takes operands named after its number. One of those
    // names the project holds with another type (a Real a command reads as
    // a Real): the block leaves that number for the next, and the Real
    // stays what its command reads.
    void aNewPIDBlockTakesOverNoOperandOfAnotherType()
    {
        BuildWindow window(shippedLibrary(), QString(), QStringLiteral("RZV-496R"));
        _cl_editor *editor = window.editor;
        _cl_operandManager *operands = editor->cl_vOperandManager;
        _cl_operandDataDeger *held = variable(operands, "pid_SetDeger0", "Real", "0");
        constexpr int kIntegerToReal = 115;
        Rungs rungs(editor->cl_oLayerList.value(0));
        QVERIFY(rungs.add({{kIntegerToReal, {variable(operands, "5", "Sbt"), held}}}));
        _cl_pid_main_widget *pids = editor->cl_fPidPanel();
        pids->resize(1024, 700);
        pids->show();
        QVERIFY(QTest::qWaitForWindowExposed(pids));
        // "PID ekle"
        QTest::mouseClick(pids->findChild<QPushButton *>(QStringLiteral("cl_wButonPIDEkle")), Qt::LeftButton);
        QTRY_COMPARE(pids->cl_fPIDCount(), 1);
        const _cl_wPIDTab *tab = pids->cl_fTab(0);
        QCOMPARE(tab->cl_vPIDNo, 1);
        QCOMPARE(tab->cl_oRowOperand.value(_cl_wPIDTab::cl_eSet)->cl_vName, QStringLiteral("pid_SetDeger1"));
        QCOMPARE(QString(held->cl_vDataType), QStringLiteral("Real"));
        QVERIFY(!held->cl_vFixed);
    }
};

LUMERA_TEST_MAIN(TestSlotTypes)
#include "tst_slottypes.moc"
