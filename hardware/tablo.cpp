#include "hardware/tablo.h"

#include "core/inputrefusal.h"
#include "core/maskedcaret.h"
#include "core/numbertext.h"
#include "core/operandgrammar.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "core/refusedcellentry.h"
#include "hardware/ctext.h"
#include "hardware/listcells.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

namespace lumera {

namespace {

// A name of letters a-z, A-Z, digits and underscores that does not start with
// a digit and is no reserved word, optionally followed by an index: a number
// or such a name in square brackets. Constants are not tag names: they would
// become member names of the generated C.
const QRegularExpression &tagNameExpression()
{
    static const QRegularExpression expression(
        cl_fVariableRegex(cl_fTruthWords() + cl_fPointerQualifierWords()));
    return expression;
}

_cl_tagitem *rowAt(const _cl_tagtablo *table, const QModelIndex &index)
{
    if (!table || !index.isValid() || index.row() >= _cl_tagtablo::cl_vSatirKapasitesi)
        return nullptr;
    return table->cl_oSatirlar[index.row()];
}

// A limit of the module's file, read in the precision the typed value is read
// in: a float limit of 9.9 lies below the 9.9 typed, which it would refuse.
bool isLimit(const QString &text, double *value)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok && value)
        *value = v;
    return ok;
}

} // namespace

_cl_tablo::_cl_tablo(QObject *parentModule, _cl_operandManager *operandManager)
    : QStyledItemDelegate(parentModule), cl_oSinyal(new _cl_signalobjesi(this)),
      cl_oOperandManager(operandManager)
{}

bool _cl_tablo::cl_fAdKontrol(const QString &name)
{
    bool isNumber = false;
    name.toInt(&isNumber);
    if (isNumber)
        return false;
    name.left(1).toInt(&isNumber);
    if (isNumber)
        return false;
    QString copy = name;
    copy.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!tagNameExpression().match(copy).hasMatch())
        return false;
    return name.size() != 1;
}

QString _cl_tablo::cl_fKeptHint()
{
    return tr("PLC'deki değer kalır");
}

QString _cl_tablo::cl_fKeptHintTip()
{
    return tr("PLC bu değeri enerji kesilince de saklar. Boş bırakılırsa PLC'nin sakladığı değer kalır; "
              "yazılan bir değer ise her enerjilenmede bu değeri verir.");
}

void _cl_tablo::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const _cl_tagitem *row = rowAt(cl_oTablo, index);
    if (index.column() != 1 || !row || !row->cl_fTypedOverKept() || !option->text.isEmpty())
        return;
    option->text = cl_fKeptHint();
    option->font.setItalic(true);
    option->palette.setBrush(QPalette::Text, option->palette.brush(QPalette::PlaceholderText));
}

QWidget *_cl_tablo::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                 const QModelIndex &index) const
{
    const _cl_tagitem *row = rowAt(cl_oTablo, index);
    if (!row || !row->cl_vGorunur)
        return nullptr;
    if (index.column() == 0) {
        auto *edit = new QLineEdit(parent);
        edit->setReadOnly(!row->cl_vAdDuzenlenir);
        return edit;
    }
    if (index.column() != 1)
        return nullptr;
    const bool editable = row->cl_vDegerDuzenlenir;
    switch (row->cl_vEditor) {
    case _cl_tagitem::cl_vEditorSayi:
        if (!editable)
            return nullptr;
        {
            auto *edit = new QLineEdit(parent);
            edit->setMaxLength(30);
            _cl_inputRefusal::cl_fInstall(edit);
            if (row->cl_fTypedOverKept())
                edit->setPlaceholderText(cl_fKeptHint());
            return edit;
        }
    case _cl_tagitem::cl_vEditorIpAdresi:
        if (!editable)
            return nullptr;
        {
            auto *edit = new QLineEdit(parent);
            edit->setInputMask(QStringLiteral("000.000.000.000;_"));
            _cl_maskedCaret::cl_fInstall(edit);
            return edit;
        }
    case _cl_tagitem::cl_vEditorSecim: {
        // Each choice in the words of the language shown, carrying its key.
        auto *combo = new QComboBox(parent);
        for (const QString &key : row->cl_vSecenekler)
            combo->addItem(row->cl_fGosterilen(key), key);
        return combo;
    }
    case _cl_tagitem::cl_vEditorOnay:
        return new QCheckBox(parent);
    case _cl_tagitem::cl_vEditorMetin:
        return editable ? new QLineEdit(parent) : nullptr;
    default:
        return nullptr;
    }
}

void _cl_tablo::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const _cl_tagitem *row = rowAt(cl_oTablo, index);
    if (!row || !row->cl_vGorunur)
        return;
    if (index.column() == 0) {
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->setText(row->cl_vAd);
        // Opened again after a refusal: the name that was refused, to be mended.
        _cl_refusedCellEntry::cl_fRestore(editor, index);
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->setCurrentIndex(combo->findData(row->cl_vDeger));
    else if (auto *box = qobject_cast<QCheckBox *>(editor))
        box->setChecked(row->cl_vDeger != QLatin1String("0"));
    else if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setText(row->cl_vDeger);
    // Opened again after a refusal: the text that was refused, to be mended.
    _cl_refusedCellEntry::cl_fRestore(editor, index);
}

void _cl_tablo::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const _cl_tagitem *row = rowAt(cl_oTablo, index);
    if (!row || !row->cl_vGorunur || !editor)
        return;
    // A new entry ends what was said of the one before: a refusal of this
    // one says its own reason again.
    _cl_refusalNote::cl_fHide(editor);
    if (index.column() == 0)
        cl_fCommitName(editor, model, index);
    else if (index.column() == 1)
        cl_fCommitValue(editor, model, index);
}

void _cl_tablo::cl_fRefuseAtCell(QLineEdit *edit, const QModelIndex &index, const QString &typed,
                                 const QString &reason) const
{
    listcells::tellAtCell(edit, reason);
    emit cl_oSinyal->cl_SDataLimit(reason);
    _cl_refusedCellEntry::cl_fKeep(edit, index, typed, reason);
}

void _cl_tablo::cl_fCommitName(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    _cl_tagitem *row = rowAt(cl_oTablo, index);
    const QString name = edit->text();
    if (name == row->cl_vAd)
        return;
    // A refused name leaves the row its own.
    const auto refuse = [this, edit, &index, &name](const QString &reason) {
        cl_fRefuseAtCell(edit, index, name, reason);
    };
    const bool acceptable = cl_fAdKontrol(name);
    if (cl_oOperandManager->cl_fFindOperand(name)) {
        refuse(tr("Aynı isim projede tanımlanmış!"));
        return;
    }
    // The configuration's check slots raise the flag before the emit returns.
    cl_oOperandManager->cl_vTagNameTaken = false;
    emit cl_oSinyal->cl_fTagAdCheckModul(name, cl_oTablo->cl_vSlotMetni.toInt(), cl_vTabloNo, index.row());
    if (cl_oOperandManager->cl_vTagNameTaken) {
        refuse(tr("Aynı isim projede tanımlanmış!"));
        return;
    }
    if (!acceptable) {
        refuse(tr("Girilmiş değişken adı hatalı!"));
        return;
    }
    if (_cl_operandDataDeger *operand = cl_oOperandManager->cl_fFindOperand(row->cl_vAd))
        cl_oOperandManager->cl_fRenameOperand(operand, name);
    row->cl_vAd = name;
    model->setData(index, name, Qt::EditRole);
}

void _cl_tablo::cl_fCommitValue(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    _cl_tagitem *row = rowAt(cl_oTablo, index);
    switch (row->cl_vEditor) {
    case _cl_tagitem::cl_vEditorSecim: {
        auto *combo = qobject_cast<QComboBox *>(editor);
        if (!combo || combo->currentIndex() < 0)
            return;
        // The row keeps the choice's key; the cell shows its words.
        const QString value = combo->currentData().toString();
        emit row->cl_fSignalValChanged(value);
        row->cl_vDeger = value;
        model->setData(index, row->cl_fGosterilen(value), Qt::EditRole);
        return;
    }
    case _cl_tagitem::cl_vEditorOnay: {
        auto *box = qobject_cast<QCheckBox *>(editor);
        if (!box)
            return;
        const QString value = box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        row->cl_vDeger = value;
        model->setData(index, value, Qt::EditRole);
        emit row->cl_fSignalValChanged(value);
        return;
    }
    case _cl_tagitem::cl_vEditorIpAdresi:
    case _cl_tagitem::cl_vEditorMetin: {
        auto *edit = qobject_cast<QLineEdit *>(editor);
        if (!edit)
            return;
        const QString typed = edit->text();
        // A text with a rule of its own (a server's host or port, which go
        // into a console line) or an address the build could not write is
        // refused under the cell with its reason, and opens again as typed
        // for the user to mend.
        const QString refusal = cl_fValueRefusal(*row, typed);
        if (!refusal.isEmpty()) {
            cl_fRefuseAtCell(edit, index, typed, refusal);
            return;
        }
        const QString value = row->cl_vMetinDenetimi ? typed.trimmed() : typed;
        const bool changed = value != row->cl_vDeger;
        row->cl_vDeger = value;
        model->setData(index, value, Qt::EditRole);
        if (changed)
            emit row->cl_fSignalValChanged(value);
        return;
    }
    case _cl_tagitem::cl_vEditorSayi:
        break;
    default:
        return;
    }

    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    const QString value = edit->text();
    // A kept operand's row left empty gives the operand no power-on value:
    // it starts with what the controller kept.
    if (value.trimmed().isEmpty() && row->cl_fTypedOverKept()) {
        row->cl_vDeger.clear();
        model->setData(index, QString(), Qt::EditRole);
        return;
    }
    const QString refusal = cl_fValueRefusal(*row, value);
    if (!refusal.isEmpty()) {
        cl_fRefuseAtCell(edit, index, value, refusal);
        return;
    }
    // Kept as the number it names ("0x10" as 16).
    const QString stored = _cl_numberText::cl_fStoredText(value);
    row->cl_vDeger = stored;
    model->setData(index, stored, Qt::EditRole);
}

QString _cl_tablo::cl_fValueRefusal(const _cl_tagitem &row, const QString &value)
{
    switch (row.cl_vEditor) {
    case _cl_tagitem::cl_vEditorMetin:
        return row.cl_vMetinDenetimi ? row.cl_vMetinDenetimi(value.trimmed()) : QString();
    case _cl_tagitem::cl_vEditorIpAdresi: {
        // An address is four numbers of 0..255, as the build writes it into
        // the program; the empty mask ("...") leaves it unset.
        QString numbers;
        if (value == QLatin1String("...") || ctext::ipv4Arguments(value, numbers))
            return QString();
        return tr("Geçersiz IP adresi: %1 (her bölüm 0...255 arasında olmalıdır)").arg(value);
    }
    case _cl_tagitem::cl_vEditorSayi:
        break;
    default:
        return QString();
    }
    if (value.trimmed().isEmpty() && row.cl_fTypedOverKept())
        return QString();
    // Read as every door reads a number: "0x10" is 16, while "010" (the
    // octal 8 to C), "0x1G" and "1e" are refused with their reasons.
    const QString notANumber = _cl_numberText::cl_fRefusal(value);
    if (!row.cl_vAralikKontrol)
        return notANumber;
    double minimum = 0;
    double maximum = 0;
    if (!isLimit(row.cl_vMin, &minimum))
        return tr("Hata");
    // Without a usable maximum the entry is taken as it stands.
    if (!isLimit(row.cl_vMax, &maximum))
        return QString();
    if (!notANumber.isEmpty())
        return notANumber;
    double number = 0;
    _cl_numberText::cl_fValue(value, &number);
    if (number < minimum || number > maximum)
        return tr("Girilen değer ") + QString::number(minimum, 'g', 6) + QStringLiteral(" ... ") +
               QString::number(maximum, 'g', 6) + tr(" arasında olmalıdır!");
    return QString();
}

void _cl_tablo::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                     const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

} // namespace lumera
