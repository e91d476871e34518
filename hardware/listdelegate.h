#pragma once

#include "core/operandmanager.h"
#include "core/refusedcellentry.h"
#include "hardware/listcells.h"
#include "hardware/modbusmasterliste.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <utility>
#include <vector>

namespace lumera {

class _cl_operandManager;

// Item delegate of a Modbus master or Ethernet tag table page, over the row
// kind and the signal object of its list. A subclass names its row list and
// describes its columns; the editor a cell gets, the rule an entry must pass
// and the row field it is stored in all follow from its column. Refusals go
// out as one message each through the signal object, with nothing stored.
// Texts are translated in the subclass's context.
template <class RowType, class SignalObject> class _cl_listDelegate : public QStyledItemDelegate
{
public:
    using Row = RowType;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    _cl_modbusmasterliste *cl_oTablo = nullptr;
    SignalObject *cl_oSinyal;
    _cl_operandManager *cl_oOperandManager;

protected:
    // What a column holds, which decides its editor and its rule.
    enum class Kind {
        Text,           // free text
        DataAddress,    // a register or coil address, 0..65535
        NetworkAddress, // a device's unit address on the network, 0..255
        Byte,           // an integer of 1..255
        Length,         // how many values the row moves, 1..255, a group's worth
        DataType,       // chosen from the data types
        Operation,      // chosen from the operations, stored untranslated
        Tag,            // the name of one of the row's operands
    };
    enum TagRename { RenameAtOnce, RenameAtRefresh };

    struct Column
    {
        static Column text(QString Row::*field) { return {Kind::Text, -1, field}; }
        static Column dataAddress(QString Row::*field) { return {Kind::DataAddress, -1, field}; }
        static Column networkAddress(QString Row::*field) { return {Kind::NetworkAddress, -1, field}; }
        static Column byte(qint32 Row::*field) { return {Kind::Byte, -1, nullptr, field}; }
        // The row's length: more than one value asks for the group its PLC
        // tag names.
        static Column length() { return {Kind::Length, -1, nullptr, &Row::cl_vVeriBoyu}; }
        static Column dataType() { return {Kind::DataType, -1, &Row::cl_vVeriTipi}; }
        static Column operation() { return {Kind::Operation, -1, &Row::cl_vIslem}; }
        // takenMessage (untranslated) refuses a name another row of the
        // configuration carries. With RenameAtRefresh the operand keeps its
        // name until the configuration's next operand refresh.
        static Column tag(QString Row::*name, _cl_operandDataDeger *Row::*operand, int maxLength,
                          const char *takenMessage, TagRename rename = RenameAtOnce)
        {
            return {Kind::Tag, maxLength, name, nullptr, operand, takenMessage, rename};
        }

        // The PLC tag: with a length above one it names the group of the values.
        static Column plcTag(int maxLength, const char *takenMessage, TagRename rename = RenameAtOnce)
        {
            Column column = tag(&Row::cl_vPlcTag, &Row::cl_oPlcOperand, maxLength, takenMessage, rename);
            column.namesGroup = true;
            return column;
        }

        // Picked from a list in a combo rather than typed.
        bool isChoice() const { return kind == Kind::DataType || kind == Kind::Operation; }
        // Held as a number in the row.
        bool isNumber() const { return kind == Kind::Byte || kind == Kind::Length; }

        Kind kind;
        int maxLength;                                 // of the line editor; -1 for none
        QString Row::*textField;                       // where every kind but Byte is stored
        qint32 Row::*numberField = nullptr;            // where a Byte is stored
        _cl_operandDataDeger *Row::*operand = nullptr; // a Tag's own operand
        const char *takenMessage = nullptr;
        TagRename rename = RenameAtOnce;
        bool namesGroup = false;
    };

    // rows: the table's list of this row kind; columns: in table order.
    _cl_listDelegate(_cl_operandManager *operandManager, QList<Row *> _cl_modbusmasterliste::*rows,
                     std::vector<Column> columns, QObject *parent)
        : QStyledItemDelegate(parent), cl_oSinyal(new SignalObject(this)), cl_oOperandManager(operandManager),
          cl_vRows(rows), cl_vColumns(std::move(columns))
    {}

private:
    const char *context() const { return metaObject()->className(); }
    Row *rowAt(const QModelIndex &index) const;
    const Column *columnAt(int column) const;
    // Checks an entered text against its column's rule and stores it in the
    // row: the refusal message, or empty when stored.
    QString store(Row &row, const Column &column, const QModelIndex &index, const QString &text) const;

    QList<Row *> _cl_modbusmasterliste::*cl_vRows;
    std::vector<Column> cl_vColumns;
};

template <class RowType, class SignalObject>
RowType *_cl_listDelegate<RowType, SignalObject>::rowAt(const QModelIndex &index) const
{
    if (!cl_oTablo || !index.isValid())
        return nullptr;
    return (cl_oTablo->*cl_vRows).value(index.row());
}

template <class RowType, class SignalObject>
auto _cl_listDelegate<RowType, SignalObject>::columnAt(int column) const -> const Column *
{
    if (column < 0 || column >= int(cl_vColumns.size()))
        return nullptr;
    return &cl_vColumns[column];
}

template <class RowType, class SignalObject>
QWidget *_cl_listDelegate<RowType, SignalObject>::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                               const QModelIndex &index) const
{
    const Column *column = columnAt(index.column());
    if (!column)
        return listcells::lineEdit(parent);
    switch (column->kind) {
    case Kind::DataType:
        return listcells::dataTypeCombo(parent);
    case Kind::Operation:
        return listcells::operationCombo(parent, context());
    default:
        return listcells::lineEdit(parent, column->maxLength);
    }
}

template <class RowType, class SignalObject>
void _cl_listDelegate<RowType, SignalObject>::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const Row *row = rowAt(index);
    const Column *column = columnAt(index.column());
    if (!row || !column)
        return;
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        if (column->kind == Kind::DataType)
            combo->setCurrentText(row->*column->textField);
        else if (column->kind == Kind::Operation)
            listcells::selectOperation(combo, row->*column->textField);
    } else if (auto *edit = qobject_cast<QLineEdit *>(editor); edit && !column->isChoice()) {
        edit->setText(column->isNumber() ? QString::number(row->*column->numberField)
                                         : row->*column->textField);
        // Opened again after a refusal: the text that was refused, to be mended.
        _cl_refusedCellEntry::cl_fRestore(edit, index);
    }
}

template <class RowType, class SignalObject>
void _cl_listDelegate<RowType, SignalObject>::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                           const QModelIndex &index) const
{
    Row *row = rowAt(index);
    const Column *column = columnAt(index.column());
    if (!row || !column || !editor)
        return;
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const QString shown = combo->currentText();
        if (column->kind == Kind::DataType) {
            // The row's own operand takes the row's type: a place that holds
            // it and would not read it so keeps the row's type as it is, and
            // is named beside the cell and in the banner.
            _cl_operandDataDeger *own = row->cl_oPlcOperand;
            const QString refusal = own && row->cl_vVeriBoyu <= 1 && cl_oOperandManager
                                        ? cl_oOperandManager->cl_fRetypeRefusal(own, shown)
                                        : QString();
            if (!refusal.isEmpty()) {
                listcells::tellAtCell(combo, refusal);
                emit cl_oSinyal->cl_SDataLimit(refusal);
                return;
            }
            row->*column->textField = shown;
        } else if (column->kind == Kind::Operation)
            row->*column->textField = listcells::storedOperation(shown, context());
        else
            return;
        model->setData(index, shown, Qt::EditRole);
        return;
    }
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit || column->isChoice())
        return;
    const QString text = edit->text();
    const QString refusal = store(*row, *column, index, text);
    if (!refusal.isEmpty()) {
        // Said beside the cell, and in the window's message banner; the
        // cell opens again with what was typed, for the user to mend.
        listcells::tellAtCell(edit, refusal);
        emit cl_oSinyal->cl_SDataLimit(refusal);
        _cl_refusedCellEntry::cl_fKeep(edit, index, text, refusal);
        return;
    }
    // The cell shows what the row holds now.
    model->setData(index,
                   column->isNumber() ? QString::number(row->*column->numberField) : row->*column->textField,
                   Qt::EditRole);
}

template <class RowType, class SignalObject>
QString _cl_listDelegate<RowType, SignalObject>::store(Row &row, const Column &column,
                                                       const QModelIndex &index, const QString &text) const
{
    switch (column.kind) {
    case Kind::DataAddress:
    case Kind::NetworkAddress: {
        const QString refusal = column.kind == Kind::DataAddress ? listcells::dataAddressError(text)
                                                                 : listcells::networkAddressError(text);
        if (!refusal.isEmpty())
            return refusal;
        // Kept as the number it is ("007" and " 7 " are 7).
        row.*column.textField = QString::number(text.trimmed().toInt());
        return QString();
    }
    case Kind::Byte:
    case Kind::Length: {
        int value = 0;
        QString refusal = listcells::byteRangeError(text, value, context());
        if (refusal.isEmpty() && column.kind == Kind::Length)
            refusal = listcells::groupError(cl_oOperandManager, row.cl_vPlcTag, value);
        if (refusal.isEmpty())
            row.*column.numberField = value;
        return refusal;
    }
    case Kind::Tag: {
        _cl_operandDataDeger *own = row.*column.operand;
        const int tableId = cl_oTablo->cl_vTabloNo;
        QString refusal = listcells::tagNameError(
            text, own, cl_oOperandManager,
            [&] { emit cl_oSinyal->cl_fTagAdCheck(text, index.row(), index.column(), tableId); },
            QCoreApplication::translate(context(), column.takenMessage), context());
        if (refusal.isEmpty() && column.namesGroup)
            refusal = listcells::groupError(cl_oOperandManager, text, row.cl_vVeriBoyu);
        if (!refusal.isEmpty())
            return refusal;
        if (column.rename == RenameAtOnce)
            listcells::renameOperand(cl_oOperandManager, own, text);
        break;
    }
    default: // free text
        break;
    }
    row.*column.textField = text;
    return QString();
}

template <class RowType, class SignalObject>
void _cl_listDelegate<RowType, SignalObject>::updateEditorGeometry(QWidget *editor,
                                                                   const QStyleOptionViewItem &option,
                                                                   const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

} // namespace lumera
