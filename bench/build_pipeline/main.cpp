// build_pipeline: where the time of a build goes on a large program.
//
// A project of 2000 rungs on its main page (two contacts in series and a
// coil per rung, over 600 bit operands) is built for a Cortex-M4 controller
// the way the pipeline builds it, each part timed on its own: the code
// generation (pre-build pass, the generators, the program text, validation,
// writing ladder.c) against the tool steps (compile, link, image copy, size),
// and then the whole pipeline end to end and the PC simulator's compile and
// link. The same four tool commands are also run bare, by a plain process, to
// show what the pipeline adds. Figures are the median of the runs; the peak
// resident memory is printed last.
//
// Usage: bench_build_pipeline [rungs] [runs]   (defaults 2000 and 3)

#include <QGraphicsObject>

#include "build/codegenerator.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "ladder/scene/layer.h"
#include "tests/build/pipelinefixture.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace lumera;
using namespace lumera::test;

namespace {

const QString kProgramFolder = QStringLiteral(LUMERA_PROGRAM_FOLDER);

// The compiler folder of the programs into the bench's data folder, as the
// pipeline installs it beside the program.
bool copyCompilerFolder()
{
    const QDir shipped(kProgramFolder + QStringLiteral("/compiler"));
    QDirIterator it(shipped.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target =
            cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler/") + shipped.relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        if (!QFile::copy(source, target))
            return false;
    }
    return shipped.exists();
}

void buildProject(PipelineProject &p, int rungs)
{
    p.cpu(0);
    p.markCpu();
    p.operand(QStringLiteral("CPU_Osc_1ms"), QStringLiteral("Bit"));
    QList<QString> inputs, outputs;
    for (int i = 0; i < 400; ++i)
        inputs << p.operand(QStringLiteral("Giris%1").arg(i), QStringLiteral("Bit"))->cl_vName;
    for (int i = 0; i < 200; ++i)
        outputs << p.operand(QStringLiteral("Cikis%1").arg(i), QStringLiteral("Bit"))->cl_vName;
    _cl_layer *main = p.page();
    main->setSceneRect(QRectF(0, 0, 700, 50 + 110.0 * (rungs + 2)));
    for (int r = 0; r < rungs; ++r) {
        p.rung(main, {p.place(main, 0, 0, r + 1, {inputs.at(r % 400)}),
                      p.place(main, 2, 1, r + 1, {inputs.at((r * 7 + 3) % 400)}),
                      p.place(main, 1, 2, r + 1, {outputs.at(r % 200)})});
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The tools' diagnostics go to the debug output; the bench prints figures only.
void quietDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

// The commands of the Cortex-M4 build (compile, link, image copy, size) run
// one after another by a plain process, as a person would run them by hand:
// what the pipeline adds to them is what the bench compares.
bool bareToolchain()
{
    using Step = _cl_buildPipeline::Step;
    const std::pair<const char *, Step> commands[] = {{"arm-none-eabi-gcc", Step::M4Compile},
                                                      {"arm-none-eabi-gcc", Step::M4Link},
                                                      {"arm-none-eabi-objcopy", Step::Objcopy},
                                                      {"arm-none-eabi-size", Step::Size}};
    for (const auto &command : commands) {
        QProcess process;
        process.setWorkingDirectory(_cl_buildPipeline::cl_fCompilerFolder());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(_cl_buildPipeline::cl_fToolPath(QString::fromLatin1(command.first)),
                      _cl_buildPipeline::cl_fStepArguments(command.second, 0));
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            std::fprintf(stderr, "%s\n", process.readAll().constData());
            return false;
        }
    }
    return true;
}

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietDebug);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rungs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const int runs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 3;
    QTemporaryDir data;
    // Keeps the compiler folder (ladder.c, ladder.elf, ladder.bin) for a
    // byte comparison of the outputs of two trees.
    if (qEnvironmentVariableIsSet("LUMERA_BENCH_KEEP_OUTPUTS")) {
        data.setAutoRemove(false);
        std::printf("outputs kept in %s/compiler\n", qPrintable(data.path()));
    }
    cl_oGlobalEnv->cl_vAppDataPath = data.path() + QLatin1Char('/');
    qputenv("LUMERA_SHM_SUFFIX",
            QByteArray("bench") + QByteArray::number(QCoreApplication::applicationPid()));
    if (!copyCompilerFolder()) {
        std::printf("the compiler folder %s/compiler is not built\n", qPrintable(kProgramFolder));
        return 1;
    }

    PipelineProject p(kProgramFolder + QStringLiteral("/fixtures/build/clib_build.xml"));
    QElapsedTimer timer;
    timer.start();
    buildProject(p, rungs);
    const qint64 made = timer.elapsed();
    _cl_codeGenerator &gen = p.cl_vGen;
    _cl_buildPipeline &pipeline = p.cl_vPipeline;

    const std::vector<std::pair<const char *, std::function<bool()>>> parts = {
        {"pre-build pass",
         [&] {
             gen.cl_fPreBuildPass(_cl_codeGenerator::cl_cBuildMode);
             return !gen.cl_vEksikParametre;
         }},
        {"generators",
         [&] {
             gen.cl_fKumeCompile();
             gen.cl_fModulCompileInit();
             gen.cl_fLadderPIDCompile();
             gen.cl_fModulCompile();
             gen.cl_fUpdateMainPLCDegiskenler();
             return true;
         }},
        {"program text", [&] { return gen.cl_fLadderCCompile(); }},
        {"validation", [&] { return gen.cl_fValidateProgram(); }},
        {"writing ladder.c", [&] { return gen.cl_fWriteCompilerFile(QStringLiteral("ladder.c")); }},
        {"tool: compile", [&] { return pipeline.cl_fM4Compile(); }},
        {"tool: link", [&] { return pipeline.cl_fM4Link(0); }},
        {"tool: image copy", [&] { return pipeline.cl_fObjcopyBin(); }},
        {"tool: size", [&] { return pipeline.cl_fCalcProgramSize(); }},
        {"bare toolchain", [&] { return bareToolchain(); }},
        {"whole pipeline", [&] { return pipeline.cl_fLadderBinYap(); }},
        {"simulator: compile", [&] { return pipeline.cl_fSimCompile(); }},
        {"simulator: link", [&] { return pipeline.cl_fSimLink(); }},
    };
    std::map<std::string, std::vector<double>> times;
    for (int run = 0; run < runs; ++run) {
        for (const auto &part : parts) {
            timer.restart();
            if (!part.second()) {
                std::printf("%s failed:\n%s\n", part.first,
                            qPrintable((p.warningTexts() + p.findingTexts()).join('\n')));
                return 1;
            }
            times[part.first].push_back(timer.nsecsElapsed() / 1e6);
        }
    }

    std::printf("project of %d rungs made in %lld ms; ladder.c %d lines, %d KiB; image %d bytes of program\n",
                rungs, made, int(gen.cl_vGeneratedCode.count(QLatin1Char('\n'))),
                int(gen.cl_vGeneratedCode.toUtf8().size() / 1024), pipeline.cl_fProgramSize());
    std::printf("median of %d runs:\n", runs);
    double generation = 0, tools = 0;
    for (const auto &part : parts) {
        const double ms = median(times[part.first]);
        std::printf("  %-20s %9.1f ms\n", part.first, ms);
        const QString name = QString::fromLatin1(part.first);
        if (name.startsWith(QLatin1String("tool:")))
            tools += ms;
        else if (!name.startsWith(QLatin1String("whole")) && !name.startsWith(QLatin1String("simulator")) &&
                 !name.startsWith(QLatin1String("bare")))
            generation += ms;
    }
    std::printf("generation %.1f ms against the tool steps %.1f ms (%.0f%% of the build in the tools)\n",
                generation, tools, generation + tools > 0 ? 100.0 * tools / (generation + tools) : 0.0);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double compile = median(times["tool: compile"]);
    const double bare = median(times["bare toolchain"]);
    const double whole = median(times["whole pipeline"]);
    std::printf("generation is %.1f%% of compiling ladder.c; the whole pipeline takes %.2f times the bare "
                "toolchain commands\n",
                compile > 0 ? 100.0 * generation / compile : 0.0, bare > 0 ? whole / bare : 0.0);
    std::printf("peak resident memory: %ld KiB\n", usage.ru_maxrss);
    return 0;
}
