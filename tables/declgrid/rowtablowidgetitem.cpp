/*
 * Binds one row of editors to one operand record at a time. The constructor builds the widgets and
 * connects them to the slots; cl_fSetEntry then loads a record into them, and can be called again
 * to show another operand in the same widgets. From there each user edit runs a slot that fetches
 * the record through cl_fOperand, checks the input where it can be refused, and writes the record
 * directly or through the operand manager. Refused input leaves the record as it was and is
 * reported at the widget. Name availability is asked of the grid by signal.
 */
#include "tables/declgrid/rowtablowidgetitem.h"

#include "core/globalenv.h"
#include "core/inputrefusal.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "core/refusedmark.h"
#include "core/shownastext.h"
#include "tables/declgrid/lmdcheckbox.h"
#include "tables/declgrid/lmdcombobox.h"
#include "tables/declgrid/lmdeditline.h"
#include "tables/declgrid/lmdgridentry.h"
#include "tables/declgrid/lmdlabel.h"
#include "tables/operandchecks.h"

#include <QGridLayout>

#include <cmath>

namespace lumera {

namespace {

// Scales a design length to whole pixels, rounding to nearest: at a horizontal scale of 1.25 a
// width of 50 gives 62.5 and so 63, where a plain cast would give 62.
int itemScaledX(double length)
{
    return int(std::lround(length * _cl_globalEnv::cl_fDpiScaleX()));
}

int itemScaledY(double length)
{
    return int(std::lround(length * _cl_globalEnv::cl_fDpiScaleY()));
}

// Fixes the widget's size at the scaled width and a common row height of 28 before scaling, and
// hands the same pointer back with its own type, so that creating, sizing and storing a widget fit
// in one statement.
template <typename W> W *sized(W *widget, double width)
{
    widget->setFixedSize(itemScaledX(width), itemScaledY(28));
    return widget;
}

} // namespace

// The widgets are children of `area`, so Qt destroys them with it, while this object belongs to
// `parent`. The row has no entry yet when this returns; until cl_fSetEntry is called the edit
// slots return without doing anything.
_cl_rowtabloWidgetitem::_cl_rowtabloWidgetitem(_cl_operandManager *manager, const QStringList &typeNames,
                                               int index, QWidget *area, QGridLayout *layout, QObject *parent)
    : QObject(parent), cl_oManager(manager), cl_vIndex(index)
{
    cl_wNumber = sized(new _cl_lmdLAbel(area), 50);
    cl_fShowAsText(cl_wNumber);
    cl_wNumber->setAlignment(Qt::AlignCenter);
    cl_wName = sized(new _cl_lmdEditLine(area), 250);
    cl_wName->setMaxLength(30);
    _cl_inputRefusal::cl_fInstall(cl_wName);
    cl_wDescription = sized(new _cl_lmdEditLine(area), 250);
    // A description keeps its line breaks, as the operand table's does.
    _cl_inputRefusal::cl_fInstallKeepingLines(cl_wDescription);
    cl_wType = sized(new _cl_lmdcombobox(area, area), 120);
    // "Sbt" is never offered as a choice, so an item's position in the combo need not match its
    // position in typeNames. The other methods therefore read and set the type by its text.
    for (const QString &type : typeNames)
        if (type != QLatin1String("Sbt"))
            cl_wType->cl_fAddItem(type);
    cl_wArray = sized(new _cl_lmdCheckBox(area), 30);
    cl_wArraySize = sized(new _cl_lmdEditLine(area), 40);
    cl_wPowerOn = sized(new _cl_lmdEditLine(area), 120);
    cl_wRetentive = sized(new _cl_lmdCheckBox(area), 90);
    cl_wModbus = sized(new _cl_lmdCheckBox(area), 35);
    cl_wAddress = sized(new _cl_lmdEditLine(area), 60);
    // Can only be asked for once all ten widgets exist. The position in the list becomes the grid
    // column, 0 to 9, so the power-on field lands in column 6.
    const QList<QWidget *> widgets = cl_fWidgets();
    for (int col = 0; col < widgets.size(); ++col)
        layout->addWidget(widgets.at(col), index, col);

    // editingFinished comes on Return or when the field loses focus, not per keystroke, so
    // half-typed text is not checked. It can also come with the text unchanged, which the slots
    // have to tolerate. setText does not raise it, and setChecked does not raise clicked, so
    // loading an entry does not write these fields back into the record.
    connect(cl_wName, &QLineEdit::editingFinished, this, &_cl_rowtabloWidgetitem::cl_fAdDegisti);
    connect(cl_wDescription, &QLineEdit::editingFinished, this, &_cl_rowtabloWidgetitem::cl_fDecDegisti);
    connect(cl_wPowerOn, &QLineEdit::editingFinished, this, &_cl_rowtabloWidgetitem::cl_fPowerOnDegisti);
    connect(cl_wArraySize, &QLineEdit::editingFinished, this, &_cl_rowtabloWidgetitem::cl_fDiziBoyDegisti);
    connect(cl_wAddress, &QLineEdit::editingFinished, this, &_cl_rowtabloWidgetitem::cl_fModBusAdresDegisti);
    connect(cl_wArray, &QCheckBox::clicked, this, &_cl_rowtabloWidgetitem::cl_fDiziCheckClicked);
    connect(cl_wRetentive, &QCheckBox::clicked, this, &_cl_rowtabloWidgetitem::cl_fKaliciCheckClicked);
    connect(cl_wModbus, &QCheckBox::clicked, this, &_cl_rowtabloWidgetitem::cl_fModBusCheckClicked);
    connect(cl_wType, &_cl_lmdCombo::cl_fComboSecildi, this, &_cl_rowtabloWidgetitem::cl_fCombodegisti);
    for (_cl_lmdEditLine *edit : {cl_wName, cl_wDescription, cl_wPowerOn, cl_wAddress})
        connect(edit, &_cl_lmdEditLine::cl_fFocused, this, &_cl_rowtabloWidgetitem::cl_fSatrFocused);
    connect(cl_wModbus, &_cl_lmdCheckBox::cl_fFocused, this, &_cl_rowtabloWidgetitem::cl_fSatrFocused);
    connect(cl_wType, &_cl_lmdCombo::cl_fFocusIn, this, &_cl_rowtabloWidgetitem::cl_fSatrFocused);
}

// The order here is the column order on screen; moving an element moves its column. Array and
// Modbus take two columns each, a box and its field.
QList<QWidget *> _cl_rowtabloWidgetitem::cl_fWidgets() const
{
    return {cl_wNumber,    cl_wName,    cl_wDescription, cl_wType,   cl_wArray,
            cl_wArraySize, cl_wPowerOn, cl_wRetentive,   cl_wModbus, cl_wAddress};
}

// Gives null while the row has no entry, which is why the edit slots test the result before
// touching a record.
_cl_operandDataDeger *_cl_rowtabloWidgetitem::cl_fOperand() const
{
    return cl_oEntry ? cl_oEntry->cl_oOperand : nullptr;
}

void _cl_rowtabloWidgetitem::cl_fSetVisible(bool visible)
{
    for (QWidget *widget : cl_fWidgets())
        widget->setVisible(visible);
}

void _cl_rowtabloWidgetitem::cl_fSetRowSecili(bool selected)
{
    cl_wNumber->cl_fSetRowSecili(selected);
    for (_cl_lmdEditLine *edit : {cl_wName, cl_wDescription, cl_wArraySize, cl_wPowerOn, cl_wAddress})
        edit->cl_fSetRowSecili(selected);
    for (_cl_lmdCheckBox *box : {cl_wArray, cl_wRetentive, cl_wModbus})
        box->cl_fSetRowSecili(selected);
    cl_wType->cl_fSetRowSecili(selected);
}

// A null entry is ignored, so the row keeps showing, and editing, the entry it had; to blank a
// row, hide it with cl_fSetVisible. cl_oEntry is switched before the widgets are filled, so a slot
// run from here on works on the new operand.
void _cl_rowtabloWidgetitem::cl_fSetEntry(_cl_lmdGridEntry *entry)
{
    if (!entry)
        return;
    cl_oEntry = entry;
    const _cl_operandDataDeger *operand = entry->cl_oOperand;
    const bool system = operand->cl_vFixed;
    cl_wNumber->setText(QString::number(entry->cl_vNumber));
    cl_wName->setText(operand->cl_vName);
    cl_wName->setReadOnly(system);
    cl_wDescription->setText(operand->cl_vDescription);
    cl_wDescription->setReadOnly(system);
    cl_wType->cl_fSetText(operand->cl_vDataType);
    cl_wType->setEnabled(!system);
    // The box is derived from the size, not from cl_vIsArray: size 0 means no array, and a size of
    // 1 already counts as one.
    cl_wArray->setChecked(operand->cl_vArraySize != 0);
    cl_wArray->setEnabled(!system);
    cl_wArraySize->setText(QString::number(operand->cl_vArraySize));
    cl_wArraySize->setReadOnly(system);
    // Marks of the row's earlier operand go with its texts.
    for (_cl_lmdEditLine *edit : {cl_wName, cl_wDescription, cl_wArraySize, cl_wPowerOn, cl_wAddress})
        _cl_refusedMark::cl_fClear(edit);
    cl_wPowerOn->setText(operand->cl_vPowerOnValue);
    cl_wPowerOn->setReadOnly(system);
    cl_wRetentive->setChecked(operand->cl_vRetentive);
    cl_wRetentive->setEnabled(!system);
    // -1 in the record stands for "no Modbus address". It is shown as an empty, locked field with
    // the box clear, never as the number.
    if (operand->cl_vModbusAddress == -1) {
        cl_wAddress->clear();
        cl_wAddress->setReadOnly(true);
        cl_wModbus->setChecked(false);
    } else {
        cl_wAddress->setText(QString::number(operand->cl_vModbusAddress));
        cl_wAddress->setReadOnly(false);
        cl_wModbus->setChecked(true);
    }
    for (_cl_lmdEditLine *edit : {cl_wName, cl_wDescription, cl_wArraySize, cl_wPowerOn, cl_wAddress})
        edit->cl_fSetRowReadOnly(system);
    for (_cl_lmdCheckBox *box : {cl_wArray, cl_wRetentive, cl_wModbus})
        box->cl_fSetRowReadOnly(system);
    cl_wType->cl_fSetRowReadOnly(system);
}

void _cl_rowtabloWidgetitem::cl_fSatrFocused()
{
    emit cl_fThisRowFocused(this);
}

// Renames the operand once the text passes both the name check and the grid's availability test.
// If both object, the name check's message is the one shown.
void _cl_rowtabloWidgetitem::cl_fAdDegisti()
{
    _cl_operandDataDeger *operand = cl_fOperand();
    if (!operand)
        return;
    const QString text = cl_wName->text();
    // Going back to the present name after a refusal only has to remove the mark; no rename is
    // made.
    if (text == operand->cl_vName) {
        _cl_refusedMark::cl_fClear(cl_wName);
        return;
    }
    QString error = _cl_operandChecks::cl_fNameError(text, cl_oManager, operand);
    // Reset before asking, so an earlier answer cannot count for this name and no answer means
    // refused. The result is read right after the emit, so the receiver must be connected
    // directly; a queued connection would answer too late.
    cl_vNameAvailable = false;
    emit cl_fAdMusaitmi(text); // the grid answers in cl_vNameAvailable
    if (error.isEmpty() && !cl_vNameAvailable)
        error = _cl_operandChecks::cl_fTakenMessage();
    if (!error.isEmpty()) {
        // What was typed stays, marked with the reason, for the user to
        // mend; the operand keeps its name.
        _cl_refusedMark::cl_fMark(cl_wName, error);
        return;
    }
    _cl_refusedMark::cl_fClear(cl_wName);
    // Through the manager, so that every view and group follows the name.
    cl_oManager->cl_fRenameInNameList(operand->cl_vName, text);
    // Comes after the name list update, because that call takes the old name out of the record.
    cl_oManager->cl_fRenameOperand(operand, text);
}

void _cl_rowtabloWidgetitem::cl_fDecDegisti()
{
    _cl_operandDataDeger *operand = cl_fOperand();
    if (!operand)
        return;
    // Any text, quotes, backslashes and line breaks included.
    const QString error = _cl_operandChecks::cl_fDescriptionError(cl_wDescription->text());
    if (!error.isEmpty()) {
        _cl_refusedMark::cl_fMark(cl_wDescription, error);
        return;
    }
    _cl_refusedMark::cl_fClear(cl_wDescription);
    operand->cl_vDescription = cl_wDescription->text();
}

// Applies a picked type, after the manager has agreed to it. Picking the type the operand already
// has still resets the power-on value to "0" and emits cl_fTipDegisti, but keeps the Modbus
// address and skips the manager's type change.
void _cl_rowtabloWidgetitem::cl_fCombodegisti()
{
    _cl_operandDataDeger *operand = cl_fOperand();
    if (!operand)
        return;
    const QString picked = cl_wType->cl_fText();
    // A place that holds the operand and would not read it as the new type
    // keeps its type: the combo shows it again, and says why.
    const QString refusal = cl_oManager->cl_fRetypeRefusal(operand, picked);
    if (!refusal.isEmpty()) {
        cl_wType->cl_fSetText(operand->cl_vDataType);
        _cl_refusedMark::cl_fMark(cl_wType, refusal);
        return;
    }
    _cl_refusedMark::cl_fClear(cl_wType);
    // A value that fitted the old type may not fit the new one.
    _cl_refusedMark::cl_fClear(cl_wPowerOn);
    cl_wPowerOn->setText(QStringLiteral("0"));
    operand->cl_vPowerOnValue = QStringLiteral("0");
    // An address is not carried over to a different type. It is released while the record still
    // holds the old type and address, so this block has to stay ahead of
    // cl_fChangeOperandDataType.
    if (!cl_wAddress->text().isEmpty() && picked != operand->cl_vDataType) {
        cl_wAddress->clear();
        cl_wAddress->setReadOnly(true);
        cl_oManager->cl_fFreeModbusAddressesOf(operand);
        operand->cl_vModbusAddress = -1;
        cl_wModbus->setChecked(false);
    }
    if (picked != operand->cl_vDataType)
        cl_oManager->cl_fChangeOperandDataType(operand, picked);
    emit cl_fTipDegisti();
}

// Ticking starts the array at size 1, since 0 would mean no array, and selects the number so that
// typing replaces it. Unticking stores 0 and locks the field.
void _cl_rowtabloWidgetitem::cl_fDiziCheckClicked(bool durum)
{
    _cl_operandDataDeger *operand = cl_fOperand();
    if (!operand)
        return;
    operand->cl_vIsArray = durum;
    if (durum) {
        operand->cl_vArraySize = 1;
        cl_wArraySize->setText(QStringLiteral("1"));
        cl_wArraySize->setReadOnly(false);
        cl_wArraySize->setFocus();
        cl_wArraySize->selectAll();
    } else {
        operand->cl_vArraySize = 0;
        cl_wArraySize->setText(QStringLiteral("0"));
        cl_wArraySize->setReadOnly(true);
    }
}

void _cl_rowtabloWidgetitem::cl_fDiziBoyDegisti()
{
    _cl_operandDataDeger *operand = cl_fOperand();
    if (!operand)
        return;
    bool ok = false;
    const int size = cl_wArraySize->text().trimmed().toInt(&ok, 10);
    // The upper bound is what quint16 can hold; without it 65536 would be stored as 0 and turn the
    // array off. Reading is decimal with outer spaces dropped: " 12 " stores 12, while "0x10" is
    // refused.
    if (!ok || size < 0 || size > 65535) {
        _cl_refusedMark::cl_fMark(
            cl_wArraySize,
            tr("Dizi boyu 0 ile 65535 arasında bir tam sayı olmalıdır: %1").arg(cl_wArraySize->text()));
        return;
    }
    _cl_refusedMark::cl_fClear(cl_wArraySize);
    operand->cl_vArraySize = quint16(size);
    operand->cl_vIsArray = size != 0;
}

void _cl_rowtabloWidgetitem::cl_fPowerOnDegisti()
{
    _cl_operandDataDeger *operand = cl_fOperand();
    if (!operand)
        return;
    // A retentive operand starts with the value it kept, not with one typed:
    // the program would not use it, and the field says so.
    if (cl_wRetentive->isChecked()) {
        if (cl_wPowerOn->text() == operand->cl_vPowerOnValue)
            return;
        _cl_refusedMark::cl_fMark(cl_wPowerOn,
                                  tr("Kalıcı operand enerjilenmede sakladığı değerle başlar; enerjilenme "
                                     "değeri kullanılmaz. Değer için önce Kalıcı işaretini kaldırınız."));
        return;
    }
    // Read as every place that takes a power-on value reads it. A refused
    // text stays, marked with the reason, for the user to mend; the operand
    // keeps the value it had.
    QString stored;
    QString reason;
    if (!_cl_operandChecks::cl_fReadPowerOnValue(cl_wType->cl_fText(), cl_wPowerOn->text(), &stored,
                                                 &reason)) {
        _cl_refusedMark::cl_fMark(cl_wPowerOn, reason);
        return;
    }
    _cl_refusedMark::cl_fClear(cl_wPowerOn);
    // Kept, and shown, as the number the check read ("0x10" as 16).
    if (cl_wPowerOn->text() != stored)
        cl_wPowerOn->setText(stored);
    operand->cl_vPowerOnValue = stored;
}

void _cl_rowtabloWidgetitem::cl_fKaliciCheckClicked(bool durum)
{
    _cl_operandDataDeger *operand = cl_fOperand();
    if (!operand)
        return;
    operand->cl_vRetentive = durum;
    // A value refused because the operand was retentive is read again now
    // that it is not.
    if (!durum && _cl_refusedMark::cl_fIsMarked(cl_wPowerOn))
        cl_fPowerOnDegisti();
}

// Ticking takes the first free address the manager offers and puts the cursor in the field, with
// the number selected for overtyping. Unticking gives the operand's addresses back and returns the
// record to -1.
void _cl_rowtabloWidgetitem::cl_fModBusCheckClicked(bool durum)
{
    _cl_operandDataDeger *operand = cl_fOperand();
    if (!operand)
        return;
    if (durum) {
        const int address = cl_oManager->cl_fFirstFreeModbusAddress(operand);
        // A negative result means no address; leaving here keeps the record unchanged.
        if (address < 0) {
            // No address left in the pool: the box must not claim one, and
            // says why beside it.
            cl_wModbus->setChecked(false);
            _cl_refusalNote::cl_fShow(cl_wModbus, tr("Bu veri tipinin Modbus adresleri dolu!"));
            return;
        }
        operand->cl_vModbusAddress = address;
        cl_wAddress->setText(QString::number(address));
        cl_wAddress->setReadOnly(false);
        cl_wAddress->setFocus();
        cl_wAddress->selectAll();
    } else {
        cl_wAddress->clear();
        cl_wAddress->setReadOnly(true);
        cl_oManager->cl_fFreeModbusAddressesOf(operand);
        operand->cl_vModbusAddress = -1;
    }
}

void _cl_rowtabloWidgetitem::cl_fModBusAdresDegisti()
{
    _cl_operandDataDeger *operand = cl_fOperand();
    if (!operand)
        return;
    // Without an address the field is empty, and leaving it can still raise editingFinished.
    // Stopping here keeps that empty text from being marked as not numeric.
    if (operand->cl_vModbusAddress == -1)
        return;
    bool ok = false;
    const int address = cl_wAddress->text().trimmed().toInt(&ok, 10);
    // With 12 in the record, typing "12x" marks the field and correcting it to "12" ends here: the
    // mark goes and the manager is not asked to assign an address the operand already holds. `ok`
    // must be tested too, because toInt gives 0 for unreadable text, which would otherwise match
    // an address of 0.
    if (ok && address == operand->cl_vModbusAddress) {
        _cl_refusedMark::cl_fClear(cl_wAddress);
        return;
    }
    // A refused address stays, marked with the reason; the operand keeps the
    // address it had.
    if (!ok) {
        _cl_refusedMark::cl_fMark(cl_wAddress, tr("Girilen değer numerik değil!"));
        return;
    }
    // The manager decides whether the address can be assigned, and the record is written only
    // after it agrees. The taken test runs only after a refusal, to choose the message.
    if (!cl_oManager->cl_fTryAssignModbusAddress(operand, address)) {
        _cl_refusedMark::cl_fMark(cl_wAddress, cl_oManager->cl_fIsModbusAddressTaken(operand, address)
                                                   ? tr("Adresin aynısı başka değişkende kullanılmış!")
                                                   : tr("Adres aralık dışında veya aynısı kullanılmış!"));
        return;
    }
    _cl_refusedMark::cl_fClear(cl_wAddress);
    operand->cl_vModbusAddress = address;
}

} // namespace lumera
