#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumera {

class _cl_operandDataDeger;
class _cl_operandManager;
class _cl_workbook;

// Moves operands of a project's operand manager in bulk, without a window:
// the operand data file (.zdq, operand records as the project file keeps them)
// for moving declarations between projects, the operand workbook (.xlsx) for
// people, and numbered copies of one operand. The operand table page asks for
// the file names and shows the outcome. A file is read all or nothing: a data
// file that cannot be read whole, or a file that would take the project past
// its operand limit, changes nothing; of a file that is read, every record or
// row passes the same checks as a declaration typed on the page (the CPU's
// retentive limit included) before anything is made, and each refusal
// becomes one entry for the error list.
class _cl_operandExchange
{
    Q_DECLARE_TR_FUNCTIONS(_cl_operandExchange)

public:
    // retentiveLimit: how many retentive operands the project's CPU keeps;
    // negative for no limit.
    explicit _cl_operandExchange(_cl_operandManager *manager, int retentiveLimit = -1);

    // Headers of the workbook's first row, in column order: the declaration
    // fields, then the array size.
    static QStringList cl_fWorkbookHeaders();
    static constexpr int cl_cArrayColumn = 8;

    // The operand data file: an int32 count, then the records. False when the
    // file cannot be written.
    bool cl_fWriteDataFile(const QString &path, QString *error = nullptr) const;

    struct _cl_readResult
    {
        bool cl_vOpened = false;
        bool cl_vDamaged = false;     // the file cannot be read whole: nothing taken
        bool cl_vOverLimit = false;   // the file would pass the operand limit: nothing taken
        bool cl_vNoOperandSheet = false; // no sheet of the workbook holds the operand table
        QString cl_vReason;              // why, for the three above, and why a file was not opened
        int cl_vCount = 0;            // records the file announces (data file)
        int cl_vRead = 0;             // records or rows read (blank rows not counted)
        int cl_vTaken = 0;            // operands made, updated or found as the file has them
        int cl_vRefused = 0;          // records or rows refused with an entry
        bool cl_vSameNames = false;   // records dropped because the name exists
        bool cl_vSomeFailed = false;  // rows refused that the user should look at
        QStringList cl_vErrors;       // entries for the error list, in file order
    };

    // Records whose name exists are dropped; the others are made in new slots
    // without their Modbus address. A record the data file would not write
    // back (a sub-program's parameter, a hidden or fixed record) is refused
    // with an entry, so that a read and a write keep the same operands.
    _cl_readResult cl_fReadDataFile(const QString &path);

    // The workbook of every listed operand (system operands and sub-program
    // parameters included), headers in row 1.
    void cl_fFillWorkbook(_cl_workbook &book) const;
    bool cl_fWriteWorkbook(const QString &path, QString *error = nullptr) const;

    // The operand table is the first sheet whose first row begins with the
    // name header; its rows from 2 to the last used one are read, blank ones
    // passed over. A row with a system name renames that system operand; any
    // other row makes or updates the operand of its name.
    _cl_readResult cl_fReadWorkbook(const QString &path);
    _cl_readResult cl_fReadWorkbook(const _cl_workbook &book);
    // Whether the sheet's first row carries the operand table's headers.
    static bool cl_fIsOperandSheet(const _cl_workbook &book);

    // The name of copy k (from 0) of an operand, before an existing name is
    // made unique: Tag12 -> Tag13, Tag14 ...; Motor -> Motor_cln1, Motor_cln2 ...
    static QString cl_fCopyName(const QString &sourceName, int k);
    // Makes count copies of source (type, array, retention and power-on value;
    // a Modbus address from the pool when the source has one). Stops early
    // when the manager is full or a name would grow beyond the length limit;
    // the message then says why.
    QList<_cl_operandDataDeger *> cl_fDuplicate(_cl_operandDataDeger *source, int count, QString *message);

    // Whether the operand belongs in the data file / the workbook.
    static bool cl_fInDataFile(const _cl_operandDataDeger *operand);
    static bool cl_fInWorkbook(const _cl_operandDataDeger *operand);

    // How many operands the manager can still make.
    int cl_fFreeSlots() const;

private:
    _cl_operandManager *cl_oManager;
    int cl_vRetentiveLimit;
};

} // namespace lumera
