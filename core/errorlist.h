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
    // Appends a message line without a target.
    virtual void cl_fErrorTextEkle(QString text) = 0;
    // Empties the list.
    virtual void cl_fClearitems() = 0;
};

} // namespace lumera
