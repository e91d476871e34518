#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace lumera {

class _cl_buildHost;
class _cl_dataType;
class _cl_layer;
class _cl_object;
class _cl_operandDataDeger;
class _cl_pidBlockInfo;
class _clmodulbase;

// The source generators of the controller program and the code lists they
// fill. The editor of a project owns one and runs its steps in the build's
// order: the pre-build pass over the pages, then the operand groups, the
// module set-up, the PID blocks, the module map and the variable block; the
// program generator then places the lists (and the power-on, flash-table and
// data-logging lines made here) around the installed templates. Every list
// is emptied by the step that fills it, so two builds of one project give
// the same text.
//
// The generator reads the project through _cl_buildHost and reports what
// keeps the text from being right into the project's find list. Names and
// numbers of the project reach the C only after a check: a name that is no C
// name, a number that is no number, registers a build error (kept in
// cl_vBuildErrors as well) and the line is left out, so a build never goes on
// with a silently wrong line. The C frames come from the template files of
// build/templates/generator.
class _cl_codeGenerator
{
    Q_DECLARE_TR_FUNCTIONS(_cl_codeGenerator)

public:
    // Every build expands command templates in this mode (C text).
    static constexpr int cl_cBuildMode = 2;

    explicit _cl_codeGenerator(_cl_buildHost *host);
    ~_cl_codeGenerator();
    _cl_codeGenerator(const _cl_codeGenerator &) = delete;
    _cl_codeGenerator &operator=(const _cl_codeGenerator &) = delete;

    // ---- Shared --------------------------------------------------------------
    // The CPU type code of the configuration, asked at every use; -1 without one.
    int cl_fCPUTipKodu() const;
    // The most retentive operands (and flash places) of a CPU type.
    static int cl_fRetentiveLimit(int cpuType);
    // The modules of the configuration in ascending slot order.
    QList<_clmodulbase *> cl_fModules() const;
    // The image revision module code is made for: the linked controller's
    // (0 when its text is no number), else the editor's default of CPU type 0.
    int cl_fModuleImageRevision() const;
    // Appends a line (the text and a line feed) to the program text.
    void cl_fAppendCodeLine(const QString &text);

    // Build errors: an entry of the find list (kind 0 with a page and an
    // item, else -1) and cl_vBuildErrors. One text is entered once per build.
    void cl_fBuildError(int page, int item, const QString &text);
    bool cl_fHasBuildErrors() const { return !cl_vBuildErrors.isEmpty(); }
    // A C name: an identifier that is no C keyword, optionally with one index
    // in square brackets (digits or such a name).
    static bool cl_fIsCName(const QString &name);
    // A decimal number as C writes it ("5", "-1.5", ".5", "2e3").
    static bool cl_fIsCNumber(const QString &text);
    // The C expression of an operand for a line of generated code: its I/O
    // address, or its member of the variable block when its name and type
    // allow one; otherwise empty, with a build error.
    QString cl_fCheckedExpression(const _cl_operandDataDeger *operand, int page = -1, int item = -1);

    // ---- Pre-build pass --------------------------------------------------------
    // Walks every page rung by rung and turns each command into C through its
    // library templates. Afterwards cl_vEksikParametre tells whether a slot
    // could not be filled (the find list names it).
    void cl_fPreBuildPass(int mode);
    // The C of one object and, through its output, of everything to its
    // right on the rung; returns the object's NotCode text.
    QString cl_fGenerateObjectCode(_cl_layer *page, _cl_object *object, int mode, int depth);
    // The template expansion of the scene reports here (through the page
    // host) a slot it cannot fill and the work variables it makes.
    void cl_fSetMissingParameter() { cl_vEksikParametre = true; }
    void cl_fAddGeneratedVariable(const QString &name, std::unique_ptr<_cl_operandDataDeger> record);

    // ---- Variable block -----------------------------------------------------------
    // The member lines of plcvar_t, the byte offset of every memory operand,
    // the block length line and the retentive name list brought up to date.
    void cl_fUpdateMainPLCDegiskenler();
    // Declares a variable of the generator once; returns "mem->" + name.
    QString cl_fDeclareGeneratedVariable(const QString &name, const QString &typeName);
    static QString cl_fArrayBaseName(const QString &name);
    static int cl_fArrayElementIndex(const QString &name);
    int cl_fOperandByteOffset(const QString &name) const;
    static _cl_dataType *cl_fDataTypeByName(const QString &typeName);
    void cl_fSyncGeneratedRetentive();

    // ---- Power-on values, flash table, data logging ------------------------------------
    // Append to the program text.
    void cl_fDataLogInitCode();
    void cl_fGeneratePowerOnFunctions();
    void cl_fGenerateSetFromPowerOn();
    // The body of cl_fReadFromFlash: the firmware's flash place of every
    // retentive operand.
    QStringList cl_fFlashTableLines();

    // ---- PID blocks, module map, operand groups ----------------------------------------
    void cl_fLadderPIDCompile();
    void cl_fModulCompileInit();
    void cl_fModulCompile();
    void cl_fKumeCompile();

    // ---- State ---------------------------------------------------------------------
    bool cl_vEksikParametre = false; // a template slot could not be filled
    QStringList cl_vBuildErrors;
    int cl_vFnCounter = 0;
    int cl_vRungStart = 0;
    QString cl_vGeneratedCode;

    // Lists of the pre-build pass.
    QStringList cl_vIncludeNames;
    QStringList cl_vMainLoopHeaderLines;
    QStringList cl_vBlokSonuLines;
    QStringList cl_vIfSonuLines;
    QStringList cl_vMsLines;
    QStringList cl_vFnInitLines;
    QStringList cl_vDefineCodeLines;
    QStringList cl_vLadderSonuLines;
    QStringList cl_vDefineLines;
    // Variables of the generator (function-block flags, work variables of
    // commands, PID and module variables), members of the block itself, by
    // name in ascending order.
    std::map<QString, std::unique_ptr<_cl_operandDataDeger>> cl_vGeneratedVariables;

    // Variable block.
    QStringList cl_vPlcVarLines;
    QStringList cl_vStructLines;

    // PID blocks.
    QStringList cl_vPidInitLines;
    QStringList cl_vPidFunctionLines;
    QStringList cl_vPidCycleLines;

    // Module map, in the order the modules are handed them.
    QStringList cl_vModuleMapLines;
    QStringList cl_vModulInitLines;
    QStringList cl_vModuleDeclLines;
    QStringList cl_vModuleFunctionLines;
    QStringList cl_vModuleCycleLines;
    QStringList cl_vModuleAppInitLines;

    // Operand groups.
    QStringList cl_vKumeDeclLines;
    QStringList cl_vKumeInitLines;

private:
    // Pre-build pass.
    void cl_fCheckSlotConstants(int page, const _cl_object *object);
    // Variable block: the members of one typed part; true when a member
    // line was added.
    struct ArrayElement
    {
        _cl_operandDataDeger *operand;
        int size;
    };
    bool cl_fDeclarePart(const _cl_dataType *type, int &offset, QList<ArrayElement> &elements);
    // PID blocks.
    QString cl_fPidExpression(int page, int key);
    _cl_pidBlockInfo *cl_fKeepRecord(std::unique_ptr<_cl_pidBlockInfo> record);

    _cl_buildHost *cl_vHost;
    int cl_vCurrentPage = -1;               // index of the page the pre-build pass walks
    QList<const _cl_object *> cl_vWalkPath; // objects of the rung being walked, from its start
    QSet<QString> cl_vReported;
    // The PID block records handed to modules; a module keeps its pointer
    // until the next cl_fModulCompileInit, which frees them.
    std::vector<std::unique_ptr<_cl_pidBlockInfo>> cl_vPidRecords;
};

} // namespace lumera
