#pragma once

#include "build/buildhost.h"
#include "build/codegenerator.h"
#include "build/sourcestandins.h"
#include "core/commandlibrary.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "hardware/modulbase.h"
#include "hardware/otumkonfig.h"
#include "hmi/panel/hmitablesource.h"
#include "ladder/scene/layer.h"
#include "tables/kumewidget.h"
#include "tables/logtab.h"
#include "tests/support/scenehost/basiclayerhost.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

namespace lumera::test {

// The operands and the command library of a build project, made before
// the pages' host that refers to them.
struct BuildProjectData
{
    // The build fixture's command library, or the library file given.
    explicit BuildProjectData(const QString &library = QString());
    ~BuildProjectData();

    QVector<_cl_operandDataDeger *> cl_vSlotArray;
    _cl_commandLibrary cl_vLibrary;
    _cl_operandManager *cl_vOperands = nullptr;
};

// A project as code generation sees it: the build fixture's command library,
// an operand manager, pages, a hardware configuration, PID pages, the
// data-logging page and the operand groups, and the generator reading all of
// it through the host. The pages' template expansion reports to the
// generator as the editor's pages do.
class BuildProject : public BuildProjectData, public _cl_basicLayerHost, public _cl_buildHost
{
public:
    struct Finding
    {
        int page, item;
        QString text;
        int kind;
        // The column of a finding that leads to a cell; -1 for any other.
        int column = -1;
    };

    struct Message
    {
        QString text;
        int level;
    };

    // A project over the build fixture's command library, or over the
    // library file given (the shipped one, say).
    explicit BuildProject(const QString &library = QString());
    ~BuildProject() override;

    // ---- Project
    // A page; pages are numbered as the editor numbers project items.
    _cl_layer *page(int pageType = _cl_layer::PageMain);
    // A C program of that text, numbered as pages are and named "CProgram"
    // and its number.
    int cProgram(const QString &text);
    _cl_operandDataDeger *operand(const QString &name, const QString &type = QStringLiteral("Bit"));
    // A command in a cell of the ladder grid, with an operand per slot by
    // name ("" leaves the slot empty; a name of a missing operand makes a
    // Bit operand; a number makes a constant).
    _cl_object *place(_cl_layer *page, int commandIndex, int column, int row,
                      const QStringList &operands = {});
    // A wire from the left rail to an object, and from objects to objects.
    void rail(_cl_layer *page, _cl_object *object);
    void wire(_cl_layer *page, const QList<_cl_object *> &from, const QList<_cl_object *> &to);
    // A rung of objects in series from the rail.
    void rung(_cl_layer *page, const QList<_cl_object *> &objects);
    // An operand group of the groups window, its members operands of the
    // type, known to the pages as the editor makes it known; nothing when a
    // group of that name exists.
    void group(const QString &name, const QString &type, const QStringList &members);
    // A "Combo" operand that holds a choice of a slot, as the operand pop-up
    // makes it. An item the slot lacks (a group, an item of another list of
    // the project) is added to the slot first, with its C value unless that
    // is a null text.
    _cl_operandDataDeger *choice(_cl_object *object, int slot, const QString &item,
                                 const QString &value = QString());
    // A module in a slot of the configuration (slot 0 is the CPU).
    void addModule(int slot, _clmodulbase *module);
    void cpu(int typeCode, bool dataLogging = false);

    // ---- Host of the pages
    void cl_fSetGenHata() override;
    void cl_fAddTempVar(const QString &name, std::unique_ptr<_cl_operandDataDeger> record) override;

    // ---- Host of the build
    QList<_cl_layer *> cl_fBuildPages() const override;
    _cl_operandManager *cl_fBuildOperandManager() const override { return cl_vOperands; }
    QString cl_fBuildProjectFile() const override { return cl_vProjectFile; }
    _cl_oTumKonfig *cl_fBuildKonfig() const override { return cl_vKonfig.get(); }
    bool cl_fLinkedRevision(QString *revision) const override;
    void cl_fStoreOpenCProgram() override { ++cl_vStoreCalls; }
    void cl_fClearFindList() override { cl_vFindings.clear(); }
    void cl_fAddFindEntry(int page, int item, const QString &text, int kind) override;
    void cl_fAddCellFindEntry(int first, int row, int column, const QString &text, int kind) override;
    _cl_pidPageSource *cl_fPidPages() const override { return &cl_vPidPages; }
    _cl_messageSource *cl_fMessages() const override { return cl_vMessageSource; }
    _cl_logtab *cl_fLogTab() const override { return cl_vLogTab.get(); }
    _cl_kume_widget *cl_fKumeWidget() const override { return cl_vKumeWidget.get(); }
    void cl_fBuildMessage(const QString &text, int level) override { cl_vWarnings.append({text, level}); }
    QList<SubProgram> cl_fSubProgramMap() const override;
    QList<CProgram> cl_fCPrograms() const override { return cl_vCPrograms; }
    bool cl_fHasPanelDesigner() const override { return cl_vPanelDesigner; }
    _cl_panelTableSource *cl_fPanelTables() const override { return cl_vPanelTables; }
    bool cl_fDownloadBuild() const override { return cl_vDownload; }
    void cl_fRefreshMessageGroupNames() override { ++cl_vGroupNameRefreshes; }

    QStringList findingTexts() const;
    // The build's steps before the program text, in the build's order.
    void generateLists();

    // The project's file (none until a test names one): the panel compiler
    // finds the pictures stored below the project's folder beside it.
    QString cl_vProjectFile;
    std::vector<std::unique_ptr<_cl_layer>> cl_vPages;
    std::unique_ptr<_cl_oTumKonfig> cl_vKonfig;
    mutable _cl_pidPageList cl_vPidPages;
    mutable _cl_messageStandIn cl_vMessages;
    _cl_messageSource *cl_vMessageSource = &cl_vMessages;
    std::unique_ptr<_cl_logtab> cl_vLogTab;
    std::unique_ptr<_cl_kume_widget> cl_vKumeWidget;
    bool cl_vLinked = false;
    QString cl_vLinkedRevision;
    int cl_vStoreCalls = 0;
    QList<Finding> cl_vFindings;
    QList<Message> cl_vWarnings;
    QList<CProgram> cl_vCPrograms;
    bool cl_vPanelDesigner = false;
    mutable _cl_hmiTableSource cl_vPanelCompiler;
    _cl_panelTableSource *cl_vPanelTables = &cl_vPanelCompiler;
    bool cl_vDownload = false;
    int cl_vGroupNameRefreshes = 0;
    int cl_vNextNumber = 100;
    int cl_vComboCount = 0;
    QMap<QString, int> cl_vGroupTypeCodes; // by group name
    _cl_codeGenerator cl_vGen{this};
};

// A module that writes what the build asks of it into a shared log and
// answers as it is told: it takes over the PID pages whose process value is
// one of its channel names, answers code for the ladder PID blocks whose
// process value it reads, and writes a map row and an init line.
class RecordingModule : public _clmodulbase
{
public:
    RecordingModule(const QString &label, QStringList *log);

    void cl_fSlotAta(int slot) override { cl_vSlotNo = slot; }
    void cl_fSil() override {}
    void cl_fVarsayilanBolum() override {}
    void cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                     QStringList &moduleDeclLines, QStringList &moduleFunctionLines,
                     QStringList &moduleCycleLines, QStringList &defineLines,
                     QStringList &moduleAppInitLines) override;
    bool cl_fPIDOperandBagla(_cl_pidBlockInfo *block) override;
    void cl_fPIDBaglantiTemizle() override;
    _cl_elektrikcizim *cl_fElektrikCizim() override { return nullptr; }
    void cl_fVersiyonGuncelle(int version) override { cl_vVersiyon = version; }
    int cl_fPIDOperandAdDegisti(QString block, QString process) override;
    void cl_fPIDListesiAta(QList<int> commandIndexes) override;

    QString cl_vLabel;
    QStringList *cl_vLog;
    QStringList cl_vChannels;            // process values it takes over
    int cl_vAnswer = 433;                // its answer to a ladder PID block it takes
    QList<_cl_pidBlockInfo *> cl_vBound; // records it holds
    QString cl_vMapRow;                  // its ModuleMap row, empty for none
    QString cl_vInitLine;                // a line of cl_fModulinit, empty for none
    QStringList cl_vMarkers;             // build markers it records, as CPU classes do
};

// Lines as the program generator places them: each followed by a line feed.
QString asLines(const QStringList &lines);
// Entries as the program generator places raw lists: one after the other.
QString asRaw(const QStringList &lines);
// A golden file of tests/fixtures/build, read as bytes.
QString golden(const QString &name);

} // namespace lumera::test
