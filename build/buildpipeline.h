#pragma once

#include "build/compilerfolderclaim.h"
#include "link/programchecksum.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>

class QDataStream;

namespace lumera {

class _cl_buildHost;
class _cl_codeGenerator;
class _cl_pipelineHost;
class _cl_toolRunner;
struct RemovableDrive;
struct _cl_panelResources;

// The build driver of one editor: it turns the project into the controller's
// module image (compiler/ladder.bin) with the ARM toolchain, or into the PC
// simulator with the host compiler and starts it, rebuilds quietly for the
// image checksum, and writes the compiled-file package and the USB-stick
// update folder. Everything runs on the GUI thread: the generators of the
// code generator fill the program text, which is written to the data
// folder's compiler folder, and the tools run there one after another
// through the tool runner.
//
// The compiler folder shipped beside the program (templates, module header,
// linker scripts, the simulator runtime and the cipher tool) is brought into
// the data folder's "compiler/" before every build; the files a build
// produces there stay until the next build or the clean-up. The ARM tools
// are taken from "compiler/gnu/bin/" when they lie there, else from the
// system's PATH.
//
// A build never runs twice at once: every entry refuses while the busy flag
// or another entry of this driver is active, and an entry that uses the
// compiler folder refuses while the build of another project holds it (see
// _cl_compilerFolderClaim). What a build leaves for later (the image, the
// panel images) is kept here, so a download, package or stick of this
// project never takes another one's. A project without a CPU, or with a CPU
// type no toolchain serves, is refused before anything is generated.
class _cl_buildPipeline : public QObject
{
    Q_OBJECT

public:
    // One step of the controller build, for the argument lists.
    enum class Step { M4Compile, M4Link, M7Compile, M7Link, M3Compile, M3Link, Objcopy, Size };

    _cl_buildPipeline(_cl_codeGenerator *generator, _cl_buildHost *build, _cl_pipelineHost *host,
                      QObject *parent = nullptr);
    ~_cl_buildPipeline() override;

    // ---- Folders and tools ---------------------------------------------------
    // The data folder's compiler folder, with a trailing '/'.
    static QString cl_fCompilerFolder();
    // The compiler folder shipped beside the program.
    static QString cl_fShippedCompilerFolder();
    // Brings every shipped file into the data folder's compiler folder where
    // it is missing or differs; build outputs there are left alone. False,
    // with a message naming the file (also given in `problem`), when one
    // cannot be copied.
    bool cl_fInstallCompilerFolder(QString *problem = nullptr);
    // The program of a tool: compiler/gnu/bin/<name> when it lies there,
    // else the name, found on the PATH when it is started.
    static QString cl_fToolPath(const QString &name);
    // The program of a tool for the build under way: looked for (as
    // cl_fToolPath does) the first time the build asks, and the same for
    // every later step and check of that build, so one build never mixes
    // the tools of two toolchains (one laid into the compiler folder while
    // it runs serves from the next build on).
    QString cl_fBuildTool(const QString &name);
    // The argument list of a step (the link script depends on the CPU type).
    static QStringList cl_fStepArguments(Step step, int cpuType = 0);
    // The firmware version an image is built for, by CPU type (0 for others).
    static int cl_fFirmwareVersion(int cpuType);
    // The find list's text of a tool's line that names an error: a
    // compiler's error as "Derleyici hatası: " with its file name, line and
    // message; any other line as it is, trimmed.
    static QString cl_fCompilerErrorText(const QString &line);

    // ---- The controller build ------------------------------------------------------
    // The full build: pre-build pass, generators, retentive limit, program
    // text, find list, validation, ladder.c, then the driver of the CPU type
    // and the size step. True when compiler/ladder.bin was built.
    bool cl_fLadderBinYap();
    // The quiet rebuild: the image built again without the pipeline's checks,
    // padded with 0xFF to a multiple of 128 bytes and written back; its
    // checksum as the controller computes it. False (checksum 0) when the
    // program text could not be made as the project says, no toolchain serves
    // the CPU type, a tool failed or the image cannot be read: a caller never
    // goes on with an image of an earlier build.
    bool cl_fQuietRebuild(quint32 *checksum);
    // The quiet rebuild's checksum; unknown (never a 0 that could match a
    // controller's) when the rebuild failed.
    _cl_programChecksum cl_fChkSumCalCulate();
    // The check-only entry: the pre-build pass alone.
    void cl_fSlotCompileProject();

    bool cl_fM4Compile();
    bool cl_fM4Link(int cpuType);
    bool cl_fM7Compile();
    bool cl_fM7Link();
    bool cl_fM3Compile();
    bool cl_fM3Link();
    bool cl_fObjcopyBin();
    bool cl_fCalcProgramSize();
    bool cl_fBuildM4();
    bool cl_fBuildM7();
    bool cl_fBuildM3();
    // Removes the controller build's files from the compiler folder.
    void cl_fDeleteBuildFiles();
    // The files the tools of a step write into the compiler folder, the
    // step's own product first.
    static QStringList cl_fStepOutputs(Step step);
    // The whole file; false when it cannot be opened for reading.
    static bool cl_fReadFileBytes(const QString &path, QByteArray *bytes);

    qint32 cl_fProgramSize() const;
    qint32 cl_fDataSize() const;
    // The image of this driver's last controller build as the tools made it
    // (the quiet rebuild's padded as it is written back); empty after a build
    // that failed. Read while the build held the compiler folder, so what a
    // download sends is this project's whatever was built since.
    QByteArray cl_fBuiltImage() const { return cl_vBuiltImage; }
    // True, with the message naming that project, when the build of another
    // project holds the compiler folder or this driver is under way.
    bool cl_fRefuseWhileRunning(bool usesFolder = true);
    // Why the last controller build or simulator build of this driver
    // stopped (empty after one that went through): what the user was told
    // in the banner, which the find list holds as well.
    QString cl_fStopReason() const { return cl_vStopReason; }
    // Whether the last stop was a file of the build that could not be
    // written (its file and reason are the stop reason).
    bool cl_fStoppedOnWrite() const { return cl_vWriteFailed; }
    _cl_toolRunner *cl_fToolRunner() const { return cl_oRunner; }

    // ---- The PC simulator -------------------------------------------------------------
    // Generates and checks the program, builds the simulator and starts it;
    // true when it runs (simulation mode is then on).
    bool cl_fCompileSimulator();
    bool cl_fSimCompile();
    bool cl_fSimLink();
    // Starts compiler/ladder; false, with the cause in the banner and the
    // find list, when it does not start.
    bool cl_fStartSimulator();
    // The simulator process of this editor (made at the first start), or null.
    QProcess *cl_fSimulatorProcess() const { return cl_oSimulator; }
    // Ends the simulator without reporting it (the editor goes away).
    void cl_fCloseSimulatorQuietly();

    // ---- Compiled-file package ---------------------------------------------------------
    // Asks for a file, rebuilds quietly and writes the package there.
    void cl_fBinaryPackageSave();
    // The project file compressed as the package and the download carry it;
    // false, with the reason, when the file cannot be read: nothing that
    // stands for it (no empty copy) goes to a controller or into a package.
    static bool cl_fCompressProjectFile(const QString &projectFile, QByteArray *compressed,
                                        QString *reason = nullptr);
    // The bytes of the panel bitmaps a package for the CPU type carries, by
    // their files; false, with "<file> (<reason>)" in `unread`, when one
    // cannot be read, is empty or is no bitmap.
    static bool cl_fReadPanelBitmaps(qint32 cpuType, const _cl_panelResources &panel,
                                     QHash<QString, QByteArray> *bitmaps, QString *unread);
    // Writes the package fields in their order; the panel resources (their
    // bitmaps as read above) only for CPU types 1 to 6.
    static void cl_fWritePackage(QDataStream &stream, qint32 projectNumber,
                                 const QByteArray &compressedProject, const QString &identity, qint32 cpuType,
                                 const _cl_panelResources &panel, const QHash<QString, QByteArray> &bitmaps,
                                 const QByteArray &image);
    // The compressed project of the last package or download.
    QByteArray cl_vCompressedProject;

    // ---- USB-stick update folder -------------------------------------------------------
    // Builds the project and fills the chosen stick's "update" folder.
    void cl_fUSBDriveYap();
    // Replaces the destination with the source; false, with a message that
    // the stick's update folder stays as it was (the copies go into the new
    // folder beside it).
    bool cl_fUSBFileCopy(const QString &source, const QString &destination);
    // Copies the panel bitmaps of this project's last panel compile into the folder.
    bool cl_fResimleriKopyala(const QString &folder);
    // Below the data folder: the firmware and bootloader images of a CPU
    // type (1 to 6), empty for other types.
    static QString cl_fFirmwareFile(int cpuType);
    static QString cl_fBootloaderFile(int cpuType);
    // The text the PLC frame's list shows for a USB disk: its display name
    // and its root path.
    static QString cl_fUSBDiskText(const RemovableDrive &drive);
    // What the USB-stick output says when no USB disk is plugged in: that
    // none was found and how to go on.
    static QString cl_fNoUSBDiskText();
    // How long the cipher tool may run.
    int cl_vCipherWait = 380000;
    // Whether the chosen stick held an update folder before this one.
    bool cl_vUSBHadUpdate = false;

public slots:
    void cl_fSimClosed(int exitCode);
    void stdmesajoku();

private:
    // Counts an entry of the driver under way for as long as it lives, and
    // holds the compiler folder for this project meanwhile.
    class RunningEntry
    {
    public:
        explicit RunningEntry(_cl_buildPipeline &pipeline)
            : cl_vCount(pipeline.cl_vRunning), cl_vClaim(&pipeline, pipeline.cl_fProjectName())
        {
            // A build of its own looks for its tools afresh.
            if (cl_vCount == 0)
                pipeline.cl_vBuildTools.clear();
            ++cl_vCount;
        }
        ~RunningEntry() { --cl_vCount; }
        RunningEntry(const RunningEntry &) = delete;
        RunningEntry &operator=(const RunningEntry &) = delete;

    private:
        int &cl_vCount;
        _cl_compilerFolderClaim cl_vClaim;
    };

    // The project's name as its tab shows it.
    QString cl_fProjectName() const;
    // A controller or simulator build stops: the reason goes to the banner
    // (unless the step that stopped told it there already) and to the find
    // list (as a line of its own unless the list holds the findings it points
    // to), which comes in front. Always false.
    bool cl_fStop(const QString &reason, bool listed, bool told = false);
    // The controller build stops as above, and gives back the busy flag and
    // the build state it set, with the PLC buttons enabled again.
    bool cl_fStopControllerBuild(const QString &reason, bool listed, bool told = false);
    // Gives back the busy flag and the build state the controller build set,
    // with the PLC buttons enabled again. Always false.
    bool cl_fEndControllerBuild();
    // The refusal of a controller or simulator build at its start: another
    // entry of this driver under way goes on undisturbed (the user is told);
    // the compiler folder held by another project's build stops this one.
    bool cl_fRefusedAtStart();
    // Reads compiler/ladder.bin into cl_vBuiltImage; false when it cannot.
    bool cl_fKeepBuiltImage();
    // The package is not written: `text` (when given) with the reason of the
    // stop, which the find list holds too, and what the save made for the
    // package told (`saveTold`, when one was made).
    void cl_fPackageStops(const QString &text, const QString &saveTold = QString());
    // The bodies of the controller build and the quiet rebuild, for the
    // entries that already hold the driver.
    bool cl_fBuildImage();
    // With `validate` the program is also checked as the controller build
    // checks it, and nothing is built while a finding stands.
    bool cl_fRebuildImage(quint32 *checksum, bool validate = false);
    // A stop of the quiet rebuild: the reason is kept for the entry that
    // ran it (and told unless `told`). Always false.
    bool cl_fRebuildStops(const QString &reason, bool listed, bool told = false, int level = 1);
    bool cl_fCheckCPU(int cpuType);
    // Why a CPU type cannot be built for; empty when it can.
    static QString cl_fCPUProblem(int cpuType);
    void cl_fGenerate();
    // Why the project has more retentive operands than its CPU keeps; empty
    // when it has not.
    QString cl_fRetentiveProblem();
    bool cl_fBuildForCPU(int cpuType);
    bool cl_fRunStep(Step step, int cpuType = 0);
    // After a tool that failed: when its lines tell that it could not write
    // one of `outputs`, the stop reason names that file and the system's
    // reason, and what the tools wrote of this build is removed, so no
    // file half written stays for a later step or build. False when the
    // tool failed for another reason.
    bool cl_fToolCouldNotWrite(const QStringList &outputs);
    // Removes what the tool steps write into the compiler folder.
    void cl_fDropToolOutputs();
    bool cl_fDriver(Step compile, Step link, int cpuType, const char *const messages[3]);
    void cl_fCompilerErrorLine(const QString &line);
    // A tool run starts: the find list has shown none of its lines yet.
    void cl_fToolRunStarts() { cl_vCompilerLinesShown.clear(); }
    // Seals the built image into the compiler folder; false, with the file
    // and the tool's reason in `failure`, when the sealed program is not
    // there whole.
    bool cl_fRunCipherTool(QString *failure);
    // A USB update that stops on a file: the message in the banner and in
    // the find list.
    void cl_fUSBStops(const QString &message);
    void cl_fMessage(const QString &text, int level);
    // The message of a failed USB update: the system's reason, and that the
    // stick's update folder stays as it was.
    QString cl_fUSBFailure(const QString &reason);
    // Why the simulator could not be built or started: in the banner and,
    // since the banner goes after a few seconds, in the find list as well.
    void cl_fSimulatorFailure(const QString &text);

    // The lines the find list shows of the tool run under way: a compiler
    // names a line again for each fault on it (a constant twice on a line,
    // the columns apart), the list once.
    QSet<QString> cl_vCompilerLinesShown;
    // The tools of the build under way, by name (cl_fBuildTool).
    QHash<QString, QString> cl_vBuildTools;
    _cl_codeGenerator *cl_vGen;
    _cl_buildHost *cl_vBuild;
    _cl_pipelineHost *cl_vHost;
    _cl_toolRunner *cl_oRunner;
    QPointer<QProcess> cl_oSimulator;
    int cl_vRunning = 0; // entries of this driver under way
    QString cl_vStopReason;
    // The stop reason points to findings the find list holds already.
    bool cl_vStopListed = false;
    // The stop reason is a file of the build that could not be written.
    bool cl_vWriteFailed = false;
    QByteArray cl_vBuiltImage;
};

} // namespace lumera
