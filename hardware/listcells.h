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
