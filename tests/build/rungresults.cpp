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

constexpr int kScans = 3;
const QString kMemoryName = QStringLiteral("Tgrzd\\DTY_IFA_CAJVL");
constexpr int kMemorySize = 30720;

// Runs a program in a folder: its output, or the reason it failed.
bool runTool(const QString &program, const QStringList &arguments, const QString &folder, QByteArray *output,
             QString *failure)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    const bool finished = process.waitForStarted() && process.waitForFinished(120000);
    if (!finished)
        process.kill();
    *output = process.readAllStandardOutput();
    const QByteArray errors = process.readAllStandardError();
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

QByteArray littleEndian(qint64 value, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xff);
    return bytes;
}

int sizeOf(const QString &type)
{
    if (type == QLatin1String("Bit") || type == QLatin1String("Byte"))
        return 1;
    return type == QLatin1String("Word") ? 2 : 4;
}

} // namespace

RungResults::RungResults(const QVector<Row> &rows) : cl_vRows(rows) {}

RungResults::~RungResults() = default;

QString RungResults::global(int row, const QString &local) const
{
    return QStringLiteral("r%1_%2").arg(row).arg(local);
}

bool RungResults::build(QString *failure)
{
    cl_oProject = std::make_unique<PipelineProject>(QCoreApplication::applicationDirPath() +
                                                    QStringLiteral("/PLCData/clib_genel.xml"));
    PipelineProject &p = *cl_oProject;
    // A Cortex-M3 controller: the family the module emulator runs.
    p.cpu(1);
    p.markCpu();
    p.operand(QStringLiteral("CPU_Osc_1ms"), QStringLiteral("Bit"));
    _cl_layer *main = p.page();
    static const QRegularExpression command(QStringLiteral("(\\d+)(?:\\(([^)]*)\\))?"));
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
                const _cl_operandDataDeger *first = p.cl_vOperands->cl_fFindOperand(members.value(0));
                if (!first) {
                    *failure = QStringLiteral("%1: the members of %2 are not declared").arg(row.name, local);
                    return false;
                }
                p.group(global(r, local), first->cl_vDataType, members);
                groups << local;
                continue;
            }
            const QString value = type.section('=', 1);
            type = type.section('=', 0, 0).replace('_', ' ');
            int elements = 0;
            if (type.endsWith(']')) {
                elements = type.section('[', 1).chopped(1).toInt();
                type = type.section('[', 0, 0);
            }
            _cl_operandDataDeger *record = p.operand(global(r, local), type);
            record->cl_vPowerOnValue = value;
            if (elements > 0) {
                record->cl_vIsArray = true;
                record->cl_vArraySize = elements;
            } else {
                cl_vVariables.insert(record->cl_vName, {record->cl_vName, type, sizeOf(type)});
            }
            locals << local;
        }
        for (const QString &rungText : row.rungs.split(';', Qt::SkipEmptyParts)) {
            QList<_cl_object *> objects;
            auto it = command.globalMatch(rungText);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                QStringList operands = m.captured(2).isEmpty() ? QStringList() : m.captured(2).split(',');
                QMap<int, QString> choices; // slot -> item
                for (int slot = 0; slot < operands.size(); ++slot) {
                    QString &operand = operands[slot];
                    if (operand.startsWith('=')) {
                        const QString item = operand.mid(1);
                        choices.insert(slot, groups.contains(item) ? global(r, item) : item);
                        operand.clear();
                    } else if (locals.contains(operand)) {
                        operand = global(r, operand);
                    }
                }
                _cl_object *object = p.place(main, m.captured(1).toInt(), objects.size(), line, operands);
                for (auto c = choices.cbegin(); c != choices.cend(); ++c)
                    object->cl_fSetOperand(c.key(), p.choice(object, c.key(), c.value()));
                objects << object;
            }
            p.rung(main, objects);
            ++line;
        }
        // The elements a row checks, read through operands of their own.
        for (const QString &name : checked(r)) {
            const QString project = global(r, name);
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

QStringList RungResults::checked(int row) const
{
    QStringList names;
    for (const QString &item : cl_vRows.at(row).expected.split(' ', Qt::SkipEmptyParts))
        names << item.section('=', 0, 0);
    return names;
}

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
    const auto abi = [&image](int index) {
        return qFromLittleEndian<quint32>(image.constData() + 4 * index);
    };
    if (!emulator.cl_fIsReady() || image.size() < 48) {
        cl_vFailures.insert(way, emulator.cl_fError() + QStringLiteral(" (or no module image)"));
        return;
    }
    const quint32 entry = abi(0), base = abi(1), dataLoad = abi(2), dataStart = abi(3), dataEnd = abi(4),
                  bssEnd = abi(5);
    constexpr quint32 mailbox = 0x2001F000u;
    const auto call = [&](quint32 address, const QVector<quint32> &arguments) {
        const bool ok = emulator.cl_fCall(address, arguments);
        if (!ok)
            cl_vFailures.insert(way, emulator.cl_fError());
        return ok;
    };
    if (!emulator.cl_fLoadImage(image, base, 0) || dataEnd < dataStart || bssEnd < dataEnd) {
        cl_vFailures.insert(way, QStringLiteral("the image does not load: ") + emulator.cl_fError());
        return;
    }
    emulator.cl_fWrite(dataStart, emulator.cl_fRead(dataLoad, int(dataEnd - dataStart)));
    emulator.cl_fWrite(dataEnd, QByteArray(int(bssEnd - dataEnd), '\0'));
    if (!call(entry, {0u}))
        return;
    const quint32 appInit = emulator.cl_fReadWord(mailbox), appProc = emulator.cl_fReadWord(mailbox + 8);
    const quint32 plcif = emulator.cl_fReadWord(mailbox + 12);
    if (!call(appInit, {}))
        return;
    const quint32 block = emulator.cl_fReadWord(plcif + 8 * 4);
    for (int scan = 0; scan < kScans; ++scan)
        if (!call(appProc, {}))
            return;
    QHash<QString, QByteArray> &values = cl_vValues[way];
    for (const Variable &variable : qAsConst(cl_vVariables)) {
        const int offset = p.cl_vOperands->cl_fFindOperand(variable.name)->cl_vBlockOffset;
        values.insert(variable.name, emulator.cl_fRead(block + quint32(offset), variable.size));
    }
}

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
    if (!runTool(QStandardPaths::findExecutable(QStringLiteral("gcc")),
                 simulatoroptions::compile() + simulatoroptions::link() +
                     QStringList{"-I" + folder, "-O0", "-o", "stepdriver", "ladder.c",
                                 fixturePath(QStringLiteral("build/simdriver.c")), "-L" + folder + "lib",
                                 "-lkyb", "-lm"},
                 folder, &output, &failure)) {
        cl_vFailures.insert(way, failure);
        return;
    }
    QStringList steps = {QStringLiteral("init")};
    for (int scan = 0; scan < kScans; ++scan)
        steps << QStringLiteral("scan");
    QHash<QString, QString> stepOf;
    for (const Variable &variable : qAsConst(cl_vVariables)) {
        const int offset = p.cl_vOperands->cl_fFindOperand(variable.name)->cl_vBlockOffset;
        const QString step = (variable.size == 1   ? QStringLiteral("b")
                              : variable.size == 2 ? QStringLiteral("h")
                                                   : QStringLiteral("i")) +
                             QString::number(offset);
        steps << QLatin1Char('?') + step;
        stepOf.insert(step, variable.name);
    }
    if (!runTool(folder + QStringLiteral("stepdriver"), steps, folder, &output, &failure)) {
        cl_vFailures.insert(way, failure);
        return;
    }
    QHash<QString, QByteArray> &values = cl_vValues[way];
    for (const QString &line : QString::fromUtf8(output).split('\n', Qt::SkipEmptyParts)) {
        const QString name = stepOf.value(line.section('=', 0, 0));
        if (!name.isEmpty())
            values.insert(name,
                          littleEndian(line.section('=', 1).toLongLong(), cl_vVariables.value(name).size));
    }
}

void RungResults::runSimulator()
{
    const QString way = QStringLiteral("simulator");
    PipelineProject &p = *cl_oProject;
    SharedMemory memory;
    if (!memory.cl_fAttach(kMemoryName, kMemorySize)) {
        cl_vFailures.insert(way, memory.cl_fError());
        return;
    }
    std::fill_n(memory.cl_fData(), kMemorySize, 0);
    // The simulator runs its scans and ends; the setting is taken back after.
    const bool limited = qEnvironmentVariableIsSet("LUMERA_SIM_SCANS");
    const QByteArray limit = qgetenv("LUMERA_SIM_SCANS");
    qputenv("LUMERA_SIM_SCANS", QByteArray::number(kScans));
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
    if (!simulator->waitForFinished(60000) || simulator->exitStatus() != QProcess::NormalExit ||
        simulator->exitCode() != 0) {
        cl_vFailures.insert(way, QStringLiteral("the simulator died (%1)").arg(simulator->exitCode()));
        return;
    }
    QHash<QString, QByteArray> &values = cl_vValues[way];
    for (const Variable &variable : qAsConst(cl_vVariables)) {
        const int offset = p.cl_vOperands->cl_fFindOperand(variable.name)->cl_vBlockOffset;
        values.insert(variable.name,
                      QByteArray(reinterpret_cast<const char *>(memory.cl_fData()) + offset, variable.size));
    }
}

QString RungResults::text(const Variable &variable, const QByteArray &bytes) const
{
    if (bytes.size() != variable.size)
        return QString();
    const uchar *data = reinterpret_cast<const uchar *>(bytes.constData());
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
    std::memcpy(&real, &bits, sizeof real);
    return QString::number(double(real), 'g', 9);
}

QString RungResults::value(const QString &way, int row, const QString &name) const
{
    const QString project = global(row, name);
    return text(cl_vVariables.value(project), cl_vValues.value(way).value(project));
}

QString RungResults::expected(int row, const QString &name) const
{
    const Variable variable = cl_vVariables.value(global(row, name));
    QString wanted;
    for (const QString &item : cl_vRows.at(row).expected.split(' ', Qt::SkipEmptyParts))
        if (item.section('=', 0, 0) == name)
            wanted = item.section('=', 1);
    if (variable.type == QLatin1String("Real")) {
        const float real = float(wanted.toDouble());
        quint32 bits = 0;
        std::memcpy(&bits, &real, sizeof bits);
        return text(variable, littleEndian(bits, 4));
    }
    return text(variable, littleEndian(wanted.toLongLong(), variable.size));
}

} // namespace lumera::test
