/*
 * Shows the operand records of one sub-program as rows of a grid and writes accepted edits back
 * into them. cl_fUpdateCells fills the grid from the manager's slots, and the two button slots add
 * or delete a record together with its row. An edit arrives through the grid's cl_sCellValidate
 * signal, is matched to its record by the name in the row, and is then either stored or refused.
 * The binding groups held by the manager repeat a parameter's description, direction and type, so
 * edits of these are copied there as well. Choosing another sub-program changes only the stored
 * key, so cl_fUpdateCells has to be called afterwards.
 */
#include "tables/parametrewidget.h"

#include "core/bannerkind.h"
#include "core/bindinggroup.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "tables/grid/celleditor.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/grid/tablecol.h"
#include "tables/operandchecks.h"
#include "ui_parametrewidget.h"

namespace lumera {

namespace {

// These values index the grid's columns and arrive as the col argument of cl_sCellValidate. Their
// order must match the entries of looks in the constructor and the texts cl_fAddParameterRow
// passes.
enum Column { ColNumber = 0, ColName, ColDescription, ColType, ColDirection };

constexpr int alignLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int alignCentre = Qt::AlignHCenter | Qt::AlignVCenter;

} // namespace

// The grid is a child widget, which Qt deletes with the page, while ui is a plain pointer that the
// destructor frees. The manager is only referenced, so it has to outlive the page's use of it.
_cl_parametrewidget::_cl_parametrewidget(_cl_operandManager *manager, QWidget *parent)
    : QWidget(parent), cl_oManager(manager), ui(new Ui::_cl_parametrewidget)
{
    ui->setupUi(this);
    cl_oGrid = new _cl_lmd_grid(this);
    cl_oGrid->cl_fSetRowHeight(int(cl_oGlobalEnv->cl_fScaleY(6)));
    cl_oGrid->cl_fSetHeaderHeight(50);
    struct ColumnLook
    {
        QString header;
        int kind;
        bool readOnly;
        int alignment;
        double width;
        QColor background;
    };
    const ColumnLook looks[] = {
        {tr("No"), CellKind::Numeric, true, alignCentre, 15, QColor(220, 220, 220)},
        {tr("Parametre"), CellKind::Text, false, alignLeft, 65, QColor(240, 240, 240)},
        {tr("Açıklama"), CellKind::Text, false, alignLeft, 65, QColor(240, 240, 240)},
        {tr("Veri tipi"), CellKind::Combo, false, alignCentre, 45, QColor(240, 240, 240)},
        {tr("Fonksiyon\nGiriş/Çıkış"), CellKind::Combo, false, alignCentre, 30, QColor(240, 240, 240)},
    };
    for (const ColumnLook &look : looks) {
        _cl_TableCol *column = cl_oGrid->cl_fAddColumn(look.header);
        column->cl_fSetKind(look.kind);
        column->cl_fSetReadOnly(look.readOnly);
        column->cl_fSetAlignment(look.alignment);
        column->cl_fSetWidth(cl_oGlobalEnv->cl_fScaleX(look.width));
        column->cl_oCellBackground = look.background;
        column->cl_oHeaderBackground = QBrush(Qt::yellow);
        column->cl_oHeaderForeground = QBrush(Qt::black);
    }
    // A parameter is an operand: its name takes no more characters than an
    // operand's may have.
    cl_oGrid->cl_fColumns().at(ColName)->cl_oEditor->cl_vMaxLength = _cl_operandChecks::cl_vMaxNameLength;
    // Every type a parameter may be declared as, as the operand pop-up offers them.
    const QStringList types = {QStringLiteral("Bit"),     QStringLiteral("Byte"),
                               QStringLiteral("Word"),    QStringLiteral("Double word"),
                               QStringLiteral("Integer"), QStringLiteral("Real")};
    // The validator ignores the item index and works with the shown text, which goes to the
    // manager as the new data type. These strings must therefore be the type names the records
    // themselves use.
    for (int i = 0; i < types.size(); ++i)
        cl_oGrid->cl_fColumns().at(ColType)->cl_oEditor->cl_fAddComboItem(types.at(i), QString::number(i));
    // The choices come from the same function the validator compares against, so the text picked
    // here matches there in any translation.
    for (int code = 0; code < 3; ++code)
        cl_oGrid->cl_fColumns()
            .at(ColDirection)
            ->cl_oEditor->cl_fAddComboItem(cl_fDirectionText(code), QString::number(code));
    cl_oGrid->cl_fSetHeaderVisible(true);
    cl_oGrid->cl_fSetSortable(true);
    cl_oGrid->cl_fSetFilterRow(false);
    cl_oGrid->cl_fCreateTable();
    cl_oGrid->setMinimumHeight(200);
    ui->gridLayout_2->addWidget(cl_oGrid, 0, 0);
    connect(cl_oGrid, &_cl_lmd_grid::cl_sCellValidate, this, &_cl_parametrewidget::cl_sCellValidate);
}

_cl_parametrewidget::~_cl_parametrewidget()
{
    delete ui;
}

// Codes other than 0 and 1 all give the last text, so 2 and an unexpected 7 look alike in the
// table. A further direction needs a branch here, a longer loop in the constructor and a case in
// cl_sCellValidate.
QString _cl_parametrewidget::cl_fDirectionText(int code)
{
    if (code == 0)
        return tr("Giriş");
    if (code == 1)
        return tr("Çıkış");
    return tr("Değişken");
}

// The null test comes first because cl_fUpdateCells passes every slot, including empty ones.
// Hidden records and the three types named below are left out even when the owner matches.
bool _cl_parametrewidget::cl_fIsListed(const _cl_operandDataDeger *operand) const
{
    // Without a selected sub-program there are no parameters to show: the
    // project's own operands (owner empty) are not parameters.
    const QString &current = cl_vSubProgram;
    if (!operand || current.isEmpty() || operand->cl_vOwner != current || operand->cl_vHidden)
        return false;
    const QString &type = operand->cl_vDataType;
    return type != QLatin1String("Sbt") && type != QLatin1String("Combo") &&
           type != QLatin1String("CheckBox");
}

// The number column shows the record's slot, not a running count, so the numbers may have gaps. A
// fixed record gets a read-only row, and on_pushButton_2_clicked refuses to delete it.
int _cl_parametrewidget::cl_fAddParameterRow(const _cl_operandDataDeger *operand)
{
    const int row =
        cl_oGrid->cl_fAddRow({QString::number(operand->cl_vSlot), operand->cl_vName, operand->cl_vDescription,
                              operand->cl_vDataType, cl_fDirectionText(operand->cl_vParamKind)},
                             QString());
    if (row >= 0 && operand->cl_vFixed)
        cl_oGrid->cl_fSetRowReadOnly(row, true);
    return row;
}

void _cl_parametrewidget::cl_fUpdateCells()
{
    cl_oGrid->cl_fRemoveAllRows();
    cl_oGrid->cl_fClearFilters();
    cl_oGrid->cl_oView->sortByColumn(ColNumber, Qt::AscendingOrder);
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot)
        if (cl_fIsListed(cl_oManager->cl_vSlots[slot]))
            cl_fAddParameterRow(cl_oManager->cl_vSlots[slot]);
}

// Does nothing without a selected sub-program, since the record would have an empty owner and
// cl_fIsListed would never show it.
void _cl_parametrewidget::on_pushButton_clicked()
{
    const QString owner = cl_vSubProgram;
    if (owner.isEmpty())
        return;
    _cl_operandDataDeger *operand = cl_oManager->cl_fGetOrCreateOperand(QString());
    if (!operand)
        return;
    operand->cl_vDataType = QStringLiteral("Integer");
    operand->cl_vIsArray = false;
    operand->cl_vArraySize = 0;
    operand->cl_vOwner = owner;
    operand->cl_vParamKind = 0;
    // Starting with the description equal to the name lets cl_fValidateName recognise a
    // description nobody has edited and rename it along.
    operand->cl_vDescription = operand->cl_vName;
    // The completer lists project operands only; the new record is now a parameter.
    cl_oManager->cl_fRefreshCompleter();
    cl_fAddParameterRow(operand);
    cl_oGrid->cl_fClearFilters();
    // Highest slot numbers come first until cl_fUpdateCells restores the ascending order.
    cl_oGrid->cl_oView->sortByColumn(ColNumber, Qt::DescendingOrder);
}

// The name must be read before the row goes, because it is the only link from the row to its
// record.
void _cl_parametrewidget::on_pushButton_2_clicked()
{
    const int row = cl_oGrid->cl_fCurrentRow();
    if (row < 0)
        return;
    const QString name = cl_oGrid->cl_fCellText(ColName, row);
    _cl_operandDataDeger *operand = cl_oManager->cl_fFindOperand(name);
    if (!operand || operand->cl_vFixed)
        return;
    // Copied because the bindings are removed after cl_fDeleteOperand, when the record must no
    // longer be read.
    const QString owner = operand->cl_vOwner;
    cl_oGrid->cl_fRemoveCurrentRow();
    // Announced before the deletion, so a directly connected receiver can still look the operand
    // up by this name.
    emit cl_fOperandSilinecek(name);
    cl_oManager->cl_fDeleteOperand(name);
    cl_fRemoveBindings(owner, name);
}

// The record is looked up by the text in the name cell, so during a rename that cell must still
// hold the old name while deger carries the new one. A row whose name finds no record is left
// alone.
void _cl_parametrewidget::cl_sCellValidate(int col, int row, QString deger, QString indexdeger)
{
    Q_UNUSED(indexdeger)
    _cl_operandDataDeger *operand = cl_oManager->cl_fFindOperand(cl_oGrid->cl_fCellText(ColName, row));
    if (!operand)
        return;
    bool accepted = true;
    switch (col) {
    case ColName:
        accepted = cl_fValidateName(operand, row, deger);
        break;
    case ColDescription: {
        // Any text but none: it names the parameter in the call's window.
        const QString error = deger.isEmpty() ? tr("Parametre açıklaması boş girilmemelidir!")
                                              : _cl_operandChecks::cl_fDescriptionError(deger);
        if (!error.isEmpty()) {
            emit cl_sUyarMesaj(error, 1);
            cl_oGrid->cl_fTellRefusal(col, row, error);
            accepted = false;
        } else {
            operand->cl_vDescription = deger;
            cl_fUpdateBindings(operand);
        }
        break;
    }
    case ColType:
        accepted = cl_fValidateType(operand, row, deger);
        break;
    // A text that matches none of the three directions leaves the stored code as it was. Picking
    // the text of code 1, for example, stores 1 and passes it on to each call's binding.
    case ColDirection:
        if (deger == cl_fDirectionText(0))
            operand->cl_vParamKind = 0;
        else if (deger == cl_fDirectionText(1))
            operand->cl_vParamKind = 1;
        else if (deger == cl_fDirectionText(2))
            operand->cl_vParamKind = 2;
        cl_fUpdateBindings(operand);
        break;
    default:
        break;
    }
    // A refused edit must be reported back to the grid and skips the name list update, as the
    // record has not changed.
    if (!accepted) {
        cl_oGrid->cl_fSetEditAccepted(false);
        return;
    }
    cl_oManager->cl_fSyncModbusNameList();
}

// An unchanged name is accepted at once, without the checks or a rename.
bool _cl_parametrewidget::cl_fValidateName(_cl_operandDataDeger *operand, int row, const QString &deger)
{
    if (deger == operand->cl_vName)
        return true;
    const QString error = _cl_operandChecks::cl_fNameError(deger, cl_oManager, operand);
    if (!error.isEmpty()) {
        emit cl_sUyarMesaj(error, 1);
        cl_oGrid->cl_fTellRefusal(ColName, row, error);
        return false;
    }
    const QString oldName = operand->cl_vName;
    // A description equal to the old name follows the rename: with name and description both "P1",
    // renaming to "Hiz" changes both, while a description such as "Motor" stays. The comparison
    // needs the old name, so it precedes cl_fRenameOperand.
    if (operand->cl_vDescription == oldName) {
        operand->cl_vDescription = deger;
        cl_oGrid->cl_fSetCellText(ColDescription, row, deger, true);
    }
    cl_oManager->cl_fRenameInNameList(oldName, deger);
    // The manager carries the calls' bindings over to the new name.
    cl_oManager->cl_fRenameOperand(operand, deger);
    return true;
}

bool _cl_parametrewidget::cl_fValidateType(_cl_operandDataDeger *operand, int row, const QString &deger)
{
    // The sub-program's slots that hold the parameter, and the calls that
    // bind an operand to it, read it as its type: one that would not read
    // the new type keeps the parameter's, and is named under the cell.
    const QString refusal = cl_oManager->cl_fRetypeRefusal(operand, deger);
    if (!refusal.isEmpty()) {
        emit cl_sUyarMesaj(refusal, cl_cBannerError);
        cl_oGrid->cl_fTellRefusal(ColType, row, refusal);
        return false;
    }
    // Only a real change of type gives up the Modbus mapping. The addresses are freed while the
    // record still holds its old address and type, and only then is the address set to -1.
    if (deger != operand->cl_vDataType) {
        cl_oManager->cl_fFreeModbusAddressesOf(operand);
        operand->cl_vModbusAddress = -1;
        cl_oGrid->cl_fRepaint();
    }
    // The flag is cleared, the signal asks whether the name is in use, and the flag is read back
    // as the answer. This works only if receivers run before emit returns, so a queued connection
    // would answer too late. A use found here only warns and does not stop the retype.
    cl_oManager->cl_vProjedeVar = 0;
    emit cl_oManager->cl_fisOperandUsedinProject(operand->cl_vName);
    if (cl_oManager->cl_vProjedeVar)
        emit cl_sUyarMesaj(tr("Operand proje içinde kullanılmış. Yeni değişken tipinin uyumsuzluk "
                              "çıkarabileceğini kontrol ediniz!"),
                           cl_cBannerWarning);
    // The record must carry the new type before cl_fUpdateBindings runs, which detects a retype by
    // comparing each binding's type with the record's.
    cl_oManager->cl_fChangeOperandDataType(operand, deger);
    cl_fUpdateBindings(operand);
    return true;
}

// Bindings are keyed by parameter name, so the record's current name must already be the key.
// Groups of other sub-programs and calls without an entry for this parameter are skipped.
void _cl_parametrewidget::cl_fUpdateBindings(const _cl_operandDataDeger *operand)
{
    for (_cl_bindingGroup *group : qAsConst(cl_oManager->cl_vParamBindings)) {
        if (!group || group->cl_vSubProgramKey != operand->cl_vOwner)
            continue;
        auto it = group->cl_vBindings.find(operand->cl_vName);
        if (it == group->cl_vBindings.end())
            continue;
        it->cl_vDescription = operand->cl_vDescription;
        it->cl_vKind = operand->cl_vParamKind;
        // Editing only the description or direction never reaches this block, so the bound operand
        // stays. After a retype from Integer to Real, a bound Integer operand is cleared and a
        // bound Real one is kept. Text that finds no operand record is also left in place.
        if (it->cl_vType != operand->cl_vDataType) {
            it->cl_vType = operand->cl_vDataType;
            // An operand of the old type cannot be copied into the parameter:
            // the call asks to be bound again.
            const _cl_operandDataDeger *bound = cl_oManager->cl_fFindOperand(it->cl_vOperand);
            if (bound && bound->cl_vDataType != operand->cl_vDataType)
                it->cl_vOperand.clear();
        }
    }
}

// Takes texts instead of the record, because the record has already been deleted when this is
// called.
void _cl_parametrewidget::cl_fRemoveBindings(const QString &owner, const QString &name)
{
    for (_cl_bindingGroup *group : qAsConst(cl_oManager->cl_vParamBindings))
        if (group && group->cl_vSubProgramKey == owner)
            group->cl_vBindings.remove(name);
}

} // namespace lumera
