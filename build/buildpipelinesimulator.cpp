// The PC simulator of _cl_buildPipeline: the same program text built with the
// host compiler and the simulator runtime ("-lkyb"), started as a child
// process that shares the editor's simulator memory, and watched until it
// ends.
#include "build/buildhost.h"
#include "build/buildpipeline.h"
#include "build/codegenerator.h"
#include "build/pipelinehost.h"
#include "build/toolrunner.h"

#include <QDebug>
#include <QDir>
#include <QProcess>

namespace lumera {

namespace {

// The runtime keeps controller addresses in 32-bit words, as the controller
// does, so the simulator is a 32-bit program.
QStringList simulatorCompileArguments()
{
    return {QStringLiteral("-m32"),
            QStringLiteral("-std=gnu99"),
            QStringLiteral("-DPLC_SIM"),
            QStringLiteral("-I"),
            QDir::cleanPath(_cl_buildPipeline::cl_fCompilerFolder()),
            QStringLiteral("-O0"),
            QStringLiteral("-Wall"),
            QStringLiteral("-c"),
            QStringLiteral("-fmessage-length=0"),
            QStringLiteral("-MMD"),
            QStringLiteral("-MP"),
            QStringLiteral("-MF"),
            QStringLiteral("ladder.d"),
            QStringLiteral("-MT"),
            QStringLiteral("ladder.d"),
            QStringLiteral("-o"),
            QStringLiteral("ladder.o"),
            QStringLiteral("ladder.c")};
}

QStringList simulatorLinkArguments()
{
    return {QStringLiteral("-m32"),
            QStringLiteral("-L"),
            _cl_buildPipeline::cl_fCompilerFolder() + QStringLiteral("lib"),
            QStringLiteral("-o"),
            QStringLiteral("ladder"),
            QStringLiteral("ladder.o"),
            QStringLiteral("-lkyb"),
            QStringLiteral("-lm")};
}

constexpr int kSimulatorStartWait = 30000;

} // namespace

bool _cl_buildPipeline::cl_fSimCompile()
{
    return cl_oRunner->cl_fRunTool(cl_fToolPath(QStringLiteral("gcc")), simulatorCompileArguments(),
                                   cl_fCompilerFolder());
}

bool _cl_buildPipeline::cl_fSimLink()
{
    return cl_oRunner->cl_fRunTool(cl_fToolPath(QStringLiteral("gcc")), simulatorLinkArguments(),
                                   cl_fCompilerFolder());
}

bool _cl_buildPipeline::cl_fCompileSimulator()
{
    if (cl_fRefuseWhileRunning())
        return false;
    RunningEntry running(cl_vRunning);
    const int cpu = cl_vGen->cl_fCPUTipKodu();
    if (!cl_fCheckCPU(cpu) || !cl_fInstallCompilerFolder())
        return false;
    // A simulator still running from before is replaced by the new program.
    if (cl_oSimulator && cl_oSimulator->state() != QProcess::NotRunning)
        cl_vHost->cl_fStopSimulation();

    cl_vGen->cl_fPreBuildPass(_cl_codeGenerator::cl_cBuildMode);
    if (cl_vGen->cl_vEksikParametre) {
        cl_fMessage(tr("Eksik parametre girişi!"), 1);
        return false;
    }
    cl_fGenerate();
    if (!cl_fRetentiveLimitOK() || !cl_vGen->cl_fLadderCCompile() ||
        !cl_vGen->cl_fWriteCompilerFile(QStringLiteral("ladder.c")))
        return false;
    cl_vHost->cl_fWaitMs(1);
    if (!cl_vGen->cl_fValidateProgram())
        return false;
    if (!cl_fSimCompile()) {
        cl_fMessage(tr("Derleme hatası"), 1);
        return false;
    }
    if (!cl_fSimLink()) {
        cl_fMessage(tr("Link hatası"), 1);
        return false;
    }
    if (!cl_fStartSimulator())
        return false;
    cl_vHost->cl_fSimulationStarted();
    return true;
}

bool _cl_buildPipeline::cl_fStartSimulator()
{
    if (!cl_oSimulator) {
        cl_oSimulator = new QProcess(this);
        cl_oSimulator->setWorkingDirectory(cl_fCompilerFolder());
        connect(cl_oSimulator, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
                &_cl_buildPipeline::cl_fSimClosed);
        connect(cl_oSimulator, &QProcess::readyReadStandardOutput, this, &_cl_buildPipeline::stdmesajoku);
        connect(cl_oSimulator, &QProcess::readyReadStandardError, cl_oRunner, &_cl_toolRunner::derlemeoku);
    }
    cl_oSimulator->start(cl_fCompilerFolder() + QStringLiteral("ladder"), {}, QIODevice::ReadWrite);
    if (cl_oSimulator->waitForStarted(kSimulatorStartWait))
        return true;
    cl_fMessage(tr("Simülatör başlatılamadı: %1").arg(cl_oSimulator->errorString()), 1);
    return false;
}

void _cl_buildPipeline::cl_fSimClosed(int exitCode)
{
    Q_UNUSED(exitCode)
    // Only a simulator that ended by itself is a fault of the program; the
    // simulation is left in any case, linked controller or not.
    if (cl_vHost->cl_fLinkMode() != 1)
        return;
    cl_fMessage(tr("C Kodu problem (Sıfıra bölme, yanlış pointer kullanımı vs!)"), 1);
    cl_vHost->cl_fSimulationEnded();
}

void _cl_buildPipeline::stdmesajoku()
{
    if (!cl_oSimulator)
        return;
    QByteArray bytes = cl_oSimulator->readAllStandardOutput();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    if (bytes.isEmpty())
        return;
    const QString text = QString::fromUtf8(bytes);
    cl_oRunner->cl_fParseCompilerOutput(text);
    qDebug().noquote() << QStringLiteral("comerr:") + text;
}

void _cl_buildPipeline::cl_fCloseSimulatorQuietly()
{
    if (!cl_oSimulator)
        return;
    QProcess *simulator = cl_oSimulator;
    disconnect(simulator, nullptr, this, nullptr);
    disconnect(simulator, nullptr, cl_oRunner, nullptr);
    simulator->close();
    delete simulator;
}

} // namespace lumera
