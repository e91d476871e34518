// The editor's build commands and its answers to the build driver
// (build/buildpipeline.h): the module image, the quiet rebuild, the check-only
// entry of the find list, the PC simulator, the compiled-file package and the
// USB-stick update folder.
#include "ladder/editor/editor.h"

#include "app/widgets/frmtoppanel.h"
#include "build/buildpipeline.h"
#include "core/bannerkind.h"
#include "core/savefiledialog.h"
#include "ladder/editor/editorbuildhost.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/findlist.h"
#include "link/views/plcinfo.h"

#include <QComboBox>
#include <QLabel>
#include <QTimer>

namespace lumera {

namespace {

// Shared by the file question set in cl_fBuildDriverYap and the confirmation in
// cl_fAskPackageFile, so both work with the same *.lin pattern.
QString packageFilter()
{
    return _cl_editor::tr("KYB PLC derlenmiş dosyaları (*.lin)");
}

} // namespace

// Has to run before the build commands below, which go through cl_oPipeline with no null check.
// The code generator and the host are passed as raw pointers and stay owned by the editor, so both
// must exist by now. The host goes in twice because it implements both _cl_buildHost and
// _cl_pipelineHost.
void _cl_editor::cl_fBuildDriverYap()
{
    cl_oPipeline =
        std::make_unique<_cl_buildPipeline>(cl_oCodeGen.get(), cl_oBuildHost.get(), cl_oBuildHost.get());
    // Kept as a replaceable callable: cl_fAskPackageFile calls whatever is set here, so the dialog
    // can be exchanged without touching the driver.
    cl_vPackageFileQuestion = [this](const QString &folder) {
        return _cl_saveFileDialog::cl_fAsk(this, tr("Derlenmiş dosya üret"), folder, packageFilter());
    };
}

bool _cl_editor::cl_fLadderBinYap()
{
    return cl_oPipeline->cl_fLadderBinYap();
}

_cl_programChecksum _cl_editor::cl_fChkSumCalCulate()
{
    return cl_oPipeline->cl_fChkSumCalCulate();
}

bool _cl_editor::cl_fCompileSimulator()
{
    return cl_oPipeline->cl_fCompileSimulator();
}

void _cl_editor::cl_fSlotCompileProject()
{
    cl_oPipeline->cl_fSlotCompileProject();
}

void _cl_editor::cl_fBinaryPackageSave()
{
    cl_oPipeline->cl_fBinaryPackageSave();
}

void _cl_editor::cl_fUSBDriveYap(bool)
{
    cl_oPipeline->cl_fUSBDriveYap();
}

// ---- Answers to the build driver ------------------------------------------------------

bool _cl_editorBuildHost::cl_fBusy() const
{
    return cl_oEditor->cl_vBusy;
}

void _cl_editorBuildHost::cl_fSetBusy(bool busy)
{
    cl_oEditor->cl_vBusy = busy;
}

void _cl_editorBuildHost::cl_fSetBuildStatus(const QString &text)
{
    cl_oEditor->cl_fStateLine(text);
}

void _cl_editorBuildHost::cl_fWaitMs(int ms)
{
    cl_oEditor->cl_fWaitMs(ms);
}

bool _cl_editorBuildHost::cl_fBuildCalledOff() const
{
    return cl_oEditor->cl_vDownloadCalledOff;
}

void _cl_editorBuildHost::cl_fEnablePLCButtons()
{
    cl_oEditor->cl_fsetEnablePLCButonlar();
}

int _cl_editorBuildHost::cl_fFindEntryCount() const
{
    // Counts the lines the find list holds, not cl_vFindings; without a list the answer is 0.
    return cl_oEditor->cl_oFindList ? cl_oEditor->cl_oFindList->cl_fEntries().size() : 0;
}

// Must come before cl_fStatusMemoryUsage of the same build: the whole struct is replaced here, so
// sizes stored earlier would be lost.
void _cl_editorBuildHost::cl_fStatusCPUType(int cpuType)
{
    // The status panel shows the memory of the program a controller holds:
    // a build's figures wait until a controller has taken its program.
    cl_oEditor->cl_vBuiltFigures = _cl_editor::BuiltFigures();
    cl_oEditor->cl_vBuiltFigures.cl_vCpuType = cpuType;
}

void _cl_editorBuildHost::cl_fStatusMemoryUsage(int blockBytes, int programBytes)
{
    _cl_editor::BuiltFigures &figures = cl_oEditor->cl_vBuiltFigures;
    figures.cl_vBlockBytes = blockBytes;
    figures.cl_vProgramBytes = programBytes;
    // Marks the figures as complete once both sizes are in place; the CPU type stored earlier is
    // kept.
    figures.cl_vKnown = true;
}

int _cl_editorBuildHost::cl_fLinkMode() const
{
    return cl_oEditor->cl_vLinkModu;
}

// Moves the editor into simulation once the driver's simulator runs. Clearing cl_vDownloadBuild
// also changes what cl_fDownloadBuild answers to code generation from here on.
void _cl_editorBuildHost::cl_fSimulationStarted()
{
    _cl_editor *editor = cl_oEditor;
    editor->cl_oSimulatorProcess = editor->cl_oPipeline->cl_fSimulatorProcess();
    editor->cl_vDownloadBuild = false;
    editor->cl_fSetLinkState(1);
    if (editor->cl_oCKodEditor)
        editor->cl_oCKodEditor->cl_fSetReadOnly(true);
    // Asks for a tick every 10 ms, about 100 a second. The timeout is delivered by the event loop,
    // so the count set to zero after the start is still in place before the first tick.
    editor->cl_oSimulationTimer->start(10);
    editor->cl_vSimTickCount = 0;
}

void _cl_editorBuildHost::cl_fSimulationEnded()
{
    cl_oEditor->cl_fLinkModeOff();
    cl_oEditor->setFocus();
}

void _cl_editorBuildHost::cl_fStopSimulation()
{
    cl_oEditor->cl_fLinkStop();
}

qint32 _cl_editorBuildHost::cl_fProjectNumber() const
{
    return cl_oEditor->cl_vProjeNo;
}

QString _cl_editorBuildHost::cl_fProjectFile() const
{
    return cl_oEditor->cl_oProjeKunyesi.cl_vDosyaYolu;
}

// False means restoring is not enabled in the project header, and *password is then left
// untouched.
bool _cl_editorBuildHost::cl_fRestorePassword(QString *password) const
{
    if (!cl_oEditor->cl_oProjeKunyesi.cl_vGeriYuklemeAktif)
        return false;
    *password = cl_oEditor->cl_oProjeKunyesi.cl_vGeriYuklemeSifresi;
    return true;
}

// Settles the project file before it is copied. *saved is written on the Ready paths, *reason on
// Failed alone, and Declined leaves both as the caller passed them.
_cl_pipelineHost::CopySave _cl_editorBuildHost::cl_fSaveForCopy(QString *reason, SaveTold *saved)
{
    if (cl_oEditor->cl_fFileHoldsProject()) {
        // No save was needed, but an entry refused in a form stands: the
        // file, the package's copy and its program keep what the field had.
        const QStringList standing = cl_oEditor->cl_fStandingRefusals();
        // With nothing refused, *saved stays untouched and Ready is returned without a text to
        // show.
        if (!standing.isEmpty()) {
            saved->cl_vText =
                _cl_editor::tr("Reddedilen girişler projeye alınmadı; alanların önceki değerleri "
                               "kullanıldı:") +
                QLatin1Char('\n') + standing.join(QLatin1Char('\n'));
            saved->cl_vLevel = cl_cBannerWarning;
        }
        return CopySave::Ready;
    }
    switch (cl_oEditor->cl_fSaveToOwnFile()) {
    case _cl_editor::SaveResult::Saved:
        // Told as "Kaydet" tells a save into a named file.
        saved->cl_vText = cl_oEditor->cl_fSavedText(cl_oEditor->cl_oProjeKunyesi.cl_vDosyaYolu);
        saved->cl_vLevel = cl_oEditor->cl_fSavedKind();
        return CopySave::Ready;
    // The save did not take place, yet it is no failure: the caller gets Declined and no reason.
    case _cl_editor::SaveResult::NotSaved:
        return CopySave::Declined;
    case _cl_editor::SaveResult::Failed:
        // Leaves the switch for the shared failure end below, where the reason is filled in.
        break;
    }
    *reason = cl_oEditor->cl_fSaveFailedText();
    return CopySave::Failed;
}

// With no question set, an empty name goes to the confirmation in place of a chosen one.
QString _cl_editorBuildHost::cl_fAskPackageFile(const QString &folder)
{
    return _cl_saveFileDialog::cl_fConfirmed(
        cl_oEditor,
        cl_oEditor->cl_vPackageFileQuestion ? cl_oEditor->cl_vPackageFileQuestion(folder) : QString(),
        packageFilter());
}

// -1 can mean two things: there is no drive list, and *shownText is untouched, or the list has no
// current entry, and *shownText has been overwritten with the box's current text.
int _cl_editorBuildHost::cl_fChosenUSBDisk(QString *shownText) const
{
    const QComboBox *disks = cl_oEditor->cl_oUSBSurucuListesi;
    if (!disks)
        return -1;
    *shownText = disks->currentText();
    return disks->currentIndex();
}

void _cl_editorBuildHost::cl_fCloseToolWindow()
{
    if (cl_oEditor->cl_oUstPanel)
        cl_oEditor->cl_oUstPanel->cl_fDisaridanPencereKapat();
}

} // namespace lumera
