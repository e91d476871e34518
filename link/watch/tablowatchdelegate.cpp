#include "link/watch/tablowatchdelegate.h"

#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "core/refusedcellentry.h"
#include "core/shownastext.h"
#include "link/watch/editbuton.h"
#include "link/watch/lmdmodel.h"
#include "link/watch/wbitsetreset.h"
#include "link/watch/wipforcebitsetreset.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace lumera {

_cl_tablowatch_delegate::_cl_tablowatch_delegate(LMdModel *model, QObject *parent)
    : QStyledItemDelegate(parent), cl_oModel(model)
{}

QStringList _cl_tablowatch_delegate::cl_fOperandNames() const
{
    QStringList names;
    const _cl_operandManager *manager = cl_oModel->cl_oOperandManager;
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        const _cl_operandDataDeger *operand = manager->cl_vSlots[slot];
        if (LMdModel::cl_fWatchable(operand))
            names.append(operand->cl_vName);
    }
    return names;
}

QWidget *_cl_tablowatch_delegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                               const QModelIndex &index) const
{
    Q_UNUSED(option)
    const int row = index.row();
    switch (index.column()) {
    case LMdModel::ColOperand: {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setFrame(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setMinimumWidth(int(cl_oGlobalEnv->cl_fScaleX(50)));
        combo->addItems(cl_fOperandNames());
        return combo;
    }
    case LMdModel::ColDescription: {
        const _cl_operandDataDeger *operand = cl_oModel->cl_fOperand(row);
        // The operand's description is the project's text: shown as it stands.
        QLabel *label = cl_fTextLabel(operand ? operand->cl_vDescription : QString(), parent);
        label->setAutoFillBackground(true);
        return label;
    }
    case LMdModel::ColValue:
        break;
    default:
        return nullptr;
    }

    _cl_operandDataDeger *operand = cl_oModel->cl_fOperand(row);
    if (!operand)
        return nullptr;
    QWidget *editor = nullptr;
    if (operand->cl_vDataType == QLatin1String("Bit")) {
        if (LMdModel::cl_fIsInput(operand)) {
            auto *force = new _cl_wIPForcebitsetreset(row, parent);
            connect(force, &_cl_wIPForcebitsetreset::cl_fSetSign, cl_oModel, &LMdModel::cl_fForceBitSet);
            editor = force;
        } else {
            auto *setReset = new _cl_wbitsetreset(row, parent);
            connect(setReset, &_cl_wbitsetreset::cl_fSetSign, cl_oModel, &LMdModel::cl_fBitSet);
            editor = setReset;
        }
    } else {
        auto *edit = new _cl_editButon(row, operand->cl_vLiveValue, parent);
        LMdModel *model = cl_oModel;
        connect(edit, &_cl_editButon::cl_fSetData, edit, [model, edit](int at, const QString &text) {
            QString stored;
            QString reason;
            if (model->cl_fNumerikSet(at, text, &stored, &reason))
                edit->cl_fShowTaken(stored);
            else
                edit->cl_fShowRefused(reason);
        });
        editor = edit;
    }
    editor->setAutoFillBackground(true);
    return editor;
}

void _cl_tablowatch_delegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (index.column() != LMdModel::ColOperand)
        return;
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    const QString text = index.data(Qt::DisplayRole).toString();
    const int found = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0)
        combo->setCurrentIndex(found);
    else
        combo->setEditText(text);
    // Opened again after a refusal: the name that was refused, to be mended.
    _cl_refusedCellEntry::cl_fRestore(editor, index);
    // What is typed replaces the name, as in a text cell: a key that opens
    // the cell starts a new name instead of being added to the one watched.
    if (QLineEdit *field = combo->lineEdit())
        field->selectAll();
}

void _cl_tablowatch_delegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                           const QModelIndex &index) const
{
    // Only the operand column stores anything; values go through the
    // editors' own signals as write requests.
    if (index.column() != LMdModel::ColOperand)
        return;
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    // A new entry ends what was said of the one before.
    if (QWidget *viewport = editor->parentWidget())
        _cl_refusalNote::cl_fHide(viewport);
    // A name that is not an operand to watch is said where it was typed,
    // and the row goes on watching what it watched.
    const QString refusal = cl_oModel->cl_fWhyNotWatched(combo->currentText().trimmed());
    if (!refusal.isEmpty()) {
        if (QWidget *viewport = editor->parentWidget())
            _cl_refusalNote::cl_fShow(viewport, refusal, editor->geometry());
        // What was typed stays in the cell, to be mended; Escape leaves it.
        _cl_refusedCellEntry::cl_fKeep(editor, index, combo->currentText(), refusal);
        return;
    }
    model->setData(index, combo->currentText(), Qt::EditRole);
}

void _cl_tablowatch_delegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                   const QModelIndex &index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}

} // namespace lumera
