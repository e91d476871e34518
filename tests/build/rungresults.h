#pragma once

#include "tests/build/pipelinefixture.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace lumera::test {

// Small rungs of the shipped command library in one project, run three
// ways, the values they leave read back per way:
// - "step driver": the generated program built for the PC simulator with a
//   driver that starts it and runs its scans one by one;
// - "simulator": the build's own simulator build and start (the runtime's
//   loop), the values read from the shared variable block;
// - "controller": the build's Cortex-M3 image (the controller build's tool
//   steps) run in the module emulator as the firmware runs it.
//
// A row is written as rungs "0(En) 18(X,Q) ; ..." (commands by index, their
// operands by name or as constants, rungs separated by ";") with variables
// "Name:Type=value" (type with "_" for a blank, "[n]" for an array, the
// value a power-on value), groups "G:{a,b}" of variables declared before
// them, and expected values "Name=value" ("A[1]=1" for an element). An
// operand "=Item" is the choice of that item in its slot ("=G" a group of
// the row). Names are the row's own: every row gets its own operands.
class RungResults
{
public:
    struct Row
    {
        QString name, rungs, variables, expected;
    };

    explicit RungResults(const QVector<Row> &rows);
    ~RungResults();

    // Builds the project and runs it the three ways; false with the reason
    // when the project could not be made (a way that fails records its
    // failure instead).
    bool run(QString *failure);

    static QStringList ways() { return {"step driver", "simulator", "controller"}; }
    // The failure of a way ("" when it ran).
    QString failure(const QString &way) const { return cl_vFailures.value(way); }
    // The value a variable of a row had after the run in a way, as text (a
    // Real with nine significant digits), or "" when not read.
    QString value(const QString &way, int row, const QString &name) const;
    // The expected value of a row's variable as text in the same form.
    QString expected(int row, const QString &name) const;
    // The variables whose value a row checks, in its order.
    QStringList checked(int row) const;

private:
    struct Variable
    {
        QString name, type; // name in the project
        int size = 0;
    };
    QString global(int row, const QString &local) const;
    bool build(QString *failure);
    void runStepDriver();
    void runSimulator();
    void runController();
    QString text(const Variable &variable, const QByteArray &bytes) const;

    QVector<Row> cl_vRows;
    std::unique_ptr<PipelineProject> cl_oProject;
    QHash<QString, Variable> cl_vVariables; // by project name
    QHash<QString, QString> cl_vFailures;
    QHash<QString, QHash<QString, QByteArray>> cl_vValues; // way -> project name -> bytes
};

} // namespace lumera::test
