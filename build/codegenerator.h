#pragma once

#include "build/lineorigins.h"
#include "build/rungshape.h"
#include "core/operandgrammar.h"
#include "core/panelimage.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace lumera {

class _cl_buildHost;
class _cl_commandDef;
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
    // Appends text as it stands, every line ending in a line feed: the
    // modules end some of their lines with a carriage return and the
    // notification fragments with a carriage return and a line feed, and a
    // compiler counts those as line ends too (so the lines it names would
    // not be the ones counted here).
    void cl_fAppendCode(const QString &text);

    // Build errors: an entry of the find list (kind 0 with a page and an
    // item, else -1) and cl_vBuildErrors. One text is entered once per build
    // and object (a general one once per build).
    // Validation, which starts the find list afresh, enters them again.
    void cl_fBuildError(int page, int item, const QString &text);
    // An error entry another part of the build made with its own place and
    // entry kind (the panel compiler's, at a screen's number and an object's
    // slot): entered as it is, every time, and kept as build errors are.
    void cl_fBuildFinding(int page, int item, const QString &text, int kind);
    // A build error that leads to a cell of a side page: a cell kind of
    // _cl_errorList, with its first number, row and column. Entered once per
    // build and text, and kept as build errors are.
    void cl_fCellBuildError(int kind, int first, int row, int column, const QString &text);
    // The build error of an operand whose name C cannot take, leading to its
    // name in the operand table (the operand's slot; -1: found by the name).
    void cl_fNameFinding(int slot, const QString &name);
    bool cl_fHasBuildErrors() const { return !cl_vBuildErrors.isEmpty(); }
    // A line of the find list about something the build went on past (kind
    // 0 at an object, else -1), entered once per build for one key however
    // often it is met; validation enters it again, and it stops nothing.
    void cl_fBuildNote(int page, int item, const QString &key, const QString &text);
    int cl_fBuildNoteCount() const { return int(cl_vBuildNotes.size()); }
    // A step that stops the build tells the user why (the banner) and keeps
    // the text for whoever waits for the build.
    void cl_fFailure(const QString &text);
    QString cl_fLastFailure() const { return cl_vLastFailure; }
    // The note that a stored number with leading zeros ("010", which C would
    // read as octal) is now read, and written, as the decimal number: a
    // constant at an object, or an operand's power-on value.
    void cl_fConstantNote(int page, int item, const QString &constant);
    void cl_fPowerOnNote(const QString &operand, const QString &value);
    // A C name: an identifier that is no C keyword, optionally with one index
    // in square brackets (digits or such a name).
    static bool cl_fIsCName(const QString &name);
    // A decimal number as C writes it ("5", "-1.5", ".5", "2e3").
    static bool cl_fIsCNumber(const QString &text);
    // The text of a slot's value that cannot be part of a C name.
    static QString cl_fNamePartError(const QString &slotCaption, const QString &value);
    // The finding of a constant that does not fit its slot, with %1 for the
    // slot's caption and %2 for the constant; empty when it fits.
    static QString cl_fConstantFitError(ConstantFit fit);
    // A slot's name as the user sees it: its caption in the current
    // language, else the library's display name.
    static QString cl_fSlotCaption(const _cl_commandDef *def, int slot);
    // Where a finding about a command's slot leads, in the words of every
    // slot finding: page, row, command and slot ("Ana / satır 3 / Yukarı
    // sayıcı, \"Sıfırla\""); the slot's caption alone when the page is gone.
    QString cl_fSlotPlace(int page, const _cl_object *object, int slot) const;
    // The C expression of an operand for a line of generated code: its I/O
    // address, or its member of the variable block when its name and type
    // allow one; otherwise empty, with a build error.
    QString cl_fCheckedExpression(const _cl_operandDataDeger *operand, int page = -1, int item = -1);

    // ---- Pre-build pass --------------------------------------------------------
    // Walks every page rung by rung and turns each command into C through its
    // library templates. Afterwards cl_vEksikParametre tells whether a slot
    // could not be filled (the find list names it).
    void cl_fPreBuildPass(int mode);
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

    // ---- Program text ---------------------------------------------------------------
    // The whole C source of the controller program into cl_vGeneratedCode:
    // the lists of the other steps placed around the installed templates of
    // the CPU family (read from the data folder's compiler folder). False
    // after a Modbus address outside its table, which is reported to the user;
    // the text is then incomplete and must not be compiled.
    bool cl_fLadderCCompile();
    // The C program whose own text holds a line of the program text (lines
    // counted from 1); -1 for a line of anything else. `ownLine` receives the
    // line in the program's own text (from 1), `name` its name.
    int cl_fCProgramAtLine(int line, int *ownLine = nullptr, QString *name = nullptr) const;
    // The revision the program is made for ("#define IMG_REVISION"): the
    // linked controller's, else the generator's default of the CPU type.
    int cl_fImageRevision() const;
    // The folder of a CPU family's template parts below the data folder.
    static QString cl_fTemplateFolder(int cpuType);
    // The panel tables of a controller with an operator screen, appended to
    // the program text.
    void cl_fHMICompile();
    // Where a line of the program text (counted from 1) comes from: the
    // object that wrote it, or for a line of a page's function no object
    // wrote (a brace of the walk's own), the object whose line stands last
    // before it there; a line of the frames has no origin.
    _cl_lineOrigin cl_fOriginOfLine(int line) const;
    // An origin in the user's words: page name, rung and command
    // ("Ana / satır 3 / Taşı"); empty for a line of no object.
    QString cl_fOriginText(const _cl_lineOrigin &origin) const;
    // Writes the program text into the data folder's compiler folder under
    // that name, as UTF-8. The file of an earlier build is removed first, so
    // that a failed write never leaves it to be compiled as if it were new;
    // a failure is reported to the user (level 1) and gives false.
    bool cl_fWriteCompilerFile(const QString &name);

    // ---- Validation --------------------------------------------------------------------
    // Checks what the C compiler cannot see: set-up commands missing for the
    // commands that need them, features the configuration does not enable,
    // firmware too old, incomplete data logging and operand groups. The
    // findings go to the find list; false (with a warning to the user) when
    // one of them blocks the build.
    bool cl_fValidateProgram();
    // Rebuilds the usage lists and runs the object checks of every ladder page.
    void cl_fCollectUsage();
    // The checks of one object (page index in the build's page list, item
    // number), which also record its usage keys.
    void cl_fCheckObject(int pageIndex, int itemNo);
    // The image revision the object checks compare with: the linked
    // controller's, else the editor's default of the CPU type.
    int cl_fCheckRevision() const;

    // ---- State ---------------------------------------------------------------------
    bool cl_vEksikParametre = false; // a template slot could not be filled
    // The length of the variable block the last run declared (plcif.MemLen).
    int cl_vBlockLength = 0;
    QStringList cl_vBuildErrors;
    int cl_vFnCounter = 0;
    QString cl_vGeneratedCode;
    // The panel image files of this project's last panel compile, which its
    // package, USB stick and download carry (empty for a controller without
    // a screen).
    _cl_panelResources cl_vPanelResources;
    // Where each C program's text lies in the program text: its number and
    // its first and last line (counted from 1).
    struct CProgramLines
    {
        int cl_vNumber;
        int cl_vFirst;
        int cl_vLast;
        QString cl_vName;
    };
    QList<CProgramLines> cl_vCProgramLines;
    // The origin of every line of the program text, in its order.
    QVector<_cl_lineOrigin> cl_vLineOrigins;

    // Lists of the pre-build pass.
    QStringList cl_vIncludeNames;
    QStringList cl_vMainLoopHeaderLines;
    QStringList cl_vBlokSonuLines;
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

    // Validation: the usage lists of the last run.
    QStringList cl_vSetResetNames;
    QStringList cl_vCoilNames;
    QMap<int, int> cl_vUsedCommandCodes;
    QStringList cl_vUsageKeys;
    QString cl_vModuleListText;

private:
    // Pre-build pass. A rung's lines are gathered in its parts and placed on
    // its page whole: its labels first (a jump to them runs the whole rung),
    // the rung-start statements, the paths, the rung-end statements, and the
    // jumps the rung asked for last, once the rung has written its outputs.
    enum RungPart { RungLabels, RungStart, RungBody, RungEnd, RungJumps, RungPartCount };
    struct RungLines
    {
        QStringList cl_vParts[RungPartCount];
    };
    void cl_fGenerateRung(_cl_layer *page, const _cl_rung &rung, int mode);
    // The C of one object and, through its output, of everything to its
    // right on the rung up to where rows join again.
    void cl_fGenerateObjectCode(_cl_layer *page, _cl_object *object, int mode);
    // An object's condition and what its output feeds, nested in it.
    void cl_fGenerateFollowing(_cl_layer *page, _cl_object *object, int mode);
    // A box that passes its output on: its evaluation at its rung step and
    // what follows it, fed by its output.
    void cl_fGenerateBoxOutput(_cl_layer *page, _cl_object *box, int mode);
    // Every line of a rung enters through here; `object` is the command the
    // line comes from (null for the pass's own lines).
    void cl_fRungLines(RungPart part, const QStringList &lines, const _cl_object *object);
    void cl_fRungLine(RungPart part, const QString &line, const _cl_object *object)
    {
        cl_fRungLines(part, QStringList{line}, object);
    }
    // Whether a line stands on the page or in the rung being generated.
    bool cl_fOnPage(const _cl_layer *page, const QString &line) const;
    // The origin of what an object (or, for null, the pass itself) writes
    // into the rung being generated, and a list entry appended with it.
    _cl_lineOrigin cl_fOriginOf(const _cl_object *object) const;
    void cl_fAppendFrom(QStringList &list, const QString &entry, const _cl_object *object);
    // A work Bit of the pass, declared as a generated variable.
    QString cl_fPassBit(const QString &kind);
    // Constants of the object's slots that C could not read where the
    // templates put them, each named with its slot.
    void cl_fCheckSlotConstants(int page, const _cl_object *object);
    // The type rule of the commands' slots (build/slottypecheck.cpp): each
    // slot of the object holding an operand of a type the slot does not
    // read, and each parameter of a call bound to an operand of another
    // type, is a build error at the object; after the walk, the same for
    // every object of every page it did not generate.
    void cl_fCheckSlotTypes(int page, const _cl_object *object);
    void cl_fCheckSlotTypesOfTheRest();
    // Variable block: the members of one typed part; true when a member
    // line was added.
    struct ArrayElement
    {
        _cl_operandDataDeger *operand;
        int size;
        int slot;
    };
    bool cl_fDeclarePart(const _cl_dataType *type, int &offset, QList<ArrayElement> &elements);
    // Why an element record does not agree with its array, as the find list
    // names it at its row of the operands (the column it is mended in goes
    // to `column`); empty when it agrees.
    QString cl_fElementRefusal(const _cl_operandDataDeger *element, int *column) const;
    // PID blocks.
    QString cl_fPidExpression(int page, int key);
    _cl_pidBlockInfo *cl_fKeepRecord(std::unique_ptr<_cl_pidBlockInfo> record);
    // Program text.
    QString cl_fReadTemplate(const QString &path, const char *missingText);
    bool cl_fModbusTables();
    // Appends a list's entries, each line with its entry's origin (a list
    // of the pre-build pass) or with the page whose function is being
    // written; lines a template placed among its own find theirs by text.
    void cl_fAppendLines(const QStringList &lines);
    void cl_fAppendTemplateLines(const QStringList &lines, const QHash<QString, _cl_lineOrigin> &byText);
    // Validation.
    // The names the program declares once, kept in the project's list.
    bool cl_fHasMarker(const QString &marker) const;
    void cl_fAddMarker(const QString &marker);
    bool cl_fHasKey(const QString &key) const { return cl_vUsageKeys.contains(key); }
    void cl_fGeneralFinding(const QString &text);
    // A line of the find list that does not stop the build; the list comes
    // forward so that a build that goes on is not taken for a clean one.
    void cl_fGeneralWarning(const QString &text);
    // The logged entries the controller will not record because their
    // operand is gone, when the program logs without the log command.
    void cl_fCheckLoggedOperands();
    // The rules the project's cells refuse by as the user types, held
    // against what the project stores (build/storedcells.cpp): the modules'
    // pages, the operand pages, the data-logging page and the operand
    // groups. Every refusal is a blocking finding naming page, row and
    // column.
    void cl_fRecheckStoredCells();
    void cl_fRecheckOperandCells();
    void cl_fRecheckLogCells();
    void cl_fRecheckGroupCells();
    static QString cl_fCellText(const QString &page, const QString &row, const QString &column,
                                const QString &reason);
    // A finding that leads to a cell or field of a side page (a cell kind of
    // _cl_errorList with its first number, row and column): one that stops
    // the build, and one that stops nothing (the list comes forward).
    void cl_fPlaceFinding(int kind, int first, int row, int column, const QString &text);
    void cl_fPlaceWarning(int kind, int first, int row, int column, const QString &text);
    // The same on the data-logging page: an entry's row (counted from 0) or
    // -1, and _cl_logtab::Place.
    void cl_fLogFinding(int row, int place, const QString &text);
    // The finding of an operand's power-on value its type does not hold, at
    // its row of the operands.
    static QString cl_fPowerOnFinding(const QString &operand, const QString &reason, const QString &value);
    // The finding of the data-log entry in that row (counted from 0; named
    // by the number the page shows) whose operand is of a type the
    // controller has no record format for; empty when it logs it. The log's
    // set-up and the stored-cell check both name it so.
    static QString cl_fLogTypeFinding(int row, const _cl_operandDataDeger *operand);
    void cl_fObjectFinding(int pageIndex, _cl_object *object, const QString &text, bool markSlots,
                           bool blocking);
    bool cl_vBlocking = false;

    _cl_buildHost *cl_vHost;
    // The origins of the pre-build pass's list entries, and the origin the
    // program text's next lines get.
    _cl_lineOrigins cl_vOrigins;
    _cl_lineOrigin cl_vAppendOrigin;
    int cl_vCurrentPage = -1; // index of the page the pre-build pass walks
    RungLines cl_vRung;       // the rung being generated
    const _cl_rung *cl_vRungShape = nullptr;
    QHash<int, QString> cl_vJoinBits;       // by wire number: the work Bit of the power on it
    QSet<const _cl_object *> cl_vGenerated; // each object is generated once a pass
    int cl_vPassBitCount = 0;
    // The labels the walk of the current page met, and its jumps: a jump
    // needs its label in its own page's function.
    QSet<QString> cl_vPageLabels;
    QList<const _cl_object *> cl_vPageJumps;
    void cl_fCheckJumps(const _cl_layer *page);
    QSet<QString> cl_vReported;
    struct BuildFinding
    {
        int page, item;
        QString text;
        int kind;
        int column = -1; // the cell's, for a cell kind
    };
    QList<BuildFinding> cl_vBuildFindings; // the build errors, where they were found
    QList<BuildFinding> cl_vBuildNotes;    // the notes, where they were made
    QString cl_vLastFailure;               // what the last step that stopped said
    QSet<QString> cl_vNoted;
    // The PID block records handed to modules; a module keeps its pointer
    // until the next cl_fModulCompileInit, which frees them.
    std::vector<std::unique_ptr<_cl_pidBlockInfo>> cl_vPidRecords;
};

} // namespace lumera
