// The PC simulator of _cl_buildPipeline: the same program text built with the
// host compiler and the simulator runtime ("-lkyb"), started as a child
// process that shares the editor's simulator memory, and watched until it
// ends.
#include "build/buildhost.h"
#include "build/buildpipeline.h"
#include "build/codegenerator.h"
#include "build/pipelinehost.h"
#include "build/simulatoroptions.h"
#include "build/templates/simulator/kybsim_exit.h"
#include "build/toolrunner.h"
#include "core/logcategories.h"
#include "platform/systemreason.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace lumera {

namespace {

// File names are relative, so gcc must run in the compiler folder, which cl_fSimCompile passes as
// the working folder. The options from simulatoroptions come first; with gcc the last -O wins, so
// -O0 holds whatever they ask for.
QStringList simulatorCompileArguments()
{
    return simulatoroptions::compile() +
           QStringList{QStringLiteral("-I"),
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
    // The compiler folder's path ends in '/', so "lib" is appended directly. ladder.o stands
    // before -lkyb and -lm because the linker resolves from left to right: a static library named
    // first would not yet have anything to supply.
    return simulatoroptions::link() + QStringList{QStringLiteral("-L"),
                                                  _cl_buildPipeline::cl_fCompilerFolder() + QStringLiteral("lib"),
                                                  QStringLiteral("-o"),
                                                  QStringLiteral("ladder"),
                                                  QStringLiteral("ladder.o"),
                                                  QStringLiteral("-lkyb"),
                                                  QStringLiteral("-lm")};
}

// In milliseconds; the timeout message divides it by 1000 and shows 30.
constexpr int kSimulatorStartWait = 30000;

} // namespace

void _cl_buildPipeline::cl_fSimulatorFailure(const QString &text)
{
    // Passed as not listed, so the text becomes a line of its own in the find list. The result is
    // dropped because cl_fStop returns false in every case.
    cl_fStop(text, false);
}

bool _cl_buildPipeline::cl_fSimCompile()
{
    cl_fToolRunStarts();
    return cl_oRunner->cl_fRunTool(cl_fBuildTool(QStringLiteral("gcc")), simulatorCompileArguments(),
                                   cl_fCompilerFolder());
}

bool _cl_buildPipeline::cl_fSimLink()
{
    // Emptied again for the link, so that lines shown while compiling (warnings, say) are not
    // taken for the cause of a link that fails.
    cl_fToolRunStarts();
    return cl_oRunner->cl_fRunTool(cl_fBuildTool(QStringLiteral("gcc")), simulatorLinkArguments(),
                                   cl_fCompilerFolder());
}

// Every way this build stops ends the simulation's start at once and says
// why, in the banner and in the find list.
bool _cl_buildPipeline::cl_fCompileSimulator()
{
    // Cleared before the refusal check, so that a reason left by the previous build cannot be read
    // as this one's.
    cl_vStopReason.clear();
    cl_vWriteFailed = false;
    if (cl_fRefusedAtStart())
        return false;
    // Made only after the refusal check, since it raises the running count. It lasts until the
    // function returns, so the compiler folder stays claimed from the install through the
    // simulator's start.
    RunningEntry running(*this);
    const int cpu = cl_vGen->cl_fCPUTipKodu();
    const QString cpuProblem = cl_fCPUProblem(cpu);
    if (!cpuProblem.isEmpty()) {
        cl_vBuild->cl_fClearFindList();
        return cl_fStop(cpuProblem, false);
    }
    QString installProblem;
    if (!cl_fInstallCompilerFolder(&installProblem)) {
        // The pre-build pass has not run yet, so the lines of an earlier build are taken out
        // before this reason is added.
        cl_vBuild->cl_fClearFindList();
        cl_vWriteFailed = true;
        return cl_fStop(installProblem, false, true);
    }
    // A simulator still running from before is replaced by the new program.
    if (cl_oSimulator && cl_oSimulator->state() != QProcess::NotRunning)
        cl_vHost->cl_fStopSimulation();

    cl_vGen->cl_fPreBuildPass(_cl_codeGenerator::cl_cBuildMode);
    // The missing parameters are findings the list already holds, so the banner text only points
    // to them.
    if (cl_vGen->cl_vEksikParametre)
        return cl_fStop(tr("Eksik parametre girişi!"), true);
    cl_fGenerate();
    const QString retentive = cl_fRetentiveProblem();
    if (!retentive.isEmpty())
        return cl_fStop(retentive, false);
    if (!cl_vGen->cl_fLadderCCompile())
        return cl_fStop(cl_vGen->cl_fLastFailure(), false, true);
    // Written before the validation, so a program with findings still leaves its ladder.c in the
    // folder, but the tools are not started on it.
    if (!cl_vGen->cl_fWriteCompilerFile(QStringLiteral("ladder.c"))) {
        cl_vWriteFailed = true;
        return cl_fStop(cl_vGen->cl_fLastFailure(), false, true);
    }
    cl_vHost->cl_fWaitMs(1);
    if (!cl_vGen->cl_fValidateProgram())
        return cl_fStop(tr("Hata var, lütfen listeyi kontrol ediniz."), true, true);
    const QString compiler = cl_fBuildTool(QStringLiteral("gcc"));
    // A bare name means the tool was not found in the compiler folder and has to come from the
    // PATH; only then is the PATH searched. An absolute path skips the search.
    if (QFileInfo(compiler).isRelative() && QStandardPaths::findExecutable(compiler).isEmpty())
        return cl_fStop(tr("Simülatör derlenemedi: bilgisayarda PC derleyicisi (gcc) bulunamadı. "
                           "Çevrimdışı simülasyon için gcc kurulu olmalıdır."),
                        false);
    // A tool that never ran says why; one that could not write its file
    // names it with the reason; one that failed has its lines listed.
    const auto toolFailed = [this](const QString &text, const QStringList &outputs) {
        // On true it has already put the file and the reason into cl_vStopReason, which is what
        // gets reported here instead of the general text.
        if (cl_fToolCouldNotWrite(outputs))
            return cl_fStop(cl_vStopReason, false, true);
        // Empty when the tool did run. If gcc ran and left lines in the list, "Derleme hatası"
        // only points to them; if it ran without any, that text becomes the list's line. If it
        // never started, the text is followed by ": " and the cause, and is listed as well.
        const QString notStarted = cl_oRunner->cl_fStartFailure();
        return cl_fStop(notStarted.isEmpty() ? text : text + QLatin1String(": ") + notStarted,
                        notStarted.isEmpty() && !cl_vCompilerLinesShown.isEmpty());
    };
    if (!cl_fSimCompile())
        return toolFailed(tr("Derleme hatası"), {QStringLiteral("ladder.o"), QStringLiteral("ladder.d")});
    if (!cl_fSimLink())
        return toolFailed(tr("Link hatası"), {QStringLiteral("ladder")});
    // cl_fStartSimulator has told its own failure by now, so nothing is added here.
    if (!cl_fStartSimulator())
        return false;
    cl_vHost->cl_fSimulationStarted();
    return true;
}

bool _cl_buildPipeline::cl_fStartSimulator()
{
    // The process object is kept between runs, so its signals are connected once; connecting them
    // at each start would call the slots several times for one event.
    if (!cl_oSimulator) {
        cl_oSimulator = new QProcess(this);
        cl_oSimulator->setWorkingDirectory(cl_fCompilerFolder());
        connect(cl_oSimulator, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
                &_cl_buildPipeline::cl_fSimClosed);
        connect(cl_oSimulator, &QProcess::readyReadStandardOutput, this, &_cl_buildPipeline::stdmesajoku);
        connect(cl_oSimulator, &QProcess::readyReadStandardError, cl_oRunner, &_cl_toolRunner::derlemeoku);
    }
    cl_oSimulator->start(cl_fCompilerFolder() + QStringLiteral("ladder"), {}, QIODevice::ReadWrite);
    // Blocks the GUI thread until the program has started, failed or used up the wait.
    if (cl_oSimulator->waitForStarted(kSimulatorStartWait))
        return true;
    if (cl_oSimulator->error() == QProcess::Timedout)
        cl_fSimulatorFailure(tr("Simülatör başlatılamadı: program %1 saniye içinde açılmadı.")
                                 .arg(kSimulatorStartWait / 1000));
    else
        cl_fSimulatorFailure(
            tr("Simülatör başlatılamadı: derlenen program bu bilgisayarda çalıştırılamıyor (%1).")
                .arg(SystemReason::cl_fOf(cl_oSimulator->errorString())));
    // After a timeout the program may still come up; killing it keeps it from running once the
    // failure has been told.
    cl_oSimulator->kill();
    return false;
}

void _cl_buildPipeline::cl_fSimClosed(int exitCode)
{
    // Only a simulator that ended by itself is a fault of the program; the
    // simulation is left in any case, linked controller or not.
    if (cl_vHost->cl_fLinkMode() != 1)
        return;
    // The runtime gave up before the program ran: say why instead of
    // blaming the program's C code.
    const bool normalExit = cl_oSimulator && cl_oSimulator->exitStatus() == QProcess::NormalExit;
    // The exit code means something only after a normal exit; after a crash it could match one of
    // the runtime's codes by chance.
    if (normalExit && (exitCode == KYB_SIM_EXIT_NO_MEMORY || exitCode == KYB_SIM_EXIT_HIGH_PROGRAM)) {
        cl_fSimulatorFailure(exitCode == KYB_SIM_EXIT_NO_MEMORY
                                 ? tr("Simülatör başlatılamadı: simülasyon belleği bu bilgisayarda "
                                      "ayrılamadı (paylaşılan bellek açılamadı ya da 2 GB altında yer yok).")
                                 : tr("Simülatör başlatılamadı: program düşük adreslere bağlanmamış "
                                      "(derleyici -no-pie seçeneğini desteklemiyor olabilir)."));
        cl_vHost->cl_fSimulationEnded();
        return;
    }
    // Reached by every other end while the link mode is 1, a crash as well as an exit with code 0.
    cl_fMessage(tr("C Kodu problem (Sıfıra bölme, yanlış pointer kullanımı vs!)"), 1);
    cl_vHost->cl_fSimulationEnded();
}

void _cl_buildPipeline::stdmesajoku()
{
    if (!cl_oSimulator)
        return;
    QByteArray bytes = cl_oSimulator->readAllStandardOutput();
    // Output counts only up to its first zero byte: "abc\0def" gives "abc", and a block that
    // starts with a zero is dropped whole.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    if (bytes.isEmpty())
        return;
    const QString text = QString::fromUtf8(bytes);
    cl_oRunner->cl_fParseCompilerOutput(text);
    qCDebug(cl_vBuildLog).noquote() << QStringLiteral("comerr:") + text;
}

void _cl_buildPipeline::cl_fCloseSimulatorQuietly()
{
    if (!cl_oSimulator)
        return;
    QProcess *simulator = cl_oSimulator;
    // Disconnected before the process is closed: its end would otherwise reach cl_fSimClosed and
    // be reported as a fault of the program.
    disconnect(simulator, nullptr, this, nullptr);
    disconnect(simulator, nullptr, cl_oRunner, nullptr);
    simulator->close();
    // Deleting it sets the QPointer cl_oSimulator to null, so a later start makes and connects a
    // new process.
    delete simulator;
}

} // namespace lumera
