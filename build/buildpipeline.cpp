// The controller build of _cl_buildPipeline: the compiler folder, the
// pipeline with its checks, the tool steps and their drivers, the quiet
// rebuild and the check-only entry.
#include "build/buildpipeline.h"

#include "build/buildhost.h"
#include "build/codegenerator.h"
#include "build/cpuversions.h"
#include "build/pipelinehost.h"
#include "build/toolrunner.h"
#include "core/boundedfile.h"
#include "core/globalenv.h"
#include "core/logcategories.h"
#include "core/operandmanager.h"
#include "core/shippeddata.h"
#include "link/deviceobject.h"
#include "platform/safesavefile.h"
#include "platform/systemreason.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace lumera {

namespace {

const QString kRetentiveFree = QStringLiteral("_bos_");

// The driver messages when its compile, link or copy step fails.
const char *const kM4Messages[3] = {QT_TRANSLATE_NOOP("lumera::_cl_buildPipeline", "Derleme 1 hatası!"),
                                    QT_TRANSLATE_NOOP("lumera::_cl_buildPipeline", "Derleme 2 hatası!"),
                                    QT_TRANSLATE_NOOP("lumera::_cl_buildPipeline", "Link hatası!")};
const char *const kM3Messages[3] = {QT_TRANSLATE_NOOP("lumera::_cl_buildPipeline", "PLC derleme1 hatası!"),
                                    QT_TRANSLATE_NOOP("lumera::_cl_buildPipeline", "PLC derleme2 hatası!"),
                                    QT_TRANSLATE_NOOP("lumera::_cl_buildPipeline", "PLC Link hatası!")};

} // namespace

_cl_buildPipeline::_cl_buildPipeline(_cl_codeGenerator *generator, _cl_buildHost *build,
                                     _cl_pipelineHost *host, QObject *parent)
    : QObject(parent), cl_vGen(generator), cl_vBuild(build), cl_vHost(host),
      cl_oRunner(new _cl_toolRunner(this))
{
    cl_oRunner->cl_vErrorLine = [this](const QString &line) { cl_fCompilerErrorLine(line); };
}

_cl_buildPipeline::~_cl_buildPipeline()
{
    cl_fCloseSimulatorQuietly();
}

void _cl_buildPipeline::cl_fMessage(const QString &text, int level)
{
    cl_vBuild->cl_fBuildMessage(text, level);
}

// ---- Folders and tools ----------------------------------------------------------------

QString _cl_buildPipeline::cl_fCompilerFolder()
{
    return cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler/");
}

QString _cl_buildPipeline::cl_fShippedCompilerFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/compiler");
}

bool _cl_buildPipeline::cl_fInstallCompilerFolder(QString *problem)
{
    const QDir shipped(cl_fShippedCompilerFolder());
    const QString target = cl_fCompilerFolder();
    if (!shipped.exists()) {
        qCDebug(cl_vBuildLog).noquote() << QStringLiteral("no compiler folder beside the program:") << shipped.path();
        if (QDir().mkpath(target))
            return true;
        const QString text = tr("Derleyici klasörü hazırlanamadı: %1").arg(QDir::toNativeSeparators(target));
        cl_fMessage(text, 1);
        if (problem)
            *problem = text;
        return false;
    }
    // The shipped files are this program's own (missing or differing ones
    // are laid again); the build's outputs beside them stay. The sample
    // modules show the module form; builds do not need them. A folder that
    // cannot be laid whole (a full disk) is left as it was before: what
    // this laying added goes again.
    const ShippedData::Outcome outcome = ShippedData::cl_fInstall(
        cl_oGlobalEnv->cl_vAppDataPath,
        {{shipped.path(), QStringLiteral("compiler"),
          [](const QString &relative) { return relative.startsWith(QLatin1String("samples/")); }, true}});
    if (!outcome.cl_vFailures.isEmpty()) {
        const QString text = tr("Derleyici klasörü hazırlanamadı: %1").arg(outcome.cl_vFailures.first());
        cl_fMessage(text, 1);
        if (problem)
            *problem = text;
        return false;
    }
    if (!outcome.cl_vKept.isEmpty())
        cl_fMessage(outcome.cl_fMessage(), outcome.cl_fBannerKind());
    return true;
}

QString _cl_buildPipeline::cl_fToolPath(const QString &name)
{
    const QString local = cl_fCompilerFolder() + QStringLiteral("gnu/bin/") + name;
    return QFileInfo(local).isExecutable() ? local : name;
}

QString _cl_buildPipeline::cl_fBuildTool(const QString &name)
{
    auto found = cl_vBuildTools.constFind(name);
    if (found == cl_vBuildTools.constEnd()) {
        // A tool of the PATH is taken where the PATH has it now, not looked
        // for again at each step.
        QString path = cl_fToolPath(name);
        if (QFileInfo(path).isRelative()) {
            const QString onPath = QStandardPaths::findExecutable(path);
            if (!onPath.isEmpty())
                path = onPath;
        }
        found = cl_vBuildTools.insert(name, path);
    }
    return found.value();
}

QStringList _cl_buildPipeline::cl_fStepArguments(Step step, int cpuType)
{
    const QStringList common = {QStringLiteral("-O2"), QStringLiteral("-fmessage-length=0"),
                                QStringLiteral("-ffreestanding"),
                                QStringLiteral("-fsingle-precision-constant")};
    const auto hardFloat = [&common](const char *cpu) {
        return QStringList{QLatin1String(cpu), QStringLiteral("-mthumb"), QStringLiteral("-mfloat-abi=hard"),
                           QStringLiteral("-mfpu=fpv4-sp-d16")} +
               common;
    };
    const QStringList m3 = QStringList{QStringLiteral("-mcpu=cortex-m3"), QStringLiteral("-mthumb"),
                                       QStringLiteral("-mlittle-endian")} +
                           common;
    const QStringList compileTail = {
        QStringLiteral("-MP"), QStringLiteral("-MF"),      QStringLiteral("ladder.d"),
        QStringLiteral("-MT"), QStringLiteral("ladder.o"), QStringLiteral("-c"),
        QStringLiteral("-o"),  QStringLiteral("ladder.o"), QStringLiteral("ladder.c")};
    const QStringList floatCompile = QStringList{QStringLiteral("-std=gnu99"), QStringLiteral("-MMD"),
                                                 QStringLiteral("-Wa,-adhlns=app.o.lst")} +
                                     compileTail;
    const auto floatLink = [](const QString &script) {
        return QStringList{QStringLiteral("-T"),
                           script,
                           QStringLiteral("-nostartfiles"),
                           QStringLiteral("-Wl,-Map,AppPLC.map"),
                           QStringLiteral("-specs=nano.specs"),
                           QStringLiteral("-specs=nosys.specs"),
                           QStringLiteral("-o"),
                           QStringLiteral("ladder.elf"),
                           QStringLiteral("ladder.o"),
                           QStringLiteral("-lm")};
    };
    switch (step) {
    case Step::M4Compile:
        return hardFloat("-mcpu=cortex-m4") + floatCompile;
    case Step::M4Link:
        return hardFloat("-mcpu=cortex-m4") +
               floatLink(cpuType == 0 ? QStringLiteral("ladder.ld") : QStringLiteral("app2.ld"));
    case Step::M7Compile:
        return hardFloat("-mcpu=cortex-m7") + floatCompile;
    case Step::M7Link:
        return hardFloat("-mcpu=cortex-m7") + floatLink(QStringLiteral("ladderM7.ld"));
    case Step::M3Compile:
        return m3 + QStringList{QStringLiteral("-std=gnu99"), QStringLiteral("-MMD")} + compileTail;
    case Step::M3Link:
        return m3 + QStringList{QStringLiteral("-T"),
                                QStringLiteral("app.ld"),
                                QStringLiteral("-nostartfiles"),
                                QStringLiteral("-Wl,-Map,ladder.map"),
                                QStringLiteral("-o"),
                                QStringLiteral("ladder.elf"),
                                QStringLiteral("ladder.o")};
    case Step::Objcopy:
        // Every section the module needs at run time: code, constants and the
        // initial values of .data, in the order the link script lays them.
        return {QStringLiteral("-O"),         QStringLiteral("binary"),    QStringLiteral("-j.app"),
                QStringLiteral("-j.text"),    QStringLiteral("-j.rodata"), QStringLiteral("-j.data"),
                QStringLiteral("ladder.elf"), QStringLiteral("ladder.bin")};
    case Step::Size:
        return {QStringLiteral("ladder.elf")};
    }
    return {};
}

int _cl_buildPipeline::cl_fFirmwareVersion(int cpuType)
{
    return cpuversions::firmware(cpuType);
}

qint32 _cl_buildPipeline::cl_fProgramSize() const
{
    return cl_oRunner->cl_vProgramSize;
}

qint32 _cl_buildPipeline::cl_fDataSize() const
{
    return cl_oRunner->cl_vDataSize;
}

// ---- Checks shared by the entries --------------------------------------------------------

bool _cl_buildPipeline::cl_fRefuseWhileRunning(bool usesFolder)
{
    // The user sees why nothing starts, and whose build it waits for.
    QString other;
    if (usesFolder && _cl_compilerFolderClaim::cl_fHeldByOther(this, &other)) {
        cl_fMessage(tr("\"%1\" projesinin derlemesi sürüyor; bitince tekrar deneyiniz.").arg(other), 1);
        return true;
    }
    if (cl_vRunning == 0 && !cl_vHost->cl_fBusy())
        return false;
    cl_fMessage(tr("Bir derleme ya da yükleme sürüyor; bitince tekrar deneyiniz."), 1);
    return true;
}

bool _cl_buildPipeline::cl_fRefusedAtStart()
{
    // This project's own work under way keeps its state and its list.
    if (cl_vRunning != 0 || cl_vHost->cl_fBusy()) {
        cl_vStopReason = tr("Bir derleme ya da yükleme sürüyor; bitince tekrar deneyiniz.");
        cl_fMessage(cl_vStopReason, 1);
        return true;
    }
    QString other;
    if (!_cl_compilerFolderClaim::cl_fHeldByOther(this, &other))
        return false;
    cl_vBuild->cl_fClearFindList();
    cl_fStop(tr("\"%1\" projesinin derlemesi sürüyor; bitince tekrar deneyiniz.").arg(other), false);
    return true;
}

bool _cl_buildPipeline::cl_fStop(const QString &reason, bool listed, bool told)
{
    cl_vStopReason = reason;
    // A file that could not be written is told in the list whatever else
    // the list holds: its findings are the tool's words without the file.
    listed = listed && !cl_vWriteFailed;
    if (!told)
        cl_fMessage(reason, 1);
    // A list that holds nothing the reason could point to gets the reason.
    if (!listed || cl_vHost->cl_fFindEntryCount() == 0)
        cl_vBuild->cl_fAddFindEntry(-1, 0, reason, -1);
    cl_vBuild->cl_fShowFindList();
    return false;
}

bool _cl_buildPipeline::cl_fStopControllerBuild(const QString &reason, bool listed, bool told)
{
    cl_fStop(reason, listed, told);
    return cl_fEndControllerBuild();
}

bool _cl_buildPipeline::cl_fEndControllerBuild()
{
    cl_vHost->cl_fSetBusy(false);
    cl_vHost->cl_fSetBuildStatus(QString());
    cl_vHost->cl_fEnablePLCButtons();
    return false;
}

QString _cl_buildPipeline::cl_fProjectName() const
{
    return QFileInfo(cl_vHost->cl_fProjectFile()).baseName();
}

bool _cl_buildPipeline::cl_fKeepBuiltImage()
{
    if (cl_fReadFileBytes(cl_fCompilerFolder() + QStringLiteral("ladder.bin"), &cl_vBuiltImage))
        return true;
    cl_vBuiltImage.clear();
    return false;
}

QString _cl_buildPipeline::cl_fCPUProblem(int cpuType)
{
    if (cpuType < 0)
        return tr("Donanım yapılandırmasında CPU yok: program derlenemez!");
    if (cpuType > 6)
        return tr("Bu CPU tipi için derleyici yok: %1").arg(cpuType);
    return QString();
}

bool _cl_buildPipeline::cl_fCheckCPU(int cpuType)
{
    const QString problem = cl_fCPUProblem(cpuType);
    if (problem.isEmpty())
        return true;
    cl_fMessage(problem, 1);
    return false;
}

// The generators in the build's order, after the pre-build pass.
void _cl_buildPipeline::cl_fGenerate()
{
    cl_vGen->cl_fKumeCompile();
    cl_vGen->cl_fModulCompileInit();
    cl_vGen->cl_fLadderPIDCompile();
    cl_vGen->cl_fModulCompile();
    cl_vGen->cl_fUpdateMainPLCDegiskenler();
}

QString _cl_buildPipeline::cl_fRetentiveProblem()
{
    const int limit = _cl_codeGenerator::cl_fRetentiveLimit(cl_vGen->cl_fCPUTipKodu());
    int count = 0;
    for (const QString &name : cl_vBuild->cl_fBuildOperandManager()->cl_vRetentiveNames) {
        if (name != kRetentiveFree)
            ++count;
    }
    if (count <= limit)
        return QString();
    return tr("Kalıcı operand adedi :") + QString::number(count) + tr(", en fazla ") +
           QString::number(limit) + tr(" olabilir.");
}

QString _cl_buildPipeline::cl_fCompilerErrorText(const QString &line)
{
    // "ladder.c:440:6: error: 'Par0' undeclared": file, line, column.
    static const QRegularExpression located(
        QStringLiteral("^\\s*(.+?):(\\d+):(?:\\d+:)?\\s*(?:fatal )?error:\\s*(.*)$"));
    // "collect2: error: ld returned 1 exit status": a tool without a place.
    static const QRegularExpression tool(
        QStringLiteral("^\\s*([^:\\s][^:]*):\\s*(?:fatal )?error:\\s*(.*)$"));
    QRegularExpressionMatch match = located.match(line);
    if (match.hasMatch())
        return tr("Derleyici hatası: ") + QFileInfo(match.captured(1)).fileName() + QLatin1Char(':') +
               match.captured(2) + QStringLiteral(": ") + match.captured(3).trimmed();
    match = tool.match(line);
    if (match.hasMatch())
        return tr("Derleyici hatası: ") + match.captured(1).trimmed() + QStringLiteral(": ") +
               match.captured(2).trimmed();
    return line.trimmed();
}

// A compiler's error is one plain line of the list, with its file and line;
// one about ladder.c inside a C program names that program and the line of
// its own text, and leads there; one about a line a ladder object wrote
// names its page, rung and command, and leads to the object. Other lines
// that name an error (the simulator's own) go to the list as they are. A
// line the list shows already is not shown again.
void _cl_buildPipeline::cl_fCompilerErrorLine(const QString &line)
{
    const auto add = [this](int first, int second, const QString &text, int kind) {
        if (cl_vCompilerLinesShown.contains(text))
            return;
        cl_vCompilerLinesShown.insert(text);
        cl_vBuild->cl_fAddFindEntry(first, second, text, kind);
    };
    static const QRegularExpression place(QStringLiteral("^\\s*(?:[^:]*[/\\\\])?ladder\\.c:(\\d+):"));
    const QRegularExpressionMatch match = place.match(line);
    // The compiler's words without its place in the generated file.
    static const QRegularExpression message(QStringLiteral(
        "^\\s*(?:[^:]*[/\\\\])?ladder\\.c:\\d+:(?:\\d+:)?\\s*(?:fatal )?(?:error:)?\\s*(.*)$"));
    const QString words = message.match(line).captured(1).trimmed();
    int ownLine = 0;
    QString name;
    const int program =
        match.hasMatch() ? cl_vGen->cl_fCProgramAtLine(match.captured(1).toInt(), &ownLine, &name) : -1;
    if (program >= 0) {
        add(program, ownLine,
            tr("Derleyici hatası: C alt programı \"%1\", satır %2: %3")
                .arg(name, QString::number(ownLine), words),
            1);
        return;
    }
    const _cl_lineOrigin origin =
        match.hasMatch() ? cl_vGen->cl_fOriginOfLine(match.captured(1).toInt()) : _cl_lineOrigin();
    const QString object = cl_vGen->cl_fOriginText(origin);
    if (object.isEmpty()) {
        add(-1, 0, cl_fCompilerErrorText(line), -1);
        return;
    }
    add(origin.cl_vPage, origin.cl_vItem,
        tr("Derleyici hatası: %1: %2 (ladder.c:%3)").arg(object, words, match.captured(1)), 0);
}

// ---- The pipeline ------------------------------------------------------------------------

bool _cl_buildPipeline::cl_fLadderBinYap()
{
    cl_vStopReason.clear();
    cl_vWriteFailed = false;
    if (cl_fRefusedAtStart())
        return false;
    RunningEntry running(*this);
    return cl_fBuildImage();
}

// Every way this build stops ends it at once and says why: in the banner, in
// the find list and (through cl_fStopReason) to the download that waits for it.
bool _cl_buildPipeline::cl_fBuildImage()
{
    cl_vBuiltImage.clear();
    const int cpu = cl_vGen->cl_fCPUTipKodu();
    const QString cpuProblem = cl_fCPUProblem(cpu);
    if (!cpuProblem.isEmpty()) {
        cl_vBuild->cl_fClearFindList();
        return cl_fStopControllerBuild(cpuProblem, false);
    }
    cl_vHost->cl_fSetBusy(true);
    cl_vHost->cl_fSetBuildStatus(tr("Program derleniyor.."));
    cl_vHost->cl_fWaitMs(1);
    // The press that came in while the build waited: nothing is compiled
    // for a download the user stopped. Not a finding: the list stays.
    if (cl_vHost->cl_fBuildCalledOff())
        return cl_fEndControllerBuild();
    QString installProblem;
    if (!cl_fInstallCompilerFolder(&installProblem)) {
        cl_vBuild->cl_fClearFindList();
        cl_vWriteFailed = true;
        return cl_fStopControllerBuild(installProblem, false, true);
    }

    cl_vGen->cl_fPreBuildPass(_cl_codeGenerator::cl_cBuildMode);
    if (cl_vGen->cl_vEksikParametre)
        return cl_fStopControllerBuild(tr("Eksik parametre girişi, hata listesini kontrol ediniz!!"), true);
    cl_fGenerate();
    const QString retentive = cl_fRetentiveProblem();
    if (!retentive.isEmpty())
        return cl_fStopControllerBuild(retentive, false);
    if (!cl_vGen->cl_fLadderCCompile())
        return cl_fStopControllerBuild(cl_vGen->cl_fLastFailure(), false, true);
    // The build's notes (a number read as decimal) stop nothing.
    if (cl_vHost->cl_fFindEntryCount() > cl_vGen->cl_fBuildNoteCount())
        return cl_fStopControllerBuild(tr("Derleme hatası, hata listesini kontrol ediniz!"), true);
    if (!cl_vGen->cl_fValidateProgram())
        return cl_fStopControllerBuild(tr("Hata var, lütfen listeyi kontrol ediniz."), true, true);
    // A program text that could not be written is never compiled: the tools
    // would build the file of an earlier build.
    if (!cl_vGen->cl_fWriteCompilerFile(QStringLiteral("ladder.c"))) {
        cl_vWriteFailed = true;
        return cl_fStopControllerBuild(cl_vGen->cl_fLastFailure(), false, true);
    }
    cl_vHost->cl_fStatusCPUType(cpu);
    if (!cl_fBuildForCPU(cpu))
        return cl_fStopControllerBuild(cl_vStopReason, !cl_vCompilerLinesShown.isEmpty(), true);
    // Taken now, before anything lets another build into the folder.
    cl_fKeepBuiltImage();
    cl_fCalcProgramSize();
    cl_vHost->cl_fSetBusy(false);
    // The variable memory the program takes is its variable block; the
    // size tool's zero-initialised data also counts the module's own tables
    // (the flash places, the Modbus address tables), which the controller's
    // system part of the memory already stands for.
    cl_vHost->cl_fStatusMemoryUsage(cl_vGen->cl_vBlockLength, cl_fProgramSize());
    return true;
}

bool _cl_buildPipeline::cl_fBuildForCPU(int cpuType)
{
    switch (cpuType) {
    case 0:
    case 2:
    case 3:
        return cl_fBuildM4();
    case 4:
    case 5:
    case 6:
        return cl_fBuildM7();
    case 1:
        return cl_fBuildM3();
    default:
        return false;
    }
}

// ---- Steps and drivers -------------------------------------------------------------------

bool _cl_buildPipeline::cl_fRunStep(Step step, int cpuType)
{
    const QString tool = step == Step::Objcopy ? QStringLiteral("arm-none-eabi-objcopy")
                         : step == Step::Size  ? QStringLiteral("arm-none-eabi-size")
                                               : QStringLiteral("arm-none-eabi-gcc");
    cl_fToolRunStarts();
    return cl_oRunner->cl_fRunTool(cl_fBuildTool(tool), cl_fStepArguments(step, cpuType),
                                   cl_fCompilerFolder());
}

bool _cl_buildPipeline::cl_fM4Compile()
{
    return cl_fRunStep(Step::M4Compile);
}

bool _cl_buildPipeline::cl_fM4Link(int cpuType)
{
    return cl_fRunStep(Step::M4Link, cpuType);
}

bool _cl_buildPipeline::cl_fM7Compile()
{
    return cl_fRunStep(Step::M7Compile);
}

bool _cl_buildPipeline::cl_fM7Link()
{
    return cl_fRunStep(Step::M7Link);
}

bool _cl_buildPipeline::cl_fM3Compile()
{
    return cl_fRunStep(Step::M3Compile);
}

bool _cl_buildPipeline::cl_fM3Link()
{
    return cl_fRunStep(Step::M3Link);
}

bool _cl_buildPipeline::cl_fObjcopyBin()
{
    return cl_fRunStep(Step::Objcopy);
}

bool _cl_buildPipeline::cl_fCalcProgramSize()
{
    return cl_fRunStep(Step::Size);
}

bool _cl_buildPipeline::cl_fDriver(Step compile, Step link, int cpuType, const char *const messages[3])
{
    const Step steps[3] = {compile, link, Step::Objcopy};
    for (int i = 0; i < 3; ++i) {
        if (!cl_fRunStep(steps[i], cpuType)) {
            if (cl_fToolCouldNotWrite(cl_fStepOutputs(steps[i])))
                return false;
            // A tool that never ran says why; one that failed, what it wrote.
            const QString notStarted = cl_oRunner->cl_fStartFailure();
            cl_vStopReason = tr(messages[i]) + (notStarted.isEmpty() ? cl_oRunner->cl_vLastOutput
                                                                     : QLatin1Char(' ') + notStarted);
            cl_fMessage(cl_vStopReason, 1);
            return false;
        }
    }
    return true;
}

bool _cl_buildPipeline::cl_fBuildM4()
{
    return cl_fDriver(Step::M4Compile, Step::M4Link, cl_vGen->cl_fCPUTipKodu(), kM4Messages);
}

bool _cl_buildPipeline::cl_fBuildM7()
{
    return cl_fDriver(Step::M7Compile, Step::M7Link, 0, kM4Messages);
}

bool _cl_buildPipeline::cl_fBuildM3()
{
    return cl_fDriver(Step::M3Compile, Step::M3Link, 0, kM3Messages);
}

QStringList _cl_buildPipeline::cl_fStepOutputs(Step step)
{
    switch (step) {
    case Step::M4Compile:
    case Step::M7Compile:
        return {QStringLiteral("ladder.o"), QStringLiteral("ladder.d"), QStringLiteral("app.o.lst")};
    case Step::M3Compile:
        return {QStringLiteral("ladder.o"), QStringLiteral("ladder.d")};
    case Step::M4Link:
    case Step::M7Link:
        return {QStringLiteral("ladder.elf"), QStringLiteral("AppPLC.map")};
    case Step::M3Link:
        return {QStringLiteral("ladder.elf"), QStringLiteral("ladder.map")};
    case Step::Objcopy:
        return {QStringLiteral("ladder.bin")};
    case Step::Size:
        break;
    }
    return {};
}

bool _cl_buildPipeline::cl_fToolCouldNotWrite(const QStringList &outputs)
{
    QString file;
    int error = 0;
    if (outputs.isEmpty() || !cl_oRunner->cl_fWriteFailure(cl_fCompilerFolder(), outputs, &file, &error))
        return false;
    cl_fDropToolOutputs();
    cl_vWriteFailed = true;
    cl_vStopReason = tr("Derleme dosyası yazılamadı: %1 (%2)")
                         .arg(QDir::toNativeSeparators(file), SystemReason::cl_fText(error));
    cl_fMessage(cl_vStopReason, 1);
    return true;
}

void _cl_buildPipeline::cl_fDropToolOutputs()
{
    const QString folder = cl_fCompilerFolder();
    for (const char *name : {"ladder.o", "ladder.d", "app.o.lst", "ladder.elf", "AppPLC.map", "ladder.map",
                             "ladder.bin", "ladder"})
        QFile::remove(folder + QLatin1String(name));
}

void _cl_buildPipeline::cl_fDeleteBuildFiles()
{
    const QString folder = cl_fCompilerFolder();
    for (const char *name :
         {"ladder.bin", "app.o.lst", "AppPLC.map", "ladder.c", "ladder.d", "ladder.elf", "ladder.o"})
        QFile::remove(folder + QLatin1String(name));
}

bool _cl_buildPipeline::cl_fReadFileBytes(const QString &path, QByteArray *bytes)
{
    // What the compiler left, the firmware images, the panel's bitmaps: only
    // a regular file within a program image's bound.
    return BoundedFile::cl_fRead(path, BoundedFile::Kind::ProgramImage, bytes);
}

// ---- Quiet rebuild and check-only entry --------------------------------------------------

bool _cl_buildPipeline::cl_fQuietRebuild(quint32 *checksum)
{
    *checksum = 0;
    if (cl_fRefuseWhileRunning())
        return false;
    RunningEntry running(*this);
    return cl_fRebuildImage(checksum);
}

bool _cl_buildPipeline::cl_fRebuildStops(const QString &reason, bool listed, bool told, int level)
{
    cl_vStopReason = reason;
    cl_vStopListed = listed;
    if (!told)
        cl_fMessage(reason, level);
    return false;
}

bool _cl_buildPipeline::cl_fRebuildImage(quint32 *checksum, bool validate)
{
    *checksum = 0;
    cl_vBuiltImage.clear();
    cl_vStopReason.clear();
    cl_vStopListed = false;
    cl_vWriteFailed = false;
    const int cpu = cl_vGen->cl_fCPUTipKodu();
    const QString cpuProblem = cl_fCPUProblem(cpu);
    if (!cpuProblem.isEmpty())
        return cl_fRebuildStops(cpuProblem, false);
    QString installProblem;
    if (!cl_fInstallCompilerFolder(&installProblem)) {
        cl_vWriteFailed = true;
        return cl_fRebuildStops(installProblem, false, true);
    }

    // No busy flag, no retentive limit and no validation; but a program
    // text the generators could not make as the project says is never built:
    // the find list then holds what is missing, and the compiler, which would
    // only repeat it in its own words, is not run.
    cl_vGen->cl_fPreBuildPass(_cl_codeGenerator::cl_cBuildMode);
    if (cl_vGen->cl_vEksikParametre)
        return cl_fRebuildStops(tr("Eksik parametre girişi, hata listesini kontrol ediniz!!"), true);
    cl_fGenerate();
    if (!cl_vGen->cl_fLadderCCompile())
        return cl_fRebuildStops(cl_vGen->cl_fLastFailure(), false, true);
    if (cl_vGen->cl_fHasBuildErrors())
        return cl_fRebuildStops(tr("Derleme hatası, hata listesini kontrol ediniz!"), true);
    if (validate && !cl_vGen->cl_fValidateProgram())
        return cl_fRebuildStops(tr("Hata var, lütfen listeyi kontrol ediniz."), true, true);
    if (!cl_vGen->cl_fWriteCompilerFile(QStringLiteral("ladder.c"))) {
        cl_vWriteFailed = true;
        return cl_fRebuildStops(cl_vGen->cl_fLastFailure(), false, true);
    }
    if (!cl_fBuildForCPU(cpu)) {
        // A file the tools could not write was told with its reason; for
        // anything else the tool's lines are in the list, or the driver's
        // reason says why it did not run.
        if (cl_vWriteFailed)
            return cl_fRebuildStops(cl_vStopReason, false, true);
        cl_fMessage(tr("Derleme hatası!"), 1);
        return cl_fRebuildStops(cl_vStopReason, !cl_vCompilerLinesShown.isEmpty(), true);
    }
    const QString path = cl_fCompilerFolder() + QStringLiteral("ladder.bin");
    QByteArray image;
    if (!cl_fReadFileBytes(path, &image))
        return cl_fRebuildStops(QLatin1Char('"') + QFileInfo(path).absoluteFilePath() + tr("\" bulunamadı!"),
                                false, false, 2);
    // Padded as the controller takes it, and written back for the package
    // and the download.
    const int rest = image.size() % 128;
    if (rest != 0)
        image.append(QByteArray(128 - rest, '\xff'));
    QString error;
    if (!SafeSaveFile::cl_fWriteWhole(path, image, &error)) {
        // The unpadded image is no image a controller takes.
        cl_fDropToolOutputs();
        cl_vWriteFailed = true;
        return cl_fRebuildStops(
            tr("Derleme dosyası yazılamadı: %1 (%2)").arg(QDir::toNativeSeparators(path), error), false);
    }
    *checksum = _cl_DeviceObject::cl_fImageChecksum(image);
    cl_vBuiltImage = image;
    return true;
}

_cl_programChecksum _cl_buildPipeline::cl_fChkSumCalCulate()
{
    quint32 checksum = 0;
    if (cl_fQuietRebuild(&checksum))
        return _cl_programChecksum::cl_fKnown(checksum);
    return _cl_programChecksum::cl_fUnknown(tr("Projenin programı derlenemedi."));
}

void _cl_buildPipeline::cl_fSlotCompileProject()
{
    // The check writes nothing into the compiler folder.
    if (cl_fRefuseWhileRunning(false))
        return;
    cl_vGen->cl_fPreBuildPass(_cl_codeGenerator::cl_cBuildMode);
    if (cl_vGen->cl_vEksikParametre)
        cl_fMessage(tr("Eksik parametre girişi!"), 1);
}

} // namespace lumera
