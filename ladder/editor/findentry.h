#pragma once

#include <QString>

class QListWidgetItem;

namespace lumera {

// One line of the find and error list: where a click leads (kind and two
// numbers, as _cl_errorList names them), the text shown and the row that
// shows it.
struct _cl_findEntry
{
    qint32 cl_vFirst = -1; // page number, C program item number, or -1 for a heading
    qint32 cl_vSecond = 0; // item number on the page, or the panel object's number
    QString cl_vText;      // the message; the row shows it after its severity word, if any
    QListWidgetItem *cl_vItem = nullptr;
    // 0 ladder object, 1 C program, 2 panel object, 3 SCADA server, 4 message page, 5 data log cell,
    // 6 PID cell, 7 operand table cell, 8 operand group member, other: no target
    qint32 cl_vKind = -1;
    // The cell's column, for the kinds that name a cell.
    qint32 cl_vColumn = -1;
    // Plain, warning or error (_cl_errorList::Severity).
    qint32 cl_vSeverity = 0;
    // The object's property the line names, opened by a click; empty for none.
    QString cl_vProperty;
};

} // namespace lumera
