#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QVariant>

namespace lumera {

// One sheet of an .xlsx workbook held as a table of cells: the operand tables
// and the retentive values are written into it and read back from it. Rows and
// columns count from 1, as a spreadsheet shows them (A1 is row 1, column 1).
//
// A cell holds a text, a number or a truth value; an empty cell holds nothing.
// cl_fLoad reads one sheet of a file (the first unless told otherwise),
// whoever wrote it: shared and inline texts, numbers, truth values, dates
// (numbers the file formats as a date or a time, and date cells), the cached
// results of formulas. A formula whose result the file does not keep (a
// program that writes formulas without computing them) is a cell of its own
// kind: it reads as empty, but cl_fIsUncomputedFormula tells it apart from an
// empty cell, so that a reader does not take it for a value the user left
// out. The used range is the smallest block holding every non-empty cell.
// cl_fSaveAs writes the cells and the column widths as a one-sheet workbook
// through a temporary file beside the target, so a failed save leaves an
// existing file as it was; the temporary files of saves that were killed are
// removed by the next save of the same file. Failures are reported by the
// result and cl_fErrorText.
class _cl_workbook
{
    Q_DECLARE_TR_FUNCTIONS(_cl_workbook)

public:
    // The largest sheet a workbook can have; cells beyond it are refused.
    static constexpr int cl_vMaxRows = 1048576;
    static constexpr int cl_vMaxColumns = 16384;
    // The longest text one cell can hold.
    static constexpr int cl_vMaxTextLength = 32767;
    // The largest workbook file read (the bound of the workbook kind of
    // files read from outside): only a regular file up to it is opened.
    static constexpr qint64 cl_vMaxFileBytes = 64 * 1024 * 1024;

    // Replaces everything held with a sheet of the file (0 the first, in the
    // order the workbook lists its sheets). On failure the workbook is left
    // empty, with one exception: a sheet with more than `rowLimit` rows
    // holding a cell is read no further than the first row past the limit,
    // which fails with cl_fRowLimitPassed() true and keeps the rows within
    // it (for a reader that only looks at its first rows, or that can tell
    // the user before paying for a sheet it could not take anyway).
    bool cl_fLoad(const QString &path, int sheet = 0, int rowLimit = cl_vMaxRows);
    bool cl_fRowLimitPassed() const { return cl_vRowLimitPassed; }
    // How many sheets the file of the last successful load holds.
    int cl_fSheetCount() const { return cl_vSheetCount; }
    bool cl_fSaveAs(const QString &path);
    QString cl_fErrorText() const { return cl_vError; }
    // Why the last cl_fSaveAs failed, in the system's words, without the
    // path (cl_fErrorText names both).
    QString cl_fSaveErrorReason() const { return cl_vErrorReason; }
    void cl_fClear();

    // Stores a value: a text as text, any number type as a number, a bool as a
    // truth value; an empty text or an invalid value empties the cell. False,
    // and nothing stored, for a cell outside the sheet, a text longer than a
    // cell can hold or a number that is not finite.
    bool cl_fWrite(int row, int col, const QVariant &value);
    // QString, double, bool or QDateTime (a date cell of a loaded file); an
    // invalid value for an empty cell and for an uncomputed formula.
    QVariant cl_fRead(int row, int col) const;
    // A loaded formula cell whose result the file does not keep.
    bool cl_fIsUncomputedFormula(int row, int col) const;
    // The cell as text: numbers in their shortest exact form ("40001", "2.5"),
    // truth values "TRUE"/"FALSE", dates in ISO form, empty for an empty
    // cell.
    QString cl_fReadText(int row, int col) const;

    // Width in characters, as a spreadsheet counts it; 0 for the default.
    void cl_fSetColumnWidth(int col, double width);
    double cl_fColumnWidth(int col) const { return cl_vWidths.value(col, 0.0); }

    // The used range; all four are 0 when the sheet is empty.
    int cl_fFirstRow() const;
    int cl_fLastRow() const;
    int cl_fFirstColumn() const;
    int cl_fLastColumn() const;
    int cl_fCellCount() const { return cl_vCellCount; }

    static QString cl_fCellName(int row, int col); // (2, 3) -> "C2"

private:
    friend class _cl_workbookSheetReader;
    // Stores without the checks of cl_fWrite (the reader has made them).
    void cl_fPut(int row, int col, const QVariant &value);
    // A failed save: the reason, and the text naming the path with it.
    void cl_fFail(const QString &path, const QString &reason);

    // row -> column -> value; an uncomputed formula is held as an empty
    // text, which no other cell can be (an empty text empties a cell).
    QMap<int, QMap<int, QVariant>> cl_vRows;
    QMap<int, double> cl_vWidths;
    int cl_vCellCount = 0;
    int cl_vSheetCount = 0;
    QString cl_vError;
    QString cl_vErrorReason;
    bool cl_vRowLimitPassed = false;
};

} // namespace lumera
