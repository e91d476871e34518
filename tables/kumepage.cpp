/*
 * Builds one named, ordered group of operands of a single element type in a table and stores it in
 * the project stream. cl_vMembers is the group itself; the table mirrors it row by row, so list
 * and rows have to change together. cl_vCandidates follows the element type and must be refreshed
 * before rows are built, because each row's combo is filled from it. The page does not judge its
 * own name: it emits a question and reads the answer from its public fields as soon as the emit
 * returns. Emptied places are remembered by position in cl_vLostMembers, which has to shift with
 * the list.
 */
#include "tables/kumepage.h"

#include "core/globalenv.h"
#include "core/inputrefusal.h"
#include "core/operandmanager.h"
#include "core/refusedmark.h"
#include "core/shownastext.h"
#include "tables/grid/celleditor.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/grid/tablecol.h"
#include "tables/operandchecks.h"
#include "ui_kumepage.h"

#include <QDataStream>
#include <QPushButton>

namespace lumera {

namespace {

// The order must match the cl_fAddColumn calls in the constructor and the texts cl_fAddMemberRow
// passes. The group widget also selects the name cell by the literal column 1.
enum Column { ColNumber = 0, ColName, ColModbus };

constexpr int alignLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int alignCentre = Qt::AlignHCenter | Qt::AlignVCenter;

struct ElementType
{
    const char *name;
    const char *cType;
    const char *sortFunction;
};

// In combo order; the index is what the project file stores.
const ElementType elementTypes[] = {
    {"Bit", "unsigned char ", "bubble_sort_char"},
    {"Word", "unsigned short ", "bubble_sort_short"},
    {"Double word", "unsigned int ", "bubble_sort_ui"},
    {"Integer", "int ", "bubble_sort_int"},
    {"Real", "float ", "bubble_sort_float"},
};
// Bounds the type index cl_fLoad accepts: with five entries 0 to 4 pass, and 5 fails the block.
constexpr int elementTypeCount = int(sizeof elementTypes / sizeof elementTypes[0]);

} // namespace

// The number only makes the first name, so 3 gives "Kume3" where the word is not translated. The
// name field is not filled here; the widget calls cl_fShowName once the page has its tab.
_cl_kume_page::_cl_kume_page(_cl_operandManager *manager, int number, QWidget *parent)
    : QWidget(parent), cl_oOperandManager(manager), cl_vName(tr("Kume") + QString::number(number)),
      ui(new Ui::_cl_kume_page)
{
    ui->setupUi(this);
    // Its labels show what they are given as it stands, never as markup.
    cl_fFormShowsText(this);
    // The set's name has a length limit: a letter past it is said, not dropped.
    _cl_inputRefusal::cl_fInstall(ui->lineEdit);
    // The buttons as wide as their texts need in the language shown.
    for (QPushButton *button : {ui->pushButton, ui->pushButton_2, ui->pushButton_3, ui->pushButton_4})
        button->setMaximumWidth(qMax(button->maximumWidth(), button->sizeHint().width()));
    cl_oGrid = new _cl_lmd_grid(this);
    cl_oGrid->cl_fSetRowHeight(int(cl_oGlobalEnv->cl_fScaleY(6)));
    cl_oGrid->cl_fSetHeaderHeight(50);
    _cl_TableCol *number0 = cl_oGrid->cl_fAddColumn(tr("No"));
    number0->cl_fSetKind(CellKind::Numeric);
    number0->cl_fSetReadOnly(true);
    number0->cl_fSetAlignment(alignCentre);
    number0->cl_fSetWidth(cl_oGlobalEnv->cl_fScaleX(25));
    number0->cl_oCellBackground = QColor(220, 220, 220);
    number0->cl_oHeaderBackground = QBrush(Qt::yellow);
    number0->cl_oHeaderForeground = QBrush(Qt::black);
    _cl_TableCol *name = cl_oGrid->cl_fAddColumn(tr("Operand"));
    name->cl_fSetKind(CellKind::Text);
    name->cl_fSetAlignment(alignLeft);
    name->cl_fSetWidth(cl_oGlobalEnv->cl_fScaleX(170));
    // A member is an operand, whatever length of name it has.
    name->cl_oEditor->cl_vMaxLength = _cl_operandChecks::cl_vMaxNameLength;
    name->cl_oEditor->cl_vEditable = true;
    _cl_TableCol *modbus = cl_oGrid->cl_fAddColumn(tr("ModBus\r\nadresi"));
    modbus->cl_fSetKind(CellKind::Numeric);
    modbus->cl_fSetReadOnly(true);
    modbus->cl_fSetAlignment(alignCentre);
    modbus->cl_fSetWidth(cl_oGlobalEnv->cl_fScaleX(20));
    modbus->cl_fSetBlankZero(true);
    modbus->cl_oCellBackground = QColor(220, 220, 220);
    modbus->cl_oHeaderBackground = QBrush(Qt::yellow);
    modbus->cl_oHeaderForeground = QBrush(Qt::black);
    cl_oGrid->cl_fSetHeaderVisible(true);
    // Row numbers serve as member positions when a member is shown, deleted or jumped to, so the
    // table must not reorder or hide rows.
    cl_oGrid->cl_fSetSortable(false);
    cl_oGrid->cl_fSetFilterRow(false);
    cl_oGrid->cl_fCreateTable();
    cl_oGrid->setMinimumHeight(200);
    // Where the window is narrower than the columns, the table scrolls
    // sideways rather than running past the window's edge.
    cl_oGrid->setMinimumWidth(0);
    ui->verticalLayout->addWidget(cl_oGrid);
    connect(cl_oGrid, &_cl_lmd_grid::cl_sCellValidate, this, &_cl_kume_page::cl_fCellValidate);

    // The names go in untranslated because the combo's text is compared with the operands'
    // cl_vDataType.
    for (const ElementType &type : elementTypes)
        ui->comboBox->addItem(QString::fromLatin1(type.name));
    ui->comboBox->setCurrentIndex(0);
    // Setting the index in code does not emit activated(), so the candidates have to be gathered
    // by hand.
    cl_fUpdateCandidates();
}

// Left to ~QWidget, the grid would be destroyed only after this body, when the settings its cells
// point at are already gone.
_cl_kume_page::~_cl_kume_page()
{
    // The grid goes first: its cells point at the row settings.
    delete cl_oGrid;
    qDeleteAll(cl_oRowEditors);
    delete ui;
}

void _cl_kume_page::cl_fShowName()
{
    ui->lineEdit->setText(cl_vName);
}

// setText() resets the modified flag, so a name put in by the page never counts as typed, even
// when it differs from cl_vName. A name typed back to the current one does not count either.
bool _cl_kume_page::cl_fHoldsTypedName() const
{
    return ui->lineEdit->text() != cl_vName &&
           (ui->lineEdit->isModified() || _cl_refusedMark::cl_fIsMarked(ui->lineEdit));
}

void _cl_kume_page::cl_fRefreshName()
{
    if (!cl_fHoldsTypedName())
        cl_fShowName();
}

void _cl_kume_page::cl_fTakeTypedName()
{
    if (!cl_fHoldsTypedName())
        return;
    // Asking again about the same refused text would only repeat the warning. Once the text
    // differs from cl_vRefusedName it is asked about anew, although the mark may still stand.
    if (_cl_refusedMark::cl_fIsMarked(ui->lineEdit) && ui->lineEdit->text() == cl_vRefusedName)
        return;
    on_pushButton_3_clicked();
}

// The combo is the only record of the group's type; no field is kept beside it.
QString _cl_kume_page::cl_fElementType() const
{
    return ui->comboBox->currentText();
}

QString _cl_kume_page::cl_fCTypeName() const
{
    for (const ElementType &type : elementTypes)
        if (cl_fElementType() == QLatin1String(type.name))
            return QString::fromLatin1(type.cType);
    return QString();
}

QString _cl_kume_page::cl_fSortFunctionName() const
{
    for (const ElementType &type : elementTypes)
        if (cl_fElementType() == QLatin1String(type.name))
            return QString::fromLatin1(type.sortFunction);
    return QString();
}

// One more than the combo index, so that 0 can mean no known type: "Bit" gives 1, "Word" 2 and
// "Real" 5.
int _cl_kume_page::cl_fTypeCode() const
{
    for (int i = 0; i < elementTypeCount; ++i)
        if (cl_fElementType() == QLatin1String(elementTypes[i].name))
            return i + 1;
    return 0;
}

// Changes the list only; rows already built get the new candidates when cl_fRebuildTable makes
// them again. Slots can be null and are passed over.
void _cl_kume_page::cl_fUpdateCandidates()
{
    cl_vCandidates.clear();
    const QString type = cl_fElementType();
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        const _cl_operandDataDeger *operand = cl_oOperandManager->cl_vSlots[slot];
        if (operand && operand->cl_vDataType == type)
            cl_vCandidates.append(operand->cl_vName);
    }
}

QString _cl_kume_page::cl_fModbusText(const QString &name) const
{
    const _cl_operandDataDeger *operand = cl_oOperandManager->cl_fFindOperand(name);
    // An address of -1 means the operand has none, and the cell then stays blank, as it does for a
    // name no operand bears.
    if (!operand || operand->cl_vModbusAddress == -1)
        return QString();
    return QString::number(operand->cl_vModbusAddress);
}

// Touches the table only; cl_vMembers is the caller's to fill. A negative result means that no row
// was made, and no settings are allocated then.
int _cl_kume_page::cl_fAddMemberRow(const QString &name, int position)
{
    const int row = cl_oGrid->cl_fAddRow({QString::number(position), name, cl_fModbusText(name)}, QString());
    if (row < 0)
        return row;
    // Each row has its own settings, which the cell points at and cl_oRowEditors owns, so they
    // must live until the row is removed. The combo is editable, so any name can be typed and
    // cl_fCellValidate has to check it.
    auto *settings = new _cl_CellEditor;
    settings->cl_fSetComboItems(cl_vCandidates);
    settings->cl_vEditable = true;
    settings->cl_vMaxLength = _cl_operandChecks::cl_vMaxNameLength;
    cl_oRowEditors.append(settings);
    cl_oGrid->cl_fSetCellEditor(ColName, row, CellKind::EditableCombo, settings);
    return row;
}

// The operand must still be alive, since its name is read and what it was is recorded. In a group
// M1, M2, M1, deleting M1 empties positions 0 and 2 and returns 2; the size stays 3.
int _cl_kume_page::cl_fEmptyMember(const _cl_operandDataDeger *operand)
{
    if (!operand)
        return 0;
    int emptied = 0;
    for (int position = 0; position < cl_vMembers.size(); ++position) {
        if (cl_vMembers.at(position) != operand->cl_vName)
            continue;
        cl_vMembers[position].clear();
        cl_vLostMembers.insert(position, _cl_lostOperand::cl_fOf(operand));
        cl_fShowMember(position);
        ++emptied;
    }
    return emptied;
}

int _cl_kume_page::cl_fTakeLostMembers()
{
    int taken = 0;
    for (auto it = cl_vLostMembers.begin(); it != cl_vLostMembers.end();) {
        const int position = it.key();
        // The place no longer exists or has been filled since, so the memory of it is dropped and
        // cannot overwrite the newer member.
        if (position >= cl_vMembers.size() || !cl_vMembers.at(position).isEmpty()) {
            it = cl_vLostMembers.erase(it);
            continue;
        }
        // No matching operand yet: the entry is kept for a later declaration.
        if (!it->cl_fMatches(cl_oOperandManager->cl_fFindOperand(it->cl_vName))) {
            ++it;
            continue;
        }
        cl_vMembers[position] = it->cl_vName;
        cl_fShowMember(position);
        ++taken;
        it = cl_vLostMembers.erase(it);
    }
    return taken;
}

// Changes only the list and its memories, so the caller rebuilds the table. With emptied members
// at 1 and 3, removing 1 drops the first memory and moves the other to 2. A position outside the
// list is ignored.
void _cl_kume_page::cl_fRemoveMemberAt(int position)
{
    if (position < 0 || position >= cl_vMembers.size())
        return;
    cl_vMembers.removeAt(position);
    // The members after it move up one place, with what they remember.
    QMap<int, _cl_lostOperand> moved;
    for (auto it = cl_vLostMembers.cbegin(); it != cl_vLostMembers.cend(); ++it)
        if (it.key() != position)
            moved.insert(it.key() > position ? it.key() - 1 : it.key(), it.value());
    cl_vLostMembers = moved;
}

void _cl_kume_page::cl_fShowMember(int position)
{
    // Rows stand in the members' order.
    if (!cl_oGrid || position >= cl_oGrid->cl_fRowCount())
        return;
    const QString &name = cl_vMembers.at(position);
    cl_oGrid->cl_fSetCellText(ColName, position, name, true);
    cl_oGrid->cl_fSetCellText(ColModbus, position, cl_fModbusText(name), true);
}

void _cl_kume_page::cl_fRebuildTable()
{
    // The rows go before their settings, which the cells still point at.
    cl_oGrid->cl_fRemoveAllRows();
    qDeleteAll(cl_oRowEditors);
    cl_oRowEditors.clear();
    for (int i = 0; i < cl_vMembers.size(); ++i)
        cl_fAddMemberRow(cl_vMembers.at(i), i);
    cl_fRefreshName();
    // The type is locked while there are members, as they were chosen for it; deleting the last
    // one frees it again.
    ui->comboBox->setEnabled(cl_vMembers.isEmpty());
}

void _cl_kume_page::on_pushButton_clicked()
{
    const int row = cl_oGrid->cl_fCurrentRow();
    const QString current = row >= 0 ? cl_oGrid->cl_fCellText(ColName, row) : QString();
    if (cl_vCandidates.isEmpty()) {
        emit cl_sUyar(tr("Bu tipde tanımlı operand bulunamadı!"));
        return;
    }
    // The candidate after the one on the current row, wrapping round; the
    // first one when the row names none.
    const int found = cl_vCandidates.indexOf(current);
    // With candidates A, B, C, a row on B gives C. On C, index 3 is past the end and the default A
    // is taken. An unknown name gives -1, so index 0, A again.
    const QString member = cl_vCandidates.value(found + 1, cl_vCandidates.first());
    // The size before the append is the new member's position, so the first row is numbered 0.
    const int added = cl_fAddMemberRow(member, cl_vMembers.size());
    cl_vMembers.append(member);
    if (added >= 0) {
        cl_oGrid->cl_fSelectRow(added);
        cl_oGrid->cl_oView->setCurrentIndex(cl_oGrid->cl_oView->model()->index(added, ColName));
    }
    ui->comboBox->setEnabled(false);
    emit cl_sDegisiklikOldu();
}

// Runs while the delegate waits for the verdict, which goes back through cl_fSetEditAccepted. The
// position comes from the row's number cell, and a row without a valid one is refused as well.
void _cl_kume_page::cl_fCellValidate(int col, int row, QString value, QString key)
{
    Q_UNUSED(key)
    if (col != ColName)
        return;
    bool ok = false;
    const int position = cl_oGrid->cl_fCellText(ColNumber, row).trimmed().toInt(&ok);
    const _cl_operandDataDeger *operand = cl_oOperandManager->cl_fFindOperand(value);
    // A name the group cannot take is said under the cell; the member stays.
    QString refusal;
    // The null test has to come first, as the type test reads the operand.
    if (!operand)
        refusal = tr("\"%1\" adında tanımlı bir operand yok.").arg(value);
    else if (operand->cl_vDataType != cl_fElementType())
        refusal = tr("%1 %2 tipinde; bu kümenin elemanları %3 tipinde.")
                      .arg(value, operand->cl_vDataType, cl_fElementType());
    if (!ok || position < 0 || position >= cl_vMembers.size() || !refusal.isEmpty()) {
        cl_oGrid->cl_fTellRefusal(col, row, refusal);
        cl_oGrid->cl_fSetEditAccepted(false);
        return;
    }
    cl_vMembers[position] = value;
    cl_vLostMembers.remove(position); // the user named the member anew
    // Only the address is written here; the name reaches its cell through the delegate once the
    // edit is accepted.
    cl_oGrid->cl_fSetCellText(ColModbus, row, cl_fModbusText(value), true);
    cl_oGrid->cl_fSetEditAccepted(true);
    emit cl_sDegisiklikOldu();
}

void _cl_kume_page::on_pushButton_2_clicked()
{
    cl_fRemoveMemberAt(cl_oGrid->cl_fCurrentRow());
    // The rebuild also renumbers: deleting row 1 of 0, 1, 2 leaves rows 0 and 1.
    cl_fRebuildTable();
    emit cl_sDegisiklikOldu();
}

void _cl_kume_page::on_comboBox_activated(QString)
{
    // The combo can be used only while the group is empty, so there are no rows to refresh.
    cl_fUpdateCandidates();
    emit cl_sDegisiklikOldu();
}

void _cl_kume_page::on_pushButton_3_clicked()
{
    const QString text = ui->lineEdit->text();
    // Acceptance is assumed before asking, because the listener only ever sets it to false. The
    // emit must be a direct call, or the answer would be read before it is given.
    cl_vNameAccepted = true;
    cl_vNameRefusal.clear();
    emit cl_sKumeAdMusitmiBak(text);
    if (cl_vNameAccepted) {
        _cl_refusedMark::cl_fClear(ui->lineEdit);
        ui->lineEdit->setModified(false);
        cl_vRefusedName.clear();
        cl_vName = text;
        emit cl_sKumeAdDegisti(cl_vName);
        emit cl_sDegisiklikOldu();
    } else if (!cl_vNameRefusal.isEmpty()) {
        // What was typed stays, marked with the reason, to be mended; the
        // group keeps its name, and a save while the mark stands names it.
        cl_vRefusedName = text;
        _cl_refusedMark::cl_fMark(
            ui->lineEdit, cl_vNameRefusal,
            tr("\"%1\" kümesi, \"%2\" alanı: %3").arg(cl_vName, ui->label_2->text(), cl_vNameRefusal));
    } else {
        // Refused without a reason: there is nothing to mark the field with, so the old name
        // returns.
        cl_fShowName();
    }
}

void _cl_kume_page::on_lineEdit_editingFinished() {}

void _cl_kume_page::on_pushButton_4_clicked()
{
    emit cl_sizleEkle();
}

// The order of the fields is the format cl_fLoad reads. An emptied member is written as an empty
// string and what it remembered is not written, so after loading it is simply an empty place.
void _cl_kume_page::cl_fSave(QDataStream &stream) const
{
    stream << cl_vBlockVersion << qint32(ui->comboBox->currentIndex()) << cl_vName
           << qint32(cl_vMembers.size());
    for (const QString &member : cl_vMembers)
        stream << member;
}

// Reads the whole block into locals first, so a failed one leaves the page as it was. Rows are
// only appended, so the page must be new, as cl_fAddGroup makes it.
bool _cl_kume_page::cl_fLoad(QDataStream &stream)
{
    qint32 version = 0;
    qint32 type = 0;
    qint32 count = 0;
    QString name;
    stream >> version;
    if (stream.status() == QDataStream::Ok && version == cl_vBlockVersion)
        stream >> type >> name >> count;
    QStringList members;
    // Stops at the first failed read, so a damaged count cannot keep the loop running past the end
    // of the data.
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString member;
        stream >> member;
        members.append(member);
    }
    if (stream.status() != QDataStream::Ok || version != cl_vBlockVersion || type < 0 ||
        type >= elementTypeCount || count < 0) {
        // QDataStream keeps its first error, so this takes effect only where the reads succeeded
        // but the version, type or count is out of range.
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    ui->comboBox->setCurrentIndex(type);
    cl_vName = name;
    cl_vMembers.clear();
    cl_vLostMembers.clear();
    cl_fUpdateCandidates();
    for (const QString &member : qAsConst(members)) {
        cl_fAddMemberRow(member, cl_vMembers.size());
        cl_vMembers.append(member);
    }
    ui->comboBox->setEnabled(cl_vMembers.isEmpty());
    cl_fShowName();
    // The stored name stays even when the check refuses it: only a warning.
    cl_vNameAccepted = true;
    emit cl_sKumeAdMusitmiBak(cl_vName);
    return true;
}

} // namespace lumera
