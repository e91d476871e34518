/*
 * Feeds a table view from a list of row items, each pointing to an operand record or to none.
 * Reading goes through data(), which also raises the record's read request while live values are
 * on; cl_fLinkValuesUpdate() makes the view call it again, and so the polling goes on. Writing and
 * forcing do not touch the shown text: they leave requests on the record or hand it to
 * _cl_operandValue. When an operand is deleted its rows stay, empty, and remember what they lost
 * until cl_fTakeLostOperands() finds it again or another operand is set.
 */
#include "link/watch/lmdmodel.h"

#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/operandvalue.h"
#include "link/watch/woperanditem.h"

namespace lumera {

// A table made while live values are on (a table added during link mode or
// the simulation) shows them from its first row on, as the tables made
// before do.
LMdModel::LMdModel(_cl_operandManager *manager)
    : QAbstractTableModel(manager), cl_oOperandManager(manager),
      cl_vLinkMode(manager && manager->cl_vSimulasyonStatus)
{}

LMdModel::~LMdModel()
{
    qDeleteAll(cl_oRows);
}

int LMdModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : cl_oRows.size();
}

int LMdModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

_cl_operandDataDeger *LMdModel::cl_fOperand(int row) const
{
    // The range check lets callers pass -1 or a row that is gone and test only for null.
    if (row < 0 || row >= cl_oRows.size())
        return nullptr;
    return cl_oRows.at(row)->cl_oOperand;
}

void LMdModel::cl_fSetOperand(int row, _cl_operandDataDeger *operand)
{
    if (row < 0 || row >= cl_oRows.size())
        return;
    cl_oRows.at(row)->cl_oOperand = operand;
    // Forgets the operand lost earlier, so that a later cl_fTakeLostOperands() cannot bring it
    // back over this choice. A null operand empties the row for good in the same way.
    cl_oRows.at(row)->cl_vLost = {};
    cl_fAskForValue(operand);
    emit dataChanged(index(row, ColOperand), index(row, ColDescription));
}

// A row that gets its operand while live values are on asks for the value at
// once, so the next poll step reads it whether or not the cell is painted
// before then.
void LMdModel::cl_fAskForValue(_cl_operandDataDeger *operand) const
{
    // A request of 2 marks a read under way; setting it back to 1 would take the record out of
    // that read.
    if (cl_vLinkMode && operand && operand->cl_vLinkRequest != 2)
        operand->cl_vLinkRequest = 1;
}

bool LMdModel::cl_fWatchable(const _cl_operandDataDeger *operand)
{
    // Null counts as not watchable, so callers can hand in the result of a search unchecked.
    if (!operand || operand->cl_vHidden)
        return false;
    const QString &type = operand->cl_vDataType;
    return type != QLatin1String("Sbt") && type != QLatin1String("Combo") &&
           type != QLatin1String("CheckBox");
}

bool LMdModel::cl_fIsInput(const _cl_operandDataDeger *operand)
{
    // Matches "IP[" anywhere in the system name, not just at its start.
    return operand && operand->cl_vSystemName.contains(QLatin1String("IP["));
}

QVariant LMdModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    // The index leads to the record itself, so this const method can still change the record's
    // request state below. An empty row asks for nothing.
    _cl_operandDataDeger *operand = cl_fOperand(index.row());
    if (!operand)
        return QString();
    switch (index.column()) {
    case ColOperand:
        return operand->cl_vName;
    case ColDescription:
        return operand->cl_vDescription;
    case ColValue: {
        if (!cl_vLinkMode)
            return QString();
        // Being shown is how the table asks the online query for the value;
        // a record whose read is under way keeps its place in that read.
        if (operand->cl_vLinkRequest != 2)
            operand->cl_vLinkRequest = 1;
        // An input counts as forced to 0 when its force 0 text reads "00", and forced to 1 when
        // its force 1 text reads "01". An input forced to 1 whose live value is "1" is shown as
        // "F1".
        const bool forced = cl_fIsInput(operand) && (operand->cl_vForce0Text == QLatin1String("00") ||
                                                     operand->cl_vForce1Text == QLatin1String("01"));
        return forced ? QStringLiteral("F") + operand->cl_vLiveValue : operand->cl_vLiveValue;
    }
    default:
        break;
    }
    return QString();
}

bool LMdModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != ColOperand ||
        index.row() >= cl_oRows.size())
        return false;
    const QString name = value.toString().trimmed();
    // The same check that words the refusal decides here, so a name is refused exactly when there
    // is a reason to show.
    if (!cl_fWhyNotWatched(name).isEmpty())
        return false;
    // An empty name is an accepted entry: it sets null and so clears the row.
    cl_fSetOperand(index.row(), name.isEmpty() ? nullptr : cl_oOperandManager->cl_fFindOperand(name));
    return true;
}

QString LMdModel::cl_fWhyNotWatched(const QString &name) const
{
    if (name.isEmpty())
        return QString();
    const _cl_operandDataDeger *operand = cl_oOperandManager->cl_fFindOperand(name);
    if (!operand)
        return tr("\"%1\" adında tanımlı bir operand yok.").arg(name);
    if (!cl_fWatchable(operand))
        return tr("\"%1\" izlenemez: değeri olan bir operand değil.").arg(name);
    return QString();
}

QVariant LMdModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    switch (section) {
    case ColOperand:
        return tr("Operand");
    case ColValue:
        return tr("Değer");
    case ColDescription:
        return tr("Açıklama");
    default:
        break;
    }
    return QVariant();
}

Qt::ItemFlags LMdModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The value cell can be edited only while live values are on, so its flags change with
    // cl_vLinkMode.
    switch (index.column()) {
    case ColOperand:
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    case ColValue:
        return cl_vLinkMode ? Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled
                            : Qt::ItemIsEnabled;
    default:
        break;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QString LMdModel::cl_fWhyNotEditable(const QModelIndex &index) const
{
    if (!index.isValid())
        return QString();
    // An empty operand is reported before the offline state, since a row without an operand has no
    // value to enter in either mode. An empty answer means there is nothing to explain.
    switch (index.column()) {
    case ColValue:
        if (!cl_fOperand(index.row()))
            return tr("Önce bu satırın Operand hücresine bir operand yazınız.");
        if (!cl_vLinkMode)
            return _cl_operandValue::cl_fOfflineMessage();
        return QString();
    case ColDescription:
        return tr("Açıklama operand tablosunda değiştirilir.");
    default:
        return QString();
    }
}

bool LMdModel::insertRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(count)
    if (parent.isValid())
        return false;
    // Stays null, giving an empty row, when row is -1, when that row is out of range or empty, and
    // when the following operand is missing or not watchable.
    _cl_operandDataDeger *next = nullptr;
    if (row != -1) {
        if (const _cl_operandDataDeger *current = cl_fOperand(row)) {
            next = cl_oOperandManager->cl_fNextOperandAfter(current->cl_vName);
            if (!cl_fWatchable(next))
                next = nullptr;
        }
    }
    // The new row goes to the end wherever `row` points. With 4 rows and row 1 given, the operand
    // after that of row 1 appears in row 4. The view must be told this same position before the
    // list grows.
    const int last = cl_oRows.size();
    beginInsertRows(QModelIndex(), last, last);
    cl_oRows.append(new _cl_wOperandItem(next));
    endInsertRows();
    cl_fAskForValue(next);
    return true;
}

void LMdModel::cl_vLinkModeSet(bool on)
{
    // The mode is stored before the signal, because the view reads data() and flags() again in
    // answer to it. All columns are announced; the value cells then fill or go blank.
    cl_vLinkMode = on;
    if (!cl_oRows.isEmpty())
        emit dataChanged(index(0, ColOperand), index(cl_oRows.size() - 1, ColDescription));
}

void LMdModel::cl_fLinkValuesUpdate()
{
    // The repaint this causes calls data() for the visible cells, which raises their requests
    // again. Rows that are not painted are not asked for here.
    if (cl_vLinkMode && !cl_oRows.isEmpty())
        emit dataChanged(index(0, ColValue), index(cl_oRows.size() - 1, ColValue));
}

void LMdModel::cl_fSatrEkle(int row)
{
    insertRows(row, 1);
}

void LMdModel::cl_fBitSet(int row, bool on)
{
    // An empty row or one out of range is passed over without a message.
    if (_cl_operandDataDeger *operand = cl_fOperand(row))
        _cl_operandValue::cl_fAskToWrite(operand, on ? QStringLiteral("1") : QStringLiteral("0"));
}

bool LMdModel::cl_fNumerikSet(int row, const QString &text, QString *stored, QString *reason)
{
    return _cl_operandValue::cl_fRequestWrite(cl_fOperand(row), text, stored, reason);
}

void LMdModel::cl_fForceBitSet(int row, const QString &mode)
{
    _cl_operandDataDeger *operand = cl_fOperand(row);
    if (!operand)
        return;
    // The two force bits work in opposite senses: force 0 acts when its bit is 0, force 1 when its
    // bit is 1. So "F0" clears both, "F1" sets both, and "Nrm" leaves force 0 set and force 1
    // clear, where neither acts.
    if (mode == QLatin1String("F0")) {
        operand->cl_vForce0Clear = true;
        operand->cl_vForce1Clear = true;
    } else if (mode == QLatin1String("F1")) {
        operand->cl_vForce1Set = true;
        operand->cl_vForce0Set = true;
    } else if (mode == QLatin1String("Nrm")) {
        operand->cl_vForce1Clear = true;
        operand->cl_vForce0Set = true;
    } else {
        return;
    }
    // Raised last, once the bits are chosen; an unknown mode has returned by now and leaves no
    // write pending.
    operand->cl_vWritePending = true;
}

void LMdModel::cl_fSatrSil(int row)
{
    if (row < 0 || row >= cl_oRows.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // Taking the item out of the list and deleting it must both happen between the begin and end
    // calls, so that the view never counts a row that has gone.
    delete cl_oRows.takeAt(row);
    endRemoveRows();
}

void LMdModel::cl_fTumTablolardaOperandSil(_cl_operandDataDeger *operand)
{
    if (!operand)
        return;
    for (int row = 0; row < cl_oRows.size(); ++row) {
        // A reference to the row's own pointer, so setting it to null below empties the row
        // itself.
        _cl_operandDataDeger *&shown = cl_oRows[row]->cl_oOperand;
        // The name is compared too, so a row holding another record of the same name is emptied as
        // well.
        if (shown && (shown == operand || shown->cl_vName == operand->cl_vName)) {
            // Must come before the pointer is cleared, as the name to look for later is taken from
            // the record.
            cl_oRows[row]->cl_vLost = _cl_lostOperand::cl_fOf(shown);
            shown = nullptr;
            emit dataChanged(index(row, ColOperand), index(row, ColDescription));
        }
    }
}

void LMdModel::cl_fTallyUses(_cl_operandUses *uses)
{
    for (const _cl_wOperandItem *row : qAsConst(cl_oRows))
        uses->cl_fAdd(row->cl_oOperand);
}

void LMdModel::cl_fTakeLostOperands()
{
    for (int row = 0; row < cl_oRows.size(); ++row) {
        _cl_wOperandItem *item = cl_oRows.at(row);
        // Skips rows in use and rows that were empty by choice; only those emptied by a deletion
        // have something to take back.
        if (item->cl_oOperand || item->cl_vLost.cl_fIsEmpty())
            continue;
        _cl_operandDataDeger *operand = cl_oOperandManager->cl_fFindOperand(item->cl_vLost.cl_vName);
        // Finding the name is not enough: the record must also match what was lost. Setting it
        // clears cl_vLost, so a restored row is not handled twice.
        if (item->cl_vLost.cl_fMatches(operand))
            cl_fSetOperand(row, operand);
    }
}

void LMdModel::cl_fAktifTabloyaOperandEkle(_cl_operandDataDeger *operand)
{
    // Row -1 asks for an empty row, which is then the last one. A null operand leaves it empty.
    insertRows(-1, 1);
    if (operand)
        cl_fSetOperand(cl_oRows.size() - 1, operand);
}

} // namespace lumera
