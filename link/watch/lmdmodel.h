#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

namespace lumera {

class _cl_operandDataDeger;
class _cl_operandManager;
class _cl_operandUses;
class _cl_wOperandItem;

// The rows of one watch table: references to operand records of the
// project's operand manager (or empty rows), shown in three columns, the
// name, the live value and the description. It keeps no values of its own:
// the value column reads the record's live value, and by being shown in link
// mode asks the online query (or the simulation tick) for it. Set, force and
// write requests go into the record's write flags, which the query or the
// tick carries out.
class LMdModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { ColOperand = 0, ColValue = 1, ColDescription = 2 };

    // The model's parent object is the operand manager.
    explicit LMdModel(_cl_operandManager *manager);
    ~LMdModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A name that names no operand to watch is refused (false): the row
    // keeps the operand it has.
    // Appends exactly one row at the end (count is not used): the operand
    // after the one of `row` in slot order when `row` refers to one (empty
    // when that one cannot be watched), else an empty row.
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // The operand of a row; null for an empty row or a row out of range.
    _cl_operandDataDeger *cl_fOperand(int row) const;
    void cl_fSetOperand(int row, _cl_operandDataDeger *operand);
    // Whether the operand can be a row of a watch table (it has a value).
    static bool cl_fWatchable(const _cl_operandDataDeger *operand);
    static bool cl_fIsInput(const _cl_operandDataDeger *operand);
    // Why the cell takes no entry (what a double-click on it says), or empty
    // when it does.
    QString cl_fWhyNotEditable(const QModelIndex &index) const;
    // Why a name typed into the operand column names no operand a row can
    // watch, or empty when it does. An empty name empties the row.
    QString cl_fWhyNotWatched(const QString &name) const;

    _cl_operandManager *cl_oOperandManager;
    QList<_cl_wOperandItem *> cl_oRows; // owned
    bool cl_vLinkMode = false; // follows the manager's live-values flag

public slots:
    void cl_vLinkModeSet(bool on);
    // New live values stand in the records: the value column is shown again
    // (and so asks for the next ones) while live values are on.
    void cl_fLinkValuesUpdate();
    void cl_fSatrEkle(int row);
    void cl_fBitSet(int row, bool on);
    // Writes the typed text by the one rule for typed values; false (with
    // the reason) when it writes nothing, else the value asked to be written.
    bool cl_fNumerikSet(int row, const QString &text, QString *stored = nullptr, QString *reason = nullptr);
    void cl_fSatrSil(int row);
    void cl_fTumTablolardaOperandSil(lumera::_cl_operandDataDeger *operand);
    // Adds the rows that show an operand to the project's tally of uses.
    void cl_fTallyUses(lumera::_cl_operandUses *uses);
    // Rows emptied by a deletion show the operand of the name and type they
    // lost again, where the manager has one.
    void cl_fTakeLostOperands();
    void cl_fAktifTabloyaOperandEkle(lumera::_cl_operandDataDeger *operand);
    // "F0" forces an input to 0, "F1" to 1, "Nrm" gives it back to the field.
    void cl_fForceBitSet(int row, const QString &mode);

private:
    void cl_fAskForValue(_cl_operandDataDeger *operand) const;
};

} // namespace lumera
