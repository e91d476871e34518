#pragma once

#include <QString>

namespace lumera {

// The editor's find and error list as the parts that report into it see it:
// the build and the panel compiler with lines that lead to the place they
// name, the operand pages with plain message lines. The editor's find list
// panel implements it; a reporter is handed a pointer by the editor.
class _cl_errorList
{
public:
    // What a click on a line opens.
    enum Kind {
        KindText = -1,        // a message line without a target
        KindLadderObject = 0, // (page number, item number)
        KindCProgram = 1,     // (item number of the C program, 0)
        KindPanelObject = 2,  // (page number, object number)
        KindMessagePage = 4,  // (place of the page in the message panel, place of its item from 1 or 0)
        // A cell of a side page's table or a field of its form, by the
        // page's own numbers (cl_fAddCellEntry):
        KindDataLogCell = 5, // (-1, row of the data log's table or -1, _cl_logtab::Place)
        KindPidCell = 6,     // (place of the block in the PID panel, row key, column)
        KindOperandCell = 7, // (-1, slot of the operand, column of the operand table)
        KindGroupCell = 8,   // (place of the group among the groups, member's position or -1, column)
        KindKonfigCell = 9,  // (slot and tag table of a module, row of the table, column: _cl_konfigPlace)
    };
    // What a line tells: a plain line, a warning the work went on past, or
    // an error that stopped it.
    enum Severity { SeverityPlain, SeverityWarning, SeverityError };

    virtual ~_cl_errorList() = default;

    // Appends a line; its text is also its tool tip.
    virtual void cl_fAddEntry(int first, int second, const QString &text, int kind) = 0;
    // Appends a line that tells its severity and, for an object, the name of
    // the property to mend ("Adres_modbus adres"; empty for the object as a
    // whole): a click selects the object and opens that property.
    virtual void cl_fAddFinding(int first, int second, const QString &text, int kind, Severity severity,
                                const QString &property) = 0;
    // Appends a line that leads to a cell: `first` and `second` name its
    // page and row, `column` its column, as the kind says.
    virtual void cl_fAddCellEntry(int first, int second, int column, const QString &text, int kind)
    {
        Q_UNUSED(column)
        cl_fAddEntry(first, second, text, kind);
    }
    // Appends a message line without a target.
    virtual void cl_fErrorTextEkle(QString text) = 0;
    // Empties the list.
    virtual void cl_fClearitems() = 0;
};

} // namespace lumera
