// What a user types and pastes into the cells and fields of a project's
// pages, each page on screen as its window holds it: an operand cell takes an
// operand the project declares, walked to or typed whole, or says why under
// the cell, Ctrl+A in the open cell selecting the cell's text whether its
// list is open or not; a two-line text pasted by the context menu's
// "Yapıştır", Ctrl+V or Shift+Insert goes in as typing would (its line
// breaks kept where the cell keeps them) or is refused with the reason, and
// the cell keeps what it held: no paste empties a cell, and a field of one
// line keeps no break unseen. A paste more than a mask's places or a spin
// box's range is refused whole.
#include "core/bindinggroup.h"
#include "core/callparameters.h"
#include "core/inputrefusal.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "core/refusedmark.h"
#include "hardware/tablo.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/parametrewidget.h"
#include "link/pid/pid_main_widget.h"
#include "link/pid/wpidtab.h"
#include "link/watch/lmdmodel.h"
#include "link/watch/oprwatchtablo.h"
#include "link/watch/oprwatchtabwidget.h"
#include "messages/mailobject.h"
#include "messages/mesaj_page.h"
#include "messages/smtpsetting.h"
#include "tables/declgrid/lmdeditline.h"
#include "tables/declgrid/lmdgrid.h"
#include "tables/declgrid/rowtablowidgetitem.h"
#include "tables/grid/cellcombobox.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/kumepage.h"
#include "tables/kumewidget.h"
#include "tables/logtab.h"
#include "tables/oprtablowidget.h"
#include "tests/hardware/cpu/cpuwindow.h"
#include "tests/hardware/fakecpu.h"
#include "tests/hardware/hardwaretestsupport.h"
#include "tests/support/testenvironment.h"
#include "tests/support/userhands.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace lumera;

namespace {

const QString kPasted = QStringLiteral("line1\nline2");

// The ways a user pastes, and their names in the rows; a text dragged onto
// the field's end and dropped, and one an input method commits, come in as
// a paste does.
enum Way { Menu, CtrlV, ShiftInsert, Drop, Commit };
const QList<QPair<Way, const char *>> kWays{
    {Menu, "context menu"}, {CtrlV, "Ctrl+V"}, {ShiftInsert, "Shift+Insert"}};
const QList<QPair<Way, const char *>> kAllWays{{Menu, "context menu"},
                                               {CtrlV, "Ctrl+V"},
                                               {ShiftInsert, "Shift+Insert"},
                                               {Drop, "drop"},
                                               {Commit, "input method"}};

// Every road a text comes into a field by: the four pastes, a key that
// carries a whole text, the middle button, a drop and an input method's
// commit.
enum Road { RoadMenu, RoadCtrlV, RoadShiftInsert, RoadKey, RoadMiddleClick, RoadDrop, RoadCommit };
const QList<QPair<Road, const char *>> kRoads{{RoadMenu, "context menu"},        {RoadCtrlV, "Ctrl+V"},
                                              {RoadShiftInsert, "Shift+Insert"}, {RoadKey, "a key"},
                                              {RoadMiddleClick, "middle click"}, {RoadDrop, "drop"},
                                              {RoadCommit, "input method"}};

// One cell (or field) of a page on screen: how the user opens it for typing
// (the field that then has the keys), and what the project holds for it.
struct Cell
{
    std::shared_ptr<QObject> keep; // the page and what it stands on
    QWidget *window = nullptr;
    std::function<QLineEdit *()> open;
    std::function<QString()> held;
    _cl_operandManager *operands = nullptr;
};

// What the cell does with the paste.
enum Outcome {
    Kept,         // taken with its line break
    Refused,      // refused when the entry is confirmed, with the note
    RefusedPasted // refused at the paste itself, the field unchanged
};

// Names told apart by their case alone, declared beside the others while set.
bool declareNamesOfOneCase = false;

// A project's operands.
struct Operands
{
    std::unique_ptr<_cl_operandDataDeger *[]> slotArray { new _cl_operandDataDeger *[cl_vOperandSlotCount] };
    _cl_operandManager manager{slotArray.get()};

    Operands()
    {
        declare(QStringLiteral("Motor1"), QStringLiteral("Word"))->cl_vDescription =
            QStringLiteral("plainpaste");
        declare(QStringLiteral("Seviye"), QStringLiteral("Word"));
        declare(QStringLiteral("Lamba"), QStringLiteral("Bit"));
        // Two names a slip of one letter tells apart.
        declare(QStringLiteral("Tag180"), QStringLiteral("Word"));
        declare(QStringLiteral("Tag181"), QStringLiteral("Word"));
        if (declareNamesOfOneCase) {
            // Names are case-sensitive: these are other operands than Tag18x.
            declare(QStringLiteral("Tag18"), QStringLiteral("Word"));
            declare(QStringLiteral("tag18"), QStringLiteral("Word"));
            declare(QStringLiteral("tagi"), QStringLiteral("Word"));
        }
        manager.cl_fRefreshCompleter();
    }
    _cl_operandDataDeger *declare(const QString &name, const QString &type)
    {
        _cl_operandDataDeger *operand = manager.cl_fGetOrCreateOperand(name);
        operand->cl_vDataType = type;
        return operand;
    }
};

// Shows a page as a window of its own, the keys in it.
bool showPage(QWidget *page, const QSize &size)
{
    page->resize(size);
    page->show();
    if (!QTest::qWaitForWindowExposed(page))
        return false;
    QApplication::setActiveWindow(page);
    return QTest::qWaitForWindowActive(page);
}

// The table cell opened last, for the steps that come back to it.
QPointer<QAbstractItemView> lastView;
QPersistentModelIndex lastIndex;

// Makes the cell current, its editor closed, as a user who clicked it and
// left it with Escape; false when the cell did not open or close.
bool currentAndClosed(QAbstractItemView *view, const QModelIndex &index)
{
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    if (view->currentIndex() != index || view->indexWidget(index)) {
        // A click makes the cell current and opens it; Escape leaves it, its
        // list first.
        if (view->currentIndex() != index)
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        if (!QTest::qWaitFor([view, index] { return view->indexWidget(index) != nullptr; }))
            return false;
        auto *combo = qobject_cast<_cl_ComboBox *>(view->indexWidget(index));
        if (combo && combo->count() > 0) {
            if (!test::listOpen(combo))
                return false;
            QTest::keyClick(test::keyTarget(), Qt::Key_Escape);
            if (!QTest::qWaitFor([combo] { return !combo->view()->isVisible(); }))
                return false;
        }
        QTest::keyClick(test::keyTarget(), Qt::Key_Escape);
        if (!QTest::qWaitFor([view, index] { return !view->indexWidget(index); }) ||
            view->currentIndex() != index)
            return false;
    }
    return true;
}

// The editor of a table cell, opened by a double-click on it as the user
// comes back to it (the cell current); for a list cell, its field.
QLineEdit *openTableCell(QAbstractItemView *view, const QModelIndex &index)
{
    lastView = view;
    lastIndex = index;
    if (!currentAndClosed(view, index))
        return nullptr;
    const QPoint at = view->visualRect(index).center();
    test::doubleClickHolding(view->viewport(), at);
    test::releaseHeld(view->viewport(), at);
    if (!QTest::qWaitFor([view, index] { return view->indexWidget(index) != nullptr; }))
        return nullptr;
    QWidget *editor = view->indexWidget(index);
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // A cell of the table editor opens its list at once, once the button
        // is up: the keys are the list's then.
        if (qobject_cast<_cl_ComboBox *>(combo) && combo->count() > 0 && !test::listOpen(combo))
            return nullptr;
        return combo->lineEdit();
    }
    return qobject_cast<QLineEdit *>(editor);
}

// A field that is no table cell, clicked into.
QLineEdit *openField(QLineEdit *field)
{
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    return QTest::qWaitFor([field] { return field->hasFocus(); }) ? field : nullptr;
}

// The index of the row of a grid whose column shows the text.
QModelIndex gridCell(_cl_lmd_grid *grid, int column, const QString &text, int editColumn)
{
    for (int row = 0; row < grid->cl_fRowCount(); ++row)
        if (grid->cl_fCellText(column, row) == text)
            return grid->cl_oView->model()->index(row, editColumn);
    return QModelIndex();
}

// The field of the cell that has the keyboard: a cell's editor opened again
// after a refusal, or its editable list's field; null elsewhere.
QLineEdit *reopenedField()
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *combo = qobject_cast<QComboBox *>(focus))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(focus);
}

// ---- the pages -------------------------------------------------------------

Cell operandTableCell(int column)
{
    auto operands = std::make_shared<Operands>();
    auto *page = new _cl_OprTabloWidget(&operands->manager);
    page->cl_fUpdateCells();
    Cell cell;
    cell.keep = std::shared_ptr<QObject>(page, [operands](QObject *p) { delete p; });
    cell.window = page;
    cell.operands = &operands->manager;
    _cl_operandDataDeger *motor = operands->manager.cl_fFindOperand(QStringLiteral("Motor1"));
    cell.open = [page, column] {
        return showPage(page, QSize(1200, 600))
                   ? openTableCell(page->cl_oGrid->cl_oView,
                                   gridCell(page->cl_oGrid, 1, QStringLiteral("Motor1"), column))
                   : nullptr;
    };
    cell.held = [motor, column] { return column == 1 ? QString(motor->cl_vName) : motor->cl_vDescription; };
    return cell;
}

Cell dataLogCell(int column)
{
    auto operands = std::make_shared<Operands>();
    auto *page = new _cl_logtab(&operands->manager);
    Cell cell;
    cell.keep = std::shared_ptr<QObject>(page, [operands](QObject *p) { delete p; });
    cell.window = page;
    cell.operands = &operands->manager;
    cell.open = [page, column]() -> QLineEdit * {
        if (!showPage(page, QSize(500, 600)))
            return nullptr;
        if (column < 0) {
            // The file is named first.
            QLineEdit *name = openField(page->findChild<QLineEdit *>(QStringLiteral("lineEdit")));
            if (!name)
                return nullptr;
            QTest::keyClicks(name, QStringLiteral("kayit"));
            QTest::keyClick(name, Qt::Key_Return);
            return name;
        }
        // A row of the log, labelled and logging Seviye.
        if (page->cl_oEntries.isEmpty()) {
            QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
            if (page->cl_oEntries.size() != 1)
                return nullptr;
            page->cl_oEntries.first()->cl_vLabel = QStringLiteral("SEVIYE");
            page->cl_oEntries.first()->cl_vOperand = QStringLiteral("Seviye");
            page->cl_oGrid->cl_fSetCellText(1, 0, QStringLiteral("SEVIYE"), true);
            page->cl_oGrid->cl_fSetCellText(2, 0, QStringLiteral("Seviye"), true);
        }
        return openTableCell(page->cl_oGrid->cl_oView, page->cl_oGrid->cl_oView->model()->index(0, column));
    };
    cell.held = [page, column] {
        if (column < 0)
            return page->cl_vFileName;
        return page->cl_oEntries.isEmpty() ? QStringLiteral("<no row>")
               : column == 1               ? page->cl_oEntries.first()->cl_vLabel
                                           : page->cl_oEntries.first()->cl_vOperand;
    };
    return cell;
}

Cell groupMemberCell()
{
    auto operands = std::make_shared<Operands>();
    auto *groups = new _cl_kume_widget(&operands->manager);
    Cell cell;
    cell.keep = std::shared_ptr<QObject>(groups, [operands](QObject *p) { delete p; });
    cell.window = groups;
    cell.operands = &operands->manager;
    _cl_kume_page *page = groups->cl_fAddGroup();
    page->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentText(QStringLiteral("Word"));
    page->cl_fUpdateCandidates();
    cell.open = [groups, page]() -> QLineEdit * {
        if (!showPage(groups, QSize(700, 500)))
            return nullptr;
        for (QPushButton *add : page->findChildren<QPushButton *>(QStringLiteral("pushButton")))
            if (page->cl_vMembers.isEmpty() && add->window() == groups &&
                add->parentWidget()->parentWidget() == page)
                QTest::mouseClick(add, Qt::LeftButton);
        if (page->cl_vMembers.size() != 1)
            return nullptr;
        return openTableCell(page->cl_oGrid->cl_oView, page->cl_oGrid->cl_oView->model()->index(0, 1));
    };
    cell.held = [page] { return page->cl_vMembers.value(0, QStringLiteral("<no member>")); };
    return cell;
}

Cell propertyGridCell(const QString &property)
{
    struct Shown : QWidget
    {
        Operands operands;
        _cl_ObjeProperties bag;
        _cl_lmdproperty *grid = nullptr;
    };
    auto *shown = new Shown;
    // Texts of one line of the web objects, as the library defines them: a
    // server's address, a device's name and password.
    const QHash<QString, QPair<QString, QString>> oneLineTexts{
        {QStringLiteral("server address"), {QStringLiteral("Server_IP"), QStringLiteral("127.0.0.1")}},
        {QStringLiteral("device name"), {QStringLiteral("Cihaz_ad"), QStringLiteral("PLC_x")}},
        {QStringLiteral("device password"), {QStringLiteral("Cihaz_şifre"), QStringLiteral("1234")}}};
    _cl_objeProperty *edited =
        property == QLatin1String("text")
            ? shown->bag.cl_fAddProperty(QStringLiteral("Yazı_text"), QStringLiteral("text"),
                                         QStringLiteral("Eski"), QStringLiteral("Yazı_text"), QString(),
                                         QString())
        : oneLineTexts.contains(property)
            ? shown->bag.cl_fAddProperty(oneLineTexts.value(property).first, QStringLiteral("text"),
                                         oneLineTexts.value(property).second,
                                         oneLineTexts.value(property).first, QStringLiteral("0"), QString())
        : property == QLatin1String("page name")
            // A web page's "ad", as its page properties hold it.
            ? shown->bag.cl_fAddProperty(QStringLiteral("Sayfa_Ad"), QStringLiteral("text"),
                                         QStringLiteral("Sayfa_1"), QStringLiteral("ad"), QStringLiteral("0"),
                                         QString())
            : shown->bag.cl_fAddProperty(QStringLiteral("Adres_değişken"), QStringLiteral("operand"),
                                         QStringLiteral("Seviye"), QStringLiteral("Adres_değişken"),
                                         QString(), QString());
    // The text a page object shows holds lines, as the library says of it.
    edited->cl_vHoldsLines = property == QLatin1String("text");
    shown->bag.cl_fAddProperty(QStringLiteral("Obje_tipad"), QStringLiteral("text"),
                               QStringLiteral("Gösterge"), QStringLiteral("Obje_tipad"), QStringLiteral("1"),
                               QString());
    shown->grid = new _cl_lmdproperty(&shown->operands.manager, shown);
    shown->grid->resize(320, 600);
    Cell cell;
    cell.keep = std::shared_ptr<QObject>(shown);
    cell.window = shown;
    cell.operands = &shown->operands.manager;
    cell.open = [shown, edited]() -> QLineEdit * {
        if (!showPage(shown, QSize(320, 600)))
            return nullptr;
        if (shown->grid->cl_fObject() != &shown->bag)
            shown->grid->cl_fSetObject(&shown->bag);
        return openTableCell(shown->grid->cl_oTable->cl_oView,
                             gridCell(shown->grid->cl_oTable, 0, edited->cl_vLangCaptions.value(0), 1));
    };
    cell.held = [edited] { return edited->cl_fValue(); };
    return cell;
}

Cell declarationGridCell(bool description)
{
    auto operands = std::make_shared<Operands>();
    auto *grid = new _cl_lmdgrid(&operands->manager, cl_oGlobalEnv->cl_fDataTypeNames());
    Cell cell;
    cell.keep = std::shared_ptr<QObject>(grid, [operands](QObject *p) { delete p; });
    cell.window = grid;
    cell.operands = &operands->manager;
    _cl_operandDataDeger *motor = operands->manager.cl_fFindOperand(QStringLiteral("Motor1"));
    cell.open = [grid, description]() -> QLineEdit * {
        if (!showPage(grid, QSize(1500, 520)))
            return nullptr;
        grid->cl_fVerileriAl();
        for (_cl_rowtabloWidgetitem *row : grid->cl_vRows)
            if (row->cl_wName->isVisible() && row->cl_wName->text() == QLatin1String("Motor1"))
                return openField(description ? row->cl_wDescription : row->cl_wName);
        return nullptr;
    };
    cell.held = [motor, description] {
        return description ? motor->cl_vDescription : QString(motor->cl_vName);
    };
    return cell;
}

Cell watchCell()
{
    auto operands = std::make_shared<Operands>();
    auto *panel = new _cl_oprwatch_tablo(&operands->manager);
    _cl_oprwatch_tabWidget *page = panel->cl_faddTabWidget(QString());
    page->cl_oModel->cl_fAktifTabloyaOperandEkle(operands->manager.cl_fFindOperand(QStringLiteral("Motor1")));
    Cell cell;
    cell.keep = std::shared_ptr<QObject>(panel, [operands](QObject *p) { delete p; });
    cell.window = panel;
    cell.operands = &operands->manager;
    cell.open = [panel, page] {
        return showPage(panel, QSize(700, 500))
                   ? openTableCell(page->cl_oView, page->cl_oModel->index(0, LMdModel::ColOperand))
                   : nullptr;
    };
    cell.held = [page] {
        const _cl_operandDataDeger *watched = page->cl_oModel->cl_fOperand(0);
        return watched ? QString(watched->cl_vName) : QString();
    };
    return cell;
}

Cell pidCell(int row, int column)
{
    auto operands = std::make_shared<Operands>();
    auto *panel = new _cl_pid_main_widget(&operands->manager);
    _cl_wPIDTab *tab = panel->cl_fAddPIDTab(true);
    Cell cell;
    cell.keep = std::shared_ptr<QObject>(panel, [operands](QObject *p) { delete p; });
    cell.window = panel;
    cell.operands = &operands->manager;
    cell.open = [panel, tab, row, column] {
        return showPage(panel, QSize(900, 800))
                   ? openTableCell(tab->cl_oTable->cl_oView,
                                   tab->cl_oTable->cl_oView->model()->index(row, column))
                   : nullptr;
    };
    cell.held = [tab, row, column] {
        const _cl_operandDataDeger *bound = tab->cl_oRowOperand.value(row, nullptr);
        if (!bound)
            return QString();
        return column == 1 ? QString(bound->cl_vName) : bound->cl_vPowerOnValue;
    };
    return cell;
}

// A sub-program call's "Fonksiyon parametreleri", the window of its own the
// editor opens: the input parameter pIn of the sub-program Dolum, a Word,
// bound to Motor1; its operand cell.
Cell callParameterCell()
{
    struct Call
    {
        Operands operands;
        _cl_callParameters parameters{&operands.manager};
    };
    const int item = 7;
    auto call = std::make_shared<Call>();
    _cl_operandDataDeger *parameter = call->operands.declare(QStringLiteral("pIn"), QStringLiteral("Word"));
    parameter->cl_vOwner = QStringLiteral("Dolum");
    parameter->cl_vParamKind = _cl_paramBinding::Input;
    call->parameters.cl_fParametreleriYukle(item, QStringLiteral("Dolum"));
    call->parameters.cl_fOperandAta(QStringLiteral("pIn"), QStringLiteral("Motor1"));
    auto *window = new ParametreWidget(&call->parameters);
    window->cl_fParametreleriYukle(item, QStringLiteral("Dolum"), QStringLiteral("Dolum"));
    Cell cell;
    cell.keep = std::shared_ptr<QObject>(window, [call](QObject *p) { delete p; });
    cell.window = window;
    cell.operands = &call->operands.manager;
    cell.open = [window]() -> QLineEdit * {
        if (!showPage(window, QSize(674, 400)))
            return nullptr;
        _cl_lmd_tableview *view = window->cl_oTable->cl_oView;
        return openTableCell(view, view->model()->index(0, ParametreWidget::cl_cOperandColumn));
    };
    _cl_operandManager *manager = &call->operands.manager;
    cell.held = [manager, item] {
        const _cl_bindingGroup *group = manager->cl_vParamBindings.value(item, nullptr);
        return group ? group->cl_vBindings.value(QStringLiteral("pIn")).cl_vOperand : QString();
    };
    return cell;
}

// A PID block's process value with names told apart by their case alone:
// Tag18 and tagi Integers of the hardware configuration (its page answers
// the block's question as the editor does), tag18 an Integer of the
// project's own.
Cell pidProcessValueAmongCases()
{
    auto operands = std::make_shared<Operands>();
    const QStringList configuration{QStringLiteral("Tag18"), QStringLiteral("tagi")};
    for (const QString &name : configuration)
        operands->declare(name, QStringLiteral("Integer"))->cl_vFixed = true;
    operands->declare(QStringLiteral("tag18"), QStringLiteral("Integer"));
    operands->manager.cl_fRefreshCompleter();
    auto *panel = new _cl_pid_main_widget(&operands->manager);
    _cl_operandManager *manager = &operands->manager;
    QObject::connect(panel, &_cl_pid_main_widget::cl_sOperandKonfigdeVarmi, panel,
                     [manager, configuration](const QString &name) {
                         manager->cl_vKonfigdeVar = configuration.contains(name) ? 1 : 0;
                     });
    _cl_wPIDTab *tab = panel->cl_fAddPIDTab(true);
    Cell cell;
    cell.keep = std::shared_ptr<QObject>(panel, [operands](QObject *p) { delete p; });
    cell.window = panel;
    cell.operands = manager;
    cell.open = [panel, tab] {
        return showPage(panel, QSize(900, 800))
                   ? openTableCell(tab->cl_oTable->cl_oView, tab->cl_oTable->cl_oView->model()->index(1, 1))
                   : nullptr;
    };
    cell.held = [tab] {
        const _cl_operandDataDeger *bound = tab->cl_oRowOperand.value(_cl_wPIDTab::cl_eProcess, nullptr);
        return bound ? QString(bound->cl_vName) : QString();
    };
    return cell;
}

// A module's tag page with a name that declares an operand, a number and an
// address row, as the configuration window shows it.
Cell modulePageCell(int row, int column)
{
    struct Shown : QWidget
    {
        test::Project project;
        test::FakeCpu *cpu = nullptr;
        ~Shown() override { delete cpu; }
    };
    auto *shown = new Shown;
    auto *grid = new QGridLayout(shown);
    shown->cpu = new test::FakeCpu(&shown->project.manager);
    shown->cpu->cl_vStilSayfasi = QStringLiteral("QWidget{}");
    shown->cpu->cl_fBaslikSayfasi(shown->cpu->cl_vModelEtiketi, grid);
    auto *table = new _cl_tagtablo;
    table->cl_fBaslikEkle("Açıklama");
    table->cl_fBaslikEkle("Etiket");
    table->cl_fBaslikEkle("Değer");
    table->cl_vOnek = "Exp";
    const int kinds[] = {_cl_tagitem::cl_vEditorSayi, _cl_tagitem::cl_vEditorIpAdresi};
    const char *values[] = {"1000", "192.168.1.100"};
    for (int i = 0; i < 2; ++i) {
        _cl_tagitem *item = table->cl_fSatirEkle();
        item->cl_vTemelAd = i == 0 ? QStringLiteral("Zaman") : QStringLiteral("Adres");
        item->cl_fAdVarsayilan();
        item->cl_vAdDuzenlenir = true;
        item->cl_vEditor = kinds[i];
        item->cl_vDegerDuzenlenir = true;
        item->cl_vDeger = QLatin1String(values[i]);
        item->cl_vAciklama = item->cl_vTemelAd;
        item->cl_vGorunur = true;
        shown->project.manager.cl_fGetOrCreateOperand(item->cl_vAd)->cl_vDataType = QStringLiteral("Word");
    }
    shown->cpu->cl_vTagTablolari[shown->cpu->cl_vTagTabloSayisi++] = table;
    shown->cpu->cl_fTagTabloSayfasi(table, 4, 0);
    Cell cell;
    cell.keep = std::shared_ptr<QObject>(shown);
    cell.window = shown;
    cell.operands = &shown->project.manager;
    cell.open = [shown, row, column] {
        return showPage(shown, QSize(1000, 500))
                   ? openTableCell(shown->cpu->cl_vTagTabloView, shown->cpu->cl_vTagModel->index(row, column))
                   : nullptr;
    };
    cell.held = [table, row, column] {
        const _cl_tagitem *item = table->cl_oSatirlar[row];
        return column == 0 ? item->cl_vAd : item->cl_vDeger;
    };
    return cell;
}

// A message page's first e-mail recipient.
Cell messageRecipientCell()
{
    auto operands = std::make_shared<Operands>();
    auto *page = new _cl_mesaj_page(&operands->manager, 0);
    page->cl_vName = QStringLiteral("Alarm");
    Cell cell;
    cell.keep = std::shared_ptr<QObject>(page, [operands](QObject *p) { delete p; });
    cell.window = page;
    cell.operands = &operands->manager;
    cell.open = [page]() -> QLineEdit * {
        if (!showPage(page, QSize(1000, 700)))
            return nullptr;
        QLineEdit *field = openField(page->findChild<QLineEdit *>(QStringLiteral("line_alici1")));
        if (!field)
            return nullptr;
        QTest::keyClicks(field, QStringLiteral("servis@ornek.com"));
        QTest::keyClick(field, Qt::Key_Return);
        return field;
    };
    cell.held = [page] { return page->cl_vRecipients.value(0); };
    return cell;
}

// A PID block's "PID Ad".
Cell pidNameCell()
{
    auto operands = std::make_shared<Operands>();
    auto *panel = new _cl_pid_main_widget(&operands->manager);
    _cl_wPIDTab *tab = panel->cl_fAddPIDTab(true);
    Cell cell;
    cell.keep = std::shared_ptr<QObject>(panel, [operands](QObject *p) { delete p; });
    cell.window = panel;
    cell.operands = &operands->manager;
    cell.open = [panel, tab]() -> QLineEdit * {
        return showPage(panel, QSize(900, 800)) ? openField(tab->findChild<QLineEdit *>(QStringLiteral("lineEdit")))
                                                : nullptr;
    };
    cell.held = [tab] { return tab->cl_vName; };
    return cell;
}

// A watch table's name, above its rows.
Cell watchNameCell()
{
    auto operands = std::make_shared<Operands>();
    auto *panel = new _cl_oprwatch_tablo(&operands->manager);
    _cl_oprwatch_tabWidget *page = panel->cl_faddTabWidget(QStringLiteral("Pompalar"));
    Cell cell;
    cell.keep = std::shared_ptr<QObject>(panel, [operands](QObject *p) { delete p; });
    cell.window = panel;
    cell.operands = &operands->manager;
    cell.open = [panel, page]() -> QLineEdit * {
        return showPage(panel, QSize(700, 500)) ? openField(page->cl_oNameEdit) : nullptr;
    };
    cell.held = [page] { return page->cl_oNameEdit->text(); };
    return cell;
}

// The address of a controller the CPU talks to, as "Konfigürasyon" shows
// it: RZV-496R added, "Bölüm: Ethernet", the row "Dev.1 IP", an address
// typed into it.
Cell cpuEthernetCell()
{
    auto *shown = new test::Window;
    Cell cell;
    cell.keep = std::shared_ptr<QObject>(shown->form, [shown](QObject *) { delete shown; });
    cell.window = shown->form;
    cell.operands = &shown->project.manager;
    cell.open = [shown]() -> QLineEdit * {
        shown->add(QStringLiteral("RZV-496R"));
        shown->section(QStringLiteral("Ethernet"));
        auto *settings = shown->at<QTableView>(5, 0);
        if (!settings || settings->model()->index(5, 0).data().toString() != QLatin1String("CPU_SlvDev1_IP"))
            return nullptr;
        // The address of the controller it talks to, typed.
        test::typeValue(settings, 5, QStringLiteral("192.168.001.100"));
        // The section's list has closed: the window has the keys again, as
        // a user sees it.
        QApplication::setActiveWindow(shown->form);
        if (!QTest::qWaitForWindowActive(shown->form))
            return nullptr;
        return openTableCell(settings, settings->model()->index(5, 1));
    };
    cell.held = [shown] { return test::rowNamed(shown->cpu(), QStringLiteral("SlvDev1_IP"))->cl_vDeger; };
    return cell;
}

// The first phone number of an SMS message page.
Cell smsRecipientCell()
{
    auto operands = std::make_shared<Operands>();
    auto *page = new _cl_mesaj_page(&operands->manager, 0);
    page->cl_vName = QStringLiteral("Alarm");
    page->cl_vChannel = 0;
    page->cl_vRecipients[0] = QStringLiteral("(532)123 45 67");
    Cell cell;
    cell.keep = std::shared_ptr<QObject>(page, [operands](QObject *p) { delete p; });
    cell.window = page;
    cell.operands = &operands->manager;
    cell.open = [page]() -> QLineEdit * {
        return showPage(page, QSize(1000, 700))
                   ? openField(page->findChild<QLineEdit *>(QStringLiteral("line_alici1")))
                   : nullptr;
    };
    cell.held = [page] { return page->cl_vRecipients.value(0); };
    return cell;
}

// A spin box's field, clicked into.
QLineEdit *openSpinBox(QSpinBox *spin)
{
    QTest::mouseClick(spin, Qt::LeftButton, {}, spin->rect().center());
    if (!QTest::qWaitFor([spin] { return spin->hasFocus(); }))
        return nullptr;
    return spin->findChild<QLineEdit *>();
}

// "Log ayarları": "Periyot" (spinBox) or "Kayıt adedi" (spinBox_2).
Cell dataLogSpinCell(const QString &name)
{
    auto operands = std::make_shared<Operands>();
    auto *page = new _cl_logtab(&operands->manager);
    Cell cell;
    cell.keep = std::shared_ptr<QObject>(page, [operands](QObject *p) { delete p; });
    cell.window = page;
    cell.operands = &operands->manager;
    QPointer<QSpinBox> spin = page->findChild<QSpinBox *>(name);
    cell.open = [page, spin]() -> QLineEdit * {
        return spin && showPage(page, QSize(500, 600)) ? openSpinBox(spin) : nullptr;
    };
    cell.held = [spin] { return QString::number(spin->value()); };
    return cell;
}

// The port of an e-mail page's own account ("E-posta ayarları").
Cell smtpPortCell()
{
    auto *mail = new cl_mailObject;
    mail->cl_vUseKybServer = false;
    mail->cl_vPort = 587;
    auto *form = new smtpsetting(mail);
    mail->setParent(form);
    Cell cell;
    cell.keep = std::shared_ptr<QObject>(form);
    cell.window = form;
    auto *spin = form->findChild<QSpinBox *>(QStringLiteral("spinBox_port"));
    cell.open = [form, spin]() -> QLineEdit * {
        return spin && showPage(form, form->sizeHint()) ? openSpinBox(spin) : nullptr;
    };
    cell.held = [spin] { return QString::number(spin->value()); };
    return cell;
}

Cell cellOf(const QString &name)
{
    if (name == QLatin1String("PID name"))
        return pidNameCell();
    if (name == QLatin1String("watch table name"))
        return watchNameCell();
    if (name == QLatin1String("web page name"))
        return propertyGridCell(QStringLiteral("page name"));
    if (name == QLatin1String("web server address"))
        return propertyGridCell(QStringLiteral("server address"));
    if (name == QLatin1String("device name"))
        return propertyGridCell(QStringLiteral("device name"));
    if (name == QLatin1String("device password"))
        return propertyGridCell(QStringLiteral("device password"));
    if (name == QLatin1String("CPU Ethernet device address"))
        return cpuEthernetCell();
    if (name == QLatin1String("SMS recipient"))
        return smsRecipientCell();
    if (name == QLatin1String("data-log period"))
        return dataLogSpinCell(QStringLiteral("spinBox"));
    if (name == QLatin1String("data-log record count"))
        return dataLogSpinCell(QStringLiteral("spinBox_2"));
    if (name == QLatin1String("SMTP port"))
        return smtpPortCell();
    if (name == QLatin1String("operand table description"))
        return operandTableCell(2);
    if (name == QLatin1String("operand table name"))
        return operandTableCell(1);
    if (name == QLatin1String("data-log label"))
        return dataLogCell(1);
    if (name == QLatin1String("data-log operand"))
        return dataLogCell(2);
    if (name == QLatin1String("data-log file name"))
        return dataLogCell(-1);
    if (name == QLatin1String("group member"))
        return groupMemberCell();
    if (name == QLatin1String("property grid text"))
        return propertyGridCell(QStringLiteral("text"));
    if (name == QLatin1String("property grid operand"))
        return propertyGridCell(QStringLiteral("operand"));
    if (name == QLatin1String("declaration grid description"))
        return declarationGridCell(true);
    if (name == QLatin1String("declaration grid name"))
        return declarationGridCell(false);
    if (name == QLatin1String("watch table operand"))
        return watchCell();
    if (name == QLatin1String("PID process value"))
        return pidCell(1, 1);
    if (name == QLatin1String("PID power-on value"))
        return pidCell(8, 2);
    if (name == QLatin1String("module tag name"))
        return modulePageCell(0, 0);
    if (name == QLatin1String("module number"))
        return modulePageCell(0, 1);
    if (name == QLatin1String("module address"))
        return modulePageCell(1, 1);
    if (name == QLatin1String("message recipient"))
        return messageRecipientCell();
    if (name == QLatin1String("call parameter"))
        return callParameterCell();
    return Cell();
}

// Pastes what the clipboard holds into the open field, the user's way.
void pasteInto(QLineEdit *field, Way way)
{
    switch (way) {
    case CtrlV:
        QTest::keyClick(test::keyTarget(), Qt::Key_V, Qt::ControlModifier);
        return;
    case Drop:
        test::dropText(field, QApplication::clipboard()->text());
        return;
    case Commit:
        test::commitText(QApplication::clipboard()->text(), false);
        return;
    case ShiftInsert:
        QTest::keyClick(test::keyTarget(), Qt::Key_Insert, Qt::ShiftModifier);
        return;
    case Menu: {
        // An open list closes first, as a click beside it closes it.
        if (QApplication::activePopupWidget())
            QTest::keyClick(test::keyTarget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(field->parentWidget())) {
            // A spin box's menu, with its steps, waits for the click in a
            // loop of its own.
            bool clicked = false;
            QTimer::singleShot(0, spin, [&clicked] {
                // What the platform says of the menu's window arrives while
                // the user reads it.
                QCoreApplication::processEvents();
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                clicked = menu && test::clickMenuEntry(menu, QStringLiteral("Yapıştır"));
                if (!clicked && menu)
                    menu->close();
            });
            const QPoint at = spin->rect().center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, spin->mapToGlobal(at));
            QApplication::sendEvent(field, &event);
            QVERIFY(clicked);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(spin));
            return;
        }
        QPointer<QMenu> menu = test::openContextMenu(field, field->rect().center());
        QVERIFY(menu);
        QVERIFY(test::clickMenuEntry(menu, QStringLiteral("Yapıştır")));
        QVERIFY(!menu->isVisible());
        QTRY_VERIFY(!menu);
        QCOMPARE(QApplication::focusWidget(), field->focusProxy() ? field->focusProxy() : field);
        return;
    }
    }
}

// The text brought into the field that has the keyboard by the road: over
// its selection, or at its caret; a drop at its end.
void bringIn(QLineEdit *field, Road road, const QString &text)
{
    switch (road) {
    case RoadMenu:
    case RoadCtrlV:
    case RoadShiftInsert:
        QApplication::clipboard()->setText(text);
        pasteInto(field, road == RoadMenu ? Menu : road == RoadCtrlV ? CtrlV : ShiftInsert);
        return;
    case RoadKey:
        QTest::sendKeyEvent(QTest::Click, test::keyTarget(), Qt::Key_unknown, text, Qt::NoModifier);
        return;
    case RoadMiddleClick:
        // The selection of X11; a platform without one pastes nothing.
        QApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(field, Qt::MiddleButton, {}, field->rect().center());
        return;
    case RoadDrop:
        test::dropText(field, text);
        return;
    case RoadCommit:
        test::commitText(text, true);
        return;
    }
}

// The fields of one line a page shows outside its tables' cells: every line
// edit the user can type into (a combo box's or a spin box's too).
QList<QLineEdit *> fieldsOf(QWidget *page)
{
    QList<QLineEdit *> fields;
    for (QLineEdit *field : page->findChildren<QLineEdit *>()) {
        bool inACell = false;
        for (QWidget *up = field->parentWidget(); up && up != page; up = up->parentWidget())
            inACell = inACell || qobject_cast<QAbstractItemView *>(up);
        if (!inACell && field->isVisible() && field->isEnabled() && !field->isReadOnly())
            fields << field;
    }
    return fields;
}

} // namespace

class TestCellEntry : public QObject
{
    Q_OBJECT

    QTranslator cl_oQtTurkish;

private slots:
    void initTestCase()
    {
        // The program's language: Qt's own menus speak it too.
        QVERIFY(cl_oQtTurkish.load(QStringLiteral("qt_tr"),
                                   QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&cl_oQtTurkish);
        // Every field of the program is watched, as the main window has it.
        _cl_inputRefusal::cl_fWatchApplication();
    }

    void anOperandCellTakesADeclaredOperandOrSaysWhy_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("refusal");  // %1: the name typed
        QTest::addColumn<QString>("declared"); // an operand of the project the cell takes
        const QString noOperand = QStringLiteral("\"%1\" adında tanımlı bir operand yok.");
        QTest::newRow("data-log operand") << "data-log operand"
                                          << "Operand önceden tanımlanmış olmalıdır!"
                                          << "Lamba";
        QTest::newRow("group member") << "group member" << noOperand << "Seviye";
        QTest::newRow("property grid operand") << "property grid operand" << noOperand << "Lamba";
        QTest::newRow("watch table operand") << "watch table operand" << noOperand << "Seviye";
    }

    // The cell double-clicked, Ctrl+A, a name nobody declared, Return: Ctrl+A
    // selects the cell's name (its list open or not), the name is refused
    // under the cell, the cell keeps its operand and the project gets none
    // of that name. Opened again, an operand of the project is taken.
    void anOperandCellTakesADeclaredOperandOrSaysWhy()
    {
        QFETCH(QString, cell);
        QFETCH(QString, refusal);
        QFETCH(QString, declared);
        Cell page = cellOf(cell);
        QLineEdit *field = page.open();
        QVERIFY(field);
        const QString before = page.held();
        QVERIFY(!before.isEmpty());
        QTest::keyClick(test::keyTarget(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(field->selectedText(), before);
        QTest::keyClicks(test::keyTarget(), QStringLiteral("Yok_Boyle"));

        QCOMPARE(field->text(), QStringLiteral("Yok_Boyle"));
        QTest::keyClick(test::keyTarget(), Qt::Key_Return);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(page.window), refusal.arg(QStringLiteral("Yok_Boyle")));
        QCOMPARE(page.held(), before);
        QVERIFY(!page.operands->cl_fFindOperand(QStringLiteral("Yok_Boyle")));
        // What was typed stands in the cell to be mended; Escape leaves it,
        // and the table has the keys again.
        const auto inACell = [] {
            QWidget *focus = QApplication::focusWidget();
            return qobject_cast<QLineEdit *>(focus) || qobject_cast<QComboBox *>(focus);
        };
        QTRY_VERIFY(inACell());
        QTest::keyClick(test::keyTarget(), Qt::Key_Escape);
        QTRY_VERIFY(!inACell());
        QCOMPARE(page.held(), before);

        // The name typed on the cell, as it stands current: the first key
        // opens it and starts a new name, as in a text cell.
        QVERIFY(lastView);
        QVERIFY(currentAndClosed(lastView, lastIndex));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(lastView));
        QTest::keyClicks(lastView, declared.left(1));
        QTRY_VERIFY(lastView->indexWidget(lastIndex));
        auto *combo = qobject_cast<QComboBox *>(lastView->indexWidget(lastIndex));
        QVERIFY(combo);
        field = combo->lineEdit();
        // (A list cell may complete the name from its list, the completion
        // selected, to be typed over.)
        QVERIFY2(field->text().startsWith(declared.left(1)) && !field->text().startsWith(before),
                 qPrintable(field->text()));
        QTest::keyClicks(test::keyTarget(), declared.mid(1));
        // The field shows the name as typed; Return takes it, whether the
        // names that begin so are offered under the field or not.
        QCOMPARE(field->text(), declared);
        QTest::keyClick(test::keyTarget(), Qt::Key_Return);
        QTRY_COMPARE(page.held(), declared);
    }

    void aNameOnlyBegunIsRefusedNotCompleted_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("refusal");
        const QString noOperand = QStringLiteral("\"Tag18\" adında tanımlı bir operand yok.");
        QTest::newRow("data-log operand") << "data-log operand"
                                          << "Operand önceden tanımlanmış olmalıdır!";
        QTest::newRow("group member") << "group member" << noOperand;
        QTest::newRow("property grid operand") << "property grid operand" << noOperand;
        QTest::newRow("watch table operand") << "watch table operand" << noOperand;
    }

    // Tag180 and Tag181 declared; the cell double-clicked, Ctrl+A, "Tag18"
    // and Return with no name walked to: the field shows "Tag18" all the
    // while (the names that begin so are offered under it, none filled in),
    // Return refuses it with the cell's note and the cell keeps its operand.
    // Walked to with the arrow in the names offered, Return takes the name
    // walked to, and once more ends the entry.
    void aNameOnlyBegunIsRefusedNotCompleted()
    {
        QFETCH(QString, cell);
        QFETCH(QString, refusal);
        Cell page = cellOf(cell);
        QLineEdit *field = page.open();
        QVERIFY(field);
        const QString before = page.held();
        QVERIFY(!before.isEmpty());
        QTest::keyClick(test::keyTarget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(test::keyTarget(), QStringLiteral("Tag18"));
        // The names that begin so are offered under the field, and the user
        // reads them; none is filled in.
        QTRY_VERIFY(qobject_cast<QAbstractItemView *>(QApplication::activePopupWidget()));
        QCoreApplication::processEvents();
        QCOMPARE(field->text(), QStringLiteral("Tag18"));
        QCOMPARE(field->selectedText(), QString());
        QTest::keyClick(test::keyTarget(), Qt::Key_Return);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(page.window), refusal);
        QCOMPARE(page.held(), before);
        QVERIFY(!page.operands->cl_fFindOperand(QStringLiteral("Tag18")));

        // Opened again with what was typed: a letter less and again, the
        // names offered, the first walked to.
        QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()) ||
                    qobject_cast<QComboBox *>(QApplication::focusWidget()));
        field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (!field)
            field = qobject_cast<QComboBox *>(QApplication::focusWidget())->lineEdit();
        QCOMPARE(field->text(), QStringLiteral("Tag18"));
        QTest::keyClick(test::keyTarget(), Qt::Key_End);
        QTest::keyClick(test::keyTarget(), Qt::Key_Backspace);
        QTest::keyClicks(test::keyTarget(), QStringLiteral("8"));
        QTRY_VERIFY(qobject_cast<QAbstractItemView *>(QApplication::activePopupWidget()));
        QCoreApplication::processEvents();
        QTest::keyClick(test::keyTarget(), Qt::Key_Down);
        QTest::keyClick(test::keyTarget(), Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(field->text(), QStringLiteral("Tag180"));
        QTest::keyClick(test::keyTarget(), Qt::Key_Return);
        QTRY_COMPARE(page.held(), QStringLiteral("Tag180"));
    }

    void aNameInAnotherCaseIsNeverAnotherOperand_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("taken"); // empty: refused
        QTest::addColumn<QString>("refusal");
        const QString noOperand = QStringLiteral("\"%1\" adında tanımlı bir operand yok.");
        const QList<QPair<const char *, QString>> cells{
            {"data-log operand", QStringLiteral("Operand önceden tanımlanmış olmalıdır!")},
            {"group member", noOperand},
            {"property grid operand", noOperand},
            {"watch table operand", noOperand},
            {"call parameter", noOperand}};
        // Tag18, Tag180, Tag181, tag18 and tagi declared.
        const QList<QPair<const char *, const char *>> names{
            {"TAG180", ""}, {"tag181", ""}, {"TAG18", ""}, {"TAGI", ""},
            // The capital of a dotted i in Turkish, and the dotless i.
            {"TAG\u0130", ""}, {"tag\u0131", ""},
            {"tag18", "tag18"}, {"Tag18", "Tag18"}, {"tagi", "tagi"}};
        for (const auto &cell : cells)
            for (const auto &name : names)
                QTest::addRow("%s, %s", cell.first, name.first)
                    << QString::fromLatin1(cell.first) << QString::fromUtf8(name.first)
                    << QString::fromUtf8(name.second) << cell.second;
    }

    // The cell double-clicked, Ctrl+A, a name in another case than a
    // declared one, Return: the field shows the name as typed all the while,
    // and the cell takes exactly that operand, or refuses the name with its
    // note and keeps its operand. No name lands on an operand of another
    // case, whatever list is offered under the field.
    void aNameInAnotherCaseIsNeverAnotherOperand()
    {
        QFETCH(QString, cell);
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        QFETCH(QString, refusal);
        declareNamesOfOneCase = true;
        Cell page = cellOf(cell);
        declareNamesOfOneCase = false;
        QLineEdit *field = page.open();
        QVERIFY(field);
        const QString before = page.held();
        QVERIFY(!before.isEmpty());
        QTest::keyClick(test::keyTarget(), Qt::Key_A, Qt::ControlModifier);
        test::typeCharacters(typed);
        QCoreApplication::processEvents();
        QCOMPARE(field->text(), typed);
        QTest::keyClick(test::keyTarget(), Qt::Key_Return);
        if (taken.isEmpty()) {
            const QString reason = refusal.contains(QLatin1String("%1")) ? refusal.arg(typed) : refusal;
            QTRY_COMPARE(_cl_refusalNote::cl_fShown(page.window), reason);
            QCOMPARE(page.held(), before);
            // The cell opens again with the name as typed, marked with the
            // reason, to be mended where the user looks.
            QLineEdit *again = nullptr;
            QTRY_VERIFY((again = reopenedField()) != nullptr);
            QCOMPARE(again->text(), typed);
            QWidget *cell = qobject_cast<QComboBox *>(again->parentWidget()) ? again->parentWidget() : again;
            QTRY_COMPARE(_cl_refusedMark::cl_fReason(cell), reason);
        } else {
            QTRY_COMPARE(page.held(), taken);
            QCOMPARE(_cl_refusalNote::cl_fShown(page.window), QString());
        }
        QVERIFY(!page.operands->cl_fFindOperand(typed) || typed == taken);
    }

    void aProcessValueInAnotherCaseIsNeverAnotherOperand_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("held"); // the row's operand after it; empty: as before
        QTest::addColumn<QString>("note"); // %1: the block's own operand's name
        const QString declared = QStringLiteral("%1 projede tanımlı bir operand; proses değeri donanım "
                                                "konfigürasyonunun bir operandı ya da yeni bir ad olabilir.");
        const QString renamed = QStringLiteral("%1 operandının adı %2 oldu.");
        const QString letters = QStringLiteral("Değişken adı karakter hatası!");
        // An operand of the configuration, taken in its own case.
        QTest::newRow("Tag18") << "Tag18"
                               << "Tag18" << QString();
        QTest::newRow("tagi") << "tagi"
                              << "tagi" << QString();
        // The project's own operand is not taken over, though a
        // configuration's differs from it by its case alone.
        QTest::newRow("tag18") << "tag18" << QString() << declared.arg(QStringLiteral("tag18"));
        // A new name renames the block's own operand, as typed; it lands on
        // no operand of another case.
        QTest::newRow("TAG18") << "TAG18"
                               << "TAG18" << renamed.arg(QStringLiteral("%1"), QStringLiteral("TAG18"));
        QTest::newRow("TAGI") << "TAGI"
                              << "TAGI" << renamed.arg(QStringLiteral("%1"), QStringLiteral("TAGI"));
        // Turkish capitals and small letters are no letters of a name.
        QTest::newRow("TAG\u0130") << "TAG\u0130" << QString() << letters;
        QTest::newRow("tag\u0131") << "tag\u0131" << QString() << letters;
    }

    // The process value's cell double-clicked, Ctrl+A, a name, Return: the
    // field shows the name as typed, and the row takes exactly that
    // operand, renames the block's own to it, or refuses it under the cell,
    // which opens again with the name, marked with the reason.
    void aProcessValueInAnotherCaseIsNeverAnotherOperand()
    {
        QFETCH(QString, typed);
        QFETCH(QString, held);
        QFETCH(QString, note);
        Cell page = pidProcessValueAmongCases();
        QLineEdit *field = page.open();
        QVERIFY(field);
        const QString before = page.held();
        QVERIFY(before.startsWith(QLatin1String("pid_ProsesDeger")));
        if (note.contains(QLatin1String("%1")))
            note = note.arg(before);
        QTest::keyClick(test::keyTarget(), Qt::Key_A, Qt::ControlModifier);
        test::typeCharacters(typed);
        QCoreApplication::processEvents();
        QCOMPARE(field->text(), typed);
        QTest::keyClick(test::keyTarget(), Qt::Key_Return);
        if (!held.isEmpty()) {
            QTRY_COMPARE(page.held(), held);
            QTRY_COMPARE(_cl_refusalNote::cl_fShown(page.window), note);
            return;
        }
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(page.window), note);
        QCOMPARE(page.held(), before);
        QLineEdit *again = nullptr;
        QTRY_VERIFY((again = reopenedField()) != nullptr);
        QCOMPARE(again->text(), typed);
        QWidget *cell = qobject_cast<QComboBox *>(again->parentWidget()) ? again->parentWidget() : again;
        QTRY_COMPARE(_cl_refusedMark::cl_fReason(cell), note);
    }

    // The PID's own process value renamed by a name typed in its cell: the
    // rename is told under the cell, a slip ("pid_kp" for the block's
    // "pid_kp0") seen where it was made.
    void aProcessValueRenamedIsToldAtItsCell()
    {
        Cell page = cellOf(QStringLiteral("PID process value"));
        QLineEdit *field = page.open();
        QVERIFY(field);
        const QString before = page.held();
        QVERIFY(before.startsWith(QLatin1String("pid_ProsesDeger")));
        QTest::keyClick(test::keyTarget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(test::keyTarget(), QStringLiteral("pid_kp"));
        QCOMPARE(field->text(), QStringLiteral("pid_kp"));
        QTest::keyClick(test::keyTarget(), Qt::Key_Return);
        QTRY_COMPARE(page.held(), QStringLiteral("pid_kp"));
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(page.window),
                     QStringLiteral("%1 operandının adı pid_kp oldu.").arg(before));
        QVERIFY(!page.operands->cl_fFindOperand(before));
    }

    void aPasteGoesInAsTypedOrIsRefused_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("over"); // pasted over the text selected with Ctrl+A, or after it
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("note"); // %1: the text confirmed
        const QString noOperand = QStringLiteral("\"%1\" adında tanımlı bir operand yok.");
        const QString notAName = QStringLiteral("Değişken adı karakter hatası!");
        const QString notANumber = QStringLiteral("Girilen değer numerik değil!");
        const QString oneLine =
            QStringLiteral("Yapıştırılan metindeki satır sonu bu alana girilemez: alan tek satırdır.");
        const QString propertyOneLine = QStringLiteral(
            "Bu özellik tek satırlık bir metin alır: satır sonu ya da kontrol karakteri girilemez.");
        struct Row
        {
            const char *cell;
            Outcome outcome;
            QString note;
            QString noteAfter = QString(); // when it differs after the text
        };
        const QList<Row> rows{
            {"operand table description", Kept, QString()},
            {"operand table name", Refused, notAName},
            {"data-log label", Refused,
             QStringLiteral(
                 "Etiket kayıt dosyasının başlık satırına yazılır; içinde ';', '\"' ya da satır sonu "
                 "bulunamaz.")},
            {"data-log operand", Refused, QStringLiteral("Operand önceden tanımlanmış olmalıdır!")},
            // A field of one line, whatever its mask would take.
            {"data-log file name", RefusedPasted, oneLine},
            {"group member", Refused, noOperand},
            {"property grid text", Kept, QString()},
            {"property grid operand", Refused, noOperand},
            {"declaration grid description", Kept, QString()},
            // A field of one line beside the table, not a cell of it.
            {"declaration grid name", RefusedPasted, oneLine},
            {"watch table operand", Refused, noOperand},
            {"PID process value", Refused, notAName},
            {"PID power-on value", Refused, notANumber},
            {"module tag name", Refused, QStringLiteral("Girilmiş değişken adı hatalı!")},
            {"module number", Refused, notANumber},
            {"module address", RefusedPasted,
             QStringLiteral("Yapıştırılan metindeki \"l\" bu alana girilemez: yalnız rakam girilebilir."),
             QStringLiteral("Bu alana en fazla 12 karakter girilebilir.")},
            {"message recipient", RefusedPasted, oneLine},
            // Fields of one line, which would keep the break unseen.
            {"PID name", RefusedPasted, oneLine},
            {"watch table name", RefusedPasted, oneLine},
            {"web page name", Refused, propertyOneLine},
            // Texts of one line by what they hold, whatever they are named.
            {"web server address", Refused, propertyOneLine},
            {"device name", Refused, propertyOneLine},
            {"device password", Refused, propertyOneLine},
        };
        for (const Row &row : rows)
            for (const auto &way : kAllWays)
                for (const bool over : {true, false})
                    // A drop lands where it is let go, over no selection.
                    if (!(over && way.first == Drop))
                        QTest::addRow("%s, %s, %s", row.cell, way.second, over ? "over it" : "after it")
                            << QString::fromLatin1(row.cell) << int(way.first) << over << int(row.outcome)
                            << (over || row.noteAfter.isEmpty() ? row.note : row.noteAfter);
    }

    // The cell opened as a user opens it, its text selected with Ctrl+A or
    // the caret put after it with End, the two-line text pasted, Return. A
    // cell that keeps line breaks holds the text as typing would have made
    // it; one that does not says why, at the paste or at Return, and keeps
    // what it held; none is left empty.
    void aPasteGoesInAsTypedOrIsRefused()
    {
        QFETCH(QString, cell);
        QFETCH(int, way);
        QFETCH(bool, over);
        QFETCH(int, outcome);
        QFETCH(QString, note);
        Cell page = cellOf(cell);
        QVERIFY(page.open);
        QLineEdit *field = page.open();
        QVERIFY(field);
        const QString before = page.held();
        QVERIFY(!before.isEmpty());
        QApplication::clipboard()->setText(kPasted);

        if (over) {
            QTest::keyClick(test::keyTarget(), Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(field->selectedText(),
                     field->echoMode() == QLineEdit::Normal ? field->displayText() : field->text());
        } else {
            QTest::keyClick(test::keyTarget(), Qt::Key_End);
            QVERIFY(!field->hasSelectedText());
        }
        const QString shownBefore = field->text();
        QVERIFY(!shownBefore.isEmpty());
        const QString typed = over ? kPasted : shownBefore + kPasted;
        pasteInto(field, Way(way));
        if (QTest::currentTestFailed())
            return;
        if (outcome == RefusedPasted) {
            QTRY_COMPARE(_cl_refusalNote::cl_fShown(field), note);
            QCOMPARE(field->text(), shownBefore);
        } else {
            // In the field as typed; a one-line field shows the break as a
            // blank.
            QCOMPARE(field->text(), typed);
            if (field->echoMode() == QLineEdit::Normal)
                QCOMPARE(field->displayText(), QString(typed).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        }
        QTest::keyClick(test::keyTarget(), Qt::Key_Return);

        if (outcome == Kept) {
            QTRY_COMPARE(page.held(), typed);
            QCOMPARE(_cl_refusalNote::cl_fShown(page.window), QString());
        } else {
            if (outcome == Refused)
                QTRY_COMPARE(_cl_refusalNote::cl_fShown(page.window),
                             note.contains(QLatin1String("%1")) ? note.arg(typed) : note);
            QCOMPARE(page.held(), before);
        }
        QVERIFY(!page.held().isEmpty());
    }

    void everyRoadMeetsTheOneLineJudge_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("road");
        // Pages whose fields hold one line each; the fields are found on the
        // page, whatever they are named.
        const char *pages[] = {"e-mail message", "Telegram message",
                               "SMS message",    "e-mail account",
                               "data log",       "PID",
                               "watch table",    "group",
                               "find list"};
        for (const char *page : pages)
            for (const auto &road : kRoads)
                QTest::addRow("%s, %s", page, road.second) << QString::fromLatin1(page) << int(road.first);
    }

    // Each field of one line of the page clicked into, its text selected,
    // and a text with a line break brought in by the road: refused at once
    // under the field with the reason, the field showing what it held (a
    // password's note names the break and nothing of the text). Left with
    // Tab, the page holds what it held.
    void everyRoadMeetsTheOneLineJudge()
    {
        QFETCH(QString, page);
        QFETCH(int, road);
        const QString brought = QStringLiteral("12345\n67");
        Cell shown;
        if (page == QLatin1String("e-mail message") || page == QLatin1String("Telegram message") ||
            page == QLatin1String("SMS message")) {
            shown = page == QLatin1String("SMS message") ? smsRecipientCell() : messageRecipientCell();
            auto *message = qobject_cast<_cl_mesaj_page *>(shown.window);
            if (page == QLatin1String("Telegram message")) {
                message->cl_vChannel = 4;
                message->cl_fUpdateUi();
            }
            if (!showPage(shown.window, QSize(1000, 700)))
                QFAIL("the page did not show");
        } else if (page == QLatin1String("e-mail account")) {
            shown = smtpPortCell();
        } else if (page == QLatin1String("data log")) {
            shown = dataLogCell(-1);
        } else if (page == QLatin1String("PID")) {
            shown = pidNameCell();
        } else if (page == QLatin1String("watch table")) {
            shown = watchNameCell();
        } else if (page == QLatin1String("find list")) {
            // The find list's search and replace fields, editable lists of
            // names.
            auto operands = std::make_shared<Operands>();
            auto *find = new _cl_findlist(&operands->manager);
            shown.keep = std::shared_ptr<QObject>(find, [operands](QObject *p) { delete p; });
            shown.window = find;
            QVERIFY(showPage(find, QSize(700, 500)));
        } else {
            shown = groupMemberCell();
        }
        if (page == QLatin1String("group"))
            QVERIFY(showPage(shown.window, QSize(700, 500)));
        else if (page != QLatin1String("e-mail message") && page != QLatin1String("Telegram message") &&
                 page != QLatin1String("SMS message") && page != QLatin1String("find list"))
            QVERIFY(shown.open());
        QApplication::setActiveWindow(shown.window);
        QVERIFY(QTest::qWaitForWindowActive(shown.window));
        const QList<QLineEdit *> fields = fieldsOf(shown.window);
        QVERIFY(!fields.isEmpty());
        const bool selection = QApplication::clipboard()->supportsSelection();
        for (QLineEdit *field : fields) {
            const QString named = field->objectName();
            QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
            QTRY_VERIFY2(field->hasFocus() || (field->focusProxy() && field->focusProxy()->hasFocus()) ||
                             field->parentWidget()->hasFocus(),
                         qPrintable(named));
            field->selectAll();
            const QString before = field->text();
            const QString shownBefore = field->displayText();
            bringIn(field, Road(road), brought);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(field->text(), before);
            QCOMPARE(field->displayText(), shownBefore);
            // Nothing pasted by the middle button where the platform has no
            // selection, and nothing dropped where the field takes no drops
            // (a spin box's): no note to read.
            if ((road == RoadMiddleClick && !selection) || (road == RoadDrop && !field->acceptDrops()))
                continue;
            const QString note = _cl_refusalNote::cl_fShown(field);
            QTRY_VERIFY2(!_cl_refusalNote::cl_fShown(field).isEmpty(), qPrintable(named));
            QVERIFY2(_cl_refusalNote::cl_fShown(field).contains(QStringLiteral("satır sonu")),
                     qPrintable(named + QLatin1String(": ") + _cl_refusalNote::cl_fShown(field)));
            if (field->echoMode() != QLineEdit::Normal)
                QVERIFY(!_cl_refusalNote::cl_fShown(field).contains(QLatin1String("12345")));
            Q_UNUSED(note)
            _cl_refusalNote::cl_fHide(field);
        }
    }

    void aPasteLongerThanTheCellGoesInAsFarAsItTakes_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("context menu") << int(Menu);
        QTest::newRow("Ctrl+V") << int(CtrlV);
        QTest::newRow("Shift+Insert") << int(ShiftInsert);
    }

    // A name of 40 characters pasted over an operand's name, which takes 30:
    // the field takes the first 30, as it would take them typed, and says
    // how much was left out; Return takes the name the field shows.
    void aPasteLongerThanTheCellGoesInAsFarAsItTakes()
    {
        QFETCH(int, way);
        Cell page = cellOf(QStringLiteral("operand table name"));
        QLineEdit *field = page.open();
        QVERIFY(field);
        const QString pasted = QStringLiteral("Pompa_istasyonu_giris_vanasi_kontrol_bit");
        QCOMPARE(pasted.size(), 40);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(test::keyTarget(), Qt::Key_A, Qt::ControlModifier);
        pasteInto(field, Way(way));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(field->text(), pasted.left(30));
        QTRY_COMPARE(
            _cl_refusalNote::cl_fShown(field),
            QStringLiteral("Bu alana en fazla 30 karakter girilebilir; yapıştırılan metnin son 10 karakteri "
                           "alınmadı."));
        QTest::keyClick(test::keyTarget(), Qt::Key_Return);
        QTRY_COMPARE(page.held(), pasted.left(30));
    }

    void aCharacterAMaskDoesNotTakeLeavesTheSelection_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("note");
        QTest::newRow("module address, a letter")
            << "module address"
            << "x" << QStringLiteral("\"x\" bu alana girilemez: yalnız rakam girilebilir.");
        QTest::newRow("data-log file name, a digit")
            << "data-log file name"
            << "7" << QStringLiteral("\"7\" bu alana girilemez: yalnız harf girilebilir.");
    }

    // A key typed over the whole text of a field with a mask, which the mask
    // does not take: said under the field, and the text stays selected as it
    // was, not blanked.
    void aCharacterAMaskDoesNotTakeLeavesTheSelection()
    {
        QFETCH(QString, cell);
        QFETCH(QString, key);
        QFETCH(QString, note);
        Cell page = cellOf(cell);
        QLineEdit *field = page.open();
        QVERIFY(field);
        const QString before = field->text();
        QTest::keyClick(test::keyTarget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(test::keyTarget(), key);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(field), note);
        QCOMPARE(field->text(), before);
        QCOMPARE(field->selectedText(), field->displayText());
    }

    void aPasteTheFieldCannotHoldWholeIsRefused_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("note");
        const QString noRoom = QStringLiteral("Yapıştırılan metin bu alana sığmaz: sonundaki \"%1\" için yer kalmadı.");
        const QString range =
            QStringLiteral("\"%1\" bu alana girilemez: %2 ile %3 arasında bir tam sayı girilebilir.");
        struct Row
        {
            const char *name;
            const char *cell;
            QString pasted;
            QString note;
        };
        const QList<Row> rows{
            {"another controller's address", "CPU Ethernet device address", QStringLiteral("192.168.1.1005"),
             noRoom.arg(QStringLiteral("5"))},
            {"a fifth part", "CPU Ethernet device address", QStringLiteral("192.168.100.200.5"),
             noRoom.arg(QStringLiteral(".5"))},
            {"a log file name", "data-log file name", QStringLiteral("TEMPERATURELOG"),
             noRoom.arg(QStringLiteral("LOG"))},
            {"a phone number", "SMS recipient", QStringLiteral("53212345678"), noRoom.arg(QStringLiteral("8"))},
            {"a log period", "data-log period", QStringLiteral("1000000"),
             range.arg(QStringLiteral("1000000"), QStringLiteral("1"), QStringLiteral("100000"))},
            {"letters for a period", "data-log period", QStringLiteral("on"),
             range.arg(QStringLiteral("on"), QStringLiteral("1"), QStringLiteral("100000"))},
            {"a record count", "data-log record count", QStringLiteral("100000"),
             range.arg(QStringLiteral("100000"), QStringLiteral("1"), QStringLiteral("99999"))},
            {"a port", "SMTP port", QStringLiteral("65536"),
             range.arg(QStringLiteral("65536"), QStringLiteral("1"), QStringLiteral("9999"))},
        };
        for (const Row &row : rows)
            for (const auto &way : kWays)
                QTest::addRow("%s, %s", row.name, way.second)
                    << QString::fromLatin1(row.cell) << row.pasted << int(way.first) << row.note;
    }

    // The field opened as a user opens it, its text selected with Ctrl+A, a
    // text pasted that the field cannot hold whole (more than its mask's
    // places, a number beyond its range): refused under the field with the
    // reason, the field showing what it held (not the first places of the
    // text, another address), and leaving it keeps the value.
    void aPasteTheFieldCannotHoldWholeIsRefused()
    {
        QFETCH(QString, cell);
        QFETCH(QString, pasted);
        QFETCH(int, way);
        QFETCH(QString, note);
        Cell page = cellOf(cell);
        QVERIFY(page.open);
        QLineEdit *field = page.open();
        QVERIFY(field);
        const QString before = page.held();
        QVERIFY(!before.isEmpty());
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(test::keyTarget(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(field->hasSelectedText());
        const QString shown = field->displayText();
        pasteInto(field, Way(way));
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(field), note);
        QCOMPARE(field->displayText(), shown);
        // Left with Tab, the field gives its value: the one it held.
        QTest::keyClick(test::keyTarget(), Qt::Key_Tab);
        QTRY_VERIFY(!field->hasFocus());
        QCOMPARE(page.held(), before);
    }
};

LUMERA_TEST_MAIN(TestCellEntry)
#include "tst_cellentry.moc"
