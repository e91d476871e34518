// A panel screen built in the real editor as a user builds it, offscreen,
// with the real toolchain: the user adds a screen, clicks a panel variable
// on it, types its operand and prefix and the screen's title in the property
// grid and presses the package button; the package is written and the panel
// tables the build made hold the typed values. A variable whose operand the
// user mistyped fails the build; its line in the find list, clicked, opens
// the screen with the object selected.
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtoppanel.h"
#include "build/codegenerator.h"
#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "core/shippeddata.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/otumkonfig.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/grid/lmdcelldata.h"
#include "tables/grid/lmdmodel.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/support/testenvironment.h"
#include "tests/support/typedtextcases.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace lumera;
using namespace lumera::test;

namespace {

constexpr int kPanelVariable = 141;
constexpr int kPanelText = 140;
constexpr int kPanelValueEntry = 142;
constexpr int kPanelTwoStateImage = 147;
constexpr int kPanelMessage = 150;

_cl_lmd_tableview *tableOf(_cl_lmdproperty *grid)
{
    return grid->cl_oTable->cl_oView;
}

int rowOf(_cl_lmdproperty *grid, const QString &key)
{
    for (int row = 0; row < grid->cl_oTable->cl_fRowCount(); ++row) {
        const _cl_lmdCellData *cell = _cl_lmdModel::cl_fCellOf(tableOf(grid)->model()->index(row, 0));
        if (cell && cell->cl_vRowKey == key)
            return row;
    }
    return -1;
}

// Clicks the value cell of a property and types a new value, as the user
// does: into the cell's text editor, or the edit of its editable combo.
void typeInGrid(_cl_lmdproperty *grid, const QString &key, const QString &value)
{
    const int row = rowOf(grid, key);
    QVERIFY2(row >= 0, qPrintable(key));
    const QModelIndex index = tableOf(grid)->model()->index(row, 1);
    QTest::mouseClick(tableOf(grid)->viewport(), Qt::LeftButton, {},
                      tableOf(grid)->visualRect(index).center());
    QWidget *editor = tableOf(grid)->indexWidget(index);
    QLineEdit *line = qobject_cast<QLineEdit *>(editor);
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        combo->hidePopup();
        line = combo->lineEdit();
    }
    QVERIFY2(line, qPrintable(key));
    line->selectAll();
    // Letters one key press each; Turkish letters come as the text of a key
    // the test's key table does not name.
    for (const QChar letter : value)
        QTest::sendKeyEvent(QTest::Click, line,
                            letter.unicode() < 128 ? QTest::asciiToKey(letter.toLatin1()) : Qt::Key_unknown,
                            QString(letter), Qt::NoModifier);
    QTest::keyClick(line, Qt::Key_Return);
    // The view closes the editor, and so stores what it holds, a turn or
    // more of the event loop later: the cell shows the value once it has.
    QTRY_VERIFY2(!tableOf(grid)->indexWidget(index), qPrintable(key));
}

QString cellText(_cl_lmdproperty *grid, const QString &key)
{
    const int row = rowOf(grid, key);
    return row < 0 ? QStringLiteral("<no row %1>").arg(key) : grid->cl_oTable->cl_fCellText(1, row);
}

// An RLQ-164R project shown with its property grid beside it, whose waits
// pass as soon as the event loop turns.
struct PanelWindow
{
    PanelWindow()
    {
        cpusiniflari::kaydet();
        editor = project.cl_vEditor;
        QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Pano.zpr"))));
        QCOMPARE(editor->cl_oKonfig->cl_fModulEkle(QStringLiteral("RLQ-164R"), 25), 0);
        editor->cl_oKonfig->cl_fOperandDatalarUpdtae();
        editor->cl_fUpdateToolbarForLayer();
        _cl_operandDataDeger level;
        level.cl_vName = QStringLiteral("Seviye");
        level.cl_vDataType = QStringLiteral("Integer");
        project.cl_vOperands->cl_fAddOrUpdateOperand(&level);
        project.cl_vOperands->cl_fRefreshCompleter();
        area = editor->cl_fContentArea();
        area->resize(1100, 800);
        area->show();
        side.resize(320, 700);
        auto *layout = new QVBoxLayout(&side);
        layout->addWidget(editor->cl_fPropertyGrid());
        side.show();
        QVERIFY(QTest::qWaitForWindowExposed(area));
        QVERIFY(QTest::qWaitForWindowExposed(&side));
        QObject::connect(&ticker, &QTimer::timeout, [this] { project.cl_vClock.advance(1000); });
        ticker.start(0);
    }

    // A panel screen added as the user adds it, shown at scale 1.
    _cl_layer *addScreen()
    {
        _cl_projeOgesi *item = project.add(3, 1);
        editor->resetTransform();
        return item ? item->cl_oLayer : nullptr;
    }

    void click(const QPointF &scenePoint)
    {
        const QPoint local = editor->mapFromScene(scenePoint);
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, local);
    }

    // A variable on a new screen, picked and given its operand in the grid
    // as the user does it; null when no screen could be added.
    _cl_object *typedVariable(const QString &operand)
    {
        _cl_layer *screen = addScreen();
        if (!screen)
            return nullptr;
        _cl_object *variable = screen->cl_fCreateObject(kPanelVariable, QPointF(120, 80));
        click(variable->sceneBoundingRect().center());
        typeInGrid(editor->cl_fPropertyGrid(), QStringLiteral("Adres_değişken"), operand);
        return variable;
    }

    // Presses the package button; the package goes to the project's folder.
    void pressPackageButton()
    {
        editor->cl_vPackageFileQuestion = [this](const QString &) { return project.path("Pano.lin"); };
        QToolButton *button = toolButton(editor, QStringLiteral("Derlenmiş dosya üret"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    EditorProject project;
    _cl_editor *editor = nullptr;
    QWidget *area = nullptr;
    QWidget side; // destroyed before the project: it holds the grid
    QTimer ticker;
};

// Presses "Derlenmiş dosya üret" for a screen whose one object (none: its
// own settings) the build refuses: no package and nothing of the value in
// the code; the finding's line in the find list leads back to the object,
// or to the screen with its settings in the grid.
void packageIsRefusedAndItsFindingLeadsBack(PanelWindow &window, _cl_layer *screen, _cl_object *object,
                                            const QString &finding, const QString &absentCode)
{
    _cl_editor *editor = window.editor;
    window.pressPackageButton();
    QTRY_VERIFY2(
        !window.project.warnedFirst(QStringLiteral("Program derlenemedi: derlenmiş dosya yazılmadı!"), 1)
             .isEmpty(),
        qPrintable(window.project.cl_vWarnings.value(0).first));
    QVERIFY(!QFileInfo::exists(window.project.path("Pano.lin")));
    QVERIFY(!editor->cl_fCodeGenerator()->cl_vGeneratedCode.contains(absentCode));

    editor->cl_fOpenProjectItem(editor->cl_fItemOfLayer(editor->cl_oLayerList.first()));
    if (object)
        object->setSelected(false);
    _cl_findlist *findList = editor->cl_oFindList;
    findList->resize(900, 400);
    findList->show();
    QVERIFY(QTest::qWaitForWindowExposed(findList));
    auto *list = findList->findChild<QListWidget *>();
    QVERIFY(list);
    int line = -1;
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) {
        shown << list->item(i)->text();
        if (list->item(i)->text() == finding)
            line = i;
    }
    QVERIFY2(line >= 0, qPrintable(shown.join('|')));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(line)).center());
    QCOMPARE(editor->cl_oAktifLayer, screen);
    if (object) {
        QVERIFY(object->isSelected());
    } else {
        QCOMPARE(screen->selectedItems().size(), 0);
        QTRY_COMPARE(editor->cl_fPropertyGrid()->cl_fObject(), screen->cl_vPageProperties);
    }
}

} // namespace

class TestPanelEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void userBuildsAPanelScreen();
    void aMistypedOperandLeadsBackToTheObject();
    void aRenamedOperandStaysTheVariables();
    void aStoredTextThePanelCannotShowStopsThePackage_data();
    void aStoredTextThePanelCannotShowStopsThePackage();
    void aStoredScreenTitleOfTwoLinesStopsThePackage();
    void aStoredBreakShowsMarkedAndItsReturnIsRefused();
    void aVariableOfAnotherTypeIsRefusedAtItsCell_data();
    void aVariableOfAnotherTypeIsRefusedAtItsCell();
    void aStoredVariableOfAnotherTypeStopsThePackage();
    void aPanelNumbersDigitsAreBoundedWhereTyped_data();
    void aPanelNumbersDigitsAreBoundedWhereTyped();
    void aStoredDigitCountBeyondThePanelStopsThePackage();
};

void TestPanelEditor::initTestCase()
{
    // The shipped library takes the place of the editor tests' small one.
    QVERIFY(ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(),
                                            cl_oGlobalEnv->cl_vAppDataPath + "PLCData") > 0);
    cl_oGlobalEnv->cl_vLngIndex = 0;
}

void TestPanelEditor::init()
{
    QDir(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler")).removeRecursively();
}

void TestPanelEditor::userBuildsAPanelScreen()
{
    PanelWindow window;
    _cl_editor *editor = window.editor;
    _cl_lmdproperty *grid = editor->cl_fPropertyGrid();
    _cl_layer *screen = window.addScreen();
    QVERIFY(screen);
    QCOMPARE(screen->cl_vPageType, int(_cl_layer::PagePanel));
    _cl_object *variable = screen->cl_fCreateObject(kPanelVariable, QPointF(120, 80));
    QVERIFY(variable);

    // The user picks the variable and gives it its operand and a prefix.
    window.click(variable->sceneBoundingRect().center());
    QVERIFY(variable->isSelected());
    QCOMPARE(grid->cl_fObject(), variable->cl_vProperties);
    // The next cell is typed into at once, before the page has drawn the
    // variable with its operand and the variable has sized itself to it: the
    // grid shows that size once the edit is over, and loses no key of it.
    typeInGrid(grid, QStringLiteral("Adres_değişken"), QStringLiteral("Seviye"));
    typeInGrid(grid, QStringLiteral("Format_Takı ön"), QStringLiteral("T="));
    QCOMPARE(variable->cl_vProperties->cl_fGetValue(QStringLiteral("Adres_değişken")),
             QStringLiteral("Seviye"));
    QCOMPARE(variable->cl_vProperties->cl_fGetValue(QStringLiteral("Format_Takı ön")), QStringLiteral("T="));
    QTRY_COMPARE(cellText(grid, QStringLiteral("Boyut_en")),
                 QString::number(variable->cl_vProperties->cl_fGetReal(QStringLiteral("Boyut_en")), 'g', 6));
    QCOMPARE(cellText(grid, QStringLiteral("Format_Takı ön")), QStringLiteral("T="));
    // A click beside the screen shows the screen's own settings: its title.
    window.click(QPointF(400, 400));
    QCOMPARE(grid->cl_fObject(), screen->cl_vPageProperties);
    typeInGrid(grid, QStringLiteral("Sayfa_başlık"), QStringLiteral("Sıcaklık"));

    window.pressPackageButton();
    // The press saved the project first, and says so.
    QVERIFY2(window.project.warned(QStringLiteral("Derlenmiş dosya kaydedildi: ") +
                                       QDir::toNativeSeparators(window.project.path("Pano.lin")) +
                                       QStringLiteral("\nKaydedildi: ") +
                                       QDir::toNativeSeparators(window.project.path("Pano.zpr")),
                                   0),
             qPrintable(window.project.cl_vWarnings.value(0).first));
    QVERIFY(QFileInfo(window.project.path("Pano.lin")).size() > 0);
    QCOMPARE(editor->cl_oFindList->cl_fEntries().size(), 0);

    // The tables the build made: the screen's row with its title, the
    // variable's row with what was typed, at the place it was put.
    const QString text = editor->cl_fCodeGenerator()->cl_vGeneratedCode;
    QVERIFY2(
        text.contains(QStringLiteral("static const page_t page_table[]={\n"
                                     "{0,\"S\\375cakl\\375k\",0xffffff, NULL,{ -1,-1,-1,-1,-1,-1, -1, -1, "
                                     "-1, -1, -1, -1 } },\n};\n")),
        qPrintable(text.right(1500)));
    const QPointF place = variable->cl_vProperties->cl_fPos();
    const QRegularExpression row(QStringLiteral("\\{0,OBJ_VARIABLE,cf_I32,%1,%2,[0-9.]+,[0-9.]+,0,0x000000,"
                                                "0xffffff,\\(U32\\)1,\"T=\",\"\",NULL,\"%3d\","
                                                "MEM_GETADDRHMI\\(var_Int\\.Seviye\\),\\(U32\\)0,0,0,0\\},\n")
                                     .arg(int(place.x()))
                                     .arg(int(place.y())));
    const int variableRow = text.indexOf(QStringLiteral("OBJ_VARIABLE"));
    QVERIFY2(row.match(text).hasMatch(),
             qPrintable(text.mid(variableRow, text.indexOf(QLatin1Char('\n'), variableRow) - variableRow)));
}

void TestPanelEditor::aMistypedOperandLeadsBackToTheObject()
{
    PanelWindow window;
    _cl_editor *editor = window.editor;
    _cl_object *variable = window.typedVariable(QStringLiteral("Sevye"));
    QVERIFY(variable);
    auto *screen = qobject_cast<_cl_layer *>(variable->scene());

    window.pressPackageButton();
    QVERIFY(!QFileInfo::exists(window.project.path("Pano.lin")));
    QVERIFY(!window.project.warnedFirst(QStringLiteral("Program derlenemedi: derlenmiş dosya yazılmadı!"), 1)
                 .isEmpty());

    // Back on the main page, the user clicks the screen's line.
    editor->cl_fOpenProjectItem(editor->cl_fItemOfLayer(editor->cl_oLayerList.first()));
    QVERIFY(editor->cl_oAktifLayer != screen);
    variable->setSelected(false);
    _cl_findlist *findList = editor->cl_oFindList;
    findList->resize(400, 500);
    findList->show();
    QVERIFY(QTest::qWaitForWindowExposed(findList));
    auto *list = findList->findChild<QListWidget *>();
    QVERIFY(list);
    int line = -1;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == QStringLiteral("Belirtilen operand bulunamadı!"))
            line = i;
    QVERIFY2(line >= 0, "no line of the panel compiler in the find list");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(line)).center());
    QCOMPARE(editor->cl_oAktifLayer, screen);
    QVERIFY(variable->isSelected());
}

// The variable names its operand as text: renamed in a table while the
// variable is shown, the grid shows the new name and the build shows the
// same operand.
void TestPanelEditor::aRenamedOperandStaysTheVariables()
{
    PanelWindow window;
    _cl_editor *editor = window.editor;
    _cl_lmdproperty *grid = editor->cl_fPropertyGrid();
    _cl_object *variable = window.typedVariable(QStringLiteral("Seviye"));
    QVERIFY(variable);

    _cl_operandManager *operands = window.project.cl_vOperands;
    operands->cl_fRenameOperand(operands->cl_fFindOperand(QStringLiteral("Seviye")),
                                QStringLiteral("Seviye2"));
    const int row = rowOf(grid, QStringLiteral("Adres_değişken"));
    QVERIFY(row >= 0);
    QCOMPARE(tableOf(grid)->model()->index(row, 1).data().toString(), QStringLiteral("Seviye2"));
    QCOMPARE(variable->cl_vProperties->cl_fGetValue(QStringLiteral("Adres_değişken")),
             QStringLiteral("Seviye2"));

    window.pressPackageButton();
    // The press saved the project first, and says so.
    QVERIFY2(window.project.warned(QStringLiteral("Derlenmiş dosya kaydedildi: ") +
                                       QDir::toNativeSeparators(window.project.path("Pano.lin")) +
                                       QStringLiteral("\nKaydedildi: ") +
                                       QDir::toNativeSeparators(window.project.path("Pano.zpr")),
                                   0),
             qPrintable(window.project.cl_vWarnings.value(0).first));
    QCOMPARE(editor->cl_oFindList->cl_fEntries().size(), 0);
    QVERIFY(editor->cl_fCodeGenerator()->cl_vGeneratedCode.contains(
        QStringLiteral("MEM_GETADDRHMI(var_Int.Seviye2)")));
}

void TestPanelEditor::aStoredTextThePanelCannotShowStopsThePackage_data()
{
    // The object, its property as a stored project brings it, the cell's
    // reason, and what the generated code would hold of the value.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("cell"); // the object and the property, as the finding names them
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("absentCode");
    QTest::newRow("a tick in a static text")
        << kPanelText << "Yazı_text" << QString("Kapı \u2713")
        << "\"Panel sabit yazı\" nesnesi, \"Yazı / metin\""
        << QString("Panel bu karakterleri gösteremez: \u2713") << "Kap\\375";
    // A text of one line, which its cell refuses with a line break typed:
    // an earlier version or another program stored it so.
    const QString oneLine = QStringLiteral(
        "Bu özellik tek satırlık bir metin alır: satır sonu ya da kontrol karakteri girilemez.");
    QTest::newRow("a line break in a variable's suffix")
        << kPanelVariable << "Format_Takı arka" << QString("cm\nX")
        << "\"Panel değişkeni\" nesnesi, \"Biçim / arka takı\"" << oneLine << "cm\\012X";
    QTest::newRow("a tab in a variable's prefix")
        << kPanelVariable << "Format_Takı ön" << QString("L\t=")
        << "\"Panel değişkeni\" nesnesi, \"Biçim / ön takı\"" << oneLine << "L\t=";
}

// A text a stored project brings that its cell would refuse if it were
// typed now (a character the panel cannot show, a line break in a text of
// one line): the grid shows it as stored, a line break marked "⏎";
// "Derlenmiş dosya üret" writes no
// package, the find list names the screen, the object, the property, the
// cell's reason and the value, and its line leads back to the object.
void TestPanelEditor::aStoredTextThePanelCannotShowStopsThePackage()
{
    QFETCH(int, command);
    QFETCH(QString, property);
    QFETCH(QString, stored);
    QFETCH(QString, cell);
    QFETCH(QString, reason);
    QFETCH(QString, absentCode);
    PanelWindow window;
    _cl_editor *editor = window.editor;
    _cl_lmdproperty *grid = editor->cl_fPropertyGrid();
    _cl_layer *screen = window.addScreen();
    QVERIFY(screen);
    _cl_object *object = screen->cl_fCreateObject(command, QPointF(120, 80));
    QVERIFY(object);
    if (command == kPanelVariable)
        object->cl_vProperties->cl_fSetValue(QStringLiteral("Adres_değişken"), QStringLiteral("Seviye"));
    object->cl_vProperties->cl_fSetValue(property, stored);
    window.click(object->sceneBoundingRect().center());
    QCOMPARE(grid->cl_fObject(), object->cl_vProperties);
    // A line break in a one-line cell shows marked.
    QCOMPARE(cellText(grid, property), QString(stored).replace(QLatin1Char('\n'), QStringLiteral("⏎")));

    const QString finding =
        QStringLiteral("Ekran \"%1\", %2 özelliği: %3 \"%4\"").arg(screen->cl_vName, cell, reason, stored);
    packageIsRefusedAndItsFindingLeadsBack(window, screen, object, finding, absentCode);
}

namespace {

// A screen with a static text on it, its title stored as "Fırın", a line
// break, "Sol", and its settings shown in the grid: the title's cell shows
// the break marked. The screen; `text` the object on it.
_cl_layer *screenTitledInTwoLines(PanelWindow &window, _cl_object **text)
{
    _cl_lmdproperty *grid = window.editor->cl_fPropertyGrid();
    _cl_layer *screen = window.addScreen();
    *text = screen ? screen->cl_fCreateObject(kPanelText, QPointF(120, 80)) : nullptr;
    if (!*text)
        return nullptr;
    screen->cl_vPageProperties->cl_fSetValue(QStringLiteral("Sayfa_başlık"), QStringLiteral("Fırın\nSol"));
    window.click(QPointF(400, 400));
    if (grid->cl_fObject() != screen->cl_vPageProperties ||
        cellText(grid, QStringLiteral("Sayfa_başlık")) != QStringLiteral("Fırın⏎Sol"))
        return nullptr;
    return screen;
}

} // namespace

// A screen's title stored with a line break (its cell refuses one typed):
// the grid shows it with the break marked; "Derlenmiş dosya üret" writes no
// package and names the screen's setting, and its line leads to the screen with its
// settings in the grid, not to the object in the screen's first place.
void TestPanelEditor::aStoredScreenTitleOfTwoLinesStopsThePackage()
{
    PanelWindow window;
    _cl_object *text = nullptr;
    _cl_layer *screen = screenTitledInTwoLines(window, &text);
    QVERIFY(screen);
    const QString stored = QStringLiteral("Fırın\nSol");

    const QString finding =
        QStringLiteral(
            "Ekran \"%1\", ekran ayarı \"Sayfa / başlık\": Bu özellik tek satırlık bir metin alır: "
            "satır sonu ya da kontrol karakteri girilemez. \"%2\"")
            .arg(screen->cl_vName, stored);
    packageIsRefusedAndItsFindingLeadsBack(window, screen, nullptr, finding,
                                           QStringLiteral("F\\375r\\375n\\012Sol"));
    QVERIFY(!text->isSelected());
}

// A screen's title stored with a line break, as the build names it: its
// one-line cell shows the break as "⏎". The user opens the cell and presses
// Return on it unchanged: the refusal a typed break meets stands under the
// cell, the title stays as stored, the cell opens again with the text shown;
// the title mended is taken. A text object's text holds lines: its break is
// shown as stored, never marked.
void TestPanelEditor::aStoredBreakShowsMarkedAndItsReturnIsRefused()
{
    PanelWindow window;
    _cl_lmdproperty *grid = window.editor->cl_fPropertyGrid();
    _cl_object *text = nullptr;
    _cl_layer *screen = screenTitledInTwoLines(window, &text);
    QVERIFY(screen);
    const QString key = QStringLiteral("Sayfa_başlık");
    const QString stored = QStringLiteral("Fırın\nSol");
    const QString shown = QStringLiteral("Fırın⏎Sol");
    _cl_ObjeProperties *bag = screen->cl_vPageProperties;

    _cl_lmd_tableview *view = tableOf(grid);
    const QModelIndex cell = view->model()->index(rowOf(grid, key), 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    auto *line = qobject_cast<QLineEdit *>(view->indexWidget(cell));
    QVERIFY(line);
    QCOMPARE(line->text(), shown);
    QTest::keyClick(line, Qt::Key_Return);
    const QString reason =
        QStringLiteral("Bu özellik tek satırlık bir metin alır: satır sonu ya da kontrol karakteri girilemez.");
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), reason);
    QCOMPARE(bag->cl_fGetValue(key), stored);
    QTRY_VERIFY(view->indexWidget(cell));
    line = qobject_cast<QLineEdit *>(view->indexWidget(cell));
    QVERIFY(line);
    QCOMPARE(line->text(), shown);
    QCOMPARE(cellText(grid, key), shown);

    // Mended: a title of one line typed over it.
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("Sol"));
    QTest::keyClick(line, Qt::Key_Return);
    QTRY_COMPARE(bag->cl_fGetValue(key), QStringLiteral("Sol"));
    QVERIFY(_cl_refusalNote::cl_fShown(view).isEmpty());
    QCOMPARE(cellText(grid, key), QStringLiteral("Sol"));

    // A text of lines keeps its break in its cell.
    text->cl_vProperties->cl_fSetValue(QStringLiteral("Yazı_text"), stored);
    window.click(text->sceneBoundingRect().center());
    QCOMPARE(grid->cl_fObject(), text->cl_vProperties);
    QCOMPARE(cellText(grid, QStringLiteral("Yazı_text")), stored);
}

void TestPanelEditor::aVariableOfAnotherTypeIsRefusedAtItsCell_data()
{
    // The object, the operand typed into its variable's cell, and why the
    // cell refuses it; empty where it takes it.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    const QString byte = QStringLiteral("%1 tipinde; burası yalnızca Bit, Byte tipinde bir operand alır.");
    QTest::newRow("a two-state image given a Word") << kPanelTwoStateImage << "Sayac"
                                                    << "Sayac " + byte.arg("Word");
    QTest::newRow("a two-state image given a Real") << kPanelTwoStateImage << "Oran"
                                                    << "Oran " + byte.arg("Real");
    QTest::newRow("a two-state image given an Integer") << kPanelTwoStateImage << "Seviye"
                                                        << "Seviye " + byte.arg("Integer");
    QTest::newRow("a two-state image given a Byte") << kPanelTwoStateImage << "Kod" << QString();
    QTest::newRow("a two-state image given a Bit") << kPanelTwoStateImage << "Lamba" << QString();
    QTest::newRow("a message given a Real") << kPanelMessage << "Oran" << QString();
    QTest::newRow("a value entry given a Bit") << kPanelValueEntry << "Lamba" << QString();
    QTest::newRow("a variable given a Word") << kPanelVariable << "Sayac" << QString();
}

// The user picks a panel object, opens its variable's cell and types an
// operand, as a user does: the list the cell opens offers only the
// operands the object reads, and one of another type typed anyway is
// refused under the cell with the reason while the object keeps its
// variable and what was typed stands in the cell again to be mended; one
// of a type the object reads is taken.
void TestPanelEditor::aVariableOfAnotherTypeIsRefusedAtItsCell()
{
    QFETCH(int, command);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    PanelWindow window;
    _cl_operandManager *operands = window.project.cl_vOperands;
    for (const auto &declared : {qMakePair(QStringLiteral("Sayac"), QStringLiteral("Word")),
                                 qMakePair(QStringLiteral("Oran"), QStringLiteral("Real")),
                                 qMakePair(QStringLiteral("Kod"), QStringLiteral("Byte")),
                                 qMakePair(QStringLiteral("Lamba"), QStringLiteral("Bit")),
                                 qMakePair(QStringLiteral("Eski"), QStringLiteral("Bit"))}) {
        _cl_operandDataDeger operand;
        operand.cl_vName = declared.first;
        operand.cl_vDataType = declared.second;
        operands->cl_fAddOrUpdateOperand(&operand);
    }
    operands->cl_fRefreshCompleter();
    _cl_layer *screen = window.addScreen();
    QVERIFY(screen);
    _cl_object *object = screen->cl_fCreateObject(command, QPointF(120, 80));
    QVERIFY(object);
    _cl_ObjeProperties *bag = object->cl_vProperties;
    bag->cl_fSetValue(QStringLiteral("Adres_değişken"), QStringLiteral("Eski"));
    // A message shows its texts: one to click on.
    if (command == kPanelMessage)
        bag->cl_fSetValue(QStringLiteral("Mesajlar_0 değeri"), QStringLiteral("KAPALI"));
    emit bag->cl_sDegerDegisti();
    window.click(object->sceneBoundingRect().center());
    _cl_lmdproperty *grid = window.editor->cl_fPropertyGrid();
    QCOMPARE(grid->cl_fObject(), bag);
    QCOMPARE(cellText(grid, QStringLiteral("Adres_değişken")), QStringLiteral("Eski"));

    const int row = rowOf(grid, QStringLiteral("Adres_değişken"));
    QVERIFY(row >= 0);
    _cl_lmd_tableview *view = tableOf(grid);
    const QModelIndex cell = view->model()->index(row, 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    auto *combo = qobject_cast<QComboBox *>(view->indexWidget(cell));
    QVERIFY(combo);
    // The list offers what the object reads.
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i)
        offered << combo->itemText(i);
    QCOMPARE(offered.contains(typed), reason.isEmpty());
    QVERIFY(offered.contains(QStringLiteral("Lamba")));
    combo->hidePopup();
    QLineEdit *line = combo->lineEdit();
    QVERIFY(line);
    test::typeText(line, typed);
    QCOMPARE(line->text(), typed);
    QTest::keyClick(line, Qt::Key_Return);

    if (reason.isEmpty()) {
        QTRY_COMPARE(bag->cl_fGetValue(QStringLiteral("Adres_değişken")), typed);
        QTRY_COMPARE(cellText(grid, QStringLiteral("Adres_değişken")), typed);
        QVERIFY(_cl_refusalNote::cl_fShown(view).isEmpty());
        return;
    }
    // Said under the cell; the object keeps its variable, and what was
    // typed stands in the cell's editor again.
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), reason);
    QCOMPARE(bag->cl_fGetValue(QStringLiteral("Adres_değişken")), QStringLiteral("Eski"));
    QTRY_VERIFY(view->indexWidget(cell));
    auto *again = qobject_cast<QComboBox *>(view->indexWidget(cell));
    QVERIFY(again);
    QCOMPARE(again->lineEdit()->text(), typed);
    // Escape leaves the cell showing the variable in force.
    QTest::keyClick(again->lineEdit(), Qt::Key_Escape);
    QTRY_VERIFY(!view->indexWidget(cell));
    QCOMPARE(cellText(grid, QStringLiteral("Adres_değişken")), QStringLiteral("Eski"));
}

// A two-state image a stored project brings bound to a Word, which its cell
// would refuse if it were typed now: "Derlenmiş dosya üret" writes no
// package, the find list names the screen, the object, its variable and the
// operand with its type, and its line leads back to the object.
void TestPanelEditor::aStoredVariableOfAnotherTypeStopsThePackage()
{
    PanelWindow window;
    _cl_editor *editor = window.editor;
    _cl_operandDataDeger count;
    count.cl_vName = QStringLiteral("Sayac");
    count.cl_vDataType = QStringLiteral("Word");
    window.project.cl_vOperands->cl_fAddOrUpdateOperand(&count);
    _cl_layer *screen = window.addScreen();
    QVERIFY(screen);
    _cl_object *image = screen->cl_fCreateObject(kPanelTwoStateImage, QPointF(120, 80));
    QVERIFY(image);
    image->cl_vProperties->cl_fSetValue(QStringLiteral("Adres_değişken"), QStringLiteral("Sayac"));
    window.click(image->sceneBoundingRect().center());
    QCOMPARE(cellText(editor->cl_fPropertyGrid(), QStringLiteral("Adres_değişken")), QStringLiteral("Sayac"));

    const QString finding =
        QStringLiteral("Ekran \"%1\", \"Panel iki durumlu resim\" nesnesi, \"Adres / değişken\" özelliği: "
                       "Sayac Word tipinde; burası yalnızca Bit, Byte tipinde bir operand alır. \"Sayac\"")
            .arg(screen->cl_vName);
    packageIsRefusedAndItsFindingLeadsBack(window, screen, image, finding, QStringLiteral("OBJ_BMP_DYNAMIC"));
}

void TestPanelEditor::aPanelNumbersDigitsAreBoundedWhereTyped_data()
{
    // The object, the cell typed into (its integer digits 3 and decimals 0
    // as made), what is typed and why the cell refuses it; empty where it
    // takes it.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    const QString tooLong = QStringLiteral("Panel bir sayıyı en çok 20 karakterle gösterir: %1 tamsayı ve %2 "
                                           "ondalık basamak %3 karakter eder (ondalık nokta dahil).");
    const QString decimals = QStringLiteral("Format_ondalık adedi");
    const QString digits = QStringLiteral("Format_tamsayı adedi");
    QTest::newRow("a variable's decimals of two thousand million")
        << kPanelVariable << decimals << "2000000000" << tooLong.arg(3).arg(2000000000).arg(2000000004);
    QTest::newRow("a variable's decimals to the bound") << kPanelVariable << decimals << "16" << QString();
    QTest::newRow("a variable's decimals one beyond")
        << kPanelVariable << decimals << "17" << tooLong.arg(3).arg(17).arg(21);
    QTest::newRow("a variable's integer digits beyond")
        << kPanelVariable << digits << "21" << tooLong.arg(21).arg(0).arg(21);
    QTest::newRow("a variable's negative decimals")
        << kPanelVariable << decimals << "-3"
        << "Basamak sayısı 0 ya da daha büyük bir tam sayı olmalı.";
    QTest::newRow("a value entry's decimals beyond")
        << kPanelValueEntry << decimals << "100" << tooLong.arg(3).arg(100).arg(104);
    QTest::newRow("a value entry's integer digits to the bound")
        << kPanelValueEntry << digits << "20" << QString();
}

// The user picks a panel variable or value entry and types a digit count
// into its cell: one the panel can show is taken and the object shows that
// many digits, within the screen's width; one beyond is refused under the
// cell with the reason, the object keeps its count and its size, and what
// was typed stands in the cell again to be mended.
void TestPanelEditor::aPanelNumbersDigitsAreBoundedWhereTyped()
{
    QFETCH(int, command);
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    PanelWindow window;
    _cl_layer *screen = window.addScreen();
    QVERIFY(screen);
    _cl_object *object = screen->cl_fCreateObject(command, QPointF(120, 80));
    QVERIFY(object);
    _cl_ObjeProperties *bag = object->cl_vProperties;
    window.click(object->sceneBoundingRect().center());
    _cl_lmdproperty *grid = window.editor->cl_fPropertyGrid();
    QCOMPARE(grid->cl_fObject(), bag);
    const QString before = bag->cl_fGetValue(key);
    // The object as drawn: sized to its sample.
    window.editor->viewport()->repaint();
    const double width = bag->cl_fGetReal(QStringLiteral("Boyut_en"));

    typeInGrid(grid, key, typed);
    _cl_lmd_tableview *view = tableOf(grid);
    if (reason.isEmpty()) {
        QTRY_COMPARE(bag->cl_fGetValue(key), typed);
        QVERIFY(_cl_refusalNote::cl_fShown(view).isEmpty());
        // The object shows that many digits: wider than before.
        QTRY_VERIFY(bag->cl_fGetReal(QStringLiteral("Boyut_en")) > width);
        return;
    }
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), reason);
    QCOMPARE(bag->cl_fGetValue(key), before);
    window.editor->viewport()->repaint();
    QCOMPARE(bag->cl_fGetReal(QStringLiteral("Boyut_en")), width);
    const QModelIndex cell = view->model()->index(rowOf(grid, key), 1);
    QTRY_VERIFY(view->indexWidget(cell));
    auto *again = qobject_cast<QLineEdit *>(view->indexWidget(cell));
    QVERIFY(again);
    QCOMPARE(again->text(), typed);
}

// A panel variable a stored project brings with decimals the panel cannot
// show: the object is drawn with no more digits than the panel shows,
// "Derlenmiş dosya üret" writes no package, and the find list names the
// screen, the object, the cell and the count, its line leading back to the
// object.
void TestPanelEditor::aStoredDigitCountBeyondThePanelStopsThePackage()
{
    PanelWindow window;
    _cl_layer *screen = window.addScreen();
    QVERIFY(screen);
    _cl_object *variable = screen->cl_fCreateObject(kPanelVariable, QPointF(120, 80));
    QVERIFY(variable);
    variable->cl_vProperties->cl_fSetValue(QStringLiteral("Adres_değişken"), QStringLiteral("Seviye"));
    variable->cl_vProperties->cl_fSetValue(QStringLiteral("Format_ondalık adedi"),
                                           QStringLiteral("2000000000"));
    emit variable->cl_vProperties->cl_sDegerDegisti();
    window.click(variable->sceneBoundingRect().center());
    QCOMPARE(cellText(window.editor->cl_fPropertyGrid(), QStringLiteral("Format_ondalık adedi")),
             QStringLiteral("2000000000"));
    // Drawn no wider than a sample of twenty decimals.
    QTRY_VERIFY(variable->cl_vProperties->cl_fGetReal(QStringLiteral("Boyut_en")) > 0);
    QVERIFY2(variable->cl_vProperties->cl_fGetReal(QStringLiteral("Boyut_en")) < 400,
             qPrintable(variable->cl_vProperties->cl_fGetValue(QStringLiteral("Boyut_en"))));

    const QString finding =
        QStringLiteral(
            "Ekran \"%1\", \"Panel değişkeni\" nesnesi, \"Biçim / ondalık basamak\" özelliği: Panel bir "
            "sayıyı en çok 20 karakterle gösterir: 3 tamsayı ve 2000000000 ondalık basamak 2000000004 "
            "karakter eder (ondalık nokta dahil). \"2000000000\"")
            .arg(screen->cl_vName);
    packageIsRefusedAndItsFindingLeadsBack(window, screen, variable, finding, QStringLiteral("OBJ_VARIABLE"));
}

LUMERA_TEST_MAIN(TestPanelEditor)
#include "tst_paneleditor.moc"
