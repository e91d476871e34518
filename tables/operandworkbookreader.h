#pragma once

#include "tables/operandexchange.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>

namespace lumera {

class _cl_operandDataDeger;
class _cl_operandManager;
class _cl_workbook;

// Reads the operand table of a workbook into a project's operand manager,
// every check first: each row from the second to the sheet's last used one is
// checked against the rules of the operand page and against the rows above
// it (one name once, one Modbus address once, no more retentive operands
// than the CPU keeps), and only when the rows fit into the manager are the
// ones that passed applied. Blank rows are passed over; a row that fails a
// check changes nothing and leaves one entry for the error list. Cells the
// read cannot take as the user meant them (a formula without its result, a
// date) refuse their row rather than being read as something else.
class _cl_operandWorkbookReader
{
    Q_DECLARE_TR_FUNCTIONS(_cl_operandWorkbookReader)

public:
    _cl_operandWorkbookReader(_cl_operandManager *manager, int retentiveLimit);

    // The sheet must be the operand table (_cl_operandExchange::cl_fIsOperandSheet);
    // another sheet reads nothing and says so.
    _cl_operandExchange::_cl_readResult cl_fRead(const _cl_workbook &book);

private:
    // One row that passed every check, as it is to be applied.
    struct _cl_plannedRow
    {
        _cl_operandDataDeger *cl_oOperand = nullptr; // existing operand, or the system operand to rename
        bool cl_vRename = false;
        QString cl_vName;
        QString cl_vDescription;
        QString cl_vType;
        QString cl_vPowerOn;
        bool cl_vRetentive = false;
        int cl_vAddress = -1;
        bool cl_vSetArray = false; // the workbook has the array size column
        int cl_vArraySize = 0;
    };

    // Checks one row; false with the entry's text when it is refused. A row
    // that needs no change leaves `planned` untouched.
    bool cl_fCheckRow(const _cl_workbook &book, int row, QList<_cl_plannedRow> &planned, QString &error);
    void cl_fApply(const _cl_plannedRow &row);

    _cl_operandManager *cl_oManager;
    int cl_vRetentiveLimit;
    int cl_vRetentiveCount = 0;
    int cl_vLastColumn = 7;
    QSet<QString> cl_vNames;  // names of the rows above
    QSet<int> cl_vAddresses;  // Modbus addresses the rows above take
};

} // namespace lumera
