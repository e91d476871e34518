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
//
// A rung may have rows, separated by "/", drawn one below the other and
// joined as the editor joins them. The objects of a rung are numbered in
// the order they are written, from 0. A row starts at the rail, or with
// "<k" after the object numbered k (its input on k's output wire); its
// objects follow one another; an object followed by ">k" ends its row with
// its output drawn to the input of the object numbered k. So the seal-in is
// "0(Start) 1(Stop) 6(Motor) / 0(Motor)>1".
//
// Rows with `steps` are run scan by scan: "In=1 > Q=1 ; In=0 > Q=0" writes
// the values before a scan and checks the others after it, one step a scan
// ("> Q=1" only checks). The runs take as many scans as the longest row;
// the simulator, which runs freely, checks a row only when the row writes
// nothing and has that many steps, on its last step. A row without steps
// checks `expected` after three scans.
class RungResults
{
public:
    struct Row
    {
        QString name, rungs, variables, expected, steps;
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
    // The steps of a row a way checks (counted from 0).
    QList<int> checkedSteps(const QString &way, int row) const;
    // The variables whose value a row checks after a step, in its order.
    QStringList checked(int row, int step) const;
    // The value a variable of a row had after a step in a way, as text (a
    // Real with nine significant digits), or "" when not read.
    QString value(const QString &way, int row, int step, const QString &name) const;
    // The expected value of a row's variable after a step, in the same form.
    QString expected(int row, int step, const QString &name) const;

    // The same for the last step of a row.
    QStringList checked(int row) const { return checked(row, lastStep(row)); }
    QString value(const QString &way, int row, const QString &name) const
    {
        return value(way, row, lastStep(row), name);
    }
    QString expected(int row, const QString &name) const { return expected(row, lastStep(row), name); }

private:
    struct Variable
    {
        QString name, type; // name in the project
        int size = 0;
    };
    struct Step
    {
        QList<QPair<QString, qint64>> writes; // project names
        QStringList checks;                   // row names
        QHash<QString, QString> wanted;       // by row name
    };
    QString global(int row, const QString &local) const;
    int lastStep(int row) const { return cl_vSteps.at(row).size() - 1; }
    bool writesNothing(int row) const;
    bool readSteps(QString *failure);
    bool placeRung(int row, const QString &rungText, const QStringList &locals, const QStringList &groups,
                   int &line, QString *failure);
    bool build(QString *failure);
    void runStepDriver();
    void runSimulator();
    void runController();
    QString text(const Variable &variable, const QByteArray &bytes) const;
    static QString key(int row, int step, const QString &name);

    QVector<Row> cl_vRows;
    QVector<QVector<Step>> cl_vSteps; // by row
    int cl_vScans = 0;
    std::unique_ptr<PipelineProject> cl_oProject;
    QHash<QString, Variable> cl_vVariables; // by project name
    QHash<QString, QString> cl_vFailures;
    QHash<QString, QHash<QString, QByteArray>> cl_vValues; // way -> key() -> bytes
};

} // namespace lumera::test
