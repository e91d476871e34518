#include "hardware/ethernettags.h"

#include "core/operandmanager.h"
#include "hardware/listcells.h"
#include "hardware/modbusmasterliste.h"

#include <QComboBox>
#include <QLineEdit>

namespace lumera {

namespace {

const char *context()
{
    return _cl_ethernettags::staticMetaObject.className();
}

_cl_ethernettagsatir *rowAt(const _cl_modbusmasterliste *table, const QModelIndex &index)
{
    if (!table || !index.isValid())
        return nullptr;
    return table->cl_vEthernetSatirlari.value(index.row());
}

} // namespace

_cl_ethernettags::_cl_ethernettags(_cl_operandManager *operandManager, QObject *parent)
    : QStyledItemDelegate(parent), cl_oSinyal(new _cl_signalobjesi3(this)), cl_oOperandManager(operandManager)
{}

QWidget *_cl_ethernettags::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &index) const
{
    switch (index.column()) {
    case 1:
        return listcells::dataTypeCombo(parent);
    case 4:
        return listcells::operationCombo(parent, context());
    case 6:
        return listcells::lineEdit(parent, 30);
    default:
        return listcells::lineEdit(parent);
    }
}

void _cl_ethernettags::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const _cl_ethernettagsatir *row = rowAt(cl_oTablo, index);
    if (!row)
        return;
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        if (index.column() == 1)
            combo->setCurrentText(row->cl_vVeriTipi);
        else if (index.column() == 4)
            listcells::selectOperation(combo, row->cl_vIslem);
        return;
    }
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    switch (index.column()) {
    case 0:
        edit->setText(row->cl_vVeriAdresi);
        break;
    case 2:
        edit->setText(row->cl_vPlcTag);
        break;
    case 3:
        edit->setText(row->cl_vDurumTag);
        break;
    case 5:
        edit->setText(QString::number(row->cl_vVeriBoyu));
        break;
    case 6:
        edit->setText(row->cl_vAktifTag);
        break;
    case 7:
        edit->setText(row->cl_vAgAdresi);
        break;
    default:
        break;
    }
}

void _cl_ethernettags::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    _cl_ethernettagsatir *row = rowAt(cl_oTablo, index);
    if (!row || !editor)
        return;
    const int column = index.column();
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const QString shown = combo->currentText();
        if (column == 1)
            row->cl_vVeriTipi = shown;
        else if (column == 4)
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
        row->cl_vVeriAdresi = text;
        break;
    case 7:
        row->cl_vAgAdresi = text;
        break;
    case 5: {
        int value = 0;
        refusal = listcells::byteRangeError(text, value, context());
        if (refusal.isEmpty())
            row->cl_vVeriBoyu = value;
        break;
    }
    case 2:
    case 3:
    case 6: {
        QString &field = column == 2 ? row->cl_vPlcTag : column == 3 ? row->cl_vDurumTag : row->cl_vAktifTag;
        _cl_operandDataDeger *own = column == 2   ? row->cl_oPlcOperand
                                    : column == 3 ? row->cl_oDurumOperand
                                                  : row->cl_oAktifOperand;
        const QString taken =
            column == 6 ? tr("Aynı değişken ismi tanımlı!") : tr("Aynı isim projede tanımlanmış!");
        const int tableId = cl_oTablo->cl_vTabloNo;
        refusal = listcells::tagNameError(
            text, own, cl_oOperandManager,
            [&] { emit cl_oSinyal->cl_fTagAdCheck(text, index.row(), column, tableId); }, taken, context());
        if (refusal.isEmpty()) {
            // The PLC tag's operand takes the new name at the configuration's
            // next operand refresh.
            if (column != 2)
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

void _cl_ethernettags::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

} // namespace lumera
