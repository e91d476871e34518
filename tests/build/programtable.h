#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace lumera::test {

class TableProject;

// One program of the compile table: a project built by `build` on the
// shipped command library with real CPU and module classes.
struct ProgramRow
{
    QString name;
    std::function<void(TableProject &)> build;
    // The row fills slots with the extremes of their ranges: warnings about
    // what those values do (an overflow, an index beyond an array) are the
    // program's own.
    bool extremeValues = false;
    // The C file the row's program text is written to.
    QString fileName() const;
};

// What the build makes of a row before anything is compiled.
struct GeneratedProgram
{
    // Why the row went wrong before the compiler: empty when it did not.
    QString failure;
    // Validation let the program through: its text is compiled.
    bool validated = false;
    // The findings of the objects validation refused and the build set
    // aside before the rest passed.
    QStringList refused;
    QString text;
    int cpu = -1;
};

// The rows: every CPU model (the panel objects on screens of the models with
// an operator panel), every ladder command of the library with sample,
// smallest and largest slot values, every expansion module with all its
// options on, messages on every route, PID blocks, groups and data logging.
// The panel's pictures go into the environment's project folder.
QList<ProgramRow> programRows();

// Runs the build's generators and its validation on the row's project.
// Validation may refuse objects: every finding must then name the object (an
// entry at its page and item) and the slot (the text begins with the slot's
// caption); the objects are set aside and the rest is built again, so that
// it is compiled all the same. Otherwise the failure says what was found.
GeneratedProgram generateRow(const ProgramRow &row);

// Whether a compiler warning stands on a line the generator copies from the
// controller's literal program text (the warnings the program text has
// always had), and not on anything the generator adds.
bool isLiteralWarning(const QString &line, const QString &warning);

} // namespace lumera::test
