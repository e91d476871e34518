#include "hardware/modbustablo.h"

#include "core/operandmanager.h"
#include "hardware/listcells.h"
#include "hardware/modbusmasterliste.h"

#include <QComboBox>
#include <QLineEdit>

namespace lumera {

namespace {

const char *context()
{
    return _cl_modbustablo::staticMetaObject.className();
}

_cl_modbusmastersatir *rowAt(const _cl_modbusmasterliste *table, const QModelIndex &index)
{
    if (!table || !index.isValid())
        return nullptr;
    return table->cl_vModbusSatirlari.value(index.row());
}

} // namespace

_cl_modbustablo::_cl_modbustablo(_cl_operandManager *operandManager, QObject *parent)
    : QStyledItemDelegate(parent), cl_oSinyal(new _cl_signalobjesi2(this)), cl_oOperandManager(operandManager)
{}

QWidget *_cl_modbustablo::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                       const QModelIndex &index) const
{
    switch (index.column()) {
    case 2:
        return listcells::dataTypeCombo(parent);
    case 3:
    case 4:
    case 7:
        return listcells::lineEdit(parent, 30);
    case 5:
        return listcells::operationCombo(parent, context());
    default:
        return listcells::lineEdit(parent);
    }
}

void _cl_modbustablo::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const _cl_modbusmastersatir *row = rowAt(cl_oTablo, index);
    if (!row)
        return;
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        if (index.column() == 2)
            combo->setCurrentText(row->cl_vVeriTipi);
        else if (index.column() == 5)
            listcells::selectOperation(combo, row->cl_vIslem);
        return;
    }
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    switch (index.column()) {
    case 0:
        edit->setText(QString::number(row->cl_vCihazAdresi));
        break;
    case 1:
        edit->setText(row->cl_vVeriAdresi);
        break;
    case 3:
        edit->setText(row->cl_vPlcTag);
        break;
    case 4:
        edit->setText(row->cl_vDurumTag);
        break;
    case 6:
        edit->setText(QString::number(row->cl_vVeriBoyu));
        break;
    case 7:
        edit->setText(row->cl_vAktifTag);
        break;
    default:
        break;
    }
}

void _cl_modbustablo::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    _cl_modbusmastersatir *row = rowAt(cl_oTablo, index);
    if (!row || !editor)
        return;
    const int column = index.column();
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const QString shown = combo->currentText();
        if (column == 2)
            row->cl_vVeriTipi = shown;
        else if (column == 5)
            row->cl_vIslem = listcells::storedOperation(shown, context());
        else
            return;
        model->setData(index, shown, Qt::EditRole);
        return;
    }
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    const QString text = edit->text();
    QString refusal;
    switch (column) {
    case 0:
    case 6: {
        int value = 0;
        refusal = listcells::byteRangeError(text, value, context());
        if (refusal.isEmpty())
            (column == 0 ? row->cl_vCihazAdresi : row->cl_vVeriBoyu) = value;
        break;
    }
    case 1: {
        bool ok = false;
        text.toInt(&ok);
        if (ok)
            row->cl_vVeriAdresi = text;
        else
            refusal = tr("Değer sayısal olmalıdır!");
        break;
    }
    case 3:
    case 4:
    case 7: {
        QString &field = column == 3 ? row->cl_vPlcTag : column == 4 ? row->cl_vDurumTag : row->cl_vAktifTag;
        _cl_operandDataDeger *own = column == 3   ? row->cl_oPlcOperand
                                    : column == 4 ? row->cl_oDurumOperand
                                                  : row->cl_oAktifOperand;
        const int tableId = cl_oTablo->cl_vTabloNo;
        refusal = listcells::tagNameError(
            text, own, cl_oOperandManager,
            [&] { emit cl_oSinyal->cl_fTagAdCheck(text, index.row(), column, tableId); },
            tr("Aynı değişken ismi tanımlı!"), context());
        if (refusal.isEmpty()) {
            listcells::renameOperand(cl_oOperandManager, own, text);
            field = text;
        }
        break;
    }
    default:
        return;
    }
    if (!refusal.isEmpty()) {
        emit cl_oSinyal->cl_SDataLimit(refusal);
        return;
    }
    model->setData(index, text, Qt::EditRole);
}

void _cl_modbustablo::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

} // namespace lumera
