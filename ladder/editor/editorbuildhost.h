#pragma once

#include "build/buildhost.h"
#include "build/pipelinehost.h"
#include "build/sourcestandins.h"
#include "hmi/panel/hmitablesource.h"

#include <QList>
#include <QString>

namespace lumera {

class _cl_editor;

// The editor's answers to code generation: its pages, operands,
// configuration, linked controller, data panels and notification messages
// (the PID pages are the editor's PID panel); the panel compiler is the real
// one. It answers the build driver too: the busy flag, the build state in the
// PLC frame, the simulation mode, the project header and the package and
// USB-stick questions.
class _cl_editorBuildHost : public _cl_buildHost, public _cl_pipelineHost
{
public:
    // A line of the find list the build reported.
    struct Finding
    {
        int cl_vPage = -1;
        int cl_vItem = -1;
        QString cl_vText;
        int cl_vKind = -1;
    };

    explicit _cl_editorBuildHost(_cl_editor *editor) : cl_oEditor(editor) {}

    QList<_cl_layer *> cl_fBuildPages() const override;
    _cl_operandManager *cl_fBuildOperandManager() const override;
    QString cl_fBuildProjectFile() const override;
    _cl_oTumKonfig *cl_fBuildKonfig() const override;
    bool cl_fLinkedRevision(QString *revision) const override;
    void cl_fStoreOpenCProgram() override;
    void cl_fReadSettings() override;
    void cl_fClearFindList() override;
    void cl_fAddFindEntry(int page, int item, const QString &text, int kind) override;
    void cl_fAddCellFindEntry(int first, int row, int column, const QString &text, int kind) override;
    void cl_fShowFindList() override;
    _cl_pidPageSource *cl_fPidPages() const override;
    _cl_messageSource *cl_fMessages() const override;
    _cl_logtab *cl_fLogTab() const override;
    _cl_kume_widget *cl_fKumeWidget() const override;
    void cl_fBuildMessage(const QString &text, int level) override;
    QList<SubProgram> cl_fSubProgramMap() const override;
    QList<CProgram> cl_fCPrograms() const override;
    bool cl_fHasPanelDesigner() const override;
    _cl_panelTableSource *cl_fPanelTables() const override { return &cl_oPanelTables; }
    bool cl_fDownloadBuild() const override;
    void cl_fRefreshMessageGroupNames() override;

    // ---- The build driver
    bool cl_fBusy() const override;
    void cl_fSetBusy(bool busy) override;
    void cl_fSetBuildStatus(const QString &text) override;
    void cl_fWaitMs(int ms) override;
    bool cl_fBuildCalledOff() const override;
    void cl_fEnablePLCButtons() override;
    int cl_fFindEntryCount() const override;
    void cl_fStatusCPUType(int cpuType) override;
    void cl_fStatusMemoryUsage(int blockBytes, int programBytes) override;
    int cl_fLinkMode() const override;
    void cl_fSimulationStarted() override;
    void cl_fSimulationEnded() override;
    void cl_fStopSimulation() override;
    qint32 cl_fProjectNumber() const override;
    QString cl_fProjectFile() const override;
    bool cl_fRestorePassword(QString *password) const override;
    CopySave cl_fSaveForCopy(QString *reason, SaveTold *saved) override;
    QString cl_fAskPackageFile(const QString &folder) override;
    int cl_fChosenUSBDisk(QString *shownText) const override;
    void cl_fCloseToolWindow() override;

    // What the build reported, in order; the editor's find list shows them.
    QList<Finding> cl_vFindings;
    mutable _cl_hmiTableSource cl_oPanelTables;

private:
    _cl_editor *cl_oEditor;
};

} // namespace lumera
