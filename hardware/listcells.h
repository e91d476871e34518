#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace lumera {

class _cl_operandDataDeger;
class _cl_operandManager;

// Cell editors and cell rules that the Modbus master and Ethernet tag
// delegates share. Texts are translated in the context the delegate names.
namespace listcells {

QLineEdit *lineEdit(QWidget *parent, int maxLength = -1);
// "Bit", "Word", "Double word", "Integer", "Real", untranslated.
QComboBox *dataTypeCombo(QWidget *parent);
// The translated operation names, in their stored order.
QComboBox *operationCombo(QWidget *parent, const char *context);
// Selects the stored operation's position; the first when it is unknown.
void selectOperation(QComboBox *combo, const QString &stored);
// The untranslated name to store for the text a combo shows.
QString storedOperation(const QString &shown, const char *context);

// An integer of 1..255 (device address, data length): the refusal message,
// or empty with the value set.
QString byteRangeError(const QString &text, int &value, const char *context);

// The rules the build holds a master row to, checked where the row is typed
// as well, so that a cell takes nothing the build then refuses. Each gives
// the refusal message (translated in the list delegates' shared context),
// or empty.
// A register or coil address: an integer of 0..65535 (16 bits on the wire).
QString dataAddressError(const QString &text);
// The unit address of a device on the network: an integer of 0..255.
QString networkAddressError(const QString &text);
// A row moving more than one value names, in its PLC tag, an operand group
// of at least as many elements.
QString groupError(_cl_operandManager *manager, const QString &plcTag, int length);

// An operand group as the project answers for it: its variable (empty when
// there is no such group), its element count and type.
struct Group
{
    QString variable;
    int count = 0;
    int type = 0;
};
Group askGroup(_cl_operandManager *manager, const QString &name);

// Says the reason of a refused entry beside the cell it was typed into.
void tellAtCell(QWidget *editor, const QString &reason);

// The rules of a tag cell (PLC, status or enable tag): a valid identifier,
// not the name of another operand than the row's own, and not carried by
// another row of the configuration, which askConfiguration asks with the tag
// name check signal. Returns the refusal message or the empty text.
QString tagNameError(const QString &name, const _cl_operandDataDeger *own, _cl_operandManager *manager,
                     const std::function<void()> &askConfiguration, const QString &takenMessage,
                     const char *context);

// Gives the row's operand the new name through the operand manager, so every
// page and view that shows the operand follows.
void renameOperand(_cl_operandManager *manager, _cl_operandDataDeger *own, const QString &name);

} // namespace listcells
} // namespace lumera
