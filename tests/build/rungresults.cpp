/*
 * Turns rows of small ladder rungs into one project, runs that project three ways and keeps the
 * raw bytes of the variables the rows check. run() builds first, because the three runs share the
 * project, the parsed steps and the variable table filled there. A way that fails leaves a message
 * in cl_vFailures and the next way still runs. global() keeps the rows' variables apart inside the
 * one project, and key() files the bytes by row, step and name. value() and expected() both end in
 * text(), so the two sides can be compared as strings.
 */
#include "tests/build/rungresults.h"

#include "build/simulatoroptions.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "platform/sharedmemory.h"
#include "tests/peers/moduleemulator/moduleemulator.h"
#include "tests/support/testenvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtEndian>

#include <cstring>

namespace lumera::test {

namespace {

// runSimulator() attaches to the block by this name, clears kMemorySize of it and reads the
// variables from it at their offsets.
const QString kMemoryName = QStringLiteral("Tgrzd\\DTY_IFA_CAJVL");
constexpr int kMemorySize = 30720;

// Runs a program in a folder: its output, or the reason it failed.
bool runTool(const QString &program, const QStringList &arguments, const QString &folder, QByteArray *output,
             QString *failure)
{
    // *output is overwritten on success and failure alike, while *failure is touched only when the
    // run did not succeed.
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // waitForStarted() is false for a program that can't be launched, so the two-minute wait is
    // entered only for one that runs.
    const bool finished = process.waitForStarted() && process.waitForFinished(120000);
    if (!finished)
        process.kill();
    *output = process.readAllStandardOutput();
    const QByteArray errors = process.readAllStandardError();
    // The exit code means something only after a normal exit, so the exit status is tested before
    // it.
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    *failure = QStringLiteral("%1 ended with %2 (%3): %4")
                   .arg(QFileInfo(program).fileName())
                   .arg(process.exitStatus() == QProcess::NormalExit ? QStringLiteral("exit code")
                                                                     : QStringLiteral("a crash, signal"))
                   .arg(process.exitCode())
                   .arg(QString::fromLocal8Bit(errors).left(2000));
    return false;
}

// The low `size` bytes of a value, least significant first; higher bytes are dropped. 300 in two
// bytes is 2C 01, and -2 is FE FF.
QByteArray littleEndian(qint64 value, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xff);
    return bytes;
}

// Bytes a variable takes in the block. A Bit fills a whole byte, and a type not named here counts
// as four bytes.
int sizeOf(const QString &type)
{
    if (type == QLatin1String("Bit") || type == QLatin1String("Byte"))
        return 1;
    return type == QLatin1String("Word") ? 2 : 4;
}

} // namespace

// Only stores the rows; they are parsed when run() is called, so mistakes in them show up there.
RungResults::RungResults(const QVector<Row> &rows) : cl_vRows(rows) {}

RungResults::~RungResults() = default;

// Row 3's "Motor" becomes "r3_Motor", which lets rows reuse names in one project. An element
// "A[1]" becomes "r3_A[1]", the name build() gives the element's own operand.
QString RungResults::global(int row, const QString &local) const
{
    return QStringLiteral("r%1_%2").arg(row).arg(local);
}

// Motor in row 3 after step 0 is "3/0/Motor". The name stands last so that runStepDriver() can
// take the key apart again.
QString RungResults::key(int row, int step, const QString &name)
{
    return QStringLiteral("%1/%2/%3").arg(row).arg(step).arg(name);
}

// Nothing can be written between the scans of the free-running simulator, so checkedSteps() uses
// this to leave out rows that depend on writes.
bool RungResults::writesNothing(int row) const
{
    for (const Step &step : cl_vSteps.at(row))
        if (!step.writes.isEmpty())
            return false;
    return true;
}

// Every row as its steps: a row without steps is three scans, checked after
// the last.
bool RungResults::readSteps(QString *failure)
{
    // Both are built up below, by appending and by taking a maximum, so they have to start empty.
    cl_vSteps.clear();
    cl_vScans = 0;
    for (int r = 0; r < cl_vRows.size(); ++r) {
        const Row &row = cl_vRows.at(r);
        QVector<Step> steps;
        // A row without steps becomes two empty texts and "> Q=1": two steps that do nothing but
        // use up a scan, then one that checks. Empty parts of `steps` are kept as well, so a
        // trailing ";" adds a scan without checks.
        const QStringList texts = row.steps.isEmpty()
                                      ? QStringList{QString(), QString(), QStringLiteral("> ") + row.expected}
                                      : row.steps.split(';');
        for (const QString &text : texts) {
            Step step;
            // "In=1 > Q=1" splits into "In=1 " and " Q=1". A text without ">" only writes.
            const QString writes = text.section('>', 0, 0), checks = text.section('>', 1);
            for (const QString &item : writes.split(' ', Qt::SkipEmptyParts)) {
                bool number = false;
                // An item without "=" has an empty value here, which is no number either, so it
                // ends in the same failure.
                const qint64 value = item.section('=', 1).toLongLong(&number);
                if (!number) {
                    *failure = QStringLiteral("%1: %2 writes no whole number").arg(row.name, item);
                    return false;
                }
                // Writes take the project name at once, since they are only used to find an
                // address. Checks below keep the row's own name, which is what key() and callers
                // use.
                step.writes.append({global(r, item.section('=', 0, 0)), value});
            }
            for (const QString &item : checks.split(' ', Qt::SkipEmptyParts)) {
                step.checks << item.section('=', 0, 0);
                // The expected value stays text until expected() knows the variable's type. If a
                // step names a variable twice, the later value replaces the earlier one.
                step.wanted.insert(item.section('=', 0, 0), item.section('=', 1));
            }
            steps << step;
        }
        // The longest row sets the number of scans for the whole project, because one scan runs
        // the rungs of all rows together.
        cl_vScans = qMax(cl_vScans, steps.size());
        cl_vSteps << steps;
    }
    return true;
}

// One rung of a row, its rows placed one below the other from `line` on and
// joined as the editor joins them.
bool RungResults::placeRung(int r, const QString &rungText, const QStringList &locals,
                            const QStringList &groups, int &line, QString *failure)
{
    PipelineProject &p = *cl_oProject;
    _cl_layer *main = p.cl_vPages.front().get();
    const QString &name = cl_vRows.at(r).name;
    // "<0 18(X,Q)>2" gives the captures "0", "18", "X,Q" and "2". The blank after "<0" matters:
    // "<018" would be read as object 01 followed by command 8. Text between matches is skipped.
    static const QRegularExpression command(
        QStringLiteral("(?:<(\\d+)\\s*)?(\\d+)(?:\\(([^)]*)\\))?(?:>(\\d+))?"));
    // These three lists grow together, so one index means the same object in each. That index is
    // also the number a rung text uses after "<" and ">".
    QList<_cl_object *> objects;
    QList<int> column, feeder; // by object: its column, and the object feeding it (-1 the rail)
    QHash<int, int> joining;   // object -> the object whose input its output is drawn to
    for (const QString &rowText : rungText.split('/')) {
        int previous = -1;
        for (auto it = command.globalMatch(rowText); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // An object with ">k" has its output drawn elsewhere, so nothing may follow it in its
            // row.
            if (previous != -1 && joining.contains(previous)) {
                *failure =
                    QStringLiteral("%1: a row ends where its output is drawn to another row").arg(name);
                return false;
            }
            // Without "<k" an object is fed by its left neighbour, or by the rail (-1) when it is
            // the first of its row.
            int fed = previous;
            if (!m.captured(1).isEmpty()) {
                fed = m.captured(1).toInt();
                // "<k" can only point back to an object already placed, since its column is needed
                // below.
                if (fed >= objects.size()) {
                    *failure = QStringLiteral("%1: no object %2 to start a row after").arg(name).arg(fed);
                    return false;
                }
            }
            QStringList operands = m.captured(3).isEmpty() ? QStringList() : m.captured(3).split(',');
            // p.choice() needs the placed object, so "=Item" slots are left empty for place() and
            // filled right after it.
            QMap<int, QString> choices; // slot -> item
            for (int slot = 0; slot < operands.size(); ++slot) {
                QString &operand = operands[slot];
                if (operand.startsWith('=')) {
                    const QString item = operand.mid(1);
                    // Only a group of this row gets the row's prefix; other items are names of the
                    // command's own choices and stay as written.
                    choices.insert(slot, groups.contains(item) ? global(r, item) : item);
                    operand.clear();
                } else if (locals.contains(operand)) {
                    operand = global(r, operand);
                }
            }
            // One column to the right of the feeder. In "0(Start) 1(Stop) 6(Motor) / 0(Motor)>1"
            // the columns are 0, 1, 2 and, on the next line, 0 again.
            const int at = fed == -1 ? 0 : column.at(fed) + 1;
            _cl_object *object = p.place(main, m.captured(2).toInt(), at, line, operands);
            for (auto c = choices.cbegin(); c != choices.cend(); ++c)
                object->cl_fSetOperand(c.key(), p.choice(object, c.key(), c.value()));
            // Taken before the append below, so it is this object's own index.
            previous = objects.size();
            if (!m.captured(4).isEmpty())
                joining.insert(previous, m.captured(4).toInt());
            objects << object;
            column << at;
            feeder << fed;
        }
        // `line` belongs to the caller and runs on through the rungs of all rows, so that no two
        // of them are drawn on the same line.
        ++line;
    }
    // One wire per feeding object, with every object drawn to one of its
    // targets as a further source.
    QMap<int, QList<_cl_object *>> sources, targets;
    // For the seal-in "0(Start) 1(Stop) 6(Motor) / 0(Motor)>1", objects 0 and 3 go to the rail.
    // Object 1 is fed by 0 and object 2 by 1. Object 3 joins the input of 1, so the wires are {0,
    // 3} to {1} and {1} to {2}.
    for (int i = 0; i < objects.size(); ++i) {
        if (feeder.at(i) == -1) {
            p.rail(main, objects.at(i));
            continue;
        }
        // Assigned rather than appended, so a feeder with several targets is still listed once as
        // a source.
        sources[feeder.at(i)] = {objects.at(feeder.at(i))};
        targets[feeder.at(i)] << objects.at(i);
    }
    // Runs after the loop above, whose assignment would otherwise throw these extra sources away.
    // By now the whole rung is placed, so ">k" may name an object written later.
    for (auto j = joining.cbegin(); j != joining.cend(); ++j) {
        // ">k" names the object at the wire's far end, while wires are filed under their feeder,
        // hence the lookup. A k that is out of range or sits on the rail has no such wire.
        const int into = j.value() < feeder.size() ? feeder.at(j.value()) : -1;
        if (into == -1) {
            *failure =
                QStringLiteral("%1: object %2 is drawn to no wire but the rail").arg(name).arg(j.key());
            return false;
        }
        sources[into] << objects.at(j.key());
    }
    for (auto t = targets.cbegin(); t != targets.cend(); ++t)
        p.wire(main, sources.value(t.key()), t.value());
    return true;
}

// Makes the project row by row: variables and groups first, then the rungs that use them, then
// operands for checked array elements, and last a test that the writes can be carried out. It
// stops at the first mistake.
bool RungResults::build(QString *failure)
{
    if (!readSteps(failure))
        return false;
    cl_oProject = std::make_unique<PipelineProject>(QCoreApplication::applicationDirPath() +
                                                    QStringLiteral("/PLCData/clib_genel.xml"));
    PipelineProject &p = *cl_oProject;
    // A Cortex-M3 controller: the family the module emulator runs.
    p.cpu(1);
    p.markCpu();
    p.operand(QStringLiteral("CPU_Osc_1ms"), QStringLiteral("Bit"));
    p.page();
    int line = 0;
    for (int r = 0; r < cl_vRows.size(); ++r) {
        const Row &row = cl_vRows.at(r);
        QStringList locals, groups;
        for (const QString &item : row.variables.split(' ', Qt::SkipEmptyParts)) {
            const int colon = item.indexOf(':');
            const QString local = item.left(colon);
            QString type = item.mid(colon + 1);
            if (type.startsWith('{')) {
                // A group of the row's variables declared before it.
                QStringList members;
                for (const QString &member : type.mid(1).chopped(1).split(','))
                    members << global(r, member);
                // The group takes its type from its first member, so that one must be declared
                // earlier in the row.
                const _cl_operandDataDeger *first = p.cl_vOperands->cl_fFindOperand(members.value(0));
                if (!first) {
                    *failure = QStringLiteral("%1: the members of %2 are not declared").arg(row.name, local);
                    return false;
                }
                p.group(global(r, local), first->cl_vDataType, members);
                // Groups are kept out of `locals`: a rung names them only as a choice, "=G", not
                // as a plain operand.
                groups << local;
                continue;
            }
            // Taken before the next line cuts it off: "Double_word=5" gives the value "5" and the
            // type "Double word".
            const QString value = type.section('=', 1);
            type = type.section('=', 0, 0).replace('_', ' ');
            int elements = 0;
            if (type.endsWith(']')) {
                // "Word[4]" gives "4]", then 4; a plain variable stays at 0.
                elements = type.section('[', 1).chopped(1).toInt();
                type = type.section('[', 0, 0);
            }
            _cl_operandDataDeger *record = p.operand(global(r, local), type);
            record->cl_vPowerOnValue = value;
            if (elements > 0) {
                record->cl_vIsArray = true;
                record->cl_vArraySize = elements;
            } else {
                // An array has no single value to compare, so only plain variables are entered
                // here. The array elements a row checks follow after its rungs.
                cl_vVariables.insert(record->cl_vName, {record->cl_vName, type, sizeOf(type)});
            }
            locals << local;
        }
        for (const QString &rungText : row.rungs.split(';', Qt::SkipEmptyParts))
            if (!placeRung(r, rungText, locals, groups, line, failure))
                return false;
        // The elements a row checks, read through operands of their own.
        QStringList names;
        for (const Step &step : qAsConst(cl_vSteps.at(r)))
            names << step.checks;
        // For "A[1]" in row 0 the array is found as "r0_A", and an operand "r0_A[1]" of the
        // array's type is made to read the element through.
        for (const QString &name : qAsConst(names)) {
            const QString project = global(r, name);
            // Skips plain variables and elements already added for an earlier step.
            if (cl_vVariables.contains(project))
                continue;
            const _cl_operandDataDeger *array =
                p.cl_vOperands->cl_fFindOperand(global(r, name.section('[', 0, 0)));
            if (!array) {
                *failure = QStringLiteral("%1: %2 is not declared").arg(row.name, name);
                return false;
            }
            p.operand(project, array->cl_vDataType);
            cl_vVariables.insert(project, {project, array->cl_vDataType, sizeOf(array->cl_vDataType)});
        }
        for (const Step &step : qAsConst(cl_vSteps.at(r))) {
            for (const auto &write : step.writes) {
                const Variable variable = cl_vVariables.value(write.first);
                // A name missing from the table comes back with size 0. Reals are refused because
                // writes are stored as whole-number bytes. An array element passes only when the
                // row also checks it, since that is what enters it in the table.
                if (variable.size == 0 || variable.type == QLatin1String("Real")) {
                    *failure = QStringLiteral("%1: %2 is no whole-number variable to write")
                                   .arg(row.name, write.first);
                    return false;
                }
            }
        }
    }
    return true;
}

bool RungResults::run(QString *failure)
{
    if (!build(failure))
        return false;
    runController();
    runStepDriver();
    runSimulator();
    return true;
}

QList<int> RungResults::checkedSteps(const QString &way, int row) const
{
    QList<int> steps;
    if (way == QLatin1String("simulator")) {
        // Only the state after the last scan can be seen here. A shorter row would be compared
        // after more scans than it was written for, so it is left out.
        if (writesNothing(row) && cl_vSteps.at(row).size() == cl_vScans)
            steps << lastStep(row);
        return steps;
    }
    // Steps without checks are passed over, so a row without `steps` yields only step 2.
    for (int s = 0; s < cl_vSteps.at(row).size(); ++s)
        if (!cl_vSteps.at(row).at(s).checks.isEmpty())
            steps << s;
    return steps;
}

QStringList RungResults::checked(int row, int step) const
{
    return cl_vSteps.at(row).at(step).checks;
}

// Builds the controller image, sets up the emulator's memory for it and calls the program's own
// entry points. One call of appProc is one scan, with writes put into memory before it and checked
// values read after it.
void RungResults::runController()
{
    const QString way = QStringLiteral("controller");
    PipelineProject &p = *cl_oProject;
    if (!p.cl_vPipeline.cl_fLadderBinYap()) {
        cl_vFailures.insert(way, (p.warningTexts() + p.findingTexts()).join('\n'));
        return;
    }
    QFile file(compilerFolder() + QStringLiteral("ladder.bin"));
    if (!file.open(QIODevice::ReadOnly)) {
        cl_vFailures.insert(way, QStringLiteral("no ladder.bin"));
        return;
    }
    const QByteArray image = file.readAll();
    // Loaded as the firmware's loader loads a module: the image where its
    // table says, .data and .bss set up, the entry called, the published
    // entry points used.
    _cl_moduleEmulator emulator;
    // Reads word `index` of the table at the start of the image; word 3 is at byte 12. It does not
    // check the length, so it may be used only after the size test below.
    const auto abi = [&image](int index) {
        return qFromLittleEndian<quint32>(image.constData() + 4 * index);
    };
    // 48 bytes are twelve words, which covers the six taken from the table.
    if (!emulator.cl_fIsReady() || image.size() < 48) {
        cl_vFailures.insert(way, emulator.cl_fError() + QStringLiteral(" (or no module image)"));
        return;
    }
    const quint32 entry = abi(0), base = abi(1), dataLoad = abi(2), dataStart = abi(3), dataEnd = abi(4),
                  bssEnd = abi(5);
    constexpr quint32 mailbox = 0x2001F000u;
    // Records the emulator's error itself, so callers only have to return when it gives false.
    const auto call = [&](quint32 address, const QVector<quint32> &arguments) {
        const bool ok = emulator.cl_fCall(address, arguments);
        if (!ok)
            cl_vFailures.insert(way, emulator.cl_fError());
        return ok;
    };
    // Ends that lie before their starts would give negative lengths in the two copies below.
    if (!emulator.cl_fLoadImage(image, base, 0) || dataEnd < dataStart || bssEnd < dataEnd) {
        cl_vFailures.insert(way, QStringLiteral("the image does not load: ") + emulator.cl_fError());
        return;
    }
    // .bss starts where .data ends, so dataEnd closes the first copy and opens the zero fill. Both
    // must be in place before any of the program's code runs.
    emulator.cl_fWrite(dataStart, emulator.cl_fRead(dataLoad, int(dataEnd - dataStart)));
    emulator.cl_fWrite(dataEnd, QByteArray(int(bssEnd - dataEnd), '\0'));
    if (!call(entry, {0u}))
        return;
    // These words are read only after the entry call, which publishes them: word 0 is the init
    // function, word 2 the scan function and word 3 the interface table.
    const quint32 appInit = emulator.cl_fReadWord(mailbox), appProc = emulator.cl_fReadWord(mailbox + 8);
    const quint32 plcif = emulator.cl_fReadWord(mailbox + 12);
    if (!call(appInit, {}))
        return;
    // Word 8 of the interface table holds the address of the variable block, read once appInit has
    // run.
    const quint32 block = emulator.cl_fReadWord(plcif + 8 * 4);
    // Expects a name build() has declared, as the record found is used at once.
    const auto address = [&](const QString &name) {
        return block + quint32(p.cl_vOperands->cl_fFindOperand(name)->cl_vBlockOffset);
    };
    QHash<QString, QByteArray> &values = cl_vValues[way];
    for (int scan = 0; scan < cl_vScans; ++scan) {
        for (int r = 0; r < cl_vSteps.size(); ++r) {
            // A row with no step left is neither written nor read, though its rungs still run with
            // the rest.
            if (scan >= cl_vSteps.at(r).size())
                continue;
            for (const auto &write : cl_vSteps.at(r).at(scan).writes)
                emulator.cl_fWrite(address(write.first),
                                   littleEndian(write.second, cl_vVariables.value(write.first).size));
        }
        // One call scans the whole project, so the writes of all rows have to be in place before
        // it.
        if (!call(appProc, {}))
            return;
        for (int r = 0; r < cl_vSteps.size(); ++r) {
            if (scan >= cl_vSteps.at(r).size())
                continue;
            for (const QString &name : cl_vSteps.at(r).at(scan).checks) {
                const QString project = global(r, name);
                values.insert(key(r, scan, name),
                              emulator.cl_fRead(address(project), cl_vVariables.value(project).size));
            }
        }
    }
}

// Compiles the generated C text together with a small driver and runs the result once. The whole
// test goes in as arguments: writes, scans and questions in the order they are to happen.
void RungResults::runStepDriver()
{
    const QString way = QStringLiteral("step driver");
    PipelineProject &p = *cl_oProject;
    p.generateLists();
    if (!p.cl_vGen.cl_fLadderCCompile() ||
        !writeDataFile(QStringLiteral("compiler/ladder.c"), p.cl_vGen.cl_vGeneratedCode)) {
        cl_vFailures.insert(way, QStringLiteral("no program text"));
        return;
    }
    const QString folder = compilerFolder();
    QByteArray output;
    QString failure;
    // The libraries stand after the two sources, because a linker that takes static libraries in
    // order only pulls in what is already asked for.
    if (!runTool(QStandardPaths::findExecutable(QStringLiteral("gcc")),
                 simulatoroptions::compile() + simulatoroptions::link() +
                     QStringList{"-I" + folder, "-O0", "-o", "stepdriver", "ladder.c",
                                 fixturePath(QStringLiteral("build/simdriver.c")), "-L" + folder + "lib",
                                 "-lkyb", "-lm"},
                 folder, &output, &failure)) {
        cl_vFailures.insert(way, failure);
        return;
    }
    // The step of a variable: its size and byte offset ("b12", "h40", "i88").
    const auto at = [&p, this](const QString &project) {
        const int size = cl_vVariables.value(project).size;
        return (size == 1   ? QStringLiteral("b")
                : size == 2 ? QStringLiteral("h")
                            : QStringLiteral("i")) +
               QString::number(p.cl_vOperands->cl_fFindOperand(project)->cl_vBlockOffset);
    };
    // With In at byte 12 and Q at byte 13, both Bits, the step "In=1 > Q=1" becomes the arguments
    // "b12=1", "scan" and "?b13".
    QStringList steps = {QStringLiteral("init")};
    QStringList asked; // key() of every value asked for, in order
    for (int scan = 0; scan < cl_vScans; ++scan) {
        for (int r = 0; r < cl_vSteps.size(); ++r) {
            if (scan >= cl_vSteps.at(r).size())
                continue;
            for (const auto &write : cl_vSteps.at(r).at(scan).writes)
                steps << at(write.first) + QLatin1Char('=') + QString::number(write.second);
        }
        steps << QStringLiteral("scan");
        for (int r = 0; r < cl_vSteps.size(); ++r) {
            if (scan >= cl_vSteps.at(r).size())
                continue;
            for (const QString &name : cl_vSteps.at(r).at(scan).checks) {
                steps << QLatin1Char('?') + at(global(r, name));
                // Appended together with its question, so answer number i belongs to asked[i].
                asked << key(r, scan, name);
            }
        }
    }
    if (!runTool(folder + QStringLiteral("stepdriver"), steps, folder, &output, &failure)) {
        cl_vFailures.insert(way, failure);
        return;
    }
    // The driver answers each question on a line of its own, in order (the
    // program may print lines of its own between them).
    static const QRegularExpression answer(QStringLiteral("^[bhi]\\d+=-?\\d+$"));
    const QStringList lines = QString::fromUtf8(output).split('\n', Qt::SkipEmptyParts).filter(answer);
    // Answers are matched by position alone, so a missing or extra one would shift those after it
    // to the wrong variables.
    if (lines.size() != asked.size()) {
        cl_vFailures.insert(way,
                            QStringLiteral("%1 answers to %2 questions").arg(lines.size()).arg(asked.size()));
        return;
    }
    QHash<QString, QByteArray> &values = cl_vValues[way];
    for (int i = 0; i < asked.size(); ++i) {
        // Takes "3/0/Motor" apart again into row 3 and "Motor", giving "r3_Motor" to look up the
        // size with.
        const QString name = global(asked.at(i).section('/', 0, 0).toInt(), asked.at(i).section('/', 2));
        // Turned back into bytes so that this way's values have the same form as those read from
        // memory in the other two.
        values.insert(asked.at(i),
                      littleEndian(lines.at(i).section('=', 1).toLongLong(), cl_vVariables.value(name).size));
    }
}

void RungResults::runSimulator()
{
    const QString way = QStringLiteral("simulator");
    PipelineProject &p = *cl_oProject;
    SharedMemory memory;
    // `memory` has to stay attached until the end, since the values are read from it after the
    // simulator has finished.
    if (!memory.cl_fAttach(kMemoryName, kMemorySize)) {
        cl_vFailures.insert(way, memory.cl_fError());
        return;
    }
    // Cleared before the start, so that values left by an earlier run can't pass for results of
    // this one.
    std::fill_n(memory.cl_fData(), kMemorySize, 0);
    // The simulator runs its scans and ends; the setting is taken back after.
    const bool limited = qEnvironmentVariableIsSet("LUMERA_SIM_SCANS");
    const QByteArray limit = qgetenv("LUMERA_SIM_SCANS");
    // A process gets its environment when it is started, so the limit must be set before the build
    // that also starts the simulator.
    qputenv("LUMERA_SIM_SCANS", QByteArray::number(cl_vScans));
    // Runs on each way out of the function. A variable that was set but empty is put back as
    // empty, which is why `limited` is kept beside the value.
    const auto restore = qScopeGuard([limited, &limit] {
        if (limited)
            qputenv("LUMERA_SIM_SCANS", limit);
        else
            qunsetenv("LUMERA_SIM_SCANS");
    });
    if (!p.cl_vPipeline.cl_fCompileSimulator()) {
        cl_vFailures.insert(way, (p.warningTexts() + p.findingTexts()).join('\n'));
        return;
    }
    QProcess *simulator = p.cl_vPipeline.cl_fSimulatorProcess();
    // A simulator still running after a minute counts as failed, just like a crash or a non-zero
    // exit code.
    if (!simulator->waitForFinished(60000) || simulator->exitStatus() != QProcess::NormalExit ||
        simulator->exitCode() != 0) {
        cl_vFailures.insert(way, QStringLiteral("the simulator died (%1)").arg(simulator->exitCode()));
        return;
    }
    QHash<QString, QByteArray> &values = cl_vValues[way];
    for (int r = 0; r < cl_vSteps.size(); ++r) {
        for (const int step : checkedSteps(way, r)) {
            for (const QString &name : checked(r, step)) {
                const Variable variable = cl_vVariables.value(global(r, name));
                const int offset = p.cl_vOperands->cl_fFindOperand(variable.name)->cl_vBlockOffset;
                // This constructor copies the bytes, so they outlast the shared memory.
                values.insert(
                    key(r, step, name),
                    QByteArray(reinterpret_cast<const char *>(memory.cl_fData()) + offset, variable.size));
            }
        }
    }
}

// Bytes of the wrong length give "", which is how a value that was not read shows up in value().
QString RungResults::text(const Variable &variable, const QByteArray &bytes) const
{
    if (bytes.size() != variable.size)
        return QString();
    const uchar *data = reinterpret_cast<const uchar *>(bytes.constData());
    // One- and two-byte values are shown unsigned. An expected -1 in a Word also becomes 65535 in
    // expected(), so both sides still agree.
    if (variable.size == 1)
        return QString::number(data[0]);
    if (variable.size == 2)
        return QString::number(qFromLittleEndian<quint16>(data));
    if (variable.type == QLatin1String("Integer"))
        return QString::number(qFromLittleEndian<qint32>(data));
    if (variable.type == QLatin1String("Double word"))
        return QString::number(qFromLittleEndian<quint32>(data));
    const quint32 bits = qFromLittleEndian<quint32>(data);
    float real = 0;
    // Copies the bit pattern into a float without converting the number. Nine significant digits
    // are enough to tell any two different floats apart.
    std::memcpy(&real, &bits, sizeof real);
    return QString::number(double(real), 'g', 9);
}

// The lookups fall back to empty bytes, so a failed way or an unchecked step gives "" instead of
// an error.
QString RungResults::value(const QString &way, int row, int step, const QString &name) const
{
    return text(cl_vVariables.value(global(row, name)), cl_vValues.value(way).value(key(row, step, name)));
}

QString RungResults::expected(int row, int step, const QString &name) const
{
    const Variable variable = cl_vVariables.value(global(row, name));
    const QString wanted = cl_vSteps.at(row).at(step).wanted.value(name);
    if (variable.type == QLatin1String("Real")) {
        // Rounded to a float as the program stores it, so an expected 0.1 becomes "0.100000001",
        // the same text a stored 0.1 gives.
        const float real = float(wanted.toDouble());
        quint32 bits = 0;
        std::memcpy(&bits, &real, sizeof bits);
        return text(variable, littleEndian(bits, 4));
    }
    // Cut to the variable's size like a written value, so numbers outside its range wrap the same
    // way.
    return text(variable, littleEndian(wanted.toLongLong(), variable.size));
}

} // namespace lumera::test
